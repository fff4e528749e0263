/*
 * Small independent helpers for widget fonts, placing and sizing windows, and making long hex
 * strings wrap.
 */
#include "widgets/WidgetHelpers.h"

#include <QRect>
#include <QRegularExpression>
#include <QWidget>

void setFontPixelSize(QWidget *widget, int pixelSize, bool bold)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    // False leaves the weight as it is; it doesn't remove bold.
    if (bold)
        font.setWeight(QFont::Bold);
    widget->setFont(font);
}

double scalePointSize(double size)
{
    return size * 3 / 4;
}

bool isScaledPointSize(double size, double other)
{
    // Exact comparison works for sizes that came from scalePointSize() itself, such as 12 and 9.
    return other == scalePointSize(size);
}

QFont scaledFont(const QFont &font)
{
    QFont scaled = font;
    // Needs a font sized in points; a pixel-sized one reports -1 here and keeps its size.
    scaled.setPointSizeF(scalePointSize(font.pointSizeF()));
    return scaled;
}

void centerOnWidget(QWidget *widget, QWidget *other)
{
    const QPoint center = other->mapToGlobal(QPoint((other->width() - 1) / 2, (other->height() - 1) / 2));
    QRect rect(QPoint(0, 0), widget->size());
    rect.moveCenter(center);
    // The position is global, so this suits top-level windows that already have their final size.
    widget->move(rect.topLeft());
}

void setFixedDialogSize(QWidget *widget)
{
    widget->setMinimumSize(widget->size());
    widget->setMaximumSize(widget->size());
    const Qt::WindowFlags flags = widget->windowFlags();
    // Changing window flags hides a visible widget, so it must be shown again afterwards.
    if ((int(flags) & 5) == 0)
        widget->setWindowFlags(flags | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
}

void widgetFontHook(QWidget *, double)
{
}

QString breakableHexRuns(const QString &text)
{
    // The lookahead leaves the next pair unconsumed so that it can match in turn: AB:CD:EF gets a
    // zero-width space after each colon and none at the end.
    static const QRegularExpression pair(QStringLiteral("([0-9A-Fa-f]{2}:)(?=[0-9A-Fa-f]{2})"));
    QString shown = text;
    return shown.replace(pair, QStringLiteral("\\1") + QChar(0x200B));
}
