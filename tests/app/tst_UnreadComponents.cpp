/*
 * Starts the main window on a fixture site and checks what the user is told when components of a
 * page cannot be read. startWindow drives the start: UnreadAnswers, called through ModalAnswers,
 * answers the start dialogs and keeps the texts of the message boxes. One test adds a page with
 * unreadable records and expects one message naming them and an unchanged page file, the other
 * opens the plain site and expects no such message. Answers, recent user and session are reset
 * before each test, so that nothing chosen earlier steers the next start.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProjectLoaderDialog.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "webspaces/UsersChoiceDlg.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/StylizedMessageBox.h"

#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QAbstractButton>
#include <QFile>
#include <QtTest>

#include <memory>

namespace {

// The dialogs of a window's start answered; message boxes recorded and closed.
struct UnreadAnswers
{
    QString user;
    // Passed by reference to answerStartDialog; startWindow takes a value above 0 as the sign that
    // the start dialog has been answered.
    int choices = 0;
    QList<QStringList> boxes; // main, info and extra text of each

    // Start dialogs are tried first. A message box is recorded before its first button is clicked;
    // value(0) gives null for a box without buttons, which is then just answered with 0. Any other
    // dialog gets 0 as well, the value of QDialog::Rejected.
    int operator()(QDialog *dialog)
    {
        int result = 0;
        if (answerStartDialog(dialog, user, choices, result))
            return result;
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            boxes << QStringList{box->mainText(), box->infoText(), box->extraText()};
            if (QAbstractButton *button = box->buttonBox()->buttons().value(0))
                button->click();
        }
        return 0;
    }

    // A start may raise boxes on other matters, so the ones wanted are picked by the opening words
    // of their main text.
    QList<QStringList> unreadBoxes() const
    {
        QList<QStringList> found;
        for (const QStringList &box : boxes) {
            if (box.value(0).startsWith(QStringLiteral("Some components of these pages")))
                found << box;
        }
        return found;
    }
};

// A file that cannot be opened reads as empty, the same as one with no content.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_UnreadComponents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pagesWithUnreadComponentsAreNamedAndKept();
    void siteWithoutThemShowsNoMessage();

private:
    std::unique_ptr<MainWindow> startWindow(const QString &user);

    std::unique_ptr<TempHome> home;
    UnreadAnswers answers;
    std::unique_ptr<ModalAnswers> handler;
};

void tst_UnreadComponents::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_UnreadComponents::init()
{
    answers = UnreadAnswers();
    // The lambda reaches answers through this, so it sees what a test changes there later. Context
    // menus are closed without a choice.
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
}

// The window is a local variable of each test and is gone by now, so the current project can be
// taken away.
void tst_UnreadComponents::cleanup()
{
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

// The user must be set before the window is shown, as the start dialog is answered from it.
// Neither wait reports a timeout: a start that failed shows in the caller's own checks on the
// project and its page.
std::unique_ptr<MainWindow> tst_UnreadComponents::startWindow(const QString &user)
{
    answers.user = user;
    auto window = std::make_unique<MainWindow>();
    window->show();
    (void)QTest::qWaitFor([&]() { return answers.choices > 0; }, 5000);
    (void)QTest::qWaitFor([&]() { return window->getView()->currentPage() != nullptr; }, 10000);
    return window;
}

void tst_UnreadComponents::pagesWithUnreadComponentsAreNamedAndKept()
{
    const QString user = QStringLiteral("unread");
    makeWebSpace(user, 1);
    const QString folder = siteFolder(user, 1);
    copyFixtureSite(folder);
    const QString old = folder + QStringLiteral("web_pages/Old.wpml");
    // Four records, four cases: a current class, a class that is unknown, an older image record
    // that becomes VrenkDataImage, and an older frame record whose current class is taken out of
    // the registry below. The first and third are read, the second and fourth are left out and
    // must be reported.
    const QByteArray oldBytes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<web_page><version val=\"2\"/><components>"
        "<OBJECT type=\"VrenkDataText\"><unid val=\"text1\"/></OBJECT>"
        "<OBJECT type=\"WebCompFooData\"/>"
        "<OBJECT type=\"WebCompImageData\"><rect x=\"1\" y=\"2\" width=\"30\" height=\"40\"/></OBJECT>"
        "<OBJECT type=\"WebCompFrameData\"><rect x=\"0\" y=\"0\" width=\"50\" height=\"50\"/></OBJECT>"
        "</components></web_page>\n";
    QFile file(old);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(oldBytes);
    file.close();
    // Kept to prove later that the upgrade did run in this start; otherwise the unchanged Old.wpml
    // would say nothing.
    const QByteArray otherBefore = readBytes(folder + QStringLiteral("web_pages/1.wpml"));

    // The frame's current class is missing: its older record converts to nothing.
    const XmlMapping::Creator frame = XmlMapping::classRegistry().take(QStringLiteral("VrenkDataFrame"));
    auto window = startWindow(user);
    WebProject *project = WebProject::currentProject();
    WebPageData *page = project ? project->getPage(QStringLiteral("Old.wpml")) : nullptr;
    // Put back before the next check can leave the test, because the registry is shared by the
    // whole program and the following test needs the class.
    XmlMapping::classRegistry().insert(QStringLiteral("VrenkDataFrame"), frame);
    QVERIFY(page);

    QStringList classes;
    for (XmlMapping *component : page->components())
        classes << component->className();
    QCOMPARE(classes, QStringList({QStringLiteral("VrenkDataText"), QStringLiteral("VrenkDataImage")}));
    const QList<QStringList> boxes = answers.unreadBoxes();
    // Both lost components are told in one box, grouped under their page.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first(),
             QStringList({QStringLiteral("Some components of these pages could not be read and were left out:"),
                          // By the name the page list shows.
                          QStringLiteral("Old: WebCompFooData, WebCompFrameData"),
                          QStringLiteral("Saving such a page removes them from its file.")}));
    // The engine upgrade rewrote the other pages, not this one.
    QVERIFY(readBytes(folder + QStringLiteral("web_pages/1.wpml")) != otherBefore);
    QCOMPARE(readBytes(old), oldBytes);
    window->close();
}

// The project and the current page are checked first, because a site that never opened would show
// no message either.
void tst_UnreadComponents::siteWithoutThemShowsNoMessage()
{
    const QString user = QStringLiteral("plain");
    makeWebSpace(user, 1);
    copyFixtureSite(siteFolder(user, 1));
    auto window = startWindow(user);
    QVERIFY(WebProject::currentProject());
    QVERIFY(window->getView()->currentPage());
    QVERIFY(answers.unreadBoxes().isEmpty());
    window->close();
}

QV_TEST_MAIN(tst_UnreadComponents)
#include "tst_UnreadComponents.moc"
