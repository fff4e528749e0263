#pragma once

#include "translator/TranslationMessage.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QIODevice;
struct TranslatorPrivate;

// Full files carry every key of every message; compact ones only the keys that tell
// neighbouring messages apart, plus a table of the contexts.
enum QmSaveMode { QmSaveFull = 0, QmSaveCompact = 1 };

// The number of context table buckets for that many distinct contexts.
quint16 qmContextBucketCount(int contextCount);

// Collects translation entries and compiles them into the binary translation file that the
// toolkit's translator loads. Compiling empties the entries: a Translator is filled, saved once
// and thrown away.
class Translator : public QObject
{
    Q_OBJECT

public:
    explicit Translator(QObject *parent = nullptr);
    ~Translator() override;

    void setNumerusRules(const QByteArray &rules);
    // The locale name (pl_PL, fr) of the translations, written as the file's language block so
    // that readers know how many plural forms each message holds; none when empty.
    void setLanguage(const QString &localeName);

    // Replaces a stored entry with the same key, translations included.
    void insertEntry(const TranslationMessageBase &entry);
    void removeEntry(const TranslationMessageBase &entry);
    QList<TranslationMessageBase> entries() const;

    // Falls back to the entry without comment, then to those without source text; file name
    // and line never decide the match. A null entry when nothing matches.
    virtual TranslationMessageBase findEntry(const char *context, const char *sourceText, const char *comment,
                                             const QString &fileName = QString(), int lineNumber = -1) const;
    bool hasTranslation(const char *context, const char *sourceText, const char *comment) const;
    bool hasEntryAt(const char *context, const char *comment, const QString &fileName, int lineNumber) const;

    bool isEmpty() const;
    // Drops entries and compiled bytes (the plural rules stay) and tells the application that
    // the language changed.
    void clear();

    void squeeze(QmSaveMode mode);
    bool save(QIODevice *device, QmSaveMode mode);
    // Writes a new file and renames it over the old one: a translator that has the old file
    // mapped keeps reading it intact.
    bool save(const QString &fileName, QmSaveMode mode);

private:
    void unsqueeze() const;

    std::unique_ptr<TranslatorPrivate> d;
};
