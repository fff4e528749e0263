/*
 * Fills the preference pages from the application settings when the dialog is built and writes
 * them back in accept. Until then choices live in the widgets and in three strings: the browser
 * program, the custom browser path and the custom data folder. The strings let a custom choice
 * survive while a group box is switched to the default, whose value is then shown in the same line
 * edit. accept tests the data folder before it stores anything, so a refusal leaves the dialog
 * open and the settings untouched.
 */
#include "webspaces/AppPreferencesDialog.h"

#include "ui_AppPreferencesDialog.h"

#include "app/ApplicationSettings.h"
#include "app/HelpAccess.h"
#include "app/SettingsSaving.h"
#include "util/CountryMessages.h"
#include "util/DvBrowserLauncher.h"
#include "util/SystemInfo.h"
#include "util/Translations.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QStyleFactory>
#include <QTemporaryFile>

namespace {

ApplicationSettings *settings()
{
    return ApplicationSettings::instance();
}

} // namespace

AppPreferencesDialog::AppPreferencesDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AppPreferencesDialogClass)
{
    ui->setupUi(this);
    // The tool bar stands above the pages as the layout's menu bar, not as one of its items.
    ui->verticalLayout_3->removeWidget(ui->toolBar);
    ui->verticalLayout_3->setMenuBar(ui->toolBar);

    for (QGroupBox *box : findChildren<QGroupBox *>())
        setFontPixelSize(box, 11, true);
    ui->tbDataFolder->setText(QStringLiteral("..."));
    ui->tbCustomBrowser->setText(QStringLiteral("..."));

    customDataFolder = settings()->getCustomDataFolder();

    // The code is kept as item data and the readable name as text, so accept can store the code
    // whatever the name looks like.
    const QStringList languages = Translations::languages();
    for (const QString &code : languages)
        ui->cbLanguages->addItem(CountryMessages::languageName(code, code), code);
    const int language = ui->cbLanguages->findData(Translations::currentLanguage(), Qt::UserRole,
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (language >= 0)
        ui->cbLanguages->setCurrentIndex(language);

    const QList<QPair<QString, QString>> styles = styleChoices(QStyleFactory::keys(), windowsVersionCode());
    for (const QPair<QString, QString> &style : styles)
        ui->cbSkin->addItem(style.first, style.second);
    // styleChoices keeps its keys in lower case and the search is case-sensitive, so the stored
    // name is lowered first: "Fusion" is found as "fusion".
    const int style = ui->cbSkin->findData(settings()->getApplicationStyle().toLower(), Qt::UserRole,
                                           Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (style >= 0)
        ui->cbSkin->setCurrentIndex(style);

    browserProgram = settings()->getInternetBrowser();
    // An empty program means the default browser. The launcher's current program then serves as
    // the starting suggestion for a custom one.
    customBrowserPath = browserProgram.isEmpty() ? DvBrowserLauncher::browserSettings().program() : browserProgram;
    ui->cb_flash_local_security->setChecked(settings()->enabled_LocalFlashPlayerTrust);
    connect(ui->gbNavigator, &QGroupBox::toggled, this, &AppPreferencesDialog::onCheckBrowser);
    connect(ui->tbCustomBrowser, &QToolButton::clicked, this, &AppPreferencesDialog::onBrowseFile);
    if (browserProgram.isEmpty())
        ui->gbNavigator->setChecked(true);
    // Called directly because toggled is emitted only on a change: if the box already had the
    // right state, the line edit would otherwise stay unfilled.
    onCheckBrowser(ui->gbNavigator->isChecked());

    connect(ui->gbDataFolder, &QGroupBox::toggled, this, &AppPreferencesDialog::onCustomDataFolder);
    connect(ui->tbDataFolder, &QToolButton::clicked, this, &AppPreferencesDialog::onBrowseDataFolder);
    // The sense is the reverse of the browser box: checked means a custom folder here, but the
    // default browser there.
    if (!customDataFolder.isEmpty())
        ui->gbDataFolder->setChecked(true);
    onCustomDataFolder(!customDataFolder.isEmpty());

    ImageSettings &images = settings()->getImageSettings();
    const int quality = images.getDefaultQuality();
    connect(ui->sQuality, &QSlider::valueChanged, this, &AppPreferencesDialog::onQualitySliderChanged);
    // The label is set by hand since the slider emits no valueChanged when it already stands at
    // the stored value.
    onQualitySliderChanged(quality);
    ui->sQuality->setValue(quality);

    fillImageSizes(images.getMaxImagesSizeImportation());

    ui->cbImageAlwaysShowDialog->setChecked(images.getOpenDialogWhenImageDragging());
    ui->lwImageFormat->addItems(ApplicationSettings::getWritableImageFormats());
    // Stored in any case: a fresh settings file says "jpeg", and the format is used in upper case.
    const QList<QListWidgetItem *> format =
        ui->lwImageFormat->findItems(images.getDefaultFormatForImageDragging(), Qt::MatchFixedString);
    // A format that is no longer writable gives way to the first row, and OK then stores that
    // row's format.
    if (!format.isEmpty())
        ui->lwImageFormat->setCurrentItem(format.first());
    else if (ui->lwImageFormat->count() > 0)
        ui->lwImageFormat->setCurrentRow(0);

    ui->gbSpellChecker->hide();

    const MagneticGridSettings grid = settings()->magneticGridSettings();
    ui->gbGrid->setChecked(grid.isMagneticGridEnabled());
    // With the grid off the stored step stays on show, so that OK keeps it.
    ui->sStep->setValue(grid.getStoredMagneticGridStep());
    ui->cbAttraction->setChecked(grid.isInterComponentAttractionEnabled());

    const FlashVectorisationSettings vectorisation = settings()->flash_vectorisation_settings;
    const QPair<int, int> thickness = FlashVectorisationSettings::thicknessRange();
    const QPair<int, int> sharpness = FlashVectorisationSettings::sharpnessRange();
    // Ranges go before values: setValue clamps to the range in force, so a stored value outside
    // the form's initial range would be altered.
    ui->sTickness->setRange(thickness.first, thickness.second);
    ui->sbTickness->setRange(thickness.first, thickness.second);
    ui->sSharpness->setRange(sharpness.first, sharpness.second);
    ui->sbSharpness->setRange(sharpness.first, sharpness.second);
    ui->sbTickness->setValue(vectorisation.flash_font_thickness);
    ui->sbSharpness->setValue(vectorisation.flash_font_sharpness);

    for (QAction *action : ui->toolBar->actions())
        connect(action, &QAction::triggered, this, &AppPreferencesDialog::changePage);
    connect(ui->dbbButtons, &QDialogButtonBox::helpRequested, this, &AppPreferencesDialog::onHelp);
    // Triggered after the connections are made, so that changePage both checks the action and
    // shows its page.
    ui->aGeneral->trigger();
    setFixedDialogSize(this);
    if (parent)
        centerOnWidget(this, parent->window());
}

// Defined here, where the generated Ui class is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
AppPreferencesDialog::~AppPreferencesDialog() = default;

// Names are compared in lower case for the exclusions, and the order of the keys is kept. The keys
// "Windows", "Motif" and "Fusion" give ("Windows", "windows") and ("Fusion", "fusion"). The key
// "qtdotnet" gets a readable text but is still stored under its own name.
QList<QPair<QString, QString>> AppPreferencesDialog::styleChoices(const QStringList &keys, const QString &versionCode)
{
    QStringList excluded = QStringLiteral("cde,motif").split(QLatin1Char(','));
    if (versionCode == QLatin1String("WV_98"))
        excluded << QStringLiteral("windowsxp");
    QList<QPair<QString, QString>> choices;
    for (const QString &key : keys) {
        const QString lower = key.toLower();
        if (excluded.contains(lower))
            continue;
        const QString text = key == QLatin1String("qtdotnet") ? QStringLiteral("Windows Office") : key;
        choices.append({ text, lower });
    }
    return choices;
}

// The side length in pixels is the item data, with -1 for no reduction. A stored size outside the
// list gets its own row, so that OK does not lose it: 2000 adds "2000x2000", while 1024 is already
// there. A value such as 0 matches no row and leaves the current one selected.
void AppPreferencesDialog::fillImageSizes(int maxSize)
{
    for (int size : { 800, 1024, 1240, 1600 })
        ui->cbImageSurface->addItem(QStringLiteral("%1x%2").arg(size).arg(size), size);
    ui->cbImageSurface->addItem(tr("original size"), -1);
    if (maxSize > 0 && ui->cbImageSurface->findData(maxSize) < 0)
        ui->cbImageSurface->addItem(QStringLiteral("%1x%2").arg(maxSize).arg(maxSize), maxSize);
    const int row = ui->cbImageSurface->findData(maxSize);
    if (row >= 0)
        ui->cbImageSurface->setCurrentIndex(row);
}

void AppPreferencesDialog::showBrowserChoice()
{
    // Goes through the action rather than the page index, so that changePage also updates the
    // check marks in the tool bar.
    ui->aWeb->trigger();
}

void AppPreferencesDialog::changePage()
{
    // The page is found from the action that sent the signal; a direct call has no sender and does
    // nothing.
    auto *chosen = qobject_cast<QAction *>(sender());
    if (!chosen)
        return;
    // The order must match the pages of the stacked widget, because the position in this list is
    // used as the page index.
    const QList<QAction *> pages = { ui->aGeneral, ui->aImages, ui->aWeb, ui->aLanguages, ui->aGrid, ui->aFonts };
    for (QAction *action : ui->toolBar->actions()) {
        // Unchecking by hand makes the actions exclusive. setChecked does not emit triggered, so
        // this slot is not entered again.
        if (action != chosen)
            action->setChecked(false);
    }
    const int page = pages.indexOf(chosen);
    if (page < 0)
        return;
    // A second click on the page shown would uncheck it.
    chosen->setChecked(true);
    ui->stackedWidget->setCurrentIndex(page);
}

void AppPreferencesDialog::onCheckBrowser(bool useDefault)
{
    if (useDefault) {
        ui->leCustomBrowser->setEnabled(false);
        ui->tbCustomBrowser->setEnabled(false);
        // Only the display changes: customBrowserPath keeps the user's program, which comes back
        // when the box is unchecked.
        ui->leCustomBrowser->setText(defaultBrowserProgram());
    } else {
        ui->leCustomBrowser->setText(customBrowserPath);
        ui->leCustomBrowser->setEnabled(true);
        ui->tbCustomBrowser->setEnabled(true);
    }
}

void AppPreferencesDialog::onBrowseFile()
{
    // Programs here seldom have a suffix, so every file is offered.
    const QString file = ModalRunner::getOpenFileName(this, tr("Choose a file to open"), customBrowserPath,
                                                      tr("executable_browser_program") + QStringLiteral(" (*)"));
    // An empty name means the file dialog was cancelled; the earlier choice stays.
    if (file.isEmpty())
        return;
    customBrowserPath = file;
    ui->leCustomBrowser->setText(file);
}

void AppPreferencesDialog::onQualitySliderChanged(int value)
{
    ui->lPercentQuality->setText(QStringLiteral("%1 %").arg(value));
}

void AppPreferencesDialog::onHelp()
{
    showHelpTopic(QStringLiteral("tessaline_settings"));
}

// Connected by its name through setupUi, so renaming the slot or the button breaks the link
// without a compile error. A default-constructed settings object supplies the recommended values,
// which are stored only on OK.
void AppPreferencesDialog::on_btResetTextVectorSettings_clicked()
{
    const FlashVectorisationSettings recommended;
    ui->sbTickness->setValue(recommended.flash_font_thickness);
    ui->sbSharpness->setValue(recommended.flash_font_sharpness);
}

// Swaps the shown path without touching customDataFolder, so switching to the default and back
// brings the chosen folder up again.
void AppPreferencesDialog::onCustomDataFolder(bool custom)
{
    if (custom) {
        ui->leDataFolder->setText(customDataFolder);
        ui->leDataFolder->setEnabled(true);
        ui->tbDataFolder->show();
    } else {
        ui->leDataFolder->setText(settings()->getDefaultDataFolder());
        ui->leDataFolder->setEnabled(false);
        ui->tbDataFolder->hide();
    }
}

void AppPreferencesDialog::onBrowseDataFolder()
{
    // The dialog opens at the default folder as long as no custom one has been chosen.
    const QString start = customDataFolder.isEmpty() ? settings()->getDefaultDataFolder() : customDataFolder;
    const QString folder = ModalRunner::getExistingDirectory(this, tr("Choose a global data folder"), start);
    if (folder.isEmpty())
        return;
    customDataFolder = folder;
    ui->leDataFolder->setText(folder);
}

bool AppPreferencesDialog::checkDataFolder()
{
    // There is nothing to test for the default folder, nor when the box is checked without a
    // folder chosen: accept then stores an empty string, as it does for the default.
    if (!ui->gbDataFolder->isChecked() || customDataFolder.isEmpty())
        return true;
    const QString folder = QDir::cleanPath(customDataFolder);
    // A folder already in use is not tested again. cleanPath drops a final slash, so one is put
    // back for the comparison: "/srv/sites/" becomes "/srv/sites" and then "/srv/sites/" again.
    if (folder + QLatin1Char('/') == settings()->getCustomDataFolder())
        return true;
    // The settings and every web space go there: it must take a new file.
    QTemporaryFile probe(folder + QStringLiteral("/.write_test_XXXXXX"));
    // Opening creates a file under a unique name, and the destructor removes it. Missing folders
    // are not created, so a folder that does not exist fails as well.
    if (probe.open())
        return true;
    StylizedMessageBox::information(this, windowTitle(),
                                    tr("The folder %1 cannot be written.").arg(QDir::toNativeSeparators(folder)),
                                    tr("Choose another Web spaces folder."), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
    return false;
}

void AppPreferencesDialog::accept()
{
    if (!checkDataFolder())
        return;
    ApplicationSettings *app = settings();

    if (ui->cbLanguages->currentIndex() >= 0) {
        const QString code = ui->cbLanguages->currentData().toString();
        // An unchanged language is skipped, so languageChanged is true only when another one was
        // really installed and callers need to react.
        if (code != Translations::currentLanguage()) {
            app->setApplicationLanguage(code);
            Translations::setCurrentLanguage(code);
            languageChanged = true;
            setHelpLanguage(code);
        }
    }

    if (ui->cbSkin->currentIndex() >= 0) {
        const QString style = ui->cbSkin->currentData().toString();
        if (style != app->getApplicationStyle()) {
            app->setApplicationStyle(style);
            // Applied to the running program at once. The lower-case key works because Qt looks up
            // style names without regard to case.
            QApplication::setStyle(style);
        }
    }

    // An unchecked box stores an empty string, whatever folder was chosen earlier in the dialog.
    app->setCustomDataFolder(ui->gbDataFolder->isChecked() ? customDataFolder : QString());
    app->enabled_LocalFlashPlayerTrust = ui->cb_flash_local_security->isChecked();

    // Read from the line edit, since a path typed by hand reaches customBrowserPath only here.
    // With the default browser the edit holds that browser's program, but an empty string is what
    // gets stored.
    customBrowserPath = ui->leCustomBrowser->text();
    browserProgram = ui->gbNavigator->isChecked() ? QString() : customBrowserPath;
    app->setInternetBrowser(browserProgram);
    // The launcher is told as well as the settings, so that the choice counts in this run.
    DvBrowserLauncher::setBrowserProgram(browserProgram);

    // A reference, so the setters below change the stored settings directly, unlike the grid,
    // which is worked on as a copy.
    ImageSettings &images = app->getImageSettings();
    images.setDefaultQuality(ui->sQuality->value());
    if (ui->cbImageSurface->currentIndex() >= 0)
        images.setMaxImagesSizeImportation(ui->cbImageSurface->currentData().toInt());

    MagneticGridSettings grid = app->magneticGridSettings();
    grid.setMagneticGrid(ui->gbGrid->isChecked(), ui->sStep->value(), -1);
    grid.setInterComponentAttraction(ui->cbAttraction->isChecked());
    // The grid settings were taken by value; without this call the changes above would be lost.
    app->setMagneticGridSettings(grid);

    // Without a writable format there is no row: the stored format stays.
    const QListWidgetItem *format = ui->lwImageFormat->currentItem();
    images.setImageDragging(ui->cbImageAlwaysShowDialog->isChecked(),
                            format ? format->text() : images.getDefaultFormatForImageDragging());

    app->flash_vectorisation_settings.flash_font_thickness = ui->sbTickness->value();
    app->flash_vectorisation_settings.flash_font_sharpness = ui->sbSharpness->value();

    // The choices are in force for this run all the same; the user learns they will not last.
    saveApplicationSettings(this);
    // Comes last, so that everything is already applied when the dialog closes and its caller goes
    // on.
    QDialog::accept();
}
