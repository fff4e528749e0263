#pragma once

#include "components/text/TaggedTextFormatter.h"

class GenerationContext;
class VrenkDataText;
class WebProject;

// Whole points to the pixels of the generated page.
int pointsToPixels(double points);
// & " < > of a value put into an attribute.
QString escapeAttributeValue(const QString &value);

// The content of a text component's block in the generated page.
class PageHtmlFormatter : public TaggedTextFormatter
{
public:
    PageHtmlFormatter(const QString &input, GenerationContext *context, WebProject *project,
                      const VrenkDataText *component = nullptr);
    PageHtmlFormatter(std::shared_ptr<const TaggedTextRuns> runs, GenerationContext *context, WebProject *project,
                      const VrenkDataText *component = nullptr);

protected:
    void appendRun(QString &line, const QString &run) override;
    void appendLine(QString &out, const QString &line) override;
    QString formatEmptyLines(int count) override;

private:
    QString fontStyle(const QString &family, bool familyBold, bool familyItalic) const;
    QString runStyle(bool linked) const;
    const QString &cachedRunStyle(bool linked);

    GenerationContext *m_context;
    WebProject *m_project;
    const VrenkDataText *m_component;
    qsizetype m_styleIndex = -1;
    bool m_styleLinked = false;
    QString m_style;
};

// The text with its links as anchors, for the indexable copy of a page.
class IndexHtmlFormatter : public TaggedTextFormatter
{
public:
    IndexHtmlFormatter(const QString &input, GenerationContext *context);
    IndexHtmlFormatter(std::shared_ptr<const TaggedTextRuns> runs, GenerationContext *context);

protected:
    void appendRun(QString &line, const QString &run) override;
    void appendLine(QString &out, const QString &line) override
    {
        out += line;
        out += QLatin1Char(' ');
    }

private:
    GenerationContext *m_context;
};

// The words of the text, for the search index.
class PlainTextFormatter : public TaggedTextFormatter
{
public:
    using TaggedTextFormatter::TaggedTextFormatter;

protected:
    QString formatRun(const QString &run) override;
    QString formatLine(const QString &content) override { return content; }
};

// The text of the Flash-version record, links in their generated form.
class FlashTextFormatter : public TaggedTextFormatter
{
public:
    FlashTextFormatter(const QString &input, GenerationContext *context);
    FlashTextFormatter(std::shared_ptr<const TaggedTextRuns> runs, GenerationContext *context);

    // Writes the text with its entity references, as the record's value holds it, in the same
    // pass: the same bytes as encoding the written text afterwards.
    void setEncoded(bool encoded) { m_encoded = encoded; }
    // Each size a tag gave is written as map gives it; the default size stays.
    void setSizeMap(QString (*map)(const QString &)) { m_sizeMap = map; }

protected:
    void appendRun(QString &line, const QString &run) override;
    void appendLine(QString &out, const QString &line) override;
    void appendEmptyLines(QString &out, int count) override;

private:
    void appendPiece(QString &out, QStringView piece) const;

    GenerationContext *m_context;
    bool m_encoded = false;
    QString (*m_sizeMap)(const QString &) = nullptr;
    // The tag of the attributes in force, without its link: most runs share their tag.
    qsizetype m_tagIndex = -1;
    QString m_tag;
    QString m_printable;
};
