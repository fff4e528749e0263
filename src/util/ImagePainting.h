#pragma once

#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

// Image treatments and the rounded outlines that painted frames share.

// The icon of an editing action: 0 delete, 1 rename, 2 reload, 3–6 text left, centre, right, justify,
// 7 new folder; an empty icon for any other index.
QIcon standardIcon(int index);

// Multiplies the alpha of every pixel by percent (0–100); the image becomes premultiplied ARGB
// unless percent is 100.
bool applyImageOpacity(QImage &image, int percent);

// Grey levels in place; the alpha of 32-bit images is kept, palette entries become opaque.
void convertToGrayscale(QImage &image);

// Paints folder + overlay over folder + base and saves the result as PNG to folder + output.
// False when the overlay cannot be read or the result cannot be saved; true, writing nothing,
// when only the base is missing.
bool overlayImageFiles(const QString &folder, const QString &base, const QString &overlay, const QString &output);

// A rectangle with elliptic corners; xr and yr are the straight fractions of the width and height
// (1: square corners, 0: an ellipse).
QPainterPath roundedRectPathByRatio(const QRectF &rect, double xr, double yr);
// A rectangle with corners of the given radius, limited to half the shorter side.
QPainterPath roundedRectPath(const QRectF &rect, int radius);

void drawRoundedRect(QPainter *painter, const QRect &rect, int radius);
void drawEllipsePath(QPainter *painter, const QRect &rect);
void drawRoundedRectByRatio(QPainter *painter, const QRect &rect, double xr, double yr);
