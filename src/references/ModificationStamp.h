#pragma once

#include "records/XmlMapping.h"

#include <QString>

// The modification identifier of one generated file of the site, with the name
// under which the synchronisation status knows that file.
class ModificationStamp : public XmlMapping
{
public:
    ModificationStamp() = default;
    explicit ModificationStamp(const QString &elementName);

    void map(XmlMappingStream &stream) override;

    const QString &elementName() const { return m_elementName; }
    void setElementName(const QString &name) { m_elementName = name; }
    QString modificationId() const { return m_modificationId; }
    void setModificationId(const QString &id) { m_modificationId = id; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    void commitModification();
    // A new identifier at once.
    void touch();

private:
    QString m_modificationId;
    bool m_modified = false;
    QString m_elementName;
};
