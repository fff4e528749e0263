/*
 * Describes how text looks and turns that into CSS, a comma-separated key list or the settings of
 * a QFont. Family names pass through a chain of static helpers: decoding resolves percent escapes
 * and takes out style words, normalising adds a spelling without spaces, and a generic family such
 * as sans-serif goes at the end. Alignment is an integer tested partly by bits, with -1 for unset.
 * The list of installed families is shared by the whole process and guarded by a mutex.
 */
#include "values/TextStyle.h"

#include "values/HyperlinkStyle.h"
#include "records/XmlMappingStream.h"
#include "util/Utils.h"
#include "util/WebText.h"

#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

#include <climits>
#include <cmath>

namespace {

// Pages are read in the loader thread while the canvas measures labels.
QMutex &familiesMutex()
{
    static QMutex mutex;
    return mutex;
}

// Shared cache; the caller must hold familiesMutex() while using the reference.
QStringList &familyList()
{
    static QStringList families;
    return families;
}

// The family goes into CSS and into a quoted attribute: nothing that could end either.
QString cssSafeFamily(const QString &family)
{
    QString safe;
    safe.reserve(family.size());
    for (const QChar c : family) {
        // Offending characters are dropped, not escaped: Ari"al; becomes Arial. Commas pass
        // through, because the text may be a list of families.
        if (c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char(';')
            || c == QLatin1Char('{') || c == QLatin1Char('}') || c.category() == QChar::Other_Control)
            continue;
        safe += c;
    }
    return safe;
}

// The names are in lower case because genericFamily() lowers its input before the lookup.
const QStringList &serifFamilies()
{
    static const QStringList names{
        QStringLiteral("times new roman"), QStringLiteral("times"), QStringLiteral("georgia"),
        QStringLiteral("garamond"), QStringLiteral("book antiqua"), QStringLiteral("palatino"),
        QStringLiteral("palatino linotype"), QStringLiteral("cambria"), QStringLiteral("constantia"),
        QStringLiteral("baskerville"), QStringLiteral("bookman old style"), QStringLiteral("century schoolbook"),
        QStringLiteral("new york"), QStringLiteral("didot"), QStringLiteral("bodoni mt"),
        QStringLiteral("perpetua"), QStringLiteral("rockwell"), QStringLiteral("minion pro")};
    return names;
}

const QStringList &monospaceFamilies()
{
    static const QStringList names{QStringLiteral("courier new"), QStringLiteral("courier"),
                                   QStringLiteral("lucida console"), QStringLiteral("lucida sans typewriter"),
                                   QStringLiteral("monaco"), QStringLiteral("consolas"), QStringLiteral("andale mono"),
                                   QStringLiteral("menlo"), QStringLiteral("fixedsys")};
    return names;
}

// Removes the text wherever it occurs. The flag may be null and is only ever set to true, so a
// true value from the caller stays.
void removeSuffix(QString &text, const QString &suffix, bool *flag)
{
    if (!text.contains(suffix))
        return;
    if (flag)
        *flag = true;
    text.remove(suffix);
}

} // namespace

TextStyle::TextStyle()
    : m_family(QStringLiteral("Arial"))
{
    // Called for its side effect: it fills the shared family list if the GUI application already
    // exists.
    availableFamilies();
    setSize(12.0);
    m_color.setColor(QColor(0, 0, 0));
}

void TextStyle::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("family"), &m_family);
    mapObject(stream, QStringLiteral("color"), m_color);
    mapObject(stream, QStringLiteral("bg-color"), m_backgroundColor);
    mapBool(stream, QStringLiteral("bold"), &m_bold);
    mapBool(stream, QStringLiteral("italic"), &m_italic);
    mapBool(stream, QStringLiteral("underline"), &m_underline);
    mapInt(stream, QStringLiteral("size"), &m_size);

    QString align;
    // The test for -1 has to come first: all bits of -1 are set, so the test for 4 would otherwise
    // make it "center".
    if (stream.isWriting()) {
        // An unset alignment is shown and generated as left, so it is stored as left.
        if (m_align == -1)
            align = QStringLiteral("left");
        else if (m_align & 4)
            align = QStringLiteral("center");
        else if (m_align & 2)
            align = QStringLiteral("right");
        else if (m_align & 8)
            align = QStringLiteral("justify");
        else
            align = QStringLiteral("left");
        mapString(stream, QStringLiteral("align"), &align);
        return;
    }
    mapString(stream, QStringLiteral("align"), &align);
    // Numbers are accepted beside the names; 68 is 64 + 4 and so contains the centre bit. Any
    // other text, an empty one included, becomes 1, so after loading the value is 1, 2, 4 or 8 and
    // no longer -1.
    if (align == QLatin1String("center") || align == QLatin1String("68") || align == QLatin1String("4"))
        m_align = 4;
    else if (align == QLatin1String("right") || align == QLatin1String("2"))
        m_align = 2;
    else if (align == QLatin1String("justify") || align == QLatin1String("8"))
        m_align = 8;
    else
        m_align = 1;
}

void TextStyle::setSize(double size)
{
    // Fractions are cut off, not rounded: 12.9 gives 12.
    const double whole = std::trunc(size);
    // The negated comparison also catches NaN, for which every comparison is false, and gives it
    // the minimum. Values above INT_MAX are capped, because converting them to int would be
    // undefined.
    if (!(whole >= minimumFontSize()))
        m_size = minimumFontSize();
    else
        m_size = whole > double(INT_MAX) ? INT_MAX : int(whole);
}

// Centre is tested as a bit, so 68 counts as well as 4, while the others must match exactly; 3
// gives a null string. As in map(), -1 must be handled before the bit test.
QString TextStyle::alignmentToName(int flags)
{
    if (flags == -1 || flags == 1)
        return QStringLiteral("left");
    if (flags & 4)
        return QStringLiteral("center");
    if (flags == 2)
        return QStringLiteral("right");
    if (flags == 8)
        return QStringLiteral("justify");
    return QString();
}

QString TextStyle::alignmentName() const
{
    return alignmentToName(m_align);
}

QString TextStyle::textAlignCss() const
{
    return QLatin1String("text-align:") + alignmentName() + QLatin1Char(';');
}

// Follows the same tests as alignmentToName(), but an unset alignment gives a div without an align
// attribute, so the text inherits its alignment.
QString TextStyle::divOpening(int flags)
{
    if (flags == -1)
        return QStringLiteral("<div>");
    if (flags == 1)
        return QStringLiteral("<div align=\"left\">");
    if (flags & 4)
        return QStringLiteral("<div align=\"center\">");
    if (flags == 2)
        return QStringLiteral("<div align=\"right\">");
    if (flags == 8)
        return QStringLiteral("<div align=\"justify\">");
    return QString();
}

// Works on a copy; family, size, bold, italic and alignment stay as they are. Whether the link
// style is enabled is not asked here, so that decision lies with the caller.
TextStyle TextStyle::withLinkStyle(const HyperlinkStyle &linkStyle) const
{
    TextStyle style(*this);
    style.m_color = linkStyle.textColor();
    style.m_backgroundColor = linkStyle.backgroundColor();
    style.m_underline = linkStyle.isUnderlined();
    return style;
}

QString TextStyle::toFlashFormat() const
{
    QString out;
    // Percent-encoding turns a comma in the family into %2C, so it cannot be taken for the
    // separator between the fields.
    out += QLatin1String("font-family=") + QString::fromLatin1(QUrl::toPercentEncoding(m_family)) + QLatin1Char(',');
    out += QLatin1String("font-size=") + QString::number(size(), 'g', 6) + QLatin1Char(',');
    out += QLatin1String("font-bold=") + QLatin1Char(m_bold ? '1' : '0') + QLatin1Char(',');
    out += QLatin1String("font-italic=") + QLatin1Char(m_italic ? '1' : '0') + QLatin1Char(',');
    out += QLatin1String("font-underlined=") + QLatin1Char(m_underline ? '1' : '0') + QLatin1Char(',');
    out += QLatin1String("text-align=") + alignmentName() + QLatin1Char(',');
    out += QLatin1String("font-color=") + m_color.toString() + QLatin1Char(',');
    // The background field is left out when no valid colour is set, so the number of fields
    // varies.
    if (m_backgroundColor.isValid())
        out += QLatin1String("bg-color=") + m_backgroundColor.toString() + QLatin1Char(',');
    return out;
}

QString TextStyle::toCss() const
{
    bool bold = m_bold;
    bool italic = m_italic;
    // Has to run before the flags are tested, since a style word in the family can switch them on.
    // "Open Sans Bold" sets bold and gives "Open Sans,OpenSans", which ends up as "Open
    // Sans,OpenSans,sans-serif" in the CSS.
    const QString families = normalizeFamily(m_family, &bold, &italic);
    QString out;
    if (bold)
        out += QLatin1String("font-weight:bold;");
    if (italic)
        out += QLatin1String("font-style:italic;");
    if (m_underline)
        out += QLatin1String("text-decoration:underline;");
    out += QLatin1String("font-size:") + QString::number(m_size) + QLatin1String("px;");
    out += QLatin1String("color:") + cssColor(m_color.color()) + QLatin1Char(';');
    out += QLatin1String("font-family:") + withGenericFamily(cssSafeFamily(families)) + QLatin1Char(';');
    return out;
}

// Differs from toCss() in two ways: the background colour is included, and the family is written
// as stored, without decoding it or deriving bold and italic from it.
QString TextStyle::toTaggedCss() const
{
    QString out;
    if (m_bold)
        out += QLatin1String("font-weight:bold;");
    if (m_italic)
        out += QLatin1String("font-style:italic;");
    if (m_underline)
        out += QLatin1String("text-decoration:underline;");
    out += QLatin1String("font-size:") + QString::number(m_size) + QLatin1String("px;");
    out += QLatin1String("color:") + cssColor(m_color.color()) + QLatin1Char(';');
    if (m_backgroundColor.isValid())
        out += QLatin1String("background-color:") + cssColor(m_backgroundColor.color()) + QLatin1Char(';');
    out += QLatin1String("font-family:") + withGenericFamily(cssSafeFamily(m_family)) + QLatin1Char(';');
    return out;
}

void TextStyle::applyToFont(QFont &font) const
{
    font.setFamily(m_family);
    font.setPixelSize(m_size);
    // Weight, style and underline are set in both directions, so nothing from the font's earlier
    // state remains. The colours are not part of a QFont and must be applied by the caller.
    font.setWeight(m_bold ? QFont::Bold : QFont::Normal);
    font.setStyle(m_italic ? QFont::StyleItalic : QFont::StyleNormal);
    font.setUnderline(m_underline);
}

QString TextStyle::decodeFamily(const QString &name, bool *bold, bool *italic)
{
    // Decoding comes first, because the style words are searched for with a leading space:
    // "Arial%20Bold" becomes "Arial Bold" and then "Arial" with bold set.
    QString text = QString::fromUtf8(QByteArray::fromPercentEncoding(name.toUtf8(), '%'));
    removeSuffix(text, QStringLiteral(" Bold"), bold);
    removeSuffix(text, QStringLiteral(" Italic"), italic);
    return text;
}

QString TextStyle::normalizeFamily(const QString &name, bool *bold, bool *italic)
{
    const QString family = decodeFamily(name, bold, italic);
    if (!family.contains(QLatin1Char(' ')))
        return family;
    // Offers the name without spaces as a second choice, so "Times New Roman" gives "Times New
    // Roman,TimesNewRoman".
    return family + QLatin1Char(',') + QString(family).remove(QLatin1Char(' '));
}

QString TextStyle::genericFamily(const QString &family)
{
    // Only the first family of a list decides, compared in lower case and without style words.
    const QString name = firstFamily(decodeFamily(family)).toLower();
    // Monospace is tested before serif and sans, so "DejaVu Sans Mono" counts as monospace.
    if (monospaceFamilies().contains(name) || name.contains(QLatin1String("mono"))
        || name.contains(QLatin1String("courier")) || name.contains(QLatin1String("typewriter")))
        return QStringLiteral("monospace");
    // The check for "sans" keeps a name such as "MS Sans Serif" out of the serif group, while
    // "Noto Serif" belongs to it.
    if (serifFamilies().contains(name) || name.startsWith(QLatin1String("times"))
        || (name.contains(QLatin1String("serif")) && !name.contains(QLatin1String("sans"))))
        return QStringLiteral("serif");
    // Arial, Verdana, Helvetica and the families the table does not know: the editor's own
    // fallback face is a sans face too.
    return QStringLiteral("sans-serif");
}

QString TextStyle::withGenericFamily(const QString &families)
{
    const QString generic = genericFamily(families);
    // An empty family would leave the CSS value blank, so the generic name stands alone.
    if (families.trimmed().isEmpty())
        return generic;
    const QStringList names = families.split(QLatin1Char(','));
    // Keeps the generic name from being added twice: "Arial,sans-serif" is returned unchanged.
    if (names.last().trimmed() == generic)
        return families;
    return families + QLatin1Char(',') + generic;
}

QString TextStyle::firstFamily(const QString &families)
{
    QString name = families.section(QLatin1Char(','), 0, 0).trimmed();
    // The length check keeps a lone quote character from counting as both opening and closing
    // quote. With a proper pair, 'Open Sans',Arial gives Open Sans.
    if (name.size() >= 2
        && ((name.startsWith(QLatin1Char('\'')) && name.endsWith(QLatin1Char('\'')))
            || (name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))))
        name = name.mid(1, name.size() - 2);
    return name;
}

void TextStyle::fillFontSizeCombo(QComboBox *combo)
{
    QList<int> sizes;
    for (int size = 8; size <= 28; ++size)
        sizes << size;
    // Above 28 the single steps end and a few large sizes follow.
    sizes << 36 << 48 << 60 << 72 << 84 << 96;
    // Entries go after those already in the combo. The item data is a double, the type setSize()
    // takes.
    for (const int size : std::as_const(sizes))
        combo->insertItem(combo->count(), QString::number(size), QVariant(double(size)));
}

QStringList TextStyle::availableFamilies()
{
    // Held until the function returns, so two threads cannot fill the list at the same time; the
    // caller receives its own copy.
    QMutexLocker locker(&familiesMutex());
    QStringList &families = familyList();
    // Only a filled list counts as cached. A call made before the GUI application exists leaves it
    // empty, and a later call tries again.
    if (!families.isEmpty())
        return families;
    // The font database needs the GUI application; before it exists there is nothing to offer yet.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return families;
    const QStringList names = QFontDatabase::families();
    // Names are removed from this copy while the loop runs over the untouched original.
    QStringList working = names;
    for (const QString &family : names) {
        // Drops families that are merely a style of another one: if "Arial" has a style "Black",
        // the separate entry "Arial Black" is removed.
        const QStringList styles = QFontDatabase::styles(family);
        for (const QString &style : styles)
            working.removeOne(family + QLatin1Char(' ') + style);
    }
    families += working;
    return families;
}
