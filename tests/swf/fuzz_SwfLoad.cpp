// libFuzzer entry: any bytes given to the SWF loader must neither crash it nor
// make it allocate beyond what it is given.
#include "swf/SwfDocument.h"
#include "swf/codec/SwfMessages.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static FILE *sink = fopen("/dev/null", "w");
    swf::setMessageStreams(sink, sink);
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    swf::SwfDocument document;
    swf::SwfContext ctx;
    if (document.load(&buffer, &ctx, qint64(size))) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        document.saveXml(&out, &ctx);
    }
    return 0;
}
