#pragma once

// The figures the benches print: the median of their runs, and the runs themselves.

#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace bench {

// The middle value, the mean of the two middle ones for an even count; 0 for no runs.
inline double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// The runs one after the other, as the output lists them.
inline QString joined(const QVector<double> &values, int decimals = 0)
{
    QStringList texts;
    for (double value : values)
        texts << QString::number(value, 'f', decimals);
    return texts.join(QLatin1Char(' '));
}

} // namespace bench
