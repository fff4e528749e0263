#include "properties/WebPageSelectorControl.h"

WebPageSelectorControl::WebPageSelectorControl(QWidget *parent)
    : QWidget(parent)
{
}

WebPageSelectorControl::~WebPageSelectorControl() = default;
