#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

// Small helpers shared by the whole program.

// Nearest integer with halves upwards (-2.5 gives -2), as the stored and generated numbers expect.
int roundHalfUp(double value);

// A short identifier made from the current local date and time (base 36).
QString generateUniqueName();
// A number as QString::number(value, 'g', 6) writes it.
QString shortReal(double value);

// "#rrggbb", "rrggbb", "#rrggbbaa" or "rrggbbaa"; a shorter text gives an invalid colour.
QColor parseHexColor(const QString &text);
// "rrggbb" (lower case, no "#"), with "aa" appended when asked and alpha < 255; empty when invalid.
QString toHexColor(const QColor &color, bool withAlpha);

// Fits size into bounds keeping its ratio; false only when it already had the bounds' ratio.
bool fitSizeKeepingRatio(QSize &size, const QSize &bounds);

// Lower case with the accented Latin letters of the search index folded to their base letter.
QString removeAccents(const QString &text);

QString uniqueNameInList(const QStringList &taken, const QString &base, const QString &extension);
QString uniqueSuffixedName(const QStringList &taken, const QString &base, const QString &suffix);

bool appendIfMissing(QStringList &list, const QString &text);
int compareTexts(const QString &first, const QString &second);
