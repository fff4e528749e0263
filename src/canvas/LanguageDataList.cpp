/*
 * Owns a component's language records as raw pointers: clearing, assigning or destroying the list
 * deletes them, and copying clones them. A pointer got from find() or items() is therefore valid
 * only as long as its record stays in the list.
 */
#include "canvas/LanguageDataList.h"

#include "canvas/LanguageDataBase.h"
#include "records/XmlMappingStream.h"

LanguageDataList::LanguageDataList() = default;

LanguageDataList::LanguageDataList(const LanguageDataList &other)
    : XmlMapping(other)
{
    copyFrom(other);
}

LanguageDataList &LanguageDataList::operator=(const LanguageDataList &other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

LanguageDataList::~LanguageDataList()
{
    clear();
}

void LanguageDataList::copyFrom(const LanguageDataList &other)
{
    // Without this check, clear() would delete the very records that are to be cloned.
    if (this == &other)
        return;
    clear();
    for (const LanguageDataBase *record : other.m_items) {
        if (!record)
            continue;
        XmlMapping *copy = record->clone();
        // A clone of another type cannot join the list, so it is deleted rather than leaked.
        if (auto *typed = dynamic_cast<LanguageDataBase *>(copy))
            m_items.append(typed);
        else
            delete copy;
    }
}

int LanguageDataList::count() const
{
    return int(m_items.size());
}

void LanguageDataList::clear()
{
    qDeleteAll(m_items);
    m_items.clear();
}

QStringList LanguageDataList::languages() const
{
    QStringList codes;
    for (const LanguageDataBase *record : m_items) {
        if (record)
            codes.append(record->lang);
    }
    return codes;
}

// With several records of one language the first wins. A record created here belongs to the list,
// so the caller must not delete it.
LanguageDataBase *LanguageDataList::find(const QString &lang, bool create, const QString &className)
{
    for (LanguageDataBase *record : std::as_const(m_items)) {
        if (record && record->matchesLanguage(lang))
            return record;
    }
    if (!create || className.isEmpty())
        return nullptr;
    XmlMapping *object = createInstance(className);
    auto *record = dynamic_cast<LanguageDataBase *>(object);
    // The factory may give null or an object of another class; deleting null does nothing.
    if (!record) {
        delete object;
        return nullptr;
    }
    record->lang = lang;
    m_items.append(record);
    return record;
}

void LanguageDataList::map(XmlMappingStream &stream)
{
    mapObjectList(stream, QString(), &m_items);
}
