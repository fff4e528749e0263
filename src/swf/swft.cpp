/*
 * Provides the XSLT extension module that hands out ids and depths while a stylesheet runs. After
 * registerSwftModule, libxslt calls swftModuleInit for a transformation, which binds the functions
 * and elements and returns a new SwftState; the handlers fetch that state through the context, and
 * swftModuleShutdown deletes it. Arguments and results travel over the XPath value stack. The
 * libxml error macros return from the enclosing function, so whatever a handler owns has to be
 * freed before one is used.
 */
#include "swf/swft.h"

#include <libxml/xmlstring.h>
#include <libxslt/extensions.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace swf {

const char *const swftNamespace = "urn:x-quorvastelle:swft";

namespace {

const xmlChar *ns() { return reinterpret_cast<const xmlChar *>(swftNamespace); }

// Converts an XPath number without an out-of-range cast, which C++ leaves undefined: 10.7 gives
// 10, -2.5 gives -2, NaN gives 0, and larger magnitudes are held at the int32 limits.
int32_t truncated(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(INT32_MAX))
        return INT32_MAX;
    if (value <= double(INT32_MIN))
        return INT32_MIN;
    return int32_t(std::trunc(value));
}

void pushInt(xmlXPathParserContextPtr ctxt, int32_t value)
{
    // The stylesheet receives the id as an XPath string such as "42", not as a number.
    const std::string text = std::to_string(value);
    valuePush(ctxt, xmlXPathNewString(reinterpret_cast<const xmlChar *>(text.c_str())));
}

// What swftStringArgument does, in a function the libxml checks can return from.
void popStringArgument(xmlXPathParserContextPtr ctxt, int nargs, const char *typeError, xmlChar **text, bool *popped)
{
    CHECK_ARITY(1);
    // Replaces the argument with its string value, so numbers and node sets are accepted as well
    // as strings.
    xmlXPathStringFunction(ctxt, 1);
    if (ctxt->error != XPATH_EXPRESSION_OK)
        return;
    if (!ctxt->value || ctxt->value->type != XPATH_STRING) {
        xsltTransformError(xsltXPathGetTransformContext(ctxt), nullptr, nullptr, "%s", typeError);
        XP_ERROR(XPATH_INVALID_TYPE);
    }
    *text = xmlXPathPopString(ctxt);
    *popped = true;
}

// Counts up without wrapping past the largest id.
int32_t takeNext(int32_t &counter)
{
    // Once the counter stands at INT32_MAX, that same value is returned on further calls.
    const int32_t value = counter;
    if (counter < INT32_MAX)
        ++counter;
    return value;
}

// Moves a counter past an id or depth already in use. With the counter at 1, a bump by 10 makes
// the next value 11; a later bump by 5 changes nothing, as the counter is never lowered.
void raiseCounter(xmlXPathParserContextPtr ctxt, int nargs, bool depth)
{
    CHECK_ARITY(1);
    const double n = xmlXPathPopNumber(ctxt);
    if (ctxt->error != XPATH_EXPRESSION_OK)
        return;
    SwftState *state = swftState(ctxt);
    if (!state)
        XP_ERROR(XPATH_INVALID_CTXT);
    int32_t &counter = depth ? state->depthCounter : state->idCounter;
    const int32_t value = truncated(n);
    if (value >= counter)
        counter = value < INT32_MAX ? value + 1 : INT32_MAX;
    // An XPath function has to leave a result on the stack, even when it is called just for its
    // effect.
    valuePush(ctxt, xmlXPathNewCString(""));
}

void nextId(xmlXPathParserContextPtr ctxt, int nargs)
{
    CHECK_ARITY(0);
    SwftState *state = swftState(ctxt);
    if (!state)
        XP_ERROR(XPATH_INVALID_CTXT);
    pushInt(ctxt, takeNext(state->idCounter));
}

void nextDepth(xmlXPathParserContextPtr ctxt, int nargs)
{
    CHECK_ARITY(0);
    SwftState *state = swftState(ctxt);
    if (!state)
        XP_ERROR(XPATH_INVALID_CTXT);
    pushInt(ctxt, takeNext(state->depthCounter));
}

void bumpId(xmlXPathParserContextPtr ctxt, int nargs) { raiseCounter(ctxt, nargs, false); }
void bumpDepth(xmlXPathParserContextPtr ctxt, int nargs) { raiseCounter(ctxt, nargs, true); }

void mapId(xmlXPathParserContextPtr ctxt, int nargs)
{
    xmlChar *text = nullptr;
    if (!swftStringArgument(ctxt, nargs, "swft:mapid() : invalid arg expecting a string (the old id)\n", &text))
        return;
    SwftState *state = swftState(ctxt);
    if (!state) {
        // Has to come before XP_ERROR, which returns from the function.
        xmlFree(text);
        XP_ERROR(XPATH_INVALID_CTXT);
    }
    const std::string name = text ? reinterpret_cast<const char *>(text) : "";
    xmlFree(text);
    pushInt(ctxt, state->mapId(name));
}

void setMap(xmlXPathParserContextPtr ctxt, int nargs)
{
    CHECK_ARITY(2);
    // Arguments come off the stack in reverse, so the id is popped before the name.
    const double id = xmlXPathPopNumber(ctxt);
    xmlChar *text = xmlXPathPopString(ctxt);
    if (ctxt->error != XPATH_EXPRESSION_OK) {
        xmlFree(text);
        return;
    }
    SwftState *state = swftState(ctxt);
    if (!state) {
        xmlFree(text);
        XP_ERROR(XPATH_INVALID_CTXT);
    }
    // Overwrites an earlier id of that name, in the innermost scope only. The id counter does not
    // move; reserving the number as well takes bump-id.
    state->innermost()[text ? reinterpret_cast<const char *>(text) : ""] = truncated(id);
    xmlFree(text);
    valuePush(ctxt, xmlXPathNewCString(""));
}

// The new scope starts empty and outer ones are not searched, so a name mapped outside gets a
// fresh id here and its old one again after pop-map. The counter runs on across scopes.
void pushMap(xsltTransformContextPtr ctxt, xmlNodePtr, xmlNodePtr, xsltElemPreCompPtr)
{
    if (auto *state = static_cast<SwftState *>(xsltGetExtData(ctxt, ns())))
        state->idMaps.emplace_back();
}

void popMap(xsltTransformContextPtr ctxt, xmlNodePtr, xmlNodePtr, xsltElemPreCompPtr)
{
    auto *state = static_cast<SwftState *>(xsltGetExtData(ctxt, ns()));
    // The outermost scope has to stay, since innermost() takes the last element of idMaps.
    if (state && state->idMaps.size() > 1)
        state->idMaps.pop_back();
}

void *swftModuleInit(xsltTransformContextPtr ctxt, const xmlChar *uri)
{
    const struct
    {
        const char *name;
        xmlXPathFunction function;
    } functions[] = {
        {"next-id", nextId},   {"next-depth", nextDepth}, {"map-id", mapId},
        {"set-map", setMap},   {"bump-id", bumpId},       {"bump-depth", bumpDepth},
        {"import-ttf", swftImportTtf}, {"transform", swftTransform}, {"unit", swftUnit},
        {"css", swftCss},
    };
    for (const auto &f : functions)
        xsltRegisterExtFunction(ctxt, reinterpret_cast<const xmlChar *>(f.name), uri, f.function);
    xsltRegisterExtElement(ctxt, reinterpret_cast<const xmlChar *>("push-map"), uri, pushMap);
    xsltRegisterExtElement(ctxt, reinterpret_cast<const xmlChar *>("pop-map"), uri, popMap);
    // libxslt keeps this pointer as the module's data: xsltGetExtData returns it, and shutdown
    // receives it for deletion.
    return new SwftState;
}

void swftModuleShutdown(xsltTransformContextPtr, const xmlChar *, void *data)
{
    delete static_cast<SwftState *>(data);
}

}

int32_t SwftState::mapId(const std::string &name)
{
    // 65535 names no character and passes through unmapped.
    errno = 0;
    // Only leading digits count, so a name like "65535x" passes through too. errno is cleared
    // beforehand because strtoll sets it on overflow but does not reset it.
    const long long leading = std::strtoll(name.c_str(), nullptr, 10);
    if (errno == 0 && leading == 65535)
        return 65535;
    // Looking up an unknown name inserts it with 0, which stands for "no id yet". In a fresh state
    // "7" gets 1, "12" gets 2, and "7" again gives 1. A 0 stored by set-map is likewise replaced.
    int32_t &id = innermost()[name];
    if (id == 0)
        id = takeNext(idCounter);
    return id;
}

void registerSwftModule()
{
    // The initialiser of a local static runs once, so repeated calls do not register the module
    // again.
    static const bool registered = [] {
        xsltRegisterExtModule(ns(), swftModuleInit, swftModuleShutdown);
        return true;
    }();
    (void)registered;
}

bool swftStringArgument(xmlXPathParserContextPtr ctxt, int nargs, const char *typeError, xmlChar **text)
{
    *text = nullptr;
    // Success is told by this flag, because the helper returns nothing and may leave early through
    // a libxml macro.
    bool popped = false;
    popStringArgument(ctxt, nargs, typeError, text, &popped);
    return popped;
}

SwftState *swftState(xmlXPathParserContextPtr ctxt)
{
    xsltTransformContextPtr transform = xsltXPathGetTransformContext(ctxt);
    return transform ? static_cast<SwftState *>(xsltGetExtData(transform, ns())) : nullptr;
}

xmlDocPtr swftResultDocument(xmlXPathParserContextPtr ctxt)
{
    xsltTransformContextPtr transform = xsltXPathGetTransformContext(ctxt);
    xmlDocPtr doc = transform ? xsltCreateRVT(transform) : nullptr;
    // Freed with the transformation, which may still walk it.
    if (doc)
        xsltRegisterPersistRVT(transform, doc);
    return doc;
}

std::string utf8ToLatin1Copy(const char *utf8)
{
    std::string out;
    if (!utf8)
        return out;
    const auto *p = reinterpret_cast<const unsigned char *>(utf8);
    while (*p) {
        // Passed in as the bytes that may be read and passed back as the length of the character,
        // so it is set anew for each one. The bytes C3 A9 become the single byte E9 and p moves on
        // by 2.
        int length = 4;
        const int c = xmlGetUTF8Char(p, &length);
        if (c < 0 || c > 0xFF)
            break;
        out += char(c);
        p += length;
    }
    return out;
}

}
