#include "PublisherFixture.h"

#include <QtTest>

// A publication cut short at any point, followed by a complete one, leaves the target exactly
// as the site is generated: nothing missing, nothing stale, no emptied folder, the user's own
// files untouched.
class TestPublisherResume : public QObject
{
    Q_OBJECT

private slots:
    void interruptions_data();
    void interruptions();
    void regeneratedSiteCutShort_data();
    void regeneratedSiteCutShort();
    void removalCutShortThenUndone();
    void cutThenRecordSetAside_data();
    void cutThenRecordSetAside();
    void partFileOfACutRun_data();
    void partFileOfACutRun();
    void droppedFileRemovedOrNamed_data();
    void droppedFileRemovedOrNamed();
};

namespace {

// Every file of the folder that keeps this machine's records of its targets.
QMap<QString, QByteArray> recordFolder(const PublisherFixture &fixture)
{
    return folderContent(fixture.project.projectContext().synchroPath());
}

// The records as a copy kept them put back in place of the ones there; an empty copy loses them.
// Marked, the copy is one a restore brought back.
bool putBackRecords(const PublisherFixture &fixture, const QMap<QString, QByteArray> &copy, bool markRestored)
{
    const QString folder = fixture.project.projectContext().synchroPath();
    if (!QDir(folder).removeRecursively() || !QDir().mkpath(folder))
        return false;
    for (auto it = copy.cbegin(); it != copy.cend(); ++it) {
        if (!writeFile(folder + it.key(), it.value()))
            return false;
    }
    return !markRestored || writeFile(fixture.synchroFile + QLatin1String(Publisher::restoredRecordMark), QByteArray());
}

// A run cancelled as it starts to send its first file: the marker on the target names the queue.
RunRecord cutAtFirstFile(PublisherFixture &fixture, const SiteFiles &site)
{
    return fixture.run(site, [](ScriptedPublisher &publisher) {
        ScriptedPublisher *p = &publisher;
        QObject::connect(p, &Publisher::transfertStarted, p, [p](const PublishedElementInfo &) { p->abort(); });
    });
}

const QString pageP3 = QStringLiteral("sub/p3.html");

} // namespace

void TestPublisherResume::interruptions_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("edit");

    const auto row = [](int target, const QString &when, bool edit, const QString &server = QStringLiteral("plain")) {
        const QString kind = target == PublisherFixture::Local ? QStringLiteral("local")
                             : server == QLatin1String("plain") ? QStringLiteral("ftp")
                                                                : server;
        const QString tag = QStringLiteral("%1, %2%3").arg(kind, when, edit ? ", then edited" : "");
        QTest::newRow(qPrintable(tag)) << target << server << when << edit;
    };
    for (const char *when : {"generation", "initializing", "after 1 upload", "after 3 uploads", "after 1 removal", "cleaning"}) {
        row(PublisherFixture::Local, QString::fromLatin1(when), false);
        row(PublisherFixture::Local, QString::fromLatin1(when), true);
    }
    // Over FTP, the cases where the server is in the middle of something.
    row(PublisherFixture::Ftp, QStringLiteral("after 1 upload"), true);
    row(PublisherFixture::Ftp, QStringLiteral("after 1 removal"), false);
    row(PublisherFixture::Ftp, QStringLiteral("cleaning"), true);
    row(PublisherFixture::Ftp, QStringLiteral("server drop"), false);
    row(PublisherFixture::Ftp, QStringLiteral("server drop"), true);
    // A server that requires TLS and every data connection to resume the login's TLS session.
    // It hides dot-files from listings, so the back-end's existence test cannot see
    // blog/.htaccess there; the comparisons read the server's folder itself.
    const QString vsftpd = QStringLiteral("vsftpd");
    row(PublisherFixture::Ftp, QStringLiteral("after 1 upload"), true, vsftpd);
    row(PublisherFixture::Ftp, QStringLiteral("after 1 removal"), false, vsftpd);
    row(PublisherFixture::Ftp, QStringLiteral("cleaning"), true, vsftpd);
    row(PublisherFixture::Ftp, QStringLiteral("session killed"), false, vsftpd);
    row(PublisherFixture::Ftp, QStringLiteral("session killed"), true, vsftpd);
    // The servers hosts commonly run, with and without TLS.
    row(PublisherFixture::Ftp, QStringLiteral("after 1 upload"), true, QStringLiteral("pure-ftpd"));
    row(PublisherFixture::Ftp, QStringLiteral("session killed"), false, QStringLiteral("pure-ftpd-tls"));
    row(PublisherFixture::Ftp, QStringLiteral("session killed"), true, QStringLiteral("proftpd"));
    row(PublisherFixture::Ftp, QStringLiteral("after 1 upload"), false, QStringLiteral("proftpd-tls"));
}

void TestPublisherResume::interruptions()
{
    QFETCH(int, target);
    QFETCH(QString, server);
    QFETCH(QString, when);
    QFETCH(bool, edit);
    if (const QString why = FtpTestServer::unavailable(server); !why.isEmpty())
        QSKIP(qPrintable(why));

    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare(server));
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    QVERIFY(writeFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt"), "mine"));

    // The run that is cut short removes two files (emptying "old/") and sends four.
    site.remove(QStringLiteral("old/page.html"));
    site.remove(QStringLiteral("contact.html"));
    site[QStringLiteral("index.html")] = {"<html>home 2</html>", QStringLiteral("i2")};
    site.insert(QStringLiteral("news/n1.html"), {"<html>n1</html>", QStringLiteral("n1")});
    // Killing the server's session must come while the upload is under way: a picture that fits in
    // the sockets' buffers could be wholly received first on a busy machine.
    const int bigSize = when == QLatin1String("session killed") ? 16 * 1024 * 1024 : 64 * 1024;
    site.insert(QStringLiteral("news/big.jpg"), {QByteArray(bigSize, 'j'), QStringLiteral("j1")});
    site[QStringLiteral("images/thumbs/b.jpg")] = {QByteArray(60, 'B'), QStringLiteral("b2")};

    if (when == QLatin1String("server drop"))
        QVERIFY(fixture.startServer(QStringLiteral("dropupload"), {QStringLiteral("--drop-after"), QStringLiteral("2048")}));
    int uploads = 0;
    bool killed = false;
    const RunRecord cut = fixture.run(site, [&](ScriptedPublisher &publisher) {
        ScriptedPublisher *p = &publisher;
        if (when == QLatin1String("generation"))
            publisher.duringGeneration = [](ScriptedPublisher &self) { self.abort(); };
        QObject::connect(p, &Publisher::stateChanged, [=](Publisher::State state) {
            if (state == Publisher::InitializingFiles && when == QLatin1String("initializing"))
                p->abort();
        });
        QObject::connect(p, &Publisher::transfertFinished, [=, &uploads](const PublishedElementInfo &) {
            ++uploads;
            if ((when == QLatin1String("after 1 upload") && uploads == 1)
                || (when == QLatin1String("after 3 uploads") && uploads == 3))
                p->abort();
        });
        // The server's session process dies once bytes of the upload have gone. A session killed
        // before it answered the upload is a connection lost between commands, which the client
        // rightly takes up again by logging in anew; the servers under test take uploads at a
        // bounded rate, so the kill lands mid-transfer.
        QObject::connect(p, &Publisher::bytesUploaded, [=, &fixture, &killed](const QString &name, qint64 done, qint64) {
            if (when == QLatin1String("session killed") && name.endsWith(QLatin1String("big.jpg")) && !killed
                && done > 0) {
                killed = true;
                fixture.server.killSessions();
            }
        });
        QObject::connect(p, &Publisher::resourceRemoved, [=](const PublishedElementInfo &) {
            if (when == QLatin1String("after 1 removal"))
                p->abort();
        });
        QObject::connect(p, &Publisher::consoleInformations, [=](const QString &line) {
            if (when == QLatin1String("cleaning") && line.startsWith(QLatin1String("# Cleaning")))
                p->abort();
        });
    });
    QVERIFY2(!cut.ok, qPrintable(QStringLiteral("killed=%1 uploads=%2 console=%3").arg(killed).arg(cut.uploads.join(QLatin1Char(','))).arg(cut.console.join(QLatin1Char('|'))) + QStringLiteral(" LOG=") + fixture.server.log().join(QLatin1Char('|')).right(500)));
    QCOMPARE(killed, when == QLatin1String("session killed"));
    const bool serverFault = when == QLatin1String("server drop") || when == QLatin1String("session killed");
    QCOMPARE(cut.status, serverFault ? int(Publisher::Error) : int(Publisher::AbortByUser));

    if (when == QLatin1String("server drop"))
        QVERIFY(fixture.startServer());
    if (edit) {
        site[QStringLiteral("news/n1.html")] = {"<html>n1 edited</html>", QStringLiteral("n2")};
        site.remove(QStringLiteral("news/big.jpg"));
        site.insert(QStringLiteral("more/m.html"), {"<html>m</html>", QStringLiteral("m1")});
    }
    const RunRecord full = fixture.run(site);
    QVERIFY2(full.ok, qPrintable(full.errorText));
    // What the cut run sent is on record: only an edited file goes again.
    for (const QString &sent : cut.uploads) {
        if (!edit || sent != QLatin1String("news/n1.html"))
            QVERIFY2(!full.uploads.contains(sent), qPrintable(sent));
    }
    QCOMPARE(published(fixture), expected(fixture, site));
    QVERIFY2(emptyFolders(fixture.siteRoot()).isEmpty(), qPrintable(emptyFolders(fixture.siteRoot()).join(',')));
    QCOMPARE(readFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt")), QByteArray("mine"));

    // And the record says so: the run after it has nothing to do.
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

void TestPublisherResume::regeneratedSiteCutShort_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("when");
    QTest::newRow("local, after 1 removal") << int(PublisherFixture::Local) << "after 1 removal";
    QTest::newRow("local, after 1 upload") << int(PublisherFixture::Local) << "after 1 upload";
    QTest::newRow("ftp, after 1 removal") << int(PublisherFixture::Ftp) << "after 1 removal";
}

// A site regenerated in full (a new project identifier) sends everything again and removes what
// it lost; cut short, the run leaves the files still to remove known to the next one.
void TestPublisherResume::regeneratedSiteCutShort()
{
    QFETCH(int, target);
    QFETCH(QString, when);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    QVERIFY(writeFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt"), "mine"));

    site.remove(QStringLiteral("contact.html"));
    site.remove(QStringLiteral("images/x.jpg"));
    site.remove(QStringLiteral("old/page.html"));
    site[QStringLiteral("index.html")] = {"<html>home 2</html>", QStringLiteral("i2")};
    fixture.project.modificationId() = QStringLiteral("project-2");
    const RunRecord cut = fixture.run(site, [&](ScriptedPublisher &publisher) {
        ScriptedPublisher *p = &publisher;
        QObject::connect(p, &Publisher::resourceRemoved, [=](const PublishedElementInfo &) {
            if (when == QLatin1String("after 1 removal"))
                p->abort();
        });
        QObject::connect(p, &Publisher::transfertFinished, [=](const PublishedElementInfo &) {
            if (when == QLatin1String("after 1 upload"))
                p->abort();
        });
    });
    QVERIFY(!cut.ok);
    QCOMPARE(cut.status, int(Publisher::AbortByUser));
    QCOMPARE(cut.removals.size(), when == QLatin1String("after 1 removal") ? 1 : 3);

    const RunRecord full = fixture.run(site);
    QVERIFY2(full.ok, qPrintable(full.errorText));
    QCOMPARE(published(fixture), expected(fixture, site));
    QVERIFY2(emptyFolders(fixture.siteRoot()).isEmpty(), qPrintable(emptyFolders(fixture.siteRoot()).join(',')));
    QCOMPARE(readFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt")), QByteArray("mine"));
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

// The server deletes a page the site dropped and holds its answer; the user cancels meanwhile,
// then puts the page back (Undo). The removal was under way: the next run sends the page again,
// and the run after it has nothing to do.
void TestPublisherResume::removalCutShortThenUndone()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer(QStringLiteral("deletehold")));
    const SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);

    SiteFiles dropped = site;
    dropped.remove(QStringLiteral("old/page.html"));
    const QString page = fixture.siteRoot() + QStringLiteral("old/page.html");
    const RunRecord cut = fixture.run(dropped, [&](ScriptedPublisher &publisher) {
        auto *watch = new QTimer(&publisher);
        watch->setInterval(5);
        QObject::connect(watch, &QTimer::timeout, &publisher, [&publisher, watch, page] {
            if (!QFileInfo::exists(page)) {
                watch->stop();
                publisher.abort();
            }
        });
        watch->start();
    });
    QVERIFY(!cut.ok);
    QCOMPARE(cut.status, int(Publisher::AbortByUser));
    QVERIFY(cut.removals.isEmpty());
    QVERIFY(fixture.server.log().contains(QStringLiteral("HOLD")));
    QVERIFY(!QFileInfo::exists(page));

    const RunRecord undone = fixture.run(site);
    QVERIFY2(undone.ok, qPrintable(undone.errorText));
    QCOMPARE(undone.status, int(Publisher::Success));
    QCOMPARE(undone.uploads, QStringList{QStringLiteral("old/page.html")});
    QCOMPARE(published(fixture), expected(fixture, site));
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

void TestPublisherResume::cutThenRecordSetAside_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("record");
    for (const auto &[name, kind] : {std::pair{"local", PublisherFixture::Local}, {"ftp", PublisherFixture::Ftp}}) {
        QTest::addRow("%s, record lost", name) << int(kind) << "lost";
        QTest::addRow("%s, first run's record put back", name) << int(kind) << "put back";
        QTest::addRow("%s, first run's record restored", name) << int(kind) << "restored";
    }
}

// A page edited to another size, the run cut before it is sent, the page then dropped, and this
// computer's record lost or an older one put back: the page online holds the bytes the program
// sent first, and the next run removes it as the program's.
void TestPublisherResume::cutThenRecordSetAside()
{
    QFETCH(int, target);
    QFETCH(QString, record);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site = firstSite();
    site.insert(pageP3, {"<html>p3</html>", QStringLiteral("p3-1")});
    QVERIFY(fixture.run(site).ok);
    QVERIFY(writeFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt"), "mine"));
    const QMap<QString, QByteArray> first = recordFolder(fixture);

    site[pageP3] = {"<html>p3, edited and longer</html>", QStringLiteral("p3-2")};
    const RunRecord cut = cutAtFirstFile(fixture, site);
    QCOMPARE(cut.status, int(Publisher::AbortByUser));
    QCOMPARE(readFile(fixture.siteRoot() + pageP3), QByteArray("<html>p3</html>"));

    site.remove(pageP3);
    QVERIFY(putBackRecords(fixture, record == QLatin1String("lost") ? QMap<QString, QByteArray>() : first,
                           record == QLatin1String("restored")));
    const RunRecord full = fixture.run(site);
    const QString log = full.console.join(QLatin1Char('\n'));
    QVERIFY2(full.ok, qPrintable(full.errorText + QLatin1Char('\n') + log));
    QCOMPARE(full.status, int(Publisher::Success));
    QCOMPARE(full.removals, QStringList{pageP3});
    QVERIFY2(full.console.filter(QStringLiteral("stay on the server")).isEmpty(), qPrintable(log));
    QCOMPARE(published(fixture), expected(fixture, site));
    QVERIFY2(emptyFolders(fixture.siteRoot()).isEmpty(), qPrintable(emptyFolders(fixture.siteRoot()).join(',')));
    QCOMPARE(readFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt")), QByteArray("mine"));
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

void TestPublisherResume::partFileOfACutRun_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<bool>("restored");
    for (const auto &[name, kind] : {std::pair{"local", PublisherFixture::Local}, {"ftp", PublisherFixture::Ftp}}) {
        QTest::addRow("%s, page kept, first run's record put back", name) << int(kind) << false << false;
        QTest::addRow("%s, page kept, cut run's record restored", name) << int(kind) << false << true;
        QTest::addRow("%s, page dropped, first run's record put back", name) << int(kind) << true << false;
        QTest::addRow("%s, page dropped, cut run's record restored", name) << int(kind) << true << true;
    }
}

// A run cut as it sent an edited page beside the published one leaves that copy there; then an
// older record is put back. The next complete run sends the page beside it once more and renames
// it over the published one, or removes both once the site dropped the page: no copy stays.
void TestPublisherResume::partFileOfACutRun()
{
    QFETCH(int, target);
    QFETCH(bool, dropped);
    QFETCH(bool, restored);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site = firstSite();
    site.insert(pageP3, {"<html>p3</html>", QStringLiteral("p3-1")});
    QVERIFY(fixture.run(site).ok);
    const QMap<QString, QByteArray> first = recordFolder(fixture);

    site[pageP3] = {"<html>p3, edited and longer</html>", QStringLiteral("p3-2")};
    QCOMPARE(cutAtFirstFile(fixture, site).status, int(Publisher::AbortByUser));
    // What the cut left beside the page: the start of its new bytes.
    const QString part = VirtualFileSystem::sideName(fixture.siteRoot() + pageP3);
    QVERIFY(writeFile(part, "<html>p3, ed"));
    const QMap<QString, QByteArray> afterCut = recordFolder(fixture);

    if (dropped)
        site.remove(pageP3);
    QVERIFY(putBackRecords(fixture, restored ? afterCut : first, restored));
    const int logged = fixture.server.logSize();
    const RunRecord full = fixture.run(site);
    const QString log = full.console.join(QLatin1Char('\n'));
    QVERIFY2(full.ok, qPrintable(full.errorText + QLatin1Char('\n') + log));
    QCOMPARE(full.status, int(Publisher::Success));
    QVERIFY2(!QFileInfo::exists(part), qPrintable(log));
    QCOMPARE(published(fixture), expected(fixture, site));
    QVERIFY2(emptyFolders(fixture.siteRoot()).isEmpty(), qPrintable(emptyFolders(fixture.siteRoot()).join(',')));
    if (target == PublisherFixture::Ftp && !dropped) {
        // Beside the published page, then over it.
        const QStringList commands = fixture.server.log(logged);
        const QString partName = QFileInfo(part).fileName();
        const qsizetype stored = commands.indexOf(QRegularExpression(QStringLiteral(".*STOR ") + QRegularExpression::escape(partName)));
        QVERIFY2(stored >= 0, qPrintable(commands.join(QLatin1Char('\n'))));
        QVERIFY2(commands.indexOf(QStringLiteral("RNTO p3.html"), stored) > stored, qPrintable(commands.join(QLatin1Char('\n'))));
    }
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

void TestPublisherResume::droppedFileRemovedOrNamed_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("bytes");
    QTest::addColumn<QString>("told");
    const QString differ = QStringLiteral("1 file(s) that the site no longer has stay on the server, their bytes not "
                                          "the ones the program sent there: news/n.html");
    const QString unknown = QStringLiteral("1 file(s) that the site no longer has stay on the server, since nothing "
                                           "shows that the program sent them: news/n.html");
    const int local = int(PublisherFixture::Local);
    const int ftp = int(PublisherFixture::Ftp);
    QTest::newRow("local, record lost, the program's bytes") << local << "lost" << "program's" << QString();
    QTest::newRow("local, record lost, the owner's bytes") << local << "lost" << "owner's" << differ;
    QTest::newRow("local, record lost, no size known") << local << "lost" << "size unknown" << unknown;
    // The record put back was saved as the run that sent the page began: it vouches for the
    // target's marker, which names the page, and lacks the page.
    QTest::newRow("local, older record put back, the program's bytes") << local << "put back" << "program's" << QString();
    QTest::newRow("local, older record put back, the owner's bytes") << local << "put back" << "owner's" << differ;
    QTest::newRow("ftp, older record put back, the program's bytes") << ftp << "put back" << "program's" << QString();
    QTest::newRow("ftp, older record put back, the owner's bytes") << ftp << "put back" << "owner's" << differ;
}

// A page the site dropped, with this computer's record set aside: its bytes on the server the
// program's, it goes; any other bytes stay, and the log says which and why.
void TestPublisherResume::droppedFileRemovedOrNamed()
{
    QFETCH(int, target);
    QFETCH(QString, record);
    QFETCH(QString, bytes);
    QFETCH(QString, told);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);

    const QString page = QStringLiteral("news/n.html");
    site.insert(page, {"<html>news</html>", QStringLiteral("n1")});
    QMap<QString, QByteArray> copy;
    const RunRecord sent = fixture.run(site, [&](ScriptedPublisher &publisher) {
        QObject::connect(&publisher, &Publisher::transfertStarted, &publisher, [&](const PublishedElementInfo &) {
            if (record == QLatin1String("put back") && copy.isEmpty())
                copy = recordFolder(fixture);
        });
    });
    QVERIFY2(sent.ok, qPrintable(sent.errorText));

    site.remove(page);
    QMap<QString, QByteArray> onTarget = expected(fixture, site);
    if (bytes == QLatin1String("owner's")) {
        onTarget.insert(page, "<html>the owner's page</html>");
        QVERIFY(writeFile(fixture.siteRoot() + page, onTarget.value(page)));
    } else if (bytes == QLatin1String("size unknown")) {
        onTarget.insert(page, "<html>news</html>");
        const QString markerFile = fixture.siteRoot() + QLatin1String(PublicationMarker::fileName);
        PublicationMarker marker;
        QVERIFY(PublicationMarker::fromBytes(readFile(markerFile), PublisherFixture::siteKey, &marker));
        marker.files.insert(page, -1);
        QVERIFY(writeFile(markerFile, marker.toBytes(PublisherFixture::siteKey)));
    }
    QVERIFY(putBackRecords(fixture, copy, false));
    const RunRecord full = fixture.run(site);
    const QString log = full.console.join(QLatin1Char('\n'));
    QVERIFY2(full.ok, qPrintable(full.errorText + QLatin1Char('\n') + log));
    QCOMPARE(full.removals, told.isEmpty() ? QStringList{page} : QStringList());
    QCOMPARE(full.console.filter(QStringLiteral("stay on the server")), told.isEmpty() ? QStringList() : QStringList{told});
    QCOMPARE(published(fixture), onTarget);
    QVERIFY2(emptyFolders(fixture.siteRoot()).isEmpty(), qPrintable(emptyFolders(fixture.siteRoot()).join(',')));
    // Named once: the record and the marker now tell the same, and the next run has nothing to do.
    const RunRecord next = fixture.run(site);
    QCOMPARE(next.status, int(Publisher::SuccessNothingToUpdate));
    QVERIFY(next.console.filter(QStringLiteral("stay on the server")).isEmpty());
}

QV_TEST_MAIN(TestPublisherResume)
#include "tst_PublisherResume.moc"
