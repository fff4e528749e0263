/*
 * Adds a button to the geometry sheet that gives a component the pixel size of its image.
 * setModule() asks the registry for a function that reads the image reference, and the button is
 * shown only if there is one. A click then writes the size into the snapshot and notifies the
 * properties manager.
 */
#include "inspector/InspectorGeometry.h"

#include "canvas/ComponentDataBase.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "model/WebProject.h"
#include "util/ImageLoadRequest.h"

#include <QPushButton>

InspectorGeometry::InspectorGeometry(QWidget *parent)
    : WysiwygInspectorGeometry(parent)
{
    connect(bt_original_redim, &QPushButton::clicked, this, &InspectorGeometry::onRedimToOriginalSize);
}

InspectorGeometry::~InspectorGeometry() = default;

void InspectorGeometry::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Cleared first, so a kind without an image reader does not leave the previous snapshot bound.
    imageData = nullptr;
    WysiwygInspectorGeometry::setModule(snapshot, module);
    bt_original_redim->hide();
    imageReader = ComponentKindRegistry::instance().originalImageReader(module);
    if (imageReader) {
        imageData = snapshot;
        bt_original_redim->show();
        propertiesManager->bindSingleSelectionWidget(bt_original_redim);
    }
}

int InspectorGeometry::getPreferredHeight() const
{
    return 430;
}

void InspectorGeometry::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorGeometry::forgetSnapshot(snapshot);
    // Without this a later click would write through a pointer to a snapshot that has been given
    // up.
    if (imageData == snapshot)
        imageData = nullptr;
}

void InspectorGeometry::onRedimToOriginalSize()
{
    WebProject *project = WebProject::currentProject();
    if (!imageData || !imageReader || !project)
        return;
    const QString ref = imageReader(imageData);
    if (ref.isEmpty())
        return;
    QSize size = readImageSize(project->projectContext().imagesPath() + ref);
    // A file that cannot be read gives no size to apply.
    if (size.width() <= 0 || size.height() <= 0)
        return;
    // Larger images are shrunk to fit 2880 by 2880 with their proportions kept: 5760 by 2880
    // becomes 2880 by 1440.
    if (size.width() > 2880 || size.height() > 2880)
        size.scale(2880, 2880, Qt::KeepAspectRatio);
    imageData->geometry.size = size;
    propertiesManager->notifyPropertyChanged();
}
