#pragma once

#include "swf/codec/BitWriter.h"
#include "swf/codec/SwfItem.h"

#include <QByteArray>

#include <libxml/parser.h>
#include <libxml/tree.h>

// A parsed XML snippet, freed with the fixture.
class XmlSnippet
{
public:
    explicit XmlSnippet(const QByteArray &text)
        : doc(xmlReadMemory(text.constData(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET))
    {
    }
    ~XmlSnippet() { xmlFreeDoc(doc); }
    XmlSnippet(const XmlSnippet &) = delete;
    XmlSnippet &operator=(const XmlSnippet &) = delete;
    xmlNodePtr root() const { return doc ? xmlDocGetRootElement(doc) : nullptr; }

private:
    xmlDocPtr doc;
};

// The record's computed size, then its bytes as written into a buffer of exactly that size.
inline QByteArray writtenBytes(swf::SwfItem &record, swf::SwfContext &ctx, int *bits = nullptr)
{
    const int size = record.getSize(&ctx, 0);
    if (bits)
        *bits = size;
    swf::BitWriter writer((size + 7) / 8);
    record.write(writer, &ctx);
    writer.byteAlign();
    return QByteArray(reinterpret_cast<const char *>(writer.data), writer.pos);
}

// The element that writeXml makes, serialised without indentation.
inline QByteArray xmlOf(swf::SwfItem &record, swf::SwfContext &ctx)
{
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr parent = xmlNewDocNode(doc, nullptr, BAD_CAST "parent", nullptr);
    xmlDocSetRootElement(doc, parent);
    record.writeXml(parent, &ctx);
    xmlBufferPtr buffer = xmlBufferCreate();
    if (parent->children)
        xmlNodeDump(buffer, doc, parent->children, 0, 0);
    QByteArray text(reinterpret_cast<const char *>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    xmlFreeDoc(doc);
    return text;
}
