/*
 * Tests how DvBrowserLauncher picks a program for an address, which arguments it passes and which
 * failures it reports. The browsers are small shell scripts that leave their arguments and process
 * id in files beside themselves; as they run in processes of their own, the tests poll for those
 * files. The environment points into a temporary folder and the desktop services' handlers lead to
 * a sink, so the user's own desktop settings play no part. The chosen program, the default browser
 * and the sink outlast a single test, so they are reset before each one.
 */
#include "util/DvBrowserLauncher.h"
#include "util/SystemInfo.h"

#include "support/ProcessGroup.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

// Takes the addresses the desktop services are asked to open.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    // Addresses in the order they came, emptied by init. Tests in which a program has to start
    // check that this stays empty.
    QList<QUrl> urls;

public slots:
    // Registered by its name as text in initTestCase, so it has to stay a slot called open that
    // takes one QUrl; the compiler would not notice a change.
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

class TestDvBrowserLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void arguments_data();
    void arguments();
    void settingsAndFallBacks();
    void desktopServicesWhenNoBrowser();
    void onlyAFailedStartIsReported_data();
    void onlyAFailedStartIsReported();
    void secondStartEndsFirst();
    void processWithoutOwnerIsReleased();

private:
    // A browser stand-in that writes its arguments, one a line, to <itself>.args
    // (and its process id to <itself>.pid); "wait" makes it stay up.
    QString makeBrowser(const QString &name, bool wait = false);
    QStringList recordedArguments(const QString &browser);
    qint64 recordedPid(const QString &browser);
    void setDefaultBrowser(const QString &program);

    // Holds the scripts, their records and the association files, and is removed together with the
    // test object.
    QTemporaryDir dir;
    // Registered with the desktop services as a handler, so it has to live until cleanupTestCase
    // unregisters it.
    UrlSink sink;
};

// Returns the script's path, or an empty string if it cannot be written. The name matters, because
// the launcher chooses the form of the arguments by the program's path. Calling this again with
// the same name also clears the old records.
QString TestDvBrowserLauncher::makeBrowser(const QString &name, bool wait)
{
    const QString path = dir.path() + QStringLiteral("/bin/") + name;
    QDir().mkpath(dir.path() + QStringLiteral("/bin"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The arguments go to a temporary file that is then renamed, so a polling test never reads
    // half a list. The process id is written before that, so it is complete once the .args file
    // exists.
    script.write("#!/bin/sh\n"
                 "echo $$ > \"$0.pid\"\n"
                 "printf '%s\\n' \"$@\" > \"$0.tmp\"\n"
                 "mv \"$0.tmp\" \"$0.args\"\n");
    // exec puts sleep in the shell's place under the same process id, so a signal to the recorded
    // id reaches the process that is really waiting.
    if (wait)
        script.write("exec sleep 60\n");
    // Closing writes out the text, and Linux refuses to run a file that is still open for writing.
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    // Records of an earlier run under this name would satisfy a polling test before the new
    // process has written anything.
    QFile::remove(path + QStringLiteral(".args"));
    QFile::remove(path + QStringLiteral(".pid"));
    return path;
}

// Gives an empty list until the script has written its file. A script run without arguments gives
// a list with one empty string instead, because printf still prints one line end.
QStringList TestDvBrowserLauncher::recordedArguments(const QString &browser)
{
    QFile file(browser + QStringLiteral(".args"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    QString text = QString::fromUtf8(file.readAll());
    // Drops the line end after the last argument. Without this, "-url" and an address would split
    // into three entries, the last one empty.
    text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// Gives 0 while the file is missing or still empty. Tests wait for a value above 0 before they use
// it with kill, where 0 would mean the test's own process group.
qint64 TestDvBrowserLauncher::recordedPid(const QString &browser)
{
    QFile file(browser + QStringLiteral(".pid"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// Makes the program the default browser, or leaves the desktop without one if it is empty. A
// failed check in here leaves only this helper, not the test that called it.
void TestDvBrowserLauncher::setDefaultBrowser(const QString &program)
{
    // The desktop's association files tell the default browser.
    const QString config = dir.path() + QStringLiteral("/config");
    const QString data = dir.path() + QStringLiteral("/data");
    QDir().mkpath(config);
    QDir().mkpath(data + QStringLiteral("/applications"));
    // The list alone makes the link to stub.desktop, so removing it is enough; a desktop entry
    // left from before is no longer named by anything.
    QFile::remove(config + QStringLiteral("/mimeapps.list"));
    if (program.isEmpty())
        return;
    QFile list(config + QStringLiteral("/mimeapps.list"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\nx-scheme-handler/http=stub.desktop\n");
    list.close();
    QFile entry(data + QStringLiteral("/applications/stub.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The quotes keep a path with blanks in one piece, and %u marks the place of the address.
    // defaultBrowserProgram is expected to return the bare path without either.
    entry.write("[Desktop Entry]\nType=Application\nExec=\"" + program.toUtf8() + "\" %u\n");
    entry.close();
}

void TestDvBrowserLauncher::initTestCase()
{
    QVERIFY(dir.isValid());
    qputenv("XDG_CONFIG_HOME", (dir.path() + QStringLiteral("/config")).toUtf8());
    // The system-wide folders point to a place that is never created; otherwise a browser
    // installed on the machine could become the default.
    qputenv("XDG_CONFIG_DIRS", (dir.path() + QStringLiteral("/none")).toUtf8());
    qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_DATA_DIRS", (dir.path() + QStringLiteral("/none")).toUtf8());
    // http and file are the two schemes that desktopServicesWhenNoBrowser sends this way.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
}

void TestDvBrowserLauncher::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Qt Test calls this before each data row as well, so no row sees the browser choice or the
// addresses of the one before.
void TestDvBrowserLauncher::init()
{
    DvBrowserLauncher::setBrowserProgram(QString());
    setDefaultBrowser(QString());
    sink.urls.clear();
}

void TestDvBrowserLauncher::arguments_data()
{
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("expected");

    // The blank and the ampersand have to arrive unchanged and in one argument, so the address
    // must not pass through a shell or be encoded on the way.
    QTest::newRow("web address") << "plain" << "http://site.example/a b?x=1&y=2"
                                 << QStringList{ "http://site.example/a b?x=1&y=2" };
    // The scheme is recognised in any case, and the address keeps its capitals.
    QTest::newRow("https in capitals") << "plain" << "HTTPS://SITE.EXAMPLE/" << QStringList{ "HTTPS://SITE.EXAMPLE/" };
    QTest::newRow("web address, safari") << "Safari" << "http://site.example/"
                                         << QStringList{ "-url", "http://site.example/" };
    // A drive path needs three slashes before it, while the absolute path in the next row brings
    // the third one itself.
    QTest::newRow("drive path") << "plain" << "C:/site/index.html" << QStringList{ "file:///C:/site/index.html" };
    QTest::newRow("absolute path") << "plain" << "/srv/site/index.html"
                                   << QStringList{ "file:///srv/site/index.html" };
    QTest::newRow("file address kept") << "plain" << "file:///srv/site/index.html"
                                       << QStringList{ "file:///srv/site/index.html" };
    QTest::newRow("mail address") << "plain" << "mailto:someone@site.example" << QStringList{ "mailto:someone@site.example" };
    // ftp is not among the schemes passed on as they are, so the whole text is treated as a path
    // and gets the file prefix.
    QTest::newRow("other scheme is a path") << "plain" << "ftp://host/x" << QStringList{ "file:///ftp://host/x" };
    // For this name the path stays a plain path. The shell characters in it would do harm or
    // vanish if a shell were to read the argument.
    QTest::newRow("path, mirravel") << "Mirravel-browser" << "/srv/a b;$(touch x)&.html"
                                    << QStringList{ "/srv/a b;$(touch x)&.html" };
    QTest::newRow("path, safari") << "safari" << "/srv/site/index.html"
                                  << QStringList{ "-url", "file:///srv/site/index.html" };
    // When the path holds both names, mirravel decides: no -url and no file prefix.
    QTest::newRow("path, mirravel before safari") << "mirravel-safari" << "/srv/index.html"
                                                  << QStringList{ "/srv/index.html" };
}

void TestDvBrowserLauncher::arguments()
{
    QFETCH(QString, browser);
    QFETCH(QString, address);
    QFETCH(QStringList, expected);

    for (const bool detached : { false, true }) {
        // Written anew in each round, which also removes the records of the round before.
        const QString program = makeBrowser(browser);
        DvBrowserLauncher launcher;
        QVERIFY(launcher.openUrl(address, program, detached));
        QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(program), expected, 15000);
        // Ends the attached browser if it is still up. In both rounds the process has to be gone
        // before the next one rewrites the same script.
        launcher.stopProcess();
        // A detached browser ends by itself, before the test does.
        QTRY_VERIFY(QvTest::processEnded(pid_t(recordedPid(program))));
    }
    QVERIFY(sink.urls.isEmpty());
}

void TestDvBrowserLauncher::settingsAndFallBacks()
{
    const QString fallback = makeBrowser(QStringLiteral("default"));
    setDefaultBrowser(fallback);
    QCOMPARE(defaultBrowserProgram(), fallback);

    // Blanks only stand for the default browser.
    DvBrowserLauncher::setBrowserProgram(QStringLiteral("   "));
    QCOMPARE(DvBrowserLauncher::browserSettings().program(), fallback);
    const QString chosen = makeBrowser(QStringLiteral("chosen"));
    // The blank in front and the tab behind are trimmed, so the stored value can be run as a path.
    DvBrowserLauncher::setBrowserProgram(QStringLiteral(" ") + chosen + QStringLiteral("\t"));
    QCOMPARE(DvBrowserLauncher::browserSettings().program(), chosen);

    // The stored choice is used when the call names none.
    DvBrowserLauncher::launch(QStringLiteral("http://site.example/"), true);
    QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(chosen), QStringList{ "http://site.example/" }, 15000);
    QTRY_VERIFY(QvTest::processEnded(pid_t(recordedPid(chosen))));

    // A chosen program that is gone: the default browser starts, with the
    // arguments of the kind the chosen path names.
    DvBrowserLauncher::setBrowserProgram(dir.path() + QStringLiteral("/gone/Safari"));
    DvBrowserLauncher launcher;
    QVERIFY(launcher.openUrl(QStringLiteral("http://site.example/"), QString(), false));
    QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(fallback), (QStringList{ "-url", "http://site.example/" }), 15000);
    launcher.stopProcess();

    // A file that cannot be run counts as gone too.
    QFile plain(dir.path() + QStringLiteral("/bin/not-executable"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Called again only to clear the record of the start above, so that the comparison below has
    // to wait for a new one.
    makeBrowser(QStringLiteral("default"));
    // The stored choice still names Safari, yet no -url is expected: the program named in the call
    // decides the form of the arguments, even when the default browser runs in its place.
    QVERIFY(launcher.openUrl(QStringLiteral("/srv/x.html"), plain.fileName(), true));
    QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(fallback), QStringList{ "file:///srv/x.html" }, 15000);
    QTRY_VERIFY(QvTest::processEnded(pid_t(recordedPid(fallback))));
    QVERIFY(sink.urls.isEmpty());
}

// init has already removed the default browser, so what remains is the desktop's opener or,
// without one on the path, the desktop services.
void TestDvBrowserLauncher::desktopServicesWhenNoBrowser()
{
    QCOMPARE(defaultBrowserProgram(), QString());
    QCOMPARE(DvBrowserLauncher::browserSettings().program(), QString());
    const QByteArray path = qgetenv("PATH");
    // Without the desktop's opener on the path, the desktop services open the address.
    qputenv("PATH", (dir.path() + QStringLiteral("/nothing")).toUtf8());
    {
        DvBrowserLauncher launcher;
        QVERIFY(launcher.openUrl(QStringLiteral("http://site.example/page.html"), QString(), false));
        QVERIFY(launcher.openUrl(QStringLiteral("/srv/site/index.html"), QString(), true));
        // No waiting is needed here: the handler has run by the time openUrl returns. The plain
        // path arrives as a file address.
        QCOMPARE(sink.urls, (QList<QUrl>{ QUrl(QStringLiteral("http://site.example/page.html")),
                                          QUrl::fromLocalFile(QStringLiteral("/srv/site/index.html")) }));
    }
    // With it, it is run: the address is handed to it.
    const QString openers = dir.path() + QStringLiteral("/openers");
    QDir().mkpath(openers);
    QFile opener(openers + QStringLiteral("/xdg-open"));
    QVERIFY(opener.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // PATH holds only this folder while the script runs, so it cannot use mv as makeBrowser's
    // script does and has to make do with what the shell has built in.
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n");
    opener.close();
    opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    qputenv("PATH", openers.toUtf8());
    {
        DvBrowserLauncher launcher;
        QVERIFY(launcher.openUrl(QStringLiteral("/srv/site/index.html"), QString(), false));
        QTRY_COMPARE_WITH_TIMEOUT(recordedArguments(opener.fileName()), QStringList{ "file:///srv/site/index.html" },
                                  15000);
    }
    qputenv("PATH", path);
    // Still the two addresses from the first block: handing the third one to the opener must not
    // open it through the desktop services too.
    QCOMPARE(sink.urls.size(), 2);
}

void TestDvBrowserLauncher::onlyAFailedStartIsReported_data()
{
    QTest::addColumn<bool>("opener");   // the desktop's opener rather than the chosen browser
    QTest::addColumn<QByteArray>("end"); // the script's last line; a broken interpreter when empty
    QTest::addColumn<bool>("late");     // the script ends only once the opener's answer is overdue
    QTest::addColumn<bool>("reported");
    // These three endings have the same outcome for a chosen browser and for the opener; the rows
    // after the loop are those where the kind or the moment makes a difference.
    for (const bool opener : {false, true}) {
        const char *const kind = opener ? "opener" : "browser";
        QTest::addRow("%s ends", kind) << opener << QByteArray("exit 0") << false << false;
        // The script kills itself with a signal. It did start, so this does not count as a failed
        // launch.
        QTest::addRow("%s crashes after showing the page", kind) << opener << QByteArray("kill -SEGV $$") << false
                                                                 << false;
        QTest::addRow("%s cannot be started", kind) << opener << QByteArray() << false << true;
    }
    QTest::newRow("browser ends with a failure code") << false << QByteArray("exit 3") << false << false;
    // The opener's own answer when the desktop has no browser; later, it hands on the code of
    // a browser it waited for.
    QTest::newRow("opener finds no browser") << true << QByteArray("exit 3") << false << true;
    // The same exit code as in the row above, but after the answer window, so it is no longer
    // taken as the opener's own answer.
    QTest::newRow("opener ends with a failure code later") << true << QByteArray("exit 3") << true << false;
}

void TestDvBrowserLauncher::onlyAFailedStartIsReported()
{
    QFETCH(bool, opener);
    QFETCH(QByteArray, end);
    QFETCH(bool, late);
    QFETCH(bool, reported);
    const QString folder = dir.path() + (opener ? QStringLiteral("/ending-opener") : QStringLiteral("/ending"));
    QVERIFY(QDir().mkpath(folder));
    const QString program = folder + (opener ? QStringLiteral("/xdg-open") : QStringLiteral("/browser"));
    // The rows share these paths. An old .pid would pass for a started program, and an old .go
    // would let the late script end at once.
    QFile::remove(program + QStringLiteral(".pid"));
    QFile::remove(program + QStringLiteral(".go"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An interpreter that does not exist: the program is there and executable, yet cannot start.
    const QByteArray wait = late ? "while [ ! -e \"$0.go\" ]; do sleep 0.05; done\n" : "";
    script.write(end.isEmpty() ? "#!/nonexistent/sh\n" : "#!/bin/sh\necho $$ > \"$0.pid\"\n" + wait + end + "\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The opener is found through PATH, so only this folder is on it. The late script also needs
    // sleep, hence the system folders; the others use only what the shell has built in.
    if (opener)
        qputenv("PATH", folder.toUtf8() + (late ? ":/usr/bin:/bin" : ""));

    // However loaded the machine, a prompt answer falls inside the window and a late one outside.
    DvBrowserLauncher::setOpenerAnswerWindowMs(late ? 300 : 60000);
    // The window is shared by all launchers. The guard puts it back even when a failed check
    // leaves the function early.
    const auto restore = qScopeGuard([] {
        DvBrowserLauncher::setOpenerAnswerWindowMs(DvBrowserLauncher::defaultOpenerAnswerWindowMs);
    });
    DvBrowserLauncher launcher;
    // Connected before the call, so a failure reported during openUrl itself is counted as well.
    QSignalSpy failed(&launcher, &DvBrowserLauncher::launchFailed);
    QElapsedTimer sinceCall;
    sinceCall.start();
    QVERIFY(launcher.openUrl(QStringLiteral("http://a.example/"), opener ? QString() : program, false));
    // The opener is looked up during the call, so the real path can return at once.
    qputenv("PATH", path);
    if (reported) {
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 15000);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("http://a.example/"));
        // A program that could not start never writes its process id, so the waits below would not
        // end for it.
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(recordedPid(program) > 0, 15000);
    if (late) {
        // Let the program end only once its answer can no longer be the opener's own.
        QTRY_VERIFY_WITH_TIMEOUT(sinceCall.elapsed() > DvBrowserLauncher::openerAnswerWindowMs(), 15000);
        // The temporary file object creates .go and closes it again; the script looks for it every
        // 0.05 seconds and then ends.
        QVERIFY(QFile(program + QStringLiteral(".go")).open(QIODevice::WriteOnly));
    }
    // Once the program has ended and been reaped, its end has been handled.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(recordedPid(program)), 0) != 0, 15000);
    // Lets notifications that are still queued arrive, so that a wrongly sent signal would be
    // counted.
    QCoreApplication::processEvents();
    QCOMPARE(failed.size(), 0);
    QVERIFY(sink.urls.isEmpty());
}

// A launcher keeps one attached browser at a time: a second start ends the first. The launcher is
// made with new because deleting it early is part of the test.
void TestDvBrowserLauncher::secondStartEndsFirst()
{
    const QString first = makeBrowser(QStringLiteral("first"), true);
    const QString second = makeBrowser(QStringLiteral("second"), true);
    auto *launcher = new DvBrowserLauncher;
    QVERIFY(launcher->openUrl(QStringLiteral("http://a.example/"), first, false));
    QTRY_VERIFY_WITH_TIMEOUT(recordedPid(first) > 0 && !recordedArguments(first).isEmpty(), 15000);
    const qint64 firstPid = recordedPid(first);
    // Signal 0 is not delivered; kill only tells whether the process exists. This shows the first
    // browser was up, so its end further down is due to the second start.
    QCOMPARE(::kill(pid_t(firstPid), 0), 0);

    QVERIFY(launcher->openUrl(QStringLiteral("http://b.example/"), second, false));
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(firstPid), 0) != 0, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(recordedPid(second) > 0 && !recordedArguments(second).isEmpty(), 15000);
    const qint64 secondPid = recordedPid(second);

    // The launcher goes, the browser it started stays.
    delete launcher;
    // A QProcess kills its child when it is destroyed. Running the pending deletions now brings
    // that moment forward, so a process object that went with the launcher would take the browser
    // along before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Leaves time for a wrongly stopped browser to disappear; without it the next check could pass
    // too early.
    QTest::qWait(200);
    QCOMPARE(::kill(pid_t(secondPid), 0), 0);
    ::kill(pid_t(secondPid), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(secondPid), 0) != 0, 15000);
}

void TestDvBrowserLauncher::processWithoutOwnerIsReleased()
{
    // No window is active: the process object has no parent.
    QVERIFY(!QApplication::activeWindow());
    const QString browser = makeBrowser(QStringLiteral("brief"));
    DvBrowserLauncher launcher;
    QVERIFY(launcher.openUrl(QStringLiteral("http://a.example/"), browser, false));
    // QPointer turns null when the object is deleted, so the test can watch the release without
    // owning the process.
    QPointer<QProcess> attached = launcher.process();
    QVERIFY(attached);
    QVERIFY(!attached->parent());
    // With no parent to delete it, the process object has to go by itself once the browser has
    // ended; the polling runs the event loop that this needs.
    QTRY_VERIFY_WITH_TIMEOUT(attached.isNull(), 15000);
    QCOMPARE(recordedArguments(browser), QStringList{QStringLiteral("http://a.example/")});

    QVERIFY(launcher.openUrl(QStringLiteral("http://b.example/"), browser, true));
    QPointer<QProcess> detached = launcher.process();
    // The object of a detached start has no end to wait for, so its deletion is already pending
    // when openUrl returns and one pass over the pending deletions is enough.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(detached.isNull());
    // The script was not made anew, so the file still holds the first address until the second run
    // replaces it; the comparison waits for that change.
    QTRY_COMPARE(recordedArguments(browser), QStringList{QStringLiteral("http://b.example/")});
    // The script writes its process id before its arguments, so the id read here belongs to the
    // second run.
    QTRY_VERIFY(QvTest::processEnded(pid_t(recordedPid(browser))));
}

QV_TEST_MAIN(TestDvBrowserLauncher)
#include "tst_DvBrowserLauncher.moc"
