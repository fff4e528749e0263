/*
 * Manages the records of one owner, one per language, held as raw pointers whose deletion depends
 * on an ownership flag. Lookups go through find(), and dataForLanguage() builds on it to create a
 * missing record by class name. Copying clones the records of an owning list but shares the
 * pointers of a non-owning one. Visitors are passed on to the records, except for one kind that
 * changes the list itself.
 */
#include "values/LanguageDependantDataList.h"

#include "values/LanguageDependantData.h"
#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "widgets/StylizedMessageBox.h"

namespace {

// Gives null when the clone is not a language record; the unusable object is deleted here, as
// nobody else holds it.
LanguageDependantData *cloneRecord(const LanguageDependantData *record)
{
    XmlMapping *copy = record->clone();
    LanguageDependantData *typed = dynamic_cast<LanguageDependantData *>(copy);
    if (!typed)
        delete copy;
    return typed;
}

} // namespace

LanguageDependantDataList::LanguageDependantDataList(const LanguageDependantDataList &other)
    : XmlMapping(other)
{
    copyRecordsFrom(other);
}

LanguageDependantDataList &LanguageDependantDataList::operator=(const LanguageDependantDataList &other)
{
    if (this != &other)
        copyRecordsFrom(other);
    return *this;
}

LanguageDependantDataList::~LanguageDependantDataList()
{
    clear();
}

void LanguageDependantDataList::copyRecordsFrom(const LanguageDependantDataList &other)
{
    clear();
    // Must follow clear(), which needs the old flag to decide whether the present records are
    // deleted.
    m_owning = other.m_owning;
    for (LanguageDependantData *record : other.m_items) {
        // A non-owning list takes the same pointers, nulls included; an owning one skips null
        // records and those that cannot be cloned.
        if (!m_owning) {
            m_items.append(record);
        } else if (LanguageDependantData *copy = record ? cloneRecord(record) : nullptr) {
            m_items.append(copy);
        }
    }
}

void LanguageDependantDataList::map(XmlMappingStream &stream)
{
    mapObjectList(stream, QString(), &m_items);
}

LanguageDependantData *LanguageDependantDataList::find(const QString &code) const
{
    for (LanguageDependantData *record : m_items) {
        if (record && record->isLanguage(code))
            return record;
    }
    return nullptr;
}

LanguageDependantData *LanguageDependantDataList::dataForLanguage(const QString &code, bool create,
                                                                  const char *className)
{
    if (LanguageDependantData *record = find(code))
        return record;
    if (!create)
        return nullptr;
    if (!className) {
        StylizedMessageBox::information(nullptr, QString(), QStringLiteral("technical problem (LanguageDependantDataList)"),
                                        QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return nullptr;
    }
    XmlMapping *object = createInstance(QString::fromLatin1(className));
    LanguageDependantData *record = dynamic_cast<LanguageDependantData *>(object);
    if (!record) {
        delete object;
        return nullptr;
    }
    // The code is set before the record joins the list, so the next find() for it succeeds.
    record->setLang(code);
    append(record);
    return record;
}

// Adds the record without looking at its code. An owning list will delete it later, so the caller
// must not.
void LanguageDependantDataList::append(LanguageDependantData *data)
{
    m_items.append(data);
}

bool LanguageDependantDataList::allOfClass(const char *className) const
{
    for (const LanguageDependantData *record : m_items) {
        if (!record || !record->isA(className))
            return false;
    }
    return true;
}

void LanguageDependantDataList::ensureLanguages(const QStringList &codes, const QString &className)
{
    // The byte array has to outlive the loop, because constData() points into its buffer.
    const QByteArray name = className.toLatin1();
    for (const QString &code : codes) {
        if (!find(code))
            dataForLanguage(code, true, name.constData());
    }
}

void LanguageDependantDataList::clear()
{
    if (m_owning)
        qDeleteAll(m_items);
    m_items.clear();
}

bool LanguageDependantDataList::differsFrom(const LanguageDependantDataList &other) const
{
    if (m_items.size() != other.m_items.size())
        return true;
    for (const LanguageDependantData *record : m_items) {
        if (!record)
            continue;
        // Records are paired by language, so their order does not matter. A result of -1, "cannot
        // tell", counts as a difference too.
        const LanguageDependantData *match = other.find(record->lang());
        if (!match || match->differsFrom(record) != 0)
            return true;
    }
    return false;
}

void LanguageDependantDataList::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    if (visitor->kind() == 16) {
        LanguageDependantData *source = find(visitor->argument1());
        LanguageDependantData *target = find(visitor->argument2());
        // Taken out of the list now but deleted only after the cloning below, since source and
        // target may be the same record. With arguments "en" and "de", the old "de" record goes
        // and a copy of "en" labelled "de" is appended.
        if (target)
            m_items.removeAll(target);
        if (source) {
            if (LanguageDependantData *copy = cloneRecord(source)) {
                copy->setLang(visitor->argument2());
                m_items.append(copy);
            }
        }
        // The record taken out belongs to nobody else.
        if (target && m_owning)
            delete target;
        return;
    }
    if (visitor->kind() == 18) {
        const QString &language = visitor->argument1();
        // The loop walks a copy of the pointer list, so a visit that changes m_items does not
        // disturb it.
        const QList<LanguageDependantData *> records = m_items;
        for (LanguageDependantData *record : records) {
            if (record && (language.isEmpty() || record->isLanguage(language)))
                record->acceptVisitor(visitor);
        }
        return;
    }
    const QList<LanguageDependantData *> records = m_items;
    for (LanguageDependantData *record : records) {
        if (record)
            record->acceptVisitor(visitor);
    }
}
