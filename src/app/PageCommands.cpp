/*
 * Carries out saving and history moves for the window, and answers whether anything is unsaved.
 * The canvas holds the page's modified mark and the project holds the site's; a save writes the
 * page first, then the project, and reports one result for both.
 */
#include "app/PageCommands.h"

#include "app/MainWindow.h"
#include "canvas/WysiwygTessalineView.h"
#include "generation/SitemapIndex.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "widgets/StylizedMessageBox.h"

PageCommands::PageCommands(MainWindow &window)
    : MainWindowCommandGroup(window)
{
}

bool PageCommands::isPageSaved() const
{
    // Without a canvas there is no page to lose, so it counts as saved.
    return !view() || !view()->isModified();
}

bool PageCommands::isSiteSaved() const
{
    const WebProject *open = openSite();
    return isPageSaved() && !(open && open->isSiteModified());
}

bool PageCommands::ensurePageSaved()
{
    if (isPageSaved())
        return true;
    StylizedMessageBox::information(&window, window.windowTitle(),
                                    tr("page have to be saved to perform this operation"),
                                    tr("Save the current page and retry."), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
    return false;
}

bool PageCommands::save(const QString &consequence)
{
    WebProject *open = openSite();
    // With no site open there is nothing to write, which is a success for the caller.
    if (!open)
        return true;
    // Done ahead of the test for changes, so the sitemap's base follows the session's address even
    // when this call writes no file.
    if (SitemapIndex *sitemap = open->sitemapIndex())
        sitemap->setBase(UserSession::instance().getPageUrl(*open, false, QString()));
    bool saved = true;
    const bool pageChanged = view() && view()->isModified();
    if (pageChanged || open->isSiteModified()) {
        QString current;
        // A page that cannot be written says so itself and stays modified. Without a page on the
        // canvas there is only the site to write.
        if (pageChanged && view()->currentPage())
            saved = open->savePage(current);
        else if (pageChanged)
            view()->setModified(false);
        // The site stays modified when its files could not be written.
        QString error;
        // Tried even when the page failed, so the site's own changes still get their chance;
        // either failure makes the result false.
        if (!open->saveProject(&error)) {
            saved = false;
            tellSiteNotSaved(&window, error, consequence);
            // The mark is put back even if the page itself was written, so that the next save does
            // not pass over it.
            if (pageChanged && view())
                view()->setModified(true);
        }
    }
    // Reached after success and failure alike, so typing goes back to the canvas once a message
    // box is closed.
    if (view())
        view()->setFocus(Qt::OtherFocusReason);
    return saved;
}

void PageCommands::tellSiteNotSaved(QWidget *parent, const QString &reason, const QString &consequence)
{
    StylizedMessageBox::warning(parent, parent ? parent->windowTitle() : QString(),
                                    tr("The site could not be saved."), reason, consequence, QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

void PageCommands::tellChangeNotSaved(QWidget *parent, const QString &reason)
{
    // The text takes the place of the consequence, so the user reads it with the reason for the
    // failure.
    tellSiteNotSaved(parent, reason, tr("Your change stays in the editor: save the site again once this is mended."));
}

void PageCommands::goPrev()
{
    if (WebProject *open = WebProject::currentProject())
        open->openPage(open->pageHistory().prev(), false);
}

void PageCommands::goNext()
{
    if (WebProject *open = WebProject::currentProject())
        open->openPage(open->pageHistory().next(), false);
}
