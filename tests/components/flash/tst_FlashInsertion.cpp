/*
 * Starts a main window for each language, triggers its Flash insertion action and follows the new
 * component from the scene to its inspector sheet. One fixture is set up before the first row and
 * torn down after the last, while the window belongs to its row. The insertion must add one
 * component and name its undo step after the action's tool tip. Text typed in the sheet must then
 * reach both the movie's data and the module's caption.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProjectLoaderDialog.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/flash/InspectorFlash_general.h"
#include "components/flash/VrenkDataFlash.h"
#include "components/flash/VrenkModuleFlash.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "webspaces/UsersChoiceDlg.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/StylizedMessageBox.h"

#include "support/InsertionFixture.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The Flash movie offered by the main window's insertion entry, in English and in French.
class TestFlashInsertion : public QObject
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

void TestFlashInsertion::initTestCase()
{
    QVERIFY(fixture.setUp(QStringLiteral("movies")));
}

void TestFlashInsertion::cleanupTestCase()
{
    fixture.tearDown();
}

void TestFlashInsertion::insertion_data()
{
    // The language starts the window; entry and title are the texts expected in that language. The
    // action itself is found by the same untranslated key in both rows.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en" << "Flash" << "Flash movie properties";
    QTest::newRow("French") << "fr" << "Animation Flash" << "Propriétés de l'animation Flash";
}

void TestFlashInsertion::insertion()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(language);
    QVERIFY(window);

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataFlash"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    const int before = scene->components.size();
    // The count was noted just before, so the check holds whatever the scene already contains:
    // from n components it must reach n + 1.
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataFlash>(scene);
    QVERIFY(item);
    auto *flash = dynamic_cast<VrenkDataFlash *>(item->getComponentData());
    QCOMPARE(flash->geometry.size, QSize(100, 100));
    QVERIFY(!flash->file.isDefined());
    auto *module = qobject_cast<VrenkModuleFlash *>(item->getModule());
    QVERIFY(module);
    QCOMPARE(module->getInspectorTitle(), title);
    // Selected, it is edited in its own sheets.
    scene->clearSelection();
    // The selection was emptied first, so the movie is the only selected item when its sheet is
    // looked up.
    item->setSelected(true);
    auto *sheet = qobject_cast<InspectorFlash_general *>(
        window->getView()->getInspector()->getSheet(QStringLiteral("InspectorFlash_general")));
    QVERIFY(sheet);
    QVERIFY(sheet->shown);
    // The keys go to the field as typing would, and the data and caption are read straight
    // afterwards, with no step to confirm the entry.
    QTest::keyClicks(sheet->component_description, QStringLiteral("Intro"));
    QCOMPARE(flash->comp_desc, QStringLiteral("Intro"));
    QCOMPARE(module->caption(), QStringLiteral("Intro"));
    // The French row thus ends in English again, and its language does not last beyond its window.
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QV_TEST_MAIN(TestFlashInsertion)
#include "tst_FlashInsertion.moc"
