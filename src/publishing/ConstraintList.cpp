/*
 * Looks up typed values by name in an ordered vector. The typed getters go through find() or
 * first(), so a duplicate name is always answered by its earliest entry.
 */
#include "publishing/ConstraintList.h"

#include "records/XmlMappingStream.h"

void ConstraintList::map(XmlMappingStream &stream)
{
    m_properties.map(stream);
}

// The pointer leads into the vector itself, so it must not be kept across add() or clear().
const ConstraintProperty *ConstraintList::first(const QString &name) const
{
    for (const ConstraintProperty &property : m_properties) {
        if (property.getName() == name)
            return &property;
    }
    return nullptr;
}

// A missing name gives a default property, which reads as false, 0, an invalid date or an empty
// list; only the found flag tells that from a stored value.
ConstraintProperty ConstraintList::find(const QString &name, bool *found) const
{
    const ConstraintProperty *property = first(name);
    if (found)
        *found = property != nullptr;
    return property ? *property : ConstraintProperty();
}

bool ConstraintList::contains(const QString &name) const
{
    return first(name) != nullptr;
}

QString ConstraintList::getString(const QString &name) const
{
    const ConstraintProperty *property = first(name);
    return property ? property->getValue() : QString();
}

QStringList ConstraintList::getStringList(const QString &name, bool *found) const
{
    return find(name, found).toStringList();
}

bool ConstraintList::getBool(const QString &name, bool *found) const
{
    return find(name, found).toBool();
}

int ConstraintList::getInt(const QString &name) const
{
    return find(name).toInt();
}

QDate ConstraintList::getDate(const QString &name) const
{
    return find(name).toDate();
}

void ConstraintList::add(const ConstraintProperty &property)
{
    m_properties.append(property);
}

void ConstraintList::clear()
{
    m_properties.clear();
}

// The other list decides names and order: its unmatched entries pass unchanged, while names held
// only here are dropped.
ConstraintList ConstraintList::merge(const ConstraintList &other) const
{
    ConstraintList result;
    for (const ConstraintProperty &entry : other.m_properties) {
        const ConstraintProperty *mine = first(entry.getName());
        result.add(mine ? mine->merge(entry) : entry);
    }
    return result;
}
