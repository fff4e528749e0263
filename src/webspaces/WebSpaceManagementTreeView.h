#pragma once

#include "publishing/UrlInfo.h"

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVector>

class QKeyEvent;

// The mark carried in an entry's owner by everything that belongs to a site this program generated.
const QString &webSpaceGeneratedMark();

// The flat listing of one web space folder; Delete and Return are turned into signals.
class WebSpaceManagementTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit WebSpaceManagementTreeView(QWidget *parent = nullptr);
    ~WebSpaceManagementTreeView() override;

signals:
    void sig_keyDelete();
    void sig_keyReturn();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// One row of the listing: a folder, a file, the parent link, or the group of generated files.
class WebSpaceManagementTreeItem : public QTreeWidgetItem
{
public:
    WebSpaceManagementTreeItem(QTreeWidget *tree, const UrlInfo &entry, const QVector<UrlInfo> *grouped = nullptr);
    ~WebSpaceManagementTreeItem() override;

    const UrlInfo &urlInfo() const { return entry; }
    const QVector<UrlInfo> &groupedEntries() const { return grouped; }
    bool isGroup() const { return !grouped.isEmpty(); }
    bool isDir() const { return entry.isDir(); }
    bool isFile() const { return entry.isFile(); }
    bool isMarked() const;
    QString markDetail() const;
    bool isParentLink() const { return entry.name() == QLatin1String(".."); }

    bool operator<(const QTreeWidgetItem &other) const override;

private:
    void fill();

    UrlInfo entry;
    QVector<UrlInfo> grouped;
};
