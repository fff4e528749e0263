// A target that misbehaves on purpose, for the driver's own tests: an input holding "e" writes
// beside the scratch folder, one holding "l" leaks a block.
#include "FuzzTarget.h"

QList<QByteArray> fuzzSeeds()
{
    return {"e", "l"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    if (input.contains('l')) {
        static char *volatile lost;
        lost = new char[77];
        lost = nullptr;
    }
    if (input.contains('e')) {
        QFile file(fuzz::scratchFolder() + QStringLiteral("/../escaped-by-the-probe"));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }
    return 0;
}
