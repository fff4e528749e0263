#include "publishing/PublisherThread.h"

#include <QMutexLocker>

#include <openssl/crypto.h>

PublisherThread::PublisherThread(QObject *parent, PublicationRequest *publicationRequest)
    : QThread(parent)
    , request(publicationRequest)
{
}

PublisherThread::~PublisherThread()
{
    if (isRunning())
        abort();
    if (isRunning())
        wait();
    delete publisher;
    publisher = nullptr;
}

Publisher *PublisherThread::createPublisher()
{
    return new Publisher(nullptr, request);
}

bool PublisherThread::startPublisher()
{
    if (publisher)
        return false;
    publisher = createPublisher();

    qRegisterMetaType<Publisher::State>("Publisher::State");
    qRegisterMetaType<Publisher::Status>("Publisher::Status");
    qRegisterMetaType<PublishedElementInfo>("PublishedElementInfo");

    connect(publisher, &Publisher::publisherStarted, this, &PublisherThread::publisherStarted);
    connect(publisher, &Publisher::publisherFinished, this, &PublisherThread::publisherFinished);
    connect(publisher, &Publisher::busyChanged, this, &PublisherThread::busyChanged);
    connect(publisher, &Publisher::stateChanged, this, &PublisherThread::stateChanged);
    connect(publisher, &Publisher::statusChanged, this, &PublisherThread::statusChanged);
    connect(publisher, &Publisher::transfertStarted, this, &PublisherThread::transfertStarted);
    connect(publisher, &Publisher::bytesUploaded, this, &PublisherThread::bytesUploaded);
    connect(publisher, &Publisher::transfertFinished, this, &PublisherThread::transfertFinished);
    connect(publisher, &Publisher::resourceRemoved, this, &PublisherThread::resourceRemoved);
    connect(publisher, &Publisher::message, this, &PublisherThread::message);
    connect(publisher, &Publisher::generalInformations, this, &PublisherThread::generalInformations);
    connect(publisher, &Publisher::informations, this, &PublisherThread::informations);
    connect(publisher, &Publisher::consoleInformations, this, &PublisherThread::consoleInformations);
    connect(publisher, &Publisher::generationProgress, this, &PublisherThread::generationProgress);

    publisher->doTraitment_1();
    // The transfers run, and wait on the server, in the run's own thread: the window that
    // started it stays free whatever the link's speed. The run destroys the back-end there.
    publisher->moveBackEndToThread(this);
    start(QThread::InheritPriority);
    return true;
}

void PublisherThread::run()
{
    publisher->doTraitment_2();
    // The run's OpenSSL state (its TLS connections, the sealing of its marker) goes here, before
    // anyone waiting for the thread is woken: left to the thread's own end, it could be freed
    // again by the clean-up of a program that ends meanwhile.
    OPENSSL_thread_stop();
}

void PublisherThread::abort()
{
    QMutexLocker lock(&mutex);
    if (isRunning() && publisher)
        publisher->abort();
}

int PublisherThread::getStatus() const
{
    return publisher ? int(publisher->getStatus()) : int(Publisher::NoStatus);
}

qint64 PublisherThread::getTotalBytes() const
{
    return publisher ? publisher->getTotalBytes() : 0;
}

qint64 PublisherThread::getGeneratedBytes() const
{
    return publisher ? publisher->getGeneratedBytes() : 0;
}

QString PublisherThread::getLastErrorText() const
{
    return publisher ? publisher->getLastErrorText() : QString();
}
