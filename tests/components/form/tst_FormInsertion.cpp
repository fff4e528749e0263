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
    std::unique_ptr<TempHome> home;
    std::unique_ptr<ModalAnswers> handler;
    QString user;
};

void TestFormInsertion::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
    user = QStringLiteral("forms");
    makeWebSpace(user, 1);
    handler = std::make_unique<ModalAnswers>(
        [this](QDialog *dialog) -> int {
            if (auto *choice = qobject_cast<UsersChoiceDlg *>(dialog)) {
                choice->selectUser(user);
                static_cast<QDialog *>(choice)->accept();
                return choice->result();
            }
            if (qobject_cast<WebSiteChooserDlg *>(dialog))
                return QDialog::Rejected;
            if (auto *loader = qobject_cast<ProjectLoaderDialog *>(dialog))
                return loader->exec();
            if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
                if (QAbstractButton *button = box->buttonBox()->buttons().value(0))
                    button->click();
            }
            return 0;
        },
        [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
}

void TestFormInsertion::cleanupTestCase()
{
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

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
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitFor([&]() { return window->getView()->currentPage() != nullptr; }, 10000));
    window->retranslateApplication(language);

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataForm"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    const int before = scene->components.size();
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = nullptr;
    for (QGraphicsItem *candidate : scene->items()) {
        auto *component = dynamic_cast<WysiwygComponent *>(candidate);
        if (component && dynamic_cast<VrenkDataForm *>(component->getComponentData()))
            item = component;
    }
    QVERIFY(item);
    auto *form = dynamic_cast<VrenkDataForm *>(item->getComponentData());
    QCOMPARE(form->geometry.size, QSize(390, 300));
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(230, 294));
    auto *module = qobject_cast<VrenkModuleForm *>(item->getModule());
    QVERIFY(module);
    // Sample texts in the interface language; button texts in the site's language, whatever the interface's.
    QCOMPARE(form->getLanguageData(module->getCurrentLangCode())->getLabels().value(0), label);
    QCOMPARE(VrenkDataForm::getSubmitButtonLabel(QStringLiteral("fr")), QStringLiteral("Valider"));
    QCOMPARE(VrenkDataForm::getResetButtonLabel(QStringLiteral("fr")), QStringLiteral("Effacer"));
    QCOMPARE(VrenkDataForm::getSubmitButtonLabel(QStringLiteral("en")), QStringLiteral("Validate"));
    QCOMPARE(module->getInspectorTitle(), title);
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QTEST_MAIN(TestFormInsertion)
#include "tst_FormInsertion.moc"
