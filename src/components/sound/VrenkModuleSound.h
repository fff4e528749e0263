#pragma once

#include "components/common/VrenkModuleGeneric.h"

class VrenkDataSound;

// The sound on the canvas: the player's navigation bar, or the kind's placeholder when the bar is hidden.
class VrenkModuleSound : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleSound();
    ~VrenkModuleSound() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;

private:
    VrenkDataSound *soundData() const;
};
