/*
 * Pins down where the help lies and what its pages and project are called, by comparing computed
 * values with literal ones. Two table-driven tests feed strings to helpPageUrl and application
 * names to HelpProjectInfo. The path tests change the working folder or the application language
 * first, because HelpPaths takes its values when it is constructed. Working folder and application
 * name belong to the whole process, so they are put back before results are checked. The last test
 * fills a HelpPaths by hand and runs prepareUserCollection twice on a small disk, first without
 * room for the stamp, then with it.
 */
#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "help/HelpPaths.h"
#include "help/HelpProjectInfo.h"

#include "FileBytes.h"
#include "SmallFileSystem.h"

#include <QtTest>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

// Where the help is looked for, the addresses of topic pages and the help project's name.
class TestHelpPaths : public QObject
{
    Q_OBJECT

private slots:
    void pageAddress_data();
    void pageAddress();
    void projectInfo_data();
    void projectInfo();
    void pathsFollowWorkingAndProgramFolders();
    void emptyLanguageLeavesPathsSet();
    void stampOnAFullDisk();
};

void TestHelpPaths::pageAddress_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("address");

    QTest::newRow("page") << "intro" << "intro.html";
    QTest::newRow("page and anchor") << "intro#usage" << "intro.html#usage";
    // With nothing before the sign, the anchor moves into the page's place and the sign stays at
    // the end.
    QTest::newRow("anchor alone becomes the page") << "#usage" << "usage.html#";
    QTest::newRow("empty anchor") << "intro#" << "intro.html#";
    QTest::newRow("third part dropped") << "a#b#c" << "a.html#b";
    // An address starting with a web scheme in small letters comes back untouched, even with no
    // slashes after the colon; in capitals it counts as a topic name and gets the page ending.
    QTest::newRow("web address") << "https:y" << "https:y";
    QTest::newRow("web address with anchor") << "http://x/a#b" << "http://x/a#b";
    QTest::newRow("capitals are no web address") << "HTTP:z" << "HTTP:z.html";
    QTest::newRow("empty") << "" << "";
}

void TestHelpPaths::pageAddress()
{
    QFETCH(QString, reference);
    QFETCH(QString, address);
    QCOMPARE(helpPageUrl(reference), address);
}

void TestHelpPaths::projectInfo_data()
{
    QTest::addColumn<QString>("applicationName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");

    // A version counts when it directly follows the name: "Editor3.5" splits into "editor" and
    // "3.5", while the blank in "Editor 3" leads to the default 1.0.
    QTest::newRow("name and version") << "Editor3.5" << "editor" << "3.5";
    QTest::newRow("version apart") << "Editor 3" << "editor" << "1.0";
    QTest::newRow("no version") << "Tool" << "tool" << "1.0";
    QTest::newRow("digits only") << "2000" << "2000" << "1.0";
    QTest::newRow("the program") << "Quorvastelle" << "quorvastelle" << "1.0";
    QTest::newRow("accented letters") << "\u00c9diteur2.0" << "\u00e9diteur" << "2.0";
}

void TestHelpPaths::projectInfo()
{
    QFETCH(QString, applicationName);
    QFETCH(QString, name);
    QFETCH(QString, version);
    const QString previous = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(applicationName);
    // Built while the changed name is in force and checked after the old one is back: QCOMPARE
    // returns on failure and would otherwise leave the wrong name to later tests.
    const HelpProjectInfo info;
    QCoreApplication::setApplicationName(previous);
    QCOMPARE(info.name, name);
    QCOMPARE(info.version, version);
}

void TestHelpPaths::pathsFollowWorkingAndProgramFolders()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    ApplicationSettings::instance()->setApplicationLanguage(QStringLiteral("fr"));
    const HelpPaths paths;
    // Read back instead of using work.path(), since the system may report the same folder under
    // another spelling, for instance with symbolic links resolved.
    const QString workFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(previousFolder));

    // Were both folders the same, the checks below could not tell which of them a path was built
    // from.
    QVERIFY(workFolder != QCoreApplication::applicationDirPath());
    // The shipped collection in the doc folder beside the products folder, whether that one
    // exists or not; the window works on the user's copy in the user's cache.
    QCOMPARE(paths.shippedCollectionFile, workFolder + QStringLiteral("/datas/doc/manual.qhc"));
    QCOMPARE(paths.outputFolder, userHelpFolder());
    QVERIFY(paths.outputFolder.startsWith(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/')));
    QCOMPARE(paths.collectionFile, paths.outputFolder + QStringLiteral("manual.qhc"));
    QCOMPARE(paths.sourceFolder, QCoreApplication::applicationDirPath() + QStringLiteral("/dochelpx/"));
    QCOMPARE(paths.language, QStringLiteral("fr"));
}

void TestHelpPaths::emptyLanguageLeavesPathsSet()
{
    ApplicationSettings::instance()->setApplicationLanguage(QString());
    const HelpPaths paths;
    QVERIFY(!paths.outputFolder.isEmpty());
    QVERIFY(!paths.sourceFolder.isEmpty());
    QVERIFY(!paths.collectionFile.isEmpty());
    QVERIFY(paths.language.isEmpty());
}

// A copy whose stamp does not fit is used but left unstamped, never with a stamp cut short that
// would pass it for the user's own: the next opening with room copies and stamps it again.
void TestHelpPaths::stampOnAFullDisk()
{
    QTemporaryDir shipped;
    QVERIFY(shipped.isValid());
    const QByteArray collection(5000, 'c');
    const QByteArray manual(3000, 'm');
    QVERIFY(writeFileBytes(shipped.filePath(QStringLiteral("manual.qhc")), collection));
    QVERIFY(writeFileBytes(shipped.filePath(QStringLiteral("en.qch")), manual));
    SmallFileSystem disk(256 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    HelpPaths paths;
    paths.outputFolder = disk.path() + QStringLiteral("/help/");
    paths.collectionFile = paths.outputFolder + QStringLiteral("manual.qhc");
    paths.shippedCollectionFile = shipped.filePath(QStringLiteral("manual.qhc"));
    QVERIFY(QDir().mkpath(paths.outputFolder));
    const qint64 block = ::sysconf(_SC_PAGESIZE);
    // Rounds a size up to whole pages, the unit in which the small disk hands out room. With pages
    // of 4096 bytes the collection's 5000 take 8192 and the manual's 3000 take 4096, so 12288
    // bytes are left and the stamp finds none.
    const auto blocks = [block](qint64 size) { return (size + block - 1) / block * block; };
    QVERIFY(disk.leave(blocks(collection.size()) + blocks(manual.size())));
    const QString stamp = paths.collectionFile + QStringLiteral(".source");
    // The expected warning must really appear: a message announced here and not received fails the
    // test.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Can't write the help stamp %1: .+")
                                                .arg(QRegularExpression::escape(stamp))));
    QVERIFY(prepareUserCollection(paths));
    QCOMPARE(fileBytes(paths.collectionFile), collection);
    QCOMPARE(fileBytes(paths.outputFolder + QStringLiteral("en.qch")), manual);
    QVERIFY(!QFileInfo::exists(stamp));
    QCOMPARE(QDir(paths.outputFolder).entryList(QDir::Files | QDir::Hidden), QStringList({"en.qch", "manual.qhc"}));

    disk.release();
    QVERIFY(prepareUserCollection(paths));
    QVERIFY(fileBytes(stamp).contains(QFile::encodeName(paths.shippedCollectionFile)));
    QCOMPARE(fileBytes(paths.collectionFile), collection);
}

QV_TEST_GUILESS_MAIN(TestHelpPaths)
#include "tst_HelpPaths.moc"
