/*
 * Keeps a shop's products as rows of a list and writes that list back whole after each change.
 * setModule binds the shop and fills the rows; adding, removing and moving change the rows first
 * and then call commitMarketItems, which rewrites the shop and notifies the properties manager.
 * Product and texts are tied by position alone: entry i of each listed language belongs to product
 * i. An undo or redo works the other way round, from the module's data through the snapshot to the
 * rows, and the committing flag keeps the sheet's own commits out of that path.
 */
#include "shop/InspectorMarketPlace_general.h"

#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "model/WebProject.h"
#include "shop/MarketItemEditDlg.h"
#include "shop/MarketLayout.h"
#include "shop/MarketListView.h"
#include "shop/UIMarketOptions.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "shop/VrenkModuleMarketPlace.h"
#include "theme/WebSiteGlobalSettings.h"
#include "widgets/DialogHelpers.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/WidgetHelpers.h"
#include "ui_inspect_marketplace_generalClass.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QPixmap>
#include <QPushButton>
#include <QUndoStack>

InspectorMarketPlace_general::InspectorMarketPlace_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , form(std::make_unique<Ui::inspect_marketplace_generalClass>())
{
    form->setupUi(this);
    pbSettings = form->pbSettings;
    treeview_items = form->treeview_items;
    grp_button_treview = form->grp_button_treview;

    grp_button_treview->setOrientation(Qt::Vertical);
    grp_button_treview->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grp_button_treview->updateLayout();

    addButton = makeButton(QStringLiteral(":/normal_mac_icones/add.png"), tr("Add item(s)"),
                           &InspectorMarketPlace_general::addMarketItem);
    removeButton = makeButton(QStringLiteral(":/normal_mac_icones/remove.png"), tr("Remove item(s)"),
                              &InspectorMarketPlace_general::removeMarketItem);
    upButton = makeButton(QStringLiteral(":/normal_mac_icones/up.png"), tr("Move item(s) up"),
                          &InspectorMarketPlace_general::upCurrentMarketItem);
    downButton = makeButton(QStringLiteral(":/normal_mac_icones/down.png"), tr("Move item(s) down"),
                            &InspectorMarketPlace_general::downCurrentMarketItem);
    editButton = makeButton(QStringLiteral(":/normal_mac_icones/edit.png"), tr("Item properties"),
                            &InspectorMarketPlace_general::editCurrentMarketItemProperties);
    // No row is selected yet; on_treeview_items_itemSelectionChanged enables these buttons later.
    // Adding needs no selection, so its button stays enabled.
    for (StylizedButton *button : {removeButton, editButton, upButton, downButton})
        button->setEnabled(false);
    for (StylizedButton *button : {addButton, removeButton, editButton, upButton, downButton})
        grp_button_treview->addButton(button);

    connect(treeview_items, &MarketListView::sig_keyDoubleClic, this,
            &InspectorMarketPlace_general::editCurrentMarketItemProperties);

    setFontPixelSize(treeview_items, 11, false);
    setFontPixelSize(pbSettings, 11, false);
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);

    // Only while the list has the focus: elsewhere these keys belong to the canvas.
    installDeleteShortcuts(treeview_items, this, SLOT(removeMarketItem()), nullptr, Qt::WidgetShortcut);
}

InspectorMarketPlace_general::~InspectorMarketPlace_general() = default;

// Creates a button owned by the sheet and connects its click to the given member function, so the
// compiler checks that the slot exists.
StylizedButton *InspectorMarketPlace_general::makeButton(const QString &icon, const QString &toolTip,
                                                         void (InspectorMarketPlace_general::*slot)())
{
    auto *button = new StylizedButton(this);
    setEmbossedIcon(button, QPixmap(icon));
    button->setToolTip(toolTip);
    connect(button, &StylizedButton::clicked, this, slot);
    return button;
}

// Returns true when the key was used here. Without the focus on the list it returns false at once,
// so that Delete does not remove products while the user works elsewhere.
bool InspectorMarketPlace_general::processKeySequence(const QKeySequence &sequence)
{
    if (!treeview_items->hasFocus())
        return false;
    if (sequence.matches(QKeySequence(QKeySequence::Delete)) != QKeySequence::NoMatch) {
        removeMarketItem();
        return true;
    }
    if (sequence.matches(QKeySequence(QKeySequence::SelectAll)) != QKeySequence::NoMatch) {
        treeview_items->selectAll();
        return true;
    }
    return false;
}

QString InspectorMarketPlace_general::getIconName() const
{
    return QStringLiteral("market_general.png");
}

// The rows mirror the products of exactly one shop, so this sheet cannot stand for several.
bool InspectorMarketPlace_general::acceptsMultipleSelection() const
{
    return false;
}

int InspectorMarketPlace_general::getPreferredHeight() const
{
    return 455;
}

// shop is a raw pointer, while shopModule is a QPointer that becomes null by itself when the
// module is destroyed. Requiring both hides the shop as soon as its module is gone, which is why
// the methods below ask here instead of reading shop.
VrenkDataMarketPlace *InspectorMarketPlace_general::shopData() const
{
    return shopModule ? shop : nullptr;
}

void InspectorMarketPlace_general::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    if (snapshot == shop)
        shop = nullptr;
}

void InspectorMarketPlace_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Both are cleared first, so an unsuitable module leaves the sheet unbound and the editing
    // methods do nothing.
    shop = nullptr;
    shopModule = nullptr;
    auto *marketModule = qobject_cast<VrenkModuleMarketPlace *>(module);
    auto *data = dynamic_cast<VrenkDataMarketPlace *>(snapshot);
    if (!marketModule || !data)
        return;
    // The languages must be set before refreshMarketItems runs at the end, because the rows are
    // filled from these codes.
    currentLanguage = marketModule->getCurrentLangCode();
    languageCodes = marketModule->getLanguageCodes();
    shop = data;
    shopModule = marketModule;
    // An undo or redo changes the shop behind the list; the list must not bring it back later.
    QUndoStack *stack = scene ? &scene->undoStack : nullptr;
    // setModule can run many times on the same undo stack; connecting each time would call
    // onUndoIndexChanged several times per step. If the old stack was destroyed, the QPointer is
    // null and there is nothing to disconnect.
    if (stack != watchedStack) {
        if (watchedStack)
            disconnect(watchedStack, nullptr, this, nullptr);
        watchedStack = stack;
        if (stack)
            connect(stack, &QUndoStack::indexChanged, this, &InspectorMarketPlace_general::onUndoIndexChanged);
    }
    refreshMarketItems();
}

// Rebuilds the rows from the shop. Row i receives product i and entry i of each listed language,
// or empty texts where the shop has none for that language.
void InspectorMarketPlace_general::refreshMarketItems()
{
    VrenkDataMarketPlace *data = shopData();
    if (!data)
        return;
    treeview_items->setUpdatesEnabled(false);
    treeview_items->clear();
    const int count = data->market_items.size();
    for (int i = 0; i < count; ++i) {
        auto *row = new MarketListViewItem(treeview_items);
        for (const QString &code : std::as_const(languageCodes)) {
            VrenkLanguageDataMarketPlace *texts = data->languageData(code);
            row->setLanguageData(code, texts ? texts->itemLanguageData(i) : MarketItemLanguageData());
        }
        // Comes after the loop over the languages because it reads back the current language's
        // texts stored there.
        row->setMarketItem(data->market_items.items.at(i), currentLanguage, row->languageData(currentLanguage));
    }
    treeview_items->setUpdatesEnabled(true);
    // The new rows start unselected, so the buttons are brought up to date here.
    on_treeview_items_itemSelectionChanged();
}

// Joins the products and texts into one string to compare. For "en" and "fr" it holds the
// products, a separator with "en" and its texts, then a separator with "fr" and its texts. The
// code is added even when a language has no texts, and a null shop gives an empty string.
QString InspectorMarketPlace_general::productsSignature(VrenkDataMarketPlace *data) const
{
    if (!data)
        return QString();
    QString signature = data->market_items.toString(QStringLiteral("items"));
    for (const QString &code : languageCodes) {
        signature += QChar(0x1f) + code;
        VrenkLanguageDataMarketPlace *texts = data->languageData(code, false);
        if (!texts)
            continue;
        for (MarketItemLanguageData entry : texts->items)
            signature += entry.toString(QStringLiteral("texts"));
    }
    return signature;
}

void InspectorMarketPlace_general::onUndoIndexChanged()
{
    // A commit of this sheet can itself move the undo index; the rows are then already the newest
    // state and must not be reloaded.
    if (committing || !shopData())
        return;
    // Every change of the list is written into the shop at once, so the list differs from the
    // shop only after an undo or redo, which reloads the shop but not its snapshot.
    auto *live = dynamic_cast<VrenkDataMarketPlace *>(shopModule->getComponentData());
    // Undo steps that leave the products and texts alone end here, so the rows and the user's
    // selection survive them.
    if (!live || live == shop || productsSignature(live) == productsSignature(shop))
        return;
    // The snapshot is updated before the rows, since refreshMarketItems reads from the snapshot.
    shop->copyDataFrom(live);
    refreshMarketItems();
}

// No connect call names this slot: setupUi connects it through its name, made of the object name
// and the signal. Renaming either the slot or the widget would silently break the link; the same
// goes for on_pbSettings_clicked.
void InspectorMarketPlace_general::on_treeview_items_itemSelectionChanged()
{
    const bool selected = !treeview_items->selectedItems().isEmpty();
    removeButton->setEnabled(selected);
    editButton->setEnabled(selected);
    bool canUp = false;
    bool canDown = false;
    canMoveSelectedTopLevelItems(treeview_items, &canUp, &canDown);
    upButton->setEnabled(canUp);
    downButton->setEnabled(canDown);
}

void InspectorMarketPlace_general::on_pbSettings_clicked()
{
    WebProject *project = WebProject::currentProject();
    if (!project || !UIMarketOptions::checkSettingsFile(getView()))
        return;
    int result = QDialog::Rejected;
    {
        // The inner block destroys the dialog before the project is touched and saved.
        UIMarketOptions dialog(getView());
        result = ModalRunner::exec(&dialog);
    }
    if (result != QDialog::Accepted)
        return;
    if (WebSiteGlobalSettings *settings = project->siteGlobalSettings())
        settings->touch();
    // Both touch calls come before the save, which is the last step; a cancelled dialog reaches
    // none of them.
    project->touchGeneratedFile(QStringLiteral("market_print_form_php"));
    project->saveProjectOrTell();
}

void InspectorMarketPlace_general::addMarketItem()
{
    VrenkDataMarketPlace *data = shopData();
    if (!data)
        return;
    data->languageData(currentLanguage);
    data->renewCriticalIdModif();
    const VrenkDataMarketPlaceItem product;
    MarketItemLanguageData texts;
    // The count is taken before the row exists, so a list of three gives "New item 4". Titles can
    // repeat: after removing one of those four, the next one is "New item 4" again.
    texts.title = tr("New item %1").arg(treeview_items->topLevelItemCount() + 1);
    // Giving the list as parent appends the row at its end, so the commit below already finds it.
    auto *row = new MarketListViewItem(treeview_items);
    row->setMarketItem(product, currentLanguage, texts);
    commitMarketItems();
}

// Deletes the selected rows, commits, then selects a neighbour so that the list keeps a selection.
void InspectorMarketPlace_general::removeMarketItem()
{
    VrenkDataMarketPlace *data = shopData();
    if (!data)
        return;
    const QList<QTreeWidgetItem *> selected = treeview_items->selectedItems();
    // Nothing to remove is no change of the products: no new id, no undo step.
    if (selected.isEmpty())
        return;
    data->renewCriticalIdModif();
    treeview_items->setUpdatesEnabled(false);
    QTreeWidgetItem *toSelect = nullptr;
    for (QTreeWidgetItem *row : selected) {
        // Looks for the first unselected row directly above a selected one. With A, B, C, D and C
        // and D selected, that is B. Only an unselected row qualifies, so the loop never deletes
        // the row it has picked.
        if (!toSelect) {
            const int r = treeview_items->indexOfTopLevelItem(row);
            QTreeWidgetItem *above = r > 0 ? treeview_items->topLevelItem(r - 1) : nullptr;
            if (above && !above->isSelected())
                toSelect = above;
        }
        // Deleting a row also takes it out of the tree, so the indexes looked up in the next
        // rounds already count without it.
        delete row;
    }
    treeview_items->setUpdatesEnabled(true);
    commitMarketItems();
    // Reached when the removed rows started at the top; the first remaining row is taken instead.
    // An emptied list gives null and no selection.
    if (!toSelect)
        toSelect = treeview_items->topLevelItem(0);
    if (!toSelect)
        return;
    toSelect->setSelected(true);
}

void InspectorMarketPlace_general::upCurrentMarketItem()
{
    VrenkDataMarketPlace *data = shopData();
    if (!data)
        return;
    // Only the rows move here. Their order from top to bottom is the product order, so the commit
    // carries the move into the shop.
    treeview_items->upCurrentMarketItem();
    data->renewCriticalIdModif();
    commitMarketItems();
}

void InspectorMarketPlace_general::downCurrentMarketItem()
{
    VrenkDataMarketPlace *data = shopData();
    if (!data)
        return;
    // As for moving up, the rows move first and the commit follows; the other way round would
    // write the old order.
    treeview_items->downCurrentMarketItem();
    data->renewCriticalIdModif();
    commitMarketItems();
}

// Opens the editor on the first selected row, even when several are selected.
void InspectorMarketPlace_general::editCurrentMarketItemProperties()
{
    VrenkDataMarketPlace *data = shopData();
    if (!data)
        return;
    data->languageData(currentLanguage);
    const QList<QTreeWidgetItem *> selected = treeview_items->selectedItems();
    if (selected.isEmpty())
        return;
    // Each save in the editor writes its row and commits the list itself.
    MarketItemEditDlg dialog(getView(), currentLanguage);
    // The list, the index and the sheet must be set before showCurrentItem is called.
    dialog.listView = treeview_items;
    dialog.currentIndex = treeview_items->indexOfTopLevelItem(selected.first());
    dialog.sheet = this;
    // indexOfTopLevelItem returns -1 for an item that is not a top-level row.
    if (dialog.currentIndex < 0)
        return;
    dialog.showCurrentItem();
    // Accepting the dialog saves the item shown at that moment, which need not be the one it
    // opened with.
    if (ModalRunner::exec(&dialog) == QDialog::Accepted)
        dialog.saveCurrentItem();
}

// Rewrites the shop's products and the texts of the listed languages from the rows. Two rows with
// "en" and "fr" leave two products and two entries in each language.
void InspectorMarketPlace_general::writeMarketItems()
{
    VrenkDataMarketPlace *data = shopData();
    if (!data)
        return;
    MarketLayout layout;
    // Computed once for the whole list and used for each row's pictures.
    data->computeLayout(layout);
    data->clearMarketItems();
    const int rows = treeview_items->topLevelItemCount();
    for (int r = 0; r < rows; ++r) {
        // The static cast does no check: it relies on each top-level row being a
        // MarketListViewItem, as the rows created in this class are.
        auto *row = static_cast<MarketListViewItem *>(treeview_items->topLevelItem(r));
        // Works on the row's own product before it is copied, so the row and the shop hold the
        // same prepared pictures.
        row->marketItem.prepareImages(data, layout);
        data->market_items.items.append(row->marketItem);
    }
    // Each listed language is emptied before the loop below appends to it; otherwise the old
    // entries would stay in front and shift the texts against the products.
    for (const QString &code : std::as_const(languageCodes)) {
        if (VrenkLanguageDataMarketPlace *texts = data->languageData(code))
            texts->items.clear();
    }
    for (int r = 0; r < rows; ++r) {
        auto *row = static_cast<MarketListViewItem *>(treeview_items->topLevelItem(r));
        for (const QString &code : std::as_const(languageCodes)) {
            if (VrenkLanguageDataMarketPlace *texts = data->languageData(code))
                texts->items.append(row->languageData(code));
        }
    }
    // Runs last, once products and texts match again.
    data->refreshDefinitionScript();
}

void InspectorMarketPlace_general::commitMarketItems()
{
    if (!shopData())
        return;
    // Set before the first write and cleared only after the notification, so an index change of
    // the undo stack in between does not make onUndoIndexChanged reload the rows.
    committing = true;
    writeMarketItems();
    propertiesManager->notifyPropertyChanged();
    committing = false;
}
