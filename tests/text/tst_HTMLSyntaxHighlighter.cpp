/*
 * Checks the HTML highlighter by reading back the formats it leaves in the block layouts, reduced
 * to one letter per character, together with the user state of the blocks. The data rows put a
 * text into an editor, highlight it at once and compare both strings. Other tests cover a strange
 * previous state, the choice by language name, parent and document after construction, and how
 * often blocks are highlighted. Attaching a highlighter to a document only schedules its first
 * pass, so a test has to force or await that pass before it reads any codes.
 */
#include "text/HTMLSyntaxHighlighter.h"
#include "text/PlainTextHighlighter.h"

#include <QApplication>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

namespace {

// One letter per character: '.' no format (the editor's text colour), R red
// bold, M dark magenta, G dark green, D dark grey, C comment grey, and the
// test's own formats N (non-ASCII), X (custom match), Y (custom capture);
// '?' for anything else.
QChar codeOf(const QTextCharFormat &format)
{
    // A range with an empty format reads the same as no range, so a colour that was cleared and
    // one that was never set both give '.'.
    if (format.properties().isEmpty())
        return QLatin1Char('.');
    const bool weighted = format.hasProperty(QTextFormat::FontWeight);
    // The format must hold exactly the expected properties: one for a colour, two for a colour
    // with weight. A coloured format that is also italic has a property too many and gives '?', so
    // stray formatting fails the comparison.
    if (!format.hasProperty(QTextFormat::ForegroundBrush) || format.properties().size() != (weighted ? 2 : 1)
        || format.foreground().style() != Qt::SolidPattern)
        return QLatin1Char('?');
    const QRgb rgb = format.foreground().color().rgb();
    if (weighted)
        return rgb == qRgb(255, 0, 0) && format.fontWeight() == QFont::Bold ? QLatin1Char('R') : QLatin1Char('?');
    const QList<QPair<QRgb, char>> codes = {
        {qRgb(128, 0, 128), 'M'}, {qRgb(0, 128, 0), 'G'},   {qRgb(128, 128, 128), 'D'}, {qRgb(160, 160, 164), 'C'},
        {qRgb(0, 255, 255), 'N'}, {qRgb(128, 128, 0), 'X'}, {qRgb(0, 128, 128), 'Y'}};
    for (const auto &code : codes) {
        if (code.first == rgb)
            return QLatin1Char(code.second);
    }
    return QLatin1Char('?');
}

QTextCharFormat colourFormat(Qt::GlobalColor colour)
{
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    return format;
}

// The formats the highlighter left in the document's block layouts, one line per block.
QString codesOf(const QTextDocument *document)
{
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
        QString line;
        // The length of a block includes its separator, so an empty block has length 1 and gives
        // an empty line.
        for (int i = 0; i < block.length() - 1; ++i) {
            QChar code = QLatin1Char('.');
            // There is no early exit: where ranges overlap, the last one in the list decides the
            // letter.
            for (const QTextLayout::FormatRange &range : ranges) {
                if (i >= range.start && i < range.start + range.length)
                    code = codeOf(range.format);
            }
            line += code;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// User states in block order, separated by blanks; -1 is Qt's value for a block without a state.
QString statesOf(const QTextDocument *document)
{
    QStringList states;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        states << QString::number(block.userState());
    return states.join(QLatin1Char(' '));
}

// Counts highlightBlock calls, so a full pass over a document of three blocks adds 3.
class CountingHighlighter : public HTMLSyntaxHighlighter
{
public:
    using HTMLSyntaxHighlighter::HTMLSyntaxHighlighter;
    int blocks = 0;

protected:
    void highlightBlock(const QString &text) override
    {
        ++blocks;
        HTMLSyntaxHighlighter::highlightBlock(text);
    }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot's _data
// partner first to fill its table.
class TestHTMLSyntaxHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
    void foreignPreviousStateCountsAsNoRegion();
    void languages_data();
    void languages();
    void createdHighlighterBelongsToApplication();
    void constructorsAttach();
    void unchangedSettersDoNotHighlightAgain();
};

void TestHTMLSyntaxHighlighter::colours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nonAscii");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("states");

    // U+007F stands right after '~' to mark the boundary: '~' keeps the comment colour, U+007F
    // already counts as non-ASCII.
    const QString nonAsciiText = QString::fromUtf8("<?\u00e9?><!--~\x7f-->\u00df");

    // Opener and closer may share characters: the '?' of <? also serves ?>, and the dashes of <!--
    // also serve -->.
    QTest::newRow("shortest regions") << "<?>x<!-->y" << false << QString() << "GGG.CCCCC." << "-1";
    // A block that ends inside a PHP region has state 1. The empty block has to pass it on, or the
    // third line would start outside the region.
    QTest::newRow("php over lines, empty line inside")
        << "a <?php $x\n\n$y ?> b" << false << QString() << "..GGGGGGMM\n\nMMGGG.." << "1 1 -1";
    QTest::newRow("variable before and inside a region") << "$a <? $b ?>" << false << QString() << "...GGGMMGGG" << "-1";
    QTest::newRow("two regions on a line") << "<?$a?>x<?$b?>" << false << QString() << "GGMMGG.GGMMGG" << "-1";
    // The line comment does not stop at ?> but runs over the tag up to the next <?, 11 characters
    // in all.
    QTest::newRow("line comment greys closer and tag, later region green")
        << "<? // c ?><b> <?$v?>" << false << QString() << "GGGDDDDDDDDDDDGGMMGG" << "-1";
    // State 4 marks a block that ends inside a comment, where <? opens nothing.
    QTest::newRow("php opener inside a comment over lines")
        << "<!-- a\n<? b\n-->c" << false << QString() << "CCCCCC\nCCCC\nCCC." << "4 4 -1";
    QTest::newRow("php opener inside a comment, region after it")
        << "<!--<?-->x<?" << false << QString() << "CCCCCCCCC.GG" << "1";
    QTest::newRow("comment opener inside a region, comment after it")
        << "<?<!--?>x<!--" << false << QString() << "GGGGGGGG.CCCC" << "4";
    QTest::newRow("equals and quotes outside regions")
        << "<a href=\"x\">t=1 \"q\"</a><br/>" << false << QString() << "R......RR.RR.R..R.RRR.RR..RR" << "-1";
    // Outside a region both dollars belong to the placeholder. Inside, the first one stays green
    // and the variable starts at the second.
    QTest::newRow("placeholders") << "$$name <?$$id?>" << false << QString() << "MMMMMM.GGGMMMGG" << "-1";
    // Even without a caller's format these characters lose the region's colour, hence the dots
    // among G and C.
    QTest::newRow("non-ASCII, no format") << nonAsciiText << false << QString() << "GG.GGCCCCC.CCC." << "-1";
    QTest::newRow("non-ASCII, caller's format") << nonAsciiText << true << QString() << "GGNGGCCCCCNCCCN" << "-1";
    // The matches at 0 to 2 and 2 to 4 share the middle 'a', so the search must resume inside the
    // previous match; otherwise the last "ba" would stay plain.
    QTest::newRow("custom pattern, overlapping matches") << "ababa=" << false << "a(b)a" << "XYXYXR" << "-1";
    QTest::newRow("custom pattern, empty capture") << "ab ab" << false << "a(x?)b" << "XX.XX" << "-1";
}

void TestHTMLSyntaxHighlighter::colours()
{
    QFETCH(QString, text);
    QFETCH(bool, nonAscii);
    QFETCH(QString, custom);
    QFETCH(QString, expected);
    QFETCH(QString, states);

    PlainTextHighlighter editor(text);
    HTMLSyntaxHighlighter highlighter(&editor);
    if (nonAscii)
        highlighter.setNonAsciiFormat(colourFormat(Qt::cyan));
    if (!custom.isEmpty())
        highlighter.setCustomPattern(QRegularExpression(custom), colourFormat(Qt::darkYellow),
                                     colourFormat(Qt::darkCyan));
    // Highlights synchronously; the pass queued by the constructor would only run in the event
    // loop, after the comparisons.
    highlighter.rehighlight();

    QCOMPARE(codesOf(editor.document()), expected);
    QCOMPARE(statesOf(editor.document()), states);
}

void TestHTMLSyntaxHighlighter::foreignPreviousStateCountsAsNoRegion()
{
    QTextDocument document(QStringLiteral("first\nx ?> <?y"));
    // The rows above show 1 and 4 for open regions; 7 is neither. Only the last block is
    // highlighted below, so the 7 is still in place when that block looks at its predecessor.
    document.firstBlock().setUserState(7);
    HTMLSyntaxHighlighter highlighter(&document);
    highlighter.rehighlightBlock(document.lastBlock());

    // With no region open, ?> is plain text with a red '>', and <?y then opens a region that
    // leaves state 1.
    QCOMPARE(codesOf(&document).section(QLatin1Char('\n'), 1), QStringLiteral("...R.GGG"));
    QCOMPARE(document.lastBlock().userState(), 1);
}

void TestHTMLSyntaxHighlighter::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("installs");
    QTest::newRow("html") << "html" << true;
    QTest::newRow("HTML") << "HTML" << true;
    QTest::newRow("Html") << "Html" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("css") << "css" << false;
    QTest::newRow("htm") << "htm" << false;
}

void TestHTMLSyntaxHighlighter::languages()
{
    QFETCH(QString, language);
    QFETCH(bool, installs);
    const qsizetype appChildren = qApp->children().size();

    PlainTextHighlighter editor(QStringLiteral("<?x"));
    QPointer<QSyntaxHighlighter> highlighter = installSyntaxHighlighter(language, &editor);
    QTextEdit richEditor(QStringLiteral("<?x"));
    QSyntaxHighlighter *richHighlighter = installSyntaxHighlighter(language, &richEditor);
    // Runs the queued first pass, without which the codes compared below would still be dots.
    QCoreApplication::processEvents();

    // An unchanged count shows that no highlighter stays behind as a child of the application,
    // whether or not the language was accepted.
    QCOMPARE(qApp->children().size(), appChildren);
    if (!installs) {
        QVERIFY(!highlighter);
        QVERIFY(!richHighlighter);
        QVERIFY(editor.findChildren<QSyntaxHighlighter *>().isEmpty());
        QVERIFY(editor.document()->findChildren<QSyntaxHighlighter *>().isEmpty());
        QCOMPARE(codesOf(editor.document()), QStringLiteral("..."));
        return;
    }
    QVERIFY(qobject_cast<HTMLSyntaxHighlighter *>(highlighter));
    QCOMPARE(highlighter->parent(), &editor);
    QCOMPARE(highlighter->document(), editor.document());
    QCOMPARE(codesOf(editor.document()), QStringLiteral("GGG"));
    QVERIFY(qobject_cast<HTMLSyntaxHighlighter *>(richHighlighter));
    QCOMPARE(richHighlighter->parent(), &richEditor);
    QCOMPARE(richHighlighter->document(), richEditor.document());
}

void TestHTMLSyntaxHighlighter::createdHighlighterBelongsToApplication()
{
    QVERIFY(!createSyntaxHighlighter(QStringLiteral("css")));
    // Deleting a QObject removes it from its parent's children, so the unique_ptr may own it
    // although the application is its parent.
    std::unique_ptr<QSyntaxHighlighter> highlighter(createSyntaxHighlighter(QStringLiteral("HTML")));
    QVERIFY(qobject_cast<HTMLSyntaxHighlighter *>(highlighter.get()));
    QCOMPARE(highlighter->parent(), qApp);
    QVERIFY(!highlighter->document());
}

void TestHTMLSyntaxHighlighter::constructorsAttach()
{
    auto *plain = new QPlainTextEdit;
    QPointer<HTMLSyntaxHighlighter> onPlain = new HTMLSyntaxHighlighter(plain);
    QCOMPARE(onPlain->parent(), plain);
    QCOMPARE(onPlain->document(), plain->document());
    // Parenthood is also ownership: deleting the editor deletes the highlighter, and the QPointer
    // turns null. The highlighters below are left to their stack-allocated parents in the same
    // way.
    delete plain;
    QVERIFY(!onPlain);

    QTextEdit rich;
    auto *onRich = new HTMLSyntaxHighlighter(&rich);
    QCOMPARE(onRich->parent(), &rich);
    QCOMPARE(onRich->document(), rich.document());

    QTextDocument document;
    auto *onDocument = new HTMLSyntaxHighlighter(&document);
    QCOMPARE(onDocument->parent(), &document);
    QCOMPARE(onDocument->document(), &document);

    QObject owner;
    auto *detached = new HTMLSyntaxHighlighter(&owner);
    QCOMPARE(detached->parent(), &owner);
    QVERIFY(!detached->document());
}

void TestHTMLSyntaxHighlighter::unchangedSettersDoNotHighlightAgain()
{
    QTextDocument document(QStringLiteral("a\n\u00e9\nb"));
    CountingHighlighter highlighter(&document);
    // Waits for the queued first pass. If it were still pending, it could add 3 to a later count.
    QTRY_COMPARE(highlighter.blocks, 3);

    highlighter.setNonAsciiFormat(colourFormat(Qt::cyan));
    // Compared without returning to the event loop, so a changed setter has to highlight before it
    // returns.
    QCOMPARE(highlighter.blocks, 6);
    highlighter.setNonAsciiFormat(colourFormat(Qt::cyan));
    QCOMPARE(highlighter.blocks, 6);

    const QRegularExpression pattern(QStringLiteral("a(b)"));
    highlighter.setCustomPattern(pattern, colourFormat(Qt::darkYellow), colourFormat(Qt::darkCyan));
    QCOMPARE(highlighter.blocks, 9);
    // A second QRegularExpression object with equal pattern and options compares equal, so the
    // count stays at 9.
    highlighter.setCustomPattern(QRegularExpression(QStringLiteral("a(b)")), colourFormat(Qt::darkYellow),
                                 colourFormat(Qt::darkCyan));
    QCOMPARE(highlighter.blocks, 9);
    // Another capture format, or the same text with other options, is a change.
    highlighter.setCustomPattern(pattern, colourFormat(Qt::darkYellow), colourFormat(Qt::cyan));
    QCOMPARE(highlighter.blocks, 12);
    highlighter.setCustomPattern(QRegularExpression(pattern.pattern(), QRegularExpression::InvertedGreedinessOption),
                                 colourFormat(Qt::darkYellow), colourFormat(Qt::cyan));
    QCOMPARE(highlighter.blocks, 15);
    // Gives a queued pass the chance to run, so that a setter which merely postponed its work
    // would show up here.
    QCoreApplication::processEvents();
    QCOMPARE(highlighter.blocks, 15);
}

QV_TEST_MAIN(TestHTMLSyntaxHighlighter)
#include "tst_HTMLSyntaxHighlighter.moc"
