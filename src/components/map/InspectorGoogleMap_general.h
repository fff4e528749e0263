#pragma once

#include "inspector/WysiwygInspectorSheet.h"

// The map placeholder's own sheet: it has nothing to edit.
class InspectorGoogleMap_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorGoogleMap_general(QWidget *parent = nullptr);
    ~InspectorGoogleMap_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
};
