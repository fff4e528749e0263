#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "components/common/VrenkLanguageDataGeneric.h"
#include "components/image/RolloverImageData.h"
#include "values/HyperLink.h"

#include <QPoint>
#include <QRect>
#include <QString>

enum ImageEffect {
    EffectNone = 0,
    EffectShadow = 1,
    EffectReflection = 2,
};

// The image component's record for one language: its tool tip.
class VrenkLanguageDataImage : public VrenkLanguageDataGeneric
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    // The tool tip takes part in no site pass.
    void acceptVisitor(SiteVisitor *) override {}

    QString tooltip;
};

// Where the reflection block of an image goes and how it is turned.
struct ReflectionPlacement
{
    QPoint origin;
    int angle = 180;
    // The lowest side of the turned picture, 0 to 3; -1 when none or no reflection.
    int edge = -1;
};

// Data of the image component: one project picture with its roll-over picture,
// opacity, frame, effect, link and per-language tool tip.
class VrenkDataImage : public VrenkDataGeneric
{
public:
    VrenkDataImage();

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    bool isHtmlOverlay() const override;
    bool hasContent() const override;
    WysiwygModuleGeneric *createModule() override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    bool isGifImage() const;
    // Where the picture is drawn, in the component's own coordinates: inside the border.
    QRect getImageRect() const;
    VrenkLanguageDataImage *getLanguageData(const QString &code);

    static ReflectionPlacement computeReflectionPlacement(const QRect &rect, int rotation);
    void writeReflectionBegin(GenerationContext *context, int zIndex, const QPoint &origin, bool shadow, int angle);

    bool has_animated_gif = false;
    int type_effect = EffectNone;
    HyperLink link;
    RolloverImageData roll_over;

private:
    void registerPictures(GenerationContext *context);
};
