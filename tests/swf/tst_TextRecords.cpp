/*
 * Checks that text records and text tags given as XML are written as the expected bytes, and that
 * those bytes can be read back and written again unchanged. The table-driven tests parse an
 * element with fromXml, compare its bytes with a hex column, then send the bytes through readBack
 * and compare a second time. SwfContext carries state between these steps: parsing entries raises
 * the bit widths in it, and its movie version selects the form of record that is read, so the
 * tests copy or rebuild it between passes. The remaining tests check the computed widths, the two
 * record forms and the largest counts. Captured messages are compared too, so an unexpected
 * warning fails a test.
 */
#include "swf/MessageCapture.h"
#include "swf/RecordFixture.h"
#include "swf/codec/BitReader.h"
#include "swf/records/TextRecords.h"

#include <QtTest>

#include <cstring>
#include <memory>

using swf::SwfContext;

namespace {

// Gives the getByName of each record class one common function type returning SwfItem*, so that
// byName can hold them all in a single list.
template<class R>
swf::SwfItem *make(const char *name)
{
    return R::getByName(name);
}

// Text records and entries by element name; tags through their registry.
swf::SwfItem *byName(const char *name)
{
    // The first maker that returns non-null wins, so this relies on a maker returning null for a
    // name it does not know. A new record class has to be added to this list, otherwise its name
    // falls through to the tag registry.
    for (swf::SwfItem *(*maker)(const char *) :
         {&make<swf::TextRecord6>, &make<swf::TextRecord62>, &make<swf::TextRecord7>, &make<swf::TextRecord72>,
          &make<swf::TextEntry>, &make<swf::TextEntry2>})
        if (swf::SwfItem *item = maker(name))
            return item;
    return swf::SwfTag::getByName(name);
}

// byName is handed to the parser as the factory for elements. Parsing also changes ctx: the widths
// needed by the entries end up there, so the same context, or a copy of it, has to be used for
// writing a bare record.
std::unique_ptr<swf::SwfItem> fromXml(const QByteArray &xml, SwfContext &ctx)
{
    return parsedRecord(xml, ctx, byName);
}

// A bare record does not say in its bytes which class wrote it, so the caller names the class. Any
// other name, such as the empty one passed for tags, goes to SwfTag::read, which works from the
// tag header. The caller owns the result.
std::unique_ptr<swf::SwfItem> readBack(const char *name, const QByteArray &bytes, SwfContext &ctx)
{
    swf::BitReader reader = readerOver(bytes);
    const int end = int(bytes.size());
    swf::SwfItem *item = nullptr;
    if (strcmp(name, "TextRecord6") == 0)
        item = swf::TextRecord6::get(reader, end, &ctx);
    else if (strcmp(name, "TextRecord62") == 0)
        item = swf::TextRecord62::get(reader, end, &ctx);
    else if (strcmp(name, "TextRecord7") == 0)
        item = swf::TextRecord7::get(reader, end, &ctx);
    else if (strcmp(name, "TextRecord72") == 0)
        item = swf::TextRecord72::get(reader, end, &ctx);
    else
        item = swf::SwfTag::read(reader, end, &ctx);
    return std::unique_ptr<swf::SwfItem>(item);
}

// Returns a fresh context by value, so every pass can start without widths left over from an
// earlier one. The version matters to the result: DefineText2 content is read differently for 6
// and for 7.
SwfContext movie(int version)
{
    SwfContext ctx;
    ctx.swfVersion = version;
    ctx.tagVersion = 1;
    return ctx;
}

const QByteArray zeroRect = R"(<Rectangle left="0" right="0" top="0" bottom="0"/>)";
// With all values zero, the rectangle and the transform take one 00 byte each in the expected hex,
// which keeps the offsets inside a tag easy to count.
const QByteArray plainPlace = R"(<bounds><Rectangle left="0" right="0" top="0" bottom="0"/></bounds><transform><Transform transX="0" transY="0"/></transform>)";

QByteArray entries(std::initializer_list<std::pair<int, int>> list, const char *entry = "TextEntry")
{
    QByteArray out;
    for (const auto &e : list)
        out += "<" + QByteArray(entry) + " glyph=\"" + QByteArray::number(e.first) + "\" advance=\"" + QByteArray::number(e.second) + "\"/>";
    return out;
}

}

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name without the suffix, which then runs once per row.
class tst_TextRecords : public QObject
{
    Q_OBJECT

private slots:
    void recordsToBytes_data();
    void recordsToBytes();
    void tagsToBytes_data();
    void tagsToBytes();
    void widthsFollowTheEntries();
    void newerFormFollowsTheMovieVersion();
    void countsTheRecordsCannotHold();
};

void tst_TextRecords::recordsToBytes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("warnings");
    // Holds the XML expected after writing, which differs from the input where the binary form
    // drops, adds or reinterprets a value.
    QTest::addColumn<QByteArray>("xmlBack");

    const QByteArray none;
    // In the first form a 00 byte is a glyph record with a count of zero, so the XML shows an
    // empty glyphs element even though the input had none.
    QTest::newRow("closing record") << QByteArray("<TextRecord6/>") << QByteArray("00") << none
                                    << QByteArray("<TextRecord6><glyphs/></TextRecord6>");
    QTest::newRow("closing record, empty glyphs") << QByteArray("<TextRecord62><glyphs/></TextRecord62>") << QByteArray("00")
                                                  << none << QByteArray("<TextRecord62><glyphs/></TextRecord62>");
    // The flag byte 8b is 80 for a style record plus 08 for font, 02 for y and 01 for x. The font
    // flag covers both the id and the height, so the height that was not given is written as 0000
    // and appears as 0 in the XML.
    QTest::newRow("font, x and y") << QByteArray(R"(<TextRecord6 objectID="1" x="2" y="3"/>)")
                                   << QByteArray("8b" "0100" "0200" "0300" "0000") << none
                                   << QByteArray(R"(<TextRecord6 objectID="1" x="2" y="3" fontHeight="0"/>)");
    QTest::newRow("x alone") << QByteArray(R"(<TextRecord6 x="2"/>)") << QByteArray("81" "0200") << none
                             << QByteArray(R"(<TextRecord6 x="2"/>)");
    QTest::newRow("y alone") << QByteArray(R"(<TextRecord6 y="3"/>)") << QByteArray("82" "0300") << none
                             << QByteArray(R"(<TextRecord6 y="3"/>)");
    // The reverse case: a height alone sets the font flag, so a font id of 0 is written before the
    // height, 240 being f000 in little-endian order.
    QTest::newRow("height alone") << QByteArray(R"(<TextRecord6 fontHeight="240"/>)") << QByteArray("88" "0000" "f000") << none
                                  << QByteArray(R"(<TextRecord6 objectID="0" fontHeight="240"/>)");
    // Offsets are 16 bits wide and come back unsigned: -20 is 65536 - 20 = 65516, or ffec, stored
    // as ecff.
    QTest::newRow("x -20") << QByteArray(R"(<TextRecord6 x="-20"/>)") << QByteArray("81" "ecff") << none
                           << QByteArray(R"(<TextRecord6 x="65516"/>)");
    QTest::newRow("colour without alpha")
        << QByteArray(R"(<TextRecord6><color><Color red="1" green="2" blue="3" alpha="4"/></color></TextRecord6>)")
        << QByteArray("84" "010203") << none
        << QByteArray(R"(<TextRecord6><color><Color red="1" green="2" blue="3"/></color></TextRecord6>)");
    // Entries of 2 + 3 bits: the record is padded after the third.
    QTest::newRow("three entries") << "<TextRecord6><glyphs>" + entries({{1, 1}, {2, 2}, {3, 3}}) + "</glyphs></TextRecord6>"
                                   << QByteArray("03" "4cb6") << none
                                   << "<TextRecord6><glyphs>" + entries({{1, 1}, {2, 2}, {3, 3}}) + "</glyphs></TextRecord6>";
    // A first-form record holds either style or glyphs. When both are given the glyphs win, and
    // the font and x are missing from the bytes and from the XML. The entry is 1 bit of glyph and
    // 2 of advance, 1 01, padded to a0.
    QTest::newRow("style and glyphs: a glyph record")
        << "<TextRecord6 objectID=\"1\" x=\"5\"><glyphs>" + entries({{1, 1}}) + "</glyphs></TextRecord6>"
        << QByteArray("01" "a0") << none << "<TextRecord6><glyphs>" + entries({{1, 1}}) + "</glyphs></TextRecord6>";
    // The missing glyph counts as 0 and does not raise the glyph width, so only the two advance
    // bits 01 are written, giving 40.
    QTest::newRow("entry without glyph")
        << QByteArray(R"(<TextRecord62><glyphs><TextEntry2 advance="1"/></glyphs></TextRecord62>)") << QByteArray("01" "40")
        << QByteArray("WARNING: no glyph property in TextEntry2 element\n")
        << QByteArray(R"(<TextRecord62><glyphs><TextEntry2 glyph="0" advance="1"/></glyphs></TextRecord62>)");
    // The newer form tells a missing glyph list from an empty one: without the list the flag byte
    // is 00 and nothing follows, while an empty list sets 80 and adds a count byte of 00.
    QTest::newRow("newer form, empty") << QByteArray("<TextRecord72/>") << QByteArray("00") << none << QByteArray("<TextRecord72/>");
    QTest::newRow("newer form, empty glyphs") << QByteArray("<TextRecord72><glyphs/></TextRecord72>") << QByteArray("8000")
                                              << none << QByteArray("<TextRecord72><glyphs/></TextRecord72>");
    // Here 80 means that a glyph list follows the style, so one record can carry both. The next
    // row has the same style without a list, and its flag byte is 0b instead of 8b.
    QTest::newRow("newer form, font, x, y, glyphs")
        << QByteArray(R"(<TextRecord72 fontRef="1" x="2" y="3"><glyphs/></TextRecord72>)")
        << QByteArray("8b" "0100" "0200" "0300" "0000" "00") << none
        << QByteArray(R"(<TextRecord72 fontRef="1" x="2" y="3" fontHeight="0"><glyphs/></TextRecord72>)");
    QTest::newRow("newer form, style only") << QByteArray(R"(<TextRecord72 fontRef="1" x="2" y="3"/>)")
                                            << QByteArray("0b" "0100" "0200" "0300" "0000") << none
                                            << QByteArray(R"(<TextRecord72 fontRef="1" x="2" y="3" fontHeight="0"/>)");
    QTest::newRow("newer form, colour with alpha")
        << QByteArray(R"(<TextRecord72><color><Color red="1" green="2" blue="3" alpha="4"/></color></TextRecord72>)")
        << QByteArray("04" "01020304") << none
        << QByteArray(R"(<TextRecord72><color><Color red="1" green="2" blue="3" alpha="4"/></color></TextRecord72>)");
    // TextRecord7 uses the combined layout too, flags 81, x, count 01 and the packed entry, but
    // with TextEntry elements.
    QTest::newRow("second form of the first entries")
        << "<TextRecord7 x=\"7\"><glyphs>" + entries({{1, 1}}) + "</glyphs></TextRecord7>" << QByteArray("81" "0700" "01" "a0")
        << none << "<TextRecord7 x=\"7\"><glyphs>" + entries({{1, 1}}) + "</glyphs></TextRecord7>";
}

void tst_TextRecords::recordsToBytes()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, warnings);
    QFETCH(QByteArray, xmlBack);

    MessageCapture capture;
    SwfContext ctx = movie(8);
    std::unique_ptr<swf::SwfItem> record = fromXml(xml, ctx);
    // QVERIFY returns from the test function on failure, so the dereferences below are not reached
    // with a null record.
    QVERIFY(record);
    QCOMPARE(capture.errText(), warnings);
    // The widths the entries raised are the ones they are written with.
    const SwfContext widths = ctx;
    // Starts with the value opposite to the expected one, so the check fails if written leaves the
    // flag untouched.
    bool refused = true;
    const QByteArray bytes = written(*record, ctx, &refused);
    QCOMPARE(bytes.toHex(), hex);
    QVERIFY(!refused);
    // The context is put back before each pass, so nothing that one pass changes in it can
    // influence the next.
    ctx = widths;
    QCOMPARE(xmlOf(*record, ctx), xmlBack);

    // The bytes of a bare record do not include the bit widths of its entries, so the reader has
    // to be given those found while parsing the XML.
    SwfContext readCtx = widths;
    std::unique_ptr<swf::SwfItem> back = readBack(record->elementName(), bytes, readCtx);
    readCtx = widths;
    QCOMPARE(written(*back, readCtx).toHex(), hex);
    readCtx = widths;
    QCOMPARE(xmlOf(*back, readCtx), xmlBack);
    QCOMPARE(capture.outText(), QByteArray());
}

void tst_TextRecords::tagsToBytes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("warnings");

    const QByteArray none;
    const QByteArray size = "<size>" + zeroRect + "</size>";
    // The widths of 9 in the XML are not used: there are no entries, so both width bytes are 00.
    // The header c702 is 0x02c7, tag 11 with a length of 7 in the low six bits.
    QTest::newRow("static text, closing record only")
        << "<DefineText objectID=\"1\" glyphBits=\"9\" advanceBits=\"9\">" + plainPlace
               + "<records><TextRecord><records><TextRecord6/></records></TextRecord></records></DefineText>"
        << QByteArray("c702" "0100" "00" "00" "00" "00" "00") << none;
    // One entry more makes the body 8 bytes and the header long.
    QTest::newRow("static text, one entry of no bits")
        << "<DefineText objectID=\"1\">" + plainPlace + "<records><TextRecord><records><TextRecord6><glyphs>" + entries({{0, 0}})
               + "</glyphs></TextRecord6><TextRecord6/></records></TextRecord></records></DefineText>"
        << QByteArray("ff0208000000" "0100" "00" "00" "00" "00" "01" "00") << none;
    // Entries with zero widths take no bits, so only the count byte changes from 01 to 03 and the
    // length stays 8.
    QTest::newRow("static text, three entries of no bits")
        << "<DefineText objectID=\"1\">" + plainPlace + "<records><TextRecord><records><TextRecord6><glyphs>"
               + entries({{0, 0}, {0, 0}, {0, 0}}) + "</glyphs></TextRecord6><TextRecord6/></records></TextRecord></records></DefineText>"
        << QByteArray("ff0208000000" "0100" "00" "00" "00" "00" "03" "00") << none;
    // The leading overrides hasLayout="0": the layout flag 20 is set and the whole block is
    // written, alignment, three zero 16-bit values and then 40 as 2800.
    QTest::newRow("text field: leading brings the layout")
        << "<DefineEditText objectID=\"1\" hasLayout=\"0\" leading=\"40\" variableName=\"v\">" + size + "</DefineEditText>"
        << QByteArray("7f0910000000" "0100" "00" "0020" "00" "0000" "0000" "0000" "2800" "7600") << none;
    QTest::newRow("text field: height without font")
        << "<DefineEditText objectID=\"1\" fontHeight=\"240\" variableName=\"v\">" + size + "</DefineEditText>"
        << QByteArray("7f090b000000" "0100" "00" "0100" "0000" "f000" "7600") << none;
    // The name is always part of the body, so a missing one produces a warning and a substitute
    // string of 12 bytes with its terminator, for a length of 2 + 1 + 2 + 12 = 17.
    QTest::newRow("text field without variable name") << "<DefineEditText objectID=\"1\">" + size + "</DefineEditText>"
        << QByteArray("7f0911000000" "0100" "00" "0000" "5b756e646566696e65645d00")
        << QByteArray("WARNING: no variableName property in DefineEditText element\n");
    // It is the presence of the attribute that sets the flag 80, not its content, so an empty text
    // still writes its terminating 00.
    QTest::newRow("text field with empty initial text")
        << "<DefineEditText objectID=\"1\" variableName=\"v\" initialText=\"\">" + size + "</DefineEditText>"
        << QByteArray("7f0908000000" "0100" "00" "8000" "7600" "00") << none;
    // The flag byte 0e combines 08 for read-only, 04 for colour and 02 for the maximum length. The
    // empty outline attribute sets no bit, which leaves the second flag byte at 00.
    QTest::newRow("text field: colour with alpha, length, empty outline flag")
        << "<DefineEditText objectID=\"1\" variableName=\"v\" maxLength=\"9\" useOutlines=\"\" readOnly=\"1\">" + size
               + R"(<color><Color red="1" green="2" blue="3" alpha="4"/></color></DefineEditText>)"
        << QByteArray("7f090d000000" "0100" "00" "0e00" "01020304" "0900" "7600") << none;
}

void tst_TextRecords::tagsToBytes()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, warnings);

    MessageCapture capture;
    SwfContext ctx = movie(6);
    std::unique_ptr<swf::SwfItem> tag = fromXml(xml, ctx);
    QVERIFY(tag);
    QCOMPARE(capture.errText(), warnings);
    int bits = 0;
    bool refused = true;
    const QByteArray bytes = written(*tag, ctx, &refused);
    bits = tag->getSize(&ctx, 0);
    QCOMPARE(bytes.toHex(), hex);
    // getSize counts bits and includes the tag header: the first row has a 2-byte header and a
    // 7-byte body, so 72.
    QCOMPARE(bits, 8 * int(bytes.size()));
    QVERIFY(!refused);

    // The XML made from the tag must parse to the same bytes, starting from a new context so that
    // the widths are worked out again.
    SwfContext again = movie(6);
    std::unique_ptr<swf::SwfItem> reread = fromXml(xmlOf(*tag, again), again);
    QCOMPARE(written(*reread, again).toHex(), hex);
    SwfContext readCtx = movie(6);
    std::unique_ptr<swf::SwfItem> parsed = readBack("", bytes, readCtx);
    QCOMPARE(written(*parsed, readCtx).toHex(), hex);
    QCOMPARE(xmlOf(*parsed, readCtx), xmlOf(*tag, readCtx));
    QCOMPARE(capture.outText(), QByteArray());
    // Compares everything captured since the start, so parsing the generated XML and reading the
    // bytes must add no warning to those of the first parse.
    QCOMPARE(capture.errText(), warnings);
}

void tst_TextRecords::widthsFollowTheEntries()
{
    // Glyphs 0 to 5 and advances from -1 to 200, over two records.
    const QByteArray xml = "<DefineText objectID=\"1\">" + plainPlace + "<records><TextRecord><records><TextRecord6><glyphs>"
                           + entries({{0, -1}, {5, 3}}) + "</glyphs></TextRecord6><TextRecord6 x=\"1\"/><TextRecord6><glyphs>"
                           + entries({{2, 200}}) + "</glyphs></TextRecord6><TextRecord6/></records></TextRecord></records></DefineText>";
    MessageCapture capture;
    SwfContext ctx = movie(6);
    std::unique_ptr<swf::SwfItem> tag = fromXml(xml, ctx);
    auto &text = static_cast<swf::DefineText &>(*tag);
    // The widths cover the extremes of all records in the tag: glyph 5 is 101, 3 bits, and advance
    // 200 needs 8 bits plus a sign bit, 9. The -1 fits within that.
    QCOMPARE(int(text.glyphBits()), 3);
    QCOMPARE(int(text.advanceBits()), 9);
    QCOMPARE(int(ctx.tagVersion), 1);
    QVERIFY(!ctx.alpha);
    const QByteArray bytes = written(*tag, ctx);
    // Skips the 6-byte long header, the 2-byte id and one byte each for rectangle and transform,
    // which leads to the two width bytes.
    QCOMPARE(bytes.mid(6 + 4, 2).toHex(), QByteArray("0309"));
    SwfContext readCtx = movie(6);
    std::unique_ptr<swf::SwfItem> parsed = readBack("", bytes, readCtx);
    auto &read = static_cast<swf::DefineText &>(*parsed);
    // The single outer TextRecord groups the whole run of four inner records, with the closing one
    // counted.
    QCOMPARE(read.records().count(), 1);
    QCOMPARE(read.records().first()->records().count(), 4);
    QCOMPARE(written(*parsed, readCtx).toHex(), bytes.toHex());

    // A tag without entries writes two zero widths.
    SwfContext empty = movie(6);
    // A width already present in the context must not leak into a tag that has no entries of its
    // own.
    empty.glyphBits2 = 7;
    auto none = fromXml("<DefineText2 objectID=\"1\">" + plainPlace + "<records/></DefineText2>", empty);
    QCOMPARE(written(*none, empty).toHex(), QByteArray("4608" "0100" "00" "00" "00" "00"));
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

void tst_TextRecords::newerFormFollowsTheMovieVersion()
{
    // A record with font, offsets, height and one glyph, then the closing byte.
    const QByteArray tag = QByteArray::fromHex("7f0812000000" "0100" "00" "00" "01" "02"
                                               "8b" "0100" "0200" "0300" "0a00" "01" "a0" "00");
    MessageCapture capture;
    SwfContext v6 = movie(6);
    std::unique_ptr<swf::SwfItem> six = readBack("", tag, v6);
    auto &old = static_cast<swf::DefineText2 &>(*six);
    QCOMPARE(old.records().count(), 1);
    QByteArrayList names;
    for (swf::SwfItem *item : old.records().first()->records().items)
        names << item->elementName();
    // Before version 7 the style and the glyphs are separate records: 8b with its fields, then 01
    // a0 with one glyph, then the closing 00.
    QCOMPARE(names.join(' '), QByteArray("TextRecord62 TextRecord62 TextRecord62"));
    QCOMPARE(int(old.records().first()->records().at(1)->nGlyphs()), 1);
    QCOMPARE(written(*six, v6).toHex(), tag.toHex());

    SwfContext v7 = movie(7);
    std::unique_ptr<swf::SwfItem> seven = readBack("", tag, v7);
    auto &newer = static_cast<swf::DefineText2 &>(*seven);
    // From the same bytes, version 7 takes 8b as style plus glyph list, so 01 a0 belongs to the
    // first record and only the closing 00 is left for the second.
    QCOMPARE(newer.records().count(), 2);
    QCOMPARE(int(newer.records().at(0)->textString().nGlyphs()), 1);
    QCOMPARE(int(newer.records().at(0)->textString().fontHeight()), 10);
    // The closing record has a zero flag byte, and isSetup returning false is how it can be told
    // apart from a record with content.
    QVERIFY(!newer.records().at(1)->textString().isSetup());
    QCOMPARE(written(*seven, v7).toHex(), tag.toHex());
    const QByteArray xml = xmlOf(*seven, v7);
    QVERIFY2(xml.contains("<textString><TextRecord72 fontRef=\"1\""), xml.constData());
    SwfContext again = movie(7);
    QCOMPARE(written(*fromXml(xml, again), again).toHex(), tag.toHex());
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

void tst_TextRecords::countsTheRecordsCannotHold()
{
    // 128 entries in a record of the first form, 256 in the newer form: refused.
    QByteArray many;
    for (int i = 0; i < 256; ++i)
        many += "<TextEntry2 glyph=\"1\" advance=\"1\"/>";
    // The first form keeps the top bit of its leading byte for style records, which leaves 7 bits
    // and a maximum of 127 entries. The newer form has a full count byte, up to 255. All entries
    // have the same length in characters, so half of the string is exactly 128 of them.
    for (const QByteArray &xml : {"<TextRecord62><glyphs>" + many.left(many.size() / 2) + "</glyphs></TextRecord62>",
                                  "<TextRecord72><glyphs>" + many + "</glyphs></TextRecord72>"}) {
        // A new capture for each record, so that startsWith sees only the message of this one. The
        // refusal is reported on the output side, unlike the parse warnings, which the other tests
        // find in errText.
        MessageCapture capture;
        SwfContext ctx = movie(8);
        std::unique_ptr<swf::SwfItem> record = fromXml(xml, ctx);
        bool refused = false;
        written(*record, ctx, &refused);
        QVERIFY(refused);
        QVERIFY2(capture.outText().startsWith("WARNING: list glyphs has "), capture.outText().constData());
    }
    // One entry fewer fits.
    QByteArray most;
    for (int i = 0; i < 127; ++i)
        most += "<TextEntry glyph=\"1\" advance=\"1\"/>";
    MessageCapture capture;
    SwfContext ctx = movie(8);
    std::unique_ptr<swf::SwfItem> record = fromXml("<TextRecord6><glyphs>" + most + "</glyphs></TextRecord6>", ctx);
    bool refused = true;
    const QByteArray bytes = written(*record, ctx, &refused);
    QVERIFY(!refused);
    // 127 is 7f, the highest count that still leaves the style bit clear.
    QCOMPARE(int(uint8_t(bytes.at(0))), 127);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it; otherwise its meta-object would be undefined when linking.
QV_TEST_GUILESS_MAIN(tst_TextRecords)
#include "tst_TextRecords.moc"
