/*
 * Checks a tree header that shows a title and square action buttons at its right end: the stored
 * icon sizes, the clicks, the tool tips and the painted outlines. Each test builds its own tree.
 * Those that depend on geometry install the header, show the tree and wait until it is exposed
 * before they send mouse events or grab pixels.
 */
#include "resources/StylizedHeaderView.h"

#include <QAction>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

class TestStylizedHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void iconsAreScaledOntoACanvas_data();
    void iconsAreScaledOntoACanvas();
    void releasesTriggerButtonsOnly();
    void toolTips();
    void paintsTitleBarAndButtons();
};

void TestStylizedHeaderView::iconsAreScaledOntoACanvas_data()
{
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<QSize>("stored");
    // Reducing 24 x 12 to a width of 16 in proportion gives 16 x 8, but 10 rows are expected: the
    // stored size is not that of the bare scaled picture.
    QTest::newRow("wide, reduced") << QSize(24, 12) << QSize(16, 10);
    QTest::newRow("small, enlarged") << QSize(6, 6) << QSize(16, 16);
}

void TestStylizedHeaderView::iconsAreScaledOntoACanvas()
{
    QFETCH(QSize, icon);
    QFETCH(QSize, stored);
    QTemporaryDir dir;
    QImage image(icon, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::darkGreen);
    const QString path = dir.path() + QStringLiteral("/icon.png");
    QVERIFY(image.save(path));
    QTreeWidget tree;
    // Declared after the tree, the header is destroyed first and leaves its parent before the tree
    // would delete it.
    StylizedHeaderView header(QStringLiteral("Title"), &tree);
    QAction action;
    header.addActionButton(&action, path);
    // The newest button takes index 0 and moves the earlier one to 1. An empty path gives a null
    // icon.
    header.addActionButton(&action, QString());
    QCOMPARE(header.buttonIcons().size(), 2);
    QVERIFY(header.buttonIcons().at(0).isNull());
    QCOMPARE(header.buttonIcons().at(1).size(), stored);
}

void TestStylizedHeaderView::releasesTriggerButtonsOnly()
{
    QTreeWidget tree;
    auto *header = new StylizedHeaderView(QStringLiteral("Title"), &tree);
    // The tree takes ownership of the header, hence the allocation with new.
    tree.setHeader(header);
    tree.setHeaderLabels({QStringLiteral("x")});
    tree.resize(200, 150);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QAction first;
    QAction second;
    header->addActionButton(&first, QString());
    header->addActionButton(&second, QString());
    QSignalSpy firstSpy(&first, &QAction::triggered);
    QSignalSpy secondSpy(&second, &QAction::triggered);
    QSignalSpy sectionClicks(header, &QHeaderView::sectionClicked);
    const int w = header->width();
    const int h = header->height();
    // With w = 200 and h = 20, button 0 covers columns 180 to 199 and button 1 covers 161 to 180.
    // The clicks below then land at 198 and 180 for the second action, 179 for the first, and 5 on
    // the title.
    QCOMPARE(StylizedHeaderView::buttonSquare(0, w, h), QRect(w - h, 0, h, h));
    // Buttons added A then B: B at the right edge, A to its left, sharing one pixel column, which is B's.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(w - 2, h / 2));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(w - h, h / 2));
    QCOMPARE(secondSpy.count(), 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(w - h - 1, h / 2));
    QCOMPARE(firstSpy.count(), 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(5, h / 2));
    // The click on the title adds nothing to the three before it.
    QCOMPARE(firstSpy.count() + secondSpy.count(), 3);
    QCOMPARE(sectionClicks.count(), 0);
}

void TestStylizedHeaderView::toolTips()
{
    QTreeWidget tree;
    auto *header = new StylizedHeaderView(QStringLiteral("Title"), &tree);
    tree.setHeader(header);
    tree.setHeaderLabels({QStringLiteral("x")});
    tree.resize(200, 150);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QAction action;
    action.setToolTip(QStringLiteral("Add"));
    header->addActionButton(&action, QString());
    QTest::mouseMove(header->viewport(), QPoint(header->width() - 3, 3));
    // The move is handled through the event loop, so the comparison is retried until the tip
    // changes.
    QTRY_COMPARE(header->toolTip(), QStringLiteral("Add"));
    header->setTitle(QStringLiteral("Other"));
    QTest::mouseMove(header->viewport(), QPoint(10, 3));
    // Away from the buttons the tip is the title, here the one set just before.
    QTRY_COMPARE(header->toolTip(), QStringLiteral("Other"));
}

void TestStylizedHeaderView::paintsTitleBarAndButtons()
{
    QTreeWidget tree;
    auto *header = new StylizedHeaderView(QStringLiteral("Title"), &tree);
    tree.setHeader(header);
    tree.setHeaderLabels({QStringLiteral("x")});
    tree.resize(200, 150);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QAction action;
    header->addActionButton(&action, QString());
    const QImage image = header->grab().toImage();
    // Positions are taken from the grabbed image, whose size in pixels can differ from the
    // widget's on scaled screens.
    const int w = image.width();
    const int h = image.height();
    // The grey outlines: the title bar's right edge and the button's left edge.
    QCOMPARE(image.pixelColor(w - h, h / 2), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(w - 1, h / 2), QColor(Qt::gray));
    // A point on the top row, left of the button, for the upper outline of the title bar.
    QCOMPARE(image.pixelColor(w / 3, 0), QColor(Qt::gray));
}

QV_TEST_MAIN(TestStylizedHeaderView)
#include "tst_StylizedHeaderView.moc"
