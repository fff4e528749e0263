/*
 * Maps the multilingual switch and the ordered language codes. Codes enter by reading a file or
 * through setLanguages, and both ways drop those that isUsableCode refuses.
 */
#include "model/MultilanguageSettings.h"

#include "records/XmlMappingStream.h"

namespace {

// Codes become part of generated file names: only letters, digits, "-" and "_".
bool isUsableCode(const QString &code)
{
    // The loop below would accept an empty code, as it has no character to refuse.
    if (code.isEmpty())
        return false;
    for (const QChar c : code) {
        const char16_t u = c.unicode();
        // The ranges are spelled out in ASCII, so an accented letter is refused too.
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'
                           || u == '_';
        if (!plain)
            return false;
    }
    return true;
}

} // namespace

void MultilanguageSettings::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("support_multilanguage"), &m_supportMultilanguage);
    // A file without the element keeps the languages already held.
    if (stream.isWriting() || hasChild(stream, QStringLiteral("languages"))) {
        mapObject(stream, QStringLiteral("languages"), m_languages);
        if (stream.isReading())
            m_languages.removeIf([](const QString &code) { return !isUsableCode(code); });
    }
}

QString MultilanguageSettings::firstLanguage() const
{
    // With the switch off the result is empty even when codes are stored.
    if (!m_supportMultilanguage || m_languages.isEmpty())
        return QString();
    return m_languages.first();
}

QStringList MultilanguageSettings::languages() const
{
    return QStringList(m_languages.begin(), m_languages.end());
}

void MultilanguageSettings::setLanguages(const QStringList &codes)
{
    m_languages.clear();
    for (const QString &code : codes) {
        // For example "en", "fr", "en", "d/e" leaves "en", "fr".
        if (isUsableCode(code) && !m_languages.contains(code))
            m_languages.append(code);
    }
}
