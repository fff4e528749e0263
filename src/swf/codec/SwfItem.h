#pragma once

#include "swf/codec/BitReader.h"
#include "swf/codec/BitWriter.h"
#include "swf/codec/SwfContext.h"

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace swf {

// Base of every SWF record: six conversions, a size cache and the file offset.
class SwfItem
{
public:
    SwfItem() = default;
    SwfItem(const SwfItem &) = delete;
    SwfItem &operator=(const SwfItem &) = delete;
    virtual ~SwfItem() = default;

    virtual bool parse(BitReader &reader, int end, SwfContext *ctx) = 0;
    virtual void dump(int indent, SwfContext *ctx) = 0;
    virtual int calcSize(SwfContext *ctx, int start) = 0;
    virtual void write(BitWriter &writer, SwfContext *ctx) = 0;
    virtual void writeXml(xmlNodePtr parent, SwfContext *ctx) = 0;
    virtual void parseXml(xmlNodePtr node, SwfContext *ctx) = 0;

    // The first size computed is kept: a record must not change once sized.
    int getSize(SwfContext *ctx, int start);
    int baseSize() const { return 0; }
    virtual void writeHeader(BitWriter &writer, SwfContext *ctx, int sizeInBytes);

    virtual const char *elementName() const = 0;
    // Bits of the header that a registry record puts before a body of bodyBits.
    virtual int headerBits(int bodyBits) const;
    // Registry records show their code in the dump heading.
    virtual bool hasCode() const { return false; }
    virtual int code() const { return 0; }
    // Called by parse after the last field: tags check where their body ended.
    virtual void parseEnd(BitReader &reader, SwfContext *ctx);

    int fileOffset = -1;
    int cachedSize = -1;
};

// Ordered list of owned records; an entry may be empty.
class SwfList
{
public:
    SwfList() = default;
    SwfList(const SwfList &) = delete;
    SwfList &operator=(const SwfList &) = delete;
    ~SwfList();

    void append(SwfItem *item) { items.push_back(item); }
    int count() const { return int(items.size()); }
    SwfItem *at(int index) const { return items[size_t(index)]; }
    SwfItem *first() const { return items.empty() ? nullptr : items.front(); }

    std::vector<SwfItem *> items;
};

template<class T>
class List : public SwfList
{
public:
    // Takes ownership.
    void append(T *item) { SwfList::append(item); }
    T *first() const { return static_cast<T *>(SwfList::first()); }
    T *at(int index) const { return static_cast<T *>(SwfList::at(index)); }
};

// An owned text that may be absent (distinct from the empty text).
class SwfText
{
public:
    const char *get() const { return present ? text.c_str() : nullptr; }
    void set(const char *value)
    {
        present = value != nullptr;
        text = value ? value : "";
    }
    int length() const { return int(text.size()); }

private:
    bool present = false;
    std::string text;
};

}
