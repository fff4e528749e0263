/*
 * Lines up buttons without gaps in a row or column and tells each one whether it is first, last or
 * in between. Adding, removing, turning and resizing all end in updateLayout(), which works
 * everything out again from the order of the list. The list holds plain pointers to child widgets;
 * the destroyed signal takes out a button that is deleted before the group.
 */
#include "widgets/StylizedGroupButton.h"

#include "widgets/StylizedButton.h"

#include <QResizeEvent>

StylizedGroupButton::StylizedGroupButton(QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent)
    , orientation(orientation)
    , alignment(orientation == Qt::Horizontal ? (Qt::AlignLeft | Qt::AlignTop) : (Qt::AlignHCenter | Qt::AlignTop))
{
    setMinimumSize(23, 23);
    updateLayout();
}

StylizedGroupButton::~StylizedGroupButton()
{
    // The buttons die with the group's QWidget part, after this object has gone.
    for (StylizedButton *button : std::as_const(buttons))
        disconnect(button, nullptr, this, nullptr);
}

void StylizedGroupButton::addButton(StylizedButton *button)
{
    // A second entry would place the button twice and connect its signal twice.
    if (buttons.contains(button))
        return;
    button->setParent(this);
    // setParent() hides a widget, so it has to be shown again.
    button->show();
    connect(button, &QObject::destroyed, this, &StylizedGroupButton::removeButton);
    buttons.append(button);
    updateLayout();
}

void StylizedGroupButton::removeButton(QObject *button)
{
    // Called while the button is being destroyed: compare as QObject only.
    buttons.removeIf([button](StylizedButton *b) { return static_cast<QObject *>(b) == button; });
    // The neighbours may have become first or last and need new flags, extents and images.
    updateLayout();
}

void StylizedGroupButton::setOrientation(Qt::Orientation value)
{
    if (value == orientation)
        return;
    orientation = value;
    updateLayout();
}

void StylizedGroupButton::updateLayout()
{
    const int n = buttons.size();
    const int thickness = StylizedButton::barThickness;
    int total = 0;
    for (int i = 0; i < n; ++i) {
        StylizedButton *button = buttons.at(i);
        button->setOrientation(orientation);
        // Three buttons get 1, 0 and 2; a single one gets 3. Orientation and flags must be set
        // before the two calls below, which read them.
        button->setPositionFlags((i == 0 ? 1 : 0) | (i == n - 1 ? 2 : 0));
        button->updateBarSize();
        button->reloadPieces();
        total += orientation == Qt::Horizontal ? button->barExtent().width() : button->barExtent().height();
    }

    const int gw = width();
    const int gh = height();
    int x = 0;
    int y = 0;
    // Without a matching flag the bar starts at 0, at the left or top. Two buttons of 27 and 26
    // make a total of 53: in a group 200 wide they start at 73 when centred and at 147 when
    // right-aligned.
    if (orientation == Qt::Horizontal) {
        if (alignment & Qt::AlignHCenter)
            x = (gw - total) / 2;
        if (alignment & Qt::AlignRight)
            x = gw - total;
        if (alignment & Qt::AlignVCenter)
            y = (gh - thickness) / 2;
        if (alignment & Qt::AlignBottom)
            y = gh - thickness;
    } else {
        if (alignment & Qt::AlignHCenter)
            x = (gw - thickness) / 2;
        if (alignment & Qt::AlignRight)
            x = gw - thickness;
        if (alignment & Qt::AlignVCenter)
            y = (gh - total) / 2;
        if (alignment & Qt::AlignBottom)
            y = gh - total;
    }

    // A second pass is needed because the starting point depends on the total of all extents.
    for (StylizedButton *button : std::as_const(buttons)) {
        const QSize size = button->barExtent();
        button->setGeometry(x, y, size.width(), size.height());
        if (orientation == Qt::Horizontal)
            x += size.width();
        else
            y += size.height();
    }
}

QSize StylizedGroupButton::sizeHint() const
{
    int total = 0;
    for (StylizedButton *button : buttons)
        total += orientation == Qt::Horizontal ? button->barExtent().width() : button->barExtent().height();
    // Keeps an empty group from shrinking to nothing; a single button of 28 also gives 30.
    total = std::max(30, total);
    return orientation == Qt::Horizontal ? QSize(total, 23) : QSize(23, total);
}

void StylizedGroupButton::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
}

void StylizedGroupButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Centred, right and bottom alignment depend on the group's size. updateLayout() moves only
    // the buttons, so it does not cause another resize of the group.
    updateLayout();
}
