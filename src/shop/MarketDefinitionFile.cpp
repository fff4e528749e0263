#include "shop/MarketDefinitionFile.h"

MarketDefinitionFile::MarketDefinitionFile()
{
    setDefinitionFileName(QStringLiteral("market-definition.js"));
    m_version = 7;
}

void MarketDefinitionFile::buildContent(GenerationContext *context, QIODevice *device, XmlMapping *owner)
{
    // The script's text is not written yet: the file stays empty.
    Q_UNUSED(context)
    Q_UNUSED(device)
    Q_UNUSED(owner)
}
