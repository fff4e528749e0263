/*
 * Carries out the zoom and attraction commands. The two switches change the current view's scene,
 * if there is one, and then the stored settings, so the choice is kept even without a view.
 * applyMagneticGridSettings works the other way and puts given settings on a view's scene.
 */
#include "app/ViewCommands.h"

#include "app/ApplicationSettings.h"
#include "app/MagneticGridSettings.h"
#include "app/MainWindow.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygTessalineView.h"

ViewCommands::ViewCommands(MainWindow &window)
    : MainWindowCommandGroup(window)
{
}

void ViewCommands::applyMagneticGridSettings(WysiwygTessalineView *view, const MagneticGridSettings &grid)
{
    // A null view and a view without a scene are both ignored.
    WysiwygScene *scene = view ? view->getScene() : nullptr;
    if (!scene)
        return;
    scene->enableGridAttraction(grid.isMagneticGridEnabled(), grid.getMagneticGridStep(),
                                grid.getMagneticGridSensibility());
    scene->enableAttractionInterComponents(grid.isInterComponentAttractionEnabled());
}

void ViewCommands::switchStateMagneticGrid(bool on)
{
    if (view() && view()->getScene())
        view()->getScene()->enableGridAttraction(on, -1, -1);
    // The settings are read, changed in one part and written back whole, so the inter-component
    // choice is carried along.
    MagneticGridSettings grid = ApplicationSettings::instance()->magneticGridSettings();
    grid.setMagneticGrid(on, -1, -1);
    ApplicationSettings::instance()->setMagneticGridSettings(grid);
}

void ViewCommands::switchStateInterComponentAttraction(bool on)
{
    if (view() && view()->getScene())
        view()->getScene()->enableAttractionInterComponents(on);
    MagneticGridSettings grid = ApplicationSettings::instance()->magneticGridSettings();
    grid.setInterComponentAttraction(on);
    ApplicationSettings::instance()->setMagneticGridSettings(grid);
}

void ViewCommands::showZoomInitial()
{
    if (view())
        view()->resetZoom();
}

void ViewCommands::showZoomIn()
{
    if (view())
        view()->zoomIn();
}

void ViewCommands::showZoomOut()
{
    if (view())
        view()->zoomOut();
}
