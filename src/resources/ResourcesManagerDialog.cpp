#include "resources/ResourcesManagerDialog.h"

#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"
#include "widgets/ModalRunner.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kKeyRole = Qt::UserRole;

// Every file key at or under an item: a folder stands for its files.
void collectKeys(const QTreeWidgetItem *item, QStringList &keys)
{
    const QString key = item->data(0, kKeyRole).toString();
    if (!key.isEmpty() && !keys.contains(key))
        keys.append(key);
    for (int i = 0; i < item->childCount(); ++i)
        collectKeys(item->child(i), keys);
}

QTreeWidgetItem *findKey(QTreeWidgetItem *item, const QString &key)
{
    if (item->data(0, kKeyRole).toString() == key)
        return item;
    for (int i = 0; i < item->childCount(); ++i) {
        if (QTreeWidgetItem *found = findKey(item->child(i), key))
            return found;
    }
    return nullptr;
}

} // namespace

ResourcesManagerDialog::ResourcesManagerDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ResourcesManagerDialogClass"));
    resize(790, 695);
    auto *layout = new QVBoxLayout(this);
    pages = new QTabBar(this);
    pages->addTab(QCoreApplication::translate("ResourcesManagerDialogClass", "Images"));
    pages->addTab(QCoreApplication::translate("ResourcesManagerDialogClass", "Files"));
    pages->setVisible(false);
    layout->addWidget(pages);
    treeWidget_images = new QTreeWidget(this);
    treeWidget_images->setObjectName(QStringLiteral("treeWidget_images"));
    treeWidget_images->setHeaderLabels({QCoreApplication::translate("ResourcesManagerDialogClass", "Images")});
    treeWidget_images->setRootIsDecorated(false);
    treeWidget_images->setColumnWidth(0, 180);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addWidget(treeWidget_images);
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &ResourcesManagerDialog::doAccept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(treeWidget_images, &QTreeWidget::itemDoubleClicked, this, &ResourcesManagerDialog::acceptDoubleClic);
    connect(pages, &QTabBar::currentChanged, this, [this] { refillTree(); });

    refillTree();
}

void ResourcesManagerDialog::refillTree()
{
    treeWidget_images->clear();
    if (WebProject *project = WebProject::currentProject()) {
        if (VirtualFolderNode *folder = showsFiles() ? project->filesDirectory() : project->imagesDirectory())
            fillTree(nullptr, folder);
    }
    treeWidget_images->expandAll();
}

ResourcesManagerDialog::~ResourcesManagerDialog() = default;

void ResourcesManagerDialog::fillTree(QTreeWidgetItem *parentItem, VirtualFolderNode *folder)
{
    for (VirtualFolderNode *node = folder->firstChild(); node; node = node->nextSibling()) {
        auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(treeWidget_images);
        item->setText(0, node->name());
        if (node->isFolder())
            fillTree(item, node);
        else
            item->setData(0, kKeyRole, node->key());
    }
}

bool ResourcesManagerDialog::showsFiles() const
{
    // Mode 2 chooses among the project's other files, mode 1 among its images; managing shows
    // the page chosen.
    return mode == 2 || (mode == 0 && pages->currentIndex() == 1);
}

void ResourcesManagerDialog::setMode(int newMode)
{
    const bool filesBefore = showsFiles();
    mode = newMode;
    pages->setVisible(mode == 0);
    if (filesBefore != showsFiles())
        refillTree();
    buttonBox->button(QDialogButtonBox::Ok)->setVisible(mode != 0);
    buttonBox->button(QDialogButtonBox::Cancel)->setText(
        mode == 0 ? QCoreApplication::translate("QDialogButtonBox", "Close")
                  : QCoreApplication::translate("QDialogButtonBox", "Cancel"));
}

void ResourcesManagerDialog::setCurrentTab(const QString &name)
{
    pages->setCurrentIndex(name == QLatin1String("files") ? 1 : 0);
}

int ResourcesManagerDialog::currentTab() const
{
    return pages->currentIndex();
}

void ResourcesManagerDialog::showManager(QWidget *parent, const QString &tabName)
{
    auto *dialog = new ResourcesManagerDialog(parent);
    dialog->setWindowTitle(QString());
    dialog->setMode(0);
    dialog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dialog->applyDefaultTitle();
    dialog->setCurrentTab(tabName);
    ModalRunner::exec(dialog);
    delete dialog;
}

void ResourcesManagerDialog::setSelectionMode(QAbstractItemView::SelectionMode selectionMode)
{
    treeWidget_images->setSelectionMode(selectionMode);
}

void ResourcesManagerDialog::setCurrentKey(const QString &key)
{
    if (key.isEmpty())
        return;
    QTreeWidgetItem *root = treeWidget_images->invisibleRootItem();
    if (QTreeWidgetItem *item = findKey(root, key)) {
        treeWidget_images->setCurrentItem(item);
        treeWidget_images->scrollToItem(item);
    }
}

void ResourcesManagerDialog::applyDefaultTitle()
{
    if (windowTitle().isEmpty())
        setWindowTitle(QCoreApplication::translate("ResourcesManagerDialog", "title"));
}

QStringList ResourcesManagerDialog::selectedKeys() const
{
    return chosenKeys;
}

void ResourcesManagerDialog::acceptDoubleClic()
{
    if (mode != 0)
        doAccept();
}

void ResourcesManagerDialog::doAccept()
{
    chosenKeys.clear();
    const QList<QTreeWidgetItem *> selected = treeWidget_images->selectedItems();
    for (const QTreeWidgetItem *item : selected)
        collectKeys(item, chosenKeys);
    accept();
}

QString ResourcesManagerDialog::chooseImage(QWidget *parent, const QString &title, const QString &currentKey,
                                            const QString &browseFolder)
{
    // Adding resources, where the browse folder counts, is not offered here yet.
    Q_UNUSED(browseFolder);
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setMode(1);
    dialog.setSelectionMode(QAbstractItemView::SingleSelection);
    dialog.setCurrentKey(currentKey);
    dialog.applyDefaultTitle();
    if (ModalRunner::exec(&dialog) == QDialog::Accepted && !dialog.selectedKeys().isEmpty())
        return dialog.selectedKeys().first();
    return QString();
}

void ResourcesManagerDialog::setFileFilters(const QStringList &filters)
{
    fileFilters = filters;
}

QString ResourcesManagerDialog::chooseFile(QWidget *parent, const QString &title, const QString &currentKey,
                                           const QStringList &filters)
{
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setMode(2);
    dialog.setFileFilters(filters);
    dialog.setSelectionMode(QAbstractItemView::SingleSelection);
    dialog.setCurrentKey(currentKey);
    dialog.applyDefaultTitle();
    if (ModalRunner::exec(&dialog) == QDialog::Accepted && !dialog.selectedKeys().isEmpty())
        return dialog.selectedKeys().first();
    return QString();
}
