/*
 * Holds the messages of one translation file in a map from message to insertion number. The map's
 * own order serves lookups and grouping, while the number lets messages() return the order of
 * insertion. Map keys cannot be changed in place, so the methods that strip or alter messages
 * build a second map, carry the numbers over and swap it in. release() converts the messages to
 * UTF-8, passes them to a Translator and has that write the result.
 */
#include "translator/TranslationCatalog.h"

#include "translator/NumerusTable.h"
#include "util/CheckedSaveFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

TranslationCatalog::TranslationCatalog()
{
    clear();
}

void TranslationCatalog::clear()
{
    m_messageMap.clear();
    m_nextNumber = 0;
    m_codecName = QByteArrayLiteral("ISO-8859-1");
    m_codec.reset();
}

void TranslationCatalog::setCodec(const char *name)
{
    m_codecName = QByteArray(name);
    // The name is stored as given, but only UTF-8 sets m_codec; with another or a null name
    // toUnicode() reads Latin-1, unless the message itself is flagged as UTF-8.
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForName(name ? name : "");
    if (encoding == QStringConverter::Utf8)
        m_codec = encoding;
    else
        m_codec.reset();
}

QString TranslationCatalog::toUnicode(const char *text, bool utf8) const
{
    if (utf8 || m_codec)
        return QString::fromUtf8(text);
    return QString::fromLatin1(text);
}

void TranslationCatalog::insert(const TranslationMessage &message)
{
    // Numbered after every message so far: once some were stripped, the count would
    // repeat a number still in use.
    int number = m_nextNumber;
    // The translations live in the key, and QMap::insert() on an equal key would replace just the
    // value. The old entry is therefore erased first, and the new message takes over its number
    // and so its place in messages().
    const auto existing = m_messageMap.find(message);
    if (existing != m_messageMap.end()) {
        number = existing.value();
        m_messageMap.erase(existing);
    } else {
        // Example: of messages 0, 1 and 2, number 1 is stripped. The map then holds two entries,
        // but the next number is 3, not the 2 still in use.
        ++m_nextNumber;
    }
    m_messageMap.insert(message, number);
}

QList<TranslationMessage> TranslationCatalog::messages() const
{
    // Numbers need not be dense once messages were stripped, so sort rather than index.
    std::vector<std::pair<int, const TranslationMessage *>> ordered;
    // Pointers to the keys spare copying messages during the sort; they stay valid because the map
    // does not change meanwhile.
    ordered.reserve(size_t(m_messageMap.size()));
    for (auto it = m_messageMap.cbegin(); it != m_messageMap.cend(); ++it)
        ordered.emplace_back(it.value(), &it.key());
    std::sort(ordered.begin(), ordered.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<TranslationMessage> result;
    result.reserve(qsizetype(ordered.size()));
    for (const auto &entry : ordered)
        result.append(*entry.second);
    return result;
}

// Follows the order of the map, unlike messages().
QList<TranslationMessage> TranslationCatalog::translatedMessages() const
{
    QList<TranslationMessage> result;
    for (auto it = m_messageMap.cbegin(); it != m_messageMap.cend(); ++it) {
        if (it.key().type() == TranslationMessage::Finished)
            result.append(it.key());
    }
    return result;
}

QStringList TranslationCatalog::normalizedTranslations(const TranslationMessage &message,
                                                       QLocale::Language language, QLocale::Territory territory)
{
    QStringList translations = message.translations();
    // One form unless the message is plural and the language is not C. The list is then cut or
    // filled to fit: with a count of 3, two stored forms get an empty third, and a fourth would be
    // dropped.
    int count = 1;
    if (message.isPlural() && language != QLocale::C) {
        count = numerusFormCount(language, territory);
        // Without a rule for the language nothing says how many forms it has: keep them all.
        if (count == 0)
            count = std::max<int>(1, int(translations.size()));
    }
    while (translations.size() > count)
        translations.removeLast();
    while (translations.size() < count)
        translations.append(QString());
    return translations;
}

void TranslationCatalog::languageAndCountry(const QString &localeName, QLocale::Language *language,
                                            QLocale::Territory *territory)
{
    const QLocale locale(localeName);
    if (language)
        *language = locale.language();
    // QLocale fills in a likely territory by itself, so "de" would come back as Germany. The
    // territory is reported only if the name spells one out, as "de_AT" does. Either pointer may
    // be null.
    if (territory)
        *territory = localeName.contains(QLatin1Char('_')) ? locale.territory() : QLocale::AnyTerritory;
}

void TranslationCatalog::makeFileNamesAbsolute(const QDir &folder)
{
    QMap<TranslationMessage, int> rebuilt;
    for (auto it = m_messageMap.cbegin(); it != m_messageMap.cend(); ++it) {
        TranslationMessage message = it.key();
        // An empty name means no known location, not the folder itself.
        if (!message.fileName().isEmpty() && QFileInfo(message.fileName()).isRelative())
            message.setFileName(folder.absoluteFilePath(message.fileName()));
        rebuilt.insert(message, it.value());
    }
    m_messageMap = rebuilt;
}

// The remaining messages keep their numbers, which leaves gaps that insert() and messages() allow
// for.
void TranslationCatalog::stripObsoleteMessages()
{
    QMap<TranslationMessage, int> kept;
    for (auto it = m_messageMap.cbegin(); it != m_messageMap.cend(); ++it) {
        if (it.key().type() != TranslationMessage::Obsolete)
            kept.insert(it.key(), it.value());
    }
    m_messageMap = kept;
}

void TranslationCatalog::stripEmptyContexts()
{
    QMap<TranslationMessage, int> kept;
    for (auto it = m_messageMap.cbegin(); it != m_messageMap.cend(); ++it) {
        const TranslationMessage &message = it.key();
        if (std::strcmp(message.sourceText() ? message.sourceText() : "", kContextCommentSource) == 0) {
            // A context comment is dropped when the next key belongs to another context or there
            // is none. This counts on the map keeping a context's messages together, with its
            // comment ahead of the others. The look ahead uses the old map, so entries already
            // dropped do not disturb it.
            const auto next = std::next(it);
            if (next == m_messageMap.cend() || compareTexts(next.key().context(), message.context()) != 0)
                continue;
        }
        kept.insert(message, it.value());
    }
    m_messageMap = kept;
}

TranslationMessage TranslationCatalog::find(const char *context, const char *comment, const QString &fileName,
                                            int lineNumber) const
{
    // Searches by place, so each entry has to be visited. The source text is not compared, which
    // finds a message even if its wording differs. Without a file name or with a negative line the
    // result is a default message.
    if (lineNumber >= 0 && !fileName.isEmpty()) {
        for (auto it = m_messageMap.cbegin(); it != m_messageMap.cend(); ++it) {
            const TranslationMessage &message = it.key();
            if (compareTexts(message.context(), context) == 0 && compareTexts(message.comment(), comment) == 0
                && message.fileName() == fileName && message.lineNumber() == lineNumber)
                return message;
        }
    }
    return TranslationMessage();
}

bool TranslationCatalog::contains(const char *context, const char *sourceText, const char *comment) const
{
    // A probe for the lookup: file name, line and translations are fillers, and the search counts
    // on the map's order ignoring them.
    return m_messageMap.contains(TranslationMessage(context, sourceText, comment, QString(), 0, {}));
}

TranslationMessage TranslationCatalog::findMessage(const char *context, const char *sourceText,
                                                   const char *comment) const
{
    const auto it = m_messageMap.constFind(TranslationMessage(context, sourceText, comment, QString(), 0, {}));
    // No match gives a default message, so callers that must tell the difference can ask
    // contains().
    return it != m_messageMap.cend() ? it.key() : TranslationMessage();
}

bool TranslationCatalog::release(QIODevice *device, bool verbose, bool ignoreUnfinished, QmSaveMode mode) const
{
    Translator translator;

    QLocale::Language language = QLocale::AnyLanguage;
    QLocale::Territory territory = QLocale::AnyTerritory;
    languageAndCountry(m_languageCode, &language, &territory);
    QByteArray rules;
    // Without known plural rules the translator is left as it is and the release goes on.
    if (findNumerusInfo(language, territory, &rules, nullptr))
        translator.setNumerusRules(rules);
    if (m_languageCode != QLatin1String("C"))
        translator.setLanguage(m_languageCode);

    int finished = 0;
    int unfinished = 0;
    int untranslated = 0;
    for (auto it = m_messageMap.cbegin(); it != m_messageMap.cend(); ++it) {
        const TranslationMessage &message = it.key();
        // Obsolete messages are neither counted nor written.
        if (message.type() == TranslationMessage::Obsolete)
            continue;
        if (message.type() == TranslationMessage::Finished)
            ++finished;
        else if (message.translation().isEmpty())
            ++untranslated;
        else
            ++unfinished;
        if (ignoreUnfinished && message.type() == TranslationMessage::Unfinished)
            continue;

        // The loader looks texts up by their UTF-8 bytes, whatever the catalogue's codec.
        const QByteArray context = toUnicode(message.context(), message.utf8()).toUtf8();
        const QByteArray sourceText = toUnicode(message.sourceText(), message.utf8()).toUtf8();
        const QByteArray comment = toUnicode(message.comment(), message.utf8()).toUtf8();
        // The first message of a text that occurs only with comments is entered without its
        // comment. If "Open" occurs with the comments "menu" and "button" in one context, the
        // first in map order takes the entry without a comment, and the second finds it taken and
        // keeps its own. If the catalogue also has "Open" without a comment, both keep theirs.
        // contains() gets the stored bytes, as the map's keys hold them, whereas findEntry() gets
        // the UTF-8 ones.
        if (comment.isEmpty() || context.isEmpty() || contains(message.context(), message.sourceText(), "")
            || !translator.findEntry(context.constData(), sourceText.constData(), "").translation().isNull()) {
            translator.insertEntry(TranslationMessageBase(context.constData(), sourceText.constData(),
                                                          comment.constData(), message.fileName(),
                                                          message.lineNumber(), message.translations()));
        } else {
            translator.insertEntry(TranslationMessageBase(context.constData(), sourceText.constData(), "", QString(),
                                                          -1, message.translations()));
        }
    }

    const bool saved = translator.save(device, mode);
    if (saved && verbose) {
        const int generated = finished + unfinished;
        std::fprintf(stderr, "    Generated %d translation%s (%d finished and %d unfinished)\n", generated,
                     generated == 1 ? "" : "s", finished, unfinished);
        if (untranslated != 0)
            std::fprintf(stderr, "    Ignored %d untranslated source text%s\n", untranslated,
                         untranslated == 1 ? "" : "s");
    }
    return saved;
}

bool TranslationCatalog::release(const QString &fileName, bool verbose, bool ignoreUnfinished,
                                 QmSaveMode mode) const
{
    // A new file renamed over the old: a translator that has the old one mapped keeps it intact.
    CheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!release(&file, verbose, ignoreUnfinished, mode)) {
        // Drops the partly written new file, so the old one is not replaced.
        file.cancelWriting();
        return false;
    }
    // The new file takes the old one's place here, so a successful write alone is not yet a
    // success.
    return file.commitOrCancel();
}
