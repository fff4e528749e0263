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
    // The platform window's figure comes from the window manager's frame as soon as it is there;
    // the widget's own follows only at its next move or resize, which may come after it shows.
    if (window->isVisible() && window->testAttribute(Qt::WA_WState_Created)) {
        if (const QWindow *handle = window->windowHandle()) {
            const QMargins margins = handle->frameMargins();
            if (!margins.isNull())
                return margins;
        }
    }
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

// Moves its window on the screen again when it first shows there, and once more when its own
// frame is known, if the window manager gives the frame only after the window shows.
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
        const QEvent::Type type = event->type();
        if (shown && shown->isExposed()
            && (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize
                || type == QEvent::WindowStateChange)) {
            // Once the window has taken the event in: a move or resize gives the widget its frame.
            QMetaObject::invokeMethod(this, &FrameWatcher::check, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void check()
    {
        const bool framed = !ownFrameMargins(m_window).isNull();
        if (!m_moved || framed)
            moveFrameOnScreen(m_window);
        m_moved = true;
        if (framed) {
            if (QWindow *handle = m_window->windowHandle())
                handle->removeEventFilter(this);
            deleteLater();
        }
    }

    QWidget *m_window;
    bool m_moved = false;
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
