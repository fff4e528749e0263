#pragma once

#include "publishing/HostDefinition.h"
#include "publishing/SitePublicationSettings.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <memory>

class QPushButton;
class QScrollArea;
class AsyncConnectionTest;
class AsyncVFS;
class QLineEdit;
class VFSInformations;

namespace Ui {
class UIWebSiteProperties;
}

// The hosting settings of one web space, edited on the dialog's own copy: the name, the provider,
// the FTP account, the address, the multisite folder, the database and the mail function, with
// pages and fields adapted to the kind of host and checked against its rules when saved.
class UIWebSiteProperties : public QDialog
{
    Q_OBJECT

public:
    UIWebSiteProperties(QWidget *parent, const QString &webSpaceName, const SitePublicationSettings &settings);
    ~UIWebSiteProperties() override;

    // Every widget of the dialog.
    Ui::UIWebSiteProperties *form() const { return ui.get(); }
    // The settings as edited; read by the caller after an accepted run.
    SitePublicationSettings &settings() { return m_settings; }
    // The name the dialog was opened with, or the one its folder was renamed to.
    QString webSpaceName() const { return m_webSpaceName; }
    // Publication into a local folder as chosen in the Advanced dialog; stored when the form is saved.
    int pendingPublicationType() const { return m_pendingPublicationType; }
    QString pendingLocalPath() const { return m_pendingLocalPath; }
    // The host's address pattern around the part the user types.
    QString addressPrefix() const { return m_addressPrefix; }
    QString addressSuffix() const { return m_addressSuffix; }
    AsyncConnectionTest *connectionTest() const { return m_connectionTest; }
    AsyncVFS *accountService() const { return m_accountService; }
    // Shown while the web space's FTP server is known by a certificate: tells it, and forgets it.
    QPushButton *certificateButton() const { return m_certificateButton; }
    // Shown while the web space's FTP server is known to use TLS: lets its login go without TLS again.
    QPushButton *plainFtpButton() const { return m_plainFtpButton; }

    // Shows the working settings in the form.
    void loadSettings();
    // The definition of the working settings' host; a default one unless it is a known provider.
    HostDefinition currentHostDefinition() const;
    bool publishesLocally() const { return m_pendingPublicationType == 1; }
    // Checks the form field by field and writes it into the working settings; the first refusal
    // is shown and gives false. A changed name moves the web space's folder only after every check
    // has passed, and only with renameWebSpace set.
    bool validateAndApply(bool renameWebSpace = true);

    QLineEdit *leWebSpaceName = nullptr;

public slots:
    void done(int result) override;
    void accept() override;

protected slots:
    void hostHelpClicked(const QString &link);
    void onMultisiteCountChanged(int index);
    void firstShow();
    void infosReceived(const VFSInformations &informations);
    void commandFinished(const QString &command, bool success);
    void updatePublicUrl();
    void chooseHost();
    void aboutHost();
    void on_pbAdvanced_clicked();
    void searchRemoteFolder();
    void testConnection(bool checked);
    void setTextButton(const QString &text);
    void showHelp();
    void buyMoreSpace();
    void affiliate();
    void showCertificate();
    void choosePlainFtp();

private:
    // Takes the typed name: refuses it, or (when rename is set) renames the web space's folder to it.
    bool applyWebSpaceName(bool rename);
    bool requireNonEmpty(QLineEdit *field);
    QString validatedLogin();
    QString ftpPassword() const;
    QString remoteFolder() const;
    QString ftpHost();
    void showPage(QWidget *widget);
    void inform(const QString &title, const QString &text);
    void updateCertificateButton();
    // A connection test may have made the server known by its certificate.
    void takeRememberedCertificate();
    QString storedCertificate() const;
    // Connection test texts wrap within the label's column, fingerprints included.
    void showTestText(const QString &text);

    std::unique_ptr<Ui::UIWebSiteProperties> ui;
    QString m_webSpaceName;
    SitePublicationSettings m_settings;
    int m_pendingPublicationType = 0;
    QString m_pendingLocalPath;
    QString m_addressPrefix;
    QString m_addressSuffix;
    AsyncConnectionTest *m_connectionTest = nullptr;
    AsyncVFS *m_accountService = nullptr;
    QPushButton *m_certificateButton = nullptr;
    QPushButton *m_plainFtpButton = nullptr;
    QScrollArea *m_testArea = nullptr;
    int m_testAreaBottom = 0;
    QString m_certificateBeforeTest;
    QPixmap m_generalLogo;
    QString m_generalTitle;
    QString m_generalNote;
    QString m_testNote;
    int m_databaseTabIndex = -1;
    int m_mailTabIndex = -1;
    QString m_databaseTabTitle;
    QString m_mailTabTitle;
    // The account answered without a remote disk: its notice outlives the end of the request.
    bool m_accountWithoutDisk = false;
};
