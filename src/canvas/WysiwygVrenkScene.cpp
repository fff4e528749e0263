/*
 * Gives a page scene its clipboard, drop and context menu behaviour and sets up the data of new
 * components. Pasting and dropping both go through pasteMimeData, which tries images, then copied
 * components, then plain text; images and text are placed by placeInPage before they are inserted.
 * Copying, pasting and duplicating describe the current project and page through sourceIdentity.
 * contextMenuEvent stores the clicked point, which action_pasteSelection reads afterwards.
 */
#include "canvas/WysiwygVrenkScene.h"

#include "canvas/CanvasImageImport.h"
#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygTessalineView.h"
#include "components/common/ComponentKindRegistry.h"
#include "components/common/VrenkDataGeneric.h"
#include "inspector/ComponentsClipboard.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "widgets/ModalRunner.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QIcon>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace {

// Formed by the same function for copying and for pasting, so a change to how one of the strings
// is built reaches both sides.
struct SourceIdentity
{
    QString key;
    QString resources;
    QString page;
};

SourceIdentity sourceIdentity(WebProject *project)
{
    // The key is joined without a separator, so it is a proper path only if rootPath() ends with
    // one.
    ProjectContext &context = project->projectContext();
    return {context.rootPath() + project->projectFileName(), context.resourcesPath(), project->currentPageName()};
}

void enableGroup(QActionGroup *group, bool enabled)
{
    // A group that does not exist is skipped, so updateActionsState need not ask for each one.
    if (group)
        group->setEnabled(enabled);
}

bool canImportImages(const QMimeData *mime)
{
    // Without an installed importer no data counts as an image, and pasteMimeData goes on to the
    // other formats.
    CanvasImageImport *import = CanvasImageImport::installed();
    return import && import->canImport(mime);
}

} // namespace

WysiwygVrenkScene::WysiwygVrenkScene(QObject *parent)
    : WysiwygScene(parent)
{
    transferLanguagesAction = new QAction(this);
    transferLanguagesAction->setIcon(QIcon(QStringLiteral(":/images/Resources/actions/transfert_languages_datas.png")));
    // A virtual call in a constructor runs this class's version, so a derived scene that overrides
    // retranslateActions has to call its own.
    retranslateActions();
}

WysiwygVrenkScene::~WysiwygVrenkScene() = default;

void WysiwygVrenkScene::retranslateActions()
{
    // Can be called again after a language change: it only renews texts and leaves icon and
    // connections alone.
    refreshUndoRedoTexts();
    if (transferLanguagesAction)
        transferLanguagesAction->setText(tr("menu_lbl_transfert_languages_datas"));
}

WysiwygTessalineView *WysiwygVrenkScene::getSiteView() const
{
    // Null when the scene has no view or one of another class.
    return qobject_cast<WysiwygTessalineView *>(getView());
}

void WysiwygVrenkScene::initNewComponentData(ComponentDataBase *data)
{
    // Only data derived from VrenkDataGeneric takes a page key; other data stays as it was made.
    auto *generic = dynamic_cast<VrenkDataGeneric *>(data);
    WysiwygTessalineView *siteView = getSiteView();
    if (generic && siteView)
        generic->setPageKey(siteView->currentPage());
}

void WysiwygVrenkScene::initCreatedComponent(WysiwygComponent *item)
{
    // On a page with texts in each language, a new component starts every language with the
    // texts it got in the language shown, as the page itself did when it got its languages.
    WysiwygTessalineView *siteView = getSiteView();
    WebProject *project = WebProject::currentProject();
    WebPageData *page = siteView ? siteView->currentPage() : nullptr;
    ComponentDataBase *data = item ? item->getComponentData() : nullptr;
    WysiwygModuleGeneric *module = item ? item->getModule() : nullptr;
    // A null item makes data and module null as well, so item->isEditable() is not reached for it.
    if (!data || !module || !item->isEditable() || !page || !project)
        return;
    const QString shown = siteView->getCurrentLangCode();
    // Nothing to spread when no language is shown, or when the project or this page does not keep
    // texts by language.
    if (shown.isEmpty() || !project->multilanguage().isMultilanguage() || !page->multilanguage().isSupported())
        return;
    data->startLanguagesWith(shown, project->multilanguage().languages());
    // Comes after the data was filled, so that the module works from the texts of all languages.
    module->updateFromData(QString());
}

void WysiwygVrenkScene::updateActionsState()
{
    const QList<WysiwygComponent *> selected = selectedComponents();
    const bool any = !selected.isEmpty();
    // Both start from whether anything is selected and can only be switched off. With three
    // components of which one is an HTML overlay, the z-order group goes off for all three while
    // the align group stays on.
    bool rotatable = any;
    bool stackable = any;
    for (WysiwygComponent *component : selected) {
        WysiwygModuleGeneric *module = component->getModule();
        if (!module || !module->isRotatable())
            rotatable = false;
        const auto *data = dynamic_cast<const VrenkDataGeneric *>(component->getComponentData());
        if (data && data->isHtmlOverlay())
            stackable = false;
    }
    enableGroup(rotationActions, rotatable);
    enableGroup(zOrderActions, stackable);
    enableGroup(alignActions, any);
    for (const char *name : {"cut", "copy", "unselect", "duplicate", "delete"})
        setActionEnabled(QString::fromLatin1(name), any);
    // Depends on the clipboard, not on the selection, and is true only for the moment of this
    // call; contextMenuEvent therefore calls this method before it builds its menu.
    setActionEnabled(QStringLiteral("paste"), canPaste());
    refreshUndoActionMenu();
}

bool WysiwygVrenkScene::canPaste() const
{
    if (!takesComponents())
        return false;
    const QMimeData *mime = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!mime)
        return false;
    // These are the three formats pasteMimeData handles. A format added to one place belongs in
    // the other too, or Paste is offered and does nothing.
    return canImportImages(mime) || ComponentsClipboard::hasComponentsFormat(mime)
           || mime->hasText();
}

void WysiwygVrenkScene::pasteMimeData(const QMimeData *mime, const QPoint *pos)
{
    WebProject *project = WebProject::currentProject();
    if (!project || !mime || !takesComponents())
        return;
    // The order decides when the data offers several formats at once: an image that also carries
    // text becomes an image, and copied components are not pasted as their text.
    if (canImportImages(mime)) {
        insertImagesFromMimeData(tr("paste image"), mime, pos);
    } else if (ComponentsClipboard::hasComponentsFormat(mime)) {
        // This is the identity of the page being pasted into, not the one recorded by the copy.
        const SourceIdentity source = sourceIdentity(project);
        pasteComponents(tr("Paste elements"), mime, source.key, source.resources, source.page);
    } else if (mime->hasText()) {
        insertTextFromMimeData(tr("Paste text"), mime, pos);
    }
}

QPoint WysiwygVrenkScene::placeInPage(const QPoint *pos, const QSize &size) const
{
    // Without a position the component starts from the top left corner.
    QPoint p = pos ? *pos : QPoint(0, 0);
    p.setX(std::max(p.x(), 0));
    p.setY(std::max(p.y(), 0));
    const QRectF page = pageRect();
    // On a page 900 wide, a component 200 wide asked for at x 800 ends at 900 - 200 = 700. The
    // height is treated the same way below.
    if (p.x() > page.width() - size.width())
        p.setX(int(page.width() - size.width()));
    if (p.y() + size.height() > page.height())
        p.setY(int(page.height() - size.height()));
    return p;
}

void WysiwygVrenkScene::insertImagesFromMimeData(const QString &undoText, const QMimeData *mime, const QPoint *pos)
{
    WebProject *project = WebProject::currentProject();
    if (!project || !canImportImages(mime))
        return;
    const QList<CanvasImageImport::Image> images =
        CanvasImageImport::installed()->import(this, mime, project, getSiteView());
    // Only a single image is inserted; with none or several the page stays unchanged.
    if (images.size() != 1)
        return;
    const CanvasImageImport::Image &image = images.first();

    const QSize own = image.size;
    QSize size = own;
    // Only larger images are scaled: 1000 x 500 becomes 200 x 100, while 120 x 80 keeps its size.
    if (size.width() > 200 || size.height() > 200)
        size.scale(200, 200, Qt::KeepAspectRatio);
    std::unique_ptr<ComponentDataBase> data =
        ComponentKindRegistry::instance().makeImportedImageComponent(image.key, size);
    if (!data)
        return;
    const QPoint at = placeInPage(pos, size);
    // The ratio is kept from the image's own size, since the scaled size is rounded to whole
    // units.
    data->geometry.size_kp_ratio = own;
    data->geometry.kp_ratio = true;
    data->geometry.pos = at;
    data->geometry.size = size;
    data->geometry.rot = 0;
    data->geometry.z = maximumZ() + 4;
    // The data stays owned by the unique_ptr and is freed on return, so insertComponent only
    // borrows the pointer.
    if (WysiwygComponent *item = insertComponent(data.get(), undoText, &at, false))
        item->setSelected(true);
}

void WysiwygVrenkScene::insertTextFromMimeData(const QString &undoText, const QMimeData *mime, const QPoint *pos)
{
    if (!WebProject::currentProject() || !mime || !mime->hasText())
        return;
    WysiwygTessalineView *siteView = getSiteView();
    // The text is made for the language shown, or with an empty code when there is no site view.
    const QString lang = siteView ? siteView->getCurrentLangCode() : QString();
    std::unique_ptr<ComponentDataBase> data =
        ComponentKindRegistry::instance().makePastedTextComponent(mime->text(), lang);
    if (!data)
        return;
    // The text gets a fixed box whatever its length; the same size goes to placeInPage so the
    // whole box is fitted to the page.
    const QSize size(100, 100);
    const QPoint at = placeInPage(pos, size);
    data->geometry.kp_ratio = false;
    data->geometry.pos = at;
    data->geometry.size = size;
    data->geometry.z = maximumZ() + 4;
    if (WysiwygComponent *item = insertComponent(data.get(), undoText, &at, false))
        item->setSelected(true);
}

void WysiwygVrenkScene::dropMimeData(QGraphicsSceneDragDropEvent *event)
{
    if (!event)
        return;
    // Scene coordinates rounded to whole units, so the component lands where it was dropped unless
    // placeInPage moves it.
    const QPoint pos = event->scenePos().toPoint();
    pasteMimeData(event->mimeData(), &pos);
}

void WysiwygVrenkScene::action_copySelection()
{
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    const SourceIdentity source = sourceIdentity(project);
    ComponentsClipboard::copyToClipboard(selectedComponents(), source.key, source.resources, source.page);
}

void WysiwygVrenkScene::action_pasteSelection()
{
    // The point stored by contextMenuEvent, also when the paste was started in another way; a
    // default QPoint is (0, 0).
    const QPoint pos = contextMenuPos;
    pasteMimeData(QApplication::clipboard()->mimeData(QClipboard::Clipboard), &pos);
}

void WysiwygVrenkScene::action_duplicate()
{
    // Duplicating goes by way of the system clipboard and so replaces what was there.
    action_copySelection();
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    // The undo step takes the text of the action that triggered this slot; a direct call has no
    // sender and gives an empty text.
    auto *action = qobject_cast<QAction *>(sender());
    const QString text = action ? action->text() : QString();
    const SourceIdentity source = sourceIdentity(project);
    pasteComponents(text, QApplication::clipboard()->mimeData(QClipboard::Clipboard), source.key, source.resources,
                    source.page);
}

void WysiwygVrenkScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    WebProject *project = WebProject::currentProject();
    if (!project || !event)
        return;
    updateActionsState();
    // Stored before the menu runs, because a paste chosen in it reads this point.
    contextMenuPos = event->scenePos().toPoint();
    QMenu menu(event->widget());
    const QList<WysiwygComponent *> selected = selectedComponents();
    // A component adds its own entries only when it is the sole one selected.
    if (selected.size() == 1 && selected.first()->getModule()) {
        selected.first()->getModule()->populateContextMenu(&menu);
        menu.addSeparator();
    }
    if (selected.isEmpty()) {
        addAction(&menu, QStringLiteral("paste"));
    } else {
        addAction(&menu, QStringLiteral("delete"));
        menu.addSeparator();
        populateGeometryMenu(&menu);
        menu.addSeparator();
        for (const char *name : {"cut", "copy", "paste", "duplicate"})
            addAction(&menu, QString::fromLatin1(name));
        menu.addSeparator();
    }
    // The action is held by a QPointer, so the entry is left out when it was not set or has been
    // deleted.
    if (pagePropertiesAction)
        menu.addAction(pagePropertiesAction.data());
    menu.addSeparator();
    addAction(&menu, QStringLiteral("select_all"));
    addAction(&menu, QStringLiteral("unselect"));
    if (project->multilanguage().isMultilanguage()) {
        menu.addSeparator();
        menu.addAction(transferLanguagesAction.data());
    }
    ModalRunner::exec(&menu, event->screenPos());
}
