#pragma once

#include <QList>
#include <QSize>
#include <QString>

class QMimeData;
class QObject;
class QWidget;
class WebProject;

// Brings pasted or dropped images into the open project for the page scene, which makes a
// component of an imported image. The resources' code implements it; the program installs it.
class CanvasImageImport
{
public:
    struct Image
    {
        QString key;
        QSize size;
    };

    virtual ~CanvasImageImport() = default;

    // Null until the program installs one.
    static CanvasImageImport *installed();
    static void install(CanvasImageImport *import);

    virtual bool canImport(const QMimeData *mime) const = 0;
    // Imports the images under a progress box; none when the user stopped it.
    virtual QList<Image> import(QObject *owner, const QMimeData *mime, WebProject *project, QWidget *dialogParent) = 0;
};
