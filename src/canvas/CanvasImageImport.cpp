/*
 * Keeps one shared pointer to the importer, null at first; install() overwrites it and deletes
 * nothing.
 */
#include "canvas/CanvasImageImport.h"

namespace {

CanvasImageImport *installedImport = nullptr;

} // namespace

CanvasImageImport *CanvasImageImport::installed()
{
    return installedImport;
}

void CanvasImageImport::install(CanvasImageImport *import)
{
    installedImport = import;
}
