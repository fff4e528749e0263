#include "shop/MarketItemLanguageData.h"

void MarketItemLanguageData::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("title"), &title);
    mapString(stream, QStringLiteral("sub_title"), &sub_title);
    mapString(stream, QStringLiteral("description"), &description);
    mapString(stream, QStringLiteral("options_0_title"), &options_0_title);
    mapString(stream, QStringLiteral("options_1_title"), &options_1_title);
    mapString(stream, QStringLiteral("options_2_title"), &options_2_title);
    mapStringList(stream, QStringLiteral("options_0"), &options_0);
    mapStringList(stream, QStringLiteral("options_1"), &options_1);
    mapStringList(stream, QStringLiteral("options_2"), &options_2);
}
