#include "swf/SwfCompiler.h"

#include <atomic>

namespace {
std::atomic<SwfCompiler *> installed{nullptr};
}

SwfCompiler *SwfCompiler::instance()
{
    return installed.load();
}

void SwfCompiler::setInstance(SwfCompiler *compiler)
{
    installed.store(compiler);
}
