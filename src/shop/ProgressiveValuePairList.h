#pragma once

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

// Steps of a progressive price: (threshold, amount) pairs, the amount applying above the threshold.
class ProgressiveValuePairList : public QList<QPair<double, double>>
{
public:
    using QList<QPair<double, double>>::QList;
    ProgressiveValuePairList() = default;
    ProgressiveValuePairList(const QList<QPair<double, double>> &other) : QList<QPair<double, double>>(other) {}

    // Lexicographic by steps, a list before any longer list it starts.
    bool operator<(const ProgressiveValuePairList &other) const;

    // "threshold=amount" per pair, joined with ":", numbers with six significant digits
    // whatever the locale: the text form the shop settings store.
    QString toString() const;
};

Q_DECLARE_METATYPE(ProgressiveValuePairList)
