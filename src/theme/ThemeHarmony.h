#pragma once

#include "records/XmlMapping.h"
#include "widgets/ColourPalette.h"

#include <QColor>
#include <QString>

// One colour theme: the main colour, the palette a harmony rule derived from it, the rule and a name.
class ThemeHarmony : public XmlMapping
{
public:
    ThemeHarmony();

    void map(XmlMappingStream &stream) override;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    QColor main_color;
    ColourPalette palette;
    // 0: no rule.
    int rule_harmony = 0;

private:
    QString m_name;
};
