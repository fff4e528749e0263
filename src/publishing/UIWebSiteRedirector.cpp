/*
 * Runs a WebSiteRedirectorThread from a dialog, relays its question to the user and shows its log
 * and result. The constructor connects and starts the thread; its finished signal clicks the Abort
 * button, so on_dbbButtons_clicked() presents the result for a natural end and for a user's abort
 * alike. Closing a dialog whose thread still runs asks that thread to stop first.
 */
#include "publishing/UIWebSiteRedirector.h"

#include "publishing/WebSiteRedirectorThread.h"
#include "util/DvBrowserLauncher.h"
#include "widgets/DetailledView.h"
#include "widgets/StylizedMessageBox.h"

#include "ui_UIWebSiteRedirector.h"

#include <QMovie>
#include <QPushButton>
#include <QTextCursor>

UIWebSiteRedirector::UIWebSiteRedirector(const WebSiteEntry &site, const WebSpace &webSpace, QWidget *parent)
    : QDialog(parent)
    , form(std::make_unique<Ui::UIWebSiteRedirector>())
{
    form->setupUi(this);
    form->dvDetails->setDetailWidget(form->tbLog);

    loadingMovie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    loadingMovie->start();
    form->lLoading->clear();
    form->lLoading->setMovie(loadingMovie);

    thread = new WebSiteRedirectorThread(site, webSpace, this);
    // The thread sends its question as a signal and gets the answer back through
    // setUserConfirmation(), so the message box opens in the dialog's thread.
    connect(thread, &WebSiteRedirectorThread::requestUserConfirmation, this,
            &UIWebSiteRedirector::internal_requestUserConfirmation);
    connect(thread, &WebSiteRedirectorThread::appendLog, this, &UIWebSiteRedirector::appendLog);
    // The end of the run shows through the same path as a click on Abort; once Abort is
    // disabled, that click changes nothing.
    connect(thread, &QThread::finished, form->dbbButtons->button(QDialogButtonBox::Abort), &QAbstractButton::click);

    thread->start(QThread::InheritPriority);
    // Setting the buttons after start() is early enough: finished is emitted in the other thread
    // and queued, so its click is handled after this constructor has returned.
    form->dbbButtons->button(QDialogButtonBox::Close)->setEnabled(false);
    form->dbbButtons->button(QDialogButtonBox::Abort)->setEnabled(true);
}

// Defined here, where the generated form class is complete; unique_ptr needs that to delete it.
UIWebSiteRedirector::~UIWebSiteRedirector() = default;

void UIWebSiteRedirector::on_lState_linkActivated(const QString &link)
{
    DvBrowserLauncher::launch(link, true);
}

void UIWebSiteRedirector::appendLog(const QString &text, bool newLine)
{
    QTextCursor cursor = form->tbLog->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    // Log lines are plain text (the back-end's error texts among them).
    if (newLine && !form->tbLog->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    form->tbLog->setTextCursor(cursor);
}

void UIWebSiteRedirector::internal_requestUserConfirmation(const QString &message)
{
    const int answer = StylizedMessageBox::question(window(), tr("Confirmation requested..."), message, QString(),
                                                    QString(), QDialogButtonBox::Yes | QDialogButtonBox::No,
                                                    QDialogButtonBox::No);
    // No is the default button, and an answer other than Yes is passed on as a refusal.
    thread->setUserConfirmation(answer == QDialogButtonBox::Yes);
}

void UIWebSiteRedirector::on_dbbButtons_clicked(QAbstractButton *button)
{
    if (button == form->dbbButtons->button(QDialogButtonBox::Close)) {
        reject();
        return;
    }
    if (button != form->dbbButtons->button(QDialogButtonBox::Abort))
        return;

    // When the click comes from finished, isRunning() is already false, so a run that ended by
    // itself is not aborted.
    if (thread->isRunning())
        thread->abort();
    form->dbbButtons->button(QDialogButtonBox::Close)->setEnabled(true);
    form->dbbButtons->button(QDialogButtonBox::Abort)->setEnabled(false);

    // Removes the animation, so that a still picture can take its place.
    form->lLoading->clear();
    const bool succeeded = thread->isSucceeded();
    if (!succeeded)
        form->lLoading->setPixmap(QPixmap(QStringLiteral(":/mod_backup/failed.png")));

    // Tested before the error case, since a run that was stopped would otherwise be reported as
    // failed.
    if (thread->isAborted()) {
        form->lState->setText(tr("Abort by user."));
    } else if (!succeeded) {
        form->lState->setText(tr("An error occurred, see details for more information."));
    } else {
        form->lLoading->setPixmap(QPixmap(QStringLiteral(":/mod_backup/ok.png")));
        // The URL lands inside an href attribute, so it is escaped: "&" becomes "&amp;", and a
        // quote cannot end the attribute.
        form->lState->setText(
            tr("Redirection succesfully applied,<br /> click <a href=\"%1\">here</a> to access your Web site.")
                .arg(thread->getIndexUrl().toHtmlEscaped()));
    }
}

void UIWebSiteRedirector::reject()
{
    // Close is enabled right after an abort, so the thread may still be running here and is then
    // asked once more.
    if (thread->isRunning())
        thread->abort();
    QDialog::reject();
}
