#include "components/text/PageHtmlFormatter.h"

#include "generation/GenerationContext.h"
#include "text/RichTextConverter.h"
#include "util/Utils.h"
#include "util/WebText.h"
#include "values/HyperLink.h"
#include "values/TextStyle.h"

int pointsToPixels(double points)
{
    return roundHalfUp(double(qint64(points)) * 4 / 3);
}

QString escapeAttributeValue(const QString &value)
{
    return toAttributeText(value);
}

namespace {

bool isSet(const QString &value)
{
    return value != QLatin1String("0");
}

} // namespace

PageHtmlFormatter::PageHtmlFormatter(const QString &input, GenerationContext *context, WebProject *project,
                                     const VrenkDataText *component)
    : TaggedTextFormatter(input)
    , m_context(context)
    , m_project(project)
    , m_component(component)
{
}

QString PageHtmlFormatter::fontStyle(const QString &family, bool familyBold, bool familyItalic) const
{
    QString style = QLatin1String("font-size:") + QString::number(pointsToPixels(value(QStringLiteral("s")).toDouble()))
                    + QLatin1String("px;");
    if (isSet(value(QStringLiteral("b"))) || familyBold)
        style += QLatin1String("font-weight:bold;");
    if (isSet(value(QStringLiteral("i"))) || familyItalic)
        style += QLatin1String("font-style:italic;");
    Q_UNUSED(family)
    return style;
}

QString PageHtmlFormatter::formatRun(const QString &run)
{
    if (run.isEmpty())
        return {};
    // Stretches between double blanks are copied whole; a run without them is shared.
    QString text;
    qsizetype copied = 0;
    for (qsizetype i = 0; i + 1 < run.size(); ++i) {
        if (run.at(i) == QLatin1Char(' ') && run.at(i + 1) == QLatin1Char(' ')) {
            text.append(run.constData() + copied, i - copied);
            text += QLatin1String(" &nbsp;");
            ++i;
            copied = i + 1;
        }
    }
    if (copied == 0)
        text = run;
    else
        text.append(run.constData() + copied, run.size() - copied);
    bool bold = false;
    bool italic = false;
    const QString family = TextStyle::normalizeFamily(value(QStringLiteral("f")), &bold, &italic);
    QString style = QLatin1String("font-family:") + escapeAttributeValue(TextStyle::withGenericFamily(family))
                    + QLatin1Char(';') + fontStyle(family, bold, italic);
    const QString lnk = value(QStringLiteral("lnk"));
    if (lnk.isEmpty()) {
        if (isSet(value(QStringLiteral("u"))))
            style += QLatin1String("text-decoration:underline;");
        style += QLatin1String("color:") + escapeAttributeValue(value(QStringLiteral("c"))) + QLatin1Char(';');
        return QLatin1String("<span style=\"") + style + QLatin1String("\" >") + text + QLatin1String("</span>");
    }
    HyperLink link;
    link.setFromLinkCode(lnk);
    return QLatin1String("<a style=\"\" ") + link.hrefWithTarget(m_context, m_project) + QLatin1Char('>')
           + QLatin1String("<span style=\"") + style + QLatin1String("\" >") + text + QLatin1String("</span></a>");
}

QString PageHtmlFormatter::formatLine(const QString &content)
{
    return QLatin1String("<div align=\"") + escapeAttributeValue(value(QStringLiteral("a"))) + QLatin1String("\">")
           + content + QLatin1String("</div>");
}

QString PageHtmlFormatter::formatEmptyLines(int count)
{
    bool bold = false;
    bool italic = false;
    const QString family = TextStyle::decodeFamily(value(QStringLiteral("f")), &bold, &italic);
    const QString style = QLatin1String("font-family:")
                          + TextStyle::withGenericFamily(QLatin1Char('\'') + escapeAttributeValue(family)
                                                         + QLatin1Char('\''))
                          + QLatin1Char(';') + fontStyle(family, bold, italic);
    return QLatin1String("<div style=\"") + style + QLatin1String("\">&nbsp;") + QStringLiteral("<br>").repeated(count)
           + QLatin1String("</div>");
}

IndexHtmlFormatter::IndexHtmlFormatter(const QString &input, GenerationContext *context)
    : TaggedTextFormatter(input)
    , m_context(context)
{
}

QString IndexHtmlFormatter::formatRun(const QString &run)
{
    if (run.isEmpty())
        return {};
    const QString lnk = value(QStringLiteral("lnk"));
    if (lnk.isEmpty())
        return run + QLatin1Char(' ');
    HyperLink link;
    link.setFromLinkCode(lnk);
    WebProject *project = m_context ? m_context->getProject() : nullptr;
    return QLatin1String("<a href=\"") + escapeAttributeValue(link.generatedUrl(m_context, project, 2))
           + QLatin1String("\">") + run + QLatin1String("</a>");
}

QString PlainTextFormatter::formatRun(const QString &run)
{
    return RichTextConverter::decodeEntities(run.toLatin1()) + QLatin1Char(' ');
}

FlashTextFormatter::FlashTextFormatter(const QString &input, GenerationContext *context)
    : TaggedTextFormatter(input)
    , m_context(context)
{
}

QString FlashTextFormatter::formatRun(const QString &run)
{
    if (run.isEmpty())
        return {};
    QString out = QLatin1Char('<') + attributeList();
    const QString lnk = value(QStringLiteral("lnk"));
    if (!lnk.isEmpty()) {
        HyperLink link;
        link.setFromLinkCode(lnk);
        out += QLatin1String("lnk=") + link.linkCode(m_context) + QLatin1Char(' ');
    }
    out += QLatin1Char('>');
    // Printable stretches go in whole; the rest is left out.
    const QChar *data = run.constData();
    const qsizetype size = run.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (!data[i].isPrint()) {
            out.append(data + start, i - start);
            start = i + 1;
        }
    }
    out.append(data + start, size - start);
    return out;
}
