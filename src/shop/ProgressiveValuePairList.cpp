/*
 * Orders lists of progressive steps and writes them as text.
 */
#include "shop/ProgressiveValuePairList.h"

#include <QStringList>

#include <algorithm>

bool ProgressiveValuePairList::operator<(const ProgressiveValuePairList &other) const
{
    return std::lexicographical_compare(cbegin(), cend(), other.cbegin(), other.cend());
}

QString ProgressiveValuePairList::toString() const
{
    // The steps (10, 2.5) and (20, 4) give "10=2.5:20=4"; an empty list gives an empty string.
    QStringList rows;
    rows.reserve(size());
    for (const auto &pair : *this)
        rows.append(QString::number(pair.first, 'g', 6) + QLatin1Char('=') + QString::number(pair.second, 'g', 6));
    return rows.join(QLatin1Char(':'));
}
