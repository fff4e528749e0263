#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The hash that compiled translations index messages by: the ELF hash of the bytes up to the
// first NUL, never 0 (an empty or null text gives 1).
quint32 qmHash(const char *text);

// The part of a translation message that compiled translations keep. Context, source text
// and comment are bytes in their file's encoding; a null byte string sorts before any text.
class TranslationMessageBase
{
public:
    TranslationMessageBase() = default;
    TranslationMessageBase(const char *context, const char *sourceText, const char *comment,
                           const QString &fileName, int lineNumber, const QStringList &translations);

    quint32 hash() const { return m_hash; }
    void setHash(quint32 hash) { m_hash = hash; }
    // Null pointers for null byte strings.
    const char *context() const { return m_context.isNull() ? nullptr : m_context.constData(); }
    void setContext(const QByteArray &context) { m_context = context; }
    const char *sourceText() const { return m_sourceText.isNull() ? nullptr : m_sourceText.constData(); }
    void setSourceText(const QByteArray &sourceText) { m_sourceText = sourceText; }
    const char *comment() const { return m_comment.isNull() ? nullptr : m_comment.constData(); }
    void setComment(const QByteArray &comment) { m_comment = comment; }
    QStringList translations() const { return m_translations; }
    void setTranslations(const QStringList &translations) { m_translations = translations; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    int lineNumber() const { return m_lineNumber; }
    void setLineNumber(int lineNumber) { m_lineNumber = lineNumber; }

    // Compiled order: by hash, then context, source text and comment as bytes.
    bool operator<(const TranslationMessageBase &other) const;
    // Also true for a left operand without source text at the same location, context and comment.
    bool operator==(const TranslationMessageBase &other) const;
    // The first translation; null when there is none.
    QString translation() const;
    // A default-constructed value: what a failed lookup returns.
    bool isNull() const;

private:
    quint32 m_hash = 0;
    QByteArray m_context;
    QByteArray m_sourceText;
    QByteArray m_comment;
    QStringList m_translations;
    QString m_fileName;
    int m_lineNumber = -1;
};

// One message of a translation file. Messages are keyed, ordered and compared by context,
// source text and comment only.
class TranslationMessage : public TranslationMessageBase
{
public:
    enum Type { Unfinished = 0, Finished = 1, Obsolete = 2 };

    TranslationMessage() = default;
    // Null texts become empty ones. utf8 is only set when asked for and some byte of the three
    // texts is not ASCII, so plain texts keep no flag.
    TranslationMessage(const char *context, const char *sourceText, const char *comment, const QString &fileName,
                       int lineNumber, const QStringList &translations, bool utf8 = false,
                       Type type = Unfinished, bool plural = false);

    bool utf8() const { return m_utf8; }
    void setUtf8(bool utf8) { m_utf8 = utf8; }
    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    bool isPlural() const { return m_plural; }
    void setPlural(bool plural) { m_plural = plural; }
    // The source text the translation was made for, when the source has changed since;
    // empty otherwise. Not part of the key.
    QString oldSourceText() const { return m_oldSourceText; }
    void setOldSourceText(const QString &text) { m_oldSourceText = text; }

    bool operator<(const TranslationMessage &other) const;
    bool operator==(const TranslationMessage &other) const;
    bool operator!=(const TranslationMessage &other) const { return !(*this == other); }

private:
    bool m_utf8 = false;
    Type m_type = Unfinished;
    bool m_plural = false;
    QString m_oldSourceText;
};

// The source text that marks the entry holding a whole context's comment.
constexpr const char kContextCommentSource[] = "QT_LINGUIST_INTERNAL_CONTEXT_COMMENT";

// strcmp that also orders null pointers, before any text.
int compareTexts(const char *a, const char *b);
