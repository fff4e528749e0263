/*
 * Shows how far the reading of a site has come and closes when it ends. The constructor creates
 * the loader thread and connects its signals before it starts, so no progress is lost. Step
 * numbers pass through a pending pair and a 40 ms timer before they reach the bar, while texts go
 * to the label directly.
 */
#include "app/ProjectLoaderDialog.h"

#include "app/ProjectLoaderThread.h"
#include "widgets/WidgetHelpers.h"

#include "ui_ProjectLoaderDialog.h"

#include <QMovie>
#include <QTimer>

ProjectLoaderDialog::ProjectLoaderDialog(QWidget *parent, WebProject *project, bool regenerate,
                                         const QString &language, bool threaded)
    : QDialog(parent, Qt::FramelessWindowHint)
    , form(new Ui::ProjectLoaderDialog)
{
    form->setupUi(this);
    setFixedDialogSize(this);
    form->frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    thread = new ProjectLoaderThread(this, project, regenerate, language);
    connect(thread.data(), &QThread::finished, this, &ProjectLoaderDialog::onThreadFinished);
    connect(thread.data(), &ProjectLoaderThread::loadingProgress, this, &ProjectLoaderDialog::onLoadingProgress);
    connect(thread.data(), &ProjectLoaderThread::messageProgress, this, &ProjectLoaderDialog::onMessageProgress);

    progressTimer = new QTimer(this);
    progressTimer->setSingleShot(true);
    progressTimer->setInterval(40);
    connect(progressTimer, &QTimer::timeout, this, &ProjectLoaderDialog::showPendingProgress);

    movie = new QMovie(this);
    movie->setFileName(QStringLiteral(":/images/loading.gif"));
    movie->start();
    form->label_movie->clear();
    form->label_movie->setMovie(movie);

    if (threaded) {
        thread->start(QThread::InheritPriority);
    } else {
        thread->runInCallingThread();
        // QThread emits finished only for a thread that was started, so here a timer closes the
        // box, one second after the work has returned.
        QTimer::singleShot(1000, this, &ProjectLoaderDialog::onThreadFinished);
    }
}

ProjectLoaderDialog::~ProjectLoaderDialog()
{
    // The thread has no parent: it goes with the dialog once it has finished.
    if (thread) {
        // Destroying a QThread that still runs aborts the program; for one never started, wait()
        // returns at once.
        thread->wait();
        delete thread.data();
    }
}

ProjectLoaderThread *ProjectLoaderDialog::loaderThread() const
{
    return thread.data();
}

void ProjectLoaderDialog::reject()
{
    // Escape and closing the window both end here, so the box stays while the thread works.
    if (thread && thread->isRunning())
        return;
    QDialog::reject();
}

void ProjectLoaderDialog::onThreadFinished()
{
    close();
}

void ProjectLoaderDialog::onLoadingProgress(int step, int count)
{
    // The bar repaints at once on every value; pages come faster than a screen shows them, so
    // the bar shows the latest step at most once per frame interval.
    pendingStep = step;
    pendingCount = count;
    // Example: step 5 at 0 ms is shown and starts the timer, 6 and 7 at 10 and 20 ms are only
    // stored, and the timeout at 40 ms shows 7.
    if (progressTimer->isActive())
        return;
    showPendingProgress();
    progressTimer->start();
}

void ProjectLoaderDialog::showPendingProgress()
{
    if (pendingCount < 0)
        return;
    form->progressBar->setRange(0, pendingCount - 1);
    form->progressBar->setValue(pendingStep);
    // -1 marks that nothing new waits, so a timeout without a newer step leaves the bar alone.
    pendingCount = -1;
}

void ProjectLoaderDialog::onMessageProgress(const QString &text)
{
    form->label->setText(text);
}
