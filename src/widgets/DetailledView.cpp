/*
 * Shows or hides a detail widget under a clickable header and then fits the window's height. The
 * toggle button's checked state is the only record of being expanded: title clicks and
 * setDetailled() change it, and its toggled signal leads to updateView(). That sets a pending flag
 * before changing the detail's visibility, and the resize that follows uses the flag up and queues
 * the window fit or the request to the owner.
 */
#include "widgets/DetailledView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimeLine>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

DetailledView::DetailledView(QWidget *parent)
    : QFrame(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setVerticalStretch(99);
    setSizePolicy(policy);

    // Kept for owners that animate the window; the view itself resizes in one step.
    timeLine = new QTimeLine(300, this);
    // setTimeLineValue() uses the frame number directly as the window height in pixels, so this
    // range runs from 0 to 100 pixels.
    timeLine->setFrameRange(0, 100);
    connect(timeLine, &QTimeLine::frameChanged, this, &DetailledView::setTimeLineValue);

    collapsedIcon = new QIcon(QStringLiteral(":/images/right_arrow.png"));
    expandedIcon = new QIcon(QStringLiteral(":/images/down_arrow.png"));

    // Created without a parent; adding the header to the view's layout further down makes the
    // button and the label children of the view.
    toggle = new QToolButton;
    toggle->setCheckable(true);
    toggle->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    toggle->setIcon(*collapsedIcon);
    toggle->installEventFilter(this);

    titleLabel = new QLabel;
    titleLabel->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    titleLabel->installEventFilter(this);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addWidget(toggle);
    header->addWidget(titleLabel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);

    connect(toggle, &QToolButton::toggled, this, &DetailledView::manualUpdateView);

    titleLabel->setText(QCoreApplication::translate("DetailledView", "Details"));
}

DetailledView::~DetailledView()
{
    // The QPointer is null if the widget was destroyed elsewhere, and deleting null does nothing.
    // The icons are no QObjects, so no parent would release them.
    delete detail;
    delete collapsedIcon;
    delete expandedIcon;
}

void DetailledView::setTitle(const QString &title)
{
    titleLabel->setText(title);
}

QString DetailledView::title() const
{
    return titleLabel->text();
}

QWidget *DetailledView::detailWidget() const
{
    return detail;
}

bool DetailledView::isDetailled() const
{
    return toggle->isChecked();
}

void DetailledView::setAutoResizeWindow(bool on)
{
    autoResizeWindow = on;
}

void DetailledView::setDetailled(bool expanded)
{
    // The button emits toggled only on a real change, so asking for the present state triggers no
    // update.
    toggle->setChecked(expanded);
}

void DetailledView::setDetailWidget(QWidget *widget)
{
    // A replaced widget stays a child of the view, neither hidden nor deleted.
    if (detail)
        layout()->removeWidget(detail);
    detail = widget;
    if (widget)
        layout()->addWidget(widget);
    // While the view is hidden nothing more is needed: showEvent() applies the checked state
    // later.
    if (isVisible())
        updateView(toggle->isChecked());
}

bool DetailledView::eventFilter(QObject *watched, QEvent *event)
{
    // The press is not consumed; it still goes on to the base class filter.
    if (watched == titleLabel && event->type() == QEvent::MouseButtonPress) {
        toggle->setChecked(!toggle->isChecked());
    } else if (watched == toggle && event->type() == QEvent::Paint) {
        // Only the arrow, never the tool button's own frame.
        QPainter painter(toggle);
        const QIcon *icon = toggle->isChecked() ? expandedIcon : collapsedIcon;
        icon->paint(&painter, toggle->rect(), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        // Returning true keeps the button's own paint handler from running and drawing over the
        // arrow.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void DetailledView::updateView(bool expanded)
{
    geometryPending = false;
    toggle->setIcon(expanded ? *expandedIcon : *collapsedIcon);
    if (expanded)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    if (!detail)
        return;
    // The flag is set before the visibility changes, so that a resize caused by the change already
    // finds it. In a hidden window the detail is left alone until showEvent() comes here again.
    if (window()->isVisible()) {
        geometryPending = true;
        detail->setVisible(expanded);
    }
    // Also emitted on each show of the view with a detail widget, so receivers must accept a
    // repeated value.
    emit detailledChanged(expanded);
}

void DetailledView::manualUpdateView(bool expanded)
{
    updateView(expanded);
}

void DetailledView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    updateView(toggle->isChecked());
}

void DetailledView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (geometryPending)
        updateGeometry();
    // Cleared after one use. The window resize that was queued can resize this view again, and
    // with the flag still set each fit would queue another.
    geometryPending = false;
}

void DetailledView::updateGeometry()
{
    // The zero timer waits for the event loop, so the fit is not done inside the resize being
    // handled. With this as context, the call is dropped if the view is destroyed first.
    if (autoResizeWindow)
        QTimer::singleShot(0, this, &DetailledView::internalUpdateGeometry);
    else
        QTimer::singleShot(0, this, &DetailledView::updateGeometryRequested);
}

void DetailledView::internalUpdateGeometry()
{
    QWidget *top = window();
    // The width stays as it is; a minimum height hint of 200 gives a window 215 high.
    top->resize(top->width(), top->minimumSizeHint().height() + 15);
}

void DetailledView::setTimeLineValue(int height)
{
    QWidget *top = window();
    top->resize(top->width(), height);
}
