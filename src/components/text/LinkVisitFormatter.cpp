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
    // Every tag that carries a link holds "lnk=": most texts need no reading at all, and only
    // the lines that hold one are read. Found by its "k", rarer in a text than the "=" of every
    // pair of every tag.
    if (!text.startsWith(marker))
        return {};
    qsizetype found = indexOfAscii(text, QLatin1String("lnk="), 2, marker.size());
    if (found < 0)
        return {};
    QStringList links;
    const QStringView all(text);
    while (found >= 0) {
        const qsizetype before = all.lastIndexOf(separator, found);
        const qsizetype position = before < 0 ? marker.size() : before + separator.size();
        const qsizetype end = indexOfAscii(all, separator, 0, found);
        const QStringView line = all.mid(position, end < 0 ? all.size() - position : end - position);
        // A link holds for the one run after its tag: the next tag not at the line's start, or
        // the line's end, closes it.
        QStringView link;
        qsizetype runStart = 0;
        for (;;) {
            const qsizetype lt = line.indexOf(QLatin1Char('<'), runStart);
            if (lt < 0)
                break;
            const qsizetype gt = line.indexOf(QLatin1Char('>'), lt);
            if (gt < 0)
                break;
            if (lt > 0) {
                if (lt > runStart && !link.isEmpty())
                    links.append(link.toString());
                link = QStringView();
            }
            link = tagLink(line.mid(lt + 1, gt - lt - 1), link);
            runStart = gt + 1;
        }
        if (runStart < line.size() && !link.isEmpty())
            links.append(link.toString());
        found = end < 0 ? -1 : indexOfAscii(all, QLatin1String("lnk="), 2, end + separator.size());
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
