#include "platform/db/query.h"

#include "platform/db/datalink.h"
#include "platform/db/error.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

TField::TField(TADOQuery &query, int column)
    : m_query(query)
    , m_column(column)
{
}

QString TField::AsString() const
{
    if (const auto edit = m_query.m_changes.find(m_column); edit != m_query.m_changes.end())
        return edit->second;
    if (!m_query.HasCurrentRow())
        return {};
    return m_query.m_result.rows[m_query.m_row].value(m_column);
}

void TField::SetAsString(const QString &value)
{
    m_query.requireEditing();
    m_query.m_changes[m_column] = value;
}

TADOQuery::TADOQuery(const QString &name, QString connectionString, QObject *owner)
    : QObject(owner)
    , m_connectionString(std::move(connectionString))
{
    setObjectName(name);
}

void TADOQuery::SetSQL(const QString &sql)
{
    Close();
    m_sql = sql;
    m_closedResult = {};
}

void TADOQuery::Open()
{
    if (Active())
        return;
    withConnection([this](Connection &connection) {
        if (m_closedResult.version == connection.version()) {
            m_result = std::exchange(m_closedResult, {});
        } else {
            m_closedResult = {}; // first, or two results would be in memory at once
            m_result = connection.select(m_sql);
        }
    });
    m_state = TDataSetState::Browse;
    if (HasCurrentRow())
        arriveAt(0, true, false);
}

void TADOQuery::Close()
{
    if (!Active())
        return;
    m_state = TDataSetState::Inactive;
    m_closedResult = std::exchange(m_result, {});
    m_changes.clear();
    m_row = 0;
    emit changed();
}

void TADOQuery::ExecSQL()
{
    Close();
    withConnection([this](Connection &connection) { connection.execute(m_sql); });
}

void TADOQuery::First()
{
    leaveRow();
    arriveAt(0, true, false);
}

void TADOQuery::Last()
{
    leaveRow();
    arriveAt(RecordCount() - 1, false, true);
}

void TADOQuery::MoveBy(int distance)
{
    leaveRow();
    if (distance > 0 ? Eof() : Bof())
        return;
    const int target = m_row + distance;
    arriveAt(target, target < 0, target >= RecordCount());
}

TField TADOQuery::FieldByName(QStringView name)
{
    const int column = m_result.columnIndex(name);
    if (column < 0)
        throw EDatabaseError(u"Field '%1' not found"_s.arg(name));
    return {*this, column};
}

void TADOQuery::Edit()
{
    requireRow();
    m_state = TDataSetState::Edit;
}

void TADOQuery::Post()
{
    requireEditing();
    if (!m_changes.empty())
        withConnection([this](Connection &to) { to.update(m_result, m_row, m_changes); });
    for (const auto &[column, value] : m_changes)
        m_result.rows[m_row].setValue(column, value);
    endEdit();
    m_bof = m_eof = false;
    emit changed();
}

void TADOQuery::Delete()
{
    requireRow();
    if (BeforeScroll)
        BeforeScroll();
    withConnection([this](Connection &from) { from.remove(m_result, m_row); });
    m_result.rows.erase(m_result.rows.begin() + m_row);
    endEdit();
    arriveAt(m_row, false, false);
}

void TADOQuery::withConnection(const std::function<void(Connection &)> &work)
{
    if (!m_connection)
        openConnection();
    try {
        work(*m_connection);
    } catch (const EDatabaseError &) {
        // The next attempt starts afresh, and so finds a data link or database that was repaired.
        if (!Active() || m_connection->fileIsGone())
            m_connection.reset();
        throw;
    }
}

void TADOQuery::openConnection()
{
    const QString path = linkedDatabase(m_connectionString);
    auto connection = std::make_unique<Connection>(path);
    // An open query goes on only with the very same rows: in others, its keys mean something else.
    if (Active() && connection->select(m_sql).rows != m_result.rows)
        throw EDatabaseError(u"数据库的内容已被替换，修改没有保存。"_s, path);
    m_connection = std::move(connection);
    m_result.version = m_closedResult.version = {}; // each connection counts its own way
}

void TADOQuery::requireOpen() const
{
    if (!Active())
        throw EDatabaseError(u"Cannot perform this operation on a closed dataset"_s);
}

void TADOQuery::requireRow() const
{
    requireOpen();
    if (!HasCurrentRow())
        throw EDatabaseError(u"Cannot perform this operation on an empty dataset"_s);
}

void TADOQuery::requireEditing() const
{
    if (m_state != TDataSetState::Edit)
        throw EDatabaseError(u"Dataset not in edit or insert mode"_s);
}

void TADOQuery::leaveRow()
{
    requireOpen();
    if (m_changes.empty())
        endEdit();
    else
        Post();
    if (BeforeScroll)
        BeforeScroll();
}

/// Makes the row nearest to \a row current.
void TADOQuery::arriveAt(int row, bool bof, bool eof)
{
    m_row = std::max(0, std::min(row, RecordCount() - 1));
    m_bof = bof;
    m_eof = eof;
    emit changed();
    if (AfterScroll)
        AfterScroll();
}

void TADOQuery::endEdit()
{
    m_changes.clear();
    m_state = TDataSetState::Browse;
}
