/*
 * Generates forms into HTML and checks the markup, the start-up calls that draw the form, and the
 * PHP script that receives it. Whole pages go through ComponentSite, which writes files, while the
 * rows of the block test use a FormSite and read the text straight from its context. The expected
 * positions follow from the form's size, corner, border and shadow, so a change to one of these
 * shifts many strings at once. The last test loads the generated page in a headless browser and
 * reads back pixels and boxes.
 */
#include "FormPage.h"
#include "FormSite.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <functional>

using FormSetup = std::function<void(FormSite &)>;
// Makes the function type known to Qt's meta-type system, through which addColumn and QFETCH pass
// their values.
Q_DECLARE_METATYPE(FormSetup)

namespace {

// Ends in a slash because file names are appended to it directly.
const QString kGolden = QStringLiteral(QV_TEST_DATA "/page/");

// The sample form at (20, 30) on the home page of a one-language site.
WebPageData *samplePage(ComponentSite &site, VrenkDataForm **made = nullptr)
{
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    VrenkDataForm *form = addForm(home, QStringLiteral("U"), QPoint(20, 30));
    fillSampleForm(form);
    // A button shadow would move the button row up and to the left; without it the expected
    // positions are those of the bare buttons.
    form->form_button_props.has_shadow = false;
    // Hands out the form for tests that change it further before the page is generated.
    if (made)
        *made = form;
    return home;
}

// The block a form writes, from its opening tag to its end.
QString formBlock(const QString &html)
{
    // The added 7 is the length of the closing form tag, so the block includes it.
    const qsizetype start = html.indexOf(QLatin1String("<form "));
    return html.mid(start, html.indexOf(QLatin1String("</form>")) + 7 - start);
}

} // namespace

// The form in the HTML version of a page: its block, its start-up calls and its mail script,
// through the page writer and in a browser.
class TestFormHtmlVersion : public QObject
{
    Q_OBJECT

private slots:
    void goldenPage();
    void htmlOnlySiteWritesTheScript();
    void block_data();
    void block();
    void outputDisabledStillGeneratesTheScript();
    void inBrowser();
};

// Compares the page byte for byte with the golden file, then checks its main parts separately, so
// that a golden file written from wrong output would still be noticed.
void TestFormHtmlVersion::goldenPage()
{
    // A folder without an installation's version file keeps the generator line fixed.
    const WorkingFolder folder(kGolden);
    QVERIFY(folder.entered());
    ComponentSite site(1);
    WebPageData *home = samplePage(site);
    QVERIFY(!site.generate(home));
    const QByteArray bytes = site.generated();
    QV_COMPARE_GOLDEN(bytes, kGolden + QStringLiteral("index.html"));

    // What the golden file must hold, whatever it was written from (its lines end in CR LF).
    const QString page = QString::fromUtf8(bytes).remove(QLatin1Char('\r'));
    const QString block = formBlock(page);
    // The action is percent-encoded: %28 and %29 are the brackets, %27 the quote and %2C the
    // comma. The last argument is false because the sample form has no mail address.
    QVERIFY2(block.startsWith(QLatin1String(
                 "<form id=\"kx-id-U-form\" ACTION=\"javascript:KX_form_action%28%27kx-id-U-form%27%2C%27"
                 "vrenk_form_post_Home_wpml_U.php%27%2Cfalse%29\" style=\"")),
             qPrintable(block.left(300)));
    // The rows start at 6, corner 5 plus border 1. Each is 25 high with 4 between, so they follow
    // at steps of 29. The width of 189 is half of 390 less 6 on both sides.
    for (const char *top : {"top:6px;", "top:35px;", "top:64px;", "top:93px;"})
        QVERIFY2(block.contains(QLatin1String("left:6px;") + QLatin1String(top) + QLatin1String("width:189px;height:26px;")),
                 top);
    for (int i = 0; i < 3; ++i)
        QVERIFY(block.contains(QStringLiteral("<input name=\"field%1\" maxlength=\"512\" style=\"box-sizing:border-box;width:179px;\" "
                                              "type=text value=\"\"></div>")
                                   .arg(i)));
    // The list has no default value, so it opens with an empty option shown as dots.
    QVERIFY(block.contains(QLatin1String("<select name=\"field3\" ><option value='' >...</option><option value=\"Sample "
                                         "list val 1\">Sample list val 1</option>")));
    QVERIFY(block.contains(QLatin1String("left:6px;top:122px;width:377px;height:26px;line-height:26px;"
                                         "text-align:center;\" >Sample field 5</div>")));
    // The text area is 12 smaller than its row both ways: 377 gives 365 and 100 gives 88.
    QVERIFY(block.contains(QLatin1String("<textarea rows=1 cols=1 name=\"field5\" onFocus=\"this.focused=true;\" onBlur="
                                         "\"this.focused=false;\" style='box-sizing:border-box;width:365px;height:88px;'></textarea>")));
    // The last row starts at 151 and is 100 high; 4 for the gap and 5 more give 260 for the
    // buttons. They are 100 wide and 10 apart.
    QVERIFY(block.contains(QLatin1String("cursor:pointer;left:89px;top:260px;width:100px;height:25px;\" >")));
    QVERIFY(block.contains(QLatin1String("cursor:pointer;left:199px;top:260px;width:100px;height:25px;\" >")));
    const qsizetype reset = block.indexOf(QLatin1String("KX_canvas(\"button1-U\""));
    const qsizetype send = block.indexOf(QLatin1String("KX_canvas(\"button2-U\""));
    // The reset button comes first in the block, the send button after it.
    QVERIFY(reset > 0 && send > reset);
    QVERIFY(block.contains(QLatin1String("javascript:KX_form_reset%28%27kx-id-U-form%27%29")));
    QVERIFY(block.contains(QLatin1String("javascript:KX_form_submit%28%27kx-id-U-form%27%29")));
    QVERIFY(block.endsWith(QLatin1String("</div></div></form>")));

    // The colours' alpha of 125 out of 255 is written as 0.49. Each cell is one pixel higher than
    // its field, and label cells are 186 wide, 3 less than their column.
    const QString declaration = QStringLiteral(
        "{x:6,w:377,bg:'rgba(255,255,255,0.49)',border:'rgba(0,0,0,0.49)',cells:[{y:6,w:186,h:26},{y:35,w:186,h:26},"
        "{y:64,w:186,h:26},{y:93,w:186,h:26},{y:122,w:377,h:26},{y:151,w:377,h:101}]}");
    const QString lines = QStringLiteral("KX_addFormDeclaration(\"kx-id-U\")\nKX_form_bg('canvas-U',390,300,5,1,");
    const qsizetype start = page.indexOf(lines);
    QVERIFY2(start > 0, qPrintable(page));
    // Ends the search at the line feed after the drawing call, so the declaration must be that
    // call's last argument. The arguments between are left to the golden file.
    const qsizetype end = page.indexOf(QLatin1Char('\n'), start + lines.size());
    QVERIFY2(page.mid(start, end - start).endsWith(QLatin1Char(',') + declaration + QLatin1Char(')')),
             qPrintable(page.mid(start, end - start)));
    // The block's own start-up line comes first, the buttons' drawing before the form's.
    QVERIFY(page.indexOf(QLatin1String("KX_declare(\"kx-id-U\")")) < page.indexOf(QLatin1String("KX_but('button1-U'")));
    QVERIFY(page.indexOf(QLatin1String("KX_but('button2-U'")) < start);
}

void TestFormHtmlVersion::htmlOnlySiteWritesTheScript()
{
    ComponentSite site(1);
    VrenkDataForm *form = nullptr;
    WebPageData *home = samplePage(site, &form);
    // An address is the only change to the sample form; it turns the last argument of the action
    // from false to true.
    form->form_email = QStringLiteral("owner@example.org");
    QVERIFY(!site.generate(home));
    // The name is made from the page's file name, its dot turned into an underscore, and the
    // form's id.
    const QString script = site.outPath() + QStringLiteral("vrenk_form_post_Home_wpml_U.php");
    QVERIFY(QFile::exists(script));
    // The doubled backslash leaves a backslash and an n in the PHP source, where they make the
    // line feed of the mail text.
    QVERIFY(fileBytes(script).contains("$text.= \"Sample field 1\\n\".kx_one_line(postParameter('field0'))"));
    QVERIFY(QString::fromUtf8(site.generated()).contains(QLatin1String("vrenk_form_post_Home_wpml_U.php%27%2Ctrue%29")));
}

// Each row prepares a fresh form and lists texts that must and must not appear. The setups run
// later, in block(), after this function has returned, so they capture by value; a reference to
// edits would dangle.
void TestFormHtmlVersion::block_data()
{
    QTest::addColumn<FormSetup>("setup");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Buttons without their shadow unless a row asks for it.
    const auto edits = [](FormSite &s, int count) {
        // Gives the row a form of 390 x 300 with the given number of edit fields, labelled L0, L1
        // and so on.
        s.data.setSize(QSize(390, 300));
        s.data.form_button_props.has_shadow = false;
        for (int i = 0; i < count; ++i)
            s.addField(FieldEditText, QStringLiteral("L%1").arg(i));
    };

    QTest::newRow("count above the items")
        << FormSetup([=](FormSite &s) {
               edits(s, 2);
               // Five fields are announced but two exist; writing stops after the second.
               s.data.nb_form_fields = 5;
           })
        << QStringList{"name=\"field1\"", "cells:[{y:5,w:187,h:26},{y:34,w:187,h:26}]}"}
        << QStringList{"name=\"field2\""};
    QTest::newRow("count below the items")
        << FormSetup([=](FormSite &s) {
               edits(s, 3);
               // The other two fields stay in the list but reach neither the markup nor the cells.
               s.data.nb_form_fields = 1;
           })
        << QStringList{"name=\"field0\"", "cells:[{y:5,w:187,h:26}]}"} << QStringList{"name=\"field1\"", ">L1<"};
    QTest::newRow("fewer labels than fields")
        << FormSetup([=](FormSite &s) {
               edits(s, 2);
               // The second field keeps its cell, at 5 + 29 = 34, with an empty label.
               s.texts()->setLabels({QStringLiteral("Only")});
           })
        << QStringList{">Only</div>", "top:34px;width:190px;height:26px;line-height:26px;\" ></div>"}
        << QStringList{};
    QTest::newRow("texts encoded")
        << FormSetup([=](FormSite &s) {
               edits(s, 2);
               // In the stored text a semicolon separates the fields and a comma the choices of a
               // list. The first default loses its outer blank and line feed, the second selects
               // the accented choice, so no option with dots is written. The line feed inside the
               // label stays, as number 10.
               s.data.form_items[1].type = FieldList;
               // A line feed reaches the record only from a stored page.
               QVERIFY(s.texts()->fromString(
                   QStringLiteral("<OBJECT type=\"VrenkLanguageDataForm\"><lang val=\"en\"/>"
                                  "<labels val=\"a&lt;b &amp; &quot;c&quot; &#233;t&#233; l'x&#10;y\"/>"
                                  "<default_vals val=\" &lt;1&gt;&#10;;&#233;\"/><vals val=\";&#233;,&amp;\"/></OBJECT>"),
                   QStringLiteral("OBJECT")));
           })
        << QStringList{">a&#60;b &#38; &#34;c&#34; &#233;t&#233; l'x&#10;y</div>", "value=\"&#60;1&#62;\">",
                       "<option value=\"&#233;\" selected>&#233;</option><option value=\"&#38;\">&#38;</option>"}
        << QStringList{"...</option>"};
    QTest::newRow("list with an empty part and its default")
        << FormSetup([=](FormSite &s) {
               edits(s, 1);
               s.data.form_items[0].type = FieldList;
               // The default matches the third part, so no dots are added; the empty part between
               // the commas remains an option of its own.
               s.texts()->setDefaultVals({QStringLiteral("b")});
               s.texts()->setVals({QStringLiteral("a,,b")});
           })
        << QStringList{"<select name=\"field0\" ><option value=\"a\">a</option><option value=\"\"></option>"
                       "<option value=\"b\" selected>b</option></select>"}
        << QStringList{"...</option>"};
    QTest::newRow("list with an empty part, no default")
        << FormSetup([=](FormSite &s) {
               edits(s, 1);
               s.data.form_items[0].type = FieldList;
               // With no default the dots come first, and the empty part is marked as selected
               // because it equals the empty default.
               s.texts()->setVals({QStringLiteral("a,,b")});
           })
        << QStringList{"<select name=\"field0\" ><option value='' >...</option><option value=\"a\">a</option>"
                       "<option value=\"\" selected></option><option value=\"b\">b</option></select>"}
        << QStringList{};
    QTest::newRow("default trimmed, list parts not")
        << FormSetup([=](FormSite &s) {
               edits(s, 2);
               s.data.form_items[1].type = FieldList;
               // The second default is trimmed to "b" and therefore selects the third part, not "
               // b", which keeps its blank.
               s.texts()->setDefaultVals({QStringLiteral("  x y \t"), QStringLiteral(" b ")});
               s.texts()->setVals({QString(), QStringLiteral("a, b,b")});
           })
        << QStringList{"type=text value=\"x y\">", "<option value=\" b\"> b</option><option value=\"b\" selected>"}
        << QStringList{"<option value=\" b\" selected>"};
    QTest::newRow("text area writes no label")
        << FormSetup([=](FormSite &s) {
               edits(s, 0);
               // The text area takes the full width of 379 without its label, and its control is
               // 12 smaller than the row: 367 x 48.
               s.addField(FieldTextArea, QStringLiteral("Hidden"), 60);
               s.texts()->setDefaultVals({QStringLiteral("Hi")});
           })
        << QStringList{"left:5px;top:5px;width:379px;height:61px;text-align:center;padding:2px;\" ><textarea rows=1 "
                       "cols=1 name=\"field0\"",
                       "style='box-sizing:border-box;width:367px;height:48px;'>Hi</textarea>", "cells:[{y:5,w:379,h:61}]}"}
        << QStringList{"Hidden"};
    QTest::newRow("mandatory names")
        << FormSetup([=](FormSite &s) {
               edits(s, 3);
               // The suffix belongs to the mandatory field alone; its neighbours keep their plain
               // names.
               s.data.form_items[2].is_mandatory = true;
               s.data.form_items[1].type = FieldList;
           })
        << QStringList{"name=\"field0\" ", "<select name=\"field1\" >", "name=\"field2_mandatory\" "}
        << QStringList{"field0_mandatory", "field1_mandatory"};
    QTest::newRow("background shadow")
        << FormSetup([=](FormSite &s) {
               edits(s, 1);
               // The shadow makes the drawing 12 larger both ways, 402 x 312, and moves the
               // content from 6 to 12. The column keeps its 189, and the buttons start at 12 + 29
               // + 5 = 46.
               s.data.background.has_shadow = true;
               s.data.background.corner_size = 5;
               s.data.background.border_size = 1;
           })
        << QStringList{"overflow:hidden;left:0px;top:0px;width:402px;height:312px;\" >", "KX_canvas(\"canvas-f1\",402,312)",
                       "left:12px;top:12px;width:189px;", "{x:12,w:377,", "cells:[{y:12,w:186,h:26}]}",
                       "left:95px;top:46px;width:100px;"}
        << QStringList{};
    QTest::newRow("narrow form with a reset button")
        << FormSetup([=](FormSite &s) {
               edits(s, 1);
               // The two buttons and their gap need 210, more than the 109 inside the form, so the
               // row starts at -45 and is not squeezed. Corner 2 and border 1 would give 3, but
               // the content still starts at 5.
               s.data.setSize(QSize(120, 100));
               s.data.background.corner_size = 2;
               s.data.background.border_size = 1;
           })
        << QStringList{"left:5px;top:5px;width:55px;", "left:60px;top:5px;height:25px;\" ><input",
                       "style=\"box-sizing:border-box;width:45px;\"", "cells:[{y:5,w:52,h:26}]}", "left:-45px;top:39px;width:100px;",
                       "left:65px;top:39px;width:100px;"}
        << QStringList{};
    QTest::newRow("send button alone, centred")
        << FormSetup([=](FormSite &s) {
               edits(s, 1);
               // A single button is centred: 379 less 100 is 279, half of it rounded down is 139,
               // and the inset of 5 makes 144.
               s.data.has_reset_field = false;
           })
        << QStringList{"left:144px;top:39px;width:100px;", "KX_canvas(\"button2-f1\""}
        << QStringList{"button1-f1", "KX_form_reset"};
    QTest::newRow("button shadow moves the row")
        << FormSetup([=](FormSite &s) {
               edits(s, 1);
               // The row moves by 6 up and to the left, from 89 and 39 to 83 and 33, while the
               // button width stays 100.
               s.data.form_button_props.has_shadow = true;
           })
        << QStringList{"left:83px;top:33px;width:100px;", "left:193px;top:33px;width:100px;"} << QStringList{};
    QTest::newRow("empty address")
        << FormSetup([=](FormSite &s) { edits(s, 1); })
        << QStringList{"ACTION=\"javascript:KX_form_action%28%27kx-id-f1-form%27%2C%27vrenk_form_post_Contact_wpml_f1.php%27"
                       "%2Cfalse%29\""}
        << QStringList{"%2Ctrue%29"};
    QTest::newRow("address")
        << FormSetup([=](FormSite &s) {
               edits(s, 1);
               s.data.form_email = QStringLiteral("a@x.org");
           })
        << QStringList{"vrenk_form_post_Contact_wpml_f1.php%27%2Ctrue%29\""} << QStringList{"%2Cfalse%29"};
    QTest::newRow("kind outside the known ones")
        << FormSetup([=](FormSite &s) {
               edits(s, 2);
               // An unknown kind writes no markup but keeps its row: its cell has width 0, and the
               // next field still starts at 34.
               s.data.form_items[0].type = 7;
           })
        << QStringList{"cells:[{y:5,w:0,h:26},{y:34,w:187,h:26}]}", "left:5px;top:34px;width:190px;"}
        << QStringList{">L0<", "name=\"field0\"", "top:5px;width:190px;"};
    QTest::newRow("no fields")
        << FormSetup([=](FormSite &s) { edits(s, 0); })
        << QStringList{"<div style=\"position:absolute;overflow:hidden;left:0px;top:0px;width:390px;height:300px;\" >",
                       "KX_canvas(\"canvas-f1\",390,300)", ",cells:[]}", "left:89px;top:10px;", "left:199px;top:10px;"}
        << QStringList{"<input", "<select", "<textarea"};
}

// Runs one row: prepare the form, write it with z-index 3, then search the result. Failure
// messages carry the text sought and the whole output.
void TestFormHtmlVersion::block()
{
    QFETCH(FormSetup, setup);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    FormSite site;
    setup(site);
    site.data.writeHtmlVersion(&site.context, 3);
    const QString html = site.context.getHtmlVersionText();
    const QString onload = site.context.getHtmlVersionOnload();
    // Joins markup and start-up code, so an expected text may stand in either.
    const QString written = html + QLatin1Char('\n') + onload;
    QVERIFY2(html.startsWith(QLatin1String("<div id=\"kx-id-f1\" style=\"position:absolute;z-index:3;")), qPrintable(html));
    QVERIFY(html.endsWith(QLatin1String("</form></div>\n")));
    // The form must be declared and drawn exactly once, the two calls on adjoining lines.
    QCOMPARE(onload.count(QLatin1String("KX_addFormDeclaration(\"kx-id-f1\")\nKX_form_bg('canvas-f1',")), 1);
    for (const QString &text : present)
        QVERIFY2(written.contains(text), qPrintable(text + QLatin1String("\nnot in:\n") + written));
    for (const QString &text : absent)
        QVERIFY2(!formBlock(html).contains(text), qPrintable(text + QLatin1String("\nfound in:\n") + html));
}

// Disabling the output silences markup and start-up code, but the script file is still written and
// listed among the generated files.
void TestFormHtmlVersion::outputDisabledStillGeneratesTheScript()
{
    FormSite site;
    site.addField(FieldEditText, QStringLiteral("Name"));
    site.context.setOutputEnabled(false);
    site.data.writeHtmlVersion(&site.context, 0);
    QVERIFY(site.context.getHtmlVersionText().isEmpty());
    QVERIFY(site.context.getHtmlVersionOnload().isEmpty());
    QVERIFY(QFile::exists(site.scriptPath()));
    QCOMPARE(site.site.generation.getGeneratedFiles(), QStringList{QStringLiteral("vrenk_form_post_Contact_wpml_f1.php")});
}

// Checks that the start-up calls really draw. Skipped where no headless browser is installed.
void TestFormHtmlVersion::inBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    VrenkDataForm *form = nullptr;
    WebPageData *home = samplePage(site, &form);
    // Opaque colours that the background has nowhere.
    form->field_bg_color.setColor(QColor(0x20, 0xc0, 0x20));
    form->field_border_color.setColor(QColor(0xc0, 0x20, 0x20));
    QVERIFY(!site.generate(home));
    site.generateLibraries();

    // The first cell covers 6 to 192 across and 6 to 32 down, so (20,20) is its fill and (6,20)
    // its left edge. (200,33) lies between the first two rows, and (300,20) in the right half.
    // (50,12) is the middle of a button of 100 x 25.
    const ComponentSite::ProbeRun run = site.loadFrames({QStringLiteral("index.html")}, QStringLiteral(R"(
var w=frame(0), d=w.document;
var px=function(id,x,y){var c=d.getElementById(id);
  return c?Array.from(c.getContext('2d').getImageData(x,y,1,1).data):[]};
var box=function(e){var r=e.getBoundingClientRect();return [r.left,r.top,r.width,r.height]};
var input=d.getElementsByName('field0')[0], area=d.getElementsByName('field5')[0];
done({cell:px('canvas-U',20,20), edge:px('canvas-U',6,20), gap:px('canvas-U',200,33),
      control:px('canvas-U',300,20), reset:px('button1-U',50,12), send:px('button2-U',50,12),
      input:box(input), area:box(area), form:box(d.getElementById('kx-id-U'))});
)"));
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QString json = run.json;
    const QJsonObject result = run.object();
    // A canvas that was not found gives an empty array. Its elements read as 0, so the alpha
    // checks fail on it.
    const auto colour = [&result](const char *key) {
        const QJsonArray c = result.value(QLatin1String(key)).toArray();
        return QColor(c.at(0).toInt(), c.at(1).toInt(), c.at(2).toInt(), c.at(3).toInt());
    };
    // Allows 8 steps in each channel for drawing differences, but demands full opacity.
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8
               && a.alpha() == 255;
    };
    // A cell's fill, its outline, the background between two rows, and the control half
    // outlined but not filled.
    QVERIFY2(near(colour("cell"), QColor(0x20, 0xc0, 0x20)), qPrintable(json));
    QVERIFY2(near(colour("edge"), QColor(0xc0, 0x20, 0x20)), qPrintable(json));
    QVERIFY2(!near(colour("gap"), QColor(0x20, 0xc0, 0x20)) && colour("gap").alpha() == 255, qPrintable(json));
    QVERIFY2(!near(colour("control"), QColor(0x20, 0xc0, 0x20)), qPrintable(json));
    // Both buttons are drawn in their normal colour.
    QVERIFY2(colour("reset").alpha() == 255 && colour("send").alpha() == 255, qPrintable(json));
    // The normal button colours have more blue than red, the colours for the pointer-over state
    // the reverse, so this tells the states apart.
    QVERIFY2(colour("reset").blue() > colour("reset").red() && colour("send") == colour("reset"), qPrintable(json));
    // The controls sit in the form's rows: the input in the first row's right half.
    const QJsonArray input = result.value(QLatin1String("input")).toArray();
    const QJsonArray block = result.value(QLatin1String("form")).toArray();
    // 195 is half the form's width of 390, and 32 is the lower edge of the first cell. Both are
    // measured from the form's own box, since the form stands at (20, 30) on the page.
    QVERIFY2(input.at(0).toDouble() >= block.at(0).toDouble() + 195 && input.at(1).toDouble() < block.at(1).toDouble() + 32,
             qPrintable(json));

    site.saveScreenshot(QStringLiteral("index.html"), QSize(500, 400), QStringLiteral("form_page.png"));
}

QV_TEST_MAIN(TestFormHtmlVersion)
#include "tst_FormHtmlVersion.moc"
