#pragma once

#include <QSortFilterProxyModel>
#include <QString>

class MessageModel;

// The editor's message list: filters the source messages by finished state and search text,
// hides developer-only contexts, and marks the messages whose counterpart in the other model
// differs when both are of the same language.
class MessageModelProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    MessageModelProxy(MessageModel *model, MessageModel *counterpartModel);
    ~MessageModelProxy() override;

    void setShowFinished(bool show);
    bool showFinished() const { return m_showFinished; }
    void setDeveloperInterface(bool on);
    bool isDeveloperInterface() const { return m_developerInterface; }

    // The search text as typed: the base class keeps only an escaped pattern.
    void setFilterFixedString(const QString &text);
    QString searchText() const { return m_searchText; }

public slots:
    void invalidate();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    MessageModel *m_model;
    MessageModel *m_counterpartModel;
    bool m_showFinished = true;
    bool m_developerInterface = false;
    QString m_searchText;
};
