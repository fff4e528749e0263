/*
 * Provides one shared settings object and fixed sample values; loading goes through the XML
 * mapping, whose map() takes nothing in.
 */
#include "publishing/CustomSettings.h"

CustomSettings *CustomSettings::instance()
{
    // Built on the first call, which C++ makes thread-safe; callers must not delete it.
    static CustomSettings settings;
    return &settings;
}

QString CustomSettings::fileName()
{
    return QStringLiteral("custom_settings.xml");
}

QString CustomSettings::tagName() const
{
    return QStringLiteral("custom_settings");
}

void CustomSettings::map(XmlMappingStream &stream)
{
    Q_UNUSED(stream);
}

bool CustomSettings::load()
{
    loadFromFile(fileName(), tagName());
    // The outcome of loadFromFile() is not passed on, so callers get true either way.
    return true;
}

QString CustomSettings::getSampleSiteUrl() const
{
    return QStringLiteral("http://www.example.com");
}

QString CustomSettings::getSampleFileUrl() const
{
    return QStringLiteral("http://www.example.com/myfile");
}

QString CustomSettings::getSampleEmailAddress() const
{
    return QStringLiteral("contact@example.com");
}
