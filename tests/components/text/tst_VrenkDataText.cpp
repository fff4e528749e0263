/*
 * Checks how a text component is held in memory, written to XML and read back. The reading tests
 * wrap a text in a small dump with dumpWithText(), pass it to fromString(), and compare the text
 * in memory or what toString() writes next. The thread through them is the size scale: a stored
 * size is 4/3 of the size in memory, rounded to a whole number, so 12 is written as 16. The other
 * tests cover the inset of the text area, the rules for the blog id, the upgrade of old HTML text
 * and copying. Each test builds its own objects, so they can run in any order.
 */
#include "support/ComponentRecords.h"
#include "support/SiteFixture.h"

#include "components/text/TaggedTextFormatter.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"

#include <QtTest>

class TestVrenkDataText : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    // Qt Test calls the slot ending in _data first and then runs the slot of the same base name
    // once per row, so the two names must stay paired.
    void textInset_data();
    void textInset();
    void pageFileMatchesGolden();
    void storedSizes_data();
    void storedSizes();
    void cssFontSizes_data();
    void cssFontSizes();
    void blogIdOnReading_data();
    void blogIdOnReading();
    void blogIdRenewedAfterPaste();
    void oldHtmlTextUpgradedOnce();
    void htmlSetInMemoryConvertedAfterWrite();
    void horizontalScrollingDoesNotWrap();
    void copyFrom();
};

namespace {

// Builds the smallest dump with one English record. The text goes into an attribute, so it is
// escaped here and callers pass it raw. The extra markup is inserted unescaped as a sibling of
// lang_datas, which lets a test add members such as blog_id and must therefore be well-formed XML.
QString dumpWithText(const QString &storedText, const QString &extra = QString())
{
    return QStringLiteral("<dump><lang_datas><OBJECT type=\"VrenkLanguageDataText\"><lang val=\"en\"/><text val=\"")
           + XmlMapping::escape(storedText) + QStringLiteral("\"/></OBJECT></lang_datas>") + extra
           + QStringLiteral("</dump>");
}

// Returns the text as toString() writes it, with the XML escapes undone. The data must hold at
// least one language record, or there is no "text" element to cut out. The parameter is not const
// because writing can also convert old HTML held in memory.
QString storedTextOf(VrenkDataText &data)
{
    VrenkDataText copy;
    // The written text is the value of the first "text" element.
    const QString dump = data.toString(QStringLiteral("dump"));
    // 11 is the length of the searched prefix, so start is the first character of the value.
    const int start = dump.indexOf(QLatin1String("<text val=\"")) + 11;
    // A quote inside the value is written as an entity, so the first quote followed by "/>" closes
    // it.
    const int end = dump.indexOf(QLatin1String("\"/>"), start);
    QDomDocument doc;
    // Parsing the still escaped slice as an attribute of a throwaway element lets the XML reader
    // turn entities such as &lt; back into characters.
    doc.setContent(QStringLiteral("<x v=\"") + dump.mid(start, end - start) + QStringLiteral("\"/>"));
    return doc.documentElement().attribute(QStringLiteral("v"));
}

} // namespace

void TestVrenkDataText::defaults()
{
    VrenkDataText data;
    QCOMPARE(data.geometry.size, QSize(100, 100));
    QVERIFY(!data.enabled_blog);
    QVERIFY(data.blog_id.isEmpty());
    QVERIFY(data.hasBackground());
    QCOMPARE(data.data.normal_link_color.color(), QColor(0, 0, 255));
    QCOMPARE(data.data.over_link_color, data.data.normal_link_color);
    QVERIFY(data.data.normal_link_underlined && data.data.over_link_underlined);
    QCOMPARE(data.data.text_margin, 0);
    QCOMPARE(data.data.marquee_speed, 10);
    QVERIFY(!data.data.marquee);
    QCOMPARE(data.blog_col_but_bg1.color(), QColor(0xe2, 0xf3, 0xff));
    // This has to come before the first getLanguageData(), because asking for a language creates
    // its record.
    QCOMPARE(data.lang_datas.items().size(), 0);
    // Any code gets a record, created once.
    VrenkLanguageDataText *fr = data.getLanguageData(QStringLiteral("fr"));
    QVERIFY(fr);
    QCOMPARE(data.getLanguageData(QStringLiteral("fr")), fr);
    QCOMPARE(data.lang_datas.items().size(), 1);
}

void TestVrenkDataText::textInset_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("inset");
    QTest::addColumn<QRect>("rect");
    // A corner of 10 adds 2 to border 2 and margin 3, giving 7. QRect built from two points
    // includes both, so in a box of 100 the far corner is 99 - 7 = 92.
    QTest::newRow("corner 10") << 10 << 2 << 3 << 7 << QRect(QPoint(7, 7), QPoint(92, 92));
    QTest::newRow("no corner") << 0 << 2 << 3 << 5 << QRect(QPoint(5, 5), QPoint(94, 94));
    // A negative corner counts as none: only the border of 1 remains.
    QTest::newRow("negative corner") << -4 << 1 << 0 << 1 << QRect(QPoint(1, 1), QPoint(98, 98));
    // The inset is not limited to half the box. 99 - 60 = 39 puts the far corner before the near
    // one, so the rectangle has a negative width of -20.
    QTest::newRow("wider than the box") << 0 << 30 << 30 << 60 << QRect(QPoint(60, 60), QPoint(39, 39));
}

void TestVrenkDataText::textInset()
{
    QFETCH(int, corner);
    QFETCH(int, border);
    QFETCH(int, margin);
    VrenkDataText data;
    data.background.corner_size = corner;
    data.background.border_size = border;
    data.data.text_margin = margin;
    QTEST(data.getTextInset(), "inset");
    QTEST(data.getTextRect(), "rect");
}

void TestVrenkDataText::pageFileMatchesGolden()
{
    VrenkDataText data;
    data.geometry.pos = QPoint(10, 20);
    data.unid = QStringLiteral("t1");
    data.blog_id = QStringLiteral("blog-1");
    data.enabled_blog = true;
    data.data.text_margin = 4;
    data.data.marquee = true;
    data.data.orientation = 1;
    data.data.marquee_speed = 25;
    data.data.over_link_color.setColor(QColor(255, 0, 0));
    // Size 12 is written as 16 and 10.5 as 14. The "s&#61;12" in the words has its equals sign as
    // an entity, so the rescale does not take it for a size.
    data.getLanguageData(QStringLiteral("en"))->text =
        QStringLiteral("<vrenk_text_02><a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >Size s&#61;12 ok"
                       "<a=left f=Arial s=10.5 c=#000000 y=0 b=0 i=0 u=0 >x");
    data.getLanguageData(QStringLiteral("fr"))->text =
        QStringLiteral("<vrenk_text_02><a=left f=Arial s=96 c=#000000 y=0 b=0 i=0 u=0 >Grand");
    const QString before = data.getLanguageData(QStringLiteral("en"))->text;
    const QString dump = data.toString(QStringLiteral("dump"));
    // With this variable set, the expected file is rewritten first, so the comparison after it
    // reads back what was just written and can't detect a change.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN")) {
        QFile out(testData(QStringLiteral("text_dump.xml")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(dump.toUtf8());
    }
    QV_COMPARE_TEXT(dump, readTextFile(testData(QStringLiteral("text_dump.xml"))));
    // Writing converts a copy only.
    QCOMPARE(data.getLanguageData(QStringLiteral("en"))->text, before);

    VrenkDataText read;
    QVERIFY(read.fromString(readTextFile(testData(QStringLiteral("text_dump.xml"))), QStringLiteral("dump")));
    QCOMPARE(read.unid, QStringLiteral("t1"));
    QCOMPARE(read.blog_id, QStringLiteral("blog-1"));
    QCOMPARE(read.data.marquee_speed, 25);
    QCOMPARE(read.data.over_link_color.color(), QColor(255, 0, 0));
    QCOMPARE(read.data.normal_link_color.color(), QColor(0, 0, 255));
    // 12 and 96 come back; 10.5 became whole on the way.
    QCOMPARE(read.getLanguageData(QStringLiteral("en"))->text,
             QStringLiteral("<vrenk_text_02><a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >Size s&#61;12 ok"
                            "<a=left f=Arial s=11 c=#000000 y=0 b=0 i=0 u=0 >x"));
    QCOMPARE(read.getLanguageData(QStringLiteral("fr"))->text,
             data.getLanguageData(QStringLiteral("fr"))->text);
    // The second write differs in one place: 10.5 went out as 14, came back as 10.5 rounded to 11,
    // and 11 × 4/3 = 14.67 now goes out as 15. Putting 14 back must give the first dump exactly.
    QCOMPARE(read.toString(QStringLiteral("dump")).replace(QLatin1String("s=15 "), QLatin1String("s=14 ")), dump);
}

void TestVrenkDataText::storedSizes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("inMemory");
    QTest::addColumn<QString>("writtenAgain");
    const QString m2 = QStringLiteral("<vrenk_text_02>");
    const QString m1 = QStringLiteral("<vrenk_text_01>");
    QTest::newRow("16 is 12") << m2 + "<s=16 >a" << m2 + "<s=12 >a" << m2 + "<s=16 >a";
    QTest::newRow("15 is 11") << m2 + "<s=15 >a" << m2 + "<s=11 >a" << m2 + "<s=15 >a";
    // 14 × 3/4 = 10.5 is rounded up to 11 in memory, and 11 goes out as 15. A size can thus move
    // once on its first round trip; 15 then reads as 11 again and stays.
    QTest::newRow("14 is 10.5, whole") << m2 + "<s=14 >a" << m2 + "<s=11 >a" << m2 + "<s=15 >a";
    QTest::newRow("128 is 96") << m2 + "<s=128 >a" << m2 + "<s=96 >a" << m2 + "<s=128 >a";
    // Digits and dots are gathered first and converted afterwards, so "1..2" is taken as a size,
    // fails as a number and becomes 0.
    QTest::newRow("not a number") << m2 + "<s=1..2 >a" << m2 + "<s=0 >a" << m2 + "<s=0 >a";
    // Under the older marker the sizes are not on the stored scale: 13 stays 13, while the marker
    // itself is replaced by the current one.
    QTest::newRow("older 13") << m1 + "<s=13 >a" << m2 + "<s=13 >a" << m2 + "<s=17 >a";
    // Plain rounding of 10.4 would give 10. The 11 matches a pass through the stored scale: 10.4 ×
    // 4/3 = 13.87, so 14, and 14 × 3/4 = 10.5, so 11.
    QTest::newRow("older 10.4") << m1 + "<s=10.4 >a" << m2 + "<s=11 >a" << m2 + "<s=15 >a";
    QTest::newRow("no size") << m2 + "plain" << m2 + "plain" << m2 + "plain";
    // After the first "s=" no digit follows, and the search must pick up again at the second "s="
    // instead of skipping past it.
    QTest::newRow("restart after a false start") << m2 + "<s=s=16 >a" << m2 + "<s=s=12 >a" << m2 + "<s=s=16 >a";
    // A size counts only when a blank follows its digits; ">" or the end of the text leaves it
    // alone.
    QTest::newRow("no blank after") << m2 + "<s=16>a s=16" << m2 + "<s=16>a s=16" << m2 + "<s=16>a s=16";
    QTest::newRow("two, trailing dots") << m2 + "<s=16. >a<s=20 >b" << m2 + "<s=12 >a<s=15 >b"
                                        << m2 + "<s=16 >a<s=20 >b";
}

// Two steps per row: reading gives the size in memory, and writing that result again gives the
// stored one.
void TestVrenkDataText::storedSizes()
{
    QFETCH(QString, stored);
    VrenkDataText data;
    QVERIFY(data.fromString(dumpWithText(stored), QStringLiteral("dump")));
    QTEST(data.getLanguageData(QStringLiteral("en"))->text, "inMemory");
    QTEST(storedTextOf(data), "writtenAgain");
}

void TestVrenkDataText::cssFontSizes_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("toStored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("points down") << "a{font-size:16pt;}" << false << "a{font-size:12pt;}";
    QTest::newRow("points up") << "font-size:12pt; font-size:10.5pt;" << true << "font-size:16pt; font-size:14pt;";
    QTest::newRow("pixels") << "font-size:16px;" << false << "font-size:16px;";
    QTest::newRow("blank after colon") << "font-size: 16pt;" << false << "font-size: 16pt;";
    // "16p;" is not a point size and stays, but the scan goes on and still turns 8pt into 6pt.
    QTest::newRow("unit cut short") << "font-size:16p;font-size:8pt;" << false << "font-size:16p;font-size:6pt;";
}

void TestVrenkDataText::cssFontSizes()
{
    QFETCH(QString, html);
    QFETCH(bool, toStored);
    QTEST(VrenkLanguageDataText::scaleCssFontSizes(html, toStored), "expected");
}

void TestVrenkDataText::blogIdOnReading_data()
{
    QTest::addColumn<QString>("members");
    // An empty expected value stands for "replaced by a new id", since a generated id can't be
    // written in a table.
    QTest::addColumn<QString>("expected");
    QTest::newRow("missing") << "" << "";
    QTest::newRow("empty") << "<blog_id val=\"\"/>" << "";
    QTest::newRow("quote") << "<blog_id val=\"a'b\"/>" << "";
    QTest::newRow("markup") << "<blog_id val=\"a&lt;b\"/>" << "";
    QTest::newRow("kept") << "<blog_id val=\"my-blog|2\"/>" << "my-blog|2";
    QTest::newRow("accented kept") << "<blog_id val=\"\u00e9t\u00e9_1\"/>" << "\u00e9t\u00e9_1";
}

void TestVrenkDataText::blogIdOnReading()
{
    QFETCH(QString, members);
    QFETCH(QString, expected);
    VrenkDataText data;
    QVERIFY(data.fromString(dumpWithText(QString(), members + "<unid val=\"stored1\"/>"), QStringLiteral("dump")));
    QCOMPARE(data.unid, QStringLiteral("stored1"));
    // A missing, empty or invalid id is replaced on reading by a new valid one, which must also
    // differ from the unid read from the same dump.
    if (expected.isEmpty()) {
        QVERIFY(!data.blog_id.isEmpty());
        QVERIFY(data.blog_id != data.unid);
        QVERIFY(VrenkDataText::isValidBlogId(data.blog_id));
    } else {
        QCOMPARE(data.blog_id, expected);
    }
}

void TestVrenkDataText::blogIdRenewedAfterPaste()
{
    VrenkDataText source;
    source.blog_id = QStringLiteral("shared");
    VrenkDataText copy;
    copy.copyFrom(&source);
    QCOMPARE(copy.blog_id, QStringLiteral("shared"));
    // The order matters: afterPaste() sets the blog id from the unid, so the new unid has to exist
    // first. Otherwise the copy would take over the unid of its source.
    copy.generateUnid();
    copy.afterPaste();
    QCOMPARE(copy.blog_id, copy.unid);
    QVERIFY(copy.blog_id != source.blog_id);
}

void TestVrenkDataText::oldHtmlTextUpgradedOnce()
{
    const QString html = QStringLiteral("<html><body><p><span style=\" font-family:'Arial'; font-size:16pt;\">"
                                        "Old &lt;text&gt;</span></p></body></html>");
    VrenkDataText data;
    QVERIFY(data.fromString(dumpWithText(html), QStringLiteral("dump")));
    const QString upgraded = data.getLanguageData(QStringLiteral("en"))->text;
    // The 16pt of the old HTML is on the stored scale, hence 12 in memory.
    QVERIFY2(upgraded.startsWith(QLatin1String("<vrenk_text_02><a=left f=Arial s=12 ")), qPrintable(upgraded));
    QVERIFY(upgraded.endsWith(QLatin1String(">Old &#60;text&#62;")));

    const QString written = data.toString(QStringLiteral("dump"));
    QVERIFY(written.contains(QLatin1String("&lt;vrenk_text_02&gt;&lt;a=left f=Arial s=16 ")));
    VrenkDataText again;
    QVERIFY(again.fromString(written, QStringLiteral("dump")));
    QCOMPARE(again.getLanguageData(QStringLiteral("en"))->text, upgraded);
    // The upgraded text carries the current marker, so the second reading only rescales it and
    // nothing drifts.
    QCOMPARE(again.toString(QStringLiteral("dump")), written);
}

void TestVrenkDataText::htmlSetInMemoryConvertedAfterWrite()
{
    VrenkDataText data;
    data.getLanguageData(QString())->text = QStringLiteral("<p>Dropped</p>");
    // The first write still puts out the HTML as it was set; the conversion in memory happens
    // during that call and shows only in the next write.
    const QString first = data.toString(QStringLiteral("dump"));
    QVERIFY(first.contains(QLatin1String("&lt;p&gt;Dropped&lt;/p&gt;")));
    QVERIFY(data.getLanguageData(QString())->text.startsWith(currentTextFormatMarker()));
    // The closing quote directly after the word shows that the paragraph tags are gone from the
    // value.
    QVERIFY(data.toString(QStringLiteral("dump")).contains(QLatin1String("&gt;Dropped\"")));
}

void TestVrenkDataText::horizontalScrollingDoesNotWrap()
{
    // The second paragraph starts lower when the first one wraps.
    const QString html = QStringLiteral("<p>one two three four five six seven eight nine ten</p><p>end</p>");
    auto secondLineOffset = [&](bool marquee, int orientation) {
        VrenkDataText data;
        data.setSize(QSize(60, 100));
        data.data.marquee = marquee;
        data.data.orientation = orientation;
        data.getLanguageData(QString())->text = html;
        // Called for its side effect: writing is what turns the HTML into tagged lines with their
        // y offsets.
        data.toString(QStringLiteral("dump"));
        const QString text = data.getLanguageData(QString())->text;
        // The last " y=" belongs to the tag of "end"; 3 skips the searched characters, and the
        // value runs to the next blank.
        const int y = text.lastIndexOf(QLatin1String(" y=")) + 3;
        return text.mid(y, text.indexOf(QLatin1Char(' '), y) - y).toInt();
    };
    const int unwrapped = secondLineOffset(true, 1);
    QVERIFY(unwrapped > 0);
    QVERIFY(secondLineOffset(true, 0) > unwrapped);
    // Orientation 1 alone is not enough to stop the wrapping at 60 pixels; the text must also be
    // scrolling.
    QVERIFY(secondLineOffset(false, 1) > unwrapped);
}

void TestVrenkDataText::copyFrom()
{
    VrenkDataText data;
    data.blog_id = QStringLiteral("b");
    // A null source leaves the object as it was and still returns it.
    QCOMPARE(data.copyFrom(nullptr), &data);
    QCOMPARE(data.blog_id, QStringLiteral("b"));

    VrenkDataText source;
    source.data.marquee_speed = 45;
    source.optimized_text_adjustment = true;
    source.getLanguageData(QStringLiteral("en"))->text = QStringLiteral("x");
    data.copyFrom(&source);
    QCOMPARE(data.data.marquee_speed, 45);
    QVERIFY(data.optimized_text_adjustment);
    // The unid is copied too, so a copy that is to live beside its source needs generateUnid()
    // afterwards.
    QCOMPARE(data.unid, source.unid);
    // The records are copies of their own.
    data.getLanguageData(QStringLiteral("en"))->text = QStringLiteral("y");
    QCOMPARE(source.getLanguageData(QStringLiteral("en"))->text, QStringLiteral("x"));
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here for its meta-object code to be compiled.
QV_TEST_MAIN(TestVrenkDataText)
#include "tst_VrenkDataText.moc"
