#include "generation/WebSiteSynchronizationStatus.h"

#include "references/SynchroStamp.h"
#include "records/XmlMappingStream.h"
#include "model/WebProject.h"

#include <QFileInfo>

namespace {

// "a/b/" for "a/b/c.html"; empty for a file at the site root.
QString folderKey(const QString &name)
{
    const QString path = QFileInfo(name).path();
    if (path == QLatin1String(".") || path == QLatin1String("/"))
        return QString();
    return path + QLatin1Char('/');
}

} // namespace

SynchroElement::SynchroElement(const QString &name, const QString &id)
    : m_name(name)
    , m_id(id)
{
}

QString SynchroElement::tagName() const
{
    return QStringLiteral("synchro_element");
}

void SynchroElement::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("name"), &m_name);
    mapString(stream, QStringLiteral("id"), &m_id);
}

WebSiteSynchronizationStatus::WebSiteSynchronizationStatus(QObject *parent)
    : QObject(parent)
{
}

QString WebSiteSynchronizationStatus::tagName() const
{
    return QStringLiteral("synchro_status");
}

void WebSiteSynchronizationStatus::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("id_modification_project"), &m_projectModificationId);
    mapObject(stream, QStringLiteral("synchro_elements"), m_elementList);
}

void WebSiteSynchronizationStatus::setElement(const QString &name, const SynchroElement &element)
{
    m_elements.insert(name, element);
    const QString key = folderKey(name);
    if (!key.isEmpty())
        ++m_folderCounts[key];
}

void WebSiteSynchronizationStatus::removeElement(const QString &name)
{
    const QString key = folderKey(name);
    if (!key.isEmpty()) {
        const auto count = m_folderCounts.find(key);
        if (count == m_folderCounts.end())
            m_folderCounts.insert(key, 0);
        else
            --count.value();
    }
    m_elements.remove(name);
}

bool WebSiteSynchronizationStatus::checkElement(const QString &name, const QString &id, bool seen)
{
    const auto found = m_elements.find(name);
    if (found == m_elements.end() || (!id.isEmpty() && found->id() != id)) {
        SynchroElement element(name, id);
        element.setSeen(seen);
        setElement(name, element);
        return false;
    }
    if (id.isEmpty())
        return false;
    found->setSeen(seen);
    found->setUpToDate(true);
    return true;
}

bool WebSiteSynchronizationStatus::checkReference(const SynchroStamp *reference, const WebProject *project,
                                                  const QString &targetKey, const QString &language,
                                                  const QString &name)
{
    if (!reference)
        return false;
    const QString elementName = name.isEmpty() ? reference->publication() : name;
    QString id = reference->modification();
    if (reference->type() == 2) {
        const bool multilingual = project && project->multilanguage().isMultilanguage();
        id = language + QLatin1Char('#') + targetKey + QLatin1Char('#') + (multilingual ? QLatin1Char('1') : QLatin1Char('0'))
             + QLatin1Char('#') + id;
    }
    return checkElement(elementName, id, true);
}
