/*
 * Checks a list that owns data records marked with a language: finding them, creating them on
 * demand by class name, copying them, and writing them to XML and back. Tests fill the list either
 * through items(), which hands out the real pointer list, or through find() and the component data
 * that holds the list, and read it back with languages() and the same lookups. Ownership is the
 * rule to keep in mind: a record in the list is freed with it, while one taken out through items()
 * belongs to whoever took it.
 */
#include "support/ProbeComponent.h"

#include "canvas/LanguageDataList.h"

#include <QtTest>

class TestLanguageDataList : public QObject
{
    Q_OBJECT

private slots:
    void matchesLanguage();
    void findReturnsFirstMatch();
    void findCreates();
    void copyAndSelfAssignment();
    void readingSkipsUnknownTypes();
    void xmlForm();
    void itemsIsTheListItself();
};

namespace {

const QString kRecordClass = QStringLiteral("ProbeLanguageData");

// The result is a plain heap object. Putting it into a list's items() hands it over to that list,
// so a test must not delete it afterwards.
ProbeLanguageData *record(const QString &lang, const QString &text)
{
    auto *r = new ProbeLanguageData;
    r->lang = lang;
    r->text = text;
    return r;
}

// Counts its deletions, to see who frees the records.
class CountedLanguageData : public ProbeLanguageData
{
public:
    // The counter is shared by all instances and is not reset, so a test compares it with a value
    // read beforehand.
    ~CountedLanguageData() override { ++freed; }
    static inline int freed = 0;
};

} // namespace

void TestLanguageDataList::matchesLanguage()
{
    LanguageDataBase base;
    // A null and an empty string both mean no language, and a new record has none, so it matches
    // both.
    QVERIFY(base.matchesLanguage(QString()));
    QVERIFY(base.matchesLanguage(QStringLiteral("")));
    QVERIFY(!base.matchesLanguage(QStringLiteral("en")));
    base.lang = QStringLiteral("en");
    QVERIFY(base.matchesLanguage(QStringLiteral("en")));
    // The comparison is case-sensitive.
    QVERIFY(!base.matchesLanguage(QStringLiteral("EN")));
    QVERIFY(!base.matchesLanguage(QString()));
}

void TestLanguageDataList::findReturnsFirstMatch()
{
    LanguageDataList list;
    QVERIFY(list.languages().isEmpty());
    // A class name alone creates nothing; the second argument has to be true as well.
    QCOMPARE(list.find(QString(), false, kRecordClass), nullptr);

    list.items() << record(QStringLiteral("de"), QStringLiteral("first de")) << record(QString(), QStringLiteral("none"))
                 << record(QStringLiteral("de"), QStringLiteral("second de"));
    list.items().insert(1, nullptr); // null entries are skipped
    // languages() gives one name per non-null record in list order. Duplicates stay and a record
    // without a language gives an empty name, so the four entries yield three names.
    QCOMPARE(list.languages(), QStringList({QStringLiteral("de"), QString(), QStringLiteral("de")}));

    auto *de = static_cast<ProbeLanguageData *>(list.find(QStringLiteral("de"), false, QString()));
    QVERIFY(de);
    QCOMPARE(de->text, QStringLiteral("first de"));
    auto *none = static_cast<ProbeLanguageData *>(list.find(QStringLiteral(""), false, QString()));
    QVERIFY(none);
    QCOMPARE(none->text, QStringLiteral("none"));
    list.items().removeAll(nullptr);
}

void TestLanguageDataList::findCreates()
{
    LanguageDataList list;
    // Creation needs a class name that can be resolved. With an empty or unknown one find()
    // returns null and must not leave a null entry behind, hence the counts of 0.
    QCOMPARE(list.find(QStringLiteral("fr"), true, QString()), nullptr);
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.find(QStringLiteral("fr"), true, QStringLiteral("NoSuchClass")), nullptr);
    QCOMPARE(list.count(), 0);

    LanguageDataBase *created = list.find(QStringLiteral("fr"), true, kRecordClass);
    QVERIFY(dynamic_cast<ProbeLanguageData *>(created));
    QCOMPARE(created->lang, QStringLiteral("fr"));
    QCOMPARE(list.count(), 1);
    // The second call has to find the record made by the first one; another append would give "fr"
    // two records.
    QCOMPARE(list.find(QStringLiteral("fr"), true, kRecordClass), created);
    QCOMPARE(list.count(), 1);
}

void TestLanguageDataList::copyAndSelfAssignment()
{
    LanguageDataList list;
    list.items() << record(QStringLiteral("en"), QStringLiteral("hello")) << record(QStringLiteral("de"), QStringLiteral("hallo"));

    LanguageDataList copy(list);
    QCOMPARE(copy.languages(), list.languages());
    // Copying makes new records. With shared pointers both lists would free the same objects.
    QVERIFY(copy.items().at(0) != list.items().at(0));
    QCOMPARE(static_cast<ProbeLanguageData *>(copy.items().at(1))->text, QStringLiteral("hallo"));

    LanguageDataList other;
    other.items() << record(QStringLiteral("it"), QStringLiteral("ciao"));
    // The target already holds a record, which the assignment replaces: a third language here
    // would mean that "it" had been kept.
    other = list;
    QCOMPARE(other.languages(), QStringList({QStringLiteral("en"), QStringLiteral("de")}));

    LanguageDataBase *first = list.items().at(0);
    LanguageDataList &same = list;
    // Through the reference the list is assigned to itself. Clearing the target first would
    // destroy the source; the unchanged first pointer shows that the records were not even
    // recreated.
    list = same;
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.items().at(0), first);

    list.clear();
    QCOMPARE(list.count(), 0);
    // The copy keeps its two records after the source has freed its own.
    QCOMPARE(copy.count(), 2);
}

void TestLanguageDataList::readingSkipsUnknownTypes()
{
    VrenkDataProbe data;
    // This record exists before reading and must be gone afterwards, since reading replaces the
    // list's content.
    data.languageData(QStringLiteral("old"));
    const QString text = QStringLiteral("<dump><lang_datas>"
                                        "<OBJECT type=\"ProbeLanguageData\"><lang val=\"en\"/><text val=\"a\"/></OBJECT>"
                                        "<OBJECT type=\"Unknown\"><lang val=\"xx\"/></OBJECT>"
                                        "<OBJECT type=\"ProbeLanguageData\"><lang val=\"de\"/><text val=\"b\"/></OBJECT>"
                                        "</lang_datas></dump>");
    // The unknown type stands between two known ones, so this also shows that reading goes on
    // after it: of three objects the first and the last arrive.
    QVERIFY(data.fromString(text, QStringLiteral("dump")));
    QCOMPARE(data.lang_datas.languages(), QStringList({QStringLiteral("en"), QStringLiteral("de")}));
    QCOMPARE(data.languageData(QStringLiteral("de"), false)->text, QStringLiteral("b"));
}

void TestLanguageDataList::xmlForm()
{
    VrenkDataProbe data;
    const QString empty = data.toString(QStringLiteral("dump"));
    // An empty list still writes its element, with the closing tag on a line of its own.
    QVERIFY2(empty.contains(QStringLiteral("  <lang_datas>\n  </lang_datas>\n")), qPrintable(empty));

    // Called without a second argument, languageData() creates the missing record, so its result
    // can be used directly.
    data.languageData(QStringLiteral("en"))->text = QStringLiteral("hi");
    const QString written = data.toString(QStringLiteral("dump"));
    QVERIFY2(written.contains(QStringLiteral("  <lang_datas>\n"
                                             "    <OBJECT type=\"ProbeLanguageData\">\n"
                                             "      <lang val=\"en\"/>\n"
                                             "      <text val=\"hi\"/>\n"
                                             "    </OBJECT>\n"
                                             "  </lang_datas>\n")),
             qPrintable(written));
}

void TestLanguageDataList::itemsIsTheListItself()
{
    VrenkDataProbe data;
    QList<LanguageDataBase *> &items = data.lang_datas.items();
    QVERIFY(items.isEmpty());
    QCOMPARE(&items, &data.lang_datas.items());

    auto *french = new CountedLanguageData;
    french->lang = QStringLiteral("fr");
    french->text = QStringLiteral("bonjour");
    items.append(french);
    QCOMPARE(data.lang_datas.find(QStringLiteral("fr"), false, QString()), french);
    QCOMPARE(data.languageData(QStringLiteral("fr"), false), french);

    VrenkDataProbe read;
    QVERIFY(read.fromString(data.toString(QStringLiteral("dump")), QStringLiteral("dump")));
    QVERIFY(read.languageData(QStringLiteral("fr"), false));
    QCOMPARE(read.languageData(QStringLiteral("fr"), false)->text, QStringLiteral("bonjour"));

    // Removed through the reference, the record is the caller's to free; appended ones go with the list.
    const int freedBefore = CountedLanguageData::freed;
    QVERIFY(items.removeOne(french));
    QCOMPARE(data.languageData(QStringLiteral("fr"), false), nullptr);
    delete french;
    {
        LanguageDataList list;
        list.items().append(new CountedLanguageData);
        list.items().append(new CountedLanguageData);
    }
    // One record was deleted by hand and two by the list's destructor, which makes three.
    QCOMPARE(CountedLanguageData::freed, freedBefore + 3);
}

QV_TEST_MAIN(TestLanguageDataList)
#include "tst_LanguageDataList.moc"
#include "moc_ProbeComponent.cpp"
