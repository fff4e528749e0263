#include "components/common/VrenkDataGeneric.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

#include <QtTest>

class TestVrenkDataGeneric : public QObject
{
    Q_OBJECT

private slots:
    void identifiersAndLanguages();
    void boundingRect_data();
    void boundingRect();
    void shownInLanguage_data();
    void shownInLanguage();
    void defaultLanguage_data();
    void defaultLanguage();
};

void TestVrenkDataGeneric::identifiersAndLanguages()
{
    VrenkDataGeneric data;
    const QString generated = data.unid;
    QVERIFY(!generated.isEmpty());
    QVERIFY(data.fromString(QStringLiteral("<dump><hidden_langs val=\";fr;;de\"/><text_vector val=\"1\"/></dump>"),
                            QStringLiteral("dump")));
    QCOMPARE(data.unid, generated);
    QCOMPARE(data.hidden_langs, QStringList({QStringLiteral("fr"), QStringLiteral("de")}));
    QVERIFY(data.useVectorText());
    QVERIFY(data.fromString(QStringLiteral("<dump><unid val=\"\"/></dump>"), QStringLiteral("dump")));
    QVERIFY(!data.unid.isEmpty());

    WebPageData page(nullptr, QStringLiteral("Page.wpml"));
    data.setPageKey(&page);
    data.setPageKey(nullptr);
    QCOMPARE(data.getPageKey(), QStringLiteral("Page.wpml"));
}

void TestVrenkDataGeneric::boundingRect_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("none") << 0 << QRect(10, 20, 40, 20);
    QTest::newRow("-90") << -90 << QRect(10, 20, 20, 40);
    QTest::newRow("270") << 270 << QRect(10, 20, 20, 40);
    QTest::newRow("45") << 45 << QRect(10, 20, 42, 42);
}

void TestVrenkDataGeneric::boundingRect()
{
    QFETCH(int, rotation);
    VrenkDataGeneric data;
    data.geometry.pos = QPoint(10, 20);
    data.geometry.size = QSize(40, 20);
    data.geometry.rot = rotation;
    QTEST(data.getBoundingRect(), "expected");
}

void TestVrenkDataGeneric::shownInLanguage_data()
{
    QTest::addColumn<bool>("pageMultilingual");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("shown");
    QTest::newRow("page not multilingual") << false << "fr" << true;
    QTest::newRow("hidden") << true << "fr" << false;
    QTest::newRow("other case") << true << "FR" << true;
    QTest::newRow("empty code: default language") << true << "" << false;
    QTest::newRow("other language") << true << "en" << true;
}

void TestVrenkDataGeneric::shownInLanguage()
{
    QFETCH(bool, pageMultilingual);
    QFETCH(QString, code);
    WebProject project;
    project.multilanguage().setMultilanguage(true);
    project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    WebPageData page(&project, QStringLiteral("Page.wpml"));
    page.multilanguage().setSupported(pageMultilingual);
    VrenkDataGeneric data;
    data.hidden_langs = {QStringLiteral("fr")};
    QTEST(data.isShownInLanguage(&page, code), "shown");
}

void TestVrenkDataGeneric::defaultLanguage_data()
{
    QTest::addColumn<bool>("multilingual");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first site language") << true << "de" << "fr";
    QTest::newRow("message language among the site's") << true << "en" << "en";
    QTest::newRow("single language site") << false << "de" << "de";
}

void TestVrenkDataGeneric::defaultLanguage()
{
    QFETCH(bool, multilingual);
    QFETCH(QString, messages);
    WebProject project;
    project.multilanguage().setMultilanguage(multilingual);
    project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    project.generalSettings().setDefaultMessageLanguage(messages);
    QTEST(project.getDefaultLangCode(), "expected");
}

QTEST_MAIN(TestVrenkDataGeneric)
#include "tst_VrenkDataGeneric.moc"
