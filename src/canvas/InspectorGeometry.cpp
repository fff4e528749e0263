/*
 * Adds no behaviour to the base sheet and just passes the parent on.
 */
#include "canvas/InspectorGeometry.h"

InspectorGeometry::InspectorGeometry(QWidget *parent)
    : WysiwygInspectorGeometry(parent)
{
}

InspectorGeometry::~InspectorGeometry() = default;
