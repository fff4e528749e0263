/*
 * Tests how older component records turn into current ones. Most tests build a record as XML, load
 * it in a page through OlderSite and look at the converted components, or save the page and
 * compare the result with a golden file. Others create records straight from the class registry to
 * check which version converts and what the base class copies. Two pieces of state are shared by
 * the whole process, the class registry and the current project, and the tests that change them
 * put them back.
 */
#include "support/FileBytes.h"
#include "OlderPages.h"
#include "OlderRecords.h"
#include "support/SiteFixture.h"

#include "components/common/VrenkDataGeneric.h"
#include "legacy/WebCompData.h"
#include "values/LanguageDependantData.h"
#include "values/LanguageDependantDataPage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Counts what the factory makes of one class while it stands in for that class's creator.
struct CountingCreator
{
    explicit CountingCreator(const QString &name)
        : name(name)
    {
        original() = XmlMapping::classRegistry().value(name);
        count() = 0;
        XmlMapping::classRegistry().insert(name, []() -> XmlMapping * {
            ++count();
            return original()();
        });
    }
    // Puts the real creator back even when a failed check leaves the test early, so later tests
    // get an unchanged registry.
    ~CountingCreator() { XmlMapping::classRegistry().insert(name, original()); }

    static XmlMapping::Creator &original()
    {
        static XmlMapping::Creator creator = nullptr;
        return creator;
    }
    // Stays readable through the class name and starts again from 0 with each new CountingCreator.
    static int &count()
    {
        static int made = 0;
        return made;
    }
    QString name;
};

// An older class name and the class its records convert to.
struct Kind
{
    const char *older;
    const char *current;
};

// pageOfEveryKind puts the records in a page in this order and expects the converted classes in
// the same order. A kind added here is also run through the version test.
const Kind kinds[] = {
    {"WebCompImageData", "VrenkDataImage"},     {"WebCompColorizedZoneData", "VrenkDataColorZone"},
    {"WebCompFrameData", "VrenkDataFrame"},     {"WebCompHTMLData", "VrenkDataHtml"},
    {"WebCompCounterData", "VrenkDataCounter"}, {"WebCompAnchorData", "VrenkDataAnchor"},
    {"WebCompFlashData", "VrenkDataFlash"},
};

// The components element of a saved page, with the generated identifiers masked.
QString savedComponents(const QString &pageFile)
{
    const QString text = readFile(pageFile);
    const qsizetype from = text.indexOf(QStringLiteral("<components>"));
    const qsizetype to = text.indexOf(QStringLiteral("</components>"));
    if (from < 0 || to < 0)
        return QString();
    QString part = text.mid(from, to - from + int(qstrlen("</components>"))) + QLatin1Char('\n');
    // Identifiers differ from one conversion to the next, so unmasked text would match neither the
    // golden file nor a second save.
    static const QRegularExpression unid(QStringLiteral("<unid val=\"[^\"]*\"/>"));
    return part.replace(unid, QStringLiteral("<unid val=\"*\"/>"));
}

} // namespace

class TestLegacyComponents : public QObject
{
    Q_OBJECT

private slots:
    void onlyVersion25Converts_data();
    void onlyVersion25Converts();
    void pageOfEveryKind_data();
    void pageOfEveryKind();
    void geometry_data();
    void geometry();
    void widthsBeyondAnyPage_data();
    void widthsBeyondAnyPage();
    void savedPages_data();
    void savedPages();
    void languageLookupAndBaseCopy();
};

void TestLegacyComponents::onlyVersion25Converts_data()
{
    QTest::addColumn<QString>("olderClass");
    QTest::addColumn<QString>("currentClass");
    QTest::addColumn<double>("version");
    for (const Kind &kind : kinds) {
        // One version below 2.5, one above, and NaN, for which both less-than and greater-than are
        // false: a check that only refused smaller and larger versions would let it through. With
        // seven kinds this makes 21 rows.
        for (double version : {2.4, 3.0, std::nan("")}) {
            QTest::addRow("%s %g", kind.older, version)
                << QString::fromLatin1(kind.older) << QString::fromLatin1(kind.current) << version;
        }
    }
}

// Asks the same record twice, first with a version that must be refused and then with 2.5, so a
// refusal must also leave the record able to convert.
void TestLegacyComponents::onlyVersion25Converts()
{
    QFETCH(QString, olderClass);
    QFETCH(QString, currentClass);
    QFETCH(double, version);
    std::unique_ptr<XmlMapping> record(XmlMapping::createInstance(olderClass));
    auto *old = dynamic_cast<WebCompData *>(record.get());
    QVERIFY(old);
    QCOMPARE(old->className(), olderClass);
    // Installed after the older record is made, so that the count covers the conversions alone.
    CountingCreator counting(currentClass);
    QVERIFY(!old->convertToCurrent(version));
    // A refusal must come before anything is created, not after making an object and dropping it.
    QCOMPARE(CountingCreator::count(), 0);
    std::unique_ptr<XmlMapping> current(old->convertToCurrent(2.5));
    QVERIFY(current);
    QCOMPARE(current->className(), currentClass);
    // Exactly one object, made through the registry: a conversion that constructed the class
    // directly would leave the count at 0.
    QCOMPARE(CountingCreator::count(), 1);
}

// The page's own version element, whether 1, 2 or left out, must not change the outcome: the test
// expects the same components for all three rows.
void TestLegacyComponents::pageOfEveryKind_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("1") << "<version val=\"1\"/>";
    QTest::newRow("2") << "<version val=\"2\"/>";
    QTest::newRow("none") << "";
}

void TestLegacyComponents::pageOfEveryKind()
{
    QFETCH(QString, version);
    // Shared by all seven older records, identifier included, so keeping the old identifier would
    // give the page seven components with the same one.
    const QString common = QStringLiteral("<z_index val=\"4\"/><hidden_lang><OBJECT val=\"en\"/><OBJECT val=\"fr\"/>"
                                          "</hidden_lang><unid val=\"oldid\"/>"
                                          "<modified_datetime val=\"2009-03-01T10:00:00\"/>");
    QString components;
    QStringList expected;
    for (const Kind &kind : kinds) {
        components += older(QString::fromLatin1(kind.older), QRect(1, 2, 30, 40), common);
        expected << QString::fromLatin1(kind.current);
    }
    // A component that is already of a current class, placed last, shows that the two sorts can
    // stand in one page and that reading goes on after the converted ones.
    components += QStringLiteral("<OBJECT type=\"VrenkDataText\"/>");
    expected << QStringLiteral("VrenkDataText");

    OlderSite site;
    const auto page = site.load(pageText(components, version));
    QVERIFY(page);
    QStringList classes;
    for (XmlMapping *component : page->components()) {
        classes << component->className();
        auto *data = dynamic_cast<VrenkDataGeneric *>(component);
        QVERIFY(data);
        QVERIFY(data->unid != QStringLiteral("oldid"));
        // The class was appended just above, so the size is 1 for the first component and 7 for
        // the last converted one. The text component makes it 8 and is skipped, as its element
        // sets neither depth nor hidden languages.
        if (classes.size() <= int(std::size(kinds))) {
            QCOMPARE(data->geometry.z, 4);
            QCOMPARE(data->hidden_langs, QStringList({QStringLiteral("en"), QStringLiteral("fr")}));
        }
    }
    // Compares order as well as classes: converted components keep their place in the page.
    QCOMPARE(classes, expected);
    QVERIFY(page->unreadComponentTypes().isEmpty());
    // The page must report that it converted something, although one of its components was current
    // already.
    QVERIFY(page->convertedLegacyComponents());
    // The modification time of an older record is not carried: the saved page names none.
    QVERIFY(page->save());
    const QString saved = readFile(site.pagePath(QStringLiteral("Old.wpml")));
    QVERIFY(!saved.contains(QStringLiteral("2009-03-01")));
    QVERIFY(!saved.contains(QStringLiteral("oldid")));
    QVERIFY(!saved.contains(QStringLiteral("WebComp")));
}

// The columns after the picture are the geometry expected once converted. keepRatioSize is the one
// that varies by kind: for an image it comes from the picture or from the rectangle less its
// border, for the others it is the whole rectangle.
void TestLegacyComponents::geometry_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("picture"); // written in the images folder of an open project, when given
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("keepRatioSize");
    QTest::addColumn<bool>("keepRatio");
    QTest::addColumn<int>("z");

    // The %1 for the picture name survives older(), which inserts the members last, after its own
    // markers are filled. Each row then sets it with image.arg().
    const QString image = older(QStringLiteral("WebCompImageData"), QRect(10, 20, 100, 50),
                                QStringLiteral("<z_index val=\"7\"/><bg_properties><border_size val=\"3\"/>"
                                               "</bg_properties><roll_over><img><ref val=\"%1\"/></img></roll_over>"
                                               "<freezed_ratio val=\"false\"/>"));
    const QPoint at(10, 20);
    const QSize rect(100, 50);
    // Without a picture to measure, the border of 3 is taken off both sides: 100 - 2 * 3 = 94 and
    // 50 - 2 * 3 = 44.
    QTest::newRow("image without project")
        << image.arg(QStringLiteral("p.png")) << "" << at << rect << QSize(94, 44) << false << 7;
    // The picture is found in the open project, so its own 640x480 is used and the border plays no
    // part. The component's size stays that of the rectangle.
    QTest::newRow("image of 640x480") << image.arg(QStringLiteral("p.png")) << "p.png" << at << rect << QSize(640, 480)
                                      << false << 7;
    // A project is open and holds p.png, but the record names q.png, so the size falls back to
    // 94x44 as it does without a project.
    QTest::newRow("missing picture") << image.arg(QStringLiteral("q.png")) << "p.png" << at << rect << QSize(94, 44)
                                     << false << 7;
    // The picture sits where the path leads, one folder up, and is never opened.
    QTest::newRow("path out of the folder")
        << image.arg(QStringLiteral("../x")) << "../x" << at << rect << QSize(94, 44) << false << 7;
    // This record has no freezed_ratio element, and the ratio is then kept. It has no border
    // either, so nothing is taken off 20x10.
    QTest::newRow("image keeping its ratio")
        << older(QStringLiteral("WebCompImageData"), QRect(0, 0, 20, 10)) << "" << QPoint(0, 0) << QSize(20, 10)
        << QSize(20, 10) << true << 0;
    // Unlike an image, a counter does not lose its border here: with a border of 2 the size stays
    // 80x20, not 76x16.
    QTest::newRow("counter with border")
        << older(QStringLiteral("WebCompCounterData"), QRect(0, 0, 80, 20),
                 QStringLiteral("<bg_properties><border_size val=\"2\"/></bg_properties>"))
        << "" << QPoint(0, 0) << QSize(80, 20) << QSize(80, 20) << false << 0;
    const QRect some(0, 100, 640, 480);
    for (const char *type : {"WebCompFrameData", "WebCompHTMLData", "WebCompAnchorData", "WebCompFlashData"}) {
        QTest::newRow(type) << older(QString::fromLatin1(type), some, QStringLiteral("<z_index val=\"2\"/>")) << ""
                            << some.topLeft() << some.size() << some.size() << false << 2;
    }
    // Without a rectangle: the default one, empty at the origin.
    QTest::newRow("default rectangle") << "<OBJECT type=\"WebCompAnchorData\"/>" << "" << QPoint(0, 0) << QSize(0, 0)
                                       << QSize(0, 0) << false << 0;
}

void TestLegacyComponents::geometry()
{
    QFETCH(QString, element);
    QFETCH(QString, picture);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QSize, keepRatioSize);
    QFETCH(bool, keepRatio);
    QFETCH(int, z);

    OlderSite site;
    // Rows without a picture leave the current project unset, even though the page itself belongs
    // to the site's project.
    if (!picture.isEmpty()) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = site.project.projectContext().imagesPath() + picture;
        // Saving an image does not create folders, so the one that is to hold the picture must
        // exist first.
        QDir().mkpath(QFileInfo(path).path());
        // The format is given because the name "../x" has no suffix to tell it from.
        QVERIFY(image.save(path, "PNG"));
        WebProject::setCurrentProject(&site.project);
    }
    const auto page = site.load(pageText(element));
    // Reset before the checks, since a failed one returns at once and would leave the current
    // project pointing at a destroyed site.
    WebProject::setCurrentProject(nullptr);
    QVERIFY(page);
    QCOMPARE(page->components().size(), 1);
    auto *data = dynamic_cast<VrenkDataGeneric *>(page->components().first());
    QVERIFY(data);
    QCOMPARE(data->geometry.pos, pos);
    QCOMPARE(data->geometry.size, size);
    QCOMPARE(data->geometry.size_kp_ratio, keepRatioSize);
    QCOMPARE(data->geometry.kp_ratio, keepRatio);
    QCOMPARE(data->geometry.z, z);
    QCOMPARE(data->geometry.rot, 0);
}

// Each type is tried with both ends of the int range, and the value read must stop at the page
// limit on the same side: the smallest int becomes the negative limit, not zero.
void TestLegacyComponents::widthsBeyondAnyPage_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("width");
    QTest::addColumn<int>("read");
    for (const char *type : {"WebCompImageData", "WebCompAdvButtonData", "WebCompPhotoAlbumData",
                             "WebCompDynamicMenuData", "WebCompFormData"}) {
        // The width is a string because it goes into the XML as it stands.
        QTest::addRow("%s, largest int", type) << QString::fromLatin1(type) << "2147483647"
                                                << XmlMapping::largestPageCoordinate;
        QTest::addRow("%s, smallest int", type) << QString::fromLatin1(type) << "-2147483648"
                                                 << -XmlMapping::largestPageCoordinate;
    }
}

// The conversion doubles the border and adds the corner to it: widths from the file are kept
// within a page, so that nothing overflows.
void TestLegacyComponents::widthsBeyondAnyPage()
{
    QFETCH(QString, type);
    QFETCH(QString, width);
    QFETCH(int, read);

    // One arg() call fills all three places, as it replaces every occurrence of the lowest marker.
    // Border, corner and blur thus get the same width, and each must be limited on its own.
    const QString background = QStringLiteral("<bg_properties><border_size val=\"%1\"/><corner_size val=\"%1\"/>"
                                              "<border_blur val=\"%1\"/></bg_properties>")
                                   .arg(width);
    OlderSite site;
    const auto page = site.load(pageText(older(type, QRect(10, 20, 100, 50), background)));
    QVERIFY(page);
    QCOMPARE(page->components().size(), 1);
    auto *data = dynamic_cast<VrenkDataGeneric *>(page->components().first());
    QVERIFY(data);
    // The converted background holds the limit itself, so the limiting shows in the stored values
    // and not just in the sums made from them.
    QCOMPARE(data->background.border_size, read);
    QCOMPARE(data->background.corner_size, read);
    QCOMPARE(data->background.border_blur, read);
}

// Each row gives one older element and the golden file its saved form must equal. Several rows
// carry odd input on purpose, such as repeated languages or unreadable colours, and the golden
// file fixes what becomes of it.
void TestLegacyComponents::savedPages_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("golden");

    // The tooltip has a line break, written as a character reference, and French occurs twice with
    // different texts.
    QTest::newRow("image") << older(QStringLiteral("WebCompImageData"), QRect(5, 6, 70, 80),
                                    QStringLiteral("<data_depend_lang>"
                                                   "<OBJECT type=\"LanguageDependantDataImage\"><lang val=\"en\"/>"
                                                   "<toolip val=\"first&#10;second\"/></OBJECT>"
                                                   "<OBJECT type=\"LanguageDependantDataImage\"><lang val=\"fr\"/>"
                                                   "<toolip val=\"un\"/></OBJECT>"
                                                   "<OBJECT type=\"LanguageDependantDataImage\"><lang val=\"fr\"/>"
                                                   "<toolip val=\"deux\"/></OBJECT>"
                                                   "</data_depend_lang>"
                                                   "<link><type val=\"2\"/><url val=\"http://example.org/\"/>"
                                                   "<opening val=\"1\"/></link>"
                                                   "<roll_over><img><ref val=\"a.png\"/></img>"
                                                   "<img_over><ref val=\"b.png\"/></img_over>"
                                                   "<opacity val=\"60\"/></roll_over>"
                                                   "<display_as_anim_gif val=\"true\"/>"))
                           << "image.xml";
    // The border colour and the second gradient colour are not hexadecimal, next to a first one
    // that is. The language record has a language but no content.
    QTest::newRow("colour zone")
        << older(QStringLiteral("WebCompColorizedZoneData"), QRect(5, 5, 200, 80),
                 QStringLiteral("<z_index val=\"3\"/><bg_properties><corner_size val=\"10\"/><border_size val=\"2\"/>"
                                "<border_color><col val=\"nonsense\"/></border_color>"
                                "<gradient><col1><col val=\"ff0000\"/></col1><col2><col val=\"zz\"/></col2>"
                                "</gradient></bg_properties>"
                                "<data_depend_lang><OBJECT type=\"LanguageDependantDataImage\"><lang val=\"en\"/>"
                                "</OBJECT></data_depend_lang>"))
        << "colorzone.xml";
    QTest::newRow("frame") << older(QStringLiteral("WebCompFrameData"), QRect(0, 100, 640, 480),
                                    QStringLiteral("<bg_properties><border_size val=\"4\"/></bg_properties>"
                                                   "<frame_data><link><type val=\"1\"/><url val=\"Other.wpml\"/>"
                                                   "<opening val=\"2\"/><anchor val=\"top\"/>"
                                                   "<target_language val=\"fr\"/><frm_target val=\"main\"/></link>"
                                                   "</frame_data>"))
                           << "frame.xml";
    QTest::newRow("html") << older(QStringLiteral("WebCompHTMLData"), QRect(0, 0, 200, 100),
                                   QStringLiteral("<bg_properties><border_size val=\"4\"/></bg_properties>"
                                                  "<html_data><code_html val=\"&lt;b&gt;hi&lt;/b&gt;\"/>"
                                                  "<active val=\"false\"/><attached_files>"
                                                  "<OBJECT><url val=\"one.txt\"/><type val=\"3\"/></OBJECT>"
                                                  "<OBJECT><url val=\"two.txt\"/><type val=\"3\"/></OBJECT>"
                                                  "</attached_files></html_data>"))
                          << "html.xml";
    // This row leaves counter_data out, and the next one gives it with an aspect_code that is
    // present but empty. Separate golden files keep the two cases apart.
    QTest::newRow("counter without its data")
        << older(QStringLiteral("WebCompCounterData"), QRect(0, 0, 80, 20),
                 QStringLiteral("<bg_properties><border_size val=\"2\"/></bg_properties>"))
        << "counter_default.xml";
    QTest::newRow("counter with empty code")
        << older(QStringLiteral("WebCompCounterData"), QRect(0, 0, 80, 20),
                 QStringLiteral("<counter_data><aspect_code val=\"\"/><original_heigth val=\"17\"/></counter_data>"))
        << "counter_empty.xml";
    QTest::newRow("anchor") << older(QStringLiteral("WebCompAnchorData"), QRect(0, 0, 10, 10),
                                     QStringLiteral("<anchor_name val=\"chapter\"/>"))
                            << "anchor.xml";
    // The variable "a" is given twice, the second time in an element named var instead of OBJECT,
    // and the last variable has a value but no name.
    QTest::newRow("flash") << older(QStringLiteral("WebCompFlashData"), QRect(0, 0, 300, 200),
                                    QStringLiteral("<file><type val=\"3\"/><url val=\"movie.swf\"/></file>"
                                                   "<flash_vars><OBJECT><name val=\"a\"/><value val=\"1\"/></OBJECT>"
                                                   "<var><name val=\"a\"/><value val=\"2\"/></var>"
                                                   "<OBJECT><value val=\"3\"/></OBJECT></flash_vars>"))
                           << "flash.xml";
}

void TestLegacyComponents::savedPages()
{
    QFETCH(QString, element);
    QFETCH(QString, golden);
    OlderSite site;
    const auto page = site.load(pageText(element));
    QVERIFY(page);
    QVERIFY(page->save());
    const QString actual = savedComponents(site.pagePath(QStringLiteral("Old.wpml")));
    const QString goldenPath = QStringLiteral(QV_TEST_DATA "/") + golden;
    // A missing golden file is written from the current output, and the test still fails, so the
    // new file can be read before a later run relies on it. To renew one after an intended change,
    // delete it and run the test twice.
    if (!QFile::exists(goldenPath)) {
        writeFileBytes(goldenPath, actual.toUtf8());
        QFAIL(qPrintable(QStringLiteral("golden file written: ") + goldenPath));
    }
    QV_COMPARE_TEXT(actual, readFile(goldenPath));

    // The saved page reads back to the same components.
    const auto again = site.load(readFile(site.pagePath(QStringLiteral("Old.wpml"))), QStringLiteral("Again.wpml"));
    // Loaded under another name, so the first saved file stays as it was. This time the page holds
    // current classes, and saving them again must give the same masked text.
    QVERIFY(again);
    QVERIFY(again->save());
    QV_COMPARE_TEXT(savedComponents(site.pagePath(QStringLiteral("Again.wpml"))), actual);
}

void TestLegacyComponents::languageLookupAndBaseCopy()
{
    // A page counts as multilingual here with languages set on its project and support switched on
    // for the page. The second project keeps its defaults and gives the single-language
    // counterpart. The pages are declared before the records that point at them, and so outlive
    // them.
    OlderSite site;
    site.project.multilanguage().setMultilanguage(true);
    site.project.multilanguage().setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
    WebPageData multilingual(&site.project, QStringLiteral("Multi.wpml"));
    multilingual.multilanguage().setSupported(true);
    QVERIFY(multilingual.isMultilanguage());
    WebProject single;
    WebPageData monolingual(&single, QStringLiteral("Single.wpml"));
    QVERIFY(!monolingual.isMultilanguage());

    // Older records of two kinds, as the page reader makes them: the base's behaviour is the same
    // for every kind.
    std::unique_ptr<XmlMapping> madeImage(XmlMapping::createInstance(QStringLiteral("WebCompImageData")));
    auto *image = dynamic_cast<WebCompData *>(madeImage.get());
    QVERIFY(image);
    const char *languageClass = "LanguageDependantDataImage";
    // Without a page, and on a single-language page, every language is the empty code.
    for (WebPageData *page : {static_cast<WebPageData *>(nullptr), &monolingual}) {
        // The first pass, without a page, creates the record for the empty code. The second asks
        // for French on the single-language page and must find that same record, so the count
        // stays at 1.
        image->setParentPage(page);
        LanguageDependantData *record = image->dataForLanguage(QStringLiteral("fr"), true, languageClass);
        QVERIFY(record);
        QCOMPARE(record->lang(), QString());
        QCOMPARE(image->data_depend_lang.count(), 1);
    }
    image->setParentPage(&multilingual);
    LanguageDependantData *french = image->dataForLanguage(QStringLiteral("fr"), true, languageClass);
    QCOMPARE(french->lang(), QStringLiteral("fr"));
    // The page is taken away again to show that findLanguageData goes by the code it is given: it
    // still finds the French record, where dataForLanguage would have turned "fr" into the empty
    // code. The search for "de" adds nothing, so the count stays at 2.
    image->setParentPage(nullptr);
    QCOMPARE(image->findLanguageData(QStringLiteral("fr"), false, languageClass), french);
    QVERIFY(!image->findLanguageData(QStringLiteral("de"), false, languageClass));
    QCOMPARE(image->data_depend_lang.count(), 2);

    image->rect = QRect(1, 2, 3, 4);
    image->ide_settings.inter_comp_magnetism = false;
    image->z_index = 9;
    image->hidden_lang.append(QStringLiteral("de"));
    image->bg_properties.border_size = 5;
    image->bg_properties.setImage(QStringLiteral("bg.png"));
    image->unid = QStringLiteral("u1");
    image->modified_datetime = QDateTime(QDate(2008, 1, 2), QTime(3, 4));
    // Set again before copying, so that the null parent checked on both copies shows that the page
    // is not carried over.
    image->setParentPage(&multilingual);
    std::unique_ptr<XmlMapping> madeAnchor(XmlMapping::createInstance(QStringLiteral("WebCompAnchorData")));
    auto *anchor = dynamic_cast<WebCompData *>(madeAnchor.get());
    QVERIFY(anchor);
    // Copies between two different classes, so only what the base holds can go across. The
    // per-language records belong to the image's own class and stay behind, while the identifier
    // and the modification time are taken as they are.
    anchor->copyBaseFrom(image);
    QCOMPARE(anchor->rect, image->rect);
    QVERIFY(!anchor->ide_settings.inter_comp_magnetism);
    QCOMPARE(anchor->z_index, 9);
    QCOMPARE(anchor->hidden_lang.size(), 1);
    QCOMPARE(anchor->hidden_lang.at(0), QStringLiteral("de"));
    QCOMPARE(anchor->bg_properties.border_size, 5);
    QCOMPARE(anchor->bg_properties.bg_image.ref(), QStringLiteral("bg.png"));
    QCOMPARE(anchor->unid, QStringLiteral("u1"));
    QCOMPARE(anchor->modified_datetime, image->modified_datetime);
    QCOMPARE(anchor->data_depend_lang.count(), 0);
    QVERIFY(!anchor->parentPage());

    // A copy of the same class takes the per-language records as well, as copies.
    std::unique_ptr<XmlMapping> madeCopy(XmlMapping::createInstance(QStringLiteral("WebCompImageData")));
    auto *copy = dynamic_cast<WebCompData *>(madeCopy.get());
    QVERIFY(copy);
    copy->copyFrom(image);
    QCOMPARE(copy->data_depend_lang.count(), 2);
    // Index 1 is the French record, made after the one for the empty code. A different pointer
    // shows that the copy has a record of its own.
    QVERIFY(copy->data_depend_lang.items().at(1) != french);
    QVERIFY(!copy->parentPage());
}

QV_TEST_MAIN(TestLegacyComponents)
#include "tst_LegacyComponents.moc"
