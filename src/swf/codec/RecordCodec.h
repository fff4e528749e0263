#pragma once

#include "swf/codec/RecordDesc.h"

namespace swf::codec {

// The six record operations, run over a record's field table.
bool parse(SwfItem &self, const RecordDesc &desc, BitReader &reader, int end, SwfContext *ctx);
void dump(SwfItem &self, const RecordDesc &desc, int indent, SwfContext *ctx);
int calcSize(SwfItem &self, const RecordDesc &desc, SwfContext *ctx, int start);
void write(SwfItem &self, const RecordDesc &desc, BitWriter &writer, SwfContext *ctx);
void writeXml(SwfItem &self, const RecordDesc &desc, xmlNodePtr parent, SwfContext *ctx);
void parseXml(SwfItem &self, const RecordDesc &desc, xmlNodePtr node, SwfContext *ctx);

// Lists holding records that hold lists nest this deep at most.
constexpr int maxListDepth = 64;

}
