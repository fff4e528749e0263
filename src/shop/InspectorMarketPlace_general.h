#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class MarketListView;
class QPushButton;
class QUndoStack;
class StylizedButton;
class StylizedGroupButton;
class VrenkDataMarketPlace;
class VrenkModuleMarketPlace;
namespace Ui {
class inspect_marketplace_generalClass;
}

// The shop's first sheet: its products, added, removed, moved and edited as a list that is
// written back whole into the shop, in every language, as one undoable change; and the
// button that opens the site's shop options.
class InspectorMarketPlace_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorMarketPlace_general(QWidget *parent = nullptr);
    ~InspectorMarketPlace_general() override;

    bool processKeySequence(const QKeySequence &sequence) override;
    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    void refreshMarketItems();
    // Writes the list into the shop and records it as one undoable change.
    void commitMarketItems();
    // The same without recording, for a caller that records the change itself.
    void writeMarketItems();
    // The shop the list shows; null when unbound or when that shop is gone.
    VrenkDataMarketPlace *shopData() const;

    std::unique_ptr<Ui::inspect_marketplace_generalClass> form;
    QPushButton *pbSettings = nullptr;
    MarketListView *treeview_items = nullptr;
    StylizedGroupButton *grp_button_treview = nullptr;
    StylizedButton *addButton = nullptr;
    StylizedButton *removeButton = nullptr;
    StylizedButton *upButton = nullptr;
    StylizedButton *downButton = nullptr;
    StylizedButton *editButton = nullptr;

protected slots:
    void on_treeview_items_itemSelectionChanged();
    void on_pbSettings_clicked();
    void addMarketItem();
    void removeMarketItem();
    void upCurrentMarketItem();
    void downCurrentMarketItem();
    void editCurrentMarketItemProperties();
    void onUndoIndexChanged();

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    StylizedButton *makeButton(const QString &icon, const QString &toolTip,
                               void (InspectorMarketPlace_general::*slot)());
    // The products and their texts in the listed languages, to tell whether the shop changed
    // behind the list.
    QString productsSignature(VrenkDataMarketPlace *data) const;

    VrenkDataMarketPlace *shop = nullptr;
    QPointer<VrenkModuleMarketPlace> shopModule;
    QString currentLanguage;
    QStringList languageCodes;
    QPointer<QUndoStack> watchedStack;
    bool committing = false;
};
