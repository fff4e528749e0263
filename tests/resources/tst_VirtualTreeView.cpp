#include "references/VirtualFolderNode.h"
#include "resources/VirtualTreeView.h"
#include "support/ModalAnswers.h"
#include "widgets/StylizedMessageBox.h"

#include <QDrag>
#include <QPushButton>
#include <QHeaderView>
#include <QMenu>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

class TestItem : public VirtualTreeViewItem
{
public:
    TestItem(VirtualTreeView *view, VirtualFolderNode *node)
        : VirtualTreeViewItem(view, node)
    {
        setFlags(flags() | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    }
};

class TestView : public VirtualTreeView
{
public:
    VirtualTreeViewItem *createItem(VirtualFolderNode *node) override { return new TestItem(this, node); }
    using VirtualTreeView::dropEvent;
    using VirtualTreeView::dragEnterEvent;
};

QStringList topTexts(QTreeWidget *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(0));
    return texts;
}

QTreeWidgetItem *itemNamed(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Drags the items from within the tree and drops them at the position.
void dragAndDrop(TestView &view, const QList<QTreeWidgetItem *> &items, const QPoint &position)
{
    view.clearSelection();
    for (QTreeWidgetItem *item : items)
        item->setSelected(true);
    QMimeData data;
    data.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
    QDragEnterEvent enter(position, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    view.dragEnterEvent(&enter);
    QDropEvent drop(QPointF(position), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    view.dropEvent(&drop);
}

} // namespace

class TestVirtualTreeView : public QObject
{
    Q_OBJECT

private slots:
    void itemColumnsAndPaths();
    void sortOrders_data();
    void sortOrders();
    void currentItemAndBoundKey();
    void selectedKeysOfAFolder();
    void readOnlyMenuAndActions();
    void newFoldersCountUp();
    void renameRules_data();
    void renameRules();
    void dropsMoveItemsAndNodes();
    void emptyFolderRemoval();

private:
    void fill(TestView &view, VirtualFolderNode &root, const QStringList &paths);
};

// Each path is "folder/…/name=key", or "folder/…/" for a folder.
void TestVirtualTreeView::fill(TestView &view, VirtualFolderNode &root, const QStringList &paths)
{
    for (const QString &path : paths) {
        if (path.endsWith(QLatin1Char('/'))) {
            root.addPath(path.chopped(1), QString(), true, 0);
            continue;
        }
        const QStringList parts = path.split(QLatin1Char('='));
        root.addPath(parts.at(0), parts.value(1), false, 0);
    }
    view.setRootNode(&root);
}

void TestVirtualTreeView::itemColumnsAndPaths()
{
    QTemporaryDir dir;
    QFile file(dir.path() + QStringLiteral("/k1.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0123456789");
    file.close();
    TestView view;
    view.setResourcesFolder(dir.path() + QLatin1Char('/'));
    VirtualFolderNode root;
    fill(view, root, {QStringLiteral("a/"), QStringLiteral("a/b/"), QStringLiteral("a/b/File=k1.txt"),
                      QStringLiteral("Missing=gone.txt")});
    auto *b = static_cast<VirtualTreeViewItem *>(itemNamed(&view, QStringLiteral("b")));
    QVERIFY(b && b->isFolder());
    QCOMPARE(b->fullFolderKey(), QStringLiteral("a/b/"));
    QCOMPARE(b->text(1), QString());
    auto *inside = static_cast<VirtualTreeViewItem *>(itemNamed(&view, QStringLiteral("File")));
    QCOMPARE(inside->virtualPath(), QStringLiteral("a/b/"));
    QCOMPARE(inside->fullFolderKey(), QString());
    QCOMPARE(inside->text(3), QStringLiteral("k1.txt"));
    QVERIFY(!inside->text(2).isEmpty());
    auto *missing = static_cast<VirtualTreeViewItem *>(itemNamed(&view, QStringLiteral("Missing")));
    QCOMPARE(missing->fileSize(), qint64(0));
    QCOMPARE(missing->text(2), QString());
    inside->folderNode()->setName(QStringLiteral("Renamed"));
    QCOMPARE(inside->name(), QStringLiteral("Renamed"));
}

void TestVirtualTreeView::sortOrders_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("foldersFirst");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("name, initial") << 0 << int(Qt::DescendingOrder) << true << QStringList{"z", "A", "b"};
    QTest::newRow("name, ascending") << 0 << int(Qt::AscendingOrder) << true << QStringList{"b", "A", "z"};
    QTest::newRow("name, files first") << 0 << int(Qt::DescendingOrder) << false << QStringList{"A", "b", "z"};
    QTest::newRow("size, ascending") << 1 << int(Qt::AscendingOrder) << true << QStringList{"z", "b", "A"};
    QTest::newRow("size, descending") << 1 << int(Qt::DescendingOrder) << true << QStringList{"z", "A", "b"};
}

void TestVirtualTreeView::sortOrders()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(bool, foldersFirst);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    for (const auto &[name, size] : {std::pair{"a.bin", 10}, std::pair{"b.bin", 300}}) {
        QFile file(dir.path() + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    TestView view;
    view.setResourcesFolder(dir.path() + QLatin1Char('/'));
    view.setColumnCount(4);
    view.setFoldersFirst(foldersFirst);
    VirtualFolderNode root;
    fill(view, root, {QStringLiteral("z/"), QStringLiteral("b=b.bin"), QStringLiteral("A=a.bin")});
    QCOMPARE(view.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    view.sortItems(column, Qt::SortOrder(order));
    QCOMPARE(topTexts(&view), expected);
}

void TestVirtualTreeView::currentItemAndBoundKey()
{
    TestView view;
    VirtualFolderNode root;
    fill(view, root, {QStringLiteral("f/"), QStringLiteral("f/x=k1"), QStringLiteral("y=k2")});
    QString bound = QStringLiteral("start");
    view.bindCurrentKey(&bound);
    QSignalSpy changed(&view, &VirtualTreeView::sig_current_changed);
    view.setCurrentItem(itemNamed(&view, QStringLiteral("f")));
    QCOMPARE(bound, QString());
    view.setCurrentKey(QStringLiteral("k1"), true);
    QCOMPARE(bound, QStringLiteral("k1"));
    QCOMPARE(view.currentFolderKey(), QStringLiteral("f/"));
    QCOMPARE(changed.count(), 2);
    view.setCurrentItem(nullptr);
    QCOMPARE(bound, QStringLiteral("k1"));
    QCOMPARE(changed.count(), 2);
    view.setCurrentKey(QStringLiteral("k2"), false);
    QCOMPARE(view.currentItem()->text(0), QStringLiteral("y"));
    QCOMPARE(bound, QStringLiteral("k1"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(view.currentFolderKey(), QString());
    const void *identity = nullptr;
    QCOMPARE(view.currentFolderItems(&identity).size(), 2);
    QCOMPARE(identity, static_cast<const void *>(&view));
}

void TestVirtualTreeView::selectedKeysOfAFolder()
{
    TestView view;
    VirtualFolderNode root;
    fill(view, root, {QStringLiteral("f/"), QStringLiteral("f/g/"), QStringLiteral("f/g/x=k1"),
                      QStringLiteral("f/y=k2"), QStringLiteral("z=k3")});
    view.selectKeys({QStringLiteral("k1"), QStringLiteral("k3")});
    QVERIFY(itemNamed(&view, QStringLiteral("x"))->isSelected());
    QCOMPARE(view.currentItem()->text(0), QStringLiteral("z"));
    view.clearSelection();
    itemNamed(&view, QStringLiteral("f"))->setSelected(true);
    QStringList keys = view.selectedKeys();
    keys.sort();
    QCOMPARE(keys, (QStringList{QStringLiteral("k1"), QStringLiteral("k2")}));
}

void TestVirtualTreeView::readOnlyMenuAndActions()
{
    TestView view;
    VirtualFolderNode root;
    fill(view, root, {QStringLiteral("x=k1")});
    view.setCurrentItem(view.topLevelItem(0));
    QMenu menu;
    view.fillContextMenu(&menu);
    QVERIFY(menu.actions().isEmpty());
    QVERIFY(!view.getRemoveAction()->isEnabled());
    QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    view.setReadOnly(false);
    view.setRemovalAllowed(false);
    view.updateActions();
    view.fillContextMenu(&menu);
    QCOMPARE(menu.actions(), (QList<QAction *>{view.getRenameAction(), view.getNewFolderAction()}));
    QVERIFY(!view.getRemoveAction()->isEnabled());
    QCOMPARE(view.getRenameAction()->text(), QStringLiteral("Rename"));
    view.setFileFilters({QStringLiteral("*"), QStringLiteral("*")});
    QCOMPARE(view.getFileFilters(), (QStringList{VirtualTreeView::anyFilesFilter(), VirtualTreeView::anyFilesFilter()}));
}

void TestVirtualTreeView::newFoldersCountUp()
{
    TestView view;
    VirtualFolderNode root;
    fill(view, root, {QStringLiteral("x=k1"), QStringLiteral("sub/")});
    QSignalSpy selection(&view, &VirtualTreeView::virtualItemSelectionChanged);
    view.createNewFolder();
    QCOMPARE(view.currentItem()->text(0), QStringLiteral("New Folder (0)"));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.first().at(0).toBool(), true);
    view.setCurrentItem(nullptr);
    view.createNewFolder();
    QCOMPARE(view.currentItem()->text(0), QStringLiteral("New Folder (1)"));
    QVERIFY(root.findFolder(QStringLiteral("New Folder (1)/")));
    // Names below the top level do not count.
    view.setCurrentItem(itemNamed(&view, QStringLiteral("sub")));
    view.createNewFolder();
    QCOMPARE(view.currentItem()->text(0), QStringLiteral("New Folder (2)"));
    QCOMPARE(view.currentItem()->parent()->text(0), QStringLiteral("sub"));
}

void TestVirtualTreeView::renameRules_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("keepExtension");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slash in a folder") << true << true << "a/b" << "a_b";
    QTest::newRow("emptied folder") << true << true << "" << "old";
    QTest::newRow("suffix added") << false << true << "holiday" << "holiday.jpg";
    QTest::newRow("suffix replaced") << false << true << "holiday.png" << "holiday.jpg";
    QTest::newRow("suffix case") << false << true << "Holiday.JPG" << "Holiday.jpg";
    QTest::newRow("ends like the suffix") << false << true << "myjpg" << "myjpg";
    QTest::newRow("suffix cut") << false << false << "home.jpg" << "home";
    QTest::newRow("suffix of other case kept") << false << false << "home.JPG" << "home.JPG";
}

void TestVirtualTreeView::renameRules()
{
    QFETCH(bool, folder);
    QFETCH(bool, keepExtension);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TestView view;
    view.setKeepExtension(keepExtension);
    VirtualFolderNode root;
    fill(view, root, {folder ? QStringLiteral("old/") : QStringLiteral("old=photo_1.jpg")});
    auto *item = static_cast<VirtualTreeViewItem *>(view.topLevelItem(0));
    item->setText(0, typed);
    QCOMPARE(item->text(0), expected);
    QCOMPARE(item->folderNode()->name(), expected);
    if (folder)
        QCOMPARE(item->fullFolderKey(), expected + QLatin1Char('/'));
    else
        QCOMPARE(item->key(), QStringLiteral("photo_1.jpg"));
}

void TestVirtualTreeView::dropsMoveItemsAndNodes()
{
    TestView view;
    view.setReadOnly(false);
    view.resize(300, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    VirtualFolderNode root;
    fill(view, root, {QStringLiteral("a/"), QStringLiteral("a/c/"), QStringLiteral("a/c/x=k1"), QStringLiteral("f=k2")});
    view.expandAll();
    QTreeWidgetItem *a = itemNamed(&view, QStringLiteral("a"));
    QTreeWidgetItem *c = itemNamed(&view, QStringLiteral("c"));
    QTreeWidgetItem *f = itemNamed(&view, QStringLiteral("f"));

    // A folder never goes below itself.
    dragAndDrop(view, {a}, view.visualItemRect(c).center());
    QCOMPARE(c->parent(), a);
    QCOMPARE(a->parent(), nullptr);
    QCOMPARE(root.findFolder(QStringLiteral("a/c/")) != nullptr, true);

    // A top-level file dropped on a folder goes into it, node and all.
    dragAndDrop(view, {f}, view.visualItemRect(c).center());
    QCOMPARE(f->parent(), c);
    QCOMPARE(root.getFileRecord(QStringLiteral("k2")).vPath(), QStringLiteral("a/c/"));

    // Dropped on itself, a folder moves one level up.
    dragAndDrop(view, {c}, view.visualItemRect(c).center());
    QCOMPARE(c->parent(), nullptr);
    QCOMPARE(root.getFileRecord(QStringLiteral("k1")).vPath(), QStringLiteral("c/"));
}

void TestVirtualTreeView::emptyFolderRemoval()
{
    // The removal confirms and reports through boxes: answer Ok to each.
    int boxes = 0;
    ModalAnswers answers([&boxes](QDialog *dialog) {
        ++boxes;
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        return int(QDialogButtonBox::Ok);
    });
    TestView view;
    view.setReadOnly(false);
    view.setPageSaved(true);
    VirtualFolderNode root;
    fill(view, root, {QStringLiteral("full/"), QStringLiteral("full/x=k1"), QStringLiteral("empty/"),
                      QStringLiteral("full/e1/"), QStringLiteral("full/e2/")});
    view.setCurrentItem(itemNamed(&view, QStringLiteral("full")));
    view.removeElements();
    QVERIFY(itemNamed(&view, QStringLiteral("full")));
    view.setCurrentItem(itemNamed(&view, QStringLiteral("empty")));
    view.removeElements();
    QVERIFY(!itemNamed(&view, QStringLiteral("empty")));
    QVERIFY(!root.findFolder(QStringLiteral("empty/")));
    // Each removal asks once and reports once.
    QCOMPARE(boxes, 4);
    auto *full = static_cast<VirtualTreeViewItem *>(itemNamed(&view, QStringLiteral("full")));
    full->removeEmptySubfolders();
    QCOMPARE(full->childCount(), 1);
    QCOMPARE(full->child(0)->text(0), QStringLiteral("x"));
}

QV_TEST_MAIN(TestVirtualTreeView)
#include "tst_VirtualTreeView.moc"
