/*
 * Creates the inspector as a fully transparent tool window that belongs to its parent and serves
 * one scene.
 */
#include "canvas/WysiwygInspector.h"

#include "canvas/WysiwygScene.h"

WysiwygInspector::WysiwygInspector(QWidget *parent, WysiwygScene *scene)
    : QWidget(parent, Qt::Tool)
    , scene(scene)
{
    setWindowOpacity(0.0);
    setWindowTitle(QStringLiteral("Inspector"));
    resize(210, 350);
}

WysiwygInspector::~WysiwygInspector() = default;
