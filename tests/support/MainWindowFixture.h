#pragma once

// What the main window's tests share: the program's identity with an update server that never
// answers, web spaces written as the program keeps them, and the loader fixture site of the app
// tests' data folder copied into one of their sites.

#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "app/ProjectLoaderDialog.h"
#include "app/UserSettings.h"
#include "util/FileSystemUtil.h"
#include "webspaces/UsersChoiceDlg.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/NamedLinkRegistry.h"

#include "support/ClosedPort.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

// The home page of the fixture sites (copyFixtureSite) and of a site made from a model.
inline const QString kHome = QStringLiteral("Home.wpml");

// Before the first window: nothing a test starts leaves the machine, and the program finds its
// data ("datas/...") in its working folder.
inline void prepareMainWindowProgram()
{
    setApplicationIdentity();
    const QString nowhere = closedLocalAddress();
    ApplicationSettings::setUpdateServer(nowhere);
    NamedLinkRegistry::registerLink(QStringLiteral("version_changes_update"),
                                    nowhere + QStringLiteral("/resources/tessaline3-changes_en.html"));
    QDir::setCurrent(QStringLiteral(QV_BUILD_DIR));
}

inline QString siteFolder(const QString &user, int number)
{
    return ApplicationSettings::instance()->getUserFolder(user) + QStringLiteral("web_sites/site_%1/").arg(number);
}

// A web space of that many sites reached under the address, its user.xml written; the record is
// returned for a test that changes more of it (and saves it again).
inline UserSettings *makeWebSpace(const QString &name, int sites, const QString &hostCode = QStringLiteral("custom"),
                                  const QString &address = QStringLiteral("http://www.example.test/"))
{
    QDir().mkpath(ApplicationSettings::instance()->getUserFolder(name));
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(name, true);
    SitePublicationSettings &connection = settings->getCustomConnectionSettings();
    connection.host_code = hostCode;
    connection.internet_adress = address;
    connection.enabled_multisite = sites > 1;
    connection.nb_sites = sites;
    connection.extended_site_path = QStringLiteral("site") + SitePublicationSettings::siteNumberMarker();
    settings->save();
    return settings;
}

// A site folder holding the pages of the loader fixture, writable like the user's own files.
inline void copyFixtureSite(const QString &target)
{
    FileSystemUtil::copyDirectory(QStringLiteral(QV_TEST_DATA "/loader_site/"), target, QString());
    QDirIterator it(target, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner);
}

// Answers the dialogs of a window's start: the web space of that name is chosen (the choice is
// refused without one), a site without pages takes the empty model the library-site chooser
// offers first, and the loader runs for real. False, with result untouched, for any other dialog.
inline bool answerStartDialog(QDialog *dialog, const QString &user, int &choices, int &result)
{
    if (auto *choice = qobject_cast<UsersChoiceDlg *>(dialog)) {
        ++choices;
        if (user.isEmpty()) {
            result = QDialog::Rejected;
            return true;
        }
        choice->selectUser(user);
        static_cast<QDialog *>(choice)->accept();
        result = choice->result();
        return true;
    }
    if (auto *chooser = qobject_cast<WebSiteChooserDlg *>(dialog)) {
        static_cast<QDialog *>(chooser)->accept();
        result = chooser->result();
        return true;
    }
    if (auto *loader = qobject_cast<ProjectLoaderDialog *>(dialog)) {
        result = loader->exec();
        return true;
    }
    return false;
}
