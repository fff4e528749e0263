/*
 * Checks the look of a button as a plain value, without a canvas or a page: its defaults, its XML
 * record, the geometry of its light effects and the HTML and script it writes. The write helper
 * sends a look through a new generation context and returns the markup and the onload script,
 * which land in separate places. One test compares both with a golden file; the data-driven one
 * searches them for fragments. The numbers in the geometry rows turn up again in the script calls,
 * so the two sets must change together.
 */
#include "support/ComponentFixture.h"

#include "components/common/ButtonProperties.h"
#include "values/HyperLink.h"

#include <QtTest>

#include <functional>

using ButtonSetup = std::function<void(ButtonProperties &, QSize &, int &, HyperLink &, bool &)>;
// Lets a std::function travel in a test data column, which stores its values as QVariant.
Q_DECLARE_METATYPE(ButtonSetup)

class TestButtonProperties : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndMapping();
    void partialRecordKeepsDefaults();
    void effectiveShape();
    void effectRects_data();
    void effectRects();
    void writeHtmlMatchesGolden();
    void writeHtml_data();
    void writeHtml();
};

namespace {

// Lists the child tags of the root, or of its first child with the given name, in document order.
// A parent that does not exist gives an empty string, which then fails the comparison.
QString elementNames(const QString &xml, const QString &parent)
{
    QDomDocument doc;
    doc.setContent(xml);
    QDomElement root = doc.documentElement();
    if (!parent.isEmpty())
        root = root.firstChildElement(parent);
    QStringList names;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    return names.join(QLatin1Char(','));
}

// The two results of one writeHtml call: the markup, and the script to run once the page has
// loaded.
struct Output
{
    QString html;
    QString onload;
};

// Each call has its own site and context, so no output of an earlier button mixes in. The id "b",
// the position and the tooltip are fixed, which is why the expected fragments speak of 'b' and
// b-div0.
Output write(const ButtonProperties &look, const QSize &size, int rotation, const HyperLink &link, bool active,
             const QString &label = QStringLiteral("Go on"))
{
    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    look.writeHtml(&context, QStringLiteral("b"), QRect(QPoint(30, 40), size), rotation, label, link,
                   QStringLiteral("tip & top"), active);
    return {context.getHtmlVersionText(), context.getHtmlVersionOnload()};
}

} // namespace

void TestButtonProperties::defaultsAndMapping()
{
    ButtonProperties look;
    QCOMPARE(look.but_shape_type, 4);
    QCOMPARE(look.corner, 100);
    QCOMPARE(look.text_style.alignmentName(), QStringLiteral("center"));
    QCOMPARE(look.state_active.bg.color.color(), QColor(0xeb, 0x80, 0x15));
    QCOMPARE(look.state_active.gloss_color.color(), QColor(0xff, 0xbc, 0x4f));
    QVERIFY(!look.state_active.personalized_bg && !look.state_active.personalized_picto
            && !look.state_active.personalized_text);

    // The values changed here differ from the defaults, so finding them again after reading proves
    // that they came from the record.
    look.corner = 40;
    look.state_over.font_shadow = true;
    look.state_normal.bg.color.setColor(QColor(0x12, 0x34, 0x56));
    look.state_over.bg.color.setColor(QColor(0x65, 0x43, 0x21));
    const QString xml = look.toString(QStringLiteral("graphic_props"));
    // The order of the elements counts as well as their names, since it is part of the saved
    // format.
    QCOMPARE(elementNames(xml, QString()),
             QStringLiteral("but_shape_type,corner,link,text-style,text-margin,has_shadow,has_3d_effect,"
                            "state_normal,state_over,state_active,enabled_over,enabled_active"));
    QCOMPARE(elementNames(xml, QStringLiteral("state_over")),
             QStringLiteral("bg,picto,picto_percent_size,gloss_color,font_color,font_shadow,font_underline,"
                            "personalized_bg,personalized_picto,personalized_text"));

    ButtonProperties back;
    QVERIFY(back.fromString(xml, QStringLiteral("graphic_props")));
    QCOMPARE(back.corner, 40);
    QVERIFY(back.state_over.font_shadow);
    // Saving the copy must give the same text, which covers the fields not compared one by one.
    QCOMPARE(back.toString(QStringLiteral("graphic_props")), xml);

    // After reading, a normal background colour that is still not valid becomes transparent black;
    // the other states keep theirs.
    ButtonProperties repaired;
    // A default VrenkColor is not valid. The record read next has no state elements, so reading it
    // supplies no colour for either state.
    repaired.state_normal.bg.color = VrenkColor();
    repaired.state_over.bg.color = VrenkColor();
    QVERIFY(repaired.fromString(QStringLiteral("<graphic_props><corner val=\"12\"/></graphic_props>"),
                                QStringLiteral("graphic_props")));
    QCOMPARE(repaired.state_normal.bg.color.color(), QColor(0, 0, 0, 0));
    QVERIFY(!repaired.state_over.bg.color.isValid());
}

void TestButtonProperties::partialRecordKeepsDefaults()
{
    ButtonProperties look;
    // Elements missing from a record leave their fields untouched: the corner goes from 100 to 12,
    // and the rest stays as constructed.
    QVERIFY(look.fromString(QStringLiteral("<graphic_props><corner val=\"12\"/></graphic_props>"),
                            QStringLiteral("graphic_props")));
    QCOMPARE(look.corner, 12);
    QCOMPARE(look.but_shape_type, 4);
    QCOMPARE(look.state_over.bg.color.color(), QColor(0xeb, 0x80, 0x15));
    QCOMPARE(look.state_over.gloss_color.color(), QColor(0xff, 0xbc, 0x4f));
    QCOMPARE(look.state_over.font_color.color(), QColor(Qt::white));
}

void TestButtonProperties::effectiveShape()
{
    ButtonProperties look;
    look.but_shape_type = 3;
    // A rounded button as wide as it is high counts as a circle, shape 1. One more pixel of width,
    // 41 to 40, keeps it at 3, and without a size the stored shape is returned.
    const QSize square(40, 40);
    const QSize wide(41, 40);
    QCOMPARE(look.getEffectiveShape(&square), 1);
    QCOMPARE(look.getEffectiveShape(&wide), 3);
    QCOMPARE(look.getEffectiveShape(), 3);
}

void TestButtonProperties::effectRects_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("corner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("light");
    QTest::addColumn<int>("lightRadius");
    QTest::addColumn<QRectF>("gloss");
    QTest::addColumn<int>("glossRadius");
    // The light is inset by one pixel on each side, 120 - 2 = 118, and its radius 4 is half its
    // height of 8. The gloss begins at 22, which is 55% of the height 40.
    QTest::newRow("rounded_rect 40") << 4 << 40 << QSize(120, 40) << QRectF(1, 1, 118, 8) << 4
                                     << QRectF(1, 22, 118, 18) << 3;
    // With the full corner the light covers half the height, 25 of 50. Fractions are cut: half of
    // 25 gives radius 12, and 55% of 50 gives 27.
    QTest::newRow("rounded_rect 100") << 4 << 100 << QSize(150, 50) << QRectF(1, 1, 148, 25) << 12
                                      << QRectF(1, 27, 148, 22) << 11;
    // The round ends push both areas inwards: 10 pixels a side leave 100 for the light, and 6 a
    // side leave 108 for the gloss.
    QTest::newRow("rounded") << 3 << 100 << QSize(120, 40) << QRectF(10, 1, 100, 16) << 8 << QRectF(6, 22, 108, 18)
                             << 9;
    // Higher than wide, so the circle's measures apply: the light is 77% of the width, 30.8 of 40,
    // and 60% of the height, 36 of 60. The radius is half the shorter side, 15.4 cut to 15.
    QTest::newRow("rounded drawn as circle") << 3 << 100 << QSize(40, 60) << QRectF(5, 1, 30.8, 36) << 15
                                             << QRectF(2, 24, 36, 36) << 18;
    // The same shares on a square of 80 give 61.6 by 48; here the height is the shorter side, so
    // the radius is 24.
    QTest::newRow("circle") << 1 << 100 << QSize(80, 80) << QRectF(9, 1, 61.6, 48) << 24 << QRectF(4, 32, 72, 48)
                            << 24;
    // A rectangle has no radius, although the corner is set to 100.
    QTest::newRow("rectangle") << 2 << 100 << QSize(120, 40) << QRectF(1, 1, 118, 16) << 0 << QRectF(1, 22, 118, 18)
                               << 0;
}

void TestButtonProperties::effectRects()
{
    QFETCH(int, shape);
    QFETCH(int, corner);
    QFETCH(QSize, size);
    ButtonProperties look;
    look.but_shape_type = shape;
    look.corner = corner;
    QRectF light;
    QRectF gloss;
    // No row expects -1, so a radius that is not written shows up as a failure.
    int lightRadius = -1;
    int glossRadius = -1;
    look.computeEffectRects(size, &light, &lightRadius, &gloss, &glossRadius);
    QTEST(light, "light");
    QTEST(lightRadius, "lightRadius");
    QTEST(gloss, "gloss");
    QTEST(glossRadius, "glossRadius");
    // Null is accepted for either rectangle. Its radius is then set to 0 and does not keep the
    // value from the call above.
    look.computeEffectRects(size, nullptr, &lightRadius, nullptr, &glossRadius);
    QCOMPARE(lightRadius, 0);
    QCOMPARE(glossRadius, 0);
}

// A label button with a link and a hover look, then a pictogram button without a link.
void TestButtonProperties::writeHtmlMatchesGolden()
{
    ButtonProperties look;
    look.corner = 40;
    look.has_shadow = false;
    look.text_margin = 10;
    HyperLink link;
    link.setExternalUrl(QStringLiteral("http://example.org/?a=1"));
    // The label contains angle brackets and the tooltip an ampersand, characters that have a
    // meaning of their own in HTML.
    const Output label = write(look, QSize(120, 40), 0, link, false, QStringLiteral("Read <more>"));

    ButtonProperties pictured;
    // Published names as the generation run gives them to registered images.
    pictured.state_normal.picto.setRef(QStringLiteral("icons/star.png"));
    pictured.state_normal.picto.setPublication(QStringLiteral("images/star 1.png"));
    pictured.state_over.bg.img.setRef(QStringLiteral("over.png"));
    pictured.state_over.bg.img.setPublication(QStringLiteral("images/over.png"));
    const Output picto = write(pictured, QSize(100, 30), 0, HyperLink(), false);

    // Both buttons go into one text, with marker lines between markup and script. The markers are
    // part of the golden file, so changing one means changing the file.
    const QString actual = label.html + QLatin1String("\n--- onload\n") + label.onload + QLatin1String("--- picto\n")
                           + picto.html + QLatin1String("\n--- onload\n") + picto.onload;
    compareWithGolden(actual, QStringLiteral("button_html.txt"));
}

void TestButtonProperties::writeHtml_data()
{
    using Setup = ButtonSetup;
    // Each row's function changes a default look, size, rotation, link or active flag. The output
    // must then contain all fragments of the second column and none of the third.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("worked example")
        << Setup([](ButtonProperties &b, QSize &, int &, HyperLink &, bool &) {
               // The call lists shape, width, height, corner radius and colour, then the light and
               // gloss areas each with its radius, then shadow and rotation. The areas are those
               // of the "rounded_rect 40" row above.
               b.corner = 40;
               b.has_shadow = false;
           })
        << QStringList{"KX_canvas(\"b\",120,40)",
                       "KX_but('b',4,120,40,4,'#575f7d',[1,1,118,8,4],[1,22,118,18,3,'#575f7d'],false,0)\n",
                       "<div style=\"position:absolute;\" ><script"}
        << QStringList{"left:0px;top:0px;\" ><script", "margin-"};
    QTest::newRow("shadow")
        << Setup([](ButtonProperties &b, QSize &, int &, HyperLink &, bool &) {
               // The shadow is on by default and adds 6 pixels on each side: the canvas grows from
               // 120 x 40 to 132 x 52, and the label and the overlay move to (6, 6).
               b.state_normal.picto.setRef(QStringLiteral("p.png"));
           })
        << QStringList{"KX_canvas(\"b\",132,52)", "<div style=\"position:absolute;left:0px;top:0px;\" >",
                       "style=\"position:absolute;z-index:60;left:6px;top:6px;width:120px;height:40px;\"",
                       "<div id=\"b-div0\" align=\"center\" style=\"position:absolute;z-index:50;left:6px;top:6px;"
                       "width:120px;height:40px;filter:alpha(opacity=100);\">",
                       ",true,0)\n"}
        << QStringList{"width:100%;height:100%;filter"};
    QTest::newRow("rotation")
        << Setup([](ButtonProperties &, QSize &, int &rotation, HyperLink &link, bool &) {
               // The angle is passed on as the last argument of the drawing call, while the label
               // keeps its unturned height of 40.
               rotation = 90;
               link.setExternalUrl(QStringLiteral("http://example.org/"));
           })
        << QStringList{"<span style=\"position:absolute;left:0px;top:0px;width:100%;height:100%;"
                       "filter:alpha(opacity=0);\" ></span><div style=",
                       "height:40px;filter:alpha(opacity=100);cursor:pointer;", ",true,90)\n"}
        << QStringList{};
    QTest::newRow("active")
        << Setup([](ButtonProperties &b, QSize &, int &, HyperLink &link, bool &active) {
               // An active button shows its own colours and no longer reacts: the link is set, yet
               // neither a link tag nor hover handlers are written. The normal state's pictogram
               // is not borrowed either.
               active = true;
               link.setType(1);
               link.setUrl(QStringLiteral("Contact.wpml"));
               b.state_active.personalized_bg = true;
               b.state_normal.picto.setRef(QStringLiteral("p.png"));
           })
        << QStringList{"'#eb8015',[", ",'#ffbc4f']", "<span id=\"b-div0\""}
        << QStringList{"onmouseover", "b-div1", "<a ", "<img"};
    // Without a hover look there is nothing to switch to, so the handlers and the second label
    // layer both disappear.
    QTest::newRow("over disabled")
        << Setup([](ButtonProperties &b, QSize &, int &, HyperLink &, bool &) { b.enabled_over = false; })
        << QStringList{"<span id=\"b-div0\""} << QStringList{"onmouseover", "b-div1"};
    QTest::newRow("hover without its own pictogram")
        << Setup([](ButtonProperties &b, QSize &, int &, HyperLink &, bool &) {
               // With its pictogram switched off, the hover layer is a text span: it uses neither
               // its own q.png nor the normal p.png.
               b.state_normal.picto.setRef(QStringLiteral("p.png"));
               b.state_over.personalized_picto = false;
               b.state_over.picto.setRef(QStringLiteral("q.png"));
           })
        << QStringList{"<div id=\"b-div0\"", "<span id=\"b-div1\"", "onmouseover=\"KX_but_over('b','#eb8015',"
                                                                     "'#ffbc4f')\" onmouseout=\"KX_but_out('b')\" "}
        << QStringList{"<div id=\"b-div1\""};
    // Two false values take the place of the light and gloss arrays, so no square bracket is left
    // in the output.
    QTest::newRow("no 3d effect")
        << Setup([](ButtonProperties &b, QSize &, int &, HyperLink &, bool &) { b.has_3d_effect = false; })
        << QStringList{"'#575f7d',false,false,true,0)\n"} << QStringList{"["};
    // The corner radius is 0 in the call too, whatever the default corner of 100 says.
    QTest::newRow("rectangle")
        << Setup([](ButtonProperties &b, QSize &, int &, HyperLink &, bool &) { b.but_shape_type = 2; })
        << QStringList{"KX_but('b',2,120,40,0,'#575f7d',[1,1,118,16,0],[1,22,118,18,0,'#575f7d']"}
        << QStringList{};
    QTest::newRow("rounded at least as tall as wide")
        << Setup([](ButtonProperties &b, QSize &size, int &, HyperLink &, bool &) {
               // The call still names shape 3, but radius 20 is half the width of 40 and the areas
               // are those of the row drawn as a circle.
               b.but_shape_type = 3;
               size = QSize(40, 60);
           })
        << QStringList{"KX_but('b',3,40,60,20,'#575f7d',[5,1,30.8,36,15],[2,24,36,36,18,"} << QStringList{};
    // A text margin of 10 becomes 4 pixels, a tenth of the height of 40. The property's name is
    // built from the alignment, which is centred by default.
    QTest::newRow("centred margin")
        << Setup([](ButtonProperties &b, QSize &, int &, HyperLink &, bool &) { b.text_margin = 10; })
        << QStringList{"line-height:40px;margin-center:4px;font-size:12px;"} << QStringList{};
}

void TestButtonProperties::writeHtml()
{
    using Setup = ButtonSetup;
    QFETCH(Setup, setup);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ButtonProperties look;
    QSize size(120, 40);
    int rotation = 0;
    HyperLink link;
    bool active = false;
    // The function works on these locals by reference, so it must run before they are handed to
    // write.
    setup(look, size, rotation, link, active);
    const Output out = write(look, size, rotation, link, active);
    // Markup and script are searched as one text, so a row need not say in which of them a
    // fragment belongs.
    const QString all = out.html + QLatin1Char('\n') + out.onload;
    for (const QString &piece : present)
        QVERIFY2(all.contains(piece), qPrintable(piece + QLatin1String("\n in \n") + all));
    for (const QString &piece : absent)
        QVERIFY2(!all.contains(piece), qPrintable(piece + QLatin1String("\n in \n") + all));
}

QV_TEST_MAIN(TestButtonProperties)
#include "tst_ButtonProperties.moc"
