/*
 * Builds a movie that holds only fonts, for use as a library. description() writes one XML line
 * for each font, with its characters encoded by encodeGlyphs(), and build() has the shared
 * compiler turn that text into the file at outputPath.
 */
#include "generation/FontLibraryBuilder.h"

#include "swf/SwfCompiler.h"

#include <QFile>
#include <QStringList>
#include <QUrl>

namespace {

const QString &movieTemplate()
{
    // The declared encoding is never put to the test: families are percent-encoded and glyphs are
    // numeric references, so the inserted values are plain ASCII.
    static const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                                               "<movie version=\"8\" width=\"320\" height=\"240\" framerate=\"25\">\n"
                                               "\t<background color=\"#ffffff\" />\n"
                                               "$FONTS$</movie>");
    return text;
}

const QString &fontTemplate()
{
    static const QString text = QStringLiteral("\t<font id=\"%1\" import=\"%2\" name=\"%3\" glyphs=\"%4\" />\n");
    return text;
}

} // namespace

FontLibraryBuilder::FontLibraryBuilder(const QList<FontUsage> &fonts, const QString &outputPath)
    : fonts(fonts)
    , outputPath(outputPath)
{
}

QString FontLibraryBuilder::encodeGlyphs(const QString &glyphs)
{
    QString out;
    // Six characters fit a reference such as "&#233;"; longer ones just make the string grow.
    out.reserve(glyphs.size() * 6);
    for (const QChar c : glyphs) {
        const char16_t u = c.unicode();
        // Font codes are 16-bit, and a reference XML cannot carry would make the
        // whole description unreadable: such characters are left out.
        if (c.isSurrogate() || (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            continue;
        out += QLatin1String("&#") + QString::number(u) + QLatin1Char(';');
    }
    return out;
}

QString FontLibraryBuilder::description() const
{
    QString lines;
    int n = 0;
    for (const FontUsage &font : fonts) {
        QString style;
        if (font.isBold())
            style += QLatin1Char('b');
        if (font.isItalic())
            style += QLatin1Char('i');
        // Bold italic gives "@bi" and bold alone "@b", while a plain font keeps an empty import.
        if (!style.isEmpty())
            style.prepend(QLatin1Char('@'));
        // Everything but the unreserved characters, the way the compiler decodes it.
        const QString family = QString::fromLatin1(font.family().toUtf8().toPercentEncoding());
        // Filled one after the other, so that a "%" in a value is never taken for a placeholder.
        QString line = fontTemplate();
        line.replace(QLatin1String("%1"), QStringLiteral("font") + QString::number(n++));
        line.replace(QLatin1String("%2"), style);
        // The id and style hold no "%", so the first "%3" found is the template's own.
        const qsizetype at3 = line.indexOf(QLatin1String("%3"));
        line.replace(at3, 2, family);
        // The search starts behind the family, whose encoding can contain "%4": an "@" in a name
        // becomes "%40".
        const qsizetype at4 = line.indexOf(QLatin1String("%4"), at3 + family.size());
        line.replace(at4, 2, encodeGlyphs(font.glyphs()));
        lines += line;
    }
    QString movie = movieTemplate();
    movie.replace(QLatin1String("$FONTS$"), lines);
    return movie;
}

bool FontLibraryBuilder::build(QString *writeError)
{
    const QString movie = description();
    // Removed first, so that a failed compile does not leave the earlier library in place as if it
    // were the new one.
    if (QFile::exists(outputPath))
        QFile::remove(outputPath);
    SwfCompiler *compiler = SwfCompiler::instance();
    if (compiler->compile(movie, outputPath) == 0)
        return true;
    // The message is optional: a caller that passes null learns of the failure from the return
    // value alone.
    if (writeError)
        *writeError = compiler->writeError();
    return false;
}
