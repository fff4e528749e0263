/*
 * Declares a thumbnail list that follows a tree view, together with its entries and items. Entries
 * are plain data made from tree items; the widget turns them into list items at once and hands
 * them to its loader later. Items, entries and loaded images are matched by resource key, so the
 * list does not depend on the order in which images arrive.
 */
#pragma once

#include <QImage>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

class AsyncImageLoader;
class VirtualTreeView;
class VirtualTreeViewItem;

// One thumbnail before its item exists.
struct PreviewImageEntry
{
    QString caption;
    QString key;
    QString imagePath;

    bool operator==(const PreviewImageEntry &other) const
    {
        return caption == other.caption && key == other.key && imagePath == other.imagePath;
    }
};

// A thumbnail of the list, known by the key of the resource it stands for.
class PreviewImageItem : public QListWidgetItem
{
public:
    // Passing the list to the base constructor appends the item to it and makes the list its
    // owner.
    explicit PreviewImageItem(QListWidget *list);
    ~PreviewImageItem() override;

    const QString &key() const { return itemKey; }
    void setKey(const QString &value) { itemKey = value; }
    const QString &imagePath() const { return path; }
    void setImagePath(const QString &value) { path = value; }

private:
    QString itemKey;
    QString path;
};

// Thumbnails of the files of a tree's current folder, loaded in the background and kept in step
// with the tree in both directions.
class PreviewImagesWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit PreviewImagesWidget(QWidget *parent = nullptr);
    ~PreviewImagesWidget() override;

    void setPreviewSize(const QSize &size);
    QSize previewSize() const { return cellSize; }
    QSize loadingSize() const { return loadSize; }
    void setSynchronizedTreeView(VirtualTreeView *tree);
    void setCustomPainting(bool flag);
    bool isCustomPainting() const { return customPainting; }
    // Refills unless the same content (identity) is shown already; true when refilled.
    bool setItems(const QVector<PreviewImageEntry> &entries, quintptr identity);
    // Makes the next setItems() refill even for the same identity.
    void invalidateItems();
    PreviewImageItem *findItem(const QString &key) const;
    QStringList selectedKeys() const;
    void selectKeys(const QStringList &keys);
    AsyncImageLoader *imageLoader() const { return loader; }

    // Runs for each new item during a refill; an override has to set the key, or the loaded image
    // will not find its item.
    virtual void initItem(const PreviewImageEntry &entry, PreviewImageItem *item);
    // Lets a subclass choose another caption or image path for a tree item. Folders are filtered
    // out before the call.
    virtual void makeEntry(VirtualTreeViewItem *treeItem, PreviewImageEntry &entry);

signals:
    void virtualItemSelectionChanged();
    void sig_keyDoubleClic();
    void sig_keyDelete();
    void sig_keyReturn();

public slots:
    virtual void refreshImageItem(const QString &key);
    void onSynchronizedTreeViewSelectionChanged(bool force = false);

protected slots:
    void onTemporizedItemDoubleClicked();
    void onItemDoubleClicked(QListWidgetItem *item);
    void currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void startLoading();
    void finishLoading();
    void loaded(const QString &key, const QImage &image);
    void onPreviewImagesSelectionChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setMousePressed(bool pressed);

    QTimer loadingTimer;
    // While true, selection changes are held back until the button is released.
    bool mousePressed = false;
    AsyncImageLoader *loader = nullptr;
    // Kept beyond the refill because loading starts later, from the timer.
    QVector<PreviewImageEntry> entries;
    quintptr contentId = 0;
    // False until the first refill, so that an identity of 0 is not taken for content already
    // shown.
    bool contentIdValid = false;
    // Turns null by itself when the tree is destroyed, which is why the slots test it first.
    QPointer<VirtualTreeView> syncTree;
    // Derived from cellSize in setPreviewSize(); change both there.
    QSize loadSize{100, 80};
    QSize cellSize{100, 100};
    bool customPainting = false;
};
