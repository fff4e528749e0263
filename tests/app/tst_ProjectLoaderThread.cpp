/*
 * Checks that opening a site a second time changes neither its files nor its modification ids,
 * even when no version file can be read. The test creates a site, optionally blanks the version
 * stored in it, then opens it twice through the loader. siteFiles() takes a snapshot of the bytes
 * on disk before, between and after the openings, and openSite() returns the ids seen in memory.
 * The folder passed to both helpers must end with a slash, since file names are appended directly.
 */
#include "app/ProjectLoaderThread.h"
#include "app/VersionEntry.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

#include "support/TempHome.h"

#include <QDirIterator>
#include <QtTest>

namespace {

// Every file of the site's pages and its project file, by path relative to the site.
QMap<QString, QByteArray> siteFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder + QStringLiteral("web_pages"), QDir::Files, QDirIterator::Subdirectories);
    QStringList paths{ folder + QStringLiteral("web_project.xml") };
    while (it.hasNext())
        paths.append(it.next());
    for (const QString &path : std::as_const(paths)) {
        QFile file(path);
        // A file that cannot be opened is left out of the map, so it shows up later as a missing
        // key.
        if (file.open(QIODevice::ReadOnly))
            files.insert(root.relativeFilePath(path), file.readAll());
    }
    return files;
}

// Opens the site as the editor does on an ordinary load; the pages' modification ids by name.
QMap<QString, QString> openSite(const QString &folder)
{
    QMap<QString, QString> ids;
    WebProject project;
    if (!project.open(folder, false))
        return ids;
    ProjectLoaderThread loader(nullptr, &project, false, QString());
    // Does the loading before it returns, so the ids below are read from a loaded project without
    // waiting for a thread.
    loader.runInCallingThread();
    for (const QString &name : project.getPagesList(WebProject::PageListPages | WebProject::PageListTemplates))
        ids.insert(name, project.getPage(name)->modificationId());
    ids.insert(QStringLiteral("project"), project.modificationId());
    return ids;
}

} // namespace

class TestProjectLoaderThread : public QObject
{
    Q_OBJECT

private slots:
    void openingWithoutTheDataFolderRewritesNothing_data();
    void openingWithoutTheDataFolderRewritesNothing();
};

void TestProjectLoaderThread::openingWithoutTheDataFolderRewritesNothing_data()
{
    QTest::addColumn<bool>("versioned");
    QTest::newRow("site of this version") << true;
    // Brought up to date once, on the first open, and left alone after.
    QTest::newRow("site saved before versions were kept") << false;
}

void TestProjectLoaderThread::openingWithoutTheDataFolderRewritesNothing()
{
    QFETCH(bool, versioned);
    // The working folder holds no data folder: no version file can be read.
    TempHome home;
    QVERIFY(home.isValid());
    QVERIFY(!QFile::exists(QStringLiteral("datas/products")));
    const QString folder = home.work() + QStringLiteral("/site/");
    QVERIFY(QDir().mkpath(folder));
    {
        WebProject project;
        QVERIFY(project.open(folder, true));
        project.loadVirtualDirectories(false);
        QCOMPARE(project.newPage(false, true), QStringLiteral("0.wpml"));
        QCOMPARE(project.newPage(false, true), QStringLiteral("1.wpml"));
        QVERIFY(!project.newPage(true, true).isEmpty());
        // The site's library entries, as the program lists them when it creates a site.
        project.webLibraries()->update();
        QVERIFY(project.saveProject());
        QCOMPARE(project.versionUsed(), installedVersionNumber());
    }
    if (!versioned) {
        QFile file(folder + QStringLiteral("web_project.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray xml = file.readAll();
        file.close();
        const QByteArray stamped = "<version_tessaline_used val=\"" + installedVersionNumber().toUtf8() + "\"/>";
        // Without this check a change in how the version is written would turn the replacement
        // into a no-op, and the row would test a versioned site again.
        QVERIFY(xml.contains(stamped));
        xml.replace(stamped, "<version_tessaline_used val=\"\"/>");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed, and its buffer written out, when it goes out of scope, which is
        // before siteFiles() reads it.
        file.write(xml);
    }
    const QMap<QString, QByteArray> made = siteFiles(folder);
    for (const QString &page : {QStringLiteral("web_pages/0.wpml"), QStringLiteral("web_pages/1.wpml")})
        QVERIFY2(made.contains(page), qPrintable(QStringList(made.keys()).join(QLatin1Char(' '))));

    const QMap<QString, QString> first = openSite(folder);
    // Two pages, one template and the "project" entry.
    QCOMPARE(first.size(), 4);
    const QMap<QString, QByteArray> afterFirst = siteFiles(folder);
    if (versioned)
        QCOMPARE(afterFirst, made);
    else
        QVERIFY(afterFirst.value(QStringLiteral("web_project.xml")) != made.value(QStringLiteral("web_project.xml")));

    const QMap<QString, QString> second = openSite(folder);
    QCOMPARE(second, first);
    const QMap<QString, QByteArray> afterSecond = siteFiles(folder);
    for (auto it = afterFirst.cbegin(); it != afterFirst.cend(); ++it)
        QVERIFY2(afterSecond.value(it.key()) == it.value(), qPrintable(it.key()));
    // The loop walks only the files of the earlier snapshot; the size reveals any that were added
    // since.
    QCOMPARE(afterSecond.size(), afterFirst.size());
    // Guards the versionUsed() comparison above, which two empty strings would also satisfy.
    QVERIFY(!installedVersionNumber().isEmpty());
}

QV_TEST_MAIN(TestProjectLoaderThread)
#include "tst_ProjectLoaderThread.moc"
