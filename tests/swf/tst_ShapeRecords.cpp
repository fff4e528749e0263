/*
 * Checks that shape, style and glyph records survive the trip between XML, objects and packed
 * bits, and that bad input is reported in the expected words. Most tests parse an XML snippet or a
 * hex string, size the record, write it and compare the bytes, the bit count and the captured
 * messages. A SwfContext travels through these calls and carries the tag version, the index widths
 * and the glyph settings. Parsing, sizing and writing may change it, so a test that needs a known
 * start gives each pass a new context or sets the fields again.
 */
#include "swf/MessageCapture.h"
#include "swf/RecordFixture.h"
#include "swf/RecordMakers.h"
#include "swf/codec/BitReader.h"
#include "swf/codec/Rest.h"

#include <QtTest>

#include <memory>

using swf::SwfContext;

namespace {

// Holds the starting context as plain values, so that xmlToBinary can build an identical new one
// before each pass. It is filled by position in braces there, so the order of the fields matters.
struct Ctx
{
    int tagVersion = 1;
    bool alpha = false;
    int fillBits = 0;
    int lineBits = 0;
    SwfContext make() const
    {
        SwfContext ctx;
        // The tests carry the version as an int, the type of their data column, and it is narrowed
        // to a byte only here.
        ctx.tagVersion = uint8_t(tagVersion);
        ctx.alpha = alpha;
        ctx.fillBits = fillBits;
        ctx.lineBits = lineBits;
        return ctx;
    }
};

// Writes the record into a buffer of its computed size; false when the writer
// found the output inconsistent.
bool writeChecked(swf::SwfItem &record, SwfContext &ctx)
{
    // Sizing comes first because the buffer is allocated from its result, which is in bits: 22
    // bits round up to 3 bytes. The context is not reset between the two passes as it is in
    // xmlToBinary, so widths set while sizing are still in force when writing starts.
    const int size = record.getSize(&ctx, 0);
    swf::BitWriter writer((size + 7) / 8);
    record.write(writer, &ctx);
    return !writer.inconsistent && !writer.error;
}

// Returns an empty text for n of 0.
QByteArray repeated(const char *element, int n)
{
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += element;
    return text;
}

// A glyph of k horizontal edges of one unit (10 bits each) and the end record.
void fillGlyph(swf::GlyphShape *glyph, int k)
{
    for (int i = 0; i < k; ++i) {
        auto *line = new swf::LineTo;
        // A length of 1 gives the narrowest line: 2 type bits, 4 width bits holding 0, the general
        // and vertical flags, both 0, and 2 bits for the value. That makes the 10 bits on which
        // the sizes in glyphListBinary rest.
        line->setX(1);
        glyph->edges().append(line);
    }
    // A setup with no flag set is what marks the end of an edge list, as lineToDumpAndSetters
    // checks with isEnd. With k of 0 the glyph holds this record alone.
    glyph->edges().append(new swf::ShapeSetup);
}

}

// Qt Test finds the private slots by name and runs a slot once for each row that the slot of the
// same name plus _data has set up. A column name and type in the _data slot must therefore match
// the QFETCH in its partner.
class tst_ShapeRecords : public QObject
{
    Q_OBJECT

private slots:
    void xmlToBinary_data();
    void xmlToBinary();
    void styleCounts_data();
    void styleCounts();
    void widthsTheFieldsCannotHold_data();
    void widthsTheFieldsCannotHold();
    void glyphWidthsAreFixed();
    void gradientCountAgainstItems();
    void readingEdgeLists_data();
    void readingEdgeLists();
    void unknownFillStyleKeepsItsSlot();
    void lineToDumpAndSetters();
    void lineStyleTraceNamesItsGroups();
    void glyphListBinary();
    void glyphListXml();
    void glyphListOffsetsStayInside();
    void restBase64_data();
    void restBase64();
};

void tst_ShapeRecords::xmlToBinary_data()
{
    // In each row hex is the padded output in whole bytes, while bits is the size before the last
    // byte is filled up: an end record is 6 bits but shows as 00. The column xmlBack differs from
    // xml where the writer adds defaults or leaves something out.
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("tagVersion");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<int>("fillBits");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QByteArray>("warnings");
    QTest::addColumn<QByteArray>("xmlBack");

    const QByteArray none;
    QTest::newRow("end record") << QByteArray("<ShapeSetup/>") << 1 << false << 0 << QByteArray("00") << 6 << none
                                << QByteArray("<ShapeSetup/>");
    // A move to 0,0 is not the same as no move: the move flag is set and the coordinate width is
    // 0, so 6 flag bits and 5 width bits make 11. Without the flag the record would be an end
    // record.
    QTest::newRow("move to the origin") << QByteArray(R"(<ShapeSetup x="0" y="0"/>)") << 1 << false << 0
                                        << QByteArray("0400") << 11 << none
                                        << QByteArray(R"(<ShapeSetup x="0" y="0"/>)");
    // The bits are 000101 for the flags (fill 1 and move), 01000 for a width of 8, 01100100 for
    // 100, eight zeros for y and 1 for the fill index: 6 + 5 + 16 + 1 = 28. 100 needs 7 bits and a
    // sign bit.
    QTest::newRow("move and fill") << QByteArray(R"(<ShapeSetup x="100" y="0" fillStyle1="1"/>)") << 1 << false << 1
                                   << QByteArray("150c8010") << 28 << none
                                   << QByteArray(R"(<ShapeSetup x="100" y="0" fillStyle1="1"/>)");
    // The same layout with the fill 0 flag instead of fill 1. The y of -1 is written with the
    // width that x needs, as eight ones.
    QTest::newRow("glyph move") << QByteArray(R"(<ShapeSetup x="100" y="-1" fillStyle0="1"/>)") << 1 << false << 1
                                << QByteArray("0d0c9ff0") << 28 << none
                                << QByteArray(R"(<ShapeSetup x="100" y="-1" fillStyle0="1"/>)");
    QTest::newRow("move without x") << QByteArray(R"(<ShapeSetup y="0"/>)") << 1 << false << 0 << QByteArray("0400")
                                    << 11 << QByteArray("WARNING: no x property in ShapeSetup element\n")
                                    << QByteArray(R"(<ShapeSetup x="0" y="0"/>)");
    // One width serves all four deltas, and the field stores it less 2. It is sized by magnitude
    // plus a sign bit, so -4 takes 3 + 1 = 4 bits although two's complement could hold it in 3.
    // The field is then 2, and the record 2 + 4 + 4 * 4 = 22 bits.
    QTest::newRow("curve 1 2 3 -4") << QByteArray(R"(<CurveTo x1="1" y1="2" x2="3" y2="-4"/>)") << 1 << false << 0
                                    << QByteArray("8848f0") << 22 << none
                                    << QByteArray(R"(<CurveTo x1="1" y1="2" x2="3" y2="-4"/>)");
    QTest::newRow("curve 1 -2 1 2") << QByteArray(R"(<CurveTo x1="1" y1="-2" x2="1" y2="2"/>)") << 1 << false << 0
                                    << QByteArray("84e280") << 18 << none
                                    << QByteArray(R"(<CurveTo x1="1" y1="-2" x2="1" y2="2"/>)");
    // The narrowest curve: the width field is 0, which still means 2 bits for each delta, so 6 + 8
    // = 14 bits.
    QTest::newRow("curve of units") << QByteArray(R"(<CurveTo x1="0" y1="1" x2="-1" y2="0"/>)") << 1 << false << 0
                                    << QByteArray("8070") << 14 << none
                                    << QByteArray(R"(<CurveTo x1="0" y1="1" x2="-1" y2="0"/>)");
    // A missing y2 is reported but read as 0, so the bytes equal those of the row above and the
    // XML written back names the attribute.
    QTest::newRow("curve without y2") << QByteArray(R"(<CurveTo x1="0" y1="1" x2="-1"/>)") << 1 << false << 0
                                      << QByteArray("8070") << 14
                                      << QByteArray("WARNING: no y2 property in CurveTo element\n")
                                      << QByteArray(R"(<CurveTo x1="0" y1="1" x2="-1" y2="0"/>)");
    // A line along one axis stores one delta. The bits are 11, 0011 for a width of 5, 0 for not
    // general, 0 for horizontal and 01010 for 10.
    QTest::newRow("horizontal line") << QByteArray(R"(<LineTo x="10" y="0"/>)") << 1 << false << 0
                                     << QByteArray("cc50") << 13 << none << QByteArray(R"(<LineTo x="10" y="0"/>)");
    // With both deltas 0 the vertical form is chosen: the bits are 11, 0000, 0, 1 and 00. No
    // warning is due, as LineTo takes an absent x or y for 0, unlike CurveTo.
    QTest::newRow("line of length 0") << QByteArray("<LineTo/>") << 1 << false << 0 << QByteArray("c100") << 10
                                      << none << QByteArray(R"(<LineTo x="0" y="0"/>)");
    // Both deltas are set, so the general flag is 1, no axis flag follows, and both values are
    // written in 3 bits: 101 for -3 and 010 for 2.
    QTest::newRow("general line") << QByteArray(R"(<LineTo x="-3" y="2"/>)") << 1 << false << 0
                                  << QByteArray("c750") << 13 << none << QByteArray(R"(<LineTo x="-3" y="2"/>)");
    // The widths given in the XML are ignored: the first byte is 10, one fill bit and no line
    // bits, and the XML written back drops the attributes.
    QTest::newRow("empty glyph") << QByteArray(R"(<GlyphShape fillBits="3" lineBits="2"><edges><ShapeSetup/></edges></GlyphShape>)")
                                 << 1 << false << 0 << QByteArray("1000") << 14 << none
                                 << QByteArray("<GlyphShape><edges><ShapeSetup/></edges></GlyphShape>");
    QTest::newRow("glyph with a line index") << QByteArray(R"(<GlyphShape><edges><ShapeSetup x="100" y="-1" fillStyle0="1"/><ShapeSetup/></edges></GlyphShape>)")
                                             << 1 << false << 0 << QByteArray("100d0c9ff000") << 42 << none
                                             << QByteArray(R"(<GlyphShape><edges><ShapeSetup x="100" y="-1" fillStyle0="1"/><ShapeSetup/></edges></GlyphShape>)");
    // An unknown element among the edges is dropped without a message. What remains is a 13-bit
    // line and the 6-bit end record, 19 bits in all.
    QTest::newRow("misspelt edge skipped") << QByteArray(R"(<Shape><edges><LineTo x="10"/><LinTo x="3"/><ShapeSetup/></edges></Shape>)")
                                           << 1 << false << 0 << QByteArray("cc5000") << 19 << none
                                           << QByteArray(R"(<Shape><edges><LineTo x="10" y="0"/><ShapeSetup/></edges></Shape>)");
    // The three bytes are the fill count, the line count and one byte that holds the two index
    // widths in 4 bits each.
    QTest::newRow("empty style list") << QByteArray("<StyleList><fillStyles/><lineStyles/></StyleList>") << 1 << false << 0
                                      << QByteArray("000000") << 24 << none
                                      << QByteArray("<StyleList><fillStyles/><lineStyles/></StyleList>");
    const QByteArray solidAndLine = R"(<StyleList><fillStyles><Solid><color><Color red="255" green="0" blue="0"/></color></Solid></fillStyles>)"
                                    R"(<lineStyles><LineStyle width="20"><color><Color red="0" green="0" blue="255"/></color></LineStyle></lineStyles></StyleList>)";
    // The bytes are the count 01, type 00 with red, the count 01, the width 20 with its low byte
    // first, blue, and 11 for one index bit each.
    QTest::newRow("a fill and a line") << solidAndLine << 1 << false << 0 << QByteArray("0100ff0000011400" "0000ff11") << 96
                                       << none << solidAndLine;
    QTest::newRow("solid red") << QByteArray(R"(<Solid><color><Color red="255" green="0" blue="0"/></color></Solid>)") << 1
                               << false << 0 << QByteArray("00ff0000") << 32 << none
                               << QByteArray(R"(<Solid><color><Color red="255" green="0" blue="0"/></color></Solid>)");
    // The alpha byte is there because the context asks for it. The row above has the same colour
    // without it.
    QTest::newRow("solid red with alpha")
        << QByteArray(R"(<Solid><color><Color red="255" green="0" blue="0" alpha="255"/></color></Solid>)") << 3 << true << 0
        << QByteArray("00ff0000ff") << 40 << none
        << QByteArray(R"(<Solid><color><Color red="255" green="0" blue="0" alpha="255"/></color></Solid>)");
    const QByteArray gradient = R"(<LinearGradient><matrix><Transform transX="0" transY="0"/></matrix><gradientColors>)"
                                R"(<GradientItem position="0"><color><Color red="1" green="2" blue="3"/></color></GradientItem>)"
                                R"(<GradientItem position="128"><color><Color red="4" green="5" blue="6"/></color></GradientItem>)"
                                R"(<GradientItem position="255"><color><Color red="7" green="8" blue="9"/></color></GradientItem>)"
                                R"(</gradientColors></LinearGradient>)";
    // The bytes 10, 00 and 03 are the type, the matrix padded to a byte, and the number of stops.
    // Each stop takes 4 bytes, its position and its colour, so 3 + 12 = 15 bytes or 120 bits; the
    // padding inside the record counts towards the size.
    QTest::newRow("linear gradient of three") << gradient << 1 << false << 0
                                              << QByteArray("100003" "00010203" "80040506" "ff070809") << 120 << none
                                              << gradient;
    QTest::newRow("clipped bitmap") << QByteArray(R"(<ClippedBitmap objectID="7"><matrix><Transform transX="0" transY="0"/></matrix></ClippedBitmap>)")
                                    << 1 << false << 0 << QByteArray("41070000") << 32 << none
                                    << QByteArray(R"(<ClippedBitmap objectID="7"><matrix><Transform transX="0" transY="0"/></matrix></ClippedBitmap>)");
    // Below version 4 a line style is a width and a colour only. The jointStyle is read without
    // complaint but reaches neither the bytes nor the XML written back.
    QTest::newRow("line style, version 3") << QByteArray(R"(<LineStyle width="20" jointStyle="2"><color><Color red="1" green="2" blue="3" alpha="4"/></color></LineStyle>)")
                                           << 3 << true << 0 << QByteArray("140001020304") << 48 << none
                                           << QByteArray(R"(<LineStyle width="20"><color><Color red="1" green="2" blue="3" alpha="4"/></color></LineStyle>)");
    // From version 4 two bytes of flags follow the width; the joint style 2 shows as 20 in the
    // first. It also brings in the two-byte mitre factor, and since hasFill is 0 a colour of 4
    // bytes ends the record: 2 + 2 + 2 + 4 = 10 bytes.
    QTest::newRow("line style, version 5, mitre")
        << QByteArray(R"(<LineStyle width="20" startCapStyle="0" jointStyle="2" reserved="0" endCapStyle="0" miterLimitFactor="3"/>)")
        << 5 << true << 0 << QByteArray("14002000030000000000") << 80 << none
        << QByteArray(R"(<LineStyle width="20" startCapStyle="0" jointStyle="2" hasFill="0" noHScale="0" noVScale="0" pixelHinting="0" reserved="0" noClose="0" endCapStyle="0" miterLimitFactor="3"><fillColor><Color red="0" green="0" blue="0" alpha="0"/></fillColor></LineStyle>)");
    // With hasFill set a fill style takes the place of the colour, and a joint style other than 2
    // leaves out the mitre factor. In 48 the start cap is 1 and hasFill is set; in 06 noClose is
    // set and the end cap is 2.
    QTest::newRow("line style, version 5, filled")
        << QByteArray(R"(<LineStyle width="1" startCapStyle="1" jointStyle="0" hasFill="1" reserved="0" endCapStyle="2" noClose="1"><fillStyles><Solid><color><Color red="9" green="8" blue="7" alpha="6"/></color></Solid></fillStyles></LineStyle>)")
        << 5 << true << 0 << QByteArray("0100" "4806" "0009080706") << 72 << none
        << QByteArray(R"(<LineStyle width="1" startCapStyle="1" jointStyle="0" hasFill="1" noHScale="0" noVScale="0" pixelHinting="0" reserved="0" noClose="1" endCapStyle="2"><fillStyles><Solid><color><Color red="9" green="8" blue="7" alpha="6"/></color></Solid></fillStyles></LineStyle>)");
    // Only the attributes named in the warnings are required. The others, such as hasFill, default
    // to 0 in silence, and the XML written back spells them all out, so that it can be read again
    // without a warning.
    QTest::newRow("line style, version 5, required attributes")
        << QByteArray(R"(<LineStyle width="1"/>)") << 5 << true << 0 << QByteArray("0100000000000000") << 64
        << QByteArray("WARNING: no startCapStyle property in LineStyle element\n"
                      "WARNING: no jointStyle property in LineStyle element\n"
                      "WARNING: no reserved property in LineStyle element\n"
                      "WARNING: no endCapStyle property in LineStyle element\n")
        << QByteArray(R"(<LineStyle width="1" startCapStyle="0" jointStyle="0" hasFill="0" noHScale="0" noVScale="0" pixelHinting="0" reserved="0" noClose="0" endCapStyle="0"><fillColor><Color red="0" green="0" blue="0" alpha="0"/></fillColor></LineStyle>)");
    const QByteArray newStyles = R"(<Shape><edges><ShapeSetup x="1" y="1" fillStyle0="1"><styles><StyleList><fillStyles>)"
                                 R"(<Solid><color><Color red="1" green="2" blue="3"/></color></Solid><Solid><color><Color red="4" green="5" blue="6"/></color></Solid>)"
                                 R"(</fillStyles><lineStyles/></StyleList></styles></ShapeSetup><ShapeSetup fillStyle1="2"/><ShapeSetup/></edges></Shape>)";
    // The setup's own list starts on a byte and widens the next setup's index to 2 bits.
    QTest::newRow("new styles") << newStyles << 1 << false << 1
                                << QByteArray("4c4b" "02" "00010203" "00040506" "00" "20" "1200") << 118 << none
                                << newStyles;
}

void tst_ShapeRecords::xmlToBinary()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, tagVersion);
    QFETCH(bool, alpha);
    QFETCH(int, fillBits);
    QFETCH(QByteArray, hex);
    QFETCH(int, bits);
    QFETCH(QByteArray, warnings);
    QFETCH(QByteArray, xmlBack);

    const Ctx setup{tagVersion, alpha, fillBits, 0};
    // The capture must be in place before the record is parsed, since the missing-attribute
    // warnings are issued then.
    MessageCapture capture;
    SwfContext ctx = setup.make();
    std::unique_ptr<swf::SwfItem> record = recordFromXml(xml, ctx);
    QVERIFY(record);
    QCOMPARE(capture.errText(), warnings);
    // Sizing sets the widths that the records after a style list use: writing
    // starts again from the context the enclosing record hands down.
    ctx = setup.make();
    const int size = record->getSize(&ctx, 0);
    ctx = setup.make();
    const QByteArray written = writtenBytes(*record, ctx);
    QCOMPARE(written.toHex(), hex);
    QCOMPARE(size, bits);
    // Complaints about a list and its count arrive on this channel, so an empty text means that
    // writing found the counts in agreement.
    QCOMPARE(capture.outText(), QByteArray());
    ctx = setup.make();
    QCOMPARE(xmlOf(*record, ctx), xmlBack);

    // The written XML reads back to the same bytes, and so do the bytes.
    SwfContext again = setup.make();
    std::unique_ptr<swf::SwfItem> reread = recordFromXml(xmlBack, again);
    again = setup.make();
    // The result is not needed, but sizing must run before writing because it computes the widths
    // that the write pass relies on.
    reread->getSize(&again, 0);
    again = setup.make();
    QCOMPARE(writtenBytes(*reread, again).toHex(), hex);

    SwfContext readCtx = setup.make();
    swf::BitReader reader = readerOver(written);
    std::unique_ptr<swf::SwfItem> parsed(makerOf(record->elementName()).read(reader, int(written.size()), &readCtx));
    QVERIFY(parsed);
    QCOMPARE(reader.error, 0);
    // Bytes taken from the buffer less the bits of the last one not yet used give the bits
    // consumed: for a line of 13 bits, 2 * 8 - 3. This catches a reader that stops short or runs
    // on even if the record looks right.
    QCOMPARE(reader.pos * 8 - reader.leftoverCount, bits);
    readCtx = setup.make();
    parsed->getSize(&readCtx, 0);
    readCtx = setup.make();
    QCOMPARE(writtenBytes(*parsed, readCtx).toHex(), hex);
    // The capture still holds the messages of the first parse, so equality here means that neither
    // the second XML pass nor the binary one added any.
    QCOMPARE(capture.errText(), warnings);
}

void tst_ShapeRecords::styleCounts_data()
{
    QTest::addColumn<int>("fills");
    QTest::addColumn<int>("tagVersion");
    QTest::addColumn<QByteArray>("countHex");
    QTest::addColumn<int>("fillBits");
    QTest::addColumn<bool>("good");

    // The index width must hold the count itself, because index 0 stands for no style: 3 styles
    // fit in 2 bits, 4 need 3.
    QTest::newRow("3 styles") << 3 << 1 << QByteArray("03") << 2 << true;
    QTest::newRow("4 styles") << 4 << 1 << QByteArray("04") << 3 << true;
    QTest::newRow("254 styles") << 254 << 2 << QByteArray("fe") << 8 << true;
    // From version 2 a count of 255 or more is written as ff and a 16-bit number with its low byte
    // first. In version 1 the byte ff is simply 255, as the next row shows.
    QTest::newRow("255 styles, version 2") << 255 << 2 << QByteArray("ffff00") << 8 << true;
    QTest::newRow("255 styles, version 1") << 255 << 1 << QByteArray("ff") << 8 << true;
    QTest::newRow("300 styles, version 3") << 300 << 3 << QByteArray("ff2c01") << 9 << true;
    // Version 1 has a single byte for the count, so 300 keeps only its low part, 300 - 256 = 44 or
    // 2c, and the write is marked inconsistent.
    QTest::newRow("300 styles, version 1") << 300 << 1 << QByteArray("2c") << 9 << false;
}

void tst_ShapeRecords::styleCounts()
{
    QFETCH(int, fills);
    QFETCH(int, tagVersion);
    QFETCH(QByteArray, countHex);
    QFETCH(int, fillBits);
    QFETCH(bool, good);

    MessageCapture capture;
    SwfContext ctx;
    ctx.tagVersion = uint8_t(tagVersion);
    const QByteArray xml = "<StyleList><fillStyles>" + repeated("<Solid/>", fills) + "</fillStyles><lineStyles/></StyleList>";
    std::unique_ptr<swf::SwfItem> record = recordFromXml(xml, ctx);
    auto &list = static_cast<swf::StyleList &>(*record);
    QCOMPARE(int(list.n_fillStyles()), fills);
    // Parsing the XML already leaves the width in the context, so edges parsed after the list can
    // use it.
    QCOMPARE(ctx.fillBits, fillBits);
    QCOMPARE(ctx.lineBits, 0);
    const int size = record->getSize(&ctx, 0);
    // The count takes as many bytes as its hex text has pairs. An empty Solid is a type byte and
    // three colour bytes, 32 bits, and the last 16 bits are the line count and the two 4-bit
    // widths.
    QCOMPARE(size, 8 * countHex.size() / 2 + 32 * fills + 16);
    swf::BitWriter writer((size + 7) / 8);
    record->write(writer, &ctx);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(writer.data), int(countHex.size() / 2)).toHex(), countHex);
    QCOMPARE(!writer.inconsistent, good);
    QCOMPARE(list.fillBits(), fillBits);
    // The text names 300 styles and version 1 outright, so another failing row would need its own
    // expected message.
    if (!good)
        QCOMPARE(capture.errText(), QByteArray("WARNING: StyleList fillStyles holds 300 styles, more than tag version 1 can count\n"));
    else
        QCOMPARE(capture.errText(), QByteArray());
}

void tst_ShapeRecords::widthsTheFieldsCannotHold_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<QByteArray>("fitting");
    // 1073741824 is 2 to the power 30: 31 bits and a sign make 32, one more than the largest
    // number a 5-bit field holds. One less needs 31.
    QTest::newRow("move over 31 bits") << QByteArray(R"(<ShapeSetup x="1073741824" y="0"/>)")
                                       << QByteArray("WARNING: ShapeSetup field xybits is 32, more than 5 bits hold\n")
                                       << QByteArray(R"(<ShapeSetup x="1073741823" y="0"/>)");
    // 65536 needs 17 bits and a sign, 18 in all. The field stores that less 2, which is 16, while
    // 4 bits end at 15. 65535 gives 17 - 2 = 15 and fits.
    QTest::newRow("curve delta over 17 bits") << QByteArray(R"(<CurveTo x1="65536" y1="0" x2="0" y2="0"/>)")
                                              << QByteArray("WARNING: CurveTo field bits is 16, more than 4 bits hold\n")
                                              << QByteArray(R"(<CurveTo x1="65535" y1="0" x2="0" y2="0"/>)");
    // -65536 would fit 17 bits in two's complement, but the width goes by magnitude, so it counts
    // as 18 just as the positive value does.
    QTest::newRow("line delta over 17 bits") << QByteArray(R"(<LineTo x="-65536" y="0"/>)")
                                             << QByteArray("WARNING: LineTo field bits is 16, more than 4 bits hold\n")
                                             << QByteArray(R"(<LineTo x="-65535" y="0"/>)");
}

void tst_ShapeRecords::widthsTheFieldsCannotHold()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, warning);
    QFETCH(QByteArray, fitting);
    MessageCapture capture;
    SwfContext ctx;
    std::unique_ptr<swf::SwfItem> record = recordFromXml(xml, ctx);
    QVERIFY(!writeChecked(*record, ctx));
    QVERIFY2(capture.errText().contains(warning), capture.errText().constData());

    // One bit less still fits.
    MessageCapture fits;
    SwfContext ctx2;
    std::unique_ptr<swf::SwfItem> fits2 = recordFromXml(fitting, ctx2);
    QVERIFY(writeChecked(*fits2, ctx2));
    QCOMPARE(fits.errText(), QByteArray());
}

void tst_ShapeRecords::glyphWidthsAreFixed()
{
    // Whatever the context says, a glyph reads and writes one fill bit and no line bits;
    // an index one bit cannot hold keeps the bit writer's warning only.
    MessageCapture capture;
    SwfContext ctx;
    ctx.fillBits = 5;
    ctx.lineBits = 5;
    auto glyph = recordFromXml(R"(<GlyphShape><edges><ShapeSetup fillStyle0="2" lineStyle="1"/><ShapeSetup/></edges></GlyphShape>)", ctx);
    // Set again after parsing, so that the write pass too starts from widths that are wrong for a
    // glyph.
    ctx.fillBits = 5;
    ctx.lineBits = 5;
    int bits = 0;
    const QByteArray bytes = writtenBytes(*glyph, ctx, &bits);
    // The byte of widths, 6 flag bits, one bit of fill index, no bits for the line index, and the
    // end record.
    QCOMPARE(bits, 8 + 6 + 1 + 6);
    // The 2 is cut to its lowest bit, 0, and the line index vanishes, though its flag stays set:
    // after the byte 10 come 001010, 0 and 000000.
    QCOMPARE(bytes.toHex(), QByteArray("102800"));
    QCOMPARE(capture.errText(), QByteArray("WARNING: (unsigned) value 2 is too big to be represented in 1 bits (max 1)\n"
                                           "WARNING: (unsigned) value 1 is too big to be represented in 0 bits (max 0)\n"));
    // The glyph leaves its own widths behind in the context, so a caller cannot count on the 5 and
    // 5 it set before.
    QCOMPARE(ctx.fillBits, 1);
    QCOMPARE(ctx.lineBits, 0);
}

void tst_ShapeRecords::gradientCountAgainstItems()
{
    MessageCapture capture;
    SwfContext ctx;
    swf::LinearGradient gradient;
    // The count is kept apart from the list, so it can disagree with the two stops appended below.
    // Writing does not correct it but reports the mismatch.
    gradient.setCount(3);
    for (int i = 0; i < 2; ++i)
        gradient.gradientColors().append(new swf::GradientItem);
    QVERIFY(!writeChecked(gradient, ctx));
    QCOMPARE(capture.outText(), QByteArray("WARNING: list gradientColors has 2 items (3 expected)\n"));

    // 256 stops: the one-byte count cannot say how many there are.
    MessageCapture tooMany;
    // Here the count comes from the parsed elements, and 256 wraps to 0 in one byte, hence the 0
    // expected in the message.
    const QByteArray xml = "<RadialGradient><gradientColors>" + repeated("<GradientItem/>", 256) + "</gradientColors></RadialGradient>";
    auto radial = recordFromXml(xml, ctx);
    QVERIFY(!writeChecked(*radial, ctx));
    QCOMPARE(tooMany.outText(), QByteArray("WARNING: list gradientColors has 256 items (0 expected)\n"));
}

void tst_ShapeRecords::readingEdgeLists_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QStringList>("items");
    // A line of 10 (13 bits) and 3 bits of padding: no end record, no message.
    QTest::newRow("region without end record") << QByteArray("cc50") << QStringList{"LineTo"};
    // Reading stops at the end record, so the line that follows is not picked up.
    QTest::newRow("end record first") << QByteArray("00cc50") << QStringList{"ShapeSetup"};
    // The line takes 13 bits and the end record bits 14 to 19, across the byte border. The ff
    // after it is never looked at.
    QTest::newRow("edges then end") << QByteArray("cc5000ff") << QStringList{"LineTo", "ShapeSetup"};
    // Six unread bits in the last byte are one more record.
    QTest::newRow("six bits left") << QByteArray("c100") << QStringList{"LineTo", "ShapeSetup"};
    // A region of length 0 gives an empty list, without an end record and without an error.
    QTest::newRow("empty region") << QByteArray() << QStringList{};
}

void tst_ShapeRecords::readingEdgeLists()
{
    QFETCH(QByteArray, hex);
    QFETCH(QStringList, items);
    MessageCapture capture;
    const QByteArray bytes = QByteArray::fromHex(hex);
    SwfContext ctx;
    swf::BitReader reader = readerOver(bytes);
    std::unique_ptr<swf::Shape> shape(swf::Shape::get(reader, int(bytes.size()), &ctx));
    QStringList names;
    for (swf::SwfItem *item : shape->edges().items)
        names << item->elementName();
    QCOMPARE(names, items);
    QCOMPARE(reader.error, 0);
    QCOMPARE(capture.errText(), QByteArray());
}

void tst_ShapeRecords::unknownFillStyleKeepsItsSlot()
{
    MessageCapture capture;
    // Two fill styles, the first of type 0x13, then no line styles.
    const QByteArray bytes = QByteArray::fromHex("02" "13" "00010203" "00" "20");
    SwfContext ctx;
    swf::BitReader reader = readerOver(bytes);
    std::unique_ptr<swf::StyleList> list(swf::StyleList::get(reader, int(bytes.size()), &ctx));
    QCOMPARE(capture.errText(), QByteArray("WARNING: unknown fill style type 0x13\n"));
    QCOMPARE(list->fillStyles().count(), 2);
    // Edges refer to fills by position, so the null entry holds the place: dropping it would turn
    // the solid fill from number 2 into number 1. Code that walks this list must expect nulls.
    QCOMPARE(list->fillStyles().at(0), nullptr);
    QVERIFY(list->fillStyles().at(1));
    QCOMPARE(ctx.fillBits, 2);
    QVERIFY(!writeChecked(*list, ctx));
    // The null at the front makes the writer count 0 items, even though the second slot is filled.
    QVERIFY(capture.outText().startsWith("WARNING: list fillStyles has 0 items (2 expected)\n"));
}

void tst_ShapeRecords::lineToDumpAndSetters()
{
    MessageCapture capture;
    SwfContext ctx;
    auto line = recordFromXml(R"(<LineTo x="10"/>)", ctx);
    auto &edge = static_cast<swf::LineTo &>(*line);
    // 10 needs 4 bits and a sign, 5 in all, and the stored field is that less 2.
    QCOMPARE(edge.bits(), 3);
    QCOMPARE(edge.type, uint8_t(1));
    edge.dump(1, &ctx);
    // The dump shows the stored width and the 2 added to it, and a dash for the delta that was not
    // given.
    QCOMPARE(capture.outText(), QByteArray("  LineTo (3+2bit) 10,-\n"));
    // The setters only ever widen.
    edge.setY(-1);
    QCOMPARE(edge.bits(), 3);
    edge.setY(1000);
    // 1000 needs 10 bits and a sign, so the field becomes 11 - 2 = 9. The smaller -1 before it
    // left the 3 untouched, since x still needs that width.
    QCOMPARE(edge.bits(), 9);
    QCOMPARE(edge.typeBits(), 2);
    swf::ShapeSetup setup;
    QVERIFY(swf::SwfShapeItem::isEnd(&setup));
    setup.setHasMoveTo(true);
    QVERIFY(!swf::SwfShapeItem::isEnd(&setup));
    // A setup is told from an edge by its first bit alone, while an edge needs a second bit to
    // tell a line from a curve.
    QCOMPARE(setup.typeBits(), 1);
}

void tst_ShapeRecords::lineStyleTraceNamesItsGroups()
{
    // The width is 20, the flags hold joint style 2 and no fill, so a mitre factor of 3 and then a
    // colour follow.
    const QByteArray bytes = QByteArray::fromHex("1400" "2000" "0300" "01020304");
    MessageCapture capture;
    SwfContext ctx;
    ctx.tagVersion = 5;
    ctx.alpha = true;
    ctx.debugTrace = true;
    swf::BitReader reader = readerOver(bytes);
    std::unique_ptr<swf::LineStyle> style(swf::LineStyle::get(reader, int(bytes.size()), &ctx));
    QCOMPARE(int(style->miterLimitFactor()), 3);
    QCOMPARE(int(style->fillColor().alpha()), 4);
    const QByteArray trace = capture.errText();
    int at = 0;
    for (const char *line : {"PARSE IF ctx->tagVersion < 4 - FALSE\n", "PARSE IF ctx->tagVersion > 3 - TRUE\n",
                             "PARSE IF jointStyle==2 - TRUE\n", "PARSE IF hasFill - FALSE\n", "PARSE IF !hasFill - TRUE\n"}) {
        // Each search starts where the last one matched, so the conditions must appear in this
        // order, while other trace lines may stand between them. The texts all differ, so starting
        // on the previous match cannot find it twice.
        at = int(trace.indexOf(line, at));
        QVERIFY2(at >= 0, line);
    }
}

void tst_ShapeRecords::glyphListBinary()
{
    MessageCapture capture;
    swf::GlyphList list;
    // The slots must exist before getGlyph and setMap can address them by index.
    list.allocate(3);
    for (int i = 0; i < 3; ++i) {
        fillGlyph(list.getGlyph(i), i + 2); // 5, 6 and 7 bytes
        list.setMap(i, 65 + i);
    }
    SwfContext ctx;
    ctx.tagVersion = 2;
    int bits = 0;
    const QByteArray bytes = writtenBytes(list, ctx, &bits);
    // The table has three glyph offsets and one for the map, 4 * 2 = 8 bytes. A glyph of k lines
    // takes 8 + 10k + 6 bits padded to bytes, so 34, 44 and 54 bits give 5 + 6 + 7 = 18. The map
    // adds a byte for each glyph.
    QCOMPARE(bits, 8 * (8 + 18 + 3));
    // Offsets count from the start of the table: 8, 8 + 5 = 13, 13 + 6 = 19, and 19 + 7 = 26 for
    // the map.
    QCOMPARE(bytes.left(8).toHex(), QByteArray("08000d0013001a00"));
    QCOMPARE(bytes.mid(8, 2).toHex(), QByteArray("10c0"));
    QCOMPARE(bytes.right(3), QByteArray("ABC"));
    QCOMPARE(capture.outText(), QByteArray());

    // Read back with the count that the font tag hands down.
    SwfContext readCtx;
    readCtx.tagVersion = 2;
    readCtx.glyphCount = 3;
    swf::BitReader reader = readerOver(bytes);
    std::unique_ptr<swf::GlyphList> back(swf::GlyphList::get(reader, int(bytes.size()), &readCtx));
    QCOMPARE(reader.error, 0);
    QCOMPARE(back->nGlyphs(), 3);
    QCOMPARE(back->map(2), 67);
    QCOMPARE(writtenBytes(*back, readCtx).toHex(), bytes.toHex());
    QCOMPARE(capture.errText(), QByteArray());

    SwfContext wide;
    wide.tagVersion = 2;
    wide.wideGlyphOffsets = true;
    wide.wideMap = true;
    swf::GlyphList wideList;
    wideList.allocate(3);
    for (int i = 0; i < 3; ++i)
        fillGlyph(wideList.getGlyph(i), i + 2);
    const QByteArray wideBytes = writtenBytes(wideList, wide);
    // Four offsets of 4 bytes put the first glyph at 16, written with its low byte first. The map
    // then takes 2 bytes a glyph, hence the 6 in the total.
    QCOMPARE(wideBytes.left(4).toHex(), QByteArray("10000000"));
    QCOMPARE(wideBytes.size(), 16 + 18 + 6);

    SwfContext one;
    one.tagVersion = 1;
    swf::GlyphList two;
    two.allocate(2);
    fillGlyph(two.getGlyph(0), 0);
    fillGlyph(two.getGlyph(1), 2);
    const QByteArray v1 = writtenBytes(two, one);
    // Version 1 has neither a map nor an offset to one. The first offset is thus also the size of
    // the table, and 4 bytes at 2 an entry tell that there are 2 glyphs. A glyph with no lines is
    // 14 bits, so the second starts at 4 + 2 = 6.
    QCOMPARE(v1.left(6).toHex(), QByteArray("04000600" "1000"));
    QCOMPARE(v1.size(), 4 + 2 + 5);
    swf::BitReader v1Reader = readerOver(v1);
    std::unique_ptr<swf::GlyphList> v1Back(swf::GlyphList::get(v1Reader, int(v1.size()), &one));
    QCOMPARE(v1Back->nGlyphs(), 2);
    QCOMPARE(writtenBytes(*v1Back, one).toHex(), v1.toHex());
}

void tst_ShapeRecords::glyphListXml()
{
    const QByteArray xml = R"(<glyphs><Glyph map="65"><GlyphShape><edges><LineTo x="10"/><ShapeSetup/></edges></GlyphShape></Glyph>)"
                           R"(<Glyph map="0x100"><GlyphShape><edges><ShapeSetup/></edges></GlyphShape></Glyph></glyphs>)";
    XmlSnippet snippet(xml);
    SwfContext ctx;
    ctx.tagVersion = 2;
    ctx.swfVersion = 5;
    swf::GlyphList list;
    // The list is given the first child node and not the enclosing element, unlike Rest in
    // restBase64.
    list.parseXml(snippet.root()->children, &ctx);
    QCOMPARE(list.nGlyphs(), 2);
    QCOMPARE(int(ctx.glyphCount), 2);
    QCOMPARE(list.map(1), 256);
    // The code 256 does not fit one byte, so the map turns wide even though the version is 5.
    QVERIFY(ctx.wideMap);
    // The expected text has the first Glyph only; the second is covered by the count and the map
    // value above.
    QCOMPARE(xmlOf(list, ctx), QByteArray(R"(<Glyph map="65"><GlyphShape><edges><LineTo x="10" y="0"/><ShapeSetup/></edges></GlyphShape></Glyph>)"));

    // Narrow codes stay narrow before version 6, and turn wide from it.
    const QByteArray narrow = R"(<glyphs><Glyph map="65"><GlyphShape><edges><ShapeSetup/></edges></GlyphShape></Glyph></glyphs>)";
    XmlSnippet small(narrow);
    for (int version : {5, 6}) {
        SwfContext c;
        c.tagVersion = 2;
        c.swfVersion = version;
        swf::GlyphList g;
        g.parseXml(small.root()->children, &c);
        QCOMPARE(c.wideMap, version == 6);
    }
}

void tst_ShapeRecords::glyphListOffsetsStayInside()
{
    // Offsets pointing beyond the list or back before the reader: the reader goes
    // on from where it is and never passes the end.
    for (const char *hex : {"0600" "ff7f" "0000" "1000" "1000" "4142", "0600" "0900" "0800" "1000" "1000" "4142"}) {
        MessageCapture capture;
        const QByteArray bytes = QByteArray::fromHex(hex);
        SwfContext ctx;
        ctx.tagVersion = 2;
        ctx.glyphCount = 2;
        swf::BitReader reader = readerOver(bytes);
        std::unique_ptr<swf::GlyphList> list(swf::GlyphList::get(reader, int(bytes.size()), &ctx));
        QCOMPARE(list->nGlyphs(), 2);
        QVERIFY(reader.pos <= bytes.size());
        QVERIFY(capture.errText().startsWith("WARNING: wrong offset at glyph 1, ofs "));
        QVERIFY(capture.errText().contains(" but pos 8\n"));
    }
}

void tst_ShapeRecords::restBase64_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one byte") << QByteArray("QQ==") << QByteArray("A");
    QTest::newRow("blanks and a line break") << QByteArray("  \n QQ==\n ") << QByteArray("A");
    // A character that is not base64 voids the whole text, so no bytes at all are expected, not
    // even those before it.
    QTest::newRow("outside the alphabet") << QByteArray("Q*==") << QByteArray();
}

void tst_ShapeRecords::restBase64()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    SwfContext ctx;
    XmlSnippet snippet("<rest><data>" + text + "</data></rest>");
    swf::Rest rest;
    rest.parseXml(snippet.root(), &ctx);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(rest.data.data()), rest.length()), bytes);
    // Both rows that yield data hold the single byte A, so one fixed text fits them. It also shows
    // that the blanks around the input are not written back.
    if (!bytes.isEmpty())
        QCOMPARE(xmlOf(rest, ctx), QByteArray("<data>QQ==</data>"));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included at the end, after the class is known.
QV_TEST_GUILESS_MAIN(tst_ShapeRecords)
#include "tst_ShapeRecords.moc"
