/*
 * Keeps a rendered picture of a button's normal state and paints it on the canvas. The background
 * and the pictogram load through two AsyncImage loaders, and the slot given to them renders the
 * button again from whatever both hold at that moment. With neither picture set, the rendering
 * happens at once. updateFromData compares the data with the previous dump, so that a picture is
 * requested again when its reference changed. Painting uses the stored images and renders nothing
 * itself.
 */
#include "components/button/VrenkModuleButton.h"

#include "canvas/WysiwygComponent.h"
#include "components/button/VrenkDataButton.h"
#include "model/WebProject.h"
#include "util/AsyncImage.h"
#include "util/ImageLoadRequest.h"
#include "util/StackBlur.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

VrenkModuleButton::VrenkModuleButton()
    : backgroundLoader(new AsyncImage(this))
    , pictogramLoader(new AsyncImage(this))
{
}

VrenkModuleButton::~VrenkModuleButton() = default;

VrenkDataButton *VrenkModuleButton::buttonData() const
{
    return dynamic_cast<VrenkDataButton *>(getData());
}

void VrenkModuleButton::initialize(bool isNew)
{
    VrenkDataButton *d = buttonData();
    if (!d)
        return;
    if (isNew) {
        VrenkLanguageDataButton *record = d->getLanguageData(getCurrentLangCode());
        // The size has to be in place before the images are requested below, because
        // loadButtonImage derives the requested scale from it.
        d->setSize(QSize(130, 30));
        record->label = tr("Sample text").trimmed();
    }
    reloadButtonImages(d);
}

void VrenkModuleButton::updateButtonImage(VrenkDataButton *d)
{
    if (!d)
        return;
    const QString label = d->getLanguageData(getCurrentLangCode())->label;
    // A QPointer reads as null once its loader is gone, so a lost loader counts as having no
    // picture.
    const QPixmap background = backgroundLoader ? backgroundLoader->pixmap() : QPixmap();
    const QPixmap picto = pictogramLoader ? pictogramLoader->pixmap() : QPixmap();
    buttonImage = d->graphic_props.renderPixmap(0, d->geometry.size, label, background, picto, -1).toImage();
    ++renders;
    // With the shadow switched off the previous shadowImage stays in memory; paint tests
    // has_shadow itself and so does not draw it.
    if (d->graphic_props.has_shadow)
        shadowImage = createShadowImage(buttonImage, 6);
}

void VrenkModuleButton::loadButtonImage(AsyncImage *loader, const QString &ref)
{
    WebProject *project = WebProject::currentProject();
    if (!project || !loader)
        return;
    // No load is started for an empty reference, so nothing would call the slot later: the button
    // is rendered and repainted right here.
    if (ref.isEmpty()) {
        loader->clear();
        updateButtonImage(buttonData());
        repaintComponent();
        return;
    }
    ImageLoadRequest request(project->projectContext().imagesPath() + ref);
    const VrenkDataButton *d = buttonData();
    const QSize size = d ? d->geometry.size : QSize();
    // The request asks for a square of the longer side: a button of 130 by 30 asks for 130 by 130.
    const int side = std::max(size.width(), size.height());
    request.setScaledSize(QSize(side, side));
    loader->load(request, this, SLOT(imageButtonUpdated()), false);
}

void VrenkModuleButton::reloadButtonImages(VrenkDataButton *d)
{
    if (!d)
        return;
    const QString background = d->graphic_props.state_normal.bg.img.getRef();
    const QString picto = d->graphic_props.state_normal.picto.getRef();
    if (!background.isEmpty())
        loadButtonImage(backgroundLoader, background);
    if (!picto.isEmpty())
        loadButtonImage(pictogramLoader, picto);
    // As soon as one reference is set, rendering is left to imageButtonUpdated.
    if (background.isEmpty() && picto.isEmpty())
        updateButtonImage(d);
}

void VrenkModuleButton::imageButtonUpdated()
{
    updateButtonImage(buttonData());
    repaintComponent();
}

void VrenkModuleButton::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    VrenkDataButton *d = buttonData();
    if (!d)
        return;
    if (item) {
        item->minimumWidth = 5;
        item->minimumHeight = 5;
    }
    const QString background = d->graphic_props.state_normal.bg.img.getRef();
    const QString picto = d->graphic_props.state_normal.picto.getRef();
    // Runs before the early return below, so the image sizes follow the geometry during a resize
    // too.
    d->graphic_props.applySize(d->geometry.size);
    // While the user drags, no picture is requested and nothing is rendered; onResized does both
    // for the size reached.
    if (previousDump.isEmpty() || isBeingResized())
        return;
    VrenkDataButton previous;
    previous.fromString(previousDump, QStringLiteral("dump"));
    const bool backgroundChanged = previous.graphic_props.state_normal.bg.img.getRef() != background;
    const bool pictoChanged = previous.graphic_props.state_normal.picto.getRef() != picto;
    if (backgroundChanged)
        loadButtonImage(backgroundLoader, background);
    if (pictoChanged)
        loadButtonImage(pictogramLoader, picto);
    if (!backgroundChanged && !pictoChanged)
        updateButtonImage(d);
}

bool VrenkModuleButton::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    return false;
}

QRectF VrenkModuleButton::shadowRect() const
{
    const VrenkDataButton *d = buttonData();
    if (!d)
        return QRectF();
    // Subtracting the rotation turns the offset back, so the shadow falls the same way on the page
    // however the item is turned. Unrotated, the left edge is 3 * cos(45°) - 6, about -3.9. The 12
    // extra pixels are the 6 of the shadow image on either side.
    const double a = (45 - d->geometry.rot) * 2 * M_PI / 360;
    const QSize size = d->geometry.size;
    return QRectF(3 * std::cos(a) - 6, 3 * std::sin(a) - 6, size.width() + 12, size.height() + 12);
}

void VrenkModuleButton::paint(QPainter *painter)
{
    VrenkDataButton *d = buttonData();
    if (!d || !painter)
        return;
    const QRect target(0, 0, d->geometry.size.width(), d->geometry.size.height());
    if (!isBeingResized() && d->graphic_props.has_shadow && !shadowImage.isNull())
        painter->drawImage(shadowRect(), shadowImage);
    // The target rectangle follows the current geometry, so during a resize the last rendering is
    // stretched until a new one exists.
    painter->drawImage(target, buttonImage);
}

bool VrenkModuleButton::isRotatable()
{
    return true;
}

void VrenkModuleButton::refreshPixmaps()
{
    updateButtonImage(buttonData());
}

void VrenkModuleButton::onResized()
{
    reloadButtonImages(buttonData());
}

QStringList VrenkModuleButton::getInspectorNames()
{
    return {QStringLiteral("InspectorButton_general"), QStringLiteral("InspectorButton_text"),
            QStringLiteral("InspectorHyperlink"), QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleButton::getInspectorTitle() const
{
    return tr("Button properties");
}
