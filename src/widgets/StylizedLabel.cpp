/*
 * Paints the whole strip itself, in layers: gradient, border, shadow text, then the text in the
 * palette's colour, with indent and margin giving the offset.
 */
#include "widgets/StylizedLabel.h"

#include "util/Utils.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTextOption>

StylizedLabel::StylizedLabel(QWidget *parent)
    : QLabel(parent)
{
    setMargin(2);
    setIndent(5);
}

void StylizedLabel::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);

    // Above its start point the gradient keeps the first colour, so at a height of 30 the top 6
    // pixels stay flat.
    QLinearGradient gradient(0, 0.2 * h, 0, h);
    gradient.setColorAt(0, parseHexColor(QStringLiteral("#f6f7fa")));
    gradient.setColorAt(1, parseHexColor(QStringLiteral("#959595")));
    painter.fillRect(rect(), gradient);

    painter.setPen(Qt::gray);
    painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));

    // The text rectangle is moved, not shrunk: wrapping uses the full width.
    const int dx = indent() + margin();
    painter.setPen(Qt::white);
    // The shadow lies one pixel lower and must come first, or it would cover the text.
    painter.drawText(QRectF(rect().translated(dx, margin() + 1)), text(), QTextOption());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(rect().translated(dx, margin())), text(), QTextOption());
}
