#pragma once

#include <QString>
#include <QStringList>

// The steps with which the program entry brings the editor up, in the order it calls them.

// Organisation, application and the organisation's web address (base of the named links).
void setApplicationIdentity();
// Brings a settings.xml over from the documents folder when the data folder has none, then loads.
void prepareApplicationSettings();
// The folder holding the program's data ("datas/..."): the program's own folder when the data
// lies beside it (the build folder), else share/quorvastelle beside the program's bin/ folder
// (an installed program); the program's folder when neither holds it.
QString applicationDataFolder(const QString &programFolder);
// The data folder is only ever read, as an installed one belongs to the system; what the program
// writes goes to the user's folders. The translation editor releases catalogues here:
QString userLanguagesFolder();
// The folders the interface catalogues are read from, the user's releases first.
QStringList languagesFolders();
// The user's copy of the help collection, its search index beside it, and the shipped one's folder.
QString userHelpFolder();
QString shippedHelpFolder();
// The data folder becomes the working folder; its "bin" folder joins the plug-in path.
void initApplicationPaths();
// Loads every interface catalogue of every offered language, the user's releases in preference
// to the shipped ones; installs nothing.
void reloadInterfaceTranslations();
// Chooses, stores and installs the interface language and registers the named web links.
void installInterfaceLanguage();
// Applies the stored widget style, else keeps the current one; the name is stored back.
QString chooseWidgetStyle(const QString &storedName);
