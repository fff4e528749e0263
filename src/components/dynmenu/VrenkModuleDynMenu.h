#pragma once

#include "components/common/VrenkModuleGeneric.h"

class VrenkDataDynMenu;

// The dynamic menu on the canvas: paints the bar and keeps every language's layout current.
class VrenkModuleDynMenu : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleDynMenu();
    ~VrenkModuleDynMenu() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    bool isRotatable() override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;
    int getBorderSize(ComponentDataBase *data) override;

    // Measures the labels of every language for the current size; the current language last.
    void updateLayout();

private:
    VrenkDataDynMenu *menuData() const;
    QSize currentSize() const;
};
