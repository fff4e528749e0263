/*
 * Checks what a text component puts out when a site is generated: page HTML, the Flash record, the
 * hidden copy of the text, and plain words. The formatter tests convert a tagged string directly
 * and compare the result. The component tests call writeHtmlVersion() or writeFlashVersion() on a
 * VrenkDataText and then read the buffers that the GenerationContext has collected. Settings on
 * the context, such as languages, disabled output or password protection, have to be made before
 * the write call. Longer results are compared with files through compareGolden(), and shorter ones
 * with literals in the tests.
 */
#include "support/ComponentRecords.h"
#include "support/SiteFixture.h"

#include "components/text/PageHtmlFormatter.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "values/HyperLink.h"
#include "values/TextStyle.h"

#include <QUrl>
#include <QtTest>

class TestVrenkDataTextOutput : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void pageFormEdgeCases_data();
    void pageFormEdgeCases();
    void familyInPageForm_data();
    void familyInPageForm();
    void flashRecordMatchesGolden();
    void textOptions_data();
    void textOptions();
    void htmlBlockMatchesGolden();
    void marquee_data();
    void marquee();
    void shadowMovesTextBlock();
    void blogButtonPlace_data();
    void blogButtonPlace();
    void nothingWhenOutputDisabled();
    void noHiddenTextOnProtectedPage();
    void everyFormOfAStyledTextMatchesGolden();
};

namespace {

// Marks a text as being in the current tagged format. The rows of pageFormEdgeCases_data() leave
// it out and the test puts it in front.
const QString kMarker = QStringLiteral("<vrenk_text_02>");

// Compares a result with a stored file. When QV_WRITE_GOLDEN is set the file is rewritten first,
// so such a run passes on whatever was produced and the changed file has to be read by eye. A
// failed QVERIFY here returns only from this helper, and the calling test goes on.
void compareGolden(const QString &actual, const QString &name)
{
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN")) {
        QFile out(testData(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(actual.toUtf8());
    }
    QV_COMPARE_TEXT(actual, readTextFile(testData(name)));
}

// Returns a new object that the caller owns; the tests hold it in a QScopedPointer. The text has a
// plain line, an empty line from the second &#10;, and a centred bold line in another font, so it
// brings in a style change and an accented letter.
VrenkDataText *sampleText()
{
    auto *data = new VrenkDataText;
    data->unid = QStringLiteral("t1");
    data->blog_id = QStringLiteral("t1");
    data->geometry.pos = QPoint(10, 20);
    data->geometry.size = QSize(200, 100);
    data->getLanguageData(QStringLiteral("en"))->text =
        kMarker + QStringLiteral("<a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >Hello&#10;&#10;"
                                 "<a=center f=Times%20New%20Roman s=10 c=#ff0000 y=40 b=1 i=0 u=0 >Caf&#233;");
    return data;
}

} // namespace

// Runs one text of two runs, the second one linked, through the four formatters, which makes the
// differences between the output forms easy to compare.
void TestVrenkDataTextOutput::workedExample()
{
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    HyperLink link;
    link.setExternalUrl(QStringLiteral("http://example.org/x"));
    const QString l = link.linkCode();
    const QString text = kMarker
                         + QStringLiteral("<a=left f=Times%20New%20Roman s=12 c=#ff0000 y=0 b=1 i=1 u=1 >Big  news "
                                          "<a=left f=Arial s=10 c=#000000 y=0 b=0 i=0 u=1 lnk=")
                         + l + QStringLiteral(" >here");

    PageHtmlFormatter page(text, &context, &site.project);
    page.convert();
    // Size 12 becomes 16px and 10 becomes 13.33, cut to 13px. The second of two blanks turns into
    // &nbsp; because HTML would merge them. The linked run has neither colour nor underline in its
    // span, although its tag gives both, so the link rules of the block can decide them.
    QCOMPARE(page.result(),
             QStringLiteral("<div align=\"left\"><span style=\"font-family:Times New Roman,TimesNewRoman,serif;font-size:16px;"
                            "font-weight:bold;font-style:italic;text-decoration:underline;color:#ff0000;\" >Big &nbsp;news "
                            "</span><a style=\"\" ")
                 + link.hrefWithTarget(&context, &site.project)
                 + QStringLiteral("><span style=\"font-family:Arial,sans-serif;font-size:13px;\" >here</span></a></div>"));

    FlashTextFormatter flash(text, &context);
    flash.convert();
    // The Flash form keeps sizes in points, the encoded family and both blanks. It writes the
    // attributes in its own order, rewrites the link code for the context, and closes the last
    // line with &#10;.
    QCOMPARE(flash.result(),
             QStringLiteral("<f=Times%20New%20Roman s=12 a=left c=#ff0000 b=1 i=1 u=1 y=0 >Big  news "
                            "<f=Arial s=10 a=left c=#000000 b=0 i=0 u=1 y=0 lnk=")
                 + link.linkCode(&context) + QStringLiteral(" >here&#10;"));

    IndexHtmlFormatter index(text, &context);
    index.convert();
    // Each run is followed by one blank. The first run already ends in a blank, hence the two
    // before the link.
    QCOMPARE(index.result(), QStringLiteral("Big  news  <a href=\"") + link.generatedUrl(&context, &site.project, 2)
                                 + QStringLiteral("\">here</a> "));

    PlainTextFormatter plain(text);
    plain.convert();
    QCOMPARE(plain.result(), QStringLiteral("Big  news  here "));

    // 128512 is 0x1F600, too large for one 16-bit QChar. It has to become a surrogate pair, which
    // fromUcs4() builds for the expected value.
    PlainTextFormatter wide(kMarker + QStringLiteral("<s=10 >a&#128512;"));
    wide.convert();
    QCOMPARE(wide.result(), QString::fromUcs4(U"a\U0001F600 "));
}

void TestVrenkDataTextOutput::pageFormEdgeCases_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected");
    // Blanks alternate between a plain one and &nbsp;: five become blank, &nbsp;, blank, &nbsp;,
    // blank, so the width is kept and the line can still break. The tag names no alignment or
    // colour, so left and #000000 are filled in.
    QTest::newRow("five blanks")
        << "<f=Arial s=10 >a     b"
        << "<div align=\"left\"><span style=\"font-family:Arial,sans-serif;font-size:13px;color:#000000;\" >a &nbsp; &nbsp; b</span></div>";
    // "Bold" leaves the family name and becomes a font weight. 10.5 × 4/3 would be 14, but the
    // expected 13px is what the whole size 10 gives. Of the three &#10; the first ends the line of
    // x, and the other two are empty lines that share one div.
    QTest::newRow("bold in the family name and empty lines")
        << "<f=Arial%20Bold s=10.5 >x&#10;&#10;&#10;y"
        << "<div align=\"left\"><span style=\"font-family:Arial,sans-serif;font-size:13px;font-weight:bold;color:#000000;\" >x</span></div>"
           "<div style=\"font-family:'Arial',sans-serif;font-size:13px;font-weight:bold;\">&nbsp;<br><br></div>"
           "<div align=\"left\"><span style=\"font-family:Arial,sans-serif;font-size:13px;font-weight:bold;color:#000000;\" >y</span></div>";
    // %22 decodes to a quote, which must be written as &quot; or it would end the style attribute
    // early. The same holds for raw quotes in the colour and the alignment. A size that is not a
    // number becomes 0px.
    QTest::newRow("values escaped in attributes")
        << "<f=A%22B s=x c=#00\"00 a=x\"y >z"
        << "<div align=\"x&quot;y\"><span style=\"font-family:A&quot;B,sans-serif;font-size:0px;color:#00&quot;00;\" >z</span></div>";
}

void TestVrenkDataTextOutput::pageFormEdgeCases()
{
    QFETCH(QString, body);
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    PageHtmlFormatter page(kMarker + body, &context, &site.project);
    page.convert();
    QTEST(page.result(), "expected");
}

void TestVrenkDataTextOutput::familyInPageForm_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("css");
    QTest::newRow("Verdana") << "Verdana" << "Verdana,sans-serif";
    QTest::newRow("Arial") << "Arial" << "Arial,sans-serif";
    QTest::newRow("Times New Roman") << "Times New Roman" << "Times New Roman,TimesNewRoman,serif";
    QTest::newRow("Courier New") << "Courier New" << "Courier New,CourierNew,monospace";
    // The weight suffix is removed before the class is looked up, so this row expects the serif of
    // Georgia and no second spelling.
    QTest::newRow("Georgia, bold suffix") << "Georgia Bold" << "Georgia,serif";
    // A family that is not known gets sans-serif. A name with blanks is also listed without them,
    // ahead of the generic class.
    QTest::newRow("unknown family") << "Quorva Display" << "Quorva Display,QuorvaDisplay,sans-serif";
    // An unknown name can still be placed by a part of it: here "Mono" leads to monospace.
    QTest::newRow("unknown mono family") << "Plex Mono" << "Plex Mono,PlexMono,monospace";
}

// Each CSS form of a family in the page form, the empty line's included, ends with the family's
// generic class.
void TestVrenkDataTextOutput::familyInPageForm()
{
    QFETCH(QString, family);
    QFETCH(QString, css);
    // A blank ends a value inside a tag, so the family has to be percent-encoded. The two &#10;
    // after x produce the empty line whose style is checked at the end.
    const QString tagged = QStringLiteral("<vrenk_text_02><a=left f=") + QString::fromLatin1(QUrl::toPercentEncoding(family))
                           + QStringLiteral(" s=12 c=#000000 y=0 b=0 i=0 u=0 >x&#10;&#10;<a=left s=12 >y");
    // The text contains no link, so the conversion works here without a context or a project.
    PageHtmlFormatter page(tagged, nullptr, nullptr, nullptr);
    QVERIFY(page.convert());
    // The semicolon belongs to the check: it proves that the list ends with the generic class and
    // that nothing follows.
    QVERIFY2(page.result().contains(QStringLiteral("font-family:") + css + QLatin1Char(';')), qPrintable(page.result()));
    // The empty line uses another form: the decoded family in single quotes, then only the last
    // entry of the list. "Times New Roman" gives 'Times New Roman',serif without the joined
    // spelling.
    const QString quoted = QLatin1Char('\'') + TextStyle::decodeFamily(family) + QStringLiteral("',")
                           + css.section(QLatin1Char(','), -1);
    QVERIFY2(page.result().contains(QStringLiteral("font-family:") + quoted + QLatin1Char(';')), qPrintable(page.result()));
}

void TestVrenkDataTextOutput::flashRecordMatchesGolden()
{
    SiteFixture site(3);
    GenerationContext context(&site.state, QStringLiteral("Home"));
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    QScopedPointer<VrenkDataText> data(sampleText());
    data->writeFlashVersion(&context, 10005);
    compareGolden(context.getDataText(), QStringLiteral("flash_record.txt"));
    // The hidden copy goes to a buffer of its own, apart from the data record compared above.
    QCOMPARE(context.getHiddenText(), QStringLiteral("Hello  Caf&#233;  <br>"));
}

void TestVrenkDataTextOutput::textOptions_data()
{
    QTest::addColumn<bool>("marquee");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("options");
    QTest::newRow("new") << false << 0 << "margin=0,orientation=0,hide_scroll_auto=1,";
    // Orientation counts only for scrolling text: the 1 set here is written as 0, and no marquee
    // or speed entry appears.
    QTest::newRow("not scrolling, horizontal") << false << 1 << "margin=0,orientation=0,hide_scroll_auto=1,";
    QTest::newRow("scrolling left") << true << 1 << "margin=5,marquee=1,marquee-speed=25,orientation=1,hide_scroll_auto=1,";
}

void TestVrenkDataTextOutput::textOptions()
{
    QFETCH(bool, marquee);
    QFETCH(int, orientation);
    QFETCH(QString, options);
    SiteFixture site(3);
    GenerationContext context(&site.state, QStringLiteral("Home"));
    VrenkDataText data;
    data.data.marquee = marquee;
    data.data.orientation = orientation;
    // Margin and speed are changed only in the scrolling row, so the other two rows show the
    // values of a new object.
    if (marquee) {
        data.data.text_margin = 5;
        data.data.marquee_speed = 25;
    }
    data.writeFlashVersion(&context, 1);
    // The closing quote is part of the search, so an extra option at the end of the list would
    // fail the test.
    QVERIFY2(context.getDataText().contains(QStringLiteral("<text_opt v=\"") + options + QLatin1String("\"/>")),
             qPrintable(context.getDataText()));
}

void TestVrenkDataTextOutput::htmlBlockMatchesGolden()
{
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    QScopedPointer<VrenkDataText> data(sampleText());
    // Hover colour and underline are set apart from the normal link style, so the stored file
    // shows whether the two rules get mixed up.
    data->data.over_link_color.setColor(QColor(255, 0, 0));
    data->data.over_link_underlined = false;
    data->writeHtmlVersion(&context, 10005);
    // The three buffers are joined with headings, so one file covers them all and a difference
    // shows which buffer it came from.
    compareGolden(context.getHtmlVersionText() + QLatin1String("--- styles\n") + context.getHtmlVersionStyles()
                      + QLatin1String("--- onload\n") + context.getHtmlVersionOnload(),
                  QStringLiteral("html_block.txt"));
    // The sample leaves the blog off, and the page must then not ask for that feature.
    QVERIFY(!context.hasFeature(QStringLiteral("BLOG")));
}

void TestVrenkDataTextOutput::marquee_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("opening");
    // Below 10 the step stays at 1 and the delay is 1 / speed: 1/3 gives 0.333 and 1/5 gives 0.2.
    // From 10 on the delay stays at 0.1 and the step is the speed divided by 10.
    QTest::newRow("3") << 3 << 0 << "<MARQUEE direction=\"up\" SCROLLAMOUNT=\"1\" SCROLLDELAY=\"0.333\" ";
    QTest::newRow("5") << 5 << 1 << "<MARQUEE direction=\"left\" SCROLLAMOUNT=\"1\" SCROLLDELAY=\"0.2\" ";
    QTest::newRow("10") << 10 << 0 << "<MARQUEE direction=\"up\" SCROLLAMOUNT=\"1\" SCROLLDELAY=\"0.1\" ";
    // 25 / 10 is cut to 2, as 95 / 10 is cut to 9. Orientation 2 scrolls left like 1; only 0
    // scrolls up.
    QTest::newRow("25") << 25 << 2 << "<MARQUEE direction=\"left\" SCROLLAMOUNT=\"2\" SCROLLDELAY=\"0.1\" ";
    QTest::newRow("95") << 95 << 0 << "<MARQUEE direction=\"up\" SCROLLAMOUNT=\"9\" SCROLLDELAY=\"0.1\" ";
    // Speed 0 must not reach the division: it yields a delay of 1 and a step of 1.
    QTest::newRow("0") << 0 << 0 << "<MARQUEE direction=\"up\" SCROLLAMOUNT=\"1\" SCROLLDELAY=\"1\" ";
}

void TestVrenkDataTextOutput::marquee()
{
    QFETCH(int, speed);
    QFETCH(int, orientation);
    QFETCH(QString, opening);
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    VrenkDataText data;
    data.unid = QStringLiteral("m1");
    data.data.marquee = true;
    data.data.marquee_speed = speed;
    data.data.orientation = orientation;
    data.writeHtmlVersion(&context, 1);
    const QString html = context.getHtmlVersionText();
    // The width of 96 plus 2 pixels of padding on both sides fills the default box of 100; the
    // height of 98 has padding only at the top. The component has no language text, so the element
    // is empty but is still written.
    QVERIFY2(html.contains(opening + QLatin1String("style=\"position:absolute;top:0px;left:0px;z-index:10;width:96px;"
                                                   "height:98px;padding-left:2px;padding-right:2px;padding-top:2px;\" "
                                                   "class=\"kxCSStextm1\" onmouseover=\"this.stop()\" "
                                                   "onmouseout=\"this.start()\" ></MARQUEE>")),
             qPrintable(html));
    // A scrolling text moves by itself and must not get scroll bars as well.
    QVERIFY(!html.contains(QLatin1String("overflow:auto")));
}

void TestVrenkDataTextOutput::shadowMovesTextBlock()
{
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    VrenkDataText data;
    data.background.has_shadow = true;
    data.background.border_size = 2;
    data.writeHtmlVersion(&context, 1);
    // The position is 2 for the border plus 6 for the shadow margin, which makes 8. The inner area
    // stays at 100 - 2 × 2 = 96: with the same padding as in marquee(), 92 + 4 and 94 + 2 both
    // fill it. The shadow shifts the block without shrinking it.
    QVERIFY2(context.getHtmlVersionText().contains(
                 QLatin1String("<div style=\"position:absolute;top:8px;left:8px;z-index:10;width:92px;height:94px;")),
             qPrintable(context.getHtmlVersionText()));
}

void TestVrenkDataTextOutput::blogButtonPlace_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<QString>("wrapper");
    QTest::addColumn<QString>("canvas");
    // The label is 148 wide and right-aligned in a box of 300: 300 - 148 - 2 = 150. It starts at
    // 200, the lower edge of the box.
    QTest::newRow("flat") << false
                          << "<div style=\"position:absolute;top:200px;left:150px;z-index:10;width:148px;height:15px;"
                             "margin:2px;\"><div style=\"position:absolute;\" >"
                          << "KX_canvas(\"button-p1\",148,15)";
    // The shadow needs 6 pixels on each side, so the canvas grows by 12 to 160 by 27. The wrapper
    // moves 6 up and left, to 194 and 144, which keeps the label itself in the same place.
    QTest::newRow("shadow") << true
                            << "<div style=\"position:absolute;top:194px;left:144px;z-index:10;width:148px;"
                               "height:15px;margin:2px;\"><div style=\"position:absolute;left:0px;top:0px;\" >"
                            << "KX_canvas(\"button-p1\",160,27)";
}

// No site catalogue is loaded here, so the label is "(*) label_message(s)": 20 characters.
void TestVrenkDataTextOutput::blogButtonPlace()
{
    QFETCH(bool, shadow);
    QFETCH(QString, wrapper);
    QFETCH(QString, canvas);
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    VrenkDataText data;
    data.unid = QStringLiteral("p1");
    data.blog_id = QStringLiteral("p1");
    data.geometry.size = QSize(300, 200);
    data.enabled_blog = true;
    data.blog_but_shadow = shadow;
    data.writeHtmlVersion(&context, 1);
    const QString html = context.getHtmlVersionText();
    QVERIFY2(html.contains(wrapper), qPrintable(html));
    QVERIFY2(html.contains(canvas), qPrintable(html));
    // External addresses are written percent-encoded; a browser decodes a script address before running it.
    QVERIFY2(html.contains(QLatin1String("<a href=\"javascript:KX_blog%28%27button-p1-div0%27%29\"  style=")),
             qPrintable(html));
    // The blank in the label is written as &nbsp;, so the label can't wrap.
    QVERIFY(html.contains(QLatin1String(">(*)&nbsp;label_message(s)</span></div></div>")));
    QVERIFY(context.hasFeature(QStringLiteral("BLOG")));
    // endsWith() also fixes the order: the declaration of the blog has to be the last statement in
    // the onload code, with its line end.
    QVERIFY(context.getHtmlVersionOnload().endsWith(QLatin1String("KX_blog_declare('p1','button-p1-div0',true)\n")));
}

void TestVrenkDataTextOutput::nothingWhenOutputDisabled()
{
    SiteFixture site(3);
    GenerationContext context(&site.state, QStringLiteral("Home"));
    context.setOutputEnabled(false);
    QScopedPointer<VrenkDataText> data(sampleText());
    // The blog is switched on so that the button, its script and its onload code are covered by
    // the check as well.
    data->enabled_blog = true;
    data->writeHtmlVersion(&context, 1);
    data->writeFlashVersion(&context, 1);
    QVERIFY(context.getHtmlVersionText().isEmpty());
    QVERIFY(context.getHtmlVersionStyles().isEmpty());
    QVERIFY(context.getHtmlVersionOnload().isEmpty());
    QVERIFY(context.getDataText().isEmpty());
    QVERIFY(context.getHiddenText().isEmpty());
}

void TestVrenkDataTextOutput::noHiddenTextOnProtectedPage()
{
    SiteFixture site(3);
    GenerationContext context(&site.state, QStringLiteral("Home"));
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    context.setPasswordProtected(true);
    QScopedPointer<VrenkDataText> data(sampleText());
    data->writeFlashVersion(&context, 1);
    // The hidden copy would put the words of a protected page into readable HTML, so it is left
    // out. The data record still has to carry the text, which the next check confirms.
    QVERIFY(context.getHiddenText().isEmpty());
    QVERIFY(context.getDataText().contains(QLatin1String("<text v=\"")));
}

// Every form the generator writes of one text of many runs, in two languages: the page
// block, the Flash record, the linked hidden copy and the words for the search index.
void TestVrenkDataTextOutput::everyFormOfAStyledTextMatchesGolden()
{
    SiteFixture site(3);
    HyperLink external;
    // The address contains a blank, an ampersand, accented letters and a piece that looks like a
    // size tag, so link codes are tested with characters that matter to the tagged format.
    external.setExternalUrl(QStringLiteral("http://example.org/find?s=12 &q=\u00e9t\u00e9"));
    HyperLink page;
    page.setLinkType(1);
    page.setUrl(QStringLiteral("Contact.wpml"));
    page.setOpening(1);
    HyperLink mail;
    mail.setLinkType(5);
    mail.setUrl(QStringLiteral("someone@example.org"));
    // The English text holds numbers the size rescale finds outside the sizes of its tags.
    const auto body = [&](const QString &words, bool strayNumbers) {
        // The text gathers the awkward cases: line breaks at both ends, quoted values such as
        // a='right', tags that set only one or two attributes, a size without a blank after it in
        // "<s=7>", and bare "<" signs between words that are not tags.
        return kMarker + QStringLiteral("&#10;<a=left f=Times%20New%20Roman s=10.5 c=#ff0000 y=0 b=1 i=0 u=0 >")
               + words
               + QStringLiteral("  news,  <f=Arial%20Bold%20Italic s=9 c=#00aa00 b=0 >caf&#233; &#38; th&#233;"
                                "<u=1 lnk=")
               + external.linkCode()
               + QStringLiteral(" >found<u=0 >&#10;&#10;&#10;<a=center y=40 f=Courier%20New s=14 i=1 ><b=1 >"
                                "a&#128512;b   c<i=0 lnk=")
               + page.linkCode()
               + QStringLiteral(" >contact<lnk=") + mail.linkCode()
               + QStringLiteral(" >mail&#10;<a='right' f=Verdana ")
               + QLatin1String(strayNumbers ? "xs=12 s=12 >sizes s=12 stay" : "s=12 >sizes stay")
               + QStringLiteral("&#10;<f=Georgia s=8 >open < end<s=7>&#10;<s='20' >x < y&#10;&#10;");
    };
    QScopedPointer<VrenkDataText> data(new VrenkDataText);
    data->unid = QStringLiteral("t9");
    data->blog_id = QStringLiteral("t9");
    data->geometry.pos = QPoint(30, 40);
    data->geometry.size = QSize(320, 240);
    data->getLanguageData(QStringLiteral("en"))->text = body(QStringLiteral("Big"), true);
    data->getLanguageData(QStringLiteral("de"))->text = body(QStringLiteral("Gro&#223;e"), false);

    QString all;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        // A new context for each language keeps its buffers apart. The component is the same
        // object throughout, so a write that altered its text would show in the output that
        // follows.
        GenerationContext context(&site.state, QStringLiteral("Home.wpml"));
        context.setLanguages(language, language);
        // Both forms go into the same context but into different buffers, so they can be read
        // separately afterwards.
        data->writeFlashVersion(&context, 3);
        data->writeHtmlVersion(&context, 3);
        all += QLatin1String("=== ") + language + QLatin1String("\n--- data\n") + context.getDataText()
               + QLatin1String("--- hidden\n") + context.getHiddenText() + QLatin1String("\n--- html\n")
               + context.getHtmlVersionText() + QLatin1String("\n--- words\n")
               + data->getLanguageData(language)->getPlainText() + QLatin1Char('\n');
    }
    // The single file holds both languages under "===" headings and the forms under "---"
    // headings, so a change in one formatter can be traced to its section.
    compareGolden(all, QStringLiteral("every_form.txt"));
}

QV_TEST_MAIN(TestVrenkDataTextOutput)
#include "tst_VrenkDataTextOutput.moc"
