/*
 * Keeps a list of harmonies as a record of its own, refusing repeated and colourless ones when
 * they are added.
 */
#include "theme/HarmonyBundle.h"

#include "records/XmlMappingStream.h"

HarmonyBundle::HarmonyBundle() = default;

HarmonyBundle::~HarmonyBundle() = default;

QString HarmonyBundle::tagName() const
{
    return QStringLiteral("harmony_bundle");
}

QString HarmonyBundle::fileName()
{
    return QStringLiteral("vrenk_harmony.xml");
}

void HarmonyBundle::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("list"), list);
}

QList<ThemeHarmony> HarmonyBundle::harmonies() const
{
    // The caller gets a list of copies; changing it leaves the stored harmonies as they are.
    return QList<ThemeHarmony>(list.cbegin(), list.cend());
}

void HarmonyBundle::addHarmony(const ThemeHarmony &harmony)
{
    for (const ThemeHarmony &stored : std::as_const(list)) {
        // All three must match: the same colours under another rule make a separate favourite.
        if (stored.rule_harmony == harmony.rule_harmony && stored.main_color == harmony.main_color
            && stored.palette == harmony.palette)
            return;
    }
    if (!harmony.palette.colors().isEmpty())
        list.append(harmony);
}

void HarmonyBundle::removeAt(int index)
{
    if (index >= 0 && index < list.size())
        list.remove(index);
}
