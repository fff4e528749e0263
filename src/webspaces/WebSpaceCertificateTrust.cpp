/*
 * Keeps the certificate fingerprint of a web space and asks the user whether a changed one may be
 * trusted. Both calls may come from a worker thread, so each hands its work to inMainThread().
 * remember() does not wait for the outcome, whereas acceptChanged() blocks its caller until the
 * user has answered.
 */
#include "webspaces/WebSpaceCertificateTrust.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "publishing/SitePublicationSettings.h"
#include "publishing/UserSession.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QWidget>
#include <QtDebug>

namespace {

// The settings and the window belong to the program's main thread; a worker waits for it.
template <typename Work>
void inMainThread(Work work, bool wait)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Called directly when already in the main thread: a blocking queued call to one's own thread
    // would wait for itself for ever.
    if (QThread::currentThread() == app->thread())
        work();
    else
        QMetaObject::invokeMethod(app, work, wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

// Prefers the active window, then takes the first visible top-level one; null when the program has
// no widgets or shows none.
QWidget *answeringWindow()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->isWindow())
            return window;
    }
    return nullptr;
}

} // namespace

void WebSpaceCertificateTrust::remember(const QString &webSpace, const QString &fingerprint)
{
    // The strings are captured by value because the queued work may run after remember() has
    // returned.
    inMainThread(
        [webSpace, fingerprint] {
            // The open web space's copy too: the next run of this session compares with it.
            UserSession::instance().rememberCertificate(webSpace, fingerprint);
            UserSettings *user = ApplicationSettings::instance()->getUserSettings(webSpace, false);
            if (!user)
                return;
            user->getCustomConnectionSettings().ftp_settings.rememberCertificate(fingerprint);
            QString error;
            if (!user->save(&error))
                qWarning("The certificate of web space %s could not be kept: %s", qPrintable(webSpace),
                         qPrintable(error));
        },
        false);
}

bool WebSpaceCertificateTrust::acceptChanged(const QString &webSpace, const QString &host, const QString &remembered,
                                             const QString &presented)
{
    Q_UNUSED(webSpace);
    // Stays false when there is no application or no window to ask in, so silence counts as a
    // refusal.
    bool accepted = false;
    // Capturing by reference is sound here only because the call waits: the locals outlive the
    // work.
    inMainThread(
        [&] {
            QWidget *window = answeringWindow();
            if (!window)
                return;
            accepted = StylizedMessageBox::question(
                           window,
                           QCoreApplication::translate("WebSpaceCertificateTrust", "The server's certificate changed"),
                           questionText(host, remembered, presented), QString(), QString(),
                           QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
                       == QDialogButtonBox::Yes;
        },
        true);
    return accepted;
}

QString WebSpaceCertificateTrust::questionText(const QString &host, const QString &remembered, const QString &presented)
{
    // The three values go in with one arg() call, so a "%" sequence inside one of them is not
    // taken for a placeholder. The new certificate is %2, the remembered one %3.
    return QCoreApplication::translate(
               "WebSpaceCertificateTrust",
               "The server's certificate changed: %1 now presents the certificate\n%2\nwhere it was known by the "
               "certificate\n%3.\n\nYour host may have renewed it, or someone may be answering in its place to take "
               "your password. The password has not been sent.\n\nTrust the new certificate and go on?")
        .arg(host, presented, remembered);
}
