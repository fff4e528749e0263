/*
 * Checks that the swf record classes turn into bytes, XML, dump text and trace text and back again
 * without loss. Most tests fill a record by hand, write it with writtenBytes or a BitWriter,
 * compare the result with literal hex, then read those bytes or the XML back and compare once
 * more. An SwfContext goes with each call and carries state such as the SWF version, the tag
 * version and the trace switch, so its settings decide which fields exist. MessageCapture collects
 * the printed text, which makes warnings part of the expected result. The later tests cover the
 * limits: lengths beyond the data, wrong counts, null items, deep nesting and stale sizes.
 */
#include "swf/MessageCapture.h"
#include "swf/RecordFixture.h"
#include "swf/codec/BitReader.h"
#include "swf/records/BasicRecords.h"
#include "swf/records/CodecTestRecords.h"
#include "swf/records/ShapeRecords.h"

#include <QtTest>

#include <memory>

using namespace swf;

namespace {

// The tag of the trace and dump tests: every condition true, each list rule used.
std::unique_ptr<TestTag> fullTag()
{
    // The values are picked so that each condition and each way of ending a list shows up in the
    // bytes: mode 2 brings in extra, count 2 matches the two items, and the steps begin and end
    // with 0. Changing one of them means updating fullTagHex and the expected XML, trace and dump
    // texts as well.
    auto tag = std::make_unique<TestTag>();
    tag->type = 1000;
    tag->setHasColor(true);
    tag->setVersion(3);
    tag->color().setRed(1);
    tag->color().setGreen(2);
    tag->color().setBlue(3);
    tag->color().setAlpha(4);
    tag->setModern(7);
    tag->setMode(2);
    // The two bytes differ, so a swapped byte order would show: 0x102 is written as 02 01 and
    // printed as 258.
    tag->setExtra(0x102);
    tag->setCount(2);
    for (int v : {5, 6}) {
        auto *c = new swf::UChar;
        c->setValue(uint8_t(v));
        tag->items().append(c);
    }
    // A step of 0 ends this list, except in first place. With 0, 9, 0 a reader that stopped at the
    // very first 0 would return one step instead of three.
    for (int v : {0, 9, 0}) {
        auto *s = new TestStep;
        s->setStep(uint8_t(v));
        tag->steps().append(s);
    }
    auto *s = new Short;
    s->setValue(1);
    tag->values().append(s);
    return tag;
}

// The first two bytes are 0xFA3F in little-endian order: 0xFA3F >> 6 is 1000, the tag type, and
// the low six bits are 0x3F, which says that a 32-bit length follows, here 0x11 = 17. The groups
// after it are flag and version (0x83 is the top bit plus 3), colour, modern, mode, extra, count,
// items, steps and values: 1+4+1+1+2+1+2+3+2 = 17 bytes.
const char fullTagHex[] = "3ffa11000000" "83" "01020304" "07" "02" "0201" "02" "0506" "000900" "0100";

}

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data is not a
// test but fills the table for the slot of the same name without that ending, so the two names
// must change together.
class tst_RecordCodec : public QObject
{
    Q_OBJECT

private slots:
    void everyScalarWord();
    void scalarsThroughXml();
    void tagWithConditionsAndLists();
    void conditions_data();
    void conditions();
    void parseTrace();
    void writeTraceAndDump();
    void tagHeaders_data();
    void tagHeaders();
    void tagLengthLimits();
    void endOfTagCheck();
    void actionHeader();
    void registryLookups();
    void sizeIsCached();
    void alignFromAnOddStart();
    void bitRecordsShareBytes();
    void countedListRules_data();
    void countedListRules();
    void invalidItemInList();
    void countedListStopsAtRecordEnd();
    void listItemsFromXml();
    void childSkipsEmptyElements();
    void nestingIsBounded();
    void restAndBytesThroughXml();
    void handWrittenOperation();
};

// Writes one record holding many field encodings, reads it back, and writes the copy again. The
// second write also covers the fields that have no comparison of their own.
void tst_RecordCodec::everyScalarWord()
{
    TestScalars s;
    s.setByte(0x12);
    s.setWord(0x3456);
    s.setDword(int32_t(0x789ABCDE));
    s.setSmall(-2);
    s.setLarge(-100000);
    s.setFlag(true);
    s.setUnsignedBits(100);
    s.setSignedBits(-20);
    // The width must be large enough for the fixed-point value that follows: -1.5 * 65536 is
    // -98304, which takes 18 bits with its sign.
    s.setWidth(18);
    s.setFixedBits(-1.5f);
    s.setHalf(1.5f);
    s.setWhole(-2.25f);
    s.setSingle(0.5f);
    s.setReal(1.0);
    s.setText("hi");
    s.setLabel("ok");
    s.setLength(3);
    s.data() = {1, 2, 3};
    SwfContext ctx;
    MessageCapture capture;
    // The bit fields share e4b2540000: flag 1 and 100 in seven bits give e4, then come -20 in six
    // bits (101100), 18 in five (10010) and -98304 in eighteen. That makes 37 bits, and three zero
    // bits fill the byte before the next whole-byte field. The double 1.0 is stored as 0000f03f
    // 00000000, its high half first and each half little-endian. The text ends with a zero byte,
    // while the label starts with its length.
    const QByteArray golden = hex("125634debc9a78feff6079feffe4b2540000800100c0fdff0000003f0000f03f00000000686900026f6b03010203");
    QCOMPARE(writtenBytes(s, ctx).toHex(), golden.toHex());

    BitReader reader = readerOver(golden);
    std::unique_ptr<TestScalars> back(TestScalars::get(reader, int(golden.size()), &ctx));
    QCOMPARE(reader.error, 0);
    QCOMPARE(back->word(), uint16_t(0x3456));
    QCOMPARE(back->small(), -2);
    QCOMPARE(back->large(), -100000);
    QCOMPARE(back->signedBits(), -20);
    QCOMPARE(back->fixedBits(), -1.5f);
    QCOMPARE(back->whole(), -2.25f);
    QCOMPARE(back->real(), 1.0);
    QCOMPARE(QByteArray(back->label()), QByteArray("ok"));
    QCOMPARE(back->data(), std::vector<uint8_t>({1, 2, 3}));
    QCOMPARE(writtenBytes(*back, ctx).toHex(), golden.toHex());
    // Neither writing nor reading may print anything for a well-formed record.
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

// Reads the same values from XML and expects the same bytes as the binary test. The XML gives
// neither width nor length, so both have to come from the values they describe.
void tst_RecordCodec::scalarsThroughXml()
{
    SwfContext ctx;
    // The word is given in hexadecimal to show that both notations are read; it comes back as
    // decimal 13398. The line breaks and blanks around the base64 text must be ignored.
    XmlSnippet snippet(R"(<TestScalars byte="18" word="0x3456" dword="2023406814" small="-2" large="-100000" flag="5"
        unsignedBits="100" signedBits="-20" fixedBits="-1.5" half="1.5" whole="-2.25" single="0.5" real="1"
        text="hi" label="ok"><data>
            AQID
        </data></TestScalars>)");
    TestScalars s;
    MessageCapture capture;
    s.parseXml(snippet.root(), &ctx);
    QCOMPARE(capture.errText(), QByteArray());
    QCOMPARE(s.flag(), true); // any non-zero value of a one-bit field is 1
    QCOMPARE(s.width(), 18);  // raised by the fixed-point value read
    QCOMPARE(s.length(), uint8_t(3));
    QCOMPARE(writtenBytes(s, ctx).toHex(),
             QByteArray("125634debc9a78feff6079feffe4b2540000800100c0fdff0000003f0000f03f00000000686900026f6b03010203"));
    // The output leaves out width and length, since reading derives them again, and the flag given
    // as 5 comes out as 1.
    QCOMPARE(xmlOf(s, ctx), QByteArray(R"(<TestScalars byte="18" word="13398" dword="2023406814" small="-2" large="-100000" flag="1" unsignedBits="100" signedBits="-20" fixedBits="-1.500000000000000" half="1.500000000000000" whole="-2.250000000000000" single="0.5000000000000000" real="1.000000000000000" text="hi" label="ok"><data>AQID</data></TestScalars>)"));

    // Missing: multi-bit and fixed fields and texts warn, plain numbers do not.
    XmlSnippet empty("<TestScalars/>");
    TestScalars t;
    // This capture starts out empty, so its text holds only the warnings of the parse below.
    MessageCapture warnings;
    t.parseXml(empty.root(), &ctx);
    QCOMPARE(warnings.errText(), QByteArray("WARNING: no small property in TestScalars element\n"
                                            "WARNING: no unsignedBits property in TestScalars element\n"
                                            "WARNING: no signedBits property in TestScalars element\n"
                                            "WARNING: no fixedBits property in TestScalars element\n"
                                            "WARNING: no half property in TestScalars element\n"
                                            "WARNING: no whole property in TestScalars element\n"
                                            "WARNING: no text property in TestScalars element\n"
                                            "WARNING: no label property in TestScalars element\n"));
    // A missing text gets a visible placeholder rather than staying null.
    QCOMPARE(QByteArray(t.text()), QByteArray("[undefined]"));
    QVERIFY(t.data().empty());
}

// Takes the full tag through bytes and through XML, and expects the same 23 bytes from each path.
void tst_RecordCodec::tagWithConditionsAndLists()
{
    SwfContext ctx;
    // With a version below 6 the field modern would be left out and the bytes would no longer
    // match fullTagHex.
    ctx.swfVersion = 6;
    auto tag = fullTag();
    MessageCapture capture;
    const QByteArray bytes = writtenBytes(*tag, ctx);
    QCOMPARE(bytes.toHex(), QByteArray(fullTagHex));
    QCOMPARE(ctx.tagVersion, uint8_t(3)); // copied from the field by the context set
    QVERIFY(ctx.isLast);

    BitReader reader = readerOver(bytes);
    // SwfTag::read picks the class from the type in the header, and the caller holds the new tag
    // through the base pointer. The cast further down is valid because type 1000 yields a TestTag.
    std::unique_ptr<SwfTag> back(SwfTag::read(reader, int(bytes.size()), &ctx));
    QVERIFY(back);
    QCOMPARE(back->type, 1000);
    QCOMPARE(back->bodyLength, 17);
    // The offset is that of the body, after the 6-byte header, not that of the tag's first byte.
    QCOMPARE(back->fileOffset, 6);
    auto *read = static_cast<TestTag *>(back.get());
    QCOMPARE(read->steps().count(), 3); // the first step is taken although it ends a list
    QCOMPARE(read->values().count(), 1);
    QCOMPARE(writtenBytes(*back, ctx).toHex(), QByteArray(fullTagHex));

    // Through XML: flags and counts are derived from what is there.
    const QByteArray xml = xmlOf(*tag, ctx);
    // hasColor and count are absent here: on reading, the color element sets the flag and the
    // number of elements in items sets the count. The rewritten bytes prove it, because a lost
    // flag would turn 83 into 03.
    QCOMPARE(xml, QByteArray(R"(<TestTag version="3" modern="7" mode="2" extra="258"><color><Color red="1" green="2" blue="3" alpha="4"/></color><items><UChar value="5"/><UChar value="6"/></items><steps><TestStep step="0"/><TestStep step="9"/><TestStep step="0"/></steps><values><Short value="1"/></values></TestTag>)"));
    XmlSnippet snippet(xml);
    std::unique_ptr<SwfTag> fromXml(SwfTag::getByName("TestTag"));
    fromXml->parseXml(snippet.root(), &ctx);
    QCOMPARE(writtenBytes(*fromXml, ctx).toHex(), QByteArray(fullTagHex));
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

// Each row turns on at most one condition, so a failure points at the condition concerned. The
// last 00 of every body is the count; the lists after it are empty and take no bytes.
void tst_RecordCodec::conditions_data()
{
    QTest::addColumn<bool>("hasColor");
    QTest::addColumn<int>("swfVersion");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("all false") << false << 5 << 1 << hex("03" "01" "00" "" "");
    // This body has 7 bytes, the most that a 2-byte header can announce. One byte more would give
    // a 6-byte header, and the test's mid(2) would no longer cut exactly the header off.
    QTest::newRow("colour") << true << 5 << 1 << hex("83" "01020304" "01" "00");
    QTest::newRow("version 6") << false << 6 << 1 << hex("03" "07" "01" "00");
    QTest::newRow("mode 2") << false << 5 << 2 << hex("03" "02" "0201" "00");
}

// All fields are set whatever the row says, so a field missing from the bytes was left out by its
// condition and not because it had no value.
void tst_RecordCodec::conditions()
{
    QFETCH(bool, hasColor);
    QFETCH(int, swfVersion);
    QFETCH(int, mode);
    QFETCH(QByteArray, body);
    SwfContext ctx;
    ctx.swfVersion = swfVersion;
    TestTag tag;
    tag.type = 1000;
    tag.setHasColor(hasColor);
    tag.setVersion(3);
    tag.color().setRed(1);
    tag.color().setGreen(2);
    tag.color().setBlue(3);
    tag.color().setAlpha(4);
    tag.setModern(7);
    tag.setMode(uint8_t(mode));
    tag.setExtra(0x102);
    const QByteArray bytes = writtenBytes(tag, ctx);
    QCOMPARE(bytes.mid(2).toHex(), body.toHex());

    BitReader reader = readerOver(bytes);
    std::unique_ptr<TestTag> back(static_cast<TestTag *>(SwfTag::read(reader, int(bytes.size()), &ctx)));
    QCOMPARE(back->hasColor(), hasColor);
    // Fields under a false condition keep their defaults.
    QCOMPARE(back->modern(), uint8_t(swfVersion >= 6 ? 7 : 0));
    QCOMPARE(back->extra(), uint16_t(mode == 2 ? 0x102 : 0));
    QCOMPARE(back->color().red(), uint8_t(hasColor ? 1 : 0));
}

// Compares the trace of reading the full tag line by line. The trace goes to the error text,
// whereas the write trace and dumps go to the normal output.
void tst_RecordCodec::parseTrace()
{
    SwfContext ctx;
    ctx.swfVersion = 6;
    ctx.debugTrace = true;
    const QByteArray bytes = hex(fullTagHex);
    BitReader reader = readerOver(bytes);
    MessageCapture capture;
    std::unique_ptr<SwfTag> tag(SwfTag::read(reader, int(bytes.size()), &ctx));
    // In "@6-0 :23" the 6 is the byte position, the 0 the bit within that byte, and 23 the end of
    // the tag: 6 header bytes plus 17 of body. Nested records and list items show the same end,
    // since it is handed down to them. The counted list also prints its number of items; the other
    // two cannot know theirs in advance.
    QCOMPARE(capture.errText(), QByteArray("PARSE TestTag @6-0 :23\n"
                                           "PARSE hasColor: 1\n"
                                           "PARSE version: 3\n"
                                           "PARSE Color @7-0 :23\n"
                                           "PARSE red: 1\n"
                                           "PARSE green: 2\n"
                                           "PARSE blue: 3\n"
                                           "PARSE IF ctx->alpha - TRUE\n"
                                           "PARSE alpha: 4\n"
                                           "PARSE IF ctx->swfVersion>=6 - TRUE\n"
                                           "PARSE modern: 7\n"
                                           "PARSE mode: 2\n"
                                           "PARSE extra: 258\n"
                                           "PARSE count: 2\n"
                                           "PARSE list<UChar> items: 2 items, @16-0 :23\n"
                                           "PARSE UChar @16-0 :23\n"
                                           "PARSE value: 5\n"
                                           "PARSE UChar @17-0 :23\n"
                                           "PARSE value: 6\n"
                                           "PARSE list<TestStep> steps @18-0 :23\n"
                                           "PARSE TestStep @18-0 :23\n"
                                           "PARSE step: 0\n"
                                           "PARSE TestStep @19-0 :23\n"
                                           "PARSE step: 9\n"
                                           "PARSE TestStep @20-0 :23\n"
                                           "PARSE step: 0\n"
                                           "PARSE list<Short> values @21-0 :23\n"
                                           "PARSE Short @21-0 :23\n"
                                           "PARSE value: 1\n"));
    QCOMPARE(capture.outText(), QByteArray());
}

// Covers the dump of a tag, of a plain record and of raw bytes, and then the trace made while
// writing.
void tst_RecordCodec::writeTraceAndDump()
{
    SwfContext ctx;
    ctx.swfVersion = 6;
    auto tag = fullTag();
    MessageCapture capture;
    tag->dump(0, &ctx);
    // A tag's heading starts with its type in hexadecimal: 3E8 is 1000. Each level of nesting adds
    // two blanks for the record and two for its fields.
    QCOMPARE(capture.outText(), QByteArray("[3E8] TestTag\n"
                                           "  hasColor: 1\n"
                                           "  version: 3\n"
                                           "  color: [Color]\n"
                                           "    Color\n"
                                           "      red: 1\n"
                                           "      green: 2\n"
                                           "      blue: 3\n"
                                           "      alpha: 4\n"
                                           "  modern: 7\n"
                                           "  mode: 2\n"
                                           "  extra: 258\n"
                                           "  count: 2\n"
                                           "  items: [list of UChars]\n"
                                           "    UChar\n"
                                           "      value: 5\n"
                                           "    UChar\n"
                                           "      value: 6\n"
                                           "  steps: [list of TestSteps]\n"
                                           "    TestStep\n"
                                           "      step: 0\n"
                                           "    TestStep\n"
                                           "      step: 9\n"
                                           "    TestStep\n"
                                           "      step: 0\n"
                                           "  values: [list of Shorts]\n"
                                           "    Short\n"
                                           "      value: 1\n"));

    TestScalars s;
    s.setFixedBits(-1.5f);
    s.setWidth(18);
    s.setReal(0.25);
    // Nine bytes are one more than fits on a dump line of eight, so the break to a second line is
    // tested too.
    s.data() = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    TestRawTag raw;
    raw.type = 1001;
    raw.rest().data = {0xAA, 0xBB};
    MessageCapture dumps;
    s.dump(0, &ctx);
    raw.dump(0, &ctx);
    // Texts that were never set are dumped as (nil), and doing so must not fail.
    QCOMPARE(dumps.outText(), QByteArray("TestScalars\n"
                                         "  byte: 0\n"
                                         "  word: 0\n"
                                         "  dword: 0\n"
                                         "  small: 0\n"
                                         "  large: 0\n"
                                         "  flag: 0\n"
                                         "  unsignedBits: 0\n"
                                         "  signedBits: 0\n"
                                         "  width: 18\n"
                                         "  fixedBits: -1.5\n"
                                         "  half: 0\n"
                                         "  whole: 0\n"
                                         "  single: 0\n"
                                         "  real: 0.25\n"
                                         "  text: (nil)\n"
                                         "  label: (nil)\n"
                                         "  length: 0\n"
                                         "  data: (length 9)\n"
                                         "     01 02 03 04 05 06 07 08\n"
                                         "     09\n"
                                         "[3E9] TestRawTag\n"
                                         "  rest: [Rest]\n"
                                         "    Rest (length 2)\n"
                                         "       AA BB\n"));

    TestTen ten;
    ten.setV(5);
    // Switched on only now, so that the dumps above stay free of trace lines.
    ctx.debugTrace = true;
    MessageCapture trace;
    writtenBytes(ten, ctx);
    // The write trace is one line with the name and the position, followed by the record's dump
    // indented by one level.
    QCOMPARE(trace.outText(), QByteArray("WRITE TestTen @0\n"
                                         "  TestTen\n"
                                         "    v: 5\n"));
}

// The expected headers hold type 1001 in the upper ten bits: 1001 * 64 is 0xFA40, and adding the
// length 7 gives 0xFA47, stored as 47 fa. With 0x3F in the low six bits the real length follows in
// four bytes.
void tst_RecordCodec::tagHeaders_data()
{
    QTest::addColumn<int>("bodyBytes");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("7-byte body: short header") << 7 << hex("47fa");
    QTest::newRow("8-byte body: long header") << 8 << hex("7ffa08000000");
    QTest::newRow("empty body") << 0 << hex("40fa");
    // 62 would fit into the six length bits, but from 8 bytes on the writer takes the long form. A
    // switch moved up to 63 would pass the other rows and fail this one.
    QTest::newRow("62-byte body still long") << 62 << hex("7ffa3e000000");
}

// Checks the header against the table, then reads the tag back to see that both header forms lead
// to the same body and leave the reader exactly behind the tag.
void tst_RecordCodec::tagHeaders()
{
    QFETCH(int, bodyBytes);
    QFETCH(QByteArray, header);
    SwfContext ctx;
    TestRawTag tag;
    tag.type = 1001;
    tag.rest().data.assign(size_t(bodyBytes), 0x5A);
    int bits = 0;
    const QByteArray bytes = writtenBytes(tag, ctx, &bits);
    // The bit count takes in the header as well as the body.
    QCOMPARE(bits, 8 * (bodyBytes + int(header.size())));
    QCOMPARE(bytes.left(header.size()).toHex(), header.toHex());

    BitReader reader = readerOver(bytes);
    std::unique_ptr<SwfTag> back(SwfTag::read(reader, int(bytes.size()), &ctx));
    QCOMPARE(back->bodyLength, bodyBytes);
    QCOMPARE(static_cast<TestRawTag &>(*back).rest().length(), bodyBytes);
    QCOMPARE(reader.pos, int(bytes.size()));
}

// Three headers whose length or type cannot be taken at face value: a length that is too large,
// one that exceeds the data, and a type with no class.
void tst_RecordCodec::tagLengthLimits()
{
    SwfContext ctx;
    MessageCapture capture;
    // 100,000,001 in the long length: refused, nothing allocated for it.
    QByteArray bytes = hex("7ffa") + hex("01e1f505") + QByteArray(4, 0);
    BitReader reader = readerOver(bytes);
    QCOMPARE(SwfTag::read(reader, int(bytes.size()), &ctx), nullptr);
    QCOMPARE(capture.errText(), QByteArray("ridiculous tag size: 100000001, ignoring.\n"));
    // The reader has passed the header only; the four bytes behind it are left unread.
    QCOMPARE(reader.pos, 6);

    // A length beyond the data yields a tag whose reading failed, within the data.
    const QByteArray claims = hex("7ffa") + hex("00100000") + hex("aabb");
    BitReader overReader = readerOver(claims);
    std::unique_ptr<SwfTag> tag(SwfTag::read(overReader, int(claims.size()), &ctx));
    QVERIFY(tag);
    QCOMPARE(overReader.error, 2);
    QVERIFY(static_cast<TestRawTag &>(*tag).rest().data.empty());

    // A code without a class: its body is kept whole by the tag for unknown codes.
    const QByteArray unknown = hex("C30F0102" "03") + hex("41fa" "07");
    BitReader unknownReader = readerOver(unknown);
    std::unique_ptr<SwfTag> kept(SwfTag::read(unknownReader, int(unknown.size()), &ctx));
    QVERIFY(kept);
    QCOMPARE(QByteArray(kept->elementName()), QByteArray("UnknownTag"));
    QCOMPARE(kept->type, 0x3F);
    QCOMPARE(kept->bodyLength, 3);
    QCOMPARE(unknownReader.pos, 5);
}

// Each half puts a second tag behind the faulty one. Its value 9 can only be read if the reader
// was set to the end given in the first header.
void tst_RecordCodec::endOfTagCheck()
{
    SwfContext ctx;
    MessageCapture capture;
    // A body with three bytes more than the tag reads: the reader jumps to the next tag.
    const QByteArray longer = hex("84fa" "01020304") + hex("81fa" "09");
    BitReader reader = readerOver(longer);
    std::unique_ptr<SwfTag> first(SwfTag::read(reader, int(longer.size()), &ctx));
    std::unique_ptr<SwfTag> second(SwfTag::read(reader, int(longer.size()), &ctx));
    QCOMPARE(static_cast<TestSmallTag &>(*second).v(), uint8_t(9));
    // A list read past its tag's end loses the item and the reader is moved back.
    const QByteArray shorter = hex("08fa" "0000000000" "0100" "07") + hex("81fa" "09");
    BitReader back = readerOver(shorter);
    std::unique_ptr<SwfTag> cut(SwfTag::read(back, int(shorter.size()), &ctx));
    QCOMPARE(static_cast<TestTag &>(*cut).values().count(), 1);
    std::unique_ptr<SwfTag> next(SwfTag::read(back, int(shorter.size()), &ctx));
    QCOMPARE(static_cast<TestSmallTag &>(*next).v(), uint8_t(9));
    QCOMPARE(capture.errText(), QByteArray("WARNING: end of tag TestSmallTag is @3, should be @6\n"
                                           "WARNING: end of tag TestTag is @11, should be @10\n"));
}

// An action with a code of 0x80 or more has one code byte and a 16-bit little-endian length: 8 +
// 16 + 7 * 8 = 80 bits for the seven body bytes.
void tst_RecordCodec::actionHeader()
{
    SwfContext ctx;
    TestAction action;
    action.type = 0x96;
    action.body().data.assign(7, 0);
    int bits = 0;
    const QByteArray bytes = writtenBytes(action, ctx, &bits);
    QCOMPARE(bits, 80);
    QCOMPARE(bytes.left(3).toHex(), QByteArray("960700"));
    // Codes below 0x80 carry no length.
    TestAction shortAction;
    shortAction.type = 0x07;
    QCOMPARE(writtenBytes(shortAction, ctx).toHex(), QByteArray("07"));
}

// Looking up a name creates an object of the matching class with its type already set. Each base
// class finds only names of its own kind: Rectangle is registered but is no tag, and TestTag is no
// style.
void tst_RecordCodec::registryLookups()
{
    std::unique_ptr<SwfTag> tag(SwfTag::getByName("TestTag"));
    QVERIFY(tag);
    QCOMPARE(tag->type, 1000);
    QCOMPARE(SwfTag::getByName("NoSuchTag"), nullptr);
    QCOMPARE(SwfTag::getByName("Rectangle"), nullptr);
    std::unique_ptr<SwfAction> action(SwfAction::getByName("TestAction"));
    QCOMPARE(action->type, 0xF0);
    QCOMPARE(SwfStyle::getByName("TestTag"), nullptr);
    const QByteArray bytes = hex("f00200abcd");
    SwfContext ctx;
    BitReader reader = readerOver(bytes);
    // The second argument is 0 here, and the two body bytes are still read, because the action's
    // own length 0200 decides.
    std::unique_ptr<SwfAction> read(SwfAction::read(reader, 0, &ctx));
    QCOMPARE(read->bodyLength, 2);
    QCOMPARE(static_cast<TestAction &>(*read).body().length(), 2);
}

// The first getSize fixes the result for the life of the object; neither new data nor another
// start position changes it. A record therefore has to be complete before its size is first asked
// for.
void tst_RecordCodec::sizeIsCached()
{
    SwfContext ctx;
    TestRawTag tag;
    tag.rest().data.assign(3, 1);
    // 40 bits are the 2-byte header and three bytes of data.
    QCOMPARE(tag.getSize(&ctx, 0), 40);
    tag.rest().data.assign(30, 1);
    QCOMPARE(tag.getSize(&ctx, 0), 40);
    QCOMPARE(tag.getSize(&ctx, 8), 40);
    QCOMPARE(tag.cachedSize, 40);
    // Written after it changed: the size check tells, and the output is marked.
    MessageCapture capture;
    BitWriter writer(64);
    tag.write(writer, &ctx);
    // 256 bits are 32 bytes: 30 of data and a header of only 2. The header form follows the cached
    // size, so it stays short although 30 bytes would call for the long one.
    QCOMPARE(capture.outText(), QByteArray("WARNING: TestRawTag has different size than expected: 256 bits instead of 40\n"));
    QVERIFY(writer.inconsistent);
}

// The padding depends on where the record starts: from bit 3 it takes 13 bits and ends at 16, from
// bit 0 it takes 16. Two objects are needed because the first size would be returned again for the
// second question.
void tst_RecordCodec::alignFromAnOddStart()
{
    SwfContext ctx;
    TestTen ten;
    QCOMPARE(ten.getSize(&ctx, 3), 13);
    TestTen other;
    QCOMPARE(other.getSize(&ctx, 0), 16);
}

// List items made of bits follow each other without padding. The values 7, 0 and 5 are 111 000
// 101, which gives e2 and the top bit of 80; only the end of the holder is filled up to a byte.
void tst_RecordCodec::bitRecordsShareBytes()
{
    SwfContext ctx;
    TestBitsHolder holder;
    holder.setCount(3);
    for (int v : {7, 0, 5}) {
        auto *b = new TestBits;
        b->setV(uint8_t(v));
        holder.bits().append(b);
    }
    int bits = 0;
    const QByteArray bytes = writtenBytes(holder, ctx, &bits);
    QCOMPARE(bits, 24);
    QCOMPARE(bytes.toHex(), QByteArray("03e280"));
    BitReader reader = readerOver(bytes);
    std::unique_ptr<TestBitsHolder> back(TestBitsHolder::get(reader, 3, &ctx));
    QCOMPARE(back->bits().count(), 3);
    QCOMPARE(back->bits().at(2)->v(), 5);
    QCOMPARE(reader.pos, 3);
}

// The count field rules over the list when writing. Too few items cannot be made up for, so that
// case warns and marks the output, while surplus items are left out silently.
void tst_RecordCodec::countedListRules_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("items");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<bool>("inconsistent");
    QTest::newRow("as many as counted") << 2 << 2 << hex("020102") << QByteArray() << false;
    // The count byte still says 3 although two items follow, which is why the output is marked as
    // inconsistent.
    QTest::newRow("fewer than counted")
        << 3 << 2 << hex("030102") << QByteArray("WARNING: list items has 2 items (3 expected)\n") << true;
    QTest::newRow("more than counted: first items only") << 1 << 3 << hex("0101") << QByteArray() << false;
}

void tst_RecordCodec::countedListRules()
{
    QFETCH(int, count);
    QFETCH(int, items);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, warning);
    QFETCH(bool, inconsistent);
    SwfContext ctx;
    TestWideCount record;
    record.setCount(uint8_t(count));
    for (int i = 1; i <= items; ++i) {
        auto *c = new swf::UChar;
        c->setValue(uint8_t(i));
        record.items().append(c);
    }
    MessageCapture capture;
    // The size is taken first, as a separate pass over the same list. The expected text contains
    // the warning once, so only one of the two passes may print it.
    const int size = record.getSize(&ctx, 0);
    BitWriter writer(16);
    record.write(writer, &ctx);
    QCOMPARE(size, writer.bitPosition()); // no size warning follows
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(writer.data), writer.pos).toHex(), bytes.toHex());
    QCOMPARE(capture.outText(), warning);
    QCOMPARE(writer.inconsistent, inconsistent);
}

// A null item is skipped in both kinds of list, with different results. In a counted list it
// leaves fewer items than the count promises, so the output is marked; a list without a count
// stays readable, so there is only a warning.
void tst_RecordCodec::invalidItemInList()
{
    SwfContext ctx;
    MessageCapture capture;
    TestWideCount counted;
    counted.setCount(2);
    counted.items().append(new swf::UChar);
    counted.items().append(nullptr);
    BitWriter writer(16);
    counted.write(writer, &ctx);
    QVERIFY(writer.inconsistent);

    TestTag tag;
    tag.values().append(nullptr);
    tag.values().append(new Short);
    BitWriter tagWriter(16);
    tag.write(tagWriter, &ctx);
    QCOMPARE(capture.outText(), QByteArray("WARNING: list items has 1 items (2 expected)\n"
                                           "WARNING: list values has an invalid item\n"));
    QVERIFY(!tagWriter.inconsistent);

    // A count field that cannot state the number of items: the list is cut and reported.
    QByteArray xml("<TestWideCount><items>");
    for (int i = 0; i < 300; ++i)
        xml += "<UChar value=\"1\"/>";
    xml += "</items></TestWideCount>";
    XmlSnippet snippet(xml);
    TestWideCount wide;
    wide.parseXml(snippet.root(), &ctx);
    // The count is a single byte, so 300 wraps to 300 - 256 = 44.
    QCOMPARE(wide.count(), uint8_t(44));
    MessageCapture wideCapture;
    const int size = wide.getSize(&ctx, 0);
    BitWriter wideWriter(64);
    wide.write(wideWriter, &ctx);
    // One count byte and 44 items of one byte each: the size follows the wrapped count, not the
    // 300 items in the list.
    QCOMPARE(size, 8 * 45);
    QCOMPARE(wideCapture.outText(), QByteArray("WARNING: list items has 300 items (44 expected)\n"));
    QVERIFY(wideWriter.inconsistent);
}

// A count of 255 with two bytes left gives two items and no reader error. The count keeps the
// value it was read with, so afterwards it differs from the number of items.
void tst_RecordCodec::countedListStopsAtRecordEnd()
{
    SwfContext ctx;
    const QByteArray bytes = hex("ff0102");
    BitReader reader = readerOver(bytes);
    std::unique_ptr<TestWideCount> record(TestWideCount::get(reader, 3, &ctx));
    QCOMPARE(record->count(), uint8_t(255));
    QCOMPARE(record->items().count(), 2);
    QCOMPARE(reader.error, 0);
}

// Only elements that fit the list's item type are taken. Text, comments, the Short and the unknown
// element are passed over, and a second items element is not read.
void tst_RecordCodec::listItemsFromXml()
{
    SwfContext ctx;
    XmlSnippet snippet(R"(<TestWideCount count="9"><items> text <!-- note --><UChar value="1"/><Short value="2"/>
        <Unknown/><UChar value="3"/></items><items><UChar value="4"/></items></TestWideCount>)");
    TestWideCount record;
    record.parseXml(snippet.root(), &ctx);
    QCOMPARE(record.items().count(), 2);
    // The number of items taken replaces the 9 from the attribute.
    QCOMPARE(record.count(), uint8_t(2));
    QCOMPARE(record.items().at(1)->value(), uint8_t(3));

    // Without the list's element the count keeps its value.
    XmlSnippet none("<TestWideCount/>");
    TestWideCount empty;
    empty.setCount(4);
    empty.parseXml(none.root(), &ctx);
    QCOMPARE(empty.count(), uint8_t(4));

    // A typed list takes every registered element name.
    XmlSnippet header(R"(<Header framerate="1"><tags><TestSmallTag v="1"/><Rectangle/><TestRawTag/></tags></Header>)");
    Header h;
    h.parseXml(header.root(), &ctx);
    QCOMPARE(h.tags().count(), 2);
    QCOMPARE(h.tags().at(1)->type, 1001);
}

// The first color element has no record inside and must not count as the child; the search goes on
// to the second one.
void tst_RecordCodec::childSkipsEmptyElements()
{
    SwfContext ctx;
    ctx.alpha = true;
    XmlSnippet snippet(R"(<GradientItem><color/><color><Color red="7"/></color></GradientItem>)");
    std::unique_ptr<GradientItem> stop(GradientItem::getByName("GradientItem"));
    stop->parseXml(snippet.root(), &ctx);
    QCOMPARE(stop->color().red(), uint8_t(7));
}

// Reading stops descending at a fixed depth, so that input cannot use up the call stack. Both the
// binary and the XML reader have to keep this limit.
void tst_RecordCodec::nestingIsBounded()
{
    SwfContext ctx;
    MessageCapture capture;
    // Each byte 1 makes its record hold a further one, so 200 bytes ask for far more levels than
    // are allowed. Only the start of the messages is compared, as others may follow.
    const QByteArray bytes(200, '\1');
    BitReader reader = readerOver(bytes);
    std::unique_ptr<TestNest> nest(TestNest::get(reader, int(bytes.size()), &ctx));
    QVERIFY(capture.errText().startsWith("WARNING: list inner nested too deep, not read\n"));

    QByteArray xml;
    for (int i = 0; i < 100; ++i)
        xml += "<TestNest depth=\"1\"><inner>";
    for (int i = 0; i < 100; ++i)
        xml += "</inner></TestNest>";
    XmlSnippet snippet(xml);
    // Confirms that the XML itself was accepted; otherwise the checks below would say nothing
    // about the limit.
    QVERIFY(snippet.root());
    TestNest fromXml;
    MessageCapture xmlCapture;
    fromXml.parseXml(snippet.root(), &ctx);
    QCOMPARE(xmlCapture.errText(), QByteArray("WARNING: list inner nested too deep, not read\n"));
    int depth = 0;
    // Counts the records that contain another one. Of the 100 levels 64 are kept, and the
    // innermost record is left with an empty list.
    for (TestNest *n = &fromXml; n && n->inner().count(); n = n->inner().first())
        ++depth;
    QCOMPARE(depth, 64);
}

void tst_RecordCodec::restAndBytesThroughXml()
{
    SwfContext ctx;
    TestRawTag raw;
    // Four bytes do not divide by three, so the base64 text needs padding, and 250 brings in a
    // character other than a letter or digit.
    raw.rest().data = {0, 1, 2, 250};
    const QByteArray xml = xmlOf(raw, ctx);
    QCOMPARE(xml, QByteArray(R"(<TestRawTag><rest><data>AAEC+g==</data></rest></TestRawTag>)"));
    XmlSnippet snippet(xml);
    TestRawTag back;
    back.parseXml(snippet.root(), &ctx);
    QCOMPARE(back.rest().data, raw.rest().data);

    // Blank or broken base64 leaves the data empty.
    for (const char *text : {R"(<TestRawTag><rest><data>  </data></rest></TestRawTag>)",
                             R"(<TestRawTag><rest><data>AA*C</data></rest></TestRawTag>)"}) {
        XmlSnippet broken(text);
        TestRawTag empty;
        empty.parseXml(broken.root(), &ctx);
        // Broken text is rejected as a whole: the valid characters before the * leave no bytes
        // behind.
        QVERIFY(empty.rest().data.empty());
    }
    TestRawTag none;
    // Without data the data element is omitted, but rest itself is still written.
    QCOMPARE(xmlOf(none, ctx), QByteArray("<TestRawTag><rest/></TestRawTag>"));
}

// TestHooked supplies its own dump, which counts its calls and replaces the usual heading and
// field lines entirely.
void tst_RecordCodec::handWrittenOperation()
{
    SwfContext ctx;
    TestHooked hooked;
    hooked.setV(3);
    MessageCapture capture;
    hooked.dump(0, &ctx);
    QCOMPARE(hooked.dumps, 1);
    QCOMPARE(capture.outText(), QByteArray("hooked 3\n"));
    // The other operations still come from the table.
    QCOMPARE(writtenBytes(hooked, ctx).toHex(), QByteArray("03"));
}

// The moc output is included at the end because the Q_OBJECT class is declared in this source file
// and not in a header; its code needs the class declaration before it.
QV_TEST_APPLESS_MAIN(tst_RecordCodec)
#include "tst_RecordCodec.moc"
