#pragma once

// What a widget paints, on magenta where it paints nothing.

#include <QImage>
#include <QWidget>

inline QImage renderWidget(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}
