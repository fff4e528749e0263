/*
 * Alternates rounds of Qt event processing with 10 ms sleeps; one round runs even for zero or
 * negative ms, so slots may run before it returns.
 */
#include "publishing/WaitProcessingEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

int waitProcessingEvents(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        QThread::msleep(10);
    } while (timer.elapsed() < qint64(ms));
    return int(timer.elapsed());
}

void waitMilliseconds(int ms, bool sleepOnly)
{
    if (sleepOnly)
        QThread::msleep(ms < 0 ? 0 : ms);
    else
        waitProcessingEvents(ms);
}
