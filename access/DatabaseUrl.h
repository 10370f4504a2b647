#pragma once
// Reading the connection URLs the firm's configuration holds.

#include <QString>
#include <optional>

#include "access/Connection.h"

namespace tolmo {

struct DatabaseUrl {
    Dialect dialect = Dialect::SQLite;
    QString path;  ///< SQLite file (or ":memory:")
    QString host;
    int port = 5432;
    QString user;
    QString password;
    QString database;

    /// "sqlite:PATH" or "postgresql://USER[:PASSWORD]@HOST[:PORT]/DB"; nullopt when neither.
    static std::optional<DatabaseUrl> parse(const QString& url);
    /// The URL again, its names percent-encoded where they need it; parse() reads back the
    /// same fields. The password only when `withPassword`.
    QString toString(bool withPassword = false) const;
};

/// The URL fit for a message: any password replaced by "***".
QString urlForDisplay(const QString& url);

}  // namespace tolmo
