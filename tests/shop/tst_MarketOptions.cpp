/*
 * Exercises the shop settings object: its XML form, the answers it computes from its fields, and
 * the one shared object that is refilled when another project is asked for. Plain value tests
 * build a MarketOptions on the stack. Tests of the shared object give a WebProject a temporary
 * folder, usually put a settings file there, and then go through the static load, instance,
 * instanceCopy and save. That object outlives a single test, so a test must load or ask for its
 * own project before it reads anything. Whether something was written is judged by comparing the
 * file's raw bytes before and after.
 */
#include "model/WebProject.h"
#include "references/ImageReference.h"
#include "references/SiteVisitor.h"
#include "shop/MarketOptions.h"
#include "shop/ProgressiveValuePairList.h"
#include "theme/WebSiteGlobalSettings.h"
#include "util/CountryMessages.h"
#include "util/Translations.h"

#include <QAtomicInt>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// A file that cannot be opened reads as empty, just like an empty one. siteCurrency uses this for
// a project that has no settings file yet, while goldenFiles has to rule it out with its own
// check.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An existing file is truncated first. The QFile closes on return, so the bytes are on disk before
// the caller loads them. A failing QVERIFY leaves only this helper; the calling test records the
// failure and runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Line-by-line difference, so a failing golden comparison says where.
QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    // The loop runs to the longer text, and value() gives an empty array past the end of a list,
    // so a text that stops early is reported at the first non-empty line it lacks.
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        const QByteArray left = a.value(i);
        const QByteArray right = e.value(i);
        // Both texts go into one arg call, so a percent sign and digit inside a file's line is not
        // taken for a placeholder. The index starts at 0, hence the added 1.
        if (left != right)
            return QStringLiteral("line %1: got \"%2\", expected \"%3\"")
                .arg(i + 1)
                .arg(QString::fromUtf8(left), QString::fromUtf8(right));
    }
    return QString();
}

// The path is stored exactly as given. visitorSaves needs that, since the removal it sets up names
// the same files/rib.pdf.
HyperLink fileLink(const QString &path)
{
    HyperLink link;
    link.setLinkType(4);
    link.setUrl(path);
    link.setOpening(1);
    return link;
}

// A project with its own folder, its shop settings loaded into the shared object.
struct ShopProject
{
    // Declared before the project so that it is destroyed after it; the folder still exists while
    // the project is being torn down.
    QTemporaryDir folder;
    WebProject project;

    ShopProject()
    {
        // The root path carries its closing slash. The path that the settings object builds from
        // it must come out the same as settingsPath(), because copiesWhileSwitching compares the
        // two as strings.
        project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
    }
    QString settingsPath() const { return folder.filePath(QStringLiteral("market_settings.xml")); }
};

} // namespace

class TestMarketOptions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row added by the function of the same name ending in
    // _data, so the two names must be changed together.
    void goldenFiles_data();
    void goldenFiles();
    void progressiveText_data();
    void progressiveText();
    void paymentConfigured_data();
    void paymentConfigured();
    void weightUnits_data();
    void weightUnits();
    void visitorSaves_data();
    void visitorSaves();
    void projectWithoutFolder();
    void copiesWhileSwitching();
    void olderFiles_data();
    void olderFiles();
    void instancePerProject();
    void currencies_data();
    void currencies();
    void defaultCurrency_data();
    void defaultCurrency();
    void siteCurrency_data();
    void siteCurrency();
    void countries();
};

void TestMarketOptions::goldenFiles_data()
{
    QTest::addColumn<QString>("golden");
    // The word "default" in the file name selects the extra check in goldenFiles. A file renamed
    // without it would be held to the values of the filled file.
    QTest::newRow("defaults") << "market_settings_default.xml";
    QTest::newRow("filled") << "market_settings_filled.xml";
}

void TestMarketOptions::goldenFiles()
{
    QFETCH(QString, golden);
    const QString goldenPath = QStringLiteral(QV_TEST_DATA "/") + golden;
    const QByteArray expected = readBytes(goldenPath);
    // A missing golden file would otherwise turn up as an empty expectation and a confusing
    // difference further down.
    QVERIFY(!expected.isEmpty());
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("market_settings.xml"));

    MarketOptions options;
    // Loading and saving again must give back every byte, so the golden file fixes element order,
    // escaping and layout as well as the values.
    QVERIFY(options.loadFromFile(goldenPath, QStringLiteral("MarketOptions")));
    QVERIFY(options.saveToFile(written, QStringLiteral("MarketOptions")));
    const QByteArray actual = readBytes(written);
    QVERIFY2(actual == expected, qPrintable(firstDifference(actual, expected)));

    if (golden.contains(QLatin1String("default"))) {
        // A settings object that never loaded anything must write the same file. This ties the
        // constructor's defaults to the stored ones: changing a default means changing the golden
        // file too. The checks after this block are about the filled file, hence the return.
        MarketOptions fresh;
        QVERIFY(fresh.saveToFile(written, QStringLiteral("MarketOptions")));
        const QByteArray defaults = readBytes(written);
        QVERIFY2(defaults == expected, qPrintable(firstDifference(defaults, expected)));
        return;
    }
    // An accented letter, an ampersand and line breaks here, then tags and quotes in the next
    // value, show that whatever escaping the file uses is undone on load.
    QCOMPARE(options.seller_address, QStringLiteral("\u00c9mile & Fils\n12 rue des Lilas\n75011 Paris"));
    QCOMPARE(options.custom_ayment_form_script, QStringLiteral("<b>Pay</b> 'now'"));
    QCOMPARE(options.bank_script_attached_files[2].url(), QStringLiteral("files/rib.pdf"));
    QVERIFY(options.bank_script_attached_files[2].isFileLink());
    // Slot 1 is empty while slot 2 holds a link, so each link must come back at its own index and
    // not be moved up to fill a gap.
    QVERIFY(!options.bank_script_attached_files[1].isDefined());
    QCOMPARE(options.custom_payment_form_script_attached_files[0].url(), QStringLiteral("files/cgv.pdf"));
    QCOMPARE(options.link_sale_condition.url(), QStringLiteral("conditions.html"));
    QCOMPARE(options.list_type_payment, QStringList({"check", "wire", "paypal", "custom"}));
    QCOMPARE(options.weight_type, 1);
    QVERIFY(!options.use_native_paypal_cart);
}

void TestMarketOptions::progressiveText_data()
{
    QTest::addColumn<ProgressiveValuePairList>("pairs");
    QTest::addColumn<QString>("text");
    // A pair is written as its two numbers around an equals sign, and pairs are joined by colons.
    // An empty list gives an empty text, without any separator.
    QTest::newRow("two rows") << ProgressiveValuePairList{{0, 5}, {100, 2.5}} << "0=5:100=2.5";
    QTest::newRow("empty") << ProgressiveValuePairList() << "";
    // Numbers keep six significant digits: 1234567 becomes 1.23457e+06, while 1999.99 in the next
    // row has exactly six and stays whole. Very small values switch to an exponent, 1e-7 being
    // written 1e-07.
    QTest::newRow("six digits") << ProgressiveValuePairList{{1234567, 0.125}} << "1.23457e+06=0.125";
    QTest::newRow("fractions") << ProgressiveValuePairList{{0.5, 1999.99}, {-1, 1e-7}} << "0.5=1999.99:-1=1e-07";
}

void TestMarketOptions::progressiveText()
{
    QFETCH(ProgressiveValuePairList, pairs);
    QTEST(pairs.toString(), "text");
    // Stored texts never take the user's decimal comma.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString french = pairs.toString();
    // The locale is put back before the comparison, because a failing QTEST returns at once and
    // would leave French in force for the tests that follow.
    QLocale::setDefault(previous);
    QTEST(french, "text");
}

void TestMarketOptions::paymentConfigured_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("paypal");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<bool>("configured");
    // Each accepted type asks for its own field: check for the seller address, wire for the bank
    // details, paypal for the account address, and custom for nothing. All accepted types must be
    // satisfied together, so check plus paypal with only "1 rue" filled in is still false. An
    // empty list is false whatever else is filled in.
    QTest::newRow("nothing accepted") << QStringList() << "a@b.c" << "here" << "bank" << false;
    QTest::newRow("custom form only") << QStringList{"custom"} << "" << "" << "" << true;
    QTest::newRow("check and paypal without paypal address")
        << QStringList{"check", "paypal"} << "" << "1 rue" << "" << false;
    QTest::newRow("check and paypal complete") << QStringList{"check", "paypal"} << "a@b.c" << "1 rue" << "" << true;
    QTest::newRow("check without address") << QStringList{"check"} << "a@b.c" << "" << "bank" << false;
    QTest::newRow("wire with bank details") << QStringList{"wire"} << "" << "" << "IBAN" << true;
    QTest::newRow("wire without bank details") << QStringList{"wire"} << "a@b.c" << "1 rue" << "" << false;
    // Only emptiness is tested, without trimming, so three spaces pass as an address.
    QTest::newRow("blank address counts") << QStringList{"check"} << "" << "   " << "" << true;
    // Keys are compared with their case. "Check" and "PAYPAL" match no known type and so ask for
    // no field, but they do make the list non-empty, which is enough for true.
    QTest::newRow("keys are exact") << QStringList{"Check", "PAYPAL"} << "" << "" << "" << true;
}

void TestMarketOptions::paymentConfigured()
{
    MarketOptions options;
    QFETCH(QStringList, types);
    QFETCH(QString, paypal);
    QFETCH(QString, address);
    QFETCH(QString, bank);
    options.list_type_payment = types;
    options.email_paypal_account = paypal;
    options.seller_address = address;
    options.bank_account_informations = bank;
    QTEST(options.isPaymentConfigured(), "configured");
}

void TestMarketOptions::weightUnits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("kilogram") << 0 << "kg";
    QTest::newRow("pound") << 1 << "lb";
    // Only 1 gives pounds here. Numbers outside the known pair, above or below, fall back to
    // kilograms, so an odd value in a settings file still yields a unit.
    QTest::newRow("unknown") << 2 << "kg";
    QTest::newRow("negative") << -1 << "kg";
}

void TestMarketOptions::weightUnits()
{
    QFETCH(int, type);
    QTEST(MarketOptions::weightUnitName(type), "name");
    MarketOptions options;
    options.weight_type = type;
    // The member goes through the same rows as the static function, so the two cannot drift apart.
    QTEST(options.weightUnit(), "name");
}

void TestMarketOptions::visitorSaves_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("resultAlreadySet");
    QTest::addColumn<bool>("damagedFile");
    // The expected outcome: whether acceptVisitor itself changes the settings file on disk.
    QTest::addColumn<bool>("written");
    QTest::newRow("removed file linked") << 15 << "files/rib.pdf" << false << false << true;
    // The visitor arrives with its result flag already true although this shop has nothing to
    // remove. A save decided on the flag alone would write here; only a link cleared by this very
    // visit may cause one.
    QTest::newRow("flag set by another owner") << 15 << "files/other.pdf" << true << false << false;
    QTest::newRow("file not linked") << 15 << "files/other.pdf" << false << false << false;
    QTest::newRow("other kind clearing links") << 11 << "" << false << false << false;
    QTest::newRow("collecting files") << 10 << "" << false << false << false;
    QTest::newRow("unreadable settings file") << 15 << "files/rib.pdf" << false << true << false;
}

void TestMarketOptions::visitorSaves()
{
    QFETCH(int, kind);
    QFETCH(QString, removed);
    QFETCH(bool, resultAlreadySet);
    QFETCH(bool, damagedFile);
    QFETCH(bool, written);

    ShopProject site;
    if (damagedFile) {
        // The text stops inside an attribute value, so it is not well-formed XML and load must
        // report failure.
        writeBytes(site.settingsPath(), "<MarketOptions><seller_address val=\"kept");
        QVERIFY(!MarketOptions::load(&site.project));
    } else {
        MarketOptions stored;
        stored.bank_script_attached_files[2] = fileLink(QStringLiteral("files/rib.pdf"));
        stored.seller_address = QStringLiteral("1 rue");
        QVERIFY(stored.saveToFile(site.settingsPath(), QStringLiteral("MarketOptions")));
        QVERIFY(MarketOptions::load(&site.project));
    }
    // The project is the one just loaded, so this returns the shared object as it stands. Changes
    // made through the pointer are what a later save() would write.
    MarketOptions *options = MarketOptions::instance(&site.project);
    // Linked in memory in every case, and a change not saved yet that any write would carry.
    options->bank_script_attached_files[2] = fileLink(QStringLiteral("files/rib.pdf"));
    options->email_market_notification = QStringLiteral("unsaved@example.org");
    const QByteArray before = readBytes(site.settingsPath());

    ImageReference target(removed);
    SiteVisitor visitor(kind);
    if (kind == 15)
        visitor.initResourceRemoval(&target);
    // Set after the visitor has been prepared, so that the flag acceptVisitor meets is the one
    // given by the row.
    visitor.setResult(resultAlreadySet);
    options->acceptVisitor(&visitor);

    const QByteArray after = readBytes(site.settingsPath());
    // Without the unsaved address a needless save could rewrite identical bytes and go unnoticed.
    // With it, equal bytes mean that nothing was written.
    QCOMPARE(after != before, written);
    if (written) {
        QVERIFY(!options->bank_script_attached_files[2].isDefined());
        // Reading into a separate object proves that the cleared link reached the file and not
        // only memory, and that the seller address survived the rewrite.
        MarketOptions reread;
        QVERIFY(reread.loadFromFile(site.settingsPath(), QStringLiteral("MarketOptions")));
        QVERIFY(!reread.bank_script_attached_files[2].isDefined());
        QCOMPARE(reread.seller_address, QStringLiteral("1 rue"));
        QCOMPARE(reread.email_market_notification, QStringLiteral("unsaved@example.org"));
    }
    // After a failed load the shared object does not hold what the file contains, so save() has to
    // refuse; otherwise the damaged file, with text that might still be recovered, would be
    // replaced.
    if (damagedFile)
        QVERIFY(!MarketOptions::save());
}

void TestMarketOptions::projectWithoutFolder()
{
    QTemporaryDir workingFolder;
    // A failing QVERIFY returns early, so the working directory is restored by a destructor. Being
    // declared after workingFolder, this object is destroyed first, and the process has left the
    // temporary folder by the time it is deleted.
    struct RestoreCurrent
    {
        const QString path = QDir::currentPath();
        ~RestoreCurrent() { QDir::setCurrent(path); }
    } restore;
    // With no root path, a bare file name would resolve against the current directory. Making that
    // an empty folder turns any such stray write into a visible entry.
    QVERIFY(QDir::setCurrent(workingFolder.path()));
    WebProject project;
    QVERIFY(MarketOptions::filePath(&project).isEmpty());
    MarketOptions *options = MarketOptions::instance(&project);
    // Without a file to read, the shared object still offers the defaults, although load and save
    // both report failure.
    QCOMPARE(options->priority_countries, QStringList({"FR", "US", "CA"}));
    QVERIFY(!MarketOptions::load(&project));
    QVERIFY(!MarketOptions::save());
    const QStringList left = QDir(workingFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

// One thread keeps switching the shared object between two projects while this one takes copies.
// Each copy must match one project completely, in both its text and its loaded path; a mixture
// means that it was taken in the middle of a refill.
void TestMarketOptions::copiesWhileSwitching()
{
    // The copies below are asked for with a null project. They show the shared object's present
    // content only while no project is open.
    QVERIFY(!WebProject::currentProject());
    ShopProject a;
    ShopProject b;
    // The two settings differ in several fields, among them strings, lists and a link, so a copy
    // that mixes them matches neither reference text.
    MarketOptions settingsA;
    settingsA.currency_code = QStringLiteral("CHF");
    settingsA.seller_address = QStringLiteral("A");
    settingsA.list_type_payment = {QStringLiteral("check")};
    MarketOptions settingsB;
    settingsB.currency_code = QStringLiteral("GBP");
    settingsB.priority_countries = {QStringLiteral("GB")};
    settingsB.list_form_fields = {QStringLiteral("email"), QStringLiteral("phone")};
    settingsB.bank_script_attached_files[4] = fileLink(QStringLiteral("files/b.pdf"));
    QVERIFY(settingsA.saveToFile(a.settingsPath(), QStringLiteral("MarketOptions")));
    QVERIFY(settingsB.saveToFile(b.settingsPath(), QStringLiteral("MarketOptions")));
    const QString textA = settingsA.toString(QStringLiteral("MarketOptions"));
    const QString textB = settingsB.toString(QStringLiteral("MarketOptions"));
    // Loaded before the thread starts, so that even the first copy finds A's settings and not
    // defaults or what an earlier test left behind.
    MarketOptions::load(&a.project);

    QAtomicInt running(1);
    const int rounds = 400;
    QThread *switcher = QThread::create([&] {
        for (int round = 0; round < rounds; ++round) {
            // Asking for the project that is not loaded refills the object from that project's
            // file. Each round thus causes two refills, about 800 over the 400 rounds.
            MarketOptions::instance(&b.project);
            MarketOptions::instance(&a.project);
        }
        // The release store pairs with the acquire load in the copying loop and tells it that no
        // more switches will come.
        running.storeRelease(0);
    });
    switcher->start();
    int copies = 0;
    int mismatches = 0;
    QString wrong;
    // The second condition guarantees at least one copy even if the switching thread has finished
    // before this loop is first reached.
    while (running.loadAcquire() || copies == 0) {
        // No project given and none open: a copy of whatever the object holds now.
        MarketOptions copy = MarketOptions::instanceCopy(nullptr);
        const QString text = copy.toString(QStringLiteral("MarketOptions"));
        // The path is compared along with the text: A's values under B's path would be just as
        // torn as mixed values, and a later save would send them to the wrong project.
        const bool isA = text == textA && copy.loadedPath() == a.settingsPath();
        const bool isB = text == textB && copy.loadedPath() == b.settingsPath();
        // The counter rises only for a copy that matches neither project, and only the first such
        // copy is kept for the message.
        if (!isA && !isB && ++mismatches == 1)
            wrong = copy.loadedPath() + QLatin1Char('\n') + text;
        ++copies;
    }
    // The thread uses this function's locals by reference, so it is joined before the check below,
    // which returns on failure.
    switcher->wait();
    delete switcher;
    // The settings text is inserted last, so percent signs within it are not taken for
    // placeholders.
    QVERIFY2(mismatches == 0, qPrintable(QStringLiteral("%1 of %2 copies torn, first:\n%3")
                                             .arg(mismatches)
                                             .arg(copies)
                                             .arg(wrong)));
}

void TestMarketOptions::olderFiles_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("shipping");
    QTest::addColumn<QStringList>("promoCodes");
    QTest::addColumn<bool>("progressive");
    // Of the four countries only FR is carried over, as FR=0=15 with a 0 put between country and
    // amount. The zero amount, the text x and the fractional 12.5 are each left out.
    QTest::newRow("flat shipping by country")
        << "<shipping_countries val=\"FR=15;DE=0;IT=x;ES=12.5\"/>" << QStringList{"FR=0=15"} << QStringList()
        << false;
    // When both forms are present the newer element is used alone; FR from the old one is not
    // merged in.
    QTest::newRow("newer tables win") << "<shipping_countries val=\"FR=15\"/><shipping_extra_countries val=\"BE=0=2\"/>"
                                      << QStringList{"BE=0=2"} << QStringList() << false;
    // An old code holds a bare number that gains a percent sign, SUMMER=10 becoming SUMMER=10%. An
    // entry without an equals sign keeps its place as an empty string, so the list still has two
    // entries.
    QTest::newRow("percent codes") << "<list_promo_codes val=\"SUMMER=10;BAD\"/>" << QStringList()
                                   << QStringList({"SUMMER=10%", ""}) << false;
    QTest::newRow("newer codes win") << "<list_promo_codes val=\"A=1\"/><list_promotional_codes val=\"B=2\"/>"
                                     << QStringList() << QStringList{"B=2"} << false;
    // The mode decides only when the flag element is absent. In the next row the same mode 2
    // stands beside an explicit false, and the explicit value wins.
    QTest::newRow("mode without progressive flag") << "<shipping_mode val=\"2\"/>" << QStringList() << QStringList()
                                                   << true;
    QTest::newRow("mode with progressive flag off")
        << "<shipping_mode val=\"2\"/><use_progressive_shipping val=\"false\"/>" << QStringList() << QStringList()
        << false;
}

void TestMarketOptions::olderFiles()
{
    QFETCH(QString, content);
    MarketOptions options;
    QVERIFY(options.fromString(QStringLiteral("<MarketOptions>") + content + QStringLiteral("</MarketOptions>"),
                               QStringLiteral("MarketOptions")));
    QTEST(options.shipping_extra_countries, "shipping");
    QTEST(options.list_promotional_codes, "promoCodes");
    QTEST(options.use_progressive_shipping, "progressive");
    const QString written = options.toString(QStringLiteral("MarketOptions"));
    // Old elements are read but not written back, so a saved file holds only the newer form and is
    // not converted a second time.
    QVERIFY(!written.contains(QLatin1String("<shipping_countries")));
    QVERIFY(!written.contains(QLatin1String("list_promo_codes")));
    // This spelling is the stored element name. Changing it would change the file format.
    QVERIFY(written.contains(QLatin1String("<custom_ayment_form_script")));
}

void TestMarketOptions::instancePerProject()
{
    QTemporaryDir a;
    QTemporaryDir b;
    WebProject projectA;
    WebProject projectB;
    projectA.projectContext().setRootPath(a.path() + QLatin1Char('/'));
    projectB.projectContext().setRootPath(b.path() + QLatin1Char('/'));

    MarketOptions *options = MarketOptions::instance(&projectA);
    QCOMPARE(options->priority_countries, QStringList({"FR", "US", "CA"}));
    QVERIFY(options->use_native_paypal_cart);
    options->currency_code = QStringLiteral("CHF");
    // Puts CHF on disk while the next line leaves GBP in memory only. The two values later tell a
    // kept object from one that was read again.
    QVERIFY(MarketOptions::save());
    options->currency_code = QStringLiteral("GBP");
    // The same project keeps what is in memory; another one replaces it.
    QCOMPARE(MarketOptions::instance(&projectA)->currency_code, QStringLiteral("GBP"));
    // The order matters here. Asking for B replaces the shared content, and B has no file, so its
    // currency follows the interface language. Going back to A then reads the file and gives CHF;
    // the unsaved GBP is gone, since switching does not save it.
    QCOMPARE(MarketOptions::instance(&projectB)->currency_code, MarketOptions::interfaceCurrencyCode());
    QCOMPARE(MarketOptions::instance(&projectA)->currency_code, QStringLiteral("CHF"));

    // Loading no project detaches the object: its path is cleared, and save() then has nowhere to
    // write. The pointer taken at the start is used again on the next line, which relies on every
    // switch refilling one and the same object.
    QVERIFY(!MarketOptions::load(nullptr));
    QVERIFY(options->loadedPath().isEmpty());
    QVERIFY(!MarketOptions::save());
}

void TestMarketOptions::currencies_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("symbol");
    // Symbols are looked up with exact case: USD gives $, while usd comes back unchanged. An
    // unknown code is its own symbol, and BRL has a symbol even though it is not in the offered
    // list.
    QTest::newRow("dollar") << "USD" << "$";
    QTest::newRow("lower case") << "usd" << "usd";
    QTest::newRow("not offered") << "BRL" << "R$";
    QTest::newRow("unknown") << "XYZ" << "XYZ";
    QTest::newRow("unknown lower case") << "xyz" << "xyz";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("australian") << "AUD" << "AU$";
    QTest::newRow("canadian") << "CAD" << "$ CA";
    QTest::newRow("euro") << "EUR" << QStringLiteral("\u20ac");
    QTest::newRow("pound") << "GBP" << QStringLiteral("\u00a3");
    QTest::newRow("yen") << "JPY" << QStringLiteral("\u00a5");
    QTest::newRow("dinar") << "DZD" << "DA";
    QTest::newRow("tunisian dinar") << "TND" << "DT";
    QTest::newRow("own code") << "CHF" << "CHF";
}

void TestMarketOptions::currencies()
{
    QFETCH(QString, code);
    QTEST(MarketOptions::currencySymbol(code), "symbol");
    MarketOptions options;
    options.setCurrencyCode(code);
    // The code is stored as given, without changing its case or checking that it is offered.
    QCOMPARE(options.currency_code, code);
    // An empty code is left out because the current currency is then chosen from the interface
    // language, so the symbol would not be empty.
    if (!code.isEmpty())
        QTEST(options.currentCurrencySymbol(), "symbol");
    const QStringList offered = MarketOptions::currencyCodes();
    // The offered list has a fixed order as well as a fixed content, so adding or moving a
    // currency means revising these positions.
    QCOMPARE(offered.size(), 20);
    QCOMPARE(offered.first(), QStringLiteral("DKK"));
    QCOMPARE(offered.indexOf(QStringLiteral("USD")), 9);
    QCOMPARE(offered.last(), QStringLiteral("TND"));
    QVERIFY(!offered.contains(QStringLiteral("BRL")));
}

void TestMarketOptions::defaultCurrency_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("code");
    // French and German lead to EUR, English and an unset language to USD. A stored code comes
    // before all of them.
    QTest::newRow("french") << "fr" << "" << "EUR";
    QTest::newRow("german") << "de" << "" << "EUR";
    QTest::newRow("english") << "en" << "" << "USD";
    QTest::newRow("none") << "" << "" << "USD";
    QTest::newRow("chosen") << "fr" << "CHF" << "CHF";
}

void TestMarketOptions::defaultCurrency()
{
    QFETCH(QString, language);
    QFETCH(QString, stored);
    const QString previous = Translations::currentLanguage();
    Translations::setCurrentLanguage(language);
    MarketOptions options;
    options.currency_code = stored;
    // Asking for the currency also stores the answer. With French and an empty field the first
    // call returns EUR and fills currency_code, which is why the second call still gives EUR after
    // the switch to English.
    QTEST(options.currencyCode(), "code");
    // Kept once chosen, whatever the language later.
    Translations::setCurrentLanguage(QStringLiteral("en"));
    QTEST(options.currencyCode(), "code");
    QTEST(options.currency_code, "code");
    Translations::setCurrentLanguage(previous);
}

void TestMarketOptions::siteCurrency_data()
{
    // The settings file's currency_code: "-" no file, "!" a damaged file.
    QTest::addColumn<QString>("stored");
    // What the publication folder's settings were generated with, and for which version of the
    // site: 1 its script (HTML), 2 the packed settings file (Flash).
    QTest::addColumn<QString>("published");
    QTest::addColumn<int>("rendering");
    QTest::addColumn<QString>("previewed");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing to go by, English") << "-" << "" << 1 << "" << "en" << "USD" << true;
    QTest::newRow("nothing to go by, French") << "-" << "" << 1 << "" << "fr" << "EUR" << true;
    // The interface language is English, which alone would give USD, so EUR can only have come
    // from the published script. The rows below likewise pair a source with a language that would
    // answer differently.
    QTest::newRow("published script") << "-" << "EUR" << 1 << "" << "en" << "EUR" << true;
    QTest::newRow("published Flash settings") << "-" << "GBP" << 2 << "" << "fr" << "GBP" << true;
    QTest::newRow("previewed only") << "-" << "" << 1 << "JPY" << "fr" << "JPY" << true;
    QTest::newRow("publication before preview") << "-" << "GBP" << 1 << "JPY" << "fr" << "GBP" << true;
    QTest::newRow("file without a code") << "" << "EUR" << 1 << "" << "en" << "EUR" << true;
    QTest::newRow("seller's choice") << "CHF" << "EUR" << 1 << "JPY" << "fr" << "CHF" << true;
    // The currency falls back to the language, but it cannot be kept, since the damaged file must
    // stay as it is.
    QTest::newRow("damaged file") << "!" << "" << 1 << "" << "fr" << "EUR" << false;
}

// A site's currency is taken once, from what it was published with, else from its preview, else
// from the interface language, and kept in its settings file from then on.
void TestMarketOptions::siteCurrency()
{
    QFETCH(QString, stored);
    QFETCH(QString, published);
    QFETCH(int, rendering);
    QFETCH(QString, previewed);
    QFETCH(QString, language);
    QFETCH(QString, code);
    QFETCH(bool, kept);
    const QString previous = Translations::currentLanguage();
    // A guard is used because the checks below return on failure, and the language has to be
    // restored on those paths too.
    const auto restore = qScopeGuard([&] { Translations::setCurrentLanguage(previous); });
    Translations::setCurrentLanguage(language);

    ShopProject site;
    const ProjectContext &context = site.project.projectContext();
    // The generated settings as a publication or a preview leaves them.
    const auto generate = [&](const QString &folder, const QString &currency) {
        QVERIFY(QDir().mkpath(folder));
        MarketOptions::load(&site.project);
        MarketOptions::instance(&site.project)->setCurrencyCode(currency);
        WebSiteGlobalSettings settings;
        if (rendering == 1)
            QVERIFY(settings.writeScript(&site.project, folder + QStringLiteral("kx_site_global_settings.js")));
        else
            QVERIFY(settings.writeFlashXml(&site.project, folder + QStringLiteral("vrenk_site_global_settings.xml")));
    };
    if (!published.isEmpty())
        generate(context.distantPath(), published);
    if (!previewed.isEmpty())
        generate(context.previewPath(), previewed);
    // A failing QVERIFY inside the lambda ends only the lambda, so the failure is looked up here
    // to stop the test itself.
    if (QTest::currentTestFailed())
        return;
    if (stored == QLatin1String("!")) {
        // CHF can be made out in the cut text, yet it must not be used: the row expects EUR, from
        // the French interface.
        writeBytes(site.settingsPath(), "<MarketOptions><currency_code val=\"CHF");
    } else if (stored != QLatin1String("-")) {
        MarketOptions options;
        options.currency_code = stored;
        options.seller_address = QStringLiteral("1 rue");
        QVERIFY(options.saveToFile(site.settingsPath(), QStringLiteral("MarketOptions")));
    }
    const QByteArray before = readBytes(site.settingsPath());

    // The shared object still holds the currency that generate set on it. Without this reload the
    // next lines would read that value back instead of searching the generated files.
    MarketOptions::load(&site.project);
    QCOMPARE(MarketOptions::instance(&site.project)->currencyCode(), code);
    QCOMPARE(MarketOptions::instanceCopy(&site.project).currency_code, code);
    QCOMPARE(MarketOptions::keepCurrency(&site.project), kept);
    const QByteArray after = readBytes(site.settingsPath());
    // A file that names a currency, or cannot be read, is never written over for it.
    if (stored == QLatin1String("!") || (!stored.isEmpty() && stored != QLatin1String("-")))
        QCOMPARE(after, before);
    // Keeping the currency must not cost the other settings: a file that existed still has "1 rue"
    // afterwards, and one created by keepCurrency has an empty address.
    if (kept) {
        MarketOptions reread;
        QVERIFY(reread.loadFromFile(site.settingsPath(), QStringLiteral("MarketOptions")));
        QCOMPARE(reread.currency_code, code);
        QCOMPARE(reread.seller_address, stored == QLatin1String("-") ? QString() : QStringLiteral("1 rue"));
    }

    // Another interface language, and nothing left of the publication: the file alone tells.
    Translations::setCurrentLanguage(language == QLatin1String("fr") ? QStringLiteral("en") : QStringLiteral("fr"));
    // The call also succeeds for a folder that does not exist, which covers the rows with no
    // publication or no preview.
    QVERIFY(QDir(context.distantPath()).removeRecursively());
    QVERIFY(QDir(context.previewPath()).removeRecursively());
    MarketOptions::load(&site.project);
    // A kept currency now comes from the settings file despite the changed language. For the
    // damaged file the answer moves with the language, from EUR to USD, because nothing was
    // stored.
    QCOMPARE(MarketOptions::instance(&site.project)->currencyCode(),
             kept ? code : MarketOptions::interfaceCurrencyCode());
    QCOMPARE(MarketOptions::keepCurrency(&site.project), kept);
    // The second keepCurrency must leave the file byte for byte as the first one left it.
    QCOMPARE(readBytes(site.settingsPath()), after);
}

void TestMarketOptions::countries()
{
    // The whole list is compared, order included, so the shop offers the countries exactly as the
    // message table lists them.
    QCOMPARE(MarketOptions::allCountries(), CountryMessages::countryCodes());
    QVERIFY(MarketOptions::allCountries().contains(QStringLiteral("FR")));
    MarketOptions options;
    QCOMPARE(options.priorityCountries(), (QStringList{"FR", "US", "CA"}));
    // The preferred list starts empty although the priority list has defaults, so the two must not
    // be used for one another.
    QVERIFY(options.preferredCountries().isEmpty());
}

QV_TEST_GUILESS_MAIN(TestMarketOptions)
#include "tst_MarketOptions.moc"
