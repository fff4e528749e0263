/*
 * Builds a grid of whole-number corners from the page, the wanted area and the taken outlines,
 * then scans it for the free corner nearest that area. The found flag, not the returned point,
 * tells whether one exists.
 */
#pragma once

#include <QList>
#include <QPoint>
#include <QRectF>
#include <QSizeF>

#include <algorithm>
#include <cmath>

// Every place worth trying tested against every outline, as the scene once searched: what its
// search must choose, and the yardstick of its bench.
inline QPoint exhaustiveFreePlace(const QList<QRectF> &taken, const QRectF &page, const QSizeF &size, const QRectF &near,
                                  bool *found)
{
    const int gap = 10; // the scene's gap around a placed component
    *found = false;
    const QRectF inner = page.adjusted(gap, gap, -gap, -gap);
    if (!inner.isValid() || !near.isValid() || size.isEmpty())
        return QPoint();
    const QRectF target = near.adjusted(gap, gap, -gap, -gap);
    // Rounding up keeps a corner from falling left of or above the edge it came from.
    QList<int> xs{int(std::ceil(inner.left())), int(std::ceil(target.left()))};
    QList<int> ys{int(std::ceil(inner.top())), int(std::ceil(target.top()))};
    for (const QRectF &r : taken) {
        // A right edge at 50.2 gives x = 51 + 10 = 61, just clear of that outline.
        xs << int(std::ceil(r.left())) << int(std::ceil(r.right())) + gap;
        ys << int(std::ceil(r.top())) << int(std::ceil(r.bottom())) + gap;
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    auto distance = [&target](const QRectF &c) {
        // Zero when the candidate lies within the target's width, else its larger overhang.
        const double dx = std::max({0.0, target.left() - c.left(), c.right() - target.right()});
        const double dy = std::max({0.0, target.top() - c.top(), c.bottom() - target.bottom()});
        return std::hypot(dx, dy);
    };
    double best = 0;
    QPoint place;
    for (int y : std::as_const(ys)) {
        for (int x : std::as_const(xs)) {
            const QRectF candidate(QPointF(x, y), size);
            if (!inner.contains(candidate))
                continue;
            const double d = distance(candidate);
            // On equal distances the earlier candidate stays, so the topmost, then leftmost, wins.
            if (*found && d >= best)
                continue;
            // Edges that only touch do not intersect, so a spacing of exactly gap is accepted.
            const QRectF kept = candidate.adjusted(-gap, -gap, gap, gap);
            if (std::any_of(taken.cbegin(), taken.cend(), [&kept](const QRectF &r) { return r.intersects(kept); }))
                continue;
            *found = true;
            best = d;
            place = QPoint(x, y);
        }
    }
    return place;
}
