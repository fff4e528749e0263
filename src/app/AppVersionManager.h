#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUrl>

class UIUpdate;
class QWidget;

// One check of the update server: compares the version it offers with the installed one and
// tells the user through the update dialog; accepting that dialog asks the owner to close the
// program so that the new version can be installed.
class AppVersionManager : public QObject
{
    Q_OBJECT

public:
    explicit AppVersionManager(QObject *parent = nullptr);

    // A manual check returns once the user has closed the dialog.
    void checkForUpdates(bool manual);
    void createDialog();

    UIUpdate *updateDialog() const;

    // The version list's address on the update server of the settings.
    static QUrl versionListUrl();
    // Whether the automatic check is due at start: more than 12 whole hours since the last
    // successful one; a check never made is due.
    static bool isAutomaticCheckDue(const QDateTime &lastSuccessfulCheck, const QDateTime &now);

signals:
    void sig_have_to_close_app();

public slots:
    void downloadFinished(bool ok, const QByteArray &data);

private:
    // Only a manual check reports that it got nothing to compare.
    void showServerUnreachable();

    bool manual = false;
    QPointer<QWidget> parentWidget;
    QPointer<UIUpdate> dialog;
};
