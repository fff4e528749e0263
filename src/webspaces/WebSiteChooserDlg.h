#pragma once

#include <QDialog>
#include <QItemSelection>
#include <QString>

#include <memory>

namespace Ui {
class WebSiteChooserDlgClass;
}

// The choice of the ready-made site a new site starts from: the library's catalogue as a tree,
// and the models of the chosen folder as thumbnails of their home pages.
class WebSiteChooserDlg : public QDialog
{
    Q_OBJECT

public:
    WebSiteChooserDlg(QWidget *parent, const QString &title);
    ~WebSiteChooserDlg() override;

    // The chosen model's folder, without a trailing "/"; read after an accepted run.
    QString selectedSitePath() const;

public slots:
    // Closes only once a model is chosen.
    void accept() override;
    void onProjectTreeViewDoubleClicked();
    void onPreviewSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    std::unique_ptr<Ui::WebSiteChooserDlgClass> ui;
    QString currentKey;
    QString libraryFolder;
};
