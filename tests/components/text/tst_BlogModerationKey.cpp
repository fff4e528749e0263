// The site's blog moderation key as a stranger and as the owner meet it: nothing the site
// publishes tells it, the script refuses whoever lacks it, and it follows the site through a
// backup on one home and a restore on another. And the blog as its owner meets it whatever
// strangers did: filled by thousands of clients, or after a hundred wrong keys.

#include "support/ComponentFixture.h"
#include "support/FtpPublication.h"
#include "support/ManyClients.h"
#include "support/ModalAnswers.h"
#include "support/PhpTestServer.h"
#include "support/RawHttpExchange.h"
#include "support/TempHome.h"

#include "app/ApplicationSettings.h"
#include "app/UITessalineBackupManager.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "model/WebLibraries.h"
#include "publishing/BlogReply.h"
#include "publishing/PublicationMarker.h"
#include "publishing/UIBlogCommentsManager.h"
#include "publishing/WebSpace.h"
#include "shop/MarketOptions.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "util/AsyncUrlDownload.h"
#include "util/FileSystemUtil.h"
#include "publishing/PublicationRequest.h"
#include "model/WebPageData.h"
#include "widgets/StylizedMessageBox.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <string>

namespace {

// Answers the moderation window's boxes: Yes to each question, counted, and Ok to every other box,
// whose texts are noted.
ModalRunner::DialogHandler answerBoxes(QStringList &shown, int &questions, bool withInfo)
{
    return [&shown, &questions, withInfo](QDialog *modal) {
        auto *box = qobject_cast<StylizedMessageBox *>(modal);
        if (!box)
            return 0;
        if (QPushButton *yes = box->buttonBox()->button(QDialogButtonBox::Yes)) {
            ++questions;
            yes->click();
            return int(QDialogButtonBox::Yes);
        }
        shown << (withInfo ? box->mainText() + QLatin1Char(' ') + box->infoText() : box->mainText());
        box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        return int(QDialogButtonBox::Ok);
    };
}

const QString kIncludePath = QStringLiteral("tessaline_private/connexion.inc.php");

void addBlog(WebPageData *page, const QString &unid, const QString &blogId)
{
    auto *text = new VrenkDataText;
    text->unid = unid;
    text->blog_id = blogId;
    text->enabled_blog = true;
    text->geometry.pos = QPoint(10, 400);
    text->geometry.size = QSize(300, 100);
    text->getLanguageData(QString())->text =
        QStringLiteral("<vrenk_text_02><a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >blog");
    page->components().append(text);
}

void addShop(WebProject &project, WebPageData *page)
{
    auto *shop = new VrenkDataMarketPlace;
    shop->unid = QStringLiteral("s1");
    shop->pageKey = page->fileName();
    shop->geometry.pos = QPoint(400, 10);
    VrenkDataMarketPlaceItem item;
    item.price = 19.99;
    item.code_product = QStringLiteral("P0");
    shop->market_items.items.append(item);
    MarketItemLanguageData texts;
    texts.title = QStringLiteral("Tea");
    shop->languageData(QString())->items.append(texts);
    shop->xml_definition.setFolder(shop->marketFolder());
    shop->refreshDefinitionScript();
    page->components().append(shop);
    MarketOptions::load(&project);
    MarketOptions &options = *MarketOptions::instance(&project);
    options.currency_code = QStringLiteral("EUR");
    options.list_type_payment = {QStringLiteral("check")};
    options.email_market_notification = QStringLiteral("orders@shop.test");
}

// Every file below the folder, hidden ones too, by relative path.
QStringList everyFile(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The forms in which a file could carry the key: as the include writes it, in capitals, its bytes
// and its text in base64, and the include's stamp that the project derives from it.
QList<QByteArray> keyForms(const QString &key)
{
    const QByteArray hex = key.toLatin1();
    const QByteArray raw = QByteArray::fromHex(hex);
    const QByteArray stamp = QCryptographicHash::hash(hex, QCryptographicHash::Sha256).toHex().left(16);
    return {hex, hex.toUpper(), raw, raw.toBase64(), raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals),
            hex.toBase64(), hex.toBase64(QByteArray::OmitTrailingEquals), stamp, stamp.toUpper()};
}

BlogReply blogAnswer(const QByteArray &body)
{
    BlogReply reply;
    QString message;
    UIBlogCommentsManager::readBlogReply(body, reply, message);
    return reply;
}

// A request to the server from a loopback address of its own, so that no two of them share a
// client's guesses.
BlogReply blogRequest(PhpTestServer &server, const QByteArray &target, int client, const QByteArray &post = QByteArray())
{
    const quint16 port = quint16(server.url(QString()).port());
    const QByteArray request = post.isNull() ? rawHttpRequest(port, target) : rawHttpPost(port, target, post);
    const QHostAddress from(QStringLiteral("127.0.%1.%2").arg(2 + client / 200).arg(1 + client % 200));
    return blogAnswer(rawHttpExchange(port, request, 15000, from).body);
}

// A saved site of the program's own tests in that folder, opened.
bool openFixtureSite(const QString &folder, WebProject &project, QString *error)
{
    if (!FileSystemUtil::copyDirectory(QStringLiteral(QV_SOURCE_DIR "/tests/app/data/loader_site/"), folder, QString())) {
        *error = QStringLiteral("the site was not copied");
        return false;
    }
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner);
    if (!project.open(folder, false, error))
        return false;
    // The HTML version alone, whose blog script the moderation window speaks to.
    project.generalSettings().setHasWebRenderingFlash(false);
    project.generalSettings().setHasMobileVersion(false);
    project.webLibraries()->update();
    return true;
}

QByteArray urlPart(const QByteArray &text)
{
    return text.toPercentEncoding();
}

// A blog's store as the script keeps it, holding that many comments of that text, none of them
// from a client the test sends.
QByteArray blogStore(const QString &blogId, int count, const QString &text)
{
    QByteArray store = "<?php exit; ?>\n"
                       + QJsonDocument(QJsonObject{{QStringLiteral("blog"), blogId}}).toJson(QJsonDocument::Compact) + '\n';
    // The text as a JSON string: the array's brackets taken off.
    const QByteArray quoted = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).chopped(1).mid(1);
    for (int id = 1; id <= count; ++id)
        store += "{\"id\":" + QByteArray::number(id) + ",\"author\":\"Earlier\",\"url\":\"\",\"text\":" + quoted
                 + ",\"created\":\"2024-01-01T00:00:00Z\",\"c\":\"\"}\n";
    return store;
}

// The owner's web space, whose one site is the one the server shows.
bool ownersSite(const PhpTestServer &server, const QString &user, WebSpace &space, WebSiteEntry &entry)
{
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("custom");
    settings.internet_adress = server.url(QString()).toString();
    return space.build(user, settings) && space.getSite(0, entry)
           && ApplicationSettings::instance()->getUserSettings(user, true);
}

} // namespace

class TestBlogModerationKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void publishedFilesHoldNoKey();
    void refusedWithoutTheKey_data();
    void refusedWithoutTheKey();
    void restoredOnAnotherHomeDeletes();
    void aNewVisitorIsNeverShutOut_data();
    void aNewVisitorIsNeverShutOut();
    void ownerAlwaysAnswered_data();
    void ownerAlwaysAnswered();

private:
    // Publishes the site with a blog alone once; false with the reason when it cannot.
    bool publishBlogSite(QString *error);

    std::unique_ptr<WorkingFolder> m_working;
    std::unique_ptr<TempHome> m_home;
    // The site published by the first test, which the refusals are tried against.
    std::unique_ptr<ComponentSite> m_site;
    std::unique_ptr<PhpTestServer> m_server;
    QString m_key;
    qint64 m_commentId = 0;
    // A site with a blog alone, published once; each row serves a copy of what it published.
    std::unique_ptr<ComponentSite> m_blogSite;
};

bool TestBlogModerationKey::publishBlogSite(QString *error)
{
    if (m_blogSite)
        return true;
    auto site = std::make_unique<ComponentSite>(1);
    if (!site->publishable()) {
        *error = QStringLiteral("no FTP server to publish to");
        return false;
    }
    WebPageData *home = site->newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    addBlog(home, QStringLiteral("b1"), QStringLiteral("news"));
    if (!site->saveAndReopen(home, error))
        return false;
    site->project.webLibraries()->update();
    if (!site->publish(error))
        return false;
    m_blogSite = std::move(site);
    return true;
}

void TestBlogModerationKey::initTestCase()
{
    m_home = std::make_unique<TempHome>();
    // The library folder is found relative to the program's folder.
    m_working = std::make_unique<WorkingFolder>(WorkingFolder::buildFolder());
    QVERIFY(m_working->entered());
}

void TestBlogModerationKey::cleanupTestCase()
{
    WebProject::setCurrentProject(nullptr);
    m_server.reset();
    m_site.reset();
    m_blogSite.reset();
    m_working.reset();
    m_home.reset();
}

// A site with a blog and a shop, published: of all the files on the host only
// the private include holds the key, in none of its forms, nor its stamp.
void TestBlogModerationKey::publishedFilesHoldNoKey()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    m_site = std::make_unique<ComponentSite>(1);
    ComponentSite &site = *m_site;
    QVERIFY(site.publishable());
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    addBlog(home, QStringLiteral("b1"), QStringLiteral("news"));
    addShop(site.project, home);
    QString error;
    QVERIFY2(site.saveAndReopen(home, &error), qPrintable(error));
    // As the project does when it is opened.
    site.project.webLibraries()->update();
    QVERIFY2(site.publish(&error), qPrintable(error));

    m_key = site.project.webLibraries()->moderationKey();
    QVERIFY(!m_key.isEmpty());
    const QString root = site.publishedRoot();
    const QStringList files = everyFile(root);
    for (const char *expected : {"kx_dyn_blog.php", "vrenk_market_print_form.php",
                                 "tessaline_private/connexion.inc.php", ".dalvorinthe_publication"})
        QVERIFY2(files.contains(QLatin1String(expected)), qPrintable(files.join(QLatin1Char(' '))));
    QVERIFY(fileBytes(root + kIncludePath).contains(m_key.toLatin1()));
    const QList<QByteArray> forms = keyForms(m_key);
    for (const QString &name : files) {
        if (name == kIncludePath)
            continue;
        QByteArray bytes = fileBytes(root + name);
        // The marker is sealed with a key drawn from the site's: it opens with it and shows none of it.
        PublicationMarker marker;
        if (name == QLatin1String(PublicationMarker::fileName))
            QVERIFY(PublicationMarker::fromBytes(bytes, m_key, &marker));
        for (const QByteArray &form : forms)
            QVERIFY2(!bytes.contains(form), qPrintable(name + QLatin1Char(' ') + QString::fromLatin1(form.toHex())));
    }

    m_server = std::make_unique<PhpTestServer>(root);
    QVERIFY(m_server->start());
    const BlogReply posted = blogRequest(*m_server, "/kx_dyn_blog.php?action=post_comment", 0,
                                         "blog_id=news&author=Ann&comment=Hello");
    QVERIFY2(posted.result_operation, qPrintable(posted.error + m_server->log()));
    const BlogReply listing = blogRequest(*m_server, "/kx_dyn_blog.php?action=get_comments", 1, "id=" + m_key.toLatin1());
    QCOMPARE(listing.comments.size(), 1);
    m_commentId = listing.comments.first().id_comment;
}

void TestBlogModerationKey::refusedWithoutTheKey_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("inAddress");
    QTest::addColumn<QString>("error");
    // Filled in from the published site by the test: forms of the key that are not the key.
    const QString refused = QStringLiteral("not allowed");
    QTest::newRow("none") << QByteArray("-") << false << refused;
    QTest::newRow("empty") << QByteArray() << false << refused;
    QTest::newRow("one digit short") << QByteArray("short") << false << refused;
    QTest::newRow("one digit more") << QByteArray("long") << false << refused;
    QTest::newRow("the include's stamp") << QByteArray("stamp") << false << refused;
    QTest::newRow("base64 of its bytes") << QByteArray("base64") << false << refused;
    QTest::newRow("as a list") << QByteArray("list") << false << refused;
    // An address is written to logs: there even the key is refused, unread.
    QTest::newRow("the key in the address") << QByteArray("key") << true << QStringLiteral("key in address");
}

// The full listing and a deletion, with each wrong key or the key in their address: both
// refused, the comment kept.
void TestBlogModerationKey::refusedWithoutTheKey()
{
    QFETCH(QByteArray, key);
    QFETCH(bool, inAddress);
    QFETCH(QString, error);
    if (!m_server)
        QSKIP("the site was not published");
    static int client = 10;
    const QByteArray hex = m_key.toLatin1();
    QByteArray parameter = "id=";
    if (key == "-")
        parameter.clear();
    else if (key == "short")
        parameter += hex.left(hex.size() - 1);
    else if (key == "long")
        parameter += hex + '0';
    else if (key == "stamp")
        parameter += QCryptographicHash::hash(hex, QCryptographicHash::Sha256).toHex().left(16);
    else if (key == "base64")
        parameter += urlPart(QByteArray::fromHex(hex).toBase64());
    else if (key == "list")
        parameter = "id[]=" + hex;
    else if (key == "key")
        parameter += hex;

    const QByteArray ids = "id_comment=" + QByteArray::number(m_commentId);
    const BlogReply listing = inAddress
        ? blogRequest(*m_server, "/kx_dyn_blog.php?action=get_comments&" + parameter, ++client, QByteArray(""))
        : blogRequest(*m_server, "/kx_dyn_blog.php?action=get_comments", ++client, parameter);
    QVERIFY(!listing.result_operation);
    QCOMPARE(listing.error, error);
    QVERIFY(listing.comments.isEmpty());
    const BlogReply deletion = inAddress
        ? blogRequest(*m_server, "/kx_dyn_blog.php?action=delete_comment&" + ids + '&' + parameter, ++client, ids)
        : blogRequest(*m_server, "/kx_dyn_blog.php?action=delete_comment", ++client, ids + '&' + parameter);
    QVERIFY(!deletion.result_operation);
    QCOMPARE(deletion.error, error);
    const BlogReply kept = blogRequest(*m_server, "/kx_dyn_blog.php?action=get_comments", ++client, "id=" + hex);
    QCOMPARE(kept.comments.size(), 1);
}

// Published and backed up on one home, restored on another whose own site had another key: the
// moderation window there lists the published blog's comments and deletes the one ticked.
void TestBlogModerationKey::restoredOnAnotherHomeDeletes()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QTemporaryDir transfer;
    const QString archive = transfer.filePath(QStringLiteral("site.zip"));
    auto first = std::make_unique<TempHome>();
    // The program finds its data folder from the working folder, which a home moves.
    QVERIFY(QDir::setCurrent(WorkingFolder::buildFolder()));
    FtpTestServer ftp;
    QVERIFY(ftp.start());
    QTemporaryDir firstSites;
    WebProject published(nullptr);
    QString error;
    QVERIFY2(openFixtureSite(firstSites.filePath(QStringLiteral("MySite/")), published, &error), qPrintable(error));
    WebPageData *page = published.getPage(QStringLiteral("Home.wpml"));
    QVERIFY(page);
    addBlog(page, QStringLiteral("b1"), QStringLiteral("news"));
    page->markModified();
    QVERIFY(page->save());
    published.webLibraries()->update();
    QVERIFY2(published.saveProject(&error), qPrintable(error));
    PublicationRequest request;
    request.project = &published;
    request.WorkPath = published.projectContext().distantPath();
    QVERIFY2(publishRequestToFtpTestServer(request, ftp, &error), qPrintable(error));
    const QString www = ftp.rootPath() + QStringLiteral("/www/");
    QVERIFY2(QFileInfo::exists(www + QStringLiteral("kx_dyn_blog.php")), qPrintable(everyFile(www).join(QLatin1Char(' '))));
    const QString key = published.webLibraries()->moderationKey();
    QVERIFY(fileBytes(www + kIncludePath).contains(key.toLatin1()));
    const QString siteFolder = published.projectContext().rootPath();
    const auto runDialog = [](UITessalineBackupManager &dialog) {
        ModalAnswers answers([](QDialog *) { return int(QDialogButtonBox::Ok); });
        dialog.show();
        auto *state = dialog.findChild<QLabel *>(QStringLiteral("lState"));
        (void)QTest::qWaitFor(
            [&] { return state->text().endsWith(QLatin1String("failed.")) || state->text().endsWith(QLatin1String("successfully.")); },
            120000);
        return state->text() + QLatin1Char('\n') + dialog.findChild<QTextEdit *>(QStringLiteral("teLog"))->toPlainText();
    };
    {
        UITessalineBackupManager backup(QDir::cleanPath(siteFolder), archive, 0, nullptr,
                                        nullptr, nullptr);
        backup.setExcludedPathText(QStringLiteral("$"));
        const QString run = runDialog(backup);
        QVERIFY2(run.startsWith(QCoreApplication::translate("UITessalineBackupManager", "Backup completed successfully.")),
                 qPrintable(run));
    }

    // The other home, with a site of its own made there.
    auto second = std::make_unique<TempHome>();
    QVERIFY(QDir::setCurrent(WorkingFolder::buildFolder()));
    QTemporaryDir secondSites;
    WebProject local(nullptr);
    QVERIFY2(openFixtureSite(secondSites.filePath(QStringLiteral("MySite/")), local, &error), qPrintable(error));
    QVERIFY(local.webLibraries()->moderationKey() != key);
    const QString localFolder = local.projectContext().rootPath();
    QTemporaryDir unpacked;
    {
        UITessalineBackupManager restore(archive, unpacked.path(), 1, nullptr,
                                         &local, nullptr);
        const QString run = runDialog(restore);
        QVERIFY2(run.startsWith(QCoreApplication::translate("UITessalineBackupManager", "Restore completed successfully.")),
                 qPrintable(run));
    }
    WebProject restored(nullptr);
    QVERIFY2(restored.open(localFolder, false, &error), qPrintable(error));
    QCOMPARE(restored.webLibraries()->moderationKey(), key);
    WebProject::setCurrentProject(&restored);

    // The blog as the first home published it, a visitor's comment and one to keep.
    PhpTestServer server(www);
    QVERIFY(server.start());
    for (const QByteArray &text : {QByteArray("Spam"), QByteArray("Kept")}) {
        const BlogReply posted = blogRequest(server, "/kx_dyn_blog.php?action=post_comment", text == "Spam" ? 200 : 201,
                                             "blog_id=news&author=Ann&comment=" + text);
        QVERIFY2(posted.result_operation, qPrintable(posted.error + server.log()));
    }
    WebSpace space;
    WebSiteEntry entry;
    const QString user = QStringLiteral("owner");
    QVERIFY(ownersSite(server, user, space, entry));

    QStringList shown;
    int questions = 0;
    ModalAnswers answers(answerBoxes(shown, questions, false));
    UIBlogCommentsManager dialog(nullptr, user, entry, QString());
    dialog.show();
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("twBlogs"));
    const auto idle = [&dialog] { return !dialog.findChild<AsyncUrlDownload *>(); };
    QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount(), 1, 30000);
    QTRY_VERIFY(idle());
    QTreeWidgetItem *blog = tree->topLevelItem(0);
    // Named by the restored site's page that holds it.
    const QString named = UIBlogCommentsManager::blogNames(WebProject::currentProject()).value(QStringLiteral("news"));
    QVERIFY(!named.isEmpty());
    QCOMPARE(blog->text(0), named);
    QCOMPARE(blog->childCount(), 2);
    // Two comments are far from the blog's bound.
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("nearBoundLabel"))->isVisible());
    QTreeWidgetItem *spam = blog->child(0)->text(0).contains(QLatin1String("Spam")) ? blog->child(0) : blog->child(1);
    spam->setCheckState(0, Qt::Checked);
    dialog.findChild<QPushButton *>(QStringLiteral("pbDelete"))->click();
    QCOMPARE(questions, 1);
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(tree->topLevelItemCount() == 1 ? tree->topLevelItem(0)->childCount() : -1, 1, 30000);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(tree->topLevelItem(0)->child(0)->text(0).contains(QLatin1String("Kept")));

    // On the host too.
    const BlogReply after = blogRequest(server, "/kx_dyn_blog.php?action=get_comments", 300, "id=" + key.toLatin1());
    QVERIFY(after.result_operation);
    QCOMPARE(after.comments.size(), 1);
    QCOMPARE(after.comments.first().comment, QStringLiteral("Kept"));
    dialog.close();
    WebProject::setCurrentProject(nullptr);
    server.stop();
    const QString log = server.log();
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal", "Parse error"})
        QVERIFY2(!log.contains(QLatin1String(word)), qPrintable(log));
}

void TestBlogModerationKey::aNewVisitorIsNeverShutOut_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("length");
    // Whether the first clients reach their own bound before the blog is full.
    QTest::addColumn<bool>("roomLeft");
    QTest::newRow("full by count") << 2000 << 10 << false;
    // 4,000 characters of four bytes each: a thousand of them pass the blog's bytes.
    QTest::newRow("full by size") << 1000 << 4000 << false;
    // The first three clients fill what is left.
    QTest::newRow("nearly full") << 1985 << 10 << true;
}

// A blog filled up, then 20 IPv4 clients and 60 addresses of one IPv6 /64 posting each until
// refused: every network has its first comment taken, and a visitor never seen before is taken
// and listed. The owner's window says the blog is nearly full.
void TestBlogModerationKey::aNewVisitorIsNeverShutOut()
{
    QFETCH(int, held);
    QFETCH(int, length);
    QFETCH(bool, roomLeft);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QString error;
    QVERIFY2(publishBlogSite(&error), qPrintable(error));
    QTemporaryDir host;
    QVERIFY(FileSystemUtil::copyDirectory(m_blogSite->publishedRoot(), host.path() + QLatin1Char('/'), QString()));
    const QString store = host.filePath(QStringLiteral("tessaline_private/kx_blog_c_")
                                        + QString::fromLatin1(QCryptographicHash::hash("news", QCryptographicHash::Md5).toHex())
                                        + QStringLiteral(".php"));
    const std::u32string faces(size_t(length), U'\U0001F600');
    const QString earlier = length == 10 ? QStringLiteral("Fine words") : QString::fromUcs4(faces.data(), length);
    QVERIFY(writeFileBytes(store, blogStore(QStringLiteral("news"), held, earlier)));

    QTemporaryDir routing;
    QVERIFY(writeClientRouter(routing.filePath(QStringLiteral("router.php"))));
    PhpTestServer server(host.path());
    server.setRouter(routing.filePath(QStringLiteral("router.php")));
    QVERIFY(server.start());
    const quint16 port = quint16(server.url(QString()).port());
    const QByteArray target = "/kx_dyn_blog.php?action=post_comment";
    const QString busy = QStringLiteral("too many comments, try again later");
    const QString full = QStringLiteral("blog full");

    QMap<QString, int> taken;
    QMap<QString, int> refusals;
    for (const QString &client : spendingClients()) {
        const QString name = client.contains(QLatin1Char(':')) ? QStringLiteral("v6") : client;
        for (int n = 0; n < 7; ++n) {
            const BlogReply reply = blogAnswer(
                clientPost(port, target, "blog_id=news&author=" + name.toLatin1() + "&comment=Hello", client).body);
            if (!reply.result_operation) {
                // Refused for its own posts, or for the blog's bound once its first is in.
                QVERIFY2(taken.value(name) > 0, qPrintable(name + QLatin1Char(' ') + reply.error + QLatin1Char('\n') + server.log()));
                QCOMPARE(reply.error, taken.value(name) >= 5 ? busy : full);
                ++refusals[reply.error];
                break;
            }
            ++taken[name];
        }
    }
    QCOMPARE(taken.size(), 21);
    for (auto it = taken.cbegin(); it != taken.cend(); ++it)
        QVERIFY2(it.value() >= 1 && it.value() <= 5, qPrintable(it.key()));
    QVERIFY(refusals.value(full) > 0);
    QCOMPARE(refusals.value(busy) > 0, roomLeft);

    const BlogReply newcomer =
        blogAnswer(clientPost(port, target, "blog_id=news&author=Newcomer&comment=First+time+here").body);
    QVERIFY2(newcomer.result_operation, qPrintable(newcomer.error + server.log()));
    const RawHttpAnswer page = rawHttpExchange(port, rawHttpRequest(port, "/kx_dyn_blog.php?action=get_comments&list_id=news&limit=1"), 20000);
    const BlogReply newest = blogAnswer(page.body);
    QVERIFY(newest.result_operation);
    QCOMPARE(newest.comments.size(), 1);
    QCOMPARE(newest.comments.first().author, QStringLiteral("Newcomer"));
    QCOMPARE(newest.comments.first().comment, QStringLiteral("First time here"));
    int sent = 1;
    for (int count : std::as_const(taken))
        sent += count;
    QVERIFY2(page.body.contains("<total val=\"" + QByteArray::number(held + sent) + "\"/>"), page.body.left(300).constData());

    // The owner's window, with the key the project holds.
    WebSpace space;
    WebSiteEntry entry;
    const QString user = QStringLiteral("owner");
    QVERIFY(ownersSite(server, user, space, entry));
    WebProject::setCurrentProject(&m_blogSite->project);
    QStringList shown;
    ModalAnswers answers([&](QDialog *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal))
            shown << box->mainText();
        return int(QDialogButtonBox::Ok);
    });
    UIBlogCommentsManager dialog(nullptr, user, entry, QString());
    dialog.show();
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("twBlogs"));
    auto *nearBound = dialog.findChild<QLabel *>(QStringLiteral("nearBoundLabel"));
    QVERIFY(nearBound);
    QTRY_VERIFY_WITH_TIMEOUT(tree->topLevelItemCount() == 1 || !shown.isEmpty(), 60000);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(nearBound->isVisible());
    QVERIFY2(nearBound->text().contains(tree->topLevelItem(0)->text(0)), qPrintable(nearBound->text()));
    dialog.close();
    WebProject::setCurrentProject(nullptr);

    server.stop();
    const QString log = server.log();
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal", "Parse error"})
        QVERIFY2(!log.contains(QLatin1String(word)), qPrintable(log));
}

void TestBlogModerationKey::ownerAlwaysAnswered_data()
{
    QTest::addColumn<QString>("memory");
    // The store the test writes, past the blog's bounds: its comments and the length of their text.
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("length");
    // The length of the comments the clients post, and the wrong keys sent from the owner's own
    // address before the owner's window opens.
    QTest::addColumn<int>("posted");
    QTest::addColumn<int>("wrongKeys");
    // Which ceiling the blog reaches: of bytes, else of comments.
    QTest::addColumn<bool>("ofBytes");
    // Small comments: the ceiling of comments comes first.
    QTest::newRow("32M, to the ceiling of comments, after 100 wrong keys") << "32M" << 3900 << 10 << 10 << 100 << false;
    QTest::newRow("128M, to the ceiling of comments") << "128M" << 3900 << 10 << 10 << 0 << false;
    // Comments of 10,000 bytes, then the longest a client may post: the ceiling of bytes first.
    QTest::newRow("32M, to the ceiling of bytes") << "32M" << 3150 << 10000 << 4000 << 0 << true;
    QTest::newRow("128M, to the ceiling of bytes") << "128M" << 3150 << 10000 << 4000 << 0 << true;
}

// A blog past its bounds, grown through the script by 2,000 clients, each with its first
// comment, under PHP's memory limit: every answer is a clean one, the store stops at its ceiling,
// a new visitor is told the blog is full, the page still reads. The owner's window then lists and
// deletes one comment and 500 (after a hundred wrong keys from its own address too), and says
// the blog is full; a new visitor is taken again; the server's log holds the key in no line.
void TestBlogModerationKey::ownerAlwaysAnswered()
{
    QFETCH(QString, memory);
    QFETCH(int, held);
    QFETCH(int, length);
    QFETCH(int, posted);
    QFETCH(int, wrongKeys);
    QFETCH(bool, ofBytes);
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
    QString error;
    QVERIFY2(publishBlogSite(&error), qPrintable(error));
    const QByteArray key = m_blogSite->project.webLibraries()->moderationKey().toLatin1();
    QTemporaryDir host;
    QVERIFY(FileSystemUtil::copyDirectory(m_blogSite->publishedRoot(), host.path() + QLatin1Char('/'), QString()));
    const QString store = host.filePath(QStringLiteral("tessaline_private/kx_blog_c_")
                                        + QString::fromLatin1(QCryptographicHash::hash("news", QCryptographicHash::Md5).toHex())
                                        + QStringLiteral(".php"));
    QVERIFY(writeFileBytes(store, blogStore(QStringLiteral("news"), held, QString(length, QLatin1Char('y')))));
    // Its comments and bytes: the guard and the header take a line each.
    const auto comments = [&store] { return int(fileBytes(store).count('\n')) - 2; };
    constexpr qint64 ceilingBytes = 32000000;
    constexpr int ceilingComments = 4000;

    PhpTestServer server(host.path());
    server.setIniSettings({QStringLiteral("memory_limit=") + memory});
    QVERIFY(server.start());
    const quint16 port = quint16(server.url(QString()).port());
    const QByteArray target = "/kx_dyn_blog.php?action=post_comment";
    const QByteArray comment = "blog_id=news&author=Client&comment=" + QByteArray(posted, 'z');
    // Answered as it should be: taken, or refused for a reason the page tells.
    const auto clean = [](const RawHttpAnswer &answer, QString *refusal) {
        BlogReply reply;
        QString message;
        const bool taken = UIBlogCommentsManager::readBlogReply(answer.body, reply, message);
        *refusal = taken ? QString() : reply.error;
        return answer.status == 200 && message.isEmpty() && (taken || !reply.error.isEmpty());
    };
    QMap<QString, int> answers;
    for (int n = 0; n < 2000; ++n) {
        // IPv4 clients and IPv6 ones, each of a /64 of its own.
        const QString client = n % 2 ? QStringLiteral("2001:db8:5:%1::7").arg(n, 0, 16)
                                     : QStringLiteral("198.18.%1.%2").arg(n / 200).arg(n % 200 + 1);
        const RawHttpAnswer answer = forwardedPost(port, target, comment, client);
        QString refusal;
        QVERIFY2(clean(answer, &refusal), qPrintable(QString::number(answer.status) + QLatin1Char(' ')
                                                     + QString::fromUtf8(answer.body.left(300)) + server.log().right(2000)));
        ++answers[refusal];
        if (n % 100 == 0)
            server.log();
    }
    QVERIFY2(answers.value(QString()) > 0 && answers.value(QStringLiteral("blog full")) > 0 && answers.size() == 2,
             qPrintable(QStringList(answers.keys()).join(QLatin1Char('|'))));
    const int grown = comments();
    QCOMPARE(grown, held + answers.value(QString()));
    QVERIFY(grown <= ceilingComments);
    QVERIFY(QFileInfo(store).size() <= ceilingBytes);
    // At the ceiling: of bytes with no room for one more comment, or of comments.
    if (ofBytes)
        QVERIFY(grown < ceilingComments && QFileInfo(store).size() + posted + 200 > ceilingBytes);
    else
        QCOMPARE(grown, ceilingComments);

    QString refusal;
    QVERIFY(clean(forwardedPost(port, target, comment, QStringLiteral("203.0.113.200")), &refusal));
    QCOMPARE(refusal, QStringLiteral("blog full"));
    const auto total = [port] {
        const RawHttpAnswer page =
            rawHttpExchange(port, rawHttpRequest(port, "/kx_dyn_blog.php?action=get_comments&list_id=news&limit=20"), 20000);
        const BlogReply reply = blogAnswer(page.body);
        const QRegularExpressionMatch count = QRegularExpression(QStringLiteral("<total val=\"(\\d+)\"/>"))
                                                  .match(QString::fromUtf8(page.body));
        return reply.result_operation && !reply.comments.isEmpty() && count.hasMatch() ? count.captured(1).toInt() : -1;
    };
    QCOMPARE(total(), grown);

    // Wrong keys from the address the owner's window comes from.
    for (int n = 0; n < wrongKeys; ++n) {
        const BlogReply refused = blogAnswer(
            rawHttpExchange(port, rawHttpPost(port, "/kx_dyn_blog.php?action=get_comments",
                                              "id=" + QByteArray::number(n).rightJustified(32, 'a')),
                            20000)
                .body);
        QCOMPARE(refused.error, QStringLiteral("not allowed"));
    }

    WebSpace space;
    WebSiteEntry entry;
    const QString user = QStringLiteral("owner");
    QVERIFY(ownersSite(server, user, space, entry));
    WebProject::setCurrentProject(&m_blogSite->project);
    QStringList shown;
    int questions = 0;
    ModalAnswers modals(answerBoxes(shown, questions, true));
    UIBlogCommentsManager dialog(nullptr, user, entry, QString());
    dialog.show();
    auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("twBlogs"));
    auto *bounds = dialog.findChild<QLabel *>(QStringLiteral("nearBoundLabel"));
    const auto idle = [&dialog] { return !dialog.findChild<AsyncUrlDownload *>(); };
    const auto deleteNewest = [&](int count) {
        QTreeWidgetItem *blog = tree->topLevelItem(0);
        for (int i = 0; blog && i < count && i < blog->childCount(); ++i)
            blog->child(i)->setCheckState(0, Qt::Checked);
        dialog.findChild<QPushButton *>(QStringLiteral("pbDelete"))->click();
    };
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(tree->topLevelItemCount(), 1);
    QVERIFY(tree->topLevelItem(0)->childCount() > 500);
    QVERIFY(bounds->isVisible());
    QVERIFY2(bounds->text().startsWith(QLatin1String("These blogs are full")), qPrintable(bounds->text()));

    deleteNewest(1);
    QCOMPARE(questions, 1);
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
    QCOMPARE(total(), grown - 1);
    deleteNewest(500);
    QCOMPARE(questions, 2);
    QTRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(total(), grown - 501);
    QCOMPARE(comments(), grown - 501);
    // Below its ceiling again, the blog takes a new visitor's first comment.
    QVERIFY(clean(forwardedPost(port, target, comment, QStringLiteral("203.0.113.201")), &refusal));
    QCOMPARE(refusal, QString());
    dialog.close();
    WebProject::setCurrentProject(nullptr);

    server.stop();
    const QString log = server.log();
    QVERIFY2(log.contains(QLatin1String("POST /kx_dyn_blog.php?action=get_comments"))
                 && log.contains(QLatin1String("POST /kx_dyn_blog.php?action=delete_comment")),
             qPrintable(log.right(2000)));
    for (const QByteArray &form : {key, key.toUpper()})
        QVERIFY(!log.contains(QString::fromLatin1(form)));
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal", "Parse error", "[500]"})
        QVERIFY2(!log.contains(QLatin1String(word)), qPrintable(log.right(2000)));
}

QV_TEST_MAIN(TestBlogModerationKey)
#include "tst_BlogModerationKey.moc"
