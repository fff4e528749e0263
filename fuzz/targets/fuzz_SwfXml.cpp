// The XML form of SWF files: any bytes read as a movie's records, then written as a movie.
#include "SwfSeeds.h"

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    for (const QByteArray &movie : fuzz::compiledMovies())
        seeds << fuzz::movieXml(movie);
    seeds.removeAll(QByteArray());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::quietSwf();
    // The text reader takes a C string.
    const QByteArray text = fuzz::bytes(data, size);
    swf::SwfDocument document;
    swf::SwfContext ctx;
    if (document.setXmlText(text.constData(), &ctx)) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        document.save(&out, &ctx);
    }
    return 0;
}
