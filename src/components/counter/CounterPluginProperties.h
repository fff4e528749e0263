#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CounterData;
class WebSpace;

// One host's visit counter service: its aspects and the address templates of its images.
class CounterPluginProperties : public XmlMapping
{
public:
    CounterPluginProperties() = default;
    CounterPluginProperties(const CounterPluginProperties &other) = default;
    CounterPluginProperties &operator=(const CounterPluginProperties &other) = default;
    ~CounterPluginProperties() override;

    void map(XmlMappingStream &stream) override;

    bool isValid() const { return !fai_code.isEmpty(); }
    const QString &getFaiCode() const { return fai_code; }
    const QStringList &getAspectList() const { return aspect_list; }

    // Fills the entry with the service of the host of that code; empty and false when there is none.
    static bool findByCode(const QString &hostCode, CounterPluginProperties *entry);
    // The file that lists the services, relative to the working folder.
    static QString definitionFilePath();
    // The key that file was enciphered with: a program setting, "paper_lanterns" by default.
    static QByteArray definitionKey();
    static void setDefinitionKey(const QByteArray &key);

    QString getCounterUrl(bool preview, const CounterData &counter, const WebSpace &webSpace, int siteIndex) const;
    QString replacePlaceholders(const QString &pattern, const CounterData &counter, const WebSpace &webSpace,
                                int siteIndex) const;

private:
    QString fai_code;
    QStringList aspect_list;
    QString url_counter_preview;
    QString url_counter_publication;
};

// The document of the counter services, read for one lookup.
class CounterPluginDefinition : public XmlMapping
{
public:
    ~CounterPluginDefinition() override;

    void map(XmlMappingStream &stream) override;
    bool findEntry(const QString &code, CounterPluginProperties *entry) const;

    XmlMappingVector<CounterPluginProperties> counter_plugin_properties;
};
