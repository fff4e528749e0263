#pragma once

// The state files the site's scripts keep in their private folder, written by a test as the
// scripts write them: the guard, then one line an entry, "<kind> <key> <time>", oldest first.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QString>

// No state file is longer once a script has written it.
constexpr qint64 kStateFileBound = 1048576;

// The file of that name kept for the scripts of that folder.
inline QString stateFilePath(const QString &scriptFolder, const QString &name)
{
    const QByteArray folder = QFileInfo(scriptFolder).canonicalFilePath().toUtf8();
    return scriptFolder + QStringLiteral("/tessaline_private/") + name + QLatin1Char('_')
           + QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Md5).toHex()) + QStringLiteral(".php");
}

// That many entries of one kind, each of a client of its own, all at that time.
inline QByteArray stateEntries(const QByteArray &kind, int clients, qint64 time)
{
    const QByteArray tail = ' ' + QByteArray::number(time) + '\n';
    QByteArray text = "<?php exit; ?>\n";
    text.reserve(text.size() + qsizetype(clients) * (kind.size() + 33 + tail.size()));
    for (int n = 0; n < clients; ++n)
        text += kind + ' ' + QByteArray::number(n, 16).rightJustified(32, 'c') + tail;
    return text;
}
