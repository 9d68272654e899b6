#include "platform/ui/gaplabel.h"

#include <QPainter>

using namespace Qt::StringLiterals;

QSize TGapLabel::sizeHint() const
{
    const int height = QLabel::sizeHint().height();
    return {fontMetrics().horizontalAdvance(head() + u" 00000 "_s + tail()), height};
}

// Painted in two halves, because Qt's word spacing has no effect between Chinese characters.
void TGapLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, head());
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, tail());
}
