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
    std::unique_ptr<TempHome> home;
    std::unique_ptr<ModalAnswers> handler;
    QString user;
};

void TestSoundInsertion::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
    user = QStringLiteral("sounds");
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

void TestSoundInsertion::cleanupTestCase()
{
    handler.reset();
    WebProject::setCurrentProject(nullptr);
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
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitFor([&]() { return window->getView()->currentPage() != nullptr; }, 10000));
    window->retranslateApplication(language);

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataSound"));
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
        if (component && dynamic_cast<VrenkDataSound *>(component->getComponentData()))
            item = component;
    }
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
    QCOMPARE(sheet->cb_default_volume->currentText(), QStringLiteral("100%"));
    sheet->option_loop_play->click();
    QVERIFY(sound->data.option_loop);
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QTEST_MAIN(TestSoundInsertion)
#include "tst_SoundInsertion.moc"
