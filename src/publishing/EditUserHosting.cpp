#include "publishing/EditUserHosting.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "publishing/SitePublicationSettings.h"
#include "webspaces/UIChooseHost.h"
#include "webspaces/UIWebSiteProperties.h"
#include "widgets/ModalRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <memory>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EditUserHosting", text);
}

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
        settings = SitePublicationSettings();
        settings.host_code = chooser->selectedHost();
    }

    auto properties = std::make_unique<UIWebSiteProperties>(parent, user->getName(), settings);
    if (ModalRunner::exec(properties.get()) != QDialog::Accepted)
        return false;

    const QString name = properties->leWebSpaceName->text().simplified();
    const QString formerName = user->getName();
    // The name is the web space's folder: taking another one's would overwrite its user.xml.
    if (name.isEmpty())
        return refuse(parent, tr("The name of a web space cannot be empty."));
    if (name != formerName && QFileInfo(ApplicationSettings::instance()->getUserFolder(name)).isDir())
        return refuse(parent, tr("Another web space is already named %1.").arg(name));

    const UserSettings former(*user);
    user->setName(name);
    user->setCustomConnectionSettings(properties->settings());
    if (!user->save()) {
        const QString path = UserSettings::getSettingsFilePath(name);
        if (!formerName.isEmpty() && formerName != name)
            user->setName(formerName);
        user->copyFrom(&former);
        return refuse(parent, tr("The hosting settings could not be saved in %1.").arg(QDir::toNativeSeparators(path)));
    }
    return true;
}
