#pragma once
// Splits compiled translation files into their blocks and records, written from the format
// alone, so that tests can look at one field without comparing whole files.

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

struct QmBlock
{
    quint8 tag = 0;
    QByteArray bytes;
};

struct QmRecord
{
    QList<quint8> tags; // every field tag in order, the end tag included
    QByteArray comment;
    QByteArray sourceText;
    QByteArray context;
    QStringList translations;
};

// The blocks after the magic, in file order; ok is false for a file that does not parse.
inline QList<QmBlock> qmBlocks(const QByteArray &file, bool *ok = nullptr)
{
    QList<QmBlock> blocks;
    bool parsed = file.size() >= 16;
    qsizetype at = 16;
    while (parsed && at < file.size()) {
        if (at + 5 > file.size()) {
            parsed = false;
            break;
        }
        QmBlock block;
        block.tag = quint8(file[at]);
        const quint32 length = (quint32(quint8(file[at + 1])) << 24) | (quint32(quint8(file[at + 2])) << 16)
                               | (quint32(quint8(file[at + 3])) << 8) | quint32(quint8(file[at + 4]));
        at += 5;
        if (at + qsizetype(length) > file.size()) {
            parsed = false;
            break;
        }
        block.bytes = file.mid(at, length);
        at += length;
        blocks.append(block);
    }
    if (ok)
        *ok = parsed;
    return blocks;
}

inline QByteArray qmBlock(const QByteArray &file, quint8 tag)
{
    for (const QmBlock &block : qmBlocks(file)) {
        if (block.tag == tag)
            return block.bytes;
    }
    return QByteArray();
}

inline bool hasQmBlock(const QByteArray &file, quint8 tag)
{
    for (const QmBlock &block : qmBlocks(file)) {
        if (block.tag == tag)
            return true;
    }
    return false;
}

// The records of a messages block, in block order.
inline QList<QmRecord> qmRecords(const QByteArray &messages)
{
    QList<QmRecord> records;
    QDataStream stream(messages);
    QmRecord record;
    while (!stream.atEnd() && stream.status() == QDataStream::Ok) {
        quint8 tag = 0;
        stream >> tag;
        record.tags.append(tag);
        switch (tag) {
        case 0x01:
            records.append(record);
            record = QmRecord();
            break;
        case 0x03: {
            QString translation;
            stream >> translation;
            record.translations.append(translation);
            break;
        }
        case 0x06:
            stream >> record.sourceText;
            break;
        case 0x07:
            stream >> record.context;
            break;
        case 0x08:
            stream >> record.comment;
            break;
        default:
            return records;
        }
    }
    return records;
}

inline quint16 qmUInt16(const QByteArray &bytes, qsizetype at)
{
    return quint16((quint16(quint8(bytes[at])) << 8) | quint8(bytes[at + 1]));
}
