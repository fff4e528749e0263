/*
 * Checks EncodingUtil's Base64, uuencode and MD5 helpers against known vectors, a fixture file and
 * seeded random bytes. Tables supply fixed pairs of input and output, while the random tests work
 * out the expected length from the format and decode the result again. One byte builder at the top
 * recreates the fixture's content and the other draws from a generator that the caller has seeded,
 * so a failure can be repeated. The tests keep no state between them.
 */
#include "records/EncodingUtil.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The bytes that the uuencoded fixture holds (made by another encoder).
QByteArray fixtureBytes()
{
    // Steps of 7 from 3, wrapped to a byte: 3, 10, 17 and on to 255 at i = 36, then 6 at i = 37.
    // The formula and the count of 100 must match what uuencoded.txt holds, because two tests
    // compare against it.
    QByteArray data;
    for (int i = 0; i < 100; ++i)
        data.append(char((i * 7 + 3) % 256));
    return data;
}

QByteArray randomBytes(QRandomGenerator &random, int size)
{
    QByteArray data(size, '\0');
    for (char &c : data)
        c = char(random.bounded(256));
    return data;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot it
// is named after, which then runs once per row, so a pair must be renamed together.
class TestEncodingUtil : public QObject
{
    Q_OBJECT

private slots:
    void base64_data();
    void base64();
    void base64LineBreaks_data();
    void base64LineBreaks();
    void base64Utf8();
    void uuencode_data();
    void uuencode();
    void uuencodeLines();
    void uudecodeFixture();
    void uudecode_data();
    void uudecode();
    void uuRoundTrip();
    void md5_data();
    void md5();
    void md5TextEncodings();
};

void TestEncodingUtil::base64_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoded");
    // RFC 4648, section 10.
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("f") << QByteArray("f") << QByteArray("Zg==");
    QTest::newRow("fo") << QByteArray("fo") << QByteArray("Zm8=");
    QTest::newRow("foo") << QByteArray("foo") << QByteArray("Zm9v");
    QTest::newRow("foob") << QByteArray("foob") << QByteArray("Zm9vYg==");
    QTest::newRow("fooba") << QByteArray("fooba") << QByteArray("Zm9vYmE=");
    QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
    // The constructor with a count is needed here, since one taking a plain literal would stop at
    // the zero byte and give an empty array.
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << QByteArray("AA==");
    // The 24 bits split into 62, 63, 63, 62. Those values are + and / in the standard alphabet but
    // - and _ in the URL-safe one, so this row tells the two apart.
    QTest::newRow("high bits") << QByteArray("\xfb\xff\xfe", 3) << QByteArray("+//+");
}

void TestEncodingUtil::base64()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoded);
    QCOMPARE(EncodingUtil::toBase64(bytes, false), encoded);
    // The encoded rows are far shorter than 76 characters, so asking for line breaks must not
    // change them.
    QCOMPARE(EncodingUtil::toBase64(bytes, true), encoded);
    QCOMPARE(EncodingUtil::base64Of(bytes), encoded);
    // Starts with content to show that the encoder replaces the output instead of appending; the
    // empty row must clear it too.
    QByteArray output("stale");
    EncodingUtil::base64Encode(bytes, output, false);
    QCOMPARE(output, encoded);
}

void TestEncodingUtil::base64LineBreaks_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lineFeeds");
    // 57 bytes make 19 groups of three, hence 76 characters. Line feeds stand only between lines,
    // so a text that ends on a full line gets none after it.
    QTest::newRow("57 bytes: one full line") << 57 << 0;
    QTest::newRow("58 bytes") << 58 << 1;
    QTest::newRow("114 bytes: two full lines") << 114 << 1;
    QTest::newRow("115 bytes") << 115 << 2;
    QTest::newRow("1000 bytes") << 1000 << 17;
}

void TestEncodingUtil::base64LineBreaks()
{
    QFETCH(int, size);
    QFETCH(int, lineFeeds);
    QRandomGenerator random{quint32(size)};
    const QByteArray bytes = randomBytes(random, size);
    const QByteArray plain = bytes.toBase64();

    const QByteArray broken = EncodingUtil::toBase64(bytes, true);
    QCOMPARE(broken.count('\n'), lineFeeds);
    // The - 1 keeps an exactly full last line from counting as a break. For 58 bytes the plain
    // text has 80 characters and 79 / 76 adds 1; for 57 bytes 75 / 76 adds 0.
    QCOMPARE(broken.size(), plain.size() + (plain.size() - 1) / 76);
    QVERIFY(!broken.endsWith('\n'));
    const QList<QByteArray> lines = broken.split('\n');
    for (int i = 0; i < lines.size() - 1; ++i)
        QCOMPARE(lines.at(i).size(), 76);
    QVERIFY(lines.last().size() <= 76);
    QCOMPARE(QByteArray(broken).replace('\n', QByteArray()), plain);

    QCOMPARE(EncodingUtil::toBase64(bytes, false), plain);
    QCOMPARE(QByteArray::fromBase64(broken), bytes);
}

void TestEncodingUtil::base64Utf8()
{
    QVERIFY(EncodingUtil::toBase64Utf8(QString(), false).isEmpty());
    QCOMPARE(EncodingUtil::toBase64Utf8(QStringLiteral("é"), false), QByteArray("w6k="));
    // HTTP Basic credentials.
    QCOMPARE(EncodingUtil::toBase64Utf8(QStringLiteral("Aladdin:open sesame"), false),
             QByteArray("QWxhZGRpbjpvcGVuIHNlc2FtZQ=="));
}

void TestEncodingUtil::uuencode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // The first character is the byte count plus 32, so 3 gives #. The bits of Cat split into 16,
    // 54, 5 and 52, and adding 32 to each gives 0, V, % and T.
    QTest::newRow("Cat") << QByteArray("Cat") << QByteArray("#0V%T\n");
    QTest::newRow("two bytes left") << QByteArray("http://www.wikipedia.org\r\n")
                                    << QByteArray("::'1T<#HO+W=W=RYW:6MI<&5D:6$N;W)G#0H`\n");
    QTest::newRow("one byte left") << QByteArray("a") << QByteArray("!80``\n");
    QTest::newRow("zero bits are backquotes") << QByteArray(3, '\0') << QByteArray("#````\n");
}

void TestEncodingUtil::uuencode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoded);
    QCOMPARE(EncodingUtil::uuencode(bytes), encoded);
    QCOMPARE(EncodingUtil::uudecode(encoded), bytes);
}

void TestEncodingUtil::uuencodeLines()
{
    QRandomGenerator random(45);
    const QByteArray bytes = randomBytes(random, 46);
    const QByteArray one = EncodingUtil::uuencode(bytes.left(45));
    QCOMPARE(one.size(), 62);
    QVERIFY(one.startsWith('M'));
    QVERIFY(one.endsWith('\n'));

    const QByteArray two = EncodingUtil::uuencode(bytes);
    QCOMPARE(two.size(), 62 + 6);
    QCOMPARE(two.left(62), one);
    QCOMPARE(two.at(62), '!');
    // Index 62 holds the count of the second line and 63 and 64 the two characters that carry its
    // single byte. The group is then filled up with two backquotes, which stand for zero bits.
    QCOMPARE(two.mid(65), QByteArray("``\n"));

    // Against the fixture made by another encoder (its lines without header and trailer).
    QFile file(QStringLiteral(QV_TEST_DATA "/uuencoded.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    // Skips the header line and takes the three data lines, which hold 45, 45 and 10 bytes.
    // Joining puts line feeds only between them, so the last one is added.
    const QByteArray body = lines.mid(1, 3).join('\n') + '\n';
    QCOMPARE(EncodingUtil::uuencode(fixtureBytes()), body);
}

void TestEncodingUtil::uudecodeFixture()
{
    QFile file(QStringLiteral(QV_TEST_DATA "/uuencoded.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(EncodingUtil::uudecode(file.readAll()), fixtureBytes());
}

void TestEncodingUtil::uudecode_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("decoded");
    // The second line announces 4 bytes ($ is 36) but carries two full groups, or 6 bytes. The
    // count is what drops the two filler bytes after Dogs.
    QTest::newRow("no header") << QByteArray("#0V%T\n$1&]G<P``\n") << QByteArray("CatDogs");
    QTest::newRow("header, any case, after white space")
        << QByteArray("\r\n \tBeGiN 600 x.txt\r\n\r\n#0V%T\r\nEND\r\n") << QByteArray("Cat");
    QTest::newRow("end stops decoding") << QByteArray("begin 644 f\n#0V%T\nend\n$1&]G<P``\n")
                                        << QByteArray("Cat");
    QTest::newRow("end without header is a line")
        << QByteArray("#0V%T\nend\n$1&]G<P``\n") << QByteArray("CatDogs");
    // Without a begin header, an empty first line makes the decoder pass over the line after it as
    // well, so Cat is lost and decoding starts at Dogs.
    QTest::newRow("leading line feed swallows the first line")
        << QByteArray("\n#0V%T\n$1&]G<P``\n") << QByteArray("Dogs");
    QTest::newRow("carriage returns") << QByteArray("#0V%T\r\n$1&]G<P``\r\n") << QByteArray("CatDogs");
    QTest::newRow("no final line feed") << QByteArray("#0V%T") << QByteArray("Cat");
    // The & announces 6 bytes while only one group of four characters follows, so decoding ends
    // with the 3 bytes that are there.
    QTest::newRow("count beyond the input") << QByteArray("&0V%T") << QByteArray("Cat");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestEncodingUtil::uudecode()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, decoded);
    QCOMPARE(EncodingUtil::uudecode(text), decoded);
    QByteArray output("stale");
    EncodingUtil::uudecodeInto(text, output);
    QCOMPARE(output, decoded);
}

void TestEncodingUtil::uuRoundTrip()
{
    QRandomGenerator random(1321);
    for (int size : {1, 2, 3, 44, 45, 46, 89, 90, 91, 1000}) {
        const QByteArray bytes = randomBytes(random, size);
        const QByteArray encoded = EncodingUtil::uuencode(bytes);
        // Each started line of 45 bytes costs a count character and a line feed, and each started
        // group of three costs four characters. For 46 bytes that is 2 * 2 + 4 * 16 = 68, the
        // length uuencodeLines() finds.
        QCOMPARE(encoded.size(), 2 * ((size + 44) / 45) + 4 * ((size + 2) / 3));
        QCOMPARE(EncodingUtil::uudecode(encoded), bytes);
        // The lone backquote is a line with a count of zero, which must add no bytes before end
        // closes the data.
        QCOMPARE(EncodingUtil::uudecode("begin 644 name\n" + encoded + "`\nend\n"), bytes);
    }
}

void TestEncodingUtil::md5_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("digest");
    // RFC 1321, appendix A.5.
    QTest::newRow("empty") << QByteArray("") << QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    QTest::newRow("a") << QByteArray("a") << QStringLiteral("0cc175b9c0f1b6a831c399e269772661");
    QTest::newRow("abc") << QByteArray("abc") << QStringLiteral("900150983cd24fb0d6963f7d28e17f72");
    QTest::newRow("message digest") << QByteArray("message digest")
                                    << QStringLiteral("f96b697d7cb7938d525a2f31aaf161d0");
    QTest::newRow("alphabet") << QByteArray("abcdefghijklmnopqrstuvwxyz")
                              << QStringLiteral("c3fcd3d76192e4007dfb496cca67e13b");
    QTest::newRow("alphanumerics")
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789")
        << QStringLiteral("d174ab98d277d9f5a5611c2c9f419d9f");
    QTest::newRow("80 digits") << QByteArray("1234567890").repeated(8)
                               << QStringLiteral("57edf4a22be3c955ac49da2e2107b67a");
}

void TestEncodingUtil::md5()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, digest);
    QCOMPARE(EncodingUtil::md5Hex(bytes), digest);
    unsigned char raw[16];
    EncodingUtil::md5(bytes, raw);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(raw), 16).toHex(), digest.toLatin1());
}

void TestEncodingUtil::md5TextEncodings()
{
    const QString text = QStringLiteral("mot de passe é");
    QCOMPARE(EncodingUtil::md5HexUtf8(text), EncodingUtil::md5Hex(text.toUtf8()));
    // In Latin-1 the é is the single byte E9, in UTF-8 the pair C3 A9, so the digests differ.
    // Plain ASCII such as abc has the same bytes either way.
    QCOMPARE(EncodingUtil::md5HexLatin1(text), EncodingUtil::md5Hex(QByteArray("mot de passe \xe9")));
    QVERIFY(EncodingUtil::md5HexLatin1(text) != EncodingUtil::md5HexUtf8(text));
    QCOMPARE(EncodingUtil::md5HexLatin1(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
}

QV_TEST_GUILESS_MAIN(TestEncodingUtil)
#include "tst_EncodingUtil.moc"
