/*
 * Reads, sizes and writes the straight edge record of an SWF shape and converts it to and from
 * XML. The encoding itself is not stored: write and calcSize both choose it from which deltas are
 * zero, so their conditions have to agree. The field width is shared state that parse takes from
 * the stream and the setters only ever raise. A file-scope object hands the creation row to the
 * shape item registry during static initialisation.
 */
#include "swf/records/LineTo.h"

#include "swf/codec/BitsNeeded.h"
#include "swf/codec/SwfMessages.h"

#include <cstring>
#include <string>

namespace swf {

namespace {

const RegistryRow lineToRow[] = {{1, "LineTo", &LineTo::create}};
const RegistryRows lineToAdded(SwfShapeItem::registry(), lineToRow, 1);

std::string delta(int32_t v)
{
    return v ? format("%i", v) : std::string("-");
}

}

LineTo *LineTo::get(BitReader &reader, int end, SwfContext *ctx)
{
    // The object is returned even when parse fails, so a caller learns of the failure from
    // reader.error.
    auto *line = new LineTo;
    line->parse(reader, end, ctx);
    return line;
}

LineTo *LineTo::getByName(const char *name)
{
    return name && strcmp(name, "LineTo") == 0 ? new LineTo : nullptr;
}

SwfItem *LineTo::create()
{
    return new LineTo;
}

void LineTo::widen(int32_t value)
{
    // The stored width leaves out 2 bits that parse and write add back: a value that takes 8
    // signed bits needs a stored 6. A smaller value set later does not narrow it.
    const int need = signedBitsNeeded(value) - 2;
    if (need > m_bits)
        m_bits = need;
}

void LineTo::setX(int32_t value)
{
    m_x = value;
    widen(value);
}

void LineTo::setY(int32_t value)
{
    m_y = value;
    widen(value);
}

bool LineTo::parse(BitReader &reader, int, SwfContext *ctx)
{
    fileOffset = reader.pos;
    m_bits = reader.getNBitInt(4, false);
    m_x = 0;
    m_y = 0;
    // A first flag of 1 means both deltas follow. After a 0, a second flag tells vertical (1) from
    // horizontal (0), and the delta not stored stays 0.
    if (reader.getNBitInt(1, false)) {
        m_x = reader.getNBitInt(m_bits + 2, true);
        m_y = reader.getNBitInt(m_bits + 2, true);
    } else if (reader.getNBitInt(1, false)) {
        m_y = reader.getNBitInt(m_bits + 2, true);
    } else {
        m_x = reader.getNBitInt(m_bits + 2, true);
    }
    if (ctx->debugTrace)
        printErr("PARSE LineTo @%i: %ibits %i/%i\n", fileOffset, m_bits, m_x, m_y);
    return reader.error == 0;
}

void LineTo::dump(int indent, SwfContext *)
{
    printOut("%sLineTo (%i+2bit) %s,%s\n", std::string(size_t(indent > 0 ? indent : 0) * 2, ' ').c_str(), m_bits,
             delta(m_x).c_str(), delta(m_y).c_str());
}

int LineTo::calcSize(SwfContext *, int)
{
    // Both sums include the two flag bits that SWF puts before the width. With bits 5, two deltas
    // take 2+4+1+7+7 = 21 and one takes 2+4+2+7 = 15.
    return baseSize() + (m_x && m_y ? 2 * m_bits + 11 : m_bits + 10);
}

void LineTo::write(BitWriter &writer, SwfContext *ctx)
{
    if (ctx->debugTrace) {
        printOut("WRITE LineTo @%i %ibits %i/%i\n", writer.pos, m_bits, m_x, m_y);
        dump(1, ctx);
    }
    writeHeader(writer, ctx, 0);
    // A count the 4-bit field cannot hold would make readers take other widths.
    if (m_bits < 0 || m_bits > 15) {
        printErr("WARNING: LineTo field bits is %i, more than 4 bits hold\n", m_bits);
        writer.inconsistent = true;
    }
    writer.putNBitInt(m_bits, 4, false);
    const int width = m_bits + 2;
    if (m_x && m_y) {
        writer.putNBitInt(1, 1, false);
        writer.putNBitInt(m_x, width, true);
        writer.putNBitInt(m_y, width, true);
    } else if (!m_x) {
        // The two bits are 0 for "not both" and 1 for vertical. An edge with both deltas zero also
        // lands here and stores y as 0.
        writer.putNBitInt(1, 2, false);
        writer.putNBitInt(m_y, width, true);
    } else {
        writer.putNBitInt(0, 2, false);
        writer.putNBitInt(m_x, width, true);
    }
}

void LineTo::writeXml(xmlNodePtr parent, SwfContext *ctx)
{
    xmlNodePtr node = xmlNewChild(parent, nullptr, BAD_CAST "LineTo", nullptr);
    xmlSetProp(node, BAD_CAST "x", BAD_CAST format("%i", m_x).c_str());
    xmlSetProp(node, BAD_CAST "y", BAD_CAST format("%i", m_y).c_str());
    if (ctx->transientAttributes) {
        xmlSetProp(node, BAD_CAST "file_offset", BAD_CAST format("%i", fileOffset).c_str());
        xmlSetProp(node, BAD_CAST "bits", BAD_CAST format("%i", m_bits).c_str());
    }
}

void LineTo::parseXml(xmlNodePtr node, SwfContext *)
{
    // Starting from 0 lets the setters derive the width from the deltas; a "bits" attribute is not
    // read back. A missing attribute leaves its delta at 0.
    m_bits = 0;
    m_x = 0;
    m_y = 0;
    for (const char *name : {"x", "y"}) {
        xmlChar *text = xmlGetProp(node, BAD_CAST name);
        if (!text)
            continue;
        int64_t v;
        if (scanInt(reinterpret_cast<const char *>(text), v))
            name[0] == 'x' ? setX(int32_t(v)) : setY(int32_t(v));
        xmlFree(text);
    }
}

}
