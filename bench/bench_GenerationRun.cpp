// A whole generation run over a 200-page site in two languages, then the run
// after one page edit, timed in the same process next to the full run.
#include "../tests/model/GenerationFixture.h"

#include "values/PageMultilanguageSettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

// Gives the milliseconds of one run. newRun() comes before the timer starts, so its cost stays out
// of the figure; nanoseconds are divided by 1e6 to keep the fraction. The caller passes the same
// site each time, so a later call measures what changed since the one before.
double timedRun(GenerationFixture &site)
{
    site.newRun();
    QElapsedTimer timer;
    timer.start();
    site.run->buildModifiedElements();
    site.run->generateSite();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int pageCount = 200;
    GenerationFixture site(1);
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
    site.project.generalSettings().setSitemapEnabled(false);
    PageMultilanguageSettings languages;
    languages.setSupported(true);
    QList<WebPageData *> pages;
    for (int i = 0; i < pageCount; ++i) {
        // The number is padded to three digits: 7 gives Page007.wpml.
        const QString name = i == 0 ? QStringLiteral("Home.wpml") : QStringLiteral("Page%1.wpml").arg(i, 3, 10, QLatin1Char('0'));
        WebPageData *page = site.newPage(name, QStringLiteral("P%1").arg(i));
        page->setMultilanguage(languages);
        for (int j = 0; j < 20; ++j)
            GenerationFixture::addBlock(page, QStringLiteral("c%1_%2").arg(i).arg(j), QRect(10 * j, 30 * j, 200, 40), j)
                ->caption = QStringLiteral("Block %1 of page %2").arg(j).arg(i);
        // The run lists the pages from the pages folder; the cache holds their content.
        QFile file(site.project.projectContext().pagesPath() + name);
        // The QFile is closed, and so flushed, when it leaves scope at the end of each pass,
        // before the first timed run.
        if (file.open(QIODevice::WriteOnly))
            file.write("<page/>");
        pages.append(page);
    }

    const double full = timedRun(site);
    // Taken before the next timedRun(), so that the count belongs to the full run.
    const qsizetype files = site.run->getGeneratedFiles().size();

    WebPageData *edited = pages.at(pageCount / 2);
    // The blocks stay as they are: new values in the page's three stamps stand for the edit.
    for (PageReference *stamp : {&edited->synchroPage(), &edited->synchroXmlPage(), &edited->synchroDhtmlPage()})
        stamp->setModification(QStringLiteral("edited"));
    const double afterEdit = timedRun(site);
    // No stamp is touched since the previous run.
    const double unchanged = timedRun(site);

    std::printf("pages: %d in 2 languages, files: %lld\n", pageCount, static_cast<long long>(files));
    // A page counts once per language in the second rate: 500 ms would give 400 pages/s and 800
    // page files/s.
    std::printf("full run:                %9.1f ms  (%.1f pages/s, %.1f page files/s)\n", full,
                full > 0 ? pageCount * 1000.0 / full : 0.0, full > 0 ? 2 * pageCount * 1000.0 / full : 0.0);
    std::printf("run after one page edit: %9.1f ms  (%.3f of the full run)\n", afterEdit,
                full > 0 ? afterEdit / full : 0.0);
    std::printf("run with nothing changed:%9.1f ms  (%.3f of the full run)\n", unchanged,
                full > 0 ? unchanged / full : 0.0);
    // Only the file count decides the exit code, with 400 as the minimum; the timings never fail
    // the run.
    return files >= 2 * pageCount ? 0 : 1;
}
