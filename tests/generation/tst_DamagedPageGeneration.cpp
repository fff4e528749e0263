/*
 * Checks that a site with absurd counts in one page file is still generated, in bounded memory.
 * The first test builds and saves a two-page site, overwrites three counts in the second page's
 * file, and then starts this same program again to run generateInChild(). The child finds the site
 * through an environment variable, limits its own memory, generates the site and inspects the
 * messages and the HTML. The parent then judges the child by its exit code and its output. The
 * child runs apart because the memory limit applies to a whole process.
 */
#include "support/ProcessWait.h"
#include "support/SavedComponent.h"

#include "generation/ProjectGeneration.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "shop/MarketItemLanguageData.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <memory>

namespace {

// Carries the temporary folder from the parent to the child. When it is empty, generateInChild()
// knows it was not started by the parent and skips itself.
const char *const kSiteVariable = "QV_DAMAGED_SITE";

// AddressSanitizer reserves terabytes of address space as it starts, so a bounded address space
// stops it at once: under it, the child's memory is bounded by the sanitizer's own options.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// A file that cannot be opened gives an empty array, so a caller must check for something that has
// to be there before it checks that something is absent.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as a failure too, so a half-written page file cannot pass for the damaged
// one the test wants.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

void htmlBlock(WebPageData *page, const QString &unid, const QString &code)
{
    std::unique_ptr<VrenkDataGeneric> block =
        savedComponent(QStringLiteral("VrenkDataHtml"), savedGeometry(QPoint(10, 400), QSize(200, 40))
                                                            + QStringLiteral("<html_data>")
                                                            + savedValue(QStringLiteral("code_html"), code)
                                                            + QStringLiteral(R"(<active val="true"/></html_data>)")
                                                            + savedValue(QStringLiteral("unid"), unid));
    block->setPageKey(page);
    // release() hands the raw pointer to the page's list, so the unique_ptr does not delete a
    // block that the page still refers to.
    page->components().append(block.release());
}

// A shop whose products have 2, 3 and 4 values in options 1, 2 and 3.
VrenkDataMarketPlace *shop(WebPageData *page, const QString &unid)
{
    auto *data = new VrenkDataMarketPlace;
    data->unid = unid;
    data->setPageKey(page);
    data->geometry.size = QSize(420, 320);
    VrenkDataMarketPlaceItem product;
    product.price = 12;
    // The members count the options from 0 while the generation message counts them from 1:
    // nb_option_1_vals is reported as option 2.
    product.nb_option_0_vals = 2;
    product.nb_option_1_vals = 3;
    product.nb_option_2_vals = 4;
    data->market_items.items.append(product);
    MarketItemLanguageData texts;
    texts.title = QStringLiteral("Shirt");
    texts.options_0 = QStringList{QStringLiteral("S"), QStringLiteral("M")};
    // One entry of texts goes with the one product, and its two values for the first option match
    // nb_option_0_vals.
    data->languageData(QString())->items.append(texts);
    data->xml_definition.setFolder(data->marketFolder());
    data->refreshDefinitionScript();
    page->components().append(data);
    return data;
}

// A form of two fields.
void form(WebPageData *page, const QString &unid)
{
    // The field count of 2 agrees with the two OBJECT entries; the test later raises the count
    // alone and leaves the entries as they are.
    std::unique_ptr<VrenkDataGeneric> data = savedComponent(
        QStringLiteral("VrenkDataForm"),
        savedGeometry(QPoint(450, 10), QSize(300, 200))
            + QStringLiteral(R"(<nb_form_fields val="2"/><form_items><OBJECT><type val="1"/></OBJECT>)"
                             R"(<OBJECT><type val="1"/></OBJECT></form_items>)"
                             R"(<form_button_props><text-style><align val="center"/></text-style></form_button_props>)")
            + savedValue(QStringLiteral("unid"), unid));
    data->setPageKey(page);
    page->components().append(data.release());
}

} // namespace

// A page file whose counts are damaged (option value counts of a shop's product, a form's field
// count): generation names the damaged component and writes everything else, within a 2 GB
// address space, where a count taken as it stands would ask for far more.
class tst_DamagedPageGeneration : public QObject
{
    Q_OBJECT

private slots:
    void damagedComponentIsNamedAndTheRestGenerated();
    void generateInChild();
};

void tst_DamagedPageGeneration::damagedComponentIsNamedAndTheRestGenerated()
{
    // The library files of a new site come from the data folder beside the program.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    // The guard is set right after the change because a failing QVERIFY returns from the function,
    // and the old folder must come back then as well.
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    QTemporaryDir folder;
    const QString root = folder.path() + QStringLiteral("/site/");
    QVERIFY(QDir().mkpath(root) && QDir().mkpath(folder.path() + QStringLiteral("/out")));
    {
        // The inner scope destroys this project before the child opens the same site from its
        // files.
        WebProject project;
        QVERIFY(project.open(root, true));
        project.loadVirtualDirectories(false);
        WebProject::setCurrentProject(&project);
        // Declared after the project, so it runs first on the way out and the current project
        // never points at a destroyed object.
        const auto noProject = qScopeGuard([] { WebProject::setCurrentProject(nullptr); });
        const QString home = project.newPage(false, true);
        const QString damaged = project.newPage(false, true);
        project.projectContext().setHomePage(home);
        WebPageData *homePage = project.getPage(home);
        WebPageData *damagedPage = project.getPage(damaged);
        QVERIFY(homePage && damagedPage);
        // The home page gets the same kind of shop with its counts left intact, to show that a
        // shop as such is not dropped.
        shop(homePage, QStringLiteral("shop0"));
        htmlBlock(homePage, QStringLiteral("html0"), QStringLiteral("<p>home-marker</p>"));
        shop(damagedPage, QStringLiteral("shop1"));
        form(damagedPage, QStringLiteral("form1"));
        htmlBlock(damagedPage, QStringLiteral("html1"), QStringLiteral("<p>damaged-page-marker</p>"));
        QVERIFY(homePage->save() && damagedPage->save());
        QVERIFY(project.saveProject());

        const QString path = damagedPage->filePath();
        QByteArray bytes = readAll(path);
        // Each text must occur exactly once in the saved file. Otherwise a replacement below could
        // silently change nothing, or change more than the one count it is meant for.
        for (const char *count : {"<nb_option_1_vals val=\"3\"/>", "<nb_option_2_vals val=\"4\"/>",
                                  "<nb_form_fields val=\"2\"/>"})
            QCOMPARE(bytes.count(count), 1);
        // The new values still fit a signed 32-bit integer, whose largest value is 2147483647, so
        // they can be read as huge positive counts instead of failing as numbers.
        bytes.replace("<nb_option_1_vals val=\"3\"/>", "<nb_option_1_vals val=\"2000000000\"/>");
        bytes.replace("<nb_option_2_vals val=\"4\"/>", "<nb_option_2_vals val=\"2147483647\"/>");
        bytes.replace("<nb_form_fields val=\"2\"/>", "<nb_form_fields val=\"2000000000\"/>");
        QVERIFY(writeAll(path, bytes));
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kSiteVariable), folder.path());
    if (kAddressSanitizer) {
        const QString options = QStringLiteral("ASAN_OPTIONS");
        // Options already set in the environment are kept, and the two memory limits are added
        // after them, separated by colons.
        environment.insert(options, environment.value(options)
                                        + QStringLiteral(":max_allocation_size_mb=2048:hard_rss_limit_mb=2048"));
    }
    child.setProcessEnvironment(environment);
    // Merging both channels puts everything the child printed into the message of a failed check.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // A Qt Test program that is given a function name as its argument runs just that test
    // function.
    QvTest::startHelper(child, QCoreApplication::applicationFilePath(), {QStringLiteral("generateInChild")});
    QVERIFY(QvTest::waitForProcess(child));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // A skipped test also ends with exit code 0, so the PASS line is needed to prove that the
    // child really ran its checks.
    QVERIFY2(output.contains("PASS   : tst_DamagedPageGeneration::generateInChild()"), output.constData());
}

// Run by the test above in a process of its own, whose address space it bounds to 2 GB.
void tst_DamagedPageGeneration::generateInChild()
{
    const QString folder = qEnvironmentVariable(kSiteVariable);
    if (folder.isEmpty())
        QSKIP("runs in the child process of damagedComponentIsNamedAndTheRestGenerated");
    if (!kAddressSanitizer) {
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_AS, &limit), 0);
        // 2 << 30 is 2147483648 bytes. Just the soft limit is lowered to it, and just when the
        // hard limit is higher or infinite, because a soft limit may not exceed the hard one.
        const rlim_t bound = rlim_t(2) << 30;
        if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max > bound)
            limit.rlim_cur = bound;
        QCOMPARE(setrlimit(RLIMIT_AS, &limit), 0);
    }
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));

    const QString work = folder + QStringLiteral("/out/");
    WebProject project;
    QVERIFY(project.open(folder + QStringLiteral("/site/"), false));
    project.loadVirtualDirectories(false);
    WebProject::setCurrentProject(&project);
    const auto noProject = qScopeGuard([] { WebProject::setCurrentProject(nullptr); });
    const QStringList pages = project.getPagesList(WebProject::PageListPages);
    // Below, entry 0 is taken as the home page and entry 1 as the damaged one, the order in which
    // the parent created them.
    QCOMPARE(pages.size(), 2);

    PublicationRequest request;
    request.project = &project;
    request.WorkPath = work;
    WebSiteSynchronizationStatus status;
    ProjectGeneration run(nullptr, request, &status);
    // The spy must exist before the first build step, or messages sent earlier would be lost.
    QSignalSpy console(&run, &ProjectGeneration::consoleInformations);
    run.buildModifiedElements();
    QVERIFY(run.generateSite());
    QStringList lines;
    for (const QList<QVariant> &signal : std::as_const(console))
        lines << signal.value(0).toString();
    const QString damagedName = pages.at(1);
    const QStringList reports = lines.filter(QStringLiteral(" is damaged "));
    // Exactly one report is expected for the shop although two of its counts are damaged: the
    // check names the first bad one, option 2, and does not go on to option 3. The form gives no
    // such message.
    QCOMPARE(reports,
             QStringList{QStringLiteral("The component VrenkDataMarketPlace shop1 of the page %1 is damaged and left out "
                                        "of the site: product 1: option 2 counts 2000000000 values, more than 1000")
                             .arg(damagedName)});

    const QString homeFile = project.getPage(pages.at(0))->getHtmlVersionFileName(QString());
    const QString damagedFile = project.getPage(damagedName)->getHtmlVersionFileName(QString());
    QVERIFY(run.getGeneratedFiles().contains(homeFile));
    QVERIFY(run.getGeneratedFiles().contains(damagedFile));
    const QByteArray homeHtml = readAll(work + homeFile);
    // The marker proves that the file was read and has content; the same check comes first for the
    // damaged page, since an empty text would pass the test for the missing shop.
    QVERIFY(homeHtml.contains("home-marker"));
    QVERIFY(homeHtml.contains("market-main-kx-id-shop0"));
    const QByteArray damagedHtml = readAll(work + damagedFile);
    QVERIFY(damagedHtml.contains("damaged-page-marker"));
    // The form stays on the page in spite of its stored count of 2000000000 fields, while the shop
    // beside it is left out.
    QVERIFY(damagedHtml.contains("kx-id-form1"));
    QVERIFY(!damagedHtml.contains("kx-id-shop1"));
}

QV_TEST_MAIN(tst_DamagedPageGeneration)
#include "tst_DamagedPageGeneration.moc"
