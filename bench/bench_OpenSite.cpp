// Opening sites of 200 and 800 pages in two languages whose pages hold texts and pictures
// (or of the page counts given as arguments), from the call that opens one in the main
// window to its home page shown in the site page view, next to a bare read of the same
// site's files in the same run.
#include "BenchSite.h"

#include "app/MainWindow.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "values/PageMultilanguageSettings.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"
#include "app/ProgramServices.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QVector>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

// The fixture site's settings (two languages) with that many of the benchmark's pages in place of its own.
bool writeSite(const QString &folder, int pageCount)
{
    copyFixtureSite(folder);
    QDir pagesFolder(folder + QStringLiteral("web_pages"));
    for (const QString &name : pagesFolder.entryList(QDir::Files))
        pagesFolder.remove(name);
    WebProject project;
    if (!project.open(folder, false))
        return false;
    const QStringList images = bench::writeImages(project.projectContext().imagesPath(), 24);
    const QStringList languages = project.multilanguage().languages();
    PageMultilanguageSettings multilingual;
    multilingual.setSupported(true);
    for (int i = 0; i < pageCount; ++i) {
        const QString name = i == 0 ? QStringLiteral("Home.wpml") : QStringLiteral("Page%1.wpml").arg(i, 3, 10, QLatin1Char('0'));
        WebPageData page(&project, name);
        page.setMultilanguage(multilingual);
        bench::addComponents(&page, i, languages, images);
        if (!page.save())
            return false;
    }
    project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
    return project.saveProject();
}

// Every file of the folder read whole; milliseconds.
double bareRead(const QString &folder, qint64 *bytes, int *files)
{
    QElapsedTimer timer;
    timer.start();
    *bytes = 0;
    *files = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) {
            *bytes += file.readAll().size();
            ++*files;
        }
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// The files of the site's pages, by name.
QMap<QString, QByteArray> pageFiles(const QString &folder)
{
    QMap<QString, QByteArray> pages;
    QDirIterator it(folder + QStringLiteral("web_pages"), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            pages.insert(it.fileName(), file.readAll());
    }
    return pages;
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    installProgramServices();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The page counts of the sites to open, one site each: 200 and 800 unless given.
    QVector<int> pageCounts;
    for (int i = 1; i < argc; ++i) {
        const int count = QByteArray(argv[i]).toInt();
        if (count < 1) {
            std::printf("usage: %s [page count]...\n", argv[0]);
            return 2;
        }
        pageCounts.append(count);
    }
    if (pageCounts.isEmpty())
        pageCounts = {200, 800};

    TempHome home;
    QApplication app(argc, argv);
    prepareMainWindowProgram();
    const QString user = QStringLiteral("bench");
    int choices = 0;
    ModalAnswers answers([&](QDialog *dialog) {
        int result = 0;
        answerStartDialog(dialog, user, choices, result);
        return result;
    });
    makeWebSpace(user, 1 + int(pageCounts.size()));
    copyFixtureSite(siteFolder(user, 1));
    for (int i = 0; i < pageCounts.size(); ++i) {
        if (!writeSite(siteFolder(user, 2 + i), pageCounts.at(i))) {
            std::printf("the benchmark site of %d pages could not be written\n", pageCounts.at(i));
            return 1;
        }
    }

    // The window starts on the small fixture site, then opens each big one as a change of site does.
    MainWindow window;
    window.show();
    if (!QTest::qWaitFor([&] { return window.getView()->currentPage() != nullptr; }, 20000)) {
        std::printf("the window showed no page of the first site\n");
        return 1;
    }
    const QString small = siteFolder(user, 1);
    const auto shows = [&](const QString &root, const QString &page) {
        return [&window, root, page] {
            const WebPageData *shown = window.getView()->currentPage();
            return shown && shown->fileName() == page && WebProject::currentProject()->projectContext().rootPath() == root;
        };
    };
    const QString firstPage = window.getView()->currentPage()->fileName();
    bool ok = true;
    bool opened = false;
    for (int site = 0; site < pageCounts.size() && ok; ++site) {
        const QString big = siteFolder(user, 2 + site);
        const QMap<QString, QByteArray> pagesBefore = pageFiles(big);

        // Five rounds: back to the small site, then the big one timed; medians of the five.
        constexpr int kRounds = 5;
        qint64 bytes = 0;
        int files = 0;
        QVector<double> bare;
        QVector<double> opens;
        QVector<double> cpu;
        for (int round = 0; round < kRounds && ok; ++round) {
            bare.append(bareRead(big, &bytes, &files));
            if (opened)
                ok = window.openWebSite(small, false, false) && QTest::qWaitFor(shows(small, firstPage), 20000);
            const double cpuBefore = bench::cpuMilliseconds();
            QElapsedTimer timer;
            timer.start();
            ok = ok && window.openWebSite(big, false, false) && QTest::qWaitFor(shows(big, QStringLiteral("Home.wpml")), 20000);
            opens.append(double(timer.nsecsElapsed()) / 1e6);
            cpu.append(bench::cpuMilliseconds() - cpuBefore);
            opened = true;
        }
        const QMap<QString, QByteArray> pagesAfter = pageFiles(big);
        int rewritten = 0;
        for (auto it = pagesBefore.cbegin(); it != pagesBefore.cend(); ++it)
            rewritten += pagesAfter.value(it.key()) != it.value() ? 1 : 0;

        const double bareMedian = median(bare);
        const double openMedian = median(opens);
        if (site > 0)
            std::printf("\n");
        std::printf("site: %d pages in 2 languages, %d texts and %d pictures each; %d files, %lld bytes\n",
                    pageCounts.at(site), bench::kTextsPerPage, bench::kImagesPerPage, files, static_cast<long long>(bytes));
        std::printf("bare read of the site's files:     %8.1f ms  (median of %d)\n", bareMedian, kRounds);
        std::printf("opening to the home page shown:    %8.1f ms  (median of %d; %.1fx the bare read)\n", openMedian,
                    kRounds, bareMedian > 0 ? openMedian / bareMedian : 0.0);
        std::printf("opening per page:                  %8.3f ms\n", openMedian / pageCounts.at(site));
        std::printf("CPU time of the opening:           %8.1f ms  (median, all threads)\n", median(cpu));
        std::printf("page files rewritten by opening:   %8d\n", rewritten);
        std::fflush(stdout);
    }
    if (!ok)
        std::printf("a site did not open\n");
    window.close();
    UserSession::instance().clear();
    WebProject::setCurrentProject(nullptr);
    return ok ? 0 : 1;
}
