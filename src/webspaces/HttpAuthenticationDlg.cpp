#include "webspaces/HttpAuthenticationDlg.h"

#include "ui_HttpAuthenticationDlg.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "util/AsyncUrlDownload.h"

#include <QUrl>

HttpAuthenticationDlg::HttpAuthenticationDlg(QWidget *parent, const QString &url, const QString &userName)
    : QDialog(parent)
    , ui(new Ui::HttpAuthenticationDlgClass)
    , m_userName(userName)
    , m_url(url)
{
    ui->setupUi(this);
    if (UserSettings *settings = ApplicationSettings::instance()->getUserSettings(m_userName, false)) {
        const UrlCredentials known = settings->getCredentialStore().lookup(QUrl(m_url));
        if (known.hasUserName()) {
            ui->edit_login->setText(known.userName());
            ui->edit_password->setFocus();
        }
    }
}

HttpAuthenticationDlg::~HttpAuthenticationDlg() = default;

void HttpAuthenticationDlg::accept()
{
    m_login = ui->edit_login->text().trimmed();
    m_password = ui->edit_password->text().trimmed();
    if (UserSettings *settings = ApplicationSettings::instance()->getUserSettings(m_userName, false)) {
        UrlCredentials credentials;
        credentials.setCredentials(m_login, m_password);
        settings->getCredentialStore().store(QUrl(m_url), credentials);
    }
    QDialog::accept();
}
