#include "platform/ui/buttongroup.h"

#include <QAbstractButton>

void groupAllowingAllUp(const QList<QAbstractButton *> &buttons)
{
    for (QAbstractButton *button : buttons) {
        QObject::connect(button, &QAbstractButton::toggled, button, [=](bool down) {
            for (QAbstractButton *other : buttons) {
                if (down && other != button)
                    other->setChecked(false);
            }
        });
    }
}
