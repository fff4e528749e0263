/*
 * Drives the page panel as a user would, by clicking in the page tree, the template tree and the
 * thumbnail strip and by triggering its commands, and then checks what the project did. A choice
 * in a tree opens its page later, from the event loop, so the tests poll for the project's current
 * page instead of reading it right after a click. The panel and its project live in one object
 * that init() rebuilds for each test and data row. The commands follow the page shown, not the
 * item chosen in a tree, and several tests put the two at odds to prove it.
 */
#include "support/ModalAnswers.h"
#include "support/PagePanel.h"

#include "app/MultilanguageToolBar.h"
#include "canvas/WysiwygTessalineView.h"
#include "generation/SitemapIndex.h"
#include "model/WebPageData.h"
#include "resources/StylizedHeaderView.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestWebPageSelectorControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void builtAsTheWindowExpects();
    void clickingLoadsPagesLater();
    void pageCommandsFollowTheShownPage();
    void stripSelectsInTheTree();
    void thumbnailFollowsANewPagesName();
    void setHomePage_data();
    void setHomePage();
    void languageBar();
    void withThePageView();
    void grabbedPanel();

private:
    void click(QTreeWidget *tree, const QString &text);
    std::unique_ptr<PagePanel> p;
};

void TestWebPageSelectorControl::initTestCase()
{
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestWebPageSelectorControl::init()
{
    // The order counts: the window must be active before the focus-dependent tests begin, and the
    // project is announced as loaded once the panel is up to hear it.
    p = std::make_unique<PagePanel>();
    QVERIFY(p->open());
    p->panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->panel.get()));
    p->project()->emitProjectLoaded();
}

void TestWebPageSelectorControl::cleanup()
{
    p.reset();
}

// A failed check in here ends this helper alone. The test is marked as failed, but the calling
// function runs on.
void TestWebPageSelectorControl::click(QTreeWidget *tree, const QString &text)
{
    QTreeWidgetItem *item = PagePanel::item(tree, text);
    QVERIFY(item);
    // visualItemRect() is in viewport coordinates, so an item scrolled out of sight would give a
    // point outside the viewport and the click would miss it.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

void TestWebPageSelectorControl::builtAsTheWindowExpects()
{
    QCOMPARE(p->panel->newPageAction()->text(), QStringLiteral("Add new page"));
    QCOMPARE(p->panel->newTemplateAction()->text(), QStringLiteral("Add new template"));
    QCOMPARE(p->panel->homePageAction()->text(), QStringLiteral("Set as website home page"));
    QVERIFY(!p->panel->removeAction()->isEnabled());
    auto *header = qobject_cast<StylizedHeaderView *>(p->templates()->header());
    QVERIFY(header);
    QCOMPARE(header->getTitle(), QStringLiteral("Template Name"));
    QCOMPARE(header->buttonIcons().size(), 2);
    QVERIFY(!header->buttonIcons().at(0).isNull());
    QVERIFY(header->isVisible());
    QVERIFY(p->strip()->isCustomPainting());
    // The header's add button is the tree's own action.
    QSignalSpy created(p->project(), &WebProject::sig_new_page);
    const int w = header->width();
    const int h = header->height();
    // Takes the two header buttons as squares as wide as the header is high, set against the right
    // edge. With a width of 200 and a height of 20 the click falls at x = 170, the middle of the
    // left one, which spans 160 to 180.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(w - h - h / 2, h / 2));
    QCOMPARE(created.count(), 1);
    // The name of the new page tells that the button made a template and not an ordinary page.
    QVERIFY(WebPageData::isTemplateFileName(created.first().at(0).toString()));
}

void TestWebPageSelectorControl::clickingLoadsPagesLater()
{
    QSignalSpy loaded(p->project(), &WebProject::sig_page_loaded);
    click(p->pages(), QStringLiteral("folder"));
    // Proving that nothing happens takes a short run of the event loop, since a delayed load would
    // not show right after the click.
    QTest::qWait(10);
    QCOMPARE(loaded.count(), 0);
    click(p->pages(), QStringLiteral("b"));
    // Still 0 directly after the click: the page is not loaded inside the tree's own mouse
    // handling.
    QCOMPARE(loaded.count(), 0);
    QTRY_COMPARE(loaded.count(), 1);
    // Polling stops at the first load, so this further wait is what would reveal a second one.
    QTest::qWait(10);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(p->project()->currentPageName(), QStringLiteral("1.wpml"));
    // Two quick changes open the last one.
    p->pages()->setCurrentItem(PagePanel::item(p->pages(), QStringLiteral("A")));
    // No events are processed between the two changes, so the first request has not run when the
    // second replaces it. The total below is 2, one for "b" and one for "Unfinished", with none
    // for "A".
    p->pages()->setCurrentItem(PagePanel::item(p->pages(), QStringLiteral("Unfinished")));
    QTRY_COMPARE(p->project()->currentPageName(), QStringLiteral("3.wpml"));
    QTest::qWait(10);
    QCOMPARE(loaded.count(), 2);
}

void TestWebPageSelectorControl::pageCommandsFollowTheShownPage()
{
    click(p->templates(), QStringLiteral("Model"));
    QTRY_COMPARE(p->project()->currentPageName(), QStringLiteral("Model.wtml"));
    QCOMPARE(p->panel->removeAction()->text(), QStringLiteral("Remove the current master"));
    QVERIFY(p->panel->removeAction()->isEnabled());
    // A template cannot become the home page, so that command is off while removal is allowed and
    // worded for a template.
    QVERIFY(!p->panel->homePageAction()->isEnabled());
    click(p->pages(), QStringLiteral("Home"));
    QTRY_COMPARE(p->project()->currentPageName(), QStringLiteral("Home.wpml"));
    QCOMPARE(p->panel->removeAction()->text(), QStringLiteral("Remove the current page"));
    QVERIFY(!p->panel->removeAction()->isEnabled());
    QVERIFY(!p->panel->homePageAction()->isEnabled());
    // Choosing a page clears the current item of the template tree, so the two trees do not both
    // claim the page shown.
    QVERIFY(!p->templates()->currentItem());
    // The home page stays, whatever has the focus.
    p->panel->removeElement();
    // removeElement() was called directly, past the disabled action, so the refusal has to sit in
    // the method as well.
    QVERIFY(p->pages()->findItem(QStringLiteral("Home.wpml")));

    // A folder chosen in the tree opens nothing: the commands still name the page shown.
    click(p->pages(), QStringLiteral("A"));
    QTRY_COMPARE(p->project()->currentPageName(), QStringLiteral("2.wpml"));
    QVERIFY(p->panel->removeAction()->isEnabled());
    QVERIFY(p->panel->homePageAction()->isEnabled());
    click(p->pages(), QStringLiteral("folder"));
    QTest::qWait(10);
    QCOMPARE(p->project()->currentPageName(), QStringLiteral("2.wpml"));
    QVERIFY(p->panel->removeAction()->isEnabled());
    QCOMPARE(p->panel->removeAction()->text(), QStringLiteral("Remove the current page"));
    // From the menu with the focus elsewhere, the page shown goes and its successor opens.
    p->strip()->setFocus();
    // The tree's current item is the folder while the page shown is "2.wpml". The page goes and
    // the folder stays, so the command works from the page shown.
    p->panel->removeAction()->trigger();
    QVERIFY(!p->pages()->findItem(QStringLiteral("2.wpml")));
    QVERIFY(PagePanel::item(p->pages(), QStringLiteral("folder")));
    QVERIFY(!p->project()->currentPageName().isEmpty());
    QVERIFY(p->project()->currentPageName() != QStringLiteral("2.wpml"));
}

void TestWebPageSelectorControl::stripSelectsInTheTree()
{
    click(p->pages(), QStringLiteral("b"));
    QTRY_COMPARE(p->strip()->count(), 4);
    QCOMPARE(p->strip()->selectedKeys(), QStringList{QStringLiteral("1.wpml")});
    PreviewImageItem *thumbnail = p->strip()->findItem(QStringLiteral("2.wpml"));
    QVERIFY(thumbnail);
    QTest::mouseClick(p->strip()->viewport(), Qt::LeftButton, {}, p->strip()->visualItemRect(thumbnail).center());
    // The tree follows the click on the thumbnail at once; the page itself is opened later by the
    // usual route, hence the polling on the next line.
    QCOMPARE(static_cast<VirtualTreeViewItem *>(p->pages()->currentItem())->key(), QStringLiteral("2.wpml"));
    QTRY_COMPARE(p->project()->currentPageName(), QStringLiteral("2.wpml"));
    QCOMPARE(p->strip()->selectedKeys(), QStringList{QStringLiteral("2.wpml")});
}

void TestWebPageSelectorControl::thumbnailFollowsANewPagesName()
{
    click(p->pages(), QStringLiteral("b"));
    QTRY_COMPARE(p->strip()->count(), 4);
    p->panel->newPage();
    QTRY_COMPARE(p->strip()->count(), 5);
    // Read after the strip has grown to 5, when the new page is already the current one.
    const QString key = p->project()->currentPageName();
    PreviewImageItem *fresh = p->strip()->findItem(key);
    QVERIFY(fresh);
    QCOMPARE(fresh->text(), QStringLiteral("New page"));
    // The user names it in the tree, as its editor invites.
    auto *item = static_cast<VirtualTreeViewItem *>(p->pages()->findItem(key));
    QVERIFY(item);
    item->setText(0, QStringLiteral("Contact"));
    // The thumbnail is looked up again on each poll, because the strip may replace its items while
    // it refreshes. A missing one counts as an empty text and the polling goes on.
    QTRY_COMPARE(p->strip()->findItem(key) ? p->strip()->findItem(key)->text() : QString(), QStringLiteral("Contact"));
    QCOMPARE(p->strip()->count(), 5);
}

void TestWebPageSelectorControl::setHomePage_data()
{
    QTest::addColumn<bool>("focus");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("changed");
    QTest::newRow("focus elsewhere") << false << int(QDialogButtonBox::Yes) << true;
    QTest::newRow("no") << true << int(QDialogButtonBox::No) << false;
    // NoButton stands for a box dismissed without a choice, which has to count as a refusal just
    // like No.
    QTest::newRow("closed box") << true << int(QDialogButtonBox::NoButton) << false;
    QTest::newRow("yes") << true << int(QDialogButtonBox::Yes) << true;
}

void TestWebPageSelectorControl::setHomePage()
{
    QFETCH(bool, focus);
    QFETCH(int, answer);
    QFETCH(bool, changed);
    int asked = 0;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return 0;
        ++asked;
        // Returns without clicking a button, in contrast to the other answers, which press the
        // real one below.
        if (answer == QDialogButtonBox::NoButton)
            return 0;
        box->buttonBox()->button(QDialogButtonBox::StandardButton(answer))->click();
        return answer;
    });
    click(p->pages(), QStringLiteral("b"));
    QTRY_COMPARE(p->project()->currentPageName(), QStringLiteral("1.wpml"));
    if (!focus)
        p->strip()->setFocus();
    SitemapIndex *sitemap = p->project()->sitemapIndex();
    QVERIFY(sitemap);
    const QString sitemapId = sitemap->modificationId();
    // "3.wpml" is neither the old nor the new home page. Its id still has to change along with the
    // sitemap's, so a new home page marks other pages as modified too.
    const QString pageId = p->project()->getPage(QStringLiteral("3.wpml"))->modificationId();
    p->panel->homePageAction()->trigger();
    QCOMPARE(asked, 1);
    QCOMPARE(p->project()->projectContext().homePage(),
             changed ? QStringLiteral("1.wpml") : QStringLiteral("Home.wpml"));
    QCOMPARE(sitemap->modificationId() != sitemapId, changed);
    QCOMPARE(p->project()->getPage(QStringLiteral("3.wpml"))->modificationId() != pageId, changed);
    auto *first = static_cast<VirtualTreeViewItem *>(p->pages()->topLevelItem(0));
    QCOMPARE(first->key(), changed ? QStringLiteral("1.wpml") : QStringLiteral("Home.wpml"));
    // Equal cache keys mean the same icon data, so this tells the home page icon from the others
    // without comparing pixels.
    QCOMPARE(first->icon(0).cacheKey(), ResourcesPagesTreeView::pageIcon(true, false).cacheKey());
    // The page shown is the home page now, or was not made one: the entry follows.
    QCOMPARE(p->panel->homePageAction()->isEnabled(), !changed);
    QCOMPARE(p->panel->removeAction()->isEnabled(), !changed);
}

void TestWebPageSelectorControl::languageBar()
{
    MultilanguageToolBar *bar = p->panel->getLanguageToolBar();
    QSignalSpy settingsChanged(p->panel.get(), &WebPageSelectorControl::langGlobalSettingsChanged);
    MultilanguageSettings single;
    p->panel->setMultilanguageSettings(&single);
    QVERIFY(!bar->isVisible());
    p->panel->setMultilanguageSettings(&p->project()->multilanguage());
    QVERIFY(bar->isVisible());
    // The signal is expected for both calls, including the one with single-language settings that
    // hides the bar.
    QCOMPARE(settingsChanged.count(), 2);
    int languageButtons = 0;
    for (StylizedButton *button : bar->findChildren<StylizedButton *>()) {
        // Buttons whose action carries no data are not languages and are left out of the count.
        if (button->defaultAction() && !button->defaultAction()->data().toString().isEmpty())
            ++languageButtons;
    }
    QCOMPARE(languageButtons, 2);
}

void TestWebPageSelectorControl::withThePageView()
{
    // Wired as the main window wires them.
    QWidget window;
    auto *view = new WysiwygTessalineView(&window);
    view->setupView(&window);
    view->setLanguageSelection(&p->language);
    WebProject::connectEditor(p->project(), &window, view);
    connect(view, &WysiwygTessalineView::sig_snapShotWebPageChanged, p->panel.get(),
            &WebPageSelectorControl::refreshWebPage);
    // Captured by reference, so changing this variable later changes how the next message box is
    // answered.
    QDialogButtonBox::StandardButton answer = QDialogButtonBox::Cancel;
    int asked = 0;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return 0;
        ++asked;
        box->buttonBox()->button(answer)->click();
        return int(answer);
    });
    click(p->pages(), QStringLiteral("b"));
    QTRY_COMPARE(view->currentPage(), p->project()->getPage(QStringLiteral("1.wpml")));
    // An unmodified page would be left without a question; this makes the view ask before the next
    // page opens.
    view->setModified(true);
    // The view's inspector window comes up with the page; the user goes back to the panel.
    p->panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->panel.get()));

    click(p->pages(), QStringLiteral("A"));
    QTRY_COMPARE(asked, 1);
    QTest::qWait(10);
    QCOMPARE(p->project()->currentPageName(), QStringLiteral("1.wpml"));
    // After Cancel the tree has to step back too. It had already moved to "A", and would otherwise
    // point at a page that is not shown.
    QCOMPARE(static_cast<VirtualTreeViewItem *>(p->pages()->currentItem())->key(), QStringLiteral("1.wpml"));

    answer = QDialogButtonBox::No;
    p->panel->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p->panel.get()));
    click(p->pages(), QStringLiteral("A"));
    QTRY_COMPARE(p->project()->currentPageName(), QStringLiteral("2.wpml"));
    // No gives up the changes and lets the page open, after exactly one further question.
    QCOMPARE(asked, 2);

    // A new snapshot of a page shows in its thumbnail.
    PreviewImageItem *thumbnail = p->strip()->findItem(QStringLiteral("2.wpml"));
    QVERIFY(thumbnail);
    QTRY_VERIFY(!thumbnail->icon().isNull());
    // The first icon must have arrived before its key is noted, or its late arrival could pass for
    // the effect of the new snapshot.
    const qint64 before = thumbnail->icon().cacheKey();
    view->createSnapShot(view->currentPage(), true);
    QVERIFY(thumbnail->icon().cacheKey() != before);
}

void TestWebPageSelectorControl::grabbedPanel()
{
    p->panel->setMultilanguageSettings(&p->project()->multilanguage());
    p->panel->setMultilanguageSwitch(true);
    click(p->pages(), QStringLiteral("A"));
    QTRY_COMPARE(p->strip()->count(), 4);
    // Waits for the last of the four thumbnails, so that the picture is not taken while it is
    // still blank.
    QTRY_VERIFY(!p->strip()->item(3)->icon().isNull());
    const QImage image = p->panel->grab().toImage();
    QVERIFY(!image.isNull());
    const QString path = QStringLiteral(QV_BUILD_DIR "/page_panel.png");
    QVERIFY(image.save(path));
}

QV_TEST_MAIN(TestWebPageSelectorControl)
#include "tst_WebPageSelectorControl.moc"
