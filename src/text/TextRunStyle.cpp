/*
 * Holds the font, colour and link of a text run, compares two runs and writes one out as tagged
 * text. The fonts come from the font cache as shared constant objects, so changing a run's font
 * swaps a pointer and leaves other runs alone. The default font is one process-wide pointer behind
 * a mutex: the first run built fills it, later runs copy it, and a post routine of the application
 * empties it.
 */
#include "text/TextRunStyle.h"

#include "text/FontCache.h"
#include "util/Utils.h"
#include "values/TextStyle.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &defaultFontMutex()
{
    static QMutex mutex;
    return mutex;
}

std::shared_ptr<const QFont> &defaultRunFont()
{
    static std::shared_ptr<const QFont> font;
    return font;
}

// No font is left to be destroyed after the application object.
void dropDefaultRunFont()
{
    QMutexLocker locker(&defaultFontMutex());
    defaultRunFont().reset();
}

// Medium and DemiBold lie above Normal too, so they are written and compared as bold.
bool isBold(const QFont &font)
{
    return font.weight() > QFont::Normal;
}

} // namespace

TextRunStyle::TextRunStyle()
{
    {
        // The lock spans test, fill and copy, so two threads building their first runs cannot both
        // fill the pointer or read it half set.
        QMutexLocker locker(&defaultFontMutex());
        std::shared_ptr<const QFont> &shared = defaultRunFont();
        if (!shared) {
            const QStringList families = TextStyle::availableFamilies();
            QFont font;
            font.setFamily(families.isEmpty() ? QString() : families.first());
            font.setPixelSize(12);
            shared = FontCache::instance().sharedFont(font);
            static bool registered = false;
            if (!registered) {
                registered = true;
                qAddPostRoutine(dropDefaultRunFont);
            }
        }
        m_font = shared;
    }
    m_colour = QColor(0, 0, 0);
}

void TextRunStyle::setFont(const QFont &font)
{
    m_font = FontCache::instance().sharedFont(font);
}

void TextRunStyle::setFromTextStyle(const TextStyle &style)
{
    QFont font;
    font.setFamily(style.family());
    // The cast drops a fraction: 12.8 gives 12 pixels.
    font.setPixelSize(int(style.size()));
    font.setWeight(style.isBold() ? QFont::Bold : QFont::Normal);
    font.setStyle(style.isItalic() ? QFont::StyleItalic : QFont::StyleNormal);
    font.setUnderline(style.isUnderline());
    setFont(font);
    m_colour = style.color().color();
}

// The text goes in as it stands. With link index 3 the result is an a element with href "3" around
// the font element; -1 leaves the a element out.
QString TextRunStyle::toTaggedText(const QString &text) const
{
    const QFont &f = font();
    QString out = QStringLiteral("<font STYLE=\"");
    if (isBold(f))
        out += QLatin1String("font-weight:bold;");
    if (f.style() != QFont::StyleNormal)
        out += QLatin1String("font-style:italic;");
    if (f.underline())
        out += QLatin1String("text-decoration:underline;");
    out += QLatin1String("font-size:") + QString::number(f.pixelSize()) + QLatin1String("px;");
    out += QLatin1String("color:") + toHexColor(m_colour, false) + QLatin1Char(';');
    out += QLatin1String("font-family:") + TextStyle::withGenericFamily(f.family()) + QLatin1Char(';');
    out += QLatin1String("\">") + text + QLatin1String("</font>");
    if (m_linkIndex != -1)
        out = QLatin1String("<a href=\"") + QString::number(m_linkIndex) + QLatin1String("\">") + out
              + QLatin1String("</a>");
    return out;
}

// Weight and slant are compared as yes or no, just as toTaggedText writes them, so italic and
// oblique are alike. The link is left to sameLink.
bool TextRunStyle::sameLook(const TextRunStyle *a, const TextRunStyle *b)
{
    if (!a || !b)
        return !a && !b;
    const QFont &fa = a->font();
    const QFont &fb = b->font();
    return fa.pixelSize() == fb.pixelSize() && fa.family() == fb.family() && a->m_colour == b->m_colour
           && isBold(fa) == isBold(fb) && (fa.style() != QFont::StyleNormal) == (fb.style() != QFont::StyleNormal)
           && fa.underline() == fb.underline();
}

bool TextRunStyle::sameLink(const TextRunStyle *a, const TextRunStyle *b)
{
    if (!a || !b)
        return !a && !b;
    return a->m_linkIndex == b->m_linkIndex;
}
