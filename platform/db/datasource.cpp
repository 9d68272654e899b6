#include "platform/db/datasource.h"

#include <utility>

TDataSource::TDataSource(const QString &name, TADOQuery &dataSet, QObject *owner)
    : QObject(owner)
    , m_dataSet(dataSet)
{
    setObjectName(name);
    connect(&dataSet, &TADOQuery::changed, this, &TDataSource::noteChange);
}

QString TDataSource::text(int row, QStringView field) const
{
    const ResultSet &result = m_dataSet.result();
    const int column = result.columnIndex(field);
    if (column < 0 || row >= m_dataSet.RecordCount())
        return {};
    return result.rows[row].value(column);
}

void TDataSource::noteChange()
{
    if (std::exchange(m_changePending, true))
        return;
    const auto announce = [this] {
        m_changePending = false;
        emit changed();
    };
    QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}
