/*
 * Inserts a sound through the main window's own action and follows it to the inspector, once per
 * row of the language table. Both rows share one fixture, prepared before the first and taken down
 * after the last, while each row starts a window of its own. The checks go in the order of a
 * user's steps: trigger the action, find the new component on the scene, select it, then change it
 * in its sheet.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProjectLoaderDialog.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/sound/InspectorSound_general.h"
#include "components/sound/VrenkDataSound.h"
#include "components/sound/VrenkModuleSound.h"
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

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The sound offered by the main window's insertion entry, in English and in French.
class TestSoundInsertion : public QObject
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

void TestSoundInsertion::initTestCase()
{
    QVERIFY(fixture.setUp(QStringLiteral("sounds")));
}

void TestSoundInsertion::cleanupTestCase()
{
    fixture.tearDown();
}

void TestSoundInsertion::insertion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en" << "Sound" << "Sound properties";
    QTest::newRow("French") << "fr" << "Son" << "Propriétés du son";
}

void TestSoundInsertion::insertion()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    // A failed QVERIFY returns from the function at once; the unique_ptr still destroys the window
    // then.
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(language);
    QVERIFY(window);

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataSound"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    // Counted first because the check is on the difference, whatever the page holds already.
    const int before = scene->components.size();
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    // The undo entry is named after the action's tool tip, not after its text.
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataSound>(scene);
    QVERIFY(item);
    auto *sound = dynamic_cast<VrenkDataSound *>(item->getComponentData());
    QCOMPARE(sound->geometry.size, QSize(290, 25));
    QVERIFY(!sound->data.file.isDefined());
    auto *module = qobject_cast<VrenkModuleSound *>(item->getModule());
    QVERIFY(module);
    QCOMPARE(module->getInspectorTitle(), title);
    // Selected, it is edited in its own sheets.
    scene->clearSelection();
    item->setSelected(true);
    auto *sheet = qobject_cast<InspectorSound_general *>(
        window->getView()->getInspector()->getSheet(QStringLiteral("InspectorSound_general")));
    QVERIFY(sheet);
    QVERIFY(sheet->shown);
    // The untouched volume of 100 is shown with its percent sign.
    QCOMPARE(sheet->cb_default_volume->currentText(), QStringLiteral("100%"));
    // The click goes through the widget and the result is read from the component's own data
    // object, so the sheet must write to the sound itself and not to a copy.
    sheet->option_loop_play->click();
    QVERIFY(sound->data.option_loop);
    // Back to English before closing, so that the French row does not leave the application in
    // French.
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QV_TEST_MAIN(TestSoundInsertion)
#include "tst_SoundInsertion.moc"
