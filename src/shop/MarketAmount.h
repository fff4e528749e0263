#pragma once

#include <QString>

// The text of a price or weight as the shop writes and shows it: the six-digit
// form when it reads back as the same number, else the shortest one that does.
QString marketAmountText(double value);
