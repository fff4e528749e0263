// Sites generated on one, two and eight threads: every file, the site's file list, the
// console and the status come out the same; a stop ends the run with nothing half-written.
#include "../../bench/BenchSite.h"
#include "model/GenerationFixture.h"

#include "util/FileSystemUtil.h"
#include "values/PageMultilanguageSettings.h"

#include "support/FolderSnapshot.h"
#include "support/TempHome.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

namespace {

// A block that stops the run while its page is written.
class StoppingBlock : public BlockData
{
public:
    void writeHtmlVersion(GenerationContext *context, int zIndex) override
    {
        if (context->isOutputEnabled())
            context->getProjectGeneration()->stopTask();
        BlockData::writeHtmlVersion(context, zIndex);
    }
};

// Counts the pages that write a block once the run has been told to stop: only the pages the
// other threads had under way may, whatever the machine's speed.
std::atomic<int> g_writtenAfterStop{0};
// Set, a page waits for the stop before it writes, so that the page that stops the run is
// under way while the others are, however the machine schedules the threads.
std::atomic<bool> g_holdUntilStop{false};

class StopWatchBlock : public BlockData
{
public:
    void writeHtmlVersion(GenerationContext *context, int zIndex) override
    {
        if (context->isOutputEnabled() && g_holdUntilStop) {
            QDeadlineTimer bound(QvTest::stateWait(1));
            while (!context->getProjectGeneration()->isStopRequested() && !bound.hasExpired())
                QThread::msleep(1);
        }
        if (context->isOutputEnabled() && context->getProjectGeneration()->isStopRequested())
            ++g_writtenAfterStop;
        BlockData::writeHtmlVersion(context, zIndex);
    }
};

// The pages folder lists what a run generates; the page cache holds their content.
void listPage(WebProject &project, const QString &name)
{
    QFile file(project.projectContext().pagesPath() + name);
    if (file.open(QIODevice::WriteOnly))
        file.write("<page/>");
}

void benchPages(GenerationFixture &site, int count, const QStringList &languages)
{
    const QStringList images = bench::writeImages(site.project.projectContext().imagesPath(), 12);
    PageMultilanguageSettings multilingual;
    multilingual.setSupported(!languages.first().isEmpty());
    for (int i = 0; i < count; ++i) {
        const QString name = i == 0 ? QStringLiteral("Home.wpml") : QStringLiteral("Page%1.wpml").arg(i, 3, 10, QLatin1Char('0'));
        WebPageData *page = site.newPage(name, QStringLiteral("P%1").arg(i));
        page->setMultilanguage(multilingual);
        bench::addComponents(page, i, languages, images);
        listPage(site.project, name);
    }
}

// Pages sharing a template and a footer, beside pages of their own.
void templatedPages(GenerationFixture &site, int count)
{
    WebPageData *model = site.newPage(QStringLiteral("Model.wtml"), QStringLiteral("T1"));
    GenerationFixture::addBlock(model, QStringLiteral("t"), QRect(0, 0, 300, 50), 9000);
    WebPageData *footer = site.newPage(QStringLiteral("Footer.wpml"), QStringLiteral("B1"));
    GenerationFixture::addBlock(footer, QStringLiteral("f"), QRect(0, 0, 300, 40), 3);
    footer->background().setTemplateName(QStringLiteral("Model.wtml"));
    model->background().setPageFooter(QStringLiteral("Footer.wpml"));
    listPage(site.project, QStringLiteral("Model.wtml"));
    listPage(site.project, QStringLiteral("Footer.wpml"));
    for (int i = 0; i < count; ++i) {
        const QString name = i == 0 ? QStringLiteral("Home.wpml") : QStringLiteral("P%1.wpml").arg(i, 2, 10, QLatin1Char('0'));
        WebPageData *page = site.newPage(name, QStringLiteral("I%1").arg(i));
        if (i % 2)
            page->background().setTemplateName(QStringLiteral("Model.wtml"));
        for (int j = 0; j < 4; ++j)
            GenerationFixture::addBlock(page, QStringLiteral("b%1_%2").arg(i).arg(j), QRect(10 * j, 60 * j, 200, 40), j)
                ->caption = QStringLiteral("Block %1 of page %2").arg(j).arg(i);
        listPage(site.project, name);
    }
}

struct Run
{
    QMap<QString, QByteArray> files;
    QStringList generated;
    QStringList console;
    QStringList status;
    QStringList failures;
    bool finished = false;
};

// One run of the site into a work folder of its own, with a status of its own.
// Each blocked name is taken by a folder, so that its file cannot be written.
Run generate(GenerationFixture &site, int threads, const QString &folder, const QStringList &blocked = {})
{
    const QByteArray outer = qgetenv("QV_GENERATION_THREADS");
    qputenv("QV_GENERATION_THREADS", QByteArray::number(threads));
    PublicationRequest request = site.request;
    request.WorkPath = site.folder.path() + QLatin1Char('/') + folder + QLatin1Char('/');
    QDir().mkpath(request.WorkPath);
    for (const QString &name : blocked)
        QDir().mkpath(request.WorkPath + name);
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation(nullptr, request, &status);
    QSignalSpy console(&generation, &ProjectGeneration::consoleInformations);
    Run run;
    generation.buildModifiedElements();
    run.finished = generation.generateSite();
    run.generated = generation.getGeneratedFiles();
    run.failures = generation.getBuildFailures();
    // The size counts the time comments, whose length goes with the second.
    static const QRegularExpression size(QStringLiteral("\\(size=[^)]*\\)$"));
    for (const QList<QVariant> &line : std::as_const(console))
        run.console.append(line.first().toString().replace(size, QStringLiteral("(size)")));
    for (const SynchroElement &element : status.elements())
        run.status.append(element.name() + QLatin1Char(' ') + element.id() + (element.isSeen() ? " seen" : ""));
    const QMap<QString, QByteArray> files = folderContents(request.WorkPath);
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        run.files.insert(file.key(), withFixedTime(file.value()));
    if (outer.isEmpty())
        qunsetenv("QV_GENERATION_THREADS");
    else
        qputenv("QV_GENERATION_THREADS", outer);
    return run;
}

} // namespace

class tst_ParallelGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void threadCount_data();
    void threadCount();
    void sameOutput_data();
    void sameOutput();
    void stopEndsPromptly_data();
    void stopEndsPromptly();

private:
};

void tst_ParallelGeneration::initTestCase()
{
    // The installed version comes from the fixture's version file.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_SOURCE_DIR "/tests/model/data/generation")));
}

void tst_ParallelGeneration::threadCount_data()
{
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("expected");
    const int cores = QThread::idealThreadCount();
    QTest::newRow("one per core") << QByteArray() << 0 << cores;
    QTest::newRow("setting") << QByteArray() << 3 << 3;
    QTest::newRow("environment over setting") << QByteArray("1") << 3 << 1;
    QTest::newRow("environment alone") << QByteArray("8") << 0 << 8;
    QTest::newRow("environment not a count") << QByteArray("many") << 0 << cores;
}

void tst_ParallelGeneration::threadCount()
{
    QFETCH(QByteArray, environment);
    QFETCH(int, setting);
    QFETCH(int, expected);
    const TempHome home;
    // The count the suite runs with is put back afterwards.
    const QByteArray outer = qgetenv("QV_GENERATION_THREADS");
    qunsetenv("QV_GENERATION_THREADS");
    if (setting > 0)
        QSettings().setValue(QStringLiteral("generator/threads"), setting);
    if (!environment.isEmpty())
        qputenv("QV_GENERATION_THREADS", environment);
    const int threads = ProjectGeneration::generationThreadCount();
    qunsetenv("QV_GENERATION_THREADS");
    if (!outer.isEmpty())
        qputenv("QV_GENERATION_THREADS", outer);
    QSettings().remove(QStringLiteral("generator/threads"));
    QCOMPARE(threads, expected);
}

void tst_ParallelGeneration::sameOutput_data()
{
    using Setup = std::function<void(GenerationFixture &)>;
    QTest::addColumn<int>("renderings");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("blocked");
    const auto copied = [](const char *from, const QString &home) {
        return Setup([from, home](GenerationFixture &site) {
            QVERIFY(FileSystemUtil::copyDirectory(QString::fromUtf8(from), site.folder.path(), QString()));
            site.project.projectContext().setHomePage(home);
            site.project.generalSettings().setAccessPassword(QStringLiteral("secret"));
            site.project.multilanguage().setMultilanguage(true);
            site.project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("de")});
        });
    };
    for (int renderings : {1, 3}) {
        const QByteArray suffix = renderings == 1 ? " html" : " flash and mobile";
        QTest::newRow(("model site" + suffix).constData())
            << renderings << copied(QV_SOURCE_DIR "/tests/model/data/site", QStringLiteral("Home.wpml")) << QStringList();
        QTest::newRow(("search site" + suffix).constData())
            << renderings << copied(QV_TEST_DATA "/search_site", QStringLiteral("home.wpml")) << QStringList();
        // A page whose file cannot be written is told in its place.
        QTest::newRow(("template and footer" + suffix).constData())
            << renderings << Setup([](GenerationFixture &site) { templatedPages(site, 12); })
            << QStringList{QStringLiteral("vrenk_P04.html"), QStringLiteral("vrenk_P05.html")};
    }
    QTest::newRow("bench run site") << 1 << Setup([](GenerationFixture &site) {
        const QStringList languages = {QStringLiteral("en"), QStringLiteral("de")};
        site.project.multilanguage().setMultilanguage(true);
        site.project.multilanguage().setLanguages(languages);
        benchPages(site, 24, languages);
    }) << QStringList{QStringLiteral("img_photo03.png")};
    QTest::newRow("bench page site") << 3 << Setup([](GenerationFixture &site) { benchPages(site, 24, {QString()}); })
                                     << QStringList();
}

void tst_ParallelGeneration::sameOutput()
{
    using Setup = std::function<void(GenerationFixture &)>;
    QFETCH(int, renderings);
    QFETCH(Setup, setup);
    QFETCH(QStringList, blocked);
    GenerationFixture site(renderings);
    setup(site);
    // A first run settles what a run gives the project once (names, language records).
    generate(site, 1, QStringLiteral("first"));
    const Run one = generate(site, 1, QStringLiteral("one"), blocked);
    QVERIFY(one.finished);
    QVERIFY(one.files.size() > 3);
    for (const QString &name : blocked) {
        QVERIFY2(one.console.contains(QStringLiteral("error building ") + name), qPrintable(one.console.join('\n')));
        // A page or a picture not made fails the run.
        QVERIFY2(!one.failures.filter(QLatin1Char(' ') + name).isEmpty(), qPrintable(one.failures.join('\n')));
    }
    QCOMPARE(one.failures.size(), blocked.size());
    for (int threads : {2, 8}) {
        const Run many = generate(site, threads, QStringLiteral("threads%1").arg(threads), blocked);
        QVERIFY(many.finished);
        QCOMPARE(many.files.keys(), one.files.keys());
        for (auto file = one.files.cbegin(); file != one.files.cend(); ++file) {
            if (many.files.value(file.key()) != file.value())
                QFAIL(qPrintable(QStringLiteral("%1 differs on %2 threads").arg(file.key()).arg(threads)));
        }
        QCOMPARE(many.generated, one.generated);
        QCOMPARE(many.console, one.console);
        QCOMPARE(many.failures, one.failures);
        QCOMPARE(many.status, one.status);
    }
}

void tst_ParallelGeneration::stopEndsPromptly_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("eight threads") << 8;
}

void tst_ParallelGeneration::stopEndsPromptly()
{
    QFETCH(int, threads);
    const int pageCount = 60;
    GenerationFixture site(1);
    templatedPages(site, pageCount);
    for (int i = 0; i < pageCount; ++i) {
        const QString name = i == 0 ? QStringLiteral("Home.wpml") : QStringLiteral("P%1.wpml").arg(i, 2, 10, QLatin1Char('0'));
        if (name != QLatin1String("P02.wpml"))
            site.project.getPage(name)->components().prepend(new StopWatchBlock);
    }
    const Run whole = generate(site, 1, QStringLiteral("whole"));
    QVERIFY(whole.finished);
    site.project.getPage(QStringLiteral("P02.wpml"))->components().append(new StoppingBlock);
    g_writtenAfterStop = 0;
    g_holdUntilStop = threads > 1;
    const auto release = qScopeGuard([] { g_holdUntilStop = false; });

    const Run stopped = generate(site, threads, QStringLiteral("stopped"));
    QVERIFY(!stopped.finished);
    QStringList pages;
    for (const QString &name : stopped.files.keys()) {
        if (name.endsWith(QLatin1String(".html")))
            pages.append(name);
    }
    // The pages under way when the stop came are finished; none is started after it.
    QVERIFY2(g_writtenAfterStop.load() <= threads - 1, qPrintable(pages.join(QLatin1Char(' '))));
    QVERIFY(pages.size() < pageCount);
    QVERIFY2(pages.contains(QStringLiteral("vrenk_P02.html")), qPrintable(pages.join(QLatin1Char(' '))));
    // Every file written is whole, and the status holds no page that is not on the disk.
    for (const QString &name : std::as_const(pages)) {
        if (name != QLatin1String("vrenk_P02.html"))
            QCOMPARE(stopped.files.value(name), whole.files.value(name));
    }
    for (const QString &entry : stopped.status) {
        const QString name = entry.section(QLatin1Char(' '), 0, 0);
        if (name.endsWith(QLatin1String(".html")))
            QVERIFY2(stopped.files.contains(name), qPrintable(name));
    }
}

QV_TEST_MAIN(tst_ParallelGeneration)
#include "tst_ParallelGeneration.moc"
