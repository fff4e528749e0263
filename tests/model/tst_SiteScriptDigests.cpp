#include "support/FileBytes.h"
#include "support/ProcessWait.h"

#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "shop/MarketPrintForm.h"

#include <QCryptographicHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace site_script_digests {

// A file the installation sends into sites: the number sites follow it by ("-" for none) and
// the SHA-256 of its bytes.
struct Published
{
    QString number;
    QString digest;
    QString raise; // where its number is raised
};

const QString kResources = QStringLiteral(QV_BUILD_DIR "/datas/resources_project/");

QString digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("missing");
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
}

// Every library file and PHP script of the build, by its path below the data folder's
// resources_project, with the number a site made before follows it by.
QMap<QString, Published> builtScripts()
{
    QMap<QString, Published> scripts;
    WebProject project;
    project.generalSettings().setHasWebRenderingFlash(true);
    project.generalSettings().setHasMobileVersion(true);
    WebLibraries libraries;
    libraries.setOwner(&project);
    libraries.update();
    QStringList refs;
    for (const MultilangReference &entry : libraries.libraries())
        refs << entry.getRef();
    // Sent only to hosts that protect the site's database folder.
    refs << QStringLiteral("tessaline_private/php/_.htaccess");
    const QString folder = WebLibraries::libraryFolder();
    for (const QString &ref : std::as_const(refs)) {
        // The copy a site's next publication sends: its newest numbered copy, else the file itself.
        MultilangReference entry(ref);
        entry.setPublication(ref);
        QString number = QStringLiteral("-");
        QString source = ref;
        if (WebLibraries::scanLatestVersion(folder, entry)) {
            source = entry.modification();
            const QString name = source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
            const qsizetype at = name.indexOf(QLatin1Char('@'));
            const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
            number = name.mid(at + 1, dot > at ? dot - at - 1 : -1);
        }
        scripts.insert(QStringLiteral("file_resources/") + ref,
                       {number, digestOf(folder + source),
                        QStringLiteral("QV_RUNTIME_VERSIONS in cmake/SiteRuntime.cmake")});
    }
    // The order form and the form script reach sites by their content versions.
    const QString form = QString::number(MarketPrintForm(QStringLiteral("php")).contentVersion());
    for (const char *path :
         {"market_print_form/vrenk_market_print_form.php", "market_print_form/templates/market_global_form.html"})
        scripts.insert(QLatin1String(path), {form, digestOf(kResources + QLatin1String(path)),
                                             QStringLiteral("MarketPrintForm::contentVersion")});
    // The form script's version as a form saves it, read through the class factory.
    const std::unique_ptr<XmlMapping> formData(XmlMapping::createInstance(QStringLiteral("VrenkDataForm")));
    const QRegularExpressionMatch version =
        QRegularExpression(QStringLiteral("<php_file_form_post>.*?<version val=\"(\\d+)\"/>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(formData ? formData->toString(QStringLiteral("form")) : QString());
    const QString prologue = QStringLiteral("form_post/vrenk_form_post.php");
    scripts.insert(prologue, {version.hasMatch() ? version.captured(1) : QStringLiteral("unknown"),
                              digestOf(kResources + prologue),
                              QStringLiteral("the version in FormPostScriptFile's constructor")});
    return scripts;
}

// A list's lines, "path number digest", by path; comments and blank lines left out.
QMap<QString, Published> listed(const QString &path)
{
    QMap<QString, Published> lines;
    for (const QByteArray &line : fileBytes(path).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3 && !line.startsWith('#'))
            lines.insert(QString::fromUtf8(fields.at(0)),
                         {QString::fromUtf8(fields.at(1)), QString::fromUtf8(fields.at(2)), {}});
    }
    return lines;
}

QString lineOf(const QString &path, const Published &script)
{
    return path + QLatin1Char(' ') + script.number + QLatin1Char(' ') + script.digest;
}

// The numbered library files the build makes, as cmake/SiteRuntime.cmake lists them: each path
// below the library folder with the number of its one copy.
QMap<QString, QString> numberedInTheSources()
{
    QMap<QString, QString> numbers;
    const QString text = QString::fromUtf8(fileBytes(QStringLiteral(QV_SOURCE_DIR "/cmake/SiteRuntime.cmake")));
    const QString list = QRegularExpression(QStringLiteral("set\\(QV_RUNTIME_VERSIONS\\s([^)]*)\\)")).match(text).captured(1);
    static const QRegularExpression entry(QStringLiteral("\"([^\"|]+)\\|(\\d+)\""));
    for (auto it = entry.globalMatch(list); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        numbers.insert(match.captured(1), match.captured(2));
    }
    return numbers;
}

// The names of the numbered copies of a library file in its folder, whatever their number.
QStringList copiesOf(const QString &folder, const QString &path)
{
    const QFileInfo file(folder + path);
    return QDir(file.absolutePath())
        .entryList({file.completeBaseName() + QStringLiteral("@*.") + file.suffix()}, QDir::AllEntries, QDir::Name);
}

} // namespace site_script_digests

using namespace site_script_digests;

// Sites made before get a library file or PHP script again only when the number they follow it
// by rises: a file whose bytes changed under the same number never reaches them.
class TestSiteScriptDigests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void changedScriptsRaiseTheirNumber();
    void changedSinceTheEarlierRelease();
    void onlyTheCurrentNumberedCopies();
    void copiesUnderOtherNumbersGo();

private:
    QString m_previousFolder;
};

void TestSiteScriptDigests::initTestCase()
{
    m_previousFolder = QDir::currentPath();
    // The library folder is found relative to the program's folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestSiteScriptDigests::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

// The committed list holds each file's number and digest; every line the build makes is
// written to site_script_digests.txt in the build folder, to take over once the numbers rose.
void TestSiteScriptDigests::changedScriptsRaiseTheirNumber()
{
    const QMap<QString, Published> built = builtScripts();
    const QString listPath = QStringLiteral(QV_TEST_DATA "/site_script_digests.txt");
    const QMap<QString, Published> list = listed(listPath);
    QStringList current;
    for (auto it = built.cbegin(); it != built.cend(); ++it)
        current << lineOf(it.key(), it.value());
    QVERIFY(writeFileBytes(QStringLiteral(QV_BUILD_DIR "/site_script_digests.txt"),
                           (current.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()));
    QVERIFY2(!list.isEmpty(), qPrintable(listPath));
    QStringList faults;
    for (auto it = built.cbegin(); it != built.cend(); ++it) {
        const QString line = lineOf(it.key(), it.value());
        QVERIFY2(it.value().digest != QLatin1String("missing"), qPrintable(it.key()));
        const auto known = list.constFind(it.key());
        if (known == list.cend()) {
            faults << QStringLiteral("%1 is not listed: list it as \"%2\"").arg(it.key(), line);
        } else if (known->number == it.value().number && known->digest != it.value().digest) {
            const bool numbered = it.value().number != QLatin1String("-");
            faults << QStringLiteral("%1 changed while sites made before hold it under the number %2 (listed %3, "
                                     "built %4): they would never get it. %5 (%6), then list it as \"%7\"")
                          .arg(it.key(), it.value().number, known->digest.left(12), it.value().digest.left(12),
                               numbered ? QStringLiteral("Raise its number") : QStringLiteral("Give it a numbered copy"),
                               it.value().raise,
                               lineOf(it.key(), {numbered ? QString::number(it.value().number.toInt() + 1)
                                                          : QStringLiteral("1"),
                                                 it.value().digest, {}}));
        } else if (known->number != it.value().number) {
            const bool lower = it.value().number == QLatin1String("-")
                               || (known->number != QLatin1String("-") && it.value().number.toInt() < known->number.toInt());
            faults << (lower ? QStringLiteral("%1: its number went down from %2 to %3, which sites never follow")
                                   .arg(it.key(), known->number, it.value().number)
                             : QStringLiteral("%1: its number rose from %2: list it as \"%3\"").arg(it.key(), known->number, line));
        }
    }
    for (auto it = list.cbegin(); it != list.cend(); ++it) {
        if (!built.contains(it.key()))
            faults << QStringLiteral("%1 is listed but no longer built: take its line out").arg(it.key());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(QLatin1Char('\n'))));
}

// The files as the earlier release sent them: each that differs now has risen.
void TestSiteScriptDigests::changedSinceTheEarlierRelease()
{
    const QMap<QString, Published> built = builtScripts();
    const QMap<QString, Published> earlier = listed(QStringLiteral(QV_TEST_DATA "/earlier_release_digests.txt"));
    QVERIFY(!earlier.isEmpty());
    QStringList faults;
    for (auto it = earlier.cbegin(); it != earlier.cend(); ++it) {
        const auto now = built.constFind(it.key());
        if (now != built.cend() && now->number == it.value().number && now->digest != it.value().digest)
            faults << QStringLiteral("%1 changed since the earlier release under the same number %2")
                          .arg(it.key(), it.value().number);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The program follows a file's highest numbered copy: in a build folder used before, a copy
// under another number than the sources give, higher after a number was lowered or reverted,
// would be what sites get. The build keeps one copy a file, of the file's own bytes.
void TestSiteScriptDigests::onlyTheCurrentNumberedCopies()
{
    const QMap<QString, QString> numbers = numberedInTheSources();
    QVERIFY(numbers.contains(QStringLiteral("lite/blog/php/kx_dyn_blog.php")));
    const QString folder = WebLibraries::libraryFolder();
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it) {
        const QFileInfo file(it.key());
        const QString copy = file.completeBaseName() + QLatin1Char('@') + it.value() + QLatin1Char('.') + file.suffix();
        QCOMPARE(copiesOf(folder, it.key()), QStringList{copy});
        QCOMPARE(digestOf(folder + file.path() + QLatin1Char('/') + copy), digestOf(folder + it.key()));
    }
}

// What the build runs to keep them: every other copy goes, higher or lower, the file itself stays.
void TestSiteScriptDigests::copiesUnderOtherNumbersGo()
{
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    if (cmake.isEmpty())
        QSKIP("no cmake installed");
    QTemporaryDir folder;
    const QString lite = folder.filePath(QStringLiteral("lite/blog/php/"));
    QVERIFY(QDir().mkpath(lite + QStringLiteral("kx_dyn_blog@3.php")));
    for (const char *name : {"kx_dyn_blog.php", "kx_dyn_blog@1.php", "kx_dyn_blog@7.php", "kx_dyn_blog@8.php",
                             "kx_dyn_blog@12.php", "kx_dyn_blog@x.php", "kx_dyn_blog@8.js", "other@9.php"})
        QVERIFY(writeFileBytes(lite + QLatin1String(name), name));
    QVERIFY(writeFileBytes(folder.filePath(QStringLiteral("kx_md5@2.js")), "md5"));
    QProcess run;
    QvTest::startHelper(run, cmake,
                        {QStringLiteral("-DCOPIES=") + lite + QStringLiteral("kx_dyn_blog@7.php,")
                             + folder.filePath(QStringLiteral("kx_md5@2.js")),
                         QStringLiteral("-P"), QStringLiteral(QV_SOURCE_DIR "/runtime/keep_copies.cmake")});
    QVERIFY(QvTest::waitForProcess(run));
    QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    QCOMPARE(QDir(lite).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"kx_dyn_blog.php", "kx_dyn_blog@7.php", "kx_dyn_blog@8.js", "other@9.php"}));
    QCOMPARE(fileBytes(lite + QStringLiteral("kx_dyn_blog@7.php")), QByteArray("kx_dyn_blog@7.php"));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("kx_md5@2.js"))));
}

QV_TEST_GUILESS_MAIN(TestSiteScriptDigests)
#include "tst_SiteScriptDigests.moc"
