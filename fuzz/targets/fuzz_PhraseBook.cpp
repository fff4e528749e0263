// Phrase books: any bytes opened as a phrase book file.
#include "FuzzTarget.h"

#include "translator/PhraseBook.h"

QList<QByteArray> fuzzSeeds()
{
    PhraseBook book;
    // The phrases cover a plain pair, markup characters with a tab and a line break, and a control
    // character beside accented letters, so that the seed holds text that is awkward to store as
    // well as ordinary text.
    book.phrases << Phrase(QStringLiteral("Save"), QStringLiteral("Enregistrer"), QString(), -1)
                 << Phrase(QStringLiteral("<b>bold</b> & \"more\""), QStringLiteral("gras\tet\nplus"),
                           QStringLiteral("a definition"), -1)
                 << Phrase(QStringLiteral("control\x01\r"), QStringLiteral("\u00e9t\u00e9"), QString(), -1);
    const QString path = fuzz::scratchFolder() + QStringLiteral("/seed.qph");
    if (!book.save(path))
        return {};
    return {fuzz::fileBytes(path)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PhraseBook book;
    // Whether the load succeeds does not matter here; the book is new for each input, so nothing
    // carries over.
    book.load(fuzz::scratchFile(QStringLiteral("input.qph"), fuzz::bytes(data, size)));
    return 0;
}
