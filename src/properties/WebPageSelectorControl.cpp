/*
 * Builds a side panel with a language bar, a tree of pages, a tree of templates and a list of
 * thumbnails, and keeps its commands in step with the page the project shows. A change of item in
 * the focused tree stores the page key, and a zero timer then loads that page through the
 * controller. A thumbnail click is turned into a selection in the matching tree and so takes the
 * same path. Remove and home page act on the page shown, whereas duplicate acts on the tree in
 * use. Until initialize() has run with a project, the widget pointers are null and the public
 * methods allow for that.
 */
#include "properties/WebPageSelectorControl.h"

#include "app/Application.h"
#include "app/MultilanguageToolBar.h"
#include "generation/SitemapIndex.h"
#include "model/WebProject.h"
#include "properties/GlobalPageController.h"
#include "properties/PreviewPagesWidget.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/StylizedHeaderView.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

WebPageSelectorControl::WebPageSelectorControl(QWidget *parent)
    : QWidget(parent)
{
}

WebPageSelectorControl::~WebPageSelectorControl() = default;

// Without a project only the two pointers and the minimum size are set, and no content is built.
// currentLanguage is kept as a pointer and handed to the language bar, so the string must outlive
// the panel.
void WebPageSelectorControl::initialize(WebProject *project, GlobalPageController *pageController,
                                        QString *currentLanguage)
{
    languageCode = currentLanguage;
    controller = pageController;
    setMinimumSize(200, 500);
    if (!project)
        return;
    // A page chosen just before the site closed is not opened in the next one.
    connect(project, &WebProject::sig_project_closed, this, [this]() {
        // A timer already started still fires after this, but it then passes an empty key to
        // loadPage() rather than a key of the closed site.
        pendingPageKey.clear();
        updatePageCommands();
    });
    connect(project, &WebProject::sig_page_loaded, this, &WebPageSelectorControl::updatePageCommands);
    // Created without a text: retranslate(), called at the end, gives it one once both trees
    // exist.
    removeCommand = new QAction(this);
    connect(removeCommand, &QAction::triggered, this, &WebPageSelectorControl::removeElement);
    removeCommand->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 12, 4, 0);
    languageToolBar = new MultilanguageToolBar(this, languageCode);
    languageToolBar->hide();
    connect(languageToolBar, &MultilanguageToolBar::langChanged, this, &WebPageSelectorControl::langChanged);
    connect(languageToolBar, &MultilanguageToolBar::langDialogSettingsRequired, this,
            &WebPageSelectorControl::langDialogSettingsRequired);
    layout->addWidget(languageToolBar);
    // An empty slot between the language bar and the splitter, which addWidget() fills from
    // outside.
    extraLayout = new QVBoxLayout;
    layout->addLayout(extraLayout);
    splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter);

    // The splitter must exist by now, as createTree() inserts into it. Indexes 0 and 1 put the
    // pages above the templates, and the thumbnails follow at 2.
    pagesTree = createTree(false, 0);
    templatesTree = createTree(true, 1);

    previewWidget = new PreviewPagesWidget(this);
    previewWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    previewWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (controller)
        controller->previewWidget = previewWidget.data();
    connect(previewWidget, &PreviewImagesWidget::virtualItemSelectionChanged, this,
            &WebPageSelectorControl::onSelectionPreviewChanged);
    splitter->insertWidget(2, previewWidget);
    // These are weights, not pixels: Qt combines each one with the widget's initial size when it
    // shares out the height.
    splitter->setStretchFactor(0, 20);
    splitter->setStretchFactor(1, 15);
    splitter->setStretchFactor(2, 65);
    connect(pagesTree, &VirtualTreeView::sig_image_item_changed, previewWidget,
            &PreviewImagesWidget::refreshImageItem);
    previewWidget->setCustomPainting(true);
    retranslate();
}

// Builds one tree with its header in a container of its own and registers it with the controller.
// The caller stores the result only on return, so during this call pagesTree or templatesTree is
// still null for the tree being built.
ResourcesPagesTreeView *WebPageSelectorControl::createTree(bool templates, int index)
{
    // Needs no parent here, because insertWidget() below hands it to the splitter, which then owns
    // it.
    auto *container = new QWidget;
    auto *box = new QVBoxLayout(container);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    auto *tree = new ResourcesPagesTreeView(this, templates);
    tree->createContextActions();
    tree->setPageSelector(this);
    tree->setReadOnly(false);
    // Both trees share this slot, which finds out through activeTree() which one the user is
    // working in.
    connect(tree, &VirtualTreeView::sig_current_changed, this, &WebPageSelectorControl::onCurrentPageChanged);
    if (controller) {
        if (templates)
            controller->templatesTree = tree;
        else
            controller->pagesTree = tree;
        // A page renamed in the tree (a new page gets its name there) is renamed under its
        // thumbnail too.
        connect(tree, &QTreeWidget::itemChanged, controller.data(), &GlobalPageController::scheduleReloadPreview);
    }
    box->addWidget(tree);
    auto *header = new StylizedHeaderView(templates ? tr("Template Name") : tr("Page Name"), tree);
    header->addActionButton(tree->getAddElementAction(), QStringLiteral(":/mini_icones/add_mini.png"));
    auto *menuAction = new QAction(this);
    connect(menuAction, &QAction::triggered, tree, &ResourcesPagesTreeView::execContextMenu);
    header->addActionButton(menuAction, QStringLiteral(":/mini_icones/edit_properties_mini.png"));
    tree->setHeader(header);
    header->show();
    splitter->insertWidget(index, container);
    return tree;
}

void WebPageSelectorControl::addWidget(QWidget *widget)
{
    if (extraLayout)
        extraLayout->addWidget(widget);
}

void WebPageSelectorControl::setMultilanguageSettings(MultilanguageSettings *settings)
{
    if (languageToolBar)
        languageToolBar->setMultilanguageSettings(settings);
    // Sent even when there is no language bar yet, so listeners hear of every call.
    emit langGlobalSettingsChanged();
}

void WebPageSelectorControl::setMultilanguageSwitch(bool on)
{
    if (languageToolBar)
        languageToolBar->setMultilanguageEnabled(on);
}

void WebPageSelectorControl::retranslate()
{
    for (ResourcesPagesTreeView *tree : {pagesTree.data(), templatesTree.data()}) {
        if (!tree)
            continue;
        tree->createActions();
        // No pointer to the header is kept, so it is fetched from the tree; a header of another
        // class keeps its title.
        if (auto *header = qobject_cast<StylizedHeaderView *>(tree->header())) {
            header->setTitle(tree == pagesTree ? tr("Page Name") : tr("Template Name"));
            // A header view paints on its viewport, so the repaint is asked of that and not of the
            // header itself.
            header->viewport()->update();
        }
    }
    updateRemoveActionText();
}

ResourcesPagesTreeView *WebPageSelectorControl::getPagesTree() const
{
    return pagesTree;
}

ResourcesPagesTreeView *WebPageSelectorControl::getTemplatesTree() const
{
    return templatesTree;
}

PreviewPagesWidget *WebPageSelectorControl::getPreviewWidget() const
{
    return previewWidget;
}

MultilanguageToolBar *WebPageSelectorControl::getLanguageToolBar() const
{
    return languageToolBar;
}

QAction *WebPageSelectorControl::removeAction() const
{
    return removeCommand;
}

// Null until initialize() has built the tree, so callers must test the result; the template and
// home-page getters behave the same way.
QAction *WebPageSelectorControl::newPageAction() const
{
    return pagesTree ? pagesTree->getAddElementAction() : nullptr;
}

QAction *WebPageSelectorControl::newTemplateAction() const
{
    return templatesTree ? templatesTree->getAddElementAction() : nullptr;
}

QAction *WebPageSelectorControl::homePageAction() const
{
    return pagesTree ? pagesTree->getSetHomePageAction() : nullptr;
}

namespace {

// The widget takes the keys of its window: the window need not be active, as when a click reaches
// the tree before its window is activated again after a dialog, or on a platform that activates
// none.
bool hasWindowFocus(const QWidget *widget)
{
    if (widget->hasFocus())
        return true;
    // A window remembers which child had the focus even while it is inactive, whereas hasFocus()
    // is then false.
    const QWidget *window = widget->window();
    return window && window->focusWidget() == widget;
}

} // namespace

// The isEditing() test is needed because an open in-place editor holds the focus instead of its
// tree. The result is null when the focus is elsewhere, for example in the thumbnails, and callers
// then do nothing.
ResourcesPagesTreeView *WebPageSelectorControl::activeTree() const
{
    if (pagesTree && (hasWindowFocus(pagesTree) || pagesTree->isEditing()))
        return pagesTree;
    if (templatesTree && (hasWindowFocus(templatesTree) || templatesTree->isEditing()))
        return templatesTree;
    return nullptr;
}

// Looks the project's current page name up in the pages tree, then in the templates tree. The
// result does not depend on focus or selection; it is null when the project is closed, shows no
// page, or shows one that neither tree lists.
VirtualTreeViewItem *WebPageSelectorControl::shownPageItem() const
{
    WebProject *project = WebProject::currentProject();
    const QString key = project && project->isOpen() ? project->currentPageName() : QString();
    if (key.isEmpty())
        return nullptr;
    for (ResourcesPagesTreeView *tree : {pagesTree.data(), templatesTree.data()}) {
        if (VirtualTreeViewItem *item = tree ? tree->findItem(key) : nullptr)
            return item;
    }
    return nullptr;
}

void WebPageSelectorControl::updateRemoveActionText()
{
    if (!removeCommand)
        return;
    const VirtualTreeViewItem *shown = shownPageItem();
    // With no page shown this is false, so the action falls back to the wording for pages.
    const bool templates = shown && templatesTree && shown->treeWidget() == templatesTree.data();
    removeCommand->setText(templates ? tr("Remove the current master") : tr("Remove the current page"));
}

// Works out both commands afresh from the page shown, so it can be called at any time. With the
// home page shown both are disabled; with a template shown the home command is disabled, while
// remove depends on what its tree permits; with no page shown both are disabled.
void WebPageSelectorControl::updatePageCommands()
{
    WebProject *project = WebProject::currentProject();
    VirtualTreeViewItem *shown = shownPageItem();
    // The cast holds because shownPageItem() searches only the two page trees.
    auto *tree = shown ? static_cast<ResourcesPagesTreeView *>(shown->treeWidget()) : nullptr;
    const bool home = shown && project && shown->key() == project->projectContext().homePage();
    updateRemoveActionText();
    if (removeCommand)
        removeCommand->setEnabled(tree && !tree->isReadOnly() && tree->isRemovalAllowed() && !home);
    if (QAction *homeAction = homePageAction())
        homeAction->setEnabled(tree && tree == pagesTree && !home);
}

void WebPageSelectorControl::onCurrentPageChanged(VirtualTreeViewItem *item)
{
    // The tree set its own actions by its new item; the panel's follow the page shown.
    updatePageCommands();
    // A current item changed by code while neither tree has the focus or an editor stops here and
    // loads nothing.
    ResourcesPagesTreeView *tree = activeTree();
    if (!item || !tree)
        return;
    if (!item->isFolder()) {
        pendingPageKey = item->key();
        // The trees follow the page that opens without opening it again: a load waiting meanwhile
        // could run while the next site is read.
        WebProject *project = WebProject::currentProject();
        // The load starts only after the tree's signal has returned. If the item changes from A to
        // B before the timers fire, both timers read the stored key and ask for B.
        if (!project || project->currentPageName() != pendingPageKey)
            QTimer::singleShot(0, this, &WebPageSelectorControl::onTemporizedCurrentPageChanged);
    }
}

void WebPageSelectorControl::onTemporizedCurrentPageChanged()
{
    if (controller)
        controller->loadPage(pendingPageKey);
}

// Acts on the page shown, whichever widget has the focus. The item is not used after removePage(),
// and the commands are worked out again because another page, or none, may be shown by then.
void WebPageSelectorControl::removeElement()
{
    VirtualTreeViewItem *shown = shownPageItem();
    if (shown)
        static_cast<ResourcesPagesTreeView *>(shown->treeWidget())->removePage(shown->key());
    updatePageCommands();
}

void WebPageSelectorControl::newPage()
{
    // The first argument tells a page from a template: newTemplate() passes true there.
    if (WebProject *project = WebProject::currentProject())
        project->newPage(false, true);
}

void WebPageSelectorControl::newTemplate()
{
    if (WebProject *project = WebProject::currentProject())
        project->newPage(true, true);
}

// Copies the current item of the tree in use, which need not be the page shown. Nothing happens
// without a focused tree, on a folder, or for a key the project has no page for.
void WebPageSelectorControl::duplicatePage()
{
    WebProject *project = WebProject::currentProject();
    ResourcesPagesTreeView *tree = activeTree();
    if (!project || !tree)
        return;
    auto *item = static_cast<VirtualTreeViewItem *>(tree->currentItem());
    if (!item || item->isFolder() || !project->getPage(item->key()))
        return;
    project->duplicatePage(item->key());
}

// Makes the page shown the home page after a confirmation. A template, or the page that is already
// home, is turned away before the question is asked.
void WebPageSelectorControl::setHomePage()
{
    WebProject *project = WebProject::currentProject();
    VirtualTreeViewItem *item = shownPageItem();
    if (!project || !pagesTree || !item || item->treeWidget() != pagesTree.data()
        || item->key() == project->projectContext().homePage())
        return;
    // Copied before the box opens, because the box runs its own event loop and the tree could
    // change meanwhile; the item is not used again below.
    const QString key = item->key();
    const int answer = StylizedMessageBox::question(this, getApplicationName(),
                                                    tr("are_you_sure_you_want_to_change_home_page"),
                                                    tr("The selected page will be set as home page."), QString(),
                                                    QDialogButtonBox::Yes | QDialogButtonBox::No,
                                                    QDialogButtonBox::No);
    // A box closed without an answer changes nothing either.
    if (answer != QDialogButtonBox::Yes)
        return;
    // Must come before the pages are marked, since they are written for the home page in force at
    // that moment.
    project->projectContext().setHomePage(key);
    project->markAllPagesModified(true);
    if (SitemapIndex *sitemap = project->sitemapIndex())
        sitemap->touch();
    project->updateScreenshot();
    // The pages were written again at once: the site's file names the home page they were made for.
    project->saveProjectOrTell();
    pagesTree->refreshAllIcons();
    // The tree's own actions follow the new home page too.
    pagesTree->updateActions();
    updatePageCommands();
}

// Passes a thumbnail click on to the tree that lists the page; the page itself is loaded by
// onCurrentPageChanged(), not here.
void WebPageSelectorControl::onSelectionPreviewChanged()
{
    if (!previewWidget || !controller)
        return;
    auto *thumbnail = static_cast<PreviewImageItem *>(previewWidget->currentItem());
    if (!thumbnail)
        return;
    VirtualTreeViewItem *item = controller->findItem(thumbnail->key());
    if (!item)
        return;
    auto *tree = static_cast<VirtualTreeView *>(item->treeWidget());
    // The focus has to move first: onCurrentPageChanged() ignores a change in a tree that
    // activeTree() does not return, so the page would not load.
    tree->setFocus(Qt::OtherFocusReason);
    tree->selectKeys({thumbnail->key()});
    tree->setCurrentItem(item);
}

// The key is not looked up first: each tree is asked in turn, whether it lists the page or not.
void WebPageSelectorControl::refreshWebPage(const QString &key)
{
    for (ResourcesPagesTreeView *tree : {pagesTree.data(), templatesTree.data()}) {
        if (tree)
            tree->emitImageItemChanged(key);
    }
}

void WebPageSelectorControl::refreshAllIcons()
{
    for (ResourcesPagesTreeView *tree : {pagesTree.data(), templatesTree.data()}) {
        if (tree)
            tree->refreshAllIcons();
    }
}

void WebPageSelectorControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Resizes can arrive before initialize() has built the thumbnails, hence the test.
    if (previewWidget && controller)
        controller->reloadPreview(true);
}
