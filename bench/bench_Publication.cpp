// Sites of 400 and 2,000 files generated and published to the FTP test server, each next to a
// mirroring FTP client (lftp) sending the same generated folder to the same server, median of
// several runs, with the cost per file at each size; then, on a site of 1,000 files, one page
// edited and the site published again, several times: the time, bytes and FTP commands of those
// runs, next to the files whose bytes changed.
//
// The FTP test server by default; `--server MODE` (repeated) runs the rows against each of the
// tests' servers in turn instead: plain, tls, vsftpd (TLS), pure-ftpd[-tls], proftpd[-tls].
//
// bench_Publication [--runs N] [--republish FILES] [--server MODE]... [FILES...]
//                   (defaults: 5 runs, 1000, the FTP test server, 400 2000)
#include "BenchFigures.h"
#include "BenchSite.h"
#include "../tests/model/GenerationFixture.h"
#include "../tests/support/FtpTestServer.h"
#include "../tests/support/FtpTestSettings.h"

#include "publishing/Publisher.h"
#include "publishing/SitePublicationSettings.h"
#include "app/ProgramServices.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using bench::joined;
using bench::median;

const double targetRatio = 1.0;
const double republishTargetMs = 33.0;
// A file the server holds, the page and the marker alike, is sent beside it and renamed over it:
// RNFR and RNTO each.
const int commandLimit = 24;

QMap<QString, QByteArray> filesUnder(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    files.remove(QLatin1String(Publisher::synchronizationFileName));
    // The publisher's marker of what it published, on the server only.
    files.remove(QLatin1String(PublicationMarker::fileName));
    return files;
}

// ProFTPD's listener takes no new connection for about 0.4 s after a session ends, whoever the
// client: each timed run starts after that pause, as a user's next publication would.
void settle()
{
    QThread::msleep(600);
}

struct Run
{
    bool ok = false;
    qint64 bytes = 0;
    double ms = 0;
    double uploadMs = 0; // from the first FTP operation to the end
    double generationMs = 0; // from the start to the comparison with the record
};

Run publish(PublicationRequest &request)
{
    Publisher publisher(nullptr, &request);
    QElapsedTimer timer;
    QElapsedTimer upload;
    Run run;
    QObject::connect(&publisher, &Publisher::stateChanged, [&](Publisher::State state) {
        if (state == Publisher::UpdatingFiles)
            upload.start();
        else if (state == Publisher::InitializingFiles)
            run.generationMs = double(timer.nsecsElapsed()) / 1e6;
    });
    timer.start();
    publisher.doTraitment_1();
    run.ok = publisher.doTraitment_2();
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    run.uploadMs = upload.isValid() ? double(upload.nsecsElapsed()) / 1e6 : 0;
    run.bytes = publisher.getTotalBytes();
    if (!run.ok)
        std::fprintf(stderr, "publication failed: %s\n", qPrintable(publisher.getLastErrorText()));
    return run;
}

// Sends the folder with lftp's reverse mirror into a folder of its own on the same server.
double mirrorWithLftp(const QString &lftp, const FtpTestServer &server, const QString &folder, bool *ok)
{
    // Over TLS wherever the server offers it, as the publication goes; the servers' certificates
    // are their own.
    const QString script = QStringLiteral("set ssl:verify-certificate no; open -u %1,%2 -p %3 ftp://127.0.0.1; "
                                          "mirror -R %4 /www/lftp")
                               .arg(server.user, server.password, QString::number(server.port), folder);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    settle();
    QElapsedTimer timer;
    timer.start();
    process.start(lftp, {QStringLiteral("-c"), script});
    *ok = process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return double(timer.nsecsElapsed()) / 1e6;
}

// A site of pages of ten blocks each, published to the server's "/www/site/".
struct BenchSite
{
    std::unique_ptr<GenerationFixture> site;
    QList<WebPageData *> pages;

    BenchSite(int pageCount, const FtpTestServer &server)
        : site(std::make_unique<GenerationFixture>(1))
    {
        site->project.generalSettings().setSitemapEnabled(false);
        site->request.WorkPath = site->project.projectContext().distantPath();
        // The order form's record has a stamp, as in every site the program makes or opens: without
        // one, each run would write the form again and leave it out of the site's files.
        if (VersionedData *form = site->project.findGeneratedFile(QStringLiteral("market_print_form_php")))
            form->modificationStamp().setModificationId(QStringLiteral("P1"));
        for (int i = 0; i < pageCount; ++i) {
            const QString name =
                i == 0 ? QStringLiteral("Home.wpml") : QStringLiteral("Page%1.wpml").arg(i, 4, 10, QLatin1Char('0'));
            WebPageData *page = site->newPage(name, QStringLiteral("P%1").arg(i));
            for (int j = 0; j < 10; ++j)
                GenerationFixture::addBlock(page, QStringLiteral("c%1_%2").arg(i).arg(j), QRect(10 * j, 30 * j, 200, 40), j)
                    ->caption = QStringLiteral("Block %1 of page %2").arg(j).arg(i);
            QFile file(site->project.projectContext().pagesPath() + name);
            if (file.open(QIODevice::WriteOnly))
                file.write("<page/>");
            pages.append(page);
        }
        SitePublicationSettings settings = ftpTestServerSettings(server);
        // Beside lftp's copy: the servers let their account write in "www" only.
        settings.ftp_settings.path = QStringLiteral("/www/site/");
        valid = site->request.webSpace.build(QStringLiteral("bench"), settings)
                && site->request.webSpace.getSite(0, site->request.webSite);
    }

    // As if never published: no work folder, no record, nothing on the server.
    void clear(const FtpTestServer &server) const
    {
        QDir(site->request.WorkPath).removeRecursively();
        QDir(site->project.projectContext().synchroPath()).removeRecursively();
        QDir(server.rootPath() + QStringLiteral("/www/site")).removeRecursively();
        QDir(server.rootPath() + QStringLiteral("/www/lftp")).removeRecursively();
    }

    bool valid = false;
};

// Files a site of that many pages holds besides its pages, as generated here.
int filesBesidePages(const FtpTestServer &server)
{
    BenchSite probe(2, server);
    probe.clear(server);
    if (!probe.valid || !publish(probe.site->request).ok)
        return -1;
    const int files = int(filesUnder(probe.site->request.WorkPath).size());
    probe.clear(server);
    return files - 2;
}

struct FirstPublication
{
    int files = 0;
    double ms = 0;
    double uploadMs = 0;
    double lftpMs = 0;
    bool ok = false;
};

FirstPublication firstPublication(int files, int beside, int runs, const QString &lftp, FtpTestServer &server)
{
    FirstPublication result;
    BenchSite bench(qMax(1, files - beside), server);
    if (!bench.valid)
        return result;
    QVector<double> ours;
    QVector<double> ftpParts;
    QVector<double> theirs;
    bool ok = true;
    for (int i = 0; i < runs; ++i) {
        bench.clear(server);
        const int logged = server.logSize();
        settle();
        const Run first = publish(bench.site->request);
        const int commands = server.logSize() - logged;
        const QMap<QString, QByteArray> generated = filesUnder(bench.site->request.WorkPath);
        const bool target = filesUnder(server.rootPath() + QStringLiteral("/www/site/")) == generated;
        bool mirrored = false;
        const double lftpMs = mirrorWithLftp(lftp, server, bench.site->request.WorkPath, &mirrored);
        const bool lftpTarget = filesUnder(server.rootPath() + QStringLiteral("/www/lftp/")) == generated;
        ok = ok && first.ok && target && mirrored && lftpTarget;
        result.files = int(generated.size());
        ours << first.ms;
        ftpParts << first.uploadMs;
        theirs << lftpMs;
        std::printf("  run %d: %lld files, publication %.0f ms (FTP part %.0f ms, %d FTP commands), lftp %.0f ms%s\n",
                    i + 1, static_cast<long long>(generated.size()), first.ms, first.uploadMs, commands, lftpMs,
                    first.ok && target && mirrored && lftpTarget ? "" : " FAILED");
        std::fflush(stdout);
    }
    result.ms = median(ours);
    result.uploadMs = median(ftpParts);
    result.lftpMs = median(theirs);
    result.ok = ok;
    const double perFile = 1.0 / qMax(1, result.files);
    const double ratio = result.lftpMs > 0 ? result.ms / result.lftpMs : 0;
    std::printf("site of %d files: first publication %.0f ms (%.3f ms a file), of which the FTP part %.0f ms "
                "(%.3f ms a file); runs: %s\n",
                result.files, result.ms, result.ms * perFile, result.uploadMs, result.uploadMs * perFile,
                qPrintable(joined(ours)));
    std::printf("site of %d files: lftp mirror -R of the same folder %.0f ms (%.3f ms a file); runs: %s\n",
                result.files, result.lftpMs, result.lftpMs * perFile, qPrintable(joined(theirs)));
    std::printf("site of %d files: first publication / lftp: %.2f (FTP part / lftp: %.2f), target <= %.1f: %s\n",
                result.files, ratio, result.lftpMs > 0 ? result.uploadMs / result.lftpMs : 0.0, targetRatio,
                ok && ratio <= targetRatio ? "ok" : "NOT MET");
    std::fflush(stdout);
    result.ok = ok && ratio <= targetRatio;
    return result;
}

struct Republication
{
    Run run;
    QStringList commands;
    QStringList changed;
    qint64 changedBytes = 0;
    int transfers = 0;
    bool target = false;
    bool sizeKept = true;
};

Republication republish(GenerationFixture &site, FtpTestServer &server, WebPageData *page, const QString &caption)
{
    const QMap<QString, QByteArray> before = filesUnder(site.request.WorkPath);
    static_cast<BlockData *>(page->components().first())->caption = caption;
    static int edits = 0;
    for (PageReference *stamp : {&page->synchroPage(), &page->synchroXmlPage(), &page->synchroDhtmlPage()})
        stamp->setModification(QStringLiteral("edited%1").arg(++edits));
    const int logged = server.logSize();
    Republication result;
    settle();
    result.run = publish(site.request);
    result.commands = server.log(logged);
    const QMap<QString, QByteArray> after = filesUnder(site.request.WorkPath);
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value()) {
            result.changed << it.key();
            result.changedBytes += it.value().size();
            result.sizeKept = result.sizeKept && before.value(it.key()).size() == it.value().size();
        }
    }
    for (const QString &line : std::as_const(result.commands)) {
        if (line.startsWith(QLatin1String("STOR ")) || line.startsWith(QLatin1String("DELE "))
            || line.startsWith(QLatin1String("RMD ")))
            ++result.transfers;
    }
    result.target = filesUnder(server.rootPath() + QStringLiteral("/www/site/")) == after;
    return result;
}

bool report(const QString &title, const Republication &r, bool sizeMustBeKept, bool withCommands)
{
    const bool ok = r.run.ok && r.target && !r.changed.isEmpty() && r.run.bytes == r.changedBytes
                    && r.commands.size() <= commandLimit && (!sizeMustBeKept || r.sizeKept);
    std::printf("%s: %.1f ms (generation %.1f ms, FTP part %.1f ms); files whose bytes changed: %lld (%lld bytes, "
                "same size as before: %s): %s\n",
                qPrintable(title), r.run.ms, r.run.generationMs, r.run.uploadMs, static_cast<long long>(r.changed.size()),
                static_cast<long long>(r.changedBytes), r.sizeKept ? "yes" : "no", qPrintable(r.changed.join(' ')));
    std::printf("  %lld bytes sent (bytes sent / bytes changed: %.3f), %lld FTP commands (limit %d), "
                "%d stores/removals; target equals the generated site: %s; %s\n",
                static_cast<long long>(r.run.bytes),
                r.changedBytes > 0 ? double(r.run.bytes) / double(r.changedBytes) : 0.0,
                static_cast<long long>(r.commands.size()), commandLimit, r.transfers, r.target ? "yes" : "no",
                ok ? "ok" : "NOT MET");
    if (withCommands || !ok) {
        for (const QString &line : r.commands)
            std::printf("    %s\n", qPrintable(line));
    }
    std::fflush(stdout);
    return ok;
}

// The rows against one server.
bool benchServer(const QString &mode, const QList<int> &sizes, int runs, int republishFiles, const QString &lftp)
{
    FtpTestServer server;
    // The per-file cost measured is the client's, not the throttle's of the servers.
    server.limitUploadRate = false;
    const QStringList extra = mode == QLatin1String("plain") || mode == QLatin1String("tls")
                                  ? QStringList{QStringLiteral("--lifetime"), QStringLiteral("7200")}
                                  : QStringList();
    if (const QString why = FtpTestServer::unavailable(mode); !why.isEmpty() || !server.start(mode, extra)) {
        std::fprintf(stderr, "the FTP server %s did not start%s%s\n", qPrintable(mode), why.isEmpty() ? "" : ": ",
                     qPrintable(why));
        return false;
    }
    std::printf("server: %s\n", qPrintable(mode));
    const int beside = filesBesidePages(server);
    if (beside < 0) {
        std::fprintf(stderr, "the probe site could not be published\n");
        return false;
    }
    std::printf("median of %d runs; a site holds one file a page plus %d\n", runs, beside);

    bool ok = true;
    QList<FirstPublication> firsts;
    for (int files : std::as_const(sizes)) {
        firsts << firstPublication(files, beside, runs, lftp, server);
        ok = ok && firsts.last().ok;
    }
    std::printf("cost per file:");
    for (const FirstPublication &first : std::as_const(firsts))
        std::printf("  %d files: %.3f ms (lftp %.3f ms)", first.files, first.ms / qMax(1, first.files),
                    first.lftpMs / qMax(1, first.files));
    std::printf("\n");

    if (republishFiles > 0) {
        BenchSite bench(qMax(1, republishFiles - beside), server);
        bench.clear(server);
        if (!bench.valid || !publish(bench.site->request).ok)
            return false;
        const int files = int(filesUnder(bench.site->request.WorkPath).size());
        bench::writeDigest(QStringLiteral("publication"), bench.site->request.WorkPath,
                           QLatin1String(Publisher::synchronizationFileName));
        // Nothing changed since the last run.
        QVector<double> unchanged;
        for (int i = 0; i < runs; ++i) {
            const int logged = server.logSize();
            settle();
            const Run same = publish(bench.site->request);
            unchanged << same.ms;
            std::printf("site of %d files, nothing changed, run %d: %.1f ms, %lld bytes, %d FTP commands%s\n", files,
                        i + 1, same.ms, static_cast<long long>(same.bytes), server.logSize() - logged,
                        same.ok && same.bytes == 0 ? "" : " FAILED");
            ok = ok && same.ok && same.bytes == 0;
        }
        std::printf("site of %d files: publication with nothing changed %.1f ms (median; runs: %s)\n", files,
                    median(unchanged), qPrintable(joined(unchanged, 1)));
        WebPageData *edited = bench.pages.at(bench.pages.size() / 2);
        QVector<double> times;
        bool republished = true;
        for (int i = 0; i < runs; ++i) {
            // The first edit changes the page's size; the ones after keep it.
            const QString caption = i % 2 ? QStringLiteral("edited TEXT of another length")
                                          : QStringLiteral("edited text of another length");
            const Republication r = republish(*bench.site, server, edited, caption);
            republished = report(QStringLiteral("site of %1 files, publication after one page edit, run %2").arg(files).arg(i + 1),
                                 r, i > 0, i < 2)
                          && republished;
            times << r.run.ms;
        }
        const double republishMs = median(times);
        std::printf("site of %d files: publication after one page edit %.1f ms (median; runs: %s), target <= %.0f ms: %s\n",
                    files, republishMs, qPrintable(joined(times, 1)), republishTargetMs,
                    republished && republishMs <= republishTargetMs ? "ok" : "NOT MET");
        ok = ok && republished && republishMs <= republishTargetMs;
    }
    std::fflush(stdout);
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    installProgramServices();
    QCoreApplication app(argc, argv);
    int runs = 5;
    int republishFiles = 1000;
    QList<int> sizes;
    QStringList servers;
    const QStringList arguments = app.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--runs") && i + 1 < arguments.size())
            runs = qMax(1, arguments.at(++i).toInt());
        else if (arguments.at(i) == QLatin1String("--republish") && i + 1 < arguments.size())
            republishFiles = arguments.at(++i).toInt();
        else if (arguments.at(i) == QLatin1String("--server") && i + 1 < arguments.size())
            servers << arguments.at(++i);
        else if (arguments.at(i).toInt() > 0)
            sizes << arguments.at(i).toInt();
    }
    if (sizes.isEmpty())
        sizes = {400, 2000};
    if (servers.isEmpty())
        servers << QStringLiteral("plain");

    const QString lftp = QStandardPaths::findExecutable(QStringLiteral("lftp"));
    if (lftp.isEmpty()) {
        std::fprintf(stderr, "lftp is needed as the yardstick (scripts/install-deps.sh installs it)\n");
        return 1;
    }
    bool ok = true;
    for (const QString &mode : std::as_const(servers))
        ok = benchServer(mode, sizes, runs, republishFiles, lftp) && ok;
    return ok ? 0 : 1;
}
