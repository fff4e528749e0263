#pragma once

// The dialog answers that main-window tests share.

#include "app/ApplicationSettings.h"
#include "widgets/StylizedMessageBox.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"

#include <QDialogButtonBox>
#include <QStringList>

#include <functional>
#include <memory>

// Answers the window's start as `user` names it (read at each dialog, so a test may set it
// later), then notes every other dialog's class in `opened` when given and answers it with
// `answer`, rejecting it without one. Message boxes are confirmed unless told otherwise. The
// settings forget the last user and window, so that each test starts the window anew.
inline std::unique_ptr<ModalAnswers> mainWindowAnswers(const QString &user, const std::function<int(QDialog *)> &answer,
                                                      QStringList *opened = nullptr, bool confirmMessageBoxes = true)
{
    auto handler = std::make_unique<ModalAnswers>(
        [&user, &answer, opened, confirmMessageBoxes](QDialog *dialog) {
            int choices = 0;
            int result = QDialog::Rejected;
            if (answerStartDialog(dialog, user, choices, result))
                return result;
            if (opened)
                *opened << QString::fromLatin1(dialog->metaObject()->className());
            if (confirmMessageBoxes && qobject_cast<StylizedMessageBox *>(dialog))
                return int(QDialogButtonBox::Ok);
            return answer ? answer(dialog) : int(QDialog::Rejected);
        },
        [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setRecentUser(QString());
    settings->setWindowGeometry(QByteArray());
    return handler;
}
