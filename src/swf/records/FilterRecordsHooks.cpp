// Hand-written operations of the filter whose type has no class: its bytes run
// to the end of the record that holds it.
#include "swf/records/FilterRecords.h"

#include "swf/codec/SwfMessages.h"

#include <string>

namespace swf {

bool UnknownFilter::parse(BitReader &reader, int end, SwfContext *ctx)
{
    if (ctx->debugTrace)
        printErr("PARSE UnknownFilter @%i-%i :%i\n", reader.pos, reader.leftoverCount, end);
    fileOffset = reader.pos;
    const bool ok = m_data.parse(reader, end, ctx);
    bodyLength = m_data.length();
    return ok;
}

void UnknownFilter::dump(int indent, SwfContext *)
{
    const std::string pad(size_t(indent > 0 ? indent : 0) * 2, ' ');
    printOut("%s[%02X] UnknownFilter\n", pad.c_str(), unsigned(type));
    printOut("%s  data: (length %i)\n", pad.c_str(), m_data.length());
    dumpBytes(m_data.data, indent + 2);
}

int UnknownFilter::calcSize(SwfContext *, int)
{
    return 8 + 8 * m_data.length();
}

void UnknownFilter::write(BitWriter &writer, SwfContext *ctx)
{
    if (ctx->debugTrace)
        printOut("WRITE UnknownFilter @%i\n", writer.bitPosition() / 8);
    // Made from XML, the type is -1: the byte 0xFF.
    writeHeader(writer, ctx, 0);
    m_data.write(writer, ctx);
    writer.byteAlign();
}

void UnknownFilter::writeXml(xmlNodePtr parent, SwfContext *ctx)
{
    xmlNodePtr node = xmlNewChild(parent, nullptr, BAD_CAST "UnknownFilter", nullptr);
    m_data.writeXml(node, ctx);
    if (ctx->transientAttributes)
        xmlSetProp(node, BAD_CAST "file_offset", BAD_CAST format("%i", fileOffset).c_str());
}

void UnknownFilter::parseXml(xmlNodePtr node, SwfContext *ctx)
{
    m_data.parseXml(node, ctx);
    bodyLength = m_data.length();
}

}
