// A 200-page site generated and published to the FTP test server, then one page edited and
// the site published again: the second run's bytes and FTP commands, next to the files whose
// bytes changed in the generated site.
#include "../tests/model/GenerationFixture.h"
#include "../tests/support/FtpTestServer.h"

#include "publishing/Publisher.h"
#include "publishing/SitePublicationSettings.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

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
};

Run publish(PublicationRequest &request)
{
    Publisher publisher(nullptr, &request);
    QElapsedTimer timer;
    timer.start();
    publisher.doTraitment_1();
    Run run;
    run.ok = publisher.doTraitment_2();
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    run.bytes = publisher.getTotalBytes();
    if (!run.ok)
        std::fprintf(stderr, "publication failed: %s\n", qPrintable(publisher.getLastErrorText()));
    return run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int pageCount = 200;
    GenerationFixture site(1);
    site.project.generalSettings().setSitemapEnabled(false);
    site.request.WorkPath = site.project.projectContext().distantPath();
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
    if (!server.start(QStringLiteral("plain"), {QStringLiteral("--lifetime"), QStringLiteral("900")})) {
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

    const Run first = publish(site.request);
    const QMap<QString, QByteArray> before = filesUnder(site.request.WorkPath);

    WebPageData *edited = pages.at(pageCount / 2);
    static_cast<BlockData *>(edited->components().first())->caption = QStringLiteral("edited text");
    for (PageReference *stamp : {&edited->synchroPage(), &edited->synchroXmlPage(), &edited->synchroDhtmlPage()})
        stamp->setModification(QStringLiteral("edited"));
    const int logged = server.logSize();
    const Run second = publish(site.request);
    const QStringList commands = server.log(logged);
    const QMap<QString, QByteArray> after = filesUnder(site.request.WorkPath);

    qint64 changedBytes = 0;
    QStringList changed;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()) || before.value(it.key()) != it.value()) {
            changed << it.key();
            changedBytes += it.value().size();
        }
    }
    int transfers = 0;
    for (const QString &line : commands) {
        if (line.startsWith(QLatin1String("STOR ")) || line.startsWith(QLatin1String("DELE "))
            || line.startsWith(QLatin1String("RMD ")))
            ++transfers;
    }
    const bool target = filesUnder(server.rootPath() + QStringLiteral("/www/")) == after;

    std::printf("site: %d pages, %lld files; first publication %.0f ms, %lld bytes\n", pageCount,
                static_cast<long long>(before.size()), first.ms, static_cast<long long>(first.bytes));
    std::printf("files whose bytes changed after one page edit: %lld (%lld bytes): %s\n",
                static_cast<long long>(changed.size()), static_cast<long long>(changedBytes), qPrintable(changed.join(' ')));
    std::printf("second publication: %.0f ms, %lld bytes queued, %lld FTP commands, %d stores/removals\n", second.ms,
                static_cast<long long>(second.bytes), static_cast<long long>(commands.size()), transfers);
    for (const QString &line : commands)
        std::printf("  %s\n", qPrintable(line));
    std::printf("bytes sent / bytes changed: %.3f; target equals the generated site: %s\n",
                changedBytes > 0 ? double(second.bytes) / double(changedBytes) : 0.0, target ? "yes" : "no");
    return first.ok && second.ok && target && second.bytes == changedBytes ? 0 : 1;
}
