// XLIFF files: any bytes opened as an .xlf file by the translation editor's model.
#include "TranslationSeeds.h"

#include "translator/MessageModel.h"

QList<QByteArray> fuzzSeeds()
{
    return {fuzz::savedCatalog(QStringLiteral("xlf"), false), fuzz::savedCatalog(QStringLiteral("xlf"), true)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(QStringLiteral("input.xlf"), fuzz::bytes(data, size));
    MessageModel model;
    model.load(path);
    return 0;
}
