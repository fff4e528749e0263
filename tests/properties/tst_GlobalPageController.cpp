/*
 * Drives a panel made of a page tree, a template tree and a preview strip, and checks that its
 * controller keeps them in step with the project. Each test gets a fresh PagePanel from init() and
 * must emit the project's loaded signal before opening or creating anything, because the trees
 * stay empty until then. Opening goes through the controller, creation and duplication through the
 * panel, and deletion through the project. Results that may arrive from the event loop are awaited
 * with QTRY macros; the others must hold as soon as the call returns.
 */
#include "support/PagePanel.h"

#include "references/VirtualFolderNode.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TestGlobalPageController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void projectLoadRefillsTreesThenTheStrip();
    void stripCellsFollowItsWidth();
    void openingAPageOrATemplate();
    void cancelledQuestionPutsTheTreeBack();
    void newPageInTheCurrentFolder();
    void newTemplateAndDuplicate();
    void deletedPageLeavesTheTree();

private:
    std::unique_ptr<PagePanel> p;
};

void TestGlobalPageController::initTestCase()
{
    // Relative paths resolve against the build directory, wherever the runner was started.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestGlobalPageController::init()
{
    p = std::make_unique<PagePanel>();
    QVERIFY(p->open());
    p->panel->activateWindow();
    // hasFocus() is true only in an active window, and openingAPageOrATemplate() checks the focus.
    QVERIFY(QTest::qWaitForWindowActive(p->panel.get()));
}

void TestGlobalPageController::cleanup()
{
    p.reset();
}

void TestGlobalPageController::projectLoadRefillsTreesThenTheStrip()
{
    QCOMPARE(p->pages()->topLevelItemCount(), 0);
    p->project()->emitProjectLoaded();
    QCOMPARE(p->pages()->topLevelItemCount(), 5);
    QCOMPARE(p->templates()->topLevelItemCount(), 2);
    // The strip shows the pages of the opened page's folder.
    QVERIFY(p->controller->loadPage(QStringLiteral("1.wpml")));
    QCOMPARE(p->strip()->count(), 4);
    QCOMPARE(p->strip()->selectedKeys(), QStringList{QStringLiteral("1.wpml")});
    QCOMPARE(p->strip()->item(0)->text(), QStringLiteral("Home"));
    QTRY_VERIFY(!p->strip()->item(0)->icon().isNull());

    // Changing the record alone is not enough here: the loaded signal is emitted again to refill
    // the views.
    p->project()->pagesDirectory()->findByKey(QStringLiteral("1.wpml"))->setName(QStringLiteral("Renamed"));
    p->project()->emitProjectLoaded();
    QVERIFY(PagePanel::item(p->pages(), QStringLiteral("Renamed")));
    // The tree is already renamed, but the strip cell keeps its old text until events run. Nothing
    // that processes events may come between the signal and this check.
    QCOMPARE(p->strip()->findItem(QStringLiteral("1.wpml"))->text(), QStringLiteral("b"));
    QTRY_COMPARE(p->strip()->findItem(QStringLiteral("1.wpml"))->text(), QStringLiteral("Renamed"));
}

void TestGlobalPageController::stripCellsFollowItsWidth()
{
    p->project()->emitProjectLoaded();
    p->strip()->setFixedWidth(230);
    p->controller->reloadPreview(true);
    // Cells are square and 30 pixels narrower than the strip: 230 - 30 = 200.
    QCOMPARE(p->strip()->previewSize(), QSize(200, 200));
    // Lifts the fixed width, which would otherwise keep the strip from growing with the panel.
    p->strip()->setMinimumWidth(0);
    p->strip()->setMaximumWidth(QWIDGETSIZE_MAX);
    p->panel->resize(330, 760);
    QTRY_COMPARE(p->strip()->previewSize().width(), p->strip()->width() - 30);
    p->strip()->setFixedWidth(20);
    p->controller->reloadPreview(true);
    // A width of 20 would give 20 - 30 = -10, so the cell size stops at a lower bound of 21.
    QCOMPARE(p->strip()->previewSize(), QSize(21, 21));
}

void TestGlobalPageController::openingAPageOrATemplate()
{
    p->project()->emitProjectLoaded();
    QVERIFY(p->controller->loadPage(QStringLiteral("4.wpml")));
    QCOMPARE(static_cast<VirtualTreeViewItem *>(p->pages()->currentItem())->key(), QStringLiteral("4.wpml"));
    QCOMPARE(p->controller->getPreviewedTree(), p->pages());
    QTRY_COMPARE(p->strip()->count(), 1);
    // Asking for the page that is already open returns false.
    QVERIFY(!p->controller->loadPage(QStringLiteral("4.wpml")));
    QVERIFY(p->controller->loadPage(QStringLiteral("Model.wtml")));
    // Opening a template clears the current item of the page tree, so the two trees do not both
    // show an open element.
    QCOMPARE(p->pages()->currentItem(), nullptr);
    QCOMPARE(p->controller->getPreviewedTree(), p->templates());
    QVERIFY(p->templates()->hasFocus());
    QTRY_COMPARE(p->strip()->count(), 2);
}

void TestGlobalPageController::cancelledQuestionPutsTheTreeBack()
{
    p->project()->emitProjectLoaded();
    QVERIFY(p->controller->loadPage(QStringLiteral("1.wpml")));
    // Connected after the first page is open, so the refusal applies only to the next change. The
    // answer travels back through the bool reference.
    QObject::connect(p->project(), &WebProject::sig_ConfirmationClosingCurrentPage, p->project(),
                     [](bool &accept, bool &) { accept = false; });
    // The user picks another page, then cancels the save question.
    p->pages()->setCurrentItem(PagePanel::item(p->pages(), QStringLiteral("A")));
    QVERIFY(!p->controller->loadPage(QStringLiteral("2.wpml")));
    // The refused load must undo the tree's move from "b" to "A", since 1.wpml is still the open
    // page.
    QCOMPARE(static_cast<VirtualTreeViewItem *>(p->pages()->currentItem())->key(), QStringLiteral("1.wpml"));
    QCOMPARE(p->project()->currentPageName(), QStringLiteral("1.wpml"));
}

void TestGlobalPageController::newPageInTheCurrentFolder()
{
    p->project()->emitProjectLoaded();
    // The current item decides the folder: "Inside" lies in "folder", so the new page must land
    // there too.
    p->pages()->setCurrentItem(PagePanel::item(p->pages(), QStringLiteral("Inside")));
    QSignalSpy created(p->project(), &WebProject::sig_new_page);
    p->panel->newPage();
    QCOMPARE(created.count(), 1);
    const QString key = created.first().at(0).toString();
    auto *item = p->pages()->findItem(key);
    QVERIFY(item);
    QCOMPARE(item->text(0), QStringLiteral("New page"));
    QCOMPARE(item->parent()->text(0), QStringLiteral("folder"));
    QCOMPARE(p->project()->currentPageName(), key);
    QVERIFY(p->pages()->isEditing());
    auto *editor = p->pages()->findChild<QLineEdit *>();
    QVERIFY(editor);
    // Typing must replace the proposed name, not extend it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Contact.wpml"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_VERIFY(!p->pages()->isEditing());
    // The typed extension is dropped from the visible name, and the key given at creation stays
    // the same.
    QCOMPARE(item->text(0), QStringLiteral("Contact"));
    QCOMPARE(item->key(), key);
    QCOMPARE(p->project()->pagesDirectory()->getFileRecord(key).vName(), QStringLiteral("Contact"));
    QTRY_COMPARE(p->strip()->count(), 2);
}

void TestGlobalPageController::newTemplateAndDuplicate()
{
    p->project()->emitProjectLoaded();
    QSignalSpy created(p->project(), &WebProject::sig_new_page);
    p->panel->newTemplate();
    QCOMPARE(created.count(), 1);
    auto *made = p->templates()->findItem(created.last().at(0).toString());
    QVERIFY(made);
    QCOMPARE(made->text(0), QStringLiteral("New template"));
    QVERIFY(p->templates()->isEditing());

    // A duplicate arrives the same way, in the folder current in its tree.
    p->pages()->setFocus();
    QVERIFY(p->controller->loadPage(QStringLiteral("4.wpml")));
    p->pages()->setFocus();
    p->panel->duplicatePage();
    QCOMPARE(created.count(), 2);
    // The spy still holds the template's signal, so the copy is the last entry, not the first.
    auto *copy = p->pages()->findItem(created.last().at(0).toString());
    QVERIFY(copy);
    QCOMPARE(copy->text(0), QStringLiteral("New page"));
    QCOMPARE(copy->parent()->text(0), QStringLiteral("folder"));
    QVERIFY(p->pages()->isEditing());
}

void TestGlobalPageController::deletedPageLeavesTheTree()
{
    p->project()->emitProjectLoaded();
    QVERIFY(p->controller->loadPage(QStringLiteral("2.wpml")));
    QTRY_COMPARE(p->strip()->count(), 4);
    // The deleted page is not the open one, but shares its folder, so the strip must lose one cell
    // at once: 4 becomes 3.
    p->project()->deletePage(QStringLiteral("1.wpml"), true);
    QVERIFY(!p->pages()->findItem(QStringLiteral("1.wpml")));
    QVERIFY(!p->project()->pagesDirectory()->findByKey(QStringLiteral("1.wpml")));
    QCOMPARE(p->strip()->count(), 3);
    QVERIFY(!p->strip()->findItem(QStringLiteral("1.wpml")));
}

QV_TEST_MAIN(TestGlobalPageController)
#include "tst_GlobalPageController.moc"
