/*
 * Runs the global editUserHosting() from its first dialog to the saved files, with scripted
 * answers in place of a user. In the table test a row is turned into a Session, ModalAnswers hands
 * it the dialogs that open, and the Session both acts on them and notes what they showed. The test
 * then compares the return value, the record in memory, the folder on disk and the application's
 * recent user with the row. The last test types an FTP server's details by hand, and publishes a
 * site with the settings read back from disk. Both tests point the single ApplicationSettings
 * instance at a temporary data folder before asking it for a record.
 */
#include "publishing/EditUserHosting.h"
#include "publishing/WebSpace.h"

#include "model/GenerationFixture.h"

#include "app/ApplicationSettings.h"
#include "app/UserSettings.h"
#include "publishing/Publisher.h"
#include "publishing/PublisherThread.h"
#include "webspaces/UIChooseHost.h"
#include "webspaces/UIWebSiteProperties.h"
#include "widgets/StylizedMessageBox.h"
#include "support/FtpTestServer.h"
#include "support/HostListFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QtTest>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// The search goes through nested children as well. Callers use the result without a check, so the
// type and name must match a widget that the dialog really has.
template<typename W>
W *child(const QObject &dialog, const char *name)
{
    return dialog.findChild<W *>(QLatin1String(name));
}

// What the user answers, and what the dialogs showed.
struct Session
{
    QString chooserAnswer; // empty: cancel; "custom": manual; else the provider's code
    QString typedName;     // null: the properties dialog is cancelled untouched
    bool cancelTyped = false; // the name is typed, then the dialog cancelled
    bool breakSave = false;   // once the dialog closed, the web space's user.xml cannot be written
    bool chooserShown = false;
    bool propertiesShown = false;
    QString nameShown;
    // Taken before anything is typed, so it tells what the dialog was opened with.
    SitePublicationSettings settingsShown;
    QStringList messages;

    // Recognises the dialog by its type, acts on it and returns the code its modal run is to end
    // with. It can be called several times in one session: for the chooser, for the properties,
    // then for a message.
    int answer(QDialog *dialog)
    {
        if (auto *chooser = qobject_cast<UIChooseHost *>(dialog)) {
            chooserShown = true;
            if (chooserAnswer.isEmpty()) {
                chooser->reject();
                return chooser->result();
            }
            // A provider is activated first in either case: manual must win over it.
            child<QGroupBox>(*chooser, "gbAutomatic")->setChecked(true);
            // QComboBox emits activated() for a user's choice but not for a change made by code,
            // so the signal is emitted by hand here and for the providers below.
            emit child<QComboBox>(*chooser, "cbCountries")->activated(0);
            QAbstractItemModel *providers = child<QComboBox>(*chooser, "cbProviders")->model();
            // The rows are activated one after the other from row 1 on, which leaves the last
            // provider as the one chosen when the dialog is accepted.
            for (int row = 1; row < providers->rowCount(); ++row)
                emit child<QComboBox>(*chooser, "cbProviders")->activated(row);
            if (chooserAnswer == QLatin1String("custom")) {
                child<QGroupBox>(*chooser, "gbManual")->setChecked(true);
                child<QGroupBox>(*chooser, "gbAutomatic")->setChecked(false);
            }
            chooser->accept();
            return chooser->result();
        }
        if (auto *properties = qobject_cast<UIWebSiteProperties *>(dialog)) {
            propertiesShown = true;
            // Loaded as its modal run loads it.
            QCoreApplication::processEvents();
            // Name and settings are read before the typing below, since the test compares them
            // with the record as it was or with fresh settings.
            nameShown = properties->leWebSpaceName->text();
            settingsShown = properties->settings();
            if (typedName.isNull())
                return QDialog::Rejected;
            properties->leWebSpaceName->setText(typedName);
            child<QLineEdit>(*properties, "leGeneralManualLogin")->setText(QStringLiteral("bob"));
            child<QLineEdit>(*properties, "leGeneralManualPassword")->setText(QStringLiteral("s3cret-word"));
            // A server of his own is needed for a manual configuration.
            if (child<QLineEdit>(*properties, "leGeneralManualHost")->text().isEmpty())
                child<QLineEdit>(*properties, "leGeneralManualHost")->setText(QStringLiteral("ftp.typed.example"));
            // And the address where visitors find the site.
            auto *address = child<QLineEdit>(*properties, "leGeneralManualImposedUrl");
            // An address that already counts as public is left alone, so a record's own address is
            // kept and only a custom host without one gets the typed address.
            if (properties->settings().isCustomHost() && !WebSpace::isPublicAddress(address->text()))
                address->setText(QStringLiteral("http://www.typed.example"));
            // Here the fields are already changed, unlike in the untouched cancel above, so this
            // shows that typed text does not reach the record without OK.
            if (cancelTyped)
                return QDialog::Rejected;
            // The user presses OK; after a refusal the user gives up.
            properties->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            // Clicking OK runs the dialog's own checks. If they refuse, the result is not Accepted
            // and the session ends as a cancel, which stops the test from trying the same name for
            // ever.
            if (properties->result() != QDialog::Accepted)
                return QDialog::Rejected;
            if (breakSave) {
                const QString file = UserSettings::getSettingsFilePath(properties->webSpaceName());
                // A folder with the name of the settings file makes a later attempt to write that
                // file fail. The file has to go first, because mkpath() cannot make a folder where
                // a file stands.
                QFile::remove(file);
                QDir().mkpath(file);
            }
            return QDialog::Accepted;
        }
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            messages.append(box->text());
            return QMessageBox::Ok;
        }
        // This box is closed through its own OK button, so the code returned is the one that the
        // box sets itself.
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages.append(box->mainText());
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return box->result();
        }
        // A dialog of any other type is dismissed, so that an unexpected one does not leave the
        // test waiting.
        return QDialog::Rejected;
    }
};

} // namespace

class TestEditUserHosting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editUserHosting_data();
    void editUserHosting();
    void typedFtpHostPublishes();

private:
    // Both fixtures live as long as the test object, across the rows and tests. Members are
    // destroyed in reverse order, so the host list goes before the home folder.
    std::unique_ptr<TempHome> home;
    std::unique_ptr<HostListFixture> hostList;
};

void TestEditUserHosting::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    hostList = std::make_unique<HostListFixture>(QStringLiteral(QV_TEST_DATA "/chooser_hosts.xml"));
    QVERIFY(hostList->isValid());
}

void TestEditUserHosting::editUserHosting_data()
{
    QTest::addColumn<QString>("startName");
    QTest::addColumn<QString>("startHost");
    QTest::addColumn<QString>("chooserAnswer");
    QTest::addColumn<QString>("typedName");
    // "folder": the web space's folder holds its user.xml and a site; "cancel": so, and the name is typed, then
    // cancelled; "save fails": so, and its user.xml cannot be written once moved; "file": a file in the folder's
    // place; "other": another web space
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<bool>("result");
    // The name the record must have afterwards, whether the call succeeded or not.
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedHost");
    QTest::addColumn<QString>("message");

    // Null and empty differ for typedName: null cancels the properties dialog untouched, while a
    // blank text is typed and must be refused. A null startHost means that no host was chosen yet,
    // which brings up the chooser.
    const QString null;
    const QString notSaved = QStringLiteral("The hosting settings could not be saved in");
    QTest::newRow("host already set") << "Set" << "custom" << null << "Set" << null << true << "Set" << "custom" << null;
    // The name "Never" must not turn up anywhere, as cancelling the chooser ends the edit before
    // the properties dialog.
    QTest::newRow("chooser cancelled") << "Cancel" << null << null << "Never" << null << false << "Cancel" << null << null;
    QTest::newRow("properties cancelled") << "Back" << null << "pick" << null << null << false << "Back" << null << null;
    QTest::newRow("cancelled after typing") << "Typed" << "custom" << null << "Moved" << "cancel" << false << "Typed" << "custom" << null;
    // Outer spaces are dropped and inner runs shrink to one: "  My   space " is stored as "My
    // space".
    QTest::newRow("provider chosen") << "Old" << null << "pick" << "  My   space " << null << true << "My space" << "pick" << null;
    QTest::newRow("manual chosen") << "Hand" << null << "custom" << "Hand made" << null << true << "Hand made" << "custom" << null;
    QTest::newRow("nameless record") << "" << null << "pick" << "Fresh" << null << true << "Fresh" << "pick" << null;
    QTest::newRow("save fails") << "Blocked" << "custom" << null << "Blocked" << "file" << false << "Blocked" << "custom" << notSaved;
    QTest::newRow("empty name") << "Blank" << "custom" << null << " \t " << null << false << "Blank" << "custom" << "name is not valid";
    // The spaces around the name are removed before the comparison, so " Other " collides with the
    // existing "Other".
    QTest::newRow("name of another") << "Mine" << "custom" << null << " Other " << "other" << false << "Mine" << "custom" << "Connexion name already exists !";
    QTest::newRow("folder moved") << "Before" << "custom" << null << "After  all" << "folder" << true << "After all" << "custom" << null;
    // The one row that fails and still changes the name: the folder has moved to "Moved" when
    // writing user.xml fails, and the record keeps the name of its folder while its settings go
    // back to the old ones.
    QTest::newRow("save fails after the move") << "Stuck" << "custom" << null << "Moved" << "save fails" << false << "Moved" << "custom" << notSaved;
}

void TestEditUserHosting::editUserHosting()
{
    QFETCH(QString, startName);
    QFETCH(QString, startHost);
    QFETCH(QString, chooserAnswer);
    QFETCH(QString, typedName);
    QFETCH(QString, obstacle);
    QFETCH(bool, result);
    QFETCH(QString, storedName);
    QFETCH(QString, storedHost);
    QFETCH(QString, message);

    QTemporaryDir data;
    QVERIFY(data.isValid());
    ApplicationSettings *application = ApplicationSettings::instance();
    // Must come before the calls below that ask for records or folders, because their paths lie in
    // this data folder.
    application->setCustomDataFolder(data.path());
    application->setRecentUser(startName);

    std::unique_ptr<UserSettings> nameless;
    // The nameless record belongs to this test, held by the unique_ptr until the end. The other
    // records come from the application and are not deleted here.
    UserSettings *user = startName.isEmpty() ? (nameless = std::make_unique<UserSettings>()).get()
                                             : application->getUserSettings(startName, true);
    QVERIFY(user);
    user->getCustomConnectionSettings().host_code = startHost;
    user->getCustomConnectionSettings().ftp_settings.host = QStringLiteral("ftp.before.example");
    user->getCustomConnectionSettings().internet_adress = QStringLiteral("http://www.before.example");
    // A copy made before the edit, used both for what the dialog should show and for what a failed
    // edit must leave behind.
    const SitePublicationSettings before = user->getCustomConnectionSettings();

    const QString otherFile = application->getUserFolder(QStringLiteral("Other")) + QStringLiteral("user.xml");
    const QByteArray otherBytes = "<?xml version=\"1.0\"?>\n<user_settings>\n  <host_code val=\"keep\"/>\n</user_settings>\n";
    if (obstacle == QLatin1String("other"))
        writeFileBytes(otherFile, otherBytes);
    // A plain file where the web space's folder should be, so user.xml cannot be created below it.
    if (obstacle == QLatin1String("file"))
        writeFileBytes(data.filePath(startName), "not a folder");
    const bool hasFolder = QStringList({ QStringLiteral("folder"), QStringLiteral("cancel"), QStringLiteral("save fails") })
                               .contains(obstacle);
    const QString site = QStringLiteral("/web_sites/site_1/web_project.xml");
    QByteArray startBytes;
    if (hasFolder) {
        QVERIFY(user->save());
        // Kept to check later, byte for byte, that a cancelled edit did not rewrite the file.
        startBytes = readFileBytes(UserSettings::getSettingsFilePath(startName));
        writeFileBytes(application->getUserFolder(startName) + site, "site");
    }

    Session session;
    session.chooserAnswer = chooserAnswer;
    session.typedName = typedName;
    session.cancelTyped = obstacle == QLatin1String("cancel");
    session.breakSave = obstacle == QLatin1String("save fails");
    bool answered = false;
    {
        ModalAnswers answers([&session](QDialog *dialog) { return session.answer(dialog); });
        // The leading :: is needed: inside this class the plain name means the test slot, which
        // hides the global function.
        answered = ::editUserHosting(user, nullptr);
    }

    QCOMPARE(answered, result);
    QCOMPARE(user->getName(), storedName);
    QCOMPARE(user->getCustomConnectionSettings().host_code, storedHost);
    QCOMPARE(session.chooserShown, startHost.isEmpty());
    // The properties dialog is skipped in one case only, when there was no host and the chooser
    // was cancelled.
    QCOMPARE(session.propertiesShown, !startHost.isEmpty() || !chooserAnswer.isEmpty());
    QCOMPARE(session.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QVERIFY2(session.messages.first().startsWith(message), qPrintable(session.messages.first()));
    // Whatever the outcome, the record is found under the name its folder has.
    if (!startName.isEmpty())
        QCOMPARE(application->getUserSettings(storedName, false), user);
    // The recent user follows a rename, from "Before" to "After all" for example. For the nameless
    // record it stays empty, even though the record is now called "Fresh".
    QCOMPARE(application->getRecentUser(), storedName == startName || startName.isEmpty() ? startName : storedName);

    if (session.propertiesShown) {
        QCOMPARE(session.nameShown, startName);
        // A chosen host starts the settings afresh; otherwise the record's own are shown.
        SitePublicationSettings expected = before;
        if (session.chooserShown) {
            expected = SitePublicationSettings();
            expected.host_code = chooserAnswer;
            // This field is copied from the settings shown, which takes it out of the comparison:
            // a fresh object made here need not carry the same value.
            expected.dynamic_page_id_modification = session.settingsShown.dynamic_page_id_modification;
        }
        QVERIFY(expected.equals(&session.settingsShown));
    }

    const QString stored = UserSettings::getSettingsFilePath(storedName);
    if (result) {
        QCOMPARE(user->getCustomConnectionSettings().ftp_settings.login, QStringLiteral("bob"));
        const QByteArray written = readFileBytes(stored);
        QVERIFY(written.contains("bob"));
        // The password must not stand readable in the file, yet loading the file into a new record
        // must give it back, which the checks below confirm.
        QVERIFY(!written.contains("s3cret-word"));
        UserSettings reread;
        QVERIFY(reread.load(storedName));
        QCOMPARE(reread.getCustomConnectionSettings().ftp_settings.password.value(), QStringLiteral("s3cret-word"));
        QCOMPARE(reread.getCustomConnectionSettings().host_code, storedHost);
    } else {
        // A failed edit leaves the settings in memory as they were, even in the row where the
        // folder has already moved.
        QVERIFY(before.equals(&user->getCustomConnectionSettings()));
        // These rows had no user.xml to begin with, so a failed edit must not have created one.
        // The rows with a folder are checked separately below.
        if (obstacle.isEmpty() || obstacle == QLatin1String("other"))
            QVERIFY(!QFileInfo::exists(stored));
    }
    if (hasFolder) {
        // The sites move with the web space, or stay where they were.
        QCOMPARE(readFileBytes(application->getUserFolder(storedName) + site), QByteArray("site"));
        // The old folder may remain only if the name did not change, so a move must not leave a
        // copy behind.
        QCOMPARE(QFileInfo::exists(application->getUserFolder(startName)), storedName == startName);
        if (!result && storedName == startName)
            QCOMPARE(readFileBytes(stored), startBytes);
    }
    // A new name must also reach the application's settings file on disk, not just the object in
    // memory.
    if (storedName != startName && !startName.isEmpty())
        QVERIFY(readFileBytes(application->getSettingsFilePath())
                    .contains("<recent_user val=\"" + storedName.toUtf8() + "\"/>"));
    if (obstacle == QLatin1String("file") || obstacle == QLatin1String("save fails"))
        QVERIFY(session.messages.value(0).contains(QStringLiteral("user.xml")));
    if (obstacle == QLatin1String("other"))
        QCOMPARE(readFileBytes(otherFile), otherBytes);
}

// Takes one set of typed details through the dialog, user.xml and a reload to a real upload, so
// that a value changed wrongly on the way shows up as a failed publication.
void TestEditUserHosting::typedFtpHostPublishes()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    ApplicationSettings *application = ApplicationSettings::instance();
    application->setCustomDataFolder(data.path());
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(QDir().mkpath(server.rootPath() + QStringLiteral("/www")));
    UserSettings *user = application->getUserSettings(QStringLiteral("Pub"), true);
    // With a host code already set the chooser is not opened, and the callback below has just the
    // properties dialog to fill in.
    user->getCustomConnectionSettings().host_code = QStringLiteral("custom");
    QVERIFY(user->save());

    // The user types a server of his own, as he would write it.
    QStringList messages;
    // Unlike in the table test, the answers stay in place until the test ends, during the
    // publication too. The list they write to is declared first and so outlives them.
    ModalAnswers answers([&](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages << box->mainText();
            return int(QDialog::Rejected);
        }
        auto *properties = qobject_cast<UIWebSiteProperties *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        QCoreApplication::processEvents();
        const QList<std::pair<const char *, QString>> typed{
            {"leGeneralManualHost", QStringLiteral(" FTP://127.0.0.1/ ")},
            {"leGeneralManualHostPort", QString::number(server.port)},
            {"leGeneralManualLogin", server.user},
            {"leGeneralManualPassword", server.password},
            {"leGeneralManualRemoteFolder", QStringLiteral("www")},
            {"leGeneralManualImposedUrl", QStringLiteral("http://127.0.0.1/")}};
        for (const auto &[name, text] : typed)
            child<QLineEdit>(*properties, name)->setText(text);
        child<QDialogButtonBox>(*properties, "dbbButtons")->button(QDialogButtonBox::Ok)->click();
        // If the dialog refuses a value, this is not Accepted and the check on editUserHosting()
        // below fails.
        return properties->result();
    });
    QVERIFY(::editUserHosting(user, nullptr));
    QCOMPARE(messages, QStringList());

    const QByteArray written = readFileBytes(UserSettings::getSettingsFilePath(QStringLiteral("Pub")));
    QVERIFY(written.contains("<host val=\"127.0.0.1\"/>"));
    QVERIFY(written.contains("<port val=\"" + QByteArray::number(server.port) + "\"/>"));
    QVERIFY(written.contains("<path val=\"/www/\"/>"));
    QVERIFY(written.contains("<internet_adress val=\"http://127.0.0.1\"/>"));
    QVERIFY(!written.contains(server.password.toUtf8()));
    UserSettings reread;
    QVERIFY(reread.load(QStringLiteral("Pub")));
    QCOMPARE(reread.getCustomConnectionSettings().ftp_settings.password.value(), server.password);

    // The site publishes with what was saved.
    GenerationFixture site{1};
    // The generated files are expected in this folder, where the last check reads index.html to
    // compare it with the uploaded one.
    site.request.WorkPath = site.project.projectContext().distantPath();
    WebPageData *page = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("Home-1"));
    GenerationFixture::addBlock(page, QStringLiteral("b_home"), QRect(10, 10, 200, 40))->caption = QStringLiteral("Home");
    writeFileBytes(site.project.projectContext().pagesPath() + QStringLiteral("Home.wpml"), "<page/>");
    // Built from the record that was read back, not from the one edited in memory, so the upload
    // depends on what user.xml really holds, password included.
    QVERIFY(site.request.webSpace.build(QStringLiteral("Pub"), reread.getCustomConnectionSettings()));
    QVERIFY(site.request.webSpace.getSite(0, site.request.webSite));
    // The thread is given a pointer to the request, so the fixture that owns it has to outlive the
    // thread, as the order of declaration ensures.
    PublisherThread thread(nullptr, &site.request);
    bool finished = false;
    bool ok = false;
    // Connected without a receiver object, the lambda runs in the thread that emits the signal. It
    // sets ok before finished, and the wait below also asks for the thread to have ended before
    // the outcome is read.
    QObject::connect(&thread, &PublisherThread::publisherFinished, [&](bool result) {
        ok = result;
        finished = true;
    });
    QVERIFY(thread.startPublisher());
    QVERIFY(waitUntil([&] { return finished && thread.isFinished(); }, 30000));
    QVERIFY2(ok, qPrintable(thread.getLastErrorText()));
    QCOMPARE(thread.getStatus(), int(Publisher::Success));
    QVERIFY(QFileInfo::exists(server.rootPath() + QStringLiteral("/www/index.html")));
    // Comparing the bytes shows that the upload is complete and unchanged, which the mere presence
    // of the file would not.
    QCOMPARE(readFileBytes(server.rootPath() + QStringLiteral("/www/index.html")),
             readFileBytes(site.request.WorkPath + QStringLiteral("index.html")));
}

QV_TEST_MAIN(TestEditUserHosting)
#include "tst_EditUserHosting.moc"
