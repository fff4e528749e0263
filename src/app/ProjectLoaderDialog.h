#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

class ProjectLoaderThread;
class QMovie;
class QTimer;
class WebProject;
namespace Ui {
class ProjectLoaderDialog;
}

// The small modal box shown while a site's pages are read: an animation, a progress bar and the
// current step. It closes by itself when the reading has finished; the user cannot stop it.
class ProjectLoaderDialog : public QDialog
{
    Q_OBJECT

public:
    ProjectLoaderDialog(QWidget *parent, WebProject *project, bool regenerate, const QString &language,
                        bool threaded);
    ~ProjectLoaderDialog() override;

    ProjectLoaderThread *loaderThread() const;

public slots:
    void reject() override;
    void onThreadFinished();
    void onLoadingProgress(int step, int count);
    void onMessageProgress(const QString &text);

private:
    void showPendingProgress();

    std::unique_ptr<Ui::ProjectLoaderDialog> form;
    QTimer *progressTimer = nullptr;
    int pendingStep = 0;
    int pendingCount = -1;
    QPointer<ProjectLoaderThread> thread;
    QPointer<QMovie> movie;
};
