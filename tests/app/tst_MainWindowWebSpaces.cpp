#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/MultilanguageToolBar.h"
#include "app/UserSettings.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "webspaces/UIWebSiteProperties.h"
#include "webspaces/UsersChoiceDlg.h"
#include "widgets/StylizedMessageBox.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Every file below the folder, by its path relative to it, with its bytes.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        contents.insert(QDir(folder).relativeFilePath(path), readFileBytes(path));
    }
    return contents;
}

// Answers the window's start, then the web-space commands: the chooser's edit, the hosting dialog
// with a typed name and its OK, the save question of the open page, and the messages.
struct WebSpaceAnswers
{
    QString user;
    int choices = 0;
    bool editInChooser = false;   // a later chooser edits the current web space, then is accepted
    QString editedInChooser;      // the web space it edits, when not the current one
    bool cancelChooser = false;   // ... or cancelled
    QString typedName;            // null: the hosting dialog is cancelled
    QString emptyField;           // a field of the hosting dialog left empty
    int saveAnswer = QDialogButtonBox::No;
    QStringList saveQuestions;
    QStringList messages;
    QStringList chooserEntries;   // as the chooser lists them after the edit
    QString chooserCurrent;
    QString afterEdit;            // a folder whose files are read once the chooser's edit is done
    QMap<QString, QByteArray> afterEditContents;
    bool hostingAccepted = false;

    int operator()(QDialog *dialog)
    {
        auto *chooser = qobject_cast<UsersChoiceDlg *>(dialog);
        int result = QDialog::Rejected;
        if (!(chooser && editInChooser) && answerStartDialog(dialog, user, choices, result))
            return result;
        if (chooser) {
            if (!editedInChooser.isEmpty())
                chooser->selectUser(editedInChooser);
            chooser->findChild<QPushButton *>(QStringLiteral("but_edit_user"))->click();
            auto *list = chooser->findChild<QComboBox *>(QStringLiteral("edit_login"));
            for (int row = 0; row < list->count(); ++row)
                chooserEntries << list->itemData(row).toString();
            chooserCurrent = list->currentData().toString();
            afterEditContents = folderContents(afterEdit);
            chooser->findChild<QDialogButtonBox *>()
                ->button(cancelChooser ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)
                ->click();
            return chooser->result();
        }
        if (auto *properties = qobject_cast<UIWebSiteProperties *>(dialog)) {
            if (typedName.isNull())
                return QDialog::Rejected;
            // Loaded as its modal run loads it; the FTP account the web space lacks is typed.
            QCoreApplication::processEvents();
            properties->leWebSpaceName->setText(typedName);
            properties->findChild<QLineEdit *>(QStringLiteral("leGeneralManualHost"))->setText(QStringLiteral("ftp.example.test"));
            properties->findChild<QLineEdit *>(QStringLiteral("leGeneralManualLogin"))->setText(QStringLiteral("me"));
            if (!emptyField.isEmpty())
                properties->findChild<QLineEdit *>(emptyField)->clear();
            properties->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            // After a refusal the user gives up.
            hostingAccepted = properties->result() == QDialog::Accepted;
            return properties->result();
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            if (box->buttonBox()->button(QDialogButtonBox::Cancel)) {
                saveQuestions << box->mainText();
                box->buttonBox()->button(QDialogButtonBox::StandardButton(saveAnswer))->click();
            } else {
                messages << box->mainText();
                box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            }
            return box->result();
        }
        return QDialog::Rejected;
    }
};

} // namespace

// Renaming the web space whose site the window has open.
class tst_MainWindowWebSpaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void renameFromChooser();
    void renameFromWindow();
    void renameThenCancelCarriesOn_data();
    void renameThenCancelCarriesOn();
    void refusedRenameKeepsSiteOpen_data();
    void refusedRenameKeepsSiteOpen();
    void okKeepsThePageAndLanguage_data();
    void okKeepsThePageAndLanguage();

private:
    // The window with the site of a new one-site web space open, and its page changed.
    std::unique_ptr<MainWindow> startEditing(const QString &user);
    static bool siteOpenIn(const QString &user);

    std::unique_ptr<TempHome> home;
    WebSpaceAnswers answers;
    std::unique_ptr<ModalAnswers> handler;
};

void tst_MainWindowWebSpaces::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowWebSpaces::init()
{
    answers = WebSpaceAnswers();
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
}

void tst_MainWindowWebSpaces::cleanup()
{
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

std::unique_ptr<MainWindow> tst_MainWindowWebSpaces::startEditing(const QString &user)
{
    makeWebSpace(user, 1);
    copyFixtureSite(siteFolder(user, 1));
    answers.user = user;
    auto window = std::make_unique<MainWindow>();
    window->show();
    if (!QTest::qWaitFor([&]() { return answers.choices > 0; }, 5000)
        || !QTest::qWaitFor([&]() { return window->getView()->currentPage() != nullptr; }, 10000))
        return nullptr;
    window->getForm()->actionVrenkDataText->trigger();
    return window;
}

bool tst_MainWindowWebSpaces::siteOpenIn(const QString &user)
{
    WebProject *project = WebProject::currentProject();
    return project && project->isOpen() && project->projectContext().rootPath() == siteFolder(user, 1);
}

void tst_MainWindowWebSpaces::renameFromChooser()
{
    auto window = startEditing(QStringLiteral("A"));
    QVERIFY(window);
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString before = settings->getUserFolder(QStringLiteral("A"));
    const QString after = settings->getUserFolder(QStringLiteral("B c"));
    // The files as closing the site leaves them, just before the move.
    QMap<QString, QByteArray> contents;
    QObject scope;
    connect(WebProject::currentProject(), &WebProject::sig_project_closed, &scope, [&]() {
        if (contents.isEmpty())
            contents = folderContents(before);
    });

    answers.editInChooser = true;
    answers.afterEdit = after;
    answers.typedName = QStringLiteral(" B  c ");
    window->getForm()->actionUsers_management->trigger();

    QCOMPARE(answers.saveQuestions.size(), 1);
    QCOMPARE(answers.messages, QStringList());
    QVERIFY(!QFileInfo::exists(before));
    QVERIFY(contents.contains(QStringLiteral("user.xml")));
    QVERIFY(contents.contains(QStringLiteral("web_sites/site_1/web_project.xml")));
    // The sites move untouched; user.xml is written again, with the record's settings.
    QMap<QString, QByteArray> moved = answers.afterEditContents;
    const QByteArray userXml = moved.take(QStringLiteral("user.xml"));
    // The dialog stores the address without its final slash.
    QVERIFY(userXml.contains("<internet_adress val=\"http://www.example.test\"/>"));
    QVERIFY(userXml.contains("<host_code val=\"custom\"/>"));
    QMap<QString, QByteArray> sites = contents;
    sites.remove(QStringLiteral("user.xml"));
    QCOMPARE(moved.keys(), sites.keys());
    for (auto it = sites.cbegin(); it != sites.cend(); ++it)
        QVERIFY2(moved.value(it.key()) == it.value(), qPrintable(it.key()));
    QVERIFY(answers.chooserEntries.contains(QStringLiteral("B c")));
    QVERIFY(!answers.chooserEntries.contains(QStringLiteral("A")));
    QCOMPARE(answers.chooserCurrent, QStringLiteral("B c"));
    QVERIFY(readFileBytes(settings->getSettingsFilePath()).contains("<recent_user val=\"B c\"/>"));

    // The chooser's OK opens the renamed web space and its site.
    QCOMPARE(UserSession::instance().getUserName(), QStringLiteral("B c"));
    QTRY_VERIFY(siteOpenIn(QStringLiteral("B c")));
    QCOMPARE(settings->getUserSettings(QStringLiteral("B c"), false)->getName(), QStringLiteral("B c"));
    QVERIFY(!QFileInfo::exists(before));
    window->close();
    QVERIFY(!QFileInfo::exists(before));
}

void tst_MainWindowWebSpaces::renameFromWindow()
{
    auto window = startEditing(QStringLiteral("Shop front"));
    QVERIFY(window);
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString before = settings->getUserFolder(QStringLiteral("Shop front"));
    answers.typedName = QStringLiteral("Shop_2");
    answers.saveAnswer = QDialogButtonBox::Yes;

    QVERIFY(window->editCurrentUser());
    QCOMPARE(answers.saveQuestions.size(), 1);
    QVERIFY(!QFileInfo::exists(before));
    QCOMPARE(UserSession::instance().getUserName(), QStringLiteral("Shop_2"));
    QCOMPARE(settings->getRecentUser(), QStringLiteral("Shop_2"));
    QTRY_VERIFY(siteOpenIn(QStringLiteral("Shop_2")));
    // The page was saved before the move: the component added reopens with it.
    QTRY_VERIFY(window->getView()->currentPage() != nullptr);
    QCOMPARE(window->getView()->getScene()->components.size(), 1);
    window->close();
    QVERIFY(!QFileInfo::exists(before));
}

void tst_MainWindowWebSpaces::renameThenCancelCarriesOn_data()
{
    QTest::addColumn<bool>("renameOwn");
    QTest::newRow("the open site's web space") << true;
    QTest::newRow("another web space") << false;
}

// The rename closes the open site to move files; the chooser's Cancel then goes on with that site,
// as a Cancel without a rename does, where the program once ended.
void tst_MainWindowWebSpaces::renameThenCancelCarriesOn()
{
    QFETCH(bool, renameOwn);
    const QString user = renameOwn ? QStringLiteral("Own before") : QStringLiteral("Own");
    auto window = startEditing(user);
    QVERIFY(window);
    if (!renameOwn)
        makeWebSpace(QStringLiteral("Other"), 1);
    answers.editInChooser = true;
    answers.editedInChooser = renameOwn ? QString() : QStringLiteral("Other");
    answers.cancelChooser = true;
    answers.typedName = renameOwn ? QStringLiteral("Own after") : QStringLiteral("Other after");
    answers.afterEdit = ApplicationSettings::instance()->getUserFolder(answers.typedName);
    answers.saveAnswer = QDialogButtonBox::Yes;
    window->getForm()->actionUsers_management->trigger();

    QVERIFY(answers.hostingAccepted);
    QCOMPARE(answers.saveQuestions.size(), 1);
    QCOMPARE(answers.messages, QStringList());
    QVERIFY(window->isVisible());
    const QString carriedOn = renameOwn ? QStringLiteral("Own after") : user;
    QCOMPARE(UserSession::instance().getUserName(), carriedOn);
    QCOMPARE(ApplicationSettings::instance()->getRecentUser(), carriedOn);
    QTRY_VERIFY(siteOpenIn(carriedOn));
    // The page was saved before the move: the component added reopens with it.
    QTRY_VERIFY(window->getView()->currentPage() != nullptr);
    QCOMPARE(window->getView()->getScene()->components.size(), 1);
    window->close();
}

void tst_MainWindowWebSpaces::refusedRenameKeepsSiteOpen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("emptyField");
    QTest::addColumn<int>("saveAnswer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("saveQuestions");

    QTest::newRow("folder of that name") << "Taken" << QString() << int(QDialogButtonBox::No)
                                         << QStringList(QStringLiteral("Connexion name already exists !")) << 0;
    QTest::newRow("invalid name") << "a|b" << QString() << int(QDialogButtonBox::No)
                                  << QStringList(QStringLiteral("name is not valid")) << 0;
    QTest::newRow("cancel at the save question") << "Elsewhere" << QString() << int(QDialogButtonBox::Cancel)
                                                 << QStringList() << 1;
    // Refused after the name has passed: the folder must not have moved yet.
    const QStringList empty{QCoreApplication::translate("QDialog", "validation:Field can't be empty")};
    QTest::newRow("empty login") << "Elsewhere" << "leGeneralManualLogin" << int(QDialogButtonBox::No) << empty << 0;
    QTest::newRow("empty host") << "Elsewhere" << "leGeneralManualHost" << int(QDialogButtonBox::No) << empty << 0;
}

void tst_MainWindowWebSpaces::refusedRenameKeepsSiteOpen()
{
    QFETCH(QString, typed);
    QFETCH(QString, emptyField);
    QFETCH(int, saveAnswer);
    QFETCH(QStringList, messages);
    QFETCH(int, saveQuestions);

    const QString user = QStringLiteral("Kept ") + QTest::currentDataTag();
    auto window = startEditing(user);
    QVERIFY(window);
    ApplicationSettings *settings = ApplicationSettings::instance();
    QVERIFY(QDir().mkpath(settings->getUserFolder(QStringLiteral("Taken"))));
    const QMap<QString, QByteArray> contents = folderContents(settings->getUserFolder(user));
    const QString recent = settings->getRecentUser();
    const QByteArray settingsFile = readFileBytes(settings->getSettingsFilePath());
    answers.typedName = typed;
    answers.emptyField = emptyField;
    answers.saveAnswer = saveAnswer;

    QVERIFY(!window->editCurrentUser());
    QCOMPARE(answers.messages, messages);
    QCOMPARE(answers.saveQuestions.size(), saveQuestions);
    QVERIFY(!answers.hostingAccepted);
    QCOMPARE(folderContents(settings->getUserFolder(user)), contents);
    QVERIFY(!QFileInfo::exists(settings->getUserFolder(QStringLiteral("Elsewhere"))));
    QCOMPARE(settings->getRecentUser(), recent);
    QCOMPARE(readFileBytes(settings->getSettingsFilePath()), settingsFile);
    QVERIFY(settings->getUserSettings(user, false));
    QCOMPARE(settings->getUserSettings(user, false)->getName(), user);
    QVERIFY(siteOpenIn(user));
    QCOMPARE(window->getView()->getScene()->components.size(), 1);
    QCOMPARE(UserSession::instance().getUserName(), user);
    answers.saveAnswer = QDialogButtonBox::No;
    window->close();
}

void tst_MainWindowWebSpaces::okKeepsThePageAndLanguage_data()
{
    QTest::addColumn<bool>("rename");
    QTest::newRow("same name") << false;
    QTest::newRow("renamed") << true;
}

// OK in the hosting dialog leaves the editor on the page and in the language it showed; a rename,
// which closes the site to move its folder, opens it again there.
void tst_MainWindowWebSpaces::okKeepsThePageAndLanguage()
{
    QFETCH(bool, rename);
    const QString user = rename ? QStringLiteral("Languages before") : QStringLiteral("Languages");
    makeWebSpace(user, 1);
    const QString site = siteFolder(user, 1);
    copyFixtureSite(site);
    // The fixture site in English and French; its second page is multilingual.
    QFile project(site + QStringLiteral("web_project.xml"));
    QVERIFY(project.open(QIODevice::ReadOnly));
    QByteArray xml = project.readAll();
    project.close();
    QVERIFY(xml.contains("<OBJECT val=\"de\"/>"));
    xml.replace("<OBJECT val=\"de\"/>", "<OBJECT val=\"fr\"/>");
    QVERIFY(project.open(QIODevice::WriteOnly | QIODevice::Truncate));
    project.write(xml);
    project.close();
    const QString second = QStringLiteral("2.wpml");

    answers.user = user;
    auto window = std::make_unique<MainWindow>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->getView()->currentPage() != nullptr, 10000);
    WysiwygTessalineView *view = window->getView();
    QVERIFY(WebProject::currentProject()->openPage(second, true));
    QTRY_COMPARE(view->currentPage() ? view->currentPage()->fileName() : QString(), second);
    QAction *french = nullptr;
    for (QAction *action : window->findChild<MultilanguageToolBar *>()->findChildren<QAction *>()) {
        if (action->data().toString() == QLatin1String("fr"))
            french = action;
    }
    QVERIFY(french && french->isEnabled());
    french->trigger();
    QCOMPARE(view->getCurrentLangCode(), QStringLiteral("fr"));
    // Work in progress on the page.
    window->getForm()->actionVrenkDataText->trigger();
    QVERIFY(view->isModified());

    answers.typedName = rename ? QStringLiteral("Languages after") : user;
    answers.saveAnswer = QDialogButtonBox::Yes;
    QSignalSpy closed(WebProject::currentProject(), &WebProject::sig_project_closed);
    QVERIFY(window->editCurrentUser());
    // A site opened again would be on its way by now (its opening waits 10 ms).
    QTest::qWait(100);
    QVERIFY(answers.hostingAccepted);
    const QString now = rename ? QStringLiteral("Languages after") : user;
    QCOMPARE(UserSession::instance().getUserName(), now);
    QTRY_VERIFY(siteOpenIn(now));
    QTRY_COMPARE(WebProject::currentProject()->currentPageName(), second);
    QTRY_COMPARE(view->currentPage() ? view->currentPage()->fileName() : QString(), second);
    QCOMPARE(view->getCurrentLangCode(), QStringLiteral("fr"));
    QCOMPARE(window->getEditedLanguage(), QStringLiteral("fr"));
    QCOMPARE(view->getScene()->components.size(), 1);
    if (rename) {
        // The move needed the page saved first.
        QCOMPARE(answers.saveQuestions.size(), 1);
    } else {
        // Nothing was closed: no question, and the work in progress is as it was.
        QCOMPARE(closed.count(), 0);
        QCOMPARE(answers.saveQuestions.size(), 0);
        QVERIFY(view->isModified());
    }
    answers.saveAnswer = QDialogButtonBox::No;
    window->close();
}

QV_TEST_MAIN(tst_MainWindowWebSpaces)
#include "tst_MainWindowWebSpaces.moc"
