/*
 * Takes button records, button conditions and clip events from XML to bytes and back, and checks
 * both forms against text written out by hand. An element is parsed into a record, the record is
 * written as bytes and as XML, and the bytes are read into a second record that must give the same
 * results. The context carries the tag version, the SWF version and whether a record is the last
 * of its list; these decide which fields exist, so they must be set before a pass. Further tests
 * cover lists, where distances and end markers separate the records, and the parse traces.
 */
#include "swf/MessageCapture.h"
#include "swf/RecordFixture.h"
#include "swf/codec/BitReader.h"
#include "swf/records/ActionRecords.h"
#include "swf/records/ButtonRecords.h"
#include "swf/records/CodecTestRecords.h"

#include <QtTest>

#include <cstring>
#include <memory>

using swf::SwfContext;

namespace {

// Button records, conditions and clip events by element name; tags through their registry.
swf::SwfItem *byName(const char *name)
{
    // The lookups run in a fixed order and the first match wins. A null result passes the name on
    // to the next registry.
    if (swf::SwfItem *item = swf::Button::getByName(name))
        return item;
    if (swf::SwfItem *item = swf::Condition::getByName(name))
        return item;
    if (swf::SwfItem *item = swf::Event::getByName(name))
        return item;
    return swf::SwfTag::getByName(name);
}

// Hands byName() to the parser as its lookup, so one helper serves single records and whole tags
// alike. The caller owns the result.
std::unique_ptr<swf::SwfItem> fromXml(const QByteArray &xml, SwfContext &ctx)
{
    return parsedRecord(xml, ctx, byName);
}

// The record types carry no header that tells them apart, so the element name picks the reader.
// Anything else is read as a tag, which starts with its own header. The end argument is a position
// in the buffer, not a length; the two agree here because reading starts at 0.
std::unique_ptr<swf::SwfItem> readBack(const char *name, const QByteArray &bytes, SwfContext &ctx)
{
    swf::BitReader reader = readerOver(bytes);
    const int end = int(bytes.size());
    if (strcmp(name, "Button") == 0)
        return std::unique_ptr<swf::SwfItem>(swf::Button::get(reader, end, &ctx));
    if (strcmp(name, "Condition") == 0)
        return std::unique_ptr<swf::SwfItem>(swf::Condition::get(reader, end, &ctx));
    if (strcmp(name, "Event") == 0)
        return std::unique_ptr<swf::SwfItem>(swf::Event::get(reader, end, &ctx));
    return std::unique_ptr<swf::SwfItem>(swf::SwfTag::read(reader, end, &ctx));
}

// Sets the values a lone record needs but does not hold itself. isLast matters to a Condition,
// which is written with distance 0 when it is the last one.
SwfContext context(int tagVersion, int swfVersion, bool isLast)
{
    SwfContext ctx;
    ctx.tagVersion = uint8_t(tagVersion);
    ctx.swfVersion = swfVersion;
    ctx.isLast = isLast;
    return ctx;
}

}

// Only xmlToBytes() runs from a table. The other tests build their input in place, because they
// look at several records in a row or at the messages.
class tst_ButtonRecords : public QObject
{
    Q_OBJECT

private slots:
    void xmlToBytes_data();
    void xmlToBytes();
    void conditionDistancesInTheirList();
    void conditionReadsUpToItsDistance();
    void eventListEndsAtItsMarker();
    void parseTracesNameTheirConditions();
};

void tst_ButtonRecords::xmlToBytes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("tagVersion");
    QTest::addColumn<int>("swfVersion");
    QTest::addColumn<bool>("isLast");
    // The hex strings are split at field borders. Output XML is compared as exact text, so xmlBack
    // also lists attributes that the input left out.
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("warnings");
    QTest::addColumn<QByteArray>("xmlBack");

    const QByteArray none;
    QTest::newRow("button without state") << QByteArray("<Button/>") << 2 << 8 << false << QByteArray("00") << none
                                          << QByteArray(R"(<Button hitTest="0" down="0" over="0" up="0"/>)");
    // Without a state nothing else is read, whatever the element holds.
    QTest::newRow("button without state, with an id")
        << QByteArray(R"(<Button objectID="3"><transform><Transform transX="5"/></transform></Button>)") << 2 << 8 << false
        << QByteArray("00") << none << QByteArray(R"(<Button hitTest="0" down="0" over="0" up="0"/>)");
    const QByteArray down = R"(<Button hitTest="0" down="1" over="0" up="0" objectID="3" depth="1"><transform><Transform transX="0" transY="0"/></transform></Button>)";
    // 04 is the down bit, followed by ID 3 and depth 1 as little-endian words and one byte for the
    // empty transform. With tag version 1 the record ends there.
    QTest::newRow("down 5 reads 1, version 1")
        << QByteArray(R"(<Button down="5" objectID="3" depth="1"><transform><Transform transX="0" transY="0"/></transform></Button>)") << 1 << 8
        << false << QByteArray("04" "0300" "0100" "00") << none << down;
    // The input has no transform, yet a default one is written as 00. From tag version 2 a colour
    // transform follows, here another 00, and both appear in the XML that comes back.
    QTest::newRow("up, version 2 adds the colour transform")
        << QByteArray(R"(<Button up="1" objectID="3" depth="1"/>)") << 2 << 8 << false
        << QByteArray("01" "0300" "0100" "00" "00") << none
        << QByteArray(R"(<Button hitTest="0" down="0" over="0" up="1" objectID="3" depth="1"><transform><Transform transX="0" transY="0"/></transform><colorTransform><ColorTransform2/></colorTransform></Button>)");

    const QByteArray endOnly = R"(<Condition next="0" menuEnter="0" pointerReleaseOutside="0" pointerDragEnter="0" pointerDragLeave="0" pointerReleaseInside="0" pointerPush="0" pointerLeave="0" pointerEnter="0" key="0" menuLeave="0"><actions><EndAction/></actions></Condition>)";
    // The attribute next="9" has no effect: the last condition is written with 0.
    QTest::newRow("last condition: next 0") << QByteArray(R"(<Condition next="9" key="0"><actions><EndAction/></actions></Condition>)")
                                            << 2 << 8 << true << QByteArray("0000" "00" "00" "00") << none << endOnly;
    // The distance runs from the start of the record and includes its own two bytes: 2 + 1 + 1 and
    // one action byte make 5. The expected text is copied first because replace() changes a
    // QByteArray in place.
    QTest::newRow("condition before another: next 5")
        << QByteArray(R"(<Condition key="0"><actions><EndAction/></actions></Condition>)") << 2 << 8 << false
        << QByteArray("0500" "00" "00" "00") << none << QByteArray(endOnly).replace(R"(next="0")", R"(next="5")");
    // A missing key gives a warning and counts as 0. Stop (07) and EndAction (00) take two bytes,
    // so the distance is 6.
    QTest::newRow("condition without key")
        << QByteArray(R"(<Condition pointerPush="1"><actions><Stop/><EndAction/></actions></Condition>)") << 2 << 8 << false
        << QByteArray("0600" "04" "00" "0700") << QByteArray("WARNING: no key property in Condition element\n")
        << QByteArray(R"(<Condition next="6" menuEnter="0" pointerReleaseOutside="0" pointerDragEnter="0" pointerDragLeave="0" pointerReleaseInside="0" pointerPush="1" pointerLeave="0" pointerEnter="0" key="0" menuLeave="0"><actions><Stop/><EndAction/></actions></Condition>)");
    // The second flag byte holds the key above the menu-leave bit: 13 * 2 + 1 = 27, or 1b. An
    // empty action list adds no bytes.
    QTest::newRow("condition key and menu leave")
        << QByteArray(R"(<Condition key="13" menuLeave="1" menuEnter="1"/>)") << 2 << 8 << true
        << QByteArray("0000" "80" "1b") << none
        << QByteArray(R"(<Condition next="0" menuEnter="1" pointerReleaseOutside="0" pointerDragEnter="0" pointerDragLeave="0" pointerReleaseInside="0" pointerPush="0" pointerLeave="0" pointerEnter="0" key="13" menuLeave="1"><actions/></Condition>)");

    // An event whose flags are all zero consists of the flags alone, with neither a length nor
    // actions. That is two words here and one word in version 5.
    QTest::newRow("end event, version 8") << QByteArray("<Event/>") << 2 << 8 << false << QByteArray("00000000") << none
                                          << QByteArray(R"(<Event flags1="0" flags2="0"/>)");
    QTest::newRow("end event, version 5") << QByteArray("<Event/>") << 2 << 5 << false << QByteArray("0000") << none
                                          << QByteArray(R"(<Event flags1="0"/>)");
    const QByteArray load = R"(<Event flags1="0x200"><actions><Stop/><EndAction/></actions></Event>)";
    // 0x200 is stored as 0002, then come the second word and a 32-bit length of 2 that counts the
    // action bytes. The XML gives the flags back in decimal, as 512.
    QTest::newRow("load event, version 8") << load << 2 << 8 << false << QByteArray("0002" "0000" "02000000" "07" "00")
                                           << none
                                           << QByteArray(R"(<Event flags1="512" flags2="0"><actions><Stop/><EndAction/></actions></Event>)");
    // Before version 6 there is no second word, and no attribute for it is read.
    QTest::newRow("load event, version 5")
        << QByteArray(R"(<Event flags1="0x200" flags2="7"><actions><Stop/><EndAction/></actions></Event>)") << 2 << 5 << false
        << QByteArray("0002" "02000000" "07" "00") << none
        << QByteArray(R"(<Event flags1="512"><actions><Stop/><EndAction/></actions></Event>)");
    // One non-zero word is enough: flags1 is 0, but the length and the actions still follow.
    QTest::newRow("second word alone, version 6")
        << QByteArray(R"(<Event flags2="1"><actions><EndAction/></actions></Event>)") << 2 << 6 << false
        << QByteArray("0000" "0100" "01000000" "00") << none
        << QByteArray(R"(<Event flags1="0" flags2="1"><actions><EndAction/></actions></Event>)");
}

void tst_ButtonRecords::xmlToBytes()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, tagVersion);
    QFETCH(int, swfVersion);
    QFETCH(bool, isLast);
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, warnings);
    QFETCH(QByteArray, xmlBack);

    // Must exist before the parsing, because the warning about a missing key is issued there.
    MessageCapture capture;
    SwfContext ctx = context(tagVersion, swfVersion, isLast);
    std::unique_ptr<swf::SwfItem> record = fromXml(xml, ctx);
    QVERIFY(record);
    QCOMPARE(capture.errText(), warnings);
    // Each pass starts from a fresh context, so nothing that an earlier pass changed in it can
    // affect the next result.
    ctx = context(tagVersion, swfVersion, isLast);
    // Starts as true, so the check below fails unless the helper clears it.
    bool refused = true;
    const QByteArray bytes = written(*record, ctx, &refused);
    QCOMPARE(bytes.toHex(), hex);
    QVERIFY(!refused);
    ctx = context(tagVersion, swfVersion, isLast);
    QCOMPARE(xmlOf(*record, ctx), xmlBack);

    // The bytes read back to the same bytes and the same XML.
    SwfContext readCtx = context(tagVersion, swfVersion, isLast);
    std::unique_ptr<swf::SwfItem> back = readBack(record->elementName(), bytes, readCtx);
    readCtx = context(tagVersion, swfVersion, isLast);
    QCOMPARE(written(*back, readCtx).toHex(), hex);
    readCtx = context(tagVersion, swfVersion, isLast);
    QCOMPARE(xmlOf(*back, readCtx), xmlBack);
    QCOMPARE(capture.outText(), QByteArray());
    // Still the same text as after the parsing, so neither writing nor reading back added a
    // warning.
    QCOMPARE(capture.errText(), warnings);
}

void tst_ButtonRecords::conditionDistancesInTheirList()
{
    // Each condition but the last says how far the next one is, whatever its attribute said.
    const QByteArray xml = R"(<TestButtonTag version="2"><buttons><Button over="1" objectID="1" depth="2"/><Button/></buttons><conditions>)"
                           R"(<Condition next="0" key="0"><actions><Stop/><Play/><EndAction/></actions></Condition>)"
                           R"(<Condition key="0"><actions><EndAction/></actions></Condition>)"
                           R"(<Condition next="77" key="0"><actions><EndAction/></actions></Condition></conditions></TestButtonTag>)";
    MessageCapture capture;
    SwfContext ctx;
    ctx.swfVersion = 8;
    std::unique_ptr<swf::SwfItem> tag = fromXml(xml, ctx);
    const QByteArray bytes = written(*tag, ctx);
    // The low six bits of the header word are all set, which in SWF means that a 32-bit length
    // follows: 1a, or 26 bytes. These are the version, a button of 7 bytes, the 00 that ends the
    // buttons, and conditions of 7, 5 and 5 bytes. The first condition has 4 bytes before its 3
    // action bytes, hence its distance of 7.
    QCOMPARE(bytes.toHex(), QByteArray("bffc" "1a000000" "02" "02" "0100" "0200" "00" "00" "00" "0700" "0000" "070600"
                                       "0500" "0000" "00" "0000" "0000" "00"));
    auto &holder = static_cast<swf::TestButtonTag &>(*tag);
    // Writing leaves the computed distances in the records themselves: the first attribute said 0
    // and is now 7, the last said 77 and is now 0.
    QCOMPARE(int(holder.conditions().at(0)->next()), 7);
    QCOMPARE(int(holder.conditions().at(2)->next()), 0);

    SwfContext readCtx;
    readCtx.swfVersion = 8;
    std::unique_ptr<swf::SwfItem> back = readBack("TestButtonTag", bytes, readCtx);
    auto &read = static_cast<swf::TestButtonTag &>(*back);
    // The empty Button that ends the list is kept as a record, so it counts here and is written
    // out again.
    QCOMPARE(read.buttons().count(), 2);
    QCOMPARE(read.conditions().count(), 3);
    QCOMPARE(read.conditions().at(0)->actions().count(), 3);
    QCOMPARE(written(*back, readCtx).toHex(), bytes.toHex());
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

void tst_ButtonRecords::conditionReadsUpToItsDistance()
{
    // The first condition's actions end where its distance says, though more
    // actions follow in the tag; the last one reads to the end of the tag.
    const QByteArray body = QByteArray::fromHex("0500" "0000" "00" "0000" "0008" "07" "00");
    MessageCapture capture;
    SwfContext ctx;
    // Tracing sends its lines to the captured error text, where the offset message is looked for
    // below.
    ctx.debugTrace = true;
    swf::BitReader reader(reinterpret_cast<const uint8_t *>(body.constData()), int(body.size()));
    // The end passed in is that of the whole body. The distance of 5 replaces it, which leaves one
    // action byte after the 4 bytes of distance and flags.
    std::unique_ptr<swf::Condition> first(swf::Condition::get(reader, int(body.size()), &ctx));
    QCOMPARE(first->actions().count(), 1);
    QCOMPARE(reader.pos, 5);
    std::unique_ptr<swf::Condition> last(swf::Condition::get(reader, int(body.size()), &ctx));
    QCOMPARE(last->actions().count(), 2);
    // The key byte is 08; above the lowest bit, which is menuLeave, that gives 4.
    QCOMPARE(int(last->key()), 4);
    QCOMPARE(reader.pos, int(body.size()));
    QVERIFY(capture.errText().contains("- has next offset, setting end to current+5\n"));
    // The last condition has distance 0, so it keeps the end it was given and adds no such line.
    QCOMPARE(capture.errText().count("- has next offset"), 1);
}

void tst_ButtonRecords::eventListEndsAtItsMarker()
{
    // A load event and the end marker; the bytes after the marker are not events.
    const QByteArray body = QByteArray::fromHex("0002" "0000" "02000000" "0700" "00000000" "0002");
    // A long header with a length of 16: 10 bytes of load event, 4 bytes of marker and 2 bytes
    // left over.
    QByteArray tag = QByteArray::fromHex("fffc") + QByteArray::fromHex("10000000") + body;
    MessageCapture capture;
    SwfContext ctx;
    ctx.swfVersion = 8;
    std::unique_ptr<swf::SwfItem> read = readBack("TestEventTag", tag, ctx);
    auto &holder = static_cast<swf::TestEventTag &>(*read);
    // The marker is itself stored as an event, like the empty Button of a button list.
    QCOMPARE(holder.events().count(), 2);
    QCOMPARE(int(holder.events().at(0)->actionLength()), 2);
    QCOMPARE(holder.events().at(0)->actions().count(), 2);
    // The header takes 6 bytes, so the events stop at 6 + 10 + 4 = 20 while the tag ends at 6 + 16
    // = 22. Leftover bytes give a warning and the tag is still returned.
    QCOMPARE(capture.errText(), QByteArray("WARNING: end of tag TestEventTag is @20, should be @22\n"));
}

void tst_ButtonRecords::parseTracesNameTheirConditions()
{
    // A button of 7 bytes and an event of 9, read one after the other from the same reader.
    const QByteArray bytes = QByteArray::fromHex("01" "0300" "0100" "00" "00" "0002" "0000" "01000000" "00");
    MessageCapture capture;
    // Tag version 2 and SWF version 8 make both version conditions true, as the expected lines
    // require.
    SwfContext ctx = context(2, 8, false);
    ctx.debugTrace = true;
    swf::BitReader reader(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
    std::unique_ptr<swf::Button> button(swf::Button::get(reader, int(bytes.size()), &ctx));
    std::unique_ptr<swf::Event> event(swf::Event::get(reader, int(bytes.size()), &ctx));
    QCOMPARE(reader.pos, int(bytes.size()));
    const QByteArray trace = capture.errText();
    int at = 0;
    // Each search starts at the previous match, so the order is checked as well as the text. The
    // conditions must match character for character, spacing included: swfVersion>=6 has no blanks
    // where tagVersion >= 2 does.
    for (const char *line : {"PARSE IF hitTest || down || over || up - TRUE\n", "PARSE IF ctx->tagVersion >= 2 - TRUE\n",
                             "PARSE IF ctx->swfVersion>=6 - TRUE\n", "PARSE IF (flags1 | flags2) - TRUE\n"}) {
        at = int(trace.indexOf(line, at));
        // A missing line gives -1 and ends the test here, naming that line, before -1 could serve
        // as the next starting point.
        QVERIFY2(at >= 0, line);
    }
}

QV_TEST_GUILESS_MAIN(tst_ButtonRecords)
#include "tst_ButtonRecords.moc"
