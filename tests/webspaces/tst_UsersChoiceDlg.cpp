/*
 * Drives the web space chooser dialog through a real UsersChoiceDlg: it presses the dialog's own
 * widgets and then compares the list, the chosen page, the settings and the files on disk with
 * what is expected. Dialogs opened along the way are answered by a ModalAnswers handler, which
 * recognises them by qobject_cast and must be in place before the click that opens them. The home
 * folder and the ApplicationSettings instance are shared by the whole run, while init() gives each
 * test row a new data folder and clears the recent user and the recorded messages. The migration
 * tests leave that folder for the default one below documents(), and compare whole folder trees
 * taken before and after the run.
 */
#include "webspaces/UsersChoiceDlg.h"

#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "app/UserSettings.h"
#include "backup/QtCopyDialog.h"
#include "webspaces/NewUserDlg.h"
#include "webspaces/UIRemoveUserConfirmation.h"
#include "webspaces/UIWebSiteProperties.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>

#include <QMap>

#include <functional>
#include <memory>

namespace {

// Finds a child by type and Qt object name, searching nested children too. The result is null when
// nothing matches, and the callers use it without a check, so the names passed here have to stay
// equal to the object names set in the dialogs.
template<typename W>
W *child(const QObject *dialog, const char *name)
{
    return dialog->findChild<W *>(QLatin1String(name));
}

QPushButton *okButton(const QDialog *dialog)
{
    return child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// Reads the item data, not the visible text, and keeps the row order. A comparison with a list of
// names therefore checks the sorting of the combo box as well as its content.
QStringList entries(const UsersChoiceDlg &dialog)
{
    QStringList names;
    auto *list = child<QComboBox>(&dialog, "edit_login");
    for (int row = 0; row < list->count(); ++row)
        names.append(list->itemData(row).toString());
    return names;
}

QString currentEntry(const UsersChoiceDlg &dialog)
{
    return child<QComboBox>(&dialog, "edit_login")->currentData().toString();
}

int page(const UsersChoiceDlg &dialog)
{
    return child<QStackedWidget>(&dialog, "swPages")->currentIndex();
}

// The button at index 0 creates a web space and the one at index 1 removes the current one.
// QList::value gives a null pointer for an index out of range, which the callers do not test for.
StylizedButton *groupButton(const UsersChoiceDlg &dialog, int index)
{
    return child<StylizedGroupButton>(&dialog, "group_button")->buttonList().value(index);
}

// Hidden entries count too, so a stray file shows up in a comparison. QDir::Name sorts with regard
// to case, which puts "Shop" before "settings.xml" in the expected lists.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Answers a message box as the user does, by clicking one of its buttons.
int click(StylizedMessageBox *box, QDialogButtonBox::StandardButton button)
{
    // click() runs the connected slots before it returns, so the result read on the next line
    // already belongs to this button. The button must exist in the box, since button() returns
    // null for one that was not added.
    box->buttonBox()->button(button)->click();
    return box->result();
}

// Every entry under the folder, by relative path: a file's bytes, or a mark for a folder.
QMap<QString, QByteArray> tree(const QString &folder)
{
    // Two trees are equal only when they hold the same relative paths, the same file bytes and the
    // same folders, empty ones included. Comparing such maps before and after an action is how the
    // tests show that nothing was added, lost or altered.
    QMap<QString, QByteArray> result;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        result.insert(root.relativeFilePath(it.filePath()),
                      it.fileInfo().isDir() ? QByteArray("<folder>") : readFileBytes(it.filePath()));
    }
    return result;
}

QMap<QString, QByteArray> subtree(const QMap<QString, QByteArray> &all, const QString &prefix)
{
    QMap<QString, QByteArray> result;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.key().startsWith(prefix + QLatin1Char('/')))
            result.insert(it.key().mid(prefix.size() + 1), it.value());
    }
    return result;
}

// Types the text key by key, letters outside ASCII included.
void typeText(QWidget *widget, const QString &text)
{
    // The character travels as the text of the key event while the key code stays Key_unknown, so
    // no key code is needed for letters such as "É". Sending one event per character lets the
    // field accept or refuse them one by one, unlike a paste.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Answers the name dialog with a typed name, as the user types and presses OK.
int answerName(QDialog *dialog, const QString &name)
{
    // Returns 0 for a dialog of another type, so a handler can end with this call after its own
    // checks. Otherwise the dialog's own accept() decides, and its result is read back instead of
    // being assumed to be Accepted.
    auto *nameDialog = qobject_cast<NewUserDlg *>(dialog);
    if (!nameDialog)
        return 0;
    typeText(child<QLineEdit>(nameDialog, "editName"), name);
    nameDialog->accept();
    return nameDialog->result();
}

} // namespace

// Qt Test runs the private slots in the order they are declared and takes the rows of a test from
// the slot with the same name plus _data. The init() slot runs before each of those rows, not just
// once per test function.
class TestUsersChoiceDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void firstUseCreatesWebSpace();
    void nameRules_data();
    void nameRules();
    void unwritableDataFolder();
    void listingAndLook();
    void removalRenamesFolder();
    void failedRemovalKeepsRecent();
    void acceptResolvesWebSpace();
    void failedSaveIsReported();
    void removedWebSpaceLeavesNoSettings_data();
    void removedWebSpaceLeavesNoSettings();
    void renamedWebSpaceIsListedEvenUnsaved();
    void refusedRenameMovesNothing();
    void migrationOfferFollowsFolders();
    void migrationCancelChangesNothing();
    void migrationIntoFreshDataFolder();
    void migrationKeepsWhatTargetHolds();
    void stoppedMigrationKeepsNothing_data();
    void stoppedMigrationKeepsNothing();

private:
    // The documents folder with a small version-2 folder; the default data folder in use.
    void makeVersion2Folder();
    // The helpers below append a folder name directly, so this path has to end with a separator.
    // The same holds for dataFolder(), to which the tests append names such as "Shop/user.xml".
    QString documents() const { return home->documents(); }
    QString version2() const { return home->documents() + QStringLiteral("Tessaline2"); }
    // The copy is built here before it is moved to the target. The tests look at this folder for
    // three things: leftovers of an earlier run, entries that could not be moved, and its absence
    // after a full or a stopped migration.
    QString temporary() const { return home->documents() + QStringLiteral("$$_temp_import_Tessaline_v2"); }
    // This is the default data folder, in force once the custom folder is set to an empty string.
    // It depends on the application name, so the identity must be set before it is asked for.
    QString target() const { return home->documents() + QCoreApplication::applicationName(); }
    // Answers the question with OK (recording it), the copy dialog with a real run, messages with OK.
    int answerMigration(QDialog *dialog);

    // Asked anew at each call and not kept, because several tests switch the data folder halfway.
    // A path built earlier would still point to the previous folder.
    QString dataFolder() const { return ApplicationSettings::instance()->getDataFolder(); }
    void makeWebSpace(const QString &name, const QString &hostCode = QString());

    std::unique_ptr<TempHome> home;
    std::unique_ptr<QTemporaryDir> data;
    // Texts recorded by the dialog handlers, in the order the dialogs appeared. Comparing the
    // whole list or its size also shows that no further recorded dialog came up.
    QStringList messages;
};

void TestUsersChoiceDlg::initTestCase()
{
    // One home for the run: the settings store keeps its path once first used.
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
    // The host list is read once, from the working folder.
    QDir(home->work()).mkpath(QStringLiteral("datas/products"));
    // QFile::copy makes no folders and refuses to overwrite an existing file, so the folder is
    // made first and a failed copy ends the setup. QFile::copy is checked, while a failed mkpath
    // would show up here.
    QVERIFY(QFile::copy(QStringLiteral(QV_TEST_DATA "/host_config.xml"),
                        home->work() + QStringLiteral("/datas/products/host_config.xml")));
    QDir(home->work()).mkpath(QStringLiteral("datas/products/version_changes"));
    QVERIFY(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/data/datas/products/version_changes/tessaline3-version.xml"),
                        home->work() + QStringLiteral("/datas/products/version_changes/tessaline3-version.xml")));
}

void TestUsersChoiceDlg::init()
{
    // Replacing the pointer deletes the previous row's folder with its content. The settings
    // instance outlives that folder, so it is pointed to the new one straight away.
    data = std::make_unique<QTemporaryDir>();
    ApplicationSettings::instance()->setCustomDataFolder(data->path());
    // The recent user decides which entry a new dialog selects, so a name left by the previous
    // test would change the outcome of the next.
    ApplicationSettings::instance()->setRecentUser(QString());
    messages.clear();
}

void TestUsersChoiceDlg::cleanupTestCase()
{
    QSettings().clear();
}

void TestUsersChoiceDlg::makeWebSpace(const QString &name, const QString &hostCode)
{
    // The name goes straight to UserSettings without passing the rules of the name dialog. That is
    // what lets listingAndLook() make folders such as ".hidden" and "~removed_old_2020-01-01".
    UserSettings user(name);
    user.getCustomConnectionSettings().host_code = hostCode;
    // An own host's dialog wants a public address at OK.
    if (hostCode == QLatin1String("custom"))
        user.getCustomConnectionSettings().internet_adress = QStringLiteral("http://www.example.test");
    // A failing QVERIFY in a helper records the failure but returns only from the helper, so the
    // calling test goes on with its next line.
    QVERIFY(user.save());
}

void TestUsersChoiceDlg::firstUseCreatesWebSpace()
{
    ModalAnswers answers([](QDialog *dialog) { return answerName(dialog, QStringLiteral("Shop")); });
    // The dialog reports through this pointer whether the program may go on. It starts as true so
    // that false after the first close can only have been written by the dialog, and it is set
    // back to true before the second close for the same reason.
    bool carryOn = true;
    UsersChoiceDlg dialog(nullptr, &carryOn);
    QCOMPARE(page(dialog), 1);
    QVERIFY(!okButton(&dialog)->isEnabled());
    QVERIFY(child<QLabel>(&dialog, "label_v2_migration")->isHidden());

    // Closing the window is Cancel: with nothing to choose the program cannot go on.
    dialog.close();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!carryOn);

    child<QPushButton>(&dialog, "but_new_userFirst")->click();
    // The first click makes both the web space folder and settings.xml in the data folder.
    // Uppercase sorts first here, so "Shop" stands ahead of "settings.xml".
    QCOMPARE(folderEntries(dataFolder()), QStringList({ QStringLiteral("Shop"), QStringLiteral("settings.xml") }));
    QCOMPARE(folderEntries(dataFolder() + QStringLiteral("Shop")), QStringList(QStringLiteral("user.xml")));
    // The written file is searched as raw bytes, so these checks fix the spelling of the tags and
    // the defaults of a new web space: latin mail encoding and an empty host code.
    const QByteArray user = readFileBytes(dataFolder() + QStringLiteral("Shop/user.xml"));
    QVERIFY(user.contains("<custom_connexion_settings>"));
    QVERIFY(user.contains("<mail_encoding val=\"latin\"/>"));
    QVERIFY(user.contains("<host_code val=\"\"/>"));
    QCOMPARE(page(dialog), 0);
    QCOMPARE(currentEntry(dialog), QStringLiteral("Shop"));
    QVERIFY(okButton(&dialog)->isEnabled());

    // With a web space to choose, a cancel lets the program go on.
    carryOn = true;
    dialog.close();
    QVERIFY(carryOn);
}

void TestUsersChoiceDlg::nameRules_data()
{
    // The column "field" is what the line edit should hold after the input, and "message" is the
    // text of the box shown at OK. An empty message means that the name is accepted.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");

    const QString invalid = QStringLiteral("name is not valid");
    QTest::newRow("empty") << QString() << false << QString() << invalid;
    // Typing and pasting differ. Typed "My shop" loses just the blank and gives the accepted name
    // "Myshop", while the same text pasted is refused as a whole, leaving an empty field that OK
    // then rejects.
    QTest::newRow("blank typed") << "My shop" << false << "Myshop" << QString();
    QTest::newRow("slash typed") << "a/b" << false << "ab" << QString();
    QTest::newRow("tilde typed") << "~a" << false << "a" << QString();
    QTest::newRow("blank pasted") << "My shop" << true << QString() << invalid;
    QTest::newRow("slash pasted") << "../x" << true << QString() << invalid;
    QTest::newRow("accents and signs") << "Été-1.x@y" << false << "Été-1.x@y" << QString();
    QTest::newRow("pasted accents") << "Été-1.x@y" << true << "Été-1.x@y" << QString();
    // These three rows hold characters the field lets through, so the text stays as typed. The
    // name as a whole is refused at OK because it is "." or ".." or starts with a dot.
    QTest::newRow("dot") << "." << false << "." << invalid;
    QTest::newRow("dot dot") << ".." << false << ".." << invalid;
    QTest::newRow("hidden") << ".shop" << false << ".shop" << invalid;
    QTest::newRow("taken") << "Taken" << false << "Taken" << "Connexion name already exists !";
}

void TestUsersChoiceDlg::nameRules()
{
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, field);
    QFETCH(QString, message);

    // Made before the name dialog opens, so that the "taken" row meets an existing web space. The
    // other rows run with it present too and must not be disturbed by it.
    makeWebSpace(QStringLiteral("Taken"));
    ModalAnswers answers([this](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages.append(box->mainText());
            return click(box, QDialogButtonBox::Ok);
        }
        return 0;
    });
    NewUserDlg dialog(nullptr);
    dialog.show();
    // The focus checks further down depend on the window being active, since a widget has keyboard
    // focus only inside the active window.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *edit = child<QLineEdit>(&dialog, "editName");
    QVERIFY(edit->maximumWidth() == 200);
    if (pasted) {
        QApplication::clipboard()->setText(typed);
        edit->setFocus();
        edit->paste();
    } else {
        typeText(edit, typed);
    }
    QCOMPARE(edit->text(), field);
    // A refused key is explained, not dropped without a word.
    if (!pasted && field != typed)
        QCOMPARE(edit->toolTip(), NewUserDlg::nameRuleText());
    else if (!pasted)
        QCOMPARE(edit->toolTip(), QString());

    // Goes through the real OK button and not accept(), so the button's connection is tested as
    // well. The message box opens inside this click and has been answered by the time it returns.
    child<QDialogButtonBox>(&dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    if (message.isEmpty()) {
        QVERIFY(messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.name(), field);
    } else {
        QCOMPARE(messages, QStringList(message));
        QVERIFY(dialog.isVisible());
        // After a refusal the dialog stays open and the cursor goes back to the name. QTRY_VERIFY
        // keeps processing events and looks again for a while, because the focus may return only
        // after the message box has closed.
        QTRY_VERIFY(edit->hasFocus());
    }
}

void TestUsersChoiceDlg::unwritableDataFolder()
{
    // A data folder below a plain file cannot be made, whoever runs the test.
    writeFileBytes(data->filePath(QStringLiteral("blocker")), "x");
    // The parent of this path is a file, so making the folder fails on account of the path itself
    // and not of permissions. A test run with administrator rights gets the same result.
    const QString blocked = data->filePath(QStringLiteral("blocker/data"));
    ApplicationSettings::instance()->setCustomDataFolder(blocked);
    const QString full = data->filePath(QStringLiteral("full"));
    writeFileBytes(full + QStringLiteral("/something.txt"), "x");
    const QString fresh = data->filePath(QStringLiteral("fresh"));
    QVERIFY(QDir().mkpath(fresh));
    writeFileBytes(fresh + QStringLiteral("/.hidden"), "x");

    QStringList questions;
    // The picks are used up in order. "full" holds a visible file and leads to the question again,
    // while "fresh" holds just a hidden one and is taken as empty. The check for an empty list at
    // the end shows that both were asked for.
    QStringList pickedFolders = { full, fresh };
    int nameDialogs = 0;
    bool settingsWritten = false;
    ModalAnswers answers([&](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            questions.append(box->mainText() + QLatin1Char('|') + box->infoText());
            return click(box, QDialogButtonBox::Ok);
        }
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            files->selectFile(pickedFolders.takeFirst());
            return int(QDialog::Accepted);
        }
        if (qobject_cast<NewUserDlg *>(dialog)) {
            ++nameDialogs;
            // Noted at the moment the name dialog opens, which shows that the new folder has
            // already received its settings.xml before a name is asked for. Looking after the
            // click could not tell that order.
            settingsWritten = QFile::exists(fresh + QStringLiteral("/settings.xml"));
            return int(QDialog::Rejected);
        }
        return 0;
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    child<QPushButton>(&dialog, "but_new_userFirst")->click();

    const QString question = QStringLiteral("no write access on user path %1/|Choose a new empty data folder");
    // Both questions name the blocked folder. The refused pick "full" therefore never became the
    // data folder, otherwise the second question would show its path.
    QCOMPARE(questions, QStringList({ question.arg(blocked), question.arg(blocked) }));
    QCOMPARE(nameDialogs, 1);
    QVERIFY(settingsWritten);
    QCOMPARE(ApplicationSettings::instance()->getDataFolder(), fresh + QLatin1Char('/'));
    QVERIFY(pickedFolders.isEmpty());
}

void TestUsersChoiceDlg::listingAndLook()
{
    // The names are made out of order and in mixed case, and the expected list is Alpha, beta,
    // zeta: sorted without regard to case. The removed folder, the hidden one and the plain file
    // made below must not be listed.
    for (const char *name : { "zeta", "Alpha", "beta", "~removed_old_2020-01-01", ".hidden" })
        makeWebSpace(QString::fromLatin1(name));
    writeFileBytes(dataFolder() + QStringLiteral("file.txt"), "x");
    // No folder has this name, so the dialog has to fall back to the first entry, "Alpha". The
    // second dialog below gets a recent user that exists and selects "beta".
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("gone"));

    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(page(dialog), 0);
    QVERIFY(okButton(&dialog)->isEnabled());
    QCOMPARE(entries(dialog), QStringList({ QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("zeta") }));
    QCOMPARE(currentEntry(dialog), QStringLiteral("Alpha"));
    QVERIFY(!child<QLabel>(&dialog, "lVersion")->text().isEmpty());
    QCOMPARE(child<StylizedGroupButton>(&dialog, "group_button")->buttonList().size(), 2);
    QVERIFY(!groupButton(dialog, 0)->icon().isNull());
    QCOMPARE(groupButton(dialog, 1)->toolTip(), QStringLiteral("Remove current webspace"));

    ApplicationSettings::instance()->setRecentUser(QStringLiteral("beta"));
    UsersChoiceDlg again(nullptr, nullptr);
    QCOMPARE(currentEntry(again), QStringLiteral("beta"));

    // White above the bottom strip, where the button box stands on the window's colour.
    const QImage picture = dialog.grab().toImage();
    // The points that follow are fixed pixel positions and mean something only at this size. The
    // samples at y 313 and y 314 pin the edge between the white area and the strip of the button
    // box to a single row.
    QCOMPARE(picture.size(), QSize(500, 364));
    for (const QPoint &point : { QPoint(180, 300), QPoint(498, 2), QPoint(480, 313) })
        QCOMPARE(picture.pixelColor(point), QColor(Qt::white));
    for (const QPoint &point : { QPoint(180, 314), QPoint(200, 350), QPoint(498, 362) })
        QVERIFY2(picture.pixelColor(point) != QColor(Qt::white), qPrintable(QString::number(point.y())));
    // The banner fills the left strip.
    QVERIFY(picture.pixelColor(QPoint(80, 20)) != QColor(Qt::white));
}

void TestUsersChoiceDlg::removalRenamesFolder()
{
    makeWebSpace(QStringLiteral("Keep"));
    QStringList confirmations;
    ModalAnswers answers([&](QDialog *dialog) {
        if (auto *confirmation = qobject_cast<UIRemoveUserConfirmation *>(dialog)) {
            confirmations.append(confirmation->message());
            child<QPushButton>(confirmation, "pbDelete")->click();
            return confirmation->result();
        }
        return 0;
    });

    // The target name is made of a fixed prefix, the web space name and the date of the day. When
    // that folder already exists a digit is appended, starting at 0.
    const QString base = QStringLiteral("~removed_Shop_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QStringList folders = { base, base + QLatin1Char('0'), base + QLatin1Char('1') };
    // Removes a web space of the same name three times on one day. Round 0 gives the plain name,
    // round 1 finds it taken and gets "0" at the end, and round 2 gets "1". The earlier folders
    // are left in place, which is what forces the next digit.
    for (int round = 0; round < 3; ++round) {
        makeWebSpace(QStringLiteral("Shop"));
        ApplicationSettings::instance()->setRecentUser(QStringLiteral("Shop"));
        UsersChoiceDlg dialog(nullptr, nullptr);
        QCOMPARE(currentEntry(dialog), QStringLiteral("Shop"));
        groupButton(dialog, 1)->click();
        QCOMPARE(confirmations.size(), round + 1);
        // The confirmation has to announce the very folder name that is used afterwards, digit
        // included, so the expected text takes its name from the same list as the check on disk.
        QCOMPARE(confirmations.last(), QStringLiteral("The folder \"<b>Shop</b>\" will be rename \"<b>%1</b>\" at this "
                                                      "location :<br /><br /><b>%2</b><br />(You can then delete it "
                                                      "manually)")
                                           .arg(folders.at(round), dataFolder()));
        QVERIFY(QFile::exists(dataFolder() + folders.at(round) + QStringLiteral("/user.xml")));
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("Shop")));
        QCOMPARE(entries(dialog), QStringList(QStringLiteral("Keep")));
        QCOMPARE(ApplicationSettings::instance()->getRecentUser(), QString());
        // The cleared recent user must also be in the file, not just in memory, or the next start
        // would look for the removed web space.
        QVERIFY(readFileBytes(dataFolder() + QStringLiteral("settings.xml")).contains("<recent_user val=\"\"/>"));
    }

    // Removing the last web space leads to the first-use page.
    UsersChoiceDlg dialog(nullptr, nullptr);
    // "Keep" is the single web space left after the three rounds, so this click empties the list.
    groupButton(dialog, 1)->click();
    QCOMPARE(page(dialog), 1);
    QVERIFY(!okButton(&dialog)->isEnabled());
    QVERIFY(entries(dialog).isEmpty());
}

void TestUsersChoiceDlg::failedRemovalKeepsRecent()
{
    makeWebSpace(QStringLiteral("Ghost"));
    makeWebSpace(QStringLiteral("Other"));
    // Selects "Ghost" in the new dialog, and gives the test a value that must survive: the recent
    // user may be cleared only when the removal has worked.
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("Ghost"));
    ModalAnswers answers([&](QDialog *dialog) {
        if (auto *confirmation = qobject_cast<UIRemoveUserConfirmation *>(dialog)) {
            // The folder goes away behind the program's back: the rename cannot be done.
            QDir(dataFolder() + QStringLiteral("Ghost")).removeRecursively();
            return int(QDialog::Accepted);
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages.append(box->mainText());
            return click(box, QDialogButtonBox::Ok);
        }
        return 0;
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(currentEntry(dialog), QStringLiteral("Ghost"));
    groupButton(dialog, 1)->click();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("Ghost")));
    QCOMPARE(ApplicationSettings::instance()->getRecentUser(), QStringLiteral("Ghost"));
    // The list follows the disk and not the outcome of the rename, so "Ghost" disappears from it
    // although its removal was reported as failed.
    QCOMPARE(entries(dialog), QStringList(QStringLiteral("Other")));

    // A cancelled confirmation changes nothing.
    ModalAnswers refuse(rejectEveryDialog);
    groupButton(dialog, 1)->click();
    QVERIFY(QFile::exists(dataFolder() + QStringLiteral("Other/user.xml")));
}

void TestUsersChoiceDlg::acceptResolvesWebSpace()
{
    // Four cases: a folder without user.xml, a host code that is expected to be missing from the
    // host list, an empty host code, and a known host code. Only the second one must stop the
    // dialog from being accepted.
    QDir().mkpath(dataFolder() + QStringLiteral("NoFile"));
    makeWebSpace(QStringLiteral("Unknown"), QStringLiteral("nohost"));
    makeWebSpace(QStringLiteral("Fresh"));
    makeWebSpace(QStringLiteral("Hosted"), QStringLiteral("world"));

    QStringList boxes;
    ModalAnswers answers([&](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            // The suffix makes the parent of the box part of the recorded text. The comparison
            // below expects the bare text, so it also fails if the box gets a parent widget.
            boxes.append(box->text() + (box->parentWidget() ? QStringLiteral(" (parent)") : QString()));
            return int(QMessageBox::Ok);
        }
        return 0;
    });

    // Selects by item data, where the name is stored, and then presses the real OK button.
    // findData returns -1 for a name that is not listed, which would leave the combo box without a
    // selection.
    const auto choose = [](UsersChoiceDlg &dialog, const QString &name) {
        auto *list = child<QComboBox>(&dialog, "edit_login");
        list->setCurrentIndex(list->findData(name));
        okButton(&dialog)->click();
    };

    {
        ApplicationSettings::instance()->setRecentUser(QStringLiteral("NoFile"));
        UsersChoiceDlg dialog(nullptr, nullptr);
        choose(dialog, QStringLiteral("NoFile"));
        QCOMPARE(boxes, QStringList(QStringLiteral("Can't found user webspace configuration")));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenUser(), QStringLiteral("NoFile"));
        // A missing configuration is reported but does not block the choice, and the missing file
        // must not be created as a side effect of accepting.
        QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("NoFile/user.xml")));
    }
    {
        UsersChoiceDlg dialog(nullptr, nullptr);
        choose(dialog, QStringLiteral("Unknown"));
        // A QDialog has the result Rejected from the start, so this line just says that OK did not
        // accept. The label text and the widgets being enabled show that the dialog can still be
        // used.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.chosenUser(), QString());
        QCOMPARE(child<QLabel>(&dialog, "lInformations")->text(), QStringLiteral("Configuration error !"));
        QVERIFY(child<QComboBox>(&dialog, "edit_login")->isEnabled());
        QVERIFY(okButton(&dialog)->isEnabled());

        // Another choice in the same dialog goes through.
        choose(dialog, QStringLiteral("Fresh"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenUser(), QStringLiteral("Fresh"));
        QCOMPARE(dialog.chosenWebSpace().getUserName(), QStringLiteral("Fresh"));
        QCOMPARE(dialog.chosenWebSpace().getHostCode(), QString());
    }
    {
        UsersChoiceDlg dialog(nullptr, nullptr);
        choose(dialog, QStringLiteral("Hosted"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosenWebSpace().getHostCode(), QStringLiteral("world"));
    }
    // Counts the boxes over the three dialogs. The one box belongs to "NoFile": the unknown host
    // is reported in the label, and an empty host code is not reported at all.
    QCOMPARE(boxes.size(), 1);
}

void TestUsersChoiceDlg::failedSaveIsReported()
{
    // A file where the web space's folder should go: its user.xml cannot be written.
    ModalAnswers answers([&](QDialog *dialog) {
        if (auto *nameDialog = qobject_cast<NewUserDlg *>(dialog)) {
            // The order matters: the name is entered and accepted first, and the blocking file is
            // put in place afterwards. The name dialog thus ends normally, and the failure comes
            // from the save that follows it.
            const int result = answerName(nameDialog, QStringLiteral("Blocked"));
            writeFileBytes(dataFolder() + QStringLiteral("Blocked"), "x");
            return result;
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages.append(box->mainText());
            return click(box, QDialogButtonBox::Ok);
        }
        return 0;
    });
    // With one web space present the dialog opens on the list page, and "First" is the entry that
    // must still be selected once the creation of "Blocked" has failed.
    makeWebSpace(QStringLiteral("First"));
    UsersChoiceDlg dialog(nullptr, nullptr);
    groupButton(dialog, 0)->click();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(dataFolder() + QStringLiteral("Blocked/user.xml")));
    QCOMPARE(currentEntry(dialog), QStringLiteral("First"));
}

void TestUsersChoiceDlg::removedWebSpaceLeavesNoSettings_data()
{
    QTest::addColumn<bool>("byHand"); // the folder is deleted outside the program
    QTest::addColumn<bool>("renameOther");
    QTest::newRow("created again") << false << false;
    QTest::newRow("another renamed to it") << false << true;
    QTest::newRow("deleted by hand, created again") << true << false;
}

void TestUsersChoiceDlg::removedWebSpaceLeavesNoSettings()
{
    QFETCH(bool, byHand);
    QFETCH(bool, renameOther);
    ApplicationSettings *application = ApplicationSettings::instance();
    const QUrl protectedPage(QStringLiteral("http://www.example.test/admin/"));
    UrlCredentials login;
    login.setCredentials(QStringLiteral("keeper"), QStringLiteral("s3cret"));

    // The settings are filled through the object held by the application, not a local one, because
    // the test is about what that object may hand on to a later web space of the same name.
    UserSettings *shop = application->getUserSettings(QStringLiteral("Shop"), true);
    shop->setLastImageFolder(QStringLiteral("/pictures/shop"));
    shop->setLastFileFolder(QStringLiteral("/files/shop"));
    shop->setSiteBackupFolder(QStringLiteral("site0"), QStringLiteral("/backups/shop"));
    // The three possible index values are all different: 2 for the removed web space, 1 for
    // "Other" and -1 when nothing was recorded. The value found at the end thus tells whose
    // settings survived.
    shop->setRecentWebsiteIndex(2);
    shop->getCredentialStore().store(protectedPage, login);
    shop->getCustomConnectionSettings().ftp_settings.login = QStringLiteral("shopkeeper");
    QVERIFY(shop->save());
    UserSettings *other = application->getUserSettings(QStringLiteral("Other"), true);
    other->setRecentWebsiteIndex(1);
    other->getCustomConnectionSettings().host_code = QStringLiteral("custom");
    other->getCustomConnectionSettings().ftp_settings.host = QStringLiteral("ftp.other.test");
    other->getCustomConnectionSettings().ftp_settings.login = QStringLiteral("otherkeeper");
    other->getCustomConnectionSettings().internet_adress = QStringLiteral("http://www.other.test");
    QVERIFY(other->save());
    application->setRecentUser(QStringLiteral("Shop"));

    ModalAnswers answers([this](QDialog *dialog) {
        if (auto *confirmation = qobject_cast<UIRemoveUserConfirmation *>(dialog)) {
            child<QPushButton>(confirmation, "pbDelete")->click();
            return confirmation->result();
        }
        if (auto *properties = qobject_cast<UIWebSiteProperties *>(dialog)) {
            // Loaded as its modal run loads it.
            QCoreApplication::processEvents();
            // Gives "Other" the name that the removal has just freed. The events are processed
            // first so that the loading of the dialog does not overwrite this text.
            properties->leWebSpaceName->setText(QStringLiteral("Shop"));
            properties->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            return properties->result();
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages.append(box->mainText());
            return click(box, QDialogButtonBox::Ok);
        }
        return answerName(dialog, QStringLiteral("Shop"));
    });
    // Here the folder vanishes before the dialog is built, and the program gets no removal to
    // react to. In the other rows the remove button does the work and the confirmation is answered
    // by the handler.
    if (byHand)
        QVERIFY(QDir(dataFolder() + QStringLiteral("Shop")).removeRecursively());
    UsersChoiceDlg dialog(nullptr, nullptr);
    if (!byHand) {
        QCOMPARE(currentEntry(dialog), QStringLiteral("Shop"));
        groupButton(dialog, 1)->click();
    }
    QVERIFY(!QFile::exists(dataFolder() + QStringLiteral("Shop")));
    if (renameOther) {
        QCOMPARE(currentEntry(dialog), QStringLiteral("Other"));
        child<QPushButton>(&dialog, "but_edit_user")->click();
    } else {
        groupButton(dialog, 0)->click();
    }
    QCOMPARE(messages, QStringList());
    QCOMPARE(entries(dialog), renameOther ? QStringList({ QStringLiteral("Shop") })
                                          : QStringList({ QStringLiteral("Other"), QStringLiteral("Shop") }));
    QCOMPARE(currentEntry(dialog), QStringLiteral("Shop"));

    // Only what the web space now in that folder knew is left.
    UserSettings *now = application->getUserSettings(QStringLiteral("Shop"), false);
    QVERIFY(now);
    // After a rename the application must return the very same object under the new name, since
    // other code may still hold the pointer. In the two rows that create the web space again it
    // must be another object than "Other".
    QCOMPARE(now == other, renameOther);
    QCOMPARE(now->getRecentWebsiteIndex(), renameOther ? 1 : -1);
    QCOMPARE(now->getLastImageFolder(), QString());
    QCOMPARE(now->getLastFileFolder(), QString());
    QCOMPARE(now->getSiteBackupFolder(QStringLiteral("site0")), QString());
    QVERIFY(!now->getCredentialStore().lookup(protectedPage).hasUserName());
    QCOMPARE(now->getCustomConnectionSettings().ftp_settings.login,
             renameOther ? QStringLiteral("otherkeeper") : QString());
    // Loads the file into a separate object, so these checks see what was really written and not
    // the values held in memory.
    UserSettings written;
    QVERIFY(written.load(QStringLiteral("Shop")));
    QCOMPARE(written.getRecentWebsiteIndex(), renameOther ? 1 : -1);
    if (renameOther) {
        // Saved through the hosting dialog: the renamed web space's own account.
        QCOMPARE(written.getCustomConnectionSettings().host_code, QStringLiteral("custom"));
        QCOMPARE(written.getCustomConnectionSettings().ftp_settings.login, QStringLiteral("otherkeeper"));
    } else {
        SitePublicationSettings expected;
        // This field is copied over from the loaded settings so that it cannot cause a difference.
        // The remaining compared fields have to equal those of a newly constructed object.
        expected.dynamic_page_id_modification = written.getCustomConnectionSettings().dynamic_page_id_modification;
        QVERIFY(expected.equals(&written.getCustomConnectionSettings()));
    }
    const QByteArray file = readFileBytes(dataFolder() + QStringLiteral("Shop/user.xml"));
    // Searches the raw file for values of the removed web space. The lowercase patterns match the
    // ends of texts such as "/pictures/shop" or "/backups/shop", but not the name "Shop", because
    // the search regards case.
    QVERIFY(!file.contains("shop<") && !file.contains("/shop\"") && !file.contains("last_fs_site_backup_folder"));
}

void TestUsersChoiceDlg::renamedWebSpaceIsListedEvenUnsaved()
{
    makeWebSpace(QStringLiteral("Stuck"), QStringLiteral("custom"));
    ModalAnswers answers([this](QDialog *dialog) {
        if (auto *properties = qobject_cast<UIWebSiteProperties *>(dialog)) {
            QCoreApplication::processEvents();
            // The web space uses its own host, so the host and login fields are filled in before
            // OK is pressed. The public address was already stored by makeWebSpace().
            properties->findChild<QLineEdit *>(QStringLiteral("leGeneralManualHost"))->setText(QStringLiteral("ftp.example.test"));
            properties->findChild<QLineEdit *>(QStringLiteral("leGeneralManualLogin"))->setText(QStringLiteral("me"));
            properties->leWebSpaceName->setText(QStringLiteral("Moved"));
            properties->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            // The moved folder's user.xml cannot be written again.
            const QString file = dataFolder() + QStringLiteral("Moved/user.xml");
            QFile::remove(file);
            // Makes a folder at the path of the file, so that opening user.xml for writing fails.
            // This happens after OK has renamed the web space and before the chooser gets control
            // back.
            QDir().mkpath(file);
            return properties->result();
        }
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            messages.append(box->text());
            return int(QMessageBox::Ok);
        }
        return 0;
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    child<QPushButton>(&dialog, "but_edit_user")->click();
    QCOMPARE(messages.size(), 1);
    // The rename on disk has succeeded even though the later save has not, so the list and the
    // settings object have to carry the new name. Showing "Stuck" would offer a folder that no
    // longer exists.
    QCOMPARE(entries(dialog), QStringList(QStringLiteral("Moved")));
    QCOMPARE(currentEntry(dialog), QStringLiteral("Moved"));
    QCOMPARE(ApplicationSettings::instance()->getUserSettings(QStringLiteral("Moved"), false)->getName(),
             QStringLiteral("Moved"));
}

// Every field is checked before the name is applied: a refused OK, then Cancel, leaves the web
// space where and as it was.
void TestUsersChoiceDlg::refusedRenameMovesNothing()
{
    makeWebSpace(QStringLiteral("Before"), QStringLiteral("custom"));
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("Before"));
    bool refused = false;
    ModalAnswers answers([&](QDialog *dialog) {
        if (auto *properties = qobject_cast<UIWebSiteProperties *>(dialog)) {
            QCoreApplication::processEvents();
            // No FTP login: the pass stops after the rename.
            properties->leWebSpaceName->setText(QStringLiteral("After"));
            properties->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            // Recorded between the two clicks, because Cancel sets the result to Rejected in
            // either case. Without this flag the test could not tell a refused OK from an accepted
            // one.
            refused = properties->result() != QDialog::Accepted;
            properties->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
            return properties->result();
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
            return click(box, QDialogButtonBox::Ok);
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            return int(QMessageBox::Ok);
        return 0;
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    child<QPushButton>(&dialog, "but_edit_user")->click();
    QVERIFY(refused);
    QVERIFY(QFileInfo::exists(dataFolder() + QStringLiteral("Before/user.xml")));
    QVERIFY(!QFileInfo::exists(dataFolder() + QStringLiteral("After")));
    QCOMPARE(entries(dialog), QStringList(QStringLiteral("Before")));
    QCOMPARE(currentEntry(dialog), QStringLiteral("Before"));
    QCOMPARE(ApplicationSettings::instance()->getRecentUser(), QStringLiteral("Before"));
    // With no rename carried out, the lookup must return the name it was given.
    QCOMPARE(dialog.nameAfterRenames(QStringLiteral("Before")), QStringLiteral("Before"));
}

void TestUsersChoiceDlg::makeVersion2Folder()
{
    ApplicationSettings::instance()->setCustomDataFolder(QString());
    // Empties the documents folder of the temporary home, so what earlier migration tests left
    // there cannot leak in. A folder that does not exist counts as removed, and callers must put
    // their own files there after this call.
    QVERIFY(QDir(documents()).removeRecursively());
    // One file carries a zero byte and a byte outside ASCII to show that the copy keeps binary
    // content. Its length is given because a plain literal would end at the zero byte: 9 for the
    // opening tag, 4 for the word, 2 for the special bytes, 10 for the closing tag and 1 for the
    // line end make 26.
    const QMap<QString, QByteArray> files = {
        { QStringLiteral("settings.xml"), "<settings version=\"2\"/>\n" },
        { QStringLiteral("A/user.xml"), "<user name=\"A\"/>\n" },
        { QStringLiteral("A/Garden/project.xml"), "<project>garden</project>\n" },
        { QStringLiteral("B/user.xml"), "<user name=\"B\"/>\n" },
        { QStringLiteral("B/Shop/project.xml"), QByteArray("<project>shop\0\xff</project>\n", 26) },
    };
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        writeFileBytes(version2() + QLatin1Char('/') + it.key(), it.value());
    }
    // With such a name the target folder cannot be the version 2 folder itself, which the tests
    // need in order to compare the two.
    QVERIFY(QCoreApplication::applicationName().toLower().contains(QLatin1String("tessaline")) == false);
}

int TestUsersChoiceDlg::answerMigration(QDialog *dialog)
{
    if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
        messages.append(box->infoText().isEmpty() ? box->mainText() : box->infoText());
        return click(box, QDialogButtonBox::Ok);
    }
    if (auto *copy = qobject_cast<QtCopyDialog *>(dialog)) {
        // Written before the copy starts: the first number is the auto close flag, 1 or 0, and the
        // second tells whether the stray file of an earlier run is still in the temporary folder.
        // By now it has to be gone, which gives "leftover 0".
        messages.append(QStringLiteral("copy, auto close %1, leftover %2")
                            .arg(copy->autoClose())
                            .arg(QFileInfo::exists(temporary() + QStringLiteral("/stray.txt"))));
        return copy->exec();
    }
    return 0;
}

void TestUsersChoiceDlg::migrationOfferFollowsFolders()
{
    ApplicationSettings::instance()->setCustomDataFolder(QString());
    QVERIFY(QDir(documents()).removeRecursively());
    {
        // Three states are tried in turn: no version 2 folder, one without any own web space, and
        // one beside an own web space. The offer must appear in the second state only.
        UsersChoiceDlg dialog(nullptr, nullptr);
        QCOMPARE(page(dialog), 1);
        QVERIFY(child<QPushButton>(&dialog, "bt_migrate_v2")->isHidden());
        QVERIFY(child<QLabel>(&dialog, "label_v2_migration")->isHidden());
    }
    makeVersion2Folder();
    {
        UsersChoiceDlg dialog(nullptr, nullptr);
        QCOMPARE(page(dialog), 1);
        // The dialog is never shown here, so isVisible() would be false in any case. isVisibleTo()
        // asks whether the widget would appear if the dialog were shown, which takes the current
        // page into account.
        QVERIFY(child<QPushButton>(&dialog, "bt_migrate_v2")->isVisibleTo(&dialog));
        QVERIFY(child<QLabel>(&dialog, "label_v2_migration")->isVisibleTo(&dialog));
    }
    makeWebSpace(QStringLiteral("Own"));
    {
        UsersChoiceDlg dialog(nullptr, nullptr);
        QCOMPARE(page(dialog), 0);
        QVERIFY(!child<QPushButton>(&dialog, "bt_migrate_v2")->isVisibleTo(&dialog));
    }
}

void TestUsersChoiceDlg::migrationCancelChangesNothing()
{
    makeVersion2Folder();
    QVERIFY(QDir().mkpath(temporary()));
    writeFileBytes(temporary() + QStringLiteral("/stray.txt"), "left");
    // The snapshot includes the leftover temporary folder. Clearing that folder is thus part of
    // the migration proper and must not happen before the user has agreed.
    const QMap<QString, QByteArray> before = tree(documents());

    bool cancelWasDefault = false;
    int dialogs = 0;
    ModalAnswers answers([&](QDialog *dialog) {
        ++dialogs;
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box)
            return 0;
        messages << box->windowTitle() << box->mainText() << box->infoText();
        // Cancel has to be the default button, so that pressing Enter without reading starts
        // nothing. The second half makes sure that OK is offered as well, as button() returns null
        // for a missing one.
        cancelWasDefault = box->buttonBox()->button(QDialogButtonBox::Cancel)->isDefault()
                           && box->buttonBox()->button(QDialogButtonBox::Ok);
        return click(box, QDialogButtonBox::Cancel);
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    child<QPushButton>(&dialog, "bt_migrate_v2")->click();
    QCOMPARE(dialogs, 1);
    QCOMPARE(messages, QStringList({ QStringLiteral("v2 migration"), QStringLiteral("v2 migration"),
                                     QStringLiteral("All Tessaline v2 files will be copied to a new v3 folder\n"
                                                    "V2 folder won't be changed") }));
    QVERIFY(cancelWasDefault);
    QCOMPARE(tree(documents()), before);
    QCOMPARE(page(dialog), 1);
}

void TestUsersChoiceDlg::migrationIntoFreshDataFolder()
{
    makeVersion2Folder();
    // Imitates the remains of an interrupted migration: a folder whose name also occurs in the
    // source, and a file that does not. Neither may end up in the new data folder.
    QVERIFY(QDir().mkpath(temporary() + QStringLiteral("/A")));
    writeFileBytes(temporary() + QStringLiteral("/stray.txt"), "left");
    const QMap<QString, QByteArray> source = tree(version2());
    QVERIFY(!QFileInfo::exists(target()));

    ModalAnswers answers([this](QDialog *dialog) { return answerMigration(dialog); });
    UsersChoiceDlg dialog(nullptr, nullptr);
    child<QPushButton>(&dialog, "bt_migrate_v2")->click();

    // The question and the copy dialog are the only dialogs. A migration that moves everything
    // closes without a further message.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(1), QStringLiteral("copy, auto close 1, leftover 0"));
    QCOMPARE(tree(version2()), source);
    // An exact match shows two things at once: the whole source arrived, and the stray file of the
    // old temporary folder was not carried along.
    QCOMPARE(tree(target()), source);
    QVERIFY(!QFileInfo::exists(temporary()));
    QCOMPARE(ApplicationSettings::instance()->getDataFolder(), target() + QLatin1Char('/'));
    QCOMPARE(page(dialog), 0);
    QCOMPARE(entries(dialog), QStringList({ QStringLiteral("A"), QStringLiteral("B") }));
    QVERIFY(okButton(&dialog)->isEnabled());
}

void TestUsersChoiceDlg::migrationKeepsWhatTargetHolds()
{
    makeVersion2Folder();
    const QMap<QString, QByteArray> source = tree(version2());
    // The target already has a settings.xml and a web space "A" with different content from the
    // source, so two of the three top-level entries collide and just "B" is free.
    QVERIFY(QDir().mkpath(target() + QStringLiteral("/A")));
    writeFileBytes(target() + QStringLiteral("/settings.xml"), "<settings version=\"3\"/>\n");
    writeFileBytes(target() + QStringLiteral("/A/user.xml"), "<user name=\"A\" kept=\"yes\"/>\n");
    const QMap<QString, QByteArray> held = tree(target());

    ModalAnswers answers([this](QDialog *dialog) { return answerMigration(dialog); });
    UsersChoiceDlg dialog(nullptr, nullptr);
    QCOMPARE(page(dialog), 0);
    // The offer sits on the first-use page: reached here only as the slot.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "onMigrateV2_WebSites"));

    const QMap<QString, QByteArray> now = tree(target());
    // Entries are moved at the top level and not merged. "B" arrives with its content, while "A"
    // stays exactly as the target had it, so the "Garden" project of the source is not added to
    // it.
    QMap<QString, QByteArray> expected = held;
    expected.insert(QStringLiteral("B"), "<folder>");
    for (auto it = source.cbegin(); it != source.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("B/")))
            expected.insert(it.key(), it.value());
    }
    QCOMPARE(now, expected);
    QCOMPARE(tree(version2()), source);

    // What could not move in waits, whole, in the temporary folder.
    QMap<QString, QByteArray> kept = source;
    for (const QString &key : source.keys()) {
        if (key == QLatin1String("B") || key.startsWith(QLatin1String("B/")))
            kept.remove(key);
    }
    QCOMPARE(tree(temporary()), kept);
    // The question, the copy and a closing report. The report names the entries left behind, one
    // per line in sorted order, and the folder where they wait.
    QCOMPARE(messages.size(), 3);
    QVERIFY2(messages.at(2).contains(QStringLiteral("\nA\nsettings.xml")), qPrintable(messages.at(2)));
    QVERIFY(messages.at(2).contains(temporary()));
    QCOMPARE(entries(dialog), QStringList({ QStringLiteral("A"), QStringLiteral("B") }));
}

void TestUsersChoiceDlg::stoppedMigrationKeepsNothing_data()
{
    QTest::addColumn<bool>("whileCopying");
    QTest::newRow("before the copy runs") << false;
    QTest::newRow("while copying") << true;
}

void TestUsersChoiceDlg::stoppedMigrationKeepsNothing()
{
    QFETCH(bool, whileCopying);
    makeVersion2Folder();
    // Large enough that the cancel lands while the worker still copies.
    writeFileBytes(version2() + QStringLiteral("/B/Shop/movie.bin"), QByteArray(24 * 1024 * 1024, 'm'));
    // Taken after the large file was written, so that file is part of the comparison. There is no
    // temporary folder and no target folder at this point, and neither may exist after the stop.
    const QMap<QString, QByteArray> before = tree(documents());

    ModalAnswers answers([&](QDialog *dialog) {
        auto *copy = qobject_cast<QtCopyDialog *>(dialog);
        if (!copy)
            return answerMigration(dialog);
        if (!whileCopying) {
            // Rejects the copy dialog without running it, so the migration gets a refusal although
            // no copy was started.
            copy->reject();
            return copy->result();
        }
        // Ties the cancel to the signal that copying has begun, which is more dependable than a
        // timer. The dialog then runs for real and must end by itself after the reject.
        connect(copy->fileCopier(), &QtFileCopier::started, copy, &QtCopyDialog::reject);
        return copy->exec();
    });
    UsersChoiceDlg dialog(nullptr, nullptr);
    child<QPushButton>(&dialog, "bt_migrate_v2")->click();

    QCOMPARE(tree(documents()), before);
    // The copy dialog is answered here without being recorded, so the two entries are the question
    // and the final report.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.at(1),
             QStringLiteral("The copy of the version 2 files was stopped or failed: nothing has been migrated."));
    // Nothing was migrated, so there is still no web space to list and the first-use page with its
    // offer stays in place for another try.
    QCOMPARE(page(dialog), 1);
}

QV_TEST_MAIN(TestUsersChoiceDlg)
#include "tst_UsersChoiceDlg.moc"
