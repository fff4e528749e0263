/*
 * Checks a tree of virtual folders laid over one real folder: files lie flat on disk, while their
 * folders and display names exist in the tree alone. Loading merges a stored XML list with the
 * files found on disk, and saving writes the tree back to that list. Nodes are linked as parent,
 * first child and next sibling, and a loaded root also keeps an index from file key to display
 * name, used by lookups from any node below it. Most tests flatten the tree with describe and
 * compare the lines, often again after a save and reload.
 */
#include "references/VirtualDirectory.h"
#include "references/VirtualFolderNode.h"

#include "support/SiteFixture.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Serves as name and key of the root, and as part of the list's file name: "$virtual_dir_" + kTree
// + ".xml".
const QString kTree = QStringLiteral("vdir_my_images");

// Opening for writing creates the file empty, which is enough because the tree works from file
// names. When the open fails, QVERIFY records it and returns from this helper, not from the test
// that called it.
void touchFile(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The tree as "path|key|name|crc" lines, depth first.
QStringList describe(VirtualFolderNode *node)
{
    QStringList lines;
    // Follows the sibling chain, so the order of the lines is the order of the nodes. The node
    // passed in gets no line of its own.
    for (VirtualFolderNode *child = node->firstChild(); child; child = child->nextSibling()) {
        const VirtualFileRecord record = child->toRecord();
        // All four values go into one arg call, so a percent sign in a name is not taken for a
        // placeholder. The crc is shown in hex: 31 appears as 1f.
        lines.append(QStringLiteral("%1|%2|%3|%4")
                         .arg(record.vPath(), record.name(), record.vName(), QString::number(record.crc(), 16)));
        // A folder's own line comes before those of its content.
        if (child->isFolder())
            lines += describe(child);
    }
    return lines;
}

} // namespace

class TestVirtualFolderNode : public QObject
{
    Q_OBJECT

private slots:
    void recordOrder();
    void mergeSaveAndReload();
    void withoutStoredList();
    void missingFolder();
    void fileNameFilter();
    void structure();
    void lookups();
    void movingKeepsTheName();
    void removal();
    void namesDifferingInCase_data();
    void namesDifferingInCase();
    void manyFiles();
};

void TestVirtualFolderNode::recordOrder()
{
    VirtualFileRecord folder;
    // An empty key with a path marks a folder entry; the arguments are key, display name, path and
    // crc.
    folder.set(QString(), QString(), QStringLiteral("a/"), 0);
    VirtualFileRecord upper;
    upper.set(QStringLiteral("B.png"), QStringLiteral("B.png"), QString(), 0);
    VirtualFileRecord lower;
    lower.set(QStringLiteral("a.png"), QString(), QString(), 0);
    QVERIFY(folder.isFolderEntry() && !upper.isFolderEntry());
    // A record with a file key sorts before a folder entry, so files come first and folder entries
    // last.
    QVERIFY(upper < folder && !(folder < upper));
    // Case is ignored in the order: by character code "B" (66) would come before "a" (97), yet
    // a.png is the smaller one.
    QVERIFY(lower < upper);
    // Sorting needs a strict order, in which no record is less than itself.
    QVERIFY(!(folder < folder));
    // A blank record has neither key nor path, so it is not a folder entry.
    VirtualFileRecord none;
    QVERIFY(!none.isFolderEntry());
}

void TestVirtualFolderNode::mergeSaveAndReload()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    // notes.txt does not match the *.png filter and must not show up in the tree.
    for (const char *name : {"a.png", "B.png", "c.png", "new.png", "notes.txt"})
        touchFile(folder + QLatin1String(name));
    QVERIFY(QFile::copy(QStringLiteral(QV_TEST_DATA "/virtual_dir_stored.xml"),
                        folder + QStringLiteral("$virtual_dir_vdir_my_images.xml")));
    // QFile::copy also copies the permissions. If the test data is read-only, the copy would be
    // too, and the save further down could not replace it.
    QFile::setPermissions(folder + QStringLiteral("$virtual_dir_vdir_my_images.xml"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    VirtualFolderNode root;
    root.load(kTree, folder, QStringLiteral("*.png"), QDir::Files);
    QCOMPARE(root.name(), kTree);
    QCOMPARE(root.key(), kTree);
    QVERIFY(root.isFolder() && root.directory());
    // Sorted records meet the sorted file names: gone.png is dropped, the second
    // b.png record is dropped, B.png takes the first record under its name on
    // disk, new.png comes in at the top, the empty folder entry makes its folders.
    const QStringList expected{
        QStringLiteral("Photos/|||0"),
        QStringLiteral("Photos/2020/|||0"),
        QStringLiteral("Photos/2020/|a.png|Holiday|1f"),
        QStringLiteral("Photos/|c.png|Garden|0"),
        QStringLiteral("|B.png|First|0"),
        QStringLiteral("|new.png|new.png|0"),
        QStringLiteral("Empty/|||0"),
        QStringLiteral("Empty/Deeper/|||0"),
    };
    QCOMPARE(describe(&root), expected);
    // Counts files and folders without children: the 4 files plus Empty/Deeper/ make 5. Photos/,
    // Photos/2020/ and Empty/ have content and are not counted.
    QCOMPARE(root.countEntries(), 5);
    // Keys come in tree order, depth first, hence a.png from the inner folder before c.png. B.png
    // has the spelling found on disk.
    QCOMPARE(root.fileKeys(), QStringList({QStringLiteral("a.png"), QStringLiteral("c.png"), QStringLiteral("B.png"),
                                           QStringLiteral("new.png")}));

    QVERIFY(root.save());
    const QString saved = readTextFile(folder + QStringLiteral("$virtual_dir_vdir_my_images.xml"));
    // Compares with a stored file, so a change of the format or of the order of records shows up
    // here.
    QV_COMPARE_TEXT(saved, readTextFile(QStringLiteral(QV_TEST_DATA "/virtual_dir_saved.xml")));

    // Reloading gives the same tree, and saving it again the same file.
    VirtualFolderNode again;
    again.load(kTree, folder, QStringLiteral("*.png"), QDir::Files);
    QCOMPARE(describe(&again), expected);
    QVERIFY(again.save());
    QCOMPARE(readTextFile(folder + QStringLiteral("$virtual_dir_vdir_my_images.xml")), saved);

    // A file deleted on disk leaves the tree, and the file at the next save.
    QVERIFY(QFile::remove(folder + QStringLiteral("c.png")));
    // Loads into a root that is already filled. The earlier tree, which contained c.png, must be
    // replaced and not added to.
    again.load(kTree, folder, QStringLiteral("*.png"), QDir::Files);
    QVERIFY(!again.findByKey(QStringLiteral("c.png")));
    QVERIFY(again.save());
    QVERIFY(!readTextFile(folder + QStringLiteral("$virtual_dir_vdir_my_images.xml")).contains(QStringLiteral("c.png")));
}

void TestVirtualFolderNode::withoutStoredList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    // Created in reverse order, so the expected a before b must come from sorting.
    touchFile(folder + QStringLiteral("b.png"));
    touchFile(folder + QStringLiteral("a.png"));
    VirtualFolderNode root;
    root.load(kTree, folder, QStringLiteral("*.png"), QDir::Files);
    QCOMPARE(describe(&root), QStringList({QStringLiteral("|a.png|a.png|0"), QStringLiteral("|b.png|b.png|0")}));
    QString name;
    // A file without a stored display name is shown under its file name. The index yields an empty
    // string for it, and lookupName still answers with a.png.
    QVERIFY(root.lookupName(QStringLiteral("a.png"), name));
    QCOMPARE(name, QStringLiteral("a.png"));
    QCOMPARE(root.nameIndex()->value(QStringLiteral("a.png")), QString());
}

void TestVirtualFolderNode::missingFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither resources nor images exists in the temporary folder.
    const QString folder = dir.path() + QStringLiteral("/resources/images/");
    VirtualFolderNode root;
    root.load(kTree, folder, QStringLiteral("*.png"), QDir::Files);
    QVERIFY(!root.hasChildren());
    // Loading a missing folder gives an empty tree, and saving it creates the folders on the way
    // and writes a list without entries.
    QVERIFY(root.save());
    QCOMPARE(readTextFile(folder + QStringLiteral("$virtual_dir_vdir_my_images.xml")),
             XmlMappingStream::xmlHeader() + QStringLiteral("\n<VIRTUAL_DIR>\n  <virtual_files>\n  </virtual_files>\n"
                                                            "</VIRTUAL_DIR>\n"));

    VirtualFolderNode notLoaded;
    // A root that was not loaded has no list to write to, so save reports failure.
    QVERIFY(!notLoaded.save());
    VirtualFolderNode child(&root, QStringLiteral("x"), QString(), true, 0);
    // Load and save work on a root only. On a node with a parent, load leaves everything as it
    // was, so the name is still x, and save returns false.
    child.load(kTree, folder, QStringLiteral("*.png"), QDir::Files);
    QCOMPARE(child.name(), QStringLiteral("x"));
    QVERIFY(!child.save());
    // The child is a local object, not one handed over to the tree, so it is unlinked before the
    // function ends.
    QVERIFY(root.removeChild(&child));
}

void TestVirtualFolderNode::fileNameFilter()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    for (const char *name : {"notes.txt", "$notes.txt", "$virtual_dir_vdir_my_files.xml"})
        touchFile(folder + QLatin1String(name));
    VirtualFolderNode root;
    // The pattern takes names that do not begin with "$". That keeps the tree's own list file out
    // of the tree as well as $notes.txt.
    root.load(QStringLiteral("vdir_my_files"), folder, QStringLiteral("[^$]*"), QDir::Files);
    QCOMPARE(root.fileKeys(), QStringList{QStringLiteral("notes.txt")});
}

void TestVirtualFolderNode::structure()
{
    VirtualFolderNode root;
    // Folders a and b do not exist yet and are made on the way; the last part becomes the node's
    // name, while the key is given separately.
    VirtualFolderNode *photo = root.addPath(QStringLiteral("a/b/photo.jpg"), QStringLiteral("k1"), false, 3);
    QCOMPARE(photo->name(), QStringLiteral("photo.jpg"));
    QCOMPARE(photo->parent()->name(), QStringLiteral("b"));
    QCOMPARE(photo->parent()->parent()->name(), QStringLiteral("a"));
    QCOMPARE(photo->root(), &root);
    // The path of a record names its folders with a closing slash and leaves out the file's own
    // name.
    QCOMPARE(photo->toRecord().vPath(), QStringLiteral("a/b/"));

    // Folder names match ignoring case; a last part without "/" is no folder.
    VirtualFolderNode *second = root.addPath(QStringLiteral("A/B/other.jpg"), QStringLiteral("k2"), false, 3);
    // "A/B/" finds the folders made as a/b, so the two files share one parent and no second pair
    // of folders appears.
    QCOMPARE(second->parent(), photo->parent());
    QCOMPARE(root.folderFor(&root, QStringLiteral("a/b/ignored")), photo->parent());
    // An empty path means the folder where the search starts.
    QCOMPARE(root.folderFor(&root, QString()), &root);

    // Here the last part does become a folder although it has no closing slash, because the folder
    // flag is set.
    VirtualFolderNode *empty = root.addPath(QStringLiteral("empty"), QString(), true, 0);
    QVERIFY(empty->isFolder());
    root.addPath(QStringLiteral("top.jpg"), QStringLiteral("k1"), false, 0);
    // Three files and the childless folder make 4; a and b have content and do not count. The tree
    // accepts the key k1 twice, and fileKeys lists it twice.
    QCOMPARE(root.countEntries(), 4);
    QCOMPARE(root.fileKeys(), QStringList({QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k1")}));
    // Called on a file, fileKeys gives that file's own key.
    QCOMPARE(photo->fileKeys(), QStringList{QStringLiteral("k1")});
    // The first match in depth-first order; keys are case-sensitive.
    QCOMPARE(root.findByKey(QStringLiteral("k1")), photo);
    QVERIFY(!root.findByKey(QStringLiteral("K1")));
    QCOMPARE(root.getFileRecord(QStringLiteral("k2")).vName(), QStringLiteral("other.jpg"));
    // An unknown key gives a blank record, so callers can test the name.
    QVERIFY(root.getFileRecord(QStringLiteral("none")).name().isEmpty());

    QList<VirtualFolderNode *> same;
    // Matches are added in tree order: photo and second carry crc 3, while top.jpg and the folder
    // have 0.
    root.findByCrc(same, 3);
    QCOMPARE(same, (QList<VirtualFolderNode *>{photo, second}));
}

void TestVirtualFolderNode::lookups()
{
    VirtualFolderNode root;
    // The folder does not exist, but loading still sets up the name and the index that the lookups
    // below rely on.
    root.load(kTree, QStringLiteral("/nonexistent/"), QStringLiteral("*.png"), QDir::Files);
    VirtualFolderNode *folderB = root.addPath(QStringLiteral("a/b"), QString(), true, 0);
    QCOMPARE(folderB->name(), QStringLiteral("b"));
    // The root answers to its own name; the paths of the other folders do not include it.
    QCOMPARE(root.findFolder(QStringLiteral("vdir_my_images/")), &root);
    QCOMPARE(root.findFolder(QStringLiteral("A/B/")), folderB);
    QCOMPARE(root.findFolder(QStringLiteral("a/")), folderB->parent());
    // A segment that names no folder is passed over.
    QCOMPARE(root.findFolder(QStringLiteral("x/a/b/")), folderB);
    QVERIFY(!root.findFolder(QStringLiteral("x/y/")));

    VirtualFolderNode *file = root.addPath(QStringLiteral("a/photo.jpg"), QStringLiteral("p.jpg"), false, 0);
    QString name;
    QVERIFY(root.lookupName(QStringLiteral("p.jpg"), name));
    QCOMPARE(name, QStringLiteral("photo.jpg"));
    // Renaming has to update the index too, or the lookup below would still give photo.jpg.
    file->setName(QStringLiteral("Beach"));
    // Asked on a folder that does not contain the file: the lookup uses the root's index, so any
    // node of the tree can answer.
    QVERIFY(folderB->lookupName(QStringLiteral("p.jpg"), name));
    QCOMPARE(name, QStringLiteral("Beach"));
    QVERIFY(!root.lookupName(QStringLiteral("unknown"), name));

    VirtualFolderNode bare;
    VirtualFolderNode *loose = bare.addPath(QStringLiteral("x.jpg"), QStringLiteral("x.jpg"), false, 0);
    // Nodes can be added without loading, but there is no index then, so the lookup fails even for
    // a file that is in the tree.
    QVERIFY(!bare.nameIndex());
    QVERIFY(!loose->lookupName(QStringLiteral("x.jpg"), name));
}

void TestVirtualFolderNode::movingKeepsTheName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    touchFile(folder + QStringLiteral("a.png"));
    VirtualFolderNode root;
    root.load(kTree, folder, QStringLiteral("*.png"), QDir::Files);
    VirtualFolderNode *file = root.findByKey(QStringLiteral("a.png"));
    file->setName(QStringLiteral("Sunset"));
    VirtualFolderNode *album = root.addPath(QStringLiteral("Album"), QString(), true, 0);
    root.addPath(QStringLiteral("Empty/Inner"), QString(), true, 0);

    // Unlinks the node without deleting it; it can be put in elsewhere.
    QVERIFY(root.removeChild(file));
    // The sibling link is cleared but the parent pointer stays, so parent() does not tell whether
    // a node is still linked. Appending the node to album gives it its new parent.
    QCOMPARE(file->parent(), &root);
    QVERIFY(!file->nextSibling());
    album->appendChild(file);
    QString name;
    // The display name must still be found in the index after the file has been taken out and put
    // back.
    QVERIFY(root.lookupName(QStringLiteral("a.png"), name));
    QCOMPARE(name, QStringLiteral("Sunset"));

    // A moved folder takes its files with their names.
    VirtualFolderNode *moved = album;
    QVERIFY(root.removeChild(moved));
    // Moves Album below Empty, beside Inner. The path of a.png is then Empty/Album/, although the
    // file itself was not touched.
    root.findFolder(QStringLiteral("Empty/"))->appendChild(moved);
    QCOMPARE(root.getFileRecord(QStringLiteral("a.png")).vPath(), QStringLiteral("Empty/Album/"));
    QVERIFY(root.lookupName(QStringLiteral("a.png"), name));

    // Empty folders are saved and come back.
    QVERIFY(root.save());
    VirtualFolderNode reloaded;
    reloaded.load(kTree, folder, QStringLiteral("*.png"), QDir::Files);
    // Files are placed before folder entries, so siblings may come back in another order.
    QStringList before = describe(&root);
    QStringList after = describe(&reloaded);
    before.sort();
    after.sort();
    QCOMPARE(after, before);
    // Inner holds no files, so a folder entry of its own in the saved list is what brings it back.
    QVERIFY(reloaded.findFolder(QStringLiteral("Empty/Inner/")));
    QCOMPARE(reloaded.getFileRecord(QStringLiteral("a.png")).vName(), QStringLiteral("Sunset"));
}

void TestVirtualFolderNode::removal()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VirtualFolderNode root;
    root.load(kTree, dir.path() + QLatin1Char('/'), QStringLiteral("*.png"), QDir::Files);
    VirtualFolderNode *first = root.addPath(QStringLiteral("f/one.png"), QStringLiteral("one.png"), false, 0);
    // The folder f was made by addPath and is fetched through the file's parent.
    VirtualFolderNode *folder = first->parent();
    root.addPath(QStringLiteral("f/two.png"), QStringLiteral("two.png"), false, 0);
    root.addPath(QStringLiteral("three.png"), QStringLiteral("three.png"), false, 0);
    // The index holds the three files; folder f has no entry.
    QCOMPARE(root.nameIndex()->size(), 3);

    VirtualFolderNode stranger;
    // A node from another tree, a null pointer and a grandchild are all refused. The file first
    // belongs to f, so root does not delete it.
    QVERIFY(!root.removeChild(&stranger));
    QVERIFY(!root.removeChild(nullptr));
    QVERIFY(!root.deleteChild(first));

    // Works at any depth, here inside f, and takes the key out of the index as well. A second call
    // finds nothing and returns false.
    QVERIFY(root.removeByKey(QStringLiteral("one.png")));
    QVERIFY(!root.findByKey(QStringLiteral("one.png")));
    QVERIFY(!root.nameIndex()->contains(QStringLiteral("one.png")));
    QVERIFY(!root.removeByKey(QStringLiteral("one.png")));

    // After detach the caller owns the folder and deletes it, and two.png goes with it.
    QVERIFY(folder->detach());
    delete folder;
    QVERIFY(!root.findByKey(QStringLiteral("two.png")));
    QCOMPARE(root.fileKeys(), QStringList{QStringLiteral("three.png")});

    root.clearChildren();
    QVERIFY(!root.hasChildren());
    // clearChildren empties the tree but leaves it loaded, with an index that holds nothing. clear
    // also drops the index, the directory, the name and the folder state.
    QVERIFY(root.nameIndex() && root.nameIndex()->isEmpty());
    root.clear();
    QVERIFY(!root.nameIndex() && !root.directory());
    QVERIFY(root.name().isEmpty() && !root.isFolder());
}

void TestVirtualFolderNode::namesDifferingInCase_data()
{
    // Stored records as "key|display name|path", and the tree made with the files a.jpg and A.jpg.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("tree");
    // Both rows that use this must give the same tree: each file takes the record spelled exactly
    // like it, whichever was stored first. A.jpg comes first because "A" (65) sorts before "a"
    // (97).
    const QStringList both = {QStringLiteral("U/|||0"), QStringLiteral("U/|A.jpg|upper|0"), QStringLiteral("L/|||0"),
                              QStringLiteral("L/|a.jpg|lower|0")};
    QTest::newRow("lower case stored first")
        << QStringList{QStringLiteral("a.jpg|lower|L/"), QStringLiteral("A.jpg|upper|U/")} << both;
    QTest::newRow("upper case stored first")
        << QStringList{QStringLiteral("A.jpg|upper|U/"), QStringLiteral("a.jpg|lower|L/")} << both;
    // The single record goes to a.jpg, its exact match, although A.jpg comes earlier. A.jpg is
    // left without one and enters at the top under its file name.
    QTest::newRow("one record, exact name")
        << QStringList{QStringLiteral("a.jpg|lower|L/")}
        << QStringList{QStringLiteral("|A.jpg|A.jpg|0"), QStringLiteral("L/|||0"), QStringLiteral("L/|a.jpg|lower|0")};
    // With no exact match the record goes to the first file that matches when case is ignored,
    // A.jpg, whose spelling replaces the stored key. a.jpg is then treated as new.
    QTest::newRow("one record, neither name")
        << QStringList{QStringLiteral("A.JPG|caps|C/")}
        << QStringList{QStringLiteral("C/|||0"), QStringLiteral("C/|A.jpg|caps|0"), QStringLiteral("|a.jpg|a.jpg|0")};
}

void TestVirtualFolderNode::namesDifferingInCase()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, tree);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    // Needs a file system that tells upper from lower case; otherwise both calls open the same
    // file and the expected trees cannot come about.
    touchFile(folder + QStringLiteral("a.jpg"));
    touchFile(folder + QStringLiteral("A.jpg"));
    VirtualDirectory list;
    // Nothing is stored there yet. The call gives the list the path that save, which takes no
    // argument, writes to later.
    list.load(folder + QStringLiteral("$virtual_dir_") + kTree + QStringLiteral(".xml"));
    for (const QString &line : stored) {
        const QStringList parts = line.split(QLatin1Char('|'));
        VirtualFileRecord record;
        // The parts are passed on in the order key, display name, path; the crc stays 0, as in the
        // expected lines.
        record.set(parts.at(0), parts.at(1), parts.at(2), 0);
        list.files().append(record);
    }
    QVERIFY(list.save());

    VirtualFolderNode root;
    root.load(kTree, folder, QStringLiteral("*.jpg"), QDir::Files);
    QCOMPARE(describe(&root), tree);
    // Saved and loaded again, every file keeps its place and name.
    QVERIFY(root.save());
    VirtualFolderNode again;
    again.load(kTree, folder, QStringLiteral("*.jpg"), QDir::Files);
    // The save has written the keys as spelled on disk, so in the second load each file finds its
    // own record.
    QCOMPARE(describe(&again), tree);
}

void TestVirtualFolderNode::manyFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // On the heap because the other thread deletes it further down.
    auto *root = new VirtualFolderNode;
    root->load(kTree, dir.path() + QLatin1Char('/'), QStringLiteral("*.png"), QDir::Files);
    VirtualFolderNode *folder = root->addPath(QStringLiteral("all/"), QString(), true, 0);
    const int count = 100000;
    // The constructor links each node to its parent, which then owns it, so the pointers are not
    // kept here.
    for (int i = 0; i < count; ++i)
        new VirtualFolderNode(folder, QStringLiteral("f%1.png").arg(i), QStringLiteral("k%1.png").arg(i), false, 0);
    QCOMPARE(root->countEntries(), count);
    // Nodes made by the constructor alone are entered in the index too, since their root has been
    // loaded.
    QCOMPARE(root->nameIndex()->size(), count);
    // Freed on a stack of 1 MB, as the main thread has on some systems: a folder,
    // and a whole tree, walk their siblings without recursing once per sibling.
    VirtualFolderNode *loose = new VirtualFolderNode(nullptr, QStringLiteral("loose"), QString(), true, 0);
    for (int i = 0; i < count; ++i)
        new VirtualFolderNode(loose, QStringLiteral("g%1.png").arg(i), QStringLiteral("g%1.png").arg(i), false, 0);
    // The pointers are captured by value, and from here on this thread leaves both trees alone.
    QScopedPointer<QThread> freeing(QThread::create([root, loose]() {
        delete loose;
        delete root;
    }));
    // Has to be set before start. 1048576 bytes shared by 100000 siblings leave about 10 bytes
    // each, far too little for a call frame, so one recursion per sibling would overflow the
    // stack.
    freeing->setStackSize(1024 * 1024);
    freeing->start();
    // Waits 120000 ms at most, two minutes, so that a hang ends as a failed test.
    QVERIFY(freeing->wait(120000));
}

QV_TEST_GUILESS_MAIN(TestVirtualFolderNode)
#include "tst_VirtualFolderNode.moc"
