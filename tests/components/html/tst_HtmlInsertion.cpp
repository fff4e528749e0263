/*
 * Starts the main window once per language, triggers the action registered as VrenkDataHtml and
 * follows the new component from the scene to its module and its inspector sheet. The data rows
 * supply the language and the texts expected in it, while one fixture, set up before the first
 * row, serves them all. Keys typed in the sheet's code editor must arrive in the component's
 * html_data, which ties the widget end of the chain to the stored data.
 */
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

#include "support/InsertionFixture.h"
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
    InsertionFixture fixture;
};

void TestHtmlInsertion::initTestCase()
{
    QVERIFY(fixture.setUp(QStringLiteral("blocks")));
}

void TestHtmlInsertion::cleanupTestCase()
{
    fixture.tearDown();
}

void TestHtmlInsertion::insertion_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en" << "HTML" << "HTML properties";
    // The entry reads HTML in both languages, so the inspector title is the value that tells
    // whether the translation took effect.
    QTest::newRow("French") << "fr" << "HTML" << "Propri\u00e9t\u00e9s HTML";
}

void TestHtmlInsertion::insertion()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    const std::unique_ptr<MainWindow> window = InsertionFixture::startWindow(language);
    QVERIFY(window);

    QAction *insert = window->getActionRegistry().getAction(QStringLiteral("VrenkDataHtml"));
    QVERIFY(insert);
    QVERIFY(insert->isEnabled());
    QCOMPARE(insert->text(), entry);
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    // Counted before the trigger, so the check does not depend on what the opened page already
    // holds.
    const int before = scene->components.size();
    insert->trigger();
    QCOMPARE(scene->components.size(), before + 1);
    // The insertion must be on the undo stack as a step named after the action's tool tip.
    QCOMPARE(scene->undoStack.undoText(), insert->toolTip());
    WysiwygComponent *item = InsertionFixture::componentOf<VrenkDataHtml>(scene);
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
    // The keys go through the editor's own key handling, so the comparison below needs each edit
    // to reach html_data without a separate step to apply it.
    QTest::keyClicks(sheet->code_edit, QStringLiteral("<b>hi</b>"));
    QCOMPARE(html->html_data.code(), QStringLiteral("<b>hi</b>"));
    // Ends each row in English whatever language it ran in; a check that fails earlier returns
    // before this line.
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

QV_TEST_MAIN(TestHtmlInsertion)
#include "tst_HtmlInsertion.moc"
