#include "components/text/LinkVisitFormatter.h"

#include "references/GlyphSink.h"
#include "references/SiteVisitor.h"
#include "text/RichTextConverter.h"
#include "values/HyperLink.h"

#include <QUrl>

namespace {

// The value of the last "lnk" pair of a tag's blank-separated pairs, as the conversion reads
// them; the current link when the tag has none.
QStringView tagLink(QStringView body, QStringView current)
{
    // Most tags carry no link: without a "k" in it, a tag has no "lnk" key to read.
    if (!body.contains(QLatin1Char('k')))
        return current;
    forEachTagPair(body, [&current](QStringView key, QStringView, QStringView value, bool) {
        if (key == u"lnk")
            current = value;
    });
    return current;
}

} // namespace

QStringList taggedTextLinks(const QString &text)
{
    static const QString marker = currentTextFormatMarker();
    const QLatin1String separator("&#10;");
    if (!text.startsWith(marker))
        return {};
    // One pass over the tags, as the conversion reads them line by line: a tag is a "<" and the
    // first ">" after it on the same line, and a link holds for the one run after its tag, which
    // the next tag not at the line's start, or the line's end, closes.
    QStringList links;
    const QStringView all(text);
    const qsizetype size = all.size();
    qsizetype position = marker.size();
    for (;;) {
        const qsizetype lt = all.indexOf(QLatin1Char('<'), position);
        if (lt < 0)
            break;
        const qsizetype gt = all.indexOf(QLatin1Char('>'), lt);
        // No ">" at all: no later line holds a tag either.
        if (gt < 0)
            break;
        const QStringView body = all.mid(lt + 1, gt - lt - 1);
        const qsizetype lineEnd = indexOfAscii(body, separator, 0, 0);
        if (lineEnd >= 0) {
            // The "<" has no ">" on its line: the line's reading stops there, the next line's starts.
            position = lt + 1 + lineEnd + separator.size();
            continue;
        }
        position = gt + 1;
        const QStringView link = tagLink(body, QStringView());
        if (link.isEmpty())
            continue;
        // The run after the tag: none at the text's or the line's end, nor where another whole
        // tag follows at once; a "<" without its ">" on the line is run text.
        if (position >= size || all.mid(position).startsWith(separator))
            continue;
        if (all.at(position) == QLatin1Char('<')) {
            const qsizetype next = all.indexOf(QLatin1Char('>'), position);
            if (next >= 0 && indexOfAscii(all.mid(position, next - position), separator, 0, 0) < 0)
                continue;
        }
        links.append(link.toString());
    }
    return links;
}

LinkVisitFormatter::LinkVisitFormatter(const QString &input, SiteVisitor *visitor)
    : TaggedTextFormatter(input)
    , m_visitor(visitor)
{
}

bool LinkVisitFormatter::isRewriting() const
{
    const int kind = m_visitor ? m_visitor->kind() : 0;
    return kind == 11 || kind == 12 || kind == 13;
}

QString LinkVisitFormatter::header()
{
    return isRewriting() ? currentTextFormatMarker() : QString();
}

QString LinkVisitFormatter::formatRun(const QString &run)
{
    if (run.isEmpty())
        return {};
    const bool rewriting = isRewriting();
    QString out;
    if (rewriting)
        out = QLatin1Char('<') + attributeList();
    const QString lnk = value(QStringLiteral("lnk"));
    if (!lnk.isEmpty() && m_visitor) {
        HyperLink link;
        link.setFromLinkCode(lnk);
        if (m_visitor->visitHyperLink(link, m_visitor->ownerName()))
            m_linksChanged = true;
        if (rewriting && link.isDefined())
            out += QLatin1String("lnk=") + link.linkCode() + QLatin1Char(' ');
    }
    if (rewriting)
        out += QLatin1Char('>') + run;
    return out;
}

GlyphFormatter::GlyphFormatter(const QString &input, GlyphSink *collector)
    : TaggedTextFormatter(input)
    , m_collector(collector)
{
}

QString GlyphFormatter::formatRun(const QString &run)
{
    if (run.isEmpty() || !m_collector)
        return {};
    // Through the decoder that reads whole code points, like the plain-text form.
    m_collector->addText(RichTextConverter::decodeEntities(run.toLatin1()) + QLatin1Char('\n'),
                         value(QStringLiteral("b")) != QLatin1String("0"),
                         value(QStringLiteral("i")) != QLatin1String("0"),
                         QUrl::fromPercentEncoding(value(QStringLiteral("f")).toUtf8()));
    return {};
}
