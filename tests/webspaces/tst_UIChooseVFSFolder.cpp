/*
 * Drives the remote folder chooser against an FTP server created anew for each test, and reads its
 * tree, path field, buttons and final answer. init() builds the server object and a handler that
 * records message boxes in boxes. A test then fills the server, starts it, opens the dialog and
 * waits, because listings only arrive while events are processed. A slot ending in _data()
 * supplies the rows for the slot of the same name. cleanup() drops the server and the handler, and
 * checks that no override cursor is left.
 */
#include "webspaces/UIChooseVFSFolder.h"

#include "ui_UIChooseVFSFolder.h"

#include "publishing/AsyncVFS.h"
#include "widgets/StylizedMessageBox.h"
#include "support/FtpTestServer.h"
#include "support/HostFolderTree.h"
#include "support/ModalAnswers.h"

#include <QtTest>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

namespace {

// The match is expected to respect case: browse() wants "www" in red and "WWW" left plain.
const QStringList kSpecial{"www", "httpdocs", "htdocs", "public_html", "html", "public", "web"};

// One row as "name|path|red" (red: both columns on the red background).
QStringList rows(const UIChooseVFSFolder &dialog)
{
    QStringList result;
    QTreeWidget *tree = dialog.form()->twFolders;
    for (int index = 0; index < tree->topLevelItemCount(); ++index) {
        const QTreeWidgetItem *item = tree->topLevelItem(index);
        // The style is compared along with the colour because a brush without a pattern still
        // carries a colour but paints nothing.
        const bool red0 = item->background(0).color() == QColor(Qt::red) && item->background(0).style() == Qt::SolidPattern;
        const bool red1 = item->background(1).color() == QColor(Qt::red) && item->background(1).style() == Qt::SolidPattern;
        // The name comes from the text of column 1 and the path from the VirtualFile stored on
        // column 0, so "www|/www/|red" checks that both belong to the same row.
        QString line = item->text(1) + QLatin1Char('|') + item->data(0, Qt::UserRole).value<VirtualFile>().name();
        // A row with just one painted column gets its own mark, so it matches neither a red row
        // nor a plain one in the expected lists.
        if (red0 && red1)
            line += QStringLiteral("|red");
        else if (red0 || red1)
            line += QStringLiteral("|half red");
        result << line;
    }
    return result;
}

QTreeWidgetItem *row(const UIChooseVFSFolder &dialog, const QString &name)
{
    // MatchExactly compares the whole text with its case, so "www" does not find "WWW". A name
    // without a row gives null, which waiting conditions use as "not there yet".
    const QList<QTreeWidgetItem *> found = dialog.form()->twFolders->findItems(name, Qt::MatchExactly, 1);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

// Browsing the publication server's folders, on a real FTP server.
class TestUIChooseVFSFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void browse();
    void homeFolderIsRoot();
    void filesOnly();
    void linksAndNamesOnHostServers_data();
    void linksAndNamesOnHostServers();
    void result_data();
    void result();
    void busyRefusesClosing();
    void abort();
    void failures_data();
    void failures();
    void picture();
    void texts();

private:
    // knownTls: the server protected its login with TLS before.
    CustomConnexionSettings account(const QString &password = QString(), bool knownTls = false) const;
    // Type 2 is the one used for browsing the FTP server; failures() passes 1 for a type without
    // back-end.
    std::unique_ptr<UIChooseVFSFolder> open(int type = 2, const QString &password = QString(), bool knownTls = false);
    // Waits until the dialog is idle and the tree shows a row for name (or any reply when empty).
    bool listed(UIChooseVFSFolder &dialog, const QString &folder);

    // Created by init() but started by the test itself, after it has made its folders and with the
    // mode it needs.
    std::unique_ptr<FtpTestServer> server;
    // Its handler captures this and appends to boxes.
    std::unique_ptr<ModalAnswers> modal;
    // One "title|main text" for each message box shown since init(), in order. An untitled box
    // therefore starts with "|".
    QStringList boxes;
};

void TestUIChooseVFSFolder::init()
{
    boxes.clear();
    modal = std::make_unique<ModalAnswers>([this](QDialog *dialog) {
        // Message boxes are recorded and closed with Ok. Another kind of dialog is rejected, so no
        // test waits for a user.
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            boxes << box->windowTitle() + QLatin1Char('|') + box->mainText();
            return int(QDialogButtonBox::Ok);
        }
        return int(QDialog::Rejected);
    });
    server = std::make_unique<FtpTestServer>();
}

void TestUIChooseVFSFolder::cleanup()
{
    server.reset();
    modal.reset();
    // The test's dialog was a local variable and is already destroyed here, so a dialog that ended
    // while busy without giving the cursor back fails at this point.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

CustomConnexionSettings TestUIChooseVFSFolder::account(const QString &password, bool knownTls) const
{
    // An empty password stands for the server's right one, so a test that wants a refused login
    // must pass a wrong, non-empty password.
    CustomConnexionSettings settings(server->user, password.isEmpty() ? server->password : password);
    settings.setHost(QStringLiteral("ftp://127.0.0.1"), server->port);
    // The tests expect browsing to start at "/" or in the login folder, so this root path must
    // have no say in where the dialog begins.
    settings.setRootPath(QStringLiteral("/somewhere/"));
    settings.tls = knownTls;
    return settings;
}

// Returns as soon as the dialog is shown, before a listing can be relied on, so callers wait with
// listed() or waitUntil(). account() reads the server's port at this moment; the tests call
// server->start() before.
std::unique_ptr<UIChooseVFSFolder> TestUIChooseVFSFolder::open(int type, const QString &password, bool knownTls)
{
    auto dialog = std::make_unique<UIChooseVFSFolder>(nullptr, type, account(password, knownTls));
    dialog->setSpecialFolders(kSpecial);
    dialog->show();
    return dialog;
}

// The path field already says "/" before the first reply, so the path alone proves nothing. The
// dialog must also be idle and hold at least one row, which means the listed folder needs
// something to show.
bool TestUIChooseVFSFolder::listed(UIChooseVFSFolder &dialog, const QString &folder)
{
    return waitUntil([&] { return !dialog.isBusy() && dialog.form()->leCurrentFolder->text() == folder
                                  && dialog.form()->twFolders->topLevelItemCount() > 0; });
}

void TestUIChooseVFSFolder::browse()
{
    QVERIFY(server->makeDir(QStringLiteral("www/site")));
    QVERIFY(server->makeDir(QStringLiteral("WWW")));
    QVERIFY(server->makeDir(QStringLiteral("public_html")));
    // A plain file at the root, which the listing below must leave out.
    QVERIFY(server->makeFile(QStringLiteral("x.txt")));
    QVERIFY(server->start());
    auto dialog = open();
    const Ui::UIChooseVFSFolder *form = dialog->form();
    QCOMPARE(form->leCurrentFolder->text(), QStringLiteral("/"));

    // connect, then the account information, then the root's listing.
    QVERIFY(listed(*dialog, QStringLiteral("/")));
    // The order is by character code: "W" (87) comes before "p" (112) and "w" (119), so WWW is
    // first.
    QCOMPARE(rows(*dialog), QStringList({"WWW|/WWW/", "public_html|/public_html/|red", "www|/www/|red"}));
    QVERIFY(boxes.isEmpty());
    QVERIFY(form->pbOpen->isEnabled());
    QVERIFY(!form->pbAbort->isEnabled());

    // Double click opens the row as the Open button does; ".." comes first whatever the sort.
    QTreeWidgetItem *www = row(*dialog, QStringLiteral("www"));
    form->twFolders->setCurrentItem(www);
    // The signal is emitted by hand because which click activates an item depends on the
    // platform's style.
    emit form->twFolders->itemActivated(www, 1);
    const QStringList inWww{"..|/", "site|/www/site/"};
    // Being idle is not enough here, as the dialog may look idle with the old rows still in place.
    // Waiting for the new rows proves that the folder was really opened.
    QVERIFY(waitUntil([&] { return !dialog->isBusy() && rows(*dialog) == inWww; }));
    QCOMPARE(form->leCurrentFolder->text(), QStringLiteral("/www/"));
    QCOMPARE(dialog->currentFolder(), QStringLiteral("/www/"));
    // Plain descending order would put "site" above "..", so this shows that the parent row is
    // held at the top on purpose.
    form->twFolders->sortItems(1, Qt::DescendingOrder);
    QCOMPARE(rows(*dialog), QStringList({"..|/", "site|/www/site/"}));
    // Back to ascending, since the last check of this test expects WWW as the first row of the
    // root.
    form->twFolders->sortItems(1, Qt::AscendingOrder);

    // The Open button acts on the current row, so the row is chosen before the click.
    form->twFolders->setCurrentItem(row(*dialog, QStringLiteral("..")));
    QTest::mouseClick(form->pbOpen, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return !dialog->isBusy() && rows(*dialog).size() == 3; }));
    QCOMPARE(form->leCurrentFolder->text(), QStringLiteral("/"));
    QCOMPARE(rows(*dialog).first(), QStringLiteral("WWW|/WWW/"));
}

// In this mode the dialog starts in /home/u/ instead of "/", and the rows carry full server paths.
// The start folder has no ".." row, while www below it has one that leads back to /home/u/.
void TestUIChooseVFSFolder::homeFolderIsRoot()
{
    QVERIFY(server->makeDir(QStringLiteral("home/u/www")));
    QVERIFY(server->makeDir(QStringLiteral("home/u/stats")));
    QVERIFY(server->start(QStringLiteral("home")));
    auto dialog = open();
    QVERIFY(listed(*dialog, QStringLiteral("/home/u/")));
    // The login folder is where the account starts: nothing leads above it.
    QCOMPARE(rows(*dialog), QStringList({"stats|/home/u/stats/", "www|/home/u/www/|red"}));
    dialog->form()->twFolders->setCurrentItem(row(*dialog, QStringLiteral("www")));
    QTest::mouseClick(dialog->form()->pbOpen, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return !dialog->isBusy() && rows(*dialog) == QStringList({"..|/home/u/"}); }));
    QCOMPARE(dialog->currentFolder(), QStringLiteral("/home/u/www/"));
}

// A folder that holds nothing but files shows only its ".." row, and the dialog must still move
// into it, so that it can be chosen.
void TestUIChooseVFSFolder::filesOnly()
{
    QVERIFY(server->makeFile(QStringLiteral("www/a.html")));
    QVERIFY(server->makeFile(QStringLiteral("www/b.css")));
    QVERIFY(server->start());
    auto dialog = open();
    QVERIFY(listed(*dialog, QStringLiteral("/")));
    dialog->form()->twFolders->setCurrentItem(row(*dialog, QStringLiteral("www")));
    QTest::mouseClick(dialog->form()->pbOpen, Qt::LeftButton);
    QVERIFY(waitUntil([&] { return !dialog->isBusy() && rows(*dialog) == QStringList({"..|/"}); }));
    QCOMPARE(dialog->currentFolder(), QStringLiteral("/www/"));
    QCOMPARE(dialog->form()->leCurrentFolder->text(), QStringLiteral("/www/"));
}

void TestUIChooseVFSFolder::linksAndNamesOnHostServers_data()
{
    QTest::addColumn<QString>("mode");
    // The row name is for the report; the column holds the mode handed to unavailable() and
    // start().
    QTest::newRow("pyftpdlib") << "plain";
    QTest::newRow("pure-ftpd") << "pure-ftpd";
    QTest::newRow("ProFTPD, TLS") << "proftpd-tls";
}

// A link to a folder is a folder to browse and to choose; climbing out of a link that leads
// elsewhere comes back to the folder that holds the link.
void TestUIChooseVFSFolder::linksAndNamesOnHostServers()
{
    QFETCH(QString, mode);
    // A non-empty reason means that this server cannot be run here, and the row is then skipped
    // instead of failed.
    if (const QString why = FtpTestServer::unavailable(mode); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(makeHostFolderTree(*server));
    QVERIFY(server->start(mode));
    auto dialog = open();
    QVERIFY(listed(*dialog, QStringLiteral("/")));
    QCOMPARE(rows(*dialog), QStringList({"sites|/sites/", "www|/www/|red"}));

    // Opens one row and waits for the expected listing. The checks inside return from the lambda
    // only: after a failure the test is marked as failed, but the following steps still run.
    const auto openRow = [&](const QString &name, const QStringList &expected) {
        QTreeWidgetItem *item = row(*dialog, name);
        // Stops before a missing row is passed on as null.
        QVERIFY2(item, qPrintable(name));
        dialog->form()->twFolders->setCurrentItem(item);
        QTest::mouseClick(dialog->form()->pbOpen, Qt::LeftButton);
        const bool shown = waitUntil([&] { return !dialog->isBusy() && rows(*dialog) == expected; });
        // On failure the report gives the rows really shown and the messages received, which tells
        // a wrong listing from a refused one.
        QVERIFY2(shown, qPrintable(rows(*dialog).join(QLatin1Char(',')) + QLatin1Char(' ') + boxes.join(QLatin1Char(','))));
    };
    // The name with a space and accents must come through unchanged in both the text and the path.
    // The inner www is a separate folder, /www/www/, and is marked red like the one at the root.
    const QStringList inWww{"..|/", "dossier été|/www/dossier été/", "far|/www/far/",
                            "public_html|/www/public_html/|red", "www|/www/www/|red"};
    openRow(QStringLiteral("www"), inWww);
    openRow(QStringLiteral("www"), {"..|/www/", "images|/www/www/images/"});
    QCOMPARE(dialog->currentFolder(), QStringLiteral("/www/www/"));
    openRow(QStringLiteral(".."), inWww);
    // Paths grow from the names that were opened: after "far" the row deep is /www/far/deep/ and
    // ".." is /www/.
    openRow(QStringLiteral("far"), {"..|/www/", "deep|/www/far/deep/"});
    openRow(QStringLiteral(".."), inWww);
    QVERIFY(boxes.isEmpty());

    // The row is selected but not opened, and Ok answers with the row's folder instead of the one
    // being shown.
    dialog->form()->twFolders->setCurrentItem(row(*dialog, QStringLiteral("www")));
    QTest::mouseClick(dialog->form()->dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->selectedFolder(), QStringLiteral("/www/www/"));
}

void TestUIChooseVFSFolder::result_data()
{
    QTest::addColumn<QStringList>("opened"); // the folders opened one after the other
    QTest::addColumn<QString>("selected"); // the row selected at Ok, empty for none
    QTest::addColumn<QString>("expected");

    const QStringList none;
    // The root is answered as an empty string, not as "/".
    QTest::newRow("root, nothing selected") << none << "" << "";
    QTest::newRow("deeper, nothing selected") << QStringList{"www"} << "" << "/www/";
    // The parent row counts as a choice: with /www/site/ open, ".." gives /www/. From /www/ it
    // gives the root, and so the empty string, as the next row checks.
    QTest::newRow("parent row") << QStringList{"www", "site"} << ".." << "/www/";
    QTest::newRow("parent row to the root") << QStringList{"www"} << ".." << "";
    QTest::newRow("folder row at root") << none << "www" << "/www/";
    QTest::newRow("folder row deeper") << QStringList{"www"} << "site" << "/www/site/";
}

void TestUIChooseVFSFolder::result()
{
    QFETCH(QStringList, opened);
    QFETCH(QString, selected);
    QFETCH(QString, expected);

    QVERIFY(server->makeDir(QStringLiteral("www/site/deep")));
    QVERIFY(server->start());
    auto dialog = open();
    QVERIFY(listed(*dialog, QStringLiteral("/")));
    QString path = QStringLiteral("/");
    // Each folder is followed by the one it contains, so the entry after the opened folder names
    // the row to wait for: "www" waits for "site", and "site" for "deep".
    const QStringList next{"www", "site", "deep"};
    for (const QString &folder : opened) {
        dialog->form()->twFolders->setCurrentItem(row(*dialog, folder));
        QTest::mouseClick(dialog->form()->pbOpen, Qt::LeftButton);
        path += folder + QLatin1Char('/');
        const QString child = next.value(next.indexOf(folder) + 1);
        // The child row together with ".." shows that the new listing has replaced the old one
        // before the next folder is opened.
        QVERIFY(waitUntil([&] { return !dialog->isBusy() && row(*dialog, child) && row(*dialog, QStringLiteral("..")); }));
        QCOMPARE(dialog->currentFolder(), path);
    }
    // Only the selection is cleared; the current item is left as it is. With no row selected, the
    // answer must be the folder being shown.
    dialog->form()->twFolders->clearSelection();
    if (!selected.isEmpty())
        dialog->form()->twFolders->setCurrentItem(row(*dialog, selected));
    QTest::mouseClick(dialog->form()->dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->selectedFolder(), expected);
}

// While a listing runs, the tree and the Open button are locked, Abort is offered, and each way of
// closing tried here must leave the dialog open.
void TestUIChooseVFSFolder::busyRefusesClosing()
{
    // The server never answers: the listing stays running.
    QVERIFY(server->start(QStringLiteral("stall")));
    auto dialog = open();
    QVERIFY(waitUntil([&] { return dialog->isBusy(); }));
    const Ui::UIChooseVFSFolder *form = dialog->form();
    QVERIFY(!form->pbOpen->isEnabled());
    QVERIFY(form->pbAbort->isEnabled());
    QVERIFY(!form->twFolders->isEnabled());
    QCOMPARE(dialog->cursor().shape(), Qt::WaitCursor);
    // The wait cursor is set twice, on the dialog and for the whole application, and both have to
    // be undone later.
    QVERIFY(QApplication::overrideCursor());

    QTest::mouseClick(form->dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QTest::mouseClick(form->dbbButtons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    // close() returns false when the dialog refuses the close event.
    QVERIFY(!dialog->close());
    // Lets a closing that was merely queued take effect before the dialog is checked to be still
    // visible.
    QCoreApplication::processEvents();
    QVERIFY(dialog->isVisible());
    // Destroyed while busy: the cursor comes back (checked by cleanup).
}

void TestUIChooseVFSFolder::abort()
{
    QVERIFY(server->start(QStringLiteral("stall")));
    auto dialog = open();
    QVERIFY(waitUntil([&] { return dialog->isBusy(); }));
    QTest::mouseClick(dialog->form()->pbAbort, Qt::LeftButton);
    // Both conditions are awaited together, so the test does not depend on whether the message or
    // the idle state comes first.
    QVERIFY(waitUntil([&] { return !dialog->isBusy() && !boxes.isEmpty(); }));
    QCOMPARE(boxes.size(), 1);
    // The box has an empty title, then some text, then the fixed last line. The size check makes
    // sure that something stands before the line break.
    QVERIFY2(boxes.first().startsWith(QLatin1Char('|')), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().endsWith(QStringLiteral("\nAbort by user.")), qPrintable(boxes.first()));
    QVERIFY(boxes.first().size() > QStringLiteral("|\nAbort by user.").size());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(dialog->cursor().shape(), Qt::ArrowCursor);
    // Once idle, the dialog can be dismissed again, which it refuses while busy.
    dialog->reject();
    QVERIFY(!dialog->isVisible());
}

void TestUIChooseVFSFolder::failures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("knownTls");
    // The beginning of the recorded box. A lone "|" means that title and main text are both empty.
    QTest::addColumn<QString>("said");

    // A refused login is told as the login's, not as the listing it came with.
    QTest::newRow("wrong password") << 2 << "wrong" << false << "|The login to 127.0.0.1 failed: ";
    // The empty password is replaced by the right one in account(), so this login fails only
    // because TLS is remembered for a server that refuses it.
    QTest::newRow("TLS login refused")
        << 2 << "" << true
        << "|The login to 127.0.0.1 failed: 127.0.0.1 protected the login with TLS before and now refuses it; "
           "the password was not sent.";
    QTest::newRow("type without back-end") << 1 << "" << false << "|";
}

void TestUIChooseVFSFolder::failures()
{
    QFETCH(int, type);
    QFETCH(QString, password);
    QFETCH(bool, knownTls);
    QFETCH(QString, said);

    QVERIFY(server->makeDir(QStringLiteral("www")));
    QVERIFY(server->start());
    auto dialog = open(type, password, knownTls);
    QVERIFY(waitUntil([&] { return !boxes.isEmpty(); }));
    // Gives a second message the chance to appear before they are counted: one failure must be
    // told once.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(said), qPrintable(boxes.first()));
    // Each untitled box starts with "|", so startsWith() says little for the row that expects just
    // that. Comparing the two equalities demands an empty box there and a non-empty one in the
    // other rows.
    QCOMPARE(boxes.first() == QStringLiteral("|"), said == QStringLiteral("|"));
    QVERIFY(!boxes.first().contains(QStringLiteral("listing")));
    QVERIFY(!boxes.first().contains(QStringLiteral("Abort by user.")));
    // With TLS remembered, the password command must not even have reached the server.
    if (knownTls)
        QVERIFY(!server->log().join(QLatin1Char('|')).contains(QLatin1String("PASS")));
    QCOMPARE(dialog->form()->twFolders->topLevelItemCount(), 0);
    QVERIFY(!dialog->isBusy());
    // After a failure the dialog can still be accepted, and it answers with the empty string, as
    // for the root.
    QTest::mouseClick(dialog->form()->dbbButtons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->selectedFolder(), QString());
}

void TestUIChooseVFSFolder::picture()
{
    QVERIFY(server->makeDir(QStringLiteral("www")));
    QVERIFY(server->makeDir(QStringLiteral("logs")));
    QVERIFY(server->makeDir(QStringLiteral("htdocs")));
    QVERIFY(server->start());
    auto dialog = open();
    QCOMPARE(dialog->size(), QSize(590, 345));
    // Without a translator installed the source text itself is shown; texts() checks the French
    // title.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("title Web Space Management"));
    QCOMPARE(dialog->form()->twFolders->headerItem()->text(0), QString());
    QCOMPARE(dialog->form()->twFolders->headerItem()->text(1), QStringLiteral("Folders"));
    QCOMPARE(dialog->form()->twFolders->columnWidth(0), 30);
    QCOMPARE(dialog->form()->pbOpen->text(), QStringLiteral("Open"));
    QCOMPARE(dialog->form()->pbAbort->text(), QStringLiteral("Abort"));
    QVERIFY(!dialog->form()->label->pixmap().isNull());
    QVERIFY(listed(*dialog, QStringLiteral("/")));
    // Taken after the listing has arrived, so the picture includes the rows. Only the saving is
    // checked, not the pixels.
    const QImage image = dialog->grab().toImage();
    const QString path = QDir::temp().filePath(QStringLiteral("remote_folder_chooser.png"));
    QVERIFY(image.save(path));
    qInfo("picture: %s", qPrintable(path));
}

void TestUIChooseVFSFolder::texts()
{
    // These are lookup keys and must match the dialog's source texts letter for letter, spelling
    // included. A text changed on one side only is no longer found in the catalogues.
    const char *const sources[] = {
        "title Web Space Management", "Remote folder selection.",
        "Select a remote folder in witch your site will be published. The special folder items are those we "
        "recommands you to use for the publication ( if available ).",
        "Current Folder :", "Folders", "\nAbort by user.", "Your account seem to not have web hosting capability"};
    for (const char *language : {"en", "fr"}) {
        // The catalogue is asked directly without being installed, so a missing entry comes back
        // empty instead of falling back to the source text.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_%1.qm").arg(QLatin1String(language))));
        for (const char *source : sources)
            QVERIFY2(!translator.translate("UIChooseVFSFolder", source).isEmpty(), source);
        // The two extra buttons take their texts from the QDialogButtonBox context, not from the
        // dialog's own.
        QVERIFY(!translator.translate("QDialogButtonBox", "Open").isEmpty());
        QVERIFY(!translator.translate("QDialogButtonBox", "Abort").isEmpty());
    }

    QTranslator french;
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    // Installed before open(), because the dialog takes its texts while it is being built.
    QCoreApplication::installTranslator(&french);
    QVERIFY(server->start());
    auto dialog = open();
    // The checks below still expect French after the removal, so the dialog must keep the texts it
    // was built with.
    QCoreApplication::removeTranslator(&french);
    QCOMPARE(dialog->form()->pbOpen->text(), QStringLiteral("Ouvrir"));
    QCOMPARE(dialog->form()->pbAbort->text(), QStringLiteral("Abandonner"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Gestion des espaces web"));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here as
// well.
QV_TEST_MAIN(TestUIChooseVFSFolder)
#include "tst_UIChooseVFSFolder.moc"
