#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <memory>
#include <utility>

class QTextDocument;

// The marker with which a stored text in the current run-tagged form begins.
QString currentTextFormatMarker();
// The document, laid out at the width it is shown with, as run-tagged text.
QString documentToTaggedText(QTextDocument *document);
// mode: -1 not scrolling, 0 scrolling up, 1 scrolling left.
void fitDocumentToBox(QTextDocument *document, const QSizeF &box, double margin, int mode);

// Where needle (ASCII) first occurs in text from `from` on, or -1. Found by a vectorised search
// for its character at `anchor`, best the one rarest in the texts searched: a search that looks
// at every character cost more than reading the text into runs.
inline qsizetype indexOfAscii(QStringView text, QLatin1String needle, qsizetype anchor, qsizetype from)
{
    const QChar key = QLatin1Char(needle.at(anchor).toLatin1());
    qsizetype at = from + anchor;
    while ((at = text.indexOf(key, at)) >= 0) {
        const qsizetype start = at - anchor;
        if (start + needle.size() > text.size())
            return -1;
        if (text.mid(start, needle.size()) == needle)
            return start;
        ++at;
    }
    return -1;
}

// Calls pair(key, raw value, value without its quotes, whether a blank follows) for each of a
// tag's blank-separated key=value pairs, read in place as every reader of tags reads them.
template <typename Pair>
void forEachTagPair(QStringView body, Pair pair)
{
    // One pass by hand: a tag is a few dozen characters, shorter than a search call pays off for.
    const char16_t *data = body.utf16();
    const qsizetype size = body.size();
    qsizetype position = 0;
    while (position < size) {
        if (data[position] == u' ') {
            ++position;
            continue;
        }
        qsizetype end = position;
        qsizetype eq = -1;
        for (; end < size && data[end] != u' '; ++end) {
            if (eq < 0 && data[end] == u'=')
                eq = end - position;
        }
        const QStringView part = body.mid(position, end - position);
        position = end;
        if (eq < 0)
            continue;
        const QStringView raw = part.mid(eq + 1);
        QStringView value = raw;
        if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))
            value = value.mid(1, value.size() - 2);
        pair(part.left(eq), raw, value, end < size);
    }
}

// Run-tagged text read once: its runs, line ends and groups of empty lines in order, each
// with the attributes in force, so that every output form is written without reading it again.
class TaggedTextRuns
{
public:
    // A run's attributes; a handful of keys, looked up far more often than added.
    using Attributes = QList<std::pair<QString, QString>>;
    enum class Kind : quint8 { Run, Line, EmptyLines };
    struct Step
    {
        Kind kind = Kind::Run;
        int count = 0;
        qsizetype attributes = 0;
        QString text;
    };

    explicit TaggedTextRuns(const QString &text);

    // False when the text is not run-tagged text.
    bool isValid() const { return m_valid; }
    const QString &source() const { return m_source; }
    const QList<Step> &steps() const { return m_steps; }
    const Attributes &attributes(qsizetype index) const { return m_attributes.at(index); }
    // The attributes in force after the last run.
    qsizetype finalAttributes() const { return m_final; }

    // How many "s=<number> " size values the tags hold, in the form a size rescale finds them.
    qsizetype sizeValueCount() const { return m_sizeValueCount; }
    // Whether the size of those attributes is such a value, as opposed to the default.
    bool sizeFromTag(qsizetype attributes) const { return m_sizeFromTag.at(attributes); }

private:
    friend class TaggedTextReader;
    TaggedTextRuns() = default;

    QString m_source;
    bool m_valid = false;
    QList<Step> m_steps;
    QList<Attributes> m_attributes;
    // Per snapshot: whether its size came from a tag's number, as opposed to the default.
    QList<bool> m_sizeFromTag;
    qsizetype m_final = 0;
    qsizetype m_sizeValueCount = 0;
};

// Walks run-tagged text and hands each run, line and group of empty lines to one output form.
class TaggedTextFormatter
{
public:
    explicit TaggedTextFormatter(const QString &input);
    // Writes from runs already read.
    explicit TaggedTextFormatter(std::shared_ptr<const TaggedTextRuns> runs);
    virtual ~TaggedTextFormatter() = default;

    // False when the input is not run-tagged text; the output then holds the header alone.
    bool convert();
    const QString &result() const { return output; }

    QString attributePair(const QString &key) const;
    QString attributeList() const;

protected:
    virtual QString header() { return {}; }
    virtual QString footer() { return {}; }
    virtual QString formatRun(const QString &run) { Q_UNUSED(run) return {}; }
    virtual QString formatLine(const QString &content) { Q_UNUSED(content) return {}; }
    virtual QString formatEmptyLines(int count) { Q_UNUSED(count) return {}; }
    // The same forms appended in place, to the line being written and to the output; the
    // forms written for every page override these and spare a string per run and per line.
    virtual void appendRun(QString &line, const QString &run) { line += formatRun(run); }
    virtual void appendLine(QString &out, const QString &line) { out += formatLine(line); }
    virtual void appendEmptyLines(QString &out, int count) { out += formatEmptyLines(count); }

    QString value(QStringView key) const;
    // The value without a copy; an empty string when the key is not set.
    const QString &valueRef(QStringView key) const;
    // Changes with every change of the attributes in force.
    qsizetype attributesIndex() const { return m_attributesIndex; }
    // Whether the size in force is an "s=<number> " value of a tag (TaggedTextRuns::sizeFromTag).
    bool sizeFromTag() const { return m_sizeFromTag; }

    QString input;
    // The attributes in force once the text is written.
    TaggedTextRuns::Attributes state;
    QString output;
    int pendingEmptyLines = 0;

private:
    void step(TaggedTextRuns::Kind kind, int count, const QString &text);

    std::shared_ptr<const TaggedTextRuns> m_runs;
    // The attributes in force while the text is written: those being read, or a recorded set.
    const TaggedTextRuns::Attributes *m_inForce = &state;
    // The line being written; emptied, not freed, at each line's end.
    QString m_line;
    qsizetype m_attributesIndex = -1;
    bool m_sizeFromTag = false;
};
