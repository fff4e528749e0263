#pragma once

#include <QImage>
#include <QRect>

// Stack blur of 32-bit images and the drop shadows made with it.

// Blurs every channel of a 32-bit image in place; a radius below 1 does nothing.
void stackBlur(QImage &image, int radius);

// The picture's silhouette in dark grey, on a canvas larger by size on every side, blurred by size / 2.
QImage createShadowImage(const QImage &picture, int size);

// Makes the shadow of a picture shown in rect, lit from angle degrees, and returns where to draw it.
QRect makeDropShadow(const QRect &rect, const QImage &picture, QImage &shadow, int angle);
