#pragma once

#include "swf/codec/Rest.h"
#include "swf/codec/SwfKinds.h"
#include "swf/codec/SwfMessages.h"

#include <string>
#include <vector>

namespace swf::wholebody {

// The operations of tags whose body is nothing but bytes, as many as the tag
// header's length says, carried in XML as the base64 text of a child "data".

inline bool parse(SwfTag &tag, std::vector<uint8_t> &data, BitReader &reader, int end, SwfContext *ctx)
{
    if (ctx->debugTrace)
        printErr("PARSE %s @%i-%i :%i\n", tag.elementName(), reader.pos, reader.leftoverCount, end);
    tag.fileOffset = reader.pos;
    data.clear();
    if (tag.bodyLength > 0) {
        // Only bytes that are really there are taken.
        if (tag.bodyLength > reader.remaining()) {
            reader.fail();
        } else {
            data.resize(size_t(tag.bodyLength));
            reader.getData(data.data(), tag.bodyLength);
        }
    }
    tag.parseEnd(reader, ctx);
    return reader.error == 0;
}

inline void dump(SwfTag &tag, const std::vector<uint8_t> &data, int indent)
{
    const std::string pad(size_t(indent > 0 ? indent : 0) * 2, ' ');
    printOut("%s[%02X] %s\n", pad.c_str(), unsigned(tag.type), tag.elementName());
    printOut("%s  data: (length %i)\n", pad.c_str(), int(data.size()));
    dumpBytes(data, indent + 2);
}

inline int calcSize(SwfTag &tag, const std::vector<uint8_t> &data)
{
    const int body = 8 * int(data.size());
    return tag.headerBits(body) + body;
}

inline void write(SwfTag &tag, const std::vector<uint8_t> &data, BitWriter &writer, SwfContext *ctx)
{
    const int start = writer.bitPosition();
    if (ctx->debugTrace) {
        printOut("WRITE %s @%i\n", tag.elementName(), start / 8);
        tag.dump(1, ctx);
    }
    tag.writeHeader(writer, ctx, tag.getSize(ctx, start) / 8);
    if (!data.empty())
        writer.putData(data.data(), int(data.size()));
    writer.byteAlign();
    const int written = writer.bitPosition() - start;
    const int expected = tag.getSize(ctx, start);
    if (written != expected) {
        printOut("WARNING: %s has different size than expected: %i bits instead of %i\n", tag.elementName(),
                 written, expected);
        writer.inconsistent = true;
    }
}

// The element with its "data" child; the caller adds what else it writes.
inline xmlNodePtr writeXml(SwfTag &tag, const std::vector<uint8_t> &data, xmlNodePtr parent, SwfContext *ctx)
{
    xmlNodePtr node = xmlNewChild(parent, nullptr, BAD_CAST tag.elementName(), nullptr);
    if (!data.empty())
        xmlNewTextChild(node, nullptr, BAD_CAST "data", BAD_CAST base64Text(data).c_str());
    if (ctx->transientAttributes)
        xmlSetProp(node, BAD_CAST "file_offset", BAD_CAST format("%i", tag.fileOffset).c_str());
    return node;
}

// The whole text inside the element, whichever child holds it.
inline void parseXml(SwfTag &tag, std::vector<uint8_t> &data, xmlNodePtr node)
{
    data = decodeBase64Content(node);
    tag.bodyLength = int(data.size());
}

inline void setData(SwfTag &tag, std::vector<uint8_t> &data, const uint8_t *bytes, int count)
{
    data.assign(bytes, bytes + (bytes && count > 0 ? count : 0));
    tag.bodyLength = int(data.size());
}

inline void getData(const std::vector<uint8_t> &data, const uint8_t **bytes, int *count)
{
    *bytes = data.empty() ? nullptr : data.data();
    *count = int(data.size());
}

}
