#include "publishing/PublicationJournal.h"
#include "publishing/PublicationMarker.h"
#include "publishing/TargetRecord.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// What this machine knows of a target, kept beside the record from run to run: what a killed run
// left there, the token file's sizes from marker to marker, and the record a comparison starts.
class TestTargetRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void leftoversOfAKilledRun_data();
    void leftoversOfAKilledRun();
    void sizesFromMarkerToMarker();
    void earlierMarkersStayOwn();
    void tokenFileReadByTheMarkersRules_data();
    void tokenFileReadByTheMarkersRules();
    void comparisonVouchesForNothingUntilMarked();

private:
    QString recordPath() const { return dir->filePath(QStringLiteral("host_user_www")); }
    QScopedPointer<QTemporaryDir> dir;
};

namespace {

QByteArray recordOf(const QMap<QString, QString> &files)
{
    WebSiteSynchronizationStatus status;
    status.setProjectModificationId(QStringLiteral("p1"));
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        status.recordPublished(it.key(), it.value(), true);
    return status.statusBytes();
}

PublicationMarker markerOf(const QMap<QString, qint64> &files)
{
    PublicationMarker marker;
    marker.token = PublicationMarker::newToken();
    marker.files = files;
    return marker;
}

QList<qint64> sorted(QList<qint64> sizes)
{
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

} // namespace

void TestTargetRecord::init()
{
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

void TestTargetRecord::leftoversOfAKilledRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    // The file the program writes beside the record or its token: the name, " saving." and six
    // letters or digits.
    QTest::newRow("record's temporary") << "host_user_www saving.a1B2c3" << true;
    QTest::newRow("token's temporary") << "host_user_www.token saving.Zz9Yy8" << true;
    QTest::newRow("the token file") << "host_user_www.token" << false;
    QTest::newRow("the journal") << "host_user_www.journal" << false;
    QTest::newRow("the restore mark") << "host_user_www.restored" << false;
    QTest::newRow("five characters") << "host_user_www.token saving.abcde" << false;
    QTest::newRow("not letters") << "host_user_www saving.ab-c_d" << false;
    QTest::newRow("another record's temporary") << "host_user saving.abcdef" << false;
    QTest::newRow("another record") << "host_user_www2.abcdef" << false;
    // Records of other targets whose names end as older temporaries did: a site moved from
    // "www.backup" to "www", its token, a site at "www.token.old123".
    QTest::newRow("another target's record, a dot and six letters") << "host_user_www.backup" << false;
    QTest::newRow("another target's token") << "host_user_www.backup.token" << false;
    QTest::newRow("another target's record, after the token's name") << "host_user_www.token.old123" << false;
}

void TestTargetRecord::leftoversOfAKilledRun()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QVERIFY(writeFileBytes(recordPath(), recordOf({{QStringLiteral("index.html"), QStringLiteral("1")}})));
    QVERIFY(writeFileBytes(dir->filePath(name), "left"));
    QCOMPARE(TargetRecord::isLeftover(recordPath(), name), removed);
    TargetRecord record;
    record.open(recordPath());
    QCOMPARE(QFileInfo::exists(dir->filePath(name)), !removed);
    QCOMPARE(record.files().elements().keys(), QStringList{QStringLiteral("index.html")});
}

// Every size a file may have on the target since the last complete run is kept, marker after
// marker, the sizes of files a later marker no longer names dropped; a complete run keeps its
// marker's sizes alone. A marker begun and not known stored is told cut short, run after run.
void TestTargetRecord::sizesFromMarkerToMarker()
{
    const QString a = QStringLiteral("a.html");
    const QString b = QStringLiteral("b.html");
    const QString c = QStringLiteral("c/d.html");
    const QByteArray key(32, 'k');
    {
        TargetRecord record;
        record.open(recordPath());
        QVERIFY(!record.markerCutShort());
        const PublicationMarker first = markerOf({{a, 10}, {b, 20}});
        QVERIFY(record.markerSending(first));
        QVERIFY(record.markerCutShort());
        QVERIFY(record.markerStored(first.token, key));
        QVERIFY(!record.markerCutShort());
        QVERIFY(record.markerSending(markerOf({{a, 11}, {c, -1}})));
    }
    TargetRecord record;
    record.open(recordPath());
    QVERIFY(record.markerCutShort());
    QCOMPARE(record.own().sealKey, key);
    QCOMPARE(sorted(record.own().sent.values(a)), (QList<qint64>{10, 11}));
    QVERIFY(!record.own().sent.contains(b));
    QVERIFY(!record.own().sent.contains(c));
    QVERIFY(record.markerSettled());
    QVERIFY(!record.markerCutShort());

    QVERIFY(record.settle(markerOf({{a, 11}, {c, 7}})));
    TargetRecord after;
    after.open(recordPath());
    QCOMPARE(after.own().sent.values(a), QList<qint64>{11});
    QCOMPARE(after.own().sent.values(c), QList<qint64>{7});
    QVERIFY(!after.markerCutShort());
    QCOMPARE(after.own().token, record.own().token);
}

// Markers begun in runs cut short one after another, and the token a comparison gave up, stay
// this machine's, read after read, until one is known whole on the target.
void TestTargetRecord::earlierMarkersStayOwn()
{
    const QByteArray key(32, 'k');
    const PublicationMarker first = markerOf({{QStringLiteral("a.html"), 10}});
    const PublicationMarker second = markerOf({{QStringLiteral("a.html"), 11}});
    const PublicationMarker third = markerOf({{QStringLiteral("a.html"), 12}});
    {
        TargetRecord record;
        record.open(recordPath());
        QVERIFY(record.markerSending(first));
        QVERIFY(record.markerStored(first.token, key));
        QVERIFY(record.markerSending(second));
    }
    {
        TargetRecord record;
        record.open(recordPath());
        record.compareAnew(QStringLiteral("p1"));
        QVERIFY(record.markerSending(third));
    }
    TargetRecord record;
    record.open(recordPath());
    for (const PublicationMarker *marker : {&first, &second, &third})
        QVERIFY2(record.own().isOwn(marker->token), qPrintable(marker->token));
    QVERIFY(!record.own().isOwn(PublicationMarker::newToken()));
    QVERIFY(!record.own().isOwn(QString()));
    QCOMPARE(sorted(record.own().sent.values(QStringLiteral("a.html"))), (QList<qint64>{10, 11, 12}));
    // Put in its place, the last one replaced them all.
    QVERIFY(record.markerStored(third.token, key));
    TargetRecord stored;
    stored.open(recordPath());
    QVERIFY(stored.own().isOwn(third.token));
    QVERIFY(!stored.own().isOwn(first.token));
    QVERIFY(!stored.own().isOwn(second.token));
}

void TestTargetRecord::tokenFileReadByTheMarkersRules_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("sizes");
    QTest::newRow("the marker's form") << QByteArray("12 a.html\n7 d%20e/f%C3%A9.html\n") << 2;
    QTest::newRow("a name twice, two sizes") << QByteArray("12 a.html\n13 a.html\n") << 2;
    QTest::newRow("no size") << QByteArray("12 a.html\nb.html\n") << 0;
    QTest::newRow("size below -1") << QByteArray("12 a.html\n-2 b.html\n") << 0;
    QTest::newRow("no name") << QByteArray("12 a.html\n12 \n") << 0;
    QTest::newRow("outside the site") << QByteArray("12 a.html\n12 ..%2Fsecret.txt\n") << 0;
    QTest::newRow("a backslash, a tab, a line break") << QByteArray("12 back%5Cslash.html\n7 a%09b.html\n3 c%0Ad.html\n") << 3;
    QTest::newRow("a NUL") << QByteArray("12 a.html\n12 b%00.html\n") << 0;
    QTest::newRow("a blank line") << QByteArray("12 a.html\n\n12 b.html\n") << 0;
}

// The token file's lines are the marker's: a line the marker would refuse leaves no size
// believed, the token and its key kept.
void TestTargetRecord::tokenFileReadByTheMarkersRules()
{
    QFETCH(QByteArray, lines);
    QFETCH(int, sizes);
    const QByteArray key(32, 's');
    QVERIFY(writeFileBytes(PublicationMarker::tokenPath(recordPath()),
                           "t0k3n\n" + key.toHex() + "\nsent s3nt\n" + lines));
    TargetRecord record;
    record.open(recordPath());
    QCOMPARE(record.own().token, QStringLiteral("t0k3n"));
    QCOMPARE(record.own().sealKey, key);
    QCOMPARE(record.own().sentToken, QStringLiteral("s3nt"));
    QCOMPARE(int(record.own().sent.size()), sizes);
}

// A record set aside for a comparison names only what the run has checked: the token that
// vouched for the record read goes at once, so that a run killed before its marker reaches the
// target never leaves a partial record trusted; the record read stays on disk until the run's
// first entry writes its own whole. A record whose files were on their way tells them.
void TestTargetRecord::comparisonVouchesForNothingUntilMarked()
{
    QVERIFY(writeFileBytes(recordPath(), recordOf({{QStringLiteral("a.html"), QStringLiteral("1")},
                                                   {QStringLiteral("b.html"), QString()}})));
    QVERIFY(PublicationMarker::writeToken(recordPath(), QStringLiteral("t1"), QByteArray(32, 'k')));
    TargetRecord record;
    const QByteArray bytes = record.open(recordPath());
    QVERIFY(record.wasUnderWay(QStringLiteral("b.html")));
    QVERIFY(!record.wasUnderWay(QStringLiteral("a.html")));

    record.compareAnew(QStringLiteral("p1"));
    QVERIFY(record.files().elements().isEmpty());
    QVERIFY(PublicationMarker::readToken(recordPath()).isEmpty());
    QCOMPARE(PublicationMarker::readSealKey(recordPath()), QByteArray(32, 'k'));
    QCOMPARE(fileBytes(recordPath()), bytes);
    // Still the record read's under way files: their bytes beside their place are the program's.
    QVERIFY(record.wasUnderWay(QStringLiteral("b.html")));

    record.keepUnderWay(QStringLiteral("c.html"), 40);
    QCOMPARE(record.acceptedSize(QStringLiteral("c.html")), qint64(40));
    QVERIFY(record.sent(QStringLiteral("a.html"), QStringLiteral("1")));
    TargetRecord next;
    next.open(recordPath());
    QCOMPARE(next.files().elements().keys(), (QStringList{QStringLiteral("a.html"), QStringLiteral("c.html")}));
    QVERIFY(next.wasUnderWay(QStringLiteral("c.html")));
    QVERIFY(next.own().token.isEmpty());
}

QV_TEST_GUILESS_MAIN(TestTargetRecord)
#include "tst_TargetRecord.moc"
