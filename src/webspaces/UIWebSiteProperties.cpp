/*
 * Edits how one web space is published: host, login, public address, multisite, database and mail
 * function. The dialog works on its own copy, m_settings; loadSettings() pours it into the
 * widgets, and validateAndApply() reads the widgets back before OK, a connection test or a remote
 * folder search goes on. Only OK also renames the web space and its folder. Choosing another host
 * replaces the copy and loads it again, while the advanced dialog changes pending values that wait
 * for the next validateAndApply(). The connection test and the account service run beside the
 * dialog and report through signals.
 */
#include "webspaces/UIWebSiteProperties.h"

#include "ui_UIWebSiteProperties.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "model/WebProject.h"
#include "publishing/AsyncVFS.h"
#include "publishing/CreateVirtualFileSystem.h"
#include "publishing/FtpClient.h"
#include "publishing/VirtualFileSystem.h"
#include "publishing/WebSpace.h"
#include "webspaces/AsyncConnectionTest.h"
#include "webspaces/NewUserDlg.h"
#include "webspaces/UIChooseHost.h"
#include "webspaces/UIChooseVFSFolder.h"
#include "webspaces/UIWebSiteAdvancedProperties.h"
#include "app/HelpAccess.h"
#include "publishing/VFSInformations.h"
#include "util/DvBrowserLauncher.h"
#include "util/FileSystemUtil.h"
#include "webspaces/MakeVFSConnexionSettings.h"
#include "widgets/Gauge.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QUrl>
#include <QDir>
#include <QFileInfo>
#include <QIntValidator>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <memory>

namespace {

// Shown in place of a blank custom mail function, as a start for the user's own.
const QString mailFunctionSample = QStringLiteral("$headers=\"Content-Type: text/plain; charset=utf-8\";\n"
                                                  "if (mail($to,$title,$content,$headers))\n"
                                                  "{\n"
                                                  "return true;\n"
                                                  "}\n"
                                                  "setError(\"Error !!\");\n"
                                                  "return false;");

// Marks the spot in a host's root address where the user's own part goes. loadSettings() cuts the
// address there and updatePublicUrl() puts the typed text between the two halves.
const QLatin1String kCustomPathPlaceholder("($custom_path)");

// Host patterns were written for a regular-expression engine whose \w and \d take every script.
QRegularExpression hostPattern(const QString &pattern)
{
    // Without this option QRegularExpression matches \w and \d against ASCII characters only, and
    // an accented letter would be refused.
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

// A port above the highest cannot even be typed.
class PortValidator : public QIntValidator
{
public:
    explicit PortValidator(QObject *parent) : QIntValidator(1, 65535, parent) {}

    State validate(QString &input, int &position) const override
    {
        const State state = QIntValidator::validate(input, position);
        bool number = false;
        const qlonglong value = input.toLongLong(&number);
        // QIntValidator calls 70000 merely Intermediate, as it has no more digits than 65535, and
        // a line edit lets Intermediate text stand. Turning it into Invalid refuses the keystroke.
        // An empty field or "0" stays Intermediate, so the user can still clear the field and type
        // anew.
        return state == Intermediate && number && value > top() ? Invalid : state;
    }
};

// Splits a host's semicolon list: "a;;b" gives "a" and "b". The parts are not trimmed, so a blank
// beside a semicolon belongs to the text that is compared.
QStringList listParts(const QString &list)
{
    // An empty part would match every text.
    return list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

// Builds the widgets, the two workers and their connections, but fills in no settings: that is
// left to firstShow(). Whatever loadSettings() will later overwrite or take away is read from the
// fresh form here.
UIWebSiteProperties::UIWebSiteProperties(QWidget *parent, const QString &webSpaceName,
                                         const SitePublicationSettings &settings)
    : QDialog(parent)
    , ui(new Ui::UIWebSiteProperties)
{
    m_connectionTest = new AsyncConnectionTest(this);
    m_accountService = new AsyncVFS(CustomConnexionSettings(QString(), QString()), 1, this);

    ui->setupUi(this);
    leWebSpaceName = ui->leWebSpaceName;

    ui->wCentral->hide();
    ui->lDotMacLoading->hide();
    ui->lDotMacLoadingInformations->clear();
    ui->pbBuyMoreSpace->setEnabled(false);

    QFont tabFont = ui->twProperties->font();
    tabFont.setPixelSize(13);
    ui->twProperties->setFont(tabFont);

    ui->cb_mail_encoding->addItem(tr("latin encoding"), QStringLiteral("latin"));
    ui->cb_mail_encoding->addItem(tr("utf8 encoding"), QStringLiteral("utf8"));

    m_webSpaceName = webSpaceName;
    m_settings = settings;

    // The places and titles of both tabs are kept because loadSettings() removes the tabs and has
    // to give insertTab() an index and a text to bring them back.
    m_databaseTabIndex = ui->twProperties->indexOf(ui->wDB);
    m_mailTabIndex = ui->twProperties->indexOf(ui->wMail);
    m_databaseTabTitle = ui->twProperties->tabText(m_databaseTabIndex);
    m_mailTabTitle = ui->twProperties->tabText(m_mailTabIndex);

    // The form's own logo and texts, kept so that loadSettings() can restore them when a change of
    // host leads from the account pages back to the manual page.
    m_generalLogo = ui->lGeneralLogo->pixmap();
    m_generalTitle = ui->lGeneralInformations->text();
    m_generalNote = ui->lGeneralSmallInformations->text();
    m_testNote = ui->lGeneralManualConnectionTest->text();

    auto *loading = new QMovie(QStringLiteral(":/images/Resources/actions/loading.gif"), QByteArray(), this);
    loading->start();
    ui->lDotMacLoading->clear();
    ui->lDotMacLoading->setMovie(loading);

    connect(ui->pbChooseHost, &QPushButton::clicked, this, &UIWebSiteProperties::chooseHost);
    connect(ui->lHostName, &QLabel::linkActivated, this, &UIWebSiteProperties::hostHelpClicked);
    connect(ui->pbGeneralManualSearchRemoteFolder, &QPushButton::clicked, this,
            &UIWebSiteProperties::searchRemoteFolder);
    connect(ui->pbGeneralManualConnectionTest, &QPushButton::clicked, this, &UIWebSiteProperties::testConnection);
    connect(ui->leGeneralManualImposedUrl, &QLineEdit::textChanged, this, &UIWebSiteProperties::updatePublicUrl);
    // The login counts too: updatePublicUrl() resolves placeholders in the address with the login
    // as typed.
    connect(ui->leGeneralManualLogin, &QLineEdit::textChanged, this, &UIWebSiteProperties::updatePublicUrl);
    connect(ui->leMultisitePath, &QLineEdit::textChanged, this, &UIWebSiteProperties::updatePublicUrl);
    connect(ui->gbMultisiteEnabled, &QGroupBox::toggled, this, &UIWebSiteProperties::updatePublicUrl);
    connect(ui->dbbButtons, &QDialogButtonBox::helpRequested, this, &UIWebSiteProperties::showHelp);
    connect(ui->pbBuyMoreSpace, &QPushButton::clicked, this, &UIWebSiteProperties::buyMoreSpace);
    connect(ui->pbAffiliate, &QPushButton::clicked, this, &UIWebSiteProperties::affiliate);
    connect(m_connectionTest, &AsyncConnectionTest::error, this, &UIWebSiteProperties::showTestText);
    connect(m_connectionTest, &AsyncConnectionTest::clearLabel, ui->lGeneralManualConnectionTest, &QLabel::clear);
    connect(m_connectionTest, &AsyncConnectionTest::setMovieLabel, ui->lGeneralManualConnectionTest,
            &QLabel::setMovie);
    connect(m_connectionTest, &AsyncConnectionTest::setTextLabel, this, &UIWebSiteProperties::showTestText);
    // The worker drives the button's checked state as well as its text. The click handler is
    // connected to clicked, which setChecked() does not emit, so these updates do not start or
    // stop a test.
    connect(m_connectionTest, &AsyncConnectionTest::setCheckedButton, ui->pbGeneralManualConnectionTest,
            &QPushButton::setChecked);
    connect(m_connectionTest, &AsyncConnectionTest::setTextButton, this, &UIWebSiteProperties::setTextButton);
    connect(m_accountService, &AsyncVFS::infosReceived, this, &UIWebSiteProperties::infosReceived);
    connect(m_accountService, &AsyncVFS::commandFinished, this, &UIWebSiteProperties::commandFinished);
    // activated fires for the user's choice only, not for setCurrentIndex(); loadSettings()
    // therefore calls the slot itself.
    connect(ui->cbMultisiteCount, qOverload<int>(&QComboBox::activated), this,
            &UIWebSiteProperties::onMultisiteCountChanged);

    m_certificateButton = new QPushButton(tr("Server certificate..."), ui->wGeneralManual);
    m_certificateButton->setObjectName(QStringLiteral("pbGeneralManualCertificate"));
    m_certificateButton->setGeometry(12, 215, 160, 26);
    m_certificateButton->hide();
    connect(m_certificateButton, &QPushButton::clicked, this, &UIWebSiteProperties::showCertificate);
    // The thread's own finished signal is used, so the certificate is compared after each run,
    // whether the test succeeded, failed or was aborted.
    connect(m_connectionTest, &QThread::finished, this, &UIWebSiteProperties::takeRememberedCertificate);
    m_plainFtpButton = new QPushButton(tr("FTP without TLS..."), ui->wGeneralManual);
    m_plainFtpButton->setObjectName(QStringLiteral("pbGeneralManualPlainFtp"));
    m_plainFtpButton->hide();
    connect(m_plainFtpButton, &QPushButton::clicked, this, &UIWebSiteProperties::choosePlainFtp);

    // A long outcome, such as a login refused for a changed certificate, scrolls in the label's
    // column instead of being cut off.
    QLabel *testLabel = ui->lGeneralManualConnectionTest;
    auto *testArea = new QScrollArea(ui->wGeneralManual);
    testArea->setObjectName(QStringLiteral("saGeneralManualConnectionTest"));
    // The label's geometry has to be read before setWidget() below moves the label into the scroll
    // area, which then decides its place and size.
    testArea->setGeometry(testLabel->geometry());
    testArea->setFrameShape(QFrame::NoFrame);
    testArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    testArea->setWidgetResizable(true);
    testArea->viewport()->setAutoFillBackground(false);
    testLabel->setWordWrap(true);
    // The column's width, less a scroll bar's when the text needs one.
    testLabel->setMinimumWidth(0);
    // With the width limits lifted, the resizable scroll area can fit the label to its viewport,
    // and word wrap makes long text grow downwards.
    testLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    testArea->setWidget(testLabel);
    // On the page's own background, as the label stood before.
    testLabel->setAutoFillBackground(false);
    m_testArea = testArea;
    // The area's full extent, to which updateCertificateButton() returns when the plain FTP button
    // is hidden.
    m_testAreaBottom = testArea->geometry().bottom();
    // Under the outcome, which then gives it room.
    const QRect area = testArea->geometry();
    m_plainFtpButton->setGeometry(area.x() + 6, area.bottom() - 35, area.width() - 6, 26);

    setFontPixelSize(ui->gbDBEnabled, 13, false);
    setFixedDialogSize(this);

    // Loaded once the modal run has started its event loop.
    QTimer::singleShot(0, this, &UIWebSiteProperties::firstShow);
}

// The two workers are children of the dialog and are deleted by the base class only after this
// body, so they still exist while they are stopped here.
UIWebSiteProperties::~UIWebSiteProperties()
{
    // Both workers stop and fall silent before any widget they report to goes.
    m_connectionTest->abort();
    m_connectionTest->blockSignals(true);
    m_accountService->stop();
    m_accountService->blockSignals(true);
}

void UIWebSiteProperties::done(int result)
{
    QDialog::done(result);
}

void UIWebSiteProperties::firstShow()
{
    loadSettings();
}

// Looks the host up anew on each call, so the answer follows m_settings.host_code after a change
// of host. A custom host, or none, gets a default-constructed definition.
HostDefinition UIWebSiteProperties::currentHostDefinition() const
{
    HostDefinition host;
    if (m_settings.hasPredefinedHost())
        findHostDefinition(m_settings.host_code, host);
    return host;
}

// Writes m_settings into the whole dialog. It runs at the first show and again after each change
// of host, so it must undo what the former host left behind: rows are shown again before some are
// hidden, and tabs are removed before they are put back.
void UIWebSiteProperties::loadSettings()
{
    const int type = m_settings.getPublicationProtocol();
    const bool hasHost = m_settings.hasHostCode();
    const bool predefined = m_settings.hasPredefinedHost();
    const bool custom = m_settings.isCustomHost();

    // Working values for the advanced dialog. They reach m_settings through validateAndApply(),
    // not when that dialog closes.
    m_pendingPublicationType = m_settings.type_publication;
    m_pendingLocalPath = m_settings.local_path;

    // Protocol 1 is the account service with its own two pages; any other protocol uses the manual
    // FTP page.
    if (type != 1) {
        ui->swGeneral->setCurrentWidget(ui->wGeneralManual);
    } else {
        const QSize kept = size();
        resize(1, 1);
        // Without a back-end for the service the account is simply not known.
        QString accountLink;
        int errorKind = VirtualFileSystem::NoError;
        // The back-end object lives for this block only. If none can be created, errorKind stays
        // NoError and the account page is shown, not the affiliation page.
        if (std::unique_ptr<VirtualFileSystem> remote{createVirtualFileSystem(1)}) {
            accountLink = remote->getAccountLink();
            errorKind = remote->getLastErrorKind();
        }
        resize(kept);
        if (errorKind == VirtualFileSystem::InvalidAccount) {
            // The status tip doubles as storage for the link: affiliate() reads it back when the
            // button is clicked.
            ui->pbAffiliate->setStatusTip(accountLink);
            ui->swGeneral->setCurrentWidget(ui->wGeneralAffiliate);
        } else {
            ui->swGeneral->setCurrentWidget(ui->wGeneralDotMac);
        }
    }
    if (!ui->wCentral->isVisible())
        ui->wCentral->show();

    QWidget *page = ui->swGeneral->currentWidget();
    const bool manual = page == ui->wGeneralManual;
    if (manual) {
        ui->lGeneralLogo->setPixmap(m_generalLogo);
        ui->lGeneralInformations->setText(m_generalTitle);
        ui->lGeneralSmallInformations->setText(m_generalNote);
        ui->lGeneralManualConnectionTest->setText(m_testNote);
    } else {
        ui->lGeneralLogo->setPixmap(QPixmap(QStringLiteral(":/mod_users_management/dotmac.png")));
        if (page == ui->wGeneralDotMac) {
            ui->lGeneralInformations->setText(tr("Your Tessaline site on your .MobileMe space"));
            ui->lGeneralSmallInformations->setText(tr("All your Tessaline site's informations on your .MobileMe space"));
            ui->pbBuyMoreSpace->setEnabled(false);
            ui->lDotMacLoading->show();
            ui->lDotMacLoadingInformations->show();
            // Cleared before the service starts, because commandFinished() reads it to decide
            // whether the message about a missing disk stays. An old value would leave text from
            // an earlier run on screen.
            m_accountWithoutDisk = false;
            // The answers arrive later by signal: a successful "connect" makes commandFinished()
            // ask for the information, and infosReceived() fills the page.
            m_accountService->start(QThread::InheritPriority);
        } else {
            ui->lGeneralInformations->setText(tr("Need affiliate title"));
            ui->lGeneralSmallInformations->setText(tr("Need affiliate small informations"));
        }
    }

    // Without a host there is nothing to validate against, as validatedLogin() then returns an
    // empty login. The user has to choose a host first.
    ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(hasHost);

    if (hasHost && predefined) {
        const HostDefinition host = currentHostDefinition();
        // "help_host" is no address, only something to make the label clickable: linkActivated
        // leads to hostHelpClicked(), which ignores the target and opens the help of the current
        // host.
        if (host.hasOnlineHelp())
            ui->lHostName->setText(QStringLiteral("<a href=\"help_host\" style='text-decoration: none;'>")
                                   + host.displayName() + QStringLiteral("</a>"));
        else
            ui->lHostName->setText(host.displayName());
    }

    ui->leWebSpaceName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(NewUserDlg::namePattern()), this));
    NewUserDlg::explainRefusedCharacters(ui->leWebSpaceName);
    // setText() is not held back by the validator, so a stored name that breaks the pattern is
    // still shown. applyWebSpaceName() judges it on OK, a test or a folder search.
    ui->leWebSpaceName->setText(m_webSpaceName);

    if (manual) {
        const FtpConnectionSettings &ftp = m_settings.ftp_settings;
        ui->leGeneralManualHost->setText(ftp.host);
        ui->leGeneralManualHostPort->setValidator(new PortValidator(this));
        ui->leGeneralManualHostPort->setText(QString::number(ftp.port));
        ui->cbGeneralManualHostPassive->setChecked(ftp.passive_mode);
        ui->leGeneralManualLogin->setText(ftp.login);
        ui->leGeneralManualPassword->setText(ftp.password.value());
        ui->leGeneralManualRemoteFolder->setText(ftp.path);
        // Sets the visibility of both certificate buttons and the height of the test outcome from
        // the settings just loaded.
        updateCertificateButton();

        if (predefined) {
            ui->lCurrentHost->show();
            ui->lHostName->show();
            const HostDefinition host = currentHostDefinition();
            const bool placeholder = host.containsCustomPathPlaceholder();
            if (placeholder) {
                ui->leGeneralManualImposedUrl->setValidator(
                    new QRegularExpressionValidator(hostPattern(host.customPathValidation()), this));
                const QString root = host.urlRootInternetAddress();
                const int at = root.indexOf(kCustomPathPlaceholder);
                if (at > 0) {
                    m_addressPrefix = root.left(at);
                    m_addressSuffix = root.mid(at + kCustomPathPlaceholder.size());
                } else {
                    m_addressPrefix.clear();
                    m_addressSuffix.clear();
                }
                ui->leGeneralManualImposedUrl->setText(m_settings.internet_adress);
            }
            ui->lGeneralManualImposedUrl->setVisible(placeholder);
            ui->leGeneralManualImposedUrl->setVisible(placeholder);
        } else if (custom) {
            ui->lCurrentHost->hide();
            ui->lHostName->hide();
            // A custom host starts with the bare scheme as a hint. It counts as filled in for
            // requireNonEmpty(), which is why validateAndApply() has a separate check for it on
            // OK.
            ui->leGeneralManualImposedUrl->setText(m_settings.internet_adress.isEmpty() ? QStringLiteral("http://")
                                                                                         : m_settings.internet_adress);
            ui->lGeneralManualImposedUrl->show();
            ui->leGeneralManualImposedUrl->show();
        }
        ui->lPublicUrlInformations->setVisible(hasHost);
        // The multisite fields are filled further down. Where that changes them, their own signals
        // bring the address up to date again.
        updatePublicUrl();
    } else {
        ui->lPublicUrlInformations->hide();
        ui->lPublicUrl->hide();
    }

    ui->gbMultisiteEnabled->setChecked(m_settings.enabled_multisite);
    // Emptied first, since a second load would otherwise append another ten entries.
    ui->cbMultisiteCount->clear();
    for (int count = 1; count <= 10; ++count)
        ui->cbMultisiteCount->addItem(QString::number(count));
    // The list index is one less than the number of sites: 3 sites select index 2. A stored 12
    // would give index 11, past the ten entries, and falls back to index 0, one site.
    const int countIndex = m_settings.nb_sites - 1 < ui->cbMultisiteCount->count() ? m_settings.nb_sites - 1 : 0;
    ui->cbMultisiteCount->setCurrentIndex(countIndex);
    onMultisiteCountChanged(countIndex);
    ui->leMultisitePath->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Z|a-z|0-9|\\-|.|(|)|_|/]+")), this));
    ui->leMultisitePath->setText(m_settings.extended_site_path.isEmpty()
                                     ? QStringLiteral("quorvastelle") + SitePublicationSettings::siteNumberMarker()
                                     : m_settings.extended_site_path);

    // A predefined host can do without a typed password, in which case the row is hidden; a custom
    // host shows it.
    const bool password = predefined ? currentHostDefinition().isEnterPasswordEnabled() : true;
    ui->lGeneralManualPassword->setVisible(password);
    ui->leGeneralManualPassword->setVisible(password);

    const QList<QWidget *> customRows{ui->lGeneralManualHost,
                                      ui->leGeneralManualHost,
                                      ui->label_ftp_port,
                                      ui->leGeneralManualHostPort,
                                      ui->cbGeneralManualHostPassive,
                                      ui->lGeneralManualImposedUrlInformations,
                                      ui->lGeneralManualRemoteFolder,
                                      ui->leGeneralManualRemoteFolder,
                                      ui->pbGeneralManualSearchRemoteFolder};
    // These rows describe the server itself, so only a custom host lets the user edit them. A
    // predefined host keeps them out of sight.
    for (QWidget *row : customRows)
        row->setVisible(custom);

    const SqlDatabaseSettings &sql = m_settings.sql_settings;
    ui->leDBHost->setText(sql.host);
    ui->leDBPort->setText(sql.port);
    ui->leDBDatabase->setText(sql.database);
    ui->leDBLogin->setText(sql.login);
    ui->leDBPassword->setText(sql.password.value());
    ui->lDBEnableHTAccess->setChecked(sql.htaccess_protection);
    // Start from everything enabled and visible, because the block for predefined hosts below only
    // takes away. Without this, rows hidden for the previous host would stay hidden.
    ui->leDBHost->setEnabled(true);
    ui->leDBPort->setEnabled(true);
    const QList<QWidget *> databaseRows{ui->lDBDatabase, ui->leDBDatabase, ui->lDBLogin,          ui->leDBLogin,
                                        ui->lDBPassword, ui->leDBPassword, ui->lDBEnableHTAccess, ui->lDBHelp};
    for (QWidget *row : databaseRows)
        row->show();

    // removeTab() takes the page out without deleting it, so wDB and wMail remain valid and can be
    // inserted again. Removing first also prevents a page from being inserted twice on a second
    // load.
    for (QWidget *tab : {ui->wDB, ui->wMail}) {
        const int index = ui->twProperties->indexOf(tab);
        if (index >= 0)
            ui->twProperties->removeTab(index);
    }
    if (predefined) {
        const HostDefinition host = currentHostDefinition();
        ui->lDBEnableHTAccess->setVisible(host.dynamicPageConfig().hasDatabaseHtaccessProtection());
        // Becomes true as soon as the host declares one of the four SQL fields; with none of them
        // the database tab stays away. A host that declares only "sql_password" gets the tab with
        // the password row, while host and port are greyed out and the database and login rows are
        // hidden.
        bool needed = false;
        if (host.hasCustomField(QStringLiteral("sql_host"))) {
            needed = true;
        } else {
            // The port has no declaration of its own and follows the host field. Both are
            // disabled, not hidden, unlike the other rows.
            ui->leDBHost->setEnabled(false);
            ui->leDBPort->setEnabled(false);
        }
        if (host.hasCustomField(QStringLiteral("sql_database"))) {
            needed = true;
        } else {
            ui->lDBDatabase->hide();
            ui->leDBDatabase->hide();
            ui->lDBHelp->hide();
        }
        if (host.hasCustomField(QStringLiteral("sql_login"))) {
            needed = true;
        } else {
            ui->lDBLogin->hide();
            ui->leDBLogin->hide();
        }
        if (host.hasCustomField(QStringLiteral("sql_password"))) {
            needed = true;
        } else {
            ui->lDBPassword->hide();
            ui->leDBPassword->hide();
        }
        if (needed)
            ui->twProperties->insertTab(m_databaseTabIndex, ui->wDB, m_databaseTabTitle);
    } else {
        ui->twProperties->insertTab(m_databaseTabIndex, ui->wDB, m_databaseTabTitle);
    }
    ui->gbDBEnabled->setChecked(sql.enabled);
    // Done after the database tab has its place. If that tab was left out and the kept index lies
    // past the end, QTabWidget appends the page. The account service, type 1, gets no mail tab.
    if (type != 1)
        ui->twProperties->insertTab(m_mailTabIndex, ui->wMail, m_mailTabTitle);

    const QString mail = m_settings.custom_mail_function;
    ui->gbMailEnabled->setChecked(m_settings.use_custom_mail_function);
    // The sample is real text in the editor, not a hint: validateAndApply() stores it with the
    // settings, even when the mail group is unticked.
    ui->pteMail->setPlainText(mail.trimmed().isEmpty() ? mailFunctionSample : mail);
    // An encoding that matches no entry exactly gives -1, and the current selection is left alone.
    const int encoding = ui->cb_mail_encoding->findData(m_settings.mail_encoding, Qt::UserRole,
                                                        Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (encoding >= 0)
        ui->cb_mail_encoding->setCurrentIndex(encoding);

    // Without a host the whole middle of the dialog stays hidden; choosing one runs this method
    // again and reveals it.
    ui->wCentral->setVisible(hasHost);
}

// Offers the host list and, after a real change, starts over with blank settings. Cancelling it
// while no host is set closes the properties dialog too, since nothing could be edited. Choosing
// the same host again changes nothing.
void UIWebSiteProperties::chooseHost()
{
    const QString oldCode = m_settings.host_code;
    UIChooseHost chooser(parentWidget(), oldCode);
    if (ModalRunner::exec(&chooser) != QDialog::Accepted) {
        if (!m_settings.hasHostCode())
            reject();
        return;
    }
    const QString newCode = chooser.selectedHost();
    if (newCode.isEmpty() || newCode == oldCode)
        return;
    // Asked only when a host is being replaced, because the login, folders, database and mail
    // settings entered for it are about to be dropped. The default answer is No.
    if (!oldCode.isEmpty()
        && StylizedMessageBox::question(parentWidget(), windowTitle(), tr("are you sure you want to change hosting ?"),
                                        QString(), QString(), QDialogButtonBox::Yes | QDialogButtonBox::No,
                                        QDialogButtonBox::No)
               != QDialogButtonBox::Yes)
        return;
    // The fresh object carries over nothing but the new code. The name of the web space survives
    // because it is held apart in m_webSpaceName.
    m_settings = SitePublicationSettings();
    m_settings.host_code = newCode;
    loadSettings();
}

// Tied to pbAdvanced by its name through setupUi(), without a connect() in the constructor. The
// dialog opens on the pending values, so a second visit shows what the first one chose.
void UIWebSiteProperties::on_pbAdvanced_clicked()
{
    UIWebSiteAdvancedProperties advanced(parentWidget(), m_pendingPublicationType, m_pendingLocalPath);
    if (ModalRunner::exec(&advanced) != QDialog::Accepted)
        return;
    // Only 1 and 0 come out of here: 1 publishes into the local folder, 0 sends to the host. The
    // public address is then redrawn, as its base depends on this choice.
    m_pendingPublicationType = advanced.publishLocally() ? 1 : 0;
    m_pendingLocalPath = advanced.localPath();
    updatePublicUrl();
}

// The argument is the button's state after the click: down asks for a test, up asks to stop the
// running one. A click that fits neither case, such as down while a test still runs, only lets the
// button spring back.
void UIWebSiteProperties::testConnection(bool checked)
{
    // The folder is moved by OK alone: a test must not leave the settings naming the old one.
    if (!validateAndApply(false)) {
        // The click has already pressed the button, so a refused field has to release it again.
        ui->pbGeneralManualConnectionTest->setChecked(false);
        return;
    }
    ui->lGeneralManualConnectionTest->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    if (m_connectionTest->isRunning() && !checked)
        m_connectionTest->abort();
    else if (!m_connectionTest->isRunning() && checked) {
        // Taken before the thread starts, because the test itself may store a certificate.
        // takeRememberedCertificate() compares against this value to see whether it did.
        m_certificateBeforeTest = storedCertificate();
        m_connectionTest->start(m_webSpaceName, m_settings);
    }
    else
        ui->pbGeneralManualConnectionTest->setChecked(false);
}

// Brings both buttons in line with m_settings; to be called after each change to the certificate
// or the TLS flag. When the plain FTP button shows, the text area above it shrinks.
void UIWebSiteProperties::updateCertificateButton()
{
    const QString fingerprint = m_settings.ftp_settings.certificate;
    m_certificateButton->setVisible(!fingerprint.isEmpty());
    m_certificateButton->setToolTip(tr("The FTP server is known by the certificate with the SHA-256 fingerprint %1")
                                        .arg(fingerprint));
    const bool tls = m_settings.ftp_settings.knowsTls();
    m_plainFtpButton->setVisible(tls);
    QRect area = m_testArea->geometry();
    // The button starts 35 pixels above the area's full bottom and 4 more are left as a gap, so
    // the area loses 39 pixels while the button is visible.
    area.setBottom(tls ? m_plainFtpButton->geometry().top() - 4 : m_testAreaBottom);
    m_testArea->setGeometry(area);
}

// Reads the certificate in the web space's kept record, not the one in m_settings, which can
// differ until the settings are saved. Without a record the answer is empty.
QString UIWebSiteProperties::storedCertificate() const
{
    UserSettings *user = ApplicationSettings::instance()->getUserSettings(m_webSpaceName, false);
    return user ? user->getCustomConnectionSettings().ftp_settings.certificate : QString();
}

void UIWebSiteProperties::takeRememberedCertificate()
{
    // Only what the test itself kept: one forgotten here stays forgotten.
    const QString stored = storedCertificate();
    // Suppose the user forgot certificate A in this dialog, while the record still holds A. A test
    // that stores nothing leaves both values at A, and m_settings stays cleared. If the test
    // stores B, the values differ and B is taken over.
    if (stored != m_certificateBeforeTest) {
        m_settings.ftp_settings.certificate = stored;
        // The certificate is assigned first, so that knowsTls() judges the settings with the new
        // value in them.
        m_settings.ftp_settings.uses_tls = m_settings.ftp_settings.knowsTls();
    }
    updateCertificateButton();
}

// Shows the fingerprint and, on Yes, forgets it in m_settings. The kept record is not touched
// here.
void UIWebSiteProperties::showCertificate()
{
    const QString text = tr("The FTP server of this web space is known by its certificate, whose SHA-256 fingerprint "
                            "is\n%1\n\nThe password is sent only to a server that presents it, or a certificate "
                            "that verifies for the server's name. Forget it, so that the next connection takes "
                            "the certificate it finds? The login still goes over TLS only.")
                             .arg(m_settings.ftp_settings.certificate);
    if (StylizedMessageBox::question(this, tr("Server certificate"), text, QString(), QString(),
                                     QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
        != QDialogButtonBox::Yes)
        return;
    // The certificate goes, the knowledge that the server uses TLS stays: a server that answers
    // without TLS next gets no password.
    m_settings.ftp_settings.certificate.clear();
    m_settings.ftp_settings.uses_tls = true;
    updateCertificateButton();
}

// Goes further than showCertificate(): the certificate and the demand for TLS are both dropped, so
// the user has to confirm it, with No as the default.
void UIWebSiteProperties::choosePlainFtp()
{
    const QString text = tr("The FTP server of this web space has protected the login with TLS. Without TLS, your "
                            "password and your files travel unprotected: anyone on the way can read them and take "
                            "the password.\n\nLet the login go without TLS when the server does not offer it?");
    if (StylizedMessageBox::question(this, tr("FTP without TLS"), text, QString(), QString(),
                                     QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
        != QDialogButtonBox::Yes)
        return;
    FtpConnectionSettings &ftp = m_settings.ftp_settings;
    ftp.certificate.clear();
    ftp.uses_tls = false;
    // Nor does what this run saw of the server hold it to TLS. Until the settings are kept, the
    // web space's own record still does.
    const CustomConnexionSettings connection = makeVFSConnexionSettingsForSite(m_settings, m_webSpaceName);
    // FtpClient keeps its own memory by host and port, apart from m_settings. Without a host there
    // is no entry to look for.
    if (!connection.host.isEmpty())
        FtpClient::forgetTlsServer(connection.host, connection.port);
    updateCertificateButton();
}

void UIWebSiteProperties::showTestText(const QString &text)
{
    ui->lGeneralManualConnectionTest->setText(breakableHexRuns(text));
}

void UIWebSiteProperties::setTextButton(const QString &text)
{
    ui->pbGeneralManualConnectionTest->setText(text);
}

// The dialog closes only when every check has passed. After a refusal it stays open with the
// user's input still in the widgets.
void UIWebSiteProperties::accept()
{
    if (validateAndApply(true))
        QDialog::accept();
}

void UIWebSiteProperties::inform(const QString &title, const QString &text)
{
    StylizedMessageBox::information(this, title, text, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

// Works in two passes. With rename false it only checks the typed name; with true it checks again,
// closes the open project, moves the folder and takes the new name. An unchanged name succeeds at
// once without touching the disk.
bool UIWebSiteProperties::applyWebSpaceName(bool rename)
{
    // Surrounding blanks go and inner runs shrink to one: " My  site " becomes "My site", which is
    // then checked as "My_site" but stored with its blank.
    const QString typed = ui->leWebSpaceName->text().simplified();
    // Blanks are allowed in a name; everything else follows the rule of a new web space's name.
    if (!NewUserDlg::isValidName(QString(typed).replace(QLatin1Char(' '), QLatin1Char('_')))) {
        ui->leWebSpaceName->setFocus();
        inform(windowTitle(), tr("name is not valid"));
        return false;
    }
    if (typed == m_webSpaceName)
        return true;

    ApplicationSettings *application = ApplicationSettings::instance();
    const QString dataFolder = application->getDataFolder();
    const QFileInfo target(dataFolder + typed);
    // exists() follows links and says false for one whose target is gone; isSymLink() catches that
    // case, so the name still counts as taken.
    if (target.exists() || target.isSymLink()) {
        inform(QString(), tr("Connexion name already exists !"));
        ui->leWebSpaceName->setFocus();
        return false;
    }
    if (!rename)
        return true;

    // Its files are about to move: the open site is closed first, and the user may keep it open.
    if (WebProject *project = WebProject::currentProject()) {
        // Starts as true, so the rename goes on unless closing the project says otherwise. This
        // comes before the move, because the open project works with files in the folder.
        bool proceed = true;
        project->closeProject(2, &proceed);
        if (!proceed)
            return false;
    }

    // A record without a name has no folder of its own: the data folder itself must never move.
    const QFileInfo source(dataFolder + m_webSpaceName);
    if (!m_webSpaceName.isEmpty() && source.isDir()) {
        // A typed name holding a separator or ".." could point outside the data folder. Comparing
        // the resolved parent with the resolved data folder refuses it before anything moves.
        const bool inDataFolder = target.absoluteDir().canonicalPath() == QDir(dataFolder).canonicalPath();
        if (!inDataFolder || !QDir(dataFolder).rename(m_webSpaceName, typed)) {
            inform(QString(), QStringLiteral("rename error"));
            return false;
        }
    }
    // Reached only when the folder has moved or there was none to move, so the name and the folder
    // do not drift apart on a failed rename.
    m_webSpaceName = typed;
    return true;
}

// Brings a field into view by walking up from it to the dialog. A field on a page of swGeneral can
// need two switches, the stacked page and the tab around it, so the loop does not stop at the
// first match.
void UIWebSiteProperties::showPage(QWidget *widget)
{
    // A field inside a group box still shows its tab.
    for (QWidget *ancestor = widget; ancestor && ancestor != this; ancestor = ancestor->parentWidget()) {
        if (ui->swGeneral->indexOf(ancestor) >= 0)
            ui->swGeneral->setCurrentWidget(ancestor);
        if (ui->twProperties->indexOf(ancestor) >= 0)
            ui->twProperties->setCurrentWidget(ancestor);
    }
}

// A field with nothing but blanks counts as empty. The user then sees the right tab, a message
// and, once it is closed, the cursor in the field. A null field or one without a parent fails
// without a message.
bool UIWebSiteProperties::requireNonEmpty(QLineEdit *field)
{
    if (!field || !field->parent())
        return false;
    if (!field->text().simplified().isEmpty())
        return true;
    showPage(field);
    inform(windowTitle(), QCoreApplication::translate("QDialog", "validation:Field can't be empty"));
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

// Blanks around the password are dropped, so one that truly begins or ends with a blank cannot be
// entered here.
QString UIWebSiteProperties::ftpPassword() const
{
    return ui->leGeneralManualPassword->text().trimmed();
}

// Gives the folder a slash at both ends: "site/www" becomes "/site/www/". An empty field and "/"
// both end up as an empty string, which is how the root is stored.
QString UIWebSiteProperties::remoteFolder() const
{
    QString folder = ui->leGeneralManualRemoteFolder->text().trimmed();
    if (!folder.startsWith(QLatin1Char('/')))
        folder.prepend(QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    if (folder == QLatin1String("/"))
        folder.clear();
    return folder;
}

// Reduces what was typed to a bare lower-case host name, keeping only the TLS prefix. An empty
// result can mean a refused field, for which the user has been told, or plain local publishing;
// the caller tells them apart with publishesLocally().
QString UIWebSiteProperties::ftpHost()
{
    if (m_settings.hasPredefinedHost())
        return QString();
    if (!publishesLocally() && !requireNonEmpty(ui->leGeneralManualHost))
        return QString();
    QString host = ui->leGeneralManualHost->text().trimmed().toLower();
    // "ftpes://" asks for TLS from the first connection on: it stays in front of the name.
    const QLatin1String explicitTls("ftpes://");
    const bool tls = host.startsWith(explicitTls);
    if (tls)
        host.remove(0, explicitTls.size());
    host.remove(QStringLiteral("ftp://"));
    host.remove(QLatin1Char('/'));
    return tls && !host.isEmpty() ? explicitTls + host : host;
}

// Returns the trimmed login, or an empty string when it is refused; each refused rule has already
// shown its own message. The rules of the host apply only to predefined hosts, as a custom one has
// none to offer.
QString UIWebSiteProperties::validatedLogin()
{
    if (!m_settings.hasHostCode())
        return QString();
    if (!publishesLocally() && !requireNonEmpty(ui->leGeneralManualLogin))
        return QString();
    const QString login = ui->leGeneralManualLogin->text().trimmed();
    if (!m_settings.hasPredefinedHost())
        return login;

    const HostDefinition host = currentHostDefinition();
    const QString lower = login.toLower();
    const auto refuse = [this](const QString &text) {
        inform(QString(), text);
        return QString();
    };
    if (!host.identifierValidation().isEmpty()) {
        // The pattern is anchored so that the whole login has to match; unanchored, a valid
        // stretch inside a wrong login would be enough.
        const QRegularExpression rule = hostPattern(QRegularExpression::anchoredPattern(host.identifierValidation()));
        if (!rule.match(login).hasMatch())
            return refuse(host.sampleIdentifier().isEmpty()
                              ? tr("login is not valid")
                              : tr("login is not valid sample=%1").arg(host.sampleIdentifier()));
    }
    // The login is lowered but the suffix is compared as written, so only entries in lower case
    // can match.
    for (const QString &suffix : listParts(host.forbiddenLoginSuffixes())) {
        if (lower.endsWith(suffix))
            return refuse(tr("login is not valid, can't be terminated by %1").arg(suffix));
    }
    // For two hosts, users tend to enter the identifier of their internet connection. It is
    // recognised by its shape, a leading "fti/" or a certain mail domain at the end, and the
    // message says what to enter in its place.
    if (host.code() == QLatin1String("wanadoo") && lower.startsWith(QLatin1String("fti/")))
        return refuse(tr("Ceci est votre identifiant de connexion Wanadoo, vous devez entrer votre adresse email "
                         "Wanadoo principale"));
    if (host.code() == QLatin1String("free_adsl") && lower.endsWith(QLatin1Char('@') + freeAdslMailDomain()))
        return refuse(tr("Ceci est votre identifiant de connexion FREE, vous devez entrer le debut de votre adresse "
                         "email FREE principale"));
    if (host.isArrobaForbiddenInFtpLogin() && login.contains(QLatin1Char('@')))
        return refuse(tr("arroba is forbidden in login"));
    return login;
}

// Copies the widgets into m_settings group by group and stops at the first refusal, after the user
// has been told. Groups before the refused field are then already written; that does no harm to
// the next attempt, which reads all widgets again. Only accept() passes true, which also renames
// the folder and demands a real public address.
bool UIWebSiteProperties::validateAndApply(bool renameWebSpace)
{
    // The name is only checked here: its folder moves once every other field has passed too.
    if (!applyWebSpaceName(false))
        return false;

    m_settings.renewDynamicPageIdModification();

    if (ui->swGeneral->currentWidget() == ui->wGeneralManual) {
        FtpConnectionSettings &ftp = m_settings.ftp_settings;
        const int port = ui->leGeneralManualHostPort->text().trimmed().toInt();
        // Text that is empty or no number converts to 0 and gives port 21, the standard FTP port.
        ftp.port = port < 1 ? 21 : port;
        ftp.passive_mode = ui->cbGeneralManualHostPassive->isChecked();
        const QString login = validatedLogin();
        // An empty login is a refusal when publishing to the host. For a local folder no server is
        // contacted, so it is let through.
        if (login.isEmpty() && !publishesLocally())
            return false;
        ftp.login = login;
        ftp.password.setValue(ftpPassword());
        ftp.path = remoteFolder();
        // For a predefined host the stored server name is left untouched: its row is hidden, and
        // ftpHost() would return an empty string.
        if (m_settings.isCustomHost()) {
            ftp.host = ftpHost();
            if (ftp.host.isEmpty() && !publishesLocally())
                return false;
        }
    }

    m_settings.enabled_multisite = ui->gbMultisiteEnabled->isChecked();
    if (m_settings.enabled_multisite && !requireNonEmpty(ui->leMultisitePath))
        return false;
    m_settings.nb_sites = ui->cbMultisiteCount->currentIndex() + 1;
    QString sitePath = ui->leMultisitePath->text().trimmed();
    // Several sites in one folder need the number to keep them apart. With 3 sites, "blog" is
    // stored as "blog" followed by the marker. The user may have deleted the marker after choosing
    // the count, so it is checked again here.
    if (m_settings.nb_sites > 1 && !sitePath.contains(SitePublicationSettings::siteNumberMarker()))
        sitePath += SitePublicationSettings::siteNumberMarker();
    m_settings.extended_site_path = sitePath;

    // Only publishing to the host needs a public address. With a local folder the address stored
    // earlier stays as it was, ready for a switch back.
    if (m_pendingPublicationType == 0) {
        QString address = ui->leGeneralManualImposedUrl->text().trimmed();
        if (m_settings.hasPredefinedHost()) {
            const HostDefinition host = currentHostDefinition();
            if (host.containsCustomPathPlaceholder()) {
                if (!requireNonEmpty(ui->leGeneralManualImposedUrl))
                    return false;
                const QString lower = address.toLower();
                // The parts are searched for as plain text anywhere in the lower-cased address,
                // not as regular expressions.
                for (const QString &pattern : listParts(host.forbiddenAddressPattern())) {
                    if (lower.contains(pattern)) {
                        inform(QString(), tr("adress is not valid, can't contains %1").arg(pattern));
                        showPage(ui->leGeneralManualImposedUrl);
                        ui->leGeneralManualImposedUrl->setFocus();
                        return false;
                    }
                }
            }
        } else if (m_settings.isCustomHost()) {
            if (!requireNonEmpty(ui->leGeneralManualImposedUrl))
                return false;
            // "http://" alone, as the field starts, would send visitors and Visit nowhere. Checked at
            // OK only (which also renames): a connection test or a folder search needs no address.
            if (renameWebSpace && !WebSpace::isPublicAddress(address)) {
                inform(QString(), tr("The public address \"%1\" names no site. Enter the address where visitors find "
                                     "your site, such as http://www.example.com.")
                                      .arg(address));
                showPage(ui->leGeneralManualImposedUrl);
                ui->leGeneralManualImposedUrl->setFocus();
                return false;
            }
            if (address.size() > 7 && address.endsWith(QLatin1Char('/')))
                address.chop(1);
        }
        m_settings.internet_adress = address;
    }

    SqlDatabaseSettings &sql = m_settings.sql_settings;
    // A group box that cannot be ticked has no state to read and counts as enabled.
    sql.enabled = ui->gbDBEnabled->isCheckable() ? ui->gbDBEnabled->isChecked() : true;
    sql.host = ui->leDBHost->text().trimmed();
    sql.database = ui->leDBDatabase->text().trimmed();
    sql.login = ui->leDBLogin->text().trimmed();
    bool portIsNumber = false;
    const int sqlPort = ui->leDBPort->text().trimmed().toInt(&portIsNumber);
    // The port is stored as text but has to be a number: "0081" becomes "81", and anything that is
    // no number is stored as empty.
    sql.port = portIsNumber ? QString::number(sqlPort) : QString();
    sql.password.setValue(ui->leDBPassword->text().trimmed());
    sql.htaccess_protection = ui->lDBEnableHTAccess->isChecked();

    // The choices of the advanced dialog enter the settings here.
    m_settings.type_publication = m_pendingPublicationType;
    m_settings.local_path = m_pendingLocalPath;

    // Checked only while the custom function is in use; an empty one would leave the site without
    // code to send mail.
    if (ui->gbMailEnabled->isChecked() && ui->pteMail->toPlainText().trimmed().isEmpty()) {
        showPage(ui->pteMail);
        ui->pteMail->setFocus();
        inform(QString(), QCoreApplication::translate("QDialog", "validation:Field can't be empty"));
        return false;
    }
    m_settings.use_custom_mail_function = ui->gbMailEnabled->isChecked();
    m_settings.custom_mail_function = ui->pteMail->toPlainText();
    m_settings.mail_encoding = ui->cb_mail_encoding->currentData().toString();

    // A refused OK must leave the folder, the records naming it and the open site as they were.
    return !renameWebSpace || applyWebSpaceName(true);
}

// Shows the address visitors will use, or the folder for local publishing, from what is typed at
// this moment. It works on a copy, so m_settings does not change while the user types. Outside the
// manual page, or without a host, the label is left alone.
void UIWebSiteProperties::updatePublicUrl()
{
    if (!m_settings.hasHostCode() || ui->swGeneral->currentWidget() != ui->wGeneralManual)
        return;

    SitePublicationSettings preview = m_settings;
    preview.ftp_settings.login = ui->leGeneralManualLogin->text().trimmed();
    // Passwords never show on screen: their placeholders stand as they are.
    preview.ftp_settings.password.setValue(QStringLiteral("($password)"));
    preview.sql_settings.password.setValue(QStringLiteral("($sql_password)"));

    const QString typed = ui->leGeneralManualImposedUrl->text().simplified();
    QString base;
    if (m_settings.hasPredefinedHost()) {
        const HostDefinition host = currentHostDefinition();
        if (host.containsCustomPathPlaceholder()) {
            const bool empty = typed.isEmpty();
            // A missing part appears as a red request in brackets, a typed one in dark green, each
            // between the fixed halves of the host's address.
            const QString part = empty ? QLatin1Char('[') + tr("please type adress") + QLatin1Char(']') : typed;
            const QColor colour = empty ? QColor(Qt::red) : QColor(Qt::darkGreen);
            base = m_addressPrefix
                   + QStringLiteral("<font color=\"%1\">%2</font>").arg(colour.name(QColor::HexRgb), part)
                   + m_addressSuffix;
        } else {
            base = host.urlRootInternetAddress();
        }
    } else {
        base = typed;
    }
    // Local publishing replaces whatever base was built above. On Windows "C:\sites\" turns into
    // "C:/sites", and the slash is added back by the next step.
    if (publishesLocally())
        base = QDir::cleanPath(QDir::fromNativeSeparators(m_pendingLocalPath));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');

    QString sub;
    // Adds the marker under the same condition as validateAndApply(); if the two rules differed,
    // the address shown would not be the one stored.
    if (ui->gbMultisiteEnabled->isChecked()) {
        sub = ui->leMultisitePath->text().simplified();
        if (ui->cbMultisiteCount->currentIndex() + 1 > 1 && !sub.contains(SitePublicationSettings::siteNumberMarker()))
            sub += SitePublicationSettings::siteNumberMarker();
    }
    QString result = base + sub;
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    // Comes last, so that placeholders in the host's address, the typed text and the site folder
    // are all resolved in one go.
    result = preview.resolvePlaceholders(result);
    ui->lPublicUrl->setText(QStringLiteral("<b>") + result + QStringLiteral("</b>"));
}

// Keeps the site number marker in step with the count: index 0, a single site, removes it, and any
// higher index makes sure it is there. The text is set only if it changes, and that change redraws
// the public address through textChanged. A negative index, no selection, is ignored.
void UIWebSiteProperties::onMultisiteCountChanged(int index)
{
    if (index < 0)
        return;
    const QString marker = SitePublicationSettings::siteNumberMarker();
    QString folder = ui->leMultisitePath->text();
    if (index == 0) {
        if (folder.contains(marker)) {
            folder.remove(marker);
            ui->leMultisitePath->setText(folder);
        }
        ui->label_multisite_more_than_one_site->hide();
    } else {
        if (!folder.contains(marker)) {
            folder += marker;
            ui->leMultisitePath->setText(folder);
        }
        ui->label_multisite_more_than_one_site->show();
    }
}

// Steers the account query. A successful "connect" asks for the information, and the success of
// other commands is ignored. What remains, a failure of any command or the end of
// "getInformations", stops the loading display.
void UIWebSiteProperties::commandFinished(const QString &command, bool success)
{
    if (command == QLatin1String("connect") && success) {
        m_accountService->getInformations();
        return;
    }
    if (success && command != QLatin1String("getInformations"))
        return;
    ui->lDotMacLoading->hide();
    // After a success without a disk the label holds the message from infosReceived() and must
    // survive. In the other cases it is cleared, and a failure then writes its own text.
    if (!(success && m_accountWithoutDisk))
        ui->lDotMacLoadingInformations->clear();
    if (!success)
        ui->lDotMacLoadingInformations->setText(
            tr("An error occur while trying to get your .MobileMe informations :\n%1")
                .arg(m_accountService->getLastErrorText()));
}

void UIWebSiteProperties::infosReceived(const VFSInformations &informations)
{
    // Noted for commandFinished(), which would otherwise clear the message set below.
    m_accountWithoutDisk = !informations.hasDiskCapability();
    if (m_accountWithoutDisk) {
        ui->lDotMacLoadingInformations->setText(tr("This .MobileMe account seem to not have iDisk capability."));
        return;
    }
    ui->liDiskUserName->setText(informations.getAccountName());
    // A negative byte count is raised to 0 first, since casting -1 to an unsigned type would give
    // an enormous number.
    ui->giDiskSpace->setMax(quint64(qMax<qint64>(0, informations.getTotalBytes())));
    ui->giDiskSpace->setValue(quint64(qMax<qint64>(0, informations.getUsedBytes())));
    ui->lUsed->setText(FileSystemUtil::formatSize(informations.getUsedBytes()));
    ui->lCapacity->setText(FileSystemUtil::formatSize(informations.getTotalBytes()));
    ui->lDaysLeft->setText(QString::number(informations.getDaysLeft()));
    const QString link = informations.getBuyMoreSpaceLink();
    // As with the affiliation button, the link waits in the status tip until buyMoreSpace() reads
    // it. Without a link the button stays disabled.
    ui->pbBuyMoreSpace->setStatusTip(link);
    ui->pbBuyMoreSpace->setEnabled(!link.isEmpty());
}

void UIWebSiteProperties::showHelp()
{
    QWidget *tab = ui->twProperties->currentWidget();
    QString topic;
    if (tab == ui->wGeneral)
        topic = m_settings.hasPredefinedHost() ? QStringLiteral("generalauto") : QStringLiteral("general_manuelle");
    else if (tab == ui->wMultisite)
        topic = QStringLiteral("multisite");
    // The database page tells of the Mail sheet too: a Help that opens nothing would seem broken.
    else if (tab == ui->wDB || tab == ui->wMail)
        topic = QStringLiteral("database");
    if (!topic.isEmpty())
        showHelpTopic(topic);
}

// The host code itself serves as the name of the help topic, so a host's help page has to be filed
// under its code.
void UIWebSiteProperties::aboutHost()
{
    showHelpTopic(m_settings.host_code);
}

void UIWebSiteProperties::hostHelpClicked(const QString &)
{
    aboutHost();
}

namespace {

// The addresses come from the back-end; a local path or another scheme would start a program.
void launchWebAddress(const QString &address)
{
    // Lowering the scheme lets "HTTP" pass as well. An empty address, or one without a scheme,
    // matches neither name and nothing is opened.
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;
    DvBrowserLauncher::launch(address, true);
}

} // namespace

void UIWebSiteProperties::buyMoreSpace()
{
    launchWebAddress(ui->pbBuyMoreSpace->statusTip());
}

void UIWebSiteProperties::affiliate()
{
    launchWebAddress(ui->pbAffiliate->statusTip());
}

// Browses the server with the login and host as typed, which is why the fields are validated and
// applied first. The chosen folder goes into the field alone and reaches m_settings at the next
// validateAndApply().
void UIWebSiteProperties::searchRemoteFolder()
{
    if (!validateAndApply(false))
        return;
    // Built after the validation, so that it carries the values just applied. The web space still
    // goes by its present name, as a newly typed one takes effect on OK only.
    const CustomConnexionSettings connexion = makeVFSConnexionSettingsForSite(m_settings, m_webSpaceName);
    UIChooseVFSFolder chooser(this, m_settings.getPublicationProtocol(), connexion);
    chooser.setSpecialFolders(QStringLiteral("www,httpdocs,htdocs,public_html,html,public,web")
                                  .split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive));
    if (ModalRunner::exec(&chooser) == QDialog::Accepted)
        ui->leGeneralManualRemoteFolder->setText(chooser.selectedFolder());
}
