#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPalette>
#include <QString>

// A named, ordered list of base colours; every entry also carries the shades Qt derives
// from it for each palette role, so that a stored colour can name an entry and a role.
class ColourPalette : public XmlMapping
{
public:
    ColourPalette();
    ColourPalette(const ColourPalette &) = default;
    ColourPalette &operator=(const ColourPalette &) = default;
    ~ColourPalette() override;

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QList<QColor> &colors() const { return m_colors; }

    // Opaque black when the index has no colour.
    QColor colorAt(int index) const;
    // Role numbers are Qt 4's; 17 (NoRole) is the base colour itself. Opaque black for any
    // index or role without an entry.
    QColor roleColor(int index, QPalette::ColorRole role) const;

    void setColors(const QList<QColor> &colors);
    void setColor(int index, const QColor &color);
    void setDefaultColors();

    bool operator==(const ColourPalette &other) const;
    bool operator!=(const ColourPalette &other) const { return !(*this == other); }

    void map(XmlMappingStream &stream) override;

    static QList<QColor> defaultColors();

private:
    QString m_name;
    QList<QColor> m_colors;
    QHash<int, QPalette> m_derivedPalettes;
};

// The shade of one role derived from a base colour; opaque black for NoRole and unknown roles.
QColor derivedRoleColor(const QColor &base, int role);

// The palettes of a palette file.
class PaletteCollection : public XmlMapping
{
public:
    PaletteCollection();
    ~PaletteCollection() override;

    void map(XmlMappingStream &stream) override;
    QList<ColourPalette> palettes() const;

private:
    XmlMappingVector<ColourPalette> m_palettes;
};

// The palettes of a file whose document element is "harmony"; empty when it cannot be read.
QList<ColourPalette> loadPaletteFile(const QString &fileName);

// The one palette through which every theme colour resolves; never empty (the default
// colours stand in). Changed from the main thread only, never while a site is generated.
ColourPalette &themePalette();
void setThemePalette(const ColourPalette &palette);
