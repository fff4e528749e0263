#pragma once

#include "publishing/WebSiteEntry.h"

#include <QDialog>
#include <QMap>
#include <QAbstractItemModel>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTreeWidgetItem>

#include <memory>

class AsyncUrlDownload;
class BlogReply;
class QCloseEvent;
class QUrl;
class WebProject;

namespace Ui {
class UIBlogCommentsManager;
}

class BlogTreeItem : public QTreeWidgetItem
{
public:
    explicit BlogTreeItem(int type);
    bool operator<(const QTreeWidgetItem &other) const override;

protected:
    QPixmap pixmap;
};

class BlogArticleItem : public BlogTreeItem
{
public:
    enum { Type = 1001 };
    // Shown by its name; the identifier stays the item's data.
    BlogArticleItem(const QString &idArticle, const QString &name, bool highlighted);
};

class BlogCommentItem : public BlogTreeItem
{
public:
    enum { Type = 1002 };
    BlogCommentItem(qint64 idComment, const QString &author, const QString &comment, const QDateTime &created);
};

// Lists the comments visitors left on the published site's blogs and deletes the ticked ones,
// through the site's blog script.
class UIBlogCommentsManager : public QDialog
{
    Q_OBJECT

public:
    UIBlogCommentsManager(QWidget *parent, const QString &userName, const WebSiteEntry &site, const QString &blogId);
    ~UIBlogCommentsManager() override;

    static QString blogScriptName();
    static bool readBlogReply(const QByteArray &body, BlogReply &reply, QString &message);
    // A request to the script: its address, and the form its body carries. The key goes in the
    // body alone, so that no server log and no address bar holds it.
    struct Request
    {
        QString url;
        QByteArray form;
    };
    static Request listingRequest(const QString &siteUrl, const QString &restrictToBlog, const QString &key);
    static Request deletionRequest(const QString &siteUrl, const QStringList &commentIds, const QString &key);
    // The identifier the generated site keeps in its private connection include; empty when not found.
    static QString readReservedIdentifier(const QString &connectionIncludePath);
    // The blogs the script said are near their bound, and those at their ceiling, which take no
    // more comments, in a listing's answer.
    static QStringList blogsNearBound(const QByteArray &body);
    static QStringList blogsFull(const QByteArray &body);
    // What a refusal of the script means, in the user's language; unknown ones as they came.
    static QString refusalText(const QString &error);

    // The blogs of the project's pages and templates by identifier, each named as the rest of the
    // interface names a page's item; empty without a project.
    static QMap<QString, QString> blogNames(WebProject *project);

    // What the dialog was opened with.
    const QString &getUserName() const { return userName; }
    const WebSiteEntry &getSite() const { return site; }
    const QString &getBlogId() const { return blogId; }

public slots:
    void updateComments();
    void urlDownloaded(bool ok, const QByteArray &data);
    QString updateTree(const QByteArray &data);
    void onFilterMessageChanged(int index);
    void on_twBlogs_itemSelectionChanged();
    void on_twBlogs_itemChanged(QTreeWidgetItem *item, int column);
    void on_pbDelete_clicked();
    void deleteComments(const QModelIndexList &indexes);
    void finishedDeleteComments(bool ok, const QByteArray &data);
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool isRequestRunning() const;
    bool startRequest(const Request &request, const char *slot);
    bool askCredentials();
    QModelIndexList checkedIndexes() const;
    void showWaitCursor();
    void restoreCursor();
    // The blog's name, its identifier when no page holds it.
    QString blogName(const QString &id) const;

    std::unique_ptr<Ui::UIBlogCommentsManager> ui;
    QString userName;
    WebSiteEntry site;
    QString blogId;
    QString reservedIdentifier;
    class QLabel *nearBoundLabel = nullptr;
    QModelIndexList pendingDeletion;
    QPointer<AsyncUrlDownload> download;
    QMap<QString, BlogArticleItem *> articleItems;
    QMap<QString, QString> namedBlogs;
    bool showAllBlogs = true;
    int waitCursors = 0;
};
