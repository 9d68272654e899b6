#pragma once

#include <QLineEdit>

class TDataSource;

/// Shows one field of a query's current row.
class TDBEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void bind(const TDataSource *source, const QString &field);
};
