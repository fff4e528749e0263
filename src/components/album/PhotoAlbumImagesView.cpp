/*
 * Shows the photos of an album as list rows and fills in their thumbnails as a background loader
 * delivers them. Each row starts without an icon, and a null icon is the sign that its thumbnail
 * is still due. startLoading() serves such rows from the pixmap cache where it can and asks the
 * loader for the rest, and loaded() matches the results to rows by cache key. The loader is
 * stopped before rows are cleared or a new batch starts.
 */
#include "components/album/PhotoAlbumImagesView.h"

#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"
#include "resources/AsyncImageLoader.h"
#include "widgets/DialogHelpers.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollBar>
#include <QVector>

namespace {

// Falls back to the key itself when there is no project, no images folder or no node for it, so a
// row has a label even then.
QString photoDisplayName(const QString &key)
{
    if (WebProject *project = WebProject::currentProject()) {
        if (VirtualFolderNode *images = project->imagesDirectory()) {
            if (VirtualFolderNode *node = images->findByKey(key))
                return node->name();
        }
    }
    return key;
}

QString imagesPath()
{
    WebProject *project = WebProject::currentProject();
    return project ? project->projectContext().imagesPath() : QString();
}

} // namespace

// Giving the view to the base class appends the row at once and makes the list its owner, which is
// why setImages() can let go of the pointer.
PhotoAlbumImagesViewItem::PhotoAlbumImagesViewItem(PhotoAlbumImagesView *view, const PhotoAlbumImage &image)
    : QListWidgetItem(view, QListWidgetItem::Type)
    , m_key(image.imageName())
    , m_image(image)
{
    const QString name = photoDisplayName(m_key);
    setData(Qt::DisplayRole, name);
    setData(Qt::ToolTipRole, name);
    setData(Qt::UserRole, m_key);
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
}

PhotoAlbumImagesViewItem::~PhotoAlbumImagesViewItem() = default;

int PhotoAlbumImagesViewItem::rotation() const
{
    return m_image.ref_img.transformation().rotation();
}

QString PhotoAlbumImagesViewItem::cacheKey() const
{
    // For "a.jpg" turned by 90 this gives "photo_alb_a.jpg-90". The thumbnail size is not part of
    // the key, so a change of size has to drop the old entries itself.
    return QLatin1String("photo_alb_") + m_key + QLatin1Char('-') + QString::number(rotation());
}

PhotoAlbumImagesView::PhotoAlbumImagesView(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_loader = new AsyncImageLoader(this);
    connect(m_loader, &AsyncImageLoader::loaded, this, &PhotoAlbumImagesView::loaded);
    connect(this, &QListWidget::itemDoubleClicked, this, &PhotoAlbumImagesView::onItemDoubleClicked);
}

PhotoAlbumImagesView::~PhotoAlbumImagesView()
{
    // The worker must not outlive the rows it reports to.
    m_loader->stop();
}

PhotoAlbumImagesViewItem *PhotoAlbumImagesView::row(int index) const
{
    // The cast holds only while the list contains nothing but PhotoAlbumImagesViewItem rows; a
    // plain QListWidgetItem must not be added to this view. An index out of range gives null.
    return static_cast<PhotoAlbumImagesViewItem *>(item(index));
}

void PhotoAlbumImagesView::applySizes(int size)
{
    m_itemSize = QSize(size, size);
    // The icon is two pixels lower than its row: size 30 gives 30 x 30 rows and 30 x 28 icons.
    m_thumbnailSize = QSize(size, size - 2);
    setIconSize(m_thumbnailSize);
}

void PhotoAlbumImagesView::setImages(const PhotoAlbumImageCollection &collection)
{
    clearImages();
    for (const PhotoAlbumImage &image : collection.images)
        new PhotoAlbumImagesViewItem(this, image);
    // The size is still invalid if nobody has chosen one; a size set earlier is kept for the new
    // photos.
    if (!m_thumbnailSize.isValid())
        applySizes(30);
    startLoading();
}

void PhotoAlbumImagesView::setThumbnailSize(int size)
{
    for (int i = 0; i < count(); ++i) {
        PhotoAlbumImagesViewItem *item = row(i);
        // Without this, startLoading() would find the pixmap of the old size under the same key.
        // Clearing the icon then marks the row as due again.
        QPixmapCache::remove(item->cacheKey());
        item->setData(Qt::DecorationRole, QIcon());
    }
    applySizes(size);
    startLoading();
}

void PhotoAlbumImagesView::clearImages()
{
    m_loader->stop();
    clear();
    verticalScrollBar()->setValue(0);
}

PhotoAlbumImagesViewItem *PhotoAlbumImagesView::findItem(const QString &key) const
{
    for (int i = 0; i < count(); ++i) {
        if (row(i)->key() == key)
            return row(i);
    }
    return nullptr;
}

void PhotoAlbumImagesView::moveSelectionUp()
{
    moveSelectedListItemsUp(this);
}

void PhotoAlbumImagesView::moveSelectionDown()
{
    moveSelectedListItemsDown(this);
}

void PhotoAlbumImagesView::onItemDoubleClicked(QListWidgetItem *item)
{
    if (item)
        emit sig_keyDoubleClic();
}

void PhotoAlbumImagesView::startLoading()
{
    m_loader->stop();
    const QString folder = imagesPath();
    QVector<ImageLoaderEntry> requests;
    QStringList requested;
    for (int i = 0; i < count(); ++i) {
        PhotoAlbumImagesViewItem *item = row(i);
        // A row that already has its icon is finished, so calling this again only fetches what is
        // missing.
        if (!item->icon().isNull())
            continue;
        item->setSizeHint(m_itemSize);
        const QString cacheKey = item->cacheKey();
        QPixmap pixmap;
        if (QPixmapCache::find(cacheKey, &pixmap)) {
            item->setIcon(QIcon(pixmap));
            continue;
        }
        // One request per cache key: its image serves every row that waits for it.
        if (requested.contains(cacheKey))
            continue;
        requested.append(cacheKey);
        ImageLoaderEntry entry;
        entry.key = cacheKey;
        entry.path = folder + item->key();
        entry.scaledSize = m_thumbnailSize;
        entry.crop = QRectF(0, 0, 0, 0);
        entry.rotation = item->rotation();
        requests.append(entry);
    }
    m_loader->start(requests, true);
}

void PhotoAlbumImagesView::loaded(const QString &key, const QImage &image)
{
    QPixmap pixmap;
    for (int i = 0; i < count(); ++i) {
        PhotoAlbumImagesViewItem *item = row(i);
        // A result whose photo has left the list or been turned since matches no row and is
        // dropped.
        if (item->cacheKey() != key || !item->icon().isNull())
            continue;
        // The pixmap is built for the first matching row and shared by the others. The image is
        // centred on a white canvas of the full icon size, so a 30 x 20 image on a 30 x 28 icon is
        // drawn at (0, 4).
        if (pixmap.isNull()) {
            const QSize size = iconSize();
            pixmap = QPixmap(size);
            pixmap.fill(Qt::white);
            QPainter painter(&pixmap);
            painter.drawImage((size.width() - image.width()) / 2, (size.height() - image.height()) / 2, image);
            painter.end();
            QPixmapCache::insert(key, pixmap);
        }
        item->setIcon(QIcon(pixmap));
    }
}

void PhotoAlbumImagesView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
        event->accept();
        emit sig_keyReturn();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        break;
    default:
        break;
    }
    // The base class gets every key, including those accepted above, so the arrow keys still move
    // the current row.
    QListWidget::keyPressEvent(event);
}
