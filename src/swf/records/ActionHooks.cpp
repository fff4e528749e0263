// Hand-written operations of the action records.
#include "swf/records/ActionRecords.h"

#include "swf/codec/RecordCodec.h"
#include "swf/codec/Rest.h"
#include "swf/codec/SwfMessages.h"

#include <string>

namespace swf {

namespace {

std::string pad(int indent)
{
    return std::string(size_t(indent > 0 ? indent : 0) * 2, ' ');
}

}

// bodyLength must be set before the call: it decides how many bytes are taken, while end only
// appears in the trace line.
bool UnknownAction::parse(BitReader &reader, int end, SwfContext *ctx)
{
    if (ctx->debugTrace)
        printErr("PARSE %s @%i-%i :%i\n", elementName(), reader.pos, reader.leftoverCount, end);
    fileOffset = reader.pos;
    m_data.clear();
    if (bodyLength > 0) {
        // Only bytes that are really there are taken.
        if (bodyLength > reader.remaining()) {
            // Nothing is read from a body that is too short: m_data stays empty and the error
            // makes the result false.
            reader.fail();
        } else {
            m_data.resize(size_t(bodyLength));
            reader.getData(m_data.data(), bodyLength);
        }
    }
    return reader.error == 0;
}

void UnknownAction::dump(int indent, SwfContext *)
{
    printOut("%s[%02X] %s\n", pad(indent).c_str(), type, elementName());
    printOut("%sdata: (length %i)\n", pad(indent + 1).c_str(), int(m_data.size()));
    dumpBytes(m_data, indent + 2);
}

int UnknownAction::calcSize(SwfContext *, int)
{
    // Counts the bytes held in m_data, which is also what write puts out, so the two agree.
    return headerBits(0) + 8 * int(m_data.size());
}

void UnknownAction::write(BitWriter &writer, SwfContext *ctx)
{
    const int start = writer.bitPosition();
    if (ctx->debugTrace) {
        printOut("WRITE %s @%i\n", elementName(), start / 8);
        dump(1, ctx);
    }
    if (type >= 0 && type < 0x80 && !m_data.empty()) {
        // Below 0x80 the header has no length: the bytes would be read as actions.
        printOut("WARNING: %s 0x%02X cannot carry %i bytes\n", elementName(), type, int(m_data.size()));
        writer.inconsistent = true;
    }
    // getSize gives bits for the whole action, header included; writeHeader takes bytes.
    writeHeader(writer, ctx, getSize(ctx, start) / 8);
    if (!m_data.empty())
        writer.putData(m_data.data(), int(m_data.size()));
    writer.byteAlign();
    const int written = writer.bitPosition() - start;
    const int expected = getSize(ctx, start);
    // A difference means that calcSize and the writing no longer match, and sizes already written
    // from getSize would be wrong. The output is marked, not stopped.
    if (written != expected) {
        printOut("WARNING: %s has different size than expected: %i bits instead of %i\n", elementName(), written,
                 expected);
        writer.inconsistent = true;
    }
}

void UnknownAction::writeXml(xmlNodePtr parent, SwfContext *ctx)
{
    xmlNodePtr node = xmlNewChild(parent, nullptr, BAD_CAST elementName(), nullptr);
    if (!m_data.empty())
        xmlNewTextChild(node, nullptr, BAD_CAST "data", BAD_CAST base64Text(m_data).c_str());
    if (ctx->transientAttributes)
        xmlSetProp(node, BAD_CAST "file_offset", BAD_CAST format("%i", fileOffset).c_str());
    xmlSetProp(node, BAD_CAST "id", BAD_CAST format("0x%02X", type).c_str());
}

void UnknownAction::parseXml(xmlNodePtr node, SwfContext *)
{
    if (!node)
        return;
    m_data = decodeBase64Content(node);
    bodyLength = int(m_data.size());
    if (xmlChar *id = xmlGetProp(node, BAD_CAST "id")) {
        int64_t code;
        // An id that is no hexadecimal number leaves type as it was.
        if (scanHex(reinterpret_cast<const char *>(id), code))
            type = int(code);
        xmlFree(id);
    }
}

// The pointer leads into m_data and holds only until the data changes. An empty body gives null
// and 0.
void UnknownAction::getData(const uint8_t **bytes, int *count) const
{
    *bytes = m_data.empty() ? nullptr : m_data.data();
    *count = int(m_data.size());
}

void UnknownAction::setData(const uint8_t *bytes, int count)
{
    // The bytes are copied. A negative count is taken as 0, which empties the body.
    m_data.assign(bytes, bytes + (count > 0 ? count : 0));
    bodyLength = int(m_data.size());
}

// Works out the body's length, stores it in m_length and takes it off the size handed to the base
// header. With 50 bytes in all and a body of 20, m_length becomes 20 and the header is given 30.
void DeclareFunction2::writeHeader(BitWriter &writer, SwfContext *ctx, int sizeInBytes)
{
    // The body follows the operands but is not counted in the header's length.
    int64_t bodyBits = 0;
    // Each action is asked for its size at its own position, counted in bits from the start of the
    // body.
    for (SwfItem *action : m_actions.items)
        if (action)
            bodyBits += action->getSize(ctx, int(bodyBits));
    const int64_t bodyBytes = bodyBits / 8;
    if (bodyBytes > 65535) {
        printOut("WARNING: %s has a body of %i bytes, more than its length can say\n", elementName(),
                 int(bodyBytes));
        writer.inconsistent = true;
    }
    // Beyond 65535 the stored length wraps: 70000 becomes 4464. The warning above has then marked
    // the output.
    m_length = uint16_t(bodyBytes);
    SwfAction::writeHeader(writer, ctx, sizeInBytes - int(bodyBytes));
}

void DeclareFunction2::writeXml(xmlNodePtr parent, SwfContext *ctx)
{
    codec::writeXml(*this, desc, parent, ctx);
    // The flags are listed from preloadThis up, not in their bit order.
    static const char *const order[] = {"preloadThis", "suppressThis", "preloadArguments", "suppressArguments",
                                        "preloadSuper", "suppressSuper", "preloadRoot", "preloadParent",
                                        "preloadGlobal", "reserved", "file_offset", "length"};
    // codec::writeXml has just added this action's element to the end of parent, so it is the last
    // child.
    xmlNodePtr node = xmlGetLastChild(parent);
    // Removing an attribute and setting it again moves it to the end, so one pass through the list
    // leaves these in the listed order, behind any others. Names the element lacks are skipped.
    for (const char *name : order) {
        if (xmlChar *value = xmlGetProp(node, BAD_CAST name)) {
            xmlUnsetProp(node, BAD_CAST name);
            // The value is a copy made by xmlGetProp, so it outlives the removal and must be freed
            // here.
            xmlSetProp(node, BAD_CAST name, value);
            xmlFree(value);
        }
    }
}

}
