#pragma once

#include "references/SynchroStamp.h"

#include <QString>

// Stamped reference to a page or template of the project, by its name.
class PageReference : public SynchroStamp
{
public:
    PageReference();
    explicit PageReference(const QString &pageName);

    void map(XmlMappingStream &stream) override;

    const QString &ref() const override { return m_ref; }
    void clear() override;
    void setRef(const QString &ref) override;
    // A page exists once per language.
    bool isMultilang() const override;

    const QString &getRef() const { return m_ref; }

    bool operator==(const PageReference &other) const { return m_type == other.m_type && m_ref == other.m_ref; }
    bool operator!=(const PageReference &other) const { return !(*this == other); }

private:
    QString m_ref;
};
