#pragma once
// Records in the older page format, and edits of a copied older site, for the tests of older pages.

#include "support/FileBytes.h"

#include <QRect>
#include <QString>

// An older component record of the given type at rect, holding members.
inline QString older(const QString &type, const QRect &rect, const QString &members = QString())
{
    return QStringLiteral("<OBJECT type=\"%1\"><rect x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"/>%6</OBJECT>")
        .arg(type)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(members);
}

// False when the file does not hold before.
inline bool replaceInFile(const QString &path, const QString &before, const QString &after)
{
    QString text = QString::fromUtf8(fileBytes(path));
    if (!text.contains(before))
        return false;
    text.replace(before, after);
    return writeFileBytes(path, text.toUtf8());
}
