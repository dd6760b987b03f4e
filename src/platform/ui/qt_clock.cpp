/*
 * Starts a QElapsedTimer and returns its reference reading, in milliseconds, as the current tick.
 */
#include "platform/ui/qt_clock.h"

#include <QElapsedTimer>

qint64 QtClock::tickCount() {
    QElapsedTimer timer;
    timer.start();
    return timer.msecsSinceReference();
}
