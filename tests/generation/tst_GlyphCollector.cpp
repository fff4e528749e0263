#include "generation/FontUsageList.h"
#include "generation/GlyphCollector.h"
#include "records/XmlMappingStream.h"

#include <QFont>
#include <QtTest>

class TestGlyphCollector : public QObject
{
    Q_OBJECT

private slots:
    void collectsPerFamilyAndStyle();
    void fontsAndStyles();
    void listComparisonAndStamp();
    void listXml();
};

void TestGlyphCollector::collectsPerFamilyAndStyle()
{
    GlyphCollector collector;
    collector.addText(QStringLiteral("ba\nb\r\t"), true, true, QStringLiteral("Verdana"));
    collector.addText(QStringLiteral("zy"), false, false, QStringLiteral("Times"));
    collector.addText(QStringLiteral("x"), false, false, QStringLiteral("ARIAL"));
    collector.addText(QStringLiteral("w"), false, true, QStringLiteral("Arial"));
    collector.addText(QStringLiteral("v"), true, false, QStringLiteral("arial"));
    collector.addText(QString::fromUcs4(U"\U0001F600"), false, false, QStringLiteral("arial"));
    collector.addText(QString(), false, false, QStringLiteral("Empty"));

    QStringList keys;
    for (const FontUsage &usage : collector.fontUsages())
        keys.append(usage.key() + QLatin1Char('=') + usage.glyphs());
    // Regular by family, then bold, italic, bold italic; no line feed; no family without glyphs.
    QCOMPARE(keys, QStringList({QStringLiteral("arial_0_0=x") + QChar(0xD83D) + QChar(0xDE00),
                                QStringLiteral("times_0_0=yz"), QStringLiteral("arial_1_0=v"),
                                QStringLiteral("arial_0_1=w"), QStringLiteral("verdana_1_1=\t\rab")}));
    // Reading does not empty the collector.
    QCOMPARE(collector.fontUsages().size(), 5);
}

void TestGlyphCollector::fontsAndStyles()
{
    GlyphCollector collector;
    QFont font(QStringLiteral("Courier"));
    font.setWeight(QFont::Bold);
    font.setStyle(QFont::StyleOblique);
    collector.addFontText(QStringLiteral("a"), font);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    collector.addFontText(QStringLiteral("b"), font);

    FontUsageList stored(QList<FontUsage>{FontUsage(QStringLiteral("courier"), QStringLiteral("ac"), true, true)});
    collector.addFontUsageList(stored);
    std::unique_ptr<FontUsageList> list(collector.toFontUsageList());
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->toList().at(0), FontUsage(QStringLiteral("courier"), QStringLiteral("b"), false, false));
    QCOMPARE(list->toList().at(1), FontUsage(QStringLiteral("courier"), QStringLiteral("ac"), true, true));
}

void TestGlyphCollector::listComparisonAndStamp()
{
    const FontUsage regular(QStringLiteral("arial"), QStringLiteral("ab"), false, false);
    const FontUsage bold(QStringLiteral("arial"), QStringLiteral("ab"), true, false);
    FontUsageList list(QList<FontUsage>{regular, bold});
    QVERIFY(list.equals(FontUsageList(QList<FontUsage>{bold, regular})));
    QVERIFY(list.differs(FontUsageList(QList<FontUsage>{regular})));
    QVERIFY(list.differs(FontUsageList(QList<FontUsage>{regular, FontUsage(QStringLiteral("Arial"), QStringLiteral("ab"), true, false)})));
    QVERIFY(list.differs(FontUsageList(QList<FontUsage>{regular, FontUsage(QStringLiteral("arial"), QStringLiteral("abc"), true, false)})));

    list.touch();
    const QString id = list.modificationId();
    list.setItems(FontUsageList(QList<FontUsage>{regular}));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.modificationId(), id);
    list.clear();
    QCOMPARE(list.count(), 0);
    QVERIFY(list.modificationId() != id);
}

void TestGlyphCollector::listXml()
{
    FontUsageList list(QList<FontUsage>{FontUsage(QStringLiteral("arial"), QStringLiteral("ab"), true, false)});
    QCOMPARE(list.toString(QStringLiteral("fonts_glyphs")),
             QStringLiteral("<fonts_glyphs>\n  <version val=\"0\"/>\n  <items>\n    <OBJECT>\n      <family val=\"arial\"/>\n"
                            "      <glyphs val=\"ab\"/>\n      <italic val=\"false\"/>\n      <bold val=\"true\"/>\n"
                            "    </OBJECT>\n  </items>\n</fonts_glyphs>\n"));
    // Any child of items is one font; missing fields keep their defaults.
    FontUsageList read;
    QVERIFY(read.fromString(QStringLiteral("<fonts_glyphs><items><font><family val=\"times\"/><glyphs val=\"x\"/>"
                                           "<italic val=\"1\"/></font><x/></items></fonts_glyphs>"),
                            QStringLiteral("fonts_glyphs")));
    QCOMPARE(read.toList(), QList<FontUsage>({FontUsage(QStringLiteral("times"), QStringLiteral("x"), false, true),
                                              FontUsage()}));
}

QTEST_MAIN(TestGlyphCollector)
#include "tst_GlyphCollector.moc"
