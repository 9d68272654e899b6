#pragma once

#include <QString>

namespace SQLite {
class Database;
}

/// The SQL that queries are written in is SQLite's with two additions: the function
/// right(text, count), and "order by" sorting text in code page 936 order. Both live in the
/// connection, not in the schema, so the database stays usable by other programs.
namespace dialect {

/// Registers the function and the collation that translated statements use.
void install(SQLite::Database &database);

/// Rewrites \a sql for SQLite. Literals and quoted names are left alone.
/// An "order by" must end the statement, and list nothing but columns.
QString translate(const QString &sql);

/// The table that a select statement reads; empty if it names none.
QString sourceTable(const QString &sql);

} // namespace dialect
