#include "swf/FontKerningTable.h"

#include <QFont>
#include <QRawFont>
#include <QtTest>

using swf::FontKerningTable;

namespace {

// Big-endian 16-bit fields, as font tables store them.
struct Fields {
    QByteArray bytes;
    Fields &operator<<(int value)
    {
        bytes.append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
        return *this;
    }
};

// One pair list (5 before 7 and before 8 by their advance, 5 before 9 and 6 before 7 by
// nothing), then behind an extension a class matrix (10 before class 0, the glyphs the
// classes leave out, and before 20 of class 1, but not before 21 of class 2).
QByteArray gposTable()
{
    Fields f;
    f << 1 << 0 << 0 << 0 << 10;           // header: lookup list at 10
    f << 2 << 6 << 56;                     // lookup list: two lookups
    f << 2 << 0 << 1 << 8;                 // lookup 0: pair adjustment
    f << 1 << 14 << 0x4 << 0 << 2 << 22 << 36; // pair list
    f << 1 << 2 << 5 << 6;                 // coverage
    f << 3 << 7 << -50 << 8 << -20 << 9 << 0;
    f << 1 << 7 << 0;
    f << 9 << 0 << 1 << 8;                 // lookup 1: extension
    f << 1 << 2 << 0 << 8;                 // extension to a pair adjustment 8 bytes on
    f << 2 << 28 << 0x4 << 0 << 38 << 46 << 2 << 3; // class matrix
    f << 0 << 0 << 0 << -30 << -40 << 0;
    f << 2 << 1 << 10 << 10 << 0;          // coverage
    f << 1 << 10 << 1 << 1;                // first classes
    f << 2 << 2 << 20 << 20 << 1 << 21 << 21 << 2; // second classes
    return f.bytes;
}

// 40 before 41 by -10, before 42 by nothing.
QByteArray kernTable(int format = 0)
{
    Fields f;
    f << 0 << 1 << 0 << 26 << (format << 8 | 1) << 2 << 12 << 1 << 0;
    f << 40 << 41 << -10 << 40 << 42 << 0;
    return f.bytes;
}

// 50 and 51 joined into one glyph, 50, 52 and 51 into another.
QByteArray gsubTable()
{
    Fields f;
    f << 1 << 0 << 0 << 0 << 10;
    f << 1 << 4;
    f << 4 << 0 << 1 << 8;
    f << 1 << 8 << 1 << 14;
    f << 1 << 1 << 50;
    f << 2 << 6 << 12;
    f << 99 << 2 << 51;
    f << 98 << 3 << 52 << 51;
    return f.bytes;
}

const std::vector<uint32_t> wanted{5, 6, 7, 9, 10, 20, 21, 30, 40, 41, 42, 50, 51, 52};

QList<uint32_t> seconds(const FontKerningTable &table, uint32_t first)
{
    const std::vector<uint32_t> found = table.secondGlyphs(first);
    return QList<uint32_t>(found.begin(), found.end());
}

} // namespace

class TestFontKerningTable : public QObject
{
    Q_OBJECT

private slots:
    void pairsOfEveryTable()
    {
        const FontKerningTable table(kernTable(), gposTable(), gsubTable(), wanted);
        QVERIFY(table.hasTables());
        QCOMPARE(seconds(table, 5), QList<uint32_t>({7}));
        QCOMPARE(seconds(table, 6), QList<uint32_t>());
        QCOMPARE(seconds(table, 10), QList<uint32_t>({5, 6, 7, 9, 10, 20, 30, 40, 41, 42, 50, 51, 52}));
        QCOMPARE(seconds(table, 20), QList<uint32_t>());
        QCOMPARE(seconds(table, 40), QList<uint32_t>({41}));
        QCOMPARE(seconds(table, 50), QList<uint32_t>({51}));
        QCOMPARE(seconds(table, 51), QList<uint32_t>());
    }

    void tablesThatSayNothingOfPairs_data()
    {
        QTest::addColumn<QByteArray>("kern");
        QTest::addColumn<QByteArray>("gpos");
        QTest::newRow("none") << QByteArray() << QByteArray();
        QTest::newRow("class kern table") << kernTable(2) << QByteArray();
        QTest::newRow("unknown version") << QByteArray() << QByteArray(gposTable()).replace(0, 2, QByteArray("\0\2", 2));
    }

    void tablesThatSayNothingOfPairs()
    {
        // Ligatures alone leave the font to be measured pair by pair.
        QFETCH(QByteArray, kern);
        QFETCH(QByteArray, gpos);
        const FontKerningTable table(kern, gpos, gsubTable(), wanted);
        QVERIFY(!table.hasTables());
        QCOMPARE(seconds(table, 50), QList<uint32_t>({51}));
    }

    void damagedTablesReadWithinTheirBytes()
    {
        // A font file is outside input: a table cut anywhere or filled with noise must give at
        // most the pairs of the whole table, never a read beyond its end.
        const QRawFont raw = QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans")));
        QVERIFY(raw.isValid());
        std::vector<uint32_t> glyphs = wanted;
        for (uint32_t g = 0; g < 400; ++g)
            glyphs.push_back(g);
        std::sort(glyphs.begin(), glyphs.end());
        glyphs.erase(std::unique(glyphs.begin(), glyphs.end()), glyphs.end());
        const quint32 a = raw.glyphIndexesForString(QStringLiteral("A")).value(0);
        QVERIFY(FontKerningTable(raw.fontTable("kern"), raw.fontTable("GPOS"), raw.fontTable("GSUB"), glyphs)
                    .secondGlyphs(a).size() > 10);
        const QList<QByteArray> own{kernTable(), gposTable(), gsubTable()};
        const QList<QByteArray> font{raw.fontTable("kern"), raw.fontTable("GPOS"), raw.fontTable("GSUB")};
        for (const QList<QByteArray> &whole : {own, font})
            for (int t = 0; t < 3; ++t) {
                QVERIFY(!whole[t].isEmpty());
                for (int cut = 0; cut < whole[t].size(); cut += 1 + cut / 8) {
                    QList<QByteArray> tables = whole;
                    tables[t] = whole[t].left(cut);
                    const FontKerningTable table(tables[0], tables[1], tables[2], glyphs);
                    for (const uint32_t g : {5u, 10u, 40u, 50u, a})
                        QVERIFY(table.secondGlyphs(g).size() <= glyphs.size());
                }
            }
        QRandomGenerator noise(7);
        for (int round = 0; round < 200; ++round) {
            QByteArray tables[3] = {kernTable(), gposTable(), gsubTable()};
            QByteArray &damaged = tables[round % 3];
            for (int k = 0; k < 4; ++k)
                damaged[int(noise.bounded(damaged.size()))] = char(noise.bounded(256));
            const FontKerningTable table(tables[0], tables[1], tables[2], wanted);
            for (const uint32_t g : wanted)
                QVERIFY(table.secondGlyphs(g).size() <= wanted.size());
        }
    }
};

QV_TEST_MAIN(TestFontKerningTable)
#include "tst_FontKerningTable.moc"
