/*
 * Runs the text layout over small texts and checks where each character lands, where lines end and
 * what overflows. Most rows use a monospaced font, so box widths and offsets can be counted in
 * character cells. layout_data() describes the expected result as a string with one character per
 * element, and layout() turns it into pixel positions relative to the bounds. The remaining tests
 * cover alignment within paragraphs and the elements and buffer on their own. initTestCase() must
 * run first, since it checks the font and picks the family for one optional row.
 */
#include "text/StyledTextBuffer.h"
#include "text/TextBlockLayout.h"

#include "support/StyledTextFixture.h"

#include <QtTest>

class TestTextBlockLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void paragraphAlignment();
    void elements();

private:
    // Family whose "j" reaches left of its origin at 40 pixels. It stays empty if neither
    // candidate has such a letter, and the row that needs it is then left out.
    QString m_bearingFamily;
};

namespace {

const QString mono = QStringLiteral("Liberation Mono");
constexpr int monoSize = 20;
// The corner lies away from the origin, so a position that forgets to add the bounds shows up as
// wrong.
constexpr int left = 5;
constexpr int top = 10;

} // namespace

void TestTextBlockLayout::initTestCase()
{
    // The table reasons in whole character cells: none of its letters may overhang.
    QFont font(mono);
    font.setPixelSize(monoSize);
    const QFontMetrics metrics(font);
    for (const QChar c : QStringLiteral("abcde")) {
        QVERIFY(metrics.leftBearing(c) >= 0 && metrics.rightBearing(c) >= 0);
        QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('a')));
    }
    for (const QString &family : {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")}) {
        QFont candidate(family);
        candidate.setPixelSize(40);
        if (QFontMetrics(candidate).leftBearing(QLatin1Char('j')) < 0) {
            m_bearingFamily = family;
            break;
        }
    }
}

void TestTextBlockLayout::layout_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("singleLine");
    QTest::addColumn<bool>("record");
    QTest::addColumn<QString>("fitText"); // the box is as wide as this text, plus extraWidth
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("lines"); // the box is as tall as so many lines plus extraHeight; 0: no bounds
    QTest::addColumn<int>("extraHeight");
    // How often layout() is called on the same object before the checks.
    QTest::addColumn<int>("runs");
    QTest::addColumn<QString>("lineMap"); // each element's line, "." when not placed
    // Index of the last element of a line that was wrapped or cut; explicit line breaks are not
    // listed.
    QTest::addColumn<QList<int>>("lineEnds");
    // Indexes of the elements that end up not displayed, such as a blank lost at a wrap.
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("overflow");
    QTest::addColumn<int>("firstLeft"); // offset of the first element from the left edge

    // Fills in what these rows share: the monospaced font, its size and a single run.
    const auto row = [](const char *name, const QString &text, int alignment, bool singleLine, bool record,
                        const QString &fit, int extraWidth, int lines, int extraHeight, const QString &map,
                        const QList<int> &ends, const QList<int> &hidden, int overflow, int firstLeft = 0) {
        QTest::newRow(name) << mono << monoSize << text << alignment << singleLine << record << fit << extraWidth
                            << lines << extraHeight << 1 << map << ends << hidden << overflow << firstLeft;
    };
    QFont font(mono);
    font.setPixelSize(monoSize);
    const int w = textAdvance(font, QStringLiteral("a"));
    const QString eight = QStringLiteral("abcdeabc");

    row("empty buffer", "", -1, false, true, eight, 0, 5, 0, "", {}, {}, -1);
    row("one line", "abc de", -1, false, true, eight, 0, 5, 0, "000000", {}, {}, -1);
    // The text takes six cells in a box of eight cells and one pixel. With w = 12, 25 pixels are
    // free and the text starts at 12, the half rounded down.
    row("centre", "abc de", 132, false, true, eight, 1, 5, 0, "000000", {}, {}, -1, (2 * w + 1) / 2);
    row("right", "abc de", 2, false, true, eight, 0, 5, 0, "000000", {}, {}, -1, 2 * w);
    // Six cells cannot hold all seven elements. The blank still fits, so it closes the first line
    // as element 3.
    row("wrap after the blank", "aaa bbb", -1, false, true, "aaa bb", 0, 5, 0, "0000111", {3}, {}, -1);
    // Here the blank no longer fits after three letters. It belongs to no line and is hidden, and
    // the first line ends at element 2.
    row("blank swallowed at the wrap", "aaa bbb", -1, false, true, "aaa", 0, 5, 0, "000.111", {2}, {3}, -1);
    // The word is longer than a line, so it first moves to a new line and is then cut after five
    // letters, at element 7.
    row("long word cut", "ab cccccccc", -1, false, true, "ccccc", 0, 5, 0, "00011111222", {2, 7}, {}, -1);
    row("long word cut, no record", "ab cccccccc", -1, false, false, "ccccc", 0, 5, 0, "00011111222", {}, {},
        -1);
    // The box is one pixel narrower than the letter. Nothing is placed, and the recorded line end
    // is -1 because the line holds no element.
    row("first element too wide", "abc", -1, false, true, "a", -1, 5, 0, "...", {-1}, {}, 0);
    row("line break", "ab\ncd", -1, false, true, eight, 0, 5, 0, "00011", {}, {}, -1);
    row("blank after a line break stays", "ab\n cd", -1, false, true, eight, 0, 5, 0, "000111", {}, {}, -1);
    // Five cells take elements 0 to 4. The overflow index is the last element placed, not the
    // first one left out.
    row("single line cut", "aaa bbb", -1, true, true, "aaaaa", 0, 5, 0, "00000..", {4}, {}, 4);
    row("single line fits", "aaa bbb", -1, true, true, eight, 2, 5, 0, "0000000", {}, {}, -1);
    // The extra pixel makes the first line end exactly on the bottom edge. The later lines are not
    // placed, but their wraps are still recorded and their blanks hidden; overflow names element
    // 4, the start of the second line.
    row("taller than the box", "aaa bbb ccc", -1, false, true, "aaa", 0, 1, 1, "000........", {2, 6}, {3, 7},
        4);
    // Without the extra pixel the second line ends one pixel below the box. It is still placed,
    // yet its first element is reported as overflow.
    row("last line one pixel below", "aaa bbb", -1, false, true, "aaa", 0, 2, 0, "000.111", {2}, {3}, 4);
    // With a third line following, the same one-pixel excess of the second line is not reported;
    // overflow moves on to element 8, where the third line starts.
    row("a line after the one below", "aaa bbb ccc", -1, false, true, "aaa", 0, 2, 0, "000.111....", {2, 6},
        {3, 7}, 8);
    row("no bounds", "aaa bbb", -1, false, true, "", 0, 0, 0, "0000000", {}, {}, -1);

    if (!m_bearingFamily.isEmpty()) {
        // Measured once, the overhang of the first j makes room on the second run: the last j wraps.
        QFont bearing(m_bearingFamily);
        bearing.setPixelSize(40);
        // A negative right bearing means the glyph reaches past its advance. The box is widened by
        // that amount, or by nothing if there is no such reach.
        const int overhang = qMax(0, -QFontMetrics(bearing).rightBearing(QLatin1Char('j')));
        QTest::newRow("negative left bearing")
            << m_bearingFamily << 40 << QStringLiteral("jjj") << -1 << false << true << QStringLiteral("jjj")
            << overhang << 5 << 0 << 2 << QStringLiteral("001") << QList<int>{1} << QList<int>{} << -1 << 0;
    }
}

void TestTextBlockLayout::layout()
{
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(bool, singleLine);
    QFETCH(bool, record);
    QFETCH(QString, fitText);
    QFETCH(int, extraWidth);
    QFETCH(int, lines);
    QFETCH(int, extraHeight);
    QFETCH(int, runs);
    QFETCH(QString, lineMap);
    QFETCH(QList<int>, lineEnds);
    QFETCH(QList<int>, hidden);
    QFETCH(int, overflow);
    QFETCH(int, firstLeft);

    const TextRunStyle style = testRunStyle(family, size);
    StyledTextBuffer buffer;
    appendStyledText(buffer, text, style, alignment);
    const int lineHeight = QFontMetrics(style.font()).height() - 1;
    // Both corners belong to a QRect, hence the -1: with left 5 and a text 36 pixels wide, the
    // right edge is 40 and the width 36.
    const QRect bounds(QPoint(left, top),
                       QPoint(left + textAdvance(style.font(), fitText) + extraWidth - 1,
                              top + lines * lineHeight - 1 + extraHeight));
    TextBlockLayout layout(buffer, nullptr, lines ? &bounds : nullptr);
    QVERIFY(!layout.isValid());
    layout.setSingleLine(singleLine);
    for (int run = 0; run < runs; ++run)
        layout.layout(record);
    QVERIFY(layout.isValid());
    QCOMPARE(layout.recordsLineEnds(), record);
    const QRect &used = layout.bounds();
    // Without bounds the layout works in a huge rectangle from the origin, so nothing wraps.
    if (!lines)
        QCOMPARE(used, QRect(QPoint(0, 0), QPoint(999999, 999999)));

    QCOMPARE(layout.overflowIndex(), overflow);
    QList<int> ends;
    for (int n = 0; n < layout.lineEndCount(); ++n)
        ends << layout.lineEnd(n);
    QCOMPARE(ends, lineEnds);
    // Asking past the last entry also gives -1, the value recorded for a line without elements, so
    // the count is needed to tell them apart.
    QCOMPARE(layout.lineEnd(layout.lineEndCount()), -1);

    // Has to hold before the loop, which reads one map character for every element.
    QCOMPARE(buffer.count(), int(lineMap.size()));
    QList<int> notDisplayed;
    for (int i = 0; i < buffer.count(); ++i) {
        const StyledTextElement *e = buffer.element(i);
        if (!e->isDisplayed())
            notDisplayed << i;
        const QChar line = lineMap.at(i);
        if (line == QLatin1Char('.')) {
            // A top of 0 marks an element that was not placed; a placed one starts at least one
            // pixel below the top of the bounds.
            QVERIFY2(e->box().top() == 0, qPrintable(QStringLiteral("element %1 placed").arg(i)));
            continue;
        }
        const int n = line.digitValue();
        QCOMPARE(e->box().top(), used.top() + n * lineHeight + 1);
        QCOMPARE(e->box().bottom(), used.top() + (n + 1) * lineHeight);
        // The first element is checked against the expected offset and its neighbours on a line
        // against each other. The start of a later line is merely kept from lying left of the
        // bounds.
        if (i == 0)
            QCOMPARE(e->box().left(), used.left() + firstLeft);
        else if (lineMap.at(i - 1) == line)
            QCOMPARE(e->box().left(), buffer.element(i - 1)->box().right() + 1);
        else
            QVERIFY(e->box().left() >= used.left());
    }
    QCOMPARE(notDisplayed, hidden);
}

void TestTextBlockLayout::paragraphAlignment()
{
    const TextRunStyle style = testRunStyle(mono, monoSize);
    const int w = textAdvance(style.font(), QStringLiteral("a"));
    StyledTextBuffer buffer;
    appendStyledText(buffer, QStringLiteral("a"), style, 1);
    appendStyledText(buffer, QStringLiteral("b\nc"), style, 2);
    appendStyledText(buffer, QStringLiteral("d"), style, 132);
    const QRect bounds(0, 0, 10 * w, 500);
    TextBlockLayout layout(buffer, nullptr, &bounds);
    layout.layout(true);
    // The first element of a paragraph sets the alignment up to and including its line break, so
    // "b" and the break change from 2 to 1, and "d" changes from 132 to 2.
    const QList<int> expected{1, 1, 1, 2, 2};
    for (int i = 0; i < buffer.count(); ++i)
        QCOMPARE(buffer.element(i)->alignment(), expected.at(i));
    QCOMPARE(buffer.element(0)->box().left(), 0);
    // "c" and "d" fill two of ten cells, so the right-aligned line starts at cell 8.
    QCOMPARE(buffer.element(3)->box().left(), 8 * w);
    QCOMPARE(layout.lineEndCount(), 0);
    // The line break is part of its line, with no width.
    QCOMPARE(buffer.element(2)->width(), 0);
    QCOMPARE(buffer.element(2)->box().bottom(), buffer.element(0)->box().bottom());
}

void TestTextBlockLayout::elements()
{
    const TextRunStyle style = testRunStyle(QStringLiteral("Liberation Sans"), 24);
    const StyledTextElement empty;
    QCOMPARE(empty.kind(), StyledTextElement::Empty);
    QVERIFY(empty.character().isNull() && !empty.isDisplayed() && empty.box().isNull());
    QCOMPARE(empty.alignment(), -1);
    const StyledTextElement lineBreak(StyledTextElement::LineBreak, style, 2);
    // A line break answers with an ordinary letter, so code has to ask isLineBreak() and not look
    // at the character.
    QCOMPARE(lineBreak.character(), QLatin1Char('z'));
    QVERIFY(lineBreak.isLineBreak() && lineBreak.isDisplayed() && !lineBreak.isBlank());

    QVERIFY(StyledTextElement(QChar(0x00a0), style, 1).isBlank());
    QVERIFY(StyledTextElement(QLatin1Char('\t'), style, 1).isBlank());
    // A missing neighbour counts as having the same alignment, while an empty element with its -1
    // does not.
    QVERIFY(StyledTextElement::sameAlignment(nullptr, &lineBreak));
    QVERIFY(!StyledTextElement::sameAlignment(&empty, &lineBreak));

    StyledTextElement w(QLatin1Char('W'), style, 1);
    w.measure();
    const QFontMetrics metrics(style.font());
    QCOMPARE(w.width(), metrics.horizontalAdvance(QLatin1Char('W')));
    QCOMPARE(w.height(), metrics.height() - 1);
    QCOMPARE(int(w.leftBearing()), metrics.leftBearing(QLatin1Char('W')));
    // The point is the lower left corner and 40 the line height, so the box starts at row 100 - 40
    // + 1 = 61.
    w.place(40, QPoint(7, 100));
    QCOMPARE(w.box(), QRect(QPoint(7, 61), QPoint(7 + metrics.horizontalAdvance(QLatin1Char('W')) - 1, 100)));

    StyledTextBuffer buffer;
    // The emoji lies outside the basic plane and takes two UTF-16 units, each an element of its
    // own, which makes three with the "x".
    buffer.appendText(QStringLiteral("x\U0001F600"), style, 8);
    QCOMPARE(buffer.count(), 3);
    QVERIFY(!buffer.element(3) && !buffer.element(-1));
    buffer.applyStyle(testRunStyle(mono, 9), 2);
    QCOMPARE(buffer.element(2)->alignment(), 2);
    QCOMPARE(buffer.element(2)->style().font().pixelSize(), 9);
    buffer.clear();
    QCOMPARE(buffer.count(), 0);
}

QV_TEST_MAIN(TestTextBlockLayout)
#include "tst_TextBlockLayout.moc"
