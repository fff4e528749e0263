/*
 * Tests the compiler of one language's manual from its small steps up to the whole run: rich text
 * turned into tagged text, marker attributes, single topic pages, the contents tree, then compile.
 * The steps share state in the compiler object: writeTopicPage fills titles, files and keywords,
 * while buildSections reads the titles and adds its generated pages to the files. Tests of a later
 * step often set titles or taggedText by hand in place of running the earlier one. The compile
 * tests use a ManualTree, whose help generator can be told to fail and whose calls are recorded.
 */
#include "help/HelpSourceCompiler.h"

#include "help/HelpCollectionInstaller.h"

#include "FileBytes.h"
#include "ManualTree.h"
#include "SmallFileSystem.h"

#include <QtTest>

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QHelpEngineCore>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

// The manual's compiler: rich-text sources read as tagged text, topic pages written with their
// index entries and pictures, and one language's table of contents.
class TestHelpSourceCompiler : public QObject
{
    Q_OBJECT

private slots:
    void taggedText_data();
    void taggedText();
    void constructionReadsSourcesOnly();
    void markerAttributes_data();
    void markerAttributes();
    void aliasFromPageUrl_data();
    void aliasFromPageUrl();

    void topicPageGolden();
    void missingPictureStopsThePage();
    void pageWithoutAlias_data();
    void pageWithoutAlias();
    void repeatedAliasReplacesTitle();
    void markersSpanLines();

    void sectionsOfThreeLineOutline();
    void sectionTree_data();
    void sectionTree();
    void sectionKeys_data();
    void sectionKeys();
    void introductionFromKeys();
    void sectionKeyOverwritesTopicPage();
    void parentPageLinksGeneratedChildren();
    void missingOutlineFailsQuietly();
    void unreadableKeysFile();
    void unwritableGeneratedPage();
    void nothingLeftForTheLanguage();

    void compileWritesTheLanguagesHelp();
    void compileRunsTheGeneratorInTheWorkFolder();
    void compileFailures_data();
    void compileFailures();
    void fullDiskFailsTheCompile_data();
    void fullDiskFailsTheCompile();
    void namesNeverLeaveTheWorkFolder_data();
    void namesNeverLeaveTheWorkFolder();

private:
    // A manual root with the outline, one language folder (with its optional keys file) and a
    // work folder; the compiler is made once the files are in place.
    struct Manual
    {
        // Declared before the compiler and so destroyed after it; its destruction removes the
        // folder with the outline, the keys and the written pages.
        QTemporaryDir root;
        std::unique_ptr<HelpSourceCompiler> compiler;

        // Null and empty strings differ here: a null outline or keys text writes no file, while an
        // empty one would write an empty file. The compiler reads its sources during construction,
        // so it is made last. The language folder is passed with a closing slash and the work
        // folder without one.
        Manual(const QString &toc, const QString &locale = QStringLiteral("fr"), const QString &keys = QString())
        {
            QDir(root.path()).mkpath(locale);
            QDir(root.path()).mkpath(QStringLiteral("work"));
            if (!toc.isNull())
                writeFileBytes(root.filePath(QStringLiteral("manual.toc")), toc.toUtf8());
            if (!keys.isNull())
                writeFileBytes(root.filePath(locale + QStringLiteral("/manual_keys.toc")), keys.toUtf8());
            compiler = std::make_unique<HelpSourceCompiler>(root.filePath(locale) + QLatin1Char('/'),
                                                            root.filePath(QStringLiteral("work")), QString());
        }
        QString page(const QString &name) const
        {
            return QString::fromUtf8(fileBytes(root.filePath(QStringLiteral("work/") + name)));
        }
    };

    // The section tree as lines "ref (title) [locales]", indented by depth, with every section
    // checked for its locales attribute.
    static QStringList outline(const QString &sectionsXml);
    static void outlineOf(const QDomElement &parent, int depth, QStringList &lines);
    static QString body(const QString &page);
};

// Adds a section's line before those of its children, so the list reads like the outline, with two
// blanks more for each level. QVERIFY2 contains a plain return and therefore needs a void
// function, which is why the lines come back through the reference. A section without the
// attribute ends this call, and its following siblings are not listed.
void TestHelpSourceCompiler::outlineOf(const QDomElement &parent, int depth, QStringList &lines)
{
    for (QDomElement section = parent.firstChildElement(); !section.isNull(); section = section.nextSiblingElement()) {
        QVERIFY2(section.hasAttribute(QStringLiteral("locales")), qPrintable(section.attribute("title")));
        lines << QString(depth * 2, QLatin1Char(' '))
                     + QStringLiteral("%1 (%2) [%3]").arg(section.attribute(QStringLiteral("ref")),
                                                          section.attribute(QStringLiteral("title")),
                                                          section.attribute(QStringLiteral("locales")));
        outlineOf(section, depth + 1, lines);
    }
}

QStringList TestHelpSourceCompiler::outline(const QString &sectionsXml)
{
    // The top-level sections are siblings, so they get a root to be parsed.
    QDomDocument document;
    // Depending on the Qt release, setContent returns a bool or a result object; auto together
    // with the negation below works with both.
    const auto parsed = document.setContent(QStringLiteral("<toc>%1</toc>").arg(sectionsXml));
    if (!parsed)
        return {QStringLiteral("<unparsable>")};
    QStringList lines;
    outlineOf(document.documentElement(), 0, lines);
    return lines;
}

// Returns what stands between the fixed opening of the content cell and the next closing cell tag.
// A page without that cell gives a text of its own, so that a missing body is not mistaken for an
// empty one.
QString TestHelpSourceCompiler::body(const QString &page)
{
    const QString start = QStringLiteral("<td><br /><br />");
    const int from = page.indexOf(start);
    const int to = page.indexOf(QStringLiteral("</td>"), from);
    return from < 0 || to < 0 ? QStringLiteral("<no body>") : page.mid(from + start.size(), to - from - start.size());
}

void TestHelpSourceCompiler::taggedText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("tagged");

    QTest::newRow("bold, italic, underline by font")
        << "<p>a<b>b</b><i>c</i><u>d</u>e</p>" << "a<b>b</b><i>c</i><u>d</u>e";
    QTest::newRow("weight 600 is bold") << "<span style=\"font-weight:600\">x</span>y" << "<b>x</b>y";
    // Formats close as bold, italic, underline, whatever order they were opened in. Here the
    // italic part is opened last, yet bold closes first, so the tags cross. The row that ends
    // bold, italic and underlined shows the same order at the end of the text.
    QTest::newRow("formats close in a fixed order") << "<b>x<i>y</i></b>z" << "<b>x<i>y</b></i>z";
    QTest::newRow("bold marker held whole")
        << "<b>&lt;rubrique alias=\"a\"&gt;Title&lt;/rubrique&gt;</b>" << "<b><rubrique alias=\"a\">Title</rubrique></b>";
    // Between the typed opening and closing pieces of a marker, formatting yields no tags: the
    // bold title comes out plain. After the closing piece formatting counts again, as the bold
    // word behind it shows.
    QTest::newRow("title in another font")
        << "&lt;rubrique alias=\"a\"&gt;<b>Title</b>&lt;/rubrique&gt; <b>after</b>"
        << "<rubrique alias=\"a\">Title</rubrique> <b>after</b>";
    QTest::newRow("open formats close before the opening piece")
        << "<b>x</b><b><i>&lt;rubrique alias=\"a\"&gt;</i></b>T&lt;/rubrique&gt;"
        << "<b>x</b><rubrique alias=\"a\">T</rubrique>";
    // The closing piece and the next opening piece arrive in one run of text, so the converter
    // must still count as inside a marker afterwards. That is why the underlined x gets no tags,
    // and the bold y gets them only once the image marker has been closed.
    QTest::newRow("closing piece before a new opening piece keeps the state")
        << "&lt;rubrique alias=\"a\"&gt;<b>T</b>&lt;/rubrique&gt;&lt;image alias=\"p.png\"<u>x</u> /&gt;<b>y</b>"
        << "<rubrique alias=\"a\">T</rubrique><image alias=\"p.png\"x /><b>y</b>";
    // Any typed tag starts the state, not just the manual's own markers: the italic x between the
    // typed bold tags stays plain, and the italic y after them is tagged.
    QTest::newRow("closing piece alone ends the state")
        << "&lt;b&gt;<i>x</i>&lt;/b&gt;<i>y</i>" << "<b>x</b><i>y</i>";
    QTest::newRow("hyperlink closes open formats") << "<b>x<a href=\"t\">y</a></b>" << "<b>x</b><link alias=\"t\">y</link>";
    QTest::newRow("hyperlink inside a typed marker")
        << "<b>x</b>&lt;rubrique alias=\"a\"&gt;<a href=\"intro#usage\">Go</a>&lt;/rubrique&gt;"
        << "<b>x</b><rubrique alias=\"a\"><link alias=\"intro#usage\">Go</link></rubrique>";
    // Qt's text document holds a picture as the object replacement character U+FFFC. That
    // character stays in the tagged text and the image marker is added behind it. In the linked
    // picture of the next row the link encloses just the character, and the image marker follows
    // the closed link.
    QTest::newRow("image") << "<p>a<img src=\"pic.png\"></p>" << QString::fromUtf8("a\uFFFC<image alias=\"pic.png\" />");
    QTest::newRow("linked image")
        << "<a href=\"intro\"><img src=\"pic.png\"></a>"
        << QString::fromUtf8("<link alias=\"intro\">\uFFFC</link><image alias=\"pic.png\" />");
    QTest::newRow("ends bold italic underlined") << "x<b><i><u>y</u></i></b>" << "x<b><i><u>y</b></i></u>";
    QTest::newRow("typed characters unescaped") << "a &lt; b &gt; c &amp; d" << "a < b > c & d";
    // Nothing is put between paragraphs, so words at their borders run together, whereas a line
    // break inside a paragraph survives as the line separator U+2028.
    QTest::newRow("paragraphs joined, line break kept")
        << "<p>one</p><p>two<br>three</p>" << QString::fromUtf8("onetwo\u2028three");
    QTest::newRow("colours and sizes dropped")
        << "<p style=\"color:red\"><span style=\"font-size:20pt; font-family:Serif\">x</span></p>" << "x";
}

void TestHelpSourceCompiler::taggedText()
{
    QFETCH(QString, html);
    QFETCH(QString, tagged);
    QCOMPARE(HelpSourceCompiler::richTextToTaggedText(html), tagged);
}

void TestHelpSourceCompiler::constructionReadsSourcesOnly()
{
    QTemporaryDir root;
    // A folder whose name matches the pattern for sources: it must not be opened as a file, nor
    // may the page inside it be read. Making it also creates the language folder above it.
    QDir(root.path()).mkpath(QStringLiteral("fr/folder.html"));
    writeFileBytes(root.filePath(QStringLiteral("fr/a.html")), "<p>Alpha <b>bold</b></p>");
    writeFileBytes(root.filePath(QStringLiteral("fr/b.html")), "<p>B\xc3\xa9ta</p>");
    writeFileBytes(root.filePath(QStringLiteral("fr/notes.txt")), "<p>not read</p>");
    writeFileBytes(root.filePath(QStringLiteral("fr/folder.html/c.html")), "<p>not read either</p>");

    const HelpSourceCompiler compiler(root.filePath(QStringLiteral("fr")) + QLatin1Char('/'),
                                      root.filePath(QStringLiteral("work")), QStringLiteral("gen"));

    // Two line ends follow the text of each source, which keeps the end of one file apart from the
    // start of the next once they are joined.
    const QHash<QString, QString> tagged{{QStringLiteral("a.html"), QStringLiteral("Alpha <b>bold</b>\n\n")},
                                         {QStringLiteral("b.html"), QString::fromUtf8("B\u00e9ta\n\n")}};
    QString expected;
    // The sources are joined in the order the file system lists them, which is not fixed. The
    // expected text is therefore put together from the same unsorted listing and does not assume
    // that a.html comes first.
    const QStringList listing = QDir(root.filePath(QStringLiteral("fr")))
                                    .entryList({QStringLiteral("*.html")}, QDir::Files, QDir::NoSort);
    QCOMPARE(listing.size(), 2);
    for (const QString &name : listing)
        expected += tagged.value(name);
    QCOMPARE(compiler.taggedText, expected);
    QCOMPARE(compiler.tocFile, root.filePath(QStringLiteral("manual.toc")));
    QCOMPARE(compiler.helpGenerator, QStringLiteral("gen"));
    QVERIFY(compiler.titles.isEmpty() && compiler.files.isEmpty() && compiler.keywords.isEmpty());

    // A language folder that does not exist yields an empty text and no failure at construction.
    // The folder is given without a closing slash this time, and the outline is still looked for
    // beside it, in the folder above.
    const HelpSourceCompiler missing(root.filePath(QStringLiteral("de")), root.filePath(QStringLiteral("work")), QString());
    QCOMPARE(missing.taggedText, QString());
    QCOMPARE(missing.tocFile, root.filePath(QStringLiteral("manual.toc")));
}

void TestHelpSourceCompiler::markerAttributes_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QStringList>("attributes");

    QTest::newRow("topic") << "<rubrique alias=\"intro\">Welcome</rubrique>"
                           << QStringList{"ContentData=Welcome", "alias=intro"};
    QTest::newRow("keyword") << "<keyword name=\"a;b\"/>" << QStringList{"name=a;b"};
    QTest::newRow("later attribute wins") << "<rubrique alias=\"a\" alias=\"b\">T</rubrique>"
                                          << QStringList{"ContentData=T", "alias=b"};
    // Name and value pairs are looked for in the whole marker, its title included, so x="y" in the
    // title becomes an attribute and also stays part of the title.
    QTest::newRow("pairs in the content count") << "<rubrique alias=\"a\">see x=\"y\" now</rubrique>"
                                                << QStringList{"ContentData=see x=\"y\" now", "alias=a", "x=y"};
    // The title is what stands between the last > before the closing element and that element, so
    // "A > B" keeps just "B".
    QTest::newRow("title after the last >") << "<rubrique alias=\"a\">A > B</rubrique>"
                                            << QStringList{"ContentData=B", "alias=a"};
    QTest::newRow("accented attribute name") << "<rubrique \u00e9t\u00e9=\"x\">T</rubrique>"
                                             << QStringList{"ContentData=T", "\u00e9t\u00e9=x"};
    QTest::newRow("value and title trimmed") << "<rubrique alias=\" a \">  T  </rubrique>"
                                             << QStringList{"ContentData=T", "alias=a"};
    // The key is missing altogether, as opposed to present with an empty value. In the row below,
    // it is the title that is missing, since without a closing element there is no end to measure
    // it by.
    QTest::newRow("empty value is no attribute") << "<rubrique alias=\"\">T</rubrique>" << QStringList{"ContentData=T"};
    QTest::newRow("no closing element") << "<rubrique alias=\"a\">T" << QStringList{"alias=a"};
}

void TestHelpSourceCompiler::markerAttributes()
{
    QFETCH(QString, marker);
    QFETCH(QStringList, attributes);
    const QHash<QString, QString> parsed = HelpSourceCompiler::parseMarkerAttributes(marker);
    QStringList found;
    for (auto it = parsed.cbegin(); it != parsed.cend(); ++it)
        found << it.key() + QLatin1Char('=') + it.value();
    // A QHash has no fixed order, so the pairs are sorted before the comparison. The expected
    // lists follow the order of character codes: ContentData with its capital first, small letters
    // next, accented ones last.
    found.sort();
    QCOMPARE(found, attributes);
}

void TestHelpSourceCompiler::aliasFromPageUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("alias");
    QTest::newRow("page") << "intro.html" << "intro";
    QTest::newRow("anchor") << "intro.html#usage" << "intro#usage";
    // The page ending is taken out wherever it occurs, not just at the end. That is what keeps the
    // anchor in the row above, and why a web address loses the ending too.
    QTest::newRow("every occurrence") << "a.html.html" << "a";
    QTest::newRow("web address") << "http://x/a.html" << "http://x/a";
}

void TestHelpSourceCompiler::aliasFromPageUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, alias);
    QCOMPARE(HelpSourceCompiler::aliasFromPageUrl(url), alias);
}

void TestHelpSourceCompiler::topicPageGolden()
{
    QTemporaryDir work;
    HelpSourceCompiler compiler(QStringLiteral(QV_TEST_DATA "/compiler/fr"), work.path(), QString());
    // One block holding the cases a page has to deal with: a title with a placeholder in it, a
    // keyword list with an empty entry, the same picture twice, both kinds of line end, links to a
    // page, an anchor and a site, and characters special to HTML.
    const QString block = QString::fromUtf8(
        "<rubrique alias=\"guide\">Guide $$body</rubrique>\n"
        "<keyword name=\"a;; b\"/>Intro <image alias=\"pic.png\" /> and <image alias=\"pic.png\" />\r\n"
        "See <link alias=\"intro\">the intro</link>, <link alias=\"intro#usage\">usage</link>"
        " and <link alias=\"http://example.org/\">the site</link>.\n"
        "@@ note @home\u2028still the comment\n"
        "<b>Bold</b> text\u2028next & last @@");

    QVERIFY(compiler.writeTopicPage(block));

    const QByteArray page = fileBytes(work.filePath(QStringLiteral("guide.html")));
    const QByteArray golden = fileBytes(QStringLiteral(QV_TEST_DATA "/compiler/guide.html"));
    // Runs when the bytes differ, to print the differing lines ahead of the failure. The result of
    // diff is ignored, so the comparison below decides alone, whether or not that program is
    // installed.
    if (page != golden) {
        writeFileBytes(work.filePath(QStringLiteral("guide.actual")), page);
        QProcess::execute(QStringLiteral("diff"), {QStringLiteral(QV_TEST_DATA "/compiler/guide.html"),
                                                   work.filePath(QStringLiteral("guide.actual"))});
    }
    QCOMPARE(page, golden);
    QCOMPARE(compiler.titles, (QHash<QString, QString>{{QStringLiteral("guide"), QStringLiteral("Guide $$body")}}));
    // Pictures are listed as often as they are used: two markers for pic.png give two entries,
    // although one file in the work folder serves both.
    QCOMPARE(compiler.files, (QStringList{"<file>guide.html</file>", "<file>pic.png</file>", "<file>pic.png</file>"}));
    // The list "a;; b" is split at the semicolons: the empty middle part is dropped, but the blank
    // before b is kept, so the second keyword begins with it.
    QCOMPARE(compiler.keywords, (QStringList{"<keyword name=\"a\" ref=\"guide.html\" />",
                                             "<keyword name=\" b\" ref=\"guide.html\" />"}));
    QCOMPARE(fileBytes(work.filePath(QStringLiteral("pic.png"))), fileBytes(QStringLiteral(QV_TEST_DATA "/compiler/fr/pic.png")));

    // A picture already in the work folder is left as it is.
    writeFileBytes(work.filePath(QStringLiteral("pic.png")), "kept");
    QVERIFY(compiler.writeTopicPage(QStringLiteral("<rubrique alias=\"other\">O</rubrique><image alias=\"pic.png\" />")));
    QCOMPARE(fileBytes(work.filePath(QStringLiteral("pic.png"))), QByteArray("kept"));
}

// Title, page entry and keywords are recorded before the pictures are handled, and the page is
// written after them. The failure therefore leaves traces: pic.png is copied, gone.png is listed
// but not there, late.png is not reached and shots.html does not exist. After a false result the
// lists may thus name files that are missing.
void TestHelpSourceCompiler::missingPictureStopsThePage()
{
    QTemporaryDir work;
    const QString locale = QStringLiteral(QV_TEST_DATA "/compiler/fr");
    HelpSourceCompiler compiler(locale, work.path(), QString());
    // This form of ignoreMessage compares the whole text, so the blanks and quotes must match
    // exactly what the warning prints.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Can't find/copy image:  \"%1/gone.png\" \"%2/gone.png\"")
                                                      .arg(locale, work.path())));

    QVERIFY(!compiler.writeTopicPage(QStringLiteral(
        "<rubrique alias=\"shots\">Shots</rubrique><keyword name=\"pictures\"/><image alias=\"pic.png\" />"
        "<image alias=\"gone.png\" /><image alias=\"late.png\" />")));

    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("shots.html"))));
    QVERIFY(QFile::exists(work.filePath(QStringLiteral("pic.png"))));
    QCOMPARE(compiler.titles.value(QStringLiteral("shots")), QStringLiteral("Shots"));
    QCOMPARE(compiler.files, (QStringList{"<file>shots.html</file>", "<file>pic.png</file>", "<file>gone.png</file>"}));
    QCOMPARE(compiler.keywords, QStringList{"<keyword name=\"pictures\" ref=\"shots.html\" />"});
}

void TestHelpSourceCompiler::pageWithoutAlias_data()
{
    QTest::addColumn<QString>("block");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("titles");
    QTest::addColumn<QStringList>("keywords");

    // A topic element counts once it has been closed. Without one, the block's keywords are not
    // recorded either, as the empty lists in this row and the next show.
    QTest::newRow("no topic element") << "Just text <keyword name=\"k\"/>" << QStringList() << 0 << QStringList();
    QTest::newRow("topic never closed") << "<rubrique alias=\"a\">T" << QStringList() << 0 << QStringList();
    // The element is complete and so gets recorded, but under an empty name: the title goes to the
    // empty key, and the keyword refers to no page.
    QTest::newRow("no alias") << "<rubrique title=\"x\">T</rubrique>body <keyword name=\"k\"/>"
                              << QStringList{"<file></file>"} << 1 << QStringList{"<keyword name=\"k\" ref=\"\" />"};
}

void TestHelpSourceCompiler::pageWithoutAlias()
{
    QFETCH(QString, block);
    QFETCH(QStringList, files);
    QFETCH(int, titles);
    QFETCH(QStringList, keywords);
    QTemporaryDir work;
    HelpSourceCompiler compiler(work.path(), work.path(), QString());
    // With no alias the page's path is the work folder and a slash, which cannot be opened as a
    // file. Every row therefore ends in this warning and a false result, whatever was recorded
    // before.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Can't write %1/: ")
                                                              .arg(QRegularExpression::escape(work.path()))));

    QVERIFY(!compiler.writeTopicPage(block));
    QCOMPARE(compiler.files, files);
    QCOMPARE(compiler.titles.size(), titles);
    QCOMPARE(compiler.titles.value(QString()), titles ? QStringLiteral("T") : QString());
    QCOMPARE(compiler.keywords, keywords);
}

// For two topics with the same alias the later one wins: its title replaces the first in the hash
// and its page overwrites the file. The list of files is not cleared of repeats, so the page
// stands in it twice.
void TestHelpSourceCompiler::repeatedAliasReplacesTitle()
{
    QTemporaryDir work;
    HelpSourceCompiler compiler(work.path(), work.path(), QString());
    QVERIFY(compiler.writeTopicPage(QStringLiteral("<rubrique alias=\"a\">First</rubrique>one")));
    QVERIFY(compiler.writeTopicPage(QStringLiteral("<rubrique alias=\"a\">Second</rubrique>two")));
    QCOMPARE(compiler.titles, (QHash<QString, QString>{{QStringLiteral("a"), QStringLiteral("Second")}}));
    QCOMPARE(compiler.files, (QStringList{"<file>a.html</file>", "<file>a.html</file>"}));
    QCOMPARE(body(QString::fromUtf8(fileBytes(work.filePath(QStringLiteral("a.html"))))), QStringLiteral("two"));
}

// A marker may run over a line end, as sources typed in a text editor do. The title keeps the line
// end as it is, while in the page's text it becomes a break element followed by the template's
// indentation.
void TestHelpSourceCompiler::markersSpanLines()
{
    QTemporaryDir work;
    HelpSourceCompiler compiler(work.path(), work.path(), QString());
    QVERIFY(compiler.writeTopicPage(
        QStringLiteral("<rubrique alias=\"a\">Two\nlines</rubrique>See <link alias=\"b\">x\ny</link>.")));
    QCOMPARE(compiler.titles.value(QStringLiteral("a")), QStringLiteral("Two\nlines"));
    QCOMPARE(body(QString::fromUtf8(fileBytes(work.filePath(QStringLiteral("a.html"))))),
             QStringLiteral("See <a href=\"b.html\">x<br />\n\t\ty</a>."));
}

void TestHelpSourceCompiler::sectionsOfThreeLineOutline()
{
    // A line starting with # refers to a topic page that is written elsewhere; one starting with -
    // asks for a page to be generated. Tabs before the sign give the depth, and the carriage
    // return at the end of the second line must not get into the name.
    Manual manual(QStringLiteral("#intro\n\t#install\r\n-faq\n"));
    manual.compiler->titles = {{QStringLiteral("intro"), QStringLiteral("Introduction")},
                               {QStringLiteral("install"), QStringLiteral("Installing")}};

    QVERIFY(manual.compiler->buildSections());

    // Without a keys file or a topic of that name, faq has no title; the section is still made,
    // with an empty one. Just the generated page enters the list of files, as the topic page intro
    // is listed when it is written.
    QCOMPARE(outline(manual.compiler->sectionsXml),
             (QStringList{"intro.html (Introduction) []", "  install.html (Installing) []", "faq.html () []"}));
    QCOMPARE(body(manual.page(QStringLiteral("faq.html"))), QStringLiteral("See this links :"));
    QVERIFY(manual.page(QStringLiteral("faq.html")).contains(QStringLiteral("<h2></h2>")));
    QCOMPARE(manual.compiler->files, QStringList{"<file>faq.html</file>"});
    QVERIFY(!QFile::exists(manual.root.filePath(QStringLiteral("work/intro.html"))));
}

void TestHelpSourceCompiler::sectionTree_data()
{
    QTest::addColumn<QString>("toc");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("sections");

    // A language list applies to the line and everything below it. For "fr" the de section is left
    // out, and "deeper" goes with it although it names no language. For "de" the intro line is
    // left out and the other three remain. Lines without a list belong to all languages, and
    // blanks in a list become semicolons in the attribute.
    const QString languages = QStringLiteral("#intro |fr en\n-all\n\t-de |de\n\t\t-deeper\n");
    QTest::newRow("listed language") << languages << "fr"
                                     << QStringList{"intro.html (Introduction) [fr;en]", "all.html () []"};
    QTest::newRow("other listed language") << languages << "en"
                                           << QStringList{"intro.html (Introduction) [fr;en]", "all.html () []"};
    QTest::newRow("language of its own") << languages << "de"
                                         << QStringList{"all.html () []", "  de.html () [de]", "    deeper.html () []"};
    QTest::newRow("codes are case-sensitive") << QStringLiteral("-a |FR\n-b\n") << "fr" << QStringList{"b.html () []"};
    QTest::newRow("bar right after the name") << QStringLiteral("-faq|\n") << "fr" << QStringList{"fa.html () []"};
    // Depth works as a step from the line before. Going from 0 to 2 nests b one level, directly
    // under a; going back from 2 to 1 climbs one level, from a's children to the top, so c ends up
    // beside a.
    QTest::newRow("depths 0, 2, 1")
        << QStringLiteral("-a\n\t\t-b\n\t-c\n") << "fr" << QStringList{"a.html () []", "  b.html () []", "c.html () []"};
    // Only tabs count, so the three blanks before b leave it at the top level, and c with its
    // single tab becomes a child of b.
    QTest::newRow("blanks are no depth")
        << QStringLiteral("-a\n   -b\n\t-c\n") << "fr" << QStringList{"a.html () []", "b.html () []", "  c.html () []"};
    // The first line is nested once, whatever its depth, but going back two levels then climbs
    // past the document itself. What follows has no place in the tree: b and c are missing from
    // the result, while buildSections still reports success.
    QTest::newRow("parent above the document")
        << QStringLiteral("\t\t-a\n-b\n\t-c\n") << "fr" << QStringList{"a.html () []"};
    QTest::newRow("topic missing in this language")
        << QStringLiteral("#ghost\n") << "fr" << QStringList{"ghost.html () []"};
    QTest::newRow("blank lines ignored")
        << QStringLiteral("\n  \n#intro\n\t\n\t#intro#usage\n") << "fr"
        << QStringList{"intro.html (Introduction) []", "  intro.html#usage (Usage) []"};
}

void TestHelpSourceCompiler::sectionTree()
{
    QFETCH(QString, toc);
    QFETCH(QString, locale);
    QFETCH(QStringList, sections);
    Manual manual(toc, locale);
    // Set by hand because buildSections takes the titles of referenced topics from this map, which
    // writeTopicPage would have filled.
    manual.compiler->titles = {{QStringLiteral("intro"), QStringLiteral("Introduction")},
                               {QStringLiteral("intro#usage"), QStringLiteral("Usage")}};

    QVERIFY(manual.compiler->buildSections());
    QCOMPARE(outline(manual.compiler->sectionsXml), sections);
}

void TestHelpSourceCompiler::sectionKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("title");

    QTest::newRow("titled") << "faq=Questions\n" << "Questions";
    QTest::newRow("line trimmed") << "  faq=Questions fr\r\n" << "Questions fr";
    // Only the ends of the line are trimmed, not the parts around the sign. The key here is "faq"
    // with a blank behind it and does not match the section's name, so the title stays empty.
    QTest::newRow("blanks around the sign") << "faq = Questions\n" << "";
    QTest::newRow("no sign") << "faq Questions\n" << "";
    // A line counts when it gives exactly two parts that are not empty. Lines with one part or
    // three are passed over and do not make the build fail.
    QTest::newRow("one part") << "faq=\n=Questions\n" << "";
    QTest::newRow("three parts") << "faq=Questions=Q\n" << "";
    QTest::newRow("later line wins") << "faq=One\nfaq=Two" << "Two";
}

void TestHelpSourceCompiler::sectionKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, title);
    Manual manual(QStringLiteral("-faq\n"), QStringLiteral("fr"), keys);

    QVERIFY(manual.compiler->buildSections());
    QCOMPARE(outline(manual.compiler->sectionsXml), QStringList{QStringLiteral("faq.html (%1) []").arg(title)});
    // Titles from the keys file end up in the same map as those of the topics, so contents,
    // headings and links find both in one place.
    QCOMPARE(manual.compiler->titles.value(QStringLiteral("faq")), title);
    QVERIFY(manual.page(QStringLiteral("faq.html")).contains(QStringLiteral("<h2>%1</h2>").arg(title)));
}

void TestHelpSourceCompiler::introductionFromKeys()
{
    // The key internal_links is not a section here; its value replaces the default sentence that
    // leads the links on generated pages.
    Manual manual(QStringLiteral("-faq\n"), QStringLiteral("fr"), QStringLiteral("internal_links=Voir :\nfaq=FAQ\n"));
    QVERIFY(manual.compiler->buildSections());
    QCOMPARE(body(manual.page(QStringLiteral("faq.html"))), QStringLiteral("Voir :"));
}

// An outline line starting with - generates its page even when a topic of that name has been
// written, and the topic's body is lost. Its title survives, because it is still in the map and no
// key replaces it.
void TestHelpSourceCompiler::sectionKeyOverwritesTopicPage()
{
    Manual manual(QStringLiteral("-faq\n"));
    QVERIFY(manual.compiler->writeTopicPage(QStringLiteral("<rubrique alias=\"faq\">Topic</rubrique>Original body")));

    QVERIFY(manual.compiler->buildSections());
    QCOMPARE(body(manual.page(QStringLiteral("faq.html"))), QStringLiteral("See this links :"));
    QCOMPARE(outline(manual.compiler->sectionsXml), QStringList{"faq.html (Topic) []"});
}

void TestHelpSourceCompiler::parentPageLinksGeneratedChildren()
{
    Manual manual(QStringLiteral("-parent\n\t-child\n\t\t#intro\n\t#intro#usage\n"), QStringLiteral("fr"),
                  QStringLiteral("child=Kid\nparent=Top\n"));
    manual.compiler->titles[QStringLiteral("intro")] = QStringLiteral("Introduction");
    manual.compiler->titles[QStringLiteral("intro#usage")] = QStringLiteral("Usage");

    QVERIFY(manual.compiler->buildSections());

    // A generated page links its direct children, those made from # lines included, but not its
    // grandchildren: intro is linked from child and does not appear on parent.
    QCOMPARE(body(manual.page(QStringLiteral("parent.html"))),
             QStringLiteral("See this links :<br />\n\t\t <a href=\"child.html\">Kid</a><br />\n\t\t"
                            " <a href=\"intro.html#usage\">Usage</a>"));
    QCOMPARE(body(manual.page(QStringLiteral("child.html"))),
             QStringLiteral("See this links :<br />\n\t\t <a href=\"intro.html\">Introduction</a>"));
    // The child's page is finished before its parent's, so it comes first in the list, the reverse
    // of the outline. The two referenced topics add no entry.
    QCOMPARE(manual.compiler->files, (QStringList{"<file>child.html</file>", "<file>parent.html</file>"}));
    QCOMPARE(outline(manual.compiler->sectionsXml),
             (QStringList{"parent.html (Top) []", "  child.html (Kid) []", "    intro.html (Introduction) []",
                          "  intro.html#usage (Usage) []"}));
}

void TestHelpSourceCompiler::missingOutlineFailsQuietly()
{
    // The braces matter: with round brackets this line would declare a function. The null string
    // means that no outline file is written.
    Manual manual{QString()};
    // Turns any warning that was not announced beforehand into a failure, so a false result has to
    // come without a message.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QVERIFY(!manual.compiler->buildSections());
    QVERIFY(manual.compiler->sectionsXml.isEmpty());
}

void TestHelpSourceCompiler::unreadableKeysFile()
{
    Manual manual(QStringLiteral("-faq\n"));
    // A folder in place of the keys file exists but cannot be read as a file. A keys file that is
    // absent is fine, as other tests here show; one that is present and unreadable stops the build
    // before any page is generated.
    QDir(manual.root.path()).mkpath(QStringLiteral("fr/manual_keys.toc"));
    QTest::ignoreMessage(QtWarningMsg, "Can't parse virtual toc keys");
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QVERIFY(!manual.compiler->buildSections());
    QVERIFY(!QFile::exists(manual.root.filePath(QStringLiteral("work/faq.html"))));
}

void TestHelpSourceCompiler::unwritableGeneratedPage()
{
    // Children are generated before their parents, so the page that fails is the deepest one. The
    // failure then passes up through middle and top, neither of which gets its page, and the
    // section after them is not begun.
    Manual manual(QStringLiteral("-top\n\t-middle\n\t\t-deep\n-after\n"));
    const QString work = manual.root.filePath(QStringLiteral("work"));
    // A folder in the page's place: the page cannot be opened.
    QVERIFY(QDir(work).mkdir(QStringLiteral("deep.html")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Can't write %1/deep.html: ")
                                                              .arg(QRegularExpression::escape(work))));
    // The warning prints the block as a quoted string, in which inner quotes get a backslash;
    // hence the row of backslashes in the pattern. The block runs over several lines, so the dot
    // has to match line ends as well.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^\"section\" Can't parse virtual node rubrique\n"
                                          " \"<rubrique alias=\\\\\"deep\\\\\"></rubrique>.*See this links :.*\"$"),
                           QRegularExpression::DotMatchesEverythingOption));
    // One message for each of the nested sections deep, middle and top. An announced message
    // covers a single occurrence, so it has to be announced three times.
    for (int level = 0; level < 3; ++level)
        QTest::ignoreMessage(QtWarningMsg, "Can't parse virtual node");
    QTest::ignoreMessage(QtWarningMsg, "Can't parse virtual toc");
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

    QVERIFY(!manual.compiler->buildSections());
    QVERIFY(manual.compiler->sectionsXml.isEmpty());
    QVERIFY(!QFile::exists(work + QStringLiteral("/middle.html")));
    QVERIFY(!QFile::exists(work + QStringLiteral("/after.html")));
}

void TestHelpSourceCompiler::nothingLeftForTheLanguage()
{
    // The only top-level section belongs to another language and takes its child with it. An
    // outline with nothing left counts as a failure, but a silent one, and no page is generated.
    Manual manual(QStringLiteral("-a |de\n\t-b\n"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QVERIFY(!manual.compiler->buildSections());
    QVERIFY(manual.compiler->files.isEmpty());
}

// The lines between an opening and a closing line of the filled project, such as "<files>".
static QStringList linesBetween(const QString &text, const QString &open, const QString &close)
{
    // The end is searched from the opening line onwards, so an earlier closing line is not taken.
    // If either is missing, the returned text names the opening line, which then shows up in the
    // failed comparison.
    const int start = text.indexOf(open);
    const int end = text.indexOf(close, start);
    if (start < 0 || end < 0)
        return { QStringLiteral("<no %1>").arg(open) };
    return text.mid(start + open.size(), end - start - open.size()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestHelpSourceCompiler::compileWritesTheLanguagesHelp()
{
    // The namespace and the filter checked below carry this name in small letters, so it must be
    // set before the compile.
    QCoreApplication::setApplicationName(QStringLiteral("Quorvastelle"));
    ManualTree tree;
    QVERIFY(tree.isValid());
    // Left by an earlier run: the file goes, the folder stays.
    QDir().mkpath(tree.workFolder() + QStringLiteral("kept"));
    writeFileBytes(tree.workFolder() + QStringLiteral("old.html"), "old");
    writeFileBytes(tree.workFolder() + QStringLiteral("kept/inside.txt"), "inside");

    HelpSourceCompiler compiler(tree.root() + QStringLiteral("fr/"), tree.workFolder(), tree.helpGenerator());
    QVERIFY(compiler.compile());

    QDir work(tree.workFolder());
    QCOMPARE(work.entryList(QDir::Files, QDir::Name),
             QStringList({ "canvas.png", "extras.html", "header.png", "headerright.png", "manual.qhp", "more.html",
                           "publish.html", "welcome.html" }));
    QVERIFY(QFile::exists(tree.workFolder() + QStringLiteral("kept/inside.txt")));
    QCOMPARE(fileBytes(tree.workFolder() + QStringLiteral("header.png")), fileBytes(tree.root() + QStringLiteral("header.png")));
    QCOMPARE(fileBytes(tree.workFolder() + QStringLiteral("canvas.png")),
             fileBytes(tree.root() + QStringLiteral("fr/canvas.png")));
    // The foreword stood before the first topic and so leads the last one.
    QVERIFY(!fileBytes(tree.workFolder() + QStringLiteral("welcome.html")).contains("Foreword"));
    QVERIFY(fileBytes(tree.workFolder() + QStringLiteral("publish.html")).contains("Foreword fr"));

    const QString project = QString::fromUtf8(fileBytes(tree.workFolder() + QStringLiteral("manual.qhp")));
    QVERIFY2(!project.contains(QStringLiteral("$$")), qPrintable(project));
    QVERIFY(project.contains(QStringLiteral("<namespace>quorvastelle.test.fr</namespace>")));
    QVERIFY(project.contains(QStringLiteral("<customFilter name=\"quorvastelle fr\">")));
    QVERIFY(project.contains(QStringLiteral("<section title=\"Aide \u00e9t\u00e9 \u2014 1.0\"")));
    // Keywords keep the order of the topics and are not merged: both pages use "guide", and each
    // gets an entry of its own.
    QCOMPARE(linesBetween(project, QStringLiteral("<keywords>\n"), QStringLiteral("</keywords>")),
             QStringList({ "<keyword name=\"start\" ref=\"welcome.html\" />",
                           "<keyword name=\"guide\" ref=\"welcome.html\" />",
                           "<keyword name=\"guide\" ref=\"publish.html\" />" }));
    // The list follows the order of work: topic pages, each followed by its picture, then the
    // pages generated from the outline, and last the two header images.
    QCOMPARE(linesBetween(project, QStringLiteral("<files>\n"), QStringLiteral("</files>")),
             QStringList({ "<file>welcome.html</file>", "<file>canvas.png</file>", "<file>publish.html</file>",
                           "<file>more.html</file>", "<file>extras.html</file>", "<file>header.png</file>",
                           "<file>headerright.png</file>" }));

    // The compiled help holds exactly the work folder's pages and pictures.
    const QString helpFile = tree.generatedFolder() + QStringLiteral("fr.qch");
    QVERIFY(QFile::exists(helpFile));
    // The help engine opens a collection, not a single compiled file, so one is made first that
    // registers fr.qch.
    QVERIFY(HelpCollectionInstaller(tree.generatedFolder(), tree.collectionGenerator()).generate());
    QHelpEngineCore engine(tree.generatedFolder() + QStringLiteral("manual.qhc"));
    QVERIFY(engine.setupData());
    QCOMPARE(engine.registeredDocumentations(), QStringList{ "quorvastelle.test.fr" });
    // The filter functions are marked deprecated in newer Qt releases; the compiler's warning is
    // turned off for this stretch alone.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QCOMPARE(engine.customFilters(), QStringList{ "quorvastelle fr" });
    const QList<QUrl> inHelp = engine.files(QStringLiteral("quorvastelle.test.fr"), QStringList({ "quorvastelle", "fr" }));
    QT_WARNING_POP
    QStringList names;
    for (const QUrl &url : inHelp)
        names << url.fileName();
    names.sort();
    // The project file is the generator's input and not part of the help, so it is taken out
    // before the names are compared.
    QStringList expected = work.entryList(QDir::Files, QDir::Name);
    expected.removeAll(QStringLiteral("manual.qhp"));
    QCOMPARE(names, expected);
    QCOMPARE(QString::fromUtf8(engine.fileData(QUrl(QStringLiteral("qthelp://quorvastelle.test.fr/doc/welcome.html")))),
             QString::fromUtf8(fileBytes(tree.workFolder() + QStringLiteral("welcome.html"))));
}

void TestHelpSourceCompiler::compileRunsTheGeneratorInTheWorkFolder()
{
    ManualTree tree;
    // An older compiled file goes before the generator runs.
    QDir().mkpath(tree.generatedFolder());
    writeFileBytes(tree.generatedFolder() + QStringLiteral("fr.qch"), "old");
    // The generator is made to fail so that no new file can hide the old one: if fr.qch is gone
    // afterwards, it was removed before the generator ran.
    tree.failFor(QStringLiteral("fr.qch"));
    HelpSourceCompiler compiler(tree.root() + QStringLiteral("fr/"), tree.workFolder(), tree.helpGenerator());
    QVERIFY(!compiler.compile());
    // A recorded call is the folder it ran in followed by its arguments. Both file names are
    // relative, so the generator has to be started in the work folder, or the project would not be
    // found and the result would land elsewhere.
    QCOMPARE(tree.calls(), QStringList{ QDir::cleanPath(tree.workFolder()) + " ./manual.qhp -o ../generated/fr.qch" });
    QVERIFY(!QFile::exists(tree.generatedFolder() + QStringLiteral("fr.qch")));
}

void TestHelpSourceCompiler::compileFailures_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("header image missing") << "no header";
    // The topic's picture reaches the work folder first, so the name is already taken when the
    // header image is due. The compile has to fail here, as one of the two pictures would
    // otherwise stand in for the other.
    QTest::newRow("topic picture named header.png") << "picture named header.png";
    QTest::newRow("project template missing") << "no template";
    QTest::newRow("generator exits 1") << "generator fails";
    QTest::newRow("generator missing") << "no generator";
}

void TestHelpSourceCompiler::compileFailures()
{
    QFETCH(QString, change);
    ManualTree tree;
    if (change == QLatin1String("no header")) {
        QFile::remove(tree.root() + QStringLiteral("headerright.png"));
    } else if (change == QLatin1String("picture named header.png")) {
        const QString source = tree.root() + QStringLiteral("fr/topics.html");
        writeFileBytes(source, fileBytes(source).replace("canvas.png", "header.png"));
        QFile::copy(tree.root() + QStringLiteral("fr/canvas.png"), tree.root() + QStringLiteral("fr/header.png"));
    } else if (change == QLatin1String("no template")) {
        QFile::remove(tree.root() + QStringLiteral("manual.qhp"));
    } else if (change == QLatin1String("generator fails")) {
        tree.failFor(QStringLiteral("fr.qch"));
    }
    const QString generator = change == QLatin1String("no generator") ? tree.root() + QStringLiteral("bin/none")
                                                                       : tree.helpGenerator();
    HelpSourceCompiler compiler(tree.root() + QStringLiteral("fr/"), tree.workFolder(), generator);
    // These failures are told by the return value alone; a warning from any of them would fail the
    // row.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!compiler.compile());
    // A generator that cannot be started must be noticed at once and not waited for until a
    // process timeout runs out.
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!QFile::exists(tree.generatedFolder() + QStringLiteral("fr.qch")));
    // Only a failing generator was started at all.
    QCOMPARE(tree.calls().size(), change == QLatin1String("generator fails") ? 1 : 0);
}

void TestHelpSourceCompiler::fullDiskFailsTheCompile_data()
{
    // The file that does not fit, and those a compile writes before it.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("before");
    // One picture comes before the first topic page, since a page's pictures are copied before the
    // page itself is written.
    QTest::newRow("topic page") << QStringLiteral("welcome.html") << QStringList{"canvas.png"};
    QTest::newRow("help project") << QStringLiteral("manual.qhp")
                                  << QStringList({"canvas.png", "extras.html", "header.png", "headerright.png",
                                                  "more.html", "publish.html", "welcome.html"});
}

// On a full disk the file that does not fit is not left cut short, the compile fails naming it
// with the system's reason, and the generator never runs.
void TestHelpSourceCompiler::fullDiskFailsTheCompile()
{
    QFETCH(QString, failing);
    QFETCH(QStringList, before);
    const qint64 block = ::sysconf(_SC_PAGESIZE);
    // Room for the blocks of the files written before it, as a whole compile writes them.
    qint64 room = 0;
    {
        ManualTree reference;
        HelpSourceCompiler whole(reference.root() + QStringLiteral("fr/"), reference.workFolder(), reference.helpGenerator());
        QVERIFY(whole.compile());
        for (const QString &name : before) {
            const QFileInfo file(reference.workFolder() + name);
            QVERIFY2(file.isFile(), qPrintable(name));
            room += (file.size() + block - 1) / block * block;
        }
    }
    ManualTree tree;
    // Mounted over the work folder alone, so sources and compiled help stay on the ordinary disk
    // and running out of room can hit nothing but the files written during the compile.
    SmallFileSystem disk(256 * 1024, tree.workFolder());
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    // Leaves exactly the room for the files listed before the failing one, so the next block asked
    // for is refused.
    QVERIFY(disk.leave(room));
    // The work folder already ends in a slash, so the path holds two in a row. The compiler joins
    // folder and name the same way, and a tidied path would match neither its message nor
    // lastWriteError.
    const QString path = QStringLiteral("%1/%2").arg(tree.workFolder(), failing);
    HelpSourceCompiler compiler(tree.root() + QStringLiteral("fr/"), tree.workFolder(), tree.helpGenerator());
    const QRegularExpression told(QStringLiteral("^Can't write %1: .+").arg(QRegularExpression::escape(path)));
    QTest::ignoreMessage(QtWarningMsg, told);
    // A failed topic page is reported a second time, for the block it came from. The help project
    // is not made from a block and has just the first message.
    if (failing.endsWith(QLatin1String(".html")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Can't parse block: ")));
    QVERIFY(!compiler.compile());
    QVERIFY2(compiler.lastWriteError.startsWith(path + QStringLiteral(": ")), qPrintable(compiler.lastWriteError));
    // Longer than the path, colon and blank together, which means that a reason follows.
    QVERIFY(compiler.lastWriteError.size() > path.size() + 2);
    QVERIFY(!QFileInfo::exists(path));
    // What was written before it, and no save file half written.
    QCOMPARE(QDir(tree.workFolder()).entryList(QDir::Files, QDir::Name), before);
    QVERIFY(tree.calls().isEmpty());
    QVERIFY(!QFileInfo::exists(tree.generatedFolder() + QStringLiteral("fr.qch")));
}

void TestHelpSourceCompiler::namesNeverLeaveTheWorkFolder_data()
{
    QTest::addColumn<QString>("tagged");
    QTest::addColumn<QString>("toc");
    QTest::addColumn<QString>("refused");

    const QString intro = QStringLiteral("<rubrique alias=\"intro\">Intro</rubrique>text");
    // From out/work one step up leads to the folder out, two steps lead to the root with the
    // manual's sources. The alias in the next row would, with the page ending added, hit
    // en/topic.html itself.
    QTest::newRow("topic alias climbing out") << "<rubrique alias=\"../x\">T</rubrique>body" << "#intro\n"
                                              << "Refused topic name:  \"../x\"";
    QTest::newRow("topic alias over a manual source")
        << "<rubrique alias=\"../../en/topic\">T</rubrique>replaced" << "#intro\n"
        << "Refused topic name:  \"../../en/topic\"";
    // A backslash separates folders on Windows, so it is refused as well. The message shows it
    // doubled because quoted strings are printed with escapes.
    QTest::newRow("topic alias with a backslash") << "<rubrique alias=\"a\\b\">T</rubrique>" << "#intro\n"
                                                  << "Refused topic name:  \"a\\\\b\"";
    QTest::newRow("picture climbing out") << intro + "<image alias=\"../x.png\" />" << "#intro\n"
                                          << "Refused image name:  \"../x.png\"";
    QTest::newRow("outline section climbing out") << intro << "#intro\n-../../x\n"
                                                  << "Refused topic name:  \"../../x\"";
    // A reference writes no page, yet its name is checked like the others, since it goes into the
    // contents and the links.
    QTest::newRow("outline reference to a manual source") << intro << "#intro\n\t#../../en/topic\n"
                                                          << "Refused topic name:  \"../../en/topic\"";
}

void TestHelpSourceCompiler::namesNeverLeaveTheWorkFolder()
{
    QFETCH(QString, tagged);
    QFETCH(QString, toc);
    QFETCH(QString, refused);

    // The work folder lies two levels down, so that names climbing one or two levels land on
    // files of the manual.
    QTemporaryDir root;
    const QDir dir(root.path());
    QVERIFY(dir.mkpath(QStringLiteral("en")) && dir.mkpath(QStringLiteral("out/work")));
    QVERIFY(writeFileBytes(root.filePath(QStringLiteral("manual.toc")), toc.toUtf8()));
    QVERIFY(writeFileBytes(root.filePath(QStringLiteral("en/topic.html")), "<p>the source</p>"));
    QVERIFY(writeFileBytes(root.filePath(QStringLiteral("x.png")), "picture"));
    // Takes a picture of everything under the root except what lies inside the work folder:
    // relative path and content of each entry, hidden ones and folders included. Comparing two of
    // them shows files added, removed or changed. The iterator promises no order, so the entries
    // are sorted.
    const auto outside = [&]() {
        QStringList entries;
        QDirIterator it(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.startsWith(root.filePath(QStringLiteral("out/work/"))))
                entries << dir.relativeFilePath(path) + QLatin1Char('=') + QString::fromUtf8(fileBytes(path));
        }
        entries.sort();
        return entries;
    };
    const QStringList before = outside();

    HelpSourceCompiler compiler(root.filePath(QStringLiteral("en")), root.filePath(QStringLiteral("out/work")),
                                QString());
    // Replaces the text read from the en folder during construction, so each row brings its own
    // topics while the source file stays there as a possible target.
    compiler.taggedText = tagged;
    // A message handler is a plain function pointer, so the lambda cannot capture anything; the
    // list has to be static. It therefore outlives a row and is emptied at the start of each.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtWarningMsg)
            warnings << text;
    });
    const bool compiled = compiler.compile();
    // Put back before the first check, because a failing QVERIFY returns and would leave this
    // handler in place for the rest of the run.
    qInstallMessageHandler(previous);
    QVERIFY(!compiled);

    // This folder has neither header images nor a generator, so a false result alone would not
    // show why the compile stopped. The first warning must be the refusal itself; others may
    // follow it.
    QVERIFY2(!warnings.isEmpty() && warnings.first() == refused, qPrintable(warnings.join(QLatin1Char('\n'))));
    QCOMPARE(outside(), before);
    QCOMPARE(fileBytes(root.filePath(QStringLiteral("en/topic.html"))), QByteArray("<p>the source</p>"));
}

QV_TEST_MAIN(TestHelpSourceCompiler)
#include "tst_HelpSourceCompiler.moc"
