#pragma once
// Reading the connection URLs the firm's configuration holds.

#include <QString>
#include <optional>

#include "Connection.h"

namespace tolmo::detail {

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
};

/// The URL fit for a message: any password replaced by "***".
QString urlForDisplay(const QString& url);

}  // namespace tolmo::detail
