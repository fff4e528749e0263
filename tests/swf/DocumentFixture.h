#pragma once

#include "swf/SwfDocument.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>

// A file of the test data folder, empty when it cannot be read.
inline QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(QV_TEST_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The document saved as a file; result takes what the save returned.
inline QByteArray saved(swf::SwfDocument &document, int *result = nullptr, swf::SwfContext *ctx = nullptr)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const int r = document.save(&buffer, ctx);
    if (result)
        *result = r;
    return bytes;
}

// What loading the bytes returns; the file size given to the loader defaults to theirs.
inline int loadBytes(swf::SwfDocument &document, const QByteArray &bytes, qint64 fileSize = -1)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return document.load(&buffer, nullptr, fileSize < 0 ? bytes.size() : fileSize);
}

// The document saved as XML text; result takes what the save returned.
inline QByteArray xmlText(swf::SwfDocument &document, int *result = nullptr)
{
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    const int r = document.saveXml(&buffer);
    if (result)
        *result = r;
    return text;
}
