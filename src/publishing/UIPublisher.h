#pragma once

#include "publishing/Publisher.h"
#include "publishing/PublishedElementInfo.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

class PublisherThread;
class QAbstractButton;
class QCloseEvent;
class QMovie;
struct PublicationRequest;

namespace Ui {
class UIPublisher;
}

// Follows one publication or preview run: phase, file being sent, progress, console log and
// summary; Abort while the run goes on, Close afterwards. The run starts with the dialog.
class UIPublisher : public QDialog
{
    Q_OBJECT

public:
    UIPublisher(QWidget *parent, PublicationRequest *request);
    ~UIPublisher() override;

    PublisherThread *getPublisherThread() const { return publisherThread; }

signals:
    void openWebSite();

public slots:
    void appendLog(const QString &text, bool newLine = true);
    void lInformations_linkActivated(const QString &link);
    void internal_publisherStarted();
    void internal_publisherFinished(bool ok);
    void internal_busyChanged(bool busy);
    void internal_stateChanged(Publisher::State state);
    void internal_statusChanged(Publisher::Status status);
    void internal_transfertStarted(const PublishedElementInfo &element);
    void internal_bytesUploaded(const QString &name, qint64 done, qint64 total);
    void internal_transfertFinished(const PublishedElementInfo &element);
    void internal_resourceRemoved(const PublishedElementInfo &element);
    void internal_message(const QString &text);
    void internal_generalInformations(const QString &text);
    void internal_informations(const QString &text);
    void internal_consoleInformations(const QString &text);
    void internal_generationProgress(const QString &text, int value, int maximum);
    void on_dbbButtons_clicked(QAbstractButton *button);
    void updateGeometryRequested();
    void reject() override;

protected:
    // Runs the given thread (made for the request, reparented to the dialog) in place of a
    // fresh one; the public constructor passes a plain publisher thread.
    UIPublisher(QWidget *parent, PublicationRequest *request, PublisherThread *thread);

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool previewSucceeded() const;
    // Cancels the run, and says so until it has ended.
    void stop();
    void setProgressValue(qint64 bytes);

    std::unique_ptr<Ui::UIPublisher> form;
    PublicationRequest *request = nullptr;
    QPointer<PublisherThread> publisherThread;
    QString lastProgressName;
    qint64 lastProgressDone = 0;
    qint64 lastProgressTotal = 0;
    // The bar counts in bytes; above its int range it counts in steps of 2^progressShift bytes.
    qint64 progressBytes = 0;
    int progressShift = 0;
    QMovie *loadingMovie = nullptr;
    bool finished = false;
    bool placed = false;
};
