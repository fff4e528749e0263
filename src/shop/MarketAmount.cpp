#include "shop/MarketAmount.h"

#include <QLocale>

#include <cmath>

QString marketAmountText(double value)
{
    const QString sixDigits = QString::number(value, 'g', 6);
    if (sixDigits.toDouble() == value)
        return sixDigits;
    // Six digits would turn 12345.67 into 12345.7: a price must come back as it was typed.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString marketPriceText(double value, const QString &currencyCode, const QString &symbol)
{
    const bool whole = currencyCode == QLatin1String("JPY") || currencyCode == QLatin1String("HUF");
    // Cents first, as the shop's scripts count: 0.125 reads 0.13 as it does there.
    const double cents = std::floor(value * 100 + 0.5);
    const QString amount = whole ? QString::number(std::floor((cents + 50) / 100), 'f', 0)
                                 : QString::number(cents / 100, 'f', 2);
    return symbol.isEmpty() ? amount : amount + QLatin1Char(' ') + symbol;
}
