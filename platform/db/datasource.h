#pragma once

#include "platform/db/query.h"

/// Links a query to the controls that show it.
class TDataSource : public QObject
{
    Q_OBJECT

public:
    /// \a dataSet must outlive the data source.
    TDataSource(const QString &name, TADOQuery &dataSet, QObject *owner);

    TADOQuery &DataSet() const { return m_dataSet; }

    /// The stored text of \a field in \a row; empty where there is no such row or field.
    QString text(int row, QStringView field) const;

signals:
    /// Comes once for all changes within a turn of the event loop, and before the next repaint, so
    /// a loop over thousands of rows does not pay for the controls.
    void changed();

private:
    void noteChange();

    TADOQuery &m_dataSet;
    bool m_changePending = false;
};
