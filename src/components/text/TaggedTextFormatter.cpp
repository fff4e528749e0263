#include "components/text/TaggedTextFormatter.h"

#include "util/Utils.h"
#include "util/WebText.h"
#include "values/HyperLink.h"

#include <QAbstractTextDocumentLayout>
#include <QStringBuilder>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>

namespace {

const QString kLineSeparator = QStringLiteral("&#10;");

QString taggedRunText(const QString &text)
{
    QString out;
    // Whole code points, so a character outside the basic plane keeps one reference.
    for (char32_t code : text.toUcs4()) {
        if (code == 0x2028)
            continue;
        if (!QChar::isPrint(code))
            continue;
        if (QChar::isSpace(code)) {
            out += QLatin1Char(' ');
        } else if (code == U'"' || code == U'=' || code > 0xffff || needsHtmlEntity(QChar(char16_t(code)))) {
            out += QLatin1String("&#") + QString::number(uint(code)) + QLatin1Char(';');
        } else {
            out += QChar(char16_t(code));
        }
    }
    return out;
}

} // namespace

QString currentTextFormatMarker()
{
    return QStringLiteral("<vrenk_text_02>");
}

QString documentToTaggedText(QTextDocument *document)
{
    if (!document || !document->documentLayout())
        return {};
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    QString out = currentTextFormatMarker();
    int lineOffset = -1;
    int base = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const double top = layout->blockBoundingRect(block).top();
        if (lineOffset < 0) {
            lineOffset = 0;
            base = int(top);
        } else if (top > lineOffset) {
            out += kLineSeparator;
            lineOffset = int(top - base);
        }
        const int alignment = block.blockFormat().intProperty(QTextFormat::BlockAlignment);
        QString align;
        if (alignment == 0 || (alignment & Qt::AlignLeft))
            align = QStringLiteral("a=left ");
        else if (alignment & Qt::AlignRight)
            align = QStringLiteral("a=right ");
        else if (alignment & Qt::AlignHCenter)
            align = QStringLiteral("a=center ");
        else if (alignment & Qt::AlignJustify)
            align = QStringLiteral("a=justify ");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QFont font = format.font();
            const QStringList families = font.families();
            const QString family = families.isEmpty() ? font.family() : families.first();
            out += QLatin1Char('<') + align;
            out += QLatin1String("f=") + QString::fromLatin1(QUrl::toPercentEncoding(family)) + QLatin1Char(' ');
            out += QLatin1String("s=") + QString::number(font.pointSizeF(), 'g', 6) + QLatin1Char(' ');
            out += QLatin1String("c=#") + toHexColor(format.foreground().color(), false) + QLatin1Char(' ');
            out += QLatin1String("y=") + QString::number(lineOffset) + QLatin1Char(' ');
            out += QLatin1String("b=") + QLatin1Char(font.weight() > QFont::Normal ? '1' : '0') + QLatin1Char(' ');
            out += QLatin1String("i=") + QLatin1Char(font.style() != QFont::StyleNormal ? '1' : '0')
                   + QLatin1Char(' ');
            out += QLatin1String("u=") + QLatin1Char(font.underline() ? '1' : '0') + QLatin1Char(' ');
            const QString href = format.anchorHref();
            if (!href.isEmpty()) {
                HyperLink link;
                link.setFromLinkCode(href);
                out += QLatin1String("lnk=") + link.linkCode() + QLatin1Char(' ');
            }
            out += QLatin1Char('>') + taggedRunText(fragment.text());
        }
    }
    return out;
}

void fitDocumentToBox(QTextDocument *document, const QSizeF &box, double margin, int mode)
{
    if (!document)
        return;
    const int m = qRound(2 * margin);
    const double innerWidth = box.width() - m;
    const double innerHeight = box.height() - m;
    if (mode == -1 || mode == 0) {
        document->setPageSize(QSizeF(innerWidth, -1));
        return;
    }
    if (document->pageCount() <= 1)
        return;
    document->setPageSize(QSizeF(-1, innerHeight));
}

TaggedTextFormatter::TaggedTextFormatter(const QString &text)
    : input(text)
{
}

QString TaggedTextFormatter::value(QStringView key) const
{
    for (const auto &entry : state) {
        if (entry.first == key)
            return entry.second;
    }
    return {};
}

QString *TaggedTextFormatter::slot(QStringView key)
{
    for (auto &entry : state) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

QString TaggedTextFormatter::attributePair(const QString &key) const
{
    return key + QLatin1Char('=') + value(key) + QLatin1Char(' ');
}

QString TaggedTextFormatter::attributeList() const
{
    static const QString keys[] = {QStringLiteral("f"), QStringLiteral("s"), QStringLiteral("a"), QStringLiteral("c"),
                                   QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"), QStringLiteral("y")};
    QString out;
    out.reserve(64);
    for (const QString &key : keys)
        out += key % QLatin1Char('=') % value(key) % QLatin1Char(' ');
    return out;
}

void TaggedTextFormatter::applyTag(QStringView body)
{
    // Blank-separated key=value pairs, read in place.
    const qsizetype size = body.size();
    qsizetype position = 0;
    while (position < size) {
        if (body.at(position) == QLatin1Char(' ')) {
            ++position;
            continue;
        }
        qsizetype end = body.indexOf(QLatin1Char(' '), position);
        if (end < 0)
            end = size;
        const QStringView part = body.mid(position, end - position);
        position = end;
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        QStringView v = part.mid(eq + 1);
        if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))
            v = v.mid(1, v.size() - 2);
        const QStringView key = part.left(eq);
        if (QString *existing = slot(key)) {
            // In place: a value of the run before keeps its buffer, unless it is still shared.
            existing->resize(v.size());
            std::copy(v.begin(), v.end(), existing->begin());
        } else {
            state.append({key.toString(), v.toString()});
        }
    }
}

void TaggedTextFormatter::endRun()
{
    for (QStringView key : {QStringView(u"lnk"), QStringView(u"as_lnk")}) {
        if (QString *existing = slot(key))
            *existing = QString();
        else
            state.append({key.toString(), QString()});
    }
}

bool TaggedTextFormatter::convert()
{
    output.clear();
    state.clear();
    output += header();
    state = {{QStringLiteral("f"), QStringLiteral("Arial")}, {QStringLiteral("s"), QStringLiteral("10")},
             {QStringLiteral("a"), QStringLiteral("left")},  {QStringLiteral("c"), QStringLiteral("#000000")},
             {QStringLiteral("b"), QStringLiteral("0")},     {QStringLiteral("i"), QStringLiteral("0")},
             {QStringLiteral("u"), QStringLiteral("0")},     {QStringLiteral("y"), QStringLiteral("0")},
             {QStringLiteral("as_lnk"), QString()},          {QStringLiteral("lnk"), QString()}};
    const QString marker = currentTextFormatMarker();
    if (!input.startsWith(marker))
        return false;
    pendingEmptyLines = 0;
    const QStringView text(input);
    qsizetype position = marker.size();
    qsizetype separator;
    do {
        separator = input.indexOf(kLineSeparator, position);
        const QStringView line = text.mid(position, separator < 0 ? text.size() - position : separator - position);
        if (line.isEmpty()) {
            ++pendingEmptyLines;
        } else {
            if (pendingEmptyLines > 0) {
                output += formatEmptyLines(pendingEmptyLines);
                pendingEmptyLines = 0;
            }
            QString content;
            qsizetype runStart = 0;
            for (;;) {
                const qsizetype lt = line.indexOf(QLatin1Char('<'), runStart);
                if (lt < 0)
                    break;
                const qsizetype gt = line.indexOf(QLatin1Char('>'), lt);
                // A "<" without its ">" is damaged text: the rest of the line becomes the last run.
                if (gt < 0)
                    break;
                if (lt > 0) {
                    content += formatRun(line.mid(runStart, lt - runStart).toString());
                    endRun();
                }
                applyTag(line.mid(lt + 1, gt - lt - 1));
                runStart = gt + 1;
            }
            content += formatRun(line.mid(runStart).toString());
            endRun();
            output += formatLine(content);
        }
        position = separator + kLineSeparator.size();
    } while (separator >= 0);
    output += footer();
    return true;
}
