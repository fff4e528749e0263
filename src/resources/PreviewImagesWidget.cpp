/*
 * Shows the images of a tree's current folder as thumbnails and carries the selection between list
 * and tree. A change in the tree turns the folder's files into entries, setItems() refills the
 * list, and a timer starts the loader a little later; a decoded image then finds its item by key.
 * In the other direction, a new current item moves the tree to the same key. Keyboard focus and
 * the mouse-button flag decide whether a change in the list counts as the user's and is passed on.
 */
#include "resources/PreviewImagesWidget.h"

#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "resources/AsyncImageLoader.h"
#include "resources/VirtualTreeView.h"
#include "util/ImagePainting.h"
#include "widgets/WidgetHelpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFocusRect>

PreviewImageItem::PreviewImageItem(QListWidget *list)
    : QListWidgetItem(list, QListWidgetItem::Type)
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled);
}

PreviewImageItem::~PreviewImageItem() = default;

PreviewImagesWidget::PreviewImagesWidget(QWidget *parent)
    : QListWidget(parent)
{
    // The timer repeats so that startLoading() can try again while the loader is still busy; it
    // stops the timer itself once it gets through.
    loadingTimer.setInterval(50);
    loadingTimer.setSingleShot(false);
    connect(&loadingTimer, &QTimer::timeout, this, &PreviewImagesWidget::startLoading);
    setPreviewSize(QSize(100, 100));
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(2);
    loader = new AsyncImageLoader(this);
    connect(loader, &AsyncImageLoader::loadingFinished, this, &PreviewImagesWidget::finishLoading);
    connect(loader, &AsyncImageLoader::loaded, this, &PreviewImagesWidget::loaded);
    connect(this, &QListWidget::currentItemChanged, this, &PreviewImagesWidget::currentItemChanged);
    connect(this, &QListWidget::itemSelectionChanged, this, &PreviewImagesWidget::onPreviewImagesSelectionChanged);
    connect(this, &QListWidget::itemDoubleClicked, this, &PreviewImagesWidget::onItemDoubleClicked);
    setFontPixelSize(this, 11);
}

PreviewImagesWidget::~PreviewImagesWidget()
{
    loadingTimer.stop();
    loader->stop();
}

void PreviewImagesWidget::setPreviewSize(const QSize &size)
{
    cellSize = size;
    // The lower 20 pixels of a cell are kept for the caption: a 100 x 100 cell leaves 100 x 80 for
    // the picture.
    loadSize = QSize(size.width(), size.height() - 20);
    setIconSize(loadSize);
}

void PreviewImagesWidget::setSynchronizedTreeView(VirtualTreeView *tree)
{
    syncTree = tree;
    // The unique connection keeps a second call with the same tree from running the slot twice per
    // change.
    if (tree)
        connect(tree, &VirtualTreeView::virtualItemSelectionChanged, this,
                &PreviewImagesWidget::onSynchronizedTreeViewSelectionChanged, Qt::UniqueConnection);
}

void PreviewImagesWidget::setCustomPainting(bool flag)
{
    customPainting = flag;
    setMouseTracking(flag);
}

bool PreviewImagesWidget::setItems(const QVector<PreviewImageEntry> &newEntries, quintptr identity)
{
    // The identity alone decides; changed entries under the same identity are not noticed unless
    // invalidateItems() was called before.
    if (contentIdValid && identity == contentId)
        return false;
    contentId = identity;
    contentIdValid = true;
    // Stopped before the items go, so that images of the old list are not delivered into the new
    // one.
    loader->stop();
    entries = newEntries;
    setUpdatesEnabled(false);
    clear();
    for (const PreviewImageEntry &entry : std::as_const(entries)) {
        auto *item = new PreviewImageItem(this);
        initItem(entry, item);
        item->setToolTip(item->text());
    }
    // Starting a running timer begins its interval anew, so quick changes of folder put loading
    // off until 50 ms pass without a refill.
    loadingTimer.start();
    setUpdatesEnabled(true);
    return true;
}

void PreviewImagesWidget::invalidateItems()
{
    contentId = 0;
    // The flag, not the zero, marks the content as unknown, because 0 is itself a possible
    // identity when the tree reports no folder.
    contentIdValid = false;
}

void PreviewImagesWidget::initItem(const PreviewImageEntry &entry, PreviewImageItem *item)
{
    item->setImagePath(entry.imagePath);
    item->setKey(entry.key);
    item->setSizeHint(cellSize);
    item->setText(entry.caption);
}

void PreviewImagesWidget::makeEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry)
{
    entry.caption = treeItem->name();
    entry.key = treeItem->key();
    WebProject *project = WebProject::currentProject();
    // The key is appended as it is, so the images path has to end with a separator. Without a
    // project the path is just the key.
    entry.imagePath = (project ? project->projectContext().imagesPath() : QString()) + treeItem->key();
}

void PreviewImagesWidget::refreshImageItem(const QString &key)
{
    Q_UNUSED(key);
}

// Searches from the top, so with a repeated key the first item is the one found.
PreviewImageItem *PreviewImagesWidget::findItem(const QString &key) const
{
    for (int i = 0; i < count(); ++i) {
        auto *thumbnail = static_cast<PreviewImageItem *>(item(i));
        if (thumbnail->key() == key)
            return thumbnail;
    }
    return nullptr;
}

QStringList PreviewImagesWidget::selectedKeys() const
{
    QStringList keys;
    const QList<QListWidgetItem *> selected = selectedItems();
    for (QListWidgetItem *thumbnail : selected)
        keys.append(static_cast<PreviewImageItem *>(thumbnail)->key());
    return keys;
}

void PreviewImagesWidget::selectKeys(const QStringList &keys)
{
    setUpdatesEnabled(false);
    const QSet<QString> wanted(keys.begin(), keys.end());
    for (int i = 0; i < count(); ++i) {
        auto *thumbnail = static_cast<PreviewImageItem *>(item(i));
        // Items no longer wanted are deselected in a pass of their own, before the wanted ones are
        // added one by one to what remains.
        if (!wanted.contains(thumbnail->key()))
            thumbnail->setSelected(false);
    }
    for (int i = 0; i < count(); ++i) {
        auto *thumbnail = static_cast<PreviewImageItem *>(item(i));
        if (wanted.contains(thumbnail->key())) {
            // Through the selection model: the item's own setter keeps to a single selection.
            selectionModel()->select(indexFromItem(thumbnail), QItemSelectionModel::Select);
            scrollToItem(thumbnail, QAbstractItemView::EnsureVisible);
        }
    }
    // A list without a current item gets the last key's item as current, giving keyboard
    // navigation a starting point. NoUpdate leaves the selection just built untouched.
    if (!currentItem() && !keys.isEmpty()) {
        if (PreviewImageItem *thumbnail = findItem(keys.last())) {
            setCurrentItem(thumbnail, QItemSelectionModel::NoUpdate);
            scrollToItem(thumbnail);
        }
    }
    setUpdatesEnabled(true);
}

void PreviewImagesWidget::startLoading()
{
    // The timer goes on running in this case, and its next tick tries again.
    if (loader->isRunning())
        return;
    loadingTimer.stop();
    QVector<ImageLoaderEntry> requests;
    for (const PreviewImageEntry &entry : std::as_const(entries)) {
        ImageLoaderEntry request;
        request.key = entry.key;
        request.path = entry.imagePath;
        // Requests are built from the stored entries at this point, so they use the preview size
        // in force now and not the one at the time of the refill.
        request.scaledSize = loadSize;
        requests.append(request);
    }
    loader->start(requests, true);
}

void PreviewImagesWidget::finishLoading()
{
}

void PreviewImagesWidget::loaded(const QString &key, const QImage &image)
{
    PreviewImageItem *thumbnail = findItem(key);
    // The list may have been refilled since the request was made, and the key may have no item any
    // more.
    if (!thumbnail)
        return;
    const QSize canvasSize = iconSize();
    QImage dot(1, 1, QImage::Format_RGB32);
    applyImageOpacity(dot, 0);
    QImage canvas = dot.scaled(canvasSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QSize picture = image.size();
    // Scaling keeps the proportions and also enlarges: on a 100 x 80 canvas both a 200 x 100 and a
    // 20 x 10 image become 100 x 50, placed at x = 0 and y = (80 - 50) / 2 = 15.
    picture.scale(canvasSize, Qt::KeepAspectRatio);
    const int x = (canvasSize.width() - picture.width()) / 2;
    const int y = (canvasSize.height() - picture.height()) / 2;
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // One pixel less each way, because drawRect() puts its right and bottom lines one pixel
        // beyond the rectangle's size; the outline thus stays on the canvas.
        const QRect frame(x, y, picture.width() - 1, picture.height() - 1);
        painter.drawImage(frame, image);
        painter.setPen(QColor(150, 150, 150, 150));
        painter.drawRect(frame);
    }
    // The painter's block has ended by now, so nothing is still drawing on the canvas when it is
    // converted.
    thumbnail->setIcon(QIcon(QPixmap::fromImage(canvas)));
}

void PreviewImagesWidget::onSynchronizedTreeViewSelectionChanged(bool force)
{
    if (!syncTree)
        return;
    if (force)
        invalidateItems();
    const void *folder = nullptr;
    const QList<VirtualTreeViewItem *> items = syncTree->currentFolderItems(&folder);
    QVector<PreviewImageEntry> newEntries;
    for (VirtualTreeViewItem *treeItem : items) {
        if (treeItem->isFolder())
            continue;
        PreviewImageEntry entry;
        makeEntry(treeItem, entry);
        newEntries.append(entry);
    }
    // The folder's address serves only as an identity and is not followed. For the folder already
    // shown nothing is refilled, and only the selection below is brought up to date.
    setItems(newEntries, reinterpret_cast<quintptr>(folder));
    QStringList keys;
    const QList<QTreeWidgetItem *> selected = syncTree->selectedItems();
    for (QTreeWidgetItem *treeItem : selected)
        keys.append(static_cast<VirtualTreeViewItem *>(treeItem)->key());
    // Selected folders contribute keys too, but a key without a thumbnail selects nothing.
    selectKeys(keys);
}

void PreviewImagesWidget::onPreviewImagesSelectionChanged()
{
    // Without focus the change came from code, such as selectKeys() following the tree, and is not
    // reported. While a button is held the report waits for setMousePressed() to see the release.
    if (hasFocus() && !mousePressed)
        emit virtualItemSelectionChanged();
}

void PreviewImagesWidget::currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous)
{
    Q_UNUSED(previous);
    if (!current || !hasFocus() || !syncTree)
        return;
    // Reached only with focus in the list, so that a current item set on the tree's behalf does
    // not move the tree again.
    syncTree->setCurrentKey(static_cast<PreviewImageItem *>(current)->key(), true);
    // With the mouse button down the list is left alone, so its items are not replaced in the
    // middle of a click or drag.
    if (!mousePressed)
        onSynchronizedTreeViewSelectionChanged(false);
}

void PreviewImagesWidget::onTemporizedItemDoubleClicked()
{
    emit sig_keyDoubleClic();
}

void PreviewImagesWidget::onItemDoubleClicked(QListWidgetItem *item)
{
    if (!item || !hasFocus() || !syncTree)
        return;
    const QStringList keys = syncTree->selectedKeys();
    // Reported only when the tree's first selected key is the clicked one, that is, when both
    // sides agree on the item.
    if (!keys.isEmpty() && keys.first() == static_cast<PreviewImageItem *>(item)->key())
        emit sig_keyDoubleClic();
}

void PreviewImagesWidget::setMousePressed(bool pressed)
{
    // Only the change from pressed to released sends the held-back report; repeated calls with the
    // same value do nothing more.
    const bool released = mousePressed && !pressed;
    mousePressed = pressed;
    if (released)
        onPreviewImagesSelectionChanged();
}

void PreviewImagesWidget::mousePressEvent(QMouseEvent *event)
{
    setMousePressed(true);
    QListWidget::mousePressEvent(event);
}

void PreviewImagesWidget::mouseReleaseEvent(QMouseEvent *event)
{
    setMousePressed(false);
    QListWidget::mouseReleaseEvent(event);
}

void PreviewImagesWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Taking the state from the event also clears the flag when the release itself never reached
    // this widget.
    setMousePressed(event->buttons().testFlag(Qt::LeftButton));
    QListWidget::mouseMoveEvent(event);
}

void PreviewImagesWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        emit sig_keyDelete();
        return;
    }
    // Key_Return is the main key; the keypad's Key_Enter is a different code and goes to the base
    // class.
    if (event->key() == Qt::Key_Return) {
        emit sig_keyReturn();
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}

void PreviewImagesWidget::paintEvent(QPaintEvent *event)
{
    // From here on the items are drawn by hand: picture at the top, caption at the bottom, and the
    // highlight behind the caption only.
    if (!customPainting) {
        QListWidget::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    const QFontMetrics metrics(font());
    painter.setFont(font());
    const QList<QListWidgetItem *> selected = selectedItems();
    const QString styleName = style()->objectName();
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem *thumbnail = item(i);
        const QRect r = visualItemRect(thumbnail);
        const int rw = r.width();
        const int rh = r.height();
        const QIcon icon = qvariant_cast<QIcon>(thumbnail->data(Qt::DecorationRole));
        // Leaves 5 pixels on each side: in a 100 x 100 item a 100 x 80 icon shrinks to 90 x 72 and
        // is drawn 5 pixels from the left and the top.
        const QPixmap pixmap = icon.pixmap(QSize(rw - 10, rh - 10));
        painter.drawPixmap(r.x() + (rw - pixmap.width()) / 2, r.y() + 5, pixmap);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        // The caption is measured in the height the picture leaves, 100 - 72 = 28 in that case,
        // then widened by 5 pixels at both ends and moved to end 7 pixels above the item's lower
        // edge.
        QRect caption = metrics.boundingRect(QRect(r.x(), r.y(), rw, rh - pixmap.height()), flags, thumbnail->text());
        caption.adjust(-5, 0, 5, 0);
        caption.moveBottom(r.bottom() - 7);
        // With nothing selected, the current item is marked instead.
        const bool highlighted = selected.contains(thumbnail) || (selected.isEmpty() && thumbnail == currentItem());
        if (highlighted) {
            if (!styleName.startsWith(QLatin1String("macintosh"))) {
                QStyleOptionFocusRect option;
                option.initFrom(this);
                option.rect = r;
                if (styleName == QLatin1String("cleanlooks"))
                    option.state |= QStyle::State_FocusAtBorder;
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
            } else {
                QStyleOption option;
                // The frame's rectangle starts at the origin, so the painter is moved to the item
                // for this call and restored afterwards.
                option.rect = QRect(QPoint(0, 0), r.size());
                painter.save();
                painter.translate(r.topLeft());
                style()->drawControl(QStyle::CE_FocusFrame, &option, &painter, this);
                painter.restore();
            }
            const QColor highlight = palette().color(QPalette::Highlight);
            // Brush and pen share the colour, which fills the caption's box to its edge; the pen
            // then changes for the text on top.
            painter.setBrush(highlight);
            painter.setPen(highlight);
            painter.drawRect(caption);
            painter.setPen(palette().color(QPalette::HighlightedText));
        } else {
            const QColor text = palette().color(QPalette::Text);
            painter.setBrush(text);
            painter.setPen(text);
        }
        painter.drawText(caption, flags, thumbnail->text());
        painter.setBrush(palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::Text));
    }
}
