/*
 * Filters a tree of contexts and messages for display and marks differing messages as it goes. A
 * context row passes as soon as one of its message rows passes, so the context test calls the
 * message test on its children. The message test looks up a counterpart in the second model and
 * writes the mark into the source items, so filtering has side effects on them.
 */
#include "translator/MessageModelProxy.h"

#include "translator/MessageModel.h"

namespace {
const char hiddenMarker[] = "TRANSLATOR_HIDE_IN_STANDARD";
}

MessageModelProxy::MessageModelProxy(MessageModel *model, MessageModel *counterpartModel)
    : QSortFilterProxyModel(model)
    , m_model(model)
    , m_counterpartModel(counterpartModel)
{
    setSourceModel(m_model);
    setDynamicSortFilter(true);
    setFilterKeyColumn(-1);
}

MessageModelProxy::~MessageModelProxy() = default;

void MessageModelProxy::setShowFinished(bool show)
{
    m_showFinished = show;
    invalidate();
}

void MessageModelProxy::setDeveloperInterface(bool on)
{
    m_developerInterface = on;
    invalidate();
}

void MessageModelProxy::setFilterFixedString(const QString &text)
{
    // Stored before the base call, which filters the rows again: filterAcceptsRow() reads this
    // text, not the base class's pattern.
    m_searchText = text;
    QSortFilterProxyModel::setFilterFixedString(text);
}

void MessageModelProxy::invalidate()
{
    // The filter sets a context's mark but never takes it back, so a stale one would stay if it
    // were not cleared here.
    for (ContextItem *context : m_model->contexts())
        context->setMarked(false);
    QSortFilterProxyModel::invalidate();
}

bool MessageModelProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceParent.isValid()) {
        ContextItem *context = m_model->contextItemAt(sourceRow);
        if (!context)
            return false;
        if (!m_developerInterface
            && m_model->findMessage(context->name(), QString::fromLatin1(hiddenMarker), QString()))
            return false;
        const QModelIndex contextIndex = m_model->index(sourceRow, 0);
        const int count = m_model->rowCount(contextIndex);
        for (int row = 0; row < count; ++row) {
            if (filterAcceptsRow(row, contextIndex))
                return true;
        }
        return false;
    }

    MessageItem *message = m_model->messageItem(m_model->index(sourceRow, 0, sourceParent));
    if (!message)
        return false;
    // The null comment is not compared, so messages that differ only in their comment share one
    // counterpart.
    MessageItem *counterpart = m_counterpartModel->findMessage(message->context()->name(), message->sourceText(), QString());

    const bool finishedTest = !message->isFinished() || m_showFinished;

    bool marked = false;
    if (m_model->language() == m_counterpartModel->language()) {
        // A missing counterpart counts as a difference; one with an empty translation does not.
        marked = !counterpart
            || (!counterpart->translation().isEmpty() && counterpart->translation() != message->translation());
    }
    if (marked) {
        message->setMarked(true);
        if (!message->context()->marked())
            message->context()->setMarked(true);
    } else if (message->marked()) {
        message->setMarked(false);
    }

    if (m_searchText.isEmpty())
        return finishedTest;
    auto contains = [this](const QString &text) { return text.indexOf(m_searchText, 0, Qt::CaseInsensitive) != -1; };
    // A hit in the source text or the counterpart shows a finished message even while finished
    // ones are hidden.
    if (contains(message->sourceText()))
        return true;
    if (counterpart && contains(counterpart->translation()))
        return true;
    return finishedTest && (contains(message->context()->name()) || contains(message->translation()));
}
