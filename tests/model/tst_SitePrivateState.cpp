// Who a client of the site's scripts is, and how many guesses of a secret it gets: the shared PHP
// of the blog, the order form and the contact form, run by php-cli.

#include "support/FileBytes.h"
#include "support/PhpTestServer.h"
#include "support/ProcessWait.h"
#include "support/StateFiles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kPrivateState = QStringLiteral(QV_SOURCE_DIR "/runtime/php/private_state.php");

// Runs a driver beside a copy of the shared source, in a folder of its own (the state lives in
// its private folder), and returns what it printed.
QByteArray runDriver(const QTemporaryDir &folder, const QByteArray &driver, QByteArray *errors,
                     const QStringList &settings = {})
{
    if (!QFile::copy(kPrivateState, folder.filePath(QStringLiteral("private_state.php")))
        && !QFileInfo::exists(folder.filePath(QStringLiteral("private_state.php"))))
        return QByteArray();
    writeFileBytes(folder.filePath(QStringLiteral("driver.php")), driver);
    QProcess php;
    php.setWorkingDirectory(folder.path());
    QStringList arguments{QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("error_reporting=-1"),
                          QStringLiteral("-d"), QStringLiteral("display_errors=stderr"), QStringLiteral("-d"),
                          QStringLiteral("log_errors=1")};
    for (const QString &setting : settings)
        arguments << QStringLiteral("-d") << setting;
    QvTest::startHelper(php, PhpTestServer::program(), arguments << folder.filePath(QStringLiteral("driver.php")));
    if (!QvTest::waitForProcess(php))
        return QByteArray();
    *errors = php.readAllStandardError();
    return php.readAllStandardOutput();
}

} // namespace

class TestSitePrivateState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clients_data();
    void clients();
    void guessesOfOneClient();
    void wrongGuessesOfManyClients();
    void rightGuessesSpendNothing();
    void secretMadeWhole_data();
    void secretMadeWhole();
};

void TestSitePrivateState::initTestCase()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
}

void TestSitePrivateState::clients_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QString>("forwarded");
    QTest::addColumn<QString>("client");
    QTest::newRow("IPv4 peer") << "203.0.113.7" << "" << "203.0.113.7";
    QTest::newRow("forwarded by a stranger, ignored") << "203.0.113.7" << "198.51.100.1" << "203.0.113.7";
    QTest::newRow("172.32 is no private network") << "172.32.0.1" << "198.51.100.1" << "172.32.0.1";
    QTest::newRow("loopback proxy") << "127.0.0.1" << "198.51.100.1" << "198.51.100.1";
    QTest::newRow("private proxy, last hop only") << "10.0.0.5" << "1.2.3.4, 198.51.100.1" << "198.51.100.1";
    QTest::newRow("private proxy, spoofed first hop") << "192.168.1.2" << "127.0.0.1,203.0.113.9" << "203.0.113.9";
    QTest::newRow("private proxy, last hop no address") << "172.16.0.1" << "198.51.100.1, unknown" << "172.16.0.1";
    QTest::newRow("IPv6 proxy of the host") << "::1" << "2001:db8:1:2::5" << "20010db800010002/64";
    QTest::newRow("unique local proxy") << "fd00::1" << "203.0.113.4" << "203.0.113.4";
    // A subscriber holds a whole /64: any of its addresses is the same client.
    QTest::newRow("IPv6 peer") << "2001:db8:0:1::1" << "" << "20010db800000001/64";
    QTest::newRow("same /64, other address") << "2001:db8:0:1:ffff:1:2:3" << "" << "20010db800000001/64";
    QTest::newRow("next /64") << "2001:db8:0:2::1" << "" << "20010db800000002/64";
    QTest::newRow("IPv4 written as IPv6") << "::ffff:203.0.113.9" << "" << "203.0.113.9";
    QTest::newRow("mapped loopback proxy") << "::ffff:127.0.0.1" << "198.51.100.3" << "198.51.100.3";
}

// The client behind each request, as every budget counts it.
void TestSitePrivateState::clients()
{
    QFETCH(QString, peer);
    QFETCH(QString, forwarded);
    QFETCH(QString, client);
    const QJsonObject server{{QStringLiteral("REMOTE_ADDR"), peer}};
    QJsonObject request = server;
    if (!forwarded.isEmpty())
        request.insert(QStringLiteral("HTTP_X_FORWARDED_FOR"), forwarded);
    QTemporaryDir folder;
    QByteArray errors;
    const QByteArray out = runDriver(folder,
                                     "<?php\nrequire __DIR__ . '/private_state.php';\n$_SERVER = array_merge($_SERVER, json_decode('"
                                         + QJsonDocument(request).toJson(QJsonDocument::Compact)
                                         + "', true));\necho kx_client_network(kx_client_address());\n",
                                     &errors);
    QVERIFY2(errors.isEmpty(), errors.constData());
    QCOMPARE(QString::fromLatin1(out), client);
}

// A dictionary from one client: of 10,000 guesses only the first few are checked at all, so the
// right code among the later ones reads as wrong; another client still has its guesses, and the
// state stays small and holds no address.
void TestSitePrivateState::guessesOfOneClient()
{
    QTemporaryDir folder;
    QByteArray errors;
    const QByteArray out = runDriver(folder, R"(<?php
require __DIR__ . '/private_state.php';
$checked = 0;
$right = 0;
for ($i = 0; $i < 10000; $i++) {
    // Each guess from another address of the same /64, the right code now and then.
    $_SERVER['REMOTE_ADDR'] = '2001:db8:7:7::' . dechex($i + 1);
    $code = $i % 997 === 500 ? 'SUMMER10' : 'WORD' . $i;
    if (kx_guess_right('promo', function () use ($code, &$checked) { $checked++; return $code === 'SUMMER10'; }))
        $right++;
}
$_SERVER['REMOTE_ADDR'] = '198.51.100.20';
$other = kx_guess_right('promo', function () { return true; });
$state = '';
foreach (glob(__DIR__ . '/tessaline_private/kx_guesses_*.php') as $path)
    $state .= file_get_contents($path);
echo json_encode(array('checked' => $checked, 'right' => $right, 'other' => $other,
                       'address' => strpos($state, '2001:db8') !== false || strpos($state, '198.51') !== false,
                       'guarded' => strncmp($state, "<?php exit; ?>\n", 15) === 0, 'size' => strlen($state)));
)",
                                     &errors);
    QVERIFY2(errors.isEmpty(), errors.constData());
    const QJsonObject result = QJsonDocument::fromJson(out).object();
    QVERIFY2(!result.isEmpty(), out.constData());
    QCOMPARE(result.value(QStringLiteral("checked")).toInt(), 8);
    QCOMPARE(result.value(QStringLiteral("right")).toInt(), 0);
    QVERIFY(result.value(QStringLiteral("other")).toBool());
    QVERIFY(!result.value(QStringLiteral("address")).toBool());
    QVERIFY(result.value(QStringLiteral("guarded")).toBool());
    // Refused guesses are not kept one by one.
    QVERIFY(result.value(QStringLiteral("size")).toInt() < 1000);
}

// A guesser past its bound, then the wrong codes of 5,000 other networks, then as many as the
// file holds and a few hundred more, in a PHP of 32 MB: the guesser stays past its bound, the
// state file never passes its bound, however many clients come, and a new visitor's right code
// is right. The others' entries are written as the script writes them, in one go, so that the
// test shows the full file without paying for tens of thousands of requests.
void TestSitePrivateState::wrongGuessesOfManyClients()
{
    QTemporaryDir folder;
    QByteArray errors;
    const QByteArray out = runDriver(folder, R"(<?php
require __DIR__ . '/private_state.php';
$wrong = function () { return false; };
$right = function () { return true; };
$_SERVER['REMOTE_ADDR'] = '198.51.100.7';
for ($i = 0; $i < 8; $i++)
    kx_guess_right('promo', $wrong);
$path = glob(__DIR__ . '/tessaline_private/kx_guesses_*.php')[0];
$entries = function ($from, $count) {
    $text = '';
    for ($n = $from; $n < $from + $count; $n++)
        $text .= sprintf("promo %032x %d\n", $n, time());
    return $text;
};
file_put_contents($path, $entries(0, 5000), FILE_APPEND);
$_SERVER['REMOTE_ADDR'] = '198.51.100.7';
$held = !kx_guess_right('promo', $right, $past) && $past;
clearstatcache();
$room = intdiv(KX_STATE_MAX_BYTES - filesize($path), strlen($entries(0, 1))) - 100;
file_put_contents($path, $entries(5000, $room), FILE_APPEND);
$largest = 0;
$last = 0;
$rewritten = false;
for ($i = 0; $i < 300; $i++) {
    $_SERVER['REMOTE_ADDR'] = sprintf('2001:db8:b:%x::1', $i);
    kx_guess_right('promo', $wrong);
    clearstatcache();
    $size = filesize($path);
    $rewritten = $rewritten || $size < $last;
    $last = $size;
    $largest = max($largest, $size);
}
$_SERVER['REMOTE_ADDR'] = '203.0.113.50';
echo json_encode(array('held' => $held, 'largest' => $largest, 'rewritten' => $rewritten,
                       'served' => kx_guess_right('promo', $right), 'peak' => memory_get_peak_usage()));
)",
                                     &errors, {QStringLiteral("memory_limit=32M")});
    QVERIFY2(errors.isEmpty(), errors.constData());
    const QJsonObject result = QJsonDocument::fromJson(out).object();
    QVERIFY2(!result.isEmpty(), out.constData());
    QVERIFY(result.value(QStringLiteral("held")).toBool());
    const qint64 largest = qint64(result.value(QStringLiteral("largest")).toDouble());
    QVERIFY2(largest > kStateFileBound - 10000 && largest <= kStateFileBound, qPrintable(QString::number(largest)));
    QVERIFY(result.value(QStringLiteral("rewritten")).toBool());
    QVERIFY(result.value(QStringLiteral("served")).toBool());
    QVERIFY2(result.value(QStringLiteral("peak")).toDouble() < 16 * 1024 * 1024, out.constData());
}

// A buyer whose right code is asked again at each step of an order: each guess is in the file
// before it is checked, and a right one taken back, so that 20 of them leave the state as it was
// and spend none of the client's guesses; 8 wrong ones then spend them all.
void TestSitePrivateState::rightGuessesSpendNothing()
{
    QTemporaryDir folder;
    QByteArray errors;
    const QByteArray out = runDriver(folder, R"(<?php
require __DIR__ . '/private_state.php';
$_SERVER['REMOTE_ADDR'] = '198.51.100.8';
$checked = 0;
$answers = '';
// What the file holds as each guess is checked: the guesses before it that count, and itself.
$written = '';
$held = function () {
    $path = glob(__DIR__ . '/tessaline_private/kx_guesses_*.php')[0];
    return substr_count(file_get_contents($path), "\npromo ");
};
foreach (array_merge(array_fill(0, 20, true), array_fill(0, 8, false), array(true)) as $right)
    $answers .= kx_guess_right('promo', function () use ($right, &$checked, &$written, $held) {
        $checked++;
        $written .= $held();
        return $right;
    }) ? 'R' : 'w';
echo json_encode(array('answers' => $answers, 'checked' => $checked, 'written' => $written, 'entries' => $held()));
)",
                                     &errors);
    QVERIFY2(errors.isEmpty(), errors.constData());
    const QJsonObject result = QJsonDocument::fromJson(out).object();
    QVERIFY2(!result.isEmpty(), out.constData());
    QCOMPARE(result.value(QStringLiteral("answers")).toString(), QString(20, QLatin1Char('R')) + QString(9, QLatin1Char('w')));
    QCOMPARE(result.value(QStringLiteral("checked")).toInt(), 28);
    QCOMPARE(result.value(QStringLiteral("written")).toString(), QString(20, QLatin1Char('1')) + QStringLiteral("12345678"));
    QCOMPARE(result.value(QStringLiteral("entries")).toInt(), 8);
}

void TestSitePrivateState::secretMadeWhole_data()
{
    QTest::addColumn<QByteArray>("found");
    QTest::newRow("none yet") << QByteArray();
    QTest::newRow("left empty by a write cut short") << QByteArray("");
    QTest::newRow("cut short") << QByteArray("<?php exit; ?>\n0123456789abcdef");
    QTest::newRow("not a key") << QByteArray("<?php exit; ?>\n") + QByteArray(64, 'z');
}

// The site's key as a request finds it: made whole, kept, and the same for the next request;
// nothing else is left beside it.
void TestSitePrivateState::secretMadeWhole()
{
    QFETCH(QByteArray, found);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("tessaline_private")));
    const QString path = stateFilePath(folder.path(), QStringLiteral("kx_site_secret"));
    if (!found.isNull())
        QVERIFY(writeFileBytes(path, found));
    const QByteArray driver = "<?php\nrequire __DIR__ . '/private_state.php';\necho kx_site_secret(kx_private_folder());\n";
    QByteArray errors;
    const QByteArray first = runDriver(folder, driver, &errors);
    QVERIFY2(errors.isEmpty(), errors.constData());
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(QString::fromLatin1(first)).hasMatch(), first.constData());
    QCOMPARE(fileBytes(path), "<?php exit; ?>\n" + first);
    QCOMPARE(runDriver(folder, driver, &errors), first);
    const QStringList beside = QDir(folder.filePath(QStringLiteral("tessaline_private"))).entryList(QDir::Files);
    QCOMPARE(beside.filter(QStringLiteral("kx_site_secret_new_")), QStringList());
}

QV_TEST_GUILESS_MAIN(TestSitePrivateState)
#include "tst_SitePrivateState.moc"
