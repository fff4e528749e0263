#pragma once

#include "translator/SaxReader.h"

#include <QList>
#include <QString>

// One phrase of a phrase book or of the translation guesses.
class Phrase
{
public:
    Phrase() = default;
    Phrase(const QString &source, const QString &target, const QString &definition, int shortcut);

    // The shortcut is only a display number and takes no part.
    bool operator==(const Phrase &other) const;
    bool operator!=(const Phrase &other) const { return !(*this == other); }

    // Ctrl+(n+1) inserts guess n; -1 for phrases read from a file.
    int shortcut = -1;
    QString source;
    QString target;
    QString definition;
};

// A list of phrases kept as a small XML file.
class PhraseBook
{
public:
    // Writes the whole book; false when the file cannot be written.
    bool save(const QString &fileName) const;
    // Appends the file's phrases; a malformed file adds none and reports where it broke.
    bool load(const QString &fileName);
    QString friendlyName() const;

    QList<Phrase> phrases;
    QString fileName;
};

// The five XML specials escaped, ampersand first; control characters but tab and line feed
// as byte elements.
QString protectPhrase(const QString &text);

// Reads the elements of a phrase book file into a book.
class QphHandler : public SaxHandler
{
public:
    explicit QphHandler(PhraseBook *book);
    ~QphHandler() override;

    bool startElement(const QString &namespaceUri, const QString &localName, const QString &qualifiedName,
                      const SaxAttributes &attributes) override;
    bool endElement(const QString &namespaceUri, const QString &localName, const QString &qualifiedName) override;
    bool characters(const QString &text) override;
    void fatalError(qint64 line, qint64 column, const QString &message) override;

private:
    PhraseBook *phraseBook;
    QString source;
    QString target;
    QString definition;
    QString accum;
    int fatalErrorCount = 0;
};
