#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"
#include "theme/ThemeHarmony.h"

#include <QList>
#include <QString>

// The user's favourite harmonies, one file per data folder shared by every site.
class HarmonyBundle : public XmlMapping
{
public:
    HarmonyBundle();
    ~HarmonyBundle() override;

    QString tagName() const override;
    static QString fileName();

    void map(XmlMappingStream &stream) override;

    QList<ThemeHarmony> harmonies() const;
    // Names do not count: a harmony with the rule, main colour and colours of a stored one is
    // not added, nor one without colours.
    void addHarmony(const ThemeHarmony &harmony);
    // An index out of range changes nothing.
    void removeAt(int index);

    XmlMappingVector<ThemeHarmony> list;
};
