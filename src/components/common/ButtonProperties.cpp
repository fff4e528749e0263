/*
 * Describes the look of a button in its normal, over and active states and renders it in three
 * ways: as Flash property strings, as HTML with script calls, and as a pixmap. A state keeps its
 * own background, pictogram and text just where its personalized flags say so; otherwise the
 * normal state generally stands in. The geometry of shape, corners and light effects is computed
 * in shared helpers, so the outputs agree on it. applySize has to follow a change of size, since
 * the image references carry their target sizes.
 */
#include "components/common/ButtonProperties.h"

#include "generation/GenerationContext.h"
#include "model/WebProject.h"
#include "generation/ProjectGeneration.h"
#include "references/SiteVisitor.h"
#include "model/ProjectContext.h"
#include "records/XmlMappingStream.h"
#include "util/ImageLoadRequest.h"
#include "util/ImagePainting.h"
#include "util/StackBlur.h"
#include "util/Utils.h"
#include "util/WebText.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

QString imageAddress(GenerationContext *context, const ImageReference &image)
{
    return image.getUrl(context, false, false);
}

// Both the active and the hover look show a pictogram only when their state has one of its own.
bool hasOwnPictogram(const ButtonStateProperties &state)
{
    return state.personalized_picto && state.picto.isSet();
}

// Covers the whole button and takes the mouse events. The red fill is not seen because the opacity
// is 0; the filter says the same to old Internet Explorer.
const char *const kEventLayer =
    "<span style=\"position:absolute;left:0px;top:0px;z-index:100;width:100%;height:100%;"
    "background-color:#ff0000;opacity:0;filter:alpha(opacity=0);\"></span>";

} // namespace

// The names are those of the page file and have to stay as they are, or existing files lose the
// values.
void ButtonStateProperties::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("bg"), bg);
    mapObject(stream, QStringLiteral("picto"), picto);
    mapInt(stream, QStringLiteral("picto_percent_size"), &picto_percent_size);
    mapObject(stream, QStringLiteral("gloss_color"), gloss_color);
    mapObject(stream, QStringLiteral("font_color"), font_color);
    mapBool(stream, QStringLiteral("font_shadow"), &font_shadow);
    mapBool(stream, QStringLiteral("font_underline"), &font_underline);
    mapBool(stream, QStringLiteral("personalized_bg"), &personalized_bg);
    mapBool(stream, QStringLiteral("personalized_picto"), &personalized_picto);
    mapBool(stream, QStringLiteral("personalized_text"), &personalized_text);
}

// Sets the sizes at which the two images of the state are produced. The background is stretched to
// the whole button; the pictogram keeps its ratio inside a box given by its percentage.
void ButtonStateProperties::applySize(const QSize &size)
{
    // Rounds halves up, on whole hundredths first: 50 percent of a width of 31 is 1550 hundredths,
    // 15.5 pixels, and becomes 16.
    const double p = picto_percent_size;
    const QSize pictoSize(int(std::floor(std::floor(p * size.width() + 0.5) / 100 + 0.5)),
                          int(std::floor(std::floor(p * size.height() + 0.5) / 100 + 0.5)));
    // The transformation is edited in a local copy and counts once it is set back.
    ImageTransformation pictoTransform = picto.transformation();
    pictoTransform.setBiggerThanOriginal(false);
    pictoTransform.setKeepRatio(true);
    picto.setTransformation(pictoTransform);
    ImageTransformation bgTransform = bg.img.transformation();
    bgTransform.setSize(size);
    bgTransform.setBiggerThanOriginal(false);
    bgTransform.setKeepRatio(false);
    bg.img.setTransformation(bgTransform);
    picto.setImageSize(pictoSize);
    bg.img.setImageSize(size);
}

void ButtonStateProperties::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    bg.acceptVisitor(visitor);
    visitor->visitImageReference(picto, visitor->ownerName());
}

void ButtonStateProperties::registerImages(GenerationContext *context)
{
    // Without a context or a running project generation there is nowhere to register the images,
    // and the call does nothing.
    ProjectGeneration *generation = context ? context->getProjectGeneration() : nullptr;
    if (!generation)
        return;
    ImageGenerationOptions options;
    options.second = false;
    generation->registerImage(context, &bg.img, options);
    generation->registerImage(context, &picto, options);
}

// Each part that is present ends with a comma, so the strings of background, pictogram and text
// can be joined without separators. Invalid colours and an unset image are left out entirely.
QString ButtonStateProperties::backgroundFlashString(GenerationContext *context) const
{
    QString out;
    if (bg.color.isValid())
        out += QLatin1String("bg_col=") + bg.color.toString() + QLatin1Char(',');
    if (context && !bg.img.getRef().isEmpty())
        out += QLatin1String("bg_img=") + imageAddress(context, bg.img) + QLatin1Char(',');
    if (gloss_color.isValid())
        out += QLatin1String("gloss-color=") + gloss_color.toString() + QLatin1Char(',');
    return out;
}

QString ButtonStateProperties::pictoFlashString(GenerationContext *context) const
{
    // The size is left out together with the picture, since it means nothing alone.
    if (!context || picto.getRef().isEmpty())
        return QString();
    return QLatin1String("picto=") + imageAddress(context, picto) + QLatin1String(",picto_size=")
           + QString::number(picto_percent_size) + QLatin1Char(',');
}

// Unlike the two strings above, this one has no optional parts: the colour and both flags are
// written in every case.
QString ButtonStateProperties::textFlashString() const
{
    return QLatin1String("font-color=") + font_color.toString() + QLatin1String(",font-underline=")
           + QLatin1String(font_underline ? "1" : "0") + QLatin1String(",font-shadow=")
           + QLatin1String(font_shadow ? "1" : "0") + QLatin1Char(',');
}

ButtonProperties::ButtonProperties()
{
    text_style.setSize(12);
    // 4 is the value of Qt::AlignHCenter, against which renderPixmap tests the alignment, so a new
    // button has a centred label.
    text_style.setAlignment(4);

    const QColor white(255, 255, 255, 255);
    state_normal.bg.color.setColor(QColor(0x57, 0x5f, 0x7d));
    state_normal.gloss_color.setColor(QColor(0x57, 0x5f, 0x7d));
    state_normal.font_color.setColor(white);
    state_over.bg.color.setColor(QColor(0xeb, 0x80, 0x15));
    state_over.gloss_color.setColor(QColor(0xff, 0xbc, 0x4f));
    state_over.font_color.setColor(white);
    // The active look starts as the normal one, with the over colours ready for when it gets its own.
    state_active.bg.color = state_over.bg.color;
    state_active.gloss_color = state_over.gloss_color;
    state_active.font_color = state_over.font_color;
    state_active.personalized_bg = false;
    state_active.personalized_picto = false;
    state_active.personalized_text = false;
}

void ButtonProperties::map(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("but_shape_type"), &but_shape_type);
    mapInt(stream, QStringLiteral("corner"), &corner);
    mapObject(stream, QStringLiteral("link"), link);
    mapObject(stream, QStringLiteral("text-style"), text_style);
    mapInt(stream, QStringLiteral("text-margin"), &text_margin);
    mapBool(stream, QStringLiteral("has_shadow"), &has_shadow);
    mapBool(stream, QStringLiteral("has_3d_effect"), &has_3d_effect);
    mapObject(stream, QStringLiteral("state_normal"), state_normal);
    mapObject(stream, QStringLiteral("state_over"), state_over);
    mapObject(stream, QStringLiteral("state_active"), state_active);
    mapBool(stream, QStringLiteral("enabled_over"), &enabled_over);
    mapBool(stream, QStringLiteral("enabled_active"), &enabled_active);
    // The normal state is the one the others fall back to, so after reading it must hold a valid
    // colour. Black with alpha 0 is valid and still shows nothing.
    if (stream.isReading() && !state_normal.bg.color.isValid())
        state_normal.bg.color.setColor(QColor(0, 0, 0, 0));
}

// The three states are sized whether or not they are enabled, so a state switched on later already
// has matching image sizes.
void ButtonProperties::applySize(const QSize &size)
{
    state_normal.applySize(size);
    state_over.applySize(size);
    state_active.applySize(size);
}

void ButtonProperties::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    state_normal.acceptVisitor(visitor);
    state_over.acceptVisitor(visitor);
    state_active.acceptVisitor(visitor);
    visitor->visitHyperLink(link, visitor->ownerName());
}

// The fallback is decided separately for background, pictogram and text. A state with just
// personalized_text set gives its own font values and takes the other two from the normal state.
// The effect flags belong to the button and are the same for every state.
QString ButtonProperties::stateFlashString(GenerationContext *context, int state) const
{
    const ButtonStateProperties &own = getStateProperties(state);
    QString out = QLatin1String(has_3d_effect ? "inner-shadow=1,light-effect=1,gloss-effect=1,"
                                              : "inner-shadow=0,light-effect=0,gloss-effect=0,");
    out += (own.personalized_bg ? own : state_normal).backgroundFlashString(context);
    out += (own.personalized_picto ? own : state_normal).pictoFlashString(context);
    out += (own.personalized_text ? own : state_normal).textFlashString();
    return out;
}

// The size may be null; a "rounded" shape is then not turned into a circle.
QString ButtonProperties::generalFlashString(const QSize *size) const
{
    static const char *const names[] = {"circle", "rectangle", "rounded", "rounded_rect"};
    const int shape = getEffectiveShape(size);
    QString out = QLatin1String("type=");
    // Shapes count from 1 and the table from 0: shape 4 reads names[3], "rounded_rect". A number
    // outside 1 to 4 leaves the type empty and does not read past the table.
    if (shape >= 1 && shape <= 4)
        out += QLatin1String(names[shape - 1]);
    out += QLatin1String(",shadow=") + QLatin1String(has_shadow ? "1" : "0") + QLatin1Char(',');
    out += text_style.toFlashFormat();
    out += QLatin1String("text-margin=") + QString::number(text_margin) + QLatin1Char(',');
    // The corner value has a meaning for the rounded rectangle alone; the other shapes derive
    // their rounding from the size.
    if (shape == 4)
        out += QLatin1String("corner=") + QString::number(corner) + QLatin1Char(',');
    return out;
}

void ButtonProperties::writeFlashXml(GenerationContext *context, const QString &name) const
{
    if (!context)
        return;
    const QString general = generalFlashString(nullptr);
    const QString normal = stateFlashString(context, 0);
    // The "over" element is written in either case and is empty when the over look is disabled.
    const QString over = enabled_over ? stateFlashString(context, 1) : QString();
    context->writeDataLine(QLatin1Char('<') + name + QLatin1String(" class='ButtonProperties'>"));
    context->writeString(QStringLiteral("general"), general);
    context->writeString(QStringLiteral("normal"), normal);
    context->writeString(QStringLiteral("over"), over);
    context->writeDataLine(QLatin1String("</") + name + QLatin1Char('>'));
}

// 1 is the over state and 2 the active one; any other index gives the normal state, so the call
// cannot fail.
ButtonStateProperties &ButtonProperties::getStateProperties(int index)
{
    return index == 2 ? state_active : index == 1 ? state_over : state_normal;
}

const ButtonStateProperties &ButtonProperties::getStateProperties(int index) const
{
    return index == 2 ? state_active : index == 1 ? state_over : state_normal;
}

QRect ButtonProperties::buttonRect(const QSize &size)
{
    return QRect(QPoint(0, 0), size);
}

// A pill that is not wider than high has no straight part left and counts as a circle: 30 by 30
// gives 1, while 130 by 30 stays 3. With a null size the stored type is returned.
int ButtonProperties::getEffectiveShape(const QSize *size) const
{
    if (but_shape_type == 3 && size && size->width() <= size->height())
        return 1;
    return but_shape_type;
}

// The radius as a share of the shorter side: a corner value of 100 gives 0.25, thus 7.5 pixels on
// a button 30 high.
double ButtonProperties::cornerRatio() const
{
    return corner / 400.0;
}

// Gives the share of each side that stays straight between its rounded corners, where 1 is a
// square corner and 0 a full curve. For 130 by 30, shape 3 has fx = 100 / 130, about 0.77, and fy
// = 0. Shape 4 with a corner value of 100 has r = 7.5, so fx = 115 / 130 and fy = 15 / 30. The
// shape passed must be the effective one: it ensures that shape 3 is wider than high, which keeps
// fx above 0.
void ButtonProperties::shapeFractions(const QSize &size, int shape, double *fx, double *fy) const
{
    const double w = size.width();
    const double h = size.height();
    const double r = cornerRatio() * std::min(w, h);
    double x = 1;
    double y = 1;
    if (shape == 1) {
        x = 0;
        y = 0;
    } else if (shape == 3) {
        x = (w - h) / w;
        y = 0;
    } else if (shape == 4) {
        x = (w - 2 * r) / w;
        y = (h - 2 * r) / h;
    }
    if (fx)
        *fx = x;
    if (fy)
        *fy = y;
}

// Places the light at the top and the gloss at the bottom of the button. In the switch, v and o
// are the width and height of the light and t its top; g and k are the width and height of the
// gloss and u its distance from the lower edge. Both are centred horizontally afterwards. A pill
// of 130 by 30 gets a light of 115 by 12 at (8, 1) and a gloss of 117 by 13 at (7, 16), both with
// radius 6.
void ButtonProperties::computeEffectRects(const QSize &size, QRectF *light, int *lightRadius, QRectF *gloss,
                                          int *glossRadius) const
{
    const double W = size.width();
    const double H = size.height();
    const double s = std::min(W, H);
    const int shape = getEffectiveShape(&size);
    double fx = 1;
    shapeFractions(size, shape, &fx, nullptr);

    // The inset is half a percent of the shorter side but at least one pixel: 30 gives 1, 400
    // gives 2.
    const double step = std::max(roundHalfUp(0.005 * s), 1);
    double v = 0, o = 0, g = 0, k = 0, u = 0, t = 0;
    switch (shape) {
    case 3:
        v = (1 - fx) * W * 0.5 + fx * W;
        o = 0.4 * H;
        g = 0.9 * W;
        k = 0.45 * H;
        u = 1;
        t = 1;
        break;
    case 2:
        u = step;
        v = W - 2;
        o = 0.4 * H;
        g = W - 2 * u;
        k = 0.45 * H;
        t = 1;
        break;
    case 4:
        u = step;
        v = W - 2;
        // What remains of the width beside the straight part is twice the corner radius, so the
        // light is as high as two corners.
        o = (W - fx * W) * 0.5 * 2;
        g = W - 2 * u;
        k = 0.45 * H;
        t = 1;
        break;
    case 1:
        v = 0.77 * W;
        o = 0.6 * H;
        g = 0.9 * W;
        k = 0.6 * H;
        u = 1;
        t = 1;
        break;
    // An unknown shape leaves the sizes at 0, so both rectangles come out empty.
    default:
        break;
    }

    // The gloss is cut to whole pixels, while the light keeps its fractions in width and height.
    const QRectF glossRect(std::trunc(roundHalfUp((W - g) * 0.5)), std::trunc(H - k - u + 1), std::trunc(g),
                           std::trunc(k));
    const QRectF lightRect(roundHalfUp((W - v) * 0.5), t, v, o);
    int lr = int(std::trunc(0.5 * std::min(lightRect.width(), lightRect.height())));
    // The gloss of a rounded rectangle lies inside the button, so its radius is the button's less
    // the inset: 7.5 - 1 gives 6.
    int gr = shape == 4 ? int(std::trunc(cornerRatio() * s - roundHalfUp((W - glossRect.width()) * 0.5)))
                        : int(std::trunc(0.5 * std::min(glossRect.width(), glossRect.height())));
    // A rectangle has square corners; without this the formulas above would round its effects.
    if (but_shape_type == 2) {
        lr = 0;
        gr = 0;
    }
    if (light)
        *light = lightRect;
    // A radius is reported as 0 when its rectangle was not asked for.
    if (lightRadius)
        *lightRadius = light ? lr : 0;
    if (gloss)
        *gloss = glossRect;
    if (glossRadius)
        *glossRadius = gloss ? gr : 0;
}

// The active or hovered state when it has its own values of that kind, else the normal state.
const ButtonStateProperties *ButtonProperties::personalizedState(bool over, bool active,
                                                                 bool ButtonStateProperties::*personalized) const
{
    // The active state wins over hovering. Without values of its own it goes straight to the
    // normal state and does not pass through the over look.
    if (active)
        return state_active.*personalized ? &state_active : &state_normal;
    if (over && state_over.*personalized)
        return &state_over;
    return &state_normal;
}

// The three output pointers must be set, since they are written without a test.
void ButtonProperties::getFontLook(bool over, bool active, QColor *color, bool *shadow, bool *underline) const
{
    const ButtonStateProperties *state = personalizedState(over, active, &ButtonStateProperties::personalized_text);
    *color = state->font_color.color();
    *shadow = state->font_shadow;
    *underline = state->font_underline;
}

// Colour, image and gloss come from the same state, because one flag covers the three; both output
// pointers must be set.
void ButtonProperties::getBackground(bool over, bool active, ButtonStateBackground *background, QColor *gloss) const
{
    const ButtonStateProperties *state = personalizedState(over, active, &ButtonStateProperties::personalized_bg);
    *background = state->bg;
    *gloss = state->gloss_color.color();
}

// Without a fitting pictogram the outputs are left untouched, so callers start with an empty
// reference and 0 percent. The normal state hands out its reference even when it is empty, and
// callers test isSet() on the result.
void ButtonProperties::getPictogram(bool over, bool active, ImageReference *picto, int *percent) const
{
    const ButtonStateProperties *state = nullptr;
    if (active)
        state = hasOwnPictogram(state_active) ? &state_active : nullptr;
    else if (!over)
        state = &state_normal;
    else
        state = hasOwnPictogram(state_over) ? &state_over : nullptr;
    if (!state)
        return;
    *picto = state->picto;
    *percent = state->picto_percent_size;
}

QString ButtonProperties::textStyleCss(bool over, bool active) const
{
    QColor color;
    bool shadow = false;
    bool underline = false;
    getFontLook(over, active, &color, &shadow, &underline);
    // Works on a copy of the shared text style: the state decides colour and underline, the rest
    // is common to the states.
    TextStyle style(text_style);
    style.color().setColor(color);
    style.setUnderline(underline);
    QString css = style.toCss();
    if (shadow)
        css += QLatin1String("text-shadow: 1px 1px 0 gray;");
    return css;
}

// Produces the label of a button without a pictogram. Layer 1 is the hover label, hidden at first
// and with an id ending in 1; layers 0 and 2 are visible and end in 0. The label has to be encoded
// already, as writeHtml does.
QString ButtonProperties::labelSpanHtml(GenerationContext *, bool over, bool active, const QString &idBase,
                                        const QRect &rect, const QString &label, int layerType,
                                        const QString &marginCss) const
{
    QColor color;
    bool shadow = false;
    bool underline = false;
    getFontLook(over, active, &color, &shadow, &underline);
    // The line height equals the height of the box, which centres a single line vertically.
    const QString height = QString::number(rect.height());
    QString html = QLatin1String("<span id=\"") + idBase + QLatin1Char(layerType == 1 ? '1' : '0')
                   + QLatin1String("\" style=\"position:absolute;z-index:50;left:") + QString::number(rect.left())
                   + QLatin1String("px;top:") + QString::number(rect.top()) + QLatin1String("px;text-align:")
                   + text_style.alignmentName() + QLatin1String(";vertical-align:middle;width:")
                   + QString::number(rect.width()) + QLatin1String("px;height:") + height
                   + QLatin1String("px;line-height:") + height + QLatin1String("px;") + marginCss
                   + textStyleCss(over, active);
    // The style holds an underline when one is wanted; otherwise the link's default underline has
    // to be switched off.
    if (!underline)
        html += QLatin1String("text-decoration:none;");
    if (layerType == 1)
        html += QLatin1String("visibility:hidden;");
    html += QLatin1String("filter:alpha(opacity=100);\">") + label + QLatin1String("</span>");
    return html;
}

// Produces pictogram and label side by side in a one-row table, so that both are centred
// vertically in the height of the button. The id comes complete with its layer digit, and the
// label gets that id with "-text" appended.
QString ButtonProperties::contentDivHtml(GenerationContext *context, bool over, bool active, const QString &id,
                                         const QRect &rect, const QString &label, int layerType,
                                         const QString &marginCss) const
{
    ImageReference picto;
    int percent = 0;
    getPictogram(over, active, &picto, &percent);
    const bool hasPicto = picto.isSet();

    QString html = QLatin1String("<div id=\"") + id + QLatin1String("\" align=\"") + text_style.alignmentName()
                   + QLatin1String("\" style=\"position:absolute;z-index:50;");
    // A box at the origin fills its parent. With a shadow, writeHtml passes an origin of (6, 6),
    // and the box gets explicit pixels.
    if (rect.left() <= 0 && rect.top() <= 0) {
        html += QLatin1String("width:100%;height:100%;");
    } else {
        html += QLatin1String("left:") + QString::number(rect.left()) + QLatin1String("px;top:")
                + QString::number(rect.top()) + QLatin1String("px;width:") + shortReal(rect.width())
                + QLatin1String("px;height:") + shortReal(rect.height()) + QLatin1String("px;");
    }
    if (layerType == 1)
        html += QLatin1String("visibility:hidden;");
    html += QLatin1String("filter:alpha(opacity=100);\">"
                          "<table border=0 cellpadding=0 cellspacing=0  style='height:100%'><tr>");
    if (hasPicto) {
        // Integer arithmetic cuts the fraction: 50 percent of 31 gives 15.
        const QSize bounds(rect.width() * percent / 100, rect.height() * percent / 100);
        // A default QSize counts as empty, so a missing project takes the same path as an
        // unreadable file.
        QSize shown;
        if (const ProjectContext *project = context ? context->getProjectContext() : nullptr)
            shown = readImageSize(project->imagesPath() + picto.ref());
        // A file that cannot be read is shown at the size of the pictogram's box.
        if (shown.isEmpty())
            shown = bounds;
        else
            fitSizeKeepingRatio(shown, bounds);
        // A block picture fills its cell exactly, with no gap below it for the text's baseline, in
        // whatever mode the browser renders the page.
        html += QLatin1String("<td width=1><img src=\"") + imageAddress(context, picto)
                + QLatin1String("\" alt=\"\" style=\"display:block;border:0px;width:") + QString::number(shown.width())
                + QLatin1String("px;height:") + QString::number(shown.height()) + QLatin1String("px;\"></td>");
    }
    html += QLatin1String("<td  style=\"") + marginCss + textStyleCss(over, active) + QLatin1String("\">");
    // Keeps a gap between the picture and the label.
    if (hasPicto)
        html += QLatin1String("&nbsp;");
    html += QLatin1String("<span id=\"") + id + QLatin1String("-text\" >") + label
            + QLatin1String("</span></td></tr></table></div>");
    return html;
}

// Writes the canvas of the button, then the layers above it. The page gets a KX_canvas call that
// names the canvas and its size, while the KX_but call that describes the drawing is appended to
// the onload text. Above the canvas lie the label at z-index 50, the event layer at 60 and the
// link at 100. A second, hidden label is added when the over look applies.
void ButtonProperties::writeHtml(GenerationContext *context, const QString &id, const QRect &rect, int rotation,
                                 const QString &label, const HyperLink &link, const QString &tooltip,
                                 bool active) const
{
    const QString labelText = encodeHtmlEntities(label, true);
    const QString tooltipText = encodeHtmlEntities(tooltip, false);
    HyperLink target(link);
    // An active button drops a link to a page and is written like one without a link; links of
    // other kinds stay.
    if (active && target.isPageLink())
        target = HyperLink();

    const int w = rect.width();
    const int h = rect.height();
    const int s = std::min(w, h);
    // The shadow needs 6 pixels on every side. The canvas grows by twice that, so 130 by 30
    // becomes 142 by 42, and the layers start at (6, 6).
    const int m = has_shadow ? 6 : 0;
    // A percentage of the shorter side, cut to whole pixels: 10 percent for a button of 130 by 30
    // gives 3.
    const int textMargin = int(std::floor(s * double(text_margin) / 100));
    const QString marginCss = textMargin > 0 ? QLatin1String("margin-") + text_style.alignmentName()
                                                   + QLatin1Char(':') + QString::number(textMargin)
                                                   + QLatin1String("px;")
                                             : QString();
    // Pill and circle are rounded by half the shorter side; the rectangle keeps 0.
    double radius = 0;
    if (but_shape_type == 4)
        radius = cornerRatio() * s;
    else if (but_shape_type == 3 || but_shape_type == 1)
        radius = s * 0.5;
    const QString rotationFilter = rotation != 0 ? QStringLiteral("filter:alpha(opacity=100);") : QString();
    const QString positionCss = QLatin1String("left:") + QString::number(m) + QLatin1String("px;top:")
                                + QString::number(m) + QLatin1String("px;width:") + QString::number(w)
                                + QLatin1String("px;height:") + QString::number(h) + QLatin1String("px;");
    const QString linkAttributes =
        target.isDefined() ? target.hrefWithTarget(context, context ? context->getProject() : nullptr) : QString();
    const QRect local(m, m, w, h);
    const QString layerBase = id + QLatin1String("-div");

    // An active button keeps its look under the mouse, so it gets neither handlers nor a hover
    // layer.
    const bool hover = !active && enabled_over;
    QRectF light;
    QRectF gloss;
    int lightRadius = 0;
    int glossRadius = 0;
    if (has_3d_effect)
        computeEffectRects(QSize(w, h), &light, &lightRadius, &gloss, &glossRadius);

    QString handlers;
    if (hover) {
        ButtonStateBackground hoverBackground;
        QColor hoverGloss;
        getBackground(true, false, &hoverBackground, &hoverGloss);
        // A picture is passed as its address in brackets and a colour as CSS text, the same two
        // forms as in the KX_but call below.
        const QString fill = hoverBackground.img.isSet()
                                 ? QLatin1Char('(') + imageAddress(context, hoverBackground.img) + QLatin1Char(')')
                                 : cssColor(hoverBackground.color.color());
        // The string ends with a blank because further attributes are appended directly after it.
        handlers = QLatin1String("onmouseover=\"KX_but_over('") + id + QLatin1String("','") + fill
                   + QLatin1String("',") + QLatin1Char('\'') + cssColor(hoverGloss) + QLatin1Char('\'')
                   + QLatin1String(")\" onmouseout=\"KX_but_out('") + id + QLatin1String("')\" ");
    }

    QString canvas;
    if (rotation != 0)
        canvas += QLatin1String("<span style=\"position:absolute;left:0px;top:0px;width:100%;height:100%;"
                                "filter:alpha(opacity=0);\" ></span>");
    canvas += QLatin1String("<div style=\"position:absolute;");
    if (m > 0)
        canvas += QLatin1String("left:0px;top:0px;");
    canvas += QLatin1String("\" ><script type=\"text/javascript\">\nKX_canvas(\"") + id + QLatin1String("\",")
              + shortReal(w + 2 * m) + QLatin1Char(',') + shortReal(h + 2 * m) + QLatin1String(")\n</script>\n</div>");

    ButtonStateBackground drawn;
    QColor drawnGloss;
    // Takes the background of the state shown at rest: the active one if it has its own, otherwise
    // the normal one.
    getBackground(false, active, &drawn, &drawnGloss);
    QString onload = QLatin1String("KX_but('") + id + QLatin1String("',") + QString::number(but_shape_type)
                     + QLatin1Char(',') + shortReal(w) + QLatin1Char(',') + shortReal(h) + QLatin1Char(',') + shortReal(radius)
                     + QLatin1Char(',');
    if (drawn.img.isSet())
        onload += QLatin1String("'(") + imageAddress(context, drawn.img) + QLatin1String(")'");
    else
        onload += QLatin1Char('\'') + cssColor(drawn.color.color()) + QLatin1Char('\'');
    onload += QLatin1Char(',');
    // The two effects are passed as arrays of position, size and radius, the gloss with its colour
    // as a sixth value. Without the effect two "false" take their places, which keeps the number
    // of arguments the same.
    if (has_3d_effect) {
        onload += QLatin1Char('[') + shortReal(light.x()) + QLatin1Char(',') + shortReal(light.y()) + QLatin1Char(',')
                  + shortReal(light.width()) + QLatin1Char(',') + shortReal(light.height()) + QLatin1Char(',')
                  + QString::number(lightRadius) + QLatin1String("],[") + shortReal(gloss.x()) + QLatin1Char(',')
                  + shortReal(gloss.y()) + QLatin1Char(',') + shortReal(gloss.width()) + QLatin1Char(',')
                  + shortReal(gloss.height()) + QLatin1Char(',') + QString::number(glossRadius) + QLatin1String(",'")
                  + cssColor(drawnGloss) + QLatin1String("']");
    } else {
        onload += QLatin1String("false,false");
    }
    onload += QLatin1Char(',') + QLatin1String(has_shadow ? "true" : "false") + QLatin1Char(',')
              + QString::number(rotation) + QLatin1String(")\n");
    // Appended and not assigned, since other components of the page may have added their calls
    // before.
    context->getHtmlVersionOnload() += onload;

    context->writeHtmlVersion(canvas);

    ImageReference picto;
    int percent = 0;
    getPictogram(false, active, &picto, &percent);
    QString html;
    if (picto.isSet()) {
        // The link is an empty anchor above the picture and the label, and it carries the mouse
        // handlers. Without a link the span below carries them, so the handlers appear once.
        if (target.isDefined())
            html += QLatin1String("<a ") + linkAttributes
                    + QLatin1String(" style=\"position:absolute;z-index:100;cursor:pointer;") + positionCss
                    + rotationFilter + QLatin1String("\" ") + handlers + QLatin1String("></a>");
        html += QLatin1String("<span ");
        if (!target.isDefined())
            html += handlers;
        html += QLatin1String("style=\"position:absolute;z-index:60;");
        if (target.isDefined())
            html += QLatin1String("left:0px;top:0px;width:100%;height:100%;");
        else
            html += positionCss + rotationFilter;
        html += QLatin1String("\">") + QLatin1String(kEventLayer) + QLatin1String("</span>");
        html += contentDivHtml(context, false, active, layerBase + QLatin1Char('0'), local, labelText,
                               active ? 2 : 0, marginCss);
    } else {
        // Here the anchor encloses the event layer and is closed before the label is written; the
        // tooltip and the handlers go to the anchor, or to the span when there is no link.
        if (target.isDefined())
            html += QLatin1String("<a ") + linkAttributes + QLatin1Char(' ') + handlers
                    + QLatin1String("style=\"position:absolute;z-index:100;") + positionCss + rotationFilter
                    + QLatin1String("cursor:pointer;text-decoration:none;\" title=\"") + tooltipText
                    + QLatin1String("\">");
        html += QLatin1String("<span ");
        if (!target.isDefined())
            html += handlers;
        html += QLatin1String("style=\"position:absolute;z-index:60;");
        // Inside the anchor the span fills its parent; alone it needs the position itself.
        if (target.isDefined())
            html += QLatin1String("left:0px;top:0px;width:100%;height:100%;");
        else
            html += positionCss + rotationFilter;
        html += QLatin1Char('"');
        if (!target.isDefined())
            html += QLatin1String(" title=\"") + tooltipText + QLatin1Char('"');
        html += QLatin1Char('>') + QLatin1String(kEventLayer) + QLatin1String("</span>");
        if (target.isDefined())
            html += QLatin1String("</a>");
        html += labelSpanHtml(context, false, active, layerBase, local, labelText, active ? 2 : 0, marginCss);
    }
    // The hover layer chooses its form by its own pictogram, independently of the normal layer.
    // Both forms end up with the same id: contentDivHtml receives the digit 1, labelSpanHtml
    // appends it.
    if (hover) {
        ImageReference hoverPicto;
        int hoverPercent = 0;
        getPictogram(true, false, &hoverPicto, &hoverPercent);
        if (hoverPicto.isSet())
            html += contentDivHtml(context, true, false, layerBase + QLatin1Char('1'), local, labelText, 1,
                                   marginCss);
        else
            html += labelSpanHtml(context, true, false, layerBase, local, labelText, 1, marginCss);
    }
    context->writeHtmlVersion(html);
}

// Fills the outline of the shape with the colour and then with the picture, so the colour shows
// through where the picture is transparent. The caller sets the pen; with a pen active the outline
// would be drawn too. A null state means the normal one.
void ButtonProperties::paintShape(QPainter *painter, const ButtonStateProperties *state, const QSize &size,
                                  const QPixmap &backgroundImage) const
{
    const ButtonStateProperties *bgState = state && state->personalized_bg ? state : &state_normal;
    double fx = 1;
    double fy = 1;
    shapeFractions(size, getEffectiveShape(&size), &fx, &fy);
    const int shape = getEffectiveShape(&size);
    if (shape != 1 && shape != 2 && shape != 3 && shape != 4) {
        fx = 1;
        fy = 1;
    }
    const QPainterPath path = roundedRectPathByRatio(QRectF(QPointF(0, 0), QSizeF(size)), fx, fy);
    const QBrush saved = painter->brush();
    const QColor colour = bgState->bg.color.color();
    if (colour.isValid()) {
        painter->setBrush(QBrush(colour));
        painter->drawPath(path);
    }
    if (!backgroundImage.isNull()) {
        // Scaled to exactly the size of the button, so that the brush covers it once and does not
        // repeat as a tile.
        painter->setBrush(QBrush(backgroundImage.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        painter->drawPath(path);
    }
    // The brush is given back as it was, because the caller goes on using the painter.
    painter->setBrush(saved);
}

// Draws the gloss and then the light, each on its own transparent layer that is placed over the
// shape. The gloss colour follows the state that supplies the background; the light is white for
// every state.
void ButtonProperties::paint3dEffect(QPainter *painter, const ButtonStateProperties *state, const QSize &size) const
{
    const ButtonStateProperties *bgState = state && state->personalized_bg ? state : &state_normal;
    const bool circle = getEffectiveShape(&size) == 1;
    QRectF light;
    QRectF gloss;
    int lightRadius = 0;
    int glossRadius = 0;
    computeEffectRects(size, &light, &lightRadius, &gloss, &glossRadius);

    const QColor glossColour = bgState->gloss_color.color();
    // An invalid gloss colour leaves the gloss out; the light is still drawn.
    if (glossColour.isValid()) {
        const int gw = int(gloss.width());
        const int gh = int(gloss.height());
        // The 5 extra pixels on each side give the blur below room to run out. For a rectangle of
        // 130 by 30 the gloss of 128 by 13 at (1, 16) gets a layer of 138 by 23, drawn at (-4,
        // 11).
        QImage layer(gw + 10, gh + 10, QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        {
            // The painter lives in its own block: it has to be finished before the blur changes
            // the pixels of the layer.
            QPainter p(&layer);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            QLinearGradient gradient(0, 5, 0, int(gloss.height() + 5));
            // The same colour with alpha 0, so that just the opacity changes along the gradient
            // and no darker tone comes in. The upper fifth stays clear.
            QColor clear = glossColour;
            clear.setAlpha(0);
            gradient.setColorAt(0.2, clear);
            gradient.setColorAt(1.0, glossColour);
            p.setBrush(gradient);
            const QRect shape(5, 5, gw, gh);
            if (circle)
                drawEllipsePath(&p, shape);
            else
                drawRoundedRect(&p, shape, glossRadius);
        }
        stackBlur(layer, 4);
        painter->drawImage(QPoint(int(gloss.x() - 5), int(gloss.y() - 5)), layer);
    }

    const int lw = int(light.width());
    const int lh = int(light.height());
    const int W = size.width();
    const int H = size.height();
    // The light starts at (10, 10) in its layer, and the layer is drawn 10 to the left and 9 up,
    // which puts the light one pixel below the top edge, where computeEffectRects has it.
    QImage layer(W + 20, H + 20, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QLinearGradient gradient(0, 10, 0, int(10 + light.height()));
        gradient.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.7f));
        gradient.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
        p.setBrush(gradient);
        const QRect shape(10, 10, lw, lh);
        // A very small button can leave no whole pixel for the light; its layer then stays
        // transparent.
        if (lw > 0 && lh > 0) {
            if (circle)
                drawEllipsePath(&p, shape);
            else
                drawRoundedRect(&p, shape, lightRadius);
        }
    }
    // The same centring as in computeEffectRects: a light 115 wide on a button 130 wide starts at
    // 8.
    const int a = roundHalfUp((W - lw) / 2.0);
    painter->drawImage(QPoint(a - 10, -9), layer);
}

// Paints one state from the back to the front: shape, effect, picture, text and an optional
// built-in icon. The two pixmaps come from the caller and may be null, which means that there is
// no such image. The percentage of the pictogram and the font values fall back to the normal state
// separately.
QPixmap ButtonProperties::renderPixmap(int state, const QSize &size, const QString &label,
                                       const QPixmap &backgroundImage, const QPixmap &picto, int pictogram) const
{
    const ButtonStateProperties &S = getStateProperties(state);
    const ButtonStateProperties &P = S.personalized_picto ? S : state_normal;
    const ButtonStateProperties &T = S.personalized_text ? S : state_normal;

    QPixmap canvas(size);
    // A fully transparent ground, so that the area outside the rounded corners stays clear.
    canvas.fill(QColor(255, 0, 0, 0));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a pen the shapes get no outline; the text sets its own pen further down.
    painter.setPen(QPen(QBrush(Qt::black), 0, Qt::NoPen, Qt::SquareCap, Qt::BevelJoin));

    QPixmap picture = picto;
    if (!picture.isNull()) {
        const double p = P.picto_percent_size / 100.0;
        // The picture is fitted into this box with its ratio kept: 50 percent of 130 by 30 is a
        // box of 65 by 15, and a square picture becomes 15 by 15. An empty box turns the picture
        // into none.
        const QSize box(roundHalfUp(p * size.width()), roundHalfUp(p * size.height()));
        picture = box.width() > 0 && box.height() > 0
                      ? picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      : QPixmap();
    }

    paintShape(&painter, &S, size, backgroundImage);
    if (has_3d_effect)
        paint3dEffect(&painter, &S, size);

    const QRect area(QPoint(0, 0), size);
    const int align = text_style.alignment();
    // The leading blank separates the label from the picture and is measured with it.
    const QString text = picture.isNull() ? label : QLatin1Char(' ') + label;

    QFont font = painter.font();
    font.setWeight(text_style.isBold() ? QFont::Bold : QFont::Normal);
    font.setItalic(text_style.isItalic());
    font.setUnderline(T.font_underline);
    font.setFamily(text_style.family());
    // Qt refuses a pixel size of 0 or less, so 1 is the lower limit.
    font.setPixelSize(std::max(1, int(text_style.size())));
    painter.setFont(font);

    const int margin = int(std::min(size.width(), size.height()) * text_margin / 100.0);
    const QColor fontColour = T.font_color.color();
    painter.setPen(QPen(fontColour));
    // Has to follow setFont, since the width is measured with the painter's current font.
    const int textWidth = painter.boundingRect(area, Qt::AlignLeft, text).width();
    const int contentWidth = textWidth + (picture.isNull() ? 0 : picture.width());
    int x = margin;
    // Picture and text are placed as one block. With 130 pixels, a text of 50 and a picture of 15,
    // centring starts at (130 - 65) / 2 = 32; right alignment with a margin of 3 starts at 62.
    if (align & Qt::AlignHCenter) {
        x = (size.width() - contentWidth) / 2;
    } else if (align & Qt::AlignRight) {
        x = size.width() - contentWidth - margin;
        // A block too wide for right alignment starts at the left edge, so that its beginning
        // stays visible.
        if (x < 0)
            x = 0;
    }
    int textStart = x;
    if (!picture.isNull()) {
        painter.drawPixmap(x, (size.height() - picture.height()) / 2, picture);
        textStart += picture.width();
    }
    const QRect textRect(textStart, 0, textWidth, size.height());
    // The grey copy is drawn first, 2 pixels right and down, so that the label covers it; the pen
    // is then set back for the label.
    if (T.font_shadow) {
        painter.setPen(QPen(QColor(192, 192, 192)));
        painter.drawText(textRect.translated(2, 2), Qt::AlignVCenter | Qt::AlignLeft, text);
        painter.setPen(QPen(fontColour));
    }
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text);
    // 0 is a valid icon, so a negative number stands for none. The icon is centred over everything
    // drawn so far.
    if (pictogram >= 0) {
        const QPixmap icon = paintPictogram(pictogram, fontColour);
        painter.drawPixmap((size.width() - icon.width()) / 2, (size.height() - icon.height()) / 2, icon);
    }
    // The painter has to be finished before its pixmap is copied.
    painter.end();
    return canvas.copy();
}

namespace {

QPolygonF triangle(QPointF a, QPointF b, QPointF c)
{
    return QPolygonF({a, b, c});
}

} // namespace

// Draws one of the built-in icons in a single colour on a transparent ground of 15 by 15 pixels.
// An unknown index gives an empty icon, not a null pixmap.
QPixmap paintPictogram(int index, const QColor &colour)
{
    QPixmap icon(15, 15);
    icon.fill(QColor(0, 0, 0, 0));
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QBrush(colour));
    p.setPen(QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Takes the two corners, both included: (3, 0) to (6, 13) is 4 wide and 14 high before the pen
    // adds its outline.
    auto rect = [&p](int l, int t, int r, int b) { p.drawRect(QRect(QPoint(l, t), QPoint(r, b))); };
    auto line = [&p](int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); };
    switch (index) {
    case 0:
        // Five lines, at y = 3, 5, 7, 9 and 11, inside a frame.
        for (int y = 3; y <= 11; y += 2)
            line(2, y, 11, y);
        rect(0, 0, 13, 13);
        break;
    case 1: p.drawPolygon(triangle({4, 0}, {10, 7}, {4, 14}), Qt::OddEvenFill); break;
    case 2: p.drawPolygon(triangle({8, 0}, {2, 7}, {8, 14}), Qt::OddEvenFill); break;
    case 3: drawArrow(&p, 0, 0, 15, true, false); break;
    case 4: drawArrow(&p, 0, 0, 15, false, false); break;
    case 5:
        line(2, 2, 6, 2); line(2, 2, 2, 6); line(14, 2, 10, 2); line(14, 2, 14, 6);
        line(14, 14, 10, 14); line(14, 14, 14, 10); line(2, 14, 6, 14); line(2, 14, 2, 10);
        rect(0, 0, 15, 15);
        break;
    case 6:
        line(6, 6, 6, 2); line(6, 6, 2, 6); line(10, 6, 10, 2); line(10, 6, 14, 6);
        line(10, 10, 10, 14); line(10, 10, 14, 10); line(6, 10, 6, 14); line(6, 10, 2, 10);
        rect(0, 0, 15, 15);
        break;
    case 7:
        // Two bars of 12 by 4 and 4 by 12 form a plus sign. fillRect does not use the pen, so they
        // keep exactly this size.
        p.fillRect(QRect(QPoint(1, 5), QPoint(12, 8)), colour);
        p.fillRect(QRect(QPoint(5, 1), QPoint(8, 12)), colour);
        break;
    case 8:
        rect(3, 0, 6, 13);
        p.drawPolygon(triangle({9, 0}, {15, 7}, {9, 14}), Qt::OddEvenFill);
        break;
    case 9: rect(0, 0, 7, 7); break;
    case 10:
        p.setPen(QPen(QBrush(colour), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        line(1, 1, 7, 7);
        line(7, 1, 1, 7);
        break;
    case 11:
        rect(3, 4, 5, 11);
        rect(8, 4, 10, 11);
        break;
    default: break;
    }
    p.end();
    return icon;
}

// Draws an arrow with the painter's current pen and brush inside the square of the given size at
// (x, y). The two flags choose the direction: turn and reverse point right, reverse alone left,
// turn alone down, and neither up.
void drawArrow(QPainter *painter, int x, int y, int size, bool turn, bool reverse)
{
    const double f = size / 100.0;
    QPolygonF outline;
    // The outline points right in a box of 100 by 100 and ends where it began. At size 15 the
    // factor is 0.15 and the tip (80, 50) lands at (12, 7.5).
    for (const QPointF &point : {QPointF(80, 50), QPointF(55, 25), QPointF(47, 33), QPointF(60, 45), QPointF(22, 45),
                                 QPointF(22, 55), QPointF(60, 55), QPointF(47, 67), QPointF(55, 75), QPointF(80, 50)})
        outline << point * f;
    // The rotation turns the outline about the origin and out of its square; the translation
    // brings it back. For "down" the tip goes from (80, 50) to (-50, 80), and adding the width of
    // 100 gives (50, 80), at the bottom.
    QTransform turnAbout;
    if (!turn && !reverse)
        turnAbout.translate(x, y + size).rotate(-90);
    else if (turn && !reverse)
        turnAbout.translate(x + size, y).rotate(90);
    else if (!turn && reverse)
        turnAbout.translate(x + size, y + size).rotate(180);
    else
        turnAbout.translate(x, y);
    QPainterPath path;
    path.addPolygon(turnAbout.map(outline));
    painter->drawPath(path);
}

// Draws a toolbar symbol with the painter's current pen and brush. Types 1 to 4 are arrows to the
// right, left, up and down; an unknown type draws nothing.
void paintToolbarSymbol(QPainter *painter, int x, int y, int size, int type)
{
    switch (type) {
    case 1: drawArrow(painter, x, y, size, true, true); break;
    case 2: drawArrow(painter, x, y, size, false, true); break;
    case 3: drawArrow(painter, x, y, size, false, false); break;
    case 4: drawArrow(painter, x, y, size, true, false); break;
    case 7: {
        // Centres a plus sign 12 pixels across; it keeps that size whatever the size of the
        // button. At size 20 it is moved by 4.
        const double d = (size - 12) * 0.5;
        const int ox = int(x + d);
        const int oy = int(y + d);
        painter->drawRect(QRect(QPoint(ox + 1, oy + 5), QPoint(ox + 12, oy + 8)));
        painter->drawRect(QRect(QPoint(ox + 5, oy + 1), QPoint(ox + 8, oy + 12)));
        break;
    }
    case 8: {
        // Centres a bar with a triangle pointing right, 14 pixels high: size 20 moves it by 3.
        // Half pixels are cut off by the conversion to int.
        const double d = (size - 14) * 0.5;
        const int ox = int(x + d);
        const int oy = int(y + d);
        painter->drawRect(QRect(QPoint(ox, oy), QPoint(ox + 3, oy + 13)));
        painter->drawPolygon(QPolygonF({QPointF(ox + 6, oy), QPointF(ox + 12, oy + 7), QPointF(ox + 6, oy + 14)}),
                             Qt::OddEvenFill);
        break;
    }
    default: break;
    }
}
