/*
 * Turns the rich text sources of one language into a compiled help file. The constructor flattens
 * them into one text with markers; compile() cuts that text into topics, writes a page for each,
 * builds the table of contents from the outline, fills the project template and runs the help
 * generator. Writing pages also collects the titles, keywords and file list that the later steps
 * read, so pages must come before the outline, and the outline before the template. Outline
 * entries without a page get a generated one that links to their children, through the same page
 * writer.
 */
#include "help/HelpSourceCompiler.h"

#include "help/HelpPaths.h"
#include "help/HelpProjectInfo.h"
#include "util/BareFileName.h"
#include "util/CheckedSaveFile.h"

#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <initializer_list>

namespace {

// The marker patterns take the shortest match; "." also crosses line feeds, as the manual's
// markers may span lines.
const QRegularExpression::PatternOptions shortestMatch =
    QRegularExpression::InvertedGreedinessOption | QRegularExpression::DotMatchesEverythingOption;

const QRegularExpression topicPattern(QStringLiteral("<rubrique.*</rubrique>"), shortestMatch);
// Between the tag name and its end no ">" may occur, so a keyword list cannot contain that
// character.
const QRegularExpression keywordPattern(QStringLiteral("<keyword[^>]+/>"), shortestMatch);
// At least one character must stand between the closing quote and the end of the marker; the blank
// that richTextToTaggedText() writes there meets this.
const QRegularExpression imagePattern(QStringLiteral("<image alias=\"(.*)\"[^>]+/>"), shortestMatch);
const QRegularExpression linkPattern(QStringLiteral("<link alias=\"([^\"]+)\">(.+)</link>"), shortestMatch);
// Greedy, unlike the patterns above: a comment runs from "@@" to the end of its line.
const QRegularExpression commentPattern(QStringLiteral("(@@([^\\n]+))"),
                                        QRegularExpression::DotMatchesEverythingOption);
// The value needs at least one character, so an attribute with an empty value is not found and
// counts as absent.
const QRegularExpression attributePattern(QStringLiteral("((\\w+)=\"([^\"]+)\")+"),
                                          QRegularExpression::DotMatchesEverythingOption
                                              | QRegularExpression::UseUnicodePropertiesOption);

const QStringList sourceNameFilter{QStringLiteral("*.html")};
const QString helpBaseName = QStringLiteral("manual");

// The two header images named here are not topic images: compile() copies them and adds them to
// the file list.
const QString pageTemplate = QStringLiteral(
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"
    "<html>\n"
    "\t<head>\n"
    "\t\t<meta content=\"text/html; charset=$$charset\" http-equiv=\"content-type\">\n"
    "\t\t<title>$$title</title>\n"
    "\t</head>\n"
    "\t<body>\n"
    "\t<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"100%\">\n"
    "\t\t<tr height=\"30\" background=\"header.png\">\n"
    "\t\t\t<td><h2>$$title</h2></td>\n"
    "\t\t\t<td width=\"30\"><img src=\"headerright.png\" width=\"30\" height=\"30\"></td>\n"
    "\t\t</tr>\n"
    "\t</table>\n"
    "\t<table border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"0\" width=\"98%\">\n"
    "\t\t<tr>\n"
    "\t\t\t<td><br /><br />$$body</td>\n"
    "\t\t</tr>\n"
    "\t</table>\n"
    "\t</body>\n"
    "</html>");

// The text between a marker's tags is stored in the same hash as its attributes, under this key.
const QString contentKey = QStringLiteral("ContentData");
// Looked up among the titles: a line with this key in the language's keys file replaces the
// built-in introduction of generated pages.
const QString introductionKey = QStringLiteral("internal_links");

int lastOfAny(const QString &text, std::initializer_list<QLatin1String> pieces)
{
    int last = -1;
    for (const QLatin1String &piece : pieces)
        last = qMax(last, int(text.lastIndexOf(piece)));
    return last;
}

constexpr int generatorTimeout = 30000;

QString readUtf8(QFile &file)
{
    return QString::fromUtf8(file.readAll());
}

} // namespace

// The outline sits beside the language folders and is shared by them: "docs/fr/" gives
// "docs/manual.toc". An unreadable source is skipped without a warning. File borders mean nothing
// later on: text that stands before the first topic of one source joins the last topic of the
// source read before it.
HelpSourceCompiler::HelpSourceCompiler(const QString &localeFolder, const QString &workFolder,
                                       const QString &helpGenerator)
    : localeFolder(localeFolder)
    , workFolder(workFolder)
    , tocFile(QDir::cleanPath(QStringLiteral("%1/../%2.toc").arg(localeFolder, helpBaseName)))
    , helpGenerator(helpGenerator)
{
    // The listing's own order is kept: authors rely on nothing else, and the outline orders the help.
    const QFileInfoList sources = QDir(localeFolder).entryInfoList(sourceNameFilter, QDir::Files, QDir::NoSort);
    for (const QFileInfo &source : sources) {
        QFile file(source.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        taggedText += richTextToTaggedText(readUtf8(file)) + QStringLiteral("\n\n");
    }
}

// Markers are typed by the author as visible text, so loading the HTML into a document decodes
// them into plain characters, while real formatting, links and images remain as properties of the
// fragments. This walk writes those properties back as simple tags and markers, which
// writeTopicPage() then handles together with the typed ones.
QString HelpSourceCompiler::richTextToTaggedText(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);

    QString tagged;
    // These flags outlive a fragment and a block, so a bold run split over several fragments gets
    // one opening tag and one closing tag.
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Set while a marker typed by the author is open: formatting tags inside it would break it.
    bool insideMarker = false;

    const auto closeAll = [&]() {
        if (bold)
            tagged += QStringLiteral("</b>");
        if (italic)
            tagged += QStringLiteral("</i>");
        if (underline)
            tagged += QStringLiteral("</u>");
        bold = italic = underline = false;
    };

    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QString anchor = format.anchorHref();
            const QFont font = format.font();
            const QString text = fragment.text();

            // A fragment may hold several markers, or just a part of one, so the last opening
            // piece is compared with the last closing piece. A complete marker in one fragment
            // opens at 0 and closes later, which leaves insideMarker false. In a fragment that
            // ends one link and starts another, the opening piece comes last and the flag stays
            // true until a later fragment closes it.
            const int lastOpen = lastOfAny(text, {QLatin1String("<rubrique"), QLatin1String("<keyword"),
                                                  QLatin1String("<image"), QLatin1String("<link"),
                                                  QLatin1String("<b>"), QLatin1String("<u>"),
                                                  QLatin1String("<i>")});
            const int lastClose = lastOfAny(text, {QLatin1String("</rubrique"), QLatin1String("</link>"),
                                                   QLatin1String("/>"), QLatin1String("</b>"),
                                                   QLatin1String("</u>"), QLatin1String("</i>")});
            if (lastOpen >= 0)
                insideMarker = true;
            if (insideMarker && lastClose >= 0)
                insideMarker = lastOpen >= lastClose;

            // Open formatting is also closed before a link, so its tags do not run on into the
            // link marker.
            if (insideMarker || !anchor.isEmpty()) {
                closeAll();
            } else {
                // Weights above normal, such as medium, count as bold too; below, an oblique style
                // counts as italic.
                if (font.weight() > QFont::Normal) {
                    if (!bold) {
                        tagged += QStringLiteral("<b>");
                        bold = true;
                    }
                } else if (bold) {
                    tagged += QStringLiteral("</b>");
                    bold = false;
                }
                if (font.style() != QFont::StyleNormal) {
                    if (!italic) {
                        tagged += QStringLiteral("<i>");
                        italic = true;
                    }
                } else if (italic) {
                    tagged += QStringLiteral("</i>");
                    italic = false;
                }
                if (font.underline()) {
                    if (!underline) {
                        tagged += QStringLiteral("<u>");
                        underline = true;
                    }
                } else if (underline) {
                    tagged += QStringLiteral("</u>");
                    underline = false;
                }
            }

            // A real hyperlink becomes the same marker an author could type, with its address as
            // the alias, so one pattern in writeTopicPage() serves both.
            if (!anchor.isEmpty())
                tagged += QStringLiteral("<link alias=\"") + anchor + QStringLiteral("\">");
            tagged += text;
            if (!anchor.isEmpty())
                tagged += QStringLiteral("</link>");

            if (format.isImageFormat())
                tagged += QStringLiteral("<image alias=\"") + format.toImageFormat().name() + QStringLiteral("\" />");
        }
    }
    closeAll();
    return tagged;
}

// Writes one topic as a page named after its alias and records its title, keywords and files for
// the later steps. Called by compile() for the authors' topics and by completeVirtualSections()
// for generated ones. Markers are handled by kind: topic, keywords, images, links, then comments;
// line breaks come last. A refused name, an image that cannot be copied or a failed save ends it
// with false.
bool HelpSourceCompiler::writeTopicPage(const QString &block)
{
    QString text = block;
    QHash<QString, QString> topic;

    const QRegularExpressionMatch topicMatch = topicPattern.match(text);
    if (topicMatch.hasMatch()) {
        const QString element = topicMatch.captured(0);
        text.remove(topicMatch.capturedStart(0), topicMatch.capturedLength(0));
        text = text.trimmed();
        topic = parseMarkerAttributes(element);
        // The alias names the page file: one that could lead out of the work folder is refused.
        const QString alias = topic.value(QStringLiteral("alias"));
        if (!alias.isEmpty() && !isBareFileName(alias)) {
            qWarning() << "Refused topic name: " << alias;
            return false;
        }
        if (!topic.isEmpty()) {
            // buildSections() looks up outline entries here. When two topics share an alias, the
            // later title replaces the earlier one, and its page is written to the same file.
            titles[topic.value(QStringLiteral("alias"))] = topic.value(contentKey);
            files << QStringLiteral("<file>%1</file>").arg(helpPageUrl(topic.value(QStringLiteral("alias"))));
        }
    }
    const QString pageUrl = helpPageUrl(topic.value(QStringLiteral("alias")));

    // Removing the marker and trimming shift the text, so the search starts again from the
    // beginning rather than from a kept offset. The loop ends because each pass removes one
    // marker. In a block without a topic, keywords are removed but not recorded, as they would
    // have no page to point to.
    for (QRegularExpressionMatch match = keywordPattern.match(text); match.hasMatch();
         match = keywordPattern.match(text)) {
        const QString element = match.captured(0);
        text.remove(match.capturedStart(0), match.capturedLength(0));
        text = text.trimmed();
        const QHash<QString, QString> keyword = parseMarkerAttributes(element);
        if (topic.isEmpty())
            continue;
        // One marker can carry several terms: "open;load" on the topic "files" gives two keywords,
        // both pointing to "files.html".
        const QStringList terms = keyword.value(QStringLiteral("name")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &term : terms)
            keywords << QStringLiteral("<keyword name=\"%1\" ref=\"%2\" />").arg(term, pageUrl);
    }

    for (QRegularExpressionMatch match = imagePattern.match(text); match.hasMatch();
         match = imagePattern.match(text)) {
        const QString name = match.captured(1);
        if (!isBareFileName(name)) {
            qWarning() << "Refused image name: " << name;
            return false;
        }
        text.replace(match.capturedStart(0), match.capturedLength(0), QStringLiteral("<img src=\"%1\" />").arg(name));
        files << QStringLiteral("<file>%1</file>").arg(name);
        const QString source = QStringLiteral("%1/%2").arg(localeFolder, name);
        const QString target = QStringLiteral("%1/%2").arg(workFolder, name);
        // An image used by several topics is copied once. The existence test is needed because
        // QFile::copy() fails on an existing target, and compile() has emptied the work folder, so
        // a copy found here belongs to this run.
        if (!QFile::exists(target) && !QFile::copy(source, target)) {
            qWarning() << "Can't find/copy image: " << source << target;
            return false;
        }
    }

    // "print#margins" becomes a link to "print.html#margins", while web addresses stay as they
    // are. Both values go in through one arg() call, so a "%2" inside an address such as "a%20b"
    // is not taken for a placeholder.
    for (QRegularExpressionMatch match = linkPattern.match(text); match.hasMatch(); match = linkPattern.match(text))
        text.replace(match.capturedStart(0), match.capturedLength(0),
                     QStringLiteral("<a href=\"%1\">%2</a>").arg(helpPageUrl(match.captured(1)), match.captured(2)));

    // This runs before line feeds get their break tags: a comment extends to the end of its line
    // and would otherwise swallow the tag.
    for (QRegularExpressionMatch match = commentPattern.match(text); match.hasMatch();
         match = commentPattern.match(text)) {
        // Without "@" the inserted comment can never match again.
        QString comment = match.captured(2);
        comment.replace(QLatin1Char('@'), QLatin1Char('-'));
        text.replace(match.capturedStart(0), match.capturedLength(0),
                     QStringLiteral("<!-- %1 -->").arg(comment.trimmed()));
    }

    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QChar::LineSeparator);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    text.replace(QChar::LineSeparator, QStringLiteral("<br />\n\t\t"));

    const QString path = QStringLiteral("%1/%2").arg(workFolder, pageUrl);
    // The title goes in first, so a title that holds the body's placeholder gets the body too.
    QString html = pageTemplate;
    html.replace(QStringLiteral("$$charset"), QStringLiteral("utf-8"));
    html.replace(QStringLiteral("$$title"), topic.value(contentKey));
    html.replace(QStringLiteral("$$body"), text);
    QString why;
    if (!CheckedSaveFile::saveBytes(path, html.toUtf8(), &why)) {
        qWarning().noquote() << QStringLiteral("Can't write %1: %2").arg(path, why);
        lastWriteError = QStringLiteral("%1: %2").arg(path, why);
        return false;
    }
    return true;
}

// Can be run more than once: it cuts up a copy of the tagged text and clears the lists of the
// previous run.
bool HelpSourceCompiler::compile()
{
    QString text = taggedText;
    sectionsXml.clear();
    titles.clear();
    keywords.clear();
    files.clear();

    QDir work(workFolder);
    if (work.exists()) {
        // Only files go: authors may keep folders of their own in the work folder.
        const QFileInfoList old = work.entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo &info : old) {
            QFile file(info.filePath());
            if (!file.remove()) {
                qWarning() << file.errorString();
                return false;
            }
        }
    } else if (!QDir().mkpath(workFolder)) {
        return false;
    }

    const QString topicStart = QStringLiteral("<rubrique");
    QStringList blocks;
    // With two or more topics left, the first is cut out and the rest is searched again; the
    // search for the next one starts at first + 1 so that it does not find the same marker. Text
    // without a topic marker yields no block and is dropped.
    while (!text.isEmpty()) {
        const int first = text.indexOf(topicStart);
        if (first < 0)
            break;
        const int next = text.indexOf(topicStart, first + 1);
        if (next < 0) {
            // Whatever stands before the first topic was never cut off: it leads this last block.
            blocks << text.trimmed();
            text.clear();
        } else {
            blocks << text.mid(first, next - first).trimmed();
            text.remove(first, next - first);
        }
        text = text.trimmed();
    }

    // The pages must all be written before the outline is read, since its entries get their titles
    // from them.
    for (const QString &block : std::as_const(blocks)) {
        if (!writeTopicPage(block)) {
            qWarning() << "Can't parse block: " << block;
            return false;
        }
    }

    // This may write further pages for entries without one, so the file list is not complete until
    // it has returned.
    if (!buildSections()) {
        qWarning() << "Can't parse toc";
        return false;
    }

    // The copy fails when the target exists, so it depends on the work folder having been emptied,
    // and a topic image must not use either of these names.
    for (const QString &header : {QStringLiteral("header.png"), QStringLiteral("headerright.png")}) {
        if (!QFile::copy(QStringLiteral("%1/../%2").arg(localeFolder, header),
                         QStringLiteral("%1/%2").arg(workFolder, header)))
            return false;
    }
    files << QStringLiteral("<file>header.png</file>") << QStringLiteral("<file>headerright.png</file>");

    const QString projectName = helpBaseName + QStringLiteral(".qhp");
    const QString projectPath = QStringLiteral("%1/%2").arg(workFolder, projectName);
    QFile projectTemplate(QStringLiteral("%1/../%2").arg(localeFolder, projectName));
    if (!projectTemplate.open(QIODevice::ReadOnly))
        return false;
    // The template is UTF-8 like every other source of the manual: read as Latin-1 its accents
    // would come out encoded twice.
    QByteArray bytes = projectTemplate.readAll();
    projectTemplate.close();
    // Text from the first zero byte on is dropped; XML does not allow that character.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QString filled = QString::fromUtf8(bytes);

    const HelpProjectInfo info;
    // The language folder's name is the locale: "docs/fr/" gives "fr", which also selects outline
    // entries and names the compiled file "fr.qch".
    const QString locale = QDir(localeFolder).dirName();
    filled.replace(QStringLiteral("$$APP_NAME"), info.name);
    filled.replace(QStringLiteral("$$VERSION"), info.version);
    filled.replace(QStringLiteral("$$LOCALE"), locale);
    filled.replace(QStringLiteral("$$SECTIONS"), sectionsXml);
    filled.replace(QStringLiteral("$$KEYWORDS"), keywords.join(QLatin1Char('\n')));
    filled.replace(QStringLiteral("$$FILES"), files.join(QLatin1Char('\n')));
    QString why;
    if (!CheckedSaveFile::saveBytes(projectPath, filled.toUtf8(), &why)) {
        qWarning().noquote() << QStringLiteral("Can't write %1: %2").arg(projectPath, why);
        lastWriteError = QStringLiteral("%1: %2").arg(projectPath, why);
        return false;
    }

    // Relative to the work folder, so the same text serves the removal below, which puts that
    // folder in front, and the generator, which runs inside it.
    const QString output = QStringLiteral("../generated/%1.qch").arg(locale);
    QFile oldOutput(QStringLiteral("%1/%2").arg(workFolder, output));
    if (oldOutput.exists() && !oldOutput.remove()) {
        qWarning() << "Can't delete existing help file:" << oldOutput.errorString();
        return false;
    }

    QProcess generator;
    generator.setWorkingDirectory(workFolder);
    generator.start(helpGenerator, {QStringLiteral("./") + projectName, QStringLiteral("-o"), output},
                    QIODevice::ReadWrite);
    if (!generator.waitForStarted(generatorTimeout))
        return false;
    // Leaving on a timeout destroys the QProcess and with it a generator that is still running.
    if (!generator.waitForFinished(generatorTimeout))
        return false;
    return generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
}

// Expects the whole marker, from its opening bracket to its end. A marker without a closing tag,
// such as a keyword, gives attributes but no content entry. When a name occurs twice, the last
// value wins.
QHash<QString, QString> HelpSourceCompiler::parseMarkerAttributes(const QString &marker)
{
    QHash<QString, QString> attributes;
    qsizetype offset = 0;
    for (;;) {
        const QRegularExpressionMatch match = attributePattern.match(marker, offset);
        if (!match.hasMatch())
            break;
        attributes[match.captured(2).trimmed()] = match.captured(3).trimmed();
        // The extra 1 steps over the blank after the pair. In a keyword marker, name="a" starts at
        // 9 and is 8 characters long, so the search goes on at 18. When the pair ends the marker,
        // the offset passes its size and the loop stops.
        offset = match.capturedStart(0) + match.capturedLength(0) + 1;
        if (offset > marker.size())
            break;
    }

    const int blank = marker.indexOf(QLatin1Char(' '));
    // For a rubrique marker the first blank is at 9, so the 8 characters after the bracket are the
    // tag name.
    const QString tagName = blank < 0 ? marker.mid(1) : marker.mid(1, blank - 1);
    // The first wildcard is greedy, so the content starts after the last ">" before the closing
    // tag; the title must therefore contain no tag of its own.
    const QRegularExpression contentPattern(QStringLiteral("(<%1.*>(.*)</%1>)").arg(tagName),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch content = contentPattern.match(marker);
    if (content.hasMatch())
        attributes[contentKey] = content.captured(2).trimmed();
    return attributes;
}

// Reverses helpPageUrl() for the addresses of sections: "print.html#margins" gives "print#margins"
// again.
QString HelpSourceCompiler::aliasFromPageUrl(const QString &url)
{
    return QString(url).remove(QStringLiteral(".html"));
}

// Reads the outline, one entry per line, into a tree of section elements. Leading tabs give the
// depth, and names after a "|" restrict the entry to those locales. The tree is then filtered for
// this language, completed with generated pages and kept as text. A missing or empty outline is a
// failure.
bool HelpSourceCompiler::buildSections()
{
    QFile toc(tocFile);
    if (!toc.open(QIODevice::ReadOnly))
        return false;

    QDomDocument document{QString()};
    QDomNode previous;
    int previousDepth = 0;
    const QString locale = QDir(localeFolder).dirName();

    const QStringList lines = readUtf8(toc).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (QString line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        int depth = 0;
        while (depth < line.size() && line.at(depth) == QLatin1Char('\t'))
            ++depth;

        QStringList locales;
        const int bar = line.indexOf(QLatin1Char('|'));
        if (bar >= 0) {
            // For "#print |fr en" the bar is at 7: the locales are "fr" and "en", and the 6
            // characters kept are "#print".
            locales = line.mid(bar + 1).simplified().split(QLatin1Char(' '), Qt::KeepEmptyParts);
            // The character before "|" is the separating blank of "name |fr en", dropped with it.
            line = line.left(bar - 1);
        }
        line = line.trimmed();
        const bool topicReference = line.startsWith(QLatin1Char('#'));
        // The first character is dropped from both kinds of entry. After "#" the rest is a topic's
        // alias; otherwise it becomes the title as it stands, which completeVirtualSections()
        // later uses as a key. An alias without a page is treated like the second kind.
        const QString name = line.mid(1);

        QDomElement section = document.createElement(QStringLiteral("section"));
        if (topicReference && titles.contains(name)) {
            section.setAttribute(QStringLiteral("title"), titles.value(name));
            section.setAttribute(QStringLiteral("ref"), helpPageUrl(name));
        } else {
            section.setAttribute(QStringLiteral("title"), name);
        }
        section.setAttribute(QStringLiteral("locales"), locales.join(QLatin1Char(';')));

        // Depths are compared with the recorded ones, so a jump of several levels nests one level
        // only; an entry whose parent would lie above the document is left out.
        QDomNode parent;
        if (previous.isNull()) {
            parent = document;
        } else if (depth == previousDepth) {
            parent = previous.parentNode();
        } else if (depth > previousDepth) {
            parent = previous;
        } else {
            // Going from depth 2 to depth 1 climbs one step, to the last entry at depth 1, whose
            // parent then takes the new section as a sibling.
            QDomNode node = previous;
            for (int up = 0; up < previousDepth - depth; ++up)
                node = node.parentNode();
            parent = node.parentNode();
        }
        if (!parent.isNull())
            parent.appendChild(section);
        // An entry that was left out still becomes the previous one, so entries nested below it
        // hang on a node outside the document and are left out with it.
        previous = section;
        previousDepth = depth;
    }

    // Filtering comes first, so no pages are generated for entries of other languages. The keys
    // are loaded after the tree is built, which keeps them from being taken for topics, and before
    // the completion that reads them.
    filterSectionsByLocale(document, locale);

    if (!loadSectionKeys()) {
        qWarning() << "Can't parse virtual toc keys";
        return false;
    }
    if (!completeVirtualSections(document)) {
        qWarning() << "Can't parse virtual toc";
        return false;
    }
    sectionsXml = document.toString(1).trimmed();
    return !sectionsXml.isEmpty();
}

// An entry without locales belongs to every language. Removing a section takes its whole subtree
// along, whatever locales the entries below it name.
void HelpSourceCompiler::filterSectionsByLocale(QDomNode node, const QString &locale)
{
    // This node list is live and shrinks as children are removed, so they are copied into a list
    // of their own first.
    const QDomNodeList children = node.childNodes();
    QList<QDomNode> sections;
    for (int i = 0; i < children.size(); ++i)
        sections << children.at(i);
    for (auto it = sections.crbegin(); it != sections.crend(); ++it) {
        QDomNode child = *it;
        const QStringList locales =
            child.toElement().attribute(QStringLiteral("locales")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (locales.isEmpty() || locales.contains(locale)) {
            if (child.hasChildNodes())
                filterSectionsByLocale(child, locale);
        } else {
            node.removeChild(child);
        }
    }
}

// Reads "manual_keys.toc" from the language folder, which gives the shared outline its titles in
// that language. The file is optional. A line counts when it splits at "=" into exactly two parts,
// so one with a second "=" and text after it, or with nothing after the sign, is ignored. Blanks
// around the sign stay part of the key and the title.
bool HelpSourceCompiler::loadSectionKeys()
{
    const QString name = QFileInfo(tocFile).fileName().replace(QStringLiteral(".toc"), QStringLiteral("_keys.toc"));
    QFile keys(QStringLiteral("%1/%2").arg(localeFolder, name));
    if (!keys.exists())
        return true;
    if (!keys.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = readUtf8(keys).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (const QString &line : lines) {
        const QStringList parts = line.trimmed().split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (parts.size() == 2)
            titles[parts.at(0)] = parts.at(1);
    }
    return true;
}

// Works from the leaves upwards: a parent's page links to its children, so their addresses and
// titles must be final first. The links cover direct children, not deeper levels.
bool HelpSourceCompiler::completeVirtualSections(QDomNode node)
{
    QString links;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!completeVirtualSections(child)) {
            qWarning() << "Can't parse virtual node";
            return false;
        }
        // Read after completing the child, so that a generated child page is linked too.
        const QDomElement section = child.toElement();
        links += QStringLiteral(" <link alias=\"%1\">%2</link>\n")
                     .arg(aliasFromPageUrl(section.attribute(QStringLiteral("ref"))),
                          section.attribute(QStringLiteral("title")));
    }

    QDomElement section = node.toElement();
    // The document itself is not an element and ends here, as does a section that already has a
    // page.
    if (section.isNull() || !section.attribute(QStringLiteral("ref")).isEmpty())
        return true;

    const QString introduction = titles.contains(introductionKey) ? titles.value(introductionKey)
                                                                 : QStringLiteral("See this links :");
    // The title is still the key at this point. It becomes the alias, and with it the page's file
    // name, so it must pass the same name check as an author's topic.
    const QString key = section.attribute(QStringLiteral("title"));
    const QString title = titles.value(key);
    const QString block =
        QStringLiteral("<rubrique alias=\"%1\">%2</rubrique>\n%3\n%4").arg(key, title, introduction, links);
    if (!writeTopicPage(block)) {
        qWarning() << section.tagName() << "Can't parse virtual node rubrique\n" << block;
        return false;
    }
    // Set after the page was written. The caller one level up reads both attributes for its own
    // link list, and they end up in the table of contents.
    section.setAttribute(QStringLiteral("title"), title);
    section.setAttribute(QStringLiteral("ref"), helpPageUrl(key));
    return true;
}
