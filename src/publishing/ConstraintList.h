#pragma once

#include "publishing/ConstraintProperty.h"
#include "records/XmlMappingVector.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The ordered capability values of a host or web space; a name may occur more
// than once, and every lookup takes its first entry.
class ConstraintList : public XmlMapping
{
public:
    // The entries go directly under the owner's element, with no element of the list's own.
    void map(XmlMappingStream &stream) override;

    ConstraintProperty find(const QString &name, bool *found = nullptr) const;
    bool contains(const QString &name) const;
    QString getString(const QString &name) const;
    QStringList getStringList(const QString &name, bool *found = nullptr) const;
    bool getBool(const QString &name, bool *found = nullptr) const;
    int getInt(const QString &name) const;
    QDate getDate(const QString &name) const;

    void add(const ConstraintProperty &property);
    void clear();
    XmlMappingVector<ConstraintProperty> &properties() { return m_properties; }
    const XmlMappingVector<ConstraintProperty> &properties() const { return m_properties; }

    ConstraintList merge(const ConstraintList &other) const;

private:
    const ConstraintProperty *first(const QString &name) const;

    XmlMappingVector<ConstraintProperty> m_properties;
};
