#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include <QString>

#include <memory>

class VrenkDataMarketPlace;
namespace Ui {
class inspect_marketplace_designClass;
}

// The shop's look, for one or several shops at once: product box size and layout, the font
// of the product texts, the zones' colours, corners and margins, the cart link; after each
// change the products' pictures follow the new layout.
class InspectorMarketPlace_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorMarketPlace_design(QWidget *parent = nullptr);
    ~InspectorMarketPlace_design() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    VrenkDataMarketPlace *shopData() const { return shop; }

    std::unique_ptr<Ui::inspect_marketplace_designClass> form;

protected slots:
    void onZoneLayoutChanged(int row);
    void onPropertiesChanged();

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    void appendFontEntries();

    VrenkDataMarketPlace *shop = nullptr;
    QString languageCode;
    bool writingBack = false;
};
