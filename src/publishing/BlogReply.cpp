/*
 * Turns the blog script's XML answer into typed records: the reply maps its comments, and each
 * comment converts its id and creation time from text.
 */
#include "publishing/BlogReply.h"

#include "records/XmlMappingStream.h"

#include <QTime>

QDateTime BlogComment::parseCreated(const QString &text)
{
    // Fixed offsets split "2024-05-01T10:20:30Z" into the date (10 characters), a separator that
    // is skipped unchecked, and "10:20:30Z".
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        return QDateTime();
    QString timeText = text.mid(11);
    const bool utc = timeText.endsWith(QLatin1Char('Z'));
    if (utc)
        timeText.chop(1);
    // A date alone means midnight, but a time that does not parse makes the whole result invalid.
    QTime time(0, 0);
    if (!timeText.isEmpty()) {
        time = QTime::fromString(timeText, Qt::ISODate);
        if (!time.isValid())
            return QDateTime();
    }
    return QDateTime(date, time, utc ? Qt::UTC : Qt::LocalTime);
}

void BlogComment::map(XmlMappingStream &stream)
{
    // Only ever read: the script writes these.
    mapString(stream, QStringLiteral("id_article"), &id_article);
    mapString(stream, QStringLiteral("key_site"), &key_site);
    QString text;
    if (mapString(stream, QStringLiteral("id_comment"), &text))
        id_comment = text.toLongLong();
    mapString(stream, QStringLiteral("comment"), &comment);
    // The buffer still holds the id's text, which must not be parsed as a date.
    text.clear();
    if (mapString(stream, QStringLiteral("created"), &text) && !text.isEmpty())
        created = parseCreated(text);
    mapString(stream, QStringLiteral("author"), &author);
}

void BlogReply::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("comments"), comments);
    mapBool(stream, QStringLiteral("result_operation"), &result_operation);
    mapString(stream, QStringLiteral("error"), &error);
}
