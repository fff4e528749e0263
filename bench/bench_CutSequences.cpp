// Random sequences of publications cut short by a Cancel or a kill (SIGKILL) at random moments,
// with edits of the site and this computer's publication records deleted, or an older copy put
// back (marked as a restore brings it back, or not) between the runs. After every run that goes
// to its end, the target holds exactly the site and the owner's files, and whatever else stays
// is named in the run's log; no copy written beside a file, and no emptied folder, stays. A file
// said to hold other bytes than the program's that holds bytes the program sent is counted too.
//
// bench_CutSequences [--sequences N] [--seed S] [--steps N] [--server MODE] [--verbose]
//   (defaults: 300 sequences, seed 1, 10 steps, a local folder; MODE is one of the FTP test
//   server's: plain, tls, vsftpd, pure-ftpd[-tls], proftpd[-tls])
//
// The bench runs itself as the killed program: with QV_CUT_CHILD set it publishes the site
// described in the file it names and kills itself at the moment named.
#include "publishing/PublisherFixture.h"

#include "app/ProgramServices.h"
#include "support/OwnHome.h"
#include "support/ProcessWait.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const char *const kChildVariable = "QV_CUT_CHILD";
const QLatin1String partSuffix(".dalvorinthe_part");

// Where a run is cut: the n-th event of a kind.
struct CutPoint
{
    QString kind; // started, finished, removed, bytes, marker, updating
    int count = 1;
    bool kill = false;

    QString text() const { return QStringLiteral("%1 %2 #%3").arg(kill ? "kill" : "cancel", kind).arg(count); }
    static CutPoint parse(const QString &text)
    {
        const QStringList words = text.split(QLatin1Char(' '));
        CutPoint point;
        point.kill = words.value(0) == QLatin1String("kill");
        point.kind = words.value(1);
        point.count = words.value(2).mid(1).toInt();
        return point;
    }
};

// Hooks the publisher so that it is cut at the point: cancelled, or the program killed.
void cutAt(ScriptedPublisher &publisher, const CutPoint &point)
{
    ScriptedPublisher *p = &publisher;
    auto seen = std::make_shared<int>(0);
    const auto cut = [p, point, seen]() {
        if (++*seen != point.count)
            return;
        if (point.kill) {
            ::raise(SIGKILL);
            std::abort();
        }
        p->abort();
    };
    if (point.kind == QLatin1String("started"))
        QObject::connect(p, &Publisher::transfertStarted, [cut](const PublishedElementInfo &) { cut(); });
    else if (point.kind == QLatin1String("finished"))
        QObject::connect(p, &Publisher::transfertFinished, [cut](const PublishedElementInfo &) { cut(); });
    else if (point.kind == QLatin1String("removed"))
        QObject::connect(p, &Publisher::resourceRemoved, [cut](const PublishedElementInfo &) { cut(); });
    else if (point.kind == QLatin1String("updating"))
        QObject::connect(p, &Publisher::stateChanged, [cut](Publisher::State state) {
            if (state == Publisher::UpdatingFiles)
                cut();
        });
    else if (VirtualFileSystem *vfs = p->getVfs()) {
        // Part-way through a file's bytes, or the marker's bytes whole beside it.
        const bool marker = point.kind == QLatin1String("marker");
        QObject::connect(vfs, &VirtualFileSystem::progressUpload, [cut, marker](const QString &name, qint64 done, qint64 total) {
            const bool isMarker = name.endsWith(QLatin1String(PublicationMarker::fileName));
            if (marker ? isMarker && done > 0 && done == total : !isMarker && done > 0 && done < total)
                cut();
        });
    }
}

QByteArray siteBytes(const SiteFiles &site)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << site;
    return bytes;
}

SiteFiles siteFrom(const QByteArray &bytes)
{
    SiteFiles site;
    QDataStream in(bytes);
    in >> site;
    return site;
}

// The killed program: QV_CUT_CHILD is "target|port|ftp folder|base|site file|cut point|account".
int runChild()
{
    const QStringList parts = qEnvironmentVariable(kChildVariable).split(QLatin1Char('|'));
    PublisherFixture fixture(PublisherFixture::Target(parts.value(0).toInt()), parts.value(3));
    fixture.server.port = quint16(parts.value(1).toUInt());
    fixture.ftpFolder = parts.value(2);
    if (!parts.value(6).isEmpty())
        fixture.server.user = parts.value(6);
    if (!fixture.configure())
        return 2;
    const SiteFiles site = siteFrom(readFile(parts.value(4)));
    const CutPoint point = CutPoint::parse(parts.value(5));
    const RunRecord run = fixture.run(site, [&](ScriptedPublisher &publisher) { cutAt(publisher, point); });
    // Not killed: the point never came, and the run went to its end. Its log goes to the caller.
    QFile log(parts.value(4) + QStringLiteral(".log"));
    if (!log.open(QIODevice::WriteOnly))
        return 4;
    QDataStream out(&log);
    out << run.ok << run.status << run.console << run.errorText;
    return 3;
}

// Everything under the folder: relative path -> bytes; folders that hold nothing, with a slash.
QMap<QString, QByteArray> targetContent(const QString &root)
{
    QMap<QString, QByteArray> files = folderContent(root);
    for (const QString &empty : emptyFolders(root))
        files.insert(empty + QLatin1Char('/'), QByteArray());
    return files;
}

// The names a run's log says stay on the server, as the server names them.
QSet<QString> namedStaying(const QStringList &console, bool *sayOthersBytes, QSet<QString> *saidOthersBytes)
{
    QSet<QString> names;
    for (const QString &line : console) {
        if (!line.contains(QLatin1String("stay on the server")))
            continue;
        const bool others = line.contains(QLatin1String("not the ones the program sent"));
        *sayOthersBytes = *sayOthersBytes || others;
        const qsizetype colon = line.lastIndexOf(QLatin1String(": "));
        for (QString name : line.mid(colon + 2).split(QStringLiteral(", "))) {
            names.insert(name);
            if (others)
                saidOthersBytes->insert(name);
        }
    }
    return names;
}

struct Totals
{
    int sequences = 0;
    int runs = 0;
    int cutRuns = 0;
    int kills = 0;
    int completeRuns = 0;
    int lostRecords = 0;
    int putBack = 0;
    int failed = 0;
    int falseReasons = 0;
    int namedStays = 0;
};

class Sequence
{
public:
    Sequence(quint32 seed, const QString &mode, FtpTestServer *server, int steps, bool verbose)
        : random(seed)
        , seed(seed)
        , mode(mode)
        , server(server)
        , steps(steps)
        , verbose(verbose)
        , fixture(mode.isEmpty() ? PublisherFixture::Local : PublisherFixture::Ftp)
    {
        fixture.server.port = server ? server->port : 0;
        // vsftpd serves an account of its own.
        if (server) {
            fixture.server.user = server->user;
            fixture.server.password = server->password;
        }
        fixture.ftpFolder = QStringLiteral("/www/s%1/").arg(seed);
    }

    // False when a run that went to its end left the target otherwise than the site says.
    bool run(Totals &totals);

private:
    QString root() const
    {
        return mode.isEmpty() ? fixture.localTarget() : server->rootPath() + fixture.ftpFolder;
    }
    QString records() const { return fixture.project.projectContext().synchroPath(); }
    void edit();
    CutPoint randomCut();
    bool killedRun(const CutPoint &point, RunRecord *completed);
    bool check(const RunRecord &run, Totals &totals);
    void note(const QString &step)
    {
        history << step;
        if (verbose)
            std::printf("  %u: %s\n", seed, qPrintable(step));
    }

    QRandomGenerator random;
    quint32 seed;
    QString mode;
    FtpTestServer *server;
    int steps;
    bool verbose;
    PublisherFixture fixture;
    SiteFiles site;
    QMap<QString, int> versions;
    // The owner's files on the target, and the files a complete run named as staying: theirs.
    QMap<QString, QByteArray> owners;
    // Every version of every file the program was given to send.
    QMap<QString, QSet<QByteArray>> sentBytes;
    QList<QMap<QString, QByteArray>> savedRecords;
    QStringList history;
};

QByteArray pageBytes(const QString &name, int version, int padding)
{
    return "<html>" + name.toUtf8() + " v" + QByteArray::number(version) + QByteArray(padding, '.') + "</html>";
}

void Sequence::edit()
{
    const int changes = 1 + int(random.bounded(4));
    for (int i = 0; i < changes; ++i) {
        // Few names, so that a page a cut run had on its way is often the one the user drops next.
        const QString name = random.bounded(6) == 0
                                 ? QStringLiteral("media/m%1.jpg").arg(random.bounded(2))
                                 : QStringLiteral("d%1/p%2.html").arg(random.bounded(2)).arg(random.bounded(4));
        const int what = int(random.bounded(3));
        if (what == 0 && site.contains(name)) {
            site.remove(name);
            note(QStringLiteral("drop %1").arg(name));
            continue;
        }
        const int version = ++versions[name];
        const QByteArray bytes = name.startsWith(QLatin1String("media/"))
                                     ? QByteArray(180 * 1024 + int(random.bounded(60 * 1024)), char('a' + version % 26))
                                     : pageBytes(name, version, int(random.bounded(120)));
        site.insert(name, {bytes, QStringLiteral("%1-%2").arg(name).arg(version)});
        // Sent by the site now, the name is no longer the owner's.
        owners.remove(name);
        note(QStringLiteral("edit %1 (%2 bytes)").arg(name).arg(bytes.size()));
    }
}

CutPoint Sequence::randomCut()
{
    static const char *const kinds[] = {"started", "finished", "removed", "bytes", "marker", "updating"};
    CutPoint point;
    point.kind = QString::fromLatin1(kinds[random.bounded(6)]);
    point.count = 1 + int(random.bounded(2));
    point.kill = random.bounded(2) == 0;
    return point;
}

bool Sequence::killedRun(const CutPoint &point, RunRecord *completed)
{
    const QString siteFile = fixture.dir.path() + QStringLiteral("/site.bin");
    QFile::remove(siteFile + QStringLiteral(".log"));
    if (!writeFile(siteFile, siteBytes(site)))
        return false;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable),
                       QStringList{QString::number(int(fixture.target)), QString::number(fixture.server.port),
                                   fixture.ftpFolder, fixture.basePath, siteFile, point.text(), fixture.server.user}
                           .join(QLatin1Char('|')));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!QvTest::waitForStart(child) || !QvTest::waitForProcess(child))
        return false;
    if (child.exitStatus() == QProcess::CrashExit)
        return true;
    QFile log(siteFile + QStringLiteral(".log"));
    if (child.exitCode() != 3 || !log.open(QIODevice::ReadOnly)) {
        std::printf("the killed program ended with code %d\n", child.exitCode());
        return false;
    }
    QDataStream in(&log);
    in >> completed->ok >> completed->status >> completed->console >> completed->errorText;
    completed->states << QStringLiteral("complete");
    return true;
}

bool Sequence::check(const RunRecord &run, Totals &totals)
{
    ++totals.completeRuns;
    QStringList faults;
    if (!run.ok)
        faults << QStringLiteral("the run failed: %1").arg(run.errorText);
    const QMap<QString, QByteArray> onTarget = targetContent(root());
    bool sayOthers = false;
    QSet<QString> saidOthers;
    const QSet<QString> named = namedStaying(run.console, &sayOthers, &saidOthers);
    for (auto it = site.cbegin(); it != site.cend(); ++it) {
        if (onTarget.value(it.key()) != it->first || !onTarget.contains(it.key()))
            faults << QStringLiteral("%1 is not on the target as the site has it").arg(it.key());
    }
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (!onTarget.contains(it.key()) || onTarget.value(it.key()) != it.value())
            faults << QStringLiteral("the owner's %1 is gone or changed").arg(it.key());
    }
    for (auto it = onTarget.cbegin(); it != onTarget.cend(); ++it) {
        const QString &name = it.key();
        if (site.contains(name) || owners.contains(name) || name == QLatin1String(PublicationMarker::fileName))
            continue;
        if (name.endsWith(QLatin1Char('/'))) {
            faults << QStringLiteral("the folder %1 is left empty").arg(name);
        } else if (name.endsWith(partSuffix)) {
            faults << QStringLiteral("%1 stays beside a file").arg(name);
        } else if (!named.contains(name)) {
            faults << QStringLiteral("%1 stays on the target, named nowhere").arg(name);
        } else {
            ++totals.namedStays;
            if (saidOthers.contains(name) && sentBytes.value(name).contains(it.value())) {
                ++totals.falseReasons;
                faults << QStringLiteral("%1 is said to hold other bytes than the program's, and holds bytes it sent").arg(name);
            }
            // Named once, it is the owner's from now on.
            owners.insert(name, it.value());
        }
    }
    if (!faults.isEmpty()) {
        ++totals.failed;
        std::printf("sequence %u (%s): %s\n  steps: %s\n  log: %s\n", seed, mode.isEmpty() ? "local" : qPrintable(mode),
                    qPrintable(faults.join(QStringLiteral("; "))), qPrintable(history.join(QStringLiteral(" | "))),
                    qPrintable(run.console.join(QStringLiteral(" / "))));
        std::fflush(stdout);
        return false;
    }
    return true;
}

bool Sequence::run(Totals &totals)
{
    ++totals.sequences;
    if (!fixture.configure())
        return false;
    for (int i = 0; i < 8; ++i) {
        const QString name = QStringLiteral("d%1/p%2.html").arg(i % 2).arg(i / 2);
        versions[name] = 1;
        site.insert(name, {pageBytes(name, 1, int(random.bounded(120))), name + QStringLiteral("-1")});
    }
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("i1")});
    for (auto it = site.cbegin(); it != site.cend(); ++it)
        sentBytes[it.key()].insert(it->first);
    RunRecord first = fixture.run(site);
    ++totals.runs;
    note(QStringLiteral("publish"));
    if (!check(first, totals))
        return false;
    // The owner's own files, larger than any page, beside the site and in one of its folders.
    owners.insert(QStringLiteral("mine/notes.txt"), QByteArray(1500, 'n'));
    owners.insert(QStringLiteral("d1/owner.txt"), QByteArray(1200, 'o'));
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        writeFile(root() + it.key(), it.value());
    savedRecords << folderContent(records());

    bool ok = true;
    for (int step = 0; step < steps; ++step) {
        // Edits, the owner's file, the records lost or put back, a cut run, a complete one.
        const int what = int(random.bounded(20));
        if (what < 6) {
            edit();
            continue;
        }
        if (what == 6) {
            // The owner puts a page of his own in one of the site's folders, under a name the site
            // never uses (a page the site dropped is the program's until a run let it go).
            const QString name = QStringLiteral("d%1/o%2.html").arg(random.bounded(2)).arg(random.bounded(3));
            owners.insert(name, QByteArray(1100 + int(random.bounded(50)), 'w'));
            writeFile(root() + name, owners.value(name));
            note(QStringLiteral("owner writes %1").arg(name));
            continue;
        }
        if (what < 10) {
            const bool lose = savedRecords.isEmpty() || random.bounded(2) == 0;
            QDir(records()).removeRecursively();
            QDir().mkpath(records());
            if (lose) {
                ++totals.lostRecords;
                note(QStringLiteral("records lost"));
            } else {
                ++totals.putBack;
                const int which = int(random.bounded(quint32(savedRecords.size())));
                const auto &copy = savedRecords.at(which);
                for (auto it = copy.cbegin(); it != copy.cend(); ++it)
                    writeFile(records() + it.key(), it.value());
                const bool marked = random.bounded(2) == 0 && !fixture.synchroFile.isEmpty() && !copy.isEmpty();
                if (marked)
                    writeFile(fixture.synchroFile + QLatin1String(Publisher::restoredRecordMark), QByteArray());
                note(QStringLiteral("records of copy %1 put back%2").arg(which).arg(marked ? ", marked restored" : ""));
            }
            continue;
        }
        for (auto it = site.cbegin(); it != site.cend(); ++it)
            sentBytes[it.key()].insert(it->first);
        ++totals.runs;
        if (what < 17) {
            const CutPoint point = randomCut();
            note(point.text());
            ++totals.cutRuns;
            RunRecord completed;
            if (point.kill) {
                ++totals.kills;
                if (!killedRun(point, &completed)) {
                    ++totals.failed;
                    std::printf("sequence %u: the killed program did not end as it should\n", seed);
                    return false;
                }
            } else {
                completed = fixture.run(site, [&](ScriptedPublisher &publisher) { cutAt(publisher, point); });
                if (completed.status != int(Publisher::AbortByUser))
                    completed.states << QStringLiteral("complete");
            }
            // The point never came: the run went to its end.
            if (completed.states.contains(QStringLiteral("complete"))) {
                note(QStringLiteral("(went to its end)"));
                ok = check(completed, totals) && ok;
            }
        } else {
            const RunRecord full = fixture.run(site);
            note(QStringLiteral("publish"));
            ok = check(full, totals) && ok;
        }
        if (random.bounded(3) == 0)
            savedRecords << folderContent(records());
        if (!ok)
            return false;
    }
    const RunRecord last = fixture.run(site);
    ++totals.runs;
    note(QStringLiteral("publish"));
    return check(last, totals) && ok;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(kChildVariable)) {
        installProgramServices();
        QCoreApplication app(argc, argv);
        return runChild();
    }
    const QvTest::OwnHome home;
    installProgramServices();
    QCoreApplication app(argc, argv);
    int sequences = 300;
    quint32 seed = 1;
    int steps = 10;
    bool verbose = false;
    QString mode;
    const QStringList arguments = app.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--sequences") && i + 1 < arguments.size())
            sequences = qMax(1, arguments.at(++i).toInt());
        else if (arguments.at(i) == QLatin1String("--seed") && i + 1 < arguments.size())
            seed = arguments.at(++i).toUInt();
        else if (arguments.at(i) == QLatin1String("--steps") && i + 1 < arguments.size())
            steps = qMax(1, arguments.at(++i).toInt());
        else if (arguments.at(i) == QLatin1String("--server") && i + 1 < arguments.size())
            mode = arguments.at(++i);
        else if (arguments.at(i) == QLatin1String("--verbose"))
            verbose = true;
    }
    std::unique_ptr<FtpTestServer> server;
    if (!mode.isEmpty()) {
        if (const QString why = FtpTestServer::unavailable(mode); !why.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(why));
            return 1;
        }
        server = std::make_unique<FtpTestServer>();
        if (!server->start(mode)) {
            std::fprintf(stderr, "the FTP test server did not start\n");
            return 1;
        }
    }
    Totals totals;
    for (int i = 0; i < sequences; ++i) {
        Sequence sequence(seed + quint32(i), mode, server.get(), steps, verbose);
        sequence.run(totals);
    }
    std::printf("%s: %d sequences, %d runs (%d cut short, %d of them killed), %d records lost and %d put back; "
                "%d runs went to their end and were checked: %d left the target otherwise than the site and its "
                "log say; %d files stayed named, %d with a false reason\n",
                mode.isEmpty() ? "local folder" : qPrintable(mode), totals.sequences, totals.runs, totals.cutRuns,
                totals.kills, totals.lostRecords, totals.putBack, totals.completeRuns, totals.failed,
                totals.namedStays, totals.falseReasons);
    return totals.failed == 0 ? 0 : 1;
}
