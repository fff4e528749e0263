#pragma once

// Answers the program's modal dialogs and menus for the life of a scope, so no test blocks.

#include "widgets/ModalRunner.h"

#include <utility>

class ModalAnswers
{
public:
    explicit ModalAnswers(ModalRunner::DialogHandler dialogs,
                          ModalRunner::MenuHandler menus = ModalRunner::MenuHandler())
        : previousDialogs(ModalRunner::setDialogHandler(std::move(dialogs)))
        , previousMenus(ModalRunner::setMenuHandler(std::move(menus)))
    {
    }
    ~ModalAnswers()
    {
        ModalRunner::setDialogHandler(previousDialogs);
        ModalRunner::setMenuHandler(previousMenus);
    }
    ModalAnswers(const ModalAnswers &) = delete;
    ModalAnswers &operator=(const ModalAnswers &) = delete;

private:
    ModalRunner::DialogHandler previousDialogs;
    ModalRunner::MenuHandler previousMenus;
};

// A dialog handler that refuses every dialog.
inline int rejectEveryDialog(QDialog *)
{
    return 0;
}
