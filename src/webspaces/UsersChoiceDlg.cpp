#include "webspaces/UsersChoiceDlg.h"

#include "ui_UsersChoiceDlg.h"

#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/SettingsSaving.h"
#include "app/UserSettings.h"
#include "app/VersionEntry.h"
#include "backup/QtCopyDialog.h"
#include "backup/QtFileCopier.h"
#include "model/WebProject.h"
#include "publishing/EditUserHosting.h"
#include "publishing/SitePublicationSettings.h"
#include "util/FileSystemUtil.h"
#include "util/SystemInfo.h"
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
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPushButton>

namespace {

ApplicationSettings *settings()
{
    return ApplicationSettings::instance();
}

const char kVersion2Folder[] = "Tessaline2";
const char kMigrationFolder[] = "$$_temp_import_Tessaline_v2";

bool hasVersion2Folder()
{
    const QString documents = standardFolder(DocumentsFolder);
    return !documents.isEmpty() && QFileInfo(documents + QLatin1String(kVersion2Folder)).isDir();
}

// Removes a leftover temporary copy; a link in its place goes alone, never what it points to.
bool removeMigrationFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(path);
    return FileSystemUtil::removeDirectory(path, true);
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
    connect(ui->bt_migrate_v2, &QPushButton::clicked, this, &UsersChoiceDlg::onMigrateV2_WebSites);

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

    const bool offerMigration = hasVersion2Folder();
    ui->label_v2_migration->setVisible(offerMigration);
    ui->bt_migrate_v2->setVisible(offerMigration);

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
        // A site that a rename closed is the caller's to reopen: the program had it open.
        WebProject *project = WebProject::currentProject();
        if (project && !project->isOpen() && !m_siteClosedByRename)
            *continueFlag = false;
    }
    QDialog::reject();
}

QString UsersChoiceDlg::nameAfterRenames(const QString &name) const
{
    return m_renames.value(name, name);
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
    const auto siteOpen = []() {
        WebProject *project = WebProject::currentProject();
        return project && project->isOpen();
    };
    const bool siteWasOpen = siteOpen();
    const bool confirmed = editUserHosting(user, parentWidget());
    if (confirmed)
        saveApplicationSettings(this);
    // A renamed web space's folder has moved even when its settings could not be saved.
    if (user->getName() != name) {
        // Kept from each first name to the latest one, through every rename in between.
        for (auto it = m_renames.begin(); it != m_renames.end(); ++it) {
            if (it.value() == name)
                it.value() = user->getName();
        }
        if (!m_renames.contains(name))
            m_renames.insert(name, user->getName());
        if (siteWasOpen && !siteOpen())
            m_siteClosedByRename = true;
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
    // Closed by the removal, the site is not carried on after a cancel.
    m_siteClosedByRename = false;

    const QString newName = removedFolderName(name);
    if (QDir(dataFolder).rename(name, newName)) {
        // A web space created later under this name must not find this one's settings.
        settings()->forgetUserSettings(name);
        settings()->setRecentUser(QString());
        saveApplicationSettings(this);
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

void UsersChoiceDlg::onMigrateV2_WebSites()
{
    const QString title = QStringLiteral("v2 migration");
    const QString text = tr("All Tessaline v2 files will be copied to a new v3 folder\nV2 folder won't be changed");
    if (StylizedMessageBox::question(this, title, title, text, QString(),
                                     QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel)
        != QDialogButtonBox::Ok)
        return;

    const QString documents = standardFolder(DocumentsFolder);
    if (documents.isEmpty())
        return;
    const QString application = getApplicationName();
    const QString target = application.toLower().contains(QLatin1String("tessaline")) ? QStringLiteral("Tessaline3")
                                                                                      : application;
    if (!QFileInfo(documents).isDir() || !QFileInfo(documents + QLatin1String(kVersion2Folder)).isDir())
        return;

    const QString temporary = documents + QLatin1String(kMigrationFolder);
    const QFileInfo leftover(temporary);
    if (leftover.exists() || leftover.isSymLink())
        removeMigrationFolder(temporary);
    const QFileInfo remaining(temporary);

    // A leftover that could not go would mix with the new copy.
    if (!remaining.exists() && !remaining.isSymLink()
        && copyVersion2Folder(documents + QLatin1String(kVersion2Folder), temporary)) {
        placeMigratedCopy(documents, temporary, target);
    } else {
        // A partial copy would pass for the whole version-2 data: none of it is kept.
        removeMigrationFolder(temporary);
        StylizedMessageBox::information(
            this, getApplicationName(),
            tr("The copy of the version 2 files was stopped or failed: nothing has been migrated."), QString(),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    }
    refreshUsers();
}

bool UsersChoiceDlg::copyVersion2Folder(const QString &source, const QString &destination)
{
    QtFileCopier copier(this);
    QtCopyDialog dialog(&copier, this);
    dialog.setAutoClose(true);

    bool finished = false;
    bool failed = false;
    connect(&copier, &QtFileCopier::error, this, [&failed](int, QtFileCopier::Error, bool) { failed = true; });
    connect(&copier, &QtFileCopier::canceled, this, [&failed] { failed = true; });
    connect(&copier, &QtFileCopier::done, this, [&finished, &failed](bool error) {
        finished = true;
        if (error)
            failed = true;
    });

    if (copier.copyDirectory(source, destination, QtFileCopier::CopyOptions()).isEmpty())
        return false;
    const bool stoppedByUser = ModalRunner::exec(&dialog) != QDialog::Accepted;
    if (!finished) {
        // The worker goes on after the dialog closed: the temporary copy is touched only once it stopped.
        copier.cancelAll();
        QEventLoop wait;
        connect(&copier, &QtFileCopier::done, &wait, &QEventLoop::quit);
        if (!finished)
            wait.exec();
    }
    return !stoppedByUser && !failed;
}

void UsersChoiceDlg::placeMigratedCopy(const QString &documents, const QString &temporary, const QString &target)
{
    const QString targetPath = documents + target;
    const QFileInfo targetInfo(targetPath);
    if (!targetInfo.exists() && !targetInfo.isSymLink()) {
        // Not reported: the copy stays in the temporary folder until the next migration.
        QDir(documents).rename(QLatin1String(kMigrationFolder), target);
        return;
    }

    // Whatever the target already holds wins: the copied entry of the same name stays behind.
    QStringList keptBack;
    const QDir copy(temporary);
    const QStringList names =
        copy.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QFileInfo existing(targetPath + QLatin1Char('/') + name);
        if (existing.exists() || existing.isSymLink()
            || !QDir().rename(temporary + QLatin1Char('/') + name, targetPath + QLatin1Char('/') + name))
            keptBack.append(name);
    }
    if (keptBack.isEmpty()) {
        QDir().rmdir(temporary);
        return;
    }
    StylizedMessageBox::information(
        this, getApplicationName(),
        tr("%1 already holds entries of these names; the copies from version 2 stay in %2:\n%3")
            .arg(QDir::toNativeSeparators(targetPath), QDir::toNativeSeparators(temporary),
                 keptBack.join(QLatin1Char('\n'))),
        QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void UsersChoiceDlg::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The button box stands on the window's own colour along the bottom.
    painter.fillRect(QRect(0, 0, width(), height() - 50), Qt::white);
    painter.end();
    QDialog::paintEvent(event);
}
