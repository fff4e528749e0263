/*
 * Collects the pages that refer to one element, shows them as thumbnails and asks whether those
 * references may go. The element's kind selects the wording and the directory its display name
 * comes from. Yes sends a link-removing visitor through the site and then accepts; Cancel rejects
 * and changes nothing. The element itself is not removed here, so an accepted result only tells
 * the caller that the question was answered with Yes.
 */
#include "properties/ReferenceViewerControl.h"

#include "ui_ReferenceViewerControl.h"

#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "references/SiteVisitor.h"
#include "references/SynchroStamp.h"
#include "references/VirtualFolderNode.h"

#include <QPushButton>

ReferenceViewerControl::ReferenceViewerControl(QWidget *parent, int kind, SynchroStamp *reference)
    : QDialog(parent)
    , ui(std::make_unique<Ui::ReferenceViewerControlClass>())
    , project(WebProject::currentProject())
    , reference(reference)
    , elementKind(kind)
{
    ui->setupUi(this);

    const QString name = reference ? reference->ref() : QString();
    if (project && reference)
        users = project->getReferencingPages(reference);

    QString title;
    QString question;
    // The kind is tested as bits, template first: a value of 3 would be worded as a template. A
    // kind with neither bit leaves title and question empty.
    if (elementKind & TemplateElement) {
        VirtualFolderNode *folder = project ? project->templatesDirectory() : nullptr;
        const QString shown = folder ? folder->getFileRecord(name).vName() : QString();
        title = tr("caption_for_template %1").arg(shown);
        question = tr("This master is used in your site are you sure you want remove all references to this master ?");
    } else if (elementKind & PageElement) {
        VirtualFolderNode *folder = project ? project->pagesDirectory() : nullptr;
        const QString shown = folder ? folder->getFileRecord(name).vName() : QString();
        title = tr("caption_for_page %1").arg(shown);
        question = tr("This page is used in your site are you sure you want remove all references to this page ?");
    }
    setWindowTitle(title);
    ui->main_label->setText(question);

    QVector<PreviewImageEntry> entries;
    if (project) {
        for (const QString &user : std::as_const(users)) {
            WebPageData *page = project->getPage(user);
            // A user without a page object gets no thumbnail, but its name stays in userNames().
            if (!page)
                continue;
            PreviewImageEntry entry;
            entry.caption = page->getVirtualFileRecord().vName();
            entry.key = user;
            entry.imagePath = page->getSnapshotPath();
            entries.append(entry);
        }
    }
    ui->page_preview->setPreviewSize(QSize(120, 120));
    ui->page_preview->setItems(entries, 0);
    // The thumbnails are there for information, so none starts as the current one.
    ui->page_preview->setCurrentItem(nullptr);

    if (QPushButton *cancel = ui->buttonBox->button(QDialogButtonBox::Cancel))
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (QPushButton *yes = ui->buttonBox->button(QDialogButtonBox::Yes))
        connect(yes, &QPushButton::clicked, this, &ReferenceViewerControl::onDeleteReferences);
}

ReferenceViewerControl::~ReferenceViewerControl() = default;

void ReferenceViewerControl::onDeleteReferences()
{
    // The project pointer is guarded and turns null if the project is destroyed while the dialog
    // is open. The dialog then accepts without visiting anything.
    if (project && reference) {
        SiteVisitor visitor;
        visitor.initPageLinkRemoval(reference->ref());
        // Templates are visited in their own right too: one that no page uses may still point to
        // the element, and would keep a link to a removed page.
        project->visitSiteAndPages(&visitor, project->getPagesList(WebProject::PageListPages
                                                                  | WebProject::PageListTemplates));
    }
    accept();
}
