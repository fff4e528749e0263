#pragma once

#include <QString>

// The text of a price or weight as the shop writes and shows it: the six-digit
// form when it reads back as the same number, else the shortest one that does.
QString marketAmountText(double value);

// A price as the visitor reads it, in the pages, the cart and the editor alike: the currency's
// decimals (none for the yen and the forint, as the payment service takes them, two otherwise),
// then the currency's symbol.
QString marketPriceText(double value, const QString &currencyCode, const QString &symbol);
