#pragma once

#include "swf/codec/SwfItem.h"

#include <vector>

namespace swf {

// Raw bytes up to the end of the enclosing record, carried in XML as base64.
class Rest : public SwfItem
{
public:
    bool parse(BitReader &reader, int end, SwfContext *ctx) override;
    void dump(int indent, SwfContext *ctx) override;
    int calcSize(SwfContext *ctx, int start) override;
    void write(BitWriter &writer, SwfContext *ctx) override;
    void writeXml(xmlNodePtr parent, SwfContext *ctx) override;
    void parseXml(xmlNodePtr node, SwfContext *ctx) override;
    const char *elementName() const override { return "Rest"; }

    int length() const { return int(data.size()); }

    std::vector<uint8_t> data;
};

// Helpers shared with the record engine.
void dumpBytes(const std::vector<uint8_t> &bytes, int indent);
std::string base64Text(const std::vector<uint8_t> &bytes);
// Whole text content of a node, trimmed and decoded; empty when it is not base64.
std::vector<uint8_t> decodeBase64Content(xmlNodePtr node);

}
