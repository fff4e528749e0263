#include "FormPage.h"

#include "support/ComponentFixture.h"
#include "support/PhpTestServer.h"
#include "support/RawHttpExchange.h"

#include "model/WebLibraries.h"
#include "util/Translations.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <optional>

namespace {

// The site include's mail body: it records what it was given at the site's root.
const QString kRecordingMail = QStringLiteral(
    "file_put_contents(__DIR__.'/../mail.json', json_encode(array($sender, $to, $title, $content)));\n"
    "return true;");

// The site goes into a local folder, the include filled by the publisher with the recording mail body.
bool publishToFolder(ComponentSite &site, const QString &folder, QString *error)
{
    SitePublicationSettings settings = localFolderSettings(folder);
    settings.use_custom_mail_function = true;
    settings.custom_mail_function = kRecordingMail;
    return publishRequest(site.request, settings, error);
}

// The visitor's steps, each waiting for the page's answer (or giving up after a while). Frame 0
// holds the complete form, frame 1 a form whose address list holds no address, on a page whose
// name has an apostrophe, frame 2 a form without an address.
const char *const kVisit = R"(
var d0=frame(0).document, d1=frame(1).document, d2=frame(2).document, r={};
var field=function(d,n){return d.getElementsByName(n)[0]};
var type=function(e,text){e.focus();e.value=text;e.dispatchEvent(new Event('input',{bubbles:true}))};
var values=function(){return [field(d0,'field1_mandatory').value,field(d0,'field2').value,field(d0,'field3').value]};
var message=function(d,id){var m=d.getElementById(id+'-form-message');return m?m.textContent:''};
// Clicks what lies at the middle of the button, as a visitor does.
var click=function(d,id){var b=d.getElementById(id).getBoundingClientRect();
  var e=d.elementFromPoint(b.left+b.width/2,b.top+b.height/2),a=e?e.closest('a'):null;
  if(a)a.click();return !!a};
var wait=function(test,then){var n=0;(function poll(){if(test()||++n>150)then();else setTimeout(poll,20)})()};
var changed=function(d,id,before){return function(){var m=message(d,id);return m!==''&&m!==before}};
r.initial=values();
type(field(d0,'field1_mandatory'),'Zed');field(d0,'field2').value='B';type(field(d0,'field3'),'Other');
r.resetClicked=click(d0,'button1-U');
wait(function(){return values()[0]===''},function(){
  r.afterReset=values();
  field(d0,'field3').focus();
  r.sendClicked=click(d0,'button2-U');
  wait(function(){return d0.activeElement===field(d0,'field1_mandatory')},function(){
    r.focus=d0.activeElement?d0.activeElement.name:'';
    r.emptyName=message(d0,'kx-id-U');
    type(field(d2,'field1_mandatory'),'Bob');
    click(d2,'button2-W');
    wait(function(){return message(d2,'kx-id-W')!==''},function(){
      r.noAddress=message(d2,'kx-id-W');
      type(field(d1,'field1_mandatory'),'Bob');
      r.listClicked=click(d1,'button2-V');
      wait(function(){return message(d1,'kx-id-V')!==''},function(){
        r.badAddress=message(d1,'kx-id-V');
        // A page older than its script: the name field is required by the script only.
        var name=field(d0,'field1_mandatory');name.name='field1';name.value='';
        field(d0,'field3').focus();
        click(d0,'button2-U');
        wait(function(){return message(d0,'kx-id-U')!==''},function(){
          r.refusedField=[message(d0,'kx-id-U'),d0.activeElement?d0.activeElement.name:''];
          type(name,'Ann');field(d0,'field2').value='B';type(field(d0,'field3'),'Hello');
          click(d0,'button2-U');
          wait(changed(d0,'kx-id-U',r.refusedField[0]),function(){
            r.sent=message(d0,'kx-id-U');
            // A script the server does not run, then one it does not have.
            frame(0).KX_form_action('kx-id-U-form','script_source.txt',true);
            wait(changed(d0,'kx-id-U',r.sent),function(){
              r.notRun=message(d0,'kx-id-U');
              frame(0).KX_form_action('kx-id-U-form','missing.php',true);
              wait(changed(d0,'kx-id-U',r.notRun),function(){
                r.missing=message(d0,'kx-id-U');
                // A field beyond its bound, then mail after mail.
                var script='vrenk_form_post_Home_wpml_U.php',text=field(d0,'field3');
                var send=function(then){frame(0).KX_form_action('kx-id-U-form',script,true);
                  wait(function(){return message(d0,'kx-id-U')!==''},function(){then(message(d0,'kx-id-U'))})};
                text.value=new Array(20002).join('x');
                send(function(said){
                  r.tooLong=[said,d0.activeElement?d0.activeElement.name:''];text.value='Hello';r.burst=[];
                  var again=function(){if(r.burst.length===5){done(r);return}
                    send(function(said){r.burst.push(said);again()})};
                  again();
                });
              });
            });
          });
        });
      });
    });
  });
});
)";

// A visitor who has not written yet sends the form twice.
const char *const kNewVisitor = R"(
var d=frame(0).document, r={};
var message=function(){var m=d.getElementById('kx-id-U-form-message');return m?m.textContent:''};
var wait=function(test,then){var n=0;(function poll(){if(test()||++n>250)then();else setTimeout(poll,20)})()};
var name=d.getElementsByName('field1_mandatory')[0];
name.value='Newcomer';
var send=function(then){var before=message();frame(0).KX_form_action('kx-id-U-form','vrenk_form_post_Home_wpml_U.php',true);
  wait(function(){return message()!==''&&message()!==before},function(){then(message())})};
send(function(first){r.first=first;
  d.getElementById('kx-id-U-form-message').textContent='';
  send(function(second){r.second=second;done(r)})});
)";

} // namespace

// A visitor's message mailed: the contact form published with its mail script and the site
// include, served by PHP, filled in and sent from a real browser.
class TestFormMailInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void visitorSendsTheForm();
    void newVisitorAfterManyAddresses();
};

void TestFormMailInBrowser::visitorSendsTheForm()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    // The site's library folder is found beside the program.
    std::optional<WorkingFolder> working(std::in_place, WorkingFolder::buildFolder());
    QVERIFY(working->entered());
    // The visitor reads the site's messages in English.
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_"), {QStringLiteral("en")}));
    ComponentSite site(1);
    QVERIFY(site.publishable());
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    fillContactForm(addForm(home, QStringLiteral("U"), QPoint(20, 30)),
                    QStringLiteral("owner@example.org,copy@example.org"));
    WebPageData *quoted = site.newPage(QStringLiteral("Bob's.wpml"), QStringLiteral("P2"));
    fillContactForm(addForm(quoted, QStringLiteral("V"), QPoint(20, 30)),
                    QStringLiteral("owner@example.org,not an address"));
    WebPageData *other = site.newPage(QStringLiteral("Other.wpml"), QStringLiteral("P3"));
    fillContactForm(addForm(other, QStringLiteral("W"), QPoint(20, 30)), QString());
    for (WebPageData *page : {home, quoted, other})
        QVERIFY(page->save());
    // The site's script library and include, as an opened site lists them.
    site.project.webLibraries()->update();

    const QString target = site.folder.path() + QStringLiteral("/target/");
    QVERIFY(QDir().mkpath(target));
    QString error;
    QVERIFY2(publishToFolder(site, target, &error), qPrintable(error));
    working.reset();
    const QStringList published = filesUnder(target);
    for (const char *name : {"index.html", "vrenk_Bob's.html", "vrenk_Other.html", "vrenk_form_post_Home_wpml_U.php",
                             "vrenk_form_post_Bob's_wpml_V.php", "vrenk_form_post_Other_wpml_W.php",
                             "tessaline_private/connexion.inc.php"})
        QVERIFY2(published.contains(QLatin1String(name)), qPrintable(published.join(QLatin1Char(','))));

    const QStringList frames{QStringLiteral("index.html"), QStringLiteral("vrenk_Bob%27s.html"), QStringLiteral("vrenk_Other.html")};
    writeProbe(target, frames, QLatin1String(kVisit), QSize(600, 400));
    QVERIFY(QFile::copy(target + QStringLiteral("vrenk_form_post_Home_wpml_U.php"), target + QStringLiteral("script_source.txt")));

    PhpTestServer server(target);
    QVERIFY(server.start());
    const ComponentSite::ProbeRun run = ComponentSite::ProbeRun::load(server.url(QStringLiteral("probe.html")), 10000);
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QJsonObject result = run.object();
    const auto texts = [&result](const char *key) {
        QStringList list;
        for (const QJsonValue &value : result.value(QLatin1String(key)).toArray())
            list << value.toString();
        return list;
    };

    // Reset puts back what the page was written with.
    QCOMPARE(texts("initial"), (QStringList{QString(), "A", "Your text"}));
    QVERIFY(result.value(QLatin1String("resetClicked")).toBool());
    QCOMPARE(texts("afterReset"), (QStringList{QString(), "A", "Your text"}));
    // An empty mandatory field takes the focus and nothing is posted.
    QVERIFY(result.value(QLatin1String("sendClicked")).toBool());
    QCOMPARE(result.value(QLatin1String("focus")).toString(), QStringLiteral("field1_mandatory"));
    QCOMPARE(result.value(QLatin1String("emptyName")).toString(), QString());
    QCOMPARE(result.value(QLatin1String("noAddress")).toString(),
             QStringLiteral("Email have to be filled in order to the form works correctly"));
    // The server's refusals, named; the field at fault takes the focus.
    QVERIFY(result.value(QLatin1String("listClicked")).toBool());
    QCOMPARE(result.value(QLatin1String("badAddress")).toString(),
             QStringLiteral("The server refused the message: the form's e-mail address is not valid"));
    QCOMPARE(texts("refusedField"), (QStringList{"The server refused the message: check the field Name", "field1"}));
    QCOMPARE(result.value(QLatin1String("sent")).toString(), QStringLiteral("Your message has been sent"));
    QCOMPARE(result.value(QLatin1String("notRun")).toString(), QStringLiteral("Error: the server does not run PHP"));
    QCOMPARE(result.value(QLatin1String("missing")).toString(), QStringLiteral("Error: cannot connect to the server"));
    // Bounds and the rate limit, said in the site's language: the first mail and four more go.
    QCOMPARE(texts("tooLong"), (QStringList{"The server refused the message: the field 4 is too long", "field3"}));
    const QString sent = QStringLiteral("Your message has been sent");
    QCOMPARE(texts("burst"), (QStringList{sent, sent, sent, sent, "Too many messages from your address, try again later"}));

    QStringList mail;
    for (const QJsonValue &value : QJsonDocument::fromJson(fileBytes(target + QStringLiteral("mail.json"))).array())
        mail << value.toString();
    // Both addresses of the list get it, from the first one.
    QCOMPARE(mail, (QStringList{"owner@example.org", "owner@example.org, copy@example.org", "From the site",
                                "Contact\n\nName\nAnn\n\nChoice\nB\n\nHello\n\n"}));

    server.stop();
    const QString log = server.log();
    // Three sends reached a script: the list with a bad address, on the page whose name has an
    // apostrophe, then the complete form twice (refused, then mailed); then the bounds' six.
    QCOMPARE(log.count(QLatin1String("POST /vrenk_form_post_")), 3 + 6);
    QCOMPARE(log.count(QLatin1String("POST /vrenk_form_post_Home_wpml_U.php")), 2 + 6);
    QVERIFY2(log.contains(QLatin1String("POST /vrenk_form_post_Bob")), qPrintable(log));
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal", "Parse error"})
        QVERIFY2(!log.contains(QLatin1String(word)), qPrintable(log));
}

// Sixty client addresses send all the messages they may: the site's budget is spent, and a new
// visitor's message still goes; the visitor's next one is refused in the site's own words.
void TestFormMailInBrowser::newVisitorAfterManyAddresses()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    std::optional<WorkingFolder> working(std::in_place, WorkingFolder::buildFolder());
    QVERIFY(working->entered());
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/web_"), {QStringLiteral("en")}));
    ComponentSite site(1);
    QVERIFY(site.publishable());
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    fillContactForm(addForm(home, QStringLiteral("U"), QPoint(20, 30)), QStringLiteral("owner@example.org"));
    QVERIFY(home->save());
    site.project.webLibraries()->update();
    const QString target = site.folder.path() + QStringLiteral("/target/");
    QVERIFY(QDir().mkpath(target));
    QString error;
    QVERIFY2(publishToFolder(site, target, &error), qPrintable(error));
    working.reset();
    writeProbe(target, {QStringLiteral("index.html")}, QLatin1String(kNewVisitor), QSize(600, 400));
    PhpTestServer server(target);
    QVERIFY(server.start());

    const quint16 port = quint16(server.url(QString()).port());
    const QByteArray post = rawHttpPost(port, "/vrenk_form_post_Home_wpml_U.php", "field1=Ann&field2=B&field3=Hello");
    QMap<QByteArray, int> replies;
    for (int client = 0; client < 60; ++client) {
        const QHostAddress from(QStringLiteral("127.0.1.%1").arg(client + 1));
        for (int i = 0; i < 6; ++i) {
            const QByteArray body = rawHttpExchange(port, post, 15000, from).body;
            const QList<QByteArray> lines = body.split('\n');
            replies[lines.value(1)] += 1;
        }
    }
    // Twelve clients spend the budget; the others each send their first message.
    QCOMPARE(replies.value("mail_sended=1"), 12 * 5 + 48);
    QCOMPARE(replies.value("refused=too_many"), 12);
    QCOMPARE(replies.value("refused=busy"), 48 * 5);

    const ComponentSite::ProbeRun run = ComponentSite::ProbeRun::load(server.url(QStringLiteral("probe.html")), 10000);
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QJsonObject result = run.object();
    QCOMPARE(result.value(QLatin1String("first")).toString(), QStringLiteral("Your message has been sent"));
    QCOMPARE(result.value(QLatin1String("second")).toString(),
             QStringLiteral("The site has received too many messages just now, try again later"));
    QStringList mail;
    for (const QJsonValue &value : QJsonDocument::fromJson(fileBytes(target + QStringLiteral("mail.json"))).array())
        mail << value.toString();
    QCOMPARE(mail.value(3), QStringLiteral("Contact\n\nName\nNewcomer\n\nChoice\nA\n\nYour text\n\n"));
    server.stop();
    const QString log = server.log();
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal", "Parse error"})
        QVERIFY2(!log.contains(QLatin1String(word)), qPrintable(log));
}

QV_TEST_MAIN(TestFormMailInBrowser)
#include "tst_FormMailInBrowser.moc"
