#include "platform/ui/timer.h"

TTimer::TTimer(const QString &name, std::chrono::milliseconds interval, QObject *owner)
    : QTimer(owner)
{
    setObjectName(name);
    setTimerType(Qt::PreciseTimer);
    setInterval(interval);
}

void TTimer::SetEnabled(bool enabled)
{
    if (!enabled)
        stop();
    else if (!isActive())
        start();
}
