#pragma once

#include <QString>
#include <QThread>

class WebProject;

// Reads every page and template of a site that was just opened, rebuilds its references and, when
// asked, prepares a total regeneration. Runs while the loader dialog keeps the editor away from the
// project; it creates no widget, no pixmap and no object with a parent in the GUI thread.
class ProjectLoaderThread : public QThread
{
    Q_OBJECT

public:
    // The dialog argument is not used: the thread has no parent.
    ProjectLoaderThread(QObject *dialog, WebProject *project, bool regenerate, const QString &language);

    // The work without a thread of its own, for a caller that waits anyway.
    void runInCallingThread() { run(); }

signals:
    void loadingProgress(int step, int count);
    void messageProgress(const QString &text);

protected:
    void run() override;

private:
    WebProject *project;
    QString language;
    bool regenerate;
};
