#pragma once

#include "components/common/VrenkModuleGeneric.h"

class VrenkDataFlash;

// The Flash movie on the canvas: a placeholder box with its caption; the movie never plays here.
class VrenkModuleFlash : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleFlash();
    ~VrenkModuleFlash() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;

    // The text shown over the placeholder.
    QString caption() const;

private:
    VrenkDataFlash *flashData() const;
};
