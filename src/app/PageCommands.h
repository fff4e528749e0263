#pragma once

#include "app/MainWindowCommandGroup.h"

// The commands of the Pages / Masters menu that the window carries itself: saving the page and
// going back and forth in the history of the pages shown.
class PageCommands : public MainWindowCommandGroup
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit PageCommands(MainWindow &window);

    // True when the page open in the editor has no unsaved change.
    bool isPageSaved() const;
    // True when neither the page open in the editor nor the site holds an unsaved change.
    bool isSiteSaved() const;
    // Says so when the page is not saved; true when it is.
    bool ensurePageSaved();
    // Saves the page open in the editor and the site's files when the page or the site has changes. A failure
    // is told to the user and leaves the page modified; false then.
    bool save(const QString &consequence = QString());
    // Tells the user that the site's file could not be written, and what did not happen for it.
    static void tellSiteNotSaved(QWidget *parent, const QString &reason, const QString &consequence = QString());
    // The same for a save the program made for itself after a change: the change stays in the editor.
    static void tellChangeNotSaved(QWidget *parent, const QString &reason);
    void goPrev();
    void goNext();
};
