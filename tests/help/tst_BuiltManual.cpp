/*
 * Runs the installed help collection through Qt's help engine and the program's HelpWindow and
 * compares the result with the sources the manual is made from. initTestCase copies the collection
 * to a temporary folder and leaves its path in collectionFile; the later tests open that copy,
 * each with an engine or window of its own. The expected topics are read from the host
 * configuration, the outline and the page folders, so a new host or outline entry is checked
 * without a change here. The build has to have installed the manual and the translations
 * beforehand.
 */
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
#include <QTextDocument>
#include <QTranslator>

// The program's own manual as the build installs it beside the program: both languages, a page
// for every topic the program asks for, and a search that keeps to the chosen language.
class TestBuiltManual : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles();
    void everyTopicInBothLanguages();
    void everyOutlineTopicInBothLanguages();
    void tlsChoicesNamedInEveryLanguage();
    void searchKeepsToTheLanguage_data();
    void searchKeepsToTheLanguage();
    void windowOffersCompile();

private:
    // The topic names the program shows help for: its fixed ones and every shipped host's code.
    static QStringList topicNames();
    static QString title(const QByteArray &page);

    // Lives as long as the test object and is deleted with it, so it outlasts the engines, which
    // are locals of the test functions.
    QTemporaryDir copy;
    // Path of the copied manual.qhc, empty until initTestCase has run.
    QString collectionFile;
};

void TestBuiltManual::initTestCase()
{
    // The engine writes into its collection, so it works on a copy.
    const QString installed = QStringLiteral(QV_BUILD_DIR "/datas/doc/");
    // The collection only registers the .qch files and the pages are inside those, so all three go
    // to the same folder. A failure here makes Qt Test skip the test functions.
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
    // These are the namespaces that the qthelp addresses in the later tests start with. They are
    // sorted since the check is about which ones exist, not their order.
    QStringList registered = engine.registeredDocumentations();
    registered.sort();
    QCOMPARE(registered, QStringList({ "quorvastelle.manual.en", "quorvastelle.manual.fr" }));
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QStringList filters = engine.customFilters();
    QT_WARNING_POP
    filters.sort();
    // The search rows and windowOffersCompile select a language by exactly these filter names.
    QCOMPARE(filters, QStringList({ "quorvastelle en", "quorvastelle fr" }));
}

QStringList TestBuiltManual::topicNames()
{
    QStringList names{ "tessaline_settings", "ebusiness", "generalauto", "general_manuelle", "multisite", "database" };
    const QString hosts = QString::fromUtf8(fileBytes(QStringLiteral(QV_SOURCE_DIR "/data/datas/products/host_config.xml")));
    // A code element whose val is abc adds abc. The file is searched as plain text, so val has to
    // follow the element name after one space, and an empty val is passed over.
    const QRegularExpression code(QStringLiteral("<code val=\"([^\"]+)\""));
    for (auto it = code.globalMatch(hosts); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

QString TestBuiltManual::title(const QByteArray &page)
{
    // The dot stops at a line end, so the title has to stand on one line. A page without a title
    // gives an empty string, as does a page the engine doesn't have, whose data is empty.
    const QRegularExpression pattern(QStringLiteral("<title>(.*)</title>"));
    return pattern.match(QString::fromUtf8(page)).captured(1).trimmed();
}

void TestBuiltManual::everyTopicInBothLanguages()
{
    QHelpEngineCore engine(collectionFile);
    QVERIFY(engine.setupData());
    const QStringList names = topicNames();
    // topicNames starts with six fixed names, so a seventh shows that the pattern found at least
    // one host. Without this check the loop would pass on the fixed names alone.
    QVERIFY(names.size() > 6);
    for (const QString &name : names) {
        const QString english = title(engine.fileData(QUrl(QStringLiteral("qthelp://quorvastelle.manual.en/doc/%1.html").arg(name))));
        const QString french = title(engine.fileData(QUrl(QStringLiteral("qthelp://quorvastelle.manual.fr/doc/%1.html").arg(name))));
        QVERIFY2(!english.isEmpty() && !french.isEmpty(), qPrintable(name));
        // Equal titles count as an untranslated page, so a topic needs a different title in each
        // language even where one word would serve both.
        QVERIFY2(english != french, qPrintable(name + QStringLiteral(": ") + english));
    }
    // The home page is the first entry of the contents.
    const QByteArray home = engine.fileData(QUrl(QStringLiteral("qthelp://quorvastelle.manual.fr/doc/index.html")));
    QCOMPARE(title(home), QStringLiteral("Bienvenue"));
}

// Every topic of the outline has its page in each language, in that language's words; every topic
// source is reachable from the outline.
void TestBuiltManual::everyOutlineTopicInBothLanguages()
{
    const QString sources = QStringLiteral(QV_SOURCE_DIR "/data/dochelpx/");
    // shared takes the entries without a bar, which must have a page in both languages; outlined
    // takes the entries with a bar as well and serves the check of the source folders.
    QStringList shared;
    QStringList outlined;
    const QStringList lines = QString::fromUtf8(fileBytes(sources + QStringLiteral("manual.toc"))).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString entry = line.trimmed();
        if (!entry.startsWith(QLatin1Char('#')))
            continue;
        // The entry "#editing The canvas" gives "editing": mid(1) drops the mark and section keeps
        // what stands before the first space.
        const QString alias = entry.mid(1).section(QLatin1Char(' '), 0, 0);
        outlined << alias;
        if (!entry.contains(QLatin1Char('|')))
            shared << alias;
    }
    // An outline that yields few or no entries would let the loop over shared pass with hardly a
    // page checked.
    QVERIFY(shared.size() > 40);

    QHelpEngineCore engine(collectionFile);
    QVERIFY(engine.setupData());
    // Gives the page as plain text, so that the length limit below counts what a reader sees and
    // not the tags. A missing page gives an empty text and fails that limit.
    auto text = [&engine](const QString &language, const QString &alias) {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(
            engine.fileData(QUrl(QStringLiteral("qthelp://quorvastelle.manual.%1/doc/%2.html").arg(language, alias)))));
        return document.toPlainText();
    };
    for (const QString &alias : std::as_const(shared)) {
        const QString english = text(QStringLiteral("en"), alias);
        const QString french = text(QStringLiteral("fr"), alias);
        // A topic says what it does: more than a title and a line or two.
        QVERIFY2(english.size() > 300 && french.size() > 300, qPrintable(alias));
        QVERIFY2(english != french, qPrintable(alias));
    }
    // The other direction: a page file in a language folder whose name is not an alias in the
    // outline fails.
    for (const QString &language : { "en", "fr" }) {
        const QStringList pages = QDir(sources + language).entryList({ QStringLiteral("*.html") }, QDir::Files);
        for (const QString &page : pages)
            QVERIFY2(outlined.contains(QFileInfo(page).completeBaseName()), qPrintable(language + QLatin1Char('/') + page));
    }
}

// The hosting page of every language of the manual names the two TLS choices of the hosting
// properties as the interface shows them in that language; the backup page names the one that
// gives TLS up.
void TestBuiltManual::tlsChoicesNamedInEveryLanguage()
{
    QHelpEngineCore engine(collectionFile);
    QVERIFY(engine.setupData());
    const QStringList documentations = engine.registeredDocumentations();
    QVERIFY(!documentations.isEmpty());
    for (const QString &documentation : documentations) {
        // The language is the last part of the namespace: "quorvastelle.manual.fr" gives "fr",
        // which also picks the translation file app_fr.qm.
        const QString language = documentation.section(QLatin1Char('.'), -1);
        QTranslator translator;
        QVERIFY2(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_%1.qm").arg(language)),
                 qPrintable(language));
        // An empty translation means that the source text is what the interface shows. The result
        // is looked for in the page's HTML, not its plain text, so the page has to write the label
        // in bold and letter for letter.
        const auto shown = [&translator](const char *source) {
            const QString text = translator.translate("UIWebSiteProperties", source);
            return QStringLiteral("<b>%1</b>").arg(text.isEmpty() ? QString::fromLatin1(source) : text);
        };
        const auto page = [&](const char *name) {
            return QString::fromUtf8(engine.fileData(
                QUrl(QStringLiteral("qthelp://%1/doc/%2.html").arg(documentation, QLatin1String(name)))));
        };
        const QString hosting = page("general_manuelle");
        QVERIFY2(hosting.contains(shown("Server certificate...")), qPrintable(language));
        QVERIFY2(hosting.contains(shown("FTP without TLS...")), qPrintable(language));
        QVERIFY2(page("backup").contains(shown("FTP without TLS...")), qPrintable(language));
    }
}

void TestBuiltManual::searchKeepsToTheLanguage_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("word");
    // The expected address without the part that both manuals share, or empty if the search must
    // find nothing. It has to begin with the two-letter language and a slash, because the test
    // cuts its language check from it.
    QTest::addColumn<QString>("found");

    // A word of the other language finds nothing; a word of the topic finds the topic, and only
    // pages of the chosen language.
    QTest::newRow("French word, English manual") << "quorvastelle en" << "canevas" << "";
    QTest::newRow("canevas") << "quorvastelle fr" << "canevas" << "fr/doc/editing.html";
    QTest::newRow("canvas") << "quorvastelle en" << "canvas" << "en/doc/editing.html";
    QTest::newRow("album, French") << "quorvastelle fr" << "album" << "fr/doc/comp_album.html";
    QTest::newRow("boutique") << "quorvastelle fr" << "boutique" << "fr/doc/comp_shop.html";
    QTest::newRow("menu, French") << "quorvastelle fr" << "menu" << "fr/doc/comp_menu.html";
    QTest::newRow("formulaire") << "quorvastelle fr" << "formulaire" << "fr/doc/comp_form.html";
    QTest::newRow("FTP, French") << "quorvastelle fr" << "FTP" << "fr/doc/publishing.html";
    QTest::newRow("album, English") << "quorvastelle en" << "album" << "en/doc/comp_album.html";
    QTest::newRow("shop") << "quorvastelle en" << "shop" << "en/doc/comp_shop.html";
    QTest::newRow("menu, English") << "quorvastelle en" << "menu" << "en/doc/comp_menu.html";
    QTest::newRow("form") << "quorvastelle en" << "form" << "en/doc/comp_form.html";
    QTest::newRow("FTP, English") << "quorvastelle en" << "FTP" << "en/doc/publishing.html";
}

void TestBuiltManual::searchKeepsToTheLanguage()
{
    QFETCH(QString, filter);
    QFETCH(QString, word);
    QFETCH(QString, found);

    QHelpEngine engine(collectionFile);
    QVERIFY(engine.setupData());
    // search() is given only the word, so the language has to be set on the engine before it is
    // called.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    engine.setCurrentFilter(filter);
    QT_WARNING_POP
    QHelpSearchEngine *search = engine.searchEngine();
    // Each spy is made before the call it watches, so that a signal sent early is not missed. The
    // waits end at the signal or fail after 120000 ms, two minutes.
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    search->reindexDocumentation();
    QVERIFY(indexed.wait(120000));
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    search->search(word);
    QVERIFY(searched.wait(120000));

    QStringList urls;
    // Fetches all results from 0 up to the count, so a page of the wrong language is noticed
    // however low it ranks.
    for (const QHelpSearchResult &result : search->searchResults(0, search->searchResultCount()))
        urls << result.url().toString();
    if (found.isEmpty()) {
        QCOMPARE(urls, QStringList());
        return;
    }
    const QString prefix = QStringLiteral("qthelp://quorvastelle.manual.");
    QVERIFY2(urls.contains(prefix + found), qPrintable(urls.join(QLatin1Char(' '))));
    // "fr/doc/editing.html" gives "fr/". The slash makes the whole language name count, not just
    // its beginning.
    const QString manual = prefix + found.left(3);
    for (const QString &url : std::as_const(urls))
        QVERIFY2(url.startsWith(manual), qPrintable(url));
}

void TestBuiltManual::windowOffersCompile()
{
    const QString sources = QStringLiteral(QV_BUILD_DIR "/dochelpx/");
    // Checked ahead of the window, so that a build without the generators is reported as such.
    for (const QString &tool : { "bin/qhelpgenerator", "bin/qcollectiongenerator" })
        QVERIFY(QFileInfo(sources + tool).isExecutable());
    HelpWindow window(collectionFile, nullptr);
    window.setSourceFolder(sources);
    // An action's visibility is its own property, so this holds although the window is not shown
    // yet. The action and the viewer are found by object name, and renaming either in HelpWindow
    // breaks this test.
    QVERIFY(window.findChild<QAction *>(QStringLiteral("aCompile"))->isVisible());

    // The French page with the picture, as a user sees it.
    window.setCurrentFilter(QStringLiteral("quorvastelle fr"));
    auto *viewer = window.findChild<QTextBrowser *>(QStringLiteral("hvHelp"));
    // The home page may arrive only once events have run, hence the retrying comparison. It has to
    // be there before the next step, which gives a bare file name and expects the page of the
    // French manual.
    QTRY_COMPARE(viewer->source(), QUrl(QStringLiteral("qthelp://quorvastelle.manual.fr/doc/index.html")));
    window.setSource(QUrl(QStringLiteral("editing.html")));
    QCOMPARE(viewer->source(), QUrl(QStringLiteral("qthelp://quorvastelle.manual.fr/doc/editing.html")));
    QVERIFY(viewer->toPlainText().contains(QStringLiteral("canevas libre")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The picture is saved only if the variable names a folder; no check depends on it.
    const QString folder = qEnvironmentVariable("QV_HELP_GRABS");
    if (!folder.isEmpty())
        window.grab().save(folder + QStringLiteral("/manual_editing_fr.png"));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output is included here, after the
// class it needs to see.
QV_TEST_MAIN(TestBuiltManual)
#include "tst_BuiltManual.moc"
