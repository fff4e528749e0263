#include "PublisherFixture.h"

#include "publishing/PublicationJournal.h"
#include "publishing/VirtualFileSystem.h"
#include "support/ShippedCatalogue.h"
#include "support/HostListFixture.h"
#include "support/PhpTestServer.h"
#include "support/RawHttpExchange.h"
#include "support/SmallFileSystem.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <optional>
#include <QtTest>

#include <unistd.h>

namespace {

// The process's peak resident memory since the last reset, in bytes.
qint64 peakResident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

void resetPeakResident()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// A marker as another machine would have written it, its lines as given.
QByteArray foreignMarker(const QByteArray &lines)
{
    return qCompress("publication_marker 1 " + PublicationMarker::newToken().toUtf8() + '\n' + lines);
}

void addTarget(const char *tag, PublisherFixture::Target target)
{
    QTest::newRow(tag) << int(target);
}

} // namespace

class TestPublisher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void request();
    void namesOnTheTarget_data();
    void namesOnTheTarget();
    void connexionInclude_data();
    void connexionInclude();
    void onlyWhatChanged_data();
    void onlyWhatChanged();
    void withoutRecordOnlyWhatDiffers_data();
    void withoutRecordOnlyWhatDiffers();
    void restoredRecordChecked();
    void targetPublishedFromElsewhere_data();
    void targetPublishedFromElsewhere();
    void markerRefused();
    void markerOnTheWebServer_data();
    void markerOnTheWebServer();
    void plainMarkerOfOlderRuns_data();
    void plainMarkerOfOlderRuns();
    void hostileMarker_data();
    void hostileMarker();
    void fileWithoutStampStays();
    void orderAndTotalBytes();
    void emptiedFolders_data();
    void emptiedFolders();
    void abortPerState_data();
    void abortPerState();
    void preview();
    void failedGenerationPublishesNothing_data();
    void failedGenerationPublishesNothing();
    void unreadablePageKeepsItsFiles();
    void countsInTheShippedCatalogues_data();
    void countsInTheShippedCatalogues();
    void markerToldInTheShippedCatalogues_data();
    void markerToldInTheShippedCatalogues();
    void removalAnsweredAsCancelled();
    void remoteDiskWithoutBackEnd();
    void invalidLocalTarget_data();
    void invalidLocalTarget();
    void stallingServer();
    void refusedLoginIsTold();
    void droppedConnectionEnds();
    void failedRemovalsStayPending_data();
    void failedRemovalsStayPending();
    void filesTheListingHides();
    void partFileBesideAFileSentWhole_data();
    void partFileBesideAFileSentWhole();
    void fullDiskKeepsThePublishedPage_data();
    void fullDiskKeepsThePublishedPage();
    void ownFilesAfterDamagedMarker_data();
    void ownFilesAfterDamagedMarker();
    void unsafeNamesInStatuses();
    void passwordNowhere();
    void recordOnFullDisk();

private:
    std::unique_ptr<HostListFixture> hosts;
    QTemporaryDir hostsDir;
    QString localHostFolder;
};

void TestPublisher::initTestCase()
{
    // The host list is read once per process: one host of each kind for the whole test.
    localHostFolder = hostsDir.path() + QStringLiteral("/localhost-root/");
    const QString list = hostsDir.path() + QStringLiteral("/host_config.xml");
    QVERIFY(writeFile(list, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<host_config><host_items>"
                                           "<OBJECT><enabled val=\"true\"/><code val=\"localhost\"/>"
                                           "<url_root_publication_server val=\"folder\"/>"
                                           "<url_root_internet_adress val=\"%1\"/></OBJECT>"
                                           "<OBJECT><enabled val=\"true\"/><code val=\"apple_dot_mac\"/>"
                                           "<url_root_publication_server val=\"http://disk.example/\"/>"
                                           "<url_root_publication_path val=\"/Sites/\"/>"
                                           "<url_root_internet_adress val=\"http://web.example/\"/></OBJECT>"
                                           "</host_items></host_config>\n")
                                .arg(localHostFolder)
                                .toUtf8()));
    hosts = std::make_unique<HostListFixture>(list);
    QVERIFY(hosts->isValid());
}

void TestPublisher::request()
{
    PublicationRequest empty;
    QCOMPARE(empty.toString(), QStringLiteral("Preview:0\nWebSiteUrl:\nmUrlWebSpaceRoot:\nWorkPath:\nUser:"));

    // A web space that publishes into a folder gets the local back-end there, whatever its host.
    PublisherFixture fixture(PublisherFixture::Local);
    QVERIFY(fixture.configure());
    QCOMPARE(fixture.request.webSpace.getType(), 2);
    Publisher publisher(nullptr, &fixture.request);
    QVERIFY(publisher.getVfs());
    QCOMPARE(publisher.getVfs()->getType(), 0);
    QCOMPARE(publisher.getConnexionSettings().rootPath, fixture.localTarget());
    QVERIFY(publisher.synchroFilePath().endsWith(QLatin1String("_local_")));
    QVERIFY(publisher.synchroFilePath().startsWith(fixture.project.projectContext().synchroPath()));

    PublisherFixture ftp(PublisherFixture::Ftp);
    QVERIFY(ftp.configure());
    Publisher remote(nullptr, &ftp.request);
    QCOMPARE(remote.getVfs()->getType(), 2);
    QVERIFY(!remote.synchroFilePath().endsWith(QLatin1String("_local_")));
    QCOMPARE(remote.getStatus(), Publisher::NoStatus);
    QCOMPARE(remote.getState(), Publisher::Idle);
}

void TestPublisher::namesOnTheTarget_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("intoFolder");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("name");

    QTest::newRow("ftp") << "custom" << false << false << ".htaccess";
    QTest::newRow("ftp, preview") << "custom" << false << true << "_.htaccess";
    QTest::newRow("ftp host published into a folder") << "custom" << true << false << ".htaccess";
    QTest::newRow("remote disk") << "apple_dot_mac" << false << false << ".htaccess";
    QTest::newRow("local-folder host") << "localhost" << false << false << "_.htaccess";
}

void TestPublisher::namesOnTheTarget()
{
    QFETCH(QString, host);
    QFETCH(bool, intoFolder);
    QFETCH(bool, preview);
    QFETCH(QString, name);

    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.configure([&](SitePublicationSettings &settings) {
        settings.host_code = host;
        if (intoFolder) {
            settings.type_publication = 1;
            settings.local_path = fixture.localTarget();
        }
    }));
    fixture.request.Preview = preview;
    Publisher publisher(nullptr, &fixture.request);
    QCOMPARE(publisher.remoteFileName(QStringLiteral("blog/_.htaccess")), QStringLiteral("blog/") + name);
    QCOMPARE(publisher.remoteFileName(QStringLiteral("index.html")), QStringLiteral("index.html"));

    // The project's own files are read where the project keeps them, the rest from the work folder.
    QCOMPARE(publisher.localSourcePath(QStringLiteral("tessaline_files/doc/guide.pdf")),
             fixture.project.projectContext().filesPath() + QStringLiteral("doc/guide.pdf"));
    QCOMPARE(publisher.localSourcePath(QStringLiteral("images/a.jpg")), fixture.workPath() + QStringLiteral("images/a.jpg"));
}

void TestPublisher::connexionInclude_data()
{
    QTest::addColumn<bool>("sql");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");

    QTest::newRow("sql on") << true << includeSource << QString::fromUtf8(includeFilled);
    QTest::newRow("sql off") << false << includeSource
                             << QString::fromUtf8("<?php\n$h='@not_set';$d='$TESSALINE-SQL-DATABASE';"
                                                  "$l='$TESSALINE-SQL-LOGIN';$p='$TESSALINE-SQL-PWD';"
                                                  "$c=$TESSALINE-SQL-CAN_CREATE_DATABASE;\n?>");
    QTest::newRow("one byte") << true << QByteArray("a") << "a";
    QTest::newRow("two bytes") << true << QByteArray("ab") << "ab";
    QTest::newRow("three bytes") << true << QByteArray("abc") << "a";
    QTest::newRow("other case stays") << true << QByteArray("$tessaline-sql-host\r\n") << "$tessaline-sql-host";
    QTest::newRow("utf-8, cut at NUL") << true << QByteArray("// caf\xc3\xa9\0rest\r\n", 16) << QString::fromUtf8("// caf\xc3\xa9");
    QTest::newRow("mail function") << false << QByteArray("$KX-PHP-MAIL-FUNCTION\r\n")
                                   << "function is_kx_mail($sender, $to, $title, $content)\n";
    // The shipped include keeps the placeholder in a comment, so that it is valid PHP unfilled.
    QTest::newRow("mail function in a comment") << false << QByteArray("/*$KX-PHP-MAIL-FUNCTION*/\r\n")
                                                << "function is_kx_mail($sender, $to, $title, $content)\n";
    QTest::newRow("missing") << true << QByteArray()
                             << "//can't open file tessaline_private/connexion.inc.php on $distant folder";
}

void TestPublisher::connexionInclude()
{
    QFETCH(bool, sql);
    QFETCH(QByteArray, file);
    QFETCH(QString, text);

    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.configure([&](SitePublicationSettings &settings) { settings.sql_settings.enabled = sql; }));
    if (!file.isEmpty())
        QVERIFY(writeFile(fixture.workPath() + QStringLiteral("tessaline_private/connexion.inc.php"), file));
    Publisher publisher(nullptr, &fixture.request);
    const QString content = publisher.connexionIncludeContent();
    if (QByteArray(QTest::currentDataTag()).startsWith("mail function"))
        QVERIFY2(content.startsWith(text), qPrintable(content));
    else
        QCOMPARE(content, text);
    // Filled in memory only: the generated file keeps its placeholders.
    if (!file.isEmpty())
        QCOMPARE(readFile(fixture.workPath() + QStringLiteral("tessaline_private/connexion.inc.php")), file);
}

void TestPublisher::onlyWhatChanged_data()
{
    QTest::addColumn<int>("target");
    addTarget("local folder", PublisherFixture::Local);
    addTarget("ftp", PublisherFixture::Ftp);
}

void TestPublisher::onlyWhatChanged()
{
    QFETCH(int, target);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site = firstSite();

    // The first run sends everything.
    RunRecord first = fixture.run(site);
    QVERIFY2(first.ok, qPrintable(first.errorText));
    QCOMPARE(first.status, int(Publisher::Success));
    QCOMPARE(first.uploads.size(), site.size());
    QCOMPARE(published(fixture), expected(fixture, site));
    QCOMPARE(first.states, QStringList({"1", "2", "3"}));

    // Nothing edited: nothing sent; the target is only asked whether it was published from
    // elsewhere since.
    const int logged = fixture.server.logSize();
    RunRecord second = fixture.run(site);
    QVERIFY(second.ok);
    QCOMPARE(second.status, int(Publisher::SuccessNothingToUpdate));
    QCOMPARE(second.states, QStringList({"1", "2"}));
    QCOMPARE(second.statusSignals, 1);
    QCOMPARE(changingCommands(fixture.server.log(logged)), QStringList());

    // One page edited: that page alone.
    site[QStringLiteral("contact.html")] = {"<html>new contact</html>", QStringLiteral("c2")};
    RunRecord third = fixture.run(site);
    QVERIFY(third.ok);
    QCOMPARE(third.uploads, QStringList({"contact.html"}));
    QVERIFY(third.removals.isEmpty());
    QCOMPARE(published(fixture), expected(fixture, site));

    // A page removed: gone from the work folder, the target and both statuses.
    site.remove(QStringLiteral("old/page.html"));
    RunRecord fourth = fixture.run(site);
    QVERIFY(fourth.ok);
    QCOMPARE(fourth.removals, QStringList({"old/page.html"}));
    QVERIFY(fourth.uploads.isEmpty());
    QVERIFY(!QFile::exists(fixture.workPath() + QStringLiteral("old/page.html")));
    QVERIFY(!QFileInfo::exists(fixture.workPath() + QStringLiteral("old")));
    QVERIFY(!recordedNames(fixture.workPath() + QLatin1String(Publisher::synchronizationFileName))
                 .contains(QStringLiteral("old/page.html")));
    QVERIFY(!recordedNames(fixture.synchroFile).contains(QStringLiteral("old/page.html")));
    QCOMPARE(published(fixture), expected(fixture, site));
    QVERIFY2(emptyFolders(fixture.siteRoot()).isEmpty(), qPrintable(emptyFolders(fixture.siteRoot()).join(',')));

    // A site regenerated in full sends everything again.
    fixture.project.modificationId() = QStringLiteral("project-2");
    RunRecord fifth = fixture.run(site);
    QVERIFY(fifth.ok);
    QCOMPARE(fifth.uploads.size(), site.size());
    QCOMPARE(published(fixture), expected(fixture, site));
}

void TestPublisher::withoutRecordOnlyWhatDiffers_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("markerKept");
    QTest::newRow("local folder") << int(PublisherFixture::Local) << true;
    QTest::newRow("ftp") << int(PublisherFixture::Ftp) << true;
    QTest::newRow("ftp, marker gone from the server") << int(PublisherFixture::Ftp) << false;
}

// The site published, then its record and work folder lost (a site restored from a backup on
// another machine): the next run sends only the files whose bytes are not on the target, and
// removes what the target's marker names as published and the site lacks. Without the marker,
// nothing on the target is known to be the program's: nothing is removed.
void TestPublisher::withoutRecordOnlyWhatDiffers()
{
    QFETCH(int, target);
    QFETCH(bool, markerKept);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site = firstSite();
    const RunRecord first = fixture.run(site);
    QVERIFY2(first.ok, qPrintable(first.errorText));
    QVERIFY(QFile::remove(fixture.synchroFile));
    QVERIFY(QFile::remove(PublicationMarker::tokenPath(fixture.synchroFile)));
    QVERIFY(QDir(fixture.workPath()).removeRecursively());
    if (!markerKept)
        QVERIFY(QFile::remove(fixture.siteRoot() + QLatin1String(PublicationMarker::fileName)));

    // New identifiers for the same bytes; bytes changed at the same size and at another size;
    // a new page; a page the site no longer has, left on the target.
    site[QStringLiteral("index.html")].second = QStringLiteral("i2");
    site[QStringLiteral("contact.html")] = {"<html>CONTACT</html>", QStringLiteral("c2")};
    site[QStringLiteral("images/x.jpg")] = {QByteArray(301, 'x'), QStringLiteral("x2")};
    site.insert(QStringLiteral("images/new.jpg"), {QByteArray(40, 'n'), QStringLiteral("n1")});
    site.remove(QStringLiteral("old/page.html"));
    const int logged = fixture.server.logSize();
    const RunRecord second = fixture.run(site);
    QVERIFY2(second.ok, qPrintable(second.errorText));
    QStringList uploads = second.uploads;
    uploads.sort();
    QCOMPARE(uploads, QStringList({"contact.html", "images/new.jpg", "images/x.jpg"}));
    QCOMPARE(second.removals, markerKept ? QStringList{"old/page.html"} : QStringList());
    QMap<QString, QByteArray> onTarget = expected(fixture, site);
    if (!markerKept)
        onTarget.insert(QStringLiteral("old/page.html"), "<html>old</html>");
    QCOMPARE(published(fixture), onTarget);
    if (target == PublisherFixture::Ftp) {
        QStringList stored;
        QStringList renamed;
        for (const QString &line : fixture.server.log(logged)) {
            if (line.contains(QLatin1String("STOR ")))
                stored << line.mid(line.indexOf(QLatin1String("STOR ")) + 5);
            if (line.startsWith(QLatin1String("RNTO ")))
                renamed << line.mid(5);
        }
        // A file the server holds is sent beside it, then renamed over it.
        for (QString &name : stored) {
            if (name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1String(".dalvorinthe_part"))) {
                name = name.mid(1, name.size() - 1 - int(qstrlen(".dalvorinthe_part")));
                QVERIFY2(renamed.contains(name), qPrintable(renamed.join(QLatin1Char(' '))));
            }
        }
        stored.sort();
        // The marker goes first, and once more when files it names were removed.
        const QString marker = QLatin1String(PublicationMarker::fileName);
        QCOMPARE(stored.count(marker), markerKept ? 2 : 1);
        stored.removeAll(marker);
        // The server is told names within the folder it was moved to.
        QCOMPARE(stored, QStringList({"contact.html", "new.jpg", "x.jpg"}));
    }
    // Every file the target holds is now on record, under its identifier.
    WebSiteSynchronizationStatus record;
    record.loadStatus(readFile(fixture.synchroFile));
    QCOMPARE(record.elements().keys(), site.keys());
    QCOMPARE(record.elements().value(QStringLiteral("index.html")).id(), QStringLiteral("i2"));

    // From the record on, identifiers tell again: one page edited, that page alone.
    site[QStringLiteral("index.html")] = {"<html>home, edited</html>", QStringLiteral("i3")};
    const RunRecord third = fixture.run(site);
    QVERIFY(third.ok);
    QCOMPARE(third.uploads, QStringList({"index.html"}));
    QVERIFY(third.removals.isEmpty());
}

// A record that a restore brought back is checked against the target by the next publication: a
// file gone from the target since, or replaced there by bytes of another size, is sent again. A
// record that cannot be checked stays for the next run, with its mark.
void TestPublisher::restoredRecordChecked()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    const SiteFiles site = firstSite();
    const RunRecord first = fixture.run(site);
    QVERIFY2(first.ok, qPrintable(first.errorText));
    QVERIFY(QFile::remove(fixture.siteRoot() + QStringLiteral("images/x.jpg")));
    QVERIFY(writeFile(fixture.siteRoot() + QStringLiteral("contact.html"), "<html>another program's</html>"));

    // The record alone speaks for the target.
    RunRecord run = fixture.run(site);
    QCOMPARE(run.status, int(Publisher::SuccessNothingToUpdate));

    const QString mark = fixture.synchroFile + QLatin1String(Publisher::restoredRecordMark);
    QVERIFY(writeFile(mark, QByteArray()));
    const QByteArray record = readFile(fixture.synchroFile);
    fixture.server.stop();
    run = fixture.run(site);
    QVERIFY(!run.ok);
    QVERIFY(run.uploads.isEmpty());
    QCOMPARE(readFile(fixture.synchroFile), record);
    QVERIFY(QFile::exists(mark));

    QVERIFY(fixture.startServer());
    run = fixture.run(site);
    QVERIFY2(run.ok, qPrintable(run.errorText));
    QCOMPARE(run.uploads, QStringList({"images/x.jpg", "contact.html"}));
    QVERIFY(run.removals.isEmpty());
    QVERIFY(!QFile::exists(mark));
    QCOMPARE(published(fixture), expected(fixture, site));
}

void TestPublisher::targetPublishedFromElsewhere_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("ftpFolder");
    QTest::addColumn<QString>("meanwhile");
    const QList<std::pair<int, QString>> targets{{int(PublisherFixture::Local), QString()},
                                                 {int(PublisherFixture::Ftp), QStringLiteral("/www/")},
                                                 {int(PublisherFixture::Ftp), QString()}};
    for (const auto &[target, folder] : targets) {
        const QByteArray kind = target == PublisherFixture::Local ? "local: "
                                : folder.isEmpty()                ? "ftp, the login's folder: "
                                                                  : "ftp: ";
        QTest::newRow((kind + "another machine published another site").constData()) << target << folder << "other site";
        QTest::newRow((kind + "then the owner used a name this machine had published").constData())
            << target << folder << "owner's file";
        QTest::newRow((kind + "marker damaged").constData()) << target << folder << "damaged";
    }
}

// This machine's record no longer describes the target: another machine published another site
// there, or the marker was damaged. The next run finds out although nothing was edited here: the
// files that differ go again, what the program published there that the site lacks goes, the
// owner's files stay, one under a name this machine's record still holds included; from then on
// the record speaks for the target again.
void TestPublisher::targetPublishedFromElsewhere()
{
    QFETCH(int, target);
    QFETCH(QString, ftpFolder);
    QFETCH(QString, meanwhile);
    PublisherFixture here{PublisherFixture::Target(target)};
    here.ftpFolder = ftpFolder;
    if (target == PublisherFixture::Ftp)
        QVERIFY(here.startServer());
    else
        QVERIFY(here.configure());
    PublisherFixture elsewhere{PublisherFixture::Target(target)};
    elsewhere.ftpFolder = ftpFolder;
    QVERIFY(elsewhere.configure([&](SitePublicationSettings &settings) {
        settings.ftp_settings.port = here.server.port;
        settings.local_path = here.localTarget();
    }));
    SiteFiles site = firstSite();
    QVERIFY(here.run(site).ok);
    QVERIFY(writeFile(here.siteRoot() + QStringLiteral("mine/notes.txt"), "mine"));

    QStringList uploads;
    QStringList removals;
    QMap<QString, QByteArray> owners;
    if (meanwhile != QLatin1String("damaged")) {
        SiteFiles other;
        other.insert(QStringLiteral("index.html"), {"<html>another home</html>", QStringLiteral("oi1")});
        other.insert(QStringLiteral("contact.html"), site.value(QStringLiteral("contact.html")));
        other.insert(QStringLiteral("images/x.jpg"), {QByteArray(300, 'y'), QStringLiteral("ox1")});
        other.insert(QStringLiteral("other/page.html"), {"<html>other</html>", QStringLiteral("op1")});
        const RunRecord replaced = elsewhere.run(other);
        QVERIFY2(replaced.ok, qPrintable(replaced.errorText));
        // The other machine removed what this one had published there and its site lacks.
        QCOMPARE(published(here), expected(here, other));
        if (meanwhile == QLatin1String("owner's file")) {
            // Removed by the other machine; the site here no longer has it either.
            site.remove(QStringLiteral("old/page.html"));
            owners.insert(QStringLiteral("old/page.html"), "<html>the owner's</html>");
            QVERIFY(writeFile(here.siteRoot() + QStringLiteral("old/page.html"), owners.first()));
        }
        uploads = site.keys();
        uploads.removeAll(QStringLiteral("contact.html"));
        removals = QStringList{QStringLiteral("other/page.html")};
    } else {
        QVERIFY(writeFile(here.siteRoot() + QLatin1String(PublicationMarker::fileName), "damaged"));
    }

    const RunRecord run = here.run(site);
    QVERIFY2(run.ok, qPrintable(run.errorText));
    QCOMPARE(run.status, int(Publisher::Success));
    QStringList sent = run.uploads;
    sent.sort();
    QCOMPARE(sent, uploads);
    // Said as found: the other machine took away some of this one's files; a damaged marker took
    // none away.
    const QString reason = meanwhile == QLatin1String("damaged")
                               ? QStringLiteral("Every file is compared with the server.")
                               : QStringLiteral("The server was published to from elsewhere since this computer "
                                                "published there last: every file is compared with the server.");
    QVERIFY2(run.console.contains(reason), qPrintable(run.console.join(QLatin1Char('\n'))));
    const QStringList missing = run.console.filter(QStringLiteral("The server no longer holds"));
    QCOMPARE(missing.size(), meanwhile == QLatin1String("damaged") ? 0 : 1);
    QCOMPARE(run.removals, removals);
    QMap<QString, QByteArray> onTarget = expected(here, site);
    onTarget.insert(owners);
    QCOMPARE(published(here), onTarget);
    QCOMPARE(readFile(here.siteRoot() + QStringLiteral("mine/notes.txt")), QByteArray("mine"));
    QVERIFY2(emptyFolders(here.siteRoot()).isEmpty(), qPrintable(emptyFolders(here.siteRoot()).join(',')));
    QCOMPARE(here.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

void TestPublisher::markerOnTheWebServer_data()
{
    QTest::addColumn<int>("target");
    addTarget("local folder", PublisherFixture::Local);
    addTarget("ftp", PublisherFixture::Ftp);
}

// The site's folder is the web root: the marker fetched over HTTP names none of the files, the
// private ones included. The site's next run still reads it and removes a page the site dropped;
// another site, with a key of its own, publishing into the same folder cannot read it, takes
// nothing of it for its own to remove, and leaves a marker of its own.
void TestPublisher::markerOnTheWebServer()
{
    QFETCH(int, target);
    PublisherFixture here{PublisherFixture::Target(target)};
    QVERIFY(here.prepare());
    SiteFiles site = firstSite();
    const RunRecord first = here.run(site);
    QVERIFY2(first.ok, qPrintable(first.errorText));
    const QString markerFile = here.siteRoot() + QLatin1String(PublicationMarker::fileName);
    QVERIFY(QFileInfo::exists(markerFile));

    PhpTestServer web(here.siteRoot());
    QVERIFY2(web.start(), qPrintable(web.log()));
    const quint16 port = quint16(web.url(QString()).port());
    const RawHttpAnswer answer =
        rawHttpExchange(port, rawHttpRequest(port, "/" + QByteArray(PublicationMarker::fileName)));
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.body, readFile(markerFile));
    QList<QByteArray> told = {PublicationMarker::readToken(here.synchroFile).toUtf8(), "guide.pdf", "connexion",
                              "tessaline_private", "index.html", "thumbs"};
    QVERIFY(!told.first().isEmpty());
    for (const QString &name : site.keys())
        told << name.toUtf8() << name.toUtf8().toPercentEncoding();
    for (const QByteArray &secret : std::as_const(told))
        QVERIFY2(!answer.body.contains(secret), secret.constData());
    QVERIFY(qUncompress(answer.body).isEmpty());

    // The same site, a page dropped: the marker is read and the page removed.
    site.remove(QStringLiteral("old/page.html"));
    const RunRecord second = here.run(site);
    QVERIFY2(second.ok, qPrintable(second.errorText));
    QCOMPARE(second.removals, QStringList{"old/page.html"});
    QCOMPARE(published(here), expected(here, site));

    // Another site, another key, into the same folder, with no record of it.
    PublisherFixture stranger{PublisherFixture::Target(target)};
    const QString strangerKey = QStringLiteral("9d1e0c3b5a7f24e6b8c0d2f4a6e81357");
    stranger.project.webLibraries()->setModerationKey(strangerKey);
    QVERIFY(stranger.configure([&](SitePublicationSettings &settings) {
        settings.ftp_settings.port = here.server.port;
        settings.local_path = here.localTarget();
    }));
    SiteFiles strangerSite;
    strangerSite.insert(QStringLiteral("welcome.html"), {"<html>another site</html>", QStringLiteral("w1")});
    const RunRecord third = stranger.run(strangerSite);
    QVERIFY2(third.ok, qPrintable(third.errorText));
    QVERIFY(third.removals.isEmpty());
    const QString damaged = QCoreApplication::translate(
        "TargetCheck", "The site's publication record on the server is another site's, or damaged: it is not believed.");
    QVERIFY2(third.console.contains(damaged), qPrintable(third.console.join(QLatin1Char('\n'))));
    QMap<QString, QByteArray> onTarget = expected(here, site);
    onTarget.insert(QStringLiteral("welcome.html"), "<html>another site</html>");
    QCOMPARE(published(here), onTarget);
    PublicationMarker marker;
    QVERIFY(!PublicationMarker::fromBytes(readFile(markerFile), PublisherFixture::siteKey, &marker));
    QVERIFY(PublicationMarker::fromBytes(readFile(markerFile), strangerKey, &marker));
    QCOMPARE(marker.token, PublicationMarker::readToken(stranger.synchroFile));
    QCOMPARE(marker.files.keys(), QStringList{"welcome.html"});
}

// A server still holds the plain marker of an older run, which this machine never sealed: it is
// believed as before, and the next change to the target replaces it with a sealed one. A site that
// had no key gets it before the run. Once this machine sealed the target's marker, a plain one there
// is damage: written over it with a fresh token and naming the owner's files at their very sizes,
// it removes none of them, while the site's own dropped page still goes.
void TestPublisher::plainMarkerOfOlderRuns()
{
    QFETCH(int, target);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    fixture.project.webLibraries()->setModerationKey(QString());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    const QString key = fixture.project.webLibraries()->moderationKey();
    QCOMPARE(key.size(), 32);
    QCOMPARE(fixture.request.siteKey, key);
    const QString markerFile = fixture.siteRoot() + QLatin1String(PublicationMarker::fileName);
    PublicationMarker sealed;
    QVERIFY(PublicationMarker::fromBytes(readFile(markerFile), key, &sealed));

    const auto plain = [](const QString &token, const QMap<QString, qint64> &files) {
        QByteArray lines;
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            lines += QByteArray::number(it.value()) + ' ' + it.key().toUtf8().toPercentEncoding() + '\n';
        return qCompress("publication_marker 1 " + token.toUtf8() + '\n' + lines);
    };
    // As an older run left them: the token alone beside the record, the marker in the clear.
    QVERIFY(writeFile(PublicationMarker::tokenPath(fixture.synchroFile), sealed.token.toUtf8() + '\n'));
    QVERIFY(writeFile(markerFile, plain(sealed.token, sealed.files)));
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
    site.remove(QStringLiteral("old/page.html"));
    const RunRecord dropped = fixture.run(site);
    QVERIFY2(dropped.ok, qPrintable(dropped.errorText));
    QCOMPARE(dropped.removals, QStringList{"old/page.html"});
    const QByteArray written = readFile(markerFile);
    QVERIFY(qUncompress(written).isEmpty());
    PublicationMarker now;
    QVERIFY(PublicationMarker::fromBytes(written, key, &now));
    QVERIFY(!now.files.contains(QStringLiteral("old/page.html")));

    // Sealed from now on: the plain form speaks for nothing here.
    const QString root = fixture.siteRoot();
    QVERIFY(writeFile(root + QStringLiteral("owner.html"), "0123456789"));
    QVERIFY(writeFile(root + QStringLiteral("mine/notes.txt"), "mine"));
    QVERIFY(writeFile(root + QStringLiteral("mine/deeper/more.txt"), "more"));
    QMap<QString, qint64> claimed = now.files;
    claimed.insert(QStringLiteral("owner.html"), 10);
    claimed.insert(QStringLiteral("mine/notes.txt"), 4);
    claimed.insert(QStringLiteral("mine/deeper/more.txt"), 4);
    QVERIFY(writeFile(markerFile, plain(PublicationMarker::newToken(), claimed)));
    site.remove(QStringLiteral("contact.html"));
    const RunRecord downgraded = fixture.run(site);
    QVERIFY2(downgraded.ok, qPrintable(downgraded.errorText));
    QCOMPARE(downgraded.removals, QStringList{"contact.html"});
    QVERIFY(downgraded.uploads.isEmpty());
    const QString told = QCoreApplication::translate(
        "TargetCheck", "The site's publication record on the server is in the older, unsealed form, although this "
                       "computer sealed it: it is not believed.");
    QVERIFY2(downgraded.console.contains(told), qPrintable(downgraded.console.join(QLatin1Char('\n'))));
    QVERIFY2(downgraded.console.filter(QStringLiteral("their bytes not")).isEmpty(),
             qPrintable(downgraded.console.join(QLatin1Char('\n'))));
    QCOMPARE(readFile(root + QStringLiteral("owner.html")), QByteArray("0123456789"));
    QCOMPARE(readFile(root + QStringLiteral("mine/notes.txt")), QByteArray("mine"));
    QCOMPARE(readFile(root + QStringLiteral("mine/deeper/more.txt")), QByteArray("more"));
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("contact.html")));
    QVERIFY(PublicationMarker::fromBytes(readFile(markerFile), key, &now));
    QCOMPARE(now.files.keys(), site.keys());
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

// A target that refuses the marker gets nothing: without it, no other machine could tell that
// the target changed.
void TestPublisher::plainMarkerOfOlderRuns_data()
{
    QTest::addColumn<int>("target");
    addTarget("local folder", PublisherFixture::Local);
    addTarget("ftp", PublisherFixture::Ftp);
}

void TestPublisher::markerRefused()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer(QStringLiteral("plain"),
                                {QStringLiteral("--refuse-store"), QLatin1String(PublicationMarker::fileName)}));
    const RunRecord run = fixture.run(firstSite());
    QVERIFY(!run.ok);
    QCOMPARE(run.status, int(Publisher::Error));
    QCOMPARE(run.statusSignals, 1);
    QVERIFY(run.uploads.isEmpty());
    QVERIFY(published(fixture).isEmpty());
    // Named as what it is, with the server's reason.
    QCOMPARE(run.errorText, QStringLiteral("Can't send the site's publication record to the server: 553 Upload refused."));
    QVERIFY(PublicationMarker::readToken(fixture.synchroFile).isEmpty());
}

void TestPublisher::hostileMarker_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("removals");
    QTest::addColumn<QString>("told");
    // gone.html (13 bytes) is the program's, sent by the first run; owner.html (10 bytes) and
    // mine/notes.txt are the owner's; outside.txt lies beside the site's folder.
    const QString damaged = QStringLiteral("it is not believed");
    const QString outside = QStringLiteral("outside the site");
    const QString stays = QStringLiteral("stay on the server");
    struct Row
    {
        const char *tag;
        QString kind;
        QByteArray lines;
        QStringList removals;
        QString told;
    };
    const QList<Row> rows{
        {"the site's folder", "lines", "-1 /\n13 gone.html\n", {}, outside},
        {"the owner's folder", "lines", "-1 mine/\n13 gone.html\n", {}, outside},
        {"a file beside the site", "lines", "11 ../outside.txt\n", {}, outside},
        {"an absolute path", "lines", "-1 /etc/passwd\n", {}, outside},
        {"an empty step", "lines", "4 mine//notes.txt\n", {}, outside},
        {"a NUL in a name", "lines", "10 owner.html%00\n13 gone.html\n", {}, outside},
        {"the program's file at its size", "lines", "13 gone.html\n", {"gone.html"}, QString()},
        {"the owner's files at other sizes", "lines", "13 gone.html\n999 owner.html\n-1 mine/notes.txt\n",
         {"gone.html"}, stays},
        {"a name twice", "lines", "999 owner.html\n10 owner.html\n", {}, damaged},
        {"a million names", "million", QByteArray(), {"gone.html"}, stays},
        {"300 MB of noise", "noise", QByteArray(), {}, damaged},
        {"a folder", "folder", QByteArray(), {}, QStringLiteral("is a folder: remove it to publish")},
    };
    for (const int target : {int(PublisherFixture::Ftp), int(PublisherFixture::Local)}) {
        for (const Row &row : rows)
            QTest::addRow("%s: %s", target == PublisherFixture::Ftp ? "ftp" : "local", row.tag)
                << target << row.kind << row.lines << row.removals << row.told;
    }
}

// The marker is bytes from outside: whatever it names, the run removes only files of the site's
// folder whose size there is the one the marker records, never a folder, never the owner's file
// of another size, never anything outside; it bounds what it reads and says what it did.
void TestPublisher::hostileMarker()
{
    QFETCH(int, target);
    QFETCH(QString, kind);
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, removals);
    QFETCH(QString, told);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("i1")});
    site.insert(QStringLiteral("gone.html"), {"gone, 13 byte", QStringLiteral("g1")});
    QCOMPARE(site.value(QStringLiteral("gone.html")).first.size(), 13);
    const RunRecord first = fixture.run(site);
    QVERIFY2(first.ok, qPrintable(first.errorText));
    const QString root = fixture.siteRoot();
    const QString outsidePath = QDir::cleanPath(root + QStringLiteral("/../outside.txt"));
    QVERIFY(writeFile(root + QStringLiteral("owner.html"), "0123456789"));
    QVERIFY(writeFile(root + QStringLiteral("mine/notes.txt"), "mine"));
    QVERIFY(writeFile(outsidePath, "not the site"));

    const QString markerFile = root + QLatin1String(PublicationMarker::fileName);
    QVERIFY(QFile::remove(markerFile));
    // Another machine's plain marker, as older runs wrote them, over a target this machine never
    // sealed: its token file has the older form, with the token alone.
    QVERIFY(writeFile(PublicationMarker::tokenPath(fixture.synchroFile),
                      PublicationMarker::readToken(fixture.synchroFile).toUtf8() + '\n'));
    if (kind == QLatin1String("lines")) {
        QVERIFY(writeFile(markerFile, foreignMarker(lines)));
    } else if (kind == QLatin1String("million")) {
        QByteArray text;
        text.reserve(24 * 1000000);
        for (int i = 0; i < 999998; ++i)
            text += "-1 gone/n" + QByteArray::number(i).rightJustified(7, '0') + ".html\n";
        text += "13 gone.html\n999 owner.html\n";
        QVERIFY(writeFile(markerFile, foreignMarker(text)));
    } else if (kind == QLatin1String("noise")) {
        QFile noise(markerFile);
        QVERIFY(noise.open(QIODevice::WriteOnly));
        QByteArray block(1 << 20, Qt::Uninitialized);
        QRandomGenerator random(7);
        random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        for (int i = 0; i < 300; ++i)
            QCOMPARE(noise.write(block), qint64(block.size()));
    } else {
        QVERIFY(QDir().mkpath(markerFile));
    }
    const QMap<QString, QByteArray> before = folderContent(root);

    site.remove(QStringLiteral("gone.html"));
    site[QStringLiteral("index.html")] = {"<html>home 2</html>", QStringLiteral("i2")};
    resetPeakResident();
    const qint64 baseline = peakResident();
    QElapsedTimer clock;
    clock.start();
    const RunRecord run = fixture.run(site);
    const qint64 elapsed = clock.elapsed();
    const qint64 grown = peakResident() - baseline;
    if (kind == QLatin1String("million") || kind == QLatin1String("noise"))
        qInfo("%s: %lld ms, %lld MB more at the peak", QTest::currentDataTag(), elapsed, grown >> 20);
    // Far above what it takes on a loaded two-core machine, in the build it runs in: the time
    // bound ends a run that reads without end, the memory bound one that keeps every name.
    QVERIFY2(elapsed < 60000 * QvTest::timeCost, qPrintable(QString::number(elapsed)));
    QVERIFY2(grown < (qint64(300) << 20) * QvTest::memoryCost, qPrintable(QString::number(grown)));

    QCOMPARE(readFile(root + QStringLiteral("owner.html")), QByteArray("0123456789"));
    QCOMPARE(readFile(root + QStringLiteral("mine/notes.txt")), QByteArray("mine"));
    QCOMPARE(readFile(outsidePath), QByteArray("not the site"));
    QCOMPARE(run.removals, removals);
    if (!told.isEmpty()) {
        const QStringList said = QStringList(run.console) << run.errorText;
        QVERIFY2(!said.filter(told).isEmpty(), qPrintable(said.join('\n')));
    }
    if (kind == QLatin1String("folder")) {
        // Nothing changes on the target before the folder is gone.
        QVERIFY(!run.ok);
        QCOMPARE(run.status, int(Publisher::Error));
        QVERIFY(run.uploads.isEmpty());
        QCOMPARE(folderContent(root), before);
        QVERIFY(QFileInfo(markerFile).isDir());
        return;
    }
    QVERIFY2(run.ok, qPrintable(run.errorText));
    QCOMPARE(run.status, int(Publisher::Success));
    QCOMPARE(readFile(root + QStringLiteral("index.html")), QByteArray("<html>home 2</html>"));
    QCOMPARE(QFileInfo::exists(root + QStringLiteral("gone.html")), removals.isEmpty());
    // The marker now names the site's files alone, and the next run trusts it.
    PublicationMarker marker;
    QVERIFY(PublicationMarker::fromBytes(readFile(markerFile), PublisherFixture::siteKey, &marker));
    QCOMPARE(marker.files.keys(), site.keys());
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

// A file the generation produces while its check carries no identifier belongs to the site all the
// same: no run deletes it from the work folder or removes it from the target.
void TestPublisher::fileWithoutStampStays()
{
    PublisherFixture fixture;
    QVERIFY(fixture.configure());
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("i1")});
    site.insert(QStringLiteral("script.js"), {"var used = 1;", QString()});
    for (int run = 1; run <= 3; ++run) {
        // A page edited each time, so that every run has something to send.
        site[QStringLiteral("index.html")] = {"<html>home</html>" + QByteArray::number(run), QString::number(run)};
        const RunRecord record = fixture.run(site);
        QVERIFY2(record.ok, qPrintable(record.errorText));
        QCOMPARE(record.status, int(Publisher::Success));
        QVERIFY2(record.removals.isEmpty(), qPrintable(record.removals.join(QLatin1Char(','))));
        QCOMPARE(readFile(fixture.workPath() + QStringLiteral("script.js")), QByteArray("var used = 1;"));
        QCOMPARE(published(fixture), expected(fixture, site));
    }
}

void TestPublisher::orderAndTotalBytes()
{
    PublisherFixture fixture(PublisherFixture::Local);
    QVERIFY(fixture.configure());
    SiteFiles site;
    site.insert(QStringLiteral("gone1.html"), {"1", QStringLiteral("1")});
    site.insert(QStringLiteral("gone2.html"), {"2", QStringLiteral("1")});
    QVERIFY(fixture.run(site).ok);

    site.clear();
    site.insert(QStringLiteral("a.swf"), {QByteArray(10, 'a'), QStringLiteral("1")});
    site.insert(QStringLiteral("b.jpg"), {QByteArray(5, 'b'), QStringLiteral("1")});
    site.insert(QStringLiteral("c.html"), {QByteArray(1, 'c'), QStringLiteral("1")});
    QStringList order;
    const RunRecord run = fixture.run(site, [&](ScriptedPublisher &publisher) {
        QObject::connect(&publisher, &Publisher::transfertStarted,
                         [&](const PublishedElementInfo &element) { order << element.elementId; });
        QObject::connect(&publisher, &Publisher::resourceRemoved,
                         [&](const PublishedElementInfo &element) { order << element.elementId; });
    });
    QVERIFY(run.ok);
    // The page after what it may link to, however small.
    QCOMPARE(order, QStringList({"gone1.html", "gone2.html", "a.swf", "b.jpg", "c.html"}));
    QCOMPARE(run.totalBytes, qint64(2000 + 10 + 5 + 1));
}

void TestPublisher::emptiedFolders_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("userFile");
    QTest::addColumn<bool>("keepThumb");
    QTest::addColumn<bool>("uploadInto");
    QTest::addColumn<bool>("folderStays");

    for (int target : {int(PublisherFixture::Local), int(PublisherFixture::Ftp)}) {
        const QByteArray kind = target == PublisherFixture::Local ? "local: " : "ftp: ";
        QTest::newRow((kind + "emptied").constData()) << target << QString() << false << false << false;
        QTest::newRow((kind + "user file").constData()) << target << "images/mine.txt" << false << false << true;
        QTest::newRow((kind + "recorded file below").constData()) << target << QString() << true << false << true;
        QTest::newRow((kind + "upload into it").constData()) << target << QString() << false << true << true;
    }
}

void TestPublisher::emptiedFolders()
{
    QFETCH(int, target);
    QFETCH(QString, userFile);
    QFETCH(bool, keepThumb);
    QFETCH(bool, uploadInto);
    QFETCH(bool, folderStays);

    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"home", QStringLiteral("1")});
    site.insert(QStringLiteral("images/x.jpg"), {"x", QStringLiteral("1")});
    site.insert(QStringLiteral("images/y.jpg"), {"y", QStringLiteral("1")});
    if (keepThumb)
        site.insert(QStringLiteral("images/thumbs/b.jpg"), {"b", QStringLiteral("1")});
    QVERIFY(fixture.run(site).ok);
    if (!userFile.isEmpty())
        QVERIFY(writeFile(fixture.siteRoot() + userFile, "mine"));

    site.remove(QStringLiteral("images/x.jpg"));
    site.remove(QStringLiteral("images/y.jpg"));
    if (uploadInto)
        site.insert(QStringLiteral("images/z.jpg"), {"z", QStringLiteral("1")});
    const RunRecord run = fixture.run(site);
    QVERIFY2(run.ok, qPrintable(run.errorText));
    QCOMPARE(run.removals, QStringList({"images/x.jpg", "images/y.jpg"}));
    QCOMPARE(QFileInfo::exists(fixture.siteRoot() + QStringLiteral("images")), folderStays);
    if (!folderStays) {
        QVERIFY(run.console.contains(QStringLiteral("# Cleaning empty folders... ")));
        QVERIFY(run.console.contains(QStringLiteral("remove empty folder: images/")));
    }
    if (!userFile.isEmpty())
        QCOMPARE(readFile(fixture.siteRoot() + userFile), QByteArray("mine"));
    QCOMPARE(run.messages, QStringList());
    QVERIFY(emptyFolders(fixture.siteRoot()).isEmpty());
}

void TestPublisher::abortPerState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("somethingToSend");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("status");

    QTest::newRow("generating") << 1 << true << false << int(Publisher::AbortByUser);
    QTest::newRow("initializing, nothing to send") << 2 << false << true << int(Publisher::SuccessNothingToUpdate);
    QTest::newRow("initializing, something to send") << 2 << true << false << int(Publisher::AbortByUser);
    QTest::newRow("updating") << 3 << true << false << int(Publisher::AbortByUser);
    // A Cancel once the run has ended leaves its last word as it was.
    QTest::newRow("ended, all sent") << -1 << true << true << int(Publisher::Success);
    QTest::newRow("ended, nothing to send") << -1 << false << true << int(Publisher::SuccessNothingToUpdate);
}

void TestPublisher::abortPerState()
{
    QFETCH(int, state);
    QFETCH(bool, somethingToSend);
    QFETCH(bool, ok);
    QFETCH(int, status);

    PublisherFixture fixture(PublisherFixture::Local);
    QVERIFY(fixture.configure());
    SiteFiles site = firstSite();
    if (!somethingToSend)
        QVERIFY(fixture.run(site).ok);
    const RunRecord run = fixture.run(site, [&](ScriptedPublisher &publisher) {
        ScriptedPublisher *p = &publisher;
        QObject::connect(p, &Publisher::stateChanged, [=](Publisher::State now) {
            if (int(now) == state)
                p->abort();
        });
        if (state < 0)
            QObject::connect(p, &Publisher::publisherFinished, p, [p] { p->abort(); });
    });
    QCOMPARE(run.ok, ok);
    QCOMPARE(run.status, status);
    QCOMPARE(run.errorText.isEmpty(), ok);
    if (!ok) {
        QVERIFY(run.uploads.isEmpty());
        QVERIFY(!run.errorText.isEmpty());
    }
}

void TestPublisher::preview()
{
    PublisherFixture fixture(PublisherFixture::Local);
    QVERIFY(fixture.configure());
    fixture.request.Preview = true;
    fixture.request.WorkPath = fixture.project.projectContext().previewPath();
    bool finishedWith = false;
    const RunRecord run = fixture.run(firstSite(), [&](ScriptedPublisher &publisher) {
        QObject::connect(&publisher, &Publisher::publisherFinished, [&](bool ok) { finishedWith = ok; });
    });
    QVERIFY(run.ok);
    QVERIFY(finishedWith);
    QCOMPARE(run.status, int(Publisher::NoStatus));
    QCOMPARE(run.statusSignals, 0);
    QCOMPARE(run.states, QStringList({"1", "2"}));
    QVERIFY(folderContent(fixture.localTarget()).isEmpty());
    QVERIFY(QFile::exists(fixture.workPath() + QStringLiteral("blog/_.htaccess")));
}

void TestPublisher::failedGenerationPublishesNothing_data()
{
    QTest::addColumn<bool>("preview");
    QTest::newRow("publication") << false;
    QTest::newRow("preview") << true;
}

// A site built in part sends and removes nothing and keeps both records as they were; the next
// run sends all that is owed.
void TestPublisher::failedGenerationPublishesNothing()
{
    QFETCH(bool, preview);
    PublisherFixture fixture(PublisherFixture::Local);
    QVERIFY(fixture.configure());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    const QMap<QString, QByteArray> online = published(fixture);
    const QByteArray record = readFile(fixture.synchroFile);
    const QString statusFile = fixture.workPath() + QLatin1String(Publisher::synchronizationFileName);
    const QByteArray status = readFile(statusFile);

    site.remove(QStringLiteral("index.html"));
    site[QStringLiteral("contact.html")] = {"<html>new contact</html>", QStringLiteral("c2")};
    const QStringList failures{QStringLiteral("The page Home.wpml could not be built: index.html: disk full"),
                               QStringLiteral("The picture images/y.jpg could not be written.")};
    fixture.request.Preview = preview;
    const RunRecord failed = fixture.run(site, [&](ScriptedPublisher &publisher) { publisher.failures = failures; });
    QVERIFY(!failed.ok);
    QCOMPARE(failed.status, int(Publisher::Error));
    QCOMPARE(failed.statusSignals, 1);
    // The first failure ends with the system's reason: its sentence is closed before the next.
    QCOMPARE(failed.errorText, QStringLiteral("Nothing was sent or removed. ") + failures.first()
                                   + QStringLiteral(". 1 more page(s) or picture(s) could not be built."));
    for (const QString &line : failures)
        QVERIFY(failed.console.contains(line));
    QCOMPARE(failed.states, QStringList{"1"});
    QVERIFY(failed.uploads.isEmpty() && failed.removals.isEmpty());
    QCOMPARE(published(fixture), online);
    QCOMPARE(readFile(fixture.synchroFile), record);
    QCOMPARE(readFile(statusFile), status);

    fixture.request.Preview = false;
    const RunRecord next = fixture.run(site);
    QVERIFY2(next.ok, qPrintable(next.errorText));
    QCOMPARE(next.uploads, QStringList{QStringLiteral("contact.html")});
    QCOMPARE(next.removals, QStringList{QStringLiteral("index.html")});
    QCOMPARE(published(fixture), expected(fixture, site));
}

// While a page does not read, no file the site stops making leaves the target or its record:
// any of them may be that page's. Once it is mended or removed, they go as usual.
void TestPublisher::unreadablePageKeepsItsFiles()
{
    PublisherFixture fixture(PublisherFixture::Local);
    QVERIFY(fixture.configure());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    const QMap<QString, QByteArray> online = published(fixture);

    // The home page and its picture are no longer made; the contact page is edited.
    const QStringList unread{QStringLiteral("Home.wpml")};
    const auto unreadable = [&](ScriptedPublisher &publisher) { publisher.unreadable = unread; };
    site.remove(QStringLiteral("index.html"));
    site.remove(QStringLiteral("images/x.jpg"));
    site[QStringLiteral("contact.html")] = {"<html>new contact</html>", QStringLiteral("c2")};
    const RunRecord kept = fixture.run(site, unreadable);
    QVERIFY2(kept.ok, qPrintable(kept.errorText));
    QCOMPARE(kept.status, int(Publisher::Success));
    QCOMPARE(kept.uploads, QStringList{QStringLiteral("contact.html")});
    QVERIFY(kept.removals.isEmpty());
    QVERIFY(kept.console.contains(QStringLiteral("Not published, their files cannot be read: Home.wpml")));
    QMap<QString, QByteArray> now = online;
    now.insert(QStringLiteral("contact.html"), "<html>new contact</html>");
    QCOMPARE(published(fixture), now);
    for (const QString &name : {QStringLiteral("index.html"), QStringLiteral("images/x.jpg")})
        QVERIFY(recordedNames(fixture.synchroFile).contains(name));

    // A site regenerated in full starts its record again, with those files still in it.
    fixture.project.modificationId() = QStringLiteral("project-2");
    const RunRecord regenerated = fixture.run(site, unreadable);
    QVERIFY2(regenerated.ok, qPrintable(regenerated.errorText));
    QCOMPARE(regenerated.uploads.size(), site.size());
    QVERIFY(regenerated.removals.isEmpty());
    QCOMPARE(published(fixture), now);
    QCOMPARE(fixture.run(site, unreadable).status, int(Publisher::SuccessNothingToUpdate));
    for (const QString &name : {QStringLiteral("index.html"), QStringLiteral("images/x.jpg")})
        QVERIFY(recordedNames(fixture.synchroFile).contains(name));

    // Removed by the user: its files leave the target.
    const RunRecord removed = fixture.run(site);
    QVERIFY(removed.ok);
    QCOMPARE(removed.removals, QStringList({QStringLiteral("images/x.jpg"), QStringLiteral("index.html")}));
    QCOMPARE(published(fixture), expected(fixture, site));
}

void TestPublisher::countsInTheShippedCatalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::newRow("English") << "en" << "1 file that the site no longer makes stays on the target."
                             << "2 files that the site no longer makes stay on the target.";
    QTest::newRow("French") << "fr" << "1 fichier que le site ne produit plus reste sur la cible."
                            << "2 fichiers que le site ne produit plus restent sur la cible.";
}

// The run's counts read as the language says them, one file and two alike.
void TestPublisher::countsInTheShippedCatalogues()
{
    QFETCH(QString, language);
    QFETCH(QString, one);
    QFETCH(QString, two);
    std::optional<ShippedCatalogue> catalogue(std::in_place, language);
    QVERIFY(catalogue->isLoaded());
    PublisherFixture fixture(PublisherFixture::Local);
    QVERIFY(fixture.configure());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    const auto unreadable = [](ScriptedPublisher &publisher) { publisher.unreadable = {QStringLiteral("Home.wpml")}; };
    site.remove(QStringLiteral("images/x.jpg"));
    const RunRecord first = fixture.run(site, unreadable);
    site.remove(QStringLiteral("contact.html"));
    const RunRecord second = fixture.run(site, unreadable);
    catalogue.reset();
    QVERIFY2(first.console.contains(one), qPrintable(first.console.join(QLatin1Char('\n'))));
    QVERIFY2(second.console.contains(two), qPrintable(second.console.join(QLatin1Char('\n'))));
}

void TestPublisher::markerToldInTheShippedCatalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("told");
    const QString part = QStringLiteral("/www/..dalvorinthe_publication.dalvorinthe_part");
    QTest::newRow("English, refused") << "en" << "refused"
                                      << "Can't send the site's publication record to the server: 553 Upload refused.";
    QTest::newRow("French, refused") << "fr" << "refused"
                                     << "Impossible d'envoyer au serveur le registre de publication du site : 553 "
                                        "Upload refused.";
    QTest::newRow("English, missing")
        << "en" << "missing"
        << "The site's publication record is missing from the server: this computer's record tells which files the "
           "program sent there, and every file is compared with the server.";
    QTest::newRow("French, missing")
        << "fr" << "missing"
        << "Le registre de publication du site manque sur le serveur : le relevé de cet ordinateur dit quels "
           "fichiers le programme y a envoyés, et chaque fichier est comparé avec le serveur.";
    QTest::newRow("English, left beside")
        << "en" << "beside"
        << QStringLiteral("Removed %1, the unfinished copy of the site's publication record that a publication cut "
                          "short left on the server.")
               .arg(part);
    QTest::newRow("French, left beside")
        << "fr" << "beside"
        << QStringLiteral("%1, la copie inachevée du registre de publication du site qu'une publication interrompue "
                          "avait laissée sur le serveur, a été supprimée.")
               .arg(part);
}

// What the runs say of the site's publication record on the server names it as what it is, in
// the language of the interface: refused by the server, missing from it, or left half-replaced by a
// run cut short.
void TestPublisher::markerToldInTheShippedCatalogues()
{
    QFETCH(QString, language);
    QFETCH(QString, how);
    QFETCH(QString, told);
    const ShippedCatalogue catalogue(language);
    QVERIFY(catalogue.isLoaded());
    PublisherFixture fixture(PublisherFixture::Ftp);
    const QString marker = QLatin1String(PublicationMarker::fileName);
    if (how == QLatin1String("refused")) {
        QVERIFY(fixture.startServer(QStringLiteral("plain"), {QStringLiteral("--refuse-store"), marker}));
        const RunRecord run = fixture.run(firstSite());
        QCOMPARE(run.status, int(Publisher::Error));
        QCOMPARE(run.errorText, told);
        return;
    }
    QVERIFY(fixture.startServer());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    if (how == QLatin1String("missing")) {
        QVERIFY(QFile::remove(fixture.siteRoot() + marker));
    } else {
        // Cancelled with the marker's new bytes whole beside it, not yet renamed over it.
        site.remove(QStringLiteral("contact.html"));
        const RunRecord cut = fixture.run(site, [&](ScriptedPublisher &publisher) {
            ScriptedPublisher *p = &publisher;
            QObject::connect(p->getVfs(), &VirtualFileSystem::progressUpload, [p](const QString &name, qint64 done, qint64 total) {
                if (done > 0 && done == total && name.endsWith(QLatin1String(PublicationMarker::fileName)))
                    p->abort();
            });
        });
        QCOMPARE(cut.status, int(Publisher::AbortByUser));
        QVERIFY(QFileInfo::exists(VirtualFileSystem::sideName(fixture.siteRoot() + marker)));
        site = firstSite();
    }
    const RunRecord run = fixture.run(site);
    QVERIFY2(run.ok, qPrintable(run.errorText));
    QVERIFY2(run.console.contains(told), qPrintable(run.console.join(QLatin1Char('\n'))));
    // Nothing else was left to do: the run changed the target all the same, and the next one has
    // nothing to do.
    if (how == QLatin1String("beside")) {
        QCOMPARE(run.status, int(Publisher::Success));
        QVERIFY(run.uploads.isEmpty() && run.removals.isEmpty());
        QVERIFY(!QFileInfo::exists(VirtualFileSystem::sideName(fixture.siteRoot() + marker)));
    }
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

// The server answers the removal of a page as the user cancels: the page is gone, and the run
// tells it removed rather than failed; the next run has nothing of it to remove again.
void TestPublisher::removalAnsweredAsCancelled()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    site.remove(QStringLiteral("contact.html"));
    const RunRecord cut = fixture.run(site, [&](ScriptedPublisher &publisher) {
        ScriptedPublisher *p = &publisher;
        auto *commander = p->findChild<FtpCommander *>();
        QVERIFY(commander);
        // After the back-end has taken the answer, before it returns to the run.
        QObject::connect(commander, &FtpCommander::finished, [p, &fixture](bool success) {
            const QStringList log = fixture.server.log();
            if (success && !log.isEmpty() && log.last().startsWith(QLatin1String("DELE ")))
                p->abort();
        });
    });
    QCOMPARE(cut.status, int(Publisher::AbortByUser));
    QCOMPARE(cut.removals, QStringList{QStringLiteral("contact.html")});
    QVERIFY2(cut.messages.isEmpty(), qPrintable(cut.messages.join(QLatin1Char('\n'))));
    QVERIFY(!QFileInfo::exists(fixture.siteRoot() + QStringLiteral("contact.html")));
    const RunRecord full = fixture.run(site);
    QVERIFY2(full.ok, qPrintable(full.errorText));
    QCOMPARE(published(fixture), expected(fixture, site));
}

void TestPublisher::remoteDiskWithoutBackEnd()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.configure([](SitePublicationSettings &settings) { settings.host_code = QStringLiteral("apple_dot_mac"); }));
    QCOMPARE(fixture.request.webSpace.getType(), 1);
    const RunRecord run = fixture.run(firstSite());
    QVERIFY(!run.ok);
    QCOMPARE(run.status, int(Publisher::MacConnectionError));
    QCOMPARE(run.errorText, QStringLiteral("No valid VFS to use"));
}

void TestPublisher::invalidLocalTarget_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("empty") << QString();
    QTest::newRow("relative") << "out/site";
}

void TestPublisher::invalidLocalTarget()
{
    QFETCH(QString, folder);
    PublisherFixture fixture(PublisherFixture::Local);
    QVERIFY(fixture.configure([&](SitePublicationSettings &settings) { settings.local_path = folder; }));
    const QString working = QDir::currentPath();
    QDir::setCurrent(fixture.dir.path());
    const RunRecord run = fixture.run(firstSite());
    QDir::setCurrent(working);
    QVERIFY(!run.ok);
    QCOMPARE(run.status, int(Publisher::Error));
    QVERIFY(run.uploads.isEmpty());
    QVERIFY(!QFileInfo::exists(fixture.dir.path() + QStringLiteral("/out")));
    QVERIFY(!QFileInfo::exists(fixture.dir.path() + QStringLiteral("/index.html")));
}

void TestPublisher::stallingServer()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer(QStringLiteral("stall")));
    fixture.ftpTimeoutMs = 400;
    const RunRecord run = fixture.run(firstSite());
    QVERIFY(!run.ok);
    QCOMPARE(run.status, int(Publisher::TimeOut));
    QCOMPARE(run.errorText, QStringLiteral("Nothing was sent or removed. The server did not answer at the login."));
}

// A password the server refuses ends the run before anything is sent, in words of the login,
// not of the publication record read with it.
void TestPublisher::refusedLoginIsTold()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    QVERIFY(fixture.configure(
        [](SitePublicationSettings &settings) { settings.ftp_settings.password.setValue(QStringLiteral("not-the-one")); }));
    const RunRecord run = fixture.run(firstSite());
    QVERIFY(!run.ok);
    QCOMPARE(run.status, int(Publisher::Error));
    QVERIFY(run.uploads.isEmpty());
    QVERIFY2(run.errorText.startsWith(QLatin1String("Nothing was sent or removed: the login to the server failed. ")),
             qPrintable(run.errorText));
    QVERIFY2(!run.errorText.contains(QLatin1String("publication record")), qPrintable(run.errorText));
    QVERIFY2(!run.errorText.contains(QLatin1String("not-the-one")), qPrintable(run.errorText));
}

// A server that closes the connection each time it is asked to delete a file is asked a few
// times, then no more: the run ends in an error that names the file and what the server did,
// after a few logins, and the files it could not remove stay on record.
void TestPublisher::droppedConnectionEnds()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer(QStringLiteral("dropdele")));
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    site.remove(QStringLiteral("contact.html"));
    site.remove(QStringLiteral("old/page.html"));
    const int logged = fixture.server.logSize();
    QElapsedTimer clock;
    clock.start();
    const RunRecord run = fixture.run(site);
    QVERIFY2(clock.elapsed() < 120000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!run.ok);
    QCOMPARE(run.status, int(Publisher::Error));
    QCOMPARE(run.statusSignals, 1);
    const QStringList log = fixture.server.log(logged);
    const int logins = int(log.filter(QRegularExpression(QStringLiteral("^USER "))).size());
    QVERIFY2(logins >= 2 && logins <= 10, qPrintable(log.join(QLatin1Char('|'))));
    QVERIFY2(run.errorText.contains(QLatin1String("/www/contact.html"))
                 && run.errorText.contains(QLatin1String("The server closed the connection")),
             qPrintable(run.errorText));
    QVERIFY(run.uploads.isEmpty());
    QVERIFY(QFileInfo::exists(fixture.siteRoot() + QStringLiteral("old/page.html")));
    WebSiteSynchronizationStatus record;
    record.loadStatus(PublicationJournal::readRecord(fixture.synchroFile));
    QVERIFY(record.elements().contains(QStringLiteral("contact.html")));
    QVERIFY(record.elements().contains(QStringLiteral("old/page.html")));
}

void TestPublisher::failedRemovalsStayPending_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("fault");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("staying");
    const int ftp = int(PublisherFixture::Ftp);
    const int local = int(PublisherFixture::Local);
    const QStringList pages{QStringLiteral("contact.html"), QStringLiteral("old/page.html"),
                            QStringLiteral("vrenk_fonts.swf")};
    QTest::newRow("ftp, the server dies after the first deletion")
        << ftp << QStringList{"--die-after", "DELE"} << pages
        << QStringList{QStringLiteral("old/page.html"), QStringLiteral("vrenk_fonts.swf")};
    QTest::newRow("ftp, one deletion refused")
        << ftp << QStringList{"--refuse-delete", "contact.html"} << pages << QStringList{QStringLiteral("contact.html")};
    QTest::newRow("ftp, the connection closed at every folder removal")
        << ftp << QStringList{"--close-on", "RMD"} << QStringList{QStringLiteral("old/page.html")}
        << QStringList{QStringLiteral("old/")};
    QTest::newRow("ftp, every folder removal refused")
        << ftp << QStringList{"--refuse-on", "RMD"} << QStringList{QStringLiteral("old/page.html")}
        << QStringList{QStringLiteral("old/")};
    QTest::newRow("local, a page that cannot be removed")
        << local << QStringList{"locked", "contact.html"} << pages << QStringList{QStringLiteral("contact.html")};
    // Named as the server holds it.
    QTest::newRow("ftp, an access file's deletion refused")
        << ftp << QStringList{"--refuse-delete", ".htaccess"} << QStringList{QStringLiteral("blog/_.htaccess")}
        << QStringList{QStringLiteral("blog/.htaccess")};
    // Before anything is removed, the record that would name them gone could not be put in place.
    QTest::newRow("ftp, the record's first rename answered 150, then closed")
        << ftp << QStringList{"--preliminary-on", "RNTO .dalvorinthe_publication"} << pages << pages;
}

// A removal refused, a server gone or a folder left: the run goes on, ends in error and names what
// stays online; the record keeps it, so that the next run, the fault gone, removes it, and only
// the run after that has nothing to update.
void TestPublisher::failedRemovalsStayPending()
{
    QFETCH(int, target);
    QFETCH(QStringList, fault);
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, staying);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    for (const QString &name : std::as_const(dropped))
        site.remove(name);

    const bool local = fault.first() == QLatin1String("locked");
    const QString locked = fixture.siteRoot() + fault.last();
    const auto unlock = [&] {
        if (::geteuid() == 0 && QFileInfo::exists(locked))
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), locked});
        else
            QFile::setPermissions(QFileInfo(locked).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    if (local) {
        // As root only an immutable file resists; otherwise a folder without write permission.
        if (::geteuid() == 0) {
            if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), locked}) != 0)
                QSKIP("no immutable files on this file system");
        } else {
            QVERIFY(QFile::setPermissions(QFileInfo(locked).path(), QFile::ReadOwner | QFile::ExeOwner));
        }
    } else {
        QVERIFY(fixture.startServer(QStringLiteral("plain"), fault));
    }
    const auto cleanup = qScopeGuard([&] {
        if (local)
            unlock();
    });

    const RunRecord failed = fixture.run(site);
    QVERIFY(!failed.ok);
    QCOMPARE(failed.status, int(Publisher::Error));
    const QStringList told = failed.console.filter(QStringLiteral("could not be removed and stay on the server"));
    QVERIFY2(told.size() == 1, qPrintable(failed.console.join(QLatin1Char('\n'))));
    for (const QString &name : std::as_const(staying)) {
        QVERIFY2(told.first().contains(name), qPrintable(told.first()));
        QVERIFY(QFileInfo::exists(fixture.siteRoot() + name));
    }
    QVERIFY(!failed.errorText.isEmpty());
    // The record keeps them pending, by the site's names.
    const auto siteName = [](QString name) {
        return name.replace(QLatin1String("/.htaccess"), QLatin1String("/_.htaccess"));
    };
    WebSiteSynchronizationStatus record;
    record.loadStatus(PublicationJournal::readRecord(fixture.synchroFile));
    for (const QString &name : std::as_const(staying)) {
        if (!name.endsWith(QLatin1Char('/')))
            QVERIFY2(record.elements().contains(siteName(name)), qPrintable(name));
    }

    if (local)
        unlock();
    else
        QVERIFY(fixture.startServer());
    const RunRecord again = fixture.run(site);
    QVERIFY2(again.ok, qPrintable(again.errorText + QLatin1Char('\n') + again.console.join(QLatin1Char('\n'))));
    QCOMPARE(again.status, int(Publisher::Success));
    for (const QString &name : std::as_const(staying)) {
        if (!name.endsWith(QLatin1Char('/')))
            QVERIFY2(again.removals.contains(siteName(name)), qPrintable(again.removals.join(',')));
    }
    QCOMPARE(published(fixture), expected(fixture, site));
    QVERIFY2(emptyFolders(fixture.siteRoot()).isEmpty(), qPrintable(emptyFolders(fixture.siteRoot()).join(',')));
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

// vsftpd, as hosts run it, lists no dot file: with the marker gone, the record speaks for the
// target, and the access files it names are there all the same. The one the site dropped goes;
// none is said gone from the server.
void TestPublisher::filesTheListingHides()
{
    if (const QString why = FtpTestServer::unavailable(QStringLiteral("vsftpd")); !why.isEmpty())
        QSKIP(qPrintable(why));
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.prepare(QStringLiteral("vsftpd")));
    SiteFiles site = firstSite();
    site.insert(QStringLiteral("_.htaccess"), {"Options -Indexes\n", QStringLiteral("r1")});
    site.insert(QStringLiteral("blog/index.html"), {"<html>blog</html>", QStringLiteral("b1")});
    const RunRecord first = fixture.run(site);
    QVERIFY2(first.ok, qPrintable(first.errorText));
    QVERIFY(QFileInfo::exists(fixture.siteRoot() + QStringLiteral("blog/.htaccess")));
    QVERIFY(QFile::remove(fixture.siteRoot() + QLatin1String(PublicationMarker::fileName)));

    site.remove(QStringLiteral("blog/_.htaccess"));
    const RunRecord run = fixture.run(site);
    const QString log = run.console.join(QLatin1Char('\n'));
    QVERIFY2(run.ok, qPrintable(run.errorText + QLatin1Char('\n') + log));
    QCOMPARE(run.status, int(Publisher::Success));
    QCOMPARE(run.removals, QStringList{QStringLiteral("blog/_.htaccess")});
    QVERIFY(!QFileInfo::exists(fixture.siteRoot() + QStringLiteral("blog/.htaccess")));
    QVERIFY2(run.console.filter(QStringLiteral("no longer holds")).isEmpty(), qPrintable(log));
    QVERIFY2(run.console.filter(QStringLiteral("stay on the server")).isEmpty(), qPrintable(log));
    QCOMPARE(published(fixture), expected(fixture, site));
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

void TestPublisher::partFileBesideAFileSentWhole_data()
{
    QTest::addColumn<int>("target");
    addTarget("local folder", PublisherFixture::Local);
    addTarget("ftp", PublisherFixture::Ftp);
}

// A run cut short as it renamed a page's new bytes into place left a copy beside it, and the
// record the page on its way; the marker then gone, the next run finds the page there byte for
// byte and sends nothing: the copy goes all the same.
void TestPublisher::partFileBesideAFileSentWhole()
{
    QFETCH(int, target);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    const SiteFiles site = firstSite();
    QVERIFY(fixture.run(site).ok);
    const QString part = fixture.siteRoot() + QStringLiteral(".index.html.dalvorinthe_part");
    QVERIFY(writeFile(part, "<html>ho"));
    WebSiteSynchronizationStatus record;
    record.loadStatus(PublicationJournal::readRecord(fixture.synchroFile));
    SynchroElement underWay(QStringLiteral("index.html"), QString());
    underWay.setSeen(true);
    record.setElement(underWay.name(), underWay);
    QVERIFY(WebSiteSynchronizationStatus::writeStatusFile(fixture.synchroFile, record.statusBytes()));
    QVERIFY(QFile::remove(fixture.siteRoot() + QLatin1String(PublicationMarker::fileName)));

    const RunRecord run = fixture.run(site);
    QVERIFY2(run.ok, qPrintable(run.errorText));
    QVERIFY(run.uploads.isEmpty());
    QVERIFY(run.console.contains(QStringLiteral("Already on the server: index.html")));
    QVERIFY(!QFileInfo::exists(part));
    QCOMPARE(published(fixture), expected(fixture, site));
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

void TestPublisher::fullDiskKeepsThePublishedPage_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("reason");
    const QString noSpace = QStringLiteral("No space left on device");
    const int local = int(PublisherFixture::Local);
    const int ftp = int(PublisherFixture::Ftp);
    const QString page = QStringLiteral("pages/page.html");
    const QString include = QStringLiteral("tessaline_private/connexion.inc.php");
    QTest::newRow("local, a page") << local << QString() << page << 50000 << noSpace;
    QTest::newRow("local, a large picture") << local << QString() << "images/large.jpg" << 300000 << noSpace;
    QTest::newRow("local, the connection include") << local << QString() << include << 50000 << noSpace;
    QTest::newRow("ftp, a page") << ftp << "plain" << page << 50000 << noSpace;
    QTest::newRow("ftp, the connection include") << ftp << "plain" << include << 50000 << noSpace;
    // Servers that hosts run, each with its own words for a full disk.
    QTest::newRow("proftpd, a page") << ftp << "proftpd" << page << 50000 << "451 Transfer aborted";
    QTest::newRow("pure-ftpd, a page") << ftp << "pure-ftpd" << page << 50000 << "451 Transfer aborted";
    QTest::newRow("vsftpd, a page") << ftp << "vsftpd" << page << 50000 << "451 Failure writing to local file";
}

// The target's disk has no room for the new bytes of a published file: the file keeps the bytes
// it had, byte for byte, and the run says that room was lacking, naming the file where it was to
// be written, never the work folder. With room again, the next run sends it.
void TestPublisher::fullDiskKeepsThePublishedPage()
{
    QFETCH(int, target);
    QFETCH(QString, server);
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, reason);
    if (const QString why = FtpTestServer::unavailable(server); !why.isEmpty())
        QSKIP(qPrintable(why));
    PublisherFixture fixture{PublisherFixture::Target(target)};
    SmallFileSystem disk(2 << 20, target == PublisherFixture::Ftp ? fixture.server.rootPath() : fixture.localTarget());
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    QVERIFY(fixture.prepare(server));
    const bool include = name.startsWith(QLatin1String("tessaline_private/"));
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("i1")});
    site.insert(name, {include ? includeSource : QByteArray(9000, 'a'), QStringLiteral("1")});
    const RunRecord first = fixture.run(site);
    QVERIFY2(first.ok, qPrintable(first.errorText));
    const QString onTarget = fixture.siteRoot() + name;
    const QByteArray before = readFile(onTarget);
    QVERIFY(!before.isEmpty());

    const QByteArray bigger = include ? "<?php\n/*" + QByteArray(size, 'c') + "*/\n?>\r\n" : QByteArray(size, 'b');
    site[name] = {bigger, QStringLiteral("2")};
    QVERIFY(disk.leave(16384));
    const RunRecord full = fixture.run(site);
    QVERIFY(!full.ok);
    QCOMPARE(full.status, int(Publisher::Error));
    QCOMPARE(readFile(onTarget), before);
    // The file as the target knows it, and why, in the server's own words where it has some.
    const QString shown = target == PublisherFixture::Ftp ? fixture.ftpFolder + name : onTarget;
    QVERIFY2(full.errorText.contains(shown) && full.errorText.contains(reason), qPrintable(full.errorText));
    QVERIFY2(!full.errorText.contains(fixture.workPath()) && !full.errorText.contains(QLatin1String("$distant")),
             qPrintable(full.errorText));
    QVERIFY(!QFileInfo::exists(VirtualFileSystem::sideName(onTarget)));

    disk.release();
    const RunRecord next = fixture.run(site);
    QVERIFY2(next.ok, qPrintable(next.errorText));
    QCOMPARE(next.uploads, QStringList{name});
    QCOMPARE(readFile(onTarget).size(), include ? bigger.size() - 2 : bigger.size());
    QVERIFY(!QFileInfo::exists(VirtualFileSystem::sideName(onTarget)));
}

void TestPublisher::ownFilesAfterDamagedMarker_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("told");
    const QString damaged = QStringLiteral("Every file is compared with the server.");
    const QString missing = QStringLiteral("The site's publication record is missing from the server: this computer's "
                                           "record tells which files the program sent there, and every file is "
                                           "compared with the server.");
    for (const auto &[name, kind] : {std::pair{"local folder", PublisherFixture::Local}, {"ftp", PublisherFixture::Ftp}}) {
        QTest::addRow("%s, cut to half", name) << int(kind) << "half" << damaged;
        QTest::addRow("%s, garbage", name) << int(kind) << "garbage" << damaged;
        QTest::addRow("%s, deleted", name) << int(kind) << "deleted" << missing;
    }
}

// The marker on the server is cut to half, replaced by garbage or deleted: where it can no longer
// tell, this machine's record does. The files the site dropped, byte for byte the ones the program
// sent, go; none is said to hold other bytes than the program's, and the owner's files stay.
void TestPublisher::ownFilesAfterDamagedMarker()
{
    QFETCH(int, target);
    QFETCH(QString, damage);
    QFETCH(QString, told);
    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site = firstSite();
    for (int i = 0; i < 10; ++i)
        site.insert(QStringLiteral("dropped/p%1.html").arg(i), {"<html>dropped " + QByteArray::number(i) + "</html>",
                                                                QStringLiteral("d%1").arg(i)});
    QVERIFY(fixture.run(site).ok);
    QVERIFY(writeFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt"), "mine"));
    const QString markerFile = fixture.siteRoot() + QLatin1String(PublicationMarker::fileName);
    const QByteArray marker = readFile(markerFile);
    if (damage == QLatin1String("half"))
        QVERIFY(writeFile(markerFile, marker.left(marker.size() / 2)));
    else if (damage == QLatin1String("garbage"))
        QVERIFY(writeFile(markerFile, QByteArray(marker.size(), 'g')));
    else
        QVERIFY(QFile::remove(markerFile));

    QStringList dropped;
    for (int i = 0; i < 10; ++i) {
        dropped << QStringLiteral("dropped/p%1.html").arg(i);
        site.remove(dropped.last());
    }
    const RunRecord run = fixture.run(site);
    QVERIFY2(run.ok, qPrintable(run.errorText));
    QStringList removed = run.removals;
    removed.sort();
    QCOMPARE(removed, dropped);
    QVERIFY(run.uploads.isEmpty());
    QVERIFY2(run.console.filter(QStringLiteral("stay on the server")).isEmpty(), qPrintable(run.console.join('\n')));
    QVERIFY2(run.console.contains(told), qPrintable(run.console.join('\n')));
    QVERIFY2(run.console.filter(QStringLiteral("no longer holds")).isEmpty(), qPrintable(run.console.join('\n')));
    QCOMPARE(published(fixture), expected(fixture, site));
    QCOMPARE(readFile(fixture.siteRoot() + QStringLiteral("mine/notes.txt")), QByteArray("mine"));
    QVERIFY2(emptyFolders(fixture.siteRoot()).isEmpty(), qPrintable(emptyFolders(fixture.siteRoot()).join(',')));
    PublicationMarker now;
    QVERIFY(PublicationMarker::fromBytes(readFile(markerFile), PublisherFixture::siteKey, &now));
    QCOMPARE(now.files.keys(), site.keys());
    QCOMPARE(fixture.run(site).status, int(Publisher::SuccessNothingToUpdate));
}

void TestPublisher::unsafeNamesInStatuses()
{
    PublisherFixture fixture(PublisherFixture::Local);
    QVERIFY(fixture.configure());
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"home", QStringLiteral("1")});
    QVERIFY(fixture.run(site).ok);

    // Both statuses name files outside the site, which exist there.
    const QString outsideWork = fixture.project.projectContext().rootPath() + QStringLiteral("keep.txt");
    const QString outsideTarget = fixture.dir.path() + QStringLiteral("/keep.txt");
    QVERIFY(writeFile(outsideWork, "keep"));
    QVERIFY(writeFile(outsideTarget, "keep"));
    const auto poison = [](const QString &file, const QString &name) {
        QByteArray bytes = readFile(file);
        bytes.replace("</synchro_elements>", "  <OBJECT>\n      <name val=\"" + name.toUtf8()
                                                  + "\"/>\n      <id val=\"9\"/>\n    </OBJECT>\n  </synchro_elements>");
        return writeFile(file, bytes);
    };
    QVERIFY(poison(fixture.workPath() + QLatin1String(Publisher::synchronizationFileName), QStringLiteral("../keep.txt")));
    QVERIFY(poison(fixture.synchroFile, QStringLiteral("../keep.txt")));
    QVERIFY(poison(fixture.synchroFile, QStringLiteral("images/")));

    site.insert(QStringLiteral("b.html"), {"b", QStringLiteral("1")});
    const RunRecord run = fixture.run(site);
    QVERIFY(run.ok);
    QCOMPARE(run.removals, QStringList());
    QCOMPARE(readFile(outsideWork), QByteArray("keep"));
    QCOMPARE(readFile(outsideTarget), QByteArray("keep"));
    QVERIFY(run.console.filter(QStringLiteral("../keep.txt")).size() >= 2);
    QVERIFY(!run.console.filter(QStringLiteral("images/")).isEmpty());
}

void TestPublisher::passwordNowhere()
{
    PublisherFixture fixture(PublisherFixture::Ftp);
    QVERIFY(fixture.startServer());
    QStringList output;
    static QStringList *debugLines = nullptr;
    debugLines = &output;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (debugLines)
            *debugLines << text;
    });
    const auto collect = [&](ScriptedPublisher &publisher) {
        ScriptedPublisher *p = &publisher;
        QObject::connect(p, &Publisher::generalInformations, [&](const QString &t) { output << t; });
        QObject::connect(p, &Publisher::informations, [&](const QString &t) { output << t; });
        QObject::connect(p, &Publisher::generationProgress, [&](const QString &t, int, int) { output << t; });
        QObject::connect(p, &Publisher::bytesUploaded, [&](const QString &t, qint64, qint64) { output << t; });
        QObject::connect(p, &Publisher::transfertFinished, [&](const PublishedElementInfo &e) {
            output << e.localPath << e.remotePath;
        });
    };
    const auto keep = [&](const RunRecord &run) {
        output << run.console << run.messages << run.errorText;
    };
    keep(fixture.run(firstSite(), collect));
    // A refused login, then a server that drops the upload.
    const QString password = fixture.server.password;
    fixture.server.password = QStringLiteral("other-password");
    QVERIFY(fixture.server.start(QStringLiteral("plain")));
    fixture.server.password = password;
    SiteFiles site = firstSite();
    site[QStringLiteral("index.html")] = {QByteArray(8000, 'i'), QStringLiteral("i9")};
    keep(fixture.run(site, collect));
    QVERIFY(fixture.startServer(QStringLiteral("dropupload")));
    keep(fixture.run(site, collect));
    qInstallMessageHandler(previous);
    debugLines = nullptr;

    QVERIFY(!output.isEmpty());
    for (const QString &secret : {fixture.server.password, fixture.sqlPassword}) {
        const QStringList leaks = output.filter(secret);
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join('\n')));
    }
    // The include on the target is filled all the same.
    QVERIFY(readFile(fixture.siteRoot() + QStringLiteral("tessaline_private/connexion.inc.php")).contains("Sq1-Secret-77"));
}

// The disk fills once the last file is sent, so that the run's record cannot be written: the run
// ends in an error that names the record, never in success. The journal keeps what went out, so
// the next run, with room again, sends nothing twice and writes the whole record.
void TestPublisher::recordOnFullDisk()
{
    SmallFileSystem disk(4 << 20);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    PublisherFixture fixture(PublisherFixture::Ftp, disk.path());
    QVERIFY(fixture.startServer());
    const SiteFiles site = firstSite();
    int sent = 0;
    bool filled = false;
    const RunRecord failed = fixture.run(site, [&](ScriptedPublisher &publisher) {
        QObject::connect(&publisher, &Publisher::transfertFinished, [&](const PublishedElementInfo &) {
            if (++sent == site.size())
                filled = disk.fill();
        });
    });
    QVERIFY(filled);
    QCOMPARE(failed.uploads.size(), site.size());
    QVERIFY(!failed.ok);
    QCOMPARE(failed.status, int(Publisher::Error));
    QCOMPARE(failed.errorText, QStringLiteral("Can't write the publication record %1").arg(fixture.synchroFile));
    QVERIFY(QFileInfo::exists(fixture.synchroFile + QStringLiteral(".journal")));

    disk.release();
    const int logged = fixture.server.logSize();
    const RunRecord next = fixture.run(site);
    QVERIFY2(next.ok, qPrintable(next.errorText));
    QVERIFY(next.uploads.isEmpty());
    QVERIFY(!fixture.server.log(logged).join(QLatin1Char(' ')).contains(QLatin1String("STOR ")));
    QCOMPARE(published(fixture), expected(fixture, site));
    // The record as the journal completed it, written whole: no journal stays beside it.
    QVERIFY(!QFileInfo::exists(PublicationJournal::journalPath(fixture.synchroFile)));
    WebSiteSynchronizationStatus record;
    record.loadStatus(readFile(fixture.synchroFile));
    QCOMPARE(record.elements().keys(), site.keys());
}

QV_TEST_MAIN(TestPublisher)
#include "tst_Publisher.moc"
