/*
 * Lists a remote folder, marks what the program generated there and removes chosen entries, with
 * the remote work done by an AsyncVFS thread. asyncVFS_commandFinished() drives the chain:
 * connecting leads to the account information, that to the first listing, and a removal to a fresh
 * listing. A listing is shown at once, then its index pages are read one by one and the tree is
 * rebuilt with their marks. busy and workerEnded decide what may be started, and requestedFolders
 * pairs listings with folders. In an entry, group holds the full remote path and owner the
 * generated mark.
 */
#include "webspaces/WebSpaceManagementDialog.h"

#include "ui_WebSpaceManagementDialog.h"

#include "app/ApplicationSettings.h"
#include "publishing/AsyncVFS.h"
#include "util/FileSystemUtil.h"
#include "util/Translations.h"
#include "webspaces/MakeVFSConnexionSettings.h"
#include "webspaces/WebSpaceManagementTreeView.h"
#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

#include <utility>

namespace {

// Index pages larger than this are not read: a generated one is far smaller.
constexpr qint64 kIndexPageReadLimit = 512 * 1024;

const QStringList &indexPageNames()
{
    static const QStringList names{QStringLiteral("index.html"), QStringLiteral("index.htm"),
                                   QStringLiteral("default.html")};
    return names;
}

QString withFinalSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

// "/www/site/" gives "site", "/www/page.html" gives "page.html".
QString shortName(const VirtualFile &file)
{
    QString path = file.name();
    if (file.isDir() && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// "/www/site/" gives "/www/", "/www/" gives "/".
QString parentFolder(const QString &folder)
{
    // The root is its own parent: "/" is chopped to an empty string, lastIndexOf() gives -1,
    // qMax() turns that into 0, and the result is "/" again.
    QString parent = folder;
    if (parent.endsWith(QLatin1Char('/')))
        parent.chop(1);
    parent = parent.left(qMax(0, parent.lastIndexOf(QLatin1Char('/'))));
    if (parent != QLatin1String("/"))
        parent += QLatin1Char('/');
    return parent;
}

UrlInfo unmarked(UrlInfo entry)
{
    entry.setOwner(QString());
    return entry;
}

// The entries the tree shows, group members included.
QList<UrlInfo> shownEntries(const QTreeWidget *tree)
{
    QList<UrlInfo> result;
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        const auto *item = static_cast<const WebSpaceManagementTreeItem *>(tree->topLevelItem(index));
        result << item->urlInfo();
        for (const UrlInfo &member : item->groupedEntries())
            result << member;
    }
    return result;
}

} // namespace

WebSpaceManagementDialog::WebSpaceManagementDialog(QWidget *parent, const WebSpace &space, const WebSiteEntry &site)
    : QDialog(parent)
    , ui(new Ui::WebSpaceManagementDialog)
    , webSpace(space)
    , siteEntry(site)
{
    ui->setupUi(this);

    // The back-end follows the web space's type alone.
    const CustomConnexionSettings settings = makeVFSConnexionSettings(webSpace);
    connection = new AsyncVFS(settings, webSpace.getType(), this);

    ui->but_open_dir->setText(Translations::translateText("QDialogButtonBox", "Open"));
    ui->but_remove->setText(Translations::translateText("QFileDialog", "Remove"));
    ui->pbAbort->setText(Translations::translateText("QDialogButtonBox", "Abort"));

    ui->list_widget_box->setHeaderLabels({QString(), tr("col:name"), tr("col:size")});
    // The icon column keeps its width whatever the header font asks as a minimum.
    ui->list_widget_box->header()->setMinimumSectionSize(qMin(ui->list_widget_box->header()->minimumSectionSize(), 30));
    ui->list_widget_box->setColumnWidth(0, 30);
    ui->list_widget_box->setColumnWidth(1, 300);
    ui->list_widget_box->setSortingEnabled(true);

    connect(ui->but_open_dir, &QPushButton::clicked, this, &WebSpaceManagementDialog::onOpenCurrentItem);
    connect(ui->but_remove, &QPushButton::clicked, this, &WebSpaceManagementDialog::onRemoveItem);
    connect(ui->pbAbort, &QPushButton::clicked, this, &WebSpaceManagementDialog::onAbort);
    connect(ui->but_clear_log, &QPushButton::clicked, this, &WebSpaceManagementDialog::onClearLog);
    connect(ui->list_widget_box, &QTreeWidget::itemDoubleClicked, this, &WebSpaceManagementDialog::itemDoubleClicked);
    connect(ui->list_widget_box, &WebSpaceManagementTreeView::sig_keyDelete, this,
            &WebSpaceManagementDialog::onRemoveItem);
    connect(ui->list_widget_box, &WebSpaceManagementTreeView::sig_keyReturn, this,
            &WebSpaceManagementDialog::onOpenCurrentItem);
    connect(connection, &AsyncVFS::infosReceived, this, &WebSpaceManagementDialog::asyncVFS_infosReceived);
    connect(connection, &AsyncVFS::listReceived, this, &WebSpaceManagementDialog::asyncVFS_listReceived);
    connect(connection, &AsyncVFS::resourceRemoved, this, &WebSpaceManagementDialog::asyncVFS_resourceRemoved);
    connect(connection, &AsyncVFS::commandFinished, this, &WebSpaceManagementDialog::asyncVFS_commandFinished);
    connect(connection, &AsyncVFS::commandBegin, this, &WebSpaceManagementDialog::asyncVFS_commandBegin);
    connect(connection, &AsyncVFS::dataReceived, this, &WebSpaceManagementDialog::indexPageReceived);
    connect(connection, &QThread::finished, this, &WebSpaceManagementDialog::workerHasEnded);

    // The back-end knows its settings only once connected: start from those it was given.
    currentFolder = connection->getStoredConnectionSettings().rootPath;
    connection->start(QThread::InheritPriority);
}

// The connection is a child of the dialog and is deleted only by the QObject base destructor,
// after ui and the other members are gone, so it has to be silenced here first.
WebSpaceManagementDialog::~WebSpaceManagementDialog()
{
    // A late report must not reach the half-destroyed dialog; the worker's own destructor waits.
    connection->stop();
    connection->blockSignals(true);
}

// ---------------------------------------------------------------------------------------------
// Command cycle

void WebSpaceManagementDialog::setCommandsEnabled(bool enabled)
{
    // Nobody would carry out what is asked once the worker has ended.
    ui->but_open_dir->setEnabled(enabled && !workerEnded);
    ui->but_remove->setEnabled(enabled && !workerEnded);
    ui->pbAbort->setEnabled(!enabled);
    // The list stays usable after the worker has ended: what was last received can still be looked
    // at.
    ui->list_widget_box->setEnabled(enabled);
}

// Drops the pages still to be read and the folders still awaited. While busy is set the buttons
// are left to asyncVFS_commandFinished(), which then finds workerEnded already true.
void WebSpaceManagementDialog::workerHasEnded()
{
    workerEnded = true;
    stopIndexReading();
    requestedFolders.clear();
    if (!busy)
        setCommandsEnabled(true);
}

void WebSpaceManagementDialog::asyncVFS_commandBegin(const QString &)
{
    if (busy)
        return;
    busy = true;
    setCommandsEnabled(false);
    setCursor(Qt::WaitCursor);
}

void WebSpaceManagementDialog::asyncVFS_commandFinished(const QString &name, bool ok)
{
    setCursor(Qt::ArrowCursor);
    // A failed connection, an "invalid" command or an abort is final: from here on the dialog
    // treats the worker as ended and offers no further opening or removal.
    if (!ok && (name == QLatin1String("connect") || name == QLatin1String("invalid") || connection->isAborted()))
        workerEnded = true;
    // Cleared before the follow-up below: openFolder() does nothing while busy is set, so the
    // refresh after a removal would be lost.
    busy = false;
    setCommandsEnabled(true);

    // Page reads continue from here whether they succeeded or not, so one unreadable page does not
    // hold up the others. If readingPage is still true, indexPageReceived() did not take this page
    // and it is added here; otherwise it is already in currentEntries.
    if (name == QLatin1String("getData") && readingIndexPages) {
        if (!ok)
            logError();
        // A page that could not be read stays in the listing, unmarked.
        if (readingPage) {
            readingPage = false;
            currentEntries << pageBeingRead;
        }
        readNextIndexPage();
        return;
    }
    if (!ok) {
        // The folder of a failed listing leaves the queue here, as asyncVFS_listReceived() removes
        // that of one that arrives. With "/a/" and "/b/" waiting and "/a/" failing, the listing of
        // "/b/" would otherwise be taken for "/a/".
        if (name == QLatin1String("list") && !requestedFolders.isEmpty())
            requestedFolders.removeFirst();
        logError();
        return;
    }
    if (name == QLatin1String("connect"))
        connection->getInformations();
    else if (name == QLatin1String("getInformations"))
        queueListing(currentFolder);
    else if (name == QLatin1String("removeResource"))
        openFolder(currentFolder);
}

void WebSpaceManagementDialog::logError()
{
    onInfoConsole(tr("ERROR") + QStringLiteral(" :") + connection->getFailureText());
    if (connection->isAborted())
        onInfoConsole(tr("ERROR") + QStringLiteral(" :") + tr("Abort by user"));
}

// ---------------------------------------------------------------------------------------------
// Navigation and listing

void WebSpaceManagementDialog::queueListing(const QString &path)
{
    requestedFolders << path;
    connection->list(path);
}

// The shown folder does not change here but only when the listing arrives, so after a failed
// opening currentFolder still matches the tree, which isRemovable() depends on.
void WebSpaceManagementDialog::openFolder(const QString &path)
{
    if (busy || workerEnded)
        return;
    stopIndexReading();
    queueListing(path);
}

void WebSpaceManagementDialog::onOpenCurrentItem()
{
    if (busy)
        return;
    const auto *item = static_cast<WebSpaceManagementTreeItem *>(ui->list_widget_box->currentItem());
    if (!item || !item->isDir())
        return;
    // The final "/" gives the path the folder form: "/www/img" is asked for as "/www/img/".
    QString path = item->urlInfo().group();
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    openFolder(path);
}

void WebSpaceManagementDialog::itemDoubleClicked(QTreeWidgetItem *, int)
{
    onOpenCurrentItem();
}

void WebSpaceManagementDialog::asyncVFS_listReceived(const VirtualFileList &list)
{
    // The folder shown is the one whose listing arrived, not the last one asked for.
    if (!requestedFolders.isEmpty())
        currentFolder = requestedFolders.takeFirst();
    stopIndexReading();

    currentEntries.clear();
    for (const VirtualFile &file : list) {
        UrlInfo entry(file);
        // The displayed name is the last part of the path and group keeps the whole: "/www/img/"
        // gives the name "img" and the group "/www/img/". Opening, reading and removal work from
        // the group.
        entry.setName(shortName(file));
        entry.setGroup(file.name());
        currentEntries << entry;
    }

    const QString root = connection->getConnectionSettings().rootPath;
    // The way up is offered only below the root, whose spellings with and without a final "/"
    // count as equal. With the root "/www", the folder "/www/img/" gets an entry ".." leading to
    // "/www/", and "/www/" itself gets none.
    if (withFinalSlash(currentFolder) != withFinalSlash(root) && currentFolder.startsWith(root, Qt::CaseSensitive)) {
        const UrlInfo up(QStringLiteral(".."), 0, webSpaceGeneratedMark(), parentFolder(currentFolder), 0, QDateTime(),
                         QDateTime(), true, false, false, false, true, false);
        currentEntries.prepend(up);
    }

    postAnalyze(currentEntries);

    // Index pages show at once, unmarked; those worth reading are read afterwards.
    QList<UrlInfo> pages;
    // A page of exactly 512 * 1024 = 524288 bytes is still read; a larger one, or a folder bearing
    // such a name, goes straight into the listing without a mark.
    for (const UrlInfo &page : std::as_const(indexEntries)) {
        if (page.isFile() && page.size() <= kIndexPageReadLimit)
            pages << unmarked(page);
        else
            currentEntries << unmarked(page);
    }
    // The pages are added for display only. They join currentEntries one by one as their reading
    // ends, so putting them there already would list them twice in the final analyze().
    analyze(currentEntries + pages);
    startIndexReading(pages);
}

void WebSpaceManagementDialog::startIndexReading(const QList<UrlInfo> &pages)
{
    if (pages.isEmpty())
        return;
    pagesToRead = pages;
    readingIndexPages = true;
    readNextIndexPage();
}

// Takes one page per call and is called again when its command has finished, so the pages are read
// in turn. When none is left, the tree is rebuilt from currentEntries, now with the marks found.
void WebSpaceManagementDialog::readNextIndexPage()
{
    if (!readingIndexPages || workerEnded)
        return;
    if (pagesToRead.isEmpty()) {
        readingIndexPages = false;
        analyze(currentEntries);
        return;
    }
    pageBeingRead = pagesToRead.takeFirst();
    readingPage = true;
    connection->getData(pageBeingRead.group());
}

void WebSpaceManagementDialog::stopIndexReading()
{
    pagesToRead.clear();
    readingPage = false;
    readingIndexPages = false;
}

void WebSpaceManagementDialog::indexPageReceived(const QString &path, const QByteArray &data)
{
    // Both the flag and the path must match, so data for a page of a folder left in the meantime
    // is not added to the listing now shown.
    if (!readingPage || path != pageBeingRead.group())
        return;
    readingPage = false;
    postAnalyzeIndexFile(pageBeingRead, data);
}

// ---------------------------------------------------------------------------------------------
// Listing analysis

void WebSpaceManagementDialog::postAnalyze(QList<UrlInfo> entries)
{
    // The caller passes currentEntries itself, so entries has to be a copy: taken by reference, it
    // would be emptied by this clear before the loop reads it.
    currentEntries.clear();
    indexEntries.clear();

    const QStringList privateFolders{ApplicationSettings::getSiteFilesFolderName(), QStringLiteral("tessaline_private")};
    const QRegularExpression generatedFiles(
        QRegularExpression::anchoredPattern(ApplicationSettings::getGeneratedFilesPattern()));

    for (UrlInfo entry : entries) {
        const QString name = entry.name();
        // Any site can have an index page, so the name tells nothing about its origin; these are
        // set aside to be judged by their contents.
        if (indexPageNames().contains(name, Qt::CaseSensitive)) {
            indexEntries << entry;
            continue;
        }
        bool generated = false;
        if (entry.isDir())
            generated = privateFolders.contains(name, Qt::CaseSensitive) || name.startsWith(QLatin1String("vrenk_"));
        else if (entry.isFile())
            generated = generatedFiles.match(name).hasMatch();
        entry.setOwner(generated ? webSpaceGeneratedMark() : QString());
        currentEntries << entry;
    }
}

bool WebSpaceManagementDialog::postAnalyzeIndexFile(UrlInfo entry, const QByteArray &contents)
{
    // The text ends at the first zero byte, if there is one. Latin-1 gives every byte a character,
    // so decoding cannot fail whatever the page's encoding, and the phrases searched for are plain
    // ASCII.
    const int end = contents.indexOf('\0');
    const QString text = QString::fromLatin1(end < 0 ? contents : contents.left(end));
    const bool recognised = text.toLower().contains(QLatin1String("generated by tessaline"));
    if (recognised) {
        // The marker phrase is found in any letter case, the redirection just in this spelling. A
        // recognised page with CONTENT="0;URL=home/index.html" gets the generated mark followed by
        // "@home/index.html"; without a redirection the mark stands alone.
        static const QRegularExpression redirect(QStringLiteral("CONTENT=\"0;URL=([^\"]+)\""));
        QString mark = webSpaceGeneratedMark();
        const QRegularExpressionMatch found = redirect.match(text);
        if (found.hasMatch())
            mark += QLatin1Char('@') + found.captured(1);
        entry.setOwner(mark);
    }
    currentEntries << entry;
    return recognised;
}

void WebSpaceManagementDialog::analyze(const QList<UrlInfo> &entries)
{
    WebSpaceManagementTreeView *tree = ui->list_widget_box;
    tree->clear();

    UrlInfo groupEntry;
    groupEntry.setDir(false);
    groupEntry.setFile(false);
    groupEntry.setOwner(webSpaceGeneratedMark());
    QVector<UrlInfo> grouped;

    for (const UrlInfo &entry : entries) {
        if (entry.isDir()) {
            if (entry.name() != QLatin1String("."))
                new WebSpaceManagementTreeItem(tree, entry);
        } else if (entry.owner().contains(webSpaceGeneratedMark(), Qt::CaseSensitive)) {
            // The test above uses contains() rather than equality because an index page's mark may
            // be followed by "@" and its redirection.
            grouped << entry;
        } else {
            new WebSpaceManagementTreeItem(tree, entry);
        }
    }
    // A single generated file is shown as itself; a group item is made from two on.
    if (grouped.size() == 1)
        new WebSpaceManagementTreeItem(tree, grouped.first());
    else if (grouped.size() > 1)
        new WebSpaceManagementTreeItem(tree, groupEntry, &grouped);

    tree->sortItems(0, Qt::DescendingOrder);
    tree->setCurrentItem(tree->topLevelItem(0));
}

// ---------------------------------------------------------------------------------------------
// Removal

void WebSpaceManagementDialog::onRemoveItem()
{
    if (busy || workerEnded)
        return;
    QList<UrlInfo> entries;
    for (QTreeWidgetItem *selected : ui->list_widget_box->selectedItems()) {
        const auto *item = static_cast<WebSpaceManagementTreeItem *>(selected);
        if (item->isGroup()) {
            for (const UrlInfo &member : item->groupedEntries())
                entries << member;
        } else {
            entries << item->urlInfo();
        }
    }
    removeEntries(entries);
}

bool WebSpaceManagementDialog::isRemovable(const UrlInfo &entry) const
{
    // Only what the shown listing names directly inside the shown folder is ever sent.
    const QString name = entry.name();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/')))
        return false;
    // In the folder "/www" an entry named "img" must have the path "/www/img", or "/www/img/" if
    // it is a folder; any other path is refused.
    const QString expected = withFinalSlash(currentFolder) + name;
    if (entry.group() != expected && !(entry.isDir() && entry.group() == expected + QLatin1Char('/')))
        return false;
    for (const UrlInfo &shown : shownEntries(ui->list_widget_box)) {
        if (shown.group() == entry.group() && shown.name() == name && shown.isDir() == entry.isDir()
            && shown.isFile() == entry.isFile())
            return true;
    }
    return false;
}

// Asks once for all the entries, then queues one command for each, files before folders. Entries
// that isRemovable() refuses are left out silently and do not appear in the counts.
void WebSpaceManagementDialog::removeEntries(const QList<UrlInfo> &entries)
{
    QList<UrlInfo> files;
    QList<UrlInfo> folders;
    for (const UrlInfo &entry : entries) {
        // A link goes as a link, whatever it leads to: what it leads to stays.
        if ((entry.isFile() || entry.isSymLink()) && isRemovable(entry))
            files << entry;
        else if (entry.isDir() && isRemovable(entry))
            folders << entry;
    }
    if (files.isEmpty() && folders.isEmpty())
        return;

    QString summary;
    if (!folders.isEmpty())
        summary += tr("%1 folders").arg(folders.size()) + QLatin1Char('\n');
    if (!files.isEmpty())
        summary += tr("%1 files").arg(files.size());

    const int answer = StylizedMessageBox::question(
        this, tr("Need confirmation..."), tr("Are you sure you want to remove these elements ?"),
        tr("Attention: all the elements contains in the selected folders will be deleted."), summary,
        QDialogButtonBox::Yes | QDialogButtonBox::Cancel, QDialogButtonBox::NoButton);
    if (answer != QDialogButtonBox::Yes)
        return;
    stopIndexReading();
    for (const UrlInfo &file : std::as_const(files)) {
        QString path = file.group();
        // A link may be listed with a final "/" when it leads to a folder; with it the path could
        // name the folder behind, without it the link itself.
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        connection->removeResource(path);
    }
    for (const UrlInfo &folder : std::as_const(folders))
        connection->removeResource(folder.group());
}

void WebSpaceManagementDialog::asyncVFS_resourceRemoved(const QString &path)
{
    QString name = path;
    if (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    onInfoConsole(tr("Resource '%1' Removed !").arg(name));
}

// ---------------------------------------------------------------------------------------------
// Account information, log, abort, closing

void WebSpaceManagementDialog::asyncVFS_infosReceived(const VFSInformations &infos)
{
    if (!infos.isValid())
        return;
    // Both capabilities are needed for the figures to be shown; lacking either one, the account is
    // reported as having no web hosting.
    if (infos.hasDiskCapability() && infos.hasWebHostingCapability()) {
        QString text;
        if (!infos.getAccountName().isEmpty())
            text += tr("Using account '%1' (%2 days left)\n").arg(infos.getAccountName()).arg(infos.getDaysLeft());
        // With a total of -1 the disk line is left out; if the account has no name either, nothing
        // is logged.
        if (infos.getTotalBytes() != -1)
            text += tr("Disk informations: %1 (used) / %2 (total)")
                        .arg(FileSystemUtil::formatSize(infos.getUsedBytes()))
                        .arg(FileSystemUtil::formatSize(infos.getTotalBytes()));
        if (!text.isEmpty())
            onInfoConsole(text);
        return;
    }
    onInfoConsole(tr("Your account seem to not have web hosting capability"));
}

void WebSpaceManagementDialog::onInfoConsole(const QString &text)
{
    // Plain text always: server errors and remote names are never markup.
    QTextBrowser *log = ui->edit_log;
    QTextCursor cursor = log->textCursor();
    cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor);
    // A new block comes before each text except the first, so the log does not begin with an empty
    // line.
    if (!log->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    log->setTextCursor(cursor);
    log->ensureCursorVisible();
}

void WebSpaceManagementDialog::onClearLog()
{
    ui->edit_log->clear();
}

void WebSpaceManagementDialog::onAbort()
{
    if (!connection->getStateFlag()) {
        // The waiting pages and folders are dropped before the abort, so the finish report that
        // follows finds no reading to continue.
        stopIndexReading();
        requestedFolders.clear();
        connection->abort();
    }
}

// QDialog sends accept(), reject() and the window's close button through here, so returning early
// keeps the dialog open, whichever way is used, while a command runs.
void WebSpaceManagementDialog::done(int result)
{
    if (busy || connection->getStateFlag())
        return;
    QDialog::done(result);
}
