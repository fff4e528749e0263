// Hand-written operations of the button and event records: the distances and
// lengths that follow from the actions, worked out when written.
#include "swf/records/ButtonRecords.h"

#include "swf/codec/RecordCodec.h"
#include "swf/codec/SwfMessages.h"

namespace swf {

namespace {

int64_t actionBits(SwfList &actions, SwfContext *ctx, int64_t start)
{
    int64_t pos = start;
    for (SwfItem *action : actions.items)
        if (action)
            pos += action->getSize(ctx, int(pos));
    return pos - start;
}

}

bool Condition::parse(BitReader &reader, int end, SwfContext *ctx)
{
    // A condition that is not the last ends where its distance says.
    const int at = reader.pos;
    if (at + 2 <= reader.size && reader.leftoverCount == 0) {
        const int next = reader.data[at] | reader.data[at + 1] << 8;
        if (next != 0 && at + 2 + next < end) {
            if (ctx->debugTrace)
                printErr("- has next offset, setting end to current+%i\n", next);
            end = at + next;
        }
    }
    return codec::parse(*this, desc, reader, end, ctx);
}

void Condition::write(BitWriter &writer, SwfContext *ctx)
{
    if (ctx->isLast) {
        m_next = 0;
    } else {
        const int64_t next = (16 + actionBits(m_actions, ctx, writer.bitPosition() + 32)) / 8 + 2;
        if (next > 65535) {
            printOut("WARNING: Condition is %i bytes long, more than its distance can say\n", int(next));
            writer.inconsistent = true;
        }
        m_next = uint16_t(next);
    }
    codec::write(*this, desc, writer, ctx);
}

void Event::write(BitWriter &writer, SwfContext *ctx)
{
    // The actions start on a byte, so their sizes do not depend on where.
    m_actionLength = int32_t(actionBits(m_actions, ctx, 0) / 8);
    codec::write(*this, desc, writer, ctx);
}

}
