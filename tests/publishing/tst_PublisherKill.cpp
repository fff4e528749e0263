// A publication whose program is killed (SIGKILL) at some point of its queue, followed by a
// complete one: nothing that reached the target before the kill is sent again, and the target
// ends up exactly as the site is generated.
//
// The test runs itself as the killed program: with QV_PUBLISH_KILL set it publishes the second
// version of the site into the folders named there and kills itself at the point named.

#include "PublisherFixture.h"

#include "app/ProgramServices.h"
#include "publishing/PublicationJournal.h"
#include "publishing/VFSLocal.h"
#include "support/LeftProcesses.h"
#include "support/OwnHome.h"
#include "support/ProcessWait.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdlib>

namespace {

const char *const kKillVariable = "QV_PUBLISH_KILL";

QStringList changedPages()
{
    return {QStringLiteral("d3/p003.html"), QStringLiteral("d3/p013.html"), QStringLiteral("d3/p023.html")};
}

// Enough files for the record to be written whole during the run, in folders. The third version
// is the second without its new picture, as the user who undid its insertion has it; the fourth
// the second without the pages of d0 (all changed by the second) and d1 (none changed), as the user
// who removed them has it.
SiteFiles manyFiles(int version)
{
    // The fifth: the first with three pages of d3 changed, their sizes with them; the sixth: the
    // first without those pages, as the user who then removed them has it.
    if (version == 5 || version == 6) {
        SiteFiles site = manyFiles(1);
        for (const QString &name : changedPages()) {
            if (version == 5)
                site.insert(name, {site.value(name).first + " changed, and longer", name + QStringLiteral("-5")});
            else
                site.remove(name);
        }
        return site;
    }
    if (version == 4) {
        SiteFiles site = manyFiles(2);
        for (auto it = site.begin(); it != site.end();) {
            if (it.key().startsWith(QLatin1String("d0/")) || it.key().startsWith(QLatin1String("d1/")))
                it = site.erase(it);
            else
                ++it;
        }
        return site;
    }
    SiteFiles site;
    for (int i = 0; i < 600; ++i) {
        const QString name = QStringLiteral("d%1/p%2.html").arg(i % 10).arg(i, 3, 10, QLatin1Char('0'));
        // The second version drops folder d9, changes half the other pages and adds some.
        if (version >= 2 && i % 10 == 9)
            continue;
        const bool changed = version >= 2 && i % 2 == 0;
        site.insert(name, {QByteArray("<html>") + name.toUtf8() + (changed ? " v2" : "") + "</html>",
                           QStringLiteral("%1-%2").arg(i).arg(changed ? 2 : 1)});
    }
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("i1")});
    if (version == 1)
        site.insert(QStringLiteral("media/old.jpg"), {QByteArray(5000, 'o'), QStringLiteral("o1")});
    if (version >= 2) {
        for (int i = 0; i < 30; ++i)
            site.insert(QStringLiteral("new/n%1.html").arg(i), {"<html>new</html>", QStringLiteral("n%1").arg(i)});
    }
    // Big enough for the kill to land while it is under way; sent last, after every other file.
    if (version == 2)
        site.insert(QStringLiteral("media/big.jpg"), {QByteArray(8 * 1024 * 1024, 'j'), QStringLiteral("j1")});
    return site;
}

// How many files the second version sends over the first.
int uploadsOverFirst()
{
    const SiteFiles first = manyFiles(1);
    const SiteFiles second = manyFiles(2);
    int count = 0;
    for (auto it = second.cbegin(); it != second.cend(); ++it)
        count += first.value(it.key()).second != it->second ? 1 : 0;
    return count;
}

void appendLine(const QString &path, const QString &line)
{
    QFile file(path);
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

[[noreturn]] void killHere()
{
    appendLine(qEnvironmentVariable("QV_PUBLISH_MARK"), QStringLiteral("killed"));
    ::raise(SIGKILL);
    std::abort();
}

// A local folder whose run is killed once the marker's new bytes are whole beside it, before
// they take its name.
class KilledBesideMarker : public VFSLocal
{
public:
    using VFSLocal::VFSLocal;
    bool replaceData(const QByteArray &data, const QString &destination) override
    {
        if (destination.endsWith(QLatin1String(PublicationMarker::fileName))
            && writeFile(VirtualFileSystem::sideName(destination), data))
            killHere();
        return VFSLocal::replaceData(data, destination);
    }
};

// The killed program: the second version published until the point named.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList request = qEnvironmentVariable(kKillVariable).split(QLatin1Char(':'));
    const auto target = PublisherFixture::Target(request.value(0).toInt());
    const QString point = request.value(1);
    const int count = request.value(2).toInt();
    const int version = request.size() > 3 ? request.value(3).toInt() : point == QLatin1String("started") ? 1 : 2;
    const QString sentFile = qEnvironmentVariable("QV_PUBLISH_SENT");
    PublisherFixture fixture(target, qEnvironmentVariable("QV_PUBLISH_BASE"));
    fixture.server.port = quint16(qEnvironmentVariableIntValue("QV_PUBLISH_PORT"));
    if (!fixture.configure())
        return 2;
    int uploads = 0;
    int removals = 0;
    int marks = 0;
    // On a replaced target the first version is sent whole, with nothing to remove first.
    fixture.run(manyFiles(version), [&](ScriptedPublisher &publisher) {
        if (point == QLatin1String("beside") && target == PublisherFixture::Local)
            publisher.replaceBackEnd(new KilledBesideMarker(&publisher));
        QObject::connect(&publisher, &Publisher::transfertFinished, [&](const PublishedElementInfo &element) {
            if (element.succeeded)
                appendLine(sentFile, element.elementId);
            if (point == QLatin1String("upload") && ++uploads == count)
                killHere();
        });
        QObject::connect(&publisher, &Publisher::resourceRemoved, [&](const PublishedElementInfo &) {
            if (point == QLatin1String("removal") && ++removals == count)
                killHere();
        });
        QObject::connect(&publisher, &Publisher::transfertStarted, [&](const PublishedElementInfo &) {
            if (point == QLatin1String("started") || point == QLatin1String("first upload")
                || point == QLatin1String("first-upload"))
                killHere();
        });
        // The file is gone from the target, and the run has not been told yet.
        if (auto *local = qobject_cast<VFSLocal *>(publisher.getVfs())) {
            local->setRemovalHook([&](const QString &) {
                if (point == QLatin1String("removed") && ++removals == count)
                    killHere();
            });
        }
        // The marker is on the target, and the token not yet beside the record.
        QObject::connect(publisher.getVfs(), &VirtualFileSystem::progressUpload,
                         [&](const QString &name, qint64 done, qint64 total) {
                             if (point == QLatin1String("marked") && done > 0 && done == total
                                 && name.endsWith(QLatin1String(PublicationMarker::fileName))
                                 && ++marks >= count)
                                 killHere();
                         });
        // The file's bytes are going, or gone, and the run has not counted it sent.
        QObject::connect(&publisher, &Publisher::bytesUploaded, [&](const QString &name, qint64 done, qint64) {
            if (point == QLatin1String("sending") && done > 0 && name.endsWith(QLatin1String("big.jpg")))
                killHere();
        });
    });
    // Not killed: the point was never reached (or the test kills it, the server holding its answer).
    return 3;
}

} // namespace

class TestPublisherKill : public QObject
{
    Q_OBJECT

private slots:
    void killedRunResumes_data();
    void killedRunResumes();
    void cutsInSequence_data();
    void cutsInSequence();

private:
    // Runs the killed program on the fixture's target: it publishes that version and kills itself
    // at the point named; at a held point the server holds its answer (see heldAnswer), and the
    // test kills it once the server has carried the command out.
    bool killedRun(PublisherFixture &fixture, const QString &point, int count, int version);
    // A run of that version in this process, cancelled at the point named.
    RunRecord cancelledRun(PublisherFixture &fixture, const QString &point, int count, int version);
};

namespace {

// The server's option that holds its answer at that point of a run: the marker's rename ("held"),
// or the deletion of the last page of d9, which empties the folder ("held-removal").
QStringList heldAnswer(const QString &point)
{
    if (point == QLatin1String("held"))
        return {QStringLiteral("--hold-rename"), QLatin1String(PublicationMarker::fileName)};
    if (point == QLatin1String("held-removal"))
        return {QStringLiteral("--hold-delete"), QStringLiteral("p599.html")};
    return {};
}

} // namespace

bool TestPublisherKill::killedRun(PublisherFixture &fixture, const QString &point, int count, int version)
{
    const bool held = !heldAnswer(point).isEmpty();
    const int logStart = fixture.server.logSize();
    if (held && !fixture.startServer(QStringLiteral("plain"), heldAnswer(point)))
        return false;
    const QString mark = fixture.dir.path() + QStringLiteral("/killed");
    QFile::remove(mark);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kKillVariable),
                       QStringLiteral("%1:%2:%3:%4").arg(int(fixture.target)).arg(point).arg(count).arg(version));
    environment.insert(QStringLiteral("QV_PUBLISH_BASE"), fixture.basePath);
    environment.insert(QStringLiteral("QV_PUBLISH_PORT"), QString::number(fixture.server.port));
    environment.insert(QStringLiteral("QV_PUBLISH_MARK"), mark);
    environment.insert(QStringLiteral("QV_PUBLISH_SENT"), fixture.dir.path() + QStringLiteral("/sent"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QvTest::startHelper(child, QCoreApplication::applicationFilePath(), {});
    if (!QvTest::waitForStart(child))
        return false;
    if (held) {
        QDeadlineTimer deadline(QvTest::processWait());
        while (!fixture.server.log(logStart).contains(QStringLiteral("HOLD")) && !deadline.hasExpired()
               && child.state() == QProcess::Running)
            QThread::msleep(5);
        child.kill();
    }
    if (!QvTest::waitForProcess(child) || child.exitStatus() != QProcess::CrashExit)
        return false;
    if (held)
        return fixture.server.log(logStart).contains(QStringLiteral("HOLD")) && fixture.startServer();
    return readFile(mark) == QByteArray("killed\n");
}

RunRecord TestPublisherKill::cancelledRun(PublisherFixture &fixture, const QString &point, int count, int version)
{
    const bool held = !heldAnswer(point).isEmpty();
    const int logStart = fixture.server.logSize();
    if (held && !fixture.startServer(QStringLiteral("plain"), heldAnswer(point)))
        return RunRecord();
    int uploads = 0;
    int removals = 0;
    int marks = 0;
    const RunRecord run = fixture.run(manyFiles(version), [&](ScriptedPublisher &publisher) {
        ScriptedPublisher *p = &publisher;
        QObject::connect(p, &Publisher::transfertFinished, [&, p](const PublishedElementInfo &) {
            if (point == QLatin1String("upload") && ++uploads == count)
                p->abort();
        });
        QObject::connect(p, &Publisher::resourceRemoved, [&, p](const PublishedElementInfo &) {
            if (point == QLatin1String("removal") && ++removals == count)
                p->abort();
        });
        // The marker's bytes are whole beside it, and the run has not renamed them yet.
        QObject::connect(p->getVfs(), &VirtualFileSystem::progressUpload, [&, p](const QString &name, qint64 done, qint64 total) {
            if (point == QLatin1String("marked") && done > 0 && done == total
                && name.endsWith(QLatin1String(PublicationMarker::fileName)) && ++marks == count)
                p->abort();
        });
        // The server renamed the marker into place, and the run waits for its answer.
        if (held) {
            auto *watch = new QTimer(p);
            watch->setInterval(5);
            QObject::connect(watch, &QTimer::timeout, p, [&fixture, p, watch, logStart] {
                if (fixture.server.log(logStart).contains(QStringLiteral("HOLD"))) {
                    watch->stop();
                    p->abort();
                }
            });
            watch->start();
        }
    });
    if (held && !fixture.startServer())
        return RunRecord();
    return run;
}

void TestPublisherKill::cutsInSequence_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("cuts");
    QTest::addColumn<int>("finalVersion");
    const int local = int(PublisherFixture::Local);
    const int ftp = int(PublisherFixture::Ftp);
    // Each cut: "kill" or "cancel", where, how many such events first, the version published.
    // The marker on the target, the token not yet beside the record; then a run cut short
    // half-way; then the user removes pages the first run had still to send again.
    QTest::newRow("local, killed marked, killed removing, pages removed")
        << local << QStringList{"kill marked 0 2", "kill removal 3 2"} << 4;
    QTest::newRow("local, killed marked, killed sending, pages removed")
        << local << QStringList{"kill marked 0 2", "kill upload 5 2"} << 4;
    QTest::newRow("local, killed marked, cancelled sending, pages removed")
        << local << QStringList{"kill marked 0 2", "cancel upload 5 2"} << 4;
    QTest::newRow("local, killed marked, edited and killed marked, pages removed")
        << local << QStringList{"kill marked 0 2", "kill marked 0 3", "kill upload 5 2"} << 4;
    QTest::newRow("ftp, killed held, killed removing, pages removed")
        << ftp << QStringList{"kill held 0 2", "kill removal 3 2"} << 4;
    QTest::newRow("ftp, cancelled held, cancelled sending, pages removed")
        << ftp << QStringList{"cancel held 0 2", "cancel upload 5 2"} << 4;
    QTest::newRow("ftp, cancelled held, killed sending, cancelled held, pages removed")
        << ftp << QStringList{"cancel held 0 2", "kill upload 5 2", "cancel held 0 2"} << 4;
    // A folder's last file removed, the run not told; then the marker on the target, the token
    // not beside the record: the folder goes all the same.
    QTest::newRow("local, killed as d9 emptied, killed marked")
        << local << QStringList{"kill removed 60 2", "kill marked 0 2"} << 2;
    QTest::newRow("ftp, killed as d9 emptied, killed held")
        << ftp << QStringList{"kill held-removal 0 2", "kill held 0 2"} << 2;
    // The marker's new bytes whole beside it: the next runs replace or remove them, whatever is
    // left for them to do.
    QTest::newRow("ftp, killed with the marker beside it, nothing else to do")
        << ftp << QStringList{"kill marked 0 2"} << 1;
    QTest::newRow("ftp, cancelled at the marker's last change")
        << ftp << QStringList{"cancel marked 2 2"} << 2;
    // Three pages changed in size, the run cut once the server has put its marker in place and
    // before it hears so; the user removes those pages; the next run cut once its own marker's
    // bytes are beside the first, before they take its name. Both markers are this machine's.
    QTest::newRow("local, killed marked, pages removed, killed beside the marker")
        << local << QStringList{"kill marked 0 5", "kill beside 0 6"} << 6;
    QTest::newRow("ftp, killed held, pages removed, killed beside the marker")
        << ftp << QStringList{"kill held 0 5", "kill marked 0 6"} << 6;
    QTest::newRow("ftp, cancelled held, pages removed, cancelled beside the marker")
        << ftp << QStringList{"cancel held 0 5", "cancel marked 1 6"} << 6;
    QTest::newRow("ftp, killed held, pages removed, cancelled beside the marker")
        << ftp << QStringList{"kill held 0 5", "cancel marked 1 6"} << 6;
    QTest::newRow("ftp, cancelled held, pages removed, killed beside the marker")
        << ftp << QStringList{"cancel held 0 5", "kill marked 0 6"} << 6;
    // Three pages changed in size, the run killed as it starts to send the first; the user removes
    // those pages, and this computer's record is lost, or the one saved after the first run is
    // put back: the pages online hold the bytes the first run sent, and go. (Over FTP, the run
    // cancelled there is a test of the resumed runs.)
    QTest::newRow("local, killed at the first file, record lost, pages removed")
        << local << QStringList{"kill first-upload 0 5", "lose"} << 6;
    QTest::newRow("local, killed at the first file, first record put back, pages removed")
        << local << QStringList{"kill first-upload 0 5", "put back"} << 6;
}

void TestPublisherKill::cutsInSequence()
{
    QFETCH(int, target);
    QFETCH(QStringList, cuts);
    QFETCH(int, finalVersion);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    QVERIFY(fixture.run(manyFiles(1)).ok);
    QVERIFY(writeFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt"), "mine"));
    const QString records = fixture.project.projectContext().synchroPath();
    const QMap<QString, QByteArray> firstRecords = folderContent(records);

    bool putBack = false;
    for (const QString &cut : std::as_const(cuts)) {
        // This computer's records lost, or the ones the first run left put back in their place.
        if (cut == QLatin1String("lose") || cut == QLatin1String("put back")) {
            putBack = putBack || cut == QLatin1String("put back");
            QVERIFY(QDir(records).removeRecursively());
            QVERIFY(QDir().mkpath(records));
            if (cut == QLatin1String("put back")) {
                for (auto it = firstRecords.cbegin(); it != firstRecords.cend(); ++it)
                    QVERIFY(writeFile(records + it.key(), it.value()));
            }
            continue;
        }
        const QStringList words = cut.split(QLatin1Char(' '));
        const QString point = words.at(1);
        const int count = words.at(2).toInt();
        const int version = words.at(3).toInt();
        if (words.first() == QLatin1String("kill")) {
            QVERIFY2(killedRun(fixture, point, count, version), qPrintable(cut));
        } else {
            const RunRecord cancelled = cancelledRun(fixture, point, count, version);
            QVERIFY2(!cancelled.ok, qPrintable(cut));
            QCOMPARE(cancelled.status, int(Publisher::AbortByUser));
        }
    }
    const QMap<QString, QByteArray> before = published(fixture);
    // What a kill in the middle of writing the record or its token leaves beside them.
    QVERIFY(writeFile(fixture.synchroFile + QStringLiteral(" saving.Ab12Cd"), "<synchro_status"));
    QVERIFY(writeFile(PublicationMarker::tokenPath(fixture.synchroFile) + QStringLiteral(" saving.Xy34Zw"), "t"));
    // The record of another target, the site at "….backup" before it moved: it stays.
    const QString otherRecord = fixture.synchroFile + QStringLiteral(".backup");
    QVERIFY(writeFile(otherRecord, "<synchro_status other"));

    const SiteFiles site = manyFiles(finalVersion);
    const RunRecord full = fixture.run(site);
    QVERIFY2(full.ok, qPrintable(full.errorText));
    QCOMPARE(full.status, int(Publisher::Success));
    // Every page the site dropped that the cut runs had left online is gone, and the log names it.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!site.contains(it.key()) && it.key().endsWith(QLatin1String(".html")))
            QVERIFY2(full.removals.contains(it.key()), qPrintable(it.key() + QLatin1Char('\n') + full.console.join(QLatin1Char('\n'))));
    }
    QVERIFY2(full.console.filter(QStringLiteral("stay on the server")).isEmpty(),
             qPrintable(full.console.join(QLatin1Char('\n'))));
    // Every cut was this machine's: nothing says the target was published to from elsewhere, unless
    // the record put back is older than the target's marker.
    QVERIFY2(putBack || full.console.filter(QStringLiteral("from elsewhere")).isEmpty(),
             qPrintable(full.console.join(QLatin1Char('\n'))));
    // The target holds the site and the owner's file, nothing else: no file beside another, no
    // emptied folder.
    QCOMPARE(published(fixture), expected(fixture, site));
    QVERIFY2(emptyFolders(fixture.siteRoot()).isEmpty(), qPrintable(emptyFolders(fixture.siteRoot()).join(',')));
    QCOMPARE(readFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt")), QByteArray("mine"));
    QCOMPARE(readFile(otherRecord), QByteArray("<synchro_status other"));
    QVERIFY(QFile::remove(otherRecord));
    // Beside the record, nothing a run left on its way: no journal, no temporary.
    const QFileInfo record(fixture.synchroFile);
    QCOMPARE(QDir(record.path()).entryList({record.fileName() + QStringLiteral("*")}, QDir::Files | QDir::Hidden),
             QStringList({record.fileName(), record.fileName() + QLatin1String(PublicationMarker::tokenSuffix)}));
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

void TestPublisherKill::killedRunResumes_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("point");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("kills");
    QTest::addColumn<int>("finalVersion");
    const int local = int(PublisherFixture::Local);
    const int ftp = int(PublisherFixture::Ftp);
    QTest::newRow("local, after 1 upload") << local << "upload" << 1 << 1 << 2;
    // Past the point where the record is written whole again.
    QTest::newRow("local, after 250 uploads") << local << "upload" << 250 << 1 << 2;
    QTest::newRow("local, after 3 removals") << local << "removal" << 3 << 1 << 2;
    QTest::newRow("local, while a file is sent") << local << "sending" << 0 << 1 << 2;
    QTest::newRow("ftp, after 250 uploads") << ftp << "upload" << 250 << 1 << 2;
    QTest::newRow("ftp, while a file is sent") << ftp << "sending" << 0 << 1 << 2;
    // The new picture was on its way when the run was killed; the user then undoes its insertion:
    // nothing of it stays on the target.
    QTest::newRow("local, while a file is sent, then undone") << local << "sending" << 0 << 1 << 3;
    QTest::newRow("ftp, while a file is sent, then undone") << ftp << "sending" << 0 << 1 << 3;
    // Every file replaced on the target by another machine: the killed run has set its record
    // aside and marked the target as its own, and has sent or removed nothing yet.
    QTest::newRow("local, target replaced, at the first upload") << local << "started" << 0 << 1 << 2;
    // A page removed on the target before the run could record it; the user then undoes the
    // removal: the page goes back.
    QTest::newRow("local, a page removed, then undone") << local << "removed" << 1 << 1 << 1;
    // Twice, the marker reaches the target and the token never reaches the record.
    QTest::newRow("local, marked twice without the token") << local << "marked" << 0 << 2 << 2;
    QTest::newRow("ftp, marked twice without the token") << ftp << "marked" << 0 << 2 << 2;
    QTest::newRow("local, after the last upload") << local << "upload" << uploadsOverFirst() << 1 << 2;
    // Everything went, the marker is being told what was removed, the record is still to be
    // written whole: the next run has nothing to send, and the journal goes.
    QTest::newRow("local, at the marker's last change") << local << "marked" << 2 << 1 << 2;
    // The last file of media/ removed, the new picture in it still to come; the user then undoes
    // its insertion.
    QTest::newRow("local, a folder emptied, its new file undone") << local << "first upload" << 0 << 1 << 3;
}

void TestPublisherKill::killedRunResumes()
{
    QFETCH(int, target);
    QFETCH(QString, point);
    QFETCH(int, count);
    QFETCH(int, kills);
    QFETCH(int, finalVersion);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    QVERIFY(fixture.run(manyFiles(1)).ok);
    QVERIFY(writeFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt"), "mine"));

    if (point == QLatin1String("started")) {
        PublicationMarker other;
        other.token = PublicationMarker::newToken();
        for (const QString &name : manyFiles(1).keys()) {
            QVERIFY(writeFile(fixture.siteRoot() + name, "<html>another machine's</html>"));
            other.files.insert(name, -1);
        }
        QVERIFY(writeFile(fixture.siteRoot() + QLatin1String(PublicationMarker::fileName), other.toBytes(PublisherFixture::siteKey)));
    }

    const QString mark = fixture.dir.path() + QStringLiteral("/killed");
    const QString sentFile = fixture.dir.path() + QStringLiteral("/sent");
    for (int kill = 0; kill < kills; ++kill) {
        QFile::remove(mark);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kKillVariable), QStringLiteral("%1:%2:%3").arg(target).arg(point).arg(count));
        environment.insert(QStringLiteral("QV_PUBLISH_BASE"), fixture.basePath);
        environment.insert(QStringLiteral("QV_PUBLISH_PORT"), QString::number(fixture.server.port));
        environment.insert(QStringLiteral("QV_PUBLISH_MARK"), mark);
        environment.insert(QStringLiteral("QV_PUBLISH_SENT"), sentFile);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QvTest::startHelper(child, QCoreApplication::applicationFilePath(), {});
        QVERIFY(QvTest::waitForStart(child));
        QVERIFY(QvTest::waitForProcess(child));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(readFile(mark), QByteArray("killed\n"));
    }
    const QStringList sent = QString::fromUtf8(readFile(sentFile)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (point == QLatin1String("upload"))
        QCOMPARE(int(sent.size()), count);

    const SiteFiles site = manyFiles(finalVersion);
    const RunRecord full = fixture.run(site);
    QVERIFY2(full.ok, qPrintable(full.errorText));
    // What the killed run counted sent is on record.
    if (finalVersion == 2) {
        for (const QString &name : sent)
            QVERIFY2(!full.uploads.contains(name), qPrintable(name));
    }
    QMap<QString, QByteArray> onTarget = expected(fixture, site);
    // The other machine's files that the site no longer has stay: its marker knew no size of
    // theirs, and the bytes there are not the ones this machine's run would have sent.
    if (point == QLatin1String("started")) {
        for (const QString &name : manyFiles(1).keys()) {
            if (!site.contains(name))
                onTarget.insert(name, "<html>another machine's</html>");
        }
    } else {
        // This machine's own files it knows as its own, whatever its runs left unsaid.
        QVERIFY2(full.console.filter(QStringLiteral("stay on the server")).isEmpty(),
                 qPrintable(full.console.join(QLatin1Char('\n'))));
    }
    QCOMPARE(published(fixture), onTarget);
    QVERIFY2(emptyFolders(fixture.siteRoot()).isEmpty(), qPrintable(emptyFolders(fixture.siteRoot()).join(',')));
    QCOMPARE(readFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt")), QByteArray("mine"));
    // A complete run leaves the record whole, with no journal beside it.
    QVERIFY(!QFileInfo::exists(PublicationJournal::journalPath(fixture.synchroFile)));
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

int main(int argc, char **argv)
{
    QvTest::watchDescendants();
    const QvTest::OwnHome home;
    installProgramServices();
    if (qEnvironmentVariableIsSet(kKillVariable))
        return QvTest::endLeftProcesses("publishing_tst_PublisherKill", runChild(argc, argv));
    // The test object and its servers go before what is left is looked at.
    int result = 0;
    {
        QApplication app(argc, argv);
        TestPublisherKill test;
        result = QTest::qExec(&test, argc, argv);
    }
    return QvTest::endLeftProcesses("publishing_tst_PublisherKill", result);
}

#include "tst_PublisherKill.moc"
