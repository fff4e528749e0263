/*
 * Reads a sound saved in the older page format and turns it into a VrenkDataSound. Mapping fills
 * the old settings first, then convertToCurrent() builds the new object and moves the values
 * across.
 */
#include "components/sound/WebCompFlashSoundData.h"

#include "components/sound/VrenkDataSound.h"
#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(WebCompFlashSoundData)

XmlMapping *WebCompFlashSoundData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompFlashSoundData *>(other)) {
        // The base part and the settings are copied separately, so a field added to this class
        // needs its own line here.
        copyBaseFrom(source);
        data = source->data;
    }
    return this;
}

void WebCompFlashSoundData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("data"), data);
}

XmlMapping *WebCompFlashSoundData::convertToCurrent(double version)
{
    auto *current = createCurrent<VrenkDataSound>(version, QStringLiteral("VrenkDataSound"));
    // Nothing has been transferred at this point, so a failed creation just yields null, which the
    // caller must expect.
    if (!current)
        return nullptr;
    // The older background is not carried: the player keeps its own.
    transferBase(current, false, true);
    data.navbar_graphic.copyTo(current->data.navbar_graphic);
    current->data.file = data.file;
    current->data.option_autoplay = data.option_autoplay;
    current->data.option_loop = data.option_loop;
    return current;
}
