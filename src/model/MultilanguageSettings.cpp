#include "model/MultilanguageSettings.h"

#include "records/XmlMappingStream.h"

void MultilanguageSettings::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("support_multilanguage"), &m_supportMultilanguage);
    // A file without the element keeps the languages already held.
    if (stream.isWriting() || hasChild(stream, QStringLiteral("languages"))) {
        mapObject(stream, QStringLiteral("languages"), m_languages);
        if (stream.isReading())
            m_languages.removeAll(QString());
    }
}

QString MultilanguageSettings::firstLanguage() const
{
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
        if (!code.isEmpty() && !m_languages.contains(code))
            m_languages.append(code);
    }
}
