/*
 * Holds the data of a picture component and writes it out as HTML and as a Flash object. Stored
 * values come in through mapMembers, which also turns older keys into type_effect. Both writers
 * hand the pictures to the project generation before they look at whether output is enabled. The
 * HTML writer then takes one of three forms: a bare img for an animated GIF, a styled img when the
 * browser can show the picture unaided, or a canvas drawn by script for the rest. A reflection is
 * a second block, placed by computeReflectionPlacement and opened by writeReflectionBegin.
 */
#include "components/image/VrenkDataImage.h"
#include "components/image/VrenkModuleImage.h"

#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "util/Utils.h"
#include "util/WebText.h"

#include <QImageReader>
#include <QPolygonF>
#include <QStringBuilder>
#include <QTransform>


XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataImage)
XML_MAPPING_REGISTER_CLASS(VrenkDataImage)

XmlMapping *VrenkLanguageDataImage::copyFrom(const XmlMapping *other)
{
    // A null source or one of another class fails the cast and leaves this record unchanged; the
    // return value is the same either way.
    if (const auto *source = dynamic_cast<const VrenkLanguageDataImage *>(other)) {
        lang = source->lang;
        tooltip = source->tooltip;
    }
    return this;
}

void VrenkLanguageDataImage::map(XmlMappingStream &stream)
{
    LanguageDataBase::map(stream);
    // The key keeps the spelling of the stored pages.
    mapString(stream, QStringLiteral("toolip"), &tooltip);
}

VrenkDataImage::VrenkDataImage()
{
    setSize(QSize(100, 100));
    geometry.kp_ratio = true;
}

XmlMapping *VrenkDataImage::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkDataImage *>(other))
        *this = *source;
    return this;
}

void VrenkDataImage::mapMembers(XmlMappingStream &stream)
{
    // The background has to be read first, since the shadow flag of older pages is looked up in it
    // below.
    mapObject(stream, QStringLiteral("background"), background);
    mapBool(stream, QStringLiteral("has_animated_gif"), &has_animated_gif);
    mapInt(stream, QStringLiteral("type_effect"), &type_effect);
    if (stream.isReading()) {
        // Older pages keep the reflection and the shadow under keys of their own.
        QString reflect;
        mapString(stream, QStringLiteral("reflect"), &reflect);
        // A text in reflect overrides the type_effect read above: 1 gives the reflection, another
        // text such as 0 gives no effect, and an empty one leaves type_effect as read. The key is
        // mapped while reading only, so saving writes type_effect alone.
        if (!reflect.isEmpty()) {
            type_effect = EffectNone;
            if (reflect == QLatin1String("1"))
                type_effect = EffectReflection;
        }
        // Checked last, so a page with both a reflection and a shadow ends up with the shadow. The
        // flag is cleared because writeReflectionBegin reads it too and would grow a reflection
        // chosen later by 6 pixels on each side.
        if (background.has_shadow) {
            background.has_shadow = false;
            type_effect = EffectShadow;
        }
    }
    mapObject(stream, QStringLiteral("link"), link);
    mapObject(stream, QStringLiteral("roll_over"), roll_over);
}

void VrenkDataImage::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    roll_over.acceptVisitor(visitor);
    visitor->visitHyperLink(link, visitor->ownerName());
}

bool VrenkDataImage::isHtmlOverlay() const
{
    // The name of the main picture and the flag decide together; the type of the roll-over picture
    // plays no part.
    return isGifImage() && has_animated_gif;
}

bool VrenkDataImage::hasContent() const
{
    return roll_over.img.isSet() || roll_over.img_over.isSet();
}

bool VrenkDataImage::isGifImage() const
{
    // Only the end is lowered: the name can be long and is asked on every page.
    return roll_over.img.getRef().right(4).toLower() == QLatin1String(".gif");
}

QRect VrenkDataImage::getImageRect() const
{
    const int w = geometry.size.width();
    const int h = geometry.size.height();
    const int b = background.border_size;
    // A QRect built from two points includes both, hence the extra minus 1: a 100 by 60 component
    // with border 5 gives (5,5) to (94,54), which is 90 by 50.
    if (b > 0)
        return QRect(QPoint(b, b), QPoint(w - 1 - b, h - 1 - b));
    return QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
}

VrenkLanguageDataImage *VrenkDataImage::getLanguageData(const QString &code)
{
    // The static_cast checks nothing: it holds as long as the base class returns a record of the
    // class named in the string. The writers use the result without a null check.
    return static_cast<VrenkLanguageDataImage *>(
        ComponentDataBase::getLanguageData(code, true, QStringLiteral("VrenkLanguageDataImage")));
}

void VrenkDataImage::registerPictures(GenerationContext *context)
{
    ProjectGeneration *generation = context->getProjectGeneration();
    if (!generation)
        return;
    generation->registerImage(context, &roll_over.img, ImageGenerationOptions());
    ImageGenerationOptions overOptions;
    overOptions.second = true;
    generation->registerImage(context, &roll_over.img_over, overOptions);
}

namespace {

// A PNG may need composing in the page; a file that cannot be read has no alpha channel.
// The source pictures stay as they are during a run: each is read once a run.
bool needsComposing(GenerationContext *context, const ImageReference &image)
{
    // An empty path fails this test too, so a component without a roll-over picture costs no file
    // access for it.
    if (!image.getRef().endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return false;
    WebProject *project = context->getProject();
    if (!project)
        return false;
    // A run serves one project, so the name in its images folder is key enough.
    return context
        ->runValue(QLatin1String("picture-alpha:") + image.getRef(),
                   [project, &image] {
                       QImageReader reader(project->projectContext().imagesPath() + image.getRef());
                       // Most pictures say in their header that they are opaque (8-bit colour or grey
                       // without a transparent colour): those are not decoded. Palettes and the rest are.
                       const QImage::Format header = reader.imageFormat();
                       if (header == QImage::Format_RGB32 || header == QImage::Format_Grayscale8)
                           return false;
                       const QImage picture = reader.read();
                       return !picture.isNull() && picture.hasAlphaChannel();
                   })
        .toBool();
}

} // namespace

void VrenkDataImage::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    const bool gif = isGifImage();
    const bool overlay = gif && has_animated_gif;
    // Done before the output check, so that a run with output switched off still registers the
    // pictures.
    registerPictures(context);
    if (!context->isOutputEnabled())
        return;

    const QString id = getHtmlId();
    const QString tooltip = getLanguageData(context->getDataLanguage())->tooltip;
    const QString tip = toAttributeText(tooltip);
    const QString href = link.hrefWithTarget(context, context->getProject());
    const bool linked = link.isDefined();
    ImageReference &img = roll_over.img;
    ImageReference &imgOver = roll_over.img_over;

    writeHtmlBegin(context, zIndex, false);

    // The animated form ends here and skips the style, opacity, effect and roll-over code below.
    // This path needs its own writeHtmlEnd to match the writeHtmlBegin above.
    if (overlay && img.isSet()) {
        if (linked)
            context->writeHtmlVersion(QLatin1String("<a ") + href + QLatin1String(">"));
        context->writeHtmlVersion(QLatin1String("<img style=\"border:0;width:100%;height:100%;\" alt=\"\" ")
                                  + htmlAttribute(QStringLiteral("title"), tooltip) + QLatin1Char(' ')
                                  + htmlAttribute(QStringLiteral("src"), img.getUrl(context, true, false))
                                  + QLatin1Char('>'));
        if (linked)
            context->writeHtmlVersion(QStringLiteral("</a>\n"));
        writeHtmlEnd(context);
        return;
    }

    const int rotation = geometry.rot;
    // An img element suffices when nothing has to be drawn: square corners, no shadow or
    // reflection, no rotation, no GIF and no PNG with an alpha channel. A GIF without the
    // animation flag goes to the canvas, since an img would play it. The PNG tests come last, so
    // that the cheap ones can spare reading the files.
    const bool plain = background.corner_size == 0 && !gif && type_effect != EffectShadow
                       && type_effect != EffectReflection && rotation == 0 && !needsComposing(context, img)
                       && !needsComposing(context, imgOver);

    QString rollOver;
    if (imgOver.isSet()) {
        // The plain form hands the script the address of the roll-over picture. The canvas form
        // passes the id alone, because KX_img gets that address further down.
        if (plain)
            rollOver = QLatin1String("onmouseover=\"javascript:KX_over_img_html(this,'")
                       + imgOver.getUrl(context, false, false) + QLatin1String("',true)\" ")
                       + QLatin1String("onmouseout=\"javascript:KX_over_img_html(this,false,false)\" ");
        else
            rollOver = QLatin1String("onmouseover=\"KX_over_img('") + id + QLatin1String("',true)\" ")
                       + QLatin1String("onmouseout=\"KX_over_img('") + id + QLatin1String("',false)\" ");
    }

    QRect r = getRect();
    int b = 0;
    QColor borderColor;
    QString style;
    if (background.border_size > 0) {
        b = background.border_size;
        // CSS draws the border outside width and height, so the content shrinks by it: a component
        // 100 wide with border 5 gets width 90, and fullWidth below comes back to 2 * 5 + 90 =
        // 100.
        r.adjust(b, b, -b, -b);
        borderColor = background.border_color.color();
        style = QLatin1String("border-color:") + cssColor(borderColor) + QLatin1String(";border-width:")
                + QString::number(b) + QLatin1String("px;border-style:solid;");
    }
    const double iw = r.right() - r.left() + 1;
    const double ih = r.bottom() - r.top() + 1;
    int corner = 0;
    if (background.corner_size > 0) {
        corner = background.corner_size;
        // A radius beyond half the shorter side is cut: for 90 by 41 the half is 20.5, so a corner
        // of 30 becomes 20.
        const double half = qMin(iw, ih) / 2;
        if (corner > half)
            corner = int(half);
    }
    style += QLatin1String("width:") % shortReal(iw) % QLatin1String("px;height:") % shortReal(ih) % QLatin1String("px;");
    const int opacity = roll_over.opacity;
    double alpha = 1;
    QString opacityStyle;
    // From 100 up no opacity is written and alpha stays 1. A value of 50 gives alpha 0.5, which
    // reaches the plain img through style and the canvas through the div around it.
    if (opacity < 100) {
        alpha = opacity / 100.0;
        opacityStyle = QLatin1String("filter:alpha(opacity=") + QString::number(opacity) + QLatin1String(");opacity:")
                       + shortReal(alpha) + QLatin1Char(';');
        style += opacityStyle;
    }
    const int fullWidth = int(2 * b + iw);
    const int fullHeight = int(2 * b + ih);

    // Without a reflection the default placement stays, and KX_img receives edge -1.
    ReflectionPlacement placement;
    if (type_effect == EffectReflection)
        placement = computeReflectionPlacement(getRect(), rotation);

    if (plain) {
        // One string for the whole element: most pictures of a site take this form.
        QString text;
        text.reserve(160 + style.size() + tip.size() + 2 * rollOver.size() + href.size());
        // With a link the mouse handlers sit on the anchor, otherwise on the img itself, so they
        // are written once.
        if (linked)
            text += QLatin1String("<a ") % href % QLatin1Char(' ') % rollOver % QLatin1Char('>');
        text += QLatin1String("<img style=\"border:0;") % style % QLatin1String("\" alt=\"\" title=\"") % tip
                % QLatin1String("\" src=\"") % toAttributeText(img.getUrl(context, true, false)) % QLatin1String("\" ");
        if (!linked)
            text += rollOver;
        text += QLatin1Char('>');
        if (linked)
            text += QLatin1String("</a>");
        context->writeHtmlVersion(text);
    } else {
        // The canvas has no handlers of its own. A layer stretched over it takes the pointer and
        // carries the tool tip and the roll-over: an empty anchor when there is a link, a fully
        // transparent span otherwise.
        if (linked)
            context->writeHtmlVersion(QLatin1String("<a ") + href + QLatin1Char(' ')
                                      + QLatin1String("style=\"position:absolute;left:0px;top:0px;z-index:200;"
                                                      "width:100%;height:100%;\" ")
                                      + rollOver + QLatin1String("title=\"") + tip + QLatin1String("\" ></a>"));
        context->writeHtmlVersion(QLatin1String("<img id='") + id + QLatin1String("-cache' style=\"border:0;display:none;\" src=\"")
                                  + toAttributeText(img.getUrl(context, true, false)) + QLatin1String("\" alt=\"\" >"));
        QString text;
        if (!linked)
            text = QLatin1String("<span title=\"") + tip
                   + QLatin1String("\" style=\"position:absolute;left:0px;top:0px;z-index:100;width:100%;height:100%;"
                                   "background-color:#ff0000;opacity:0;filter:alpha(opacity=0);\" ")
                   + rollOver + QLatin1String("></span>");
        // The shadow needs 6 pixels around the picture: the div moves 6 up and left and the canvas
        // grows by 12, so a 100 by 80 component gets a canvas of 112 by 92 and its picture stays
        // in place.
        const int shadowMargin = type_effect == EffectShadow ? 6 : 0;
        text += QLatin1String("<div style=\"position:absolute;");
        if (shadowMargin == 6)
            text += QLatin1String("left:-6px;top:-6px;");
        if (alpha < 1)
            text += opacityStyle;
        text += QLatin1String("\" >\n<script type=\"text/javascript\">\nKX_canvas(\"") + id + QLatin1String("-canvas\",")
                + QString::number(fullWidth + 2 * shadowMargin) + QLatin1Char(',')
                + QString::number(fullHeight + 2 * shadowMargin) + QLatin1String(")\n</script>\n");
        // KX_img goes into the onload script, while KX_canvas runs where it is written, so the
        // canvas is there first. The size passed here leaves out the shadow margin, and corner is
        // already cut to half the shorter side.
        context->getHtmlVersionOnload() +=
            QLatin1String("KX_img('") + id + QLatin1String("',") + QString::number(fullWidth) + QLatin1Char(',')
            + QString::number(fullHeight) + QLatin1Char(',') + QString::number(corner) + QLatin1Char(',')
            + QString::number(b) + QLatin1String(",'") + cssColor(borderColor) + QLatin1String("',['")
            + img.getUrl(context, false, true) + QLatin1String("','") + imgOver.getUrl(context, false, true)
            + QLatin1String("'],") + QLatin1String(type_effect == EffectShadow ? "true" : "false") + QLatin1Char(',')
            + QString::number(rotation) + QLatin1Char(',') + QString::number(placement.edge) + QLatin1String(")\n");
        text += QLatin1String("</div>");
        context->writeHtmlVersion(text);
    }
    writeHtmlEnd(context);

    // Written after writeHtmlEnd, because the placement is in the coordinates of getRect and not
    // relative to the component. writeReflectionBegin opens the div that the last write here
    // closes.
    if (type_effect == EffectReflection) {
        writeReflectionBegin(context, zIndex, placement.origin, false, placement.angle);
        context->writeHtmlVersion(QLatin1String("<div style=\"position:absolute;width:100%;height:100%;\">"
                                                "<script type=\"text/javascript\">\nKX_canvas(\"")
                                  + id + QLatin1String("-canvas-reflex\",") + QString::number(fullWidth)
                                  + QLatin1Char(',') + QString::number(fullHeight)
                                  + QLatin1String(")\n</script>\n</div>"));
        context->writeHtmlVersion(QStringLiteral("</div>"));
    }
}

ReflectionPlacement VrenkDataImage::computeReflectionPlacement(const QRect &rect, int rotation)
{
    const int w = rect.right() - rect.left() + 1;
    const int h = rect.bottom() - rect.top() + 1;
    const QPolygonF outline(QRectF(0, 0, w, h));
    QTransform matrix;
    if (rotation != 0)
        matrix.rotate(rotation);
    const QPolygonF turned = matrix.map(outline);
    const QRectF bounds = turned.boundingRect();
    // Turning about (0,0) can move the outline to negative coordinates; ox and oy shift its
    // bounding box back to zero. For 100 by 50 turned by 90 degrees x runs from -50 to 0, so ox is
    // 50 and oy is 0.
    const double ox = -bounds.left();
    const double oy = -bounds.top();
    QPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = QPoint(qRound(turned.at(i).x()), qRound(turned.at(i).y())) + rect.topLeft();

    // Picks the corner with the largest y, as y grows downwards. On a tie the first index wins;
    // skip leaves out a corner already found, and -1 skips none.
    auto lowest = [&corners](int skip) {
        int found = -1;
        int best = -1000000;
        for (int i = 0; i < 4; ++i) {
            if (i != skip && corners[i].y() > best) {
                best = corners[i].y();
                found = i;
            }
        }
        return found;
    };
    const int f = lowest(-1);
    const int e = lowest(f);
    const double yF = corners[f].y();
    const int t = int(yF + oy);
    // The origin is corner 1 mirrored in the horizontal line through the lowest corner, and the
    // block turns about it. For 100 by 50 at (10,20) without rotation, corner 1 is (110,20) and
    // the lowest y is 70, so u is -50 and the origin (110,120). Turned by 180 degrees the block
    // covers (10,70) to (110,120), right below the picture.
    const int u = int(corners[1].y() + oy - t);

    ReflectionPlacement placement;
    placement.origin = QPoint(int(corners[1].x() + ox), int(yF + oy - u));
    placement.angle = 180 - rotation;
    // Corners are numbered clockwise from the top left, so a side joins 0 and 1, 1 and 2, 2 and 3,
    // or 0 and 3. A diagonal pair names no side and gives -1.
    const int low = qMin(f, e);
    const int high = qMax(f, e);
    if (low == 2 && high == 3)
        placement.edge = 2;
    else if (low == 1 && high == 2)
        placement.edge = 1;
    else if (low == 0 && high == 1)
        placement.edge = 0;
    else if (low == 0 && high == 3)
        placement.edge = 3;
    else
        placement.edge = -1;
    return placement;
}

// Leaves the div open, so the caller has to write the closing tag.
void VrenkDataImage::writeReflectionBegin(GenerationContext *context, int zIndex, const QPoint &origin, bool shadow,
                                          int angle)
{
    if (ProjectGeneration *generation = context->getProjectGeneration())
        generation->registerImage(context, &background.image(), ImageGenerationOptions());
    if (!context->isOutputEnabled())
        return;
    if (!shadow)
        shadow = background.has_shadow;
    QRect r = getRect();
    r.moveTopLeft(origin);
    r.translate(context->getOrigin());
    QString style = QLatin1String("position:absolute;z-index:") + QString::number(zIndex) + QLatin1Char(';');
    double ox = 0;
    double oy = 0;
    QString filter;
    // Measures how far the top left of the turned box lies from the pivot. At 180 degrees a 100 by
    // 50 box spans (-100,-50) to (0,0), so ox is 100 and oy is 50.
    auto offsetOf = [angle, &ox, &oy](double width, double height) {
        const QRectF turned = QTransform().rotate(angle).mapRect(QRectF(0, 0, width, height));
        ox = -turned.left();
        oy = -turned.top();
    };
    if (angle != 0) {
        offsetOf(geometry.size.width(), geometry.size.height());
        const QString degrees = QString::number(angle);
        style += QLatin1String("-webkit-transform:rotate(") + degrees + QLatin1String("deg);-moz-transform:rotate(")
                 + degrees + QLatin1String("deg);-webkit-transform-origin:0 0;-moz-transform-origin:top left;");
        const double a = angle * 2 * M_PI / 360;
        filter = QLatin1String("filter:progid:DXImageTransform.Microsoft.Matrix(SizingMethod='auto expand',"
                               "FilterType='bilinear',M11=")
                 + shortReal(std::cos(a)) + QLatin1String(",M12=") + shortReal(-std::sin(a)) + QLatin1String(",M21=")
                 + shortReal(std::sin(a)) + QLatin1String(",M22=") + shortReal(std::cos(a)) + QLatin1String(");");
        if (shadow) {
            // rx and ry are the margin vector (-6,-6) turned by the angle, for instance (6,6) at
            // 180 degrees. The box then grows by 12 in both directions and is measured again,
            // because the offset written at the end uses ox and oy.
            const double rx = -6 * std::cos(a) + 6 * std::sin(a);
            const double ry = -6 * std::sin(a) - 6 * std::cos(a);
            r.moveTo(roundHalfUp(r.left() + ox + rx), roundHalfUp(r.top() + oy + ry));
            r.setSize(r.size() + QSize(12, 12));
            offsetOf(geometry.size.width() + 12, geometry.size.height() + 12);
        }
    } else if (shadow) {
        r.adjust(-6, -6, 6, 6);
    }
    style += getCssPositionStyle(r) + filter;
    const QString rid = getHtmlId() + QLatin1String("-reflex-");
    context->writeHtmlVersion(QLatin1String("<div id=\"") + rid + QLatin1String("\" style=\"") + style
                              + QLatin1String("\">"));
    // Passes the top left of the turned bounding box, where the style has the pivot: a pivot of
    // (110,120) with ox 100 and oy 50 gives (10,70).
    if (angle != 0)
        context->getHtmlVersionOnload() += QLatin1String("KX_div_offset('") + rid + QLatin1String("',")
                                           + QString::number(roundHalfUp(r.left() - ox)) + QLatin1Char(',')
                                           + QString::number(roundHalfUp(r.top() - oy)) + QLatin1String(");\n");
}

void VrenkDataImage::writeFlashVersion(GenerationContext *context, int zIndex)
{
    const bool overlay = isHtmlOverlay();
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompImageData"));
    registerPictures(context);
    if (!context->isOutputEnabled())
        return;
    const QString tooltip = getLanguageData(context->getDataLanguage())->tooltip;
    // For an overlay the Flash object carries no picture data; the img written after
    // writeFlashObjectEnd shows the GIF instead.
    if (!overlay) {
        writeFlashBackground(context);
        context->writeInt(QStringLiteral("type_effect"), type_effect);
        context->writeString(QStringLiteral("img_tooltip"), tooltip);
        context->writeImage(QStringLiteral("normal_img"), roll_over.img);
        context->writeImage(QStringLiteral("over_img"), roll_over.img_over);
        context->writeHyperLink(QStringLiteral("link"), &link);
        context->writeInt(QStringLiteral("opacity"), roll_over.opacity);
    }
    writeFlashObjectEnd(context);
    if (overlay && roll_over.img.isSet()) {
        writeHtmlOverlayBegin(context, zIndex);
        const bool linked = link.isDefined();
        if (linked)
            context->write(QLatin1String("<a ") + link.hrefWithBlankTarget(context) + QLatin1Char('>'));
        context->write(QLatin1String("<img style=\"border:0;width:100%;height:100%;\" alt=\"\" title=\"")
                       + encodeHtmlEntities(tooltip, true) + QLatin1String("\" src=\"")
                       + roll_over.img.getUrl(context, true, false) + QLatin1String("\">"));
        if (linked)
            context->writeLine(QStringLiteral("</a>"));
        writeHtmlOverlayEnd(context);
    }
}

WysiwygModuleGeneric *VrenkDataImage::createModule()
{
    return new VrenkModuleImage;
}
