/*
 * Puts one page of the open project on the canvas and writes the edited canvas back into it.
 * setupView has to run first, as the scene it creates holds the components the other methods work
 * on. onWebProject_reading_page fills that scene from the template's components and the page's
 * own, and onWebProject_saving_page replaces the page's component list with clones of the editable
 * ones. The two language codes set by updateLanguageCodes decide which components are shown. A
 * change in the scene marks the page modified, which starts the timer that redraws the page's
 * snapshot.
 */
#include "canvas/WysiwygTessalineView.h"

#include "canvas/CanvasDialogs.h"
#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/common/ComponentKindRegistry.h"
#include "components/common/VrenkDataGeneric.h"
#include "generation/CanvasNoticeItem.h"
#include "inspector/WysiwygInspector.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "model/MultilanguageSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/SiteVisitable.h"
#include "references/SiteVisitor.h"
#include "references/VirtualFileRecord.h"
#include "util/AsyncImage.h"
#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"
#include "util/ImageLoadRequest.h"
#include "values/LanguageDependantData.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

WysiwygTessalineView::WysiwygTessalineView(QWidget *parent)
    : WysiwygView(parent)
    , snapshotTimer(new QTimer)
{
    resourcesPath = QStringLiteral("datas/skins/default/images/wysiwyg/");
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

WysiwygTessalineView::~WysiwygTessalineView()
{
    // The timer was created without a parent, so no QObject tree frees it.
    delete snapshotTimer;
}

// Creates the scene and ties the chain that follows an edit: sceneModified calls setModified, the
// view's modified signal reaches onPageModified, and that starts the snapshot timer. The scene is
// set before initializeView runs.
void WysiwygTessalineView::setupView(QWidget *mainWindow)
{
    setInspectorParent(mainWindow);
    // A view without a parent keeps its scene itself.
    auto *siteScene = new WysiwygVrenkScene(parent() ? parent() : this);
    setWysiwygScene(siteScene);
    // setModified is overloaded; the empty qOverload picks the form without arguments, which suits
    // a signal that carries none.
    connect(siteScene, &WysiwygScene::sceneModified, this, qOverload<>(&WysiwygView::setModified));
    setUndoHistoryEmptyLabel(QStringLiteral("<") + tr("Begin page") + QStringLiteral(">"));
    connect(snapshotTimer, &QTimer::timeout, this, &WysiwygTessalineView::onTimeoutSnapshot);
    connect(this, &WysiwygView::modified, this, &WysiwygTessalineView::onPageModified);
    if (siteScene->transferLanguagesAction) {
        connect(siteScene->transferLanguagesAction.data(), &QAction::triggered, this,
                &WysiwygTessalineView::transfertLanguagesDatas);
    }
    initializeView();
}

void WysiwygTessalineView::initializeView()
{
    WysiwygView::initializeView();
}

WysiwygVrenkScene *WysiwygTessalineView::getSiteScene() const
{
    // Gives null when there is no scene yet or when the scene is of another class, so callers test
    // the result before using its actions.
    return qobject_cast<WysiwygVrenkScene *>(getScene());
}

// Asks the registry for its sheets and hands them to the inspector in the order received. Without
// an inspector nothing is created.
void WysiwygTessalineView::registerInspectorSheets()
{
    WysiwygInspector *sheetsOwner = inspector.data();
    if (!sheetsOwner)
        return;
    const QList<WysiwygInspectorSheet *> sheets = ComponentKindRegistry::instance().createSheets(sheetsOwner);
    for (WysiwygInspectorSheet *sheet : sheets)
        sheetsOwner->addSheet(sheet);
}

// Looks at the page's own setting alone. updateLanguageCodes also requires the project to be
// multilingual before it fills a code.
bool WysiwygTessalineView::isCurrentPageMultilingual() const
{
    return page && page->multilanguage().isSupported();
}

// Applies the language codes to what is already on the scene. Editable components belong to the
// page and are tested against currentLangCode; the others come from the template and are tested
// against the template page and masterLangCode.
void WysiwygTessalineView::refreshComponentsVisibility()
{
    WysiwygScene *current = getScene();
    if (!current)
        return;
    WebPageData *templatePage = page ? page->getTemplatePage() : nullptr;
    const QList<QGraphicsItem *> all = current->items();
    for (QGraphicsItem *graphicsItem : all) {
        // The scene also holds items that are not components, such as the "Under Construction"
        // label. The type test is what makes the static_cast below valid.
        if (graphicsItem->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(graphicsItem);
        const auto *data = dynamic_cast<const VrenkDataGeneric *>(component->getComponentData());
        if (!data)
            continue;
        const bool shown = component->isEditable()
                               ? data->isShownInLanguage(page, currentLangCode)
                               : data->isShownInLanguage(templatePage ? templatePage : page, masterLangCode);
        component->setVisible(shown);
    }
    current->update();
}

// The argument is not used: updateLanguageCodes reads the new language through languageSelection.
// The codes have to be updated before visibility is computed and the components are redrawn, since
// both depend on them.
void WysiwygTessalineView::onSelectorLangChanged(QString)
{
    WysiwygScene *current = getScene();
    if (!page || !current)
        return;
    WebPageData *templatePage = page->getTemplatePage();
    // Ends an edit in place while the language codes are still those it was begun under.
    current->leaveEditMode();
    updateLanguageCodes();
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *graphicsItem : all) {
        if (graphicsItem->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(graphicsItem);
        const auto *data = dynamic_cast<const VrenkDataGeneric *>(component->getComponentData());
        if (!data)
            continue;
        if (component->isEditable())
            component->setVisible(data->isShownInLanguage(page, currentLangCode));
        else if (templatePage)
            component->setVisible(data->isShownInLanguage(templatePage, masterLangCode));
    }
    refreshAllComponents();
    current->selectionChange(true);
}

// Returns the record held by the new canvas item, or null when there is no scene or the scene
// added nothing.
ComponentDataBase *WysiwygTessalineView::addNewComponent(const QString &dataClassName, const QString &undoText)
{
    WysiwygScene *current = getScene();
    WysiwygComponent *item = current ? current->addNewElement(dataClassName, undoText) : nullptr;
    return item ? item->getComponentData() : nullptr;
}

// The returned pointers still belong to the page. onWebProject_saving_page deletes the records of
// placeable kinds and puts clones in their place, so a list obtained here must not be kept across
// a save. Objects that are not components are left out, and a null page gives an empty list.
QList<ComponentDataBase *> WysiwygTessalineView::pageComponents(WebPageData *p)
{
    QList<ComponentDataBase *> list;
    if (!p)
        return list;
    for (XmlMapping *object : std::as_const(p->components())) {
        if (auto *data = dynamic_cast<ComponentDataBase *>(object))
            list.append(data);
    }
    return list;
}

// Sets the language of the page's own components and that of the template's. With "fr" selected
// and a page that supports languages, currentLangCode becomes "fr", and so does masterLangCode if
// the template supports them too. If the page does not, currentLangCode stays empty and such a
// template shows the project's default language. A project with one language leaves both empty.
// Without a project, page or selection the former codes stay.
void WysiwygTessalineView::updateLanguageCodes()
{
    WebProject *project = WebProject::currentProject();
    if (!project || !page || !languageSelection)
        return;
    currentLangCode.clear();
    masterLangCode.clear();
    if (!project->multilanguage().isMultilanguage())
        return;
    const bool own = page->multilanguage().isSupported();
    if (own)
        currentLangCode = *languageSelection;
    WebPageData *templatePage = page->getTemplatePage();
    if (templatePage && templatePage->multilanguage().isSupported())
        masterLangCode = own ? *languageSelection : project->getDefaultLangCode();
}

// A page based on a template shows the template's background instead of its own.
void WysiwygTessalineView::refreshPageBackground()
{
    if (!page)
        return;
    WebPageData *templatePage = page->getTemplatePage();
    applyPageBackground(templatePage ? templatePage : page);
}

void WysiwygTessalineView::applyPageBackground(WebPageData *p)
{
    WysiwygScene *current = getScene();
    if (!p || !current)
        return;
    PageBackground background = p->background();
    setAlignment(background.workspace().isCentered() ? (Qt::AlignHCenter | Qt::AlignTop)
                                                     : (Qt::AlignLeft | Qt::AlignTop));
    const QColor colour = background.color().color();
    current->setBackgroundBrush(QBrush(colour.isValid() ? colour : QColor(Qt::white)));
    // Forgets a loader still at work for the former background, so that updateBackgroundPixmap
    // ignores its late result.
    backgroundLoader = nullptr;
    WebProject *project = WebProject::currentProject();
    if (!background.imageRef().isEmpty() && project) {
        auto *loader = new AsyncImage(this);
        loader->setAutoDelete(true);
        // Registered before load() starts, because updateBackgroundPixmap accepts a picture only
        // from the loader stored here.
        backgroundLoader = loader;
        loader->load(ImageLoadRequest(project->projectContext().imagesPath() + background.imageRef()), this,
                     SLOT(updateBackgroundPixmap()), true);
    }
    updateSceneRect();
}

// Works only as a slot, since it finds the loader through sender(). A loader that is no longer the
// current one is dropped; otherwise a slow image of the former page could cover the background of
// the present one. The texture goes onto a copy of the brush already set, which keeps the colour
// chosen by applyPageBackground.
void WysiwygTessalineView::updateBackgroundPixmap()
{
    auto *loader = qobject_cast<AsyncImage *>(sender());
    WysiwygScene *current = getScene();
    if (!loader || loader != backgroundLoader || !current)
        return;
    QBrush brush = current->backgroundBrush();
    brush.setTexture(loader->pixmap());
    current->setBackgroundBrush(brush);
}

// The area is at least the workspace and grows to the right and bottom edges of the components.
// With a workspace of 960 by 600 and components reaching x 1000 and y 700, w is 1000 and h is 700,
// so the scene rectangle starts at -10, 0 and measures 1020 by 710: a margin of 10 on the left, on
// the right and below. As stored records count as well, a component moved inwards frees its old
// room only after a save.
void WysiwygTessalineView::updateSceneRect()
{
    WysiwygScene *current = getScene();
    if (!page || !current)
        return;
    // The page's own components as stored, and as the canvas holds them before the next save: one
    // placed below a full page keeps the page grown.
    QList<ComponentDataBase *> own = pageComponents(page);
    for (const WysiwygComponent *item : std::as_const(current->components)) {
        if (item->isEditable() && item->getComponentData())
            own.append(item->getComponentData());
    }
    const QRectF bounds = WysiwygScene::boundingRectOfData(own);
    WebPageData *templatePage = page->getTemplatePage();
    const QSize size = (templatePage ? templatePage : page)->background().workspace().size();
    const int w = int(std::max<double>(size.width(), bounds.x() + bounds.width()));
    const int h = int(std::max<double>(size.height(), bounds.y() + bounds.height()));
    current->setSceneRect(-10, 0, w + 20, h + 10);
}

// Template components are passed over here; just the page's own records are told of the new
// settings.
void WysiwygTessalineView::notifySiteSettingsChanged()
{
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        if (!component->isEditable())
            continue;
        if (auto *data = dynamic_cast<VrenkDataGeneric *>(component->getComponentData()))
            data->siteSettingsChanged();
    }
}

// Without an open project the press never reaches the scene, and ignoring it lets the parent
// widget have it.
void WysiwygTessalineView::mousePressEvent(QMouseEvent *event)
{
    if (WebProject::currentProject())
        QGraphicsView::mousePressEvent(event);
    else
        event->ignore();
}

// With a selection the double click goes on to the scene, where a component can take it. With none
// selected it opens the page properties through the scene's action.
void WysiwygTessalineView::mouseDoubleClickEvent(QMouseEvent *event)
{
    WysiwygVrenkScene *current = getSiteScene();
    if (current && current->countSelectedComponents() > 0)
        QGraphicsView::mouseDoubleClickEvent(event);
    else if (current && current->pagePropertiesAction)
        current->pagePropertiesAction->trigger();
}

void WysiwygTessalineView::drawForeground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawForeground(painter, rect);
    if (!page || !underConstructionLabel)
        return;
    const bool underConstruction = page->isUnderConstruction();
    if (underConstruction) {
        // The label is a scene item, so it would scroll away with the page. Its position is worked
        // out again at each paint from the viewport point 3, 3, which keeps it in the visible
        // corner whatever the scrolling or zoom.
        const QPointF corner = mapToScene(QPoint(3, 3));
        // Moving an item during a paint asks for another paint, so it is moved only when the
        // corner has changed.
        if (underConstructionLabel->pos() != corner)
            underConstructionLabel->setPos(corner);
    }
    underConstructionLabel->setVisible(underConstruction);
}

// Page properties and language transfer

namespace {

// The components of the page start every language with the texts they showed for all of them, so
// giving a page texts per language never blanks it; a language with texts of its own keeps them.
void seedComponentLanguages(WysiwygScene *scene, const QStringList &languages)
{
    if (!scene)
        return;
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        ComponentDataBase *data = component->getComponentData();
        // This changes the records on the canvas, not those stored in the page; they reach the
        // page when it is next saved. Template components are not touched.
        if (component->isEditable() && data)
            data->startLanguagesWith(QString(), languages);
    }
}

} // namespace

void WysiwygTessalineView::editPageProperties_langTab()
{
    editPageProperties(QStringLiteral("tab_multilangage"));
}

void WysiwygTessalineView::editPageProperties()
{
    editPageProperties(QString());
}

// Runs the dialog on a copy of the page's settings and writes them back only when it is accepted.
// The page is then saved and read again, so the order matters: components are seeded and the page
// is marked modified before the save, and the canvas is rebuilt after it.
void WysiwygTessalineView::editPageProperties(const QString &tabName)
{
    WebProject *project = WebProject::currentProject();
    CanvasDialogs *dialogs = CanvasDialogs::installed();
    if (!project || !page || !dialogs)
        return;
    // These three values are taken before the dialog, to be compared with the new ones afterwards:
    // they decide on seeding the languages, updating the search words and marking the other pages.
    const bool multilingual = project->multilanguage().isMultilanguage() && page->multilanguage().isSupported();
    const QString customName = page->customPageName();
    const bool passwordProtected = page->isPasswordProtected();

    CanvasDialogs::PageProperties edited;
    edited.background = page->background();
    edited.languageDatas = page->languageDatas();
    edited.multilanguage = multilingual;
    if (!dialogs->editPageProperties(this, tabName, page, currentLangCode, edited))
        return;

    PageMultilanguageSettings settings = page->multilanguage();
    settings.setSupported(edited.multilanguage);
    page->setMultilanguage(settings);
    page->setLanguageDatas(edited.languageDatas);
    // Seeds only when the page passes from one common text to texts per language, in a project
    // that has several languages. A page that already had them is left as it is.
    if (!multilingual && project->multilanguage().isMultilanguage() && edited.multilanguage)
        seedComponentLanguages(getScene(), project->multilanguage().languages());
    // Needs the new multilanguage settings to be on the page already, since updateLanguageCodes
    // reads them from there.
    refreshAfterLanguageChange();
    page->setBackground(edited.background);
    page->setProtected(edited.pageProtected);
    if (page->isPasswordProtected() != passwordProtected)
        page->updateSearchWords();
    project->searchIndex()->touch();
    project->sitemapIndex()->touch();
    // onWebProject_saving_page returns early for an unmodified canvas, which would leave the
    // seeded texts out of the page. The flag therefore has to be set before savePage.
    setModified(true);
    QString current;
    project->savePage(current);
    project->updateScreenshot();
    // Links to the page carry its custom name.
    if (edited.background.custom_page_name != customName)
        project->markAllPagesModified(true);
    // The site's indexes were touched for the page written at OK: the site's file is written with it.
    project->saveProjectOrTell();
    // The canvas, language codes, background and undo history start again from the saved page.
    onWebProject_reading_page(page);
    emit pagePropertiesChanged();
}

// Copies the texts of a chosen language into the current one, first in the page's own language
// record, then in each editable component. The page's record is changed directly, while the
// components' changes go together through a single registerPropertyChange call.
void WysiwygTessalineView::transfertLanguagesDatas()
{
    WebProject *project = WebProject::currentProject();
    WysiwygScene *current = getScene();
    CanvasDialogs *dialogs = CanvasDialogs::installed();
    if (!project || !page || !current || !dialogs)
        return;
    QString source;
    if (!dialogs->chooseTransferSource(this, currentLangCode, project->multilanguage().languages(), source))
        return;

    LanguageDependantData *target = page->languageData(currentLangCode, true);
    LanguageDependantData *origin = page->languageData(source, true);
    if (target && origin && target != origin) {
        // The dump is that of the source language, so the target's own code is kept aside and put
        // back. Without this the target record could end up under the source's code.
        const QString targetCode = target->lang();
        target->fromString(origin->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
        target->setLang(targetCode);
    }

    SiteVisitor visitor;
    visitor.initLanguageTransfer(source, currentLangCode);
    QList<QGraphicsItem *> changed;
    QStringList dumps;
    const QList<QGraphicsItem *> all = current->items();
    for (QGraphicsItem *item : all) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        WysiwygModuleGeneric *module = component->getModule();
        if (!component->isEditable() || !module)
            continue;
        // The visitor changes a snapshot, and its dump becomes the new state to register. The
        // component's current record is passed beside it as the state before the change.
        ComponentDataBase *snapshot = module->getDataSnapshot();
        auto *visitable = dynamic_cast<SiteVisitable *>(snapshot);
        if (!visitable)
            continue;
        visitable->acceptVisitor(&visitor);
        module->onPropertyChanged(nullptr, component->getComponentData(), snapshot);
        // The two lists run in parallel: dumps at an index belongs to the item at the same index
        // in changed. Both are therefore filled together, after the last test that can skip a
        // component.
        dumps.append(snapshot->toString(QStringLiteral("dump"), true));
        changed.append(item);
    }
    // No component took part: the page record changed all the same, but no empty step goes into the history.
    if (changed.isEmpty()) {
        setModified(true);
        return;
    }
    current->registerPropertyChange(changed, dumps);
    for (QGraphicsItem *item : std::as_const(changed)) {
        if (WysiwygModuleGeneric *module = static_cast<WysiwygComponent *>(item)->getModule())
            module->updateFromData(QString());
    }
}

// Page lifecycle

void WysiwygTessalineView::refreshAfterLanguageChange()
{
    WysiwygScene *current = getScene();
    if (!current)
        return;
    // The same order as in onSelectorLangChanged: end the edit in place, change the codes, then
    // redraw. Visibility is not worked out here; editPageProperties gets it by reading the page
    // again.
    current->leaveEditMode();
    updateLanguageCodes();
    refreshAllComponents();
    current->selectionChange(true);
}

// Rebuilds the canvas from the page's stored records. Changes not yet written by
// onWebProject_saving_page are lost, along with the undo history.
void WysiwygTessalineView::reloadPage()
{
    if (page)
        onWebProject_reading_page(page);
}

// Replaces everything on the canvas with page p. A null p is allowed and leaves an empty canvas
// that takes no components. The language codes are set before the insertions, which use them to
// hide components of other languages.
void WysiwygTessalineView::onWebProject_reading_page(WebPageData *p)
{
    WysiwygScene *current = getScene();
    if (!current)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    page = p;
    pageName = p ? p->fileName() : QString();
    clearNotice();
    current->setTakesComponents(p != nullptr);
    updateLanguageCodes();
    emit pagePropertiesChanged();
    current->clearScene();
    // Made after clearScene, so that the new label is not among the items being cleared. It stays
    // hidden until drawForeground finds the page under construction.
    underConstructionLabel = new CanvasNoticeItem(tr("Under Construction"));
    underConstructionLabel->hide();
    current->addItem(underConstructionLabel);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);

    const QList<ComponentDataBase *> own = pageComponents(p);
    WebPageData *templatePage = p ? p->getTemplatePage() : nullptr;
    const QList<ComponentDataBase *> templ = pageComponents(templatePage);
    refreshPageBackground();
    // Template components first, shown per master language; the page's own per current language.
    const auto insertAll = [&](const QList<ComponentDataBase *> &list, const QString &origin, WebPageData *owner,
                               const QString &language) {
        for (ComponentDataBase *d : list) {
            // Kinds without a canvas module stay in the page alone (see the saving).
            if (!WysiwygScene::isPlaceable(d))
                continue;
            WysiwygComponent *item = current->insertComponent(d, origin, nullptr, false);
            if (!item)
                continue;
            // Ties the record to the page it comes from: the template page for its components, p
            // for the page's own.
            if (auto *data = dynamic_cast<VrenkDataGeneric *>(item->getComponentData()))
                data->setPageKey(owner);
            const auto *source = dynamic_cast<const VrenkDataGeneric *>(d);
            if (source && !source->isShownInLanguage(p, language))
                item->hide();
        }
    };
    insertAll(templ, QStringLiteral("template"), templatePage, masterLangCode);
    insertAll(own, QStringLiteral("new"), p, currentLangCode);
    current->renumberZValues(true);
    // Loading is not an edit: the steps and the modified flag that the insertions may have left
    // are dropped once the last component is in. Otherwise the user could undo the loading itself.
    current->undoStack.clear();
    QApplication::restoreOverrideCursor();
    setModified(false);
    current->updateActionsState();
    setFocus(Qt::OtherFocusReason);
    emit shownPageChanged();
}

// Writes what the scene holds into p, so p has to be the page on the canvas. The old records are
// deleted and replaced by clones of the editable components; template components stay out, as they
// belong to the template's page.
void WysiwygTessalineView::onWebProject_saving_page(WebPageData *p, bool refreshSnapshot)
{
    WebProject *project = WebProject::currentProject();
    WysiwygScene *current = getScene();
    if (!project || !p || !current)
        return;
    // A text being typed goes into the history first, so that the page is saved with it.
    current->leaveEditMode();
    if (!isModified())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    updateResourceUsage(project, p->fileName());
    if (isModified())
        p->markModified();
    QList<XmlMapping *> &list = p->components();
    // Records of kinds that the canvas cannot show were never on the scene: they go back
    // untouched, each at the place it held in the page.
    QList<QPair<qsizetype, XmlMapping *>> kept;
    // For a stored list A, X, B where X cannot be placed, X is kept with index 1 while A and B are
    // deleted. The scene then gives two clones, and X goes back between them.
    for (qsizetype i = 0; i < list.size(); ++i) {
        auto *data = dynamic_cast<ComponentDataBase *>(list.at(i));
        if (data && !WysiwygScene::isPlaceable(data))
            kept.append({i, list.at(i)});
        else
            delete list.at(i);
    }
    list.clear();
    const QList<QGraphicsItem *> all = current->items();
    for (QGraphicsItem *item : all) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        if (!component->isEditable() || !component->getComponentData())
            continue;
        // The page gets a clone because both sides free their records: the next save deletes the
        // page's, while the canvas goes on editing its own.
        list.append(component->getComponentData()->clone());
    }
    for (const auto &entry : std::as_const(kept))
        list.insert(std::min(entry.first, list.size()), entry.second);
    if (refreshSnapshot) {
        setModified(false);
        // Stopped after setModified, because onPageModified starts the timer whatever the value of
        // the flag, and the picture is drawn right below anyway.
        snapshotTimer->stop();
        createSnapShot(p, true);
        // For a template, the pages based on it are announced too. Their pictures are not redrawn
        // here; only the signal is sent.
        if (p->isTemplate()) {
            const QString name = p->fileName();
            const QStringList pages = project->getPagesList(WebProject::PageListPages);
            for (const QString &other : pages) {
                WebPageData *based = project->getPage(other);
                if (based && based->background().templateName() == name)
                    emit sig_snapShotWebPageChanged(other);
            }
        }
    }
    QApplication::restoreOverrideCursor();
}

// Visits the components on the canvas rather than those stored in the page, so unsaved changes
// count. The owner name is set first, so that the visitor knows the page before it meets any
// component.
void WysiwygTessalineView::visitPage(SiteVisitor *visitor)
{
    WysiwygScene *current = getScene();
    if (!visitor || !page || !current || page->fileName().isEmpty())
        return;
    visitor->setOwnerName(page->fileName());
    page->background().acceptVisitor(visitor, page->fileName());
    const QList<QGraphicsItem *> all = current->items();
    for (QGraphicsItem *item : all) {
        if (item->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(item);
        if (!component->isEditable())
            continue;
        if (auto *data = dynamic_cast<VrenkDataGeneric *>(component->getComponentData()))
            data->acceptVisitor(visitor);
    }
}

// The page's former entries are removed first, so that a resource it no longer uses disappears
// from the index. Each kind then takes a pass with its own visitor. As visitPage walks the shown
// page, pageFileName must be the name of that page.
void WysiwygTessalineView::updateResourceUsage(WebProject *project, const QString &pageFileName)
{
    if (!project || pageFileName.isEmpty())
        return;
    ResourceUsageIndex *index = project->resourceUsageIndex();
    index->removePage(pageFileName);
    for (int kind : {3, 4}) {
        SiteVisitor visitor(index, kind);
        visitPage(&visitor);
    }
}

void WysiwygTessalineView::onWebProject_closed()
{
    // The project releases its pages with it: the canvas keeps nothing of the page it showed,
    // not even the steps of its history, and takes nothing until another page shows.
    if (WysiwygScene *current = getScene()) {
        current->clearScene();
        current->undoStack.clear();
        current->setTakesComponents(false);
        current->setBackgroundBrush(QBrush());
        // A null rectangle makes QGraphicsScene work out its area from its items again, instead of
        // keeping the size of the closed page.
        current->setSceneRect(QRectF());
    }
    underConstructionLabel = nullptr;
    page = nullptr;
    pageName.clear();
    // A background image still loading then fails the comparison in updateBackgroundPixmap and is
    // ignored.
    backgroundLoader = nullptr;
    snapshotTimer->stop();
    clearNotice();
    setModified(false);
    emit shownPageChanged();
}

// Answers through its two references. Yes gives goOn and save, No gives goOn without save, and
// Cancel or closing the box clears goOn. With nothing to save it returns at once with goOn true
// and save false. The timer is stopped first, so no snapshot is drawn while the question is open.
void WysiwygTessalineView::onConfirmationClosingCurrentPage(bool &goOn, bool &save)
{
    snapshotTimer->stop();
    save = false;
    goOn = true;
    // The site closes when the user quits or opens another site: the question says so, and asks
    // about the site's own unsaved changes too.
    const WebProject *project = WebProject::currentProject();
    // The property is a dynamic one: when it was never set, toBool() on the invalid QVariant gives
    // false, which means a plain change of page.
    const bool closingSite = project && project->property("closingSite").toBool();
    const bool siteChanged = closingSite && project->isSiteModified();
    // Without a page on the canvas there is nothing to keep: no question would have a choice that saves.
    if ((!isModified() && !siteChanged) || !page)
        return;
    const QString question = closingSite
                                 ? tr("msgbox_confirm_save_changes_before_close_site")
                                 : tr("msgbox_confirm_save_changes_before_change_page");
    const int answer = StylizedMessageBox::question(
        this, QString(), question,
        tr("If you click on \"No\", your work will be lost"), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel, QDialogButtonBox::Yes);
    if (answer == QDialogButtonBox::Yes) {
        save = true;
    } else if (answer != QDialogButtonBox::No) {
        // Closing the box without an answer keeps the page, like Cancel.
        goOn = false;
    }
}

// Asks before a page or template is deleted and puts the answer in confirmed. A page with a name
// to be kept aside gets a question that says its folder is renamed instead of a warning that the
// deletion is final. Cancel is the default button in both boxes, so pressing Enter does not
// delete.
void WysiwygTessalineView::onConfirmationDeleteCurrentPage(QString fileName, bool &confirmed)
{
    WebProject *project = WebProject::currentProject();
    if (!project) {
        confirmed = false;
        return;
    }
    QString shown;
    QString keptAside;
    if (WebPageData *target = project->getPage(fileName)) {
        const VirtualFileRecord record = target->getVirtualFileRecord();
        shown = record.vPath() + record.vName();
        keptAside = target->keptAsideName();
    }
    QString text;
    if (WebPageData::isTemplateFileName(fileName)) {
        text = tr("msgbox_confirm_delete_template %1").arg(shown);
    } else {
        // The name goes into the lowest marker, then into the next one when the text has two.
        const QString pageText = tr("msgbox_confirm_delete_page %1");
        // The form of arg() with two strings fills both markers in one pass. Two calls in a row
        // would also replace a "%2" that is part of the page's name.
        text = pageText.contains(QLatin1String("%2")) ? pageText.arg(shown, shown) : pageText.arg(shown);
    }
    // A folder that stands in the page's place keeps what it holds: it is only renamed.
    const int answer =
        keptAside.isEmpty()
            ? StylizedMessageBox::information(this, QCoreApplication::applicationName(), text,
                                              tr("Delete is irreversible."), QString(),
                                              QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                              QDialogButtonBox::Cancel)
            : StylizedMessageBox::question(
                  this, QCoreApplication::applicationName(), text,
                  tr("The page leaves the site. Its folder %1 and what it holds are kept in the pages folder, "
                     "renamed %2.")
                      .arg(fileName, keptAside),
                  QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
    // Only Ok deletes; closing the box keeps the page.
    confirmed = answer == QDialogButtonBox::Ok;
}

// A new page follows the page shown: it supports languages when currentLangCode is set, which
// updateLanguageCodes does only for a page with texts per language in a multilingual project.
void WysiwygTessalineView::onWebProject_create_new_page(WebPageData *p, bool, bool &)
{
    if (!WebProject::currentProject() || !p)
        return;
    PageMultilanguageSettings settings = p->multilanguage();
    settings.setSupported(!currentLangCode.isEmpty());
    p->setMultilanguage(settings);
}

void WysiwygTessalineView::onWebProject_error_occured(QString message)
{
    StylizedMessageBox::warning(nullptr, windowTitle(), message, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

// onWebProject_saving_page may have cleared the modified flag before the file was written. Setting
// it again keeps the next save from returning early. The argument hides the member of the same
// name, so the comparison uses the page's own file name.
void WysiwygTessalineView::onWebProject_page_not_saved(const QString &pageName)
{
    if (page && page->fileName() == pageName)
        setModified(true);
}

void WysiwygTessalineView::onWebProject_error_reading_page(QString fileName)
{
    // The page lists show the page that did not open: the canvas shows none rather than the page
    // before, which edits would then reach unseen, and says why it shows nothing.
    onWebProject_closed();
    emit pagePropertiesChanged();
    WebProject *project = WebProject::currentProject();
    if (!project || fileName.isEmpty())
        return;
    showNotice(tr("The page %1 cannot be read: %2.")
                   .arg(project->pageListName(fileName), project->pageReadingProblem(fileName)),
               tr("Nothing can be placed on this page until its file is mended or restored; the page list "
                  "can also remove it. The rest of the site is saved, tested and published as usual, and "
                  "what was published of this page stays on the server.")
                   + QLatin1Char('\n') + tr("Its file is kept as it is: %1").arg(project->pageReadingDetail(fileName)));
}

// Creates the label at the first notice and uses it again for later ones. It is a child of the
// view, not an item of the scene, so neither scrolling nor clearScene affects it.
void WysiwygTessalineView::showNotice(const QString &headline, const QString &text)
{
    if (!notice) {
        notice = new QLabel(this);
        notice->setObjectName(QStringLiteral("canvasNotice"));
        notice->setWordWrap(true);
        notice->setTextFormat(Qt::RichText);
        notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        notice->setFrameShape(QFrame::StyledPanel);
        notice->setMargin(14);
        notice->setAutoFillBackground(true);
        notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QPalette colours = notice->palette();
        colours.setColor(QPalette::Window, QColor(255, 250, 235));
        colours.setColor(QPalette::WindowText, QColor(40, 40, 40));
        notice->setPalette(colours);
    }
    noticeTitle = headline;
    // The headline, then one paragraph per line of the text.
    QString html = QStringLiteral("<p style=\"font-size:large\"><b>%1</b></p>").arg(headline.toHtmlEscaped());
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    notice->setText(html);
    // Placed after the text is set, since the height depends on it.
    placeNotice();
    notice->show();
    notice->raise();
}

// Hides the label without deleting it. The emptied title is what noticeHeadline then returns.
void WysiwygTessalineView::clearNotice()
{
    noticeTitle.clear();
    if (notice)
        notice->hide();
}

QString WysiwygTessalineView::noticeHeadline() const
{
    return noticeTitle;
}

QWidget *WysiwygTessalineView::noticeWidget() const
{
    return notice.data();
}

void WysiwygTessalineView::placeNotice()
{
    if (!notice)
        return;
    // Over the top of the canvas, where a page would start, as wide as reads well.
    const QRect area = viewport()->geometry();
    // The width is the viewport's less 40, held between 120 and 620. A viewport 1000 wide gives
    // 620 with 190 free on each side; one 300 wide gives 260 with 20 on each side. In one 100 wide
    // the minimum wins and the label sticks out by 10 on both sides.
    const int width = std::max(120, std::min(620, area.width() - 40));
    // heightForWidth gives the height of the wrapped text, or -1 when the widget's height does not
    // depend on its width; the size hint then serves instead.
    const int height = notice->heightForWidth(width);
    notice->setGeometry(area.left() + (area.width() - width) / 2, area.top() + 30, width,
                        height > 0 ? height : notice->sizeHint().height());
}

void WysiwygTessalineView::resizeEvent(QResizeEvent *event)
{
    WysiwygView::resizeEvent(event);
    // The notice is centred by the viewport's width, so it has to be placed again when that
    // changes. Nothing happens before the first notice.
    placeNotice();
}

// Snapshots

void WysiwygTessalineView::onPageModified(bool)
{
    snapshotTimer->setSingleShot(true);
    // Starting a running timer sets it back, so a burst of changes gives one picture: changes at
    // 0, 200 and 400 ms lead to a single drawing at about 900 ms.
    snapshotTimer->start(500);
}

void WysiwygTessalineView::onTimeoutSnapshot()
{
    // The picture is drawn a moment after the change: by then a restore or an import may have
    // dropped the page along with its project, and only a page the open project still holds
    // is drawn.
    WebProject *project = WebProject::currentProject();
    // The cache is searched with the stored pageName, and page is only compared as a pointer.
    // Asking page for its file name here could read an object already freed.
    if (!page || !project || project->pageCache()->object(pageName) != page)
        return;
    createSnapShot(page, true);
}

// Draws the scene as it stands, so p has to be the page on the canvas. Without force an existing
// picture is kept and no signal is sent.
void WysiwygTessalineView::createSnapShot(WebPageData *p, bool force)
{
    WysiwygScene *current = getScene();
    if (!WebProject::currentProject() || !p || !current || !p->projectContext())
        return;
    const QString path = p->projectContext()->snapsPath() + WebPageData::snapshotFileName(p->fileName());
    if (!force && QFileInfo::exists(path))
        return;
    const QPixmap picture = current->renderSnapshot(QSize(200, 200), !p->usesTemplate());
    if (!picture.isNull()) {
        FileSystemUtil::mkpath(path);
        // Drawn again at every save: a disk that is full keeps the former picture whole.
        CheckedSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG"))
            file.commitOrCancel();
    }
    // Sent even when no picture could be drawn or written, so a receiver cannot take it as proof
    // of a new file.
    emit sig_snapShotWebPageChanged(p->fileName());
}
