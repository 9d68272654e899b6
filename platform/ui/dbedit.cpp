#include "platform/ui/dbedit.h"

#include "platform/db/datasource.h"

void TDBEdit::bind(const TDataSource *source, const QString &field)
{
    connect(source, &TDataSource::changed, this, [this, source, field] {
        setText(source->text(source->DataSet().CurrentRow(), field));
        setCursorPosition(0);
    });
}
