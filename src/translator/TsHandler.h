#pragma once

#include "translator/SaxReader.h"
#include "translator/TranslationMessage.h"

#include <QString>
#include <QStringList>

class TranslationCatalog;

// True when a context or message element declares its texts as UTF-8: the first of its
// "utf8" ("true") or "encoding" ("UTF-8") attributes decides.
bool hasUtf8Attribute(const SaxAttributes &attributes);

// The parse error box of a GUI program, or a line on standard error without one.
void reportTranslationParseError(qint64 line, qint64 column, const QString &message);

// Reads the elements of a translation source file into a catalogue.
class TsHandler : public SaxHandler
{
public:
    explicit TsHandler(TranslationCatalog *catalog);
    ~TsHandler() override;

    bool startElement(const QString &namespaceUri, const QString &localName, const QString &qualifiedName,
                      const SaxAttributes &attributes) override;
    bool endElement(const QString &namespaceUri, const QString &localName, const QString &qualifiedName) override;
    bool characters(const QString &text) override;
    bool endDocument() override;
    void fatalError(qint64 line, qint64 column, const QString &message) override;

private:
    QByteArray encoded(const QString &text, bool utf8) const;

    TranslationCatalog *catalog;
    TranslationMessage::Type messageType = TranslationMessage::Finished;
    bool inMessage = false;
    QString language;
    QString contextName;
    QString source;
    QString comment;
    QString oldSource;
    QStringList translations;
    QString fileName;
    int lineNumber = -1;
    QString accumulator;
    int fatalErrors = 0;
    bool contextUtf8 = false;
    bool messageUtf8 = false;
    bool plural = false;
    // Files of version 2 hold UTF-8 throughout, without per-element declarations.
    bool allUtf8 = false;
};
