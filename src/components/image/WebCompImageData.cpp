/*
 * Reads an older picture record and turns it into a current VrenkDataImage. The mapping functions
 * fill the link, rollover images, flags and tool tips from the XML stream, and convertToCurrent
 * then copies them into a new object, choosing its keep-ratio size on the way and handing over the
 * languages last. The visitor reports the image references and the link held here, so code that
 * walks the site can find them.
 */
#include "components/image/WebCompImageData.h"

#include "components/image/VrenkDataImage.h"
#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "references/SynchroStamp.h"

#include <QImageReader>

XML_MAPPING_REGISTER_CLASS(LanguageDependantDataImage)
XML_MAPPING_REGISTER_CLASS(WebCompImageData)

XmlMapping *LanguageDependantDataImage::copyFrom(const XmlMapping *other)
{
    // A null source or one of another class fails the cast and leaves this object unchanged.
    if (const auto *source = dynamic_cast<const LanguageDependantDataImage *>(other)) {
        m_lang = source->m_lang;
        toolip = source->toolip;
    }
    return this;
}

void LanguageDependantDataImage::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    // The key must keep this spelling, or tool tips stored under it would no longer be found.
    mapString(stream, QStringLiteral("toolip"), &toolip);
}

int LanguageDependantDataImage::differsFrom(const LanguageDependantData *other) const
{
    const auto *image = dynamic_cast<const LanguageDependantDataImage *>(other);
    // -1 marks data of another kind, which is distinct from 0 for equal and 1 for different tool
    // tips.
    if (!image)
        return -1;
    return toolip == image->tooltip() ? 0 : 1;
}

QString LanguageDependantDataImage::tooltip() const
{
    // QString::replace changes the string in place, so it works on a copy and the stored text
    // keeps its line breaks.
    QString line = toolip;
    return line.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

XmlMapping *WebCompImageData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompImageData *>(other)) {
        copyBaseFrom(source);
        data_depend_lang = source->data_depend_lang;
        link = source->link;
        roll_over = source->roll_over;
        freezed_ratio = source->freezed_ratio;
        display_as_anim_gif = source->display_as_anim_gif;
    }
    return this;
}

const char *WebCompImageData::languageDataClassName() const
{
    // Must match the class name registered at the top, since the class is named here just by its
    // text.
    return "LanguageDependantDataImage";
}

void WebCompImageData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("link"), link);
    mapObject(stream, QStringLiteral("roll_over"), roll_over);
    mapBool(stream, QStringLiteral("freezed_ratio"), &freezed_ratio);
    mapBool(stream, QStringLiteral("display_as_anim_gif"), &display_as_anim_gif);
}

void WebCompImageData::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    WebCompData::acceptVisitor(visitor);
    // Either rollover state may have no picture, and an empty reference is not reported to the
    // visitor.
    if (!roll_over.img.ref().isEmpty())
        visitor->visitImageReference(roll_over.img, visitor->ownerName());
    if (!roll_over.img_over.ref().isEmpty())
        visitor->visitImageReference(roll_over.img_over, visitor->ownerName());
    visitor->visitHyperLink(link, visitor->ownerName());
}

XmlMapping *WebCompImageData::convertToCurrent(double version)
{
    auto *current = createCurrent<VrenkDataImage>(version, QStringLiteral("VrenkDataImage"));
    if (!current)
        return nullptr;
    transferBase(current, freezed_ratio, true);
    // The border takes room on both sides: a 200 x 100 rectangle with a border of 5 gives a
    // reference size of 190 x 90. It stays in force unless the picture's own size can be read
    // below.
    const int border = bg_properties.border_size;
    current->geometry.size_kp_ratio = QSize(rect.width() - 2 * border, rect.height() - 2 * border);
    current->roll_over = roll_over;
    current->background = bg_properties;
    current->has_animated_gif = display_as_anim_gif;
    current->link = link;

    // The picture's own size is the keep-ratio reference. The reference comes from the page
    // file: only a plain path inside the images folder is opened, and only its header is read.
    WebProject *project = WebProject::currentProject();
    const QString reference = safeRelativePath(current->roll_over.img.ref());
    if (project && !reference.isEmpty()) {
        QImageReader reader(project->projectContext().imagesPath() + reference);
        const QSize natural = reader.size();
        // A missing or unreadable file has no size and leaves the border-less rectangle.
        if (natural.width() > 0 && natural.height() > 0)
            current->geometry.size_kp_ratio = natural;
    }

    handOverLanguages(current, QStringLiteral("VrenkLanguageDataImage"));
    return current;
}
