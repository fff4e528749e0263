#pragma once

#include "values/LanguageDependantDataList.h"
#include "values/PageBackground.h"

#include <QString>
#include <QStringList>

class QWidget;
class WebPageData;
class WysiwygScene;
class WysiwygTessalineView;
class WysiwygView;

// The windows that the canvas opens and that belong to the folders above it: the page's
// properties, the choice of the language whose texts are copied, the undo history. The
// program installs them at start.
class CanvasDialogs
{
public:
    // What the page's properties edit, on copies: the view applies them after OK.
    struct PageProperties
    {
        PageBackground background;
        LanguageDependantDataList languageDatas;
        bool multilanguage = false;
        // Set by the answer only.
        bool pageProtected = false;
    };

    virtual ~CanvasDialogs() = default;

    // Null until the program installs them.
    static CanvasDialogs *installed();
    static void install(CanvasDialogs *dialogs);

    // Opens the page's properties at that tab, in that language; after OK, edited holds the
    // answer. False when cancelled.
    virtual bool editPageProperties(QWidget *parent, const QString &tab, WebPageData *page, const QString &language,
                                    PageProperties &edited) = 0;
    // Asks from which language the page's texts are copied into the edited one ("" for the
    // language-independent data). False when cancelled or when nothing was chosen.
    virtual bool chooseTransferSource(WysiwygTessalineView *view, const QString &editedLanguage,
                                      const QStringList &siteLanguages, QString &source) = 0;
    // The window listing the scene's undo steps, under the label of the state before the first;
    // it shows itself and deletes itself when closed.
    virtual QWidget *createUndoHistory(WysiwygView *view, WysiwygScene *scene, const QString &emptyLabel) = 0;
};
