#include "generation/UISearchSettings.h"

#include "generation/SearchIndex.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebProject.h"
#include "widgets/WidgetHelpers.h"
#include "ui_UISearchSettings.h"

UISearchSettings::UISearchSettings(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UISearchSettings>())
{
    ui->setupUi(this);
    setFixedDialogSize(this);
    if (WebProject *project = WebProject::currentProject()) {
        const ProjectGeneralSettings settings = project->generalSettings();
        const SearchIndexationSettings &search = settings.searchIndexationSettings();
        ui->gbImagesIndexation->setChecked(search.isImageIndexationEnabled());
        ui->cbImagesFileNameIndexation->setChecked(search.isImageFilenameIndexationEnabled());
        ui->cb_index_pages_referenced_from_homepage->setChecked(search.indexOnlyPagesReferencedFromHomepage());
    }
}

UISearchSettings::~UISearchSettings() = default;

void UISearchSettings::accept()
{
    if (WebProject *project = WebProject::currentProject()) {
        ProjectGeneralSettings settings = project->generalSettings();
        SearchIndexationSettings &search = settings.searchIndexationSettings();
        search.setImageIndexationEnabled(ui->gbImagesIndexation->isChecked());
        // Kept as ticked even while the box above disables it.
        search.setImageFilenameIndexationEnabled(ui->cbImagesFileNameIndexation->isChecked());
        search.setIndexOnlyPagesReferencedFromHomepage(ui->cb_index_pages_referenced_from_homepage->isChecked());
        project->setGeneralSettings(settings);
        // The index files are rewritten at the next generation, whatever changed.
        if (SearchIndex *index = project->searchIndex())
            index->touch();
        // Written at OK, as the site's other dialogs do: nothing else would have the site saved.
        project->saveProjectOrTell();
    }
    QDialog::accept();
}
