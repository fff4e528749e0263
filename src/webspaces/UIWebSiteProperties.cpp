#include "webspaces/UIWebSiteProperties.h"

#include "app/ApplicationSettings.h"
#include "model/WebProject.h"
#include "webspaces/NewUserDlg.h"
#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QVBoxLayout>

UIWebSiteProperties::UIWebSiteProperties(QWidget *parent, const QString &webSpaceName,
                                         const SitePublicationSettings &settings)
    : QDialog(parent)
    , m_webSpaceName(webSpaceName)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("UIWebSiteProperties"));
    auto *layout = new QVBoxLayout(this);
    leWebSpaceName = new QLineEdit(m_webSpaceName, this);
    leWebSpaceName->setObjectName(QStringLiteral("leWebSpaceName"));
    layout->addWidget(leWebSpaceName);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// No connection test runs yet; it is stopped here once the dialog starts one.
UIWebSiteProperties::~UIWebSiteProperties() = default;

void UIWebSiteProperties::accept()
{
    if (applyWebSpaceName())
        QDialog::accept();
}

bool UIWebSiteProperties::applyWebSpaceName()
{
    const QString typed = leWebSpaceName->text().simplified();
    // Blanks are allowed in a name; everything else follows the rule of a new web space's name.
    if (!NewUserDlg::isValidName(QString(typed).replace(QLatin1Char(' '), QLatin1Char('_')))) {
        leWebSpaceName->setFocus();
        StylizedMessageBox::information(this, windowTitle(), tr("name is not valid"), QString(), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return false;
    }
    if (typed == m_webSpaceName)
        return true;

    ApplicationSettings *application = ApplicationSettings::instance();
    const QString dataFolder = application->getDataFolder();
    const QFileInfo target(dataFolder + typed);
    if (target.exists() || target.isSymLink()) {
        StylizedMessageBox::information(this, QString(), tr("Connexion name already exists !"), QString(), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        leWebSpaceName->setFocus();
        return false;
    }

    // Its files are about to move: the open site is closed first, and the user may keep it open.
    if (WebProject *project = WebProject::currentProject()) {
        bool proceed = true;
        project->closeProject(2, &proceed);
        if (!proceed)
            return false;
    }

    // A record without a name has no folder of its own: the data folder itself must never move.
    const QFileInfo source(dataFolder + m_webSpaceName);
    if (!m_webSpaceName.isEmpty() && source.isDir()) {
        const bool inDataFolder = target.absoluteDir().canonicalPath() == QDir(dataFolder).canonicalPath();
        if (!inDataFolder || !QDir(dataFolder).rename(m_webSpaceName, typed)) {
            StylizedMessageBox::information(this, QString(), QStringLiteral("rename error"), QString(), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return false;
        }
    }
    m_webSpaceName = typed;
    return true;
}
