#include "app/ProgramStartup.h"

#include "support/ClosedPort.h"
#include "support/FileBytes.h"
#include "support/ProcessWait.h"
#include "support/RuntimeFolder.h"
#include "support/XvfbServer.h"
#include "support/XwdImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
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
    void installedProgramStarts();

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
    QvTest::startHelper(install, QStringLiteral(QV_CMAKE), {QStringLiteral("--install"), QStringLiteral(QV_BUILD_DIR),
                                                            QStringLiteral("--prefix"), prefix});
    QVERIFY(QvTest::waitForProcess(install));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());
}

void TestInstall::programFindsItsLibrary()
{
    const QString program = prefix + QStringLiteral("/bin/quorvastelle");
    QVERIFY(QFileInfo(program).isExecutable());
    // The installed program loads the installed library, never the build's.
    QProcess ldd;
    QvTest::startHelper(ldd, QStringLiteral("ldd"), {program});
    QVERIFY(QvTest::waitForProcess(ldd));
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
    QvTest::startHelper(validate, QStringLiteral("desktop-file-validate"), {entry});
    QVERIFY(QvTest::waitForProcess(validate));
    QVERIFY2(validate.exitCode() == 0 && validate.readAll().trimmed().isEmpty(), qPrintable(entry));
}

namespace {

int colourCount(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

void TestInstall::installedProgramStarts()
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwd = QStandardPaths::findExecutable(QStringLiteral("xwd"));
    if (xvfb.isEmpty() || xwd.isEmpty())
        QSKIP("Xvfb or xwd is not installed");
    const QString program = prefix + QStringLiteral("/bin/quorvastelle");

    // A first start: a home of its own, and a working folder that is neither the build's nor the prefix's.
    QTemporaryDir home;
    QTemporaryDir elsewhere;
    QVERIFY(home.isValid() && elsewhere.isValid());
    RuntimeFolder runtime;
    QVERIFY(runtime.isValid());
    // The update check at start never leaves the machine.
    QDir(home.path()).mkpath(QStringLiteral(".config/Dalvorinthe"));
    QFile store(home.path() + QStringLiteral("/.config/Dalvorinthe/Quorvastelle.conf"));
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.write("[General]\nupdate_server=" + closedLocalAddress().toLatin1() + "\n");
    store.close();

    XvfbServer server;
    QVERIFY(server.start(QStringLiteral("1024x768x24")));
    const QString name = server.name();

    // Nothing in the environment leads to the build folder.
    QProcessEnvironment environment;
    const QProcessEnvironment inherited = QProcessEnvironment::systemEnvironment();
    for (const QString &key : inherited.keys()) {
        if (!inherited.value(key).contains(QLatin1String(QV_BUILD_DIR)))
            environment.insert(key, inherited.value(key));
    }
    environment.insert(QStringLiteral("DISPLAY"), name);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // English, whatever the machine's language.
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setWorkingDirectory(elsewhere.path());
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    QvTest::startHelper(editor, program, {});
    QVERIFY(QvTest::waitForStart(editor));
    const auto stopEditor = qScopeGuard([&] {
        editor.terminate();
        QvTest::waitForProcess(editor);
    });

    // It works in the installed data folder and loads its translations from there.
    const QString proc = QStringLiteral("/proc/%1/").arg(editor.processId());
    const QString data = QFileInfo(prefix + QStringLiteral("/share/quorvastelle")).canonicalFilePath();
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(proc + QStringLiteral("cwd")).symLinkTarget(), data, 10000);
    auto mapped = [&proc] {
        QFile maps(proc + QStringLiteral("maps"));
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(mapped().contains(data.toUtf8() + "/datas/languages/app_en.qm"), 10000);
    QVERIFY(!mapped().contains(QByteArrayLiteral(QV_BUILD_DIR "/")));

    // The first start asks for a web space. The chooser is found by its title, which comes from
    // those translations; its window is dumped on its own, as a bare screen without window
    // manager shows a modal window black in a dump of the whole screen.
    auto dump = [&](const QStringList &which) {
        QProcess shot;
        QvTest::startHelper(shot, xwd, QStringList{QStringLiteral("-silent"), QStringLiteral("-display"), name} + which);
        return QvTest::waitForProcess(shot) && shot.exitCode() == 0 ? shot.readAllStandardOutput() : QByteArray();
    };
    QByteArray chooserDump;
    QImage chooser;
    QImage previous;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < QvTest::processWait()) {
        chooserDump = dump({QStringLiteral("-name"), QStringLiteral("Web spaces")});
        chooser = readXwd(chooserDump);
        if (!chooser.isNull() && chooser == previous && colourCount(chooser, chooser.rect()) > 16)
            break;
        previous = chooser;
        QTest::qWait(300);
    }
    QVERIFY2(!chooser.isNull(), "no web space chooser on the screen");
    QImage screen = readXwd(dump({QStringLiteral("-root")}));
    QVERIFY(!screen.isNull());
    QCOMPARE(editor.state(), QProcess::Running);

    // The picture of the screen with the chooser where it stands.
    const auto field = [&chooserDump](int index) { return qFromBigEndian<qint32>(chooserDump.constData() + index * 4); };
    const QPoint place(field(22), field(23));
    for (int y = 0; y < chooser.height(); ++y)
        for (int x = 0; x < chooser.width(); ++x)
            if (screen.rect().contains(place + QPoint(x, y)))
                screen.setPixel(place + QPoint(x, y), chooser.pixel(x, y));
    screen.save(QStringLiteral(QV_BUILD_DIR "/tests/installed_program_screenshot.png"));

    // The main window behind, with its menu bar; the chooser drawn on its white page.
    QVERIFY(colourCount(screen, QRect(0, 0, screen.width(), 120)) > 8);
    QVERIFY(chooser.width() > 300 && chooser.height() > 200);
    int white = 0;
    const QRect page(chooser.width() / 2, 0, chooser.width() / 2, chooser.height() - 60);
    for (int y = page.top(); y <= page.bottom(); ++y)
        for (int x = page.left(); x <= page.right(); ++x)
            white += chooser.pixel(x, y) == qRgb(255, 255, 255);
    QVERIFY2(white > page.width() * page.height() / 2, "the web space chooser is not drawn");
    QVERIFY(colourCount(chooser, page) > 8);
}

QV_TEST_MAIN(TestInstall)
#include "tst_Install.moc"
