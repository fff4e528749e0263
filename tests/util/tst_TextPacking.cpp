#include "util/TextPacking.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

namespace {

struct Reference
{
    int distance;
    int length;
};

// Unpacks as the site's own reader does. Fails (returns false) on anything
// that breaks the format, so the tests also check what the packer may write.
bool unpack(const QString &packed, QString *text, QList<Reference> *references = nullptr)
{
    if (!packed.startsWith(QLatin1String("v1.0 ")) || packed.size() < 6)
        return false;
    const QChar marker = packed.at(5);
    if (marker.unicode() < 0xA1 || marker.unicode() > 0xBE)
        return false;
    QString out;
    for (qsizetype i = 6; i < packed.size(); ++i) {
        if (packed.at(i) != marker) {
            out += packed.at(i);
            continue;
        }
        if (i + 3 >= packed.size())
            return false;
        const int d1 = packed.at(i + 1).unicode();
        const int d2 = packed.at(i + 2).unicode();
        const int l = packed.at(i + 3).unicode();
        if (d1 < 14 || d1 > 127 || d2 < 14 || d2 > 127 || l < 19 || l > 127)
            return false;
        const int distance = (d1 - 14) * 114 + (d2 - 14);
        const int length = l - 14;
        // A copy never overlaps its own output.
        if (distance < length + 1 || distance > out.size())
            return false;
        out += out.mid(out.size() - distance, length);
        if (references)
            references->append({distance, length});
        i += 3;
    }
    *text = out;
    return true;
}

// The packer exactly as first written: one substring search per prefix length.
QString naivePack(const QString &text)
{
    QChar marker;
    for (char16_t code = 0xA1; code <= 0xBE; ++code) {
        if (!text.contains(QChar(code))) {
            marker = QChar(code);
            break;
        }
    }
    if (marker.isNull())
        return text;
    QString out = QStringLiteral("v1.0 ") + marker;
    if (text.isEmpty())
        return out;
    out += text.at(0);
    const qsizetype n = text.size();
    qsizetype p = 1;
    while (p < n) {
        const QString lookAhead = text.mid(p, 113);
        const qsizetype s = std::max<qsizetype>(0, p - 12995);
        const QString window = text.mid(s, p - 1 - s);
        qsizetype bestLength = 0;
        qsizetype bestAt = -1;
        for (qsizetype k = 5; k <= lookAhead.size(); ++k) {
            const qsizetype at = window.indexOf(lookAhead.left(k));
            if (at < 0)
                break;
            bestLength = k;
            bestAt = at;
        }
        if (bestAt < 0) {
            out += text.at(p++);
            continue;
        }
        const qsizetype d = p - (s + bestAt);
        out += marker;
        out += QChar(char16_t(14 + d / 114));
        out += QChar(char16_t(14 + d % 114));
        out += QChar(char16_t(14 + bestLength));
        p += bestLength;
    }
    return out;
}

QString randomText(QRandomGenerator &random, const QString &alphabet, int length)
{
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += alphabet.at(random.bounded(int(alphabet.size())));
    return text;
}

// Texts with many repeats: pieces of earlier text copied again, some altered.
QString repetitiveText(QRandomGenerator &random, const QString &alphabet, int length)
{
    QString text = randomText(random, alphabet, 20);
    while (text.size() < length) {
        if (random.bounded(3) == 0) {
            text += randomText(random, alphabet, random.bounded(1, 10));
        } else {
            const int size = random.bounded(1, 200);
            const int from = random.bounded(int(text.size()));
            text += text.mid(from, size);
        }
    }
    return text.left(length);
}

QString chars(std::initializer_list<int> codes)
{
    QString text;
    for (int code : codes)
        text += QChar(char16_t(code));
    return text;
}

} // namespace

class TestTextPacking : public QObject
{
    Q_OBJECT

private slots:
    void packedForm_data();
    void packedForm();
    void window();
    void longRepeats();
    void allMarkersTaken();
    void roundTrip_data();
    void roundTrip();
    void largeText();
    void expandBrokenTexts_data();
    void expandBrokenTexts();
};

void TestTextPacking::packedForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("packed");
    const QString head = QStringLiteral("v1.0 ");
    const QString a1 = chars({0xA1});
    QTest::newRow("empty") << QString() << head + a1;
    QTest::newRow("one character") << QStringLiteral("x") << head + a1 + QStringLiteral("x");
    QTest::newRow("abcdeXabcde") << QStringLiteral("abcdeXabcde")
                                 << head + a1 + QStringLiteral("abcdeX") + a1 + chars({14, 20, 19});
    QTest::newRow("abcdeabcde") << QStringLiteral("abcdeabcde") << head + a1 + QStringLiteral("abcdeabcde");
    QTest::newRow("eleven equal letters") << QString(11, QLatin1Char('z'))
                                          << head + a1 + QString(6, QLatin1Char('z')) + a1 + chars({14, 20, 19});
    QTest::newRow("ten equal letters") << QString(10, QLatin1Char('z')) << head + a1 + QString(10, QLatin1Char('z'));
    QTest::newRow("marker in the text") << QStringLiteral("a") + a1 << head + chars({0xA2}) + QStringLiteral("a") + a1;
    QTest::newRow("first free marker") << chars({0xA1, 0xA2, 0xA4}) << head + chars({0xA3, 0xA1, 0xA2, 0xA4});
    // Equally long matches: the one farthest back wins.
    QTest::newRow("earliest match") << QStringLiteral("abcde1abcde2abcde")
                                    << head + a1 + QStringLiteral("abcde1") + a1 + chars({14, 20, 19})
                                           + QStringLiteral("2") + a1 + chars({14, 26, 19});
    // The longest match wins over a nearer short one.
    QTest::newRow("longest match") << QStringLiteral("abcdefg-abcde+abcdefg")
                                   << head + a1 + QStringLiteral("abcdefg-") + a1 + chars({14, 22, 19})
                                          + QStringLiteral("+") + a1 + chars({14, 28, 21});
}

void TestTextPacking::packedForm()
{
    QFETCH(QString, text);
    QFETCH(QString, packed);
    QCOMPARE(compressText(text), packed);
    QCOMPARE(naivePack(text), packed);
    QString unpacked;
    QVERIFY(unpack(packed, &unpacked));
    QCOMPARE(unpacked, text);
}

void TestTextPacking::window()
{
    QRandomGenerator random(12995);
    const QString repeat = QStringLiteral("ABCDEFG");
    for (int distance : {12994, 12995, 12996, 13000}) {
        const QString filler = randomText(random, QStringLiteral("abcdefghijklmnopqrstuvwxyz"), distance - 7);
        const QString text = repeat + filler + repeat;
        const QString packed = compressText(text);
        const QChar marker = packed.at(5);
        QString unpacked;
        QVERIFY(unpack(packed, &unpacked));
        QCOMPARE(unpacked, text);
        if (distance <= 12995) {
            const QString reference = QString(marker) + QChar(char16_t(14 + distance / 114))
                                      + QChar(char16_t(14 + distance % 114)) + QChar(char16_t(14 + 7));
            QVERIFY2(packed.endsWith(reference), qPrintable(QString::number(distance)));
            if (distance == 12995)
                QVERIFY(reference.endsWith(chars({127, 127, 21})));
        } else {
            QVERIFY2(packed.endsWith(repeat), qPrintable(QString::number(distance)));
        }
    }
}

void TestTextPacking::longRepeats()
{
    QRandomGenerator random(113);
    QString block;
    // 250 characters without any repeated run of five.
    for (int i = 0; i < 250; ++i)
        block += QChar(char16_t(0x4E00 + i));
    const QString text = block + QLatin1Char('|') + block;
    const QString packed = compressText(text);
    QString unpacked;
    QList<Reference> references;
    QVERIFY(unpack(packed, &unpacked, &references));
    QCOMPARE(unpacked, text);
    QCOMPARE(references.size(), 3);
    QCOMPARE(references.at(0).length, 113);
    QCOMPARE(references.at(1).length, 113);
    QCOMPARE(references.at(2).length, 24);
    for (const Reference &reference : std::as_const(references))
        QCOMPARE(reference.distance, 251);
    QCOMPARE(packed.size(), 6 + 251 + 3 * 4);
}

void TestTextPacking::allMarkersTaken()
{
    QString text = QStringLiteral("<data>");
    for (char16_t code = 0xA1; code <= 0xBE; ++code)
        text += QChar(code);
    text += QStringLiteral("</data><data></data>");
    // Cannot be packed: the plain text is kept rather than lost.
    QCOMPARE(compressText(text), text);

    // One marker free is enough.
    text.remove(QChar(char16_t(0xBE)));
    const QString packed = compressText(text);
    QCOMPARE(packed.at(5), QChar(char16_t(0xBE)));
    QString unpacked;
    QVERIFY(unpack(packed, &unpacked));
    QCOMPARE(unpacked, text);
}

void TestTextPacking::roundTrip_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("length");
    QTest::newRow("two letters") << QStringLiteral("ab") << 3000;
    QTest::newRow("xml") << QStringLiteral("<>/=\" abcdefghijklmnop\n") << 3000;
    // The first markers themselves, so that the packer must pick a later one.
    QTest::newRow("marker characters") << chars({0xA1, 0xA2, 0xA3, 0xA4, 0x61, 0x62, 0x63}) << 3000;
    // The characters references are made of: control codes, DEL and digits.
    QTest::newRow("reference characters") << chars({14, 19, 20, 31, 48, 126, 127, 0xA1}) << 3000;
    QTest::newRow("wide") << QStringLiteral("éà€😀xyz") << 3000;
    QTest::newRow("beyond the window") << QStringLiteral("<>/=\" abcdefghijklmnop\n") << 16000;
}

void TestTextPacking::roundTrip()
{
    QFETCH(QString, alphabet);
    QFETCH(int, length);
    QRandomGenerator random(quint32(length + alphabet.size()));
    for (int round = 0; round < 6; ++round) {
        const int size = round == 0 ? length : random.bounded(length);
        const QString text = round % 2 ? randomText(random, alphabet, size) : repetitiveText(random, alphabet, size);
        const QString packed = compressText(text);
        QVERIFY(!text.contains(packed.at(5)));
        QString unpacked;
        QVERIFY(unpack(packed, &unpacked));
        QCOMPARE(unpacked, text);
        QString expanded;
        QVERIFY(expandText(packed, &expanded));
        QCOMPARE(expanded, text);
        // The faster search picks exactly the matches of the plain one.
        if (size <= 16000)
            QCOMPARE(packed, naivePack(text));
    }
}

void TestTextPacking::largeText()
{
    // A page data file of some size packs in reasonable time and shrinks.
    QString text;
    QRandomGenerator random(7);
    while (text.size() < 400000) {
        text += QStringLiteral("<component type=\"VrenkTextData\" id=\"%1\">\n"
                               "  <geometry val=\"%2,%3,%4,%5\"/>\n"
                               "  <text val=\"%6\"/>\n"
                               "</component>\n")
                    .arg(random.bounded(100000))
                    .arg(random.bounded(1000))
                    .arg(random.bounded(1000))
                    .arg(random.bounded(500))
                    .arg(random.bounded(500))
                    .arg(randomText(random, QStringLiteral("abcdefghij klmnop"), random.bounded(5, 60)));
    }
    QElapsedTimer timer;
    timer.start();
    const QString packed = compressText(text);
    qDebug() << "packed" << text.size() << "characters to" << packed.size() << "in" << timer.elapsed() << "ms";
    QVERIFY(packed.size() < text.size() / 2);
    QString unpacked;
    QVERIFY(unpack(packed, &unpacked));
    QCOMPARE(unpacked, text);
}

void TestTextPacking::expandBrokenTexts_data()
{
    QTest::addColumn<QString>("packed");
    QTest::addColumn<bool>("expands");
    QTest::addColumn<QString>("text");
    const QChar m(char16_t(0xA1));
    const auto ref = [m](int distance, int length) {
        return QString(m) + QChar(char16_t(14 + distance / 114)) + QChar(char16_t(14 + distance % 114))
               + QChar(char16_t(14 + length));
    };
    QTest::newRow("plain text") << "<?xml version=\"1.0\"?>" << true << "<?xml version=\"1.0\"?>";
    QTest::newRow("header alone") << "v1.0 " << true << "v1.0 ";
    QTest::newRow("no marker after the header") << "v1.0 abc" << true << "v1.0 abc";
    QTest::newRow("one reference") << QString(QStringLiteral("v1.0 ") + m + "abcdef" + ref(6, 6)) << true
                                   << "abcdefabcdef";
    QTest::newRow("cut reference") << QString(QStringLiteral("v1.0 ") + m + "abcdef" + m + QChar(char16_t(14)))
                                   << false << "";
    QTest::newRow("before the start") << QString(QStringLiteral("v1.0 ") + m + "abcdef" + ref(7, 5)) << false << "";
    QTest::newRow("too short") << QString(QStringLiteral("v1.0 ") + m + "abcdef" + ref(6, 2)) << false << "";
}

// The reader of packed files takes what the packer writes and refuses the rest.
void TestTextPacking::expandBrokenTexts()
{
    QFETCH(QString, packed);
    QString text = QStringLiteral("untouched");
    QTEST(expandText(packed, &text), "expands");
    QFETCH(bool, expands);
    if (expands)
        QTEST(text, "text");
    else
        QCOMPARE(text, QStringLiteral("untouched"));
}

QV_TEST_GUILESS_MAIN(TestTextPacking)
#include "tst_TextPacking.moc"
