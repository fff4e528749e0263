/*
 * Runs the generated shop's cart dialog, checkout and payments in a headless browser and checks
 * what the buyer, the seller and PayPal receive. A test builds a site, writes a probe page whose
 * script drives the shop in frames, serves the folder with or without PHP, and reads back the JSON
 * object that the script hands to done(). The larger tables are computed in one page load and
 * cached in the test object, so their rows only look up a result. Tests that lack a browser or PHP
 * are skipped. The PHP tests also read the captured mails, and a local payment server records what
 * would have gone to PayPal.
 */
#include "shop/ShopSite.h"

#include "support/BrowserProbe.h"
#include "support/FileBytes.h"
#include "support/ManyClients.h"
#include "support/PhpTestServer.h"
#include "support/ProcessWait.h"

#include "model/WebLibraries.h"
#include "shop/MarketOptions.h"
#include "shop/MarketPrintForm.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "theme/WebSiteGlobalSettings.h"
#include "util/Translations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// One row of the price table. The texts go into the probe's script as they are and are turned into
// values there.
struct TableCase
{
    // Also the key under which the script stores its result, so two rows must not share a name.
    const char *name;
    const char *settings; // merged over the base settings
    // JSON, read with JSON.parse: one [price in cents, quantity, weight] for each line. A weight
    // left out counts as 0.
    const char *lines;
    // Selects the tax rate and the extra shipping table; the base settings have neither for US.
    const char *country;
    // The promotion code as typed, blanks and case included; empty for none.
    const char *code;
    // Label and value of each row, joined by a bar. Extra shipping is looked up by the same amount
    // as the normal one and added: 59.98 to FR gives 4.90 + 2.00 = 6.90, and 120.00 gives 0.00 +
    // 1.50.
    const char *rows; // as the dialog shows them
};

// Shipping by price from 0, 50 and 100; by weight from 0, 1 and 2.1; France's extra tables;
// France at 20 % and Germany at 19.6 %; the codes SUMMER (10 %), FIVE (5), GIFT (200) and DIME (10 %).
const TableCase kTables[] = {
    {"price below the first step", "{shipping_type:1}", "[[1,1]]", "US", "",
     "Sub total 0.01 €|Shipping amount 5.00 €|Total 5.01 €"},
    {"price on a threshold", "{shipping_type:1}", "[[5000,1]]", "US", "",
     "Sub total 50.00 €|Shipping amount 4.90 €|Total 54.90 €"},
    {"price between thresholds", "{shipping_type:1}", "[[1999,3],[1,1]]", "US", "",
     "Sub total 59.98 €|Shipping amount 4.90 €|Total 64.88 €"},
    {"price above the last step", "{shipping_type:1}", "[[6000,2]]", "US", "",
     "Sub total 120.00 €|Shipping amount 0.00 €|Total 120.00 €"},
    {"price under every step", "{shipping_type:1,shipping_intervals:[{v:10,p:3}]}", "[[500,1]]", "US", "",
     "Sub total 5.00 €|Shipping amount 0.00 €|Total 5.00 €"},
    {"price with the country's extra", "{shipping_type:1}", "[[1999,3],[1,1]]", "FR", "",
     "Sub total 59.98 €|Shipping amount 6.90 €|Total 66.88 €"},
    {"price with the extra's upper step", "{shipping_type:1}", "[[6000,2]]", "FR", "",
     "Sub total 120.00 €|Shipping amount 1.50 €|Total 121.50 €"},
    {"weight exactly on a step", "{shipping_type:2}", "[[100,3,0.7]]", "US", "",
     "Sub total 3.00 €|Shipping amount 9.00 €|Total 12.00 €"},
    {"weight below a step", "{shipping_type:2}", "[[100,1,0.5]]", "US", "",
     "Sub total 1.00 €|Shipping amount 3.00 €|Total 4.00 €"},
    {"weight summed over lines", "{shipping_type:2}", "[[100,1,0.5],[100,1,0.5]]", "US", "",
     "Sub total 2.00 €|Shipping amount 6.00 €|Total 8.00 €"},
    {"weight with the country's extra", "{shipping_type:2}", "[[100,3,0.7]]", "FR", "",
     "Sub total 3.00 €|Shipping amount 10.00 €|Total 13.00 €"},
    {"no shipping mode", "{shipping_type:0}", "[[1999,3],[1,1]]", "FR", "", "Sub total 59.98 €|Total 59.98 €"},
    {"yen in whole units", "{shipping_type:0,currency_code:'JPY'}", "[[1999,3],[1,1]]", "FR", "", "Sub total 60 €|Total 60 €"},
    {"tax mode 0", "{tva_type:0}", "[[1999,3],[1,1]]", "FR", "", "Sub total 59.98 €|Total 59.98 €"},
    {"tax mode 1", "{tva_type:1}", "[[1999,3],[1,1]]", "FR", "",
     "Sub total 59.98 €|Tax included (20%) 10.00 €|Total 59.98 €"},
    {"tax mode 2", "{tva_type:2}", "[[1999,3],[1,1]]", "FR", "",
     "Sub total 59.98 €|Extra Tax (20%) 12.00 €|Total 71.98 €"},
    {"tax mode 2 with a decimal rate", "{tva_type:2}", "[[1999,3],[1,1]]", "DE", "",
     "Sub total 59.98 €|Extra Tax (19.6%) 11.76 €|Total 71.74 €"},
    {"tax mode 2 without a rate", "{tva_type:2}", "[[1999,3],[1,1]]", "US", "", "Sub total 59.98 €|Total 59.98 €"},
    {"tax mode 1 without a rate", "{tva_type:1}", "[[1999,3],[1,1]]", "US", "", "Sub total 59.98 €|Total 59.98 €"},
    {"promotion 10 %", "{}", "[[1999,3],[1,1]]", "US", "SUMMER",
     "Sub total 59.98 €|Promotion - 6.00 €|Total 53.98 €"},
    {"promotion code in lower case", "{}", "[[1999,3],[1,1]]", "US", " summer ",
     "Sub total 59.98 €|Promotion - 6.00 €|Total 53.98 €"},
    {"promotion rounded half up", "{}", "[[5,1]]", "US", "DIME", "Sub total 0.05 €|Promotion - 0.01 €|Total 0.04 €"},
    {"promotion 5 off", "{}", "[[1999,3],[1,1]]", "US", "FIVE", "Sub total 59.98 €|Promotion - 5.00 €|Total 54.98 €"},
    {"unknown promotion code", "{}", "[[1999,3],[1,1]]", "US", "NOPE", "Sub total 59.98 €|Total 59.98 €"},
    {"promotion above the order", "{}", "[[15000,1]]", "US", "GIFT",
     "Sub total 150.00 €|Promotion - 150.00 €|Total 0.00 €"},
    {"promotion above the order and its shipping", "{shipping_type:1}", "[[15000,1]]", "FR", "GIFT",
     "Sub total 150.00 €|Promotion - 151.50 €|Shipping amount 1.50 €|Total 0.00 €"},
    {"promotion before the tax", "{tva_type:2}", "[[1999,3],[1,1]]", "FR", "SUMMER",
     "Sub total 59.98 €|Promotion - 6.00 €|Extra Tax (20%) 10.80 €|Total 64.78 €"},
};

} // namespace

// The shop's cart dialog, checkout and payment in a browser, on a generated site.
class TestMarketDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void summaryTables_data();
    void summaryTables();
    void paypalAmountsInWholeUnits();
    void unknownProductsCannotBeOrdered();
    void ordersWithPhp();
    void ordersWithoutPhp();
    void reloadsKeepTheNumber();
    void aNewBuyerIsNeverShutOut();
    void emailRule_data();
    void emailRule();
    void refusalsNamed();
    void paypalRefusalIsShown();
    void promotionCodesAgree_data();
    void promotionCodesAgree();
    void publishedSitesGetTheDialog();
    void screenshots();

private:
    // These three each load one page for a whole table and keep the answer. They return an empty
    // object when the site, the server or the probe fails, and the calling test then fails on
    // that.
    QJsonObject tableResults();
    QJsonObject emailResults();
    QJsonObject codeResults();

    // The working folder belongs to the whole process, so it is put back at the end.
    QString m_previousFolder;
    // Empty until the first successful load; a failed load leaves it empty and the next row tries
    // again.
    QJsonObject m_tables;
    QJsonObject m_emails;
    QJsonObject m_codes;
};

void TestMarketDialog::initTestCase()
{
    // Taken before the change below, or cleanupTestCase() would return to the build folder.
    m_previousFolder = QDir::currentPath();
    // The library folder and the order form's templates are found beside the program.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    // The site's messages in the words a visitor reads.
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_"), {QStringLiteral("en")}));
}

void TestMarketDialog::cleanupTestCase()
{
    // Undoes initTestCase(): the web messages loaded there and the changed folder are both state
    // of the process, not of this object.
    Translations::reloadTranslations({});
    QDir::setCurrent(m_previousFolder);
}

// Every table row computed in one page load.
QJsonObject TestMarketDialog::tableResults()
{
    // The rows of summaryTables() and two further tests share this page load, whichever of them
    // comes first.
    if (!m_tables.isEmpty())
        return m_tables;
    shop_site::ShopSite shop;
    if (!shop.build())
        return {};
    // The script reads these by position, c[0] to c[4], so the order here and there must stay the
    // same.
    QJsonArray cases;
    for (const TableCase &row : kTables)
        cases.append(QJsonArray{QString::fromUtf8(row.name), QString::fromUtf8(row.settings),
                                QString::fromUtf8(row.lines), QString::fromUtf8(row.country),
                                QString::fromUtf8(row.code)});
    // What the order form would say of the shop's codes, as the checkout keeps it once asked.
    const QString codes = QStringLiteral("{SUMMER:{v:'10%'},FIVE:{v:'5'},GIFT:{v:'200'},DIME:{v:'10%'}}");
    // The row's settings are merged last and replace whole lists: the row with the single step at
    // 10 loses the base steps. The weight tables come in between, for shipping mode 2 alone. Both
    // markers are filled by one arg() call, so a percent sign in a case name is not taken for a
    // marker. The same page also builds two PayPal forms from one yen order, makes an order number
    // for a fixed time and shows a cart with unavailable products, for the two tests after the
    // table.
    writeProbe(shop.path(), {QStringLiteral("index.html")}, shop_site::kProbeHelpers + QStringLiteral(R"(
var cases=%1;
var f=frame(0);
withDialog(f,function(){
  var base={currency_mnemonic:'&#8364;',currency_code:'EUR',shipping_type:0,tva_type:0,
    shipping_intervals:[{v:0,p:5},{v:50,p:4.9},{v:100,p:0}],
    list_tva_by_country_code:[{c:['FR','BE'],p:20},{c:['DE'],p:19.6}],
    list_extra_shipping_by_country_code:[{c:['FR'],p:[{v:0,p:2},{v:60,p:1.5}]}],
    list_promo_codes:true};
  f.kx_dlgPromo.known=%2;
  var weight={shipping_intervals:[{v:0,p:3},{v:1,p:6},{v:2.1,p:9}],
    list_extra_shipping_by_country_code:[{c:['FR'],p:[{v:2,p:1}]}]};
  var out={};
  cases.forEach(function(c){
    var over=f.eval('('+c[1]+')');
    var settings=Object.assign({},base,over.shipping_type===2?weight:{},over);
    var lines=JSON.parse(c[2]).map(function(l,i){return {title:'L'+i,price:l[0],quantity:l[1],weight:l[2]||0,options:[]}});
    var summary=f.KX_marketSummary(settings,lines,c[3],c[4]);
    out[c[0]]=f.KX_marketSummaryRows(summary,settings,true).map(function(r){return r[1]+' '+r[2]}).join('|');
  });
  var order={id:'20261217-120000-1',currency:'JPY',summary:f.KX_marketSummary(
    {shipping_type:1,shipping_intervals:[{v:0,p:300}],tva_type:2,list_tva_by_country_code:[{c:['JP'],p:10}]},
    [{title:'Cup',price:150050,quantity:2,weight:0,options:['Blue']}],'JP','')};
  var fields=function(form){var r={};Array.prototype.forEach.call(form.elements,function(e){r[e.name]=e.value});return r};
  out.yenCart=fields(f.KX_marketPaypalForm(order,{use_native_paypal_cart:true,email_paypal_account:'pay@shop.test'}));
  out.yenAmount=fields(f.KX_marketPaypalForm(order,{use_native_paypal_cart:false,email_paypal_account:'pay@shop.test'}));
  out.orderId=f.KX_marketOrderId(new Date(2026,0,2,3,4,5));
  show(f,[{title:'',price:0,quantity:2,found:false},{title:'Old',price:300,quantity:1,found:true,unavailable:true},
    {title:'Tea',price:1999,quantity:1,found:true}]);
  out.unknown=[Array.prototype.map.call(f.document.querySelectorAll('.kx-mdlg-name'),function(e){return e.textContent}),
    !!byId(f,'kx-mdlg-checkout'),!!byId(f,'kx-mdlg-clear')];
  done(out);
});
)").arg(QString::fromUtf8(QJsonDocument(cases).toJson(QJsonDocument::Compact)), codes));
    // Serving files is enough here: the script puts the known codes in place itself, and the
    // totals are computed in the page.
    LocalHttpServer server(shop.path());
    if (!server.start())
        return {};
    m_tables = probeResult(server.url(QStringLiteral("probe.html")), {}, 5000, shop_site::kProbeTimeoutMs);
    return m_tables;
}

void TestMarketDialog::summaryTables_data()
{
    // The rows carry only the name and the expected text. The inputs stay in kTables, from which
    // tableResults() sends them to the browser.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    for (const TableCase &row : kTables)
        QTest::newRow(row.name) << QString::fromUtf8(row.name) << QString::fromUtf8(row.rows);
}

void TestMarketDialog::summaryTables()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // Some rows hang on rounding. Tax mode 1 takes the tax out of the price, 59.98 x 20 / 120 =
    // 9.997, shown as 10.00; mode 2 adds 59.98 x 0.2 = 11.996, shown as 12.00. Three times 0.7 is
    // slightly less than 2.1 in binary floating point, yet must reach the step at 2.1 and cost
    // 9.00.
    QFETCH(QString, name);
    QFETCH(QString, expected);
    const QJsonObject results = tableResults();
    QVERIFY(!results.isEmpty());
    // A name that the page did not answer gives an empty string, which no row expects, so a
    // missing result fails.
    QCOMPARE(results.value(name).toString(), expected);
}

void TestMarketDialog::paypalAmountsInWholeUnits()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    const QJsonObject results = tableResults();
    QVERIFY(!results.isEmpty());
    // 2 × 1500.50 yen, 300 shipping, 10 % tax on 3001 = 300.10: PayPal gets whole yen.
    const QJsonObject cart = results.value(QStringLiteral("yenCart")).toObject();
    // The shop's setting for PayPal's own cart picks the form: _cart lists the articles, while
    // _xclick below sends one sum.
    QCOMPARE(cart.value(QStringLiteral("cmd")).toString(), QStringLiteral("_cart"));
    // Prices are kept in hundredths for yen too: 150050 is 1500.50, rounded to 1501 for one
    // article. The quantity travels apart from it.
    QCOMPARE(cart.value(QStringLiteral("amount_1")).toString(), QStringLiteral("1501"));
    QCOMPARE(cart.value(QStringLiteral("quantity_1")).toString(), QStringLiteral("2"));
    QCOMPARE(cart.value(QStringLiteral("item_name_1")).toString(), QStringLiteral("Cup (Blue)"));
    QCOMPARE(cart.value(QStringLiteral("handling_cart")).toString(), QStringLiteral("300"));
    QCOMPARE(cart.value(QStringLiteral("tax_cart")).toString(), QStringLiteral("300"));
    QCOMPARE(cart.value(QStringLiteral("currency_code")).toString(), QStringLiteral("JPY"));
    const QJsonObject amount = results.value(QStringLiteral("yenAmount")).toObject();
    QCOMPARE(amount.value(QStringLiteral("cmd")).toString(), QStringLiteral("_xclick"));
    // The single sum is rounded once, at the end: 3001 + 300 + 300.10 = 3601.10 gives 3601.
    QCOMPARE(amount.value(QStringLiteral("amount")).toString(), QStringLiteral("3601"));
    // The two kinds of form must not mix: a single sum goes without article fields.
    QVERIFY(!amount.contains(QStringLiteral("amount_1")));
    // JavaScript counts months from 0, so the date given as 2026, 0, 2 is 2 January. The nine
    // digits after the time vary and are matched by shape alone.
    QVERIFY(QRegularExpression(QStringLiteral("^20260102-030405-[0-9]{9}$"))
                .match(results.value(QStringLiteral("orderId")).toString())
                .hasMatch());
}

void TestMarketDialog::unknownProductsCannotBeOrdered()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The cart was shown by the script of tableResults(), with a line without a title, a titled
    // line no longer for sale and one good line.
    const QJsonObject results = tableResults();
    QVERIFY(!results.isEmpty());
    // Lines of a product the shop lost or stopped selling stay listed, to be removed.
    const QJsonArray unknown = results.value(QStringLiteral("unknown")).toArray();
    QCOMPARE(unknown.at(0).toArray(),
             (QJsonArray{QStringLiteral("Unavailable"), QStringLiteral("Old \u2013 Unavailable"), QStringLiteral("Tea")}));
    // One good line is not enough: the checkout button is absent while a line cannot be ordered.
    // The button that clears the cart remains, as the way out.
    QVERIFY(!unknown.at(1).toBool());
    QVERIFY(unknown.at(2).toBool());
}

void TestMarketDialog::ordersWithPhp()
{
    if (HeadlessBrowser::program().isEmpty() || PhpTestServer::program().isEmpty())
        QSKIP("no headless Chromium or no php-cli installed");
    shop_site::ShopSite shop;
    QVERIFY(shop.build());
    // The command that PHP runs in place of sendmail. It goes into the ini settings before the
    // server starts, and shop.sentMails() reads back what it caught.
    const QString capture = shop.mailCapture();
    QVERIFY(!capture.isEmpty());
    PhpTestServer php(shop.path());
    php.setIniSettings({QStringLiteral("sendmail_path=") + capture});
    QVERIFY(php.start());
    // Takes PayPal's place: its browser arguments send the browser here instead, and the requests
    // are kept for the checks at the end.
    shop_site::PaymentServer paypal;
    QVERIFY(paypal.start());

    // Five frames for five orders: 0 pays by check, 1 by wire, 2 by the custom payment, 3 through
    // PayPal, and 4 is the one whose mail fails. They run in the order they enter the queue: 4, 0,
    // 1, 2, 3. finish() stores a result and starts the next, so pending must equal the number of
    // queued functions. Frame 4 reports its error, whether the opened window was closed, whether
    // the pay button is disabled, whether the order shows as done, and the lines left in the cart.
    writeProbe(shop.path(), {QStringLiteral("index.html"), QStringLiteral("index.html"), QStringLiteral("index.html"),
                             QStringLiteral("index.html"), QStringLiteral("index.html")},
               shop_site::kProbeHelpers + QStringLiteral(R"(
// One buyer's browser keeps one unused number for its cart: the five orders go one after the other.
var out={};var pending=5;var queue=[];
var finish=function(key,value){out[key]=value;if(--pending===0)done(out);else queue.shift()()};
// An order whose notification cannot be sent is not shown as placed.
var u=frame(4);
queue.push(function(){withDialog(u,function(){watchOpen(u);show(u,teaAndPin());order(u,'check',function(){
  click(u,'kx-mdlg-pay');
  when(function(){return text(u,'kx-mdlg-error')},function(){
    finish('unsent',[text(u,'kx-mdlg-error'),!!u.kxOpened&&u.kxOpened.closed,byId(u,'kx-mdlg-pay').disabled,
      !!byId(u,'kx-mdlg-done'),u.kx_dlgCart.source.l.length])});
},function(f){set(f,'kx-mdlg-last_name','Unsent')})})});
var printed=function(f,then){when(function(){var w=f.kxOpened;return w&&w.document&&w.document.body
  &&w.document.getElementById('kx-total')},function(){then(f.kxOpened.document.body.innerText)})};
// The shop's own cart: products added from their details, the cart opened from the shop's
// cart link; then the refusals of the checkout, then a check.
var f=frame(0);
var add=function(index,quantity){f.KX_marketShowProduct('kx-id-s1',index);
  var d=f.document.querySelector('.kx-market-details');d.querySelector('.kx-market-quantity').value=String(quantity);
  d.querySelector('.kx-market-add').click()};
var lines=function(){return f.document.querySelectorAll('.kx-mdlg-line').length};
var link=function(){return byId(f,'market-cart-link-kx-id-s1').textContent};
var openCart=function(then){byId(f,'market-cart-link-kx-id-s1').click();when(function(){return lines()>0},then)};
queue.push(function(){when(function(){var m=ready(f)&&f.kx_global_market.markets['kx-id-s1'];return m&&m.info},function(){
  watchOpen(f);
  add(0,3);add(1,1);
  var r={};
  openCart(function(){
    r.lines=lines();r.subtotal=cell(f,'kx-mdlg-subtotal');r.names=f.document.querySelector('.kx-mdlg-name').textContent;
    var qty=f.document.querySelectorAll('.kx-mdlg-qty');qty[1].value='4';qty[1].dispatchEvent(new f.Event('change'));
    when(function(){return cell(f,'kx-mdlg-subtotal')!==r.subtotal},function(){
      r.changed=[cell(f,'kx-mdlg-subtotal'),link()];
      click(f,'kx-mdlg-remove-0');
      when(function(){return lines()===1},function(){
        r.removed=[cell(f,'kx-mdlg-subtotal'),link()];
        click(f,'kx-mdlg-clear');
        when(function(){return byId(f,'kx-mdlg-checkout')===null&&lines()===0},function(){
          r.cleared=[text(f,'kx-market-dialog'),link()];
          f.KX_closeMarketDialog();add(0,3);add(1,1);openCart(function(){checkout(r)});
        });
      });
    });
  });
});});
var checkout=function(r){
  click(f,'kx-mdlg-checkout');
  r.countries=Array.prototype.map.call(byId(f,'kx-mdlg-country').options,function(o){return o.value});
  r.country=byId(f,'kx-mdlg-country').value;
  r.totals=rows(f);
  var refuse=function(){click(f,'kx-mdlg-order');return [text(f,'kx-mdlg-error'),
    f.document.querySelectorAll('.kx-mdlg-invalid').length,!!byId(f,'kx-mdlg-order')]};
  r.empty=refuse();
  fill(f);set(f,'kx-mdlg-email','ann@buyer');r.badEmail=refuse();
  set(f,'kx-mdlg-email','ann@buyer.test');r.noTerms=refuse();
  byId(f,'kx-mdlg-terms').click();r.noPayment=refuse();
  // The order form says what the code is worth.
  set(f,'kx-mdlg-promo','summer');
  when(function(){return rows(f).length===5},function(){
    r.promoTotals=rows(f);
    click(f,'kx-mdlg-payment-check');click(f,'kx-mdlg-order');
    when(function(){return byId(f,'kx-mdlg-pay')},function(){
      r.text=byId(f,'kx-market-dialog').innerText;
      click(f,'kx-mdlg-pay');
      printed(f,function(page){r.page=page;r.after=!!byId(f,'kx-mdlg-done');
        r.emptied=[f.KX_marketCartCount(),link()];finish('check',r)});
    });
  });
};
// A wire transfer and a custom payment.
[['wire',1],['custom',2]].forEach(function(p){
  var g=frame(p[1]);
  queue.push(function(){withDialog(g,function(){watchOpen(g);show(g,teaAndPin());order(g,p[0],function(){
    var r={text:byId(g,'kx-market-dialog').innerText};
    click(g,'kx-mdlg-pay');printed(g,function(page){r.page=page;finish(p[0],r)});
  },p[0]==='wire'?billing:null)})});
});
// PayPal: the form as built, then sent; from a cart whose prices were tampered with, PayPal gets
// the amounts the order form computed.
var h=frame(3);
var tampered=teaAndPin();tampered.forEach(function(line){line.price=1});
queue.push(function(){withDialog(h,function(){show(h,tampered);order(h,'paypal',function(){
  var r={text:byId(h,'kx-market-dialog').innerText};
  watchSubmit(h,function(form){r.form=form;r.cartLines=h.kx_dlgCart.source.l.length;finish('paypal',r)});
  click(h,'kx-mdlg-pay');
})})});
queue.shift()();
)"));
    // The probe ends when the last order calls done(); an order that hangs keeps the later ones
    // from starting, and the result then comes back empty.
    const QJsonObject result = probeResult(php.url(QStringLiteral("probe.html")), paypal.browserArguments(), shop_site::kOrderTimeMs,
                                                shop_site::kProbeTimeoutMs);
    QVERIFY(!result.isEmpty());
    // Goes into the failure messages, where a bare "not contained" would not tell what the page
    // showed.
    const QString json = QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented));

    // The cart.
    const QJsonObject check = result.value(QStringLiteral("check")).toObject();
    // Two lines for four articles: 3 x 19.99 + 1 x 0.01 = 59.98.
    QCOMPARE(check.value(QStringLiteral("lines")).toInt(), 2);
    QCOMPARE(check.value(QStringLiteral("names")).toString(), QStringLiteral("Tea"));
    QCOMPARE(check.value(QStringLiteral("subtotal")).toString(), QStringLiteral("59.98 €"));
    // Each change reaches the cart, and every cart link counts it.
    const QJsonArray changed = check.value(QStringLiteral("changed")).toArray();
    // Four pins instead of one: 59.97 + 0.04 = 60.01. The link counts articles, not lines: 3 + 4 =
    // 7.
    QCOMPARE(changed.at(0).toString(), QStringLiteral("60.01 €"));
    QVERIFY2(changed.at(1).toString().contains(QStringLiteral("(7)")), qPrintable(json));
    const QJsonArray removed = check.value(QStringLiteral("removed")).toArray();
    // The tea is gone and the four pins stay, at 0.01 each.
    QCOMPARE(removed.at(0).toString(), QStringLiteral("0.04 €"));
    QVERIFY2(removed.at(1).toString().contains(QStringLiteral("(4)")), qPrintable(json));
    const QJsonArray cleared = check.value(QStringLiteral("cleared")).toArray();
    QVERIFY2(cleared.at(0).toString().contains(QStringLiteral("Your cart is empty.")), qPrintable(json));
    QVERIFY2(cleared.at(1).toString().contains(QStringLiteral("(0)")), qPrintable(json));

    // The checkout: favourites first, then the offered countries by name; the site's settings.
    QCOMPARE(check.value(QStringLiteral("countries")).toArray(),
             (QJsonArray{QString(), QStringLiteral("FR"), QStringLiteral("US"), QString(), QStringLiteral("BE"),
                         QStringLiteral("DE")}));
    // Chosen without the buyer's doing: the script reads the field before it fills in the form.
    QCOMPARE(check.value(QStringLiteral("country")).toString(), QStringLiteral("FR"));
    // The row texts join label and value without a blank. The tax is on the goods and leaves out
    // the shipping, 59.98 x 0.2 = 12.00, and the total is 59.98 + 4.90 + 12.00 = 76.88.
    QCOMPARE(check.value(QStringLiteral("totals")).toArray(),
             (QJsonArray{QStringLiteral("Sub total59.98 €"), QStringLiteral("Shipping amount4.90 €"),
                         QStringLiteral("Extra Tax (20%)12.00 €"), QStringLiteral("Total76.88 €")}));
    // The page holds no code and no digest of one, and the checkout still applies the code.
    const QByteArray script = fileBytes(shop.path() + QStringLiteral("kx_site_global_settings.js"));
    // The settings tell the page that codes exist, no more; their worth comes from the order form
    // when the buyer types one.
    QVERIFY(script.contains("list_promo_codes:true"));
    for (const QString &code : {QStringLiteral("SUMMER"), QStringLiteral("FIVE"), QStringLiteral("\u00e9T\u00e9")}) {
        QVERIFY(!script.contains(code.toUtf8()));
        QVERIFY(!script.contains(WebSiteGlobalSettings::promoCodeHash(code).toLatin1()));
    }
    // The promotion lowers the sum that is taxed: 59.98 - 6.00 = 53.98, tax 10.80, and with 4.90
    // shipping the total is 69.68.
    QCOMPARE(check.value(QStringLiteral("promoTotals")).toArray(),
             (QJsonArray{QStringLiteral("Sub total59.98 €"), QStringLiteral("Promotion- 6.00 €"),
                         QStringLiteral("Shipping amount4.90 €"), QStringLiteral("Extra Tax (20%)10.80 €"),
                         QStringLiteral("Total69.68 €")}));
    // Refused: the mandatory fields (names, address, zip, city, e-mail), a bad e-mail, the terms, the payment.
    const auto refusal = [&](const char *key) { return check.value(QLatin1String(key)).toArray(); };
    // Each refusal holds the message, the number of fields marked invalid and whether the order
    // button is still there. The script mends one thing at a time, so the messages also prove the
    // order of the checks: fields, then terms, then payment.
    QCOMPARE(refusal("empty").at(1).toInt(), 6);
    QVERIFY(refusal("empty").at(2).toBool());
    QCOMPARE(refusal("badEmail").at(0).toString(),
             QStringLiteral("Email have to be filled in order to the form works correctly"));
    QCOMPARE(refusal("badEmail").at(1).toInt(), 1);
    QCOMPARE(refusal("noTerms").at(0).toString(), QStringLiteral("You must accept the terms of sale to place your order"));
    // Missing terms give a message but mark no field, unlike the e-mail above.
    QCOMPARE(refusal("noTerms").at(1).toInt(), 0);
    QCOMPARE(refusal("noPayment").at(0).toString(), QStringLiteral("Choose a type of payment"));

    // Each order mailed once to the shop, then shown for printing.
    // Numbers the order form gave: time, random digits, the site's signature.
    const QRegularExpression idPattern(QStringLiteral("\\b(\\d{8}-\\d{6}-[0-9a-f]{16}-[0-9a-f]{8})\\b"));
    const QStringList mails = shop.sentMails();
    // Check, wire, custom and PayPal; the order in frame 4 leaves no mail.
    QCOMPARE(mails.size(), 4);
    // Gives the mail only when exactly one holds the number, so an order mailed twice fails like
    // one not mailed. An empty number is found in all four and gives an empty string too.
    const auto mailOf = [&](const QString &id) {
        const QStringList found = mails.filter(id);
        return found.size() == 1 ? found.first() : QString();
    };
    // The number is read from the dialog's text and then searched for in the mail and on the
    // printed page, which ties the three to one order.
    const QString checkId = idPattern.match(check.value(QStringLiteral("text")).toString()).captured(1);
    QVERIFY2(!checkId.isEmpty(), qPrintable(json));
    const QString checkMail = mailOf(checkId);
    QVERIFY2(checkMail.contains(QStringLiteral("To: orders@shop.test")), qPrintable(checkMail));
    // The mail must repeat the sums of the checkout with its promotion, 69.68 in all, next to the
    // articles and the address.
    for (const char *line : {"3 x Tea (P0) @ 19.99 = 59.97", "1 x Pin (P1) @ 0.01 = 0.01", "Shipping amount: 4.90",
                             "Extra Tax: 10.80", "-6.00", "Total: 69.68 EUR", "Ann Lee", "Lyon", "France"})
        QVERIFY2(checkMail.contains(QLatin1String(line)), line);
    const QString checkPage = check.value(QStringLiteral("page")).toString();
    QVERIFY2(checkPage.contains(QStringLiteral("Seller Street 1")) && checkPage.contains(checkId)
                 && checkPage.contains(QStringLiteral("69.68")),
             qPrintable(checkPage));
    // The script looks once the printed page is there: the dialog shows the order as done.
    QVERIFY(check.value(QStringLiteral("after")).toBool());
    // Handed over: the cart is empty, and every cart link says so.
    const QJsonArray emptied = check.value(QStringLiteral("emptied")).toArray();
    QCOMPARE(emptied.at(0).toInt(), 0);
    QVERIFY2(emptied.at(1).toString().contains(QStringLiteral("(0)")), qPrintable(json));

    // The server answered and did not send: said so, and the cart is kept for another try.
    QCOMPARE(result.value(QStringLiteral("unsent")).toArray(),
             (QJsonArray{QStringLiteral("The server could not send the order notification"), true, false, false, 2}));

    // No promotion code was typed here, and this is the one order of the five with a billing
    // address of its own.
    const QJsonObject wire = result.value(QStringLiteral("wire")).toObject();
    const QString wireId = idPattern.match(wire.value(QStringLiteral("text")).toString()).captured(1);
    QVERIFY2(wire.value(QStringLiteral("text")).toString().contains(
                 QStringLiteral("give the order reference with the bank transfer: ") + wireId),
             qPrintable(json));
    QVERIFY(!mailOf(wireId).isEmpty());
    // The transfer needs the seller's account and the order number on the same printed page.
    const QString wirePage = wire.value(QStringLiteral("page")).toString();
    QVERIFY2(wirePage.contains(QStringLiteral("IBAN FR76 0001")) && wirePage.contains(wireId), qPrintable(wirePage));
    // Billed to another buyer in another country; shipped to the first.
    for (const char *line : {"Bob Ray", "1000 Bruxelles", "Belgium", "Ann Lee", "69001 Lyon"})
        QVERIFY2(wirePage.contains(QLatin1String(line)), line);

    const QJsonObject custom = result.value(QStringLiteral("custom")).toObject();
    // Taken from the printed page, since that is where the shop's own payment text must carry the
    // number.
    const QString customId = idPattern.match(custom.value(QStringLiteral("page")).toString()).captured(1);
    QVERIFY(!mailOf(customId).isEmpty());
    // The shop's payment text has its places filled with the total, the order number and the
    // currency.
    QVERIFY2(custom.value(QStringLiteral("page")).toString().contains(QStringLiteral("BANK[76.88|%1|EUR]").arg(customId)),
             qPrintable(json));

    // PayPal: the seller is told, then the standard form goes to PayPal's address.
    const QJsonObject form = result.value(QStringLiteral("paypal")).toObject().value(QStringLiteral("form")).toObject();
    QCOMPARE(form.value(QStringLiteral("action")).toString(), QStringLiteral("https://www.paypal.com/cgi-bin/webscr"));
    const QJsonObject fields = form.value(QStringLiteral("fields")).toObject();
    // PayPal's invoice field carries the same order number as the seller's mail.
    const QString paypalId = fields.value(QStringLiteral("invoice")).toString();
    QVERIFY(!mailOf(paypalId).isEmpty());
    // Promotion codes are on: PayPal gets the order as one amount.
    const QJsonObject expected{{QStringLiteral("cmd"), QStringLiteral("_xclick")},
                               {QStringLiteral("business"), QStringLiteral("pay@shop.test")},
                               {QStringLiteral("currency_code"), QStringLiteral("EUR")},
                               {QStringLiteral("item_name"), QStringLiteral("Order no. ") + paypalId},
                               {QStringLiteral("amount"), QStringLiteral("76.88")}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(fields.value(it.key()) == it.value(), qPrintable(it.key() + QLatin1Char(' ') + json));
    // The notification was taken: the cart is emptied before the buyer leaves for PayPal.
    QCOMPARE(result.value(QStringLiteral("paypal")).toObject().value(QStringLiteral("cartLines")).toInt(), 0);
    const QList<QJsonObject> received = paypal.requests();
    // One submission for one click; a second request would be a second payment page.
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().value(QStringLiteral("host")).toString(), QStringLiteral("www.paypal.com"));
    QCOMPARE(received.first().value(QStringLiteral("path")).toString(), QStringLiteral("/cgi-bin/webscr"));
    // Each field of the built form must arrive unchanged, so encoding on the way is covered as
    // well.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        QVERIFY2(received.first().value(it.key()) == it.value(), qPrintable(it.key()));
}

void TestMarketDialog::ordersWithoutPhp()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    shop_site::ShopSite shop;
    QVERIFY(shop.build());
    shop_site::PaymentServer paypal;
    QVERIFY(paypal.start());
    // With no order form to hand out numbers, the five frames need no queue and run side by side.
    // Frame 4 types a code, frames 0 to 2 try the payments that need PHP, and frame 3 pays through
    // PayPal with the native cart switched on before the order is made. pending again counts the
    // results awaited.
    writeProbe(shop.path(), {QStringLiteral("index.html"), QStringLiteral("index.html"), QStringLiteral("index.html"),
                             QStringLiteral("index.html"), QStringLiteral("index.html")},
               shop_site::kProbeHelpers + QStringLiteral(R"(
var out={};var pending=5;var finish=function(key,value){out[key]=value;if(--pending===0)done(out)};
// Nobody to ask what a code is worth: no code is worth anything.
var p=frame(4);
withDialog(p,function(){show(p,teaAndPin());click(p,'kx-mdlg-checkout');set(p,'kx-mdlg-country','US');
  set(p,'kx-mdlg-promo',' summer ');
  when(function(){return byId(p,'kx-mdlg-promo').classList.contains('kx-mdlg-invalid')},function(){
    finish('promo',rows(p))})});
['check','wire','custom'].forEach(function(type,i){
  var f=frame(i);
  withDialog(f,function(){show(f,teaAndPin());order(f,type,function(){
    finish(type,[text(f,'kx-mdlg-message'),!!byId(f,'kx-mdlg-pay')])})});
});
var h=frame(3);
withDialog(h,function(){
  watchSubmit(h,function(form){form.cartLines=h.kx_dlgCart.source.l.length;finish('paypal',form)});
  h.CONST_KX_GLOBAL_SETTINGS.use_native_paypal_cart=true;
  show(h,teaAndPin());order(h,'paypal',function(){click(h,'kx-mdlg-pay')});
});
)"));
    // Serves the same site as plain files, which is how a host without PHP looks to the checkout.
    LocalHttpServer server(shop.path());
    QVERIFY(server.start());
    const QJsonObject result = probeResult(server.url(QStringLiteral("probe.html")), paypal.browserArguments(), shop_site::kOrderTimeMs,
                                                shop_site::kProbeTimeoutMs);
    QVERIFY(!result.isEmpty());
    // The buyer learns it before paying: the message stands in the dialog and there is no pay
    // button to press.
    for (const char *type : {"check", "wire", "custom"}) {
        const QJsonArray shown = result.value(QLatin1String(type)).toArray();
        QCOMPARE(shown.at(0).toString(), QStringLiteral("This kind of payment is unavailable\n(this host does not support PHP)"));
        QVERIFY(!shown.at(1).toBool());
    }
    // Nobody took the order's notification: the cart stays as it was.
    QCOMPARE(result.value(QStringLiteral("paypal")).toObject().value(QStringLiteral("cartLines")).toInt(), 2);
    // The typed code is marked invalid and no promotion row appears. US adds no tax, so 59.98 +
    // 4.90 = 64.88.
    QCOMPARE(result.value(QStringLiteral("promo")).toArray(),
             (QJsonArray{QStringLiteral("Sub total59.98 €"), QStringLiteral("Shipping amount4.90 €"),
                         QStringLiteral("Total64.88 €")}));
    // PayPal's own cart: one line per article.
    const QJsonObject fields = result.value(QStringLiteral("paypal")).toObject().value(QStringLiteral("fields")).toObject();
    // The amounts are for one article, so PayPal reaches the shop's own total: 3 x 19.99 + 0.01 +
    // 4.90 + 12.00 = 76.88.
    const QJsonObject expected{{QStringLiteral("cmd"), QStringLiteral("_cart")},
                               {QStringLiteral("upload"), QStringLiteral("1")},
                               {QStringLiteral("business"), QStringLiteral("pay@shop.test")},
                               {QStringLiteral("currency_code"), QStringLiteral("EUR")},
                               {QStringLiteral("item_name_1"), QStringLiteral("Tea (Colour: Green)")},
                               {QStringLiteral("item_number_1"), QStringLiteral("T1")},
                               {QStringLiteral("quantity_1"), QStringLiteral("3")},
                               {QStringLiteral("amount_1"), QStringLiteral("19.99")},
                               {QStringLiteral("item_name_2"), QStringLiteral("Pin")},
                               {QStringLiteral("amount_2"), QStringLiteral("0.01")},
                               {QStringLiteral("handling_cart"), QStringLiteral("4.90")},
                               {QStringLiteral("tax_cart"), QStringLiteral("12.00")}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(fields.value(it.key()) == it.value(), qPrintable(it.key()));
    // The sum of the other kind of form must be absent beside the article fields.
    QVERIFY(!fields.contains(QStringLiteral("amount")));
    const QList<QJsonObject> received = paypal.requests();
    QCOMPARE(received.size(), 1);
    for (auto it = fields.begin(); it != fields.end(); ++it)
        QVERIFY2(received.first().value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(received.first().value(QStringLiteral("business")).toString(), QStringLiteral("pay@shop.test"));
    // Without an order form the browser makes the number itself; its value is not known here, so
    // only its shape is checked.
    QVERIFY(received.first().value(QStringLiteral("invoice")).toString().contains(QLatin1Char('-')));
}

// Addresses and whether they are one; the checkout and the order form must both agree with it.
struct EmailCase
{
    const char *name;
    // The key of the page's answer, so an address must not appear twice in the table.
    QString address;
    // The verdict demanded of both sides, the page and the server.
    bool valid;
};

// Built on first use and kept until the program ends, so that emailRule_data() and emailResults()
// work from the same rows and the names handed to QTest stay in place.
static const QList<EmailCase> &emailCases()
{
    // The longest host label allowed; the rows below use it as it is, with one more letter, and
    // three times over to approach the limit of the whole address.
    static const QString label63 = QString(63, QLatin1Char('d'));
    static const QList<EmailCase> cases{
        {"plain", QStringLiteral("ann@buyer.test"), true},
        {"dot before the at", QStringLiteral("ann.@example.test"), false},
        {"two dots", QStringLiteral("a..b@example.com"), false},
        {"leading dot", QStringLiteral(".ann@example.com"), false},
        {"dots, plus and apostrophe", QStringLiteral("o'neil.j+tag@mail.example.co.uk"), true},
        {"capitals and digits", QStringLiteral("ANN_2@EXAMPLE-1.COM"), true},
        {"one-letter labels", QStringLiteral("a@b.c"), true},
        {"no dot in the host", QStringLiteral("ann@buyer"), false},
        {"host label starting with a hyphen", QStringLiteral("ann@-buyer.test"), false},
        {"host label ending with a hyphen", QStringLiteral("ann@buyer-.test"), false},
        {"empty host label", QStringLiteral("ann@buyer..test"), false},
        {"two at signs", QStringLiteral("ann@@buyer.test"), false},
        {"a blank", QStringLiteral("ann lee@buyer.test"), false},
        {"a comma", QStringLiteral("ann,bob@buyer.test"), false},
        {"quoted name", QStringLiteral("\"ann\"@buyer.test"), false},
        {"address literal", QStringLiteral("ann@[127.0.0.1]"), false},
        {"letter beyond ASCII", QStringLiteral("ann@b\u00fcyer.test"), false},
        {"64 characters before the at", QString(64, QLatin1Char('a')) + QStringLiteral("@buyer.test"), true},
        {"65 characters before the at", QString(65, QLatin1Char('a')) + QStringLiteral("@buyer.test"), false},
        {"host label of 63", QStringLiteral("ann@") + label63 + QStringLiteral(".test"), true},
        {"host label of 64", QStringLiteral("ann@") + label63 + QStringLiteral("d.test"), false},
        // 4 + 3 x 64 + 58 = 254, then 255.
        {"254 characters", QStringLiteral("ann@") + QString(label63 + QLatin1Char('.')).repeated(3)
                               + QString(54, QLatin1Char('e')) + QStringLiteral(".com"), true},
        {"255 characters", QStringLiteral("ann@") + QString(label63 + QLatin1Char('.')).repeated(3)
                               + QString(55, QLatin1Char('e')) + QStringLiteral(".com"), false},
    };
    return cases;
}

// Every address of the table, judged by the checkout's form and by the order form on the server
// in one page load: [checkout accepts, order form's status, its first line].
QJsonObject TestMarketDialog::emailResults()
{
    // The rows of emailRule() share one load of page and server; an empty object means not asked
    // yet, or failed.
    if (!m_emails.isEmpty())
        return m_emails;
    shop_site::ShopSite shop;
    if (!shop.build())
        return {};
    QJsonArray addresses;
    for (const EmailCase &row : emailCases())
        addresses.append(row.address);
    // The form is filled in once and only the e-mail changes. For each address the script takes
    // the checkout's verdict and builds the order in the same step, before the field changes
    // again, and the answers may come back in any order since each is stored under its address.
    // One issued number serves for all of them; slice(3) drops the "ID " in front of it. pending
    // ends the probe after the last answer.
    writeProbe(shop.path(), {QStringLiteral("index.html")}, shop_site::kProbeHelpers + QStringLiteral(R"(
var addresses=%1;
var f=frame(0);
withDialog(f,function(){
  show(f,teaAndPin());click(f,'kx-mdlg-checkout');fill(f);byId(f,'kx-mdlg-terms').click();click(f,'kx-mdlg-payment-check');
  var out={},pending=addresses.length;
  f.kx_dlgRequest('POST',[['kx_issue_id','1']],function(status,issued){
   addresses.forEach(function(address){
    set(f,'kx-mdlg-email',address);
    var checkout=f.kx_dlgCheckForm()==='';
    var order=f.kx_dlgMakeOrder();order.id=issued.slice(3).trim();
    f.kx_dlgRequest('POST',f.KX_marketOrderFields(order,false),function(status,text){
      out[address]=[checkout,status,text.split('\n')[0]];
      if(--pending===0)done(out);
    });
   });
  });
});
)").arg(QString::fromUtf8(QJsonDocument(addresses).toJson(QJsonDocument::Compact))));
    // The order form has to run, as half of each answer is the server's status and first line.
    PhpTestServer php(shop.path());
    if (!php.start())
        return {};
    m_emails = probeResult(php.url(QStringLiteral("probe.html")), {}, shop_site::kOrderTimeMs, shop_site::kProbeTimeoutMs);
    return m_emails;
}

void TestMarketDialog::emailRule_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    // The address itself is passed on, since emailResults() files its answers under it.
    for (const EmailCase &row : emailCases())
        QTest::newRow(row.name) << row.address << row.valid;
}

// One rule on both sides: the buyer is never stopped by the server for an address that the
// checkout let through, nor the other way round.
void TestMarketDialog::emailRule()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    if (HeadlessBrowser::program().isEmpty() || PhpTestServer::program().isEmpty())
        QSKIP("no headless Chromium or no php-cli installed");
    const QJsonObject results = emailResults();
    QVERIFY(!results.isEmpty());
    // An address without an answer gives an empty array. Its status then reads as 0, neither 200
    // nor 400, so it fails even where the address is meant to be refused.
    const QJsonArray verdict = results.value(address).toArray();
    QCOMPARE(verdict.at(0).toBool(), valid);
    QCOMPARE(verdict.at(1).toInt(), valid ? 200 : 400);
    // The first line must name the e-mail: a 400 for another part of the order would otherwise
    // pass as a correct verdict.
    if (!valid)
        QCOMPARE(verdict.at(2).toString(), QStringLiteral("Invalid order: e-mail"));
}

// What the order form answered, as the buyer reads it: a refusal names the part of the order at
// fault, a burst is refused as one, and only an unanswered request is a connection failure.
void TestMarketDialog::refusalsNamed()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    shop_site::ShopSite shop;
    QVERIFY(shop.build());
    // Calls the function that words the answers directly, with a status and a body, so no PHP is
    // needed and rare answers are as easy to try as common ones. The dialog's script is loaded on
    // demand, hence the wait until the function exists.
    writeProbe(shop.path(), {QStringLiteral("index.html")}, shop_site::kProbeHelpers + QStringLiteral(R"(
var f=frame(0);
when(function(){return ready(f)},function(){
  f.kx_loadScript('kx_dlg_emarket.js');
  when(function(){return typeof f.kx_dlgServerMessage==='function'},function(){
    var m=f.kx_dlgServerMessage;
    done({email:m(400,'Invalid order: e-mail\n'),line:m(400,'Invalid order: cart line 2\n'),
      payment:m(400,'Invalid order: payment type\n'),other:m(400,'Invalid order: something\n'),
      burst:m(429,'Too many orders\n'),unsent:m(500,'NOT SENT\n'),none:m(0,''),gateway:m(502,'Bad gateway'),
      site:m(429,'Too many orders for the site\n'),used:m(400,'Invalid order: order number used\n'),
      size:m(400,'Invalid order: cart size\n'),field:m(400,'Invalid order: too long: kx_billing_first_name\n'),
      city:m(400,'Invalid order: too long: kx_city\n'),long:m(400,'Invalid order: too long\n')});
  });
});
)"));
    const QJsonObject result = runProbe(shop.path());
    QVERIFY(!result.isEmpty());
    const auto said = [&result](const char *key) { return result.value(QLatin1String(key)).toString(); };
    // A part the dialog knows is shown by the label the buyer sees on the form; an unknown one, as
    // in "other", is repeated as the server sent it.
    QCOMPARE(said("email"), QStringLiteral("The server refused the order (Email)"));
    QCOMPARE(said("line"), QStringLiteral("The server refused the order (Your cart)"));
    QCOMPARE(said("payment"), QStringLiteral("The server refused the order (Payment method)"));
    QCOMPARE(said("other"), QStringLiteral("The server refused the order (something)"));
    // The status 429 has two meanings, told apart by the body: too many orders from this address,
    // or too many for the whole site.
    QCOMPARE(said("burst"), QStringLiteral("The server refused the order: too many orders from your address, try again later"));
    // A status of 500 with the body NOT SENT is an answer of the order form. The 502 below comes
    // with a body the order form does not use and counts as no connection.
    QCOMPARE(said("unsent"), QStringLiteral("The server could not send the order notification"));
    // Status 0 is what a browser request reports when no answer came at all.
    QCOMPARE(said("none"), QStringLiteral("Error: cannot connect to the server"));
    QCOMPARE(said("gateway"), QStringLiteral("Error: cannot connect to the server"));
    // The site's own bound is no fault of the buyer's address.
    QCOMPARE(said("site"), QStringLiteral("The shop takes no more orders for the moment, try again later"));
    QCOMPARE(said("used"), QStringLiteral("The server refused the order: its number was already used, order again"));
    QCOMPARE(said("size"), QStringLiteral("The cart holds too many lines: order at most 200 at once"));
    // The field's name in the request is replaced by its label, also for the billing fields;
    // without a name, as in "long", the message speaks of the whole order.
    QCOMPARE(said("field"), QStringLiteral("The server refused the order: the field First name is too long"));
    QCOMPARE(said("city"), QStringLiteral("The server refused the order: the field City is too long"));
    QCOMPARE(said("long"), QStringLiteral("The server refused the order: it is too long"));
}

// A notification the order form refuses stops the hand-over to PayPal: the buyer reads why, as
// with the other payments, the cart is kept and PayPal hears nothing. A cart past the order
// form's bound is refused before anything is asked.
void TestMarketDialog::paypalRefusalIsShown()
{
    if (HeadlessBrowser::program().isEmpty() || PhpTestServer::program().isEmpty())
        QSKIP("no headless Chromium or no php-cli installed");
    shop_site::ShopSite shop;
    QVERIFY(shop.build());
    // A mail sent by mistake would be caught here too, and the last check wants none.
    const QString capture = shop.mailCapture();
    QVERIFY(!capture.isEmpty());
    PhpTestServer php(shop.path());
    php.setIniSettings({QStringLiteral("sendmail_path=") + capture});
    QVERIFY(php.start());
    shop_site::PaymentServer paypal;
    QVERIFY(paypal.start());
    // refused() orders through PayPal and waits for the message. It collects the message, whether
    // the pay button is disabled, the forms submitted, the lines in the cart and whether the other
    // message box is shown. Then it goes back, orders again and adds whether the issued number
    // stayed the same. Frame 0 holds a product number the shop does not have, and frame 1 an order
    // whose mail fails. Frame 2 holds 201 lines, one more than allowed.
    writeProbe(shop.path(), {QStringLiteral("index.html"), QStringLiteral("index.html"), QStringLiteral("index.html")},
               shop_site::kProbeHelpers + QStringLiteral(R"(
var out={};var pending=3;var finish=function(key,value){out[key]=value;if(--pending===0)done(out)};
var refused=function(i,key,lines,more){var f=frame(i);
  withDialog(f,function(){var submitted=[];watchSubmit(f,function(form){submitted.push(form.id)});
    show(f,lines);order(f,'paypal',function(){
      click(f,'kx-mdlg-pay');
      when(function(){return text(f,'kx-mdlg-error')},function(){
        var r=[text(f,'kx-mdlg-error'),byId(f,'kx-mdlg-pay').disabled,submitted,f.kx_dlgCart.source.l.length,
          !!byId(f,'kx-mdlg-message')];
        // Ordered again: the number no notification used serves again.
        var id=f.kx_dlg.issuedId;click(f,'kx-mdlg-back');click(f,'kx-mdlg-order');
        when(function(){return byId(f,'kx-mdlg-pay')},function(){r.push(!!id&&f.kx_dlg.issuedId===id);finish(key,r)});
      });
    },more)})};
// A product the shop does not sell.
var lost=teaAndPin();lost[1].product=7;
refused(0,'line',lost);
// The notification cannot be mailed.
refused(1,'unsent',teaAndPin(),function(f){set(f,'kx-mdlg-last_name','Unsent')});
var big=frame(2);
withDialog(big,function(){var lines=[];for(var i=0;i<201;++i)lines.push({title:'Pin',price:1,quantity:1,found:true,
  shop:'kx-id-s1',product:1,options:[-1,-1,-1]});
  show(big,lines);click(big,'kx-mdlg-checkout');fill(big);byId(big,'kx-mdlg-terms').click();
  click(big,'kx-mdlg-payment-paypal');click(big,'kx-mdlg-order');
  finish('big',[text(big,'kx-mdlg-error'),!!byId(big,'kx-mdlg-pay')])});
)"));
    const QJsonObject result = probeResult(php.url(QStringLiteral("probe.html")), paypal.browserArguments(), shop_site::kOrderTimeMs,
                                           shop_site::kProbeTimeoutMs);
    QVERIFY(!result.isEmpty());
    // In order: the message, the pay button still usable, no form submitted, both cart lines kept,
    // no message box, and the same number after ordering again.
    QCOMPARE(result.value(QStringLiteral("line")).toArray(),
             (QJsonArray{QStringLiteral("The server refused the order (Your cart)"), false, QJsonArray(), 2, false, true}));
    QCOMPARE(result.value(QStringLiteral("unsent")).toArray(),
             (QJsonArray{QStringLiteral("The server could not send the order notification"), false, QJsonArray(), 2,
                         false, true}));
    // The second value says that no pay button appeared, so the checkout stopped at its own count.
    QCOMPARE(result.value(QStringLiteral("big")).toArray(),
             (QJsonArray{QStringLiteral("The cart holds too many lines: order at most 200 at once"), false}));
    // Checked at the receiving end as well, in case a form left by a way that the script does not
    // watch.
    QVERIFY(paypal.requests().isEmpty());
    QCOMPARE(shop.sentMails(), QStringList());
}

// Each code as the page with PHP (asking the order form), the page without PHP (its codes' own
// file) and the order form's printed order price it, in one page load: [page valid, page
// promotion, checkout valid, checkout promotion, printed promotion].
QJsonObject TestMarketDialog::codeResults()
{
    // The rows of promotionCodesAgree() share this load, which asks and orders the nine codes one
    // after the other.
    if (!m_codes.isEmpty())
        return m_codes;
    shop_site::ShopSite shop;
    if (!shop.build())
        return {};
    // For each code the script first asks the order form for its worth, then totals the cart in
    // the page, then posts the order with the code and reads the promotion from the printed table.
    // A printed 6.00 becomes 600, a table without that row becomes 0, and a refused order becomes
    // its status with a minus, which cannot pass for a promotion.
    QJsonArray codes;
    // The same texts as in promotionCodesAgree_data(), blanks included, because the answers are
    // filed under the code exactly as typed. A code added to one list has to be added to the
    // other.
    for (const char *code : {"summer", " Summer ", "summer10", "five", "\ufb01ve", "f\u0131ve", "\u00e9t\u00e9",
                             "\u00c9T\u00c9", "winter"})
        codes.append(QString::fromUtf8(code));
    // One code after the other: the four that are no code of the shop, each asked and then
    // ordered, make eight wrong guesses, which the order form still answers.
    writeProbe(shop.path(), {QStringLiteral("index.html")}, shop_site::kProbeHelpers + QStringLiteral(R"(
var codes=%1;
var f=frame(0);
withDialog(f,function(){
  var settings=f.kx_dlgSettings();
  var lines=teaAndPin().map(f.kx_dlgCartLine);
  var out={};
  f.kx_dlgRequest('POST',[['kx_issue_id','1']],function(status,issued){
   var next=function(i){
    if(i===codes.length){done(out);return}
    var code=codes[i];
    f.kx_dlgAskPromo(settings,code,function(){
      var asked=f.KX_marketSummary(settings,lines,'US',code);
      var order={id:issued.slice(3).trim(),type:'check',lang:'en',summary:asked,countryCode:'US',promo:code,
        buyer:{first_name:'Ann'},billing:{},email:'',comment:''};
      f.kx_dlgRequest('POST',f.KX_marketOrderFields(order,false),function(status,text){
        var printed=/<tr class="kx-promotion"><td colspan="3">[^<]*<\/td><td>- ([0-9.]+) /.exec(text);
        out[code]=[asked.promoValid,asked.promotion,
          status===200?(printed?Math.round(Number(printed[1])*100):0):-status];
        next(i+1);
      });
    });
   };
   next(0);
  });
});
)").arg(QString::fromUtf8(QJsonDocument(codes).toJson(QJsonDocument::Compact))));
    // Both the question and the printed order are answered by the order form, so the site needs
    // PHP here.
    PhpTestServer php(shop.path());
    if (!php.start())
        return {};
    // Each code maps to three values: whether the page holds it valid, the promotion the page
    // computes and the one the order form prints.
    m_codes = probeResult(php.url(QStringLiteral("probe.html")), {}, shop_site::kOrderTimeMs, shop_site::kProbeTimeoutMs);
    return m_codes;
}

void TestMarketDialog::promotionCodesAgree_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("promotion"); // off 59.98, in cents; 0 for no code of the shop
    // 10 % of 59.98 is 5.998, which rounds to 600 cents.
    QTest::newRow("summer") << "summer" << 600;
    QTest::newRow("blanks and capitals") << " Summer " << 600;
    // Begins with another code of the shop and has its own worth, so a comparison that stopped at
    // the shorter code would show.
    QTest::newRow("summer10") << "summer10" << 1250;
    QTest::newRow("five") << "five" << 500;
    // JavaScript's upper case would make both "FIVE"; the order form's folding does not.
    QTest::newRow("fi ligature") << "\ufb01ve" << 0;
    QTest::newRow("dotless i") << "f\u0131ve" << 0;
    // Case is folded for the plain letters alone: the t matches the recorded capital T, and the
    // accented letters must match as they are. The capitals in the next row therefore miss.
    QTest::newRow("accented, as recorded") << "\u00e9t\u00e9" << 300;
    QTest::newRow("accented, in capitals") << "\u00c9T\u00c9" << 0;
    QTest::newRow("unknown") << "winter" << 0;
}

// One folding of codes: the page that asks the order form and the order the order form prints
// agree on every code.
void TestMarketDialog::promotionCodesAgree()
{
    QFETCH(QString, code);
    QFETCH(int, promotion);
    if (HeadlessBrowser::program().isEmpty() || PhpTestServer::program().isEmpty())
        QSKIP("no headless Chromium or no php-cli installed");
    const QJsonObject results = codeResults();
    QVERIFY(!results.isEmpty());
    // No code of the table is worth 0, so the expected validity follows from the amount.
    const bool valid = promotion > 0;
    // One comparison holds both sides to the table: the validity, then the page's sum and the
    // printed sum, which must be equal.
    QCOMPARE(results.value(code).toArray(), (QJsonArray{valid, promotion, promotion}));
}

// A buyer who loads the shop page again and again before ordering keeps one number: it lives with
// the cart, not in the page, and the order form gives a client only five.
void TestMarketDialog::reloadsKeepTheNumber()
{
    if (HeadlessBrowser::program().isEmpty() || PhpTestServer::program().isEmpty())
        QSKIP("no headless Chromium or no php-cli installed");
    shop_site::ShopSite shop;
    QVERIFY(shop.build());
    // Seven loads are two more than the five numbers a client can get, so a page that asked for a
    // new one each time would be refused before the end. The kxOld mark is put on the window and
    // vanishes with the reload; without it the wait could take the old page for the new one. A
    // refusal is recorded as text, so it shows up in the comparison.
    writeProbe(shop.path(), {QStringLiteral("index.html")}, shop_site::kProbeHelpers + QStringLiteral(R"(
var f=frame(0);var shown=[];
var load=function(){withDialog(f,function(){show(f,teaAndPin());order(f,'check',function(){
  var pay=byId(f,'kx-mdlg-pay');
  shown.push(pay?byId(f,'kx-market-dialog').innerText:'refused: '+text(f,'kx-mdlg-message'));
  if(shown.length===7){done({shown:shown});return}
  f.kxOld=true;f.location.reload();
  when(function(){return !f.kxOld&&ready(f)},load)})})};
load();
)"));
    PhpTestServer php(shop.path());
    QVERIFY(php.start());
    // The seven loads run one after the other, each with the time of one order.
    const QJsonObject result = probeResult(php.url(QStringLiteral("probe.html")), {}, 7 * shop_site::kOrderTimeMs, shop_site::kProbeTimeoutMs);
    const QJsonArray shown = result.value(QStringLiteral("shown")).toArray();
    QCOMPARE(shown.size(), 7);
    // Rules out seven equal refusals, which the comparison below would accept.
    QVERIFY2(shown.at(0).toString().contains(QLatin1String("Print your order")), qPrintable(shown.at(0).toString()));
    // The dialog's text includes the order number, so equal texts mean the same number.
    for (const QJsonValue &text : shown)
        QCOMPARE(text.toString(), shown.at(0).toString());
}

// 20 IPv4 clients and 60 addresses of one IPv6 /64 take every order number and every buyer's
// copy the site gives; a buyer who comes next still orders by check in the browser, is told that
// no copy was mailed, and no client was mailed more than its own bounds allow.
void TestMarketDialog::aNewBuyerIsNeverShutOut()
{
    if (HeadlessBrowser::program().isEmpty() || PhpTestServer::program().isEmpty())
        QSKIP("no headless Chromium or no php-cli installed");
    shop_site::ShopSite shop;
    // Set before build(), which writes the site, so that the order form also mails the buyer a
    // copy and has those copies to limit.
    shop.copyToBuyer = true;
    QVERIFY(shop.build());
    const QString capture = shop.mailCapture();
    QVERIFY(!capture.isEmpty());
    // Kept outside the shop's folder, so the site under test stays as it was built.
    QTemporaryDir routing;
    QVERIFY(writeClientRouter(routing.filePath(QStringLiteral("router.php"))));
    PhpTestServer php(shop.path());
    php.setIniSettings({QStringLiteral("sendmail_path=") + capture});
    php.setRouter(routing.filePath(QStringLiteral("router.php")));
    QVERIFY(php.start());
    // The spenders talk to the port directly, without a browser, because each request is sent in
    // the name of a chosen client.
    const quint16 port = quint16(php.url(QString()).port());
    const QByteArray form = "/vrenk_market_print_form.php";

    // A client's buyer writes from an address naming the client: an IPv4 address, or "v6" for the /64.
    QMap<QString, int> numbers;
    // The newcomer is not among them; that buyer comes later, through the browser.
    const QStringList clients = spendingClients();
    for (const QString &client : clients) {
        // A colon marks an IPv6 address. All sixty are counted under one name, since they are to
        // be treated as one client.
        const QString name = client.contains(QLatin1Char(':')) ? QStringLiteral("v6") : client;
        QStringList ids;
        // Seven tries, above the five a client may have, so the loop is meant to end at the 429
        // and not by its own count.
        for (int n = 0; n < 7; ++n) {
            const RawHttpAnswer issued = clientPost(port, form, "kx_issue_id=1", client);
            if (issued.status == 429)
                break;
            QCOMPARE(issued.status, 200);
            QVERIFY2(issued.body.startsWith("ID "), issued.body.constData());
            // The answer is "ID " followed by the number, so three characters are skipped and the
            // line end is trimmed.
            ids << QString::fromLatin1(issued.body.mid(3).trimmed());
        }
        // Added up rather than assigned, as the IPv6 addresses share an entry. It also creates the
        // entry of a client that got nothing, which the check on the counts would then catch.
        numbers[name] += int(ids.size());
        for (int n = 0; n < ids.size(); ++n) {
            // The smallest order the form takes: one article without options, notified by the
            // client that got the number. The buyer's address names the client and the order, for
            // sorting the mails later.
            const QByteArray body = "kx_notify=1&kx_id_order=" + ids.at(n).toLatin1()
                                    + "&kx_type_payment=check&kx_lang=en&kx_item_shop[]=kx-id-s1&kx_item_product[]=0"
                                      "&kx_item_options[]=-1.-1.-1&kx_item_quantity[]=1&kx_country_code=FR"
                                      "&kx_first_name=Sam&kx_last_name=Spender&kx_address1=1+Road&kx_city=Lyon&kx_email="
                                    + QUrl::toPercentEncoding(QStringLiteral("%1.%2@spender.test").arg(name).arg(n));
            const RawHttpAnswer notified = clientPost(port, form, body, client);
            QCOMPARE(notified.status, 200);
            // The first line has to be OK: a status of 200 alone does not say that the
            // notification was taken.
            QVERIFY2(notified.body.startsWith("OK\n"), notified.body.constData());
        }
    }
    // Five numbers for each IPv4 client spend the site's hundred; the /64 is one client that still
    // gets its first.
    QCOMPARE(numbers.size(), 21);
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        QCOMPARE(it.value(), it.key() == QLatin1String("v6") ? 1 : 5);

    // An ordinary buyer in the browser, after everything is spent. If the dialog has no pay button
    // the script reports the refusal and stops; otherwise it pays and waits for either the printed
    // page or an error, so that a failure also ends the wait.
    writeProbe(shop.path(), {QStringLiteral("index.html")}, shop_site::kProbeHelpers + QStringLiteral(R"(
var f=frame(0);
withDialog(f,function(){watchOpen(f);show(f,teaAndPin());order(f,'check',function(){
  var pay=byId(f,'kx-mdlg-pay');
  if(!pay){done({refused:text(f,'kx-mdlg-message')});return}
  var r={dialog:byId(f,'kx-market-dialog').innerText};
  click(f,'kx-mdlg-pay');
  when(function(){var w=f.kxOpened;return (w&&w.document&&w.document.body&&w.document.getElementById('kx-total'))
    ||text(f,'kx-mdlg-error')},function(){
    r.error=text(f,'kx-mdlg-error');r.page=f.kxOpened&&f.kxOpened.document.body?f.kxOpened.document.body.innerText:'';
    r.done=!!byId(f,'kx-mdlg-done');r.after=byId(f,'kx-market-dialog').innerText;done(r)})})});
)"));
    const QJsonObject result = probeResult(php.url(QStringLiteral("probe.html")), {}, shop_site::kOrderTimeMs, shop_site::kProbeTimeoutMs);
    const QString json = QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented));
    QVERIFY2(!result.contains(QStringLiteral("refused")), qPrintable(json));
    QVERIFY2(result.value(QStringLiteral("dialog")).toString().contains(QLatin1String("Print your order")), qPrintable(json));
    // The copy that was not mailed is no error of the order: it is told in the dialog afterwards,
    // and the order itself counts as done.
    QVERIFY2(result.value(QStringLiteral("error")).toString().isEmpty(), qPrintable(json));
    QVERIFY2(result.value(QStringLiteral("done")).toBool(), qPrintable(json));
    const QString page = result.value(QStringLiteral("page")).toString();
    // The number is taken from the printed page and then used to pick the newcomer's mail out of
    // all the others.
    const QString id = QRegularExpression(QStringLiteral("\\d{8}-\\d{6}-[0-9a-f]{16}-[0-9a-f]{8}")).match(page).captured();
    QVERIFY2(!id.isEmpty() && page.contains(QLatin1String("Seller Street 1")), qPrintable(json));
    // Looked up as the site does it, so a change of wording needs no change here.
    const QString noCopy = Translations::translateInLanguage("WebCommonMessages", "Error:Order copy not sent", QStringLiteral("en"));
    // The word "print" is required first, because any text contains an empty string: a lookup that
    // gave nothing would otherwise pass.
    QVERIFY2(noCopy.contains(QLatin1String("print")) && result.value(QStringLiteral("after")).toString().contains(noCopy),
             qPrintable(json));

    // The newcomer's order, beside the spenders' mails within each client's bounds: five orders and
    // three copies a client.
    const QStringList mails = shop.sentMails();
    // Counted for each client: mails to the shop and copies to the buyer.
    QMap<QString, int> orders, copies;
    int newcomer = 0;
    for (const QString &mail : mails) {
        // The option (?m) lets the pattern match one header line inside the mail, and the optional
        // \r accepts both kinds of line end.
        const bool toShop = mail.contains(QRegularExpression(QStringLiteral("(?m)^To: orders@shop\\.test\\r?$")));
        if (mail.contains(id)) {
            ++newcomer;
            // A mail with the newcomer's number has to go to one of these two; the count of one
            // below then leaves room for the shop's mail and no copy.
            QVERIFY(toShop || mail.contains(QRegularExpression(QStringLiteral("(?m)^To: ann@buyer\\.test\\r?$"))));
            continue;
        }
        // Takes the client's name back out of the buyer's address: v6.0 before the at sign gives
        // v6. A mail that fits neither the newcomer nor a spender fails here.
        const QString from = QRegularExpression(QStringLiteral("(v6|[0-9.]+)\\.\\d@spender\\.test")).match(mail).captured(1);
        QVERIFY2(!from.isEmpty(), qPrintable(mail));
        // A client's first mail starts its count at 0, as the map creates the missing entry.
        ++(toShop ? orders : copies)[from];
    }
    QCOMPARE(newcomer, 1);
    QCOMPARE(orders.size(), 21);
    // One mail to the shop for each number used, none lost and none doubled.
    for (auto it = orders.cbegin(); it != orders.cend(); ++it)
        QCOMPARE(it.value(), numbers.value(it.key()));
    int copied = 0;
    for (const int count : copies) {
        // The bound of a single client, checked apart from the bound of the site that follows.
        QVERIFY(count <= 3);
        copied += count;
    }
    // Three copies each for the first clients until the site's twenty are spent, and none after.
    QCOMPARE(copied, 20);
}

// A site published before holds the dialog under its old stamp: the installed numbered copy,
// the dialog as it is now, replaces it at the next publication.
void TestMarketDialog::publishedSitesGetTheDialog()
{
    MultilangReference entry(QStringLiteral("lite/emarket/dialog/kx_dlg_emarket.js"));
    entry.setPublication(QStringLiteral("kx_dlg_emarket.js"));
    // A stamp in the older form, without the @ of the numbered copies, as the site's record would
    // still hold it.
    entry.setModification(QStringLiteral("xc5l9tbgg1jzk22aonw.9"));
    // Looks in the library folder for the newest copy and writes it into the entry, replacing the
    // stamp set above.
    QVERIFY(WebLibraries::scanLatestVersion(WebLibraries::libraryFolder(), entry));
    QVERIFY2(entry.modification().startsWith(QLatin1String("lite/emarket/dialog/kx_dlg_emarket@")), qPrintable(entry.modification()));
    const QByteArray copy = fileBytes(WebLibraries::libraryFolder() + entry.modification());
    // Shows that the copy knows how to ask for a code's worth, which is part of the dialog tested
    // here.
    QVERIFY(copy.contains("function kx_dlgAskPromo("));
    // The numbered copy must equal the working file byte for byte, so a change to the dialog has
    // to reach its newest copy too before this passes.
    QCOMPARE(copy, fileBytes(WebLibraries::libraryFolder() + entry.getRef()));
}

void TestMarketDialog::screenshots()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // Makes a picture for the eye; the test itself asks only that the browser wrote an image that
    // can be read.
    shop_site::ShopSite shop;
    QVERIFY(shop.build());
    // The cart and the checkout side by side, for a person to look at.
    const QString page = QStringLiteral(
        "<!DOCTYPE html><html><body style='margin:0;display:flex'>"
        "<iframe id='a' src='index.html' style='width:660px;height:560px;border:0'></iframe>"
        "<iframe id='b' src='index.html' style='width:660px;height:900px;border:0'></iframe><script>\n")
                         + shop_site::kProbeHelpers + QStringLiteral(R"(
function when(test,then){(function poll(){if(test())then();else setTimeout(poll,20)})()}
window.addEventListener('load',function(){
  var a=document.getElementById('a').contentWindow,b=document.getElementById('b').contentWindow;
  withDialog(a,function(){show(a,teaAndPin())});
  withDialog(b,function(){show(b,teaAndPin());click(b,'kx-mdlg-checkout');
    set(b,'kx-mdlg-promo','SUMMER');click(b,'kx-mdlg-order')});
});
</script></body></html>)");
    // This page does not go through writeProbe() and so brings its own when(). The right frame
    // presses the order button without filling in the form, so the picture also shows how missing
    // fields are marked.
    QVERIFY(writeFileBytes(shop.path() + QStringLiteral("shot.html"), page.toUtf8()));
    LocalHttpServer server(shop.path());
    QVERIFY(server.start());
    // A fresh profile, so that no cart or setting of an earlier run gets into the picture.
    QTemporaryDir profile;
    const QString png = QDir::temp().filePath(QStringLiteral("market_dialog.png"));
    // The name is fixed and the file stays after the test, so the old one has to go first;
    // otherwise it could satisfy the check at the end although nothing was drawn.
    QFile::remove(png);
    QProcess shot;
    QvTest::startHelper(shot, HeadlessBrowser::program(),
                        {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                         QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"),
                         QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--window-size=1320,900"),
                         QStringLiteral("--virtual-time-budget=4000"), QStringLiteral("--screenshot=") + png,
                         server.url(QStringLiteral("shot.html")).toString()});
    // The image is complete only once the browser has ended, so it is read after this.
    QVERIFY(QvTest::waitForProcess(shot));
    QVERIFY(!QImage(png).isNull());
}

QV_TEST_MAIN(TestMarketDialog)
#include "tst_MarketDialog.moc"
