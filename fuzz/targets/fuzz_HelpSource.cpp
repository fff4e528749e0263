// Help sources: any bytes cut into a topic source, the outline and the section titles of a
// manual language folder, compiled into topic pages.
#include "FuzzTarget.h"

#include "help/HelpSourceCompiler.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QByteArray separator = "\n\x1e\n";

QString root()
{
    return fuzz::scratchFolder() + QStringLiteral("/manual");
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    // The program's own manual: its outline, its section titles and a few small topics.
    const QString manual = QStringLiteral(QV_SOURCE_DIR "/data/dochelpx");
    const QByteArray toc = fuzz::fileBytes(manual + QStringLiteral("/manual.toc"));
    const QByteArray keys = fuzz::fileBytes(manual + QStringLiteral("/en/manual_keys.toc"));
    QFileInfoList topics = QDir(manual + QStringLiteral("/en")).entryInfoList({QStringLiteral("*.html")}, QDir::Files,
                                                                               QDir::Size | QDir::Reversed);
    QList<QByteArray> seeds;
    for (const QFileInfo &topic : topics.mid(0, 4))
        seeds << fuzz::fileBytes(topic.filePath()) + separator + toc + separator + keys;
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QList<QByteArray> parts = input.split('\x1e');
    const QString locale = root() + QStringLiteral("/en");
    QDir().mkpath(locale);
    fuzz::scratchFile(QStringLiteral("manual/en/topic.html"), parts.value(0));
    fuzz::scratchFile(QStringLiteral("manual/manual.toc"), parts.value(1));
    if (parts.size() > 2)
        fuzz::scratchFile(QStringLiteral("manual/en/manual_keys.toc"), parts.value(2));
    {
        // No page header pictures: the compile stops before it would start the help generator.
        HelpSourceCompiler compiler(locale, root() + QStringLiteral("/work"), QStringLiteral("/nonexistent"));
        compiler.compile();
    }
    QDir(root()).removeRecursively();
    return 0;
}
