#pragma once

#include "components/common/VrenkModuleGeneric.h"

// The map placeholder on the canvas: a blank live view over the reserved rectangle.
class VrenkModuleGoogleMap : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleGoogleMap();
    ~VrenkModuleGoogleMap() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;
    bool hasCanvasWidget() const override;

private:
    void reloadWebView();
};
