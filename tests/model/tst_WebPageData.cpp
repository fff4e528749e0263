/*
 * Checks how a site page is read, changed, visited and written back, using real files in a
 * temporary site. Most tests fill a page or write its XML by hand, call one operation, and then
 * compare fields, files on disk or the number of live components. Data functions supply the rows
 * for the test of the same name. The small helpers build page XML, list captions, write files and
 * draw images. The class registry and the live component counter are shared by the whole process,
 * so tests restore the one and measure the other relative to its starting value.
 */
#include "PageFixture.h"

#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "publishing/PublicationRequest.h"
#include "values/LanguageDependantDataPage.h"

#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "../../bench/BenchSite.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A generation run and a context for one page of it.
struct Run
{
    // Members are built in the order they are declared, and from generation on they are built from
    // earlier ones: generation from request and status, state from generation, context from state.
    // Moving one up would pass on an object that does not exist yet.
    PublicationRequest request;
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation{nullptr, request, &status};
    GenerationState state{&generation};
    GenerationContext context{&state, QStringLiteral("Home.wpml")};

    // The request is filled in after generation has been built from it, so generation has to see
    // these later values. The preview and publication rows of protectionAndConstruction differ
    // only in this flag and expect different answers.
    Run(WebProject *project, bool preview)
    {
        request.project = project;
        request.Preview = preview;
    }
};

// Gives the captions in page order, joined by commas, as a compact picture of the component list.
// A component of another class shows as a question mark, so its place still counts: a test
// component, a colour zone and a test component give "first,?,last".
QString captions(WebPageData *page)
{
    QStringList list;
    for (XmlMapping *component : page->components()) {
        auto *data = dynamic_cast<TestComponentData *>(component);
        list.append(data ? data->caption : QStringLiteral("?"));
    }
    return list.join(QLatin1Char(','));
}

// Wraps the components in a complete page file. An empty version leaves the version element out
// altogether, which is how the "no version" row is made. Nothing is escaped, so both arguments
// must already be valid XML.
QString pageText(const QString &components, const QString &version = QStringLiteral("<version val=\"2\"/>"))
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<web_page>") + version + components
        + QStringLiteral("</web_page>\n");
}

// Both markers are filled by one call to arg, so a marker such as %1 inside the body stays as it
// is. With two chained calls the second would replace markers brought in by the first.
QString component(const QString &type, const QString &body)
{
    return QStringLiteral("<OBJECT type=\"%1\">%2</OBJECT>").arg(type, body);
}

// Replaces what the file held before; the text has reached the file once the function returns,
// because the QFile is closed on leaving. A failed QVERIFY marks the test as failed but returns
// only from this helper, so the calling test carries on.
void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

} // namespace

// Qt Test finds the tests as private slots, and a slot ending in _data feeds rows to the slot
// without that ending. A new test must be declared in this section to be run at all.
class TestWebPageData : public QObject
{
    Q_OBJECT

private slots:
    void goldenPageFile();
    void emptyPageAndVersions_data();
    void emptyPageAndVersions();
    void loadErrors();
    void legacyComponents();
    void templateFileNames_data();
    void templateFileNames();
    void protectionAndConstruction_data();
    void protectionAndConstruction();
    void markModified_data();
    void markModified();
    void replaceComponent();
    void templatesAndFooters();
    void multilingualComponents();
    void footerCycles();
    void fileNames();
    void snapshots();
    void unsafeIdsStayOutOfFileNames_data();
    void unsafeIdsStayOutOfFileNames();
    void removingAPage();
    void visitsOfSharedTemplate();
    void finishedVisit();
    void favicon();
    void stampsPerRendering_data();
    void stampsPerRendering();
    void usageIndexesOnSave();
    void readsAsTheDomParser_data();
    void readsAsTheDomParser();
};

// Loads a stored page, checks one value or more of each part that was read, and then writes the
// page again. The final text comparison also covers element order, escaping and spacing, which the
// checks of single values cannot see.
void TestWebPageData::goldenPageFile()
{
    PageFixture site;
    const QString golden = QStringLiteral(QV_TEST_DATA "/page_golden.wpml");
    WebPageData page(&site.project, QStringLiteral("Home.wpml"));
    QVERIFY(page.load(golden));

    QCOMPARE(page.languageDatas().count(), 2);
    // The language records are held by a base type, so the cast gives null both for a missing
    // record and for one of another class. The check after it must come before the first use.
    auto *french = dynamic_cast<LanguageDependantDataPage *>(page.languageDatas().find(QStringLiteral("fr")));
    QVERIFY(french);
    QCOMPARE(french->webTitle(), QStringLiteral("Jardin & potager"));
    QCOMPARE(page.modificationId(), QStringLiteral("m1"));
    QCOMPARE(page.synchroDhtmlPage().publication(), QStringLiteral("vrenk_home.html"));
    QCOMPARE(page.background().templateName(), QStringLiteral("Base.wtml"));
    QCOMPARE(page.background().pageFooter(), QStringLiteral("Footer.wpml"));
    QVERIFY(page.isProtected());
    QVERIFY(page.isUnderConstruction());
    QCOMPARE(page.fontsGlyphs().count(), 2);
    QCOMPARE(page.fontsGlyphs().toList().at(1).key(), QStringLiteral("arial_1_0"));
    QCOMPARE(page.searchIndex().words(QString()), QStringList({QStringLiteral("garden:2"), QStringLiteral("seeds:1")}));
    QCOMPARE(page.searchIndex().words(QStringLiteral("fr")), QStringList({QStringLiteral("jardin:1")}));
    QCOMPARE(page.timeModification(), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    QCOMPARE(captions(&page), QStringLiteral("Welcome,Opening hours"));
    // The plain cast relies on the caption check just above: a component of another class would
    // have given a question mark there and ended the test.
    for (XmlMapping *item : page.components())
        QCOMPARE(static_cast<TestComponentData *>(item)->getPageKey(), QStringLiteral("Home.wpml"));

    // Written back byte for byte, with the library and usage refresh of saving left out.
    const QString written = site.folder.path() + QStringLiteral("/written.wpml");
    QVERIFY(page.saveToFile(written, page.tagName()));
    QV_COMPARE_TEXT(readTextFile(written), readTextFile(golden));
}

void TestWebPageData::emptyPageAndVersions_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("version 1") << "<version val=\"1\"/>";
    QTest::newRow("version 2") << "<version val=\"2\"/>";
    QTest::newRow("no version") << "";
}

// Each row differs only in the version element, and the page must read as empty in all of them.
// Saving then writes version 2 whatever the file said before.
void TestWebPageData::emptyPageAndVersions()
{
    QFETCH(QString, version);
    PageFixture site;
    writeFile(site.pagePath(QStringLiteral("Empty.wpml")), pageText(QString(), version));
    WebPageData page(&site.project, QStringLiteral("Empty.wpml"));
    // One second of slack lets a time cut down to whole seconds pass: a page read at 10.7 seconds
    // and stored as 10.0 still lies after 9.7.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    QVERIFY(page.load(QString()));
    // A page file without modification time reads as modified now.
    QVERIFY(page.timeModification() >= before && page.timeModification() <= QDateTime::currentDateTime());
    QVERIFY(page.components().isEmpty());

    QVERIFY(page.save());
    const QString text = readTextFile(site.pagePath(QStringLiteral("Empty.wpml")));
    QVERIFY(text.contains(QStringLiteral("<version val=\"2\"/>")));
    // A page without components writes no list element at all, not an empty one. The search is for
    // the bare word, so it would also find a closing or self-closed tag.
    QVERIFY(!text.contains(QStringLiteral("components")));
    // Compares positions in the text to fix the order of the two elements. If under_construction
    // were missing, its position would be -1 and the check would fail.
    QVERIFY(text.indexOf(QStringLiteral("<under_construction")) > text.indexOf(QStringLiteral("<time_modification")));
}

// Three ways for a load to fail: no file, XML that cannot be parsed, and well-formed XML with
// another root element. One page object is used for all of them, so a failed load must leave it
// fit for the next.
void TestWebPageData::loadErrors()
{
    PageFixture site;
    WebPageData page(&site.project, QStringLiteral("Missing.wpml"));
    QString error;
    // An empty path makes the page read its own file, here Missing.wpml in the site's page folder,
    // and the message has to name that full path.
    QVERIFY(!page.load(QString(), &error));
    QCOMPARE(error, QStringLiteral("%1 does not exist").arg(site.pagePath(QStringLiteral("Missing.wpml"))));

    const QString broken = site.pagePath(QStringLiteral("Broken.wpml"));
    // Both elements are left open, so the parser reaches the end of the text too early. The
    // message must carry the path first and then the line and column.
    writeFile(broken, QStringLiteral("<web_page><multilanguage>"));
    QVERIFY(!page.load(broken, &error));
    QVERIFY2(error.startsWith(QStringLiteral("error parsing:\"%1\"#").arg(broken)), qPrintable(error));
    QVERIFY(error.contains(QStringLiteral("#line ")) && error.contains(QStringLiteral("#column ")));

    const QString other = site.pagePath(QStringLiteral("Other.wpml"));
    // The document is well formed and holds an element a page would understand, but its root is
    // web_project. The load must refuse it before the protected flag reaches the page, which the
    // check below confirms.
    writeFile(other, QStringLiteral("<web_project><protected_page val=\"true\"/></web_project>"));
    QVERIFY(!page.load(other, &error));
    QVERIFY(!page.isProtected());
}

// A page may hold records of older classes. These are turned into their current class, in the same
// place in the list, while records that cannot become a component are left out and remembered by
// type name.
void TestWebPageData::legacyComponents()
{
    PageFixture site;
    // The counter is compared with its value at the start, since it belongs to the class and not
    // to this test. The page lives in an inner scope, so its destructor has run when the count is
    // taken again.
    const int aliveBefore = TestComponentData::alive;
    const QString current = QStringLiteral("<caption val=\"%1\"/>");
    writeFile(site.pagePath(QStringLiteral("Old.wpml")),
              pageText(QStringLiteral("<components>")
                       + component(QStringLiteral("TestComponentData"), current.arg(QStringLiteral("first")))
                       + component(QStringLiteral("WebCompColorizedZoneData"),
                                   QStringLiteral("<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/>"))
                       + component(QStringLiteral("LanguageDependantDataPage"), QString())
                       + component(QStringLiteral("NoSuchClass"), QString())
                       + component(QStringLiteral("TestComponentData"), current.arg(QStringLiteral("last")))
                       + QStringLiteral("</components>")));
    {
        WebPageData page(&site.project, QStringLiteral("Old.wpml"));
        QVERIFY(page.load(QString()));
        // Five records were written and three remain. The question mark is the converted colour
        // zone, still between its two neighbours.
        QCOMPARE(captions(&page), QStringLiteral("first,?,last"));
        auto *zone = dynamic_cast<ComponentDataBase *>(page.components().at(1));
        QVERIFY(zone);
        QCOMPARE(zone->className(), QStringLiteral("VrenkDataColorZone"));
        QCOMPARE(zone->geometry.pos, QPoint(1, 2));
        // Only "first" and "last" are test components, hence two more than before. The zone is of
        // another class and does not count.
        QCOMPARE(TestComponentData::alive, aliveBefore + 2);
        QVERIFY(page.convertedLegacyComponents());
        // What could not be read is named in file order.
        QCOMPARE(page.unreadComponentTypes(),
                 QStringList({QStringLiteral("LanguageDependantDataPage"), QStringLiteral("NoSuchClass")}));
    }
    QCOMPARE(TestComponentData::alive, aliveBefore);

    // An older record whose current class is missing converts to nothing: an empty page.
    const XmlMapping::Creator zoneCreator = XmlMapping::classRegistry().take(QStringLiteral("VrenkDataColorZone"));
    writeFile(site.pagePath(QStringLiteral("Gone.wpml")),
              pageText(QStringLiteral("<components>") + component(QStringLiteral("WebCompColorizedZoneData"), QString())
                       + QStringLiteral("</components>")));
    WebPageData gone(&site.project, QStringLiteral("Gone.wpml"));
    // The result is kept in a variable rather than checked at once, because a failing QVERIFY
    // would leave the function before the class is registered again.
    const bool loaded = gone.load(QString());
    // The registry is shared by the whole process, so the class must be back before any check can
    // end the test. Later tests that read or create colour zones would otherwise run without it.
    XmlMapping::classRegistry().insert(QStringLiteral("VrenkDataColorZone"), zoneCreator);
    QVERIFY(loaded);
    QVERIFY(gone.components().isEmpty());
    // The flag speaks of successful conversions only. A record that was recognised as old but
    // could not be turned into anything counts as unread instead, under its old type name.
    QVERIFY(!gone.convertedLegacyComponents());
    QCOMPARE(gone.unreadComponentTypes(), QStringList(QStringLiteral("WebCompColorizedZoneData")));

    // Read again, the page forgets what the previous read left out.
    writeFile(site.pagePath(QStringLiteral("Gone.wpml")), pageText(QString()));
    QVERIFY(gone.load(QString()));
    QVERIFY(gone.unreadComponentTypes().isEmpty());
}

// The ending is compared with regard to case, so base.WTML is not a template.
void TestWebPageData::templateFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isTemplate");
    QTest::newRow("template") << "base.wtml" << true;
    QTest::newRow("capitals") << "base.WTML" << false;
    QTest::newRow("page") << "base.wpml" << false;
}

// Asks the question twice, once of the bare name and once of a page object. The page is given no
// project, so the answer must come from the name alone.
void TestWebPageData::templateFileNames()
{
    QFETCH(QString, name);
    QTEST(WebPageData::isTemplateFileName(name), "isTemplate");
    QTEST(WebPageData(nullptr, name).isTemplate(), "isTemplate");
}

// The rows separate two rules. A page asks for a password only if it is protected and the site has
// a password, and a page under construction is treated as finished only in a preview run.
void TestWebPageData::protectionAndConstruction_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("run"); // 0 no context, 1 preview, 2 publication, 3 context without run
    QTest::addColumn<bool>("passwordProtected");
    QTest::addColumn<bool>("underConstruction");
    QTest::newRow("no context") << "secret" << 0 << true << true;
    QTest::newRow("preview") << "secret" << 1 << true << false;
    QTest::newRow("publication") << "secret" << 2 << true << true;
    QTest::newRow("context without run") << "secret" << 3 << true << true;
    QTest::newRow("empty site password") << "" << 0 << false << true;
}

void TestWebPageData::protectionAndConstruction()
{
    QFETCH(QString, password);
    QFETCH(int, run);
    PageFixture site;
    site.project.generalSettings().setAccessPassword(password);
    WebPageData page(&site.project, QStringLiteral("Home.wpml"));
    // A new page starts with both flags off, so the answers further down come from the two setters
    // and not from defaults.
    QVERIFY(!page.isUnderConstruction() && !page.isProtected());
    page.setProtected(true);
    page.setUnderConstruction(true);
    QVERIFY(page.isProtected());
    QTEST(page.isPasswordProtected(), "passwordProtected");

    // Built for every row, though only rows 1 and 2 use it. Row 1 gives a preview, row 2 a
    // publication.
    Run generation(&site.project, run == 1);
    // A context that belongs to no run at all. The page must then answer as it does without a
    // context, that is, under construction.
    GenerationContext lone(nullptr, QStringLiteral("Home.wpml"));
    // Row 0 passes null, row 3 the context without a run, and rows 1 and 2 the one inside
    // generation.
    const GenerationContext *context = run == 0 ? nullptr : run == 3 ? &lone : &generation.context;
    QTEST(page.isUnderConstruction(context), "underConstruction");
}

// The home page reference changes only if the modified page is the home page, with the name
// compared by case. The screenshot stamp needs that too, and both screenshot settings switched on:
// "by hand" and "no screenshots" each fail one of them.
void TestWebPageData::markModified_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("homeTouched");
    QTest::addColumn<bool>("screenshotTouched");
    QTest::newRow("home, screenshots automatic") << "Home.wpml" << true << true << true << true;
    QTest::newRow("home, screenshots by hand") << "Home.wpml" << true << false << true << false;
    QTest::newRow("home, no screenshots") << "Home.wpml" << false << true << true << false;
    QTest::newRow("name differing in case") << "home.wpml" << true << true << false << false;
    QTest::newRow("other page") << "Contact.wpml" << true << true << false << false;
}

void TestWebPageData::markModified()
{
    QFETCH(QString, page);
    QFETCH(bool, enabled);
    QFETCH(bool, automatic);
    PageFixture site;
    site.project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
    site.project.generalSettings().setScreenshotEnabled(enabled);
    site.project.generalSettings().setScreenshotAuto(automatic);
    // Known marker values are placed in the stamps beforehand, so that any change shows as a
    // difference from "shot", "home" or "old".
    site.project.screenshotStamp().setModificationId(QStringLiteral("shot"));
    PageReference *home = site.project.projectContext().homePageReference();
    home->setModification(QStringLiteral("home"));

    WebPageData data(&site.project, page);
    // Each of the page's three references gets an old id and an old published name. Marking the
    // page must replace the first and empty the second.
    for (PageReference *stamp : {&data.synchroPage(), &data.synchroXmlPage(), &data.synchroDhtmlPage()}) {
        stamp->setModification(QStringLiteral("old"));
        stamp->setPublication(QStringLiteral("old.html"));
    }
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    data.markModified();
    QSet<QString> ids;
    for (PageReference *stamp : {&data.synchroPage(), &data.synchroXmlPage(), &data.synchroDhtmlPage()}) {
        QVERIFY(stamp->modification() != QStringLiteral("old") && !stamp->modification().isEmpty());
        QVERIFY(stamp->publication().isEmpty());
        // A reference just marked does not report itself as modified, although its id is new and
        // its published name is empty.
        QVERIFY(!stamp->isModified());
        ids.insert(stamp->modification());
    }
    // The set drops duplicates, so three entries prove that each reference got an id of its own
    // rather than one shared by all.
    QCOMPARE(ids.size(), 3);
    QVERIFY(data.timeModification() >= before);
    QTEST(home->modification() != QStringLiteral("home"), "homeTouched");
    QTEST(site.project.screenshotStamp().modificationId() != QStringLiteral("shot"), "screenshotTouched");
}

// The page owns its components: replacing one deletes the old one and takes over the new one, and
// destroying the page deletes those that are left.
void TestWebPageData::replaceComponent()
{
    const int aliveBefore = TestComponentData::alive;
    {
        WebPageData page(nullptr, QStringLiteral("Page.wpml"));
        TestComponentData *a = PageFixture::addComponent(&page, QStringLiteral("a"));
        TestComponentData *b = PageFixture::addComponent(&page, QStringLiteral("b"));
        PageFixture::addComponent(&page, QStringLiteral("c"));

        TestComponentData outsider;
        // The outsider lives on the stack and is not in the page's list. The call must neither
        // change the list nor delete the object, since deleting a stack object would be undefined.
        page.replaceComponent(&outsider, nullptr);
        QCOMPARE(captions(&page), QStringLiteral("a,b,c"));

        // The list is now a, b, c, a. The replacement takes the first place of a, and the second
        // entry must vanish: left there, it would point to a deleted object and be deleted again
        // with the page.
        page.components().append(a); // listed twice
        auto *replacement = new TestComponentData;
        replacement->caption = QStringLiteral("x");
        page.replaceComponent(a, replacement);
        QCOMPARE(captions(&page), QStringLiteral("x,b,c"));

        // A null replacement removes the component and closes the gap.
        page.replaceComponent(b, nullptr);
        QCOMPARE(captions(&page), QStringLiteral("x,c"));
        // Three are left: x, c and the outsider. Counting along, a, b, c and the outsider make
        // four, the replacement five, and the deletions of a and b bring it back to three.
        QCOMPARE(TestComponentData::alive, aliveBefore + 3);

        QCOMPARE(page.findComponent(replacement->unid), replacement);
        QVERIFY(!page.findComponent(QStringLiteral("nothing")));
        page.notifySiteSettingsChanged();
        QCOMPARE(replacement->settingsChanges, 1);
    }
    QCOMPARE(TestComponentData::alive, aliveBefore);
}

// Walks through what a page takes from its template and footer: the background, the mark on
// inherited components, and HTML overlays. The same few pages are rewired from step to step, so
// each block depends on the settings left by the one before.
void TestWebPageData::templatesAndFooters()
{
    PageFixture site;
    Run run(&site.project, false);
    WebPageData *base = site.newPage(QStringLiteral("Base.wtml"));
    base->background().setColor(VrenkColor(QColor(Qt::blue)));
    WebPageData *page = site.newPage(QStringLiteral("Page.wpml"));
    page->background().setTemplateName(QStringLiteral("Base.wtml"));
    QCOMPARE(page->getTemplatePage(), base);
    // The comparison is by address: the page must hand out the template's own background object,
    // not an equal one. Without a context it stays with its own.
    QCOMPARE(page->effectiveBackground(&run.context), &base->background());
    QCOMPARE(page->effectiveBackground(nullptr), &page->background());

    // A template naming itself, or one that does not exist, leaves the page's own background.
    for (const QString &name : {QStringLiteral("Page.wpml"), QStringLiteral("Missing.wtml")}) {
        page->background().setTemplateName(name);
        QVERIFY(!page->getTemplatePage());
        QCOMPARE(page->effectiveBackground(&run.context), &page->background());
    }

    // A footer that is the page itself is neither marked nor asked.
    page->background().setTemplateName(QString());
    page->background().setPageFooter(QStringLiteral("Page.wpml"));
    QVERIFY(!page->getFooterPage());
    TestComponentData *own = PageFixture::addComponent(page);
    // Set wrongly on purpose. Marking must clear the flag on the page's own components as well as
    // set it on inherited ones, because the same page can be a template at one time and the
    // visited page at another.
    own->fromTemplate = true;
    page->markInheritedComponents();
    QVERIFY(!own->fromTemplate);
    QVERIFY(!page->hasHtmlOverlay(&run.context));

    // The footer named by the template counts for the page; overlays of the template and footer count.
    page->background().setPageFooter(QString());
    page->background().setTemplateName(QStringLiteral("Base.wtml"));
    // The page names no footer itself, so Footer.wpml can be reached only by way of Base.wtml.
    base->background().setPageFooter(QStringLiteral("Footer.wpml"));
    WebPageData *footer = site.newPage(QStringLiteral("Footer.wpml"));
    TestComponentData *fromBase = PageFixture::addComponent(base);
    TestComponentData *fromFooter = PageFixture::addComponent(footer);
    page->markInheritedComponents();
    QVERIFY(!own->fromTemplate && fromBase->fromTemplate && fromFooter->fromTemplate);
    // None of the three components has an overlay yet. Switching one on in the footer alone turns
    // the answer, which proves that the search goes from page to template to footer.
    QVERIFY(!page->hasHtmlOverlay(&run.context));
    fromFooter->overlay = true;
    QVERIFY(page->hasHtmlOverlay(&run.context));
    QVERIFY(!page->getFooterPage()); // the page's own background names none
}

// A component can be hidden in chosen languages, but that list takes effect only once the page
// itself supports several languages. Hidden components also do not count as overlays.
void TestWebPageData::multilingualComponents()
{
    PageFixture site;
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
    site.project.generalSettings().setDefaultMessageLanguage(QStringLiteral("fr"));
    WebPageData *page = site.newPage(QStringLiteral("Page.wpml"));
    TestComponentData *component = PageFixture::addComponent(page);
    component->hidden_langs = {QStringLiteral("fr")};
    component->overlay = true;
    Run run(&site.project, false);

    // The site has two languages, yet the page has not been switched on for them, so the component
    // hidden in French is still shown in a French pass.
    QVERIFY(!page->isMultilanguage());
    run.context.setLanguages(QStringLiteral("fr"), QStringLiteral("fr"));
    QVERIFY(WebPageData::isComponentShown(component, page, &run.context));

    page->multilanguage().setSupported(true);
    QVERIFY(page->isMultilanguage());
    QVERIFY(!WebPageData::isComponentShown(component, page, &run.context));
    QVERIFY(!page->hasHtmlOverlay(&run.context));
    // Language codes are compared by case: "FR" does not match the hidden "fr", and so the
    // component appears again and its overlay counts.
    run.context.setLanguages(QStringLiteral("FR"), QStringLiteral("FR"));
    QVERIFY(WebPageData::isComponentShown(component, page, &run.context));
    QVERIFY(page->hasHtmlOverlay(&run.context));
    // No pass language: the site's default language.
    run.context.setLanguages(QString(), QString());
    // With both languages empty the site's default message language decides. It is "fr" here, so
    // the component is hidden.
    QVERIFY(!WebPageData::isComponentShown(component, page, &run.context));
}

// Two pages name each other as footer. Following footers without a stop would never end, so merely
// returning from these calls is part of the test.
void TestWebPageData::footerCycles()
{
    PageFixture site;
    Run run(&site.project, false);
    WebPageData *one = site.newPage(QStringLiteral("One.wpml"));
    WebPageData *two = site.newPage(QStringLiteral("Two.wpml"));
    one->background().setPageFooter(QStringLiteral("Two.wpml"));
    two->background().setPageFooter(QStringLiteral("One.wpml"));
    TestComponentData *first = PageFixture::addComponent(one);
    TestComponentData *second = PageFixture::addComponent(two);

    QVERIFY(!one->hasHtmlOverlay(&run.context));
    one->markInheritedComponents();
    // Seen from One.wpml, only Two.wpml's component is inherited. Its own must not be marked by
    // way of its footer's footer.
    QVERIFY(!first->fromTemplate && second->fromTemplate);
    SiteVisitor visitor(9);
    one->acceptVisitor(&visitor);
    // Each component is visited once, although the chain leads back to the page where the visit
    // began.
    QCOMPARE(first->visits, 1);
    QCOMPARE(second->visits, 1);
}

// The home page is published as index whatever its own name. With Flash and the mobile version
// both on, Flash takes index.html and the HTML version moves to index_m.html.
void TestWebPageData::fileNames()
{
    PageFixture site;
    site.project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
    site.project.generalSettings().setHasWebRenderingFlash(true);
    site.project.generalSettings().setHasMobileVersion(true);
    WebPageData home(&site.project, QStringLiteral("Home.wpml"));
    QCOMPARE(home.getFlashVersionFileName(QString()), QStringLiteral("index.html"));
    QCOMPARE(home.getHtmlVersionFileName(QString()), QStringLiteral("index_m.html"));
    QCOMPARE(WebPageData::dataFileName(QStringLiteral("index.html")), QStringLiteral("index_datas.xml"));
    QCOMPARE(WebPageData::snapshotFileName(QStringLiteral("index.wpml")), QStringLiteral("index_wpml_snap.png"));
    // Each dot of the page name becomes an underscore before the ending is added, the dot of the
    // suffix included. A page and a template with the same base name therefore keep separate
    // snapshots.
    QCOMPARE(WebPageData::snapshotFileName(QStringLiteral("my.old.page.wtml")),
             QStringLiteral("my_old_page_wtml_snap.png"));
}

namespace {

// Makes a 20 by 20 picture with transparency, filled with one colour, and optionally a square of
// another. An invalid rectangle, the default, draws no square. The edges of a QRect are inclusive,
// so QRect(0, 0, 5, 5) covers pixels 0 to 4 in both directions.
void saveImage(const QString &path, const QColor &fill, const QRect &square = QRect(), const QColor &squareColor = {})
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(fill);
    if (square.isValid()) {
        for (int y = square.top(); y <= square.bottom(); ++y)
            for (int x = square.left(); x <= square.right(); ++x)
                image.setPixelColor(x, y, squareColor);
    }
    QVERIFY(image.save(path, "PNG"));
}

} // namespace

// A page with a template is shown as a composite of two snapshots, its own laid over the
// template's. The composite's file name carries the modification ids of both pages, so a change to
// either leads to another file. Asking for the path also builds the file and removes earlier
// composites of the page.
void TestWebPageData::snapshots()
{
    PageFixture site;
    const QString snaps = site.snapsPath();
    WebPageData *base = site.newPage(QStringLiteral("Base.wtml"));
    WebPageData *page = site.newPage(QStringLiteral("Page.wpml"));
    QCOMPARE(page->getSnapshotPath(), snaps + QStringLiteral("Page_wpml_snap.png"));

    page->background().setTemplateName(QStringLiteral("Missing.wtml"));
    // A template that is named but does not exist gives an empty path, not the page's plain
    // snapshot.
    QCOMPARE(page->getSnapshotPath(), QString());

    page->background().setTemplateName(QStringLiteral("Base.wtml"));
    // Both pages need an id, since both ids go into the name. Ids m1 and m2, for example, would
    // give Page_wpml_snap.png_m1-m2.
    page->markModified();
    base->markModified();
    saveImage(snaps + QStringLiteral("Base_wtml_snap.png"), Qt::blue);
    // Without the page's own snapshot there is nothing to compose.
    const QString composite = page->getSnapshotPath();
    QCOMPARE(composite, snaps + QStringLiteral("Page_wpml_snap.png_%1-%2").arg(page->modificationId(),
                                                                               base->modificationId()));
    // The path is given even though no file could be built, so a caller cannot take a path as
    // proof that the file exists.
    QVERIFY(!QFile::exists(composite));

    // Transparent apart from a red square in the corner. In the composite, pixel (1, 1) must then
    // be red from the page and pixel (10, 10) blue from the template showing through.
    saveImage(snaps + QStringLiteral("Page_wpml_snap.png"), Qt::transparent, QRect(0, 0, 5, 5), Qt::red);
    // An outdated composite of this page, which must go when the new one is built. The next one
    // belongs to another page and must stay.
    writeFile(snaps + QStringLiteral("Page_wpml_snap.png_old-older"), QStringLiteral("old"));
    writeFile(snaps + QStringLiteral("Other_wpml_snap.png_a-b"), QStringLiteral("other"));
    QCOMPARE(page->getSnapshotPath(), composite);
    QImage built(composite);
    QCOMPARE(built.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(built.pixelColor(10, 10), QColor(Qt::blue));
    QVERIFY(!QFile::exists(snaps + QStringLiteral("Page_wpml_snap.png_old-older")));
    QVERIFY(QFile::exists(snaps + QStringLiteral("Other_wpml_snap.png_a-b")));

    // Kept without force, built again with force.
    writeFile(composite, QStringLiteral("stale"));
    writeFile(snaps + QStringLiteral("Page_wpml_snap.png_old-older"), QStringLiteral("old"));
    page->getSnapshotPath();
    QCOMPARE(readTextFile(composite), QStringLiteral("stale"));
    page->refreshTemplateSnapshot(true);
    QCOMPARE(QImage(composite).pixelColor(10, 10), QColor(Qt::blue));
    QVERIFY(!QFile::exists(snaps + QStringLiteral("Page_wpml_snap.png_old-older")));

    // Marking the page or the template modified names a new composite.
    for (WebPageData *marked : {page, base}) {
        // This call builds the composite for the present ids, so there is a file to be cleared
        // away once the ids have changed.
        const QString before = page->getSnapshotPath();
        marked->markModified();
        const QString after = page->getSnapshotPath();
        QVERIFY(after != before);
        QVERIFY(QFile::exists(after));
        QVERIFY(!QFile::exists(before));
    }
}

void TestWebPageData::unsafeIdsStayOutOfFileNames_data()
{
    QTest::addColumn<QString>("damaged"); // the page file whose id is replaced
    QTest::addColumn<QString>("id");
    // Added to a composite's name, this id makes a path that climbs. From the folder
    // Page_wpml_snap.png_x the four steps up lead to snaps, web_pages, site and b, so the file
    // would land in b beside the site.
    QTest::newRow("page, up and out") << QStringLiteral("Page.wpml") << QStringLiteral("x/../../../../victim");
    QTest::newRow("template, up and out") << QStringLiteral("Base.wtml") << QStringLiteral("x/../../../../victim");
    QTest::newRow("page, dots only") << QStringLiteral("Page.wpml") << QStringLiteral("..");
    QTest::newRow("page, backslash") << QStringLiteral("Page.wpml") << QStringLiteral("x\\victim");
}

// Modification ids become part of file names, so an id read from a page file must not bring in
// separators or dots that lead to another folder. Such an id is replaced while reading, and the
// composite then lies in the snapshot folder as usual.
void TestWebPageData::unsafeIdsStayOutOfFileNames()
{
    QFETCH(QString, damaged);
    QFETCH(QString, id);
    // The site lies deep enough for the id's way up to end in a folder of the test.
    QTemporaryDir outer;
    const QString root = outer.path() + QStringLiteral("/a/b/site/");
    const QString snaps = root + QStringLiteral("web_pages/snaps/");
    QVERIFY(QDir().mkpath(snaps));
    {
        // The first project only serves to write the two page files. It is gone before the second
        // one is created below, which therefore has to read the changed files from disk.
        WebProject project;
        project.projectContext().setRootPath(root);
        for (const QString &name : {QStringLiteral("Base.wtml"), QStringLiteral("Page.wpml")}) {
            auto *page = new WebPageData(&project, name);
            if (name == QStringLiteral("Page.wpml"))
                page->background().setTemplateName(QStringLiteral("Base.wtml"));
            // Gives the page the id that is saved as synchro_modification, the value exchanged
            // further down.
            page->markModified();
            QVERIFY(page->save());
            delete page;
        }
    }
    const QString file = root + QStringLiteral("web_pages/") + damaged;
    QString text = readTextFile(file);
    const qsizetype at = text.indexOf(QStringLiteral("<synchro_modification val=\""));
    QVERIFY(at > 0);
    const qsizetype start = at + QStringLiteral("<synchro_modification val=\"").size();
    // Replaces only what stands between the quotes, from just after the opening quote to the next
    // one, and leaves the rest of the file as it was saved.
    text.replace(start, text.indexOf(QLatin1Char('"'), start) - start, id);
    writeFile(file, text);
    saveImage(snaps + QStringLiteral("Base_wtml_snap.png"), Qt::blue);
    saveImage(snaps + QStringLiteral("Page_wpml_snap.png"), Qt::red);
    // The folder that let the way up resolve.
    QVERIFY(QDir().mkpath(snaps + QStringLiteral("Page_wpml_snap.png_x")));

    WebProject project;
    project.projectContext().setRootPath(root);
    WebPageData *page = project.getPage(QStringLiteral("Page.wpml"));
    WebPageData *base = project.getPage(QStringLiteral("Base.wtml"));
    QVERIFY(page && base);
    WebPageData *reread = damaged == QStringLiteral("Page.wpml") ? page : base;
    QVERIFY(!reread->modificationId().isEmpty());
    QVERIFY(reread->modificationId() != id);
    // The new id is made of digits, small letters and dots only, so it holds no slash or
    // backslash, and the check above has shown that it is not the one from the file.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-z.]+$")).match(reread->modificationId()).hasMatch());

    const QString composite = page->getSnapshotPath();
    page->refreshTemplateSnapshot(true);
    // Compares the folder after the path has been resolved, so steps up inside the name would show
    // here even if the text began with the right folder.
    QCOMPARE(QFileInfo(composite).absolutePath() + QLatin1Char('/'), snaps);
    QVERIFY(QFile::exists(composite));
    // Nothing but the site below the test's folder.
    QCOMPARE(QDir(outer.path() + QStringLiteral("/a/b")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("site")});
    QCOMPARE(QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("a")});
}

// Removing a page deletes its file, its snapshot and its composites, but nothing belonging to
// pages with similar names.
void TestWebPageData::removingAPage()
{
    PageFixture site;
    const QString snaps = site.snapsPath();
    WebPageData *page = site.newPage(QStringLiteral("Page.wpml"));
    QVERIFY(page->save());
    const QStringList own = {QStringLiteral("Page_wpml_snap.png"), QStringLiteral("Page_wpml_snap.png_1-2")};
    // Near misses: a name that goes on after "Page", one that differs only in case, and a
    // composite of another page.
    const QStringList others = {QStringLiteral("Page2_wpml_snap.png"), QStringLiteral("page_wpml_snap.png"),
                                QStringLiteral("Other_wpml_snap.png_1-2")};
    for (const QString &name : own + others)
        writeFile(snaps + name, name);
    page->removeFiles();
    QVERIFY(!QFile::exists(site.pagePath(QStringLiteral("Page.wpml"))));
    for (const QString &name : own)
        QVERIFY2(!QFile::exists(snaps + name), qPrintable(name));
    for (const QString &name : others)
        QVERIFY2(QFile::exists(snaps + name), qPrintable(name));
}

// Ten pages share one template. A visitor remembers the pages it has been to, so the template's
// component is visited once and not ten times.
void TestWebPageData::visitsOfSharedTemplate()
{
    PageFixture site;
    WebPageData *base = site.newPage(QStringLiteral("Base.wtml"));
    TestComponentData *shared = PageFixture::addComponent(base);
    QList<WebPageData *> pages;
    for (int i = 0; i < 10; ++i) {
        pages.append(site.newPage(QStringLiteral("Page%1.wpml").arg(i)));
        pages.last()->background().setTemplateName(QStringLiteral("Base.wtml"));
        PageFixture::addComponent(pages.last());
    }

    // With this kind of visitor nothing is written, neither the pages nor the template. None of
    // them has a file yet, so a file appearing would mean that the visit had saved it.
    SiteVisitor names(9);
    for (WebPageData *page : pages)
        page->acceptVisitor(&names);
    QCOMPARE(shared->visits, 1);
    for (WebPageData *page : pages)
        QVERIFY(!QFile::exists(page->filePath()));
    QVERIFY(!QFile::exists(base->filePath()));

    // This kind saves the pages it has visited. The template gets a file as well, although it is
    // reached only through the pages.
    SiteVisitor reset(6);
    for (WebPageData *page : pages)
        page->acceptVisitor(&reset);
    for (WebPageData *page : pages)
        QVERIFY(QFile::exists(page->filePath()));
    QVERIFY(QFile::exists(base->filePath()));
}

// A component can declare the visit finished. The other components of the same page are still
// visited, but the template and footer are not, and the page is not saved.
void TestWebPageData::finishedVisit()
{
    PageFixture site;
    WebPageData *base = site.newPage(QStringLiteral("Base.wtml"));
    WebPageData *footer = site.newPage(QStringLiteral("Footer.wpml"));
    WebPageData *page = site.newPage(QStringLiteral("Page.wpml"));
    page->background().setTemplateName(QStringLiteral("Base.wtml"));
    page->background().setPageFooter(QStringLiteral("Footer.wpml"));
    TestComponentData *inBase = PageFixture::addComponent(base);
    TestComponentData *inFooter = PageFixture::addComponent(footer);
    // Added before the other component, so that the check on the second one shows the page's own
    // list being carried through to its end.
    PageFixture::addComponent(page)->finishes = true;
    TestComponentData *rest = PageFixture::addComponent(page);

    SiteVisitor reset(6);
    page->acceptVisitor(&reset);
    QCOMPARE(rest->visits, 1);
    QCOMPARE(inBase->visits, 0);
    QCOMPARE(inFooter->visits, 0);
    bool stored = false;
    // Two separate answers: the return value is the page's result, and the flag tells whether the
    // visitor holds a result for the page. Both are needed, as a finished visit must be remembered
    // too.
    QVERIFY(reset.cachedPageResult(QStringLiteral("Page.wpml"), &stored));
    QVERIFY(stored);
    QVERIFY(!QFile::exists(page->filePath()));
}

// The site icon belongs to no page's components, so it is collected along with the home page and
// published as favicon.ico, whatever the name of its source.
void TestWebPageData::favicon()
{
    PageFixture site;
    site.project.projectContext().setHomePage(QStringLiteral("Home.wpml"));
    site.project.generalSettings().favicon() = ImageReference(QStringLiteral("icon.png"));
    WebPageData *other = site.newPage(QStringLiteral("Other.wpml"));
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"));

    SiteVisitor images(1);
    // The other page must come first. Both visits fill the same resource list, so after the home
    // page the icon would be there in any case.
    other->acceptVisitor(&images);
    QVERIFY(!images.resourceList().containsRef(QStringLiteral("icon.png")));
    QVERIFY(site.project.generalSettings().favicon().publication().isEmpty());
    home->acceptVisitor(&images);
    QVERIFY(images.resourceList().containsRef(QStringLiteral("icon.png")));
    QCOMPARE(site.project.generalSettings().favicon().publication(), QStringLiteral("favicon.ico"));
}

// Two of the stamps stand for the Flash rendering and one for HTML. HTML is renewed if Flash is
// off or if a mobile version is wanted beside it, so only the last row renews all three.
void TestWebPageData::stampsPerRendering_data()
{
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("mobile");
    QTest::addColumn<bool>("flashStamps");
    QTest::addColumn<bool>("htmlStamp");
    QTest::newRow("HTML") << false << false << false << true;
    QTest::newRow("Flash") << true << false << true << false;
    QTest::newRow("Flash and mobile") << true << true << true << true;
}

void TestWebPageData::stampsPerRendering()
{
    QFETCH(bool, flash);
    QFETCH(bool, mobile);
    PageFixture site;
    site.project.generalSettings().setHasWebRenderingFlash(flash);
    site.project.generalSettings().setHasMobileVersion(mobile);
    WebPageData *page = site.newPage(QStringLiteral("Page.wpml"));
    // The same old id in all three makes it visible which ones the visit has renewed.
    for (PageReference *stamp : {&page->synchroPage(), &page->synchroXmlPage(), &page->synchroDhtmlPage()})
        stamp->setModification(QStringLiteral("old"));
    SiteVisitor reset(6);
    page->acceptVisitor(&reset);
    QTEST(page->synchroPage().modification() != QStringLiteral("old"), "flashStamps");
    QTEST(page->synchroXmlPage().modification() != QStringLiteral("old"), "flashStamps");
    QTEST(page->synchroDhtmlPage().modification() != QStringLiteral("old"), "htmlStamp");
}

// Saving rebuilds the font and word indexes from the components as they are now. The word index
// gets a new id because its words have changed, while the font index keeps its id.
void TestWebPageData::usageIndexesOnSave()
{
    PageFixture site;
    WebPageData *page = site.newPage(QStringLiteral("Page.wpml"));
    TestComponentData *text = PageFixture::addComponent(page, QStringLiteral("Hello"));
    page->fontsGlyphs().touch();
    page->searchIndex().touch();
    // Nothing on the page yields French words, so this entry is out of date and must be gone after
    // saving.
    page->searchIndex().setWords(QStringLiteral("fr"), {QStringLiteral("bonjour:1")});
    const QString fontsId = page->fontsGlyphs().modificationId();
    const QString wordsId = page->searchIndex().modificationId();

    text->caption = QStringLiteral("Hello world, hello");
    QVERIFY(page->save());
    QCOMPARE(page->fontsGlyphs().modificationId(), fontsId);
    const QList<FontUsage> fonts = page->fontsGlyphs().toList();
    QCOMPARE(fonts.size(), 1);
    QCOMPARE(fonts.first().key(), QStringLiteral("arial_0_0"));
    // Each character of "Hello world, hello" once, in code order: space, comma, the capital H and
    // then the small letters. H and h are separate glyphs.
    QCOMPARE(fonts.first().glyphs(), QStringLiteral(" ,Hdehlorw"));
    QVERIFY(page->searchIndex().modificationId() != wordsId);
    // Words are counted without regard to case, so "Hello" and "hello" make one entry with the
    // count 2, and the comma is not part of a word.
    QCOMPARE(page->searchIndex().words(QString()), QStringList({QStringLiteral("hello:2"), QStringLiteral("world:1")}));
    QVERIFY(page->searchIndex().words(QStringLiteral("fr")).isEmpty());

    // A second page object reads the saved file, which shows that the rebuilt indexes were written
    // and not just kept in memory.
    WebPageData reread(&site.project, QStringLiteral("Page.wpml"));
    QVERIFY(reread.load(QString()));
    QVERIFY(reread.fontsGlyphs().equals(page->fontsGlyphs()));
    QCOMPARE(reread.searchIndex().words(QString()), page->searchIndex().words(QString()));
}

// Page files are read through a record tree, on the listing's threads or on the project's:
// the page must come out as a DOM document of the same file gives it.
void TestWebPageData::readsAsTheDomParser_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("golden page") << fileBytes(QStringLiteral(QV_TEST_DATA "/page_golden.wpml"));

    WebProject project;
    WebPageData every(&project, QStringLiteral("Every.wpml"));
    const XmlMapping::Registry &registry = XmlMapping::classRegistry();
    for (auto it = registry.constBegin(); it != registry.constEnd(); ++it) {
        // The registry also holds classes that are not components, such as language records. Those
        // are deleted at once; the others pass to the page, which deletes them with itself.
        XmlMapping *record = XmlMapping::createInstance(it.key());
        if (!dynamic_cast<ComponentDataBase *>(record)) {
            delete record;
            continue;
        }
        // A component read without an identifier is given a new one.
        if (auto *generic = dynamic_cast<VrenkDataGeneric *>(record))
            generic->unid = QStringLiteral("c%1").arg(every.components().size());
        every.components().append(record);
    }
    // Guards against an almost empty registry, with which the row would pass without testing much.
    QVERIFY(every.components().size() > 10);
    QTest::newRow("a component of every kind") << every.toString(every.tagName(), true).toUtf8();

    WebPageData bench(&project, QStringLiteral("Bench.wpml"));
    bench::addComponents(&bench, 7, {QStringLiteral("en"), QStringLiteral("fr")},
                         {QStringLiteral("a.jpg"), QStringLiteral("b.png")});
    QTest::newRow("texts and pictures in two languages") << bench.toString(bench.tagName(), true).toUtf8();

    // Components as older pages convert to, with their language records.
    const QDir older(QStringLiteral(QV_TEST_DATA "/../../legacy/data"));
    const QStringList files = older.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    // Without this, a wrong folder would simply add no rows and the loss would go unnoticed.
    QVERIFY(!files.isEmpty());
    for (const QString &name : files) {
        QString components = QString::fromUtf8(fileBytes(older.filePath(name)));
        const QLatin1String anyId("<unid val=\"*\"/>");
        // Replaces the first remaining placeholder in each round, giving u0, u1 and so on in file
        // order. The new text holds no asterisk, so the loop ends when the last placeholder is
        // gone.
        for (int i = 0; components.contains(anyId); ++i)
            components.replace(components.indexOf(anyId), anyId.size(), QStringLiteral("<unid val=\"u%1\"/>").arg(i));
        QTest::newRow(qPrintable(name)) << pageText(components).toUtf8();
    }
    QTest::newRow("unknown and older kinds")
        << pageText(QStringLiteral("<components>") + component(QStringLiteral("NoSuchKind"), QString())
                    + component(QStringLiteral("WebCompHTMLData"), QStringLiteral("<html val=\"x\"/>"))
                    + component(QStringLiteral("LanguageDependantDataPage"), QString()) + QStringLiteral("</components>"))
               .toUtf8();
}

namespace {

// Reading gives a page without a modification time the time of reading, and components
// without identifiers (converted ones too) and texts without blog ids new random ones.
QString withoutMadeUpValues(const QString &pageText)
{
    // Takes out the whole element with its value, for example a unid element with the value c3.
    // Both sides of a comparison must go through it, or elements present on one side only would
    // show as differences.
    static const QRegularExpression madeUp(QStringLiteral("<(time_modification|unid|blog_id) val=\"[^\"]*\"/>"));
    return QString(pageText).replace(madeUp, QString());
}

} // namespace

// The page built from a DOM document sets the expected result. The same bytes are then read from
// disk in two other ways, by loading one page and by listing the site's pages, and both must agree
// with it.
void TestWebPageData::readsAsTheDomParser()
{
    QFETCH(QByteArray, bytes);
    PageFixture site;
    QDomDocument document;
    QVERIFY(XmlMapping::parseDocument(bytes, &document));
    WebPageData fromDom(&site.project, QStringLiteral("A.wpml"));
    QVERIFY(fromDom.fromDocument(document, fromDom.tagName()));
    // Comparing the written text covers the fields of a page without naming each one. What does
    // not appear in that text, such as the unread types and the conversion flag, is compared
    // separately.
    const QString expected = withoutMadeUpValues(fromDom.toString(fromDom.tagName()));

    // Two pages, so that the listing reads them on its threads.
    for (const char *name : {"A.wpml", "B.wpml"})
        QVERIFY(writeFileBytes(site.pagePath(QLatin1String(name)), bytes));
    WebPageData fromFile(&site.project, QStringLiteral("A.wpml"));
    QString error;
    QVERIFY2(fromFile.load(QString(), &error), qPrintable(error));
    QCOMPARE(fromFile.unreadComponentTypes(), fromDom.unreadComponentTypes());
    QCOMPARE(fromFile.convertedLegacyComponents(), fromDom.convertedLegacyComponents());
    QCOMPARE(fromFile.libraryFiles(), fromDom.libraryFiles());
    QCOMPARE(withoutMadeUpValues(fromFile.toString(fromFile.tagName())), expected);

    // Has to run before the cache is asked below, because listing the pages is what reads them and
    // puts them there.
    QCOMPARE(site.project.getPagesList(WebProject::PageListPages), QStringList({"A.wpml", "B.wpml"}));
    for (const char *name : {"A.wpml", "B.wpml"}) {
        // The listed pages stay with the project's cache and are only looked at here, so they must
        // not be deleted.
        WebPageData *listed = site.project.pageCache()->object(QLatin1String(name));
        QVERIFY(listed);
        QCOMPARE(listed->unreadComponentTypes(), fromDom.unreadComponentTypes());
        QCOMPARE(listed->libraryFiles(), fromDom.libraryFiles());
        QCOMPARE(withoutMadeUpValues(listed->toString(listed->tagName())), expected);
    }
}

// The test class is declared in a source file and not in a header, so the code moc generates for
// it must be included at the end, after the class is known.
QV_TEST_MAIN(TestWebPageData)
#include "tst_WebPageData.moc"
