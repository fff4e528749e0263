/*
 * Keeps an ordered list of base colours and, under the same index, a QPalette built from each, so
 * a colour can be looked up by index alone or by index and role. Changes to the colours go through
 * setColors() or setColor(), which update the list and the hash together; reading from XML also
 * ends in setColors(). At the end stands the single theme palette, a function-local static that is
 * filled with the default colours whenever it is found empty.
 */
#include "widgets/ColourPalette.h"

#include "util/Utils.h"
#include "records/XmlMappingStream.h"

#include <QStringList>

namespace {

// Written in place of an invalid colour: too short for a hex colour, so it reads back as an
// invalid colour at the same index and later "@index" references keep their entry.
const QString kInvalidColorItem = QStringLiteral("none");

// Qt 4's role numbers 0..19, 17 being NoRole.
constexpr int kLastRole = 19;
constexpr int kNoRole = 17;

QColor shadeOf(const QPalette &palette, int role)
{
    return palette.brush(QPalette::Current, QPalette::ColorRole(role)).color();
}

} // namespace

ColourPalette::ColourPalette() = default;

ColourPalette::~ColourPalette() = default;

QList<QColor> ColourPalette::defaultColors()
{
    return {QColor(QStringLiteral("#71a434")), QColor(QStringLiteral("#9de34c")), QColor(QStringLiteral("#feaf3f")),
            QColor(QStringLiteral("#268ab1")), QColor(QStringLiteral("#e3f3fe"))};
}

QColor ColourPalette::colorAt(int index) const
{
    if (index < 0 || index >= m_colors.size())
        return QColor(Qt::black);
    return m_colors.at(index);
}

QColor ColourPalette::roleColor(int index, QPalette::ColorRole role) const
{
    const int r = int(role);
    // NoRole must be answered before the palette lookup, because it stands for the base colour and
    // not for a brush of the QPalette. With an index out of range it falls through to the failed
    // lookup below.
    if (r == kNoRole && index >= 0 && index < m_colors.size())
        return m_colors.at(index);
    const auto it = m_derivedPalettes.constFind(index);
    if (it == m_derivedPalettes.constEnd())
        return QColor(Qt::black);
    if (r < 0 || r > kLastRole)
        return QColor(Qt::black);
    return shadeOf(it.value(), r);
}

void ColourPalette::setColors(const QList<QColor> &colors)
{
    // Both containers are emptied first: with a shorter new list, palettes under the old higher
    // indexes would otherwise still answer roleColor().
    m_colors.clear();
    m_derivedPalettes.clear();
    for (const QColor &color : colors) {
        // The size before the append is the index the colour is about to get, so the first colour
        // is stored under 0.
        m_derivedPalettes.insert(int(m_colors.size()), QPalette(color));
        m_colors.append(color);
    }
}

void ColourPalette::setColor(int index, const QColor &color)
{
    if (index < 0 || index >= m_colors.size())
        return;
    m_colors[index] = color;
    m_derivedPalettes.insert(index, QPalette(color));
}

void ColourPalette::setDefaultColors()
{
    setColors(defaultColors());
}

bool ColourPalette::operator==(const ColourPalette &other) const
{
    // The name takes no part: two palettes with equal colours and different names are equal.
    return m_colors == other.m_colors;
}

void ColourPalette::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("name"), &m_name);
    // Each entry is written with a comma after it, so two colours, the second invalid, end in
    // "none,". The empty piece after the last comma is dropped by SkipEmptyParts on reading, which
    // gives two entries again.
    if (stream.isWriting()) {
        QString text;
        for (const QColor &color : std::as_const(m_colors))
            text += (color.isValid() ? toHexColor(color, true) : kInvalidColorItem) + QLatin1Char(',');
        mapString(stream, QStringLiteral("colors"), &text);
        return;
    }
    QString text;
    mapString(stream, QStringLiteral("colors"), &text);
    QList<QColor> colors;
    const QStringList items = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &item : items)
        colors.append(parseHexColor(item));
    setColors(colors);
}

QColor derivedRoleColor(const QColor &base, int role)
{
    if (role < 0 || role > kLastRole || role == kNoRole)
        return QColor(Qt::black);
    return shadeOf(QPalette(base), role);
}

PaletteCollection::PaletteCollection() = default;

PaletteCollection::~PaletteCollection() = default;

void PaletteCollection::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("palettes"), m_palettes);
}

QList<ColourPalette> PaletteCollection::palettes() const
{
    return QList<ColourPalette>(m_palettes.cbegin(), m_palettes.cend());
}

QList<ColourPalette> loadPaletteFile(const QString &fileName)
{
    PaletteCollection collection;
    if (!collection.loadFromFile(fileName, QStringLiteral("harmony")))
        return {};
    return collection.palettes();
}

namespace {

ColourPalette &themePaletteStorage()
{
    static ColourPalette palette;
    return palette;
}

} // namespace

ColourPalette &themePalette()
{
    // The check runs on every call, because a caller can empty the palette through the reference
    // it was given.
    ColourPalette &palette = themePaletteStorage();
    if (palette.colors().isEmpty())
        palette.setDefaultColors();
    return palette;
}

void setThemePalette(const ColourPalette &palette)
{
    ColourPalette &theme = themePaletteStorage();
    // The name of the given palette is kept even when its empty colour list is replaced by the
    // defaults.
    theme = palette;
    if (theme.colors().isEmpty())
        theme.setDefaultColors();
}
