/*
 * Declares the sheet that edits a menu's structure, with the widgets and slots it works through.
 * The widget pointers are filled by the constructor, while the menu pointer and the language
 * change with each setModule() call.
 */
#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include <QString>

class DynMenuTreeView;
class PickerComboListIntWidget;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class StylizedButton;
class StylizedGroupButton;
class VrenkDataDynMenu;

// The dynamic menu's first sheet: orientation, the item tree, and the label and link of the current item.
class InspectorDynMenu_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorDynMenu_general(QWidget *parent = nullptr);
    ~InspectorDynMenu_general() override;

    bool processKeySequence(const QKeySequence &sequence) override;
    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    // Null only until the constructor has run; the widgets belong to Qt's parent tree, not to
    // these pointers.
    PickerComboListIntWidget *cb_main_menu_orientation = nullptr;
    DynMenuTreeView *treeWidget_menu = nullptr;
    StylizedGroupButton *group_button_tree_label = nullptr;
    QLineEdit *editLabelMenu = nullptr;
    QPushButton *buttonChooseLink = nullptr;
    QLineEdit *editLinkDescription = nullptr;
    StylizedButton *addButton = nullptr;
    StylizedButton *removeButton = nullptr;
    StylizedButton *upButton = nullptr;
    StylizedButton *downButton = nullptr;

protected slots:
    void onNewFolder();
    void onRemoveItem();
    void onItemUp();
    void onItemDown();
    // Keep this exact name, since setupUi() uses it to find the signal.
    void on_treeWidget_menu_itemSelectionChanged();
    void onTextChanged(const QString &text);
    void currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void onModifyLink();

protected:
    // Ends the use of a snapshot that is about to become invalid.
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    void refreshItemFields();
    void applyLabelText();
    void swapItems(QTreeWidgetItem *a, QTreeWidgetItem *b);
    StylizedButton *makeButton(const QString &icon, const QString &toolTip, void (InspectorDynMenu_general::*slot)());

    // Code of the language whose labels the tree and the label field show.
    QString language;
    // Borrowed from the caller of setModule(), and null when no matching menu is shown.
    VrenkDataDynMenu *data = nullptr;
};
