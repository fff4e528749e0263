#pragma once

#include "swf/SwfCompiler.h"

#include <QString>

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <libxslt/xsltInternals.h>

// Runs a stylesheet over a description through the compiler's own steps and
// answers XPath questions about the result.
class Transformed
{
public:
    Transformed(const QByteArray &stylesheet, const QString &description, const QString &outputPath,
                const SwfCompiler &compiler = SwfCompiler())
    {
        xmlDocPtr input = SwfCompiler::parseDescription(description);
        xsltStylesheetPtr style = SwfCompiler::parseStylesheet(stylesheet);
        if (input && style)
            doc = compiler.transform(style, input, outputPath);
        if (style)
            xsltFreeStylesheet(style);
        xmlFreeDoc(input);
    }
    // Questions about a document of the caller's, which it takes over.
    explicit Transformed(xmlDocPtr adopted) : doc(adopted) {}
    ~Transformed() { xmlFreeDoc(doc); }
    Transformed(const Transformed &) = delete;
    Transformed &operator=(const Transformed &) = delete;

    bool ok() const { return doc != nullptr; }

    // The string value of an XPath expression over the result, evaluated at the
    // first node that a context path selects.
    QString text(const QString &expression, const QString &context = QStringLiteral("/")) const
    {
        if (!doc)
            return QStringLiteral("<no result>");
        xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
        const QByteArray contextPath = context.toUtf8();
        xmlXPathObjectPtr at = xmlXPathEvalExpression(BAD_CAST contextPath.constData(), ctx);
        if (!at || !at->nodesetval || at->nodesetval->nodeNr == 0) {
            xmlXPathFreeObject(at);
            xmlXPathFreeContext(ctx);
            return QStringLiteral("<no context>");
        }
        ctx->node = at->nodesetval->nodeTab[0];
        xmlXPathFreeObject(at);
        xmlXPathRegisterNs(ctx, BAD_CAST "rdf", BAD_CAST "http://www.w3.org/1999/02/22-rdf-syntax-ns#");
        xmlXPathRegisterNs(ctx, BAD_CAST "dc", BAD_CAST "http://purl.org/dc/elements/1.1/");
        const QByteArray expr = QStringLiteral("string(%1)").arg(expression).toUtf8();
        xmlXPathObjectPtr value = xmlXPathEvalExpression(BAD_CAST expr.constData(), ctx);
        QString out = value && value->stringval ? QString::fromUtf8(reinterpret_cast<const char *>(value->stringval))
                                                : QStringLiteral("<bad expression>");
        xmlXPathFreeObject(value);
        xmlXPathFreeContext(ctx);
        return out;
    }

    // Values of every node an expression selects, joined by blanks.
    QString list(const QString &expression) const
    {
        if (!doc)
            return QStringLiteral("<no result>");
        xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
        const QByteArray expr = expression.toUtf8();
        xmlXPathObjectPtr value = xmlXPathEvalExpression(BAD_CAST expr.constData(), ctx);
        QStringList parts;
        if (value && value->nodesetval)
            for (int i = 0; i < value->nodesetval->nodeNr; ++i) {
                xmlChar *s = xmlNodeGetContent(value->nodesetval->nodeTab[i]);
                parts << QString::fromUtf8(reinterpret_cast<const char *>(s));
                xmlFree(s);
            }
        xmlXPathFreeObject(value);
        xmlXPathFreeContext(ctx);
        return parts.join(QLatin1Char(' '));
    }

    xmlDocPtr doc = nullptr;
};

// A stylesheet whose root template writes the given body into an element "r".
inline QByteArray probeStylesheet(const QByteArray &body)
{
    return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\""
           " xmlns:swft=\"urn:x-quorvastelle:swft\" extension-element-prefixes=\"swft\">"
           "<xsl:template match=\"/\"><r>"
           + body + "</r></xsl:template></xsl:stylesheet>";
}
