#include "components/text/VrenkLanguageDataText.h"

#include "components/text/LinkVisitFormatter.h"
#include "components/text/PageHtmlFormatter.h"
#include "components/text/TaggedTextFormatter.h"
#include "components/text/VrenkDataText.h"
#include "references/GlyphSink.h"
#include "references/SearchWordSink.h"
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

// Finds every "<prefix><digits><dots><digits><suffix>" from the start on, handing each to found
// with the position of the prefix, of the number and of the end of the suffix. Scanned by hand:
// a regular expression per text cost more than the rest of reading a page. The prefix is looked
// for by its last character, rare in a text's runs.
template <typename Found>
void scanSizes(const QString &text, QLatin1String prefix, QLatin1String suffix, Found found)
{
    const auto *data = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();
    qsizetype from = 0;
    qsizetype start;
    while ((start = indexOfAscii(text, prefix, prefix.size() - 1, from)) >= 0) {
        from = start + 1;
        qsizetype at = start + prefix.size();
        const qsizetype numberStart = at;
        while (at < size && isAsciiDigit(data[at]))
            ++at;
        if (at == numberStart)
            continue;
        while (at < size && data[at] == '.')
            ++at;
        while (at < size && isAsciiDigit(data[at]))
            ++at;
        if (!startsWithAt(data, size, at, suffix))
            continue;
        const qsizetype last = at + suffix.size();
        found(start, numberStart, at, last);
        from = last;
    }
}

// The number, rescaled, as it replaces the stored one.
QString rescaledNumber(QStringView number, bool toStoredScale)
{
    qsizetype digits = 0;
    qint64 whole = 0;
    while (digits < number.size() && isAsciiDigit(number.at(digits).unicode())) {
        whole = whole * 10 + (number.at(digits).unicode() - '0');
        ++digits;
    }
    double value = 0;
    if (number.size() == digits && digits <= 15) {
        value = double(whole);
    } else {
        bool ok = false;
        value = number.toDouble(&ok);
        if (!ok)
            value = 0;
    }
    return QString::number(qint64(VrenkLanguageDataText::scaleSizeValue(value, toStoredScale)));
}

// Replaces every "<prefix><digits><dots><digits><suffix>" by the prefix, the rescaled whole
// value and the suffix.
QString rescale(const QString &text, QLatin1String prefix, QLatin1String suffix, bool toStoredScale)
{
    QString out;
    qsizetype last = 0;
    bool matched = false;
    scanSizes(text, prefix, suffix, [&](qsizetype start, qsizetype numberStart, qsizetype numberEnd, qsizetype end) {
        if (!matched) {
            out.reserve(text.size() + 16);
            matched = true;
        }
        out.append(QStringView(text).mid(last, start - last));
        out.append(prefix);
        out.append(rescaledNumber(QStringView(text).mid(numberStart, numberEnd - numberStart), toStoredScale));
        out.append(suffix);
        last = end;
    });
    if (!matched)
        return text;
    out.append(QStringView(text).mid(last));
    return out;
}

// The size a tag gave, at the stored scale.
QString storedScaleSize(const QString &size)
{
    return rescaledNumber(size, true);
}

// The runs of the texts read last: a page writes each text's Flash record, its hidden copy and
// its HTML block one after the other.
struct ReadText
{
    QString text;
    std::shared_ptr<const TaggedTextRuns> runs;
    // Whether the stored scale has been looked at; the text read again at the stored scale
    // where a rescale would change more than the sizes of its tags.
    bool storedScaleChecked = false;
    std::shared_ptr<const TaggedTextRuns> storedScale;
};

ReadText &readText(const QString &text)
{
    thread_local QList<ReadText> recent;
    for (ReadText &entry : recent) {
        // The same characters when they are the same shared data: a kept copy cannot change.
        if (entry.text.size() == text.size() && (entry.text.constData() == text.constData() || entry.text == text))
            return entry;
    }
    if (recent.size() >= 4)
        recent.removeFirst();
    recent.append({text, std::make_shared<const TaggedTextRuns>(text), false, {}});
    return recent.last();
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

std::shared_ptr<const TaggedTextRuns> VrenkLanguageDataText::runs() const
{
    return readText(text).runs;
}

const QStringList &VrenkLanguageDataText::links() const
{
    // The same characters when they are the same shared data: a kept copy cannot change.
    if (m_linksText.isNull() || m_linksText.constData() != text.constData() || m_linksText.size() != text.size()) {
        m_links = taggedTextLinks(text);
        m_linksText = text;
    }
    return m_links;
}

QString VrenkLanguageDataText::getEncodedFlashText(GenerationContext *context) const
{
    ReadText &read = readText(text);
    if (!read.storedScaleChecked) {
        // Where the only numbers a rescale finds are the sizes of the tags, the runs already read
        // are written with their sizes mapped as they go; anything else is read again rescaled.
        read.storedScaleChecked = true;
        qsizetype found = 0;
        scanSizes(text, QLatin1String("s="), QLatin1String(" "), [&](qsizetype, qsizetype, qsizetype, qsizetype) { ++found; });
        if (!read.runs->isValid() || found != read.runs->sizeValueCount())
            read.storedScale = std::make_shared<const TaggedTextRuns>(scaleTextSizes(text, true));
    }
    FlashTextFormatter formatter(read.storedScale ? read.storedScale : read.runs, context);
    if (!read.storedScale)
        formatter.setSizeMap(storedScaleSize);
    formatter.setEncoded(true);
    formatter.convert();
    return formatter.result();
}

QString VrenkLanguageDataText::getIndexHtmlText(GenerationContext *context) const
{
    IndexHtmlFormatter formatter(runs(), context);
    formatter.convert();
    return formatter.result();
}

QString VrenkLanguageDataText::getHtmlText(GenerationContext *context, const VrenkDataText *component) const
{
    PageHtmlFormatter formatter(runs(), context, context ? context->getProject() : nullptr, component);
    formatter.convert();
    return formatter.result();
}

QString VrenkLanguageDataText::getPlainText() const
{
    PlainTextFormatter formatter(runs());
    formatter.convert();
    return formatter.result();
}

void VrenkLanguageDataText::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    if (visitor->kind() == 17) {
        const auto *component = dynamic_cast<const VrenkDataText *>(visitor->currentData());
        GlyphSink *collector = visitor->glyphCollector();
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
        if (SearchWordSink *collector = visitor->searchWordCollector())
            collector->addText(lang, getPlainText(), QString(), 3);
        return;
    }
    if (!visitor->visitsHyperLinks())
        return;
    // Only texts with links have anything for the visitor; the passes that only read links
    // are handed them without the text being converted.
    const QStringList links = this->links();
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
