#pragma once

#include "references/SearchWordSink.h"

#include <QMap>
#include <QString>
#include <QStringList>

class PageSearchWords;

// Counts the words of the texts met during one search-word pass over a page,
// per language code; the empty code is kept as "#".
class SearchWordCollector : public SearchWordSink
{
public:
    SearchWordCollector() = default;
    ~SearchWordCollector() override;

    SearchWordCollector(const SearchWordCollector &) = delete;
    SearchWordCollector &operator=(const SearchWordCollector &) = delete;

    void addText(const QString &language, const QString &text, const QString &reference, int minimumLength) override;
    void addWords(const QString &language, const QStringList &words, int minimumLength);

    QMap<QString, int> *wordCounts(const QString &language, bool create);
    QStringList languages() const;
    // "key:count" entries of the language, in key order.
    QStringList countedWords(const QString &language) const;
    // A new record the caller owns, one entry list per collected language.
    PageSearchWords *toPageSearchWords() const;

private:
    QMap<QString, QMap<QString, int> *> m_languages;
};

// The words of a text longer than the minimum (-1 keeps all), lower case without accents,
// joined with single blanks.
QString splitSearchWords(const QString &text, int minimumLength);
