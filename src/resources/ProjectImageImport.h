#pragma once

#include "canvas/CanvasImageImport.h"

// The canvas's image import: the images go into the project's images folder and its virtual
// folder tree (see AsyncImageInsertion).
class ProjectImageImport : public CanvasImageImport
{
public:
    bool canImport(const QMimeData *mime) const override;
    QList<Image> import(QObject *owner, const QMimeData *mime, WebProject *project, QWidget *dialogParent) override;
};

// Installs the program's one import for the canvas.
void installProjectImageImport();
