#include "canvas/ComponentDataBase.h"

#include "inspector/ClipboardItem.h"
#include "canvas/LanguageDataBase.h"
#include "records/XmlMappingStream.h"

namespace {
const QString kDumpTag = QStringLiteral("dump");
}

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
    const QString dump = const_cast<ComponentDataBase *>(other)->toString(kDumpTag, true);
    fromString(dump, kDumpTag);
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

void ComponentDataBase::setSize(const QSize &size)
{
    geometry.size = size;
}

bool ComponentDataBase::lessByZ(const ComponentDataBase *a, const ComponentDataBase *b)
{
    return a && b && a->geometry.z < b->geometry.z;
}
