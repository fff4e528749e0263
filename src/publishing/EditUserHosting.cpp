/*
 * Runs the hosting dialogs on a copy of the web space's settings and writes to the record only
 * afterwards. A host is chosen first if there is none, then the properties are edited; the name,
 * the settings and the saved file follow in that order. The name is handled apart from the
 * settings because the dialog renames the folder itself, which a later failure does not undo.
 */
#include "publishing/EditUserHosting.h"

#include "app/ApplicationSettings.h"
#include "app/SettingsSaving.h"
#include "app/UserSettings.h"
#include "publishing/SitePublicationSettings.h"
#include "webspaces/UIChooseHost.h"
#include "webspaces/UIWebSiteProperties.h"
#include "widgets/ModalRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <memory>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EditUserHosting", text);
}

// Returns false so that a caller can report and leave in one statement.
bool refuse(QWidget *parent, const QString &text)
{
    ModalRunner::message(QMessageBox::Warning, parent, tr("Web space"), text);
    return false;
}

} // namespace

bool editUserHosting(UserSettings *user, QWidget *parent)
{
    SitePublicationSettings settings = user->getCustomConnectionSettings();

    if (!settings.hasHostCode()) {
        auto chooser = std::make_unique<UIChooseHost>(parent, settings.getHostCode());
        if (ModalRunner::exec(chooser.get()) != QDialog::Accepted)
            return false;
        // Starts from defaults, so that only the chosen host code is carried into the properties
        // dialog.
        settings = SitePublicationSettings();
        settings.host_code = chooser->selectedHost();
    }

    ApplicationSettings *application = ApplicationSettings::instance();
    // Taken before any setName(), as followFolder compares against it to see whether the recent
    // web space was this one.
    const QString formerName = user->getName();
    // The dialog has moved the folder: the record and the recent web space follow it whatever comes next.
    const auto followFolder = [&](const QString &name) {
        user->setName(name);
        if (!formerName.isEmpty() && name != formerName && application->getRecentUser() == formerName) {
            application->setRecentUser(name);
            saveApplicationSettings(parent);
        }
    };

    auto properties = std::make_unique<UIWebSiteProperties>(parent, user->getName(), settings);
    if (ModalRunner::exec(properties.get()) != QDialog::Accepted) {
        // A pass that failed after the rename leaves the folder under its new name, settings unchanged.
        if (properties->webSpaceName() != formerName && !properties->webSpaceName().isEmpty())
            followFolder(properties->webSpaceName());
        return false;
    }

    // simplified() trims the ends and collapses inner blanks: "  My   site " becomes "My site",
    // and blanks alone count as empty.
    const QString name = properties->leWebSpaceName->text().simplified();
    if (name.isEmpty())
        return refuse(parent, tr("The name of a web space cannot be empty."));

    // Kept so that a failed save can put the settings in memory back; the name is deliberately not
    // restored.
    const SitePublicationSettings former = user->getCustomConnectionSettings();
    user->setCustomConnectionSettings(properties->settings());
    // The record takes its new name before save().
    followFolder(name);
    QString error;
    if (!user->save(&error)) {
        user->setCustomConnectionSettings(former);
        return refuse(parent, tr("The hosting settings could not be saved in %1.")
                                      .arg(QDir::toNativeSeparators(UserSettings::getSettingsFilePath(name)))
                                  + QLatin1Char('\n') + error);
    }
    return true;
}
