#include "support/ComponentFixture.h"
#include "support/PhpTestServer.h"
#include "support/RawHttpExchange.h"
#include "support/StateFiles.h"

#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "generation/ProjectGeneration.h"
#include "publishing/PublicationRequest.h"
#include "model/WebLibraries.h"
#include "publishing/BlogReply.h"
#include "publishing/UIBlogCommentsManager.h"

#include <QCryptographicHash>
#include <QDomDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include <sys/mount.h>

namespace {

// A visitor opens the blog, posts a comment holding markup and a line feed, then opens the
// blog again on a freshly loaded page.
const char *const kVisit = R"(
var w=frame(0), r={};
var panel=function(){return w.document.querySelector('.kx-blog-panel')};
var texts=function(){return Array.from(w.document.querySelectorAll('.kx-blog-text')).map(function(e){return e.textContent})};
var label=function(){return w.document.getElementById('button-b1-div0').textContent};
var wait=function(test,then){var n=0;(function poll(){if(test()||++n>250)then();else setTimeout(poll,20)})()};
wait(function(){return label().indexOf('(0)')===0},function(){
  if(label().indexOf('(0)')!==0){done({stuck:label(),script:typeof w.KX_blog_declare,blogs:Object.keys(w.KX_blogs||{})});return}
  r.declared=Object.keys(w.KX_blogs).sort();
  r.emptyLabel=label();
  w.KX_blog('button-b1-div0');
  wait(function(){return panel()&&panel().querySelector('.kx-blog-comments').textContent!==''},function(){
    var p=panel();
    r.hasUrlField=!!p.querySelector('input[name=url]');
    p.querySelector('input[name=author]').value='Ann <i>';
    p.querySelector('textarea[name=comment]').value='<b>x</b>\nsecond line';
    p.querySelector('button').click();
    wait(function(){return texts().length>0},function(){
      r.afterPost=texts();
      var old=w.document;
      w.location.reload();
      wait(function(){return w.document!==old&&w.document.readyState==='complete'&&w.KX_blogs&&label().indexOf('(1)')===0},function(){
        r.reloadedLabel=label();
        w.KX_blog('button-b1-div0');
        wait(function(){return texts().length>0},function(){
          r.afterReload=texts();
          r.author=panel().querySelector('.kx-blog-comment span').textContent;
          r.markup=panel().querySelectorAll('.kx-blog-comment b, .kx-blog-comment i').length;
          done(r);
        });
      });
    });
  });
});
)";

// One request, one connection: nothing is sent twice, so the script runs once for it.
QByteArray httpGet(const QString &url)
{
    return httpOnce(QUrl(url)).body;
}

QByteArray httpPost(const QUrl &url, const QByteArray &body)
{
    return httpOnce(url, "POST", body).body;
}

// The moderation key of the sites the script tests make, in their private include.
const QByteArray kKey = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

// The list of the site's blogs as a generation run writes it, and the site's moderation key.
bool writeBlogIds(const QString &site, const QStringList &ids)
{
    QTemporaryDir work;
    PublicationRequest request;
    request.WorkPath = work.path() + QLatin1Char('/');
    ProjectGeneration run(nullptr, request, nullptr);
    run.writeBlogIds(QSet<QString>(ids.cbegin(), ids.cend()));
    QDir().mkpath(site + QStringLiteral("/tessaline_private"));
    return QFile::copy(work.filePath(QStringLiteral("tessaline_private/kx_blog_ids.php")),
                       site + QStringLiteral("/tessaline_private/kx_blog_ids.php"))
           && writeFileBytes(site + QStringLiteral("/tessaline_private/connexion.inc.php"),
                             "<?php $reserved_sql_special_identifier=\"" + kKey + "\"; ?>");
}

BlogReply postComment(PhpTestServer &server, const QByteArray &body)
{
    BlogReply reply;
    QString message;
    UIBlogCommentsManager::readBlogReply(httpPost(server.url(QStringLiteral("kx_dyn_blog.php?action=post_comment")), body),
                                         reply, message);
    return reply;
}

// What the script says to the owner's listing asked for with a wrong key; empty if it lists.
QString wrongKeyError(PhpTestServer &server)
{
    BlogReply refused;
    QString message;
    if (UIBlogCommentsManager::readBlogReply(
            httpPost(server.url(QStringLiteral("kx_dyn_blog.php?action=get_comments")), "id=" + QByteArray(32, 'f')),
            refused, message))
        return QString();
    return refused.error;
}

QStringList textsOf(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list << item.toString();
    return list;
}

// The nth client address of the loopback network, never 127.0.0.1 (the browser's).
QHostAddress clientAddress(int n)
{
    return QHostAddress(QStringLiteral("127.0.%1.%2").arg(1 + n / 200).arg(1 + n % 200));
}

BlogReply postFrom(PhpTestServer &server, const QHostAddress &from, const QByteArray &body)
{
    BlogReply reply;
    QString message;
    const RawHttpAnswer answer = rawHttpExchange(
        quint16(server.url(QString()).port()), rawHttpPost(quint16(server.url(QString()).port()),
                                                           "/kx_dyn_blog.php?action=post_comment", body),
        15000, from);
    UIBlogCommentsManager::readBlogReply(answer.body, reply, message);
    return reply;
}

// The site's blog script alone in a folder, with the ids of its blogs.
bool blogScriptSite(const QString &folder, const QStringList &ids)
{
    return QFile::copy(WebLibraries::libraryFolder() + QStringLiteral("lite/blog/php/kx_dyn_blog.php"),
                       folder + QStringLiteral("/kx_dyn_blog.php"))
           && writeBlogIds(folder, ids);
}

// Where the script keeps a blog's comments, and that file's text: its header, then one line per
// comment with its id first.
QString blogFilePath(const QString &site, const QByteArray &blogId)
{
    return site + QStringLiteral("/tessaline_private/kx_blog_c_")
           + QString::fromLatin1(QCryptographicHash::hash(blogId, QCryptographicHash::Md5).toHex())
           + QStringLiteral(".php");
}

QByteArray commentLine(int id, const QByteArray &text, const QByteArray &client = QByteArray())
{
    return "{\"id\":" + QByteArray::number(id) + ",\"author\":\"a\",\"url\":\"\",\"text\":\"" + text
           + "\",\"created\":\"2026-01-01T00:00:00Z\",\"c\":\"" + client + "\"}\n";
}

QByteArray blogFile(const QByteArray &blogId, const QByteArray &lines)
{
    return "<?php exit; ?>\n{\"blog\":\"" + blogId + "\"}\n" + lines;
}

// Forgets who posted lately, as ten minutes would: the next comment id stays.
bool forgetRecentPosts(const QString &site)
{
    const QString path = stateFilePath(site, QStringLiteral("kx_blog_posts"));
    return fileBytes(path).startsWith("<?php exit; ?>\nposts ") && QFile::remove(path);
}

// A listing as the page or the moderation reads it: the comments' ids, and the blog's count and
// whether older comments remain (-1 and false when the answer has none).
struct Listing
{
    bool ok = false;
    QString error;
    QList<qint64> ids;
    int total = -1;
    bool more = false;
    QByteArray body;
};

// The owner's listing carries the key in its body; a page is asked for as the site's pages do.
QByteArray moderationListing(PhpTestServer &server, const QString &query = QString())
{
    return httpPost(server.url(QStringLiteral("kx_dyn_blog.php?action=get_comments&") + query), "id=" + kKey);
}

// A request of the moderation window.
QByteArray sent(const UIBlogCommentsManager::Request &request)
{
    return httpPost(QUrl(request.url), request.form);
}

Listing listing(PhpTestServer &server, const QString &query)
{
    Listing result;
    result.body = query.contains(QLatin1String("limit"))
                      ? httpGet(server.url(QStringLiteral("kx_dyn_blog.php?action=get_comments&") + query).toString())
                      : moderationListing(server, query);
    BlogReply reply;
    QString message;
    result.ok = UIBlogCommentsManager::readBlogReply(result.body, reply, message);
    result.error = reply.error;
    for (const BlogComment &comment : reply.comments)
        result.ids << comment.id_comment;
    QDomDocument document;
    if (document.setContent(result.body)) {
        const QDomElement total = document.documentElement().firstChildElement(QStringLiteral("total"));
        if (!total.isNull())
            result.total = total.attribute(QStringLiteral("val")).toInt();
        result.more = document.documentElement().firstChildElement(QStringLiteral("more")).attribute(QStringLiteral("val"))
                      == QLatin1String("1");
    }
    return result;
}

QList<qint64> idRange(qint64 first, qint64 last)
{
    QList<qint64> ids;
    for (qint64 id = first; id <= last; ++id)
        ids << id;
    return ids;
}

bool logIsClean(PhpTestServer &server)
{
    const QString log = server.log();
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal", "Parse error"})
        if (log.contains(QLatin1String(word)))
            return false;
    return true;
}

} // namespace

// A blog on a generated page served by PHP: a visitor comments from a browser, and the owner's
// comment moderation lists and deletes what the site stored.
class TestBlogInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void commentedAndModerated();
    void visitorPostRules_data();
    void visitorPostRules();
    void burstsAndShare();
    void blogBound_data();
    void blogBound();
    void pages_data();
    void pages();
    void olderStoreMoved();
    void fullDisk();
    void manyAddressesLeaveRoom();
    void floodedState_data();
    void floodedState();
    void stateOfAnyShape_data();
    void stateOfAnyShape();
    void unreadableCommentFile_data();
    void unreadableCommentFile();
    void linkInPlaceOfState_data();
    void linkInPlaceOfState();

private:
    std::unique_ptr<WorkingFolder> m_working;
};

void TestBlogInBrowser::initTestCase()
{
    // The library folder is found relative to the program's folder.
    m_working = std::make_unique<WorkingFolder>(WorkingFolder::buildFolder());
    QVERIFY(m_working->entered());
}

void TestBlogInBrowser::cleanupTestCase()
{
    WebProject::setCurrentProject(nullptr);
    m_working.reset();
}

void TestBlogInBrowser::commentedAndModerated()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    // The Flash version's script is the same program under its own name.
    QCOMPARE(fileBytes(WebLibraries::libraryFolder() + QStringLiteral("bloglike/php/tessablog.php")),
             fileBytes(WebLibraries::libraryFolder() + QStringLiteral("lite/blog/php/kx_dyn_blog.php")));

    ComponentSite site(1);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    const auto addBlog = [home](const QString &unid, const QString &blogId, int top) {
        auto *text = new VrenkDataText;
        text->unid = unid;
        text->blog_id = blogId;
        text->enabled_blog = true;
        text->geometry.pos = QPoint(10, top);
        text->geometry.size = QSize(300, 100);
        text->getLanguageData(QString())->text =
            QStringLiteral("<vrenk_text_02><a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >blog");
        home->components().append(text);
    };
    addBlog(QStringLiteral("b1"), QStringLiteral("news"), 10);
    // A second blog on the page: its own comments, and its on-load call after the first one's.
    addBlog(QStringLiteral("b2"), QStringLiteral("other"), 300);
    // A third one is switched off: no comments for it.
    addBlog(QStringLiteral("b3"), QStringLiteral("closed"), 500);
    static_cast<VrenkDataText *>(home->components().last())->enabled_blog = false;
    site.generate(home);
    site.generateLibraries();
    site.run->writeBlogIds(site.state->blogIds);
    const QString out = site.outPath();
    QVERIFY(QFileInfo(out + QStringLiteral("kx_dyn_blog.php")).isFile());
    QCOMPARE(site.run->getGeneratedFiles().filter(QStringLiteral("kx_blog_ids")),
             QStringList{QStringLiteral("tessaline_private/kx_blog_ids.php")});

    writeProbe(out, {QStringLiteral("index.html")}, QLatin1String(kVisit));
    PhpTestServer server(out);
    QVERIFY(server.start());
    const ComponentSite::ProbeRun run = ComponentSite::ProbeRun::load(server.url(QStringLiteral("probe.html")), 20000);
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QString json = run.json;
    const QJsonObject result = run.object();

    QVERIFY2(!result.contains(QLatin1String("stuck")), qPrintable(json + server.log()));
    // Both blogs declared on load; the button counts the comments.
    QCOMPARE(textsOf(result.value(QLatin1String("declared"))), QStringList({"button-b1-div0", "button-b2-div0"}));
    QVERIFY2(result.value(QLatin1String("emptyLabel")).toString().startsWith(QLatin1String("(0)")), qPrintable(json));
    QVERIFY(result.value(QLatin1String("hasUrlField")).toBool());
    // The comment shows as the visitor wrote it, markup as plain text.
    const QStringList expected{QStringLiteral("<b>x</b>\nsecond line")};
    QCOMPARE(textsOf(result.value(QLatin1String("afterPost"))), expected);
    QVERIFY(result.value(QLatin1String("reloadedLabel")).toString().startsWith(QLatin1String("(1)")));
    QCOMPARE(textsOf(result.value(QLatin1String("afterReload"))), expected);
    QCOMPARE(result.value(QLatin1String("author")).toString(), QStringLiteral("Ann <i>"));
    QCOMPARE(result.value(QLatin1String("markup")).toInt(), 0);

    // The moderation dialog's requests against the same site, with the project's key, which the
    // generated include holds; without it the listing is refused.
    WebProject::setCurrentProject(&site.project);
    const QString siteUrl = server.url(QString()).toString();
    const QString identifier =
        UIBlogCommentsManager::readReservedIdentifier(out + QStringLiteral("tessaline_private/connexion.inc.php"));
    QCOMPARE(identifier, site.project.webLibraries()->moderationKey());
    BlogReply listing;
    QString message;
    QVERIFY(!UIBlogCommentsManager::readBlogReply(sent(UIBlogCommentsManager::listingRequest(siteUrl, QString(), QString())),
                                                  listing, message));
    QCOMPARE(listing.error, QStringLiteral("not allowed"));
    QVERIFY(listing.comments.isEmpty());
    // The right key in an address is refused unread, so that no log holds it.
    for (const UIBlogCommentsManager::Request &request :
         {UIBlogCommentsManager::listingRequest(siteUrl, QString(), identifier),
          UIBlogCommentsManager::deletionRequest(siteUrl, {QStringLiteral("1")}, identifier)}) {
        BlogReply refused;
        QVERIFY(!UIBlogCommentsManager::readBlogReply(
            httpPost(QUrl(request.url + QLatin1Char('&') + QString::fromLatin1(request.form)), QByteArray()), refused, message));
        QCOMPARE(refused.error, QStringLiteral("key in address"));
    }
    QVERIFY(UIBlogCommentsManager::readBlogReply(sent(UIBlogCommentsManager::listingRequest(siteUrl, QString(), identifier)),
                                                 listing, message));
    QCOMPARE(listing.comments.size(), 1);
    const BlogComment &comment = listing.comments.at(0);
    QCOMPARE(comment.id_article, QStringLiteral("news"));
    QCOMPARE(comment.comment, expected.first());
    QCOMPARE(comment.author, QStringLiteral("Ann <i>"));
    QVERIFY(comment.id_comment > 0);
    QVERIFY(qAbs(comment.created.secsTo(QDateTime::currentDateTime())) < 300);
    BlogReply other;
    QVERIFY(UIBlogCommentsManager::readBlogReply(sent(UIBlogCommentsManager::listingRequest(siteUrl, QStringLiteral("other"), identifier)),
                                                 other, message));
    QCOMPARE(other.comments.size(), 0);

    // Deletion needs the site's key.
    const QStringList ids{QString::number(comment.id_comment)};
    for (const QString &wrong : {QString(), identifier + QLatin1Char('x'), identifier.left(identifier.size() - 1)}) {
        BlogReply refused;
        QVERIFY(!UIBlogCommentsManager::readBlogReply(sent(UIBlogCommentsManager::deletionRequest(siteUrl, ids, wrong)),
                                                      refused, message));
        QVERIFY(!refused.error.isEmpty());
    }
    BlogReply deleted;
    QVERIFY(UIBlogCommentsManager::readBlogReply(sent(UIBlogCommentsManager::deletionRequest(siteUrl, ids, identifier.toUpper())),
                                                 deleted, message));
    BlogReply after;
    QVERIFY(UIBlogCommentsManager::readBlogReply(sent(UIBlogCommentsManager::listingRequest(siteUrl, QString(), identifier)), after, message));
    QCOMPARE(after.comments.size(), 0);
    QVERIFY(message.isEmpty());

    // Only the blogs of the site's pages take comments.
    for (const char *blog : {"closed", "elsewhere"}) {
        BlogReply unknown;
        QVERIFY(!UIBlogCommentsManager::readBlogReply(
            httpPost(server.url(QStringLiteral("kx_dyn_blog.php?action=post_comment")),
                     QByteArray("author=Ann&comment=Hello&blog_id=") + blog),
            unknown, message));
        QCOMPARE(unknown.error, QStringLiteral("unknown blog"));
    }

    // Nothing the site keeps in its private folder is readable from the site.
    const QStringList kept = QDir(out + QStringLiteral("tessaline_private")).entryList(QDir::Files);
    QVERIFY2(kept.contains(QStringLiteral("kx_blog_state.php")) && kept.contains(QStringLiteral("kx_blog_ids.php")),
             qPrintable(kept.join(QLatin1Char(' '))));
    for (const QString &name : kept) {
        QVERIFY2(name.endsWith(QLatin1String(".php")), qPrintable(name));
        QCOMPARE(httpGet(server.url(QStringLiteral("tessaline_private/") + name).toString()), QByteArray());
        QVERIFY(!fileBytes(out + QStringLiteral("tessaline_private/") + name).contains("127.0.0.1"));
    }

    server.stop();
    const QString log = server.log();
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal", "Parse error"})
        QVERIFY2(!log.contains(QLatin1String(word)), qPrintable(log));
}

void TestBlogInBrowser::visitorPostRules_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("accepted");
    const QByteArray fields = "&author=Ann&comment=Hello";
    QTest::newRow("plain") << QByteArray("blog_id=news") + fields << true;
    QTest::newRow("accented id, | and -") << QByteArray("blog_id=%C3%A9t%C3%A9%7Ca-1") + fields << true;
    QTest::newRow("web address") << QByteArray("blog_id=news&url=https%3A%2F%2Fexample.org%2Fa") + fields << true;
    QTest::newRow("id with a slash") << QByteArray("blog_id=a%2F..%2Fb") + fields << false;
    QTest::newRow("id with a blank") << QByteArray("blog_id=a%20b") + fields << false;
    QTest::newRow("id ending in a line feed") << QByteArray("blog_id=news%0A") + fields << false;
    QTest::newRow("no id") << QByteArray(fields).mid(1) << false;
    QTest::newRow("id as a list") << QByteArray("blog_id[]=news") + fields << false;
    QTest::newRow("script address") << QByteArray("blog_id=news&url=javascript%3Aalert(1)") + fields << false;
    QTest::newRow("blank name") << QByteArray("blog_id=news&author=%20&comment=Hello") << false;
    QTest::newRow("no comment") << QByteArray("blog_id=news&author=Ann&comment=") << false;
    QTest::newRow("name too long") << QByteArray("blog_id=news&comment=Hello&author=") + QByteArray(81, 'a') << false;
    QTest::newRow("longest comment") << QByteArray("blog_id=news&author=Ann&comment=") + QByteArray(4000, 'a') << true;
    QTest::newRow("comment too long") << QByteArray("blog_id=news&author=Ann&comment=") + QByteArray(4001, 'a') << false;
    QTest::newRow("not UTF-8") << QByteArray("blog_id=news&author=Ann&comment=%E9t%E9") << false;
}

// What a visitor's post may hold; a refused post stores nothing.
void TestBlogInBrowser::visitorPostRules()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, accepted);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    QVERIFY(QFile::copy(WebLibraries::libraryFolder() + QStringLiteral("lite/blog/php/kx_dyn_blog.php"),
                        site.filePath(QStringLiteral("kx_dyn_blog.php"))));
    QVERIFY(writeBlogIds(site.path(), {QStringLiteral("news"), QStringLiteral("\u00e9t\u00e9|a-1")}));
    PhpTestServer server(site.path());
    QVERIFY(server.start());
    BlogReply reply;
    QString message;
    QCOMPARE(UIBlogCommentsManager::readBlogReply(
                 httpPost(server.url(QStringLiteral("kx_dyn_blog.php?action=post_comment")), body), reply, message),
             accepted);
    QCOMPARE(reply.error.isEmpty(), accepted);
    BlogReply listing;
    QVERIFY(UIBlogCommentsManager::readBlogReply(moderationListing(server), listing, message));
    QCOMPARE(listing.comments.size(), accepted ? 1 : 0);
    // A post is only taken from a form sent by POST.
    if (accepted) {
        BlogReply asGet;
        QVERIFY(!UIBlogCommentsManager::readBlogReply(
            httpGet(server.url(QStringLiteral("kx_dyn_blog.php?action=post_comment&") + QString::fromLatin1(body)).toString()),
            asGet, message));
    }
    server.stop();
    const QString log = server.log();
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal"})
        QVERIFY2(!log.contains(QLatin1String(word)), qPrintable(log));
}

// One client may post a few comments in a row, then is refused for a while, and may hold only a
// small share of a blog; the store keeps no client address.
void TestBlogInBrowser::burstsAndShare()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    QVERIFY(blogScriptSite(site.path(), {QStringLiteral("news"), QStringLiteral("other")}));
    PhpTestServer server(site.path());
    QVERIFY(server.start());
    for (int i = 0; i < 5; ++i)
        QVERIFY(postComment(server, "blog_id=news&author=Ann&comment=Hello").result_operation);
    for (int i = 0; i < 15; ++i) {
        const BlogReply burst = postComment(server, "blog_id=news&author=Ann&comment=Hello");
        QVERIFY(!burst.result_operation);
        QCOMPARE(burst.error, QStringLiteral("too many comments, try again later"));
    }
    const QByteArray kept = fileBytes(blogFilePath(site.path(), "news"));
    QCOMPARE(kept.count("\"author\":\"Ann\""), 5);
    for (const QString &name : QDir(site.filePath(QStringLiteral("tessaline_private"))).entryList(QDir::Files))
        QVERIFY(!fileBytes(site.filePath(QStringLiteral("tessaline_private/") + name)).contains("127.0.0.1"));

    // Later windows add to the client's share of the blog until it holds 20 comments.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(forgetRecentPosts(site.path()));
        for (int i = 0; i < 5; ++i)
            QVERIFY(postComment(server, "blog_id=news&author=Ann&comment=Hello").result_operation);
    }
    QVERIFY(forgetRecentPosts(site.path()));
    const QByteArray full = fileBytes(blogFilePath(site.path(), "news"));
    const BlogReply refused = postComment(server, "blog_id=news&author=Ann&comment=Hello");
    QVERIFY(!refused.result_operation);
    QCOMPARE(refused.error, QStringLiteral("too many comments, try again later"));
    QCOMPARE(fileBytes(blogFilePath(site.path(), "news")), full);
    // The share is of one blog; other clients are not concerned.
    QVERIFY(postComment(server, "blog_id=other&author=Ann&comment=Hello").result_operation);
    QVERIFY(postFrom(server, clientAddress(0), "blog_id=news&author=Bob&comment=Hello").result_operation);
    QCOMPARE(listing(server, QStringLiteral("list_id=news&limit=0")).total, 21);
    server.stop();
    QVERIFY2(logIsClean(server), qPrintable(server.log()));
}

void TestBlogInBrowser::blogBound_data()
{
    QTest::addColumn<int>("comments");
    QTest::addColumn<int>("textBytes");
    QTest::addColumn<bool>("second");
    QTest::newRow("one comment short of the count") << 1999 << 1 << false;
    QTest::newRow("count reached") << 2000 << 1 << false;
    // With the next comment's line the file would pass its bound.
    QTest::newRow("size reached") << 1000 << 15950 << false;
    QTest::newRow("room for two more") << 1000 << 15500 << true;
}

// Each blog has its own bound, which a client's first comment of the window passes: strangers who
// fill a blog do not close it to a new visitor. Past the bound that client's next one is refused,
// and the other blogs still take comments.
void TestBlogInBrowser::blogBound()
{
    QFETCH(int, comments);
    QFETCH(int, textBytes);
    QFETCH(bool, second);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    QVERIFY(blogScriptSite(site.path(), {QStringLiteral("news"), QStringLiteral("full")}));
    QByteArray lines;
    for (int i = 1; i <= comments; ++i)
        lines += commentLine(i, QByteArray(textBytes, 't'));
    QVERIFY(writeFileBytes(blogFilePath(site.path(), "full"), blogFile("full", lines)));
    PhpTestServer server(site.path());
    QVERIFY(server.start());
    QVERIFY(postComment(server, "blog_id=full&author=Bob&comment=Hello").result_operation);
    QCOMPARE(listing(server, QStringLiteral("list_id=full&limit=1")).ids, QList<qint64>{comments + 1});
    const QByteArray before = fileBytes(blogFilePath(site.path(), "full"));
    const BlogReply reply = postComment(server, "blog_id=full&author=Bob&comment=Again");
    QCOMPARE(reply.result_operation, second);
    if (!second) {
        QCOMPARE(reply.error, QStringLiteral("blog full"));
        QCOMPARE(fileBytes(blogFilePath(site.path(), "full")), before);
    }
    QVERIFY(postComment(server, "blog_id=news&author=Bob&comment=Hello").result_operation);
    server.stop();
    QVERIFY2(logIsClean(server), qPrintable(server.log()));
}

void TestBlogInBrowser::pages_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("more");
    // "news" holds the comments 1 to 45, "big" 46 to 48, each of the longest text of quotes.
    QTest::newRow("newest page") << "list_id=news&limit=20" << true << idRange(26, 45) << 45 << true;
    QTest::newRow("older page") << "list_id=news&limit=20&before=26" << true << idRange(6, 25) << 45 << true;
    QTest::newRow("oldest page") << "list_id=news&limit=20&before=6" << true << idRange(1, 5) << 45 << false;
    QTest::newRow("before a comment that is gone") << "list_id=news&limit=3&before=1000" << true << idRange(43, 45) << 45 << true;
    QTest::newRow("count only") << "list_id=news&limit=0" << true << QList<qint64>() << 45 << false;
    QTest::newRow("never more than 20") << "list_id=news&limit=500" << true << idRange(26, 45) << 45 << true;
    QTest::newRow("long comments, one a page") << "list_id=big&limit=20" << true << idRange(48, 48) << 3 << true;
    QTest::newRow("long comments, the next page") << "list_id=big&limit=20&before=48" << true << idRange(47, 47) << 3
                                                  << true;
    QTest::newRow("blog without comments") << "list_id=other&limit=20" << true << QList<qint64>() << 0 << false;
    QTest::newRow("moderation, every blog") << "" << true << idRange(1, 48) << -1 << false;
    QTest::newRow("moderation, one blog") << "list_id=big" << true << idRange(46, 48) << -1 << false;
    QTest::newRow("page without a blog") << "limit=20" << false << QList<qint64>() << -1 << false;
    QTest::newRow("count not a number") << "list_id=news&limit=x" << false << QList<qint64>() << -1 << false;
    QTest::newRow("negative comment") << "list_id=news&limit=20&before=-1" << false << QList<qint64>() << -1 << false;
    QTest::newRow("comment not a number") << "list_id=news&limit=20&before=2a" << false << QList<qint64>() << -1 << false;
}

// A blog is read a page at a time, newest first, each page bounded in count and in size; the
// moderation still lists every comment.
void TestBlogInBrowser::pages()
{
    QFETCH(QString, query);
    QFETCH(bool, ok);
    QFETCH(QList<qint64>, ids);
    QFETCH(int, total);
    QFETCH(bool, more);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    QVERIFY(blogScriptSite(site.path(), {QStringLiteral("news"), QStringLiteral("big"), QStringLiteral("other")}));
    QByteArray news;
    for (int id = 1; id <= 45; ++id)
        news += commentLine(id, "comment " + QByteArray::number(id));
    QVERIFY(writeFileBytes(blogFilePath(site.path(), "news"), blogFile("news", news)));
    QByteArray big;
    for (int id = 46; id <= 48; ++id)
        big += commentLine(id, QByteArray(4000, '"').replace("\"", "\\\""));
    QVERIFY(writeFileBytes(blogFilePath(site.path(), "big"), blogFile("big", big)));
    PhpTestServer server(site.path());
    QVERIFY(server.start());
    const Listing result = listing(server, query);
    QCOMPARE(result.ok, ok);
    if (!ok)
        QCOMPARE(result.error, QStringLiteral("invalid page"));
    QCOMPARE(result.ids, ids);
    QCOMPARE(result.total, total);
    QCOMPARE(result.more, more);
    if (query.contains(QLatin1String("limit")))
        QVERIFY2(result.body.size() < 40000, qPrintable(QString::number(result.body.size())));
    server.stop();
    QVERIFY2(logIsClean(server), qPrintable(server.log()));
}

// The comments of the single store that earlier sites kept move into their blogs once, with
// their ids; a move that stopped half-way and is made again moves nothing twice.
void TestBlogInBrowser::olderStoreMoved()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    QVERIFY(blogScriptSite(site.path(), {QStringLiteral("news"), QStringLiteral("other")}));
    const auto comment = [](int id, const char *text) {
        return QByteArray("{\"id\":") + QByteArray::number(id) + ",\"author\":\"Ann\",\"url\":\"https://example.org/\","
               "\"text\":\"" + text + "\",\"created\":\"2025-03-" + QByteArray::number(id).rightJustified(2, '0') + "T10:00:00Z\"}";
    };
    const QString old = site.filePath(QStringLiteral("tessaline_private/kx_blog_comments.php"));
    const QByteArray store = "<?php exit; ?>\n{\"next\":12,\"blogs\":{\"news\":[" + comment(3, "three") + ","
                             + comment(9, "nine \\u00e9") + "],\"other\":[" + comment(11, "eleven") + "]},\"hits\":{}}";
    QVERIFY(writeFileBytes(old, store));
    PhpTestServer server(site.path());
    QVERIFY(server.start());
    BlogReply moved;
    QString message;
    QVERIFY(UIBlogCommentsManager::readBlogReply(moderationListing(server), moved, message));
    QCOMPARE(moved.comments.size(), 3);
    const BlogComment &nine = moved.comments.at(1);
    QCOMPARE(nine.id_article, QStringLiteral("news"));
    QCOMPARE(nine.id_comment, qint64(9));
    QCOMPARE(nine.comment, QStringLiteral("nine \u00e9"));
    QCOMPARE(nine.author, QStringLiteral("Ann"));
    QCOMPARE(nine.created, QDateTime(QDate(2025, 3, 9), QTime(10, 0), Qt::UTC));
    QCOMPARE(moved.comments.at(2).id_article, QStringLiteral("other"));
    QVERIFY(!QFile::exists(old));
    // Ids go on from the store's.
    QVERIFY(postComment(server, "blog_id=news&author=Bob&comment=new").result_operation);
    QCOMPARE(listing(server, QStringLiteral("list_id=news&limit=20")).ids, (QList<qint64>{3, 9, 12}));

    // The store again, as a move cut short leaves it, with a later comment under a taken id.
    QVERIFY(writeFileBytes(old, QByteArray(store).replace("\"other\":[", "\"other\":[" + comment(12, "late") + ",")));
    QCOMPARE(listing(server, QString()).ids, (QList<qint64>{3, 9, 11, 12, 13}));
    QCOMPARE(listing(server, QStringLiteral("list_id=other&limit=20")).ids, (QList<qint64>{11, 13}));
    // A store that cannot be read is put aside, not lost.
    QVERIFY(writeFileBytes(old, "<?php exit; ?>\n{\"next\":"));
    QCOMPARE(listing(server, QString()).ids.size(), 5);
    QVERIFY(!QFile::exists(old));
    QCOMPARE(fileBytes(site.filePath(QStringLiteral("tessaline_private/kx_blog_comments_unread.php"))),
             QByteArray("<?php exit; ?>\n{\"next\":"));

    // The moderation deletes what moved.
    BlogReply deleted;
    QVERIFY(UIBlogCommentsManager::readBlogReply(
        httpPost(server.url(QStringLiteral("kx_dyn_blog.php?action=delete_comment")), "id_comment=9,11&id=" + kKey), deleted,
        message));
    QCOMPARE(listing(server, QString()).ids, (QList<qint64>{3, 12, 13}));
    server.stop();
    QVERIFY2(logIsClean(server), qPrintable(server.log()));
}

// On a host that does not tell a script its free room, a comment that does not fit on the disk
// is refused, and leaves the blog as it was.
void TestBlogInBrowser::fullDisk()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    const QString folder = site.filePath(QStringLiteral("tessaline_private"));
    QVERIFY(QDir().mkpath(folder));
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP("a small disk cannot be mounted here (needs root)");
    const auto unmount = qScopeGuard([&folder] { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); });
    QVERIFY(blogScriptSite(site.path(), {QStringLiteral("news")}));
    PhpTestServer server(site.path());
    server.setIniSettings({QStringLiteral("disable_functions=disk_free_space")});
    QVERIFY(server.start());
    QVERIFY(postComment(server, "blog_id=news&author=Ann&comment=first").result_operation);
    // The rest of the disk taken.
    {
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    const QByteArray before = fileBytes(blogFilePath(site.path(), "news"));
    const BlogReply refused =
        postFrom(server, clientAddress(0), "blog_id=news&author=Bob&comment=" + QByteArray(4000, 'x'));
    QVERIFY(!refused.result_operation);
    QCOMPARE(refused.error, QStringLiteral("comments not saved"));
    QCOMPARE(fileBytes(blogFilePath(site.path(), "news")), before);
    QCOMPARE(listing(server, QStringLiteral("list_id=news&limit=20")).ids, QList<qint64>{1});
    // Room again: the next comment goes, under an id of its own.
    QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
    QVERIFY(postFrom(server, clientAddress(0), "blog_id=news&author=Bob&comment=" + QByteArray(4000, 'x')).result_operation);
    const Listing after = listing(server, QStringLiteral("list_id=news&limit=20"));
    QCOMPARE(after.ids.size(), 2);
    QVERIFY(after.ids.at(1) > 1);
    server.stop();
    QVERIFY2(logIsClean(server), qPrintable(server.log()));
}

// The visitor of a blog that many comments fill: the page brings their number, the blog a page
// of them, and the visitor posts one, then reads the page before.
const char *const kLoadedVisit = R"(
var w=frame(0), r={};
var panel=function(){return w.document.querySelector('.kx-blog-panel')};
var texts=function(){return Array.from(w.document.querySelectorAll('.kx-blog-text')).map(function(e){return e.textContent})};
var label=function(){return w.document.getElementById('button-b1-div0').textContent};
var wait=function(test,then){var n=0;(function poll(){if(test()||++n>500)then();else setTimeout(poll,20)})()};
var fetched=function(){var all=0,blog=0;
  w.performance.getEntriesByType('navigation').concat(w.performance.getEntriesByType('resource')).forEach(function(e){
    all+=e.transferSize||e.encodedBodySize||0;if(e.name.indexOf('kx_dyn_blog.php')>=0)blog+=e.transferSize||e.encodedBodySize||0});
  return {all:all,blog:blog}};
wait(function(){return label().indexOf('(300)')===0},function(){
  r.label=label();
  r.beforeOpening=fetched();
  w.KX_blog('button-b1-div0');
  wait(function(){return texts().length>0},function(){
    r.shown=texts().length;
    r.newest=texts()[texts().length-1].slice(0,12);
    r.opened=fetched();
    r.olderLink=!!panel().querySelector('.kx-blog-older');
    var p=panel();
    p.querySelector('input[name=author]').value='Newcomer';
    p.querySelector('textarea[name=comment]').value='Still room';
    p.querySelector('button').click();
    wait(function(){return texts().indexOf('Still room')>=0},function(){
      r.status=p.querySelector('.kx-blog-status').textContent;
      r.afterPost=texts().slice(-1);
      r.labelAfterPost=label();
      var shown=texts().length;
      p.querySelector('.kx-blog-older').click();
      wait(function(){return texts().length>shown},function(){
        r.afterOlder=texts().length-shown;
        r.stillLast=texts().slice(-1);
        done(r);
      });
    });
  });
});
)";

// Sixty client addresses post the longest comments they may: a new visitor still reads the blog
// in a page of a bounded size, older comments a page at a time, and still posts a comment.
void TestBlogInBrowser::manyAddressesLeaveRoom()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    ComponentSite site(1);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *text = new VrenkDataText;
    text->unid = QStringLiteral("b1");
    text->blog_id = QStringLiteral("news");
    text->enabled_blog = true;
    text->geometry.pos = QPoint(10, 10);
    text->geometry.size = QSize(300, 100);
    text->getLanguageData(QString())->text =
        QStringLiteral("<vrenk_text_02><a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >blog");
    home->components().append(text);
    site.generate(home);
    site.generateLibraries();
    site.run->writeBlogIds(site.state->blogIds);
    const QString out = site.outPath();
    writeProbe(out, {QStringLiteral("index.html")}, QLatin1String(kLoadedVisit));
    PhpTestServer server(out);
    QVERIFY(server.start());

    // Each text as long as a comment may be, of the characters that take the most room.
    const QByteArray longest = QByteArray("%22%3C").repeated(2000);
    for (int client = 0; client < 60; ++client) {
        const QByteArray body = "blog_id=news&author=" + QByteArray(80, 'a' + client % 26) + "&comment=" + longest;
        for (int i = 0; i < 5; ++i)
            QVERIFY2(postFrom(server, clientAddress(client), body).result_operation, qPrintable(QString::number(client)));
        QCOMPARE(postFrom(server, clientAddress(client), body).error, QStringLiteral("too many comments, try again later"));
    }

    const ComponentSite::ProbeRun run = ComponentSite::ProbeRun::load(server.url(QStringLiteral("probe.html")), 20000);
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QJsonObject result = run.object();
    QVERIFY2(result.value(QLatin1String("label")).toString().startsWith(QLatin1String("(300)")), qPrintable(run.json));
    const auto kilobytes = [&result](const char *when, const char *what) {
        return result.value(QLatin1String(when)).toObject().value(QLatin1String(what)).toInt() / 1000;
    };
    // Only the number of comments comes with the page; opening the blog brings one page.
    QVERIFY2(kilobytes("beforeOpening", "blog") < 1, qPrintable(run.json));
    QVERIFY2(kilobytes("opened", "blog") < 40, qPrintable(run.json));
    QVERIFY2(kilobytes("opened", "all") < 100, qPrintable(run.json));
    QVERIFY(result.value(QLatin1String("shown")).toInt() >= 1);
    QCOMPARE(result.value(QLatin1String("newest")).toString(), QStringLiteral("\"<\"<\"<\"<\"<\"<"));
    QVERIFY(result.value(QLatin1String("olderLink")).toBool());
    QCOMPARE(result.value(QLatin1String("status")).toString(), QStringLiteral("Post message successfully"));
    QCOMPARE(textsOf(result.value(QLatin1String("afterPost"))), QStringList{QStringLiteral("Still room")});
    QVERIFY(result.value(QLatin1String("labelAfterPost")).toString().startsWith(QLatin1String("(301)")));
    QVERIFY(result.value(QLatin1String("afterOlder")).toInt() >= 1);
    QCOMPARE(textsOf(result.value(QLatin1String("stillLast"))), QStringList{QStringLiteral("Still room")});

    // The moderation lists every comment.
    WebProject::setCurrentProject(&site.project);
    BlogReply all;
    QString message;
    QVERIFY(UIBlogCommentsManager::readBlogReply(
        sent(UIBlogCommentsManager::listingRequest(server.url(QString()).toString(), QString(),
                                                   site.project.webLibraries()->moderationKey())), all, message));
    QCOMPARE(all.comments.size(), 301);
    QCOMPARE(all.comments.last().author, QStringLiteral("Newcomer"));
    server.stop();
    QVERIFY2(logIsClean(server), qPrintable(server.log()));
}

void TestBlogInBrowser::floodedState_data()
{
    QTest::addColumn<int>("clients");
    // How long ago they asked, in seconds.
    QTest::addColumn<int>("age");
    QTest::newRow("at its bound") << 18000 << 30;
    QTest::newRow("100,000 clients") << 100000 << 30;
    QTest::newRow("300,000 clients") << 300000 << 30;
    QTest::newRow("100,000 clients ten minutes ago") << 100000 << 700;
}

// The wrong keys and the recent posts of thousands of clients, in a PHP of 32 MB: a wrong key is
// refused, the right one lists, a new visitor's comment is taken, all without a message in the
// log; each state is then within its bound, and what no longer counted is gone. The next comment
// takes the id the state keeps, whatever an earlier version kept beside it.
void TestBlogInBrowser::floodedState()
{
    QFETCH(int, clients);
    QFETCH(int, age);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    QVERIFY(blogScriptSite(site.path(), {QStringLiteral("news")}));
    const qint64 then = QDateTime::currentSecsSinceEpoch() - age;
    const QString guesses = stateFilePath(site.path(), QStringLiteral("kx_moderation_guesses"));
    QVERIFY(writeFileBytes(guesses, stateEntries("moderation", clients, then)));
    const QString posts = stateFilePath(site.path(), QStringLiteral("kx_blog_posts"));
    QVERIFY(writeFileBytes(posts, stateEntries("posts", clients, then)));
    // An earlier version kept the clients' posts in the state of the next id.
    const QString state = site.filePath(QStringLiteral("tessaline_private/kx_blog_state.php"));
    QByteArray hits = "<?php exit; ?>\n{\"next\":7,\"hits\":{";
    for (int n = 0; n < clients; ++n)
        hits += (n ? ",\"" : "\"") + QByteArray::number(n, 16).rightJustified(32, 'c') + "\":[" + QByteArray::number(then) + ']';
    QVERIFY(writeFileBytes(state, hits + "}}"));
    PhpTestServer server(site.path());
    server.setIniSettings({QStringLiteral("memory_limit=32M")});
    QVERIFY(server.start());

    QCOMPARE(wrongKeyError(server), QStringLiteral("not allowed"));
    QVERIFY(postComment(server, "blog_id=news&author=Ann&comment=Hello").result_operation);
    const Listing owner = listing(server, QString());
    QVERIFY2(owner.ok, owner.body.constData());
    QCOMPARE(owner.ids, QList<qint64>{7});
    server.stop();
    QVERIFY2(logIsClean(server), qPrintable(server.log()));
    const QByteArray old = QByteArray::number(then);
    for (const QString &path : {guesses, posts}) {
        const QByteArray kept = fileBytes(path);
        QVERIFY2(kept.size() <= kStateFileBound, qPrintable(path));
        QCOMPARE(kept.contains(old), clients < 100000 && age < 600);
    }
    QCOMPARE(fileBytes(state), QByteArray("<?php exit; ?>\n{\"next\":8}"));
}

void TestBlogInBrowser::stateOfAnyShape_data()
{
    QTest::addColumn<QString>("name");
    // What is found in its place; a null text for a folder.
    QTest::addColumn<QByteArray>("found");
    // The id the next comment takes; 0 when no comment is taken.
    QTest::addColumn<int>("next");
    const QByteArray guard = "<?php exit; ?>\n";
    const QString state = QStringLiteral("kx_blog_state.php");
    const QByteArray lists = guard + "{\"next\":5,\"hits\":[" + QByteArray("[1],").repeated(262000) + "[1]]}";
    QByteArray keys = guard + "{\"next\":6,\"hits\":{";
    for (int n = 0; keys.size() < 1040000; ++n)
        keys += "\"" + QByteArray::number(n, 36).rightJustified(3, '0').right(3) + "\":[1],";
    keys += "\"zzz\":[1]}}";
    QByteArray noise(1048000, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) % 251);
    QTest::newRow("one-element lists") << state << lists << 5;
    QTest::newRow("three-character keys") << state << keys << 6;
    QTest::newRow("5 MB of digits") << state << guard + QByteArray(5000000, '1') << 4;
    QTest::newRow("noise") << state << noise << 4;
    QTest::newRow("cut short") << state << guard + "{\"next\":9" << 4;
    QTest::newRow("earlier version's state") << state << guard + "{\"next\":12,\"hits\":{\"ab\":[1,2]}}" << 12;
    QTest::newRow("unreadable") << state << QByteArray("unreadable") << 4;
    QTest::newRow("folder at the state") << state << QByteArray() << 0;
    // The shortest entries a writer could leave, as many as the bound holds, all still counting.
    const QByteArray shortest = "posts a " + QByteArray::number(QDateTime::currentSecsSinceEpoch()) + '\n';
    QTest::newRow("kx_blog_posts, shortest entries")
        << "kx_blog_posts" << guard + shortest.repeated(int((1048576 - guard.size()) / shortest.size())) << 4;
    for (const char *name : {"kx_blog_posts", "kx_moderation_guesses"}) {
        QTest::addRow("%s, noise", name) << QString::fromLatin1(name) << noise << 4;
        QTest::addRow("%s unreadable", name) << QString::fromLatin1(name) << QByteArray("unreadable") << 4;
        QTest::addRow("folder at %s", name) << QString::fromLatin1(name) << QByteArray() << 4;
    }
}

// Whatever a state file holds, or whatever takes its place, in a PHP of 32 MB: every request is
// answered by the script, within a few MB; a wrong key is refused, the right one lists and the
// page reads; a comment is taken with the next id, found again when the state says none, or is
// refused where nothing could bound the posts. A file "unreadable" is of mode 000; a state file
// that cannot take its place is kept in the server's temporary folder.
void TestBlogInBrowser::stateOfAnyShape()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, found);
    QFETCH(int, next);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    QTemporaryDir temporary;
    QVERIFY(blogScriptSite(site.path(), {QStringLiteral("news")}));
    QVERIFY(writeFileBytes(blogFilePath(site.path(), "news"), blogFile("news", commentLine(3, "Old"))));
    const QString path = name.endsWith(QLatin1String(".php")) ? site.filePath(QStringLiteral("tessaline_private/") + name)
                                                              : stateFilePath(site.path(), name);
    if (found.isNull())
        QVERIFY(QDir().mkpath(path));
    else if (found == "unreadable")
        QVERIFY(writeFileBytes(path, "<?php exit; ?>\n{\"next\":4}")
                && QFile::setPermissions(path, QFileDevice::Permissions()));
    else
        QVERIFY(writeFileBytes(path, found));
    const QString peaks = temporary.filePath(QStringLiteral("peaks"));
    const QString prepend = temporary.filePath(QStringLiteral("prepend.php"));
    // Each request's peak, and which request it was, for a count that differs to show.
    QVERIFY(writeFileBytes(prepend, "<?php\nregister_shutdown_function(function () {\n    file_put_contents('" + peaks.toUtf8()
                                        + "', memory_get_peak_usage() . ' ' . $_SERVER['REQUEST_METHOD'] . ' ' . "
                                          "$_SERVER['REQUEST_URI'] . \"\\n\", FILE_APPEND);\n});\n"));
    PhpTestServer server(site.path());
    server.setIniSettings({QStringLiteral("memory_limit=32M"), QStringLiteral("auto_prepend_file=") + prepend,
                           QStringLiteral("sys_temp_dir=") + temporary.path()});
    QVERIFY(server.start());

    QCOMPARE(wrongKeyError(server), QStringLiteral("not allowed"));
    const BlogReply posted = postComment(server, "blog_id=news&author=Ann&comment=Hello");
    QCOMPARE(posted.result_operation, next > 0);
    if (next == 0)
        QCOMPARE(posted.error, QStringLiteral("comments unavailable"));
    const QList<qint64> ids = next > 0 ? QList<qint64>{3, next} : QList<qint64>{3};
    const Listing owner = listing(server, QString());
    QVERIFY2(owner.ok, owner.body.constData());
    QCOMPARE(owner.ids, ids);
    const Listing page = listing(server, QStringLiteral("list_id=news&limit=20"));
    QVERIFY2(page.ok, page.body.constData());
    QCOMPARE(page.ids, ids);
    server.stop();
    QVERIFY2(logIsClean(server), qPrintable(server.log()));
    const QByteArray served = fileBytes(peaks).trimmed();
    const QList<QByteArray> peak = served.split('\n');
    QVERIFY2(peak.size() == 4, served.constData());
    for (const QByteArray &line : peak)
        QVERIFY2(line.split(' ').first().toLongLong() < 4 * 1024 * 1024 * QvTest::memoryCost, line.constData());
    if (!found.isNull())
        QVERIFY(QFileInfo(path).size() <= kStateFileBound);
}

void TestBlogInBrowser::unreadableCommentFile_data()
{
    QTest::addColumn<QString>("shape");
    // The word the owner's listing gives.
    QTest::addColumn<QString>("why");
    QTest::newRow("a folder") << "folder" << "folder";
    QTest::newRow("noise") << "noise" << "damaged";
    QTest::newRow("another blog's file") << "other" << "damaged";
    QTest::newRow("a link to a blog's file elsewhere") << "link" << "link";
}

// PHP's messages shown in answers, and in the place of one blog's comment file something that
// cannot be read as that blog's: every answer is the script's own XML, without a PHP message or a
// server path; that blog's page and a post to it say its comments are unavailable; the owner's
// listing lists the other blog and names this one, with why.
void TestBlogInBrowser::unreadableCommentFile()
{
    QFETCH(QString, shape);
    QFETCH(QString, why);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    QTemporaryDir outside;
    QVERIFY(blogScriptSite(site.path(), {QStringLiteral("news"), QStringLiteral("other")}));
    QVERIFY(writeFileBytes(blogFilePath(site.path(), "other"), blogFile("other", commentLine(3, "Old"))));
    const QString path = blogFilePath(site.path(), "news");
    const QString elsewhere = outside.filePath(QStringLiteral("comments.php"));
    const QByteArray held = blogFile("news", commentLine(1, "Elsewhere"));
    if (shape == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (shape == QLatin1String("noise"))
        QVERIFY(writeFileBytes(path, QByteArray("\x01\x02 no blog\n").repeated(100)));
    else if (shape == QLatin1String("other"))
        QVERIFY(writeFileBytes(path, blogFile("other", commentLine(7, "Misplaced"))));
    else
        QVERIFY(writeFileBytes(elsewhere, held) && QFile::link(elsewhere, path));
    PhpTestServer server(site.path());
    server.setIniSettings({QStringLiteral("display_errors=1"), QStringLiteral("memory_limit=32M")});
    QVERIFY(server.start());

    const Listing page = listing(server, QStringLiteral("list_id=news&limit=20"));
    QCOMPARE(page.error, QStringLiteral("comments unavailable"));
    const QByteArray posted = httpPost(server.url(QStringLiteral("kx_dyn_blog.php?action=post_comment")),
                                       "blog_id=news&author=Ann&comment=Hello");
    BlogReply reply;
    QString message;
    UIBlogCommentsManager::readBlogReply(posted, reply, message);
    QCOMPARE(reply.error, QStringLiteral("comments unavailable"));
    const Listing owner = listing(server, QString());
    QVERIFY2(owner.ok, owner.body.constData());
    QCOMPARE(owner.ids, QList<qint64>{3});
    const Listing one = listing(server, QStringLiteral("list_id=news"));
    QVERIFY2(one.ok, one.body.constData());
    QCOMPARE(one.ids, QList<qint64>());
    const QByteArray mark = "<unreadable val=\"news\" why=\"" + why.toLatin1() + "\"/>";
    QVERIFY2(owner.body.contains(mark), owner.body.constData());
    QVERIFY2(one.body.contains(mark), one.body.constData());
    const QByteArray deleted = httpPost(server.url(QStringLiteral("kx_dyn_blog.php?action=delete_comment")),
                                        "id_comment=3&id=" + kKey);
    for (const QByteArray &body : {page.body, posted, owner.body, one.body, deleted}) {
        QDomDocument document;
        QVERIFY2(document.setContent(body), body.constData());
        for (const char *word : {"Notice", "Warning", "Deprecated", "headers already sent"})
            QVERIFY2(!body.contains(word), body.constData());
        QVERIFY2(!body.contains(site.path().toUtf8()) && !body.contains(".php on line"), body.constData());
    }
    QVERIFY2(UIBlogCommentsManager::readBlogReply(deleted, reply, message), deleted.constData());
    QCOMPARE(listing(server, QString()).ids, QList<qint64>());
    if (shape == QLatin1String("link"))
        QCOMPARE(fileBytes(elsewhere), held);
}

void TestBlogInBrowser::linkInPlaceOfState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("target");
    // Whether a comment is still taken.
    QTest::addColumn<bool>("posted");
    for (const char *name : {"kx_blog_posts", "kx_moderation_guesses", "kx_site_secret", "kx_blog_state.php",
                             "kx_blog_pause"}) {
        const bool posted = qstrcmp(name, "kx_blog_state.php") != 0;
        QTest::addRow("link at %s", name) << QString::fromLatin1(name) << true << posted;
        QTest::addRow("link at %s to nothing", name) << QString::fromLatin1(name) << false << posted;
    }
}

// A link in the place of a state file of the blog, to a file outside the site or to none: wrong
// keys are refused and past their bound answered after a pause, the right one lists and a comment
// is taken, or refused where the comments' own state cannot be kept, as with a folder there; what
// the link leads to is never written nor made.
void TestBlogInBrowser::linkInPlaceOfState()
{
    QFETCH(QString, name);
    QFETCH(bool, target);
    QFETCH(bool, posted);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    QTemporaryDir temporary;
    QTemporaryDir outside;
    QVERIFY(blogScriptSite(site.path(), {QStringLiteral("news")}));
    QVERIFY(writeFileBytes(blogFilePath(site.path(), "news"), blogFile("news", commentLine(3, "Old"))));
    const QString path = name.endsWith(QLatin1String(".php")) ? site.filePath(QStringLiteral("tessaline_private/") + name)
                                                              : stateFilePath(site.path(), name);
    const QString led = outside.filePath(QStringLiteral("elsewhere.php"));
    const QByteArray held = "<?php exit; ?>\n{\"next\":40}";
    if (target)
        QVERIFY(writeFileBytes(led, held));
    QVERIFY(QFile::link(led, path));
    PhpTestServer server(site.path());
    server.setIniSettings({QStringLiteral("memory_limit=32M"), QStringLiteral("sys_temp_dir=") + temporary.path()});
    QVERIFY(server.start());
    for (int n = 0; n < 9; ++n)
        QCOMPARE(wrongKeyError(server), QStringLiteral("not allowed"));
    const BlogReply reply = postComment(server, "blog_id=news&author=Ann&comment=Hello");
    QCOMPARE(reply.result_operation, posted);
    const Listing owner = listing(server, QString());
    QVERIFY2(owner.ok, owner.body.constData());
    const QList<qint64> ids = posted ? QList<qint64>{3, 4} : QList<qint64>{3};
    QCOMPARE(owner.ids, ids);
    QVERIFY(QFileInfo(path).isSymLink());
    if (target)
        QCOMPARE(fileBytes(led), held);
    else
        QVERIFY(!QFileInfo::exists(led));
    server.stop();
    QVERIFY2(logIsClean(server), qPrintable(server.log()));
}

QV_TEST_MAIN(TestBlogInBrowser)
#include "tst_BlogInBrowser.moc"
