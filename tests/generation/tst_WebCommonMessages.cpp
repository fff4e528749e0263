/*
 * Checks the message files made for a site: one XML file for all languages and one script per
 * language. MessagesSite joins a project, a request into a temporary folder and a status, and its
 * run() can be repeated over that status to see which files are written again, kept or dropped.
 * The texts are compared with golden files, entry by entry with expected strings, and once by
 * loading the script in a browser. Loaded translations are shared by the whole process, so init()
 * resets them before a test; a test that needs the language "xx" loads it itself.
 */
#include "generation/WebCommonMessages.h"
#include "util/CountryMessages.h"
#include "util/TextPacking.h"
#include "util/Translations.h"

#include "support/HeadlessBrowser.h"
#include "support/SiteFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The test catalogue (tests/generation/data/languages/webmessages_xx.ts) gives the
// language "xx" a quote, a line feed, a line separator, a final backslash and a carriage return.
namespace {

// Ends with a slash because file names are appended to it directly.
const QString kGolden = QStringLiteral(QV_TEST_DATA "/messages/");
const QString kXml = QStringLiteral("vrenk_common_messages.xml");

// The project, the request and the status come from SiteFixture; this adds the work folder and the
// record under test. The status lives as long as the site, so successive runs remember each other.
struct MessagesSite : SiteFixture
{
    QTemporaryDir work;
    WebCommonMessages messages;

    // The number of renderings works as bits: 1 gives the scripts, 2 gives the XML file and 3
    // gives both.
    MessagesSite(int renderings, const QStringList &languages, bool multilingual = true)
        : SiteFixture(renderings)
    {
        project.multilanguage().setMultilanguage(multilingual);
        project.multilanguage().setLanguages(languages);
        // Plain XML can be compared with readable golden files; compressedXml() switches
        // compression on again for itself.
        project.generalSettings().setCompressXmlDatas(false);
        request.WorkPath = work.path() + QLatin1Char('/');
        // As the project's record, which gets its identifier when the project is read.
        messages.touch();
    }

    QString output(const QString &name) const { return work.path() + QLatin1Char('/') + name; }

    // One run of the record, as the generation run makes it, over the same status.
    QStringList run(QStringList *console = nullptr)
    {
        // A new pass for each run over the same status: the pass collects this run's files, while
        // the status knows what earlier runs have made.
        ProjectGeneration pass(nullptr, request, &status);
        // Connected before generate() so that no line is missed. The pointer is captured by value
        // and may be null, in which case the lines are dropped.
        QObject::connect(&pass, &ProjectGeneration::consoleInformations,
                         [console](const QString &line) { if (console) console->append(line); });
        messages.generate(&project, &pass);
        // Names the files that belong to the site after this run, including those that were up to
        // date and not written again.
        return pass.getGeneratedFiles();
    }
};

void loadTestCatalogue()
{
    // The path is a prefix: the language code completes it. init() unloads the catalogue before
    // the next test.
    Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/tests/languages/webmessages_"), {"xx"});
}

QString goldenText(const QString &name)
{
    return readTextFile(kGolden + name);
}

// QV_WRITE_GOLDEN=1 writes the golden files from what the program makes.
void checkGolden(const QString &written, const QString &golden)
{
    // In this mode the new golden is a copy of the output, so the comparison below then proves
    // nothing about the content; the changes have to be read in the golden file itself.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN")) {
        // QFile::copy() refuses to overwrite, so the old golden has to go first.
        QFile::remove(kGolden + golden);
        QVERIFY(QFile::copy(written, kGolden + golden));
    }
    const QString expected = goldenText(golden);
    // Stops on an empty golden and names it, in place of a long text difference. A failure here
    // returns from this helper and not from the calling test, which goes on.
    QVERIFY2(!expected.isEmpty(), qPrintable(golden));
    QV_COMPARE_TEXT(readTextFile(written), expected);
    QCOMPARE(readTextFile(written).toUtf8(), expected.toUtf8());
}

} // namespace

class TestWebCommonMessages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void messageTable();
    void entryForms_data();
    void entryForms();
    void goldenFiles_data();
    void goldenFiles();
    void compressedXml();
    void countryNamesAsEntities();
    void formsPerVersion_data();
    void formsPerVersion();
    void upToDateRunRewritesNothing();
    void removedLanguageOrVersionIsUnregistered();
    void stampRestoredAfterFailure();
    void contentVersion();
    void scriptReadBackInBrowser();
    void shippedCatalogues();
};

void TestWebCommonMessages::init()
{
    // Qt Test calls init() before each test function and each data row. The default language
    // decides which texts a site that is not multilingual gets, so it is set again here.
    Translations::setDefaultLanguage(QStringLiteral("en"));
    Translations::reloadTranslations({});
}

void TestWebCommonMessages::cleanupTestCase()
{
    Translations::reloadTranslations({});
}

void TestWebCommonMessages::messageTable()
{
    const QStringList sources = WebCommonMessages::messageSources();
    QCOMPARE(sources.size(), 145);
    QCOMPARE(sources.at(22), QStringLiteral("label_market_accept_terms"));
    QCOMPARE(sources.at(73), QStringLiteral("label_market_accept_terms"));
    // The same key stands at positions 22 and 73, so 145 entries hold 144 different keys. The list
    // must not be made unique: the positions checked around it would move by one after 73.
    QCOMPARE(QSet<QString>(sources.cbegin(), sources.cend()).size(), 144);
    QCOMPARE(sources.first(), QStringLiteral("Open image link"));
    QCOMPARE(sources.at(124), QStringLiteral("you have to configure SQL settings"));
    // Then the refusals of the form and shop scripts, and what the preview says to a post.
    QCOMPARE(sources.at(139), QStringLiteral("Error:Too many messages"));
    QCOMPARE(sources.at(140), QStringLiteral("Error:Too many messages on the site"));
    QCOMPARE(sources.at(141), QStringLiteral("Error:Needs the published site"));
    // Then the blog's refusals and the shop's word on a copy not sent.
    QCOMPARE(sources.at(142), QStringLiteral("Error:Blog full"));
    QCOMPARE(sources.last(), QStringLiteral("Error:Order copy not sent"));

    const QString xml = WebCommonMessages::messagesText(WebCommonMessages::XmlMode, QStringLiteral("en"));
    // Repeated keys are written as often as they are listed, hence 145 entries and two for the
    // repeated key.
    QCOMPARE(xml.count(QLatin1String("<prop name=")), 145);
    QCOMPARE(xml.count(QLatin1String("<prop name=\"label_market_accept_terms\"")), 2);
    QVERIFY(xml.startsWith(QLatin1String("<prop name=\"Open image link\" v=\"Open image link\"/>\n")));
    const QString script = WebCommonMessages::messagesText(WebCommonMessages::ScriptMode, QStringLiteral("en"));
    // One line feed per entry. Feeds inside a text are written as escapes and the one in a key
    // becomes a space, so they do not add to the count.
    QCOMPARE(script.count(QLatin1Char('\n')), 145);
    // A mode that is neither XML nor script gives an empty text and no error.
    QVERIFY(WebCommonMessages::messagesText(2, QStringLiteral("en")).isEmpty());
}

void TestWebCommonMessages::entryForms_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("script");

    // No catalogue is loaded for "fr", so the source text serves as its own translation.
    QTest::newRow("no catalogue") << "Clear cart" << "fr" << "<prop name=\"Clear cart\" v=\"Clear cart\"/>\n"
                                  << "[\"Clear cart\",\"Clear cart\"],\n";
    // The XML form escapes quote, ampersand, both angle brackets and apostrophe. The script form
    // replaces the double quote alone, which would end the string, by its numeric entity and
    // leaves the others as they are.
    QTest::newRow("quote and markup")
        << "Clear cart" << "xx"
        << "<prop name=\"Clear cart\" v=\"Say &quot;hi&quot; &amp; &lt;go&gt; it&apos;s\"/>\n"
        << "[\"Clear cart\",\"Say &#34;hi&#34; & <go> it's\"],\n";
    // The XML value holds a real line feed; the script holds a backslash and an n, since a quoted
    // script string cannot run over a line end.
    QTest::newRow("line feed") << "Close" << "xx" << "<prop name=\"Close\" v=\"one\ntwo\"/>\n"
                               << "[\"Close\",\"one\\ntwo\"],\n";
    // Older JavaScript engines take U+2028 for a line end inside a string, so the script form
    // turns it into the same escape as a line feed. The XML keeps the character.
    QTest::newRow("line separator") << "Continue" << "xx" << QString::fromUtf8("<prop name=\"Continue\" v=\"one\u2028two\"/>\n")
                                    << "[\"Continue\",\"one\\ntwo\"],\n";
    QTest::newRow("final backslash") << "Back" << "xx" << "<prop name=\"Back\" v=\"C:\\temp\\\"/>\n"
                                     << "[\"Back\",\"C:\\\\temp\\\\\"],\n";
    // A real carriage return becomes the escape \r, while the backslash and n that the translator
    // typed become \\n. The two stay distinct only if backslashes are doubled before the escapes
    // are put in, or in the same pass.
    QTest::newRow("carriage return and written escape")
        << "Order" << "xx" << "<prop name=\"Order\" v=\"a\rb\\n\"/>\n" << "[\"Order\",\"a\\rb\\\\n\"],\n";
    // In the script the line feed of the key becomes a space, while the one in the value stays as
    // an escape. A script that looks up this message has to use the key with the space.
    QTest::newRow("line feed in the key")
        << "This kind of payment is unavailable\n(Php is not supported by this host)" << "en"
        << "<prop name=\"This kind of payment is unavailable\n(Php is not supported by this host)\" "
           "v=\"This kind of payment is unavailable\n(Php is not supported by this host)\"/>\n"
        << "[\"This kind of payment is unavailable (Php is not supported by this host)\","
           "\"This kind of payment is unavailable\\n(Php is not supported by this host)\"],\n";
}

void TestWebCommonMessages::entryForms()
{
    QFETCH(QString, source);
    QFETCH(QString, language);
    QFETCH(QString, xml);
    QFETCH(QString, script);
    loadTestCatalogue();
    QCOMPARE(WebCommonMessages::formatMessage(0, source, language, "WebCommonMessages"), xml);
    QCOMPARE(WebCommonMessages::formatMessage(1, source, language, "WebCommonMessages"), script);
    // As for the whole text, an unknown mode gives an empty entry.
    QVERIFY(WebCommonMessages::formatMessage(5, source, language, "WebCommonMessages").isEmpty());
}

void TestWebCommonMessages::goldenFiles_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("xmlGolden");

    // The list says "fr" but the site is not multilingual, so the list must be ignored and the
    // English golden is expected.
    QTest::newRow("one language") << false << QStringList{"fr"} << "messages_en.xml";
    QTest::newRow("two languages") << true << QStringList{"fr", "en"} << "messages_fr_en.xml";
}

void TestWebCommonMessages::goldenFiles()
{
    QFETCH(bool, multilingual);
    QFETCH(QStringList, languages);
    QFETCH(QString, xmlGolden);
    MessagesSite site(3, languages, multilingual);
    const QStringList files = site.run();
    checkGolden(site.output(kXml), xmlGolden);
    // Not multilingual: the default message language alone.
    if (!multilingual)
        languages = QStringList{site.project.getDefaultLangCode()};
    QCOMPARE(languages.size(), multilingual ? 2 : 1);
    for (const QString &language : std::as_const(languages)) {
        // Each script name carries its language code, while the XML file has one name whatever the
        // languages.
        const QString name = QStringLiteral("kx_common_messages_%1.js").arg(language);
        QVERIFY(files.contains(name));
        checkGolden(site.output(name), QStringLiteral("messages_%1.js").arg(language));
        const QString script = readTextFile(site.output(name));
        // The country table comes first and the messages after it. The last entry keeps its comma,
        // which JavaScript allows before the closing bracket.
        QVERIFY(script.startsWith(QLatin1String("var CONST_KX_COUNTRIES = {codes:['AD','AE',")));
        QVERIFY(script.endsWith(
            QLatin1String("\n[\"Error:Order copy not sent\",\"Error:Order copy not sent\"],\n]\n")));
    }
    // The scripts plus the single XML file: 1 + 1 = 2 files for the first row, 2 + 1 = 3 for the
    // second.
    QCOMPARE(files.size(), languages.size() + 1);
}

void TestWebCommonMessages::compressedXml()
{
    // Renderings 2 asks for the XML alone, the form that compression applies to here.
    MessagesSite site(2, {"fr", "en"});
    site.project.generalSettings().setCompressXmlDatas(true);
    site.run();
    const QString packed = readTextFile(site.output(kXml));
    QVERIFY(packed.startsWith(QLatin1String("v1.0 ")));
    // Packing has to start from the same text as the plain file. That golden is compared, or
    // rewritten, by goldenFiles(), which is declared earlier and so runs first.
    QCOMPARE(packed, compressText(goldenText(QStringLiteral("messages_fr_en.xml"))));
    checkGolden(site.output(kXml), QStringLiteral("messages_fr_en_packed.xml"));
}

void TestWebCommonMessages::countryNamesAsEntities()
{
    // A country name with an accented letter in both forms.
    QString code;
    // Searches the table for a suitable country and so depends on no particular code or wording.
    const QStringList codes = CountryMessages::countryCodes();
    for (const QString &candidate : codes) {
        const QString name = CountryMessages::countryNameFromTable(candidate, QStringLiteral("fr"));
        QString rest = name;
        // With the accented letter taken out, the rest must be plain letters, spaces and hyphens.
        // Then that letter is the only one to be encoded, and the expected text can be made with
        // one replacement.
        rest.remove(QChar(0xE9));
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z -]*$"));
        if (name.contains(QChar(0xE9)) && plain.match(rest).hasMatch()) {
            code = candidate;
            break;
        }
    }
    QVERIFY(!code.isEmpty());
    QString entity = CountryMessages::countryNameFromTable(code, QStringLiteral("fr"));
    // 0xE9 is 233 in decimal, the number used in the entity.
    entity.replace(QChar(0xE9), QLatin1String("&#233;"));

    MessagesSite site(3, {"fr"});
    site.run();
    const QString xml = readTextFile(site.output(kXml));
    const QString script = readTextFile(site.output(QStringLiteral("kx_common_messages_fr.js")));
    QVERIFY2(xml.contains(entity), qPrintable(entity));
    QVERIFY2(script.contains(entity), qPrintable(entity));
    // Stricter than the check of one name: the raw letter may not occur anywhere in either file.
    QVERIFY(!xml.contains(QChar(0xE9)));
    QVERIFY(!script.contains(QChar(0xE9)));
}

void TestWebCommonMessages::formsPerVersion_data()
{
    QTest::addColumn<int>("renderings");
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("HTML only") << 1 << true << QStringList{"fr", "en"}
                               << QStringList{"kx_common_messages_fr.js", "kx_common_messages_en.js"};
    QTest::newRow("Flash only") << 2 << true << QStringList{"fr", "en"} << QStringList{"vrenk_common_messages.xml"};
    // With no language there is no script to write, but the XML file is still made.
    QTest::newRow("no language") << 3 << true << QStringList{} << QStringList{"vrenk_common_messages.xml"};
    // A site that is not multilingual does not need a language list; it falls back to the default
    // language, "en" here.
    QTest::newRow("single language, no language list") << 1 << false << QStringList{}
                                                       << QStringList{"kx_common_messages_en.js"};
}

void TestWebCommonMessages::formsPerVersion()
{
    QFETCH(int, renderings);
    QFETCH(bool, multilingual);
    QFETCH(QStringList, languages);
    QFETCH(QStringList, files);
    MessagesSite site(renderings, languages, multilingual);
    // The order counts here: the XML first, then the scripts in the order of the site's languages.
    QCOMPARE(site.run(), files);
    const QStringList written = QDir(site.work.path()).entryList(QDir::Files);
    // Compared as sets because entryList() sorts by name, which is not the order of generation.
    // This also shows that no unregistered file was written.
    QCOMPARE(QSet<QString>(written.cbegin(), written.cend()), QSet<QString>(files.cbegin(), files.cend()));
    // Without languages the XML file holds its declaration line and nothing else.
    if (renderings != 1 && languages.isEmpty())
        QCOMPARE(readTextFile(site.output(kXml)), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
}

void TestWebCommonMessages::upToDateRunRewritesNothing()
{
    MessagesSite site(3, {"fr", "en"});
    QStringList console;
    const QStringList first = site.run(&console);
    QCOMPARE(first.size(), 3);
    QVERIFY(console.contains(QStringLiteral("vrenk_common_messages.xml updated !")));
    QCOMPARE(console.filter(QStringLiteral("kx_common_messages_")).size(), 2);
    // With the files gone, whatever is in the folder after the next run was written by that run.
    for (const QString &name : first)
        QVERIFY(QFile::remove(site.output(name)));

    console.clear();
    // Whether a form is up to date is decided from the status and not from the folder: the names
    // are still returned, but nothing is written or reported, even though the files are missing.
    QCOMPARE(site.run(&console), first);
    QVERIFY(console.isEmpty());
    QVERIFY(QDir(site.work.path()).entryList(QDir::Files).isEmpty());

    // A new id makes every form out of date.
    site.messages.touch();
    QCOMPARE(site.run(&console), first);
    QCOMPARE(QDir(site.work.path()).entryList(QDir::Files).size(), 3);
}

void TestWebCommonMessages::removedLanguageOrVersionIsUnregistered()
{
    MessagesSite site(3, {"fr", "en", "de"});
    // One XML file and three scripts.
    QCOMPARE(site.run().size(), 4);
    site.project.multilanguage().setLanguages({"fr", "en"});
    // The record's id has not changed, so the names left out here are dropped because of the
    // language list alone.
    QCOMPARE(site.run(), QStringList({kXml, "kx_common_messages_fr.js", "kx_common_messages_en.js"}));
    site.project.generalSettings().setHasMobileVersion(false);
    QCOMPARE(site.run(), QStringList{kXml});
    // The mobile version is already off, and now the Flash version goes too. The scripts come back
    // and the XML leaves, so the mobile switch does not decide on the scripts alone.
    site.project.generalSettings().setHasWebRenderingFlash(false);
    QCOMPARE(site.run(), QStringList({"kx_common_messages_fr.js", "kx_common_messages_en.js"}));
}

void TestWebCommonMessages::stampRestoredAfterFailure()
{
    MessagesSite site(3, {"fr", "en"});
    const QString id = site.messages.modificationId();
    QVERIFY(!id.isEmpty());
    // This folder does not exist, so opening each output file fails.
    site.request.WorkPath = site.work.path() + QStringLiteral("/missing/");
    QStringList console;
    QVERIFY(site.run(&console).isEmpty());
    // After three failed forms the stamp must carry the name of the XML file again and its former
    // id; otherwise the record would go on under the name of the last script tried.
    QCOMPARE(site.messages.modificationStamp().elementName(), kXml);
    QCOMPARE(site.messages.modificationId(), id);
    // One error for the XML file and one for each of the two scripts: a failure does not stop the
    // forms that follow.
    QCOMPARE(console.filter(QStringLiteral("error building")).size(), 3);
    // Forgotten by the status: the next run into a real folder writes them all.
    QVERIFY(!site.status.elements().contains(kXml));
    QVERIFY(!site.status.elements().contains(QStringLiteral("kx_common_messages_fr.js")));
    site.request.WorkPath = site.work.path() + QLatin1Char('/');
    QCOMPARE(site.run().size(), 3);
    QCOMPARE(QDir(site.work.path()).entryList(QDir::Files).size(), 3);
    // Neither the failed run nor the repeated one may change the id, since a new id would mark the
    // messages as changed.
    QCOMPARE(site.messages.modificationId(), id);
    QVERIFY(site.status.elements().contains(QStringLiteral("kx_common_messages_en.js")));
}

void TestWebCommonMessages::contentVersion()
{
    // 30 is the current content version. A record stored with 29 is raised to 30, reports a change
    // and gets a new id, so its files are made again. A record with 30 reports no change and keeps
    // its id.
    for (int stored : {29, 30}) {
        WebCommonMessages messages;
        const QString xml = QStringLiteral("<common_message_container><version val=\"%1\"/>"
                                           "<synchro><synchro_modification val=\"abc\"/></synchro>"
                                           "</common_message_container>")
                                .arg(stored);
        QVERIFY(messages.fromString(xml, QStringLiteral("common_message_container")));
        const QString id = messages.modificationId();
        QCOMPARE(messages.updateVersion(), stored != 30);
        QCOMPARE(messages.storedVersion(), 30);
        QCOMPARE(messages.modificationId() == id, stored == 30);
    }
}

void TestWebCommonMessages::scriptReadBackInBrowser()
{
    // The test needs a browser on the machine and is skipped where none is found.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium");
    loadTestCatalogue();
    MessagesSite site(1, {"xx"});
    site.run();
    QFile page(site.output(QStringLiteral("check.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The page turns the message table into a lookup by key and writes six values as JSON.
    // Percent-encoding them leaves no angle bracket or ampersand, so the dumped page cannot alter
    // them and the end tag is easy to find.
    page.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
               "<script src=\"kx_common_messages_xx.js\" charset=\"utf-8\"></script></head><body><pre id=\"out\">"
               "</pre><script>var t = {}; for (var i = 0; i < CONST_KX_TR.length; ++i) t[CONST_KX_TR[i][0]] = "
               "CONST_KX_TR[i][1]; document.getElementById('out').textContent = encodeURIComponent(JSON.stringify("
               "[CONST_KX_TR.length, CONST_KX_COUNTRIES.codes.length, t['Back'], t['Order'], t['Close'], "
               "t['Clear cart']]));</script></body></html>");
    // Closing flushes the page to disk before the server hands it out.
    page.close();
    // Serves the work folder, so the page finds the script beside it by its relative name.
    LocalHttpServer server(site.work.path());
    QVERIFY(server.start());
    QString error;
    const QString dom = HeadlessBrowser::dumpDom(server.url(QStringLiteral("check.html")), 60000, &error);
    QVERIFY2(!dom.isEmpty(), qPrintable(error));
    // 14 is the length of the opening tag searched for, so start is the first character of its
    // content.
    const qsizetype start = dom.indexOf(QLatin1String("<pre id=\"out\">")) + 14;
    const QString encoded = dom.mid(start, dom.indexOf(QLatin1String("</pre>"), start) - start);
    const QJsonArray values =
        QJsonDocument::fromJson(QUrl::fromPercentEncoding(encoded.toLatin1()).toUtf8()).array();
    // If the script does not parse, the element stays empty and so does the array, and the test
    // stops here.
    QCOMPARE(values.size(), 6);
    // The comma after the last entry adds no element, so the length equals the number of messages.
    QCOMPARE(values.at(0).toInt(), 145);
    QCOMPARE(values.at(1).toInt(), CountryMessages::countryCodes().size());
    // The next three values come back exactly as the catalogue has them: the script escapes are
    // undone by the JavaScript parser.
    QCOMPARE(values.at(2).toString(), QStringLiteral("C:\\temp\\"));
    QCOMPARE(values.at(3).toString(), QStringLiteral("a\rb\\n"));
    QCOMPARE(values.at(4).toString(), QStringLiteral("one\ntwo"));
    // JavaScript does not decode entities, so the quotes are still entities in the string and turn
    // into quotes when it is used as HTML.
    QCOMPARE(values.at(5).toString(), QStringLiteral("Say &#34;hi&#34; & <go> it's"));
}

void TestWebCommonMessages::shippedCatalogues()
{
    // Identifier keys have English wording, every key French wording, so no raw key reaches a site.
    QTranslator english;
    QTranslator french;
    // Read with translators of their own, apart from the shared translations, so the catalogues
    // are looked at directly and without any fallback to the source text.
    QVERIFY(english.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_en.qm")));
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_fr.qm")));
    // Keys with these beginnings are identifiers and not wording, so a visitor must not see them.
    // The other keys are English text already and can do without an English entry.
    static const QRegularExpression identifier(QStringLiteral("^(PRINT_FORM_|label_|form-label-|Tooltip:|Error:|"
                                                              "Success:|title email|click_here)"));
    const QStringList sources = WebCommonMessages::messageSources();
    for (const QString &source : sources) {
        // Kept in a variable because the pointers taken from it below must stay valid.
        const QByteArray key = source.toUtf8();
        QVERIFY2(!french.translate("WebCommonMessages", key.constData()).isEmpty(), key.constData());
        const QString inEnglish = english.translate("WebCommonMessages", key.constData());
        if (identifier.match(source).hasMatch()) {
            // An entry that merely repeats the key would count as translated, so the text must
            // also differ from it.
            QVERIFY2(!inEnglish.isEmpty() && inEnglish != source, key.constData());
        }
    }
}

QV_TEST_MAIN(TestWebCommonMessages)
#include "tst_WebCommonMessages.moc"
