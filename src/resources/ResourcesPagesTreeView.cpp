#include "resources/ResourcesPagesTreeView.h"

#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "model/MultilanguageSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "properties/ReferenceViewerControl.h"
#include "references/PageReference.h"
#include "references/VirtualFolderNode.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>

namespace {

constexpr Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
    | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

QIcon pageIcons[4];

QIcon withFlag(const QPixmap &page, const QPixmap &flag)
{
    QPixmap canvas(page.width() + 10, page.height());
    canvas.fill(QColor(0, 0, 0, 0));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(0, 0, page);
    painter.drawPixmap(10, 0, flag);
    painter.end();
    return QIcon(canvas);
}

WebPageData *pageOf(const VirtualTreeViewItem *item)
{
    WebProject *project = WebProject::currentProject();
    if (!project || item->isFolder())
        return nullptr;
    return project->getPage(item->key());
}

} // namespace

ResourcesPagesTreeViewItem::ResourcesPagesTreeViewItem(VirtualTreeView *view, VirtualFolderNode *node)
    : VirtualTreeViewItem(view, node)
{
    ResourcesPagesTreeViewItem::refreshIcon();
    setFlags(kItemFlags);
    for (int column = 1; column <= 3; ++column)
        ResourcesPagesTreeViewItem::updateColumn(column);
}

bool ResourcesPagesTreeViewItem::isHomePage() const
{
    WebProject *project = WebProject::currentProject();
    return project && !isFolder() && key() == project->projectContext().homePage();
}

bool ResourcesPagesTreeViewItem::isUnderConstruction() const
{
    WebPageData *page = pageOf(this);
    return page && page->isUnderConstruction(nullptr);
}

bool ResourcesPagesTreeViewItem::isMultilanguage() const
{
    WebProject *project = WebProject::currentProject();
    WebPageData *page = pageOf(this);
    return page && project->multilanguage().isMultilanguage() && page->isMultilanguage();
}

bool ResourcesPagesTreeViewItem::operator<(const QTreeWidgetItem &other) const
{
    const auto *item = dynamic_cast<const ResourcesPagesTreeViewItem *>(&other);
    if (!item)
        return VirtualTreeViewItem::operator<(other);
    if (isHomePage())
        return false;
    if (item->isHomePage())
        return true;
    const bool mine = isUnderConstruction();
    if (mine != item->isUnderConstruction())
        return mine;
    if (text(0).toLower() == item->text(0).toLower())
        return key() < item->key();
    return VirtualTreeViewItem::operator<(other);
}

void ResourcesPagesTreeViewItem::refreshIcon()
{
    if (isFolder()) {
        refreshFolderIcon();
        return;
    }
    setIcon(0, ResourcesPagesTreeView::pageIcon(isHomePage(), isMultilanguage()));
    setBackground(0, QBrush(QColor(255, 0, 0, isUnderConstruction() ? 20 : 0)));
}

void ResourcesPagesTreeViewItem::updateColumn(int column)
{
    if (column > 0)
        setData(column, Qt::DisplayRole, QString());
}

ResourcesPagesTreeView::ResourcesPagesTreeView(QWidget *parent, bool templates)
    : VirtualTreeView(parent)
{
    setTemplatesMode(templates);
    header()->hide();
    setKeepExtension(false);
    setPageSaved(true);
    setFoldersFirst(false);
    setRootIsDecorated(false);
    setIconSize(QSize(32, 32));
    setAnimated(true);
    initPageIcons();
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    resizeColumnToContents(0);
    connect(this, &VirtualTreeView::sig_current_changed, this, &ResourcesPagesTreeView::onItemChanged);
    ResourcesPagesTreeView::createActions();
    ResourcesPagesTreeView::updateActions();
}

void ResourcesPagesTreeView::initPageIcons()
{
    const QString folder = ApplicationSettings::getSkinImagesFolder() + QLatin1String("ctrl/web_page_ctrl/");
    const QPixmap plain(folder + QLatin1String("icon_file.png"));
    const QPixmap home(folder + QLatin1String("home_page.png"));
    const QPixmap flag(folder + QLatin1String("multilang_flag.png"));
    pageIcons[0] = QIcon(plain);
    pageIcons[1] = QIcon(home);
    pageIcons[2] = withFlag(plain, flag);
    pageIcons[3] = withFlag(home, flag);
}

QIcon ResourcesPagesTreeView::pageIcon(bool home, bool multilanguage)
{
    return pageIcons[(home ? 1 : 0) + (multilanguage ? 2 : 0)];
}

void ResourcesPagesTreeView::setTemplatesMode(bool flag)
{
    templatesMode = flag;
    setHeaderLabels({flag ? tr("Template Name") : tr("Page Name")});
}

VirtualTreeViewItem *ResourcesPagesTreeView::createItem(VirtualFolderNode *node)
{
    return new ResourcesPagesTreeViewItem(this, node);
}

void ResourcesPagesTreeView::createContextActions()
{
    QObject *receiver = parent();
    if (!receiver)
        return;
    if (templatesMode) {
        addElementAction = new QAction(QStringLiteral("Add new template"), this);
        connect(addElementAction, SIGNAL(triggered()), receiver, SLOT(newTemplate()));
    } else {
        setHomePageAction = new QAction(QStringLiteral("change home page"), this);
        connect(setHomePageAction, SIGNAL(triggered()), receiver, SLOT(setHomePage()));
        addElementAction = new QAction(QStringLiteral("Add new page"), this);
        connect(addElementAction, SIGNAL(triggered()), receiver, SLOT(newPage()));
    }
    duplicateAction = new QAction(QStringLiteral("Duplicate"), this);
    connect(duplicateAction, SIGNAL(triggered()), receiver, SLOT(duplicatePage()));
}

void ResourcesPagesTreeView::createActions()
{
    VirtualTreeView::createActions();
    if (!templatesMode) {
        if (setHomePageAction)
            setHomePageAction->setText(tr("Set as website home page"));
        if (addElementAction)
            addElementAction->setText(tr("Add new page"));
    } else if (addElementAction) {
        addElementAction->setText(tr("Add new template"));
    }
    if (duplicateAction)
        duplicateAction->setText(tr("Duplicate"));
}

void ResourcesPagesTreeView::updateActions()
{
    VirtualTreeView::updateActions();
    if (setHomePageAction)
        setHomePageAction->setEnabled(false);
    if (removeAction)
        removeAction->setEnabled(false);
    if (duplicateAction)
        duplicateAction->setEnabled(false);
    auto *item = static_cast<ResourcesPagesTreeViewItem *>(currentItem());
    if (!item || isReadOnly())
        return;
    // A page whose file does not read has nothing to copy.
    const WebProject *project = viewProject();
    if (duplicateAction)
        duplicateAction->setEnabled(!item->isFolder() && project && !project->unreadablePages().contains(item->key()));
    const bool home = item->isHomePage();
    if (setHomePageAction)
        setHomePageAction->setEnabled(!item->isFolder() && !home);
    if (removeAction)
        removeAction->setEnabled(isRemovalAllowed() && !home);
}

void ResourcesPagesTreeView::onItemChanged(VirtualTreeViewItem *item)
{
    Q_UNUSED(item);
    updateActions();
}

void ResourcesPagesTreeView::refreshAllItems()
{
    WebProject *project = viewProject();
    if (!project)
        return;
    setRootNode(templatesMode ? project->templatesDirectory() : project->pagesDirectory());
}

void ResourcesPagesTreeView::contextMenuEvent(QContextMenuEvent *event)
{
    Q_UNUSED(event);
    execContextMenu();
}

void ResourcesPagesTreeView::execContextMenu()
{
    QMenu menu(this);
    const bool commands = !isReadOnly() && pageSelector;
    if (commands && addElementAction)
        menu.addAction(addElementAction);
    fillContextMenu(&menu);
    if (commands && duplicateAction)
        menu.addAction(duplicateAction);
    if (commands && !templatesMode && setHomePageAction)
        menu.addAction(setHomePageAction);
    QAction *information = menu.addAction(tr("menu show element information"));
    connect(information, &QAction::triggered, this, &ResourcesPagesTreeView::showPageInformation);
    auto *item = static_cast<VirtualTreeViewItem *>(currentItem());
    information->setEnabled(item && !item->isFolder());
    ModalRunner::exec(&menu, QCursor::pos());
}

void ResourcesPagesTreeView::removeElements()
{
    removeCurrent();
}

void ResourcesPagesTreeView::removeCurrent()
{
    auto *item = static_cast<ResourcesPagesTreeViewItem *>(currentItem());
    if (!item || !isRemovalAllowed())
        return;
    if (selectedItems().size() > 1) {
        StylizedMessageBox::information(this, getApplicationName(),
                                        tr("warning_can_remove_folder_one_element_at_time"),
                                        tr("Select one element only."), QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
        return;
    }
    if (item->isFolder()) {
        if (item->childCount() > 0) {
            StylizedMessageBox::information(this, getApplicationName(),
                                            tr("warning_cant_remove_folder_because_contains_sub_elements"),
                                            tr("Delete the sub elements first."), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return;
        }
        VirtualTreeView::removeCurrent();
        return;
    }
    removePage(item->key());
}

void ResourcesPagesTreeView::removePage(const QString &key)
{
    WebProject *project = viewProject();
    if (!project || key.isEmpty() || !isRemovalAllowed() || key == project->projectContext().homePage())
        return;
    bool referencesCleared = false;
    if (project->isPageReferenced(key)) {
        PageReference reference(key);
        ReferenceViewerControl viewer(this,
                                      WebPageData::isTemplateFileName(key) ? ReferenceViewerControl::TemplateElement
                                                                           : ReferenceViewerControl::PageElement,
                                      &reference);
        if (ModalRunner::exec(&viewer) != QDialog::Accepted)
            return;
        referencesCleared = true;
    }
    const QString next = project->deletePage(key, referencesCleared);
    project->openPage(next, true);
}

void ResourcesPagesTreeView::showPageInformation()
{
    auto *item = static_cast<VirtualTreeViewItem *>(currentItem());
    WebProject *project = viewProject();
    if (!item || item->isFolder() || !project)
        return;
    QString language;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isHidden() && window->inherits("MainWindow")) {
            QMetaObject::invokeMethod(window, "currentLanguageCode", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, language));
            break;
        }
    }
    WebPageData *page = project->getPage(item->key());
    const QString htmlName = page ? page->getPageFileName(language) : QString();
    const QString text = tr("Source file:%1").arg(QLatin1String("<b> ") + item->key().toHtmlEscaped()
                                                  + QLatin1String(" </b>"))
        + QLatin1String("<br>")
        + tr("Html file:%1").arg(QLatin1String("<b> ") + htmlName.toHtmlEscaped() + QLatin1String(" </b>"));
    StylizedMessageBox::information(this, getApplicationName(), text, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}
