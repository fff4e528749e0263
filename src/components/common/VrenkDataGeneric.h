#pragma once

#include "canvas/ComponentDataBase.h"
#include "references/SiteVisitable.h"
#include "values/ComponentBackground.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class ClipboardItem;
class GenerationContext;
class LanguageDataList;
class SiteVisitor;
class WebPageData;

// Common base of the data of every current component kind.
class VrenkDataGeneric : public ComponentDataBase, public SiteVisitable
{
public:
    VrenkDataGeneric();
    VrenkDataGeneric(const VrenkDataGeneric &other) = default;
    VrenkDataGeneric &operator=(const VrenkDataGeneric &other) = default;
    ~VrenkDataGeneric() override;

    void map(XmlMappingStream &stream) override;
    void copyDataFrom(const ComponentDataBase *other) override;
    bool adoptPastedData(const ClipboardItem &source, const ClipboardItem &target) override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    virtual void siteSettingsChanged();
    // Placed as an HTML layer above the movie in the Flash version.
    virtual bool isHtmlOverlay() const;
    virtual bool hasContent() const;
    virtual bool hasBackground() const;
    virtual void writeFlashVersion(GenerationContext *context, int zIndex);
    virtual void writeHtmlVersion(GenerationContext *context, int zIndex);
    // Why the component, as its page file holds it, cannot be written into the site (generation
    // names it and leaves it out); empty when it can.
    virtual QString damage() const;

    // Hands the visitor to a component's language records by the visitor's kind.
    static void visitLanguageDatas(LanguageDataList &list, SiteVisitor *visitor);

    void setPageKey(const WebPageData *page);
    const QString &getPageKey() const { return pageKey; }
    void generateUnid();
    QRect getRect() const;
    QRect getBoundingRect() const;
    QRect getInnerRect() const;
    bool isShownInLanguage(const WebPageData *page, const QString &language) const;
    bool useVectorText() const { return text_vector || geometry.rot != 0; }

    // Common parts of the generated output; the kinds enclose their own output with them.
    QString getHtmlId() const { return QStringLiteral("kx-id-") + unid; }
    void writeFlashObjectBegin(GenerationContext *context, int zIndex, const QString &flashClassName);
    void writeFlashBackground(GenerationContext *context);
    void writeFlashObjectEnd(GenerationContext *context);
    void writeHtmlOverlayBegin(GenerationContext *context, int zIndex);
    void writeHtmlOverlayEnd(GenerationContext *context);
    void writeHtmlBegin(GenerationContext *context, int zIndex, bool forceShadowMargin = false);
    void writeHtmlBackground(GenerationContext *context, const QRect &rect, bool spanOverRotatedCanvas);
    void writeCanvasDiv(GenerationContext *context, const QRect &rect, bool spanOverRotatedCanvas);
    QString getCanvasBackgroundArgs(GenerationContext *context, const QRect &rect);
    void writeHtmlEnd(GenerationContext *context);

    ComponentBackground background;
    QStringList hidden_langs;
    QString unid;
    bool text_vector = false;
    // Set by the page before it writes: the component comes from its template or footer page.
    bool fromTemplate = false;
    QString pageKey;

private:
    void registerBackgroundImage(GenerationContext *context);
    // The offset that brings the box rotated about its top-left corner back to (0, 0).
    static QPointF rotationOffset(const QSize &size, int rotation);
    QString backgroundImageUrl(GenerationContext *context);
};
