#pragma once

#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringView>

#include <utility>

class QTextDocument;

// The marker with which a stored text in the current run-tagged form begins.
QString currentTextFormatMarker();
// The document, laid out at the width it is shown with, as run-tagged text.
QString documentToTaggedText(QTextDocument *document);
// mode: -1 not scrolling, 0 scrolling up, 1 scrolling left.
void fitDocumentToBox(QTextDocument *document, const QSizeF &box, double margin, int mode);

// Walks run-tagged text and hands each run, line and group of empty lines to one output form.
class TaggedTextFormatter
{
public:
    explicit TaggedTextFormatter(const QString &input);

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

    QString value(QStringView key) const;

    QString input;
    // The run's attributes; a handful of keys, looked up far more often than added.
    QList<std::pair<QString, QString>> state;
    QString output;
    int pendingEmptyLines = 0;

private:
    QString *slot(QStringView key);
    void applyTag(QStringView body);
    void endRun();
};
