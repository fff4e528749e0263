/*
 * Shows the comments of a site's blogs in a tree, grouped by blog, and deletes the ticked ones by
 * posting forms to the script on the site. updateComments sends a listing request, urlDownloaded
 * receives the answer and updateTree rebuilds the tree from it; deleteComments sends the ticked
 * identifiers, and finishedDeleteComments ends by listing again. One request runs at a time, held
 * in download, and the window will not close until it is over. Both paths pass through
 * readBlogReply, and both ask for credentials when the server answers that the request is
 * unauthorized.
 */
#include "publishing/UIBlogCommentsManager.h"

#include "ui_UIBlogCommentsManager.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "components/common/ComponentKindRegistry.h"
#include "components/common/VrenkDataGeneric.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/BlogReply.h"
#include "util/AsyncUrlDownload.h"
#include "values/LanguageDependantDataPage.h"
#include "webspaces/HttpAuthenticationDlg.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

namespace {

// Articles and comments both keep their identifier under this role, so a reader must look at the
// item's type to know which one it holds.
constexpr int RoleId = Qt::UserRole + 1; // 33
constexpr int RoleHighlighted = Qt::UserRole + 2; // 34
constexpr int RoleAuthor = Qt::UserRole + 3; // 35
constexpr int RoleComment = Qt::UserRole + 4; // 36
// Keeps the full date, since the text shown in column 1 may be a time alone and cannot be sorted
// by.
constexpr int RoleCreated = Qt::UserRole + 5; // 37

// Percent encoding leaves only ASCII, so the Latin-1 conversion loses nothing: "a b,c" becomes
// "a%20b%2Cc".
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Lets a script name be appended whether or not the site's address was entered with its final
// slash; an address that has one is returned as it is.
QString withSlash(const QString &url)
{
    return url.endsWith(QLatin1Char('/')) ? url : url + QLatin1Char('/');
}

// The blogs whose comment file the site's script cannot read, each with its word of why.
QList<std::pair<QString, QString>> unreadableBlogs(const QByteArray &body)
{
    QDomDocument document;
    QString text = QString::fromUtf8(body);
    const qsizetype start = text.indexOf(QLatin1String("<?xml"));
    // Whatever the server printed before the XML declaration would make the parse fail, so it is
    // cut. At 0 there is nothing to cut; at -1 there is no declaration and the text is parsed
    // whole.
    if (start > 0)
        text.remove(0, start);
    QList<std::pair<QString, QString>> blogs;
    // An answer that does not parse gives an empty list, the same as an answer with no such blog:
    // the caller learns of a bad answer from readBlogReply, not from here.
    if (!document.setContent(text))
        return blogs;
    for (QDomElement mark = document.documentElement().firstChildElement(QStringLiteral("unreadable")); !mark.isNull();
         mark = mark.nextSiblingElement(QStringLiteral("unreadable")))
        blogs.append({mark.attribute(QStringLiteral("val")), mark.attribute(QStringLiteral("why"))});
    return blogs;
}

// The blogs a listing's answer names in elements of that name (their "val").
QStringList markedBlogs(const QByteArray &body, const QString &element)
{
    QDomDocument document;
    QString text = QString::fromUtf8(body);
    const qsizetype start = text.indexOf(QLatin1String("<?xml"));
    if (start > 0)
        text.remove(0, start);
    QStringList blogs;
    if (!document.setContent(text))
        return blogs;
    // Only direct children of the root element are looked at, in the order of the answer; a blog
    // marked twice is listed twice.
    for (QDomElement mark = document.documentElement().firstChildElement(element); !mark.isNull();
         mark = mark.nextSiblingElement(element))
        blogs.append(mark.attribute(QStringLiteral("val")));
    return blogs;
}

// The page as the user knows it: its own title (in the site's first language when it has one
// per language), else the name the page list shows.
QString pageName(WebProject *project, WebPageData *page)
{
    // A page with a single language keeps its texts under the empty code.
    const QString language = page->isMultilanguage() ? project->getDefaultLangCode() : QString();
    // The cast also covers a page with no data for that language: a null result falls through to
    // the page list's name.
    if (const auto *texts = dynamic_cast<const LanguageDependantDataPage *>(page->findLanguageData(language))) {
        // A title made of blanks alone simplifies to an empty one and so gives way to the page
        // list's name.
        const QString title = texts->webTitle().simplified();
        if (!title.isEmpty())
            return title;
    }
    return project->pageListName(page->fileName());
}

} // namespace

BlogTreeItem::BlogTreeItem(int type)
    : QTreeWidgetItem(type)
    , pixmap(ApplicationSettings::getSkinImagesFolder() + QStringLiteral("components/blog/item_article.png"))
{
}

// Articles compare by their shown name, by character code, so "Zoo" comes before "apple". Comments
// compare by creation date, not by text: a comment of today shows "09:15:00" and an older one
// "03-02-24 18:00:00", which would sort wrongly as strings. Items of different types use Qt's own
// comparison.
bool BlogTreeItem::operator<(const QTreeWidgetItem &other) const
{
    if (type() == BlogArticleItem::Type && other.type() == BlogArticleItem::Type)
        return text(0) < other.text(0);
    if (type() == BlogCommentItem::Type && other.type() == BlogCommentItem::Type)
        return data(0, RoleCreated).toDateTime() < other.data(0, RoleCreated).toDateTime();
    return QTreeWidgetItem::operator<(other);
}

BlogArticleItem::BlogArticleItem(const QString &idArticle, const QString &name, bool highlighted)
    : BlogTreeItem(Type)
{
    setText(0, name);
    setIcon(0, QIcon(pixmap));
    setData(0, RoleId, idArticle);
    setData(0, RoleHighlighted, highlighted);
}

BlogCommentItem::BlogCommentItem(qint64 idComment, const QString &author, const QString &comment,
                                 const QDateTime &created)
    : BlogTreeItem(Type)
{
    QString flat = comment;
    // The tree shows a comment on one line; the text with its line breaks stays under RoleComment
    // for the details shown on selection.
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Both values go in with a single arg call, so a "%2" typed by a visitor as the author's name
    // is not taken for a placeholder.
    setText(0, QStringLiteral("(%1) %2").arg(author, flat));
    // A comment without a valid date leaves column 1 empty. The day is compared in local time, so
    // a comment made at 23:30 UTC can count as today's east of Greenwich.
    if (created.isValid()) {
        const QDateTime local = created.toLocalTime();
        setText(1, local.toString(local.date() == QDate::currentDate() ? QStringLiteral("hh:mm:ss")
                                                                        : QStringLiteral("dd-MM-yy hh:mm:ss")));
    }
    // Setting a state is what gives the item its check box. Article items have none, so
    // checkedIndexes finds comments only.
    setCheckState(0, Qt::Unchecked);
    setData(0, RoleId, quint64(idComment));
    setData(0, RoleAuthor, author);
    setData(0, RoleComment, comment);
    setData(0, RoleCreated, created);
}

UIBlogCommentsManager::UIBlogCommentsManager(QWidget *parent, const QString &userName, const WebSiteEntry &site,
                                             const QString &blogId)
    : QDialog(parent)
    , ui(new Ui::UIBlogCommentsManager)
    , userName(userName)
    , site(site)
    , blogId(blogId)
{
    // Also connects the slots named on_<object>_<signal> to the widgets of the form, so renaming
    // one of those slots or its widget breaks the link without a compile error.
    ui->setupUi(this);
    ui->twBlogs->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->pbDelete->setEnabled(false);
    showAllBlogs = true;
    ui->twBlogs->setColumnWidth(0, 250);
    ui->twBlogs->setColumnWidth(1, 100);
    QPushButton *refresh = ui->dbbButtons->button(QDialogButtonBox::Retry);
    refresh->setText(tr("Refresh"));
    // Through close() so that a running request keeps the window open.
    connect(ui->dbbButtons, &QDialogButtonBox::rejected, this, &QWidget::close);

    // Opened for one blog, the dialog starts restricted to it, and the filter's item data says
    // whether to show all: 0 for this blog, 1 for every blog. The activated signal comes from a
    // choice by the user only, so filling the box sends no request. Without a blog there is
    // nothing to filter by, and the box is hidden.
    if (!blogId.isEmpty()) {
        showAllBlogs = false;
        ui->cb_filter_message->addItem(tr("See only messages of this blog"), 0);
        ui->cb_filter_message->addItem(tr("See all blogs messages"), 1);
        connect(ui->cb_filter_message, &QComboBox::activated, this, &UIBlogCommentsManager::onFilterMessageChanged);
    } else {
        ui->cb_filter_message->hide();
    }
    connect(refresh, &QPushButton::clicked, this, &UIBlogCommentsManager::updateComments);

    // The key the project keeps, which backup and restore carry: the generated copy of the include
    // may be missing or newer than what the site holds.
    if (WebProject *project = WebProject::currentProject()) {
        if (project->webLibraries())
            reservedIdentifier = project->webLibraries()->moderationKey();
    }
    // Read once for the dialog's life, and before the first listing, because updateTree turns
    // identifiers into names with it.
    namedBlogs = blogNames(WebProject::currentProject());
    nearBoundLabel = new QLabel(this);
    nearBoundLabel->setObjectName(QStringLiteral("nearBoundLabel"));
    nearBoundLabel->setWordWrap(true);
    nearBoundLabel->hide();
    if (layout())
        layout()->addWidget(nearBoundLabel);
    // Comes last: the request needs the key, and the handling of its answer needs the names and
    // the label created above.
    updateComments();
}

// Override cursors are a stack of the whole application, so one left by this dialog would outlive
// it and keep the wait cursor everywhere.
UIBlogCommentsManager::~UIBlogCommentsManager()
{
    while (waitCursors > 0)
        restoreCursor();
}

// Walks every known page and its components, keeping those the registry recognizes as showing a
// blog. When a text used on pages A and B shows blog "7", the entry is named after A, the first in
// the order of knownPages.
QMap<QString, QString> UIBlogCommentsManager::blogNames(WebProject *project)
{
    QMap<QString, QString> names;
    if (!project)
        return names;
    const ComponentKindRegistry &kinds = ComponentKindRegistry::instance();
    for (const QString &file : project->knownPages()) {
        WebPageData *page = project->getPage(file);
        if (!page)
            continue;
        for (XmlMapping *record : page->components()) {
            auto *component = dynamic_cast<VrenkDataGeneric *>(record);
            const std::optional<QString> id = component ? kinds.blogOfComponent(component) : std::nullopt;
            // Texts that share an identifier show one blog: the first page names it.
            if (!id || id->isEmpty() || names.contains(*id))
                continue;
            // The module is created only to ask for its component's name and is destroyed at the
            // end of the pass; the test above spares creating one for a blog already named.
            const std::unique_ptr<WysiwygModuleGeneric> module(component->createModule());
            const QString item = module ? module->getComponentName() : QString();
            names.insert(*id, WebProject::itemTitle(pageName(project, page), item));
        }
    }
    return names;
}

QString UIBlogCommentsManager::blogName(const QString &id) const
{
    return namedBlogs.value(id, id);
}

// The script's name follows the project's primary rendering: 1 has its own script, and any other
// value, or no open project, gives the second name. Listing and deletion both use it, so they
// address the same script.
QString UIBlogCommentsManager::blogScriptName()
{
    const WebProject *project = WebProject::currentProject();
    return project && project->primaryRendering() == 1 ? QStringLiteral("kx_dyn_blog.php")
                                                        : QStringLiteral("tessablog.php");
}

// For blog "b1" the address ends in "?action=get_comments&list_id=b1"; with an empty blog it ends
// after the "&" and the listing is not restricted. The key is encoded for the form, where a raw
// "&" would end the field.
UIBlogCommentsManager::Request UIBlogCommentsManager::listingRequest(const QString &siteUrl, const QString &restrictToBlog,
                                                                    const QString &key)
{
    Request request;
    request.url = withSlash(siteUrl) + blogScriptName() + QStringLiteral("?action=get_comments&");
    if (!restrictToBlog.isEmpty())
        request.url += QStringLiteral("list_id=") + encoded(restrictToBlog);
    request.form = "id=" + QUrl::toPercentEncoding(key);
    return request;
}

UIBlogCommentsManager::Request UIBlogCommentsManager::deletionRequest(const QString &siteUrl, const QStringList &commentIds,
                                                                     const QString &key)
{
    // Each identifier is encoded before the join, so a comma within one becomes "%2C" and the
    // commas left are separators: 4 and 7 give "id_comment=4,7".
    QStringList ids;
    for (const QString &id : commentIds)
        ids.append(encoded(id));
    Request request;
    request.url = withSlash(siteUrl) + blogScriptName() + QStringLiteral("?action=delete_comment");
    // In the body too: a deletion of thousands of comments would pass what a server takes in an address.
    request.form = "id_comment=" + ids.join(QLatin1Char(',')).toLatin1() + "&id=" + QUrl::toPercentEncoding(key);
    return request;
}

QStringList UIBlogCommentsManager::blogsNearBound(const QByteArray &body)
{
    return markedBlogs(body, QStringLiteral("near_bound"));
}

QStringList UIBlogCommentsManager::blogsFull(const QByteArray &body)
{
    return markedBlogs(body, QStringLiteral("full"));
}

// The comparison is exact, so these strings must stay identical to the words the script sends; a
// changed word would reach the user untranslated.
QString UIBlogCommentsManager::refusalText(const QString &error)
{
    if (error == QLatin1String("not allowed"))
        return tr("The site's blog did not accept this site's moderation key. Publish the site again, then retry.");
    if (error == QLatin1String("comments unavailable"))
        return tr("The site's blog cannot read its comments at the moment.");
    if (error == QLatin1String("comments not saved"))
        return tr("The site's blog could not save the change: its web space may be full.");
    if (error == QLatin1String("unknown action"))
        return tr("The site's blog script does not know this request. Publish the site again, then retry.");
    return error;
}

// Returns the first match, in lower case, or an empty string when the file cannot be opened or
// holds no such assignment. The pattern allows no space around the equals sign.
QString UIBlogCommentsManager::readReservedIdentifier(const QString &connectionIncludePath)
{
    QFile file(connectionIncludePath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    // Only what precedes the first zero byte is searched.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    static const QRegularExpression pattern(
        QStringLiteral("\\$reserved_sql_special_identifier=\"([A-Za-z0-9_]+)\";"));
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(bytes));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// Has three outcomes. True means the script did what was asked. False with a message means the
// answer could not be read. False with the message left empty means the script refused, and its
// reason is in reply.error. Callers tell the last two apart by that empty message, so they must
// pass in an empty string.
bool UIBlogCommentsManager::readBlogReply(const QByteArray &body, BlogReply &reply, QString &message)
{
    QString text = QString::fromUtf8(body);
    const qsizetype start = text.indexOf(QLatin1String("<?xml"));
    if (start > 0)
        text.remove(0, start);
    const QLatin1String closing("</is_blogslike>");
    const qsizetype end = text.lastIndexOf(closing);
    // Drops what the server added after the document, keeping the closing tag itself: found at
    // 200, its 15 characters put the cut at 215.
    if (end > 0)
        text.truncate(end + closing.size());

    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, false, &error, &line, &column)) {
        message = tr("error blog access msg=%1 lineError=%2 columnerror=%3").arg(error).arg(line).arg(column);
        return false;
    }
    if (!reply.fromDocument(document, QStringLiteral("is_blogslike"))) {
        message = tr("error during operation code 1");
        return false;
    }
    return reply.result_operation;
}

// A null download, before the first request or once the object is gone, counts as no request
// running.
bool UIBlogCommentsManager::isRequestRunning() const
{
    return download && download->isDownloading();
}

// The slot is given as a SLOT() string and must take a bool and a QByteArray. False means the user
// has no settings to take credentials from, and nothing was posted. The member download is
// replaced at each request, and later tells whether one is running, its address and whether it was
// unauthorized.
bool UIBlogCommentsManager::startRequest(const Request &request, const char *slot)
{
    download = new AsyncUrlDownload(this, slot, true);
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(userName, false);
    if (!settings)
        return false;
    download->postWithStoredCredentials(QUrl(request.url), request.form, settings->getCredentialStore());
    return true;
}

// Counts the cursors this dialog pushed, so that it takes back its own and no other's.
void UIBlogCommentsManager::showWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++waitCursors;
}

void UIBlogCommentsManager::restoreCursor()
{
    // Without this guard an extra call would pop a cursor set by another part of the application.
    if (waitCursors <= 0)
        return;
    QApplication::restoreOverrideCursor();
    --waitCursors;
}

void UIBlogCommentsManager::updateComments()
{
    // A refresh asked for while a listing or a deletion is under way is dropped, not queued.
    if (isRequestRunning())
        return;
    const Request request = listingRequest(site.getUrl(), !showAllBlogs ? blogId : QString(), reservedIdentifier);
    showWaitCursor();
    startRequest(request, SLOT(urlDownloaded(bool,QByteArray)));
}

// The dialog is given the address of the last request. True means the user confirmed it, and the
// caller then tries again.
bool UIBlogCommentsManager::askCredentials()
{
    HttpAuthenticationDlg dialog(this, QUrl(download ? download->urlString() : QString()), userName);
    return ModalRunner::exec(&dialog) != 0;
}

void UIBlogCommentsManager::urlDownloaded(bool ok, const QByteArray &data)
{
    restoreCursor();
    // An empty message stands for success; updateTree runs only when the download succeeded.
    const QString message = ok ? updateTree(data) : tr("error retrieving comments");
    if (message.isEmpty())
        return;
    // Tested before the message is shown, so a refused login leads to the credentials dialog
    // instead of an error. Cancelling it ends the attempt quietly.
    if (download && download->isUnauthorized()) {
        if (askCredentials())
            QTimer::singleShot(100, this, &UIBlogCommentsManager::updateComments);
        return;
    }
    StylizedMessageBox::information(this, QString(), message, tr("Retry later."), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

QString UIBlogCommentsManager::updateTree(const QByteArray &data)
{
    // The map holds bare pointers to items the tree owns, and clearing the tree deletes them, so
    // both must be emptied together.
    articleItems.clear();
    ui->twBlogs->clear();
    // Nothing is ticked after a rebuild.
    ui->pbDelete->setEnabled(false);
    QString message;
    BlogReply reply;
    // The tree is already empty at this point, so a failed listing leaves no old comments to tick.
    if (!readBlogReply(data, reply, message)) {
        if (message.isEmpty())
            message = refusalText(reply.error);
        return message;
    }
    QStringList nearBound;
    for (const QString &id : blogsNearBound(data))
        nearBound.append(blogName(id));
    QStringList full;
    for (const QString &id : blogsFull(data))
        full.append(blogName(id));
    QStringList unreadable;
    for (const auto &[id, why] : unreadableBlogs(data)) {
        // A word other than these three, or none at all, gives the general reason.
        const QString reason = why == QLatin1String("folder") ? tr("a folder in place of its file")
                               : why == QLatin1String("link") ? tr("a link in place of its file")
                               : why == QLatin1String("damaged") ? tr("its file is damaged")
                                                                 : tr("its file cannot be read");
        unreadable.append(QStringLiteral("%1 (%2)").arg(blogName(id), reason));
    }
    // One line for each kind of trouble, the gravest first; the label is hidden when there is
    // none.
    QStringList bounds;
    if (!unreadable.isEmpty())
        bounds.append(tr("The web space cannot read the comments of these blogs, which take none until "
                         "their file is repaired: %1")
                          .arg(unreadable.join(QStringLiteral(", "))));
    if (!full.isEmpty())
        bounds.append(tr("These blogs are full: they take no more comments. Delete comments to make room: %1")
                          .arg(full.join(QStringLiteral(", "))));
    if (!nearBound.isEmpty())
        bounds.append(tr("These blogs are nearly full: only a visitor's first comment "
                         "will still be taken. Delete comments to make room: %1")
                          .arg(nearBound.join(QStringLiteral(", "))));
    nearBoundLabel->setText(bounds.join(QLatin1Char('\n')));
    nearBoundLabel->setVisible(!bounds.isEmpty());
    // An article item is made when its first comment is met: comments of blogs a, b, a give two
    // articles, the first with two children. A blog without comments therefore does not appear in
    // the tree.
    for (const BlogComment &comment : std::as_const(reply.comments)) {
        BlogArticleItem *article = articleItems.value(comment.id_article);
        if (!article) {
            const bool highlighted = comment.id_article == blogId;
            article = new BlogArticleItem(comment.id_article, blogName(comment.id_article), highlighted);
            if (highlighted) {
                for (int column = 0; column < ui->twBlogs->columnCount(); ++column)
                    article->setBackground(column, QBrush(QColor(110, 169, 229, 56)));
            }
            articleItems.insert(comment.id_article, article);
            ui->twBlogs->addTopLevelItem(article);
            // Must follow the insertion, since an item outside a tree cannot be expanded.
            article->setExpanded(true);
        }
        article->addChild(new BlogCommentItem(comment.id_comment, comment.author, comment.comment, comment.created));
    }
    return message;
}

void UIBlogCommentsManager::onFilterMessageChanged(int index)
{
    showAllBlogs = ui->cb_filter_message->itemData(index).toInt() != 0;
    updateComments();
}

// Clears both labels first, so an empty selection leaves no details of the previous item. Only the
// first selected item is described.
void UIBlogCommentsManager::on_twBlogs_itemSelectionChanged()
{
    ui->lCommentInfos->clear();
    ui->label_id_blog->setText(QString());
    const QList<QTreeWidgetItem *> selected = ui->twBlogs->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *item = selected.first();
    if (item->type() == BlogArticleItem::Type) {
        ui->label_id_blog->setText(item->data(0, RoleId).toString());
    } else if (item->type() == BlogCommentItem::Type) {
        QString text = QStringLiteral("(%1)\n%2").arg(item->data(0, RoleAuthor).toString(),
                                                    item->data(0, RoleComment).toString());
        // Without "<" no tag can form, so markup typed by a visitor is displayed as text: "<b>"
        // appears as " b>".
        text.replace(QLatin1Char('<'), QLatin1Char(' '));
        ui->lCommentInfos->setText(text);
    }
}

QModelIndexList UIBlogCommentsManager::checkedIndexes() const
{
    QAbstractItemModel *model = ui->twBlogs->model();
    // An empty model has no first index to start the search from.
    if (model->rowCount() == 0)
        return QModelIndexList();
    // Searches the whole tree from its first item: -1 sets no limit on the matches, and the
    // recursive flag reaches the comments beneath the articles.
    return model->match(model->index(0, 0), Qt::CheckStateRole, int(Qt::Checked), -1,
                        Qt::MatchExactly | Qt::MatchRecursive | Qt::MatchWrap);
}

void UIBlogCommentsManager::on_twBlogs_itemChanged(QTreeWidgetItem *, int column)
{
    // Check boxes are in column 0, so changes elsewhere cannot affect the button.
    if (column == 0)
        ui->pbDelete->setEnabled(!checkedIndexes().isEmpty());
}

void UIBlogCommentsManager::on_pbDelete_clicked()
{
    deleteComments(checkedIndexes());
}

void UIBlogCommentsManager::deleteComments(const QModelIndexList &indexes)
{
    // The identifiers are read before the question is asked, so the request carries what was
    // ticked when the button was pressed.
    QStringList ids;
    for (const QModelIndex &index : indexes) {
        if (index.isValid())
            ids.append(index.data(RoleId).toString());
    }
    // A deletion of nothing is never sent.
    if (ids.isEmpty() || isRequestRunning())
        return;
    const int answer = StylizedMessageBox::question(
        this, QCoreApplication::applicationName(), tr("are you sure you want to delete these comments?"),
        tr("If you click on \"yes\", the comments will be permanently deleted."), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton);
    if (answer != QDialogButtonBox::Yes)
        return;
    const QModelIndexList kept = indexes;
    // The wait cursor is shown only once the request has started, because finishedDeleteComments
    // is what takes it back.
    if (!startRequest(deletionRequest(site.getUrl(), ids, reservedIdentifier), SLOT(finishedDeleteComments(bool,QByteArray))))
        return;
    // Kept for a second attempt after the credentials dialog. Model indexes hold only while the
    // tree is not rebuilt, which they outlast here because updateComments does nothing during a
    // request.
    pendingDeletion = kept;
    showWaitCursor();
    ui->pbDelete->setEnabled(false);
}

// The success flag is ignored: the body alone decides, and one that cannot be read is reported as
// a failure.
void UIBlogCommentsManager::finishedDeleteComments(bool, const QByteArray &data)
{
    restoreCursor();
    if (download && download->isUnauthorized()) {
        if (askCredentials())
            deleteComments(pendingDeletion);
        return;
    }
    BlogReply reply;
    QString message;
    if (readBlogReply(data, reply, message)) {
        pendingDeletion.clear();
    } else {
        // The script's reason, when it gave one, under the failure.
        StylizedMessageBox::warning(nullptr, QString(), message.isEmpty() ? tr("error deleting comment") : message,
                                    message.isEmpty() ? refusalText(reply.error) : QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    }
    // Lists again after a failure as well as a success, so the tree shows what the site holds now.
    updateComments();
}

// Escape arrives here without passing through closeEvent, so the check for a running request is
// needed in both.
void UIBlogCommentsManager::reject()
{
    if (isRequestRunning()) {
        StylizedMessageBox::information(nullptr, QString(), tr("event processing, please wait"), QString(), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    while (waitCursors > 0)
        restoreCursor();
    QDialog::reject();
}

void UIBlogCommentsManager::closeEvent(QCloseEvent *event)
{
    if (isRequestRunning()) {
        StylizedMessageBox::information(nullptr, QString(), tr("event processing, please wait"), QString(), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        // An ignored close event keeps the window open; returning without this would let it close
        // under the request.
        event->ignore();
        return;
    }
    while (waitCursors > 0)
        restoreCursor();
    QDialog::closeEvent(event);
}
