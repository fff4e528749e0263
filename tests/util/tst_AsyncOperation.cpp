/*
 * Tests the stop flag and the messages of AsyncOperation, a thread that does its work in run(). A
 * worker that loops until it is asked to stop records whether a stop was pending when it began,
 * which shows that starting clears old requests and that new ones are seen. Messages are posted as
 * events, so they arrive when the receiving object's thread handles its events.
 */
#include "util/AsyncOperation.h"

#include <QAtomicInt>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Loops until asked to stop, remembering what it saw.
class LoopingOperation : public AsyncOperation
{
public:
    // -1 until run() begins, then 1 if a stop was already requested and 0 if not. The tests wait
    // for 0 to know that the loop is about to start.
    QAtomicInt stopAtEntry{ -1 };
    QAtomicInt hookCalls{ 0 };
    QList<QPair<QString, QString>> messages;

protected:
    // Runs in the worker thread while the test reads the results, hence the atomic members.
    void run() override
    {
        stopAtEntry = isStopRequested() ? 1 : 0;
        while (!isStopRequested())
            QThread::yieldCurrentThread();
    }
    // Counts the calls that stopTask() makes to this hook, even when no work is running.
    void doStopTask() override { hookCalls.ref(); }
    // Called in the thread that created the operation, not in the worker, so the list needs no
    // lock.
    void customEvent(QEvent *event) override
    {
        if (event->type() == OperationMessageEvent::EventType) {
            auto *message = static_cast<OperationMessageEvent *>(event);
            messages.append({ message->kind(), message->text() });
        }
    }
};

class Receiver : public QObject
{
public:
    QList<QPair<QString, QString>> messages;

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() == OperationMessageEvent::EventType) {
            auto *message = static_cast<OperationMessageEvent *>(event);
            messages.append({ message->kind(), message->text() });
        }
    }
};

} // namespace

class TestAsyncOperation : public QObject
{
    Q_OBJECT

private slots:
    void stopBeforeStartIsCleared();
    void stopEndsRunningWork();
    void postMessageTargets();
};

void TestAsyncOperation::stopBeforeStartIsCleared()
{
    LoopingOperation op;
    op.stopTask();
    QVERIFY(op.isStopRequested());
    QCOMPARE(op.hookCalls.loadRelaxed(), 1);
    op.startTask();
    // A request that outlived startTask() would leave 1 here, and the wait would run out.
    QTRY_COMPARE_WITH_TIMEOUT(op.stopAtEntry.loadRelaxed(), 0, 10000);
    op.stopTask();
    QVERIFY(op.wait(120000));
    // The request stays set after the work has ended, until it is cleared by hand or by the next
    // start.
    op.clearStopRequest();
    QVERIFY(!op.isStopRequested());
}

void TestAsyncOperation::stopEndsRunningWork()
{
    // The worker reads the flag in a tight loop: every request must still land.
    for (int round = 0; round < 20; ++round) {
        LoopingOperation op;
        QSignalSpy finished(&op, &QThread::finished);
        op.startTask();
        QTRY_COMPARE_WITH_TIMEOUT(op.stopAtEntry.loadRelaxed(), 0, 10000);
        // Called by name, which works only while stopTask() is known to the meta-object system as
        // a slot or invokable method.
        QMetaObject::invokeMethod(&op, "stopTask");
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(op.hookCalls.loadRelaxed(), 1);
    }
}

void TestAsyncOperation::postMessageTargets()
{
    LoopingOperation op;
    Receiver receiver;
    op.postMessage(QStringLiteral("progress"), QStringLiteral("half way"), &receiver);
    // Without a receiver the message goes to the operation itself, though its thread was never
    // started.
    op.postMessage(QStringLiteral("self"), QStringLiteral("to me"), nullptr);
    QVERIFY(receiver.messages.isEmpty());
    // No event loop runs here, so the posted events are delivered by hand. Nothing may have
    // arrived before this point.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(receiver.messages, (QList<QPair<QString, QString>>{ { "progress", "half way" } }));
    QCOMPARE(op.messages, (QList<QPair<QString, QString>>{ { "self", "to me" } }));
}

QV_TEST_GUILESS_MAIN(TestAsyncOperation)
#include "tst_AsyncOperation.moc"
