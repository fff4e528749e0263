// Project and settings records: a first line naming a registered record class, then bytes
// read as that record's file, by the loader the program reads record files with.
#include "FuzzTarget.h"

#include "records/XmlMapping.h"

#include <memory>

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    for (const QString &name : XmlMapping::classRegistry().keys()) {
        std::unique_ptr<XmlMapping> record(XmlMapping::createInstance(name));
        if (record)
            seeds << name.toUtf8() + '\n' + record->toString(record->tagName(), true).toUtf8();
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype eol = input.indexOf('\n');
    if (eol < 0)
        return 0;
    std::unique_ptr<XmlMapping> record(XmlMapping::createInstance(QString::fromUtf8(input.left(eol))));
    if (!record)
        return 0;
    const QString path = fuzz::scratchFile(QStringLiteral("record.xml"), input.mid(eol + 1));
    if (path.isEmpty())
        return 0;
    if (record->loadFromFile(path, record->tagName()))
        record->toString(record->tagName(), true); // what was read is written back as a save would
    return 0;
}
