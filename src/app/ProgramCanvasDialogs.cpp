/*
 * Runs the canvas's dialogs on its behalf and hands back what the user accepted. The two modal
 * ones copy their results to the caller's variables only on acceptance, so a cancelled dialog
 * leaves these as they were.
 */
#include "app/ProgramCanvasDialogs.h"

#include "canvas/WysiwygTessalineView.h"
#include "inspector/WysiwygUndoHistoryDialog.h"
#include "inspector/WysiwygUndoView.h"
#include "properties/MultiLanguagesTransfertDlg.h"
#include "properties/WebPagePropertiesDlg.h"
#include "widgets/ModalRunner.h"

bool ProgramCanvasDialogs::editPageProperties(QWidget *parent, const QString &tab, WebPageData *page,
                                              const QString &language, PageProperties &edited)
{
    // The structure serves both ways: background and languages go in as starting values and come
    // back edited, while the protection flag is only written, the dialog being given no value for
    // it from here.
    WebPagePropertiesDlg dialog(parent, tab, page, edited.background, edited.multilanguage, language,
                                edited.languageDatas);
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return false;
    edited.multilanguage = dialog.isMultilanguageEnabled();
    edited.languageDatas = dialog.languageDatas();
    edited.background = dialog.background();
    edited.pageProtected = dialog.isPageProtected();
    return true;
}

bool ProgramCanvasDialogs::chooseTransferSource(WysiwygTessalineView *view, const QString &editedLanguage,
                                                const QStringList &siteLanguages, QString &source)
{
    MultiLanguagesTransfertDlg dialog(view, editedLanguage, siteLanguages, view);
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return false;
    // Nothing chosen: no language is called "-1".
    if (dialog.selectedLanguage() == QLatin1String("-1"))
        return false;
    source = dialog.selectedLanguage();
    return true;
}

QWidget *ProgramCanvasDialogs::createUndoHistory(WysiwygView *view, WysiwygScene *scene, const QString &emptyLabel)
{
    // Created on the heap and returned without being shown, as it has to outlive this call.
    auto *dialog = new WysiwygUndoHistoryDialog(view, scene);
    dialog->undoView()->setEmptyLabel(emptyLabel);
    return dialog;
}

void installProgramCanvasDialogs()
{
    // Static because its address is handed over: the object must last as long as the canvas may
    // call it. A second call installs the same object again.
    static ProgramCanvasDialogs dialogs;
    CanvasDialogs::install(&dialogs);
}
