#include "model/WebProject.h"
#include "publishing/BlogReply.h"
#include "publishing/UIBlogCommentsManager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray comment(const QByteArray &fields)
{
    return "<c>" + fields + "</c>";
}

QByteArray reply(const QByteArray &comments, const QByteArray &result = "<result_operation val=\"1\"/>")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<is_blogslike><comments>" + comments + "</comments>" + result
        + "<error val=\"bad\"/></is_blogslike>";
}

} // namespace

class TestBlogReply : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void scriptFollowsRendering();
    void urls_data();
    void urls();
    void results_data();
    void results();
    void comments();
    void created_data();
    void created();
    void unreadable_data();
    void unreadable();
    void identifier_data();
    void identifier();

private:
    WebProject project;
};

void TestBlogReply::initTestCase()
{
    project.generalSettings().setHasWebRenderingFlash(false);
    WebProject::setCurrentProject(&project);
}

void TestBlogReply::cleanupTestCase()
{
    WebProject::setCurrentProject(nullptr);
}

void TestBlogReply::scriptFollowsRendering()
{
    QCOMPARE(UIBlogCommentsManager::listingRequest(QStringLiteral("http://h/"), QString(), QStringLiteral("k1")).url,
             QStringLiteral("http://h/kx_dyn_blog.php?action=get_comments&"));
    project.generalSettings().setHasWebRenderingFlash(true);
    QCOMPARE(UIBlogCommentsManager::blogScriptName(), QStringLiteral("tessablog.php"));
    QCOMPARE(UIBlogCommentsManager::listingRequest(QStringLiteral("http://h/"), QString(), QStringLiteral("k1")).url,
             QStringLiteral("http://h/tessablog.php?action=get_comments&"));
    project.generalSettings().setHasWebRenderingFlash(false);
}

void TestBlogReply::urls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QString>("expectedUrl");
    QTest::addColumn<QByteArray>("expectedForm");
    const QString site = QStringLiteral("http://h.example/site");
    const auto row = [](const char *name, const UIBlogCommentsManager::Request &request) -> QTestData & {
        return QTest::newRow(name) << request.url << request.form;
    };
    // The key travels in the body alone.
    row("all blogs, slash added once", UIBlogCommentsManager::listingRequest(site, QString(), QStringLiteral("k1")))
        << "http://h.example/site/kx_dyn_blog.php?action=get_comments&" << QByteArray("id=k1");
    row("slash kept", UIBlogCommentsManager::listingRequest(site + "/", QString(), QStringLiteral("k1")))
        << "http://h.example/site/kx_dyn_blog.php?action=get_comments&" << QByteArray("id=k1");
    row("one blog", UIBlogCommentsManager::listingRequest(site, QStringLiteral("blog_12"), QStringLiteral("k1")))
        << "http://h.example/site/kx_dyn_blog.php?action=get_comments&list_id=blog_12" << QByteArray("id=k1");
    row("blog id and key cannot add parameters",
        UIBlogCommentsManager::listingRequest(site, QStringLiteral("a&action=x b"), QStringLiteral("k&1")))
        << "http://h.example/site/kx_dyn_blog.php?action=get_comments&list_id=a%26action%3Dx%20b" << QByteArray("id=k%261");
    row("deletion", UIBlogCommentsManager::deletionRequest(site, { "3", "7", "12" }, QStringLiteral("abc_1")))
        << "http://h.example/site/kx_dyn_blog.php?action=delete_comment" << QByteArray("id_comment=3,7,12&id=abc_1");
    row("deletion without identifier", UIBlogCommentsManager::deletionRequest(site, { "5" }, QString()))
        << "http://h.example/site/kx_dyn_blog.php?action=delete_comment" << QByteArray("id_comment=5&id=");
}

void TestBlogReply::urls()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, form);
    QFETCH(QString, expectedUrl);
    QFETCH(QByteArray, expectedForm);
    QCOMPARE(url, expectedUrl);
    QCOMPARE(form, expectedForm);
}

void TestBlogReply::results_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("error");
    QTest::newRow("1") << reply("") << true << "bad";
    QTest::newRow("true") << reply("", "<result_operation val=\"true\"/>") << true << "bad";
    QTest::newRow("TRUE") << reply("", "<result_operation val=\"TRUE\"/>") << false << "bad";
    QTest::newRow("yes") << reply("", "<result_operation val=\"yes\"/>") << false << "bad";
    QTest::newRow("missing") << reply("", "") << false << "bad";
    QTest::newRow("text around the document")
        << QByteArray("Warning: notice in line 3\n" + reply("") + "\n<!-- 0.02 s --><b>x</b>") << true << "bad";
}

void TestBlogReply::results()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, success);
    QFETCH(QString, error);
    BlogReply blogReply;
    QString message = QStringLiteral("untouched");
    QCOMPARE(UIBlogCommentsManager::readBlogReply(body, blogReply, message), success);
    QCOMPARE(message, QStringLiteral("untouched"));
    QCOMPARE(blogReply.error, error);
}

void TestBlogReply::comments()
{
    const QByteArray body = reply(
        comment("<id_article val=\"b1\"/><key_site val=\"k\"/><id_comment val=\"42\"/>"
                "<comment val=\"line one&#10;é &lt;b&gt;\"/><created val=\"2024-03-05T10:20:30\"/><author val=\"Ann\"/>")
        + "text between" + "<other><id_article val=\"b2\"/></other>" + "<!-- note -->"
        + "<third><id_comment val=\"x9\"/></third>");
    BlogReply blogReply;
    QString message;
    QVERIFY(UIBlogCommentsManager::readBlogReply(body, blogReply, message));
    QCOMPARE(blogReply.comments.size(), 3);
    const BlogComment &first = blogReply.comments.at(0);
    QCOMPARE(first.id_article, QStringLiteral("b1"));
    QCOMPARE(first.key_site, QStringLiteral("k"));
    QCOMPARE(first.id_comment, qint64(42));
    QCOMPARE(first.comment, QStringLiteral("line one\n\u00e9 <b>"));
    QCOMPARE(first.created, QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    QCOMPARE(first.author, QStringLiteral("Ann"));
    QCOMPARE(blogReply.comments.at(1).id_article, QStringLiteral("b2"));
    QCOMPARE(blogReply.comments.at(1).id_comment, qint64(0));
    QVERIFY(blogReply.comments.at(1).created.isNull());
    QCOMPARE(blogReply.comments.at(2).id_comment, qint64(0));
}

void TestBlogReply::created_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime local(QDate(2023, 12, 31), QTime(23, 5, 9));
    QTest::newRow("T") << "2023-12-31T23:05:09" << local;
    QTest::newRow("blank") << "2023-12-31 23:05:09" << local;
    QTest::newRow("universal") << "2023-12-31T23:05:09Z" << QDateTime(QDate(2023, 12, 31), QTime(23, 5, 9), Qt::UTC);
    QTest::newRow("date only") << "2023-12-31" << QDateTime(QDate(2023, 12, 31), QTime(0, 0));
    QTest::newRow("empty") << "" << QDateTime();
}

void TestBlogReply::created()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    BlogReply blogReply;
    QString message;
    QVERIFY(UIBlogCommentsManager::readBlogReply(
        reply(comment("<created val=\"" + text.toUtf8() + "\"/>")), blogReply, message));
    QCOMPARE(blogReply.comments.at(0).created, expected);
    QCOMPARE(blogReply.comments.at(0).created.timeSpec(), expected.isValid() ? expected.timeSpec() : Qt::LocalTime);
}

void TestBlogReply::unreadable_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty body") << QByteArray()
                                << "error blog access msg=Premature end of document. lineError=1 columnerror=0";
    QTest::newRow("cut short") << QByteArray("<?xml version=\"1.0\"?>\n<is_blogslike><comments>")
                               << "error blog access msg=Premature end of document. lineError=2 columnerror=24";
    QTest::newRow("error page of the host") << QByteArray("<html><body>Not Found</body></html>")
                                            << "error during operation code 1";
}

void TestBlogReply::unreadable()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    BlogReply blogReply;
    blogReply.error = QStringLiteral("kept");
    QString text;
    QVERIFY(!UIBlogCommentsManager::readBlogReply(body, blogReply, text));
    QCOMPARE(text, message);
    QCOMPARE(blogReply.error, QStringLiteral("kept"));
}

void TestBlogReply::identifier_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("lower-cased") << QByteArray("<?php\n$reserved_sql_special_identifier=\"ABC_1\";\n") << "abc_1";
    QTest::newRow("blank") << QByteArray("$reserved_sql_special_identifier=\"ab c\";") << "";
    QTest::newRow("hyphen") << QByteArray("$reserved_sql_special_identifier=\"ab-c\";") << "";
    QTest::newRow("beyond a NUL") << QByteArray("<?php\0\n$reserved_sql_special_identifier=\"abc\";", 46) << "";
    QTest::newRow("missing file") << QByteArray() << "";
}

void TestBlogReply::identifier()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, identifier);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("connexion.inc.php"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(UIBlogCommentsManager::readReservedIdentifier(path), identifier);
}

QV_TEST_MAIN(TestBlogReply)
#include "tst_BlogReply.moc"
