#pragma once

#include <QList>

class QAbstractButton;

/// Keeps at most one of \a buttons down. Unlike in an exclusive QButtonGroup, all may be up.
void groupAllowingAllUp(const QList<QAbstractButton *> &buttons);
