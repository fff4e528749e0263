#pragma once

#include <QString>

class QWidget;
class UserSettings;

// Saving of the settings files from the dialogs where the user confirms a choice: a file that
// cannot be written is never passed over in silence, since the choice would be lost at restart.

// Tells the user that the settings file could not be written, naming it and the reason.
void tellSettingsNotSaved(QWidget *parent, const QString &file, const QString &reason);
// Writes settings.xml; when it cannot, tells the user over parent. Whether it was written.
bool saveApplicationSettings(QWidget *parent);
// Writes the web space's user.xml; when it cannot, tells the user over parent. Whether it was written.
bool saveUserSettings(UserSettings *user, QWidget *parent);
