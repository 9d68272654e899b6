#include "platform/ui/panel.h"

#include <QPushButton>
#include <QStyle>

void TPanel::setButtonsStayLit(bool lit)
{
    m_buttonsStayLit = lit;
    // A style sheet reads properties only while it polishes.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        button->style()->polish(button);
        button->update();
    }
}

QSize TPanel::sizeHint() const
{
    const QSize natural = QFrame::sizeHint();
    return baseSize().height() > 0 ? QSize(natural.width(), baseSize().height()) : natural;
}
