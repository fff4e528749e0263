#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProjectLoaderDialog.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "components/html/InspectorHtml_general.h"
#include "components/html/VrenkDataHtml.h"
#include "components/html/VrenkModuleHtml.h"
#include "text/PlainTextHighlighter.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "webspaces/UsersChoiceDlg.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/StylizedMessageBox.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The custom HTML block offered by the main window's insertion entry, in English and in French.
class TestHtmlInsertion : public QObject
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

void TestHtmlInsertion::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
    user = QStringLiteral("blocks");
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

void TestHtmlInsertion::cleanupTestCase()
{
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

void TestHtmlInsertion::insertion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en" << "HTML" << "HTML properties";
    QTest::newRow("French") << "fr" << "HTML" << "Propri\u00e9t\u00e9s HTML";
}

void TestHtmlInsertion::insertion()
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

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataHtml"));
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
        if (component && dynamic_cast<VrenkDataHtml *>(component->getComponentData()))
            item = component;
    }
    QVERIFY(item);
    auto *html = dynamic_cast<VrenkDataHtml *>(item->getComponentData());
    QCOMPARE(html->geometry.size, QSize(100, 100));
    QVERIFY(html->html_data.isActive());
    auto *module = qobject_cast<VrenkModuleHtml *>(item->getModule());
    QVERIFY(module);
    QCOMPARE(module->getInspectorTitle(), title);
    // Selected, it is edited in its own sheet.
    scene->clearSelection();
    item->setSelected(true);
    auto *sheet = qobject_cast<InspectorHtml_general *>(
        window->getView()->getInspector()->getSheet(QStringLiteral("InspectorHtml_general")));
    QVERIFY(sheet);
    QVERIFY(sheet->shown);
    sheet->code_edit->setFocus();
    QTest::keyClicks(sheet->code_edit, QStringLiteral("<b>hi</b>"));
    QCOMPARE(html->html_data.code(), QStringLiteral("<b>hi</b>"));
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QTEST_MAIN(TestHtmlInsertion)
#include "tst_HtmlInsertion.moc"
