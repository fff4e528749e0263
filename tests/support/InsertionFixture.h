#pragma once

// What the tests of a component's insertion entry share: a web space answered at start-up,
// a main window on its first page in a given language, and the component an entry placed.

#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "widgets/StylizedMessageBox.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QTest>

#include <memory>

class InsertionFixture
{
public:
    // A home with one web space of one site for the user; the start dialogs choose it and
    // message boxes take their first button.
    bool setUp(const QString &user)
    {
        home = std::make_unique<TempHome>();
        if (!home->isValid())
            return false;
        prepareMainWindowProgram();
        makeWebSpace(user, 1);
        answers = std::make_unique<ModalAnswers>(
            [user](QDialog *dialog) -> int {
                int choices = 0;
                int result = 0;
                if (answerStartDialog(dialog, user, choices, result))
                    return result;
                if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
                    if (QAbstractButton *button = box->buttonBox()->buttons().value(0))
                        button->click();
                }
                return 0;
            },
            [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
        return true;
    }

    void tearDown()
    {
        answers.reset();
        WebProject::setCurrentProject(nullptr);
    }

    // A main window started as the program starts, its first page shown, in the language;
    // null when no page showed.
    static std::unique_ptr<MainWindow> startWindow(const QString &language)
    {
        ApplicationSettings::instance()->setRecentUser(QString());
        UserSession::instance().clear();
        auto window = std::make_unique<MainWindow>();
        window->show();
        if (!QTest::qWaitFor([&]() { return window->getView()->currentPage() != nullptr; }, 10000))
            return nullptr;
        window->retranslateApplication(language);
        return window;
    }

    // The scene's component whose data is of class Data (the last one, in stacking order).
    template<class Data>
    static WysiwygComponent *componentOf(WysiwygVrenkScene *scene)
    {
        WysiwygComponent *item = nullptr;
        for (QGraphicsItem *candidate : scene->items()) {
            auto *component = dynamic_cast<WysiwygComponent *>(candidate);
            if (component && dynamic_cast<Data *>(component->getComponentData()))
                item = component;
        }
        return item;
    }

private:
    std::unique_ptr<TempHome> home;
    std::unique_ptr<ModalAnswers> answers;
};
