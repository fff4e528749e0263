/*
 * Tests a string that is held in clear in memory and written to XML as hexadecimal AES cipher
 * text. A small owner class maps a login and a password, and the tests write it, read it back or
 * feed it hand-made elements, then compare with a fixture or with AesCipher used directly. The
 * default key is shared by the whole process, so the one test that changes it has to put it back.
 * The fixture and the fixed cipher texts depend on that key.
 */
#include "records/AesCipher.h"
#include "records/EncryptedString.h"
#include "records/XmlMapping.h"
#include "records/XmlMappingStream.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// An owner that keeps its password the way connection settings do.
class Connection : public XmlMapping
{
public:
    // map() serves both directions: saving reads these members and loading fills them. The order
    // of its calls is the order of the elements in the written document.
    QString login;
    EncryptedString password;

    QString tagName() const override { return QStringLiteral("ftp"); }
    void map(XmlMappingStream &stream) override
    {
        mapString(stream, QStringLiteral("login"), &login);
        mapObject(stream, QStringLiteral("password"), password);
    }
};

QString passwordLine(const QString &hex)
{
    // The two blanks before val are part of the exact output that
    // clearTextIsStoredEncipheredNextTime() compares, so they must not be tidied. When reading,
    // the spacing between attributes has no meaning.
    return QStringLiteral("  <password encrypted=\"true\"  val=\"") + hex + QStringLiteral("\"/>\n");
}

QString document(const QString &passwordElement)
{
    return QStringLiteral("<ftp>\n  <login val=\"bob\"/>\n") + passwordElement + QStringLiteral("</ftp>\n");
}

QString readPassword(const QString &passwordElement)
{
    Connection connection;
    // A value set beforehand shows that loading replaces it even when the element or its val is
    // absent; those rows expect an empty string, not this text.
    connection.password.setValue(QStringLiteral("left over"));
    if (!connection.fromString(document(passwordElement), QStringLiteral("ftp")))
        return QStringLiteral("<unreadable>");
    return connection.password.value();
}

} // namespace

class TestEncryptedString : public QObject
{
    Q_OBJECT

private slots:
    void defaultKey();
    void writesFixture();
    void readsFixture();
    void cipherLength_data();
    void cipherLength();
    void roundTrip_data();
    void roundTrip();
    void reading_data();
    void reading();
    void clearTextIsStoredEncipheredNextTime();
    void ownKey();
    void copies();
};

void TestEncryptedString::defaultKey()
{
    const QByteArray key = EncryptedString::defaultKey();
    QCOMPARE(key.size(), 16);
    QCOMPARE(key, QByteArray("\xA7Qm R\xA7vXHBNe81Ju"));
    QCOMPARE(EncryptedString().key(), key);

    // A changed setting is what new records take.
    EncryptedString::setDefaultKey(QByteArray("site-wide other"));
    QCOMPARE(EncryptedString().key(), QByteArray("site-wide other"));
    // Later tests build their strings under the default key and compare them with fixed cipher
    // text, so the former key has to be back before they run.
    EncryptedString::setDefaultKey(key);
}

void TestEncryptedString::writesFixture()
{
    // The fixture's cipher text was made by another AES implementation.
    Connection connection;
    connection.login = QStringLiteral("bob");
    connection.password.setValue(QStringLiteral("my  pass word"));
    // The directory is deleted with its content when this object goes out of scope. The QFile
    // objects are declared after it and are therefore closed first.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ftp.xml"));
    QVERIFY(connection.saveToFile(path));

    QFile written(path);
    QFile expected(QStringLiteral(QV_TEST_DATA "/encrypted_password.xml"));
    // Opened without the Text flag, so line ends are not translated and must match the fixture
    // exactly.
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), QString::fromUtf8(expected.readAll()));
}

void TestEncryptedString::readsFixture()
{
    Connection connection;
    QVERIFY(connection.loadFromFile(QStringLiteral(QV_TEST_DATA "/encrypted_password.xml")));
    QCOMPARE(connection.login, QStringLiteral("bob"));
    QCOMPARE(connection.password.value(), QStringLiteral("my  pass word"));
}

void TestEncryptedString::cipherLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hexLength");
    QTest::newRow("empty") << QString() << 0;
    // The cipher works in blocks of 16 bytes, each 32 hex digits long, and a started block is
    // filled up. Exactly 16 bytes stay one block, so no extra padding block is added, while 17
    // bytes need two.
    QTest::newRow("3 characters") << QStringLiteral("abc") << 32;
    QTest::newRow("16 characters") << QStringLiteral("0123456789abcdef") << 32;
    QTest::newRow("17 characters") << QStringLiteral("0123456789abcdefg") << 64;
    // The length counts UTF-8 bytes, not characters: nine letters of two bytes make 18 bytes,
    // which is two blocks or 64 digits.
    QTest::newRow("9 two-byte letters") << QStringLiteral("ééééééééé") << 64;
}

void TestEncryptedString::cipherLength()
{
    QFETCH(QString, text);
    QFETCH(int, hexLength);
    Connection connection;
    connection.login = QStringLiteral("bob");
    connection.password.setValue(text);
    const QString written = connection.toString(QStringLiteral("ftp"));
    // The star lets the empty password match with no digits at all. The class admits lower-case
    // digits only, which fixes the case of the output.
    const QRegularExpression line(QStringLiteral("\n  <password encrypted=\"true\"  val=\"([0-9a-f]*)\"/>\n"));
    const QRegularExpressionMatch match = line.match(written);
    QVERIFY2(match.hasMatch(), qPrintable(written));
    QCOMPARE(match.captured(1).size(), hexLength);
    QVERIFY(!written.contains(QStringLiteral(" type=")));

    Connection back;
    QVERIFY(back.fromString(written, QStringLiteral("ftp")));
    QCOMPARE(back.password.value(), text);
}

void TestEncryptedString::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("s3cr3t!") << QStringLiteral("s3cr3t!");
    QTest::newRow("runs of blanks kept") << QStringLiteral("a  b   c") << QStringLiteral("a  b   c");
    // The trailing blank does not survive the round trip, whereas the leading and inner ones do.
    // This is why the table has a separate column for the expected text.
    QTest::newRow("leading blank kept") << QStringLiteral(" a  b ") << QStringLiteral(" a  b");
    QTest::newRow("markup characters") << QStringLiteral("<&\"'>") << QStringLiteral("<&\"'>");
    QTest::newRow("non-ASCII") << QStringLiteral("pässwörd€") << QStringLiteral("pässwörd€");
}

void TestEncryptedString::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Connection connection;
    connection.password.setValue(text);
    const QString written = connection.toString(QStringLiteral("ftp"));
    QVERIFY(!written.contains(text));
    Connection back;
    QVERIFY(back.fromString(written, QStringLiteral("ftp")));
    QCOMPARE(back.password.value(), expected);
}

void TestEncryptedString::reading_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("expected");
    QTest::newRow("enciphered") << passwordLine(QStringLiteral("2d798c79075387b21e13f41fdabff03b"))
                                << QStringLiteral("my  pass word");
    QTest::newRow("upper-case hex") << passwordLine(QStringLiteral("2D8AC9287E7877634434590B79247E62"))
                                    << QStringLiteral("my  pass word");
    // The 16 characters take 22 bytes in UTF-8, because six of them need two bytes each, so the
    // cipher text fills two blocks.
    QTest::newRow("two blocks") << passwordLine(QStringLiteral(
        "e5861aca58901569f02e852fc25be61b06768fcdeab8abac9051b4856f54c874"))
                                << QStringLiteral("Ünïcødé pässwörd");
    QTest::newRow("empty val") << passwordLine(QString()) << QString();
    QTest::newRow("stored in clear") << QStringLiteral("  <password val=\"plain &amp; simple\"/>\n")
                                     << QStringLiteral("plain & simple");
    // Only the exact lower-case word true marks a value as enciphered. With other spellings val is
    // taken as it stands, so 2d53 remains four characters of text and is not read as hex.
    QTest::newRow("TRUE in capitals is clear")
        << QStringLiteral("  <password encrypted=\"TRUE\" val=\"2d53\"/>\n") << QStringLiteral("2d53");
    QTest::newRow("other value is clear")
        << QStringLiteral("  <password encrypted=\"yes\" val=\"abc\"/>\n") << QStringLiteral("abc");
    QTest::newRow("no val") << QStringLiteral("  <password encrypted=\"true\"/>\n") << QString();
    QTest::newRow("element missing") << QString() << QString();
}

void TestEncryptedString::reading()
{
    QFETCH(QString, element);
    QFETCH(QString, expected);
    QCOMPARE(readPassword(element), expected);
}

void TestEncryptedString::clearTextIsStoredEncipheredNextTime()
{
    Connection connection;
    // A password without the encrypted attribute is accepted as clear text. The next write always
    // enciphers, so loading and saving once converts such a document.
    QVERIFY(connection.fromString(document(QStringLiteral("  <password val=\"opensesame\"/>\n")),
                                  QStringLiteral("ftp")));
    QCOMPARE(connection.password.value(), QStringLiteral("opensesame"));
    const QString written = connection.toString(QStringLiteral("ftp"));
    AesCipher cipher(EncryptedString::defaultKey());
    // The expected text can be computed here because the same key and text give the same cipher
    // text on each run. The login comes back as bob from the document that was read, so whole
    // documents can be compared.
    const QString hex = AesCipher::bytesToHex(cipher.encryptString(QStringLiteral("opensesame")));
    QCOMPARE(written, document(passwordLine(hex)));
}

void TestEncryptedString::ownKey()
{
    Connection connection;
    connection.password.setKey(QByteArray("owner key"));
    connection.password.setValue(QStringLiteral("hidden"));
    const QString written = connection.toString(QStringLiteral("ftp"));

    AesCipher cipher(QByteArray("owner key"));
    QVERIFY(written.contains(AesCipher::bytesToHex(cipher.encryptString(QStringLiteral("hidden")))));

    Connection sameKey;
    // The key is not taken from the document, so a reader has to set it before loading; enciphered
    // text is turned back with the key the object holds.
    sameKey.password.setKey(QByteArray("owner key"));
    QVERIFY(sameKey.fromString(written, QStringLiteral("ftp")));
    QCOMPARE(sameKey.password.value(), QStringLiteral("hidden"));

    // Under the default key the text is meaningless, but reading does not fail.
    Connection defaultKey;
    QVERIFY(defaultKey.fromString(written, QStringLiteral("ftp")));
    // There is no check that the key was right. A wrong one yields some other string while
    // fromString() still returns true, so callers cannot detect it from the result.
    QVERIFY(defaultKey.password.value() != QStringLiteral("hidden"));
}

void TestEncryptedString::copies()
{
    EncryptedString original;
    original.setKey(QByteArray("k2"));
    original.setValue(QStringLiteral("v"));
    // A copy carries both the value and the key, so it enciphers like its original and does not
    // fall back to the default key.
    const EncryptedString copy = original;
    QCOMPARE(copy.value(), QStringLiteral("v"));
    QCOMPARE(copy.key(), QByteArray("k2"));
    // The class brings no element name of its own. In a document the name comes from the owner's
    // mapObject() call, which is password in the tests above.
    QCOMPARE(original.tagName(), QStringLiteral("undefined"));
    QCOMPARE(original.className(), QStringLiteral("XmlMapping"));
}

QV_TEST_GUILESS_MAIN(TestEncryptedString)
#include "tst_EncryptedString.moc"
