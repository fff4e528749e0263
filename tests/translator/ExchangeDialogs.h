#pragma once
// Answers the translation editor's file choosers and message boxes during the exchange flows:
// each chooser gets the next queued file name (an empty name cancels it) and each box is recorded
// as "title|main text"; questions take the queued answers in order (No when none is left).

#include "widgets/StylizedMessageBox.h"

#include "support/ModalAnswers.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QStringList>

#include <deque>

class ExchangeDialogs
{
public:
    explicit ExchangeDialogs(std::deque<QString> files = {}, std::deque<QDialogButtonBox::StandardButton> answers = {})
        : m_files(std::move(files))
        , m_answers(std::move(answers))
        , m_scope([this](QDialog *dialog) { return answer(dialog); })
    {
    }

    QStringList boxes;
    // What each chooser showed: "caption|start name|filters".
    QStringList choosers;
    // Default button of each question.
    QList<QDialogButtonBox::StandardButton> questionDefaults;

private:
    int answer(QDialog *dialog)
    {
        if (auto *chooser = qobject_cast<QFileDialog *>(dialog)) {
            choosers << chooser->windowTitle() + QLatin1Char('|') + chooser->selectedFiles().value(0)
                    + QLatin1Char('|') + chooser->nameFilters().join(QLatin1String(";;"));
            const QString file = m_files.empty() ? QString() : m_files.front();
            if (!m_files.empty())
                m_files.pop_front();
            if (file.isEmpty())
                return QDialog::Rejected;
            chooser->selectFile(file);
            return QDialog::Accepted;
        }
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return 0;
        boxes << box->windowTitle() + QLatin1Char('|') + box->mainText();
        QDialogButtonBox::StandardButton choice = QDialogButtonBox::Ok;
        if (QPushButton *yes = box->buttonBox()->button(QDialogButtonBox::Yes)) {
            questionDefaults << (yes->isDefault() ? QDialogButtonBox::Yes
                                 : box->buttonBox()->button(QDialogButtonBox::No)->isDefault()
                                     ? QDialogButtonBox::No
                                     : QDialogButtonBox::NoButton);
            choice = m_answers.empty() ? QDialogButtonBox::No : m_answers.front();
            if (!m_answers.empty())
                m_answers.pop_front();
        }
        box->buttonBox()->button(choice)->click();
        return choice;
    }

    std::deque<QString> m_files;
    std::deque<QDialogButtonBox::StandardButton> m_answers;
    ModalAnswers m_scope;
};

// Collects the warnings written while it lives.
class WarningLog
{
public:
    WarningLog() { s_lines.clear(); m_previous = qInstallMessageHandler(&WarningLog::handle); }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg)
            s_lines << text;
    }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
