/*
 * Starts the main window in a given language, triggers the button's insertion action and checks
 * what lands on the canvas: item count, undo text, size, sample label and inspector title. The
 * fixture is set up once for the class, while each data row opens and closes its own window.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProjectLoaderDialog.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/button/VrenkDataButton.h"
#include "components/button/VrenkModuleButton.h"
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
#include <QPushButton>
#include <QtTest>

#include <memory>

// The button offered by the main window's insertion entry, in English and in French.
class TestButtonInsertion : public QObject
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

void TestButtonInsertion::initTestCase()
{
    QVERIFY(fixture.setUp(QStringLiteral("buttons")));
}

void TestButtonInsertion::cleanupTestCase()
{
    fixture.tearDown();
}

void TestButtonInsertion::insertion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("label");
    QTest::newRow("English") << "en" << "Button" << "Sample text";
    QTest::newRow("French") << "fr" << "Bouton" << "Texte exemple";
}

void TestButtonInsertion::insertion()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, label);
    // Each row gets a new window, which the pointer destroys at the end, even when a check returns
    // early.
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(language);
    QVERIFY(window);

    // The action is looked up by its class name, which is the same in both languages, so the
    // visible text can be checked separately.
    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataButton"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    const int before = scene->components.size();
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    // The undo entry takes its text from the action's tooltip, so it is translated along with it.
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataButton>(scene);
    QVERIFY(item);
    auto *button = dynamic_cast<VrenkDataButton *>(item->getComponentData());
    QCOMPARE(button->geometry.size, QSize(130, 30));
    auto *module = qobject_cast<VrenkModuleButton *>(item->getModule());
    QVERIFY(module);
    // The label is read under the language the module is working in, where the insertion put the
    // sample text.
    QCOMPARE(button->getLanguageData(module->getCurrentLangCode())->label, label);
    // This comparison would also hold if no translation were loaded, since both sides would then
    // be English. The literal French title below rules that out.
    QCOMPARE(module->getInspectorTitle(), QCoreApplication::translate("VrenkModuleButton", "Button properties"));
    if (language == QLatin1String("fr"))
        QCOMPARE(module->getInspectorTitle(), QStringLiteral("Propriétés du bouton"));
    // Translations belong to the application and not to the window, so English is put back before
    // the next row starts.
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QV_TEST_MAIN(TestButtonInsertion)
#include "tst_ButtonInsertion.moc"
