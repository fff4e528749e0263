#pragma once

#include "publishing/WebSpace.h"

#include <QDialog>
#include <QMap>
#include <QString>

#include <memory>

class QCloseEvent;
class QPaintEvent;
class StylizedButton;

namespace Ui {
class UsersChoiceDlgClass;
}

// The choice of the web space to work in, with its creation, removal and the editing of its hosting.
// After an accepted run the caller makes chosenUser() the recent web space and opens the session
// with it and chosenWebSpace().
class UsersChoiceDlg : public QDialog
{
    Q_OBJECT

public:
    // continueFlag, when given, turns false on a cancel after which the program cannot go on.
    UsersChoiceDlg(QWidget *parent, bool *continueFlag, Qt::WindowFlags flags = Qt::WindowFlags());
    ~UsersChoiceDlg() override;

    // Empty until the dialog was accepted.
    QString chosenUser() const { return m_chosenUser; }
    // The hosting record of the chosen web space, resolved on OK.
    const WebSpace &chosenWebSpace() const { return m_chosenWebSpace; }
    // Whether renaming a web space here closed the site that was open when the chooser opened: after
    // a cancel the caller carries on with that site, found through nameAfterRenames.
    bool siteClosedByRename() const { return m_siteClosedByRename; }
    // The name a web space has now, after the renames made in this chooser.
    QString nameAfterRenames(const QString &name) const;

    // Refills the list; the name to make current: the recent web space, else the first one.
    QString refreshUsers();
    bool selectUser(const QString &name);
    void updateCurrentPage();
    void setInformation(const QString &text);
    void restoreControls(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void reject() override;
    void onMigrateV2_WebSites();
    void editCurrentUser();
    void removeCurrentUser();
    void onCreateNewUser();
    void changeLogin(int index);
    void accept() override;

private:
    QString currentUser() const;
    // The first free name for the folder of a removed web space.
    QString removedFolderName(const QString &name) const;
    // Copies the version-2 folder to the temporary one; true only when every entry arrived.
    bool copyVersion2Folder(const QString &source, const QString &destination);
    // Brings the temporary copy into the target without replacing anything there.
    void placeMigratedCopy(const QString &documents, const QString &temporary, const QString &target);

    QString m_chosenUser;
    bool *continueFlag;
    std::unique_ptr<Ui::UsersChoiceDlgClass> ui;
    StylizedButton *addButton = nullptr;
    StylizedButton *removeButton = nullptr;
    WebSpace m_chosenWebSpace;
    QMap<QString, QString> m_renames; // former name -> new name
    bool m_siteClosedByRename = false;
};
