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
};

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

QV_TEST_MAIN(TestPublisherResume)
#include "tst_PublisherResume.moc"
