/*
 * Tests the record that component kinds share, from its XML dump and geometry through visibility
 * by language, pasting and visitor passes to the HTML, Flash and canvas text it generates. Many
 * tests are tables whose rows hold the exact expected result, so a changed character in generated
 * output shows up here. Pastes run between the two temporary sites of PasteFixture, and generation
 * tests write into a context built on SiteFixture. The current project is global, so the tests
 * that set it clear it before their project is destroyed.
 */
#include "support/ComponentRecords.h"
#include "KindFixture.h"
#include "support/SiteFixture.h"

#include "components/common/VrenkDataGeneric.h"
#include "inspector/ClipboardItem.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestVrenkDataGeneric : public QObject
{
    Q_OBJECT

private slots:
    void identifiersAndLanguages();
    void boundingRect_data();
    void boundingRect();
    void shownInLanguage_data();
    void shownInLanguage();
    void defaultLanguage_data();
    void defaultLanguage();
    void dumpMatchesGolden();
    void unidRules_data();
    void unidRules();
    void innerRect_data();
    void innerRect();
    void vectorText_data();
    void vectorText();
    void pasteWithinSite();
    void pasteFromOtherSite();
    void pasteWithoutProject();
    void languageCopy_data();
    void languageCopy();
    void searchPassByLanguage();
    void languageCodeOfRecord();
    void htmlBlock_data();
    void htmlBlock();
    void flashObject_data();
    void flashObject();
    void canvasBackground_data();
    void canvasBackground();
    void overlayAndEnds();
    void disabledOutputRegistersImage();
};

namespace {

// The caller owns the result. These values are also what the stored dump contains and what
// dumpMatchesGolden() checks one by one, so a change here needs both to be updated.
VrenkDataKind *sampleKind()
{
    auto *data = new VrenkDataKind;
    data->geometry.pos = QPoint(10, 20);
    data->geometry.size = QSize(100, 50);
    data->geometry.z = 5;
    data->languageData(QStringLiteral("en"))->text = QStringLiteral("Hello");
    data->languageData(QStringLiteral("fr"))->text = QStringLiteral("Bonjour");
    data->background.corner_size = 8;
    data->background.border_size = 2;
    data->unid = QStringLiteral("k1");
    data->hidden_langs = {QStringLiteral("fr"), QStringLiteral("de")};
    data->text_vector = true;
    data->caption = QStringLiteral("own member");
    return data;
}

// Gives entries such as "en=Hello" in list order, so a comparison covers the order of the records
// as well as their text. The cast holds just for lists made by the fixture's kind.
QStringList languagesOf(const LanguageDataList &list)
{
    QStringList codes;
    for (const LanguageDataBase *record : list.items())
        codes.append(record->lang + QLatin1Char('=') + static_cast<const VrenkLanguageDataKind *>(record)->text);
    return codes;
}

} // namespace

void TestVrenkDataGeneric::identifiersAndLanguages()
{
    VrenkDataGeneric data;
    const QString generated = data.unid;
    QVERIFY(!generated.isEmpty());
    // The empty parts of ";fr;;de" are dropped, leaving fr and de. The dump has no unid element,
    // so the identifier made by the constructor stays.
    QVERIFY(data.fromString(QStringLiteral("<dump><hidden_langs val=\";fr;;de\"/><text_vector val=\"1\"/></dump>"),
                            QStringLiteral("dump")));
    QCOMPARE(data.unid, generated);
    QCOMPARE(data.hidden_langs, QStringList({QStringLiteral("fr"), QStringLiteral("de")}));
    QVERIFY(data.useVectorText());
    // An element that is present but empty is another case: the identifier is replaced, so the
    // record does not end up without one.
    QVERIFY(data.fromString(QStringLiteral("<dump><unid val=\"\"/></dump>"), QStringLiteral("dump")));
    QVERIFY(!data.unid.isEmpty());

    WebPageData page(nullptr, QStringLiteral("Page.wpml"));
    data.setPageKey(&page);
    // A null page leaves the key as it was instead of clearing it.
    data.setPageKey(nullptr);
    QCOMPARE(data.getPageKey(), QStringLiteral("Page.wpml"));
}

// The box keeps its top left corner at the position and changes size alone. A quarter turn in
// either notation swaps 40 x 20 to 20 x 40. At 45 degrees both sides are (40 + 20) * 0.7071 =
// 42.4, given as 42.
void TestVrenkDataGeneric::boundingRect_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("none") << 0 << QRect(10, 20, 40, 20);
    QTest::newRow("-90") << -90 << QRect(10, 20, 20, 40);
    QTest::newRow("270") << 270 << QRect(10, 20, 20, 40);
    QTest::newRow("45") << 45 << QRect(10, 20, 42, 42);
}

void TestVrenkDataGeneric::boundingRect()
{
    QFETCH(int, rotation);
    VrenkDataGeneric data;
    data.geometry.pos = QPoint(10, 20);
    data.geometry.size = QSize(40, 20);
    data.geometry.rot = rotation;
    QTEST(data.getBoundingRect(), "expected");
}

void TestVrenkDataGeneric::shownInLanguage_data()
{
    QTest::addColumn<bool>("pageMultilingual");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("shown");
    // The list of hidden languages counts just on a multilingual page, so the hidden fr is shown
    // here.
    QTest::newRow("page not multilingual") << false << "fr" << true;
    QTest::newRow("hidden") << true << "fr" << false;
    // Codes are compared with their case, so "FR" does not match the hidden "fr".
    QTest::newRow("other case") << true << "FR" << true;
    // An empty code stands for the default language. That is fr in this project, which is hidden,
    // so the answer is no.
    QTest::newRow("empty code: default language") << true << "" << false;
    QTest::newRow("other language") << true << "en" << true;
}

void TestVrenkDataGeneric::shownInLanguage()
{
    QFETCH(bool, pageMultilingual);
    QFETCH(QString, code);
    WebProject project;
    project.multilanguage().setMultilanguage(true);
    project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    WebPageData page(&project, QStringLiteral("Page.wpml"));
    page.multilanguage().setSupported(pageMultilingual);
    VrenkDataGeneric data;
    data.hidden_langs = {QStringLiteral("fr")};
    QTEST(data.isShownInLanguage(&page, code), "shown");
}

// On a multilingual site the message language counts if the site has it: de is not among fr and
// en, so the first one, fr, is used. A site with a single language takes the message language even
// though the list does not contain it.
void TestVrenkDataGeneric::defaultLanguage_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first site language") << true << "de" << "fr";
    QTest::newRow("message language among the site's") << true << "en" << "en";
    QTest::newRow("single language site") << false << "de" << "de";
}

void TestVrenkDataGeneric::defaultLanguage()
{
    QFETCH(bool, multilingual);
    QFETCH(QString, messages);
    WebProject project;
    project.multilanguage().setMultilanguage(multilingual);
    project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    project.generalSettings().setDefaultMessageLanguage(messages);
    QTEST(project.getDefaultLangCode(), "expected");
}

void TestVrenkDataGeneric::dumpMatchesGolden()
{
    QScopedPointer<VrenkDataKind> data(sampleKind());
    // With the variable set, the stored file is rewritten from the present output, so the
    // comparison below then passes whatever the format. The file object ends with this block,
    // which closes it before the file is read again.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN")) {
        QFile out(testData(QStringLiteral("kind_dump.xml")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(data->toString(QStringLiteral("dump")).toUtf8());
    }
    QV_COMPARE_TEXT(data->toString(QStringLiteral("dump")), readTextFile(testData(QStringLiteral("kind_dump.xml"))));

    // Any kind's dump read as plain common data: the common members, not the kind's own.
    VrenkDataGeneric plain;
    QVERIFY(plain.fromString(readTextFile(testData(QStringLiteral("kind_dump.xml"))), QStringLiteral("dump")));
    QCOMPARE(plain.getRect(), QRect(10, 20, 100, 50));
    QCOMPARE(plain.lang_datas.items().size(), 2);
    QCOMPARE(plain.background.corner_size, 8);
    QCOMPARE(plain.background.border_size, 2);
    QCOMPARE(plain.unid, QStringLiteral("k1"));
    QCOMPARE(plain.hidden_langs, QStringList({QStringLiteral("fr"), QStringLiteral("de")}));
    QVERIFY(plain.text_vector);
    // Elements the common record does not know are skipped without making the read fail, and they
    // do not come back when it is written.
    QVERIFY(!plain.toString(QStringLiteral("dump")).contains(QLatin1String("own member")));
}

// A stored identifier is kept if it is an optional minus sign followed by digits and lower case
// letters; otherwise a new one is made. The identifier is written into element ids and script
// strings, as htmlBlock() shows, so a quote or a bracket in it would break the generated page.
void TestVrenkDataGeneric::unidRules_data()
{
    QTest::addColumn<QString>("dump");
    QTest::addColumn<QString>("expected"); // "new", "constructor" or the stored value
    QTest::newRow("empty") << "<dump><unid val=\"\"/></dump>" << "new";
    QTest::newRow("missing") << "<dump/>" << "constructor";
    QTest::newRow("stored") << "<dump><unid val=\"-2f0k1z\"/></dump>" << "-2f0k1z";
    QTest::newRow("quote and markup") << "<dump><unid val=\"a&quot;);x(&lt;\"/></dump>" << "new";
    QTest::newRow("upper case") << "<dump><unid val=\"ABC\"/></dump>" << "new";
    QTest::newRow("blank inside") << "<dump><unid val=\"a b\"/></dump>" << "new";
}

void TestVrenkDataGeneric::unidRules()
{
    QFETCH(QString, dump);
    QFETCH(QString, expected);
    VrenkDataKind data;
    // A recognisable value in place of the generated one, so that "left alone" and "made anew" can
    // be told apart after reading.
    data.unid = QStringLiteral("constructor");
    QVERIFY(data.fromString(dump, QStringLiteral("dump")));
    if (expected == QLatin1String("new")) {
        QVERIFY(data.unid != QLatin1String("constructor"));
        QVERIFY(QRegularExpression(QStringLiteral("^-?[0-9a-z]+$")).match(data.unid).hasMatch());
    } else {
        QCOMPARE(data.unid, expected);
    }
    // A clone keeps the identifier, unlike a paste, which gives the record a new one.
    QScopedPointer<XmlMapping> copy(data.clone());
    QCOMPARE(static_cast<VrenkDataKind *>(copy.data())->unid, data.unid);
}

// The result is inset equally on all sides. Border 3 with square corners takes 3 from each, giving
// 94 x 44; border 2 with corner 10 takes 4, giving 92 x 42. Without a background the border of 3
// is ignored and the full 100 x 50 remains.
void TestVrenkDataGeneric::innerRect_data()
{
    QTest::addColumn<bool>("background");
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("border");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("corner 10 border 2") << true << 10 << 2 << QRect(4, 4, 92, 42);
    QTest::newRow("corner 0 border 3") << true << 0 << 3 << QRect(3, 3, 94, 44);
    QTest::newRow("no background") << false << 10 << 3 << QRect(0, 0, 100, 50);
}

void TestVrenkDataGeneric::innerRect()
{
    QFETCH(bool, background);
    QFETCH(int, corner);
    QFETCH(int, border);
    VrenkDataKind data;
    data.geometry.size = QSize(100, 50);
    data.withBackground = background;
    data.background.corner_size = corner;
    data.background.border_size = border;
    QTEST(data.getInnerRect(), "expected");
}

// Any rotation asks for vector text even with the flag off, and a negative angle such as -3 counts
// too.
void TestVrenkDataGeneric::vectorText_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("expected");
    QTest::newRow("off, straight") << false << 0 << false;
    QTest::newRow("on") << true << 0 << true;
    QTest::newRow("off, rotated") << false << -3 << true;
}

void TestVrenkDataGeneric::vectorText()
{
    QFETCH(bool, flag);
    QFETCH(int, rotation);
    VrenkDataKind data;
    data.text_vector = flag;
    data.geometry.rot = rotation;
    QTEST(data.useVectorText(), "expected");
}

namespace {

// Two sites in temporary folders: the open one, and another one with a picture.
struct PasteFixture
{
    // Both folders are declared before the project, so they are removed after it has been
    // destroyed.
    QTemporaryDir here;
    QTemporaryDir other;
    WebProject project;
    WebPageData *page = nullptr;

    PasteFixture()
    {
        project.projectContext().setRootPath(here.path() + QLatin1Char('/'));
        QDir(here.path()).mkpath(QStringLiteral("resources/images"));
        QDir(other.path()).mkpath(QStringLiteral("resources/images"));
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        picture.save(other.path() + QLatin1String("/resources/images/pic.png"));
        page = new WebPageData(&project, QStringLiteral("Target.wpml"));
        // Entered under the name that target() gives as its page, so that a paste can find the
        // page by that name.
        project.pageCache()->insert(QStringLiteral("Target.wpml"), page);
        WebProject::setCurrentProject(&project);
    }
    // Runs before the members are destroyed, so the global pointer does not outlive the project.
    ~PasteFixture() { WebProject::setCurrentProject(nullptr); }

    // The caller owns the result. It holds what a paste has to treat with care: an identifier, a
    // link to a page of its site and a picture that exists just in the other site's folder.
    VrenkDataKind *copied()
    {
        auto *data = new VrenkDataKind;
        data->unid = QStringLiteral("source");
        data->link.setType(1);
        data->link.setUrl(QStringLiteral("Contact.wpml"));
        data->background.setImage(QStringLiteral("pic.png"));
        return data;
    }
    // The key decides whether a paste counts as coming from the same site: "here" equals the
    // target's key, any other value does not. The folder is the other site's in both cases, so a
    // picture found in the open site afterwards must have been copied.
    ClipboardItem source(const QString &key) const
    {
        return ClipboardItem(key, other.path() + QLatin1String("/resources/"), QStringLiteral("Home.wpml"));
    }
    ClipboardItem target() const
    {
        return ClipboardItem(QStringLiteral("here"), here.path() + QLatin1String("/resources/"),
                             QStringLiteral("Target.wpml"));
    }
};

} // namespace

// With equal keys the link to the page stays and no picture is copied, although the source names a
// folder that has one. The identifier is still replaced, since the original may be on the same
// site, and the image's modification mark changes.
void TestVrenkDataGeneric::pasteWithinSite()
{
    PasteFixture fixture;
    QScopedPointer<VrenkDataKind> data(fixture.copied());
    const QString modification = data->background.bg_image.modification();
    QVERIFY(data->adoptPastedData(fixture.source(QStringLiteral("here")), fixture.target()));
    QVERIFY(data->unid != QLatin1String("source"));
    QCOMPARE(data->getPageKey(), QStringLiteral("Target.wpml"));
    QCOMPARE(data->link.url(), QStringLiteral("Contact.wpml"));
    QVERIFY(!QFile::exists(fixture.project.projectContext().imagesPath() + QLatin1String("pic.png")));
    QVERIFY(data->background.bg_image.modification() != modification);
}

// The link is cleared, as its page belongs to the other site, and the picture is copied into this
// one.
void TestVrenkDataGeneric::pasteFromOtherSite()
{
    PasteFixture fixture;
    QScopedPointer<VrenkDataKind> data(fixture.copied());
    QVERIFY(data->adoptPastedData(fixture.source(QStringLiteral("elsewhere")), fixture.target()));
    QVERIFY(data->unid != QLatin1String("source"));
    QVERIFY(!data->link.isDefined() || data->link.url().isEmpty());
    // Looks for the name the record now holds and not for pic.png, so the test does not depend on
    // the name given to the copy.
    QVERIFY(QFile::exists(fixture.project.projectContext().imagesPath() + data->background.bg_image.getRef()));
}

// Without a current project the paste reports failure, yet the identifier has already been
// replaced. A false result therefore does not mean an untouched record; the page key does stay as
// it was.
void TestVrenkDataGeneric::pasteWithoutProject()
{
    VrenkDataKind data;
    data.unid = QStringLiteral("source");
    WebPageData page(nullptr, QStringLiteral("Before.wpml"));
    data.setPageKey(&page);
    const ClipboardItem item(QStringLiteral("here"), QString(), QStringLiteral("Target.wpml"));
    QVERIFY(!data.adoptPastedData(item, item));
    QVERIFY(data.unid != QLatin1String("source"));
    QCOMPARE(data.getPageKey(), QStringLiteral("Before.wpml"));
}

// The target's record is dropped and a copy of the source's is added at the end of the list. With
// no source record the target is still dropped, so it onto de leaves just en. Copying en onto
// itself keeps its text but moves it behind de, which is why the expected order changes.
void TestVrenkDataGeneric::languageCopy_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("en onto fr, no fr record") << "en" << "fr" << QStringList{"en=Hello", "de=Hallo", "fr=Hello"};
    QTest::newRow("en onto de") << "en" << "de" << QStringList{"en=Hello", "de=Hello"};
    QTest::newRow("no source record") << "it" << "de" << QStringList{"en=Hello"};
    QTest::newRow("onto itself") << "en" << "en" << QStringList{"de=Hallo", "en=Hello"};
}

void TestVrenkDataGeneric::languageCopy()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    VrenkDataKind data;
    data.languageData(QStringLiteral("en"))->text = QStringLiteral("Hello");
    data.languageData(QStringLiteral("de"))->text = QStringLiteral("Hallo");
    {
        SiteVisitor visitor;
        visitor.initLanguageTransfer(source, target);
        // initLanguageTransfer() sets the kind, and with it the meaning of the two language
        // arguments.
        QCOMPARE(visitor.kind(), 16);
        data.acceptVisitor(&visitor);
        QTEST(languagesOf(data.lang_datas), "expected");
    }
    // The copying is done on the list by the owning record. The visitor is not passed on to the
    // language records, neither the old ones nor the copy.
    for (const LanguageDataBase *record : data.lang_datas.items())
        QVERIFY(static_cast<const VrenkLanguageDataKind *>(record)->visitedBy.isEmpty());
}

// For kind 18 the first argument limits the pass to one language, and an empty argument lifts the
// limit. The first pass thus reaches de alone and the second reaches both, leaving 18 once in en
// and twice in de.
void TestVrenkDataGeneric::searchPassByLanguage()
{
    VrenkDataKind data;
    VrenkLanguageDataKind *en = data.languageData(QStringLiteral("en"));
    VrenkLanguageDataKind *de = data.languageData(QStringLiteral("de"));
    SiteVisitor visitor(18);
    visitor.argument1() = QStringLiteral("de");
    data.acceptVisitor(&visitor);
    QCOMPARE(en->visitedBy, QList<int>());
    QCOMPARE(de->visitedBy, QList<int>({18}));
    visitor.argument1().clear();
    data.acceptVisitor(&visitor);
    QCOMPARE(en->visitedBy, QList<int>({18}));
    QCOMPARE(de->visitedBy, QList<int>({18, 18}));
    // Kind 5 takes no notice of the argument: en is visited although it names de.
    SiteVisitor other(5);
    other.argument1() = QStringLiteral("de");
    data.acceptVisitor(&other);
    QCOMPARE(en->visitedBy.last(), 5);
}

// A record without a language code answers with the site's default language. The code is worked
// out when asked for and not stored, so lang stays empty and the answer follows the current
// project; with no project it is an empty string.
void TestVrenkDataGeneric::languageCodeOfRecord()
{
    VrenkLanguageDataKind record;
    QCOMPARE(record.getLanguageCode(), QString());
    QVERIFY(record.matchesLanguage(QString()));
    WebProject project;
    project.multilanguage().setMultilanguage(true);
    project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    WebProject::setCurrentProject(&project);
    QCOMPARE(record.getLanguageCode(), QStringLiteral("fr"));
    QVERIFY(record.lang.isEmpty());
    // Cleared while the local project still exists, as the global pointer would otherwise point to
    // a destroyed object.
    WebProject::setCurrentProject(nullptr);
}

void TestVrenkDataGeneric::htmlBlock_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<QString>("div");
    QTest::addColumn<QString>("onload");
    QTest::newRow("straight") << 0 << false
                              << "<div id=\"kx-id-u1\" style=\"position:absolute;z-index:10005;"
                                 "left:10px;top:20px;width:100px;height:50px;\">"
                              << "KX_declare(\"kx-id-u1\");\n";
    // The shadow needs a margin of 6 on each side, so 10, 20 becomes 4, 14 and 100 x 50 becomes
    // 112 x 62.
    QTest::newRow("shadow") << 0 << true
                            << "<div id=\"kx-id-u1\" style=\"position:absolute;z-index:10005;"
                               "left:4px;top:14px;width:112px;height:62px;\">"
                            << "KX_declare(\"kx-id-u1\");\n";
    // The block turns about its top left corner, and a quarter turn swings its height to the left
    // of that point. Left is therefore 10 + 50 = 60, so that the turned block starts at 10 again.
    // The offset call names 10, 20, the position before this shift. 6.12323e-17 is the cosine of
    // 90 degrees as floating point gives it, and the comparison is with that exact text.
    QTest::newRow("rotated 90")
        << 90 << false
        << "<div id=\"kx-id-u1\" style=\"position:absolute;z-index:10005;-webkit-transform:rotate(90deg);"
           "-moz-transform:rotate(90deg);-webkit-transform-origin:0 0;-moz-transform-origin:top left;"
           "left:60px;top:20px;width:100px;height:50px;filter:progid:DXImageTransform.Microsoft.Matrix("
           "SizingMethod='auto expand',FilterType='bilinear',M11=6.12323e-17,M12=-1,M21=1,M22=6.12323e-17);\">"
        << "KX_declare(\"kx-id-u1\");\nKX_div_offset('kx-id-u1',10,20);\n";
    // The margin turns with the block: the offset names the unrotated corner of the grown block.
    QTest::newRow("rotated 90 with shadow")
        << 90 << true
        << "<div id=\"kx-id-u1\" style=\"position:absolute;z-index:10005;-webkit-transform:rotate(90deg);"
           "-moz-transform:rotate(90deg);-webkit-transform-origin:0 0;-moz-transform-origin:top left;"
           "left:66px;top:14px;width:112px;height:62px;filter:progid:DXImageTransform.Microsoft.Matrix("
           "SizingMethod='auto expand',FilterType='bilinear',M11=6.12323e-17,M12=-1,M21=1,M22=6.12323e-17);\">"
        << "KX_declare(\"kx-id-u1\");\nKX_div_offset('kx-id-u1',4,14);\n";
}

// The opening tag is compared before writeHtmlEnd() runs, because both write to the same text. The
// end adds just the closing tag here, so the text finishes with the empty block.
void TestVrenkDataGeneric::htmlBlock()
{
    QFETCH(int, rotation);
    QFETCH(bool, shadow);
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    VrenkDataKind data;
    data.unid = QStringLiteral("u1");
    data.geometry.pos = QPoint(10, 20);
    data.geometry.size = QSize(100, 50);
    data.geometry.rot = rotation;
    data.background.has_shadow = shadow;
    data.writeHtmlBegin(&context, 10005);
    QTEST(context.getHtmlVersionText(), "div");
    QTEST(context.getHtmlVersionOnload(), "onload");
    data.writeHtmlEnd(&context);
    QVERIFY(context.getHtmlVersionText().endsWith(QLatin1String("\"></div>\n")));
}

void TestVrenkDataGeneric::flashObject_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("flashClass");
    QTest::addColumn<QString>("expected");
    // Position 60, 20 has the same shift for the quarter turn as the HTML block, while the size
    // stays unrotated. text_vect is the stored flag and not the answer of useVectorText(), which
    // would be true for a rotated component.
    QTest::newRow("rotated 90")
        << 90 << "WebCompImageData"
        << "<object class='WebCompImageData'>\n<z v=\"10005\"/>\n<unid v=\"u1\"/>\n<x v=\"60\"/>\n<y v=\"20\"/>\n"
           "<lx v=\"100\"/>\n<ly v=\"50\"/>\n<rot v=\"90\"/>\n<text_vect v=\"0\"/>\n</object>\n";
    // An empty class name falls back to the record's own class name.
    QTest::newRow("no flash class name, vector text")
        << 0 << ""
        << "<object class='VrenkDataKind'>\n<z v=\"10005\"/>\n<unid v=\"u1\"/>\n<x v=\"10\"/>\n<y v=\"20\"/>\n"
           "<lx v=\"100\"/>\n<ly v=\"50\"/>\n<rot v=\"0\"/>\n<text_vect v=\"1\"/>\n</object>\n";
}

void TestVrenkDataGeneric::flashObject()
{
    QFETCH(int, rotation);
    QFETCH(QString, flashClass);
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    VrenkDataKind data;
    data.unid = QStringLiteral("u1");
    data.geometry.pos = QPoint(10, 20);
    data.geometry.size = QSize(100, 50);
    data.geometry.rot = rotation;
    // Ties the flag to the row without a class name, so the two rows cover both values without
    // another column.
    data.text_vector = flashClass.isEmpty();
    data.writeFlashObjectBegin(&context, 10005, flashClass);
    data.writeFlashObjectEnd(&context);
    QTEST(context.getDataText(), "expected");
}

// The canvas grows by the shadow margin of 6 on each side, from 200 x 100 to 212 x 112. The corner
// is limited to half the shorter side, so 80 on a height of 100 becomes 50 while 30 passes
// unchanged.
void TestVrenkDataGeneric::canvasBackground_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QString>("canvasSizes");
    QTest::addColumn<QString>("cornerArgument");
    QTest::newRow("shadow") << true << 30 << "\",212,112)\n" << ",30,";
    QTest::newRow("no shadow") << false << 30 << "\",200,100)\n" << ",30,";
    QTest::newRow("corner over half the shorter side") << false << 80 << "\",200,100)\n" << ",50,";
}

void TestVrenkDataGeneric::canvasBackground()
{
    QFETCH(bool, shadow);
    QFETCH(int, corner);
    QFETCH(QString, canvasSizes);
    QFETCH(QString, cornerArgument);
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    VrenkDataKind data;
    data.unid = QStringLiteral("u1");
    data.geometry.size = QSize(200, 100);
    data.background.has_shadow = shadow;
    data.background.corner_size = corner;
    data.background.border_size = 2;
    const QRect rect(0, 0, 200, 100);
    data.writeHtmlBackground(&context, rect, true);
    const QString html = context.getHtmlVersionText();
    QVERIFY2(html.startsWith(QLatin1String("<div style=\"position:absolute;left:0px;top:0px;\"><script "
                                           "type=\"text/javascript\">\nKX_canvas(\"canvas-u1")
                             + canvasSizes + QLatin1String("</script>\n</div>")),
             qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("<span"))); // only over a rotated canvas
    // The arguments name the size without the shadow margin, 200 and 100, even when the canvas
    // itself is 212 x 112. The margin is not part of them, but the shadow flag is.
    const QString args = data.getCanvasBackgroundArgs(&context, rect);
    QVERIFY2(args.startsWith(QLatin1String("'canvas-u1',200,100") + cornerArgument + QLatin1String("2,'")), qPrintable(args));
    QVERIFY2(args.endsWith(QLatin1String("'],") + QLatin1String(shadow ? "true" : "false") + QLatin1String(",0")),
             qPrintable(args));
    // The drawing call made on loading has to carry exactly the arguments that
    // getCanvasBackgroundArgs() returns, and nothing else may have been added to the loading
    // script.
    QCOMPARE(context.getHtmlVersionOnload(), QLatin1String("KX_bg(") + args + QLatin1String(")\n"));

    // Rotated after the checks above, which need a straight component. A second canvas is then
    // appended to the same text, so just the end is compared: the transparent span laid over the
    // whole area.
    data.geometry.rot = 30;
    data.writeCanvasDiv(&context, rect, true);
    QVERIFY(context.getHtmlVersionText().endsWith(QLatin1String("</div><span style=\"position:absolute;left:0px;"
                                                                "top:0px;z-index:100;width:100%;height:100%;"
                                                                "opacity:0;filter:alpha(opacity=0);\"></span>")));
}

// The overlay has the prefix html- in its id, where the normal block has kx-id-, so both can stand
// on one page for the same component. Its text goes to the page buffer, not to the HTML version
// text.
void TestVrenkDataGeneric::overlayAndEnds()
{
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    // With direct writing off, the output stays in the buffer that getPageBuffer() returns.
    context.setDirectWrite(false);
    VrenkDataKind data;
    data.unid = QStringLiteral("u1");
    data.geometry.pos = QPoint(10, 20);
    data.geometry.size = QSize(100, 50);
    data.writeHtmlOverlayBegin(&context, 7);
    QCOMPARE(context.getPageBuffer(), QStringLiteral("<div id=\"html-u1\" style=\"position:absolute;left:10px;"
                                                     "top:20px;width:100px;height:50px;z-index:7;\">"));
    data.writeHtmlOverlayEnd(&context);
    QVERIFY(context.getPageBuffer().endsWith(QLatin1String(";\"></div>\r\n")));
}

// Runs all the writers with output switched off. They must leave the four texts empty, yet the
// background image still has to be registered as a file of the site, as a page that is not written
// now may need it.
void TestVrenkDataGeneric::disabledOutputRegistersImage()
{
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    context.setDirectWrite(false);
    context.setOutputEnabled(false);
    VrenkDataKind data;
    data.withBackground = false; // registered even for a kind that does not draw it
    data.background.setImage(QStringLiteral("back.png"));
    // Taken after the image is set, so what is counted comes from the writers alone.
    const QStringList before = site.generation.getGeneratedFiles();
    data.writeFlashObjectBegin(&context, -1, QString());
    data.writeFlashBackground(&context);
    data.writeFlashObjectEnd(&context);
    data.writeHtmlOverlayBegin(&context, -1);
    data.writeHtmlOverlayEnd(&context);
    data.writeHtmlBegin(&context, -1);
    data.writeHtmlBackground(&context, data.getRect(), true);
    data.writeHtmlEnd(&context);
    QVERIFY(context.getDataText().isEmpty());
    QVERIFY(context.getPageBuffer().isEmpty());
    QVERIFY(context.getHtmlVersionText().isEmpty());
    QVERIFY(context.getHtmlVersionOnload().isEmpty());
    // Several of the writers deal with the background, but the image is listed once: the list
    // grows by exactly one file.
    QCOMPARE(site.generation.getGeneratedFiles().size(), before.size() + 1);
}

QV_TEST_MAIN(TestVrenkDataGeneric)
#include "tst_VrenkDataGeneric.moc"
#include "moc_KindFixture.cpp"
