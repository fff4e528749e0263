#pragma once

#include "components/common/VrenkModuleGeneric.h"

// The image component on the canvas.
class VrenkModuleImage : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleImage();
    ~VrenkModuleImage() override;

    void paint(QPainter *painter) override;
    bool isRotatable() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;
};
