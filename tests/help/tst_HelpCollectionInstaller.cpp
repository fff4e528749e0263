/*
 * Takes HelpCollectionInstaller through generate() and install() and checks the files, the
 * recorded generator calls and the warnings that result. Each test builds its own ManualTree,
 * whose generator records its calls and can be told by failFor to fail for one output. Failure
 * tests mostly run the installer directly on faked files, while tests that need real help files go
 * through compileHelpCollection. Where a warning is expected, ignoreMessage announces it before
 * failOnWarning turns every other one into a failure.
 */
#include "help/HelpCollectionInstaller.h"

#include "FileBytes.h"
#include "ManualTree.h"

#include <QtTest>

#include <QDir>
#include <QHelpEngineCore>

// The help collection: its project listing the compiled help files, the generator run on it, and
// the copies installed where the help window reads them.
class TestHelpCollectionInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void projectListsTheHelpFiles_data();
    void projectListsTheHelpFiles();
    void generatorFailureHasNoWarningOfItsOwn();
    void generateWarnings_data();
    void generateWarnings();
    void installCreatesTheTargetAndReplacesCopies();
    void installWarnings_data();
    void installWarnings();

private:
    // Two compiled help files made by the real generator from the fixture's sources.
    static bool compileBoth(const ManualTree &tree);
};

void TestHelpCollectionInstaller::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorvastelle"));
}

// Leaves the help files and the collection in the generated folder and, if all went well, copies
// of them in installed/.
bool TestHelpCollectionInstaller::compileBoth(const ManualTree &tree)
{
    return compileHelpCollection(tree.root(), tree.path(QStringLiteral("installed/")),
                                 { QStringLiteral("en"), QStringLiteral("fr") });
}

void TestHelpCollectionInstaller::projectListsTheHelpFiles_data()
{
    QTest::addColumn<QStringList>("helpFiles");
    QTest::addColumn<QByteArray>("listed");

    // The files are created with fr first but must be listed with en first: the order comes from
    // the names. With no help files a single line break remains between the register tags.
    QTest::newRow("two, by name") << QStringList{ "fr.qch", "en.qch" } << QByteArray("<file>en.qch</file>\n<file>fr.qch</file>\n");
    QTest::newRow("none") << QStringList() << QByteArray("\n");
}

void TestHelpCollectionInstaller::projectListsTheHelpFiles()
{
    QFETCH(QStringList, helpFiles);
    QFETCH(QByteArray, listed);

    ManualTree tree;
    // The fixture does not create this folder itself; the "no folder" rows further down depend on
    // that.
    QDir().mkpath(tree.generatedFolder());
    for (const QString &name : helpFiles)
        writeFileBytes(tree.generatedFolder() + name, "help");
    writeFileBytes(tree.generatedFolder() + QStringLiteral("notes.txt"), "not listed");
    // A longer project of an earlier run is emptied first.
    writeFileBytes(tree.generatedFolder() + QStringLiteral("manual.qhcp"), QByteArray(2000, 'x'));
    // generate() deletes this before it starts the generator. Since the generator fails, nothing
    // replaces it and the file must be gone at the end.
    writeFileBytes(tree.generatedFolder() + QStringLiteral("manual.qhc"), "old collection");
    // The recording generator fails here, so that the fake help files are never read.
    tree.failFor(QStringLiteral("manual.qhc"));

    HelpCollectionInstaller installer(tree.generatedFolder(), tree.collectionGenerator());
    // The dot matches any warning with text in it, so generate() has to report the failed
    // generator by its result alone.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QVERIFY(!installer.generate());

    QCOMPARE(fileBytes(tree.generatedFolder() + QStringLiteral("manual.qhcp")),
             "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
             "<QHelpCollectionProject version=\"1.0\">\n"
             "\t<docFiles>\n"
             "\t\t<register>\n"
                 + listed
                 + "\t\t</register>\n"
                   "\t</docFiles>\n"
                   "</QHelpCollectionProject>\n");
    // A call is recorded as its working folder followed by its arguments. The two file names are
    // relative, so the generator has to be started in the generated folder.
    QCOMPARE(tree.calls(), QStringList{ QDir::cleanPath(tree.generatedFolder()) + " manual.qhcp -o manual.qhc" });
    QVERIFY(!QFile::exists(tree.generatedFolder() + QStringLiteral("manual.qhc")));
    // The installer adds a slash of its own to a folder that already ends in one. The text is
    // compared exactly, so the expected path has both.
    QCOMPARE(installer.collectionFilePath(), tree.generatedFolder() + QStringLiteral("/manual.qhc"));
}

void TestHelpCollectionInstaller::generatorFailureHasNoWarningOfItsOwn()
{
    ManualTree tree;
    // Only the collection fails; the two help files are compiled before it and have to remain.
    tree.failFor(QStringLiteral("manual.qhc"));
    // This one warning comes from the caller, compileHelpCollection, since generate() itself stays
    // silent when the generator fails.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Can't generate collection help file from \"%1\"").arg(tree.generatedFolder())));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QVERIFY(!compileBoth(tree));
    QVERIFY(QFile::exists(tree.generatedFolder() + QStringLiteral("en.qch")));
    QVERIFY(QFile::exists(tree.generatedFolder() + QStringLiteral("fr.qch")));
    // Installing comes after the collection is made, so a failure there must not even create the
    // target.
    QVERIFY(!QFile::exists(tree.path(QStringLiteral("installed"))));
}

void TestHelpCollectionInstaller::generateWarnings_data()
{
    // A keyword that generateWarnings compares letter for letter; one it doesn't know would change
    // nothing in the tree.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("warning");

    QTest::newRow("generated folder missing") << "no folder" << "^Path don't exists\\.$";
    QTest::newRow("project is a folder") << "project folder" << "^Can't read/write collection project help file: \".+\"$";
    QTest::newRow("old collection stays") << "collection folder" << "^Can't delete existing collection help file: \".*\"$";
    QTest::newRow("generator missing") << "no generator" << "^Can't wait for started collection creator$";
}

void TestHelpCollectionInstaller::generateWarnings()
{
    QFETCH(QString, change);
    QFETCH(QString, warning);

    ManualTree tree;
    QString generator = tree.collectionGenerator();
    if (change != QLatin1String("no folder"))
        QDir().mkpath(tree.generatedFolder());
    // A folder in the place of the project file cannot be opened for writing.
    if (change == QLatin1String("project folder"))
        QDir().mkpath(tree.generatedFolder() + QStringLiteral("manual.qhcp"));
    // The subfolder keeps manual.qhc from being empty, so it can be removed neither as a file nor
    // as an empty folder.
    if (change == QLatin1String("collection folder"))
        QDir().mkpath(tree.generatedFolder() + QStringLiteral("manual.qhc/inside"));
    if (change == QLatin1String("no generator"))
        generator = tree.root() + QStringLiteral("bin/none");

    HelpCollectionInstaller installer(tree.generatedFolder(), generator);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QVERIFY(!installer.generate());
    // No row reaches the recording generator: three stop before the start, and the last names a
    // program that doesn't exist.
    QVERIFY(tree.calls().isEmpty());
}

void TestHelpCollectionInstaller::installCreatesTheTargetAndReplacesCopies()
{
    ManualTree tree;
    const QString target = tree.path(QStringLiteral("installed/"));
    // The first run creates the target with its parents; the second replaces its copies.
    QVERIFY(compileBoth(tree));
    // The marker texts differ from any real help file, so the byte comparison below shows whether
    // these copies were replaced.
    writeFileBytes(target + QStringLiteral("fr.qch"), "older copy");
    writeFileBytes(target + QStringLiteral("manual.qhc"), "older copy");
    tree.addLanguage(QStringLiteral("extra"));
    // English is left out on purpose. Its en.qch from the first run is still in the generated
    // folder, and the project lists the .qch files found there, so English stays registered.
    QVERIFY(compileHelpCollection(tree.root(), target, { QStringLiteral("fr"), QStringLiteral("extra") }));

    QCOMPARE(QDir(target).entryList(QDir::Files, QDir::Name), QStringList({ "en.qch", "extra.qch", "fr.qch", "manual.qhc" }));
    for (const QString &name : { "en.qch", "extra.qch", "fr.qch", "manual.qhc" })
        QCOMPARE(fileBytes(target + name), fileBytes(tree.generatedFolder() + name));

    // Opened after the byte comparison, because the engine may write into its collection. It also
    // shows that the installed copy works from its new folder.
    QHelpEngineCore engine(target + QStringLiteral("manual.qhc"));
    QVERIFY(engine.setupData());
    QStringList registered = engine.registeredDocumentations();
    registered.sort();
    QCOMPARE(registered, QStringList({ "quorvastelle.test.en", "quorvastelle.test.extra", "quorvastelle.test.fr" }));
}

void TestHelpCollectionInstaller::installWarnings_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("warning");

    QTest::newRow("generated folder missing") << "no folder"
                                              << "^Documentation source path don't exists for instaling collection$";
    QTest::newRow("target under a file") << "target file" << "^Can't create target for instaling collection$";
    QTest::newRow("old help stays") << "help folder" << "^Can't delete old help: \".*\"$";
    QTest::newRow("old collection stays") << "collection folder" << "^Can't delete old collection: \".*\"$";
    QTest::newRow("collection missing") << "no collection" << "^Can't copy collection: \".*\"$";
}

void TestHelpCollectionInstaller::installWarnings()
{
    QFETCH(QString, change);
    QFETCH(QString, warning);

    ManualTree tree;
    QString target = tree.path(QStringLiteral("target/"));
    // Without the generated folder there is nowhere to put the fakes, so that row skips both
    // files. The "no collection" row gets en.qch only and fails for want of manual.qhc.
    if (change != QLatin1String("no folder")) {
        QDir().mkpath(tree.generatedFolder());
        writeFileBytes(tree.generatedFolder() + QStringLiteral("en.qch"), "help");
    }
    if (change != QLatin1String("no collection") && change != QLatin1String("no folder"))
        writeFileBytes(tree.generatedFolder() + QStringLiteral("manual.qhc"), "collection");
    // No folder can be created below a plain file, so making the target fails.
    if (change == QLatin1String("target file")) {
        writeFileBytes(tree.path(QStringLiteral("file")), "a file");
        target = tree.path(QStringLiteral("file/target/"));
    }
    // mkpath creates the target along the way. The non-empty folder named en.qch then stands where
    // the old copy would be deleted.
    if (change == QLatin1String("help folder"))
        QDir().mkpath(target + QStringLiteral("en.qch/inside"));
    if (change == QLatin1String("collection folder"))
        QDir().mkpath(target + QStringLiteral("manual.qhc/inside"));

    HelpCollectionInstaller installer(tree.generatedFolder(), tree.collectionGenerator());
    // The test also fails if the announced warning never comes, so each row needs its own message
    // as well as the false result.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    QVERIFY(!installer.install(target));
}

QV_TEST_MAIN(TestHelpCollectionInstaller)
#include "tst_HelpCollectionInstaller.moc"
