/*
 * Starts the main window in one language, triggers the insertion action of the site search field
 * and follows the new component through the scene, its data, its module and its inspector sheet.
 * The fixture is set up once for the whole class, while each data row gets a window of its own.
 * The row also holds the texts expected in its language, so a missing translation fails at the
 * place that shows it.
 */
#include "ui_inspect_searchengine_general.h"

#include "app/MainWindow.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/search/InspectorSearchEngine_general.h"
#include "components/search/VrenkDataSearchEngine.h"
#include "components/search/VrenkModuleSearchEngine.h"
#include "inspector/WysiwygInspector.h"

#include "support/InsertionFixture.h"

#include <QtTest>

#include <memory>

// The site search field offered by the main window's insertion entry, in English and in French.
class TestSearchFieldInsertion : public QObject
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

void TestSearchFieldInsertion::initTestCase()
{
    QVERIFY(fixture.setUp(QStringLiteral("searchers")));
}

void TestSearchFieldInsertion::cleanupTestCase()
{
    fixture.tearDown();
}

void TestSearchFieldInsertion::insertion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    // The entry's text and the field's caption are the same word in English; only the French row,
    // with Recherche and Rechercher, can tell when one is used for the other.
    QTest::newRow("English") << "en" << "Search" << "Search" << "Search field properties";
    QTest::newRow("French") << "fr" << "Recherche" << "Rechercher" << "Propri\u00e9t\u00e9s du champ de recherche";
}

void TestSearchFieldInsertion::insertion()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(language);
    QVERIFY(window);

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataSearchEngine"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    const int before = scene->components.size();
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    // The undo step takes its name from the action's tooltip, not from its shorter text.
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataSearchEngine>(scene);
    QVERIFY(item);
    auto *field = dynamic_cast<VrenkDataSearchEngine *>(item->getComponentData());
    QCOMPARE(field->geometry.size, QSize(260, 20));
    // The next line takes the first item without asking, so this check has to come before it.
    QCOMPARE(field->lang_datas.items().size(), 1);
    QCOMPARE(static_cast<VrenkLanguageDataSearchEngine *>(field->lang_datas.items().first())->label, caption);
    auto *module = qobject_cast<VrenkModuleSearchEngine *>(item->getModule());
    QVERIFY(module);
    QCOMPARE(module->getInspectorTitle(), title);
    // Clearing first makes the item the only one selected, whatever the insertion left selected,
    // before its sheet is looked up.
    scene->clearSelection();
    item->setSelected(true);
    auto *sheet = qobject_cast<InspectorSearchEngine_general *>(
        window->getView()->getInspector()->getSheet(QStringLiteral("InspectorSearchEngine_general")));
    QVERIFY(sheet);
    QVERIFY(sheet->shown);
    QCOMPARE(sheet->cb_button_size->currentText(), QStringLiteral("70"));
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QV_TEST_MAIN(TestSearchFieldInsertion)
#include "tst_SearchFieldInsertion.moc"
