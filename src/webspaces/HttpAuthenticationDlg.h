#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <memory>

namespace Ui {
class HttpAuthenticationDlgClass;
}

// Asks the user name and password of a protected web address and keeps them in the
// web space's in-memory credential store for the following requests to its folder.
class HttpAuthenticationDlg : public QDialog
{
    Q_OBJECT

public:
    HttpAuthenticationDlg(QWidget *parent, const QUrl &url, const QString &webSpaceName);
    ~HttpAuthenticationDlg() override;

    // The trimmed fields as OK took them; empty before.
    QString userName() const { return m_userName; }
    QString password() const { return m_password; }

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::HttpAuthenticationDlgClass> ui;
    QUrl m_url;
    QString m_webSpaceName;
    QString m_userName;
    QString m_password;
};
