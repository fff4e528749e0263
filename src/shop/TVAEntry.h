#pragma once

// The tax setting of one country: type 0 no tax, 1 a custom rate (percent), 2 the default tax
// (rate kept at -1).
struct TVAEntry
{
    int type = 0;
    double rate = 0;
};
