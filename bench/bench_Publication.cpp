// A 400-page site generated and published to the FTP test server, next to a mirroring FTP client
// (lftp) sending the same generated folder to the same server; then one page edited twice, once
// changing its size and once keeping it, and the site published again after each edit: the
// bytes and FTP commands of those runs, next to the files whose bytes changed.
#include "../tests/model/GenerationFixture.h"
#include "../tests/support/FtpTestServer.h"

#include "publishing/Publisher.h"
#include "publishing/SitePublicationSettings.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace {

const int pageCount = 400;
const double targetRatio = 2.0;
const int commandLimit = 20;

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
    return files;
}

struct Run
{
    bool ok = false;
    qint64 bytes = 0;
    double ms = 0;
    double uploadMs = 0; // from the first FTP operation to the end
};

Run publish(PublicationRequest &request)
{
    Publisher publisher(nullptr, &request);
    QElapsedTimer timer;
    QElapsedTimer upload;
    QObject::connect(&publisher, &Publisher::stateChanged, [&](Publisher::State state) {
        if (state == Publisher::UpdatingFiles)
            upload.start();
    });
    timer.start();
    publisher.doTraitment_1();
    Run run;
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
    const QString script = QStringLiteral("open -u %1,%2 -p %3 ftp://127.0.0.1; mirror -R %4 /lftp")
                               .arg(server.user, server.password, QString::number(server.port), folder);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(lftp, {QStringLiteral("-c"), script});
    *ok = process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return double(timer.nsecsElapsed()) / 1e6;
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
    result.target = filesUnder(server.rootPath() + QStringLiteral("/www/")) == after;
    return result;
}

bool report(const char *title, const Republication &r, bool sizeMustBeKept)
{
    std::printf("\n%s\n", title);
    std::printf("  files whose bytes changed: %lld (%lld bytes), same size as before: %s: %s\n",
                static_cast<long long>(r.changed.size()), static_cast<long long>(r.changedBytes),
                r.sizeKept ? "yes" : "no", qPrintable(r.changed.join(' ')));
    std::printf("  publication: %.0f ms, %lld bytes sent, %lld FTP commands (limit %d), %d stores/removals\n", r.run.ms,
                static_cast<long long>(r.run.bytes), static_cast<long long>(r.commands.size()), commandLimit,
                r.transfers);
    for (const QString &line : r.commands)
        std::printf("    %s\n", qPrintable(line));
    const bool ok = r.run.ok && r.target && !r.changed.isEmpty() && r.run.bytes == r.changedBytes
                    && r.commands.size() <= commandLimit && (!sizeMustBeKept || r.sizeKept);
    std::printf("  bytes sent / bytes changed: %.3f; target equals the generated site: %s; %s\n",
                r.changedBytes > 0 ? double(r.run.bytes) / double(r.changedBytes) : 0.0, r.target ? "yes" : "no",
                ok ? "ok" : "NOT MET");
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString lftp = QStandardPaths::findExecutable(QStringLiteral("lftp"));
    if (lftp.isEmpty()) {
        std::fprintf(stderr, "lftp is needed as the yardstick (scripts/install-deps.sh installs it)\n");
        return 1;
    }
    GenerationFixture site(1);
    site.project.generalSettings().setSitemapEnabled(false);
    site.request.WorkPath = site.project.projectContext().distantPath();
    // The order form's record has a stamp, as in every site the program makes or opens: without
    // one, each run would write the form again and leave it out of the site's files.
    if (VersionedData *form = site.project.findGeneratedFile(QStringLiteral("market_print_form_php")))
        form->modificationStamp().setModificationId(QStringLiteral("P1"));
    QList<WebPageData *> pages;
    for (int i = 0; i < pageCount; ++i) {
        const QString name = i == 0 ? QStringLiteral("Home.wpml") : QStringLiteral("Page%1.wpml").arg(i, 3, 10, QLatin1Char('0'));
        WebPageData *page = site.newPage(name, QStringLiteral("P%1").arg(i));
        for (int j = 0; j < 10; ++j)
            GenerationFixture::addBlock(page, QStringLiteral("c%1_%2").arg(i).arg(j), QRect(10 * j, 30 * j, 200, 40), j)
                ->caption = QStringLiteral("Block %1 of page %2").arg(j).arg(i);
        QFile file(site.project.projectContext().pagesPath() + name);
        if (file.open(QIODevice::WriteOnly))
            file.write("<page/>");
        pages.append(page);
    }

    FtpTestServer server;
    if (!server.start(QStringLiteral("plain"), {QStringLiteral("--lifetime"), QStringLiteral("1800")})) {
        std::fprintf(stderr, "the FTP test server did not start\n");
        return 1;
    }
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("custom");
    settings.ftp_settings.host = QStringLiteral("127.0.0.1");
    settings.ftp_settings.port = server.port;
    settings.ftp_settings.login = server.user;
    settings.ftp_settings.password.setValue(server.password);
    settings.ftp_settings.path = QStringLiteral("/www/");
    if (!site.request.webSpace.build(QStringLiteral("bench"), settings)
        || !site.request.webSpace.getSite(0, site.request.webSite))
        return 1;

    const int firstLogged = server.logSize();
    const Run first = publish(site.request);
    const int firstCommands = server.logSize() - firstLogged;
    const QMap<QString, QByteArray> generated = filesUnder(site.request.WorkPath);
    const bool firstTarget = filesUnder(server.rootPath() + QStringLiteral("/www/")) == generated;

    bool mirrored = false;
    const double lftpMs = mirrorWithLftp(lftp, server, site.request.WorkPath, &mirrored);
    const bool lftpTarget = filesUnder(server.rootPath() + QStringLiteral("/lftp/")) == generated;

    const double ratio = lftpMs > 0 ? first.ms / lftpMs : 0;
    const bool speedOk = first.ok && firstTarget && mirrored && lftpTarget && ratio <= targetRatio;
    std::printf("site: %d pages, %lld files, %lld bytes\n", pageCount, static_cast<long long>(generated.size()),
                static_cast<long long>(first.bytes));
    std::printf("first publication: %.0f ms (%.2f ms a file), of which the FTP part %.0f ms; %d FTP commands\n",
                first.ms, first.ms / qMax<qsizetype>(1, generated.size()), first.uploadMs, firstCommands);
    std::printf("lftp mirror -R of the same folder: %.0f ms (%.2f ms a file)%s\n", lftpMs,
                lftpMs / qMax<qsizetype>(1, generated.size()), mirrored && lftpTarget ? "" : " FAILED");
    std::printf("first publication / lftp: %.2f (FTP part / lftp: %.2f), target <= %.1f: %s\n", ratio,
                lftpMs > 0 ? first.uploadMs / lftpMs : 0.0, targetRatio, speedOk ? "ok" : "NOT MET");

    WebPageData *edited = pages.at(pageCount / 2);
    const Republication grown = republish(site, server, edited, QStringLiteral("edited text of another length"));
    const bool grownOk = report("second publication after one page edit:", grown, false);
    // The same number of characters again, so that the page keeps its size.
    const Republication same = republish(site, server, edited, QStringLiteral("edited TEXT of another length"));
    const bool sameOk = report("third publication after an edit that keeps the page's size:", same, true);
    return speedOk && grownOk && sameOk ? 0 : 1;
}
