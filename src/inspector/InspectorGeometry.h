#pragma once

#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspectorGeometry.h"

// The page canvas's geometry sheet; for one component of a kind that shows an image (see the
// registry) it offers to size the component to the image's own pixel size.
class InspectorGeometry : public WysiwygInspectorGeometry
{
    Q_OBJECT

public:
    explicit InspectorGeometry(QWidget *parent = nullptr);
    ~InspectorGeometry() override;

    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

public slots:
    void onRedimToOriginalSize();

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    ComponentDataBase *imageData = nullptr;
    ComponentKindRegistry::OriginalImageReader imageReader;
};
