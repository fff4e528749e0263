#pragma once

#include "references/ButtonStateBackground.h"
#include "references/ImageReference.h"
#include "records/XmlMapping.h"
#include "values/HyperLink.h"
#include "values/TextStyle.h"
#include "values/VrenkColor.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

class GenerationContext;
class QPainter;
class SiteVisitor;

// The look of one state of a button: background, pictogram, gloss and label colours.
class ButtonStateProperties : public XmlMapping
{
public:
    ButtonStateProperties() = default;

    void map(XmlMappingStream &stream) override;

    // The generated background takes the button's size freely; the pictogram keeps its ratio.
    void applySize(const QSize &size);
    void acceptVisitor(SiteVisitor *visitor);
    void registerImages(GenerationContext *context);

    // The state's pairs in the Flash-version data; no image pairs without a context.
    QString backgroundFlashString(GenerationContext *context) const;
    QString pictoFlashString(GenerationContext *context) const;
    QString textFlashString() const;

    ButtonStateBackground bg;
    ImageReference picto;
    int picto_percent_size = 30;
    VrenkColor gloss_color;
    VrenkColor font_color;
    bool font_shadow = false;
    bool font_underline = false;
    bool personalized_bg = true;
    bool personalized_picto = true;
    bool personalized_text = true;
};

// The stored look of a clickable button, held by value in every component that shows one.
class ButtonProperties : public XmlMapping
{
public:
    ButtonProperties();

    void map(XmlMappingStream &stream) override;

    void applySize(const QSize &size);
    void acceptVisitor(SiteVisitor *visitor);
    // The attribute list of one state in the Flash-version data; context may be null.
    QString stateFlashString(GenerationContext *context, int state) const;
    QString generalFlashString(const QSize *size) const;
    void writeFlashXml(GenerationContext *context, const QString &name) const;

    // 0 normal, 1 over, 2 active.
    ButtonStateProperties &getStateProperties(int index);
    const ButtonStateProperties &getStateProperties(int index) const;
    static QRect buttonRect(const QSize &size);
    int getEffectiveShape(const QSize *size = nullptr) const;
    double cornerRatio() const;
    void shapeFractions(const QSize &size, int shape, double *fx, double *fy) const;
    void computeEffectRects(const QSize &size, QRectF *light, int *lightRadius, QRectF *gloss,
                            int *glossRadius) const;

    // One state (0 normal, 1 over, 2 active) drawn at exactly the given size; pictogram -1 for none.
    QPixmap renderPixmap(int state, const QSize &size, const QString &label, const QPixmap &backgroundImage,
                         const QPixmap &picto, int pictogram) const;
    void paintShape(QPainter *painter, const ButtonStateProperties *state, const QSize &size,
                    const QPixmap &backgroundImage) const;
    void paint3dEffect(QPainter *painter, const ButtonStateProperties *state, const QSize &size) const;

    // Looks resolved from the three states: normal, hover (over) or active.
    void getFontLook(bool over, bool active, QColor *color, bool *shadow, bool *underline) const;
    void getBackground(bool over, bool active, ButtonStateBackground *background, QColor *gloss) const;
    void getPictogram(bool over, bool active, ImageReference *picto, int *percent) const;
    const ButtonStateProperties *personalizedState(bool over, bool active,
                                                   bool ButtonStateProperties::*personalized) const;
    QString textStyleCss(bool over, bool active) const;
    QString labelSpanHtml(GenerationContext *context, bool over, bool active, const QString &idBase,
                          const QRect &rect, const QString &label, int layerType, const QString &marginCss) const;
    QString contentDivHtml(GenerationContext *context, bool over, bool active, const QString &id, const QRect &rect,
                           const QString &label, int layerType, const QString &marginCss) const;

    // The button's HTML inside its owner's positioned block, and its drawing call in the on-load script.
    void writeHtml(GenerationContext *context, const QString &id, const QRect &rect, int rotation,
                   const QString &label, const HyperLink &link, const QString &tooltip, bool active) const;

    int but_shape_type = 4;
    int corner = 100;
    HyperLink link;
    TextStyle text_style;
    int text_margin = 0;
    bool has_shadow = true;
    bool has_3d_effect = true;
    ButtonStateProperties state_normal;
    ButtonStateProperties state_over;
    ButtonStateProperties state_active;
    bool enabled_over = true;
    bool enabled_active = false;
};

// A built-in 15 x 15 symbol in the given colour; transparent for an unknown index.
QPixmap paintPictogram(int index, const QColor &colour);
// A filled arrow in the square (x, y, size, size) with the painter's pen and brush.
void drawArrow(QPainter *painter, int x, int y, int size, bool turn, bool reverse);
void paintToolbarSymbol(QPainter *painter, int x, int y, int size, int type);
