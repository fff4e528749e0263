#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>

// Steps of a progressive price: (threshold, amount) pairs, the amount applying above the threshold.
class ProgressiveValuePairList : public QList<QPair<double, double>>
{
public:
    using QList<QPair<double, double>>::QList;
    ProgressiveValuePairList() = default;
    ProgressiveValuePairList(const QList<QPair<double, double>> &other) : QList<QPair<double, double>>(other) {}

    // Lexicographic by steps, a list before any longer list it starts.
    bool operator<(const ProgressiveValuePairList &other) const;
};

Q_DECLARE_METATYPE(ProgressiveValuePairList)
