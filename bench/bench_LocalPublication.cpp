// A first publication into a local folder of a site of 200 files of 150 KB, which go through the
// file copier, next to the same publication of 200 files of 100 KB, which are copied
// directly, in one run: the difference per file is the copier's cost. A site of 20 files of 5 MB
// shows what the copy of large files costs. `cp -r` of the same generated folder is printed
// beside each as the yardstick: the copy part of the copier's sites is to take at most 1.5 times
// as long. Median of several runs, the sizes taken in turn.
//
// bench_LocalPublication [--runs N] [--files N]   (defaults: 5 runs, 200 files)
#include "BenchFigures.h"

#include "publishing/PublisherFixture.h"

#include "app/ProgramServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

using bench::joined;
using bench::median;

// What the copier may add to a file over the direct copy.
const double targetPerFileMs = 3.0;
// The copy part of a site the copier copies, against cp -r of it.
const double targetRatio = 1.5;

struct Run
{
    bool ok = false;
    double ms = 0;
    double copyMs = 0; // from the first file operation to the end
    double cpMs = 0;
};

Run publishOnce(int files, qint64 size, const QString &cp)
{
    Run run;
    PublisherFixture fixture;
    if (!fixture.configure())
        return run;
    SiteFiles site;
    for (int i = 0; i < files; ++i)
        site.insert(QStringLiteral("media/f%1.bin").arg(i, 3, 10, QLatin1Char('0')),
                    {QByteArray(size, char('a' + i % 26)), QStringLiteral("1")});

    ScriptedPublisher publisher(&fixture.request, site);
    QElapsedTimer timer;
    QElapsedTimer copy;
    QObject::connect(&publisher, &Publisher::stateChanged, [&](Publisher::State state) {
        if (state == Publisher::UpdatingFiles)
            copy.start();
    });
    timer.start();
    publisher.doTraitment_1();
    const bool published = publisher.doTraitment_2();
    run.ms = double(timer.nsecsElapsed()) / 1e6;
    run.copyMs = copy.isValid() ? double(copy.nsecsElapsed()) / 1e6 : 0;
    const bool target = published && PublisherFixture::Local == fixture.target
                        && ::published(fixture) == fixture.expectedTarget(site);
    if (!published)
        std::fprintf(stderr, "publication failed: %s\n", qPrintable(publisher.getLastErrorText()));

    // The same generated folder, copied by cp into a folder of its own on the same disk.
    const QString yardstick = fixture.basePath + QStringLiteral("/cp");
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer cpTimer;
    cpTimer.start();
    process.start(cp, {QStringLiteral("-r"), fixture.workPath(), yardstick});
    const bool copied = process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit
                        && process.exitCode() == 0;
    run.cpMs = double(cpTimer.nsecsElapsed()) / 1e6;
    run.ok = target && copied && folderContent(yardstick + QStringLiteral("/media")).size() == files;
    return run;
}

struct Row
{
    QVector<double> ms;
    QVector<double> copyMs;
    QVector<double> cpMs;
    bool ok = true;
};

void printRow(int files, qint64 size, const Row &row)
{
    const double copy = median(row.copyMs);
    const double cp = median(row.cpMs);
    std::printf("%d files of %lld bytes: first local publication %.1f ms, of which the copy part %.1f ms "
                "(%.3f ms a file); runs: %s\n",
                files, static_cast<long long>(size), median(row.ms), copy, copy / files, qPrintable(joined(row.copyMs, 1)));
    std::printf("%d files of %lld bytes: cp -r of the same folder %.1f ms (%.3f ms a file); copy part / cp -r: %.2f; "
                "runs: %s\n",
                files, static_cast<long long>(size), cp, cp / files, cp > 0 ? copy / cp : 0.0, qPrintable(joined(row.cpMs, 1)));
}

} // namespace

int main(int argc, char *argv[])
{
    installProgramServices();
    QCoreApplication app(argc, argv);
    int runs = 5;
    int files = 200;
    const QStringList arguments = app.arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--runs") && i + 1 < arguments.size())
            runs = qMax(1, arguments.at(++i).toInt());
        else if (arguments.at(i) == QLatin1String("--files") && i + 1 < arguments.size())
            files = qMax(1, arguments.at(++i).toInt());
    }
    const QString cp = QStandardPaths::findExecutable(QStringLiteral("cp"));
    if (cp.isEmpty()) {
        std::fprintf(stderr, "cp is needed as the yardstick\n");
        return 1;
    }

    // Just over and just at the size up to which a file is copied directly, and large files.
    struct Size
    {
        int files;
        qint64 bytes;
        Row row;
    };
    QVector<Size> sizes{{files, 150 * 1024, {}}, {files, 100 * 1024, {}}, {qMax(1, files / 10), 5 * 1024 * 1024, {}}};
    std::printf("median of %d runs, sizes taken in turn\n", runs);
    for (int i = 0; i < runs; ++i) {
        for (int turn = 0; turn < sizes.size(); ++turn) {
            Size &size = sizes[(i + turn) % sizes.size()];
            const Run run = publishOnce(size.files, size.bytes, cp);
            size.row.ms << run.ms;
            size.row.copyMs << run.copyMs;
            size.row.cpMs << run.cpMs;
            size.row.ok = size.row.ok && run.ok;
            std::printf("  run %d, %d files of %lld bytes: publication %.1f ms (copy part %.1f ms), cp -r %.1f ms%s\n",
                        i + 1, size.files, static_cast<long long>(size.bytes), run.ms, run.copyMs, run.cpMs,
                        run.ok ? "" : " FAILED");
            std::fflush(stdout);
        }
    }
    bool ok = true;
    for (const Size &size : std::as_const(sizes)) {
        printRow(size.files, size.bytes, size.row);
        ok = ok && size.row.ok;
    }
    const Row &largeRow = sizes.at(0).row;
    const Row &smallRow = sizes.at(1).row;
    const double perFile = (median(largeRow.copyMs) - median(smallRow.copyMs)) / files;
    const double cpPerFile = (median(largeRow.cpMs) - median(smallRow.cpMs)) / files;
    ok = ok && perFile <= targetPerFileMs;
    std::printf("copy part, %lld against %lld bytes a file: %.3f ms more a file (cp -r: %.3f ms more a file), "
                "target <= %.1f ms: %s\n",
                static_cast<long long>(sizes.at(0).bytes), static_cast<long long>(sizes.at(1).bytes), perFile, cpPerFile,
                targetPerFileMs, perFile <= targetPerFileMs ? "ok" : "NOT MET");
    for (const Size &size : {sizes.at(0), sizes.at(2)}) {
        const double cpMs = median(size.row.cpMs);
        const double ratio = cpMs > 0 ? median(size.row.copyMs) / cpMs : 0.0;
        ok = ok && ratio <= targetRatio;
        std::printf("copy part / cp -r, %d files of %lld bytes: %.2f, target <= %.1f: %s\n", size.files,
                    static_cast<long long>(size.bytes), ratio, targetRatio, ratio <= targetRatio ? "ok" : "NOT MET");
    }
    std::fflush(stdout);
    return ok ? 0 : 1;
}
