/*
 * Shows a publication or preview run in a dialog and turns the run's signals into log lines,
 * labels and a progress bar. The constructor connects the slots to the PublisherThread and then
 * starts it; from there the signals drive the window until internal_publisherFinished() writes the
 * summary. The enabled state of the Close button doubles as the mark that the run has ended:
 * closeEvent() refuses to close while it is disabled and asks for an abort instead. After a
 * successful preview the dialog closes itself and emits openWebSite() on the way.
 */
#include "publishing/UIPublisher.h"

#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"
#include "publishing/PublisherThread.h"
#include "util/DvBrowserLauncher.h"
#include "util/FileSystemUtil.h"
#include "util/Translations.h"
#include "widgets/DetailledView.h"
#include "widgets/NamedLinkRegistry.h"
#include "widgets/WindowPlacement.h"

#include "ui_UIPublisher.h"

#include <QCloseEvent>
#include <QMovie>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>

#include <climits>

// The thread is made without a parent because the QDialog base does not exist yet while the
// arguments of the delegated constructor are evaluated; the other constructor adopts it in its
// body.
UIPublisher::UIPublisher(QWidget *parent, PublicationRequest *publicationRequest)
    : UIPublisher(parent, publicationRequest, new PublisherThread(nullptr, publicationRequest))
{
}

UIPublisher::UIPublisher(QWidget *parent, PublicationRequest *publicationRequest, PublisherThread *thread)
    : QDialog(parent)
    , form(std::make_unique<Ui::UIPublisher>())
    , request(publicationRequest)
{
    // From here the dialog owns the thread, which is deleted along with the dialog's other
    // children.
    thread->setParent(this);
    publisherThread = thread;

    loadingMovie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    loadingMovie->start();

    form->setupUi(this);
    if (request->Preview)
        form->lInformations->setText(tr("<b>Your Website is being prepared, please wait...</b>"));

    form->dvDetails->setDetailWidget(form->teConsole);
    form->dvDetails->setAutoResizeWindow(false);

    // Stays disabled until internal_publisherFinished(); closeEvent() reads this state to tell
    // whether the run still goes on.
    form->dbbButtons->button(QDialogButtonBox::Close)->setEnabled(false);

    form->lLoading->clear();
    form->lLoading->setMovie(loadingMovie);
    form->lCurrentFile->clear();
    form->lCurrentFileState->clear();

    // Connected by hand, since the slot's name lacks the on_ prefix by which setupUi() connects
    // on_dbbButtons_clicked().
    connect(form->lInformations, &QLabel::linkActivated, this, &UIPublisher::lInformations_linkActivated);

    // With Qt's default connection type a signal emitted in another thread is queued to the
    // dialog's thread, so these slots may touch widgets.
    connect(thread, &PublisherThread::publisherStarted, this, &UIPublisher::internal_publisherStarted);
    connect(thread, &PublisherThread::publisherFinished, this, &UIPublisher::internal_publisherFinished);
    connect(thread, &PublisherThread::busyChanged, this, &UIPublisher::internal_busyChanged);
    connect(thread, &PublisherThread::stateChanged, this, &UIPublisher::internal_stateChanged);
    connect(thread, &PublisherThread::statusChanged, this, &UIPublisher::internal_statusChanged);
    connect(thread, &PublisherThread::transfertStarted, this, &UIPublisher::internal_transfertStarted);
    connect(thread, &PublisherThread::bytesUploaded, this, &UIPublisher::internal_bytesUploaded);
    connect(thread, &PublisherThread::transfertFinished, this, &UIPublisher::internal_transfertFinished);
    connect(thread, &PublisherThread::resourceRemoved, this, &UIPublisher::internal_resourceRemoved);
    connect(thread, &PublisherThread::message, this, &UIPublisher::internal_message);
    connect(thread, &PublisherThread::generalInformations, this, &UIPublisher::internal_generalInformations);
    connect(thread, &PublisherThread::informations, this, &UIPublisher::internal_informations);
    connect(thread, &PublisherThread::consoleInformations, this, &UIPublisher::internal_consoleInformations);
    connect(thread, &PublisherThread::generationProgress, this, &UIPublisher::internal_generationProgress);

    // Automatic resizing is switched off above; the dialog sizes itself in this slot and keeps its
    // frame on the screen.
    connect(form->dvDetails, &DetailledView::updateGeometryRequested, this, &UIPublisher::updateGeometryRequested);

    // Started last: a signal sent before the connections above exist would be lost.
    thread->startPublisher();
}

UIPublisher::~UIPublisher()
{
    // The thread, a child, waits for its run as it is destroyed; what its publisher reports
    // meanwhile must not reach this half-destroyed dialog.
    if (publisherThread)
        publisherThread->disconnect(this);
    // This clears the pointer, not the object: the thread remains a child and is deleted by the
    // base class destructor, when form is already gone.
    publisherThread = nullptr;
}

// Adds text at the end of the console. With newLine false it continues the last line, which is how
// "index.html..." becomes "index.html...OK" once the transfer ends.
void UIPublisher::appendLog(const QString &text, bool newLine)
{
    QTextCursor cursor = form->teConsole->textCursor();
    cursor.movePosition(QTextCursor::End);
    // Lines are plain text: file names and server replies may hold markup characters.
    if (newLine && !form->teConsole->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    // textCursor() gave a copy, so the view's own cursor moves to the end only when it is set
    // back; ensureCursorVisible() then scrolls to the new text.
    form->teConsole->setTextCursor(cursor);
    form->teConsole->ensureCursorVisible();
}

void UIPublisher::lInformations_linkActivated(const QString &link)
{
    // "web_site" is a marker, not an address: it hands the opening over to whoever listens to
    // openWebSite() and closes the dialog. Other links are names that the registry turns into a
    // URL.
    if (link == QLatin1String("web_site")) {
        emit openWebSite();
        accept();
        return;
    }
    DvBrowserLauncher::launch(NamedLinkRegistry::url(link), true);
}

void UIPublisher::internal_publisherStarted()
{
    appendLog(QStringLiteral("*** ") + tr("Synchronization started"));
}

void UIPublisher::internal_busyChanged(bool busy)
{
    setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void UIPublisher::internal_stateChanged(Publisher::State state)
{
    QString text;
    switch (state) {
    case Publisher::Idle:
        text = QStringLiteral("IDLE");
        break;
    case Publisher::GeneratingWebsite:
        text = tr("Generating website");
        break;
    case Publisher::InitializingFiles:
        text = tr("Initializing files for publication");
        break;
    case Publisher::UpdatingFiles:
        text = tr("Updating files");
        break;
    }
    appendLog(QStringLiteral("*** ") + text);
    // The bar switches here from the step counts of internal_generationProgress() to bytes, so its
    // range and the running sum start afresh.
    if (state == Publisher::UpdatingFiles) {
        const qint64 total = publisherThread ? publisherThread->getTotalBytes() : 0;
        progressShift = 0;
        // Finds the smallest shift that fits the total into an int: 3,000,000,000 bytes exceed
        // INT_MAX (2,147,483,647), so the shift becomes 1 and the range ends at 1,500,000,000.
        // Smaller totals keep shift 0.
        while ((total >> progressShift) > INT_MAX)
            ++progressShift;
        progressBytes = 0;
        // A total of 0 gives the range 0 to 0, which QProgressBar shows as a busy indicator.
        form->pbProgress->setRange(0, int(total >> progressShift));
    }
}

// A status without a case here leaves text empty and writes no "***" line; the thread's last error
// text is logged in either case if there is one.
void UIPublisher::internal_statusChanged(Publisher::Status status)
{
    QString text;
    switch (status) {
    case Publisher::MacConnectionError:
        text = tr(".Mac Connection Error");
        break;
    case Publisher::AbortByUser:
        text = tr("Abort By User");
        break;
    case Publisher::Success:
        text = tr("Success");
        break;
    case Publisher::SuccessNothingToUpdate:
        text = tr("Success, Nothing To Update");
        break;
    case Publisher::Error:
        text = tr("Error");
        break;
    case Publisher::TimeOut:
        text = tr("Time Out");
        break;
    default:
        break;
    }
    if (!text.isEmpty())
        appendLog(QStringLiteral("*** ") + text);
    const QString error = publisherThread ? publisherThread->getLastErrorText() : QString();
    if (!error.isEmpty())
        appendLog(error);
}

namespace {

// A file as the log names it: its path in the site's folder on the target.
QString shownPath(const PublishedElementInfo &element, const PublicationRequest &request)
{
    // With the root "/www/site/" the remote path "/www/site/img/a.png" is shown as "img/a.png".
    // The match is a plain, case-sensitive prefix test.
    const QString &root = request.remoteSitePath;
    if (!root.isEmpty() && element.remotePath.startsWith(root))
        return element.remotePath.mid(root.size());
    // Outside the root, or without one, the element's id stands in, and the full remote path if
    // the id is empty too.
    return element.elementId.isEmpty() ? element.remotePath : element.elementId;
}

} // namespace

void UIPublisher::internal_transfertStarted(const PublishedElementInfo &element)
{
    const QString name = shownPath(element, *request);
    form->lCurrentFile->setText(tr("Sending File '%1'...").arg(name));
    // A placeholder until the first internal_bytesUploaded() for this file brings real sizes.
    form->lCurrentFileState->setText(QStringLiteral(".. / .."));
    // The line is left open on purpose: internal_transfertFinished() adds the result to it without
    // a line break.
    appendLog(name + QStringLiteral("..."));
}

void UIPublisher::setProgressValue(qint64 bytes)
{
    // The sum is kept in unshifted bytes, so the rounding of the shift does not pile up from one
    // report to the next.
    progressBytes = bytes;
    const qint64 scaled = bytes >> progressShift;
    form->pbProgress->setValue(int(qBound(qint64(INT_MIN), scaled, qint64(INT_MAX))));
}

// Turns per-file counts into a sum over the run; done is cumulative within a file. Reports of A at
// 100, A at 300 and B at 50 give 100, then 100 - 100 + 300 = 300, then 350. This relies on the
// reports of one file coming in a row, as just the last name is remembered.
void UIPublisher::internal_bytesUploaded(const QString &name, qint64 done, qint64 total)
{
    // A repeated identical report leaves the sum and the bar alone; the size label below is still
    // refreshed.
    if (name != lastProgressName || done != lastProgressDone || total != lastProgressTotal) {
        qint64 current = progressBytes;
        // Takes back what this file had already added, because done contains it again.
        if (name == lastProgressName)
            current -= lastProgressDone;
        current += done;
        lastProgressName = name;
        lastProgressDone = done;
        lastProgressTotal = total;
        setProgressValue(current);
    }
    form->lCurrentFileState->setText(
        QStringLiteral("%1 / %2").arg(FileSystemUtil::formatSize(done), FileSystemUtil::formatSize(total)));
}

void UIPublisher::internal_transfertFinished(const PublishedElementInfo &element)
{
    // A result that arrives after the summary would be glued to the summary's last log line.
    if (finished)
        return;
    appendLog(element.succeeded ? tr("OK") : tr("Failed"), false);
}

void UIPublisher::internal_resourceRemoved(const PublishedElementInfo &element)
{
    const QString name = shownPath(element, *request);
    const QString result =
        element.succeeded ? Translations::translateText("QDialogButtonBox", "OK") : tr("Failed");
    // Unlike a transfer, a deletion is reported once with its result, so name and outcome go into
    // one line.
    appendLog(tr("Deleting %1...%2").arg(name, result));
}

void UIPublisher::internal_message(const QString &text)
{
    appendLog(tr("Message: %1").arg(text));
}

void UIPublisher::internal_generalInformations(const QString &)
{
}

void UIPublisher::internal_informations(const QString &)
{
}

void UIPublisher::internal_consoleInformations(const QString &text)
{
    appendLog(text);
}

void UIPublisher::internal_generationProgress(const QString &text, int value, int maximum)
{
    form->lCurrentFile->setText(text);
    // The maximum goes first: QProgressBar ignores a value above its range, so step 12 of 20 would
    // be dropped while the maximum was still 10.
    form->pbProgress->setMaximum(maximum);
    form->pbProgress->setValue(value);
}

// Decides whether the dialog closes by itself and whether closing emits openWebSite(). It is false
// for a real publication; for a preview, NoStatus counts as success as well.
bool UIPublisher::previewSucceeded() const
{
    if (!request->Preview || !publisherThread)
        return false;
    const int status = publisherThread->getStatus();
    return status == Publisher::NoStatus || status == Publisher::Success || status == Publisher::SuccessNothingToUpdate;
}

// Ends the run in the window. The bool argument is not used; the outcome is read from the thread's
// status, and the summary is built from it.
void UIPublisher::internal_publisherFinished(bool)
{
    // Set before anything else, so that stop() no longer aborts and a late transfer result is no
    // longer logged.
    finished = true;
    WebProject::setCurrentProject(request->project);
    form->dbbButtons->button(QDialogButtonBox::Abort)->setEnabled(false);

    const QString size = FileSystemUtil::formatSize(publisherThread ? publisherThread->getGeneratedBytes() : 0);
    const int status = publisherThread ? publisherThread->getStatus() : int(Publisher::NoStatus);
    const bool subFolderSite = !request->webSite.getPath().isEmpty();
    // A run that left pages out is no plain success: its last line and its result say which.
    const Publisher *publisher = publisherThread ? publisherThread->getPublisher() : nullptr;
    // A local copy, so the loop below can replace file names with page names without touching the
    // publisher's list.
    QStringList unpublished = publisher ? publisher->getUnpublishedPages() : QStringList();
    // Named as the page list names them, not by their files.
    if (request->project) {
        for (QString &page : unpublished)
            page = request->project->pageListName(page);
    }
    // Stays empty when no page was left out; both uses below test for that.
    const QString leftOut = unpublished.isEmpty()
                                ? QString()
                                : tr("Published without these pages, whose files cannot be read: %1")
                                      .arg(unpublished.join(QStringLiteral(", ")));

    QString text;
    switch (status) {
    case Publisher::NoStatus:
        text = QStringLiteral("NONE CASE");
        break;
    case Publisher::MacConnectionError:
        text = tr("There is a problem connecting to your .Mac account. Please check in your system settings that you "
                  "define your .Mac account.");
        break;
    case Publisher::AbortByUser:
        text = tr("end_synchro_aborted_by_user");
        break;
    case Publisher::Error:
        // The server's own words: never let them act as markup in the label.
        text = (publisherThread ? publisherThread->getLastErrorText() : QString()).toHtmlEscaped();
        break;
    case Publisher::TimeOut:
        text = tr("end_synchro_aborted_by_timeout");
        break;
    case Publisher::Success:
    case Publisher::SuccessNothingToUpdate:
        appendLog(QStringLiteral("*** %1").arg(tr("synchro_finished size=%1").arg(size)));
        if (!leftOut.isEmpty())
            appendLog(QStringLiteral("*** %1").arg(leftOut));
        // Three outcomes share this case. A preview gets a short text, and the dialog closes at
        // the end of this method. A site sent to a web space whose address is not public gets a
        // hint on how to enter one. The rest, local folders included, get the site's address.
        if (request->Preview) {
            text = tr("you_can_preview_your_site");
        } else if (!request->webSpace.publishesToLocalFolder()
                   && !WebSpace::isPublicAddress(request->webSpace.getRootInternetAddress())) {
            // Without a public address there is no page to offer: a link would lead nowhere.
            text = tr("<b>Your site is published.</b>") + QStringLiteral("<br>")
                   + tr("It has no public address yet: enter it with Files > Modify publishing information "
                        "to visit it.");
            text += QStringLiteral("<br><br>") + tr("warning save your site, you can can't retrieve it from internet");
        } else {
            text = status == Publisher::SuccessNothingToUpdate
                       ? tr("your web site is already published and available at %1").arg(request->WebSiteUrl)
                       : tr("you_can_view_your_site at adress %1").arg(request->WebSiteUrl);
            if (subFolderSite)
                text += QStringLiteral("<br>")
                        + tr("you can access your web site by %1 by clicking put as principal")
                              .arg(request->mUrlWebSpaceRoot);
            text += QStringLiteral("<br><br>") + tr("warning save your site, you can can't retrieve it from internet");
        }
        // The label reads markup, so the page names are escaped here; the log line above takes the
        // same text unescaped because appendLog() inserts plain text.
        if (!leftOut.isEmpty())
            text = QStringLiteral("<b>") + leftOut.toHtmlEscaped() + QStringLiteral("</b><br><br>") + text;
        break;
    default:
        break;
    }
    form->lInformations->setText(QStringLiteral("<center>") + text + QStringLiteral("</center>"));

    form->pbProgress->hide();
    form->lLoading->hide();
    form->lCurrentFile->hide();
    form->lCurrentFileState->hide();
    // Measured after the progress widgets are hidden, since a layout leaves hidden widgets out of
    // its minimum size; the window shrinks to the summary plus 50 pixels each way.
    resize(minimumSizeHint() + QSize(50, 50));
    keepFrameOnScreen(this);
    form->teConsole->moveCursor(QTextCursor::End);

    // Must come before the reject() below: closeEvent() would otherwise take the run as still
    // going and ignore the close.
    form->dbbButtons->button(QDialogButtonBox::Close)->setEnabled(true);

    // reject() calls close(), and closeEvent() then emits openWebSite(), so a good preview opens
    // without a click.
    if (previewSucceeded())
        reject();
}

void UIPublisher::on_dbbButtons_clicked(QAbstractButton *button)
{
    if (button == form->dbbButtons->button(QDialogButtonBox::Abort)) {
        // Disabled at once, so a second click cannot ask for another abort.
        button->setEnabled(false);
        stop();
    } else if (button == form->dbbButtons->button(QDialogButtonBox::Close)) {
        reject();
    }
}

// Asks for the end without waiting for it; the summary follows when internal_publisherFinished()
// is called. After the end it does nothing.
void UIPublisher::stop()
{
    if (finished || !publisherThread)
        return;
    // The run ends the file under way first: until it has, the window says what it waits for.
    form->lInformations->setText(QStringLiteral("<center>") + tr("<b>Stopping the publication, please wait...</b>")
                                 + QStringLiteral("</center>"));
    // Called after the text is set, so that the waiting message cannot overwrite a summary written
    // in response to the abort.
    publisherThread->abort();
}

void UIPublisher::updateGeometryRequested()
{
    resize(minimumSizeHint() + QSize(50, 50));
    keepFrameOnScreen(this);
}

void UIPublisher::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Over the editor, its title bar on the screen, also where the window manager has not framed it yet.
    if (!placed && !event->spontaneous()) {
        placed = true;
        placeFrameOver(this, parentWidget());
    }
}

// Escape and the Close button both come here. Going through close() lets closeEvent() refuse while
// the run goes on.
void UIPublisher::reject()
{
    close();
}

void UIPublisher::closeEvent(QCloseEvent *event)
{
    if (!form->dbbButtons->button(QDialogButtonBox::Close)->isEnabled()) {
        form->dbbButtons->button(QDialogButtonBox::Abort)->setEnabled(false);
        stop();
        // Keeps the dialog open while the run winds down; once Close is enabled, the next attempt
        // goes through.
        event->ignore();
        return;
    }
    if (previewSucceeded())
        emit openWebSite();
    event->accept();
}
