/*
 * Checks page size records and page background records: their defaults, their XML form, the CSS
 * they give and the links and pictures they report to a visitor. The theme palette is shared by
 * the whole process, so init() puts back red and blue before each test function and each data row,
 * and cleanupTestCase() leaves a default palette behind. Tests that need other theme colours call
 * useTheme() before they resolve a colour. The site fixture supplies the request, generation and
 * status objects that the CSS tests set up or look into.
 */
#include "values/PageBackground.h"
#include "values/PageSize.h"
#include "references/SiteVisitor.h"
#include "widgets/ColourPalette.h"

#include "support/SiteFixture.h"

#include <QtTest>

// Qt Test runs the private slots as tests, apart from init(), cleanupTestCase() and the _data()
// slots. Each _data() slot fills the table from which the slot of the same name fetches one row
// per run.
class TestPageBackground : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void pageSize();
    void pageSizeReading_data();
    void pageSizeReading();
    void newRecord();
    void xmlForm();
    void invisibleColoursReadAsWhite_data();
    void invisibleColoursReadAsWhite();
    void accessors();
    void visitor();
    void css_data();
    void css();
    void cssRegistersThePicture();
};

namespace {

// Starts from a default palette each time, so colours set by an earlier call are not carried over.
void useTheme(const QList<QColor> &colors)
{
    ColourPalette theme;
    theme.setColors(colors);
    setThemePalette(theme);
}

} // namespace

void TestPageBackground::init()
{
    useTheme({QColor(255, 0, 0), QColor(0, 0, 255)});
}

void TestPageBackground::cleanupTestCase()
{
    setThemePalette(ColourPalette());
}

void TestPageBackground::pageSize()
{
    PageSize size;
    QCOMPARE(size.size(), QSize(800, 1300));
    QVERIFY(size.isCentered());
    QCOMPARE(size.toString(QStringLiteral("workspace")),
             QStringLiteral("<workspace>\n  <size width=\"800\" height=\"1300\"/>\n  <centered val=\"true\"/>\n"
                            "</workspace>\n"));
    size.setSize(QSize(-5, 0)); // stored as given
    size.setCentered(false);
    // A new PageSize is 800 by 1300 and centred, so both values read back below differ from what
    // the reader starts with, and an element that was skipped would show.
    PageSize read;
    QVERIFY(read.fromString(size.toString(QStringLiteral("workspace")), QStringLiteral("workspace")));
    QCOMPARE(read.size(), QSize(-5, 0));
    QVERIFY(!read.isCentered());
}

void TestPageBackground::pageSizeReading_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("centered");
    QTest::newRow("nothing stored") << "<workspace/>" << QSize(800, 1300) << true;
    // A size element without a height gives 0 for it. The default 1300 stays only if the whole
    // element is missing.
    QTest::newRow("no height") << "<workspace><size width=\"640\"/></workspace>" << QSize(640, 0) << true;
    QTest::newRow("centred 0") << "<workspace><centered val=\"0\"/></workspace>" << QSize(800, 1300) << false;
    QTest::newRow("centred no") << "<workspace><centered val=\"no\"/></workspace>" << QSize(800, 1300) << false;
    QTest::newRow("centred 1") << "<workspace><centered val=\"1\"/></workspace>" << QSize(800, 1300) << true;
}

void TestPageBackground::pageSizeReading()
{
    QFETCH(QString, xml);
    PageSize size;
    // Reading succeeds for an empty element too, so the return value does not tell whether a size
    // was found.
    QVERIFY(size.fromString(xml, QStringLiteral("workspace")));
    QTEST(size.size(), "size");
    QTEST(size.isCentered(), "centered");
}

void TestPageBackground::newRecord()
{
    PageBackground background;
    QCOMPARE(background.color().color(), QColor(255, 255, 255));
    QVERIFY(background.imageRef().isEmpty());
    QVERIFY(!background.usesTemplate());
    QVERIFY(!background.hasPageFooter());
    QVERIFY(!background.isFixedAttachment());
    QCOMPARE(background.workspace().size(), QSize(800, 1300));

    const QString written = background.toString(QStringLiteral("bk_properties"));
    QVERIFY(!written.contains(QStringLiteral("<img>")));
    PageBackground read;
    // Set first so that the last check shows that reading clears an older name, rather than
    // finding it empty from the start.
    read.setTemplateName(QStringLiteral("before"));
    QVERIFY(read.fromString(written, QStringLiteral("bk_properties")));
    QCOMPARE(read.toString(QStringLiteral("bk_properties")), written);
    QVERIFY(read.templateName().isEmpty());
}

void TestPageBackground::xmlForm()
{
    PageBackground background;
    background.img = ImageReference(QStringLiteral("back.png"));
    // The modification is given by hand so that the text can match a fixed file; setImage() fills
    // in a modification of its own, as accessors() shows.
    background.img.setModification(QStringLiteral("m2"));
    // Entry 1 with role 17 at opacity 50 is written as @1:50, because role 17 is left out of the
    // text.
    background.color().setDynamicColor(1, 17, 50);
    background.setTemplateName(QStringLiteral("Model.wtml"));
    background.workspace().setSize(QSize(1000, 700));
    background.workspace().setCentered(false);
    background.setPageFooter(QStringLiteral("Footer.wpml"));
    background.custom_page_name = QStringLiteral("contact-us");
    background.head_code = QStringLiteral("<meta name=\"x\">");
    background.setFixedAttachment(true);
    const QString written = background.toString(QStringLiteral("bk_properties"));
    QV_COMPARE_TEXT(written, readTextFile(QStringLiteral(QV_TEST_DATA "/page_background.xml")));

    PageBackground read;
    QVERIFY(read.fromString(written, QStringLiteral("bk_properties")));
    // Writing the copy again compares everything the text carries without a check for each field.
    QCOMPARE(read.toString(QStringLiteral("bk_properties")), written);
    // The fixed attachment is not kept in the file.
    QVERIFY(!read.isFixedAttachment());
    QCOMPARE(read.color().toString(), QStringLiteral("@1:50"));
}

void TestPageBackground::invisibleColoursReadAsWhite_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    // Entry 1 is a valid blue, but opacity 0 makes it invisible, so it becomes plain opaque white
    // and the link to the theme entry is lost. At opacity 50 the entry is kept as it is.
    QTest::newRow("theme entry, opacity 0") << "@1:0" << "ffffff";
    QTest::newRow("theme entry resolving to nothing") << "@0" << "ffffff";
    QTest::newRow("theme entry, opacity 50") << "@1:50" << "@1:50";
    QTest::newRow("plain colour") << "102030" << "102030";
}

void TestPageBackground::invisibleColoursReadAsWhite()
{
    // Replaces the palette that init() has just set: entry 0 now resolves to an invalid colour and
    // entry 1 to blue. This has to be in place before the stored text is read.
    useTheme({QColor(), QColor(0, 0, 255)});
    QFETCH(QString, stored);
    PageBackground background;
    QVERIFY(background.fromString(
        QStringLiteral("<bk_properties><color><col val=\"%1\"/></color></bk_properties>").arg(stored),
        QStringLiteral("bk_properties")));
    QTEST(background.color().toString(), "read");
}

void TestPageBackground::accessors()
{
    PageBackground background;
    background.setImage(QStringLiteral("a.png"));
    QCOMPARE(background.imageRef(), QStringLiteral("a.png"));
    // setImage() gives the picture a modification text without marking it as modified.
    QVERIFY(!background.image().modification().isEmpty());
    QVERIFY(!background.image().isModified());

    VrenkColor theme(1, 3, 40);
    background.setColor(theme);
    QCOMPARE(background.color().toString(), QStringLiteral("@1-3:40"));

    PageSize size;
    size.setSize(QSize(10, 20));
    size.setCentered(false);
    background.setWorkspace(size);
    QCOMPARE(background.workspace().size(), QSize(10, 20));
    QVERIFY(!background.workspace().isCentered());

    background.setPageFooter(QStringLiteral("f.wpml"));
    QVERIFY(background.hasPageFooter());
    // A null name takes the footer away again.
    background.setPageFooter(QString());
    QVERIFY(!background.hasPageFooter());
}

void TestPageBackground::visitor()
{
    PageBackground background;
    background.setImage(QStringLiteral("a.png"));
    background.setPageFooter(QStringLiteral("Footer.wpml"));

    SiteVisitor pages;
    // The mode is chosen before the visit. When collecting page references the visitor takes the
    // footer's name and leaves out the picture, a.png.
    pages.initPageReferenceCollection();
    background.acceptVisitor(&pages, QStringLiteral("Home.wpml"));
    QCOMPARE(pages.collectedNames(), QStringList({QStringLiteral("Footer.wpml")}));
    SiteVisitor images(1);
    background.acceptVisitor(&images, QStringLiteral("Home.wpml"));
    QCOMPARE(images.resourceList().size(), 1);

    // With a template, only the template is reported.
    background.setTemplateName(QStringLiteral("Model.wtml"));
    SiteVisitor templated;
    templated.initPageReferenceCollection();
    background.acceptVisitor(&templated, QStringLiteral("Home.wpml"));
    QCOMPARE(templated.collectedNames(), QStringList({QStringLiteral("Model.wtml")}));
    // The picture a.png is still set on the record, so the empty list is due to the template
    // alone.
    SiteVisitor noImages(1);
    background.acceptVisitor(&noImages, QStringLiteral("Home.wpml"));
    QCOMPARE(noImages.resourceList().size(), 0);

    // Removing the links to the template clears it, and then the page's own footer is reached too.
    SiteVisitor removal;
    // This visitor changes the record it visits: the name given here matches the template, so
    // usesTemplate() turns false during the visit and result() is true afterwards.
    removal.initPageLinkRemoval(QStringLiteral("Model.wtml"));
    background.acceptVisitor(&removal, QStringLiteral("Home.wpml"));
    QVERIFY(removal.result());
    QVERIFY(!background.usesTemplate());
    QCOMPARE(background.pageFooter(), QStringLiteral("Footer.wpml"));
}

void TestPageBackground::css_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("css");
    QTest::newRow("new record") << "" << "ffffff" << false << false << "background-color:#ffffff;";
    // The last two of eight digits are the alpha, 80 in hexadecimal, and the page background drops
    // them.
    QTest::newRow("alpha ignored") << "" << "10203080" << false << false << "background-color:#102030;";
    // A preview puts ../$preview/ before the publication name, and the blank becomes %20. Entry 1
    // is the blue from init(); its opacity of 50 does not reach the CSS.
    QTest::newRow("picture and theme colour in a preview")
        << "my back.png" << "@1:50" << false << true
        << "background-image:url(../$preview/my%20back.png);background-color:#0000ff;";
    QTest::newRow("picture in a publication, fixed")
        << "my back.png" << "ff0000" << true << false
        << "background-image:url(my%20back.png);background-color:#ff0000;background-attachment:fixed;";
    QTest::newRow("colour resolving to nothing") << "" << "@0" << true << false << "background-attachment:fixed;";
}

void TestPageBackground::css()
{
    QFETCH(QString, image);
    QFETCH(QString, color);
    QFETCH(bool, fixed);
    QFETCH(bool, preview);
    // Only this row needs an invalid entry, and init() brings red and blue back before the next
    // one.
    if (QTest::currentDataTag() == QLatin1String("colour resolving to nothing"))
        useTheme({QColor()});
    SiteFixture site;
    site.request.Preview = preview;
    GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
    PageBackground background;
    if (!image.isEmpty()) {
        // The reference has a folder that the publication name lacks, so the expected url shows
        // which of the two is used.
        background.img = ImageReference(QStringLiteral("photos/") + image);
        background.img.setPublication(image);
    }
    background.color().fromString(color);
    background.setFixedAttachment(fixed);
    QTEST(background.toCss(context), "css");
}

void TestPageBackground::cssRegistersThePicture()
{
    SiteFixture site;
    PageBackground background;
    background.img = ImageReference(QStringLiteral("photos/back.png"));
    background.img.setPublication(QStringLiteral("back_1.png"));
    background.img.setModification(QStringLiteral("id1"));

    GenerationContext unchanged(&site.state, QStringLiteral("Home.wpml"));
    // With output off the CSS is empty, yet the call still registers the picture: its publication
    // name joins the generated files, and the status keeps the modification id1 under that name.
    unchanged.setOutputEnabled(false);
    QVERIFY(background.toCss(unchanged).isEmpty());
    QCOMPARE(site.generation.getGeneratedFiles(), QStringList({QStringLiteral("back_1.png")}));
    QCOMPARE(site.status.elements().value(QStringLiteral("back_1.png")).id(), QStringLiteral("id1"));

    // Without a generation run nothing is registered.
    GenerationContext alone(nullptr, QStringLiteral("Home.wpml"));
    // The underscore is escaped as well, so back_1.png is written as back%5f1.png.
    QCOMPARE(background.toCss(alone), QStringLiteral("background-image:url(back%5f1.png);background-color:#ffffff;"));

    // A page without a picture registers nothing.
    PageBackground plain;
    GenerationContext written(&site.state, QStringLiteral("Home.wpml"));
    plain.toCss(written);
    // The fixture is the one used above, so the single file is still back_1.png from the first
    // call.
    QCOMPARE(site.generation.getGeneratedFiles().size(), 1);
}

// The moc output is included below because the Q_OBJECT class is declared in this source and not
// in a header.
QV_TEST_MAIN(TestPageBackground)
#include "tst_PageBackground.moc"
