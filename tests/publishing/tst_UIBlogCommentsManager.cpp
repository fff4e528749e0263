/*
 * Runs the blog comments window against a local HTTP server and checks both what it sends and what
 * it shows. The server's responder decides each answer and keeps the requests and bodies, while a
 * ModalAnswers handler plays the user in the boxes that open, counting questions and noting
 * messages. init() resets that shared state before each test and data row, open() creates the
 * window, and the tests then wait with QTRY macros because answers arrive through the event loop.
 * cleanup() lets a running request end before it closes the window. Tests that switch the current
 * project give it back themselves, with init() as the fallback.
 */
#include "app/ApplicationSettings.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "publishing/UIBlogCommentsManager.h"
#include "publishing/WebSpace.h"
#include "util/AsyncUrlDownload.h"
#include "webspaces/HttpAuthenticationDlg.h"
#include "widgets/StylizedMessageBox.h"

#include "model/WebPageData.h"
#include "values/LanguageDependantDataPage.h"

#include "support/ShippedCatalogue.h"
#include "support/HttpTestServer.h"
#include "support/ModalAnswers.h"
#include "support/PagesSite.h"
#include "support/SavedComponent.h"
#include "support/TempHome.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

const QString userName = QStringLiteral("U");
// The project's moderation key, expected as "id=" in the body of the listing and deletion
// requests.
const QString kKey = QStringLiteral("5f1c0e9a7b3d2468ace13579bdf02468");

// The text goes into an attribute unescaped, so callers pass XML references. A raw line break
// there would reach the reader as a space, as XML normalizes attribute values; "&#10;" survives as
// a line break.
QByteArray commentXml(const QByteArray &article, int id, const QByteArray &author, const QByteArray &text,
                      const QDateTime &created)
{
    return "<comment><id_article val=\"" + article + "\"/><id_comment val=\"" + QByteArray::number(id)
        + "\"/><comment val=\"" + text + "\"/><created val=\"" + created.toString(Qt::ISODate).toUtf8()
        + "\"/><author val=\"" + author + "\"/></comment>";
}

// A result of "1" or "true" counts as success and "0" as a refusal. Tests that need more elements
// insert them by replacing the closing tag.
QByteArray answerXml(const QByteArray &comments, const QByteArray &result)
{
    return "<?xml version=\"1.0\"?><is_blogslike><comments>" + comments + "</comments><result_operation val=\""
        + result + "\"/></is_blogslike>";
}

// The second word of the request line: "POST /blog/x HTTP/1.1" gives "/blog/x". value() returns an
// empty array where there is no second word.
QByteArray requestTarget(const QByteArray &head)
{
    return head.split(' ').value(1);
}

// A text component as its page file holds it, with a blog under that identifier.
void addBlog(WebPageData *page, const QString &blogId, bool enabled = true)
{
    // release() gives up the smart pointer's ownership, and the page's component list takes the
    // raw pointer.
    page->components().append(
        savedComponent(QStringLiteral("VrenkDataText"),
                       savedValue(QStringLiteral("enabled_blog"), enabled ? QStringLiteral("true") : QStringLiteral("false"))
                           + savedValue(QStringLiteral("blog_id"), blogId))
            .release());
}

// An empty language is used for a page that is not multilingual. A failed QVERIFY returns from
// this helper alone; the calling test goes on.
void setTitle(WebPageData *page, const QString &language, const QString &title)
{
    auto *texts = dynamic_cast<LanguageDependantDataPage *>(page->languageData(language, true));
    QVERIFY(texts);
    texts->setWebTitle(title);
}

// The two texts of a message box that asked nothing, noted in the order the boxes appeared.
struct Shown {
    QString main;
    QString info;
};

} // namespace

class TestUIBlogCommentsManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void allBlogs();
    void oneBlog();
    void tickingAndDeleting();
    void confirmationRefused_data();
    void confirmationRefused();
    void listingAuthentication();
    void cancelledAuthenticationKeepsTree();
    void deletionAuthentication();
    void silenceAndClosing();
    void noUserSettingsSendsNothing();
    void blogsNamedByTheirPages_data();
    void blogsNamedByTheirPages();
    void withoutProjectBlogsShowTheirIds();
    void refusalsInTheUsersLanguage_data();
    void refusalsInTheUsersLanguage();
    void fullAndNearlyFullBlogs();
    void unreadableBlogsAreNamed();

private:
    UIBlogCommentsManager *open(const QString &blogId, const QString &user = userName);
    QTreeWidget *tree() const { return dialog->findChild<QTreeWidget *>(QStringLiteral("twBlogs")); }
    QPushButton *deleteButton() const { return dialog->findChild<QPushButton *>(QStringLiteral("pbDelete")); }
    // Gives null when no top-level item shows exactly this text in the first column, so callers
    // that go on to use the item rely on the listing having arrived.
    QTreeWidgetItem *article(const QString &id) const;
    // A download object exists as a child of the window while a request is under way. One that was
    // created but never started also counts as busy.
    bool idle() const { return !dialog->findChild<AsyncUrlDownload *>(); }
    QList<QByteArray> targets() const;

    std::unique_ptr<TempHome> home;
    QTemporaryDir projectFolder;
    WebProject project;
    HttpTestServer server;
    WebSiteEntry site;
    // The server's usual answer to get_comments, built once in initTestCase().
    QByteArray listing;
    // Declared after the project, the server and the site, so it is destroyed before them.
    std::unique_ptr<UIBlogCommentsManager> dialog;
    std::unique_ptr<ModalAnswers> answers;
    QList<Shown> shown;
    int authenticationsAsked = 0;
    bool acceptAuthentication = true;
    QDialogButtonBox::StandardButton questionAnswer = QDialogButtonBox::Yes;
    int questionsAsked = 0;
};

void TestUIBlogCommentsManager::initTestCase()
{
    home = std::make_unique<TempHome>();
    project.generalSettings().setHasWebRenderingFlash(false);
    project.projectContext().setRootPath(projectFolder.path() + QLatin1Char('/'));
    // Paths are joined by plain concatenation here, so distantPath() has to end with a slash.
    const QString include = project.projectContext().distantPath() + QStringLiteral("tessaline_private/");
    QVERIFY(QDir().mkpath(include));
    // The generated include may hold an older key than the project's: the project's is sent.
    QFile file(include + QStringLiteral("connexion.inc.php"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?php\n$reserved_sql_special_identifier=\"0123456789abcdef0123456789abcdef\";\n");
    file.close();
    project.webLibraries()->setModerationKey(kKey);
    WebProject::setCurrentProject(&project);

    QVERIFY(server.start());
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("custom");
    // The "/blog" folder of this address is what every expected request target begins with.
    settings.internet_adress = server.baseUrl() + QStringLiteral("/blog");
    WebSpace space;
    QVERIFY(space.build(userName, settings));
    QVERIFY(space.getSite(0, site));
    // The window sends nothing for a user without settings, as noUserSettingsSendsNothing() shows,
    // so they must exist before a test opens it.
    QVERIFY(ApplicationSettings::instance()->getUserSettings(userName, true));

    // Comments of today are shown with the time alone, older ones with their date, so the listing
    // needs both kinds.
    const QDateTime today(QDate::currentDate(), QTime(9, 15, 0));
    // The two comments of b2 stand on either side of the one of b1, so grouping by blog cannot
    // rest on neighbouring entries. The third is 45 minutes after 09:15, hence 10:00:00.
    listing = answerXml(commentXml("b2", 7, "Bob", "hello&#10;world &lt;b&gt;", today)
                            + commentXml("b1", 3, "Ann", "first", QDateTime(QDate(2020, 1, 2), QTime(8, 9, 10)))
                            + commentXml("b2", 12, "Cid", "later", today.addSecs(45 * 60)),
                        "1");
}

void TestUIBlogCommentsManager::init()
{
    // A test that opened a site of its own may have stopped before it gave the project back.
    WebProject::setCurrentProject(&project);
    // The server runs through all tests, so its lists are emptied here; the tests count requests
    // and index them from 0.
    server.requests.clear();
    server.bodies.clear();
    // By default a deletion succeeds with an empty list and any other request gets the full
    // listing.
    server.responder = [this](const QByteArray &head) {
        if (requestTarget(head).contains("delete_comment"))
            return HttpTestServer::ok(answerXml("", "1"));
        return HttpTestServer::ok(listing);
    };
    shown.clear();
    authenticationsAsked = 0;
    questionsAsked = 0;
    acceptAuthentication = true;
    questionAnswer = QDialogButtonBox::Yes;
    // A box with a Yes button is a question, any other message box is noted and confirmed with OK,
    // and the authentication dialog is filled in or rejected as acceptAuthentication says.
    answers = std::make_unique<ModalAnswers>([this](QDialog *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            if (box->buttonBox()->button(QDialogButtonBox::Yes)) {
                ++questionsAsked;
                // NoButton plays a box closed without an answer: nothing is clicked and 0 is
                // returned.
                if (questionAnswer == QDialogButtonBox::NoButton)
                    return 0;
                box->buttonBox()->button(questionAnswer)->click();
                return int(questionAnswer);
            }
            shown.append({ box->mainText(), box->infoText() });
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return int(QDialogButtonBox::Ok);
        }
        if (auto *authentication = qobject_cast<HttpAuthenticationDlg *>(modal)) {
            ++authenticationsAsked;
            if (!acceptAuthentication) {
                authentication->reject();
                return 0;
            }
            // The blanks around the login and after the password are deliberate:
            // listingAuthentication() expects "user:pw" to be sent, so both must be trimmed.
            authentication->findChild<QLineEdit *>(QStringLiteral("edit_login"))->setText(QStringLiteral(" user "));
            authentication->findChild<QLineEdit *>(QStringLiteral("edit_password"))->setText(QStringLiteral("pw "));
            authentication->accept();
            return authentication->result();
        }
        return 0;
    });
}

void TestUIBlogCommentsManager::cleanup()
{
    if (dialog) {
        // The window refuses to close while a request is under way and shows a message instead, so
        // the request must end first.
        QTRY_VERIFY(idle());
        dialog->close();
        dialog.reset();
    }
    // The override cursor belongs to the whole application; one left behind by a window would
    // carry over into the next test.
    QVERIFY(!QApplication::overrideCursor());
    // Released last, so a box opened while the window closes still finds its answer.
    answers.reset();
}

void TestUIBlogCommentsManager::cleanupTestCase()
{
    // The project is a member of this object, so the global pointer to it is cleared before the
    // object goes.
    WebProject::setCurrentProject(nullptr);
}

UIBlogCommentsManager *TestUIBlogCommentsManager::open(const QString &blogId, const QString &user)
{
    // The window is only shown, not executed, so the test goes on at once and the event loop runs
    // inside the QTRY macros.
    dialog = std::make_unique<UIBlogCommentsManager>(nullptr, user, site, blogId);
    dialog->show();
    return dialog.get();
}

QTreeWidgetItem *TestUIBlogCommentsManager::article(const QString &id) const
{
    // Without MatchRecursive only top-level items are searched. They show the blog's identifier
    // here because no page of the test project holds these blogs.
    const QList<QTreeWidgetItem *> found = tree()->findItems(id, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

QList<QByteArray> TestUIBlogCommentsManager::targets() const
{
    QList<QByteArray> list;
    for (const QByteArray &head : server.requests)
        list.append(requestTarget(head));
    return list;
}

void TestUIBlogCommentsManager::allBlogs()
{
    // An empty identifier stands for all blogs: the filter is hidden and the request carries no
    // list_id.
    open(QString());
    QTRY_COMPARE(tree()->topLevelItemCount(), 2);
    QVERIFY(dialog->findChild<QComboBox *>(QStringLiteral("cb_filter_message"))->isHidden());
    // The key in the body alone, never in the address.
    QCOMPARE(targets(), QList<QByteArray>{ "/blog/kx_dyn_blog.php?action=get_comments&" });
    QVERIFY(server.requests.at(0).startsWith("POST "));
    QCOMPARE(server.header(0, "Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(server.bodies, QList<QByteArray>{ "id=5f1c0e9a7b3d2468ace13579bdf02468" });
    QVERIFY(!deleteButton()->isEnabled());

    // Scattered comments of one blog end up under one article item.
    QTreeWidgetItem *b2 = article(QStringLiteral("b2"));
    QVERIFY(b2 && b2->isExpanded());
    QCOMPARE(b2->childCount(), 2);
    // This role marks the blog the window was opened on. There is none here, so the item has no
    // background either.
    QCOMPARE(b2->data(0, Qt::UserRole + 2).toBool(), false);
    QCOMPARE(b2->background(0).style(), Qt::NoBrush);
    // The order of the two comments depends on the sorting, so Bob's is found by its author.
    QTreeWidgetItem *bob = b2->child(0)->text(0).startsWith(QLatin1String("(Bob)")) ? b2->child(0) : b2->child(1);
    // The line break of the comment becomes a space, as an item shows one line; "<b>" is kept as
    // text.
    QCOMPARE(bob->text(0), QStringLiteral("(Bob) hello world <b>"));
    QCOMPARE(bob->text(1), QStringLiteral("09:15:00"));
    QCOMPARE(bob->checkState(0), Qt::Unchecked);
    // On a comment this role holds its number, the value a deletion sends; on a blog's item it
    // holds the identifier.
    QCOMPARE(bob->data(0, Qt::UserRole + 1).toULongLong(), 7ULL);
    // 2 January 2020 is not today, so the date comes first, as day, month and two-digit year.
    QCOMPARE(article(QStringLiteral("b1"))->child(0)->text(1), QStringLiteral("02-01-20 08:09:10"));

    auto *detail = dialog->findChild<QLabel *>(QStringLiteral("lCommentInfos"));
    auto *blogLabel = dialog->findChild<QLabel *>(QStringLiteral("label_id_blog"));
    // The two labels exclude each other: a blog's item fills the identifier and empties the
    // detail, a comment's does the reverse.
    tree()->setCurrentItem(article(QStringLiteral("b1")));
    QCOMPARE(blogLabel->text(), QStringLiteral("b1"));
    QCOMPARE(detail->text(), QString());
    tree()->setCurrentItem(bob);
    QCOMPARE(blogLabel->text(), QString());
    // The detail keeps the line break and puts a space where "<" stood, so "world <b>" reads
    // "world  b>" with two blanks.
    QCOMPARE(detail->text(), QStringLiteral("(Bob)\nhello\nworld  b>"));

    // Whatever column the user sorts by, articles go by id and comments by date.
    tree()->sortByColumn(1, Qt::DescendingOrder);
    // Descending, b2 comes before b1 and its comment of 10:00:00 before the one of 09:15:00,
    // although the sorted column holds only times or dates.
    QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("b2"));
    QCOMPARE(tree()->topLevelItem(0)->child(0)->text(1), QStringLiteral("10:00:00"));
}

void TestUIBlogCommentsManager::oneBlog()
{
    open(QStringLiteral("b2"));
    // The responder ignores list_id and sends the full listing, so both blogs appear and the
    // highlight has one to leave out.
    QTRY_COMPARE(tree()->topLevelItemCount(), 2);
    auto *filter = dialog->findChild<QComboBox *>(QStringLiteral("cb_filter_message"));
    QVERIFY(!filter->isHidden());
    QCOMPARE(filter->currentText(), QStringLiteral("See only messages of this blog"));
    QCOMPARE(targets(), QList<QByteArray>{ "/blog/kx_dyn_blog.php?action=get_comments&list_id=b2" });
    QCOMPARE(server.bodies, QList<QByteArray>{ "id=5f1c0e9a7b3d2468ace13579bdf02468" });

    const QColor highlight(110, 169, 229, 56);
    // Run once per listing, since the highlight must also be there after a refresh. A failed check
    // inside leaves the lambda, not the test.
    auto checkHighlight = [&] {
        QTreeWidgetItem *b2 = article(QStringLiteral("b2"));
        QVERIFY(b2);
        QVERIFY(b2->data(0, Qt::UserRole + 2).toBool());
        QCOMPARE(b2->background(0).color(), highlight);
        QCOMPARE(b2->background(1).color(), highlight);
        QCOMPARE(article(QStringLiteral("b1"))->background(0).style(), Qt::NoBrush);
    };
    checkHighlight();

    filter->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // the signal is raised by hand.
    QMetaObject::invokeMethod(filter, "activated", Q_ARG(int, 1));
    QTRY_COMPARE(server.requests.size(), 2);
    // The second entry asks for all blogs, without list_id. The blog the window was opened on
    // stays highlighted all the same.
    QCOMPARE(targets().at(1), QByteArray("/blog/kx_dyn_blog.php?action=get_comments&"));
    QTRY_VERIFY(idle());
    checkHighlight();
}

void TestUIBlogCommentsManager::tickingAndDeleting()
{
    open(QString());
    QTRY_COMPARE(tree()->topLevelItemCount(), 2);
    // Puts b1 before b2 and 09:15 before 10:00, the order in which the ids 3, 7, 12 are expected
    // in the deletion below.
    tree()->sortByColumn(0, Qt::AscendingOrder);
    QTreeWidgetItem *b2 = article(QStringLiteral("b2"));
    b2->child(0)->setCheckState(0, Qt::Checked);
    QVERIFY(deleteButton()->isEnabled());
    b2->child(0)->setCheckState(0, Qt::Unchecked);
    QVERIFY(!deleteButton()->isEnabled());

    // A refresh leaves nothing ticked, and Delete follows.
    b2->child(1)->setCheckState(0, Qt::Checked);
    QVERIFY(deleteButton()->isEnabled());
    // The Retry button is the window's refresh. Items are looked up again with article()
    // afterwards, not kept across the new listing.
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(QDialogButtonBox::Retry)->click();
    QTRY_COMPARE(server.requests.size(), 2);
    QTRY_VERIFY(idle());
    QVERIFY(!deleteButton()->isEnabled());
    // Enabled by force with nothing ticked, to show that a click then asks nothing and sends
    // nothing.
    deleteButton()->setEnabled(true);
    deleteButton()->click();
    QCOMPARE(questionsAsked, 0);

    article(QStringLiteral("b1"))->child(0)->setCheckState(0, Qt::Checked);
    article(QStringLiteral("b2"))->child(0)->setCheckState(0, Qt::Checked);
    article(QStringLiteral("b2"))->child(1)->setCheckState(0, Qt::Checked);
    deleteButton()->click();
    // The box is answered within click(), so the count is already right here, before the event
    // loop has run.
    QCOMPARE(questionsAsked, 1);
    // Delete is disabled as soon as the deletion starts, so it cannot be sent twice.
    QVERIFY(!deleteButton()->isEnabled());
    // The first listing, the refresh, the deletion and the listing that follows it make four.
    QTRY_COMPARE(server.requests.size(), 4);
    QCOMPARE(targets().at(2), QByteArray("/blog/kx_dyn_blog.php?action=delete_comment"));
    QVERIFY(server.requests.at(2).startsWith("POST "));
    // The ids are joined with commas in one request, and the key follows them in the body.
    QCOMPARE(server.bodies.at(2), QByteArray("id_comment=3,7,12&id=5f1c0e9a7b3d2468ace13579bdf02468"));
    QCOMPARE(targets().at(3), QByteArray("/blog/kx_dyn_blog.php?action=get_comments&"));
    QTRY_VERIFY(idle());
    QCOMPARE(shown.size(), 0);

    // A refused deletion is reported, then the list is refreshed.
    server.responder = [this](const QByteArray &head) {
        // Result "0" for a deletion is a refusal; listings still succeed, so the refresh after the
        // message can be seen.
        return HttpTestServer::ok(requestTarget(head).contains("delete_comment") ? answerXml("", "0") : listing);
    };
    article(QStringLiteral("b1"))->child(0)->setCheckState(0, Qt::Checked);
    deleteButton()->click();
    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).main, QStringLiteral("error deleting comment"));
    // Four requests so far, plus the refused deletion and the listing after it.
    QTRY_COMPARE(server.requests.size(), 6);
}

void TestUIBlogCommentsManager::confirmationRefused_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(QDialogButtonBox::No);
    // Closing the box must count as a No, not as consent.
    QTest::newRow("box closed") << int(QDialogButtonBox::NoButton);
}

void TestUIBlogCommentsManager::confirmationRefused()
{
    QFETCH(int, answer);
    questionAnswer = QDialogButtonBox::StandardButton(answer);
    open(QString());
    QTRY_COMPARE(tree()->topLevelItemCount(), 2);
    QTRY_VERIFY(idle());
    article(QStringLiteral("b1"))->child(0)->setCheckState(0, Qt::Checked);
    deleteButton()->click();
    QCOMPARE(questionsAsked, 1);
    // Checked directly and not waited for: no download may have been created by the time click()
    // returns.
    QVERIFY(idle());
    QCOMPARE(server.requests.size(), 1);
    // The tick is still there after the refusal, so the user can press Delete again.
    QVERIFY(deleteButton()->isEnabled());
}

void TestUIBlogCommentsManager::listingAuthentication()
{
    server.responder = [this](const QByteArray &head) {
        // A request without credentials gets a 401, so the first listing is refused and the
        // repeated one succeeds.
        return head.contains("Authorization: Basic ") ? HttpTestServer::ok(listing) : HttpTestServer::unauthorized();
    };
    open(QString());
    QTRY_COMPARE(tree()->topLevelItemCount(), 2);
    QCOMPARE(authenticationsAsked, 1);
    // One refused request and one repeat with the credentials; the 401 itself is not reported as
    // an error.
    QCOMPARE(server.requests.size(), 2);
    // Basic authentication sends the Base64 form of login, colon and password, here "user:pw"
    // without the typed blanks.
    QCOMPARE(server.header(1, "Authorization"), "Basic " + QByteArray("user:pw").toBase64());
    QCOMPARE(shown.size(), 0);
}

void TestUIBlogCommentsManager::cancelledAuthenticationKeepsTree()
{
    open(QString());
    QTRY_COMPARE(tree()->topLevelItemCount(), 2);
    QTRY_VERIFY(idle());
    // The first listing is already in the tree; from here on every request is refused.
    server.responder = [](const QByteArray &) { return HttpTestServer::unauthorized(); };
    acceptAuthentication = false;
    const int before = server.requests.size();
    dialog->updateComments();
    QTRY_COMPARE(authenticationsAsked, 1);
    QTRY_VERIFY(idle());
    // Cancelling leaves the comments already shown in place, sends no second request and opens no
    // error box.
    QCOMPARE(tree()->topLevelItemCount(), 2);
    QCOMPARE(server.requests.size(), before + 1);
    QCOMPARE(shown.size(), 0);
}

void TestUIBlogCommentsManager::deletionAuthentication()
{
    // This test uses a user name of its own, which needs settings before the window will send
    // anything.
    ApplicationSettings::instance()->getUserSettings(QStringLiteral("third"), true);
    server.responder = [this](const QByteArray &head) {
        // Only the deletion asks for a password, so the listing arrives without a dialog and the
        // 401 meets the deletion alone.
        if (!requestTarget(head).contains("delete_comment"))
            return HttpTestServer::ok(listing);
        return head.contains("Authorization: Basic ") ? HttpTestServer::ok(answerXml("", "true"))
                                                      : HttpTestServer::unauthorized();
    };
    open(QString(), QStringLiteral("third"));
    QTRY_COMPARE(tree()->topLevelItemCount(), 2);
    QTRY_VERIFY(idle());
    article(QStringLiteral("b1"))->child(0)->setCheckState(0, Qt::Checked);
    deleteButton()->click();
    // The 401 asks for the password, then the confirmation again, then sends with the credentials.
    QTRY_COMPARE(server.requests.size(), 4);
    QCOMPARE(authenticationsAsked, 1);
    QCOMPARE(questionsAsked, 2);
    // Request 1 is the refused deletion and request 2 its repeat: address and body are the same,
    // only the credentials are added. Request 3 is the listing afterwards.
    QCOMPARE(targets().at(2), targets().at(1));
    QCOMPARE(targets().at(2), QByteArray("/blog/kx_dyn_blog.php?action=delete_comment"));
    QCOMPARE(server.bodies.at(2), server.bodies.at(1));
    QCOMPARE(server.bodies.at(2), QByteArray("id_comment=3&id=5f1c0e9a7b3d2468ace13579bdf02468"));
    QVERIFY(server.header(2, "Authorization").startsWith("Basic "));
    QCOMPARE(targets().at(3), QByteArray("/blog/kx_dyn_blog.php?action=get_comments&"));
    QTRY_VERIFY(idle());
    QCOMPARE(shown.size(), 0);
}

void TestUIBlogCommentsManager::silenceAndClosing()
{
    // The request stays unanswered, which keeps the window busy long enough to try closing it.
    server.responder = [](const QByteArray &) { return HttpTestServer::silence(); };
    open(QString());
    QTRY_COMPARE(server.requests.size(), 1);
    QVERIFY(QApplication::overrideCursor());

    dialog->close();
    // The message is shown and confirmed within close(), and the window stays open because its
    // request is still running.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).main, QStringLiteral("event processing, please wait"));
    QVERIFY(dialog->isVisible());

    // The wait ends with the window's own time limit, which may be longer than the five seconds
    // QTRY macros allow by default.
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, 12000);
    QCOMPARE(shown.at(1).main, QStringLiteral("error retrieving comments"));
    QCOMPARE(shown.at(1).info, QStringLiteral("Retry later."));
    // Giving up on the request must also give the cursor back, or the application would seem busy
    // for good.
    QVERIFY(!QApplication::overrideCursor());
}

void TestUIBlogCommentsManager::noUserSettingsSendsNothing()
{
    open(QString(), QStringLiteral("nobody"));
    // The download object exists although it was never started, so idle() would stay false for
    // this window.
    auto *download = dialog->findChild<AsyncUrlDownload *>();
    QVERIFY(download);
    QVERIFY(!download->isDownloading());
    QVERIFY(QApplication::overrideCursor());
    // The dialog closes and hands the cursor back.
    dialog->close();
    QVERIFY(!dialog->isVisible());
    QVERIFY(!QApplication::overrideCursor());
    // Destroyed here because cleanup() would wait in vain for idle() if the window were still
    // there.
    dialog.reset();
    QCOMPARE(server.requests.size(), 0);
}

void TestUIBlogCommentsManager::blogsNamedByTheirPages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("blogId");
    QTest::addColumn<QString>("name");
    const QString en = QStringLiteral("en");
    // The title is stored as "  Welcome ", so the expected name also shows that it is trimmed; the
    // component's name follows the dash.
    QTest::newRow("page with a title") << en << QStringLiteral("news") << QStringLiteral("Welcome - Text");
    // Only the component's name is translated, "Texte" for "Text"; the page's title stays as
    // written.
    QTest::newRow("in French") << QStringLiteral("fr") << QStringLiteral("news") << QStringLiteral("Welcome - Texte");
    // Without a title, the page is named by its folder and its own name.
    QTest::newRow("page in a folder, no title") << en << QStringLiteral("talk") << QStringLiteral("folder/Inside - Text");
    // The page is given the titles "Anfang" for German and "Start" for English, and the English
    // one is expected.
    QTest::newRow("multilingual page") << en << QStringLiteral("multi") << QStringLiteral("Start - Text");
    QTest::newRow("template") << en << QStringLiteral("tpl") << QStringLiteral("Model - Text");
    // The page holds this blog but with the blog disabled, so the identifier is shown as if no
    // page held it.
    QTest::newRow("blog switched off") << en << QStringLiteral("quiet") << QStringLiteral("quiet");
    QTest::newRow("no page holds it") << en << QStringLiteral("gone") << QStringLiteral("gone");
}

// A blog reads as its page and component, as a search hit does; the identifier stays what the
// requests, the highlight and the detail go by.
void TestUIBlogCommentsManager::blogsNamedByTheirPages()
{
    QFETCH(QString, language);
    QFETCH(QString, blogId);
    QFETCH(QString, name);
    // A named local, so it lasts to the end of the test; a temporary would be gone before the
    // window opens.
    const ShippedCatalogue catalogue(language);
    QVERIFY(catalogue.isLoaded());
    PagesSite pages;
    QVERIFY(pages.open());
    // This name and "home" below hide the members of the same name. open() is a method of its own
    // and still uses the member site, with the test server's address.
    WebProject &site = *pages.project;
    WebPageData *home = site.getPage(QStringLiteral("Home.wpml"));
    setTitle(home, QString(), QStringLiteral("  Welcome "));
    addBlog(home, QStringLiteral("news"));
    addBlog(site.getPage(QStringLiteral("4.wpml")), QStringLiteral("talk"));
    WebPageData *multilingual = site.getPage(QStringLiteral("2.wpml"));
    QVERIFY(multilingual->isMultilanguage());
    setTitle(multilingual, QStringLiteral("de"), QStringLiteral("Anfang"));
    setTitle(multilingual, QStringLiteral("en"), QStringLiteral("Start"));
    addBlog(multilingual, QStringLiteral("multi"));
    addBlog(site.getPage(QStringLiteral("Model.wtml")), QStringLiteral("tpl"));
    addBlog(site.getPage(QStringLiteral("1.wpml")), QStringLiteral("quiet"), false);

    const QByteArray id = blogId.toUtf8();
    // The second comment always belongs to "news". In the rows for "news" both fall under one
    // item, in the others there are two items with one comment each.
    const QByteArray answer = answerXml(commentXml(id, 5, "Eve", "hi", QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)))
                                            + commentXml("news", 6, "Dan", "yo", QDateTime(QDate(2021, 3, 4), QTime(5, 6, 8))),
                                        "1")
                                  .replace("</is_blogslike>", "<near_bound val=\"" + id + "\"/></is_blogslike>");
    // The answer is captured by value, as the server keeps the responder after this function has
    // returned.
    server.responder = [answer](const QByteArray &) { return HttpTestServer::ok(answer); };
    open(blogId);
    QTRY_VERIFY(tree()->topLevelItemCount() > 0);
    QTRY_VERIFY(idle());
    // Given back once the listing is in and before the checks, since a failed check returns at
    // once and the project of this test ends with the function.
    WebProject::setCurrentProject(&project);

    const QList<QTreeWidgetItem *> named = tree()->findItems(name, Qt::MatchExactly, 0);
    QStringList shownNames;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        shownNames.append(tree()->topLevelItem(i)->text(0));
    QVERIFY2(named.size() == 1, qPrintable(shownNames.join(QLatin1String(" | "))));
    QTreeWidgetItem *blog = named.first();
    // The readable name replaces only the text; requests and labels still get the identifier from
    // this role.
    QCOMPARE(blog->data(0, Qt::UserRole + 1).toString(), blogId);
    QVERIFY(blog->data(0, Qt::UserRole + 2).toBool());
    QCOMPARE(blog->childCount(), blogId == QLatin1String("news") ? 2 : 1);
    QCOMPARE(tree()->topLevelItemCount(), blogId == QLatin1String("news") ? 1 : 2);
    tree()->setCurrentItem(blog);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label_id_blog"))->text(), blogId);
    // The bounds label must use the readable name as well, although the answer's near_bound
    // element gives the identifier.
    QVERIFY2(dialog->findChild<QLabel *>(QStringLiteral("nearBoundLabel"))->text().endsWith(QLatin1String(": ") + name),
             qPrintable(dialog->findChild<QLabel *>(QStringLiteral("nearBoundLabel"))->text()));
}

void TestUIBlogCommentsManager::withoutProjectBlogsShowTheirIds()
{
    // With no current project there are no pages to search for the blog, so its identifier is the
    // name shown.
    WebProject::setCurrentProject(nullptr);
    open(QString());
    QTRY_COMPARE(tree()->topLevelItemCount(), 2);
    WebProject::setCurrentProject(&project);
    QVERIFY(article(QStringLiteral("b1")));
    QVERIFY(article(QStringLiteral("b2")));
}

void TestUIBlogCommentsManager::refusalsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("info");
    // For a refused listing the reason is the main text and the advice to retry the second one.
    QTest::newRow("listing, key refused") << "fr" << false << QByteArray("not allowed")
                                          << QString::fromUtf8("Le blog du site n\u2019a pas accept\u00e9 la cl\u00e9 de "
                                                               "mod\u00e9ration de ce site. Publiez de nouveau le site, "
                                                               "puis r\u00e9essayez.")
                                          << QString::fromUtf8("R\u00e9essayez plus tard.");
    QTest::newRow("listing, store unread") << "en" << false << QByteArray("comments unavailable")
                                           << "The site's blog cannot read its comments at the moment." << "Retry later.";
    // For a refused deletion it is the other way round: the main text says what failed, the second
    // one why.
    QTest::newRow("deletion, not saved") << "fr" << true << QByteArray("comments not saved")
                                         << QString::fromUtf8("Les commentaires n\u2019ont pas pu \u00eatre supprim\u00e9s.")
                                         << QString::fromUtf8("Le blog du site n\u2019a pas pu enregistrer la modification : "
                                                              "son espace web est peut-\u00eatre plein.");
    // A reason the program does not know is passed on as it came, here "quota", even with a
    // catalogue loaded.
    QTest::newRow("reason unknown to the program") << "en" << false << QByteArray("quota") << "quota" << "Retry later.";
}

// What the script refused is told in the user's language, its unknown words as they came.
void TestUIBlogCommentsManager::refusalsInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, deleting);
    QFETCH(QByteArray, error);
    QFETCH(QString, main);
    QFETCH(QString, info);
    const ShippedCatalogue catalogue(language);
    QVERIFY(catalogue.isLoaded());
    // A refusal as the script sends it: no comments, result "0", and the reason in an error
    // element.
    const QByteArray refusal = QByteArray(answerXml("", "0")).replace("</is_blogslike>", "<error val=\"" + error + "\"/></is_blogslike>");
    // The window may still be asking when the function has returned: nothing of its frame is kept.
    server.responder = [this, deleting, refusal](const QByteArray &head) {
        // When a deletion is tested, listings succeed so that there is a comment to tick, and the
        // refusal goes to delete_comment alone. Otherwise the first listing is already refused.
        return HttpTestServer::ok(deleting && !requestTarget(head).contains("delete_comment") ? listing : refusal);
    };
    open(QString());
    if (deleting) {
        QTRY_COMPARE(tree()->topLevelItemCount(), 2);
        QTRY_VERIFY(idle());
        article(QStringLiteral("b1"))->child(0)->setCheckState(0, Qt::Checked);
        deleteButton()->click();
    }
    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).main, main);
    QCOMPARE(shown.at(0).info, info);
}

// A blog at its ceiling is named apart from one near its bound.
void TestUIBlogCommentsManager::fullAndNearlyFullBlogs()
{
    server.responder = [this](const QByteArray &) {
        // replace() changes the array it is called on, so it works on a copy and the shared
        // listing stays whole for later requests and tests.
        return HttpTestServer::ok(QByteArray(listing).replace(
            "</is_blogslike>", "<full val=\"b1\"/><near_bound val=\"b2\"/></is_blogslike>"));
    };
    // Without a project the blogs go by their identifiers, so the label can be compared with b1
    // and b2.
    WebProject::setCurrentProject(nullptr);
    open(QString());
    QTRY_COMPARE(tree()->topLevelItemCount(), 2);
    WebProject::setCurrentProject(&project);
    auto *bounds = dialog->findChild<QLabel *>(QStringLiteral("nearBoundLabel"));
    QVERIFY(bounds->isVisible());
    // One line for each kind of blog, the full ones first: b1 must not appear among the nearly
    // full.
    const QStringList lines = bounds->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith(QLatin1String("These blogs are full")) && lines.at(0).endsWith(QLatin1String(": b1")),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).startsWith(QLatin1String("These blogs are nearly full")) && lines.at(1).endsWith(QLatin1String(": b2")),
             qPrintable(lines.at(1)));
}

// A blog whose comment file the site cannot read is named, with why, before the bounds.
void TestUIBlogCommentsManager::unreadableBlogsAreNamed()
{
    server.responder = [this](const QByteArray &) {
        // b3 and b4 have no comments in the listing, so they add no item to the tree and are named
        // in the label alone.
        return HttpTestServer::ok(QByteArray(listing).replace(
            "</is_blogslike>", "<unreadable val=\"b3\" why=\"folder\"/><unreadable val=\"b4\" why=\"damaged\"/>"
                               "<full val=\"b1\"/></is_blogslike>"));
    };
    WebProject::setCurrentProject(nullptr);
    open(QString());
    QTRY_COMPARE(tree()->topLevelItemCount(), 2);
    WebProject::setCurrentProject(&project);
    auto *bounds = dialog->findChild<QLabel *>(QStringLiteral("nearBoundLabel"));
    QVERIFY(bounds->isVisible());
    const QStringList lines = bounds->text().split(QLatin1Char('\n'));
    // The unreadable blogs share one line and the full one has its own. No blog is near its bound
    // here, so there is no third line.
    QCOMPARE(lines.size(), 2);
    // The codes "folder" and "damaged" of the answer are turned into words, put in brackets after
    // each blog.
    QVERIFY2(lines.at(0).startsWith(QLatin1String("The web space cannot read the comments of these blogs"))
                 && lines.at(0).endsWith(QLatin1String(": b3 (a folder in place of its file), b4 (its file is damaged)")),
             qPrintable(lines.at(0)));
    QVERIFY(lines.at(1).startsWith(QLatin1String("These blogs are full")));
}

// The tests open real widgets, so this needs the main function that creates a full application,
// unlike tests without a window.
QV_TEST_MAIN(TestUIBlogCommentsManager)
#include "tst_UIBlogCommentsManager.moc"
