/*
 * Edits a menu's orientation, its item tree, and the label and link of the current item.
 * setModule() loads the tree from the snapshot and binds it; from then on each edit changes a tree
 * item and calls emitValue() on the tree to pass the new value on. Moving to another item
 * refreshes the fields with the label's signals blocked, so loading a text is not taken for
 * typing. The tree's root item stands for the menu itself and is kept out of label, link and move
 * edits. The language chosen in setModule() decides which label is read and written.
 */
#include "components/dynmenu/InspectorDynMenu_general.h"

#include "canvas/WysiwygView.h"
#include "components/dynmenu/DynMenuTreeView.h"
#include "components/dynmenu/VrenkDataDynMenu.h"
#include "components/dynmenu/VrenkModuleDynMenu.h"
#include "inspector/PickerComboListIntWidget.h"
#include "inspector/VrenkLinkDialog.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "model/WebProject.h"
#include "widgets/DialogHelpers.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/WidgetHelpers.h"
#include "ui_inspect_dynmenu_general.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

InspectorDynMenu_general::InspectorDynMenu_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // The form object ends with the constructor, while its widgets live on as children of the
    // sheet. The pointers needed later are therefore copied to members.
    Ui::inspect_dynmenu_generalClass form;
    form.setupUi(this);
    cb_main_menu_orientation = form.cb_main_menu_orientation;
    treeWidget_menu = form.treeWidget_menu;
    group_button_tree_label = form.group_button_tree_label;
    editLabelMenu = form.editLabelMenu;
    buttonChooseLink = form.buttonChooseLink;
    editLinkDescription = form.editLinkDescription;

    setFontPixelSize(treeWidget_menu, 11, false);
    // The values 0 and 1 are those MenuGraphics::menu_orientation holds, where 1 means vertical.
    // Changing them would change the meaning of stored menus.
    cb_main_menu_orientation->addItem(tr("Horizontal"), 0);
    cb_main_menu_orientation->addItem(tr("Vertical"), 1);

    addButton = makeButton(QStringLiteral(":/normal_mac_icones/add.png"), tr("Add a menu"),
                           &InspectorDynMenu_general::onNewFolder);
    removeButton = makeButton(QStringLiteral(":/normal_mac_icones/minus.png"), tr("Delete the menu"),
                              &InspectorDynMenu_general::onRemoveItem);
    upButton = makeButton(QStringLiteral(":/normal_mac_icones/up.png"), tr("Move menu up"),
                          &InspectorDynMenu_general::onItemUp);
    downButton = makeButton(QStringLiteral(":/normal_mac_icones/down.png"), tr("Move menu down"),
                            &InspectorDynMenu_general::onItemDown);
    // Nothing is selected yet; on_treeWidget_menu_itemSelectionChanged() enables these buttons as
    // the selection allows.
    removeButton->setEnabled(false);
    upButton->setEnabled(false);
    downButton->setEnabled(false);

    group_button_tree_label->setAlignment(Qt::AlignTop);
    group_button_tree_label->setOrientation(Qt::Vertical);
    for (StylizedButton *button : {addButton, removeButton, upButton, downButton})
        group_button_tree_label->addButton(button);

    connect(treeWidget_menu, &QTreeWidget::currentItemChanged, this, &InspectorDynMenu_general::currentItemChanged);
    connect(editLabelMenu, &QLineEdit::textChanged, this, &InspectorDynMenu_general::onTextChanged);
    connect(buttonChooseLink, &QPushButton::clicked, this, &InspectorDynMenu_general::onModifyLink);

    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);

    // The slot is named by a string, so renaming onRemoveItem() would still compile but no longer
    // match. Qt::WidgetShortcut limits the keys to when the tree itself has the focus.
    installDeleteShortcuts(treeWidget_menu, this, SLOT(onRemoveItem()), nullptr, Qt::WidgetShortcut);
}

InspectorDynMenu_general::~InspectorDynMenu_general() = default;

// The sheet is the Qt parent, so the buttons are not deleted by hand. The slot is a typed member
// pointer, which the compiler checks.
StylizedButton *InspectorDynMenu_general::makeButton(const QString &icon, const QString &toolTip,
                                                     void (InspectorDynMenu_general::*slot)())
{
    auto *button = new StylizedButton(this);
    setEmbossedIcon(button, QPixmap(icon));
    button->setToolTip(toolTip);
    connect(button, &StylizedButton::clicked, this, slot);
    return button;
}

// Returns true only when it has run the removal itself. The focus test keeps Delete working as a
// text key while a line edit is in use, and a partial match counts as a match.
bool InspectorDynMenu_general::processKeySequence(const QKeySequence &sequence)
{
    if (treeWidget_menu->hasFocus() && sequence.matches(QKeySequence(QKeySequence::Delete)) != QKeySequence::NoMatch) {
        onRemoveItem();
        return true;
    }
    return false;
}

QString InspectorDynMenu_general::getIconName() const
{
    return QStringLiteral("general_dynmenu.png");
}

bool InspectorDynMenu_general::acceptsMultipleSelection() const
{
    return false;
}

int InspectorDynMenu_general::getPreferredHeight() const
{
    return 455;
}

// The sheet borrows its data pointer. When that very snapshot goes away, both the pointer and the
// tree's content are dropped so that neither refers to it; another snapshot leaves them alone.
void InspectorDynMenu_general::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    if (snapshot == data) {
        data = nullptr;
        treeWidget_menu->setData(nullptr, language, {});
    }
}

void InspectorDynMenu_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Cleared before the type checks, so an early return cannot leave the pointer on the previous
    // menu.
    data = nullptr;
    auto *menuModule = qobject_cast<VrenkModuleDynMenu *>(module);
    auto *menu = dynamic_cast<VrenkDataDynMenu *>(snapshot);
    if (!menuModule || !menu)
        return;
    // Set before the tree is filled: a change of current item during setData() would run
    // refreshItemFields(), which reads labels by this language.
    language = menuModule->getCurrentLangCode();
    data = menu;
    treeWidget_menu->setData(data, menuModule->getCurrentLangCode(), menuModule->getLanguageCodes());
    propertiesManager->bindComboBoxIndex(cb_main_menu_orientation, &data->menu_graphics.menu_orientation);
    propertiesManager->bindXmlValue(treeWidget_menu, &data->menu_data);
    refreshItemFields();
}

// Shows the current item, or empties and disables the fields when there is none or it is the root.
void InspectorDynMenu_general::refreshItemFields()
{
    QTreeWidgetItem *current = treeWidget_menu->currentItem();
    auto *item = current == treeWidget_menu->rootItem() ? nullptr : static_cast<DynMenuTreeViewItem *>(current);
    // Without the block, setText() would reach onTextChanged(), write the label back to the item
    // and emit a change nobody made. The earlier block state is restored at the end, so nested use
    // works.
    const bool blocked = editLabelMenu->blockSignals(true);
    editLabelMenu->setEnabled(item);
    editLinkDescription->setEnabled(item);
    buttonChooseLink->setEnabled(item);
    if (item) {
        editLabelMenu->setText(item->labelData(language).label());
        editLinkDescription->setText(item->linkData().link().displayText(WebProject::currentProject(), true));
    } else {
        editLabelMenu->setText(QString());
        editLinkDescription->setText(QString());
    }
    editLabelMenu->blockSignals(blocked);
}

void InspectorDynMenu_general::currentItemChanged(QTreeWidgetItem *, QTreeWidgetItem *)
{
    refreshItemFields();
}

void InspectorDynMenu_general::onTextChanged(const QString &)
{
    applyLabelText();
}

// Runs on each change of the text. It reads the item's label record, replaces just the text and
// stores the record back, so the record's other values stay as they were.
void InspectorDynMenu_general::applyLabelText()
{
    QTreeWidgetItem *current = treeWidget_menu->currentItem();
    if (!current || current == treeWidget_menu->rootItem())
        return;
    auto *item = static_cast<DynMenuTreeViewItem *>(current);
    MenuItemLabelData label = item->labelData(language);
    label.setLabel(editLabelMenu->text().remove(QLatin1Char('\n')));
    item->setLabelData(label, language);
    treeWidget_menu->updateDisplay(item);
    treeWidget_menu->emitValue();
}

// Works on a copy of the link record; the item changes only after the dialog is accepted. The
// value has to be read before the dialog is deleted.
void InspectorDynMenu_general::onModifyLink()
{
    QTreeWidgetItem *current = treeWidget_menu->currentItem();
    if (!current || current == treeWidget_menu->rootItem())
        return;
    auto *item = static_cast<DynMenuTreeViewItem *>(current);
    MenuItemLinkData record = item->linkData();
    HyperLink link = record.link();
    auto *dialog = new VrenkLinkDialog(getView(), link, 111, false);
    if (ModalRunner::exec(dialog) == QDialog::Accepted) {
        link = dialog->getValue();
        record.setLink(link);
        item->setLinkData(record);
        refreshItemFields();
    }
    delete dialog;
    treeWidget_menu->emitValue();
}

void InspectorDynMenu_general::onNewFolder()
{
    // addFolder() is given no target, so with no current item the root is made current first.
    if (!treeWidget_menu->currentItem())
        treeWidget_menu->setCurrentItem(treeWidget_menu->rootItem());
    treeWidget_menu->addFolder();
    treeWidget_menu->emitValue();
}

// When nothing was removed, no change is sent and the buttons stay as they are.
void InspectorDynMenu_general::onRemoveItem()
{
    if (!treeWidget_menu->removeCurrentItem())
        return;
    treeWidget_menu->emitValue();
    on_treeWidget_menu_itemSelectionChanged();
}

// Connected by setupUi() through its on_object_signal name, so renaming the slot or the widget
// silently breaks the link. Other methods also call it directly after changing the tree.
void InspectorDynMenu_general::on_treeWidget_menu_itemSelectionChanged()
{
    // The root cannot be removed and is not counted: root plus one item gives 1 and enables the
    // button, the root alone gives 0.
    int n = 0;
    const QList<QTreeWidgetItem *> selected = treeWidget_menu->selectedItems();
    for (QTreeWidgetItem *item : selected) {
        if (item != treeWidget_menu->rootItem())
            ++n;
    }
    bool up = false;
    bool down = false;
    treeSelectionCanMove(treeWidget_menu, &up, &down);
    removeButton->setEnabled(n > 0);
    upButton->setEnabled(up);
    downButton->setEnabled(down);
}

void InspectorDynMenu_general::onItemUp()
{
    QTreeWidgetItem *item = treeWidget_menu->currentItem();
    // An item without a parent, such as the root, has no siblings to change places with.
    if (!item || !item->parent())
        return;
    const int index = item->parent()->indexOfChild(item);
    if (index == 0)
        return;
    swapItems(item->parent()->child(index - 1), item);
}

void InspectorDynMenu_general::onItemDown()
{
    QTreeWidgetItem *item = treeWidget_menu->currentItem();
    if (!item || !item->parent())
        return;
    const int index = item->parent()->indexOfChild(item);
    // Stops at the last sibling: with three children, index 2 is not less than 3 - 1, so nothing
    // moves.
    if (index >= item->parent()->childCount() - 1)
        return;
    swapItems(item->parent()->child(index + 1), item);
}

// Moves an item by exchanging two order() values and sorting the tree again, not by taking it out
// and inserting it. Orders 3 and 4 become 4 and 3, and the sort then changes the rows. An order of
// -1 on either side means no exchange.
void InspectorDynMenu_general::swapItems(QTreeWidgetItem *a, QTreeWidgetItem *b)
{
    if (!a || !b)
        return;
    if (data)
        data->getLanguageData(language);
    auto *first = static_cast<DynMenuTreeViewItem *>(a);
    auto *second = static_cast<DynMenuTreeViewItem *>(b);
    if (first->order() != -1 && second->order() != -1) {
        const int order = first->order();
        first->setOrder(second->order());
        second->setOrder(order);
        treeWidget_menu->updateDisplay(first);
        treeWidget_menu->updateDisplay(second);
        treeWidget_menu->sortItems(0, Qt::AscendingOrder);
        // The moved item may now be first or last, so the up and down buttons are worked out
        // again.
        on_treeWidget_menu_itemSelectionChanged();
    }
    treeWidget_menu->emitValue();
}
