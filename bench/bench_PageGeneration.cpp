// Generation of a 200-page Flash site with a mobile version, measured per page
// next to a bare QFile write of the same bytes in the same run.
#include "../tests/model/GenerationFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int pageCount = 200;
    GenerationFixture site(3);
    QList<WebPageData *> pages;
    for (int i = 0; i < pageCount; ++i) {
        WebPageData *page = site.newPage(QStringLiteral("Page%1.wpml").arg(i), QStringLiteral("P%1").arg(i));
        for (int j = 0; j < 20; ++j)
            GenerationFixture::addBlock(page, QStringLiteral("c%1_%2").arg(i).arg(j), QRect(10 * j, 30 * j, 200, 40), j)
                ->caption = QStringLiteral("Block %1 of page %2").arg(j).arg(i);
        pages.append(page);
    }

    QElapsedTimer timer;
    timer.start();
    for (WebPageData *page : std::as_const(pages))
        site.generate(page);
    const double generation = double(timer.nsecsElapsed()) / 1e6;

    // The same bytes written plainly, one file at a time.
    QList<QPair<QString, QByteArray>> files;
    const QStringList names = site.run->getGeneratedFiles();
    for (const QString &name : names) {
        QFile file(site.outPath() + name);
        if (file.open(QIODevice::ReadOnly))
            files.append({site.outPath() + QStringLiteral("bare_") + name, file.readAll()});
    }
    qint64 total = 0;
    timer.restart();
    for (const auto &entry : std::as_const(files)) {
        QFile file(entry.first);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(entry.second);
        total += entry.second.size();
    }
    const double bare = double(timer.nsecsElapsed()) / 1e6;

    std::printf("pages: %d, files: %lld, bytes: %lld\n", pageCount, static_cast<long long>(files.size()),
                static_cast<long long>(total));
    std::printf("generation per page:      %8.3f ms\n", generation / pageCount);
    std::printf("bare QFile write per page: %8.3f ms\n", bare / pageCount);
    std::printf("generation / bare write:  %8.2fx\n", bare > 0 ? generation / bare : 0.0);
    return files.size() == 3 * pageCount ? 0 : 1;
}
