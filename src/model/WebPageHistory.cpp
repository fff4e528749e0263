/*
 * Keeps a bounded list of visited page names and an index of the current one. Every change of the
 * list or index ends in refresh(), which first merges equal neighbours and then emits the signals,
 * so listeners see a consistent state.
 */
#include "model/WebPageHistory.h"

namespace {

void removeNeighbourRepeats(QVector<QString> &part)
{
    for (int i = 1; i < part.size();) {
        if (part.at(i) == part.at(i - 1))
            part.remove(i);
        else
            ++i;
    }
}

} // namespace

WebPageHistory::WebPageHistory()
{
    clear();
}

bool WebPageHistory::hasPrev() const
{
    return m_current > 0 && m_current - 1 < m_entries.size();
}

// With m_current at -1 and entries left, as delete_page() can leave it, this is true and next()
// goes to entry 0.
bool WebPageHistory::hasNext() const
{
    return m_current + 1 < m_entries.size();
}

QString WebPageHistory::prev()
{
    if (!hasPrev())
        return QString();
    --m_current;
    refresh();
    return m_current >= 0 && m_current < m_entries.size() ? m_entries.at(m_current) : QString();
}

QString WebPageHistory::next()
{
    if (!hasNext())
        return QString();
    ++m_current;
    refresh();
    return m_current >= 0 && m_current < m_entries.size() ? m_entries.at(m_current) : QString();
}

void WebPageHistory::clear()
{
    m_current = -1;
    m_entries.clear();
    refresh();
}

void WebPageHistory::collapseRepeats()
{
    for (int i = 1; i < m_entries.size();) {
        if (m_entries.at(i) != m_entries.at(i - 1)) {
            ++i;
            continue;
        }
        // i stays put, so a run of three equal names shrinks to one.
        m_entries.remove(i);
        // The current page stays the same page (its twin when the repeat itself was current).
        if (m_current > 0 && m_current >= i)
            --m_current;
    }
    if (m_current >= m_entries.size())
        m_current = -1;
}

void WebPageHistory::refresh()
{
    collapseRepeats();
    const QString previous = hasPrev() ? m_entries.at(m_current - 1) : QString();
    const QString following = hasNext() ? m_entries.at(m_current + 1) : QString();
    emit enabledPrev(hasPrev());
    emit enabledNext(hasNext());
    emit changed(previous, following);
}

void WebPageHistory::add(const QString &name)
{
    if (m_entries.size() >= m_maxEntries) {
        m_entries.removeFirst();
        m_current = qMax(m_current - 1, -1);
    }
    // Drops the forward entries: with [A, B, C] and B current, adding D gives [A, B, D].
    m_entries.resize(m_current + 1);
    m_entries.append(name);
    m_current = int(m_entries.size()) - 1;
    refresh();
}

QString WebPageHistory::delete_page(const QString &name)
{
    // Split after the current entry, so that the new index follows from what survives in front.
    // Deleting B from [A, B, A, C] with B current leaves [A] and [A, C]; refresh() merges the seam
    // into [A, C], with A current.
    QVector<QString> front = m_entries.mid(0, m_current + 1);
    QVector<QString> back = m_entries.mid(m_current + 1);
    front.removeAll(name);
    back.removeAll(name);
    removeNeighbourRepeats(front);
    removeNeighbourRepeats(back);
    m_current = int(front.size()) - 1;
    m_entries = front + back;
    refresh();
    return m_current >= 0 && m_current < m_entries.size() ? m_entries.at(m_current) : QString();
}
