/*
 * Checks how page text becomes counted search words per language, and how those words are stored
 * and read back. SearchWordCollector cuts text into words and counts them, and toPageSearchWords
 * turns the counts into a PageSearchWords object with an XML form. splitSearchWords is tested
 * beside it because it treats accents and the minimum length differently. The last test runs the
 * whole path: titles, descriptions and keywords set on a page are indexed by its save and found
 * again by a fresh load.
 */
#include "generation/PageSearchWords.h"
#include "generation/SearchWordCollector.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "values/LanguageDependantDataPage.h"

#include <QtTest>

#include <memory>

class TestPageSearchWords : public QObject
{
    Q_OBJECT

private slots:
    void collector_data();
    void collector();
    void splitWords_data();
    void splitWords();
    void fromCollector();
    void xmlForm();
    void pageLanguageRecords();
};

void TestPageSearchWords::collector_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("minimum");
    // Tells whether the language itself must exist afterwards, which is separate from whether it
    // has any words.
    QTest::addColumn<bool>("languageMade");
    QTest::addColumn<QStringList>("entries");

    // Words are folded to lower case before counting, so "Contact" and "contact" give contact:2.
    // "us" has two letters and falls below the minimum of 3.
    QTest::newRow("lower case, short word dropped")
        << "Contact us, contact!" << QString() << 3 << true << QStringList{"contact:2"};
    // An entry is written word@reference:count, or word:count when there is no reference.
    QTest::newRow("reference after the length test")
        << "Contact us, contact!" << "4k2x9-3" << 3 << true << QStringList{"contact@4k2x9-3:2"};
    QTest::newRow("accents stay") << "Été été" << QString() << 3 << true << QStringList{"été:2"};
    // Text that yields no words still creates the language, with an empty list. Only the row with
    // empty text leaves the language out.
    QTest::newRow("only separators") << " ,;!? -- " << QString() << 3 << true << QStringList();
    QTest::newRow("only short words") << "a bc, de" << QString() << 3 << true << QStringList();
    // The length is tested on the bare word. If the reference were appended first, "a@x1-0" would
    // have six characters and pass the minimum of 3.
    QTest::newRow("only short words with a reference") << "a bc" << "x1-0" << 3 << true << QStringList();
    QTest::newRow("empty text") << QString() << QString() << 3 << false << QStringList();
    QTest::newRow("underscore and digits") << "item_2009." << QString() << 3 << true << QStringList{"item_2009:1"};
    // A word as long as the minimum is kept: "ux" passes at 2.
    QTest::newRow("keywords at two") << "seo, ux" << QString() << 2 << true << QStringList{"seo:1", "ux:1"};
    // The apostrophe and the euro sign both end a word. Entries are sorted by character code, so
    // "été" follows "prix", since é (U+00E9) lies above the plain letters.
    QTest::newRow("symbols separate") << "l'été€prix" << QString() << 1 << true
                                      << QStringList{"l:1", "prix:1", "été:1"};
}

void TestPageSearchWords::collector()
{
    QFETCH(QString, text);
    QFETCH(QString, reference);
    QFETCH(int, minimum);
    QFETCH(bool, languageMade);
    QFETCH(QStringList, entries);

    SearchWordCollector collector;
    collector.addText(QStringLiteral("en"), text, reference, minimum);
    QCOMPARE(collector.languages().contains(QStringLiteral("en")), languageMade);
    // With false as its second argument, wordCounts returns null for a language that was not
    // created, so a caller has to check the pointer.
    QCOMPARE(collector.wordCounts(QStringLiteral("en"), false) != nullptr, languageMade);
    // countedWords needs no such check: for a language that is not there it gives an empty list.
    QCOMPARE(collector.countedWords(QStringLiteral("en")), entries);
}

void TestPageSearchWords::splitWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<QString>("words");

    // Unlike the collector, this function strips accents. It also keeps repeated words in their
    // text order, joined by single spaces.
    QTest::newRow("accents folded") << "Été été" << 2 << "ete ete";
    QTest::newRow("all words") << "Go to the top!" << -1 << "go to the top";
    // The minimum is exclusive here: at 2, "go" and "to" are dropped and "top" stays, whereas the
    // collector would keep all three. That is why -1 in the row above lets every word through.
    QTest::newRow("longer than the minimum") << "go to top" << 2 << "top";
    QTest::newRow("separators only") << " - , " << -1 << "";
}

void TestPageSearchWords::splitWords()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(QString, words);
    QCOMPARE(splitSearchWords(text, minimum), words);
}

void TestPageSearchWords::fromCollector()
{
    SearchWordCollector collector;
    collector.addText(QString(), QStringLiteral("Contact us, contact!"), QString(), 3);
    collector.addText(QStringLiteral("en"), QStringLiteral("Été été"), QStringLiteral("4k2x9-3"), 3);
    // Both words are too short, yet "de" must still appear among the languages, with an empty
    // list.
    collector.addText(QStringLiteral("de"), QStringLiteral("ab, cd"), QString(), 3);
    std::unique_ptr<PageSearchWords> words(collector.toPageSearchWords());
    // Languages come out sorted, not in the order they were added, and the empty name used for
    // text without a language comes first.
    QCOMPARE(words->languages(), QStringList({QString(), QStringLiteral("de"), QStringLiteral("en")}));
    QCOMPARE(words->words(QString()), QStringList{QStringLiteral("contact:2")});
    QCOMPARE(words->words(QStringLiteral("en")), QStringList{QStringLiteral("été@4k2x9-3:2")});
    QVERIFY(words->words(QStringLiteral("de")).isEmpty());
    // Building the object from a collector does not stamp it, so its identifier is still empty.
    QVERIFY(words->modificationId().isEmpty());
}

void TestPageSearchWords::xmlForm()
{
    PageSearchWords words;
    words.setWords(QString(), {QStringLiteral("contact:2"), QStringLiteral("paris:1")});
    // A language without words is written as an item of its own, so the fact that it exists
    // survives storage.
    words.setWords(QStringLiteral("de"), {});
    QCOMPARE(words.toString(QStringLiteral("search_index")),
             QStringLiteral("<search_index>\n  <version val=\"0\"/>\n  <items>\n"
                            "    <OBJECT>\n      <words val=\"contact:2;paris:1\"/>\n      <lang val=\"\"/>\n    </OBJECT>\n"
                            "    <OBJECT>\n      <words val=\"\"/>\n      <lang val=\"de\"/>\n    </OBJECT>\n"
                            "  </items>\n  <search_eng val=\"false\"/>\n</search_index>\n"));

    // A later item of the same language wins; empty parts are dropped; entries already held stay.
    PageSearchWords read;
    // This entry is set before the reading to show that fromString merges into what the object
    // holds instead of clearing it first.
    read.setWords(QStringLiteral("it"), {QStringLiteral("ciao:1")});
    QVERIFY(read.fromString(QStringLiteral("<search_index><items><OBJECT><words val=\"a:1\"/><lang val=\"fr\"/></OBJECT>"
                                           "<item><words val=\"b:1;;c:2\"/><lang val=\"fr\"/></item>"
                                           "<OBJECT><words val=\"d:1\"/></OBJECT></items>"
                                           "<search_eng val=\"1\"/></search_index>"),
                            QStringLiteral("search_index")));
    // The second "fr" item replaces the first, so a:1 is gone, and "b:1;;c:2" gives two entries
    // because the empty part between the semicolons is skipped.
    QCOMPARE(read.words(QStringLiteral("fr")), QStringList({QStringLiteral("b:1"), QStringLiteral("c:2")}));
    // An item without a lang element is stored under the empty language.
    QCOMPARE(read.words(QString()), QStringList{QStringLiteral("d:1")});
    QCOMPARE(read.words(QStringLiteral("it")), QStringList{QStringLiteral("ciao:1")});

    // A file without search_eng keeps the value held.
    QVERIFY(read.fromString(QStringLiteral("<search_index><version val=\"0\"/></search_index>"),
                            QStringLiteral("search_index")));
    // The earlier reading set the flag from the value 1. It is still set after a file that does
    // not mention it, and it is written as true.
    QVERIFY(read.toString(QStringLiteral("search_index")).contains(QStringLiteral("<search_eng val=\"true\"/>")));
}

// The page's own language records feed the pass that a save runs; the stored words come back with the page.
void TestPageSearchWords::pageLanguageRecords()
{
    QTemporaryDir folder;
    WebProject project;
    project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("web_pages")));
    // The page is declared after the project it points to, so it is destroyed first and never
    // outlives it.
    WebPageData page(&project, QStringLiteral("Page.wpml"));
    // These old words are for a language without a record on the page. They must be gone after the
    // save, which shows that the index is rebuilt and not added to.
    page.searchIndex().setWords(QStringLiteral("it"), {QStringLiteral("vecchio:1")});

    // static_cast makes no check at run time, so this relies on a page's language records being of
    // the page type.
    auto *plain = static_cast<LanguageDependantDataPage *>(page.languageData(QString(), true));
    plain->setWebTitle(QStringLiteral("Contact us, ux"));
    plain->setWebDescription(QStringLiteral("Write to contact!"));
    plain->setWebKeywords(QStringLiteral("seo, ux"));
    auto *french = static_cast<LanguageDependantDataPage *>(page.languageData(QStringLiteral("fr"), true));
    // "à" and "la" have one and two letters, so French gets an entry in the index but no words.
    french->setWebTitle(QStringLiteral("à la"));
    QVERIFY(page.save());

    // Title and description each add one "contact", giving 2. Their minimum is 3, which drops
    // "us", "to" and the title's "ux". Keywords use 2, so "ux" is counted once, from there alone.
    QCOMPARE(page.searchIndex().toString(QStringLiteral("search_index")),
             QStringLiteral("<search_index>\n  <version val=\"0\"/>\n  <items>\n"
                            "    <OBJECT>\n      <words val=\"contact:2;seo:1;ux:1;write:1\"/>\n      <lang val=\"\"/>\n"
                            "    </OBJECT>\n"
                            "    <OBJECT>\n      <words val=\"\"/>\n      <lang val=\"fr\"/>\n    </OBJECT>\n"
                            "  </items>\n  <search_eng val=\"false\"/>\n</search_index>\n"));

    // A second object of the same name reads the saved file, so the words compared below come from
    // storage and not from the first page's memory.
    WebPageData reread(&project, QStringLiteral("Page.wpml"));
    QVERIFY(reread.load(QString()));
    QCOMPARE(reread.searchIndex().languages(), QStringList({QString(), QStringLiteral("fr")}));
    QCOMPARE(reread.searchIndex().words(QString()), page.searchIndex().words(QString()));
}

QV_TEST_MAIN(TestPageSearchWords)
#include "tst_PageSearchWords.moc"
