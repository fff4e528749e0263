#pragma once

#include "swf/codec/SwfContext.h"

#include <libxml/tree.h>

#include <QtGlobal>

#include <cstdint>
#include <memory>

class QIODevice;

namespace swf {

class Header;

// One SWF movie: its record tree, version and compression; turns the XML
// vocabulary into a plain or zlib-compressed SWF file and reads such files back.
class SwfDocument
{
public:
    SwfDocument();
    ~SwfDocument();
    SwfDocument(const SwfDocument &) = delete;
    SwfDocument &operator=(const SwfDocument &) = delete;

    // Each returns the file length (body + 8), or 0 on failure.
    int setXml(xmlNodePtr swfElement, SwfContext *ctx = nullptr);
    int setXmlText(const char *text, SwfContext *ctx = nullptr);
    int save(QIODevice *file, SwfContext *ctx = nullptr);
    int load(QIODevice *file, SwfContext *ctx, qint64 fileSize);
    // A new document rooted at "swf", owned by the caller; null when empty.
    xmlDocPtr getXml(SwfContext *ctx = nullptr);
    // Bytes written, 0 when empty.
    int saveXml(QIODevice *file, SwfContext *ctx = nullptr);
    void dump();

    Header *root() const { return m_root.get(); }
    bool compressed = false;
    uint8_t version = 7;
    int32_t size = 0;

private:
    std::unique_ptr<Header> m_root;
};

}
