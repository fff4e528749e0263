// Hand-written operations of the shape records: the style counts with their
// escape, and the index widths that travel through the context.
#include "swf/records/ShapeRecords.h"

#include "swf/codec/BitsNeeded.h"
#include "swf/codec/RecordCodec.h"
#include "swf/codec/SwfMessages.h"

namespace swf {

namespace {

// Tag version 1 has no room for more than 255 styles of a kind.
bool escapedCount(int count, const SwfContext *ctx)
{
    // 255 has to be escaped too, because that byte value is the escape mark: 254 takes one byte,
    // while 255 takes the mark and a 16-bit word. In tag version 1, 255 is a plain count.
    return count > 254 && ctx->tagVersion > 1;
}

int readCount(BitReader &reader, const SwfContext *ctx)
{
    int count = reader.getByte();
    if (count == 255 && ctx->tagVersion > 1)
        count = reader.getWord();
    return count;
}

void writeCount(BitWriter &writer, int count, const SwfContext *ctx)
{
    if (escapedCount(count, ctx)) {
        writer.putByte(0xFF);
        writer.putWord(uint16_t(count));
    } else {
        writer.putByte(uint8_t(count));
    }
}

bool inside(const BitReader &reader, int end)
{
    // Having reached end is not enough to stop: bits still left over from the last byte taken
    // belong to the range.
    return !reader.error && (reader.pos < end || (reader.pos == end && reader.leftoverCount > 0));
}

// Takes and returns an absolute bit position, not a size, so that an item is measured at the place
// where it will stand. Empty slots add nothing, and a count beyond the list stops at the list's
// end.
int64_t sizeOfItems(SwfList &list, int count, SwfContext *ctx, int64_t pos)
{
    const int limit = count < list.count() ? count : list.count();
    for (int k = 0; k < limit; ++k)
        if (SwfItem *item = list.at(k))
            pos += item->getSize(ctx, int(pos));
    return pos;
}

void writeStyles(BitWriter &writer, SwfContext *ctx, const char *name, int count, SwfList &list)
{
    if (count > 255 && ctx->tagVersion < 2) {
        printErr("WARNING: StyleList %s holds %i styles, more than tag version %i can count\n", name, count,
                 int(ctx->tagVersion));
        writer.inconsistent = true;
    }
    // More items than this do not fit the 16-bit word of an escaped count.
    if (list.count() > 65535) {
        printOut("WARNING: list %s has %i items (%i expected)\n", name, list.count(), count);
        writer.inconsistent = true;
    }
    // The count goes out before the items are looked at, so a missing item can no longer correct
    // it; the writer is marked inconsistent instead.
    writeCount(writer, count, ctx);
    for (int k = 0; k < count; ++k) {
        SwfItem *item = k < list.count() ? list.at(k) : nullptr;
        if (!item) {
            printOut("WARNING: list %s has %i items (%i expected)\n", name, k, count);
            writer.inconsistent = true;
            // Past the end of the list nothing more can follow, whereas an empty slot within it is
            // skipped and later items are still written.
            if (k >= list.count())
                break;
            continue;
        }
        item->write(writer, ctx);
    }
}

void writeWidth(BitWriter &writer, const char *name, int bits)
{
    // A width of 15 covers indexes up to 32767; a count of 32768 needs 16 bits and ends up here.
    if (bits > 15) {
        printErr("WARNING: StyleList field %s is %i, more than 4 bits hold\n", name, bits);
        writer.inconsistent = true;
    }
    writer.putNBitInt(bits, 4, false);
}

}

// Appends to the lists, so it expects a StyleList that holds no styles yet. If the input ends
// early, the counts keep the values read and the lists are shorter, which writeStyles later
// reports.
bool StyleList::parse(BitReader &reader, int end, SwfContext *ctx)
{
    if (ctx->debugTrace)
        printErr("PARSE StyleList @%i-%i :%i\n", reader.pos, reader.leftoverCount, end);
    fileOffset = reader.pos;
    m_n_fillStyles = uint16_t(readCount(reader, ctx));
    // An unknown style type keeps its slot, so that the count still matches.
    for (int k = 0; k < m_n_fillStyles && inside(reader, end); ++k)
        m_fillStyles.append(SwfStyle::read(reader, end, ctx));
    m_n_lineStyles = uint16_t(readCount(reader, ctx));
    for (int k = 0; k < m_n_lineStyles && inside(reader, end); ++k)
        m_lineStyles.append(LineStyle::get(reader, end, ctx));
    m_fillBits = reader.getNBitInt(4, false);
    m_lineBits = reader.getNBitInt(4, false);
    // Records that use style indexes take their widths from the context, so these must be set
    // before such records are read.
    ctx->fillBits = m_fillBits;
    ctx->lineBits = m_lineBits;
    if (ctx->debugTrace)
        printErr("PARSE fillBits: %i\nPARSE lineBits: %i\n", m_fillBits, m_lineBits);
    return reader.error == 0;
}

// Does more than measure: it replaces both widths, here and in the context, with those the counts
// need. Five fill styles give indexes 0 to 5, 0 being "no style", and so 3 bits.
int StyleList::calcSize(SwfContext *ctx, int start)
{
    // The widths always follow the counts, also for a list read from a file.
    m_fillBits = unsignedBitsNeeded(m_n_fillStyles);
    m_lineBits = unsignedBitsNeeded(m_n_lineStyles);
    ctx->fillBits = m_fillBits;
    ctx->lineBits = m_lineBits;
    // An escaped count is 8 bits of mark and 16 of word, hence 24.
    int64_t pos = start + (escapedCount(m_n_fillStyles, ctx) ? 24 : 8);
    pos = sizeOfItems(m_fillStyles, m_n_fillStyles, ctx, pos);
    pos += escapedCount(m_n_lineStyles, ctx) ? 24 : 8;
    pos = sizeOfItems(m_lineStyles, m_n_lineStyles, ctx, pos);
    // The added 8 bits are the two 4-bit width fields.
    return int(pos + 8 - start);
}

void StyleList::write(BitWriter &writer, SwfContext *ctx)
{
    const int s = writer.bitPosition();
    // Taken at the same start position before anything is written, to be compared with the bits
    // really put out.
    const int expected = getSize(ctx, s);
    if (ctx->debugTrace) {
        printOut("WRITE StyleList @%i\n", s / 8);
        dump(1, ctx);
    }
    writeStyles(writer, ctx, "fillStyles", m_n_fillStyles, m_fillStyles);
    writeStyles(writer, ctx, "lineStyles", m_n_lineStyles, m_lineStyles);
    writeWidth(writer, "fillBits", m_fillBits);
    writeWidth(writer, "lineBits", m_lineBits);
    ctx->fillBits = m_fillBits;
    ctx->lineBits = m_lineBits;
    const int written = writer.bitPosition() - s;
    if (written != expected) {
        printOut("WARNING: StyleList has different size than expected: %i bits instead of %i\n", written, expected);
        writer.inconsistent = true;
    }
}

void StyleList::parseXml(xmlNodePtr node, SwfContext *ctx)
{
    // Cleared first, so that widths left by an earlier shape cannot survive the comparisons below.
    ctx->fillBits = 0;
    ctx->lineBits = 0;
    codec::parseXml(*this, desc, node, ctx);
    m_fillBits = unsignedBitsNeeded(m_n_fillStyles);
    m_lineBits = unsignedBitsNeeded(m_n_lineStyles);
    // The context ends with the larger of the two widths. If it holds 4 after the children are
    // read and five styles need 3, it stays at 4 while m_fillBits is 3.
    if (m_fillBits > ctx->fillBits)
        ctx->fillBits = m_fillBits;
    if (m_lineBits > ctx->lineBits)
        ctx->lineBits = m_lineBits;
}

int GlyphShape::calcSize(SwfContext *ctx, int start)
{
    // A glyph outline has no style lists to derive widths from: one bit tells filled from
    // unfilled, and lines get none. Set before the codec measures the record, these replace
    // whatever widths it held.
    m_fillBits = 1;
    m_lineBits = 0;
    return codec::calcSize(*this, desc, ctx, start);
}

}
