/*
 * Drives the static Translations interface against real .qm files and checks which catalogue
 * answers for a given source text. Most tests go through startUp(), which repeats the program's
 * loading sequence: languages and default first, then the catalogues, and the current language
 * last, because loading installs no translator. Two ways of asking are compared throughout:
 * translateText() uses the installed translators of the current language, while
 * translateInLanguage() searches the loaded catalogues of a named language and falls back. The
 * Translations state and the working directory belong to the whole process and outlive each test,
 * so a test sets what it depends on and relative paths count from the build's tests folder.
 */
#include "support/ProcessWait.h"

#include "app/ApplicationSettings.h"
#include "util/Translations.h"
#include "translator/Translator.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// Catalogues of the fixture folder (tests/util/data/languages, built into tests/languages):
// app_de, app_en, app_fr, web_en, web_fr; no catalogue at all for "es".
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase() first, cleanupTestCase() last and the other slots in the order
    // declared here. A slot ending in _data fills the table for the slot of the same name, which
    // then runs once per row.
    void initTestCase();
    void cleanupTestCase();
    void systemLanguageCode_data();
    void systemLanguageCode();
    void systemLanguageCodeOfThisProcess();
    void languagesInFolder();
    void emptyFolder();
    void startUpOrder();
    void translateInLanguage_data();
    void translateInLanguage();
    void latin1SourceText();
    void reloadInstallsNothing();
    void switchingLanguage();
    void missingCatalogueIsSkipped();
    void damagedCatalogueIsSkipped();
    void resourcePrefix();
    void absolutePrefix();
    void userFolderComesFirst();
    void shippedCatalogues();

private:
    // What start-up does with a translation folder, the interface language given.
    void startUp(const QString &folder, const QString &language);

    // Working directory found at the start, put back by cleanupTestCase().
    QString previousFolder;
};

void TestTranslations::initTestCase()
{
    // Saved before the change below, since the tests name their catalogues relative to the tests
    // folder.
    previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR "/tests")));
    // A missing catalogue is skipped without an error, so an unbuilt fixture would show up as many
    // wrong texts. Failing here stops the run with the real cause.
    QVERIFY(QFile::exists(QStringLiteral("languages/app_fr.qm")));
}

void TestTranslations::cleanupTestCase()
{
    // An empty prefix list forgets the loaded catalogues, and the empty language leaves no current
    // one, so nothing of the last test stays active.
    Translations::reloadTranslations({});
    Translations::setCurrentLanguage(QString());
    QDir::setCurrent(previousFolder);
}

// The folder must end with a slash because file prefixes are appended to it directly: "languages/"
// + "app_" + "fr" + ".qm".
void TestTranslations::startUp(const QString &folder, const QString &language)
{
    // The app_ files alone decide which languages are known; a language that has just a web_
    // catalogue would not be offered.
    QStringList known = Translations::languagesInFolder(folder, QStringLiteral("app_"));
    // English is the fallback even when the folder holds no English catalogue, so the list of
    // languages can't end up empty.
    QString current = known.contains(language) ? language : QStringLiteral("en");
    // Removing before prepending moves the code without doubling it. With de, en, fr on disk and
    // "fr" asked, the list becomes fr, de, en; with "pt" asked it becomes en, de, fr.
    known.removeAll(current);
    known.prepend(current);
    Translations::setLanguages(known);
    Translations::setDefaultLanguage(QStringLiteral("en"));
    Translations::reloadTranslations({folder + QStringLiteral("app_"), folder + QStringLiteral("qt_"),
                                      folder + QStringLiteral("qt_help_"),
                                      folder + QStringLiteral("dalvorinthe_")});
    // The web_ family is added after the reload, which would otherwise drop it again. Its
    // languages come from its own file names: the fixture has web_en and web_fr but no web_de.
    Translations::loadTranslations(folder + QStringLiteral("web_"),
                                   Translations::languagesInFolder(folder, QStringLiteral("web_")));
    // Has to come last: this call installs the translators, and it can install just those already
    // loaded.
    Translations::setCurrentLanguage(current);
}

void TestTranslations::systemLanguageCode_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    // The expected code is the part before the underscore; the territory and the encoding suffix
    // are cut off.
    QTest::newRow("fr_FR") << "fr_FR.UTF-8" << "fr";
    QTest::newRow("en_GB") << "en_GB" << "en";
    QTest::newRow("pt_BR") << "pt_BR.UTF-8" << "pt";
    QTest::newRow("de_AT") << "de_AT" << "de";
    // The "C" locale names no language, and English is taken instead of the text "c".
    QTest::newRow("no underscore") << "C" << "en";
}

// The system locale is read once per process: each case runs this program again under that locale.
void TestTranslations::systemLanguageCode()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, so the case does not depend on the
    // settings of the machine running it.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // Passes the expected code to the child, where systemLanguageCodeOfThisProcess() reads it back
    // and compares.
    environment.insert(QStringLiteral("QV_EXPECTED_LANGUAGE"), code);
    child.setProcessEnvironment(environment);
    // The slot's name as argument makes QtTest run that one test in the child; without it the
    // child would start this test again and spawn further children.
    QvTest::startHelper(child, QCoreApplication::applicationFilePath(), {QStringLiteral("systemLanguageCodeOfThisProcess")});
    QVERIFY(QvTest::waitForProcess(child));
    // A failed comparison in the child gives a non-zero exit code. Its standard output holds the
    // QtTest report, shown here as the reason.
    QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
}

void TestTranslations::systemLanguageCodeOfThisProcess()
{
    // The leading :: reaches the function under test; inside the class the plain name means the
    // test slot systemLanguageCode().
    const QString code = ::systemLanguageCode();
    const QString expected = qEnvironmentVariable("QV_EXPECTED_LANGUAGE");
    // The variable is absent in an ordinary run, where the language is whatever the machine uses
    // and just the form of the code can be checked: not empty, lower case, no underscore.
    if (!expected.isEmpty())
        QCOMPARE(code, expected);
    QVERIFY(!code.isEmpty());
    QCOMPARE(code, code.toLower());
    QVERIFY(!code.contains(QLatin1Char('_')));
}

void TestTranslations::languagesInFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // With the prefix "app_", five of these names count. APP_x.qm shows that the prefix matches
    // whatever its case, app_zh_CN.qm that an underscore inside the code is kept, and app_it.ts
    // that the extension must be .qm.
    const QStringList names = {"app_fr.qm", "app_de.qm", "APP_x.qm", "app_zh_CN.qm", "app_b.old.qm",
                               "app_it.ts", "qt_fr.qm", "qt_help_de.qm", "web_es.qm"};
    // The files stay empty: the codes are taken from the names, and listing does not need a valid
    // catalogue.
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Sorted by file name ignoring case; a further dot cuts the code.
    QCOMPARE(Translations::languagesInFolder(dir.path(), QStringLiteral("app_")),
             QStringList({"b", "de", "fr", "x", "zh_CN"}));
    // A prefix that starts another family's prefix lists that family too.
    QCOMPARE(Translations::languagesInFolder(dir.path(), QStringLiteral("qt_")),
             QStringList({"fr", "help_de"}));
    // A folder that does not exist counts as one without catalogues and gives an empty list.
    QCOMPARE(Translations::languagesInFolder(dir.path() + QStringLiteral("/missing"), QStringLiteral("app_")),
             QStringList());
}

void TestTranslations::emptyFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // QTemporaryDir gives its path without a final slash, which startUp() needs. French is asked
    // for, but nothing is there to support it, so English becomes the current language.
    startUp(dir.path() + QLatin1Char('/'), QStringLiteral("fr"));
    QCOMPARE(Translations::languages(), QStringList({"en"}));
    QCOMPARE(Translations::currentLanguage(), QStringLiteral("en"));
    QCOMPARE(Translations::translateText("Test", "hello"), QStringLiteral("hello"));
    // Neither fr nor the default en has a catalogue, so the search ends with the source text
    // itself.
    QCOMPARE(Translations::translateInLanguage("Test", "hello", QStringLiteral("fr")), QStringLiteral("hello"));
}

void TestTranslations::startUpOrder()
{
    startUp(QStringLiteral("languages/"), QStringLiteral("fr"));
    // Known languages sorted by file name, the interface language moved to the front.
    QCOMPARE(Translations::languages(), QStringList({"fr", "de", "en"}));
    QCOMPARE(Translations::currentLanguage(), QStringLiteral("fr"));
    // The application asks app_ before web_; translateInLanguage asks web_ first.
    QCOMPARE(Translations::translateText("Test", "shared"), QStringLiteral("shared from app_fr"));
    // The text "shared" exists in both French catalogues with different translations, which makes
    // the order of the search visible.
    QCOMPARE(Translations::translateInLanguage("Test", "shared", QStringLiteral("fr")),
             QStringLiteral("shared from web_fr"));
    QCOMPARE(Translations::translateText("Test", "web_only"), QStringLiteral("texte de web_fr"));
    // Installed translators are the current language's only: no fallback to English there.
    QCOMPARE(Translations::translateText("Test", "en_only"), QStringLiteral("en_only"));

    // An interface language without an app_ catalogue becomes English.
    startUp(QStringLiteral("languages/"), QStringLiteral("pt"));
    // The sorted list de, en, fr with en moved to the front; the unknown "pt" is not added.
    QCOMPARE(Translations::languages(), QStringList({"en", "de", "fr"}));
    QCOMPARE(Translations::translateText("Test", "hello"), QStringLiteral("Hello from app_en"));
}

void TestTranslations::translateInLanguage_data()
{
    QTest::addColumn<QString>("defaultLanguage");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");

    // Each row names the default language, the language asked for, the source text and the answer.
    // The catalogue named inside most answers tells which file was used.
    QTest::newRow("own catalogue") << "en" << "fr" << "hello" << "Bonjour de app_fr";
    QTest::newRow("web_ before app_") << "en" << "fr" << "shared" << "shared from web_fr";
    QTest::newRow("missing in own, from en") << "en" << "fr" << "en_only" << "only in app_en";
    // German has no web_ catalogue and app_de lacks the text, so the search moves on to English
    // and finds it in web_en.
    QTest::newRow("web_ of en") << "en" << "de" << "web_only" << "web text from web_en";
    QTest::newRow("own catalogue only") << "en" << "fr" << "fr_only" << "seulement dans app_fr";
    QTest::newRow("no catalogue: default") << "en" << "es" << "hello" << "Hello from app_en";
    QTest::newRow("no catalogue, no text") << "en" << "es" << "nowhere" << "nowhere";
    QTest::newRow("en, no text") << "en" << "en" << "nowhere" << "nowhere";
    QTest::newRow("default fr for es") << "fr" << "es" << "hello" << "Bonjour de app_fr";
    // Shows the full chain: es has no catalogue, the default fr does not hold the text, and
    // English is still asked at the end.
    QTest::newRow("default fr, then en") << "fr" << "es" << "en_only" << "only in app_en";
    // A default language without catalogues is passed over in the same way, and English answers.
    QTest::newRow("default without catalogue") << "pt" << "es" << "hello" << "Hello from app_en";
    QTest::newRow("default without catalogue, no text") << "pt" << "es" << "nowhere" << "nowhere";
    // The text does exist in app_fr and fr is the default here, yet the source text comes back: a
    // search that starts in English does not turn to the default language.
    QTest::newRow("en loaded, no text") << "fr" << "en" << "fr_only" << "fr_only";
}

void TestTranslations::translateInLanguage()
{
    QFETCH(QString, defaultLanguage);
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, text);
    startUp(QStringLiteral("languages/"), QStringLiteral("de"));
    // Set after startUp(), which makes English the default and would overwrite the row's value.
    Translations::setDefaultLanguage(defaultLanguage);
    // Kept in a named variable because constData() points into it, and both calls below use that
    // pointer.
    const QByteArray bytes = source.toLatin1();
    QCOMPARE(Translations::translateInLanguage("Test", bytes.constData(), language), text);
    // Whatever the interface language: it changes nothing here.
    Translations::setCurrentLanguage(QStringLiteral("fr"));
    QCOMPARE(Translations::translateInLanguage("Test", bytes.constData(), language), text);
}

void TestTranslations::latin1SourceText()
{
    startUp(QStringLiteral("languages/"), QStringLiteral("en"));
    // The text has no translation, so its source bytes are returned as a QString. The single byte
    // 0xE9 is é in Latin-1 but no valid UTF-8, so decoding it as UTF-8 would give a replacement
    // character.
    QCOMPARE(Translations::translateInLanguage("Test", "caf\xe9", QStringLiteral("es")),
             QStringLiteral("caf\u00e9"));
}

void TestTranslations::reloadInstallsNothing()
{
    startUp(QStringLiteral("languages/"), QStringLiteral("fr"));
    QCOMPARE(Translations::translateText("Test", "hello"), QStringLiteral("Bonjour de app_fr"));
    QVERIFY(Translations::reloadTranslations({QStringLiteral("languages/app_")}));
    // The earlier French translators are gone from the application, although currentLanguage was
    // not changed by this test.
    QCOMPARE(Translations::translateText("Test", "hello"), QStringLiteral("hello"));
    // Still loaded for translation into a language.
    QCOMPARE(Translations::translateInLanguage("Test", "hello", QStringLiteral("fr")),
             QStringLiteral("Bonjour de app_fr"));
    // French was already the language set, so setCurrentLanguage() must not return early for an
    // unchanged value: this call is what installs the reloaded translators.
    Translations::setCurrentLanguage(QStringLiteral("fr"));
    QCOMPARE(Translations::translateText("Test", "hello"), QStringLiteral("Bonjour de app_fr"));
}

void TestTranslations::switchingLanguage()
{
    startUp(QStringLiteral("languages/"), QStringLiteral("fr"));
    // Two switches in a row: each one has to take out the translators of the language before, or
    // French and German texts would still be found under English.
    Translations::setCurrentLanguage(QStringLiteral("de"));
    Translations::setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(Translations::currentLanguage(), QStringLiteral("en"));
    QCOMPARE(Translations::translateText("Test", "hello"), QStringLiteral("Hello from app_en"));
    // app_fr translates this text, so getting the source back proves that the French translator
    // was removed.
    QCOMPARE(Translations::translateText("Test", "fr_only"), QStringLiteral("fr_only"));
    // The same language again reinstalls the same translators.
    Translations::setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(Translations::translateText("Test", "web_only"), QStringLiteral("web text from web_en"));
    // A language without catalogue leaves nothing installed.
    Translations::setCurrentLanguage(QStringLiteral("es"));
    QCOMPARE(Translations::translateText("Test", "hello"), QStringLiteral("hello"));
}

void TestTranslations::missingCatalogueIsSkipped()
{
    startUp(QStringLiteral("languages/"), QStringLiteral("fr"));
    // No file of this prefix exists, and the call still reports success. What was loaded before
    // stays usable, as the next check shows.
    QVERIFY(Translations::loadTranslations(QStringLiteral("languages/nothing_"), {"fr", "es"}));
    QCOMPARE(Translations::translateInLanguage("Test", "shared", QStringLiteral("fr")),
             QStringLiteral("shared from web_fr"));
    QCOMPARE(Translations::translateInLanguage("Test", "hello", QStringLiteral("es")),
             QStringLiteral("Hello from app_en"));
}

// Catalogues whose tables would make the toolkit's translator divide by zero or read past its
// data never reach it; the sound ones of the same folder still load.
void TestTranslations::damagedCatalogueIsSkipped()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")})
        QVERIFY(QFile::copy(QStringLiteral("languages/app_%1.qm").arg(code), folder + QStringLiteral("app_%1.qm").arg(code)));

    // A catalogue with a single message keeps the hash table at one entry of 8 bytes, which fixes
    // the positions of the blocks that follow.
    Translator writer;
    writer.insertEntry(TranslationMessageBase("Test", "hello", "", QString(), -1, {QStringLiteral("Hallo")}));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(writer.save(&buffer, QmSaveCompact));
    const QByteArray sound = buffer.data();
    // The blocks are the table (0x42, 8 bytes), the messages and the contexts, in this order.
    QCOMPARE(sound.at(16), char(0x42));
    // The header takes 16 bytes and each block starts with a tag byte and a 4-byte big-endian
    // length. The table covers bytes 16 to 28, so the messages block has its tag at 29 and its
    // length at 30; adding that length to 34 gives the start of the contexts.
    const qsizetype contexts = 16 + 5 + 8 + 5 + qFromBigEndian<quint32>(sound.constData() + 30);
    QCOMPARE(sound.at(contexts), char(0x2F));
    QByteArray zeroBuckets = sound;
    // The contexts data begins after its 5 bytes of tag and length with a 16-bit bucket count.
    // Clearing both bytes makes it zero, the divisor of the lookup.
    zeroBuckets[contexts + 5] = 0;
    zeroBuckets[contexts + 6] = 0;
    QByteArray offsetPastEnd = sound;
    // The table entry is a 4-byte hash followed by a 4-byte offset, so the offset lies at byte 25.
    // The new value, 1048576, points far beyond this small file.
    qToBigEndian(quint32(0x00100000), offsetPastEnd.data() + 16 + 5 + 4);
    // The last block now claims more bytes than the file holds.
    const QByteArray truncated = sound.left(sound.size() - 7);
    const QHash<QString, QByteArray> damaged{{QStringLiteral("de"), zeroBuckets},
                                            {QStringLiteral("es"), offsetPastEnd},
                                            {QStringLiteral("it"), truncated}};
    for (auto it = damaged.cbegin(); it != damaged.cend(); ++it) {
        QFile file(folder + QStringLiteral("app_%1.qm").arg(it.key()));
        // The QFile closes at the end of each round, so the bytes are on disk before
        // reloadTranslations() reads them.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(it.value()) == it.value().size());
        // Announced before loading. QtTest fails the test if an announced warning does not come,
        // so each damaged file must be reported by name. The path is escaped because it may hold
        // characters with a meaning in regular expressions.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Translation catalogue %1 skipped: .+")
                                                    .arg(QRegularExpression::escape(file.fileName()))));
    }

    Translations::setLanguages({"fr", "de", "es", "it", "en"});
    Translations::setDefaultLanguage(QStringLiteral("en"));
    Translations::reloadTranslations({folder + QStringLiteral("app_")});
    QCOMPARE(Translations::translateInLanguage("Test", "hello", QStringLiteral("fr")), QStringLiteral("Bonjour de app_fr"));
    // Each damaged file would translate "hello" as "Hallo" if it were used. The English answer
    // shows that its language counts as having no catalogue.
    for (const QString &code : damaged.keys())
        QCOMPARE(Translations::translateInLanguage("Test", "hello", code), QStringLiteral("Hello from app_en"));
    // Forgets the catalogues of the temporary folder before that folder is removed at the end of
    // the test.
    Translations::reloadTranslations({});
}

void TestTranslations::resourcePrefix()
{
    const QString rcc = QStringLiteral(QV_BUILD_DIR "/tests/languages.rcc");
    // The second argument is the root the content is mounted under, hence the ":/fixture/" at the
    // start of the prefix below.
    QVERIFY(QResource::registerResource(rcc, QStringLiteral("/fixture")));
    Translations::setLanguages({"fr", "en"});
    Translations::setDefaultLanguage(QStringLiteral("en"));
    Translations::reloadTranslations({QStringLiteral(":/fixture/languages/app_")});
    Translations::setCurrentLanguage(QStringLiteral("fr"));
    QCOMPARE(Translations::translateText("Test", "hello"), QStringLiteral("Bonjour de app_fr"));
    QCOMPARE(Translations::translateInLanguage("Test", "en_only", QStringLiteral("fr")),
             QStringLiteral("only in app_en"));
    // The resource stays registered: the forgotten translators still map it.
    Translations::reloadTranslations({});
}

void TestTranslations::absolutePrefix()
{
    Translations::setLanguages({"fr", "en"});
    Translations::setDefaultLanguage(QStringLiteral("en"));
    // Relative to the tests folder set in initTestCase(). The final slash has to survive here too,
    // as "app_" is appended directly.
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("languages/"));
    QVERIFY(QDir::isAbsolutePath(folder));
    Translations::reloadTranslations({folder + QStringLiteral("app_")});
    QCOMPARE(Translations::translateInLanguage("Test", "hello", QStringLiteral("fr")),
             QStringLiteral("Bonjour de app_fr"));
    QCOMPARE(Translations::translateInLanguage("Test", "en_only", QStringLiteral("fr")),
             QStringLiteral("only in app_en"));
}

// The user's releases are offered with the shipped catalogues and win over them, one by one.
void TestTranslations::userFolderComesFirst()
{
    QTemporaryDir user;
    QVERIFY(user.isValid());
    const QString own = user.path() + QLatin1Char('/');
    // Both user files are copies of the German catalogue under other names. Their text "Hallo aus
    // app_de" therefore reveals that the user's file was read for fr and it.
    QVERIFY(QFile::copy(QStringLiteral("languages/app_de.qm"), own + QStringLiteral("app_fr.qm")));
    QVERIFY(QFile::copy(QStringLiteral("languages/app_de.qm"), own + QStringLiteral("app_it.qm")));
    const QStringList folders { own, QStringLiteral("languages/") };
    // French exists in both folders but is listed once, and the merged list is sorted as a whole,
    // not folder by folder.
    QCOMPARE(Translations::languagesInFolders(folders, QStringLiteral("app_")), QStringList({ "de", "en", "fr", "it" }));

    Translations::setDefaultLanguage(QStringLiteral("en"));
    // loadTranslationsFrom() adds to what is loaded, so the catalogues of earlier tests are
    // dropped first.
    Translations::reloadTranslations({});
    // The choice is made per language: fr and it come from the user's folder, de and en from the
    // fixture. For es neither folder has a file, which is no failure.
    QVERIFY(Translations::loadTranslationsFrom(folders, QStringLiteral("app_"), { "fr", "it", "de", "en", "es" }));
    QCOMPARE(Translations::translateInLanguage("Test", "hello", QStringLiteral("fr")), QStringLiteral("Hallo aus app_de"));
    QCOMPARE(Translations::translateInLanguage("Test", "hello", QStringLiteral("it")), QStringLiteral("Hallo aus app_de"));
    QCOMPARE(Translations::translateInLanguage("Test", "hello", QStringLiteral("de")), QStringLiteral("Hallo aus app_de"));
    QCOMPARE(Translations::translateInLanguage("Test", "hello", QStringLiteral("en")), QStringLiteral("Hello from app_en"));
    Translations::reloadTranslations({});
}

// The program's own catalogues and Qt's, where the build puts them.
void TestTranslations::shippedCatalogues()
{
    // The folder returned below is relative and resolves against the build directory, not against
    // its tests folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    const QString folder = ApplicationSettings::getLanguagesFolder();
    QCOMPARE(folder, QStringLiteral("datas/languages/"));
    QCOMPARE(Translations::languagesInFolder(folder, QStringLiteral("app_")), QStringList({"en", "fr"}));
    startUp(folder, QStringLiteral("fr"));
    QCOMPARE(Translations::translateInLanguage("CountryMessages", "fr_language", QStringLiteral("fr")),
             QStringLiteral("Fran\u00e7ais"));
    QCOMPARE(Translations::translateInLanguage("CountryMessages", "DE_country", QStringLiteral("en")),
             QStringLiteral("Germany"));
    // Qt's own texts come from its French catalogue.
    QCOMPARE(Translations::translateText("QColorDialog", "Select Color"),
             QStringLiteral("S\u00e9lectionner une couleur"));
    // Returns to the folder that the fixture's relative paths count from.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR "/tests")));
}

// The Q_OBJECT class is defined in a .cpp file, so the code moc generates for it is included here,
// after the definition.
QV_TEST_GUILESS_MAIN(TestTranslations)
#include "tst_Translations.moc"
