#pragma once

#include "records/XmlMapping.h"

#include <QList>
#include <QString>
#include <QStringList>

class LanguageDependantData;
class SiteVisitor;

// The per-language records of one owner, at most one per language code. An
// owning list deletes its records and clones them when it is copied.
class LanguageDependantDataList : public XmlMapping
{
public:
    LanguageDependantDataList() = default;
    LanguageDependantDataList(const LanguageDependantDataList &other);
    LanguageDependantDataList &operator=(const LanguageDependantDataList &other);
    ~LanguageDependantDataList() override;

    void map(XmlMappingStream &stream) override;

    QList<LanguageDependantData *> &items() { return m_items; }
    const QList<LanguageDependantData *> &items() const { return m_items; }
    int count() const { return int(m_items.size()); }

    LanguageDependantData *find(const QString &code) const;
    // The record of the code; created through the class factory when asked and missing.
    LanguageDependantData *dataForLanguage(const QString &code, bool create, const char *className);
    void append(LanguageDependantData *data);
    bool allOfClass(const char *className) const;
    void ensureLanguages(const QStringList &codes, const QString &className);
    void clear();
    bool differsFrom(const LanguageDependantDataList &other) const;
    void acceptVisitor(SiteVisitor *visitor);

    bool isOwning() const { return m_owning; }
    void releaseOwnership() { m_owning = false; }

private:
    void copyRecordsFrom(const LanguageDependantDataList &other);

    QList<LanguageDependantData *> m_items;
    bool m_owning = true;
};
