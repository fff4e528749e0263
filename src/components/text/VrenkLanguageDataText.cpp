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


XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataText)

namespace {

const QString kOldMarker = QStringLiteral("<vrenk_text_01>");
const QString kMarker = QStringLiteral("<vrenk_text_02>");

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Replaces every "<prefix><digits><dots><digits><suffix>" by the prefix, the rescaled whole
// value and the suffix. Scanned by hand: a regular expression per text cost more than the rest
// of reading a page.
QString rescale(const QString &text, QLatin1String prefix, QLatin1String suffix, bool toStoredScale)
{
    QString out;
    qsizetype last = 0;
    bool matched = false;
    const qsizetype size = text.size();
    qsizetype from = 0;
    while (true) {
        const qsizetype start = text.indexOf(prefix, from);
        if (start < 0)
            break;
        from = start + 1;
        qsizetype at = start + prefix.size();
        const qsizetype numberStart = at;
        while (at < size && isAsciiDigit(text.at(at)))
            ++at;
        if (at == numberStart)
            continue;
        while (at < size && text.at(at) == QLatin1Char('.'))
            ++at;
        while (at < size && isAsciiDigit(text.at(at)))
            ++at;
        if (!QStringView(text).mid(at).startsWith(suffix))
            continue;
        matched = true;
        out += QStringView(text).mid(last, start - last);
        bool ok = false;
        double value = QStringView(text).mid(numberStart, at - numberStart).toDouble(&ok);
        if (!ok)
            value = 0;
        const double scaled = VrenkLanguageDataText::scaleSizeValue(value, toStoredScale);
        out += prefix + QString::number(qint64(scaled)) + suffix;
        last = at + suffix.size();
        from = last;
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
    return rescale(taggedText, QLatin1String("s="), QLatin1String(" "), toStoredScale);
}

QString VrenkLanguageDataText::scaleCssFontSizes(const QString &html, bool toStoredScale)
{
    return rescale(html, QLatin1String("font-size:"), QLatin1String("pt;"), toStoredScale);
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
