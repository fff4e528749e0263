#pragma once

#include "references/ImageReference.h"
#include "records/XmlMapping.h"

#include <QSize>
#include <QString>

class SiteVisitor;

// The pictures of an image: the main one, the one shown while the pointer is
// over it, and the opacity both are shown at.
class RolloverImageData : public XmlMapping
{
public:
    RolloverImageData() = default;

    void map(XmlMappingStream &stream) override;

    ImageReference *image() { return &img; }
    int getOpacity() const { return opacity; }
    // A new main picture with a default transformation; the roll-over picture and opacity stay.
    void setImage(const QString &path);
    // Both pictures get the size, also a roll-over picture without path.
    void setSize(const QSize &size);
    void acceptVisitor(SiteVisitor *visitor);

    ImageReference img;
    ImageReference img_over;
    int opacity = 100;
};
