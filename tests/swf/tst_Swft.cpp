/*
 * Runs small probe stylesheets through the SWF compiler's XSLT step and checks what the swft
 * extension functions leave in the result tree. Most cases are table-driven: a _data slot supplies
 * XPath calls or stylesheet fragments, v() and probed() turn them into a transformation, and the
 * matching slot reads the result with XPath or searches the captured error output. The CSS parser
 * and the Latin-1 copy are also called directly, and one case drives SwfCompiler as a whole. A
 * MessageCapture has to exist before the transformation it listens to.
 */
#include "swf/SwfCompiler.h"
#include "swf/swft.h"

#include "MessageCapture.h"
#include "TransformFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The comma after each value marks its end, so a call that returns nothing still shows: bump-id
// between two ids reads as "2,,11,". The expression lands in a double-quoted attribute, so its own
// strings must use apostrophes.
QByteArray v(const char *expression)
{
    return QByteArray("<xsl:value-of select=\"") + expression + "\"/>,";
}

// The probe stylesheet with the body, run over an empty movie into a file of the folder.
Transformed probed(const QByteArray &body, const QTemporaryDir &dir)
{
    return Transformed(probeStylesheet(body), QStringLiteral("<m/>"), dir.filePath(QStringLiteral("o.swf")));
}

// The attributes of the first element an expression selects, as name=value, in order.
QString attributes(xmlDocPtr doc, const char *path)
{
    QStringList parts;
    // Gives the comparison a readable value to fail on when there is no document to search.
    if (!doc)
        return QStringLiteral("<no result>");
    xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
    xmlXPathObjectPtr set = xmlXPathEvalExpression(BAD_CAST path, ctx);
    // An expression that selects nothing, or does not evaluate, yields an empty string. The
    // attributes form a linked list, so the expected texts depend on their order as well as on
    // their values.
    if (set && set->nodesetval && set->nodesetval->nodeNr > 0)
        for (xmlAttrPtr a = set->nodesetval->nodeTab[0]->properties; a; a = a->next) {
            // xmlNodeGetContent hands over a copy, which has to be released with xmlFree once
            // QString has converted it.
            xmlChar *value = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
            parts << QStringLiteral("%1=%2").arg(QString::fromUtf8(reinterpret_cast<const char *>(a->name)),
                                                 QString::fromUtf8(reinterpret_cast<const char *>(value)));
            xmlFree(value);
        }
    // libxml2 accepts a null object here, so a failed evaluation needs no branch of its own.
    xmlXPathFreeObject(set);
    xmlXPathFreeContext(ctx);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name without the suffix. Qt
// Test runs that slot once per row, and the column names must match the QFETCH variables.
class TestSwft : public QObject
{
    Q_OBJECT

private slots:
    void counters_data()
    {
        // A body is several calls run in order within one transformation, so the later values show
        // the state the earlier calls left behind.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ids and depths count apart") << v("swft:next-id()") + v("swft:next-id()") + v("swft:next-depth()")
                                                    << "1,2,1,";
        QTest::newRow("a symbolic id keeps its id") << v("swft:map-id('A')") + v("swft:map-id('A')") + v("swft:map-id('B')")
                                                    << "1,1,2,";
        // 'A' takes 1, next-id takes 2 and the name '5' takes 3: a name made of digits is still a
        // name, not an id.
        QTest::newRow("names share the id counter") << v("swft:map-id('A')") + v("swft:next-id()") + v("swft:map-id('5')")
                                                    << "1,2,3,";
        // The leading number decides, so '65535abc' and ' 65535' count as 65535 too. The final
        // next-id still gives 1, which shows that none of them moved the counter.
        QTest::newRow("65535 passes through uncounted")
            << v("swft:map-id('65535')") + v("swft:map-id('65535abc')") + v("swft:map-id(' 65535')") + v("swft:next-id()")
            << "65535,65535,65535,1,";
        // After 1 and 2, bump-id(10) returns nothing and makes 10 the last used id, so 11 follows.
        // bump-id(2) lies below the counter and changes nothing, so 12 follows.
        QTest::newRow("bump raises, never lowers")
            << v("swft:next-id()") + v("swft:next-id()") + v("swft:bump-id(10)") + v("swft:next-id()") + v("swft:bump-id(2)")
                   + v("swft:next-id()")
            << "1,2,,11,,12,";
        // Bumping to 1 before a depth was handed out marks 1 as used, so the first depth is 2.
        QTest::newRow("bump at the counter") << v("swft:bump-depth(1)") + v("swft:next-depth()") << ",2,";
        // The inner scope does not see the outer 'A' and takes 2 from the same counter; popping
        // brings back 1. The second pop has no pushed scope left to remove, and the outermost
        // names must survive it.
        QTest::newRow("scopes")
            << v("swft:map-id('A')") + "<swft:push-map/>" + v("swft:map-id('A')") + "<swft:pop-map/>" + v("swft:map-id('A')")
                   + "<swft:pop-map/>" + v("swft:map-id('A')")
            << "1,2,1,1,";
        // set-map does not move the counter, and a stored 0 reads as no mapping: after
        // set-map('n', 0) the name gets a fresh id, which is still 1.
        QTest::newRow("set-map") << v("swft:set-map('n', 7)") + v("swft:map-id('n')") + v("swft:set-map('n', 0)")
                                        + v("swft:map-id('n')")
                                 << ",7,,1,";
        QTest::newRow("set-map truncates") << v("swft:set-map('n', 7.9)") + v("swft:map-id('n')") << ",7,";
        // An attribute that does not exist converts to the empty string, so both calls name the
        // same entry.
        QTest::newRow("a missing id is one name") << v("swft:map-id(@none)") + v("swft:map-id('')") << "1,1,";
    }

    void counters()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // Each transformation starts again at 1.
        for (int run = 0; run < 2; ++run) {
            // Both runs share the process, so a counter or a name kept from the first would show
            // up in the second.
            Transformed t = probed(body, dir);
            QVERIFY(t.ok());
            QCOMPARE(t.text(QStringLiteral("/r")), expected);
        }
    }

    void failingCallsStopTheTransformation_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("set-map with one argument") << v("swft:set-map('n')") << QByteArray("Invalid number of arguments");
        QTest::newRow("bump-id without argument") << v("swft:bump-id()") << QByteArray("Invalid number of arguments");
        QTest::newRow("next-id with an argument") << v("swft:next-id(1)") << QByteArray("Invalid number of arguments");
        QTest::newRow("an importer this compiler lacks") << v("swft:import-png('a.png')") << QByteArray("import-png");
        // Five rows share this message: an unsupported name, a wrong count of numbers or a
        // separator the parser does not take all end in the same error. A wrong number of XPath
        // arguments is reported differently.
        const QByteArray nyi("swft:transform() : transformation is not a simple matrix, translate or scale, NYI");
        QTest::newRow("scale with one number") << v("swft:transform('scale(2)')") << nyi;
        QTest::newRow("rotate") << v("swft:transform('rotate(45)')") << nyi;
        QTest::newRow("matrix separated by blanks") << v("swft:transform('matrix(1 0 0 1 10 20)')") << nyi;
        QTest::newRow("blank before the parenthesis") << v("swft:transform('translate (1,2)')") << nyi;
        QTest::newRow("blank after a number") << v("swft:transform('translate(1 ,2)')") << nyi;
        QTest::newRow("transform with two arguments") << v("swft:transform('translate(1,2)', 1)")
                                                      << QByteArray("Invalid number of arguments");
        // The number is required although the unit is not: '10' passes in unit_data(), 'px' alone
        // does not.
        QTest::newRow("unit without a number") << v("swft:unit('px')") << QByteArray("swft:unit() : unknown unit: 'px'");
        QTest::newRow("unit of nothing") << v("swft:unit('')") << QByteArray("swft:unit() : unknown unit: ''");
        QTest::newRow("css with two arguments") << v("swft:css('a', 'b')") << QByteArray("Invalid number of arguments");
        QTest::newRow("fonts without a graphical application")
            << v("swft:import-ttf('', 'a', 'DejaVu%20Sans')") << QByteArray("fonts need a graphical application");
    }

    void failingCallsStopTheTransformation()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, message);
        // Built before the transformation, since the messages are written while it runs.
        MessageCapture capture;
        QTemporaryDir dir;
        Transformed t = probed(body, dir);
        QVERIFY(!t.ok());
        // Failure alone would prove little, because a misspelt call fails as well; the text shows
        // that the expected check stopped the run.
        QVERIFY2(capture.errText().contains(message), capture.errText().constData());
    }

    void transform_data()
    {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QString>("expected");
        // The offset is added before the conversion to twentieths of a pixel: (10 + 2) * 20 = 240
        // and (5 + 3) * 20 = 160.
        QTest::newRow("translate with an offset") << QByteArray("swft:transform('translate(10,5)', 2, 3)")
                                                  << "generated=true transX=240.000000 transY=160.000000";
        QTest::newRow("identity matrix") << QByteArray("swft:transform('matrix(1,0,0,1,10,20)')")
                                         << "generated=true skewX=0.000000 skewY=0.000000 scaleX=1.000000 "
                                            "scaleY=1.000000 transX=200.000000 transY=400.000000";
        // Different numbers show which term goes where: the second, 0.5, becomes skewX and the
        // third, -0.25, skewY. The translation is (1.5 + 1) * 20 = 50 and (-1 + 1) * 20 = 0.
        QTest::newRow("matrix terms in their places")
            << QByteArray("swft:transform('matrix(2,0.5,-0.25,3,1.5,-1)', 1, 1)")
            << "generated=true skewX=0.500000 skewY=-0.250000 scaleX=2.000000 scaleY=3.000000 transX=50.000000 "
               "transY=0.000000";
        // The offset is not scaled along: 1 gives 1 * 20 = 20, not 40.
        QTest::newRow("scale") << QByteArray("swft:transform('scale(2,3)', 1, 0)")
                               << "generated=true scaleX=2.000000 scaleY=3.000000 transX=20.000000 transY=0.000000";
        QTest::newRow("only the first of a list") << QByteArray("swft:transform('translate(10,5) scale(2,2)')")
                                                  << "generated=true transX=200.000000 transY=100.000000";
        // A blank is accepted before a number but not after one, as the failing rows show.
        QTest::newRow("blanks before numbers, no closing parenthesis")
            << QByteArray("swft:transform('translate( 1.5, -2')") << "generated=true transX=30.000000 transY=-40.000000";
    }

    void transform()
    {
        QFETCH(QByteArray, call);
        QFETCH(QString, expected);
        MessageCapture capture;
        QTemporaryDir dir;
        Transformed t = probed("<xsl:copy-of select=\"" + call + "\"/>", dir);
        QVERIFY2(t.ok(), capture.errText().constData());
        // attributes() looks at the first match only, so an extra element beside the Transform
        // would go unnoticed without this count.
        QCOMPARE(t.text(QStringLiteral("count(/r/*)")), QStringLiteral("1"));
        QCOMPARE(attributes(t.doc, "/r/Transform"), expected);
    }

    void unit_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pixels") << QByteArray("'10px'") << "10.000000";
        // A point is 1.25 pixels: 10 * 1.25 = 12.5.
        QTest::newRow("points") << QByteArray("'10pt'") << "12.500000";
        QTest::newRow("no unit") << QByteArray("'10'") << "10.000000";
        QTest::newRow("another unit") << QByteArray("'10em'") << "10.000000";
        QTest::newRow("negative points") << QByteArray("'-10pt'") << "-12.500000";
        QTest::newRow("fraction of points") << QByteArray("'1.5pt'") << "1.875000";
        // The unit must follow the number and be exactly pt. With a blank after it, or one before
        // the number, the value passes unscaled like one with an unknown unit.
        QTest::newRow("points and a blank") << QByteArray("'12pt '") << "12.000000";
        QTest::newRow("a blank before the number") << QByteArray("' 10pt'") << "10.000000";
        QTest::newRow("a number argument") << QByteArray("4") << "4.000000";
    }

    void unit()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, expected);
        MessageCapture capture;
        QTemporaryDir dir;
        Transformed t = probed(v(QByteArray("swft:unit(" + argument + ")").constData()), dir);
        QVERIFY2(t.ok(), capture.errText().constData());
        QCOMPARE(t.text(QStringLiteral("/r")), expected + QLatin1Char(','));
    }

    void css_data()
    {
        QTest::addColumn<QByteArray>("style");
        // Holds the fill's red, green, blue and alpha, the line width, then the stroke's four
        // numbers, as css() joins them. The properties column holds the parsed pairs sorted by
        // name, whatever their order in the style.
        QTest::addColumn<QString>("styles");
        QTest::addColumn<QString>("properties");
        // The width comes out in twentieths of a pixel: 2 * 20 = 40. A colour that is given has
        // alpha 255 unless an opacity changes it; one that is not given stays all zero, alpha
        // included.
        QTest::newRow("fill, stroke and width") << QByteArray("fill:#ff0000;stroke:#0000ff;stroke-width:2")
                                                << "255 0 0 255 | 40.000000 | 0 0 255 255"
                                                << "fill=#ff0000 stroke=#0000ff stroke-width=2";
        QTest::newRow("no fill") << QByteArray("fill:none;stroke:#000000") << "0 0 0 0 | 0.000000 | 0 0 0 255"
                                 << "fill=none stroke=#000000";
        // 0.5 * 255 = 127.5 is cut to 127. This row and the next hold both orders of colour and
        // opacity to the same result.
        QTest::newRow("opacity before the fill") << QByteArray("fill-opacity:0.5;fill:#00ff00")
                                                 << "0 255 0 127 | 0.000000 | 0 0 0 0" << "fill=#00ff00 fill-opacity=0.5";
        QTest::newRow("opacity after the fill") << QByteArray("fill:#00ff00;fill-opacity:0.5")
                                                << "0 255 0 127 | 0.000000 | 0 0 0 0" << "fill=#00ff00 fill-opacity=0.5";
        QTest::newRow("fill opacity 0") << QByteArray("fill-opacity:0;fill:#00ff00") << "0 255 0 0 | 0.000000 | 0 0 0 0"
                                        << "fill=#00ff00 fill-opacity=0";
        QTest::newRow("stroke opacity 0") << QByteArray("stroke-opacity:0;stroke:#0000ff;stroke-width:1")
                                          << "0 0 0 0 | 20.000000 | 0 0 255 0"
                                          << "stroke=#0000ff stroke-opacity=0 stroke-width=1";
        // Opacity is limited to the range 0 to 1 for the alpha, giving 255 and 0 here, while the
        // stored property keeps its text.
        QTest::newRow("opacity beyond 1 is 1") << QByteArray("fill:#000000;fill-opacity:1.5;stroke-opacity:-1;stroke:#ffffff")
                                               << "0 0 0 255 | 0.000000 | 255 255 255 0"
                                               << "fill=#000000 fill-opacity=1.5 stroke=#ffffff stroke-opacity=-1";
        // Text that is no number counts as an opacity not given, rather than as 0, so the fill
        // stays opaque.
        QTest::newRow("an unreadable opacity is none") << QByteArray("fill-opacity:x;fill:#000001")
                                                       << "0 0 1 255 | 0.000000 | 0 0 0 0" << "fill=#000001 fill-opacity=x";
        // The blank becomes part of the name, which then matches no known property, so no colour
        // is set.
        QTest::newRow("a blank before the colon") << QByteArray("fill :#ff0000") << "0 0 0 0 | 0.000000 | 0 0 0 0"
                                                  << "fill =#ff0000";
        // Blanks before a name or a value are skipped, but one after the value is kept, hence the
        // trailing blank in the expected text. It does not disturb the number: 1.5 * 20 = 30.
        QTest::newRow("blanks around the value") << QByteArray(" stroke-width: 1.5 ;fill:#010203")
                                                 << "1 2 3 255 | 30.000000 | 0 0 0 0" << "fill=#010203 stroke-width=1.5 ";
        QTest::newRow("empty") << QByteArray() << "0 0 0 0 | 0.000000 | 0 0 0 0" << "";
        QTest::newRow("an unknown property") << QByteArray("fill:#ff0000;opacity:0.3") << "255 0 0 255 | 0.000000 | 0 0 0 0"
                                             << "fill=#ff0000 opacity=0.3";
        // The parenthesis ends the whole parse, so the stroke is not read. What remains of the
        // fill, url, has no hex digits and becomes opaque black.
        QTest::newRow("the parse ends at a foreign character")
            << QByteArray("fill:url(#g);stroke:#0000ff") << "0 0 0 255 | 0.000000 | 0 0 0 0" << "fill=url";
        // A colour is read as hex pairs, with or without the #. In 1g the reading stops at the g
        // and gives 1; ab alone gives red 171 and leaves green and blue at 0.
        QTest::newRow("colour pairs") << QByteArray("fill:#1g2233;stroke:ab") << "1 34 51 255 | 0.000000 | 171 0 0 255"
                                      << "fill=#1g2233 stroke=ab";
        // The pairs are f0 and a lone 0, so red is 240, where the CSS shorthand would mean 255.
        QTest::newRow("three digits are not read") << QByteArray("fill:#f00") << "240 0 0 255 | 0.000000 | 0 0 0 0"
                                                   << "fill=#f00";
    }

    void css()
    {
        QFETCH(QByteArray, style);
        QFETCH(QString, styles);
        QFETCH(QString, properties);
        MessageCapture capture;
        QTemporaryDir dir;
        Transformed t = probed("<xsl:copy-of select=\"swft:css('" + style + "')\"/>", dir);
        QVERIFY2(t.ok(), capture.errText().constData());
        // A missing element would make the attributes below read as empty text, so the structure
        // is checked first and fails under its own name.
        QCOMPARE(t.text(QStringLiteral("concat(name(*[1]),' ',name(*[1]/*),' ',name(*[2]),' ',name(*[2]/*))"),
                        QStringLiteral("/r/tmp")),
                 QStringLiteral("fillStyles Solid lineStyles LineStyle"));
        QCOMPARE(t.text(QStringLiteral("concat(fillStyles/Solid/color/Color/@red,' ',fillStyles/Solid/color/Color/@green,' ',"
                                       "fillStyles/Solid/color/Color/@blue,' ',fillStyles/Solid/color/Color/@alpha,' | ',"
                                       "lineStyles/LineStyle/@width,' | ',lineStyles/LineStyle/color/Color/@red,' ',"
                                       "lineStyles/LineStyle/color/Color/@green,' ',lineStyles/LineStyle/color/Color/@blue,"
                                       "' ',lineStyles/LineStyle/color/Color/@alpha)"),
                        QStringLiteral("/r/tmp")),
                 styles);

        // The result tree shows the derived colours and widths but not the pairs they came from,
        // so the parser is called once more on its own.
        swf::CssStyle parsed;
        swf::parseCssStyle(style.constData(), parsed);
        QStringList read;
        for (const auto &[name, value] : parsed.properties)
            read << QString::fromStdString(name + "=" + value);
        QCOMPARE(read.join(QLatin1Char(' ')), properties);
    }

    void compileWithoutGraphicalApplicationFails()
    {
        MessageCapture capture;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fonts.swf"));
        SwfCompiler compiler;
        compiler.setQuiet(true);
        const int result = compiler.compile(
            QStringLiteral("<movie version=\"8\"><font id=\"f\" import=\"\" name=\"DejaVu%20Sans\" glyphs=\"a\"/></movie>"),
            path);
        // A failed compilation has to show in the return value and in the log, and must leave no
        // output file behind.
        QCOMPARE(result, -1);
        QCOMPARE(compiler.log(), QStringLiteral("ERROR: transformation failed.\n"));
        QVERIFY(!QFile::exists(path));
    }

    void latin1Copy_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("latin1");
        QTest::newRow("ascii") << QByteArray("@bi") << QByteArray("@bi");
        QTest::newRow("latin-1 letters") << QByteArray("caf\xc3\xa9!") << QByteArray("caf\xe9!");
        // The literal is split because b is a hex digit and would extend the escape before it. The
        // euro sign has no Latin-1 code, and everything from it on is dropped, the b included.
        QTest::newRow("stops before the euro") << QByteArray("a\xe2\x82\xac" "b") << QByteArray("a");
        // The byte c3 announces a continuation byte, and the parenthesis is not one.
        QTest::newRow("stops at a malformed sequence") << QByteArray("a\xc3(b") << QByteArray("a");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void latin1Copy()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, latin1);
        QCOMPARE(QByteArray::fromStdString(swf::utf8ToLatin1Copy(utf8.constData())), latin1);
    }
};

// The two font cases expect a process without a graphical application, so a main that starts one
// would break them.
QV_TEST_GUILESS_MAIN(TestSwft)
#include "tst_Swft.moc"
