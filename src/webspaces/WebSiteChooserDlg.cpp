/*
 * Shows the catalogue as a tree with thumbnails kept in step with it, and turns the user's pick
 * into a folder path. The constructor gives the tree the address of currentKey, and accept() and
 * selectedSitePath() read the choice from that string. OK is enabled by the thumbnail selection,
 * while accept() looks at the key, which also covers a double click in the tree.
 */
#include "webspaces/WebSiteChooserDlg.h"

#include "ui_WebSiteChooserDlg.h"

#include "app/ApplicationSettings.h"

#include <QPushButton>

WebSiteChooserDlg::WebSiteChooserDlg(QWidget *parent, const QString &title)
    : QDialog(parent)
    , ui(new Ui::WebSiteChooserDlgClass)
{
    ui->setupUi(this);
    setWindowTitle(title);

    ui->splitter->setStretchFactor(0, 25);
    ui->splitter->setStretchFactor(1, 75);
    ui->treeView_project->setMinimumWidth(200);
    ui->preview->setPreviewSize(QSize(150, 150));

    connect(ui->treeView_project, &VirtualTreeView::sig_keyDoubleClic, this,
            &WebSiteChooserDlg::onProjectTreeViewDoubleClicked);
    connect(ui->preview->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &WebSiteChooserDlg::onPreviewSelectionChanged);

    libraryFolder = ApplicationSettings::getLibrarySitesFolder();
    // Any language but "fr" falls back to English, so the catalogue loaded below is projects_fr or
    // projects_en.
    const QString language =
        ApplicationSettings::instance()->getApplicationLanguage() == QLatin1String("fr") ? QStringLiteral("fr")
                                                                                         : QStringLiteral("en");

    VirtualTreeView *tree = ui->treeView_project;
    tree->bindCurrentKey(&currentKey);
    tree->setReadOnly(true);
    tree->setFoldersFirst(true);
    tree->loadVirtualDirectory(QStringLiteral("projects_") + language, libraryFolder);
    // The models sit in folders: open, so that a new user sees them beside the empty site.
    tree->expandAll();
    tree->setCurrentKey(QStringLiteral("empty"), true);
    tree->setSynchronizedPreviewImages(ui->preview);
    ui->preview->setSynchronizedTreeView(tree);
    tree->setHeaderLabels(QStringList(QString()));
    ui->preview->onSynchronizedTreeViewSelectionChanged(true);
    // Nothing may be selected yet: OK follows the thumbnails from the start.
    onPreviewSelectionChanged(QItemSelection(), QItemSelection());
}

WebSiteChooserDlg::~WebSiteChooserDlg() = default;

QString WebSiteChooserDlg::selectedSitePath() const
{
    // No separator is added, so the "/" between the two has to be in one of the parts already.
    return libraryFolder + currentKey;
}

void WebSiteChooserDlg::accept()
{
    // An empty key would make selectedSitePath() return the library folder itself.
    if (currentKey.isEmpty())
        return;
    QDialog::accept();
}

void WebSiteChooserDlg::onProjectTreeViewDoubleClicked()
{
    accept();
}

void WebSiteChooserDlg::onPreviewSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(ui->preview->selectionModel()->hasSelection());
}
