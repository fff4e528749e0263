/*
 * Checks the per-language records of pages and of the project: how a list finds, creates, copies
 * and compares them, how they are written to and read from XML, and which visitor passes reach
 * them. Most cases build records with the two helpers, append them to a list or to a container's
 * list, then look at the result through lookups, written text or collected words. Two small
 * classes stand in for real ones: a record that logs its visits and a container that isn't a full
 * page. The visit log is shared by all such records and outlives a pass, so it has to be cleared
 * before each one.
 */
#include "values/LanguageDependantDataContainer.h"
#include "values/LanguageDependantDataList.h"
#include "values/LanguageDependantDataPage.h"
#include "values/LanguageDependantDataProject.h"
#include "values/PageMultilanguageSettings.h"
#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "generation/SearchWordCollector.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebPageData.h"

#include "support/SiteFixture.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QtTest>

// A record that notes which passes reached it, in order.
class VisitedRecord : public LanguageDependantData
{
public:
    QString className() const override;
    // Fixed answers, as the visiting test looks at neither the content of these records nor their
    // differences.
    bool isEmpty() const override { return true; }
    int differsFrom(const LanguageDependantData *) const override { return 0; }
    // Each visit is noted twice: the kind of pass in the record's own list, the language in the
    // shared log. The first tells which passes reached one record, the second in which order a
    // pass went through the records.
    void acceptVisitor(SiteVisitor *visitor) override { visits.append(visitor->kind()); log().append(lang()); }
    // The list is a function-local static, so one log serves all records and is created on first
    // use.
    static QStringList &log()
    {
        static QStringList visited;
        return visited;
    }
    // Grows for as long as the record lives; clearing the shared log leaves it alone.
    QList<int> visits;
};
// Also has to supply the body of className(), which the class above only declares.
XML_MAPPING_REGISTER_CLASS(VisitedRecord)

// An owner of page records, as a page is.
class PageOwner : public LanguageDependantDataContainer
{
public:
    // Names the class of the record that languageData() creates when a language has none yet.
    const char *languageDataClassName() const override { return "LanguageDependantDataPage"; }
};

class TestLanguageDependantData : public QObject
{
    Q_OBJECT

private slots:
    // Pins down that a record has one form for "no language": null and "" match each other, and ""
    // is stored as null. Codes are compared with case, so "en" does not match "EN".
    void languageCodes();
    void lookupAndCreation();
    void creationWithoutClassName();
    void containers();
    void xmlForm();
    void xmlReading();
    // Qt Test takes the rows for keywords() from here because of the "_data" suffix, and doesn't
    // run this slot as a test of its own.
    void keywords_data();
    void keywords();
    void copying();
    void comparison();
    void languageTransfer();
    void searchWords();
    void otherPassesVisitEveryRecord();
    void pageMultilanguageSettings();
};

namespace {

// The new record belongs to the caller until it is appended to an owning list, which then deletes
// it.
LanguageDependantDataPage *pageRecord(const QString &lang, const QString &title)
{
    auto *record = new LanguageDependantDataPage;
    record->setLang(lang);
    record->setWebTitle(title);
    return record;
}

// The keywords go through the setter, so they are stored in normalised form: "x, y" stays as it
// is, while "x;y" would become "x, y".
LanguageDependantDataProject *projectRecord(const QString &lang, const QString &title, const QString &keywords)
{
    auto *record = new LanguageDependantDataProject;
    record->setLang(lang);
    record->setTitle(title);
    record->setWebKeywords(keywords);
    return record;
}

QString titleOf(const LanguageDependantData *record)
{
    const auto *page = dynamic_cast<const LanguageDependantDataPage *>(record);
    return page ? page->webTitle() : QStringLiteral("<none>");
}

} // namespace

void TestLanguageDependantData::languageCodes()
{
    LanguageDependantDataPage record;
    QVERIFY(record.lang().isNull());
    QVERIFY(record.isLanguage(QString()));
    QVERIFY(record.isLanguage(QLatin1String("")));
    record.setLang(QLatin1String(""));
    QVERIFY(record.lang().isNull());
    record.setLang(QStringLiteral("en"));
    QVERIFY(record.isLanguage(QStringLiteral("en")));
    QVERIFY(!record.isLanguage(QStringLiteral("EN")));
    QVERIFY(!record.isLanguage(QString()));
    QCOMPARE(record.className(), QStringLiteral("LanguageDependantDataPage"));
    QVERIFY(record.isA("LanguageDependantDataPage"));
}

void TestLanguageDependantData::lookupAndCreation()
{
    LanguageDependantDataList list;
    QVERIFY(list.isOwning());
    // With creation off, a lookup that finds nothing gives null and must leave the list unchanged.
    QVERIFY(!list.dataForLanguage(QStringLiteral("de"), false, "LanguageDependantDataPage"));
    QCOMPARE(list.count(), 0);

    LanguageDependantData *de = list.dataForLanguage(QStringLiteral("de"), true, "LanguageDependantDataPage");
    QVERIFY(de);
    QCOMPARE(de->lang(), QStringLiteral("de"));
    QCOMPARE(de->className(), QStringLiteral("LanguageDependantDataPage"));
    // Creation is asked for again, but the existing record wins: the same pointer comes back and
    // no second "de" is added.
    QCOMPARE(list.dataForLanguage(QStringLiteral("de"), true, "LanguageDependantDataPage"), de);
    QCOMPARE(list.count(), 1);

    // A class name that isn't known gives null, and no empty entry may be left behind in the list.
    QVERIFY(!list.dataForLanguage(QStringLiteral("fr"), true, "NoSuchRecord"));
    QCOMPARE(list.count(), 1);

    // Two records of one code: every lookup answers the first.
    list.append(pageRecord(QStringLiteral("de"), QStringLiteral("second")));
    QCOMPARE(list.find(QStringLiteral("de")), de);
    // Null and "" are the same code.
    list.append(pageRecord(QString(), QStringLiteral("no language")));
    QCOMPARE(titleOf(list.find(QLatin1String(""))), QStringLiteral("no language"));

    QVERIFY(list.allOfClass("LanguageDependantDataPage"));
    QVERIFY(!list.allOfClass("LanguageDependantDataProject"));
    // An empty list passes for whatever class is named, since no record contradicts it.
    QVERIFY(LanguageDependantDataList().allOfClass("Anything"));

    // The list holds three records by now: "de", a second "de" and the one without a language.
    // "de" is present and adds nothing; "it" and "es" are appended in the order given, at
    // positions 3 and 4, which makes five.
    list.ensureLanguages({QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("es")},
                         QStringLiteral("LanguageDependantDataPage"));
    QCOMPARE(list.count(), 5);
    QCOMPARE(list.items().at(3)->lang(), QStringLiteral("it"));
    QCOMPARE(list.items().at(4)->lang(), QStringLiteral("es"));
}

// Creating a record without a class name shows a modal message, and the call doesn't return until
// that is closed. The test therefore needs something that runs inside the message's own event
// loop.
void TestLanguageDependantData::creationWithoutClassName()
{
    int shown = 0;
    QString text;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&]() {
        // The timer keeps firing, also while no dialog is open; the active modal widget is then
        // null and the tick does nothing.
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            ++shown;
            const QList<QLabel *> labels = box->findChildren<QLabel *>();
            for (const QLabel *label : labels)
                text += label->text();
            // Ends the dialog's event loop so that the blocked lookup can return; without it the
            // test would hang.
            box->reject();
        }
    });
    // Has to run before the lookup below, because nothing after that call executes while the
    // message is open.
    closer.start(10);

    LanguageDependantDataList list;
    QVERIFY(!list.dataForLanguage(QStringLiteral("de"), true, nullptr));
    QCOMPARE(shown, 1);
    QVERIFY(text.contains(QStringLiteral("technical problem (LanguageDependantDataList)")));
    QCOMPARE(list.count(), 0);
    // A record that exists is found without any message.
    list.append(pageRecord(QStringLiteral("de"), QString()));
    // The missing class name matters only when a record must be created, so this lookup succeeds
    // and the message count stays at 1.
    QVERIFY(list.dataForLanguage(QStringLiteral("de"), true, nullptr));
    QCOMPARE(shown, 1);
}

void TestLanguageDependantData::containers()
{
    WebPageData page(nullptr, QStringLiteral("a.wpml"));
    QVERIFY(!page.findLanguageData(QStringLiteral("en")));
    QVERIFY(!page.languageData(QStringLiteral("en"), false));
    LanguageDependantData *en = page.languageData(QStringLiteral("en"), true);
    // The page chooses the record class itself; the caller passes only the language.
    QVERIFY(dynamic_cast<LanguageDependantDataPage *>(en));
    QCOMPARE(page.findLanguageData(QStringLiteral("en")), en);
    QCOMPARE(page.languageDatas().count(), 1);

    ProjectGeneralSettings settings;
    QVERIFY(!settings.findLanguageData(QStringLiteral("de")));
    auto *de = dynamic_cast<LanguageDependantDataProject *>(settings.languageData(QStringLiteral("de"), true));
    QVERIFY(de);
    QCOMPARE(de->lang(), QStringLiteral("de"));

    // Copies of the settings hold copies of the records: discarding one leaves the other.
    {
        // The copy dies at the end of this block and takes its records with it. Were they shared,
        // the title change would show in the original and the check after the block would read a
        // deleted record.
        ProjectGeneralSettings edited = settings;
        auto *copy = dynamic_cast<LanguageDependantDataProject *>(edited.findLanguageData(QStringLiteral("de")));
        QVERIFY(copy && copy != de);
        copy->setTitle(QStringLiteral("changed"));
    }
    QVERIFY(de->title().isEmpty());
}

void TestLanguageDependantData::xmlForm()
{
    PageOwner owner;
    // Without records the list element is still written, as an opening and a closing tag on
    // separate lines.
    const QString empty = owner.toString(QStringLiteral("web_page"));
    QCOMPARE(empty, QStringLiteral("<web_page>\n  <lang_dependant_data>\n  </lang_dependant_data>\n</web_page>\n"));

    // The title and description carry "&", angle brackets and quotes so that the written text
    // depends on escaping. The keywords "a;b" are already "a, b" by the time they are written.
    auto *en = pageRecord(QStringLiteral("en"), QStringLiteral("Home & <away>"));
    en->setWebDescription(QStringLiteral("The \"best\" site"));
    en->setWebKeywords(QStringLiteral("a;b"));
    owner.languageDatas().append(en);
    owner.languageDatas().append(pageRecord(QStringLiteral("fr"), QStringLiteral("Accueil")));
    const QString written = owner.toString(QStringLiteral("web_page"));
    QV_COMPARE_TEXT(written, readTextFile(QStringLiteral(QV_TEST_DATA "/lang_dependant_data.xml")));

    PageOwner read;
    QVERIFY(read.fromString(written, QStringLiteral("web_page")));
    // Writing again what was read must give the same text, so nothing is lost or escaped twice on
    // the way.
    QCOMPARE(read.toString(QStringLiteral("web_page")), written);

    ProjectGeneralSettings settings;
    auto *project = projectRecord(QStringLiteral("de"), QStringLiteral("Titel"), QStringLiteral("x, y"));
    project->setDescription(QStringLiteral("Beschreibung"));
    settings.languageDatas().append(project);
    const QString projectXml = settings.toString(QStringLiteral("general_settings"));
    QVERIFY(projectXml.contains(QStringLiteral("    <OBJECT type=\"LanguageDependantDataProject\">\n"
                                               "      <lang val=\"de\"/>\n      <title val=\"Titel\"/>\n"
                                               "      <description val=\"Beschreibung\"/>\n"
                                               "      <web_keywords val=\"x, y\"/>\n    </OBJECT>\n")));
    ProjectGeneralSettings settingsRead;
    QVERIFY(settingsRead.fromString(projectXml, QStringLiteral("general_settings")));
    // The comparison of the lists covers the language codes as well as the texts, so the reread
    // record must match in both.
    QCOMPARE(settingsRead.languageDatas().differsFrom(settings.languageDatas()), false);
}

void TestLanguageDependantData::xmlReading()
{
    PageOwner owner;
    // This record must be gone after reading: the records in the XML replace those in the list and
    // aren't added to them.
    owner.languageDatas().append(pageRecord(QStringLiteral("en"), QStringLiteral("old")));
    QVERIFY(owner.fromString(QStringLiteral("<web_page><lang_dependant_data>"
                                            "<OBJECT type=\"Unknown\"><lang val=\"xx\"/></OBJECT>"
                                            "<OBJECT type=\"LanguageDependantDataPage\"><lang val=\"de\"/>"
                                            "<web_keywords val=\"a;b\"/></OBJECT>"
                                            "</lang_dependant_data></web_page>"),
                             QStringLiteral("web_page")));
    // Of the two objects read, the one of an unknown type is skipped without making the reading
    // fail, and the old "en" record is gone, which leaves one.
    QCOMPARE(owner.languageDatas().count(), 1);
    auto *de = dynamic_cast<LanguageDependantDataPage *>(owner.findLanguageData(QStringLiteral("de")));
    QVERIFY(de);
    QCOMPARE(de->webKeywords(), QStringLiteral("a;b")); // kept as read until set again
    de->setWebKeywords(de->webKeywords());
    QCOMPARE(de->webKeywords(), QStringLiteral("a, b"));

    // An element without any record list also empties the list, so a container that is read again
    // keeps nothing from before.
    QVERIFY(owner.fromString(QStringLiteral("<web_page/>"), QStringLiteral("web_page")));
    QCOMPARE(owner.languageDatas().count(), 0);
}

// The rows show the order of the steps: the text is split at "," and ";", empty parts are dropped,
// then blanks are trimmed and runs of them reduced to one, and the parts are joined with ", ".
void TestLanguageDependantData::keywords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("mixed separators") << "a;b , c" << "a, b, c";
    QTest::newRow("empty parts dropped") << "x,,y;" << "x, y";
    QTest::newRow("blanks only") << "  " << "";
    // The middle part is a single blank, so it isn't empty when empty parts are dropped. Trimming
    // makes it empty afterwards, and it stays as a gap between two separators.
    QTest::newRow("blank part kept") << "a; ;b" << "a, , b";
    QTest::newRow("no separator") << "one two" << "one two";
    QTest::newRow("inner blanks") << "one  two" << "one two";
    QTest::newRow("tabs and line ends") << "\tseo,\nux " << "seo, ux";
}

// Page and project records must normalise keywords alike, so each row is run through both.
void TestLanguageDependantData::keywords()
{
    QFETCH(QString, typed);
    LanguageDependantDataPage page;
    page.setWebKeywords(typed);
    QTEST(page.webKeywords(), "stored");
    LanguageDependantDataProject project;
    project.setWebKeywords(typed);
    QTEST(project.webKeywords(), "stored");
}

void TestLanguageDependantData::copying()
{
    LanguageDependantDataList list;
    LanguageDependantDataPage *en = pageRecord(QStringLiteral("en"), QStringLiteral("Home"));
    list.append(en);
    list.append(pageRecord(QStringLiteral("fr"), QStringLiteral("Accueil")));

    LanguageDependantDataList copy(list);
    QVERIFY(copy.isOwning());
    QCOMPARE(copy.count(), 2);
    // The copy has records of its own; were the pointers shared, both owning lists would delete
    // them.
    QVERIFY(copy.find(QStringLiteral("en")) != en);
    QCOMPARE(titleOf(copy.find(QStringLiteral("en"))), QStringLiteral("Home"));

    // Assigning a list to itself must not clear the records before they have been copied.
    copy = copy;
    QCOMPARE(copy.count(), 2);
    QCOMPARE(titleOf(copy.items().at(1)), QStringLiteral("Accueil"));

    // A list that does not own its records shares them, and so do its copies.
    LanguageDependantDataList borrowed;
    // Ownership is given up before anything is appended, as "en" already belongs to the first list
    // and would otherwise be deleted twice.
    borrowed.releaseOwnership();
    borrowed.append(en);
    LanguageDependantDataList sharing;
    // The assignment takes over the lack of ownership too, although the target was owning until
    // then.
    sharing = borrowed;
    QVERIFY(!sharing.isOwning());
    QCOMPARE(sharing.find(QStringLiteral("en")), en);
    sharing.clear();
    QCOMPARE(en->webTitle(), QStringLiteral("Home")); // still alive: the list did not own it

    PageOwner owner;
    owner.setLanguageDatas(list);
    QCOMPARE(owner.languageDatas().count(), 2);
    // The container stores copies, so its records and those of the list passed in can be deleted
    // independently.
    QVERIFY(owner.findLanguageData(QStringLiteral("fr")) != list.find(QStringLiteral("fr")));

    LanguageDependantDataPage target;
    target.setLang(QStringLiteral("it"));
    // A null source changes nothing, and the target itself is still returned.
    QCOMPARE(target.copyFrom(nullptr), &target);
    QCOMPARE(target.lang(), QStringLiteral("it"));
    QCOMPARE(target.copyFrom(en), &target);
    // Copying replaces the language code along with the texts, so a copy meant for another
    // language needs its code set afterwards.
    QCOMPARE(target.lang(), QStringLiteral("en"));
    QCOMPARE(target.webTitle(), QStringLiteral("Home"));
}

void TestLanguageDependantData::comparison()
{
    LanguageDependantDataList a;
    LanguageDependantDataList b;
    QVERIFY(!a.differsFrom(b));
    a.append(projectRecord(QStringLiteral("en"), QStringLiteral("Home"), QString()));
    QVERIFY(a.differsFrom(b));
    // One list got null keywords and the other an empty text; that doesn't count as a difference.
    b.append(projectRecord(QStringLiteral("en"), QStringLiteral("Home"), QLatin1String("")));
    QVERIFY(!a.differsFrom(b));
    QVERIFY(!b.differsFrom(a));

    LanguageDependantDataProject home;
    home.setTitle(QStringLiteral("Home"));
    LanguageDependantDataProject lower;
    lower.setTitle(QStringLiteral("home"));
    // Titles are compared with case, so "Home" and "home" are one difference.
    QCOMPARE(home.differsFrom(&lower), 1);
    lower.setTitle(QStringLiteral("Home"));
    lower.setLang(QStringLiteral("de"));
    QCOMPARE(home.differsFrom(&lower), 0); // codes are not compared

    // Records of another language, or page records, always differ.
    b.items().first()->setLang(QStringLiteral("fr"));
    QVERIFY(a.differsFrom(b));
    LanguageDependantDataList pages;
    pages.append(pageRecord(QStringLiteral("en"), QStringLiteral("x")));
    LanguageDependantDataList samePages(pages);
    QVERIFY(pages.differsFrom(samePages));

    PageOwner first;
    PageOwner second;
    QVERIFY(!first.differsFrom(second));
    // Merely asking for a language with creation on adds an empty record, which is enough to make
    // the owners differ.
    first.languageData(QStringLiteral("en"), true);
    QVERIFY(first.differsFrom(second));
}

// The same list goes through four transfers, and each count builds on the one before: 2, then 3
// with the new "de", then 2 when "fr" is lost, then 2 again.
void TestLanguageDependantData::languageTransfer()
{
    LanguageDependantDataList list;
    list.append(pageRecord(QStringLiteral("en"), QStringLiteral("Home")));
    list.append(pageRecord(QStringLiteral("fr"), QStringLiteral("Accueil")));

    SiteVisitor copyToFr;
    copyToFr.initLanguageTransfer(QStringLiteral("en"), QStringLiteral("fr"));
    list.acceptVisitor(&copyToFr);
    // The earlier "fr" record gives way to the copy instead of staying beside it.
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.items().at(0)->lang(), QStringLiteral("en"));
    QCOMPARE(list.items().at(1)->lang(), QStringLiteral("fr"));
    QCOMPARE(titleOf(list.find(QStringLiteral("fr"))), QStringLiteral("Home"));
    QVERIFY(list.find(QStringLiteral("fr")) != list.find(QStringLiteral("en")));

    SiteVisitor copyToNew;
    copyToNew.initLanguageTransfer(QStringLiteral("en"), QStringLiteral("de"));
    list.acceptVisitor(&copyToNew);
    QCOMPARE(titleOf(list.find(QStringLiteral("de"))), QStringLiteral("Home"));
    QCOMPARE(list.count(), 3);

    // A source without a record leaves the target without one.
    SiteVisitor fromMissing;
    fromMissing.initLanguageTransfer(QStringLiteral("it"), QStringLiteral("fr"));
    list.acceptVisitor(&fromMissing);
    QVERIFY(!list.find(QStringLiteral("fr")));
    QCOMPARE(list.count(), 2);

    // Onto itself: the record is replaced by its own copy.
    SiteVisitor same;
    // The copy has to exist before the old record is removed, or the list would end up without
    // "de".
    same.initLanguageTransfer(QStringLiteral("de"), QStringLiteral("de"));
    list.acceptVisitor(&same);
    QCOMPARE(list.count(), 2);
    QCOMPARE(titleOf(list.find(QStringLiteral("de"))), QStringLiteral("Home"));
}

void TestLanguageDependantData::searchWords()
{
    LanguageDependantDataList list;
    // "Contact" and "contact" are counted as one word, twice; "us" is too short to count in a
    // title. The description does the same with an accented capital, giving "été" twice.
    auto *en = pageRecord(QStringLiteral("en"), QStringLiteral("Contact us, contact!"));
    en->setWebDescription(QStringLiteral("Été été"));
    en->setWebKeywords(QStringLiteral("seo, ux"));
    list.append(en);
    auto *de = pageRecord(QStringLiteral("de"), QStringLiteral("an of ux"));
    de->setWebKeywords(QStringLiteral("go"));
    list.append(de);
    ProjectGeneralSettings settings;
    // "Site" and "title" are long enough to count but must not appear in the results below: the
    // project record adds no words to the search.
    settings.languageDatas().append(projectRecord(QStringLiteral("en"), QStringLiteral("Site title"), QString()));

    // No language is set on this visitor, so the records of both languages are collected.
    SiteVisitor all;
    SearchWordCollector allWords;
    all.initSearchWordCollection(&allWords);
    list.acceptVisitor(&all);
    settings.languageDatas().acceptVisitor(&all);
    SearchWordCollector *words = &allWords;
    QCOMPARE(words->languages(), QStringList({QStringLiteral("de"), QStringLiteral("en")}));
    QCOMPARE(words->countedWords(QStringLiteral("en")),
             QStringList({QStringLiteral("contact:2"), QStringLiteral("seo:1"), QStringLiteral("ux:1"),
                          QStringLiteral("été:2")}));
    // Title words of one or two letters are left out; a keyword of two letters is kept.
    QCOMPARE(words->countedWords(QStringLiteral("de")), QStringList({QStringLiteral("go:1")}));

    SiteVisitor one;
    SearchWordCollector oneWords;
    one.initSearchWordCollection(&oneWords);
    // Limits the pass to one language; the "en" record then leaves no trace, not even an empty
    // entry among the languages.
    one.argument1() = QStringLiteral("de");
    list.acceptVisitor(&one);
    QCOMPARE(oneWords.languages(), QStringList({QStringLiteral("de")}));

    // Other passes give the page records nothing to do.
    SiteVisitor other(9);
    list.acceptVisitor(&other);
    QVERIFY(other.collectedNames().isEmpty());
}

void TestLanguageDependantData::otherPassesVisitEveryRecord()
{
    LanguageDependantDataList list;
    for (const char *code : {"en", "fr", "de"}) {
        auto *record = new VisitedRecord;
        record->setLang(QString::fromLatin1(code));
        list.append(record);
    }
    VisitedRecord::log().clear();
    // A pass without a language restriction reaches the records in list order.
    SiteVisitor collect(9);
    list.acceptVisitor(&collect);
    QCOMPARE(VisitedRecord::log(), QStringList({QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")}));

    // Without this the three codes of the first pass would still stand in front of the "fr"
    // expected below.
    VisitedRecord::log().clear();
    SiteVisitor words;
    SearchWordCollector collectedWords;
    words.initSearchWordCollection(&collectedWords);
    words.argument1() = QStringLiteral("fr");
    list.acceptVisitor(&words);
    QCOMPARE(VisitedRecord::log(), QStringList({QStringLiteral("fr")}));
    // The record kept the 9 of the first pass, as only the shared log was cleared; 18 is the kind
    // that the word collection set on its visitor. The cast is valid because the loop above put
    // nothing but this class into the list.
    QCOMPARE(static_cast<VisitedRecord *>(list.find(QStringLiteral("fr")))->visits, QList<int>({9, 18}));
}

void TestLanguageDependantData::pageMultilanguageSettings()
{
    PageMultilanguageSettings settings;
    QVERIFY(!settings.isSupported());
    QCOMPARE(settings.toString(QStringLiteral("multilanguage")),
             QStringLiteral("<multilanguage>\n  <multilanguage_support val=\"false\"/>\n</multilanguage>\n"));
    // The value is written as "false" but "1" is also accepted for true when reading.
    QVERIFY(settings.fromString(QStringLiteral("<multilanguage><multilanguage_support val=\"1\"/></multilanguage>"),
                                QStringLiteral("multilanguage")));
    QVERIFY(settings.isSupported());

    // A page takes part in the languages only when the site is multilingual too.
    SiteFixture site;
    WebPageData *page = site.project.getPage(QStringLiteral("Contact.wpml"));
    // The site itself is multilingual here, so it is the page's own setting that keeps it out.
    QVERIFY(!page->isMultilanguage());
    page->setMultilanguage(settings);
    QVERIFY(page->isMultilanguage());
    // The page's setting stays on; switching the site off alone is enough to overrule it.
    site.project.multilanguage().setMultilanguage(false);
    QVERIFY(!page->isMultilanguage());
}

QV_TEST_MAIN(TestLanguageDependantData)
#include "tst_LanguageDependantData.moc"
