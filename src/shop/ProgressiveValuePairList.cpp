#include "shop/ProgressiveValuePairList.h"

#include <algorithm>

bool ProgressiveValuePairList::operator<(const ProgressiveValuePairList &other) const
{
    return std::lexicographical_compare(cbegin(), cend(), other.cbegin(), other.cend());
}
