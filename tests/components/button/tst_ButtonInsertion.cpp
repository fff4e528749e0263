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
    std::unique_ptr<TempHome> home;
    std::unique_ptr<ModalAnswers> handler;
    QString user;
};

void TestButtonInsertion::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
    user = QStringLiteral("buttons");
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

void TestButtonInsertion::cleanupTestCase()
{
    handler.reset();
    WebProject::setCurrentProject(nullptr);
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
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitFor([&]() { return window->getView()->currentPage() != nullptr; }, 10000));
    window->retranslateApplication(language);

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataButton"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    const int before = scene->components.size();
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    VrenkDataButton *button = nullptr;
    WysiwygComponent *item = nullptr;
    for (QGraphicsItem *candidate : scene->items()) {
        auto *component = dynamic_cast<WysiwygComponent *>(candidate);
        if (component && dynamic_cast<VrenkDataButton *>(component->getComponentData())) {
            item = component;
            button = dynamic_cast<VrenkDataButton *>(component->getComponentData());
        }
    }
    QVERIFY(button);
    QCOMPARE(button->geometry.size, QSize(130, 30));
    auto *module = qobject_cast<VrenkModuleButton *>(item->getModule());
    QVERIFY(module);
    QCOMPARE(button->getLanguageData(module->getCurrentLangCode())->label, label);
    QCOMPARE(module->getInspectorTitle(), QCoreApplication::translate("VrenkModuleButton", "Button properties"));
    if (language == QLatin1String("fr"))
        QCOMPARE(module->getInspectorTitle(), QStringLiteral("Propriétés du bouton"));
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QTEST_MAIN(TestButtonInsertion)
#include "tst_ButtonInsertion.moc"
