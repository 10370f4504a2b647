#pragma once
// A database connection: SQLite (the embedded default) or PostgreSQL (the firm's server).

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace tolmo {

enum class Dialect { SQLite, PostgreSQL };

class Connection;
using ConnectionPtr = std::shared_ptr<Connection>;
class TableLayout;

class Connection {
public:
    /// Opens "sqlite:PATH" or "postgresql://USER[:PASSWORD]@HOST:PORT/DB".
    /// Throws DbError with one clear Italian sentence when it cannot be opened.
    static ConnectionPtr open(const QString& url);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// The URL it was opened with (the component looks for "Storico" in it).
    const QString& connectionString() const { return m_url; }
    /// The URL fit for a message: any password replaced by "***".
    QString displayString() const;
    Dialect dialect() const { return m_dialect; }
    QSqlDatabase& database() { return m_db; }

    /// Runs a statement that returns no rows; user values go in `params` (bound to '?').
    /// Returns the number of rows affected. Throws DbError.
    /// CREATE, ALTER and DROP statements also forget the cached table layouts.
    int Execute(const QString& sql, const QVariantList& params = {});
    /// Runs a statement that returns rows and hands back the forward-only query positioned
    /// before the first row. Throws DbError.
    QSqlQuery query(const QString& sql, const QVariantList& params = {});
    /// Runs a statement like query() and hands the query to `use`, which must be done with it
    /// on return. On SQLite a statement with parameters and no '*' is then kept prepared for the
    /// next run of the same text (SQLite prepares it again by itself when the schema changes).
    void withQuery(const QString& sql, const QVariantList& params,
                   const std::function<void(QSqlQuery&)>& use);

    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool inTransaction() const { return m_inTransaction; }

    /// Column names and declared kinds of a table, cached per connection.
    struct ColumnInfo {
        QString name;
        enum Kind { Integer, Boolean, Amount, Real, Date, Text } kind;
        bool identity = false;
        bool primaryKey = false;
    };
    /// Empty when the table does not exist. Names compare case-insensitively. The list stays
    /// valid until the next schema change (CREATE/ALTER/DROP or forgetSchema) on this connection.
    const QList<ColumnInfo>& columns(const QString& table);
    /// The same columns with their key and a lookup by name; an empty layout when the table does
    /// not exist. Holding the pointer keeps the layout alive past a schema change.
    std::shared_ptr<const TableLayout> layout(const QString& table);
    /// The identity/primary key column of a table, empty when it has none (or several).
    QString primaryKey(const QString& table);
    /// Every primary key column of a table, in declaration order.
    QStringList primaryKeyColumns(const QString& table);
    /// Forgets the cached table layouts and kept statements (after the schema changed by other means).
    void forgetSchema();

    /// Called with the text of every statement this connection runs (diagnostics, tests).
    using StatementObserver = std::function<void(const QString& sql)>;
    void setStatementObserver(StatementObserver observer) { m_observer = std::move(observer); }

private:
    Connection(QString url, Dialect dialect, QSqlDatabase db);
    QSqlQuery run(const QString& sql, const QVariantList& params);
    /// Binds `params` to the prepared `q` and runs it.
    void execute(QSqlQuery& q, const QString& sql, const QVariantList& params);
    [[noreturn]] void fail(const QSqlError& error, const QString& sql) const;
    QList<ColumnInfo> readColumns(const QString& table);

    QString m_url;
    Dialect m_dialect;
    QSqlDatabase m_db;
    bool m_inTransaction = false;
    struct Cache;
    std::unique_ptr<Cache> m_cache;
    StatementObserver m_observer;
};

/// Rolls back on scope exit unless committed.
class Transaction {
public:
    explicit Transaction(Connection& conn);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Connection& m_conn;
    bool m_done = false;
};

}  // namespace tolmo
