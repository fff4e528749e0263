/*
 * Keeps the identity of a piece of content: an id that changes with each committed modification,
 * and the name it is published under. commitModification() acts only on a raised modified flag,
 * and getUrl() builds the address from both values.
 */
#include "core/SynchroStamp.h"

#include "core/Utils.h"
#include "core/XmlMappingStream.h"
#include "generation/GenerationContext.h"

QString makeModificationId(const void *stamp)
{
    // The object's address in base 36 keeps the ids of two stamps that exist together apart.
    return QString::number(quintptr(stamp), 36) + generateUniqueName();
}

SynchroStamp::SynchroStamp(int type)
    : m_type(type)
{
}

void SynchroStamp::map(XmlMappingStream &stream)
{
    const bool reading = stream.isReading();
    if (reading || m_type != 0)
        mapInt(stream, QStringLiteral("type"), &m_type);
    if (reading || !m_modification.isEmpty())
        mapString(stream, QStringLiteral("synchro_modification"), &m_modification);
    if (reading || !m_publication.isEmpty())
        mapString(stream, QStringLiteral("synchro_publication"), &m_publication);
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

QString SynchroStamp::getUrl(const GenerationContext *context, bool previewPrefix, bool withTimestamp) const
{
    if (ref().isEmpty())
        return QString();
    QString url;
    const QByteArray utf8 = m_publication.toUtf8();
    // Works on UTF-8 bytes and escapes all but letters, digits and dots: "my-é.png" becomes
    // "my%2d%c3%a9.png".
    for (const char byte : utf8) {
        const uchar c = uchar(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.')
            url += QLatin1Char(char(c));
        else if (c < 0x80)
            url += QLatin1Char('%') + QString::number(c, 16);
        else // bytes of non-ASCII characters, as a browser would ask for them
            url += QLatin1Char('%') + QString::number(c, 16).rightJustified(2, QLatin1Char('0'));
    }
    // Added after the escaping, so the "$" and slashes of the prefix stay as they are.
    if (previewPrefix && context && context->isPreview() && !m_publication.isEmpty())
        url.prepend(QLatin1String("../$preview/"));
    // The id changes with each commit, so a browser does not reuse its cached copy of older
    // content.
    if (withTimestamp)
        url += QLatin1String("?t=") + m_modification;
    return url;
}
