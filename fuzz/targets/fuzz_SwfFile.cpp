// SWF files: any bytes loaded as a movie, then written in their XML form.
#include "SwfSeeds.h"

QList<QByteArray> fuzzSeeds()
{
    return fuzz::compiledMovies();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::quietSwf();
    fuzz::movieXml(fuzz::bytes(data, size));
    return 0;
}
