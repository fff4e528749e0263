#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QPainter>
#include <QtTest>

namespace {

// Where each button stands and the extent of its bar. The widgets themselves never get smaller than
// their first bar size, so a later button covers the spare column of the one before.
QList<QRect> geometries(const StylizedGroupButton &group)
{
    QList<QRect> result;
    for (StylizedButton *button : group.buttonList())
        result.append(QRect(button->pos(), button->barExtent()));
    return result;
}

QPixmap solidPixmap(int w, int h, const QColor &colour)
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class tst_StylizedButton : public QObject
{
    Q_OBJECT

private slots:
    void barSizes_data();
    void barSizes();
    void addingAndRemoving();
    void alignment_data();
    void alignment();
    void emptyGroupSizeHint();
    void startPieceOfMiddleButton();
    void roundedEnds();
    void verticalPiecesAreRotated();
    void iconCentredInCentrePiece();
    void embossedIcon();
};

void tst_StylizedButton::barSizes_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<QRect>>("expected");

    QTest::newRow("lone horizontal") << int(Qt::Horizontal) << 1 << QList<QRect>{QRect(0, 0, 28, 23)};
    QTest::newRow("two horizontal") << int(Qt::Horizontal) << 2
                                    << QList<QRect>{QRect(0, 0, 27, 23), QRect(27, 0, 26, 23)};
    // The middle one keeps the width it had as the last button.
    QTest::newRow("three horizontal")
        << int(Qt::Horizontal) << 3 << QList<QRect>{QRect(0, 0, 27, 23), QRect(27, 0, 26, 23), QRect(53, 0, 26, 23)};
    QTest::newRow("lone vertical") << int(Qt::Vertical) << 1 << QList<QRect>{QRect(38, 0, 23, 28)};
    QTest::newRow("three vertical")
        << int(Qt::Vertical) << 3 << QList<QRect>{QRect(38, 0, 23, 27), QRect(38, 27, 23, 26), QRect(38, 53, 23, 26)};
}

void tst_StylizedButton::barSizes()
{
    QFETCH(int, orientation);
    QFETCH(int, count);
    QFETCH(QList<QRect>, expected);

    StylizedGroupButton group(nullptr, Qt::Orientation(orientation));
    group.resize(100, 100);
    for (int i = 0; i < count; ++i)
        group.addButton(new StylizedButton);
    QCOMPARE(geometries(group), expected);
    for (StylizedButton *button : group.buttonList())
        QCOMPARE(button->minimumSize(), QSize(28, 23));
    QCOMPARE(group.buttonList().first()->isFirst(), true);
    QCOMPARE(group.buttonList().last()->isLast(), true);
    const int along = orientation == Qt::Horizontal ? group.sizeHint().width() : group.sizeHint().height();
    QCOMPARE(along, std::max(30, count == 1 ? 28 : 27 + 26 * (count - 1)));
}

void tst_StylizedButton::addingAndRemoving()
{
    StylizedGroupButton group;
    group.resize(200, 30);
    auto *a = new StylizedButton;
    auto *b = new StylizedButton;
    auto *c = new StylizedButton;
    group.addButton(a);
    group.addButton(b);
    group.addButton(c);
    group.addButton(b);
    QCOMPARE(group.buttonList().size(), 3);
    QCOMPARE(b->parentWidget(), &group);
    QVERIFY(!b->isFirst() && !b->isLast());

    // Deleting the middle button closes the gap.
    delete b;
    QCOMPARE(geometries(group), (QList<QRect>{QRect(0, 0, 27, 23), QRect(27, 0, 26, 23)}));
    // Deleting the last makes the first a lone button with rounded ends.
    delete c;
    QCOMPARE(geometries(group), QList<QRect>{QRect(0, 0, 28, 23)});
    QVERIFY(a->isFirst() && a->isLast());
}

void tst_StylizedButton::alignment_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QPoint>("topLeft");

    // The bar of two horizontal buttons is 53 × 23, of two vertical ones 23 × 53; the group is 101 × 81.
    QTest::newRow("default horizontal") << int(Qt::Horizontal) << 0 << QPoint(0, 0);
    QTest::newRow("centred") << int(Qt::Horizontal) << int(Qt::AlignCenter) << QPoint(24, 29);
    QTest::newRow("right wins over centre") << int(Qt::Horizontal) << int(Qt::AlignRight | Qt::AlignHCenter)
                                            << QPoint(48, 0);
    QTest::newRow("bottom wins over centre") << int(Qt::Horizontal) << int(Qt::AlignBottom | Qt::AlignVCenter)
                                             << QPoint(0, 58);
    QTest::newRow("default vertical") << int(Qt::Vertical) << 0 << QPoint(39, 0);
    QTest::newRow("vertical bottom right") << int(Qt::Vertical) << int(Qt::AlignBottom | Qt::AlignRight)
                                           << QPoint(78, 28);
}

void tst_StylizedButton::alignment()
{
    QFETCH(int, orientation);
    QFETCH(int, alignment);
    QFETCH(QPoint, topLeft);

    StylizedGroupButton group(nullptr, Qt::Orientation(orientation));
    group.resize(101, 81);
    group.addButton(new StylizedButton);
    group.addButton(new StylizedButton);
    if (alignment)
        group.setAlignment(Qt::Alignment(alignment));
    QCOMPARE(group.buttonList().first()->pos(), topLeft);

    // A resize lays the bar out again.
    group.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    group.resize(201, 181);
    QTRY_COMPARE(group.size(), QSize(201, 181));
    const QSize bar = orientation == Qt::Horizontal ? QSize(53, 23) : QSize(23, 53);
    QCOMPARE(group.buttonList().first()->pos(), QPoint(201 - bar.width(), 181 - bar.height()));
}

void tst_StylizedButton::emptyGroupSizeHint()
{
    StylizedGroupButton group;
    QCOMPARE(group.sizeHint(), QSize(30, 23));
    QCOMPARE(group.minimumSize(), QSize(23, 23));
    group.setOrientation(Qt::Vertical);
    QCOMPARE(group.sizeHint(), QSize(23, 30));
    QCOMPARE(StylizedGroupButton(nullptr, Qt::Vertical).sizeHint(), QSize(23, 30));
}

void tst_StylizedButton::startPieceOfMiddleButton()
{
    StylizedGroupButton group;
    group.resize(200, 30);
    for (int i = 0; i < 3; ++i)
        group.addButton(new StylizedButton);
    StylizedButton *middle = group.buttonList().at(1);
    middle->setCheckable(true);

    // Unchecked, the middle button starts with the light centre tile.
    QImage image = middle->grab().toImage();
    QVERIFY(qGray(image.pixel(0, 10)) > 180);
    // Checked, it starts with the sunken end piece mirrored: its dark line comes first.
    middle->setChecked(true);
    image = middle->grab().toImage();
    QVERIFY(qGray(image.pixel(0, 10)) < 100);
    QVERIFY(qGray(image.pixel(middle->barExtent().width() - 1, 10)) < 100);
}

void tst_StylizedButton::roundedEnds()
{
    StylizedGroupButton group;
    group.resize(200, 30);
    group.addButton(new StylizedButton);
    group.addButton(new StylizedButton);
    const QImage first = group.buttonList().at(0)->grab().toImage();
    const QImage last = group.buttonList().at(1)->grab().toImage();
    const QImage border(QStringLiteral(":/styled_button/left_border1.png"));

    // The first button begins with the rounded start piece, the last ends with it mirrored.
    for (int y = 0; y < 22; ++y) {
        if (qAlpha(border.pixel(0, y)) == 255)
            QCOMPARE(first.pixel(0, y), border.pixel(0, y));
        else
            QVERIFY(first.pixel(0, y) != border.pixel(0, y));
    }
    QCOMPARE(last.pixel(25, 10), border.pixel(0, 10));
    // The first button's end is the separator line.
    QVERIFY(qGray(first.pixel(26, 10)) < 100);
}

void tst_StylizedButton::verticalPiecesAreRotated()
{
    StylizedGroupButton group(nullptr, Qt::Vertical);
    group.resize(30, 100);
    group.addButton(new StylizedButton);
    StylizedButton *button = group.buttonList().first();
    QCOMPARE(button->barExtent(), QSize(23, 28));
    const QImage image = button->grab().toImage();
    const QImage border(QStringLiteral(":/styled_button/left_border1.png"));
    // The outline column of the start piece became the top row.
    QCOMPARE(image.pixel(10, 0), border.pixel(0, 10));
    QCOMPARE(image.pixel(10, 27), border.pixel(0, 10));
    QVERIFY(qGray(image.pixel(10, 14)) > 180);
}

void tst_StylizedButton::iconCentredInCentrePiece()
{
    StylizedGroupButton group;
    group.resize(100, 30);
    auto *button = new StylizedButton;
    button->setIcon(QIcon(solidPixmap(16, 16, Qt::red)));
    group.addButton(button);
    const QImage image = button->grab().toImage();
    // Centre from x 4 to 23 and y 0 to 21: the icon lies at (6, 3) to (21, 18).
    const QRgb red = qRgb(255, 0, 0);
    QCOMPARE(image.pixel(6, 3), red);
    QCOMPARE(image.pixel(21, 18), red);
    QVERIFY(image.pixel(5, 3) != red);
    QVERIFY(image.pixel(22, 18) != red);
    QVERIFY(image.pixel(6, 2) != red);
    QVERIFY(image.pixel(21, 19) != red);
}

void tst_StylizedButton::embossedIcon()
{
    QPixmap pixmap(6, 6);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.fillRect(1, 1, 4, 4, Qt::red);
    }
    StylizedButton button;
    setEmbossedIcon(&button, pixmap);
    const QList<QSize> sizes = button.icon().availableSizes();
    QCOMPARE(sizes, QList<QSize>{QSize(7, 7)});
    const QImage image = button.icon().pixmap(QSize(7, 7)).toImage();
    // The shape moved by one pixel, over a white copy further down.
    QCOMPARE(image.pixel(3, 3), qRgb(255, 0, 0));
    QCOMPARE(qAlpha(image.pixel(1, 1)), 0);
    QCOMPARE(image.pixel(3, 6), qRgb(255, 255, 255));
    QCOMPARE(qAlpha(image.pixel(0, 3)), 0);
}

QV_TEST_MAIN(tst_StylizedButton)
#include "tst_StylizedButton.moc"
