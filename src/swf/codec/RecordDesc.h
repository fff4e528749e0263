#pragma once

#include "swf/codec/SwfKinds.h"

#include <cstdint>

namespace swf {

// The field tables that the record engine runs over. Record classes are
// generated from declarative tables into these descriptors.

enum class Enc : uint8_t {
    U8, U16, U32, S16, S32, UB, SB, FB, Fixed8, Fixed, F32, F64,
    CString, PString, Bytes, Rest, Align, Record, List, CtxSet, If, EndIf
};
// How a field is held in its record.
enum class Store : uint8_t { None, U8, U16, I32, Bool, F32, F64, Text, Data };
enum class XmlForm : uint8_t { Attr, TraceOnly, NotWritten, Child, Children, Base64 };
enum class CtxField : uint8_t {
    None, swfVersion, isLast, tagVersion, alpha, fillBits, lineBits, glyphBits, advanceBits,
    glyphBits2, advanceBits2, wideGlyphOffsets, wideMap, glyphCount
};
enum class Op : uint8_t { NonZero, Zero, Eq, Ne, Lt, Le, Gt, Ge };
// ToEndMax reads to the end but no more than a constant (width) or the product of
// countField and, when set, widthField.
// ToEndBytes: up to the end that the count field, a byte count, sets from where the list starts.
enum class ListRule : uint8_t { Count, ToEnd, ToEndItem, ToEndMax, ToEndBytes };

// A field value or a context value compared with a constant; orNext names an
// alternative that holds in its place (-1 for none).
struct FieldCondition
{
    int16_t field;
    CtxField ctx;
    Op op;
    int64_t value;
    int16_t orNext = -1;
};

struct FieldDesc
{
    const char *name;
    Enc enc;
    Store store;
    XmlForm xml;
    int16_t cond;          // the field's own condition, -1 for none
    int32_t width;         // bits of ub/sb/fb, bytes of bytes(n)
    int16_t widthField;    // field holding the width (or byte count), -1 for a constant
                           // or, when ctx is set on a value field, the context's width
    int8_t widthBias;      // added to the width field's value
    bool warn;             // a missing attribute prints a warning
    bool presence;         // flag set on reading XML when a field it governs is present
    double def;            // value a false condition leaves
    ListRule rule;
    int16_t countField;    // count of a counted list, or byte count of a ToEndBytes list
    const ItemKind *item;  // list items
    CtxField ctx;          // context value set by a CtxSet row
    int64_t ctxValue;
    int16_t ctxFrom;       // field copied by a CtxSet row, -1 for the constant
    const char *condText;  // trace text of a conditional group (If)
    int16_t jump;          // If: index of its EndIf
    void *(*member)(SwfItem *);
};

struct RecordDesc
{
    const char *name;
    const FieldDesc *fields;
    int fieldCount;
    const FieldCondition *conds;
};

}
