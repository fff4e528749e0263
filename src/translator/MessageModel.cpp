/*
 * Presents the messages of a translation file as a two-level tree, contexts on top and their
 * messages below, and loads, edits, searches, sorts, saves and releases them. A TranslationCatalog
 * does the reading and writing; the model converts its messages to ContextItem and MessageItem
 * objects on load and fills a new catalogue on save. Items report changes upwards, so the finished
 * counts of context and model and the modified flag follow an edit. A load runs the event loop
 * while the tree is half built, and m_loading makes sort, clear, save and a second load refuse
 * until it ends.
 */
#include "translator/MessageModel.h"

#include "translator/ModelTranslator.h"
#include "translator/TranslationCatalog.h"
#include "util/CheckedSaveFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The order must match the file names in loadStatusIcons, which are looked up by these values;
// IconCount stays last because it sizes both arrays.
enum StatusIcon { IconOn, IconOff, IconObsolete, IconDanger, IconWarning, IconEmpty, IconCount };

// Shared by every model and kept until the process ends: decoded once, never per paint.
QPixmap *statusIcons = nullptr;

void loadStatusIcons()
{
    // Pixmaps need a GUI application; a console program that only loads and saves files
    // gets its icons the first time a view asks for them, which it never does.
    if (statusIcons || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    static const char *const names[IconCount] = { ":/icons/s_check_on.png",     ":/icons/s_check_off.png",
                                                  ":/icons/s_check_obsolete.png", ":/icons/s_check_danger.png",
                                                  ":/icons/s_check_warning.png", ":/icons/s_check_empty.png" };
    statusIcons = new QPixmap[IconCount];
    for (int i = 0; i < IconCount; ++i)
        statusIcons[i] = QPixmap(QString::fromLatin1(names[i]));
}

QVariant statusIcon(StatusIcon icon)
{
    // Tried again on each request, since the model may have been built before the GUI application
    // existed. Without one the result is an invalid variant, which shows no icon.
    loadStatusIcons();
    return statusIcons ? QVariant(statusIcons[icon]) : QVariant();
}

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

// Holds back the user's input while a load runs the event loop, and hands it on, in order,
// once the load is over: input that started an edit, a save or another load would work on a
// half-built model.
class UserInputHold : public QObject
{
public:
    UserInputHold()
    {
        // The filter sits on the application object, so it sees an event before its receiver does.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }
    ~UserInputHold() override
    {
        // Removed before the held events are posted, so that this object cannot catch them a
        // second time.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
        for (auto &held : m_held) {
            // A receiver destroyed in the meantime leaves a null QPointer, and its event is freed
            // with the list. postEvent takes ownership of what it is given, hence the release.
            if (held.first)
                QCoreApplication::postEvent(held.first, held.second.release());
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isUserInput(event->type()))
            return false;
        // The event belongs to its sender and ends with the delivery, so a clone is kept.
        // Returning true then stops the original from reaching the receiver.
        m_held.emplace_back(QPointer<QObject>(watched), std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

QString withoutAmpersands(QString text)
{
    // The text came by value, so the item's own string keeps its ampersands; "&File" is compared
    // as "File".
    return text.remove(QLatin1Char('&'));
}

// The percent done of column 0, or the finished count of column 2; a context without
// anything done ranks lower the more it has to do.
bool contextKeyLess(const ContextItem *a, const ContextItem *b, int column, bool *equal)
{
    const int openA = int(a->messages().size()) - a->obsoleteCount();
    const int openB = int(b->messages().size()) - b->obsoleteCount();
    int keyA = a->finishedCount();
    int keyB = b->finishedCount();
    if (column == 0) {
        // Whole percents: 3 finished of 4 open messages give 75. A context with nothing but
        // obsolete messages, or none, counts as 100, which also avoids a division by zero.
        keyA = openA == 0 ? 100 : a->finishedCount() * 100 / openA;
        keyB = openB == 0 ? 100 : b->finishedCount() * 100 / openB;
    }
    // With nothing finished on either side the key alone would tie, so the open count decides: 0
    // of 10 ranks below 0 of 2.
    if (keyA == 0 && keyB == 0 && openA != openB) {
        *equal = false;
        return openA > openB;
    }
    *equal = keyA == keyB;
    return keyA < keyB;
}

int messageStatusKey(const MessageItem *item)
{
    // A sum of three flags, from 0 to 3: a finished, translated message without danger gives 1,
    // and the same message with danger gives 2.
    return (item->danger() ? 1 : 0) + (item->isFinished() ? 1 : 0) + (item->translation().isEmpty() ? 1 : 0);
}

} // namespace

// Adds to the caller's counters and does not reset them, so several texts can be summed. "Open
// file_1!" adds 2 words, 11 characters and 12 with the space; "don't" counts as two words because
// the apostrophe ends the first.
void countWords(const QString &text, int *words, int *chars, int *charsWithSpaces)
{
    *charsWithSpaces += int(text.size());
    bool inWord = false;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            if (!inWord) {
                ++*words;
                inWord = true;
            }
        } else {
            inWord = false;
        }
        if (!c.isSpace())
            ++*chars;
    }
}

bool contextLessThan(const ContextItem *a, const ContextItem *b, int column, Qt::SortOrder order)
{
    switch (column) {
    case 0:
    case 2: {
        bool equal = false;
        const bool less = contextKeyLess(a, b, column, &equal);
        // Ties fall back to the name, in ascending order whichever way the column is sorted.
        if (equal)
            return QString::localeAwareCompare(a->name(), b->name()) < 0;
        if (order == Qt::AscendingOrder)
            return less;
        // Descending order is the same comparison with the sides swapped. Ties were settled above,
        // so this second flag is filled but not read.
        bool reverseEqual = false;
        return contextKeyLess(b, a, column, &reverseEqual);
    }
    case 1: {
        const int compared = QString::localeAwareCompare(a->name(), b->name());
        return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
    }
    default:
        return false;
    }
}

bool messageLessThan(const MessageItem *a, const MessageItem *b, int column, Qt::SortOrder order)
{
    int compared = 0;
    switch (column) {
    case 0:
        compared = messageStatusKey(a) - messageStatusKey(b);
        break;
    case 1:
        compared = QString::localeAwareCompare(withoutAmpersands(a->sourceText()), withoutAmpersands(b->sourceText()));
        break;
    case 2:
        compared =
            QString::localeAwareCompare(withoutAmpersands(a->translation()), withoutAmpersands(b->translation()));
        break;
    default:
        return false;
    }
    // Equal keys give false in both directions, as std::sort requires of its comparison.
    return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
}

// ---- MessageItem

MessageItem::MessageItem(const TranslationMessage &message, const QString &sourceText, const QString &comment,
                         ContextItem *context)
    : m_message(message)
    , m_sourceText(sourceText)
    , m_comment(comment)
    , m_context(context)
{
    // A message without a first translation is held with exactly one empty form, whatever else its
    // list contained.
    if (m_message.translations().value(0).isEmpty())
        m_message.setTranslations(QStringList { QString() });
    // The finished count is taken here, so code that creates items must not count it again.
    // Obsolete messages, by contrast, are counted by that code.
    if (m_message.type() == TranslationMessage::Finished)
        m_context->incrementFinished();
}

MessageItem::~MessageItem() = default;

QString MessageItem::translation() const
{
    return m_message.translations().value(0);
}

void MessageItem::setDanger(bool danger)
{
    // The context's count moves only when the flag really changes, so setting the same value twice
    // does not count twice.
    if (danger && !m_dangerFlag)
        m_context->incrementDanger();
    else if (!danger && m_dangerFlag)
        m_context->decrementDanger();
    m_dangerFlag = danger;
}

void MessageItem::setFinished(bool finished)
{
    // An obsolete message matches neither branch: it keeps its type, and the model is not marked
    // as modified. The same holds when the state is already the one asked for.
    if (m_message.type() == TranslationMessage::Unfinished && finished) {
        m_message.setType(TranslationMessage::Finished);
        m_context->incrementFinished();
    } else if (m_message.type() == TranslationMessage::Finished && !finished) {
        m_message.setType(TranslationMessage::Unfinished);
        m_context->decrementFinished();
    } else {
        return;
    }
    m_context->model()->setModified(true);
}

void MessageItem::setTranslation(const QString &text)
{
    // Entering the same text again must not mark the model as modified.
    if (text == translation())
        return;
    m_message.setTranslations(QStringList { text });
    m_context->model()->setModified(true);
}

// ---- ContextItem

ContextItem::ContextItem(const QString &name, MessageModel *model)
    : m_name(name)
    , m_model(model)
{
}

ContextItem::~ContextItem()
{
    // The context owns its messages, so pointers to them end with it.
    qDeleteAll(m_messages);
}

void ContextItem::appendComment(const QString &text)
{
    // Several comments for one context are joined with an empty line between them.
    if (!m_comment.isEmpty())
        m_comment += QLatin1String("\n\n");
    m_comment += text;
}

MessageItem *ContextItem::messageItemAt(int row) const
{
    // Rows out of range give null, which MessageIterator and the index functions rely on.
    return row >= 0 && row < m_messages.size() ? m_messages.at(row) : nullptr;
}

void ContextItem::incrementFinished()
{
    ++m_finishedCount;
    // The model's total is kept in step here, so that it need not be summed over the contexts.
    ++m_model->m_finishedCount;
}

void ContextItem::decrementFinished()
{
    --m_finishedCount;
    if (m_model->m_finishedCount > 0)
        --m_model->m_finishedCount;
}

void ContextItem::sortMessages(int column, Qt::SortOrder order)
{
    // Remembered so that sortParameters can report the order later. No model signal is sent from
    // here; attached views learn of moved rows only if the caller tells them.
    m_sortColumn = column;
    m_sortOrder = order;
    std::sort(m_messages.begin(), m_messages.end(), [column, order](const MessageItem *a, const MessageItem *b) {
        return messageLessThan(a, b, column, order);
    });
}

bool ContextItem::sortParameters(Qt::SortOrder *order, int *column) const
{
    // A column of -1 means not sorted yet, and both output values are then left untouched.
    if (m_sortColumn == -1)
        return false;
    *order = m_sortOrder;
    *column = m_sortColumn;
    return true;
}

// ---- MessageIterator

MessageIterator::MessageIterator(QList<ContextItem *> *contexts, int contextIndex, int messageIndex)
    : m_contexts(contexts)
    , m_contextIndex(contextIndex)
    , m_messageIndex(messageIndex)
{
    // The start may be a context without messages. Moving past it at once keeps a null current()
    // as the sign that the messages have ended.
    skipEmptyContexts();
}

MessageIterator::MessageIterator(MessageModel *model, int contextIndex, int messageIndex)
    : MessageIterator(&model->contexts(), contextIndex, messageIndex)
{
}

MessageItem *MessageIterator::current() const
{
    if (m_contextIndex < 0 || m_contextIndex >= m_contexts->size())
        return nullptr;
    return m_contexts->at(m_contextIndex)->messageItemAt(m_messageIndex);
}

void MessageIterator::next()
{
    if (m_contextIndex < 0 || m_contextIndex >= m_contexts->size())
        return;
    // With contexts of 2, 0 and 3 messages, the step after the second message goes to context 1,
    // message 0, and skipEmptyContexts then moves on to context 2.
    if (++m_messageIndex >= m_contexts->at(m_contextIndex)->messages().size()) {
        ++m_contextIndex;
        m_messageIndex = 0;
    }
    skipEmptyContexts();
}

void MessageIterator::reset()
{
    m_contextIndex = 0;
    m_messageIndex = 0;
    skipEmptyContexts();
}

void MessageIterator::skipEmptyContexts()
{
    // Needs both bounds: a negative index is left as it is, and current() answers it with null.
    while (m_contextIndex >= 0 && m_contextIndex < m_contexts->size()
           && m_contexts->at(m_contextIndex)->messages().isEmpty()) {
        ++m_contextIndex;
        m_messageIndex = 0;
    }
}

// ---- MessageModel

MessageModel::MessageModel(QObject *parent)
    : QAbstractItemModel(parent)
{
    loadStatusIcons();
}

MessageModel::~MessageModel()
{
    qDeleteAll(m_contexts);
}

QModelIndex MessageModel::index(int row, int column, const QModelIndex &parent) const
{
    // A context index carries a null internal pointer; a message index carries its ContextItem,
    // with the row counting inside that context. The other index functions tell the two levels
    // apart by this pointer alone.
    if (row < 0 || column < 0 || column >= 3)
        return QModelIndex();
    if (!parent.isValid())
        return row < m_contexts.size() ? createIndex(row, column, nullptr) : QModelIndex();
    // Only column 0 holds children, as tree views expect: a message's parent is column 0.
    if (parent.model() != this || parent.internalPointer() || parent.column() != 0)
        return QModelIndex();
    ContextItem *context = contextItemAt(parent.row());
    if (!context || row >= context->messages().size())
        return QModelIndex();
    return createIndex(row, column, context);
}

QModelIndex MessageModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || !index.internalPointer())
        return QModelIndex();
    // The pointer is only looked up in the list, not followed, so a context no longer listed gives
    // an invalid parent.
    const int row = int(m_contexts.indexOf(static_cast<ContextItem *>(index.internalPointer())));
    return row < 0 ? QModelIndex() : createIndex(row, 0, nullptr);
}

int MessageModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_contexts.size());
    // Messages have no children, and a context offers its own below column 0 only, in agreement
    // with index().
    if (parent.internalPointer() || parent.column() != 0)
        return 0;
    const ContextItem *context = contextItemAt(parent.row());
    return context ? int(context->messages().size()) : 0;
}

int MessageModel::columnCount(const QModelIndex &) const
{
    return 3;
}

QVariant MessageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::DecorationRole))
        return QVariant();
    const int column = index.column();

    if (!index.internalPointer()) {
        const ContextItem *context = contextItemAt(index.row());
        if (!context)
            return QVariant();
        if (role == Qt::DecorationRole) {
            if (column != 0)
                return QVariant();
            const int count = int(context->messages().size());
            // Must come before the next test, which a context with only obsolete messages would
            // also pass. An empty context ends here too, as 0 equals 0.
            if (context->obsoleteCount() == count)
                return statusIcon(IconObsolete);
            // Whatever is not finished is obsolete: with 5 messages, 4 finished and 1 obsolete, 5
            // - 4 = 1 and the context counts as done.
            if (count - context->finishedCount() == context->obsoleteCount())
                return statusIcon(IconOn);
            return statusIcon(IconOff);
        }
        switch (column) {
        case 0:
            return context->marked() ? QVariant(QStringLiteral("(*)")) : QVariant();
        case 1:
            return context->name().simplified();
        case 2:
            // Obsolete messages are left out of the total, so the same context reads "4/4".
            return QStringLiteral("%1/%2").arg(context->finishedCount()).arg(context->messages().size()
                                                                               - context->obsoleteCount());
        default:
            return QVariant();
        }
    }

    const MessageItem *item = messageItem(index);
    if (!item)
        return QVariant();
    if (role == Qt::DecorationRole) {
        if (column != 0)
            return QVariant();
        const TranslationMessage::Type type = item->message().type();
        // The order of these tests matters: an unfinished message without text shows as empty even
        // when it is flagged as dangerous.
        if (type == TranslationMessage::Unfinished && item->translation().isEmpty())
            return statusIcon(IconEmpty);
        if (type == TranslationMessage::Unfinished && item->danger())
            return statusIcon(IconDanger);
        if (type == TranslationMessage::Finished && item->danger())
            return statusIcon(IconWarning);
        if (type == TranslationMessage::Finished)
            return statusIcon(IconOn);
        if (type == TranslationMessage::Obsolete)
            return statusIcon(IconObsolete);
        return statusIcon(IconOff);
    }
    switch (column) {
    case 0:
        return item->marked() ? QVariant(QStringLiteral("(*)")) : QVariant();
    case 1:
        return item->sourceText().simplified();
    case 2:
        return item->translation().simplified();
    default:
        return QVariant();
    }
}

QVariant MessageModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Done");
    case 1:
        return tr("Context");
    case 2:
        return tr("Items");
    default:
        return QStringLiteral("Error");
    }
}

ContextItem *MessageModel::contextItem(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    // A message's row counts inside its context, so the context row has to come from the parent.
    if (index.internalPointer())
        return contextItemAt(parent(index).row());
    return contextItemAt(index.row());
}

MessageItem *MessageModel::messageItem(const QModelIndex &index) const
{
    if (!index.isValid() || !index.internalPointer())
        return nullptr;
    // Here the stored pointer is followed, so a message index must not be used after its context
    // has been deleted.
    return static_cast<ContextItem *>(index.internalPointer())->messageItemAt(index.row());
}

MessageItem *MessageModel::messageItem(int contextRow, int messageRow) const
{
    const ContextItem *context = contextItemAt(contextRow);
    return context ? context->messageItemAt(messageRow) : nullptr;
}

ContextItem *MessageModel::contextItemAt(int row) const
{
    return row >= 0 && row < m_contexts.size() ? m_contexts.at(row) : nullptr;
}

bool MessageModel::isFinished(const QModelIndex &index) const
{
    const MessageItem *item = messageItem(index);
    return item && item->isFinished();
}

QModelIndex MessageModel::modelIndex(int contextRow, int messageRow, int column) const
{
    const QModelIndex contextIndex = index(contextRow, column);
    if (!contextIndex.isValid())
        return contextIndex;
    // Messages hang below column 0 of their context, so the parent is moved there whichever column
    // was asked for.
    return index(messageRow, column, contextIndex.siblingAtColumn(0));
}

MessageItem *MessageModel::findMessage(const char *context, const char *sourceText, const char *comment) const
{
    // A null comment stays a null string, which the other overload takes as a match for whatever
    // comment an item has. An empty but non-null comment matches only messages without one.
    return findMessage(QString::fromLatin1(context), QString::fromLatin1(sourceText),
                       comment ? QString::fromLatin1(comment) : QString());
}

MessageItem *MessageModel::findMessage(const QString &context, const QString &sourceText,
                                       const QString &comment) const
{
    const ContextItem *contextItem = findContext(context);
    if (!contextItem)
        return nullptr;
    for (MessageItem *item : contextItem->messages()) {
        if (item->sourceText() == sourceText && (comment.isNull() || item->comment() == comment))
            return item;
    }
    return nullptr;
}

ContextItem *MessageModel::findContext(const QString &name) const
{
    for (ContextItem *context : m_contexts) {
        if (context->name() == name)
            return context;
    }
    return nullptr;
}

bool MessageModel::findText(int *contextRow, int *messageRow, const QString &text, int field, bool substring,
                            Qt::CaseSensitivity cs) const
{
    if (m_contexts.isEmpty())
        return false;
    // Field 1 is the source text, 2 the translation and 4 the comment; another value searches an
    // empty string.
    auto matches = [&](const MessageItem *item) {
        QString searched;
        if (field == 1)
            searched = item->sourceText();
        else if (field == 2)
            searched = item->translation();
        else if (field == 4)
            searched = item->comment();
        if (substring)
            return searched.indexOf(text, 0, cs) >= 0;
        if (cs == Qt::CaseSensitive)
            return searched == text;
        return searched.toLower() == text.toLower();
    };

    const int count = int(m_contexts.size());
    int contextRowNow = *contextRow;
    int messageRowNow = *messageRow;
    // The starting context is entered again at the end, from its first message.
    for (int entered = 0; entered <= count; ++entered) {
        const QList<MessageItem *> &messages = m_contexts.at(contextRowNow)->messages();
        bool found = false;
        // A negative message row means from the first message on.
        for (int row = std::max(messageRowNow, 0); row < messages.size() && !found; ++row)
            found = matches(messages.at(row));
        contextRowNow = (contextRowNow + 1) % count;
        messageRowNow = 0;
        if (found) {
            *contextRow = contextRowNow;
            *messageRow = 0;
            return true;
        }
    }
    return false;
}

bool MessageModel::sortParameters(Qt::SortOrder *order, int *column) const
{
    if (m_sortColumn == -1)
        return false;
    *order = m_sortOrder;
    *column = m_sortColumn;
    return true;
}

void MessageModel::sort(int column, Qt::SortOrder order)
{
    // A load appends to this list while events run, so its order must not be changed then.
    if (m_loading || m_contexts.isEmpty())
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    // Message indexes find their parent row by the position of the context, so moving contexts
    // invalidates them; a reset makes views drop the old ones. The messages inside a context keep
    // their order.
    beginResetModel();
    std::sort(m_contexts.begin(), m_contexts.end(), [column, order](const ContextItem *a, const ContextItem *b) {
        return contextLessThan(a, b, column, order);
    });
    endResetModel();
}

ContextItem *MessageModel::createContext(const QString &name, const QString &comment)
{
    // No row signals are sent for the new context, so attached views see it only after a reset
    // such as resetModel.
    auto *context = new ContextItem(name, this);
    m_contexts.append(context);
    context->appendComment(comment);
    return context;
}

MessageItem *MessageModel::createMessage(const TranslationMessage &message, const QString &sourceText,
                                         const QString &comment, ContextItem *context)
{
    // The constructor has already counted a finished message. What is left to count here is the
    // obsolete ones, the totals and the source words, and obsolete messages stay out of the word
    // figures. As with createContext, views need a reset afterwards.
    auto *item = new MessageItem(message, sourceText, comment, context);
    if (message.type() == TranslationMessage::Obsolete) {
        context->incrementObsolete();
    } else {
        ++m_messageCount;
        countWords(item->sourceText(), &m_sourceWords, &m_sourceChars, &m_sourceCharsWithSpaces);
    }
    context->appendMessage(item);
    ++m_totalMessageCount;
    return item;
}

void MessageModel::setModified(bool modified)
{
    // The signal is sent only on a real change, so listeners are not called for each edit of a
    // modified file.
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void MessageModel::setLanguage(QLocale::Language language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit languageChanged(language);
    // Changing the language counts as an edit, which load has to undo after it has set the
    // language itself.
    setModified(true);
}

void MessageModel::setCountry(QLocale::Territory country)
{
    if (country == m_country)
        return;
    m_country = country;
    setModified(true);
}

void MessageModel::resetModel()
{
    // An empty reset announces rows that were added without signals; views then read the whole
    // model again.
    beginResetModel();
    endResetModel();
}

void MessageModel::updateRow(const QModelIndex &index)
{
    const QModelIndex parentIndex = index.model() ? index.model()->parent(index) : QModelIndex();
    // Covers columns 0 to 2, because an edit can change the icon as well as the text.
    emit dataChanged(this->index(index.row(), 0, parentIndex), this->index(index.row(), 2, parentIndex));
}

void MessageModel::setTranslation(const MessageIterator &position, const QString &text)
{
    // An iterator past the last message gives null, and nothing is changed or signalled.
    MessageItem *item = position.current();
    if (!item)
        return;
    item->setTranslation(text);
    const QModelIndex cell = modelIndex(position.contextIndex(), position.messageIndex(), 2);
    emit dataChanged(cell, cell);
}

QStringList MessageModel::normalizedTranslations(const MessageItem *item) const
{
    return TranslationCatalog::normalizedTranslations(item->message(), m_language, m_country);
}

ModelTranslator *MessageModel::translator()
{
    if (!m_modelTranslator)
        m_modelTranslator = new ModelTranslator(this);
    return m_modelTranslator;
}

void MessageModel::deleteContexts()
{
    if (m_contexts.isEmpty())
        return;
    // The reset begins before the items are freed, so views are warned while the old indexes still
    // point to live contexts.
    beginResetModel();
    qDeleteAll(m_contexts);
    m_contexts.clear();
    endResetModel();
}

void MessageModel::clear()
{
    // A clear started from the events a load processes would free the items the load holds.
    if (m_loading)
        return;
    deleteContexts();
}

bool MessageModel::load(const QString &fileName)
{
    if (m_loading)
        return false;
    // Read completely before the model is touched: if the file cannot be loaded, the old contents,
    // file name and codec stay.
    TranslationCatalog catalog;
    if (!catalog.load(fileName))
        return false;

    // Set before the first event can run, since a slot called from processEvents below may come
    // back into this model.
    m_loading = true;
    m_fileName = fileName;
    // Every load names its own codec: one kept from an earlier file would mislabel the bytes
    // of this one on the next save.
    m_codecName = catalog.codecName();
    deleteContexts();
    // Zeroed before items are created, because the MessageItem constructor adds to the finished
    // count as it goes.
    m_finishedCount = 0;
    m_messageCount = 0;
    m_sourceWords = 0;
    m_sourceChars = 0;
    m_sourceCharsWithSpaces = 0;
    int created = 0;

    {
        // Lives only as long as the loop. Its destructor posts the held input, which merely queues
        // it, so it is delivered once the event loop runs again.
        UserInputHold hold;
        QHash<QString, ContextItem *> contextsByKey;
        const QList<TranslationMessage> messages = catalog.messages();
        for (const TranslationMessage &message : messages) {
            // Keeps repaints and timers going during a long file. Input left waiting in the queue
            // is handled later, and the hold takes care of what is delivered anyway.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // Latin-1 maps each byte to one character, so different raw names cannot share a key.
            // The name shown is decoded separately, from the first message of the context.
            const QString key = QString::fromLatin1(message.context());
            ContextItem *context = contextsByKey.value(key);
            if (!context) {
                context = new ContextItem(catalog.toUnicode(message.context(), message.utf8()), this);
                m_contexts.append(context);
                contextsByKey.insert(key, context);
            }
            const QString comment = catalog.toUnicode(message.comment(), message.utf8());
            // This special entry carries the comment of its context. It becomes no row and enters
            // no count. A null source text is replaced with an empty one, since strcmp needs a
            // string.
            if (std::strcmp(message.sourceText() ? message.sourceText() : "", kContextCommentSource) == 0) {
                context->appendComment(comment);
                continue;
            }
            auto *item =
                new MessageItem(message, catalog.toUnicode(message.sourceText(), message.utf8()), comment, context);
            if (message.type() == TranslationMessage::Obsolete) {
                context->incrementObsolete();
            } else {
                ++m_messageCount;
                countWords(item->sourceText(), &m_sourceWords, &m_sourceChars, &m_sourceCharsWithSpaces);
            }
            context->appendMessage(item);
            // Counts obsolete messages too, unlike m_messageCount, and becomes the total after the
            // loop.
            ++created;
        }
    }

    // Only the file's own name: a folder such as "my_files" would give Finnish, and the wrong
    // plural count would then cut or pad forms on save.
    QString code = catalog.language();
    if (code.isEmpty()) {
        const QString name = QFileInfo(fileName).fileName();
        // In "app_de.ts" the first underscore is at 3, so the two characters from 4 on give "de".
        // At least two characters must follow the underscore, otherwise the code stays empty.
        const qsizetype underscore = name.indexOf(QLatin1Char('_'));
        if (underscore >= 0 && name.size() >= underscore + 3)
            code = name.mid(underscore + 1, 2);
    }
    QLocale::Language language = QLocale::C;
    QLocale::Territory country = QLocale::AnyTerritory;
    TranslationCatalog::languageAndCountry(code, &language, &country);
    // No language was recognised, so the application's default locale supplies both language and
    // country.
    if (language == QLocale::C) {
        const QLocale locale;
        language = locale.language();
        country = locale.territory();
    }
    setLanguage(language);
    setCountry(country);

    m_totalMessageCount = created;
    // Contexts and messages were appended without row signals, so this reset is what shows them to
    // the views. m_loading is still set, so a sort called from a slot of the reset is refused.
    resetModel();
    m_loading = false;
    // Comes last, because setLanguage and setCountry above may have marked the model as modified.
    setModified(false);
    return true;
}

bool MessageModel::save(const QString &fileName)
{
    // During a load the model holds only part of the messages, and saving would write just that
    // part.
    if (m_loading)
        return false;
    TranslationCatalog catalog;
    for (MessageIterator it(this); it.current(); it.next())
        catalog.insert(it.current()->message());

    const QLocale locale(m_language, m_country);
    QString code = locale.name();
    // QLocale fills in a default country, so German without a country is named "de_DE"; only the
    // "de" is kept. A first part longer than 3 characters is dropped, and the language is left
    // empty.
    if (m_country == QLocale::AnyTerritory) {
        const QString bare = code.section(QLatin1Char('_'), 0, 0);
        code = bare.size() <= 3 ? bare : QString();
    }
    catalog.setLanguage(code);
    if (!m_codecName.isEmpty())
        catalog.setCodec(m_codecName.constData());

    const bool ok = catalog.save(fileName);
    // After a failed save the old file name and the modified mark stay, so the changes still count
    // as unsaved.
    if (ok) {
        m_fileName = fileName;
        setModified(false);
    }
    return ok;
}

bool MessageModel::release(QIODevice *device, bool verbose, bool ignoreUnfinished, QmSaveMode mode) const
{
    TranslationCatalog catalog;
    catalog.setLanguage(QLocale(m_language, m_country).name());
    // MessageIterator takes a non-const list; the cast is sound because this loop only reads.
    for (MessageIterator it(const_cast<QList<ContextItem *> *>(&m_contexts)); it.current(); it.next())
        catalog.insert(it.current()->message());
    return catalog.release(device, verbose, ignoreUnfinished, mode);
}

bool MessageModel::release(const QString &fileName, bool verbose, bool ignoreUnfinished, QmSaveMode mode) const
{
    // A new file renamed over the old: a translator that has the old one mapped keeps it intact.
    CheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // When the catalogue cannot be written, the new file is cancelled and not committed, and the
    // caller gets false.
    if (!release(&file, verbose, ignoreUnfinished, mode)) {
        file.cancelWriting();
        return false;
    }
    return file.commitOrCancel();
}

void MessageModel::updateStatistics()
{
    int words = 0;
    int chars = 0;
    int charsWithSpaces = 0;
    for (MessageIterator it(this); it.current(); it.next()) {
        // The translated figures are counted afresh on each call, from the first form of finished
        // messages only. The source figures were summed while the items were created and are just
        // passed on.
        if (it.current()->isFinished())
            countWords(it.current()->translation(), &words, &chars, &charsWithSpaces);
    }
    emit statsChanged(m_sourceWords, m_sourceChars, m_sourceCharsWithSpaces, words, chars, charsWithSpaces);
}
