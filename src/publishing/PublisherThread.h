#pragma once

#include "publishing/Publisher.h"

#include <QMutex>
#include <QThread>

struct PublicationRequest;

// Carries one publication run out of the interface thread and relays every signal of its
// publisher under the same name, so that the dialog talks to this object only.
class PublisherThread : public QThread
{
    Q_OBJECT

public:
    PublisherThread(QObject *parent, PublicationRequest *request);
    ~PublisherThread() override;

    // Creates the publisher, runs the start of the run here and the rest in the thread;
    // false when a run was already started.
    bool startPublisher();
    void abort();

    int getStatus() const;
    qint64 getTotalBytes() const;
    qint64 getGeneratedBytes() const;
    QString getLastErrorText() const;
    Publisher *getPublisher() const { return publisher; }

signals:
    void publisherStarted();
    void publisherFinished(bool ok);
    void busyChanged(bool busy);
    void stateChanged(Publisher::State state);
    void statusChanged(Publisher::Status status);
    void transfertStarted(const PublishedElementInfo &element);
    void bytesUploaded(const QString &name, qint64 done, qint64 total);
    void transfertFinished(const PublishedElementInfo &element);
    void resourceRemoved(const PublishedElementInfo &element);
    void message(const QString &text);
    void generalInformations(const QString &text);
    void informations(const QString &text);
    void consoleInformations(const QString &text);
    void generationProgress(const QString &text, int value, int maximum);

protected:
    void run() override;
    // Makes the publisher of the run; tests give it another generation step.
    virtual Publisher *createPublisher();

    PublicationRequest *request = nullptr;

private:
    QMutex mutex;
    Publisher *publisher = nullptr;
};
