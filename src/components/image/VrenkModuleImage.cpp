/*
 * Shows a picture component on the editing canvas and adapts its data when the picture, border or
 * ratio changes. reloadImage clears the cached images and asks the loader for the file;
 * imageUpdated then calls composeImage, which paints picture, border and blur at full opacity and
 * derives the faded images that paint draws. updateFromData compares the record with a dump of the
 * previous one, to rebuild no more than the change calls for. onPropertyChanged works on the data
 * instead: it corrects size and position in the edited record, with the help of fitToRatio and
 * placeClear.
 */
#include "components/image/VrenkModuleImage.h"

#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygScene.h"
#include "components/image/VrenkDataImage.h"
#include "inspector/PickerImageWidget.h"
#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "resources/AsyncImageInsertion.h"
#include "resources/InfoInsertion.h"
#include "util/AsyncImage.h"
#include "util/ImageLoadRequest.h"
#include "util/ImagePainting.h"
#include "util/StackBlur.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Margin of the drop shadow on every side; its blur radius is half of it.
const int kShadowSize = 6;
// For each resize handle, the corner of the component (0 top left, clockwise) that stays in place.
const int kHandleAnchorCorner[8] = {2, 3, 3, 0, 0, 0, 1, 1};

int twice(int border)
{
    return qRound(2.0 * border);
}

QPointF rectCorner(const QRectF &rect, int corner)
{
    switch (corner) {
    case 1:
        return rect.topRight();
    case 2:
        return rect.bottomRight();
    case 3:
        return rect.bottomLeft();
    default:
        return rect.topLeft();
    }
}

QImage withOpacity(const QImage &image, int opacity)
{
    // The copy shares its pixels with image until it is written to, so the full-opacity image of
    // the caller is kept.
    QImage copy = image;
    applyImageOpacity(copy, std::clamp(opacity, 0, 100));
    return copy;
}

} // namespace

VrenkModuleImage::VrenkModuleImage()
    : imageLoader(new AsyncImage(this))
{
}

VrenkModuleImage::~VrenkModuleImage() = default;

VrenkDataImage *VrenkModuleImage::imageData() const
{
    return dynamic_cast<VrenkDataImage *>(getData());
}

void VrenkModuleImage::initialize(bool)
{
    reloadImage(imageData());
}

void VrenkModuleImage::onResized()
{
    reloadImage(imageData());
}

int VrenkModuleImage::getBorderSize(ComponentDataBase *componentData)
{
    const auto *d = dynamic_cast<VrenkDataImage *>(componentData);
    return d ? d->background.border_size : 0;
}

bool VrenkModuleImage::isRotatable()
{
    const VrenkDataImage *d = imageData();
    return !d || !d->isHtmlOverlay();
}

bool VrenkModuleImage::acceptsMimeData(const QMimeData *mime)
{
    return mime && AsyncImageInsertion::canInsertMimeData(mime);
}

QStringList VrenkModuleImage::getInspectorNames()
{
    return {QStringLiteral("InspectorImage_general"), QStringLiteral("InspectorHyperlink"),
            QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleImage::getInspectorTitle() const
{
    return tr("Image properties");
}

void VrenkModuleImage::reloadImage(VrenkDataImage *d)
{
    // The old images go first, so paint cannot show the previous picture while the new one loads.
    // Without a file name the images are rebuilt at once, since no load will report back.
    displayImage = QImage();
    opaqueImage = QImage();
    canvasImage = QImage();
    displayShadowImage = QImage();
    opaqueShadowImage = QImage();
    WebProject *project = WebProject::currentProject();
    if (!d || !project || !imageLoader)
        return;
    const int t = twice(d->background.border_size);
    const QSize inner(d->geometry.size.width() - t, d->geometry.size.height() - t);
    const QString path = d->roll_over.img.getRef();
    if (path.isEmpty()) {
        imageLoader->clear();
        buildImage();
        repaintComponent();
        return;
    }
    ImageLoadRequest request(project->projectContext().imagesPath() + path);
    // The file is requested for a square of the longer inner side, 300 by 300 for an area of 300
    // by 120; composeImage stretches the result to the exact size.
    const int side = std::max(inner.width(), inner.height());
    request.setScaledSize(QSize(side, side));
    imageLoader->load(request, this, SLOT(imageUpdated()), false);
}

void VrenkModuleImage::buildImage()
{
    composeImage(imageData());
}

void VrenkModuleImage::imageUpdated()
{
    composeImage(imageData());
    repaintComponent();
}

void VrenkModuleImage::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    VrenkDataImage *d = imageData();
    if (!d)
        return;
    const bool noPicture = d->roll_over.img.getRef().isEmpty();
    if (item) {
        item->setToolTip(noPicture && item->isEditable() ? tr("Double Click here to edit image") : QString());
        // Leaves one pixel of picture inside the border: 11 for a border of 5.
        const int minimum = twice(d->background.border_size) + 1;
        item->minimumWidth = minimum;
        item->minimumHeight = minimum;
    }
    // Done before the early return, so the first update and those during a resize also bring the
    // picture sizes in line with the area inside the border.
    d->roll_over.setSize(d->getImageRect().size());
    // Without an earlier dump there is nothing to compare, and during a resize the cached images
    // stay as they are; onResized loads afresh.
    if (previousDump.isEmpty() || (item && item->resizing))
        return;

    VrenkDataImage previous;
    previous.fromString(previousDump, XmlMapping::dumpTag());
    if (previous.roll_over.img.getRef() != d->roll_over.img.getRef()) {
        reloadImage(d);
        return;
    }
    const ComponentBackground &before = previous.background;
    const ComponentBackground &now = d->background;
    // A change of frame alters canvasImage itself, and composeImage renews shadow and opacity
    // along with it. A new effect leaves canvasImage valid and needs at most the shadow image. One
    // left over from an earlier effect is not drawn, as paint looks at type_effect first.
    const bool frameChanged = getBorderSize(&previous) != getBorderSize(d) || before.border_blur != now.border_blur
                              || before.corner_size != now.corner_size || before.border_color != now.border_color;
    if (frameChanged)
        composeImage(d);
    else if (previous.type_effect != d->type_effect)
        buildEffectImages(d);
    // Starts from the opaque images, because a faded image cannot be brought back to a higher
    // opacity.
    if (previous.roll_over.opacity != d->roll_over.opacity) {
        displayImage = withOpacity(opaqueImage, d->roll_over.opacity);
        displayShadowImage = withOpacity(opaqueShadowImage, d->roll_over.opacity);
    }
}

void VrenkModuleImage::composeImage(VrenkDataImage *d)
{
    if (!d)
        return;
    const int width = d->geometry.size.width();
    const int height = d->geometry.size.height();
    const int b = d->background.border_size;
    const int t = twice(b);
    const QSize inner(width - t, height - t);
    const int corner = d->background.corner_size;
    const int blur = d->background.border_blur;

    canvasImage = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32_Premultiplied);
    canvasImage.fill(Qt::transparent);
    if (!canvasImage.isNull()) {
        QPainter painter(&canvasImage);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(Qt::NoPen);
        const QPixmap picture = imageLoader ? imageLoader->pixmap() : QPixmap();
        if (!picture.isNull() && inner.width() > 0 && inner.height() > 0) {
            // The picture serves as a brush so that drawRoundedRect cuts its corners. The brush
            // origin moves to the inner corner, as the texture would otherwise start at (0,0) and
            // be off by the border; it goes back before the border is painted on top.
            painter.setBrush(QBrush(picture.scaled(inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
            painter.setBrushOrigin(b, b);
            drawRoundedRect(&painter, QRect(QPoint(b, b), inner), corner);
            painter.setBrush(Qt::NoBrush);
            painter.setBrushOrigin(0, 0);
        }
        d->background.paintBorder(&painter, QRect(0, 0, width, height));
        // The painter has to end before setAlphaChannel, which QImage refuses while it is being
        // painted on.
        painter.end();

        if (blur > 0) {
            QImage mask(canvasImage.size(), QImage::Format_ARGB32_Premultiplied);
            mask.fill(Qt::transparent);
            {
                QPainter maskPainter(&mask);
                maskPainter.setRenderHint(QPainter::Antialiasing, true);
                maskPainter.setPen(Qt::NoPen);
                maskPainter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
                // The mask is inset by the blur radius, so that its soft edge fades out inside the
                // image: with width 100 and blur 8 it runs from 8 to 91, which is 84 pixels.
                drawRoundedRect(&maskPainter, QRect(QPoint(blur, blur), QPoint(width - 1 - blur, height - 1 - blur)),
                                corner);
            }
            stackBlur(mask, blur);
            // Only an alpha mask is taken as it stands; any other format would be read as grey.
            canvasImage.setAlphaChannel(mask.convertToFormat(QImage::Format_Alpha8));
        }
    }
    // The shadow is made from the image at full opacity; picture and shadow are faded separately
    // afterwards.
    buildEffectImages(d);
    opaqueImage = canvasImage;
    displayImage = withOpacity(canvasImage, d->roll_over.opacity);
}

void VrenkModuleImage::buildEffectImages(VrenkDataImage *d)
{
    if (!d || d->type_effect != EffectShadow)
        return;
    opaqueShadowImage = createShadowImage(canvasImage, kShadowSize);
    displayShadowImage = withOpacity(opaqueShadowImage, d->roll_over.opacity);
}

QPointF VrenkModuleImage::rotatedCentre(const QSize &size, int rotation)
{
    // Finds the centre of the turned picture, measured from the top left of its bounding box,
    // where geometry.pos lies. For 100 by 50 turned by 90 degrees, opposite corners map to (0,0)
    // and (-50,100) with the middle (-25,50); the box starts at (-50,0), so the result is (25,50).
    QTransform matrix;
    matrix.rotate(rotation);
    const QRectF bounds = matrix.mapRect(QRectF(0, 0, size.width(), size.height()));
    const QPointF a = matrix.map(QPointF(0, 0));
    const QPointF c = matrix.map(QPointF(size.width(), size.height()));
    return (a + c) / 2.0 - bounds.topLeft();
}

void VrenkModuleImage::fitToRatio(VrenkDataImage *n, const QSize &cap)
{
    const int b = getBorderSize(n);
    const int t = twice(b);
    const QSize size = n->geometry.size;
    QSize box(size.width() - t, size.height() - t);
    // A component with both inner sides under 200 is given room of 200 by 200, border included;
    // one longer side is enough to keep its own box.
    if (box.width() < 200 && box.height() < 200)
        box = QSize(200 - t, 200 - t);
    // With border 5, a component of 300 by 250 and a ratio size of 580 by 400, the box is 290 by
    // 240 and the fit 290 by 200, or 300 by 210 with the border. A ratio size with a zero side is
    // unknown, and the box is filled.
    QSize fitted = n->geometry.size_kp_ratio;
    if (fitted.width() == 0 || fitted.height() == 0)
        fitted = box;
    else
        fitted.scale(box, Qt::KeepAspectRatio);
    // Keeps a small picture from being enlarged: 64 by 64 fitted to 200 by 200 goes back to 64 by
    // 64. An invalid cap sets no limit.
    if (cap.isValid() && fitted.width() > cap.width() && fitted.height() > cap.height())
        fitted = cap;
    fitted += QSize(t, t);

    const int rotation = n->geometry.rot;
    // Moving by the difference of the centres keeps the centre in place. Going from 300 by 250 to
    // 300 by 210 without rotation gives (0,-20), so y grows by 20.
    const QPointF shift = rotatedCentre(fitted, rotation) - rotatedCentre(size, rotation);
    const QPoint centred(n->geometry.pos.x() - qRound(shift.x()), n->geometry.pos.y() - qRound(shift.y()));
    WysiwygScene *scene = item ? item->getScene() : nullptr;
    n->geometry.pos = scene ? placeClear(scene, QRectF(n->geometry.pos, turnedSize(size, rotation)),
                                         turnedSize(fitted, rotation), fitted, centred)
                            : centred;
    n->geometry.size = fitted;
}

QSizeF VrenkModuleImage::turnedSize(const QSize &size, int rotation)
{
    return QTransform().rotate(rotation).mapRect(QRectF(0, 0, size.width(), size.height())).size();
}

QPoint VrenkModuleImage::placeClear(WysiwygScene *scene, const QRectF &before, const QSizeF &after,
                                    const QSize &fitted, const QPoint &centred) const
{
    // Kept on the page by the width and height of the page area alone.
    const QRectF usable = scene->pageRect();
    auto onPage = [&usable, &fitted](double px, double py) {
        int x = std::max(qRound(px), 0);
        if (x > usable.width() - fitted.width())
            x = int(usable.width() - fitted.width());
        int y = std::max(qRound(py), 0);
        if (y + fitted.height() > usable.height())
            y = int(usable.height() - fitted.height());
        return QPoint(x, y);
    };
    // Only the components that the picture did not cover yet are in its way: one it stood on stays under it.
    QList<QRectF> around;
    const QList<QRectF> outlines = scene->componentOutlines(item);
    for (const QRectF &r : outlines) {
        if (!r.intersects(before))
            around.append(r);
    }
    auto clear = [&around, &after](const QPoint &p) {
        // QRectF does not count touching edges as an intersection, so the picture may stand edge
        // to edge with a neighbour.
        const QRectF place(p, after);
        return std::none_of(around.cbegin(), around.cend(), [&place](const QRectF &r) { return r.intersects(place); });
    };
    const QPoint grown = onPage(centred.x(), centred.y());
    if (clear(grown))
        return grown;
    // Growing away from the neighbours: one side or corner of the picture stays where it was,
    // the one that moves its centre least first.
    const double xs[3] = {double(centred.x()), before.left(), before.right() - after.width()};
    // On both axes the choices are centred, first edge kept and last edge kept: top 100, bottom
    // 300 and a new height of 260 give 100 and 40 for the two edges.
    const double ys[3] = {double(centred.y()), before.top(), before.bottom() - after.height()};
    QList<QPoint> anchored;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The pair 0, 0 is the centred place already tried, which leaves eight.
            if (i || j)
                anchored.append(onPage(xs[i], ys[j]));
        }
    }
    const QPointF middle = before.center();
    // The squared distance is enough for ordering, and the stable sort keeps the loop order on
    // ties.
    auto moved = [&after, &middle](const QPoint &p) {
        const QPointF d = QRectF(p, after).center() - middle;
        return d.x() * d.x() + d.y() * d.y();
    };
    std::stable_sort(anchored.begin(), anchored.end(),
                     [&moved](const QPoint &a, const QPoint &b) { return moved(a) < moved(b); });
    for (const QPoint &p : std::as_const(anchored)) {
        if (clear(p))
            return p;
    }
    // No side has room: the free room of the page nearest to where it was, as a new component takes.
    bool found = false;
    const QPoint free = scene->freePlaceNear(after, before, item, &found);
    // With no free place found, the picture stays centred and overlaps a neighbour.
    return found ? free : grown;
}

bool VrenkModuleImage::onPropertyChanged(QObject *sender, ComponentDataBase *dataBefore, ComponentDataBase *edited)
{
    auto *d = dynamic_cast<VrenkDataImage *>(dataBefore);
    auto *n = dynamic_cast<VrenkDataImage *>(edited);
    if (!d || !n)
        return false;
    auto *combo = qobject_cast<QComboBox *>(sender);
    if (combo && combo->objectName() == QLatin1String("cb_border_size")) {
        const int b0 = getBorderSize(d);
        const int b1 = getBorderSize(n);
        const QSize s0 = n->geometry.size;
        // The picture keeps its size and the border grows around it: an unturned 100 by 80 with
        // the border going from 2 to 5 becomes 106 by 86, and the position moves by (-3,-3).
        const QSize s1(s0.width() - twice(b0) + twice(b1), s0.height() - twice(b0) + twice(b1));
        const int rotation = n->geometry.rot;
        const QPointF shift = rotatedCentre(s1, rotation) - rotatedCentre(s0, rotation);
        n->geometry.pos -= QPoint(qRound(shift.x()), qRound(shift.y()));
        n->geometry.size = s1;
        return true;
    }
    const bool samePath = d->roll_over.img.getRef() == n->roll_over.img.getRef();
    if (samePath && d->geometry.kp_ratio == n->geometry.kp_ratio)
        return false;
    if (!samePath) {
        // A new picture switches the kept ratio on. When it comes from bt_image_0, its loaded size
        // becomes both the ratio and the upper limit; from another sender the stored ratio is used
        // without a limit.
        n->geometry.kp_ratio = true;
        QSize cap(-1, -1);
        auto *picker = qobject_cast<PickerImageWidget *>(sender);
        if (picker && picker->objectName() == QLatin1String("bt_image_0")) {
            cap = picker->loadedImageSize();
            n->geometry.size_kp_ratio = cap;
        }
        fitToRatio(n, cap);
        return true;
    }
    if (!n->geometry.kp_ratio)
        return false;
    fitToRatio(n, QSize(-1, -1));
    return true;
}

void VrenkModuleImage::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    VrenkDataImage *d = imageData();
    WebProject *project = WebProject::currentProject();
    if (!d || !project || !event)
        return;
    const QMimeData *mime = event->mimeData();
    if (!AsyncImageInsertion::canInsertMimeData(mime))
        return;
    const QString destination = project->projectContext().imagesPath();
    const QString pattern = QCoreApplication::translate("AsyncImageInsertion", "Image import (%1)") + QLatin1Char('/');
    AsyncImageInsertion task(this, mime, destination, pattern, project->imagesDirectory(), nullptr);
    if (!task.execWithProgress(nullptr))
        return;
    const QVector<InfoInsertion> inserted = task.results();
    WysiwygScene *scene = item ? item->getScene() : nullptr;
    // One imported picture is needed, no more and no fewer, and the change cannot be registered
    // without a scene.
    if (inserted.size() != 1 || !scene)
        return;
    const InfoInsertion &info = inserted.first();
    VrenkDataImage replacement;
    // The change is made on a copy built from the dump, so the live record is not edited here; the
    // scene receives the new dump for the item.
    replacement.fromString(d->toString(XmlMapping::dumpTag(), true), XmlMapping::dumpTag());
    replacement.geometry.size_kp_ratio = QSize(info.width, info.height);
    replacement.roll_over.setImage(info.key);
    scene->registerPropertyChange({item}, {replacement.toString(XmlMapping::dumpTag(), true)});
}

void VrenkModuleImage::keepRatioContentRect(int handle, QRect *out)
{
    if (handle == -1 && item)
        handle = item->activeHandleIndex();
    VrenkDataImage *d = imageData();
    if (!d)
        return;
    const int b = getBorderSize(d);
    const int t = twice(b);
    const QSize size = d->geometry.size;
    QSize fitted = getAspectRatioSize(d);
    fitted.scale(QSize(size.width() - t, size.height() - t), Qt::KeepAspectRatio);
    fitted += QSize(t, t);
    if (item) {
        fitted.setWidth(std::max(fitted.width(), item->minimumWidth));
        fitted.setHeight(std::max(fitted.height(), item->minimumHeight));
    }
    const QRectF outer(0, 0, size.width(), size.height());
    QRectF picture(0, 0, fitted.width(), fitted.height());
    // Without a pressed handle the top-left corner stays, as the canvas itself does.
    const int corner = (handle >= 0 && handle < 8) ? kHandleAnchorCorner[handle] : 0;
    // Moves the fitted picture until the anchor corners meet: in a 200 by 200 frame without border
    // a 2:1 picture becomes 200 by 100, and handle 0 keeps the bottom right corner, which puts it
    // at (0,100).
    const QPointF shift = rectCorner(outer, corner) - rectCorner(picture, corner);
    picture.translate(qRound(shift.x()), qRound(shift.y()));
    if (out)
        *out = QRect(qRound(picture.left()), qRound(picture.top()), fitted.width(), fitted.height());
}

void VrenkModuleImage::paint(QPainter *painter)
{
    VrenkDataImage *d = imageData();
    if (!d || !painter)
        return;
    const int width = d->geometry.size.width();
    const int height = d->geometry.size.height();
    const QRect whole(0, 0, width, height);
    // An animated GIF is drawn as the bare picture, without border, opacity or effect, like the
    // animated form in writeHtmlVersion.
    if (d->isHtmlOverlay()) {
        if (imageLoader && !imageLoader->pixmap().isNull())
            painter->drawPixmap(whole, imageLoader->pixmap());
        return;
    }
    const bool resizing = item && item->resizing;
    if (!resizing && d->type_effect == EffectShadow && !displayShadowImage.isNull()) {
        // The shadow lies 3 pixels away at 45 degrees, about 2.1 right and 2.1 down, less its
        // margin of 6. Subtracting the rotation keeps that direction fixed on the page when the
        // painter itself is turned. While resizing it is left out, as its image still has the old
        // size.
        const double a = (45 - d->geometry.rot) * 2.0 * M_PI / 360.0;
        painter->drawImage(QPointF(3.0 * std::cos(a) - kShadowSize, 3.0 * std::sin(a) - kShadowSize),
                           displayShadowImage);
    }
    const int b = d->background.border_size;
    if (!d->roll_over.img.getRef().isEmpty()) {
        // With a kept ratio the loaded pixmap is drawn straight into the fitted rectangle during a
        // resize; without one the cached image is stretched over the whole component.
        if (resizing && d->geometry.kp_ratio) {
            QRect content;
            keepRatioContentRect(-1, &content);
            if (imageLoader && !imageLoader->pixmap().isNull())
                painter->drawPixmap(content.adjusted(b, b, -b, -b), imageLoader->pixmap());
            d->background.paintBorder(painter, content);
        } else if (!displayImage.isNull()) {
            painter->drawImage(whole, displayImage);
        }
    } else {
        paintPlaceholder(painter, QRect(QPoint(b, b), QPoint(width - 1 - b, height - 1 - b)), QString());
    }
    QStringList badges;
    if (d->link.isDefined())
        badges.append(QStringLiteral("link"));
    const QSize own = item ? item->geometry.size : d->geometry.size;
    link_icon(painter, QRect(0, 0, own.width(), own.height()), badges);
}
