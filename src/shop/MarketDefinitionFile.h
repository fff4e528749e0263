#pragma once

#include "references/PluginPackageReference.h"

#include <QString>

class GenerationContext;
class QTextStream;
class VrenkDataMarketPlace;

// The script, one per shop and language, that carries the shop's products into the site.
class MarketDefinitionFile : public PluginPackageReference
{
public:
    MarketDefinitionFile();

    void buildContent(GenerationPass *pass, QIODevice *device, XmlMapping *owner) override;
    // The critical id, the folder and the products of the shop's info object.
    void writeMembers(GenerationContext *context, VrenkDataMarketPlace *shop, QTextStream &stream);

    const QString &folder() const { return m_folder; }
    const MultilangReference &definitionFile() const { return definition_file; }
    MultilangReference &definitionFile() { return definition_file; }
    int version() const { return m_version; }
};
