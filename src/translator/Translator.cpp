/*
 * Gathers entries in a map sorted by hash and turns them into the blocks of a binary translation
 * file. save() first calls squeeze(), which takes the entries out of the map and fills the
 * message, hash and context blocks, and then writes the filled blocks after the magic bytes. From
 * then on the texts exist as bytes alone, so entries have to be inserted, removed and listed
 * before compiling.
 */
#include "translator/Translator.h"
#include "util/CheckedSaveFile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QEvent>
#include <QIODevice>
#include <QMap>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

struct TranslatorPrivate
{
    Translator *owner = nullptr;
    QByteArray messageBlock;
    QByteArray hashBlock;
    QByteArray contextBlock;
    // Used as an ordered set.
    QMap<TranslationMessageBase, void *> entryMap;
    QByteArray numerusRules;
    QByteArray language;
};

namespace {

const uchar kMagic[16] = { 0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                           0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD };

enum BlockTag : quint8 { HashTag = 0x42, MessagesTag = 0x69, ContextsTag = 0x2F, NumerusRulesTag = 0x88,
                         LanguageTag = 0xA7 };
enum FieldTag : quint8 { EndTag = 0x01, TranslationTag = 0x03, SourceTextTag = 0x06, ContextTag = 0x07,
                         CommentTag = 0x08 };

// The loaders read the stream format of every version alike for these types; pinning it keeps
// the bytes from following the toolkit's default.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

// The largest pool whose offsets the 16-bit bucket table can still halve.
constexpr int kMaxPoolSize = 0x20000;

QByteArray bytesOf(const char *text)
{
    return text ? QByteArray(text) : QByteArray();
}

// How many leading key fields a and b share: hash, context, source text, comment.
int sharedKeyDepth(const TranslationMessageBase &a, const TranslationMessageBase &b)
{
    if (a.hash() != b.hash())
        return 0;
    if (bytesOf(a.context()) != bytesOf(b.context()))
        return 1;
    if (bytesOf(a.sourceText()) != bytesOf(b.sourceText()))
        return 2;
    if (bytesOf(a.comment()) != bytesOf(b.comment()))
        return 3;
    return 4;
}

// The level says how much of the key is written: 4 gives comment, source text and context, 3
// leaves out the comment, 2 keeps just the context, and 1 leaves the message to be told by its
// hash.
QByteArray qmRecord(const TranslationMessageBase &entry, bool compact, int keyLevel)
{
    QByteArray record;
    QDataStream stream(&record, QIODevice::WriteOnly);
    stream.setVersion(kStreamVersion);
    const QStringList translations = entry.translations();
    for (const QString &translation : translations)
        stream << quint8(TranslationTag) << translation;
    if (!compact)
        keyLevel = 4;
    if (keyLevel >= 4)
        stream << quint8(CommentTag) << bytesOf(entry.comment());
    if (keyLevel >= 3)
        stream << quint8(SourceTextTag) << bytesOf(entry.sourceText());
    if (keyLevel >= 2)
        stream << quint8(ContextTag) << bytesOf(entry.context());
    stream << quint8(EndTag);
    return record;
}

// High byte first, the order QDataStream uses by default for the other numbers in the file: 151
// becomes 0x00 0x97. Both bytes must already be inside the array.
void putUInt16(QByteArray &bytes, qsizetype offset, quint16 value)
{
    bytes[offset] = char(value >> 8);
    bytes[offset + 1] = char(value & 0xFF);
}

QByteArray contextBlock(const QList<TranslationMessageBase> &entries)
{
    std::vector<QByteArray> names;
    names.reserve(size_t(entries.size()));
    for (const TranslationMessageBase &entry : entries)
        names.push_back(bytesOf(entry.context()));
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());

    const quint16 bucketCount = qmContextBucketCount(int(names.size()));
    // The buckets point into names, which must not change from here on.
    std::vector<std::vector<const QByteArray *>> buckets(bucketCount);
    for (const QByteArray &name : names) {
        auto &bucket = buckets[qmHash(name.constData()) % bucketCount];
        bucket.insert(bucket.begin(), &name);
    }

    const qsizetype tableEnd = 2 + 2 * qsizetype(bucketCount);
    // The two extra bytes open the name pool, so a filled bucket starts at pool offset 2 or later
    // and the table value 0 is left to mean an empty bucket.
    QByteArray block(tableEnd + 2, '\0');
    putUInt16(block, 0, bucketCount);
    std::vector<quint16> table(bucketCount, 0);
    qsizetype pool = 2;
    for (quint16 i = 0; i < bucketCount; ++i) {
        if (buckets[i].empty())
            continue;
        // Past the limit the value would wrap; the block is dropped below anyway.
        table[i] = quint16(pool / 2);
        for (const QByteArray *name : buckets[i]) {
            const int length = int(std::min<qsizetype>(name->size(), 255));
            block.append(char(length));
            block.append(name->constData(), length);
            pool += length + 1;
        }
        // One zero ends the bucket, and a second follows when needed to reach an even offset,
        // since the table holds halved offsets. A first bucket with just "abc" takes the pool from
        // 2 to 6, then 7, then 8, and the next filled bucket gets the value 4.
        do {
            block.append('\0');
            ++pool;
        } while (pool & 1);
    }
    for (quint16 i = 0; i < bucketCount; ++i)
        putUInt16(block, 2 + 2 * qsizetype(i), table[i]);

    // save() leaves out empty blocks, so the file is then written without a context table.
    if (pool > kMaxPoolSize) {
        qWarning("Translator::squeeze: Too many contexts");
        return QByteArray();
    }
    return block;
}

} // namespace

// Grows in steps with the number of contexts: 59 give 151 buckets, 60 give 503, and 12000 give
// 18000. From 43690 contexts on the result stays at 65535.
quint16 qmContextBucketCount(int contextCount)
{
    if (contextCount < 60)
        return 151;
    if (contextCount < 200)
        return 503;
    if (contextCount < 750)
        return 1511;
    if (contextCount < 2500)
        return 5003;
    if (contextCount < 10000)
        return 15013;
    // Beyond 16 bits the count would wrap, down to 0 buckets; the largest table still serves.
    return quint16(std::min(qint64(contextCount) * 3 / 2, qint64(65535)));
}

Translator::Translator(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<TranslatorPrivate>())
{
    d->owner = this;
}

Translator::~Translator()
{
    clear();
}

void Translator::setNumerusRules(const QByteArray &rules)
{
    d->numerusRules = rules;
}

void Translator::setLanguage(const QString &localeName)
{
    d->language = localeName.toUtf8();
}

// Compiled bytes are not turned back into entries, so asking for entries once messages have been
// compiled ends the program.
void Translator::unsqueeze() const
{
    if (d->entryMap.isEmpty() && !d->messageBlock.isEmpty())
        qFatal("Cannot unsqueeze (bug in the translation compiler?)");
}

void Translator::insertEntry(const TranslationMessageBase &entry)
{
    unsqueeze();
    // The map would keep the old key object, and with it the old translations.
    d->entryMap.remove(entry);
    d->entryMap.insert(entry, nullptr);
}

void Translator::removeEntry(const TranslationMessageBase &entry)
{
    unsqueeze();
    d->entryMap.remove(entry);
}

QList<TranslationMessageBase> Translator::entries() const
{
    unsqueeze();
    return d->entryMap.keys();
}

TranslationMessageBase Translator::findEntry(const char *context, const char *sourceText, const char *comment,
                                             const QString &fileName, int lineNumber) const
{
    if (!context)
        context = "";
    if (!sourceText)
        sourceText = "";
    if (!comment)
        comment = "";
    if (d->entryMap.isEmpty())
        return TranslationMessageBase();

    // Each probe builds a complete key, because the hash that leads the order depends on both
    // source text and comment. For "Open" with "menu" the tries are "Open" with "menu", "Open"
    // alone, "menu" alone, and neither; without a comment the second and fourth would repeat the
    // others and are skipped.
    const auto probe = [&](const char *source, const char *note, TranslationMessageBase *found) {
        const auto it = d->entryMap.constFind(TranslationMessageBase(context, source, note, fileName, lineNumber, {}));
        if (it == d->entryMap.cend())
            return false;
        *found = it.key();
        return true;
    };
    const bool hasComment = *comment != '\0';
    TranslationMessageBase found;
    if (probe(sourceText, comment, &found))
        return found;
    if (hasComment && probe(sourceText, "", &found))
        return found;
    if (probe("", comment, &found))
        return found;
    if (hasComment && probe("", "", &found))
        return found;
    return TranslationMessageBase();
}

bool Translator::hasTranslation(const char *context, const char *sourceText, const char *comment) const
{
    // An entry whose first translation is empty but not null still counts; one with no
    // translations does not.
    return !findEntry(context, sourceText, comment, QString(), -1).translation().isNull();
}

bool Translator::hasEntryAt(const char *context, const char *comment, const QString &fileName, int lineNumber) const
{
    return !findEntry(context, nullptr, comment, fileName, lineNumber).isNull();
}

bool Translator::isEmpty() const
{
    return d->messageBlock.isEmpty() && d->hashBlock.isEmpty() && d->contextBlock.isEmpty()
           && d->entryMap.isEmpty();
}

void Translator::clear()
{
    d->messageBlock.clear();
    d->hashBlock.clear();
    d->contextBlock.clear();
    d->entryMap.clear();
    // The event is delivered before clear() returns. The destructor and squeeze() call clear()
    // too, so destroying a Translator or compiling its entries also notifies a running
    // application.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(application, &event);
    }
}

void Translator::squeeze(QmSaveMode mode)
{
    // In full mode an empty map leaves the blocks of an earlier squeeze alone, so they can be
    // saved again; compact mode stops in unsqueeze() if messages were already compiled.
    if (d->entryMap.isEmpty()) {
        if (mode == QmSaveFull)
            return;
        unsqueeze();
    }

    // The keys are copied out first because clear() empties the map along with the blocks.
    const QList<TranslationMessageBase> entries = d->entryMap.keys();
    clear();

    std::vector<std::pair<quint32, quint32>> offsets;
    offsets.reserve(size_t(entries.size()));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Two entries that share hash and context but not source text have depth 2. The first gets
        // level 3 and carries its source text; the second, if the entry after it has another hash,
        // gets max(2, 0 + 1) = 2 and carries the context alone.
        const int before = i > 0 ? sharedKeyDepth(entries[i - 1], entries[i]) : 0;
        const int after = i + 1 < entries.size() ? sharedKeyDepth(entries[i], entries[i + 1]) : 0;
        const int level = std::max(before, after + 1);
        offsets.emplace_back(entries[i].hash(), quint32(d->messageBlock.size()));
        d->messageBlock += qmRecord(entries[i], mode == QmSaveCompact, level);
    }

    // Pairs with equal hashes are ordered by offset, so the table lists them in the order of their
    // records, which the shortened keys rely on.
    std::sort(offsets.begin(), offsets.end());
    QDataStream hashes(&d->hashBlock, QIODevice::WriteOnly);
    hashes.setVersion(kStreamVersion);
    for (const auto &pair : offsets)
        hashes << pair.first << pair.second;

    if (mode == QmSaveCompact)
        d->contextBlock = contextBlock(entries);
}

bool Translator::save(QIODevice *device, QmSaveMode mode)
{
    squeeze(mode);

    QDataStream stream(device);
    stream.setVersion(kStreamVersion);
    stream.writeRawData(reinterpret_cast<const char *>(kMagic), int(sizeof kMagic));
    // The language goes first, where other tools that read these files look for it.
    const std::pair<quint8, const QByteArray *> blocks[] = {
        { LanguageTag, &d->language },
        { HashTag, &d->hashBlock },
        { MessagesTag, &d->messageBlock },
        { ContextsTag, &d->contextBlock },
        { NumerusRulesTag, &d->numerusRules },
    };
    for (const auto &block : blocks) {
        if (block.second->isEmpty())
            continue;
        stream << block.first << quint32(block.second->size());
        stream.writeRawData(block.second->constData(), int(block.second->size()));
    }
    return true;
}

bool Translator::save(const QString &fileName, QmSaveMode mode)
{
    CheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!save(&file, mode)) {
        file.cancelWriting();
        return false;
    }
    return file.commitOrCancel();
}
