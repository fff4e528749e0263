/*
 * Writes the application's or a user's settings and turns a failure into one common warning. Both
 * savers collect the reason in a string, pass it on with the file's path and return false, so
 * callers need not show a message of their own.
 */
#include "app/SettingsSaving.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "records/SaveIfChanged.h"
#include "widgets/StylizedMessageBox.h"

#include <QCoreApplication>
#include <QDir>

void tellSettingsNotSaved(QWidget *parent, const QString &file, const QString &reason)
{
    StylizedMessageBox::warning(
        parent, QCoreApplication::applicationName(),
        QCoreApplication::translate("SettingsSaving", "The settings could not be saved in %1.")
            .arg(QDir::toNativeSeparators(file)),
        reason, QCoreApplication::translate("SettingsSaving", "The changes last only until the program ends."),
        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

bool saveApplicationSettings(QWidget *parent)
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    // What ApplicationSettings::save writes, with the reason of a failure kept.
    QString error;
    // The same path is written here and named in the warning below; keep the two alike.
    if (saveToFileIfChanged(*settings, settings->getSettingsFilePath(), settings->tagName(), &error))
        return true;
    tellSettingsNotSaved(parent, settings->getSettingsFilePath(), error);
    return false;
}

bool saveUserSettings(UserSettings *user, QWidget *parent)
{
    QString error;
    // The user is used without a test, so callers must pass one that exists.
    if (user->save(&error))
        return true;
    tellSettingsNotSaved(parent, UserSettings::getSettingsFilePath(user->getName()), error);
    return false;
}
