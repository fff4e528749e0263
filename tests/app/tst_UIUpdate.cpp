/*
 * Checks the update dialog's first look, its status icon and where its change notes come from.
 * init() gives each test a fresh local HTTP server that answers with the page member, and points
 * the registered link at it. A test sets page or writes a local copy, calls loadChangeNotes and
 * compares the text shown, the copy on disk and, in some cases, the number of requests, which
 * tells a download from a read of the copy.
 */
#include "app/UIUpdate.h"

#include "widgets/NamedLinkRegistry.h"

#include "support/HttpTestServer.h"
#include "support/TempHome.h"

#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// The update dialog's status line and its change notes, served on 127.0.0.1 with a local copy
// under the working folder.
class TestUIUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void builtClosedAndDisabled();
    void statusIcon();
    void downloadedNotes_data();
    void downloadedNotes();
    void localCopyPreferred();
    void copyNamedAfterLanguage_data();
    void copyNamedAfterLanguage();

private:
    // Relative, so it is resolved against the working folder. The dialog's changeNotesPath() is
    // compared with this very string and must be relative too.
    QString copyPath(const QString &name) const { return QStringLiteral("datas/products/version_changes/") + name; }
    void registerChanges(const QString &suffix);

    std::unique_ptr<TempHome> home;
    std::unique_ptr<HttpTestServer> server;
    // The responder reads this when a request arrives, so a test may set it at any time before
    // loading.
    QByteArray page;
};

void TestUIUpdate::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    QVERIFY(QDir().mkpath(QStringLiteral("datas/products/version_changes")));
}

// The server has to run before the link is registered, because the link is built from its base
// URL. Removing both copies keeps one test's download from being the next one's local copy.
void TestUIUpdate::init()
{
    server = std::make_unique<HttpTestServer>();
    QVERIFY(server->start());
    server->responder = [this](const QByteArray &) { return HttpTestServer::ok(page); };
    registerChanges(QStringLiteral("_en.html"));
    for (const char *name : { "tessaline3-changes.html", "tessaline3-changes_en.html" })
        QFile::remove(copyPath(QLatin1String(name)));
}

void TestUIUpdate::cleanupTestCase()
{
    server.reset();
    home.reset();
}

// The suffix completes the file name: "_en.html" gives /resources/tessaline3-changes_en.html, the
// target that downloadedNotes expects at the server. Calling it again with another suffix replaces
// the link set by init().
void TestUIUpdate::registerChanges(const QString &suffix)
{
    NamedLinkRegistry::registerLink(QStringLiteral("version_changes_update"),
                                    server->baseUrl() + QStringLiteral("/resources/tessaline3-changes") + suffix);
}

void TestUIUpdate::builtClosedAndDisabled()
{
    QWidget parent;
    // Made on the heap because the dialog deletes itself once closed, which would be fatal for a
    // local variable. The QPointer turns null at that moment. The other tests keep their dialog on
    // the stack and never show or close it.
    QPointer<UIUpdate> dialog = new UIUpdate(&parent);
    QCOMPARE(dialog->size(), QSize(500, 285));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Update Checker"));
    QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!dialog->windowFlags().testFlag(Qt::X11BypassWindowManagerHint));
    QCOMPARE(dialog->downloadButton()->text(), QStringLiteral("Download"));
    QVERIFY(!dialog->downloadButton()->isEnabled());
    dialog->setDownloadEnabled(true);
    QVERIFY(dialog->downloadButton()->isEnabled());
    QCOMPARE(dialog->detailsEdit()->parentWidget()->objectName(), QStringLiteral("dvDetails"));
    QVERIFY(dialog->detailsEdit()->isReadOnly());

    QSignalSpy accepted(dialog.data(), &QDialog::accepted);
    dialog->show();
    dialog->downloadButton()->click();
    // The signal comes during the click and can be counted at once, while the deletion needs the
    // event loop and is waited for.
    QCOMPARE(accepted.size(), 1);
    // It deletes itself once closed.
    QTRY_VERIFY(!dialog);
}

// The order of the steps matters: an animation, then a picture, then nothing. Each later step also
// checks that what the one before it had set is gone.
void TestUIUpdate::statusIcon()
{
    UIUpdate dialog;
    QLabel *icon = dialog.statusIconLabel();
    dialog.setStatusIcon(true, QPixmap());
    QVERIFY(icon->movie());
    QCOMPARE(icon->movie()->state(), QMovie::Running);
    // More than one frame means that a real animation was loaded; a format that cannot tell its
    // frame count gives 0.
    QVERIFY(icon->movie()->frameCount() > 1);

    const QPixmap ok(QStringLiteral(":/mod_backup/ok.png"));
    // Without this check a missing resource would go unnoticed, since two null images compare
    // equal.
    QVERIFY(!ok.isNull());
    dialog.setStatusIcon(false, ok);
    QVERIFY(!icon->movie());
    QCOMPARE(icon->pixmap().toImage(), ok.toImage());

    dialog.setStatusIcon(false, QPixmap());
    QVERIFY(icon->pixmap().isNull());
    QVERIFY(!icon->movie());

    dialog.setMessage(QStringLiteral("two\nlines"));
    QCOMPARE(dialog.message(), QStringLiteral("two\nlines"));
}

// The page is accepted for either of two markers, whatever their case: "version changes", here in
// capitals inside an HTML comment, or the word "quorvastelle", here in lower case and elsewhere
// with a capital. The last row has neither and stands for an error page that arrives as a normal
// answer.
void TestUIUpdate::downloadedNotes_data()
{
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<bool>("genuine");
    QTest::newRow("second marker in capitals")
        << QByteArray("<html><body><!-- VERSION CHANGES --><p>New gallery.</p></body></html>") << true;
    QTest::newRow("first marker") << QByteArray("<html><body><p>quorvastelle 3.2: New gallery.</p></body></html>")
                                  << true;
    QTest::newRow("neither marker") << QByteArray("<html><body><p>Proxy error</p></body></html>") << false;
}

void TestUIUpdate::downloadedNotes()
{
    QFETCH(QByteArray, served);
    QFETCH(bool, genuine);
    page = served;
    // The earlier copy carries a marker itself and would be shown as notes if it were read. The
    // text on display therefore tells which source was used.
    const QByteArray earlier = "<p>Quorvastelle earlier notes</p>";
    writeFileBytes(copyPath(QStringLiteral("tessaline3-changes_en.html")), earlier);

    UIUpdate dialog;
    // Not preferring the copy: the page is fetched even though a copy exists.
    dialog.loadChangeNotes(false);
    QCOMPARE(dialog.changeNotesPath(), copyPath(QStringLiteral("tessaline3-changes_en.html")));
    QTRY_VERIFY(!dialog.detailsEdit()->toPlainText().isEmpty());
    QCOMPARE(server->requests.size(), 1);
    QCOMPARE(server->target(0), QByteArray("/resources/tessaline3-changes_en.html"));
    if (genuine) {
        QVERIFY(dialog.detailsEdit()->toPlainText().contains(QLatin1String("New gallery.")));
        QCOMPARE(readFileBytes(dialog.changeNotesPath()), served);
    } else {
        QCOMPARE(dialog.detailsEdit()->toPlainText(), QStringLiteral("Can't get the changes file."));
        // A rejected page must not overwrite the copy that was there.
        QCOMPARE(readFileBytes(dialog.changeNotesPath()), earlier);
    }
}

void TestUIUpdate::localCopyPreferred()
{
    static const char served[] = "<html><!-- version changes --><p>Served notes</p>\0after</html>";
    // The length is given because the text has a zero byte inside, where a plain C string would
    // end. sizeof also counts the closing zero, hence the minus one.
    page = QByteArray(served, sizeof(served) - 1);
    {
        // No copy yet: downloaded, and the copy is made with the bytes as served.
        UIUpdate dialog;
        dialog.loadChangeNotes(true);
        QTRY_VERIFY(!dialog.detailsEdit()->toPlainText().isEmpty());
        // The display ends at the zero byte, so "after" does not appear, while the copy compared
        // below still contains it.
        QCOMPARE(dialog.detailsEdit()->toPlainText(), QStringLiteral("Served notes"));
        QCOMPARE(readFileBytes(dialog.changeNotesPath()), page);
    }
    {
        // With a copy: read from it, nothing asked of the server.
        writeFileBytes(copyPath(QStringLiteral("tessaline3-changes_en.html")),
                               "<p>Quorvastelle local notes</p>");
        UIUpdate dialog;
        dialog.loadChangeNotes(true);
        // Compared without waiting: a copy is read within the call itself. The single request
        // counted next is the download of the block before.
        QCOMPARE(dialog.detailsEdit()->toPlainText(), QStringLiteral("Quorvastelle local notes"));
        QCOMPARE(server->requests.size(), 1);
    }
    {
        // A copy without a marker is no better than an error page.
        writeFileBytes(copyPath(QStringLiteral("tessaline3-changes_en.html")), "<p>empty</p>");
        UIUpdate dialog;
        dialog.loadChangeNotes(true);
        QCOMPARE(dialog.detailsEdit()->toPlainText(), QStringLiteral("Can't get the changes file."));
    }
}

// What differs between the rows is the registered link and not a language setting: the copy takes
// the file name at the end of the link.
void TestUIUpdate::copyNamedAfterLanguage_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("copy");
    QTest::newRow("fr") << QStringLiteral(".html") << QStringLiteral("tessaline3-changes.html");
    QTest::newRow("other") << QStringLiteral("_en.html") << QStringLiteral("tessaline3-changes_en.html");
}

void TestUIUpdate::copyNamedAfterLanguage()
{
    QFETCH(QString, suffix);
    QFETCH(QString, copy);
    registerChanges(suffix);
    page = "<p>Quorvastelle notes</p>";
    UIUpdate dialog;
    dialog.loadChangeNotes(true);
    QTRY_VERIFY(!dialog.detailsEdit()->toPlainText().isEmpty());
    QCOMPARE(dialog.changeNotesPath(), copyPath(copy));
    QCOMPARE(readFileBytes(copyPath(copy)), page);
}

QV_TEST_MAIN(TestUIUpdate)
#include "tst_UIUpdate.moc"
