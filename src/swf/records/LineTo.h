#pragma once

#include "swf/codec/SwfKinds.h"

namespace swf {

// Straight edge of a shape: one of three encodings, by which deltas are zero.
class LineTo : public SwfShapeItem
{
public:
    LineTo() { type = 1; }

    bool parse(BitReader &reader, int end, SwfContext *ctx) override;
    void dump(int indent, SwfContext *ctx) override;
    int calcSize(SwfContext *ctx, int start) override;
    void write(BitWriter &writer, SwfContext *ctx) override;
    void writeXml(xmlNodePtr parent, SwfContext *ctx) override;
    void parseXml(xmlNodePtr node, SwfContext *ctx) override;
    const char *elementName() const override { return "LineTo"; }

    static LineTo *get(BitReader &reader, int end, SwfContext *ctx);
    static LineTo *getByName(const char *name);
    static SwfItem *create();

    // Each delta is stored in bits + 2 bits.
    int32_t bits() const { return m_bits; }
    void setBits(int32_t value) { m_bits = value; }
    int32_t x() const { return m_x; }
    int32_t y() const { return m_y; }
    // Store the delta and widen bits to hold it.
    void setX(int32_t value);
    void setY(int32_t value);

private:
    void widen(int32_t value);

    int32_t m_bits = 0;
    int32_t m_x = 0;
    int32_t m_y = 0;
};

}
