#pragma once

#include "platform/db/resultset.h"

#include <map>
#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

/// New values for a row, by column index.
using Changes = std::map<int, QString>;

/// An open SQLite database. Each statement commits at once; each failure is an EDatabaseError that
/// names the file.
class Connection
{
public:
    /// Opens the database at \a path, and never creates one. Refuses a database that cannot be
    /// written, or that another running copy of the program has claimed.
    explicit Connection(const QString &path);
    ~Connection();

    /// Whether the file was moved, deleted or replaced since it was opened. SQLite would go on
    /// writing to it where nobody can read it, so every statement fails instead.
    bool fileIsGone() const;

    void execute(const QString &sql);
    ResultSet select(const QString &sql);
    DataVersion version();

    // These write to the table row that a row of a result came from, and fail if it is gone.
    void update(const ResultSet &result, int row, const Changes &changes);
    void remove(const ResultSet &result, int row);

private:
    template <typename Work>
    auto attempt(Work work);
    QString primaryKey(const QString &table);
    void changeRow(const QString &action, const Changes &values, const ResultSet &result, int row);

    const QString m_path;
    std::unique_ptr<SQLite::Database> m_database;
    std::unique_ptr<SQLite::Statement> m_lastChange; ///< stays prepared for the next row
};
