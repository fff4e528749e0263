/*
 * Runs the main window once per language, inserts a video through its registered action and checks
 * the scene, the undo text and the inspector. The fixture is set up once for the whole run, while
 * each data row gets a window of its own. Inside a row the steps build on one another: the action
 * adds the item, selecting the item brings up its sheet, and a choice made in the sheet must reach
 * the item's data.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProjectLoaderDialog.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/common/VrenkLinkWidget.h"
#include "components/video/InspectorVideo_general.h"
#include "components/video/VrenkDataVideo.h"
#include "components/video/VrenkModuleVideo.h"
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
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// The video offered by the main window's insertion entry, in English and in French.
class TestVideoInsertion : public QObject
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

void TestVideoInsertion::initTestCase()
{
    // A failure here makes Qt Test skip the data rows, which depend on what the fixture prepares.
    QVERIFY(fixture.setUp(QStringLiteral("videos")));
}

void TestVideoInsertion::cleanupTestCase()
{
    fixture.tearDown();
}


void TestVideoInsertion::insertion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("kind");
    QTest::newRow("English") << "en" << "Video" << "Video properties" << "Flash video";
    // A plain literal streamed into a QString column is read as UTF-8, so the accented texts match
    // only if this source file is saved in that encoding.
    QTest::newRow("French") << "fr" << "Vidéo" << "Propriétés de la vidéo" << "Vidéo Flash";
}

void TestVideoInsertion::insertion()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QString, kind);
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(language);
    QVERIFY(window);

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataVideo"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    // The scene may already hold components, so the insertion is measured against the count taken
    // just before it.
    const int before = scene->components.size();
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    // undoText names the newest command that can be undone, so this proves that the insertion went
    // through the undo stack.
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataVideo>(scene);
    QVERIFY(item);
    auto *video = dynamic_cast<VrenkDataVideo *>(item->getComponentData());
    QCOMPARE(video->geometry.size, QSize(260, 220));
    QCOMPARE(video->data.type, 0);
    auto *module = qobject_cast<VrenkModuleVideo *>(item->getModule());
    QVERIFY(module);
    QCOMPARE(module->getInspectorTitle(), title);
    // Selected, it is edited in its own sheet, in the window's language.
    scene->clearSelection();
    item->setSelected(true);
    auto *sheet = qobject_cast<InspectorVideo_general *>(
        window->getView()->getInspector()->getSheet(QStringLiteral("InspectorVideo_general")));
    QVERIFY(sheet);
    QVERIFY(sheet->shown);
    QCOMPARE(sheet->stackedWidget->currentWidget(), sheet->page_video_online);
    QCOMPARE(sheet->cb_type_video->itemText(1), kind);
    sheet->cb_type_video->setCurrentIndex(1);
    // Changing the index in code does not emit activated, which QComboBox reserves for a choice
    // made by the user. The signal is therefore sent by hand, and both the data type and the
    // visible page have to follow it.
    emit sheet->cb_type_video->activated(1);
    QCOMPARE(video->data.type, 1);
    QCOMPARE(sheet->stackedWidget->currentWidget(), sheet->page_video_flv);
    // The row's language was applied when the window started, so English is put back while the
    // window still exists to do it.
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QV_TEST_MAIN(TestVideoInsertion)
#include "tst_VideoInsertion.moc"
