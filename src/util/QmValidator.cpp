/*
 * Checks the bytes of a compiled Qt translation catalogue before a translator loads them, and
 * finds catalogues by name. The byte check splits the file into tagged blocks, then follows each
 * message offset, context bucket and dependency entry to see that it stays inside its block. The
 * file check runs this on a whole file and repeats it for each catalogue the file names, looked up
 * in one directory. Problems come back as a text that completes a sentence about the file; an
 * empty string means none was found.
 */
#include "util/QmValidator.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstring>

namespace {

const uchar qmMagic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                           0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};

enum BlockTag : uchar { Contexts = 0x2F, Hashes = 0x42, Messages = 0x69, Dependencies = 0x96 };
enum FieldTag : uchar { End = 1, Translation = 3, Obsolete1 = 5, SourceText = 6, Context = 7, Comment = 8 };

// Deeper chains than this are refused: a catalogue that depends on itself would make the
// translator load for ever.
constexpr int deepestDependency = 8;

quint32 read32(const uchar *p)
{
    // Big-endian, whatever the host's byte order. Each byte is widened first, since a byte of 0x80
    // or more shifted by 24 would overflow a signed int.
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

quint16 read16(const uchar *p)
{
    return quint16((p[0] << 8) | p[1]);
}

// A view into the caller's bytes, not a copy: it is valid only while they live. Null data means
// that the file has no such block.
struct Block
{
    const uchar *data = nullptr;
    qsizetype size = 0;
};

// One message record as the translator walks it, from its offset to its end tag or to the
// first tag it gives up on.
QString recordProblem(const Block &messages, quint32 offset)
{
    qsizetype at = offset;
    const qsizetype end = messages.size;
    while (at < end) {
        const uchar tag = messages.data[at++];
        switch (tag) {
        case End:
            return QString();
        case Obsolete1:
            if (end - at < 4)
                return QStringLiteral("a message field runs past the messages");
            at += 4;
            break;
        case Translation:
        case SourceText:
        case Context:
        case Comment: {
            if (end - at < 4)
                return QStringLiteral("a message field runs past the messages");
            const quint32 length = read32(messages.data + at);
            at += 4;
            // A null translation: the translator stops at the byte it steps back onto.
            if (tag == Translation && length == 0xFFFFFFFF)
                return QString();
            // at never exceeds end here, so the difference is not negative. Comparing the length
            // with what is left, rather than adding it to at first, keeps a huge length from
            // moving the position.
            if (length > quint64(end - at))
                return QStringLiteral("a message field runs past the messages");
            // The translator looks at the first byte of a comment even when it is empty.
            if (tag == Comment && at == end)
                return QStringLiteral("a message field runs past the messages");
            at += length;
            break;
        }
        default:
            return QString();
        }
    }
    // Reaching the end of the block exactly after a whole field is accepted even without an end
    // tag.
    return QString();
}

// The table is a 16-bit bucket count, one 16-bit offset for each bucket, then the pool of names.
// Offsets count two-byte units from the pool's start: with 3 buckets the pool begins at byte 8,
// and an offset of 2 leads to byte 12.
QString contextsProblem(const Block &contexts)
{
    if (contexts.size < 2)
        return QStringLiteral("the context table is cut");
    const quint16 buckets = read16(contexts.data);
    if (buckets == 0)
        return QStringLiteral("the context table has no buckets");
    const qsizetype pool = 2 + 2 * qsizetype(buckets);
    if (pool > contexts.size)
        return QStringLiteral("the context table runs past its block");
    for (quint16 bucket = 0; bucket < buckets; ++bucket) {
        const quint16 first = read16(contexts.data + 2 + 2 * bucket);
        // Zero marks an empty bucket, so there is no name list to follow.
        if (first == 0)
            continue;
        qsizetype at = pool + 2 * qsizetype(first);
        // A bucket's names follow one another, each behind a length byte, until a zero length. A
        // list that reaches the block's end without that zero is refused.
        for (;;) {
            if (at >= contexts.size)
                return QStringLiteral("a context name lies past the context table");
            const uchar length = contexts.data[at++];
            if (length == 0)
                break;
            if (length > contexts.size - at)
                return QStringLiteral("a context name lies past the context table");
            at += length;
        }
    }
    return QString();
}

// Each name is a length in bytes followed by big-endian UTF-16, so an odd length is refused and 6
// bytes give 3 characters. A length of 0xFFFFFFFF is a null name with no bytes after it. On
// failure the names read so far stay in the list.
bool readDependencies(const Block &block, QStringList *names)
{
    qsizetype at = 0;
    while (at < block.size) {
        if (block.size - at < 4)
            return false;
        const quint32 length = read32(block.data + at);
        at += 4;
        if (length == 0xFFFFFFFF) {
            names->append(QString());
            continue;
        }
        if (length % 2 != 0 || length > quint64(block.size - at))
            return false;
        QString name(qsizetype(length / 2), Qt::Uninitialized);
        for (qsizetype i = 0; i < name.size(); ++i)
            name[i] = QChar(read16(block.data + at + 2 * i));
        names->append(name);
        at += length;
    }
    return true;
}

// The chain holds the files between the first catalogue and this one, by canonical path, so a link
// to the same file still counts as a loop. Eight files may be nested; a ninth is refused.
QString fileProblemAt(const QString &path, const QString &directory, QSet<QString> &chain)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (chain.contains(canonical) || chain.size() >= deepestDependency)
        return QStringLiteral("its dependencies loop or run too deep");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read");
    QStringList dependencies;
    const QString problem = QmValidator::problem(file.readAll(), &dependencies);
    if (!problem.isEmpty())
        return problem;
    chain.insert(canonical);
    for (const QString &dependency : std::as_const(dependencies)) {
        const QString found = QmValidator::findCatalogue(dependency, directory);
        if (found.isEmpty())
            return QStringLiteral("the catalogue %1 it depends on is missing").arg(dependency);
        const QString inner = fileProblemAt(found, directory, chain);
        if (!inner.isEmpty())
            return QStringLiteral("%1 it depends on: %2").arg(found, inner);
    }
    // Off the chain again, so that two catalogues may share a dependency without it looking like a
    // loop. The early returns above skip this, which is harmless because every caller then gives
    // up too.
    chain.remove(canonical);
    return QString();
}

} // namespace

// Dependencies are appended only when the whole check succeeds, and are not looked up here.
QString QmValidator::problem(const QByteArray &bytes, QStringList *dependencies)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < qsizetype(sizeof qmMagic) || std::memcmp(data, qmMagic, sizeof qmMagic) != 0)
        return QStringLiteral("it is no compiled catalogue");

    // Read as the translator reads: a later block of a kind replaces an earlier one, and a zero
    // tag or length ends the blocks.
    Block hashes, messages, contexts, depends;
    qsizetype at = sizeof qmMagic;
    // A block needs its five header bytes and at least one more: in a file of 21 bytes nothing
    // after the magic is read, in one of 22 the first header is.
    while (at < size - 5) {
        const uchar tag = data[at];
        const quint32 length = read32(data + at + 1);
        at += 5;
        if (tag == 0 || length == 0)
            break;
        if (length > quint64(size - at))
            return QStringLiteral("a block runs past the end of the file");
        const Block block{data + at, qsizetype(length)};
        if (tag == Hashes)
            hashes = block;
        else if (tag == Messages)
            messages = block;
        else if (tag == Contexts)
            contexts = block;
        else if (tag == Dependencies)
            depends = block;
        at += length;
    }

    if (hashes.size % 8 != 0)
        return QStringLiteral("the message table is cut");
    for (qsizetype entry = 0; entry < hashes.size; entry += 8) {
        const quint32 offset = read32(hashes.data + entry + 4);
        // Without a messages block the size is zero, so any entry in the message table is refused.
        if (offset >= quint64(messages.size))
            return QStringLiteral("a message offset lies outside the messages");
        const QString record = recordProblem(messages, offset);
        if (!record.isEmpty())
            return record;
    }
    if (contexts.data) {
        const QString table = contextsProblem(contexts);
        if (!table.isEmpty())
            return table;
    }
    QStringList names;
    if (depends.data && !readDependencies(depends, &names))
        return QStringLiteral("the list of catalogues it depends on is cut");
    if (dependencies)
        dependencies->append(names);
    return QString();
}

QString QmValidator::fileProblem(const QString &path, const QString &directory)
{
    QSet<QString> chain;
    return fileProblemAt(path, directory, chain);
}

// Tries the name with ".qm" and then as it is, shortening it at the last "_" or "." after each
// miss: "app_de.x" leads to "app_de", then "app". The directory applies to relative names only and
// is never shortened.
QString QmValidator::findCatalogue(const QString &name, const QString &directory)
{
    QString prefix;
    if (QFileInfo(name).isRelative()) {
        prefix = directory;
        if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char('/')))
            prefix += QLatin1Char('/');
    }
    QString stem = name;
    for (;;) {
        for (const QString &candidate : {prefix + stem + QStringLiteral(".qm"), prefix + stem}) {
            const QFileInfo info(candidate);
            if (info.isReadable() && info.isFile())
                return candidate;
        }
        const qsizetype cut = qMax(stem.lastIndexOf(QLatin1Char('_')), stem.lastIndexOf(QLatin1Char('.')));
        // Covers both no separator (-1) and one at the very start (0), so the stem is never cut
        // down to nothing.
        if (cut <= 0)
            return QString();
        stem.truncate(cut);
    }
}
