/*
 * Two XPath extension functions for libxslt that read SVG-style text: one turns a transform into a
 * Transform element with SWF attributes, the other turns a length into a plain number. Both pop
 * their arguments from the XPath stack, read the numbers with scanFloat, and then push a result or
 * raise an XPath error.
 */
#include "swf/swft.h"

#include "swf/codec/SwfMessages.h"

#include <libxml/xmlstring.h>
#include <libxslt/extensions.h>
#include <libxslt/xsltutils.h>

#include <cstring>
#include <string>

namespace swf {

namespace {

// "name(" and then count numbers, each comma right after its number, blanks allowed
// before a number; what follows the last number plays no part.
bool scanForm(const char *text, const char *name, float *numbers, int count)
{
    // The form scale(2) is refused, as a closing bracket stands where a comma is due, and so is a
    // blank before the opening bracket.
    const size_t length = std::strlen(name);
    if (std::strncmp(text, name, length) != 0 || text[length] != '(')
        return false;
    const char *at = text + length + 1;
    for (int i = 0; i < count; ++i) {
        if (!scanFloat(at, numbers[i], &at))
            return false;
        if (i + 1 < count) {
            if (*at != ',')
                return false;
            ++at;
        }
    }
    return true;
}

void setAttribute(xmlNodePtr node, const char *name, double value)
{
    xmlNewProp(node, BAD_CAST name, BAD_CAST format("%f", value).c_str());
}

}

void swftTransform(xmlXPathParserContextPtr ctxt, int nargs)
{
    if (nargs != 1 && nargs != 3)
        XP_ERROR(XPATH_INVALID_ARITY);
    double x = 0;
    double y = 0;
    if (nargs == 3) {
        // Offsets come in pixels and are kept in twips, 20 to the pixel. The last argument, y, is
        // popped first.
        y = 20 * xmlXPathPopNumber(ctxt);
        x = 20 * xmlXPathPopNumber(ctxt);
    }
    xmlChar *text = xmlXPathPopString(ctxt);
    if (ctxt->error != XPATH_EXPRESSION_OK || !text) {
        xmlFree(text);
        return;
    }
    const char *list = reinterpret_cast<const char *>(text);
    float n[6];
    enum { Matrix, Translate, Scale, None } form = None;
    if (scanForm(list, "matrix", n, 6))
        form = Matrix;
    else if (scanForm(list, "translate", n, 2))
        form = Translate;
    else if (scanForm(list, "scale", n, 2))
        form = Scale;
    // list points into text, so the free has to wait for the scans; from here on form and n hold
    // what is needed.
    xmlFree(text);
    if (form == None) {
        xsltTransformError(xsltXPathGetTransformContext(ctxt), nullptr, nullptr,
                           "swft:transform() : transformation is not a simple matrix, translate or scale, NYI\n");
        XP_ERROR(XPATH_INVALID_TYPE);
    }

    xmlDocPtr doc = swftResultDocument(ctxt);
    if (!doc)
        XP_ERROR(XPATH_MEMORY_ERROR);
    xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "Transform", nullptr);
    xmlAddChild(reinterpret_cast<xmlNodePtr>(doc), root);
    xmlNewProp(root, BAD_CAST "generated", BAD_CAST "true");
    // The distances are scaled in single precision, the offsets added in double.
    switch (form) {
    // The text gives scaleX, skewX, skewY, scaleY, then the two distances. With x passed as 2,
    // matrix(1,0,0,1,10,5) yields transX 40 + 200 = 240.
    case Matrix:
        setAttribute(root, "skewX", n[1]);
        setAttribute(root, "skewY", n[2]);
        setAttribute(root, "scaleX", n[0]);
        setAttribute(root, "scaleY", n[3]);
        setAttribute(root, "transX", x + double(20.0f * n[4]));
        setAttribute(root, "transY", y + double(20.0f * n[5]));
        break;
    // A translation writes no scale attributes, unlike the other two forms.
    case Translate:
        setAttribute(root, "transX", x + double(20.0f * n[0]));
        setAttribute(root, "transY", y + double(20.0f * n[1]));
        break;
    case Scale:
        setAttribute(root, "scaleX", n[0]);
        setAttribute(root, "scaleY", n[1]);
        setAttribute(root, "transX", x);
        setAttribute(root, "transY", y);
        break;
    case None:
        break;
    }
    valuePush(ctxt, xmlXPathNewNodeSet(reinterpret_cast<xmlNodePtr>(doc)));
}

void swftUnit(xmlXPathParserContextPtr ctxt, int nargs)
{
    xmlChar *text = nullptr;
    if (!swftStringArgument(ctxt, nargs, "swft:unit() : invalid arg, expecting a string\n", &text))
        return;
    if (!text) {
        valuePush(ctxt, xmlXPathNewNodeSet(nullptr));
        return;
    }
    // The copy lets the libxml string be freed at once, before XP_ERROR can return.
    const std::string length = reinterpret_cast<const char *>(text);
    xmlFree(text);
    float number = 0;
    if (!scanFloat(length.c_str(), number)) {
        xsltTransformError(xsltXPathGetTransformContext(ctxt), nullptr, nullptr,
                           "swft:unit() : unknown unit: '%s'\n", length.c_str());
        XP_ERROR(XPATH_INVALID_TYPE);
    }
    // The unit follows the sign, digits and full stops; anything else before the
    // number (a blank) makes the whole text the unit.
    size_t at = 0;
    if (at < length.size() && (length[at] == '-' || length[at] == '+'))
        ++at;
    while (at < length.size() && ((length[at] >= '0' && length[at] <= '9') || length[at] == '.'))
        ++at;
    // The rest of the text must be exactly pt: 12pt becomes 15.000000, while 12px, 12PT and a bare
    // 12 give 12.000000.
    const double factor = length.compare(at, std::string::npos, "pt") == 0 ? 1.25 : 1.0;
    valuePush(ctxt, xmlXPathNewString(BAD_CAST format("%f", factor * number).c_str()));
}

}
