#pragma once

#include "translator/TranslationMessage.h"
#include "translator/Translator.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <optional>

class QDir;
class QIODevice;

// The messages of one translation file with the codec of its non-UTF-8 texts and the
// language of its translations. Messages keep the order in which they were first inserted.
class TranslationCatalog
{
public:
    TranslationCatalog();

    // Drops every message and returns to the Latin-1 codec; the language stays.
    void clear();

    // Only UTF-8 is decoded as such; Latin-1 and names we do not know decode as Latin-1,
    // while the name is kept as given.
    void setCodec(const char *name);
    QByteArray codecName() const { return m_codecName; }
    std::optional<QStringConverter::Encoding> codec() const { return m_codec; }
    // The text up to its first NUL, as UTF-8 when utf8 is set, else in the catalogue's codec.
    QString toUnicode(const char *text, bool utf8) const;

    QString language() const { return m_languageCode; }
    void setLanguage(const QString &language) { m_languageCode = language; }

    // Adds a message, or replaces the one with the same key in its place.
    void insert(const TranslationMessage &message);
    QList<TranslationMessage> messages() const;
    QList<TranslationMessage> translatedMessages() const;

    // The translations cut or padded to the number of forms the language has: one for a
    // message that is not plural or for the C locale, none for a language without plural rules.
    static QStringList normalizedTranslations(const TranslationMessage &message, QLocale::Language language,
                                              QLocale::Territory territory);
    // "pt_BR" gives Portuguese and Brazil, "de" German and any territory.
    static void languageAndCountry(const QString &localeName, QLocale::Language *language,
                                   QLocale::Territory *territory);

    void makeFileNamesAbsolute(const QDir &folder);
    void stripObsoleteMessages();
    // Drops each context comment entry that no message of its context follows.
    void stripEmptyContexts();
    // The first message of that context and comment at that location; a default message when
    // there is none or the location is incomplete.
    TranslationMessage find(const char *context, const char *comment, const QString &fileName,
                            int lineNumber) const;

    bool contains(const char *context, const char *sourceText, const char *comment) const;
    // A default message when there is none.
    TranslationMessage findMessage(const char *context, const char *sourceText, const char *comment) const;

    // Compiles the messages that are not obsolete (with ignoreUnfinished, only the finished
    // ones) and the plural rules of the language; verbose prints counts on standard error.
    bool release(QIODevice *device, bool verbose, bool ignoreUnfinished, QmSaveMode mode) const;
    bool release(const QString &fileName, bool verbose, bool ignoreUnfinished, QmSaveMode mode) const;

    bool load(const QString &fileName);
    bool save(const QString &fileName) const;
    bool saveTs(const QString &fileName) const;
    bool saveXliff(const QString &fileName) const;

private:
    Q_DISABLE_COPY(TranslationCatalog)

    // Key order; the value is the message's insertion number.
    QMap<TranslationMessage, int> m_messageMap;
    int m_nextNumber = 0;
    QByteArray m_codecName;
    std::optional<QStringConverter::Encoding> m_codec;
    QString m_languageCode;
};
