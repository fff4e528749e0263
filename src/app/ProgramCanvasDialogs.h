#pragma once

#include "canvas/CanvasDialogs.h"

// The canvas's windows: the properties' page and language-transfer dialogs and the
// inspector's undo history.
class ProgramCanvasDialogs : public CanvasDialogs
{
public:
    bool editPageProperties(QWidget *parent, const QString &tab, WebPageData *page, const QString &language,
                            PageProperties &edited) override;
    bool chooseTransferSource(WysiwygTessalineView *view, const QString &editedLanguage,
                              const QStringList &siteLanguages, QString &source) override;
    QWidget *createUndoHistory(WysiwygView *view, WysiwygScene *scene, const QString &emptyLabel) override;
};

// Installs the program's one set of canvas windows.
void installProgramCanvasDialogs();
