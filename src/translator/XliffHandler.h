#pragma once

#include "translator/SaxReader.h"
#include "translator/TranslationMessage.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TranslationCatalog;

// Reads an XLIFF 1.1 or 1.2 document, in the vocabulary our writer uses or in the form the
// toolkit's own converter writes, into a catalogue.
class XliffHandler : public SaxHandler
{
public:
    enum XliffState {
        InXliff = 0,
        InGroup = 1,
        InLocationGroup = 2,
        InLineNumber = 4,
        InPlaceholder = 5,
        InPluralGroup = 6,
        // An earlier version of the unit: its source is the message's old source.
        InAltTrans = 7,
        // A context element holding the message's comment, as other tools write it.
        InCommentContext = 8
    };

    explicit XliffHandler(TranslationCatalog *catalog);
    ~XliffHandler() override;

    bool startElement(const QString &namespaceUri, const QString &localName, const QString &qualifiedName,
                      const SaxAttributes &attributes) override;
    bool endElement(const QString &namespaceUri, const QString &localName, const QString &qualifiedName) override;
    bool characters(const QString &text) override;
    bool endDocument() override;
    void fatalError(qint64 line, qint64 column, const QString &message) override;

private:
    void pushState(int state);
    // Only when the value is on top, so unexpected nesting never drops an unrelated entry.
    bool popState(int state);
    int currentState() const;
    bool hasState(int state) const;
    void insertMessage(bool plural);

    TranslationCatalog *catalog;
    TranslationMessage::Type messageType = TranslationMessage::Finished;
    QString targetLanguage;
    QString contextName;
    QString sourceText;
    QString noteText;
    QStringList translations;
    QString oldSourceText;
    // The unit's own target, and the target of its earlier version, which other tools write in
    // its place when the source changed.
    bool unitHasTarget = false;
    bool altHasTarget = false;
    QString altTarget;
    // Inside a context group of the other tools' form, where only approved units are finished.
    bool toolContext = false;
    bool ignoredNote = false;
    QString fileName;
    int lineNumber = -1;
    QString text;
    const QString namespace11;
    const QString namespace12;
    QVector<int> states;
    // One entry per open element: whether its text is kept as written.
    QVector<bool> preserveSpace;
};
