/*
 * Prompts for the login of one address, starting from the user name that the web space's
 * credential store holds for it. OK trims both fields, keeps them for the caller and stores them
 * under the same address.
 */
#include "webspaces/HttpAuthenticationDlg.h"

#include "ui_HttpAuthenticationDlg.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "util/AsyncUrlDownload.h"

HttpAuthenticationDlg::HttpAuthenticationDlg(QWidget *parent, const QUrl &url, const QString &webSpaceName)
    : QDialog(parent)
    , ui(new Ui::HttpAuthenticationDlgClass)
    , m_url(url)
    , m_webSpaceName(webSpaceName)
{
    ui->setupUi(this);
    // Without user settings for the web space there is nothing to look up, and the fields stay as
    // the form made them.
    if (UserSettings *settings = ApplicationSettings::instance()->getUserSettings(m_webSpaceName, false)) {
        // The name is offered again after a refusal; the password never is.
        const UrlCredentials known = settings->getCredentialStore().lookup(m_url);
        if (known.hasUserName()) {
            ui->edit_login->setText(known.userName());
            ui->edit_password->setFocus(Qt::OtherFocusReason);
        }
    }
}

HttpAuthenticationDlg::~HttpAuthenticationDlg() = default;

void HttpAuthenticationDlg::accept()
{
    m_userName = ui->edit_login->text().trimmed();
    m_password = ui->edit_password->text().trimmed();
    // With no settings nothing is stored, but the caller can still read both values from the
    // dialog.
    if (UserSettings *settings = ApplicationSettings::instance()->getUserSettings(m_webSpaceName, false)) {
        UrlCredentials credentials;
        credentials.setCredentials(m_userName, m_password);
        settings->getCredentialStore().store(m_url, credentials);
    }
    QDialog::accept();
}
