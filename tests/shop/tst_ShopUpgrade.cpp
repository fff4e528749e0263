/*
 * Builds a shop site with an installation whose library scripts are swapped for earlier ones,
 * publishes it to a local FTP server, then opens and publishes it again from the build's own
 * installation. The helpers in shop_upgrade prepare that installation, run a publication, read the
 * server's log and find the checkout's current version token. The test then compares the bytes on
 * the server, the token in the pages and the upload order. Last, a headless browser places three
 * orders on the result, served by PHP. The program's working directory selects the installation in
 * use, so it has to be switched before each project is opened.
 */
#include "shop/ShopSite.h"

#include "support/BrowserProbe.h"
#include "support/FtpPublication.h"
#include "support/PhpTestServer.h"

#include "app/ProjectLoaderThread.h"
#include "util/FileSystemUtil.h"
#include "util/Translations.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

namespace shop_upgrade {

// The library scripts the earlier release assembled, as their numbered copies: the shop's
// checkout (2), the blog's script under its two names (5) and the order form, whose content
// version was 18.
const QString kEarlier = QStringLiteral(QV_TEST_DATA "/earlier_library/");
// Relative to the library folder and without extension, so that callers can append ".js" for the
// plain script or "@2.js" for a numbered copy.
const QString kDialog = QStringLiteral("lite/emarket/dialog/kx_dlg_emarket");
const int kEarlierFormVersion = 18;

// Deletes the files of one folder whose names match a wildcard pattern, without going into
// subfolders. A pattern that matches nothing counts as success; the first file that can't be
// removed ends the loop with false.
bool removeCopies(const QString &folder, const QString &pattern)
{
    // entryList gives bare names, so the folder has to be put in front again before the removal.
    for (const QString &name : QDir(folder).entryList({pattern}, QDir::Files)) {
        if (!QFile::remove(folder + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

// A working folder whose data folder is the program's with the earlier library scripts in place
// of the current ones: what an installation of the earlier release reads.
bool makeEarlierInstallation(const QString &root)
{
    const QString built = QStringLiteral(QV_BUILD_DIR "/datas/");
    if (!QDir().mkpath(root + QStringLiteral("datas")))
        return false;
    // Links are enough for entries that are merely read. resources_project is left out because its
    // scripts are replaced below, and a write through a link would change the build's own data.
    for (const QString &entry : QDir(built).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("resources_project")
            && !QFile::link(built + entry, root + QStringLiteral("datas/") + entry))
            return false;
    }
    // These paths lie in the private copy made next, so the removals and writes further down leave
    // the build's library as it was.
    const QString resources = root + QStringLiteral("datas/resources_project/");
    const QString library = resources + QStringLiteral("file_resources/");
    if (!FileSystemUtil::copyDirectory(built + QStringLiteral("resources_project/"), resources, QString()))
        return false;
    // All three scripts are read before anything is removed. An empty result ends the function,
    // since writing it on would give an installation with blank scripts.
    const QByteArray dialog = fileBytes(kEarlier + QStringLiteral("file_resources/") + kDialog + QStringLiteral(".js"));
    const QByteArray blog = fileBytes(kEarlier + QStringLiteral("file_resources/lite/blog/php/kx_dyn_blog.php"));
    const QByteArray form = fileBytes(kEarlier + QStringLiteral("market_print_form/vrenk_market_print_form.php"));
    if (dialog.isEmpty() || blog.isEmpty() || form.isEmpty())
        return false;
    const QString dialogFolder = library + QStringLiteral("lite/emarket/dialog");
    // The patterns require an "@", so they match the numbered copies and not the plain file, which
    // is overwritten below. Current copies left behind could carry a higher number than the
    // earlier ones and be taken as the latest version.
    if (!removeCopies(dialogFolder, QStringLiteral("kx_dlg_emarket@*.js"))
        || !removeCopies(library + QStringLiteral("lite/blog/php"), QStringLiteral("kx_dyn_blog@*.php"))
        || !removeCopies(library + QStringLiteral("bloglike/php"), QStringLiteral("tessablog@*.php")))
        return false;
    // The same bytes go to the plain name and to its numbered copies. With 2 as the checkout's
    // highest number, pages published from here must carry the token 2, which the test checks
    // after the first publication.
    return writeFileBytes(library + kDialog + QStringLiteral(".js"), dialog)
           && writeFileBytes(library + kDialog + QStringLiteral("@1.js"), dialog)
           && writeFileBytes(library + kDialog + QStringLiteral("@2.js"), dialog)
           && writeFileBytes(library + QStringLiteral("lite/blog/php/kx_dyn_blog.php"), blog)
           && writeFileBytes(library + QStringLiteral("lite/blog/php/kx_dyn_blog@5.php"), blog)
           && writeFileBytes(library + QStringLiteral("bloglike/php/tessablog.php"), blog)
           && writeFileBytes(library + QStringLiteral("bloglike/php/tessablog@5.php"), blog)
           && writeFileBytes(resources + QStringLiteral("market_print_form/vrenk_market_print_form.php"), form);
}

// The names the server put online, in order: a file sent beside its place counts once renamed.
QStringList madeOnline(const QStringList &log)
{
    QStringList names;
    // An upload to a temporary name ending in .dalvorinthe_part is dropped, and the RNTO that
    // follows supplies the final name, so such a file is listed once, at the moment of its rename.
    // "RNTO /www/index.html" loses its first five characters and then its folder, leaving
    // "index.html". Log lines of other kinds leave the name empty and are skipped.
    for (const QString &line : log) {
        QString name;
        if (line.startsWith(QLatin1String("RNTO ")))
            name = line.mid(5);
        else if (line.contains(QLatin1String("STOR ")))
            name = line.mid(line.indexOf(QLatin1String("STOR ")) + 5);
        name = QFileInfo(name).fileName();
        if (!name.isEmpty() && !name.endsWith(QLatin1String(".dalvorinthe_part")))
            names << name;
    }
    return names;
}

// The checkout's version token that the current installation gives sites.
QString currentDialogToken()
{
    // Describes the plain script and the name it is published under; the scan then looks in the
    // library folder for its latest numbered copy.
    MultilangReference entry(kDialog + QStringLiteral(".js"));
    entry.setPublication(QStringLiteral("kx_dlg_emarket.js"));
    if (!WebLibraries::scanLatestVersion(WebLibraries::libraryFolder(), entry))
        return QString();
    const QString copy = entry.modification();
    return copy.mid(copy.lastIndexOf(QLatin1Char('@')) + 1).chopped(3);
}

// Both publications go through here with the project's own remote path, so the second one meets
// the files the first one left on the server. On failure the text in error goes into the test's
// message.
bool publish(WebProject &project, const FtpTestServer &server, QString *error)
{
    PublicationRequest request;
    request.project = &project;
    request.WorkPath = project.projectContext().distantPath();
    return publishRequestToFtpTestServer(request, server, error);
}

} // namespace shop_upgrade

// A shop published by the earlier release, opened by this one and published again with no
// edit, as any next publication after an upgrade: its pages ask for the current checkout, which
// the server holds, and buyers order, whichever checkout their page runs.
class TestShopUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void publishedShopTakesOrdersAfterTheUpgrade();

private:
    // The working directory belongs to the whole process and the test changes it twice, so the
    // starting one is kept here to be restored at the end.
    QString m_previousFolder;
};

void TestShopUpgrade::initTestCase()
{
    // Taken before the first QVERIFY, because a failing one returns at once and the cleanup would
    // then have no folder to go back to.
    m_previousFolder = QDir::currentPath();
    // The site's messages in the words a visitor reads.
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_"),
                                           {QStringLiteral("en")}));
}

void TestShopUpgrade::cleanupTestCase()
{
    Translations::reloadTranslations({});
    QDir::setCurrent(m_previousFolder);
}

void TestShopUpgrade::publishedShopTakesOrdersAfterTheUpgrade()
{
    QTemporaryDir folder;
    const QString earlierInstallation = folder.path() + QStringLiteral("/earlier/");
    const QString root = folder.path() + QStringLiteral("/site/");
    QVERIFY(shop_upgrade::makeEarlierInstallation(earlierInstallation));
    QVERIFY(QDir().mkpath(root));
    FtpTestServer server;
    QVERIFY(server.start());
    const QString www = server.rootPath() + QStringLiteral("/www/");
    // A failing QVERIFY returns from the function and skips the reset at the end of either block
    // below. The guard still runs then, so the global pointer doesn't stay on a project that was a
    // local variable and is gone.
    const auto noProject = qScopeGuard([] { WebProject::setCurrentProject(nullptr); });

    // The earlier release makes the site and publishes it.
    QString error;
    {
        // From here the data folder is the one made by makeEarlierInstallation, so the project
        // must not be opened before this switch.
        QVERIFY(QDir::setCurrent(earlierInstallation));
        WebProject project;
        QVERIFY(project.open(root, true));
        project.loadVirtualDirectories(false);
        WebProject::setCurrentProject(&project);
        project.multilanguage().setMultilanguage(true);
        project.multilanguage().setLanguages({QStringLiteral("en")});
        const QString home = project.newPage(false, true);
        project.projectContext().setHomePage(home);
        WebPageData *page = project.getPage(home);
        QVERIFY(page);
        page->multilanguage().setSupported(true);
        shop_site::addShop(page);
        MarketOptions::load(&project);
        shop_site::setShopOptions(*MarketOptions::instance(&project), false);
        QVERIFY(MarketOptions::save());
        QVERIFY(page->save());
        project.webLibraries()->update();
        QVERIFY(project.saveProject());
        QVERIFY2(shop_upgrade::publish(project, server, &error), qPrintable(error));
        // Cleared while the project still exists, since it is destroyed at the closing brace.
        WebProject::setCurrentProject(nullptr);
    }
    const QByteArray earlierDialog =
        fileBytes(shop_upgrade::kEarlier + QStringLiteral("file_resources/") + shop_upgrade::kDialog + QStringLiteral(".js"));
    // Confirms the starting point: the earlier checkout is online and the page asks for number 2.
    // Without this, the checks after the second publication could pass although nothing had been
    // upgraded.
    QCOMPARE(fileBytes(www + QStringLiteral("kx_dlg_emarket.js")), earlierDialog);
    QVERIFY(fileBytes(www + QStringLiteral("index.html")).contains("id_modif_dlg_js:'2'"));
    // That release wrote its order form under its own content version.
    const QString projectFile = root + QStringLiteral("web_project.xml");
    QString saved = QString::fromUtf8(fileBytes(projectFile));
    // Three groups: the text up to the opening quote, the digits, and the closing quote. The match
    // is verified first because a replace that finds nothing would leave the text unchanged
    // without notice.
    const QRegularExpression formVersion(QStringLiteral("(<market_print_form_php>\\s*<version val=\")(\\d+)(\")"));
    QVERIFY2(formVersion.match(saved).hasMatch(), qPrintable(saved));
    // After arg the replacement reads \118\3. The pattern has three groups, so Qt takes this as
    // group 1 followed by the literal 18, not as group 11.
    saved.replace(formVersion, QStringLiteral("\\1%1\\3").arg(shop_upgrade::kEarlierFormVersion));
    QVERIFY(writeFileBytes(projectFile, saved.toUtf8()));
    // Marks the end of the first publication in the log, so that the upload order is later judged
    // on the second one alone.
    const int firstRun = server.logSize();

    // This release opens the site as it opens any site, and publishes it with no edit.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    // Read after the working directory has changed, so it describes the current library. It must
    // differ from 2, or a page left untouched by the second publication would look the same as an
    // updated one.
    const QString token = shop_upgrade::currentDialogToken();
    QVERIFY(!token.isEmpty() && token != QLatin1String("2"));
    {
        WebProject project;
        QVERIFY(project.open(root, false));
        WebProject::setCurrentProject(&project);
        // The loader's work is done on this thread, so it has finished before publish starts.
        ProjectLoaderThread loader(nullptr, &project, false, QStringLiteral("en"));
        loader.runInCallingThread();
        QVERIFY2(shop_upgrade::publish(project, server, &error), qPrintable(error));
        WebProject::setCurrentProject(nullptr);
    }
    // Every page with a cart asks for the current checkout, which the server holds; so does it
    // hold the other scripts that changed.
    const QString library = WebLibraries::libraryFolder();
    QCOMPARE(fileBytes(www + QStringLiteral("kx_dlg_emarket.js")),
             fileBytes(library + shop_upgrade::kDialog + QStringLiteral(".js")));
    QCOMPARE(fileBytes(www + QStringLiteral("kx_dyn_blog.php")),
             fileBytes(library + QStringLiteral("lite/blog/php/kx_dyn_blog.php")));
    QVERIFY(fileBytes(www + QStringLiteral("vrenk_market_print_form.php")).contains("kx_id_max"));
    // Pages are found by their content, not from a fixed list. Requiring index.html among them
    // keeps the loop below from passing on an empty list.
    QStringList pages;
    for (const QString &file : filesUnder(www)) {
        if (file.endsWith(QLatin1String(".html")) && fileBytes(www + file).contains("kx_global_market"))
            pages << file;
    }
    QVERIFY(pages.contains(QStringLiteral("index.html")));
    for (const QString &file : std::as_const(pages))
        QVERIFY2(fileBytes(www + file).contains("id_modif_dlg_js:'" + token.toLatin1() + "'"), qPrintable(file));
    // The checkout was online before any page that asks for it.
    const QStringList online = shop_upgrade::madeOnline(server.log(firstRun));
    // indexOf gives -1 for a name that was not uploaded, so the condition fails if either file is
    // absent from the second publication as well as if the order is wrong. The order matters to a
    // visitor who arrives during the upload: a new page must find the script it names already
    // there.
    const qsizetype dialogAt = online.indexOf(QStringLiteral("kx_dlg_emarket.js"));
    QVERIFY2(dialogAt >= 0 && dialogAt < online.indexOf(QStringLiteral("index.html")),
             qPrintable(online.join(QLatin1Char(' '))));

    // The checks on published files have run by now; what follows needs a real browser and PHP to
    // execute the order form.
    if (HeadlessBrowser::program().isEmpty() || PhpTestServer::program().isEmpty())
        QSKIP("no headless Chromium or no php-cli installed");
    // A buyer whose browser kept the earlier checkout runs it on the page loaded now.
    QVERIFY(writeFileBytes(www + QStringLiteral("kept_kx_dlg_emarket.js"), earlierDialog));
    // PHP's mail() passes its messages to the program named in sendmail_path, so the order mails
    // end up in this capture and can be counted below.
    shop_site::MailCapture mail;
    const QString capture = mail.script();
    QVERIFY(!capture.isEmpty());
    PhpTestServer php(www);
    php.setIniSettings({QStringLiteral("sendmail_path=") + capture});
    QVERIFY(php.start());
    // The browser is started with this server's arguments, so that the form addressed to PayPal
    // arrives here and can be read back through requests().
    shop_site::PaymentServer paypal;
    QVERIFY(paypal.start());
    // Three frames load the same page, and the queue runs their orders one after another: next
    // stores a result, then starts the following order or ends the probe. Each cart gets three
    // pieces of product 0 and one of product 1. The first frame pays by check, the second by
    // PayPal. The third loads the kept script first, waits until its dialog function exists and
    // sets the state to 'loaded', so that opening the cart doesn't fetch the current checkout over
    // it.
    writeProbe(www, {QStringLiteral("index.html"), QStringLiteral("index.html"), QStringLiteral("index.html")},
               shop_site::kProbeHelpers + QStringLiteral(R"(
var out={};var queue=[];
var next=function(key,value){out[key]=value;if(queue.length)queue.shift()();else done(out)};
var printed=function(f,then){when(function(){var w=f.kxOpened;return w&&w.document&&w.document.body
  &&w.document.getElementById('kx-total')},function(){then(f.kxOpened.document.body.innerText)})};
var loaded=function(f){return f.performance.getEntriesByType('resource').map(function(e){return e.name})
  .filter(function(n){return n.indexOf('kx_dlg_emarket')>=0}).map(function(n){return n.replace(/^.*\//,'')})};
// The shop's own cart: products added from their details, the cart opened from its link, which
// loads the checkout the page asks for.
var shopCart=function(f,then){when(function(){var m=ready(f)&&f.kx_global_market.markets['kx-id-s1'];return m&&m.info},function(){
  [[0,3],[1,1]].forEach(function(p){f.KX_marketShowProduct('kx-id-s1',p[0]);
    var d=f.document.querySelector('.kx-market-details');d.querySelector('.kx-market-quantity').value=String(p[1]);
    d.querySelector('.kx-market-add').click()});
  byId(f,'market-cart-link-kx-id-s1').click();
  when(function(){return f.document.querySelectorAll('.kx-mdlg-line').length>0},then)})};
var f=frame(0);
queue.push(function(){shopCart(f,function(){watchOpen(f);order(f,'check',function(){
  var r={text:byId(f,'kx-market-dialog').innerText,token:f.kx_global_market.id_modif_dlg_js,loaded:loaded(f)};
  click(f,'kx-mdlg-pay');printed(f,function(page){r.page=page;r.cart=f.KX_marketCartCount();next('check',r)});
})})});
var h=frame(1);
queue.push(function(){shopCart(h,function(){order(h,'paypal',function(){
  var r={text:byId(h,'kx-market-dialog').innerText,loaded:loaded(h)};
  watchSubmit(h,function(form){r.form=form;next('paypal',r)});
  click(h,'kx-mdlg-pay');
})})});
var k=frame(2);
queue.push(function(){when(function(){return ready(k)},function(){
  k.kx_loadScript('kept_kx_dlg_emarket.js');
  when(function(){return typeof k.KX_showMarketCartDialog==='function'},function(){
    k.kx_marketDialog.state='loaded';
    shopCart(k,function(){watchOpen(k);order(k,'check',function(){
      var r={text:byId(k,'kx-market-dialog').innerText,loaded:loaded(k)};
      click(k,'kx-mdlg-pay');printed(k,function(page){r.page=page;r.cart=k.KX_marketCartCount();next('kept',r)});
    })});
  })})});
queue.shift()();
)"));
    // The probe is opened through the PHP server's address, not from disk, because the order form
    // has to be executed. An empty object means that the browser gave no result.
    const QJsonObject result = probeResult(php.url(QStringLiteral("probe.html")), paypal.browserArguments(),
                                           shop_site::kOrderTimeMs, shop_site::kProbeTimeoutMs);
    QVERIFY(!result.isEmpty());
    const QString json = QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Indented));
    const QJsonObject check = result.value(QStringLiteral("check")).toObject();
    const QJsonObject kept = result.value(QStringLiteral("kept")).toObject();
    // The page loaded the current checkout under its number.
    QCOMPARE(check.value(QStringLiteral("token")).toString(), token);
    // The probe keeps the query part of each script's address, so with the token 7 the expected
    // entry is kx_dlg_emarket.js?v=7.
    QVERIFY2(check.value(QStringLiteral("loaded")).toArray().contains(QStringLiteral("kx_dlg_emarket.js?v=") + token),
             qPrintable(json));
    // The whole list is compared: had the page also fetched the current checkout, its name would
    // stand here beside the kept one.
    QCOMPARE(kept.value(QStringLiteral("loaded")).toArray(), QJsonArray{QStringLiteral("kept_kx_dlg_emarket.js")});

    // Each order shown with its number, printed, and mailed to the shop once.
    const QRegularExpression longNumber(QStringLiteral("\\b(\\d{8}-\\d{6}-[0-9a-f]{16}-[0-9a-f]{8})\\b"));
    // The two checkouts number orders differently: the current one in four groups joined by
    // hyphens, the earlier one as 14 digits, a hyphen and 17 letters or digits. Neither pattern
    // fits the other's form, so a match also shows which checkout made the order. Without a match
    // captured(1) is empty, which the check below refuses.
    const QRegularExpression shortNumber(QStringLiteral("\\b(\\d{14}-[0-9A-Za-z]{17})\\b"));
    const QString checkId = longNumber.match(check.value(QStringLiteral("text")).toString()).captured(1);
    const QString keptId = shortNumber.match(kept.value(QStringLiteral("text")).toString()).captured(1);
    const QJsonObject paypalForm =
        result.value(QStringLiteral("paypal")).toObject().value(QStringLiteral("form")).toObject();
    // The PayPal order's number is taken from the form's invoice field, as that frame records no
    // printed page.
    const QString paypalId =
        paypalForm.value(QStringLiteral("fields")).toObject().value(QStringLiteral("invoice")).toString();
    QVERIFY2(!checkId.isEmpty() && !keptId.isEmpty() && longNumber.match(paypalId).hasMatch(), qPrintable(json));
    // The PayPal order is left out because its result has neither a page nor a cart count. A count
    // of 0 shows that the cart was emptied once the order was made.
    for (const QJsonObject &printedOrder : {check, kept}) {
        QVERIFY2(printedOrder.value(QStringLiteral("page")).toString().contains(QStringLiteral("Seller Street 1")),
                 qPrintable(json));
        QCOMPARE(printedOrder.value(QStringLiteral("cart")).toInt(), 0);
    }
    QVERIFY(check.value(QStringLiteral("page")).toString().contains(checkId));
    QVERIFY(kept.value(QStringLiteral("page")).toString().contains(keptId));
    const QStringList mails = mail.sentMails();
    QCOMPARE(mails.size(), 3);
    // Three mails in total and exactly one for each number: an order sent twice, or one whose mail
    // lacks its number, fails here.
    for (const QString &id : {checkId, paypalId, keptId}) {
        const QStringList found = mails.filter(id);
        QVERIFY2(found.size() == 1 && found.first().contains(QStringLiteral("To: orders@shop.test")), qPrintable(id));
    }
    // PayPal was handed the order.
    QCOMPARE(paypalForm.value(QStringLiteral("action")).toString(),
             QStringLiteral("https://www.paypal.com/cgi-bin/webscr"));
    // The same number has now been seen in the submitted form, in the mail to the shop and in the
    // one request the payment server received.
    const QList<QJsonObject> received = paypal.requests();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().value(QStringLiteral("invoice")).toString(), paypalId);
    // A PHP warning or notice may leave the order working, so the server's log is searched for
    // them separately.
    QCOMPARE(php.log().split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("Warning|Notice|Fatal"))),
             QStringList());
}

// The test class is declared in a .cpp file, so the moc output has to be included here; Qt Test
// finds the private slots through that meta-object code.
QV_TEST_MAIN(TestShopUpgrade)
#include "tst_ShopUpgrade.moc"
