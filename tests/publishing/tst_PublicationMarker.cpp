/*
 * Checks, by tables of rows, which names a publication marker accepts and what it gives back.
 * Names are put to isPlainName, then written with their size as one line and in a sealed marker
 * and read again; finally whole byte strings go to read, whose state and file names are compared
 * with the row. Sealed bytes come from the marker's own toBytes, so writing and reading are held
 * against each other, while unsealed ones are put together by hand, which lets a row hold
 * malformed content.
 */
#include "publishing/PublicationMarker.h"

#include <QtTest>

// The marker's own rules: which names it holds, how its lines and bytes read back, and what
// any other bytes at its place are taken for.
class TestPublicationMarker : public QObject
{
    Q_OBJECT

private slots:
    void plainNames_data();
    void plainNames();
    void namesGoThroughWhole_data();
    void namesGoThroughWhole();
    void readStates_data();
    void readStates();
};

namespace {

const QString markerSiteKey = QStringLiteral("0f3b6c1d2e4a59788a9b0c1d2e3f4a5b");

// plainForm("ab", "1 a.html\n") compresses "publication_marker 1 ab", a line break and the line as
// given. Nothing is checked here: rows rely on wrong tokens and lines passing through. qCompress
// puts the uncompressed length into the first four bytes.
QByteArray plainForm(const QByteArray &token, const QByteArray &lines)
{
    return qCompress("publication_marker 1 " + token + '\n' + lines);
}

// Takes the site key itself, while read wants what sealKey makes of it. formerSizes stays empty.
QByteArray sealedForm(const QString &token, const QMap<QString, qint64> &files, const QString &key)
{
    PublicationMarker marker;
    marker.token = token;
    marker.files = files;
    return marker.toBytes(key);
}

} // namespace

void TestPublicationMarker::plainNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("a page") << "index.html" << true;
    QTest::newRow("in folders") << "a/b/c.html" << true;
    QTest::newRow("dot file") << "blog/.htaccess" << true;
    // Dots matter as a whole step: the steps here are "a", "..b" and "c..html", none of which is
    // "." or "..".
    QTest::newRow("dots inside a step") << "a/..b/c..html" << true;
    QTest::newRow("backslash") << "back\\slash.html" << true;
    // A backslash does not part steps, so this is one step that holds dots, not a way up.
    QTest::newRow("backslash, dots") << "..\\..\\up.html" << true;
    QTest::newRow("tab") << "a\ttab.html" << true;
    QTest::newRow("line break") << "new\nline.html" << true;
    QTest::newRow("carriage return, escape, delete") << QString::fromUtf8("a\r\x1b\x7f.html") << true;
    QTest::newRow("blank") << "a b.html" << true;
    QTest::newRow("not ASCII") << QString::fromUtf8("d\xc3\xa9j\xc3\xa0/\xe2\x82\xac.html") << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("a folder") << "images/" << false;
    QTest::newRow("empty step") << "a//b.html" << false;
    QTest::newRow("dot step") << "./a.html" << false;
    QTest::newRow("climbing") << "a/../../x.html" << false;
    QTest::newRow("only dots") << ".." << false;
    // The NUL is added as a QChar: a string read from a char pointer would end before it and give
    // a plain "a.html".
    QTest::newRow("NUL") << QString(QStringLiteral("a.html") + QChar(0)) << false;
}

void TestPublicationMarker::plainNames()
{
    QFETCH(QString, name);
    QTEST(PublicationMarker::isPlainName(name), "plain");
}

void TestPublicationMarker::namesGoThroughWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::newRow("plain") << "index.html" << qint64(17);
    // -1 stands for a size not known and has to stay apart from 0, the empty file of the next row.
    QTest::newRow("size not known") << "a/b.html" << qint64(-1);
    QTest::newRow("empty file") << "empty.txt" << qint64(0);
    // 5 * 2^32 = 21474836480, more than 32 bits hold: a size cut down to an int on its way would
    // show.
    QTest::newRow("large") << "big.mov" << (qint64(5) << 32);
    QTest::newRow("backslash") << "back\\slash.html" << qint64(7);
    QTest::newRow("tab") << "a\ttab.html" << qint64(7);
    QTest::newRow("line breaks") << "new\nline\r\n.html" << qint64(7);
    // 0x01 to 0x1f and 0x7f, 32 characters in all. NUL is left out, as isPlainName refuses it.
    QTest::newRow("every control character") << [] {
        QString name;
        for (char16_t c = 1; c < 0x20; ++c)
            name += QChar(c);
        return name + QChar(0x7f);
    }() << qint64(1);
    // "%20" is part of the name: if the percent sign itself were not encoded, it would read back
    // as a blank.
    QTest::newRow("blanks and percent signs") << " a %20 b%.html" << qint64(3);
    QTest::newRow("not ASCII, beyond the first plane")
        << QString::fromUtf8("\xe2\x82\xac/\xf0\x9f\x98\x80.html") << qint64(4);
    QTest::newRow("250 bytes") << QString(245, QLatin1Char('n')) + QStringLiteral(".html") << qint64(5);
}

// A name goes into one line of the marker and of the token file, with no blank but the one after
// the size nor any line break, and reads back the same; a whole marker of such names too.
void TestPublicationMarker::namesGoThroughWhole()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    const QByteArray line = PublicationMarker::fileLine(name, size);
    QVERIFY(line.endsWith('\n'));
    // readFileLine takes the line without its break.
    const QByteArray body = line.chopped(1);
    QVERIFY(!body.contains('\n') && !body.contains('\r'));
    QCOMPARE(body.count(' '), 1);
    QString read;
    // -2 is the size of no row, so a size left unset fails the comparison; -1 would hide that in
    // the row of unknown size.
    qint64 readSize = -2;
    QVERIFY(PublicationMarker::readFileLine(body, &read, &readSize));
    QCOMPARE(read, name);
    QCOMPARE(readSize, size);
    QVERIFY(PublicationMarker::isPlainName(name));

    PublicationMarker marker;
    marker.token = PublicationMarker::newToken();
    marker.files.insert(name, size);
    marker.files.insert(QStringLiteral("zz.html"), 2);
    // On its way: the bytes it had before, and bytes not known to be the program's.
    marker.formerSizes.insert(name, {size + 1, -1});
    PublicationMarker back;
    QCOMPARE(PublicationMarker::read(marker.toBytes(markerSiteKey), {PublicationMarker::sealKey(markerSiteKey)}, false,
                                     &back),
             PublicationMarker::Opened);
    QCOMPARE(back.token, marker.token);
    QCOMPARE(back.files, marker.files);
    QCOMPARE(back.formerSizes, marker.formerSizes);
}

void TestPublicationMarker::readStates_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("plainAllowed");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("names");

    const QByteArray token = "0123456789abcdef0123456789abcdef";
    const QByteArray lines = "13 gone.html\n-1 a/b.html\n";
    // In the opposite order to the lines: the files are kept in a QMap, whose keys come out
    // sorted.
    const QStringList names{"a/b.html", "gone.html"};
    const QMap<QString, qint64> files{{"gone.html", 13}, {"a/b.html", -1}};
    const QByteArray sealed = sealedForm(QString::fromLatin1(token), files, markerSiteKey);
    QVERIFY(sealed.startsWith("publication_marker 2\n"));

    QTest::newRow("sealed with the site's key") << sealed << false << int(PublicationMarker::Opened) << names;
    QTest::newRow("sealed with another key") << sealedForm(QString::fromLatin1(token), files, QStringLiteral("another site"))
                                             << true << int(PublicationMarker::Sealed) << QStringList();
    // The lowest bit of the middle byte is turned. Such bytes are still taken for a marker, one
    // that no key opens: Sealed, not Damaged.
    QByteArray changed = sealed;
    changed[changed.size() / 2] = char(changed.at(changed.size() / 2) ^ 1);
    QTest::newRow("sealed, one bit changed") << changed << true << int(PublicationMarker::Sealed) << QStringList();
    QTest::newRow("sealed, cut short") << sealed.left(sealed.size() - 1) << true << int(PublicationMarker::Sealed)
                                       << QStringList();
    // What older runs wrote: plain, names percent-encoded as now.
    QTest::newRow("plain, of older runs") << plainForm(token, lines) << true << int(PublicationMarker::Opened) << names;
    QTest::newRow("plain, older runs' odd names")
        << plainForm(token, "3 back%5Cslash.html\n4 a%09tab.html\n5 new%0Aline.html\n") << true
        << int(PublicationMarker::Opened) << QStringList{"a\ttab.html", "back\\slash.html", "new\nline.html"};
    QTest::newRow("plain, once sealed") << plainForm(token, lines) << false << int(PublicationMarker::Plain)
                                        << QStringList();
    QTest::newRow("no marker at all") << QByteArray("<html>somebody's page</html>") << true
                                      << int(PublicationMarker::Damaged) << QStringList();
    QTest::newRow("empty") << QByteArray() << true << int(PublicationMarker::Damaged) << QStringList();
    QTest::newRow("another header") << qCompress("publication_marker 9 " + token + '\n') << true
                                    << int(PublicationMarker::Damaged) << QStringList();
    QTest::newRow("no token") << plainForm("", lines) << true << int(PublicationMarker::Damaged) << QStringList();
    QTest::newRow("token with a blank") << plainForm("ab cd", lines) << true << int(PublicationMarker::Damaged)
                                        << QStringList();
    QTest::newRow("a name twice") << plainForm(token, "1 a.html\n2 a.html\n") << true
                                  << int(PublicationMarker::Damaged) << QStringList();
    QTest::newRow("a line without size") << plainForm(token, "a.html\n") << true << int(PublicationMarker::Damaged)
                                         << QStringList();
    QTest::newRow("size below -1") << plainForm(token, "-2 a.html\n") << true << int(PublicationMarker::Damaged)
                                   << QStringList();
    // The first byte is the highest of the four that hold the length: 0x7f there announces at
    // least 2130706432 bytes, while the content has fewer than a hundred.
    QByteArray huge = plainForm(token, lines);
    // The size the bytes announce, past the bound: never inflated.
    huge[0] = char(0x7f);
    QTest::newRow("announcing far more than the bound") << huge << true << int(PublicationMarker::Damaged)
                                                        << QStringList();
    // The token's line has to end with a break even where no file follows: the next row adds just
    // that and opens.
    QTest::newRow("no line after the token") << qCompress("publication_marker 1 " + token) << true
                                             << int(PublicationMarker::Damaged) << QStringList();
    QTest::newRow("token alone") << plainForm(token, "") << true << int(PublicationMarker::Opened) << QStringList();
    // A run cut short before it sent a file leaves it named with its sizes before.
    QTest::newRow("a file on its way") << plainForm(token, "13,9,-1 gone.html\n-1,-1 a/b.html\n") << true
                                       << int(PublicationMarker::Opened) << names;
    QTest::newRow("a size before below -1") << plainForm(token, "13,-2 gone.html\n") << true
                                            << int(PublicationMarker::Damaged) << QStringList();
    QTest::newRow("a comma and no size") << plainForm(token, "13, gone.html\n") << true
                                         << int(PublicationMarker::Damaged) << QStringList();
    // The first number is the present size, the others are those before. The loop includes
    // mostFormerSizes itself, so it adds one more than allowed: a bound of 3 would give
    // "1,0,1,2,3", with four sizes before.
    QByteArray formers = "1";
    for (int i = 0; i <= PublicationMarker::mostFormerSizes; ++i)
        formers += ',' + QByteArray::number(i);
    QTest::newRow("more sizes before than runs leave") << plainForm(token, formers + " gone.html\n") << true
                                                       << int(PublicationMarker::Damaged) << QStringList();
}

// The marker handed to read already holds a token and a file. Both have to be gone afterwards,
// also where the bytes are refused; otherwise "left.html" would turn up among the names.
void TestPublicationMarker::readStates()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, plainAllowed);
    QFETCH(int, state);
    QFETCH(QStringList, names);
    PublicationMarker marker;
    marker.token = QStringLiteral("left over");
    marker.files.insert(QStringLiteral("left.html"), 1);
    // The fitting key comes second: read has to go on after a key that does not open the seal.
    const QList<QByteArray> keys{PublicationMarker::sealKey(QStringLiteral("not this one")),
                                 PublicationMarker::sealKey(markerSiteKey)};
    QCOMPARE(int(PublicationMarker::read(bytes, keys, plainAllowed, &marker)), state);
    QCOMPARE(marker.files.keys(), names);
    // The row is known by its tag. If it is renamed in the table alone, the other branch is taken
    // and fails on sizes that are rightly there.
    if (QByteArray(QTest::currentDataTag()) == "a file on its way") {
        const QMap<QString, QList<qint64>> onItsWay{{"gone.html", {9, -1}}, {"a/b.html", {-1}}};
        QCOMPARE(marker.formerSizes, onItsWay);
        // The present size comes first, then those before, in the order of the line.
        QCOMPARE(marker.sizesOf(QStringLiteral("gone.html")), QList<qint64>({13, 9, -1}));
    } else {
        QVERIFY(marker.formerSizes.isEmpty());
    }
    // Only a marker that reads has a token: none other is ever trusted.
    QCOMPARE(marker.token.isEmpty(), state != PublicationMarker::Opened);
}

QV_TEST_GUILESS_MAIN(TestPublicationMarker)
#include "tst_PublicationMarker.moc"
