/*
 * Declares the canvas module of an anchor, which overrides how the placeholder is sized, painted
 * and inspected.
 */
#pragma once

#include "components/common/VrenkModuleGeneric.h"

class VrenkDataAnchor;

// The anchor on the canvas: a placeholder captioned with "#" and its name.
class VrenkModuleAnchor : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleAnchor();
    ~VrenkModuleAnchor() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;

private:
    // Null when the module's data is missing or belongs to another component, so test the result
    // before using it.
    VrenkDataAnchor *anchorData() const;
};
