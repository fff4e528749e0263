/*
 * Checks the FTP settings element by itself: the values of a new object, the exact XML it writes,
 * and what reading does to an object that already holds values. The second test reads three texts
 * into one object, so what each read leaves behind is the starting point of the next.
 */
#include "publishing/FtpConfig.h"
#include "records/XmlMappingStream.h"

#include <QtTest>

class TestFtpConfig : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void readAndWrite();
};

void TestFtpConfig::defaults()
{
    const FtpConfig config;
    QCOMPARE(config.getPort(), -1);
    QVERIFY(!config.isPassive());
    QCOMPARE(config.tagName(), QStringLiteral("ftp_config"));

    const FtpConfig given(2121, true);
    QCOMPARE(given.getPort(), 2121);
    QVERIFY(given.isPassive());
}

void TestFtpConfig::readAndWrite()
{
    FtpConfig config(21, true);
    const QString written = config.toString(config.tagName());
    QCOMPARE(written, QStringLiteral("<ftp_config>\n  <port val=\"21\"/>\n  <pasv val=\"true\"/>\n</ftp_config>\n"));

    FtpConfig reread;
    QVERIFY(reread.fromString(written));
    QCOMPARE(reread.getPort(), 21);
    QVERIFY(reread.isPassive());

    // An unreadable port is 0; a missing flag keeps its value.
    QVERIFY(reread.fromString(QStringLiteral("<ftp_config><port val=\"21a\"/></ftp_config>")));
    QCOMPARE(reread.getPort(), 0);
    QVERIFY(reread.isPassive());
    // The port is absent this time, so the 0 from the read before stays, while "yes" turns the
    // flag from true to false.
    QVERIFY(reread.fromString(QStringLiteral("<ftp_config><pasv val=\"yes\"/></ftp_config>")));
    QCOMPARE(reread.getPort(), 0);
    QVERIFY(!reread.isPassive());
}

QV_TEST_GUILESS_MAIN(TestFtpConfig)
#include "tst_FtpConfig.moc"
