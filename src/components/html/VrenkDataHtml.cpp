#include "components/html/VrenkDataHtml.h"

#include "app/ApplicationSettings.h"
#include "components/html/VrenkModuleHtml.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "model/ProjectContext.h"
#include "references/SiteVisitor.h"
#include "util/WebText.h"

#include <QBrush>
#include <QTextCursor>
#include <QTextDocument>

XML_MAPPING_REGISTER_CLASS(VrenkDataHtml)

namespace {

// Rich text saved by the text document carries this marker in its head.
const QString kRichTextMarker = QStringLiteral("<meta name=\"qrichtext");

// The code as the text document reads it: characters of dark green runs escaped for a
// script string, those of dark red runs as character references.
QString decodeText(const QString &code)
{
    QTextDocument document;
    const bool rich = code.contains(kRichTextMarker);
    if (rich)
        document.setHtml(code);
    else
        document.setPlainText(code);
    const QString plain = document.toPlainText();
    // Plain text has no foreground: every character stays.
    if (!rich)
        return plain;
    const QBrush green(Qt::darkGreen);
    const QBrush red(Qt::darkRed);
    QTextCursor cursor(&document);
    QString text;
    text.reserve(plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i) {
        cursor.setPosition(int(i + 1));
        const QBrush foreground = cursor.charFormat().brushProperty(QTextFormat::ForegroundBrush);
        const QString character(plain.at(i));
        if (foreground == green)
            text += toJavaScriptString(character);
        else if (foreground == red)
            text += VrenkDataHtml::encodeNonAscii(character);
        else
            text += character;
    }
    return text;
}

} // namespace

VrenkDataHtml::VrenkDataHtml()
{
    setSize(QSize(100, 100));
}

VrenkDataHtml::~VrenkDataHtml() = default;

XmlMapping *VrenkDataHtml::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkDataHtml *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataHtml::createModule()
{
    return new VrenkModuleHtml;
}

void VrenkDataHtml::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("html_data"), html_data);
    mapString(stream, QStringLiteral("html_desc"), &html_desc);
    mapBool(stream, QStringLiteral("enabled_preview"), &enabled_preview);
}

void VrenkDataHtml::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    // The files the code names are published with the page and found where used.
    html_data.acceptVisitor(visitor);
}

bool VrenkDataHtml::isHtmlOverlay() const
{
    return true;
}

bool VrenkDataHtml::hasContent() const
{
    return html_data.isActive();
}

QString VrenkDataHtml::encodeNonAscii(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() > 127)
            out += QLatin1String("&#") + QString::number(c.unicode()) + QLatin1Char(';');
        else
            out += c;
    }
    return out;
}

QString VrenkDataHtml::buildHtmlCode(GenerationContext *context) const
{
    if (!html_data.isActive())
        return QString();
    QString text = decodeText(html_data.code());

    // Both spellings of the marker: older code had its prefix turned into the current one.
    text.remove(HtmlCodeData::currentInvalidMarker);
    text.remove(HtmlCodeData::invalidMarker);

    QString folder;
    if (context && context->isPreview()) {
        ProjectContext *project = context->getProjectContext();
        folder = QLatin1String("file://") + (project ? project->filesPath() : QString());
    } else {
        folder = ApplicationSettings::getSiteFilesFolderName() + QLatin1Char('/');
    }
    QString resolved;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = HtmlCodeData::internalUrlPattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        resolved += QStringView(text).mid(copied, match.capturedStart() - copied);
        resolved += folder + match.captured(1);
        copied = match.capturedEnd();
    }
    resolved += QStringView(text).mid(copied);

    // Variables after the tokens, so that a variable can never form a token.
    if (context) {
        if (ProjectGeneration *generation = context->getProjectGeneration())
            generation->substituteGenerationVariables(context, resolved);
    }
    return QLatin1String("\n<!--BEGIN CUSTOM HTML CODE-->\n") + resolved
           + QLatin1String("\n<!--END CUSTOM HTML CODE-->\n");
}

void VrenkDataHtml::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context || !context->isOutputEnabled())
        return;
    writeHtmlBegin(context, zIndex, false);
    context->writeHtmlVersion(buildHtmlCode(context));
    writeHtmlEnd(context);
}

void VrenkDataHtml::writeFlashVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    // Only an HTML layer over the movie: nothing goes into the page's data file.
    writeHtmlOverlayBegin(context, zIndex);
    if (context->isOutputEnabled())
        context->write(buildHtmlCode(context));
    writeHtmlOverlayEnd(context);
}
