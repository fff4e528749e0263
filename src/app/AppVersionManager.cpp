/*
 * Runs one update check from request to dialog. checkForUpdates starts a download that ends in
 * downloadFinished, which picks the offered entry, reads the installed one and compares the two.
 * The manual flag, set at the start, decides what the user sees: a manual check opens the dialog
 * at once and reports failure in it, while an automatic one creates the dialog only for a newer
 * version whose entry allows notification.
 */
#include "app/AppVersionManager.h"

#include "app/ApplicationSettings.h"
#include "app/UIUpdate.h"
#include "app/VersionEntry.h"
#include "util/AsyncUrlDownload.h"
#include "widgets/ModalRunner.h"

#include <QPixmap>
#include <QWidget>

AppVersionManager::AppVersionManager(QObject *parent)
    : QObject(parent)
    , parentWidget(qobject_cast<QWidget *>(parent))
{
}

UIUpdate *AppVersionManager::updateDialog() const
{
    return dialog;
}

QUrl AppVersionManager::versionListUrl()
{
    QUrl url = QUrl::fromUserInput(ApplicationSettings::getUpdateServer());
    const QString scheme = url.scheme().toLower();
    // Only a web address: the download service would read any other as a local file.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        url.setScheme(QStringLiteral("http"));
    // Only scheme, host and port of the configured address reach the request; the rest is dropped
    // or replaced.
    url.setUserInfo(QString());
    url.setPath(QStringLiteral("/resources/tessaline3-version.xml"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

bool AppVersionManager::isAutomaticCheckDue(const QDateTime &lastSuccessfulCheck, const QDateTime &now)
{
    if (!lastSuccessfulCheck.isValid())
        return true;
    // The division drops the started hour: 12 h 59 min gives 12 and is not yet due, 13 h gives 13
    // and is.
    return lastSuccessfulCheck.secsTo(now) / 3600 > 12;
}

void AppVersionManager::checkForUpdates(bool manual)
{
    this->manual = manual;
    // The slot is named by text, so a change to its name or parameters must be repeated here; the
    // compiler does not notice a mismatch.
    auto *download = new AsyncUrlDownload(this, SLOT(downloadFinished(bool,QByteArray)), true);
    download->get(versionListUrl());
    if (!manual)
        return;
    createDialog();
    dialog->setMessage(tr("Searching available updates."));
    ModalRunner::exec(dialog);
}

void AppVersionManager::createDialog()
{
    // The guarded pointer turns null once the dialog is destroyed, so a new one is made only then,
    // and accepted is connected once per dialog.
    if (dialog)
        return;
    dialog = new UIUpdate(parentWidget);
    dialog->setStatusIcon(true, QPixmap());
    connect(dialog, &QDialog::accepted, this, &AppVersionManager::sig_have_to_close_app);
}

void AppVersionManager::showServerUnreachable()
{
    if (!manual || !dialog)
        return;
    dialog->setStatusIcon(false, QPixmap(QStringLiteral(":/mod_update/warn.png")));
    dialog->setMessage(tr("Can't contact update server !"));
    dialog->loadChangeNotes(true);
}

void AppVersionManager::downloadFinished(bool ok, const QByteArray &data)
{
    VersionList list;
    const bool isList = ok && list.read(data);
    if (!isList) {
        showServerUnreachable();
        return;
    }

    VersionEntry latest;
    for (const VersionEntry &entry : std::as_const(list.version_list)) {
        // The first entry that applies wins: the order of the list decides, not the highest
        // number.
        if (entry.applies) {
            latest = entry;
            break;
        }
    }
    VersionEntry installed;
    readInstalledVersion(&installed);

    if (!installed.applies || !latest.applies) {
        // Nothing to compare: a manual check would otherwise keep searching until closed.
        showServerUnreachable();
        return;
    }

    ApplicationSettings *settings = ApplicationSettings::instance();
    // Recorded only once both versions are known, whatever the comparison gives, so a failed
    // attempt does not postpone the next automatic check.
    settings->setLastSuccessfulUpdateCheck(QDateTime::currentDateTime());
    settings->save();

    // A later part counts only when the earlier ones are equal: 3.1.0 is newer than 3.0.9, because
    // the minor numbers already differ.
    bool newer = false;
    if (latest.major != installed.major)
        newer = latest.major > installed.major;
    else if (latest.minor != installed.minor)
        newer = latest.minor > installed.minor;
    else
        newer = latest.build > installed.build;

    if (!manual && latest.auto_notification && newer)
        createDialog();
    if (!dialog)
        return;

    dialog->setStatusIcon(false, QPixmap(QStringLiteral(":/mod_backup/ok.png")));
    if (newer) {
        dialog->setMessage(tr("A new version is available (%1).\nClick on \"Details\" for more informations.")
                               .arg(latest.getNumber()));
        dialog->setDownloadEnabled(true);
        dialog->loadChangeNotes(false);
    } else {
        dialog->setMessage(tr("You own the last version of tessaline!"));
        dialog->loadChangeNotes(true);
    }
    // In a manual check the dialog is normally still open from checkForUpdates and is just updated
    // in place; running it again would nest a second modal loop.
    if (!dialog->isVisible())
        ModalRunner::exec(dialog);
}
