/*
 * Keeps a list widget of links and its three buttons in step. The list items are the only storage:
 * fill() writes each link into an item, the dialogs replace it there, and links() reads them back
 * in row order. No signal is connected here, so the owner must call selectionChanged() and the
 * edit methods from its own slots.
 */
#include "shop/MarketScriptLinks.h"

#include "inspector/VrenkLinkDialog.h"
#include "model/WebProject.h"
#include "widgets/ModalRunner.h"

#include <QAbstractButton>
#include <QListWidget>

namespace {

// Same number as MarketOptions::attachedFileSlots, the size of the arrays for a script's attached
// files.
constexpr int maxLinks = 5;
// "No link" and "Internal file link".
constexpr int fileLinkTypes = 17;

void setLinkItem(QListWidgetItem *item, const HyperLink &link)
{
    // The shown text is computed once, so each change of link has to pass through here to keep
    // text and data together.
    item->setData(Qt::DisplayRole, link.displayText(WebProject::currentProject(), false));
    item->setData(Qt::UserRole, QVariant::fromValue(link));
}

} // namespace

MarketScriptLinks::MarketScriptLinks(QListWidget *list, QAbstractButton *add, QAbstractButton *remove,
                                     QAbstractButton *edit)
    : list(list), addButton(add), removeButton(remove), editButton(edit)
{
}

void MarketScriptLinks::fill(const QList<HyperLink> &links)
{
    // Links are appended to the rows already there, and none is dropped beyond the limit.
    for (const HyperLink &link : links)
        setLinkItem(new QListWidgetItem(list), link);
    updateAddButton();
    removeButton->setEnabled(false);
    editButton->setEnabled(false);
}

QList<HyperLink> MarketScriptLinks::links() const
{
    QList<HyperLink> result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->data(Qt::UserRole).value<HyperLink>();
    return result;
}

void MarketScriptLinks::updateAddButton()
{
    // With four links the button is enabled, with five it is not. This is the only place where the
    // limit is applied, as add() itself does not count.
    addButton->setEnabled(list->count() < maxLinks);
}

void MarketScriptLinks::selectionChanged()
{
    const bool selected = !list->selectedItems().isEmpty();
    updateAddButton();
    removeButton->setEnabled(selected);
    editButton->setEnabled(selected);
}

void MarketScriptLinks::add(QWidget *parent)
{
    VrenkLinkDialog dialog(parent, HyperLink(), fileLinkTypes, false);
    if (ModalRunner::exec(&dialog) == QDialog::Accepted) {
        auto *item = new QListWidgetItem(list);
        setLinkItem(item, dialog.getValue());
        // Selecting the new row lets the user edit or remove it at once.
        list->setCurrentItem(item);
        list->scrollToItem(item);
    }
    updateAddButton();
}

void MarketScriptLinks::editSelected(QWidget *parent)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem *item = selected.first();
    VrenkLinkDialog dialog(parent, item->data(Qt::UserRole).value<HyperLink>(), fileLinkTypes, false);
    if (ModalRunner::exec(&dialog) == QDialog::Accepted)
        setLinkItem(item, dialog.getValue());
}

void MarketScriptLinks::removeSelected()
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // Deleting a QListWidgetItem also takes it out of its list, so the count read next is already
    // the lower one.
    if (!selected.isEmpty())
        delete selected.first();
    updateAddButton();
}
