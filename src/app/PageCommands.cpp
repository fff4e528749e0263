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
    return !view() || !view()->isModified();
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

void PageCommands::save()
{
    WebProject *open = openSite();
    if (!open)
        return;
    if (SitemapIndex *sitemap = open->sitemapIndex())
        sitemap->setBase(UserSession::instance().getPageUrl(*open, false, QString()));
    if (view() && view()->isModified()) {
        QString current;
        open->savePage(current);
        open->saveProject();
    }
    if (view())
        view()->setFocus(Qt::OtherFocusReason);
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
