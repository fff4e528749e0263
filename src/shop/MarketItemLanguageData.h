#pragma once

#include "records/XmlMapping.h"

#include <QString>
#include <QStringList>

// The texts of one shop product in one language.
class MarketItemLanguageData : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    QString title;
    QString sub_title;
    QString description;
    QString options_0_title;
    QString options_1_title;
    QString options_2_title;
    QStringList options_0;
    QStringList options_1;
    QStringList options_2;
};
