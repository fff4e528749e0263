/*
 * Gives page components their shared behaviour: storing fields, pasting, passing visitors on,
 * measuring, and writing their block as Flash data or HTML. The begin and end methods work in
 * pairs, with the component's own output between them. The begin methods register the background
 * image before they test whether output is enabled, so a pass without output still collects
 * images. The unid ties the pieces together, naming both the canvas in the page and the script
 * call that draws on it, so it must stay the same while a block is written.
 */
#include "components/common/VrenkDataGeneric.h"

#include "canvas/LanguageDataBase.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "inspector/ClipboardItem.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "util/NumberText.h"
#include "util/Utils.h"
#include "util/WebText.h"

#include <QRegularExpression>
#include <QStringBuilder>
#include <QTransform>

namespace {

// The arguments of a block's background call appended in place, whole numbers too: every block
// of every page writes one. imageUrl is used only when the block has a background picture.
void appendBackgroundArgs(QString &args, const VrenkDataGeneric &data, const QRect &rect, const QString &imageUrl)
{
    const ComponentBackground &background = data.background;
    const int width = rect.width();
    const int height = rect.height();
    const int smaller = qMin(width, height);
    // The corner is limited to half the shorter side, rounded down: in a block of 100 by 30 a
    // corner of 40 becomes 15.
    int corner = background.corner_size;
    if (corner > smaller / 2.0)
        corner = int(smaller / 2.0);
    const double opacity = background.opacity() / 100.0;
    const bool withImage = background.bg_image.isSet();
    // Sizes as shortReal writes them: beyond six digits in its exponent form.
    const auto appendSize = [&args](int value) {
        if (value > -1000000 && value < 1000000)
            appendDecimal(args, value);
        else
            args += shortReal(value);
    };
    args += QLatin1String("'canvas-");
    args += data.unid;
    args += QLatin1String("',");
    appendSize(width);
    args += QLatin1Char(',');
    appendSize(height);
    args += QLatin1Char(',');
    appendDecimal(args, corner);
    args += QLatin1Char(',');
    appendDecimal(args, background.border_size);
    args += QLatin1String(",'");
    args += cssColor(background.border_color.color());
    // The bracketed list holds the gradient and, with a picture, its address as a second entry.
    // The picture also adds the opacity as a last argument after the rotation, as a fraction: 50
    // percent gives 0.5.
    args += QLatin1String("',['");
    args += background.gradient.toSpec(QSize(width, height), opacity);
    args += QLatin1Char('\'');
    if (withImage)
        args += QLatin1String(",'") % imageUrl % QLatin1Char('\'');
    args += QLatin1String(background.has_shadow ? "],true," : "],false,");
    appendDecimal(args, data.geometry.rot);
    if (withImage)
        args += QLatin1Char(',') % shortReal(opacity);
}

} // namespace


VrenkDataGeneric::VrenkDataGeneric()
{
    // A new object has an identifier at once, even if nothing is ever read into it.
    generateUnid();
}

VrenkDataGeneric::~VrenkDataGeneric() = default;

void VrenkDataGeneric::map(XmlMappingStream &stream)
{
    ComponentDataBase::map(stream);
    mapString(stream, QStringLiteral("unid"), &unid);
    // The identifier goes unescaped into element ids and script strings: anything but what
    // generateUnid makes is replaced like an empty one.
    static const QRegularExpression wellFormed(QStringLiteral("^-?[0-9a-z]+$"));
    // Tested after the value has been read. The pattern admits a leading minus because
    // generateUnid prints the address as a signed number.
    if (stream.isReading() && !wellFormed.match(unid).hasMatch())
        generateUnid();
    // The list travels as one text joined by semicolons. Skipping empty parts makes an empty text
    // an empty list instead of a list with one empty code, and "fr;;de" gives fr and de.
    QString hidden = hidden_langs.join(QLatin1Char(';'));
    if (mapString(stream, QStringLiteral("hidden_langs"), &hidden) && stream.isReading())
        hidden_langs = hidden.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    mapBool(stream, QStringLiteral("text_vector"), &text_vector);
}

// The page key is not among the fields that map handles here, so it is copied by hand. A source of
// another type leaves it as it was.
void VrenkDataGeneric::copyDataFrom(const ComponentDataBase *other)
{
    ComponentDataBase::copyDataFrom(other);
    if (const auto *generic = dynamic_cast<const VrenkDataGeneric *>(other))
        pageKey = generic->pageKey;
}

void VrenkDataGeneric::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("background"), background);
}

void VrenkDataGeneric::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    if (hasBackground())
        background.acceptVisitor(visitor);
    // The current data is set around the language records only and cleared afterwards, so the
    // visitor does not keep a pointer to this component. The background is visited before it is
    // set.
    visitor->setCurrentData(this);
    visitLanguageDatas(lang_datas, visitor);
    visitor->setCurrentData(nullptr);
}

void VrenkDataGeneric::visitLanguageDatas(LanguageDataList &list, SiteVisitor *visitor)
{
    // A copy: records taken out or added during the loop change neither its length nor its order.
    const QList<LanguageDataBase *> records = list.items();
    // This kind of visit replaces the record of the second language with a copy of the first
    // language's record. Both are looked up before the list changes. With records en, fr, de and
    // the arguments en and fr, the result is en, de and a new fr at the end.
    if (visitor->kind() == 16) {
        LanguageDataBase *source = nullptr;
        LanguageDataBase *target = nullptr;
        for (LanguageDataBase *record : records) {
            if (!source && record->lang == visitor->argument1())
                source = record;
            if (!target && record->lang == visitor->argument2())
                target = record;
        }
        // The old record goes even when no source was found, in which case nothing takes its
        // place. It is handed to the visitor and not deleted here.
        if (target) {
            list.items().removeOne(target);
            visitor->disposeAfterPass(target);
        }
        if (source) {
            if (auto *copy = dynamic_cast<LanguageDataBase *>(source->clone())) {
                copy->lang = visitor->argument2();
                list.items().append(copy);
            }
        }
        return;
    }
    // With an empty argument this kind of visit covers the records of all languages.
    const bool oneLanguage = visitor->kind() == 18 && !visitor->argument1().isEmpty();
    for (LanguageDataBase *record : records) {
        if (oneLanguage && !record->matchesLanguage(visitor->argument1()))
            continue;
        // Records that cannot be visited are passed over.
        if (auto *visitable = dynamic_cast<SiteVisitable *>(record))
            visitable->acceptVisitor(visitor);
    }
}

bool VrenkDataGeneric::adoptPastedData(const ClipboardItem &source, const ClipboardItem &target)
{
    const bool sameSite = source.key == target.key;
    const bool result = ComponentDataBase::adoptPastedData(source, target);
    // The pasted data would otherwise keep the identifier it was copied with, and two blocks could
    // then share one canvas name.
    generateUnid();
    // Without an open project the answer is false whatever the base class said, although the data
    // already has its new identifier.
    WebProject *project = WebProject::currentProject();
    if (!project)
        return false;
    setPageKey(project->getPage(target.key_page));
    // Data from another site first brings in its images and then has its links visited; the reset
    // visit below runs for every paste that gets this far.
    if (!sameSite) {
        project->importComponentImages(this, source.path_resources);
        // Page names of another site mean nothing here.
        SiteVisitor clearLinks(11);
        acceptVisitor(&clearLinks);
    }
    SiteVisitor reset(6);
    acceptVisitor(&reset);
    return result;
}

void VrenkDataGeneric::siteSettingsChanged()
{
}

bool VrenkDataGeneric::isHtmlOverlay() const
{
    return false;
}

bool VrenkDataGeneric::hasContent() const
{
    return true;
}

// With this default acceptVisitor passes over the background and getInnerRect returns the full
// area, so a component that shows a background has to override it.
bool VrenkDataGeneric::hasBackground() const
{
    return false;
}

void VrenkDataGeneric::writeFlashVersion(GenerationContext *, int)
{
}

void VrenkDataGeneric::writeHtmlVersion(GenerationContext *, int)
{
}

QString VrenkDataGeneric::damage() const
{
    return QString();
}

// Keeps the page's file name instead of a pointer to it. A null page leaves the earlier key in
// place.
void VrenkDataGeneric::setPageKey(const WebPageData *page)
{
    if (page)
        pageKey = page->fileName();
}

void VrenkDataGeneric::generateUnid()
{
    // The address alone could return once an object is deleted and its memory reused, so a
    // generated name follows it. Base 36 keeps the text short and in lower case: 100000 becomes
    // 255s.
    unid = QString::number(reinterpret_cast<qintptr>(this), 36) + generateUniqueName();
}

QRect VrenkDataGeneric::getRect() const
{
    return QRect(geometry.pos, geometry.size);
}

QRect VrenkDataGeneric::getBoundingRect() const
{
    if (geometry.rot == 0)
        return getRect();
    // Brings negative angles into range: -90 becomes 270. A block of 200 by 100 turned by 90
    // degrees measures 100 by 200, and its position stays the same because the stored position is
    // the top left of the turned area.
    const int angle = (geometry.rot + 360) % 360;
    const QRectF turned = QTransform().rotate(angle).mapRect(QRectF(0, 0, geometry.size.width(), geometry.size.height()));
    return QRect(geometry.pos.x(), geometry.pos.y(), roundHalfUp(turned.width()), roundHalfUp(turned.height()));
}

QRect VrenkDataGeneric::getInnerRect() const
{
    QRect rect(0, 0, geometry.size.width(), geometry.size.height());
    if (!hasBackground())
        return rect;
    int inset = background.border_size;
    // 0.785 is about a quarter of pi, so this is how far a rounded corner reaches inwards at its
    // middle, plus the border. A corner of 20 with a border of 2 gives 7.85, cut to 7, and an area
    // of 100 by 60 shrinks to 86 by 46.
    if (background.corner_size > 0)
        inset = int(background.corner_size * (1 - std::cos(0.785)) + background.border_size);
    return rect.adjusted(inset, inset, -inset, -inset);
}

bool VrenkDataGeneric::isShownInLanguage(const WebPageData *page, const QString &language) const
{
    // The hidden languages count only on a multilanguage page; elsewhere, or without a page, the
    // component is shown.
    if (!page || !page->isMultilanguage())
        return true;
    // An empty language stands for the project's default one.
    QString code = language;
    if (code.isEmpty() && page->project())
        code = page->project()->getDefaultLangCode();
    return !hidden_langs.contains(code);
}

QPointF VrenkDataGeneric::rotationOffset(const QSize &size, int rotation)
{
    if (rotation == 0)
        return QPointF(0, 0);
    // Turning about the top left corner can push the area to negative coordinates, and the offset
    // brings it back. A size of 200 by 100 turned by 90 degrees spans -100 to 0 across, so the
    // offset is (100, 0).
    const QRectF turned = QTransform().rotate(rotation).mapRect(QRectF(0, 0, size.width(), size.height()));
    return QPointF(-turned.left(), -turned.top());
}

void VrenkDataGeneric::registerBackgroundImage(GenerationContext *context)
{
    if (!context || !background.bg_image.isSet())
        return;
    if (ProjectGeneration *generation = context->getProjectGeneration())
        generation->registerImage(context, &background.bg_image, ImageGenerationOptions());
}

QString VrenkDataGeneric::backgroundImageUrl(GenerationContext *context)
{
    if (!background.bg_image.isSet())
        return QString();
    return background.bg_image.getUrl(context, false, false);
}

void VrenkDataGeneric::writeFlashObjectBegin(GenerationContext *context, int zIndex, const QString &flashClassName)
{
    registerBackgroundImage(context);
    if (!context->isOutputEnabled())
        return;
    // An empty name falls back to the component's own class name.
    const QString name = flashClassName.isEmpty() ? className() : flashClassName;
    context->writeDataLine(QLatin1String("<object class='") + name + QLatin1String("'>"));
    const QRect rect = getRect().translated(context->getOrigin());
    const QPointF offset = rotationOffset(geometry.size, geometry.rot);
    // Whole numbers written in place: every block of every page writes these.
    context->writeInt(QStringLiteral("z"), zIndex);
    context->writeString(QStringLiteral("unid"), unid);
    // The position written is that of the unturned corner, the point the rotation turns about: at
    // (10, 20), 200 by 100 turned by 90 degrees gives x 110 and y 20. The size below stays
    // unturned.
    context->writeEncodedString(QStringLiteral("x"), shortReal(rect.left() + offset.x()));
    context->writeEncodedString(QStringLiteral("y"), shortReal(rect.top() + offset.y()));
    context->writeInt(QStringLiteral("lx"), geometry.size.width());
    context->writeInt(QStringLiteral("ly"), geometry.size.height());
    context->writeInt(QStringLiteral("rot"), geometry.rot);
    context->writeBool(QStringLiteral("text_vect"), text_vector);
}

// Belongs between the begin and end of the object. It does not test whether output is enabled, so
// the caller must. The corner goes out as stored, without the limit that the HTML arguments apply.
void VrenkDataGeneric::writeFlashBackground(GenerationContext *context)
{
    context->writeString(QStringLiteral("bg_img"), backgroundImageUrl(context));
    context->writeInt(QStringLiteral("bg_alpha"), background.opacity());
    context->writeInt(QStringLiteral("corner"), background.corner_size);
    context->writeInt(QStringLiteral("border"), background.border_size);
    context->writeColor(QStringLiteral("border_col"), background.border_color);
    context->writeBool(QStringLiteral("shadow"), background.has_shadow);
    context->writeInt(QStringLiteral("blur"), background.border_blur);
    context->writeGradient(QStringLiteral("grad"), background.gradient);
}

void VrenkDataGeneric::writeFlashObjectEnd(GenerationContext *context)
{
    context->writeDataLine(QStringLiteral("</object>"));
}

// The overlay ignores the rotation and the shadow margin; its id has its own prefix to stay apart
// from the canvas of the same component.
void VrenkDataGeneric::writeHtmlOverlayBegin(GenerationContext *context, int zIndex)
{
    registerBackgroundImage(context);
    if (!context->isOutputEnabled())
        return;
    const QRect rect = getRect().translated(context->getOrigin());
    context->write(QLatin1String("<div id=\"html-") + unid + QLatin1String("\" style=\"position:absolute;")
                   + getCssPositionStyle(rect) + QLatin1String("z-index:") + QString::number(zIndex)
                   + QLatin1String(";\">"));
}

void VrenkDataGeneric::writeHtmlOverlayEnd(GenerationContext *context)
{
    if (context->isOutputEnabled())
        context->writeLine(QStringLiteral("</div>"));
}

void VrenkDataGeneric::writeHtmlBegin(GenerationContext *context, int zIndex, bool forceShadowMargin)
{
    registerBackgroundImage(context);
    if (!context->isOutputEnabled())
        return;
    // A shadow needs 6 pixels of room on each side. The caller can ask for that room even when the
    // background has no shadow.
    const bool shadowMargin = forceShadowMargin || background.has_shadow;
    QRect rect = getRect().translated(context->getOrigin());
    // The original corner is kept because rect is moved below and both positions are worked out
    // from it.
    const int left0 = rect.left();
    const int top0 = rect.top();
    QString transform;
    QString filter;
    QPointF offset(0, 0);
    const int rot = geometry.rot;
    if (rot != 0) {
        offset = rotationOffset(geometry.size, rot);
        const QString degrees = QString::number(rot);
        transform += QLatin1String("-webkit-transform:rotate(") + degrees + QLatin1String("deg);")
                 + QLatin1String("-moz-transform:rotate(") + degrees + QLatin1String("deg);")
                 + QLatin1String("-webkit-transform-origin:0 0;") + QLatin1String("-moz-transform-origin:top left;");
        const double a = rot * 2 * M_PI / 360;
        const double c = std::cos(a);
        const double s = std::sin(a);
        filter = QLatin1String("filter:progid:DXImageTransform.Microsoft.Matrix(SizingMethod='auto expand',"
                               "FilterType='bilinear',M11=")
                 + shortReal(c) + QLatin1String(",M12=") + shortReal(-s) + QLatin1String(",M21=") + shortReal(s)
                 + QLatin1String(",M22=") + shortReal(c) + QLatin1String(");");
        // Moves the block so that, once turned about its top left corner, its outer bounds start
        // at the stored position.
        rect.moveTo(int(left0 + offset.x()), int(top0 + offset.y()));
        if (shadowMargin) {
            // The margin's corner (-6, -6) turned by the same angle. At 90 degrees it is (6, -6),
            // so a block of 200 by 100 stored at (10, 20) starts at (116, 14) and measures 212 by
            // 112.
            const double px = -6 * c + 6 * s;
            const double py = -6 * s - 6 * c;
            rect = QRect(roundHalfUp(left0 + offset.x() + px), roundHalfUp(top0 + offset.y() + py),
                         rect.width() + 12, rect.height() + 12);
            // Worked out again for the enlarged size, because the script call at the end subtracts
            // it from the enlarged block's position.
            offset = rotationOffset(QSize(geometry.size.width() + 12, geometry.size.height() + 12), rot);
        }
    } else if (shadowMargin) {
        rect.adjust(-6, -6, 6, 6);
    }
    const QString id = getHtmlId();
    // The block's opening in one string of room for it: every block of every page writes one.
    QString div;
    div.reserve(160 + transform.size() + filter.size());
    div += QLatin1String("<div id=\"");
    div += id;
    div += QLatin1String("\" style=\"position:absolute;z-index:");
    div += QString::number(zIndex);
    div += QLatin1Char(';');
    div += transform;
    div += getCssPositionStyle(rect);
    div += filter;
    div += QLatin1String("\">");
    context->writeHtmlVersion(div);
    QString &onload = context->getHtmlVersionOnload();
    // Piece by piece: adding a concatenation reserves the exact size at every component.
    onload += QLatin1String("KX_declare(\"");
    onload += id;
    onload += QLatin1String("\");\n");
    // Passes the top left of the turned bounds: in the example above, (116, 14) less the offset
    // (112, 0) gives 4 and 14, which is the stored position less the margin.
    if (rot != 0)
        onload += QLatin1String("KX_div_offset('") + id + QLatin1String("',")
                  + QString::number(roundHalfUp(rect.left() - offset.x())) + QLatin1Char(',')
                  + QString::number(roundHalfUp(rect.top() - offset.y())) + QLatin1String(");\n");
}

void VrenkDataGeneric::writeHtmlBackground(GenerationContext *context, const QRect &rect, bool spanOverRotatedCanvas)
{
    if (!context->isOutputEnabled())
        return;
    // The canvas goes into the page body and the drawing call into the on-load script, so the
    // canvas exists by the time it is drawn on. Both name it by the unid.
    writeCanvasDiv(context, rect, spanOverRotatedCanvas);
    QString &onload = context->getHtmlVersionOnload();
    onload += QLatin1String("KX_bg(");
    appendBackgroundArgs(onload, *this, rect, backgroundImageUrl(context));
    onload += QLatin1String(")\n");
}

void VrenkDataGeneric::writeCanvasDiv(GenerationContext *context, const QRect &rect, bool spanOverRotatedCanvas)
{
    // Matches the margin of writeHtmlBegin for a block with a shadow: an area of 200 by 100 gets a
    // canvas of 212 by 112. A margin that was merely forced there does not enlarge the canvas.
    const int margin = background.has_shadow ? 6 : 0;
    // Piece by piece into the page: every block writes one.
    context->writeHtmlVersion(QLatin1String("<div style=\"position:absolute;left:0px;top:0px;\">"
                                            "<script type=\"text/javascript\">\nKX_canvas(\"canvas-")
                              % unid % QLatin1String("\",") % shortReal(rect.width() + 2 * margin) % QLatin1Char(',')
                              % shortReal(rect.height() + 2 * margin) % QLatin1String(")\n</script>\n</div>"));
    // An invisible layer laid over the whole turned block, above its canvas.
    if (spanOverRotatedCanvas && geometry.rot != 0)
        context->writeHtmlVersion(
            QStringLiteral("<span style=\"position:absolute;left:0px;top:0px;z-index:100;width:100%;height:100%;"
                           "opacity:0;filter:alpha(opacity=0);\"></span>"));
}

// Gives the arguments that writeHtmlBackground would use but writes nothing, for a caller that
// builds its own script call.
QString VrenkDataGeneric::getCanvasBackgroundArgs(GenerationContext *context, const QRect &rect)
{
    QString args;
    args.reserve(160);
    appendBackgroundArgs(args, *this, rect, backgroundImageUrl(context));
    return args;
}

void VrenkDataGeneric::writeHtmlEnd(GenerationContext *context)
{
    // The same test as in writeHtmlBegin, so opening and closing tags stay balanced.
    if (context->isOutputEnabled())
        context->writeHtmlVersion(QStringLiteral("</div>\n"));
}
