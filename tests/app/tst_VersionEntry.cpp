/*
 * Parses version files and decides which entry states the installed version. VersionList::read()
 * turns the XML into entries, each marked as applying to this program or not, and
 * readInstalledVersion() copies an applicable one out of the file in the data folder. The
 * program's own number is checked separately, since it must not depend on that file. The last test
 * ties the two together by comparing the file in the source tree with the program's number.
 */
#include "app/VersionEntry.h"

#include "support/TempHome.h"

#include <QtTest>

class TestVersionEntry : public QObject
{
    Q_OBJECT

private slots:
    void readsEntries_data();
    void readsEntries();
    void rejectsOtherDocuments();
    void installedVersion();
    void shippedFileStatesTheProgramVersion();
};

// The rows expect a program of major version 3 on Linux. An entry applies if its os is missing,
// empty or exactly "linux" and its major version is not later than the program's. The number is
// read in either case.
void TestVersionEntry::readsEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<QString>("number");

    QTest::newRow("no os") << QStringLiteral("<os val=\"\"/><number val=\"3.1.12\"/>") << true
                           << QStringLiteral("3.1.12");
    QTest::newRow("os linux") << QStringLiteral("<os val=\"linux\"/><number val=\"2.0.5\"/>") << true
                              << QStringLiteral("2.0.5");
    QTest::newRow("no os element") << QStringLiteral("<number val=\"3.2.1\"/>") << true << QStringLiteral("3.2.1");
    QTest::newRow("os win") << QStringLiteral("<os val=\"win\"/><number val=\"3.0.0\"/>") << false
                            << QStringLiteral("3.0.0");
    // The comparison is case-sensitive, so "Linux" counts as another system.
    QTest::newRow("os in capitals") << QStringLiteral("<os val=\"Linux\"/><number val=\"3.0.0\"/>") << false
                                    << QStringLiteral("3.0.0");
    QTest::newRow("other os") << QStringLiteral("<os val=\"mac\"/><number val=\"3.0.0\"/>") << false
                              << QStringLiteral("3.0.0");
    QTest::newRow("later major") << QStringLiteral("<number val=\"4.0.0\"/>") << false << QStringLiteral("4.0.0");
    // A number without three parts reads as 0.0.0. Its major version is then 0 and not 9, which is
    // why the entry still applies.
    QTest::newRow("two parts") << QStringLiteral("<number val=\"9.1\"/>") << true << QStringLiteral("0.0.0");
    QTest::newRow("two parts of this major") << QStringLiteral("<number val=\"3.1\"/>") << true
                                             << QStringLiteral("0.0.0");
    // Each part is read as an integer and written out again, so 01 becomes 1 and 012 becomes 12.
    QTest::newRow("no leading zeros") << QStringLiteral("<number val=\"3.01.012\"/>") << true
                                      << QStringLiteral("3.1.12");
    // A part that is not a number counts as 0, and the parts around it are kept.
    QTest::newRow("not a number") << QStringLiteral("<number val=\"3.x.7\"/>") << true << QStringLiteral("3.0.7");
}

void TestVersionEntry::readsEntries()
{
    QFETCH(QString, entry);
    QFETCH(bool, applies);
    QFETCH(QString, number);
    // The second entry has no os and an earlier major version, so it applies in every row. This
    // shows that a first entry that does not apply leaves the next one unaffected.
    const QString document = QStringLiteral("<tessaline_version><version_list><OBJECT>%1</OBJECT>"
                                            "<OBJECT><number val=\"1.0.0\"/></OBJECT></version_list>"
                                            "</tessaline_version>")
                                 .arg(entry);
    VersionList list;
    // Reading has to stop at the null byte, as text after the root element would make the XML
    // ill-formed. The byte is added as a QByteArray because a C string literal would end there.
    QVERIFY(list.read(document.toLatin1() + QByteArray(1, '\0') + "trailing"));
    QCOMPARE(list.version_list.size(), 2);
    QCOMPARE(list.version_list.at(0).applies, applies);
    QCOMPARE(list.version_list.at(0).getNumber(), number);
    QVERIFY(list.version_list.at(1).applies);
}

// A well-formed document with another root element is refused even though it contains a
// version_list, and so is text that is not XML.
void TestVersionEntry::rejectsOtherDocuments()
{
    VersionList list;
    QVERIFY(!list.read("<other><version_list/></other>"));
    QVERIFY(!list.read("not xml"));
}

void TestVersionEntry::installedVersion()
{
    TempHome home;
    QVERIFY(home.isValid());
    VersionEntry entry;
    // A marker to show that a failed read leaves the caller's entry as it was.
    entry.number = QStringLiteral("kept");
    // A null pointer is accepted; with no file to read, the answer is false in both calls.
    QVERIFY(!readInstalledVersion(nullptr));
    QVERIFY(!readInstalledVersion(&entry));
    // Without a data folder the program still knows its version.
    QCOMPARE(installedVersionNumber(), programVersionNumber());
    QVERIFY(!programVersionNumber().isEmpty());

    // A relative path, so it is resolved against the working directory.
    const QString folder = QStringLiteral("datas/products/version_changes/");
    QVERIFY(QDir().mkpath(folder));
    // No applicable entry: nothing copied, nothing cached.
    writeFileBytes(folder + QStringLiteral("tessaline3-version.xml"),
                           "<tessaline_version><version_list><OBJECT><os val=\"mac\"/><number val=\"3.4.0\"/>"
                           "</OBJECT></version_list></tessaline_version>");
    QVERIFY(!readInstalledVersion(&entry));
    QCOMPARE(entry.number, QStringLiteral("kept"));

    // The file now has an applicable entry in second place. The read must pass over the one for
    // the other system and must not repeat the earlier failure from memory.
    writeFileBytes(folder + QStringLiteral("tessaline3-version.xml"),
                           "<tessaline_version><version_list><OBJECT><os val=\"mac\"/><number val=\"3.4.0\"/>"
                           "</OBJECT><OBJECT><auto_notification val=\"true\"/><number val=\"3.02.7\"/></OBJECT>"
                           "</version_list></tessaline_version>");
    QVERIFY(readInstalledVersion(&entry));
    QVERIFY(entry.applies);
    QVERIFY(entry.auto_notification);
    // The entry's 3.02.7 comes out as 3.2.7, without the leading zero.
    QCOMPARE(entry.getNumber(), QStringLiteral("3.2.7"));
    // A file of another number does not change the program's own.
    QCOMPARE(installedVersionNumber(), programVersionNumber());
}

// Fails when the program's version and the file in the source tree are not changed together. The
// first entry must apply and must state the current version.
void TestVersionEntry::shippedFileStatesTheProgramVersion()
{
    QFile file(QStringLiteral(QV_SOURCE_DIR "/data/datas/products/version_changes/tessaline3-version.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    VersionList list;
    QVERIFY(list.read(file.readAll()));
    QVERIFY(!list.version_list.isEmpty());
    QVERIFY(list.version_list.first().applies);
    // Compares the number as the file spells it and not the result of getNumber(), so even a
    // leading zero would count as a difference.
    QCOMPARE(list.version_list.first().number, programVersionNumber());
}

// Nothing here shows a window, so the tests run without a GUI application.
QV_TEST_GUILESS_MAIN(TestVersionEntry)
#include "tst_VersionEntry.moc"
