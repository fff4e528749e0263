#pragma once

#include "publishing/SitePublicationSettings.h"

#include <QMovie>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>

class VirtualFileSystem;

// Checks in a worker thread that a site's publication target can be reached and written: a small
// file is written at its root and removed again; every stage is reported by the signals below.
class AsyncConnectionTest : public QThread
{
    Q_OBJECT

public:
    explicit AsyncConnectionTest(QObject *parent = nullptr);
    ~AsyncConnectionTest() override;

    // Stops a running test; the labels learn of it at once, the worker at its next step.
    void abort();

    // The back-end of the run in progress; null between runs.
    QPointer<VirtualFileSystem> backEnd();

    static QString testFileName();

    // How long an FTP server that says nothing is waited for, from the next test on; 0 for the
    // back-end's own bound. Ignored while a test runs.
    void setSilenceLimit(int ms);

public slots:
    // Dropped while a test runs.
    void start(const QString &name, const SitePublicationSettings &settings);

signals:
    void error(const QString &error);
    void clearLabel();
    void setMovieLabel(QMovie *movie);
    void setTextLabel(const QString &text);
    void setCheckedButton(bool checked);
    void setTextButton(const QString &text);

protected slots:
    void internal_finished();

protected:
    void run() override;

private:
    void runTest();

    QMutex mutex;
    QMovie *animation = nullptr;
    QString name;
    SitePublicationSettings settings;
    QPointer<VirtualFileSystem> vfs;
    std::atomic<bool> aborted{false};
    int silenceLimitMs = 0;
};
