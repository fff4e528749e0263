/*
 * Carries the data shared by older page components: maps it to and from a stream, writes the
 * positioned HTML box around a component and moves values into current records. Hooks such as
 * writeContent() and languageDataClassName() do nothing or return null here. Conversion comes in
 * separate steps: createCurrentObject() makes the target, transferBase() fills its geometry and
 * hidden languages, and handOverLanguages() copies the per-language records as text dumps.
 */
#include "legacy/WebCompData.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/LanguageDataBase.h"
#include "components/common/VrenkDataGeneric.h"
#include "generation/GenerationContext.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "util/Utils.h"
#include "values/LanguageDependantData.h"

#include <memory>

void IdeSettings::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("inter_comp_magnetism"), &inter_comp_magnetism);
}

// The identifier joins the object's address in base 36 with a generated name. map() covers unid
// too, so reading can replace it.
WebCompData::WebCompData()
    : unid(QString::number(reinterpret_cast<qintptr>(this), 36) + generateUniqueName())
{
}

WebCompData::~WebCompData() = default;

void WebCompData::map(XmlMappingStream &stream)
{
    mapRect(stream, QStringLiteral("rect"), &rect);
    mapObject(stream, QStringLiteral("ide_settings"), ide_settings);
    mapInt(stream, QStringLiteral("z_index"), &z_index);
    mapObject(stream, QStringLiteral("hidden_lang"), hidden_lang);
    mapObject(stream, QStringLiteral("bg_properties"), bg_properties);
    mapString(stream, QStringLiteral("unid"), &unid);
    mapDateTime(stream, QStringLiteral("modified_datetime"), &modified_datetime);
    // An empty list is left out when writing, while reading looks for it whenever the class names
    // a language record.
    if (languageDataClassName() && (stream.isReading() || data_depend_lang.count() > 0))
        mapObject(stream, QStringLiteral("data_depend_lang"), data_depend_lang);
    if (stream.isReading())
        noteUnreadLanguageEntries(stream);
    mapMembers(stream);
}

void WebCompData::noteUnreadLanguageEntries(XmlMappingStream &stream)
{
    // Cleared first, so that reading the same object again does not add to the earlier names.
    m_unreadLanguageEntries.clear();
    if (!languageDataClassName())
        return;
    // The list keeps only per-language records: an entry naming a component class or an unknown
    // class is dropped by it, and is named here instead.
    const XmlReadElement list = childElement(stream, QStringLiteral("data_depend_lang"));
    for (XmlReadElement entry = list.firstChildElement(); !entry.isNull(); entry = entry.nextSiblingElement()) {
        const QString type = entry.attribute(QStringLiteral("type"));
        // The instance is made only to test its class and is freed at the end of each pass. An
        // unknown class yields null, which fails the cast below just as a record of the wrong kind
        // does.
        const std::unique_ptr<XmlMapping> record(createInstance(type));
        if (!dynamic_cast<LanguageDependantData *>(record.get()))
            m_unreadLanguageEntries.append(type.isEmpty() ? className() : type);
    }
}

XmlMapping *WebCompData::convertToCurrent(double)
{
    return nullptr;
}

void WebCompData::writeHtml(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    const bool output = context->isOutputEnabled();
    if (output) {
        context->write(QStringLiteral("<div style=\"position:absolute;left:%1px;top:%2px;width:%3px;height:%4px;"
                                      "z-index:%5;\">")
                           .arg(rect.left())
                           .arg(rect.top())
                           .arg(rect.width())
                           .arg(rect.height())
                           .arg(zIndex));
    }
    // The content lies inside the border and corner on all four sides. A 100 by 50 box at (10, 20)
    // with border 2 and corner 3 has an inset of 5, giving 90 by 40 at (15, 25).
    const int inset = bg_properties.border_size + bg_properties.corner_size;
    writeContent(context, rect.adjusted(inset, inset, -inset, -inset));
    if (output)
        context->write(QStringLiteral("</div>"));
}

void WebCompData::writeContent(GenerationContext *, const QRect &)
{
}

void WebCompData::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    bg_properties.acceptVisitor(visitor);
    data_depend_lang.acceptVisitor(visitor);
}

const char *WebCompData::languageDataClassName() const
{
    return nullptr;
}

LanguageDependantData *WebCompData::dataForLanguage(const QString &code, bool create, const char *className)
{
    // Without a parent page, or on a page in one language, the requested code is replaced by an
    // empty one, so all languages share a record. findLanguageData() uses the code as given.
    const bool multilingual = m_parentPage && m_parentPage->isMultilanguage();
    return data_depend_lang.dataForLanguage(multilingual ? code : QString(), create, className);
}

LanguageDependantData *WebCompData::findLanguageData(const QString &code, bool create, const char *className)
{
    return data_depend_lang.dataForLanguage(code, create, className);
}

// Per-language records are not copied. The identifier is, so both objects carry the same unid
// afterwards.
void WebCompData::copyBaseFrom(const WebCompData *other)
{
    if (!other || other == this)
        return;
    rect = other->rect;
    ide_settings.inter_comp_magnetism = other->ide_settings.inter_comp_magnetism;
    z_index = other->z_index;
    hidden_lang = other->hidden_lang;
    bg_properties = other->bg_properties;
    unid = other->unid;
    modified_datetime = other->modified_datetime;
}

XmlMapping *WebCompData::createCurrentObject(double version, const QString &className)
{
    // NaN compares unequal as well.
    if (!(version == 2.5))
        return nullptr;
    return createInstance(className);
}

void WebCompData::transferBase(VrenkDataGeneric *current, bool keepRatio, bool sizeIsRatioReference) const
{
    current->geometry.pos = rect.topLeft();
    current->geometry.size = rect.size();
    current->geometry.z = z_index;
    current->geometry.kp_ratio = keepRatio;
    // Without this flag the target keeps the reference size it already had.
    if (sizeIsRatioReference)
        current->geometry.size_kp_ratio = rect.size();
    current->hidden_langs = static_cast<const QList<QString> &>(hidden_lang);
}

void WebCompData::handOverLanguages(ComponentDataBase *current, const QString &languageClass) const
{
    for (LanguageDependantData *old : data_depend_lang.items()) {
        if (!old)
            continue;
        // The target record is created if the language has none yet; a null result skips that
        // language and the others still go through.
        LanguageDataBase *target = current->getLanguageData(old->lang(), true, languageClass);
        if (!target)
            continue;
        // The root name must be the same for writing and reading, or the target would not
        // recognise the dump.
        const QString dump = old->toString(QStringLiteral("dump"), true);
        target->fromString(dump, QStringLiteral("dump"));
    }
}
