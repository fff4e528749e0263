/*
 * Checks what the site-wide settings record puts into a published site: an XML file for the Flash
 * player and a script for the HTML pages, both carrying shop settings and interface colours.
 * ShopSite supplies the project and folders, and apply() turns a named setup into changes of shop
 * or colours. The tests then look at single pieces of text, at whole files against goldens, or at
 * what a generation run leaves behind. The record's modification stamp ties it to the generation
 * status: when the stamp changes, generate() writes the files again.
 */
#include "ShopSite.h"

#include "shop/MarketOptions.h"
#include "theme/WebSiteGlobalSettings.h"
#include "util/TextPacking.h"
#include "widgets/ColourPalette.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kXmlName = QStringLiteral("vrenk_site_global_settings.xml");
const QString kScriptName = QStringLiteral("kx_site_global_settings.js");
// The record's stamp carries the XML file's name as its element name, so the two constants hold
// the same text.
const QString kElementName = QStringLiteral("vrenk_site_global_settings.xml");

// A file that cannot be opened and an empty one both give an empty array; the golden checks take
// either as a failure.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString dataPath(const QString &name)
{
    // QV_TEST_DATA has to be a string literal, because it is joined with the slash at compile
    // time.
    return QStringLiteral(QV_TEST_DATA "/") + name;
}

// Whole files against the goldens; QV_UPDATE_GOLDENS=1 writes them instead.
void compareWithGolden(const QByteArray &actual, const QString &golden)
{
    // An unset variable, 0 or text that is not a number counts as 0, and the comparison runs. When
    // goldens are written nothing is compared, so a passing run in that mode says nothing about
    // the output.
    if (qEnvironmentVariableIntValue("QV_UPDATE_GOLDENS")) {
        QFile file(dataPath(golden));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(actual);
        return;
    }
    const QByteArray expected = fileBytes(dataPath(golden));
    // An empty golden would otherwise be reported as one long difference; this names the file
    // instead. A failed check here returns from this helper only, and the calling test goes on.
    QVERIFY2(!expected.isEmpty(), qPrintable(golden));
    // The decoded texts come first for a readable difference. The bytes are compared as well
    // because decoding can hide one: different invalid UTF-8 bytes may turn into the same
    // replacement character.
    QV_COMPARE_TEXT(QString::fromUtf8(actual), QString::fromUtf8(expected));
    QCOMPARE(actual, expected);
}

// Order and repeats are lost here, which is fine because the filters only ask whether a code is
// served.
QSet<QString> countrySet(const QStringList &codes)
{
    return QSet<QString>(codes.cbegin(), codes.cend());
}

// The order counts, because tests refer to the colours by index: entry 1 is 9de34c, and the stored
// container lists the same five in this order.
QList<QColor> fiveColors()
{
    return {QColor(0x71, 0xa4, 0x34), QColor(0x9d, 0xe3, 0x4c), QColor(0xfe, 0xaf, 0x3f), QColor(0x26, 0x8a, 0xb1),
            QColor(0xe3, 0xf3, 0xfe)};
}

// The shop and colour settings a case row starts from.
enum Setup {
    Defaults,
    FullShop,
    ThemeEntries,
    InvalidColour,
    NoPaypal,
    ForeignCurrency,
    PromoOff,
    ProgressiveModeZero,
    ProgressiveOff,
    ExtraModeZero,
    ExtraOff,
    NoCountries,
    NoLink,
    Compressed,
    TextEntities,
    VatOutside,
};

// The setup comes as an int because the data rows keep it in an int column.
void apply(ShopSite &site, int setup)
{
    MarketOptions &shop = site.shop();
    // Defaults and Compressed leave the shop as loaded; the other setups fill it first and make
    // their change on top. compressedXml() depends on this, as it compares with text taken before
    // the setup is applied.
    if (setup != Defaults && setup != Compressed)
        site.fillShop();
    switch (setup) {
    case ThemeEntries: {
        site.usePalette(fiveColors());
        GlobalUISettings &ui = site.settings.globalUISettings();
        // Three forms of a theme entry: entry 3 as it is, entry 3 in role 4 at half opacity, and
        // entry 1 at 40 percent.
        ui.color_0.setDynamicColor(3, 17, 100);
        ui.color_1.setDynamicColor(3, 4, 50);
        ui.tooltip_color_bg2.setDynamicColor(1, 17, 40);
        break;
    }
    case InvalidColour:
        // A default-made colour is invalid, and the XML then holds an empty value for it.
        site.settings.globalUISettings().color_2 = VrenkColor();
        break;
    case NoPaypal:
        // The capital letter matters: payment names are matched by case, so "Paypal" stays in the
        // list but does not count as paypal.
        shop.list_type_payment = {QStringLiteral("check"), QStringLiteral("Paypal")};
        break;
    case ForeignCurrency:
        // No symbol is known for this code, so the code itself is written in the symbol's place,
        // and paypal drops out of the payment list.
        shop.currency_code = QStringLiteral("XYZ");
        break;
    case PromoOff:
        shop.use_promo_codes = false;
        break;
    // Both setups need only mode 0; the case rows differ in which part of the output they look at.
    case ProgressiveModeZero:
    case ExtraModeZero:
        shop.shipping_mode = 0;
        break;
    case ProgressiveOff:
        shop.use_progressive_shipping = false;
        break;
    case ExtraOff:
        shop.use_extra_shipping = false;
        break;
    case NoCountries:
        // With both lists set to empty, the output offers the complete list of known countries and
        // no favourites.
        shop.setPreferredCountries({});
        shop.setPriorityCountries({});
        break;
    case NoLink:
        shop.link_sale_condition = HyperLink();
        break;
    case Compressed:
        site.project.generalSettings().setCompressXmlDatas(true);
        break;
    case TextEntities:
        // A blank, two angle brackets and an accented letter in one value show which characters
        // are turned into entities.
        shop.email_paypal_account = QStringLiteral("a b<c>\u00e9");
        break;
    case VatOutside:
        // IT and ES are not served, so their entry goes as a whole, while DE stays.
        shop.tva = {QStringLiteral("IT|ES=22"), QStringLiteral("DE=19")};
        break;
    default:
        break;
    }
}

// The quote goes around each code and the separator between them. For codes A and B, an empty
// quote gives A,B as the XML has it, and a single quote gives 'A','B' as the script has it.
QString allCodes(const QString &separator, const QString &quote)
{
    const QStringList codes = MarketOptions::allCountries();
    return quote + codes.join(quote + separator + quote) + quote;
}

} // namespace

class TestWebSiteGlobalSettings : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void recordReadBack();
    void versionAndStamp();
    void harmonyAndPalette_data();
    void harmonyAndPalette();

    void countryFilters_data();
    void countryFilters();
    void pairLists_data();
    void pairLists();
    void promoCodes();
    void promoCodesFile();
    void extraShipping_data();
    void extraShipping();
    void themeColorObject_data();
    void themeColorObject();

    void xmlGoldens_data();
    void xmlGoldens();
    void xmlCases_data();
    void xmlCases();
    void compressedXml();
    void scriptGolden();
    void scriptCases_data();
    void scriptCases();

    void generateByRendering_data();
    void generateByRendering();
    void generateFollowsTheStatus();
    void failedFilesAreBuiltAgain();
};

// QtTest calls this after each test function and data row, so a palette set by usePalette() cannot
// reach the next one.
void TestWebSiteGlobalSettings::cleanup()
{
    setThemePalette(ColourPalette());
}

void TestWebSiteGlobalSettings::recordReadBack()
{
    const QString golden = QString::fromUtf8(fileBytes(dataPath(QStringLiteral("site_global_settings_container.xml"))));
    QVERIFY(!golden.isEmpty());
    WebSiteGlobalSettings record;
    QVERIFY(record.fromString(golden, QStringLiteral("site_global_settings_container")));
    // Version and stamp come back just as the file has them.
    QCOMPARE(record.storedVersion(), 8);
    QCOMPARE(record.modificationId(), QStringLiteral("20261216-120000-1"));
    QCOMPARE(record.harmony().name(), QStringLiteral("Spring"));
    QCOMPARE(record.harmony().rule_harmony, 3);
    QCOMPARE(record.harmony().main_color, QColor(0x26, 0x8a, 0xb1));
    QCOMPARE(record.harmony().palette.colors(), fiveColors());
    const GlobalUISettings &ui = record.globalUISettings();
    QCOMPARE(ui.color_1.paletteIndex(), 3);
    QCOMPARE(ui.color_1.role(), 4);
    QCOMPARE(ui.color_1.opacity(), 50);
    QCOMPARE(ui.color_button_gloss.paletteIndex(), 0);
    QCOMPARE(ui.color_button_gloss.role(), 17);
    QCOMPARE(ui.tooltip_color_bg1.color(), QColor(255, 255, 255, 179));
    // Writing gives the same text again, version 8 included, so reading on its own does not
    // upgrade a record.
    QCOMPARE(record.toString(QStringLiteral("site_global_settings_container")), golden);
}

void TestWebSiteGlobalSettings::versionAndStamp()
{
    WebSiteGlobalSettings earlier;
    // This stamp exists only so that the fresh one below has something to differ from.
    earlier.touch();
    // No stamp stored: a fresh one, so both files are made again.
    WebSiteGlobalSettings unstamped;
    QVERIFY(unstamped.fromString(QStringLiteral("<c><version val=\"10\"/></c>"), QStringLiteral("c")));
    QVERIFY(!unstamped.modificationId().isEmpty());
    QVERIFY(unstamped.modificationId() != earlier.modificationId());
    // Version 10 is the current one, so there is nothing to upgrade.
    QVERIFY(!unstamped.updateVersion());

    // A record without any version is treated like one of version 8: both are older than 10. The
    // upgrade raises the version and replaces the stamp, so files built under the old stamp are
    // made again.
    for (const QString &version : {QStringLiteral("<version val=\"8\"/>"), QString()}) {
        WebSiteGlobalSettings older;
        QVERIFY(older.fromString(QStringLiteral("<c>") + version
                                     + QStringLiteral("<synchro><synchro_modification val=\"old\"/></synchro></c>"),
                                 QStringLiteral("c")));
        QCOMPARE(older.modificationId(), QStringLiteral("old"));
        QVERIFY(older.updateVersion());
        QCOMPARE(older.storedVersion(), 10);
        QVERIFY(older.modificationId() != QLatin1String("old"));
    }

    // The project's upgrade check does the same for the record it loaded.
    WebProject project;
    project.createGeneratedFiles();
    QVERIFY(project.fromString(QStringLiteral("<web_project><site_global_settings_container><version val=\"8\"/>"
                                              "<synchro><synchro_modification val=\"old\"/></synchro>"
                                              "</site_global_settings_container><version_tessaline_used val=\"1\"/>"
                                              "<version_web_engine val=\"1\"/></web_project>"),
                               QStringLiteral("web_project")));
    // Loading the project keeps the old stamp; it is updateToCurrentVersion() that replaces it.
    QCOMPARE(project.siteGlobalSettings()->modificationId(), QStringLiteral("old"));
    QVERIFY(project.updateToCurrentVersion());
    QCOMPARE(project.siteGlobalSettings()->storedVersion(), 10);
    QVERIFY(project.siteGlobalSettings()->modificationId() != QLatin1String("old"));
}

void TestWebSiteGlobalSettings::harmonyAndPalette_data()
{
    QTest::addColumn<QList<QColor>>("colors");
    // The column says whether the stamp has to change, which depends on the colours and their
    // order alone.
    QTest::addColumn<bool>("touched");
    const QList<QColor> base = fiveColors();
    QList<QColor> more = base;
    more.append(QColor(Qt::black));
    QList<QColor> swapped = base;
    // Theme entries point to colours by index, so the same five in another order make different
    // output.
    swapped.swapItemsAt(1, 2);
    QTest::newRow("same colours") << base << false;
    QTest::newRow("one colour more") << more << true;
    QTest::newRow("two swapped") << swapped << true;
    QTest::newRow("none") << QList<QColor>() << true;
}

void TestWebSiteGlobalSettings::harmonyAndPalette()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(bool, touched);

    ThemeHarmony start;
    start.palette.setColors(fiveColors());
    start.main_color = QColor(Qt::red);
    start.rule_harmony = 2;

    // The palette gets a new name in each row, also where the colours are equal, which shows that
    // a name alone brings no new stamp.
    ColourPalette palette;
    palette.setName(QStringLiteral("renamed"));
    palette.setColors(colors);

    WebSiteGlobalSettings byHarmony;
    byHarmony.setHarmony(start);
    // Read after the starting harmony is set, so that only the effect of the second call is
    // measured.
    const QString id = byHarmony.modificationId();
    ThemeHarmony edited = start;
    edited.palette = palette;
    edited.setName(QStringLiteral("new name"));
    edited.main_color = QColor(Qt::blue);
    edited.rule_harmony = 5;
    byHarmony.setHarmony(edited);
    // Name, main colour and rule change in each row as well, yet the stamp follows the colours.
    // The new values are stored either way, so a harmony can change without the files being
    // rebuilt.
    QCOMPARE(byHarmony.modificationId() != id, touched);
    QCOMPARE(byHarmony.harmony().name(), QStringLiteral("new name"));
    QCOMPARE(byHarmony.harmony().palette.name(), QStringLiteral("renamed"));
    QCOMPARE(byHarmony.harmony().palette.colors(), colors);
    QCOMPARE(byHarmony.harmony().main_color, QColor(Qt::blue));
    QCOMPARE(byHarmony.harmony().rule_harmony, 5);

    WebSiteGlobalSettings byPalette;
    byPalette.setHarmony(start);
    const QString paletteId = byPalette.modificationId();
    byPalette.setPalette(palette);
    QCOMPARE(byPalette.modificationId() != paletteId, touched);
    QCOMPARE(byPalette.harmony().palette.name(), QStringLiteral("renamed"));
    QCOMPARE(byPalette.harmony().palette.colors(), colors);
    // Main colour and rule stay with the harmony.
    QCOMPARE(byPalette.harmony().main_color, QColor(Qt::red));
    QCOMPARE(byPalette.harmony().rule_harmony, 2);
}

void TestWebSiteGlobalSettings::countryFilters_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("countries");
    QTest::addColumn<QString>("filtered");
    QTest::addColumn<QString>("filteredList");
    // The two forms treat an entry without a served country differently. The text form drops DE=7
    // and closes each kept entry with a semicolon. The list form keeps it without its codes, as
    // =7, and puts semicolons only between entries.
    QTest::newRow("kept and dropped") << "FR|US=5;;DE=7" << QStringList{"FR"} << "FR=5;" << "FR=5;=7";
    QTest::newRow("order kept") << "US|FR|DE=19.6;GB=17.5" << QStringList{"FR", "DE", "GB"} << "FR|DE=19.6;GB=17.5;"
                                << "FR|DE=19.6;GB=17.5";
    // With two equal signs the text form drops the entry, while the list form filters the codes
    // before the first sign and keeps 0=5 whole.
    QTest::newRow("two equal signs") << "FR=0=5;DE=7" << QStringList{"FR", "DE"} << "DE=7;" << "FR=0=5;DE=7";
    // Without an equal sign the list form takes the text both as the codes and as the value, hence
    // FR=FR.
    QTest::newRow("no equal sign") << "FR" << QStringList{"FR"} << "" << "FR=FR";
    QTest::newRow("nothing served") << "FR=5" << QStringList() << "" << "=5";
    QTest::newRow("empty") << "" << QStringList{"FR"} << "" << "";
}

void TestWebSiteGlobalSettings::countryFilters()
{
    QFETCH(QString, entries);
    QFETCH(QStringList, countries);
    const QSet<QString> set = countrySet(countries);
    QTEST(WebSiteGlobalSettings::filterCountryEntries(entries, set), "filtered");
    // SkipEmptyParts removes the gap left by a doubled semicolon, and turns empty text into an
    // empty list instead of one blank entry.
    QTEST(WebSiteGlobalSettings::filterCountryEntryList(entries.split(QLatin1Char(';'), Qt::SkipEmptyParts), set),
          "filteredList");
}

void TestWebSiteGlobalSettings::pairLists_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    // An entry needs exactly one equal sign: "bad" and "a=b=c" are passed over, while "=" counts,
    // with an empty key and an empty value.
    const QStringList entries{"0=5", "bad", "100=2.5", "a=b=c", "=", "FR|=1"};
    QTest::newRow("number") << entries << "number" << "s:[{k:0,v:5},{k:100,v:2.5},{k:,v:},{k:FR|,v:1}]";
    QTest::newRow("double") << QStringList{"0=5"} << "double" << "s:[{k:0,v:5}]";
    // This kind keeps only the keys, quoted, and drops the values.
    QTest::newRow("string") << QStringList{"FR=5", "x"} << "string" << "s:['FR']";
    // Here the key is split at the bars and each code quoted. The apostrophe in "it's" becomes an
    // entity, as it would otherwise end the script string early; the empty entry is dropped.
    QTest::newRow("array") << QStringList{"FR|DE=19.6", "it's=1", ""} << "array"
                           << "s:[{k:['FR','DE'],v:19.6},{k:['it&lsquo;s'],v:1}]";
    QTest::newRow("none") << QStringList() << "array" << "s:[]";
}

void TestWebSiteGlobalSettings::pairLists()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, kind);
    QTEST(WebSiteGlobalSettings::pairListProperty(QStringLiteral("s"), entries, QStringLiteral("k"),
                                                  QStringLiteral("v"), kind),
          "property");
}

void TestWebSiteGlobalSettings::promoCodes()
{
    // The digest is that of ABC, because a code is folded to capitals before it is hashed.
    const QString abc = QStringLiteral("{c:\"902fbdd2b1df0c4f70b4a5d23525e932\", v:\"10\"}");
    QCOMPARE(WebSiteGlobalSettings::promoCodesArray({QStringLiteral("abc=10")}), QLatin1Char('[') + abc + QLatin1Char(']'));
    // Codes that are equal once folded are not merged: each entry gives its own element, in the
    // order of the list.
    QCOMPARE(WebSiteGlobalSettings::promoCodesArray({QStringLiteral("ABC=10"), QStringLiteral("abc=10")}),
             QLatin1Char('[') + abc + QLatin1Char(',') + abc + QLatin1Char(']'));
    QCOMPARE(WebSiteGlobalSettings::promoCodesArray({}), QStringLiteral("[]"));
    // Missing parts are empty: the digest of an empty code.
    QCOMPARE(WebSiteGlobalSettings::promoCodesArray({QStringLiteral("=")}),
             QStringLiteral("[{c:\"d41d8cd98f00b204e9800998ecf8427e\", v:\"\"}]"));
    // As the order form folds a typed code: PHP's blanks trimmed, ASCII letters raised, the rest
    // kept as it is and digested in UTF-8.
    const auto md5 = [](const char *utf8) {
        return QString::fromLatin1(QCryptographicHash::hash(QByteArray(utf8), QCryptographicHash::Md5).toHex());
    };
    // The leading blank and the trailing tab, carriage return and line feed go before the letters
    // are raised.
    QCOMPARE(WebSiteGlobalSettings::promoCodeHash(QStringLiteral(" five\t\r\n")), md5("FIVE"));
    // The accented letters stay small although the t between them is raised, as only ASCII letters
    // are folded.
    QCOMPARE(WebSiteGlobalSettings::promoCodeHash(QStringLiteral("\u00e9t\u00e9")), md5("\xc3\xa9T\xc3\xa9"));
    // QString::toUpper() would turn this ligature into the two letters FI, giving a different code
    // from the one folded here.
    QCOMPARE(WebSiteGlobalSettings::foldPromoCode(QStringLiteral("\ufb01ve")), QStringLiteral("\ufb01VE"));
    QCOMPARE(WebSiteGlobalSettings::foldPromoCode(QStringLiteral("f\u0131ve")), QStringLiteral("F\u0131VE"));
    // A no-break space is kept at both ends, though QString::trimmed() would remove it.
    QCOMPARE(WebSiteGlobalSettings::foldPromoCode(QStringLiteral("\u00a0x\u00a0")), QStringLiteral("\u00a0X\u00a0"));
    QCOMPARE(WebSiteGlobalSettings::foldPromoCode(QStringLiteral("\u20ac")), QStringLiteral("\u20ac"));
}

// No file of the site holds a code or a digest of one, which a dictionary would find at once:
// codes are priced by the order form alone, the Flash player's settings only say there are some,
// and the codes' file that sites published before is no longer theirs.
void TestWebSiteGlobalSettings::promoCodesFile()
{
    const QString name = WebSiteGlobalSettings::promoCodesFileName();
    ShopSite site(3);
    site.shop().use_promo_codes = true;
    // Two codes differ only in case, and the third mixes case and holds angle brackets, so the
    // search below covers folding and escaping.
    site.shop().list_promotional_codes = {QStringLiteral("summer10=10"), QStringLiteral("SUMMER10=20"),
                                          QStringLiteral("<hugE>=5%")};
    site.settings.generate(&site.project, &site.generation);
    // The run lists just the XML and the script, so the codes' file is not counted as belonging to
    // the site.
    QCOMPARE(site.generation.getGeneratedFiles(), (QStringList{kElementName, kScriptName}));
    QVERIFY(!QFileInfo::exists(site.outputPath(name)));
    QVERIFY(fileBytes(site.outputPath(kScriptName)).contains("list_promo_codes:true,"));
    QVERIFY(fileBytes(site.outputPath(kElementName)).contains("<list_promo_codes v=\"\"/>"));

    QStringList forms;
    // Each code is searched for in capitals and small letters, plain and as three kinds of digest:
    // eight forms per code, sixteen in all.
    for (const QByteArray code : {QByteArray("SUMMER10"), QByteArray("<HUGE>")}) {
        forms << QString::fromLatin1(code) << QString::fromLatin1(code).toLower();
        for (auto algorithm : {QCryptographicHash::Md5, QCryptographicHash::Sha1, QCryptographicHash::Sha256}) {
            forms << QString::fromLatin1(QCryptographicHash::hash(code, algorithm).toHex());
            forms << QString::fromLatin1(QCryptographicHash::hash(code.toLower(), algorithm).toHex());
        }
    }
    // Hidden files are listed too, so that a stray file would raise the count.
    const QStringList written = QDir(site.work.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(written.size(), 2);
    for (const QString &file : written) {
        // Lowering both the text and the form makes the search ignore case, which matters for
        // digests written in capital hex digits.
        const QString text = QString::fromUtf8(fileBytes(site.outputPath(file))).toLower();
        for (const QString &form : std::as_const(forms))
            QVERIFY2(!text.contains(form.toLower()), qPrintable(file + QLatin1String(": ") + form));
    }
}

void TestWebSiteGlobalSettings::extraShipping_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("property");
    // US is not served and goes; 0=5:100=8 then turns into two steps, {v:0,p:5} and {v:100,p:8}.
    QTest::newRow("codes kept") << QStringList{"FR|US|DE=0=5:100=8"} << "x:[{c:['FR','DE'],p:[{v:0,p:5},{v:100,p:8}]}]";
    // An entry that loses its last code is not removed: it keeps its steps and holds a single
    // empty code.
    QTest::newRow("all codes dropped") << QStringList{"US=0=5", "DE=1=2"}
                                       << "x:[{c:[''],p:[{v:0,p:5}]},{c:['DE'],p:[{v:1,p:2}]}]";
    // Without an equal sign the codes are still kept, with an empty list of steps.
    QTest::newRow("no equal sign") << QStringList{"FR"} << "x:[{c:['FR'],p:[]}]";
    // With no entries the property is left out completely instead of being written as an empty
    // array.
    QTest::newRow("none") << QStringList() << "";
}

void TestWebSiteGlobalSettings::extraShipping()
{
    QFETCH(QStringList, entries);
    QTEST(WebSiteGlobalSettings::extraShippingProperty(QStringLiteral("x"), entries, countrySet({"FR", "DE"})),
          "property");
}

void TestWebSiteGlobalSettings::themeColorObject_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("object");
    const QColor base = fiveColors().at(1);
    // QPalette works out the shade, so the expected value follows Qt's own rule. mid(1) cuts the #
    // that name() puts in front.
    const QString shade = QPalette(base).color(QPalette::Dark).name().mid(1);
    // Role 17, the colour itself, is written as -1, whereas a real palette role such as Dark keeps
    // its number.
    QTest::newRow("base colour") << 1 << 17
                                 << "<object class='WebSiteThemeColor'>\n<n_col v=\"1\"/>\n<role v=\"-1\"/>\n"
                                    "<color v=\"9de34c\"/>\n</object>\n";
    QTest::newRow("dark shade") << 1 << int(QPalette::Dark)
                                << QStringLiteral("<object class='WebSiteThemeColor'>\n<n_col v=\"1\"/>\n<role v=\"4\"/>\n"
                                                  "<color v=\"%1\"/>\n</object>\n")
                                       .arg(shade);
    // Five colours have the indexes 0 to 4, so 5 is past the end; the object is written all the
    // same, in black.
    QTest::newRow("past the end") << 5 << 17
                                  << "<object class='WebSiteThemeColor'>\n<n_col v=\"5\"/>\n<role v=\"-1\"/>\n"
                                     "<color v=\"000000\"/>\n</object>\n";
}

void TestWebSiteGlobalSettings::themeColorObject()
{
    QFETCH(int, index);
    QFETCH(int, role);
    WebSiteGlobalSettings record;
    ThemeHarmony harmony;
    harmony.palette.setColors(fiveColors());
    record.setHarmony(harmony);
    QTEST(record.themeColorObject(index, role), "object");
}

void TestWebSiteGlobalSettings::xmlGoldens_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("golden");
    QTest::newRow("defaults") << int(Defaults) << "defaults.xml";
    QTest::newRow("five colours") << int(ThemeEntries) << "five_colours.xml";
    QTest::newRow("full shop") << int(FullShop) << "full_shop.xml";
}

void TestWebSiteGlobalSettings::xmlGoldens()
{
    QFETCH(int, setup);
    QFETCH(QString, golden);
    ShopSite site;
    apply(site, setup);
    const QString path = site.outputPath(kXmlName);
    QVERIFY(site.settings.writeFlashXml(&site.project, path));
    compareWithGolden(fileBytes(path), golden);
    // The golden covers the contents; this count states plainly that a palette of five gives 25
    // objects.
    if (setup == ThemeEntries)
        QCOMPARE(site.settings.flashXmlText(&site.project).count(QLatin1String("<object class='WebSiteThemeColor'>")),
                 25);
}

void TestWebSiteGlobalSettings::xmlCases_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Role 17 and full opacity are left out of the text, so entry 3 is just @3, while role 4 at 50
    // percent is spelt out as @3-4:50.
    QTest::newRow("theme entries") << int(ThemeEntries)
                                   << QStringList{"<theme_color0 v=\"@3\"/><theme_color1 v=\"@3-4:50\"/>",
                                                  "<theme_tooltip_color_bg2 v=\"@1:40\"/>"}
                                   << QStringList();
    // The alpha comes last in the hex form: 70 percent of 255 gives 179, which is b3. Opaque
    // colours are written without it.
    QTest::newRow("second backgrounds") << int(Defaults)
                                        << QStringList{"<theme_color_bg2_button v=\"828ebb\"/>",
                                                       "<theme_color_bg2_close_button v=\"ffbc78\"/>",
                                                       "<theme_tooltip_color_bg1 v=\"ffffffb3\"/>"}
                                        << QStringList();
    // Without palette colours the theme object is still written, with nothing between its tags.
    QTest::newRow("empty palette") << int(Defaults)
                                   << QStringList{"<site_theme class='WebSiteTheme'>\n</site_theme>\n"}
                                   << QStringList();
    QTest::newRow("invalid colour") << int(InvalidColour) << QStringList{"<theme_color2 v=\"\"/>"} << QStringList();
    // Angle brackets and characters outside ASCII become decimal entities: the accented e is 233
    // and the euro sign 8364. The blank stays as it is.
    QTest::newRow("entities") << int(TextEntities)
                              << QStringList{"<email_paypal_account v=\"a b&#60;c&#62;&#233;\"/>",
                                             "<currency_mnemonic v=\"&#8364;\"/>"}
                              << QStringList();
    QTest::newRow("paypal") << int(FullShop)
                            << QStringList{"<os v=\"win\"/>\n<paypal_l v=\"1\"/>\n<site_theme",
                                           "<list_type_payment v=\"check,paypal,wire\"/>"}
                            << QStringList();
    QTest::newRow("no paypal") << int(NoPaypal) << QStringList{"<list_type_payment v=\"check,Paypal\"/>"}
                               << QStringList{"paypal_l"};
    // The paypal_l flag stays although paypal is gone from the payment list, so the two have to be
    // checked apart.
    QTest::newRow("foreign currency") << int(ForeignCurrency)
                                      << QStringList{"<paypal_l v=\"1\"/>", "<currency_code v=\"XYZ\"/>",
                                                     "<currency_mnemonic v=\"XYZ\"/>",
                                                     "<list_type_payment v=\"check,wire\"/>"}
                                      << QStringList();
    // An empty value means that there are codes and 1 that there are none, with the native cart
    // flag at 0 and 1 to match. The codes themselves must not show up, plain or hashed.
    QTest::newRow("promo codes")
        << int(FullShop)
        << QStringList{"<use_native_paypal_cart v=\"0\"/>", "<list_promo_codes v=\"\"/>"}
        << QStringList{"902fbdd2b1df0c4f70b4a5d23525e932", "abc", "ABC"};
    QTest::newRow("promo codes off") << int(PromoOff)
                                     << QStringList{"<use_native_paypal_cart v=\"1\"/>", "<list_promo_codes v=\"1\"/>"}
                                     << QStringList();
    // Mode 0 leaves the intervals element out, whereas switching progressive shipping off in mode
    // 1 writes it with an empty value.
    QTest::newRow("progressive, mode 0") << int(ProgressiveModeZero) << QStringList{"<shipping_type v=\"0\"/>"}
                                         << QStringList{"shipping_intervals"};
    QTest::newRow("progressive off") << int(ProgressiveOff) << QStringList{"<shipping_intervals v=\"\"/>"}
                                     << QStringList();
    // For the list by country it is the other way round: mode 0 writes it empty, and the switch
    // removes it.
    QTest::newRow("extra, mode 0") << int(ExtraModeZero)
                                   << QStringList{"<list_extra_shipping_by_country_code v=\"\"/>"} << QStringList();
    QTest::newRow("extra off") << int(ExtraOff) << QStringList() << QStringList{"list_extra_shipping"};
    QTest::newRow("no countries") << int(NoCountries)
                                  << QStringList{"<list_country v=\"" + allCodes(",", "") + "\"/>",
                                                 "<list_favorite_country v=\"\"/>"}
                                  << QStringList();
    // The link element is followed by weight_type on the same line; with no link, as in the next
    // row, weight_type starts a line of its own.
    QTest::newRow("link") << int(FullShop) << QStringList{"</link_sale_condition><weight_type v=\"1\"/>\n"}
                          << QStringList();
    QTest::newRow("no link") << int(NoLink)
                             << QStringList{"<list_extra_shipping_by_country_code v=\"FR=0=5:100=2;GB=0=8\"/>\n"
                                            "<weight_type"}
                             << QStringList{"link_sale_condition"};
    // The kept entry ends with a semicolon even though it is the only one.
    QTest::newRow("vat outside") << int(VatOutside) << QStringList{"<list_tva_by_country_code v=\"DE=19;\"/>"}
                                 << QStringList();
}

void TestWebSiteGlobalSettings::xmlCases()
{
    QFETCH(int, setup);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ShopSite site;
    apply(site, setup);
    const QString text = site.settings.flashXmlText(&site.project);
    for (const QString &piece : present)
        QVERIFY2(text.contains(piece), qPrintable(piece + QLatin1String("\n--- in ---\n") + text));
    for (const QString &piece : absent)
        QVERIFY2(!text.contains(piece), qPrintable(piece));
    // The interface colours and the closing tag share the last line.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size() - 1, text.count(QLatin1Char('\n')));
    // The text ends with a line break, so the last piece of the split is empty and the last real
    // line is the one before it.
    QVERIFY(lines.last().isEmpty());
    const QString last = lines.at(lines.size() - 2);
    QVERIFY(last.startsWith(QLatin1String("<theme_color0 v=")));
    QVERIFY(last.endsWith(QLatin1String("\"/></object>")));
    // Sixteen colours: the fourteen that are stored and the two second backgrounds worked out from
    // them. The closing tag has no slash before its bracket and is not counted.
    QCOMPARE(last.count(QLatin1String("/>")), 16);
}

void TestWebSiteGlobalSettings::compressedXml()
{
    ShopSite site;
    // Taken from the same site beforehand: the setup changes only the project's compression
    // switch, so the file has to pack exactly this text.
    const QString plain = site.settings.flashXmlText(&site.project);
    apply(site, Compressed);
    const QString path = site.outputPath(kXmlName);
    QVERIFY(site.settings.writeFlashXml(&site.project, path));
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.startsWith("v1.0 "));
    // The whole text is packed, declaration line included.
    QCOMPARE(QString::fromUtf8(bytes), compressText(plain));
}

void TestWebSiteGlobalSettings::scriptGolden()
{
    ShopSite site;
    apply(site, ThemeEntries);
    const QString path = site.outputPath(kScriptName);
    QVERIFY(site.settings.writeScript(&site.project, path));
    const QByteArray bytes = fileBytes(path);
    // ThemeEntries starts from the filled shop, which is why the golden carries the shop's name.
    compareWithGolden(bytes, QStringLiteral("full_shop.js"));
    // Looking at the bytes shows what a text comparison could pass over: three lines ending in a
    // bare line feed, with no carriage return and no byte order mark.
    QCOMPARE(bytes.count('\n'), 3);
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
}

void TestWebSiteGlobalSettings::scriptCases_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // Opaque colours come as #rrggbb and translucent ones as rgba, with 70 percent written as 0.7.
    // In these defaults the property for extra shipping is missing altogether.
    QTest::newRow("defaults")
        << int(Defaults)
        << QStringList{"var CONST_KX_GLOBAL_COLOR_THEME=[\"#888ea1\",\"#ced0d9\",\"#ffffff\",\"#000000\",\"#ffffff\","
                       "\"#575f7d\",\"#828ebb\",\"#888ea1\",\"#eb8015\",\"#ffbc78\",\"#ffffff\",\"#ffbc4f\",\"#777777\","
                       "\"rgba(255,255,255,0.7)\",\"rgba(187,187,187,0.7)\",\"#000000\"]\n",
                       "tooltip_bg1:'rgba(255,255,255,0.7)'",
                       "var CONST_KX_GLOBAL_SETTINGS={currency_code:'USD',currency_mnemonic:'$',list_type_payment:[],"
                       "list_country:[],list_favorite_country:['FR','US','CA'],shipping_type:0,"
                       "use_native_paypal_cart:true,list_promo_codes:false,shipping_intervals:[],tva_type:0,"
                       "list_tva_by_country_code:[],link_sale_condition:false,weight_type:0,"}
        << QStringList{"list_extra_shipping"};
    // The script gets the resolved colour where the XML keeps the reference @1:40: entry 1 is
    // 9de34c, or 157,227,76, and 40 percent becomes 0.4.
    QTest::newRow("translucent theme entry")
        << int(ThemeEntries)
        << QStringList{"\",\"rgba(157,227,76,0.4)\",\"#000000\"]", "tooltip_bg2:'rgba(157,227,76,0.4)'"}
        << QStringList();
    QTest::newRow("foreign currency") << int(ForeignCurrency)
                                      << QStringList{"currency_code:'XYZ',currency_mnemonic:'XYZ',"
                                                     "list_type_payment:['check','wire'],"}
                                      << QStringList();
    // The checkout asks the order form: the page holds neither the codes nor their digests.
    QTest::newRow("promo codes") << int(FullShop)
                                 << QStringList{"use_native_paypal_cart:false,list_promo_codes:true,shipping_intervals:"}
                                 << QStringList{"902fbdd2b1df0c4f70b4a5d23525e932", "abc", "ABC"};
    QTest::newRow("progressive off") << int(ProgressiveOff) << QStringList{"shipping_intervals:[],"}
                                     << QStringList();
    // In mode 0 the script keeps both properties as empty arrays, while the XML leaves out the
    // intervals.
    QTest::newRow("progressive, mode 0") << int(ProgressiveModeZero)
                                         << QStringList{"shipping_intervals:[],",
                                                        "list_extra_shipping_by_country_code:[],"}
                                         << QStringList();
    // Of FR|DE=19.6, IT=22 and US|IT=7, the second entry goes and the third keeps only US. US is
    // served because it is a priority country, though not a preferred one.
    QTest::newRow("extra off") << int(ExtraOff)
                               << QStringList{"list_tva_by_country_code:[{c:['FR','DE'],p:19.6},{c:['US'],p:7}],"
                                              "link_sale_condition:{"}
                               << QStringList{"list_extra_shipping"};
    QTest::newRow("no countries") << int(NoCountries)
                                  << QStringList{"list_country:[" + allCodes(",", "'") + "],list_favorite_country:[],"}
                                  << QStringList();
    // An entry whose countries are not served must leave no trace, so its code is searched for in
    // quotes.
    QTest::newRow("vat outside") << int(VatOutside) << QStringList{"list_tva_by_country_code:[{c:['DE'],p:19}],"}
                                 << QStringList{"'IT'"};
}

void TestWebSiteGlobalSettings::scriptCases()
{
    QFETCH(int, setup);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ShopSite site;
    apply(site, setup);
    // Copied before the text is made, so that a change to the settings would show. The foreign
    // currency row tests this hardest, as its output lacks paypal while the settings have to keep
    // it.
    const MarketOptions before = site.shop();
    const QString text = site.settings.scriptText(&site.project);
    for (const QString &piece : present)
        QVERIFY2(text.contains(piece), qPrintable(piece + QLatin1String("\n--- in ---\n") + text));
    for (const QString &piece : absent)
        QVERIFY2(!text.contains(piece), qPrintable(piece));
    QCOMPARE(text.count(QLatin1Char('\n')), 3);
    QVERIFY(text.endsWith(QLatin1String("}\n")));
    // The writer works on a copy of the shop settings.
    QCOMPARE(site.shop().list_type_payment, before.list_type_payment);
}

void TestWebSiteGlobalSettings::generateByRendering_data()
{
    QTest::addColumn<int>("renderings");
    QTest::addColumn<QStringList>("files");
    // The XML comes before the script in the file lists, because a run makes them in that order.
    QTest::newRow("flash only") << 2 << QStringList{kXmlName};
    QTest::newRow("html only") << 1 << QStringList{kScriptName};
    QTest::newRow("both") << 3 << QStringList{kXmlName, kScriptName};
}

void TestWebSiteGlobalSettings::generateByRendering()
{
    QFETCH(int, renderings);
    QFETCH(QStringList, files);
    ShopSite site(renderings);
    // The spy has to be there before the run, as it records only what is emitted after it is made.
    QSignalSpy console(&site.generation, &ProjectGeneration::consoleInformations);
    const QString id = site.settings.modificationId();
    site.settings.generate(&site.project, &site.generation);

    QCOMPARE(site.generation.getGeneratedFiles(), files);
    // The run reports its files in the order it makes them, but the folder is listed by name, so a
    // sorted copy is compared with it.
    QStringList sorted = files;
    sorted.sort();
    QCOMPARE(QDir(site.work.path()).entryList(QDir::Files, QDir::Name), sorted);
    QCOMPARE(QFileInfo::exists(site.outputPath(kXmlName)), files.contains(kXmlName));
    QCOMPARE(QFileInfo::exists(site.outputPath(kScriptName)), files.contains(kScriptName));
    QStringList lines;
    for (const QList<QVariant> &signal : std::as_const(console))
        lines.append(signal.at(0).toString());
    // Each kind of file has its own message, and the messages follow the order in which the files
    // are made.
    QStringList expected;
    if (files.contains(kXmlName))
        expected.append(kXmlName + QLatin1String(" updated !"));
    if (files.contains(kScriptName))
        expected.append(QLatin1String("generation_resource ") + kScriptName);
    QCOMPARE(lines, expected);
    // The record's own stamp is never lent to the script.
    QCOMPARE(site.settings.modificationId(), id);
    QCOMPARE(site.settings.modificationStamp().elementName(), kXmlName);
    // The script's status entry uses the record's id with js added, so one stamp serves both files
    // under different ids.
    if (files.contains(kScriptName))
        QCOMPARE(site.status.elements().value(kScriptName).id(), id + QLatin1String("js"));
    if (files.contains(kXmlName))
        QCOMPARE(site.status.elements().value(kXmlName).id(), id);
}

void TestWebSiteGlobalSettings::generateFollowsTheStatus()
{
    ShopSite site;
    site.settings.generate(&site.project, &site.generation);
    // The files are deleted so that any writing would show. That they stay away in the next run
    // proves that the decision rests on the status and not on what is on disk.
    QVERIFY(QFile::remove(site.outputPath(kXmlName)));
    QVERIFY(QFile::remove(site.outputPath(kScriptName)));

    // Up to date: nothing is written, both names still belong to the run.
    ProjectGeneration next(nullptr, site.request, &site.status);
    QSignalSpy console(&next, &ProjectGeneration::consoleInformations);
    site.settings.generate(&site.project, &next);
    QVERIFY(!QFileInfo::exists(site.outputPath(kXmlName)));
    QVERIFY(!QFileInfo::exists(site.outputPath(kScriptName)));
    // Files that are up to date cause no message either.
    QCOMPARE(console.count(), 0);
    QCOMPARE(next.getGeneratedFiles(), (QStringList{kXmlName, kScriptName}));

    // A touch rebuilds both.
    site.settings.touch();
    ProjectGeneration touched(nullptr, site.request, &site.status);
    site.settings.generate(&site.project, &touched);
    QVERIFY(QFileInfo::exists(site.outputPath(kXmlName)));
    QVERIFY(QFileInfo::exists(site.outputPath(kScriptName)));

    // Without status, every run writes both.
    ProjectGeneration unsynchronised(nullptr, site.request, nullptr);
    // Two passes with one object show that it does not remember its first run; removing the files
    // before each makes their presence proof of new writing.
    for (int run = 0; run < 2; ++run) {
        QVERIFY(QFile::remove(site.outputPath(kXmlName)));
        QVERIFY(QFile::remove(site.outputPath(kScriptName)));
        site.settings.generate(&site.project, &unsynchronised);
        QVERIFY(QFileInfo::exists(site.outputPath(kXmlName)));
        QVERIFY(QFileInfo::exists(site.outputPath(kScriptName)));
    }
}

void TestWebSiteGlobalSettings::failedFilesAreBuiltAgain()
{
    for (const QString &name : {kXmlName, kScriptName}) {
        // A fresh site for each name, so that neither the status nor the folder holds anything
        // from the other pass.
        ShopSite site;
        // A folder in the file's place: nothing can be written there, whoever runs the test.
        QVERIFY(QDir(site.work.path()).mkdir(name));
        QSignalSpy console(&site.generation, &ProjectGeneration::consoleInformations);
        site.settings.generate(&site.project, &site.generation);
        QStringList lines;
        for (const QList<QVariant> &signal : std::as_const(console))
            lines.append(signal.at(0).toString());
        QVERIFY2(lines.contains(QLatin1String("error building ") + name), qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(!lines.contains(name + QLatin1String(" updated !")));
        // A failed file is neither listed nor entered in the status. Were it entered, the next run
        // would take it as up to date and leave it out.
        QVERIFY(!site.generation.getGeneratedFiles().contains(name));
        QVERIFY(!site.status.elements().contains(name));
        const QString other = name == kXmlName ? kScriptName : kXmlName;
        // One failure does not stop the run: the other file is written and recorded as usual.
        QVERIFY(site.generation.getGeneratedFiles().contains(other));
        QVERIFY(site.status.elements().contains(other));

        // The next run writes it, and only it.
        QVERIFY(QDir(site.work.path()).rmdir(name));
        // With the file that succeeded removed, its absence after the next run shows that it was
        // not built a second time.
        QVERIFY(QFile::remove(site.outputPath(other)));
        ProjectGeneration next(nullptr, site.request, &site.status);
        site.settings.generate(&site.project, &next);
        // isFile() is asked because a folder left under this name would exist as well.
        QVERIFY(QFileInfo(site.outputPath(name)).isFile());
        QVERIFY(!QFileInfo::exists(site.outputPath(other)));
    }
    // A read-only target, as the settings file writer sees it.
    ShopSite site;
    QVERIFY(QDir(site.work.path()).mkdir(kXmlName));
    // Called directly, the writer reports the failure through its return value, with no run or
    // status involved.
    QVERIFY(!site.settings.writeFlashXml(&site.project, site.outputPath(kXmlName)));
}

QV_TEST_MAIN(TestWebSiteGlobalSettings)
#include "tst_WebSiteGlobalSettings.moc"
