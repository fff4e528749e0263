#include "components/text/LinkVisitFormatter.h"

#include "generation/GlyphCollector.h"
#include "references/SiteVisitor.h"
#include "text/RichTextConverter.h"
#include "values/HyperLink.h"

#include <QUrl>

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

GlyphFormatter::GlyphFormatter(const QString &input, GlyphCollector *collector)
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
