/*
 * Qt Test cases that drive the images tree, and beside it the files and pages trees, against a
 * project opened afresh for each test. Pictures are written to a temporary folder and go in
 * through addImages(), the file chooser or a drop event; the outcome is read back from the virtual
 * folder nodes, the tree items and the images folder on disk. The trees are given no project when
 * constructed, yet show the site's content, so init() opens the site before a test builds one.
 * Modal dialogs are answered by a callback that keeps the message texts, which lets a test assert
 * that nothing was reported.
 */
#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"
#include "resources/AsyncImageInsertion.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesImagesTreeView.h"
#include "resources/ResourcesPagesTreeView.h"
#include "support/FileBytes.h"
#include "support/ModalAnswers.h"
#include "support/PagesSite.h"
#include "util/SystemInfo.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// Lets the test drop on a tree and end an import as the insertion task does.
template<class Tree>
class Dropping : public Tree
{
public:
    using Tree::Tree;
    // Calls the handler directly, without the drag enter and move events that come before a real
    // drop. The base class depends on Tree, so this-> is needed for the name to be found.
    void drop(QDropEvent *event) { this->dropEvent(event); }
    // Hands the results to the tree as though an import had just ended, so a test can supply
    // records of its own making.
    void finishLoading(QVector<InfoInsertion> &results) { this->loadingImagesFinished(true, results); }
};
using ImagesTree = Dropping<ResourcesImagesTreeView>;
using FilesTree = Dropping<ResourcesFilesTreeView>;
using PagesTree = Dropping<ResourcesPagesTreeView>;

QImage pictureImage(int hue)
{
    // Hue is the only input, so equal hues give equal pictures and the tests choose distinct ones.
    // It has to stay within 0 to 359, the range fromHsv() takes.
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue, 200, 220));
    return image;
}

// A PNG of its own colour, so no two pictures share their bytes.
QString writePicture(const QString &path, int hue)
{
    // QImage::save() makes no folders, so the parent is created first and callers can name nested
    // paths such as shots/a0.png.
    QDir().mkpath(QFileInfo(path).path());
    // Returning the path lets a call sit inside a list of paths; a null string marks a failed
    // save.
    return pictureImage(hue).save(path, "PNG") ? path : QString();
}

// Lists top-level folders only, sorted so that a comparison does not depend on the order in the
// tree.
QStringList folderNames(QTreeWidget *tree)
{
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        auto *item = static_cast<VirtualTreeViewItem *>(tree->topLevelItem(i));
        if (item->isFolder())
            names.append(item->text(0));
    }
    names.sort();
    return names;
}

// Looks at direct children only and skips a folder of the same name. A null parent gives null, so
// the call can be wrapped around folderNodeNamed(): a missing folder then fails the QVERIFY
// instead of crashing.
VirtualFolderNode *fileNodeNamed(VirtualFolderNode *parent, const QString &name)
{
    for (VirtualFolderNode *child = parent ? parent->firstChild() : nullptr; child; child = child->nextSibling()) {
        if (!child->isFolder() && child->name() == name)
            return child;
    }
    return nullptr;
}

// Counts files and folders alike, one level deep; a null node counts as 0.
int childCount(VirtualFolderNode *node)
{
    int count = 0;
    for (VirtualFolderNode *child = node ? node->firstChild() : nullptr; child; child = child->nextSibling())
        ++count;
    return count;
}

// Counterpart of fileNodeNamed() for folders, with the same null handling, so a descent through
// several names stays null once one of them is missing.
VirtualFolderNode *folderNodeNamed(VirtualFolderNode *parent, const QString &name)
{
    for (VirtualFolderNode *child = parent ? parent->firstChild() : nullptr; child; child = child->nextSibling()) {
        if (child->isFolder() && child->name() == name)
            return child;
    }
    return nullptr;
}

template<class Tree>
void dropUrls(Tree *tree, const QList<QUrl> &urls)
{
    // QDropEvent keeps only a pointer to the mime data, so the data has to outlive the event; both
    // stay on the stack until drop() returns.
    QMimeData data;
    data.setUrls(urls);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    tree->drop(&event);
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() and cleanup() around each test
// and around each data row. State that must not leak between rows therefore belongs in the members
// that init() renews.
class TestResourcesImagesTreeView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void treeOnTheSite();
    void chooser_data();
    void chooser();
    void importsFromOneDiskFolderShareAVirtualFolder();
    void singleImageFollowsTheCurrentFolder_data();
    void singleImageFollowsTheCurrentFolder();
    void onlyRealImagesCount();
    void selectionAfterImport();
    void failedRecordsSelectNothing();
    void outsideDrops();
    void addedImagesSurviveReopening();
    void imagesListIsWrittenAtOnce();

private:
    std::unique_ptr<PagesSite> site;
    // Source files for the imports, kept apart from the project's own folders; the folder goes
    // away with the object.
    std::unique_ptr<QTemporaryDir> disk;
    std::unique_ptr<ModalAnswers> answers;
    // Texts of the message boxes seen during the current test; empty means that none appeared.
    QStringList messages;
    QString previousFolder;
    // Only builds the path: nothing is created, and name may contain subfolders.
    QString disk_(const QString &name) const { return disk->path() + QLatin1Char('/') + name; }
    // Name of the virtual folder expected for a batch from the folder that holds path. The label
    // comes from the import task's own helper, so only the words around it are fixed here.
    QString importFolder(const QString &path) const
    {
        return QStringLiteral("Image import (%1)").arg(AsyncImageInsertion::folderLabelText({path}));
    }
};

void TestResourcesImagesTreeView::initTestCase()
{
    // The skin pictures lie in the data folder beside the program.
    previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    // chooser() reads and changes the settings of the current user, so one has to exist before the
    // tests start.
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("images-tester"));
    QVERIFY(ApplicationSettings::instance()->getUserSettings(QStringLiteral("images-tester"), true));
}

void TestResourcesImagesTreeView::cleanupTestCase()
{
    QDir::setCurrent(previousFolder);
}

void TestResourcesImagesTreeView::init()
{
    site = std::make_unique<PagesSite>();
    QVERIFY(site->open());
    disk = std::make_unique<QTemporaryDir>();
    messages.clear();
    // Each dialog is answered with 0, the value of QDialog::Rejected, so an unexpected box neither
    // blocks the run nor confirms anything.
    answers = std::make_unique<ModalAnswers>([this](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            messages.append(box->text());
        return 0;
    });
}

void TestResourcesImagesTreeView::cleanup()
{
    // The callback goes first, so no dialog is answered while the project is torn down, and the
    // source folder goes last.
    answers.reset();
    site.reset();
    disk.reset();
}

void TestResourcesImagesTreeView::treeOnTheSite()
{
    // Added before the tree is built, so that the constructor has a folder to show. The one call
    // also yields the parent Holidays, which is looked up below.
    site->project->imagesDirectory()->addPath(QStringLiteral("Holidays/Summer"), QString(), true, 0);
    ImagesTree tree;
    QCOMPARE(tree.headerItem()->text(0), QStringLiteral("Name"));
    QCOMPARE(tree.headerItem()->text(1), QStringLiteral("Size"));
    QCOMPARE(tree.headerItem()->text(2), QStringLiteral("Modified"));
    QCOMPARE(tree.headerItem()->text(3), QStringLiteral("Original file"));
    QCOMPARE(tree.selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(tree.dragDropMode(), QAbstractItemView::InternalMove);
    QVERIFY(tree.acceptDrops());
    QVERIFY(!tree.isReadOnly());
    QCOMPARE(tree.getResourcesFolder(), site->project->projectContext().imagesPath());

    // QIcon has no equality operator, so icons are compared as images rendered at 16 pixels.
    const QImage imageIcon = ResourcesImagesTreeView::imageFileIcon().pixmap(16).toImage();
    QVERIFY(!imageIcon.isNull());
    VirtualTreeViewItem *photo = tree.findItem(QStringLiteral("photo.png"));
    QVERIFY(photo);
    QCOMPARE(photo->icon(0).pixmap(16).toImage(), imageIcon);
    QVERIFY(photo->flags().testFlag(Qt::ItemIsEditable));
    // Without MatchRecursive only top-level items are searched; value(0) gives null when there is
    // no match, which the next check catches.
    auto *folder = static_cast<VirtualTreeViewItem *>(tree.findItems(QStringLiteral("Holidays"), Qt::MatchExactly).value(0));
    QVERIFY(folder && folder->isFolder());
    QVERIFY(folder->flags().testFlag(Qt::ItemIsEditable));
    QVERIFY(folder->icon(0).pixmap(16).toImage() != imageIcon);
    QCOMPARE(folder->icon(0).pixmap(16).toImage(), VirtualTreeView::folderIcon(false).pixmap(16).toImage());
    // Every column is as wide as its contents asked at construction: sizing again changes nothing.
    QList<int> widths;
    for (int column = 0; column < 4; ++column)
        widths.append(tree.columnWidth(column));
    // Shows that the last column was really sized and not left at the header's default width.
    QVERIFY(widths.at(3) != tree.header()->defaultSectionSize());
    for (int column = 0; column < 4; ++column) {
        tree.resizeColumnToContents(column);
        QCOMPARE(tree.columnWidth(column), widths.at(column));
    }
}

// The data function runs before init() has made the disk folder, so rows carry bare folder names,
// empty for none, and chooser() turns them into paths.
void TestResourcesImagesTreeView::chooser_data()
{
    QTest::addColumn<bool>("images");
    QTest::addColumn<QString>("lastFolder");
    QTest::addColumn<QString>("browseFolder");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("expectedCaption");
    QTest::addColumn<QString>("expectedStart"); // "pictures", "documents", "last", "browse"
    QTest::addColumn<QStringList>("expectedFilters");
    // Whether the folder of the chosen file becomes the remembered one; if false, the earlier
    // value has to stay.
    QTest::addColumn<bool>("lastStored");

    // Formats png and jpg would give "Images (*.png *.jpg )": each format brings its own trailing
    // space, so one remains before the bracket.
    QString imagesFilter = QStringLiteral("Images (");
    for (const QString &format : ApplicationSettings::getReadableImageFormats())
        imagesFilter += QStringLiteral("*.") + format + QLatin1Char(' ');
    imagesFilter += QLatin1Char(')');
    const QString any = QStringLiteral("Any files (*)");
    QTest::newRow("images, first time") << true << QString() << QString() << QStringList() << "Choose images to open"
                                        << "pictures" << QStringList{imagesFilter} << true;
    QTest::newRow("images, last folder") << true << "last" << QString() << QStringList() << "Choose images to open"
                                         << "last" << QStringList{imagesFilter} << true;
    // The browse folder wins over the remembered folder and does not replace it.
    QTest::newRow("images, browse folder") << true << "last" << "browse" << QStringList()
                                           << "Choose images to open" << "browse" << QStringList{imagesFilter} << false;
    QTest::newRow("files, first time") << false << QString() << QString() << QStringList() << "Choose files to open"
                                       << "documents" << QStringList{any} << true;
    // A bare "*" is expected back as "Any files (*)", while "*.flv" passes through unchanged.
    QTest::newRow("files, own filters") << false << "last" << QString() << QStringList{"*.flv", "*"}
                                        << "Choose files to open" << "last" << QStringList{"*.flv", any} << true;
    QTest::newRow("files, browse folder") << false << QString() << "browse" << QStringList()
                                          << "Choose files to open" << "browse" << QStringList{any} << false;
}

void TestResourcesImagesTreeView::chooser()
{
    QFETCH(bool, images);
    QFETCH(QString, lastFolder);
    QFETCH(QString, browseFolder);
    QFETCH(QStringList, filters);
    QFETCH(QString, expectedCaption);
    QFETCH(QString, expectedStart);
    QFETCH(QStringList, expectedFilters);
    QFETCH(bool, lastStored);

    // Three separate folders, so that the start folder, the remembered one and the chosen one
    // cannot be mistaken for each other.
    QVERIFY(QDir().mkpath(disk_(QStringLiteral("last"))));
    QVERIFY(QDir().mkpath(disk_(QStringLiteral("browse"))));
    QVERIFY(QDir().mkpath(disk_(QStringLiteral("chosen"))));
    UserSettings *user = ApplicationSettings::instance()->getCurrentUserSettings();
    QVERIFY(user);
    const QString last = lastFolder.isEmpty() ? QString() : disk_(lastFolder);
    // The other tree's setting is emptied, so reading the wrong one would show up as a wrong start
    // folder.
    user->setLastImageFolder(images ? last : QString());
    user->setLastFileFolder(images ? QString() : last);
    const QString chosen = writePicture(disk_(QStringLiteral("chosen/pick.png")), 10);

    std::unique_ptr<VirtualTreeView> tree;
    if (images)
        tree = std::make_unique<ImagesTree>();
    else
        tree = std::make_unique<FilesTree>();
    // The files tree is filled by an explicit call; the cast holds because FilesTree was built on
    // this same condition.
    if (!images)
        static_cast<FilesTree *>(tree.get())->refreshAllItems();
    if (!browseFolder.isEmpty())
        tree->setBrowseFolder(disk_(browseFolder));
    tree->setFileFilters(filters);

    QString caption, start;
    QStringList offered;
    // Reads the caption, folder and filters before selecting the file, because selectFile() with
    // an absolute path moves the chooser to that file's folder.
    ModalAnswers chooserAnswers([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return 0;
        caption = files->windowTitle();
        start = files->directory().absolutePath();
        offered = files->nameFilters();
        files->selectFile(chosen);
        return int(QDialog::Accepted);
    });
    // The chooser is modal, so the captured values are complete when this returns.
    tree->addNewResources();

    QCOMPARE(caption, expectedCaption);
    QCOMPARE(offered, expectedFilters);
    QString expectedFolder;
    if (expectedStart == QLatin1String("pictures"))
        expectedFolder = standardFolder(PicturesFolder);
    else if (expectedStart == QLatin1String("documents"))
        expectedFolder = standardFolder(DocumentsFolder);
    else
        expectedFolder = disk_(expectedStart);
    // A standard folder may be absent on the machine, and then the start is not compared.
    // Canonical paths keep symbolic links in the temporary path from causing a mismatch.
    if (QFileInfo::exists(expectedFolder))
        QCOMPARE(QDir(start).canonicalPath(), QDir(expectedFolder).canonicalPath());
    const QString stored = images ? user->getLastImageFolder() : user->getLastFileFolder();
    // With "last" remembered and no browse folder the setting becomes the chosen folder; with a
    // browse folder it is still "last".
    QCOMPARE(stored, lastStored ? disk_(QStringLiteral("chosen")) : last);
    // The chosen file went into the tree.
    QCOMPARE(tree->findItems(QStringLiteral("pick.png"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
}

void TestResourcesImagesTreeView::importsFromOneDiskFolderShareAVirtualFolder()
{
    ImagesTree tree;
    QStringList first;
    // Hues 0, 20 and 40 make three different pictures; equal ones would be reused as a single
    // resource, as selectionAfterImport() shows, and spoil the count.
    for (int i = 0; i < 3; ++i)
        first.append(writePicture(disk_(QStringLiteral("shots/a%1.png").arg(i)), 20 * i));
    QVERIFY(tree.addImages(first));
    const QString folder = importFolder(first.first());
    QCOMPARE(folderNames(&tree), QStringList{folder});
    VirtualFolderNode *node = folderNodeNamed(tree.rootNode(), folder);
    QVERIFY(node);
    QCOMPARE(childCount(node), 3);

    const QStringList later{writePicture(disk_(QStringLiteral("shots/b1.png")), 100),
                            writePicture(disk_(QStringLiteral("shots/b2.png")), 140)};
    // A second batch from the same disk folder joins the existing virtual folder: 3 + 2 = 5
    // children, and still one top-level folder.
    QVERIFY(tree.addImages(later));
    QCOMPARE(folderNames(&tree), QStringList{folder});
    QCOMPARE(childCount(folderNodeNamed(tree.rootNode(), folder)), 5);
    QVERIFY(fileNodeNamed(folderNodeNamed(tree.rootNode(), folder), QStringLiteral("b2.png")));
    QVERIFY(messages.isEmpty());
}

void TestResourcesImagesTreeView::singleImageFollowsTheCurrentFolder_data()
{
    QTest::addColumn<QString>("current"); // an item's text, or empty for none
    // Written as virtualPath() returns it, with a closing slash; empty stands for the top.
    QTest::addColumn<QString>("expectedFolder");
    QTest::newRow("folder inside a folder") << "Summer" << "Holidays/Summer/";
    QTest::newRow("a file") << "photo.png" << "";
    QTest::newRow("nothing") << "" << "";
    // "%1" would be replaced if the name were used as a pattern for QString::arg(), so it has to
    // come through literally.
    QTest::newRow("a folder named with a place marker") << "Trip %1" << "Trip %1/";
}

void TestResourcesImagesTreeView::singleImageFollowsTheCurrentFolder()
{
    QFETCH(QString, current);
    QFETCH(QString, expectedFolder);
    VirtualFolderNode *root = site->project->imagesDirectory();
    root->addPath(QStringLiteral("Holidays/Summer"), QString(), true, 0);
    root->addPath(QStringLiteral("Trip %1"), QString(), true, 0);
    ImagesTree tree;
    // Makes sure that the "nothing" row starts with no current item, whatever construction left
    // behind.
    tree.setCurrentItem(nullptr);
    if (!current.isEmpty()) {
        QTreeWidgetItem *item = tree.findItems(current, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(item);
        tree.setCurrentItem(item);
    }
    // A single picture gets no import folder of its own; it goes where the current item points.
    QVERIFY(tree.addImages({writePicture(disk_(QStringLiteral("one/single.png")), 200)}));
    VirtualFolderNode *parent = root;
    // "Holidays/Summer/" gives Holidays and Summer, the empty piece after the last slash being
    // skipped. An empty path gives no parts and leaves parent at the root.
    for (const QString &name : expectedFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parent = folderNodeNamed(parent, name);
    QVERIFY(parent);
    QVERIFY(fileNodeNamed(parent, QStringLiteral("single.png")));
    QCOMPARE(static_cast<VirtualTreeViewItem *>(tree.currentItem())->virtualPath(), expectedFolder);
}

void TestResourcesImagesTreeView::onlyRealImagesCount()
{
    ImagesTree tree;
    // The names end in .jpg but the bytes are text, so the import has to judge by content.
    QVERIFY(writeFileBytes(disk_(QStringLiteral("fake.jpg")), "just some text"));
    QVERIFY(writeFileBytes(disk_(QStringLiteral("other.jpg")), "more text"));
    const int before = childCount(tree.rootNode());
    const QStringList imagesBefore = QDir(tree.getResourcesFolder()).entryList(QDir::Files);
    // Two paths are a batch and one is a single import; both have to return false and leave
    // neither a virtual folder nor a copied file.
    QVERIFY(!tree.addImages({disk_(QStringLiteral("fake.jpg")), disk_(QStringLiteral("other.jpg"))}));
    QVERIFY(!tree.addImages({disk_(QStringLiteral("fake.jpg"))}));
    QCOMPARE(childCount(tree.rootNode()), before);
    QCOMPARE(QDir(tree.getResourcesFolder()).entryList(QDir::Files), imagesBefore);
    QVERIFY(messages.isEmpty());
}

void TestResourcesImagesTreeView::selectionAfterImport()
{
    ImagesTree tree;
    QVERIFY(tree.addImages({writePicture(disk_(QStringLiteral("first/original.png")), 250)}));
    const QString original = static_cast<VirtualTreeViewItem *>(tree.currentItem())->key();
    // The same picture again, under another name: the existing resource is reused and selected.
    const QString again = writePicture(disk_(QStringLiteral("set/again.png")), 250);
    // The repeated picture stands in the middle, so the last path is a new one and y.png is
    // expected to become current.
    const QStringList paths{writePicture(disk_(QStringLiteral("set/x.png")), 30), again,
                            writePicture(disk_(QStringLiteral("set/y.png")), 60)};
    // Created after the first import, so only signals from the second are recorded.
    QSignalSpy selection(&tree, &VirtualTreeView::virtualItemSelectionChanged);
    QVERIFY(tree.addImages(paths));
    QStringList selected = tree.selectedKeys();
    selected.sort();
    // Two new keys and the reused one, so the duplicate is selected along with the rest.
    QCOMPARE(selected.size(), 3);
    QVERIFY(selected.contains(original));
    auto *current = static_cast<VirtualTreeViewItem *>(tree.currentItem());
    QVERIFY(current);
    QCOMPARE(current->name(), QStringLiteral("y.png"));
    QVERIFY(current->isSelected());
    QVERIFY(selection.contains(QVariantList{true}));
}

void TestResourcesImagesTreeView::failedRecordsSelectNothing()
{
    ImagesTree tree;
    // An unreadable source fails; so does a stored file that never reached the disk.
    QVector<InfoInsertion> records(2);
    records[0].sourcePath = disk_(QStringLiteral("missing.png"));
    records[0].destinationFolder = tree.getResourcesFolder();
    // A plain file stands where the folder would have to be, so storing the second picture fails
    // although its source is readable.
    QVERIFY(writeFileBytes(disk_(QStringLiteral("blocker")), "a file where a folder should be"));
    records[1].sourcePath = writePicture(disk_(QStringLiteral("ok/fine.png")), 300);
    records[1].destinationFolder = disk_(QStringLiteral("blocker/images/"));
    AsyncImageInsertion task(nullptr, records, tree.rootNode());
    // Returns true even though both records fail; failure is carried by each record's own flag.
    QVERIFY(task.execWithProgress(&tree));
    QVector<InfoInsertion> results = task.results();
    QCOMPARE(results.size(), 2);
    for (const InfoInsertion &info : std::as_const(results)) {
        QVERIFY(info.failed);
        // A failed record still has a key but no node bears it, so the tree must cope with keys it
        // cannot find.
        QVERIFY(!info.key.isEmpty());
        QVERIFY(!tree.rootNode()->findByKey(info.key));
    }
    tree.finishLoading(results);
    QCOMPARE(tree.selectedKeys(), QStringList());
}

void TestResourcesImagesTreeView::outsideDrops()
{
    const QString a = writePicture(disk_(QStringLiteral("drop/B.png")), 40);
    writePicture(disk_(QStringLiteral("drop/a.png")), 80);
    QVERIFY(writeFileBytes(disk_(QStringLiteral("drop/readme.txt")), "not an image"));
    writePicture(disk_(QStringLiteral("drop/deeper/c.png")), 120);
    const QString loose = writePicture(disk_(QStringLiteral("loose.png")), 160);

    ImagesTree images;
    // The web address comes first and has to be passed over without stopping the folder after it
    // from being imported.
    dropUrls(&images, {QUrl(QStringLiteral("https://example.org/x.png")), QUrl::fromLocalFile(disk_(QStringLiteral("drop")))});
    VirtualFolderNode *imported = folderNodeNamed(images.rootNode(), importFolder(a));
    QVERIFY(imported);
    // Only a.png and B.png count: readme.txt is no image, and deeper/c.png lies in a subfolder,
    // which is not entered.
    QCOMPARE(childCount(imported), 2);
    QVERIFY(fileNodeNamed(imported, QStringLiteral("a.png")));
    QVERIFY(fileNodeNamed(imported, QStringLiteral("B.png")));
    QVERIFY(!images.findItems(QStringLiteral("c.png"), Qt::MatchExactly | Qt::MatchRecursive).size());
    // A URL that names no local file adds nothing.
    const int top = childCount(images.rootNode());
    dropUrls(&images, {QUrl(QStringLiteral("https://example.org/x.png"))});
    QCOMPARE(childCount(images.rootNode()), top);

    FilesTree files;
    files.refreshAllItems();
    files.setReadOnly(false);
    dropUrls(&files, {QUrl::fromLocalFile(disk_(QStringLiteral("drop/readme.txt")))});
    QVERIFY(fileNodeNamed(files.rootNode(), QStringLiteral("readme.txt")));
    QVERIFY(QFileInfo::exists(files.getResourcesFolder() + QStringLiteral("readme.txt")));

    // A read-only tree and the pages tree take nothing.
    const int imagesBefore = childCount(images.rootNode());
    images.setReadOnly(true);
    dropUrls(&images, {QUrl::fromLocalFile(loose)});
    QCOMPARE(childCount(images.rootNode()), imagesBefore);
    PagesTree pages(nullptr, false);
    pages.refreshAllItems();
    // Writing is allowed here, so the refusal comes from the pages tree itself and not from the
    // read-only state.
    pages.setReadOnly(false);
    QVERIFY(pages.rootNode());
    const int pagesBefore = childCount(pages.rootNode());
    dropUrls(&pages, {QUrl::fromLocalFile(loose)});
    QCOMPARE(childCount(pages.rootNode()), pagesBefore);
    QVERIFY(!pages.addResources({loose}));
    QVERIFY(!fileNodeNamed(site->project->imagesDirectory(), QStringLiteral("loose.png")));
}

void TestResourcesImagesTreeView::addedImagesSurviveReopening()
{
    const QString root = site->project->projectContext().rootPath();
    QString folder;
    {
        // The tree works on the project's nodes, so this block ends its life before the project is
        // released.
        ImagesTree tree;
        const QStringList paths{writePicture(disk_(QStringLiteral("keep/k1.png")), 10),
                                writePicture(disk_(QStringLiteral("keep/k2.png")), 50)};
        QVERIFY(tree.addImages(paths));
        folder = importFolder(paths.first());
    }
    QVERIFY(site->project->saveProject());
    site->project.reset();
    WebProject reopened;
    // The current project is set by pointer to a local object, hence the reset to null at the end
    // of the test.
    WebProject::setCurrentProject(&reopened);
    QVERIFY(reopened.open(root, false));
    reopened.loadVirtualDirectories(false);
    VirtualFolderNode *node = folderNodeNamed(reopened.imagesDirectory(), folder);
    QVERIFY(node);
    QVERIFY(fileNodeNamed(node, QStringLiteral("k1.png")));
    QVERIFY(fileNodeNamed(node, QStringLiteral("k2.png")));
    // The stored file is found by the node's key, not by the name shown in the tree.
    QVERIFY(QFileInfo::exists(reopened.projectContext().imagesPath() + fileNodeNamed(node, QStringLiteral("k2.png"))->key()));
    WebProject::setCurrentProject(nullptr);
}

// Images are copied in at once, and so is the list that files them in their folders, as is a
// folder made there: nothing waits for Save.
void TestResourcesImagesTreeView::imagesListIsWrittenAtOnce()
{
    const QString imagesFolder = site->project->projectContext().imagesPath();
    // Loads the list from disk again on each call, so it sees what was written and not the nodes
    // in memory. The result is a temporary: nodes found in it are valid only within the same
    // expression.
    const auto stored = [imagesFolder] {
        auto tree = std::make_unique<VirtualFolderNode>();
        tree->load(WebProject::imagesTreeName, imagesFolder, QStringLiteral("*.png"), QDir::Files);
        return tree;
    };
    ImagesTree tree;
    tree.setReadOnly(false);
    const QStringList paths{writePicture(disk_(QStringLiteral("now/n1.png")), 10),
                            writePicture(disk_(QStringLiteral("now/n2.png")), 70)};
    QVERIFY(tree.addImages(paths));
    const QString folder = importFolder(paths.first());
    QVERIFY(fileNodeNamed(folderNodeNamed(stored().get(), folder), QStringLiteral("n1.png")));

    // With no current item the new folder is made at the top, where the check below looks for it;
    // it then becomes the current item.
    tree.setCurrentItem(nullptr);
    tree.createNewFolder();
    const auto *made = static_cast<VirtualTreeViewItem *>(tree.currentItem());
    QVERIFY(made && made->isFolder());
    QVERIFY(folderNodeNamed(stored().get(), made->text(0)));
    // The changes are already on disk, so the project must not count as modified.
    QVERIFY(!site->project->isSiteModified());
}

QV_TEST_MAIN(TestResourcesImagesTreeView)
#include "tst_ResourcesImagesTreeView.moc"
