#pragma once

// The shop of the shop tests' sites, its settings and its mail, a PayPal that answers on
// 127.0.0.1, and the buyer's steps through the cart dialog in a browser's probe.

#include "model/GenerationFixture.h"

#include "support/FileBytes.h"
#include "support/ProcessGroup.h"
#include "support/ProcessWait.h"
#include "support/StopProcess.h"

#include "model/WebLibraries.h"
#include "shop/MarketItemLanguageData.h"
#include "shop/MarketOptions.h"
#include "shop/MarketPrintForm.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkDataMarketPlaceItem.h"
#include "shop/VrenkLanguageDataMarketPlace.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace shop_site {

// The shop "s1" of a home page: a tea at 19.99 and a pin at 0.01.
inline VrenkDataMarketPlace *addShop(WebPageData *home)
{
    auto *shop = new VrenkDataMarketPlace;
    shop->unid = QStringLiteral("s1");
    shop->pageKey = home->fileName();
    shop->geometry.pos = QPoint(10, 10);
    for (int n = 0; n < 2; ++n) {
        VrenkDataMarketPlaceItem item;
        item.price = n == 0 ? 19.99 : 0.01;
        item.code_product = QStringLiteral("P%1").arg(n);
        shop->market_items.items.append(item);
        MarketItemLanguageData texts;
        texts.title = n == 0 ? QStringLiteral("Tea") : QStringLiteral("Pin");
        shop->languageData(QStringLiteral("en"))->items.append(texts);
    }
    shop->xml_definition.setFolder(shop->marketFolder());
    shop->refreshDefinitionScript();
    home->components().append(shop);
    return shop;
}

// Every payment type, shipping and tax by country, promotion codes.
inline void setShopOptions(MarketOptions &options, bool copyToBuyer)
{
    options.currency_code = QStringLiteral("EUR");
    options.list_type_payment = {QStringLiteral("check"), QStringLiteral("wire"), QStringLiteral("paypal"),
                                 QStringLiteral("custom")};
    options.email_paypal_account = QStringLiteral("pay@shop.test");
    options.email_market_notification = QStringLiteral("orders@shop.test");
    options.seller_address = QStringLiteral("Seller Street 1\n75001 Paris");
    options.bank_account_informations = QStringLiteral("IBAN FR76 0001");
    options.bank_script = QStringLiteral(
        "<?php echo 'BANK[' . $kx_market_total_price . '|' . $kx_market_id_order . '|' . $kx_market_currency . ']'; ?>");
    options.list_form_fields = {QStringLiteral("company"), QStringLiteral("address"), QStringLiteral("email"),
                                QStringLiteral("comment")};
    options.list_mandatory_form_fields = {QStringLiteral("firstname"), QStringLiteral("lastname"),
                                          QStringLiteral("address"), QStringLiteral("email")};
    options.setPriorityCountries({QStringLiteral("FR"), QStringLiteral("US")});
    options.setPreferredCountries({QStringLiteral("DE"), QStringLiteral("BE"), QStringLiteral("FR")});
    options.default_selected_country = QStringLiteral("FR");
    options.link_sale_condition.setExternalUrl(QStringLiteral("http://127.0.0.1:9/terms.html"));
    options.shipping_mode = 1;
    options.use_progressive_shipping = true;
    options.shipping_price = {QStringLiteral("0=5"), QStringLiteral("50=4.9"), QStringLiteral("100=0")};
    options.global_tva_type = 2;
    options.tva_type = {QStringLiteral("FR=1")};
    options.tva = {QStringLiteral("FR=20")};
    options.send_copy_email_to_buyer = copyToBuyer;
    options.use_promo_codes = true;
    // The last one made outside the codes dialog, which takes ASCII only.
    options.list_promotional_codes = {QStringLiteral("SUMMER=10%"), QStringLiteral("SUMMER10=12.5"),
                                      QStringLiteral("FIVE=5"), QStringLiteral("\u00e9t\u00e9=3")};
}

// A sendmail that keeps each mail in its own file, and fails on a mail for "Unsent".
struct MailCapture
{
    QTemporaryDir mails;

    QString script()
    {
        const QString capture = mails.filePath(QStringLiteral("capture.sh"));
        const QByteArray text = "#!/bin/sh\nmail=$(mktemp " + mails.path().toUtf8()
                                + "/mail.XXXXXX)\ncat > \"$mail\"\n"
                                  "if grep -q Unsent \"$mail\"; then rm \"$mail\"; exit 1; fi\n";
        if (!writeFileBytes(capture, text)
            || !QFile::setPermissions(capture, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return QString();
        return capture;
    }

    QStringList sentMails() const
    {
        QStringList texts;
        const QStringList names = QDir(mails.path()).entryList({QStringLiteral("mail.*")}, QDir::Files, QDir::Name);
        for (const QString &name : names)
            texts.append(QString::fromUtf8(fileBytes(mails.filePath(name))));
        return texts;
    }
};

// An English site whose home page holds a shop, with the site's settings and messages, its
// script library and its order form, as a generation run leaves them.
struct ShopSite
{
    GenerationFixture site{1};
    MailCapture mail;
    bool copyToBuyer = false;

    bool build()
    {
        WebProject &project = site.project;
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("en")});
        WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
        home->multilanguage().setSupported(true);
        addShop(home);
        MarketOptions::load(&project);
        setShopOptions(*MarketOptions::instance(&project), copyToBuyer);

        if (site.generate(home, QStringLiteral("en"), QStringLiteral("en")))
            return false;
        // What the order form prices orders from, as the run publishes it.
        site.run->writeMarketProducts(site.state->marketProducts);
        project.webLibraries()->update();
        project.webLibraries()->generateLibraries(site.run.get());
        project.siteGlobalSettings()->generate(&project, site.run.get());
        if (VersionedData *messages = project.findGeneratedFile(QStringLiteral("common_message_container")))
            messages->generate(&project, site.run.get());
        MarketPrintForm form(QStringLiteral("php"));
        // The site's private folder, where the order form keeps what its notifications sent.
        return form.writeFile(&project, site.outPath() + QStringLiteral("vrenk_market_print_form.php"))
               && QDir().mkpath(site.outPath() + QStringLiteral("tessaline_private"));
    }

    QString path() const { return site.outPath(); }
    QString mailCapture() { return mail.script(); }
    QStringList sentMails() const { return mail.sentMails(); }
};

// PayPal's payment address answered on 127.0.0.1: an HTTPS server with a throw-away
// certificate that appends each request it receives, one line each, to a file.
class PaymentServer
{
public:
    ~PaymentServer() { stopProcess(m_process); }

    bool start()
    {
        const QString script = QStringLiteral(
            "import http.server, ssl, sys, tempfile\n"
            "from OpenSSL import crypto\n"
            "key = crypto.PKey(); key.generate_key(crypto.TYPE_RSA, 2048)\n"
            "cert = crypto.X509(); cert.get_subject().CN = 'www.paypal.com'; cert.set_serial_number(1)\n"
            "cert.gmtime_adj_notBefore(0); cert.gmtime_adj_notAfter(3600)\n"
            "cert.set_issuer(cert.get_subject()); cert.set_pubkey(key); cert.sign(key, 'sha256')\n"
            "pem = tempfile.NamedTemporaryFile('wb', suffix='.pem', delete=False)\n"
            "pem.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key) + crypto.dump_certificate(crypto.FILETYPE_PEM, cert))\n"
            "pem.close()\n"
            "class Handler(http.server.BaseHTTPRequestHandler):\n"
            "    def do_POST(self):\n"
            "        body = self.rfile.read(int(self.headers.get('Content-Length', '0')))\n"
            "        with open(sys.argv[2], 'ab') as out:\n"
            "            out.write(self.headers.get('Host', '').encode() + b' ' + self.path.encode() + b' ' + body + b'\\n')\n"
            "        self.send_response(200)\n"
            "        self.send_header('Content-Type', 'text/html')\n"
            "        self.end_headers()\n"
            "        self.wfile.write(b'<html><body>payment page</body></html>')\n"
            "    def log_message(self, *args):\n"
            "        pass\n"
            "server = http.server.HTTPServer(('127.0.0.1', 0), Handler)\n"
            "context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER); context.load_cert_chain(pem.name)\n"
            "server.socket = context.wrap_socket(server.socket, server_side=True)\n"
            "print('ready', server.server_address[1], flush=True)\n"
            "server.serve_forever()\n");
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QvTest::startHelper(m_process, QStringLiteral("/usr/bin/python3"),
                            {QStringLiteral("-c"), script, QString(), received()});
        if (!QvTest::waitForStart(m_process))
            return false;
        // The server binds a free port itself and names it once it serves.
        QByteArray output;
        const QDeadlineTimer deadline(QvTest::processWait());
        while (output.indexOf('\n', qMax(0, int(output.indexOf("ready ")))) < 0 || !output.contains("ready ")) {
            if (deadline.hasExpired() || m_process.state() != QProcess::Running)
                return false;
            m_process.waitForReadyRead(200);
            output += m_process.readAll();
        }
        const qsizetype at = output.indexOf("ready ") + 6;
        m_port = quint16(output.mid(at, output.indexOf('\n', at) - at).trimmed().toUInt());
        return m_port != 0;
    }

    // The browser's flags that send PayPal's host here and nowhere else beyond 127.0.0.1.
    QStringList browserArguments() const
    {
        return {QStringLiteral("--host-resolver-rules=MAP www.paypal.com 127.0.0.1:%1, MAP * ~NOTFOUND, EXCLUDE 127.0.0.1")
                    .arg(m_port),
                QStringLiteral("--ignore-certificate-errors"), QStringLiteral("--disable-popup-blocking")};
    }

    // Each request as its host, path and decoded form fields.
    QList<QJsonObject> requests() const
    {
        QList<QJsonObject> list;
        for (const QByteArray &line : fileBytes(received()).split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() < 3)
                continue;
            QJsonObject request{{QStringLiteral("host"), QString::fromUtf8(parts.at(0))},
                                {QStringLiteral("path"), QString::fromUtf8(parts.at(1))}};
            for (const QByteArray &pair : parts.at(2).split('&')) {
                const qsizetype eq = pair.indexOf('=');
                QByteArray name = pair.left(eq), value = pair.mid(eq + 1);
                name.replace('+', ' ');
                value.replace('+', ' ');
                request.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                               QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
            }
            list.append(request);
        }
        return list;
    }

private:
    QString received() const { return m_folder.filePath(QStringLiteral("received.txt")); }

    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
};

// The browser's virtual time for an order's round trips, and the wall time any probe may take.
constexpr int kOrderTimeMs = 20000;
constexpr int kProbeTimeoutMs = 90000;

// What every probe uses: the dialog opened in a page's window on a cart of its own, and the
// buyer's steps through it.
const QString kProbeHelpers = QStringLiteral(R"(
var byId=function(f,id){return f.document.getElementById(id)};
var text=function(f,id){var e=byId(f,id);return e?e.textContent:null};
var cell=function(f,cls){var e=f.document.querySelector('#kx-market-dialog tr.'+cls+' td:last-child');return e?e.textContent:null};
var rows=function(f){return Array.prototype.map.call(f.document.querySelectorAll('#kx-mdlg-totals tr'),function(r){return r.textContent})};
var set=function(f,id,v){var e=byId(f,id);e.value=v;e.dispatchEvent(new f.Event('input'));e.dispatchEvent(new f.Event('change'))};
var click=function(f,id){byId(f,id).click()};
var cart=function(lines){return {l:lines,lines:function(done){done(this.l.map(function(x,i){return Object.assign({index:i},x)}))},
  setQuantity:function(i,q){this.l[i].quantity=q},remove:function(i){this.l.splice(i,1)},clear:function(){this.l=[]}}};
var teaAndPin=function(){return [{title:'Tea',code:'T1',price:1999,quantity:3,weight:0.5,found:true,
  option_texts:[{title:'Colour',value:'Green'}],shop:'kx-id-s1',product:0,options:[-1,-1,-1]},
  {title:'Pin',code:'',price:1,quantity:1,weight:0,found:true,option_texts:[],shop:'kx-id-s1',product:1,options:[-1,-1,-1]}]};
// The dialog on a cart of the test's own.
var show=function(f,lines){f.kx_dlgCart.source=cart(lines);f.KX_showMarketCartDialog()};
var ready=function(f){return f.document&&f.document.readyState==='complete'&&typeof f.Translator!=='undefined'
  &&typeof f.CONST_KX_GLOBAL_SETTINGS!=='undefined'};
var withDialog=function(f,then){when(function(){return ready(f)},function(){
  if(typeof f.KX_showMarketCartDialog!=='function')f.kx_loadScript('kx_dlg_emarket.js');
  when(function(){return typeof f.KX_showMarketCartDialog==='function'},then)})};
var fill=function(f){set(f,'kx-mdlg-first_name','Ann');set(f,'kx-mdlg-last_name','Lee');
  set(f,'kx-mdlg-address1','2 Main St');set(f,'kx-mdlg-zip','69001');set(f,'kx-mdlg-city','Lyon');
  set(f,'kx-mdlg-email','ann@buyer.test')};
var billing=function(f){click(f,'kx-mdlg-billing-different');set(f,'kx-mdlg-billing_first_name','Bob');
  set(f,'kx-mdlg-billing_last_name','Ray');set(f,'kx-mdlg-billing_address1','9 Rue Haute');
  set(f,'kx-mdlg-billing_zip','1000');set(f,'kx-mdlg-billing_city','Bruxelles');set(f,'kx-mdlg-billing_country','BE')};
var order=function(f,type,then,more){click(f,'kx-mdlg-checkout');fill(f);if(more)more(f);byId(f,'kx-mdlg-terms').click();
  click(f,'kx-mdlg-payment-'+type);click(f,'kx-mdlg-order');
  when(function(){return byId(f,'kx-mdlg-pay')||byId(f,'kx-mdlg-message')},then)};
var watchOpen=function(f){var open=f.open;f.open=function(a,b){var w=open.call(f,a,b);f.kxOpened=w;return w}};
var watchSubmit=function(f,then){var submit=f.HTMLFormElement.prototype.submit;f.HTMLFormElement.prototype.submit=function(){
  var fields={};Array.prototype.forEach.call(this.elements,function(e){fields[e.name]=e.value});
  then({id:this.id,action:this.action,target:this.target,fields:fields});
  return submit.call(this)}};
)");

} // namespace shop_site
