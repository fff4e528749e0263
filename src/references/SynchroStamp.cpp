/*
 * Gives a reference an identifier that changes with its content, and turns its published path into
 * an address for the page. setModified only raises a flag; commitModification then renews the
 * identifier and drops the path, so a new path has to be assigned before getUrl can name a file. A
 * published path coming from a project file goes through safeRelativePath while map reads it.
 */
#include "references/SynchroStamp.h"

#include "references/GenerationPass.h"
#include "util/BareFileName.h"
#include "util/Utils.h"
#include "records/XmlMappingStream.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>

QString makeModificationId(const void *stamp)
{
    // Identifiers made within one millisecond would be equal for one stamp: a
    // counter keeps every renewal distinct, so that a change always reaches the site.
    static QBasicMutex mutex;
    static QString lastTime;
    static int repeats = 0;
    QString time = generateUniqueName();
    {
        const QMutexLocker locker(&mutex);
        if (time == lastTime) {
            // If three calls in a row get the time text T, they yield T, T.1 and T.2; the eleventh
            // yields T.a, as the counter is in base 36.
            time += QLatin1Char('.') + QString::number(++repeats, 36);
        } else {
            lastTime = time;
            repeats = 0;
        }
    }
    return QString::number(quintptr(stamp), 36) + time;
}

bool isPlainModificationId(const QString &id)
{
    if (!isBareFileName(id))
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        // Compares ASCII ranges directly, so an accented letter, which Unicode counts as a letter,
        // is refused.
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.'
                           || u == '_' || u == '-';
        if (!plain)
            return false;
    }
    return true;
}

QString safeRelativePath(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('\\')) || path.startsWith(QLatin1Char('/'))
        || QDir::isAbsolutePath(path))
        return QString();
    // A drive letter of a path written on Windows.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':'))
        return QString();
    for (qsizetype start = 0;;) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'), start);
        const qsizetype end = slash < 0 ? path.size() : slash;
        // Compares whole segments: a/../b is refused, a/..b is kept.
        if (QStringView(path).mid(start, end - start) == u"..")
            return QString();
        if (slash < 0)
            return path;
        start = slash + 1;
    }
}

SynchroStamp::SynchroStamp(int type)
    : m_type(type)
{
}

void SynchroStamp::map(XmlMappingStream &stream)
{
    // Reading asks for every field, while writing leaves out a type of 0 and empty texts.
    const bool reading = stream.isReading();
    if (reading || m_type != 0)
        mapInt(stream, QStringLiteral("type"), &m_type);
    if (reading || !m_modification.isEmpty())
        mapString(stream, QStringLiteral("synchro_modification"), &m_modification);
    if (reading || !m_publication.isEmpty())
        mapString(stream, QStringLiteral("synchro_publication"), &m_publication);
    // A refused path turns empty, the same state as a reference not published yet.
    if (reading)
        m_publication = safeRelativePath(m_publication);
}

bool SynchroStamp::isMultilang() const
{
    return false;
}

void SynchroStamp::commitModification()
{
    if (!m_modified)
        return;
    m_modification = makeModificationId(this);
    // A changed content is published under a new name.
    m_publication.clear();
    m_modified = false;
}

QString SynchroStamp::getUrl(const GenerationPass *context, bool previewPrefix, bool withTimestamp) const
{
    if (ref().isEmpty())
        return QString();
    // Every picture of every page asks for its address: encoded byte by byte into one buffer.
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = m_publication.toUtf8();
    QByteArray encoded;
    // At worst every byte becomes three characters.
    encoded.reserve(3 * utf8.size());
    for (const char byte : utf8) {
        const uchar c = uchar(byte);
        // Slashes stay so that folders survive; other bytes outside these ranges are escaped one
        // by one, so a space becomes %20 and é becomes %c3%a9.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '/') {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    QString url;
    if (!encoded.isEmpty())
        url = QString::fromLatin1(encoded);
    // Added after the encoding, which would otherwise escape the dollar sign.
    if (previewPrefix && context && context->isPreview() && !m_publication.isEmpty())
        url.prepend(QLatin1String("../$preview/"));
    if (withTimestamp)
        url += QLatin1String("?t=") + m_modification;
    return url;
}
