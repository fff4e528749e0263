/*
 * Drives the hosting dialog through its real widgets and checks what it shows, stores and refuses.
 * A case builds a settings record, open() turns it into a loaded dialog, the test types or clicks,
 * and the form, the settings, the data folder or a test server's log is compared with the expected
 * result. Modal boxes and sub-dialogs met on the way are answered by the shared Answers object,
 * which has to be filled in before the click that opens them. init() gives every data row a new
 * data folder and default answers, while the temporary home and the host list last for the whole
 * run. The later certificate tests also publish a site, to show that what was chosen in the dialog
 * governs the next connection.
 */
#include "webspaces/UIWebSiteProperties.h"

#include "ui_UIWebSiteProperties.h"

#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "app/UserSettings.h"
#include "publishing/AsyncVFS.h"
#include "webspaces/AsyncConnectionTest.h"
#include "webspaces/UIChooseHost.h"
#include "webspaces/UIChooseVFSFolder.h"
#include "ui_UIChooseVFSFolder.h"
#include "app/HelpAccess.h"
#include "util/DvBrowserLauncher.h"
#include "util/FileSystemUtil.h"
#include "webspaces/UIWebSiteAdvancedProperties.h"
#include "webspaces/WebSpaceCertificateTrust.h"
#include "widgets/StylizedMessageBox.h"
#include "support/FakeRemoteDisk.h"
#include "support/FtpPublication.h"
#include "support/FtpTestServer.h"
#include "support/HostListFixture.h"
#include "support/ModalAnswers.h"
#include "support/PagesSite.h"
#include "support/TempHome.h"
#include "support/TestCertificates.h"

#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <unistd.h>

namespace {

// The text the mail field is expected to show when the stored function is empty or blank.
// loadValues compares it character by character, so line breaks and punctuation count.
const QString mailSample = QStringLiteral("$headers=\"Content-Type: text/plain; charset=utf-8\";\n"
                                          "if (mail($to,$title,$content,$headers))\n{\nreturn true;\n}\n"
                                          "setError(\"Error !!\");\nreturn false;");
// The untranslated key of the empty-field message. Without a translator the boxes show it as it
// stands, so the expected texts are built from it. texts() looks the same key up under the context
// "QDialog", not under the dialog's own.
const QString emptyField = QStringLiteral("validation:Field can't be empty");

// Hidden entries are listed too, so a stray dot file shows up when a folder is compared before and
// after an action. Sorting makes two lists comparable with a plain ==, and a folder that does not
// exist gives an empty list.
QStringList folderEntries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// A custom host whose every field passes the checks.
SitePublicationSettings customSite()
{
    SitePublicationSettings site;
    site.host_code = QStringLiteral("custom");
    site.ftp_settings.host = QStringLiteral("ftp.example.test");
    site.ftp_settings.port = 2121;
    site.ftp_settings.passive_mode = false;
    site.ftp_settings.login = QStringLiteral("bob");
    site.ftp_settings.password.setValue(QStringLiteral("s3cret"));
    site.ftp_settings.path = QStringLiteral("/www/");
    site.internet_adress = QStringLiteral("http://www.example.test");
    return site;
}

// Only "custom" gets a record that passes the checks. Another code gets a default record with
// nothing but the code set, so a test that wants such a form accepted has to fill the required
// fields itself, as the "pat" rows of validateAndApply do with login and address.
SitePublicationSettings hostSite(const QString &code)
{
    SitePublicationSettings site = code == QLatin1String("custom") ? customSite() : SitePublicationSettings();
    site.host_code = code;
    return site;
}

// Lists the tabs now held by the tab widget, in their order. A tab the dialog has taken out is
// missing from the result, which is how load() tells that a host offers no database or mail page.
QStringList tabNames(const Ui::UIWebSiteProperties *form)
{
    QStringList names;
    for (int index = 0; index < form->twProperties->count(); ++index)
        names << form->twProperties->widget(index)->objectName();
    return names;
}

// Tells whether the widget would be visible once its window is shown, so it also works on a dialog
// that open() left hidden, where isVisible() would be false throughout. A hidden parent between
// the widget and the window makes it false, unlike isHidden(), which looks at the widget's own
// state.
bool shown(QWidget *widget)
{
    return widget->isVisibleTo(widget->window());
}

// A publication run of the site to the web space "tester" as its record stands; false with the
// reason when it does not end in success.
bool publishSite(PagesSite &site, UserSettings *user, QString *error, int *status)
{
    // The request borrows the project pointer, so the PagesSite has to stay alive during the run.
    // The connection settings are fetched from the user record at this call, which lets a test
    // change the record between two publications and see the second one follow it.
    PublicationRequest request;
    request.project = site.project.get();
    request.WorkPath = site.project->projectContext().distantPath();
    return publishRequest(request, user->getCustomConnectionSettings(), error, status);
}

// A run that found nothing to send counts as a success as well as one that sent files. The status
// travels as an int, hence the casts of the enumerators.
bool succeeded(int status)
{
    return status == int(Publisher::Success) || status == int(Publisher::SuccessNothingToUpdate);
}

// The label shows its whole text in its column: no wider than the column, as high as its lines.
bool showsWhole(QLabel *label)
{
    // The label is expected to be the scroll area's own widget, so its parent is the viewport and
    // its grandparent the area. With another nesting, or no parent, the cast gives null and the
    // answer is false rather than a crash.
    auto *area = qobject_cast<QScrollArea *>(label->parentWidget() ? label->parentWidget()->parentWidget() : nullptr);
    // The width test finds a label that runs past the column, the minimum size hint finds a long
    // word that cannot be broken, and heightForWidth finds lines cut off at the bottom. For
    // example, a text that needs four lines at the label's width fails while the label is still
    // three lines high.
    return area && area->isVisibleTo(area->window()) && label->width() <= area->viewport()->width()
           && label->minimumSizeHint().width() <= area->viewport()->width()
           && label->height() >= label->heightForWidth(label->width());
}

// Writes down the texts the dialog asks to be translated.
class RecordingTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded reports that it is empty. This one holds no file but does
    // answer lookups, so it has to say otherwise to be taken as a translator with texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Texts of other contexts, such as Qt's own dialogs, are left out, since texts() looks up
        // what is gathered here under this one context.
        if (qstrcmp(context, "UIWebSiteProperties") == 0)
            asked.insert(QString::fromUtf8(source));
        // A null string means "not known here", so Qt goes on to the next translator and in the
        // end to the source text. The dialog therefore looks the same while it is recorded.
        return QString();
    }

    // translate() is const in QTranslator, so the set it fills has to be mutable. Being a set, it
    // keeps a text asked for several times once.
    mutable QSet<QString> asked;
};

// Answers the boxes and sub-dialogs of the hosting dialog and writes down what they showed.
struct Answers
{
    QStringList messages;      // "title|text" of each box
    // Boxes that have a Yes button land here instead of in messages, in the same "title|text"
    // form. Tests check the size of this list to prove that a question was asked once, or not at
    // all.
    QStringList questions;
    // The button pressed in a question. No is the default, so a test that does not expect a
    // question will not agree to one by accident.
    QDialogButtonBox::StandardButton questionAnswer = QDialogButtonBox::No;
    QString chosenHost;        // null: the chooser is cancelled; "": accepted with nothing chosen
    // Plays the user in the sub-dialog and returns its result code. Left empty, the sub-dialog is
    // rejected; the same holds for folderChooser.
    std::function<int(UIWebSiteAdvancedProperties *)> advanced;
    std::function<int(UIChooseVFSFolder *)> folderChooser;
    // Counts the folder choosers that were opened, whatever was answered, so a test can prove that
    // none came up.
    int folderChoosers = 0;

    // init() hands this to ModalAnswers, which passes it the modal dialogs. The kind of dialog is
    // found by casting, one kind after the other, and the returned value is the dialog's result
    // code. A dialog of no known kind is rejected, so it cannot leave a test waiting for a user.
    int operator()(QDialog *dialog)
    {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            // The presence of a Yes button is what tells a question from a plain message. Clicking
            // the real button, rather than setting a result, makes the box go through its own
            // closing code.
            if (box->buttonBox()->button(QDialogButtonBox::Yes)) {
                questions << box->windowTitle() + QLatin1Char('|') + box->mainText();
                box->buttonBox()->button(questionAnswer)->click();
            } else {
                messages << box->windowTitle() + QLatin1Char('|') + box->mainText();
                box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            }
            return box->result();
        }
        if (auto *chooser = qobject_cast<UIChooseHost *>(dialog)) {
            // Null and empty differ here: null cancels the chooser, while "" goes on below and
            // accepts it with no provider picked. A test must therefore write QString() for the
            // one and "" for the other.
            if (chosenHost.isNull()) {
                chooser->reject();
                return chooser->result();
            }
            auto *automatic = chooser->findChild<QGroupBox *>(QStringLiteral("gbAutomatic"));
            auto *manual = chooser->findChild<QGroupBox *>(QStringLiteral("gbManual"));
            // An empty chosenHost ends up on the automatic side, as it is not "custom". No
            // provider row matches it in the loop below, so the chooser is accepted with nothing
            // chosen.
            manual->setChecked(chosenHost == QLatin1String("custom"));
            automatic->setChecked(chosenHost != QLatin1String("custom"));
            // QComboBox emits activated() for a choice made by the user and not for an index set
            // by code, so the signal is emitted by hand. The country goes first, and the provider
            // list is read after it.
            emit chooser->findChild<QComboBox *>(QStringLiteral("cbCountries"))->activated(0);
            auto *providers = chooser->findChild<QComboBox *>(QStringLiteral("cbProviders"));
            // Row 0 is left out of the search. The host code to compare is in column 1 of the
            // model, beside the text the user sees; a code that is not in the list leaves the
            // chooser as it is.
            for (int row = 1; row < providers->count(); ++row) {
                if (providers->model()->index(row, 1).data().toString() == chosenHost)
                    emit providers->activated(row);
            }
            chooser->accept();
            return chooser->result();
        }
        if (auto *dialogAdvanced = qobject_cast<UIWebSiteAdvancedProperties *>(dialog))
            return advanced ? advanced(dialogAdvanced) : int(QDialog::Rejected);
        if (auto *folders = qobject_cast<UIChooseVFSFolder *>(dialog)) {
            // Counted before the answer is looked up, so a chooser that opens without an answer
            // prepared is noticed too.
            ++folderChoosers;
            return folderChooser ? folderChooser(folders) : int(QDialog::Rejected);
        }
        return int(QDialog::Rejected);
    }
};

} // namespace

// The hosting dialog: what it shows for each kind of host, the change of host, the checks and
// saving of the form, the connection test, and the web-space name.
class TestUIWebSiteProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row, not just around each test function,
    // so two rows share no data folder and no answers.
    void init();
    void cleanup();
    void cleanupTestCase();

    void load_data();
    void load();
    void loadValues_data();
    void loadValues();
    void hostChange_data();
    void hostChange();
    void advanced();
    void validateAndApply_data();
    void validateAndApply();
    void testButton_data();
    void testButton();
    void destroyedWhileBusy();
    void changedCertificateAsked();
    void forgottenCertificateKeepsTls_data();
    void forgottenCertificateKeepsTls();
    void plainFtpIsAChoiceOfItsOwn();
    void testLabelNamesTheLogin();
    void grabPicture();
    void texts();

    void webSpaceName_data();
    void webSpaceName();

    void publicAddress_data();
    void publicAddress();
    void multisiteCount_data();
    void multisiteCount();
    void help_data();
    void help();
    void account_data();
    void account();
    void links_data();
    void links();
    void searchRemoteFolder_data();
    void searchRemoteFolder();
    void grabPreview();

private:
    // The callers append relative names straight to this value, as in "A/user.xml", so they rely
    // on it ending with a slash.
    QString dataFolder() const { return ApplicationSettings::instance()->getDataFolder(); }
    // A dialog on these settings, loaded as its modal run would load it.
    std::unique_ptr<UIWebSiteProperties> open(const SitePublicationSettings &settings,
                                              const QString &name = QStringLiteral("A"), bool show = false);
    // The dialog's edits kept, as editing the web space keeps them after OK.
    static void keep(UIWebSiteProperties &dialog, UserSettings *user);

    // home, folders and hosts are made in initTestCase and stay until the test object goes.
    // Members are destroyed in reverse order, so the home is the last of them to disappear.
    std::unique_ptr<TempHome> home;
    std::unique_ptr<QTemporaryDir> folders;
    std::unique_ptr<HostListFixture> hosts;
    // Replaced by init() for each data row. The directory of the row before is deleted at that
    // moment, not in cleanup().
    std::unique_ptr<QTemporaryDir> data;
    Answers answers;
    // The handler calls into answers through this object. cleanup() drops it, so nothing is
    // answered between two rows.
    std::unique_ptr<ModalAnswers> modal;
    // An existing folder without a closing slash. The dialog stores it with one, so the tests
    // compare against this value plus '/'.
    QString localTarget;
};

void TestUIWebSiteProperties::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
    folders = std::make_unique<QTemporaryDir>();
    localTarget = folders->filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(localTarget));
    // The host list is a template because the local target is known at run time only. The marker
    // is replaced by the real path, the result is written beside the target folder, and the
    // fixture loads that copy. The folder has to exist before a test connects to a host that
    // publishes into it.
    QByteArray list = readFileBytes(QStringLiteral(QV_TEST_DATA "/hosting_dialog_hosts.xml"));
    list.replace("@LOCAL@", localTarget.toUtf8());
    const QString listPath = folders->filePath(QStringLiteral("hosts.xml"));
    writeFileBytes(listPath, list);
    hosts = std::make_unique<HostListFixture>(listPath);
    QVERIFY(hosts->isValid());
}

// Brings each data row to the same starting point, before the test body sets its own answers.
void TestUIWebSiteProperties::init()
{
    // Assigning the new directory deletes the previous one, after the new one has been made. The
    // settings are then pointed at the new path, so a dialog or user record of this row reads and
    // writes there.
    data = std::make_unique<QTemporaryDir>();
    ApplicationSettings::instance()->setCustomDataFolder(data->path());
    // Besides emptying the recorded lists, this drops callbacks that a former test left behind,
    // which may refer to local variables that no longer exist.
    answers = Answers();
    // The lambda reads answers when a dialog opens, not now. A test may therefore change an answer
    // between two clicks, as advanced() and changedCertificateAsked() do.
    modal = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); });
}

void TestUIWebSiteProperties::cleanup()
{
    modal.reset();
}

void TestUIWebSiteProperties::cleanupTestCase()
{
    // Removes what the run stored under the application's identity, which was set in initTestCase.
    QSettings().clear();
}

// Shared entry of nearly all tests. It returns a dialog whose settings have been loaded, hidden
// unless show is true; tests that look at the keyboard focus, click with the mouse or take a
// picture ask for it to be shown. The caller owns the dialog.
std::unique_ptr<UIWebSiteProperties> TestUIWebSiteProperties::open(const SitePublicationSettings &settings,
                                                                   const QString &name, bool show)
{
    auto dialog = std::make_unique<UIWebSiteProperties>(nullptr, name, settings);
    // The expected box titles, such as "Hosting|...", come from this fixed title. It is the same
    // under a French translator, so the texts stay predictable in both languages.
    dialog->setWindowTitle(QStringLiteral("Hosting"));
    if (show) {
        dialog->show();
        // An inactive window gives a warning and not a failure, because many tests do not depend
        // on the focus. One that does will then fail at its own focus check, with this warning in
        // the log as the hint.
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("the dialog did not become active");
    }
    // The settings are loaded once the event loop runs.
    QCoreApplication::processEvents();
    return dialog;
}

// accept() may refuse the form, so the result is checked before the settings are read. They are
// first put into the user record and then saved to disk; the record alone would be enough for the
// next publication, but not for a test that loads the file again.
void TestUIWebSiteProperties::keep(UIWebSiteProperties &dialog, UserSettings *user)
{
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    user->setCustomConnectionSettings(dialog.settings());
    QVERIFY(user->save());
}

// One row per kind of host, with the parts of the form that differ between them. The remote-disk
// host appears three times because the page also depends on the back-end: none and an account that
// connects both give "wGeneralDotMac", while the fake's error kind 2 gives "wGeneralAffiliate".
void TestUIWebSiteProperties::load_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("fakeKind"); // -2: no remote-disk back-end; else the fake's error kind
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("hostName");
    QTest::addColumn<QString>("imposed"); // null: the imposed address row is hidden
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("customRows");
    QTest::addColumn<bool>("passwordRow");
    QTest::addColumn<QStringList>("tabs");
    // Read from left to right. "10001", for instance, means that the host field can be edited, the
    // database, login and password rows are hidden, and the htaccess row is there.
    QTest::addColumn<QString>("dbRows"); // host enabled, database, login, password and htaccess rows as 0/1

    const QStringList all{"wGeneral", "wMultisite", "wDB", "wMail"};
    const QStringList noDB{"wGeneral", "wMultisite", "wMail"};
    const QStringList noMail{"wGeneral", "wMultisite"};
    // In the "imposed" column a null string says that the row is hidden, while "" would say that
    // it is shown and empty. A literal "" gives a non-null QString, hence this named value.
    const QString null;
    const QString manual = QStringLiteral("wGeneralManual");
    const int none = -2;
    QTest::newRow("no host code") << "" << "" << none << false << manual << "" << null << "" << "" << false << true
                                  << all << "11111";
    QTest::newRow("custom, no address") << "custom" << "" << none << true << manual << "" << "http://" << "" << ""
                                        << true << true << all << "11111";
    QTest::newRow("custom, address") << "custom" << "http://a.com" << none << true << manual << "" << "http://a.com"
                                     << "" << "" << true << true << all << "11111";
    QTest::newRow("placeholder inside")
        << "pat" << "me" << none << true << manual
        << "<a href=\"help_host\" style='text-decoration: none;'>Pattern host</a>" << "me" << "http://"
        << ".pat.example/" << false << false << all << "10001";
    QTest::newRow("placeholder first") << "start" << "me" << none << true << manual << "Start" << "me" << "" << ""
                                       << false << true << all << "11110";
    // The stored address "kept" is not shown, because a host without a placeholder in its address
    // has nothing for the user to fill in.
    QTest::newRow("no placeholder") << "plain" << "kept" << none << true << manual << "Plain" << null << "" << ""
                                    << false << true << noDB << "00000";
    // A code that the host list does not know still opens a usable form with OK enabled. It gets
    // no host name and no database tab.
    QTest::newRow("unknown code") << "gone" << "" << none << true << manual << "" << null << "" << "" << false << true
                                  << noDB << "00000";
    QTest::newRow("remote disk without back-end") << "apple_dot_mac" << "" << none << true << "wGeneralDotMac"
                                                  << "Remote disk" << null << "" << "" << false << true << noMail
                                                  << "00000";
    QTest::newRow("remote disk, invalid account") << "apple_dot_mac" << "" << 2 << true << "wGeneralAffiliate"
                                                  << "Remote disk" << null << "" << "" << false << true << noMail
                                                  << "00000";
    QTest::newRow("remote disk, account") << "apple_dot_mac" << "" << -1 << true << "wGeneralDotMac" << "Remote disk"
                                          << null << "" << "" << false << true << noMail << "00000";
}

void TestUIWebSiteProperties::load()
{
    QFETCH(QString, code);
    QFETCH(QString, address);
    QFETCH(int, fakeKind);
    QFETCH(bool, okEnabled);
    QFETCH(QString, page);
    QFETCH(QString, hostName);
    QFETCH(QString, imposed);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(bool, customRows);
    QFETCH(bool, passwordRow);
    QFETCH(QStringList, tabs);
    QFETCH(QString, dbRows);

    // Declared before the dialog so that it is destroyed after it: the dialog's account service
    // may use the fake disk until the dialog is gone. It also has to exist before open(), since
    // loading the settings is what picks the page.
    std::unique_ptr<RemoteDiskScope> remoteDisk;
    if (fakeKind != -2)
        remoteDisk = std::make_unique<RemoteDiskScope>(QStringLiteral("https://account.example/join"), fakeKind);
    SitePublicationSettings settings = hostSite(code);
    settings.internet_adress = address;
    auto dialog = open(settings);
    const Ui::UIWebSiteProperties *form = dialog->form();

    QCOMPARE(form->dbbButtons->button(QDialogButtonBox::Ok)->isEnabled(), okEnabled);
    // The dialog is not shown here, so the checks use isHidden(), the widget's own flag, or
    // shown(), which looks as far up as the window.
    QCOMPARE(form->wCentral->isHidden(), code.isEmpty());
    QCOMPARE(form->swGeneral->currentWidget()->objectName(), page);
    QCOMPARE(form->lHostName->text(), hostName);
    QCOMPARE(form->leWebSpaceName->text(), QStringLiteral("A"));
    const bool onManual = page == QLatin1String("wGeneralManual");
    if (onManual && !code.isEmpty()) {
        QCOMPARE(shown(form->leGeneralManualImposedUrl), !imposed.isNull());
        QCOMPARE(shown(form->lGeneralManualImposedUrl), !imposed.isNull());
        if (!imposed.isNull())
            QCOMPARE(form->leGeneralManualImposedUrl->text(), imposed);
        QCOMPARE(shown(form->lCurrentHost), !customRows);
        QVERIFY(shown(form->lPublicUrlInformations));
    }
    QCOMPARE(dialog->addressPrefix(), prefix);
    QCOMPARE(dialog->addressSuffix(), suffix);
    // The braces hold widgets of different classes. Casting them to QWidget pointers gives the
    // list the single element type that the range loop needs. These rows belong to a custom host,
    // so they are hidden or visible together.
    for (QWidget *row : {static_cast<QWidget *>(form->leGeneralManualHost), static_cast<QWidget *>(form->label_ftp_port),
                         static_cast<QWidget *>(form->leGeneralManualHostPort),
                         static_cast<QWidget *>(form->cbGeneralManualHostPassive),
                         static_cast<QWidget *>(form->leGeneralManualRemoteFolder),
                         static_cast<QWidget *>(form->pbGeneralManualSearchRemoteFolder),
                         static_cast<QWidget *>(form->lGeneralManualImposedUrlInformations)})
        QCOMPARE(!row->isHidden(), customRows);
    QCOMPARE(!form->leGeneralManualPassword->isHidden(), passwordRow);
    QCOMPARE(!form->lGeneralManualPassword->isHidden(), passwordRow);
    QCOMPARE(tabNames(form), tabs);
    if (tabs.contains(QStringLiteral("wDB"))) {
        // isEnabledTo() leaves the state of the group box itself out. With a plain isEnabled(), an
        // unticked database box would make the host field look locked for a host that does let the
        // user edit it. The five digits are joined into one string so that a failure shows them
        // together.
        const QString rows = QString::number(int(form->leDBHost->isEnabledTo(form->gbDBEnabled)))
                             + QString::number(int(!form->leDBDatabase->isHidden()))
                             + QString::number(int(!form->leDBLogin->isHidden()))
                             + QString::number(int(!form->leDBPassword->isHidden()))
                             + QString::number(int(!form->lDBEnableHTAccess->isHidden()));
        QCOMPARE(rows, dbRows);
        // The port can be edited exactly when the host can, and the help line comes and goes with
        // the database row, so neither has a digit of its own.
        QCOMPARE(form->leDBPort->isEnabledTo(form->gbDBEnabled), form->leDBHost->isEnabledTo(form->gbDBEnabled));
        QCOMPARE(form->lDBHelp->isHidden(), form->leDBDatabase->isHidden());
    }

    // The remote-disk pages have their own header; the address rows are not theirs.
    if (!onManual) {
        // The two remote-disk pages differ in their title. Both carry a logo and neither shows the
        // public address.
        QCOMPARE(form->lGeneralInformations->text(), page == QLatin1String("wGeneralDotMac")
                                                         ? QStringLiteral("Your Tessaline site on your .MobileMe space")
                                                         : QStringLiteral("Need affiliate title"));
        QVERIFY(!form->lGeneralLogo->pixmap().isNull());
        QVERIFY(form->lPublicUrlInformations->isHidden());
        QVERIFY(form->lPublicUrl->isHidden());
    } else {
        QCOMPARE(form->lGeneralInformations->text(),
                 QStringLiteral("Write here your personnal informations so you can publish your site in your Web space."));
    }
    if (page == QLatin1String("wGeneralAffiliate"))
        QCOMPARE(form->pbAffiliate->statusTip(), QStringLiteral("https://account.example/join"));
    // The account is asked for on its own page only; without a back-end the service gives up at once.
    if (page == QLatin1String("wGeneralDotMac")) {
        // The service works in the background, so its end is waited for. With no back-end it
        // finishes without connecting, while the fake connects and stays connected, hence the two
        // different conditions.
        QVERIFY(!form->pbBuyMoreSpace->isEnabled());
        if (fakeKind == -2)
            QTRY_VERIFY(dialog->accountService()->isFinished());
        else
            QTRY_VERIFY(dialog->accountService()->isConnected());
        // The animation runs until the service has answered.
        QTRY_VERIFY(form->lDotMacLoading->isHidden());
    } else {
        // Neither running nor finished means that the service was not started at all, which a
        // check of isRunning() alone could not tell from a quick end.
        QVERIFY(!dialog->accountService()->isRunning() && !dialog->accountService()->isFinished());
    }
    QVERIFY(form->dbbButtons->button(QDialogButtonBox::Help)->isEnabled());
    QVERIFY(form->pbGeneralManualSearchRemoteFolder->isEnabled());
    // The public address is shown on the manual page of a host only.
    QCOMPARE(form->lPublicUrl->text().isEmpty(), !onManual || code.isEmpty());

    // Without a host code the window can only be closed, which rejects it.
    if (code.isEmpty()) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(dialog->isHidden());
    }
    // Loading has to be silent. A box that came up would have been answered and recorded by
    // answers, and would show here.
    QCOMPARE(answers.messages, QStringList());
}

// Pairs of stored and shown values. The rows go for the edges: a number of sites that the list
// cannot hold, an empty folder, a mail function of blanks, and an encoding that is not matched.
void TestUIWebSiteProperties::loadValues_data()
{
    QTest::addColumn<int>("sites");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("pathShown");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("mailShown");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("encodingShown");

    QTest::newRow("three sites") << 3 << "3" << "site(x)" << "site(x)" << "" << mailSample << "utf8" << "utf8";
    // The list of counts has ten entries, so eleven sites fall back to "1". An empty folder is
    // replaced by a default name carrying the "(x)" marker, and a mail function made of blanks is
    // replaced by the sample.
    QTest::newRow("eleven sites") << 11 << "1" << "" << "quorvastelle(x)" << " \n\t " << mailSample << "latin"
                                  << "latin";
    // Zero sites leave the count empty instead of falling back to "1". The mail text keeps its
    // outer blanks, and "UTF8" in capitals is not taken for "utf8", so the encoding shown is
    // "latin".
    QTest::newRow("no site") << 0 << "" << "one" << "one" << "  mail($to);  " << "  mail($to);  " << "UTF8"
                             << "latin";
}

void TestUIWebSiteProperties::loadValues()
{
    QFETCH(int, sites);
    QFETCH(QString, count);
    QFETCH(QString, path);
    QFETCH(QString, pathShown);
    QFETCH(QString, mail);
    QFETCH(QString, mailShown);
    QFETCH(QString, encoding);
    QFETCH(QString, encodingShown);

    SitePublicationSettings settings = customSite();
    settings.nb_sites = sites;
    // The switches follow the values of the row, so the checks below can work out the expected
    // state of the group boxes from the same inputs. A mail function of blanks counts as switched
    // on, although the sample is shown in its place.
    settings.enabled_multisite = sites > 1;
    settings.extended_site_path = path;
    settings.custom_mail_function = mail;
    settings.use_custom_mail_function = !mail.isEmpty();
    settings.mail_encoding = encoding;
    settings.sql_settings.enabled = true;
    settings.sql_settings.host = QStringLiteral("db.example");
    settings.sql_settings.password.setValue(QStringLiteral("dbpw"));
    settings.sql_settings.htaccess_protection = false;
    auto dialog = open(settings);
    const Ui::UIWebSiteProperties *form = dialog->form();

    QCOMPARE(form->cbMultisiteCount->count(), 10);
    QCOMPARE(form->cbMultisiteCount->currentText(), count);
    QCOMPARE(form->gbMultisiteEnabled->isChecked(), sites > 1);
    QCOMPARE(form->leMultisitePath->text(), pathShown);
    QCOMPARE(form->pteMail->toPlainText(), mailShown);
    QCOMPARE(form->gbMailEnabled->isChecked(), !mail.isEmpty());
    QCOMPARE(form->cb_mail_encoding->count(), 2);
    QCOMPARE(form->cb_mail_encoding->currentData().toString(), encodingShown);
    QCOMPARE(form->cb_mail_encoding->currentText(), encodingShown == QLatin1String("utf8")
                                                        ? QStringLiteral("utf8 encoding")
                                                        : QStringLiteral("latin encoding"));

    // The account as stored, the passwords in clear only inside their masked fields.
    QCOMPARE(form->leGeneralManualHost->text(), QStringLiteral("ftp.example.test"));
    QCOMPARE(form->leGeneralManualHostPort->text(), QStringLiteral("2121"));
    QVERIFY(!form->cbGeneralManualHostPassive->isChecked());
    QCOMPARE(form->leGeneralManualLogin->text(), QStringLiteral("bob"));
    QCOMPARE(form->leGeneralManualPassword->text(), QStringLiteral("s3cret"));
    QCOMPARE(form->leGeneralManualRemoteFolder->text(), QStringLiteral("/www/"));
    QVERIFY(form->gbDBEnabled->isChecked());
    QCOMPARE(form->leDBHost->text(), QStringLiteral("db.example"));
    QCOMPARE(form->leDBPort->text(), QStringLiteral("3306"));
    QCOMPARE(form->leDBPassword->text(), QStringLiteral("dbpw"));
    QVERIFY(!form->lDBEnableHTAccess->isChecked());

    // What the fields accept as typed.
    const auto state = [](QLineEdit *field, const QString &text) {
        QString copy = text;
        int position = 0;
        return field->validator()->validate(copy, position);
    };
    // Invalid stops a key as it is typed and Intermediate lets it through as an unfinished entry.
    // So "65536" cannot be typed, while "0" can, and the validation of the form has to deal with
    // it later.
    QCOMPARE(state(form->leGeneralManualHostPort, QStringLiteral("65535")), QValidator::Acceptable);
    QCOMPARE(state(form->leGeneralManualHostPort, QStringLiteral("65536")), QValidator::Invalid);
    QCOMPARE(state(form->leGeneralManualHostPort, QStringLiteral("0")), QValidator::Intermediate);
    // Letters with accents, digits and the signs _ - . @ are accepted in a name. A blank is
    // refused here as a typed key, though setText() gets past a validator, which is how
    // webSpaceName() can test names with blanks.
    QCOMPARE(state(form->leWebSpaceName, QStringLiteral("Été_1-x.y@z")), QValidator::Acceptable);
    QCOMPARE(state(form->leWebSpaceName, QStringLiteral("a b")), QValidator::Invalid);
    QCOMPARE(state(form->leWebSpaceName, QStringLiteral("a/b")), QValidator::Invalid);
    QCOMPARE(state(form->leMultisitePath, QStringLiteral("site(x)/a_b")), QValidator::Acceptable);
    QCOMPARE(state(form->leMultisitePath, QStringLiteral("site x")), QValidator::Invalid);
}

// The question is expected only when a host is already set and a different one has been picked.
// Cancelling the chooser keeps the present host, but with no host yet there is nothing to go back
// to and the dialog closes as rejected.
void TestUIWebSiteProperties::hostChange_data()
{
    QTest::addColumn<QString>("startCode");
    QTest::addColumn<QString>("chosen"); // null: cancelled
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("code"); // the code after the change, or "rejected"

    const QString null;
    QTest::newRow("same host") << "custom" << "custom" << true << false << "custom";
    QTest::newRow("nothing chosen") << "custom" << "" << true << false << "custom";
    QTest::newRow("another, no") << "custom" << "pat" << false << true << "custom";
    QTest::newRow("another, yes") << "custom" << "pat" << true << true << "pat";
    QTest::newRow("first choice") << "" << "plain" << false << false << "plain";
    QTest::newRow("to a host without placeholder") << "pat" << "plain" << true << true << "plain";
    QTest::newRow("cancelled with a host") << "custom" << null << true << false << "custom";
    QTest::newRow("cancelled without a host") << "" << null << true << false << "rejected";
}

void TestUIWebSiteProperties::hostChange()
{
    QFETCH(QString, startCode);
    QFETCH(QString, chosen);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(QString, code);

    answers.chosenHost = chosen;
    answers.questionAnswer = yes ? QDialogButtonBox::Yes : QDialogButtonBox::No;
    SitePublicationSettings settings = hostSite(startCode);
    settings.sql_settings.host = QStringLiteral("db.example");
    auto dialog = open(settings);
    dialog->show();
    const Ui::UIWebSiteProperties *form = dialog->form();
    // Typed after loading and different from the stored 2121 and "bob". If the change of host is
    // called off these texts must still be in the fields, and if it goes through they must have
    // given way to the defaults.
    form->leGeneralManualHostPort->setText(QStringLiteral("2222"));
    form->leGeneralManualLogin->setText(QStringLiteral("typed"));

    form->pbChooseHost->click();

    QCOMPARE(answers.questions, asked ? QStringList(QStringLiteral("Hosting|are you sure you want to change hosting ?"))
                                      : QStringList());
    QCOMPARE(answers.messages, QStringList());
    if (code == QLatin1String("rejected")) {
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QVERIFY(dialog->isHidden());
        // A rejected dialog has no further state worth checking, so the row ends here.
        return;
    }
    QVERIFY(dialog->isVisible());
    // The dialog's settings change as soon as the new host is confirmed, without waiting for OK.
    // The caller's own record is another object, and is not what this test looks at.
    QCOMPARE(dialog->settings().host_code, code);
    if (code == startCode) {
        // Nothing was touched.
        QCOMPARE(form->leGeneralManualHostPort->text(), QStringLiteral("2222"));
        QCOMPARE(form->leGeneralManualLogin->text(), QStringLiteral("typed"));
        QCOMPARE(dialog->settings().sql_settings.host, QStringLiteral("db.example"));
    } else {
        // A new host starts from the defaults.
        SitePublicationSettings expected;
        expected.host_code = code;
        QVERIFY(expected.equals(&dialog->settings()));
        QCOMPARE(form->leGeneralManualHostPort->text(), QStringLiteral("21"));
        QCOMPARE(form->leGeneralManualLogin->text(), QString());
        QCOMPARE(form->leDBHost->text(), QString());
        QVERIFY(!form->wCentral->isHidden());
        QVERIFY(form->dbbButtons->button(QDialogButtonBox::Ok)->isEnabled());
        // Only a host with the placeholder sets the address parts afresh; another keeps the former ones.
        const bool pattern = startCode == QLatin1String("pat") || code == QLatin1String("pat");
        QCOMPARE(dialog->addressPrefix(), pattern ? QStringLiteral("http://") : QString());
        QCOMPARE(dialog->addressSuffix(), pattern ? QStringLiteral(".pat.example/") : QString());
    }
}

// Opens the advanced sub-dialog twice, once cancelled and once accepted, and follows the values
// through their two stages: pending in the dialog first, in the settings after validateAndApply().
void TestUIWebSiteProperties::advanced()
{
    SitePublicationSettings settings = customSite();
    settings.local_path = QStringLiteral("/before/");
    auto dialog = open(settings);
    QCOMPARE(dialog->pendingPublicationType(), 0);
    QCOMPARE(dialog->pendingLocalPath(), QStringLiteral("/before/"));

    // Cancelled: nothing changes.
    QList<int> typesShown;
    answers.advanced = [&typesShown](UIWebSiteAdvancedProperties *advanced) {
        typesShown << int(advanced->publishLocally());
        return int(QDialog::Rejected);
    };
    dialog->form()->pbAdvanced->click();
    QCOMPARE(dialog->pendingPublicationType(), 0);

    // Accepted: the pending values change, the settings wait for the form to be saved.
    answers.advanced = [this, &typesShown](UIWebSiteAdvancedProperties *advanced) {
        typesShown << int(advanced->publishLocally());
        advanced->findChild<QGroupBox *>(QStringLiteral("gbPublishLocally"))->setChecked(true);
        advanced->findChild<QLineEdit *>(QStringLiteral("leLocalPath"))->setText(localTarget);
        advanced->accept();
        return advanced->result();
    };
    dialog->form()->pbAdvanced->click();
    QCOMPARE(typesShown, QList<int>({0, 0}));
    QCOMPARE(dialog->pendingPublicationType(), 1);
    // The folder was entered without a closing slash and comes back with one.
    QCOMPARE(dialog->pendingLocalPath(), localTarget + QLatin1Char('/'));
    // Until the form is saved the settings keep the old type and path, so a user who leaves the
    // dialog with Cancel loses nothing.
    QCOMPARE(dialog->settings().type_publication, 0);
    QCOMPARE(dialog->settings().local_path, QStringLiteral("/before/"));

    QVERIFY(dialog->validateAndApply());
    QCOMPARE(dialog->settings().type_publication, 1);
    QCOMPARE(dialog->settings().local_path, localTarget + QLatin1Char('/'));
    QCOMPARE(answers.messages, QStringList());
}

// Each row types something into an otherwise loaded form and says whether the pass accepts it.
// Accepted rows list the members to compare afterwards; refused rows give the message, and for an
// empty or unusable field also the focus and the tab. The texts are put in by code, so they can
// hold what a field's validator would stop at the keyboard.
void TestUIWebSiteProperties::validateAndApply_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QVariantMap>("typed");   // field name → text; "pending": publication type; "count": sites index
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");     // "title|text", empty when none
    QTest::addColumn<QString>("focus");       // the field focused after a refusal
    QTest::addColumn<QString>("tab");         // the tab shown after a refusal
    QTest::addColumn<QVariantMap>("stored");  // member → value after the pass

    // Lets a row write its pairs in braces. The literals become QVariants, so strings, numbers and
    // switches can stand side by side in one map.
    const auto map = [](std::initializer_list<std::pair<const char *, QVariant>> pairs) {
        QVariantMap result;
        for (const auto &[key, value] : pairs)
            result.insert(QString::fromLatin1(key), value);
        return result;
    };
    const QString none;
    const QString empty = QStringLiteral("Hosting|") + emptyField;
    const QString general = QStringLiteral("wGeneral");

    // A port that is not a positive number falls back to 21, while blanks around a good one are
    // dropped: "0", "-5" and "abc" give 21, and " 2121 " gives 2121.
    for (const char *port : {"0", "-5", "abc", " 2121 "}) {
        QTest::addRow("port %s", port) << "custom" << map({{"leGeneralManualHostPort", port}}) << true << none << none
                                       << none
                                       << map({{"port", QByteArray(port).trimmed() == "2121" ? 2121 : 21}});
    }
    // The stored folder is either empty or has a slash at both ends. "", "/" and " / " stand for
    // the root and are stored as "", and "www", "/www" and "www/" become "/www/".
    const QList<std::pair<const char *, const char *>> folders{
        {"", ""}, {"/", ""}, {" / ", ""}, {"www", "/www/"}, {"/www", "/www/"}, {"www/", "/www/"}};
    for (const auto &[typed, stored] : folders)
        QTest::addRow("folder '%s'", typed) << "custom" << map({{"leGeneralManualRemoteFolder", typed}}) << true << none
                                            << none << none << map({{"path", stored}});
    QTest::newRow("host") << "custom" << map({{"leGeneralManualHost", " FTP://Ftp.Ex.COM/ "}}) << true << none << none
                          << none << map({{"host", "ftp.ex.com"}, {"login", "bob"}, {"password", "s3cret"}});
    // This scheme is kept, in small letters, because it carries a meaning that the bare host name
    // would lose.
    QTest::newRow("host over TLS only") << "custom" << map({{"leGeneralManualHost", " FTPES://Ftp.Ex.COM/ "}}) << true
                                        << none << none << none << map({{"host", "ftpes://ftp.ex.com"}});
    // "count" is an index into the list and not the number of sites: index 2 stands for 3 sites
    // and index 0 for 1. With more than one site the folder gets the "(x)" marker; with a single
    // site it is trimmed and left without.
    QTest::newRow("three sites") << "custom" << map({{"multisite", true}, {"count", 2}, {"leMultisitePath", "site"}})
                                 << true << none << none << none
                                 << map({{"nb_sites", 3}, {"extended_site_path", "site(x)"}, {"enabled_multisite", true}});
    QTest::newRow("one site") << "custom" << map({{"multisite", true}, {"count", 0}, {"leMultisitePath", " site "}})
                              << true << none << none << none
                              << map({{"nb_sites", 1}, {"extended_site_path", "site"}});
    for (const char *bare : {"http://", " https:// ", "http:///index.html"})
        QTest::addRow("bare address '%s'", bare)
            << "custom" << map({{"leGeneralManualImposedUrl", bare}}) << false
            << QStringLiteral("|The public address \"%1\" names no site. Enter the address where visitors find your "
                              "site, such as http://www.example.com.")
                   .arg(QString::fromLatin1(bare).trimmed())
            << "leGeneralManualImposedUrl" << general << QVariantMap();
    QTest::newRow("address without scheme") << "custom" << map({{"leGeneralManualImposedUrl", "www.a.com"}}) << true
                                            << none << none << none << map({{"internet_adress", "www.a.com"}});
    QTest::newRow("address slash") << "custom" << map({{"leGeneralManualImposedUrl", " http://a.com/ "}}) << true << none
                                   << none << none << map({{"internet_adress", "http://a.com"}});
    // When publishing to a local folder, an empty login and host are no reason for a refusal. The
    // emptied address field does not overwrite the stored address either, which stays the one from
    // customSite().
    QTest::newRow("local publication") << "custom"
                                       << map({{"pending", 1}, {"leGeneralManualLogin", ""}, {"leGeneralManualHost", ""},
                                               {"leGeneralManualImposedUrl", ""}})
                                       << true << none << none << none
                                       << map({{"login", ""}, {"host", ""}, {"internet_adress", "http://www.example.test"},
                                               {"type_publication", 1}});
    // Switching the database off does not discard its fields, which are stored trimmed. Here the
    // password loses its outer blanks too, as " pw " becomes "pw".
    QTest::newRow("sql") << "custom"
                         << map({{"leDBPort", " 3307 "}, {"leDBHost", " db "}, {"leDBPassword", " pw "}, {"sql", false}})
                         << true << none << none << none
                         << map({{"sql.port", "3307"}, {"sql.host", "db"}, {"sql.password", "pw"}, {"sql.enabled", false}});
    // Unlike the FTP port, a database port that is no number is stored as an empty string and not
    // as a default.
    QTest::newRow("sql port not a number") << "custom" << map({{"leDBPort", "x"}}) << true << none << none << none
                                           << map({{"sql.port", ""}});
    QTest::newRow("mail kept as typed") << "custom" << map({{"mail", true}, {"pteMail", "  mail();  "}}) << true << none
                                        << none << none
                                        << map({{"custom_mail_function", "  mail();  "}, {"use_custom_mail_function", true}});

    // The provider's login rules, each with its own message.
    QTest::newRow("login pattern") << "pat" << map({{"leGeneralManualLogin", "Bob"}, {"leGeneralManualImposedUrl", "me"}})
                                   << false << "|login is not valid sample=bob42" << none << none << QVariantMap();
    QTest::newRow("login pattern passes") << "pat"
                                          << map({{"leGeneralManualLogin", "bob42"}, {"leGeneralManualImposedUrl", "me"}})
                                          << true << none << none << none
                                          << map({{"login", "bob42"}, {"internet_adress", "me"}});
    QTest::newRow("login pattern, no sample") << "plain" << map({{"leGeneralManualLogin", "bob1"}}) << false
                                              << "|login is not valid" << none << none << QVariantMap();
    QTest::newRow("login in any script") << "uni" << map({{"leGeneralManualLogin", "Élodie_ß"}}) << true << none << none
                                         << none << map({{"login", "Élodie_ß"}});
    // "bobadmin" ends in the forbidden "admin" and gets the message about the ending, not the one
    // about the pattern that "Bob" gets above.
    QTest::newRow("login suffix") << "pat" << map({{"leGeneralManualLogin", "bobadmin"}, {"leGeneralManualImposedUrl", "me"}})
                                  << false << "|login is not valid, can't be terminated by admin" << none << none
                                  << QVariantMap();
    QTest::newRow("wanadoo prefix") << "wanadoo" << map({{"leGeneralManualLogin", "FTI/x"}}) << false
                                    << "|Ceci est votre identifiant de connexion Wanadoo, vous devez entrer votre adresse "
                                       "email Wanadoo principale"
                                    << none << none << QVariantMap();
    QTest::newRow("free mail domain") << "free_adsl" << map({{"leGeneralManualLogin", "me@Free.fr"}}) << false
                                      << "|Ceci est votre identifiant de connexion FREE, vous devez entrer le debut de "
                                         "votre adresse email FREE principale"
                                      << none << none << QVariantMap();
    QTest::newRow("free login") << "free_adsl" << map({{"leGeneralManualLogin", "me"}}) << true << none << none << none
                                << map({{"login", "me"}});
    QTest::newRow("arroba") << "arroba" << map({{"leGeneralManualLogin", "a@b"}}) << false
                            << "|arroba is forbidden in login" << none << none << QVariantMap();
    QTest::newRow("forbidden address") << "pat"
                                       << map({{"leGeneralManualLogin", "bob"}, {"leGeneralManualImposedUrl", "WWW.me"}})
                                       << false << "|adress is not valid, can't contains www" << "leGeneralManualImposedUrl"
                                       << general << QVariantMap();

    // Empty required fields show where they are.
    QTest::newRow("empty login") << "custom" << map({{"leGeneralManualLogin", "  "}}) << false << empty
                                 << "leGeneralManualLogin" << general << QVariantMap();
    QTest::newRow("empty host") << "custom" << map({{"leGeneralManualHost", ""}}) << false << empty
                                << "leGeneralManualHost" << general << QVariantMap();
    QTest::newRow("empty address") << "custom" << map({{"leGeneralManualImposedUrl", ""}}) << false << empty
                                   << "leGeneralManualImposedUrl" << general << QVariantMap();
    QTest::newRow("empty provider address") << "pat" << map({{"leGeneralManualLogin", "bob"}}) << false << empty
                                            << "leGeneralManualImposedUrl" << general << QVariantMap();
    QTest::newRow("empty multisite folder") << "custom" << map({{"multisite", true}, {"leMultisitePath", ""}}) << false
                                            << empty << "leMultisitePath" << "wMultisite" << QVariantMap();
    // This box has no title, whereas the empty line edits above give "Hosting". Blanks and line
    // breaks alone count as an empty function.
    QTest::newRow("blank mail function") << "custom" << map({{"mail", true}, {"pteMail", " \n "}}) << false
                                         << "|" + emptyField << "pteMail" << "wMail" << QVariantMap();
}

void TestUIWebSiteProperties::validateAndApply()
{
    QFETCH(QString, code);
    QFETCH(QVariantMap, typed);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, tab);
    QFETCH(QVariantMap, stored);

    // The dialog is shown because the rows check where the focus goes.
    auto dialog = open(hostSite(code), QStringLiteral("A"), true);
    Ui::UIWebSiteProperties *form = dialog->form();
    // The user is elsewhere when the pass starts.
    form->twProperties->setCurrentWidget(tab == QLatin1String("wMultisite") ? form->wMail : form->wMultisite);
    // A QVariantMap is walked in the order of its keys, not in the order the row wrote them.
    // "count" therefore comes before "leMultisitePath", and that one before "multisite". Keys
    // without a branch of their own are object names of line edits.
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        if (it.key() == QLatin1String("pending")) {
            // The pending type has no widget in this form, so it is set the way a user would,
            // through the advanced sub-dialog. The callback has to be in place before the click,
            // which returns only once the sub-dialog is closed.
            answers.advanced = [this](UIWebSiteAdvancedProperties *advanced) {
                advanced->findChild<QGroupBox *>(QStringLiteral("gbPublishLocally"))->setChecked(true);
                advanced->findChild<QLineEdit *>(QStringLiteral("leLocalPath"))->setText(localTarget);
                advanced->accept();
                return advanced->result();
            };
            form->pbAdvanced->click();
        } else if (it.key() == QLatin1String("count")) {
            form->cbMultisiteCount->setCurrentIndex(it.value().toInt());
        } else if (it.key() == QLatin1String("multisite")) {
            form->gbMultisiteEnabled->setChecked(it.value().toBool());
        } else if (it.key() == QLatin1String("mail")) {
            form->gbMailEnabled->setChecked(it.value().toBool());
        } else if (it.key() == QLatin1String("sql")) {
            form->gbDBEnabled->setChecked(it.value().toBool());
        } else if (it.key() == QLatin1String("pteMail")) {
            form->pteMail->setPlainText(it.value().toString());
        } else {
            auto *field = dialog->findChild<QLineEdit *>(it.key());
            // A misspelt field name in a row stops the test here with the name in the message,
            // instead of crashing on a null pointer.
            QVERIFY2(field, qPrintable(it.key()));
            field->setText(it.value().toString());
        }
    }
    // A copy, not a reference: validateAndApply() changes the dialog's settings, and the value
    // from before is needed for a comparison.
    const SitePublicationSettings before = dialog->settings();

    QCOMPARE(dialog->validateAndApply(), ok);
    QCOMPARE(answers.messages, message.isEmpty() ? QStringList() : QStringList(message));
    // Focus changes go through the event loop, so the check is retried until it holds or times
    // out. The conditional covers the moments when no widget has the focus.
    if (!focus.isEmpty())
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    if (!tab.isEmpty()) {
        QCOMPARE(form->twProperties->currentWidget()->objectName(), tab);
        if (tab == QLatin1String("wGeneral"))
            QCOMPARE(form->swGeneral->currentWidget(), form->wGeneralManual);
    }
    // A refusal leaves the dialog open for correction. Refused rows carry an empty "stored" map,
    // so there is nothing more to compare.
    if (!ok) {
        QVERIFY(dialog->isVisible());
        return;
    }

    const SitePublicationSettings &after = dialog->settings();
    // An accepted pass has to give dynamic_page_id_modification a new value, even when a row
    // changes little else.
    QVERIFY(after.dynamic_page_id_modification != before.dynamic_page_id_modification);
    // Maps the names used in the rows to the members of the settings. The values are read when a
    // lambda is called, so a row compares just the members it names.
    const QMap<QString, std::function<QVariant()>> members{
        {"port", [&] { return QVariant(after.ftp_settings.port); }},
        {"path", [&] { return QVariant(after.ftp_settings.path); }},
        {"host", [&] { return QVariant(after.ftp_settings.host); }},
        {"login", [&] { return QVariant(after.ftp_settings.login); }},
        {"password", [&] { return QVariant(after.ftp_settings.password.value()); }},
        {"nb_sites", [&] { return QVariant(after.nb_sites); }},
        {"extended_site_path", [&] { return QVariant(after.extended_site_path); }},
        {"enabled_multisite", [&] { return QVariant(after.enabled_multisite); }},
        {"internet_adress", [&] { return QVariant(after.internet_adress); }},
        {"type_publication", [&] { return QVariant(after.type_publication); }},
        {"sql.port", [&] { return QVariant(after.sql_settings.port); }},
        {"sql.host", [&] { return QVariant(after.sql_settings.host); }},
        {"sql.password", [&] { return QVariant(after.sql_settings.password.value()); }},
        {"sql.enabled", [&] { return QVariant(after.sql_settings.enabled); }},
        {"custom_mail_function", [&] { return QVariant(after.custom_mail_function); }},
        {"use_custom_mail_function", [&] { return QVariant(after.use_custom_mail_function); }},
    };
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // Without this check an unknown name would give an empty std::function, and calling that
        // throws.
        QVERIFY2(members.contains(it.key()), qPrintable(it.key()));
        // Both sides are compared as text, so the number 3 and a flag work in the same way: "3"
        // and "true".
        QCOMPARE(members.value(it.key())().toString(), it.value().toString());
    }
    QCOMPARE(after.mail_encoding, QStringLiteral("latin"));
}

// An empty label marks the rows in which the test must not start: a field is invalid, or the new
// name belongs to another web space. In the "changed name" row the test runs although the name
// differs from the stored one.
void TestUIWebSiteProperties::testButton_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("label");

    const QString success = QStringLiteral("<img src=\":/mod_backup/ok.png\" width=\"16\" height=\"16\"> Success");
    QTest::newRow("invalid field") << "custom" << "" << "A" << "Hosting|" + emptyField << "";
    QTest::newRow("local target") << "local" << "me" << "A" << "" << success;
    QTest::newRow("changed name") << "local" << "me" << "B" << "" << success;
    QTest::newRow("taken name") << "local" << "me" << "Taken" << "|Connexion name already exists !" << "";
}

void TestUIWebSiteProperties::testButton()
{
    QFETCH(QString, code);
    QFETCH(QString, login);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, label);

    // Puts A and Taken on disk first. The listing taken afterwards is the proof that the
    // connection test renamed nothing, and the one of the target folder shows that it cleaned up
    // whatever it put there.
    writeFileBytes(dataFolder() + QStringLiteral("A/user.xml"), "<user_settings/>");
    QVERIFY(QDir().mkpath(dataFolder() + QStringLiteral("Taken")));
    const QStringList before = folderEntries(dataFolder());
    const QStringList targetBefore = folderEntries(localTarget);
    auto dialog = open(hostSite(code), QStringLiteral("A"), true);
    Ui::UIWebSiteProperties *form = dialog->form();
    form->leGeneralManualLogin->setText(login);
    form->leWebSpaceName->setText(name);

    QTest::mouseClick(form->pbGeneralManualConnectionTest, Qt::LeftButton);

    QCOMPARE(answers.messages, message.isEmpty() ? QStringList() : QStringList(message));
    // After a refusal the button has to spring back up, or it would look as if a test were still
    // going on.
    if (label.isEmpty()) {
        QVERIFY(!form->pbGeneralManualConnectionTest->isChecked());
        QVERIFY(!dialog->connectionTest()->isRunning());
    } else {
        // The test runs in the background, so the result, the button's text and its state are
        // waited for one by one.
        QTRY_COMPARE(form->lGeneralManualConnectionTest->text(), label);
        QTRY_COMPARE(form->pbGeneralManualConnectionTest->text(), QStringLiteral("Test Connection"));
        QTRY_VERIFY(!form->pbGeneralManualConnectionTest->isChecked());
        QCOMPARE(form->lGeneralManualConnectionTest->alignment(), Qt::AlignTop | Qt::AlignHCenter);
        QCOMPARE(folderEntries(localTarget), targetBefore);
    }
    // A test never moves the web space: that is OK's.
    QCOMPARE(dialog->webSpaceName(), QStringLiteral("A"));
    QCOMPARE(folderEntries(dataFolder()), before);
}

// Destroys the dialog while two background jobs are in use: the connection test, held up by a
// server that stalls, and the account service. Neither may hold up the destructor for long,
// outlive the dialog or report anything afterwards.
void TestUIWebSiteProperties::destroyedWhileBusy()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    // Declared before the dialog, which is reset inside the test body while the fake is still in
    // place.
    RemoteDiskScope remoteDisk(QString(), -1);
    answers.chosenHost = QStringLiteral("custom");
    answers.questionAnswer = QDialogButtonBox::Yes;

    // The account service runs on the remote-disk page; the host then changes and a test starts.
    auto dialog = open(hostSite(QStringLiteral("apple_dot_mac")), QStringLiteral("A"), true);
    QTRY_VERIFY(dialog->accountService()->isConnected());
    Ui::UIWebSiteProperties *form = dialog->form();
    form->pbChooseHost->click();
    QCOMPARE(dialog->settings().host_code, QStringLiteral("custom"));
    form->leGeneralManualHost->setText(QStringLiteral("127.0.0.1"));
    form->leGeneralManualHostPort->setText(QString::number(server.port));
    form->leGeneralManualLogin->setText(server.user);
    form->leGeneralManualPassword->setText(server.password);
    QTest::mouseClick(form->pbGeneralManualConnectionTest, Qt::LeftButton);
    // The changed text on the button shows that the test is under way. Only then are both jobs
    // busy, which is the state this test needs.
    QTRY_COMPARE(form->pbGeneralManualConnectionTest->text(), QStringLiteral("Stop Test"));
    QVERIFY(dialog->connectionTest()->isRunning());
    QVERIFY(dialog->accountService()->isRunning());

    QStringList late;
    // A receiver that is not part of the dialog, so its connections are not cut when the dialog
    // starts to go. It is declared after the list it writes to, and so is destroyed before it.
    QObject witness;
    AsyncConnectionTest *test = dialog->connectionTest();
    // Stopping the test still reports it to the label (while the label is there); nothing comes after.
    connect(test, &AsyncConnectionTest::setTextButton, &witness, [&late](const QString &text) { late << text; });
    connect(test, &AsyncConnectionTest::setCheckedButton, &witness, [&late] { late << QStringLiteral("checked"); });
    connect(dialog->accountService(), &AsyncVFS::commandFinished, &witness,
            [&late](const QString &command) { late << command; });
    // A QPointer turns null when its object is deleted, so it can be asked about the service after
    // the dialog is gone without touching freed memory.
    QPointer<QObject> service = dialog->accountService();

    QElapsedTimer clock;
    clock.start();
    dialog.reset();
    // A generous limit. What it has to catch is a destructor that waits for the stalled server to
    // answer.
    QVERIFY(clock.elapsed() < 10000);
    QVERIFY(!service);
    // Gives signals that were still queued a chance to arrive. Checking the list straight away
    // would pass even if some were on their way.
    QTest::qWait(300);
    QCOMPARE(late, QStringList());
    // The fake counts its living instances, so zero shows that the back-end was freed along with
    // the service.
    QCOMPARE(FakeRemoteDisk::alive().load(), 0);
}

// The connection test asks over the dialog whether a changed certificate is taken; the dialog
// shows the certificate the server is known by and forgets it when told.
void TestUIWebSiteProperties::changedCertificateAsked()
{
    if (!VsftpdTestServer::runsHere())
        QSKIP("vsftpd needs root to serve its chroot'ed folder");
    // Two certificates of its own making: "a" is the one the settings know, "b" the one the server
    // will show. The server runs before "b" is set on it.
    QvTest::Certificates certificates;
    QVERIFY(!certificates.selfSigned(QStringLiteral("a"), QStringLiteral("127.0.0.1")).isEmpty());
    QVERIFY(!certificates.selfSigned(QStringLiteral("b"), QStringLiteral("evil.example")).isEmpty());
    const QString a = certificates.fingerprint(QStringLiteral("a"));
    const QString b = certificates.fingerprint(QStringLiteral("b"));
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("vsftpd")));
    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("b"))));

    SitePublicationSettings site = customSite();
    site.ftp_settings.host = QStringLiteral("127.0.0.1");
    site.ftp_settings.port = server.port;
    site.ftp_settings.passive_mode = true;
    site.ftp_settings.login = server.user;
    site.ftp_settings.password.setValue(server.password);
    // Recording "a" while the server presents "b" is what makes the connection test meet a change
    // instead of a first visit.
    site.ftp_settings.certificate = a;
    UserSettings *user = ApplicationSettings::instance()->getUserSettings(QStringLiteral("A"), true);
    QVERIFY(user);
    user->setCustomConnectionSettings(site);
    QVERIFY(user->save());
    auto dialog = open(site, QStringLiteral("A"), true);
    Ui::UIWebSiteProperties *form = dialog->form();
    QVERIFY(shown(dialog->certificateButton()));
    QVERIFY(dialog->certificateButton()->toolTip().contains(a));

    // Runs one connection test and returns the server's log lines that it caused, found by noting
    // the log's size beforehand. Waiting for the button as well as the job makes sure that the
    // dialog has dealt with the end. The wait may time out without a word, so the callers check
    // isRunning() again.
    const auto testOnce = [&] {
        const int mark = server.logSize();
        QTest::mouseClick(form->pbGeneralManualConnectionTest, Qt::LeftButton);
        QTest::qWaitFor(
            [&] { return !dialog->connectionTest()->isRunning() && !form->pbGeneralManualConnectionTest->isChecked(); },
            QvTest::stateWait(1));
        return server.log(mark);
    };
    answers.questionAnswer = QDialogButtonBox::No;
    const QStringList refused = testOnce();
    QVERIFY(!dialog->connectionTest()->isRunning());
    QCOMPARE(answers.questions.size(), 1);
    QVERIFY2(answers.questions.first().startsWith(QStringLiteral("The server's certificate changed|")),
             qPrintable(answers.questions.first()));
    QVERIFY(answers.questions.first().contains(a) && answers.questions.first().contains(b));
    // No PASS at all in the log means that the password did not leave the program before the user
    // had answered.
    QVERIFY(!refused.join(QLatin1Char(' ')).contains(QLatin1String("PASS")));
    QTRY_VERIFY(form->lGeneralManualConnectionTest->text().contains(QLatin1String("certificate changed")));
    QCOMPARE(dialog->settings().ftp_settings.certificate, a);

    answers.questionAnswer = QDialogButtonBox::Yes;
    const QStringList taken = testOnce();
    QVERIFY(!dialog->connectionTest()->isRunning());
    QCOMPARE(answers.questions.size(), 2);
    // The log shows the command with stars in place of the password, so this text proves that a
    // password was sent without naming it.
    QVERIFY(taken.contains(QStringLiteral("PASS ******")));
    QTRY_VERIFY(form->lGeneralManualConnectionTest->text().endsWith(QLatin1String("Success")));
    // The accepted certificate must be in the dialog's settings and also in the file. A second
    // UserSettings object is loaded from disk for this, since the one held in memory could be
    // right while the file is not. This happens without pressing OK.
    QTRY_COMPARE(dialog->settings().ftp_settings.certificate, b);
    UserSettings stored;
    QVERIFY(stored.load(QStringLiteral("A")));
    QCOMPARE(stored.getCustomConnectionSettings().ftp_settings.certificate, b);
    QVERIFY(dialog->certificateButton()->toolTip().contains(b));

    // Forgotten, it leaves the settings the dialog hands back.
    dialog->certificateButton()->click();
    // The answer is still Yes from the step before. Forgetting asks too, and names the certificate
    // that is about to be dropped.
    QCOMPARE(answers.questions.size(), 3);
    QVERIFY(answers.questions.last().contains(b));
    QVERIFY(dialog->settings().ftp_settings.certificate.isEmpty());
    QVERIFY(!shown(dialog->certificateButton()));
}

void TestUIWebSiteProperties::forgottenCertificateKeepsTls_data()
{
    QTest::addColumn<bool>("tlsAfter");
    QTest::newRow("server without TLS") << false;
    QTest::newRow("another certificate over TLS") << true;
}

// Forgetting the certificate in the dialog forgets it alone: the web space still asks for TLS. A
// server that then answers without it gets no password, and the run says why and where the other
// choice is; one with another certificate over TLS is taken on first use and remembered.
void TestUIWebSiteProperties::forgottenCertificateKeepsTls()
{
    if (!VsftpdTestServer::runsHere())
        QSKIP("vsftpd needs root to serve its chroot'ed folder");
    QFETCH(bool, tlsAfter);
    QvTest::Certificates certificates;
    QVERIFY(!certificates.selfSigned(QStringLiteral("a"), QStringLiteral("127.0.0.1")).isEmpty());
    QVERIFY(!certificates.selfSigned(QStringLiteral("b"), QStringLiteral("127.0.0.1")).isEmpty());
    const QString a = certificates.fingerprint(QStringLiteral("a"));
    const QString b = certificates.fingerprint(QStringLiteral("b"));
    FtpTestServer secured;
    QVERIFY(secured.start(QStringLiteral("vsftpd")));
    QVERIFY(QvTest::present(secured, certificates.pem(QStringLiteral("a"))));
    UserSettings *user = ApplicationSettings::instance()->getUserSettings(QStringLiteral("tester"), true);
    QVERIFY(user);
    // The record starts without the dialog. The first publication meets the server for the first
    // time, and afterwards the record is expected to hold certificate "a" and the TLS flag. The
    // certificate is waited for, as it need not be there the moment the run returns.
    user->setCustomConnectionSettings(ftpTestServerSettings(secured));
    QVERIFY(user->save());
    PagesSite site;
    QVERIFY(site.open());
    WebProject::setCurrentProject(nullptr);
    QString error;
    int status = 0;
    QVERIFY2(publishSite(site, user, &error, &status), qPrintable(error));
    QTRY_COMPARE(user->getCustomConnectionSettings().ftp_settings.certificate, a);
    QVERIFY(user->getCustomConnectionSettings().ftp_settings.uses_tls);

    // A server this run never reached over TLS: only the web space's record holds it to TLS, as
    // after the program starts again.
    FtpTestServer later;
    // Set before start(), as the server takes its configuration from there. With TLS on, it
    // presents "b", a certificate the web space has not seen.
    later.vsftpd().tls = tlsAfter;
    QVERIFY(later.start(QStringLiteral("vsftpd")));
    if (tlsAfter)
        QVERIFY(QvTest::present(later, certificates.pem(QStringLiteral("b"))));
    {
        auto dialog = open(user->getCustomConnectionSettings(), QStringLiteral("tester"), true);
        QVERIFY(shown(dialog->certificateButton()));
        answers.questionAnswer = QDialogButtonBox::Yes;
        dialog->certificateButton()->click();
        QCOMPARE(answers.questions.size(), 1);
        QVERIFY2(answers.questions.first().contains(QLatin1String("The login still goes over TLS only.")),
                 qPrintable(answers.questions.first()));
        QVERIFY(!shown(dialog->certificateButton()));
        QVERIFY(shown(dialog->plainFtpButton()));
        // The web space is turned towards the second server by its port alone. Host, login and the
        // TLS flag stay as the first publication left them.
        dialog->form()->leGeneralManualHostPort->setText(QString::number(later.port));
        if (!tlsAfter) {
            // The connection test right after holds to TLS as well.
            Ui::UIWebSiteProperties *form = dialog->form();
            // The log position is noted before the click, so that the absence of PASS refers to
            // this connection test alone.
            const int mark = later.logSize();
            QTest::mouseClick(form->pbGeneralManualConnectionTest, Qt::LeftButton);
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return !dialog->connectionTest()->isRunning() && !form->pbGeneralManualConnectionTest->isChecked();
                },
                QvTest::stateWait(1)));
            const QLabel *label = form->lGeneralManualConnectionTest;
            QTRY_VERIFY2(label->text().contains(QLatin1String("the password was not sent")), qPrintable(label->text()));
            QVERIFY(!later.log(mark).join(QLatin1Char(' ')).contains(QLatin1String("PASS")));
        }
        keep(*dialog, user);
    }
    // Loaded from disk to show that both halves were saved: the certificate is gone, and the
    // demand for TLS is still there.
    UserSettings stored;
    QVERIFY(stored.load(QStringLiteral("tester")));
    QVERIFY(stored.getCustomConnectionSettings().ftp_settings.certificate.isEmpty());
    QVERIFY(stored.getCustomConnectionSettings().ftp_settings.uses_tls);

    const int mark = later.logSize();
    const bool published = publishSite(site, user, &error, &status);
    const QString commands = later.log(mark).join(QLatin1Char(' '));
    // With no certificate on record, a server that offers TLS is treated as new: its "b" is
    // accepted, the password goes out, and "b" is remembered in memory and in the file. Without
    // TLS the run has to fail before the password is sent, leave the record without a certificate,
    // and name the button that offers the other choice.
    if (tlsAfter) {
        QVERIFY2(published, qPrintable(error));
        QVERIFY(commands.contains(QLatin1String("PASS ******")));
        QTRY_COMPARE(user->getCustomConnectionSettings().ftp_settings.certificate, b);
        QVERIFY(stored.load(QStringLiteral("tester")));
        QCOMPARE(stored.getCustomConnectionSettings().ftp_settings.certificate, b);
    } else {
        QVERIFY(!published);
        QVERIFY(!succeeded(status));
        QVERIFY2(!commands.contains(QLatin1String("PASS")), qPrintable(commands));
        QVERIFY2(error.contains(QLatin1String("the password was not sent"))
                     && error.contains(QLatin1String("choose \"FTP without TLS...\" in the web space's properties")),
                 qPrintable(error));
        QVERIFY(user->getCustomConnectionSettings().ftp_settings.certificate.isEmpty());
    }
    // The run must not open message boxes of its own; its reasons belong in the error string.
    QVERIFY(answers.messages.isEmpty());
}

// FTP without TLS is a choice of its own, asked with words that say the password then travels
// unprotected; taken, the web space publishes to its server that no longer offers TLS, though this
// run saw that server with TLS.
void TestUIWebSiteProperties::plainFtpIsAChoiceOfItsOwn()
{
    if (!VsftpdTestServer::runsHere())
        QSKIP("vsftpd needs root to serve its chroot'ed folder");
    QvTest::Certificates certificates;
    QVERIFY(!certificates.selfSigned(QStringLiteral("a"), QStringLiteral("127.0.0.1")).isEmpty());
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("vsftpd")));
    QVERIFY(QvTest::present(server, certificates.pem(QStringLiteral("a"))));
    UserSettings *user = ApplicationSettings::instance()->getUserSettings(QStringLiteral("tester"), true);
    QVERIFY(user);
    user->setCustomConnectionSettings(ftpTestServerSettings(server));
    QVERIFY(user->save());
    PagesSite site;
    QVERIFY(site.open());
    WebProject::setCurrentProject(nullptr);
    QString error;
    int status = 0;
    QVERIFY2(publishSite(site, user, &error, &status), qPrintable(error));
    QTRY_VERIFY(!user->getCustomConnectionSettings().ftp_settings.certificate.isEmpty());

    // The flag is read at start, so the server is started again to drop TLS. The record still
    // holds the certificate and the TLS flag, and the publication that follows has to fail.
    server.vsftpd().tls = false;
    QVERIFY(server.start(QStringLiteral("vsftpd")));
    QVERIFY(!publishSite(site, user, &error, &status));
    QVERIFY2(error.contains(QLatin1String("\"FTP without TLS...\"")), qPrintable(error));

    auto dialog = open(user->getCustomConnectionSettings(), QStringLiteral("tester"), true);
    QVERIFY(shown(dialog->plainFtpButton()));
    // Declining has to leave everything as it was: certificate, TLS flag and the button itself.
    // Accepting, further down, clears both values and hides both buttons, since there is then no
    // certificate to forget and no TLS to give up.
    answers.questionAnswer = QDialogButtonBox::No;
    dialog->plainFtpButton()->click();
    QCOMPARE(answers.questions.size(), 1);
    QVERIFY2(answers.questions.first().startsWith(QLatin1String("FTP without TLS|"))
                 && answers.questions.first().contains(QLatin1String("travel unprotected")),
             qPrintable(answers.questions.first()));
    QVERIFY(!dialog->settings().ftp_settings.certificate.isEmpty());
    QVERIFY(dialog->settings().ftp_settings.uses_tls);
    QVERIFY(shown(dialog->plainFtpButton()));

    answers.questionAnswer = QDialogButtonBox::Yes;
    dialog->plainFtpButton()->click();
    QCOMPARE(answers.questions.size(), 2);
    QVERIFY(dialog->settings().ftp_settings.certificate.isEmpty());
    QVERIFY(!dialog->settings().ftp_settings.uses_tls);
    QVERIFY(!shown(dialog->plainFtpButton()));
    QVERIFY(!shown(dialog->certificateButton()));
    keep(*dialog, user);
    dialog.reset();
    // Nothing of TLS is left in the file.
    const QByteArray file = readFileBytes(UserSettings::getSettingsFilePath(QStringLiteral("tester")));
    QVERIFY(!file.contains("<certificate") && !file.contains("uses_tls"));

    // The counterpart of the failed run above, with the same site and server. The password now
    // goes out, and the log proves it.
    const int mark = server.logSize();
    QVERIFY2(publishSite(site, user, &error, &status), qPrintable(error));
    QVERIFY(server.log(mark).contains(QStringLiteral("PASS ******")));
}

// The connection test tells a refused login as the login's, nothing having been put, and its texts
// show whole in their column, a changed certificate's with both fingerprints too.
void TestUIWebSiteProperties::testLabelNamesTheLogin()
{
    FtpTestServer server;
    QVERIFY(server.start());
    SitePublicationSettings settings = ftpTestServerSettings(server);
    // A wrong password on a server that otherwise works separates a refused login from a failed
    // connection. 530 is the FTP reply for a login that is not accepted.
    settings.ftp_settings.password.setValue(QStringLiteral("wrong"));
    auto dialog = open(settings, QStringLiteral("A"), true);
    Ui::UIWebSiteProperties *form = dialog->form();
    QTest::mouseClick(form->pbGeneralManualConnectionTest, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor(
        [&] { return !dialog->connectionTest()->isRunning() && !form->pbGeneralManualConnectionTest->isChecked(); },
        QvTest::stateWait(1)));
    QLabel *label = form->lGeneralManualConnectionTest;
    QTRY_VERIFY2(label->text().contains(QLatin1String("The login to 127.0.0.1 failed: 530")),
                 qPrintable(label->text()));
    // The label must not speak of putting a file, a step that comes after the login and was not
    // reached.
    QVERIFY2(!label->text().contains(QLatin1String("putting")), qPrintable(label->text()));
    QTRY_VERIFY(showsWhole(label));

    // Thirty-one groups of "AB:" and a last "CD" make 32 pairs, 95 characters with no blank in
    // them. Such a string is the hard case for a narrow column, as a line can hardly be broken
    // inside it.
    const QString a = QStringLiteral("AB:").repeated(31) + QStringLiteral("CD");
    const QString b = QStringLiteral("EF:").repeated(31) + QStringLiteral("01");
    // The signal is emitted by hand, so the longest message can be laid out without a server that
    // changes its certificate. arg(b, a) puts the new certificate at %1 and the known one at %2.
    emit dialog->connectionTest()->error(
        QStringLiteral("The login to 127.0.0.1 failed: The server's certificate changed: 127.0.0.1 presented the "
                       "certificate %1 where it was known by the certificate %2. Someone may be answering in its "
                       "place; the password was not sent.")
            .arg(b, a));
    QVERIFY(label->text().contains(QLatin1String("certificate changed")));
    QTRY_VERIFY(showsWhole(label));
}

void TestUIWebSiteProperties::grabPicture()
{
    SitePublicationSettings settings = hostSite(QStringLiteral("pat"));
    settings.internet_adress = QStringLiteral("me");
    settings.ftp_settings.login = QStringLiteral("bob42");
    auto dialog = open(settings, QStringLiteral("My space"), true);
    const QImage picture = dialog->grab().toImage();
    // The size is in device pixels, so the check counts on a screen scale of 1; at a scale of 2
    // the picture would measure 1498 by 1166. A widget that needs more room than the form gives it
    // shows up here.
    QCOMPARE(picture.size(), QSize(749, 583));
    // For a look by eye, when a folder is given.
    const QString folder = qEnvironmentVariable("QV_GRAB_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(picture.save(folder + QStringLiteral("/UIWebSiteProperties.png")));
        dialog->form()->twProperties->setCurrentWidget(dialog->form()->wDB);
        QVERIFY(dialog->grab().save(folder + QStringLiteral("/UIWebSiteProperties-db.png")));
        auto custom = open(customSite(), QStringLiteral("My space"), true);
        QVERIFY(custom->grab().save(folder + QStringLiteral("/UIWebSiteProperties-custom.png")));
        auto disk = open(hostSite(QStringLiteral("apple_dot_mac")), QStringLiteral("My space"), true);
        QVERIFY(disk->grab().save(folder + QStringLiteral("/UIWebSiteProperties-disk.png")));
    }
}

void TestUIWebSiteProperties::texts()
{
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    // The returned dialogs are dropped at once. open() has already run the event loop, so their
    // texts have been asked for by then. Two kinds of host are loaded because they show different
    // pages.
    open(customSite());
    open(hostSite(QStringLiteral("apple_dot_mac")));
    QCoreApplication::removeTranslator(&recorder);
    QSet<QString> sources = recorder.asked;
    // A lone colon is asked for as a text but is not required to have an entry in the language
    // files.
    sources.remove(QStringLiteral(":"));
    // Two known texts prove that the recorder really was asked. With an empty set the loop over
    // the languages would check little more than the list below.
    QVERIFY(sources.contains(QStringLiteral("Web space properties")));
    QVERIFY(sources.contains(QStringLiteral("latin encoding")));
    // These texts appear in refusals and errors, so loading the dialogs does not bring them up. A
    // new message in the dialog has to be added here by hand to be covered.
    for (const char *message :
         {"Need affiliate title", "Need affiliate small informations", "are you sure you want to change hosting ?",
          "login is not valid", "login is not valid sample=%1", "login is not valid, can't be terminated by %1",
          "Ceci est votre identifiant de connexion Wanadoo, vous devez entrer votre adresse email Wanadoo principale",
          "Ceci est votre identifiant de connexion FREE, vous devez entrer le debut de votre adresse email FREE "
          "principale",
          "arroba is forbidden in login", "adress is not valid, can't contains %1", "name is not valid",
          "Connexion name already exists !", "please type adress",
          "An error occur while trying to get your .MobileMe informations :\n%1",
          "This .MobileMe account seem to not have iDisk capability."})
        sources.insert(QString::fromLatin1(message));
    for (const char *language : {"en", "fr"}) {
        // translate() gives an empty string for a text that the file does not hold. English is
        // checked as well, so the source texts must have their entries in that file too.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_%1.qm").arg(QLatin1String(language))));
        for (const QString &source : std::as_const(sources))
            QVERIFY2(!translator.translate("UIWebSiteProperties", source.toUtf8().constData()).isEmpty(),
                     qPrintable(QLatin1String(language) + QLatin1Char(':') + source));
        QVERIFY(!translator.translate("QDialog", "validation:Field can't be empty").isEmpty());
    }

    QTranslator french;
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    QCoreApplication::installTranslator(&french);
    SitePublicationSettings settings = customSite();
    settings.ftp_settings.login.clear();
    auto dialog = open(settings);
    // The texts are read while French is installed, but compared after it is removed. A failing
    // check leaves the function at once, and the translator should be out by then.
    const QString label = dialog->form()->lGeneralManualLogin->text();
    const QString tab = dialog->form()->twProperties->tabText(0);
    const bool saved = dialog->validateAndApply();
    QCoreApplication::removeTranslator(&french);
    QVERIFY(!saved);
    QCOMPARE(label, QStringLiteral("Identifiant :"));
    QCOMPARE(tab, QStringLiteral("Général"));
    QCOMPARE(answers.messages, QStringList(QStringLiteral("Hosting|Ce champ ne peut pas être vide.")));
}

// Names that are refused, names that are cleaned up, and names that are fine but cannot be taken
// because of something on disk or elsewhere in the form. The last column says where the files of A
// have to be found afterwards.
void TestUIWebSiteProperties::webSpaceName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("obstacle"); // "folder" or "file" of the name "Taken"; "no old": A has no folder;
                                           // "locked": the data folder cannot be written; "no login": a
                                           // later field is refused
    QTest::addColumn<QString>("message");  // "title|text" of the one box shown, empty when none
    QTest::addColumn<QString>("folderAfter"); // A's folder after the run, empty when it has none

    const QString invalid = QStringLiteral("Hosting|name is not valid");
    const QString taken = QStringLiteral("|Connexion name already exists !");
    const QString none;
    QTest::newRow("empty") << "" << none << invalid << "A";
    QTest::newRow("blanks only") << "   " << none << invalid << "A";
    QTest::newRow("dot") << "." << none << invalid << "A";
    QTest::newRow("dot dot") << ".." << none << invalid << "A";
    QTest::newRow("leading dot") << ".x" << none << invalid << "A";
    QTest::newRow("bar") << "a|b" << none << invalid << "A";
    QTest::newRow("slash") << "a/b" << none << invalid << "A";
    QTest::newRow("tilde") << "~A" << none << invalid << "A";
    // Once trimmed this is the web space's own name, so its existing folder must not count as
    // taken.
    QTest::newRow("unchanged") << " A  " << none << none << "A";
    // Outer blanks go and inner runs shrink to one: "  B   c " becomes "B c", and the folder takes
    // that cleaned name.
    QTest::newRow("blanks simplified") << "  B   c " << none << none << "B c";
    QTest::newRow("letters and signs") << "Été-1.x@y_z" << none << none << "Été-1.x@y_z";
    QTest::newRow("folder of that name") << "Taken" << "folder" << taken << "A";
    // A plain file blocks the name just as a folder does, since the two cannot share a name on
    // disk.
    QTest::newRow("file of that name") << "Taken" << "file" << taken << "A";
    // A web space without a folder can still be renamed. No folder is expected to be made for it.
    QTest::newRow("no old folder") << "B c" << "no old" << none << "";
    QTest::newRow("rename fails") << "B c" << "locked" << "|rename error" << "A";
    // The name itself is acceptable, but the empty login refuses the form. The folder must still
    // be called A, so it may be moved only after all the fields have passed.
    QTest::newRow("later field refused") << "B c" << "no login" << "Hosting|" + emptyField << "A";
}

void TestUIWebSiteProperties::webSpaceName()
{
    QFETCH(QString, typed);
    QFETCH(QString, obstacle);
    QFETCH(QString, message);
    QFETCH(QString, folderAfter);

    // Taking away the write permission does not stop the superuser, so for that user the rename
    // would succeed and the row would prove nothing.
    if (obstacle == QLatin1String("locked") && geteuid() == 0)
        QSKIP("the superuser renames in any folder");
    const QByteArray user = "<?xml version=\"1.0\"?>\n<user_settings/>\n";
    if (obstacle != QLatin1String("no old")) {
        writeFileBytes(dataFolder() + QStringLiteral("A/user.xml"), user);
        // A file two levels down shows that the folder moves with its contents and is not made
        // anew.
        writeFileBytes(dataFolder() + QStringLiteral("A/web_sites/site_1/web_project.xml"), "site");
    }
    if (obstacle == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(dataFolder() + QStringLiteral("Taken")));
    if (obstacle == QLatin1String("file"))
        writeFileBytes(dataFolder() + QStringLiteral("Taken"), "x");
    const QStringList before = folderEntries(dataFolder());

    auto dialog = open(customSite(), QStringLiteral("A"), true);
    dialog->leWebSpaceName->setText(typed);
    if (obstacle == QLatin1String("no login"))
        dialog->form()->leGeneralManualLogin->clear();
    // The permissions are saved first and put back straight after the click, before a check can
    // leave the function. Without write permission on the data folder its entries cannot be
    // renamed, though they can still be listed and read.
    QFile::Permissions permissions = QFile::permissions(dataFolder());
    if (obstacle == QLatin1String("locked"))
        QFile::setPermissions(dataFolder(), QFile::ReadOwner | QFile::ExeOwner);
    // With the focus on OK beforehand, finding it in the name field later proves that the dialog
    // moved it there. The click on OK takes the whole way of accept(), not just the validation.
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->setFocus();
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QFile::setPermissions(dataFolder(), permissions);

    QCOMPARE(answers.messages, message.isEmpty() ? QStringList() : QStringList(message));
    if (message.isEmpty()) {
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(dialog->webSpaceName(), typed.simplified());
    } else {
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->webSpaceName(), QStringLiteral("A"));
        // A refused name is for the user to correct.
        if (obstacle != QLatin1String("locked") && obstacle != QLatin1String("no login"))
            QTRY_VERIFY(dialog->leWebSpaceName->hasFocus());
    }

    // The folder moves whole, or nothing moves.
    QStringList after = before;
    if (before.contains(QStringLiteral("A"))) {
        after.removeAll(QStringLiteral("A"));
        after.append(folderAfter);
        after.sort();
    }
    QCOMPARE(folderEntries(dataFolder()), after);
    if (!folderAfter.isEmpty()) {
        QCOMPARE(readFileBytes(dataFolder() + folderAfter + QStringLiteral("/user.xml")), user);
        QCOMPARE(readFileBytes(dataFolder() + folderAfter + QStringLiteral("/web_sites/site_1/web_project.xml")),
                 QByteArray("site"));
    }
}

// Covers the preview of the public address. Typed parts are green, a missing part is a red prompt,
// and the whole is in bold. When publishing locally the folder takes the place of the address.
void TestUIWebSiteProperties::publicAddress_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("typed");    // typed key by key into the address field; null: left as loaded
    QTest::addColumn<QString>("login");    // typed into the login field; null: left as loaded
    QTest::addColumn<QString>("localPath"); // publication into this folder; null: to the host
    QTest::addColumn<int>("sites");        // multisite with this many sites; 0: off
    QTest::addColumn<QString>("expected");

    const QString null;
    const QString red = QStringLiteral("<font color=\"#ff0000\">[please type adress]</font>");
    QTest::newRow("pattern, nothing typed") << "h" << null << null << null << 0
                                            << "<b>http://" + red + ".h.com/</b>";
    QTest::newRow("pattern, typed") << "h" << "me" << null << null << 0
                                    << "<b>http://<font color=\"#008000\">me</font>.h.com/</b>";
    QTest::newRow("pattern, multisite") << "h" << "me" << null << null << 3
                                        << "<b>http://<font color=\"#008000\">me</font>.h.com/site(x)/</b>";
    QTest::newRow("custom host") << "custom" << null << null << null << 0 << "<b>http://www.example.test/</b>";
    QTest::newRow("custom host, one site") << "custom" << null << null << null << 1
                                           << "<b>http://www.example.test/site/</b>";
    // The path is tidied for display: the double slash and "./" go, "a/.." cancels out, and a
    // closing slash is added. That makes /srv/out/site/ from "/srv//out/./a/../site".
    QTest::newRow("local folder") << "custom" << null << null << "/srv//out/./a/../site" << 0 << "<b>/srv/out/site/</b>";
    QTest::newRow("local folder, three sites") << "h" << "me" << null << "/srv/out/" << 3
                                               << "<b>/srv/out/site(x)/</b>";
    // This host has the login in its address, so the preview has to follow the login field as well
    // as the address field.
    QTest::newRow("login followed") << "plain" << null << "bob" << null << 0 << "<b>http://plain.example/bob/</b>";
    // The address of this host asks for passwords. They stay in the preview as the names of their
    // placeholders, while the login "ann" is filled in.
    QTest::newRow("passwords never shown") << "pw" << null << "ann" << null << 0
                                           << "<b>http://ann:($password)@($sql_password).pw.example/</b>";
    // With no host code the text is empty, while for an unknown code the bold tags remain with
    // nothing between them.
    QTest::newRow("no host code") << "" << null << "bob" << null << 0 << "";
    QTest::newRow("unknown host") << "gone" << null << "bob" << null << 0 << "<b></b>";
}

void TestUIWebSiteProperties::publicAddress()
{
    QFETCH(QString, code);
    QFETCH(QString, typed);
    QFETCH(QString, login);
    QFETCH(QString, localPath);
    QFETCH(int, sites);
    QFETCH(QString, expected);

    SitePublicationSettings settings = hostSite(code);
    // Real values are stored so that a preview which filled them in would be caught. The second
    // one contains the first, so the single search for "s3cret" at the end finds both.
    settings.ftp_settings.password.setValue(QStringLiteral("s3cret"));
    settings.sql_settings.password.setValue(QStringLiteral("dbs3cret"));
    if (!localPath.isNull()) {
        settings.type_publication = 1;
        settings.local_path = localPath;
    }
    if (code == QLatin1String("h"))
        settings.internet_adress.clear();
    auto dialog = open(settings);
    Ui::UIWebSiteProperties *form = dialog->form();
    if (sites > 0) {
        form->leMultisitePath->setText(QStringLiteral("site"));
        // The list starts at one site, so three sites are found at index 2.
        form->cbMultisiteCount->setCurrentIndex(sites - 1);
        form->gbMultisiteEnabled->setChecked(true);
        // Before the folder field is told: the preview adds "(x)" itself.
        form->leMultisitePath->setText(QStringLiteral("site"));
    }
    // Typing keys, unlike setText(), also raises textEdited and passes the validator, so the
    // preview is driven as a user would drive it. The login is cleared first, or the keys would be
    // added to the stored one.
    if (!typed.isNull())
        QTest::keyClicks(form->leGeneralManualImposedUrl, typed);
    if (!login.isNull()) {
        form->leGeneralManualLogin->clear();
        QTest::keyClicks(form->leGeneralManualLogin, login);
    }
    QCOMPARE(form->lPublicUrl->text(), expected);
    QVERIFY(!form->lPublicUrl->text().contains(QStringLiteral("s3cret")));
}

void TestUIWebSiteProperties::multisiteCount_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("hint");

    // With a single site each "(x)" is removed and not just the last one: "a(x)b(x)" becomes "ab".
    QTest::newRow("one site removes every marker") << "a(x)b(x)" << 0 << "ab" << false;
    QTest::newRow("one site, no marker") << "ab" << 0 << "ab" << false;
    // Index 2 stands for three sites. A marker is appended if there is none, while the next row
    // shows that one already inside the name is enough, with ten sites at index 9.
    QTest::newRow("more sites append it") << "ab" << 2 << "ab(x)" << true;
    QTest::newRow("more sites keep the one there") << "a(x)b" << 9 << "a(x)b" << true;
}

void TestUIWebSiteProperties::multisiteCount()
{
    QFETCH(QString, folder);
    QFETCH(int, index);
    QFETCH(QString, after);
    QFETCH(bool, hint);

    auto dialog = open(customSite(), QStringLiteral("A"), true);
    Ui::UIWebSiteProperties *form = dialog->form();
    form->gbMultisiteEnabled->setChecked(true);
    form->leMultisitePath->setText(folder);
    form->cbMultisiteCount->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), the signal of a choice made by the user, so it
    // is sent by hand after the index has been set.
    emit form->cbMultisiteCount->activated(index);
    QCOMPARE(form->leMultisitePath->text(), after);
    QCOMPARE(!form->label_multisite_more_than_one_site->isHidden(), hint);
    // The preview follows the field at once.
    QCOMPARE(form->lPublicUrl->text(), QStringLiteral("<b>http://www.example.test/%1/</b>").arg(after));
}

void TestUIWebSiteProperties::help_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tab");     // the tab current when Help is pressed; empty: the host's link
    QTest::addColumn<QStringList>("topics");

    // On the first tab the topic depends on the host: one for a host from the list, another for a
    // custom one. The mail tab asks for the same topic as the database tab.
    QTest::newRow("general, predefined host") << "pat" << "wGeneral" << QStringList{"generalauto"};
    QTest::newRow("general, custom host") << "custom" << "wGeneral" << QStringList{"general_manuelle"};
    QTest::newRow("multisite") << "custom" << "wMultisite" << QStringList{"multisite"};
    QTest::newRow("database") << "pat" << "wDB" << QStringList{"database"};
    QTest::newRow("mail") << "custom" << "wMail" << QStringList{"database"};
    QTest::newRow("host link") << "pat" << "" << QStringList{"pat"};
}

void TestUIWebSiteProperties::help()
{
    QFETCH(QString, code);
    QFETCH(QString, tab);
    QFETCH(QStringList, topics);

    QStringList asked;
    // Catches the help requests instead of opening something. The handler refers to a local list,
    // so the previous one is put back before the checks, which may leave the function early.
    const HelpTopicHandler previous = setHelpTopicHandler([&asked](const QString &topic) {
        asked << topic;
        return true;
    });
    auto dialog = open(hostSite(code), QStringLiteral("A"), true);
    Ui::UIWebSiteProperties *form = dialog->form();
    if (tab.isEmpty()) {
        // The host's name must really be a link before the activation is imitated; emitting the
        // signal alone would pass even with plain text.
        QVERIFY(form->lHostName->text().contains(QStringLiteral("href=\"help_host\"")));
        emit form->lHostName->linkActivated(QStringLiteral("help_host"));
    } else {
        form->twProperties->setCurrentWidget(form->twProperties->findChild<QWidget *>(tab));
        QCOMPARE(form->twProperties->currentWidget()->objectName(), tab);
        QTest::mouseClick(form->dbbButtons->button(QDialogButtonBox::Help), Qt::LeftButton);
    }
    setHelpTopicHandler(previous);
    QCOMPARE(asked, topics);
    QVERIFY(dialog->isVisible());
}

// Four ends of an account request. Only an account that connects and has a disk fills in the page;
// the others leave a notice.
void TestUIWebSiteProperties::account_data()
{
    QTest::addColumn<int>("backEnd"); // 0 none, 1 connects, 2 refuses to connect
    QTest::addColumn<bool>("disk");
    QTest::addColumn<QString>("notice");

    const QString error = QStringLiteral("An error occur while trying to get your .MobileMe informations :\n");
    QTest::newRow("account with a disk") << 1 << true << "";
    QTest::newRow("account without a disk") << 1 << false
                                            << "This .MobileMe account seem to not have iDisk capability.";
    QTest::newRow("connection refused") << 2 << true << error + "no route to the account";
    // With no back-end there is no reason to report, so the notice ends after the colon and its
    // line break.
    QTest::newRow("no back-end") << 0 << true << error;
}

void TestUIWebSiteProperties::account()
{
    QFETCH(int, backEnd);
    QFETCH(bool, disk);
    QFETCH(QString, notice);

    VFSInformations informations;
    informations.valid = true;
    informations.haveDisk = disk;
    informations.userName = QStringLiteral("jane");
    // 2 shifted by 30 is 2147483648 bytes, one more than a 32-bit int can hold, hence the qint64.
    // The used space, 512 shifted by 20, is 536870912 bytes, exactly a quarter, which makes the
    // gauge below easy to check.
    informations.diskSpace = qint64(2) << 30;
    informations.usedDiskSpace = qint64(512) << 20;
    informations.daysLeft = 12;
    informations.buyMoreSpaceLink = QStringLiteral("https://buy.example/more");
    std::unique_ptr<RemoteDiskScope> remoteDisk;
    if (backEnd > 0)
        remoteDisk = std::make_unique<RemoteDiskScope>(QString(), -1, informations, backEnd == 2);
    auto dialog = open(hostSite(QStringLiteral("apple_dot_mac")));
    Ui::UIWebSiteProperties *form = dialog->form();
    QCOMPARE(form->swGeneral->currentWidget(), form->wGeneralDotMac);
    // A marker text. If it is still there at the end, the service did not touch the account
    // fields; "jane" shows that it did.
    form->liDiskUserName->setText(QStringLiteral("before"));
    QTRY_VERIFY(form->lDotMacLoading->isHidden());
    QTRY_COMPARE(form->lDotMacLoadingInformations->text(), notice);

    const bool filled = backEnd == 1 && disk;
    QCOMPARE(form->liDiskUserName->text(), filled ? QStringLiteral("jane") : QStringLiteral("before"));
    QCOMPARE(form->pbBuyMoreSpace->isEnabled(), filled);
    if (filled) {
        QCOMPARE(form->lUsed->text(), FileSystemUtil::formatSize(qint64(512) << 20));
        QCOMPARE(form->lCapacity->text(), FileSystemUtil::formatSize(qint64(2) << 30));
        QCOMPARE(form->lDaysLeft->text(), QStringLiteral("12"));
        QCOMPARE(form->pbBuyMoreSpace->statusTip(), QStringLiteral("https://buy.example/more"));
        // The gauge: the capacity at the end of its scale, a quarter of its track filled.
        QStringList scale;
        QList<int> bars;
        for (const QLabel *label : form->giDiskSpace->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                bars << label->width();
            else
                scale << label->text();
        }
        QVERIFY2(scale.contains(FileSystemUtil::formatSize(qint64(2) << 30)), qPrintable(scale.join(u',')));
        std::sort(bars.begin(), bars.end());
        QCOMPARE(bars.size(), 2);
        // The filled part may be off by one pixel through rounding. On a track of 200 pixels, 49
        // to 51 would pass.
        QVERIFY2(bars.last() > 0 && qAbs(bars.first() - bars.last() / 4) <= 1,
                 qPrintable(QStringLiteral("%1 of %2").arg(bars.first()).arg(bars.last())));
    }
}

// Web addresses go to the browser. A file address, a bare path and another scheme must not, since
// the address comes from the back-end and not from the user.
void TestUIWebSiteProperties::links_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("launched");

    QTest::newRow("web address") << "https://a.example/" << true;
    QTest::newRow("plain web address") << "http://b.example/page" << true;
    QTest::newRow("file address") << "file:///usr/bin/xterm" << false;
    QTest::newRow("local path") << "/usr/bin/xterm" << false;
    QTest::newRow("other scheme") << "javascript:alert(1)" << false;
}

void TestUIWebSiteProperties::links()
{
    QFETCH(QString, address);
    QFETCH(bool, launched);

    // A browser that writes down what it was asked to open.
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("browser.sh"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script appends its arguments as one line to a file in its own folder, so no path has to
    // be written into it. Appending matters, as two launches may follow each other.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$(dirname \"$0\")/launched.txt\"\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    DvBrowserLauncher::setBrowserProgram(program);

    // Error kind 2 brings up the affiliate page, whose button carries the address given here.
    RemoteDiskScope remoteDisk(address, 2);
    auto dialog = open(hostSite(QStringLiteral("apple_dot_mac")), QStringLiteral("A"), true);
    Ui::UIWebSiteProperties *form = dialog->form();
    QCOMPARE(form->swGeneral->currentWidget(), form->wGeneralAffiliate);
    QTest::mouseClick(form->pbAffiliate, Qt::LeftButton);
    // Then a known address through the other button, whose arrival ends the wait.
    form->pbBuyMoreSpace->setStatusTip(QStringLiteral("https://last.example/"));
    // The slot is called by its name, because the page now shown is the affiliate one.
    // invokeMethod() returns false when there is no such slot, which fails the test.
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "buyMoreSpace"));

    QFile record(dir.filePath(QStringLiteral("launched.txt")));
    QStringList lines;
    // An address that is refused leaves no trace to wait for, so the second launch serves as the
    // signal that the browser has run. The file is opened again on each try, since it does not
    // exist until the script has written to it. Two lines are awaited when the first address is
    // allowed, otherwise one.
    QTRY_VERIFY_WITH_TIMEOUT((record.open(QIODevice::ReadOnly),
                              lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                              record.close(), lines.size() == (launched ? 2 : 1)),
                             10000);
    // Leaves time for an unwanted launch that is slower than the second one, then reads the file
    // again.
    QTest::qWait(200);
    QVERIFY(record.open(QIODevice::ReadOnly));
    lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The launches are separate processes and may write in either order, so both lists are sorted
    // before they are compared.
    lines.sort();
    QStringList expected{QStringLiteral("https://last.example/")};
    if (launched)
        expected << address;
    expected.sort();
    QCOMPARE(lines, expected);
    // The script disappears with its temporary folder, so the setting must not keep pointing to
    // it.
    DvBrowserLauncher::setBrowserProgram(QString());
}

void TestUIWebSiteProperties::searchRemoteFolder_data()
{
    QTest::addColumn<QString>("answer"); // "select www", "root", "cancel"; "invalid": the form is refused
    QTest::addColumn<QString>("field");

    QTest::newRow("folder chosen") << "select www" << "/www/";
    QTest::newRow("root chosen") << "root" << "";
    QTest::newRow("cancelled") << "cancel" << "/kept/";
    QTest::newRow("form refused") << "invalid" << "/kept/";
}

void TestUIWebSiteProperties::searchRemoteFolder()
{
    QFETCH(QString, answer);
    QFETCH(QString, field);

    FtpTestServer server;
    // Two folders at the top, "www" and "logs". The chooser's callback waits for exactly this
    // number of entries, so a change here has to be made there as well.
    QVERIFY(server.makeDir(QStringLiteral("www/site")));
    QVERIFY(server.makeDir(QStringLiteral("logs")));
    QVERIFY(server.start());
    SitePublicationSettings settings = customSite();
    settings.ftp_settings.host = QStringLiteral("127.0.0.1");
    settings.ftp_settings.port = server.port;
    settings.ftp_settings.login = server.user;
    settings.ftp_settings.password.setValue(server.password);
    // A value that none of the choices would produce, so a field that still shows it was left
    // alone.
    settings.ftp_settings.path = QStringLiteral("/kept/");
    if (answer == QLatin1String("invalid"))
        settings.ftp_settings.login.clear();

    QStringList special;
    // Captures local variables by reference, which holds because the chooser opens and closes
    // within the mouse click below. init() drops the callback before the next row.
    answers.folderChooser = [&](UIChooseVFSFolder *chooser) {
        QTreeWidget *tree = chooser->form()->twFolders;
        // The listing comes from the server in the background. If it does not arrive in time the
        // chooser is rejected, and the comparison of the field or of the marked folders then
        // fails.
        if (!waitUntil([&] { return !chooser->isBusy() && tree->topLevelItemCount() == 2; }))
            return int(QDialog::Rejected);
        for (int index = 0; index < tree->topLevelItemCount(); ++index) {
            // Notes the folders that the chooser marks with a red background in column 1. "www" is
            // expected to be marked and "logs" is not.
            if (tree->topLevelItem(index)->background(1).color() == QColor(Qt::red))
                special << tree->topLevelItem(index)->text(1);
        }
        if (answer == QLatin1String("cancel")) {
            chooser->reject();
        } else {
            // For "root" no entry is selected, and accepting the chooser like that leaves the
            // field empty. "www" comes back with a slash at both ends.
            if (answer == QLatin1String("select www"))
                tree->setCurrentItem(tree->findItems(QStringLiteral("www"), Qt::MatchExactly, 1).value(0));
            chooser->accept();
        }
        return chooser->result();
    };
    auto dialog = open(settings, QStringLiteral("A"), true);
    Ui::UIWebSiteProperties *form = dialog->form();
    QVERIFY(form->pbGeneralManualSearchRemoteFolder->isEnabled());
    QTest::mouseClick(form->pbGeneralManualSearchRemoteFolder, Qt::LeftButton);
    QCOMPARE(form->leGeneralManualRemoteFolder->text(), field);
    if (answer == QLatin1String("invalid")) {
        // The empty login is refused before the chooser opens, so no connection is tried with a
        // form that is not complete.
        QCOMPARE(answers.folderChoosers, 0);
        QCOMPARE(answers.messages, QStringList(QStringLiteral("Hosting|") + emptyField));
    } else {
        QCOMPARE(answers.folderChoosers, 1);
        QCOMPARE(special, QStringList(QStringLiteral("www")));
        QVERIFY(answers.messages.isEmpty());
    }
}

void TestUIWebSiteProperties::grabPreview()
{
    SitePublicationSettings settings = hostSite(QStringLiteral("h"));
    settings.ftp_settings.login = QStringLiteral("bob");
    settings.enabled_multisite = true;
    settings.nb_sites = 3;
    settings.extended_site_path = QStringLiteral("site");
    auto dialog = open(settings, QStringLiteral("My space"), true);
    // The preview is made to change by typing after the dialog is shown, so the picture proves
    // that the label was painted again.
    QTest::keyClicks(dialog->form()->leGeneralManualImposedUrl, QStringLiteral("me"));
    QCOMPARE(dialog->form()->lPublicUrl->text(),
             QStringLiteral("<b>http://<font color=\"#008000\">me</font>.h.com/site(x)/</b>"));
    const QImage picture = dialog->grab().toImage();
    // The typed part shows in green in the label's own area.
    const QRect area = dialog->form()->lPublicUrl->geometry().translated(
        dialog->form()->lPublicUrl->parentWidget()->mapTo(dialog.get(), QPoint()));
    bool green = false;
    for (int y = area.top(); y <= area.bottom() && !green; ++y) {
        for (int x = area.left(); x <= area.right() && !green; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The text colour #008000 is red 0, green 128, blue 0. Smoothed letter edges mix it
            // with the background, so the limits leave some room, and a single matching pixel ends
            // both loops.
            green = pixel.green() > 90 && pixel.red() < 60 && pixel.blue() < 60;
        }
    }
    QVERIFY(green);
    const QString folder = qEnvironmentVariable("QV_GRAB_DIR");
    if (!folder.isEmpty())
        QVERIFY(picture.save(folder + QStringLiteral("/UIWebSiteProperties-preview.png")));
}

// The class with Q_OBJECT is defined in this source and not in a header, so the code that moc
// generates for it has to be included at the very end, after the class is known.
QV_TEST_MAIN(TestUIWebSiteProperties)
#include "tst_UIWebSiteProperties.moc"
