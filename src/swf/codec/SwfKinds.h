#pragma once

#include "swf/codec/SwfItem.h"

#include <vector>

namespace swf {

// One registry row: the binary code, the element (and class) name, the creator.
struct RegistryRow
{
    int code;
    const char *name;
    SwfItem *(*create)();
};

// Code and name lookups of one record kind. Each family of record tables adds its
// rows at start-up; lookups scan the rows in the order they were added.
class Registry
{
public:
    explicit Registry(const char *kindName) : kindName(kindName) {}
    void add(const RegistryRow *rows, int count);
    const RegistryRow *byCode(int code) const;
    const RegistryRow *byName(const char *name) const;

    const char *kindName;
    std::vector<RegistryRow> rows;
};

// Adds a table of rows to a registry when the program starts.
struct RegistryRows
{
    RegistryRows(Registry &registry, const RegistryRow *rows, int count) { registry.add(rows, count); }
};

// How a list creates its items: from the binary data and from an element name.
struct ItemKind
{
    const char *name;
    SwfItem *(*read)(BitReader &reader, int end, SwfContext *ctx);
    SwfItem *(*byName)(const char *name);
    // Lists read up to an end item stop after the item this accepts.
    bool (*isEnd)(const SwfItem *item);
};

class SwfTag : public SwfItem
{
public:
    static SwfTag *read(BitReader &reader, int end, SwfContext *ctx);
    static SwfTag *getByName(const char *name);
    static Registry &registry();
    static const ItemKind kind;

    void writeHeader(BitWriter &writer, SwfContext *ctx, int sizeInBytes) override;
    int headerBits(int bodyBits) const override;
    bool hasCode() const override { return true; }
    int code() const override { return type; }
    void parseEnd(BitReader &reader, SwfContext *ctx) override;

    int type = 0;
    int bodyLength = 0;
};

class SwfAction : public SwfItem
{
public:
    static SwfAction *read(BitReader &reader, int end, SwfContext *ctx);
    static SwfAction *getByName(const char *name);
    static Registry &registry();
    static const ItemKind kind;

    void writeHeader(BitWriter &writer, SwfContext *ctx, int sizeInBytes) override;
    int headerBits(int bodyBits) const override;
    bool hasCode() const override { return true; }
    int code() const override { return type; }

    int type = 0;
    int bodyLength = 0;
};

class SwfStackItem : public SwfItem
{
public:
    static SwfStackItem *read(BitReader &reader, int end, SwfContext *ctx);
    static SwfStackItem *getByName(const char *name);
    static Registry &registry();
    static const ItemKind kind;

    void writeHeader(BitWriter &writer, SwfContext *ctx, int sizeInBytes) override;
    int headerBits(int bodyBits) const override;
    bool hasCode() const override { return true; }
    int code() const override { return type; }

    uint8_t type = 0;
};

class SwfStyle : public SwfItem
{
public:
    static SwfStyle *read(BitReader &reader, int end, SwfContext *ctx);
    static SwfStyle *getByName(const char *name);
    static Registry &registry();
    static const ItemKind kind;

    void writeHeader(BitWriter &writer, SwfContext *ctx, int sizeInBytes) override;
    int headerBits(int bodyBits) const override;
    bool hasCode() const override { return true; }
    int code() const override { return type; }

    uint8_t type = 0;
};

class SwfFilter : public SwfItem
{
public:
    static SwfFilter *read(BitReader &reader, int end, SwfContext *ctx);
    static SwfFilter *getByName(const char *name);
    static Registry &registry();
    static const ItemKind kind;

    void writeHeader(BitWriter &writer, SwfContext *ctx, int sizeInBytes) override;
    int headerBits(int bodyBits) const override;
    bool hasCode() const override { return true; }
    int code() const override { return type; }

    int type = 0;
    int bodyLength = 0;
};

// Shape records: ShapeSetup (0), LineTo (1), CurveTo (2), told apart by 1 or 2 prefix bits.
class SwfShapeItem : public SwfItem
{
public:
    static SwfShapeItem *read(BitReader &reader, int end, SwfContext *ctx);
    static SwfShapeItem *getByName(const char *name);
    static Registry &registry();
    static const ItemKind kind;
    static bool isEnd(const SwfItem *item);

    void writeHeader(BitWriter &writer, SwfContext *ctx, int sizeInBytes) override;
    int headerBits(int bodyBits) const override;
    int typeBits() const;
    // The shape setup that changes nothing ends a shape.
    virtual bool isEndRecord() const { return false; }

    uint8_t type = 0;
};

}
