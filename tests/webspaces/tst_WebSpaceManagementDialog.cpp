/*
 * Drives the web space manager dialog through its buttons, keys and a few protected slots, and
 * compares the tree, the log and the files on disk with what is expected. One host list, written
 * in initTestCase, serves the local folder and a type without a back end; FTP spaces point at a
 * test server that each test starts itself. init() gives every test an empty local folder, a new
 * server object and a handler that answers confirmation boxes and records their text. A test opens
 * a dialog with one of the open functions, waits with idleIn() for the listing, and moves on with
 * enter(). Listings and removals finish later than the click that starts them, so each step has to
 * wait before it reads the result.
 */
#include "webspaces/WebSpaceManagementDialog.h"

#include "ui_WebSpaceManagementDialog.h"

#include "model/WebProject.h"
#include "model/WebPageData.h"
#include "publishing/SitePublicationSettings.h"
#include "util/FileSystemUtil.h"
#include "webspaces/WebSpaceManagementTreeView.h"
#include "widgets/StylizedMessageBox.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/HostFolderTree.h"
#include "support/HostListFixture.h"
#include "support/ModalAnswers.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

namespace {

// The dialog with its protected slots in reach.
class Manager : public WebSpaceManagementDialog
{
public:
    using WebSpaceManagementDialog::WebSpaceManagementDialog;
    using WebSpaceManagementDialog::analyze;
    using WebSpaceManagementDialog::asyncVFS_infosReceived;
    using WebSpaceManagementDialog::onClearLog;
    using WebSpaceManagementDialog::postAnalyze;
    using WebSpaceManagementDialog::postAnalyzeIndexFile;
};

// Makes a page that the dialog recognises as generated. The marker comes from WebPageData, so the
// pages follow the application's own text, and the argument lands inside the head, where a refresh
// tag belongs. Some tests use the page's length to work out an expected size.
QByteArray generatedPage(const QByteArray &head = QByteArray())
{
    return "<html><head>\n" + WebPageData::generatorMarker().toLatin1() + "\n" + head + "</head><body></body></html>";
}

// One row as "name|size", the size left off when the row has none.
QStringList rows(const Manager &dialog)
{
    QStringList result;
    // Top-level items are enough: the list is flat, with one item for each row.
    const QTreeWidget *tree = dialog.form()->list_widget_box;
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        const QTreeWidgetItem *item = tree->topLevelItem(index);
        const QVariant size = item->data(2, Qt::DisplayRole);
        // Column 1 holds the name and column 2 the size as shown. A folder gives "www", a file of
        // one byte "file.txt|1 B".
        result << item->text(1) + (size.toString().isEmpty() ? QString() : QLatin1Char('|') + size.toString());
    }
    return result;
}

// Finds a row by the exact text of its name column, as displayed: a redirecting page is
// "index.html (site/index.html)", not "index.html". Gives null when there is none and the first
// when there are several. The pointer dies when the tree is rebuilt, so it must not be kept across
// a listing. The cast relies on the tree holding WebSpaceManagementTreeItem objects only.
WebSpaceManagementTreeItem *row(const Manager &dialog, const QString &text)
{
    const QList<QTreeWidgetItem *> found = dialog.form()->list_widget_box->findItems(text, Qt::MatchExactly, 1);
    return found.isEmpty() ? nullptr : static_cast<WebSpaceManagementTreeItem *>(found.first());
}

// Splitting an empty text would give a list with one empty string, so an empty log is turned into
// an empty list first. A message with line breaks in it takes up several entries.
QStringList logLines(const Manager &dialog)
{
    const QString text = dialog.form()->edit_log->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// One listing entry as a server would report it. The fourth value is the full path, with a slash
// at the end for folders: entry("a", true, false) gets "/w/a/". The size is always 10, which
// explains the "10 B" and "20 B" in the expected rows. With dir and file both false the entry is
// of neither kind.
UrlInfo entry(const QString &name, bool dir, bool file, const QString &owner = QStringLiteral("www-data"))
{
    return UrlInfo(name, 0644, owner, QStringLiteral("/w/") + name + (dir ? QStringLiteral("/") : QString()), 10,
                   QDateTime(), QDateTime(), dir, file, false, true, true, false);
}

// What a classified entry became: "name=owner", "name:set aside" or "name:no row".
QStringList classified(const Manager &dialog)
{
    QStringList result;
    for (const UrlInfo &info : dialog.currentEntryList())
        result << info.name() + QLatin1Char('=') + info.owner();
    // A page can be in both lists: once read, index.html shows up with its new owner and still as
    // "index.html:set aside".
    for (const UrlInfo &info : dialog.indexEntryList())
        result << info.name() + QStringLiteral(":set aside");
    return result;
}

// Writes the file, making its folder first.
void putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    // QVERIFY2 leaves only this helper. The failure is recorded, but the calling test goes on to
    // its next line.
    QVERIFY2(writeFileBytes(path, bytes), qPrintable(path));
}

} // namespace

// The web space manager against a local folder and a real FTP server.
class TestWebSpaceManagementDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void browseLocalFolder();
    void navigation_data();
    void navigation();
    void failedListingKeepsTheShownFolder();
    void classification_data();
    void classification();
    void removal();
    void removalRefused_data();
    void removalRefused();
    void removalOfLinks_data();
    void removalOfLinks();
    void removalOverFtp();
    void linksAndDotFilesOnHostServers_data();
    void linksAndDotFilesOnHostServers();
    void stalledServer();
    void refusedTlsLoginIsTheLogins();
    void typeWithoutBackEnd();
    void accountInformation_data();
    void accountInformation();
    void picture();

private:
    std::unique_ptr<Manager> openLocal();
    // knownTls: the web space's server protected its login with TLS before.
    std::unique_ptr<Manager> openFtp(bool knownTls = false);
    std::unique_ptr<Manager> openType1();
    bool idleIn(Manager &dialog, const QString &folder);
    void enter(Manager &dialog, const QString &name);

    // Holds the host list and is kept apart from the local web space, which init() empties before
    // every test.
    QTemporaryDir hostDir;
    // The local web space. Its path is written into the host list, so it has to stay the same for
    // the whole run.
    std::unique_ptr<QTemporaryDir> space;
    std::unique_ptr<HostListFixture> hosts;
    // New for every test. It is not running until a test calls start(), and openFtp() reads its
    // port, so start() comes first.
    std::unique_ptr<FtpTestServer> server;
    // Stands in for the user whenever a modal dialog opens; without it a confirmation box would
    // block the test.
    std::unique_ptr<ModalAnswers> modal;
    // Path of the local web space with a slash at the end, the form in which currentFolderPath()
    // reports folders.
    QString root;
    // One entry for each confirmation box, as "title|main text|info text|extra text". Tests use
    // its size to tell whether the user was asked.
    QStringList questions;
    // The standard button to press in the next confirmation box. It is read when the box opens, so
    // a test can change it between two steps.
    int answer = QDialogButtonBox::Yes;
};

void TestWebSpaceManagementDialog::initTestCase()
{
    // The host list is read once per run: the local-folder host points at a folder made here.
    space = std::make_unique<QTemporaryDir>();
    QVERIFY(space->isValid());
    root = space->path() + QLatin1Char('/');
    const QString list = hostDir.filePath(QStringLiteral("host_config.xml"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two hosts: "folder", whose address is the local folder made above, and "apple_dot_mac",
    // which openType1() uses to get a web space of type 1.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<host_config><host_items>"
               "<OBJECT><enabled val=\"true\"/><code val=\"folder\"/>"
               "<url_root_publication_server val=\"folder\"/>"
               "<url_root_internet_adress val=\"" + space->path().toUtf8() + "\"/></OBJECT>"
               "<OBJECT><enabled val=\"true\"/><code val=\"apple_dot_mac\"/>"
               "<url_root_publication_server val=\"http://disk.example/\"/>"
               "<url_root_internet_adress val=\"http://web.example/\"/></OBJECT>"
               "</host_items></host_config>\n");
    // Closing writes out what QFile still buffers; the fixture is given the path only afterwards
    // and finds a complete list.
    file.close();
    hosts = std::make_unique<HostListFixture>(list);
    QVERIFY(hosts->isValid());
}

void TestWebSpaceManagementDialog::init()
{
    questions.clear();
    answer = QDialogButtonBox::Yes;
    // Called for each modal dialog. The lambda reads members of this object, which is why
    // cleanup() drops it before the next test sets up its own.
    modal = std::make_unique<ModalAnswers>([this](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            questions << box->windowTitle() + QLatin1Char('|') + box->mainText() + QLatin1Char('|') + box->infoText()
                             + QLatin1Char('|') + box->extraText();
            // Clicking the real button takes the box through its normal way of closing. button()
            // gives null when the box has no such button, and then only the returned value counts.
            if (QAbstractButton *button = box->buttonBox()->button(QDialogButtonBox::StandardButton(answer)))
                button->click();
            return answer;
        }
        // Any other modal dialog is turned away and leaves no trace in the questions.
        return int(QDialog::Rejected);
    });
    server = std::make_unique<FtpTestServer>();
    // A fresh tree for every test.
    QDir(root).removeRecursively();
    // The folder is made again under the same path, since the host list read at the start of the
    // run names it.
    QDir().mkpath(root);
}

// Runs after each test, also after a failed or skipped one. The dialogs are local to the tests and
// already destroyed, so none is still talking to the server when it goes.
void TestWebSpaceManagementDialog::cleanup()
{
    server.reset();
    modal.reset();
}

// Opens the dialog on the local folder and returns at once, before a listing has to be there;
// callers wait with idleIn(). The result is null when the web space cannot be built from the host
// code.
std::unique_ptr<Manager> TestWebSpaceManagementDialog::openLocal()
{
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("folder");
    WebSpace webSpace;
    if (!webSpace.build(QStringLiteral("U"), settings))
        return nullptr;
    auto dialog = std::make_unique<Manager>(nullptr, webSpace, WebSiteEntry());
    dialog->show();
    return dialog;
}

// Opens the dialog on the test server, starting at "/". The port, user and password are taken from
// the server at this moment.
std::unique_ptr<Manager> TestWebSpaceManagementDialog::openFtp(bool knownTls)
{
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("custom");
    settings.ftp_settings.host = QStringLiteral("127.0.0.1");
    settings.ftp_settings.port = server->port;
    settings.ftp_settings.login = server->user;
    settings.ftp_settings.password.setValue(server->password);
    settings.ftp_settings.path = QStringLiteral("/");
    // Makes the settings claim that an earlier login was protected; refusedTlsLoginIsTheLogins()
    // uses it against a server that offers no TLS.
    settings.ftp_settings.uses_tls = knownTls;
    WebSpace webSpace;
    if (!webSpace.build(QStringLiteral("U"), settings))
        return nullptr;
    auto dialog = std::make_unique<Manager>(nullptr, webSpace, WebSiteEntry());
    dialog->show();
    return dialog;
}

// Opens a web space whose type has no working back end, so its worker ends by itself. That leaves
// a dialog whose slots can be called directly with made-up data. The check of the type makes a
// changed host list show up here as null, not as odd results later.
std::unique_ptr<Manager> TestWebSpaceManagementDialog::openType1()
{
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("apple_dot_mac");
    WebSpace webSpace;
    if (!webSpace.build(QStringLiteral("U"), settings) || webSpace.getType() != 1)
        return nullptr;
    auto dialog = std::make_unique<Manager>(nullptr, webSpace, WebSiteEntry());
    dialog->show();
    return dialog;
}

// True once the dialog is at rest, shows the given folder and has at least one row. A root without
// entries has no ".." row either and would time out, so tests put something into the folder before
// they open it.
bool TestWebSpaceManagementDialog::idleIn(Manager &dialog, const QString &folder)
{
    const bool ok = waitUntil([&] {
        return dialog.isIdle() && dialog.currentFolderPath() == folder
               && dialog.form()->list_widget_box->topLevelItemCount() > 0;
    });
    // On a timeout the state is printed, since the bare false that the caller checks would not
    // tell whether the path, the work or the rows were wrong.
    if (!ok)
        qWarning() << "shown:" << dialog.currentFolderPath() << "busy:" << dialog.isBusy() << rows(dialog)
                   << logLines(dialog);
    return ok;
}

// Opens the named row with the Open button and returns without waiting for the new listing; the
// caller follows with idleIn() for the folder it expects. As in putFile(), a failed check leaves
// only this helper.
void TestWebSpaceManagementDialog::enter(Manager &dialog, const QString &name)
{
    // Every removal lists the folder again: the last of those listings must have come.
    QVERIFY(waitUntil([&] { return dialog.isIdle(); }));
    WebSpaceManagementTreeItem *item = row(dialog, name);
    QVERIFY2(item, qPrintable(name));
    // Making the row current also selects it, and Open works from there.
    dialog.form()->list_widget_box->setCurrentItem(item);
    QTest::mouseClick(dialog.form()->but_open_dir, Qt::LeftButton);
}

void TestWebSpaceManagementDialog::form()
{
    // One file, so that the listing has a row and idleIn() at the end can succeed.
    putFile(root + QStringLiteral("a.txt"), "a");
    auto dialog = openLocal();
    QVERIFY(dialog);
    const Ui::WebSpaceManagementDialog *ui = dialog->form();
    QCOMPARE(dialog->size(), QSize(569, 573));
    QCOMPARE(ui->but_open_dir->text(), QStringLiteral("Open"));
    QCOMPARE(ui->but_remove->text(), QStringLiteral("Remove"));
    QCOMPARE(ui->pbAbort->text(), QStringLiteral("Abort"));
    QCOMPARE(ui->list_widget_box->headerItem()->text(1), QStringLiteral("col:name"));
    QCOMPARE(ui->list_widget_box->columnWidth(0), 30);
    QCOMPARE(ui->list_widget_box->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(ui->edit_log->maximumHeight(), 150);
    const QPalette palette = ui->edit_log->palette();
    // The colours differ by state, so active, inactive and disabled are each sampled: the log is
    // white on black while active.
    QCOMPARE(palette.color(QPalette::Active, QPalette::Base), QColor(0, 0, 0));
    QCOMPARE(palette.color(QPalette::Active, QPalette::Text), QColor(255, 255, 255));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight), QColor(236, 233, 216));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor(118, 116, 108));
    QVERIFY(!ui->lLogo->pixmap().isNull());
    // Waiting here means the dialog is destroyed at rest and not in the middle of its first
    // listing.
    QVERIFY(idleIn(*dialog, root));
}

void TestWebSpaceManagementDialog::browseLocalFolder()
{
    const QString www = root + QStringLiteral("www/");
    // Names on both sides of the rule: lower-case prefixes that count as generated, and
    // "Tessaline_Private", whose capital letter keeps it an ordinary folder.
    for (const char *folder : {"site", "vrenk_market_shop_abc", "tessaline_files", "Tessaline_Private", "Zeta", "alpha"})
        QVERIFY(QDir().mkpath(www + QLatin1String(folder)));
    putFile(www + QStringLiteral("index.html"),
                              generatedPage("<meta http-equiv=\"refresh\" CONTENT=\"0;URL=site/index.html\">"));
    // A second page that differs only in letter case, which needs a case-sensitive file system. It
    // carries the marker too, yet is expected to stay unmarked, because index pages are picked by
    // exact name.
    putFile(www + QStringLiteral("INDEX.HTML"), generatedPage());
    putFile(www + QStringLiteral("notes.txt"), QByteArray(2000, 'n'));
    // Two generated files and an index page, which end up as one group row. Its size is the sum:
    // 1000 + 1000 bytes plus the length of the page.
    putFile(www + QStringLiteral("site/dalvorinthe.js"), QByteArray(1000, 'd'));
    putFile(www + QStringLiteral("site/kx_emarket.js"), QByteArray(1000, 'k'));
    putFile(www + QStringLiteral("site/index.html"), generatedPage());

    auto dialog = openLocal();
    QVERIFY(idleIn(*dialog, root));
    QCOMPARE(rows(*dialog), QStringList{"www"});
    enter(*dialog, QStringLiteral("www"));
    QVERIFY(idleIn(*dialog, www));

    // The index page is read after the listing shows, then the tree is rebuilt.
    const QStringList expected{"..", "Tessaline_Private", "Zeta", "alpha", "site", "tessaline_files",
                               "vrenk_market_shop_abc", "INDEX.HTML|" + FileSystemUtil::formatSize(generatedPage().size()),
                               "index.html (site/index.html)|" + FileSystemUtil::formatSize(QFileInfo(www + "index.html").size()),
                               "notes.txt|1.95 kB"};
    // The order is the parent link, then folders, then files, with capitals before small letters,
    // so "Zeta" comes before "alpha". The 2000 bytes of notes.txt show as 1.95 kB, that is 2000 /
    // 1024.
    QTRY_COMPARE_WITH_TIMEOUT(rows(*dialog), expected, 10000);

    // QIcon has no comparison operator. Equal cache keys mean that two rows share the same icon,
    // so the keys tell generated folders from plain ones.
    const qint64 plainFolder = row(*dialog, QStringLiteral("alpha"))->icon(0).cacheKey();
    const qint64 siteFolder = row(*dialog, QStringLiteral("tessaline_files"))->icon(0).cacheKey();
    QVERIFY(plainFolder != siteFolder);
    QCOMPARE(row(*dialog, QStringLiteral("vrenk_market_shop_abc"))->icon(0).cacheKey(), siteFolder);
    for (const char *plain : {"Tessaline_Private", "Zeta", "site"})
        QCOMPARE(row(*dialog, QLatin1String(plain))->icon(0).cacheKey(), plainFolder);
    WebSpaceManagementTreeItem *redirect = row(*dialog, QStringLiteral("index.html (site/index.html)"));
    // The target is the tooltip of all three columns, so it shows wherever the mouse rests on the
    // row.
    for (int column = 0; column < 3; ++column)
        QCOMPARE(redirect->toolTip(column), QStringLiteral("site/index.html"));
    QVERIFY(redirect->isMarked());
    QVERIFY(!row(*dialog, QStringLiteral("INDEX.HTML"))->isMarked());
    QVERIFY(row(*dialog, QStringLiteral("INDEX.HTML"))->icon(0).cacheKey()
            != redirect->icon(0).cacheKey());
    // The parent link carries the path of the folder above in its group field; opening ".." goes
    // by that.
    QCOMPARE(row(*dialog, QStringLiteral(".."))->urlInfo().group(), root);

    enter(*dialog, QStringLiteral("site"));
    QVERIFY(idleIn(*dialog, www + QStringLiteral("site/")));
    // The group counts three files only after index.html has been read and recognised, hence the
    // repeated comparison in place of a single one.
    QTRY_COMPARE_WITH_TIMEOUT(rows(*dialog),
                              (QStringList{"..", "group of 3 tessaline files|"
                                                     + FileSystemUtil::formatSize(2000 + generatedPage().size())}),
                              10000);
    // The group row is no folder: opening it does nothing.
    dialog->form()->list_widget_box->setCurrentItem(row(*dialog, rows(*dialog).at(1).section('|', 0, 0)));
    QTest::mouseClick(dialog->form()->but_open_dir, Qt::LeftButton);
    // Nothing is supposed to happen, and that cannot be waited for; the pause gives a wrong
    // listing time to show itself.
    QTest::qWait(400);
    QCOMPARE(dialog->currentFolderPath(), www + QStringLiteral("site/"));
    QVERIFY(logLines(*dialog).isEmpty());
}

// Each way of opening a row goes through the whole of navigation() with a fresh tree.
void TestWebSpaceManagementDialog::navigation_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Open") << "open";
    QTest::newRow("double click") << "double";
    QTest::newRow("Return") << "return";
}

void TestWebSpaceManagementDialog::navigation()
{
    QFETCH(QString, how);
    QVERIFY(QDir().mkpath(root + QStringLiteral("www/deep")));
    putFile(root + QStringLiteral("file.txt"), "x");
    auto dialog = openLocal();
    QVERIFY(idleIn(*dialog, root));
    WebSpaceManagementTreeView *tree = dialog->form()->list_widget_box;

    // Looks the row up anew at each call, because every listing replaces the items. The QVERIFY
    // inside leaves only the lambda.
    auto act = [&](const QString &name) {
        WebSpaceManagementTreeItem *item = row(*dialog, name);
        QVERIFY(item);
        tree->setCurrentItem(item);
        if (how == QLatin1String("open")) {
            QTest::mouseClick(dialog->form()->but_open_dir, Qt::LeftButton);
        } else if (how == QLatin1String("double")) {
            const QRect rect = tree->visualItemRect(item);
            // Item views take mouse events on their viewport, and visualItemRect() gives viewport
            // coordinates, so the clicks go there and not to the tree itself.
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        } else {
            QTest::keyClick(tree, Qt::Key_Return);
        }
    };

    // A file never opens.
    act(QStringLiteral("file.txt"));
    QTest::qWait(400);
    QCOMPARE(dialog->currentFolderPath(), root);

    act(QStringLiteral("www"));
    QVERIFY(idleIn(*dialog, root + QStringLiteral("www/")));
    QCOMPARE(rows(*dialog), (QStringList{"..", "deep"}));
    act(QStringLiteral("deep"));
    QVERIFY(idleIn(*dialog, root + QStringLiteral("www/deep/")));
    // An empty subfolder still has its parent link, so there is a way back.
    QCOMPARE(rows(*dialog), QStringList{".."});
    act(QStringLiteral(".."));
    QVERIFY(idleIn(*dialog, root + QStringLiteral("www/")));
    // Sorting by any column keeps the parent link on top.
    for (int column = 0; column < 3; ++column) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // Descending order turns a plain comparison round and would send ".." to the bottom,
            // so the items' own comparison has to take the direction into account.
            tree->sortItems(column, order);
            QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral(".."));
        }
    }
    act(QStringLiteral(".."));
    QVERIFY(idleIn(*dialog, root));
    // The last sort was descending by size, yet the new listing comes with folders first again.
    QCOMPARE(rows(*dialog), (QStringList{"www", "file.txt|1 B"}));
}

void TestWebSpaceManagementDialog::failedListingKeepsTheShownFolder()
{
    QVERIFY(QDir().mkpath(root + QStringLiteral("www/gone")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("www/kept")));
    auto dialog = openLocal();
    QVERIFY(idleIn(*dialog, root));
    enter(*dialog, QStringLiteral("www"));
    QVERIFY(idleIn(*dialog, root + QStringLiteral("www/")));
    // The folder goes after it was listed: its row is still there to click, but listing it must
    // fail.
    QVERIFY(QDir(root + QStringLiteral("www/gone")).removeRecursively());
    enter(*dialog, QStringLiteral("gone"));
    // idleIn() is no use here. It would be true for www/ even before the click had any effect, so
    // the error in the log is what to wait for.
    QVERIFY(waitUntil([&] { return !dialog->isBusy() && !logLines(*dialog).isEmpty(); }));
    QVERIFY2(logLines(*dialog).first().startsWith(QStringLiteral("ERROR :")), qPrintable(logLines(*dialog).first()));
    // The tree still shows www/, and so does everything that works from the shown folder.
    QCOMPARE(dialog->currentFolderPath(), root + QStringLiteral("www/"));
    // The row of the vanished folder stays, since no new listing replaced the old one.
    QCOMPARE(rows(*dialog), (QStringList{"..", "gone", "kept"}));
    QCOMPARE(row(*dialog, QStringLiteral(".."))->urlInfo().group(), root);
    dialog->form()->list_widget_box->clearSelection();
    // Removing "kept" proves that later actions build on www/ and not on the folder that failed to
    // open. The listing that follows then drops both rows.
    row(*dialog, QStringLiteral("kept"))->setSelected(true);
    QTest::mouseClick(dialog->form()->but_remove, Qt::LeftButton);
    QCOMPARE(questions.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(rows(*dialog), (QStringList{".."}), 10000);
    QCOMPARE(dialog->currentFolderPath(), root + QStringLiteral("www/"));
}

void TestWebSpaceManagementDialog::classification_data()
{
    QTest::addColumn<QList<UrlInfo>>("listing");
    // A null QByteArray and an empty one differ here: null means that classification() feeds no
    // page at all.
    QTest::addColumn<QByteArray>("page");        // contents given to every page set aside; null: none read
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<QStringList>("expected");   // the entries afterwards
    QTest::addColumn<QStringList>("shown");      // the rows

    // Null, not merely empty, which is what isNull() in classification() looks for.
    const QByteArray none;
    const QList<UrlInfo> index{entry("index.html", false, true)};
    // A recognised folder gets the owner "tessaline"; any other loses the "www-data" it came with
    // and ends with an empty owner. The prefixes are compared with their letter case, so "Vrenk_x"
    // is not recognised.
    QTest::newRow("folders by name, case-sensitive")
        << QList<UrlInfo>{entry("tessaline_files", true, false), entry("tessaline_private", true, false),
                          entry("Tessaline_Private", true, false), entry("vrenk_x", true, false),
                          entry("Vrenk_x", true, false)}
        << none << false
        << QStringList{"tessaline_files=tessaline", "tessaline_private=tessaline", "Tessaline_Private=",
                       "vrenk_x=tessaline", "Vrenk_x="}
        << QStringList{"Tessaline_Private", "Vrenk_x", "tessaline_files", "tessaline_private", "vrenk_x"};
    // The whole name has to match: a letter in front of "dalvorinthe.js" or after "kx_a.js" is
    // enough to fail. "tessaline_private" counts for folders but not for files. The two recognised
    // files merge into one row of 2 x 10 = 20 bytes.
    QTest::newRow("files by the whole pattern")
        << QList<UrlInfo>{entry("tessaline_private", false, true), entry("dalvorinthe.js", false, true),
                          entry("xdalvorinthe.js", false, true), entry("kx_a.js", false, true),
                          entry("kx_a.jsx", false, true)}
        << none << false
        << QStringList{"tessaline_private=", "dalvorinthe.js=tessaline", "xdalvorinthe.js=", "kx_a.js=tessaline",
                       "kx_a.jsx="}
        << QStringList{"group of 2 tessaline files|20 B", "kx_a.jsx|10 B", "tessaline_private|10 B",
                       "xdalvorinthe.js|10 B"};
    // A group needs at least two files. The owner sent by the server, "tessaline@x", is
    // overwritten, so a listing cannot bring its own redirect target.
    QTest::newRow("one generated file stays alone")
        << QList<UrlInfo>{entry("dalvorinthe.js", false, true, "tessaline@x")} << none << false
        << QStringList{"dalvorinthe.js=tessaline"} << QStringList{"dalvorinthe.js|10 B"};
    // The name alone decides: "index.htm" is marked as a folder here and is set aside all the
    // same, while "INDEX.HTML" is treated as an ordinary file. Pages set aside have no row until
    // they are read.
    QTest::newRow("index pages set aside, by exact name")
        << QList<UrlInfo>{entry("index.html", false, true), entry("index.htm", true, false),
                          entry("default.html", false, true), entry("INDEX.HTML", false, true, "tessaline")}
        << none << false
        << QStringList{"INDEX.HTML=", "index.html:set aside", "index.htm:set aside", "default.html:set aside"}
        << QStringList{"INDEX.HTML|10 B"};
    // All three owners are emptied, and the three entries give two rows, one of them without a
    // text.
    QTest::newRow("parent, dot and neither")
        << QList<UrlInfo>{entry("..", true, false, "tessaline"), entry(".", true, false), entry("odd", false, false, "tessaline")}
        << none << false << QStringList{"..=", ".=", "odd="} << QStringList{"..", ""};
    QTest::newRow("empty listing") << QList<UrlInfo>{} << none << false << QStringList{} << QStringList{};

    QTest::newRow("page: phrase in any letter case")
        << index << QByteArray("<html><!-- Page Generated By TESSALINE --></html>") << true
        << QStringList{"index.html=tessaline", "index.html:set aside"} << QStringList{"index.html|10 B"};
    // The target is kept in the owner after an "@" and shown in brackets in the row, with its
    // space left as it is.
    QTest::newRow("page: redirect")
        << index << generatedPage("<meta http-equiv=\"refresh\" CONTENT=\"0;URL=site/a b.html\">") << true
        << QStringList{"index.html=tessaline@site/a b.html", "index.html:set aside"}
        << QStringList{"index.html (site/a b.html)|10 B"};
    // Still a generated page, but "content" and "url" in small letters are not taken as a
    // redirect, so no target is added.
    QTest::newRow("page: lower-case refresh")
        << index << generatedPage("<meta http-equiv=\"refresh\" content=\"0;url=site/index.html\">") << true
        << QStringList{"index.html=tessaline", "index.html:set aside"} << QStringList{"index.html|10 B"};
    // Only a delay of 0 counts as a redirect.
    QTest::newRow("page: delay 1")
        << index << generatedPage("<meta http-equiv=\"refresh\" CONTENT=\"1;URL=site/index.html\">") << true
        << QStringList{"index.html=tessaline", "index.html:set aside"} << QStringList{"index.html|10 B"};
    // Without the marker the refresh is ignored. The page returns to the list with the owner it
    // was listed with, "www-data", and not with an empty one.
    QTest::newRow("page: foreign, with a refresh")
        << index << QByteArray("<meta http-equiv=\"refresh\" CONTENT=\"0;URL=x.html\">") << false
        << QStringList{"index.html=www-data", "index.html:set aside"} << QStringList{"index.html|10 B"};
    // The explicit length of 41 is needed: 6 characters, the NUL and 34 more. Without it the array
    // would end at the NUL and the phrase would not be in the data at all. The search does not
    // look past the NUL.
    QTest::newRow("page: phrase after NUL")
        << index << QByteArray("<html>\0<!--page generated by Tessaline-->", 41) << false
        << QStringList{"index.html=www-data", "index.html:set aside"} << QStringList{"index.html|10 B"};
}

void TestWebSpaceManagementDialog::classification()
{
    QFETCH(QList<UrlInfo>, listing);
    QFETCH(QByteArray, page);
    QFETCH(bool, recognised);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, shown);

    auto dialog = openType1();
    QVERIFY(dialog);
    // Once the worker has ended, no listing of the dialog's own can mix with the one passed in
    // below.
    QVERIFY(waitUntil([&] { return dialog->isWorkerEnded(); }));
    dialog->postAnalyze(listing);
    if (!page.isNull()) {
        // A separate list to loop over, so the loop does not depend on what the call does to the
        // dialog's own lists.
        const QList<UrlInfo> pages = dialog->indexEntryList();
        for (const UrlInfo &info : pages)
            QCOMPARE(dialog->postAnalyzeIndexFile(info, page), recognised);
    }
    // Compared before analyze() fills the tree, so this covers the classification alone and the
    // rows are checked on their own below.
    QCOMPARE(classified(*dialog), expected);
    dialog->analyze(dialog->currentEntryList());
    QCOMPARE(rows(*dialog), shown);
    // The current item may be missing only when there are no rows; otherwise the dialog has to
    // have picked one.
    QCOMPARE(dialog->form()->list_widget_box->currentItem() == nullptr, shown.isEmpty());
}

void TestWebSpaceManagementDialog::removal()
{
    const QString del = root + QStringLiteral("del/");
    // Folders, one of them with a folder inside, and files are created in mixed order, so an
    // expected order cannot come out right by chance of creation.
    for (const char *folder : {"c", "a/inner", "b"})
        QVERIFY(QDir().mkpath(del + QLatin1String(folder)));
    putFile(del + QStringLiteral("y.txt"), "y");
    putFile(del + QStringLiteral("x.txt"), "x");
    putFile(del + QStringLiteral("keep.txt"), "k");
    auto dialog = openLocal();
    QVERIFY(idleIn(*dialog, root));
    enter(*dialog, QStringLiteral("del"));
    QVERIFY(idleIn(*dialog, del));
    WebSpaceManagementTreeView *tree = dialog->form()->list_widget_box;

    // The parent link alone: no question, nothing sent.
    tree->clearSelection();
    row(*dialog, QStringLiteral(".."))->setSelected(true);
    QTest::keyClick(tree, Qt::Key_Delete);
    // The box is modal and would have been recorded by the time keyClick() returns, so no waiting
    // is needed.
    QVERIFY(questions.isEmpty());

    // Cancel sends nothing.
    const QStringList picked{"x.txt", "b", "a", "y.txt", "c"};
    // Selects the five entries and the parent link, which must neither be counted in the question
    // nor be removed.
    auto select = [&] {
        tree->clearSelection();
        for (const QString &name : picked)
            row(*dialog, name)->setSelected(true);
        row(*dialog, QStringLiteral(".."))->setSelected(true);
    };
    answer = QDialogButtonBox::Cancel;
    select();
    QTest::mouseClick(dialog->form()->but_remove, Qt::LeftButton);
    // The five picked names are a, b and c as folders and x.txt and y.txt as files, hence 3 and 2.
    QCOMPARE(questions, QStringList{"Need confirmation...|Are you sure you want to remove these elements ?|"
                                    "Attention: all the elements contains in the selected folders will be deleted.|"
                                    "3 folders\n2 files"});
    QTest::qWait(400);
    QVERIFY(QFileInfo::exists(del + QStringLiteral("x.txt")));
    QVERIFY(logLines(*dialog).isEmpty());

    // Yes: the files, then the folders, each in the order of the selection; then the folder again.
    answer = QDialogButtonBox::Yes;
    select();
    QStringList order;
    // The expected order is taken from the tree itself, because selectedItems() need not return
    // the rows in the order in which they were selected.
    for (QTreeWidgetItem *item : tree->selectedItems())
        order << item->text(1);
    order.removeAll(QStringLiteral(".."));
    QStringList files, folders;
    // Only the files end in .txt here, which is enough to tell them from the folders.
    for (const QString &name : order)
        (name.endsWith(QLatin1String(".txt")) ? files : folders) << QStringLiteral("Resource '%1' Removed !").arg(name);
    QTest::keyClick(tree, Qt::Key_Delete);
    // One line is logged for each removed entry, all files before the first folder.
    QTRY_COMPARE_WITH_TIMEOUT(logLines(*dialog), files + folders, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(rows(*dialog), (QStringList{"..", "keep.txt|1 B"}), 10000);
    QCOMPARE(QDir(del).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"keep.txt"});
    // The controls are disabled during work, so this shows that the dialog came out of it.
    QVERIFY(tree->isEnabled());
    QVERIFY(dialog->form()->but_remove->isEnabled());
}

// Entries that the tree could not have offered in this state. Comparing path prefixes would not be
// enough: "shown/../other/x.txt" begins with the shown folder and still leads out of it.
// "late.txt" does lie in the folder but was not in the listing.
void TestWebSpaceManagementDialog::removalRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");     // relative to the shown folder's parent
    QTest::addColumn<bool>("dir");

    QTest::newRow("path outside the folder") << "x.txt" << "other/x.txt" << false;
    QTest::newRow("folder outside the folder") << "other" << "other/" << true;
    QTest::newRow("name climbing up") << "../other/x.txt" << "shown/../other/x.txt" << false;
    QTest::newRow("not in the listing") << "late.txt" << "shown/late.txt" << false;
    QTest::newRow("dot dot") << ".." << "shown/../" << true;
}

void TestWebSpaceManagementDialog::removalRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(bool, dir);

    QVERIFY(QDir().mkpath(root + QStringLiteral("shown")));
    putFile(root + QStringLiteral("shown/here.txt"), "h");
    putFile(root + QStringLiteral("other/x.txt"), "x");
    auto dialog = openLocal();
    QVERIFY(idleIn(*dialog, root));
    enter(*dialog, QStringLiteral("shown"));
    QVERIFY(idleIn(*dialog, root + QStringLiteral("shown/")));
    // Written after the listing has arrived, so the file exists on disk while the dialog does not
    // know it.
    putFile(root + QStringLiteral("shown/late.txt"), "l");

    // Built by hand and passed directly to removeEntries(), past the tree and its selection.
    const UrlInfo bad(name, 0644, QString(), root + path, 1, QDateTime(), QDateTime(), dir, !dir, false, true, true,
                      false);
    dialog->removeEntries({bad});
    // The refusal comes before the question, so the user is not asked to confirm something that
    // will not be done.
    QVERIFY(questions.isEmpty());
    QTest::qWait(400);
    QVERIFY(logLines(*dialog).isEmpty());
    QVERIFY(QFileInfo::exists(root + QStringLiteral("other/x.txt")));
    // The two files that the refused entries aimed at are both still there.
    QVERIFY(QFileInfo::exists(root + QStringLiteral("shown/late.txt")));
}

void TestWebSpaceManagementDialog::removalOfLinks_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("link to a folder outside") << "linked";
    QTest::newRow("link to a file outside") << "note.txt";
}

void TestWebSpaceManagementDialog::removalOfLinks()
{
    QFETCH(QString, name);
    // A folder of its own, outside the web space, so that following a link would destroy something
    // the test can check.
    QTemporaryDir outside;
    putFile(outside.filePath(QStringLiteral("precious.txt")), "precious");
    putFile(outside.filePath(QStringLiteral("sub/deep.txt")), "deep");
    putFile(outside.filePath(QStringLiteral("note.txt")), "note");
    QVERIFY(QFile::link(outside.path(), root + QStringLiteral("linked")));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("note.txt")), root + QStringLiteral("note.txt")));
    putFile(root + QStringLiteral("own.txt"), "own");
    auto dialog = openLocal();
    QVERIFY(idleIn(*dialog, root));
    WebSpaceManagementTreeView *tree = dialog->form()->list_widget_box;
    tree->clearSelection();
    WebSpaceManagementTreeItem *picked = row(*dialog, name);
    QVERIFY(picked);
    picked->setSelected(true);

    QTest::mouseClick(dialog->form()->but_remove, Qt::LeftButton);
    QCOMPARE(questions.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(logLines(*dialog), QStringList{QStringLiteral("Resource '%1' Removed !").arg(name)}, 10000);
    QVERIFY(waitUntil([&] { return dialog->isIdle(); }));
    // Both checks are needed. exists() follows a link and is false for one whose target is gone,
    // while isSymLink() looks at the link itself.
    QVERIFY(!QFileInfo(root + name).isSymLink());
    QVERIFY(!QFileInfo::exists(root + name));
    // Also checked in the row that removes only the file link: whichever link goes, the files
    // outside keep their contents.
    QCOMPARE(fileBytes(outside.filePath(QStringLiteral("precious.txt"))), QByteArray("precious"));
    QCOMPARE(fileBytes(outside.filePath(QStringLiteral("sub/deep.txt"))), QByteArray("deep"));
    QCOMPARE(fileBytes(outside.filePath(QStringLiteral("note.txt"))), QByteArray("note"));
    QCOMPARE(fileBytes(root + QStringLiteral("own.txt")), QByteArray("own"));
}

void TestWebSpaceManagementDialog::removalOverFtp()
{
    QVERIFY(server->makeFile(QStringLiteral("www/site/dalvorinthe.js")));
    QVERIFY(server->makeFile(QStringLiteral("www/site/kx_emarket.js")));
    QVERIFY(server->makeFile(QStringLiteral("www/site/other.txt")));
    QVERIFY(server->makeFile(QStringLiteral("www/locked.txt")));
    QVERIFY(server->makeDir(QStringLiteral("www/old/deeper")));
    // The server is told to refuse the deletion of locked.txt, which the last part of this test
    // needs.
    QVERIFY(server->start(QStringLiteral("plain"), {QStringLiteral("--refuse-delete"), QStringLiteral("locked.txt")}));
    auto dialog = openFtp();
    QVERIFY(dialog);
    QVERIFY(idleIn(*dialog, QStringLiteral("/")));
    QCOMPARE(rows(*dialog), QStringList{"www"});
    enter(*dialog, QStringLiteral("www"));
    QVERIFY(idleIn(*dialog, QStringLiteral("/www/")));
    QCOMPARE(rows(*dialog), (QStringList{"..", "old", "site", "locked.txt|1 B"}));

    // The generated files of site/ go with their group row.
    enter(*dialog, QStringLiteral("site"));
    QVERIFY(idleIn(*dialog, QStringLiteral("/www/site/")));
    QCOMPARE(rows(*dialog), (QStringList{"..", "group of 2 tessaline files|2 B", "other.txt|1 B"}));
    WebSpaceManagementTreeView *tree = dialog->form()->list_widget_box;
    tree->clearSelection();
    row(*dialog, QStringLiteral("group of 2 tessaline files"))->setSelected(true);
    QTest::mouseClick(dialog->form()->but_remove, Qt::LeftButton);
    QCOMPARE(questions.size(), 1);
    // The single group row stands for two files, and the question counts the files and not the
    // row.
    QVERIFY(questions.first().endsWith(QStringLiteral("|2 files")));
    QTRY_COMPARE_WITH_TIMEOUT(rows(*dialog), (QStringList{"..", "other.txt|1 B"}), 10000);
    // Each file of the group is removed and logged under its own name.
    QCOMPARE(logLines(*dialog), (QStringList{"Resource 'dalvorinthe.js' Removed !", "Resource 'kx_emarket.js' Removed !"}));
    QVERIFY(!QFileInfo::exists(server->rootPath() + QStringLiteral("/www/site/kx_emarket.js")));

    // A folder goes with everything in it.
    enter(*dialog, QStringLiteral(".."));
    QVERIFY(idleIn(*dialog, QStringLiteral("/www/")));
    // Emptied so that the next comparison sees only the lines of the next removal.
    dialog->onClearLog();
    tree->clearSelection();
    row(*dialog, QStringLiteral("old"))->setSelected(true);
    QTest::keyClick(tree, Qt::Key_Delete);
    QTRY_COMPARE_WITH_TIMEOUT(rows(*dialog), (QStringList{"..", "site", "locked.txt|1 B"}), 10000);
    // The folder inside goes too, but only the selected one is logged.
    QCOMPARE(logLines(*dialog), QStringList{"Resource 'old' Removed !"});
    QVERIFY(!QFileInfo::exists(server->rootPath() + QStringLiteral("/www/old")));

    // A refused removal: its error, and no new listing.
    dialog->onClearLog();
    // Counts the listing commands that reached the server, whichever of the three the client used.
    // Comparing the count before and after shows whether the folder was listed again.
    auto listings = [&] {
        int count = 0;
        for (const QByteArray &line : fileBytes(server->logPath()).split('\n'))
            count += line.startsWith("LIST") || line.startsWith("MLSD") || line.startsWith("NLST") ? 1 : 0;
        return count;
    };
    const int before = listings();
    tree->clearSelection();
    row(*dialog, QStringLiteral("locked.txt"))->setSelected(true);
    QTest::keyClick(tree, Qt::Key_Delete);
    QVERIFY(waitUntil([&] { return !logLines(*dialog).isEmpty(); }));
    // Leaves time for a listing that should not come, before the commands are counted again.
    QTest::qWait(600);
    // The server's error text may run over several lines.
    const QString log = dialog->form()->edit_log->toPlainText();
    // "ERROR :" has 7 characters, so a longer text means that the server's reason follows it.
    QVERIFY2(log.startsWith(QStringLiteral("ERROR :")) && log.size() > 7, qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("Removed")), qPrintable(log));
    QCOMPARE(listings(), before);
    QVERIFY(QFileInfo::exists(server->rootPath() + QStringLiteral("/www/locked.txt")));
    QVERIFY(dialog->form()->but_remove->isEnabled());
}

void TestWebSpaceManagementDialog::linksAndDotFilesOnHostServers_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("pure-ftpd, TLS") << "pure-ftpd-tls";
    QTest::newRow("ProFTPD") << "proftpd";
}

// Hosts' servers list dot files only when asked with MLSD; a link to a folder opens like a
// folder and is removed as a link, leaving what it leads to.
void TestWebSpaceManagementDialog::linksAndDotFilesOnHostServers()
{
    QFETCH(QString, mode);
    // The real servers may not be installed on the machine; the row is then skipped with the
    // reason given.
    if (const QString why = FtpTestServer::unavailable(mode); !why.isEmpty())
        QSKIP(qPrintable(why));
    // The tree has to stand before the server starts serving it.
    QVERIFY(makeHostFolderTree(*server));
    QVERIFY(server->start(mode));
    auto dialog = openFtp();
    QVERIFY(dialog);
    QVERIFY(idleIn(*dialog, QStringLiteral("/")));
    QCOMPARE(rows(*dialog), (QStringList{"sites", "www"}));
    enter(*dialog, QStringLiteral("www"));
    QVERIFY(idleIn(*dialog, QStringLiteral("/www/")));
    const QStringList inWww{"..", "dossier été", "far", "public_html", "www",
                            ".htaccess|14 B", "filelink|9 B", "page d'été.html|13 B"};
    // "far" is a link listed among the folders, "filelink" one listed among the files. The dot
    // file is listed as well and sorts ahead of the names that start with a letter.
    QCOMPARE(rows(*dialog), inWww);

    enter(*dialog, QStringLiteral("www"));
    QVERIFY(idleIn(*dialog, QStringLiteral("/www/www/")));
    QCOMPARE(rows(*dialog), (QStringList{"..", "images", "a b.html|5 B"}));
    enter(*dialog, QStringLiteral(".."));
    QVERIFY(idleIn(*dialog, QStringLiteral("/www/")));
    enter(*dialog, QStringLiteral("far"));
    // The path keeps the name of the link instead of changing to that of its target; this is what
    // lets ".." lead back to /www/.
    QVERIFY(idleIn(*dialog, QStringLiteral("/www/far/")));
    QCOMPARE(rows(*dialog), (QStringList{"..", "deep"}));
    // Back where the link is, not beside the folder it leads to.
    enter(*dialog, QStringLiteral(".."));
    QVERIFY(idleIn(*dialog, QStringLiteral("/www/")));
    QCOMPARE(rows(*dialog), inWww);

    // The link "far" and a folder holding a link go; what the links lead to stays.
    WebSpaceManagementTreeView *tree = dialog->form()->list_widget_box;
    tree->clearSelection();
    row(*dialog, QStringLiteral("far"))->setSelected(true);
    row(*dialog, QStringLiteral("dossier été"))->setSelected(true);
    QTest::mouseClick(dialog->form()->but_remove, Qt::LeftButton);
    QCOMPARE(questions.size(), 1);
    // The link counts as a file although its row stands with the folders, because only the link
    // itself will be removed. The one folder is "dossier été".
    QVERIFY2(questions.first().endsWith(QStringLiteral("|1 folders\n1 files")), qPrintable(questions.first()));
    QTRY_COMPARE_WITH_TIMEOUT(rows(*dialog),
                              (QStringList{"..", "public_html", "www", ".htaccess|14 B", "filelink|9 B",
                                           "page d'été.html|13 B"}),
                              10000);
    const QString top = server->rootPath();
    QVERIFY(!QFileInfo(top + QStringLiteral("/www/far")).isSymLink());
    QVERIFY(!QFileInfo::exists(top + QStringLiteral("/www/dossier été")));
    // This is the "deep" that was listed through the link; it is still there after the link has
    // gone.
    QVERIFY(QFileInfo(top + QStringLiteral("/sites/a/deep")).isDir());
    QVERIFY(QFileInfo(top + QStringLiteral("/www/public_html/images")).isDir());
    QCOMPARE(fileBytes(top + QStringLiteral("/www/public_html/a b.html")), QByteArray("hello"));
}

void TestWebSpaceManagementDialog::stalledServer()
{
    // The server never answers: the connection stays running.
    QVERIFY(server->start(QStringLiteral("stall")));
    auto dialog = openFtp();
    QVERIFY(dialog);
    // Wait for the work to begin, or the checks below would look at a dialog that has not started
    // yet.
    QVERIFY(waitUntil([&] { return dialog->isBusy(); }));
    const Ui::WebSpaceManagementDialog *ui = dialog->form();
    QVERIFY(!ui->but_open_dir->isEnabled());
    QVERIFY(!ui->but_remove->isEnabled());
    QVERIFY(ui->pbAbort->isEnabled());
    QVERIFY(!ui->list_widget_box->isEnabled());
    // Abort and clearing the log stay available while everything that would start more work is
    // blocked.
    QVERIFY(ui->but_clear_log->isEnabled());
    QCOMPARE(dialog->cursor().shape(), Qt::WaitCursor);

    // Three ways of closing, all refused while the connection runs. Pending events are handled
    // before the check, so a close that was only queued would show.
    QTest::mouseClick(ui->buttonBox->button(QDialogButtonBox::Close), Qt::LeftButton);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(!dialog->close());
    QCoreApplication::processEvents();
    QVERIFY(dialog->isVisible());

    QTest::mouseClick(ui->pbAbort, Qt::LeftButton);
    // The server's error text may run over several lines.
    const bool aborted = waitUntil([&] {
        // value() gives an empty string for the index -1, so an empty log simply does not match
        // yet.
        return !dialog->isBusy() && logLines(*dialog).value(logLines(*dialog).size() - 1)
                                        == QStringLiteral("ERROR :Abort by user");
    });
    QVERIFY2(aborted, qPrintable(logLines(*dialog).join(QLatin1Char('/'))));
    const QStringList log = logLines(*dialog);
    // The broken connection reports its own error first and the abort comes last, exactly once.
    QVERIFY2(log.first().startsWith(QStringLiteral("ERROR :")) && log.first().size() > 7, qPrintable(log.first()));
    QCOMPARE(log.count(QStringLiteral("ERROR :Abort by user")), 1);
    QCOMPARE(dialog->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(waitUntil([&] { return dialog->isWorkerEnded(); }));
    // With the worker ended there is nothing left to open, remove or abort, so all three buttons
    // stay disabled.
    QVERIFY(!ui->but_open_dir->isEnabled());
    QVERIFY(!ui->but_remove->isEnabled());
    QVERIFY(!ui->pbAbort->isEnabled());
    QCOMPARE(ui->list_widget_box->topLevelItemCount(), 0);

    // Now closing works, and the dialog ends as rejected.
    QTest::mouseClick(ui->buttonBox->button(QDialogButtonBox::Close), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

// A server seen with TLS before now offers none: the log tells the login's refusal as the login's,
// not as the first listing's, and no password went.
void TestWebSpaceManagementDialog::refusedTlsLoginIsTheLogins()
{
    // Started without a mode, this server offers no TLS, while the settings claim that it did
    // before.
    QVERIFY(server->start());
    auto dialog = openFtp(true);
    QVERIFY(dialog);
    QVERIFY(waitUntil([&] { return !dialog->isBusy() && !logLines(*dialog).isEmpty(); }));
    const QString log = dialog->form()->edit_log->toPlainText();
    QVERIFY2(log.startsWith(QStringLiteral("ERROR :The login to 127.0.0.1 failed: 127.0.0.1 protected the login "
                                           "with TLS before and now refuses it; the password was not sent.")),
             qPrintable(log));
    QVERIFY2(!log.contains(QLatin1String("listing")), qPrintable(log));
    // The server's log shows what arrived: no PASS command, so the password did not leave the
    // client.
    QVERIFY(!server->log().join(QLatin1Char('|')).contains(QLatin1String("PASS")));
}

void TestWebSpaceManagementDialog::typeWithoutBackEnd()
{
    auto dialog = openType1();
    QVERIFY(dialog);
    QVERIFY(waitUntil([&] { return dialog->isWorkerEnded() && !logLines(*dialog).isEmpty(); }));
    QCoreApplication::processEvents();
    // The message itself is empty, so the line consists of the prefix alone.
    QCOMPARE(logLines(*dialog), QStringList{"ERROR :"});
    QCOMPARE(dialog->form()->list_widget_box->topLevelItemCount(), 0);
    QVERIFY(!dialog->form()->but_open_dir->isEnabled());
    QVERIFY(!dialog->form()->but_remove->isEnabled());
    // No connection is running, so the dialog may close right away, unlike in stalledServer().
    dialog->reject();
    QVERIFY(!dialog->isVisible());
}

void TestWebSpaceManagementDialog::accountInformation_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<bool>("disk");
    QTest::addColumn<bool>("hosting");
    QTest::addColumn<QStringList>("expected");

    // Put together with formatSize(), so the expectation follows the application's way of writing
    // sizes. The used megabyte matches the value that accountInformation() fills in.
    const QString disk = QStringLiteral("Disk informations: %1 (used) / %2 (total)")
                             .arg(FileSystemUtil::formatSize(1024 * 1024), FileSystemUtil::formatSize(10 * 1024 * 1024));
    const QString none = QStringLiteral("Your account seem to not have web hosting capability");
    // Invalid information logs nothing, even though a name is given.
    QTest::newRow("invalid") << false << "anna" << qint64(-1) << true << true << QStringList{};
    QTest::newRow("nothing known") << true << "" << qint64(-1) << true << true << QStringList{};
    // A total of -1 means that the space is unknown; the second line is then present but empty.
    // The name must appear with its "<b>" as typed and not be read as markup.
    QTest::newRow("name only") << true << "anna <b>" << qint64(-1) << true << true
                               << QStringList{"Using account 'anna <b>' (12 days left)", ""};
    QTest::newRow("total only") << true << "" << qint64(10 * 1024 * 1024) << true << true << QStringList{disk};
    QTest::newRow("both") << true << "anna" << qint64(10 * 1024 * 1024) << true << true
                          << QStringList{"Using account 'anna' (12 days left)", disk};
    // Without a disk or without hosting a single message takes the place of both lines, whatever
    // else is known.
    QTest::newRow("no disk") << true << "anna" << qint64(10) << false << true << QStringList{none};
    QTest::newRow("no hosting") << true << "anna" << qint64(10) << true << false << QStringList{none};
}

void TestWebSpaceManagementDialog::accountInformation()
{
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(qint64, total);
    QFETCH(bool, disk);
    QFETCH(bool, hosting);
    QFETCH(QStringList, expected);

    auto dialog = openType1();
    QVERIFY(dialog);
    // The type without a back end logs an error as it ends. Waiting for that line and clearing it
    // leaves the log to the call below.
    QVERIFY(waitUntil([&] { return dialog->isWorkerEnded() && !logLines(*dialog).isEmpty(); }));
    dialog->onClearLog();
    VFSInformations infos;
    infos.valid = valid;
    infos.userName = name;
    infos.daysLeft = 12;
    infos.diskSpace = total;
    infos.usedDiskSpace = 1024 * 1024;
    infos.haveDisk = disk;
    infos.haveWebHosting = hosting;
    // Called directly, so it logs before it returns and the comparison needs no waiting.
    dialog->asyncVFS_infosReceived(infos);
    QCOMPARE(logLines(*dialog), expected);
}

void TestWebSpaceManagementDialog::picture()
{
    QVERIFY(QDir().mkpath(root + QStringLiteral("www/tessaline_files")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("www/photos")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("www/vrenk_shop")));
    // Different kinds of entries, for a picture with generated and plain folders, an image, a text
    // file and a redirecting page.
    putFile(root + QStringLiteral("www/logo.png"), QByteArray(5000, 'k'));
    putFile(root + QStringLiteral("www/index.html"),
                              generatedPage("<meta http-equiv=\"refresh\" CONTENT=\"0;URL=site/index.html\">"));
    putFile(root + QStringLiteral("www/notes.txt"), "n");
    auto dialog = openLocal();
    QVERIFY(idleIn(*dialog, root));
    enter(*dialog, QStringLiteral("www"));
    // This row appears only after the index page has been read, so it marks the final state of the
    // tree.
    QTRY_VERIFY_WITH_TIMEOUT(row(*dialog, QStringLiteral("index.html (site/index.html)")), 10000);
    QTest::qWait(300);
    const QImage shot = dialog->grab().toImage();
    QVERIFY(!shot.isNull());
    // Written next to the test program and overwritten by each run; the path is printed so that it
    // can be found.
    const QString out = QCoreApplication::applicationDirPath() + QStringLiteral("/web_space_manager.png");
    QVERIFY(shot.save(out));
    qInfo("picture: %s", qPrintable(out));
}

QV_TEST_MAIN(TestWebSpaceManagementDialog)
#include "tst_WebSpaceManagementDialog.moc"
