#include "webspaces/UsersChoiceDlg.h"

#include "ui_UsersChoiceDlg.h"

#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "app/VersionEntry.h"
#include "model/WebProject.h"
#include "publishing/EditUserHosting.h"
#include "publishing/SitePublicationSettings.h"
#include "util/Translations.h"
#include "util/Utils.h"
#include "webspaces/NewUserDlg.h"
#include "webspaces/UIRemoveUserConfirmation.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QPushButton>

namespace {

ApplicationSettings *settings()
{
    return ApplicationSettings::instance();
}

} // namespace

UsersChoiceDlg::UsersChoiceDlg(QWidget *parent, bool *continueFlag, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , continueFlag(continueFlag)
    , ui(new Ui::UsersChoiceDlgClass)
{
    ui->setupUi(this);
    setFixedDialogSize(this);

    const QString banner = getApplicationName().toLower().contains(QLatin1String("tessaline"))
                               ? QStringLiteral(":/images/app.png")
                               : QStringLiteral(":/images/quorva_app_banner.png");
    ui->lLogo->setPixmap(QPixmap(banner));
    ui->lLogoFirst->setPixmap(QPixmap(banner));

    connect(ui->edit_login, QOverload<int>::of(&QComboBox::activated), this, &UsersChoiceDlg::changeLogin);
    connect(ui->but_new_userFirst, &QPushButton::clicked, this, &UsersChoiceDlg::onCreateNewUser);
    connect(ui->but_edit_user, &QPushButton::clicked, this, &UsersChoiceDlg::editCurrentUser);

    ui->group_button->setOrientation(Qt::Horizontal);
    ui->group_button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    addButton = new StylizedButton(this);
    setEmbossedIcon(addButton, QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    addButton->setToolTip(
        tr("Click on this button to create a new Web space. You can create several sites in a same Web space."));
    connect(addButton, &StylizedButton::clicked, this, &UsersChoiceDlg::onCreateNewUser);

    removeButton = new StylizedButton(this);
    setEmbossedIcon(removeButton, QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));
    removeButton->setToolTip(tr("Remove current webspace"));
    connect(removeButton, &StylizedButton::clicked, this, &UsersChoiceDlg::removeCurrentUser);

    ui->group_button->addButton(addButton);
    ui->group_button->addButton(removeButton);

    // The box takes no focus itself, so the form's order is kept from its last button.
    QWidget *lastOfBox = ui->buttonBox;
    while (lastOfBox->nextInFocusChain() && ui->buttonBox->isAncestorOf(lastOfBox->nextInFocusChain()))
        lastOfBox = lastOfBox->nextInFocusChain();
    QWidget::setTabOrder(lastOfBox, ui->edit_login);

    VersionEntry version;
    if (readInstalledVersion(&version))
        ui->lVersion->setText(version.getNumber());

    selectUser(refreshUsers());
}

UsersChoiceDlg::~UsersChoiceDlg() = default;

QString UsersChoiceDlg::currentUser() const
{
    return ui->edit_login->currentData(Qt::UserRole).toString();
}

QString UsersChoiceDlg::refreshUsers()
{
    const QStringList names = settings()->getUserNames();

    // The migration of version-2 web spaces is not offered by this version.
    ui->label_v2_migration->hide();
    ui->bt_migrate_v2->hide();

    ui->edit_login->clear();
    if (!names.isEmpty()) {
        ui->swPages->setCurrentIndex(0);
        for (const QString &name : names)
            ui->edit_login->addItem(QIcon(), name, name.simplified());
        ui->edit_login->model()->sort(0, Qt::AscendingOrder);
    }
    updateCurrentPage();

    const QString recent = settings()->getRecentUser();
    if (names.contains(recent))
        return recent;
    return names.value(0);
}

bool UsersChoiceDlg::selectUser(const QString &name)
{
    const int row = ui->edit_login->findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->edit_login->setCurrentIndex(row >= 0 ? row : 0);
    updateCurrentPage();
    if (name.simplified().isEmpty())
        ui->edit_login->setFocus();
    return true;
}

void UsersChoiceDlg::updateCurrentPage()
{
    const bool hasUsers = !settings()->getUserNames().isEmpty();
    ui->swPages->setCurrentIndex(hasUsers ? 0 : 1);
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(ui->swPages->currentIndex() == 0);
}

void UsersChoiceDlg::setInformation(const QString &text)
{
    ui->lInformations->setText(text);
}

void UsersChoiceDlg::restoreControls(const QString &text)
{
    ui->edit_login->setEnabled(true);
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(true);
    setInformation(text);
}

void UsersChoiceDlg::changeLogin(int index)
{
    selectUser(ui->edit_login->itemData(index, Qt::UserRole).toString());
}

void UsersChoiceDlg::accept()
{
    if (ui->edit_login->currentIndex() < 0)
        return;
    const QString name = currentUser();
    UserSettings *user = settings()->getUserSettings(name, false);
    if (!user) {
        ModalRunner::message(QMessageBox::Information, nullptr, QString(),
                             tr("Can't found user webspace configuration"), QMessageBox::Ok, QMessageBox::NoButton);
        user = settings()->getUserSettings(name, true);
    }
    ui->edit_login->setEnabled(false);
    if (QPushButton *ok = ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(false);

    WebSpace space;
    if (!space.build(name, SitePublicationSettings(user->getCustomConnectionSettings()))) {
        restoreControls(QStringLiteral("Configuration error !"));
        return;
    }
    m_chosenWebSpace = space;
    m_chosenUser = name;
    QDialog::accept();
}

void UsersChoiceDlg::reject()
{
    if (continueFlag) {
        if (ui->edit_login->count() == 0)
            *continueFlag = false;
        WebProject *project = WebProject::currentProject();
        if (project && !project->isOpen())
            *continueFlag = false;
    }
    QDialog::reject();
}

void UsersChoiceDlg::closeEvent(QCloseEvent *event)
{
    reject();
    event->accept();
}

void UsersChoiceDlg::editCurrentUser()
{
    if (ui->edit_login->currentIndex() < 0)
        return;
    const QString name = currentUser();
    UserSettings *user = settings()->getUserSettings(name, false);
    if (!user)
        return;
    const bool confirmed = editUserHosting(user, parentWidget());
    if (confirmed)
        settings()->save();
    // A renamed web space's folder has moved even when its settings could not be saved.
    if (user->getName() != name) {
        refreshUsers();
        selectUser(user->getName());
    }
}

QString UsersChoiceDlg::removedFolderName(const QString &name) const
{
    const QString base = QStringLiteral("~removed_") + name + QDate::currentDate().toString(QStringLiteral("_yyyy-MM-dd"));
    const QStringList taken = QDir(settings()->getDataFolder()).entryList(QDir::AllDirs, QDir::Unsorted);
    return uniqueNameInList(taken, base, QString());
}

void UsersChoiceDlg::removeCurrentUser()
{
    if (ui->edit_login->currentIndex() < 0)
        return;
    const QString name = currentUser();
    const QString dataFolder = settings()->getDataFolder();

    UIRemoveUserConfirmation confirmation(window());
    // The label shows rich text: names go in as plain text.
    confirmation.setMessage(confirmation.message().arg(name.toHtmlEscaped(), removedFolderName(name).toHtmlEscaped(),
                                                       dataFolder.toHtmlEscaped()));
    if (ModalRunner::exec(&confirmation) != QDialog::Accepted)
        return;

    if (WebProject *project = WebProject::currentProject())
        project->closeProject(1);

    const QString newName = removedFolderName(name);
    if (QDir(dataFolder).rename(name, newName)) {
        // A web space created later under this name must not find this one's settings.
        settings()->forgetUserSettings(name);
        settings()->setRecentUser(QString());
        settings()->save();
    } else {
        StylizedMessageBox::information(this, getApplicationName(),
                                        tr("The web space %1 could not be renamed %2 in %3.").arg(name, newName, dataFolder),
                                        QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    }
    const QString next = refreshUsers();
    if (!next.isEmpty())
        selectUser(next);
}

void UsersChoiceDlg::onCreateNewUser()
{
    for (;;) {
        if (settings()->ensureSettingsFile()) {
            NewUserDlg dialog(this);
            if (ModalRunner::exec(&dialog) != QDialog::Accepted)
                return;
            const QString name = dialog.name();
            // A new web space starts afresh, whatever was once cached under its name.
            settings()->forgetUserSettings(name);
            UserSettings *user = settings()->getUserSettings(name, true);
            user->setCustomConnectionSettings(SitePublicationSettings());
            QString failedFile;
            if (!user->save())
                failedFile = UserSettings::getSettingsFilePath(name);
            else if (!settings()->save())
                failedFile = settings()->getSettingsFilePath();
            if (!failedFile.isEmpty()) {
                StylizedMessageBox::information(this, getApplicationName(),
                                                tr("The web space %1 could not be saved in %2.").arg(name, failedFile),
                                                QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
                selectUser(refreshUsers());
                return;
            }
            refreshUsers();
            selectUser(name);
            return;
        }

        const QString dataFolder = settings()->getDataFolder();
        const int answer = StylizedMessageBox::question(
            this, getApplicationName(), tr("no write access on user path %1").arg(dataFolder),
            tr("Choose a new empty data folder"), QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
            QDialogButtonBox::Ok);
        if (answer != QDialogButtonBox::Ok)
            return;
        const QString folder = ModalRunner::getExistingDirectory(
            this, Translations::translateText("AppPreferencesDialog", "Choose a global data folder"), dataFolder);
        if (!folder.isEmpty()
            && QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Drives | QDir::NoDotAndDotDot).isEmpty())
            settings()->setCustomDataFolder(folder);
    }
}

void UsersChoiceDlg::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The button box stands on the window's own colour along the bottom.
    painter.fillRect(QRect(0, 0, width(), height() - 50), Qt::white);
    painter.end();
    QDialog::paintEvent(event);
}
