/*
 * Follows one run of a copier in a window and lets the user answer its questions. When a run
 * starts from idle, the pending requests are recorded with their paths and sizes. The copier's
 * signals then adjust shared counters, and one refresh method turns these into labels, bars, speed
 * and remaining time. An error that stops the copier opens a question, and the answer goes back as
 * a call on the copier. The recording has to come before the signals of single requests, since
 * those look up and correct the recorded entries.
 */
#include "backup/QtCopyDialog.h"

#include "backup/QtOtherDialog.h"
#include "backup/QtOverwriteDialog.h"
#include "ui_QtCopyDialog.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QTime>
#include <QTimer>

namespace {

// What was counted for a request when the run began, kept so that the same size can be taken out
// of the total later.
struct RequestEntry
{
    QString source;
    QString destination;
    qint64 size = 0;
};

} // namespace

struct QtCopyDialogPrivate
{
    QtCopyDialog *dialog = nullptr;
    // Turns null if the copier is deleted first, so the slots test it before they use it.
    QPointer<QtFileCopier> copier;
    bool autoClose = false;
    QTimer *showTimer = nullptr;
    QElapsedTimer elapsedTime;
    QMap<int, RequestEntry> entries;
    int finishedCount = 0;
    // An estimate: it is corrected when a request starts with another size and again when it
    // finishes.
    qint64 totalBytes = 0;
    // Bytes of the running request alone; they move to doneBytes once it finishes without error.
    qint64 currentProgress = 0;
    qint64 doneBytes = 0;
    qint64 currentElapsed = 0;
    qint64 finishedElapsed = 0;
    int dirCount = 0;
    int finishedDirs = 0;
    // The request whose paths are on display, or -1 before the first one of a run has started.
    int shownId = -1;
    Ui_QtCopyDialog ui;
};

QtCopyDialog::QtCopyDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), d(new QtCopyDialogPrivate)
{
    d->dialog = this;
    d->ui.setupUi(this);
    connect(d->ui.cancelButton, &QPushButton::clicked, this, &QtCopyDialog::reject);
    connect(d->ui.closeButton, &QPushButton::clicked, this, &QtCopyDialog::reject);
    d->showTimer = new QTimer(this);
    // A run that ends within two seconds never brings the window up, unless a question does so
    // earlier.
    d->showTimer->setInterval(2000);
    d->showTimer->setSingleShot(true);
    connect(d->showTimer, &QTimer::timeout, this, &QtCopyDialog::showDialog);
}

QtCopyDialog::QtCopyDialog(QtFileCopier *copier, QWidget *parent, Qt::WindowFlags flags)
    : QtCopyDialog(parent, flags)
{
    setFileCopier(copier);
}

QtCopyDialog::~QtCopyDialog()
{
    delete d;
}

void QtCopyDialog::setFileCopier(QtFileCopier *copier)
{
    if (copier == d->copier)
        return;
    // Entries are collected only at the change from idle to busy, so a copier taken on in the
    // middle of a run would have no sizes or paths here.
    if (copier && copier->state() != QtFileCopier::Idle)
        return;
    // Signals of the former copier would otherwise change the counters with ids that belong to
    // another run.
    if (d->copier)
        disconnect(d->copier, nullptr, this, nullptr);
    d->copier = copier;
    if (!copier)
        return;
    connect(copier, &QtFileCopier::error, this, &QtCopyDialog::error);
    connect(copier, &QtFileCopier::stateChanged, this, &QtCopyDialog::stateChanged);
    connect(copier, &QtFileCopier::started, this, &QtCopyDialog::started);
    connect(copier, &QtFileCopier::done, this, &QtCopyDialog::done);
    connect(copier, &QtFileCopier::dataTransferProgress, this, &QtCopyDialog::dataTransferProgress);
    connect(copier, &QtFileCopier::finished, this, &QtCopyDialog::finished);
    connect(copier, &QtFileCopier::canceled, this, &QtCopyDialog::canceled);
}

QtFileCopier *QtCopyDialog::fileCopier() const
{
    return d->copier;
}

int QtCopyDialog::minimumDuration() const
{
    return d->showTimer->interval();
}

void QtCopyDialog::setMinimumDuration(int ms)
{
    d->showTimer->setInterval(ms);
}

bool QtCopyDialog::autoClose() const
{
    return d->autoClose;
}

void QtCopyDialog::setAutoClose(bool on)
{
    d->autoClose = on;
}

// Cancels what is still running or queued, then hides the window; both buttons lead here.
void QtCopyDialog::reject()
{
    // Requests the worker has not taken yet leave the copier idle: they are canceled as well.
    if (d->copier && (d->copier->state() != QtFileCopier::Idle || !d->copier->pendingIds().isEmpty()))
        d->copier->cancelAll();
    QDialog::reject();
}

// Starts the books of a new run from the copier's pending requests. Two files of 300 and 700 bytes
// and one directory give three entries, a dirCount of 1 and a total of 1000 bytes.
void QtCopyDialog::registerRun()
{
    d->finishedCount = 0;
    d->totalBytes = 0;
    d->currentProgress = 0;
    d->doneBytes = 0;
    d->currentElapsed = 0;
    d->finishedElapsed = 0;
    d->dirCount = 0;
    d->finishedDirs = 0;
    d->shownId = -1;
    d->entries.clear();
    if (d->copier) {
        const QList<int> ids = d->copier->pendingIds();
        for (int id : ids) {
            RequestEntry entry;
            entry.source = d->copier->sourceFilePath(id);
            entry.destination = d->copier->destinationFilePath(id);
            entry.size = QFileInfo(entry.source).size();
            // A directory has a size of its own on disk but transfers no bytes, so it must not add
            // to the total.
            if (d->copier->isDir(id)) {
                entry.size = 0;
                ++d->dirCount;
            }
            d->entries.insert(id, entry);
            d->totalBytes += entry.size;
        }
    }
    showProgress();
}

// Puts the refresh off to the event loop, so that it reads the counters after the calling slot has
// finished with them.
void QtCopyDialog::postRefresh()
{
    QTimer::singleShot(0, this, &QtCopyDialog::showProgress);
}

void QtCopyDialog::showProgress()
{
    Ui_QtCopyDialog &ui = d->ui;
    const int filesTotal = d->entries.size() - d->dirCount;
    // finishedCount includes directories, which have a label of their own.
    const int filesDone = d->finishedCount - d->finishedDirs;
    ui.filesLabel->setText(tr("%1 / %2 files").arg(filesDone).arg(filesTotal));
    if (d->dirCount > 0)
        ui.dirsLabel->setText(tr("%1 / %2 dirs").arg(d->finishedDirs).arg(d->dirCount));
    else
        ui.dirsLabel->clear();

    const qint64 done = d->doneBytes + d->currentProgress;
    const qint64 total = d->totalBytes;
    const qint64 elapsed = d->finishedElapsed + d->currentElapsed;
    ui.completedLabel->setText(tr("%1 of %2 completed").arg(sizeToText(done), sizeToText(total)));
    // Rounded to the nearest whole: 666 of 1000 bytes give 66.6 + 0.5, cut to 67. A run without
    // bytes, such as one of empty files, counts as complete and avoids a division by zero.
    const int percent = total <= 0 ? 100 : int(static_cast<long double>(done) * 100 / total + 0.5L);
    ui.totalProgressBar->setValue(percent);
    const QString status =
        d->copier && d->copier->state() != QtFileCopier::Idle ? tr("Copying...") : tr("Done");
    setWindowTitle(tr("%1% of %2 (%3)").arg(percent).arg(sizeToText(total), status));
    // Elapsed time is in milliseconds, hence the factor: 5000 bytes in 2000 ms make 2500 per
    // second.
    const QString speed = elapsed <= 0
                              ? sizeToText(0)
                              : sizeToText(qint64(static_cast<long double>(done) * 1000 / elapsed));
    QString remaining = QStringLiteral("00:00:00");
    if (done > 0) {
        // Assumes the average speed so far holds: 250 of 1000 bytes in 2000 ms predict 8000 ms in
        // all, so 6000 remain.
        const qint64 ms = qint64(static_cast<long double>(total) * elapsed / done - elapsed + 0.5L);
        // A time of day: it wraps after 24 hours.
        remaining = QTime(0, 0).addMSecs(int(((ms % 86400000) + 86400000) % 86400000)).toString(QStringLiteral("hh:mm:ss"));
    }
    ui.remainingLabel->setText(tr("%1/s ( %2 remaining )").arg(speed, remaining));

    if (d->shownId == -1) {
        ui.currentProgressBar->setValue(0);
        ui.sourceLineEdit->clear();
        ui.destLineEdit->clear();
        return;
    }
    const RequestEntry &entry = d->entries[d->shownId];
    // Without a copier the request shown can no longer be followed: it counts as finished.
    if (!d->copier || d->copier->currentId() == -1)
        ui.currentProgressBar->setValue(100);
    else if (entry.size > 0)
        ui.currentProgressBar->setValue(int(static_cast<long double>(d->currentProgress) * 100 / entry.size + 0.5L));
    else
        ui.currentProgressBar->setValue(0);
    ui.sourceLineEdit->setText(entry.source);
    ui.destLineEdit->setText(entry.destination);
}

void QtCopyDialog::showDialog()
{
    setVisible(true);
    raise();
}

// Makes the request the one on display and reads its size again, as the file may have changed
// since it was recorded: 100 bytes that are now 150 raise the total by 50. Children of a folder
// moved by a rename are reported after the rename, so their source reads as 0 here; finished()
// adds their bytes back.
void QtCopyDialog::started(int id)
{
    d->elapsedTime.start();
    d->currentElapsed = 0;
    d->shownId = id;
    d->currentProgress = 0;
    RequestEntry &entry = d->entries[id];
    const QFileInfo info(entry.source);
    const qint64 size = info.isDir() ? 0 : info.size();
    if (size != entry.size) {
        d->totalBytes += size - entry.size;
        entry.size = size;
    }
    postRefresh();
}

void QtCopyDialog::dataTransferProgress(int, qint64 progress)
{
    d->currentElapsed = d->elapsedTime.isValid() ? d->elapsedTime.elapsed() : 0;
    // The value is the count for the whole file so far, not an increment, so it replaces the last
    // one.
    d->currentProgress = progress;
    postRefresh();
}

void QtCopyDialog::finished(int id, bool error)
{
    ++d->finishedCount;
    if (d->copier && d->copier->isDir(id))
        ++d->finishedDirs;
    // The expected size gives way to the bytes really transferred. With 100 expected and 80
    // copied, a total of 1000 becomes 980 and doneBytes grows by 80; after an error the request
    // leaves the total altogether.
    d->totalBytes -= d->entries[id].size;
    if (error) {
        skipDirectoryChildren(id);
    } else {
        d->finishedElapsed += d->currentElapsed;
        d->doneBytes += d->currentProgress;
        d->totalBytes += d->currentProgress;
    }
    const int current = d->copier ? d->copier->currentId() : -1;
    // Without a next request the finished one stays on display, since -1 would clear the paths.
    d->shownId = current >= 0 ? current : id;
    d->currentElapsed = 0;
    d->currentProgress = 0;
    postRefresh();
}

// Counts everything below a failed directory as finished, level by level, and takes its sizes out
// of the total. The worker drops the descendants of a canceled directory from its queue without a
// finished signal for each.
void QtCopyDialog::skipDirectoryChildren(int id)
{
    if (!d->copier || !d->copier->isDir(id))
        return;
    const QList<int> children = d->copier->entryList(id);
    for (int child : children) {
        ++d->finishedCount;
        d->totalBytes -= d->entries[child].size;
        if (d->copier->isDir(child)) {
            ++d->finishedDirs;
            skipDirectoryChildren(child);
        }
    }
}

// The worker clears its queue on a cancel of everything and sends one signal for all, so the
// requests left are counted as finished here and the total shrinks to the bytes of completed ones.
void QtCopyDialog::canceled()
{
    d->totalBytes = d->doneBytes;
    d->finishedDirs = d->dirCount;
    d->finishedCount = d->entries.size();
    showProgress();
}

void QtCopyDialog::stateChanged(QtFileCopier::State state)
{
    if (state == QtFileCopier::Busy) {
        // Tells a new run from one that goes on after a question, which must keep its counters.
        // This relies on the copier still answering Idle from state() while the signal already
        // says Busy.
        if (d->copier && d->copier->state() == QtFileCopier::Idle) {
            registerRun();
            showProgress();
            d->showTimer->start();
        }
        // Measured afresh on each return to busy, so the time the user took to answer does not
        // lower the speed.
        d->elapsedTime.start();
        d->ui.cancelButton->setEnabled(true);
        d->ui.closeButton->setEnabled(false);
    } else if (state == QtFileCopier::Idle) {
        d->showTimer->stop();
        showProgress();
        // Set after showProgress(), whose own title depends on what state() answers at this
        // moment.
        setWindowTitle(tr("100% of %1 (Done)").arg(sizeToText(d->totalBytes)));
        d->ui.cancelButton->setEnabled(false);
        d->ui.closeButton->setEnabled(true);
    } else {
        d->showTimer->stop();
        d->ui.cancelButton->setEnabled(true);
        d->ui.closeButton->setEnabled(false);
    }
}

void QtCopyDialog::done(bool)
{
    // The result is ignored: with autoClose on, the window also closes after a run with errors.
    if (d->autoClose)
        accept();
}

void QtCopyDialog::error(int id, QtFileCopier::Error code, bool stopped)
{
    // Only an error that stopped the copier waits for an answer; the others are reports.
    if (!stopped)
        return;
    // A copy, because the question runs its own event loop, in which other slots may change the
    // entries.
    const RequestEntry entry = d->entries[id];
    showProgress();
    showDialog();
    // Kept apart from d->copier, so that the answer reaches the copier that asked, or nobody if it
    // is deleted while the question is open.
    QPointer<QtFileCopier> copier = d->copier;
    int answer = -1;
    if (code == QtFileCopier::DestinationExists) {
        QtOverwriteDialog question(this);
        answer = question.askOverwrite(entry.source, entry.destination);
    } else {
        QString message;
        switch (code) {
        case QtFileCopier::SourceDoesNotExist: message = tr("Source doesn't exist."); break;
        case QtFileCopier::SourceIsDirectory: message = tr("Source file is a directory. Omitting source directory."); break;
        case QtFileCopier::SourceIsFile: message = tr("Source directory is a file. Omitting source file."); break;
        case QtFileCopier::DestinationPathDoesNotExist: message = tr("Path to destination does not exist."); break;
        case QtFileCopier::CannotCreateDestinationDirectory: message = tr("Cannot create destination directory."); break;
        case QtFileCopier::CannotOpenSourceFile: message = tr("Cannot open source file. Please check permissions."); break;
        case QtFileCopier::CannotOpenDestinationFile: message = tr("Cannot open destination file. Please check permissions."); break;
        case QtFileCopier::CannotRemoveDestinationFile: message = tr("Force: Cannot remove destination file."); break;
        case QtFileCopier::CannotCreateSymbolicLink: message = tr("Cannot create symbolic link targeting to source."); break;
        case QtFileCopier::CannotReadSourceFile: message = tr("Cannot read source file."); break;
        case QtFileCopier::CannotWriteDestinationFile: message = tr("Cannot write destination file."); break;
        case QtFileCopier::CannotRemoveSource: message = tr("Cannot remove source."); break;
        default: message = tr("Error code: %1").arg(int(code)); break;
        }
        QtOtherDialog question(this);
        answer = question.askRetry(entry.source, entry.destination, tr("Copy Warning"), message);
        // Retry is 3 here; the copier's answers below follow the overwrite dialog's numbering.
        if (answer == 3)
            answer = -1;
    }
    if (!copier)
        return;
    switch (answer) {
    case 0:
        // The cancel only marks the requests and does not wake the waiting worker; retry() does,
        // and the new attempt then ends at its cancel check. The other way round, the worker could
        // begin copying again before the mark is set.
        copier->cancelAll();
        copier->retry();
        break;
    case 1: copier->skip(); break;
    case 2: copier->skipAll(); break;
    case 3: copier->overwrite(); break;
    case 4: copier->overwriteAll(); break;
    // Also taken for -1; if the cause is still there, the same question comes again.
    default: copier->retry(); break;
    }
}
