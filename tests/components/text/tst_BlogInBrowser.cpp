#include "support/ComponentFixture.h"
#include "support/PhpTestServer.h"

#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "generation/ProjectGeneration.h"
#include "publishing/PublicationRequest.h"
#include "model/WebLibraries.h"
#include "publishing/BlogReply.h"
#include "publishing/UIBlogCommentsManager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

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

QByteArray httpGet(const QString &url)
{
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(url)));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(15000))
        return QByteArray();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body;
}

QByteArray httpPost(const QUrl &url, const QByteArray &body)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply *reply = manager.post(request, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(15000))
        return QByteArray();
    const QByteArray result = reply->readAll();
    reply->deleteLater();
    return result;
}

// The list of the site's blogs as a generation run writes it.
bool writeBlogIds(const QString &site, const QStringList &ids)
{
    QTemporaryDir work;
    PublicationRequest request;
    request.WorkPath = work.path() + QLatin1Char('/');
    ProjectGeneration run(nullptr, request, nullptr);
    run.writeBlogIds(QSet<QString>(ids.cbegin(), ids.cend()));
    QDir().mkpath(site + QStringLiteral("/tessaline_private"));
    return QFile::copy(work.filePath(QStringLiteral("tessaline_private/kx_blog_ids.php")),
                       site + QStringLiteral("/tessaline_private/kx_blog_ids.php"));
}

BlogReply postComment(PhpTestServer &server, const QByteArray &body)
{
    BlogReply reply;
    QString message;
    UIBlogCommentsManager::readBlogReply(httpPost(server.url(QStringLiteral("kx_dyn_blog.php?action=post_comment")), body),
                                         reply, message);
    return reply;
}

QStringList textsOf(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list << item.toString();
    return list;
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
    void burstsAndBound();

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

    // The moderation dialog's requests against the same site.
    WebProject::setCurrentProject(&site.project);
    const QString siteUrl = server.url(QString()).toString();
    BlogReply listing;
    QString message;
    QVERIFY(UIBlogCommentsManager::readBlogReply(httpGet(UIBlogCommentsManager::listingUrl(siteUrl, QString())),
                                                 listing, message));
    QCOMPARE(listing.comments.size(), 1);
    const BlogComment &comment = listing.comments.at(0);
    QCOMPARE(comment.id_article, QStringLiteral("news"));
    QCOMPARE(comment.comment, expected.first());
    QCOMPARE(comment.author, QStringLiteral("Ann <i>"));
    QVERIFY(comment.id_comment > 0);
    QVERIFY(qAbs(comment.created.secsTo(QDateTime::currentDateTime())) < 300);
    BlogReply other;
    QVERIFY(UIBlogCommentsManager::readBlogReply(httpGet(UIBlogCommentsManager::listingUrl(siteUrl, QStringLiteral("other"))),
                                                 other, message));
    QCOMPARE(other.comments.size(), 0);

    // Deletion needs the site's reserved identifier.
    const QString identifier =
        UIBlogCommentsManager::readReservedIdentifier(out + QStringLiteral("tessaline_private/connexion.inc.php"));
    QVERIFY(!identifier.isEmpty());
    const QStringList ids{QString::number(comment.id_comment)};
    for (const QString &wrong : {QString(), identifier + QLatin1Char('x'), identifier.left(identifier.size() - 1)}) {
        BlogReply refused;
        QVERIFY(!UIBlogCommentsManager::readBlogReply(httpGet(UIBlogCommentsManager::deletionUrl(siteUrl, ids, wrong)),
                                                      refused, message));
        QVERIFY(!refused.error.isEmpty());
    }
    BlogReply deleted;
    QVERIFY(UIBlogCommentsManager::readBlogReply(httpGet(UIBlogCommentsManager::deletionUrl(siteUrl, ids, identifier.toUpper())),
                                                 deleted, message));
    BlogReply after;
    QVERIFY(UIBlogCommentsManager::readBlogReply(httpGet(UIBlogCommentsManager::listingUrl(siteUrl, QString())), after, message));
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
    QVERIFY2(kept.contains(QStringLiteral("kx_blog_comments.php")) && kept.contains(QStringLiteral("kx_blog_ids.php")),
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
    QVERIFY(UIBlogCommentsManager::readBlogReply(
        httpGet(server.url(QStringLiteral("kx_dyn_blog.php?action=get_comments&")).toString()), listing, message));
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

// One client may post a few comments in a row, then is refused for a while; the store keeps no
// client address and takes nothing beyond its bound.
void TestBlogInBrowser::burstsAndBound()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir site;
    QVERIFY(QFile::copy(WebLibraries::libraryFolder() + QStringLiteral("lite/blog/php/kx_dyn_blog.php"),
                        site.filePath(QStringLiteral("kx_dyn_blog.php"))));
    QVERIFY(writeBlogIds(site.path(), {QStringLiteral("news"), QStringLiteral("full")}));
    PhpTestServer server(site.path());
    QVERIFY(server.start());
    for (int i = 0; i < 5; ++i)
        QVERIFY(postComment(server, "blog_id=news&author=Ann&comment=Hello").result_operation);
    for (int i = 0; i < 15; ++i) {
        const BlogReply burst = postComment(server, "blog_id=news&author=Ann&comment=Hello");
        QVERIFY(!burst.result_operation);
        QCOMPARE(burst.error, QStringLiteral("too many comments, try again later"));
    }
    const QString store = site.filePath(QStringLiteral("tessaline_private/kx_blog_comments.php"));
    const QByteArray kept = fileBytes(store);
    QCOMPARE(kept.count("\"author\":\"Ann\""), 5);
    QVERIFY(!kept.contains("127.0.0.1"));

    // A store at its bound takes no more comments.
    QByteArray full = "<?php exit; ?>\n{\"next\":5001,\"blogs\":{\"full\":[";
    for (int i = 1; i <= 5000; ++i)
        full += (i > 1 ? "," : "") + QByteArray("{\"id\":") + QByteArray::number(i)
                + ",\"author\":\"a\",\"url\":\"\",\"text\":\"t\",\"created\":\"2026-01-01T00:00:00Z\"}";
    full += "]}}";
    QVERIFY(writeFileBytes(store, full));
    server.stop();
    PhpTestServer other(site.path());
    QVERIFY(other.start());
    const BlogReply refused = postComment(other, "blog_id=news&author=Bob&comment=Hello");
    QVERIFY(!refused.result_operation);
    QCOMPARE(refused.error, QStringLiteral("blog full"));
    QCOMPARE(fileBytes(store), full);
    other.stop();
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal"})
        QVERIFY2(!other.log().contains(QLatin1String(word)), qPrintable(other.log()));
}

QV_TEST_MAIN(TestBlogInBrowser)
#include "tst_BlogInBrowser.moc"
