#include "app/ApplicationSettings.h"
#include "references/VirtualFolderNode.h"
#include "resources/ResourcesPagesTreeView.h"
#include "support/ModalAnswers.h"
#include "support/PagesSite.h"
#include "widgets/StylizedMessageBox.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Stands for the page panel: the receiver of the page actions.
class PageCommands : public QWidget
{
    Q_OBJECT

public:
    // Each slot appends its own name, so comparing the whole list catches a missing, repeated or
    // misplaced action.
    QStringList calls;

public slots:
    void newPage() { calls.append(QStringLiteral("newPage")); }
    void newTemplate() { calls.append(QStringLiteral("newTemplate")); }
    void setHomePage() { calls.append(QStringLiteral("setHomePage")); }
    void duplicatePage() { calls.append(QStringLiteral("duplicatePage")); }
};

// Reads the first column in display order. Items inside folders are left out.
QStringList topTexts(QTreeWidget *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(0));
    return texts;
}

// The search also enters folders and respects case, so "A" and "a" are different items. It returns
// null when nothing matches, and the first hit when several do. The cast is unchecked: the tree
// must hold items of this class only.
ResourcesPagesTreeViewItem *itemNamed(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : static_cast<ResourcesPagesTreeViewItem *>(found.first());
}

} // namespace

// QtTest runs all tests on one object of this class and calls init and cleanup around each test
// and each data row, so state in the fields must be reset there.
class TestResourcesPagesTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsPagesInTheirOrder();
    void marksHomeMultilingualAndUnfinishedPages();
    void equalNamesGoByKey();
    void actionsFollowTheCurrentItem();
    void contextMenus_data();
    void contextMenus();
    void refusedRemovals_data();
    void refusedRemovals();
    void removalOfAnEmptyFolderAndOfAPage();
    void renamingCutsThePageExtension();
    void pageInformationEscapesNames();

private:
    QString previousFolder;
    std::unique_ptr<PagesSite> site;
    std::unique_ptr<PageCommands> panel;
    // Both pointers are set anew by init, so a test must not keep them for the next one.
    ResourcesPagesTreeView *pages = nullptr;
    ResourcesPagesTreeView *templates = nullptr;
    // Main text and information text of each message box, in the order of appearance.
    QList<QPair<QString, QString>> shown;
    // Its handler captures this object and writes to the list above.
    std::unique_ptr<ModalAnswers> answers;
};

void TestResourcesPagesTreeView::initTestCase()
{
    // The skin pictures lie in the data folder beside the program.
    previousFolder = QDir::currentPath();
    // Runs once before the tests, since the picture paths depend on the current folder. A failure
    // here makes QtTest skip them all.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestResourcesPagesTreeView::init()
{
    site = std::make_unique<PagesSite>();
    // The site must be open before the trees are filled below. On failure init returns early and
    // QtTest does not run the test.
    QVERIFY(site->open());
    panel = std::make_unique<PageCommands>();
    pages = new ResourcesPagesTreeView(panel.get(), false);
    templates = new ResourcesPagesTreeView(panel.get(), true);
    for (ResourcesPagesTreeView *tree : {pages, templates}) {
        tree->createContextActions();
        tree->setPageSelector(panel.get());
        tree->setReadOnly(false);
        tree->createActions();
        // Filling comes last, when the actions, the panel and the write mode are in place.
        tree->refreshAllItems();
    }
    // The list outlives a single test, so texts left from the previous one would spoil the counts.
    shown.clear();
    answers = std::make_unique<ModalAnswers>([this](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        // Other kinds of dialog get 0, the value of QDialog::Rejected, and leave no entry in the
        // list. The removal of a used template relies on this refusal.
        if (!box)
            return 0;
        shown.append({box->mainText(), box->infoText()});
        // The texts are copied first, while the box is still open.
        box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        return int(QDialogButtonBox::Ok);
    });
}

void TestResourcesPagesTreeView::cleanup()
{
    // The answerer goes first, and the panel goes before the site whose project the trees show.
    answers.reset();
    panel.reset();
    site.reset();
}

void TestResourcesPagesTreeView::listsPagesInTheirOrder()
{
    // Home leads whatever its name. The rest is sorted without regard to case, with the folder
    // among the pages: a case-sensitive order would put Unfinished before b.
    QCOMPARE(topTexts(pages), (QStringList{QStringLiteral("Home"), QStringLiteral("A"), QStringLiteral("b"),
                                           QStringLiteral("folder"), QStringLiteral("Unfinished")}));
    QCOMPARE(itemNamed(pages, QStringLiteral("folder"))->child(0)->text(0), QStringLiteral("Inside"));
    QCOMPARE(topTexts(templates), (QStringList{QStringLiteral("Model"), QStringLiteral("Other")}));
    QCOMPARE(pages->headerItem()->text(0), QStringLiteral("Page Name"));
    QCOMPARE(templates->headerItem()->text(0), QStringLiteral("Template Name"));
    QCOMPARE(itemNamed(pages, QStringLiteral("b"))->text(3), QString());
}

void TestResourcesPagesTreeView::marksHomeMultilingualAndUnfinishedPages()
{
    const QString folder = ApplicationSettings::getSkinImagesFolder() + QStringLiteral("ctrl/web_page_ctrl/");
    const QImage plain(folder + QStringLiteral("icon_file.png"));
    // QImage counts images of different formats as unequal, so both sides of the comparisons are
    // brought to ARGB32.
    const QImage flag = QImage(folder + QStringLiteral("multilang_flag.png")).convertToFormat(QImage::Format_ARGB32);
    // A picture that fails to load is null with width 0, which would make the size checks below
    // meaningless.
    QVERIFY(!plain.isNull() && !flag.isNull());
    auto iconOf = [](QTreeWidgetItem *item) {
        const QIcon icon = item->icon(0);
        return icon.pixmap(icon.availableSizes().value(0)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage multilingual = iconOf(itemNamed(pages, QStringLiteral("A")));
    QCOMPARE(multilingual.size(), QSize(plain.width() + 10, plain.height()));
    // The flag starts at column 10 of the widened icon: its pixel (1, 8) is looked up at (11, 8).
    for (const QPoint &p : {QPoint(1, 8), QPoint(8, 3), QPoint(8, 7), QPoint(8, 10)})
        QCOMPARE(multilingual.pixelColor(p + QPoint(10, 0)), flag.pixelColor(p));
    QCOMPARE(iconOf(itemNamed(pages, QStringLiteral("b"))).size(), plain.size());
    QCOMPARE(iconOf(itemNamed(pages, QStringLiteral("Home"))),
             QImage(folder + QStringLiteral("home_page.png")).convertToFormat(QImage::Format_ARGB32));

    QCOMPARE(itemNamed(pages, QStringLiteral("Unfinished"))->background(0).color(), QColor(255, 0, 0, 20));
    // A default QBrush is opaque black, so alpha 0 means a transparent color was set, not that the
    // background was left alone.
    QCOMPARE(itemNamed(pages, QStringLiteral("b"))->background(0).color().alpha(), 0);

    // In a site of one language the multilingual page is a plain page.
    site->project->multilanguage().setMultilanguage(false);
    pages->refreshAllIcons();
    QCOMPARE(iconOf(itemNamed(pages, QStringLiteral("A"))).size(), plain.size());
}

void TestResourcesPagesTreeView::equalNamesGoByKey()
{
    // The page b has the key 1.wpml and A has 2.wpml. After this the names differ in case only,
    // and the key has to decide.
    itemNamed(pages, QStringLiteral("b"))->setText(0, QStringLiteral("a"));
    pages->refreshAllIcons();
    // Greater items come first: the key 2.wpml sorts after 1.wpml.
    QCOMPARE(topTexts(pages).mid(1, 2), (QStringList{QStringLiteral("A"), QStringLiteral("a")}));
    QCOMPARE(itemNamed(pages, QStringLiteral("A"))->key(), QStringLiteral("2.wpml"));
}

void TestResourcesPagesTreeView::actionsFollowTheCurrentItem()
{
    // The home page can be neither removed nor made the home page again.
    pages->setCurrentItem(itemNamed(pages, QStringLiteral("Home")));
    QVERIFY(!pages->getRemoveAction()->isEnabled());
    QVERIFY(!pages->getSetHomePageAction()->isEnabled());
    pages->setCurrentItem(itemNamed(pages, QStringLiteral("b")));
    QVERIFY(pages->getRemoveAction()->isEnabled());
    QVERIFY(pages->getSetHomePageAction()->isEnabled());
    pages->setCurrentItem(itemNamed(pages, QStringLiteral("folder")));
    QVERIFY(!pages->getSetHomePageAction()->isEnabled());
    // A folder has no page to copy.
    QVERIFY(!pages->getDuplicateAction()->isEnabled());
    QCOMPARE(pages->getSetHomePageAction()->text(), QStringLiteral("Set as website home page"));
    pages->getAddElementAction()->trigger();
    templates->getAddElementAction()->trigger();
    // Triggering a disabled action does nothing, so a page must be current again before the
    // duplicate action is used.
    pages->setCurrentItem(itemNamed(pages, QStringLiteral("b")));
    QVERIFY(pages->getDuplicateAction()->isEnabled());
    pages->getDuplicateAction()->trigger();
    QCOMPARE(panel->calls, (QStringList{QStringLiteral("newPage"), QStringLiteral("newTemplate"),
                                        QStringLiteral("duplicatePage")}));
}

void TestResourcesPagesTreeView::contextMenus_data()
{
    QTest::addColumn<bool>("templatesTree");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("selector");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("informationEnabled");
    const QString info = QStringLiteral("menu show element information");
    QTest::newRow("pages") << false << false << true << "b"
                           << QStringList{"Add new page", "Rename", "Delete", "Create New Folder", "Duplicate",
                                          "Set as website home page", info}
                           << true;
    QTest::newRow("templates") << true << false << true << "Model"
                               << QStringList{"Add new template", "Rename", "Delete", "Create New Folder",
                                              "Duplicate", info}
                               << true;
    QTest::newRow("read-only") << false << true << true << "b" << QStringList{info} << true;
    // Without a panel the entries for adding, duplicating and setting the home page are gone,
    // while those the tree handles itself stay. The information entry is disabled for a folder.
    QTest::newRow("no panel, folder") << false << false << false << "folder"
                                      << QStringList{"Rename", "Delete", "Create New Folder", info} << false;
}

void TestResourcesPagesTreeView::contextMenus()
{
    QFETCH(bool, templatesTree);
    QFETCH(bool, readOnly);
    QFETCH(bool, selector);
    QFETCH(QString, current);
    QFETCH(QStringList, entries);
    QFETCH(bool, informationEnabled);
    ResourcesPagesTreeView *tree = templatesTree ? templates : pages;
    tree->setReadOnly(readOnly);
    tree->setPageSelector(selector ? panel.get() : nullptr);
    tree->setCurrentItem(itemNamed(tree, current));
    QStringList texts;
    bool enabled = false;
    // The handler copies what it needs while the menu exists, and returning null chooses no entry.
    // A separator would appear in the list as an empty text.
    ModalAnswers menus(ModalRunner::DialogHandler(), [&](QMenu *menu, const QPoint &) -> QAction * {
        for (QAction *action : menu->actions())
            texts.append(action->text());
        // In every data row the information entry is the last one.
        enabled = menu->actions().last()->isEnabled();
        return nullptr;
    });
    tree->execContextMenu();
    QCOMPARE(texts, entries);
    QCOMPARE(enabled, informationEnabled);
}

void TestResourcesPagesTreeView::refusedRemovals_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("twoSelected");
    QTest::addColumn<QString>("message");
    QTest::newRow("two selected") << "b" << true << "Select one element only.";
    QTest::newRow("folder with a page") << "folder" << false << "Delete the sub elements first.";
    // An empty message stands for a refusal without a message box.
    QTest::newRow("home page") << "Home" << false << QString();
}

void TestResourcesPagesTreeView::refusedRemovals()
{
    QFETCH(QString, current);
    QFETCH(bool, twoSelected);
    QFETCH(QString, message);
    pages->setCurrentItem(itemNamed(pages, current));
    if (twoSelected) {
        // This mode lets b and A be selected together.
        pages->setSelectionMode(QAbstractItemView::MultiSelection);
        itemNamed(pages, QStringLiteral("A"))->setSelected(true);
    }
    QSignalSpy deleted(site->project.get(), &WebProject::sig_delete_page);
    pages->removeElements();
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(shown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(shown.first().second, message);
    // Home, A, b, folder and Unfinished are all still there.
    QCOMPARE(pages->topLevelItemCount(), 5);
}

void TestResourcesPagesTreeView::removalOfAnEmptyFolderAndOfAPage()
{
    pages->setCurrentItem(itemNamed(pages, QStringLiteral("folder")));
    // The new folder is made inside the current one and becomes current itself, so the removal
    // below acts on it. It must vanish from both the tree and the project's directory.
    pages->createNewFolder();
    QCOMPARE(pages->currentItem()->text(0), QStringLiteral("New Folder (0)"));
    pages->removeElements();
    QVERIFY(!itemNamed(pages, QStringLiteral("New Folder (0)")));
    QVERIFY(!site->project->pagesDirectory()->findFolder(QStringLiteral("folder/New Folder (0)/")));

    // A template that a page uses stays when the where-used dialog is refused.
    templates->setCurrentItem(itemNamed(templates, QStringLiteral("Other")));
    // The spy listens to the project and so counts deletions from both trees: 0 after the
    // template, 1 after the page.
    QSignalSpy deleted(site->project.get(), &WebProject::sig_delete_page);
    templates->removeElements();
    QCOMPARE(deleted.count(), 0);

    QSignalSpy opened(site->project.get(), &WebProject::sig_page_loaded);
    pages->setCurrentItem(itemNamed(pages, QStringLiteral("b")));
    pages->removeElements();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().at(0).toString(), QStringLiteral("1.wpml"));
    // Removing b also makes the project load a page, exactly once.
    QCOMPARE(opened.count(), 1);
    QVERIFY(!site->project->getPage(QStringLiteral("1.wpml")));
}

void TestResourcesPagesTreeView::renamingCutsThePageExtension()
{
    ResourcesPagesTreeViewItem *item = itemNamed(pages, QStringLiteral("b"));
    // Only the shown name loses the extension; the key stays 1.wpml.
    item->setText(0, QStringLiteral("Contact.wpml"));
    QCOMPARE(item->text(0), QStringLiteral("Contact"));
    QCOMPARE(item->key(), QStringLiteral("1.wpml"));
    // The cut respects case, so an upper-case extension stays part of the name.
    item->setText(0, QStringLiteral("Contact.WPML"));
    QCOMPARE(item->text(0), QStringLiteral("Contact.WPML"));
}

void TestResourcesPagesTreeView::pageInformationEscapesNames()
{
    pages->setCurrentItem(itemNamed(pages, QStringLiteral("b")));
    pages->showPageInformation();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().first.startsWith(QStringLiteral("Source file:<b> 1.wpml </b><br>Html file:<b> ")));
    pages->setCurrentItem(itemNamed(pages, QStringLiteral("folder")));
    pages->showPageInformation();
    // A folder opens no box, so the count stays at the one from the page.
    QCOMPARE(shown.size(), 1);
}

// The moc include below is needed because classes with Q_OBJECT are declared in this source file.
QV_TEST_MAIN(TestResourcesPagesTreeView)
#include "tst_ResourcesPagesTreeView.moc"
