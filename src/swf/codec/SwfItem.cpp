/*
 * Gives records a cached size and do-nothing hooks, and lets a list delete the records it owns.
 */
#include "swf/codec/SwfItem.h"

namespace swf {

int SwfItem::getSize(SwfContext *ctx, int start)
{
    // Once a size is cached, ctx and start no longer matter.
    if (cachedSize == -1)
        cachedSize = calcSize(ctx, start);
    return cachedSize;
}

void SwfItem::writeHeader(BitWriter &, SwfContext *, int) {}

int SwfItem::headerBits(int) const
{
    return 0;
}

void SwfItem::parseEnd(BitReader &, SwfContext *) {}

SwfList::~SwfList()
{
    for (SwfItem *item : items)
        delete item;
}

}
