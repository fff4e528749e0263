#pragma once

#include <QFont>
#include <QGraphicsRectItem>
#include <QString>

// A short text in a rounded, half-transparent box, drawn above every component of the canvas.
class CanvasNoticeItem : public QGraphicsRectItem
{
public:
    explicit CanvasNoticeItem(const QString &text, QGraphicsItem *parent = nullptr);
    ~CanvasNoticeItem() override;

    const QString &text() const { return m_text; }
    // The box follows the text: its one-line size plus a margin of 5 on each side.
    void setText(const QString &text);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

private:
    QFont m_font;
    QString m_text;
};
