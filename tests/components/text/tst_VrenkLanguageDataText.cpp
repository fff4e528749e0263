/*
 * Tests the tagged-text format in which a text component keeps its content: a marker followed by
 * tags such as <b=1 >, each with the run it styles. Samples are built from small helpers and
 * HyperLink codes, then pushed through the HTML formatter, through a document and back, or through
 * SiteVisitor passes chosen by number. A visitor travels by acceptVisitor from VrenkDataText to
 * the text of a language record and leaves its findings in collectedNames or in a collector handed
 * to it beforehand. The central check sets two ways of finding links side by side, the direct scan
 * and the full conversion, and demands the same answer from both.
 */
#include "components/text/EditorHtmlFormatter.h"
#include "components/text/LinkVisitFormatter.h"
#include "components/text/TaggedTextFormatter.h"
#include "components/text/TextCompDocument.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "generation/FontUsage.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchWordCollector.h"
#include "references/SiteVisitor.h"
#include "values/HyperLink.h"

#include <QtTest>

class TestVrenkLanguageDataText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot; one with a twin ending in _data is run once for every row
    // the twin adds.
    void editorFormWorkedExample();
    void editorFormRoundTrip();
    void linkVisits_data();
    void linkVisits();
    void linkScanMatchesConversion_data();
    void linkScanMatchesConversion();
    void changedTextIsSearchedAgain();
    void glyphs_data();
    void glyphs();
    void searchWordsUnderStoredCode();
};

namespace {

// Opens each sample except the "not run-tagged" row, which leaves it out to show that its lnk= is
// then not read as a link.
const QString kMarker = QStringLiteral("<vrenk_text_02>");

// Built through HyperLink, so the samples follow its encoding and no link code is spelled out by
// hand.
QString pageLink(const QString &page)
{
    HyperLink link;
    link.setType(1);
    link.setUrl(page);
    return link.linkCode();
}

// The rows pair type 1 with pages, 4 with files and 5 with a mail address; anchor and opening keep
// their defaults unless a row needs them.
QString linkOf(int type, const QString &url, const QString &anchor = QString(), int opening = 0)
{
    HyperLink link;
    link.setType(type);
    link.setUrl(url);
    link.setAnchor(anchor);
    link.setOpening(opening);
    return link.linkCode();
}

// A run in the editor's usual attributes, with more pairs after them.
QString tag(const QString &more = QString())
{
    // The extra pairs land just before the closing bracket, so callers end them with a space:
    // tag("b=1 ") ends in "u=0 b=1 >". A key given this way appears twice in the tag, and the
    // later pair is the one meant to count.
    return QStringLiteral("<a=left f=Arial s=10 c=#000000 y=0 b=0 i=0 u=0 ") + more + QLatin1Char('>');
}

// The link of every run, as the full conversion hands them to a link visitor.
class ConversionLinks : public TaggedTextFormatter
{
public:
    using TaggedTextFormatter::TaggedTextFormatter;
    QStringList links;

protected:
    // Runs during convert() with the attributes of the current run in force. Empty runs are
    // skipped, so a link tag directly followed by another tag or by a line end adds nothing. The
    // empty return value drops the converted text, since the list of links is the only product
    // wanted.
    QString formatRun(const QString &run) override
    {
        const QString code = value(u"lnk");
        if (!run.isEmpty() && !code.isEmpty())
            links.append(code);
        return {};
    }
};

// Flattens the collector into "key:glyphs" parts joined by a bar, so one string comparison covers
// fonts, glyphs and their order; no font usage gives an empty string.
QString glyphsOf(const GlyphCollector &collector)
{
    QStringList out;
    for (const FontUsage &usage : collector.fontUsages())
        out.append(usage.key() + QLatin1Char(':') + usage.glyphs());
    return out.join(QLatin1Char('|'));
}

} // namespace

void TestVrenkLanguageDataText::editorFormWorkedExample()
{
    // Three runs: a fully styled one, a link, and one whose tag sets just the size. Of the three
    // &#10; the first closes the paragraph holding "here" and the other two leave an empty
    // paragraph each, hence the count of 2 below.
    const QString text = kMarker
                         + QStringLiteral("<a=left f=Times%20New%20Roman s=12 c=#ff0000 y=0 b=1 i=1 u=1 >Big  news "
                                          "<a=left f=Arial s=10 c=#000000 y=0 b=0 i=0 u=1 lnk=L >here&#10;&#10;&#10;"
                                          "<s=10.5 >x");
    // convert() fills the result, so it has to come before result().
    EditorHtmlFormatter editor(text);
    editor.convert();
    const QString out = editor.result();
    QVERIFY(out.startsWith(QLatin1String("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"")));
    QVERIFY(out.endsWith(QLatin1String("</body></html>")));
    // The double space in "Big  news" must survive. The link run becomes an anchor instead of a
    // span and carries family and size alone, although its tag also has u=1 and a colour.
    QVERIFY2(out.contains(QLatin1String(
                 "<p style=\"margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
                 "text-indent:0px;\" align='left'><span style=\"font-family:'Times New Roman';font-size:12pt;"
                 "font-weight:bold;font-style:italic;text-decoration:underline;color:#ff0000;\" >Big  news </span>"
                 "<a style=\"font-family:'Arial';font-size:10pt;\" href=\"L\">here</a></p>\n")),
             qPrintable(out));
    // Two empty paragraphs in the family and size in force before them.
    QCOMPARE(out.count(QLatin1String("-qt-paragraph-type:empty;")), 2);
    // Arial at 10 comes from the link's tag; the 10.5 of the last tag starts after these
    // paragraphs and must not reach back into them.
    QVERIFY(out.contains(QLatin1String("text-indent:0px;font-family:'Arial';font-size:10pt;\" ></p>\n")));
    QVERIFY(out.contains(QLatin1String("font-size:10.5pt;")));
}

void TestVrenkLanguageDataText::editorFormRoundTrip()
{
    // The comparison is on the exact string, so the sample has to be spelled as the writer spells
    // it: all the keys in this order in both tags, %20 for a space in the family name and &#233;
    // for the accented letter.
    const QString text = kMarker
                         + QStringLiteral("<a=left f=Arial s=10 c=#000000 y=0 b=1 i=0 u=0 >Hello "
                                          "<a=left f=Times%20New%20Roman s=12 c=#ff0000 y=0 b=0 i=1 u=0 >Caf&#233;");
    TextCompDocument document;
    loadTaggedText(&document, text);
    document.setPageSize(QSizeF(300, -1));
    QCOMPARE(documentToTaggedText(&document), text);
}

void TestVrenkLanguageDataText::linkVisits_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("names");
    // The second tag changes bold and names no link. Family, size and colour carry over to "on",
    // but a link belongs to its own tag's run.
    const QString line = QStringLiteral("<a=left f=Arial s=10 c=#000000 y=0 b=0 i=0 u=0 lnk=") + pageLink("Contact.wpml")
                         + QStringLiteral(" >go<b=1 >on");
    QTest::newRow("9 collects, text kept") << 9 << kMarker + line << kMarker + line << QStringList{"Contact.wpml"};
    // Clearing a link rewrites the text: each tag is written out with its full set of attributes,
    // so <b=1 > gains the inherited Arial, size 10 and colour, and the last line gets a closing
    // &#10;.
    QTest::newRow("11 clears the link")
        << 11 << kMarker + line
        << kMarker + "<f=Arial s=10 a=left c=#000000 b=0 i=0 u=0 y=0 >go<f=Arial s=10 a=left c=#000000 b=1 i=0 u=0 y=0 >on&#10;"
        << QStringList();
    // With no link to clear, the text must stay as it was, short tag and missing final &#10;
    // included, and not be put into the rewritten form of the row above.
    const QString plain = kMarker + QStringLiteral("<b=1 >no link&#10;&#10;x");
    QTest::newRow("11 without links keeps the text") << 11 << plain << plain << QStringList();
}

void TestVrenkLanguageDataText::linkVisits()
{
    // The visitor works on the data object as a whole; the record is fetched again afterwards
    // under the same code to see what the visit left in it.
    QFETCH(int, kind);
    QFETCH(QString, text);
    VrenkDataText data;
    data.getLanguageData(QStringLiteral("en"))->text = text;
    SiteVisitor visitor(kind);
    data.acceptVisitor(&visitor);
    QTEST(data.getLanguageData(QStringLiteral("en"))->text, "expected");
    QTEST(visitor.collectedNames(), "names");
}

void TestVrenkLanguageDataText::linkScanMatchesConversion_data()
{
    QTest::addColumn<QString>("text");
    // The expected number of links guards against the scan and the conversion agreeing on a wrong
    // answer.
    QTest::addColumn<int>("count");
    const QString page = linkOf(1, QStringLiteral("Contact.wpml"));
    const QString file = linkOf(4, QStringLiteral("files/doc.pdf"), QString(), 1);
    QTest::newRow("no link") << kMarker + tag() + "plain&#10;" + tag("b=1 ") + "bold" << 0;
    QTest::newRow("page") << kMarker + tag("lnk=" + page + " ") + "contact" << 1;
    QTest::newRow("file") << kMarker + tag() + "see " + tag("u=1 lnk=" + file + " ") + "the file" << 1;
    QTest::newRow("anchor") << kMarker + tag("lnk=" + linkOf(1, "Home.wpml", "top") + " ") + "up" << 1;
    QTest::newRow("mail") << kMarker + tag("lnk=" + linkOf(5, "someone@example.org") + " ") + "write" << 1;
    HyperLink web;
    // The address itself contains "=", the character that parts key from value inside a tag, and
    // still has to come through as one link.
    web.setExternalUrl(QStringLiteral("http://example.org/a?b=c&d=e"));
    QTest::newRow("web address with pairs") << kMarker + tag("lnk=" + web.linkCode() + " ") + "web" << 1;
    QTest::newRow("several, over lines")
        << kMarker + tag("lnk=" + page + " ") + "one" + tag() + " text " + tag("lnk=" + file + " ") + "two&#10;&#10;"
               + tag("lnk=" + page + " ") + "three&#10;" + tag() + "end"
        << 3;
    QTest::newRow("style change inside a link: the first run alone")
        << kMarker + tag("lnk=" + page + " ") + "read " + tag("b=1 ") + "more" << 1;
    // The run between the two tags is empty, so the first link has no text to belong to; the
    // second tag names none, which leaves 0.
    QTest::newRow("link tag followed by a style tag: lost")
        << kMarker + "x" + tag("lnk=" + page + " ") + tag("b=1 ") + "more" << 0;
    QTest::newRow("consecutive tags: the last link")
        << kMarker + "x" + tag("lnk=" + page + " ") + tag("b=1 lnk=" + file + " ") + "more" << 1;
    QTest::newRow("two pairs in one tag: the last") << kMarker + tag("lnk=" + page + " lnk=" + file + " ") + "x" << 1;
    // Escaped brackets and equals signs are text: they neither open a tag nor form a pair.
    QTest::newRow("escaped characters")
        << kMarker + tag("lnk=" + page + " ") + "a &#60; b &#62; c &#61; d &amp; &#39;e&#39;" + tag() + "&#60;x&#62;"
        << 1;
    QTest::newRow("quoted value") << kMarker + tag("lnk='" + page + "' ") + "quoted" << 1;
    // The link tag has no text left on its line, and "next" on the following line does not take
    // the link over.
    QTest::newRow("tag at the end of a line") << kMarker + tag() + "a" + tag("lnk=" + page + " ") + "&#10;next" << 0;
    QTest::newRow("empty value") << kMarker + tag("lnk= ") + "nothing" << 0;
    QTest::newRow("another key ending in lnk") << kMarker + tag("xlnk=" + page + " ") + "nothing" << 0;
    // Without its closing bracket "<b=1 more" is plain text and stays in the linked run, which
    // still counts once.
    QTest::newRow("damaged tag: rest of the line is the run")
        << kMarker + tag("lnk=" + page + " ") + "text <b=1 more" << 1;
    QTest::newRow("first tag after empty lines") << kMarker + "&#10;&#10;" + tag("lnk=" + file + " ") + "x" << 1;
    QTest::newRow("link on the last line only")
        << kMarker + tag() + "one&#10;" + tag("b=1 ") + "two&#10;x " + tag("lnk=" + page + " ") + "three" << 1;
    QTest::newRow("links on the first and last lines, plain lines between")
        << kMarker + "a" + tag("lnk=" + page + " ") + "one&#10;two&#10;&#10;three&#10;" + tag("lnk=" + file + " ")
               + "four" + tag() + "five"
        << 2;
    // The same letters outside a tag are prose; a search for "lnk=" alone would report 2 here.
    QTest::newRow("lnk= in the text of an earlier line")
        << kMarker + tag() + "see lnk=" + page + " here&#10;" + tag("lnk=" + file + " ") + "x" << 1;
    QTest::newRow("link words in the prose, none in a tag")
        << kMarker + tag() + "type lnk=" + page + " here&#10;" + tag("b=1 ") + "<lnk=" + page << 0;
    QTest::newRow("several links on one line")
        << kMarker + tag("lnk=" + page + " ") + "a" + tag("lnk=" + file + " ") + "b" + tag() + "c" + tag("lnk=" + page + " ")
               + "d"
        << 3;
    QTest::newRow("link tag at the text's end") << kMarker + "x" + tag("lnk=" + page + " ") << 0;
    // The cut tag "<b=1 " counts as the text of the first link's run, so that run is not empty and
    // both links are found.
    QTest::newRow("link tag, then a tag cut by the line's end")
        << kMarker + tag("lnk=" + page + " ") + "<b=1 &#10;" + tag("lnk=" + file + " ") + "y" << 2;
    // The unclosed tag ends with its line, so the page link on the next line is seen. The file
    // link has no text before its line end, which leaves 1.
    QTest::newRow("tag cut by a line end hides no later tag")
        << kMarker + "a <b=1 &#10;" + tag("lnk=" + page + " ") + "x&#10;" + tag("lnk=" + file + " ") + "&#10;z" << 1;
    // Lines are split before tags are matched, so the bracket on the second line cannot close the
    // tag begun on the first.
    QTest::newRow("line end inside a link tag") << kMarker + "<lnk=" + page + "&#10; >x" + tag() + "y" << 0;
    QTest::newRow("stray closing bracket before the tag")
        << kMarker + "a > b " + tag("lnk=" + page + " ") + "c" << 1;
    QTest::newRow("not run-tagged") << QStringLiteral("<div>lnk=") + page + " x</div>" << 0;
}

void TestVrenkLanguageDataText::linkScanMatchesConversion()
{
    QFETCH(QString, text);
    ConversionLinks conversion(text);
    conversion.convert();
    const QStringList found = taggedTextLinks(text);
    // Compares the codes themselves and their order, not just how many there are.
    QCOMPARE(found, conversion.links);
    QTEST(int(found.size()), "count");

    // The passes that only read links are handed by the text what the conversion hands them.
    for (int kind : {5, 9, 10}) {
        VrenkDataText data;
        data.getLanguageData(QStringLiteral("en"))->text = text;
        HyperLink target;
        // value(0) yields an empty string when the row has no link, where first() would not be
        // allowed on an empty list.
        target.setFromLinkCode(conversion.links.value(0));
        SiteVisitor scanned(kind);
        scanned.setTargetLink(&target);
        scanned.setOwnerName(QStringLiteral("Owner.wpml"));
        data.acceptVisitor(&scanned);
        // The same kind, target and owner as the visitor above, so a difference in the names can
        // come only from the route taken: the scan behind acceptVisitor or the conversion behind
        // LinkVisitFormatter.
        SiteVisitor converted(kind);
        converted.setTargetLink(&target);
        converted.setOwnerName(QStringLiteral("Owner.wpml"));
        LinkVisitFormatter formatter(text, &converted);
        formatter.convert();
        QCOMPARE(scanned.collectedNames(), converted.collectedNames());
        QCOMPARE(data.getLanguageData(QStringLiteral("en"))->text, text);
    }
}

// Each run visits every text for its files; a text changed since, in place or replaced, is read anew.
void TestVrenkLanguageDataText::changedTextIsSearchedAgain()
{
    // The two file names have the same length, so the replacement below is a change that the
    // length of a name does not show.
    const QString first = linkOf(4, QStringLiteral("docs/a.pdf"));
    const QString second = linkOf(4, QStringLiteral("docs/b.pdf"));
    VrenkDataText data;
    VrenkLanguageDataText *record = data.getLanguageData(QStringLiteral("en"));
    // A new visitor for each call keeps names from adding up between visits.
    const auto visit = [](VrenkDataText &text) {
        SiteVisitor visitor(10);
        text.acceptVisitor(&visitor);
        return visitor.collectedNames();
    };
    // Puts the text into data that has never been visited, so the answer cannot come from an
    // earlier search.
    const auto fresh = [&visit](const QString &text) {
        VrenkDataText other;
        other.getLanguageData(QStringLiteral("en"))->text = text;
        return visit(other);
    };

    record->text = kMarker + tag("lnk=" + first + " ") + "one";
    QCOMPARE(visit(data), QStringList{QStringLiteral("docs/a.pdf")});
    // The second visit of an unchanged text must report the file again and not skip it as already
    // seen.
    QCOMPARE(visit(data), QStringList{QStringLiteral("docs/a.pdf")});
    record->text.replace(first, second);
    QCOMPARE(visit(data), QStringList{QStringLiteral("docs/b.pdf")});
    // Growing the text in place is the second kind of change; assigning a whole new text further
    // down is the third.
    record->text += tag("lnk=" + first + " ") + "two";
    QCOMPARE(visit(data), fresh(record->text));
    QCOMPARE(visit(data).size(), 2);
    record->text = kMarker + tag() + "none";
    QCOMPARE(visit(data), QStringList());
}

void TestVrenkLanguageDataText::glyphs_data()
{
    QTest::addColumn<bool>("vector");
    QTest::addColumn<bool>("blog");
    QTest::addColumn<QString>("expected");
    // The blog is on in this row, yet nothing is collected: text_vector decides for the label as
    // well as for the text.
    QTest::newRow("not vector") << false << true << "";
    QTest::newRow("vector") << true << false << "times new roman_1_0:ab";
    // The label adds a second font. The letters a b e g l m s, the underscore and the brackets are
    // those of the untranslated "label_message(s)"; the digits, space and asterisk come on top.
    QTest::newRow("vector with blog")
        << true << true << "arial_0_0: ()*0123456789_abeglms|times new roman_1_0:ab";
}

void TestVrenkLanguageDataText::glyphs()
{
    QFETCH(bool, vector);
    QFETCH(bool, blog);
    VrenkDataText data;
    data.text_vector = vector;
    data.enabled_blog = blog;
    // "ab", a line end and "ba" give just "ab": a glyph is listed once and the line end adds none.
    // The b=1 shows up as _1_0 in the font's key.
    data.getLanguageData(QStringLiteral("en"))->text = kMarker + QStringLiteral("<f=Times%20New%20Roman b=1 >ab&#10;ba");
    SiteVisitor visitor(17);
    GlyphCollector glyphCollector;
    // The collector is handed over before the visit and must outlive it, because the glyphs are
    // read from it afterwards.
    visitor.initGlyphCollection(&glyphCollector);
    data.acceptVisitor(&visitor);
    // Without a site catalogue the label is its untranslated text.
    QTEST(glyphsOf(glyphCollector), "expected");
}

void TestVrenkLanguageDataText::searchWordsUnderStoredCode()
{
    VrenkDataText data;
    // Stored under the empty language code, which the collector must report as it is instead of
    // swapping it for a default.
    data.getLanguageData(QString())->text = kMarker + QStringLiteral("<b=1 >Caf&#233; open<lnk=x >now");
    SiteVisitor visitor(18);
    SearchWordCollector wordCollector;
    visitor.initSearchWordCollection(&wordCollector);
    data.acceptVisitor(&visitor);
    QCOMPARE(wordCollector.languages(), QStringList{QString()});
    // Looks for "open" within the joined entries, so the test does not depend on what else an
    // entry holds.
    QVERIFY(wordCollector.countedWords(QString()).join(QLatin1Char(' ')).contains(QLatin1String("open")));
}

QV_TEST_MAIN(TestVrenkLanguageDataText)
#include "tst_VrenkLanguageDataText.moc"
