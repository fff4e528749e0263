/*
 * Registers what the text component adds to the shared registry: its inspector sheets, a lookup of
 * a component's blog and a maker of text components from pasted text.
 */
#include "components/text/TextKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/text/InspectorRichText.h"
#include "components/text/InspectorText_blog.h"
#include "components/text/InspectorText_general.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "inspector/WysiwygInspector.h"

namespace {

// Opens one pasted line; each use needs its own closing div.
const QString kDivOpen = QStringLiteral("<div style='font-family:Arial;font-size:13px;'>");

} // namespace

void registerTextKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorRichText>(220);
    registry.addSheet<InspectorText_general>(230);
    // The blog sheet's button comes after the hyperlink sheet's.
    registry.addSheet<InspectorText_blog>(290);
    // Gives no value for other component types and for texts whose blog is switched off, so
    // blog_id counts only while enabled_blog is set.
    registry.addBlogOfComponent([](const VrenkDataGeneric *component) -> std::optional<QString> {
        const auto *text = dynamic_cast<const VrenkDataText *>(component);
        if (!text || !text->enabled_blog)
            return std::nullopt;
        return text->blog_id;
    });
    registry.setPastedTextComponent([](const QString &pasted, const QString &language) {
        auto data = std::make_unique<VrenkDataText>();
        if (VrenkLanguageDataText *record = data->getLanguageData(language)) {
            QString text = pasted;
            text.replace(QChar(0x2028), QLatin1Char('\n'));
            // Split before escaping, so that each line gets its own div: "a", a line break and "b"
            // become two blocks, and an empty line an empty one.
            QStringList lines = text.split(QLatin1Char('\n'));
            // The pasted text is plain text: markup characters in it stay characters.
            for (QString &line : lines)
                line = line.toHtmlEscaped();
            record->text = kDivOpen + lines.join(QStringLiteral("</div>") + kDivOpen) + QStringLiteral("</div>");
        }
        return std::unique_ptr<ComponentDataBase>(std::move(data));
    });
}
