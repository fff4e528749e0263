#include "components/text/VrenkLanguageDataText.h"

#include "components/text/LinkVisitFormatter.h"
#include "components/text/PageHtmlFormatter.h"
#include "components/text/VrenkDataText.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchWordCollector.h"
#include "references/SiteVisitor.h"
#include "util/Translations.h"
#include "generation/GenerationContext.h"
#include "records/XmlMappingStream.h"
#include "util/Utils.h"

#include <QRegularExpression>

XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataText)

namespace {

const QString kOldMarker = QStringLiteral("<vrenk_text_01>");
const QString kMarker = QStringLiteral("<vrenk_text_02>");

// Replaces the captured number of every match by its rescaled whole value.
QString rescale(const QString &text, const QRegularExpression &pattern, const QString &prefix,
                const QString &suffix, int unitLength, bool toStoredScale)
{
    QString out;
    int last = 0;
    bool matched = false;
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        matched = true;
        out += QStringView(text).mid(last, match.capturedStart() - last);
        QString number = match.captured(1);
        number.chop(unitLength);
        bool ok = false;
        double size = number.toDouble(&ok);
        if (!ok)
            size = 0;
        const double scaled = VrenkLanguageDataText::scaleSizeValue(size, toStoredScale);
        out += prefix + QString::number(qint64(scaled)) + suffix;
        last = match.capturedEnd();
    }
    if (!matched)
        return text;
    out += QStringView(text).mid(last);
    return out;
}

} // namespace

VrenkLanguageDataText::VrenkLanguageDataText() = default;
VrenkLanguageDataText::~VrenkLanguageDataText() = default;

XmlMapping *VrenkLanguageDataText::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkLanguageDataText *>(other)) {
        lang = source->lang;
        text = source->text;
    }
    return this;
}

void VrenkLanguageDataText::map(XmlMappingStream &stream)
{
    LanguageDataBase::map(stream);
    if (stream.isReading()) {
        QString working;
        mapString(stream, QStringLiteral("text"), &working);
        if (working.startsWith(kOldMarker)) {
            working = scaleTextSizes(working, true);
            working.replace(kOldMarker, kMarker);
        }
        if (working.startsWith(kMarker))
            working = scaleTextSizes(working, false);
        text = working;
    } else {
        QString stored = scaleTextSizes(text, true);
        mapString(stream, QStringLiteral("text"), &stored);
    }
}

QString VrenkLanguageDataText::scaleTextSizes(const QString &taggedText, bool toStoredScale) const
{
    static const QRegularExpression pattern(QStringLiteral("s=(\\d+\\.*\\d*) "),
                                            QRegularExpression::InvertedGreedinessOption);
    return rescale(taggedText, pattern, QStringLiteral("s="), QStringLiteral(" "), 0, toStoredScale);
}

QString VrenkLanguageDataText::scaleCssFontSizes(const QString &html, bool toStoredScale)
{
    static const QRegularExpression pattern(QStringLiteral("font-size:(\\d+\\.*\\d*pt);"),
                                            QRegularExpression::InvertedGreedinessOption);
    return rescale(html, pattern, QStringLiteral("font-size:"), QStringLiteral("pt;"), 2, toStoredScale);
}

double VrenkLanguageDataText::scaleSizeValue(double size, bool toStoredScale)
{
    const double product = toStoredScale ? size * 4 / 3 : size * 3 * 0.25;
    return double(roundHalfUp(product));
}

QString VrenkLanguageDataText::getFlashText(GenerationContext *context) const
{
    FlashTextFormatter formatter(scaleTextSizes(text, true), context);
    formatter.convert();
    return formatter.result();
}

QString VrenkLanguageDataText::getIndexHtmlText(GenerationContext *context) const
{
    IndexHtmlFormatter formatter(text, context);
    formatter.convert();
    return formatter.result();
}

QString VrenkLanguageDataText::getHtmlText(GenerationContext *context, const VrenkDataText *component) const
{
    PageHtmlFormatter formatter(text, context, context ? context->getProject() : nullptr, component);
    formatter.convert();
    return formatter.result();
}

QString VrenkLanguageDataText::getPlainText() const
{
    PlainTextFormatter formatter(text);
    formatter.convert();
    return formatter.result();
}

void VrenkLanguageDataText::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    if (visitor->kind() == 17) {
        const auto *component = dynamic_cast<const VrenkDataText *>(visitor->currentData());
        GlyphCollector *collector = visitor->glyphCollector();
        if (!component || !component->useVectorText() || !collector)
            return;
        if (component->enabled_blog) {
            const QString label =
                Translations::translateInLanguage("WebCommonMessages", "label_message(s)", getLanguageCode());
            collector->addText(QStringLiteral("0123456789(*) ") + label, false, false, QStringLiteral("Arial"));
        }
        GlyphFormatter formatter(text, collector);
        formatter.convert();
        return;
    }
    if (visitor->kind() == 18) {
        if (SearchWordCollector *collector = visitor->searchWordCollector())
            collector->addText(lang, getPlainText(), QString(), 3);
        return;
    }
    LinkVisitFormatter formatter(text, visitor);
    formatter.convert();
    if (formatter.linksChanged())
        text = formatter.result();
}
