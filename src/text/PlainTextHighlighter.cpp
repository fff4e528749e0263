#include "text/PlainTextHighlighter.h"

#include <QBrush>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPalette>

namespace {

// Whether every character takes the same width. Font configurations do not always say so of a
// monospaced face, so the widths themselves decide.
bool hasFixedPitch(const QFont &font)
{
    if (QFontInfo(font).fixedPitch())
        return true;
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('i'));
    for (const char c : { 'm', 'W', '0', ' ', '.', '<' }) {
        if (!qFuzzyCompare(metrics.horizontalAdvance(QLatin1Char(c)), width))
            return false;
    }
    return true;
}

// Only the family is set, so the editor keeps the default size and weight.
QFont familyFont(const QString &family)
{
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The stored family where it resolves to a fixed-pitch face, else the system's fixed font, else
// the first fixed-pitch family installed.
QFont editorFont()
{
    const QFont stored = familyFont(QStringLiteral("Courrier"));
    if (hasFixedPitch(stored))
        return stored;
    const QFont fixed = familyFont(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    if (hasFixedPitch(fixed))
        return fixed;
    const QStringList families = QFontDatabase::families();
    for (const QString &family : families) {
        const QFont candidate = familyFont(family);
        if (QFontDatabase::isFixedPitch(family) && hasFixedPitch(candidate))
            return candidate;
    }
    return fixed;
}

} // namespace

PlainTextHighlighter::PlainTextHighlighter(QWidget *parent)
    : QPlainTextEdit(parent)
{
    applyEditorSettings();
}

PlainTextHighlighter::PlainTextHighlighter(const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent)
{
    applyEditorSettings();
}

PlainTextHighlighter::~PlainTextHighlighter() = default;

void PlainTextHighlighter::applyEditorSettings()
{
    setTabStopDistance(30);
    setLineWrapMode(QPlainTextEdit::NoWrap);

    // The family is kept as it always was; the hint alone does not give a fixed-pitch face on every
    // set of installed fonts.
    setFont(editorFont());

    // Text that no highlighter format colours shows blue.
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::blue));
    setPalette(pal);
}
