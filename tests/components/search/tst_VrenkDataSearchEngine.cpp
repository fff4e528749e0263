/*
 * Checks the search field's data class: its defaults, its record in a page file, copying, the HTML
 * and Flash output, and what visitors collect from it. Most tests set up a field together with a
 * generation context, call one of the two writers directly and read the text that the context
 * gathered. One test runs the whole page writer instead and cuts the field's block out of the
 * written page. The writers share the site's state, where they mark that a search index is needed,
 * so a test that looks at this mark needs a fresh site.
 */
#include "model/GenerationFixture.h"
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/search/VrenkDataSearchEngine.h"
#include "components/search/VrenkModuleSearchEngine.h"
#include "generation/FontUsage.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchWordCollector.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Writes a record as an OBJECT element and returns the text. The stream writes into the local
// string through a pointer, so it is closed before the string is returned.
QString element(XmlMapping &record)
{
    QString text;
    XmlMappingStream stream;
    stream.openString(&text, false);
    record.mapElement(stream, QStringLiteral("OBJECT"), true);
    stream.close();
    return text;
}

// A search field "U" at (10, 20) on the home page, written in English.
struct SearchSite
{
    // The callers pass 1 as renderings for HTML output, 2 for Flash output and 3 where a test uses
    // both. The shadow is switched off because it changes positions and widths in the HTML block.
    explicit SearchSite(const QSize &size = QSize(260, 20), int renderings = 1)
        : site(renderings)
    {
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        data.unid = QStringLiteral("U");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(size);
        data.button_graphics.has_shadow = false;
    }

    // The order of the members matters: the context's initializer takes the address of the site's
    // state, so the site must be declared, and thereby constructed, first.
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home.wpml")};
    VrenkDataSearchEngine data;
};

// Returns the first captured number, or 99999 if the pattern is not found. Negative numbers are
// valid results here, -113 for one, so the mark for a missing piece is a large number that no test
// row expects.
int number(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 99999;
}

} // namespace

// The search field's record in a page file and what it writes into the generated site.
class TestVrenkDataSearchEngine : public QObject
{
    Q_OBJECT

private slots:
    void factoryDefaults();
    void pageFileOrderAndRoundTrip();
    void copy();

    void htmlBlockThroughThePageWriter();
    void htmlPieces_data();
    void htmlPieces();
    void flashRecordMatchesGolden();
    void flashTextsEncodedTwice_data();
    void flashTextsEncodedTwice();
    void tooltipInBothVersions();
    void runMarkedAlsoWithoutOutput();
    void missingLanguageRecordIsCreatedEmpty();

    void wordsAndGlyphs_data();
    void wordsAndGlyphs();
};

void TestVrenkDataSearchEngine::factoryDefaults()
{
    // The record is made by its type name, the way a page file names it. The defaults checked
    // below differ from what the canvas gives a newly inserted field: there the button is 70 wide
    // and the corner is 0.
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataSearchEngine")));
    auto *data = dynamic_cast<VrenkDataSearchEngine *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataSearchEngine"));
    QVERIFY(!data->hasBackground());
    QVERIFY(data->hasContent());
    QVERIFY(!data->isHtmlOverlay());
    QCOMPARE(data->button_width, 80);
    QCOMPARE(data->field_corner, 2);
    QCOMPARE(data->field_border_color.color(), QColor(Qt::black));
    QCOMPARE(data->field_font_size, 11);
    QCOMPARE(data->button_graphics.text_style.size(), 12.0);
    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    auto *search = qobject_cast<VrenkModuleSearchEngine *>(module.data());
    QVERIFY(search);
    QCOMPARE(search->getInspectorNames(), (QStringList{"InspectorSearchEngine_general", "InspectorButton_general",
                                                      "InspectorButton_text", "InspectorGeometry"}));

    // Asking for a language without a record creates one, so the result can be filled in at once.
    // The label and the tooltip then appear in the element after the language code.
    VrenkLanguageDataSearchEngine *record = data->getLanguageData(QStringLiteral("fr"));
    record->toolip = QStringLiteral("Tip");
    record->label = QStringLiteral("Chercher");
    QCOMPARE(record->className(), QStringLiteral("VrenkLanguageDataSearchEngine"));
    QCOMPARE(element(*record).simplified(),
             QStringLiteral("<OBJECT type=\"VrenkLanguageDataSearchEngine\"> <lang val=\"fr\"/> <toolip val=\"Tip\"/> "
                            "<label val=\"Chercher\"/> </OBJECT>"));
    // Copying from null returns the record itself and leaves its texts as they were.
    QCOMPARE(record->copyFrom(nullptr), record);
    QCOMPARE(record->label, QStringLiteral("Chercher"));
}

// Sets values that differ from the defaults, so that a key lost in writing or reading shows up
// instead of being hidden by a default.
void TestVrenkDataSearchEngine::pageFileOrderAndRoundTrip()
{
    SearchSite search;
    // Read back as written: a unid as the program makes them.
    search.data.unid = QStringLiteral("u1");
    search.data.button_width = 90;
    search.data.field_corner = 4;
    search.data.field_border_color.setColor(QColor(10, 20, 30));
    search.data.field_font_size = 14;
    search.data.button_graphics.corner = 60;
    search.data.getLanguageData(QStringLiteral("en"))->label = QStringLiteral("Go");
    const QString text = element(search.data);
    compareWithGolden(text, QStringLiteral("search_element.xml"));
    qsizetype at = text.indexOf(QLatin1String("<lang_datas"));
    QVERIFY(at > 0);
    // Each key is searched from the position of the one before and must lie behind it. A missing
    // key gives -1 and fails the same check, so the loop proves both that the keys are there and
    // that they come in this order.
    for (const char *key : {"<background", "<button_width val=\"90\"", "<field_corner val=\"4\"", "<field_border_color",
                            "<field_font_size val=\"14\"", "<button_graphics", "<unid"}) {
        const qsizetype next = text.indexOf(QLatin1String(key), at);
        QVERIFY2(next > at, key);
        at = next;
    }
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataSearchEngine")));
    auto *back = dynamic_cast<VrenkDataSearchEngine *>(made.data());
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(back->field_border_color.color(), QColor(10, 20, 30));
    QCOMPARE(back->button_graphics.corner, 60);
    QCOMPARE(back->getLanguageData(QStringLiteral("en"))->label, QStringLiteral("Go"));
    // Writing the restored record again must give the same text, which also covers the keys that
    // are not compared one by one above.
    QV_COMPARE_TEXT(element(*back), text);

    // Missing keys keep the factory's values, the button's text size 12 among them.
    VrenkDataSearchEngine bare;
    QVERIFY(bare.fromString(QStringLiteral("<OBJECT type=\"VrenkDataSearchEngine\"><unid val=\"x\"/></OBJECT>"),
                            QStringLiteral("OBJECT")));
    QCOMPARE(bare.button_width, 80);
    QCOMPARE(bare.field_corner, 2);
    QCOMPARE(bare.button_graphics.text_style.size(), 12.0);
}

void TestVrenkDataSearchEngine::copy()
{
    SearchSite search;
    search.data.button_width = 120;
    search.data.getLanguageData(QStringLiteral("en"))->toolip = QStringLiteral("t");
    const QString before = element(search.data);
    // Copying from null must return the object itself and change nothing; the element written
    // before serves as the reference.
    QCOMPARE(search.data.copyFrom(nullptr), &search.data);
    QCOMPARE(element(search.data), before);
    QScopedPointer<XmlMapping> clone(search.data.clone());
    auto *cloned = dynamic_cast<VrenkDataSearchEngine *>(clone.data());
    QVERIFY(cloned);
    // The clone keeps the unid, so it is an exact copy and not a new component with an identity of
    // its own.
    QCOMPARE(cloned->unid, QStringLiteral("U"));
    QCOMPARE(element(*cloned), before);
    // Deep: the copy's language records are its own.
    cloned->getLanguageData(QStringLiteral("en"))->toolip = QStringLiteral("changed");
    QCOMPARE(search.data.getLanguageData(QStringLiteral("en"))->toolip, QStringLiteral("t"));
}

void TestVrenkDataSearchEngine::htmlBlockThroughThePageWriter()
{
    GenerationFixture site(1);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *search = new VrenkDataSearchEngine;
    search->unid = QStringLiteral("U");
    search->geometry.pos = QPoint(0, 0);
    search->geometry.size = QSize(260, 20);
    search->button_width = 70;
    search->button_graphics.has_shadow = false;
    search->getLanguageData(QString())->label = QStringLiteral("Search");
    home->components().append(search);
    // generate() is expected to give a false result when the page was written; the file is read
    // only after that.
    QVERIFY(!site.generate(home));
    const QString page = QString::fromUtf8(fileBytes(site.outPath() + QStringLiteral("index.html")));
    const qsizetype start = page.indexOf(QLatin1String("<table border=0 cellpadding=0 cellspacing=0"));
    QVERIFY2(start > 0, qPrintable(page));
    const qsizetype end = page.indexOf(QLatin1String("</table>"), start);
    QVERIFY(end > start);
    // The 8 is the length of "</table>", so that the closing tag belongs to the block. The block
    // ends at the first closing tag, which is enough as long as the field writes no table inside
    // its own.
    const QString block = page.mid(start, end + 8 - start);
    compareWithGolden(block, QStringLiteral("search_block_260x20.txt"));
    // The pieces that the site's script relies on.
    QVERIFY(block.contains(QLatin1String("Kx_search_input('kx-id-U-search-input',177,20);")));
    // The link is percent-encoded: %28 and %29 are the parentheses and %22 the quotes around the
    // input's id. The id must be the one that the call above passes, or the button would search
    // with another input.
    QVERIFY(block.contains(QLatin1String("href=\"javascript:KX_onSearch%28%22kx-id-U-search-input%22%29\"")));
    QVERIFY2(page.contains(QLatin1String("KX_addSearchHandler(\"kx-id-U\");")), qPrintable(page));
    // The page declares the search reader and its index.
    QVERIFY(page.contains(QLatin1String("KX_declareSearchIndex('kx_search.js")));
    QVERIFY(site.state->searchIndexUsed);
}

// The input cell is the width less the button, and the script gets 13 less: 260 - 70 = 190, then
// 177. The height is capped at 30 and the rest is halved without remainder, so 31 gives a top of 0
// and 35 gives 2. With a shadow the block is 12 wider, the table starts at (50 - 30) / 2 + 6 = 16
// and the box at -6. A button wider than the field is not limited here: 100 - 200 gives -100 and
// -113.
void TestVrenkDataSearchEngine::htmlPieces_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<int>("tableTop");
    QTest::addColumn<int>("inputCell");
    QTest::addColumn<int>("scriptWidth");
    QTest::addColumn<int>("fieldHeight");
    QTest::addColumn<int>("boxTop");
    QTest::addColumn<int>("blockWidth");
    QTest::newRow("260x20") << QSize(260, 20) << 70 << false << 0 << 190 << 177 << 20 << 0 << 260;
    QTest::newRow("300x50 shadow") << QSize(300, 50) << 80 << true << 16 << 220 << 207 << 30 << -6 << 312;
    QTest::newRow("H 31") << QSize(260, 31) << 70 << false << 0 << 190 << 177 << 30 << 0 << 260;
    QTest::newRow("H 35") << QSize(260, 35) << 70 << false << 2 << 190 << 177 << 30 << 0 << 260;
    QTest::newRow("H 10") << QSize(260, 10) << 70 << false << 0 << 190 << 177 << 10 << 0 << 260;
    QTest::newRow("button wider than the field") << QSize(100, 20) << 200 << false << 0 << -100 << -113 << 20 << 0
                                                 << 100;
}

void TestVrenkDataSearchEngine::htmlPieces()
{
    QFETCH(QSize, size);
    QFETCH(int, buttonWidth);
    QFETCH(bool, shadow);
    QFETCH(int, tableTop);
    QFETCH(int, inputCell);
    QFETCH(int, scriptWidth);
    QFETCH(int, fieldHeight);
    QFETCH(int, boxTop);
    QFETCH(int, blockWidth);
    SearchSite search(size);
    search.data.button_width = buttonWidth;
    search.data.button_graphics.has_shadow = shadow;
    search.data.writeHtmlVersion(&search.context, 3);
    const QString text = search.context.getHtmlVersionText();
    QVERIFY2(text.startsWith(QLatin1String("<div id=\"kx-id-U\"")), qPrintable(text));
    QCOMPARE(number(text, QStringLiteral("^<div id=\"kx-id-U\" style=\"[^\"]*width:(-?\\d+)px")), blockWidth);
    QCOMPARE(number(text, QStringLiteral("<table [^>]*style=\"position:absolute;top:(-?\\d+)px;\"><tr>")), tableTop);
    QCOMPARE(number(text, QStringLiteral("<tr><td style=\"width:(-?\\d+)px;text-align:right;\" >")), inputCell);
    // The line breaks in the pattern require the call to stand on a line of its own. The width may
    // be negative, the height may not.
    const QRegularExpressionMatch call =
        QRegularExpression(QStringLiteral("\nKx_search_input\\('kx-id-U-search-input',(-?\\d+),(\\d+)\\);\n")).match(text);
    QVERIFY2(call.hasMatch(), qPrintable(text));
    QCOMPARE(call.captured(1).toInt(), scriptWidth);
    QCOMPARE(call.captured(2).toInt(), fieldHeight);
    // arg() replaces every place that carries the lowest number, so the button's width fills both
    // %1. It is the stored width, also where it exceeds the whole field, as in the row with 200.
    QVERIFY(text.contains(QStringLiteral("</td><td style=\"width:%1px;height:100%;\" ><div style=\"position:relative;"
                                         "width:%1px;height:%2px;top:%3px;\" >")
                              .arg(buttonWidth)
                              .arg(fieldHeight)
                              .arg(boxTop)));
    QVERIFY(text.contains(QLatin1String("</div></td></tr></table>")));
    // The handler must be registered exactly once; a second line for the same field would fail
    // here.
    QCOMPARE(search.context.getHtmlVersionOnload().count(QLatin1String("KX_addSearchHandler(\"kx-id-U\");\n")), 1);
    // No background of its own.
    QVERIFY(!search.context.getHtmlVersionOnload().contains(QLatin1String("KX_bg(")));
}

// These settings are the ones insertedField() expects of a field inserted on the canvas. If those
// defaults change, this test and its golden file have to follow.
void TestVrenkDataSearchEngine::flashRecordMatchesGolden()
{
    // A new field as the canvas sets it up, captioned "Search".
    SearchSite search(QSize(260, 20), 2);
    // Direct writing is switched off before the writer runs, so that the record can be read back
    // from the context with getDataText().
    search.context.setDirectWrite(false);
    search.data.button_width = 70;
    search.data.field_corner = 0;
    search.data.button_graphics.text_style.setBold(true);
    search.data.button_graphics.text_style.setSize(11);
    search.data.button_graphics.corner = 80;
    search.data.getLanguageData(QStringLiteral("en"))->label = QStringLiteral("Search");
    search.data.writeFlashVersion(&search.context, 7);
    compareWithGolden(search.context.getDataText(), QStringLiteral("search_flash_record.txt"));
}

// The caption passes through the encoding two times. "A&B" first becomes "A&#38;B", and the second
// pass encodes the new ampersand again, giving "A&#38;#38;B". A line break becomes "&#10;" and
// then "&#38;#10;". Blanks pass unchanged.
void TestVrenkDataSearchEngine::flashTextsEncodedTwice_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("written");
    QTest::newRow("ampersand") << "A&B" << "A&#38;#38;B";
    QTest::newRow("line break") << "a\nb" << "a&#38;#10;b";
    QTest::newRow("blanks stay") << "Find it" << "Find it";
}

void TestVrenkDataSearchEngine::flashTextsEncodedTwice()
{
    QFETCH(QString, caption);
    QFETCH(QString, written);
    SearchSite search(QSize(260, 20), 2);
    search.context.setDirectWrite(false);
    search.data.getLanguageData(QStringLiteral("en"))->label = caption;
    search.data.writeFlashVersion(&search.context, 1);
    const QString text = search.context.getDataText();
    QVERIFY2(text.contains(QLatin1String("<search_button_label v=\"") + written + QLatin1String("\"/>")), qPrintable(text));
}

void TestVrenkDataSearchEngine::tooltipInBothVersions()
{
    SearchSite search(QSize(260, 20), 3);
    search.context.setDirectWrite(false);
    search.data.getLanguageData(QStringLiteral("en"))->toolip = QStringLiteral("Look it up");
    search.data.writeFlashVersion(&search.context, 1);
    QVERIFY(search.context.getDataText().contains(QLatin1String("<search_button_tooltip v=\"Look it up\"/>")));
    search.data.writeHtmlVersion(&search.context, 1);
    // The tooltip may stand in the block's markup or in the onload script, so both texts are
    // searched together.
    const QString html = search.context.getHtmlVersionText() + search.context.getHtmlVersionOnload();
    QVERIFY2(html.contains(QLatin1String("Look it up")), qPrintable(html));
}

// A context with its output switched off collects no text, yet the writers must still mark the
// site as using the search index. Round 0 takes the HTML writer and round 1 the Flash writer.
void TestVrenkDataSearchEngine::runMarkedAlsoWithoutOutput()
{
    for (int writer = 0; writer < 2; ++writer) {
        // A new site for each round: the mark set by the first writer would otherwise still be
        // there when the second one is checked.
        SearchSite search(QSize(260, 20), 3);
        search.context.setDirectWrite(false);
        search.context.setOutputEnabled(false);
        QVERIFY(!search.site.state.searchIndexUsed);
        if (writer == 0)
            search.data.writeHtmlVersion(&search.context, 1);
        else
            search.data.writeFlashVersion(&search.context, 1);
        QVERIFY(search.site.state.searchIndexUsed);
        QVERIFY(search.context.getHtmlVersionText().isEmpty());
        QVERIFY(search.context.getDataText().isEmpty());
        QVERIFY(search.context.getHtmlVersionOnload().isEmpty());
        // The Flash writer still makes the language's record.
        QCOMPARE(search.data.lang_datas.items().size(), writer);
    }
}

// The context writes English, but the field has only a German record. The Flash writer adds an
// empty English one, which makes two, and writes empty texts. It does not fall back to the German
// label.
void TestVrenkDataSearchEngine::missingLanguageRecordIsCreatedEmpty()
{
    SearchSite search(QSize(260, 20), 3);
    search.context.setDirectWrite(false);
    search.data.getLanguageData(QStringLiteral("de"))->label = QStringLiteral("Suchen");
    search.data.writeFlashVersion(&search.context, 1);
    QCOMPARE(search.data.lang_datas.items().size(), 2);
    const QString text = search.context.getDataText();
    QVERIFY2(text.contains(QLatin1String("<search_button_label v=\"\"/>\n<search_button_tooltip v=\"\"/>")),
             qPrintable(text));
    // The English record exists by now, so this checks that the HTML writer takes the empty label
    // and not the German one.
    search.data.writeHtmlVersion(&search.context, 1);
    QVERIFY(!search.context.getHtmlVersionText().contains(QLatin1String("Suchen")));
}

// Glyphs are collected only if the text is drawn as vectors. The expected letters are those of the
// label "Find in my pages", each once; the T or w of the tooltip would make the comparison fail,
// so the tooltip must stay out.
void TestVrenkDataSearchEngine::wordsAndGlyphs_data()
{
    QTest::addColumn<bool>("vector");
    QTest::addColumn<QString>("glyphs");
    QTest::newRow("plain text") << false << QString();
    QTest::newRow("vector text") << true << QStringLiteral("Findmypages");
}

void TestVrenkDataSearchEngine::wordsAndGlyphs()
{
    QFETCH(bool, vector);
    QFETCH(QString, glyphs);
    SearchSite search;
    search.data.text_vector = vector;
    search.data.button_graphics.text_style.setFamily(QStringLiteral("Courier New"));
    search.data.button_graphics.text_style.setBold(true);
    VrenkLanguageDataSearchEngine *record = search.data.getLanguageData(QStringLiteral("en"));
    record->label = QStringLiteral("Find in my pages");
    record->toolip = QStringLiteral("Tooltip words");

    SiteVisitor collect;
    GlyphCollector collectGlyphs;
    collect.initGlyphCollection(&collectGlyphs);
    search.data.acceptVisitor(&collect);
    QString collected;
    // With plain text there is nothing to go through and the collected string stays empty. With
    // vector text, each font usage must carry the button's family, in bold and not italic.
    for (const FontUsage &usage : collectGlyphs.fontUsages()) {
        QCOMPARE(usage.family().toLower(), QStringLiteral("courier new"));
        QVERIFY(usage.isBold());
        QVERIFY(!usage.isItalic());
        collected += usage.glyphs();
    }
    // Reduces a text to its set of letters, so that neither the order nor repetitions count.
    // Sorting has to come first, because std::unique removes only neighbouring duplicates. Blanks
    // are dropped, as the collector may or may not list them.
    auto letters = [](QString text) {
        text.remove(QLatin1Char(' '));
        std::sort(text.begin(), text.end());
        text.erase(std::unique(text.begin(), text.end()), text.end());
        return text;
    };
    QCOMPARE(letters(collected), letters(glyphs));

    SiteVisitor words;
    SearchWordCollector collectedWords;
    words.initSearchWordCollection(&collectedWords);
    search.data.acceptVisitor(&words);
    // The words do not depend on the vector flag, so both rows expect the same list. The label's
    // words come in lower case with their counts; "in" and "my" are left out, and so are the words
    // of the tooltip.
    QCOMPARE(collectedWords.countedWords(QStringLiteral("en")),
             (QStringList{QStringLiteral("find:1"), QStringLiteral("pages:1")}));
}

QV_TEST_MAIN(TestVrenkDataSearchEngine)
#include "tst_VrenkDataSearchEngine.moc"
