/*
 * Checks tagged text in both directions: convert() walking marked-up text as runs and lines, and
 * documentToTaggedText() writing a document out as such text. The walk is observed through a small
 * subclass whose hooks write a compact trace, so one string per row shows the order of the calls
 * and the attributes in force. The other tests build documents with a cursor or from HTML, compare
 * the text written, and check the page size that fitDocumentToBox() sets.
 */
#include "components/text/TaggedTextFormatter.h"
#include "components/text/TextCompDocument.h"

#include <QTextCursor>
#include <QtTest>

class TestTaggedTextFormatter : public QObject
{
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
    void convertTwiceGivesSameResult();
    void helloCafeExample();
    void writerEscapes_data();
    void writerEscapes();
    void alignmentAndSizes();
    void fitDocumentToBox();
};

namespace {

// Records what the walk hands to an output form.
class RecordingFormatter : public TaggedTextFormatter
{
public:
    using TaggedTextFormatter::TaggedTextFormatter;

protected:
    QString header() override { return QStringLiteral("H|"); }
    QString footer() override { return QStringLiteral("F"); }
    // Writes the run, then the values of b, s and f with nothing between them, then the link if
    // one is set. Plain text A under the starting values gives [A 010Arial], which reads b=0,
    // s=10, f=Arial.
    QString formatRun(const QString &run) override
    {
        return QLatin1Char('[') + run + QLatin1Char(' ') + value(QStringLiteral("b")) + value(QStringLiteral("s"))
               + value(QStringLiteral("f")) + (value(QStringLiteral("lnk")).isEmpty() ? QString() : QLatin1String(" ->") + value(QStringLiteral("lnk")))
               + QLatin1Char(']');
    }
    QString formatLine(const QString &content) override { return QStringLiteral("L(") + content + QStringLiteral(")|"); }
    QString formatEmptyLines(int count) override { return QStringLiteral("E%1|").arg(count); }
};

} // namespace

void TestTaggedTextFormatter::walk_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("output");
    const QString m = QStringLiteral("<vrenk_text_02>");
    const QString sep = QStringLiteral("&#10;");
    QTest::newRow("marker alone") << m << true << "H|F";
    // The header is already in the result when the missing marker makes convert() return false, so
    // H| stays behind without a footer.
    QTest::newRow("no marker") << "<vrenk_text_01>a" << false << "H|";
    // Three separators between A and B enclose two empty lines, and these arrive as one
    // formatEmptyLines(2) call, not as two calls.
    QTest::newRow("two empty lines between")
        << m + "A" + sep + sep + sep + "B" << true << "H|L([A 010Arial])|E2|L([B 010Arial])|F";
    QTest::newRow("empty first line") << m + sep + "A" << true << "H|E1|L([A 010Arial])|F";
    // Empty lines are reported only once a line with content follows them, so those at the end
    // leave no trace.
    QTest::newRow("empty lines at the end") << m + "A" + sep + sep << true << "H|L([A 010Arial])|F";
    QTest::newRow("run before and after a tag")
        << m + "plain<b=1>bold" << true << "H|L([plain 010Arial][bold 110Arial])|F";
    // An attribute holds until a later tag changes it: the second line names only s=9, so b=1 and
    // Times still apply and the run reads 19Times.
    QTest::newRow("state carried across lines")
        << m + "<f=Times b=1 s=12>x" + sep + "<s=9>y" << true
        << "H|L([x 112Times])|L([y 19Times])|F";
    // Between two adjacent tags lies an empty run. With a link set it still reaches formatRun(),
    // and it uses the link up, so the text after the second tag has none.
    QTest::newRow("empty run ends a link")
        << m + "<lnk=p1><b=1>after" << true << "H|L([ 010Arial ->p1][after 110Arial])|F";
    QTest::newRow("link for one run") << m + "<lnk=p1>in<b=1>out" << true
                                      << "H|L([in 010Arial ->p1][out 110Arial])|F";
    // Quotes around a value are removed, and only the first = parts name from value, so lnk keeps
    // a=b whole.
    QTest::newRow("quoted value and = in value")
        << m + "<b='1' lnk=a=b>x" << true << "H|L([x 110Arial ->a=b])|F";
    QTest::newRow("parts without = and double blanks")
        << m + "<junk  s=8 >x" << true << "H|L([x 08Arial])|F";
    // A < that is never closed is ordinary text: the rest, c<d e, becomes one run under the b=1
    // set before it.
    QTest::newRow("< without >") << m + "a<b=1>c<d e" << true << "H|L([a 010Arial][c<d e 110Arial])|F";
    QTest::newRow("< without > at start") << m + "<x" << true << "H|L([<x 010Arial])|F";
}

void TestTaggedTextFormatter::walk()
{
    QFETCH(QString, input);
    RecordingFormatter formatter(input);
    QTEST(formatter.convert(), "converted");
    QTEST(formatter.result(), "output");
}

void TestTaggedTextFormatter::convertTwiceGivesSameResult()
{
    RecordingFormatter formatter(QStringLiteral("<vrenk_text_02><b=1>x&#10;y"));
    formatter.convert();
    const QString first = formatter.result();
    // A second conversion has to rebuild the result from scratch; appending to the first one would
    // double the trace.
    formatter.convert();
    QCOMPARE(formatter.result(), first);
    // After the walk the list holds the final state: b=1 from the first line is still set after
    // the second, and the other attributes keep their starting values.
    QCOMPARE(formatter.attributeList(), QStringLiteral("f=Arial s=10 a=left c=#000000 b=1 i=0 u=0 y=0 "));
}

void TestTaggedTextFormatter::helloCafeExample()
{
    TextCompDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontFamilies({QStringLiteral("Arial")});
    bold.setFontPointSize(10);
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(0, 0, 0));
    cursor.insertText(QStringLiteral("Hello "), bold);
    QTextCharFormat italic;
    italic.setFontFamilies({QStringLiteral("Times New Roman")});
    italic.setFontPointSize(12);
    italic.setFontItalic(true);
    italic.setForeground(QColor(255, 0, 0));
    cursor.insertText(QStringLiteral("Caf\u00e9"), italic);
    document.setPageSize(QSizeF(300, -1));
    // Each change of format opens a tag that states every attribute again, even an unchanged
    // a=left. Blanks separate attributes, so those inside the family name are written as %20, and
    // é becomes its decimal code 233.
    QCOMPARE(documentToTaggedText(&document),
             QStringLiteral("<vrenk_text_02><a=left f=Arial s=10 c=#000000 y=0 b=1 i=0 u=0 >Hello "
                            "<a=left f=Times%20New%20Roman s=12 c=#ff0000 y=0 b=0 i=1 u=0 >Caf&#233;"));
}

void TestTaggedTextFormatter::writerEscapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("tab dropped") << "a\tb" << "ab";
    QTest::newRow("non-breaking space") << "a\u00a0b" << "a b";
    QTest::newRow("markup and equals") << "<=>\"&" << "&#60;&#61;&#62;&#34;&#38;";
    // These characters sit on both sides of a border: } is code 125 and stays as it is, while ~ is
    // 126 and is written as a number.
    QTest::newRow("tilde and accent") << "~\u00e9}" << "&#126;&#233;}";
    QTest::newRow("soft line break dropped") << "a\u2028b" << "ab";
    // The character takes two UTF-16 units but must give a single reference, U+1F600 being 128512
    // in decimal.
    QTest::newRow("outside the basic plane") << QString::fromUcs4(U"x\U0001F600y") << "x&#128512;y";
}

void TestTaggedTextFormatter::writerEscapes()
{
    QFETCH(QString, text);
    TextCompDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(10);
    cursor.insertText(text, format);
    const QString tagged = documentToTaggedText(&document);
    // Skips the opening tag, whose last five characters are searched for, so that only the escaped
    // text is compared.
    QTEST(tagged.mid(tagged.indexOf(QLatin1String("u=0 >")) + 5), "written");
}

void TestTaggedTextFormatter::alignmentAndSizes()
{
    TextCompDocument document;
    document.setHtml(QStringLiteral("<p align=\"center\"><span style=\"font-family:Arial; font-size:20px\">px</span></p>"
                                    "<p align=\"justify\"><a href=\"http://example.org/a b\" style=\"font-family:Arial;font-size:9pt\">l</a></p>"));
    document.setPageSize(QSizeF(300, -1));
    const QString tagged = documentToTaggedText(&document);
    // A size given in pixels leaves the format without a point size, which is written as s=-1; the
    // 9pt link below gives s=9.
    QVERIFY2(tagged.startsWith(QLatin1String("<vrenk_text_02><a=center f=Arial s=-1 ")), qPrintable(tagged));
    QVERIFY2(tagged.contains(QLatin1String("&#10;<a=justify f=Arial s=9 ")), qPrintable(tagged));
    QVERIFY2(tagged.contains(QLatin1String(" lnk=")), qPrintable(tagged));
    QVERIFY(documentToTaggedText(nullptr).isEmpty());
}

void TestTaggedTextFormatter::fitDocumentToBox()
{
    TextCompDocument document;
    document.setPlainText(QStringLiteral("short"));
    ::fitDocumentToBox(&document, QSizeF(200, 100), 5, 0);
    // The margin comes off both sides, 200 - 2 * 5 = 190, and a height of -1 leaves the page
    // unlimited downwards.
    QCOMPARE(document.pageSize(), QSizeF(190, -1));
    document.setPageSize(QSizeF(400, 400));
    ::fitDocumentToBox(&document, QSizeF(200, 100), 5, 1);
    // With 1 as the last argument the page size set just before must survive untouched.
    QCOMPARE(document.pageSize(), QSizeF(400, 400));
}

QV_TEST_MAIN(TestTaggedTextFormatter)
#include "tst_TaggedTextFormatter.moc"
