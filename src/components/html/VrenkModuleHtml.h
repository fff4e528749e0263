#pragma once

#include "components/common/VrenkModuleGeneric.h"

class VrenkDataHtml;

// The custom HTML block on the canvas: a placeholder with its title, or the code shown live.
class VrenkModuleHtml : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    VrenkModuleHtml();
    ~VrenkModuleHtml() override;

    void initialize(bool isNew) override;
    void updateFromData(const QString &previousDump) override;
    bool onPropertyChanged(QObject *sender, ComponentDataBase *data, ComponentDataBase *snapshot) override;
    void paint(QPainter *painter) override;
    void onResized() override;
    QStringList getInspectorNames() override;
    QString getInspectorTitle() const override;
    bool hasCanvasWidget() const override;

    // Shows the code in the live view, or hides the view.
    void refreshPreview();

private:
    VrenkDataHtml *htmlData() const;
};
