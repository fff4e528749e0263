/*
 * Checks the Flash movie record from two sides: its XML form in a page file, and the texts it
 * writes for an HTML page. The output tests build a FlashSite, set the movie and its variables,
 * call a builder or writer with the context, then read the text from the return value or from the
 * context's buffers. Each FlashSite belongs to a single test, so no settings carry over to the
 * next one. Longer results are compared with golden files, shorter ones with literal strings.
 */
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/flash/VrenkDataFlash.h"
#include "components/flash/VrenkModuleFlash.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QtTest>

namespace {

// A movie "f1" at (10, 20), 200 x 150, on the home page of an HTML site in en and de.
struct FlashSite
{
    // The id, place and size are fixed here because the expected texts hold them word for word, as
    // in kx-id-f1 and left:10px;top:20px.
    explicit FlashSite(int renderings = 1)
        : site(renderings)
    {
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        data.unid = QStringLiteral("f1");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(200, 150));
    }
    // Kept out of the constructor so that a test can start without a movie, as noMovieNoScript
    // does. The embed code turns intro.swf into tessaline_files/intro.swf.
    void movie()
    {
        data.file.setLinkType(4);
        data.file.setUrl(QStringLiteral("intro.swf"));
    }

    SiteFixture site;
    // Takes the address of a member of site, so it has to stay declared after site: members are
    // constructed in the order of their declaration.
    GenerationContext context{&site.state, QStringLiteral("Home")};
    VrenkDataFlash data;
};

// The complete text for a movie without variables. Its eight lines all end in a line feed, the
// last one too, and embedWithoutVariables counts them.
const QString kEmpty8 = QStringLiteral(
    "<div style='width:100%;height:100%' id='flash-comp-f1'></div>\n"
    "<script type=\"text/javascript\">\n"
    "<!--\n"
    "var so = new SWFObject(\"tessaline_files/intro.swf\", \"\", \"100%\", \"100%\", \"8\", \"\");\n"
    "so.addParam(\"wmode\", \"transparent\");\n"
    "so.write(\"flash-comp-f1\");\n"
    "-->\n"
    "</script>\n");

} // namespace

// QtTest runs the private slots as tests in the order of declaration. A slot ending in _data is
// not a test itself but fills the rows for the slot it is named after.
class TestVrenkDataFlash : public QObject
{
    Q_OBJECT

private slots:
    void newComponent();
    void pageFileMatchesGolden();
    void readingVariables_data();
    void readingVariables();
    void copyKeepsUnidAndOwnsItsList();

    void embedWithoutVariables();
    void embedWithVariables();
    void languageInValuesOnly();
    void noMovieNoScript();
    void disabledOutputWritesNothing();
    void siteVersionOfTheMovieUrl();
    void flashVersionOverlay();
    void movieLinkIsVisited();
};

// Creates the record by its class name, the way it is looked up when only the name is known, and
// pins the defaults that other tests rely on, such as the size of 100 x 100.
void TestVrenkDataFlash::newComponent()
{
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataFlash")));
    auto *data = dynamic_cast<VrenkDataFlash *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataFlash"));
    QCOMPARE(data->geometry.size, QSize(100, 100));
    QVERIFY(!data->file.isDefined());
    QVERIFY(data->flash_vars.isEmpty());
    QVERIFY(!data->use_fullscreen);
    QVERIFY(!data->hasContent());
    QVERIFY(data->isHtmlOverlay());
    QVERIFY(!data->hasBackground());
    // Content depends on the file alone here: nothing else has changed since hasContent() was
    // false.
    data->file.setExternalUrl(QStringLiteral("http://example.com/m.swf"));
    QVERIFY(data->hasContent());
}

// Writes the record, compares it with the golden file, reads it into a second record and writes
// that again. The special characters in the description must survive both directions.
void TestVrenkDataFlash::pageFileMatchesGolden()
{
    FlashSite s;
    s.movie();
    s.data.comp_desc = QStringLiteral("Intro <film> & \"more\"");
    s.data.flash_vars.append(FlashVariable(QStringLiteral("lang"), QStringLiteral("$vrenk.LANG")));
    // The outer blanks and the line feed are part of the value; reading must neither trim nor fold
    // them.
    s.data.flash_vars.append(FlashVariable(QStringLiteral("text"), QStringLiteral("  two\nlines  ")));
    s.data.use_fullscreen = true;
    s.data.hidden_langs = QStringList{QStringLiteral("de")};
    const QString text = pageElement(s.data);
    compareWithGolden(text, QStringLiteral("flash_element.xml"));

    QScopedPointer<VrenkDataFlash> back(readElement<VrenkDataFlash>(QString()));
    QVERIFY(back);
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(back->comp_desc, s.data.comp_desc);
    QCOMPARE(back->file.type(), 4);
    QCOMPARE(back->file.url(), QStringLiteral("intro.swf"));
    // Both lists are converted to one plain vector type, so that QCOMPARE compares name and value
    // of each entry in order.
    QCOMPARE(QVector<FlashVariable>(back->flash_vars), QVector<FlashVariable>(s.data.flash_vars));
    QVERIFY(back->use_fullscreen);
    QCOMPARE(back->unid, QStringLiteral("f1"));
    // Writing the copy again also covers members that have no check of their own, such as the
    // geometry and the hidden languages.
    QCOMPARE(pageElement(*back), text);
}

void TestVrenkDataFlash::readingVariables_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<bool>("fullscreen");
    QTest::newRow("no flash_vars") << "<comp_desc val=\"x\"/>" << QStringList() << false;
    // Each child element makes one variable, whatever its tag. A missing value or name reads as
    // empty, giving "b=" and "=3", and the loose text between the elements is skipped.
    QTest::newRow("any child tag") << "<flash_vars><OBJECT><name val=\"a\"/><value val=\"1\"/></OBJECT>"
                                      "<var><name val=\"b\"/></var>text<x><value val=\"3\"/></x></flash_vars>"
                                   << QStringList{"a=1", "b=", "=3"} << false;
    QTest::newRow("fullscreen 1") << "<use_fullscreen val=\"1\"/>" << QStringList() << true;
}

void TestVrenkDataFlash::readingVariables()
{
    QFETCH(QString, members);
    QFETCH(QStringList, pairs);
    QFETCH(bool, fullscreen);
    QScopedPointer<VrenkDataFlash> data(readElement<VrenkDataFlash>(QString()));
    QVERIFY(data);
    // A list already there is replaced, never added to.
    data->flash_vars.append(FlashVariable(QStringLiteral("old"), QStringLiteral("v")));
    QVERIFY(data->fromString(QLatin1String("<OBJECT type=\"VrenkDataFlash\">") + members + QLatin1String("</OBJECT>"),
                             QStringLiteral("OBJECT")));
    // Joins each pair into one string, so a row can state names, values and their order in a
    // single list.
    QStringList read;
    for (const FlashVariable &v : std::as_const(data->flash_vars))
        read << v.name + QLatin1Char('=') + v.value;
    QCOMPARE(read, pairs);
    QCOMPARE(data->use_fullscreen, fullscreen);
    // No row has a geometry element, so the size must still be the default one after reading.
    QCOMPARE(data->geometry.size, QSize(100, 100));
}

void TestVrenkDataFlash::copyKeepsUnidAndOwnsItsList()
{
    FlashSite s;
    s.movie();
    s.data.comp_desc = QStringLiteral("Intro");
    s.data.flash_vars.append(FlashVariable(QStringLiteral("a"), QStringLiteral("1")));
    const QString before = pageElement(s.data);
    // A null source leaves the record as it was and still returns the record itself.
    QCOMPARE(s.data.copyFrom(nullptr), &s.data);
    QCOMPARE(pageElement(s.data), before);

    VrenkDataFlash copy;
    // A new record has an id of its own; copyFrom then replaces it by the source's, so source and
    // copy share "f1" afterwards.
    QVERIFY(copy.unid != s.data.unid);
    QCOMPARE(copy.copyFrom(&s.data), &copy);
    QCOMPARE(copy.unid, QStringLiteral("f1"));
    QCOMPARE(pageElement(copy), before);
    // Changes an entry and the length of the copy's list. Either would show in the source if the
    // two records shared one list.
    copy.flash_vars[0].value = QStringLiteral("changed");
    copy.flash_vars.append(FlashVariable(QStringLiteral("b"), QStringLiteral("2")));
    QCOMPARE(s.data.flash_vars.size(), 1);
    QCOMPARE(s.data.flash_vars.at(0).value, QStringLiteral("1"));
}

void TestVrenkDataFlash::embedWithoutVariables()
{
    FlashSite s;
    s.movie();
    const QString code = s.data.buildEmbedCode(&s.context, 1);
    QCOMPARE(code, kEmpty8);
    QCOMPARE(code.count(QLatin1Char('\n')), 8);

    // The HTML version: the component's box around exactly that text.
    s.data.writeHtmlVersion(&s.context, 4);
    const QString html = s.context.getHtmlVersionText();
    // The z-index is the 4 passed to the writer; place and size come from the record's geometry.
    QVERIFY2(html.startsWith(QLatin1String("<div id=\"kx-id-f1\" style=\"position:absolute;z-index:4;left:10px;top:20px;"
                                           "width:200px;height:150px;\">")),
             qPrintable(html));
    QVERIFY2(html.endsWith(QLatin1String("\">") + kEmpty8 + QLatin1String("</div>\n")), qPrintable(html));
    QVERIFY(s.context.getDataText().isEmpty());
}

void TestVrenkDataFlash::embedWithVariables()
{
    FlashSite s;
    s.movie();
    s.data.use_fullscreen = true;
    // The three variables cover markup characters, characters written by their number, and a
    // repeated name with an empty value.
    s.data.flash_vars.append(FlashVariable(QStringLiteral("a<b"), QStringLiteral("x&y \"q\" 'single'")));
    s.data.flash_vars.append(FlashVariable(QStringLiteral("t~é"), QStringLiteral("one\ntwo\\ é~")));
    s.data.flash_vars.append(FlashVariable(QStringLiteral("a<b"), QString()));
    const QString code = s.data.buildEmbedCode(&s.context, 1);
    compareWithGolden(code, QStringLiteral("embed_variables.txt"));
    const QStringList lines = code.split(QLatin1Char('\n'));
    // Markup characters become numeric references, so the double quotes cannot end the script's
    // string; single quotes stay as they are.
    QCOMPARE(lines.value(4), QStringLiteral("so.addVariable(\"a&#60;b\",\"x&#38;y &#34;q&#34; 'single'\");"));
    // The line feed is written as 10, the tilde as 126 and the accented letter as 233, while the
    // backslash passes unchanged.
    QCOMPARE(lines.value(5), QStringLiteral("so.addVariable(\"t&#126;&#233;\",\"one&#10;two\\ &#233;&#126;\");"));
    // A repeated name is neither merged nor dropped, and an empty value still gets its line.
    QCOMPARE(lines.value(6), QStringLiteral("so.addVariable(\"a&#60;b\",\"\");"));
    QCOMPARE(lines.value(7), QStringLiteral("so.addParam(\"allowFullScreen\", \"true\");"));
    QCOMPARE(lines.value(8), QStringLiteral("so.addParam(\"wmode\", \"transparent\");"));
    // Eight lines as without variables, three for the variables and one for full screen make 12;
    // the split adds an empty part after the last line feed.
    QCOMPARE(lines.size(), 13);
}

// Both spellings of the language marker are replaced in a value, while a name that looks like the
// marker is written as it stands.
void TestVrenkDataFlash::languageInValuesOnly()
{
    FlashSite s;
    s.movie();
    s.data.flash_vars.append(FlashVariable(QStringLiteral("$vrenk.LANG"), QStringLiteral("lang=$vrenk.LANG/$kx_var.LANG")));
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        s.context.setLanguages(language, language);
        const QString code = s.data.buildEmbedCode(&s.context, 1);
        QVERIFY2(code.contains(QLatin1String("so.addVariable(\"$vrenk.LANG\",\"lang=") + language + QLatin1Char('/')
                               + language + QLatin1String("\");\n")),
                 qPrintable(code));
    }
    // The replacement must not reach the stored value, or the second round would find "en" in
    // place of the markers.
    QCOMPARE(s.data.flash_vars.at(0).value, QStringLiteral("lang=$vrenk.LANG/$kx_var.LANG"));
}

// Without a file a variable alone produces no script, yet the component's positioned box is still
// written.
void TestVrenkDataFlash::noMovieNoScript()
{
    FlashSite s;
    s.data.flash_vars.append(FlashVariable(QStringLiteral("a"), QStringLiteral("1")));
    QVERIFY(s.data.buildEmbedCode(&s.context, 1).isEmpty());
    s.data.writeHtmlVersion(&s.context, 4);
    const QString html = s.context.getHtmlVersionText();
    QVERIFY2(html.startsWith(QLatin1String("<div id=\"kx-id-f1\"")), qPrintable(html));
    QVERIFY(!html.contains(QLatin1String("<script")));
    QVERIFY(!html.contains(QLatin1String("flash-comp")));
}

void TestVrenkDataFlash::disabledOutputWritesNothing()
{
    FlashSite s(3);
    s.movie();
    // With direct writing off, flashVersionOverlay finds its text in the page buffer, so an empty
    // buffer here means that the Flash version wrote nothing.
    s.context.setDirectWrite(false);
    s.context.setOutputEnabled(false);
    QVERIFY(s.data.buildEmbedCode(&s.context, 1).isEmpty());
    s.data.writeHtmlVersion(&s.context, 4);
    s.data.writeFlashVersion(&s.context, 4);
    QVERIFY(s.context.getHtmlVersionText().isEmpty());
    QVERIFY(s.context.getHtmlVersionOnload().isEmpty());
    QVERIFY(s.context.getPageBuffer().isEmpty());
    QVERIFY(s.context.getDataText().isEmpty());
}

void TestVrenkDataFlash::siteVersionOfTheMovieUrl()
{
    FlashSite s(3);
    s.data.file.setExternalUrl(QStringLiteral("http://example.com/a b.swf"));
    for (int version : {1, 2}) {
        const QString code = s.data.buildEmbedCode(&s.context, version);
        // The expected address comes from the link itself, asked for the same version, so the test
        // does not fix how the blank is written. The check for an empty address keeps the
        // comparison from passing on two empty strings.
        const QString expected = s.data.file.generatedUrl(&s.context, nullptr, version);
        QVERIFY(!expected.isEmpty());
        QVERIFY2(code.contains(QLatin1String("new SWFObject(\"") + expected + QLatin1String("\", ")), qPrintable(code));
    }
    s.movie();
    for (int version : {1, 2})
        QVERIFY(s.data.buildEmbedCode(&s.context, version).contains(QLatin1String("(\"tessaline_files/intro.swf\"")));
}

void TestVrenkDataFlash::flashVersionOverlay()
{
    FlashSite s(2);
    s.movie();
    s.context.setDirectWrite(false);
    s.data.writeFlashVersion(&s.context, 6);
    const QString page = s.context.getPageBuffer();
    QVERIFY(s.context.getDataText().isEmpty());
    QVERIFY(s.context.getHtmlVersionText().isEmpty());
    const QString open = QStringLiteral("<div id=\"html-f1\" style=\"position:absolute;");
    QVERIFY2(page.startsWith(open), qPrintable(page));
    // Finds where the overlay's opening tag ends and the embed code begins. The pattern starts
    // with the two characters that close the tag, hence the + 2 further down.
    const int embed = page.indexOf(QLatin1String("\"><div style='width:100%;height:100%' id='flash-comp-f1'>"));
    QVERIFY2(embed > 0 && !page.left(embed).contains(QLatin1Char('\n')), qPrintable(page));
    QVERIFY(page.left(embed).contains(QLatin1String("z-index:6;")));
    QVERIFY(page.endsWith(QLatin1String("</script>\n\r\n</div>\r\n")));
    // Cuts the embed code out of the overlay: 2 characters before it close the tag, and the 10
    // after it are CR LF, the six of the closing div and CR LF.
    QCOMPARE(page.mid(embed + 2, page.size() - embed - 2 - 10),
             s.data.buildEmbedCode(&s.context, 2));

    // No movie: the overlay holds one empty line.
    FlashSite empty(2);
    empty.context.setDirectWrite(false);
    empty.data.writeFlashVersion(&empty.context, 6);
    QVERIFY2(empty.context.getPageBuffer().endsWith(QLatin1String(";\">\r\n</div>\r\n")),
             qPrintable(empty.context.getPageBuffer()));
}

void TestVrenkDataFlash::movieLinkIsVisited()
{
    FlashSite s;
    s.movie();
    // The files pass collects the movie, so that it is published with the page.
    SiteVisitor referenced(10);
    s.data.acceptVisitor(&referenced);
    // Comparing the whole list also shows that the movie is collected once and nothing else with
    // it.
    QCOMPARE(referenced.collectedNames(), QStringList{QStringLiteral("intro.swf")});
}

// The include that follows brings in moc's output, needed here because the class with Q_OBJECT is
// declared in a .cpp file.
QV_TEST_MAIN(TestVrenkDataFlash)
#include "tst_VrenkDataFlash.moc"
