/*
 * Plays publications through the publishing window and checks what the user gets to see: the log,
 * the progress bar, the buttons, the end text. Some tests let the window's thread really generate
 * a site and send it to a local folder or an FTP server, then poll the Close button to learn that
 * the run is over. Others give the window a thread that does nothing, set the publisher's outcome
 * by hand and call the window's internal_ methods themselves. In both cases the fixture owns the
 * request that thread and window share, so it is configured, or its server started, before the
 * window is built, and it is declared first so that it outlives both.
 */
#include "PublisherFixture.h"

#include "app/ProjectLoaderThread.h"
#include "model/WebPageData.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "util/DvBrowserLauncher.h"
#include "util/FileSystemUtil.h"
#include "widgets/NamedLinkRegistry.h"

#include "support/BrowserProbe.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <atomic>
#include <climits>

namespace {

// A publisher whose outcome the test sets, for runs that the test plays itself.
class ControlledPublisher : public ScriptedPublisher
{
public:
    // The site is empty because nothing is generated in a controlled run: what the window reads
    // comes from setOutcome.
    explicit ControlledPublisher(PublicationRequest *request)
        : ScriptedPublisher(request, SiteFiles())
    {
    }
    // Writes the publisher's fields directly, with no signal, so the window notices nothing until
    // a test calls one of its internal_ methods. Call this first: a total of 10000 set before the
    // UpdatingFiles state gives a bar whose maximum is 10000.
    void setOutcome(Publisher::Status value, const QString &error = QString(), qint64 total = 0)
    {
        status = value;
        setLastErrorText(error);
        totalBytes = total;
    }
};

// A real run of the scripted site, optionally held in its generation until it is aborted;
// or, when controlled, a run whose thread does nothing so that the test plays its signals.
class TestThread : public PublisherThread
{
public:
    // With controlledRun set, the site and the hold have no effect, since createPublisher returns
    // before using them and run does nothing.
    TestThread(PublicationRequest *request, const SiteFiles &siteFiles, bool holdGeneration, bool controlledRun)
        : PublisherThread(nullptr, request)
        , site(siteFiles)
        , hold(holdGeneration)
        , controlled(controlledRun)
    {
    }
    // Valid only on a thread built with controlledRun: otherwise createPublisher makes a plain
    // ScriptedPublisher and the cast would be undefined behaviour.
    ControlledPublisher *controlledPublisher() const { return static_cast<ControlledPublisher *>(getPublisher()); }
    // The runner's inactivity interval.
    int ftpTimeoutMs = 5000;

protected:
    // Chooses the publisher by the flags given to the constructor. It also reads ftpTimeoutMs, so
    // a test that wants another interval sets it after constructing the thread and before handing
    // the thread to a dialog.
    Publisher *createPublisher() override
    {
        if (controlled)
            return new ControlledPublisher(request);
        auto *publisher = new ScriptedPublisher(request, site);
        // The interval is set only where the publisher has a commander among its children;
        // findChild gives null otherwise.
        if (auto *commander = publisher->findChild<FtpCommander *>())
            commander->setTimeoutInterval(ftpTimeoutMs);
        // Keeps the generation busy while hold is set, which guarantees that a test can act in the
        // middle of a run. The abort flag is the only way out of the loop, and polling it every 2
        // ms lets the run end soon after the request. Without hold the loop is left at once.
        publisher->duringGeneration = [this](ScriptedPublisher &self) {
            while (hold && !self.wasAborted())
                QThread::msleep(2);
        };
        return publisher;
    }
    // A controlled thread may be started by the window like any other, but it ends without
    // publishing, so no results of its own mix with the calls that the test makes.
    void run() override
    {
        if (!controlled)
            PublisherThread::run();
    }

private:
    // A copy, because callers pass temporaries such as twoPageSite() and the run reads the files
    // long after the constructor has returned.
    SiteFiles site;
    bool hold = false;
    bool controlled = false;
};

// Reaches the window's widgets by their object names. The names must match those the window gives
// them: findChild returns null for an unknown name, and several accessors use the result straight
// away.
class Dialog : public UIPublisher
{
public:
    Dialog(PublicationRequest *request, PublisherThread *thread)
        : UIPublisher(nullptr, request, thread)
    {
    }
    // Splits the text as displayed, keeping blank lines, so an index in the list is a line number
    // in the log. An empty console gives one empty string, not an empty list, which keeps last()
    // valid.
    QStringList console() const
    {
        return findChild<QTextEdit *>(QStringLiteral("teConsole"))->toPlainText().split(QLatin1Char('\n'));
    }
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(which);
    }
    QLabel *label(const char *name) const { return findChild<QLabel *>(QLatin1String(name)); }
    QProgressBar *bar() const { return findChild<QProgressBar *>(QStringLiteral("pbProgress")); }
    // Valid only when the dialog was built with a TestThread. The test of a new site's first
    // publication passes a plain PublisherThread and must not call this.
    TestThread *thread() const { return static_cast<TestThread *>(getPublisherThread()); }
};

// old/page.html is alone in its folder, so a site without it must also lose the folder;
// realRunLogsInOrder depends on that.
SiteFiles twoPageSite()
{
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("1")});
    site.insert(QStringLiteral("old/page.html"), {"<html>old</html>", QStringLiteral("1")});
    site.insert(QStringLiteral("images/a.jpg"), {QByteArray(200, 'a'), QStringLiteral("1")});
    return site;
}

// Uses one path for the local name, the remote name and the id, which is enough for a result that
// the window is expected to ignore.
PublishedElementInfo element(const QString &path, bool succeeded)
{
    PublishedElementInfo info;
    info.localPath = path;
    info.remotePath = path;
    info.elementId = path;
    info.succeeded = succeeded;
    return info;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot ending in
// _data to fill the rows of its namesake. The class has no fields, so each test builds its own
// fixture.
class TestUIPublisher : public QObject
{
    Q_OBJECT

private slots:
    void realRunLogsInOrder_data();
    void realRunLogsInOrder();
    void closingDuringAndAfterTheRun_data();
    void closingDuringAndAfterTheRun();
    void cancelCutsTheFileUnderWay_data();
    void cancelCutsTheFileUnderWay();
    void cancelEndsASilentLogin_data();
    void cancelEndsASilentLogin();
    void progressCountsBytesPerFile();
    void progressScalesHugeTotals();
    void windowStaysResponsiveOnASlowLink();
    void endTexts_data();
    void endTexts();
    void links();
    void firstPublicationOfANewSite_data();
    void firstPublicationOfANewSite();
};

void TestUIPublisher::realRunLogsInOrder_data()
{
    QTest::addColumn<bool>("ftp");
    QTest::newRow("local folder") << false;
    QTest::newRow("FTP server") << true;
}

// Publishes twice to the same place. The second run has something to delete, and something to
// leave alone, only because the first one succeeded.
void TestUIPublisher::realRunLogsInOrder()
{
    QFETCH(bool, ftp);
    PublisherFixture fixture(ftp ? PublisherFixture::Ftp : PublisherFixture::Local);
    QVERIFY(ftp ? fixture.startServer() : fixture.configure());

    // Returns a raw pointer that the caller must own. It warns instead of using QVERIFY, which
    // returns without a value and so cannot stand in a lambda that returns a dialog. No event is
    // processed between show() and the checks: the first log line and the disabled Close button
    // must be there as soon as show() returns.
    auto runDialog = [&](const SiteFiles &site) {
        auto *dialog = new Dialog(&fixture.request, new TestThread(&fixture.request, site, false, false));
        dialog->show();
        // The run has begun, Close waits for its end.
        if (!dialog->console().value(0).startsWith(QLatin1String("*** Synchronization started")))
            qWarning("the run did not start with the dialog");
        if (dialog->button(QDialogButtonBox::Close)->isEnabled())
            qWarning("Close enabled during the run");
        return dialog;
    };

    std::unique_ptr<Dialog> first(runDialog(twoPageSite()));
    QVERIFY(!first->button(QDialogButtonBox::Close)->isEnabled());
    // The wait keeps processing events, which is what lets results from the run's thread reach the
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(first->button(QDialogButtonBox::Close)->isEnabled(), 15000);
    QVERIFY(!first->button(QDialogButtonBox::Abort)->isEnabled());
    QStringList lines = first->console();
    const QString size = FileSystemUtil::formatSize(first->thread()->getGeneratedBytes());
    QCOMPARE(lines.value(0), QStringLiteral("*** Synchronization started"));
    QCOMPARE(lines.value(1), QStringLiteral("*** Generating website"));
    const int init = int(lines.indexOf(QStringLiteral("*** Initializing files for publication")));
    const int update = int(lines.indexOf(QStringLiteral("*** Updating files")));
    // Each file by its path in the site's folder.
    const int index = int(lines.indexOf(QStringLiteral("index.html...OK")));
    const int page = int(lines.indexOf(QStringLiteral("old/page.html...OK")));
    const int image = int(lines.indexOf(QStringLiteral("images/a.jpg...OK")));
    const int status = int(lines.indexOf(QStringLiteral("*** Success")));
    QVERIFY2(init > 1 && update > init && index > update && page > update && image > update,
             qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY2(status > qMax(index, qMax(page, image)), qPrintable(lines.join(QLatin1Char('|'))));
    QCOMPARE(lines.last(), QStringLiteral("*** synchro_finished size=") + size);
    // Nothing may stand between the status and the closing size line: with the status at index 9
    // the log has 11 lines, the last at index 10.
    QCOMPARE(lines.size(), status + 2);
    QCOMPARE(readFile(fixture.siteRoot() + QStringLiteral("old/page.html")), QByteArray("<html>old</html>"));
    // The first window goes before the second is built, because both work on the same request and
    // the same destination.
    first.reset();

    // A second run removes the page that the site no longer has, and the folder it leaves empty.
    SiteFiles smaller = twoPageSite();
    smaller.remove(QStringLiteral("old/page.html"));
    std::unique_ptr<Dialog> second(runDialog(smaller));
    QTRY_VERIFY_WITH_TIMEOUT(second->button(QDialogButtonBox::Close)->isEnabled(), 15000);
    lines = second->console();
    // In the order it happened: the file, then the folder it left empty.
    const int removal = int(lines.indexOf(QStringLiteral("Deleting old/page.html...OK")));
    const int folder = int(lines.indexOf(QStringLiteral("remove empty folder: old/")));
    const int finalStatus = int(lines.indexOf(QStringLiteral("*** Success")));
    QVERIFY2(removal > int(lines.indexOf(QStringLiteral("*** Updating files"))) && folder > removal
                 && finalStatus > folder,
             qPrintable(lines.join(QLatin1Char('|'))));
    // An unchanged file is not sent again, so it gets no OK line in the second run.
    QVERIFY(!lines.contains(QStringLiteral("index.html...OK")));
    QVERIFY(!QFile::exists(fixture.siteRoot() + QStringLiteral("old/page.html")));
}

void TestUIPublisher::closingDuringAndAfterTheRun_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("window close") << "close";
    QTest::newRow("Abort button") << "abort";
}

// Makes the same gesture twice: during the run it may only ask for an abort and must leave the
// window open, after the run it must close the window. The generation is held, so the run cannot
// end by itself before the first gesture.
void TestUIPublisher::closingDuringAndAfterTheRun()
{
    QFETCH(QString, how);
    PublisherFixture fixture;
    QVERIFY(fixture.configure());
    Dialog dialog(&fixture.request, new TestThread(&fixture.request, twoPageSite(), true, false));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Waits for the thread to be under way, so that the gesture meets a run and not a window that
    // has yet to start one.
    QTRY_VERIFY(dialog.thread()->isRunning());

    if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (how == QLatin1String("close"))
        QVERIFY(!dialog.close());
    else
        QTest::mouseClick(dialog.button(QDialogButtonBox::Abort), Qt::LeftButton);
    // Checked without processing events in between: the button must go grey within the click
    // itself, so that it cannot be pressed again.
    if (how == QLatin1String("abort"))
        QVERIFY(!dialog.button(QDialogButtonBox::Abort)->isEnabled());
    QVERIFY(dialog.isVisible());

    // The abort request ends the hold loop in TestThread, the run finishes, and only then does
    // Close become available.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.button(QDialogButtonBox::Close)->isEnabled(), 10000);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.thread()->getStatus(), int(Publisher::AbortByUser));
    QVERIFY(dialog.console().contains(QStringLiteral("*** Abort By User")));
    QCOMPARE(dialog.label("lInformations")->text(), QStringLiteral("<center>end_synchro_aborted_by_user</center>"));
    QVERIFY(!dialog.bar()->isVisible());

    // A transfer result that arrives after the end is not logged.
    const QStringList before = dialog.console();
    dialog.internal_transfertFinished(element(QStringLiteral("late.html"), true));
    QCOMPARE(dialog.console(), before);

    // The same gestures now close the window. The Abort row clicks Close instead, its own button
    // having been used up.
    if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (how == QLatin1String("close"))
        QVERIFY(dialog.close());
    else
        QTest::mouseClick(dialog.button(QDialogButtonBox::Close), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

// The upload waits on the server in the run's own thread: the window's event loop goes on
// turning however slowly the server takes the bytes.
void TestUIPublisher::windowStaysResponsiveOnASlowLink()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    // One mebibyte a second, against a film of four: with the first second's bytes let in at once,
    // about three seconds of waiting remain, well above the 1500 ms required below.
    const int rate = 1024 * 1024;
    QVERIFY(fixture.startServer(QStringLiteral("plain"), {QStringLiteral("--rate"), QString::number(rate)}));
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("1")});
    site.insert(QStringLiteral("movie.mp4"), {QByteArray(4 * rate, 'm'), QStringLiteral("1")});

    Dialog dialog(&fixture.request, new TestThread(&fixture.request, site, false, false));
    bool finished = false;
    QEventLoop loop;
    // Connected before show(), which starts the run, so the signal cannot be missed. With the loop
    // as context object the lambda runs in the window's thread, and the plain bool needs no
    // locking.
    connect(dialog.thread(), &PublisherThread::publisherFinished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The longest time between two turns of the window's loop, measured by a timer of its own.
    QElapsedTimer clock;
    // -1 stands for no tick yet, so the first tick only sets the starting point. Ticks at 10, 20
    // and 95 ms give a longest wait of 75 ms.
    qint64 last = -1;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(10);
    connect(&ticker, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0)
            longest = qMax(longest, now - last);
        last = now;
    });
    // Gives up after a minute; finished is then still false and the check after the loop fails
    // instead of the test hanging.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    dialog.show();
    clock.start();
    ticker.start();
    // A quit() that comes before exec() has no effect, so entering the loop after the signal would
    // mean waiting for the one-minute limit.
    if (!finished)
        loop.exec();
    ticker.stop();

    QVERIFY(finished);
    QCOMPARE(dialog.thread()->getStatus(), int(Publisher::Success));
    QCOMPARE(readFile(fixture.siteRoot() + QStringLiteral("movie.mp4")).size(), 4 * rate);
    // The server kept the upload going for seconds (it lets the bytes of a second in at once).
    QVERIFY2(clock.elapsed() >= 1500, qPrintable(QString::number(clock.elapsed())));
    // The ticker fires every 10 ms, so the bound leaves room for ordinary scheduling delays but
    // not for a wait on the server in the window's thread.
    QVERIFY2(longest <= 100, qPrintable(QStringLiteral("the window waited %1 ms").arg(longest)));
    // The finished signal can arrive while the thread is still returning from its work; the window
    // must not be torn down before that is over.
    QTRY_VERIFY(dialog.thread()->isFinished());
}

void TestUIPublisher::cancelCutsTheFileUnderWay_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::newRow("a new file") << false;
    QTest::newRow("a file replaced") << true;
}

// A Cancel while a large file crawls to the server over a slow data connection, most of it
// waiting in the sockets' buffers: the window says it is stopping, the file is abandoned within a
// few seconds, and the log ends with the user's stop. The published file keeps its bytes, and
// the next run sends the file whole.
void TestUIPublisher::cancelCutsTheFileUnderWay()
{
    QFETCH(bool, replacing);
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    const QString name = QStringLiteral("media/big.bin");
    SiteFiles site = twoPageSite();
    // Old and new contents have the same length but different letters, so comparing the bytes
    // tells which version the server holds.
    const QByteArray before(1 << 20, 'y');
    const QByteArray bytes(1 << 20, 'z');
    // The old version goes out through the server as first started, with no rate limit; the slow
    // server takes its place only afterwards.
    if (replacing) {
        site.insert(name, {before, QStringLiteral("1")});
        QVERIFY(fixture.run(site).ok);
    }
    // Both the bytes and the second value change, so that the run has this file to send: an
    // unchanged one would be skipped.
    site.insert(name, {bytes, QStringLiteral("2")});
    // At 32768 bytes a second the 1048576 bytes need about 32 seconds, so the click lands in the
    // middle of the file and an upload left to finish would overrun the limit checked below.
    QVERIFY(fixture.startServer(QStringLiteral("plain"), {QStringLiteral("--rate"), QStringLiteral("32768")}));

    Dialog dialog(&fixture.request, new TestThread(&fixture.request, site, false, false));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Some of its bytes have gone.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.label("lCurrentFile")->text().contains(name)
                                 && dialog.label("lCurrentFileState")->text() != QLatin1String(".. / .."),
                             30000);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dialog.button(QDialogButtonBox::Abort), Qt::LeftButton);
    // Read straight after the click, with no events processed: the message must not wait for an
    // answer from the run's thread.
    QVERIFY2(dialog.label("lInformations")->text().contains(QLatin1String("Stopping the publication")),
             qPrintable(dialog.label("lInformations")->text()));
    // Waits much longer than the stop may take, so that a slow stop fails on the next line, which
    // prints the time measured, and not on a bare timeout.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.button(QDialogButtonBox::Close)->isEnabled(), 60000);
    QVERIFY2(clock.elapsed() < 5000 * QvTest::timeCost, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(dialog.thread()->getStatus(), int(Publisher::AbortByUser));
    QCOMPARE(dialog.label("lInformations")->text(), QStringLiteral("<center>end_synchro_aborted_by_user</center>"));
    const QStringList lines = dialog.console();
    const QString log = lines.join(QLatin1Char('\n'));
    // The file cut short is logged as failed, yet the log may hold no line with "Error": a stop
    // the user asked for is not reported as one.
    QVERIFY2(lines.contains(name + QStringLiteral("...Failed")), qPrintable(log));
    QCOMPARE(lines.value(lines.size() - 2), QStringLiteral("*** Abort By User"));
    QCOMPARE(lines.last(), QStringLiteral("The publication was stopped before its end: what it did not send or remove "
                                          "goes with the next publication."));
    QVERIFY2(lines.filter(QStringLiteral("Error")).isEmpty(), qPrintable(log));
    // Cut short on its way: the page's place keeps what it held.
    const QByteArray held = readFile(fixture.siteRoot() + name);
    // A replaced file must still be the old one, byte for byte. A new file had nothing to keep, so
    // it is only required not to be complete.
    if (replacing)
        QCOMPARE(held, before);
    else
        QVERIFY(held.size() < bytes.size());

    // Back to a server without the rate limit: the next run must not take the interrupted file for
    // a published one.
    QVERIFY(fixture.startServer());
    const RunRecord next = fixture.run(site);
    QVERIFY2(next.ok, qPrintable(next.errorText));
    QCOMPARE(readFile(fixture.siteRoot() + name), bytes);
    // The name that sideName derives from the file's own must not be left on the server once the
    // file is complete.
    QVERIFY(!QFileInfo::exists(VirtualFileSystem::sideName(fixture.siteRoot() + name)));
}

// Each row pairs the server's arguments with the line that the server logs when it falls silent,
// which the test uses as its cue.
void TestUIPublisher::cancelEndsASilentLogin_data()
{
    QTest::addColumn<QStringList>("serverArguments");
    QTest::addColumn<QString>("silentLine");
    QTest::newRow("no answer to USER") << QStringList{"--silent-at", "USER"} << "SILENT";
    QTest::newRow("no TLS handshake") << QStringList{"--mute-handshake"} << "MUTE";
}

// A Cancel while the server says nothing at the login, or in its TLS handshake: the window says
// it is stopping, and the run ends within moments as it does during an upload, not at the end of
// the inactivity interval, its log ending with the user's stop.
void TestUIPublisher::cancelEndsASilentLogin()
{
    QFETCH(QStringList, serverArguments);
    QFETCH(QString, silentLine);
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer(QStringLiteral("plain"), serverArguments));
    // Built apart from the dialog so that the interval can be changed before the dialog receives
    // the thread.
    auto *thread = new TestThread(&fixture.request, twoPageSite(), false, false);
    // Far past what the stop may take, whatever the build.
    thread->ftpTimeoutMs = 60000;
    Dialog dialog(&fixture.request, thread);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Compares whole log lines. Only once this one has appeared is the client known to be waiting
    // for an answer that will not come.
    QTRY_VERIFY(fixture.server.log().contains(silentLine));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dialog.button(QDialogButtonBox::Abort), Qt::LeftButton);
    QVERIFY2(dialog.label("lInformations")->text().contains(QLatin1String("Stopping the publication")),
             qPrintable(dialog.label("lInformations")->text()));
    // This wait is twice the 60-second inactivity interval, so a run that ended only by that
    // interval would still get through here and then fail the tighter bound below.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.button(QDialogButtonBox::Close)->isEnabled(), 120000);
    QVERIFY2(clock.elapsed() < 3000 * QvTest::timeCost, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(dialog.thread()->getStatus(), int(Publisher::AbortByUser));
    QCOMPARE(dialog.label("lInformations")->text(), QStringLiteral("<center>end_synchro_aborted_by_user</center>"));
    const QStringList lines = dialog.console();
    QCOMPARE(lines.last(), QStringLiteral("The publication was stopped before its end: what it did not send or remove "
                                          "goes with the next publication."));
    // The lines are joined so that one search covers them all: no password command may have been
    // sent after the stop.
    QVERIFY(!fixture.server.log().join(QLatin1Char('|')).contains(QLatin1String("PASS")));
}

void TestUIPublisher::progressCountsBytesPerFile()
{
    PublisherFixture fixture;
    QVERIFY(fixture.configure());
    Dialog dialog(&fixture.request, new TestThread(&fixture.request, {}, false, true));
    // The total goes in before the state change, which is when the bar takes its maximum.
    dialog.thread()->controlledPublisher()->setOutcome(Publisher::NoStatus, QString(), 10000);
    dialog.internal_stateChanged(Publisher::UpdatingFiles);
    QCOMPARE(dialog.bar()->maximum(), 10000);

    // bar is the value expected after the report, counting all the reports before it.
    struct Report {
        const char *name;
        qint64 done;
        qint64 total;
        int bar;
    };
    const Report reports[] = {
        {"a.html", 100, 1000, 100},   // a new file adds its bytes
        {"a.html", 100, 1000, 100},   // the same report again leaves the bar
        {"a.html", 600, 1000, 600},   // a further report of the file replaces its share
        {"b.jpg", 50, 2048, 650},     // the next file adds to what was sent
        {"b.jpg", 2048, 2048, 2648},
        {"a.html", 1000, 1000, 3648}, // a file reported again after another one counts anew
    };
    // The reports build on one another, so their order matters. a.html reaches 600, b.jpg adds 50
    // for 650, then its 2048 replaces the 50 for 2648, and a.html, coming back after another file,
    // adds its 1000 in full for 3648.
    for (const Report &report : reports) {
        dialog.internal_bytesUploaded(QLatin1String(report.name), report.done, report.total);
        QCOMPARE(dialog.bar()->value(), report.bar);
        // Unlike the bar, this label shows the current file alone, not the sum so far.
        QCOMPARE(dialog.label("lCurrentFileState")->text(),
                 FileSystemUtil::formatSize(report.done) + QStringLiteral(" / ")
                     + FileSystemUtil::formatSize(report.total));
    }
}

void TestUIPublisher::progressScalesHugeTotals()
{
    PublisherFixture fixture;
    QVERIFY(fixture.configure());
    Dialog dialog(&fixture.request, new TestThread(&fixture.request, {}, false, true));
    // Three of these are 3221225472 bytes, more than the int range of QProgressBar can hold, so
    // the window has to scale both the maximum and the values.
    const qint64 gib = qint64(1) << 30;
    dialog.thread()->controlledPublisher()->setOutcome(Publisher::NoStatus, QString(), 3 * gib);
    dialog.internal_stateChanged(Publisher::UpdatingFiles);
    QProgressBar *bar = dialog.bar();
    QVERIFY(bar->maximum() > 0 && bar->maximum() <= INT_MAX);
    dialog.internal_bytesUploaded(QStringLiteral("movie.flv"), 2 * gib, 2 * gib);
    dialog.internal_bytesUploaded(QStringLiteral("big.zip"), gib / 2, gib);
    // Two and a half of three: the bar stands at five sixths.
    QCOMPARE(qRound(6.0 * bar->value() / bar->maximum()), 5);
    QVERIFY(bar->value() < bar->maximum());
    QCOMPARE(dialog.label("lCurrentFileState")->text(),
             FileSystemUtil::formatSize(gib / 2) + QStringLiteral(" / ") + FileSystemUtil::formatSize(gib));
    // The last half completes the 3 GiB, and scaling must leave no remainder: the bar ends exactly
    // at its maximum.
    dialog.internal_bytesUploaded(QStringLiteral("big.zip"), gib, gib);
    QCOMPARE(bar->value(), bar->maximum());
}

// text is the message expected between the center tags, and closes tells whether the window goes
// away by itself, which only a successful preview does.
void TestUIPublisher::endTexts_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("subFolder");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closes");

    // Belongs to the successful ends of a real publication, including the one with nothing to
    // update; previews and failed or stopped runs do not show it.
    const QString warning = QStringLiteral("<br><br>warning save your site, you can can't retrieve it from internet");
    QTest::newRow("preview done") << true << false << int(Publisher::Success) << QString()
                                  << "you_can_preview_your_site" << true;
    QTest::newRow("preview failed") << true << false << int(Publisher::Error) << QStringLiteral("disk full")
                                    << "disk full" << false;
    QTest::newRow("nothing to update") << false << false << int(Publisher::SuccessNothingToUpdate) << QString()
                                       << "your web site is already published and available at http://site.example/"
                                              + warning
                                       << false;
    QTest::newRow("published, main site")
        << false << false << int(Publisher::Success) << QString()
        << "you_can_view_your_site at adress http://site.example/" + warning << false;
    QTest::newRow("published, sub-folder site")
        << false << true << int(Publisher::Success) << QString()
        << "you_can_view_your_site at adress http://site.example/<br>you can access your web site by "
           "http://root.example/ by clicking put as principal"
               + warning
        << false;
    // The words "no public address" in this name are more than a label: endTexts looks for them to
    // choose the settings, so renaming the row changes what it tests.
    QTest::newRow("published, no public address")
        << false << false << int(Publisher::Success) << QString()
        << "<b>Your site is published.</b><br>It has no public address yet: enter it with Files > Modify "
           "publishing information to visit it."
               + warning
        << false;
    // The server's words end up in rich text, so the message must arrive escaped: "<b>" is
    // expected as "&lt;b&gt;" and "&" as "&amp;".
    QTest::newRow("server words are not markup")
        << false << false << int(Publisher::Error) << QStringLiteral("550 <b>denied</b> & gone")
        << "550 &lt;b&gt;denied&lt;/b&gt; &amp; gone" << false;
    QTest::newRow("aborted") << false << false << int(Publisher::AbortByUser) << QString()
                             << "end_synchro_aborted_by_user" << false;
    QTest::newRow("time out") << false << false << int(Publisher::TimeOut) << QString()
                              << "end_synchro_aborted_by_timeout" << false;
}

void TestUIPublisher::endTexts()
{
    QFETCH(bool, preview);
    QFETCH(bool, subFolder);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(QString, text);
    QFETCH(bool, closes);

    PublisherFixture fixture;
    // Derived from the row's name, since the address-less case has no column of its own.
    const bool addressLess = QByteArray(QTest::currentDataTag()).contains("no public address");
    QVERIFY(fixture.configure([subFolder, addressLess](SitePublicationSettings &settings) {
        if (addressLess) {
            // A host of the user's, the address field left as it came.
            settings.type_publication = 0;
            settings.internet_adress = QStringLiteral("http://");
        }
        // Two sites exist in the settings for all rows; only the sub-folder row enables them, and
        // it then takes the site at index 1.
        settings.enabled_multisite = subFolder;
        settings.nb_sites = 2;
        settings.extended_site_path = QStringLiteral("site(x)");
    }));
    QVERIFY(fixture.request.webSpace.getSite(subFolder ? 1 : 0, fixture.request.webSite));
    // Checks the setup itself: the main site has an empty path, the sub-folder site does not. A
    // row run on the wrong site would prove nothing about its text.
    QCOMPARE(fixture.request.webSite.getPath().isEmpty(), !subFolder);
    fixture.request.Preview = preview;
    // Set for the row without a public address as well, so its text cannot follow from this value
    // being empty.
    fixture.request.WebSiteUrl = QStringLiteral("http://site.example/");
    fixture.request.mUrlWebSpaceRoot = QStringLiteral("http://root.example/");

    Dialog dialog(&fixture.request, new TestThread(&fixture.request, {}, false, true));
    QSignalSpy opened(&dialog, &UIPublisher::openWebSite);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (preview)
        QCOMPARE(dialog.label("lInformations")->text(),
                 QStringLiteral("<b>Your Website is being prepared, please wait...</b>"));
    dialog.thread()->controlledPublisher()->setOutcome(Publisher::Status(status), error);
    // Only the Error rows pass false. The aborted and timed-out rows pass true like a success, so
    // their texts must come from the status set just before.
    dialog.internal_publisherFinished(status != Publisher::Error);

    QCOMPARE(dialog.label("lInformations")->text(), QStringLiteral("<center>") + text + QStringLiteral("</center>"));
    // Closing by itself and asking for the site to be opened go together: both happen for a
    // finished preview, neither for the other rows.
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(opened.count(), closes ? 1 : 0);
    QCOMPARE(dialog.console().last().startsWith(QLatin1String("*** synchro_finished size=")),
             status == Publisher::Success || status == Publisher::SuccessNothingToUpdate);
    QVERIFY(!dialog.button(QDialogButtonBox::Abort)->isEnabled());
    QVERIFY(dialog.button(QDialogButtonBox::Close)->isEnabled());
    if (!closes) {
        // Closing by hand afterwards does not open the site either.
        dialog.close();
        QCOMPARE(opened.count(), 0);
    }
}

void TestUIPublisher::links()
{
    PublisherFixture fixture;
    QVERIFY(fixture.configure());
    QTemporaryDir scriptDir;
    const QString program = scriptDir.filePath(QStringLiteral("browser.sh"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Stands in for a browser: appends its arguments as one line to launched.txt in its own
    // folder, so the test can read what was launched and how often.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$(dirname \"$0\")/launched.txt\"\n");
    script.close();
    // The file is closed and made executable before the launcher hears of it, since it could not
    // be started otherwise.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    DvBrowserLauncher::setBrowserProgram(program);
    NamedLinkRegistry::registerLink(QStringLiteral("faq_publish"), QStringLiteral("https://help.example/faq"));

    Dialog dialog(&fixture.request, new TestThread(&fixture.request, {}, false, true));
    QSignalSpy opened(&dialog, &UIPublisher::openWebSite);
    dialog.show();
    dialog.lInformations_linkActivated(QStringLiteral("faq_publish"));
    QFile launched(scriptDir.filePath(QStringLiteral("launched.txt")));
    // The script runs in another process. The shell creates the file before printf writes to it,
    // so waiting for its existence alone could read it empty.
    QTRY_VERIFY_WITH_TIMEOUT(launched.exists() && launched.size() > 0, 5000);
    QVERIFY(launched.open(QIODevice::ReadOnly));
    // An exact comparison with a single line also proves that the link was launched only once.
    QCOMPARE(launched.readAll(), QByteArray("https://help.example/faq\n"));
    QCOMPARE(opened.count(), 0);
    QVERIFY(dialog.isVisible());

    // This link opens nothing itself: it emits openWebSite and accepts the dialog, while the named
    // link above left the window open and the signal silent.
    dialog.lInformations_linkActivated(QStringLiteral("web_site"));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // The script disappears with scriptDir at the end of the test, so the launcher must not go on
    // pointing at it.
    DvBrowserLauncher::setBrowserProgram(QString());
}

void TestUIPublisher::firstPublicationOfANewSite_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("ftp");
    // The rows are read from the data folder, so a model added there is tested without a change
    // here. A wrong folder would give an empty list, which the check below catches by asking for
    // two known models.
    const QStringList models =
        QDir(QStringLiteral(QV_SOURCE_DIR "/data/") + ApplicationSettings::getLibrarySitesFolder())
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY(models.contains(QStringLiteral("empty")) && models.contains(QStringLiteral("portfolio")));
    for (const QString &model : models) {
        QTest::addRow("%s, local folder", qPrintable(model)) << model << false;
        QTest::addRow("%s, FTP server", qPrintable(model)) << model << true;
    }
}

// A new user's first publication: a site made from a shipped model, generated for real and sent
// by the dialog's own thread; its log shows the run and no error, and a browser names every
// published page: the models give their pages no title of their own.
void TestUIPublisher::firstPublicationOfANewSite()
{
    QFETCH(QString, model);
    QFETCH(bool, ftp);
    // The generation takes the site's libraries from the data folder beside the program.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    // Restores the folder on every way out, including the early returns of a failed check or a
    // skip; the working directory belongs to the whole process.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    PublisherFixture fixture(ftp ? PublisherFixture::Ftp : PublisherFixture::Local);
    QVERIFY(ftp ? fixture.startServer() : fixture.configure());
    // Made as the editor makes a new site: the model's folder copied, opened, its pages
    // refreshed by the loader and the project saved.
    QTemporaryDir folder;
    // Ends with a slash because the paths built from it are plain concatenations.
    const QString root = folder.path() + QLatin1Char('/');
    QVERIFY(FileSystemUtil::copyDirectory(
        QStringLiteral(QV_SOURCE_DIR "/data/") + ApplicationSettings::getLibrarySitesFolder() + model + QLatin1Char('/'),
        root, QString()));
    WebProject site;
    QVERIFY(site.open(root, false));
    {
        // The loader works on the project in its own thread, so the test waits for it to end, and
        // the block destroys it, before the project is saved.
        ProjectLoaderThread loader(nullptr, &site, true, QStringLiteral("en"));
        loader.start();
        QVERIFY(loader.wait(120000));
    }
    QVERIFY(site.saveProject());
    // The request keeps only a pointer. The project is declared before the dialog and is therefore
    // destroyed after it.
    fixture.request.project = &site;
    fixture.request.WorkPath = site.projectContext().distantPath();
    fixture.request.WebSiteUrl = QStringLiteral("http://127.0.0.1/");

    // The plain thread, not TestThread: the publisher is the one the program itself would create.
    Dialog dialog(&fixture.request, new PublisherThread(nullptr, &fixture.request));
    dialog.show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog.button(QDialogButtonBox::Close)->isEnabled(), 60000);
    const QStringList lines = dialog.console();
    const QString log = lines.join(QLatin1Char('\n'));
    QVERIFY2(lines.contains(QStringLiteral("*** Success")), qPrintable(log));
    // filter() keeps the lines containing the text, so an empty result means that none does. The
    // search for "Error" further down respects case, this one does not.
    QVERIFY2(lines.filter(QStringLiteral("error building"), Qt::CaseInsensitive).isEmpty(), qPrintable(log));
    QVERIFY2(lines.filter(QStringLiteral("Error")).isEmpty(), qPrintable(log));
    QVERIFY2(lines.filter(QStringLiteral("Failed")).isEmpty(), qPrintable(log));
    QVERIFY(lines.contains(QStringLiteral("index.html...OK")));
    QVERIFY(QFileInfo::exists(fixture.siteRoot() + QStringLiteral("index.html")));

    // Comes after the checks on the log and the files, so those count even on a machine without
    // the browser.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    QStringList pages;
    for (const QString &name : site.getPagesList(WebProject::PageListPages)) {
        const WebPageData *page = site.getPage(name);
        QVERIFY2(page, qPrintable(name));
        pages << page->getPageFileName(QString());
        QVERIFY2(QFileInfo::exists(fixture.siteRoot() + pages.last()), qPrintable(pages.last()));
    }
    QVERIFY(!pages.isEmpty());
    // The probe is written into the published folder and loads the pages from there. It waits
    // until all the frames are complete before reading, as a title read earlier could be empty,
    // and returns the titles in the order of the pages list.
    writeProbe(fixture.siteRoot(), pages, QStringLiteral(R"(
var count=%1, frames=[];
for(var i=0;i<count;++i) frames.push(frame(i));
when(function(){return frames.every(function(w){return w.document.readyState=='complete'})},function(){
  done({titles:frames.map(function(w){return w.document.title})});
});
)").arg(pages.size()));
    // A probe that gave no titles yields an empty array here, and the size check then fails before
    // the loop indexes into it.
    const QJsonArray titles = runProbe(fixture.siteRoot()).value(QStringLiteral("titles")).toArray();
    QCOMPARE(titles.size(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QVERIFY2(!titles.at(i).toString().trimmed().isEmpty(), qPrintable(pages.at(i)));
}

QV_TEST_MAIN(TestUIPublisher)
#include "tst_UIPublisher.moc"
