#pragma once

#include "records/XmlMapping.h"

#include <QPoint>
#include <QSize>

// Where a component stands on its page: position of its drawn bounding box, size before
// rotation, rotation, stacking order and the keep-ratio settings. A plain value record.
class ComponentGeometry : public XmlMapping
{
public:
    ComponentGeometry();
    ComponentGeometry(const ComponentGeometry &other) = default;
    ComponentGeometry &operator=(const ComponentGeometry &other) = default;
    ~ComponentGeometry() override;

    bool operator==(const ComponentGeometry &other) const;
    bool operator!=(const ComponentGeometry &other) const { return !(*this == other); }

    // Sets the rotation so that the centre of the drawn bounding box stays in place.
    void rotateKeepingCentre(int angle);

    void map(XmlMappingStream &stream) override;

    QSize size_kp_ratio;
    bool kp_ratio = false;
    QPoint pos;
    QSize size;
    int rot = 0;
    int z = 0;
};
