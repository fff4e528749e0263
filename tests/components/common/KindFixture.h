/*
 * Gives the tests a full component kind that does little itself, so that the shared data, module
 * and inspector code can be driven without a real component. The data record maps its extra
 * members after the common ones, makes its own module and answers the base class's questions from
 * plain flags that a test sets. The module paints just the shadow and reports the inspector sheets
 * a test names.
 */
#pragma once

// A small component kind for the tests of the common component code: "VrenkDataKind" with
// its per-language records "VrenkLanguageDataKind", a background it draws and a module.

#include "components/common/VrenkDataGeneric.h"
#include "components/common/VrenkLanguageDataGeneric.h"
#include "components/common/VrenkModuleGeneric.h"
#include "references/SiteVisitor.h"
#include "values/HyperLink.h"
#include "records/XmlMappingStream.h"

#include <QPainter>

class VrenkLanguageDataKind : public VrenkLanguageDataGeneric
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<VrenkLanguageDataKind>(other); }
    void map(XmlMappingStream &stream) override
    {
        LanguageDataBase::map(stream);
        mapString(stream, QStringLiteral("text"), &text);
    }
    // Notes the visitor's kind instead of doing work, so a test can see which records a pass
    // reached and how often.
    void acceptVisitor(SiteVisitor *visitor) override { visitedBy.append(visitor->kind()); }

    QString text;
    QList<int> visitedBy;
};
XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataKind)

class VrenkDataKind : public VrenkDataGeneric
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<VrenkDataKind>(other); }
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override
    {
        VrenkDataGeneric::mapMembers(stream);
        mapString(stream, QStringLiteral("caption"), &caption);
        mapObject(stream, QStringLiteral("link"), link);
    }
    bool hasBackground() const override { return withBackground; }
    bool hasContent() const override { return content; }
    bool isHtmlOverlay() const override { return overlay; }

    // A missing record is created, so the result can be used at once. The cast relies on the class
    // name passed here being the registered name of that class.
    VrenkLanguageDataKind *languageData(const QString &lang)
    {
        return static_cast<VrenkLanguageDataKind *>(getLanguageData(lang, true, QStringLiteral("VrenkLanguageDataKind")));
    }

    void acceptVisitor(SiteVisitor *visitor) override
    {
        VrenkDataGeneric::acceptVisitor(visitor);
        visitor->visitHyperLink(link, pageKey);
    }

    // A page link, so that pastes can be seen to keep or clear it.
    HyperLink link;
    QString caption;
    // False makes getInnerRect() return the full rectangle, whatever border is set.
    bool withBackground = true;
    bool content = true;
    bool overlay = false;
};
XML_MAPPING_REGISTER_CLASS(VrenkDataKind)

class KindModule : public VrenkModuleGeneric
{
    Q_OBJECT

public:
    void paint(QPainter *painter) override { paintShadow(painter); }
    QStringList getInspectorNames() override { return sheetNames; }
    QString getInspectorTitle() const override { return QStringLiteral("Kind"); }
    bool hasCanvasWidget() const override { return liveView; }

    using VrenkModuleGeneric::backgroundImage;
    using VrenkModuleGeneric::opaqueBackgroundImage;
    using VrenkModuleGeneric::shadowImage;
    using VrenkModuleGeneric::webView;
    using VrenkModuleGeneric::canvasProxy;

    bool liveView = false;
    QStringList sheetNames;
};

// Stands after KindModule because new needs the complete class; inline because the definition sits
// in a header.
inline WysiwygModuleGeneric *VrenkDataKind::createModule()
{
    return new KindModule;
}
