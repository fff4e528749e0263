/*
 * Checks how text is gathered into one glyph set per font family and style, how such sets are
 * listed, compared, stamped and written as XML, and how a project unites them. Text goes into
 * GlyphCollector, which gives back FontUsage entries or a new FontUsageList. The site test puts
 * such lists into pages and lets updateSiteData build the project's list from them. The tests also
 * pin down which operations renew a list's modification identifier. Each test builds its own
 * objects, so none depends on another having run.
 */
#include "generation/FontUsageList.h"
#include "generation/GlyphCollector.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"

#include <QFont>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test runs the private slots as test functions. The slot ending in _data is not a test of its
// own: it fills the table, and collect then runs once per row.
class TestGlyphCollector : public QObject
{
    Q_OBJECT

private slots:
    void collect_data();
    void collect();
    void collectsPerFamilyAndStyle();
    void fontsAndStyles();
    void listComparisonAndStamp();
    void listXml();
    void siteMerge();
};

void TestGlyphCollector::collect_data()
{
    // Each call: family, bold flag, italic flag and text, separated by "|".
    QTest::addColumn<QStringList>("calls");
    // An expected entry is key=glyphs, where the key joins the lower-case family, the bold flag
    // and the italic flag with underscores. The order of entries matters because collect compares
    // the whole list.
    QTest::addColumn<QStringList>("fonts");

    // Families that differ only in case share one entry, and its glyphs come out sorted: b from
    // Arial and a from ARIAL give ab.
    QTest::newRow("family case") << QStringList{"Arial|0|0|b", "ARIAL|0|0|a"} << QStringList{"arial_0_0=ab"};
    // The bold text is added first but listed second, so the order comes from the style and not
    // from the calls.
    QTest::newRow("bold after regular") << QStringList{"Arial|1|0|x", "Arial|0|0|y"}
                                        << QStringList{"arial_0_0=y", "arial_1_0=x"};
    QTest::newRow("line feed left out") << QStringList{"Arial|0|0|ba\nab"} << QStringList{"arial_0_0=ab"};
    // The carriage return counts as a glyph. Its code 13 sorts before a, which is 97, so it leads
    // the set.
    QTest::newRow("carriage return kept") << QStringList{"Arial|0|0|a\r\nb"} << QStringList{"arial_0_0=\rab"};
    QTest::newRow("empty family") << QStringList{"|0|0|abc"} << QStringList();
    QTest::newRow("line feeds only") << QStringList{"Arial|0|0|\n\n"} << QStringList();
    QTest::newRow("nothing") << QStringList() << QStringList();
    QTest::newRow("bold italic key") << QStringList{"Times New Roman|1|1|T"} << QStringList{"times new roman_1_1=T"};
}

void TestGlyphCollector::collect()
{
    QFETCH(QStringList, calls);
    QFETCH(QStringList, fonts);
    GlyphCollector collector;
    for (const QString &call : std::as_const(calls)) {
        // Splitting keeps empty parts, so "|0|0|abc" still gives four and at(3) is valid. The text
        // of a row must not contain the separator itself.
        const QStringList parts = call.split(QLatin1Char('|'));
        collector.addText(parts.at(3), parts.at(1) == QLatin1String("1"), parts.at(2) == QLatin1String("1"),
                          parts.at(0));
    }
    QStringList keys;
    for (const FontUsage &usage : collector.fontUsages())
        keys.append(usage.key() + QLatin1Char('=') + usage.glyphs());
    QCOMPARE(keys, fonts);

    // toFontUsageList hands over a new list that the caller owns, hence the unique_ptr.
    const std::unique_ptr<FontUsageList> list(collector.toFontUsageList());
    QCOMPARE(list->count(), fonts.size());
    // The list may equal an empty one exactly when no font is expected, so a leftover entry
    // without glyphs would fail here.
    QCOMPARE(list->equals(FontUsageList()), fonts.isEmpty());
}

void TestGlyphCollector::collectsPerFamilyAndStyle()
{
    GlyphCollector collector;
    // The bold italic text goes in first although its entry must come out last. The repeated b is
    // held once, and tab (9) and carriage return (13) sort before the letters.
    collector.addText(QStringLiteral("ba\nb\r\t"), true, true, QStringLiteral("Verdana"));
    collector.addText(QStringLiteral("zy"), false, false, QStringLiteral("Times"));
    collector.addText(QStringLiteral("x"), false, false, QStringLiteral("ARIAL"));
    collector.addText(QStringLiteral("w"), false, true, QStringLiteral("Arial"));
    collector.addText(QStringLiteral("v"), true, false, QStringLiteral("arial"));
    // This character takes two UTF-16 units, D83D and DE00. Both are above x (0x78), so the sorted
    // set is x followed by the pair in its valid order.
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
    // A bold weight with an oblique style must land under the bold and italic flags, so oblique
    // counts as italic.
    font.setWeight(QFont::Bold);
    font.setStyle(QFont::StyleOblique);
    collector.addFontText(QStringLiteral("a"), font);
    // The same QFont is changed and used again. The first text must stay under bold italic, so the
    // collector has to read the style during the call.
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    collector.addFontText(QStringLiteral("b"), font);

    // The stored list adds "ac" to the bold italic entry that already holds a. The union is "ac",
    // with the shared glyph held once, and the regular b stays separate.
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
    // Comparison ignores the order of entries. It does notice a missing entry, one more glyph and
    // the case of a family name: the list does not fold "Arial" to "arial" as the collector does.
    FontUsageList list(QList<FontUsage>{regular, bold});
    QVERIFY(list.equals(FontUsageList(QList<FontUsage>{bold, regular})));
    QVERIFY(list.differs(FontUsageList(QList<FontUsage>{regular})));
    QVERIFY(list.differs(FontUsageList(QList<FontUsage>{regular, FontUsage(QStringLiteral("Arial"), QStringLiteral("ab"), true, false)})));
    QVERIFY(list.differs(FontUsageList(QList<FontUsage>{regular, FontUsage(QStringLiteral("arial"), QStringLiteral("abc"), true, false)})));

    list.touch();
    const QString id = list.modificationId();
    // setItems replaces the two entries with one but leaves the identifier alone, so code that
    // changes a list this way must call touch itself if the change should show. clear, by
    // contrast, changes the identifier.
    list.setItems(FontUsageList(QList<FontUsage>{regular}));
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.modificationId(), id);
    list.clear();
    QCOMPARE(list.count(), 0);
    QVERIFY(list.modificationId() != id);
}

void TestGlyphCollector::listXml()
{
    // The constructor takes bold before italic, while the XML writes italic before bold. This
    // entry is bold only, so swapped flags would show up in the text.
    FontUsageList list(QList<FontUsage>{FontUsage(QStringLiteral("arial"), QStringLiteral("ab"), true, false)});
    // The list was never touched, so no synchro element is written.
    QCOMPARE(list.toString(QStringLiteral("fonts_glyphs")),
             QStringLiteral("<fonts_glyphs>\n  <version val=\"0\"/>\n  <items>\n    <OBJECT>\n      <family val=\"arial\"/>\n"
                            "      <glyphs val=\"ab\"/>\n      <italic val=\"false\"/>\n      <bold val=\"true\"/>\n"
                            "    </OBJECT>\n  </items>\n</fonts_glyphs>\n"));
    // Any child of items is one font; missing fields keep their defaults.
    FontUsageList read;
    // The value 1 is read as true for a flag, although true is what gets written. A missing
    // version element does not make the reading fail.
    QVERIFY(read.fromString(QStringLiteral("<fonts_glyphs><items><font><family val=\"times\"/><glyphs val=\"x\"/>"
                                           "<italic val=\"1\"/></font><x/></items></fonts_glyphs>"),
                            QStringLiteral("fonts_glyphs")));
    QCOMPARE(read.toList(), QList<FontUsage>({FontUsage(QStringLiteral("times"), QStringLiteral("x"), false, true),
                                              FontUsage()}));
}

// The project unites the lists of its pages and templates and renews its identifier only on a change.
void TestGlyphCollector::siteMerge()
{
    // The folder is declared before the project and so is destroyed after it: the directory
    // outlives the objects that work in it.
    QTemporaryDir folder;
    WebProject project;
    project.createGeneratedFiles();
    project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
    // QFile does not create missing directories, so web_pages must exist before the broken file is
    // opened for writing.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("web_pages")));
    // Puts a page into the project's cache under its file name and gives it a font list. The
    // returned pointer is used again after updateSiteData has run, so the page must stay alive
    // until then.
    const auto addPage = [&](const QString &name, const QList<FontUsage> &fonts) {
        auto *page = new WebPageData(&project, name);
        project.pageCache()->insert(name, page);
        page->fontsGlyphs().setItems(FontUsageList(fonts));
        return page;
    };
    WebPageData *home = addPage(QStringLiteral("Home.wpml"), {FontUsage(QStringLiteral("arial"), QStringLiteral("bd"), false, false)});
    WebPageData *model = addPage(QStringLiteral("Model.wtml"), {FontUsage(QStringLiteral("arial"), QStringLiteral("ac"), false, false),
                                                                FontUsage(QStringLiteral("arial"), QStringLiteral("Z"), true, false)});
    for (WebPageData *page : {home, model})
        QVERIFY(page->saveToFile(page->filePath(), page->tagName()));
    // This file ends inside open elements and is not well-formed XML. The merged list expected
    // below holds just the fonts of the two real pages, so the broken one must neither add to it
    // nor stop the update.
    QFile broken(folder.path() + QStringLiteral("/web_pages/Broken.wpml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<web_page><unclosed>");
    broken.close();

    const QString before = project.fontsGlyphs()->modificationId();
    project.updateSiteData();
    const QString merged = project.fontsGlyphs()->modificationId();
    QVERIFY(merged != before);
    // The regular sets "bd" and "ac" unite to "abcd", while the bold Z keeps its own entry. The
    // identifier differs from run to run, so it is filled in from the list itself.
    QCOMPARE(project.fontsGlyphs()->toString(QStringLiteral("fonts_glyphs")),
             QStringLiteral("<fonts_glyphs>\n  <version val=\"0\"/>\n  <synchro>\n"
                            "    <synchro_modification val=\"%1\"/>\n  </synchro>\n  <items>\n"
                            "    <OBJECT>\n      <family val=\"arial\"/>\n      <glyphs val=\"abcd\"/>\n"
                            "      <italic val=\"false\"/>\n      <bold val=\"false\"/>\n    </OBJECT>\n"
                            "    <OBJECT>\n      <family val=\"arial\"/>\n      <glyphs val=\"Z\"/>\n"
                            "      <italic val=\"false\"/>\n      <bold val=\"true\"/>\n    </OBJECT>\n"
                            "  </items>\n</fonts_glyphs>\n")
                 .arg(merged));

    project.updateSiteData();
    QCOMPARE(project.fontsGlyphs()->modificationId(), merged);

    // The page is changed in memory and not saved, so the update has to use the cached page and
    // not its file.
    home->fontsGlyphs().setItems(FontUsageList(QList<FontUsage>{FontUsage(QStringLiteral("arial"), QStringLiteral("e"), false, false)}));
    project.updateSiteData();
    QVERIFY(project.fontsGlyphs()->modificationId() != merged);
    // The union is built afresh: a and c come from the model page and e from the home page, while
    // b and d, which no page uses now, are gone.
    QCOMPARE(project.fontsGlyphs()->toList().first().glyphs(), QStringLiteral("ace"));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code is included
// here, after the definition it needs.
QV_TEST_MAIN(TestGlyphCollector)
#include "tst_GlyphCollector.moc"
