/*
 * Checks that action and stack records survive the trip between XML, records and bytes, down to
 * exact bytes, XML text and messages. The usual path is fromXml, written, readBack and xmlOf, with
 * one SwfContext handed through and a MessageCapture holding what the codec prints. Byte-level
 * cases feed a TestActionList directly, so that the end of the list can be set apart from the end
 * of the input. The last two tests go through a whole SwfDocument, where an unwritable action
 * shows as a refused save and a good movie must match a stored file.
 */
#include "swf/DocumentFixture.h"
#include "swf/MessageCapture.h"
#include "swf/RecordFixture.h"
#include "swf/SwfDocument.h"
#include "swf/codec/BitReader.h"
#include "swf/records/ActionRecords.h"
#include "swf/records/CodecTestRecords.h"
#include "swf/records/StackRecords.h"

#include <QtTest>

#include <memory>

namespace {

// An action or a stack item made by the registry that knows the element's name.
swf::SwfItem *byName(const char *name)
{
    // The registries are asked in turn, and the first that knows the name gives a new record,
    // which parsedRecord or the caller's unique_ptr then owns. The tags come last and serve the
    // TestActionList rows.
    if (swf::SwfItem *action = swf::SwfAction::getByName(name))
        return action;
    if (swf::SwfItem *item = swf::SwfStackItem::getByName(name))
        return item;
    return swf::SwfTag::getByName(name);
}

std::unique_ptr<swf::SwfItem> fromXml(const QByteArray &xml, swf::SwfContext &ctx)
{
    return parsedRecord(xml, ctx, byName);
}

// Reads one record of the kind that wrote it: an action list holder, an action or a stack item.
std::unique_ptr<swf::SwfItem> readBack(const swf::SwfItem &like, const QByteArray &bytes, swf::SwfContext &ctx)
{
    // The bytes alone do not tell the kind, since the codes overlap: 07 is Stop as an action and
    // the start of a StackInteger as a pushed value. The dynamic type of the record that was
    // written therefore picks the reader.
    swf::BitReader reader = readerOver(bytes);
    if (dynamic_cast<const swf::SwfStackItem *>(&like))
        return std::unique_ptr<swf::SwfItem>(swf::SwfStackItem::read(reader, int(bytes.size()), &ctx));
    if (dynamic_cast<const swf::SwfAction *>(&like))
        return std::unique_ptr<swf::SwfItem>(swf::SwfAction::read(reader, int(bytes.size()), &ctx));
    return std::unique_ptr<swf::SwfItem>(swf::SwfTag::read(reader, int(bytes.size()), &ctx));
}

}

// Qt Test runs each slot ending in _data before the slot it is named after, which then runs once
// per row and takes its columns with QFETCH. A column name therefore has to match the variable
// fetched.
class tst_ActionRecords : public QObject
{
    Q_OBJECT

private slots:
    void registryRows_data();
    void registryRows();
    void xmlToBytes_data();
    void xmlToBytes();
    void missingArgumentNames();
    void bytesToRecords_data();
    void bytesToRecords();
    void traceAttributes_data();
    void traceAttributes();
    void dumpsAndTraces();
    void unwritableActionsRefuseTheSave_data();
    void unwritableActionsRefuseTheSave();
    void movieWithActionsMatchesGolden();
};

void tst_ActionRecords::registryRows_data()
{
    // The rows come from the registries themselves, so a newly registered class is tested without
    // being listed here.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("isAction");
    int actions = 0;
    for (const swf::RegistryRow &row : swf::SwfAction::registry().rows) {
        // Names starting with Test are left out of the rows and of the count below.
        if (QByteArray(row.name).startsWith("Test"))
            continue;
        QTest::newRow(row.name) << QByteArray(row.name) << row.code << true;
        ++actions;
    }
    for (const swf::RegistryRow &row : swf::SwfStackItem::registry().rows)
        QTest::newRow(row.name) << QByteArray(row.name) << row.code << false;
    // A class that dropped out of a registry would merely lose its row, with nothing failing. The
    // fixed counts catch that, and have to be changed together with the registries.
    QCOMPARE(actions, 101);
    QCOMPARE(swf::SwfStackItem::registry().rows.size(), size_t(10));
}

// Every class: made by its name with its code, its XML goes to bytes and back to
// the same XML, and the written header reads back as the same class.
void tst_ActionRecords::registryRows()
{
    QFETCH(QByteArray, name);
    QFETCH(int, code);
    QFETCH(bool, isAction);
    MessageCapture capture;
    swf::SwfContext ctx;
    std::unique_ptr<swf::SwfItem> made(byName(name.constData()));
    QVERIFY(made);
    QCOMPARE(made->code(), code);
    // The row with code -1 stands for no code that can be written, and the write below would be
    // refused. 0x89 has no class of its own, so its bytes read back as UnknownAction.
    if (code == -1)
        static_cast<swf::SwfAction *>(made.get())->type = 0x89;
    const QByteArray xml = xmlOf(*made, ctx);
    std::unique_ptr<swf::SwfItem> parsed = fromXml(xml, ctx);
    QVERIFY(parsed);
    // The record read from bytes is compared with this XML, not with the first one, so a
    // difference that parsing makes to a fresh record's XML does not fail the test.
    const QByteArray xmlAgain = xmlOf(*parsed, ctx);
    // Starts at the failing value, so the check below passes only if the write clears it.
    bool refused = true;
    const QByteArray bytes = written(*parsed, ctx, &refused);
    QVERIFY(!refused);
    std::unique_ptr<swf::SwfItem> read = readBack(*parsed, bytes, ctx);
    QVERIFY(read);
    QCOMPARE(QByteArray(read->elementName()), name);
    QCOMPARE(read->code(), code == -1 ? 0x89 : code);
    QCOMPARE(xmlOf(*read, ctx), xmlAgain);
    // isAction keeps the stack items out, whose codes also lie below 0x80, and code >= 0 keeps out
    // UnknownAction. For example Play must give 06, and CallFrame, code 0x9E, must give 9E0000.
    if (isAction && code >= 0 && (code < 0x80 || code == 0x9E)) {
        // The operand-free actions: the code byte (with a zero length from 0x80 up) and an empty element.
        QCOMPARE(xml, "<" + name + "/>");
        QCOMPARE(bytes.toHex(), (code < 0x80 ? QByteArray(1, char(code)) : QByteArray(1, char(code)) + hex("0000")).toHex());
    }
}

void tst_ActionRecords::xmlToBytes_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("bytes");
    // What the record writes after parsing, which differs from the input where a value was
    // defaulted, recounted, cut to its width or printed in another base.
    QTest::addColumn<QByteArray>("backXml"); // empty: the input itself
    // The error text followed by the output text. An empty value demands that parsing and writing
    // print nothing.
    QTest::addColumn<QByteArray>("message");

    // The start tag that DeclareFunction2 writes, with each flag spelled out. The rows below patch
    // it with replace, which changes nothing when its pattern is not found, so an edit here has to
    // keep the patterns matching.
    const QByteArray f2 = R"(<DeclareFunction2 name="f" argc="0" regc="1" preloadThis="1" suppressThis="0" )"
                          R"(preloadArguments="0" suppressArguments="0" preloadSuper="0" suppressSuper="0" )"
                          R"(preloadRoot="0" preloadParent="0" preloadGlobal="0" reserved="0">)";

    // Actions.
    QTest::newRow("Play") << QByteArray("<Play/>") << hex("06") << QByteArray() << QByteArray();
    // The offset is accepted on input and left out on output, as it belongs to the trace
    // attributes.
    QTest::newRow("EndAction") << QByteArray(R"(<EndAction file_offset="9"/>)") << hex("00")
                               << QByteArray("<EndAction/>") << QByteArray();
    // From code 0x80 up a two-byte length follows the code, even when there are no operands.
    QTest::newRow("CallFrame") << QByteArray("<CallFrame/>") << hex("9E0000") << QByteArray() << QByteArray();
    // Numbers are little-endian: 0200 is the length 2 and 0500 is frame 5.
    QTest::newRow("GotoFrame") << QByteArray(R"(<GotoFrame frame="5"/>)") << hex("8102000500") << QByteArray()
                               << QByteArray();
    // Hexadecimal input is understood, and the value comes back in decimal.
    QTest::newRow("StoreRegister") << QByteArray(R"(<StoreRegister reg="0x1F"/>)") << hex("8701001F")
                                   << QByteArray(R"(<StoreRegister reg="31"/>)") << QByteArray();
    QTest::newRow("GetURL empty target") << QByteArray(R"(<GetURL url="a" target=""/>)") << hex("830300610000")
                                         << QByteArray() << QByteArray();
    // A missing string becomes the literal text [undefined]. The length 0E is 14: two bytes for
    // "a" with its terminator, and twelve for the eleven characters with theirs.
    QTest::newRow("GetURL without target")
        << QByteArray(R"(<GetURL url="a"/>)") << hex("830E006100") + "[undefined]" + hex("00")
        << QByteArray(R"(<GetURL url="a" target="[undefined]"/>)")
        << QByteArray("WARNING: no target property in GetURL element\n");
    QTest::newRow("WaitForFrameDynamic") << QByteArray(R"(<WaitForFrameDynamic skip="3"/>)") << hex("8D010003")
                                         << QByteArray() << QByteArray();
    // Flags 05 are the catch bit 1 plus bit 4 for a register. The operands take 8 bytes: one of
    // flags, three sizes of two bytes, and the register.
    QTest::newRow("Try catching in a register")
        << QByteArray(R"(<Try doFinally="0" doCatch="1" trySize="4" catchSize="3" finallySize="0" reg="2"/>)")
        << hex("8F08000504000300000002") << QByteArray() << QByteArray();
    // Without reg the register bit and the register byte both go, so the length falls from 8 to 7.
    QTest::newRow("Try without register")
        << QByteArray(R"(<Try doFinally="0" doCatch="1" trySize="4" catchSize="3" finallySize="0"/>)")
        << hex("8F070001040003000000") << QByteArray() << QByteArray();
    // A flag is a single bit, so doCatch 7 comes back as 1. The finallySize left out counts as 0.
    QTest::newRow("Try flags and sizes")
        << QByteArray(R"(<Try doCatch="7" trySize="10" catchSize="4" reg="1"/>)") << hex("8F0800050A000400000001")
        << QByteArray(R"(<Try doFinally="0" doCatch="1" trySize="10" catchSize="4" finallySize="0" reg="1"/>)")
        << QByteArray();
    // The register bit follows from the presence of reg, not from the attribute claiming it, so
    // the flags are 01.
    QTest::newRow("Try claiming a register without one")
        << QByteArray(R"(<Try catchInRegister="1" doCatch="1"/>)") << hex("8F070001000000000000")
        << QByteArray(R"(<Try doFinally="0" doCatch="1" trySize="0" catchSize="0" finallySize="0"/>)")
        << QByteArray();
    // The offset is stored in 16 bits and read back unsigned: -10 becomes 65536 - 10 = 65526, with
    // the same bytes.
    QTest::newRow("BranchAlways backwards") << QByteArray(R"(<BranchAlways byteOffset="-10"/>)") << hex("990200F6FF")
                                            << QByteArray(R"(<BranchAlways byteOffset="65526"/>)") << QByteArray();
    // argc is recounted from the names held, so 9 becomes 2. The body length 7 is kept as given,
    // since this record does not hold the body.
    QTest::newRow("DeclareFunction")
        << QByteArray(R"(<DeclareFunction name="f" argc="9" length="7"><args><String value="a"/>)"
                      R"(<String value="b"/></args></DeclareFunction>)")
        << hex("9B0A0066000200610062000700")
        << QByteArray(R"(<DeclareFunction name="f" argc="2" length="7"><args><String value="a"/>)"
                      R"(<String value="b"/></args></DeclareFunction>)")
        << QByteArray();
    // Here the body is held, so its length is worked out: one byte for Play, whatever the 40 says.
    // The action's own length 9 covers the operands up to that body length and leaves the body
    // out.
    QTest::newRow("DeclareFunction2 with a body")
        << QByteArray(R"(<DeclareFunction2 name="f" regc="1" preloadThis="1" reserved="0" length="40">)"
                      R"(<args/><actions><Play/></actions></DeclareFunction2>)")
        << hex("8E090066000000010100010006") << f2 + "<args/><actions><Play/></actions></DeclareFunction2>"
        << QByteArray();
    // Flag bytes 80 01 are preloadParent as the top bit of the first byte and preloadGlobal as the
    // lowest of the second. preloadParent 2 is written as 1, so a value that is not zero sets the
    // flag, not its lowest bit. argc is recounted from 3 to 2.
    QTest::newRow("DeclareFunction2 flags and parameters")
        << QByteArray(R"(<DeclareFunction2 name="f" argc="3" regc="2" preloadParent="2" preloadGlobal="1" )"
                      R"(reserved="0"><args><Parameter reg="1" name="a"/><Parameter reg="2" name="b"/></args>)"
                      R"(<actions><Stop/><EndAction/></actions></DeclareFunction2>)")
        << hex("8E0F0066000200028001016100026200020007" "00")
        << QByteArray(f2)
               .replace(R"(argc="0" regc="1")", R"(argc="2" regc="2")")
               .replace(R"(preloadParent="0")", R"(preloadParent="1")")
               .replace(R"(preloadThis="1")", R"(preloadThis="0")")
               .replace(R"(preloadGlobal="0")", R"(preloadGlobal="1")")
               + R"(<args><Parameter reg="1" name="a"/><Parameter reg="2" name="b"/></args>)"
                 R"(<actions><Stop/><EndAction/></actions></DeclareFunction2>)"
        << QByteArray();
    // The missing counts and flags become 0 silently, and the missing lists come back as empty
    // elements. Only reserved is reported.
    QTest::newRow("DeclareFunction2 without reserved")
        << QByteArray(R"(<DeclareFunction2 name=""/>)") << hex("8E08000000000000000000")
        << QByteArray(f2).replace(R"(name="f")", R"(name="")")
               .replace(R"(regc="1")", R"(regc="0")")
               .replace(R"(preloadThis="1")", R"(preloadThis="0")")
               + "<args/><actions/></DeclareFunction2>"
        << QByteArray("WARNING: no reserved property in DeclareFunction2 element\n");
    // Blanks around the base64 text are ignored: q80= gives the two bytes AB CD.
    QTest::newRow("unknown action with data")
        << QByteArray("<UnknownAction id=\"0x89\"><data>\n  q80= </data></UnknownAction>") << hex("890200ABCD")
        << QByteArray(R"(<UnknownAction id="0x89"><data>q80=</data></UnknownAction>)") << QByteArray();
    // A line break inside the base64 text spoils it, and the action is left without data. The id
    // is read as hexadecimal even without 0x.
    QTest::newRow("unknown action with broken base64")
        << QByteArray("<UnknownAction id=\"A1\"><data>q8\n0=</data></UnknownAction>") << hex("A10000")
        << QByteArray(R"(<UnknownAction id="0xA1"/>)") << QByteArray();
    // Text, comments and unknown elements leave no empty slot in the list. The header 83FB is
    // little-endian FB83, whose low six bits give the length 3.
    QTest::newRow("unknown element skipped in a list")
        << QByteArray("<TestActionList><actions><Play/>text<Bogus/><!-- c --><Stop/><EndAction/></actions>"
                      "</TestActionList>")
        << hex("83FB060700") << QByteArray("<TestActionList><actions><Play/><Stop/><EndAction/></actions></TestActionList>")
        << QByteArray();

    // Pushed values.
    QTest::newRow("PushData") << QByteArray(R"(<PushData><items><StackString value="x"/><StackInteger value="2"/>)"
                                            R"(</items></PushData>)")
                              << hex("9608000078000702000000") << QByteArray() << QByteArray();
    QTest::newRow("PushData empty items") << QByteArray("<PushData><items/></PushData>") << hex("960000")
                                          << QByteArray() << QByteArray();
    // A record without the items element is the same as one with an empty list, and writes the
    // empty element.
    QTest::newRow("PushData without items") << QByteArray("<PushData/>") << hex("960000")
                                            << QByteArray("<PushData><items/></PushData>") << QByteArray();
    // An unknown item is skipped without a message, and the length 2 counts the two that remain.
    QTest::newRow("PushData skips unknown items")
        << QByteArray("<PushData><items><StackNull/><StackNothing/> <StackUndefined/></items></PushData>")
        << hex("9602000203") << QByteArray("<PushData><items><StackNull/><StackUndefined/></items></PushData>")
        << QByteArray();
    // A double is written with its high 32-bit word first, each word little-endian: 1.0 is
    // 3FF00000 00000000 and gives 0000F03F 00000000.
    QTest::newRow("StackDouble 1") << QByteArray(R"(<StackDouble value="1"/>)") << hex("060000F03F00000000")
                                   << QByteArray(R"(<StackDouble value="1.000000000000000"/>)") << QByteArray();
    // A float is a plain little-endian word: 1.0 is 3F800000 and gives 0000803F.
    QTest::newRow("StackFloat 1") << QByteArray(R"(<StackFloat value="1"/>)") << hex("010000803F")
                                  << QByteArray(R"(<StackFloat value="1.000000000000000"/>)") << QByteArray();
    // The digits that come back are those of the nearest 32-bit float, not of the decimal that was
    // given.
    QTest::newRow("StackFloat 0.1") << QByteArray(R"(<StackFloat value="0.1"/>)") << hex("01CDCCCC3D")
                                    << QByteArray(R"(<StackFloat value="0.1000000014901161"/>)") << QByteArray();
    QTest::newRow("StackInteger -1") << QByteArray(R"(<StackInteger value="-1"/>)") << hex("07FFFFFFFF")
                                     << QByteArray() << QByteArray();
    // A leading zero makes the number octal, so 010 is 8.
    QTest::newRow("StackInteger octal") << QByteArray(R"(<StackInteger value="010"/>)") << hex("0708000000")
                                        << QByteArray(R"(<StackInteger value="8"/>)") << QByteArray();
    // This index has two bytes: 300 is 0x012C, written 2C01.
    QTest::newRow("StackLargeDictionaryLookup 300") << QByteArray(R"(<StackLargeDictionaryLookup index="300"/>)")
                                                    << hex("092C01") << QByteArray() << QByteArray();
    // The short form has one byte for its index, so 300 is cut silently to 300 - 256 = 44.
    QTest::newRow("StackDictionaryLookup 300") << QByteArray(R"(<StackDictionaryLookup index="300"/>)")
                                               << hex("082C") << QByteArray(R"(<StackDictionaryLookup index="44"/>)")
                                               << QByteArray();
    QTest::newRow("StackRegister") << QByteArray(R"(<StackRegister reg="3"/>)") << hex("0403") << QByteArray()
                                   << QByteArray();
    QTest::newRow("StackString abc") << QByteArray(R"(<StackString value="abc"/>)") << hex("0061626300")
                                     << QByteArray() << QByteArray();
    QTest::newRow("StackString without value")
        << QByteArray("<StackString/>") << hex("00") + "[undefined]" + hex("00")
        << QByteArray(R"(<StackString value="[undefined]"/>)")
        << QByteArray("WARNING: no value property in StackString element\n");
    QTest::newRow("StackNull") << QByteArray("<StackNull/>") << hex("02") << QByteArray() << QByteArray();
    QTest::newRow("StackUndefined") << QByteArray("<StackUndefined/>") << hex("03") << QByteArray() << QByteArray();
    // Unlike the function flags, this value is a plain byte and is not reduced to 0 or 1.
    QTest::newRow("StackBoolean 2") << QByteArray(R"(<StackBoolean value="2"/>)") << hex("0502") << QByteArray()
                                    << QByteArray();
    // The word is not a number and reads as 0, so "true" ends up false.
    QTest::newRow("StackBoolean true") << QByteArray(R"(<StackBoolean value="true"/>)") << hex("0500")
                                       << QByteArray(R"(<StackBoolean value="0"/>)") << QByteArray();

    // The constant pool.
    QTest::newRow("Dictionary")
        << QByteArray(R"(<Dictionary><strings><String value="Object"/><String value="registerClass"/></strings>)"
                      R"(</Dictionary>)")
        << hex("8817000200") + "Object" + hex("00") + "registerClass" + hex("00") << QByteArray() << QByteArray();
    // Only the String elements are counted and written: two of them, in 2 + 2 + 3 = 7 bytes with
    // the count. The length attribute has no influence on either number.
    QTest::newRow("Dictionary ignores comments, blanks and length")
        << QByteArray("<Dictionary length=\"5\"><strings>\n <!-- pool -->\n <String value=\"x\"/> <UChar value=\"1\"/>"
                      "<String value=\"yz\"/>\n</strings></Dictionary>")
        << hex("88070002007800797A00")
        << QByteArray(R"(<Dictionary><strings><String value="x"/><String value="yz"/></strings></Dictionary>)")
        << QByteArray();
}

// Written as the given bytes, written back as the given XML, and the bytes read
// back give that XML again.
void tst_ActionRecords::xmlToBytes()
{
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, backXml);
    QFETCH(QByteArray, message);
    MessageCapture capture;
    swf::SwfContext ctx;
    std::unique_ptr<swf::SwfItem> record = fromXml(xml, ctx);
    QVERIFY(record);
    bool refused = true;
    // Compared as hexadecimal, so that a failure shows readable bytes.
    QCOMPARE(written(*record, ctx, &refused).toHex(), bytes.toHex());
    QVERIFY(!refused);
    // Taken before the bytes are read back, so it covers the parsing of the XML and the write.
    QCOMPARE(capture.errText() + capture.outText(), message);
    const QByteArray back = xmlOf(*record, ctx);
    QCOMPARE(back, backXml.isEmpty() ? xml : backXml);
    std::unique_ptr<swf::SwfItem> read = readBack(*record, bytes, ctx);
    QVERIFY(read);
    // The same XML from the record and from its bytes shows that the write lost nothing that the
    // XML shows.
    QCOMPARE(xmlOf(*read, ctx), back);
}

// A function declaration counting names that it does not hold is written with its
// count and without them.
void tst_ActionRecords::missingArgumentNames()
{
    MessageCapture capture;
    swf::SwfContext ctx;
    std::unique_ptr<swf::SwfItem> record = fromXml(R"(<DeclareFunction name="f" argc="2" length="3"/>)", ctx);
    // Starts at the passing value here, since this write has to set it.
    bool refused = false;
    // The length 6 covers the name, the count 2 and the body length 3. A count with no names
    // behind it is what makes the writer report the record as refused.
    QCOMPARE(written(*record, ctx, &refused).toHex(), hex("9B06006600020003 00").toHex());
    QVERIFY(refused);
    QCOMPARE(capture.outText(), QByteArray("WARNING: list args has 0 items (2 expected)\n"));
    // argc stays 2 while the list is empty, whereas a list that holds names is recounted, as in
    // the DeclareFunction row of xmlToBytes.
    QCOMPARE(xmlOf(*record, ctx), QByteArray(R"(<DeclareFunction name="f" argc="2" length="3"><args/></DeclareFunction>)"));
}

void tst_ActionRecords::bytesToRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Where the list is told to end, which can lie before the end of the bytes.
    QTest::addColumn<int>("end");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("rewritten"); // empty: not written
    QTest::addColumn<QByteArray>("message");

    // EndAction does not stop the reading, only the end of the list does.
    QTest::newRow("EndAction inside a list") << hex("060007") << 3 << QByteArray("Play EndAction Stop")
                                             << hex("060007") << QByteArray();
    // The length lets the reader step over operands it does not know, so the Stop after them is
    // still found.
    QTest::newRow("unregistered code with operands")
        << hex("890200ABCD07") << 6 << QByteArray("UnknownAction Stop") << hex("890200ABCD07") << QByteArray();
    // Below 0x80 there is no length, so an unknown code takes one byte and 06 is the next action.
    QTest::newRow("unregistered code below 0x80") << hex("0106") << 2 << QByteArray("UnknownAction Play")
                                                  << hex("0106") << QByteArray();
    // GotoFrame starts at offset 1 and ends at 6, past the end 3. It is dropped with a warning,
    // and the Play before it is kept.
    QTest::newRow("action ending beyond the list is dropped")
        << hex("068102000500") << 3 << QByteArray("Play") << hex("06")
        << QByteArray("WARNING: end of tag TestActionList is @6, should be @3\n");
    // The input stops after the code 81, before its length bytes.
    QTest::newRow("header cut off by the input") << hex("0681") << 2 << QByteArray("Play") << hex("06")
                                                 << QByteArray("WARNING: end of tag TestActionList is @3, should be @2\n");
    // Reading the items stops at the unknown type 0A, and the 05 01 after it is not taken as a
    // boolean. The two items before it stay, so the length is rewritten from 5 to 2.
    QTest::newRow("PushData with an unknown third item")
        << hex("960500" "0203" "0A0501") << 6 << QByteArray("PushData") << hex("9602000203")
        << QByteArray("Warning: unknown stack item type 0x0A\n");
    // The action claims two bytes and so ends at offset 5, but its string runs on to 7. The string
    // is dropped, and reading goes on where it ended, so 07 is still found as Stop.
    QTest::newRow("PushData item ending beyond the action")
        << hex("960200" "00616200" "07") << 8 << QByteArray("PushData Stop") << hex("960000" "07") << QByteArray();
    // The count says 65535, but the bytes hold just "a" and an empty string. The test body checks
    // that two strings are made.
    QTest::newRow("Dictionary claiming more strings than its bytes")
        << hex("880500FFFF610000") << 8 << QByteArray("Dictionary") << QByteArray() << QByteArray();
    // The body length 2 covers Play and EndAction, so the Stop behind them belongs to the outer
    // list.
    QTest::newRow("DeclareFunction2 body")
        << hex("8E0900660000000101000200" "0600" "07") << 15 << QByteArray("DeclareFunction2 Stop")
        << hex("8E0900660000000101000200" "0600" "07") << QByteArray();
    // The operands end at offset 12 and the body claims 9 more bytes where 2 are left, so the
    // whole function is dropped.
    QTest::newRow("DeclareFunction2 body longer than the input")
        << hex("8E0900660000000101000900" "0607") << 14 << QByteArray() << QByteArray()
        << QByteArray("WARNING: end of tag TestActionList is @15, should be @14\n");
}

void tst_ActionRecords::bytesToRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, end);
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, rewritten);
    QFETCH(QByteArray, message);
    MessageCapture capture;
    swf::SwfContext ctx;
    swf::TestActionList list;
    // Set by hand, because the list is parsed without the tag header that would give its length.
    list.bodyLength = end;
    // The reader spans all the bytes while the list ends at end, so a case can tell the end of the
    // list from the end of the input.
    swf::BitReader reader(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
    list.parse(reader, end, &ctx);
    QCOMPARE(names(list.actions()), read);
    // Checked before the list is written, so it holds what the reading printed and nothing else.
    QCOMPARE(capture.errText() + capture.outText(), message);
    // Picks out the Dictionary row, whose result the element names alone cannot show.
    if (auto *pool = dynamic_cast<swf::Dictionary *>(list.actions().first())) {
        // Only the strings that are there are made.
        QCOMPARE(pool->strings().count(), 2);
        QCOMPARE(QByteArray(pool->strings().at(0)->value()), QByteArray("a"));
    }
    if (rewritten.isEmpty())
        return;
    // After the holder's own tag header, short or long.
    const QByteArray out = written(list, ctx);
    // The low six bits of the first byte hold a short length, and 63 there means that four bytes
    // of length follow the two of the header. With 83FB they are 3, so the actions start at offset
    // 2.
    QCOMPARE(out.mid((out.at(0) & 63) == 63 ? 6 : 2).toHex(), rewritten.toHex());
}

void tst_ActionRecords::traceAttributes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("xml");
    // The offset keeps the value -1, while the other records get the place where they were read.
    QTest::newRow("EndAction is never parsed") << hex("00") << QByteArray(R"(<EndAction file_offset="-1"/>)");
    // An action's offset points behind its code and length, so it is 3 for an action at the start
    // of the input.
    QTest::newRow("Try") << hex("8F0800050A000400000001")
                         << QByteArray(R"(<Try doFinally="0" doCatch="1" trySize="10" catchSize="4" finallySize="0" )"
                                       R"(reg="1" file_offset="3" reserved="0" catchInRegister="1"/>)");
    // The string's offset is 5: three bytes of header and two of the count come before it.
    QTest::newRow("Dictionary") << hex("88040001007800")
                                << QByteArray(R"(<Dictionary file_offset="3" length="1"><strings>)"
                                              R"(<String value="x" file_offset="5"/></strings></Dictionary>)");
    // The operands end at offset 12, where the body starts. Play has no length bytes, so its
    // offset is the one after its code, 13.
    QTest::newRow("DeclareFunction2")
        << hex("8E090066000000010100010006")
        << QByteArray(R"(<DeclareFunction2 name="f" argc="0" regc="1" preloadThis="1" suppressThis="0" )"
                      R"(preloadArguments="0" suppressArguments="0" preloadSuper="0" suppressSuper="0" preloadRoot="0" )"
                      R"(preloadParent="0" preloadGlobal="0" reserved="0" file_offset="3" length="1"><args/>)"
                      R"(<actions><Play file_offset="13"/></actions></DeclareFunction2>)");
    QTest::newRow("UnknownAction") << hex("890100FF")
                                   << QByteArray(R"(<UnknownAction file_offset="3" id="0x89"><data>/w==</data></UnknownAction>)");
}

// Read from bytes and written with the attributes that only tracing shows.
void tst_ActionRecords::traceAttributes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, xml);
    swf::SwfContext ctx;
    // Switches on the extra attributes that xmlOf then writes, such as file_offset and
    // catchInRegister.
    ctx.transientAttributes = true;
    swf::BitReader reader(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
    std::unique_ptr<swf::SwfAction> action(swf::SwfAction::read(reader, int(bytes.size()), &ctx));
    QVERIFY(action);
    QCOMPARE(xmlOf(*action, ctx), xml);
    // The transient attributes are never read back.
    ctx.transientAttributes = false;
    // The XML still carries the trace attributes, so getting the original bytes from it shows that
    // they do not disturb the parsing.
    std::unique_ptr<swf::SwfItem> parsed = fromXml(xml, ctx);
    QCOMPARE(written(*parsed, ctx).toHex(), bytes.toHex());
}

void tst_ActionRecords::dumpsAndTraces()
{
    swf::SwfContext ctx;
    {
        // Each block has a capture of its own, so the text of one dump cannot slip into the
        // comparison of the next.
        MessageCapture capture;
        std::unique_ptr<swf::SwfItem> push = fromXml(
            R"(<PushData><items><StackString value="x"/><StackDouble value="0.5"/><StackNull/></items></PushData>)", ctx);
        push->dump(0, &ctx);
        // The number in brackets is the record's code in hexadecimal, and each level is indented
        // by two more blanks.
        QCOMPARE(capture.outText(), QByteArray("[96] PushData\n"
                                               "  items: [list of StackItems]\n"
                                               "    [00] StackString\n"
                                               "      value: x\n"
                                               "    [06] StackDouble\n"
                                               "      value: 0.5\n"
                                               "    [02] StackNull\n"));
    }
    {
        MessageCapture capture;
        std::unique_ptr<swf::SwfItem> pool =
            fromXml(R"(<Dictionary><strings><String value="a"/></strings></Dictionary>)", ctx);
        // The first argument is the depth to start from: with 1 the whole dump moves two blanks to
        // the right.
        pool->dump(1, &ctx);
        QCOMPARE(capture.outText(), QByteArray("  [88] Dictionary\n"
                                               "    length: 1\n"
                                               "    strings: [list of Strings]\n"
                                               "      String\n"
                                               "        value: a\n"));
    }
    {
        MessageCapture capture;
        swf::UnknownAction unknown;
        unknown.type = 0xA1;
        // Nine bytes, one more than a line of the dump holds, so that the break after eight shows.
        const uint8_t nine[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        unknown.setData(nine, 9);
        unknown.dump(0, &ctx);
        QCOMPARE(capture.outText(), QByteArray("[A1] UnknownAction\n"
                                               "  data: (length 9)\n"
                                               "     01 02 03 04 05 06 07 08\n"
                                               "     09\n"));
    }
    {
        MessageCapture capture;
        swf::SwfContext traced;
        // A separate context, so that tracing is on for this parse alone. The trace goes to the
        // error stream.
        traced.debugTrace = true;
        // DeclareFunction has its operands at offsets 3 to 13, PushData at 16 to 19, and Stop is
        // the byte at 19. The positions in the trace below follow from this.
        const QByteArray bytes = hex("9B0A0066000200610062000700" "960300007800" "07");
        swf::TestActionList list;
        list.bodyLength = int(bytes.size());
        swf::BitReader reader(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
        list.parse(reader, int(bytes.size()), &traced);
        const QByteArray err = capture.errText();
        // The number after the colon is where the action's operands end, 3 + 10 = 13. The list of
        // names starts at 7, behind two bytes of name and two of count.
        QVERIFY2(err.contains("PARSE DeclareFunction @3-0 :13\nPARSE name: f\nPARSE argc: 2\n"
                              "PARSE list<String> args: 2 items, @7-0 :13\n"),
                 err.constData());
        QVERIFY2(err.contains("PARSE length: 7\n"), err.constData());
        // The items start at 16, and the string's own trace at 17, behind its type byte.
        QVERIFY2(err.contains("PARSE PushData @16-0 :19\nPARSE list<StackItem> items @16-0 :19\n"
                              "PARSE StackString @17-0 :19\nPARSE value: x\n"),
                 err.constData());
        QCOMPARE(names(list.actions()), QByteArray("DeclareFunction PushData Stop"));
    }
}

void tst_ActionRecords::unwritableActionsRefuseTheSave_data()
{
    QTest::addColumn<QByteArray>("actions");
    QTest::addColumn<QByteArray>("message");
    // Without an id the code stays at -1.
    QTest::newRow("unknown action without a code")
        << QByteArray("<UnknownAction><data>q80=</data></UnknownAction>")
        << QByteArray("WARNING: UnknownAction has the code -1, which is no action code\n");
    QTest::newRow("unknown action above a byte") << QByteArray(R"(<UnknownAction id="0x100"/>)")
                                                 << QByteArray("WARNING: UnknownAction has the code 256, which is no action code\n");
    // Codes below 0x80 have no length field, so there is no place for the three bytes that AQID
    // decodes to.
    QTest::newRow("unknown action below 0x80 with data")
        << QByteArray(R"(<UnknownAction id="0x05"><data>AQID</data></UnknownAction>)")
        << QByteArray("WARNING: UnknownAction 0x05 cannot carry 3 bytes\n");
    // The type byte, 65534 letters and the terminator make 65536 bytes, one more than a 16-bit
    // length can hold.
    QTest::newRow("operands beyond 65535 bytes")
        << "<PushData><items><StackString value=\"" + QByteArray(65534, 'a') + "\"/></items></PushData>"
        << QByteArray("WARNING: PushData has 65536 bytes of operands, more than an action can hold\n");
    // Each Play is one byte, so the body is also one byte too long. It has a 16-bit length of its
    // own, apart from that of the operands.
    QByteArray longBody;
    for (int i = 0; i < 65536; ++i)
        longBody += "<Play/>";
    QTest::newRow("function body beyond 65535 bytes")
        << "<DeclareFunction2 name=\"f\" reserved=\"0\"><actions>" + longBody + "</actions></DeclareFunction2>"
        << QByteArray("WARNING: DeclareFunction2 has a body of 65536 bytes, more than its length can say\n");
}

void tst_ActionRecords::unwritableActionsRefuseTheSave()
{
    QFETCH(QByteArray, actions);
    QFETCH(QByteArray, message);
    MessageCapture capture;
    swf::SwfDocument document;
    // The smallest movie around the actions, as the refusal is looked for in the result of a whole
    // save.
    const QByteArray xml = R"(<swf version="8"><Header framerate="25"><size><Rectangle left="0" right="0" top="0" )"
                           R"(bottom="0"/></size><tags><TestActionList><actions>)"
                           + actions + "</actions></TestActionList></tags></Header></swf>";
    // The text itself is accepted. The refusal has to come from the save.
    QVERIFY(document.setXmlText(xml.constData()) > 0);
    // Neither success nor refusal, so the 0 below must come from the save.
    int result = -1;
    saved(document, &result);
    QCOMPARE(result, 0);
    // An exact comparison, so the reason has to be printed once and with no other message beside
    // it.
    QCOMPARE(capture.outText(), message);
}

// A movie whose script tag holds every kind of action and pushed value.
void tst_ActionRecords::movieWithActionsMatchesGolden()
{
    MessageCapture capture;
    const QByteArray golden = fixture("actions.swf");
    // An unreadable fixture comes back empty, which is caught here before its size and bytes serve
    // as the expected values.
    QVERIFY(!golden.isEmpty());
    swf::SwfDocument fromText;
    // setXmlText answers with the size that the movie will have as a file, so a wrong size
    // computation fails before anything is written.
    QCOMPARE(fromText.setXmlText(fixture("actions.xml").constData()), int(golden.size()));
    int result = 0;
    const QByteArray bytes = saved(fromText, &result);
    QCOMPARE(result, int(golden.size()));
    QCOMPARE(bytes.toHex(), golden.toHex());

    // Loaded from the file, it gives the same XML, and that XML the same file.
    swf::SwfDocument loaded;
    QVERIFY(loadBytes(loaded, golden));
    int xmlResult = 0;
    const QByteArray xml = xmlText(loaded, &xmlResult);
    QVERIFY(xmlResult > 0);
    swf::SwfDocument again;
    // The XML made from the loaded file must lead to the same size and bytes, which closes the
    // circle from file to XML and back.
    QCOMPARE(again.setXmlText(xml.constData()), int(golden.size()));
    const QByteArray bytesAgain = saved(again, &result);
    QCOMPARE(result, int(golden.size()));
    QCOMPARE(bytesAgain.toHex(), golden.toHex());
    // The capture spans both directions, so a warning anywhere on the way fails the test even when
    // the bytes match.
    QCOMPARE(capture.outText() + capture.errText(), QByteArray());
}

QV_TEST_APPLESS_MAIN(tst_ActionRecords)
#include "tst_ActionRecords.moc"
