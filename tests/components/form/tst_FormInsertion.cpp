/*
 * Drives the insertion entry of a real main window and checks what lands in the scene. One fixture
 * is set up before the first data row and torn down after the last, while each row starts its own
 * window in its language. The row's texts are then compared with the action, the new form's first
 * label and the inspector title; sizes and button texts are the same for both rows.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProjectLoaderDialog.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"
#include "components/form/VrenkModuleForm.h"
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

// The form offered by the main window's insertion entry, in English and in French.
class TestFormInsertion : public QObject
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

void TestFormInsertion::initTestCase()
{
    QVERIFY(fixture.setUp(QStringLiteral("forms")));
}

void TestFormInsertion::cleanupTestCase()
{
    fixture.tearDown();
}

// Qt Test pairs this with insertion() by the _data suffix and runs that slot once per row. Column
// names and types must match its QFETCH lines.
void TestFormInsertion::insertion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en" << "Form" << "Sample field 1" << "Form properties";
    QTest::newRow("French") << "fr" << "Formulaire" << "Champ exemple 1" << QString::fromUtf8("Propriétés du formulaire");
}

void TestFormInsertion::insertion()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, label);
    QFETCH(QString, title);
    // Held by a unique_ptr so the window is also destroyed when a failed check returns early.
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(language);
    QVERIFY(window);

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataForm"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    const int before = scene->components.size();
    // The count is read right after this call, with no event loop turn between, so the insertion
    // has to finish inside trigger().
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    // The command on top of the undo stack carries the action's tooltip, not its menu text.
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataForm>(scene);
    QVERIFY(item);
    auto *form = dynamic_cast<VrenkDataForm *>(item->getComponentData());
    QCOMPARE(form->geometry.size, QSize(390, 300));
    // From 390 x 300 the form can shrink by 160 in width but only 6 in height.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(230, 294));
    auto *module = qobject_cast<VrenkModuleForm *>(item->getModule());
    QVERIFY(module);
    // Sample texts in the interface language; button texts in the site's language, whatever the interface's.
    QCOMPARE(form->getLanguageData(module->getCurrentLangCode())->getLabels().value(0), label);
    QCOMPARE(VrenkDataForm::getSubmitButtonLabel(QStringLiteral("fr")), QStringLiteral("Valider"));
    QCOMPARE(VrenkDataForm::getResetButtonLabel(QStringLiteral("fr")), QStringLiteral("Effacer"));
    QCOMPARE(VrenkDataForm::getSubmitButtonLabel(QStringLiteral("en")), QStringLiteral("Validate"));
    QCOMPARE(module->getInspectorTitle(), title);
    // Puts the interface back to English, which matters after the French row.
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QV_TEST_MAIN(TestFormInsertion)
#include "tst_FormInsertion.moc"
