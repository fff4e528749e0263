// Generation of a 200-page Flash site with a mobile version, measured next to a bare
// QFile write of the same bytes in the same run; five runs, each on a fresh site, and
// their median. Once with pages of plain blocks (the writer's own cost), once with
// pages of texts and pictures (what the components add).
#include "../tests/model/GenerationFixture.h"
#include "BenchSite.h"
#include "app/ProgramServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

struct Measure
{
    double generation = 0;
    double generationCpu = 0;
    double bare = 0;
    qsizetype files = 0;
    qint64 bytes = 0;
    double ratio() const { return bare > 0 ? generation / bare : 0.0; }
};

Measure measureOnce(int pageCount, bool realComponents)
{
    Measure measure;
    GenerationFixture site(3);
    const QStringList images = bench::writeImages(site.project.projectContext().imagesPath(), 24);
    QStringList pages;
    for (int i = 0; i < pageCount; ++i) {
        WebPageData *page = site.newPage(QStringLiteral("Page%1.wpml").arg(i), QStringLiteral("P%1").arg(i));
        if (realComponents) {
            bench::addComponents(page, i, {QString()}, images);
        } else {
            for (int j = 0; j < 20; ++j)
                GenerationFixture::addBlock(page, QStringLiteral("c%1_%2").arg(i).arg(j), QRect(10 * j, 30 * j, 200, 40), j)
                    ->caption = QStringLiteral("Block %1 of page %2").arg(j).arg(i);
        }
        pages.append(page->fileName());
    }

    QElapsedTimer timer;
    const double cpuStart = bench::cpuMilliseconds();
    timer.start();
    site.run->generatePages(site.state.get(), pages, false);
    measure.generation = double(timer.nsecsElapsed()) / 1e6;
    measure.generationCpu = bench::cpuMilliseconds() - cpuStart;

    // The same bytes written plainly, one file at a time.
    QList<QPair<QString, QByteArray>> files;
    const QStringList names = site.run->getGeneratedFiles();
    for (const QString &name : names) {
        QFile file(site.outPath() + name);
        if (file.open(QIODevice::ReadOnly))
            files.append({site.outPath() + QStringLiteral("bare_") + name, file.readAll()});
    }
    timer.restart();
    for (const auto &entry : std::as_const(files)) {
        QFile file(entry.first);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(entry.second);
        measure.bytes += entry.second.size();
    }
    measure.bare = double(timer.nsecsElapsed()) / 1e6;
    measure.files = files.size();
    return measure;
}


// Five runs and their median; the median's ratio.
double report(const char *title, int pageCount, bool realComponents)
{
    const int runs = 5;
    std::printf("%s\n", title);
    QList<Measure> measures;
    for (int run = 0; run < runs; ++run) {
        measures.append(measureOnce(pageCount, realComponents));
        const Measure &m = measures.last();
        std::printf("  run %d: generation %8.1f ms (CPU %8.1f ms), bare write %7.1f ms, ratio %5.2fx\n", run + 1,
                    m.generation, m.generationCpu, m.bare, m.ratio());
    }
    std::sort(measures.begin(), measures.end(), [](const Measure &a, const Measure &b) { return a.ratio() < b.ratio(); });
    const Measure &median = measures.at(runs / 2);
    std::printf("  pages: %d, files: %lld, bytes: %lld\n", pageCount, static_cast<long long>(median.files),
                static_cast<long long>(median.bytes));
    std::printf("  median run: generation per page       %8.3f ms\n", median.generation / pageCount);
    std::printf("              generation CPU per page   %8.3f ms\n", median.generationCpu / pageCount);
    std::printf("              bare QFile write per page %8.3f ms\n", median.bare / pageCount);
    std::printf("  generation / bare write (median of %d): %5.2fx\n", runs, median.ratio());
    return median.files == 3 * pageCount ? median.ratio() : -1.0;
}

} // namespace

int main(int argc, char *argv[])
{
    installProgramServices();
    QCoreApplication app(argc, argv);
    const int pageCount = 200;
    // "blocks" or "texts" as argument measures that site alone, for a profiler.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    std::printf("generation threads: %d\n", ProjectGeneration::generationThreadCount());
    const double blocks = only == QLatin1String("texts") ? 1.0 : report("pages of 20 plain blocks (target 3.00x):", pageCount, false);
    const double real = only == QLatin1String("blocks") ? 1.0 : report("pages of 12 texts and 8 pictures:", pageCount, true);
    return blocks > 0 && real > 0 ? 0 : 1;
}
