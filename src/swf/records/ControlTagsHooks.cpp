// Hand-written operations of the control tags: the tag that keeps an unknown
// code with its bytes, and the metadata whose text is an XML document.
#include "swf/records/ControlTags.h"

#include "swf/codec/RecordCodec.h"
#include "swf/codec/SwfMessages.h"
#include "swf/records/WholeBody.h"

#include <libxml/parser.h>

#include <cstring>

namespace swf {

bool UnknownTag::parse(BitReader &reader, int end, SwfContext *ctx)
{
    return wholebody::parse(*this, m_data, reader, end, ctx);
}

void UnknownTag::dump(int indent, SwfContext *)
{
    wholebody::dump(*this, m_data, indent);
}

int UnknownTag::calcSize(SwfContext *, int)
{
    return wholebody::calcSize(*this, m_data);
}

void UnknownTag::write(BitWriter &writer, SwfContext *ctx)
{
    // Made from XML without an id, the code -1 is written as 1023, the header's
    // largest code; any other code beyond the header's ten bits would be written
    // as another tag.
    if (type < -1 || type > 1023) {
        printOut("WARNING: %s has the code %i, which is no tag code\n", elementName(), type);
        writer.inconsistent = true;
    }
    wholebody::write(*this, m_data, writer, ctx);
}

void UnknownTag::writeXml(xmlNodePtr parent, SwfContext *ctx)
{
    xmlNodePtr node = wholebody::writeXml(*this, m_data, parent, ctx);
    xmlSetProp(node, BAD_CAST "id", BAD_CAST format("0x%02X", unsigned(type)).c_str());
}

void UnknownTag::parseXml(xmlNodePtr node, SwfContext *)
{
    wholebody::parseXml(*this, m_data, node);
    if (!node)
        return;
    if (xmlChar *id = xmlGetProp(node, BAD_CAST "id")) {
        int64_t code;
        if (scanHex(reinterpret_cast<const char *>(id), code))
            type = int(code);
        xmlFree(id);
    }
}

void UnknownTag::getData(const uint8_t **bytes, int *count) const
{
    wholebody::getData(m_data, bytes, count);
}

void UnknownTag::setData(const uint8_t *bytes, int count)
{
    wholebody::setData(*this, m_data, bytes, count);
}

void Metadata::writeXml(xmlNodePtr parent, SwfContext *ctx)
{
    xmlNodePtr node = xmlNewChild(parent, nullptr, BAD_CAST "Metadata", nullptr);
    if (const char *text = m_RDF.get()) {
        // The text comes from the movie: it may name outside files or addresses
        // in entities or a DTD, and none of them is loaded.
        xmlDocPtr doc = xmlReadMemory(text, int(strlen(text)), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (doc) {
            if (xmlNodePtr root = xmlDocGetRootElement(doc))
                xmlAddChild(node, xmlDocCopyNode(root, parent->doc, 1));
            xmlFreeDoc(doc);
        }
    }
    if (ctx->transientAttributes)
        xmlSetProp(node, BAD_CAST "file_offset", BAD_CAST format("%i", fileOffset).c_str());
}

void Metadata::parseXml(xmlNodePtr node, SwfContext *)
{
    if (!node)
        return;
    xmlNodePtr rdf = nullptr;
    for (xmlNodePtr c = node->children; c && !rdf; c = c->next)
        if (c->type == XML_ELEMENT_NODE && strcmp(reinterpret_cast<const char *>(c->name), "RDF") == 0)
            rdf = c;
    if (!rdf) {
        printErr("WARNING: no RDF child element in %s element\n", reinterpret_cast<const char *>(node->name));
        return;
    }
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlDocSetRootElement(doc, xmlCopyNode(rdf, 1));
    xmlChar *text = nullptr;
    int length = 0;
    xmlDocDumpFormatMemory(doc, &text, &length, 1);
    m_RDF.set(text ? reinterpret_cast<const char *>(text) : nullptr);
    xmlFree(text);
    xmlFreeDoc(doc);
}

}
