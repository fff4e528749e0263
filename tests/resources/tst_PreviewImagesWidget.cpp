/*
 * Checks a list widget that shows image thumbnails: filling, drawing, background loading,
 * selection by key and the reaction to keys. Entries carry a text, a key and an image path, and
 * setItems takes them together with a number that identifies the content. The widget's own image
 * loader supplies pictures by key, and the drawing step turns each into an icon on a 100x80
 * canvas. Tests that depend on loading wait for the loader's finish signal, while the drawing test
 * calls that step directly.
 */
#include "resources/AsyncImageLoader.h"
#include "resources/PreviewImagesWidget.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives the protected drawing step to the test.
class TestList : public PreviewImagesWidget
{
public:
    using PreviewImagesWidget::loaded;
};

// The image paths are empty, so no picture comes from disk and an icon appears only if a test
// supplies one.
QVector<PreviewImageEntry> threeEntries()
{
    return {{QStringLiteral("One"), QStringLiteral("k1"), QString()},
            {QStringLiteral("Two"), QStringLiteral("k2"), QString()},
            {QStringLiteral("Three"), QStringLiteral("k3"), QString()}};
}

} // namespace

class TestPreviewImagesWidget : public QObject
{
    Q_OBJECT

private slots:
    void refillOnlyForOtherContent();
    void thumbnailDrawing_data();
    void thumbnailDrawing();
    void loadsThumbnailsInTheBackground();
    void selectKeys();
    void deleteAndReturnAreConsumed();
};

void TestPreviewImagesWidget::refillOnlyForOtherContent()
{
    PreviewImagesWidget list;
    QVERIFY(list.setItems(threeEntries(), 1));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.item(1)->toolTip(), QStringLiteral("Two"));
    QCOMPARE(list.item(1)->sizeHint(), QSize(100, 100));
    list.item(1)->setSelected(true);
    // The number 1 is the same as before, so the call is refused although the list differs, and
    // both items and selection survive.
    QVERIFY(!list.setItems({}, 1));
    QCOMPARE(list.count(), 3);
    QVERIFY(list.item(1)->isSelected());
    // Forgets the remembered number, so the next call with the same 1 refills the list.
    list.invalidateItems();
    QSignalSpy finished(list.imageLoader(), &AsyncImageLoader::loadingFinished);
    QVERIFY(list.setItems({}, 1));
    QCOMPARE(list.count(), 0);
    QTRY_COMPARE(finished.count(), 1);
}

void TestPreviewImagesWidget::thumbnailDrawing_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRect>("drawn");
    // The 10x10 picture grows to the full height of 80 and is centred at x = (100 - 80) / 2 = 10.
    // The expected rectangle is one less on each side, 79x79.
    QTest::newRow("small, enlarged") << QSize(10, 10) << QRect(10, 0, 79, 79);
    // A 100x25 picture fills the width and sits at y = (80 - 25) / 2, which is 27 in whole
    // numbers.
    QTest::newRow("wide") << QSize(100, 25) << QRect(0, 27, 99, 24);
}

void TestPreviewImagesWidget::thumbnailDrawing()
{
    QFETCH(QSize, image);
    QFETCH(QRect, drawn);
    TestList list;
    list.setItems(threeEntries(), 1);
    QImage picture(image, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    list.loaded(QStringLiteral("k2"), picture);
    // No item has this key, so the call must change nothing; the first item is checked below for a
    // null icon.
    list.loaded(QStringLiteral("none"), picture);
    const QIcon icon = list.item(1)->icon();
    QVERIFY(!icon.isNull());
    QVERIFY(list.item(0)->icon().isNull());
    const QImage canvas = icon.pixmap(QSize(100, 80)).toImage();
    QCOMPARE(canvas.size(), QSize(100, 80));
    // Just inside the picture's rectangle it is blue; just outside its grey frame nothing is drawn.
    const QPoint c = drawn.center();
    for (const QPoint &p : {QPoint(drawn.left() + 2, c.y()), QPoint(drawn.right() - 2, c.y()),
                            QPoint(c.x(), drawn.top() + 2), QPoint(c.x(), drawn.bottom() - 2)}) {
        const QColor colour = canvas.pixelColor(p);
        QVERIFY2(colour.blue() > 200 && colour.red() < 60 && colour.alpha() == 255, qPrintable(QString::number(p.x())));
    }
    // QRect::right() and bottom() lie one below left + width and top + height, hence + 4 on those
    // sides against - 3 on the others.
    for (const QPoint &p : {QPoint(drawn.left() - 3, c.y()), QPoint(drawn.right() + 4, c.y()),
                            QPoint(c.x(), drawn.top() - 3), QPoint(c.x(), drawn.bottom() + 4)}) {
        // Some probes fall off the canvas. For the wide picture x is 0 - 3 = -3 and 98 + 4 = 102
        // on a canvas 100 wide, and such points cannot be read.
        if (canvas.rect().contains(p))
            QCOMPARE(canvas.pixelColor(p).alpha(), 0);
    }
}

void TestPreviewImagesWidget::loadsThumbnailsInTheBackground()
{
    QTemporaryDir dir;
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString path = dir.path() + QStringLiteral("/wide.png");
    QVERIFY(picture.save(path));
    PreviewImagesWidget list;
    // Connected before the items are set, so the end of this load cannot be missed.
    QSignalSpy finished(list.imageLoader(), &AsyncImageLoader::loadingFinished);
    list.setItems({{QStringLiteral("Wide"), QStringLiteral("w"), path},
                   {QStringLiteral("Missing"), QStringLiteral("m"), dir.path() + QStringLiteral("/none.png")}},
                  7);
    QTRY_VERIFY(!list.item(0)->icon().isNull());
    QTRY_COMPARE(finished.count(), 1);
    // Checked only after the finish signal: before it, a null icon could just mean that the
    // entry's turn had not come.
    QVERIFY(list.item(1)->icon().isNull());
}

void TestPreviewImagesWidget::selectKeys()
{
    PreviewImagesWidget list;
    list.setItems(threeEntries(), 1);
    // An unknown key selects nothing and leaves no current item.
    list.selectKeys({QStringLiteral("x")});
    QVERIFY(list.selectedItems().isEmpty());
    QCOMPARE(list.currentItem(), nullptr);
    list.selectKeys({QStringLiteral("k1"), QStringLiteral("k3")});
    QCOMPARE(list.selectedKeys().size(), 2);
    // With several keys the current item ends up on the last one, here k3.
    QCOMPARE(static_cast<PreviewImageItem *>(list.currentItem())->key(), QStringLiteral("k3"));
    list.selectKeys({QStringLiteral("k2")});
    // A new call replaces the former selection instead of adding to it.
    QCOMPARE(list.selectedKeys(), QStringList{QStringLiteral("k2")});
    QCOMPARE(list.findItem(QStringLiteral("k2")), list.item(1));
}

void TestPreviewImagesWidget::deleteAndReturnAreConsumed()
{
    PreviewImagesWidget list;
    list.setItems(threeEntries(), 1);
    list.setCurrentRow(0);
    QSignalSpy deleted(&list, &PreviewImagesWidget::sig_keyDelete);
    QSignalSpy returned(&list, &PreviewImagesWidget::sig_keyReturn);
    QTest::keyClick(&list, Qt::Key_Delete);
    QTest::keyClick(&list, Qt::Key_Return);
    // Return and Enter are both pressed, yet one signal is expected for the pair, so they are not
    // treated alike.
    QTest::keyClick(&list, Qt::Key_Enter);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(returned.count(), 1);
}

QV_TEST_MAIN(TestPreviewImagesWidget)
#include "tst_PreviewImagesWidget.moc"
