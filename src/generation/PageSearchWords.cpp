/*
 * Keeps a page's search words in a map by language and exchanges it with an XML stream as a list
 * of items. Access by language goes through storedCode, so the empty language is held under "#"
 * and becomes empty text again on the way out. The same map methods serve reading and writing, and
 * the stream tells which.
 */
#include "generation/PageSearchWords.h"

#include "records/XmlMappingStream.h"
#include "records/XmlMappingVector.h"

namespace {

QString storedCode(const QString &language)
{
    return language.isEmpty() ? QStringLiteral("#") : language;
}

} // namespace

void PageSearchWordsItem::map(XmlMappingStream &stream)
{
    QString joined = words.join(QLatin1Char(';'));
    mapString(stream, QStringLiteral("words"), &joined);
    // "a:2;b:1" becomes two entries; skipping empty parts makes an empty text an empty list, not a
    // list of one empty word.
    if (stream.isReading())
        words = joined.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    mapString(stream, QStringLiteral("lang"), &lang);
}

void PageSearchWords::map(XmlMappingStream &stream)
{
    VersionedData::map(stream);
    XmlMappingVector<PageSearchWordsItem> items;
    if (stream.isWriting()) {
        for (auto it = m_words.cbegin(); it != m_words.cend(); ++it) {
            PageSearchWordsItem item;
            item.lang = it.key() == QLatin1String("#") ? QString() : it.key();
            item.words = it.value();
            items.append(item);
        }
        mapObject(stream, QStringLiteral("items"), items);
    } else if (mapObject(stream, QStringLiteral("items"), items)) {
        // A language listed twice ends up with the words of its last item.
        for (const PageSearchWordsItem &item : std::as_const(items))
            m_words.insert(storedCode(item.lang), item.words);
    }
    mapBool(stream, QStringLiteral("search_eng"), &search_eng);
}

bool PageSearchWords::writeFile(WebProject *, const QString &, QString *)
{
    return false;
}

QStringList PageSearchWords::words(const QString &language) const
{
    // A language without an entry gives an empty list.
    return m_words.value(storedCode(language));
}

void PageSearchWords::setWords(const QString &language, const QStringList &words)
{
    m_words.insert(storedCode(language), words);
}

QStringList PageSearchWords::languages() const
{
    QStringList codes;
    for (const QString &code : m_words.keys())
        codes.append(code == QLatin1String("#") ? QString() : code);
    return codes;
}
