/*
 * Checks the five registries in both directions against tables kept here as text. Each string
 * alternates names and codes, and rows_data() splits them into one data row per pair. For each
 * row, rows() makes one record through byName() and reads another from bytes built by byCode(),
 * then compares element name and code. rowCounts() fixes the size of each registry, so a row added
 * there without a matching change here is noticed, and unknownNames() covers the lookups that must
 * give null.
 */
#include "swf/MessageCapture.h"
#include "swf/codec/BitReader.h"
#include "swf/codec/SwfKinds.h"

#include <QtTest>

#include <memory>

// The five registries, row for row: every name gives its code, and its code read
// from a file gives a record of that class.
class tst_Registries : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void rowCounts();
    void unknownNames();
};

namespace {

// unknownNames() loops from Tag to Filter, so these two must stay the first and the last value.
enum Kind { Tag, Action, StackItem, Style, Filter };

struct Rows
{
    Kind kind;
    const char *names;
};

// Name and code, in registry order.
const char tags[] =
    "UnknownTag -1 End 0 ShowFrame 1 DefineShape 2 RemoveObject 5 DefineBits 6 DefineButton 7 "
    "SetBackgroundColor 9 DefineFont 10 DefineText 11 DoAction 12 DefineFontInfo 13 DefineSound 14 StartSound 15 "
    "SoundStreamHead 18 SoundStreamBlock 19 DefineBitsLossless 20 DefineBitsJPEG2 21 DefineShape2 22 "
    "PlaceObject2 26 RemoveObject2 28 DefineShape3 32 DefineText2 33 DefineButton2 34 DefineBitsJPEG3 35 "
    "DefineBitsLossless2 36 DefineEditText 37 DefineSprite 39 FrameLabel 43 SoundStreamHead2 45 "
    "DefineMorphShape 46 DefineFont2 48 Export 56 Import 57 DoInitAction 59 DefineVideoStream 60 VideoFrame 61 "
    "DefineFontInfo2 62 ScriptLimits 65 SetTabIndex 66 DefineShape4 67 FileAttributes 69 PlaceObject3 70 "
    "ImportAssets2 71 DefineFontInfo3 73 CSMTextSettings 74 DefineFont3 75 Metadata 77 DefineScalingGrid 78 "
    "DefineShape5 83";
// The adjacent literals join into one string, so each piece but the last has to end with a space;
// without it a code and the next name would fuse and shift the pairs that follow. Names are
// compared exactly with elementName(), so spellings such as Substract and Mulitply must match the
// registry's.
const char actions[] =
    "UnknownAction -1 EndAction 0x00 NextFrame 0x04 PreviousFrame 0x05 Play 0x06 Stop 0x07 ToggleQuality 0x08 "
    "StopSound 0x09 AddCast 0x0A Substract 0x0B Mulitply 0x0C Divide 0x0D EqualCast 0x0E LessThanCast 0x0F "
    "LogicalAND 0x10 LogicalOR 0x11 LogicalNOT 0x12 StringEqual 0x13 StringLength 0x14 SubString 0x15 Pop 0x17 "
    "IntegralPart 0x18 GetVariable 0x1C SetVariable 0x1D SetTargetDynamic 0x20 ConcatenateString 0x21 "
    "GetProperty 0x22 SetProperty 0x23 DuplicateSprite 0x24 RemoveSprite 0x25 Trace 0x26 StartDrag 0x27 "
    "StopDrag 0x28 StringLessThan 0x29 Throw 0x2A CastObject 0x2B Implements 0x2C Random 0x30 "
    "MultibyteStringLength 0x31 ORD 0x32 CHR 0x33 GetTimer 0x34 MultibyteSubString 0x35 MultibyteORD 0x36 "
    "MultibyteCHR 0x37 Delete 0x3A DeleteAll 0x3B SetLocalVariable 0x3C CallFunction 0x3D Return 0x3E "
    "Modulo 0x3F New 0x40 DeclareLocalVariable 0x41 DeclareArray 0x42 DeclareObject 0x43 TypeOf 0x44 "
    "GetTarget 0x45 Enumerate 0x46 AddTyped 0x47 LessThanTyped 0x48 EqualTyped 0x49 DefineNumber 0x4A "
    "DefineString 0x4B Duplicate 0x4C Swap 0x4D GetMember 0x4E SetMember 0x4F Increment 0x50 Decrement 0x51 "
    "CallMethod 0x52 NewMethod 0x53 InstanceOf 0x54 EnumerateObject 0x55 AND 0x60 OR 0x61 XOR 0x62 "
    "ShiftLeft 0x63 ShiftRight 0x64 ShiftRightUnsigned 0x65 StrictEqual 0x66 GreaterThanTyped 0x67 "
    "StringGreaterThan 0x68 Extends 0x69 GotoFrame 0x81 GetURL 0x83 StoreRegister 0x87 Dictionary 0x88 "
    "WaitForFrame 0x8A SetTarget 0x8B GotoLabel 0x8C WaitForFrameDynamic 0x8D DeclareFunction2 0x8E Try 0x8F "
    "With 0x94 PushData 0x96 BranchAlways 0x99 GetURL2 0x9A DeclareFunction 0x9B BranchIfTrue 0x9D "
    "CallFrame 0x9E GotoExpression 0x9F";
// Neither this table nor the styles have a row with code -1, so the substitute code 0x20 in rows()
// is used for filters only.
const char stackItems[] =
    "StackString 0 StackFloat 1 StackNull 2 StackUndefined 3 StackRegister 4 StackBoolean 5 StackDouble 6 "
    "StackInteger 7 StackDictionaryLookup 8 StackLargeDictionaryLookup 9";
const char styles[] = "Solid 0x00 LinearGradient 0x10 RadialGradient 0x12 TiledBitmap 0x40 ClippedBitmap 0x41 "
                      "TiledBitmap2 0x42 ClippedBitmap2 0x43";
const char filters[] = "UnknownFilter -1 DropShadow 0 Blur 1 Glow 2 Bevel 3 GradientGlow 4 Convolution 5 "
                       "ColorMatrix 6 GradientBevel 7";

const Rows allRows[] = {{Tag, tags}, {Action, actions}, {StackItem, stackItems}, {Style, styles}, {Filter, filters}};

// Gives null for a name the registry of that kind does not have. The callers take ownership of the
// result by putting it in a unique_ptr.
swf::SwfItem *byName(Kind kind, const char *name)
{
    switch (kind) {
    case Tag: return swf::SwfTag::getByName(name);
    case Action: return swf::SwfAction::getByName(name);
    case StackItem: return swf::SwfStackItem::getByName(name);
    case Style: return swf::SwfStyle::getByName(name);
    case Filter: return swf::SwfFilter::getByName(name);
    }
    return nullptr;
}

// A record of the kind read from its header with the given code, zeros after it.
swf::SwfItem *byCode(Kind kind, int code)
{
    // The upper ten bits hold the code and the lower six the length. Code 9 becomes 9 * 64 = 576 =
    // 0x0240.
    const quint16 header = quint16(code << 6); // a tag of length 0
    // The tag header is stored low byte first, so 0x0240 gives the bytes 0x40 0x02. The other
    // kinds start with a single code byte.
    QByteArray bytes = kind == Tag ? QByteArray(1, char(header & 0xFF)) + char(header >> 8) : QByteArray(1, char(code));
    // Actions from 0x80 on carry a 16-bit length after the code; two zero bytes make it 0.
    if (kind == Action && code >= 0x80)
        bytes += QByteArray(2, '\0');
    // A tag or action ends right after its header: at 2 for a tag, 1 for action 0x04, 3 for action
    // 0x81. The other kinds have no length field and get 16 bytes of room, so they end at 17.
    const int end = int(bytes.size()) + (kind == Tag || kind == Action ? 0 : 16);
    // The padding reaches beyond end, so a record that reads fields despite its length of 0 still
    // finds zeros inside the buffer.
    bytes += QByteArray(32, '\0');
    swf::BitReader reader(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
    swf::SwfContext ctx;
    ctx.swfVersion = 8;
    switch (kind) {
    case Tag: return swf::SwfTag::read(reader, end, &ctx);
    case Action: return swf::SwfAction::read(reader, end, &ctx);
    case StackItem: return swf::SwfStackItem::read(reader, end, &ctx);
    case Style: return swf::SwfStyle::read(reader, end, &ctx);
    case Filter: return swf::SwfFilter::read(reader, end, &ctx);
    }
    return nullptr;
}

}

void tst_Registries::rows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("code");
    for (const Rows &rows : allRows) {
        const QList<QByteArray> words = QByteArray(rows.names).split(' ');
        // Base 0 lets toInt() take the prefix into account, so "26", "0x1C" and "-1" all parse.
        // The bound i + 1 leaves out a last word without a partner.
        for (int i = 0; i + 1 < words.size(); i += 2)
            QTest::newRow(words[i].constData()) << int(rows.kind) << words[i] << words[i + 1].toInt(nullptr, 0);
    }
}

void tst_Registries::rows()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, name);
    QFETCH(int, code);
    MessageCapture capture;
    std::unique_ptr<swf::SwfItem> made(byName(Kind(kind), name.constData()));
    QVERIFY(made);
    QCOMPARE(QByteArray(made->elementName()), name);
    // For the unknown records this is -1, since no file has given them a code yet.
    QCOMPARE(made->code(), code);
    // A code without a class reads as the kind's record for unknown codes.
    const int fileCode = code >= 0 ? code : (kind == Tag ? 0x3F : kind == Action ? 0x89 : 0x20);
    // UnknownTag is read with 0x3F: 63 * 64 = 0x0FC0, so the bytes are 0xC0 0x0F. UnknownAction is
    // read with 0x89, which is above 0x7F and so gets the length bytes as well.
    std::unique_ptr<swf::SwfItem> read(byCode(Kind(kind), fileCode));
    QVERIFY(read);
    QCOMPARE(QByteArray(read->elementName()), name);
    // A record for an unknown code keeps the code found in the file, 63 in the tag's case, instead
    // of -1.
    QCOMPARE(read->code(), fileCode);
}

void tst_Registries::rowCounts()
{
    // The sizes include the rows with code -1: the filters are eight codes plus UnknownFilter,
    // which makes 9.
    const std::pair<swf::Registry *, size_t> counts[] = {{&swf::SwfTag::registry(), 50},
                                                         {&swf::SwfAction::registry(), 101},
                                                         {&swf::SwfStackItem::registry(), 10},
                                                         {&swf::SwfStyle::registry(), 7},
                                                         {&swf::SwfFilter::registry(), 9}};
    for (const auto &[registry, count] : counts)
        QCOMPARE(registry->rows.size(), count);
}

void tst_Registries::unknownNames()
{
    for (int kind = Tag; kind <= Filter; ++kind) {
        // Lookup is exact: a different case ("end"), a trailing space ("DefineFont2 ") and the
        // empty string all fail. ShapeSetup and Color are record classes, but belong to none of
        // these registries.
        for (const char *name : {"Nothing", "", "end", "ShapeSetup", "Color", "DefineFont2 "}) {
            std::unique_ptr<swf::SwfItem> made(byName(Kind(kind), name));
            QVERIFY2(!made, name);
        }
    }
    // A null name is a valid argument for the tag lookup and finds nothing.
    QCOMPARE(swf::SwfTag::getByName(nullptr), nullptr);
}

QV_TEST_APPLESS_MAIN(tst_Registries)
#include "tst_Registries.moc"
