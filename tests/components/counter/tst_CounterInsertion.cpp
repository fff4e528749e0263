#include "app/MainWindow.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/counter/InspectorCounter_general.h"
#include "components/counter/VrenkDataCounter.h"
#include "components/counter/VrenkModuleCounter.h"
#include "inspector/WysiwygInspector.h"
#include "text/PlainTextHighlighter.h"

#include "support/InsertionFixture.h"

#include <QStackedWidget>
#include <QtTest>

#include <memory>

// The visit counter offered by the main window's insertion entry, in English and in French, on
// a custom host that the shipped service list does not name.
class TestCounterInsertion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void insertion_data();
    void insertion();

private:
    InsertionFixture fixture;
};

void TestCounterInsertion::initTestCase()
{
    QVERIFY(fixture.setUp(QStringLiteral("counters")));
}

void TestCounterInsertion::cleanupTestCase()
{
    fixture.tearDown();
}

void TestCounterInsertion::insertion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("English") << "en" << "Counter" << "Counter properties"
                             << "Your current host doesn't support visit counter";
    QTest::newRow("French") << "fr" << "Compteur" << "Propri\u00e9t\u00e9s du compteur"
                            << "Votre h\u00e9bergeur actuel ne propose pas de compteur de visites";
}

void TestCounterInsertion::insertion()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QString, tooltip);
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(language);
    QVERIFY(window);

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataCounter"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    const int before = scene->components.size();
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataCounter>(scene);
    QVERIFY(item);
    auto *counter = dynamic_cast<VrenkDataCounter *>(item->getComponentData());
    QCOMPARE(counter->geometry.size, QSize(130, 30));
    QCOMPARE(counter->counter_data.getAspectCode(), QStringLiteral("A"));
    auto *module = qobject_cast<VrenkModuleCounter *>(item->getModule());
    QVERIFY(module);
    QCOMPARE(module->getInspectorTitle(), title);
    QCOMPARE(item->toolTip(), tooltip);
    scene->clearSelection();
    item->setSelected(true);
    auto *sheet = qobject_cast<InspectorCounter_general *>(
        window->getView()->getInspector()->getSheet(QStringLiteral("InspectorCounter_general")));
    QVERIFY(sheet);
    QVERIFY(sheet->shown);
    QCOMPARE(sheet->stackedWidget->currentWidget(), sheet->page_html_counter);
    sheet->edit_html->setFocus();
    QTest::keyClicks(sheet->edit_html, QStringLiteral("<i>1</i>"));
    QCOMPARE(counter->html, QStringLiteral("<i>1</i>"));
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QV_TEST_MAIN(TestCounterInsertion)
#include "tst_CounterInsertion.moc"
