/*
 * Asks for a local publication folder and hands back two values, a tick and a path. The
 * constructor fills the widgets, Browse can replace the path, and accept() checks and normalises
 * it before the dialog closes. The getters read the widgets directly, so they hold the user's
 * choice only after an accepted run.
 */
#include "webspaces/UIWebSiteAdvancedProperties.h"

#include "ui_UIWebSiteAdvancedProperties.h"

#include "util/SystemInfo.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>

UIWebSiteAdvancedProperties::UIWebSiteAdvancedProperties(QWidget *parent, int publicationType,
                                                         const QString &localPath)
    : QDialog(parent)
    , ui(new Ui::UIWebSiteAdvancedProperties)
{
    ui->setupUi(this);
    ui->tbBrowse->setText(QStringLiteral("..."));
    // Type 1 alone stands for local publishing; with any other value the group starts unticked.
    ui->gbPublishLocally->setChecked(publicationType == 1);
    ui->leLocalPath->setText(localPath);
    setFixedDialogSize(this);
    const QList<QGroupBox *> groups = findChildren<QGroupBox *>();
    for (QGroupBox *group : groups)
        setFontPixelSize(group, 11, true);
}

UIWebSiteAdvancedProperties::~UIWebSiteAdvancedProperties() = default;

bool UIWebSiteAdvancedProperties::publishLocally() const
{
    return ui->gbPublishLocally->isChecked();
}

QString UIWebSiteAdvancedProperties::localPath() const
{
    return ui->leLocalPath->text();
}

// No connect() names this slot: setupUi() ties it to tbBrowse through its name, so neither can be
// renamed alone.
void UIWebSiteAdvancedProperties::on_tbBrowse_clicked()
{
    QFileDialog chooser(window(), tr("Choose a path to put your web site"),
                        chooserStartFolder(DocumentsFolder, ui->leLocalPath->text().trimmed()));
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled chooser gives no entry, value(0) then yields an empty string, and the field
    // keeps its text.
    const QString folder = ModalRunner::runFileDialog(chooser).value(0);
    if (!folder.isEmpty())
        ui->leLocalPath->setText(folder);
}

void UIWebSiteAdvancedProperties::accept()
{
    QString path = QDir::cleanPath(ui->leLocalPath->text().trimmed());
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));

    if (ui->gbPublishLocally->isChecked()) {
        // The empty path needs its own test, since QDir takes an empty string for the current
        // directory, which exists.
        if (path.isEmpty() || !QDir(path).exists()) {
            StylizedMessageBox::information(this, QString(), tr("This path doesn't exists"),
                                            tr("Please correct the path and retry."), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return;
        }
        // Publishing would fill the top of the disk; any folder below it is fine.
        if (QDir(path).isRoot()) {
            StylizedMessageBox::information(this, QString(), tr("This path is not valid"),
                                            tr("Please choose another one and retry."), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return;
        }
    }
    // On Windows "C:/sites" becomes "C:\sites\". This also runs with the group unticked, where a
    // missing folder is accepted.
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        ui->leLocalPath->setText(QDir::toNativeSeparators(path + QLatin1Char('/')));
    QDialog::accept();
}
