/*
 * Lets the user choose or remove an image and shows the picture, which the button loads in the
 * background. The picker hands a path to the button; when the load ends, updateImage() stores the
 * pixmap and calls slot_imageLoaded(), which announces the reference unless the change was
 * programmatic. An empty path takes a shorter way and reports at once through image_loaded().
 * Empty XML makes the picker undefined: the button paints no picture and clicks do nothing until a
 * path or non-empty XML arrives.
 */
#include "inspector/PickerImageWidget.h"

#include "app/ApplicationSettings.h"
#include "model/WebProject.h"
#include "references/ImageReference.h"
#include "resources/ResourcesManagerDialog.h"
#include "util/AsyncImage.h"
#include "util/ImageLoadRequest.h"
#include "util/ImagePainting.h"
#include "util/Utils.h"

#include <QPainter>
#include <QPen>
#include <QResizeEvent>

namespace {

// Dynamic property in which a loader carries its number from setImage() to updateImage().
const char *const kLoadNumber = "loadNumber";

// The rectangle of a picture fitted into an area keeping its ratio, centred.
QRect fittedRect(const QSize &picture, const QRect &area)
{
    QSize size = picture;
    fitSizeKeepingRatio(size, area.size());
    // Keeps a very narrow or flat picture visible by giving both sides at least 5 pixels.
    size = size.expandedTo(QSize(5, 5));
    // A fitted size of 40 by 20 in a 100 by 60 area at (4, 4) lands at (34, 24).
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}

} // namespace

InternalImageButton::InternalImageButton(PickerImageWidget *picker)
    : QToolButton(picker)
    , blinkTimer(this)
    , owner(picker)
{
    icon = QPixmap(ApplicationSettings::getSkinImagesFolder() + QStringLiteral("ctrl/common/image_explorer.png"));
    setCursor(Qt::PointingHandCursor);
    connect(&blinkTimer, &QTimer::timeout, this, &InternalImageButton::blinkElement);
    blinkTimer.start(100);
}

void InternalImageButton::setImage(const QString &path)
{
    if (path.isEmpty()) {
        // Raising the number makes a load still running out of date, so its picture cannot
        // reappear after the removal.
        ++newestLoad;
        picture = QPixmap();
        emit image_loaded();
        update();
        return;
    }
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    ImageLoadRequest request(project->projectContext().imagesPath() + path);
    // The larger of button size and picker minimum is taken per dimension, so a button still small
    // before layout does not ask for a tiny picture.
    request.setScaledSize(size().expandedTo(owner->minimumSize()));
    auto *loader = new AsyncImage(this);
    loader->setProperty(kLoadNumber, ++newestLoad);
    loader->load(request, this, SLOT(updateImage()), true);
}

void InternalImageButton::updateImage()
{
    // The slot learns from sender() which loader finished; called directly, it finds none and
    // returns.
    auto *loader = qobject_cast<AsyncImage *>(sender());
    if (!loader)
        return;
    // A finished loader is of no further use.
    loader->deleteLater();
    // With loads 3 and 4 under way, 3 is dropped even if it finishes last, because newestLoad is
    // 4.
    if (loader->property(kLoadNumber).toInt() != newestLoad)
        return;
    picture = loader->pixmap();
    // Stored before slot_imageLoaded(), so receivers of its signals can already read the new size.
    owner->setLoadedImageSize(loader->request().imageSize());
    owner->slot_imageLoaded();
    update();
}

void InternalImageButton::blinkElement()
{
    // The level climbs from 0 to 8 and falls back to 0, one step per 100 ms tick, so a full cycle
    // takes 16 ticks or 1.6 seconds.
    level += rising ? 1 : -1;
    if (level > 7)
        rising = false;
    if (level < 1)
        rising = true;
    if (picture.isNull())
        update();
}

void InternalImageButton::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (owner->isUndefined())
        return;
    if (!picture.isNull()) {
        const QRect target = fittedRect(picture.size(), rect().adjusted(4, 4, -4, -4));
        if (isEnabled()) {
            painter.drawPixmap(target, picture);
        } else {
            // The grey version is made from a copy, so the stored picture regains its colours once
            // the button is enabled.
            QImage grey = picture.toImage();
            convertToGrayscale(grey);
            painter.drawImage(target, grey);
        }
        return;
    }
    if (!isEnabled())
        return;
    const QRect frame = rect().adjusted(6, 6, -6, -6);
    // The level sets the frame's opacity: 0 gives alpha 0, 4 gives 127 and 8 gives 255.
    painter.setPen(QPen(QColor(0, 0, 200, int(level * 0.125 * 255)), 1, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 25, 25, Qt::RelativeSize);
    if (icon.isNull())
        return;
    const QPixmap scaled = icon.scaled(QSize(qRound(frame.width() / 2.0), qRound(frame.height() / 2.0)),
                                       Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(frame.x() + (frame.width() - scaled.width()) / 2,
                       frame.y() + (frame.height() - scaled.height()) / 2, scaled);
}

PickerImageWidget::PickerImageWidget(QWidget *parent)
    : QWidget(parent)
{
    ownReference = new ImageReference;
    reference = ownReference;
    button = new InternalImageButton(this);
    button->setToolTip(tr("clic here to select an image"));
    remover = new QToolButton(this);
    remover->setToolTip(tr("clic here to remove img"));
    remover->hide();
    remover->setIcon(standardIcon(0));
    connect(remover, &QToolButton::clicked, this, &PickerImageWidget::onRemoveImage);
    connect(button, &QToolButton::clicked, this, &PickerImageWidget::onSelectImage);
    // Needed for empty paths, as updateImage() calls the slot directly.
    connect(button, &InternalImageButton::image_loaded, this, &PickerImageWidget::slot_imageLoaded);
    setImageReference(*ownReference, true);
}

PickerImageWidget::~PickerImageWidget()
{
    delete ownReference;
}

void PickerImageWidget::setValuePtr(ImageReference *value, QObject *receiver, const char *slot)
{
    // The value is dereferenced at once, so it must not be null; it stays owned by the caller.
    reference = value;
    setImageReference(*reference, true);
    if (receiver && slot)
        connect(this, SIGNAL(valueChanged()), receiver, slot);
}

QWidget *PickerImageWidget::dialogParent() const
{
    // The QPointer turns null when the given widget is destroyed, and the picker's window takes
    // over.
    return dialogParentWidget ? dialogParentWidget.data() : window();
}

void PickerImageWidget::setImageReference(const ImageReference &shown, bool isProgrammatic)
{
    remover->setVisible(!shown.getRef().isEmpty() && !removeDisabled);
    // setValuePtr() passes the bound reference itself, which needs no copy.
    if (&shown != reference)
        *reference = shown;
    // Set before setImage(), which for an empty reference reaches slot_imageLoaded() before it
    // returns.
    programmatic = isProgrammatic;
    button->setImage(reference->getRef());
}

void PickerImageWidget::setImagePath(const QString &path, bool isProgrammatic)
{
    undefined = false;
    remover->setVisible(!path.isEmpty() && !removeDisabled);
    *reference = ImageReference(path);
    reference->setModified(true);
    reference->commitModification();
    programmatic = isProgrammatic;
    button->setImage(path);
}

void PickerImageWidget::setXmlValue(const QString &xml)
{
    if (xml.isEmpty()) {
        remover->hide();
        undefined = true;
        button->update();
        return;
    }
    undefined = false;
    ImageReference loaded;
    loaded.fromString(xml, XmlMapping::dumpTag());
    setImageReference(loaded, true);
}

void PickerImageWidget::onSelectImage()
{
    if (undefined)
        return;
    const QString key = ResourcesManagerDialog::chooseImage(dialogParent(), QString(), reference->getRef(), QString());
    if (!key.isEmpty())
        setImagePath(key, false);
}

void PickerImageWidget::onRemoveImage()
{
    if (undefined)
        return;
    // Counts as a user change, and the empty path makes the announcement go out immediately.
    setImagePath(QString(), false);
}

void PickerImageWidget::slot_imageLoaded()
{
    if (programmatic || !reference)
        return;
    emit valueXmlChanged(reference->toString(XmlMapping::dumpTag(), true));
    emit valueChanged();
    emit new_image_has_been_loaded();
}

void PickerImageWidget::resizeEvent(QResizeEvent *event)
{
    const QSize size = event->size();
    button->setGeometry(0, 0, size.width() - 2, size.height() - 2);
    remover->resize(removeButtonSize);
    // Lays the remove button over the lower right corner: in a picker of 100 by 80 it sits at (80,
    // 60).
    remover->move(size.width() - removeButtonSize.width(), size.height() - removeButtonSize.height());
    QWidget::resizeEvent(event);
}
