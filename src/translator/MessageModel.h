#pragma once

#include "translator/TranslationMessage.h"
#include "translator/Translator.h"

#include <QAbstractItemModel>
#include <QBrush>
#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class ContextItem;
class MessageModel;
class ModelTranslator;
class QIODevice;

// Adds the words (runs of letters, digits and underscores), the characters other than white
// space and all characters of text to the three counters.
void countWords(const QString &text, int *words, int *chars, int *charsWithSpaces);

// One message of a translation file as the editor shows it.
class MessageItem
{
public:
    MessageItem(const TranslationMessage &message, const QString &sourceText, const QString &comment,
                ContextItem *context);
    virtual ~MessageItem();

    virtual bool danger() const { return m_dangerFlag; }
    void setDanger(bool danger);

    const TranslationMessage &message() const { return m_message; }
    QString sourceText() const { return m_sourceText; }
    QString comment() const { return m_comment; }
    ContextItem *context() const { return m_context; }
    // Entry 0 of the translations; empty when there is none.
    QString translation() const;

    bool isFinished() const { return m_message.type() == TranslationMessage::Finished; }
    bool isObsolete() const { return m_message.type() == TranslationMessage::Obsolete; }
    void setFinished(bool finished);
    void setTranslation(const QString &text);
    // The state alone: the counts of the context and of the model are left as they are.
    void setType(TranslationMessage::Type type) { m_message.setType(type); }

    bool marked() const { return m_marked; }
    void setMarked(bool marked) { m_marked = marked; }
    QBrush primaryMarkBrush() const { return m_primaryMarkBrush; }
    void setPrimaryMarkBrush(const QBrush &brush) { m_primaryMarkBrush = brush; }
    QBrush secondaryMarkBrush() const { return m_secondaryMarkBrush; }
    void setSecondaryMarkBrush(const QBrush &brush) { m_secondaryMarkBrush = brush; }

private:
    Q_DISABLE_COPY(MessageItem)

    TranslationMessage m_message;
    QString m_sourceText;
    QString m_comment;
    bool m_dangerFlag = false;
    ContextItem *m_context;
    QBrush m_primaryMarkBrush;
    QBrush m_secondaryMarkBrush;
    bool m_marked = false;
};

// One context of a translation file; owns its messages.
class ContextItem
{
public:
    ContextItem(const QString &name, MessageModel *model);
    ~ContextItem();

    QString name() const { return m_name; }
    QString comment() const { return m_comment; }
    // A further comment goes after a blank line.
    void appendComment(const QString &text);
    MessageModel *model() const { return m_model; }

    const QList<MessageItem *> &messages() const { return m_messages; }
    MessageItem *messageItemAt(int row) const;
    void appendMessage(MessageItem *item) { m_messages.append(item); }

    int finishedCount() const { return m_finishedCount; }
    int dangerCount() const { return m_dangerCount; }
    int obsoleteCount() const { return m_obsoleteCount; }
    void incrementFinished();
    void decrementFinished();
    void incrementDanger() { ++m_dangerCount; }
    void decrementDanger() { --m_dangerCount; }
    void incrementObsolete() { ++m_obsoleteCount; }

    void sortMessages(int column, Qt::SortOrder order);
    // False, leaving both untouched, when the messages were never sorted.
    bool sortParameters(Qt::SortOrder *order, int *column) const;

    bool marked() const { return m_marked; }
    void setMarked(bool marked) { m_marked = marked; }
    QBrush primaryMarkBrush() const { return m_primaryMarkBrush; }
    void setPrimaryMarkBrush(const QBrush &brush) { m_primaryMarkBrush = brush; }
    QBrush secondaryMarkBrush() const { return m_secondaryMarkBrush; }
    void setSecondaryMarkBrush(const QBrush &brush) { m_secondaryMarkBrush = brush; }

private:
    Q_DISABLE_COPY(ContextItem)

    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_sortColumn = -1;
    QString m_comment = QLatin1String("");
    QString m_name;
    int m_finishedCount = 0;
    int m_dangerCount = 0;
    int m_obsoleteCount = 0;
    QList<MessageItem *> m_messages;
    MessageModel *m_model;
    QBrush m_primaryMarkBrush;
    QBrush m_secondaryMarkBrush;
    bool m_marked = false;
};

// Walks every message of a model in tree order, passing over contexts without messages.
class MessageIterator
{
public:
    MessageIterator(QList<ContextItem *> *contexts, int contextIndex = 0, int messageIndex = 0);
    MessageIterator(MessageModel *model, int contextIndex = 0, int messageIndex = 0);

    MessageItem *current() const;
    void next();
    void reset();

    int contextIndex() const { return m_contextIndex; }
    int messageIndex() const { return m_messageIndex; }

private:
    void skipEmptyContexts();

    QList<ContextItem *> *m_contexts;
    int m_contextIndex;
    int m_messageIndex;
};

// The orders of the sorts by column; texts compare locale-aware.
bool contextLessThan(const ContextItem *a, const ContextItem *b, int column, Qt::SortOrder order);
bool messageLessThan(const MessageItem *a, const MessageItem *b, int column, Qt::SortOrder order);

// One translation file as a tree of contexts and their messages, with the counters and
// status icons the translation editor shows.
class MessageModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit MessageModel(QObject *parent = nullptr);
    ~MessageModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QList<ContextItem *> &contexts() { return m_contexts; }
    const QList<ContextItem *> &contexts() const { return m_contexts; }
    ContextItem *contextItem(const QModelIndex &index) const;
    MessageItem *messageItem(const QModelIndex &index) const;
    MessageItem *messageItem(int contextRow, int messageRow) const;
    ContextItem *contextItemAt(int row) const;
    bool isFinished(const QModelIndex &index) const;
    QModelIndex modelIndex(int contextRow, int messageRow, int column) const;

    // Only the first context of that name is searched; a null comment is not compared.
    // The 8-bit texts are read as Latin-1.
    MessageItem *findMessage(const char *context, const char *sourceText, const char *comment) const;
    MessageItem *findMessage(const QString &context, const QString &sourceText, const QString &comment) const;
    ContextItem *findContext(const QString &name) const;
    // field: 1 source text, 2 first translation, 4 comment. On a match the position moves to
    // row 0 of the context after the matching one.
    bool findText(int *contextRow, int *messageRow, const QString &text, int field, bool substring,
                  Qt::CaseSensitivity cs) const;
    bool sortParameters(Qt::SortOrder *order, int *column) const;

    // Views are not told: callers reset the model when they are done.
    ContextItem *createContext(const QString &name, const QString &comment);
    MessageItem *createMessage(const TranslationMessage &message, const QString &sourceText, const QString &comment,
                               ContextItem *context);

    bool isModified() const { return m_modified; }
    void setModified(bool modified);
    QLocale::Language language() const { return m_language; }
    void setLanguage(QLocale::Language language);
    QLocale::Territory country() const { return m_country; }
    void setCountry(QLocale::Territory country);
    QByteArray codecName() const { return m_codecName; }
    QString fileName() const { return m_fileName; }
    // Ties the model to another file, or to none with an empty name, without loading.
    void setFileName(const QString &fileName) { m_fileName = fileName; }

    int finishedCount() const { return m_finishedCount; }
    int messageCount() const { return m_messageCount; }
    int totalMessageCount() const { return m_totalMessageCount; }
    int sourceWords() const { return m_sourceWords; }
    int sourceChars() const { return m_sourceChars; }
    int sourceCharsWithSpaces() const { return m_sourceCharsWithSpaces; }

    void resetModel();
    void updateRow(const QModelIndex &index);
    void setTranslation(const MessageIterator &position, const QString &text);
    QStringList normalizedTranslations(const MessageItem *item) const;

    ModelTranslator *translator();

    // Replaces the content by the file's; false, with the model untouched, when it cannot be
    // read. Also false while the model is loading.
    bool load(const QString &fileName);
    bool save(const QString &fileName);
    bool release(const QString &fileName, bool verbose, bool ignoreUnfinished, QmSaveMode mode) const;
    bool release(QIODevice *device, bool verbose, bool ignoreUnfinished, QmSaveMode mode) const;
    void clear();
    void updateStatistics();
    bool isLoading() const { return m_loading; }

signals:
    void statsChanged(int words, int characters, int cs, int words2, int characters2, int cs2);
    void progressChanged(int finishedCount, int oldFinishedCount);
    void languageChanged(QLocale::Language lang);
    void modifiedChanged(bool modified);

private:
    friend class ContextItem;

    void deleteContexts();

    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_sortColumn = -1;
    ModelTranslator *m_modelTranslator = nullptr;
    QList<ContextItem *> m_contexts;
    bool m_modified = false;
    int m_finishedCount = 0;
    int m_messageCount = 0;
    int m_totalMessageCount = 0;
    int m_sourceWords = 0;
    int m_sourceChars = 0;
    int m_sourceCharsWithSpaces = 0;
    QLocale::Language m_language = QLocale::C;
    QLocale::Territory m_country = QLocale::AnyTerritory;
    QByteArray m_codecName;
    QString m_fileName;
    bool m_loading = false;
};
