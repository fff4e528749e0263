/*
 * Writes a laid-out QTextDocument as run-tagged text and reads such text back for the output
 * forms. After the marker come lines split by kLineSeparator, with a tag of key=value pairs before
 * each run. TaggedTextReader keeps the attributes in force and passes steps to a sink, which
 * either records them in TaggedTextRuns or feeds a TaggedTextFormatter directly. A formatter given
 * recorded runs replays them through the same step(), so subclasses see the same calls both ways.
 * Attributes carry over between runs and lines, except lnk and as_lnk, which end with their run.
 */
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

// The reader searches for these five characters as a literal and steps over them by this string's
// size, so the two must change together.
const QString kLineSeparator = QStringLiteral("&#10;");

// Characters are dropped, blanked, escaped or copied, tested in that order. A tab is a control
// character, so isPrint() drops it before the isSpace() test, while a no-break space becomes a
// plain blank. U+1F600 comes out as the reference with number 128512.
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
    // The layout must already have its final page size, because y is taken from the block
    // positions.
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
            // y is the distance from the first block's top, cut to a whole number: with tops of 2
            // and 17.6, base is 2 and the second block gets int(15.6) = 15.
            lineOffset = int(top - base);
        }
        // A block that sets no alignment gives 0 here, which counts as left. Flags are tested one
        // by one because the value can carry vertical flags too.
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
        // A block without fragments writes no run, so its separators stand side by side and the
        // reader counts an empty line.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QFont font = format.font();
            const QStringList families = font.families();
            const QString family = families.isEmpty() ? font.family() : families.first();
            out += QLatin1Char('<') + align;
            // A blank ends a pair, so the family is percent-encoded: Times New Roman becomes
            // Times%20New%20Roman.
            out += QLatin1String("f=") + QString::fromLatin1(QUrl::toPercentEncoding(family)) + QLatin1Char(' ');
            // The blank after the number matters: applyTag() takes a size as a tag's number only
            // when one follows it.
            out += QLatin1String("s=") + QString::number(font.pointSizeF(), 'g', 6) + QLatin1Char(' ');
            out += QLatin1String("c=#") + toHexColor(format.foreground().color(), false) + QLatin1Char(' ');
            out += QLatin1String("y=") + QString::number(lineOffset) + QLatin1Char(' ');
            // Weights between normal and bold, such as Medium, count as bold; likewise an oblique
            // style counts as italic below.
            out += QLatin1String("b=") + QLatin1Char(font.weight() > QFont::Normal ? '1' : '0') + QLatin1Char(' ');
            out += QLatin1String("i=") + QLatin1Char(font.style() != QFont::StyleNormal ? '1' : '0')
                   + QLatin1Char(' ');
            out += QLatin1String("u=") + QLatin1Char(font.underline() ? '1' : '0') + QLatin1Char(' ');
            const QString href = format.anchorHref();
            // No empty lnk pair is needed to end an earlier link, since endRun() clears it after
            // each run.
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
    // The margin is taken off for both sides as one rounded number: 2.25 gives qRound(4.5) = 5. A
    // page size of -1 below leaves that direction unlimited.
    const int m = qRound(2 * margin);
    const double innerWidth = box.width() - m;
    const double innerHeight = box.height() - m;
    if (mode == -1 || mode == 0) {
        document->setPageSize(QSizeF(innerWidth, -1));
        return;
    }
    // pageCount() answers for the page size the document has on entry, and a text that fits on one
    // page keeps that size.
    if (document->pageCount() <= 1)
        return;
    document->setPageSize(QSizeF(-1, innerHeight));
}

namespace {

const TaggedTextRuns::Attributes &defaultAttributes()
{
    // The two link keys start as null strings, not merely empty ones, because endRun() tests
    // isNull(): a run without a link then ends without marking a change.
    static const TaggedTextRuns::Attributes defaults = {
        {QStringLiteral("f"), QStringLiteral("Arial")}, {QStringLiteral("s"), QStringLiteral("10")},
        {QStringLiteral("a"), QStringLiteral("left")},  {QStringLiteral("c"), QStringLiteral("#000000")},
        {QStringLiteral("b"), QStringLiteral("0")},     {QStringLiteral("i"), QStringLiteral("0")},
        {QStringLiteral("u"), QStringLiteral("0")},     {QStringLiteral("y"), QStringLiteral("0")},
        {QStringLiteral("as_lnk"), QString()},          {QStringLiteral("lnk"), QString()}};
    return defaults;
}

// Returns the key's position or -1. Names of another length are skipped first, so the letter loop
// stays inside both strings.
qsizetype find(const TaggedTextRuns::Attributes &attributes, QStringView key)
{
    // Keys are a few letters, compared here by hand: "lnk" is looked up at every run of every form.
    const qsizetype size = key.size();
    const QChar *wanted = key.data();
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        const QString &name = attributes.at(i).first;
        if (name.size() != size)
            continue;
        const QChar *letters = name.constData();
        qsizetype at = 0;
        while (at < size && letters[at] == wanted[at])
            ++at;
        if (at == size)
            return i;
    }
    return -1;
}

// Digits, dots, digits: the size values a size rescale rewrites.
bool isSizeNumber(QStringView value)
{
    // 10, 10.5 and "10." pass; an empty value, .5 and -1 fail for lack of a leading digit. For
    // 1.2.3 the scan stops at the second dot, position 3 of 5, so the last comparison fails.
    qsizetype at = 0;
    while (at < value.size() && value.at(at).unicode() >= '0' && value.at(at).unicode() <= '9')
        ++at;
    if (at == 0)
        return false;
    while (at < value.size() && value.at(at) == QLatin1Char('.'))
        ++at;
    while (at < value.size() && value.at(at).unicode() >= '0' && value.at(at).unicode() <= '9')
        ++at;
    return at == value.size();
}

} // namespace

// Reads run-tagged text from the start, handing each run, line end and group of empty lines
// to a sink with the attributes in force at that point.
class TaggedTextReader
{
public:
    // Not reset between lines, so a tag needs to name only what differs from the run before it.
    TaggedTextRuns::Attributes current = defaultAttributes();
    // Set at each change of the attributes; whoever keeps them clears it.
    bool changed = true;
    // Tells a number written in a tag from the default, even when both have the same value.
    bool sizeFromTag = false;
    qsizetype sizeValueCount = 0;

    // sink(kind, count, text): false when the text is not run-tagged text.
    template <typename Sink>
    bool read(const QString &text, Sink sink)
    {
        const QString marker = currentTextFormatMarker();
        if (!text.startsWith(marker))
            return false;
        // Counted up until a line with content comes, then handed over as one step. Empty lines at
        // the end of the text are not handed over.
        int pendingEmptyLines = 0;
        const QStringView view(text);
        qsizetype position = marker.size();
        qsizetype separator;
        do {
            // A, two separators and B give the steps Run A, Line, EmptyLines 1, Run B, Line.
            separator = indexOfAscii(view, QLatin1String("&#10;"), 0, position);
            const QStringView line = view.mid(position, separator < 0 ? view.size() - position : separator - position);
            if (line.isEmpty()) {
                ++pendingEmptyLines;
            } else {
                if (pendingEmptyLines > 0) {
                    sink(TaggedTextRuns::Kind::EmptyLines, pendingEmptyLines, QString());
                    pendingEmptyLines = 0;
                }
                qsizetype runStart = 0;
                for (;;) {
                    const qsizetype lt = line.indexOf(QLatin1Char('<'), runStart);
                    if (lt < 0)
                        break;
                    const qsizetype gt = line.indexOf(QLatin1Char('>'), lt);
                    // A "<" without its ">" is damaged text: the rest of the line becomes the last run.
                    if (gt < 0)
                        break;
                    // A tag at the line's start has no text before it. Further on, two tags side
                    // by side give an empty run, which is still handed over.
                    if (lt > 0) {
                        // This text belongs to the attributes set so far, so it goes out before
                        // applyTag() changes them.
                        sink(TaggedTextRuns::Kind::Run, 0, line.mid(runStart, lt - runStart).toString());
                        endRun();
                    }
                    applyTag(line.mid(lt + 1, gt - lt - 1));
                    runStart = gt + 1;
                }
                // Handed over even when empty, so a Line step always has at least one Run before
                // it.
                sink(TaggedTextRuns::Kind::Run, 0, line.mid(runStart).toString());
                endRun();
                sink(TaggedTextRuns::Kind::Line, 0, QString());
            }
            position = separator + kLineSeparator.size();
        } while (separator >= 0);
        return true;
    }

private:
    void applyTag(QStringView body);
    void endRun();
};

// Merges a tag into the attributes in force: keys it names are overwritten or added, unknown ones
// included, and the others stay.
void TaggedTextReader::applyTag(QStringView body)
{
    forEachTagPair(body, [this](QStringView key, QStringView raw, QStringView v, bool blankAfter) {
        if (key.size() == 1 && key.front() == u's') {
            // Only a number with a blank after it is rewritten when the sizes are rescaled.
            const bool fromTag = blankAfter && isSizeNumber(raw);
            if (fromTag)
                ++sizeValueCount;
            // A tag's size of 10 equals the default value, yet the flag alone must lead to a new
            // snapshot.
            if (fromTag != sizeFromTag) {
                sizeFromTag = fromTag;
                changed = true;
            }
        }
        // Looked up without detaching: most tags repeat the values in force.
        const qsizetype index = find(current, key);
        if (index < 0) {
            current.append({key.toString(), v.toString()});
            changed = true;
        } else if (current.at(index).second != v) {
            // Recorded snapshots share their data with current; the write detaches it, so they
            // keep their old values.
            current[index].second = v.toString();
            changed = true;
        }
    });
}

// Must come after the sink has received the run, which still needs its link.
void TaggedTextReader::endRun()
{
    for (QStringView key : {QStringView(u"lnk"), QStringView(u"as_lnk")}) {
        const qsizetype index = find(current, key);
        if (index < 0) {
            current.append({key.toString(), QString()});
            changed = true;
        } else if (!current.at(index).second.isNull()) {
            current[index].second = QString();
            changed = true;
        }
    }
}

TaggedTextRuns::TaggedTextRuns(const QString &text)
    : m_source(text)
{
    TaggedTextReader reader;
    // Room for a text of a few lines and styles, so that the lists seldom move as they grow.
    m_steps.reserve(16);
    m_attributes.reserve(8);
    m_sizeFromTag.reserve(8);
    // Stores the attributes only if they changed since the last step, so steps with the same look
    // share an index. The flag starts out true, so the first call creates index 0.
    const auto snapshot = [&] {
        if (reader.changed) {
            m_attributes.append(reader.current);
            m_sizeFromTag.append(reader.sizeFromTag);
            reader.changed = false;
        }
        return m_attributes.size() - 1;
    };
    m_valid = reader.read(text, [&](Kind kind, int count, const QString &run) {
        m_steps.append({kind, count, snapshot(), run});
    });
    // A marker with nothing after it gives no steps, and this call then records the defaults. When
    // the text is not valid no set exists, and m_final must not be used as an index.
    if (m_valid)
        m_final = snapshot();
    m_sizeValueCount = reader.sizeValueCount;
}

TaggedTextFormatter::TaggedTextFormatter(const QString &text)
    : input(text)
{
}

// With null runs the input stays empty, and convert() then finds no marker and returns false.
TaggedTextFormatter::TaggedTextFormatter(std::shared_ptr<const TaggedTextRuns> runs)
    : m_runs(std::move(runs))
{
    if (m_runs)
        input = m_runs->source();
}

QString TaggedTextFormatter::value(QStringView key) const
{
    return valueRef(key);
}

// The reference points into the set in force, so use it before the attributes change; value()
// gives a string to keep.
const QString &TaggedTextFormatter::valueRef(QStringView key) const
{
    static const QString none;
    const qsizetype index = find(*m_inForce, key);
    return index < 0 ? none : m_inForce->at(index).second;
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
        out += key % QLatin1Char('=') % valueRef(key) % QLatin1Char(' ');
    return out;
}

// Runs gather in m_line until Line hands over the whole line. pendingEmptyLines holds the count
// only while appendEmptyLines() runs.
void TaggedTextFormatter::step(TaggedTextRuns::Kind kind, int count, const QString &text)
{
    switch (kind) {
    case TaggedTextRuns::Kind::Run:
        appendRun(m_line, text);
        break;
    case TaggedTextRuns::Kind::Line:
        appendLine(output, m_line);
        m_line.resize(0);
        break;
    case TaggedTextRuns::Kind::EmptyLines:
        pendingEmptyLines = count;
        appendEmptyLines(output, count);
        pendingEmptyLines = 0;
        break;
    }
}

bool TaggedTextFormatter::convert()
{
    output.clear();
    // Every form is about as long as the text or a few times longer.
    output.reserve(input.size() * 3 + 64);
    output += header();
    m_attributesIndex = -1;
    m_sizeFromTag = false;
    pendingEmptyLines = 0;
    m_line.resize(0);
    if (m_line.capacity() == 0)
        m_line.reserve(512);
    if (!m_runs) {
        // Read once and written as it is read.
        TaggedTextReader reader;
        // Points into the local reader, so it must be moved to state before this block is left, on
        // failure too.
        m_inForce = &reader.current;
        const bool valid = reader.read(input, [&](TaggedTextRuns::Kind kind, int count, const QString &text) {
            // Gives the sets the same numbers as the snapshots in TaggedTextRuns: 0 at the first
            // step, then one more whenever a step finds a change.
            if (reader.changed) {
                ++m_attributesIndex;
                m_sizeFromTag = reader.sizeFromTag;
                reader.changed = false;
            }
            step(kind, count, text);
        });
        state = reader.current;
        m_inForce = &state;
        if (!valid)
            return false;
        output += footer();
        return true;
    }
    const TaggedTextRuns &runs = *m_runs;
    if (!runs.isValid()) {
        state = defaultAttributes();
        m_inForce = &state;
        return false;
    }
    for (const TaggedTextRuns::Step &recorded : runs.steps()) {
        m_attributesIndex = recorded.attributes;
        m_sizeFromTag = runs.sizeFromTag(recorded.attributes);
        m_inForce = &runs.attributes(recorded.attributes);
        step(recorded.kind, recorded.count, recorded.text);
    }
    // footer() sees the attributes as they stand after the last run, its link already cleared.
    state = runs.attributes(runs.finalAttributes());
    m_inForce = &state;
    output += footer();
    return true;
}
