#pragma once

#include "app/MainWindowCommandGroup.h"

#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

class FlashVectorisationSettings;
class QWidget;

// The commands of the Tools menu: the preferences and the interface language, the translation
// editor, the management of the web space's files and the moderation of the blog comments.
class ToolCommands : public MainWindowCommandGroup
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit ToolCommands(MainWindow &window);
    ~ToolCommands() override;

    // Runs the preferences and re-applies what they changed; on the browser choice when asked.
    void editAppPreferences(bool browserChoice = false);
    // What the window re-applies once the preferences were accepted, given the data folder and
    // the Flash text settings noted before the dialog ran.
    void applyPreferences(bool languageChanged, const QString &previousDataFolder,
                          const FlashVectorisationSettings &previousVectorisation);
    // Loads the catalogues of the language and shows the interface in it.
    void retranslateApplication(const QString &language);
    // Opens the translation editor, or nothing while it is open.
    void openTranslationEditor();
    // Closes the translation editor and the help window it shares, before the program ends.
    // False when the user keeps the editor open at its save question.
    bool closeTranslationEditor();
    // Opens the manager of the current web space's files, afresh from the session each time.
    void manageWebSpace();
    void managementCommentsOfBlogsComponents();

private:
    void placeTranslationEditor(QWidget *editor);

    QPointer<QWidget> translationEditor;
    // Where the user last left the translation editor in this run; null until then.
    std::shared_ptr<QPoint> translationEditorPlace;
};
