#include "app/ProgramStartup.h"

#include "support/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The built program installed with "cmake --install" into a temporary prefix, as a user would
// install it, then looked at as the installed program and the desktop see it.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void programFindsItsLibrary();
    void programFindsItsData();
    void desktopEntry();

private:
    QTemporaryDir top;
    // A blank in the prefix, as in a home folder's "My programs".
    QString prefix;
};

void TestInstall::initTestCase()
{
    QVERIFY(top.isValid());
    prefix = top.path() + QStringLiteral("/my programs");
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(QV_CMAKE), {QStringLiteral("--install"), QStringLiteral(QV_BUILD_DIR),
                                             QStringLiteral("--prefix"), prefix});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TestInstall::programFindsItsLibrary()
{
    const QString program = prefix + QStringLiteral("/bin/quorvastelle");
    QVERIFY(QFileInfo(program).isExecutable());
    // The installed program loads the installed library, never the build's.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {program});
    QVERIFY(ldd.waitForFinished(30000));
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    QVERIFY2(!libraries.contains(QLatin1String("not found")), qPrintable(libraries));
    QVERIFY2(!libraries.contains(QLatin1String(QV_BUILD_DIR)), qPrintable(libraries));
    const qsizetype line = libraries.indexOf(QLatin1String("libquorvastelle.so"));
    QVERIFY2(line >= 0, qPrintable(libraries));
    const QString resolved = libraries.mid(line).section(QLatin1String("=> "), 1, 1).section(QLatin1String(" (0x"), 0, 0);
    QVERIFY2(QFileInfo(resolved).canonicalFilePath().startsWith(QFileInfo(prefix).canonicalFilePath() + QLatin1Char('/')),
             qPrintable(libraries));
}

void TestInstall::programFindsItsData()
{
    // What the program reads from its data folder at start and later.
    const QString data = applicationDataFolder(prefix + QStringLiteral("/bin"));
    QCOMPARE(data, prefix + QStringLiteral("/share/quorvastelle"));
    for (const char *file : {"datas/languages/app_en.qm", "datas/languages/app_fr.qm", "datas/languages/qt_fr.qm",
                             "datas/languages/qt_help_fr.qm", "datas/languages/web_fr.qm",
                             "datas/languages/references/app_fr.ts", "datas/doc/manual.qhc", "datas/doc/fr.qch",
                             "datas/products/visit_counter.custom", "dochelpx/fr"})
        QVERIFY2(QFileInfo::exists(data + QLatin1Char('/') + QLatin1String(file)), file);
    // What a build's tests leave in its data folder stays out.
    QVERIFY(!QFileInfo::exists(prefix + QStringLiteral("/share/quorvastelle/tests")));
    QVERIFY(QFileInfo::exists(prefix + QStringLiteral("/share/icons/hicolor/64x64/apps/quorvastelle.png")));
}

void TestInstall::desktopEntry()
{
    const QString entry = prefix + QStringLiteral("/share/applications/quorvastelle.desktop");
    const QByteArray text = fileBytes(entry);
    // The path quoted as the entry's syntax asks, for the blank in it.
    QVERIFY2(text.contains("\nExec=\"" + (prefix + QStringLiteral("/bin/quorvastelle\"\n")).toUtf8()), text.constData());
    QVERIFY(text.contains("\nIcon=quorvastelle\n"));
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY(validate.waitForFinished(30000));
    QVERIFY2(validate.exitCode() == 0 && validate.readAll().trimmed().isEmpty(), qPrintable(entry));
}

QTEST_MAIN(TestInstall)
#include "tst_Install.moc"
