/*
 * Reads the video component of an older page format and turns it into a VrenkDataVideo.
 * mapMembers() fills data from the stream, and convertToCurrent() then moves the base fields and
 * the player settings to a new object.
 */
#include "components/video/WebCompFlashVideoData.h"

#include "components/video/VrenkDataVideo.h"
#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(WebCompFlashVideoData)

void WebCompFlashVideoSettings::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("file"), file);
    mapBool(stream, QStringLiteral("option_autoplay"), &option_autoplay);
    mapBool(stream, QStringLiteral("option_loop"), &option_loop);
    mapObject(stream, QStringLiteral("navbar_graphic"), navbar_graphic);
    mapInt(stream, QStringLiteral("default_volume"), &default_volume);
}

XmlMapping *WebCompFlashVideoData::copyFrom(const XmlMapping *other)
{
    // Another type leaves this object unchanged, and the caller still gets this back.
    if (const auto *source = dynamic_cast<const WebCompFlashVideoData *>(other)) {
        copyBaseFrom(source);
        data = source->data;
    }
    return this;
}

void WebCompFlashVideoData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("data"), data);
}

XmlMapping *WebCompFlashVideoData::convertToCurrent(double version)
{
    // Null means that no current object could be made, and it is passed on before anything is
    // transferred.
    auto *current = createCurrent<VrenkDataVideo>(version, QStringLiteral("VrenkDataVideo"));
    if (!current)
        return nullptr;
    transferBase(current, false, true);
    data.navbar_graphic.copyTo(current->data.navbar_graphic);
    current->data.file = data.file;
    current->data.option_autoplay = data.option_autoplay;
    current->data.option_loop = data.option_loop;
    // A file played by the site's own player, not an online video's code.
    current->data.type = 1;
    return current;
}
