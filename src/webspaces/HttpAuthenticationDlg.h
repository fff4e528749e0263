#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class HttpAuthenticationDlgClass;
}

// Asks the user name and password of a protected web address and keeps them in the
// web space's in-memory credential store for the following requests.
class HttpAuthenticationDlg : public QDialog
{
    Q_OBJECT

public:
    HttpAuthenticationDlg(QWidget *parent, const QString &url, const QString &userName);
    ~HttpAuthenticationDlg() override;

    QString login() const { return m_login; }
    QString password() const { return m_password; }

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::HttpAuthenticationDlgClass> ui;
    QString m_userName;
    QString m_url;
    QString m_login;
    QString m_password;
};
