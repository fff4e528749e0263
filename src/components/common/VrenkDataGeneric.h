#pragma once

#include "canvas/ComponentDataBase.h"
#include "references/SiteVisitable.h"
#include "values/ComponentBackground.h"

#include <QRect>
#include <QString>
#include <QStringList>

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
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    virtual void siteSettingsChanged();
    // Placed as an HTML layer above the movie in the Flash version.
    virtual bool isHtmlOverlay() const;
    virtual bool hasContent() const;
    virtual bool hasBackground() const;
    virtual void writeFlashVersion(GenerationContext *context, int zIndex);
    virtual void writeHtmlVersion(GenerationContext *context, int zIndex);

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

    ComponentBackground background;
    QStringList hidden_langs;
    QString unid;
    bool text_vector = false;
    // Set by the page before it writes: the component comes from its template or footer page.
    bool fromTemplate = false;
    QString pageKey;
};
