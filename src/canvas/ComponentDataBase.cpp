/*
 * Holds the mapping, copying and language handling shared by the component kinds. Copies and
 * comparisons go through the text dump, so a member that map() or mapMembers() leaves out is
 * neither copied nor compared. The language methods work on the records owned by lang_datas, and
 * filling a language relies on the test for blank records.
 */
#include "canvas/ComponentDataBase.h"

#include "inspector/ClipboardItem.h"
#include "canvas/LanguageDataBase.h"
#include "records/XmlMappingStream.h"

#include <memory>

ComponentDataBase::ComponentDataBase() = default;

ComponentDataBase::~ComponentDataBase() = default;

void ComponentDataBase::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("geometry"), geometry);
    mapObject(stream, QStringLiteral("lang_datas"), lang_datas);
    mapMembers(stream);
}

void ComponentDataBase::copyDataFrom(const ComponentDataBase *other)
{
    if (!other || other == this)
        return;
    // Reading and writing share one non-const map().
    const QString dump = const_cast<ComponentDataBase *>(other)->toString(XmlMapping::dumpTag(), true);
    fromString(dump, XmlMapping::dumpTag());
}

WysiwygModuleGeneric *ComponentDataBase::createModule()
{
    return nullptr;
}

void ComponentDataBase::afterPaste()
{
}

bool ComponentDataBase::adoptPastedData(const ClipboardItem &, const ClipboardItem &)
{
    return true;
}

void ComponentDataBase::mapMembers(XmlMappingStream &)
{
}

LanguageDataBase *ComponentDataBase::getLanguageData(const QString &lang, bool create, const QString &className)
{
    return lang_datas.find(lang, create, className);
}

// Compares dumps with a new record of the same class and language. If they differ, the new record
// takes the old one's place in a clone of the component, which is written and read back; a match
// after that also counts as blank. The component itself stays unchanged.
bool ComponentDataBase::isBlankLanguageRecord(LanguageDataBase *record)
{
    if (!record)
        return false;
    std::unique_ptr<XmlMapping> made(XmlMapping::createInstance(record->className()));
    auto *fresh = dynamic_cast<LanguageDataBase *>(made.get());
    if (!fresh)
        return false;
    // Without the same code the two dumps would differ in the language alone.
    fresh->lang = record->lang;
    const QString dump = record->toString(XmlMapping::dumpTag());
    if (fresh->toString(XmlMapping::dumpTag()) == dump)
        return true;
    std::unique_ptr<XmlMapping> copy(clone());
    auto *withFresh = dynamic_cast<ComponentDataBase *>(copy.get());
    if (!withFresh)
        return false;
    QList<LanguageDataBase *> &records = withFresh->lang_datas.items();
    LanguageDataBase *replaced = withFresh->lang_datas.find(record->lang, false, QString());
    const qsizetype at = records.indexOf(replaced);
    // The record's language is not in this component, so there is nothing to swap.
    if (at < 0)
        return false;
    // The clone's list owns the new record from here on, and the replaced one, no longer in the
    // list, has to be deleted by hand.
    records.replace(at, static_cast<LanguageDataBase *>(made.release()));
    delete replaced;
    std::unique_ptr<XmlMapping> read(XmlMapping::createInstance(className()));
    auto *readBack = dynamic_cast<ComponentDataBase *>(read.get());
    if (!readBack || !readBack->fromString(withFresh->toString(XmlMapping::dumpTag()), XmlMapping::dumpTag()))
        return false;
    LanguageDataBase *again = readBack->lang_datas.find(record->lang, false, QString());
    return again && again->toString(XmlMapping::dumpTag()) == dump;
}

// With source en and languages en, de and fr, where de has texts and fr has no record, en is
// skipped as the source itself, de is kept and fr gets a copy.
void ComponentDataBase::startLanguagesWith(const QString &source, const QStringList &languages)
{
    LanguageDataBase *origin = lang_datas.find(source, false, QString());
    if (!origin)
        return;
    QList<LanguageDataBase *> &records = lang_datas.items();
    for (const QString &language : languages) {
        LanguageDataBase *own = lang_datas.find(language, false, QString());
        if (own == origin || (own && !isBlankLanguageRecord(own)))
            continue;
        std::unique_ptr<XmlMapping> made(origin->clone());
        auto *copy = dynamic_cast<LanguageDataBase *>(made.get());
        if (!copy)
            continue;
        // Released only after the cast succeeded; until then the unique_ptr deletes a clone of the
        // wrong type.
        made.release();
        copy->lang = language;
        if (own) {
            // The copy takes the old position, so the order of the records stays the same.
            records.replace(records.indexOf(own), copy);
            delete own;
        } else {
            records.append(copy);
        }
    }
}

void ComponentDataBase::setSize(const QSize &size)
{
    geometry.size = size;
}

// Orders from back to front; equal z values, or a null on either side, give false.
bool ComponentDataBase::lessByZ(const ComponentDataBase *a, const ComponentDataBase *b)
{
    return a && b && a->geometry.z < b->geometry.z;
}
