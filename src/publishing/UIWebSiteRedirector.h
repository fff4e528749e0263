#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QAbstractButton;
class QMovie;
class WebSiteEntry;
class WebSiteRedirectorThread;
class WebSpace;

namespace Ui {
class UIWebSiteRedirector;
}

// Makes one site the principal site of a web space: runs the redirect page writer, answers its
// overwrite question and shows its log and result.
class UIWebSiteRedirector : public QDialog
{
    Q_OBJECT

public:
    UIWebSiteRedirector(const WebSiteEntry &site, const WebSpace &webSpace, QWidget *parent = nullptr);
    ~UIWebSiteRedirector() override;

    WebSiteRedirectorThread *getThread() const { return thread; }

public slots:
    // Escape and the window's close box: ask a running writer to stop, then close.
    void reject() override;

protected slots:
    void on_lState_linkActivated(const QString &link);
    void appendLog(const QString &text, bool newLine = true);
    void internal_requestUserConfirmation(const QString &message);
    void on_dbbButtons_clicked(QAbstractButton *button);

private:
    std::unique_ptr<Ui::UIWebSiteRedirector> form;
    QMovie *loadingMovie = nullptr;
    WebSiteRedirectorThread *thread = nullptr;
};
