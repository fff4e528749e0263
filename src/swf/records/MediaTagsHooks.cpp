// Hand-written operations of the streamed sound block, whose body is all bytes.
#include "swf/records/MediaTags.h"

#include "swf/records/WholeBody.h"

namespace swf {

bool SoundStreamBlock::parse(BitReader &reader, int end, SwfContext *ctx)
{
    // The length comes from the tag header, not from end. If fewer bytes remain, the reader is put
    // in error and m_data stays empty.
    return wholebody::parse(*this, m_data, reader, end, ctx);
}

void SoundStreamBlock::dump(int indent, SwfContext *)
{
    wholebody::dump(*this, m_data, indent);
}

int SoundStreamBlock::calcSize(SwfContext *, int)
{
    return wholebody::calcSize(*this, m_data);
}

void SoundStreamBlock::write(BitWriter &writer, SwfContext *ctx)
{
    wholebody::write(*this, m_data, writer, ctx);
}

void SoundStreamBlock::writeXml(xmlNodePtr parent, SwfContext *ctx)
{
    wholebody::writeXml(*this, m_data, parent, ctx);
}

void SoundStreamBlock::parseXml(xmlNodePtr node, SwfContext *)
{
    wholebody::parseXml(*this, m_data, node);
}

void SoundStreamBlock::getData(const uint8_t **bytes, int *count) const
{
    // The pointer leads into m_data, so it holds only until the data is next changed; empty data
    // gives null and 0.
    wholebody::getData(m_data, bytes, count);
}

void SoundStreamBlock::setData(const uint8_t *bytes, int count)
{
    // The bytes are copied and bodyLength follows the new size. Null bytes or a count below 1
    // empty the block.
    wholebody::setData(*this, m_data, bytes, count);
}

}
