/*
 * Keeps one shared pointer to the dialogs; install() overwrites it and deletes nothing.
 */
#include "canvas/CanvasDialogs.h"

namespace {

CanvasDialogs *installedDialogs = nullptr;

} // namespace

CanvasDialogs *CanvasDialogs::installed()
{
    return installedDialogs;
}

void CanvasDialogs::install(CanvasDialogs *dialogs)
{
    installedDialogs = dialogs;
}
