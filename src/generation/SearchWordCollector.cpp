/*
 * Cuts page texts into words and counts them per language. Texts come in through addText(), which
 * hands their words to addWords(), and that raises the counters in the map wordCounts() finds or
 * makes. toPageSearchWords() then turns the counters into a new record. splitSearchWords() shares
 * the word splitting but keeps no counts.
 */
#include "generation/SearchWordCollector.h"

#include "generation/PageSearchWords.h"
#include "util/Utils.h"

#include <QRegularExpression>

namespace {

QString storedCode(const QString &language)
{
    return language.isEmpty() ? QStringLiteral("#") : language;
}

// Words are runs of Unicode letters, digits, marks and underscores.
QStringList wordsOf(const QString &text)
{
    // Without the Unicode option, \W would match accented letters too, and "été" would be cut down
    // to "t".
    static const QRegularExpression separators(QStringLiteral("[\\s\\W]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    return text.split(separators, Qt::SkipEmptyParts);
}

} // namespace

SearchWordCollector::~SearchWordCollector()
{
    qDeleteAll(m_languages);
}

void SearchWordCollector::addText(const QString &language, const QString &text, const QString &reference,
                                  int minimumLength)
{
    if (text.isEmpty())
        return;
    const QStringList parts = wordsOf(text);
    if (reference.isEmpty()) {
        addWords(language, parts, minimumLength);
        return;
    }
    // Short words go before the reference is added: with a minimum of 4, "cat" is dropped here,
    // while "cat@p1" has six characters and would pass the check in addWords().
    QStringList keyed;
    for (const QString &part : parts) {
        if (part.size() >= minimumLength)
            keyed.append(part + QLatin1Char('@') + reference);
    }
    addWords(language, keyed, minimumLength);
}

void SearchWordCollector::addWords(const QString &language, const QStringList &words, int minimumLength)
{
    QMap<QString, int> *counts = wordCounts(language, true);
    for (const QString &word : words) {
        if (word.size() >= minimumLength)
            ++(*counts)[word.toLower()];
    }
}

// The map stays owned by the collector, so callers must not delete it. An unknown language gives
// null unless create is true.
QMap<QString, int> *SearchWordCollector::wordCounts(const QString &language, bool create)
{
    const QString code = storedCode(language);
    QMap<QString, int> *counts = m_languages.value(code);
    if (!counts && create) {
        counts = new QMap<QString, int>;
        m_languages.insert(code, counts);
    }
    return counts;
}

QStringList SearchWordCollector::languages() const
{
    QStringList codes;
    for (auto it = m_languages.constBegin(); it != m_languages.constEnd(); ++it)
        codes.append(it.key() == QLatin1String("#") ? QString() : it.key());
    return codes;
}

QStringList SearchWordCollector::countedWords(const QString &language) const
{
    QStringList entries;
    const QMap<QString, int> *counts = m_languages.value(storedCode(language));
    if (!counts)
        return entries;
    for (auto it = counts->constBegin(); it != counts->constEnd(); ++it)
        entries.append(it.key() + QLatin1Char(':') + QString::number(it.value()));
    return entries;
}

PageSearchWords *SearchWordCollector::toPageSearchWords() const
{
    auto *words = new PageSearchWords;
    for (const QString &language : languages())
        words->setWords(language, countedWords(language));
    return words;
}

QString splitSearchWords(const QString &text, int minimumLength)
{
    QStringList kept;
    for (const QString &word : wordsOf(text)) {
        // Strictly longer, unlike addWords(): a minimum of 3 drops "cat" here and keeps it there.
        if (minimumLength == -1 || word.size() > minimumLength)
            kept.append(word);
    }
    return removeAccents(kept.join(QLatin1Char(' ')));
}
