/*
 * Drives the preferences dialog by its widgets' object names and checks what comes out of it. The
 * form tests set up the generated form on a plain QDialog, so they see what the form alone fixes.
 * The others open the real dialog above a Host window, change widgets, press a standard button and
 * compare the ApplicationSettings singleton, the browser launcher, the translations or the
 * settings file. Those objects outlive a single test, so init() puts them back to known values,
 * and initTestCase() must first have set up the temporary home. Dialogs that open on top of the
 * tested one are answered by a ModalAnswers callback.
 */
#include "webspaces/AppPreferencesDialog.h"

#include "app/ApplicationSettings.h"
#include "app/HelpAccess.h"
#include "app/ProgramStartup.h"
#include "util/DvBrowserLauncher.h"
#include "util/SystemInfo.h"
#include "util/Translations.h"
#include "webspaces/UsersChoiceDlg.h"
#include "widgets/StylizedMessageBox.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include "ui_AppPreferencesDialog.h"

#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// Searches the whole tree below parent, and gives a null pointer when no object has both this name
// and type W. Only formWidgets() and formSizes() check for null; other callers use the pointer at
// once, so the names must match the form's object names exactly.
template<typename W = QWidget>
W *child(const QObject *parent, const QString &name)
{
    return parent->findChild<W *>(name);
}

// click() runs the connected slots before it returns, so the dialog's result and the stored
// settings can be compared on the next line. The dialog needs neither exec() nor to be visible for
// this.
void clickButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, QStringLiteral("dbbButtons"))->button(which)->click();
}

// Texts in row order, so comparing with a list checks the entries, their order and their number at
// once.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int row = 0; row < combo->count(); ++row)
        texts << combo->itemText(row);
    return texts;
}

// A parent window the dialog centres itself on.
struct Host
{
    // Tests declare the Host before the dialog, so the dialog is destroyed first. A QWidget
    // deletes its remaining children, and a dialog living on the stack must not be among them.
    QWidget window;
    Host() { window.resize(800, 600); }
};

// Resource folder of the page icons. formActions() appends a bare file name, so the slash at the
// end is needed.
const QString pageIcons = QStringLiteral(":/mod_settings/Resources/mod_settings/");

} // namespace

// QtTest calls the private slots by name: initTestCase() once, then each test once per row of its
// _data function, with init() run before every row. The slots run in the order of their
// declaration.
class TestAppPreferencesDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void formWidgets_data();
    void formWidgets();
    void formSizes_data();
    void formSizes();
    void formActions_data();
    void formActions();
    void formAfterSetup();
    void fontsPageIsPlacedAbsolutely();

    void opensOnGeneralWithFixedSize();
    void pageActions();
    void browser_data();
    void browser();
    void browseForBrowser();
    void dataFolderDefault();
    void dataFolderChosen_data();
    void dataFolderChosen();
    void unwritableDataFolder_data();
    void unwritableDataFolder();
    void imageSizes_data();
    void imageSizes();
    void imageQualityAndDragging();
    void draggedImageFormat_data();
    void draggedImageFormat();
    void unsavedSettingsAreTold();
    void gridOffKeepsStep();
    void gridOnStoresSlider();
    void textVectorisation();
    void styles_data();
    void styles();
    void storedStyleSelection_data();
    void storedStyleSelection();
    void language_data();
    void language();
    void help();
    void grabPicture();

private:
    // Holds the user's configuration files and the fake browser. It is made once and kept for the
    // whole run, as all tests share it.
    std::unique_ptr<TempHome> home;
    // Folder for one test row. init() replaces it, which deletes the former one with its contents.
    std::unique_ptr<QTemporaryDir> data;
    // Full path of the program that plays the desktop's default browser. The rows of
    // browser_data() write DEFAULT for it and browser() puts this path in.
    QString fakeBrowser;
};

void TestAppPreferencesDialog::initTestCase()
{
    // The home comes first because everything below is written into it or looked up through it.
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
    // The desktop's default browser: an executable named by the user's own association.
    fakeBrowser = home->work() + QStringLiteral("/bin/deskbrowser");
    writeFileBytes(fakeBrowser, "#!/bin/sh\n");
    // A newly written file normally has no execute bit, and the desktop entry below is to name a
    // program that can be run.
    QFile::setPermissions(fakeBrowser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The association takes two steps: mimeapps.list names a desktop file for the http scheme, and
    // the Exec line of that desktop file names the program. The "%u" is the desktop entry
    // placeholder for the address, not part of the path.
    writeFileBytes(home->home() + QStringLiteral("/.config/mimeapps.list"),
                   "[Default Applications]\nx-scheme-handler/http=deskbrowser.desktop\n");
    writeFileBytes(home->home() + QStringLiteral("/.local/share/applications/deskbrowser.desktop"),
                   "[Desktop Entry]\nType=Application\nName=Desk\nExec=" + fakeBrowser.toLocal8Bit() + " %u\n");
    // Proves that the lookup reads the temporary home and drops the "%u". A failure in
    // initTestCase() keeps all the tests from running, so the browser tests never start from a
    // wrong default.
    QCOMPARE(defaultBrowserProgram(), fakeBrowser);

    const QString languages = QStringLiteral(QV_BUILD_DIR "/datas/languages/");
    // These languages and their order are what language() expects in the combo box: English, then
    // Français.
    Translations::setLanguages({ QStringLiteral("en"), QStringLiteral("fr") });
    Translations::reloadTranslations({ languages + QStringLiteral("app_") });
}

void TestAppPreferencesDialog::init()
{
    // Assigning the new folder destroys the old one, so each row starts with an empty folder and
    // cannot meet the files of an earlier row.
    data = std::make_unique<QTemporaryDir>();
    ApplicationSettings *settings = ApplicationSettings::instance();
    // The settings object is a singleton, so what one test stores with OK would still be there in
    // the next. Several tests count on the defaults put back here: a maximum image size of 1024 in
    // unwritableDataFolder(), the grid switched on with a sensibility of 5 in
    // gridOnStoresSlider().
    settings->setCustomDataFolder(QString());
    settings->setInternetBrowser(QString());
    settings->getImageSettings() = ImageSettings();
    settings->setMagneticGridSettings(MagneticGridSettings());
    settings->flash_vectorisation_settings = FlashVectorisationSettings();
    settings->enabled_LocalFlashPlayerTrust = true;
    settings->setApplicationStyle(QStringLiteral("fusion"));
    // The form's own texts unless a test picks a language.
    settings->setApplicationLanguage(QStringLiteral("en"));
    Translations::setCurrentLanguage(QString());
    // The launcher holds its program apart from the settings, so clearing the stored browser above
    // does not reset it.
    DvBrowserLauncher::setBrowserProgram(QString());
}

void TestAppPreferencesDialog::cleanupTestCase()
{
    // Removes the keys the run left in QSettings, such as custom_data_folder. The default
    // constructor finds them through the application identity set in initTestCase().
    QSettings().clear();
}

// ---------------------------------------------------------------------------------------------
// The form

void TestAppPreferencesDialog::formWidgets_data()
{
    // The order of the columns is the order in which each row must stream its values: row() below
    // gives the first three, the rest of the line gives text and style.
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("style");

    // Style sheets are compared as plain strings, so the two bold variants, with and without the
    // last semicolon, are different values here although they look the same on screen.
    const QString normal = QStringLiteral("*{font-size:11px;font-weight:normal}");
    const QString bold1 = QStringLiteral("*{font-size:11px;font-weight:bold;}");
    const QString bold2 = QStringLiteral("*{font-size:11px;font-weight:bold}");
    // Starts a row, with the object name also used as its tag, and hands it back so that the
    // caller can stream the last two columns. It returns a pointer because a lambda without a
    // declared return type would drop the reference and try to copy the row. QtTest owns the row,
    // so the pointer stays valid.
    const auto row = [](const char *object, const char *className, const char *parent) {
        return &(QTest::newRow(object) << QString::fromLatin1(object) << QString::fromLatin1(className)
                                       << QString::fromLatin1(parent));
    };
    *row("gbSkin", "QGroupBox", "wGeneral") << "Application skin" << bold1;
    *row("cbSkin", "QComboBox", "gbSkin") << QString() << normal;
    *row("gbDataFolder", "QGroupBox", "wGeneral") << "Change Web spaces folder" << bold1;
    *row("lDataFolder", "QLabel", "gbDataFolder") << "Choose a new Web space folder (reserved for experts)" << normal;
    *row("leDataFolder", "QLineEdit", "gbDataFolder") << QString() << normal;
    *row("tbDataFolder", "QToolButton", "gbDataFolder") << QString() << normal;
    *row("gbImages", "QGroupBox", "wImages") << "Images sizes and quality" << bold2;
    *row("label", "QLabel", "gbImages") << "Image default compresssion" << normal;
    *row("sQuality", "QSlider", "gbImages") << QString() << normal;
    *row("lPercentQuality", "QLabel", "gbImages") << QString() << normal;
    *row("label_2", "QLabel", "gbImages") << "Max size of images in image manager" << normal;
    *row("cbImageSurface", "QComboBox", "gbImages") << QString() << normal;
    *row("lImportImageInfos", "QLabel", "gbImages")
        << "Tessaline allow you to drag and drop image from severals way. You can define here how to handle them."
        << normal;
    *row("cbImageAlwaysShowDialog", "QCheckBox", "gbImages") << "Always show choice dialog." << normal;
    *row("lwImageFormat", "QListWidget", "gbImages") << QString() << normal;
    *row("gbNavigator", "QGroupBox", "wWeb") << "is default navigator" << bold2;
    *row("leCustomBrowser", "QLineEdit", "gbNavigator") << QString() << normal;
    *row("tbCustomBrowser", "QToolButton", "gbNavigator") << QString() << normal;
    *row("cb_flash_local_security", "QCheckBox", "wWeb") << "Manage flash security file for preview visualisation"
                                                         << "*{font-size:11px;}";
    *row("gbLanguages", "QGroupBox", "wLanguages") << "Application language" << bold2;
    *row("cbLanguages", "QComboBox", "gbLanguages") << QString() << normal;
    *row("gbSpellChecker", "QGroupBox", "wLanguages") << "Spell Checker" << bold2;
    *row("cbSpellChecker", "QCheckBox", "gbSpellChecker") << "Enable the spell checker" << normal;
    *row("gbGrid", "QGroupBox", "wGrid") << "Enable Magnetic Grid" << bold2;
    *row("lStep", "QLabel", "gbGrid") << "Step :" << normal;
    *row("sStep", "QSlider", "gbGrid") << QString() << QString();
    *row("sbStep", "QSpinBox", "gbGrid") << QString() << normal;
    *row("cbAttraction", "QCheckBox", "wGrid") << "Attraction between components" << normal;
    *row("groupBox", "QGroupBox", "wFonts") << "Text vectorisation" << normal;
    *row("btResetTextVectorSettings", "QPushButton", "layoutWidget") << "Set recommended settings" << normal;
    *row("lSharpness", "QLabel", "groupBox") << "Sharpness:" << normal;
    *row("lTickness", "QLabel", "groupBox") << "Tickness:" << normal;
    *row("sSharpness", "QSlider", "layoutWidget1") << QString() << normal;
    *row("sbSharpness", "QSpinBox", "layoutWidget1") << QString() << normal;
    *row("sTickness", "QSlider", "layoutWidget2") << QString() << normal;
    *row("sbTickness", "QSpinBox", "layoutWidget2") << QString() << normal;
}

void TestAppPreferencesDialog::formWidgets()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QString, text);
    QFETCH(QString, style);
    // A plain QDialog has none of the preferences dialog's own code, so whatever is found comes
    // from the form. For example the tool button tbDataFolder has no text here, while
    // opensOnGeneralWithFixedSize() finds "..." on it.
    QDialog dialog;
    Ui::AppPreferencesDialogClass form;
    form.setupUi(&dialog);
    QWidget *widget = child(&dialog, object);
    QVERIFY(widget);
    // The meta object gives the exact class, so a subclass put in the widget's place would not
    // match.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // For widgets inside a nested layout the parent is the helper widget of that layout, as with
    // layoutWidget1 for sSharpness.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->styleSheet(), style);
    // Stays empty for combo boxes, sliders, spin boxes and lists, whose rows therefore expect an
    // empty text. Check boxes, push buttons and tool buttons all go through QAbstractButton.
    QString shown;
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        shown = box->title();
    else if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        shown = button->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    QCOMPARE(shown, text);
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        QVERIFY(box->isFlat());
}

void TestAppPreferencesDialog::formSizes_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // The largest size Qt allows for a widget, which is also what maximumSize() gives when no
    // maximum was set.
    const QSize none(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QTest::newRow("cbSkin") << "cbSkin" << QSize(220, 0) << none;
    QTest::newRow("cbImageSurface") << "cbImageSurface" << QSize(220, 0) << none;
    QTest::newRow("cbLanguages") << "cbLanguages" << QSize(220, 0) << none;
    QTest::newRow("lPercentQuality") << "lPercentQuality" << QSize(15, 15) << none;
    // Only the height is limited, so the list can still take the full width of the page.
    QTest::newRow("lwImageFormat") << "lwImageFormat" << QSize(0, 0) << QSize(QWIDGETSIZE_MAX, 50);
    QTest::newRow("sbStep") << "sbStep" << QSize(0, 25) << none;
    QTest::newRow("sbTickness") << "sbTickness" << QSize(0, 25) << none;
    QTest::newRow("sbSharpness") << "sbSharpness" << QSize(0, 25) << none;
    QTest::newRow("btResetTextVectorSettings") << "btResetTextVectorSettings" << QSize(0, 0)
                                               << QSize(QWIDGETSIZE_MAX, 25);
    QTest::newRow("dbbButtons") << "dbbButtons" << QSize(0, 0) << QSize(1000, 3000);
}

void TestAppPreferencesDialog::formSizes()
{
    QFETCH(QString, object);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QDialog dialog;
    Ui::AppPreferencesDialogClass form;
    form.setupUi(&dialog);
    QWidget *widget = child(&dialog, object);
    QVERIFY(widget);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
    // The maximum of 1000 by 3000 is larger than the 543 by 452 dialog and so limits nothing
    // there. The fixed policies are what hold the button box to its size hint.
    if (object == QLatin1String("dbbButtons")) {
        QCOMPARE(widget->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(widget->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }
}

void TestAppPreferencesDialog::formActions_data()
{
    // The action and page columns hold object names, the icon column a file name below pageIcons.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("page");

    QTest::newRow("general") << "aGeneral" << "General" << "general.png" << "wGeneral";
    QTest::newRow("images") << "aImages" << "Images" << "images.png" << "wImages";
    QTest::newRow("web") << "aWeb" << "Web" << "web.png" << "wWeb";
    QTest::newRow("languages") << "aLanguages" << "Languages" << "language.png" << "wLanguages";
    QTest::newRow("grid") << "aGrid" << "Magnetic Grid" << "grid.png" << "wGrid";
    QTest::newRow("fonts") << "aFonts" << "Fonts" << "vectorization.png" << "wFonts";
}

void TestAppPreferencesDialog::formActions()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(QString, page);
    QDialog dialog;
    Ui::AppPreferencesDialogClass form;
    form.setupUi(&dialog);
    // One index serves both the tool bar and the stack: an action at place 2 must belong to the
    // page at place 2. Adding or moving an action without doing the same to its page breaks this.
    // An unknown action gives -1 and stops at the next check.
    const int index = form.toolBar->actions().indexOf(child<QAction>(&dialog, action));
    QVERIFY(index >= 0);
    QAction *pageAction = form.toolBar->actions().at(index);
    QCOMPARE(pageAction->text(), text);
    QVERIFY(pageAction->isCheckable());
    // The page of the stack at the action's place in the tool bar.
    QCOMPARE(form.stackedWidget->widget(index)->objectName(), page);
    // A missing resource gives a null image of size 0 by 0, so the size check fails before two
    // empty pictures could be found equal.
    const QImage drawn(pageIcons + icon);
    QCOMPARE(drawn.size(), QSize(32, 32));
    // Images of different formats never compare equal, so both sides are converted to one format.
    // Premultiplied alpha also drops the colour of fully transparent pixels, which may differ
    // without being seen.
    QCOMPARE(pageAction->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestAppPreferencesDialog::formAfterSetup()
{
    QDialog dialog;
    Ui::AppPreferencesDialogClass form;
    form.setupUi(&dialog);
    // Size, title and tool bar are read before anything is shown, so they are the values setupUi()
    // gave.
    QCOMPARE(dialog.objectName(), QStringLiteral("AppPreferencesDialogClass"));
    QCOMPARE(dialog.size(), QSize(543, 452));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(form.toolBar->iconSize(), QSize(32, 32));
    QVERIFY(!form.toolBar->isMovable() && !form.toolBar->isFloatable());
    QCOMPARE(form.dbbButtons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    QCOMPARE(form.stackedWidget->count(), 6);

    // The form shows the General page but checks no action. Checking aGeneral is left to the
    // dialog, as opensOnGeneralWithFixedSize() confirms.
    QCOMPARE(form.stackedWidget->currentWidget(), form.wGeneral);
    for (QAction *action : form.toolBar->actions())
        QVERIFY2(!action->isChecked(), qPrintable(action->objectName()));
    // Qt disables the contents of a checkable group box while it is unchecked. The search goes
    // through all levels, so widgets in nested containers are covered too.
    for (QGroupBox *box : { form.gbDataFolder, form.gbNavigator, form.gbGrid }) {
        QVERIFY(box->isCheckable());
        QVERIFY(!box->isChecked());
        for (QWidget *inside : box->findChildren<QWidget *>())
            QVERIFY2(!inside->isEnabled(), qPrintable(inside->objectName()));
    }

    // The step's slider and spin box follow each other within 4 to 30.
    QCOMPARE(form.sStep->value(), 4);
    QCOMPARE(form.sbStep->value(), 4);
    form.sStep->setValue(17);
    QCOMPARE(form.sbStep->value(), 17);
    form.sbStep->setValue(12);
    QCOMPARE(form.sStep->value(), 12);
    // Values out of range are clamped before they are passed on. The spin box stands at 12, 2
    // becomes 4, and that change moves the slider to 4. Then 31 on the slider becomes 30 and the
    // spin box follows.
    form.sbStep->setValue(2);
    QCOMPARE(form.sStep->value(), 4);
    form.sStep->setValue(31);
    QCOMPARE(form.sbStep->value(), 30);
    // textVectorisation() relies on this wrapping when it steps up from the maximum. The grid step
    // stops at its ends instead.
    QVERIFY(form.sbTickness->wrapping() && form.sbSharpness->wrapping());
    QVERIFY(!form.sbStep->wrapping());

    // There is no dialog code behind this form, so the link that disables the format list while
    // the box is checked belongs to the form itself.
    form.cbImageAlwaysShowDialog->setChecked(true);
    QVERIFY(!form.lwImageFormat->isEnabled());
    form.cbImageAlwaysShowDialog->setChecked(false);
    QVERIFY(form.lwImageFormat->isEnabled());
}

void TestAppPreferencesDialog::fontsPageIsPlacedAbsolutely()
{
    QDialog dialog;
    Ui::AppPreferencesDialogClass form;
    form.setupUi(&dialog);
    form.stackedWidget->setCurrentWidget(form.wFonts);
    // Makes the dialog larger than its 543 by 452 design size. Under a layout the widgets would
    // now move or grow, so finding the exact rectangles below shows that none acts on them.
    dialog.resize(800, 700);
    dialog.show();
    // Showing the window lets pending layout work run, so the rectangles are read in their final
    // state. geometry() is relative to the parent widget, not to the dialog.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(form.groupBox->geometry(), QRect(10, 5, 496, 326));
    QCOMPARE(child(&dialog, QStringLiteral("layoutWidget"))->geometry(), QRect(10, 170, 425, 32));
    QCOMPARE(form.lSharpness->geometry(), QRect(10, 95, 425, 26));
    QCOMPARE(child(&dialog, QStringLiteral("layoutWidget1"))->geometry(), QRect(10, 115, 425, 41));
    QCOMPARE(child(&dialog, QStringLiteral("layoutWidget2"))->geometry(), QRect(10, 50, 425, 40));
    QCOMPARE(form.lTickness->geometry(), QRect(10, 30, 425, 26));
}

// ---------------------------------------------------------------------------------------------
// The dialog

void TestAppPreferencesDialog::opensOnGeneralWithFixedSize()
{
    Host host;
    AppPreferencesDialog dialog(&host.window);
    QCOMPARE(child<QStackedWidget>(&dialog, QStringLiteral("stackedWidget"))->currentIndex(), 0);
    QVERIFY(child<QAction>(&dialog, QStringLiteral("aGeneral"))->isChecked());
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), QSize(543, 452));
    QCOMPARE(dialog.maximumSize(), QSize(543, 452));
    // The tool bar stands above the pages, outside the layout's items.
    auto *bar = child<QToolBar>(&dialog, QStringLiteral("toolBar"));
    QCOMPARE(dialog.layout()->menuBar(), bar);
    QCOMPARE(dialog.layout()->indexOf(bar), -1);
    QCOMPARE(child<QToolButton>(&dialog, QStringLiteral("tbDataFolder"))->text(), QStringLiteral("..."));
    QCOMPARE(child<QToolButton>(&dialog, QStringLiteral("tbCustomBrowser"))->text(), QStringLiteral("..."));
    // isHidden() is true only for a widget that was hidden explicitly. isVisible() would not help,
    // as nothing is visible in a dialog that has not been shown.
    QVERIFY(child(&dialog, QStringLiteral("gbSpellChecker"))->isHidden());
    // Bold 11-pixel titles, unless a box's own style sheet says otherwise.
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>()) {
        // The size must hold for every group box, the weight only for those without "normal" in
        // their style sheet. In this form that leaves out just groupBox on the Fonts page.
        QVERIFY2(box->font().pixelSize() == 11, qPrintable(box->objectName()));
        if (!box->styleSheet().contains(QLatin1String("normal")))
            QVERIFY2(box->font().weight() == QFont::Bold, qPrintable(box->objectName()));
    }
    QVERIFY(!dialog.isLanguageChanged());
}

void TestAppPreferencesDialog::pageActions()
{
    Host host;
    AppPreferencesDialog dialog(&host.window);
    auto *stack = child<QStackedWidget>(&dialog, QStringLiteral("stackedWidget"));
    const QList<QAction *> actions = child<QToolBar>(&dialog, QStringLiteral("toolBar"))->actions();
    QCOMPARE(actions.size(), 6);
    // Goes forwards and backwards through the pages, then triggers page 0 twice. The second time
    // shows that the action of the current page stays checked; a plain checkable action would
    // switch itself off.
    for (int order : { 4, 1, 5, 2, 3, 0, 0 }) {
        actions.at(order)->trigger();
        QCOMPARE(stack->currentIndex(), order);
        // Exactly one action may be checked, the one of the page on show.
        for (int other = 0; other < actions.size(); ++other)
            QCOMPARE(actions.at(other)->isChecked(), other == order);
    }
}

void TestAppPreferencesDialog::browser_data()
{
    // The stored column goes to the settings and inEffect to the launcher before the dialog opens.
    // An empty typed column means the user leaves the field alone. DEFAULT in the last column
    // stands for the path in fakeBrowser.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("inEffect");
    QTest::addColumn<bool>("useDefault"); // as the user leaves the group at OK
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedStored");
    QTest::addColumn<QString>("expectedProgram");

    // Unchecking shows the program in effect, which the launcher may hold apart from the stored one.
    QTest::newRow("default kept") << QString() << QStringLiteral("/opt/effective") << true << QString() << QString()
                                  << QStringLiteral("DEFAULT");
    // The settings keep the text as typed, spaces included, while the launcher works with the
    // trimmed path: "  /opt/typed/browser " is stored, "/opt/typed/browser" is run.
    QTest::newRow("default, then a program typed")
        << QString() << QString() << false << QStringLiteral("  /opt/typed/browser ")
        << QStringLiteral("  /opt/typed/browser ") << QStringLiteral("/opt/typed/browser");
    QTest::newRow("stored program kept") << QStringLiteral(" /opt/mine/browser") << QStringLiteral(" /opt/mine/browser")
                                         << false << QString() << QStringLiteral(" /opt/mine/browser")
                                         << QStringLiteral("/opt/mine/browser");
    QTest::newRow("stored program, back to the default")
        << QStringLiteral("/opt/mine/browser") << QStringLiteral("/opt/mine/browser") << true << QString() << QString()
        << QStringLiteral("DEFAULT");
}

void TestAppPreferencesDialog::browser()
{
    QFETCH(QString, stored);
    QFETCH(QString, inEffect);
    QFETCH(bool, useDefault);
    QFETCH(QString, typed);
    QFETCH(QString, expectedStored);
    QFETCH(QString, expectedProgram);
    ApplicationSettings *settings = ApplicationSettings::instance();
    // Both values must be in place before the dialog is built, because the checks right after its
    // construction expect the group and the field to show them.
    settings->setInternetBrowser(stored);
    DvBrowserLauncher::setBrowserProgram(inEffect);
    if (expectedProgram == QLatin1String("DEFAULT"))
        expectedProgram = fakeBrowser;

    Host host;
    AppPreferencesDialog dialog(&host.window);
    auto *group = child<QGroupBox>(&dialog, QStringLiteral("gbNavigator"));
    auto *field = child<QLineEdit>(&dialog, QStringLiteral("leCustomBrowser"));
    auto *browse = child<QToolButton>(&dialog, QStringLiteral("tbCustomBrowser"));
    // A checked group means the desktop's default browser, so it starts checked exactly when no
    // program is stored.
    QCOMPARE(group->isChecked(), stored.isEmpty());
    // With the default in use the field shows its path but cannot be edited. Unchecking the group
    // here brings this case to the same state as a stored program, so the checks below serve both.
    if (stored.isEmpty()) {
        QCOMPARE(field->text(), fakeBrowser);
        QVERIFY(!field->isEnabled() && !browse->isEnabled());
        group->setChecked(false);
    }
    // Unchecked: the program in effect (the trimmed one when the launcher holds it), both enabled.
    QCOMPARE(field->text(), stored.isEmpty() ? DvBrowserLauncher::browserSettings().program() : stored);
    QVERIFY(field->isEnabled() && browse->isEnabled());
    if (!typed.isEmpty())
        field->setText(typed);
    // Setting the state the group already has emits no signal. In the rows that keep an own
    // program the field therefore still holds the typed or stored text when OK is pressed.
    group->setChecked(useDefault);
    if (useDefault)
        QCOMPARE(field->text(), fakeBrowser);

    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(settings->getInternetBrowser(), expectedStored);
    QCOMPARE(DvBrowserLauncher::browserSettings().program(), expectedProgram);
    // OK must also have written the settings file, not just changed the values in memory.
    QVERIFY(readFileBytes(settings->getSettingsFilePath()).contains("<application_settings"));
}

void TestAppPreferencesDialog::browseForBrowser()
{
    ApplicationSettings::instance()->setInternetBrowser(QStringLiteral("/opt/first"));
    const QString picked = home->work() + QStringLiteral("/bin/picked");
    writeFileBytes(picked, "#!/bin/sh\n");
    // One answer for each time the chooser opens, in that order; the empty one cancels it. The
    // button is clicked twice, so the list is just used up.
    QStringList answers = { picked, QString() };
    QStringList filters;
    // The callback sees every dialog that opens while the test runs, and its return value closes
    // that dialog. Anything but a file chooser is turned away.
    ModalAnswers modal([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return int(QDialog::Rejected);
        filters << files->nameFilters();
        const QString answer = answers.takeFirst();
        if (answer.isEmpty())
            return int(QDialog::Rejected);
        files->selectFile(answer);
        return int(QDialog::Accepted);
    });
    Host host;
    AppPreferencesDialog dialog(&host.window);
    auto *group = child<QGroupBox>(&dialog, QStringLiteral("gbNavigator"));
    auto *field = child<QLineEdit>(&dialog, QStringLiteral("leCustomBrowser"));
    auto *browse = child<QToolButton>(&dialog, QStringLiteral("tbCustomBrowser"));
    browse->click();
    QCOMPARE(field->text(), picked);
    // A cancelled chooser leaves the field; typing lasts only until the group is checked again.
    browse->click();
    QCOMPARE(field->text(), picked);
    // Text typed by hand is not remembered: checking the group puts the default into the field,
    // and unchecking it brings back the program last picked, not "/opt/typed".
    field->setText(QStringLiteral("/opt/typed"));
    group->setChecked(true);
    group->setChecked(false);
    QCOMPARE(field->text(), picked);
    // Programs without a suffix are offered too.
    QCOMPARE(filters.size(), 2);
    QVERIFY(filters.first().endsWith(QLatin1String("(*)")));

    clickButton(&dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The program picked earlier was only in the dialog, so Cancel leaves the stored one as it
    // was.
    QCOMPARE(ApplicationSettings::instance()->getInternetBrowser(), QStringLiteral("/opt/first"));
}

void TestAppPreferencesDialog::dataFolderDefault()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    Host host;
    AppPreferencesDialog dialog(&host.window);
    auto *group = child<QGroupBox>(&dialog, QStringLiteral("gbDataFolder"));
    auto *field = child<QLineEdit>(&dialog, QStringLiteral("leDataFolder"));
    auto *browse = child<QToolButton>(&dialog, QStringLiteral("tbDataFolder"));
    QVERIFY(!group->isChecked());
    // While the group is unchecked the field only informs about the default folder, so it is
    // disabled and the browse button is hidden.
    QCOMPARE(field->text(), settings->getDefaultDataFolder());
    QVERIFY(!field->isEnabled());
    QVERIFY(browse->isHidden());

    group->setChecked(true);
    // Checking the group empties the field, so the default path cannot be stored by accident as a
    // chosen folder.
    QCOMPARE(field->text(), QString());
    QVERIFY(field->isEnabled());
    QVERIFY(!browse->isHidden());

    // Checked without a folder: the key stays empty, which means the default folder.
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Read from QSettings, where the folder's path is kept. It cannot live in settings.xml, since
    // that file lies inside the data folder itself, as dataFolderChosen() shows.
    QCOMPARE(QSettings().value(QStringLiteral("custom_data_folder")).toString(), QString());
    QCOMPARE(settings->getDataFolder(), settings->getDefaultDataFolder());
}

void TestAppPreferencesDialog::dataFolderChosen_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

void TestAppPreferencesDialog::dataFolderChosen()
{
    QFETCH(bool, accept);
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString before = data->filePath(QStringLiteral("before"));
    QVERIFY(QDir().mkpath(before));
    // Stored before the dialog is built, so the group opens checked and the field shows this
    // folder.
    settings->setCustomDataFolder(before);
    // The new folder already holds a web space.
    const QString chosen = data->filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(chosen + QStringLiteral("/Atelier")));

    QStringList starts;
    // Notes where the chooser starts, then picks the new folder. The absolute path has no slash at
    // its end, so it is compared with before as it stands.
    ModalAnswers modal([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return int(QDialog::Rejected);
        starts << files->directory().absolutePath();
        files->selectFile(chosen);
        return int(QDialog::Accepted);
    });
    Host host;
    AppPreferencesDialog dialog(&host.window);
    auto *group = child<QGroupBox>(&dialog, QStringLiteral("gbDataFolder"));
    auto *field = child<QLineEdit>(&dialog, QStringLiteral("leDataFolder"));
    QVERIFY(group->isChecked());
    QCOMPARE(field->text(), before + QLatin1Char('/'));
    // The field is enabled but read-only, so a folder can only be set through the chooser.
    QVERIFY(field->isReadOnly() && field->isEnabled());
    child<QToolButton>(&dialog, QStringLiteral("tbDataFolder"))->click();
    QCOMPARE(starts, QStringList(before));
    QCOMPARE(field->text(), chosen);

    clickButton(&dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(accept ? QDialog::Accepted : QDialog::Rejected));
    // The settings give the folder back with a slash at its end, whether it was stored by the test
    // or picked in the dialog. On Cancel the folder from before stays in force.
    QCOMPARE(settings->getDataFolder(), (accept ? chosen : before) + QLatin1Char('/'));
    // After OK the settings file is written into the new folder and not into the old one. After
    // Cancel neither folder gets one.
    QCOMPARE(QFile::exists(chosen + QStringLiteral("/settings.xml")), accept);
    QVERIFY(!QFile::exists(before + QStringLiteral("/settings.xml")));
    if (accept) {
        // A dialog opened afterwards must already list what the new folder holds: its subfolder
        // Atelier appears as the only entry.
        UsersChoiceDlg chooser(nullptr, nullptr);
        auto *list = child<QComboBox>(&chooser, QStringLiteral("edit_login"));
        QCOMPARE(comboTexts(list), QStringList(QStringLiteral("Atelier")));
    }
}

void TestAppPreferencesDialog::unwritableDataFolder_data()
{
    QTest::addColumn<bool>("readOnly"); // else a folder below a plain file
    QTest::newRow("read-only folder") << true;
    QTest::newRow("below a file") << false;
}

void TestAppPreferencesDialog::unwritableDataFolder()
{
    QFETCH(bool, readOnly);
    ApplicationSettings *settings = ApplicationSettings::instance();
    QString chosen;
    if (readOnly) {
        chosen = data->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(chosen));
        // Read and execute rights let the folder be entered and listed, while creating a file in
        // it needs the missing write right.
        QFile::setPermissions(chosen, QFile::ReadOwner | QFile::ExeOwner);
        // Permission bits do not stop every user, root above all. If the probe file can be created
        // the row proves nothing and is skipped.
        QTemporaryFile probe(chosen + QStringLiteral("/XXXXXX"));
        if (probe.open())
            QSKIP("This user writes into read-only folders");
    } else {
        // No folder can be created below a plain file, whoever the user is, so this row also works
        // where the other one is skipped.
        writeFileBytes(data->filePath(QStringLiteral("plain")), "x");
        chosen = data->filePath(QStringLiteral("plain/data"));
    }
    // Earlier tests have written this file. It must be gone now, so that its absence at the end
    // shows that nothing was saved.
    QFile::remove(settings->getSettingsFilePath());
    QStringList messages;
    ModalAnswers modal([&](QDialog *dialog) {
        // The message box and the file chooser both come through this callback. Only the boxes are
        // recorded, so the count below is the number of messages.
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages << box->mainText();
            return int(QDialogButtonBox::Ok);
        }
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            files->selectFile(chosen);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    Host host;
    AppPreferencesDialog dialog(&host.window);
    // The browse button is hidden and disabled while the group is unchecked, and click() does
    // nothing on a disabled button.
    child<QGroupBox>(&dialog, QStringLiteral("gbDataFolder"))->setChecked(true);
    child<QToolButton>(&dialog, QStringLiteral("tbDataFolder"))->click();
    // Selects 1600x1600, a change that has nothing to do with the folder. The size still being
    // 1024 at the end shows that a refused folder holds back the other changes as well.
    child<QComboBox>(&dialog, QStringLiteral("cbImageSurface"))->setCurrentIndex(3);
    clickButton(&dialog, QDialogButtonBox::Ok);

    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(chosen), qPrintable(messages.first()));
    // Nothing applied, the dialog still open for another choice.
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(settings->getCustomDataFolder(), QString());
    QCOMPARE(settings->getMaxImagesSizeImportation(), 1024);
    QVERIFY(!QFile::exists(settings->getSettingsFilePath()));
    if (readOnly)
        QFile::setPermissions(chosen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestAppPreferencesDialog::imageSizes_data()
{
    // The extra column is an entry added for a stored size the list lacks, and storedAfterOk is
    // what pressing OK without touching the list leaves.
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("storedAfterOk");

    QTest::newRow("fresh") << 1024 << QString() << "1024x1024" << 1024;
    // A positive size outside the list is kept: 2000 adds "2000x2000" at the end, selects it, and
    // OK stores 2000 again.
    QTest::newRow("not listed") << 2000 << "2000x2000" << "2000x2000" << 2000;
    // -1 is the value for "original size". Other values that are no size, such as 0 and -5, select
    // the first entry, so OK replaces them with 800.
    QTest::newRow("original size") << -1 << QString() << "original size" << -1;
    QTest::newRow("zero") << 0 << QString() << "800x800" << 800;
    QTest::newRow("other negative") << -5 << QString() << "800x800" << 800;
}

void TestAppPreferencesDialog::imageSizes()
{
    QFETCH(int, stored);
    QFETCH(QString, extra);
    QFETCH(QString, current);
    QFETCH(int, storedAfterOk);
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->getImageSettings().setMaxImagesSizeImportation(stored);
    Host host;
    AppPreferencesDialog dialog(&host.window);
    auto *sizes = child<QComboBox>(&dialog, QStringLiteral("cbImageSurface"));
    QStringList expected = { QStringLiteral("800x800"), QStringLiteral("1024x1024"), QStringLiteral("1240x1240"),
                             QStringLiteral("1600x1600"), QStringLiteral("original size") };
    // The added size comes after "original size", not in numeric order.
    if (!extra.isEmpty())
        expected << extra;
    QCOMPARE(comboTexts(sizes), expected);
    QCOMPARE(sizes->currentText(), current);
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(settings->getMaxImagesSizeImportation(), storedAfterOk);
    // The saved file must hold the same number, written as an attribute of its own element.
    QVERIFY(readFileBytes(settings->getSettingsFilePath())
                .contains("<max_images_size_importation val=\"" + QByteArray::number(storedAfterOk) + "\"/>"));
}

void TestAppPreferencesDialog::imageQualityAndDragging()
{
    // A reference into the singleton, so after OK it shows the new values without being fetched
    // again.
    ImageSettings &images = ApplicationSettings::instance()->getImageSettings();
    images.setDefaultQuality(75);
    // A fresh setting is in lower case, while the list offers upper-case names. The comparison
    // after OK therefore sees "JPEG" although no format was picked.
    QCOMPARE(images.getDefaultFormatForImageDragging(), QStringLiteral("jpeg"));
    QVERIFY(ApplicationSettings::getWritableImageFormats().startsWith(QStringLiteral("JPEG")));
    Host host;
    AppPreferencesDialog dialog(&host.window);
    auto *quality = child<QSlider>(&dialog, QStringLiteral("sQuality"));
    auto *percent = child<QLabel>(&dialog, QStringLiteral("lPercentQuality"));
    auto *always = child<QCheckBox>(&dialog, QStringLiteral("cbImageAlwaysShowDialog"));
    auto *formats = child<QListWidget>(&dialog, QStringLiteral("lwImageFormat"));
    QCOMPARE(quality->value(), 75);
    QCOMPARE(percent->text(), QStringLiteral("75 %"));
    QCOMPARE(formats->count(), ApplicationSettings::getWritableImageFormats().size());
    QCOMPARE(formats->currentItem()->text(), QStringLiteral("JPEG"));
    QVERIFY(!always->isChecked() && formats->isEnabled());

    quality->setValue(60);
    QCOMPARE(percent->text(), QStringLiteral("60 %"));
    always->setChecked(true);
    QVERIFY(!formats->isEnabled());
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(images.getDefaultQuality(), 60);
    QVERIFY(images.getOpenDialogWhenImageDragging());
    // The list is disabled by now, yet its current item is still what gets stored.
    QCOMPARE(images.getDefaultFormatForImageDragging(), QStringLiteral("JPEG"));
}

void TestAppPreferencesDialog::draggedImageFormat_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // Stored in any case: the format is used in upper case.
    QTest::newRow("fresh jpeg") << "jpeg" << "JPEG";
    QTest::newRow("png") << "png" << "PNG";
    QTest::newRow("PNG") << "PNG" << "PNG";
    QTest::newRow("mixed case") << "Png" << "PNG";
    // A format that is not in the list falls back to JPEG, and OK then replaces the stored "gif".
    QTest::newRow("not offered") << "gif" << "JPEG";
}

void TestAppPreferencesDialog::draggedImageFormat()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // The rows need PNG in the list, which depends on the image formats this Qt can write.
    QVERIFY(ApplicationSettings::getWritableImageFormats().contains(QStringLiteral("PNG")));
    ImageSettings &images = ApplicationSettings::instance()->getImageSettings();
    images.setImageDragging(false, stored);
    Host host;
    AppPreferencesDialog dialog(&host.window);
    QCOMPARE(child<QListWidget>(&dialog, QStringLiteral("lwImageFormat"))->currentItem()->text(), shown);
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(images.getDefaultFormatForImageDragging(), shown);
    // The file gets the upper-case name too: "Png" selects PNG and is saved as "PNG".
    QVERIFY(readFileBytes(ApplicationSettings::instance()->getSettingsFilePath())
                .contains("<default_format_for_image_dragging val=\"" + shown.toLatin1() + "\"/>"));
}

// A folder in the settings file's place: no user, root included, can write it.
void TestAppPreferencesDialog::unsavedSettingsAreTold()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString file = settings->getSettingsFilePath();
    // A folder cannot be created while a file of that name exists, so the settings file of an
    // earlier test has to go first.
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));
    QStringList texts;
    ModalAnswers modal([&](QDialog *dialog) {
        // Three texts per box, so a list of three also means that just one message was shown.
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
            texts << box->mainText() << box->infoText() << box->extraText();
        return int(QDialogButtonBox::Ok);
    });
    Host host;
    AppPreferencesDialog dialog(&host.window);
    child<QSlider>(&dialog, QStringLiteral("sQuality"))->setValue(42);
    clickButton(&dialog, QDialogButtonBox::Ok);
    // Done before the checks, because a failed check leaves the function at once and would leave
    // the folder in the way of the tests that follow.
    QVERIFY(QDir(file).removeRecursively());

    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.at(0), QStringLiteral("The settings could not be saved in %1.").arg(file));
    // Why, as the file system says it.
    QVERIFY2(!texts.at(1).isEmpty(), qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(texts.at(2), QStringLiteral("The changes last only until the program ends."));
    // In force for this run, not on disk.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(settings->getImageSettings().getDefaultQuality(), 42);
    QVERIFY(!QFile::exists(file));
}

void TestAppPreferencesDialog::gridOffKeepsStep()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    MagneticGridSettings grid;
    // Grid off, step 20, sensibility 7. The last two differ from what a fresh setting gives, so
    // they can be recognised after OK.
    grid.setMagneticGrid(false, 20, 7);
    settings->setMagneticGridSettings(grid);
    Host host;
    AppPreferencesDialog dialog(&host.window);
    QVERIFY(!child<QGroupBox>(&dialog, QStringLiteral("gbGrid"))->isChecked());
    QCOMPARE(child<QSlider>(&dialog, QStringLiteral("sStep"))->value(), 20);
    QCOMPARE(child<QSpinBox>(&dialog, QStringLiteral("sbStep"))->value(), 20);
    QVERIFY(child<QCheckBox>(&dialog, QStringLiteral("cbAttraction"))->isChecked());
    child<QCheckBox>(&dialog, QStringLiteral("cbAttraction"))->setChecked(false);
    clickButton(&dialog, QDialogButtonBox::Ok);

    const MagneticGridSettings &stored = settings->magneticGridSettings();
    QVERIFY(!stored.isMagneticGridEnabled());
    // The stored step is asked for because the grid is off. OK must not lose it, so that switching
    // the grid on later finds the 20 again.
    QCOMPARE(stored.getStoredMagneticGridStep(), 20);
    QVERIFY(!stored.isInterComponentAttractionEnabled());
    const QByteArray file = readFileBytes(settings->getSettingsFilePath());
    QVERIFY(file.contains("<magnetic_grid_step val=\"20\"/>"));
    // The test touches no widget for the sensibility, so the 7 shows that OK carries the value
    // over instead of resetting it.
    QVERIFY(file.contains("<magnetic_grid_sensibility val=\"7\"/>"));
    QVERIFY(file.contains("<enabled_magnetic_grid val=\"false\"/>"));
}

void TestAppPreferencesDialog::gridOnStoresSlider()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    Host host;
    AppPreferencesDialog dialog(&host.window);
    // Nothing was stored by this test, so the grid settings put back by init() have the grid
    // switched on.
    QVERIFY(child<QGroupBox>(&dialog, QStringLiteral("gbGrid"))->isChecked());
    QVERIFY(child<QSpinBox>(&dialog, QStringLiteral("sbStep"))->isEnabled());
    // Set in the spin box, from where it also reaches the slider through the link checked in
    // formAfterSetup().
    child<QSpinBox>(&dialog, QStringLiteral("sbStep"))->setValue(9);
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(settings->magneticGridSettings().getMagneticGridStep(), 9);
    QCOMPARE(settings->magneticGridSettings().getMagneticGridSensibility(), 5);
}

void TestAppPreferencesDialog::textVectorisation()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->flash_vectorisation_settings.flash_font_thickness = 150;
    settings->flash_vectorisation_settings.flash_font_sharpness = -300;
    // Cancel has to come before OK. Both passes expect 150 and -300 when the dialog opens, and OK
    // changes the stored values to -110 and -80.
    for (bool accept : { false, true }) {
        Host host;
        AppPreferencesDialog dialog(&host.window);
        auto *thickness = child<QSpinBox>(&dialog, QStringLiteral("sbTickness"));
        auto *thicknessSlider = child<QSlider>(&dialog, QStringLiteral("sTickness"));
        auto *sharpness = child<QSpinBox>(&dialog, QStringLiteral("sbSharpness"));
        auto *sharpnessSlider = child<QSlider>(&dialog, QStringLiteral("sSharpness"));
        QCOMPARE(thickness->value(), 150);
        QCOMPARE(thicknessSlider->value(), 150);
        QCOMPARE(sharpnessSlider->value(), -300);
        QCOMPARE(thicknessSlider->minimum(), -200);
        QCOMPARE(sharpness->maximum(), 400);
        // Stepping up from the top wraps to the bottom, and the slider follows.
        sharpness->setValue(400);
        // From 400 one step up gives -400, as the spin box wraps. This is done before the reset
        // button, which must then bring the value to -80.
        sharpness->stepUp();
        QCOMPARE(sharpness->value(), -400);
        QCOMPARE(sharpnessSlider->value(), -400);

        child<QPushButton>(&dialog, QStringLiteral("btResetTextVectorSettings"))->click();
        QCOMPARE(thickness->value(), -110);
        QCOMPARE(thicknessSlider->value(), -110);
        QCOMPARE(sharpness->value(), -80);
        // The button changes only the widgets; the stored thickness is still 150 until OK is
        // pressed.
        QCOMPARE(settings->flash_vectorisation_settings.flash_font_thickness, 150);
        clickButton(&dialog, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        QCOMPARE(settings->flash_vectorisation_settings.flash_font_thickness, accept ? -110 : 150);
        QCOMPARE(settings->flash_vectorisation_settings.flash_font_sharpness, accept ? -80 : -300);
    }
}

void TestAppPreferencesDialog::styles_data()
{
    // Style names go in through keys and version. The texts column is what the user sees, stored
    // the matching lower-case names kept in the settings.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("stored");

    // Holds the cases that are treated apart: cde and Motif are left out, windowsxp depends on the
    // version, and qtdotnet is shown as "Windows Office".
    const QStringList keys = { QStringLiteral("Windows"), QStringLiteral("cde"), QStringLiteral("Motif"),
                               QStringLiteral("windowsxp"), QStringLiteral("qtdotnet"), QStringLiteral("Fusion") };
    QTest::newRow("this system") << keys << windowsVersionCode()
                                 << QStringList{ "Windows", "windowsxp", "Windows Office", "Fusion" }
                                 << QStringList{ "windows", "windowsxp", "qtdotnet", "fusion" };
    QTest::newRow("Windows XP") << keys << "WV_XP" << QStringList{ "Windows", "windowsxp", "Windows Office", "Fusion" }
                                << QStringList{ "windows", "windowsxp", "qtdotnet", "fusion" };
    // For this version windowsxp is dropped as well, while the remaining entries keep their order.
    QTest::newRow("Windows 98") << keys << "WV_98" << QStringList{ "Windows", "Windows Office", "Fusion" }
                                << QStringList{ "windows", "qtdotnet", "fusion" };
    // Leaving out styles ignores case, but the special label does not: "QtDotNet" is shown as it
    // is, where "qtdotnet" becomes "Windows Office". The stored name is lower case in both.
    QTest::newRow("any case of the excluded") << QStringList{ "CDE", "MoTiF", "WindowsXP", "QtDotNet" } << "WV_98"
                                              << QStringList{ "QtDotNet" } << QStringList{ "qtdotnet" };
}

void TestAppPreferencesDialog::styles()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, version);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, stored);
    // The function is static and gets the version as an argument, so the rules of other systems
    // can be checked here without a dialog.
    const QList<QPair<QString, QString>> choices = AppPreferencesDialog::styleChoices(keys, version);
    QStringList shownTexts;
    QStringList storedKeys;
    for (const QPair<QString, QString> &choice : choices) {
        shownTexts << choice.first;
        storedKeys << choice.second;
    }
    QCOMPARE(shownTexts, texts);
    QCOMPARE(storedKeys, stored);
}

void TestAppPreferencesDialog::storedStyleSelection_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QString>("pick");

    // The row of Fusion depends on the styles installed, so it is worked out instead of written
    // down. A missing Fusion would give -1; the test first checks that the style exists.
    const int fusion = AppPreferencesDialog::styleChoices(QStyleFactory::keys(), windowsVersionCode())
                           .indexOf(qMakePair(QStringLiteral("Fusion"), QStringLiteral("fusion")));
    QTest::newRow("stored in any case") << "Fusion" << fusion << "fusion";
    // A style that is not installed selects the first row. The test then picks another style to
    // show that the choice still gets stored.
    QTest::newRow("unknown style") << "plastique" << 0 << "windows";
}

void TestAppPreferencesDialog::storedStyleSelection()
{
    QFETCH(QString, stored);
    QFETCH(int, currentRow);
    QFETCH(QString, pick);
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("Fusion")));
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("Windows")));
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setApplicationStyle(stored);
    Host host;
    AppPreferencesDialog dialog(&host.window);
    auto *skins = child<QComboBox>(&dialog, QStringLiteral("cbSkin"));
    QCOMPARE(skins->count(), QStyleFactory::keys().size());
    QCOMPARE(skins->currentIndex(), currentRow);
    // findData() searches the item data, which holds the lower-case names, not the texts shown.
    skins->setCurrentIndex(skins->findData(pick));
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(settings->getApplicationStyle(), pick);
    QCOMPARE(QApplication::style()->name(), pick);
    // OK has changed the style of the whole application. init() resets only the stored name, so
    // the style itself is put back here.
    QApplication::setStyle(QStringLiteral("fusion"));
}

void TestAppPreferencesDialog::language_data()
{
    // The changed column is what isLanguageChanged() must say after OK: choosing the language
    // already in use does not count as a change.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("changed");
    QTest::newRow("the current one again") << "fr" << "fr" << false;
    QTest::newRow("French to English") << "fr" << "en" << true;
    QTest::newRow("English to French") << "en" << "fr" << true;
}

void TestAppPreferencesDialog::language()
{
    QFETCH(QString, before);
    QFETCH(QString, chosen);
    QFETCH(bool, changed);
    ApplicationSettings *settings = ApplicationSettings::instance();
    // The stored language and the one in use are set separately, and both must agree before the
    // dialog opens.
    settings->setApplicationLanguage(before);
    Translations::setCurrentLanguage(before);
    // Looks the text up again at each call, so the same lambda shows the language in use before
    // and after the dialog.
    const auto translated = [] { return QCoreApplication::translate("AppPreferencesDialogClass", "Magnetic Grid"); };
    const QString french = QStringLiteral("Grille magnétique");
    // Makes sure the French file is really loaded and the starting language active. Otherwise a
    // wrong result after OK could not be told from a missing translation.
    QCOMPARE(translated(), before == QLatin1String("fr") ? french : QStringLiteral("Magnetic Grid"));

    Host host;
    AppPreferencesDialog dialog(&host.window);
    auto *list = child<QComboBox>(&dialog, QStringLiteral("cbLanguages"));
    // Each language named in itself.
    QCOMPARE(comboTexts(list), (QStringList{ QStringLiteral("English"), QStringLiteral("Français") }));
    QCOMPARE(list->currentData().toString(), before);
    list->setCurrentIndex(list->findData(chosen));
    QString languageAtClose;
    // Records the language at the moment the dialog closes. The new language must already be in
    // use then, so code reacting to the closed dialog gets the new texts.
    connect(&dialog, &QDialog::finished, this, [&] { languageAtClose = Translations::currentLanguage(); });
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(languageAtClose, chosen);
    QCOMPARE(dialog.isLanguageChanged(), changed);
    QCOMPARE(settings->getApplicationLanguage(), chosen);
    QCOMPARE(translated(), chosen == QLatin1String("fr") ? french : QStringLiteral("Magnetic Grid"));
    QVERIFY(readFileBytes(settings->getSettingsFilePath())
                .contains("<application_language val=\"" + chosen.toLatin1() + "\"/>"));
}

void TestAppPreferencesDialog::help()
{
    Host host;
    AppPreferencesDialog dialog(&host.window);
    QPushButton *helpButton =
        child<QDialogButtonBox>(&dialog, QStringLiteral("dbbButtons"))->button(QDialogButtonBox::Help);
    QStringList topics;
    // Returning true tells the caller that the topic was shown. The handler refers to the local
    // list topics, so it has to be taken out again before the function ends.
    const HelpTopicHandler previous = setHelpTopicHandler([&](const QString &topic) {
        topics << topic;
        return true;
    });
    helpButton->click();
    setHelpTopicHandler(previous);
    QCOMPARE(topics, QStringList(QStringLiteral("tessaline_settings")));

    // Without a help collection the user is told so, and the preferences stay open.
    QStringList messages;
    ModalAnswers modal([&](QDialog *shown) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(shown))
            messages << box->mainText();
        return int(QDialogButtonBox::Ok);
    });
    helpButton->click();
    QCOMPARE(messages, QStringList(QStringLiteral("The help system will not be available.")));
    QCOMPARE(dialog.result(), 0);
    // With no handler and no collection the call reports failure. The count of 2 below means that
    // this call and the change of help language together add just one message to the one from the
    // button.
    QVERIFY(!showHelpTopic(QStringLiteral("tessaline_settings")));
    setHelpLanguage(QStringLiteral("fr"));
    QCOMPARE(messages.size(), 2);
}

void TestAppPreferencesDialog::grabPicture()
{
    // Set before the dialog is built, so that its texts are French from the start.
    Translations::setCurrentLanguage(QStringLiteral("fr"));
    Host host;
    AppPreferencesDialog dialog(&host.window);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString folder = QStringLiteral(QV_BUILD_DIR "/screenshots/");
    QDir().mkpath(folder);
    // Makes one picture per page, named after the action, for example preferences_aGeneral.png.
    for (const char *page : { "aGeneral", "aImages", "aWeb", "aLanguages", "aGrid", "aFonts" }) {
        child<QAction>(&dialog, QString::fromLatin1(page))->trigger();
        const QImage picture = dialog.grab().toImage();
        // grab() works in device pixels, so this size holds for a device pixel ratio of 1.
        QCOMPARE(picture.size(), QSize(543, 452));
        QVERIFY(picture.save(folder + QStringLiteral("preferences_%1.png").arg(QString::fromLatin1(page))));
    }
    // Closes the dialog without storing anything.
    dialog.reject();
}

// The test class is declared in a source file and not in a header, so the moc output has to be
// included below it.
QV_TEST_MAIN(TestAppPreferencesDialog)
#include "tst_AppPreferencesDialog.moc"
