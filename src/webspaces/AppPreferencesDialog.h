#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class AppPreferencesDialogClass;
}

// The program's preferences: widget style, data folder, image defaults, browser, interface
// language, magnetic grid and Flash text. Nothing changes until OK, which applies and saves all.
class AppPreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // The dialog centres itself on the parent's window, so a parent is required.
    explicit AppPreferencesDialog(QWidget *parent);
    ~AppPreferencesDialog() override;

    // Shows the page where the browser is chosen.
    void showBrowserChoice();

    // Whether OK installed the translators of another language.
    bool isLanguageChanged() const { return languageChanged; }

    // The styles offered, as (shown text, stored key), from the toolkit's style keys in their
    // order and the code of the system's version.
    static QList<QPair<QString, QString>> styleChoices(const QStringList &keys, const QString &versionCode);

public slots:
    void accept() override;

protected slots:
    void changePage();
    // True: the desktop's default browser; false: a program of the user's choice.
    void onCheckBrowser(bool useDefault);
    void onBrowseFile();
    void onQualitySliderChanged(int value);
    void onHelp();
    void on_btResetTextVectorSettings_clicked();
    // True: a chosen data folder; false: the default one.
    void onCustomDataFolder(bool custom);
    void onBrowseDataFolder();

private:
    void fillImageSizes(int maxSize);
    bool checkDataFolder();

    std::unique_ptr<Ui::AppPreferencesDialogClass> ui;
    bool languageChanged = false;
    QString browserProgram;
    QString customBrowserPath;
    QString customDataFolder;
};
