/*
 * Turns the runs of a tagged text into four outputs: the HTML block of the page, an indexable copy
 * with anchors, plain words and the Flash record. The overrides here receive a run, a finished
 * line or a stretch of empty lines and read the attributes in force through value() and
 * valueRef(). Work that repeats is kept: the current style and Flash tag under attributesIndex(),
 * and a table of styles and the last parsed link per thread.
 */
#include "components/text/PageHtmlFormatter.h"

#include "generation/GenerationContext.h"
#include "model/WebProject.h"
#include "text/RichTextConverter.h"
#include "util/Utils.h"
#include "util/WebText.h"
#include "values/HyperLink.h"
#include "values/TextStyle.h"

#include <QHash>
#include <QStringBuilder>

// Drops the fraction of the points first, then scales by 4/3 and rounds: 8 gives 10.67 and so 11,
// while 10.5 counts as 10 and gives 13.
int pointsToPixels(double points)
{
    return roundHalfUp(double(qint64(points)) * 4 / 3);
}

QString escapeAttributeValue(const QString &value)
{
    return toAttributeText(value);
}

namespace {

// Only the exact text "0" turns a style off; an empty value counts as on.
bool isSet(const QString &value)
{
    return value != QLatin1String("0");
}

// The link of a link code. The Flash record, the hidden copy and the block of a text are written
// one after the other from the same runs: the link read for the first serves the other two.
HyperLink parsedLink(const QString &code)
{
    thread_local QString lastCode;
    thread_local HyperLink last;
    // Equal size and equal data pointer mean the same shared buffer, which lastCode keeps alive,
    // so the characters are compared only when the pointers differ.
    if (code.size() != lastCode.size() || (code.constData() != lastCode.constData() && code != lastCode)) {
        // Starts from an empty link, so nothing of the previous one can remain in fields this code
        // does not set.
        last = HyperLink();
        last.setFromLinkCode(code);
        lastCode = code;
    }
    return last;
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

PageHtmlFormatter::PageHtmlFormatter(std::shared_ptr<const TaggedTextRuns> runs, GenerationContext *context,
                                     WebProject *project, const VrenkDataText *component)
    : TaggedTextFormatter(std::move(runs))
    , m_context(context)
    , m_project(project)
    , m_component(component)
{
}

QString PageHtmlFormatter::fontStyle(const QString &family, bool familyBold, bool familyItalic) const
{
    QString style = QLatin1String("font-size:") + QString::number(pointsToPixels(value(QStringLiteral("s")).toDouble()))
                    + QLatin1String("px;");
    // Bold can come from the tag or from the family name the caller has taken apart; either one is
    // enough.
    if (isSet(value(QStringLiteral("b"))) || familyBold)
        style += QLatin1String("font-weight:bold;");
    if (isSet(value(QStringLiteral("i"))) || familyItalic)
        style += QLatin1String("font-style:italic;");
    Q_UNUSED(family)
    return style;
}

QString PageHtmlFormatter::runStyle(bool linked) const
{
    bool bold = false;
    bool italic = false;
    const QString family = TextStyle::normalizeFamily(value(QStringLiteral("f")), &bold, &italic);
    QString style = QLatin1String("font-family:") + escapeAttributeValue(TextStyle::withGenericFamily(family))
                    + QLatin1Char(';') + fontStyle(family, bold, italic);
    // A linked run gets neither underline nor colour: an inline colour on the span would override
    // the one it inherits from the anchor around it.
    if (!linked) {
        if (isSet(value(QStringLiteral("u"))))
            style += QLatin1String("text-decoration:underline;");
        style += QLatin1String("color:") + escapeAttributeValue(value(QStringLiteral("c"))) + QLatin1Char(';');
    }
    return style;
}

const QString &PageHtmlFormatter::cachedRunStyle(bool linked)
{
    // Runs under unchanged attributes skip even the building of the key. The returned reference is
    // to m_style, so its text holds only until the next call.
    if (m_styleIndex == attributesIndex() && m_styleLinked == linked)
        return m_style;
    m_styleIndex = attributesIndex();
    m_styleLinked = linked;
    // The same few styles recur in every text of a site, and deriving one takes the family apart
    // several times: kept per thread, by the attributes it is made of.
    thread_local QHash<QString, QString> styles;
    QString key;
    key.reserve(48);
    key += QLatin1Char(linked ? 'l' : 't');
    for (const char16_t *name : {u"f", u"s", u"b", u"i", u"u", u"c"}) {
        // runStyle() does not read these two for a linked run, so links that differ only there
        // share one entry.
        if (linked && (name[0] == u'u' || name[0] == u'c'))
            continue;
        const QString &part = valueRef(QStringView(name));
        // The length has to fit the single 16-bit character put before the part; a longer part is
        // styled without the table.
        if (part.size() > 0xffff) {
            m_style = runStyle(linked);
            return m_style;
        }
        // Each part behind its length, so no two styles share a key.
        key += QChar(char16_t(part.size()));
        key += part;
    }
    auto found = styles.constFind(key);
    if (found == styles.constEnd()) {
        // The full table is emptied before the insert, so the iterator that insert() returns is
        // still valid when it is read below.
        if (styles.size() >= 1024)
            styles.clear();
        found = styles.insert(key, runStyle(linked));
    }
    m_style = found.value();
    return m_style;
}

void PageHtmlFormatter::appendRun(QString &line, const QString &run)
{
    if (run.isEmpty())
        return;
    const QString &lnk = valueRef(u"lnk");
    const QString &style = cachedRunStyle(!lnk.isEmpty());
    if (!lnk.isEmpty())
        line += QLatin1String("<a style=\"\" ") % parsedLink(lnk).hrefWithTarget(m_context, m_project) % QLatin1Char('>');
    line += QLatin1String("<span style=\"") % style % QLatin1String("\" >");
    // Double blanks keep their width: each pair becomes a blank and a non-breaking space.
    const QChar *data = run.constData();
    qsizetype copied = 0;
    // Pairs are taken from the left and do not overlap: of three blanks the first two become a
    // blank and a non-breaking space, and the third is copied as it is with the next stretch.
    for (qsizetype i = 0; i + 1 < run.size(); ++i) {
        if (data[i] == QLatin1Char(' ') && data[i + 1] == QLatin1Char(' ')) {
            line.append(data + copied, i - copied);
            line += QLatin1String(" &nbsp;");
            ++i;
            copied = i + 1;
        }
    }
    line.append(data + copied, run.size() - copied);
    line += QLatin1String("</span>");
    if (!lnk.isEmpty())
        line += QLatin1String("</a>");
}

void PageHtmlFormatter::appendLine(QString &out, const QString &line)
{
    out += QLatin1String("<div align=\"");
    out += escapeAttributeValue(valueRef(u"a"));
    out += QLatin1String("\">");
    out += line;
    out += QLatin1String("</div>");
}

// One div stands for the whole stretch: a count of 3 gives a non-breaking space and three line
// breaks. It carries the font in force, so the blank lines take their height from that font.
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

IndexHtmlFormatter::IndexHtmlFormatter(std::shared_ptr<const TaggedTextRuns> runs, GenerationContext *context)
    : TaggedTextFormatter(std::move(runs))
    , m_context(context)
{
}

void IndexHtmlFormatter::appendRun(QString &line, const QString &run)
{
    if (run.isEmpty())
        return;
    const QString &lnk = valueRef(u"lnk");
    if (lnk.isEmpty()) {
        line += run;
        line += QLatin1Char(' ');
        return;
    }
    WebProject *project = m_context ? m_context->getProject() : nullptr;
    line += QLatin1String("<a href=\"") % escapeAttributeValue(parsedLink(lnk).generatedUrl(m_context, project, 2))
            % QLatin1String("\">") % run % QLatin1String("</a>");
}

// The trailing blank keeps the words of neighbouring runs apart, since formatLine() adds nothing.
QString PlainTextFormatter::formatRun(const QString &run)
{
    return RichTextConverter::decodeEntities(run.toLatin1()) + QLatin1Char(' ');
}

FlashTextFormatter::FlashTextFormatter(const QString &input, GenerationContext *context)
    : TaggedTextFormatter(input)
    , m_context(context)
{
}

FlashTextFormatter::FlashTextFormatter(std::shared_ptr<const TaggedTextRuns> runs, GenerationContext *context)
    : TaggedTextFormatter(std::move(runs))
    , m_context(context)
{
}

void FlashTextFormatter::appendPiece(QString &out, QStringView piece) const
{
    if (m_encoded)
        appendHtmlEntities(out, piece);
    else
        out += piece;
}

void FlashTextFormatter::appendRun(QString &line, const QString &run)
{
    if (run.isEmpty())
        return;
    // The tag is kept in its final form, already encoded and with mapped sizes, and is rebuilt
    // only when the attributes change. setEncoded() and setSizeMap() therefore have to be called
    // before the first run.
    if (m_tagIndex != attributesIndex()) {
        m_tagIndex = attributesIndex();
        static const char16_t *const keys[] = {u"f", u"s", u"a", u"c", u"b", u"i", u"u", u"y"};
        QString tag;
        tag.reserve(96);
        tag += QLatin1Char('<');
        for (const char16_t *key : keys) {
            const QString &value = valueRef(QStringView(key));
            if (m_sizeMap && key[0] == u's' && sizeFromTag())
                tag += QStringView(key) % QLatin1Char('=') % m_sizeMap(value) % QLatin1Char(' ');
            else
                tag += QStringView(key) % QLatin1Char('=') % value % QLatin1Char(' ');
        }
        m_tag.resize(0);
        appendPiece(m_tag, tag);
    }
    line += m_tag;
    // The link follows the kept tag, which ends in a blank, and the bracket below closes the tag
    // with or without a link.
    const QString &lnk = valueRef(u"lnk");
    if (!lnk.isEmpty())
        appendPiece(line, QString(QLatin1String("lnk=") % parsedLink(lnk).linkCode(m_context) % QLatin1Char(' ')));
    line += m_encoded ? QLatin1String("&#62;") : QLatin1String(">");
    // Printable stretches go in whole; the rest is left out.
    const QChar *data = run.constData();
    const qsizetype size = run.size();
    qsizetype start = 0;
    QStringView printable = run;
    // start is the first character not yet copied, and 0 means nothing was left out so far. For
    // "a", a tab and "b", the tab at 1 copies "a" and sets start to 2, and the tail adds "b". A
    // run without such characters is never copied.
    for (qsizetype i = 0; i < size; ++i) {
        // Printable ASCII is asked about first: nearly every character of a text is.
        const char16_t c = data[i].unicode();
        if ((c >= 0x20 && c < 0x7f) || data[i].isPrint())
            continue;
        if (start == 0)
            m_printable.resize(0);
        m_printable.append(data + start, i - start);
        start = i + 1;
    }
    if (start > 0) {
        m_printable.append(data + start, size - start);
        printable = m_printable;
    }
    appendPiece(line, printable);
}

// When encoding, the ampersand of the line break reference becomes a reference itself, so decoding
// the value once gives the unencoded form back.
void FlashTextFormatter::appendLine(QString &out, const QString &line)
{
    out += line;
    out += m_encoded ? QLatin1String("&#38;#10;") : QLatin1String("&#10;");
}

void FlashTextFormatter::appendEmptyLines(QString &out, int count)
{
    for (int i = 0; i < count; ++i)
        out += m_encoded ? QLatin1String("&#38;#10;") : QLatin1String("&#10;");
}
