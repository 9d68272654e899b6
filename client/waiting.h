#pragma once

#include "platform/ui/form.h"

#include <QPointer>

/// Stands on the screen while the paper is graded.
class TfmWaiting : public TForm
{
    Q_OBJECT

public:
    explicit TfmWaiting(QWidget *owner);
};

extern QPointer<TfmWaiting> fmWaiting;
