/*
 * Qt Test cases for the resources manager dialog: its form and texts, its three modes, its buttons
 * and the static functions that open it to choose an image, a file or album images. Those
 * functions run the dialog modally, so their tests set onDialog, which is called with the open
 * dialog, drives its widgets and returns the result to close it with. Other tests build the dialog
 * on the stack and work on it directly. Message boxes are cancelled and file choosers rejected,
 * their texts being kept for comparison. init() gives each test a fresh project with the same few
 * images and files, to which the expected keys and counts refer.
 */
#include "ui_ResourcesManagerDialog.h"

#include "references/VirtualFolderNode.h"
#include "resources/ResourcesManagerDialog.h"
#include "app/ApplicationSettings.h"
#include "support/ModalAnswers.h"
#include "support/PagesSite.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Searches all descendants and gives null unless both the object name and the type fit. Many
// callers use the result at once, so a rename in the form has to be followed here.
template<typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

// findChild() also accepts subclasses, so the base type serves for the images tree and the files
// tree.
VirtualTreeView *tree(QWidget *dialog, const char *name)
{
    return child<VirtualTreeView>(dialog, name);
}

QPushButton *okButton(QWidget *dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// Lists the pages in tab order. A page taken out of the tab widget is missing here even if it
// still exists as a child of the dialog.
QList<QWidget *> pages(QWidget *dialog)
{
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    QList<QWidget *> list;
    for (int i = 0; i < tabs->count(); ++i)
        list << tabs->widget(i);
    return list;
}

// Waits out the short delay between Ok and the close.
int acceptedResult(QDialog *dialog)
{
    // Keeps the event loop running for up to 2000 ms. If acceptance never comes, the dialog's
    // actual result is returned, so the caller sees the refusal.
    const bool closed = QTest::qWaitFor([dialog] { return dialog->result() == QDialog::Accepted; }, 2000);
    return closed ? int(QDialog::Accepted) : dialog->result();
}

} // namespace

// A test whose dialog is opened by a static function can reach it only through onDialog; what it
// captures has to live until that function returns.
class TestResourcesManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formObjects_data();
    void formObjects();
    void formLook();
    void catalogueTexts_data();
    void catalogueTexts();
    void modes_data();
    void modes();
    void tabs_data();
    void tabs();
    void buttonsReachTheirTree_data();
    void buttonsReachTheirTree();
    void thumbnailDeleteRemovesThroughTheTree();
    void entries_data();
    void entries();
    void preselectedImageShowsInTheThumbnails();
    void emptyKeyStartsNoTimer();
    void entriesHandTheirFoldersAndFilters();
    void doubleClickThenOkClosesOnce();
    void unsavedOrUnknownPageRefusesGuardedCommands();
    void grab();

private:
    std::unique_ptr<PagesSite> site;
    std::unique_ptr<ModalAnswers> answers;
    // Answers the dialog itself; boxes and choosers are noted and closed.
    std::function<int(ResourcesManagerDialog *)> onDialog;
    // Main texts of the message boxes, in the order they appeared.
    QStringList messages;
    // One entry for each file chooser: caption, start folder and name filters, parted by "|", with
    // the filters joined by ";". Tests take the fields apart with section().
    QStringList choosers;
    QString previousFolder;
};

void TestResourcesManagerDialog::initTestCase()
{
    previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("dialog-tester"));
    QVERIFY(ApplicationSettings::instance()->getUserSettings(QStringLiteral("dialog-tester"), true));
}

void TestResourcesManagerDialog::init()
{
    site = std::make_unique<PagesSite>();
    QVERIFY(site->open());
    // Images: photo.png at the top, Album/a1.png and Album/Sub/a2.png, an empty folder; files:
    // notes.txt at the top and Docs/d1.txt.
    VirtualFolderNode *images = site->project->imagesDirectory();
    // Folders are passed with an empty key and true, files with their key and false, and a parent
    // is added before its children.
    images->addPath(QStringLiteral("Album"), QString(), true, 0);
    images->addPath(QStringLiteral("Album/Sub"), QString(), true, 0);
    images->addPath(QStringLiteral("Album/a1.png"), QStringLiteral("a1.png"), false, 0);
    images->addPath(QStringLiteral("Album/Sub/a2.png"), QStringLiteral("a2.png"), false, 0);
    images->addPath(QStringLiteral("Empty"), QString(), true, 0);
    VirtualFolderNode *files = site->project->filesDirectory();
    files->addPath(QStringLiteral("Docs"), QString(), true, 0);
    files->addPath(QStringLiteral("Docs/d1.txt"), QStringLiteral("d1.txt"), false, 0);
    messages.clear();
    choosers.clear();
    // An earlier test's callback may have captured locals by reference that no longer exist, so it
    // must not be left in place.
    onDialog = nullptr;
    answers = std::make_unique<ModalAnswers>([this](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages << box->mainText();
            // Cancel refuses the confirmations, so a delete or clean command is seen to ask but
            // removes nothing.
            return int(QDialogButtonBox::Cancel);
        }
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            // Joined in the order that the tests rely on: field 0 is the caption, 1 the start
            // folder, 2 and onwards the filters.
            choosers << files->windowTitle() + QLatin1Char('|') + files->directory().absolutePath() +
                            QLatin1Char('|') + files->nameFilters().join(QLatin1Char(';'));
            return int(QDialog::Rejected);
        }
        // A test that sets no callback gets the dialog closed as rejected.
        if (auto *resources = qobject_cast<ResourcesManagerDialog *>(dialog))
            return onDialog ? onDialog(resources) : int(QDialog::Rejected);
        return int(QDialog::Rejected);
    });
}

void TestResourcesManagerDialog::cleanup()
{
    // The callback writes to members of this object, so it is dropped before the project goes.
    answers.reset();
    site.reset();
}

void TestResourcesManagerDialog::formObjects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    // 0 states that the form sets no minimum, which is the QWidget default; -1 leaves the width
    // unchecked.
    QTest::addColumn<int>("minimumWidth");

    const struct
    {
        const char *name, *className, *parent;
        int minimumWidth;
    } rows[] = {
        {"tabWidget", "QTabWidget", "ResourcesManagerDialogClass", 0},
        {"buttonBox", "QDialogButtonBox", "ResourcesManagerDialogClass", 0},
        {"label", "QLabel", "tab_images", 0},
        {"label_2", "QLabel", "tab_images", 0},
        {"label_3", "QLabel", "tab_images", 0},
        {"bt_add_images", "QPushButton", "tab_images", 300},
        {"bt_clean_images", "QPushButton", "tab_images", 240},
        {"sgbPictures", "StylizedGroupButton", "tab_images", 150},
        {"splitter", "QSplitter", "tab_images", 0},
        {"treeWidget_images", "ResourcesImagesTreeView", "splitter", 0},
        {"preview_images", "PreviewImagesWidget", "splitter", 0},
        {"label_4", "QLabel", "tab_files", 0},
        {"label_5", "QLabel", "tab_files", 0},
        {"label_6", "QLabel", "tab_files", 0},
        {"bt_add_files", "QPushButton", "tab_files", 300},
        {"bt_clean_files", "QPushButton", "tab_files", 240},
        {"sgbFiles", "StylizedGroupButton", "tab_files", -1},
        {"treeWidget_files", "ResourcesFilesTreeView", "tab_files", 0},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.name << row.className << row.parent << row.minimumWidth;
}

void TestResourcesManagerDialog::formObjects()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(int, minimumWidth);
    ResourcesManagerDialog dialog;
    auto *widget = dialog.findChild<QWidget *>(name);
    QVERIFY(widget);
    // The lookup by QWidget accepts any widget type, so the exact class is compared here; a plain
    // base widget under the right name would not pass.
    QCOMPARE(widget->metaObject()->className(), className.toLatin1());
    // The two widgets inside the splitter report the splitter as parent, not the page, since
    // QSplitter adopts what it holds.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // -1: the bar sizes itself.
    if (minimumWidth >= 0)
        QCOMPARE(widget->minimumWidth(), minimumWidth);
}

void TestResourcesManagerDialog::formLook()
{
    ResourcesManagerDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ResourcesManagerDialogClass"));
    QCOMPARE(dialog.size(), QSize(790, 695));
    // The caption keys read as their texts once the interface catalogue is loaded.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ResourcesManagerDialog"));
    auto *tabs = child<QTabWidget>(&dialog, "tabWidget");
    QCOMPARE(pages(&dialog), (QList<QWidget *>{child<QWidget>(&dialog, "tab_images"), child<QWidget>(&dialog, "tab_files")}));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("tab:Images"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("tab:files"));
    // The dialog is never shown here, so isVisible() would be false in any case; isHidden() tells
    // whether the button itself was hidden. Before a mode is set, Ok is expected to be there.
    QVERIFY(!okButton(&dialog)->isHidden());
    QVERIFY(child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Close));

    VirtualTreeView *images = tree(&dialog, "treeWidget_images");
    VirtualTreeView *files = tree(&dialog, "treeWidget_files");
    QCOMPARE(images->columnWidth(0), 180);
    QCOMPARE(files->columnWidth(0), 400);
    QVERIFY(!images->rootIsDecorated());
    QVERIFY(!files->rootIsDecorated());
    QCOMPARE(images->headerItem()->text(0), QStringLiteral("Images"));
    QVERIFY(!files->isReadOnly());
    // The files tree is filled from the project.
    QVERIFY(files->findItem(QStringLiteral("notes.txt")));
    QVERIFY(files->findItem(QStringLiteral("d1.txt")));
    QVERIFY(images->findItem(QStringLiteral("a2.png")));
    QCOMPARE(child<QSplitter>(&dialog, "splitter")->orientation(), Qt::Horizontal);

    // Both sides are brought to one format, so the comparison is about pixels and not about how
    // the pixmap stores them.
    QCOMPARE(child<QLabel>(&dialog, "label")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/mod_resources/images.png")).convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(child<QLabel>(&dialog, "label_4")->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/mod_resources/files.png")).convertToFormat(QImage::Format_ARGB32));
    const struct
    {
        const char *object, *text;
    } texts[] = {
        {"label_2", "Organize your Internet site's resources by adding or removing pictures."},
        {"label_3", "The pictures will be automatically imported in your project."},
        {"bt_add_images", "Add images"},
        {"bt_clean_images", "Clean obsolete images"},
        {"label_5", "Organize your Internet site's resources by adding or removing files."},
        {"label_6", "The files will be automatically imported in your project."},
        {"bt_add_files", "Add files"},
        {"bt_clean_files", "Clean obsolete files"},
    };
    for (const auto &text : texts) {
        QWidget *widget = child<QWidget>(&dialog, text.object);
        // Labels and buttons have no common base class with text(), so the text is read as a Qt
        // property.
        const QString shown = widget->property("text").toString();
        QCOMPARE(shown, QString::fromUtf8(text.text));
    }
    QCOMPARE(child<QLabel>(&dialog, "label_2")->styleSheet(), QStringLiteral("*{font-size:13px;font-weight:bold}"));
    QVERIFY(child<QLabel>(&dialog, "label_6")->wordWrap());

    // The action bars: delete and new folder, and for files a refresh.
    QStringList tips;
    // The order of the buttons matters beyond this test: others pick them by index, 0 for delete,
    // 1 for new folder and 2 for refresh.
    for (const char *bar : {"sgbPictures", "sgbFiles"}) {
        for (StylizedButton *button : child<StylizedGroupButton>(&dialog, bar)->buttonList()) {
            QCOMPARE(button->parentWidget(), child<QWidget>(&dialog, bar));
            QVERIFY(!button->icon().isNull());
            tips << button->toolTip();
        }
    }
    QCOMPARE(tips, (QStringList{"Delete", "Create New Folder", "Delete", "Create New Folder", "Refresh current file"}));
}

void TestResourcesManagerDialog::catalogueTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // title, images column, files caption, tool tips of the files bar
    QTest::newRow("en") << "en"
                        << QStringList{"Resources manager", "Images", "Files", "Delete", "Create New Folder",
                                       "Refresh current file"};
    QTest::newRow("fr") << "fr"
                        << QStringList{"Gestionnaire de ressources", "Images", "Fichiers", "Supprimer",
                                       "Créer un nouveau dossier", "Actualiser le fichier courant"};
}

void TestResourcesManagerDialog::catalogueTexts()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_%1.qm").arg(language)));
    // Installed before the dialog is built, so that texts set during construction already find the
    // catalogue.
    QCoreApplication::installTranslator(&catalogue);
    QStringList shown;
    {
        // The inner block destroys the dialog while the catalogue is still installed, because
        // removing a translator sends language change events to open windows.
        ResourcesManagerDialog dialog;
        // Emptied first, so the title read back cannot be the one left by construction.
        dialog.setWindowTitle(QString());
        dialog.setMode(2);
        dialog.applyDefaultTitle();
        // Mode 2 leaves the files page alone, its caption still set through its own index.
        auto *tabs = child<QTabWidget>(&dialog, "tabWidget");
        shown << dialog.windowTitle() << child<QTreeWidget>(&dialog, "treeWidget_images")->headerItem()->text(0)
              << tabs->tabText(tabs->indexOf(child<QWidget>(&dialog, "tab_files")));
        for (StylizedButton *button : child<StylizedGroupButton>(&dialog, "sgbFiles")->buttonList())
            shown << button->toolTip();
    }
    // Removed before the comparison, because a failing QCOMPARE returns at once and the catalogue
    // would still be installed.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(shown, texts);
}

void TestResourcesManagerDialog::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("shownPages");
    QTest::addColumn<bool>("okShown");
    QTest::addColumn<bool>("doubleClickAccepts");
    // Mode 0 is for managing: both pages, no Ok, and a double-click accepts nothing. Modes 1 and 2
    // are for choosing and keep a single page each.
    QTest::newRow("managing") << 0 << QStringList{"tab_images", "tab_files"} << false << false;
    QTest::newRow("images") << 1 << QStringList{"tab_images"} << true << true;
    QTest::newRow("file") << 2 << QStringList{"tab_files"} << true << true;
}

void TestResourcesManagerDialog::modes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, shownPages);
    QFETCH(bool, okShown);
    QFETCH(bool, doubleClickAccepts);
    ResourcesManagerDialog dialog;
    dialog.setMode(mode);
    QStringList names;
    for (QWidget *page : pages(&dialog))
        names << page->objectName();
    QCOMPARE(names, shownPages);
    QCOMPARE(!okButton(&dialog)->isHidden(), okShown);

    // A double-click on a file of the files tree, as the user makes it.
    VirtualTreeView *files = tree(&dialog, "treeWidget_files");
    // The view has to be shown and laid out before an item's rectangle can serve as a mouse
    // position.
    dialog.show();
    // In mode 0 the images page is in front, so the files page is raised first; in mode 1 there is
    // no files page to raise or click.
    if (mode != 1)
        child<QTabWidget>(&dialog, "tabWidget")->setCurrentWidget(child<QWidget>(&dialog, "tab_files"));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    if (mode != 1) {
        QTreeWidgetItem *notes = files->findItem(QStringLiteral("notes.txt"));
        const QPoint at = files->visualItemRect(notes).center();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
    }
    // A double-click on a thumbnail.
    emit child<PreviewImagesWidget>(&dialog, "preview_images")->sig_keyDoubleClic();
    // Acceptance comes after a short delay. The wait is long enough for a second one to show, and
    // mode 2 must still count exactly one.
    QTest::qWait(300);
    QCOMPARE(accepted.count(), doubleClickAccepts ? 1 : 0);
    if (mode == 2)
        QCOMPARE(dialog.selectedKeys(), QStringList{"notes.txt"});
}

void TestResourcesManagerDialog::tabs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::newRow("files") << "files" << "tab_files";
    QTest::newRow("images") << "images" << "tab_images";
    QTest::newRow("empty") << "" << "tab_images";
    // The name is compared with its case: "Files" is not "files" and falls back to the images
    // page, as the empty name does.
    QTest::newRow("other") << "Files" << "tab_images";
}

void TestResourcesManagerDialog::tabs()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QString shown;
    // Starts as true, so the final check fails if the callback never ran.
    bool okShown = true;
    onDialog = [&](ResourcesManagerDialog *dialog) {
        shown = child<QTabWidget>(dialog, "tabWidget")->currentWidget()->objectName();
        okShown = !okButton(dialog)->isHidden();
        return int(QDialog::Rejected);
    };
    // Returns only after the callback has answered, so the captured values can be read on the next
    // line.
    ResourcesManagerDialog::showManager(nullptr, name);
    QCOMPARE(shown, page);
    QVERIFY(!okShown);
}

void TestResourcesManagerDialog::buttonsReachTheirTree_data()
{
    QTest::addColumn<QString>("button"); // object name, or bar name and index
    QTest::addColumn<QString>("expectedMessage");
    QTest::addColumn<QString>("expectedChooser");
    QTest::addColumn<QString>("newFolderIn");
    QTest::newRow("add images") << "bt_add_images" << "" << "Choose images to open" << "";
    // The 3 are photo.png, a1.png and a2.png, so the folders Album, Sub and Empty are not counted.
    // For files the 2 are notes.txt and d1.txt.
    QTest::newRow("clean images") << "bt_clean_images" << "found 3 obsolete elements, confirm delete this ?" << "" << "";
    QTest::newRow("delete image") << "sgbPictures/0" << "confirm delete this element(s)?:<br>" << "" << "";
    QTest::newRow("new images folder") << "sgbPictures/1" << "" << "" << "treeWidget_images";
    QTest::newRow("add files") << "bt_add_files" << "" << "Choose files to open" << "";
    QTest::newRow("clean files") << "bt_clean_files" << "found 2 obsolete elements, confirm delete this ?" << "" << "";
    QTest::newRow("delete file") << "sgbFiles/0" << "confirm delete this element(s)?:<br>" << "" << "";
    QTest::newRow("new files folder") << "sgbFiles/1" << "" << "" << "treeWidget_files";
    QTest::newRow("refresh file") << "sgbFiles/2" << "you have to select 1 file to refresh!" << "" << "";
}

void TestResourcesManagerDialog::buttonsReachTheirTree()
{
    QFETCH(QString, button);
    QFETCH(QString, expectedMessage);
    QFETCH(QString, expectedChooser);
    QFETCH(QString, newFolderIn);
    ResourcesManagerDialog dialog;
    dialog.setMode(0);
    // Without this the guarded commands would answer with the refusal that
    // unsavedOrUnknownPageRefusesGuardedCommands() expects.
    dialog.setPageSaved(true);
    dialog.show();
    // A file is selected in each tree for the delete buttons, none is current for the refresh.
    if (button.endsWith(QLatin1String("/0"))) {
        tree(&dialog, "treeWidget_images")->setCurrentKey(QStringLiteral("a1.png"), false);
        tree(&dialog, "treeWidget_files")->setCurrentKey(QStringLiteral("d1.txt"), false);
    }
    QAbstractButton *pressed = nullptr;
    // "sgbFiles/2" means the button at index 2 of that bar; a name without a slash is a push
    // button's own object name.
    if (button.contains(QLatin1Char('/'))) {
        const QStringList parts = button.split(QLatin1Char('/'));
        auto *bar = dialog.findChild<StylizedGroupButton *>(parts.at(0));
        // A button on the page behind is not visible and could not be clicked, so its page is
        // raised first.
        if (bar->parentWidget() == child<QWidget>(&dialog, "tab_files"))
            child<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(1);
        // value() gives null for an index beyond the list, which the check below reports.
        pressed = bar->buttonList().value(parts.at(1).toInt());
    } else {
        pressed = dialog.findChild<QPushButton *>(button);
        if (pressed->parentWidget() == child<QWidget>(&dialog, "tab_files"))
            child<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(1);
    }
    QVERIFY(pressed);
    QVERIFY(pressed->isVisible());
    QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->rect().center());

    // value(0) is an empty string when nothing was recorded, so an empty expectation means that no
    // box, or no chooser, came up.
    QCOMPARE(messages.value(0), expectedMessage);
    QCOMPARE(choosers.value(0).section(QLatin1Char('|'), 0, 0), expectedChooser);
    if (!newFolderIn.isEmpty()) {
        VirtualTreeView *view = tree(&dialog, newFolderIn.toLatin1().constData());
        // Searched at the top level only: nothing is current in the tree, so that is where the
        // folder is expected.
        QCOMPARE(view->findItems(QStringLiteral("New Folder (0)"), Qt::MatchExactly).size(), 1);
    }
}

void TestResourcesManagerDialog::thumbnailDeleteRemovesThroughTheTree()
{
    ResourcesManagerDialog dialog;
    dialog.setMode(0);
    dialog.setPageSaved(true);
    tree(&dialog, "treeWidget_images")->setCurrentKey(QStringLiteral("photo.png"), false);
    emit child<PreviewImagesWidget>(&dialog, "preview_images")->sig_keyDelete();
    // The box is answered with Cancel, so the question itself is the evidence that the thumbnails'
    // request reached the delete command.
    QCOMPARE(messages, QStringList{"confirm delete this element(s)?:<br>"});
}

void TestResourcesManagerDialog::entries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("action"); // "close", "ok", or "ok:" and the key or folder to select
    QTest::addColumn<QStringList>("expected");
    // Tells a null string from an empty one. The album rows return a list and never get as far as
    // this check.
    QTest::addColumn<bool>("nullResult");

    QTest::newRow("image, closed") << "image" << "close" << QStringList() << true;
    QTest::newRow("image, nothing chosen") << "image" << "ok" << QStringList() << true;
    QTest::newRow("image, one") << "image" << "ok:a1.png" << QStringList{"a1.png"} << false;
    // Choosing a folder gives the first image in it. The album row below shows the order: the
    // subfolder's a2.png comes before Album's own a1.png.
    QTest::newRow("image, folder") << "image" << "ok:Album" << QStringList{"a2.png"} << false;
    // A folder with no images counts as nothing chosen, even though Ok was pressed.
    QTest::newRow("image, empty folder") << "image" << "ok:Empty" << QStringList() << true;
    QTest::newRow("file, closed") << "file" << "close" << QStringList() << true;
    QTest::newRow("file, nothing chosen") << "file" << "ok" << QStringList() << true;
    QTest::newRow("file, one") << "file" << "ok:notes.txt" << QStringList{"notes.txt"} << false;
    QTest::newRow("file, folder") << "file" << "ok:Docs" << QStringList{"d1.txt"} << false;
    QTest::newRow("album, closed") << "album" << "close" << QStringList() << false;
    QTest::newRow("album, nothing chosen") << "album" << "ok" << QStringList() << false;
    QTest::newRow("album, folder") << "album" << "ok:Album" << QStringList{"a2.png", "a1.png"} << false;
}

void TestResourcesManagerDialog::entries()
{
    QFETCH(QString, entry);
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    QFETCH(bool, nullResult);

    // No mode has this value, so the comparison fails if the dialog never opened.
    int mode = -1;
    onDialog = [&](ResourcesManagerDialog *dialog) {
        mode = dialog->getMode();
        if (action == QLatin1String("close"))
            return int(QDialog::Rejected);
        VirtualTreeView *view = tree(dialog, entry == QLatin1String("file") ? "treeWidget_files" : "treeWidget_images");
        // Drops any selection the dialog made on opening, so the plain "ok" rows really have
        // nothing chosen.
        view->clearSelection();
        if (action.startsWith(QLatin1String("ok:"))) {
            const QString name = action.mid(3);
            // Matches the text of the first column at any depth, so a1.png is found inside Album.
            const QList<QTreeWidgetItem *> found = view->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
            if (!found.isEmpty())
                found.first()->setSelected(true);
        }
        // Ok closes only after a delay. Returning at once would answer with a result that is not
        // yet Accepted, so the callback waits for it.
        okButton(dialog)->click();
        return acceptedResult(dialog);
    };
    if (entry == QLatin1String("album")) {
        QCOMPARE(ResourcesManagerDialog::chooseAlbumImages(nullptr, QString(), QString()), expected);
        QCOMPARE(mode, 1);
        return;
    }
    const QString chosen = entry == QLatin1String("image")
                               ? ResourcesManagerDialog::chooseImage(nullptr, QString(), QString(), QString())
                               : ResourcesManagerDialog::chooseFile(nullptr, QString(), QString(), QStringList());
    QCOMPARE(mode, entry == QLatin1String("image") ? 1 : 2);
    // Checked apart from the value, because QString compares a null string equal to an empty one.
    QCOMPARE(chosen.isNull(), nullResult);
    // For an empty list value(0) is an empty string, which matches the null result of the rows
    // with nothing chosen.
    QCOMPARE(chosen, expected.value(0));
}

void TestResourcesManagerDialog::preselectedImageShowsInTheThumbnails()
{
    QString current, fileCurrent;
    QStringList thumbnails, thumbnailSelection;
    onDialog = [&](ResourcesManagerDialog *dialog) {
        auto *preview = child<PreviewImagesWidget>(dialog, "preview_images");
        // Read before the dialog is shown: the key handed to chooseImage() has to be selected in
        // the tree by then, though it lies two folders deep.
        current = tree(dialog, "treeWidget_images")->selectedKeys().join(QLatin1Char(','));
        dialog->show();
        // Lets the event loop run, since part of the preselection is done only then.
        QTest::qWait(50);
        for (int i = 0; i < preview->count(); ++i)
            thumbnails << static_cast<PreviewImageItem *>(preview->item(i))->key();
        thumbnailSelection = preview->selectedKeys();
        return int(QDialog::Rejected);
    };
    QVERIFY(ResourcesManagerDialog::chooseImage(nullptr, QString(), QStringLiteral("a2.png"), QString()).isNull());
    QCOMPARE(current, QStringLiteral("a2.png"));
    // Album/Sub holds a2.png alone; a1.png and photo.png, which lie in other places, must not
    // appear among the thumbnails.
    QCOMPARE(thumbnails, QStringList{"a2.png"});
    QCOMPARE(thumbnailSelection, QStringList{"a2.png"});

    // Replaces the first callback, as the next call opens a dialog of its own with the files tree.
    onDialog = [&](ResourcesManagerDialog *dialog) {
        fileCurrent = tree(dialog, "treeWidget_files")->selectedKeys().join(QLatin1Char(','));
        return int(QDialog::Rejected);
    };
    ResourcesManagerDialog::chooseFile(nullptr, QString(), QStringLiteral("d1.txt"), QStringList());
    QCOMPARE(fileCurrent, QStringLiteral("d1.txt"));
}

void TestResourcesManagerDialog::emptyKeyStartsNoTimer()
{
    // In mode 1 each pass of the preselection tells the thumbnails: once at once, once when the
    // event loop runs.
    ResourcesManagerDialog dialog;
    dialog.setMode(1);
    VirtualTreeView *images = tree(&dialog, "treeWidget_images");
    QSignalSpy told(images, &VirtualTreeView::virtualItemSelectionChanged);
    dialog.setCurrentKey(QString());
    // Gives a deferred pass the chance to run, so a count of 0 shows that none was scheduled.
    QTest::qWait(20);
    QCOMPARE(told.count(), 0);
    QVERIFY(images->selectedItems().isEmpty());

    dialog.setCurrentKey(QStringLiteral("photo.png"));
    // The first pass has run by the time setCurrentKey() returns; the second needs the event loop,
    // which QTRY_COMPARE keeps turning while it waits.
    QCOMPARE(told.count(), 1);
    QTRY_COMPARE(told.count(), 2);
    QCOMPARE(images->selectedKeys(), QStringList{"photo.png"});
}

void TestResourcesManagerDialog::entriesHandTheirFoldersAndFilters()
{
    QTemporaryDir browse;
    onDialog = [&](ResourcesManagerDialog *dialog) {
        // Mode 1 shows only the images page and mode 2 only the files page, so the button pressed
        // is the one on the page in view.
        QTest::mouseClick(child<QPushButton>(dialog, dialog->getMode() == 1 ? "bt_add_images" : "bt_add_files"),
                          Qt::LeftButton);
        return int(QDialog::Rejected);
    };
    ResourcesManagerDialog::chooseFile(nullptr, QString(), QString(), QStringList{"*"});
    // Takes everything from field 2 to the end, which is the list of filters; the "*" handed in
    // comes out as "Any files (*)".
    QCOMPARE(choosers.value(0).section(QLatin1Char('|'), 2), QStringLiteral("Any files (*)"));
    ResourcesManagerDialog::chooseImage(nullptr, QString(), QString(), browse.path());
    // Index 1, because the chooser from the file dialog was recorded first. Canonical paths even
    // out symbolic links in the temporary folder's path.
    QCOMPARE(QDir(choosers.value(1).section(QLatin1Char('|'), 1, 1)).canonicalPath(), QDir(browse.path()).canonicalPath());
}

void TestResourcesManagerDialog::doubleClickThenOkClosesOnce()
{
    ResourcesManagerDialog dialog;
    dialog.setMode(1);
    // With single selection the second setCurrentKey() replaces a1.png instead of adding to it.
    dialog.setSelectionMode(QAbstractItemView::SingleSelection);
    VirtualTreeView *images = tree(&dialog, "treeWidget_images");
    QSignalSpy finished(&dialog, &QDialog::finished);
    images->setCurrentKey(QStringLiteral("a1.png"), false);
    // Starts the delayed close; the selection change and the click on Ok both fall within that
    // delay.
    emit images->sig_keyDoubleClic();
    images->setCurrentKey(QStringLiteral("photo.png"), false);
    okButton(&dialog)->click();
    // Neither request has closed the dialog yet, which proves that closing waits for the event
    // loop.
    QCOMPARE(finished.count(), 0);
    QTRY_COMPARE(finished.count(), 1);
    // Waits beyond the first close, so a second one from the other request would be counted.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
    // The answer is what was selected last, not what was selected at the double-click.
    QCOMPARE(dialog.selectedKeys(), QStringList{"photo.png"});
}

void TestResourcesManagerDialog::unsavedOrUnknownPageRefusesGuardedCommands()
{
    // No main window: the message comes before the dialog, whose trees then refuse.
    QStringList seenBefore;
    onDialog = [&](ResourcesManagerDialog *dialog) {
        // Sets aside what was reported before the dialog opened, so that messages then holds only
        // the refusals from inside it.
        seenBefore = messages;
        messages.clear();
        tree(dialog, "treeWidget_images")->setCurrentKey(QStringLiteral("photo.png"), false);
        dialog->findChild<StylizedGroupButton *>(QStringLiteral("sgbPictures"))->buttonList().at(0)->click();
        child<QPushButton>(dialog, "bt_clean_images")->click();
        child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
        tree(dialog, "treeWidget_files")->setCurrentKey(QStringLiteral("notes.txt"), false);
        dialog->findChild<StylizedGroupButton *>(QStringLiteral("sgbFiles"))->buttonList().at(2)->click();
        return int(QDialog::Rejected);
    };
    ResourcesManagerDialog::showManager(nullptr, QString());
    QCOMPARE(seenBefore, QStringList{"error can't retriece save page property!"});
    const QString refusal = QStringLiteral("page have to be saved to perform this operation");
    // One refusal for each command in turn: delete image, clean images and refresh file.
    QCOMPARE(messages, (QStringList{refusal, refusal, refusal}));
    // The selected image is still in the project after the refused delete.
    QVERIFY(site->project->imagesDirectory()->findByKey(QStringLiteral("photo.png")));
}

void TestResourcesManagerDialog::grab()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_en.qm")));
    QCoreApplication::installTranslator(&english);
    ResourcesManagerDialog dialog;
    QCoreApplication::removeTranslator(&english);
    dialog.setMode(0);
    dialog.applyDefaultTitle();
    dialog.show();
    tree(&dialog, "treeWidget_images")->expandAll();
    tree(&dialog, "treeWidget_images")->setCurrentKey(QStringLiteral("photo.png"), true);
    tree(&dialog, "treeWidget_images")->onItemSelectionChanged(true);
    // Runs the event loop so that layout, thumbnails and painting can settle before the picture is
    // taken.
    QTest::qWait(200);
    // The two pictures go to the temporary folder under fixed names and are overwritten by each
    // run. They are compared with nothing: the test asks only that the dialog can be drawn and
    // saved.
    const QString out = QDir::tempPath() + QStringLiteral("/resources_manager_");
    QVERIFY(dialog.grab().save(out + QStringLiteral("images.png")));
    // grab() draws the page in front, so the files page needs a picture of its own.
    child<QTabWidget>(&dialog, "tabWidget")->setCurrentIndex(1);
    tree(&dialog, "treeWidget_files")->expandAll();
    QTest::qWait(50);
    QVERIFY(dialog.grab().save(out + QStringLiteral("files.png")));
}

QV_TEST_MAIN(TestResourcesManagerDialog)
#include "tst_ResourcesManagerDialog.moc"
