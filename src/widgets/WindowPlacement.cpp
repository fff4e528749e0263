#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

QMargins ownFrameMargins(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

const QScreen *screenOf(const QWidget *window)
{
    const QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

void moveFrameOnScreen(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect frame = window->geometry().marginsAdded(windowFrameMargins(window));
    const QRect placed = frameInRoom(frame, screen->availableGeometry());
    if (placed != frame)
        setWindowFrame(window, placed);
}

// Moves its window on the screen again when the window first shows there: the window manager
// frames a window before it shows it, so its frame is known by then.
class FrameWatcher : public QObject
{
public:
    static constexpr const char *name = "qv_frameWatcher";

    explicit FrameWatcher(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        setObjectName(QLatin1String(name));
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *shown = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && shown && shown->isExposed()) {
            shown->removeEventFilter(this);
            deleteLater();
            moveFrameOnScreen(m_window);
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

QMargins windowFrameMargins(const QWidget *window)
{
    if (!window)
        return QMargins();
    const QMargins own = ownFrameMargins(window);
    if (!own.isNull())
        return own;
    // The window manager frames the program's windows alike: the margins of one already framed.
    QList<const QWidget *> others;
    if (const QWidget *parent = window->parentWidget())
        others << parent->window();
    if (const QWidget *active = QApplication::activeWindow())
        others << active;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (const QWidget *other : all)
        others << other;
    for (const QWidget *other : std::as_const(others)) {
        if (other == window || !other->isVisible() || other->isFullScreen())
            continue;
        const QMargins margins = ownFrameMargins(other);
        if (!margins.isNull() && margins.top() >= 0 && margins.left() >= 0)
            return margins;
    }
    return QMargins();
}

QSize windowFrameSize(const QWidget *window)
{
    return window ? window->size().grownBy(windowFrameMargins(window)) : QSize();
}

QRect frameInRoom(const QRect &frame, const QRect &room)
{
    if (room.isEmpty())
        return frame;
    QRect placed = frame;
    placed.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
    placed.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    return placed;
}

void setWindowFrame(QWidget *window, const QRect &frame)
{
    if (!window)
        return;
    // The client area's geometry: a window not framed yet would take a position for its frame's
    // as its client's.
    window->setGeometry(frame.marginsRemoved(windowFrameMargins(window)));
}

void placeFrameOver(QWidget *window, const QWidget *other)
{
    if (!window)
        return;
    const QScreen *screen = screenOf(other ? other : window);
    const QRect room = screen ? screen->availableGeometry() : QRect();
    QRect frame(QPoint(0, 0), windowFrameSize(window));
    frame.moveCenter(other ? other->window()->frameGeometry().center() : room.center());
    setWindowFrame(window, frameInRoom(frame, room));
    keepFrameOnScreen(window);
}

void keepFrameOnScreen(QWidget *window)
{
    if (!window)
        return;
    moveFrameOnScreen(window);
    // Placed by the frame of another window: the window manager may give this one another.
    if (ownFrameMargins(window).isNull() && window->windowHandle()
        && !window->findChild<QObject *>(QLatin1String(FrameWatcher::name), Qt::FindDirectChildrenOnly))
        new FrameWatcher(window);
}
