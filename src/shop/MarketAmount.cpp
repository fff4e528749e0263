#include "shop/MarketAmount.h"

#include <QLocale>

QString marketAmountText(double value)
{
    const QString sixDigits = QString::number(value, 'g', 6);
    if (sixDigits.toDouble() == value)
        return sixDigits;
    // Six digits would turn 12345.67 into 12345.7: a price must come back as it was typed.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
