/*
 * Runs the site-wide properties dialog on its own copies of the general and multilanguage
 * settings. Some edits reach those copies at once through slots; others, such as the language
 * list, head code and rendering choice, are gathered in accept(). The three search-engine fields
 * serve whichever language referencingLanguage names, an empty code meaning the record without a
 * language, so a switch has to save them before loading others. While the site is multilingual
 * both language combos are rebuilt from the tree, and rebuilding fires their index slots. The
 * screenshot stands apart: its file and stamp change in the current project as soon as a picture
 * is chosen.
 */
#include "properties/WebSitePropertiesDlg.h"

#include "ui_WebSitePropertiesDlg.h"

#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "app/UserSettings.h"
#include "model/WebProject.h"
#include "references/ModificationStamp.h"
#include "util/CountryMessages.h"
#include "util/FileSystemUtil.h"
#include "util/SystemInfo.h"
#include "util/Translations.h"
#include "values/LanguageDependantDataProject.h"
#include "widgets/LangageChooserDlg.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

const QString kScreenshotFile = QStringLiteral("screenshot/ascreen.jpg");
// Bits that add up to the data of a rendering item: 1 is HTML alone, 2 is Flash alone, 3 is both.
// accept() takes them apart again with the same masks.
constexpr int kMobileBit = 1;
constexpr int kFlashBit = 2;

} // namespace

WebSitePropertiesDlg::WebSitePropertiesDlg(QWidget *parent, const QString &pageName,
                                           const ProjectGeneralSettings &generalSettings,
                                           const MultilanguageSettings &multilanguageSettings,
                                           const QString &currentLanguage)
    : QDialog(parent)
    , general(generalSettings)
    , multilanguage(multilanguageSettings)
    , referencingLanguage(currentLanguage)
{
    ui = std::make_unique<Ui::WebSitePropertiesDlgClass>();
    ui->setupUi(this);
    // A layout accepts any widget as its menu bar and keeps it along the top edge, above the
    // form's contents.
    layout()->setMenuBar(ui->toolBar);

    // A site always shows at least two languages to choose from.
    QStringList codes = multilanguage.languages();
    const QStringList interfaceLanguages = Translations::languages();
    // Pads the list with interface languages it does not hold yet. With "fr" stored and "en", "fr"
    // on offer, the first pass skips nothing and appends "en", and the loop ends at two. It stops
    // early when no unlisted language is left. The padding is not only for show: accept() stores
    // whatever the tree holds.
    while (codes.size() < 2) {
        auto missing = std::find_if(interfaceLanguages.cbegin(), interfaceLanguages.cend(),
                                    [&codes](const QString &code) { return !codes.contains(code); });
        if (missing == interfaceLanguages.cend())
            break;
        codes.append(*missing);
    }
    for (const QString &code : codes)
        addLanguageItem(code);

    ui->list_languages->setHeaderHidden(true);
    ui->group_multilang_buttons->setOrientation(Qt::Vertical);
    auto *up = new StylizedButton(this);
    auto *down = new StylizedButton(this);
    auto *add = new StylizedButton(this);
    auto *remove = new StylizedButton(this);
    up->setObjectName(QStringLiteral("bt_up_language"));
    down->setObjectName(QStringLiteral("bt_down_language"));
    add->setObjectName(QStringLiteral("bt_add_language"));
    remove->setObjectName(QStringLiteral("bt_remove_language"));
    setEmbossedIcon(up, QPixmap(QStringLiteral(":/normal_mac_icones/up.png")));
    setEmbossedIcon(down, QPixmap(QStringLiteral(":/normal_mac_icones/down.png")));
    setEmbossedIcon(add, QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    setEmbossedIcon(remove, QPixmap(QStringLiteral(":/normal_mac_icones/remove.png")));
    connect(up, &QAbstractButton::clicked, this, &WebSitePropertiesDlg::onUpLang);
    connect(down, &QAbstractButton::clicked, this, &WebSitePropertiesDlg::onDownLang);
    connect(add, &QAbstractButton::clicked, this, &WebSitePropertiesDlg::onAddLang);
    connect(remove, &QAbstractButton::clicked, this, &WebSitePropertiesDlg::onRemoveLang);
    ui->group_multilang_buttons->addButton(add);
    ui->group_multilang_buttons->addButton(remove);
    ui->group_multilang_buttons->addButton(up);
    ui->group_multilang_buttons->addButton(down);

    ui->cbAutomaticSiteMap->setChecked(general.isSitemapEnabled());

    connect(ui->list_languages, &QTreeWidget::currentItemChanged, this,
            &WebSitePropertiesDlg::onCurrentLanguageChanged);
    connect(ui->cb_lang_chooser, &QComboBox::currentIndexChanged, this,
            &WebSitePropertiesDlg::currentIndexMessageLanguageChanged);
    // Loads the fields before anything can save them. The unticking below and the combo refresh
    // both go through saveReferencingFields(), which would otherwise write the form's initial
    // field contents over the stored texts.
    setReferencingLanguage(referencingLanguage);

    connect(ui->cb_default_language, &QComboBox::currentIndexChanged, this,
            &WebSitePropertiesDlg::onDefaultGenerationLanguageChange);
    connect(ui->groubox_multilanguage_definition, &QGroupBox::toggled, this,
            &WebSitePropertiesDlg::checkboxLanguageChange);
    // The form leaves the box ticked: a single-language site unticks it here, which moves the
    // referencing edits onto the record without a language.
    ui->groubox_multilanguage_definition->setChecked(multilanguage.isMultilanguage());

    // Both widgets get a value that belongs to the dialog's copy of the settings, and
    // screenshotChange() reads the flags back from that same copy.
    ui->gb_enable_screenshot->setValuePtr(general.screenshotEnabledValue(), this, SLOT(screenshotChange()));
    ui->cb_manage_screenshot_auto->setValuePtr(general.screenshotAutoValue(), this, SLOT(screenshotChange()));
    connect(ui->bt_choose_screenshot, &QAbstractButton::clicked, this, &WebSitePropertiesDlg::chooseScreenshot);

    // The validator matches the whole text: a letter, then at least one more letter, digit,
    // underscore or hyphen. So "a1" is acceptable, "1a" cannot be typed, and a lone "a" counts as
    // still incomplete.
    ui->edit_protection_password->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z][A-Za-z0-9_-]+")), ui->edit_protection_password));
    ui->edit_protection_password->setEchoMode(QLineEdit::Password);
    // Set before the slot is connected, so that showing the stored password does not count as an
    // edit.
    ui->edit_protection_password->setText(general.accessPassword());
    connect(ui->edit_protection_password, &QLineEdit::textChanged, this,
            &WebSitePropertiesDlg::onEditPasswordChange);
    ui->cb_block_right_clic->setChecked(general.blockMouseRightClick());
    connect(ui->cb_block_right_clic, &QCheckBox::toggled, this,
            &WebSitePropertiesDlg::checkboxBlockMouseRightClicChange);

    // Earlier versions stored rich text here; it shows (and is kept) as its plain text.
    const QString headCode = general.globalHeadCode();
    if (headCode.contains(QLatin1String("qrichtext")))
        ui->edit_head_code->setHtml(headCode);
    else
        ui->edit_head_code->setPlainText(headCode);

    // Needed although unticking the box has already refreshed the combos: on a multilingual site
    // the box was ticked from the start, toggled() did not fire, and this is the call that first
    // fills them.
    refreshLanguageCombos();
    screenshotChange();

    ui->cb_type_rendering->addItem(tr("Generate Flash pages"), kFlashBit);
    ui->cb_type_rendering->addItem(tr("Generate CSS3/HTML pages"), kMobileBit);
    ui->cb_type_rendering->addItem(tr("Flash + CSS3/HTML for mobile"), kFlashBit | kMobileBit);
    // A site without the Flash flag is an HTML site, whatever its other flag says.
    int rendering = kMobileBit;
    if (general.hasWebRenderingFlash())
        rendering = general.hasMobileVersion() ? kFlashBit | kMobileBit : kFlashBit;
    // The value is 1, 2 or 3, and each has an item, so the search succeeds. The index is
    // remembered so that accept() can tell a real choice from the one shown at opening: a site
    // with neither flag set shows as HTML, and keeps both flags off if the combo is left alone.
    ui->cb_type_rendering->setCurrentIndex(ui->cb_type_rendering->findData(rendering));
    shownRendering = ui->cb_type_rendering->currentIndex();

    // Connected before the trigger below, which relies on changePage() to bring up the General
    // page.
    for (QAction *action : ui->toolBar->actions())
        connect(action, &QAction::triggered, this, &WebSitePropertiesDlg::changePage);
    if (pageName.isEmpty())
        ui->aGeneral->trigger();
    else
        qDebug("tab: %s", qPrintable(pageName));

    for (QGroupBox *box : findChildren<QGroupBox *>())
        setFontPixelSize(box, 11, true);
    setFontPixelSize(ui->bt_choose_screenshot, 11, false);

    ui->cb_use_FF_patch_to_open_links->setChecked(general.usePatchFfToOpenLink());
    ui->cb_compress_xml_datas->setChecked(general.compressXmlDatas());

    ui->but_img_favicon->setValuePtr(&general.favicon());

    setFixedDialogSize(this);
    if (parentWidget())
        centerOnWidget(this, parentWidget()->window());
}

// Defined here, where the form class is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
WebSitePropertiesDlg::~WebSitePropertiesDlg() = default;

void WebSitePropertiesDlg::addLanguageItem(const QString &code)
{
    // Giving the tree as parent appends the item at the end and makes the tree its owner. The code
    // kept under Qt::UserRole identifies the language; the text is only its display name.
    auto *item = new QTreeWidgetItem(ui->list_languages);
    item->setText(0, CountryMessages::languageName(code, QString()));
    item->setData(0, Qt::UserRole, code);
}

// Reads the codes from top to bottom, so the result follows the order the user arranged. Items
// without a code are left out.
QStringList WebSitePropertiesDlg::languageCodes() const
{
    QStringList codes;
    for (int i = 0; i < ui->list_languages->topLevelItemCount(); ++i) {
        const QString code = ui->list_languages->topLevelItem(i)->data(0, Qt::UserRole).toString();
        if (!code.isEmpty())
            codes.append(code);
    }
    return codes;
}

// Writes the fields to the record of referencingLanguage, so it must run while that member still
// names the language the fields belong to. With no record to write to, the edits are not kept.
void WebSitePropertiesDlg::saveReferencingFields()
{
    LanguageDependantDataProject *record = general.languageData(referencingLanguage, true);
    if (!record)
        return;
    record->setTitle(ui->edit_default_page_title->text());
    record->setWebKeywords(ui->edit_default_page_keywords->text());
    record->setDescription(ui->edit_default_page_description->text());
}

// Replaces the fields without saving them first; callers that may have unsaved edits go through
// onLanguageChange(). Without a record the fields are emptied, so texts of the former language do
// not linger.
void WebSitePropertiesDlg::setReferencingLanguage(const QString &code)
{
    referencingLanguage = code;
    LanguageDependantDataProject *record = general.languageData(code, true);
    ui->edit_default_page_title->setText(record ? record->title() : QString());
    ui->edit_default_page_keywords->setText(record ? record->webKeywords() : QString());
    ui->edit_default_page_description->setText(record ? record->description() : QString());
}

void WebSitePropertiesDlg::onLanguageChange(const QString &code)
{
    // The order matters: once the new language is set, the old texts are gone from the fields and
    // a save would go to the wrong record. Passing the current language again merely saves and
    // reloads it.
    saveReferencingFields();
    setReferencingLanguage(code);
}

void WebSitePropertiesDlg::installLanguageModel(QComboBox *combo, const QStringList &codes)
{
    // Column 0 holds the name shown and column 1 the code. Both models are children of the dialog,
    // not of the combo, so the combo does not delete them when a later refresh replaces them; they
    // live as long as the dialog.
    auto *model = new QStandardItemModel(int(codes.size()), 2, this);
    for (int row = 0; row < codes.size(); ++row) {
        model->setData(model->index(row, 0), CountryMessages::languageName(codes.at(row), QString()), Qt::EditRole);
        model->setData(model->index(row, 1), codes.at(row), Qt::EditRole);
    }
    auto *proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(model);
    // Plain character order, not the user's locale: capitals sort before small letters, and
    // accented letters after the unaccented ones.
    proxy->setSortCaseSensitivity(Qt::CaseSensitive);
    proxy->setSortLocaleAware(false);
    // Sorted before the combo gets the model, so that the row the combo selects by itself is the
    // first by name.
    proxy->sort(0, Qt::AscendingOrder);
    combo->setModel(proxy);
    combo->setModelColumn(0);
}

QString WebSitePropertiesDlg::rowLanguage(QComboBox *combo, int row)
{
    // Reads through the combo's own model, the sorted proxy, because combo rows are proxy rows and
    // do not match the order of the source. A row outside the model gives an empty string.
    return combo->model()->index(row, 1).data().toString();
}

// Gives -1 for a language that is not offered, and also for an empty combo; callers then leave the
// selection as it is.
int WebSitePropertiesDlg::languageRow(QComboBox *combo, const QString &code)
{
    for (int row = 0; row < combo->count(); ++row) {
        if (rowLanguage(combo, row) == code)
            return row;
    }
    return -1;
}

void WebSitePropertiesDlg::fillReferencingLanguageCombo()
{
    const bool multilingual = ui->groubox_multilanguage_definition->isChecked();
    // Clearing reports row -1, which the slot ignores, so referencingLanguage still holds the
    // previous language when it is read below.
    ui->cb_lang_chooser->clear();
    ui->cb_lang_chooser->setVisible(multilingual);
    ui->lReferencementLanguage->setVisible(multilingual);
    const QString previous = referencingLanguage;
    // The new model selects its first row, which saves the edits and switches to that language;
    // the previous language is then selected again when it is still offered.
    installLanguageModel(ui->cb_lang_chooser, multilingual ? languageCodes() : QStringList());
    const int row = languageRow(ui->cb_lang_chooser, previous);
    if (row >= 0)
        ui->cb_lang_chooser->setCurrentIndex(row);
}

void WebSitePropertiesDlg::fillDefaultLanguageCombo()
{
    const bool multilingual = ui->groubox_multilanguage_definition->isChecked();
    // Must be read before the new model goes in. Its first row is selected on installation, and
    // onDefaultGenerationLanguageChange() then writes that language into the settings. If the
    // previous default is still offered, selecting it below writes it back; if it was removed, the
    // first language by name remains the default.
    const QString previous = general.defaultMessageLanguage();
    ui->cb_default_language->clear();
    const QStringList offered =
        multilingual ? languageCodes()
                     : Translations::languagesInFolders(languagesFolders(), QStringLiteral("web_"));
    installLanguageModel(ui->cb_default_language, offered);
    const int row = languageRow(ui->cb_default_language, previous);
    if (row >= 0)
        ui->cb_default_language->setCurrentIndex(row);
}

void WebSitePropertiesDlg::refreshLanguageCombos()
{
    fillReferencingLanguageCombo();
    fillDefaultLanguageCombo();
}

void WebSitePropertiesDlg::currentIndexMessageLanguageChanged(int row)
{
    // A combo being cleared reports -1. Without this check rowLanguage() would give an empty code,
    // and the edits would move to the record without a language.
    if (row < 0)
        return;
    onLanguageChange(rowLanguage(ui->cb_lang_chooser, row));
}

void WebSitePropertiesDlg::onDefaultGenerationLanguageChange(int row)
{
    // Skips the -1 of a combo being cleared, which would otherwise blank the default language
    // during each refresh.
    if (row < 0)
        return;
    general.setDefaultMessageLanguage(rowLanguage(ui->cb_default_language, row));
}

void WebSitePropertiesDlg::checkboxLanguageChange(bool ticked)
{
    QString language = referencingLanguage;
    // Unticking leads to the empty code, the record without a language. Ticking starts from that
    // empty code and so needs a real one, taken from the stored list, which is not updated from
    // the tree until accept().
    if (!ticked)
        language.clear();
    else if (language.isEmpty())
        language = multilanguage.firstLanguage();
    // Saves the fields first, so on ticking, the shared record already holds what was last typed
    // when startLanguagesWithSharedTexts() reads it.
    onLanguageChange(language);
    // Turning the site multilingual keeps what it said of itself: each language without texts of
    // its own starts with them.
    if (ticked)
        startLanguagesWithSharedTexts(false);
    refreshLanguageCombos();
}

void WebSitePropertiesDlg::startLanguagesWithSharedTexts(bool missingOnly)
{
    const LanguageDependantDataProject *shared = general.languageData(QString(), false);
    if (!shared)
        return;
    // Taken out before the loop, which may add records; from here on the shared pointer is only
    // compared, not read.
    const QString title = shared->title();
    const QString keywords = shared->webKeywords();
    const QString description = shared->description();
    for (const QString &code : languageCodes()) {
        LanguageDependantDataProject *record = general.languageData(code, false);
        // Skips a language whose lookup yields the shared record itself. With missingOnly, a
        // record that exists is left alone even when its texts are empty, so only languages
        // without one go further.
        if (record == shared || (record && missingOnly))
            continue;
        // One text is enough to keep a record as it is: a language with a title but no keywords or
        // description receives none of the shared texts.
        if (record && (!record->title().isEmpty() || !record->webKeywords().isEmpty()
                       || !record->description().isEmpty()))
            continue;
        record = general.languageData(code, true);
        if (!record)
            continue;
        record->setTitle(title);
        record->setWebKeywords(keywords);
        record->setDescription(description);
    }
}

void WebSitePropertiesDlg::onCurrentLanguageChanged(QTreeWidgetItem *, QTreeWidgetItem *)
{
}

void WebSitePropertiesDlg::onAddLang()
{
    LangageChooserDlg chooser(this);
    if (ModalRunner::exec(&chooser) == QDialog::Accepted) {
        const QString code = chooser.selectedLanguage();
        // A language already in the tree is not added twice, and as nothing changed the combos
        // need no refresh.
        if (languageCodes().contains(code))
            return;
        addLanguageItem(code);
    }
    refreshLanguageCombos();
}

void WebSitePropertiesDlg::onRemoveLang()
{
    QTreeWidget *list = ui->list_languages;
    // The last language cannot be removed, so the tree does not become empty this way.
    if (list->topLevelItemCount() < 2)
        return;
    QTreeWidgetItem *current = list->currentItem();
    if (!current)
        return;
    // Deleting the item also takes it out of the tree, so the refresh that follows no longer
    // offers this language. If it was the one being edited, its fields are saved once more as the
    // combo moves to its first row.
    delete current;
    refreshLanguageCombos();
}

// Moves the current item by step places, and does nothing at either end: from index 0, a step of
// -1 gives target -1 and is refused. The combos need no refresh because they sort by name; the new
// order counts when accept() stores the list.
void WebSitePropertiesDlg::moveCurrentLanguage(int step)
{
    QTreeWidget *list = ui->list_languages;
    QTreeWidgetItem *current = list->currentItem();
    if (!current)
        return;
    const int index = list->indexOfTopLevelItem(current);
    const int target = index + step;
    if (index < 0 || target < 0 || target >= list->topLevelItemCount())
        return;
    // Taking the item out passes it to this code, and inserting gives it back to the tree. The
    // target stays right after the removal: moving index 1 of three down gives target 2, which is
    // then the end of the two that remain.
    list->takeTopLevelItem(index);
    list->insertTopLevelItem(target, current);
    // Removal moves the selection to another item; selecting this one again lets repeated clicks
    // carry the same language further.
    list->setCurrentItem(current);
}

void WebSitePropertiesDlg::onUpLang()
{
    moveCurrentLanguage(-1);
}

void WebSitePropertiesDlg::onDownLang()
{
    moveCurrentLanguage(1);
}

void WebSitePropertiesDlg::checkboxBlockMouseRightClicChange(bool block)
{
    general.setBlockMouseRightClick(block);
}

void WebSitePropertiesDlg::onEditPasswordChange(const QString &password)
{
    general.setAccessPassword(password);
}

// The relative name is appended with no separator, so the project's root path has to end with one.
// Without a current project the path is empty.
QString WebSitePropertiesDlg::screenshotPath() const
{
    WebProject *project = WebProject::currentProject();
    return project ? project->projectContext().rootPath() + kScreenshotFile : QString();
}

void WebSitePropertiesDlg::screenshotChange()
{
    // A picture can be chosen by hand only while screenshots are on and not automatic.
    ui->bt_choose_screenshot->setEnabled(general.isScreenshotEnabled() && !general.isScreenshotAuto());
    if (general.isScreenshotEnabled()) {
        const QString path = screenshotPath();
        // With no project or no readable file the pixmap stays null. It is not scaled then, and
        // setting it clears the label, so no earlier picture remains on show.
        QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap(path);
        if (!picture.isNull())
            picture = picture.scaled(ui->label_preview_screenshot->size(), Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
        ui->label_preview_screenshot->setPixmap(picture);
    }
    ui->label_preview_screenshot->setVisible(ui->gb_enable_screenshot->isChecked());
}

void WebSitePropertiesDlg::chooseScreenshot()
{
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    const UserSettings *user = ApplicationSettings::instance()->getCurrentUserSettings();
    const QString folder = chooserStartFolder(PicturesFolder, user ? user->getLastImageFolder() : QString());
    // Builds one entry listing each readable format, for example "Images (*.png *.jpg )"; the
    // patterns are separated by spaces.
    QString filter = QStringLiteral("Images (");
    for (const QString &format : ApplicationSettings::getReadableImageFormats())
        filter += QStringLiteral("*.") + format + QLatin1Char(' ');
    filter += QLatin1Char(')');
    const QStringList filters{filter};

    const QString chosen =
        ModalRunner::getOpenFileName(this, tr("Choose images to open"), folder, filters.join(QLatin1Char('\n')));
    if (chosen.isEmpty())
        return;
    QImage image(chosen);
    if (image.isNull())
        return;
    // Fits the picture inside 120 by 90 without distorting it: 600 by 600 becomes 90 by 90, and 60
    // by 45 is enlarged to 120 by 90.
    image = image.scaled(QSize(120, 90), Qt::KeepAspectRatio, Qt::SmoothTransformation);

    const QString target = screenshotPath();
    // A screenshot that was not written must not be announced to the next publication.
    if (!FileSystemUtil::mkpath(QFileInfo(target).path() + QLatin1Char('/')) || !image.save(target, "JPEG", 100)) {
        StylizedMessageBox::information(this, windowTitle(),
                                        tr("The screenshot could not be saved in %1.")
                                            .arg(QDir::toNativeSeparators(target)),
                                        QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return;
    }
    // Touched only after the file is written. Both changes go to the project itself, not to the
    // dialog's copies, so cancelling the dialog does not take them back.
    project->screenshotStamp().touch();
    screenshotChange();
}

// Shows the page of the toolbar action that was triggered. It depends on the signal's sender, so
// calling it directly finds no action and changes no page.
void WebSitePropertiesDlg::changePage()
{
    auto *sender = qobject_cast<QAction *>(QObject::sender());
    // The order must match the pages of the stacked widget, since the position found here is used
    // as the page index: aGeneral is 0, aGeneration is 4.
    const QList<QAction *> pages{ui->aGeneral, ui->aLanguage, ui->aProtection, ui->aAdvanced, ui->aGeneration};
    for (QAction *action : ui->toolBar->actions()) {
        // Makes the actions behave as a set with one ticked. setChecked() does not emit
        // triggered(), so this slot is not entered again.
        if (action != sender)
            action->setChecked(false);
    }
    const int index = pages.indexOf(sender);
    if (index >= 0)
        ui->stackedWidget->setCurrentIndex(index);
}

void WebSitePropertiesDlg::accept()
{
    general.setSitemapEnabled(ui->cbAutomaticSiteMap->isChecked());
    // Comes before the shared texts are handed out, so the language being edited already has its
    // record and is passed over by the missing-only run.
    saveReferencingFields();
    // Languages added after the site was made multilingual here start with its texts too.
    if (!multilanguage.isMultilanguage() && ui->groubox_multilanguage_definition->isChecked())
        startLanguagesWithSharedTexts(true);
    // Stored after the test above, which compares the old state with the box to notice a site that
    // has just become multilingual.
    multilanguage.setMultilanguage(ui->groubox_multilanguage_definition->isChecked());
    multilanguage.setLanguages(languageCodes());
    general.setGlobalHeadCode(ui->edit_head_code->toPlainText());
    general.setUsePatchFfToOpenLink(ui->cb_use_FF_patch_to_open_links->isChecked());
    general.setCompressXmlDatas(ui->cb_compress_xml_datas->isChecked());
    // The stored flags stay as they are unless the user picked another rendering.
    if (ui->cb_type_rendering->currentIndex() != shownRendering) {
        // For item 3 both masks give a non-zero result and both flags are set; for item 2 only the
        // Flash flag is, and the mobile flag is cleared.
        const int rendering = ui->cb_type_rendering->currentData().toInt();
        general.setHasMobileVersion(rendering & kMobileBit);
        general.setHasWebRenderingFlash(rendering & kFlashBit);
    }
    QDialog::accept();
}
