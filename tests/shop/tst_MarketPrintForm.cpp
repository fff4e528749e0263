#include "support/FileBytes.h"
#include "support/ProcessWait.h"
#include "app/VersionEntry.h"
#include "generation/ProjectGeneration.h"
#include "generation/WebCommonMessages.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/WebProject.h"
#include "shop/MarketOptions.h"
#include "shop/MarketPrintForm.h"
#include "shop/VrenkDataMarketPlaceItem.h"
#include "shop/MarketItemLanguageData.h"
#include "publishing/PublicationRequest.h"
#include "support/ManyClients.h"
#include "support/PhpTestServer.h"
#include "support/RawHttpExchange.h"
#include "support/SiteFixture.h"
#include "support/SmallFileSystem.h"
#include "support/StateFiles.h"
#include "util/FileSystemUtil.h"
#include "util/Translations.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString kPage = QStringLiteral("vrenk_market_print_form.php");
const QString kKey = QStringLiteral("market_print_form_php");

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// php -l's verdict, empty when the file is valid PHP.
QString lintErrors(const QString &path)
{
    QProcess lint;
    lint.setProcessChannelMode(QProcess::MergedChannels);
    QvTest::startHelper(lint, PhpTestServer::program(), {QStringLiteral("-n"), QStringLiteral("-l"), path});
    if (!QvTest::waitForProcess(lint))
        return QStringLiteral("php -l did not finish");
    const QString output = QString::fromLocal8Bit(lint.readAll());
    return lint.exitCode() == 0 ? QString() : output;
}

// A working folder with a data folder that holds the two templates; the program reads
// them relative to the working folder.
struct TemplateFolder
{
    QTemporaryDir folder;
    QString previous = QDir::currentPath();

    TemplateFolder() { QDir::setCurrent(folder.path()); }
    ~TemplateFolder() { QDir::setCurrent(previous); }

    bool write(const QByteArray &page, const QByteArray &form)
    {
        return writeFileBytes(MarketPrintForm::pageTemplatePath(), page)
               && writeFileBytes(MarketPrintForm::formTemplatePath(), form);
    }
    bool writeShipped()
    {
        // The page is assembled by the build; the form template ships as it is.
        return write(readBytes(QStringLiteral(QV_BUILD_DIR "/") + MarketPrintForm::pageTemplatePath()),
                     readBytes(QStringLiteral(QV_SOURCE_DIR "/data/") + MarketPrintForm::formTemplatePath()));
    }
};

struct PrintFormSite : SiteFixture
{
    QTemporaryDir root;
    QTemporaryDir work;

    PrintFormSite()
    {
        project.projectContext().setRootPath(root.path() + QLatin1Char('/'));
        request.WorkPath = work.path() + QLatin1Char('/');
        project.createGeneratedFiles();
        project.startNewProject();
        MarketOptions::load(&project);
        shop().currency_code = QStringLiteral("EUR");
    }

    MarketOptions &shop() { return *MarketOptions::instance(&project); }
    MarketPrintForm *form() { return static_cast<MarketPrintForm *>(project.findGeneratedFile(kKey)); }
    QString outputPath() const { return work.filePath(kPage); }

    // One generation run's pass over the form, with the console it wrote.
    QStringList run()
    {
        ProjectGeneration pass(nullptr, request, &status);
        QStringList lines;
        QObject::connect(&pass, &ProjectGeneration::consoleInformations,
                         [&lines](const QString &line) { lines.append(line); });
        form()->generate(&project, &pass);
        return lines;
    }
};

// A page template and a form template that hold every placeholder, a Latin-1 byte and a
// tail after a zero byte.
const QByteArray kPageFixture = QByteArrayLiteral(
    "<?php\n$settings = $$VRENK_MARKET_SETTINGS;\n$paypal = $$KX_PAYPAL_EMAIL;\n$shop = $$VRENK_MARKET_EMAIL;\n?>\n"
    "<p>caf\xe9 $$vrenk_market_email $$Kx_Paypal_Email</p>\n$$VRENK_MARKET_INCLUDE_FORM_GLOBAL\n<p>end</p>\n"
    "\0<p>after the zero byte</p>\n");
const QByteArray kFormFixture = QByteArrayLiteral(
    "<h1>$$MAIN_TITLE</h1><p>$$PREFIXE_ORDER $$ID_ORDER</p><h2>$$CARD_TITLE</h2>$$MARKET_CARD\n"
    "<p>$$LABEL_TYPE_PAYMENT $$TYPE_PAYMENT</p><p>$$MESSAGE_CHECK</p><p>$$MESSAGE_WIRE</p>\n"
    "$$MARKET_SELLER_INFO $$MARKET_BANK_INFO\n<div>$$MARKET_CUSTOM_BUTTON_CODE</div>\n"
    "$$MARKET_BUYER_INFO_SHIPPING $$MARKET_BUYER_INFO_BILLING <a>$$LABEL_PRINT</a>\n"
    "<p>$$KX_PAYPAL_EMAIL $$VRENK_MARKET_EMAIL $$main_title d\xe9j\xe0</p>\n\0$$ID_ORDER after zero\n");

// What the browser gets from a request.
struct Reply
{
    int status = 0;
    QString body;
};

Reply replyOf(const RawHttpAnswer &answer)
{
    return Reply{answer.status, QString::fromUtf8(answer.body)};
}

// What a failed check of an answer prints.
QByteArray answerShown(const Reply &reply)
{
    return "HTTP " + QByteArray::number(reply.status) + ": " + reply.body.left(2000).toUtf8();
}

} // namespace

class TestMarketPrintForm : public QObject
{
    Q_OBJECT

private slots:
    void pageFromTemplates_data();
    void pageFromTemplates();
    void shippedTemplatesGiveValidPhp_data();
    void shippedTemplatesGiveValidPhp();
    void runWritesWhenTheStampChanges();
    void missingTemplateKeepsThePreviousPage();
    void olderStoredVersionIsRewritten();

    void orderShowsItsPaymentSection_data();
    void orderShowsItsPaymentSection();
    void orderAmountsAreExact();
    void requestCannotChangeTheSeller();
    void refusedOrders_data();
    void refusedOrders();
    void everyOptionIsChosen_data();
    void everyOptionIsChosen();
    void cartBoundAgreesWithPhp_data();
    void cartBoundAgreesWithPhp();
    void notificationIsMailedOnce_data();
    void notificationIsMailedOnce();
    void orderNumberIsUsedOnce();
    void buyerCopyHoldsNoTextOfTheRequest();
    void buyerTextsAreBounded_data();
    void buyerTextsAreBounded();
    void forgedOrderNumbersMailNobody();
    void alteredAmountsAreIgnored_data();
    void alteredAmountsAreIgnored();
    void burstsFromOneAddressAreRefused();
    void mailBudgetAcrossClients();
    void copiesToOneAddressAreBounded();
    void floodedState_data();
    void floodedState();
    void floodLeavesMailBounds();
    void usedNumbersOfAnEarlierVersion();
    void fullMailState_data();
    void fullMailState();
    void stateInPlaceOfFile_data();
    void stateInPlaceOfFile();
    void codesAndKeysGuessedTogether();
    void firstRequestsAtOnce();
    void numbersAreNeverGivenTwice();
    void numberOfTheEarlierFormatPosts();
    void earlierCheckoutGetsANumberItHolds();
    void promotionCodesAsTheServerFoldsThem_data();
    void promotionCodesAsTheServerFoldsThem();
    void codesAreGuessedOnlyAFewTimes();
    void notificationInTheBuyersLanguage();
    void paypalPostsTheCartAtWholeUnits();
    void newBuyerHeardPastFullStates();
    void slowMailHoldsUpNoOtherRequest_data();
    void slowMailHoldsUpNoOtherRequest();
    void failedMailGivesTheNumberBack();
    void statesDatedAhead();
    void linkInPlaceOfState_data();
    void linkInPlaceOfState();
    void memoryOfAnyStateShape_data();
    void memoryOfAnyStateShape();
    void countsHoldOnAFullDisk_data();
    void countsHoldOnAFullDisk();
    void commentsLeaveTheOtherServicesTheirRoom();
    void noAnswerShowsPhpWords_data();
    void noAnswerShowsPhpWords();

private:
    // The page made from the shipped templates, served with a mail capture.
    struct Server;
    // From 127.0.0.1, or from another address of the loopback network when a client is named.
    Reply post(Server &server, const QList<std::pair<QString, QString>> &fields, const QString &client = QString());
    Reply get(Server &server, const QString &path);
    QString issuedId(Server &server, const QString &name, const QString &client = QString());
};

// ---------------------------------------------------------------- writing

void TestMarketPrintForm::pageFromTemplates_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("paypal");
    QTest::addColumn<QString>("notification");
    QTest::addColumn<QString>("customForm");
    QTest::addColumn<QString>("golden");

    const QString none;
    QTest::newRow("no payment type") << QStringList() << none << none << none << "defaults.php";
    QTest::newRow("paypal, no notification address")
        << QStringList{"paypal"} << "pay@shop.test" << none << none << "paypal.php";
    QTest::newRow("paypal and a notification address")
        << QStringList{"paypal"} << "pay@shop.test" << "orders@shop.test" << none << "paypal_notification.php";
    QTest::newRow("custom only") << QStringList{"custom"} << "pay@shop.test" << "orders@shop.test" << none
                                 << "custom_only.php";
    QTest::newRow("custom form text")
        << QStringList{"check"} << none << "orders@shop.test"
        << "<div>$$ID_ORDER|$$TYPE_PAYMENT|$$MARKET_CUSTOM_BUTTON_CODE|$$VRENK_MARKET_EMAIL</div>" << "custom_form.php";
    QTest::newRow("quote and backslash in the settings")
        << QStringList{"wire", "custom"} << "o'neil\\@shop.test" << "x'; echo 1; '" << none << "quotes.php";
}

void TestMarketPrintForm::pageFromTemplates()
{
    QFETCH(QStringList, types);
    QFETCH(QString, paypal);
    QFETCH(QString, notification);
    QFETCH(QString, customForm);
    QFETCH(QString, golden);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");

    TemplateFolder templates;
    QVERIFY(templates.write(kPageFixture, kFormFixture));
    PrintFormSite site;
    MarketOptions &shop = site.shop();
    shop.list_type_payment = types;
    shop.email_paypal_account = paypal;
    shop.email_market_notification = notification;
    shop.seller_address = QStringLiteral("1 rue de l'\u00c9t\u00e9\n<Paris> \\ ?>");
    shop.bank_account_informations = QStringLiteral("IBAN FR76");
    shop.bank_script = QStringLiteral("<?php echo 'pay ' . $kx_market_total_price; ?>");
    shop.send_copy_email_to_buyer = true;
    shop.use_custom_payment_form_script = !customForm.isEmpty();
    shop.custom_ayment_form_script = customForm;

    QVERIFY(site.form()->writeFile(&site.project, site.outputPath()));
    const QByteArray written = readBytes(site.outputPath());
    const QString goldenPath = QStringLiteral(QV_TEST_DATA "/print_form/") + golden;
    if (written != readBytes(goldenPath)) {
        writeFileBytes(QDir::tempPath() + QStringLiteral("/print_form_") + golden, written);
        QV_COMPARE_TEXT(QString::fromUtf8(written), QString::fromUtf8(readBytes(goldenPath)));
        QFAIL("the page differs from its golden file");
    }
    const QString errors = lintErrors(site.outputPath());
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void TestMarketPrintForm::shippedTemplatesGiveValidPhp_data()
{
    QTest::addColumn<bool>("customForm");
    QTest::newRow("global form") << false;
    QTest::newRow("custom form") << true;
}

void TestMarketPrintForm::shippedTemplatesGiveValidPhp()
{
    QFETCH(bool, customForm);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    TemplateFolder templates;
    QVERIFY(templates.writeShipped());
    PrintFormSite site;
    site.shop().list_type_payment = {QStringLiteral("check"), QStringLiteral("wire"), QStringLiteral("paypal"),
                                      QStringLiteral("custom")};
    site.shop().email_paypal_account = QStringLiteral("o'neil@shop.test");
    site.shop().use_custom_payment_form_script = customForm;
    site.shop().custom_ayment_form_script = QStringLiteral("<p>$$ID_ORDER</p>");
    QVERIFY(site.form()->writeFile(&site.project, site.outputPath()));
    const QString errors = lintErrors(site.outputPath());
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void TestMarketPrintForm::runWritesWhenTheStampChanges()
{
    TemplateFolder templates;
    QVERIFY(templates.write(kPageFixture, kFormFixture));
    // A site without any shop component.
    PrintFormSite site;
    QCOMPARE(site.run(), QStringList{kPage + QStringLiteral(" updated !")});
    QVERIFY(QFile::exists(site.outputPath()));

    QVERIFY(QFile::remove(site.outputPath()));
    QCOMPARE(site.run(), QStringList());
    QVERIFY(!QFile::exists(site.outputPath()));

    QVERIFY(site.project.touchGeneratedFile(kKey));
    QCOMPARE(site.run(), QStringList{kPage + QStringLiteral(" updated !")});
    QVERIFY(QFile::exists(site.outputPath()));
}

void TestMarketPrintForm::missingTemplateKeepsThePreviousPage()
{
    TemplateFolder templates;
    QVERIFY(templates.write(kPageFixture, kFormFixture));
    PrintFormSite site;
    QVERIFY(writeFileBytes(site.outputPath(), "previous page"));
    for (const QString &missing : {MarketPrintForm::formTemplatePath(), MarketPrintForm::pageTemplatePath()}) {
        const QByteArray kept = readBytes(missing);
        QVERIFY(QFile::remove(missing));
        // The custom form text does not need the template, which still has to be there.
        site.shop().use_custom_payment_form_script = true;
        QVERIFY(!site.form()->writeFile(&site.project, site.outputPath()));
        QCOMPARE(site.run(), QStringList{QStringLiteral("error building ") + kPage});
        QCOMPARE(readBytes(site.outputPath()), QByteArray("previous page"));
        QVERIFY(writeFileBytes(missing, kept));
    }
    // Not recorded as made: the next run writes it.
    QCOMPARE(site.run(), QStringList{kPage + QStringLiteral(" updated !")});
    QVERIFY(readBytes(site.outputPath()).startsWith("<?php"));
}

void TestMarketPrintForm::olderStoredVersionIsRewritten()
{
    // The installed version comes from the data folder beside the program.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    QVERIFY(!installedVersionNumber().isEmpty());
    QTemporaryDir folder;
    const QString storedId = QStringLiteral("xc5l9w5ns1jzk22aonz.4");
    const int current = MarketPrintForm(QStringLiteral("php")).contentVersion();
    for (const int stored : {current, current - 1}) {
        const QString root = folder.filePath(QString::number(stored));
        QVERIFY(QDir().mkpath(root));
        QByteArray xml = readBytes(QStringLiteral(QV_SOURCE_DIR "/tests/model/data/site/web_project.xml"));
        const QByteArray old = "<market_print_form_php>\n    <version val=\"" + QByteArray::number(current) + "\"/>";
        QVERIFY(xml.contains(old));
        xml.replace(old, "<market_print_form_php>\n    <version val=\"" + QByteArray::number(stored) + "\"/>");
        // Saved by the running version, so that nothing else asks for a rewrite.
        const QByteArray versions = "<version_tessaline_used val=\"\"/>\n  <version_web_engine val=\"0\"/>";
        QVERIFY(xml.contains(versions));
        xml.replace(versions, "<version_tessaline_used val=\"" + installedVersionNumber().toUtf8()
                                  + "\"/>\n  <version_web_engine val=\"1\"/>");
        QVERIFY(writeFileBytes(root + QStringLiteral("/web_project.xml"), xml));
        WebProject project;
        // As the loader does after opening.
        QVERIFY(project.open(root, false));
        project.updateToCurrentVersion();
        VersionedData *form = project.findGeneratedFile(kKey);
        QVERIFY(form);
        QCOMPARE(form->storedVersion(), current);
        QCOMPARE(form->modificationId() == storedId, stored == current);
    }
}

// ---------------------------------------------------------------- serving

// What the site's shop sells, as a generation run publishes it: a tea in two sizes, the larger
// one dearer, a cup, a product no longer sold, and a shirt whose XL is dearer in each colour.
static bool writeProducts(const QString &site)
{
    QStringList products;
    VrenkDataMarketPlaceItem tea;
    tea.price = 19.99;
    tea.weight = 0.5;
    tea.code_product = QStringLiteral("T1");
    tea.nb_option_0_vals = 2;
    tea.option_custom_prices = {QStringLiteral("1/-1/-1=24_5")};
    MarketItemLanguageData teaTexts;
    teaTexts.title = QStringLiteral("Tea");
    teaTexts.options_0_title = QStringLiteral("Size");
    teaTexts.options_0 = {QStringLiteral("S"), QStringLiteral("M")};
    products.append(tea.phpArray(teaTexts));
    VrenkDataMarketPlaceItem cup;
    cup.price = 1500;
    cup.code_product = QStringLiteral("C2");
    MarketItemLanguageData cupTexts;
    cupTexts.title = QStringLiteral("Cup");
    products.append(cup.phpArray(cupTexts));
    VrenkDataMarketPlaceItem gone;
    gone.price = 1;
    gone.item_unavailable = true;
    products.append(gone.phpArray(MarketItemLanguageData()));
    VrenkDataMarketPlaceItem shirt;
    shirt.price = 12.5;
    shirt.nb_option_0_vals = 3;
    shirt.nb_option_1_vals = 2;
    shirt.option_custom_prices = {QStringLiteral("2/0/-1=15_5"), QStringLiteral("2/1/-1=16")};
    MarketItemLanguageData shirtTexts;
    shirtTexts.title = QStringLiteral("Shirt");
    shirtTexts.options_0_title = QStringLiteral("Size");
    shirtTexts.options_0 = {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("XL")};
    shirtTexts.options_1_title = QStringLiteral("Colour");
    shirtTexts.options_1 = {QStringLiteral("Red"), QStringLiteral("Blue")};
    products.append(shirt.phpArray(shirtTexts));
    QTemporaryDir work;
    PublicationRequest request;
    request.WorkPath = work.path() + QLatin1Char('/');
    ProjectGeneration run(nullptr, request, nullptr);
    run.writeMarketProducts({{QStringLiteral("kx-id-s1"),
                              {{QStringLiteral("en"), QLatin1String("array(") + products.join(QLatin1String(",\n")) + QLatin1Char(')')}}}});
    return QDir().mkpath(site + QStringLiteral("/tessaline_private"))
           && QFile::copy(work.filePath(QStringLiteral("tessaline_private/kx_market_products.php")),
                          site + QStringLiteral("/tessaline_private/kx_market_products.php"));
}

struct TestMarketPrintForm::Server
{
    // Order numbers the page gave, by the name a test calls them.
    QMap<QString, QString> issued;
    // php.ini settings of a test's own, over those of every test.
    QStringList ini;
    // Requests served at once.
    int workers = 1;

    QTemporaryDir site;
    QTemporaryDir mails;
    PhpTestServer php{site.path()};

    // The page of a shop that accepts every payment type, its message scripts and a mail capture.
    bool start(bool copyToBuyer, const QString &notification = QStringLiteral("orders@shop.test"))
    {
        TemplateFolder templates;
        if (!templates.writeShipped())
            return false;
        PrintFormSite shopSite;
        MarketOptions &shop = shopSite.shop();
        shop.list_type_payment = {QStringLiteral("check"), QStringLiteral("wire"), QStringLiteral("paypal"),
                                  QStringLiteral("custom")};
        shop.email_paypal_account = QStringLiteral("pay@shop.test");
        shop.email_market_notification = notification;
        shop.seller_address = QStringLiteral("Seller Street 1");
        shop.bank_account_informations = QStringLiteral("IBAN FR76 0001");
        shop.send_copy_email_to_buyer = copyToBuyer;
        shop.bank_script = QStringLiteral(
            "<?php echo 'BANK[' . $kx_market_total_price . '|' . $kx_market_id_order . '|' . $kx_market_currency . ']'; ?>");
        // Shipping below 50, more of it to Germany, tax added in France, one promotion code.
        shop.setPriorityCountries({QStringLiteral("FR"), QStringLiteral("DE")});
        shop.setPreferredCountries({QStringLiteral("FR"), QStringLiteral("DE"), QStringLiteral("BE")});
        shop.shipping_mode = 1;
        shop.use_progressive_shipping = true;
        shop.shipping_price = {QStringLiteral("0=4.90"), QStringLiteral("50=0")};
        shop.use_extra_shipping = true;
        shop.shipping_extra_countries = {QStringLiteral("DE=0=2.5")};
        shop.global_tva_type = 2;
        shop.tva = {QStringLiteral("FR=20")};
        shop.use_promo_codes = true;
        // A record made outside the codes dialog may hold any letter.
        shop.list_promotional_codes = {QStringLiteral("SUMMER=10%"), QStringLiteral("SUMMER10=12.5"),
                                       QStringLiteral("FIVE=5"), QStringLiteral("\u00e9t\u00e9=3")};
        const QString page = site.filePath(kPage);
        // The site's private folder, where the page keeps what its notifications sent.
        if (!shopSite.form()->writeFile(&shopSite.project, page) || !writeProducts(site.path()))
            return false;
        const QByteArray french = "var CONST_KX_TR = [\n[\"PRINT_FORM_MESSAGE_CHECK\",\"Envoyez votre ch\xc3\xa8que \\\"vite\\\"\"],\n]\n";
        const QString capture = mails.filePath(QStringLiteral("capture.sh"));
        const QByteArray script = "#!/bin/sh\ncat > \"$(mktemp " + mails.path().toUtf8() + "/mail.XXXXXX)\"\n";
        if (!writeFileBytes(site.filePath(QStringLiteral("kx_common_messages_en.js")),
                        WebCommonMessages::scriptText(QStringLiteral("en")).toUtf8())
            || !writeFileBytes(site.filePath(QStringLiteral("kx_common_messages_fr.js")), french)
            || !writeFileBytes(capture, script)
            || !QFile::setPermissions(capture, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        php.setIniSettings(QStringList{QStringLiteral("display_errors=1"), QStringLiteral("sendmail_path=") + capture} + ini);
        php.setWorkers(workers);
        return php.start();
    }

    QStringList sentMails() const
    {
        QStringList texts;
        const QStringList names = QDir(mails.path()).entryList({QStringLiteral("mail.*")}, QDir::Files, QDir::Name);
        for (const QString &name : names)
            texts.append(QString::fromUtf8(readBytes(mails.filePath(name))));
        return texts;
    }

    // PHP's own messages in the server's log.
    QString phpMessages()
    {
        const QStringList lines = php.log().split(QLatin1Char('\n'));
        return lines.filter(QRegularExpression(QStringLiteral("Warning|Notice|Deprecated|Fatal|Parse error"))).join('\n');
    }
};

// An order number written "@name" is one the page gives, the same for every use of that name.
Reply TestMarketPrintForm::post(Server &server, const QList<std::pair<QString, QString>> &fields, const QString &client)
{
    QByteArray body;
    for (const auto &field : fields) {
        if (!body.isEmpty())
            body += '&';
        QString value = field.second;
        if (field.first == QLatin1String("kx_id_order") && value.startsWith(QLatin1Char('@')))
            value = issuedId(server, value, client);
        body += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(value);
    }
    return replyOf(httpOnce(server.php.url(kPage), "POST", body, client.isEmpty() ? QHostAddress() : QHostAddress(client)));
}

QString TestMarketPrintForm::issuedId(Server &server, const QString &name, const QString &client)
{
    if (!server.issued.contains(name)) {
        // As the checkout asks: it holds the longest numbers.
        const Reply reply = post(server, {{"kx_issue_id", "1"}, {"kx_id_max", "64"}}, client);
        const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("^ID ([0-9a-f-]+)\n$")).match(reply.body);
        if (reply.status != 200 || !id.hasMatch())
            return QStringLiteral("no-id");
        server.issued.insert(name, id.captured(1));
    }
    return server.issued.value(name);
}

Reply TestMarketPrintForm::get(Server &server, const QString &path)
{
    return replyOf(httpOnce(server.php.url(path)));
}

using Fields = QList<std::pair<QString, QString>>;

// A message of the site's English script, as the page prints it.
static QString english(const char *key)
{
    return Translations::translateInLanguage("WebCommonMessages", key, QStringLiteral("en")).toHtmlEscaped();
}

// Three small teas; a field given in more replaces the one of that name.
static Fields order(const QString &type, const Fields &more = {})
{
    Fields fields{{"kx_id_order", "@A-17"},          {"kx_type_payment", type},    {"kx_lang", "en"},
                  {"kx_item_shop[]", "kx-id-s1"},    {"kx_item_product[]", "0"},   {"kx_item_options[]", "0.-1.-1"},
                  {"kx_item_quantity[]", "3"},       {"kx_first_name", "Ann"},     {"kx_last_name", "Lee"},
                  {"kx_address1", "2 Main St"},      {"kx_city", "Lyon"},          {"kx_email", "ann@buyer.test"},
                  {"kx_country_code", "BE"}};
    for (const auto &field : more) {
        bool replaced = false;
        for (auto &entry : fields) {
            if (entry.first == field.first && !replaced) {
                entry.second = field.second;
                replaced = true;
            }
        }
        if (!replaced)
            fields.append(field);
    }
    return fields;
}

// A script's answer of that status; a failure shows the answer.
#define EXPECT_STATUS(request, expected)                                                                    \
    do {                                                                                                    \
        const Reply answer_ = request;                                                                      \
        QVERIFY2(answer_.status == (expected), answerShown(answer_).constData());                                 \
    } while (false)

#define START_SERVER(server, ...)                                                                           \
    if (PhpTestServer::program().isEmpty())                                                                 \
        QSKIP("no php-cli installed");                                                                      \
    Server server;                                                                                          \
    QVERIFY(server.start(__VA_ARGS__));

void TestMarketPrintForm::orderShowsItsPaymentSection_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const QString check = english("PRINT_FORM_MESSAGE_CHECK");
    const QString wire = english("PRINT_FORM_MESSAGE_WIRE");
    QTest::newRow("check") << "check" << QStringList{check, "Seller Street 1"}
                           << QStringList{wire, "IBAN", "BANK[", "kx-paypal"};
    QTest::newRow("wire") << "wire" << QStringList{wire, "IBAN FR76 0001"}
                          << QStringList{check, "BANK[", "kx-paypal"};
    QTest::newRow("paypal") << "paypal" << QStringList{"id=\"kx-paypal\"", english("Go to Paypal site")}
                            << QStringList{check, wire, "IBAN", "BANK["};
    QTest::newRow("custom") << "custom" << QStringList{"BANK[59.97|@A-17|EUR]"}
                            << QStringList{check, wire, "IBAN", "kx-paypal"};
}

void TestMarketPrintForm::orderShowsItsPaymentSection()
{
    QFETCH(QString, type);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    START_SERVER(server, false);
    const Reply reply = post(server, order(type));
    QVERIFY2(reply.status == 200, answerShown(reply).constData());
    const QString id = issuedId(server, QStringLiteral("@A-17"));
    for (QString text : shown) {
        text.replace(QLatin1String("@A-17"), id);
        QVERIFY2(reply.body.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + reply.body));
    }
    for (const QString &text : hidden)
        QVERIFY2(!reply.body.contains(text), qPrintable(text));
    QVERIFY(reply.body.contains(QStringLiteral("<strong>%1</strong>").arg(id)));
    QVERIFY(reply.body.contains(QStringLiteral("2 Main St")));
    QCOMPARE(server.phpMessages(), QString());
    QCOMPARE(server.sentMails(), QStringList());
}

void TestMarketPrintForm::orderAmountsAreExact()
{
    START_SERVER(server, false);
    Reply reply = post(server, order(QStringLiteral("check")));
    QVERIFY2(reply.status == 200, answerShown(reply).constData());
    QVERIFY2(reply.body.contains(QStringLiteral("<td id=\"kx-total\">59.97 ")), qPrintable(reply.body));

    // Every order field printed escaped; the language must name a message script of the site.
    const QString evil = QStringLiteral("<script>x</script>");
    Fields fields{{"kx_id_order", "@A-18"}, {"kx_type_payment", "check"}, {"kx_lang", "fr"},
                  {"kx_item_shop[]", "kx-id-s1"}, {"kx_item_product[]", "1"}, {"kx_item_options[]", "-1.-1.-1"},
                  {"kx_item_quantity[]", "1"}, {"kx_item_name[]", evil}, {"kx_item_ref[]", evil}, {"kx_comment", evil},
                  {"kx_country_code", "BE"}};
    for (const char *field : {"first_name", "last_name", "company", "address1", "address2", "city", "zip", "state",
                              "country", "fiscal_code", "tva", "phone", "fax"}) {
        fields.append({QStringLiteral("kx_") + QLatin1String(field), evil});
        fields.append({QStringLiteral("kx_billing_") + QLatin1String(field), evil});
    }
    reply = post(server, fields);
    QVERIFY2(reply.status == 200, answerShown(reply).constData());
    QVERIFY(!reply.body.contains(QStringLiteral("<script>")));
    // The line shows the product as published, whatever name was posted for it, and the country
    // the one its code names.
    QCOMPARE(reply.body.count(QStringLiteral("&lt;script&gt;x&lt;/script&gt;")), 1 + 2 * 12);
    QVERIFY(reply.body.contains(QStringLiteral("Cup (C2)")));
    QVERIFY2(reply.body.contains(QStringLiteral("Envoyez votre ch\u00e8que &quot;vite&quot;")), qPrintable(reply.body));

    fields[2].second = QStringLiteral("../x");
    reply = post(server, fields);
    QVERIFY2(reply.status == 200, answerShown(reply).constData());
    QVERIFY(reply.body.contains(english("PRINT_FORM_MESSAGE_CHECK")));
    QVERIFY(!reply.body.contains(QStringLiteral("Envoyez")));
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::requestCannotChangeTheSeller()
{
    START_SERVER(server, false);
    const Reply reply = post(server, order(QStringLiteral("wire"),
                                           {{"seller_address", "Evil Street"},
                                            {"bank_account_informations", "IBAN EVIL"},
                                            {"email_paypal_account", "evil@evil.test"},
                                            {"KX_SETTINGS[bank_account_informations]", "IBAN EVIL"},
                                            {"business", "evil@evil.test"}}));
    QVERIFY2(reply.status == 200, answerShown(reply).constData());
    QVERIFY(reply.body.contains(QStringLiteral("IBAN FR76 0001")));
    QVERIFY(reply.body.contains(QStringLiteral("Seller Street 1")));
    QVERIFY(!reply.body.contains(QStringLiteral("EVIL"), Qt::CaseInsensitive));
    const Reply paypal = post(server, order(QStringLiteral("paypal"), {{"email_paypal_account", "evil@evil.test"}}));
    QVERIFY(paypal.body.contains(QStringLiteral("name=\"business\" value=\"pay@shop.test\"")));
    QVERIFY(!paypal.body.contains(QStringLiteral("evil")));
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::refusedOrders_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value"); // null: the field is left out
    QTest::addColumn<QString>("reason");
    QTest::newRow("header in the buyer's address") << "kx_email" << "a@b.c\r\nBcc: x" << "e-mail";
    QTest::newRow("order number with a slash") << "kx_id_order" << "A/17" << "order number";
    QTest::newRow("order number too long") << "kx_id_order" << QString(33, QLatin1Char('A')) << "order number";
    QTest::newRow("order number the page never gave") << "kx_id_order" << "A-17" << "order number";
    QTest::newRow("order number with a forged signature") << "kx_id_order" << "20261219-120000-123456-0badc0de"
                                                          << "order number";
    QTest::newRow("unknown payment type") << "kx_type_payment" << "cash" << "payment type";
    QTest::newRow("quantity 0") << "kx_item_quantity[]" << "0" << "cart line 1";
    QTest::newRow("quantity 10000") << "kx_item_quantity[]" << "10000" << "cart line 1";
    QTest::newRow("negative quantity") << "kx_item_quantity[]" << "-1" << "cart line 1";
    QTest::newRow("unknown shop") << "kx_item_shop[]" << "kx-id-s9" << "cart line 1";
    QTest::newRow("unknown product") << "kx_item_product[]" << "9" << "cart line 1";
    QTest::newRow("product as a word") << "kx_item_product[]" << "tea" << "cart line 1";
    QTest::newRow("product no longer sold") << "kx_item_product[]" << "2" << "cart line 1";
    QTest::newRow("option value the product lacks") << "kx_item_options[]" << "2.-1.-1" << "cart line 1";
    QTest::newRow("option the product lacks") << "kx_item_options[]" << "0.0.-1" << "cart line 1";
    QTest::newRow("option the product has, left out") << "kx_item_options[]" << "-1.-1.-1" << "cart line 1";
    QTest::newRow("options as a word") << "kx_item_options[]" << "small" << "cart line 1";
    QTest::newRow("country the shop does not serve") << "kx_country_code" << "US" << "country";
    QTest::newRow("country code in lower case") << "kx_country_code" << "fr" << "country";
    // The shop taxes France: without a country no tax would be due.
    QTest::newRow("empty country code") << "kx_country_code" << "" << "country";
    QTest::newRow("no country code") << "kx_country_code" << QString() << "country";
    QTest::newRow("billing country the shop does not serve") << "kx_billing_country_code" << "US" << "country";
}

void TestMarketPrintForm::refusedOrders()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    START_SERVER(server, true);
    Fields fields = order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_country_code", "FR"},
                                                    {"kx_country", "France"}});
    fields.removeIf([&](const std::pair<QString, QString> &entry) { return entry.first == field; });
    if (!value.isNull())
        fields.append({field, value});
    const Reply reply = post(server, fields);
    QVERIFY2(reply.status == 400, answerShown(reply).constData());
    QCOMPARE(reply.body, QStringLiteral("Invalid order: ") + reason + QLatin1Char('\n'));
    QCOMPARE(server.sentMails(), QStringList());
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::everyOptionIsChosen_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("line"); // empty: refused
    QTest::newRow("XL in red") << "2.0.-1" << "Shirt (Size: XL, Colour: Red)</td><td class=\"kx-quantity\">2</td>"
                                              "<td class=\"kx-price\">15.50 ";
    QTest::newRow("XL in blue") << "2.1.-1" << "<td class=\"kx-price\">16.00 ";
    QTest::newRow("S in red") << "0.0.-1" << "<td class=\"kx-price\">12.50 ";
    QTest::newRow("colour left out") << "2.-1.-1" << "";
    QTest::newRow("size left out") << "-1.1.-1" << "";
    QTest::newRow("both left out") << "-1.-1.-1" << "";
    QTest::newRow("a third option the shirt lacks") << "2.0.0" << "";
}

// Leaving out an option the product has would skip the price of the values chosen with it.
void TestMarketPrintForm::everyOptionIsChosen()
{
    QFETCH(QString, options);
    QFETCH(QString, line);
    START_SERVER(server, false);
    const Reply reply = post(server, order(QStringLiteral("check"), {{"kx_item_product[]", "3"},
                                                                     {"kx_item_options[]", options},
                                                                     {"kx_item_quantity[]", "2"}}));
    if (line.isEmpty()) {
        QVERIFY2(reply.status == 400, answerShown(reply).constData());
        QCOMPARE(reply.body, QStringLiteral("Invalid order: cart line 1\n"));
    } else {
        QVERIFY2(reply.status == 200, answerShown(reply).constData());
        QVERIFY2(reply.body.contains(line), qPrintable(reply.body));
    }
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::cartBoundAgreesWithPhp_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("taken");
    QTest::newRow("200 lines") << 200 << true;
    QTest::newRow("201 lines") << 201 << false;
    // Past the 1000 fields a default PHP reads: the request arrives cut short.
    QTest::newRow("300 lines") << 300 << false;
}

// The bound lies below what a default PHP reads, and a cart past it is refused by its size.
void TestMarketPrintForm::cartBoundAgreesWithPhp()
{
    QFETCH(int, lines);
    QFETCH(bool, taken);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    // As a host shows its visitors: PHP's warning of the cut request goes to the log only.
    server.ini = QStringList{QStringLiteral("display_errors=0")};
    QVERIFY(server.start(false));
    Fields fields{{"kx_id_order", "@C"}, {"kx_type_payment", "check"}, {"kx_lang", "en"}, {"kx_notify", "1"}};
    for (int i = 0; i < lines; ++i)
        fields << std::make_pair(QStringLiteral("kx_item_shop[]"), QStringLiteral("kx-id-s1"))
               << std::make_pair(QStringLiteral("kx_item_product[]"), QStringLiteral("1"))
               << std::make_pair(QStringLiteral("kx_item_options[]"), QStringLiteral("-1.-1.-1"))
               << std::make_pair(QStringLiteral("kx_item_quantity[]"), QStringLiteral("1"));
    // What the checkout posts besides the lines, every buyer's field filled.
    for (const char *field : {"first_name", "last_name", "company", "address1", "address2", "city", "zip", "state",
                              "fiscal_code", "tva", "phone", "fax"}) {
        fields.append({QStringLiteral("kx_") + QLatin1String(field), QStringLiteral("x")});
        fields.append({QStringLiteral("kx_billing_") + QLatin1String(field), QStringLiteral("y")});
    }
    fields << std::make_pair(QStringLiteral("kx_country_code"), QStringLiteral("BE"))
           << std::make_pair(QStringLiteral("kx_billing_country_code"), QStringLiteral("DE"))
           << std::make_pair(QStringLiteral("kx_promo_code"), QString())
           << std::make_pair(QStringLiteral("kx_email"), QStringLiteral("ann@buyer.test"))
           << std::make_pair(QStringLiteral("kx_comment"), QStringLiteral("c"));
    const Reply reply = post(server, fields);
    if (taken) {
        QVERIFY2(reply.status == 200, answerShown(reply).constData());
        QVERIFY2(reply.body.contains(QStringLiteral("\"total\":30000000}")), qPrintable(reply.body));
        QCOMPARE(server.sentMails().size(), 1);
        QCOMPARE(server.phpMessages(), QString());
    } else {
        QVERIFY2(reply.status == 400, answerShown(reply).constData());
        QCOMPARE(reply.body, QStringLiteral("Invalid order: cart size\n"));
        QCOMPARE(server.sentMails(), QStringList());
        QCOMPARE(server.phpMessages().contains(QStringLiteral("max_input_vars")), lines > 250);
    }
}

void TestMarketPrintForm::notificationIsMailedOnce_data()
{
    QTest::addColumn<bool>("copyToBuyer");
    QTest::addColumn<QString>("notification");
    QTest::addColumn<QStringList>("recipients");
    QTest::newRow("no copy") << false << "orders@shop.test" << QStringList{"orders@shop.test"};
    QTest::newRow("copy to the buyer") << true << "orders@shop.test"
                                       << QStringList{"ann@buyer.test", "orders@shop.test"};
    // The settings may hold an address that was never checked.
    QTest::newRow("notification address with a header") << true << "orders@shop.test\r\nBcc: x@evil.test"
                                                         << QStringList();
    QTest::newRow("notification address that is none") << true << "orders at shop" << QStringList();
}

void TestMarketPrintForm::notificationIsMailedOnce()
{
    QFETCH(bool, copyToBuyer);
    QFETCH(QString, notification);
    QFETCH(QStringList, recipients);
    START_SERVER(server, copyToBuyer, notification);
    const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"},
                                                                      {"email_market_notification", "evil@evil.test"}}));
    QVERIFY2(notify.status == (recipients.isEmpty() ? 500 : 200), answerShown(notify).constData());
    QCOMPARE(notify.body.section(QLatin1Char('\n'), 0, 0), recipients.isEmpty() ? QStringLiteral("NOT SENT") : QStringLiteral("OK"));
    // Showing the order, and showing it again, sends nothing.
    for (int shown = 0; shown < 2; ++shown)
        EXPECT_STATUS(post(server, order(QStringLiteral("check"))), 200);

    const QStringList mails = server.sentMails();
    QStringList sentTo;
    for (const QString &mail : mails) {
        const QRegularExpressionMatch to = QRegularExpression(QStringLiteral("(?m)^To: (.*)$")).match(mail);
        sentTo.append(to.captured(1).trimmed());
        QVERIFY(!mail.contains(QStringLiteral("evil")));
        QVERIFY2(mail.contains(QStringLiteral("3 x Tea (Size: S) (T1) @ 19.99 = 59.97")), qPrintable(mail));
    }
    sentTo.sort();
    QCOMPARE(sentTo, recipients);
    for (const QString &mail : mails) {
        if (mail.contains(QStringLiteral("To: orders@shop.test")))
            QVERIFY(mail.contains(QStringLiteral("Reply-To: ann@buyer.test")));
    }
    QCOMPARE(server.phpMessages(), QString());
}

// The first mail to that address; a Reply-To naming it does not count.
static QString mailTo(const QStringList &mails, const QString &address)
{
    return mails.filter(QRegularExpression(QStringLiteral("(?m)^To: ") + QRegularExpression::escape(address))).value(0);
}

// Who each mail went to, in the order they were sent, with the order number of its subject.
static QStringList recipientsAndOrders(const QStringList &mails)
{
    QStringList sent;
    for (const QString &mail : mails) {
        const QString to = QRegularExpression(QStringLiteral("(?m)^To: (.*)$")).match(mail).captured(1).trimmed();
        const QString subject = QRegularExpression(QStringLiteral("(?m)^Subject: (.*)$")).match(mail).captured(1).trimmed();
        const QRegularExpressionMatch word = QRegularExpression(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?=")).match(subject);
        const QString order = QString::fromUtf8(QByteArray::fromBase64(word.captured(1).toLatin1())).section(QLatin1Char(' '), -1);
        sent.append(to + QLatin1Char(' ') + order);
    }
    sent.sort();
    return sent;
}

// One number, one order: a repeat with another cart and buyer is refused and mails nobody; a
// refused order leaves its number unused.
void TestMarketPrintForm::orderNumberIsUsedOnce()
{
    START_SERVER(server, true);
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}})), 200);
    const Reply again = post(server, order(QStringLiteral("wire"), {{"kx_notify", "1"}, {"kx_item_quantity[]", "9"},
                                                                    {"kx_email", "other@else.test"}}));
    QVERIFY2(again.status == 400, answerShown(again).constData());
    QCOMPARE(again.body, QStringLiteral("Invalid order: order number used\n"));
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@B"},
                                                          {"kx_item_product[]", "2"}})), 400);
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@B"}})), 200);
    // The number still shows its order for printing.
    EXPECT_STATUS(post(server, order(QStringLiteral("check"))), 200);

    const QString a = issuedId(server, QStringLiteral("@A-17"));
    const QString b = issuedId(server, QStringLiteral("@B"));
    QStringList expected{"ann@buyer.test " + a, "ann@buyer.test " + b, "orders@shop.test " + a, "orders@shop.test " + b};
    expected.sort();
    QCOMPARE(recipientsAndOrders(server.sentMails()), expected);
    for (const QString &mail : server.sentMails())
        QVERIFY(!mail.contains(QStringLiteral("other@else.test")) && !mail.contains(QStringLiteral("9 x")));

    // Kept in the site's private folder, where nothing shows when requested and no address is kept.
    const QDir folder(server.site.filePath(QStringLiteral("tessaline_private")));
    // The products, the numbers given, the numbers used, the notifications and copies of each
    // client, the site's key and the lock it is made under.
    const QStringList kept = folder.entryList(QDir::Files);
    QCOMPARE(kept.size(), 7);
    for (const QString &name : kept) {
        QVERIFY2(name.endsWith(QLatin1String(".php")), qPrintable(name));
        QVERIFY(!readBytes(folder.filePath(name)).contains("127.0.0.1"));
        const Reply served = get(server, QStringLiteral("tessaline_private/") + name);
        QVERIFY2(served.status == 200, answerShown(served).constData());
        QCOMPARE(served.body, QString());
    }
    QVERIFY(readBytes(folder.filePath(kept.filter(QStringLiteral("notify")).value(0))).contains(b.toLatin1()));
    QCOMPARE(server.phpMessages(), QString());
}

// The copy goes to whatever address the request names: it holds the order as the shop priced
// it, and no text of the request. The seller reads the buyer's details and comment; every
// country is the one its code names.
void TestMarketPrintForm::buyerCopyHoldsNoTextOfTheRequest()
{
    START_SERVER(server, true);
    const Reply notify = post(server, order(QStringLiteral("check"),
                                            {{"kx_notify", "1"}, {"kx_country_code", "FR"}, {"kx_country", "Freedonia"},
                                             {"kx_billing_first_name", "Bob"}, {"kx_billing_country_code", "DE"},
                                             {"kx_billing_country", "Sylvania"}, {"kx_company", "Visit evil.test"},
                                             {"kx_comment", "Visit evil.test now"}}));
    QVERIFY2(notify.status == 200, answerShown(notify).constData());
    const QStringList mails = server.sentMails();
    QCOMPARE(mails.size(), 2);
    const QString seller = mailTo(mails, QStringLiteral("orders@shop.test"));
    // The copy's text, its headers left out.
    const QString copy = mailTo(mails, QStringLiteral("ann@buyer.test")).section(QRegularExpression(QStringLiteral("\r?\n\r?\n")), 1);
    for (const char *text : {"3 x Tea (Size: S) (T1) @ 19.99 = 59.97", "Extra Tax: 11.99", "Total: 71.96 EUR"}) {
        QVERIFY2(seller.contains(QLatin1String(text)), text);
        QVERIFY2(copy.contains(QLatin1String(text)), text);
    }
    for (const char *text : {"Ann Lee", "Visit evil.test", "Visit evil.test now", "2 Main St", "Lyon", "France", "Bob",
                             "Germany"})
        QVERIFY2(seller.contains(QLatin1String(text)), text);
    QVERIFY(copy.contains(QStringLiteral("France")));
    for (const char *text : {"Ann", "Lee", "evil", "Main St", "Lyon", "Bob", "Germany", "Freedonia", "Sylvania"})
        QVERIFY2(!copy.contains(QLatin1String(text)), text);
    QVERIFY(!seller.contains(QStringLiteral("Freedonia")) && !seller.contains(QStringLiteral("Sylvania")));

    const Reply shown = post(server, order(QStringLiteral("check"), {{"kx_country_code", "FR"}, {"kx_country", "Freedonia"}}));
    QVERIFY(shown.body.contains(QStringLiteral("France")) && !shown.body.contains(QStringLiteral("Freedonia")));
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::buyerTextsAreBounded_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("bytes"); // of each field named
    QTest::addColumn<QString>("reason"); // empty: taken
    QTest::newRow("a field of 2 MB") << QStringList{"kx_first_name"} << 2000000 << "too long: kx_first_name";
    QTest::newRow("a field past the bound") << QStringList{"kx_billing_city"} << 20001 << "too long: kx_billing_city";
    QTest::newRow("a comment past the bound") << QStringList{"kx_comment"} << 20001 << "too long: kx_comment";
    QTest::newRow("three fields at the bound") << QStringList{"kx_first_name", "kx_address1", "kx_comment"} << 20000
                                               << "too long";
    QTest::newRow("two fields at the bound") << QStringList{"kx_first_name", "kx_comment"} << 20000 << "";
}

// Every buyer's field and all of them together are bounded; what is taken reaches the seller
// in lines of at most 998 characters, no character cut.
void TestMarketPrintForm::buyerTextsAreBounded()
{
    QFETCH(QStringList, fields);
    QFETCH(int, bytes);
    QFETCH(QString, reason);
    START_SERVER(server, true);
    // Two-byte letters, so that a fold could fall inside one.
    const QString text = QString(bytes / 2, QChar(0xe9)) + (bytes % 2 ? QStringLiteral("x") : QString());
    Fields more{{"kx_notify", "1"}};
    for (const QString &field : fields)
        more.append({field, text});
    const Reply notify = post(server, order(QStringLiteral("check"), more));
    if (!reason.isEmpty()) {
        QVERIFY2(notify.status == 400, answerShown(notify).constData());
        QCOMPARE(notify.body, QStringLiteral("Invalid order: ") + reason + QLatin1Char('\n'));
        QCOMPARE(server.sentMails(), QStringList());
        return;
    }
    QVERIFY2(notify.status == 200, answerShown(notify).constData());
    const QStringList mails = server.sentMails();
    QCOMPARE(mails.size(), 2);
    for (const QString &mail : mails) {
        for (const QString &line : mail.split(QLatin1Char('\n')))
            QVERIFY2(line.toUtf8().size() <= 998, qPrintable(QString::number(line.toUtf8().size())));
        QVERIFY(!mail.contains(QChar(QChar::ReplacementCharacter)));
    }
    // The name on the shipping and the billing address, then the comment; none of it in the copy.
    QCOMPARE(mailTo(mails, QStringLiteral("orders@shop.test")).count(QChar(0xe9)), 3 * bytes / 2);
    QCOMPARE(mailTo(mails, QStringLiteral("ann@buyer.test")).count(QChar(0xe9)), 0);
    QCOMPARE(server.phpMessages(), QString());
}

// Order numbers that the page did not give mail nobody, however many.
void TestMarketPrintForm::forgedOrderNumbersMailNobody()
{
    START_SERVER(server, true);
    const QString issued = issuedId(server, QStringLiteral("@real"));
    for (int i = 0; i < 20; ++i) {
        QString forged = issued;
        // Another time or number under the same signature, or a signature of its own.
        if (i % 2)
            forged.replace(16, 6, QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
        else
            forged.replace(forged.size() - 8, 8, QStringLiteral("%1").arg(i, 8, 16, QLatin1Char('0')));
        const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", forged},
                                                                          {"kx_email", QStringLiteral("stranger%1@else.test").arg(i)}}));
        QVERIFY2(notify.status == 400, answerShown(notify).constData());
        QCOMPARE(notify.body, QStringLiteral("Invalid order: order number\n"));
    }
    QCOMPARE(server.sentMails(), QStringList());
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@real"}})), 200);
    QCOMPARE(server.sentMails().size(), 2);
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::alteredAmountsAreIgnored_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QStringList>("page");
    QTest::addColumn<QStringList>("mail");
    QTest::addColumn<QStringList>("paypal");
    QTest::addColumn<QString>("amounts");
    // Two large teas at 24.50, the code's 10 % off, shipping below 50 and to Germany, tax in France.
    QTest::newRow("Germany") << "DE" << QStringList{"<td class=\"kx-price\">24.50 ", "<td id=\"kx-total\">51.50 "}
                             << QStringList{"2 x Tea (Size: M) (T1) @ 24.50 = 49.00", "Shipping amount: 7.40",
                                            "Promotion: -4.90", "Total: 51.50 EUR"}
                             << QStringList{"name=\"amount_1\" value=\"24.50\"", "name=\"quantity_1\" value=\"2\"",
                                            "name=\"handling_cart\" value=\"7.40\"",
                                            "name=\"discount_amount_cart\" value=\"4.90\""}
                             << "{\"lines\":[2450],\"subtotal\":4900,\"shipping\":740,\"tax\":0,\"promotion\":490,\"total\":5150}";
    QTest::newRow("France") << "FR" << QStringList{"<td id=\"kx-total\">57.82 "}
                            << QStringList{"Shipping amount: 4.90", "Extra Tax: 8.82", "Promotion: -4.90",
                                           "Total: 57.82 EUR"}
                            << QStringList{"name=\"handling_cart\" value=\"4.90\"", "name=\"tax_cart\" value=\"8.82\""}
                            << "{\"lines\":[2450],\"subtotal\":4900,\"shipping\":490,\"tax\":882,\"promotion\":490,\"total\":5782}";
}

// Prices, shipping, tax and promotion come from what the site published: amounts in the request
// change nothing on the page, in the mail or in what PayPal is handed.
void TestMarketPrintForm::alteredAmountsAreIgnored()
{
    QFETCH(QString, country);
    QFETCH(QStringList, page);
    QFETCH(QStringList, mail);
    QFETCH(QStringList, paypal);
    QFETCH(QString, amounts);
    START_SERVER(server, false);
    const Fields altered{{"kx_item_options[]", "1.-1.-1"}, {"kx_item_quantity[]", "2"}, {"kx_country_code", country},
                         {"kx_promo_code", " summer "}, {"kx_item_price[]", "0.01"}, {"kx_item_name[]", "Gift"},
                         {"kx_shipping", "0.01"}, {"kx_tax", "0.01"}, {"kx_promotion", "49"}, {"amount_1", "0.01"}};
    const Reply notify = post(server, order(QStringLiteral("check"), Fields(altered) << std::make_pair(QStringLiteral("kx_notify"), QStringLiteral("1"))));
    QVERIFY2(notify.status == 200, qPrintable(notify.body));
    QCOMPARE(notify.body, QStringLiteral("OK\n") + amounts + QLatin1Char('\n'));
    const QStringList mails = server.sentMails();
    QCOMPARE(mails.size(), 1);
    for (const QString &line : mail)
        QVERIFY2(mails.first().contains(line), qPrintable(line + QStringLiteral(" missing in:\n") + mails.first()));
    QVERIFY(!mails.first().contains(QStringLiteral("0.01")) && !mails.first().contains(QStringLiteral("Gift")));

    for (const char *type : {"check", "paypal"}) {
        const Reply shown = post(server, order(QLatin1String(type), altered));
        QVERIFY2(shown.status == 200, answerShown(shown).constData());
        for (const QString &text : type == QLatin1String("check") ? page : paypal)
            QVERIFY2(shown.body.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + shown.body));
        QVERIFY(!shown.body.contains(QStringLiteral("0.01")) && !shown.body.contains(QStringLiteral("Gift")));
    }
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::burstsFromOneAddressAreRefused()
{
    START_SERVER(server, false);
    // Numbers: five for one client, then refused.
    for (int i = 0; i < 5; ++i)
        QVERIFY(issuedId(server, QStringLiteral("@B-%1").arg(i)).contains(QLatin1Char('-')));
    const Reply sixth = post(server, {{"kx_issue_id", "1"}});
    QVERIFY2(sixth.status == 429, answerShown(sixth).constData());
    QCOMPARE(sixth.body, QStringLiteral("Too many orders\n"));
    // Notifications: five from one client, whoever got the numbers.
    const QString other = issuedId(server, QStringLiteral("@other"), QStringLiteral("127.0.0.2"));
    for (int i = 0; i < 5; ++i) {
        const Reply notify = post(server, order(QStringLiteral("check"),
                                                {{"kx_notify", "1"}, {"kx_id_order", QStringLiteral("@B-%1").arg(i)}}));
        QVERIFY2(notify.status == 200, answerShown(notify).constData());
    }
    const Reply burst = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", other}}));
    QVERIFY2(burst.status == 429, answerShown(burst).constData());
    QCOMPARE(burst.body, QStringLiteral("Too many orders\n"));
    QCOMPARE(server.sentMails().size(), 5);
    // The other client's number is unused, and the other client may still be heard.
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", other}}),
                  QStringLiteral("127.0.0.2")), 200);
    // Showing an order is no notification.
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_id_order", "@B-0"}})), 200);
    QCOMPARE(server.phpMessages(), QString());
}

// Twenty strangers at every bound: each takes the numbers it may, and the mails stay within the
// budget: one per number to the shop, and the site's copies for the buyers, counted from each
// client's first. A new client still gets its first number and its order is taken, told that no
// copy was mailed; a known client past the site's bound of numbers is told it is the site's.
void TestMarketPrintForm::mailBudgetAcrossClients()
{
    START_SERVER(server, true);
    const QString field(10000, QChar(0xe9));
    int refusedOwn = 0;
    for (int c = 0; c < 20; ++c) {
        const QString client = QStringLiteral("127.0.0.%1").arg(c + 2);
        for (int n = 0; n < 5; ++n)
            QVERIFY(issuedId(server, QStringLiteral("@%1-%2").arg(c).arg(n), client).contains(QLatin1Char('-')));
        const Reply more = post(server, {{"kx_issue_id", "1"}}, client);
        QVERIFY2(more.status == 429, answerShown(more).constData());
        refusedOwn += more.body == QLatin1String("Too many orders\n");
    }
    QCOMPARE(refusedOwn, 20);
    int notCopied = 0;
    // Past the site's bound a new client still gets its first number, and its second is the site's.
    QVERIFY(issuedId(server, QStringLiteral("@new"), QStringLiteral("127.0.0.99")).contains(QLatin1Char('-')));
    const Reply site = post(server, {{"kx_issue_id", "1"}}, QStringLiteral("127.0.0.99"));
    QVERIFY2(site.status == 429, answerShown(site).constData());
    QCOMPARE(site.body, QStringLiteral("Too many orders for the site\n"));

    for (int c = 0; c < 20; ++c) {
        const QString client = QStringLiteral("127.0.0.%1").arg(c + 2);
        for (int n = 0; n < 5; ++n) {
            const Reply notify = post(server, order(QStringLiteral("check"),
                                                    {{"kx_notify", "1"}, {"kx_id_order", QStringLiteral("@%1-%2").arg(c).arg(n)},
                                                     {"kx_email", QStringLiteral("stranger%1.%2@else.test").arg(c).arg(n)},
                                                     {"kx_first_name", field}, {"kx_comment", field}}),
                                      client);
            QVERIFY2(notify.status == 200, answerShown(notify).constData());
            notCopied += notify.body.contains(QLatin1String("\"copy\":false"));
        }
    }
    // Three copies for each of the first clients until the site's 20 are spent, and none after:
    // the buyer of every other order is told none was mailed.
    QCOMPARE(notCopied, 80);
    const Reply newcomer = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@new"},
                                                                        {"kx_email", "real@buyer.test"}}),
                                QStringLiteral("127.0.0.99"));
    QVERIFY2(newcomer.status == 200, answerShown(newcomer).constData());
    QVERIFY2(newcomer.body.contains(QLatin1String("\"copy\":false")), qPrintable(newcomer.body));
    const QStringList mails = server.sentMails();
    QCOMPARE(mails.filter(QRegularExpression(QStringLiteral("(?m)^To: orders@shop.test"))).size(), 101);
    const QStringList copies = mails.filter(QRegularExpression(QStringLiteral("(?m)^To: stranger")));
    QCOMPARE(copies.size(), 20);
    QCOMPARE(mails.filter(QRegularExpression(QStringLiteral("(?m)^To: real@buyer.test"))).size(), 0);
    QCOMPARE(mails.size(), 121);
    // At most three copies for one client's orders.
    QMap<QString, int> perClient;
    for (const QString &copy : copies)
        ++perClient[QRegularExpression(QStringLiteral("stranger(\\d+)\\.")).match(copy).captured(1)];
    for (const int count : perClient)
        QVERIFY(count <= 3);
    for (const QString &mail : mails) {
        for (const QString &line : mail.split(QLatin1Char('\n')))
            QVERIFY(line.toUtf8().size() <= 998);
    }
    QCOMPARE(server.phpMessages(), QString());
}

// One stranger's address in 300 orders from 300 clients: every order is taken and the shop told
// of each, and that address gets no more than the site's copies of an hour, the copy an ordinary
// buyer got before them counted.
void TestMarketPrintForm::copiesToOneAddressAreBounded()
{
    START_SERVER(server, true);
    const Reply ordinary = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}}));
    QVERIFY2(ordinary.status == 200, answerShown(ordinary).constData());
    QVERIFY2(ordinary.body.contains(QLatin1String("\"copy\":true")), qPrintable(ordinary.body));
    int notCopied = 0;
    for (int c = 0; c < 300; ++c) {
        const QString client = QStringLiteral("127.0.%1.%2").arg(10 + c / 200).arg(1 + c % 200);
        const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"},
                                                                          {"kx_id_order", QStringLiteral("@v%1").arg(c)},
                                                                          {"kx_email", "victim@example.test"}}),
                                  client);
        QVERIFY2(notify.status == 200 && notify.body.startsWith(QLatin1String("OK\n")), qPrintable(notify.body));
        notCopied += notify.body.contains(QLatin1String("\"copy\":false"));
        // The server's log is read as it goes, or its pipe fills and the server waits.
        server.php.log();
    }
    const QStringList mails = server.sentMails();
    QCOMPARE(mails.filter(QRegularExpression(QStringLiteral("(?m)^To: orders@shop.test"))).size(), 301);
    QCOMPARE(mails.filter(QRegularExpression(QStringLiteral("(?m)^To: ann@buyer.test"))).size(), 1);
    QCOMPARE(mails.filter(QRegularExpression(QStringLiteral("(?m)^To: victim@example.test"))).size(), 19);
    QCOMPARE(notCopied, 300 - 19);
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::floodedState_data()
{
    QTest::addColumn<bool>("promotion");
    QTest::addColumn<int>("clients");
    // How long ago they asked, in seconds.
    QTest::addColumn<int>("age");
    for (const bool promotion : {false, true}) {
        const char *asked = promotion ? "promotion check" : "order number";
        QTest::addRow("%s, at its bound", asked) << promotion << 19000 << 30;
        QTest::addRow("%s, 100,000 clients", asked) << promotion << 100000 << 30;
        QTest::addRow("%s, 300,000 clients", asked) << promotion << 300000 << 30;
        QTest::addRow("%s, 100,000 clients ten minutes ago", asked) << promotion << 100000 << 700;
    }
}

// The state of order numbers, or of guesses, as thousands of clients left it, in a PHP of 32 MB:
// a new client gets its number, or its wrong code and its right one told apart, without a
// message in the server's log; the state is then within its bound, and what no longer counted
// is gone at the first request.
void TestMarketPrintForm::floodedState()
{
    QFETCH(bool, promotion);
    QFETCH(int, clients);
    QFETCH(int, age);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    server.ini = {QStringLiteral("memory_limit=32M")};
    QVERIFY(server.start(false));
    const QString state = stateFilePath(server.site.path(), promotion ? QStringLiteral("kx_guesses")
                                                                      : QStringLiteral("kx_market_issued"));
    const qint64 then = QDateTime::currentSecsSinceEpoch() - age;
    QVERIFY(writeFileBytes(state, stateEntries(promotion ? "promo" : "issued", clients, then)));
    const QByteArray old = ' ' + QByteArray::number(then) + '\n';
    if (promotion) {
        const Reply wrong = post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", "WINTER"}});
        QVERIFY2(wrong.status == 200, answerShown(wrong).constData());
        QCOMPARE(wrong.body, QStringLiteral("NO PROMO\n"));
        QCOMPARE(fileBytes(state).contains(old), age < 600 && clients < 100000);
        const Reply right = post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", "summer10"}});
        QVERIFY2(right.status == 200, answerShown(right).constData());
        QCOMPARE(right.body, QStringLiteral("PROMO 12.5\n"));
    } else {
        const Reply number = post(server, {{"kx_issue_id", "1"}, {"kx_id_max", "64"}});
        QVERIFY2(number.status == 200, answerShown(number).constData());
        QVERIFY2(QRegularExpression(QStringLiteral("^ID [0-9a-f-]+\n$")).match(number.body).hasMatch(), qPrintable(number.body));
        QCOMPARE(fileBytes(state).contains(old), age < 600 && clients < 100000);
    }
    QVERIFY(QFileInfo(state).size() <= kStateFileBound);
    QCOMPARE(server.phpMessages(), QString());
}

// The copies to one address, a client's own bounds and a used number, then a flood of order
// numbers from new clients that takes their state past its bound, in a PHP of 32 MB: no bound on
// mail is reset. Every order is still taken, numbered and the shop told.
void TestMarketPrintForm::floodLeavesMailBounds()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    server.ini = {QStringLiteral("memory_limit=32M")};
    QVERIFY(server.start(true));
    const QString victim = QStringLiteral("victim@example.test");
    const QString own = QStringLiteral("127.0.0.2");
    const QString once = QStringLiteral("127.0.0.3");
    const auto notify = [&](const QString &id, const QString &client) {
        return post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", id}, {"kx_email", victim}}),
                    client);
    };
    for (int n = 0; n < 3; ++n) {
        const Reply copied = notify(QStringLiteral("@own%1").arg(n), own);
        QVERIFY2(copied.status == 200 && copied.body.contains(QLatin1String("\"copy\":true")), qPrintable(copied.body));
    }
    QVERIFY(notify(QStringLiteral("@once"), once).body.contains(QLatin1String("\"copy\":true")));
    // Past the site's bound of numbers a known client gets no more: those it posts later are given now.
    for (int n = 3; n < 5; ++n)
        QVERIFY(issuedId(server, QStringLiteral("@own%1").arg(n), own).contains(QLatin1Char('-')));

    // The numbers' state as new clients leave it, a step below its bound, and 300 more of them.
    const QString issued = stateFilePath(server.site.path(), QStringLiteral("kx_market_issued"));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 entry = stateEntries("issued", 1, now).size() - 15;
    QVERIFY(writeFileBytes(issued, stateEntries("issued", int((kStateFileBound - 15) / entry) - 150, now)));
    for (int c = 0; c < 300; ++c) {
        const Reply number = post(server, {{"kx_issue_id", "1"}}, QStringLiteral("127.0.%1.%2").arg(20 + c / 200).arg(1 + c % 200));
        QVERIFY2(number.status == 200 && number.body.startsWith(QLatin1String("ID ")), qPrintable(number.body));
        server.php.log();
    }
    // Rewritten to its newest half on the way.
    QVERIFY2(QFileInfo(issued).size() < kStateFileBound / 2 + 300 * entry, qPrintable(QString::number(QFileInfo(issued).size())));

    const Reply again = notify(QStringLiteral("@once"), once);
    QVERIFY2(again.status == 400, answerShown(again).constData());
    QCOMPARE(again.body, QStringLiteral("Invalid order: order number used\n"));
    // The client's own bounds: no fourth copy, no sixth notification.
    for (int n = 3; n < 5; ++n) {
        const Reply uncopied = notify(QStringLiteral("@own%1").arg(n), own);
        QVERIFY2(uncopied.status == 200 && uncopied.body.contains(QLatin1String("\"copy\":false")), qPrintable(uncopied.body));
    }
    const Reply sixth = notify(issuedId(server, QStringLiteral("@lent"), QStringLiteral("127.0.0.4")), own);
    QVERIFY2(sixth.status == 429, answerShown(sixth).constData());
    QCOMPARE(sixth.body, QStringLiteral("Too many orders\n"));
    // New clients get what is left of the site's 20 copies, and then none.
    int copied = 0;
    for (int c = 0; c < 46; ++c) {
        const Reply taken = notify(QStringLiteral("@v%1").arg(c), QStringLiteral("127.0.30.%1").arg(c + 1));
        QVERIFY2(taken.status == 200 && taken.body.startsWith(QLatin1String("OK\n")), qPrintable(taken.body));
        copied += taken.body.contains(QLatin1String("\"copy\":true"));
    }
    QCOMPARE(copied, 16);
    const Reply shown = post(server, order(QStringLiteral("check"), {{"kx_id_order", "@v45"}}), QStringLiteral("127.0.30.46"));
    QVERIFY2(shown.status == 200, answerShown(shown).constData());
    QVERIFY(shown.body.contains(issuedId(server, QStringLiteral("@v45"), QStringLiteral("127.0.30.46"))));

    const QStringList mails = server.sentMails();
    QCOMPARE(mails.filter(QRegularExpression(QStringLiteral("(?m)^To: victim@example.test"))).size(), 20);
    QCOMPARE(mails.filter(QRegularExpression(QStringLiteral("(?m)^To: orders@shop.test"))).size(), 3 + 1 + 2 + 46);
    const QString used = issuedId(server, QStringLiteral("@once"), once);
    QCOMPARE(recipientsAndOrders(mails).filter(QLatin1Char(' ') + used).size(), 2);
    const QDir folder(server.site.filePath(QStringLiteral("tessaline_private")));
    for (const QString &name : folder.entryList(QDir::Files))
        QVERIFY2(QFileInfo(folder.filePath(name)).size() <= kStateFileBound, qPrintable(name));
    QCOMPARE(server.phpMessages(), QString());
}

// The state an earlier version kept every kind in: its used numbers stay used, and the other
// kinds, kept apart now, start over.
void TestMarketPrintForm::usedNumbersOfAnEarlierVersion()
{
    START_SERVER(server, true);
    const QString used = issuedId(server, QStringLiteral("@old"));
    const QByteArray now = QByteArray::number(QDateTime::currentSecsSinceEpoch() - 60);
    const QByteArray client(32, 'c');
    const QString state = stateFilePath(server.site.path(), QStringLiteral("kx_market_notify"));
    QVERIFY(writeFileBytes(state, "<?php exit; ?>\nissued " + client + ' ' + now + "\nhits " + client + ' ' + now + "\nids "
                                      + used.toLatin1() + ' ' + now + "\ncopies " + client + ' ' + now + '\n'));
    const Reply again = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@old"}}));
    QVERIFY2(again.status == 400, answerShown(again).constData());
    QCOMPARE(again.body, QStringLiteral("Invalid order: order number used\n"));
    QCOMPARE(server.sentMails().size(), 0);
    const Reply next = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@new"}}));
    QVERIFY2(next.status == 200 && next.body.contains(QLatin1String("\"copy\":true")), qPrintable(next.body));
    QCOMPARE(server.sentMails().size(), 2);
    QVERIFY(fileBytes(state).contains("ids " + used.toLatin1() + ' '));
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::fullMailState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    // How long ago the entries were written, in seconds.
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("copied");
    // Whether the entries count no more.
    QTest::addColumn<bool>("expired");
    // The shop's own notifications and used numbers let their oldest entries go: a new client
    // is always heard.
    QTest::newRow("used numbers of a day") << "kx_market_notify" << QByteArray("ids") << 3600 << true << false;
    QTest::newRow("used numbers past their day") << "kx_market_notify" << QByteArray("ids") << 87100 << true << true;
    QTest::newRow("notifications of ten minutes") << "kx_market_hits" << QByteArray("hits") << 30 << true << false;
    QTest::newRow("notifications past ten minutes") << "kx_market_hits" << QByteArray("hits") << 700 << true << true;
    QTest::newRow("copies of an hour") << "kx_market_copies" << QByteArray("copies") << 30 << false << false;
    QTest::newRow("copies past an hour") << "kx_market_copies" << QByteArray("copies") << 3700 << true << true;
}

// A state of the order form's mail, full of entries of other clients: the order is taken and the
// shop told, and a buyer's copy that would not fit is not mailed; the shop's own states let their
// oldest entries go. Entries that no longer count make room.
void TestMarketPrintForm::fullMailState()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(int, age);
    QFETCH(bool, copied);
    QFETCH(bool, expired);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    server.ini = {QStringLiteral("memory_limit=32M")};
    QVERIFY(server.start(true));
    const QString state = stateFilePath(server.site.path(), name);
    const qint64 entry = stateEntries(kind, 1, 0).size() - 15 + 9;
    QVERIFY(writeFileBytes(state, stateEntries(kind, int((kStateFileBound - 15) / entry), QDateTime::currentSecsSinceEpoch() - age)));
    const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}}));
    QVERIFY2(notify.status == 200 && notify.body.startsWith(QLatin1String("OK\n")), answerShown(notify).constData());
    QVERIFY2(notify.body.contains(copied ? QLatin1String("\"copy\":true") : QLatin1String("\"copy\":false")),
             answerShown(notify).constData());
    QCOMPARE(server.sentMails().size(), 1 + int(copied));
    EXPECT_STATUS(post(server, order(QStringLiteral("check"))), 200);
    QVERIFY(QFileInfo(state).size() <= kStateFileBound);
    if (expired)
        QVERIFY(QFileInfo(state).size() < 1000);
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::stateInPlaceOfFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    for (const char *name : {"kx_market_issued", "kx_market_notify", "kx_market_hits", "kx_market_copies", "kx_guesses",
                             "kx_site_secret"}) {
        QTest::addRow("folder at %s", name) << QString::fromLatin1(name) << true;
        QTest::addRow("%s unreadable", name) << QString::fromLatin1(name) << false;
    }
}

// A folder, or a file of mode 000, in the place of a state file: a new buyer gets a number, a
// right code is priced, the order is notified once with its copy, and a wrong code and a used
// number are still refused. A state that cannot take its place is kept in the server's
// temporary folder.
void TestMarketPrintForm::stateInPlaceOfFile()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    QTemporaryDir temporary;
    server.ini = {QStringLiteral("memory_limit=32M"), QStringLiteral("sys_temp_dir=") + temporary.path()};
    QVERIFY(server.start(true));
    const QString state = stateFilePath(server.site.path(), name);
    if (folder) {
        QVERIFY(QDir().mkpath(state));
    } else {
        QVERIFY(writeFileBytes(state, "<?php exit; ?>\n"));
        QVERIFY(QFile::setPermissions(state, QFileDevice::Permissions()));
    }
    const Reply number = post(server, {{"kx_issue_id", "1"}});
    QVERIFY2(number.status == 200, answerShown(number).constData());
    QVERIFY2(number.body.startsWith(QLatin1String("ID ")), qPrintable(number.body));
    QCOMPARE(post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", "summer10"}}).body, QStringLiteral("PROMO 12.5\n"));
    const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}}));
    QVERIFY2(notify.status == 200 && notify.body.contains(QLatin1String("\"copy\":true")), qPrintable(notify.body));
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}})), 400);
    QCOMPARE(server.sentMails().size(), 2);
    EXPECT_STATUS(post(server, order(QStringLiteral("check"))), 200);
    // Kept where other users of the host cannot read it.
    if (folder) {
        const QFileInfo kept(temporary.filePath(QFileInfo(state).fileName()));
        QVERIFY(kept.isFile());
        QCOMPARE(kept.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }
    QCOMPARE(server.phpMessages(), QString());
}

// A guesser's eight wrong codes, then wrong codes and keys of many networks, eight of each a
// network: keys never push codes out, and the guesser is still past its bound while fewer than
// 1,300 networks came after it. The codes' state is built as the networks left it, the key's at
// its bound; the last few hundred guesses are the scripts' own.
void TestMarketPrintForm::codesAndKeysGuessedTogether()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("tessaline_private")));
    QVERIFY(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/runtime/php/private_state.php"),
                        folder.filePath(QStringLiteral("private_state.php"))));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 entry = stateEntries("promo", 1, now).size() - 15;
    // Older codes fill the file so that the last guesses take it past its bound.
    const int newer = 1290 * 8 - 25 * 8;
    const int older = int((kStateFileBound - 15) / entry) - 8 - newer - 100;
    const QByteArray guard = "<?php exit; ?>\n";
    QByteArray codes = stateEntries("promo", older, now - 60);
    // The guesser's own eight.
    codes += QByteArray("promo " + QByteArray(32, 'd') + ' ' + QByteArray::number(now - 50) + '\n').repeated(8);
    codes += stateEntries("promo", newer, now - 40).mid(guard.size()).replace("promo cccc", "promo eeee");
    QVERIFY(writeFileBytes(stateFilePath(folder.path(), QStringLiteral("kx_guesses")), codes));
    QVERIFY(writeFileBytes(stateFilePath(folder.path(), QStringLiteral("kx_moderation_guesses")),
                           stateEntries("moderation", int((kStateFileBound - 15) / (entry + 5)), now - 40)));
    QVERIFY(writeFileBytes(folder.filePath(QStringLiteral("driver.php")), R"(<?php
require __DIR__ . '/private_state.php';
$wrong = function () { return false; };
$right = function () { return true; };
for ($n = 0; $n < 25; $n++) {
    $_SERVER['REMOTE_ADDR'] = sprintf('2001:db8:c:%x::1', $n);
    for ($i = 0; $i < 8; $i++) {
        kx_guess_right('promo', $wrong);
        kx_guess_right('moderation', $wrong);
    }
}
$text = file_get_contents(glob(__DIR__ . '/tessaline_private/kx_guesses_*.php')[0]);
$state = kx_state_open(kx_private_folder(), 'kx_guesses', array('promo' => KX_GUESS_WINDOW));
$guesser = kx_state_count($state, 'promo', str_repeat('d', 32));
kx_state_close($state);
$_SERVER['REMOTE_ADDR'] = '203.0.113.50';
echo json_encode(array('guesser' => $guesser, 'keys' => substr_count($text, 'moderation'), 'size' => strlen($text),
                       'served' => kx_guess_right('promo', $right), 'peak' => memory_get_peak_usage()));
)"));
    QProcess php;
    php.setWorkingDirectory(folder.path());
    QvTest::startHelper(php, PhpTestServer::program(), {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("error_reporting=-1"),
                                                        QStringLiteral("-d"), QStringLiteral("display_errors=stderr"), QStringLiteral("-d"),
                                                        QStringLiteral("log_errors=1"), QStringLiteral("-d"),
                                                        QStringLiteral("memory_limit=32M"), folder.filePath(QStringLiteral("driver.php"))});
    QVERIFY(QvTest::waitForProcess(php));
    const QByteArray errors = php.readAllStandardError();
    QVERIFY2(errors.isEmpty(), errors.constData());
    const QByteArray out = php.readAllStandardOutput();
    const QJsonObject result = QJsonDocument::fromJson(out).object();
    QVERIFY2(!result.isEmpty(), out.constData());
    QCOMPARE(result.value(QStringLiteral("keys")).toInt(), 0);
    // Rewritten to its newest half on the way, the guesser's codes kept.
    QVERIFY2(result.value(QStringLiteral("size")).toInt() < kStateFileBound / 2 + 25 * 8 * entry, out.constData());
    QCOMPARE(result.value(QStringLiteral("guesser")).toInt(), 8);
    QVERIFY(result.value(QStringLiteral("served")).toBool());
    QVERIFY2(result.value(QStringLiteral("peak")).toDouble() < 8 * 1024 * 1024, out.constData());
}

// Eight first requests at once to each of ten freshly published copies of the page: every one
// gets its order number, signed with the one key its copy keeps.
void TestMarketPrintForm::firstRequestsAtOnce()
{
    START_SERVER(server, false);
    server.php.stop();
    QTemporaryDir copies;
    // Each request waits for the others before it runs the page.
    QVERIFY(writeFileBytes(copies.filePath(QStringLiteral("prepend.php")),
                           "<?php\n$_POST = array('kx_issue_id' => '1', 'kx_id_max' => '64');\n"
                           "$_SERVER['REMOTE_ADDR'] = getenv('KX_TEST_CLIENT');\n"
                           "touch(getenv('KX_TEST_READY'));\nwhile (!file_exists(getenv('KX_TEST_GO')))\n    usleep(1000);\n"));
    for (int c = 0; c < 10; ++c) {
        const QString copy = copies.filePath(QStringLiteral("site%1").arg(c));
        QVERIFY(FileSystemUtil::copyDirectory(server.site.path(), copy + QLatin1Char('/'), QString()));
        QVERIFY(!QFileInfo::exists(stateFilePath(copy, QStringLiteral("kx_site_secret"))));
        const QString go = copies.filePath(QStringLiteral("go%1").arg(c));
        std::vector<std::unique_ptr<QProcess>> requests;
        for (int n = 0; n < 8; ++n) {
            auto php = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("KX_TEST_CLIENT"), QStringLiteral("198.51.100.%1").arg(n + 1));
            environment.insert(QStringLiteral("KX_TEST_READY"), copies.filePath(QStringLiteral("ready%1_%2").arg(c).arg(n)));
            environment.insert(QStringLiteral("KX_TEST_GO"), go);
            php->setProcessEnvironment(environment);
            php->setWorkingDirectory(copy);
            QvTest::startHelper(*php, PhpTestServer::program(),
                                {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("error_reporting=-1"), QStringLiteral("-d"),
                                 QStringLiteral("display_errors=stderr"), QStringLiteral("-d"), QStringLiteral("log_errors=1"),
                                 QStringLiteral("-d"), QStringLiteral("auto_prepend_file=") + copies.filePath(QStringLiteral("prepend.php")),
                                 copy + QLatin1Char('/') + kPage});
            requests.push_back(std::move(php));
        }
        QTRY_COMPARE_WITH_TIMEOUT(QDir(copies.path()).entryList({QStringLiteral("ready%1_*").arg(c)}, QDir::Files).size(), 8,
                                  60000);
        QVERIFY(writeFileBytes(go, QByteArray()));
        for (auto &php : requests) {
            QVERIFY(QvTest::waitForProcess(*php));
            const QByteArray errors = php->readAllStandardError();
            QVERIFY2(errors.isEmpty(), errors.constData());
            const QByteArray out = php->readAllStandardOutput();
            const QRegularExpressionMatch id =
                QRegularExpression(QStringLiteral("^ID (\\d{8}-\\d{6}-[0-9a-f]{16})-([0-9a-f]{8})\n$")).match(QString::fromLatin1(out));
            QVERIFY2(id.hasMatch(), out.constData());
            const QByteArray secret = fileBytes(stateFilePath(copy, QStringLiteral("kx_site_secret"))).mid(15);
            QCOMPARE(secret.size(), 64);
            QCOMPARE(QMessageAuthenticationCode::hash("order " + id.captured(1).toLatin1(), secret, QCryptographicHash::Sha256)
                         .toHex()
                         .left(8),
                     id.captured(2).toLatin1());
        }
    }
}

// Numbers asked by many new clients at once, as fast as the page answers them: each is its own,
// though thousands share one second, the short ones of the earlier checkouts as the long ones.
void TestMarketPrintForm::numbersAreNeverGivenTwice()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    server.workers = 4;
    QVERIFY(server.start(true));
    const int count = qEnvironmentVariableIntValue("QV_ORDER_NUMBERS") > 0 ? qEnvironmentVariableIntValue("QV_ORDER_NUMBERS")
                                                                           : 100000;
    const int clients = 8;
    const quint16 port = quint16(server.php.url(kPage).port());
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::vector<QStringList> given(clients);
    std::vector<QByteArray> refused(clients);
    std::vector<std::thread> threads;
    for (int t = 0; t < clients; ++t) {
        threads.emplace_back([&, t] {
            for (int n = next++; n < count; n = next++) {
                // A network of its own for each number: a client's first number is always given.
                const QString client = QStringLiteral("2001:db8:%1:%2::1").arg(n >> 16, 0, 16).arg(n & 0xffff, 0, 16);
                // Every other one as the earlier checkouts ask, saying nothing of the length they hold.
                const RawHttpAnswer answer = forwardedPost(port, "/" + kPage.toLatin1(),
                                                           n % 2 ? "kx_issue_id=1" : "kx_issue_id=1&kx_id_max=64", client);
                if (answer.status == 200 && answer.body.startsWith("ID ") && answer.body.endsWith('\n'))
                    given[t].append(QString::fromLatin1(answer.body.mid(3).chopped(1)));
                else if (refused[t].isEmpty())
                    refused[t] = "HTTP " + QByteArray::number(answer.status) + ": " + answer.body;
            }
            ++done;
        });
    }
    // The server's log is read meanwhile, or its pipe fills and the server waits.
    QString messages;
    while (done < clients) {
        messages += server.php.takeLog().split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("Warning|Notice|Fatal"))).join('\n');
        QThread::msleep(20);
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const QByteArray &refusal : refused)
        QVERIFY2(refusal.isEmpty(), refusal.constData());
    QSet<QString> unique;
    for (const QStringList &numbers : given) {
        for (const QString &number : numbers)
            QVERIFY2(!unique.contains(number), qPrintable(QStringLiteral("given twice: ") + number));
        unique.unite(QSet<QString>(numbers.cbegin(), numbers.cend()));
    }
    QCOMPARE(unique.size(), count);
    // Each as long as its checkout holds; the order form takes either.
    const QRegularExpression longNumber(QStringLiteral("^\\d{8}-\\d{6}-[0-9a-f]{16}-[0-9a-f]{8}$"));
    const QRegularExpression shortNumber(QStringLiteral("^\\d{14}-[0-9A-Za-z]{17}$"));
    int shorter = 0;
    for (const QString &number : std::as_const(unique)) {
        const bool isShort = shortNumber.match(number).hasMatch();
        QVERIFY2(isShort || longNumber.match(number).hasMatch(), qPrintable(number));
        shorter += isShort;
    }
    QCOMPARE(shorter, count / 2);
    QString longest, shortest;
    for (const QString &number : std::as_const(unique))
        (number.size() == 41 ? longest : shortest) = number;
    server.issued.insert(QStringLiteral("@long"), longest);
    server.issued.insert(QStringLiteral("@short"), shortest);
    for (const char *name : {"@long", "@short"})
        EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", name}}),
                           QStringLiteral("127.0.0.9")),
                      200);
    QCOMPARE(messages + server.phpMessages(), QString());
}

// A checkout begun before an upgrade holds a number of six random digits: it still orders, once.
void TestMarketPrintForm::numberOfTheEarlierFormatPosts()
{
    START_SERVER(server, true);
    // The page makes the site's key on its first request.
    QVERIFY(issuedId(server, QStringLiteral("@first")).contains(QLatin1Char('-')));
    const QByteArray secret = fileBytes(stateFilePath(server.site.path(), QStringLiteral("kx_site_secret"))).mid(15);
    QCOMPARE(secret.size(), 64);
    const auto signedNumber = [&](const QDateTime &when) {
        const QByteArray base = when.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1() + "-042517";
        return QString::fromLatin1(base + '-'
                                   + QMessageAuthenticationCode::hash("order " + base, secret, QCryptographicHash::Sha256)
                                         .toHex()
                                         .left(8));
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    server.issued.insert(QStringLiteral("@earlier"), signedNumber(now.addSecs(-3600)));
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@earlier"}})), 200);
    const Reply again = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@earlier"}}));
    QCOMPARE(again.body, QStringLiteral("Invalid order: order number used\n"));
    // Past its day, as any number.
    server.issued.insert(QStringLiteral("@old"), signedNumber(now.addDays(-2)));
    const Reply old = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@old"}}));
    QCOMPARE(old.body, QStringLiteral("Invalid order: order number\n"));
    QCOMPARE(server.sentMails().size(), 2);
    QCOMPARE(server.phpMessages(), QString());
}

// A checkout of the pages before asks without saying what it holds and takes only numbers that
// match its rule: it gets one, signed, that orders once; a number altered anywhere mails nobody.
void TestMarketPrintForm::earlierCheckoutGetsANumberItHolds()
{
    START_SERVER(server, false);
    const Reply reply = post(server, {{"kx_issue_id", "1"}});
    QVERIFY2(reply.status == 200, answerShown(reply).constData());
    const QRegularExpressionMatch held = QRegularExpression(QStringLiteral("^ID ([A-Za-z0-9-]{1,32})(\n|$)")).match(reply.body);
    QVERIFY2(held.hasMatch(), qPrintable(reply.body));
    const QString number = held.captured(1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{14}-[0-9A-Za-z]{17}$")).match(number).hasMatch(), qPrintable(number));
    // Its second, in UTC, as the long numbers have it.
    const QDateTime given(QDate::fromString(number.left(8), QStringLiteral("yyyyMMdd")),
                          QTime::fromString(number.mid(8, 6), QStringLiteral("HHmmss")), Qt::UTC);
    QVERIFY2(given.isValid() && qAbs(given.secsTo(QDateTime::currentDateTimeUtc())) < 3600, qPrintable(number));
    const QString digits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    for (const int at : {3, 10, 15, 20, 25, 26, 31}) {
        QString forged = number;
        forged[at] = digits.at((digits.indexOf(forged.at(at)) + 1) % (at < 14 ? 10 : 62));
        const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", forged}}));
        QVERIFY2(notify.body == QLatin1String("Invalid order: order number\n"), qPrintable(forged + QLatin1Char(' ') + notify.body));
    }
    QCOMPARE(server.sentMails(), QStringList());
    server.issued.insert(QStringLiteral("@earlier"), number);
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@earlier"}})), 200);
    QCOMPARE(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@earlier"}})).body,
             QStringLiteral("Invalid order: order number used\n"));
    const QStringList mails = server.sentMails();
    QCOMPARE(mails.size(), 1);
    QVERIFY(mails.first().contains(number));
    // The printed order shows it.
    const Reply page = post(server, order(QStringLiteral("check"), {{"kx_id_order", "@earlier"}}));
    QVERIFY2(page.status == 200 && page.body.contains(number), answerShown(page).constData());
    // A checkout that holds less than the long numbers is answered as the earlier ones.
    const Reply narrow = post(server, {{"kx_issue_id", "1"}, {"kx_id_max", "40"}});
    QVERIFY2(QRegularExpression(QStringLiteral("^ID \\d{14}-[0-9A-Za-z]{17}\n$")).match(narrow.body).hasMatch(),
             qPrintable(narrow.body));
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::promotionCodesAsTheServerFoldsThem_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("promotion"); // of three teas, in cents
    QTest::newRow("summer") << "summer" << "PROMO 10%" << "600";
    QTest::newRow("blanks around") << " SUMMER\t" << "PROMO 10%" << "600";
    QTest::newRow("summer10") << "summer10" << "PROMO 12.5" << "1250";
    QTest::newRow("five") << "five" << "PROMO 5" << "500";
    // Only ASCII letters fold: a ligature or a dotless i is no "FIVE", and a record made with an
    // accented letter is found as typed.
    QTest::newRow("fi ligature") << "\ufb01ve" << "NO PROMO" << "0";
    QTest::newRow("dotless i") << "f\u0131ve" << "NO PROMO" << "0";
    QTest::newRow("accented, as recorded") << "\u00e9t\u00e9" << "PROMO 3" << "300";
    QTest::newRow("accented, in capitals") << "\u00c9T\u00c9" << "NO PROMO" << "0";
    QTest::newRow("accented, ASCII in capitals") << "\u00e9T\u00e9" << "PROMO 3" << "300";
    QTest::newRow("unknown") << "winter" << "NO PROMO" << "0";
    QTest::newRow("empty") << "" << "NO PROMO" << "0";
}

// What the checkout is told a code is worth is what the order prices it at.
void TestMarketPrintForm::promotionCodesAsTheServerFoldsThem()
{
    QFETCH(QString, code);
    QFETCH(QString, answer);
    QFETCH(QString, promotion);
    START_SERVER(server, false);
    const Reply asked = post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", code}});
    QVERIFY2(asked.status == 200, answerShown(asked).constData());
    QCOMPARE(asked.body, answer + QLatin1Char('\n'));
    const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_promo_code", code}}));
    QVERIFY2(notify.status == 200, answerShown(notify).constData());
    QVERIFY2(notify.body.contains(QStringLiteral("\"promotion\":") + promotion + QLatin1Char(',')), qPrintable(notify.body));
    QCOMPARE(server.phpMessages(), QString());
}

// A stranger's dictionary: past a few wrong codes from one client every code reads as none, in
// the price check and in the order alike; another client is not held back.
void TestMarketPrintForm::codesAreGuessedOnlyAFewTimes()
{
    START_SERVER(server, false);
    const QString guesser = QStringLiteral("127.0.0.2");
    int priced = 0;
    for (int i = 0; i < 200; ++i) {
        const QString code = i == 150 ? QStringLiteral("SUMMER10") : QStringLiteral("WORD%1").arg(i);
        const Reply asked = post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", code}}, guesser);
        QVERIFY2(asked.status == 200, answerShown(asked).constData());
        priced += asked.body != QLatin1String("NO PROMO\n");
    }
    QCOMPARE(priced, 0);
    // The order prices the right code at nothing for that client.
    const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_promo_code", "summer10"}}),
                              guesser);
    QVERIFY2(notify.status == 200, answerShown(notify).constData());
    QVERIFY2(notify.body.contains(QLatin1String("\"promotion\":0,")), qPrintable(notify.body));
    QCOMPARE(post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", "summer10"}}, QStringLiteral("127.0.0.3")).body,
             QStringLiteral("PROMO 12.5\n"));
    QCOMPARE(server.phpMessages(), QString());
}

// The seller reads the order in the language the buyer ordered in, labels included.
void TestMarketPrintForm::notificationInTheBuyersLanguage()
{
    START_SERVER(server, false);
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_"), {QStringLiteral("fr")}));
    const auto unload = qScopeGuard([] { Translations::reloadTranslations({}); });
    QVERIFY(writeFileBytes(server.site.filePath(QStringLiteral("kx_common_messages_fr.js")),
                       WebCommonMessages::scriptText(QStringLiteral("fr")).toUtf8()));
    const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_lang", "fr"},
                                                                      {"kx_item_quantity[]", "1"}, {"kx_country_code", "FR"}}));
    QVERIFY2(notify.status == 200, answerShown(notify).constData());
    const QStringList mails = server.sentMails();
    QCOMPARE(mails.size(), 1);
    for (const QString &line : {QStringLiteral("Frais de port: 4.90"), QStringLiteral("Taxe suppl\u00e9mentaire: 4.00"),
                                QStringLiteral("Total: 28.89 EUR"), QStringLiteral("Mode de paiement :")})
        QVERIFY2(mails.first().contains(line), qPrintable(line + QStringLiteral(" missing in:\n") + mails.first()));
    for (const char *english : {"Shipping", "Tax:", "Extra Tax"})
        QVERIFY2(!mails.first().contains(QLatin1String(english)), english);
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::paypalPostsTheCartAtWholeUnits()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    // The page's PayPal form, for a shop that sells in yen.
    Server server;
    {
        TemplateFolder templates;
        QVERIFY(templates.writeShipped());
        PrintFormSite shopSite;
        shopSite.shop().currency_code = QStringLiteral("JPY");
        shopSite.shop().list_type_payment = {QStringLiteral("paypal")};
        shopSite.shop().email_paypal_account = QStringLiteral("pay@shop.test");
        shopSite.shop().shipping_mode = 1;
        shopSite.shop().use_progressive_shipping = true;
        shopSite.shop().shipping_price = {QStringLiteral("0=300")};
        QVERIFY(shopSite.form()->writeFile(&shopSite.project, server.site.filePath(kPage)));
        QVERIFY(writeProducts(server.site.path()));
    }
    QVERIFY(server.php.start());
    const Reply reply = post(server, {{"kx_id_order", "@J-1"}, {"kx_type_payment", "paypal"},
                                      {"kx_item_shop[]", "kx-id-s1"}, {"kx_item_product[]", "1"},
                                      {"kx_item_options[]", "-1.-1.-1"}, {"kx_item_quantity[]", "2"},
                                      {"kx_item_price[]", "1"}, {"kx_shipping", "1"}});
    QVERIFY2(reply.status == 200, answerShown(reply).constData());
    QVERIFY(reply.body.contains(QStringLiteral("action=\"https://www.paypal.com/cgi-bin/webscr\"")));
    for (const QString &field : {QStringLiteral("name=\"currency_code\" value=\"JPY\""), QStringLiteral("name=\"amount_1\" value=\"1500\""),
                                 QStringLiteral("name=\"quantity_1\" value=\"2\""), QStringLiteral("name=\"handling_cart\" value=\"300\""),
                                 QStringLiteral("name=\"invoice\" value=\"%1\"").arg(issuedId(server, QStringLiteral("@J-1"))),
                                 QStringLiteral("<td id=\"kx-total\">3300 ")})
        QVERIFY2(reply.body.contains(field), qPrintable(field));
    QCOMPARE(server.phpMessages(), QString());
}

// A request's fields as PHP reads them into $_POST: a name ending in "[]" gives a list.
static QByteArray postJson(const Fields &fields)
{
    QJsonObject post;
    for (const auto &[name, value] : fields) {
        if (name.endsWith(QLatin1String("[]"))) {
            QJsonArray list = post.value(name.chopped(2)).toArray();
            list.append(value);
            post.insert(name.chopped(2), list);
        } else {
            post.insert(name, value);
        }
    }
    return QJsonDocument(post).toJson(QJsonDocument::Compact);
}

// The shop's used numbers and notifications as a flood of new clients left them, full of entries
// that still count, then 50 more orders of new clients, in a PHP of 32 MB: every one is taken and
// the shop mailed, and so is the next new client's; a number just used is still refused.
void TestMarketPrintForm::newBuyerHeardPastFullStates()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    server.ini = {QStringLiteral("memory_limit=32M")};
    QVERIFY(server.start(false));
    const qint64 now = QDateTime::currentSecsSinceEpoch() - 30;
    for (const auto &[name, kind] : {std::pair<const char *, QByteArray>{"kx_market_notify", "ids"}, {"kx_market_hits", "hits"}}) {
        const qint64 entry = stateEntries(kind, 1, now).size() - 15;
        QVERIFY(writeFileBytes(stateFilePath(server.site.path(), QLatin1String(name)),
                               stateEntries(kind, int((kStateFileBound - 15) / entry), now)));
    }
    for (int c = 0; c <= 50; ++c) {
        const QString client = QStringLiteral("127.0.%1.%2").arg(40 + c / 200).arg(1 + c % 200);
        const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", QStringLiteral("@f%1").arg(c)}}),
                                  client);
        QVERIFY2(notify.status == 200 && notify.body.startsWith(QLatin1String("OK\n")), qPrintable(notify.body));
        server.php.log();
    }
    QCOMPARE(server.sentMails().filter(QRegularExpression(QStringLiteral("(?m)^To: orders@shop.test"))).size(), 51);
    const Reply again = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", "@f50"}}),
                             QStringLiteral("127.0.41.1"));
    QVERIFY2(again.status == 400, answerShown(again).constData());
    QCOMPARE(again.body, QStringLiteral("Invalid order: order number used\n"));
    QCOMPARE(server.sentMails().size(), 51);
    for (const char *name : {"kx_market_notify", "kx_market_hits"})
        QVERIFY(QFileInfo(stateFilePath(server.site.path(), QLatin1String(name))).size() <= kStateFileBound);
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::slowMailHoldsUpNoOtherRequest_data()
{
    QTest::addColumn<bool>("oneNumber");
    QTest::newRow("eight orders") << false;
    QTest::newRow("one order number posted by eight clients") << true;
}

// A mail transport that takes a second a mail, and each request in a PHP process of its own, as
// a host's pool of them serves a site: eight clients' notifications at once are mailed side by
// side, not one after the other, and another client's promotion check meanwhile is answered at
// once. Eight clients posting one number at once have it mailed once.
void TestMarketPrintForm::slowMailHoldsUpNoOtherRequest()
{
    QFETCH(bool, oneNumber);
    START_SERVER(server, false);
    QTemporaryDir transport;
    // Each mail says how many were being sent at its end.
    const QString slow = transport.filePath(QStringLiteral("slow.sh"));
    const QByteArray at = transport.path().toUtf8();
    QVERIFY(writeFileBytes(slow, "#!/bin/sh\ntouch \"" + at + "/running.$$\"\nsleep 1\nls \"" + at
                                     + "\" | grep -c '^running' > \"" + at + "/seen.$$\"\nrm -f \"" + at
                                     + "/running.$$\"\ncat > \"$(mktemp " + server.mails.path().toUtf8() + "/mail.XXXXXX)\"\n"));
    QVERIFY(QFile::setPermissions(slow, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString prepend = transport.filePath(QStringLiteral("prepend.php"));
    QVERIFY(writeFileBytes(prepend, "<?php\n$_POST = json_decode(file_get_contents(getenv('KX_TEST_POST')), true);\n"
                                    "$_SERVER['REMOTE_ADDR'] = getenv('KX_TEST_CLIENT');\n"));
    std::vector<std::unique_ptr<QProcess>> requests;
    const auto request = [&](const QString &client, const Fields &fields) {
        const QString post = transport.filePath(QStringLiteral("post%1.json").arg(requests.size()));
        writeFileBytes(post, postJson(fields));
        auto php = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KX_TEST_POST"), post);
        environment.insert(QStringLiteral("KX_TEST_CLIENT"), client);
        php->setProcessEnvironment(environment);
        php->setWorkingDirectory(server.site.path());
        QvTest::startHelper(*php, PhpTestServer::program(),
                            {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("error_reporting=-1"), QStringLiteral("-d"),
                             QStringLiteral("display_errors=stderr"), QStringLiteral("-d"), QStringLiteral("log_errors=1"),
                             QStringLiteral("-d"), QStringLiteral("sendmail_path=") + slow,
                             QStringLiteral("-d"), QStringLiteral("auto_prepend_file=") + prepend, server.site.filePath(kPage)});
        requests.push_back(std::move(php));
    };
    QList<Fields> orders;
    for (int c = 0; c < 8; ++c) {
        const QString client = QStringLiteral("127.0.0.%1").arg(20 + c);
        const QString name = oneNumber ? QStringLiteral("@slow") : QStringLiteral("@slow%1").arg(c);
        orders.append(order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", issuedId(server, name, client)}}));
    }
    QElapsedTimer clock;
    clock.start();
    for (int c = 0; c < 8; ++c)
        request(QStringLiteral("127.0.0.%1").arg(20 + c), orders[c]);
    request(QStringLiteral("127.0.0.40"), {{"kx_promo_check", "1"}, {"kx_promo_code", "summer10"}});
    QVERIFY(QvTest::waitForProcess(*requests.back()));
    const qint64 priced = clock.elapsed();
    QCOMPARE(requests.back()->readAllStandardOutput(), QByteArray("PROMO 12.5\n"));
    QVERIFY2(priced < 3000 * QvTest::timeCost, qPrintable(QString::number(priced)));
    int notified = 0;
    for (int c = 0; c < 8; ++c) {
        QVERIFY(QvTest::waitForProcess(*requests[c]));
        const QByteArray errors = requests[c]->readAllStandardError();
        QVERIFY2(errors.isEmpty(), errors.constData());
        const QByteArray out = requests[c]->readAllStandardOutput();
        QVERIFY2(out.startsWith("OK\n") || (oneNumber && out == "Invalid order: order number used\n"), out.constData());
        notified += out.startsWith("OK\n");
    }
    QCOMPARE(notified, oneNumber ? 1 : 8);
    // Eight mails one after the other would take eight seconds.
    const qint64 mailed = clock.elapsed();
    QVERIFY2(mailed < 5000 * QvTest::timeCost, qPrintable(QString::number(mailed)));
    int together = 0;
    for (const QString &name : QDir(transport.path()).entryList({QStringLiteral("seen.*")}, QDir::Files))
        together = qMax(together, fileBytes(transport.filePath(name)).trimmed().toInt());
    QVERIFY2(together >= (oneNumber ? 1 : 2), qPrintable(QString::number(together)));
    QCOMPARE(server.sentMails().size(), notified);
}

// The used numbers, notifications and copies full of entries dated a day ahead, as a damaged
// file or a clock set back leaves them: a new buyer is notified and copied, and the entries
// ahead are gone.
void TestMarketPrintForm::statesDatedAhead()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    server.ini = {QStringLiteral("memory_limit=32M")};
    QVERIFY(server.start(true));
    const qint64 ahead = QDateTime::currentSecsSinceEpoch() + 86400;
    QStringList states;
    for (const auto &[name, kind] : {std::pair<const char *, QByteArray>{"kx_market_notify", "ids"}, {"kx_market_hits", "hits"},
                                     {"kx_market_copies", "copies"}}) {
        const qint64 entry = stateEntries(kind, 1, ahead).size() - 15;
        states << stateFilePath(server.site.path(), QLatin1String(name));
        QVERIFY(writeFileBytes(states.last(), stateEntries(kind, int((kStateFileBound - 15) / entry), ahead)));
    }
    const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}}));
    QVERIFY2(notify.status == 200 && notify.body.contains(QLatin1String("\"copy\":true")), qPrintable(notify.body));
    QCOMPARE(server.sentMails().size(), 2);
    for (const QString &state : states) {
        QVERIFY2(!fileBytes(state).contains(' ' + QByteArray::number(ahead) + '\n'), qPrintable(state));
        QVERIFY(QFileInfo(state).size() < 1000);
    }
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::linkInPlaceOfState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("target");
    for (const char *name : {"kx_market_issued", "kx_market_notify", "kx_market_hits", "kx_market_copies", "kx_guesses",
                             "kx_site_secret", "kx_site_secret_lock"}) {
        QTest::addRow("link at %s", name) << QString::fromLatin1(name) << true;
        QTest::addRow("link at %s to nothing", name) << QString::fromLatin1(name) << false;
    }
}

// A link in the place of a state file, to a file outside the site or to none: an order is
// numbered, priced, notified once with its copy and shown, as with a folder there, and what the
// link leads to is never written nor made.
void TestMarketPrintForm::linkInPlaceOfState()
{
    QFETCH(QString, name);
    QFETCH(bool, target);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    QTemporaryDir temporary;
    QTemporaryDir outside;
    server.ini = {QStringLiteral("memory_limit=32M"), QStringLiteral("sys_temp_dir=") + temporary.path()};
    QVERIFY(server.start(true));
    const QString state = stateFilePath(server.site.path(), name);
    const QString led = outside.filePath(QStringLiteral("elsewhere.php"));
    const QByteArray held = "<?php exit; ?>\nissued " + QByteArray(32, 'c') + " 1\n";
    if (target)
        QVERIFY(writeFileBytes(led, held));
    QVERIFY(QFile::link(led, state));
    const Reply number = post(server, {{"kx_issue_id", "1"}});
    QVERIFY2(number.status == 200 && number.body.startsWith(QLatin1String("ID ")), qPrintable(number.body));
    QCOMPARE(post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", "summer10"}}).body, QStringLiteral("PROMO 12.5\n"));
    QCOMPARE(post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", "winter"}}).body, QStringLiteral("NO PROMO\n"));
    const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}}));
    QVERIFY2(notify.status == 200 && notify.body.contains(QLatin1String("\"copy\":true")), qPrintable(notify.body));
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}})), 400);
    EXPECT_STATUS(post(server, order(QStringLiteral("check"))), 200);
    QCOMPARE(server.sentMails().size(), 2);
    QVERIFY(QFileInfo(state).isSymLink());
    if (target)
        QCOMPARE(fileBytes(led), held);
    else
        QVERIFY(!QFileInfo::exists(led));
    QCOMPARE(server.phpMessages(), QString());
}

// A mail transport that fails the notification: the number is given back, so that the buyer's
// retry with it is mailed once.
void TestMarketPrintForm::failedMailGivesTheNumberBack()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    QTemporaryDir transport;
    const QString failing = transport.filePath(QStringLiteral("failing.sh"));
    const QString broken = transport.filePath(QStringLiteral("broken"));
    QVERIFY(writeFileBytes(failing, "#!/bin/sh\nif [ -e \"" + broken.toUtf8() + "\" ]; then cat > /dev/null; exit 1; fi\ncat > \"$(mktemp "
                                        + server.mails.path().toUtf8() + "/mail.XXXXXX)\"\n"));
    QVERIFY(QFile::setPermissions(failing, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(writeFileBytes(broken, QByteArray()));
    server.ini = {QStringLiteral("sendmail_path=") + failing};
    QVERIFY(server.start(false));
    const Reply failed = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}}));
    QVERIFY2(failed.status == 500, answerShown(failed).constData());
    QCOMPARE(failed.body, QStringLiteral("NOT SENT\n"));
    QVERIFY(QFile::remove(broken));
    const Reply retried = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}}));
    QVERIFY2(retried.status == 200 && retried.body.startsWith(QLatin1String("OK\n")), qPrintable(retried.body));
    EXPECT_STATUS(post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}})), 400);
    QCOMPARE(server.sentMails().size(), 1);
    QCOMPARE(server.phpMessages(), QString());
}

void TestMarketPrintForm::memoryOfAnyStateShape_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QByteArray>("text");
    const QByteArray guard = "<?php exit; ?>\n";
    const QByteArray now = QByteArray::number(QDateTime::currentSecsSinceEpoch() - 30);
    const QByteArray ahead = QByteArray::number(QDateTime::currentSecsSinceEpoch() + 86400);
    const qsizetype room = kStateFileBound - guard.size();
    // The guesses of a price check, the used numbers and the copies of a notification.
    for (const auto &[name, kind] : {std::pair<const char *, QByteArray>{"kx_guesses", "promo"}, {"kx_market_notify", "ids"},
                                     {"kx_market_copies", "copies"}}) {
        const QByteArray shortest = kind + " a " + now + '\n';
        QTest::addRow("%s, one huge entry", name)
            << QString::fromLatin1(name) << kind << guard + kind + ' ' + QByteArray(room - now.size() - kind.size() - 3, 'k') + ' ' + now + '\n';
        QTest::addRow("%s, one huge entry dated ahead", name)
            << QString::fromLatin1(name) << kind << guard + kind + ' ' + QByteArray(room - ahead.size() - kind.size() - 3, 'k') + ' ' + ahead + '\n';
        QTest::addRow("%s, one line never ended", name) << QString::fromLatin1(name) << kind << guard + kind + ' ' + QByteArray(room - kind.size() - 1, 'k');
        QTest::addRow("%s, shortest entries", name) << QString::fromLatin1(name) << kind << guard + shortest.repeated(int(room / shortest.size()));
        QTest::addRow("%s, clients' entries", name)
            << QString::fromLatin1(name) << kind
            << stateEntries(kind, int(room / (stateEntries(kind, 1, 0).size() - guard.size() + now.size() - 1)), now.toLongLong());
    }
}

// A state file of 1 MiB of any shape, read and written by a price check or a notification in a
// PHP of 32 MB: the request peaks under 5 MB, and is answered as ever.
void TestMarketPrintForm::memoryOfAnyStateShape()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(QByteArray, text);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QVERIFY(text.size() <= kStateFileBound);
    Server server;
    QTemporaryDir measures;
    const QString peaks = measures.filePath(QStringLiteral("peaks"));
    const QString prepend = measures.filePath(QStringLiteral("prepend.php"));
    QVERIFY(writeFileBytes(prepend, "<?php\nregister_shutdown_function(function () {\n    file_put_contents('" + peaks.toUtf8()
                                        + "', memory_get_peak_usage() . \"\\n\", FILE_APPEND);\n});\n"));
    server.ini = {QStringLiteral("memory_limit=32M"), QStringLiteral("auto_prepend_file=") + prepend};
    QVERIFY(server.start(true));
    const QString id = issuedId(server, QStringLiteral("@m"));
    QVERIFY(QFile::remove(peaks));
    QVERIFY(writeFileBytes(stateFilePath(server.site.path(), name), text));
    if (kind == "promo") {
        QCOMPARE(post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", "summer10"}}).body, QStringLiteral("PROMO 12.5\n"));
    } else {
        const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_id_order", id}}));
        QVERIFY2(notify.status == 200 && notify.body.startsWith(QLatin1String("OK\n")), qPrintable(notify.body));
    }
    const QList<QByteArray> peak = fileBytes(peaks).trimmed().split('\n');
    QCOMPARE(peak.size(), 1);
    QVERIFY2(peak.first().toLongLong() > 0 && peak.first().toLongLong() < 5 * 1000 * 1000, peak.first().constData());
    QVERIFY(QFileInfo(stateFilePath(server.site.path(), name)).size() <= kStateFileBound);
    QCOMPARE(server.phpMessages(), QString());
}

// ---------------------------------------------------------------- full disk

// The moderation key of the sites below, in their include.
static const QByteArray kModerationKey = "0123456789abcdef0123456789abcdef";

// Beside the order form, the site's other scripts: the contact form of a new form, its fixed
// part as the build assembles it and the rest as the form's tests keep it, mailing into files
// "contact.*" of the server's mail folder; and the blog, whose one blog is "b1". With the
// include they read.
static bool writeOtherScripts(const QString &site, const QString &mails)
{
    const QByteArray form = fileBytes(QStringLiteral(QV_SOURCE_DIR "/tests/components/form/data/sample_script.php"));
    const qsizetype fields = form.indexOf("if (!isset($_SERVER['REQUEST_METHOD'])");
    const QByteArray fixed = fileBytes(QStringLiteral(QV_BUILD_DIR "/datas/resources_project/form_post/vrenk_form_post.php"));
    const QByteArray include = "<?php\n$reserved_sql_special_identifier=\"" + kModerationKey + "\";\n"
                               "function is_kx_mail($sender, $to, $title, $content)\n{\n"
                               "    return file_put_contents('" + mails.toUtf8() + "/contact.' . uniqid('', true), $content) !== false;\n}\n";
    return fields > 0 && !fixed.isEmpty()
           && writeFileBytes(site + QStringLiteral("/tessaline_private/connexion.inc.php"), include)
           && writeFileBytes(site + QStringLiteral("/tessaline_private/kx_blog_ids.php"), "<?php return array('b1' => true);\n")
           && writeFileBytes(site + QStringLiteral("/contact.php"), fixed + form.mid(fields))
           && QFile::copy(QStringLiteral(QV_BUILD_DIR "/datas/resources_project/file_resources/lite/blog/php/kx_dyn_blog.php"),
                          site + QStringLiteral("/blog.php"));
}

// A message of the sample form.
static const QByteArray kContactMessage = "field0=Ann&field1=&field2=&field3=&field5=Hello";

static int contactMails(const QString &mails)
{
    return int(QDir(mails).entryList({QStringLiteral("contact.*")}, QDir::Files).size());
}

// A POST of a script of the site from that client, and how long its answer took.
static Reply postScript(quint16 port, const QByteArray &target, const QByteArray &body, const QString &client,
                        qint64 *took = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    const Reply reply = replyOf(clientPost(port, target, body, client));
    if (took)
        *took = timer.elapsed();
    return reply;
}

void TestMarketPrintForm::countsHoldOnAFullDisk_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("full");
    for (const char *service : {"contact", "promo", "moderation"}) {
        QTest::addRow("%s, room left", service) << QString::fromLatin1(service) << false;
        QTest::addRow("%s, full disk", service) << QString::fromLatin1(service) << true;
    }
}

// One client past each bound, the private folder on a disk with room and on one that takes no
// more, in a PHP of 32 MB: 8 contact messages mail 5 at most, 12 wrong promotion codes and then
// the right one price nothing, in the check and in the order, and each wrong moderation key past
// the bound waits. Where the disk takes no count, none is mailed, checked nor taken for wrong:
// each is refused as busy, and every key waits.
void TestMarketPrintForm::countsHoldOnAFullDisk()
{
    QFETCH(QString, service);
    QFETCH(bool, full);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    server.ini = {QStringLiteral("memory_limit=32M")};
    std::unique_ptr<SmallFileSystem> disk;
    if (full) {
        disk = std::make_unique<SmallFileSystem>(1 << 20, server.site.filePath(QStringLiteral("tessaline_private")));
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->skipReason()));
    }
    QVERIFY(server.start(false));
    QVERIFY(writeOtherScripts(server.site.path(), server.mails.path()));
    if (full)
        QVERIFY(disk->fill());
    const quint16 port = quint16(server.php.url(QString()).port());
    const QString client = QStringLiteral("127.0.0.2");
    QStringList answers;
    QStringList expected;
    if (service == QLatin1String("contact")) {
        for (int n = 0; n < 8; ++n)
            answers << postScript(port, "/contact.php", kContactMessage, client).body;
        const QString sent = QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP");
        const auto refused = [](const char *why) { return QStringLiteral("BEGIN_DV_PHP=1\nrefused=%1\nEND_DV_PHP").arg(QLatin1String(why)); };
        expected = full ? QStringList(8, refused("busy")) : QStringList(5, sent) + QStringList(3, refused("too_many"));
        QCOMPARE(contactMails(server.mails.path()), full ? 0 : 5);
    } else if (service == QLatin1String("promo")) {
        for (int n = 0; n <= 12; ++n) {
            const QString code = n < 12 ? QStringLiteral("WORD%1").arg(n) : QStringLiteral("summer10");
            const Reply reply = post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", code}}, client);
            answers << QString::number(reply.status) + QLatin1Char(' ') + reply.body;
        }
        // The right code last: never priced past the lock-out, nor uncounted.
        QVERIFY2(!answers.last().contains(QLatin1String("PROMO 12.5")), qPrintable(answers.last()));
        expected = QStringList(13, full ? QStringLiteral("503 BUSY, try again later\n") : QStringLiteral("200 NO PROMO\n"));
        // Nor in an order, which the full disk refuses as busy before anything is mailed.
        const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}, {"kx_promo_code", "summer10"}}), client);
        answers << QString::number(notify.status) + QLatin1Char(' ') + (full ? notify.body : notify.body.section(QLatin1Char('\n'), 0, 0));
        expected << (full ? QStringLiteral("503 BUSY, try again later\n") : QStringLiteral("200 OK"));
        if (!full)
            QVERIFY2(notify.body.contains(QLatin1String("\"promotion\":0,")), qPrintable(notify.body));
        QCOMPARE(server.sentMails().size(), full ? 0 : 1);
    } else {
        for (int n = 0; n < 10; ++n) {
            qint64 took = 0;
            const Reply reply = postScript(port, "/blog.php?action=get_comments", "id=" + QByteArray(32, 'f'), client, &took);
            const QString error = QRegularExpression(QStringLiteral("<error val=\"([^\"]*)\"/>")).match(reply.body).captured(1);
            // A pause is 100 ms: an answer that waited it takes at least as long.
            answers << error + (took >= 100 ? QStringLiteral(", waited") : QString());
            if (!full && n < 8)
                answers.last() = error;
        }
        expected = full ? QStringList(10, QStringLiteral("busy, try again later, waited"))
                        : QStringList(8, QStringLiteral("not allowed")) + QStringList(2, QStringLiteral("not allowed, waited"));
    }
    QCOMPARE(answers, expected);
    QCOMPARE(server.phpMessages(), QString());
}

// Comments of 4,000 "<" from new clients, each of them a line of 24 KB, into a private folder of
// 12 MiB: the blog says it is full while the room every state may take is still free, and then
// a new buyer's order, a contact message and a wrong code are served and counted.
void TestMarketPrintForm::commentsLeaveTheOtherServicesTheirRoom()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    Server server;
    server.ini = {QStringLiteral("memory_limit=32M")};
    SmallFileSystem disk(12 << 20, server.site.filePath(QStringLiteral("tessaline_private")));
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    QVERIFY(server.start(false));
    QVERIFY(writeOtherScripts(server.site.path(), server.mails.path()));
    const quint16 port = quint16(server.php.url(QString()).port());
    const QByteArray comment = "blog_id=b1&author=A&comment=" + QByteArray(4000, '<').toPercentEncoding();
    int taken = 0;
    QByteArray refused;
    // The folder holds some 500 of them.
    for (int n = 0; n < 1000 && refused.isEmpty(); ++n) {
        const RawHttpAnswer answer = forwardedPost(port, "/blog.php?action=post_comment", comment,
                                                   QStringLiteral("198.51.%1.%2").arg(n / 200).arg(n % 200 + 1));
        if (answer.body.contains("<result_operation val=\"1\"/>"))
            ++taken;
        else
            refused = answer.body;
        server.php.log();
    }
    QVERIFY2(refused.contains("<error val=\"blog full\"/>"), refused.constData());
    QVERIFY2(taken > 20, qPrintable(QString::number(taken)));
    QVERIFY2(disk.freeBytes() > 8 * kStateFileBound, qPrintable(QString::number(disk.freeBytes())));

    const Reply notify = post(server, order(QStringLiteral("check"), {{"kx_notify", "1"}}), QStringLiteral("127.0.0.5"));
    QVERIFY2(notify.status == 200 && notify.body.startsWith(QLatin1String("OK\n")), answerShown(notify).constData());
    QCOMPARE(server.sentMails().size(), 1);
    QCOMPARE(postScript(port, "/contact.php", kContactMessage, QStringLiteral("127.0.0.6")).body,
             QStringLiteral("BEGIN_DV_PHP=1\nmail_sended=1\nEND_DV_PHP"));
    QCOMPARE(contactMails(server.mails.path()), 1);
    QCOMPARE(post(server, {{"kx_promo_check", "1"}, {"kx_promo_code", "winter"}}, QStringLiteral("127.0.0.7")).body,
             QStringLiteral("NO PROMO\n"));
    for (const auto &[name, kind] : {std::pair<const char *, QByteArray>{"kx_market_hits", "hits"}, {"kx_market_notify", "ids"},
                                     {"kx_form_rate", "hits"}, {"kx_guesses", "promo"}})
        QVERIFY2(fileBytes(stateFilePath(server.site.path(), QLatin1String(name))).contains('\n' + kind + ' '), name);
    QCOMPARE(server.phpMessages(), QString());
}

// ---------------------------------------------------------------- PHP's own messages

void TestMarketPrintForm::noAnswerShowsPhpWords_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("numbersBefore");
    QTest::addColumn<QString>("answer");
    const QByteArray page = '/' + kPage.toLatin1();
    QTest::newRow("order number") << page << QByteArray("kx_issue_id=1&kx_id_max=64") << QByteArray() << 0 << "\nID ";
    QTest::newRow("order number past the client's bound")
        << page << QByteArray("kx_issue_id=1&kx_id_max=64") << QByteArray() << 5 << "Too many orders\n";
    QTest::newRow("promotion code") << page << QByteArray("kx_promo_check=1&kx_promo_code=summer10") << QByteArray() << 0
                                    << "PROMO 12.5\n";
    QTest::newRow("order") << page << QByteArray("kx_notify=1&kx_type_payment=check&kx_item_shop[]=kx-id-s1") << QByteArray()
                           << 0 << "Invalid order: cart size\n";
    // The fields that PHP reads first crowd out those of the request.
    QTest::newRow("blog comment") << QByteArray("/blog.php?action=post_comment") << QByteArray()
                                  << QByteArray("blog_id=b1&author=A&comment=Hi") << 0 << "<error val=\"invalid blog\"/>";
    QTest::newRow("blog listing") << QByteArray("/blog.php?action=get_comments") << QByteArray() << "id=" + kModerationKey << 0
                                  << "<error val=\"not allowed\"/>";
    QTest::newRow("contact message") << QByteArray("/contact.php") << QByteArray() << kContactMessage << 0 << "refused=request";
}

// A host that shows PHP's messages, and requests of 1,200 fields more than PHP reads: PHP warns of
// them before the script's first line, and no word of the scripts' own calls follows, no server
// path, no header set too late; each answer's body still says its refusal.
void TestMarketPrintForm::noAnswerShowsPhpWords()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, numbersBefore);
    QFETCH(QString, answer);
    START_SERVER(server, false);
    QVERIFY(writeOtherScripts(server.site.path(), server.mails.path()));
    const quint16 port = quint16(server.php.url(QString()).port());
    const QString client = QStringLiteral("127.0.0.9");
    for (int n = 0; n < numbersBefore; ++n)
        QCOMPARE(postScript(port, target, before, client).status, 200);
    QByteArray extra;
    for (int n = 0; n < 1200; ++n)
        extra += "&x" + QByteArray::number(n) + "=1";
    const QByteArray body = before.isEmpty() ? extra.mid(1) + '&' + after : before + extra;
    const Reply reply = postScript(port, target, body, client);
    QVERIFY2(reply.body.contains(QLatin1String("max_input_vars")), answerShown(reply).constData());
    for (const QString &word : {QStringLiteral("Cannot modify header"), QStringLiteral("headers already sent"),
                                QStringLiteral("Cannot set response code"), QStringLiteral(".php"),
                                QFileInfo(server.site.path()).canonicalFilePath(), server.site.path()})
        QVERIFY2(!reply.body.contains(word), answerShown(reply).constData());
    QVERIFY2(reply.body.contains(answer), answerShown(reply).constData());
}

QV_TEST_GUILESS_MAIN(TestMarketPrintForm)
#include "tst_MarketPrintForm.moc"
