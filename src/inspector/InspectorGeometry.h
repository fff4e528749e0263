#pragma once

#include "inspector/WysiwygInspectorGeometry.h"

// The page canvas's geometry sheet; for one image component it offers to size the component
// to its image's own pixel size.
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
};
