/*
 * Couples a tree of templates with its thumbnail strip and binds the tree's current key to the
 * template name in the caller's record. The mode and the binding are set before the tree is
 * filled, and the current key after it, when items exist to be found.
 */
#include "properties/TemplatePageBgPropertiesWidget.h"

#include "ui_TemplatePageBgPropertiesWidget.h"

#include "values/PageBackground.h"

TemplatePageBgPropertiesWidget::TemplatePageBgPropertiesWidget(QWidget *parent, PageBackground *background)
    : QWidget(parent)
    , background(background)
{
    ui = std::make_unique<Ui::TemplatePageBgPropertiesWidgetClass>();
    ui->setupUi(this);
    ui->page_view->setTemplatesMode(true);
    ui->page_view->setSynchronizedPreviewImages(ui->page_preview);
    ui->page_preview->setSynchronizedTreeView(ui->page_view);
    ui->page_preview->invalidateItems();
    ui->page_view->setReadOnly(true);
    ui->page_view->bindCurrentKey(&background->template_name);
    ui->page_view->refreshAllItems();
    ui->page_view->setCurrentKey(background->template_name, true);
    ui->page_preview->onSynchronizedTreeViewSelectionChanged(true);
}

TemplatePageBgPropertiesWidget::~TemplatePageBgPropertiesWidget()
{
    // The tree is a child widget, destroyed only after this body, so it is unbound from the record
    // first.
    ui->page_view->bindCurrentKey(nullptr);
}
