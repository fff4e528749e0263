/*
 * Checks that a registry of project files follows what is really in the project's files folder.
 * The test fills a temporary folder, saves an empty registry to create its file, then overwrites
 * that file with records that partly disagree with the folder and loads it again. It goes on to
 * insert, save and renew entries on the loaded registry. The order matters, because the registry
 * takes its project from load and cannot save before that.
 */
#include "model/WebProject.h"
#include "resources/ProjectFileRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

class TestProjectFileRegistry : public QObject
{
    Q_OBJECT

private slots:
    void loadFollowsTheFolder();
};

void TestProjectFileRegistry::loadFollowsTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WebProject project;
    // The root gets its closing slash here, and file names are later appended straight to the
    // folder path derived from it.
    project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
    const QString folder = project.projectContext().filesPath();
    QVERIFY(QDir().mkpath(folder + QStringLiteral("sub")));
    // Only the first two names are expected in the registry: a name starting with "$" and a file
    // in a subfolder are left out.
    for (const char *name : {"b.pdf", "Kept.txt", "$own.txt", "sub/inner.txt"}) {
        QFile file(folder + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    ProjectFileRegistry registry;
    QVERIFY(!registry.save());
    // Without its file the registry stays empty until it is saved once.
    QVERIFY(!registry.load(&project));
    QVERIFY(registry.entries().isEmpty());
    // The failed load still tied the registry to the project, so saving works now and creates the
    // file.
    QVERIFY(registry.save());

    QFile stored(registry.path());
    QVERIFY(stored.open(QIODevice::WriteOnly));
    // Covers the disagreements one by one: of two records for Kept.txt the later wins, "B.pdf"
    // does not match b.pdf because of its case, and gone.txt has no file in the folder.
    stored.write("<list_items><items>"
                 "<OBJECT><key val=\"Kept.txt\"/><id_modif val=\"old\"/><file_source val=\"/a\"/></OBJECT>"
                 "<OBJECT><key val=\"Kept.txt\"/><id_modif val=\"kept\"/><file_source val=\"/src/Kept.txt\"/></OBJECT>"
                 "<OBJECT><key val=\"B.pdf\"/><id_modif val=\"case\"/></OBJECT>"
                 "<OBJECT><key val=\"gone.txt\"/><id_modif val=\"gone\"/></OBJECT>"
                 "</items></list_items>");
    stored.close();
    QVERIFY(registry.load(&project));
    QCOMPARE(registry.entries().keys(), QStringList({"Kept.txt", "b.pdf"}));
    ProjectFileEntry entry;
    QVERIFY(registry.find(QStringLiteral("Kept.txt"), entry));
    QCOMPARE(entry.idModif(), QStringLiteral("kept"));
    QCOMPARE(entry.fileSource(), QStringLiteral("/src/Kept.txt"));
    QVERIFY(registry.find(QStringLiteral("b.pdf"), entry));
    // b.pdf is on disk without a matching record, so it gets a new identifier and an empty source.
    QVERIFY(!entry.idModif().isEmpty() && entry.idModif() != QLatin1String("case"));
    QVERIFY(entry.fileSource().isEmpty());

    // There is no a.doc in the folder; insert and save accept it all the same, since the
    // comparison with the folder belongs to load.
    ProjectFileEntry added;
    added.setKey(QStringLiteral("a.doc"));
    registry.insert(added);
    QVERIFY(registry.save());
    QFile written(registry.path());
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    // Ascending code-unit order: upper case first.
    QVERIFY(text.indexOf("Kept.txt") < text.indexOf("a.doc"));
    // An absent name gives -1 from indexOf, so a missing b.pdf would fail here too.
    QVERIFY(text.indexOf("a.doc") < text.indexOf("b.pdf"));
    QVERIFY(!text.contains("gone.txt"));

    // A new identifier for a registered file only; the source stays.
    registry.renewIdModif(QStringLiteral("Kept.txt"));
    QVERIFY(registry.find(QStringLiteral("Kept.txt"), entry));
    QVERIFY(!entry.idModif().isEmpty() && entry.idModif() != QLatin1String("kept"));
    QCOMPARE(entry.fileSource(), QStringLiteral("/src/Kept.txt"));
    // Renewing an unknown key must not create an entry for it.
    registry.renewIdModif(QStringLiteral("unknown.txt"));
    QVERIFY(!registry.find(QStringLiteral("unknown.txt"), entry));
}

QV_TEST_GUILESS_MAIN(TestProjectFileRegistry)
#include "tst_ProjectFileRegistry.moc"
