#include "components/counter/CounterPluginProperties.h"

#include "app/ApplicationSettings.h"
#include "components/counter/CounterData.h"
#include "publishing/WebSpace.h"
#include "records/AesCipher.h"

#include <QDomDocument>
#include <QSettings>

namespace {

const char kDefinitionKeySetting[] = "counter_service_key";

} // namespace

CounterPluginProperties::~CounterPluginProperties() = default;

void CounterPluginProperties::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("fai_code"), &fai_code);
    mapStringList(stream, QStringLiteral("aspect_list"), &aspect_list);
    mapString(stream, QStringLiteral("url_counter_preview"), &url_counter_preview);
    mapString(stream, QStringLiteral("url_counter_publication"), &url_counter_publication);
}

QString CounterPluginProperties::definitionFilePath()
{
    return ApplicationSettings::getProductsFolder() + QStringLiteral("visit_counter.custom");
}

QByteArray CounterPluginProperties::definitionKey()
{
    const QByteArray key = QSettings().value(QLatin1String(kDefinitionKeySetting)).toByteArray();
    // The file is only hidden from casual reading by it: the key protects nothing.
    return key.isEmpty() ? QByteArrayLiteral("paper_lanterns") : key;
}

void CounterPluginProperties::setDefinitionKey(const QByteArray &key)
{
    QSettings().setValue(QLatin1String(kDefinitionKeySetting), key);
}

bool CounterPluginProperties::findByCode(const QString &hostCode, CounterPluginProperties *entry)
{
    if (!entry)
        return false;
    *entry = CounterPluginProperties();
    AesCipher cipher(definitionKey());
    QByteArray bytes = cipher.decryptFileToBytes(definitionFilePath());
    // The last block is filled up with zero bytes.
    const qsizetype end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    QDomDocument document;
    document.setContent(QString::fromLatin1(bytes));
    CounterPluginDefinition definition;
    if (!definition.fromDocument(document, QStringLiteral("plugin_definition")))
        return false;
    return definition.findEntry(hostCode, entry);
}

QString CounterPluginProperties::getCounterUrl(bool preview, const CounterData &counter, const WebSpace &webSpace,
                                               int siteIndex) const
{
    return replacePlaceholders(preview ? url_counter_preview : url_counter_publication, counter, webSpace, siteIndex);
}

QString CounterPluginProperties::replacePlaceholders(const QString &pattern, const CounterData &counter,
                                                     const WebSpace &webSpace, int siteIndex) const
{
    // In this order, each on the text the previous ones made: an aspect may carry a later placeholder.
    QString url = pattern;
    url.replace(QLatin1String("($counter_aspect)"), counter.getAspectCode());
    url.replace(QLatin1String("($counter_border_size)"), QStringLiteral("0"));
    url.replace(QLatin1String("($login)"), webSpace.getAccountLogin());
    url.replace(QLatin1String("($key_site)"), QStringLiteral("site") + QString::number(siteIndex + 1));
    url.replace(QLatin1String("($custom_path)"), webSpace.getCustomPath());
    return url;
}

CounterPluginDefinition::~CounterPluginDefinition() = default;

void CounterPluginDefinition::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("counter_plugin_properties"), counter_plugin_properties);
}

bool CounterPluginDefinition::findEntry(const QString &code, CounterPluginProperties *entry) const
{
    for (const CounterPluginProperties &candidate : counter_plugin_properties) {
        if (candidate.getFaiCode() == code) {
            *entry = candidate;
            return true;
        }
    }
    return false;
}
