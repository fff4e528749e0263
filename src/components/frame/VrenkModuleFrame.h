#pragma once

#include "components/common/VrenkModuleGeneric.h"

class VrenkDataFrame;

// The inline frame on the canvas: a placeholder with its caption, under a live view of an
// outside address or a project file.
class VrenkModuleFrame : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleFrame();
    ~VrenkModuleFrame() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    void paint(QPainter *painter) override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;
    bool hasCanvasWidget() const override;

    // Shows the frame's target in the live view, or hides the view.
    void refreshPreview();

private:
    VrenkDataFrame *frameData() const;
};
