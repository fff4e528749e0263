// Translation sources: any bytes opened as a .ts file by the translation editor's model.
#include "TranslationSeeds.h"

#include "translator/MessageModel.h"

QList<QByteArray> fuzzSeeds()
{
    return {fuzz::savedCatalog(QStringLiteral("ts"), false), fuzz::savedCatalog(QStringLiteral("ts"), true)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(QStringLiteral("input.ts"), fuzz::bytes(data, size));
    MessageModel model;
    model.load(path);
    return 0;
}
