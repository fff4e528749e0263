/*
 * A handler given to ModalAnswers notes the texts of a StylizedMessageBox in shown and clicks one
 * of its buttons, so a test needs no user. A box with a Yes button counts as a question and takes
 * one queued answer; another gets Ok and leaves the queue alone.
 */
#pragma once
// Answers the translation editor's message boxes: records each as "main|info" and answers its
// questions in order (No when no answer is left).

#include "widgets/StylizedMessageBox.h"

#include "support/ModalAnswers.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStringList>

#include <deque>

class EditorBoxes
{
public:
    explicit EditorBoxes(std::deque<QDialogButtonBox::StandardButton> answers = {})
        : m_answers(std::move(answers))
        , m_scope([this](QDialog *dialog) { return answer(dialog); })
    {
    }
    QStringList shown;

private:
    int answer(QDialog *dialog)
    {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return 0;
        shown << box->mainText() + QLatin1Char('|') + box->infoText();
        QDialogButtonBox::StandardButton choice = QDialogButtonBox::Ok;
        if (box->buttonBox()->button(QDialogButtonBox::Yes)) {
            choice = m_answers.empty() ? QDialogButtonBox::No : m_answers.front();
            if (!m_answers.empty())
                m_answers.pop_front();
        }
        // A queued answer must name a button the box holds, since button() returns null for one it
        // lacks.
        box->buttonBox()->button(choice)->click();
        return 0;
    }

    std::deque<QDialogButtonBox::StandardButton> m_answers;
    // Declared last, so it is built after the queue and list its handler uses and destroyed before
    // them.
    ModalAnswers m_scope;
};
