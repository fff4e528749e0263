#pragma once

#include "swf/codec/SwfKinds.h"
#include "swf/records/FilterRecords.h"
#include "swf/records/GlyphList.h"
#include "swf/records/LineTo.h"
#include "swf/records/ShapeRecords.h"

#include "swf/RecordFixture.h"

#include <QByteArray>

#include <cstring>
#include <memory>

// How a record of the shape and filter families is made from its element name
// and read back from bytes: registry records through their kind's reader, the
// others through their own.
struct RecordMaker
{
    swf::SwfItem *(*byName)(const char *);
    swf::SwfItem *(*read)(swf::BitReader &, int, swf::SwfContext *);
};

template<class R>
RecordMaker recordMaker()
{
    return {[](const char *n) -> swf::SwfItem * { return R::getByName(n); },
            [](swf::BitReader &r, int end, swf::SwfContext *ctx) -> swf::SwfItem * { return R::read(r, end, ctx); }};
}

template<class R>
RecordMaker plainMaker()
{
    return {[](const char *n) -> swf::SwfItem * { return R::getByName(n); },
            [](swf::BitReader &r, int end, swf::SwfContext *ctx) -> swf::SwfItem * { return R::get(r, end, ctx); }};
}

inline RecordMaker makerOf(const char *name)
{
    if (swf::SwfItem *item = swf::SwfShapeItem::getByName(name)) {
        delete item;
        return recordMaker<swf::SwfShapeItem>();
    }
    if (swf::SwfItem *item = swf::SwfStyle::getByName(name)) {
        delete item;
        return recordMaker<swf::SwfStyle>();
    }
    if (swf::SwfItem *item = swf::SwfFilter::getByName(name)) {
        delete item;
        return recordMaker<swf::SwfFilter>();
    }
    if (strcmp(name, "StyleList") == 0)
        return plainMaker<swf::StyleList>();
    if (strcmp(name, "LineStyle") == 0)
        return plainMaker<swf::LineStyle>();
    if (strcmp(name, "Shape") == 0)
        return plainMaker<swf::Shape>();
    if (strcmp(name, "GlyphShape") == 0)
        return plainMaker<swf::GlyphShape>();
    return {nullptr, nullptr};
}

// Reads a record from its element, by the class that the element names.
inline std::unique_ptr<swf::SwfItem> recordFromXml(const QByteArray &xml, swf::SwfContext &ctx)
{
    return parsedRecord(xml, ctx, [](const char *name) -> swf::SwfItem * {
        const RecordMaker m = makerOf(name);
        return m.byName ? m.byName(name) : nullptr;
    });
}
