#pragma once

#include "swf/codec/BitReader.h"
#include "swf/codec/BitWriter.h"
#include "swf/codec/SwfItem.h"
#include "swf/codec/SwfKinds.h"

#include <QByteArray>
#include <QByteArrayList>

#include <memory>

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

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

inline swf::BitReader readerOver(const QByteArray &bytes)
{
    return swf::BitReader(reinterpret_cast<const uint8_t *>(bytes.constData()), int(bytes.size()));
}

// The record's computed size, then its bytes as written into a buffer of exactly that size;
// refused tells whether the writer met an error or an inconsistency.
inline QByteArray writtenBytes(swf::SwfItem &record, swf::SwfContext &ctx, int *bits = nullptr, bool *refused = nullptr)
{
    const int size = record.getSize(&ctx, 0);
    if (bits)
        *bits = size;
    swf::BitWriter writer((size + 7) / 8);
    record.write(writer, &ctx);
    writer.byteAlign();
    if (refused)
        *refused = writer.error || writer.inconsistent;
    return QByteArray(reinterpret_cast<const char *>(writer.data), writer.pos);
}

inline QByteArray written(swf::SwfItem &record, swf::SwfContext &ctx, bool *refused = nullptr)
{
    return writtenBytes(record, ctx, nullptr, refused);
}

// The element names of a list's items, "-" for an empty slot.
inline QByteArray names(swf::SwfList &list)
{
    QByteArrayList out;
    for (swf::SwfItem *item : list.items)
        out << (item ? item->elementName() : "-");
    return out.join(' ');
}

// The record that byName makes for the element's name, read from the element; null when the
// text is no XML or byName knows no such record.
template<class Record = swf::SwfItem, class ByName>
std::unique_ptr<Record> parsedRecord(const QByteArray &xml, swf::SwfContext &ctx, ByName byName)
{
    XmlSnippet snippet(xml);
    if (!snippet.root())
        return nullptr;
    std::unique_ptr<Record> record(byName(reinterpret_cast<const char *>(snippet.root()->name)));
    if (record)
        record->parseXml(snippet.root(), &ctx);
    return record;
}

inline std::unique_ptr<swf::SwfTag> tagFromXml(const QByteArray &xml, swf::SwfContext &ctx)
{
    return parsedRecord<swf::SwfTag>(xml, ctx, swf::SwfTag::getByName);
}

inline std::unique_ptr<swf::SwfTag> tagFromBytes(const QByteArray &bytes, swf::SwfContext &ctx)
{
    swf::BitReader reader = readerOver(bytes);
    return std::unique_ptr<swf::SwfTag>(swf::SwfTag::read(reader, int(bytes.size()), &ctx));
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
