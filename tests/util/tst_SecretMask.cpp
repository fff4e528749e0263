#include "util/SecretMask.h"

#include <QtTest>

class tst_SecretMask : public QObject
{
    Q_OBJECT

private slots:
    void masked_data();
    void masked();
};

void tst_SecretMask::masked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a one-letter password inside names")
        << "can't write .dalvorinthe_publication on b.example" << "b"
        << "can't write .dalvorinthe_publication on ******.example";
    QTest::newRow("in an address") << "ftp://anna:s3cret@host/www/" << "s3cret" << "ftp://anna:******@host/www/";
    QTest::newRow("in a command, twice") << "PASS s3cret\nPASS s3cret" << "s3cret" << "PASS ******\nPASS ******";
    QTest::newRow("whole text") << "s3cret" << "s3cret" << "******";
    QTest::newRow("signs at its ends") << "login failed for :p@ss!" << "p@ss!" << "login failed for :******";
    QTest::newRow("signs alone, inside a word") << "a%b and %" << "%" << "a******b and ******";
    QTest::newRow("overlapping repeats") << "aaa aa" << "aa" << "aaa ******";
    QTest::newRow("no password") << "nothing to hide" << "" << "nothing to hide";
}

void tst_SecretMask::masked()
{
    QFETCH(QString, text);
    QFETCH(QString, secret);
    QFETCH(QString, expected);
    QCOMPARE(maskSecret(text, secret), expected);
}

QV_TEST_GUILESS_MAIN(tst_SecretMask)
#include "tst_SecretMask.moc"
