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
    // Says so when the page is not saved; true when it is.
    bool ensurePageSaved();
    void save();
    void goPrev();
    void goNext();
};
