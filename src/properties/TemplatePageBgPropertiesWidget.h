#pragma once

#include "ui_TemplatePageBgPropertiesWidget.h"

#include <QWidget>

class PageBackground;

// The template sheet of the page properties: the template a page is based on, kept in the record by the tree.
class TemplatePageBgPropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    // The record must outlive the sheet.
    TemplatePageBgPropertiesWidget(QWidget *parent, PageBackground *background);
    ~TemplatePageBgPropertiesWidget() override;

    Ui::TemplatePageBgPropertiesWidgetClass &form() { return ui; }

private:
    Ui::TemplatePageBgPropertiesWidgetClass ui;
    PageBackground *background = nullptr;
};
