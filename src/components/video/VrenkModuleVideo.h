#pragma once

#include "components/common/VrenkModuleGeneric.h"

class VrenkDataVideo;

// The video on the canvas: the kind's placeholder, with the player's bar at the bottom for a video file.
class VrenkModuleVideo : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleVideo();
    ~VrenkModuleVideo() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;

private:
    VrenkDataVideo *videoData() const;
};
