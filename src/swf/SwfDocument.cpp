/*
 * Converts one movie between three forms: a tree of records under m_root, SWF bytes and XML.
 * setXml and load fill the tree; save, getXml and dump need it and print an error when there is
 * none. In a file the first 8 bytes (signature, version, total length) stay uncompressed and the
 * body follows, deflated or plain, so size counts the body alone and functions returning a file
 * length add 8. The version is put into the context before the records are parsed, measured or
 * written, because they receive it only that way.
 */
#include "swf/SwfDocument.h"

#include "swf/codec/BitReader.h"
#include "swf/codec/BitWriter.h"
#include "swf/codec/SwfMessages.h"
#include "swf/records/BasicRecords.h"

#include <QIODevice>

#include <libxml/parser.h>
#include <zlib.h>

#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace swf {

namespace {

// Step in which data is staged and a body being read grows, so that memory follows the data that
// really arrives rather than the size a header states.
constexpr int chunkSize = 1000000;
// Larger bodies are not SWF movies that this program reads.
constexpr int64_t largestBody = 100000000;

// A context of the caller's, or one of our own for the call.
class ContextFor
{
public:
    // With no context given, ctx points into this object, so the object has to live as long as ctx
    // is used and must not be copied.
    explicit ContextFor(SwfContext *given) : ctx(given ? given : &own) {}
    SwfContext *ctx;

private:
    SwfContext own;
};

std::string zlibMessage(const z_stream &zs, int status)
{
    return zs.msg ? zs.msg : zError(status);
}

bool compress(QIODevice *file, const std::vector<uint8_t> &body)
{
    z_stream zs{};
    if (deflateInit(&zs, 9) != Z_OK) {
        printErr("Error compressing SWF: %s\n", zlibMessage(zs, Z_STREAM_ERROR).c_str());
        return false;
    }
    std::vector<uint8_t> staging(static_cast<size_t>(chunkSize));
    zs.next_in = const_cast<Bytef *>(body.data());
    zs.avail_in = uInt(body.size());
    bool ok = true;
    int status = Z_OK;
    // The first pass hands over the whole body, the second drains what deflate still holds. With
    // Z_FINISH, Z_OK means that the staging buffer filled up and another round is needed, until
    // Z_STREAM_END.
    for (int flush : {Z_NO_FLUSH, Z_FINISH}) {
        do {
            zs.next_out = staging.data();
            zs.avail_out = uInt(staging.size());
            status = deflate(&zs, flush);
            const qint64 produced = qint64(staging.size() - zs.avail_out);
            if (produced && file->write(reinterpret_cast<const char *>(staging.data()), produced) != produced)
                ok = false;
        } while (status == Z_OK && (flush == Z_FINISH || zs.avail_in > 0));
        // Z_BUF_ERROR only says that no progress was possible, as can happen with an empty body,
        // so finishing is still tried.
        if (flush == Z_NO_FLUSH && status != Z_OK && status != Z_BUF_ERROR)
            break;
    }
    if (status != Z_STREAM_END) {
        printErr("Error compressing SWF: %s\n", zlibMessage(zs, status).c_str());
        ok = false;
    }
    if (deflateEnd(&zs) != Z_OK && ok) {
        printErr("Error compressing SWF: %s\n", zlibMessage(zs, Z_STREAM_ERROR).c_str());
        ok = false;
    }
    return ok;
}

// Inflates the rest of the file; the body grows with the output and must come
// to exactly the stated size.
bool decompress(QIODevice *file, std::vector<uint8_t> &body, int size)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        printErr("Error decompressing SWF: %s\n", zlibMessage(zs, Z_STREAM_ERROR).c_str());
        return false;
    }
    std::vector<char> staging;
    size_t produced = 0;
    int status = Z_OK;
    std::string failure;
    for (;;) {
        // Input is refilled only when zlib has used all of it, because next_in points into
        // staging, which the resize may move.
        if (zs.avail_in == 0) {
            // Staged in chunks, never more than the device still holds.
            const qint64 available = file->bytesAvailable();
            staging.resize(size_t(available > 0 && available < chunkSize ? available : chunkSize));
            const qint64 n = file->read(staging.data(), qint64(staging.size()));
            if (n <= 0) {
                failure = "data ends before the stated size";
                break;
            }
            zs.next_in = reinterpret_cast<Bytef *>(staging.data());
            zs.avail_in = uInt(n);
        }
        // The room made so far is used up: either the body grows by a chunk or, at the stated
        // size, the end of the stream is probed. A size of 2,500,000 grows through 1,000,000 and
        // 2,000,000 to 2,500,000; a size of 0 goes straight to the probe.
        if (produced == body.size()) {
            if (body.size() >= size_t(size)) {
                // Full: one more call tells whether the stream ends here.
                uint8_t probe;
                zs.next_out = &probe;
                zs.avail_out = 1;
                status = inflate(&zs, Z_SYNC_FLUSH);
                // A byte landing in probe would be one more than stated, so the end of the stream
                // counts only with it untouched.
                if (status == Z_STREAM_END && zs.avail_out == 1)
                    break;
                // No progress and no input left: go round again to read more from the device.
                if (status == Z_BUF_ERROR && zs.avail_out == 1 && zs.avail_in == 0)
                    continue;
                failure = status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR
                              ? "data longer than the stated size"
                              : zlibMessage(zs, status);
                break;
            }
            body.resize(body.size() + std::min<size_t>(size_t(chunkSize), size_t(size) - body.size()));
        }
        // Set anew in each round, as growing the body may have moved it.
        zs.next_out = body.data() + produced;
        zs.avail_out = uInt(body.size() - produced);
        status = inflate(&zs, Z_SYNC_FLUSH);
        produced = body.size() - zs.avail_out;
        if (status == Z_STREAM_END) {
            // The body never grows beyond size, so a difference here means too few bytes.
            if (produced != size_t(size))
                failure = "data ends before the stated size";
            break;
        }
        // Z_BUF_ERROR is no failure here: the next round supplies more input or more room.
        if (status != Z_OK && status != Z_BUF_ERROR) {
            failure = zlibMessage(zs, status);
            break;
        }
    }
    inflateEnd(&zs);
    if (!failure.empty()) {
        printErr("Error decompressing SWF: %s\n", failure.c_str());
        return false;
    }
    return true;
}

}

SwfDocument::SwfDocument() = default;
SwfDocument::~SwfDocument() = default;

int SwfDocument::setXml(xmlNodePtr swfElement, SwfContext *given)
{
    ContextFor c(given);
    if (!swfElement || swfElement->type != XML_ELEMENT_NODE
        || strcmp(reinterpret_cast<const char *>(swfElement->name), "swf") != 0) {
        printErr("doesn't seem to be a swfml file\n");
        return 0;
    }
    // A tree from an earlier setXml or load is kept; load, by contrast, replaces it.
    if (m_root) {
        printErr("SWF file already in memory, not loading XML\n");
        return 0;
    }
    xmlNodePtr header = nullptr;
    // The first Header element is taken and ends the loop; text and other nodes before it are
    // skipped.
    for (xmlNodePtr n = swfElement->children; n && !header; n = n->next)
        if (n->type == XML_ELEMENT_NODE && strcmp(reinterpret_cast<const char *>(n->name), "Header") == 0)
            header = n;
    if (!header) {
        printErr("swfml file is empty\n");
        return 0;
    }
    int64_t value;
    // Without the attribute, or when scanInt rejects it, version keeps its former value, which is
    // 7 in a new document; compressed is handled the same way.
    if (xmlChar *text = xmlGetProp(swfElement, BAD_CAST "version")) {
        if (scanInt(reinterpret_cast<const char *>(text), value))
            version = uint8_t(value);
        xmlFree(text);
    }
    if (xmlChar *text = xmlGetProp(swfElement, BAD_CAST "compressed")) {
        if (scanInt(reinterpret_cast<const char *>(text), value))
            compressed = int32_t(value) > 0;
        xmlFree(text);
    }
    c.ctx->swfVersion = version;
    m_root = std::make_unique<Header>();
    m_root->parseXml(header, c.ctx);
    const int bits = m_root->getSize(c.ctx, 0);
    size = bits / 8;
    return size + 8;
}

int SwfDocument::setXmlText(const char *text, SwfContext *ctx)
{
    // Movie descriptions never need the network, entities or outside DTDs.
    xmlDocPtr doc = text ? xmlReadMemory(text, int(strlen(text)), nullptr, nullptr,
                                         XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING)
                         : nullptr;
    if (!doc) {
        printErr("could not parse XML\n");
        return 0;
    }
    const int result = setXml(xmlDocGetRootElement(doc), ctx);
    xmlFreeDoc(doc);
    return result;
}

int SwfDocument::save(QIODevice *file, SwfContext *given)
{
    ContextFor c(given);
    if (!m_root) {
        printErr("no SWF loaded to save\n");
        return 0;
    }
    c.ctx->swfVersion = version;
    // A movie read from a file is sized by its records, not by the file: tags read with long
    // headers may be written with short ones. A tree sized before stays as it was sized.
    size = m_root->getSize(c.ctx, 0) / 8;
    const uint32_t length = uint32_t(size) + 8;
    // The length covers header and uncompressed body, even for a compressed file, and is stored
    // low byte first: a body of 300 bytes gives 308, hex 134, stored as 34 01 00 00.
    const char header[8] = {compressed ? 'C' : 'F', 'W', 'S', char(version), char(length), char(length >> 8),
                            char(length >> 16), char(length >> 24)};
    // Goes out before the records are written, so a failure further down leaves these bytes in the
    // device and the caller has to discard the output, as SwfCompiler does with cancelWriting.
    file->write(header, 8);
    std::vector<uint8_t> body;
    try {
        body.assign(size_t(size > 0 ? size : 0), 0);
    } catch (const std::bad_alloc &) {
        printErr("ERROR: cannot save SWF to memory (size %i)\n", size);
        return 0;
    }
    BitWriter writer(body.data(), size);
    m_root->write(writer, c.ctx);
    if (writer.error)
        return 0;
    // A tree that does not fill its computed size exactly is no good file either.
    if (writer.inconsistent || writer.bitPosition() != size * 8) {
        printErr("ERROR: SWF not saved: its records do not match their sizes\n");
        return 0;
    }
    if (compressed)
        return compress(file, body) ? size + 8 : 0;
    if (file->write(reinterpret_cast<const char *>(body.data()), size) != size) {
        printErr("ERROR: could not compress SWF to file (%i)\n", size);
        return 0;
    }
    return size + 8;
}

int SwfDocument::load(QIODevice *file, SwfContext *given, qint64 fileSize)
{
    ContextFor c(given);
    char head[8];
    if (file->read(head, 4) != 4 || !((head[0] == 'C' || head[0] == 'F') && head[1] == 'W')) {
        printErr("ERROR: input is no SWF\n");
        return 0;
    }
    version = uint8_t(head[3]);
    c.ctx->swfVersion = version;
    compressed = head[0] == 'C';
    if (file->read(head + 4, 4) != 4) {
        printErr("ERROR: input is no SWF\n");
        return 0;
    }
    const uint32_t length = uint32_t(uint8_t(head[4])) | uint32_t(uint8_t(head[5])) << 8
                            | uint32_t(uint8_t(head[6])) << 16 | uint32_t(uint8_t(head[7])) << 24;
    // Checked before the subtraction below, which would wrap round for a length under 8: 5 would
    // give 4,294,967,293.
    if (length < 8 || int64_t(length) - 8 > largestBody) {
        printErr("ERROR: input is no SWF\n");
        return 0;
    }
    size = int32_t(length - 8);
    // A plain file shorter than its header says is read as far as it goes: a length of 1008 in a
    // file of 508 bytes gives a size of 500 instead of 1000. A compressed file is not compared,
    // since its length on disk differs from the stated one anyway.
    if (!compressed && size > fileSize - 8) {
        printErr("WARNING: size specified in SWF (%i) != filesize (%i), using filesize-8.\n", size, int(fileSize));
        size = int32_t(fileSize > 8 ? fileSize - 8 : 0);
    }
    std::vector<uint8_t> body;
    if (compressed) {
        if (!decompress(file, body, size))
            return 0;
    } else {
        // Grows with what is really read, whatever the header claims.
        while (int(body.size()) < size) {
            const size_t have = body.size();
            body.resize(have + std::min<size_t>(size_t(chunkSize), size_t(size) - have));
            const qint64 want = qint64(body.size() - have);
            const qint64 n = file->read(reinterpret_cast<char *>(body.data() + have), want);
            if (n != want) {
                printErr("could not load SWF to memory (%i, %c)\n", size, head[0]);
                return 0;
            }
        }
    }
    m_root = std::make_unique<Header>();
    BitReader reader(body.data(), size);
    m_root->parse(reader, size, c.ctx);
    return reader.error ? 0 : size + 8;
}

xmlDocPtr SwfDocument::getXml(SwfContext *given)
{
    ContextFor c(given);
    if (!m_root) {
        printErr("no SWF loaded to save\n");
        return nullptr;
    }
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr swfNode = xmlNewDocNode(doc, nullptr, BAD_CAST "swf", nullptr);
    xmlDocSetRootElement(doc, swfNode);
    // These are the two attributes that setXml reads, so version and compression survive the way
    // through XML.
    xmlSetProp(swfNode, BAD_CAST "version", BAD_CAST format("%i", version).c_str());
    xmlSetProp(swfNode, BAD_CAST "compressed", BAD_CAST(compressed ? "1" : "0"));
    c.ctx->swfVersion = version;
    m_root->writeXml(swfNode, c.ctx);
    return doc;
}

int SwfDocument::saveXml(QIODevice *file, SwfContext *ctx)
{
    xmlDocPtr doc = getXml(ctx);
    if (!doc)
        return 0;
    xmlChar *text = nullptr;
    int length = 0;
    // Allocates text, which has to be released with xmlFree; the last argument asks for formatted
    // output.
    xmlDocDumpFormatMemory(doc, &text, &length, 1);
    const qint64 written = text ? file->write(reinterpret_cast<const char *>(text), length) : 0;
    xmlFree(text);
    xmlFreeDoc(doc);
    return int(written);
}

void SwfDocument::dump()
{
    if (!m_root) {
        printErr("no SWF loaded to save\n");
        return;
    }
    printErr("version %i, size %i, %scompressed\n", version, size, compressed ? "" : "un");
    SwfContext ctx;
    ctx.swfVersion = version;
    m_root->dump(2, &ctx);
}

}
