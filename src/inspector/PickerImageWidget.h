#pragma once

#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

class ImageReference;
class PickerImageWidget;
class QToolButton;

// The picker's face: the chosen image, loaded in the background, or a blinking invitation.
class InternalImageButton : public QToolButton
{
    Q_OBJECT

public:
    explicit InternalImageButton(PickerImageWidget *owner);

    // The path is relative to the project's images folder.
    void setImage(const QString &path);

    const QPixmap &image() const { return picture; }
    int blinkLevel() const { return level; }

signals:
    void image_loaded();

public slots:
    void updateImage();
    void blinkElement();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture;
    QTimer blinkTimer;
    bool rising = true;
    int level = 0;
    QPixmap icon;
    PickerImageWidget *owner = nullptr;
    // Only the newest load is shown: an older one may finish later.
    int newestLoad = 0;
};

// Sets or removes an image reference: a button that opens the image chooser and a small
// remove button; a user's change is announced once the new image has loaded.
class PickerImageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PickerImageWidget(QWidget *parent = nullptr);
    ~PickerImageWidget() override;

    void setValuePtr(ImageReference *reference, QObject *receiver = nullptr, const char *slot = nullptr);
    void setImagePath(const QString &path, bool programmatic);
    void setImageReference(const ImageReference &reference, bool programmatic);
    void disableRemove() { removeDisabled = true; }
    void setDialogParent(QWidget *widget) { dialogParentWidget = widget; }
    // The widget given, else the picker's window.
    QWidget *dialogParent() const;

    ImageReference *value() const { return reference; }
    bool isUndefined() const { return undefined; }
    // Pixel size of the picture as its file holds it, of the last picture loaded; (-1, -1) before.
    QSize loadedImageSize() const { return loadedSize; }
    void setLoadedImageSize(const QSize &size) { loadedSize = size; }
    InternalImageButton *imageButton() const { return button; }
    QToolButton *removeButton() const { return remover; }

signals:
    void valueXmlChanged(const QString &xml);
    void valueChanged();
    void new_image_has_been_loaded();
    void image_loaded();

public slots:
    void setXmlValue(const QString &xml);
    void onSelectImage();
    void onRemoveImage();
    void slot_imageLoaded();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ImageReference *reference = nullptr;
    QSize removeButtonSize{20, 20};
    QPointer<InternalImageButton> button;
    QPointer<QToolButton> remover;
    ImageReference *ownReference = nullptr;
    bool undefined = false;
    bool removeDisabled = false;
    bool programmatic = false;
    QSize loadedSize{-1, -1};
    QPointer<QWidget> dialogParentWidget;
};
