#pragma once

#include <QLine>
#include <QRect>

// The geometry of a shop's product grid and of one product cell, computed from
// the component and its design; canvas and generated site both draw from it.
struct MarketLayout
{
    int scrollBarWidth = 0;
    bool hasScrollBar = false;
    int rows = 0;
    int cols = 0;
    QRect clientRect;
    QRect linkCardRect;
    QRect productRect;
    QRect productInnerRect;
    QRect productInnerRect2;
    QRect descRect;
    QRect descInnerRect;
    QRect imageRect;
    QRect priceRect;
    QLine separator;
    QRect descRect2;
    QRect descInnerRect2;
    QRect imageRect2;
    QRect priceRect2;
    QLine separator2;
    int thumbnailSize = 100;
    int visibleCount = 0;
};
