#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// Placing top-level windows by their whole frame, title bar included. Until the window manager
// has framed a window, Qt takes its frame for none: such a window placed at the top of the screen
// would have its title bar above it, out of reach.

// The frame around the window's client area: its own once it is framed, else that of a framed
// window of the program (its parent's window first), else none.
QMargins windowFrameMargins(const QWidget *window);
// The outer size of the window at its present size.
QSize windowFrameSize(const QWidget *window);
// The frame moved into the room; one larger than the room keeps its top left corner, and so its
// title bar, in it.
QRect frameInRoom(const QRect &frame, const QRect &room);
// Gives the window the place and size whose frame is that one.
void setWindowFrame(QWidget *window, const QRect &frame);
// Centres the window's frame over the other's (over the screen without one), on the available
// room of the screen.
void placeFrameOver(QWidget *window, const QWidget *other);
// Moves the window, as little as it takes, until its frame lies on the available room of its
// screen; a shown window not framed yet is moved again once it shows with its own frame.
void keepFrameOnScreen(QWidget *window);
