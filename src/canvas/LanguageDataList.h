#pragma once

#include "records/XmlMapping.h"

#include <QList>
#include <QString>
#include <QStringList>

class LanguageDataBase;

// The owning list of a component's per-language records, written as typed objects
// directly inside the owner's element and created again through the class factory.
class LanguageDataList : public XmlMapping
{
public:
    LanguageDataList();
    LanguageDataList(const LanguageDataList &other);
    LanguageDataList &operator=(const LanguageDataList &other);
    ~LanguageDataList() override;

    using XmlMapping::copyFrom;
    // Replaces the records by clones of the other list's records.
    void copyFrom(const LanguageDataList &other);

    int count() const;
    void clear();
    QStringList languages() const;
    // The first record of the language; with create and a class name, a new record of
    // that class is appended when there is none.
    LanguageDataBase *find(const QString &lang, bool create, const QString &className);

    QList<LanguageDataBase *> &items() { return m_items; }
    const QList<LanguageDataBase *> &items() const { return m_items; }

    void map(XmlMappingStream &stream) override;

private:
    QList<LanguageDataBase *> m_items;
};
