#pragma once

#include <QDomNode>
#include <QHash>
#include <QString>
#include <QStringList>

// Turns one interface language's manual sources (rich-text topic files, the shared outline and
// the language's section titles) into topic pages, pictures and the help project's input.
// One object serves one language folder for one compilation; everything runs in the GUI thread.
class HelpSourceCompiler
{
public:
    // Reads every topic source of the language folder at once; unreadable sources are skipped.
    HelpSourceCompiler(const QString &localeFolder, const QString &workFolder, const QString &helpGenerator);

    // The tagged text of one rich-text source: bold, italic, underline, hyperlinks and pictures
    // become tags and markers, every other character passes as it is.
    static QString richTextToTaggedText(const QString &html);

    // Writes the language's pages, pictures and filled help project into the work folder (emptied
    // first) and has the help generator write "../generated/<language>.qch" beside it.
    // True exactly when the generator ran to its end and reported success.
    bool compile();

    // Writes the page of one topic block into the work folder and records its title, page file,
    // index entries and pictures.
    bool writeTopicPage(const QString &block);
    // Every name="value" pair of a marker, and "ContentData" for the content of a closed element.
    static QHash<QString, QString> parseMarkerAttributes(const QString &marker);
    static QString aliasFromPageUrl(const QString &url);

    // Builds the section tree of the outline for this language into sectionsXml, writing a page
    // for every section that has no topic of its own.
    bool buildSections();
    static void filterSectionsByLocale(QDomNode node, const QString &locale);
    bool loadSectionKeys();
    bool completeVirtualSections(QDomNode node);

    QString localeFolder;
    QString workFolder;
    QString tocFile;
    QString helpGenerator;
    QString taggedText;
    QString sectionsXml;
    QHash<QString, QString> titles;
    QStringList keywords;
    QStringList files;
    // The file and the system's reason when a page or the help project could not be written whole.
    QString lastWriteError;

private:
    Q_DISABLE_COPY(HelpSourceCompiler)
};
