#pragma once

#include "platform/db/connection.h"

#include <QObject>

#include <functional>

class TADOQuery;

enum class TDataSetState { Inactive, Browse, Edit };

/// One column of a query's current row. Valid until the query is closed.
class TField
{
public:
    /// Empty for NULL and while there is no current row. Shows an edit that is not yet posted.
    QString AsString() const;
    /// Only while the query is editing.
    void SetAsString(const QString &value);

private:
    friend class TADOQuery;
    TField(TADOQuery &query, int column);

    TADOQuery &m_query;
    int m_column;
};

/// An SQL statement on a connection of its own, and a cursor over its result.
/// Every failure is thrown as an EDatabaseError.
class TADOQuery : public QObject
{
    Q_OBJECT

public:
    /// Connects only when the first statement runs.
    TADOQuery(const QString &name, QString connectionString, QObject *owner = nullptr);

    // Not signals: an error in a handler has to end the move and reach whoever asked for it.
    std::function<void()> BeforeScroll; ///< on the row being left; it may edit and post that row
    std::function<void()> AfterScroll;  ///< on the row reached, by a move or by Open

    /// Closes the query and replaces its whole text.
    void SetSQL(const QString &sql);
    void Open();
    /// Drops an edit that is not posted.
    void Close();
    /// Runs a statement that returns no rows.
    void ExecSQL();

    TDataSetState State() const { return m_state; }
    bool Active() const { return m_state != TDataSetState::Inactive; }
    int RecordCount() const { return int(m_result.rows.size()); }
    bool HasCurrentRow() const { return RecordCount() > 0; }
    /// Counts from 0.
    int CurrentRow() const { return m_row; }

    // A flag tells that the last move ran into that end of the result; the row there stays current.
    // Without rows, both are set.
    bool Bof() const { return m_bof || !HasCurrentRow(); }
    bool Eof() const { return m_eof || !HasCurrentRow(); }

    // A move first posts a pending change.
    void First();
    void Last();
    void Prior() { MoveBy(-1); }
    void Next() { MoveBy(1); }
    /// Stops after BeforeScroll if the flag of its direction is already set.
    void MoveBy(int distance);

    TField FieldByName(QStringView name);
    void Edit();
    /// Writes the row at once and clears both flags. On failure the query goes on editing.
    void Post();
    void Delete();

    /// The rows as they are stored, without the pending edit.
    const ResultSet &result() const { return m_result; }

signals:
    /// The rows, or which of them is current, have changed.
    void changed();

private:
    friend class TField;

    void withConnection(const std::function<void(Connection &)> &work);
    void openConnection();
    void requireOpen() const;
    void requireRow() const;
    void requireEditing() const;
    void leaveRow();
    void arriveAt(int row, bool bof, bool eof);
    void endEdit();

    const QString m_connectionString;
    std::unique_ptr<Connection> m_connection;
    QString m_sql;

    ResultSet m_result;
    ResultSet m_closedResult; ///< serves the next Open, if the database is still the same then
    TDataSetState m_state = TDataSetState::Inactive;
    Changes m_changes;
    int m_row = 0;
    bool m_bof = true;
    bool m_eof = true;
};
