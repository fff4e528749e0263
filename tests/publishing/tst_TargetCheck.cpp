/*
 * Checks what TargetCheck concludes from the marker it finds at a target, with a temporary folder
 * reached through VFSLocal as the target. Each test has readMarker() put a sealed marker, noise, a
 * folder or nothing at the marker's place and read it back. It then asks the same TargetCheck for
 * the trust decide() grants, the damage text, or the sizes at which a file may go. The check
 * object carries the result of the read, so the questions come after it. Where this machine's own
 * record matters, it is handed over before the read.
 */
#include "publishing/PublicationMarker.h"
#include "publishing/TargetCheck.h"
#include "publishing/VFSLocal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// How far the marker found on a target lets this machine's record speak, and which files the
// program may remove there, decided on a local folder holding the marker as given.
class TestTargetCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void decide_data();
    void decide();
    void namesTheMarkerHolds_data();
    void namesTheMarkerHolds();
    void whoseSizesCount_data();
    void whoseSizesCount();

private:
    // The marker at the target's place: "none", "folder", "noise", or sealed with that token and files.
    TargetCheck::ReadResult readMarker(TargetCheck &check, const QString &kind, const QString &token = QString(),
                                       const QMap<QString, qint64> &files = {});

    QScopedPointer<QTemporaryDir> dir;
    VFSLocal vfs;
};

namespace {

// Markers are sealed with this key, and read() is offered the seal key derived from it, so a
// sealed marker is refused here for its names and not for its seal.
const QString checkSiteKey = QStringLiteral("8c1d2e3f4a5b6c7d8e9f0a1b2c3d4e5f");
// In the data tables this token also serves as a marker kind: text that is none of the special
// words becomes the token of a sealed marker.
const QString tokenT = QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");
const QString tokenU = QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb");

} // namespace

void TestTargetCheck::init()
{
    // QtTest calls init() before each data row, so no row sees the marker of the one before; the
    // previous folder is deleted by its QTemporaryDir.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
}

TargetCheck::ReadResult TestTargetCheck::readMarker(TargetCheck &check, const QString &kind, const QString &token,
                                                    const QMap<QString, qint64> &files)
{
    const QString path = dir->filePath(QLatin1String(PublicationMarker::fileName));
    // The first call clears a file, the second a folder. The kind "none" writes nothing, so it
    // depends on both.
    QFile::remove(path);
    QDir(path).removeRecursively();
    if (kind == QLatin1String("folder")) {
        QDir().mkpath(path);
    } else if (kind != QLatin1String("none")) {
        // Written as it stands for a kind such as "noise": bytes that cannot be read as a marker.
        QByteArray bytes = "no marker";
        if (kind == QLatin1String("sealed")) {
            PublicationMarker marker;
            marker.token = token;
            marker.files = files;
            bytes = marker.toBytes(checkSiteKey);
        }
        // The file is closed, and so flushed, at the end of this block, before read() opens the
        // same path. A failed write returns Unreadable, a result no test expects, so a broken
        // setup shows up as a failure.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return TargetCheck::Unreadable;
    }
    return check.read(&vfs, path, {PublicationMarker::sealKey(checkSiteKey)});
}

void TestTargetCheck::decide_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("recordToken");
    QTest::addColumn<bool>("recordEmpty");
    QTest::addColumn<bool>("restored");
    // The enum travels as an int; QTEST() needs the compared value in the column's own type, hence
    // the cast in decide().
    QTest::addColumn<int>("trust");

    const int trusted = TargetCheck::Trusted;
    const int restored = TargetCheck::Restored;
    const int compared = TargetCheck::Compared;
    QTest::newRow("the record's token") << tokenT << tokenT << false << false << trusted;
    QTest::newRow("the record's token, restored") << tokenT << tokenT << false << true << restored;
    // A record that holds nothing speaks for nothing, whatever the token says.
    QTest::newRow("the record's token, empty record") << tokenT << tokenT << true << false << compared;
    // The empty record outweighs the restored flag: with both set the answer is Compared, not
    // Restored.
    QTest::newRow("the record's token, empty restored record") << tokenT << tokenT << true << true << compared;
    QTest::newRow("another token") << tokenT << tokenU << false << false << compared;
    QTest::newRow("a token, none kept") << tokenT << QString() << false << false << compared;
    // Published before markers: neither a marker nor a token.
    QTest::newRow("no marker, no token") << "none" << QString() << false << false << trusted;
    // No marker and no token count as agreement, just as two equal tokens do, so the restored flag
    // makes the same difference here as in the second row.
    QTest::newRow("no marker, no token, restored") << "none" << QString() << false << true << restored;
    QTest::newRow("no marker, no token, empty record") << "none" << QString() << true << false << compared;
    QTest::newRow("no marker, a token kept") << "none" << tokenT << false << false << compared;
    // Damage is not absence: without a kept token, a missing marker still gives Trusted, but an
    // unreadable one gives Compared.
    QTest::newRow("damaged marker, no token") << "noise" << QString() << false << false << compared;
    QTest::newRow("damaged marker, a token") << "noise" << tokenT << false << false << compared;
}

void TestTargetCheck::decide()
{
    QFETCH(QString, marker);
    QFETCH(QString, recordToken);
    QFETCH(bool, recordEmpty);
    QFETCH(bool, restored);
    TargetCheck check;
    const bool sealed = marker != QLatin1String("none") && marker != QLatin1String("noise");
    // Read is expected for a missing and for a damaged marker too: the result says that the look
    // at the target succeeded, and markerFound() and damage() tell the cases apart. The token
    // argument is ignored unless the kind is "sealed".
    QCOMPARE(readMarker(check, sealed ? QStringLiteral("sealed") : marker, marker, {{"a.html", 3}}), TargetCheck::Read);
    QCOMPARE(check.markerFound(), marker != QLatin1String("none"));
    QCOMPARE(check.damage().isEmpty(), marker != QLatin1String("noise"));
    QTEST(int(check.decide(recordToken, recordEmpty, restored)), "trust");
}

void TestTargetCheck::namesTheMarkerHolds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    // Empty: the marker is believed.
    QTest::newRow("a page in a folder") << "a/b.html" << QString();
    // Only the forward slash separates folders in a marker's names, so a backslash is an ordinary
    // character and "..\x.html" does not climb out of the site.
    QTest::newRow("backslash") << "back\\slash.html" << QString();
    QTest::newRow("backslash, dots") << "..\\x.html" << QString();
    QTest::newRow("tab") << "a\ttab.html" << QString();
    QTest::newRow("line break") << "new\nline.html" << QString();
    // From here on the names are refused, and the second column is the name expected in the damage
    // text.
    QTest::newRow("climbing") << "../outside.txt" << "../outside.txt";
    QTest::newRow("absolute") << "/etc/passwd" << "/etc/passwd";
    QTest::newRow("empty step") << "mine//notes.txt" << "mine//notes.txt";
    QTest::newRow("a folder") << "mine/" << "mine/";
    // The NUL is shown as U+FFFD, so the text after it still reaches the message: x, NUL, y reads
    // as x, U+FFFD, y.
    QTest::newRow("NUL") << QString(QStringLiteral("x") + QChar(0) + QStringLiteral("y")) << QString(QStringLiteral("x") + QChar(0xfffd) + QStringLiteral("y"));
    QTest::newRow("the marker itself") << QString::fromLatin1(PublicationMarker::fileName)
                                       << QString::fromLatin1(PublicationMarker::fileName);
}

// Any name a file may have is the site's; one outside the site, or the marker's own, makes the
// whole marker unbelieved, said with the name as the log can show it.
void TestTargetCheck::namesTheMarkerHolds()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    TargetCheck check;
    // "index.html" is a harmless companion: in the refused rows it proves that one bad name
    // discards the good entries as well.
    QCOMPARE(readMarker(check, QStringLiteral("sealed"), tokenT, {{name, 5}, {"index.html", 9}}), TargetCheck::Read);
    QVERIFY(check.markerFound());
    if (shown.isEmpty()) {
        QVERIFY2(check.damage().isEmpty(), qPrintable(check.damage()));
        QCOMPARE(check.marker().token, tokenT);
        // The size is found under the very name that was sealed, so tabs, line breaks and
        // backslashes survive being written and read back.
        QCOMPARE(check.sentSize(name), qint64(5));
        QCOMPARE(int(check.decide(tokenT, false, false)), int(TargetCheck::Trusted));
        return;
    }
    QVERIFY2(check.damage().contains(QStringLiteral("outside the site (") + shown + QStringLiteral(")")),
             qPrintable(check.damage()));
    QVERIFY(check.marker().token.isEmpty());
    QVERIFY(check.marker().files.isEmpty());
    // -1 means that no size is known, although the marker on disk gives 9 for this file.
    QCOMPARE(check.sentSize(QStringLiteral("index.html")), qint64(-1));
    // The marker's token was dropped with its files, so the same question that gives Trusted for
    // an accepted marker gives Compared here.
    QCOMPARE(int(check.decide(tokenT, false, false)), int(TargetCheck::Compared));
}

void TestTargetCheck::whoseSizesCount_data()
{
    QTest::addColumn<QString>("marker");
    // This machine's token file: the marker it last sent, and whether it ever sealed one.
    QTest::addColumn<QString>("sentToken");
    // When false, the token file is left without a seal key, the sign that this machine never
    // marked the target.
    QTest::addColumn<bool>("sealedBefore");
    // In ascending order, since whoseSizesCount() sorts the known sizes before comparing.
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<QString>("told");

    // The marker says 13 bytes for gone.html, this machine's record 20.
    QTest::newRow("another machine's marker") << tokenT << tokenU << true << QList<qint64>{13} << QString();
    // The marker's token is the one this machine last sent, so the file may be there as the marker
    // says or as the record says: 13 and 20 both count.
    QTest::newRow("this machine's marker of a run cut short") << tokenT << tokenT << true << QList<qint64>{13, 20}
                                                              << QString();
    QTest::newRow("damaged marker") << "noise" << tokenU << true << QList<qint64>{20} << "damaged";
    QTest::newRow("marker gone from a target marked before") << "none" << tokenU << true << QList<qint64>{20}
                                                             << QString();
    // Without a seal key a missing marker is nothing unusual, and the record's 20 does not count
    // by itself.
    QTest::newRow("no marker, never marked") << "none" << QString() << false << QList<qint64>{} << QString();
    // The test returns once the result is Folder, so the sizes of this row are not compared.
    QTest::newRow("a folder in its place") << "folder" << tokenU << true << QList<qint64>{} << QString();
}

// Where the marker speaks, its sizes alone prove a file the program's; where it cannot, this
// machine's record does; and only a file at such a size may go.
void TestTargetCheck::whoseSizesCount()
{
    QFETCH(QString, marker);
    QFETCH(QString, sentToken);
    QFETCH(bool, sealedBefore);
    QFETCH(QList<qint64>, sizes);
    QFETCH(QString, told);
    PublicationMarker::TokenFile own;
    own.sentToken = sentToken;
    if (sealedBefore)
        own.sealKey = PublicationMarker::sealKey(checkSiteKey);
    own.sent.insert(QStringLiteral("gone.html"), 20);
    TargetCheck check;
    // Given before the read, so the check knows this machine's token, seal key and sizes when it
    // meets the marker.
    check.setOwnRecord(own);
    const bool sealed = marker != QLatin1String("none") && marker != QLatin1String("noise")
                        && marker != QLatin1String("folder");
    const TargetCheck::ReadResult result =
        readMarker(check, sealed ? QStringLiteral("sealed") : marker, marker, {{"gone.html", 13}});
    QCOMPARE(result, marker == QLatin1String("folder") ? TargetCheck::Folder : TargetCheck::Read);
    if (result == TargetCheck::Folder)
        return;
    // A marker is missing only where one was sealed before; "none" without a seal key is a target
    // that was never marked.
    QCOMPARE(check.markerMissing(), marker == QLatin1String("none") && sealedBefore);
    QVERIFY2(check.damage().contains(told), qPrintable(check.damage()));
    QList<qint64> known = check.knownSizes(QStringLiteral("gone.html"));
    std::sort(known.begin(), known.end());
    QCOMPARE(known, sizes);
    // Besides the two recorded sizes this tries -1, an empty file and 21, one byte more than the
    // record. With 13 and 20 known, those two pass and the other three are refused.
    for (const qint64 size : {qint64(-1), qint64(0), qint64(13), qint64(20), qint64(21)})
        QCOMPARE(check.mayRemove(QStringLiteral("gone.html"), size), size >= 0 && sizes.contains(size));
    // A name that neither the marker nor the record holds has no known size, so nothing could
    // prove it the program's.
    QVERIFY(check.knownSizes(QStringLiteral("other.html")).isEmpty());
}

// No widget is used, so the test runs on a plain QCoreApplication and needs no display.
QV_TEST_GUILESS_MAIN(TestTargetCheck)
#include "tst_TargetCheck.moc"
