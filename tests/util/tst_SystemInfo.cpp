#include "util/SystemInfo.h"

#include <QTemporaryDir>
#include <QtTest>

class TestSystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void exePathFromCommand_data();
    void exePathFromCommand();
    void standardFolders();
    void chooserStartFolder_data();
    void chooserStartFolder();
    void defaultBrowserFromDesktop();
    void debugLog();
};

void TestSystemInfo::exePathFromCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");
    QTest::newRow("quoted with argument") << R"("C:\Programs\Web Browser\browser.exe" -- "%1")"
                                          << "C:/Programs/Web Browser/browser.exe";
    QTest::newRow("capital extension") << R"(C:\APPS\BROWSER.EXE %1)" << "C:/APPS/BROWSER.EXE";
    QTest::newRow("no executable") << R"(C:\Apps\browser --url %1)" << "";
    QTest::newRow("parenthesis cuts") << R"("C:\Program Files (x86)\Web\web.exe")" << "/Web/web.exe";
    QTest::newRow("dot in folder cuts") << R"(C:\My.Apps\web.exe)" << "Apps/web.exe";
    QTest::newRow("tilde and dash") << R"(C:\PROGRA~1\web-view\view.exe -nohome)" << "C:/PROGRA~1/web-view/view.exe";
    QTest::newRow("empty") << "" << "";
}

void TestSystemInfo::exePathFromCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, path);
    QCOMPARE(::exePathFromCommand(command), path);
}

void TestSystemInfo::standardFolders()
{
    QCOMPARE(windowsVersionCode(), QStringLiteral("win"));
    QCOMPARE(standardFolder(3), QString());
    QCOMPARE(standardFolder(-1), QString());
    QStandardPaths::setTestModeEnabled(true);
    const QString documents = standardFolder(DocumentsFolder);
    QVERIFY(documents.endsWith(QLatin1Char('/')));
    QCOMPARE(documents, QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) + "/");
    QVERIFY(standardFolder(PicturesFolder).endsWith(QLatin1Char('/')));
    QStandardPaths::setTestModeEnabled(false);
}

void TestSystemInfo::chooserStartFolder_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("expected");
    // Paths under a fresh home folder.
    QTest::newRow("last folder used") << QStringList{ "Pictures", "shots" } << "shots" << "shots/";
    QTest::newRow("last folder gone") << QStringList{ "Pictures" } << "gone" << "Pictures/";
    QTest::newRow("pictures") << QStringList{ "Pictures", "Documents" } << "" << "Pictures/";
    QTest::newRow("no pictures folder: documents") << QStringList{ "Documents" } << "" << "Documents/";
    QTest::newRow("fresh home") << QStringList() << "" << "";
}

void TestSystemInfo::chooserStartFolder()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, last);
    QFETCH(QString, expected);
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    // No user-dirs file: Pictures and Documents are the home's own.
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    for (const QString &folder : existing)
        QVERIFY(QDir(home.path()).mkpath(folder));
    const QString chosen =
        ::chooserStartFolder(PicturesFolder, last.isEmpty() ? QString() : home.path() + '/' + last);
    qputenv("HOME", previousHome);
    qputenv("XDG_CONFIG_HOME", previousConfig);
    // Never the working folder, which is the program's.
    QCOMPARE(chosen, home.path() + '/' + expected);
}

void TestSystemInfo::defaultBrowserFromDesktop()
{
    // The association files of the desktop stand in for the registry.
    QTemporaryDir dir;
    const QString config = dir.path() + "/config";
    const QString data = dir.path() + "/data";
    QDir().mkpath(config);
    QDir().mkpath(data + "/applications");
    const QString program = dir.path() + "/bin/my browser";
    QDir().mkpath(dir.path() + "/bin");
    QFile exe(program);
    QVERIFY(exe.open(QIODevice::WriteOnly));
    exe.write("#!/bin/sh\n");
    exe.close();
    exe.setPermissions(exe.permissions() | QFileDevice::ExeOwner);

    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    qputenv("XDG_CONFIG_DIRS", (dir.path() + "/none").toUtf8());
    qputenv("XDG_DATA_HOME", data.toUtf8());
    qputenv("XDG_DATA_DIRS", (dir.path() + "/none").toUtf8());
    QCOMPARE(defaultBrowserProgram(), QString());

    QFile list(config + "/mimeapps.list");
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("[Added Associations]\nx-scheme-handler/http=other.desktop;\n"
               "[Default Applications]\ntext/html=x.desktop\nx-scheme-handler/http=missing.desktop;web.desktop;\n");
    list.close();
    QFile entry(data + "/applications/web.desktop");
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.write(QByteArray("[Desktop Entry]\nName=Web, the browser\nExec=\"") + program.toUtf8()
                + "\" %u\n[Desktop Action new]\nExec=/bin/false\n");
    entry.close();
    QCOMPARE(defaultBrowserProgram(), program);

    QCOMPARE(programFromDesktopExec(QStringLiteral("sh -c %u")), QStandardPaths::findExecutable(QStringLiteral("sh")));
    QCOMPARE(programFromDesktopExec(QStringLiteral("/no/such/program %u")), QString());
}

void TestSystemInfo::debugLog()
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());

    setDebugLogEnabled(false);
    writeDebugLog(QStringLiteral("lost"));
    QVERIFY(!QFileInfo::exists(dir.path() + "/log.txt"));

    setDebugLogEnabled(true);
    writeDebugLog(QStringLiteral("one "));
    writeDebugLog(QStringLiteral("two"));
    QFile log(dir.path() + "/log.txt");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll(), QByteArray("one two"));
    log.close();
    writeDebugLog(QString(), QString(), true);
    QVERIFY(!log.exists());

    writeDebugLog(QString(), QStringLiteral("logs/x.txt"), true);
    QVERIFY(QFileInfo(dir.path() + "/logs/x.txt").isFile());
    QCOMPARE(QFileInfo(dir.path() + "/logs/x.txt").size(), 0);
    writeDebugLog(QStringLiteral("old"), QStringLiteral("logs/x.txt"));
    writeDebugLog(QStringLiteral("new"), QStringLiteral("logs/x.txt"), true);
    QFile x(dir.path() + "/logs/x.txt");
    QVERIFY(x.open(QIODevice::ReadOnly));
    QCOMPARE(x.readAll(), QByteArray("new"));

    setDebugLogEnabled(false);
    QDir::setCurrent(before);
}

QV_TEST_GUILESS_MAIN(TestSystemInfo)
#include "tst_SystemInfo.moc"
