#pragma once

#include "inspector/WysiwygInspectorGeometry.h"

// The page canvas's geometry sheet, registered under its own class name so that the
// inspector and the component sheets find it.
class InspectorGeometry : public WysiwygInspectorGeometry
{
    Q_OBJECT

public:
    explicit InspectorGeometry(QWidget *parent = nullptr);
    ~InspectorGeometry() override;
};
