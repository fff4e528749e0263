#pragma once

#include "components/common/VrenkModuleGeneric.h"

// The text component on the canvas.
class VrenkModuleText : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleText();
    ~VrenkModuleText() override;

    void paint(QPainter *painter) override;
    bool isRotatable() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;
};
