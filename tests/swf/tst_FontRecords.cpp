/*
 * Checks the font tags byte by byte: XML to bytes, bytes to XML, and fonts put together in code. A
 * table of rows covers the choice of code width, offset width and layout, while separate slots
 * take the cases where writing changes the font, is refused or depends on a trace setting. The
 * context carries the movie version and values such as wideMap and the glyph count from reading to
 * writing, so a tag is written with the context it was read with. The last slot runs a whole movie
 * against stored fixtures.
 */
#include "swf/DocumentFixture.h"
#include "swf/MessageCapture.h"
#include "swf/RecordFixture.h"
#include "swf/SwfDocument.h"
#include "swf/codec/BitReader.h"
#include "swf/records/BasicRecords.h"
#include "swf/records/FontRecords.h"
#include "swf/records/LineTo.h"
#include "swf/records/ShapeRecords.h"

#include <QtTest>

#include <memory>

using swf::SwfContext;

namespace {

// The version has to be set before a tag is read or written, because it decides which fields
// exist: the font information rows give different bytes for 5 and 6.
SwfContext movie(int version)
{
    SwfContext ctx;
    ctx.swfVersion = version;
    return ctx;
}

// A glyph that is only the end record, and one with a move and two edges.
QByteArray emptyGlyph(int code)
{
    // The bare ShapeSetup ends the shape and makes the glyph two bytes long, 10 00, which keeps
    // the offsets in the rows below easy to add up.
    return "<Glyph map=\"" + QByteArray::number(code) + "\"><GlyphShape><edges><ShapeSetup/></edges></GlyphShape></Glyph>";
}

// Takes a single 00 byte in the bounds list, since a rectangle of zeros needs no bits for its
// coordinates.
const QByteArray zeroRect = R"(<Rectangle left="0" right="0" top="0" bottom="0"/>)";

// Three glyphs as the font import writes them: 32-bit offsets, metrics, one
// advance and bound per glyph and the wide kerning pairs.
QByteArray importedFont(const QByteArray &style = R"(italic="0" bold="0")")
{
    // The attributes stand in the order in which the tag writes them, because the result is
    // compared with written XML as plain text. The default style also has to match the font inside
    // the movie_text fixtures.
    QByteArray glyphs;
    const char *shapes[] = {
        R"(<ShapeSetup x="20" y="0" fillStyle0="1"/><LineTo x="300" y="-700"/><LineTo x="300" y="700"/><LineTo x="-600" y="0"/><ShapeSetup/>)",
        R"(<ShapeSetup x="40" y="0" fillStyle0="1"/><LineTo x="0" y="-700"/><CurveTo x1="300" y1="0" x2="0" y2="350"/><LineTo x="-300" y="350"/><ShapeSetup/>)",
        R"(<ShapeSetup/>)"};
    for (int i = 0; i < 3; ++i)
        glyphs += "<Glyph map=\"" + QByteArray::number(65 + i) + "\"><GlyphShape><edges>" + shapes[i] + "</edges></GlyphShape></Glyph>";
    // Wide kerning shows its adjustment unsigned: 65516 is 65536 - 20, so it stands for -20 and is
    // stored as ec ff.
    return R"(<DefineFont2 objectID="1" isShiftJIS="0" isUnicode="0" isANSII="0" wideGlyphOffsets="1" )" + style
           + R"( language="0" name="Sans" ascent="928" descent="236" leading="33"><glyphs>)" + glyphs
           + R"(</glyphs><advance><Short value="640"/><Short value="660"/><Short value="280"/></advance><bounds>)"
             R"(<Rectangle left="20" right="620" top="-700" bottom="0"/><Rectangle left="40" right="340" top="-700" bottom="0"/>)"
           + zeroRect
           + R"(</bounds><wideKerning><WideKerning a="65" b="66" adjustment="65516"/><WideKerning a="66" b="65" adjustment="12"/></wideKerning></DefineFont2>)";
}

}

// The slots ending in _data feed the slot of the same name, one call per row. The moc include
// behind the class is needed because Q_OBJECT is used in a .cpp file.
class tst_FontRecords : public QObject
{
    Q_OBJECT

private slots:
    void xmlToBytes_data();
    void xmlToBytes();
    void importedFontRoundTrips_data();
    void importedFontRoundTrips();
    void emptyWideKerningKeepsWideMap();
    void fontBuiltInCode();
    void largeGlyphTablesGetWideOffsets();
    void narrowCodeTableRefusesLargeCodes();
    void missingAdvancesRefuseTheSave();
    void fontInfoNameIsBytes();
    void movieMatchesGolden();
};

// The hex starts with the tag header. 3f 0c is 0x0c3f: code 48 in the upper ten bits and 63 in the
// lower six, which announces a 32-bit length. Shorter headers hold the length itself: 47 03 is
// 0x0347, code 13 and 7 bytes.
void tst_FontRecords::xmlToBytes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("swfVersion");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("warnings");
    QTest::addColumn<QByteArray>("xmlHas");
    QTest::addColumn<QByteArray>("xmlLacks");

    const QByteArray none;
    // The length 0e counts id 2, flags 1, language 1, name 1 + 5, glyph count 2 and one offset 2,
    // 14 in all. Without glyphs the offset table still has its entry for the code table, which
    // points just past itself: 2.
    QTest::newRow("attributes only")
        << QByteArray(R"(<DefineFont2 objectID="1" isShiftJIS="0" isUnicode="0" isANSII="0" wideGlyphOffsets="0" italic="0" bold="0" language="1" name="Arial"/>)")
        << 8 << QByteArray("3f0c0e000000" "0100" "00" "01" "05417269616c" "0000" "0200") << none
        << QByteArray(R"(language="1" name="Arial"><glyphs/></DefineFont2>)") << QByteArray("ascent");
    // Layout, code width and counts follow from the child elements and codes. If the attributes
    // were believed, the flags would announce data that the tag does not have.
    QTest::newRow("derived attributes are never read")
        << QByteArray(R"(<DefineFont2 objectID="1" name="K" hasLayout="1" wideMap="1" glyphCount="5" kerningCount="3"/>)") << 8
        << QByteArray("3f0c0a000000" "0100" "00" "00" "014b" "0000" "0200") << none << QByteArray("<glyphs/>")
        << QByteArray("wideMap");
    // The placeholder becomes a real name of 11 characters (0b), so it is in the bytes and in the
    // XML, and rereading that XML brings no second warning.
    QTest::newRow("no name") << QByteArray(R"(<DefineFont2 objectID="1"/>)") << 8
                             << QByteArray("3f0c14000000" "0100" "00" "00" "0b5b756e646566696e65645d" "0000" "0200")
                             << QByteArray("WARNING: no name property in DefineFont2 element\n")
                             << QByteArray(R"(name="[undefined]")") << none;
    // Two glyphs with matching advances and bounds: a font with layout needs one of each per glyph
    // to be saved.
    const QByteArray twoGlyphs = "<glyphs>" + emptyGlyph(65) + emptyGlyph(66) + "</glyphs><advance><Short value=\"1\"/><Short value=\"2\"/></advance><bounds>"
                                 + zeroRect + zeroRect + "</bounds>";
    // Flag 80 is the layout. Three 16-bit offsets take 6 bytes, so the glyphs start at 6 and 8 and
    // the codes at 10 (0a). The codes 41 42 and the pairs use one byte per code, and the
    // adjustment -20 is ec ff.
    const QByteArray narrowHex = "3f0c2e000000" "0100" "80" "00" "014b" "0200" "060008000a00" "1000" "1000" "4142"
                                 "000000000000" "01000200" "00" "00" "0300" "4142ecff" "42410300" "41410000";
    const QByteArray kerning = R"(<kerning><Kerning a="65" b="66" adjustment="-20"/><Kerning a="66" b="65" adjustment="3"/><Kerning a="65" b="65" adjustment="0"/></kerning>)";
    QTest::newRow("kerning of three: one-byte codes") << R"(<DefineFont2 objectID="1" name="K">)" + twoGlyphs + kerning + "</DefineFont2>"
                                                       << 8 << narrowHex << none
                                                       << QByteArray(R"(<Kerning a="65" b="66" adjustment="-20"/>)")
                                                       << QByteArray("wideKerning");
    // Codes above 255 do not fit one-byte pairs: the font takes 16-bit codes and pairs.
    QTest::newRow("kerning codes above 255: two-byte codes and pairs")
        << R"(<DefineFont2 objectID="1" name="K">)" + twoGlyphs
               + R"(<kerning><Kerning a="300" b="1000" adjustment="-20"/><Kerning a="65" b="66" adjustment="3"/></kerning></DefineFont2>)"
        << 8
        << QByteArray("3f0c30000000" "0100" "84" "00" "014b" "0200" "060008000a00" "1000" "1000" "41004200"
                      "000000000000" "01000200" "00" "00" "0200" "2c01e803ecff" "410042000300")
        << none << QByteArray(R"(<wideKerning><WideKerning a="300" b="1000" adjustment="65516"/>)") << QByteArray("<kerning>");
    // Here the pair itself would fit one-byte codes, but glyph code 300 does not. The code table
    // and the pairs share one width, so 65 and 66 are widened too: flag 04, and 41 00 42 00 in the
    // pair.
    QTest::newRow("glyph code above 255 with kerning: two-byte codes and pairs")
        << R"(<DefineFont2 objectID="1" name="K"><glyphs>)" + emptyGlyph(65) + emptyGlyph(300)
               + "</glyphs><advance><Short value=\"1\"/><Short value=\"2\"/></advance><bounds>" + zeroRect + zeroRect
               + R"(</bounds><kerning><Kerning a="65" b="66" adjustment="-20"/></kerning></DefineFont2>)"
        << 8
        << QByteArray("3f0c2a000000" "0100" "84" "00" "014b" "0200" "060008000a00" "1000" "1000" "41002c01"
                      "000000000000" "01000200" "00" "00" "0100" "41004200ecff")
        << none << QByteArray(R"(<Glyph map="300">)") << QByteArray("<kerning>");
    // The bytes equal those of the font with the narrow list alone, so the wide pair is dropped
    // even though it comes first in the XML.
    QTest::newRow("both kerning children: the narrow one")
        << R"(<DefineFont2 objectID="1" name="K">)" + twoGlyphs
               + R"(<wideKerning><WideKerning a="1" b="2" adjustment="3"/></wideKerning>)" + kerning + "</DefineFont2>"
        << 8 << narrowHex << none << QByteArray("<kerning>") << QByteArray("wideKerning");
    // Codes 65 and 66 would fit one byte. The empty element alone asks for wide codes, giving
    // flags 80 + 08 + 04 = 8c. Three 32-bit offsets put the first glyph at 12 (0c).
    QTest::newRow("empty wide kerning, wide offsets")
        << R"(<DefineFont2 objectID="1" name="K" wideGlyphOffsets="1">)" + twoGlyphs + "<wideKerning/></DefineFont2>" << 8
        << QByteArray("3f0c2a000000" "0100" "8c" "00" "014b" "0200" "0c0000000e00000010000000" "1000" "1000" "41004200"
                      "000000000000" "01000200" "00" "00" "0000")
        << none << QByteArray("<wideKerning/>") << none;
    // An ascent by itself is enough to give the font a layout. The field has 16 bits, so -1 is
    // stored as ff ff and read back as 65535, with descent and leading filled in as 0.
    QTest::newRow("ascent -1") << QByteArray(R"(<DefineFont2 objectID="1" name="K" ascent="-1"/>)") << 8
                               << QByteArray("3f0c12000000" "0100" "80" "00" "014b" "0000" "0200" "ffff" "0000" "0000" "0000")
                               << none << QByteArray(R"(ascent="65535" descent="0" leading="0")") << none;
    // The width depends on the code and not on a layout: the flags are 04 alone, and 300 is
    // 0x012c, stored as 2c 01.
    QTest::newRow("code 300 without kerning: two-byte codes")
        << R"(<DefineFont2 objectID="1" name="K"><glyphs>)" + emptyGlyph(300) + "</glyphs></DefineFont2>" << 5
        << QByteArray("3f0c10000000" "0100" "04" "00" "014b" "0100" "04000600" "1000" "2c01") << none
        << QByteArray(R"(<Glyph map="300">)") << none;
    // 255 is the largest code that still fits one byte. Together with the row above it fixes the
    // limit.
    QTest::newRow("code 255 without kerning: one byte")
        << R"(<DefineFont2 objectID="1" name="K"><glyphs>)" + emptyGlyph(255) + "</glyphs></DefineFont2>" << 5
        << QByteArray("3f0c0f000000" "0100" "00" "00" "014b" "0100" "04000600" "1000" "ff") << none << none << none;

    // The same XML serves two versions. For 5 the language is left out of both bytes and XML; for
    // 6 it takes one byte between the flags and the codes.
    const QByteArray info = R"(<DefineFontInfo objectID="2" isBold="1" language="3"><map><data>QUJD</data></map></DefineFontInfo>)";
    QTest::newRow("font information, version 5") << info << 5 << QByteArray("4703" "0200" "00" "02" "414243") << none
                                                 << QByteArray("<map><data>QUJD</data></map>") << QByteArray("language");
    QTest::newRow("font information, version 6") << info << 6 << QByteArray("7f0308000000" "0200" "00" "02" "03" "414243")
                                                 << none << QByteArray(R"(language="3")") << QByteArray("nameData");
    QTest::newRow("font information 2, version 6")
        << QByteArray(R"(<DefineFontInfo2 objectID="2" isWide="1" language="1"><map/></DefineFontInfo2>)") << 6
        << QByteArray("850f" "0200" "00" "01" "01") << none << QByteArray("<map/>") << none;
    // useFlashType has the top two bits and gridFit the next three: 1 << 6 is 40 and 2 << 3 is 10,
    // together 50. Thickness and sharpness are floats, 0.5 being 0x3f000000.
    QTest::newRow("text settings")
        << QByteArray(R"(<CSMTextSettings objectID="3" useFlashType="1" gridFit="2" thickness="0.5" sharpness="-1"/>)") << 8
        << QByteArray("bf120c000000" "0300" "50" "0000003f" "000080bf" "00") << none
        << QByteArray(R"(thickness="0.5000000000000000" sharpness="-1.000000000000000")") << none;
    // The first two attributes are reported when missing. Thickness and sharpness fall back to 0
    // silently, so exactly two warnings are expected.
    QTest::newRow("text settings without required attributes") << QByteArray(R"(<CSMTextSettings objectID="3"/>)") << 8
        << QByteArray("bf120c000000" "0300" "00" "00000000" "00000000" "00")
        << QByteArray("WARNING: no useFlashType property in CSMTextSettings element\n"
                      "WARNING: no gridFit property in CSMTextSettings element\n")
        << QByteArray(R"(useFlashType="0" gridFit="0")") << none;
    QTest::newRow("raw font, bytes in the inner element")
        << QByteArray(R"(<DefineFont3 objectID="4"><data><data>AQID</data></data></DefineFont3>)") << 8
        << QByteArray("c512" "0400" "010203") << none << QByteArray("<data><data>AQID</data></data>") << none;
    // Text placed directly in the outer data element is not read and gives no warning: the tag
    // shrinks to its id and comes back with an empty element.
    QTest::newRow("raw font, bytes without the inner element")
        << QByteArray(R"(<DefineFont3 objectID="4"><data>AQID</data></DefineFont3>)") << 8 << QByteArray("c212" "0400") << none
        << QByteArray("<data/>") << none;
    QTest::newRow("first font tag") << QByteArray(R"(<DefineFont objectID="4"><data><data>AQID</data></data></DefineFont>)")
                                    << 8 << QByteArray("8502" "0400" "010203") << none << none << none;
    QTest::newRow("font alignment zones")
        << QByteArray(R"(<DefineFontInfo3 objectID="4"><data><data>AQID</data></data></DefineFontInfo3>)") << 8
        << QByteArray("4512" "0400" "010203") << none << none << none;
}

void tst_FontRecords::xmlToBytes()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, swfVersion);
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, warnings);
    QFETCH(QByteArray, xmlHas);
    QFETCH(QByteArray, xmlLacks);

    MessageCapture capture;
    SwfContext ctx = movie(swfVersion);
    std::unique_ptr<swf::SwfItem> tag = tagFromXml(xml, ctx);
    QVERIFY(tag);
    QCOMPARE(capture.errText(), warnings);
    // Starts as true so that the check below fails if the helper does not report an outcome.
    bool refused = true;
    const QByteArray bytes = written(*tag, ctx, &refused);
    QCOMPARE(bytes.toHex(), hex);
    QVERIFY(!refused);
    const QByteArray back = xmlOf(*tag, ctx);
    // An empty xmlHas is contained in any text, so rows without an expectation pass. The same fact
    // would make an empty xmlLacks fail, hence its extra test.
    QVERIFY2(back.contains(xmlHas), back.constData());
    QVERIFY2(xmlLacks.isEmpty() || !back.contains(xmlLacks), back.constData());

    // The written XML gives the same bytes, and the bytes the same bytes and XML.
    SwfContext again = movie(swfVersion);
    // Comparing bytes shows that the written XML kept everything that matters, including widths
    // which it carries only through its child elements and codes.
    std::unique_ptr<swf::SwfItem> reread = tagFromXml(back, again);
    QCOMPARE(written(*reread, again).toHex(), hex);
    SwfContext readCtx = movie(swfVersion);
    std::unique_ptr<swf::SwfItem> parsed = tagFromBytes(bytes, readCtx);
    QVERIFY(parsed);
    QCOMPARE(written(*parsed, readCtx).toHex(), hex);
    QCOMPARE(xmlOf(*parsed, readCtx), back);
    QCOMPARE(capture.outText(), QByteArray());
    // The warnings from the first read must still be the whole error text, so none of the later
    // steps may have added one.
    QCOMPARE(capture.errText(), warnings);
}

void tst_FontRecords::importedFontRoundTrips_data()
{
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<int>("flags");
    // 8c is layout (80), wide offsets (08) and wide codes (04). Bold adds 01 and italic 02, so
    // both together give 8f.
    QTest::newRow("regular") << QByteArray(R"(italic="0" bold="0")") << 0x8C;
    QTest::newRow("bold") << QByteArray(R"(italic="0" bold="1")") << 0x8D;
    QTest::newRow("italic") << QByteArray(R"(italic="1" bold="0")") << 0x8E;
    QTest::newRow("bold italic") << QByteArray(R"(italic="1" bold="1")") << 0x8F;
}

void tst_FontRecords::importedFontRoundTrips()
{
    QFETCH(QByteArray, style);
    QFETCH(int, flags);
    const QByteArray xml = importedFont(style);
    MessageCapture capture;
    SwfContext ctx = movie(8);
    std::unique_ptr<swf::SwfItem> tag = tagFromXml(xml, ctx);
    auto &font = static_cast<swf::DefineFont2 &>(*tag);
    QVERIFY(font.hasLayout());
    QVERIFY(font.wideMap());
    QCOMPARE(int(font.glyphCount()), 3);
    QCOMPARE(int(font.kerningCount()), 2);
    QCOMPARE(xmlOf(*tag, ctx), xml);
    const QByteArray bytes = written(*tag, ctx);
    // Six header bytes and the two of the id come before the flags. Language, name length, "Sans"
    // and the glyph count follow, which puts the offset table at 17.
    QCOMPARE(int(uint8_t(bytes.at(8))), flags);
    // Four 32-bit offsets from the table's own 16 bytes, then 16-bit codes, and
    // the kerning pairs at the end.
    QCOMPARE(bytes.mid(17, 4).toHex(), QByteArray("10000000"));
    // The fourth offset, 12 bytes into the table, leads to the codes and counts from the start of
    // the table. Reading its lowest byte is enough as long as the offset stays below 256, as it
    // does with these small glyphs.
    const int codes = 17 + int(uint8_t(bytes.at(17 + 12)));
    QCOMPARE(bytes.mid(codes, 6).toHex(), QByteArray("410042004300"));
    // The last 14 bytes are the 16-bit pair count and two pairs of 6 bytes. The second adjustment,
    // 12, is 0c 00.
    QCOMPARE(bytes.right(14).toHex(), QByteArray("0200" "41004200ecff" "420041000c00"));

    SwfContext readCtx = movie(8);
    std::unique_ptr<swf::SwfItem> parsed = tagFromBytes(bytes, readCtx);
    QCOMPARE(written(*parsed, readCtx).toHex(), bytes.toHex());
    QCOMPARE(xmlOf(*parsed, readCtx), xml);
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());

    // Reading traces the fields, not the layout's conditions.
    MessageCapture trace;
    SwfContext traceCtx = movie(8);
    traceCtx.debugTrace = true;
    tagFromBytes(bytes, traceCtx);
    QVERIFY(trace.errText().contains("PARSE ascent: 928\n"));
    QVERIFY(!trace.errText().contains("PARSE IF"));
}

void tst_FontRecords::emptyWideKerningKeepsWideMap()
{
    // The font import's font without kerning pairs comes back wide.
    swf::DefineFont2 font;
    // A font built in code has nothing to derive its flags and counts from, so the slot sets them
    // by hand and keeps the glyph count equal to the lengths of the three lists.
    font.setHasLayout(true);
    font.setWideGlyphOffsets(true);
    font.setWideMap(true);
    font.setName("K");
    font.glyphs().allocate(2);
    for (int i = 0; i < 2; ++i) {
        font.glyphs().getGlyph(i)->edges().append(new swf::ShapeSetup);
        font.glyphs().setMap(i, 65 + i);
        font.advance().append(new swf::Short);
        font.bounds().append(new swf::Rectangle);
    }
    font.setGlyphCount(2);
    SwfContext ctx;
    const QByteArray xml = xmlOf(font, ctx);
    QVERIFY(xml.endsWith("<wideKerning/></DefineFont2>"));
    SwfContext readCtx;
    std::unique_ptr<swf::SwfItem> tag = tagFromXml(xml, readCtx);
    auto &back = static_cast<swf::DefineFont2 &>(*tag);
    // The reader ignores a wideMap attribute, and 65 and 66 fit one byte, so the empty wideKerning
    // element is what carries the width across.
    QVERIFY(back.wideMap());
    QCOMPARE(int(back.glyphCount()), 2);
    QCOMPARE(int(back.kerningCount()), 0);
    // Reading also leaves the width and the glyph count in the context, which the write below then
    // uses.
    QVERIFY(readCtx.wideMap);
    QCOMPARE(int(readCtx.glyphCount), 2);
    QCOMPARE(written(back, readCtx).toHex(), written(font, ctx).toHex());

    // Tracing adds the derived values, never the kerning count.
    SwfContext trace;
    trace.transientAttributes = true;
    const QByteArray traced = xmlOf(back, trace);
    // The closing bracket right after glyphCount shows that no further attribute follows it.
    QVERIFY2(traced.contains(R"(hasLayout="1" wideMap="1" glyphCount="2">)"), traced.constData());
    QVERIFY(!traced.contains("kerningCount"));
}

void tst_FontRecords::fontBuiltInCode()
{
    // A name never set: no attribute, and a name of length 0.
    swf::DefineFont2 font;
    font.setObjectID(1);
    SwfContext ctx;
    // An unset name differs from a missing attribute in XML: here the length byte is 00 and
    // nothing is reported, whereas reading the XML below would bring in the placeholder name.
    QCOMPARE(written(font, ctx).toHex(), QByteArray("3f0c09000000" "0100" "00" "00" "00" "0000" "0200"));
    QCOMPARE(xmlOf(font, ctx), QByteArray(R"(<DefineFont2 objectID="1" isShiftJIS="0" isUnicode="0" isANSII="0" wideGlyphOffsets="0" italic="0" bold="0" language="0"><glyphs/></DefineFont2>)"));
    // A name over 255 bytes is cut to what its length byte can say.
    swf::DefineFont2 longName;
    longName.setName(QByteArray(300, 'n').constData());
    MessageCapture capture;
    SwfContext c2;
    bool refused = true;
    const QByteArray bytes = written(longName, c2, &refused);
    QVERIFY(!refused);
    // The length byte comes after 6 bytes of header, 2 of id, 1 of flags and 1 of language.
    QCOMPARE(int(uint8_t(bytes.at(6 + 4))), 255);
    // Header 6, fixed fields up to the name length 5, name 255, then 4 for the glyph count and the
    // single offset.
    QCOMPARE(bytes.size(), 6 + 5 + 255 + 4);
}

void tst_FontRecords::largeGlyphTablesGetWideOffsets()
{
    // Ten glyphs of 6000 unit edges (7502 bytes each): 16-bit offsets would wrap.
    MessageCapture capture;
    // Wide offsets are not asked for here, so finding them set after the write shows that writing
    // itself turned them on.
    swf::DefineFont2 font;
    font.setName("L");
    font.glyphs().allocate(10);
    for (int i = 0; i < 10; ++i) {
        // 6000 edges of 10 bits are 7500 bytes, and the start and end of the shape add 2. Ten
        // glyphs make 75020 bytes, more than the 65535 a 16-bit offset can reach.
        for (int k = 0; k < 6000; ++k) {
            auto *line = new swf::LineTo;
            line->setX(1);
            font.glyphs().getGlyph(i)->edges().append(line);
        }
        font.glyphs().getGlyph(i)->edges().append(new swf::ShapeSetup);
    }
    font.setGlyphCount(10);
    SwfContext ctx;
    bool refused = true;
    const QByteArray bytes = written(font, ctx, &refused);
    QVERIFY(!refused);
    QVERIFY(font.wideGlyphOffsets());
    QCOMPARE(int(uint8_t(bytes.at(8))), 0x08);
    // The table starts 8 bytes into the tag, the name being one character. Eleven offsets of 4
    // bytes put glyph 0 at 44 (2c) and glyph 1 at 44 + 7502 = 7546, which is 0x1d7a.
    QCOMPARE(bytes.mid(6 + 8, 8).toHex(), QByteArray("2c000000" "7a1d0000"));
    SwfContext readCtx;
    std::unique_ptr<swf::SwfItem> parsed = tagFromBytes(bytes, readCtx);
    QCOMPARE(static_cast<swf::DefineFont2 &>(*parsed).glyphs().nGlyphs(), 10);
    QCOMPARE(written(*parsed, readCtx).toHex(), bytes.toHex());
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

void tst_FontRecords::narrowCodeTableRefusesLargeCodes()
{
    // A one-byte code table refuses a code it would cut, rather than cutting it.
    MessageCapture capture;
    SwfContext ctx;
    auto tag = tagFromXml(R"(<DefineFont2 name="K"><glyphs>)" + emptyGlyph(300) + "</glyphs><advance><Short/></advance><bounds>"
                              + zeroRect + "</bounds><kerning/></DefineFont2>",
                          ctx);
    // Read from XML, such a font takes two-byte codes.
    QVERIFY(static_cast<swf::DefineFont2 &>(*tag).wideMap());
    // Forces the contradiction that reading avoids. Cut to its low byte, 300 would become 44 and
    // name a different character.
    static_cast<swf::DefineFont2 &>(*tag).setWideMap(false);
    bool refused = false;
    written(*tag, ctx, &refused);
    QVERIFY(refused);
    // The message must be the only one, so the missing objectID and the bare Short element have to
    // be read without a warning. It gives the code and the index of the glyph.
    QCOMPARE(capture.errText(), QByteArray("WARNING: GlyphList code 300 of glyph 0 does not fit 8 bits\n"));
}

void tst_FontRecords::missingAdvancesRefuseTheSave()
{
    // ascent="0" brings in a layout, and with it the need for one advance and one bound per glyph,
    // but the XML supplies neither.
    const QByteArray xml = R"(<swf version="8"><Header framerate="25"><size><Rectangle left="0" right="0" top="0" bottom="0"/></size><tags>)"
                           R"(<DefineFont2 objectID="1" name="K" ascent="0"><glyphs>)" + emptyGlyph(65)
                           + R"(</glyphs></DefineFont2></tags></Header></swf>)";
    MessageCapture capture;
    swf::SwfDocument document;
    // Loading accepts the font as it is. The short lists are not padded, and the refusal comes
    // with the save.
    QVERIFY(document.setXmlText(xml.constData()) > 0);
    auto *font = static_cast<swf::DefineFont2 *>(document.root()->tags().first());
    QVERIFY(font->hasLayout());
    QCOMPARE(font->advance().count(), 0);
    QCOMPARE(int(font->kerningCount()), 0);
    int result = -1;
    saved(document, &result);
    // A result of 0 means nothing was saved. These warnings arrive on the standard output side of
    // the capture, unlike those from reading XML.
    QCOMPARE(result, 0);
    QCOMPARE(capture.outText(), QByteArray("WARNING: list advance has 0 items (1 expected)\n"
                                           "WARNING: list bounds has 0 items (1 expected)\n"));
}

void tst_FontRecords::fontInfoNameIsBytes()
{
    swf::DefineFontInfo2 info;
    info.setObjectID(2);
    // E9 on its own is not valid UTF-8, so the name can't pass through XML as text, and its length
    // has to be given because there is no terminator.
    const uint8_t name[] = {'S', 'a', 'n', 's', 0xE9};
    info.setName(name, 5);
    SwfContext ctx = movie(6);
    const QByteArray bytes = written(info, ctx);
    // The length 0a counts id 2, name length 1, name 5, flags 1 and language 1.
    QCOMPARE(bytes.toHex(), QByteArray("bf0f0a000000" "0200" "05" "53616e73e9" "00" "00"));
    QVERIFY(!xmlOf(info, ctx).contains("nameData"));
    SwfContext trace = movie(6);
    trace.transientAttributes = true;
    const QByteArray traced = xmlOf(info, trace);
    // Base64 keeps the odd byte intact: 53 61 6e gives U2Fu, and 73 e9 gives c+k=.
    QVERIFY2(traced.contains("<nameData>U2Fuc+k=</nameData>"), traced.constData());
    QVERIFY(traced.contains(R"(nameLength="5")"));

    // Read from bytes the name comes back; read from the traced XML it does not.
    std::unique_ptr<swf::SwfItem> parsed = tagFromBytes(bytes, ctx);
    const uint8_t *back = nullptr;
    int count = -1;
    static_cast<swf::DefineFontInfo2 &>(*parsed).getName(&back, &count);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(back), count), QByteArray("Sans\xE9"));
    std::unique_ptr<swf::SwfItem> fromXml = tagFromXml(traced, ctx);
    // The variables still hold the earlier name, so getName has to overwrite both of them, with
    // null and 0, for a font without one.
    static_cast<swf::DefineFontInfo2 &>(*fromXml).getName(&back, &count);
    QCOMPARE(count, 0);
    QCOMPARE(back, nullptr);
    QCOMPARE(written(*fromXml, ctx).toHex(), QByteArray("850f" "0200" "00" "00" "00"));
}

void tst_FontRecords::movieMatchesGolden()
{
    // Fonts, text, button records and clip events: XML to the golden bytes, and
    // the bytes back through XML to the same bytes and the same XML.
    MessageCapture capture;
    const QByteArray golden = fixture("movie_text.swf");
    // Stops here if the fixture could not be loaded, before an empty golden file is compared with
    // anything.
    QVERIFY(!golden.isEmpty());
    swf::SwfDocument document;
    // setXmlText returns the size the movie will have as a file, so it must agree with the golden
    // length before anything is saved.
    QCOMPARE(document.setXmlText(fixture("movie_text.xml").constData()), int(golden.size()));
    int result = 0;
    const QByteArray bytes = saved(document, &result);
    QCOMPARE(result, int(golden.size()));
    QCOMPARE(bytes.toHex(), golden.toHex());

    // Takes over the document and frees it. The text buffer belongs to libxml2, so it is copied
    // into the QByteArray first and then released with xmlFree.
    auto text = [](xmlDocPtr doc) {
        xmlChar *out = nullptr;
        int length = 0;
        xmlDocDumpMemory(doc, &out, &length);
        const QByteArray result(reinterpret_cast<const char *>(out), length);
        xmlFree(out);
        xmlFreeDoc(doc);
        return result;
    };
    swf::SwfDocument loaded;
    QCOMPARE(loadBytes(loaded, golden), int(golden.size()));
    const QByteArray first = text(loaded.getXml());
    swf::SwfDocument again;
    QCOMPARE(again.setXmlText(first.constData()), int(golden.size()));
    const QByteArray bytesAgain = saved(again, &result);
    QCOMPARE(result, int(golden.size()));
    QCOMPARE(bytesAgain.toHex(), golden.toHex());
    QCOMPARE(text(again.getXml()), first);
    // The movie contains the default imported font word for word, so a change to importedFont
    // needs the same change in the fixtures.
    QVERIFY(first.contains(importedFont()));
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

QV_TEST_GUILESS_MAIN(tst_FontRecords)
#include "tst_FontRecords.moc"
