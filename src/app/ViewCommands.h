#pragma once

#include "app/MainWindowCommandGroup.h"

class MagneticGridSettings;

// The commands of the View menu that act on the canvas: the magnetic grid, the attraction
// between components and the zoom, the first two kept in the preferences.
class ViewCommands : public MainWindowCommandGroup
{
public:
    explicit ViewCommands(MainWindow &window);

    // Sets the canvas's grid and magnetism as the given settings describe them.
    void applyMagneticGridSettings(const MagneticGridSettings &grid) { applyMagneticGridSettings(view(), grid); }
    // The same on the given canvas (none: nothing to set), for the preferences' re-application too.
    static void applyMagneticGridSettings(WysiwygTessalineView *view, const MagneticGridSettings &grid);
    void switchStateMagneticGrid(bool on);
    void switchStateInterComponentAttraction(bool on);
    void showZoomInitial();
    void showZoomIn();
    void showZoomOut();
};
