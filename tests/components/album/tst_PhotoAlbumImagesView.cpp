/*
 * Drives the album's thumbnail list widget against real picture files and follows a thumbnail from
 * the request through the background loader into the row's icon and the pixmap cache. The
 * remaining cases cover sizes, moving rows, mouse and keys, and stopping a load halfway. Every
 * test function and data row gets a new site and view and an empty cache, because the cache is
 * shared by the whole process. Loading runs beside the test, so results that come from files are
 * awaited with the QTRY macros, while those that must come at once are checked directly.
 */
#include "AlbumSite.h"

#include "components/album/PhotoAlbumImagesView.h"
#include "resources/AsyncImageLoader.h"

#include <QPixmapCache>
#include <QtTest>

#include <memory>

class TestPhotoAlbumImagesView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void thumbnailsArriveAndAreCached();
    void deliveredImageIsCentredOnWhite_data();
    void deliveredImageIsCentredOnWhite();
    void sizes_data();
    void sizes();
    void refillTakesCachedThumbnails();
    void samePhotoTwice();
    void moves_data();
    void moves();
    void doubleClickOnARowOnly();
    void keys();
    void clearingOrDestroyingMidLoad();

private:
    PhotoAlbumImage photo(const QString &name, int rotation = 0);
    // The cast is unchecked, so it holds only while every row of the view is a
    // PhotoAlbumImagesViewItem. The index has to be below the row count, since the callers use the
    // result without a null test.
    PhotoAlbumImagesViewItem *row(int index) { return static_cast<PhotoAlbumImagesViewItem *>(m_view->item(index)); }
    QStringList order();

    std::unique_ptr<AlbumSite> m_site;
    // Declared after the site so that it is destroyed first, in the same order that cleanup uses.
    std::unique_ptr<PhotoAlbumImagesView> m_view;
};

// Qt Test calls this before every test function and every data row. Clearing the cache keeps a
// thumbnail from an earlier case, stored under the same file name, from standing in for a load
// that never happened.
void TestPhotoAlbumImagesView::init()
{
    QPixmapCache::clear();
    m_site = std::make_unique<AlbumSite>();
    m_view = std::make_unique<PhotoAlbumImagesView>();
    m_view->resize(200, 400);
}

void TestPhotoAlbumImagesView::cleanup()
{
    // The view goes first because its loader may still be reading files that belong to the site.
    m_view.reset();
    m_site.reset();
}

// The rotation given here is the one that ends up in the cache key: 90 is passed on as -90 and
// stored as 90, so b.png is cached under photo_alb_b.png-90.
PhotoAlbumImage TestPhotoAlbumImagesView::photo(const QString &name, int rotation)
{
    PhotoAlbumImage image;
    image.setImageName(name);
    // A clockwise quarter turn per -90.
    if (rotation)
        image.rotate(-rotation);
    return image;
}

QStringList TestPhotoAlbumImagesView::order()
{
    QStringList keys;
    for (int i = 0; i < m_view->count(); ++i)
        keys.append(row(i)->key());
    return keys;
}

void TestPhotoAlbumImagesView::thumbnailsArriveAndAreCached()
{
    QVERIFY(m_site->writePicture(QStringLiteral("a.png"), QSize(60, 40)));
    QVERIFY(m_site->writePicture(QStringLiteral("b.png"), QSize(40, 60)));
    auto *loader = m_view->findChild<AsyncImageLoader *>();
    QVERIFY(loader);
    QSignalSpy spy(loader, &AsyncImageLoader::loaded);

    PhotoAlbumImageCollection photos;
    photos.addImage(photo(QStringLiteral("a.png")));
    photos.addImage(photo(QStringLiteral("b.png"), 90));
    photos.addImage(photo(QStringLiteral("missing.png")));
    m_view->setImages(photos);

    QCOMPARE(m_view->count(), 3);
    QCOMPARE(row(0)->text(), QStringLiteral("a.png"));
    QCOMPARE(row(0)->toolTip(), QStringLiteral("a.png"));
    QCOMPARE(row(0)->data(Qt::UserRole).toString(), QStringLiteral("a.png"));
    // Compared as one number, so a flag gained or lost by the row fails the check just as a wrong
    // one would.
    QCOMPARE(int(row(0)->flags()), 0x35);
    QCOMPARE(m_view->selectionMode(), QAbstractItemView::ExtendedSelection);

    QTRY_VERIFY(!row(0)->icon().isNull() && !row(1)->icon().isNull());
    // Waiting for the loader to finish makes the count below final. The missing file sends no
    // signal, so three photos give two deliveries and the third row keeps an empty icon.
    QTRY_VERIFY(!loader->isRunning());
    QCOMPARE(spy.count(), 2);
    QVERIFY(row(2)->icon().isNull());

    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("photo_alb_a.png-0"), &cached));
    // With no size set the row is 30 high and the thumbnail two pixels lower, hence 30x28.
    QCOMPARE(cached.size(), QSize(30, 28));
    QVERIFY(QPixmapCache::find(QStringLiteral("photo_alb_b.png-90"), &cached));
    // The portrait photo turned a quarter is landscape: 30 x 20 centred, white above and below.
    const QImage turned = cached.toImage();
    // The 40x60 file turned a quarter is 60x40, which fits 30x28 at half size as 30x20 and leaves
    // bands of (28 - 20) / 2 = 4 rows. Row 2 is therefore white and row 14 is picture. Unturned,
    // the picture would fill the full height and colour both points.
    QCOMPARE(turned.pixel(15, 2), qRgb(255, 255, 255));
    QCOMPARE(turned.pixel(15, 14), QColor(Qt::darkCyan).rgb());
}

void TestPhotoAlbumImagesView::deliveredImageIsCentredOnWhite_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QPoint>("origin");

    // The origin is half the difference between the 60x58 thumbnail and the image. For 60x40 that
    // is (58 - 40) / 2 = 9. For 61x61 it is -1 / 2 = 0 across and -3 / 2 = -1 down, as integer
    // division drops the fraction.
    QTest::newRow("smaller: white bands of 9") << QSize(60, 40) << QPoint(0, 9);
    QTest::newRow("larger: cut evenly, rounding toward zero") << QSize(61, 61) << QPoint(0, -1);
}

void TestPhotoAlbumImagesView::deliveredImageIsCentredOnWhite()
{
    QFETCH(QSize, imageSize);
    QFETCH(QPoint, origin);

    PhotoAlbumImageCollection photos;
    // No such file exists, so the loader delivers nothing and the image passed to loaded by hand
    // is the only one that reaches the row.
    photos.addImage(photo(QStringLiteral("gone.png")));
    m_view->setThumbnailSize(60);
    m_view->setImages(photos);
    QCOMPARE(m_view->iconSize(), QSize(60, 58));

    QImage image(imageSize, QImage::Format_RGB32);
    // Each pixel carries its own coordinates in its colour, so a shift by a single pixel shows up
    // in the comparison.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, 200));
    m_view->loaded(QStringLiteral("photo_alb_gone.png-0"), image);
    // A delivery whose key belongs to no row must not be cached, which would otherwise fill the
    // cache with pictures of an earlier list.
    m_view->loaded(QStringLiteral("photo_alb_other.png-0"), image);

    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("photo_alb_gone.png-0"), &cached));
    QVERIFY(!QPixmapCache::find(QStringLiteral("photo_alb_other.png-0"), &cached) || cached.isNull());
    // Looked up again because the search for the other key used the same variable and may have
    // overwritten it.
    QVERIFY(QPixmapCache::find(QStringLiteral("photo_alb_gone.png-0"), &cached));
    const QImage drawn = cached.toImage();
    QCOMPARE(drawn.size(), QSize(60, 58));
    for (int y = 0; y < 58; ++y) {
        // Both edges and the middle column are enough to catch a sideways shift. A point whose
        // source falls outside the image must be white: for the 60x40 image, row 8 maps to -1 and
        // is white, and row 9 maps to 0 and is the first picture row.
        for (int x : {0, 30, 59}) {
            const QPoint source = QPoint(x, y) - origin;
            const QRgb expected = QRect(QPoint(), imageSize).contains(source) ? image.pixel(source) : qRgb(255, 255, 255);
            QVERIFY2(drawn.pixel(x, y) == expected, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
    }
    QVERIFY(!row(0)->icon().isNull());
}

void TestPhotoAlbumImagesView::sizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("item");
    QTest::addColumn<QSize>("thumbnail");

    // Filling the list without a size falls back to 30, the same as the smallest slider position.
    // The item is square and the thumbnail two pixels lower in each row.
    QTest::newRow("never set") << -1 << QSize(30, 30) << QSize(30, 28);
    QTest::newRow("slider at 0") << 30 << QSize(30, 30) << QSize(30, 28);
    QTest::newRow("slider at 100") << 160 << QSize(160, 160) << QSize(160, 158);
}

void TestPhotoAlbumImagesView::sizes()
{
    QFETCH(int, size);
    QFETCH(QSize, item);
    QFETCH(QSize, thumbnail);

    // Until a size is set or the list is filled, the size reads as invalid. It is setImages that
    // puts the default in place, so the getters are checked after it.
    QCOMPARE(m_view->thumbnailSize(), QSize(-1, -1));
    if (size > 0)
        m_view->setThumbnailSize(size);
    PhotoAlbumImageCollection photos;
    photos.addImage(photo(QStringLiteral("gone.png")));
    m_view->setImages(photos);
    QCOMPARE(m_view->itemSize(), item);
    QCOMPARE(m_view->thumbnailSize(), thumbnail);
    QCOMPARE(m_view->iconSize(), thumbnail);
    QCOMPARE(row(0)->sizeHint(), item);
}

void TestPhotoAlbumImagesView::refillTakesCachedThumbnails()
{
    QVERIFY(m_site->writePicture(QStringLiteral("a.png"), QSize(60, 40)));
    PhotoAlbumImageCollection photos;
    photos.addImage(photo(QStringLiteral("a.png")));
    m_view->setImages(photos);
    QTRY_VERIFY(!row(0)->icon().isNull());

    // With the file gone only the cache can give the thumbnail, and it does so at once.
    QVERIFY(QFile::remove(m_site->imagesPath() + QStringLiteral("a.png")));
    m_view->setImages(photos);
    // Checked without waiting, since the icon has to be there when setImages returns.
    QVERIFY(!row(0)->icon().isNull());

    // A new size drops the cached thumbnail and asks for the file again.
    m_view->setThumbnailSize(80);
    QVERIFY(row(0)->icon().isNull());
    QPixmap cached;
    // The cache key holds name and rotation but no size. If the old entry stayed, it would be
    // found again and shown at the wrong size.
    QVERIFY(!QPixmapCache::find(QStringLiteral("photo_alb_a.png-0"), &cached));
}

void TestPhotoAlbumImagesView::samePhotoTwice()
{
    QVERIFY(m_site->writePicture(QStringLiteral("a.png"), QSize(60, 40)));
    PhotoAlbumImageCollection photos;
    photos.addImage(photo(QStringLiteral("a.png")));
    photos.addImage(photo(QStringLiteral("a.png")));
    photos.addImage(photo(QStringLiteral("a.png"), 90));
    m_view->setImages(photos);

    // Rows 0 and 1 share one cache key, so a single picture has to reach both. Row 2 has the same
    // name but another rotation, and so a key of its own.
    QTRY_VERIFY(!row(0)->icon().isNull() && !row(1)->icon().isNull() && !row(2)->icon().isNull());
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("photo_alb_a.png-0"), &cached));
    QVERIFY(QPixmapCache::find(QStringLiteral("photo_alb_a.png-90"), &cached));
    // The search by name compares case, ignores rotation and returns the first match, or null when
    // there is none.
    QCOMPARE(m_view->findItem(QStringLiteral("a.png")), row(0));
    QCOMPARE(m_view->findItem(QStringLiteral("A.png")), nullptr);
}

void TestPhotoAlbumImagesView::moves_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<int>("current");

    // The selected rows move as a block past one neighbour: with 2 and 3 selected, row 1 ends up
    // behind them. The current row becomes the leading one of the block, the first when moving up
    // and the last when moving down.
    QTest::newRow("up") << true << QList<int>{2, 3} << "0,2,3,1,4" << QList<int>{1, 2} << 1;
    QTest::newRow("down") << false << QList<int>{2, 3} << "0,1,4,2,3" << QList<int>{3, 4} << 4;
    // If any selected row already touches the edge, nothing moves, not even row 3, which has room.
    // The current row then stays where it was.
    QTest::newRow("up with the first") << true << QList<int>{0, 3} << "0,1,2,3,4" << QList<int>{0, 3} << 3;
    QTest::newRow("down with the last") << false << QList<int>{1, 4} << "0,1,2,3,4" << QList<int>{1, 4} << 4;
    // With no selection the order stays the same, but the current row, set to 2 beforehand, ends
    // as none.
    QTest::newRow("up, nothing selected") << true << QList<int>{} << "0,1,2,3,4" << QList<int>{} << -1;
    QTest::newRow("down, nothing selected") << false << QList<int>{} << "0,1,2,3,4" << QList<int>{} << -1;
}

void TestPhotoAlbumImagesView::moves()
{
    QFETCH(bool, up);
    QFETCH(QList<int>, selected);
    QFETCH(QString, order);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(int, current);

    PhotoAlbumImageCollection photos;
    for (int i = 0; i < 5; ++i) {
        PhotoAlbumImage image = photo(QString::number(i));
        image.img_link.setUrl(QStringLiteral("http://example.org/%1").arg(i));
        photos.addImage(image);
    }
    m_view->setImages(photos);
    // NoUpdate sets the current row without selecting it, so the selection is exactly the rows
    // picked in the loop below.
    m_view->setCurrentRow(selected.isEmpty() ? 2 : selected.last(), QItemSelectionModel::NoUpdate);
    for (int r : selected)
        row(r)->setSelected(true);

    if (up)
        m_view->moveSelectionUp();
    else
        m_view->moveSelectionDown();

    // The fetched column has the same name as the helper and hides it, hence the explicit this.
    QCOMPARE(this->order().join(QLatin1Char(',')), order);
    QList<int> selectedNow;
    for (int i = 0; i < m_view->count(); ++i) {
        if (row(i)->isSelected())
            selectedNow.append(i);
        // Each row moves with its own record.
        QCOMPARE(row(i)->image().img_link.url(), QStringLiteral("http://example.org/") + row(i)->key());
    }
    QCOMPARE(selectedNow, selectedAfter);
    QCOMPARE(m_view->currentRow(), current);
}

void TestPhotoAlbumImagesView::doubleClickOnARowOnly()
{
    PhotoAlbumImageCollection photos;
    photos.addImage(photo(QStringLiteral("a.png")));
    photos.addImage(photo(QStringLiteral("b.png")));
    m_view->setImages(photos);
    m_view->show();
    // Row rectangles and mouse events depend on a laid-out, visible window, so the test waits for
    // it to be exposed before it takes any position.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QSignalSpy spy(m_view.get(), &PhotoAlbumImagesView::sig_keyDoubleClic);

    const QPoint onRow = m_view->visualItemRect(row(1)).center();
    // The second click of a pair arrives as a double-click.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, onRow);
    QCOMPARE(spy.count(), 1);

    const QPoint below(onRow.x(), m_view->visualItemRect(row(1)).bottom() + 100);
    // Confirms that the point really is empty, as otherwise the unchanged count below would not
    // show that clicks outside the rows are ignored.
    QVERIFY(!m_view->itemAt(below));
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    QCOMPARE(spy.count(), 1);
}

void TestPhotoAlbumImagesView::keys()
{
    PhotoAlbumImageCollection photos;
    photos.addImage(photo(QStringLiteral("a.png")));
    photos.addImage(photo(QStringLiteral("b.png")));
    m_view->setImages(photos);
    m_view->setCurrentRow(0);
    QSignalSpy returns(m_view.get(), &PhotoAlbumImagesView::sig_keyReturn);
    QSignalSpy deletes(m_view.get(), &PhotoAlbumImagesView::sig_keyDelete);

    QTest::keyClick(m_view.get(), Qt::Key_Return);
    QCOMPARE(returns.count(), 1);
    // The keypad's Enter is a different key from Return and does not send the signal, so the count
    // stays at one.
    QTest::keyClick(m_view.get(), Qt::Key_Enter);
    QCOMPARE(returns.count(), 1);
    // Arrows still move the current row.
    QTest::keyClick(m_view.get(), Qt::Key_Down);
    QCOMPARE(m_view->currentRow(), 1);

    // Delete is left to the sheet's own shortcuts.
    QTest::keyClick(m_view.get(), Qt::Key_Delete);
    QCOMPARE(deletes.count(), 0);
    QCOMPARE(m_view->count(), 2);
}

void TestPhotoAlbumImagesView::clearingOrDestroyingMidLoad()
{
    // Large enough that the worker is still decoding when the list goes.
    PhotoAlbumImageCollection photos;
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("big%1.png").arg(i);
        QVERIFY(m_site->writePicture(name, QSize(1600, 1200)));
        photos.addImage(photo(name));
    }
    auto *loader = m_view->findChild<AsyncImageLoader *>();
    QSignalSpy spy(loader, &AsyncImageLoader::loaded);

    m_view->setImages(photos);
    // Guards the case itself: had the worker already finished, clearing would interrupt nothing
    // and the checks after it would pass without meaning.
    QVERIFY(loader->isRunning());
    m_view->clearImages();
    QVERIFY(!loader->isRunning());
    QCOMPARE(m_view->count(), 0);
    // Whatever the worker had in hand is dropped: the next list's photo is the first thing delivered.
    QVERIFY(m_site->writePicture(QStringLiteral("small.png"), QSize(20, 20)));
    PhotoAlbumImageCollection small;
    small.addImage(photo(QStringLiteral("small.png")));
    m_view->setImages(small);
    QTRY_VERIFY(!row(0)->icon().isNull());
    // The spy has been listening since before the big pictures were requested, so a count of one
    // also shows that none of them was delivered, either before the clear or late from the queue.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), QStringLiteral("photo_alb_small.png-0"));

    m_view->setImages(photos);
    QVERIFY(loader->isRunning());
    // Destroying the view takes its child loader along, so the loader pointer must not be used
    // from here on. Running the event loop afterwards brings out any delivery still queued for the
    // destroyed objects inside this test instead of a later one.
    m_view.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QV_TEST_MAIN(TestPhotoAlbumImagesView)
#include "tst_PhotoAlbumImagesView.moc"
