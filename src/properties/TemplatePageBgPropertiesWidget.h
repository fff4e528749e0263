#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TemplatePageBgPropertiesWidgetClass;
}

class PageBackground;

// The template sheet of the page properties: the template a page is based on, kept in the record by the tree.
class TemplatePageBgPropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    // The record must outlive the sheet.
    TemplatePageBgPropertiesWidget(QWidget *parent, PageBackground *background);
    ~TemplatePageBgPropertiesWidget() override;

    // The form; its header is ui_TemplatePageBgPropertiesWidget.h.
    Ui::TemplatePageBgPropertiesWidgetClass &form() { return *ui; }

private:
    std::unique_ptr<Ui::TemplatePageBgPropertiesWidgetClass> ui;
    PageBackground *background = nullptr;
};
