/*
 * Turns an SVG style text into a small XML tree of fill and line styles for the stylesheet.
 * swftCss pops the text, parseCssStyle cuts it into name and value pairs with word, and apply
 * stores what it recognises in a CssStyle, from which the elements are then built. Declarations
 * act in the order of the text, and the "given" flags keep an opacity from being overwritten by a
 * colour that comes later. The "none" flags take effect after parsing has ended.
 */
#include "swf/swft.h"

#include "swf/codec/SwfMessages.h"

#include <libxml/xmlstring.h>
#include <libxslt/extensions.h>
#include <libxslt/xsltutils.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace swf {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Names and values: letters, digits, - # . % and blanks, so a blank before a colon
// stays part of the name.
bool inWord(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '#'
        || c == '.' || c == '%' || c == ' ';
}

void skipBlanks(const char *&at)
{
    while (isBlank(*at))
        ++at;
}

// Skips blanks on both sides, but a space inside or after the word is part of it, while a tab or
// line break ends it. The terminating null is not a word character, so the scan stops there.
std::string word(const char *&at)
{
    skipBlanks(at);
    const char *start = at;
    while (inWord(*at))
        ++at;
    std::string text(start, at);
    skipBlanks(at);
    return text;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#rrggbb": a pair that is missing or does not start with a digit gives 0, a pair
// with one digit that digit's value.
void readColor(const std::string &value, uint8_t *rgb)
{
    // The leading # is optional. "#ff8000" gives 255, 128, 0, and "#ff8" gives 255, 8, 0, since
    // its second pair has one digit and its third is missing.
    size_t at = !value.empty() && value[0] == '#' ? 1 : 0;
    for (int i = 0; i < 3; ++i, at += 2) {
        const int high = at < value.size() ? hexDigit(value[at]) : -1;
        const int low = at + 1 < value.size() ? hexDigit(value[at + 1]) : -1;
        rgb[i] = uint8_t(high < 0 ? 0 : low < 0 ? high : high * 16 + low);
    }
}

// An opacity beyond 0 to 1 is held at the nearer end.
bool readOpacity(const std::string &value, uint8_t &alpha)
{
    float opacity = 0;
    // NaN has to be turned away here, as clamp would let it through to the integer cast. On
    // failure alpha keeps its value and the caller leaves its flag unset.
    if (!scanFloat(value.c_str(), opacity) || std::isnan(opacity))
        return false;
    // The fraction is cut off: 0.5 gives 127.5 and is stored as 127.
    alpha = uint8_t(255.0f * std::clamp(opacity, 0.0f, 1.0f));
    return true;
}

void apply(CssStyle &style, const std::string &name, const std::string &value)
{
    // The "none" cases come before the colour cases, where the word would be read as a colour and
    // turn the style opaque.
    if (name == "fill" && value == "none") {
        style.noFill = true;
    } else if (name == "stroke" && value == "none") {
        style.noStroke = true;
    } else if (name == "fill-opacity") {
        if (readOpacity(value, style.fill[3]))
            style.fillOpacityGiven = true;
    } else if (name == "stroke-opacity") {
        if (readOpacity(value, style.stroke[3]))
            style.strokeOpacityGiven = true;
    } else if (name == "fill") {
        // A colour without an opacity is opaque. An opacity seen earlier is kept, and one that
        // follows overwrites the 255, so the two may come in either order.
        if (!style.fillOpacityGiven)
            style.fill[3] = 255;
        readColor(value, style.fill);
    } else if (name == "stroke") {
        if (!style.strokeOpacityGiven)
            style.stroke[3] = 255;
        readColor(value, style.stroke);
    } else if (name == "stroke-width") {
        float width = 0;
        scanFloat(value.c_str(), width);
        // There are 20 twips to a pixel, so a width of 1.5 becomes 30.
        style.strokeWidth = 20.0f * width;
    }
}

xmlNodePtr colorElement(xmlNodePtr parent, const uint8_t *rgba)
{
    xmlNodePtr holder = xmlNewChild(parent, nullptr, BAD_CAST "color", nullptr);
    xmlNodePtr color = xmlNewChild(holder, nullptr, BAD_CAST "Color", nullptr);
    const char *names[] = {"red", "green", "blue", "alpha"};
    for (int i = 0; i < 4; ++i)
        xmlNewProp(color, BAD_CAST names[i], BAD_CAST format("%i", int(rgba[i])).c_str());
    return color;
}

}

// A missing separator ends the loop only after the current pair has been applied, so the last
// declaration needs no semicolon. A value with a character that word does not take, such as a
// parenthesis, also ends the reading there. Going on requires both separators, so the position
// advances with each further round.
void parseCssStyle(const char *text, CssStyle &style)
{
    const char *at = text ? text : "";
    bool more = true;
    while (more) {
        const std::string name = word(at);
        if (*at == ':')
            ++at;
        else
            more = false;
        const std::string value = word(at);
        if (*at == ';')
            ++at;
        else
            more = false;
        if (name.empty() || value.empty())
            more = false;
        // An empty name, as after a final semicolon, matches no property here and is not recorded
        // below.
        apply(style, name, value);
        if (!name.empty())
            style.properties[name] = value;
    }
}

void swftCss(xmlXPathParserContextPtr ctxt, int nargs)
{
    xmlChar *text = nullptr;
    if (!swftStringArgument(ctxt, nargs, "swft:css() : invalid arg expecting a transformation string\n", &text))
        return;
    if (!text) {
        // The function still owes XPath a result, so it returns an empty node set.
        valuePush(ctxt, xmlXPathNewNodeSet(nullptr));
        return;
    }
    CssStyle style;
    parseCssStyle(reinterpret_cast<const char *>(text), style);
    xmlFree(text);
    // Done after parsing, so that an opacity listed after "none" cannot make the fill or stroke
    // visible again.
    if (style.noFill)
        style.fill[3] = 0;
    if (style.noStroke)
        style.stroke[3] = 0;

    // The text has been freed by now, so the error return below leaves nothing behind.
    xmlDocPtr doc = swftResultDocument(ctxt);
    if (!doc)
        XP_ERROR(XPATH_MEMORY_ERROR);
    xmlNodePtr root = xmlNewDocNode(doc, nullptr, BAD_CAST "tmp", nullptr);
    xmlAddChild(reinterpret_cast<xmlNodePtr>(doc), root);
    xmlNodePtr fills = xmlNewChild(root, nullptr, BAD_CAST "fillStyles", nullptr);
    colorElement(xmlNewChild(fills, nullptr, BAD_CAST "Solid", nullptr), style.fill);
    xmlNodePtr lines = xmlNewChild(root, nullptr, BAD_CAST "lineStyles", nullptr);
    xmlNodePtr line = xmlNewChild(lines, nullptr, BAD_CAST "LineStyle", nullptr);
    xmlNewProp(line, BAD_CAST "width", BAD_CAST format("%f", style.strokeWidth).c_str());
    colorElement(line, style.stroke);
    // The node set holds the document node, so stylesheet paths start with its "tmp" element.
    valuePush(ctxt, xmlXPathNewNodeSet(reinterpret_cast<xmlNodePtr>(doc)));
}

}
