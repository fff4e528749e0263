/*
 * Paints a tree's header as a title bar and turns clicks on the squares at its right end into
 * triggered actions. addActionButton keeps two parallel lists, the actions and their prepared
 * icons, so an index into one is an index into the other. buttonSquare alone works out where a
 * button lies, which keeps the painting in paintSection and the hit test in buttonAt in step. The
 * mouse handlers ask buttonAt for the index, which is -1 outside the buttons.
 */
#include "resources/StylizedHeaderView.h"

#include <QAction>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolBar>

StylizedHeaderView::StylizedHeaderView(const QString &text, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , title(text)
{
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft);
    // A parent font given in points has no pixel size to take over.
    if (parent->font().pixelSize() > 0) {
        QFont headerFont = font();
        headerFont.setPixelSize(parent->font().pixelSize());
        setFont(headerFont);
    }
}

StylizedHeaderView::~StylizedHeaderView() = default;

void StylizedHeaderView::addActionButton(QAction *action, const QString &iconPath)
{
    actions.prepend(action);
    QPixmap icon;
    if (!iconPath.isEmpty()) {
        const QPixmap scaled = QPixmap(iconPath).scaled(12, 12, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!scaled.isNull()) {
            // The canvas is 4 pixels larger than the icon, which leaves a margin of 2. A white
            // copy of the icon's shape lies under the icon, 0.1 pixel lower.
            QPixmap canvas(scaled.width() + 4, scaled.height() + 4);
            canvas.fill(Qt::transparent);
            QPixmap silhouette = scaled;
            silhouette.fill(Qt::white);
            silhouette.setMask(scaled.createHeuristicMask(true));
            QPainter painter(&canvas);
            painter.drawPixmap(QPointF(2.0, 2.1), silhouette);
            painter.drawPixmap(QPointF(2.0, 2.0), scaled);
            painter.end();
            icon = canvas;
        }
    }
    // Prepended even when null, so that icons keeps one entry per action; paintSection skips a
    // null one.
    icons.prepend(icon);
}

QRect StylizedHeaderView::buttonSquare(int index, int w, int h)
{
    // Neighbours overlap by one pixel and so share a border. In a header of 200 x 20, button 0
    // starts at 180 and button 1 at 161.
    return QRect(w - h - index * (h - 1), 0, h, h);
}

void StylizedHeaderView::paintBackground(QWidget *widget, QPainter *painter, const QRect &rect)
{
    if (widget->style()->objectName() == QLatin1String("qtdotnet")) {
        QStyleOptionToolBar option;
        option.initFrom(widget);
        option.rect = rect;
        widget->style()->drawPrimitive(QStyle::PE_FrameMenu, &option, painter, widget);
    } else {
        const int h = rect.height();
        QLinearGradient gradient(0, 0.2 * h, 0, h);
        gradient.setColorAt(0, widget->palette().color(QPalette::Light));
        gradient.setColorAt(1, widget->palette().color(QPalette::Window));
        painter->fillRect(rect, gradient);
    }
    painter->save();
    painter->setPen(Qt::gray);
    painter->setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen reaches one pixel past the given width and height, hence the
    // smaller rectangle.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void StylizedHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (logicalIndex != 0) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    auto *self = const_cast<StylizedHeaderView *>(this);
    paintBackground(self, painter, rect);
    painter->save();
    // The title is drawn twice, first in white one pixel lower, which leaves a light lower edge.
    painter->setPen(Qt::white);
    painter->drawText(rect.translated(6, 1), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter->setPen(palette().color(QPalette::WindowText));
    painter->drawText(rect.translated(6, 0), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter->restore();
    const int w = rect.width();
    const int h = rect.height();
    for (int i = 0; i < actions.size(); ++i) {
        // The squares come from the width of section 0 here but from the whole header's width in
        // buttonAt; the two match when that section fills the header.
        const QRect square = buttonSquare(i, w, h);
        paintBackground(self, painter, square);
        const QPixmap &icon = icons.at(i);
        if (!icon.isNull()) {
            const int c = (h - icon.height()) / 2;
            painter->drawPixmap(square.left() + c, c, icon);
        }
    }
}

int StylizedHeaderView::buttonAt(const QPoint &position) const
{
    for (int i = 0; i < actions.size(); ++i) {
        if (buttonSquare(i, width(), height()).contains(position))
            return i;
    }
    return -1;
}

void StylizedHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    const int index = buttonAt(event->position().toPoint());
    if (index >= 0) {
        setToolTip(actions.at(index) ? actions.at(index)->toolTip() : QString());
        return;
    }
    setToolTip(title);
    QHeaderView::mouseMoveEvent(event);
}

void StylizedHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = buttonAt(event->position().toPoint());
    if (index >= 0 && actions.at(index))
        actions.at(index)->activate(QAction::Trigger);
}
