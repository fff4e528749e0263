/*
 * Turns the HTML of older text records into current tagged text. A new VrenkDataText is built
 * first, then the HTML of each language is laid out in a document as wide as the new component's
 * text area and read back as tagged text. Stored records enter through convertToCurrent, while
 * HTML generated from another kind of record comes straight to convertToText, which then rewrites
 * more of it. Font sizes pass through one rewriting function on reading, on writing and in that
 * conversion, which leaves them in points.
 */
#include "components/text/WebCompTextData.h"

#include "components/text/TaggedTextFormatter.h"
#include "components/text/TextCompDocument.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>

XML_MAPPING_REGISTER_CLASS(LanguageDependantDataText)
XML_MAPPING_REGISTER_CLASS(WebCompTextData)

namespace {

// Two significant digits in the C locale, as "%.2g" gives them; from 99.5 up that would be
// an exponent, which a style ignores, so the whole number is written instead.
QString twoDigitNumber(double value)
{
    // For example 99.4 is written as 99 and 99.5 as 100, where two significant digits would give
    // 1e+02.
    if (value >= 99.5)
        return QString::number(qint64(std::floor(value + 0.5)));
    // to_chars writes no terminating zero, so the length has to come from the returned pointer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 2);
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

// Inside every STYLE attribute value, "color:" gains the "#" that generated runs leave out.
QString hashStyleColours(const QString &html)
{
    // The captured group includes its quotes, so the whole value can be replaced without losing
    // them. Either kind of quote may enclose the other.
    static const QRegularExpression attribute(QStringLiteral("\\bstyle\\s*=\\s*(\"[^\"]*\"|'[^']*')"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString out;
    qsizetype from = 0;
    QRegularExpressionMatch match = attribute.match(html, from);
    while (match.hasMatch()) {
        out += QStringView(html).mid(from, match.capturedStart(1) - from);
        out += match.captured(1).replace(QLatin1String("color:"), QLatin1String("color:#"));
        from = match.capturedEnd(1);
        match = attribute.match(html, from);
    }
    // A match ends beyond position 0, so this holds only when no style attribute was found.
    if (from == 0)
        return html;
    out += QStringView(html).mid(from);
    return out;
}

} // namespace

// A record of another class, or null, leaves this one unchanged.
XmlMapping *LanguageDependantDataText::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const LanguageDependantDataText *>(other)) {
        m_lang = source->m_lang;
        m_text = source->m_text;
    }
    return this;
}

void LanguageDependantDataText::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    if (stream.isReading()) {
        QString text;
        mapString(stream, QStringLiteral("text"), &text);
        m_text = WebCompTextData::rewritePtFontSizes(text);
    } else {
        QString text = WebCompTextData::rewritePtFontSizes(m_text);
        mapString(stream, QStringLiteral("text"), &text);
    }
}

XmlMapping *WebCompTextData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompTextData *>(other)) {
        copyBaseFrom(source);
        data_depend_lang = source->data_depend_lang;
        data.copyFrom(&source->data);
    }
    return this;
}

const char *WebCompTextData::languageDataClassName() const
{
    return "LanguageDependantDataText";
}

void WebCompTextData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("data"), data);
}

XmlMapping *WebCompTextData::convertToCurrent(double version)
{
    // Stored HTML has just its line breaks replaced before layout; its colours are taken as they
    // stand.
    return convertToText(version, false);
}

// Returns null when no current component can be created for the version. Otherwise the base,
// background and text properties are carried over first, and then the languages one by one. An
// entry that is not an older text is noted on the page and skipped, so one bad entry does not stop
// the others.
VrenkDataText *WebCompTextData::convertToText(double version, bool generatedHtml)
{
    auto *current = createCurrent<VrenkDataText>(version, QStringLiteral("VrenkDataText"));
    if (!current)
        return nullptr;
    transferBase(current, false, false);
    current->background = bg_properties;
    current->background.fixInvalidColors();
    current->data.copyFrom(&data);
    // Read once the base, background and properties are in place, since this width decides how
    // every language is laid out.
    const int width = current->getTextRect().width();

    for (LanguageDependantData *entry : data_depend_lang.items()) {
        auto *old = dynamic_cast<LanguageDependantDataText *>(entry);
        if (!old) {
            noteSkippedLanguageEntry(this, entry);
            continue;
        }
        VrenkLanguageDataText *target = current->getLanguageData(old->lang());
        if (!target)
            continue;
        QString html = old->text();
        if (generatedHtml) {
            // HTML that starts as a whole document skips these rewrites and is laid out unchanged.
            if (!html.startsWith(QLatin1String("<html"))) {
                html.replace(QLatin1String("<br />"), QLatin1String(" <br><div>&nbsp;</div>"));
                html.replace(QLatin1String("<br>"), QLatin1String(" <br><div>&nbsp;</div>"));
                // For example style="color:ff0000" becomes style="color:#ff0000", the form a style
                // needs to be understood as a hexadecimal colour.
                html = rewritePtFontSizes(hashStyleColours(html));
                // Stored back before the dump below is taken, so that the dump carries the
                // rewritten HTML too.
                old->setText(html);
            }
        } else {
            html.replace(QLatin1String("<br />"), QLatin1String(" <div>&nbsp;</div>"));
            html.replace(QLatin1String("<br>"), QLatin1String(" <div>&nbsp;</div>"));
        }
        // The entry's fields travel as an XML dump, which still holds the older HTML under "text".
        // The tagged text must therefore be assigned afterwards, at the end of this loop.
        target->fromString(old->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));

        TextCompDocument document;
        const QSizeF page(width, 100000);
        document.setPageSize(page);
        document.setTextWidth(width);
        document.setHtml(html);
        // The size is set again after loading, so that the document is at the component's width
        // when its text is read back.
        document.setPageSize(page);
        document.setTextWidth(width);
        target->text = documentToTaggedText(&document);
    }
    return current;
}

// A null entry is reported under the owner's class name. Without an owner or a page there is
// nowhere to note it, and nothing happens.
void noteSkippedLanguageEntry(WebCompData *owner, const LanguageDependantData *entry)
{
    // Only a damaged file holds such an entry.
    if (WebPageData *page = owner ? owner->parentPage() : nullptr)
        page->noteUnreadType(entry ? entry->className() : owner->className());
}

QString WebCompTextData::rewritePtFontSizes(const QString &text)
{
    return rewriteFontSizes(text, QStringLiteral("pt"), 1.0);
}

QString WebCompTextData::rewriteFontSizes(const QString &text, const QString &unit, double factor)
{
    // The unit is part of the pattern, so the expression is built on each call. The closing
    // semicolon is required: a size that ends its style without one is left alone.
    const QRegularExpression size(QStringLiteral("font-size:(\\d+\\.*\\d*") + unit + QStringLiteral(");"),
                                  QRegularExpression::InvertedGreedinessOption);
    QString out;
    qsizetype from = 0;
    QRegularExpressionMatch match = size.match(text, from);
    while (match.hasMatch()) {
        out += QStringView(text).mid(from, match.capturedStart() - from);
        // The capture holds number and unit together, so the unit is cut off. With px and 0.75,
        // "font-size:13px;" gives 9.75 and is written as "font-size:9.8pt;".
        const QString number = match.captured(1).chopped(unit.size());
        bool ok = false;
        double value = number.toDouble(&ok);
        // The pattern lets several dots through, as in "12..5", which is no number and becomes 0.
        if (!ok)
            value = 0;
        out += QLatin1String("font-size:") + twoDigitNumber(value * factor) + QLatin1String("pt;");
        from = match.capturedEnd();
        match = size.match(text, from);
    }
    if (from == 0)
        return text;
    out += QStringView(text).mid(from);
    return out;
}
