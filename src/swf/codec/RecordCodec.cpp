/*
 * Reads, prints, measures and writes records, and turns them to and from XML, by walking a table
 * of field descriptions instead of having code for each record. Every walk visits the fields in
 * table order, because conditions, widths and counts look at earlier fields and at the shared
 * SwfContext, which CtxSet entries change on the way. Nested records and list items are handed on
 * with the same context, so a value set in one record reaches those handled after it. The walks
 * must agree on what is skipped and how wide it is: write compares the bits it put out with
 * getSize and marks the output inconsistent when they differ.
 */
#include "swf/codec/RecordCodec.h"

#include "swf/codec/BitsNeeded.h"
#include "swf/codec/Rest.h"
#include "swf/codec/SwfMessages.h"

#include <climits>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace swf::codec {

namespace {

// How many lists are open inside one another on this thread. It is per thread so that records read
// in parallel do not use up each other's depth.
thread_local int listDepth = 0;

std::string pad(int indent)
{
    return std::string(size_t(indent > 0 ? indent : 0) * 2, ' ');
}

// Gives the address of the field inside this record, without its type. Callers cast by f.store or
// f.enc, so the table entry must name the member's real type or the wrong bytes are read and
// overwritten.
void *memberOf(SwfItem &self, const FieldDesc &f)
{
    return f.member(&self);
}

// Gives conditions, counts and widths one integer type to work with. Real members lose their
// fraction, and members that hold no number, such as text, give 0.
int64_t intValue(SwfItem &self, const FieldDesc &f)
{
    void *p = memberOf(self, f);
    switch (f.store) {
    case Store::U8: return *static_cast<uint8_t *>(p);
    case Store::U16: return *static_cast<uint16_t *>(p);
    case Store::I32: return *static_cast<int32_t *>(p);
    case Store::Bool: return *static_cast<bool *>(p) ? 1 : 0;
    case Store::F32: return int64_t(*static_cast<float *>(p));
    case Store::F64: return int64_t(*static_cast<double *>(p));
    default: return 0;
    }
}

double realValue(SwfItem &self, const FieldDesc &f)
{
    void *p = memberOf(self, f);
    if (f.store == Store::F32)
        return *static_cast<float *>(p);
    if (f.store == Store::F64)
        return *static_cast<double *>(p);
    return double(intValue(self, f));
}

// Narrows to the member without a check: 300 stored in a U8 member becomes 44. Code that stores a
// count or width this way relies on write to notice that it no longer matches.
void setInt(SwfItem &self, const FieldDesc &f, int64_t v)
{
    void *p = memberOf(self, f);
    switch (f.store) {
    case Store::U8: *static_cast<uint8_t *>(p) = uint8_t(v); break;
    case Store::U16: *static_cast<uint16_t *>(p) = uint16_t(v); break;
    // Through unsigned, so that the upper half of the 32-bit range keeps its bits: 4294967295 is
    // stored as -1, which writeScalar turns back for UB fields.
    case Store::I32: *static_cast<int32_t *>(p) = int32_t(uint32_t(uint64_t(v))); break;
    case Store::Bool: *static_cast<bool *>(p) = v != 0; break;
    case Store::F32: *static_cast<float *>(p) = float(v); break;
    case Store::F64: *static_cast<double *>(p) = double(v); break;
    default: break;
    }
}

// An integer member takes the value without its fraction, which lets resetField use this one call
// for the default of any numeric field.
void setReal(SwfItem &self, const FieldDesc &f, double v)
{
    void *p = memberOf(self, f);
    if (f.store == Store::F32)
        *static_cast<float *>(p) = float(v);
    else if (f.store == Store::F64)
        *static_cast<double *>(p) = v;
    else
        setInt(self, f, int64_t(v));
}

// The largest count a count field can carry: what its member holds, and no
// more than its bits when it is a bit field.
int64_t maxOfCount(const FieldDesc &f)
{
    // Only a constant width is known from the table: 5 bits give 31. A width that comes from
    // another field or the context falls through to the range of the member.
    if (f.enc == Enc::UB && f.widthField < 0 && f.ctx == CtxField::None && f.width < 32)
        return (int64_t(1) << f.width) - 1;
    switch (f.store) {
    case Store::U8: return 255;
    case Store::U16: return 65535;
    case Store::Bool: return 1;
    default: return INT_MAX;
    }
}

// Like the three accessors after it, this casts without looking at the type, so the caller must
// have chosen it by f.enc or f.store.
SwfText &textOf(SwfItem &self, const FieldDesc &f)
{
    return *static_cast<SwfText *>(memberOf(self, f));
}

std::vector<uint8_t> &dataOf(SwfItem &self, const FieldDesc &f)
{
    return *static_cast<std::vector<uint8_t> *>(memberOf(self, f));
}

SwfItem &recordOf(SwfItem &self, const FieldDesc &f)
{
    return *static_cast<SwfItem *>(memberOf(self, f));
}

SwfList &listOf(SwfItem &self, const FieldDesc &f)
{
    return *static_cast<SwfList *>(memberOf(self, f));
}

// Flags come out as 0 or 1 so that conditions can compare them like numbers; None gives 0. A new
// context field needs a case here and in setContext.
int64_t contextValue(const SwfContext *ctx, CtxField field)
{
    switch (field) {
    case CtxField::swfVersion: return ctx->swfVersion;
    case CtxField::isLast: return ctx->isLast;
    case CtxField::tagVersion: return ctx->tagVersion;
    case CtxField::alpha: return ctx->alpha;
    case CtxField::fillBits: return ctx->fillBits;
    case CtxField::lineBits: return ctx->lineBits;
    case CtxField::glyphBits: return ctx->glyphBits;
    case CtxField::advanceBits: return ctx->advanceBits;
    case CtxField::glyphBits2: return ctx->glyphBits2;
    case CtxField::advanceBits2: return ctx->advanceBits2;
    case CtxField::wideGlyphOffsets: return ctx->wideGlyphOffsets;
    case CtxField::wideMap: return ctx->wideMap;
    case CtxField::glyphCount: return ctx->glyphCount;
    case CtxField::None: break;
    }
    return 0;
}

void setContext(SwfContext *ctx, CtxField field, int64_t v)
{
    switch (field) {
    case CtxField::swfVersion: ctx->swfVersion = int32_t(v); break;
    case CtxField::isLast: ctx->isLast = v != 0; break;
    case CtxField::tagVersion: ctx->tagVersion = uint8_t(v); break;
    case CtxField::alpha: ctx->alpha = v != 0; break;
    case CtxField::fillBits: ctx->fillBits = int32_t(v); break;
    case CtxField::lineBits: ctx->lineBits = int32_t(v); break;
    case CtxField::glyphBits: ctx->glyphBits = uint8_t(v); break;
    case CtxField::advanceBits: ctx->advanceBits = uint8_t(v); break;
    case CtxField::glyphBits2: ctx->glyphBits2 = uint8_t(v); break;
    case CtxField::advanceBits2: ctx->advanceBits2 = uint8_t(v); break;
    case CtxField::wideGlyphOffsets: ctx->wideGlyphOffsets = v != 0; break;
    case CtxField::wideMap: ctx->wideMap = v != 0; break;
    case CtxField::glyphCount: ctx->glyphCount = uint16_t(v); break;
    case CtxField::None: break;
    }
}

// Copies an earlier field of the record into the context, or the constant ctxValue when ctxFrom is
// negative. The entry's own cond is not looked at: only an enclosing If block can skip it.
void applyContextSet(SwfItem &self, const RecordDesc &d, const FieldDesc &f, SwfContext *ctx)
{
    setContext(ctx, f.ctx, f.ctxFrom >= 0 ? intValue(self, d.fields[f.ctxFrom]) : f.ctxValue);
}

// Tests the record's own field when c.field is an index, otherwise the context. NonZero and Zero
// ignore c.value; the other operators compare with it.
bool holdsOne(SwfItem &self, const RecordDesc &d, const FieldCondition &c, const SwfContext *ctx)
{
    const int64_t v = c.field >= 0 ? intValue(self, d.fields[c.field]) : contextValue(ctx, c.ctx);
    switch (c.op) {
    case Op::NonZero: return v != 0;
    case Op::Zero: return v == 0;
    case Op::Eq: return v == c.value;
    case Op::Ne: return v != c.value;
    case Op::Lt: return v < c.value;
    case Op::Le: return v <= c.value;
    case Op::Gt: return v > c.value;
    case Op::Ge: return v >= c.value;
    }
    return true;
}

// A negative index means the field has no condition and is there. Otherwise the conditions linked
// by orNext are alternatives, and the first that holds decides.
bool holds(SwfItem &self, const RecordDesc &d, int index, const SwfContext *ctx)
{
    if (index < 0)
        return true;
    // Alternatives always follow the condition they extend.
    for (int k = index;;) {
        if (holdsOne(self, d, d.conds[k], ctx))
            return true;
        const int next = d.conds[k].orNext;
        // A link that does not lead forward ends the chain, so the walk cannot go round in
        // circles.
        if (next <= k)
            return false;
        k = next;
    }
}

// Depends on the order of the enum: the encodings up to and including PString are scalars. A new
// encoding must be declared on the right side of it.
bool isScalar(Enc e)
{
    return e <= Enc::PString;
}

// Bits of a variable-width field, or its constant width; never more than a bit
// field can hold, whatever a file says.
int widthOf(SwfItem &self, const RecordDesc &d, const FieldDesc &f, const SwfContext *ctx)
{
    // The bias is added to a stored width but not to a constant one: a width field of 15 with a
    // bias of 2 measures 17 bits.
    int64_t w = f.widthField >= 0 ? intValue(self, d.fields[f.widthField]) + f.widthBias
                : f.ctx != CtxField::None ? contextValue(ctx, f.ctx) + f.widthBias
                                          : f.width;
    // For Bytes the width counts bytes, not bits, so the cap of 32 does not apply.
    if (f.enc == Enc::Bytes)
        return w < 0 ? 0 : (w > INT_MAX ? INT_MAX : int(w));
    return w < 0 ? 0 : (w > 32 ? 32 : int(w));
}

// Resets the fields of a condition that does not hold to the values it leaves.
void resetField(SwfItem &self, const FieldDesc &f)
{
    // Text, byte blocks, nested records and lists keep what they held; only numbers and flags go
    // back to f.def.
    if (isScalar(f.enc) && f.store != Store::Text)
        setReal(self, f, f.def);
}

// Text for the trace and for dump, which differ in how they show missing text and in the case of
// the exponent. forDump picks between them.
std::string scalarText(SwfItem &self, const FieldDesc &f, bool forDump)
{
    switch (f.enc) {
    case Enc::FB:
    case Enc::Fixed8:
    case Enc::Fixed:
        return format("%G", realValue(self, f));
    case Enc::F32:
    case Enc::F64:
        return format(forDump ? "%G" : "%g", realValue(self, f));
    case Enc::CString:
    case Enc::PString: {
        const char *text = textOf(self, f).get();
        return text ? text : (forDump ? "(nil)" : "(null)");
    }
    default:
        return format("%i", int(intValue(self, f)));
    }
}

std::string xmlText(SwfItem &self, const FieldDesc &f)
{
    switch (f.enc) {
    case Enc::FB:
    case Enc::Fixed8:
    case Enc::Fixed:
    case Enc::F32:
    case Enc::F64:
        // Sixteen significant digits, with the # flag keeping the point and trailing zeros: 0.5
        // gives 0.5000000000000000.
        return format("%#.*g", 16, realValue(self, f));
    default:
        return format("%i", int(intValue(self, f)));
    }
}

void readScalar(SwfItem &self, const RecordDesc &d, const FieldDesc &f, BitReader &r, const SwfContext *ctx)
{
    switch (f.enc) {
    case Enc::U8: setInt(self, f, r.getByte()); break;
    case Enc::U16: setInt(self, f, r.getWord()); break;
    case Enc::U32: setInt(self, f, r.getInt()); break;
    // getWord returns an unsigned value, so the cast is what brings the sign back: 0xFFFE becomes
    // -2.
    case Enc::S16: setInt(self, f, int16_t(r.getWord())); break;
    case Enc::S32: setInt(self, f, int32_t(r.getInt())); break;
    // Read as unsigned, a full 32-bit field with its top bit set reaches a real or integer member
    // as a positive value instead of a negative one.
    case Enc::UB: setInt(self, f, uint32_t(r.getNBitInt(widthOf(self, d, f, ctx), false))); break;
    case Enc::SB: setInt(self, f, r.getNBitInt(widthOf(self, d, f, ctx), true)); break;
    case Enc::FB: setReal(self, f, r.getNBitFixed(widthOf(self, d, f, ctx), 16, true)); break;
    case Enc::Fixed8: setReal(self, f, r.getFixedpoint2(16, 8)); break;
    case Enc::Fixed: setReal(self, f, r.getFixedpoint2(32, 16)); break;
    case Enc::F32: setReal(self, f, r.getFloat()); break;
    case Enc::F64: setReal(self, f, r.getDouble()); break;
    case Enc::CString: textOf(self, f).set(r.getString().c_str()); break;
    case Enc::PString: textOf(self, f).set(r.getPString().c_str()); break;
    default: break;
    }
}

// Must put out as many bits as scalarBits says for the same field. Byte-sized values make the
// writer pad to a byte first, and scalarBits does not count that padding, so the table needs an
// Align entry wherever bit fields may leave a byte part-filled.
void writeScalar(SwfItem &self, const RecordDesc &d, const FieldDesc &f, BitWriter &w, const SwfContext *ctx)
{
    switch (f.enc) {
    case Enc::U8: w.putByte(uint8_t(intValue(self, f))); break;
    case Enc::U16:
    case Enc::S16: w.putWord(uint16_t(intValue(self, f))); break;
    case Enc::U32:
    case Enc::S32: w.putInt(uint32_t(intValue(self, f))); break;
    case Enc::UB: {
        // 32-bit members hold unsigned fields of up to 32 bits.
        int64_t v = intValue(self, f);
        // Without this a stored -1 would be extended to 64 set bits and reported as too big; as
        // 4294967295 it fits a 32-bit field exactly.
        if (f.store == Store::I32)
            v = int64_t(uint32_t(int32_t(v)));
        w.putNBitInt(v, widthOf(self, d, f, ctx), false);
        break;
    }
    case Enc::SB: w.putNBitInt(intValue(self, f), widthOf(self, d, f, ctx), true); break;
    case Enc::FB: w.putNBitFixed(realValue(self, f), widthOf(self, d, f, ctx), 16, true); break;
    case Enc::Fixed8: w.putFixedpoint2(realValue(self, f), 16, 8); break;
    case Enc::Fixed: w.putFixedpoint2(realValue(self, f), 32, 16); break;
    case Enc::F32: w.putFloat(float(realValue(self, f))); break;
    case Enc::F64: w.putDouble(realValue(self, f)); break;
    case Enc::CString: w.putString(textOf(self, f).get()); break;
    case Enc::PString: w.putPString(textOf(self, f).get()); break;
    default: break;
    }
}

int scalarBits(SwfItem &self, const RecordDesc &d, const FieldDesc &f, const SwfContext *ctx)
{
    switch (f.enc) {
    case Enc::U8: return 8;
    case Enc::U16:
    case Enc::S16:
    case Enc::Fixed8: return 16;
    case Enc::U32:
    case Enc::S32:
    case Enc::Fixed:
    case Enc::F32: return 32;
    case Enc::F64: return 64;
    case Enc::UB:
    case Enc::SB:
    case Enc::FB: return widthOf(self, d, f, ctx);
    // One more byte for the closing zero.
    case Enc::CString: return 8 * (textOf(self, f).length() + 1);
    // Follows the cut that putPString makes: text of 300 bytes counts as 255 and a length byte,
    // 2048 bits.
    case Enc::PString: return 8 * ((textOf(self, f).length() > 255 ? 255 : textOf(self, f).length()) + 1);
    default: return 0;
    }
}

// Holds one level of list depth for a scope, so that each return or break out of the list code
// gives the level back.
class DepthGuard
{
public:
    DepthGuard() { ++listDepth; }
    ~DepthGuard() { --listDepth; }
};

// Has to be asked before the DepthGuard for the list is made: it compares the lists already open
// with the limit, so at most maxListDepth are open at once.
bool tooDeep(const FieldDesc &f)
{
    if (listDepth < maxListDepth)
        return false;
    printErr("WARNING: list %s nested too deep, not read\n", f.name);
    return true;
}

void parseList(SwfItem &self, const RecordDesc &d, const FieldDesc &f, BitReader &r, int end, SwfContext *ctx)
{
    SwfList &list = listOf(self, f);
    // The count field stands before the list in the table, so its value has been read by now.
    const int64_t count = f.rule == ListRule::Count ? intValue(self, d.fields[f.countField]) : 0;
    if (f.rule == ListRule::ToEndBytes) {
        // The list gets its own end, counted from where it starts: at byte 100 with a field value
        // of 20 it ends at 120. The sum is 64-bit and capped so that a huge length cannot wrap to
        // a negative end.
        const int64_t limit = int64_t(r.pos) + intValue(self, d.fields[f.countField]);
        end = limit > INT_MAX ? INT_MAX : int(limit);
    }
    if (ctx->debugTrace) {
        if (f.rule == ListRule::Count)
            printErr("PARSE list<%s> %s: %i items, @%i-%i :%i\n", f.item->name, f.name, int(count), r.pos,
                     r.leftoverCount, end);
        else
            printErr("PARSE list<%s> %s @%i-%i :%i\n", f.item->name, f.name, r.pos, r.leftoverCount, end);
    }
    // Returning here leaves the reader where it stands and the list as it was.
    if (tooDeep(f))
        return;
    DepthGuard guard;
    // At pos == end the last byte has been fetched, but its leftover bits may still hold items, so
    // the list is not finished until they are used up.
    auto more = [&]() { return !r.error && (r.pos < end || (r.pos == end && r.leftoverCount > 0)); };
    // An item that reads nothing would repeat for ever.
    auto position = [&]() { return int64_t(r.pos) * 8 - r.leftoverCount; };
    switch (f.rule) {
    case ListRule::Count:
        // The count is an upper bound: the end of the data, an error or a null item stops the loop
        // sooner, and the list then holds fewer items than its count field says.
        for (int64_t k = 0; k < count && more(); ++k) {
            const int64_t at = position();
            SwfItem *item = f.item->read(r, end, ctx);
            if (!item)
                break;
            list.append(item);
            // Items of no bits (entries whose widths are 0) still count, but no
            // real list holds more of them than a 16-bit count says.
            if (position() == at && k >= 65535)
                break;
        }
        break;
    case ListRule::ToEnd:
    case ListRule::ToEndMax:
    case ListRule::ToEndBytes: {
        int64_t limit = INT64_MAX;
        // ToEndMax adds an item limit to the byte limit: the constant f.width without a count
        // field, otherwise the product of two fields, so 4 and 3 allow 12 items. A missing second
        // field counts as 1.
        if (f.rule == ListRule::ToEndMax)
            limit = f.countField < 0 ? f.width
                                     : intValue(self, d.fields[f.countField])
                                           * (f.widthField >= 0 ? intValue(self, d.fields[f.widthField]) : 1);
        while (more() && list.count() < limit) {
            const int64_t at = position();
            SwfItem *item = f.item->read(r, end, ctx);
            if (!item)
                break;
            // The item that ends the list stays in it.
            if (f.item->isEnd && f.item->isEnd(item)) {
                list.append(item);
                break;
            }
            // An item that ran past the end is not part of the list. It was never appended, so it
            // must be freed here. The end item above is kept without this test.
            if (r.pos > end) {
                delete item;
                break;
            }
            list.append(item);
            // Tested after the append, so one item that reads nothing is kept before the loop
            // stops.
            if (position() == at)
                break;
        }
        break;
    }
    case ListRule::ToEndItem: {
        // The first item cannot end this kind of list, even when isEnd holds for it; from the
        // second on, the end item is kept and stops the loop.
        bool first = true;
        while (!r.error && r.pos <= end) {
            const int64_t at = position();
            SwfItem *item = f.item->read(r, end, ctx);
            if (!item)
                break;
            list.append(item);
            if ((!first && f.item->isEnd && f.item->isEnd(item)) || position() == at)
                break;
            first = false;
        }
        break;
    }
    }
}

// The first child element of node with the given name.
xmlNodePtr childNamed(xmlNodePtr node, const char *name)
{
    // A null node gives null, as in firstElement, so lookups can be chained without a check
    // between them.
    for (xmlNodePtr c = node ? node->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && strcmp(reinterpret_cast<const char *>(c->name), name) == 0)
            return c;
    return nullptr;
}

// Steps over text and comment nodes, so the whitespace of an indented file does not hide the
// element.
xmlNodePtr firstElement(xmlNodePtr node)
{
    for (xmlNodePtr c = node ? node->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return c;
    return nullptr;
}

// Looks at the first condition of the field only, and only for a plain non-zero test of the flag;
// alternatives linked by orNext do not count.
bool governs(const RecordDesc &d, int flag, int field)
{
    const int cond = d.fields[field].cond;
    return cond >= 0 && d.conds[cond].field == flag && d.conds[cond].op == Op::NonZero;
}

// Whether the element carries anything that a presence flag governs.
bool governedPresent(const RecordDesc &d, int flag, xmlNodePtr node)
{
    // Fields after the flag are searched because what it governs follows it. A field counts as
    // present whether it is given as an attribute or as a child element.
    for (int i = flag + 1; i < d.fieldCount; ++i) {
        const FieldDesc &f = d.fields[i];
        bool governed = governs(d, flag, i);
        if (f.enc == Enc::If) {
            if (governs(d, flag, i)) {
                // With a governed block, one named field inside is enough, whatever condition that
                // field has of its own.
                for (int k = i + 1; k < f.jump; ++k)
                    if (d.fields[k].name && (xmlHasProp(node, BAD_CAST d.fields[k].name) ||
                                             childNamed(node, d.fields[k].name)))
                        return true;
            }
            continue;
        }
        if (governed && f.name && (xmlHasProp(node, BAD_CAST f.name) || childNamed(node, f.name)))
            return true;
    }
    return false;
}

// Widens the stored width of a field after its value was read from XML, so an edited value still
// fits when written. The width is only raised, never lowered, because several fields can share it.
void raiseWidth(SwfItem &self, const RecordDesc &d, const FieldDesc &f, SwfContext *ctx)
{
    if (f.widthField < 0 && f.ctx == CtxField::None)
        return;
    int need;
    if (f.enc == Enc::FB)
        need = fixedBitsNeeded(realValue(self, f));
    else if (f.enc == Enc::SB)
        need = signedBitsNeeded(intValue(self, f));
    else if (f.enc == Enc::UB)
        need = unsignedBitsNeeded(uint64_t(intValue(self, f)));
    else
        return;
    // widthOf adds the bias back. A signed 100 needs 8 bits, so with a bias of 2 the width becomes
    // 6.
    need -= f.widthBias;
    if (f.widthField < 0) {
        // A width the enclosing records hand down grows with the values read.
        if (need > contextValue(ctx, f.ctx))
            setContext(ctx, f.ctx, need);
        return;
    }
    const FieldDesc &wf = d.fields[f.widthField];
    if (need > intValue(self, wf))
        setInt(self, wf, need);
}

// A width field that its own bits cannot hold would make a reader take the
// fields it measures with another width: such output is no good file.
void checkWidthField(SwfItem &self, const RecordDesc &d, int index, BitWriter &w)
{
    const FieldDesc &f = d.fields[index];
    // Only a constant-width bit field can be too narrow for its member in a way that can be judged
    // here.
    if (f.enc != Enc::UB || f.widthField >= 0 || f.ctx != CtxField::None || f.width >= 32)
        return;
    bool measures = false;
    // Looks for a later field measured by this one. Lists are left out because their widthField is
    // a factor of the item limit, not a width in bits.
    for (int k = index + 1; k < d.fieldCount && !measures; ++k)
        measures = d.fields[k].widthField == index && d.fields[k].enc != Enc::List;
    if (!measures)
        return;
    const int64_t v = intValue(self, f);
    // A 5-bit width field passes with 0 to 31; 32 is reported. The field is still written, but the
    // output is marked.
    if (v >= 0 && v < (int64_t(1) << f.width))
        return;
    printErr("WARNING: %s field %s is %i, more than %i bits hold\n", d.name, f.name, int(v), f.width);
    w.inconsistent = true;
}

// Sets one member from its attribute. A missing attribute leaves a number as it was, but gives
// text a placeholder.
void readAttribute(SwfItem &self, const RecordDesc &d, const FieldDesc &f, xmlNodePtr node, SwfContext *ctx)
{
    xmlChar *value = xmlGetProp(node, BAD_CAST f.name);
    if (!value) {
        if (f.warn)
            printErr("WARNING: no %s property in %s element\n", f.name, reinterpret_cast<const char *>(node->name));
        if (f.store == Store::Text)
            textOf(self, f).set("[undefined]");
        return;
    }
    const char *text = reinterpret_cast<const char *>(value);
    if (f.store == Store::Text) {
        textOf(self, f).set(text);
    } else if (f.store == Store::F32 || f.store == Store::F64) {
        double v;
        // When the text is not accepted as a number, the member and its width keep their values.
        if (scanDouble(text, v)) {
            setReal(self, f, v);
            raiseWidth(self, d, f, ctx);
        }
    } else {
        int64_t v;
        if (scanInt(text, v)) {
            setInt(self, f, v);
            raiseWidth(self, d, f, ctx);
        }
    }
    // xmlGetProp hands over a copy that the caller must free, so this comes after the last use of
    // text.
    xmlFree(value);
}

}

// Fills the record from the reader; end is the byte position up to which its lists may read. An
// error does not stop the walk, since later reads fail as well; the result is taken once at the
// end, after parseEnd has run.
bool parse(SwfItem &self, const RecordDesc &d, BitReader &r, int end, SwfContext *ctx)
{
    if (ctx->debugTrace)
        printErr("PARSE %s @%i-%i :%i\n", d.name, r.pos, r.leftoverCount, end);
    // Kept for writeXml, which reports it as file_offset.
    self.fileOffset = r.pos;
    for (int i = 0; i < d.fieldCount; ++i) {
        const FieldDesc &f = d.fields[i];
        switch (f.enc) {
        case Enc::If: {
            const bool ok = holds(self, d, f.cond, ctx);
            if (ctx->debugTrace && f.condText)
                printErr("PARSE IF %s - %s\n", f.condText, ok ? "TRUE" : "FALSE");
            if (!ok) {
                // Skipped fields get their defaults, so that later conditions and counts do not
                // see values from an earlier read.
                for (int k = i + 1; k < f.jump; ++k)
                    resetField(self, d.fields[k]);
                // The loop's own increment then steps past the jump target, so the CtxSet and
                // Align entries in the block are skipped as well.
                i = f.jump;
            }
            continue;
        }
        case Enc::EndIf:
            continue;
        case Enc::CtxSet:
            applyContextSet(self, d, f, ctx);
            continue;
        case Enc::Align:
            if (holds(self, d, f.cond, ctx))
                r.byteAlign();
            continue;
        default:
            break;
        }
        if (!holds(self, d, f.cond, ctx)) {
            resetField(self, f);
            continue;
        }
        if (isScalar(f.enc)) {
            readScalar(self, d, f, r, ctx);
            if (ctx->debugTrace)
                printErr("PARSE %s: %s\n", f.name, scalarText(self, f, false).c_str());
        } else if (f.enc == Enc::Record || f.enc == Enc::Rest) {
            // The result is not needed here: an error stays in the reader, where the final test
            // sees it.
            recordOf(self, f).parse(r, end, ctx);
        } else if (f.enc == Enc::Bytes) {
            std::vector<uint8_t> &data = dataOf(self, f);
            const int n = widthOf(self, d, f, ctx);
            // Emptied first, so a block longer than the input leaves no bytes of an earlier read.
            data.clear();
            // Nothing is reserved for bytes that are not there.
            if (n > r.remaining()) {
                r.fail();
            } else {
                data.resize(size_t(n));
                r.getData(data.data(), n);
            }
        } else if (f.enc == Enc::List) {
            parseList(self, d, f, r, end, ctx);
        }
    }
    self.parseEnd(r, ctx);
    return r.error == 0;
}

void dump(SwfItem &self, const RecordDesc &d, int indent, SwfContext *ctx)
{
    if (self.hasCode())
        printOut("%s[%02X] %s\n", pad(indent).c_str(), self.code(), d.name);
    else
        printOut("%s%s\n", pad(indent).c_str(), d.name);
    const std::string in = pad(indent + 1);
    for (int i = 0; i < d.fieldCount; ++i) {
        const FieldDesc &f = d.fields[i];
        switch (f.enc) {
        case Enc::If:
            if (!holds(self, d, f.cond, ctx))
                i = f.jump;
            continue;
        case Enc::EndIf:
        case Enc::Align:
            continue;
        case Enc::CtxSet:
            // Printing changes the context too, because the conditions of later fields and nested
            // records depend on it.
            applyContextSet(self, d, f, ctx);
            continue;
        default:
            break;
        }
        if (!holds(self, d, f.cond, ctx))
            continue;
        if (isScalar(f.enc)) {
            printOut("%s%s: %s\n", in.c_str(), f.name, scalarText(self, f, true).c_str());
        } else if (f.enc == Enc::Record) {
            SwfItem &record = recordOf(self, f);
            printOut("%s%s: [%s]\n", in.c_str(), f.name, record.elementName());
            record.dump(indent + 2, ctx);
        } else if (f.enc == Enc::Rest) {
            printOut("%s%s: [Rest]\n", in.c_str(), f.name);
            recordOf(self, f).dump(indent + 2, ctx);
        } else if (f.enc == Enc::Bytes) {
            const std::vector<uint8_t> &data = dataOf(self, f);
            printOut("%s%s: (length %i)\n", in.c_str(), f.name, int(data.size()));
            dumpBytes(data, indent + 2);
        } else if (f.enc == Enc::List) {
            SwfList &list = listOf(self, f);
            printOut("%s%s: [list of %ss]\n", in.c_str(), f.name, f.item->name);
            for (SwfItem *item : list.items)
                if (item)
                    item->dump(indent + 2, ctx);
        }
    }
}

// Returns the size in bits, header included, of the record when it begins at bit start. The start
// matters because alignment goes by the position in the whole output, not within the record. It
// has to skip and count exactly as write does.
int calcSize(SwfItem &self, const RecordDesc &d, SwfContext *ctx, int start)
{
    const int bodyStart = start + self.headerBits(0);
    int64_t pos = bodyStart;
    for (int i = 0; i < d.fieldCount; ++i) {
        const FieldDesc &f = d.fields[i];
        switch (f.enc) {
        case Enc::If:
            if (!holds(self, d, f.cond, ctx))
                i = f.jump;
            continue;
        case Enc::EndIf:
            continue;
        case Enc::CtxSet:
            applyContextSet(self, d, f, ctx);
            continue;
        case Enc::Align:
            if (holds(self, d, f.cond, ctx))
                pos = (pos + 7) / 8 * 8;
            continue;
        default:
            break;
        }
        if (!holds(self, d, f.cond, ctx))
            continue;
        if (isScalar(f.enc)) {
            pos += scalarBits(self, d, f, ctx);
        } else if (f.enc == Enc::Record || f.enc == Enc::Rest) {
            pos += recordOf(self, f).getSize(ctx, int(pos));
        } else if (f.enc == Enc::Bytes) {
            pos += 8 * int64_t(dataOf(self, f).size());
        } else if (f.enc == Enc::List) {
            SwfList &list = listOf(self, f);
            int64_t limit = list.count();
            // write puts out no more items than the count field says, so a list of 5 with a count
            // of 3 is measured as 3.
            if (f.rule == ListRule::Count) {
                const int64_t count = intValue(self, d.fields[f.countField]);
                if (count < limit)
                    limit = count;
            }
            for (int64_t k = 0; k < limit; ++k)
                if (SwfItem *item = list.at(int(k)))
                    pos += item->getSize(ctx, int(pos));
        }
    }
    const int body = int(pos - bodyStart);
    // The header is asked for again because its size may depend on the size of the body, which is
    // known only now.
    return self.headerBits(body) + body;
}

// Writes the header and then the fields. Disagreements between counts, widths and sizes do not
// stop it; they are reported and leave w.inconsistent set for the caller to test.
void write(SwfItem &self, const RecordDesc &d, BitWriter &w, SwfContext *ctx)
{
    const int s = w.bitPosition();
    if (ctx->debugTrace) {
        printOut("WRITE %s @%i\n", d.name, s / 8);
        self.dump(1, ctx);
    }
    // The header comes first in the output, so the size it carries, in bytes, must be worked out
    // before any field is written.
    self.writeHeader(w, ctx, self.getSize(ctx, s) / 8);
    for (int i = 0; i < d.fieldCount; ++i) {
        const FieldDesc &f = d.fields[i];
        switch (f.enc) {
        case Enc::If:
            if (!holds(self, d, f.cond, ctx))
                i = f.jump;
            continue;
        case Enc::EndIf:
            continue;
        case Enc::CtxSet:
            applyContextSet(self, d, f, ctx);
            continue;
        case Enc::Align:
            if (holds(self, d, f.cond, ctx))
                w.byteAlign();
            continue;
        default:
            break;
        }
        if (!holds(self, d, f.cond, ctx))
            continue;
        if (isScalar(f.enc)) {
            checkWidthField(self, d, i, w);
            writeScalar(self, d, f, w, ctx);
        } else if (f.enc == Enc::Record || f.enc == Enc::Rest) {
            recordOf(self, f).write(w, ctx);
        } else if (f.enc == Enc::Bytes) {
            const std::vector<uint8_t> &data = dataOf(self, f);
            // putData aligns the writer even for no bytes, while calcSize adds nothing for an
            // empty block, so the call is left out.
            if (!data.empty())
                w.putData(data.data(), int(data.size()));
        } else if (f.enc == Enc::List) {
            SwfList &list = listOf(self, f);
            if (f.rule == ListRule::Count) {
                const FieldDesc &countField = d.fields[f.countField];
                const int64_t count = intValue(self, countField);
                // The length is compared with what the field can hold, not with its value: 300
                // items counted in a U8 member would already have turned into 44, and the loop
                // below would end without a complaint.
                if (list.count() > maxOfCount(countField)) {
                    // The count field cannot say how many items there are.
                    printOut("WARNING: list %s has %i items (%i expected)\n", f.name, list.count(), int(count));
                    w.inconsistent = true;
                }
                int written = 0;
                // The count field decides. With a count of 3 and 5 items, the first 3 are written;
                // with a count of 5 and 3 items, those 3 are written and the output is marked
                // inconsistent.
                for (int64_t k = 0; k < count; ++k) {
                    if (k >= list.count()) {
                        printOut("WARNING: list %s has %i items (%i expected)\n", f.name, written, int(count));
                        w.inconsistent = true;
                        break;
                    }
                    SwfItem *item = list.at(int(k));
                    if (!item) {
                        printOut("WARNING: list %s has %i items (%i expected)\n", f.name, int(k), int(count));
                        w.inconsistent = true;
                        continue;
                    }
                    item->write(w, ctx);
                    ++written;
                }
            } else {
                for (int k = 0; k < list.count(); ++k) {
                    // Items may test isLast to leave out what only a following item needs. It is
                    // set anew for each item because lists inside an item change the same flag.
                    ctx->isLast = k == list.count() - 1;
                    SwfItem *item = list.at(k);
                    if (!item) {
                        printOut("WARNING: list %s has an invalid item\n", f.name);
                        continue;
                    }
                    item->write(w, ctx);
                }
            }
        }
    }
    // Checks the walk against the computed size, which the header has already stated. Padding that
    // the table does not declare shows up here, and so can fields dropped because the buffer was
    // full.
    const int written = w.bitPosition() - s;
    const int expected = self.getSize(ctx, s);
    if (written != expected) {
        printOut("WARNING: %s has different size than expected: %i bits instead of %i\n", d.name, written, expected);
        w.inconsistent = true;
    }
}

// Adds an element named after the record to parent: scalars become attributes; records, byte
// blocks and lists become child elements named after the field. Fields whose condition fails are
// left out, so their absence carries meaning for parseXml.
void writeXml(SwfItem &self, const RecordDesc &d, xmlNodePtr parent, SwfContext *ctx)
{
    xmlNodePtr node = xmlNewChild(parent, nullptr, BAD_CAST d.name, nullptr);
    // Held back so that these attributes come after the regular ones, and only when the context
    // asks for them.
    std::vector<std::pair<const char *, std::string>> traceOnly;
    for (int i = 0; i < d.fieldCount; ++i) {
        const FieldDesc &f = d.fields[i];
        switch (f.enc) {
        case Enc::If:
            if (!holds(self, d, f.cond, ctx))
                i = f.jump;
            continue;
        case Enc::EndIf:
        case Enc::Align:
            continue;
        case Enc::CtxSet:
            applyContextSet(self, d, f, ctx);
            continue;
        default:
            break;
        }
        if (!holds(self, d, f.cond, ctx))
            continue;
        if (isScalar(f.enc)) {
            if (f.xml == XmlForm::NotWritten)
                continue;
            if (f.store == Store::Text) {
                const char *text = textOf(self, f).get();
                // Missing text gets no attribute at all, which is not the same as an empty one.
                // Text marked TraceOnly is not written.
                if (text && f.xml == XmlForm::Attr)
                    xmlSetProp(node, BAD_CAST f.name, BAD_CAST text);
                continue;
            }
            if (f.xml == XmlForm::TraceOnly)
                traceOnly.emplace_back(f.name, xmlText(self, f));
            else
                xmlSetProp(node, BAD_CAST f.name, BAD_CAST xmlText(self, f).c_str());
        } else if (f.enc == Enc::Record || f.enc == Enc::Rest) {
            // The field's element is only a wrapper; the record adds its own named element inside,
            // which is why parseXml looks for the first element within.
            xmlNodePtr child = xmlNewChild(node, nullptr, BAD_CAST f.name, nullptr);
            recordOf(self, f).writeXml(child, ctx);
        } else if (f.enc == Enc::Bytes) {
            const std::vector<uint8_t> &data = dataOf(self, f);
            if (!data.empty() && (f.xml != XmlForm::TraceOnly || ctx->transientAttributes))
                xmlNewTextChild(node, nullptr, BAD_CAST f.name, BAD_CAST base64Text(data).c_str());
        } else if (f.enc == Enc::List) {
            xmlNodePtr child = xmlNewChild(node, nullptr, BAD_CAST f.name, nullptr);
            for (SwfItem *item : listOf(self, f).items)
                if (item)
                    item->writeXml(child, ctx);
        }
    }
    if (ctx->transientAttributes) {
        // Neither this nor the TraceOnly attributes are read back: parseXml takes attributes from
        // fields marked Attr only.
        xmlSetProp(node, BAD_CAST "file_offset", BAD_CAST format("%i", self.fileOffset).c_str());
        for (const auto &attribute : traceOnly)
            xmlSetProp(node, BAD_CAST attribute.first, BAD_CAST attribute.second.c_str());
    }
}

// Fills the record from its element and brings widths, byte lengths, counts and presence flags
// into line with what the element holds. A null node changes nothing, and neither does a field
// that is absent, apart from text that gets its placeholder.
void parseXml(SwfItem &self, const RecordDesc &d, xmlNodePtr node, SwfContext *ctx)
{
    if (!node)
        return;
    for (int i = 0; i < d.fieldCount; ++i) {
        const FieldDesc &f = d.fields[i];
        switch (f.enc) {
        case Enc::If:
            if (!holds(self, d, f.cond, ctx))
                i = f.jump;
            continue;
        case Enc::EndIf:
        case Enc::Align:
            continue;
        case Enc::CtxSet:
            applyContextSet(self, d, f, ctx);
            continue;
        default:
            break;
        }
        // A flag that is also an attribute is set by what it governs whatever the attribute says.
        const bool present = f.presence && governedPresent(d, i, node);
        // The flag is raised even when its own condition fails. Unlike parse, this walk does not
        // reset a field it skips.
        if (!holds(self, d, f.cond, ctx)) {
            if (present)
                setInt(self, f, 1);
            continue;
        }
        if (isScalar(f.enc)) {
            if (f.xml == XmlForm::Attr)
                readAttribute(self, d, f, node, ctx);
            // Comes after the attribute was read so that content wins: a flag given as 0 becomes 1
            // when a field it governs is present.
            if (present)
                setInt(self, f, 1);
        } else if (f.enc == Enc::Record) {
            for (xmlNodePtr c = node->children; c; c = c->next) {
                if (c->type != XML_ELEMENT_NODE || strcmp(reinterpret_cast<const char *>(c->name), f.name) != 0)
                    continue;
                // A wrapper without an element inside is passed over, and a later one of the same
                // name can still supply the record.
                if (xmlNodePtr inner = firstElement(c)) {
                    recordOf(self, f).parseXml(inner, ctx);
                    break;
                }
            }
        } else if (f.enc == Enc::Rest) {
            if (xmlNodePtr inner = firstElement(childNamed(node, f.name)))
                recordOf(self, f).parseXml(inner, ctx);
        } else if (f.enc == Enc::Bytes) {
            if (f.xml == XmlForm::TraceOnly)
                continue;
            if (xmlNodePtr child = childNamed(node, f.name)) {
                dataOf(self, f) = decodeBase64Content(child);
                // The decoded size replaces the length given in the XML: 12 decoded bytes set the
                // field to 12, so the data can be edited without correcting the length.
                if (f.widthField >= 0)
                    setInt(self, d.fields[f.widthField], int64_t(dataOf(self, f).size()));
            }
        } else if (f.enc == Enc::List) {
            xmlNodePtr child = childNamed(node, f.name);
            // Without the list's element the list stays as it was. The depth test keeps deeply
            // nested XML from using up the stack, as in parseList.
            if (!child || tooDeep(f))
                continue;
            DepthGuard guard;
            SwfList &list = listOf(self, f);
            int64_t appended = 0;
            for (xmlNodePtr c = child->children; c; c = c->next) {
                if (c->type != XML_ELEMENT_NODE)
                    continue;
                // Elements whose name gives no item are skipped and not counted.
                SwfItem *item = f.item->byName(reinterpret_cast<const char *>(c->name));
                if (!item)
                    continue;
                item->parseXml(c, ctx);
                list.append(item);
                ++appended;
            }
            // Set last, so it overrides a count read from an attribute: three known elements and
            // one unknown give 3. A number too large for the member is narrowed here and noticed
            // in write.
            if (f.rule == ListRule::Count)
                setInt(self, d.fields[f.countField], appended);
        }
    }
}

}
