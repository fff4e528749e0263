/*
 * Declares the background record of a page, which also carries its template, footer, work area and
 * head code. Empty strings mean "not set" for the template and the footer, and the query methods
 * rest on that. The data members are public, so they can be changed without passing through the
 * setters.
 */
#pragma once

#include "references/ImageReference.h"
#include "values/PageSize.h"
#include "values/VrenkColor.h"
#include "records/XmlMapping.h"

#include <QString>

class GenerationPass;
class SiteVisitor;

// The background of a page with the page settings that travel with it:
// template, work area, footer page, custom file name and head code.
class PageBackground : public XmlMapping
{
public:
    PageBackground();

    void map(XmlMappingStream &stream) override;

    ImageReference &image() { return img; }
    QString imageRef() const { return img.getRef(); }
    void setImage(const QString &resourcePath);
    VrenkColor &color() { return m_color; }
    void setColor(const VrenkColor &color) { m_color = color; }
    // A template also changes what acceptVisitor() reports: the page's own picture and footer are
    // then left out.
    bool usesTemplate() const { return !template_name.isEmpty(); }
    QString templateName() const { return template_name; }
    void setTemplateName(const QString &name) { template_name = name; }
    bool hasPageFooter() const { return !page_footer.isEmpty(); }
    QString pageFooter() const { return page_footer; }
    void setPageFooter(const QString &name) { page_footer = name; }
    void setFixedAttachment(bool fixed) { m_fixedAttachment = fixed; }
    bool isFixedAttachment() const { return m_fixedAttachment; }
    PageSize &workspace() { return m_workspace; }
    // Takes over the size and the centring flag, the two values a PageSize holds.
    void setWorkspace(const PageSize &workspace);

    // The owner name is handed unchanged to each visitor call.
    void acceptVisitor(SiteVisitor *visitor, const QString &ownerName);
    // Style of the generated page's body.
    QString toCss(GenerationPass &context);

    VrenkColor m_color;
    ImageReference img;
    bool m_fixedAttachment = false;
    QString template_name;
    QString page_footer;
    QString custom_page_name;
    QString head_code;
    PageSize m_workspace;
};
