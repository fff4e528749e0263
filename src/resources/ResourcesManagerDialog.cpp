#include "resources/ResourcesManagerDialog.h"

#include "util/Translations.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {

StylizedButton *actionButton(StylizedGroupButton *bar, const char *icon, const QString &toolTip)
{
    auto *button = new StylizedButton(bar);
    setEmbossedIcon(button, QPixmap(QString::fromLatin1(icon)));
    button->setToolTip(toolTip);
    bar->addButton(button);
    return button;
}

} // namespace

ResourcesManagerDialog::ResourcesManagerDialog(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    mode = 0;
    pageSaved = false;

    ui.preview_images->setSynchronizedTreeView(ui.treeWidget_images);
    ui.treeWidget_images->setSynchronizedPreviewImages(ui.preview_images);
    ui.treeWidget_files->setReadOnly(false);
    ui.treeWidget_images->setColumnWidth(0, 180);
    ui.treeWidget_files->setColumnWidth(0, 400);
    ui.treeWidget_images->setRootIsDecorated(false);
    ui.treeWidget_files->setRootIsDecorated(false);

    // Qt's own catalogues name these commands.
    const QString deleteTip = Translations::translateText("QShortcut", "Delete");
    const QString newFolderTip = Translations::translateText("QFileDialog", "Create New Folder");
    const char *deleteIcon = ":/mod_resources/delete.png";
    const char *addIcon = ":/mod_resources/add.png";
    StylizedButton *deleteImages = actionButton(ui.sgbPictures, deleteIcon, deleteTip);
    StylizedButton *newImagesFolder = actionButton(ui.sgbPictures, addIcon, newFolderTip);
    ui.sgbPictures->setOrientation(Qt::Horizontal);
    StylizedButton *deleteFiles = actionButton(ui.sgbFiles, deleteIcon, deleteTip);
    StylizedButton *newFilesFolder = actionButton(ui.sgbFiles, addIcon, newFolderTip);
    StylizedButton *refreshFile =
        actionButton(ui.sgbFiles, ":/mod_resources/reload.png",
                     QCoreApplication::translate("ResourcesFilesTreeView", "Refresh current file"));
    ui.sgbFiles->setOrientation(Qt::Horizontal);

    VirtualTreeView *images = ui.treeWidget_images;
    ResourcesFilesTreeView *files = ui.treeWidget_files;
    connect(ui.bt_add_images, &QPushButton::clicked, images, &VirtualTreeView::addNewResources);
    connect(ui.bt_clean_images, &QPushButton::clicked, images, &VirtualTreeView::cleanObsoleteElements);
    connect(deleteImages, &QAbstractButton::clicked, images, &VirtualTreeView::removeElements);
    connect(newImagesFolder, &QAbstractButton::clicked, images, &VirtualTreeView::createNewFolder);
    connect(ui.bt_add_files, &QPushButton::clicked, files, &VirtualTreeView::addNewResources);
    connect(ui.bt_clean_files, &QPushButton::clicked, files, &VirtualTreeView::cleanObsoleteElements);
    connect(deleteFiles, &QAbstractButton::clicked, files, &VirtualTreeView::removeElements);
    connect(newFilesFolder, &QAbstractButton::clicked, files, &VirtualTreeView::createNewFolder);
    connect(refreshFile, &QAbstractButton::clicked, files, &ResourcesFilesTreeView::refreshFile);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &ResourcesManagerDialog::doAccept);
    connect(files, &VirtualTreeView::sig_keyDoubleClic, this, &ResourcesManagerDialog::acceptDoubleClic);
    connect(images, &VirtualTreeView::sig_keyDoubleClic, this, &ResourcesManagerDialog::acceptDoubleClic);
    connect(ui.preview_images, &PreviewImagesWidget::sig_keyDoubleClic, this,
            &ResourcesManagerDialog::acceptDoubleClic);
    connect(ui.preview_images, &PreviewImagesWidget::sig_keyDelete, images, &VirtualTreeView::removeElements);

    files->refreshAllItems();
}

ResourcesManagerDialog::~ResourcesManagerDialog() = default;

void ResourcesManagerDialog::setMode(int newMode)
{
    mode = newMode;
    if (mode == 1) {
        const int index = ui.tabWidget->indexOf(ui.tab_files);
        if (index >= 0)
            ui.tabWidget->removeTab(index);
    } else if (mode == 2) {
        const int index = ui.tabWidget->indexOf(ui.tab_images);
        if (index >= 0)
            ui.tabWidget->removeTab(index);
    }
    ui.buttonBox->button(QDialogButtonBox::Ok)->setVisible(mode != 0);
}

void ResourcesManagerDialog::setSelectionMode(QAbstractItemView::SelectionMode selectionMode)
{
    ui.treeWidget_images->setSelectionMode(selectionMode);
    ui.treeWidget_files->setSelectionMode(selectionMode);
    ui.preview_images->setSelectionMode(selectionMode);
}

void ResourcesManagerDialog::setPageSaved(bool saved)
{
    pageSaved = saved;
    ui.treeWidget_images->setPageSaved(saved);
    ui.treeWidget_files->setPageSaved(saved);
}

void ResourcesManagerDialog::setCurrentKey(const QString &key)
{
    if (key.isEmpty())
        return;
    if (mode == 1) {
        ui.treeWidget_images->selectKeys({key});
        ui.treeWidget_images->onItemSelectionChanged(true);
    } else if (mode == 2) {
        ui.treeWidget_files->selectKeys({key});
    }
    // Once the dialog shows, so that the thumbnails follow the preselected image.
    QTimer::singleShot(0, this, &ResourcesManagerDialog::onCurrentSeletedKey);
}

void ResourcesManagerDialog::onCurrentSeletedKey()
{
    if (mode == 1)
        ui.treeWidget_images->onItemSelectionChanged(true);
}

void ResourcesManagerDialog::setCurrentTab(const QString &name)
{
    ui.tabWidget->setCurrentIndex(name == QLatin1String("files") ? 1 : 0);
}

void ResourcesManagerDialog::setFileFilters(const QStringList &filters)
{
    ui.treeWidget_files->setFileFilters(filters);
}

void ResourcesManagerDialog::setBrowseFolder(const QString &folder)
{
    ui.treeWidget_images->setBrowseFolder(folder);
    ui.treeWidget_files->setBrowseFolder(folder);
}

void ResourcesManagerDialog::applyDefaultTitle()
{
    if (windowTitle().isEmpty())
        setWindowTitle(tr("title"));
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
    QWidget *page = ui.tabWidget->currentWidget();
    if (page == ui.tab_images)
        chosenKeys = ui.treeWidget_images->selectedKeys();
    else if (page == ui.tab_files)
        chosenKeys = ui.treeWidget_files->selectedKeys();
    // A double-click followed by Ok closes once, with the keys of the later call.
    QTimer::singleShot(150, this, [this] {
        if (result() != QDialog::Accepted)
            accept();
    });
}

bool ResourcesManagerDialog::isCurrentPageSaved()
{
    // Asked by name, as the main window is above this layer.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->inherits("MainWindow"))
            continue;
        bool saved = false;
        if (!QMetaObject::invokeMethod(window, "isPageSaved", Qt::DirectConnection, Q_RETURN_ARG(bool, saved)))
            return false;
        return saved;
    }
    StylizedMessageBox::information(nullptr, QString(), tr("error can't retriece save page property!"), QString(),
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return false;
}

void ResourcesManagerDialog::showManager(QWidget *parent, const QString &tabName)
{
    auto *dialog = new ResourcesManagerDialog(parent);
    dialog->setWindowTitle(QString());
    dialog->setMode(0);
    dialog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dialog->setPageSaved(isCurrentPageSaved());
    dialog->applyDefaultTitle();
    dialog->setCurrentTab(tabName);
    ModalRunner::exec(dialog);
    delete dialog;
}

QStringList ResourcesManagerDialog::chooseAlbumImages(QWidget *parent, const QString &title, const QString &currentKey)
{
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setMode(1);
    dialog.setSelectionMode(QAbstractItemView::ExtendedSelection);
    dialog.setCurrentKey(currentKey);
    dialog.setPageSaved(isCurrentPageSaved());
    dialog.applyDefaultTitle();
    if (ModalRunner::exec(&dialog) == QDialog::Accepted)
        return dialog.selectedKeys();
    return QStringList();
}

QString ResourcesManagerDialog::chooseImage(QWidget *parent, const QString &title, const QString &currentKey,
                                            const QString &browseFolder)
{
    ResourcesManagerDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setMode(1);
    dialog.setSelectionMode(QAbstractItemView::SingleSelection);
    dialog.setPageSaved(isCurrentPageSaved());
    dialog.setCurrentKey(currentKey);
    dialog.setBrowseFolder(browseFolder);
    dialog.applyDefaultTitle();
    if (ModalRunner::exec(&dialog) == QDialog::Accepted && !dialog.selectedKeys().isEmpty())
        return dialog.selectedKeys().first();
    return QString();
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
    dialog.setPageSaved(isCurrentPageSaved());
    dialog.applyDefaultTitle();
    if (ModalRunner::exec(&dialog) == QDialog::Accepted && !dialog.selectedKeys().isEmpty())
        return dialog.selectedKeys().first();
    return QString();
}
