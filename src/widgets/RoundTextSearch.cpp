/*
 * Draws a capsule-shaped search field around a frameless QLineEdit and forwards that edit's text
 * signals. The default text is real content of the edit, put in and taken out by the event filter
 * on focus changes and recognised by comparing strings. Painting and mouse handling share
 * magnifierArea() and clearArea(), so what is drawn and what can be clicked stay in step. The mask
 * and rim gradient are rebuilt inside paintEvent() when the widget's rectangle has changed.
 */
#include "widgets/RoundTextSearch.h"

#include "widgets/ModalRunner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QPen drawingPen(const char *colour, double width)
{
    return QPen(QBrush(QColor(QLatin1String(colour))), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

RoundTextSearch::RoundTextSearch(QWidget *parent)
    : QWidget(parent)
{
    build();
}

RoundTextSearch::RoundTextSearch(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    build();
    lineEdit->setText(text);
}

RoundTextSearch::RoundTextSearch(const QString &text, const QString &defaultText, QWidget *parent)
    : QWidget(parent)
{
    build();
    // Set after build(), which has already stored the translated default and would overwrite it.
    this->defaultText = defaultText;
    lineEdit->setText(text);
}

void RoundTextSearch::build()
{
    defaultText = QCoreApplication::translate("RoundTextSearch", "Search...");

    lineEdit = new QLineEdit;
    lineEdit->setFrame(false);
    // Focus goes to the inner edit, not to this widget, so its focus events can only be seen
    // through a filter.
    lineEdit->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    // The side margins keep the text clear of the icons: the magnifier area ends at x = 21, and
    // the clear area starts 18 pixels before the right edge.
    layout->setContentsMargins(22, 2, 22, 1);
    layout->setSpacing(0);
    layout->addWidget(lineEdit);

    setFocusPolicy(Qt::StrongFocus);
    // Qt fills the widget with the Window brush before paintEvent(). The dark colour set here
    // serves until the first paint replaces it with the gradient.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QBrush(pal.color(QPalette::Dark)));
    setPalette(pal);

    // The clear button and the text colour depend on the text, so the whole capsule is repainted,
    // not just the edit.
    connect(lineEdit, &QLineEdit::textChanged, this, qOverload<>(&QWidget::update));
    connect(lineEdit, &QLineEdit::textChanged, this, &RoundTextSearch::textChanged);
    // textEdited reports only the user's own editing, while textChanged above also fires for
    // setText(), clear() and the default text coming and going.
    connect(lineEdit, &QLineEdit::textEdited, this, &RoundTextSearch::textEdited);
}

QSize RoundTextSearch::sizeHint() const
{
    return QSize(240, 22);
}

void RoundTextSearch::setText(const QString &text)
{
    lineEdit->setText(text);
}

void RoundTextSearch::setDefaultText(const QString &text)
{
    defaultText = text;
    update();
}

void RoundTextSearch::setMenu(QMenu *newMenu)
{
    // Only the pointer is kept and no ownership is taken: the menu must stay alive until another
    // one, or null, is set.
    menu = newMenu;
    update();
}

QRect RoundTextSearch::magnifierArea() const
{
    return QRect(5, 6, iconSize + 3, iconSize);
}

// At a width of 240 this is x 222 to 234 and y 5 to 17.
QRect RoundTextSearch::clearArea() const
{
    return QRect(width() - iconSize - 4, 5, iconSize - 1, iconSize - 1);
}

// Goes counter-clockwise from the right end; arcTo() takes degrees with 0 at three o'clock. The
// radius is half the shorter side, so a 240 x 22 rectangle gets r = 11.
QPainterPath RoundTextSearch::capsulePath(const QRect &rect)
{
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.right();
    const int bottom = rect.bottom();
    const int r = std::min(rect.width(), rect.height()) / 2;
    const int d = 2 * r;

    QPainterPath path;
    path.moveTo(right, top + r);
    path.arcTo(QRectF(right - d, top, d, d), 0, 90);
    path.lineTo(left + r, top);
    path.arcTo(QRectF(left, top, d, d), 90, 90);
    path.lineTo(left, bottom - r);
    path.arcTo(QRectF(left, bottom - d, d, d), 180, 90);
    path.lineTo(left + r, bottom);
    // arcTo() first draws a straight line from the current point to the start of the arc, which
    // makes the bottom edge.
    path.arcTo(QRectF(right - d, bottom - d, d, d), 270, 90);
    path.closeSubpath();
    return path;
}

bool RoundTextSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        if (event->type() == QEvent::FocusIn) {
            if (lineEdit->text() == defaultText)
                lineEdit->clear();
        } else if (lineEdit->text().isEmpty()) {
            lineEdit->setText(defaultText);
        }
        if (!hasFocus())
            update();
    }
    // The event is only observed: the base class returns false, so the edit still handles its
    // focus change.
    return QWidget::eventFilter(watched, event);
}

void RoundTextSearch::mousePressEvent(QMouseEvent *event)
{
    update();
    const QPoint pos = event->position().toPoint();
    const bool onMagnifier = magnifierArea().contains(pos);
    if (onMagnifier || clearArea().contains(pos))
        lineEdit->selectAll();
    // Opens at the lower left corner of the field. The call blocks until the menu closes.
    if (onMagnifier && menu)
        ModalRunner::exec(menu, mapToGlobal(QPoint(0, height() - 1)));
}

void RoundTextSearch::mouseReleaseEvent(QMouseEvent *event)
{
    update();
    // Clearing happens on release and depends on where the button is let go; the edit then gets
    // the focus so that typing can go on at once.
    if (clearArea().contains(event->position().toPoint())) {
        lineEdit->clear();
        lineEdit->setFocus(Qt::OtherFocusReason);
    }
}

void RoundTextSearch::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    layout()->setContentsMargins(menu ? 26 : 22, 2, 22, 1);

    // Any text equal to the default counts as the default: it is shown grey and without a clear
    // button.
    const bool showingDefault = lineEdit->text() == defaultText;
    QPalette editPalette = lineEdit->palette();
    editPalette.setBrush(QPalette::Text, showingDefault ? QBrush(QColor(QStringLiteral("#8E8F8F")))
                                                        : QApplication::palette().brush(QPalette::Text));
    lineEdit->setPalette(editPalette);

    if (shapeRect.isNull() || shapeRect != rect()) {
        shapeRect = rect();
        outline = capsulePath(rect());
        // Black on white without antialiasing, because createHeuristicMask() takes the background
        // colour from the corners and removes it inwards from the edges.
        QPixmap shape(size());
        shape.fill(Qt::white);
        QPainter shapePainter(&shape);
        shapePainter.setPen(Qt::black);
        shapePainter.setBrush(Qt::black);
        shapePainter.drawPath(outline);
        shapePainter.end();
        shapeMask = shape.createHeuristicMask(true);
        setMask(shapeMask);

        QLinearGradient gradient(w / 2, 0, w / 2, h);
        gradient.setColorAt(0, QColor(QStringLiteral("#727272")));
        gradient.setColorAt(1, QColor(QStringLiteral("#D8D8D8")));
        QPalette pal = palette();
        // This brush is what the automatic background fill paints, so the gradient is never drawn
        // explicitly here.
        pal.setBrush(QPalette::Window, QBrush(gradient));
        setPalette(pal);
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel smaller on each side, so the filled gradient stays visible around it: 1 to 238 by
    // 1 to 20 in a 240 x 22 widget.
    const QPainterPath inner = capsulePath(QRect(QPoint(1, 1), QPoint(w - 2, h - 2)));
    const QColor base = palette().color(QPalette::Base);
    painter.setPen(base);
    painter.setBrush(base);
    // Slightly lowered, so the gradient shows as a rim: dark at the top, light at the bottom.
    painter.translate(0, 0.9);
    painter.drawPath(inner);
    painter.translate(0, -0.9);

    const QRect magnifier = magnifierArea();
    const int mx1 = magnifier.left();
    const int my1 = magnifier.top();
    const int mx2 = magnifier.right();
    const int my2 = magnifier.bottom();
    painter.setPen(drawingPen("#5C5C5C", 2.0));
    painter.setBrush(Qt::transparent);
    painter.drawEllipse(QRect(mx1, my1, 8, 8));
    // With the area at x 5 to 21 and y 6 to 19, the handle runs from (13, 14), the corner of the
    // circle's box, to (15, 16).
    painter.drawLine(mx1 + 8, my1 + 8, mx2 - 6, my2 - 3);

    if (menu) {
        painter.setPen(drawingPen("#5C5C5C", 1.0));
        painter.setBrush(Qt::darkGray);
        // A small triangle pointing down, with rows of 5, 3 and 1 pixels. The second pass
        // strengthens the strokes that antialiasing leaves half transparent.
        for (int pass = 0; pass < 2; ++pass) {
            painter.drawLine(mx2 - 4, my1 + 5, mx2, my1 + 5);
            painter.drawLine(mx2 - 3, my1 + 6, mx2 - 1, my1 + 6);
            painter.drawPoint(mx2 - 2, my1 + 7);
        }
    }

    if (!lineEdit->text().isEmpty() && !showingDefault) {
        const QRect clear = clearArea();
        const int cx1 = clear.left();
        const int cy1 = clear.top();
        const int cx2 = clear.right();
        const int cy2 = clear.bottom();
        // Hovering is not stored; the cursor position is read anew at each paint.
        const bool hovered = clear.contains(mapFromGlobal(QCursor::pos()));
        const QColor fillColour(QLatin1String(hovered ? "#8A8A8A" : "#BABABA"));
        painter.setPen(fillColour);
        painter.setBrush(fillColour);
        painter.drawEllipse(clear);
        painter.setPen(drawingPen(hovered ? "#9D9D9D" : "#FFFFFF", 1.5));
        painter.drawLine(cx1 + 4, cy1 + 4, cx2 - 3, cy2 - 3);
        painter.drawLine(cx2 - 3, cy1 + 4, cx1 + 4, cy2 - 3);
    }
}
