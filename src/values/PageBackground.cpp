/*
 * Stores a page's background and the settings kept with it, reports the names and picture it
 * refers to, and writes the CSS for the page body. Generation goes through toCss(), which
 * registers the picture with the run and then builds the declarations.
 */
#include "values/PageBackground.h"

#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "references/GenerationPass.h"
#include "references/GenerationRun.h"

PageBackground::PageBackground()
    : m_color(QColor(255, 255, 255))
{
}

void PageBackground::map(XmlMappingStream &stream)
{
    // When saving, an empty picture reference is left out; when loading, the entry is always asked
    // for.
    if (stream.isReading() || !img.getRef().isEmpty())
        mapObject(stream, QStringLiteral("img"), img);
    mapObject(stream, QStringLiteral("color"), m_color);
    // Pages never keep an invisible background colour.
    if (stream.isReading() && (!m_color.isValid() || m_color.opacity() == 0))
        m_color.setColor(QColor(255, 255, 255));
    mapString(stream, QStringLiteral("template_name"), &template_name);
    mapObject(stream, QStringLiteral("workspace"), m_workspace);
    mapString(stream, QStringLiteral("page_footer"), &page_footer);
    mapString(stream, QStringLiteral("custom_page_name"), &custom_page_name);
    mapString(stream, QStringLiteral("head_code"), &head_code);
}

void PageBackground::setImage(const QString &resourcePath)
{
    img = ImageReference(resourcePath);
    img.setModified(true);
    img.commitModification();
}

void PageBackground::setWorkspace(const PageSize &workspace)
{
    m_workspace.setSize(workspace.size());
    m_workspace.setCentered(workspace.isCentered());
}

void PageBackground::acceptVisitor(SiteVisitor *visitor, const QString &ownerName)
{
    if (!visitor)
        return;
    // Visited even when empty; the visitor gets the name itself together with the owner's name.
    visitor->visitPageName(template_name, ownerName);
    // A page based on a template shows the template's picture and footer.
    if (template_name.isEmpty()) {
        visitor->visitImageReference(img, ownerName);
        visitor->visitPageName(page_footer, ownerName);
    }
}

QString PageBackground::toCss(GenerationPass &context)
{
    // Comes before the output check, so that a pass with output switched off still registers the
    // picture.
    if (GenerationRun *generation = context.generationRun())
        generation->registerImage(&context, &img, ImageGenerationOptions());
    if (!context.isOutputEnabled())
        return QString();
    QString css;
    if (!img.getRef().isEmpty())
        css += QLatin1String("background-image:url(") + img.getUrl(&context, true, false) + QLatin1String(");");
    const QColor color = m_color.color();
    // name() gives the form #rrggbb, so white becomes "background-color:#ffffff;" and an alpha
    // value is not written.
    if (color.isValid())
        css += QLatin1String("background-color:") + color.name() + QLatin1Char(';');
    if (m_fixedAttachment)
        css += QLatin1String("background-attachment:fixed;");
    return css;
}
