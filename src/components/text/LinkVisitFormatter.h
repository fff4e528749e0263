#pragma once

#include "components/text/TaggedTextFormatter.h"

#include <QStringList>

class GlyphSink;
class SiteVisitor;

// The link codes of a run-tagged text in the order the conversion meets them: the "lnk" value
// of every run that has characters. Read without building any output, for the passes that
// only look at links.
QStringList taggedTextLinks(const QString &text);

// Hands the links of a text to a site visitor and, under the kinds that may change them,
// rebuilds the text with the changed links.
class LinkVisitFormatter : public TaggedTextFormatter
{
public:
    LinkVisitFormatter(const QString &input, SiteVisitor *visitor);

    bool isRewriting() const;
    bool linksChanged() const { return m_linksChanged; }

protected:
    QString header() override;
    QString formatRun(const QString &run) override;
    QString formatLine(const QString &content) override { return content + QStringLiteral("&#10;"); }
    QString formatEmptyLines(int count) override { return QStringLiteral("&#10;").repeated(count); }

private:
    SiteVisitor *m_visitor;
    bool m_linksChanged = false;
};

// Records the characters of every run under its font for the embedded fonts.
class GlyphFormatter : public TaggedTextFormatter
{
public:
    GlyphFormatter(const QString &input, GlyphSink *collector);

protected:
    QString formatRun(const QString &run) override;

private:
    GlyphSink *m_collector;
};
