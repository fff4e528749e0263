/*
 * Checks how WebSpaceManagementTreeItem turns a UrlInfo into a three-column row and how
 * WebSpaceManagementTreeView sorts rows and handles keys. Two tests are table driven: Qt Test
 * feeds them the rows built by their _data slot, and QFETCH reads the columns back by name. Each
 * test builds its own tree, and constructing an item with that tree as parent inserts and hands
 * over ownership of it, so nothing is deleted by hand. Column 0 carries the icon and the key under
 * Qt::UserRole, column 1 the name and column 2 the size text.
 */
#include "webspaces/WebSpaceManagementTreeView.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Builds an entry whose path gets a trailing slash only for a directory: "alpha" becomes
// "/www/alpha/", "a.txt" becomes "/www/a.txt". The dir and file flags are independent, so an entry
// can also be neither.
UrlInfo entry(const QString &name, bool dir, bool file, const QString &owner = QString(), qint64 size = 0)
{
    return UrlInfo(name, 0644, owner, QStringLiteral("/www/") + name + (dir ? QStringLiteral("/") : QString()), size,
                   QDateTime(), QDateTime(), dir, file, false, true, true, false);
}

// Reads the name column from top to bottom, so the result is the order after sorting, not the
// order of insertion.
QStringList names(const QTreeWidget &tree)
{
    QStringList result;
    for (int index = 0; index < tree.topLevelItemCount(); ++index)
        result << tree.topLevelItem(index)->text(1);
    return result;
}

} // namespace

// The rows of one web space folder: their texts, icons, order and keys.
class TestWebSpaceManagementTreeView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a _data slot with its test by name, so both have to be renamed together.
    void rows_data();
    void rows();
    void parentStaysFirst_data();
    void parentStaysFirst();
    void groupRow();
    void keys();
};

void TestWebSpaceManagementTreeView::rows_data()
{
    QTest::addColumn<UrlInfo>("info");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // A QVariant because the expected size may be no data at all, as for "..", or a text that may
    // be empty, as for a folder.
    QTest::addColumn<QVariant>("size");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("hasIcon");

    QTest::newRow("parent") << entry(QStringLiteral(".."), true, false, QStringLiteral("tessaline")) << ".." << ".."
                            << QVariant() << "" << true;
    QTest::newRow("folder") << entry(QStringLiteral("alpha"), true, false) << "10_alpha" << "alpha"
                            << QVariant(QString()) << "" << true;
    // Sizes are scaled by 1024: 2048 / 1024 gives "2.00 kB". Files get the key prefix 20_, folders
    // 10_.
    QTest::newRow("file") << entry(QStringLiteral("a.txt"), false, true, QString(), 2048) << "20_a.txt" << "a.txt"
                          << QVariant(QStringLiteral("2.00 kB")) << "" << true;
    QTest::newRow("marked, no detail") << entry(QStringLiteral("index.html"), false, true, QStringLiteral("tessaline"))
                                       << "20_index.html" << "index.html" << QVariant(QStringLiteral("0 B")) << ""
                                       << true;
    // The part of the owner after the @ is the detail: it is added to the name in brackets and
    // becomes the tooltip. This one does not look like markup, so its & stays unescaped.
    QTest::newRow("marked with detail")
        << entry(QStringLiteral("index.html"), false, true, QStringLiteral("tessaline@site/a&b.html"))
        << "20_index.html" << "index.html (site/a&b.html)" << QVariant(QStringLiteral("0 B")) << "site/a&b.html"
        << true;
    // Qt renders tooltips that look like HTML as rich text, so here the tip must be escaped and
    // wrapped in a paragraph to show the tags literally. The cell text stays raw.
    QTest::newRow("detail that looks like markup")
        << entry(QStringLiteral("index.html"), false, true, QStringLiteral("tessaline@<b>x</b>.html"))
        << "20_index.html" << "index.html (<b>x</b>.html)" << QVariant(QStringLiteral("0 B"))
        << "<p>&lt;b&gt;x&lt;/b&gt;.html</p>" << true;
    // With nothing before the @, the rest is not taken as a detail: name and tooltip stay plain.
    QTest::newRow("owner starting with @") << entry(QStringLiteral("i.html"), false, true, QStringLiteral("@tessaline"))
                                           << "20_i.html" << "i.html" << QVariant(QStringLiteral("0 B")) << "" << true;
    QTest::newRow("neither, unmarked") << entry(QStringLiteral("odd"), false, false) << "" << "" << QVariant() << ""
                                       << false;
}

void TestWebSpaceManagementTreeView::rows()
{
    QFETCH(UrlInfo, info);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QVariant, size);
    QFETCH(QString, tip);
    QFETCH(bool, hasIcon);

    WebSpaceManagementTreeView tree;
    tree.setColumnCount(3);
    auto *item = new WebSpaceManagementTreeItem(&tree, info);
    QCOMPARE(tree.topLevelItemCount(), 1);
    QCOMPARE(item->data(0, Qt::UserRole).toString(), key);
    QCOMPARE(item->text(1), text);
    QCOMPARE(item->data(2, Qt::DisplayRole), size);
    for (int column = 0; column < 3; ++column)
        QCOMPARE(item->toolTip(column), tip);
    QCOMPARE(!item->icon(0).isNull(), hasIcon);
}

void TestWebSpaceManagementTreeView::parentStaysFirst_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");

    // Column 0 ignores case and ranks files below folders, the reverse of what the 20_ and 10_
    // prefixes give as plain text. Descending therefore starts with the folders.
    const QStringList keyOrder{"..", "Zeta", "alpha", "B.txt", "a.txt"};
    QTest::newRow("keys, descending") << 0 << int(Qt::DescendingOrder) << keyOrder;
    QTest::newRow("keys, ascending") << 0 << int(Qt::AscendingOrder) << QStringList{"..", "a.txt", "B.txt", "alpha", "Zeta"};
    // Names compare case-sensitively, so capitals come first, and "a.txt" precedes "alpha" because
    // '.' is below 'l'.
    QTest::newRow("names, ascending") << 1 << int(Qt::AscendingOrder) << QStringList{"..", "B.txt", "Zeta", "a.txt", "alpha"};
    // Qt swaps the operands for a descending sort, so a row that merely compared as smallest would
    // end up last; ".." has to stay on top regardless.
    QTest::newRow("names, descending") << 1 << int(Qt::DescendingOrder) << QStringList{"..", "alpha", "a.txt", "Zeta", "B.txt"};
    QTest::newRow("sizes, ascending") << 2 << int(Qt::AscendingOrder) << QStringList{"..", "alpha", "Zeta", "B.txt", "a.txt"};
}

void TestWebSpaceManagementTreeView::parentStaysFirst()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, expected);

    WebSpaceManagementTreeView tree;
    tree.setColumnCount(3);
    tree.setSortingEnabled(true);
    new WebSpaceManagementTreeItem(&tree, entry(QStringLiteral("alpha"), true, false));
    new WebSpaceManagementTreeItem(&tree, entry(QStringLiteral("a.txt"), false, true, QString(), 5));
    // Added third, so its first place cannot come from the insertion order.
    new WebSpaceManagementTreeItem(&tree, entry(QStringLiteral(".."), true, false, QStringLiteral("tessaline")));
    new WebSpaceManagementTreeItem(&tree, entry(QStringLiteral("Zeta"), true, false));
    new WebSpaceManagementTreeItem(&tree, entry(QStringLiteral("B.txt"), false, true, QString(), 3));
    tree.sortItems(column, Qt::SortOrder(order));
    if (column == 2) {
        // Sizes sort as text; the folders' empty size text comes first.
        QCOMPARE(names(tree).first(), QStringLiteral(".."));
        // Positions 1 and 2 hold the folders, whose size texts are equal, so their mutual order is
        // left open. The files follow with 3 bytes before 5.
        QCOMPARE(names(tree).mid(3), (QStringList{"B.txt", "a.txt"}));
        return;
    }
    QCOMPARE(names(tree), expected);
}

void TestWebSpaceManagementTreeView::groupRow()
{
    WebSpaceManagementTreeView tree;
    tree.setColumnCount(3);
    // A group is neither directory nor file but has an owner, and its members are passed
    // separately.
    UrlInfo group;
    group.setDir(false);
    group.setFile(false);
    group.setOwner(QStringLiteral("tessaline"));
    const QVector<UrlInfo> members{entry(QStringLiteral("a.js"), false, true, QStringLiteral("tessaline"), 3000000000LL),
                                   entry(QStringLiteral("b.js"), false, true, QStringLiteral("tessaline"), 3000000000LL)};
    auto *item = new WebSpaceManagementTreeItem(&tree, group, &members);
    QVERIFY(item->isGroup());
    QCOMPARE(item->text(1), QStringLiteral("group of 2 tessaline files"));
    // The sizes add up past 32 bits.
    QCOMPARE(item->text(2), QStringLiteral("5.59 GB"));
    // Only the prefix remains because the group has no name; 15_ lies between folders and files.
    QCOMPARE(item->data(0, Qt::UserRole).toString(), QStringLiteral("15_"));
    QCOMPARE(item->groupedEntries().size(), 2);

    // Badged pictures are shared: the same icon for every marked folder, another for plain ones.
    auto *plain = new WebSpaceManagementTreeItem(&tree, entry(QStringLiteral("p"), true, false));
    auto *site1 = new WebSpaceManagementTreeItem(&tree, entry(QStringLiteral("vrenk_a"), true, false, QStringLiteral("tessaline")));
    auto *site2 = new WebSpaceManagementTreeItem(&tree, entry(QStringLiteral("vrenk_b"), true, false, QStringLiteral("tessaline")));
    // Equal cache keys mean both icons share one picture instead of each row painting its own.
    QCOMPARE(site1->icon(0).cacheKey(), site2->icon(0).cacheKey());
    QVERIFY(site1->icon(0).cacheKey() != plain->icon(0).cacheKey());
    QVERIFY(item->icon(0).cacheKey() != site1->icon(0).cacheKey());
    // The badge sits in the lower right corner, over a white square.
    const QImage badged = site1->icon(0).pixmap(16, 16).toImage();
    const QImage bare = plain->icon(0).pixmap(16, 16).toImage();
    // The pixel coordinates below only hold for a 16 by 16 picture.
    QCOMPARE(badged.size(), QSize(16, 16));
    QCOMPARE(badged.pixelColor(7, 8), QColor(Qt::white));
    int changed = 0;
    for (int y = 8; y < 16; ++y)
        for (int x = 7; x < 15; ++x)
            changed += badged.pixelColor(x, y) != bare.pixelColor(x, y) ? 1 : 0;
    // The loop covers 8 by 8 = 64 pixels; more than 8 must differ from the plain folder, so a few
    // stray pixels do not pass as a badge.
    QVERIFY(changed > 8);
}

void TestWebSpaceManagementTreeView::keys()
{
    WebSpaceManagementTreeView tree;
    tree.setColumnCount(3);
    new WebSpaceManagementTreeItem(&tree, entry(QStringLiteral("a"), true, false));
    new WebSpaceManagementTreeItem(&tree, entry(QStringLiteral("b"), true, false));
    tree.setCurrentItem(tree.topLevelItem(0));
    tree.show();
    QSignalSpy deleted(&tree, &WebSpaceManagementTreeView::sig_keyDelete);
    QSignalSpy returned(&tree, &WebSpaceManagementTreeView::sig_keyReturn);
    QSignalSpy activated(&tree, &QTreeWidget::itemActivated);

    QTest::keyClick(&tree, Qt::Key_Return);
    QTest::keyClick(&tree, Qt::Key_Delete);
    QCOMPARE(returned.count(), 1);
    QCOMPARE(deleted.count(), 1);
    // An item view may itself emit itemActivated on Return, which would make one key press act
    // twice.
    QCOMPARE(activated.count(), 0);

    QTest::keyClick(&tree, Qt::Key_Enter, Qt::KeypadModifier);
    // The count is cumulative: it is still the 1 from Return, so keypad Enter adds no signal.
    QCOMPARE(returned.count(), 1);
    // Other keys still move through the list.
    QTest::keyClick(&tree, Qt::Key_Down);
    QCOMPARE(tree.currentItem(), tree.topLevelItem(1));
}

// The Q_OBJECT class is defined in this .cpp, so the generated moc file must be included after it,
// or its meta-object code would be missing at link time.
QV_TEST_MAIN(TestWebSpaceManagementTreeView)
#include "tst_WebSpaceManagementTreeView.moc"
