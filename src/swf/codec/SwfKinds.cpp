/*
 * Turns codes from the binary data and element names from XML into record objects, with one
 * registry per kind of record. Each read function takes the code from the reader and creates the
 * object through the registry; apart from the action of code 0, the object then parses its own
 * body. Creation by name takes the type from the registry row and leaves the content to the
 * caller. The header writers mirror the read functions and must agree in width with headerBits.
 * Each registry is a function-local static, so it exists as soon as start-up code adds rows,
 * whatever the initialisation order.
 */
#include "swf/codec/SwfKinds.h"

#include "swf/codec/SwfMessages.h"

#include <algorithm>
#include <cstring>

namespace swf {

// The lookups return pointers into this vector, so adding rows can invalidate a row pointer
// obtained earlier.
void Registry::add(const RegistryRow *first, int count)
{
    rows.insert(rows.end(), first, first + count);
}

// If two rows share a code, the one added first wins.
const RegistryRow *Registry::byCode(int code) const
{
    for (const RegistryRow &row : rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

const RegistryRow *Registry::byName(const char *name) const
{
    if (!name)
        return nullptr;
    for (const RegistryRow &row : rows)
        if (strcmp(row.name, name) == 0)
            return &row;
    return nullptr;
}

namespace {

template<class Kind>
Kind *createByName(Registry &registry, const char *name)
{
    const RegistryRow *row = registry.byName(name);
    if (!row)
        return nullptr;
    // The cast is unchecked, so a registry may only hold creators of its own kind.
    auto *item = static_cast<Kind *>(row->create());
    // No header is read on this path, so the type comes from the row. The cast fits it to the
    // kind's own field, an int for tags and a single byte for styles.
    if (item)
        item->type = decltype(item->type)(row->code);
    return item;
}

// Leaves type at its default. The callers store the code they read, which differs from the row's
// code when the fallback row -1 was used.
template<class Kind>
Kind *createByCode(Registry &registry, int code)
{
    const RegistryRow *row = registry.byCode(code);
    return row ? static_cast<Kind *>(row->create()) : nullptr;
}

template<class Kind>
SwfItem *readItem(BitReader &reader, int end, SwfContext *ctx)
{
    return Kind::read(reader, end, ctx);
}

template<class Kind>
SwfItem *itemByName(const char *name)
{
    return Kind::getByName(name);
}

}

// Tags

Registry &SwfTag::registry()
{
    static Registry registry("Tag");
    return registry;
}

const ItemKind SwfTag::kind = {"Tag", &readItem<SwfTag>, &itemByName<SwfTag>, nullptr};

SwfTag *SwfTag::read(BitReader &reader, int, SwfContext *ctx)
{
    const uint16_t header = reader.getWord();
    // The upper 10 bits are the code and the lower 6 the length: 0x0243 is code 9 with 3 bytes.
    const int type = header >> 6;
    int64_t length = header & 63;
    // A length of 63 is a marker, not a size: the real length follows as an integer.
    if (length == 63)
        length = reader.getInt();
    if (reader.error)
        return nullptr;
    if (length > 100000000) {
        printErr("ridiculous tag size: %i, ignoring.\n", int(length));
        return nullptr;
    }
    SwfTag *tag = createByCode<SwfTag>(registry(), type);
    // Row -1 is the fallback for codes without a row of their own; the tag still keeps the code
    // that was read.
    if (!tag)
        tag = createByCode<SwfTag>(registry(), -1);
    if (!tag) {
        // No class of this code is known yet: step over the body.
        reader.pos = int(std::min<int64_t>(int64_t(reader.pos) + length, int64_t(reader.size) + 1));
        // A body ending exactly with the input is fine. With size 100 and pos 90, length 10 lands
        // on 100, while length 50 is capped at 101 and fails here.
        if (reader.pos > reader.size)
            reader.fail();
        return nullptr;
    }
    // Both fields must be set before parse, because parseEnd, which runs after the last field,
    // needs bodyLength.
    tag->type = type;
    tag->bodyLength = int(length);
    tag->parse(reader, reader.pos + int(length), ctx);
    return tag;
}

SwfTag *SwfTag::getByName(const char *name)
{
    return createByName<SwfTag>(registry(), name);
}

void SwfTag::writeHeader(BitWriter &writer, SwfContext *, int sizeInBytes)
{
    // sizeInBytes includes the header. Following headerBits, a 7-byte body totals 9 and takes the
    // short form, while an 8-byte body totals 14 and takes the long one, so 13 separates the two.
    // The 6 taken off is the long header itself.
    if (sizeInBytes > 13) {
        writer.putWord(uint16_t(type * 64 + 63));
        writer.putInt(uint32_t(sizeInBytes - 6));
    } else {
        writer.putWord(uint16_t(type * 64 + (sizeInBytes - 2)));
    }
}

int SwfTag::headerBits(int bodyBits) const
{
    // The long form starts at 8 body bytes although the short one can express up to 62, so a
    // 20-byte tag read with a short header is sized for a long one. Change this limit only
    // together with writeHeader.
    return bodyBits < 64 ? 16 : 48;
}

void SwfTag::parseEnd(BitReader &reader, SwfContext *)
{
    // For this sum to be the end of the body, fileOffset must be where the body starts, after the
    // header.
    const int64_t expected = int64_t(fileOffset) + bodyLength;
    if (reader.pos != expected) {
        printErr("WARNING: end of tag %s is @%i, should be @%i\n", elementName(), reader.pos, int(expected));
        // Unread bits belong to the old position and would otherwise be taken as the start of the
        // next record.
        reader.leftoverBits = 0;
        reader.leftoverCount = 0;
        if (expected > reader.size)
            reader.fail();
        else
            reader.pos = int(expected);
    }
}

// Actions

Registry &SwfAction::registry()
{
    static Registry registry("Action");
    return registry;
}

const ItemKind SwfAction::kind = {"Action", &readItem<SwfAction>, &itemByName<SwfAction>, nullptr};

SwfAction *SwfAction::read(BitReader &reader, int, SwfContext *ctx)
{
    const int type = reader.getByte();
    // Only codes from 0x80 up are followed by a length word; lower ones have no operands.
    const int length = type >= 0x80 ? reader.getWord() : 0;
    // A header cut off by the end of the input is no action, not an EndAction.
    if (reader.error)
        return nullptr;
    SwfAction *action = nullptr;
    // Code 0 is returned without calling parse and without trying the fallback row.
    if (type == 0) {
        action = createByCode<SwfAction>(registry(), 0);
        if (action)
            action->type = 0;
        return action;
    }
    action = createByCode<SwfAction>(registry(), type);
    if (!action)
        action = createByCode<SwfAction>(registry(), -1);
    if (!action) {
        reader.pos = int(std::min<int64_t>(int64_t(reader.pos) + length, int64_t(reader.size) + 1));
        if (reader.pos > reader.size)
            reader.fail();
        return nullptr;
    }
    action->type = type;
    action->bodyLength = length;
    action->parse(reader, reader.pos + length, ctx);
    return action;
}

SwfAction *SwfAction::getByName(const char *name)
{
    return createByName<SwfAction>(registry(), name);
}

void SwfAction::writeHeader(BitWriter &writer, SwfContext *, int sizeInBytes)
{
    // Such an action would be written as another one, or with a wrong length.
    if (type < 0 || type > 255) {
        printOut("WARNING: %s has the code %i, which is no action code\n", elementName(), type);
        writer.inconsistent = true;
    } else if (type >= 0x80 && sizeInBytes - 3 > 65535) {
        printOut("WARNING: %s has %i bytes of operands, more than an action can hold\n", elementName(),
                 sizeInBytes - 3);
        writer.inconsistent = true;
    }
    // After a warning the header is still written, with its values cut to fit: code 256 goes out
    // as 0.
    writer.putByte(uint8_t(type));
    // The 3 bytes taken off are the code byte and this length word, the 24 bits that headerBits
    // counts.
    if (type >= 0x80)
        writer.putWord(uint16_t(sizeInBytes - 3));
}

int SwfAction::headerBits(int) const
{
    return type >= 0x80 ? 24 : 8;
}

// Pushed values, fill styles and filters: a type byte.

Registry &SwfStackItem::registry()
{
    static Registry registry("StackItem");
    return registry;
}

const ItemKind SwfStackItem::kind = {"StackItem", &readItem<SwfStackItem>, &itemByName<SwfStackItem>, nullptr};

SwfStackItem *SwfStackItem::read(BitReader &reader, int end, SwfContext *ctx)
{
    const int type = reader.getByte();
    SwfStackItem *item = createByCode<SwfStackItem>(registry(), type);
    // The data gives no length to skip by, so an unknown type returns null with only its type byte
    // consumed.
    if (!item) {
        printErr("Warning: unknown stack item type 0x%02X\n", type);
        return nullptr;
    }
    item->type = uint8_t(type);
    item->parse(reader, end, ctx);
    return item;
}

SwfStackItem *SwfStackItem::getByName(const char *name)
{
    return createByName<SwfStackItem>(registry(), name);
}

void SwfStackItem::writeHeader(BitWriter &writer, SwfContext *, int)
{
    writer.putByte(type);
}

int SwfStackItem::headerBits(int) const
{
    return 8;
}

Registry &SwfStyle::registry()
{
    static Registry registry("Style");
    return registry;
}

const ItemKind SwfStyle::kind = {"Style", &readItem<SwfStyle>, &itemByName<SwfStyle>, nullptr};

SwfStyle *SwfStyle::read(BitReader &reader, int end, SwfContext *ctx)
{
    const int type = reader.getByte();
    SwfStyle *style = createByCode<SwfStyle>(registry(), type);
    // As with stack items there is no fallback row, and the reader stays just after the type byte.
    if (!style) {
        printErr("WARNING: unknown fill style type 0x%02X\n", type);
        return nullptr;
    }
    style->type = uint8_t(type);
    style->parse(reader, end, ctx);
    return style;
}

SwfStyle *SwfStyle::getByName(const char *name)
{
    return createByName<SwfStyle>(registry(), name);
}

void SwfStyle::writeHeader(BitWriter &writer, SwfContext *, int)
{
    writer.putByte(type);
}

int SwfStyle::headerBits(int) const
{
    return 8;
}

Registry &SwfFilter::registry()
{
    static Registry registry("Filter");
    return registry;
}

const ItemKind SwfFilter::kind = {"Filter", &readItem<SwfFilter>, &itemByName<SwfFilter>, nullptr};

SwfFilter *SwfFilter::read(BitReader &reader, int end, SwfContext *ctx)
{
    const int type = reader.getByte();
    SwfFilter *filter = createByCode<SwfFilter>(registry(), type);
    if (!filter)
        filter = createByCode<SwfFilter>(registry(), -1);
    if (!filter)
        return nullptr;
    filter->type = type;
    // The type byte is followed by no length here, so the body is taken to be everything up to
    // end.
    filter->bodyLength = end - reader.pos;
    filter->parse(reader, end, ctx);
    return filter;
}

SwfFilter *SwfFilter::getByName(const char *name)
{
    return createByName<SwfFilter>(registry(), name);
}

void SwfFilter::writeHeader(BitWriter &writer, SwfContext *, int)
{
    writer.putByte(uint8_t(type));
}

int SwfFilter::headerBits(int) const
{
    return 8;
}

// Shape records

Registry &SwfShapeItem::registry()
{
    static Registry registry("ShapeItem");
    return registry;
}

// The only kind here with an end test, so a list of shape records can stop at its end record.
const ItemKind SwfShapeItem::kind = {"ShapeItem", &readItem<SwfShapeItem>, &itemByName<SwfShapeItem>,
                                     &SwfShapeItem::isEnd};

SwfShapeItem *SwfShapeItem::read(BitReader &reader, int end, SwfContext *ctx)
{
    // Once pos has reached end, unread bits of the last byte may still hold a record. Five or
    // fewer cannot: the smallest shape record is a type bit and five flag bits.
    if (reader.error || reader.pos > end || (reader.pos == end && reader.leftoverCount <= 5))
        return nullptr;
    int type = 0;
    // A first bit of 0 means type 0; the bits 11 mean type 1 and 10 mean type 2.
    if (reader.getNBitInt(1, false))
        type = reader.getNBitInt(1, false) ? 1 : 2;
    SwfShapeItem *item = createByCode<SwfShapeItem>(registry(), type);
    if (!item)
        return nullptr;
    item->type = uint8_t(type);
    item->parse(reader, end, ctx);
    return item;
}

SwfShapeItem *SwfShapeItem::getByName(const char *name)
{
    return createByName<SwfShapeItem>(registry(), name);
}

bool SwfShapeItem::isEnd(const SwfItem *item)
{
    const auto *shapeItem = static_cast<const SwfShapeItem *>(item);
    // A null item is not an end. The type is tested first, so isEndRecord is only asked of type 0.
    return shapeItem && shapeItem->type == 0 && shapeItem->isEndRecord();
}

void SwfShapeItem::writeHeader(BitWriter &writer, SwfContext *, int)
{
    if (type == 0)
        writer.putNBitInt(0, 1, false);
    else
        writer.putNBitInt(type == 1 ? 3 : 2, 2, false);
}

int SwfShapeItem::typeBits() const
{
    // Must match the bits that writeHeader puts for types 0, 1 and 2, or the computed size drifts
    // from the written data.
    return type == 0 ? 1 : (type == 1 || type == 2 ? 2 : 0);
}

int SwfShapeItem::headerBits(int) const
{
    return typeBits();
}

}
