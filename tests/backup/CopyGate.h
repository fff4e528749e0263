#pragma once
// Holds a copier's worker at one point of one copy until the test lets it go, so that what the
// test does meanwhile lands at a known place of the copy, whatever the machine's speed.

#include "backup/QtFileCopier.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

class CopyGate
{
public:
    using Point = QtFileCopier::HookPoint;
    // The worker's chunk, and a file of a few of them.
    static constexpr qint64 kChunk = QtFileCopier::kBlockSize;
    static constexpr qint64 kFileSize = 3 * kChunk + 100;

    // Any request, or any count of bytes written, where these are given.
    static constexpr int kAnyRequest = -1;
    static constexpr qint64 kAnyCount = -1;

    // Holds request id at point once copied bytes are written.
    CopyGate(int id, Point point, qint64 copied) : state(std::make_shared<State>()), id(id), point(point), copied(copied)
    {
    }
    // Never leaves the worker held once the test is over, failed or not.
    ~CopyGate() { open(); }

    // Shared with the worker, which may still run after the test has let go of the copier.
    QtFileCopier::CopyHook hook() const
    {
        return [s = state, id = id, point = point, copied = copied](int atId, qint64 atCopied, Point at) {
            if ((id != kAnyRequest && atId != id) || at != point || (copied != kAnyCount && atCopied != copied)
                || s->used.exchange(true))
                return;
            s->holding = true;
            s->reached.release();
            // Bounded, so that code which waits for the worker fails rather than hangs.
            s->proceed.tryAcquire(1, QvTest::stateWait(120000));
            s->holding = false;
        };
    }

    // Waits, processing events, until the worker stands at the gate.
    bool waitUntilHeld(int timeoutMs = 60000)
    {
        QDeadlineTimer deadline(QvTest::stateWait(timeoutMs));
        while (!state->reached.tryAcquire()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(1);
        }
        return true;
    }
    // Waits without processing events, from a thread that has no loop of its own.
    bool waitUntilHeldBlocking() { return state->reached.tryAcquire(1, QvTest::stateWait(120000)); }
    bool isHolding() const { return state->holding; }
    void open()
    {
        if (!state->opened.exchange(true))
            state->proceed.release();
    }

private:
    struct State
    {
        QSemaphore reached;
        QSemaphore proceed;
        std::atomic<bool> used{false};
        std::atomic<bool> holding{false};
        std::atomic<bool> opened{false};
    };
    std::shared_ptr<State> state;
    int id;
    Point point;
    qint64 copied;
};
