#include "generation/PageSearchWords.h"
#include "generation/SearchWordCollector.h"

#include <QtTest>

#include <memory>

class TestPageSearchWords : public QObject
{
    Q_OBJECT

private slots:
    void fromCollector();
    void xmlForm();
};

void TestPageSearchWords::fromCollector()
{
    SearchWordCollector collector;
    collector.addText(QString(), QStringLiteral("Contact us, contact!"), QString(), 3);
    collector.addText(QStringLiteral("en"), QStringLiteral("Été été"), QStringLiteral("4k2x9-3"), 3);
    collector.addText(QStringLiteral("de"), QStringLiteral("ab, cd"), QString(), 3);
    std::unique_ptr<PageSearchWords> words(collector.toPageSearchWords());
    QCOMPARE(words->languages(), QStringList({QString(), QStringLiteral("de"), QStringLiteral("en")}));
    QCOMPARE(words->words(QString()), QStringList{QStringLiteral("contact:2")});
    QCOMPARE(words->words(QStringLiteral("en")), QStringList{QStringLiteral("été@4k2x9-3:2")});
    QVERIFY(words->words(QStringLiteral("de")).isEmpty());
    QVERIFY(words->modificationId().isEmpty());
}

void TestPageSearchWords::xmlForm()
{
    PageSearchWords words;
    words.setWords(QString(), {QStringLiteral("contact:2"), QStringLiteral("paris:1")});
    words.setWords(QStringLiteral("de"), {});
    QCOMPARE(words.toString(QStringLiteral("search_index")),
             QStringLiteral("<search_index>\n  <version val=\"0\"/>\n  <items>\n"
                            "    <OBJECT>\n      <words val=\"contact:2;paris:1\"/>\n      <lang val=\"\"/>\n    </OBJECT>\n"
                            "    <OBJECT>\n      <words val=\"\"/>\n      <lang val=\"de\"/>\n    </OBJECT>\n"
                            "  </items>\n  <search_eng val=\"false\"/>\n</search_index>\n"));

    // A later item of the same language wins; empty parts are dropped; entries already held stay.
    PageSearchWords read;
    read.setWords(QStringLiteral("it"), {QStringLiteral("ciao:1")});
    QVERIFY(read.fromString(QStringLiteral("<search_index><items><OBJECT><words val=\"a:1\"/><lang val=\"fr\"/></OBJECT>"
                                           "<item><words val=\"b:1;;c:2\"/><lang val=\"fr\"/></item>"
                                           "<OBJECT><words val=\"d:1\"/></OBJECT></items></search_index>"),
                            QStringLiteral("search_index")));
    QCOMPARE(read.words(QStringLiteral("fr")), QStringList({QStringLiteral("b:1"), QStringLiteral("c:2")}));
    QCOMPARE(read.words(QString()), QStringList{QStringLiteral("d:1")});
    QCOMPARE(read.words(QStringLiteral("it")), QStringList{QStringLiteral("ciao:1")});
}

QTEST_MAIN(TestPageSearchWords)
#include "tst_PageSearchWords.moc"
