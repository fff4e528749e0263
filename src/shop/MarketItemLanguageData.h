#pragma once

#include "records/XmlMapping.h"

#include <QString>
#include <QStringList>

class SiteVisitor;

// The texts of one shop product in one language.
class MarketItemLanguageData : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    // Glyphs of the title and sub-title, or the search words of the three texts under language.
    void acceptVisitor(const QString &language, SiteVisitor *visitor);

    QString title;
    QString sub_title;
    QString description;
    // Position of the product, set by the owner on a copy before a search-word pass.
    int index = 0;
    QString options_0_title;
    QString options_1_title;
    QString options_2_title;
    QStringList options_0;
    QStringList options_1;
    QStringList options_2;
};
