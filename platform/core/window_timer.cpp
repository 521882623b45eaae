#include "window_timer.h"

QtWindowTimer::QtWindowTimer()
{
    fTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&fTimer, &QTimer::timeout, [this] { fire(); });
}

void QtWindowTimer::setEnabled(bool enabled)
{
    if (!enabled)
        fTimer.stop();
    else if (!fTimer.isActive())
        fTimer.start();
}

void QtWindowTimer::setInterval(int ms)
{
    fTimer.setInterval(ms); // restarts a running timer, as a window timer does
}
