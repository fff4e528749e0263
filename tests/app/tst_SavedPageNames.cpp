// What the user does to the page lists in the window (a page or a master added and named, a page
// renamed, a page duplicated) offers Save, shows in the title, and is on disk once Save was
// pressed: the page list holds the names, also when the program is killed right after Save.
//
// The test runs itself as the killed program: with QV_NAMES_CHILD set it opens the site, makes
// the change named there, saves and kills itself.

#include "app/MainWindow.h"
#include "app/ProgramServices.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "properties/WebPageSelectorControl.h"
#include "publishing/UserSession.h"
#include "references/VirtualDirectory.h"
#include "references/VirtualFolderNode.h"
#include "resources/ResourcesPagesTreeView.h"
#include "widgets/StylizedMessageBox.h"

#include "support/FileBytes.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/LeftProcesses.h"
#include "support/OwnHome.h"
#include "support/ProcessWait.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

const QString kUser = QStringLiteral("demo");
const QString kPage = QStringLiteral("1.wpml");
const QString kMaster = QStringLiteral("Model.wtml");
const char *const kChildVariable = "QV_NAMES_CHILD";

QString site()
{
    return siteFolder(kUser, 1);
}

// The name the page list on disk gives that page or master; empty when it does not list it.
QString listedName(const QString &key)
{
    const QString tree = WebPageData::isTemplateFileName(key) ? WebProject::templatesTreeName : WebProject::pagesTreeName;
    VirtualDirectory list;
    list.load(site() + QStringLiteral("web_pages/$virtual_dir_") + tree + QStringLiteral(".xml"));
    for (const VirtualFileRecord &record : list.files()) {
        if (record.name() == key)
            return record.vName();
    }
    return QString();
}

bool openWindow(std::unique_ptr<MainWindow> &window)
{
    window = std::make_unique<MainWindow>();
    window->show();
    return QTest::qWaitFor([&window] { return window->getView() && window->getView()->currentPage(); },
                           QvTest::stateWait(15000));
}

QAction *saveCommand(MainWindow *window)
{
    return window->getForm()->actionSave_page;
}

ResourcesPagesTreeView *treeOf(MainWindow *window, const QString &key)
{
    WebPageSelectorControl *panel = window->getPagePanel();
    return WebPageData::isTemplateFileName(key) ? panel->getTemplatesTree() : panel->getPagesTree();
}

// Types the name into the tree's open editor, as the user does, and ends with Return.
bool typeName(ResourcesPagesTreeView *tree, const QString &name)
{
    if (!QTest::qWaitFor([tree] { return tree->isEditing() && tree->findChild<QLineEdit *>(); },
                         QvTest::stateWait(5000)))
        return false;
    auto *editor = tree->findChild<QLineEdit *>();
    editor->selectAll();
    QTest::keyClicks(editor, name);
    QTest::keyClick(editor, Qt::Key_Return);
    return QTest::qWaitFor([tree] { return !tree->isEditing(); }, QvTest::stateWait(5000));
}

// Makes the item of that key the tree's current one, the tree having the keyboard focus.
bool selectInTree(ResourcesPagesTreeView *tree, const QString &key)
{
    VirtualTreeViewItem *item = tree->findItem(key);
    if (!item)
        return false;
    tree->setFocus(Qt::OtherFocusReason);
    tree->setCurrentItem(item);
    WebProject *project = WebProject::currentProject();
    return QTest::qWaitFor([project, key] { return project->currentPageName() == key; }, QvTest::stateWait(5000));
}

// The change of that kind, made with the window's commands and keys; the key of the page or
// master that takes the name, empty when it could not be made.
QString makeChange(MainWindow *window, const QString &change, const QString &name)
{
    WebPageSelectorControl *panel = window->getPagePanel();
    WebProject *project = WebProject::currentProject();
    QSignalSpy created(project, &WebProject::sig_new_page);
    QString key;
    ResourcesPagesTreeView *tree = nullptr;
    if (change == QLatin1String("new page") || change == QLatin1String("new master")) {
        const bool master = change == QLatin1String("new master");
        (master ? panel->newTemplateAction() : panel->newPageAction())->trigger();
        if (created.count() != 1)
            return QString();
        key = created.first().at(0).toString();
        tree = treeOf(window, key);
    } else if (change.startsWith(QLatin1String("duplicate"))) {
        const QString source = change.endsWith(QLatin1String("master")) ? kMaster : kPage;
        tree = treeOf(window, source);
        if (!selectInTree(tree, source))
            return QString();
        tree->getDuplicateAction()->trigger();
        if (created.count() != 1)
            return QString();
        key = created.first().at(0).toString();
    } else {
        key = kPage;
        tree = treeOf(window, key);
        if (!selectInTree(tree, key))
            return QString();
        if (change == QLatin1String("rename with F2"))
            QTest::keyClick(tree, Qt::Key_F2);
        else
            tree->getRenameAction()->trigger();
    }
    return typeName(tree, name) ? key : QString();
}

[[noreturn]] void killHere()
{
    writeFileBytes(qEnvironmentVariable("QV_NAMES_MARK"), "saved");
    ::raise(SIGKILL);
    std::abort();
}

// The killed program: opens the site, makes the change, saves and dies.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    prepareMainWindowProgram();
    const QStringList request = qEnvironmentVariable(kChildVariable).split(QLatin1Char(':'));
    int choices = 0;
    ModalAnswers answers([&](QDialog *dialog) -> int {
        int result = 0;
        if (answerStartDialog(dialog, kUser, choices, result))
            return result;
        return QDialog::Rejected;
    });
    std::unique_ptr<MainWindow> window;
    if (!openWindow(window))
        return 2;
    const QString key = makeChange(window.get(), request.value(0), request.value(1));
    if (key.isEmpty() || !saveCommand(window.get())->isEnabled())
        return 3;
    writeFileBytes(qEnvironmentVariable("QV_NAMES_KEY"), key.toUtf8());
    saveCommand(window.get())->trigger();
    killHere();
}

} // namespace

class tst_SavedPageNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveWritesTheNames_data() { changeRows(); }
    void saveWritesTheNames();
    void namesOutliveAKillAfterSave_data() { changeRows(); }
    void namesOutliveAKillAfterSave();
    void quittingAsksAboutAnUnsavedName_data();
    void quittingAsksAboutAnUnsavedName();
    void newHomePageIsWrittenAtOnce();
    void newFolderInThePageListWaitsForSave();

private:
    // The changes of the page lists, each with the name the user types.
    static void changeRows();
    void startProgram();

    std::unique_ptr<TempHome> home;
    std::unique_ptr<ModalAnswers> handler;
    std::unique_ptr<MainWindow> window;
    std::function<int(StylizedMessageBox *)> answerBox;
    QStringList questions;
};

void tst_SavedPageNames::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_SavedPageNames::init()
{
    questions.clear();
    answerBox = nullptr;
    makeWebSpace(kUser, 1);
    FileSystemUtil::removeDirectory(site(), true);
    copyFixtureSite(site());
}

void tst_SavedPageNames::cleanup()
{
    window.reset();
    handler.reset();
    WebProject::setCurrentProject(nullptr);
    UserSession::instance().clear();
}

void tst_SavedPageNames::startProgram()
{
    int choices = 0;
    handler = std::make_unique<ModalAnswers>([this, choices](QDialog *dialog) mutable -> int {
        int result = 0;
        if (answerStartDialog(dialog, kUser, choices, result))
            return result;
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            questions << box->mainText();
            return answerBox ? answerBox(box) : int(QDialogButtonBox::Cancel);
        }
        return QDialog::Rejected;
    });
    ApplicationSettings::instance()->setRecentUser(QString());
    QVERIFY(openWindow(window));
}

void tst_SavedPageNames::changeRows()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("name");
    QTest::newRow("new page") << "new page" << "Contact us";
    QTest::newRow("rename with F2") << "rename with F2" << "About us";
    QTest::newRow("rename from the list's menu") << "rename" << "Our team";
    QTest::newRow("new master") << "new master" << "Footer";
    QTest::newRow("duplicate a page") << "duplicate page" << "Copy of one";
    QTest::newRow("duplicate a master") << "duplicate master" << "Second model";
}

// Each change offers Save and marks the title, also once another page is shown; Save writes the
// name into the page list and is then greyed again.
void tst_SavedPageNames::saveWritesTheNames()
{
    QFETCH(QString, change);
    QFETCH(QString, name);
    startProgram();
    QAction *save = saveCommand(window.get());
    QVERIFY(!save->isEnabled());
    QVERIFY(!window->isWindowModified());

    const QString key = makeChange(window.get(), change, name);
    QVERIFY(!key.isEmpty());
    QCOMPARE(treeOf(window.get(), key)->findItem(key)->text(0), name);
    QVERIFY(save->isEnabled());
    QVERIFY(window->isWindowModified());
    QVERIFY(window->windowTitle().contains(QLatin1String("[*]")));
    QVERIFY(listedName(key) != name);

    // Another page shown: the site's change is still there to save, with no question on the way.
    const QString other = key == kHome ? kPage : kHome;
    QVERIFY(selectInTree(treeOf(window.get(), other), other));
    QVERIFY(save->isEnabled());
    QVERIFY(window->isWindowModified());
    QCOMPARE(questions, QStringList());

    save->trigger();
    QCOMPARE(listedName(key), name);
    QVERIFY(!save->isEnabled());
    QVERIFY(!window->isWindowModified());
}

// Killed right after Save, the program leaves the names on disk: the site opens again with them.
void tst_SavedPageNames::namesOutliveAKillAfterSave()
{
    QFETCH(QString, change);
    QFETCH(QString, name);
    const QString mark = home->home() + QStringLiteral("/killed");
    const QString keyFile = home->home() + QStringLiteral("/key");
    QFile::remove(mark);
    QFile::remove(keyFile);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), change + QLatin1Char(':') + name);
    environment.insert(QStringLiteral("QV_NAMES_MARK"), mark);
    environment.insert(QStringLiteral("QV_NAMES_KEY"), keyFile);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QvTest::startHelper(child, QCoreApplication::applicationFilePath(), {});
    QVERIFY(QvTest::waitForStart(child));
    QVERIFY(QvTest::waitForProcess(child));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(readFileBytes(mark), QByteArray("saved"));
    const QString key = QString::fromUtf8(readFileBytes(keyFile));
    QVERIFY(!key.isEmpty());

    startProgram();
    VirtualTreeViewItem *item = treeOf(window.get(), key)->findItem(key);
    QVERIFY(item);
    QCOMPARE(item->text(0), name);
    QVERIFY(!saveCommand(window.get())->isEnabled());
    // Nothing of a list's write is left beside it.
    const QStringList beside = QDir(site() + QStringLiteral("web_pages")).entryList({QStringLiteral("$virtual_dir_*")}, QDir::Files);
    for (const QString &file : beside)
        QVERIFY2(file.endsWith(QLatin1String(".xml")), qPrintable(file));
}

void tst_SavedPageNames::quittingAsksAboutAnUnsavedName_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Cancel keeps the window") << int(QDialogButtonBox::Cancel) << false;
    QTest::newRow("Yes saves and quits") << int(QDialogButtonBox::Yes) << true;
}

// A name not saved yet is asked about at Quit, as a changed page is.
void tst_SavedPageNames::quittingAsksAboutAnUnsavedName()
{
    QFETCH(int, button);
    QFETCH(bool, closed);
    startProgram();
    answerBox = [button](StylizedMessageBox *box) {
        box->buttonBox()->button(QDialogButtonBox::StandardButton(button))->click();
        return box->result();
    };
    QVERIFY(!makeChange(window.get(), QStringLiteral("rename"), QStringLiteral("About us")).isEmpty());
    QVERIFY(window->getView()->currentPage());
    QVERIFY(!window->getView()->isModified());

    QCOMPARE(window->close(), closed);
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.first(),
             QCoreApplication::translate("WysiwygTessalineView", "msgbox_confirm_save_changes_before_close_site"));
    if (closed) {
        QCOMPARE(listedName(kPage), QStringLiteral("About us"));
    } else {
        QVERIFY(window->isVisible());
        QVERIFY(saveCommand(window.get())->isEnabled());
        QVERIFY(listedName(kPage) != QLatin1String("About us"));
    }
}

// Another home page rewrites every page at once, and the site's file that names it with them.
void tst_SavedPageNames::newHomePageIsWrittenAtOnce()
{
    startProgram();
    answerBox = [](StylizedMessageBox *box) {
        box->buttonBox()->button(QDialogButtonBox::Yes)->click();
        return box->result();
    };
    QVERIFY(selectInTree(window->getPagePanel()->getPagesTree(), kPage));
    window->getPagePanel()->setHomePage();
    QCOMPARE(questions.size(), 1);
    QCOMPARE(WebProject::currentProject()->projectContext().homePage(), kPage);
    QVERIFY(!saveCommand(window.get())->isEnabled());

    WebProject stored;
    QVERIFY(stored.open(site(), false));
    QCOMPARE(stored.projectContext().homePage(), kPage);
}

// A folder made in the page list is a change of the list like a name: Save writes it.
void tst_SavedPageNames::newFolderInThePageListWaitsForSave()
{
    startProgram();
    ResourcesPagesTreeView *tree = window->getPagePanel()->getPagesTree();
    const auto storedFolders = [] {
        VirtualFolderNode stored;
        stored.load(WebProject::pagesTreeName, site() + QStringLiteral("web_pages/"), QStringLiteral("*.wpml"),
                    QDir::Files);
        QStringList names;
        for (VirtualFolderNode *child = stored.firstChild(); child; child = child->nextSibling()) {
            if (child->isFolder())
                names << child->name();
        }
        return names;
    };
    QCOMPARE(storedFolders(), QStringList());
    tree->getNewFolderAction()->trigger();
    const auto *made = static_cast<VirtualTreeViewItem *>(tree->currentItem());
    QVERIFY(made && made->isFolder());
    QVERIFY(saveCommand(window.get())->isEnabled());
    QVERIFY(window->isWindowModified());
    saveCommand(window.get())->trigger();
    QCOMPARE(storedFolders(), QStringList{made->text(0)});
    QVERIFY(!saveCommand(window.get())->isEnabled());
}

int main(int argc, char **argv)
{
    QvTest::watchDescendants();
    const QvTest::OwnHome home;
    installProgramServices();
    if (qEnvironmentVariableIsSet(kChildVariable))
        return QvTest::endLeftProcesses("app_tst_SavedPageNames", runChild(argc, argv));
    // The test object and its servers go before what is left is looked at.
    int result = 0;
    {
        QApplication app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        tst_SavedPageNames test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    return QvTest::endLeftProcesses("app_tst_SavedPageNames", result);
}

#include "tst_SavedPageNames.moc"
