/*
 * Shows a short notice on the canvas: setText() measures the text and sizes the item, and paint()
 * draws the box and centres the text in it.
 */
#include "generation/CanvasNoticeItem.h"

#include "util/ImagePainting.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

CanvasNoticeItem::CanvasNoticeItem(const QString &text, QGraphicsItem *parent)
    : QGraphicsRectItem(parent)
    , m_font(QGuiApplication::font())
{
    // Set before setText(), which measures with this font.
    m_font.setPixelSize(11);
    // The largest 32-bit integer, to stay above siblings with a lower value.
    setZValue(2147483647.0);
    setText(text);
}

CanvasNoticeItem::~CanvasNoticeItem() = default;

void CanvasNoticeItem::setText(const QString &text)
{
    m_text = text;
    const QRectF bounds = QFontMetricsF(m_font).boundingRect(text);
    // A text measuring 60 by 13 gets a box of 70 by 23.
    setRect(0, 0, bounds.width() + 10, bounds.height() + 10);
}

void CanvasNoticeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setFont(m_font);
    painter->setPen(QColor(50, 50, 50, 150));
    painter->setBrush(QColor(255, 255, 255, 150));
    const QRectF box = rect();
    drawRoundedRect(painter, QRect(qRound(box.left()), qRound(box.top()), qRound(box.width()), qRound(box.height())),
                    4);
    painter->setPen(Qt::red);
    painter->drawText(box, Qt::AlignCenter, m_text);
}
