/*
 * Checks that filter records keep their content on the way from XML to bytes and back. Rows of
 * XML, expected hex, expected warnings and returned XML go through one slot that builds, writes,
 * rereads and parses the record. Other slots build byte strings by hand to see where a record
 * stops reading, or look at what a context setting adds to the XML. A context carries state such
 * as alpha from reading a record to writing it, so both steps get the same one. Captures are
 * created before the calls whose messages are compared.
 */
#include "swf/MessageCapture.h"
#include "swf/RecordFixture.h"
#include "swf/RecordMakers.h"

#include <QtTest>

#include <memory>

using swf::SwfContext;

namespace {

// Gives hex text, not raw bytes: two '0' characters stand for one byte, so zeros(18) is 36
// characters long and joins onto the other hex literals.
QByteArray zeros(int bytes)
{
    return QByteArray(bytes * 2, '0');
}

}

// Q_OBJECT in a .cpp file needs the generated .moc file included after the class, or the build
// breaks. QtTest pairs xmlToBinary with xmlToBinary_data by name, so the two have to be renamed
// together.
class tst_FilterRecords : public QObject
{
    Q_OBJECT

private slots:
    void registry();
    void xmlToBinary_data();
    void xmlToBinary();
    void colourCountOnlyWhenTracing();
    void matrixStopsAtItsSize();
    void unknownTypeKeepsTheRest();
    void unknownFilterDump();
};

// Pins the pairs of name and code. A changed code would alter the written bytes and a changed name
// the XML, so filters are looked up by name and then asked for both.
void tst_FilterRecords::registry()
{
    const struct
    {
        const char *name;
        int code;
    } rows[] = {{"UnknownFilter", -1}, {"DropShadow", 0}, {"Blur", 1},        {"Glow", 2},         {"Bevel", 3},
                {"GradientGlow", 4},   {"Convolution", 5}, {"ColorMatrix", 6}, {"GradientBevel", 7}};
    for (const auto &row : rows) {
        // The caller owns what getByName returns. The unique_ptr frees it even when a failed check
        // leaves the slot early.
        std::unique_ptr<swf::SwfFilter> filter(swf::SwfFilter::getByName(row.name));
        QVERIFY(filter);
        QCOMPARE(filter->type, row.code);
        QCOMPARE(filter->elementName(), row.name);
    }
    // Lookup respects case, and a miss gives null rather than an UnknownFilter object.
    QCOMPARE(swf::SwfFilter::getByName("blur"), nullptr);
    const struct
    {
        const char *name;
        int code;
    } styles[] = {{"Solid", 0x00},        {"LinearGradient", 0x10}, {"RadialGradient", 0x12}, {"TiledBitmap", 0x40},
                  {"ClippedBitmap", 0x41}, {"TiledBitmap2", 0x42},   {"ClippedBitmap2", 0x43}};
    for (const auto &row : styles) {
        std::unique_ptr<swf::SwfStyle> style(swf::SwfStyle::getByName(row.name));
        QVERIFY(style);
        QCOMPARE(int(style->type), row.code);
    }
    std::unique_ptr<swf::SwfShapeItem> curve(swf::SwfShapeItem::getByName("CurveTo"));
    QCOMPARE(int(curve->type), 2);
    QCOMPARE(curve->typeBits(), 2);
    // The beginning of a known name is no match either.
    QCOMPARE(swf::SwfShapeItem::getByName("Curve"), nullptr);
}

// Each hex column is split into the record's fields, type byte first, and the compiler joins the
// pieces. Numbers wider than a byte are stored with the low byte first.
void tst_FilterRecords::xmlToBinary_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("warnings");
    QTest::addColumn<QByteArray>("xmlBack");

    const QByteArray none;
    // Blur sizes are 16.16 fixed point: 5 is 0x00050000, stored as 00 00 05 00. The pass count
    // sits above three unused bits, so 1 becomes 1 << 3 = 08.
    QTest::newRow("blur") << QByteArray(R"(<Blur blurX="5" blurY="5" passes="1"/>)")
                          << QByteArray("01" "00000500" "00000500" "08") << none
                          << QByteArray(R"(<Blur blurX="5.000000000000000" blurY="5.000000000000000" passes="1"/>)");
    // A missing blurX is reported and taken as 0. The record is still written at full length, and
    // the XML that comes back spells the 0 out.
    QTest::newRow("blur without blurX") << QByteArray(R"(<Blur blurY="1" passes="1"/>)")
                                        << QByteArray("01" "00000000" "00000100" "08")
                                        << QByteArray("WARNING: no blurX property in Blur element\n")
                                        << QByteArray(R"(<Blur blurX="0.000000000000000" blurY="1.000000000000000" passes="1"/>)");
    // compositeSource is not in the XML and always written as 1.
    QTest::newRow("drop shadow") << QByteArray(R"(<DropShadow blurX="1" blurY="1" angle="-1.0" distance="0" strength="1" innerShadow="0" knockout="0" passes="1"><color><Color red="0" green="0" blue="0" alpha="255"/></color></DropShadow>)")
                                 << QByteArray("00" "000000ff" "00000100" "00000100" "0000ffff" "00000000" "0001" "21") << none
                                 << QByteArray(R"(<DropShadow blurX="1.000000000000000" blurY="1.000000000000000" angle="-1.000000000000000" distance="0.000000000000000" strength="1.000000000000000" innerShadow="0" knockout="0" passes="1"><color><Color red="0" green="0" blue="0" alpha="255"/></color></DropShadow>)");
    // Strength is 8.8 fixed point: 1.5 is 0x0180, stored as 80 01. With 0 passes the last byte is
    // the compositeSource bit alone, 20. The absent innerGlow and knockout count as 0 without a
    // warning.
    QTest::newRow("glow") << QByteArray(R"(<Glow blurX="0" blurY="0" strength="1.5" passes="0"><color><Color red="1" green="2" blue="3" alpha="4"/></color></Glow>)")
                          << QByteArray("02" "01020304" "00000000" "00000000" "8001" "20") << none
                          << QByteArray(R"(<Glow blurX="0.000000000000000" blurY="0.000000000000000" strength="1.500000000000000" innerGlow="0" knockout="0" passes="0"><color><Color red="1" green="2" blue="3" alpha="4"/></color></Glow>)");
    const QByteArray black = R"(<Color red="0" green="0" blue="0" alpha="0"/>)";
    // The zero bytes are two colours (8), four 16.16 numbers (16) and the strength (2). The final
    // 22 is compositeSource (20) plus 2 passes. Colours absent from the XML come back as explicit
    // zero colours.
    QTest::newRow("bevel") << QByteArray(R"(<Bevel blurX="0" blurY="0" angle="0" distance="0" strength="0" onTop="0" passes="2"/>)")
                           << QByteArray("03") + zeros(8 + 16 + 2) + "22" << none
                           << QByteArray(R"(<Bevel blurX="0.000000000000000" blurY="0.000000000000000" angle="0.000000000000000" distance="0.000000000000000" strength="0.000000000000000" innerShadow="0" knockout="0" onTop="0" passes="2"><shadowColor>)")
                                  + black + "</shadowColor><highlightColor>" + black + "</highlightColor></Bevel>";
    const QByteArray glowAttributes = R"(blurX="0.000000000000000" blurY="0.000000000000000" angle="0.000000000000000" distance="0.000000000000000" strength="0.000000000000000" innerGlow="0" knockout="0" onTop="0" passes="1")";
    const QByteArray twoColours = R"(<colors><Color red="1" green="2" blue="3" alpha="4"/><Color red="5" green="6" blue="7" alpha="8"/></colors>)";
    const QByteArray twoRatios = R"(<ratio><UChar value="0"/><UChar value="255"/></ratio>)";
    // A count byte, 02, leads the colours, and the ratios follow as one byte each. The 18 zero
    // bytes are four 16.16 numbers and the strength.
    QTest::newRow("gradient glow") << "<GradientGlow " + glowAttributes + ">" + twoColours + twoRatios + "</GradientGlow>"
                                   << QByteArray("04" "02" "01020304" "05060708" "00ff") + zeros(18) + "21" << none
                                   << "<GradientGlow " + glowAttributes + ">" + twoColours + twoRatios + "</GradientGlow>";
    // Three colours and two ratios: two of each are written and sized, without a warning.
    const QByteArray threeColours = R"(<colors><Color red="1" green="2" blue="3" alpha="4"/><Color red="5" green="6" blue="7" alpha="8"/><Color red="9" green="9" blue="9" alpha="9"/></colors>)";
    // The third colour stays in the record, so it returns in the XML although the bytes hold no
    // trace of it.
    QTest::newRow("gradient bevel, more colours than ratios")
        << "<GradientBevel " + glowAttributes + ">" + threeColours + twoRatios + "</GradientBevel>"
        << QByteArray("07" "02" "01020304" "05060708" "00ff") + zeros(18) + "21" << none
        << "<GradientBevel " + glowAttributes + ">" + threeColours + twoRatios + "</GradientBevel>";
    QByteArray nine;
    for (int i = 0; i < 9; ++i)
        nine += R"(<Float value="0.000000000000000"/>)";
    // Unlike the fixed-point filters, this one stores floats: 1 is 0x3f800000, written 00 00 80
    // 3f. Nine matrix entries take 36 bytes, then come the colour and the flags, where clamp alone
    // gives 02.
    QTest::newRow("convolution 3 x 3")
        << R"(<Convolution matrixX="3" matrixY="3" divizor="1" bias="0" clamp="1" preserveAlpha="0"><matrix>)" + nine + "</matrix></Convolution>"
        << QByteArray("05" "0303" "0000803f" "00000000") + zeros(36) + "00000000" + "02" << none
        << R"(<Convolution matrixX="3" matrixY="3" divizor="1.000000000000000" bias="0.000000000000000" clamp="1" preserveAlpha="0"><matrix>)" + nine
               + "</matrix><defaultColor>" + black + "</defaultColor></Convolution>";
    // Type -1 is written as the single byte ff, with nothing after it when there is no data.
    QTest::newRow("empty unknown filter") << QByteArray("<UnknownFilter/>") << QByteArray("ff") << none
                                          << QByteArray("<UnknownFilter/>");
    // White space around the base64 text is ignored on reading and gone on writing. QUJD decodes
    // to 41 42 43.
    QTest::newRow("unknown filter with bytes") << QByteArray("<UnknownFilter><data> QUJD\n</data></UnknownFilter>")
                                               << QByteArray("ff414243") << none
                                               << QByteArray("<UnknownFilter><data>QUJD</data></UnknownFilter>");
}

void tst_FilterRecords::xmlToBinary()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, warnings);
    QFETCH(QByteArray, xmlBack);

    MessageCapture capture;
    SwfContext ctx;
    std::unique_ptr<swf::SwfItem> record = recordFromXml(xml, ctx);
    QVERIFY(record);
    QCOMPARE(capture.errText(), warnings);
    // A row whose XML contains a Color element must have switched alpha on while it was read. Rows
    // without one pass whatever the flag says.
    QVERIFY(ctx.alpha || !xml.contains("Color"));
    int bits = 0;
    const QByteArray written = writtenBytes(*record, ctx, &bits);
    QCOMPARE(written.toHex(), hex);
    // The reported size is in bits and a hex digit is four of them: the blur row has 20 digits, so
    // 80 bits. A size that disagreed with the bytes written would show here.
    QCOMPARE(bits, int(hex.size()) * 4);
    QCOMPARE(capture.outText(), QByteArray());
    QCOMPARE(xmlOf(*record, ctx), xmlBack);

    // A new context makes sure the returned XML is complete by itself and leans on nothing left
    // over from the first read.
    SwfContext again;
    std::unique_ptr<swf::SwfItem> reread = recordFromXml(xmlBack, again);
    QCOMPARE(writtenBytes(*reread, again).toHex(), hex);

    // Filters are read from a context without alpha: those with colours set it.
    SwfContext readCtx;
    // The length passed to read is that of the whole buffer, so the position check proves that the
    // record consumed its own bytes to the last one.
    swf::BitReader reader = readerOver(written);
    std::unique_ptr<swf::SwfItem> parsed(swf::SwfFilter::read(reader, int(written.size()), &readCtx));
    QCOMPARE(reader.error, 0);
    QCOMPARE(reader.pos, int(written.size()));
    QCOMPARE(writtenBytes(*parsed, readCtx).toHex(), hex);
    QCOMPARE(capture.outText(), QByteArray());
}

void tst_FilterRecords::colourCountOnlyWhenTracing()
{
    SwfContext ctx;
    auto glow = recordFromXml(R"(<GradientGlow blurX="0" blurY="0" angle="0" distance="0" strength="0" passes="0"><colors><Color/><Color/></colors><ratio><UChar/><UChar/></ratio></GradientGlow>)", ctx);
    // The count comes from the lists, as the XML gives none. It is a derived value, so normal
    // output leaves it out.
    QCOMPARE(int(static_cast<swf::GradientGlow &>(*glow).numColors()), 2);
    QVERIFY(!xmlOf(*glow, ctx).contains("numColors"));
    QVERIFY(!xmlOf(*glow, ctx).contains("compositeSource"));
    // The same record now shows both derived attributes: the setting changes the output, not the
    // record.
    ctx.transientAttributes = true;
    QVERIFY(xmlOf(*glow, ctx).contains(R"(numColors="2")"));
    QVERIFY(xmlOf(*glow, ctx).contains(R"(compositeSource="1")"));
}

void tst_FilterRecords::matrixStopsAtItsSize()
{
    // A colour matrix reads exactly 20 floats and leaves the next filter whole.
    QByteArray bytes = QByteArray::fromHex("06");
    // 00 00 80 3f is 1.0, so the matrix is 1 type byte and 80 bytes of floats, with a whole blur
    // record of 10 bytes behind it.
    for (int i = 0; i < 20; ++i)
        bytes += QByteArray::fromHex("0000803f");
    bytes += QByteArray::fromHex("01" "00000500" "00000500" "08");
    SwfContext ctx;
    swf::BitReader reader = readerOver(bytes);
    // The end passed in lies behind the blur, so the matrix has to stop by its own count and not
    // by the end of the buffer.
    std::unique_ptr<swf::SwfFilter> matrix(swf::SwfFilter::read(reader, int(bytes.size()), &ctx));
    QCOMPARE(static_cast<swf::ColorMatrix &>(*matrix).matrix().count(), 20);
    std::unique_ptr<swf::SwfFilter> blur(swf::SwfFilter::read(reader, int(bytes.size()), &ctx));
    QCOMPARE(blur->elementName(), "Blur");
    QCOMPARE(static_cast<swf::Blur &>(*blur).blurY(), 5.0f);
    QCOMPARE(reader.pos, int(bytes.size()));

    // A 1 x 2 convolution takes two floats and its colour right after them.
    const QByteArray conv = QByteArray::fromHex("05" "0102" "0000803f" "00000000" "00000040" "00004040" "0a0b0c0d" "01" "eeeeeeee");
    swf::BitReader convReader = readerOver(conv);
    std::unique_ptr<swf::SwfFilter> convolution(swf::SwfFilter::read(convReader, int(conv.size()), &ctx));
    auto &c = static_cast<swf::Convolution &>(*convolution);
    QCOMPARE(c.matrix().count(), 2);
    // The entries are 2.0 (00000040) and 3.0 (00004040). Had a third float been taken, the colour
    // would no longer start at 0a.
    QCOMPARE(c.matrix().at(1)->value(), 3.0f);
    QCOMPARE(int(c.defaultColor().red()), 0x0a);
    QCOMPARE(int(c.defaultColor().alpha()), 0x0d);
    QVERIFY(c.preserveAlpha());
}

void tst_FilterRecords::unknownTypeKeepsTheRest()
{
    // Type 9 has no class: everything to the end of the holder, later filters included.
    const QByteArray bytes = QByteArray::fromHex("09" "0102" "01" "00000500" "00000500" "08");
    SwfContext ctx;
    swf::BitReader reader = readerOver(bytes);
    std::unique_ptr<swf::SwfFilter> filter(swf::SwfFilter::read(reader, int(bytes.size()), &ctx));
    QCOMPARE(filter->elementName(), "UnknownFilter");
    QCOMPARE(filter->type, 9);
    // 13 bytes less the type byte leave a body of 12, which is the 16 base64 characters expected
    // below.
    QCOMPARE(filter->bodyLength, int(bytes.size()) - 1);
    QCOMPARE(writtenBytes(*filter, ctx).toHex(), bytes.toHex());
    const QByteArray xml = xmlOf(*filter, ctx);
    QCOMPARE(xml, QByteArray("<UnknownFilter><data>AQIBAAAFAAAABQAI</data></UnknownFilter>"));
    auto back = recordFromXml(xml, ctx);
    // The XML does not carry the type number, so 09 turns into ff on this way back while the body
    // stays the same.
    QCOMPARE(writtenBytes(*back, ctx).toHex(), QByteArray("ff") + bytes.mid(1).toHex());
}

void tst_FilterRecords::unknownFilterDump()
{
    MessageCapture capture;
    SwfContext ctx;
    auto filter = recordFromXml("<UnknownFilter><data>AQID</data></UnknownFilter>", ctx);
    // Depth 1 indents the heading by two spaces and the data line by four. A filter built from XML
    // has type -1, which is FFFFFFFF in 32-bit hex.
    filter->dump(1, &ctx);
    QCOMPARE(capture.outText(), QByteArray("  [FFFFFFFF] UnknownFilter\n"
                                           "    data: (length 3)\n"
                                           "       01 02 03\n"));
}

QV_TEST_GUILESS_MAIN(tst_FilterRecords)
#include "tst_FilterRecords.moc"
