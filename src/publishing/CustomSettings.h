#pragma once

#include "records/XmlMapping.h"

#include <QString>

// Process-wide custom settings, and the sample values offered as first values of empty fields.
class CustomSettings : public XmlMapping
{
public:
    static CustomSettings *instance();
    static QString fileName();

    QString tagName() const override;
    // Nothing is stored: whatever a file holds is ignored.
    void map(XmlMappingStream &stream) override;
    bool load();

    QString getSampleSiteUrl() const;
    QString getSampleFileUrl() const;
    QString getSampleEmailAddress() const;
};
