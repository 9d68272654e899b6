#pragma once

#include <QStringList>

#include <vector>

/// The values of one row as text. They share one string, to keep a large result small.
class Record
{
public:
    /// \a ends holds the position in \a text at which each value ends.
    Record(QString text, std::vector<int> ends);

    QString value(int column) const;
    void setValue(int column, const QString &value);

    bool operator==(const Record &) const = default;

private:
    int start(int column) const { return column == 0 ? 0 : m_ends[column - 1]; }

    QString m_text;
    std::vector<int> m_ends;
};

/// Differs after every change to a database, whether by another connection or by the one that asks.
struct DataVersion
{
    int others = -1;
    int own = -1;

    bool operator==(const DataVersion &) const = default;
};

/// All rows of a select statement, read at once: browsing needs no database and holds no lock.
struct ResultSet
{
    /// The index of the column \a name, whatever its letter case, or -1.
    int columnIndex(QStringView name) const;

    QStringList columns;
    std::vector<Record> rows;
    QString table;       ///< where the rows come from
    int keyColumn = -1;  ///< the table's primary key, if it is one of the columns
    DataVersion version; ///< of the database, just before the rows were read
};
