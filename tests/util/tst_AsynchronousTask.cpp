/*
 * Checks starting, stopping, time-outs, messages and deletion of AsynchronousTask with a worker
 * that either returns at once or spins until asked to stop. The test thread starts and stops the
 * task, the worker reports through atomic counters and posted messages, and completion comes back
 * as taskFinished and as a call of the owner's slot. A task deletes itself after completion unless
 * setAutoDelete(false) is called, which the tasks on the stack need.
 */
#include "util/AsynchronousTask.h"

#include <QAtomicInt>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Serves as the parent whose slot reports completion and, where setReceiver() names it, as the
// target of messages.
class Owner : public QObject
{
    Q_OBJECT

public:
    int finishedCalls = 0;
    QThread *finishedThread = nullptr;
    QList<QPair<QString, QString>> messages;

public slots:
    void onFinished()
    {
        ++finishedCalls;
        finishedThread = QThread::currentThread();
    }

protected:
    void customEvent(QEvent *event) override
    {
        // The type is checked before the cast because other custom events would arrive here too.
        if (event->type() == TaskMessageEvent::EventType) {
            auto *message = static_cast<TaskMessageEvent *>(event);
            messages.append({ message->kind(), message->text() });
        }
    }
};

// Either returns at once or works until it is asked to stop.
class Task : public AsynchronousTask
{
public:
    Task(QObject *parent, const char *slot, bool untilStopped)
        : AsynchronousTask(parent, slot)
        , untilStopped(untilStopped)
    {
    }
    // The worker reads this object's members, so it has to end before they are destroyed.
    ~Task() override
    {
        // Done here and not left to the base destructor, where the overrides of this class are no
        // longer reached. The stop has to precede wait(), or a spinning worker would never end.
        if (isRunning()) {
            stopTask();
            wait();
        }
    }

    bool untilStopped;
    // Atomic because the worker writes them while the test thread polls them.
    QAtomicInt runs{ 0 };
    QAtomicInt entered{ 0 };
    int stopHooks = 0;
    int timeOutHooks = 0;
    QString kind = QStringLiteral("connexion_progress");

protected:
    void run() override
    {
        runs.ref();
        entered = 1;
        postMessage(kind, QStringLiteral("Start connexion"));
        // With untilStopped false the loop is left at the first test and the worker ends after its
        // message.
        while (untilStopped && !isStopRequested())
            QThread::yieldCurrentThread();
    }
    void onStopTask() override { ++stopHooks; }
    void onTimeOut() override { ++timeOutHooks; }
};

} // namespace

class TestAsynchronousTask : public QObject
{
    Q_OBJECT

private slots:
    void completionReachesOwnerThenDeletes();
    void nullSlotStillSignals();
    void restartWithoutAutoDelete();
    void stopRequestAlwaysLands();
    void timeOutFlagsWithoutStopping();
    void timeOutDisabled();
    void messageKindReencoded();
    void runInCurrentThread();
    void destroyWhileRunning();
};

void TestAsynchronousTask::completionReachesOwnerThenDeletes()
{
    Owner owner;
    QPointer<Task> task = new Task(&owner, SLOT(onFinished()), false);
    // Separate from the parent: completion goes to the parent's slot, messages to the receiver.
    task->setReceiver(&owner);
    task->startTask();
    QTRY_COMPARE_WITH_TIMEOUT(owner.finishedCalls, 1, 10000);
    QCOMPARE(owner.finishedThread, QThread::currentThread());
    // The deletion follows the slot call separately, so it gets a wait of its own.
    QTRY_VERIFY_WITH_TIMEOUT(task.isNull(), 10000);
    QCOMPARE(owner.messages, (QList<QPair<QString, QString>>{ { "connexion_progress", "Start connexion" } }));
}

void TestAsynchronousTask::nullSlotStillSignals()
{
    Owner owner;
    auto *task = new Task(&owner, nullptr, false);
    QSignalSpy finished(task, &AsynchronousTask::taskFinished);
    task->startTask();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(owner.finishedCalls, 0);
    // Without a receiver no message is posted.
    QCoreApplication::sendPostedEvents();
    QVERIFY(owner.messages.isEmpty());
}

void TestAsynchronousTask::restartWithoutAutoDelete()
{
    Owner owner;
    // Declared after its parent and so destroyed before it; the other way round, the parent would
    // delete an object on the stack.
    Task task(&owner, SLOT(onFinished()), true);
    task.setAutoDelete(false);
    QSignalSpy finished(&task, &AsynchronousTask::taskFinished);
    task.startTask();
    QTRY_COMPARE_WITH_TIMEOUT(task.entered.loadRelaxed(), 1, 10000);
    // A second start while running keeps the one poll timer: one report only.
    task.startTask();
    task.stopTask();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(task.runs.loadRelaxed(), 1);
    // A second poll timer would send its surplus report within this time.
    QTest::qWait(300);
    QCOMPARE(finished.count(), 1);

    // The stop request is cleared by the next start.
    task.entered = 0;
    task.startTask();
    QTRY_COMPARE_WITH_TIMEOUT(task.entered.loadRelaxed(), 1, 10000);
    QVERIFY(!task.isStopRequested());
    QVERIFY(task.isRunning());
    task.stopTask();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
    QCOMPARE(task.runs.loadRelaxed(), 2);
    QCOMPARE(owner.finishedCalls, 2);
}

void TestAsynchronousTask::stopRequestAlwaysLands()
{
    // The worker holds the lock nearly all the time; a stop must not be dropped.
    for (int round = 0; round < 20; ++round) {
        // A fresh task each round repeats the race between the stop and the worker; a lost stop
        // shows as a time-out of the last wait.
        Task task(nullptr, nullptr, true);
        task.setAutoDelete(false);
        QSignalSpy finished(&task, &AsynchronousTask::taskFinished);
        task.startTask();
        QTRY_COMPARE_WITH_TIMEOUT(task.entered.loadRelaxed(), 1, 10000);
        task.stopTask();
        QCOMPARE(task.stopHooks, 1);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    }
}

// A time-out sets the flag and calls the hook, but the worker goes on until someone calls
// stopTask().
void TestAsynchronousTask::timeOutFlagsWithoutStopping()
{
    Task task(nullptr, nullptr, true);
    task.setAutoDelete(false);
    QSignalSpy finished(&task, &AsynchronousTask::taskFinished);
    task.setTimeOut(50);
    task.startTask();
    QTRY_VERIFY_WITH_TIMEOUT(task.isTimedOut(), 10000);
    QCOMPARE(task.timeOutHooks, 1);
    QVERIFY(!task.isStopRequested());
    QVERIFY(task.isRunning());
    // Re-arming clears the flag.
    task.restartTimeOut();
    QVERIFY(!task.isTimedOut());
    // The same 50 ms are armed again, which takes the hook count from 1 to 2.
    QTRY_COMPARE_WITH_TIMEOUT(task.timeOutHooks, 2, 10000);
    task.stopTask();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
}

void TestAsynchronousTask::timeOutDisabled()
{
    Task task(nullptr, nullptr, true);
    task.setAutoDelete(false);
    task.setTimeOut(100);
    // Zero cancels the 100 ms set just before; the 400 ms wait below would otherwise see the hook
    // called.
    task.setTimeOut(0);
    task.startTask();
    QTRY_COMPARE_WITH_TIMEOUT(task.entered.loadRelaxed(), 1, 10000);
    QTest::qWait(400);
    QCOMPARE(task.timeOutHooks, 0);
    QVERIFY(!task.isTimedOut());
    task.stopTask();
    // Waits for the thread itself and needs no event loop; it returns false if the thread has not
    // ended in time.
    QVERIFY(task.wait(120000));
}

// The kind goes through UTF-8 bytes that are read back one character each: é is C3 A9 and comes
// out as two characters. A zero byte ends it, so the three characters of the second kind shrink to
// "a". The text stays as it was.
void TestAsynchronousTask::messageKindReencoded()
{
    Owner owner;
    {
        Task task(nullptr, nullptr, false);
        task.setAutoDelete(false);
        task.setReceiver(&owner);
        task.postMessage(QStringLiteral("caf\u00e9"), QStringLiteral("caf\u00e9"));
        task.postMessage(QString::fromUtf8("a\0b", 3), QStringLiteral("t"));
        // Delivers the posted events at once, without an event loop.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(owner.messages.size(), 2);
        QCOMPARE(owner.messages.at(0).first, QStringLiteral("caf\u00c3\u00a9"));
        QCOMPARE(owner.messages.at(0).second, QStringLiteral("caf\u00e9"));
        QCOMPARE(owner.messages.at(1).first, QStringLiteral("a"));
    }
    // A destroyed receiver is forgotten: the event is discarded.
    Task task(nullptr, nullptr, false);
    task.setAutoDelete(false);
    {
        Owner gone;
        task.setReceiver(&gone);
    }
    QVERIFY(!task.receiver());
    // The event is handed over even though there is no receiver, so the caller must not delete it.
    task.postToReceiver(new TaskMessageEvent(QStringLiteral("k"), QStringLiteral("t")));
}

// Work and slot call are complete on return, but the deletion waits for the event loop, so the
// task can still be read.
void TestAsynchronousTask::runInCurrentThread()
{
    Owner owner;
    QPointer<Task> task = new Task(&owner, SLOT(onFinished()), false);
    task->runInCurrentThread();
    QCOMPARE(owner.finishedCalls, 1);
    QCOMPARE(task->runs.loadRelaxed(), 1);
    QVERIFY(!task.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(task.isNull(), 10000);
}

void TestAsynchronousTask::destroyWhileRunning()
{
    // Destroying a running thread object would abort the program: the task is
    // asked to stop and waited for.
    auto *task = new Task(nullptr, nullptr, true);
    // Leaves the delete below as the only one.
    task->setAutoDelete(false);
    task->startTask();
    QTRY_COMPARE_WITH_TIMEOUT(task->entered.loadRelaxed(), 1, 10000);
    delete task;
}

QV_TEST_GUILESS_MAIN(TestAsynchronousTask)
#include "tst_AsynchronousTask.moc"
