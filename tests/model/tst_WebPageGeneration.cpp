/*
 * Generates small sites built in memory and compares the files, text buffers and block positions
 * with fixed expectations. A test builds its own GenerationFixture, adds pages and blocks, then
 * either runs the whole generation and reads the output folder, or calls one writer with a
 * GenerationContext and reads back the buffer. Pages refer to their template and footer by file
 * name, so the order in which they are created matters little, but the links must be set before
 * the run. Tests that generate twice call newRun() in between; the page objects and their stamps
 * live on across it. The golden and browser tests share one home page.
 */
#include "GenerationFixture.h"

#include "support/FileBytes.h"
#include "support/HeadlessBrowser.h"

#include "model/ProjectGeneralSettings.h"
#include "values/LanguageDependantDataPage.h"
#include "values/LanguageDependantDataProject.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The macro is joined to the literal at compile time, so it has to expand to a string literal
// itself. The trailing slash matters, since the data tag is appended directly.
const QString kGolden = QStringLiteral(QV_TEST_DATA "/generation/golden/");

// The project title is set on each call, the page title only on request. The cast is unchecked and
// relies on a page's language records being LanguageDependantDataPage.
void setTexts(WebProject &project, WebPageData *page, const QString &language, const QString &projectTitle,
              const QString &pageTitle)
{
    project.generalSettings().languageData(language, true)->setTitle(projectTitle);
    // Tests for null, not for empty: QString() leaves the page title alone, while an empty but
    // non-null string would still be stored.
    if (!pageTitle.isNull())
        static_cast<LanguageDependantDataPage *>(page->languageData(language, true))->setWebTitle(pageTitle);
}

// The home page of the fixture: two blocks, one overlapping the other.
WebPageData *fixtureHome(GenerationFixture &site)
{
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    // The ampersand and the accent in the page title go through the entity conversion: as the
    // headBlock rows show, & becomes &#38; and é becomes &#233;.
    setTexts(site.project, home, QString(), QStringLiteral("Site"), QStringLiteral("Home & café"));
    PageSize workspace;
    // The width of 600 is what browserPlacesBlocks uses to compute the centring shift, so the two
    // must change together.
    workspace.setSize(QSize(600, 400));
    workspace.setCentered(true);
    home->background().setWorkspace(workspace);
    // Raw non-ASCII text in both renderings shows a wrong encoding.
    GenerationFixture::addBlock(home, QStringLiteral("a"), QRect(10, 20, 200, 100), 1)->caption =
        QStringLiteral("Crème brûlée");
    // Block a covers x 10 to 209 and y 20 to 119, block b covers x 100 to 249 and y 60 to 359, so
    // they share x 100 to 209 and y 60 to 119. The bottom of b, 359, sets the page height.
    GenerationFixture::addBlock(home, QStringLiteral("b"), QRect(100, 60, 150, 300), 0)->colour = QStringLiteral("#00ff00");
    return home;
}

// Compares the written file with its golden copy; QV_WRITE_GOLDEN=1 writes the golden copy instead.
void compareGolden(const QString &written, const QString &golden, const QString &cwd)
{
    // The time of generation and the working directory differ between runs and machines. Both are
    // replaced by fixed text before anything is compared or stored, so the golden copies hold the
    // placeholders too.
    QByteArray bytes = withFixedTime(fileBytes(written));
    bytes.replace(cwd.toUtf8(), "$CWD");
    // Only the presence of the variable counts, so even an empty value or 0 switches to writing.
    // Nothing is compared in that mode, and the test passes if the file can be written.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN")) {
        QDir().mkpath(QFileInfo(golden).path());
        QVERIFY(writeFileBytes(golden, bytes));
        return;
    }
    const QByteArray expected = fileBytes(golden);
    // The whole contents decide; the split into lines below only serves to report the first
    // difference instead of two full files.
    if (bytes != expected) {
        const QList<QByteArray> a = bytes.split('\n');
        const QList<QByteArray> e = expected.split('\n');
        for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
            const QByteArray left = a.value(i, "<none>");
            const QByteArray right = e.value(i, "<none>");
            // QFAIL returns from this helper only. The test is marked as failed, but the caller's
            // loop goes on to the next file, so one run can report several files.
            if (left != right)
                QFAIL(qPrintable(QStringLiteral("%1 line %2:\n  written: %3\n expected: %4")
                                     .arg(golden)
                                     .arg(i + 1)
                                     .arg(QString::fromUtf8(left), QString::fromUtf8(right))));
        }
    }
}

} // namespace

// Qt Test finds the private slots through the meta object: initTestCase runs once before the
// others, and a slot ending in _data supplies the rows for the slot of the same name without the
// suffix. The tests share nothing but the working directory, so they can be run singly.
class tst_WebPageGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void goldenFiles_data();
    void goldenFiles();
    void timeCommentDiffersOnly();
    void headBlock_data();
    void headBlock();
    void pageObject_data();
    void pageObject();
    void pageHeight_data();
    void pageHeight();
    void libraryFiles_data();
    void libraryFiles();
    void libraryFilesIntoGivenList();
    void flashDataVariables();
    void flashMovie_data();
    void flashMovie();
    void secondRunIsUpToDate();
    void staleFlashElementIsRewritten();
    void failedOutputIsRetried();
    void footerCycleEnds();
    void footerCycleLoadsFromFiles();
    void underConstructionWritesNoComponent();
    void templateLanguages();
    void browserPlacesBlocks();

private:
    // Set once in initTestCase and read by goldenFiles, which has this path replaced by $CWD in
    // the written files.
    QString m_cwd;
};

void tst_WebPageGeneration::initTestCase()
{
    // The installed version comes from the fixture's version file.
    m_cwd = QStringLiteral(QV_TEST_DATA "/generation");
    // A failure here makes Qt Test skip the remaining tests, which would otherwise read relative
    // paths from the wrong folder.
    QVERIFY(QDir::setCurrent(m_cwd));
    // Read back because currentPath() is absolute and may be spelled differently from the macro,
    // for example when a symbolic link is involved. The replacement in compareGolden is a plain
    // byte search and needs the exact spelling.
    m_cwd = QDir::currentPath();
}

void tst_WebPageGeneration::goldenFiles_data()
{
    QTest::addColumn<QString>("kind");
    // 1 gives the HTML page alone, 2 the Flash page with its data file, and 3 both renderings,
    // with the mobile page in a file of its own.
    QTest::addColumn<int>("renderings");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QStringList>("files");
    // Even a Flash-only site has an index.html, the page that embeds the movie; the content goes
    // into the data file beside it.
    const QStringList flash = {QStringLiteral("index.html"), QStringLiteral("index_datas.xml")};
    const QStringList mobile = flash + QStringList{QStringLiteral("index_m.html")};
    QTest::newRow("html") << "html" << 1 << false << QStringList{QStringLiteral("index.html")};
    QTest::newRow("flash") << "flash" << 2 << false << flash;
    QTest::newRow("mobile") << "mobile" << 3 << false << mobile;
    QTest::newRow("protected") << "protected" << 3 << false << mobile;
    QTest::newRow("construction") << "construction" << 3 << false << mobile;
    // Shares its kind with the row above but not its tag. The golden folder is chosen by tag, so
    // the preview variant has its own expected files.
    QTest::newRow("construction_preview") << "construction" << 3 << true << mobile;
    QTest::newRow("template_footer") << "template_footer" << 3 << false << mobile;
}

// Builds the variant named by kind on top of the shared home page, generates once, then checks the
// exact set of files before their contents. The kinds html, flash and mobile match no branch and
// use the home page as it is.
void tst_WebPageGeneration::goldenFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, renderings);
    QFETCH(bool, preview);
    QFETCH(QStringList, files);
    GenerationFixture site(renderings, preview);
    WebPageData *home = fixtureHome(site);
    if (kind == QLatin1String("protected")) {
        site.project.generalSettings().setAccessPassword(QStringLiteral("secret"));
        home->setProtected(true);
    } else if (kind == QLatin1String("construction")) {
        home->setUnderConstruction(true);
    } else if (kind == QLatin1String("template_footer")) {
        // Links the pages in a loop: the home page uses the template, the template names the
        // footer, and the footer uses the same template again. Generation has to come to an end
        // and still write the blocks as the golden files have them.
        WebPageData *model = site.newPage(QStringLiteral("Model.wtml"), QStringLiteral("T1"));
        GenerationFixture::addBlock(model, QStringLiteral("t"), QRect(0, 0, 300, 50), 9000);
        WebPageData *footer = site.newPage(QStringLiteral("Footer.wpml"), QStringLiteral("B1"));
        GenerationFixture::addBlock(footer, QStringLiteral("f"), QRect(0, 0, 300, 40), 3);
        footer->background().setTemplateName(QStringLiteral("Model.wtml"));
        model->background().setPageFooter(QStringLiteral("Footer.wpml"));
        home->background().setTemplateName(QStringLiteral("Model.wtml"));
        // takeLast() removes the block from the list without destroying it, so the caller has to
        // delete it. Block a is then the only one left on the home page.
        delete home->components().takeLast();
        // Gives the home page's block the value 3 that the footer's block was also created with,
        // so this variant covers two blocks of equal order from different pages.
        static_cast<BlockData *>(home->components().first())->geometry.z = 3;
    }
    // generate() returns whether the page was already up to date. A new site has nothing current,
    // so the result must be false; true would mean that nothing was written.
    QVERIFY(!site.generate(home));
    QStringList written = QDir(site.outPath()).entryList(QDir::Files, QDir::Name);
    QStringList expected = files;
    expected.sort();
    // Both lists are in name order, so this is an exact comparison of sets: an unexpected extra
    // file fails just as a missing one does.
    QCOMPARE(written, expected);
    for (const QString &name : files) {
        // A protected page carries only the digest.
        QVERIFY(!fileBytes(site.outPath() + name).contains("secret"));
        compareGolden(site.outPath() + name, kGolden + QTest::currentDataTag() + QLatin1Char('/') + name, m_cwd);
    }
}

// Generates the same content in two separate sites. The HTML page may differ only in its time
// comment, whereas the mobile page must match byte for byte without any replacement.
void tst_WebPageGeneration::timeCommentDiffersOnly()
{
    GenerationFixture site(3);
    WebPageData *home = fixtureHome(site);
    site.generate(home);
    const QByteArray page = fileBytes(site.outPath() + QStringLiteral("index.html"));
    const QByteArray mobile = fileBytes(site.outPath() + QStringLiteral("index_m.html"));
    QVERIFY(page.startsWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\"><html lang=\"en\">\r\n"));
    // Shows that the page does contain a time comment for withFixedTime to replace; without one,
    // the comparison further down would prove nothing about it.
    QVERIFY(withFixedTime(page).contains("<!-- TIME -->\r\n"));
    GenerationFixture again(3);
    QVERIFY(!again.generate(fixtureHome(again)));
    QCOMPARE(withFixedTime(fileBytes(again.outPath() + QStringLiteral("index.html"))), withFixedTime(page));
    QCOMPARE(fileBytes(again.outPath() + QStringLiteral("index_m.html")), mobile);
}

// The rows cover two things: when the site's own head code is let through, and which text ends up
// in the title and the meta fields.
void tst_WebPageGeneration::headBlock_data()
{
    QTest::addColumn<QString>("headCode");
    QTest::addColumn<QString>("projectTitle");
    QTest::addColumn<QString>("pageTitle");
    QTest::addColumn<QString>("pageKeywords");
    QTest::addColumn<QString>("expected");
    const QString meta = QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\">\n"
                                        "<meta name=\"generator\" content=\"Quorvastelle 3.2.41 (Linux) \">\n");
    // The custom code is followed by two line feeds, hence the empty line before the end marker.
    // The block comes before the meta tags and is left out altogether when there is no head code.
    const QString custom = QStringLiteral("<!--BEGIN CUSTOM HEAD CODE-->\n<script>go()</script>\n\n<!--END CUSTOM HEAD CODE-->\n");
    QTest::newRow("custom code") << "<script>go()</script>" << "T" << "" << "" << custom + meta + "<title>T</title>\n<meta name=\"keywords\" content=\"\">\n<meta name=\"description\" content=\"\">\n";
    // Head code containing the lower-case word is dropped as a whole, including the x after the
    // comment. The next row shows that the match is case-sensitive.
    QTest::newRow("qrichtext skipped") << "<!-- qrichtext -->x" << "T" << "" << "" << meta + "<title>T</title>\n<meta name=\"keywords\" content=\"\">\n<meta name=\"description\" content=\"\">\n";
    QTest::newRow("upper case kept") << "QRICHTEXT" << "" << "" << ""
                                     << "<!--BEGIN CUSTOM HEAD CODE-->\nQRICHTEXT\n\n<!--END CUSTOM HEAD CODE-->\n" + meta
                                            + "<title>Site 1</title>\n<meta name=\"keywords\" content=\"\">\n<meta name=\"description\" content=\"\">\n";
    // The fallback works per field: the page has keywords but no title, so the title comes from
    // the project while the keywords stay the page's own.
    QTest::newRow("page text per field") << "" << "Project" << "" << "a, b" << meta + "<title>Project</title>\n<meta name=\"keywords\" content=\"a, b\">\n<meta name=\"description\" content=\"\">\n";
    QTest::newRow("page title wins") << "" << "Project" << "Page" << "" << meta + "<title>Page</title>\n<meta name=\"keywords\" content=\"\">\n<meta name=\"description\" content=\"\">\n";
    // A line feed is removed without a space in its place, so One and Two run together. Markup
    // characters and non-ASCII letters become decimal references, such as &#60; for the opening
    // bracket.
    QTest::newRow("line feeds and entities") << "" << "One\nTwo <&> é" << "" << "" << meta + "<title>OneTwo &#60;&#38;&#62; &#233;</title>\n<meta name=\"keywords\" content=\"\">\n<meta name=\"description\" content=\"\">\n";
    // With no title of its own or of the site, the page is named after the site.
    QTest::newRow("site's name") << "" << "" << "" << "" << meta + "<title>Site 1</title>\n<meta name=\"keywords\" content=\"\">\n<meta name=\"description\" content=\"\">\n";
    // A title of only a space and a line feed counts as no title, so the site's name is used just
    // as for an empty one.
    QTest::newRow("blank title") << "" << " \n" << "" << "" << meta + "<title>Site 1</title>\n<meta name=\"keywords\" content=\"\">\n<meta name=\"description\" content=\"\">\n";
}

// Calls writeHead alone, so the HTML text of the context holds the head block and nothing else,
// and can be compared in full.
void tst_WebPageGeneration::headBlock()
{
    QFETCH(QString, headCode);
    QFETCH(QString, projectTitle);
    QFETCH(QString, pageTitle);
    QFETCH(QString, pageKeywords);
    QFETCH(QString, expected);
    GenerationFixture site(1);
    SitePublicationSettings custom;
    custom.host_code = QStringLiteral("custom");
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("someone"), custom));
    // Puts the first site of the space into the request. The rows without a title expect its name,
    // Site 1, as the title.
    QVERIFY(space.getSite(0, site.request.webSite));
    WebPageData *page = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    site.project.generalSettings().setGlobalHeadCode(headCode);
    site.project.generalSettings().languageData(QString(), true)->setTitle(projectTitle);
    // The page record exists in each row, even with empty texts. An empty page title must
    // therefore fall back in the same way as a missing one.
    auto *record = static_cast<LanguageDependantDataPage *>(page->languageData(QString(), true));
    record->setWebTitle(pageTitle);
    record->setWebKeywords(pageKeywords);
    GenerationContext context(site.state.get(), page->fileName());
    page->writeHead(&context);
    QCOMPARE(context.getHtmlVersionText(), expected);
}

// The banner flag follows the preview flag, and the banner text is present only when the flag is
// 1.
void tst_WebPageGeneration::pageObject_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("expected");
    QTest::newRow("publication") << false
                                 << "<object id='WebPageData'>\n<preview v=\"0\"/>\n<has_banner v=\"0\"/>\n</object>\n";
    QTest::newRow("preview") << true
                             << "<object id='WebPageData'>\n<preview v=\"1\"/>\n<has_banner v=\"1\"/>\n"
                                "<banner_text v=\"Preview mode:you can publish this site on Internet\"/>\n</object>\n";
}

void tst_WebPageGeneration::pageObject()
{
    QFETCH(bool, preview);
    QFETCH(QString, expected);
    GenerationFixture site(2, preview);
    WebPageData *page = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    GenerationContext context(site.state.get(), page->fileName());
    // Opening and closing the object with no component in between leaves just the frame and its
    // properties in the data text.
    page->beginFlashPageObject(&context);
    page->endFlashPageObject(&context);
    QCOMPARE(context.getDataText(), expected);
}

// Heights build on QRect::bottom(), which is top + height - 1. A block at 51 with height 400 gives
// 450, and a footer block of height 100 adds its bottom of 99, making 549. A block ending at 149
// is raised to the minimum of 200.
void tst_WebPageGeneration::pageHeight_data()
{
    QTest::addColumn<QRect>("block");
    QTest::addColumn<int>("footer"); // height of the footer's block; 0 an empty footer, -1 no footer
    QTest::addColumn<int>("height");
    QTest::newRow("floor") << QRect(0, 0, 100, 150) << -1 << 200;
    QTest::newRow("bottom coordinate") << QRect(0, 51, 100, 400) << -1 << 450;
    QTest::newRow("footer adds its bottom") << QRect(0, 51, 100, 400) << 100 << 549;
    // A footer without blocks has a null rectangle, whose bottom() is -1. The sum is 450 - 1 =
    // 449, one less than without any footer.
    QTest::newRow("empty footer") << QRect(0, 51, 100, 400) << 0 << 449;
}

void tst_WebPageGeneration::pageHeight()
{
    QFETCH(QRect, block);
    QFETCH(int, footer);
    QFETCH(int, height);
    GenerationFixture site(1);
    WebPageData *page = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    GenerationFixture::addBlock(page, QStringLiteral("a"), block);
    // Any value from 0 up creates a footer page and links it, but 0 leaves it without a block.
    // With -1 the page names no footer at all.
    if (footer >= 0) {
        WebPageData *footerPage = site.newPage(QStringLiteral("Footer.wpml"), QStringLiteral("B1"));
        if (footer > 0)
            GenerationFixture::addBlock(footerPage, QStringLiteral("f"), QRect(0, 0, 100, footer));
        page->background().setPageFooter(QStringLiteral("Footer.wpml"));
    }
    site.generate(page);
    const QByteArray text = fileBytes(site.outPath() + QStringLiteral("index.html"));
    // The height is visible in two places of the page: as a script property, and in a div placed
    // 20 pixels above it, so at 180px for the minimum height of 200.
    QVERIFY2(text.contains("document.quorva_height_page=" + QByteArray::number(height) + ";"), text.constData());
    QVERIFY(text.contains("<div style=\"position:absolute;top:" + QByteArray::number(height - 20) + "px;"));
}

// The lists are compared in order, so the expected sequence is part of the contract. An HTML-only
// site takes the mobile scripts and not dalvorinthe.js, which comes with the Flash rendering.
void tst_WebPageGeneration::libraryFiles_data()
{
    QTest::addColumn<int>("renderings");
    QTest::addColumn<QStringList>("expected");
    const QStringList common = {QStringLiteral("dalvorinthe.css"), QStringLiteral("dalvorinthe.png"),
                                QStringLiteral("vrenk_resources.swf"), QStringLiteral("vrenk_tessaline.swf")};
    const QStringList mobile = {QStringLiteral("dalvorinthe_m.js"), QStringLiteral("excanvas.js"),
                                QStringLiteral("kx_photo_album.js"), QStringLiteral("kx_blog.js"),
                                QStringLiteral("kx_search.js"), QStringLiteral("kx_dynmenu.js"),
                                QStringLiteral("kx_emarket.js")};
    QTest::newRow("flash") << 2 << QStringList{QStringLiteral("dalvorinthe.js")} + common;
    QTest::newRow("html") << 1 << common + mobile;
    QTest::newRow("flash and mobile") << 3 << QStringList{QStringLiteral("dalvorinthe.js")} + common + mobile;
}

void tst_WebPageGeneration::libraryFiles()
{
    QFETCH(int, renderings);
    QFETCH(QStringList, expected);
    GenerationFixture site(renderings);
    WebPageData *page = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    BlockData *block = GenerationFixture::addBlock(page, QStringLiteral("a"), QRect(0, 0, 10, 10));
    // With a null list the names go into the page's own list, which libraryFiles() returns.
    // libraryFilesIntoGivenList covers the other case.
    page->collectLibraryFiles(nullptr);
    QCOMPARE(page->libraryFiles(), expected);
    QCOMPARE(block->getPageKey(), QStringLiteral("Home.wpml"));
}

void tst_WebPageGeneration::libraryFilesIntoGivenList()
{
    // Footer first, then template; each name once; a cycle between them ends.
    GenerationFixture site(2);
    WebPageData *page = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    WebPageData *footer = site.newPage(QStringLiteral("Footer.wpml"), QStringLiteral("B1"));
    site.newPage(QStringLiteral("Model.wtml"), QStringLiteral("T1"));
    page->background().setPageFooter(QStringLiteral("Footer.wpml"));
    page->background().setTemplateName(QStringLiteral("Model.wtml"));
    // Closes the loop: the home page's footer names the home page as its own footer. Without a
    // guard the collection would never return.
    footer->background().setPageFooter(QStringLiteral("Home.wpml"));
    page->collectLibraryFiles(nullptr);
    const QStringList own = page->libraryFiles();
    // One script plus the four common files; the footer and the template need the same five and
    // add no duplicates.
    QCOMPARE(own.size(), 5);
    // The given list already contains one of the names. It must keep its place at index 1, with
    // only the four missing names appended after it.
    QStringList given{QStringLiteral("x.js"), QStringLiteral("dalvorinthe.css")};
    page->collectLibraryFiles(&given);
    QCOMPARE(given, (QStringList{QStringLiteral("x.js"), QStringLiteral("dalvorinthe.css"), QStringLiteral("dalvorinthe.js"),
                                 QStringLiteral("dalvorinthe.png"), QStringLiteral("vrenk_resources.swf"),
                                 QStringLiteral("vrenk_tessaline.swf")}));
    // Collecting into a given list must leave the page's own list as it was.
    QCOMPARE(page->libraryFiles(), own);
}

void tst_WebPageGeneration::flashDataVariables()
{
    GenerationFixture site(2);
    WebPageData *page = site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P1"));
    GenerationContext context(site.state.get(), page->fileName());
    context.setLanguages(QString(), QStringLiteral("en"));
    // A value already present under a key the page sets must be replaced, not kept.
    QMap<QString, QString> variables{{QStringLiteral("vrenk_file"), QStringLiteral("old")}};
    page->collectFlashDataVariables(&context, variables);
    // The values are a file name, ?t= and the modification stamp of that file, so the address
    // changes whenever the stamp does. The video entry has an empty stamp. The whole map is
    // compared, so an additional key fails too.
    const QMap<QString, QString> expected{
        {QStringLiteral("vrenk_file"), QStringLiteral("vrenk_Contact_datas.xml?t=P1")},
        {QStringLiteral("vrenk_fonts"), QStringLiteral("vrenk_fonts.swf?t=F1")},
        {QStringLiteral("vrenk_global_settings"),
         site.project.siteGlobalSettings()->modificationStamp().elementName() + QStringLiteral("?t=G1")},
        {QStringLiteral("vrenk_search"),
         site.project.searchIndex()->modificationStamp().elementName() + QStringLiteral("?t=S1")},
        {QStringLiteral("vrenk_video"), QStringLiteral("vrenk_resources.swf?t=")},
        {QStringLiteral("vrenk_messages"),
         site.project.findGeneratedFile(QStringLiteral("common_message_container"))->modificationStamp().elementName()
             + QStringLiteral("?t=M1")}};
    QCOMPARE(variables, expected);
    // Marking the page as modified gives it a new stamp, which must show up in its data file's
    // address on the next call.
    page->markModified();
    page->collectFlashDataVariables(&context, variables);
    QCOMPARE(variables.value(QStringLiteral("vrenk_file")), QStringLiteral("vrenk_Contact_datas.xml?t=") + page->modificationId());
    // Guards the check above, which would also hold if the stamp had stayed the same.
    QVERIFY(page->modificationId() != QLatin1String("P1"));
}

void tst_WebPageGeneration::flashMovie_data()
{
    QTest::addColumn<bool>("overlay");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mode");
    QTest::newRow("window") << false << "fr" << "window";
    QTest::newRow("opaque, no language") << true << "" << "opaque";
}

// Writes the movie markup into the page buffer and takes it apart: first the flashVars string,
// then the lines of script that repeat the same values, and finally the enclosing elements.
void tst_WebPageGeneration::flashMovie()
{
    QFETCH(bool, overlay);
    QFETCH(QString, language);
    QFETCH(QString, mode);
    GenerationFixture site(2);
    // The space in the stamp is deliberate test input, as it shows where the address is
    // percent-encoded and where it is not.
    WebPageData *page = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P 1"));
    GenerationFixture::addBlock(page, QStringLiteral("a"), QRect(0, 0, 10, 10))->overlay = overlay;
    GenerationContext context(site.state.get(), page->fileName());
    context.setLanguages(language, QStringLiteral("en"));
    context.setDirectWrite(false);
    page->writeFlashMovie(&context);
    const QString text = context.getPageBuffer();

    // The object tag sits inside a JavaScript string, so its quotes appear in the page as
    // backslash and quote. The search text needs both characters.
    const QString vars = QStringLiteral("param name=\\\"flashVars\\\" value=\\\"");
    const qsizetype at = text.indexOf(vars);
    QVERIFY(at > 0);
    // Takes the text from the end of the marker up to the next escaped quote, which closes the
    // attribute.
    const QString flashVars = text.mid(at + vars.size(), text.indexOf(QStringLiteral("\\\""), at + vars.size()) - at - vars.size());
    QStringList names;
    // The pairs are separated by an escaped ampersand, and the checks below expect one after the
    // values too. Empty parts are skipped so that a trailing separator yields no nameless entry.
    for (const QString &pair : flashVars.split(QStringLiteral("&amp;"), Qt::SkipEmptyParts))
        names.append(pair.section(QLatin1Char('='), 0, 0));
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(names, sorted);
    QVERIFY(names.indexOf(QStringLiteral("vrenk_lang")) < names.indexOf(QStringLiteral("vrenk_lang_for_filename")));
    // With an empty language the variable is still written, with nothing between the equals sign
    // and the separator.
    QVERIFY(flashVars.contains(QStringLiteral("vrenk_lang=") + language + QStringLiteral("&amp;")));
    // The value is encoded inside flashVars: ? becomes %3F, = becomes %3D and the space %20, so P
    // 1 reads P%201. In the addVariable call checked below, the same address stands unencoded.
    QVERIFY(flashVars.contains(QStringLiteral("vrenk_file=index_datas.xml%3Ft%3DP%201&amp;")));
    QVERIFY(flashVars.contains(QStringLiteral("wmode=") + mode + QStringLiteral("&amp;")));
    QVERIFY(text.contains(QStringLiteral("param name=\\\"wmode\\\" value=\\\"") + mode));
    QVERIFY(text.contains(QStringLiteral("so.addParam(\"wmode\", \"") + mode + QStringLiteral("\");\n")));
    QVERIFY(text.contains(QStringLiteral("so.addVariable(\"vrenk_file\", \"index_datas.xml?t=P 1\");\n")));

    // V: one line, no angle brackets; U keeps its line feeds but no brackets either.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // value(0) gives an empty string when no line matches, so the next check fails in the normal
    // way instead of reading past the list.
    const QString objectLine = lines.filter(QStringLiteral("clsid:d27cdb6e")).value(0);
    QVERIFY(objectLine.startsWith(QStringLiteral("document.write(\"\\u003cobject classid=\\\"clsid:")));
    // Cuts off the 16 characters of the document.write call up to its opening quote and the last
    // three characters of the line. The rest may contain no angle bracket, no line feed and no
    // quote without a backslash before it.
    QVERIFY(!objectLine.mid(16, objectLine.size() - 19).contains(QRegularExpression(QStringLiteral("[<>\\n]|[^\\\\]\""))));
    const QString messageLine = lines.filter(QStringLiteral("flash-message")).value(0);
    QVERIFY(messageLine.startsWith(QStringLiteral("document.write(\"\\u003ca href=\\\"https://")));
    QVERIFY(messageLine.endsWith(QStringLiteral("\\u003c/a\\u003e\")")));
    QVERIFY(text.contains(QStringLiteral("<div id='global-flash-page-centered' style='position:absolute;left:0px;top:0px;"
                                         "width:100%;height:100%;z-index:0;' align=center>\r\n<div id='global-flash-page' "
                                         "style=\"position:relative;z-index:0;width:100%;height:100%;top:0px;\">\r\n")));
    QVERIFY(text.endsWith(QStringLiteral("//--></script>\n</div></div>\r\n")));
}

void tst_WebPageGeneration::secondRunIsUpToDate()
{
    GenerationFixture site(3);
    WebPageData *home = fixtureHome(site);
    QVERIFY(!site.generate(home));
    const QStringList files = site.run->getGeneratedFiles();
    // With the folder gone, a file that exists afterwards must come from the second run. It also
    // shows that being up to date is judged without looking for the files on disk.
    QDir(site.outPath()).removeRecursively();

    site.newRun();
    // Uses a context of its own instead of site.generate(), because the features collected during
    // the run are checked below.
    GenerationContext context(site.state.get(), home->fileName());
    context.setLanguages(QString(), QStringLiteral("en"));
    bool upToDate = false;
    home->generate(&context, &upToDate);
    QVERIFY(upToDate);
    QVERIFY(!QDir(site.outPath()).exists());
    // An up-to-date page still has to report its files, or the list of the second run would lack
    // them.
    QCOMPARE(site.run->getGeneratedFiles(), files);
    // The context is new, so this entry proves that the blocks are visited even when nothing is
    // written. Two blocks of the same type give a single entry.
    QCOMPARE(context.getFeatures(), QStringList{QStringLiteral("BlockData")});
    for (XmlMapping *component : home->components())
        QCOMPARE(static_cast<BlockData *>(component)->htmlCalls, 2);
}

void tst_WebPageGeneration::staleFlashElementIsRewritten()
{
    GenerationFixture site(3);
    WebPageData *home = fixtureHome(site);
    site.generate(home);
    // Only the Flash-version stamp changes: the current mobile element must not keep the page.
    home->synchroPage().setModification(QStringLiteral("P2"));
    QDir(site.outPath()).removeRecursively();
    site.newRun();
    // One outdated element is enough to have the page generated again; the mobile file is then
    // written anew as well, although its own stamp did not change.
    QVERIFY(!site.generate(home));
    QVERIFY(fileBytes(site.outPath() + QStringLiteral("index_datas.xml")).contains("<object id='WebPageData'>"));
    QVERIFY(QFile::exists(site.outPath() + QStringLiteral("index_m.html")));
}

void tst_WebPageGeneration::failedOutputIsRetried()
{
    GenerationFixture site(3);
    WebPageData *home = fixtureHome(site);
    // A file where the output folder should be: nothing can be made in it.
    QVERIFY(writeFileBytes(site.folder.path() + QStringLiteral("/out"), "x"));
    // The spy has to be in place before generation starts, and it belongs to this run object, so
    // the messages are read before newRun() is called.
    QSignalSpy console(site.run.get(), &ProjectGeneration::consoleInformations);
    QVERIFY(!site.generate(home));
    QStringList messages;
    for (const QList<QVariant> &arguments : console)
        messages.append(arguments.value(0).toString());
    for (const char *name : {"index_m.html", "index.html", "index_datas.xml"})
        QVERIFY2(messages.contains(QStringLiteral("error building ") + QLatin1String(name)), qPrintable(messages.join('|')));
    // Outputs that could not be written must not be listed as generated.
    QVERIFY(site.run->getGeneratedFiles().isEmpty());

    QFile::remove(site.folder.path() + QStringLiteral("/out"));
    // The page itself has not changed since the failure. It is written now only because a failed
    // output was not recorded as current.
    site.newRun();
    QVERIFY(!site.generate(home));
    for (const char *name : {"index_m.html", "index.html", "index_datas.xml"})
        QVERIFY(QFile::exists(site.outPath() + QLatin1String(name)));
}

// Two pages name each other as footer. Measuring, writing and the up-to-date walk must each visit
// the second page once and then stop.
void tst_WebPageGeneration::footerCycleEnds()
{
    GenerationFixture site(3);
    WebPageData *a = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("A1"));
    WebPageData *b = site.newPage(QStringLiteral("Other.wpml"), QStringLiteral("B1"));
    GenerationFixture::addBlock(a, QStringLiteral("a"), QRect(0, 0, 100, 300));
    GenerationFixture::addBlock(b, QStringLiteral("b"), QRect(0, 0, 120, 50));
    a->background().setPageFooter(QStringLiteral("Other.wpml"));
    b->background().setPageFooter(QStringLiteral("Home.wpml"));
    GenerationContext context(site.state.get(), a->fileName());
    // The footer's 120 by 50 area goes below the page's 100 by 300, giving the larger width and
    // 300 + 50 in height. Following the loop once more would add the page's own 300 again.
    QCOMPARE(a->contentBounds(&context), QRect(0, 0, 120, 350));
    // Written, then walked as up to date.
    QVERIFY(!site.generate(a));
    site.newRun();
    QVERIFY(site.generate(a));
}

void tst_WebPageGeneration::footerCycleLoadsFromFiles()
{
    // Reading a page collects its library files through its footer, which is read in turn.
    GenerationFixture site(2);
    WebPageData *a = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("A1"));
    WebPageData *b = site.newPage(QStringLiteral("Other.wpml"), QStringLiteral("B1"));
    a->background().setPageFooter(QStringLiteral("Other.wpml"));
    b->background().setPageFooter(QStringLiteral("Home.wpml"));
    QVERIFY(a->save());
    QVERIFY(b->save());
    // Both pages must be saved before the cache is emptied, because getPage() then has to read
    // them from their files. From here on the pages are fetched by name, and the earlier pointers
    // are no longer used.
    site.project.pageCache()->clear();
    WebPageData *loaded = site.project.getPage(QStringLiteral("Home.wpml"));
    QVERIFY(loaded);
    QCOMPARE(loaded->libraryFiles().size(), 5);
    QVERIFY(site.project.getPage(QStringLiteral("Other.wpml")));
}

// The blocks' call counters stay at zero over both runs, the one that writes and the one that
// finds the page up to date, while the three output files are still listed.
void tst_WebPageGeneration::underConstructionWritesNoComponent()
{
    GenerationFixture site(3);
    WebPageData *home = fixtureHome(site);
    home->setUnderConstruction(true);
    site.generate(home);
    site.newRun();
    QVERIFY(site.generate(home));
    for (XmlMapping *component : home->components()) {
        QCOMPARE(static_cast<BlockData *>(component)->htmlCalls, 0);
        QCOMPARE(static_cast<BlockData *>(component)->flashCalls, 0);
    }
    QVERIFY(site.run->getGeneratedFiles().size() == 3);
}

// Walks the page's components twice, with multilanguage support switched on for the page alone and
// then for the template alone, and compares the language each block was given.
void tst_WebPageGeneration::templateLanguages()
{
    GenerationFixture site(1);
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
    WebPageData *page = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    WebPageData *model = site.newPage(QStringLiteral("Model.wtml"), QStringLiteral("T1"));
    page->background().setTemplateName(QStringLiteral("Model.wtml"));
    BlockData *own = GenerationFixture::addBlock(page, QStringLiteral("p"), QRect(0, 0, 10, 10));
    BlockData *inherited = GenerationFixture::addBlock(model, QStringLiteral("t"), QRect(0, 0, 10, 10));
    PageMultilanguageSettings on;
    on.setSupported(true);
    PageMultilanguageSettings off;
    off.setSupported(false);
    page->setMultilanguage(on);
    model->setMultilanguage(off);
    GenerationContext context(site.state.get(), page->fileName());
    context.setLanguages(QStringLiteral("fr"), QStringLiteral("fr"));
    page->writeComponents(&context, 0, nullptr);
    model->setMultilanguage(on);
    page->setMultilanguage(off);
    page->writeComponents(&context, 0, nullptr);
    // The page's own block gets the context's language both times. The template's block gets an
    // empty language while the template lacks support, and the project's default code when the
    // template has it but the page does not.
    QCOMPARE(own->languages, (QStringList{QStringLiteral("fr"), QStringLiteral("fr")}));
    QCOMPARE(inherited->languages, (QStringList{QString(), site.project.getDefaultLangCode()}));
    // The language switched for the template's block must be restored afterwards, or whatever is
    // written next would use the wrong one.
    QCOMPARE(context.getDataLanguage(), QStringLiteral("fr"));
}

// Lays out the generated page in a real browser and checks where the blocks end up, including
// those from the template and from the template's footer.
void tst_WebPageGeneration::browserPlacesBlocks()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    GenerationFixture site(1);
    WebPageData *home = fixtureHome(site);
    WebPageData *model = site.newPage(QStringLiteral("Model.wtml"), QStringLiteral("T1"));
    GenerationFixture::addBlock(model, QStringLiteral("t"), QRect(50, 40, 300, 100), 9000)->colour =
        QStringLiteral("#0000ff");
    // The template gets the same centred workspace as the home page, so one shift applies to the
    // blocks of both.
    model->background().setWorkspace(home->background().workspace());
    model->background().setPageFooter(QStringLiteral("Footer.wpml"));
    WebPageData *footer = site.newPage(QStringLiteral("Footer.wpml"), QStringLiteral("B1"));
    GenerationFixture::addBlock(footer, QStringLiteral("f"), QRect(0, 10, 600, 60));
    home->background().setTemplateName(QStringLiteral("Model.wtml"));
    site.generate(home);

    // The site's script library is no part of the page: a stub gives its calls something to run.
    QVERIFY(writeFileBytes(site.outPath() + QStringLiteral("dalvorinthe_m.js"),
                           "function urlSuffixe(){return ''}function isMSIE(){return false}function isMSIE8(){return false}"
                           "function isMobileWithoutFlash(){return true}function dv_onresize(){}function dv_onscroll(){}"
                           "function DV_onload_KX(){}function KX_loadMessages(){}function KX_declare(){}"
                           "var Translator={};"));
    // The probe writes every block's rectangle, and which block is on top where two overlap.
    QVERIFY(writeFileBytes(
        site.outPath() + QStringLiteral("probe.html"),
        "<html><body><iframe id=f src='index.html' style='width:1000px;height:900px;border:0'></iframe><pre id=out></pre>"
        "<script>document.getElementById('f').onload=function(){var d=this.contentDocument,o='';"
        "d.querySelectorAll('[id^=kx-id-]').forEach(function(e){var r=e.getBoundingClientRect();"
        "o+=e.id+' '+r.left+' '+r.top+' '+r.width+' '+r.height+'\\n';});"
        "var t=d.elementFromPoint(280,80);while(t&&!/^kx-id-/.test(t.id))t=t.parentElement;"
        "o+='top '+(t?t.id:'none')+'\\n';document.getElementById('out').textContent=o;};</script></body></html>"));
    // The probe reads the document inside its frame, which the browser allows only for the same
    // origin. Serving both pages from one local server provides that; pages opened from disk would
    // count as separate origins.
    LocalHttpServer server(site.outPath());
    QVERIFY(server.start());
    QString error;
    const QString dom = HeadlessBrowser::dumpDom(server.url(QStringLiteral("probe.html")), 60000, &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    // The default window of the headless shell is 800 wide; the probe frame is 1000.
    const int shift = (1000 - 600) / 2;
    // The lowest block is b, with its bottom at 60 + 300 - 1 = 359, which is above the minimum of
    // 200. The footer's blocks are placed relative to this value.
    const int pageHeight = qMax(200, 60 + 300 - 1);
    // The shift is 200, so block a is expected at 210, b at 300 and t at 250. Vertical positions
    // do not move.
    QVERIFY2(dom.contains(QStringLiteral("kx-id-a %1 20 200 100").arg(10 + shift)), qPrintable(dom));
    QVERIFY2(dom.contains(QStringLiteral("kx-id-b %1 60 150 300").arg(100 + shift)), qPrintable(dom));
    QVERIFY2(dom.contains(QStringLiteral("kx-id-t %1 40 300 100").arg(50 + shift)), qPrintable(dom));
    // The footer's block starts at 10 within its own page, so it appears at 10 + 359 = 369.
    QVERIFY2(dom.contains(QStringLiteral("kx-id-f %1 %2 600 60").arg(shift).arg(10 + pageHeight)), qPrintable(dom));
    // The probed point 280,80 lies in a, which spans x 210 to 409, and in t, from 250 to 549, but
    // left of b. The page's own block must therefore be on top of the template's, although t was
    // added with 9000 and a with 1.
    QVERIFY2(dom.contains(QStringLiteral("top kx-id-a")), qPrintable(dom));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it; otherwise its meta object would be undefined at link time.
QV_TEST_MAIN(tst_WebPageGeneration)
#include "tst_WebPageGeneration.moc"
