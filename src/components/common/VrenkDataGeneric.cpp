#include "components/common/VrenkDataGeneric.h"

#include "canvas/LanguageDataBase.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "util/Utils.h"

#include <QTransform>

#include <cmath>

VrenkDataGeneric::VrenkDataGeneric()
{
    generateUnid();
}

VrenkDataGeneric::~VrenkDataGeneric() = default;

void VrenkDataGeneric::map(XmlMappingStream &stream)
{
    ComponentDataBase::map(stream);
    mapString(stream, QStringLiteral("unid"), &unid);
    if (stream.isReading() && unid.isEmpty())
        generateUnid();
    QString hidden = hidden_langs.join(QLatin1Char(';'));
    if (mapString(stream, QStringLiteral("hidden_langs"), &hidden) && stream.isReading())
        hidden_langs = hidden.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    mapBool(stream, QStringLiteral("text_vector"), &text_vector);
}

void VrenkDataGeneric::copyDataFrom(const ComponentDataBase *other)
{
    ComponentDataBase::copyDataFrom(other);
    if (const auto *generic = dynamic_cast<const VrenkDataGeneric *>(other))
        pageKey = generic->pageKey;
}

void VrenkDataGeneric::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("background"), background);
}

void VrenkDataGeneric::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    if (hasBackground())
        background.acceptVisitor(visitor);
    visitor->setCurrentData(this);
    visitLanguageDatas(lang_datas, visitor);
    visitor->setCurrentData(nullptr);
}

void VrenkDataGeneric::visitLanguageDatas(LanguageDataList &list, SiteVisitor *visitor)
{
    // A copy: records taken out or added during the loop change neither its length nor its order.
    const QList<LanguageDataBase *> records = list.items();
    if (visitor->kind() == 16) {
        LanguageDataBase *source = nullptr;
        LanguageDataBase *target = nullptr;
        for (LanguageDataBase *record : records) {
            if (!source && record->lang == visitor->argument1())
                source = record;
            if (!target && record->lang == visitor->argument2())
                target = record;
        }
        if (target) {
            list.items().removeOne(target);
            if (target != source)
                delete target;
        }
        if (source) {
            if (auto *copy = dynamic_cast<LanguageDataBase *>(source->clone())) {
                copy->lang = visitor->argument2();
                list.items().append(copy);
            }
            if (source == target)
                delete source;
        }
        return;
    }
    const bool oneLanguage = visitor->kind() == 18 && !visitor->argument1().isEmpty();
    for (LanguageDataBase *record : records) {
        if (oneLanguage && !record->matchesLanguage(visitor->argument1()))
            continue;
        if (auto *visitable = dynamic_cast<SiteVisitable *>(record))
            visitable->acceptVisitor(visitor);
    }
}

void VrenkDataGeneric::siteSettingsChanged()
{
}

bool VrenkDataGeneric::isHtmlOverlay() const
{
    return false;
}

bool VrenkDataGeneric::hasContent() const
{
    return true;
}

bool VrenkDataGeneric::hasBackground() const
{
    return false;
}

void VrenkDataGeneric::writeFlashVersion(GenerationContext *, int)
{
}

void VrenkDataGeneric::writeHtmlVersion(GenerationContext *, int)
{
}

void VrenkDataGeneric::setPageKey(const WebPageData *page)
{
    if (page)
        pageKey = page->fileName();
}

void VrenkDataGeneric::generateUnid()
{
    unid = QString::number(reinterpret_cast<qintptr>(this), 36) + generateUniqueName();
}

QRect VrenkDataGeneric::getRect() const
{
    return QRect(geometry.pos, geometry.size);
}

QRect VrenkDataGeneric::getBoundingRect() const
{
    if (geometry.rot == 0)
        return getRect();
    const int angle = (geometry.rot + 360) % 360;
    const QRectF turned = QTransform().rotate(angle).mapRect(QRectF(0, 0, geometry.size.width(), geometry.size.height()));
    return QRect(qRound(double(geometry.pos.x())), qRound(double(geometry.pos.y())), qRound(turned.width()),
                 qRound(turned.height()));
}

QRect VrenkDataGeneric::getInnerRect() const
{
    QRect rect(0, 0, geometry.size.width(), geometry.size.height());
    if (!hasBackground())
        return rect;
    int inset = background.border_size;
    if (background.corner_size > 0)
        inset = int(background.corner_size * (1 - std::cos(0.785)) + background.border_size);
    return rect.adjusted(inset, inset, -inset, -inset);
}

bool VrenkDataGeneric::isShownInLanguage(const WebPageData *page, const QString &language) const
{
    if (!page || !page->isMultilanguage())
        return true;
    QString code = language;
    if (code.isEmpty() && page->project())
        code = page->project()->getDefaultLangCode();
    return !hidden_langs.contains(code);
}
