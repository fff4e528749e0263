/*
 * Shows a bound list of name and value pairs as rows of a tree and writes edits back into that
 * same list. Binding a list runs updateTree(), which turns it into rows; from then on the rows
 * lead. Adding, removing or editing a row ends in updateVariables(), which rebuilds the whole list
 * from the rows and then emits notifyPropertyChanged(). With no list bound the rows can still be
 * edited, but nothing is stored or signalled.
 */
#include "components/media/UIFlashVariablesEditor.h"

#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "ui_UIFlashVariablesEditor.h"

#include <QDialogButtonBox>
#include <QPixmap>
#include <QTreeWidget>

UIFlashVariablesEditor::UIFlashVariablesEditor(QWidget *parent, bool standalone)
    : QDialog(parent, Qt::WindowFlags())
    , form(new Ui::UIFlashVariablesEditor)
{
    // Also connects the on_twVariables_ slots through their names, so renaming the tree or a slot
    // cuts the link between them.
    form->setupUi(this);

    sbAddVariable = new StylizedButton(this);
    setEmbossedIcon(sbAddVariable, QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    sbAddVariable->setToolTip(tr("Add a new variable"));
    connect(sbAddVariable, &QAbstractButton::clicked, this, &UIFlashVariablesEditor::addVariable);

    sbRemoveVariable = new StylizedButton(this);
    setEmbossedIcon(sbRemoveVariable, QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));
    sbRemoveVariable->setToolTip(tr("Remove the current variable"));
    sbRemoveVariable->setEnabled(false);
    connect(sbRemoveVariable, &QAbstractButton::clicked, this, &UIFlashVariablesEditor::removeVariable);

    form->sgbButtons->setAlignment(Qt::AlignLeft);
    form->sgbButtons->setOrientation(Qt::Horizontal);
    form->sgbButtons->addButton(sbAddVariable);
    form->sgbButtons->addButton(sbRemoveVariable);

    if (standalone) {
        setWindowTitle(tr("Edit variables..."));
        setColumnWidth(0, 150);
    } else {
        // A plain child of the sheet that holds it.
        setWindowFlags(Qt::Widget);
        form->vlDialog->setContentsMargins(0, 0, 0, 0);
        setColumnWidth(0, 90);
        setButtonBoxVisible(false);
    }
}

UIFlashVariablesEditor::~UIFlashVariablesEditor()
{
    // The form object is no QObject, so Qt's parent chain does not free it; the widgets it points
    // to are children of the dialog.
    delete form;
}

void UIFlashVariablesEditor::setVariables(XmlMappingVector<FlashVariable> *list)
{
    variables = list;
    updateTree();
}

QDialogButtonBox *UIFlashVariablesEditor::getButtonBox() const
{
    return form->dbbButtons;
}

void UIFlashVariablesEditor::setColumnWidth(int column, int width)
{
    form->twVariables->setColumnWidth(column, width);
}

void UIFlashVariablesEditor::setLabelText(const QString &text)
{
    form->lText->setText(text);
}

void UIFlashVariablesEditor::setButtonBoxVisible(bool visible)
{
    form->wButtons->setVisible(visible);
}

QTreeWidgetItem *UIFlashVariablesEditor::createVariableItem(const QString &name, const QString &value)
{
    auto *item = new QTreeWidgetItem;
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    item->setText(0, name);
    item->setText(1, value);
    return item;
}

FlashVariable UIFlashVariablesEditor::variableFromItem(const QTreeWidgetItem *item)
{
    return FlashVariable(item->text(0), item->text(1));
}

void UIFlashVariablesEditor::updateTree()
{
    QTreeWidget *tree = form->twVariables;
    // Filling the tree is no edit: nothing may be written back.
    const bool blocked = tree->blockSignals(true);
    tree->clear();
    if (variables) {
        for (const FlashVariable &variable : std::as_const(*variables))
            tree->addTopLevelItem(createVariableItem(variable.name, variable.value));
    }
    tree->blockSignals(blocked);
    // Called by hand because the tree's signals were blocked while clear() dropped the current
    // item.
    on_twVariables_itemSelectionChanged();
}

void UIFlashVariablesEditor::updateVariables()
{
    if (!variables)
        return;
    QTreeWidget *tree = form->twVariables;
    // The list is rebuilt in row order, not patched, so references to its old entries must not be
    // kept across an edit.
    variables->clear();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        variables->append(variableFromItem(tree->topLevelItem(i)));
    emit notifyPropertyChanged();
}

void UIFlashVariablesEditor::addVariable()
{
    form->twVariables->addTopLevelItem(createVariableItem(QStringLiteral("my_name"), QStringLiteral("my value")));
    // A new row raises no itemChanged, so the list has to be updated here.
    updateVariables();
}

void UIFlashVariablesEditor::removeVariable()
{
    // Deleting an item also takes it out of its tree; with no current item this deletes null,
    // which does nothing.
    delete form->twVariables->currentItem();
    updateVariables();
}

void UIFlashVariablesEditor::on_twVariables_itemChanged(QTreeWidgetItem *item, int column)
{
    if (item && column == 0) {
        // Names go unquoted into the movie's variables: no blanks and no markup characters.
        QString name = item->text(0).simplified();
        // The ends are already trimmed and inner blanks collapsed, so "  a  & b " arrives here as
        // "a & b" and leaves as "a___b".
        name.replace(QLatin1Char(' '), QLatin1Char('_'));
        name.replace(QLatin1Char('&'), QLatin1Char('_'));
        name.replace(QLatin1Char('<'), QLatin1Char('_'));
        name.replace(QLatin1Char('>'), QLatin1Char('_'));
        // A changed text raises itemChanged again and runs this slot nested; that second pass sets
        // an equal text, which raises nothing, so the recursion ends there.
        item->setText(0, name);
    }
    updateVariables();
}

void UIFlashVariablesEditor::on_twVariables_itemSelectionChanged()
{
    sbRemoveVariable->setEnabled(form->twVariables->currentItem() != nullptr);
}
