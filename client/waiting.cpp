#include "client/waiting.h"
#include "ui_waiting.h"

QPointer<TfmWaiting> fmWaiting;

TfmWaiting::TfmWaiting(QWidget *owner)
    : TForm(owner)
{
    Ui_fmWaiting().setupUi(this);
    move(301, 302);
}
