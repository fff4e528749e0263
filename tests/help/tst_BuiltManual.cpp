#include "help/HelpWindow.h"

#include "FileBytes.h"

#include <QtTest>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

// The program's own manual as the build installs it beside the program: both languages, a page
// for every topic the program asks for, and a search that keeps to the chosen language.
class TestBuiltManual : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles();
    void everyTopicInBothLanguages();
    void searchKeepsToTheLanguage_data();
    void searchKeepsToTheLanguage();
    void windowOffersCompile();

private:
    // The topic names the program shows help for: its fixed ones and every shipped host's code.
    static QStringList topicNames();
    static QString title(const QByteArray &page);

    QTemporaryDir copy;
    QString collectionFile;
};

void TestBuiltManual::initTestCase()
{
    // The engine writes into its collection, so it works on a copy.
    const QString installed = QStringLiteral(QV_BUILD_DIR "/datas/doc/");
    for (const QString &name : { "manual.qhc", "en.qch", "fr.qch" }) {
        QVERIFY2(QFile::exists(installed + name), qPrintable(installed + name));
        QVERIFY(QFile::copy(installed + name, copy.filePath(name)));
    }
    collectionFile = copy.filePath(QStringLiteral("manual.qhc"));
}

void TestBuiltManual::installedFiles()
{
    QHelpEngineCore engine(collectionFile);
    QVERIFY(engine.setupData());
    QStringList registered = engine.registeredDocumentations();
    registered.sort();
    QCOMPARE(registered, QStringList({ "quorvastelle.manual.en", "quorvastelle.manual.fr" }));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QStringList filters = engine.customFilters();
    QT_WARNING_POP
    filters.sort();
    QCOMPARE(filters, QStringList({ "quorvastelle en", "quorvastelle fr" }));
}

QStringList TestBuiltManual::topicNames()
{
    QStringList names{ "tessaline_settings", "ebusiness", "generalauto", "general_manuelle", "multisite", "database" };
    const QString hosts = QString::fromUtf8(fileBytes(QStringLiteral(QV_SOURCE_DIR "/data/datas/products/host_config.xml")));
    const QRegularExpression code(QStringLiteral("<code val=\"([^\"]+)\""));
    for (auto it = code.globalMatch(hosts); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

QString TestBuiltManual::title(const QByteArray &page)
{
    const QRegularExpression pattern(QStringLiteral("<title>(.*)</title>"));
    return pattern.match(QString::fromUtf8(page)).captured(1).trimmed();
}

void TestBuiltManual::everyTopicInBothLanguages()
{
    QHelpEngineCore engine(collectionFile);
    QVERIFY(engine.setupData());
    const QStringList names = topicNames();
    QVERIFY(names.size() > 6);
    for (const QString &name : names) {
        const QString english = title(engine.fileData(QUrl(QStringLiteral("qthelp://quorvastelle.manual.en/doc/%1.html").arg(name))));
        const QString french = title(engine.fileData(QUrl(QStringLiteral("qthelp://quorvastelle.manual.fr/doc/%1.html").arg(name))));
        QVERIFY2(!english.isEmpty() && !french.isEmpty(), qPrintable(name));
        QVERIFY2(english != french, qPrintable(name + QStringLiteral(": ") + english));
    }
    // The home page is the first entry of the contents.
    const QByteArray home = engine.fileData(QUrl(QStringLiteral("qthelp://quorvastelle.manual.fr/doc/index.html")));
    QCOMPARE(title(home), QStringLiteral("Bienvenue"));
}

void TestBuiltManual::searchKeepsToTheLanguage_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("found");

    QTest::newRow("French word, French manual") << "quorvastelle fr" << "canevas" << "qthelp://quorvastelle.manual.fr/doc/editing.html";
    QTest::newRow("French word, English manual") << "quorvastelle en" << "canevas" << "";
    QTest::newRow("English word, English manual") << "quorvastelle en" << "canvas" << "qthelp://quorvastelle.manual.en/doc/editing.html";
}

void TestBuiltManual::searchKeepsToTheLanguage()
{
    QFETCH(QString, filter);
    QFETCH(QString, word);
    QFETCH(QString, found);

    QHelpEngine engine(collectionFile);
    QVERIFY(engine.setupData());
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    engine.setCurrentFilter(filter);
    QT_WARNING_POP
    QHelpSearchEngine *search = engine.searchEngine();
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    search->reindexDocumentation();
    QVERIFY(indexed.wait(30000));
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    search->search(word);
    QVERIFY(searched.wait(30000));

    QStringList urls;
    for (const QHelpSearchResult &result : search->searchResults(0, search->searchResultCount()))
        urls << result.url().toString();
    QCOMPARE(urls, found.isEmpty() ? QStringList() : QStringList{ found });
}

void TestBuiltManual::windowOffersCompile()
{
    const QString sources = QStringLiteral(QV_BUILD_DIR "/dochelpx/");
    for (const QString &tool : { "bin/qhelpgenerator", "bin/qcollectiongenerator" })
        QVERIFY(QFileInfo(sources + tool).isExecutable());
    HelpWindow window(collectionFile, nullptr);
    window.setSourceFolder(sources);
    QVERIFY(window.findChild<QAction *>(QStringLiteral("aCompile"))->isVisible());

    // The French page with the picture, as a user sees it.
    window.setCurrentFilter(QStringLiteral("quorvastelle fr"));
    auto *viewer = window.findChild<QTextBrowser *>(QStringLiteral("hvHelp"));
    QTRY_COMPARE(viewer->source(), QUrl(QStringLiteral("qthelp://quorvastelle.manual.fr/doc/index.html")));
    window.setSource(QUrl(QStringLiteral("editing.html")));
    QCOMPARE(viewer->source(), QUrl(QStringLiteral("qthelp://quorvastelle.manual.fr/doc/editing.html")));
    QVERIFY(viewer->toPlainText().contains(QStringLiteral("canevas libre")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString folder = qEnvironmentVariable("QV_HELP_GRABS");
    if (!folder.isEmpty())
        window.grab().save(folder + QStringLiteral("/manual_editing_fr.png"));
}

QTEST_MAIN(TestBuiltManual)
#include "tst_BuiltManual.moc"
