#pragma once

#include "references/PluginPackageReference.h"

#include <QString>

// The script, one per shop and language, that carries the shop's products into the site.
class MarketDefinitionFile : public PluginPackageReference
{
public:
    MarketDefinitionFile();

    void buildContent(GenerationContext *context, QIODevice *device, XmlMapping *owner) override;

    const QString &folder() const { return m_folder; }
    const MultilangReference &definitionFile() const { return definition_file; }
    int version() const { return m_version; }
};
