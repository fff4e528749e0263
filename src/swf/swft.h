#pragma once

#include <libxml/xpathInternals.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace swf {

// The namespace of the stylesheet's extension functions and elements.
extern const char *const swftNamespace;

// What the extension functions keep during one transformation: the id and depth
// counters and the scopes of symbolic ids, innermost last.
struct SwftState
{
    int32_t idCounter = 1;
    int32_t depthCounter = 1;
    std::vector<std::map<std::string, int32_t>> idMaps{1};

    std::map<std::string, int32_t> &innermost() { return idMaps.back(); }
    // The id of a symbolic id in the innermost scope, handed out when it has none.
    int32_t mapId(const std::string &name);
};

// Makes every transformation of a stylesheet that declares the namespace as an
// extension prefix get the functions and a fresh state. Once per process.
void registerSwftModule();

// The state of the transformation that evaluates the expression; null outside one.
SwftState *swftState(xmlXPathParserContextPtr ctxt);

// The Latin-1 form of a UTF-8 text, up to its first character Latin-1 lacks or a
// malformed sequence.
std::string utf8ToLatin1Copy(const char *utf8);

// import-ttf(style, glyphs?, name?, offset?): a font definition from an installed font.
void swftImportTtf(xmlXPathParserContextPtr ctxt, int nargs);

// transform(list, x?, y?): a Transform element for a matrix, translate or scale.
void swftTransform(xmlXPathParserContextPtr ctxt, int nargs);
// unit(length): the length in pixels, as "%f" text.
void swftUnit(xmlXPathParserContextPtr ctxt, int nargs);
// css(style): the fill and line styles that an SVG style text describes.
void swftCss(xmlXPathParserContextPtr ctxt, int nargs);

// Pops the one argument of a function as a string into text, to be freed by the caller.
// False, with the error set, when there is not exactly one argument or it gives no string;
// typeError is then reported to the transformation.
bool swftStringArgument(xmlXPathParserContextPtr ctxt, int nargs, const char *typeError, xmlChar **text);

// A new document that lives as long as the transformation, or null.
xmlDocPtr swftResultDocument(xmlXPathParserContextPtr ctxt);

// What an SVG style text says about filling and stroking.
struct CssStyle
{
    bool noFill = false;
    bool noStroke = false;
    uint8_t fill[4] = {}; // red, green, blue, alpha
    uint8_t stroke[4] = {};
    double strokeWidth = 0; // twips
    bool fillOpacityGiven = false;
    bool strokeOpacityGiven = false;
    std::map<std::string, std::string> properties;
};

// Reads declarations up to the first one that lacks its separator.
void parseCssStyle(const char *text, CssStyle &style);

}
