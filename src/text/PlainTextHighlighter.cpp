#include "text/PlainTextHighlighter.h"

#include <QBrush>
#include <QFont>
#include <QPalette>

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

    // The family is kept as it always was; the hint lets systems without it
    // fall back to a monospace family.
    QFont font(QStringLiteral("Courrier"));
    font.setStyleHint(QFont::TypeWriter);
    setFont(font);

    // Text that no highlighter format colours shows blue.
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::blue));
    setPalette(pal);
}
