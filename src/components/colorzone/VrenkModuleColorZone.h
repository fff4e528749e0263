#pragma once

#include "components/common/VrenkModuleGeneric.h"

class VrenkDataColorZone;

// The colour zone on the canvas: its background, and the link badge when it leads somewhere.
class VrenkModuleColorZone : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleColorZone();
    ~VrenkModuleColorZone() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    void paint(QPainter *painter) override;
    bool isRotatable() override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;

private:
    VrenkDataColorZone *zoneData() const;
};
