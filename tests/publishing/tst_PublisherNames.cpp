#include "PublisherFixture.h"

#include <QtTest>

// Names a file system allows and a site may hold, however odd: published, replaced, dropped.
class TestPublisherNames : public QObject
{
    Q_OBJECT

private slots:
    void oddNamesPublishedAndDropped_data();
    void oddNamesPublishedAndDropped();
};

void TestPublisherNames::oddNamesPublishedAndDropped_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("name");
    // Can the target hold it at all: FTP carries no control character in a command, and no step
    // that some servers would read as a climb.
    QTest::addColumn<bool>("held");

    const QString longName = QString(245, QLatin1Char('n')) + QStringLiteral(".html");
    QCOMPARE(longName.toUtf8().size(), 250);
    // Two bytes a character: the side file's name is cut between characters, never inside one.
    const QString longAccented = QString(122, QChar(0xe9)) + QStringLiteral(".html");
    QCOMPARE(longAccented.toUtf8().size(), 249);
    for (const int target : {int(PublisherFixture::Local), int(PublisherFixture::Ftp)}) {
        const char *kind = target == PublisherFixture::Local ? "local" : "ftp";
        const bool ftp = target == PublisherFixture::Ftp;
        QTest::addRow("%s: backslash", kind) << target << QStringLiteral("back\\slash.html") << true;
        // Some FTP servers take a backslash for a separator: the name would climb out of the site.
        QTest::addRow("%s: backslash, dots", kind) << target << QStringLiteral("..\\..\\up.html") << !ftp;
        QTest::addRow("%s: leading backslash", kind) << target << QStringLiteral("\\lead.html") << !ftp;
        QTest::addRow("%s: tab", kind) << target << QStringLiteral("a\ttab.html") << !ftp;
        QTest::addRow("%s: newline", kind) << target << QStringLiteral("new\nline.html") << !ftp;
        QTest::addRow("%s: 250 bytes", kind) << target << longName << true;
        QTest::addRow("%s: 249 bytes, accented", kind) << target << longAccented << true;
        QTest::addRow("%s: 250 bytes in a folder", kind) << target << QStringLiteral("deep/") + longName << true;
    }
}

// Each name is sent, replaced over itself, then removed as the site drops it, and the run after
// finds nothing to do; a name the target cannot hold stops the run before anything is sent,
// naming it.
void TestPublisherNames::oddNamesPublishedAndDropped()
{
    QFETCH(int, target);
    QFETCH(QString, name);
    QFETCH(bool, held);

    PublisherFixture fixture{PublisherFixture::Target(target)};
    QVERIFY(fixture.prepare());
    SiteFiles site;
    site.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("i1")});
    site.insert(name, {"odd one", QStringLiteral("o1")});
    const QString onTarget = fixture.siteRoot() + name;

    const RunRecord first = fixture.run(site);
    if (!held) {
        QVERIFY(!first.ok);
        QCOMPARE(first.status, int(Publisher::Error));
        // Named as the log can show it.
        QVERIFY2(first.errorText.contains(PublicationMarker::readableName(name)), qPrintable(first.errorText));
        QVERIFY(first.uploads.isEmpty());
        QCOMPARE(folderContent(fixture.siteRoot()), (QMap<QString, QByteArray>()));
        // The site without it publishes.
        site.remove(name);
        const RunRecord without = fixture.run(site);
        QVERIFY2(without.ok, qPrintable(without.errorText));
        QCOMPARE(published(fixture), expected(fixture, site));
        return;
    }
    QVERIFY2(first.ok, qPrintable(first.errorText));
    QCOMPARE(first.status, int(Publisher::Success));
    QCOMPARE(readFile(onTarget), QByteArray("odd one"));

    // Replaced: sent beside itself first, its side file within the file system's bound.
    site[name] = {"odd two", QStringLiteral("o2")};
    const RunRecord second = fixture.run(site);
    QVERIFY2(second.ok, qPrintable(second.errorText));
    QCOMPARE(second.status, int(Publisher::Success));
    QCOMPARE(second.uploads, QStringList({name}));
    QCOMPARE(readFile(onTarget), QByteArray("odd two"));
    QCOMPARE(published(fixture), expected(fixture, site));

    const RunRecord same = fixture.run(site);
    QVERIFY2(same.status == int(Publisher::SuccessNothingToUpdate), qPrintable(same.console.join('\n')));

    site.remove(name);
    const RunRecord dropped = fixture.run(site);
    QVERIFY2(dropped.ok, qPrintable(dropped.errorText + '\n' + dropped.console.join('\n')));
    QCOMPARE(dropped.status, int(Publisher::Success));
    QCOMPARE(dropped.removals, QStringList({name}));
    QVERIFY(!QFileInfo::exists(onTarget));
    QCOMPARE(published(fixture), expected(fixture, site));
    QVERIFY(emptyFolders(fixture.siteRoot()).isEmpty());

    const RunRecord after = fixture.run(site);
    QVERIFY2(after.ok, qPrintable(after.errorText + '\n' + after.console.join('\n')));
    QCOMPARE(after.status, int(Publisher::SuccessNothingToUpdate));
    // The marker was believed throughout.
    QVERIFY2(after.console.filter(QStringLiteral("not believed")).isEmpty(), qPrintable(after.console.join('\n')));
}

QV_TEST_MAIN(TestPublisherNames)
#include "tst_PublisherNames.moc"
