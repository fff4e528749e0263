#pragma once

#include <QObject>
#include <QString>
#include <QVector>

// Back and forward history of the pages opened in the editor, by page file name.
class WebPageHistory : public QObject
{
    Q_OBJECT

public:
    WebPageHistory();

    // The page to show for a back or forward step; empty, and nothing emitted, when there is none.
    QString prev();
    QString next();
    bool hasPrev() const;
    bool hasNext() const;
    void clear();
    // Restores the invariants and tells the listeners.
    void refresh();

    const QVector<QString> &entries() const { return m_entries; }
    int current() const { return m_current; }

public slots:
    void add(const QString &name);
    // The page to show instead, or an empty string.
    QString delete_page(const QString &name);

signals:
    void enabledPrev(bool enabled);
    void enabledNext(bool enabled);
    void changed(const QString &previous, const QString &following);

private:
    void collapseRepeats();

    int m_maxEntries = 10;
    QVector<QString> m_entries;
    int m_current = -1;
};
