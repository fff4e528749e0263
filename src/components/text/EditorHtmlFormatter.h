#pragma once

#include "components/text/TaggedTextFormatter.h"

class QTextDocument;

// Qt's own rich-text HTML, so that the editing document reads every property back.
class EditorHtmlFormatter : public TaggedTextFormatter
{
public:
    explicit EditorHtmlFormatter(const QString &input, QTextDocument *document = nullptr);

protected:
    QString header() override;
    QString footer() override { return QStringLiteral("</body></html>"); }
    QString formatRun(const QString &run) override;
    QString formatLine(const QString &content) override;
    QString formatEmptyLines(int count) override;

private:
    QString family() const;
    QString size() const;

    QTextDocument *m_document;
};

// Fills the editing document from run-tagged text.
void loadTaggedText(QTextDocument *document, const QString &taggedText);
