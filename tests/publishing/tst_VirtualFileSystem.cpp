/*
 * Checks the connection, account and file records, and the interface shared by the back-ends, with
 * VFSLocal as the concrete back-end wherever an object is needed. Slots ending in _data fill a
 * table, and Qt Test then runs the slot of the same name once per row, reading the columns by
 * name. The tests share no members: each builds what it needs, so one can be run alone or moved.
 * setError() also installs a translator on the application for a moment and takes it out again
 * before it checks the result.
 */
#include "publishing/CustomConnexionSettings.h"
#include "publishing/VFSInformations.h"
#include "publishing/VFSLocal.h"
#include "publishing/VirtualFile.h"
#include "publishing/WaitProcessingEvents.h"

#include <QElapsedTimer>
#include <QTranslator>
#include <QtTest>


// The connection and account records and the interface every back-end shares.
class TestVirtualFileSystem : public QObject
{
    Q_OBJECT

private slots:
    void settingsEquality_data();
    void settingsEquality();
    void informationsText();
    void virtualFileEquality();
    void metaTypes();
    void setError_data();
    void setError();
    void freshResetAndAbort();
    void waitDeliversEvents_data();
    void waitDeliversEvents();
    void sideNameWithinTheBound_data();
    void sideNameWithinTheBound();
};

void TestVirtualFileSystem::settingsEquality_data()
{
    QTest::addColumn<CustomConnexionSettings>("other");
    QTest::addColumn<bool>("equal");

    // settingsEquality() builds these same values again by hand, so a change here must be made
    // there too, or the first row stops being equal.
    CustomConnexionSettings base(QStringLiteral("anna"), QStringLiteral("secret"));
    base.setHost(QStringLiteral("ftp.example.test"), 21);
    base.setRootPath(QStringLiteral("/www/"));

    QTest::newRow("same values") << base << true;
    CustomConnexionSettings changed = base;
    changed.setPassive(false);
    QTest::newRow("only passive") << changed << false;
    // Going back to base keeps every row one field away from it. Without this the port row would
    // still carry passive = false and would pass even if the port were ignored.
    changed = base;
    changed.setHost(QStringLiteral("ftp.example.test"), 2121);
    QTest::newRow("only the port") << changed << false;
    changed = base;
    changed.setHost(QStringLiteral("FTP.example.test"), 21);
    QTest::newRow("only the case of the host") << changed << false;
    changed = base;
    changed.setPassword(QStringLiteral("Secret"));
    QTest::newRow("only the password") << changed << false;
}

void TestVirtualFileSystem::settingsEquality()
{
    QFETCH(CustomConnexionSettings, other);
    QFETCH(bool, equal);
    CustomConnexionSettings base(QStringLiteral("anna"), QStringLiteral("secret"));
    base.setHost(QStringLiteral("ftp.example.test"), 21);
    base.setRootPath(QStringLiteral("/www/"));
    QCOMPARE(base == other, equal);
    QCOMPARE(base != other, !equal);

    // With only a login and a password, the port is 0 and passive mode is on; the port gets its
    // value from setHost().
    const CustomConnexionSettings fresh(QStringLiteral("anna"), QStringLiteral("secret"));
    QCOMPARE(fresh.port, quint16(0));
    QVERIFY(fresh.passive);
    QVERIFY(fresh == CustomConnexionSettings(QStringLiteral("anna"), QStringLiteral("secret")));
}

void TestVirtualFileSystem::informationsText()
{
    // Flags print as 0 or 1, numbers that were not set as -1, and an empty text leaves its label
    // with the blank after the colon. The last line ends with a newline as well.
    QCOMPARE(VFSInformations().toString(),
             QStringLiteral("Valid: 0\nUserName: \nDaysLeft: -1\nHaveDisk: 0\nDiskSpace: -1\nUsedDiskSpace: -1\n"
                            "HaveEmail: 0\nHaveWebHosting: 0\nHaveDiskSync: 0\nBuyMoreSpaceLink: \n"));

    VFSInformations info;
    info.userName = QStringLiteral("anna");
    info.valid = true;
    // 5000000000 is above 4294967295, the largest unsigned 32-bit number, so it prints correctly
    // only if the size stays 64 bits wide all the way to the text.
    info.diskSpace = 5000000000LL;
    info.buyMoreSpaceLink = QStringLiteral("http://example.test/more");
    QCOMPARE(info.toString(),
             QStringLiteral("Valid: 1\nUserName: anna\nDaysLeft: -1\nHaveDisk: 0\nDiskSpace: 5000000000\n"
                            "UsedDiskSpace: -1\nHaveEmail: 0\nHaveWebHosting: 0\nHaveDiskSync: 0\n"
                            "BuyMoreSpaceLink: http://example.test/more\n"));
}

void TestVirtualFileSystem::virtualFileEquality()
{
    const QDateTime when(QDate(2024, 3, 1), QTime(12, 0));
    VirtualFile entry(QStringLiteral("/www/index.html"), UrlInfo::ReadOwner | UrlInfo::WriteOwner,
                      QStringLiteral("anna"), QStringLiteral("web"), 42, when, when, false, true, false, true,
                      true, false);
    // The extra values are not constructor arguments, so they are set one by one here. The copy
    // and the assignment below must carry them along with the rest.
    entry.setExtraFlag(true);
    entry.setExtraNumber(7);
    entry.setExtraText1(QStringLiteral("one"));
    entry.setExtraText3(QStringLiteral("three"));

    const VirtualFile copy(entry);
    QVERIFY(copy == entry);
    QCOMPARE(copy.extraText3(), QStringLiteral("three"));
    QCOMPARE(copy.extraNumber(), qint64(7));
    VirtualFile assigned;
    assigned = entry;
    QVERIFY(assigned == entry);

    VirtualFile other(entry);
    other.setExtraText3(QStringLiteral("other"));
    QVERIFY(other != entry);
    // Assigning entry again drops the changed text, so that the size, 43 against 42, is the only
    // difference left.
    other = entry;
    other.setSize(43);
    QVERIFY(other != entry);

    const VirtualFile fromUrl(QUrl(QStringLiteral("ftp://host/www/page.html")), 0, QString(), QString(), 0,
                              when, when, false, true, false, false, true, false);
    QCOMPARE(fromUrl.name(), QStringLiteral("page.html"));
    QVERIFY(!VirtualFile().isValid());
    QVERIFY(VirtualFile() != entry);
}

void TestVirtualFileSystem::metaTypes()
{
    // A lookup by name finds a type only if it was registered under exactly this spelling.
    for (const char *name : {"VFSInformations", "VirtualFileList", "VirtualFile"})
        QVERIFY2(QMetaType::fromName(name).isValid(), name);
    VirtualFile entry;
    entry.setName(QStringLiteral("/a/"));
    entry.setExtraText2(QStringLiteral("kept"));
    const QVariant value = QVariant::fromValue(entry);
    QVERIFY(value.value<VirtualFile>() == entry);
}

// Columns hold the kind, the caller's own text, and the text expected without and with the French
// translator.
void TestVirtualFileSystem::setError_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");

    QTest::newRow("0 aborted") << 0 << QString() << QStringLiteral("Abort") << QStringLiteral("Abandonner");
    QTest::newRow("1 error") << 1 << QString() << QStringLiteral("Error") << QStringLiteral("Erreur");
    QTest::newRow("2 invalid account") << 2 << QString() << QStringLiteral("Invalid Account")
                                       << QStringLiteral("Compte invalide");
    QTest::newRow("3 bad credentials") << 3 << QString() << QStringLiteral("Bad Credentials")
                                       << QStringLiteral("Identifiants incorrects");
    // A text given by the caller replaces the default and is not translated, so both languages
    // expect the same words.
    QTest::newRow("1 own text") << 1 << QStringLiteral("disk full") << QStringLiteral("disk full")
                                << QStringLiteral("disk full");
    // Kind 7 is stored as given but has no default text. The next row uses -1, the kind that
    // clearError() also leaves behind.
    QTest::newRow("7 no default") << 7 << QString() << QString() << QString();
    QTest::newRow("-1 cleared") << -1 << QString() << QString() << QString();
}

void TestVirtualFileSystem::setError()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, english);
    QFETCH(QString, french);

    VFSLocal vfs;
    vfs.setError(kind, text);
    QCOMPARE(vfs.getLastErrorKind(), kind);
    QCOMPARE(vfs.getLastErrorText(), english);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    QCoreApplication::installTranslator(&translator);
    // The error is set a second time while French is installed, and read only after the translator
    // is gone. French text at that point shows that translation happens when the error is set, not
    // when it is read.
    vfs.setError(kind, text);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(vfs.getLastErrorText(), french);

    vfs.clearError();
    QCOMPARE(vfs.getLastErrorKind(), -1);
    QCOMPARE(vfs.getLastErrorText(), QString());
}

void TestVirtualFileSystem::freshResetAndAbort()
{
    VFSLocal vfs;
    QCOMPARE(vfs.getType(), 0);
    QVERIFY(!vfs.isConnected());
    QVERIFY(!vfs.isAborted());
    QVERIFY(!vfs.getStateFlag());
    QCOMPARE(vfs.getLastErrorKind(), -1);
    QCOMPARE(vfs.getLastErrorText(), QString());
    // The qualified name calls the base class version directly, past any override in VFSLocal, so
    // this looks at the record kept by the base class.
    QVERIFY(!vfs.VirtualFileSystem::getInformations().isValid());
    QCOMPARE(vfs.getAccountLogin(), QString());
    QCOMPARE(vfs.getAccountStatusText(), QString());

    CustomConnexionSettings settings(QStringLiteral("anna"), QStringLiteral("secret"));
    settings.setRootPath(QStringLiteral("/tmp/site/"));
    QVERIFY(vfs.connect(settings));
    QVERIFY(vfs.isConnected());
    QVERIFY(vfs.getConnectionSettings() == settings);

    const VFSInformations info = vfs.getInformations();
    QVERIFY(info.isValid());
    QVERIFY(info.hasDiskCapability());
    QVERIFY(info.hasWebHostingCapability());
    // The local back-end reports disk and web hosting abilities, but leaves both byte counts at
    // -1.
    QCOMPARE(info.getTotalBytes(), qint64(-1));
    QCOMPARE(info.getUsedBytes(), qint64(-1));
    QVERIFY(!info.hasEmailCapability());

    // An abort drops the connection and also leaves an error: kind 0, with its own text instead of
    // the default "Abort" that setError(0) gives.
    vfs.abort();
    QVERIFY(vfs.isAborted());
    QVERIFY(!vfs.isConnected());
    QCOMPARE(vfs.getLastErrorKind(), 0);
    QCOMPARE(vfs.getLastErrorText(), QStringLiteral("Abort by user"));

    vfs.reset();
    // A reset goes further than back to a new object: the type was 0 after construction and is -1
    // now. The abort flag, the error and the connection settings are cleared too.
    QCOMPARE(vfs.getType(), -1);
    QVERIFY(!vfs.isAborted());
    QVERIFY(!vfs.isConnected());
    QCOMPARE(vfs.getLastErrorKind(), -1);
    QCOMPARE(vfs.getLastErrorText(), QString());
    QVERIFY(!vfs.VirtualFileSystem::getInformations().isValid());
    QVERIFY(vfs.getConnectionSettings() == CustomConnexionSettings(QString(), QString()));
}

void TestVirtualFileSystem::waitDeliversEvents_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("0 ms") << 0;
    QTest::newRow("5 ms") << 5;
    QTest::newRow("25 ms") << 25;
}

void TestVirtualFileSystem::waitDeliversEvents()
{
    QFETCH(int, ms);
    bool delivered = false;
    // A zero timer fires only when the event loop gets a turn, so the flag becomes true only if
    // the wait processes events instead of just sleeping.
    QTimer::singleShot(0, this, [&delivered]() { delivered = true; });
    QElapsedTimer timer;
    timer.start();
    const int reported = waitProcessingEvents(ms);
    const qint64 elapsed = timer.elapsed();
    QVERIFY(delivered);
    // Every call makes at least one pass with its 10 ms sleep.
    QVERIFY2(elapsed >= qMax(ms, 10), qPrintable(QString::number(elapsed)));
    // The returned time follows the same floor: 0 and 5 ms both give at least 10, and 25 gives at
    // least 25.
    QVERIFY(reported >= qMax(ms, 10));
}

void TestVirtualFileSystem::sideNameWithinTheBound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("side");
    const QString suffix = QStringLiteral(".dalvorinthe_part");
    QTest::newRow("short") << "www/index.html" << "www/.index.html" + suffix;
    QTest::newRow("bare name") << "a.html" << ".a.html" + suffix;
    // 1 + 237 + 17 = 255 bytes: still whole.
    QTest::newRow("at the bound") << QString(237, QLatin1Char('n')) << "." + QString(237, QLatin1Char('n')) + suffix;
    // 1 + 238 + 17 = 256 bytes, so the name has to be shortened. An empty side means that no exact
    // result is expected and only the general rules are checked.
    QTest::newRow("one past the bound") << QString(238, QLatin1Char('n')) << QString();
    QTest::newRow("255 bytes, in a folder") << "deep/" + QString(255, QLatin1Char('n')) << QString();
    // 127 characters take 254 bytes, and 272 with the dot and the suffix. Counted in characters
    // the whole would be 145, so a limit on characters would miss it.
    QTest::newRow("two-byte characters") << QString(127, QChar(0xe9)) << QString();
    QTest::newRow("three-byte characters") << QString(85, QChar(0x20ac)) << QString();
    // Four bytes each, in pairs of UTF-16: never cut between the two halves.
    QString emoji;
    // 63 characters of four bytes are 252 bytes, or 270 with the dot and the suffix, but 126 units
    // in the QString.
    for (int i = 0; i < 63; ++i)
        emoji += QString::fromUcs4(U"\U0001F600", 1);
    QTest::newRow("characters beyond the first plane") << emoji << QString();
}

// A long name's side file keeps to 255 bytes, cut between characters, the same for one path
// and another for another path that begins alike.
void TestVirtualFileSystem::sideNameWithinTheBound()
{
    QFETCH(QString, path);
    QFETCH(QString, side);
    const QString made = VirtualFileSystem::sideName(path);
    QCOMPARE(VirtualFileSystem::sideName(path), made);
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    QVERIFY(made.startsWith(folder + QLatin1Char('.')));
    QVERIFY(made.endsWith(QLatin1String(".dalvorinthe_part")));
    // The bound is on the last part of the path alone, so the folder is taken off before counting.
    const QString name = made.mid(folder.size());
    const QByteArray bytes = name.toUtf8();
    QVERIFY2(bytes.size() <= 255, qPrintable(QString::number(bytes.size())));
    // Half of a UTF-16 pair cannot be encoded, so a name cut inside one would not come back
    // unchanged from UTF-8.
    QCOMPARE(QString::fromUtf8(bytes), name);
    QVERIFY(!name.contains(QChar(QChar::ReplacementCharacter)));
    if (!side.isEmpty()) {
        QCOMPARE(made, side);
        return;
    }
    // A shortened name must still use most of the room, which rules out dropping far more of it
    // than needed.
    QVERIFY2(bytes.size() > 240, qPrintable(QString::number(bytes.size())));
    QString other = path;
    // Only the last character differs, in the part that shortening is likely to drop, so the kept
    // beginning alone could not tell the two paths apart.
    other[other.size() - 1] = QLatin1Char('x');
    QVERIFY(VirtualFileSystem::sideName(other) != made);
}

QV_TEST_GUILESS_MAIN(TestVirtualFileSystem)
#include "tst_VirtualFileSystem.moc"
