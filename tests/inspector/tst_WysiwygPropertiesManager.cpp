#include "support/ProbeComponent.h"

#include "inspector/WysiwygPropertiesManager.h"
#include "values/VrenkColor.h"
#include "widgets/ColourPalette.h"

#include <QtTest>

class TestWysiwygPropertiesManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void plainValues();
    void strings_data();
    void strings();
    void themeColours();
    void xmlRecords();
};

void TestWysiwygPropertiesManager::cleanupTestCase()
{
    setThemePalette(ColourPalette());
}

void TestWysiwygPropertiesManager::plainValues()
{
    const bool t = true, f = false, t2 = true;
    QVERIFY(WysiwygPropertiesManager::isEqualBool(&t, &t2));
    QVERIFY(!WysiwygPropertiesManager::isEqualBool(&t, &f));
    const int a = 5, b = 7, c = 5;
    QVERIFY(WysiwygPropertiesManager::isEqualInt(&a, &c));
    QVERIFY(!WysiwygPropertiesManager::isEqualInt(&a, &b));
    const QColor red(Qt::red), alsoRed(255, 0, 0), halfRed(255, 0, 0, 128);
    QVERIFY(WysiwygPropertiesManager::isEqualColor(&red, &alsoRed));
    QVERIFY(!WysiwygPropertiesManager::isEqualColor(&red, &halfRed));
}

void TestWysiwygPropertiesManager::strings_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("both empty") << QString("") << QString("") << true;
    QTest::newRow("null and empty") << QString() << QString("") << true;
    QTest::newRow("same") << QString("Arial") << QString("Arial") << true;
    QTest::newRow("case differs") << QString("Arial") << QString("arial") << false;
}

void TestWysiwygPropertiesManager::strings()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QTEST(WysiwygPropertiesManager::isEqualString(&a, &b), "equal");
}

void TestWysiwygPropertiesManager::themeColours()
{
    ColourPalette palette;
    palette.setColors({QColor(255, 0, 0), QColor(0, 0, 255)});
    setThemePalette(palette);

    const VrenkColor theme(1, 17, 100);
    const VrenkColor plain(QColor(0, 0, 255));
    const VrenkColor other(QColor(0, 0, 254));
    QCOMPARE(theme.color(), plain.color());
    QVERIFY(WysiwygPropertiesManager::isEqualVrenkColor(&theme, &plain));
    QVERIFY(!WysiwygPropertiesManager::isEqualVrenkColor(&theme, &other));
    // Written forms differ although the colours are the same.
    QVERIFY(!WysiwygPropertiesManager::isEqualXml(&theme, &plain));
}

void TestWysiwygPropertiesManager::xmlRecords()
{
    VrenkDataProbe a;
    VrenkDataProbe b;
    a.caption = QStringLiteral("same");
    b.caption = QStringLiteral("same");
    // Members that the mapping does not write make no difference.
    a.unmapped = 1;
    QVERIFY(WysiwygPropertiesManager::isEqualXml(&a, &b));
    b.languageData(QStringLiteral("en"));
    QVERIFY(!WysiwygPropertiesManager::isEqualXml(&a, &b));
    QVERIFY(!WysiwygPropertiesManager::isEqualXml(&a, nullptr));
}

QTEST_MAIN(TestWysiwygPropertiesManager)
#include "tst_WysiwygPropertiesManager.moc"
#include "moc_ProbeComponent.cpp"
