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
#include "values/HyperLink.h"


XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataText)

namespace {

const QString kOldMarker = QStringLiteral("<vrenk_text_01>");
const QString kMarker = QStringLiteral("<vrenk_text_02>");

bool isAsciiDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}

bool startsWithAt(const char16_t *text, qsizetype size, qsizetype at, QLatin1String word)
{
    if (size - at < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (text[at + i] != char16_t(uchar(word.at(i).toLatin1())))
            return false;
    }
    return true;
}

// Replaces every "<prefix><digits><dots><digits><suffix>" by the prefix, the rescaled whole
// value and the suffix. Scanned by hand: a regular expression per text cost more than the rest
// of reading a page.
QString rescale(const QString &text, QLatin1String prefix, QLatin1String suffix, bool toStoredScale)
{
    const auto *data = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    const char16_t first = char16_t(uchar(prefix.at(0).toLatin1()));
    QString out;
    qsizetype last = 0;
    bool matched = false;
    for (qsizetype start = 0; start < size; ++start) {
        if (data[start] != first || !startsWithAt(data, size, start, prefix))
            continue;
        qsizetype at = start + prefix.size();
        const qsizetype numberStart = at;
        qint64 whole = 0;
        while (at < size && isAsciiDigit(data[at])) {
            whole = whole * 10 + (data[at] - '0');
            ++at;
        }
        if (at == numberStart)
            continue;
        const qsizetype digits = at - numberStart;
        while (at < size && data[at] == '.')
            ++at;
        while (at < size && isAsciiDigit(data[at]))
            ++at;
        if (!startsWithAt(data, size, at, suffix))
            continue;
        if (!matched) {
            out.reserve(size + 16);
            matched = true;
        }
        out.append(QStringView(text).mid(last, start - last));
        double value = 0;
        if (at - numberStart == digits && digits <= 15) {
            value = double(whole);
        } else {
            bool ok = false;
            value = QStringView(text).mid(numberStart, at - numberStart).toDouble(&ok);
            if (!ok)
                value = 0;
        }
        const double scaled = VrenkLanguageDataText::scaleSizeValue(value, toStoredScale);
        out.append(prefix);
        out.append(QString::number(qint64(scaled)));
        out.append(suffix);
        last = at + suffix.size();
        start = last - 1;
    }
    if (!matched)
        return text;
    out.append(QStringView(text).mid(last));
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
    if (!visitor->visitsHyperLinks())
        return;
    // Only texts with links have anything for the visitor; the passes that only read links
    // are handed them without the text being converted.
    const QStringList links = taggedTextLinks(text);
    if (links.isEmpty())
        return;
    LinkVisitFormatter formatter(text, visitor);
    if (!formatter.isRewriting()) {
        for (const QString &code : links) {
            HyperLink link;
            link.setFromLinkCode(code);
            visitor->visitHyperLink(link, visitor->ownerName());
        }
        return;
    }
    formatter.convert();
    if (formatter.linksChanged())
        text = formatter.result();
}
