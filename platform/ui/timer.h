#pragma once

#include <QTimer>

class TTimer : public QTimer
{
    Q_OBJECT

public:
    /// The timer starts out disabled.
    TTimer(const QString &name, std::chrono::milliseconds interval, QObject *owner);

    /// Enabling a timer that runs does not restart its interval.
    void SetEnabled(bool enabled);
};
