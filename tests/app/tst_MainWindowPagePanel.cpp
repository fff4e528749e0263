// The forms of the windows answered here, generated for this test too.
#include "ui_MainWindowClass.h"
#include "ui_WebSitePropertiesDlg.h"

#include "app/MainWindow.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygTessalineView.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "properties/PreviewPagesWidget.h"
#include "properties/WebPageSelectorControl.h"
#include "properties/WebSitePropertiesDlg.h"
#include "resources/ResourcesPagesTreeView.h"
#include "widgets/StylizedMessageBox.h"

#include "support/MainWindowFixture.h"
#include "support/MainWindowAnswers.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Also the file's name under web_pages: the removal case appends it to pagesPath() to check that
// the file is gone.
const QString kOther = QStringLiteral("1.wpml");

// The loader fixture cut down to two pages: the home page and one other.
bool makeTwoPageSite(const QString &folder)
{
    // The folder must end with a slash, since the file name is appended to it directly. The result
    // is false when there was no 2.wpml to remove, so a changed fixture fails in the caller's
    // QVERIFY.
    copyFixtureSite(folder);
    return QFile::remove(folder + QStringLiteral("web_pages/2.wpml"));
}

// The key of the page the editor shows.
QString shownPage(MainWindow *window)
{
    // The page pointer is only tested for null; the key itself comes from the project. With no
    // page or no project the result is an empty string, which makes a comparison with a key fail
    // instead of crashing.
    WebPageData *page = window->getView()->currentPage();
    WebProject *project = WebProject::currentProject();
    return page && project ? project->currentPageName() : QString();
}

int darkPixels(const QImage &image)
{
    // Adds 1 for a pixel that is both dark and mostly opaque. The alpha test matters because a
    // fully transparent black pixel has gray 0 and would otherwise count as ink. A gray of exactly
    // 200 is not counted.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 200 && qAlpha(image.pixel(x, y)) > 128;
    return n;
}

// The home page's picture in the page panel, once a new one was drawn after spy's last count.
QImage homeThumbnail(PreviewPagesWidget *strip, QSignalSpy &drawn, int after)
{
    // The caller reads the count before the action that causes the drawing; read afterwards, it
    // could already include the drawing waited for. After 20 seconds without one the result is a
    // null image, which the callers check for.
    if (!QTest::qWaitFor([&] { return drawn.count() > after; }, 20000))
        return {};
    // Gives events still queued after the signal a turn before the icon is read.
    QCoreApplication::processEvents();
    PreviewImageItem *item = strip->findItem(kHome);
    return item ? item->icon().pixmap(strip->iconSize()).toImage() : QImage();
}

} // namespace

// Drives a real MainWindow through its page panel, Pages menu and canvas. A test sets user, builds
// a web space on disk for it, then creates the window and waits for a page to be shown; that order
// matters because the window loads the site as it starts. Dialogs that open meanwhile are answered
// by handler, which calls the function a test puts in answer.
class tst_MainWindowPagePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test runs the _data slot first and then the test once per row, with init() and cleanup()
    // around each row, so the rows share no window or handler.
    void oneClickOpensThePage_data();
    void oneClickOpensThePage();
    void pagesMenuActsOnThePageShown_data();
    void pagesMenuActsOnThePageShown();
    void thumbnailShowsTheTextBeingTyped();

private:
    // Declared first and so destroyed last, after the window and the handler that may still use
    // the folder.
    std::unique_ptr<TempHome> temp;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
    // Tests assign this after init() has passed it to mainWindowAnswers(), so they rely on the
    // handler seeing the later value; the same goes for user. It returns the dialog's result code.
    std::function<int(QDialog *)> answer;
    QString user;
    // Not reset by init(), because the temporary home is shared by all rows: the names run space1,
    // space2 and so on, and no row finds the site an earlier one changed.
    int spaces = 0;
};

void tst_MainWindowPagePanel::initTestCase()
{
    // The temporary home is set up before the program is prepared. If this check fails, Qt Test
    // runs none of the test functions.
    temp = std::make_unique<TempHome>();
    QVERIFY(temp->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowPagePanel::init()
{
    // Drops the function of the previous row, whose captures may refer to locals that no longer
    // exist.
    answer = nullptr;
    user.clear();
    handler = mainWindowAnswers(user, answer);
}

void tst_MainWindowPagePanel::cleanup()
{
    // The window goes first, while the handler is still there for a dialog its closing might open
    // and the project is still current.
    window.reset();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

void tst_MainWindowPagePanel::oneClickOpensThePage_data()
{
    QTest::addColumn<QString>("start");
    QTest::newRow("just opened") << QStringLiteral("opened");
    QTest::newRow("after Site properties OK") << QStringLiteral("properties");
    QTest::newRow("after a page was added") << QStringLiteral("added");
}

// Whatever happened before, one click on a page in the tree opens it: the canvas and the
// thumbnails show the page the tree has selected.
void tst_MainWindowPagePanel::oneClickOpensThePage()
{
    QFETCH(QString, start);
    user = QStringLiteral("space%1").arg(++spaces);
    makeWebSpace(user, 1);
    const QString site = siteFolder(user, 1);
    QVERIFY(makeTwoPageSite(site));
    window = std::make_unique<MainWindow>();
    window->show();
    // The page arrives some time after show(), so the test waits for it up to 10 seconds before
    // touching the panel.
    QTRY_VERIFY_WITH_TIMEOUT(window->getView()->currentPage() != nullptr, 10000);
    WebPageSelectorControl *panel = window->getPagePanel();
    ResourcesPagesTreeView *tree = panel->getPagesTree();
    PreviewPagesWidget *strip = panel->getPreviewWidget();
    QTRY_COMPARE(strip->selectedKeys(), QStringList{kHome});

    // The page shown before the click and the page to click. The "added" case changes both, since
    // adding a page leaves the home page.
    QString from = kHome;
    QString to = kOther;
    if (start == QLatin1String("properties")) {
        // A dialog of another type is rejected, so it cannot be mistaken for the one this case is
        // about.
        answer = [](QDialog *dialog) {
            auto *properties = qobject_cast<WebSitePropertiesDlg *>(dialog);
            if (!properties)
                return int(QDialog::Rejected);
            // The form is accepted as it stands: the case is about what OK alone does to the
            // selection. The click sets the result that is read next.
            properties->form().buttonBox->button(QDialogButtonBox::Ok)->click();
            return properties->result();
        };
        window->getForm()->actionSite_properties->trigger();
    } else if (start == QLatin1String("added")) {
        panel->newPageAction()->trigger();
        QTRY_VERIFY(shownPage(window.get()) != kHome);
        // The new page's key is not known in advance, so it is read from the window, and the home
        // page becomes the one to click.
        from = shownPage(window.get());
        to = kHome;
    }
    // Canvas and thumbnails must both have settled on the starting page, or the checks after the
    // click could be judging a change still under way.
    QTRY_COMPARE(shownPage(window.get()), from);
    QTRY_COMPARE(strip->selectedKeys(), QStringList{from});

    VirtualTreeViewItem *target = tree->findItem(to);
    QVERIFY(target);
    // The rectangle is in viewport coordinates, so the item is scrolled into view before it is
    // measured and clicked. An item inside a collapsed parent gives an empty rectangle, which the
    // check below catches.
    tree->scrollToItem(target);
    const QRect place = tree->visualItemRect(target);
    QVERIFY(!place.isEmpty());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QTRY_COMPARE(shownPage(window.get()), to);
    // Checked without waiting: once the canvas shows the page, the tree must already have it as
    // current. The thumbnails are allowed to follow a little later.
    QCOMPARE(static_cast<VirtualTreeViewItem *>(tree->currentItem())->key(), to);
    QTRY_COMPARE(strip->selectedKeys(), QStringList{to});
    QCOMPARE(tree->selectedKeys(), QStringList{to});
}

void tst_MainWindowPagePanel::pagesMenuActsOnThePageShown_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("remove");
    // Three places for the focus times two entries give six rows, such as "remove, focus on the
    // canvas".
    for (const char *focus : {"canvas", "inspector", "list"}) {
        QTest::addRow("remove, focus on the %s", focus) << QString::fromLatin1(focus) << true;
        QTest::addRow("home page, focus on the %s", focus) << QString::fromLatin1(focus) << false;
    }
}

// The Pages menu's entries act on the page the canvas shows, wherever the keyboard focus is.
void tst_MainWindowPagePanel::pagesMenuActsOnThePageShown()
{
    QFETCH(QString, focus);
    QFETCH(bool, remove);
    QStringList questions;
    answer = [&questions](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return int(QDialog::Rejected);
        questions << box->mainText();
        // button() returns null when the box has no Yes, and OK is clicked instead.
        QPushButton *yes = box->buttonBox()->button(QDialogButtonBox::Yes);
        (yes ? yes : box->buttonBox()->button(QDialogButtonBox::Ok))->click();
        return box->result();
    };
    // Every question is answered Yes (or OK), and counted.
    handler.reset();
    // Takes the place of the handler made by init(), which is destroyed first because a plain
    // assignment would build the second while the first still exists. No list of opened dialogs is
    // passed; questions does the counting.
    handler = mainWindowAnswers(user, answer, nullptr, false);
    user = QStringLiteral("space%1").arg(++spaces);
    makeWebSpace(user, 1);
    copyFixtureSite(siteFolder(user, 1));
    window = std::make_unique<MainWindow>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->getView()->currentPage() != nullptr, 10000);
    // Keyboard focus is given to widgets of the active window, so the hasFocus() checks below
    // depend on this.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    WebProject *project = WebProject::currentProject();
    WebPageSelectorControl *panel = window->getPagePanel();
    ResourcesPagesTreeView *tree = panel->getPagesTree();
    WysiwygTessalineView *view = window->getView();

    // The user opens the other page from the list and puts a saved component on it.
    VirtualTreeViewItem *item = tree->findItem(kOther);
    QVERIFY(item);
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    QTRY_COMPARE(shownPage(window.get()), kOther);
    window->getForm()->actionVrenkDataText->trigger();
    // Saving leaves no unsaved change that could raise a question of its own and upset the count
    // of one checked below.
    window->getForm()->actionSave_page->trigger();
    QVERIFY(!view->isModified());

    if (focus == QLatin1String("canvas")) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(view->viewport()->width() - 30, 30));
        QTRY_VERIFY(view->hasFocus());
    } else if (focus == QLatin1String("inspector")) {
        WysiwygInspector *inspector = view->getInspector();
        QTRY_VERIFY(inspector->isVisible());
        inspector->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(inspector));
        QWidget *field = nullptr;
        for (QWidget *child : inspector->findChildren<QWidget *>()) {
            // Takes the first visible child that accepts focus; which one it is does not matter,
            // as long as the focus lies inside the inspector.
            if (!field && child->isVisible() && child->focusPolicy() != Qt::NoFocus)
                field = child;
        }
        QVERIFY(field);
        field->setFocus();
        // Asks whether the focus is anywhere inside the inspector, since a field may hand it on to
        // a child of its own.
        QTRY_VERIFY(inspector->isAncestorOf(QApplication::focusWidget()));
    } else {
        tree->setFocus();
        QTRY_VERIFY(tree->hasFocus());
    }
    // Moving the focus must not have changed the page, or the entry below would be tried on the
    // wrong one.
    QCOMPARE(shownPage(window.get()), kOther);

    // What the menu shows as it opens, then the entry chosen.
    QMenu *pages = window->getForm()->menuPages_Masters;
    // Sent by hand, so what updates the entries on opening runs without a popup on screen.
    emit pages->aboutToShow();
    QAction *entry = remove ? panel->removeAction() : panel->homePageAction();
    QCOMPARE(entry->text(), remove ? QStringLiteral("Remove the current page") : QStringLiteral("Set as website home page"));
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QCOMPARE(questions.size(), 1);
    if (remove) {
        // The page must be gone from the project, the tree and the disk at once; the canvas may
        // take a moment to show another one.
        QVERIFY(!project->getPage(kOther));
        QVERIFY(!tree->findItem(kOther));
        QVERIFY(!QFileInfo::exists(project->projectContext().pagesPath() + kOther));
        QTRY_VERIFY(!shownPage(window.get()).isEmpty() && shownPage(window.get()) != kOther);
    } else {
        QCOMPARE(project->projectContext().homePage(), kOther);
        QCOMPARE(static_cast<VirtualTreeViewItem *>(tree->topLevelItem(0))->key(), kOther);
        // The page shown is the home page now: neither entry can act on it.
        emit pages->aboutToShow();
        QVERIFY(!panel->homePageAction()->isEnabled());
        QVERIFY(!panel->removeAction()->isEnabled());
    }
}

// While a text is typed in place, the page's thumbnail shows it as it will be once the edit ends.
void tst_MainWindowPagePanel::thumbnailShowsTheTextBeingTyped()
{
    user = QStringLiteral("space%1").arg(++spaces);
    makeWebSpace(user, 1);
    QVERIFY(makeTwoPageSite(siteFolder(user, 1)));
    window = std::make_unique<MainWindow>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->getView()->currentPage() != nullptr, 10000);
    WysiwygTessalineView *view = window->getView();
    PreviewPagesWidget *strip = window->getPagePanel()->getPreviewWidget();
    // Created after the page is shown, so its count starts at 0 here and the first wait below can
    // pass 0.
    QSignalSpy drawn(view, &WysiwygTessalineView::sig_snapShotWebPageChanged);

    QAction *insertText = window->getActionRegistry().getAction(QStringLiteral("VrenkDataText"));
    QVERIFY(insertText);
    insertText->trigger();
    // The text just inserted is taken to be the last in the scene's list.
    WysiwygComponent *item = view->getScene()->components.last();
    const QImage empty = homeThumbnail(strip, drawn, 0);
    QVERIFY(!empty.isNull());

    item->setSelected(true);
    item->setEditMode(true);
    QVERIFY(item->isInEditMode());
    // The text's editor, shown over the canvas while the edit lasts.
    QTextEdit *editor = nullptr;
    for (QTextEdit *edit : view->viewport()->findChildren<QTextEdit *>())
        if (edit->isVisible())
            editor = edit;
    QVERIFY(editor);
    // Read before typing, so a drawing made between the keystrokes counts as new.
    int count = drawn.count();
    for (int line = 0; line < 6; ++line) {
        QTest::keyClicks(editor, QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    const QImage typing = homeThumbnail(strip, drawn, count);
    QVERIFY(!typing.isNull());
    // Still editing, so the picture above was drawn during the edit and not because it ended.
    QVERIFY(item->isInEditMode());

    count = drawn.count();
    item->setEditMode(false);
    QVERIFY(!item->isInEditMode());
    const QImage ended = homeThumbnail(strip, drawn, count);
    QVERIFY(!ended.isNull());
    // The edit's end may wrap the lines anew: the typed text shows, about as much of it.
    const int typed = darkPixels(typing);
    // Two loose bounds, since the wrapping may differ. With 100 dark pixels for the empty text and
    // 400 after the edit, 400 must exceed 150 and the picture taken while typing must have more
    // than 200.
    QVERIFY2(darkPixels(ended) > darkPixels(empty) + 50, qPrintable(QString::number(darkPixels(ended))));
    QVERIFY2(typed > darkPixels(ended) / 2, qPrintable(QStringLiteral("%1 of %2").arg(typed).arg(darkPixels(ended))));
}

// The Q_OBJECT class is declared in this .cpp file, so its moc code is included at the end, where
// the class is already known.
QV_TEST_MAIN(tst_MainWindowPagePanel)
#include "tst_MainWindowPagePanel.moc"
