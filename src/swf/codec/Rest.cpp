/*
 * Carries the bytes left before a given end position unchanged between the binary data, a hex dump
 * and base64 text in XML. Parsing the binary data and reading the XML both fill the same byte
 * vector, and the dump, size and write steps read from it, so either source can feed any output.
 * The free functions keep no state and work on plain byte vectors.
 */
#include "swf/codec/Rest.h"

#include "swf/codec/Base64.h"
#include "swf/codec/SwfMessages.h"

#include <cctype>
#include <cstring>

namespace swf {

void dumpBytes(const std::vector<uint8_t> &bytes, int indent)
{
    const std::string pad(size_t(indent) * 2, ' ');
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        line += format(" %02X", bytes[i]);
        // The second test flushes a short last row: 10 bytes print as a row of 8 and a row of 2.
        if (i % 8 == 7 || i + 1 == bytes.size()) {
            printOut("%s%s\n", pad.c_str(), line.c_str());
            line.clear();
        }
    }
}

std::string base64Text(const std::vector<uint8_t> &bytes)
{
    // Each started group of 3 bytes takes 4 characters, so 4 bytes reserve 8 plus one spare; the
    // text is then cut to the length the encoder returns.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = base64Encode(&text[0], bytes.data(), int(bytes.size()));
    text.resize(size_t(n));
    return text;
}

std::vector<uint8_t> decodeBase64Content(xmlNodePtr node)
{
    std::vector<uint8_t> bytes;
    if (!node)
        return bytes;
    xmlChar *content = xmlNodeGetContent(node);
    if (!content)
        return bytes;
    const char *text = reinterpret_cast<const char *>(content);
    size_t first = 0;
    size_t last = strlen(text);
    while (first < last && isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    const int length = int(last - first);
    // Four characters carry at most 3 bytes, so 8 characters reserve 7, one of them spare.
    std::vector<uint8_t> out(size_t(3 * (length / 4) + 1));
    const int n = base64Decode(out.data(), text + first, length);
    xmlFree(content);
    if (n > 0) {
        out.resize(size_t(n));
        bytes.swap(out);
    }
    return bytes;
}

bool Rest::parse(BitReader &reader, int end, SwfContext *)
{
    fileOffset = reader.pos;
    data.clear();
    if (reader.pos < end) {
        const int64_t wanted = int64_t(end) - reader.pos;
        // Only bytes that are really there are taken.
        if (wanted > reader.remaining()) {
            reader.fail();
        } else {
            data.resize(size_t(wanted));
            reader.getData(data.data(), int(wanted));
        }
    }
    return reader.error == 0;
}

void Rest::dump(int indent, SwfContext *)
{
    printOut("%s" "Rest (length %i)\n", std::string(size_t(indent) * 2, ' ').c_str(), length());
    dumpBytes(data, indent + 1);
}

int Rest::calcSize(SwfContext *, int)
{
    // Sizes are counted in bits: 5 bytes give 40.
    return 8 * length();
}

void Rest::write(BitWriter &writer, SwfContext *)
{
    if (!data.empty())
        writer.putData(data.data(), length());
}

void Rest::writeXml(xmlNodePtr parent, SwfContext *)
{
    if (data.empty())
        return;
    const std::string text = base64Text(data);
    xmlNewTextChild(parent, nullptr, BAD_CAST "data", BAD_CAST text.c_str());
}

void Rest::parseXml(xmlNodePtr node, SwfContext *)
{
    data = decodeBase64Content(node);
}

}
