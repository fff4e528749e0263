/*
 * Browses server folders through AsyncVFS, whose signals drive the dialog: a finished connect asks
 * for the server's information, and once that is done the current folder is listed. commandBegin
 * makes the dialog busy and commandFinished releases it; in between, no folder can be opened and
 * the dialog cannot be closed. Each listing replaces the tree's rows. A row carries its
 * VirtualFile in column 0, which is where both opening a row and selectedFolder() take the path
 * from.
 */
#include "webspaces/UIChooseVFSFolder.h"

#include "ui_UIChooseVFSFolder.h"

#include "publishing/AsyncVFS.h"
#include "util/Translations.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItem>

namespace {

QIcon smallIcon(QStyle::StandardPixmap which)
{
    const QPixmap pixmap = QApplication::style()->standardPixmap(which);
    return QIcon(pixmap.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// "/www/site/" gives "/www/", "/www/" gives "/".
QString parentOf(const QString &folder)
{
    QString path = folder;
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // The final "/" is gone by now, or the search would find that one and give the folder itself.
    // For "/www" the position is 0, so the path becomes empty and the "/" added below makes the
    // root. qMax covers a path without any "/", as left(-1) would return it whole.
    path = path.left(qMax(0, path.lastIndexOf(QLatin1Char('/'))));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The last part of the path before its final "/": "/www/site/" gives "site", "/www/" gives "www".
QString displayName(const QString &path)
{
    // A folder path has to end in "/" here: "/www/site" would give "www". A path without any "/"
    // gives ".", which the listing skips.
    const int last = path.lastIndexOf(QLatin1Char('/'));
    QString rest;
    if (last < 0)
        rest = QStringLiteral(".");
    else if (last == 0)
        rest = QStringLiteral("/");
    else
        rest = path.left(last);
    return rest.mid(rest.lastIndexOf(QLatin1Char('/')) + 1);
}

// The ".." mark sits in column 1, apart from the VirtualFile in column 0; a row without it reads
// as false.
const int kParentRowRole = Qt::UserRole + 1;

bool isParentRow(const QTreeWidgetItem &item)
{
    return item.data(1, kParentRowRole).toBool();
}

// A row of the tree; the ".." row stays first whichever way the user sorts.
class FolderItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;

    bool operator<(const QTreeWidgetItem &other) const override
    {
        const bool up = isParentRow(*this);
        if (up == isParentRow(other))
            return QTreeWidgetItem::operator<(other);
        // A descending sort compares the two rows the other way round, so the answer has to flip
        // with the sort indicator: ".." is the smallest row when ascending and the greatest when
        // descending, which puts it first in both.
        const bool ascending = !treeWidget() || treeWidget()->header()->sortIndicatorOrder() == Qt::AscendingOrder;
        return up ? ascending : !ascending;
    }
};

} // namespace

UIChooseVFSFolder::UIChooseVFSFolder(QWidget *parent, int type, const CustomConnexionSettings &settings)
    : QDialog(parent)
    , ui(new Ui::UIChooseVFSFolder)
{
    ui->setupUi(this);
    ui->twFolders->headerItem()->setText(0, QString());
    // The icon column keeps its width whatever the header font asks as a minimum.
    ui->twFolders->header()->setMinimumSectionSize(qMin(ui->twFolders->header()->minimumSectionSize(), 30));
    ui->twFolders->setColumnWidth(0, 30);
    // Our catalogues carry these under the button box's context.
    ui->pbOpen->setText(Translations::translateText("QDialogButtonBox", "Open"));
    ui->pbAbort->setText(Translations::translateText("QDialogButtonBox", "Abort"));

    parentIcon = smallIcon(QStyle::SP_FileDialogToParent);
    folderIcon = smallIcon(QStyle::SP_DirClosedIcon);

    m_currentFolder = QStringLiteral("/");
    CustomConnexionSettings connexion = settings;
    // Browsing starts at the top whatever root the caller's settings carry, so that folders
    // outside it can be picked too.
    connexion.setRootPath(QStringLiteral("/"));
    asyncVFS = new AsyncVFS(connexion, type, this);

    connect(ui->pbOpen, &QPushButton::clicked, this, &UIChooseVFSFolder::onOpenCurrentItem);
    connect(ui->pbAbort, &QPushButton::clicked, this, &UIChooseVFSFolder::onAbort);
    connect(ui->twFolders, &QTreeWidget::itemActivated, this, &UIChooseVFSFolder::onOpenCurrentItem);
    connect(asyncVFS, &AsyncVFS::infosReceived, this, &UIChooseVFSFolder::asyncVFS_infosReceived);
    connect(asyncVFS, &AsyncVFS::listReceived, this, &UIChooseVFSFolder::asyncVFS_listReceived);
    connect(asyncVFS, &AsyncVFS::commandFinished, this, &UIChooseVFSFolder::asyncVFS_commandFinished);
    connect(asyncVFS, &AsyncVFS::commandBegin, this, &UIChooseVFSFolder::asyncVFS_commandBegin);

    busy = false;
    ui->leCurrentFolder->setText(m_currentFolder);
    // Started last, once the slots are connected, so that no report of the first command is lost.
    asyncVFS->start(QThread::InheritPriority);
}

UIChooseVFSFolder::~UIChooseVFSFolder()
{
    // A late report must not reach the half-destroyed dialog; the worker's own destructor waits.
    asyncVFS->stop();
    asyncVFS->blockSignals(true);
    // The override cursor belongs to the application and would outlast a dialog destroyed during a
    // command.
    setWaitCursor(false);
}

void UIChooseVFSFolder::setSpecialFolders(const QStringList &names)
{
    specialFolders = names;
}

QString UIChooseVFSFolder::selectedFolder() const
{
    const QList<QTreeWidgetItem *> selected = ui->twFolders->selectedItems();
    // With the ".." row selected this is the parent folder, since that row carries the parent's
    // path.
    const QString folder = selected.isEmpty() ? m_currentFolder
                                              : selected.first()->data(0, Qt::UserRole).value<VirtualFile>().name();
    return folder == QLatin1String("/") ? QString() : folder;
}

void UIChooseVFSFolder::done(int result)
{
    // OK, Cancel and closing the window all end in done(), so this one test holds the dialog open
    // until the command has finished.
    if (busy)
        return;
    QDialog::done(result);
}

void UIChooseVFSFolder::setWaitCursor(bool wait)
{
    // The override cursor shows over the whole modal run; it is set once and always given back.
    if (wait == cursorOverridden)
        return;
    cursorOverridden = wait;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void UIChooseVFSFolder::asyncVFS_commandBegin(const QString &)
{
    if (busy)
        return;
    busy = true;
    ui->pbOpen->setEnabled(false);
    ui->pbAbort->setEnabled(true);
    ui->twFolders->setEnabled(false);
    setCursor(Qt::WaitCursor);
    setWaitCursor(true);
}

void UIChooseVFSFolder::asyncVFS_commandFinished(const QString &command, bool success)
{
    // Everything is released before the result is looked at: a following command makes the dialog
    // busy again through commandBegin, and a failure message appears with the normal cursor.
    setCursor(Qt::ArrowCursor);
    setWaitCursor(false);
    ui->pbOpen->setEnabled(true);
    ui->pbAbort->setEnabled(false);
    ui->twFolders->setEnabled(true);
    busy = false;

    if (success) {
        // Only the two opening steps lead to another command; a finished listing stops here.
        if (command == QLatin1String("connect"))
            asyncVFS->getInformations();
        else if (command == QLatin1String("getInformations"))
            asyncVFS->listRemote(m_currentFolder);
        return;
    }
    QString text = asyncVFS->getFailureText();
    if (asyncVFS->isAborted())
        text += tr("\nAbort by user.");
    inform(text);
}

void UIChooseVFSFolder::inform(const QString &text)
{
    StylizedMessageBox::information(window(), QString(), text, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

void UIChooseVFSFolder::asyncVFS_infosReceived(const VFSInformations &informations)
{
    // Information that is not valid proves nothing and gives no warning. The warning itself does
    // not stop the browsing.
    if (informations.isValid()
        && !(informations.hasDiskCapability() && informations.hasWebHostingCapability()))
        inform(tr("Your account seem to not have web hosting capability"));
}

void UIChooseVFSFolder::asyncVFS_listReceived(const VirtualFileList &entries)
{
    ui->twFolders->clear();
    // The entries' own paths correct the folder shown when the server answers from elsewhere:
    // after asking for "/", an entry "/home/me/www/" makes it "/home/me/". A listing without
    // folders leaves it unchanged.
    QString workingPath = m_currentFolder;
    for (const VirtualFile &entry : entries) {
        if (!entry.isDir())
            continue;
        const QString name = displayName(entry.name());
        if (name == QLatin1String("."))
            continue;
        workingPath = parentOf(entry.name());
        auto *item = new FolderItem(ui->twFolders);
        item->setIcon(0, folderIcon);
        item->setText(1, name);
        item->setData(0, Qt::UserRole, QVariant::fromValue(entry));
        if (specialFolders.contains(name, Qt::CaseSensitive)) {
            item->setBackground(0, QBrush(Qt::red));
            item->setBackground(1, QBrush(Qt::red));
        }
    }
    if (workingPath != m_currentFolder) {
        m_currentFolder = workingPath;
        ui->leCurrentFolder->setText(m_currentFolder);
    }
    ui->twFolders->sortItems(1, Qt::AscendingOrder);

    // The back-end may give its login folder without the final "/": that folder is still the top.
    QString root = asyncVFS->getConnectionSettings().rootPath;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    // The way up is offered only below the root. With the root "/home/me/", the folder
    // "/home/me/www/" gets a ".." row and "/home/me/" does not. The final "/" also keeps
    // "/home/me2/" from passing as a folder inside.
    if (m_currentFolder != root && m_currentFolder.startsWith(root, Qt::CaseSensitive)) {
        const VirtualFile up(parentOf(m_currentFolder), 0, QString(), QString(), 0, QDateTime(), QDateTime(), true,
                             false, false, false, true, false);
        // Made without a parent, as the tree would append it at the end; the tree takes ownership
        // when it is inserted at the top.
        auto *item = new FolderItem;
        item->setIcon(0, parentIcon);
        item->setText(1, QStringLiteral(".."));
        item->setData(0, Qt::UserRole, QVariant::fromValue(up));
        item->setData(1, kParentRowRole, true);
        ui->twFolders->insertTopLevelItem(0, item);
    }
}

void UIChooseVFSFolder::onOpenCurrentItem()
{
    if (busy)
        return;
    // The selection is read rather than the activated item, so the Open button and an activated
    // row share this slot.
    const QList<QTreeWidgetItem *> selected = ui->twFolders->selectedItems();
    if (selected.isEmpty())
        return;
    openFolder(selected.first()->data(0, Qt::UserRole).value<VirtualFile>().name());
}

void UIChooseVFSFolder::onAbort()
{
    // The dialog stays busy until commandFinished reports the end, and the message there then
    // mentions the abort.
    asyncVFS->abort();
}

void UIChooseVFSFolder::openFolder(const QString &path)
{
    if (busy)
        return;
    m_currentFolder = path;
    ui->leCurrentFolder->setText(m_currentFolder);
    asyncVFS->listRemote(path);
}
