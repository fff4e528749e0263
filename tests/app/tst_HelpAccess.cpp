#include "app/ApplicationSettings.h"
#include "app/HelpAccess.h"
#include "app/ProgramStartup.h"
#include "help/HelpViewer.h"
#include "help/HelpWindow.h"
#include "widgets/StylizedMessageBox.h"

#include "support/FolderSnapshot.h"
#include "support/InstalledHelp.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include <QtTest>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

const QString English = QStringLiteral("quorvastelle en");
const QString French = QStringLiteral("quorvastelle fr");

HelpViewer *viewerOf(HelpWindow *window)
{
    return window->findChild<HelpViewer *>(QStringLiteral("hvHelp"));
}

HelpWindow *shared()
{
    return HelpWindow::isOpen() ? HelpWindow::instance(QString(), nullptr) : nullptr;
}

QList<HelpWindow *> helpWindows()
{
    QList<HelpWindow *> found;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *window = qobject_cast<HelpWindow *>(widget))
            found << window;
    }
    return found;
}

// What a topic window showed.
struct TopicRun
{
    QPointer<HelpWindow> window;
    QString filter;
    QUrl page;
    Qt::WindowFlags flags;
    QWidget *parent = nullptr;
    bool modal = false;
    bool sharedExisted = false;
    int runs = 0;
};

} // namespace

// The program's ways into the help, over a working folder whose datas/doc holds the test manual.
class TestHelpAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void filterName();
    void languageChoosesTheFilter_data();
    void languageChoosesTheFilter();
    void sharedWindowIsMadeOnce();
    void topicWindowLeavesTheSharedOneAlone_data();
    void topicWindowLeavesTheSharedOneAlone();
    void dialogTakesInputBesideItsHelp();
    void placeLeavesTheDialogFree_data();
    void placeLeavesTheDialogFree();
    void smallerWhereTheFullSizeCoversControls_data();
    void smallerWhereTheFullSizeCoversControls();
    void languageSwitch();
    void closeAndDestroy();
    void noCollection();
    void unreadableCollection_data();
    void unreadableCollection();
    void noProductsFolder();
    void readOnlyDataFolder();

private:
    bool install(HelpCollection::Languages languages);
    // Opens the topic, waits for its page in the topic window, notes what it shows, then closes it.
    bool runTopic(const QString &topic, const QUrl &expected, TopicRun &run);
    void recordMessages(QStringList *messages);

    std::unique_ptr<TempHome> home;
    QTemporaryDir work;
    QString previousFolder;
    QWidget parent;
    std::unique_ptr<ModalAnswers> modal;
};

void TestHelpAccess::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
    previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    setHelpParentWidget(&parent);
}

void TestHelpAccess::init()
{
    // Nothing modal may block a test that goes wrong.
    modal = std::make_unique<ModalAnswers>(rejectEveryDialog);
    ApplicationSettings::instance()->setApplicationLanguage(QStringLiteral("fr"));
    QVERIFY(install(HelpCollection::BothLanguages));
}

void TestHelpAccess::cleanup()
{
    modal.reset();
    destroyHelpWindow();
}

void TestHelpAccess::cleanupTestCase()
{
    setHelpParentWidget(nullptr);
    QDir::setCurrent(previousFolder);
}

bool TestHelpAccess::install(HelpCollection::Languages languages)
{
    const HelpCollection collection(languages);
    if (!collection.isValid())
        qWarning() << collection.error();
    return installHelpCollection(collection, work.path());
}

bool TestHelpAccess::runTopic(const QString &topic, const QUrl &expected, TopicRun &run)
{
    if (!showHelpTopic(topic))
        return false;
    HelpWindow *window = nullptr;
    for (HelpWindow *found : helpWindows()) {
        if (found != shared() && found->isVisible())
            window = found;
    }
    if (!window)
        return false;
    ++run.runs;
    run.window = window;
    (void)QTest::qWaitFor([&] { return viewerOf(window)->source() == expected; }, 10000);
    run.page = viewerOf(window)->source();
    run.filter = window->currentFilter();
    run.flags = window->windowFlags();
    run.parent = window->parentWidget();
    run.modal = window->isModal();
    run.sharedExisted = HelpWindow::isOpen();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

void TestHelpAccess::filterName()
{
    QCOMPARE(helpFilterName(QStringLiteral("fr")), French);
    QCOMPARE(helpFilterName(QStringLiteral("en")), English);
}

void TestHelpAccess::languageChoosesTheFilter_data()
{
    QTest::addColumn<bool>("englishOnly");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("folder");

    QTest::newRow("French with a French manual") << false << "fr" << French << "fr";
    QTest::newRow("French without one") << true << "fr" << English << "en";
    QTest::newRow("English") << false << "en" << English << "en";
    QTest::newRow("German falls back") << false << "de" << English << "en";
    QTest::newRow("filters are case-sensitive") << false << "FR" << English << "en";
}

// The shared window and a topic window alike.
void TestHelpAccess::languageChoosesTheFilter()
{
    QFETCH(bool, englishOnly);
    QFETCH(QString, language);
    QFETCH(QString, filter);
    QFETCH(QString, folder);
    if (englishOnly)
        QVERIFY(install(HelpCollection::EnglishOnly));
    ApplicationSettings::instance()->setApplicationLanguage(language);

    openHelpWindow();
    HelpWindow *window = shared();
    QVERIFY(window);
    QCOMPARE(window->currentFilter(), filter);
    QTRY_COMPARE(viewerOf(window)->source(), HelpCollection::page(folder, QStringLiteral("index.html")));

    TopicRun run;
    const QUrl page = HelpCollection::page(folder, QStringLiteral("publish.html"));
    QVERIFY(runTopic(QStringLiteral("publish"), page, run));
    QCOMPARE(run.filter, filter);
    QCOMPARE(run.page, page);
}

void TestHelpAccess::sharedWindowIsMadeOnce()
{
    QVERIFY(!HelpWindow::isOpen());
    openHelpWindow();
    QPointer<HelpWindow> window = shared();
    QVERIFY(window);
    QCOMPARE(window->parentWidget(), &parent);
    QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QTRY_COMPARE(viewerOf(window)->source(), HelpCollection::page(QStringLiteral("fr"), QStringLiteral("index.html")));

    // What the user did in it survives the next opening.
    const QUrl other = HelpCollection::page(QStringLiteral("fr"), QStringLiteral("other.html#part"));
    window->setSource(other);
    const QSize first = window->size();
    window->resize(first + QSize(60, 40));
    const QSize resized = window->size();
    QVERIFY(resized != first);
    window->setCurrentFilter(English);
    window->hide();
    openHelpWindow();
    QCOMPARE(shared(), window.data());
    QCOMPARE(helpWindows().size(), 1);
    QVERIFY(window->isVisible());
    QCOMPARE(window->size(), resized);
    QCOMPARE(window->currentFilter(), English);
    QCOMPARE(viewerOf(window)->source(), other);
}

void TestHelpAccess::topicWindowLeavesTheSharedOneAlone_data()
{
    QTest::addColumn<bool>("sharedOpen");
    QTest::newRow("no shared window") << false;
    QTest::newRow("shared window open") << true;
}

void TestHelpAccess::topicWindowLeavesTheSharedOneAlone()
{
    QFETCH(bool, sharedOpen);
    QPointer<HelpWindow> before;
    if (sharedOpen) {
        openHelpWindow();
        before = shared();
        QTRY_COMPARE(viewerOf(before)->source(), HelpCollection::page(QStringLiteral("fr"), QStringLiteral("index.html")));
        before->setCurrentFilter(English);
    }
    QWidget active;
    active.show();
    active.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&active));

    TopicRun run;
    const QUrl page = HelpCollection::page(QStringLiteral("fr"), QStringLiteral("other.html#part"));
    QVERIFY(runTopic(QStringLiteral("other#part"), page, run));
    QCOMPARE(run.runs, 1);
    QCOMPARE(run.page, page);
    QVERIFY(run.window.isNull());
    QCOMPARE(run.sharedExisted, sharedOpen);
    // A plain window of the dialog that asked, neither modal nor above every other window.
    QCOMPARE(run.flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(!run.flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!run.modal);
    QCOMPARE(run.parent, &active);

    QCOMPARE(HelpWindow::isOpen(), sharedOpen);
    if (sharedOpen) {
        QCOMPARE(shared(), before.data());
        QCOMPARE(before->currentFilter(), English);
        QVERIFY(before->isVisible());
    }
    QCOMPARE(helpWindows().size(), sharedOpen ? 1 : 0);
}

void TestHelpAccess::dialogTakesInputBesideItsHelp()
{
    // A modal dialog as the program runs one, with a help button and a field.
    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(&dialog);
    auto *field = new QLineEdit(&dialog);
    auto *help = new QPushButton(QStringLiteral("Help"), &dialog);
    layout->addWidget(field);
    layout->addWidget(help);
    connect(help, &QPushButton::clicked, &dialog, [] { showHelpTopic(QStringLiteral("publish")); });
    dialog.move(40, 40);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::activeModalWidget(), &dialog);

    QTest::mouseClick(help, Qt::LeftButton);
    QList<HelpWindow *> topics = helpWindows();
    QCOMPARE(topics.size(), 1);
    QPointer<HelpWindow> window = topics.first();
    QVERIFY(window->isVisible());
    QTRY_COMPARE(viewerOf(window)->source(), HelpCollection::page(QStringLiteral("fr"), QStringLiteral("publish.html")));
    // Placed on the dialog's screen (beside it where the screen has room).
    QVERIFY(dialog.screen()->availableGeometry().contains(window->frameGeometry().topLeft()));

    // The dialog still takes clicks and keys; nothing modal came in front of it.
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    QSignalSpy pressed(help, &QPushButton::clicked);
    QTest::mouseClick(field, Qt::LeftButton);
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClicks(field, QStringLiteral("typed"));
    QCOMPARE(field->text(), QStringLiteral("typed"));
    // A second Help shows the topic in the same window.
    QTest::mouseClick(help, Qt::LeftButton);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(helpWindows(), QList<HelpWindow *>{window.data()});
    // The help window takes clicks too: the dialog's modality leaves its own window alone.
    QToolButton *homeButton = nullptr;
    for (QToolButton *button : window->findChildren<QToolButton *>()) {
        if (button->defaultAction() && button->defaultAction()->objectName() == QLatin1String("aHome"))
            homeButton = button;
    }
    QVERIFY(homeButton);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::mouseClick(homeButton, Qt::LeftButton);
    QTRY_COMPARE(viewerOf(window)->source(), HelpCollection::page(QStringLiteral("fr"), QStringLiteral("index.html")));
    // It belongs to the dialog and goes with it.
    QCOMPARE(window->parentWidget(), &dialog);
}

void TestHelpAccess::placeLeavesTheDialogFree_data()
{
    QTest::addColumn<QRect>("dialog");
    QTest::addColumn<QList<QRect>>("buttons");
    QTest::addColumn<QList<QRect>>("fields");
    QTest::addColumn<QList<QRect>>("lists");
    QTest::addColumn<QPoint>("place");
    const QList<QRect> none;
    // 850 x 540 windows; a gap of 8 pixels beside the dialog.
    QTest::newRow("room on the right") << QRect(100, 200, 600, 400) << none << none << none << QPoint(708, 200);
    QTest::newRow("room on the left only") << QRect(1000, 200, 600, 400) << none << none << none << QPoint(142, 200);
    QTest::newRow("dialog near the bottom") << QRect(100, 700, 600, 300) << none << none << none << QPoint(708, 540);
    // A centred dialog leaves no side wide enough: its buttons at the bottom right stay free,
    // then its field on the left.
    const QRect centred(600, 300, 700, 480);
    const QList<QRect> buttons{QRect(1000, 740, 80, 24), QRect(1090, 740, 80, 24), QRect(1180, 740, 80, 24),
                               QRect(620, 320, 200, 20)};
    const QList<QRect> fields{QRect(620, 400, 300, 24)};
    QTest::newRow("no room beside") << centred << buttons << fields << none << QPoint(1070, 0);
    // The host chooser in the middle of a full HD screen: every place that leaves all its buttons
    // free hides its two lists; the help covers the title of the group it is not about instead.
    const QList<QRect> switches{QRect(660, 502, 230, 17), QRect(980, 502, 206, 17), QRect(1010, 665, 80, 22),
                                QRect(1096, 665, 80, 22), QRect(1182, 665, 80, 22)};
    const QList<QRect> lists{QRect(671, 531, 260, 20), QRect(671, 557, 260, 20)};
    QTest::newRow("lists before a group's switch") << QRect(646, 380, 629, 320) << switches << none << lists
                                                  << QPoint(1070, 0);
}

// Beside the dialog where the screen has room, else on none of its lists, then its buttons, then
// its fields.
void TestHelpAccess::placeLeavesTheDialogFree()
{
    QFETCH(QRect, dialog);
    QFETCH(QList<QRect>, buttons);
    QFETCH(QList<QRect>, fields);
    QFETCH(QList<QRect>, lists);
    QFETCH(QPoint, place);
    const QRect screen(0, 0, 1920, 1080);
    const QSize size(850, 540);
    const QPoint found = helpWindowPlace(dialog, buttons, fields, size, screen, lists);
    const QRect help(found, size);
    QVERIFY(screen.contains(help));
    for (const QRect &list : std::as_const(lists))
        QVERIFY(!help.intersects(list));
    // The dialog's own buttons in its bottom right corner stay free in every case.
    for (const QRect &button : buttons.mid(lists.isEmpty() ? 0 : 2))
        QVERIFY2(!help.intersects(button), qPrintable(QStringLiteral("covers a button at %1,%2").arg(button.x()).arg(button.y())));
    for (const QRect &field : std::as_const(fields))
        QVERIFY(!help.intersects(field));
    QCOMPARE(found, place);
}

void TestHelpAccess::smallerWhereTheFullSizeCoversControls_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("chooser");
    // A null frame: no smaller place is free, the help keeps its full size where it covers least.
    QTest::addColumn<QRect>("frame");
    // The host chooser (629 x 320) in the middle of the editor that fills the screen: the
    // smaller help goes above its group switches, over its title and texts.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QPoint(646, 380) << QRect(1070, 0, 850, 494);
    QTest::newRow("1280x800") << QSize(1280, 800) << QPoint(326, 240) << QRect(430, 0, 850, 354);
    QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(198, 224) << QRect(174, 0, 850, 338);
    QTest::newRow("too small") << QSize(800, 600) << QPoint(86, 140) << QRect();
    QTest::newRow("room beside") << QSize(1920, 1080) << QPoint(100, 380) << QRect(737, 380, 850, 540);
}

// Where no place of the full size leaves the dialog's lists and buttons free, the help takes the
// largest free place of at least its smallest size, never less.
void TestHelpAccess::smallerWhereTheFullSizeCoversControls()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, chooser);
    QFETCH(QRect, frame);
    const QRect room(QPoint(0, 0), screen);
    const QRect dialog(chooser, QSize(629, 320));
    // The two group switches, then OK, Cancel and Help; the country and host lists.
    QList<QRect> buttons{QRect(14, 122, 230, 17), QRect(334, 122, 206, 17), QRect(364, 285, 80, 22),
                         QRect(450, 285, 80, 22), QRect(536, 285, 80, 22)};
    QList<QRect> lists{QRect(25, 151, 260, 20), QRect(25, 177, 260, 20)};
    for (QRect &rect : buttons)
        rect.translate(chooser);
    for (QRect &rect : lists)
        rect.translate(chooser);
    const QSize full(850, 540);
    const QSize smallest(560, 320);
    const QRect found = helpWindowFrame(dialog, buttons, {}, full, smallest, room, lists);
    if (frame.isNull()) {
        QCOMPARE(found, QRect(helpWindowPlace(dialog, buttons, {}, full, room, lists), full));
        return;
    }
    QVERIFY(room.contains(found));
    QVERIFY(found.width() >= smallest.width() && found.height() >= smallest.height());
    QVERIFY(found.width() <= full.width() && found.height() <= full.height());
    for (const QRect &control : buttons + lists)
        QVERIFY2(!found.intersects(control), qPrintable(QStringLiteral("covers %1,%2").arg(control.x()).arg(control.y())));
    QCOMPARE(found, frame);
}

void TestHelpAccess::languageSwitch()
{
    // Nothing to switch: the next window follows the settings, not the last language asked for.
    setHelpLanguage(QStringLiteral("en"));
    QVERIFY(!HelpWindow::isOpen());
    openHelpWindow();
    HelpWindow *window = shared();
    QCOMPARE(window->currentFilter(), French);

    setHelpLanguage(QStringLiteral("en"));
    QCOMPARE(window->currentFilter(), English);
    QTRY_COMPARE(viewerOf(window)->source(), HelpCollection::page(QStringLiteral("en"), QStringLiteral("index.html")));
    setHelpLanguage(QStringLiteral("fr"));
    QCOMPARE(window->currentFilter(), French);
    setHelpLanguage(QStringLiteral("de"));
    QCOMPARE(window->currentFilter(), English);
    QCOMPARE(shared(), window);
}

void TestHelpAccess::closeAndDestroy()
{
    closeHelpWindow();
    destroyHelpWindow();
    QVERIFY(!HelpWindow::isOpen());
    QVERIFY(helpWindows().isEmpty());

    openHelpWindow();
    QPointer<HelpWindow> window = shared();
    QTRY_COMPARE(viewerOf(window)->source(), HelpCollection::page(QStringLiteral("fr"), QStringLiteral("index.html")));
    const QUrl other = HelpCollection::page(QStringLiteral("fr"), QStringLiteral("other.html"));
    window->setSource(other);
    closeHelpWindow();
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    openHelpWindow();
    QCOMPARE(shared(), window.data());
    QVERIFY(window->isVisible());
    QCOMPARE(viewerOf(window)->source(), other);

    destroyHelpWindow();
    QVERIFY(window.isNull());
    QVERIFY(!HelpWindow::isOpen());
}

// Every box the help opens from now on is answered OK, its text (or class) recorded.
void TestHelpAccess::recordMessages(QStringList *messages)
{
    modal.reset();
    modal = std::make_unique<ModalAnswers>([messages](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
            *messages << box->mainText();
        else
            *messages << QString::fromLatin1(dialog->metaObject()->className());
        return int(QDialogButtonBox::Ok);
    });
}

void TestHelpAccess::noCollection()
{
    QVERIFY(QDir(work.filePath(QStringLiteral("datas/doc"))).removeRecursively());
    QStringList messages;
    recordMessages(&messages);

    openHelpWindow();
    QCOMPARE(messages, QStringList(QStringLiteral("The help system will not be available.")));
    QVERIFY(!HelpWindow::isOpen());
    QVERIFY(!showHelpTopic(QStringLiteral("intro")));
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages.last(), messages.first());
    QVERIFY(helpWindows().isEmpty());
    // Switching the language needs no collection and says nothing.
    setHelpLanguage(QStringLiteral("en"));
    QCOMPARE(messages.size(), 2);
}

void TestHelpAccess::unreadableCollection_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("garbage"); // else cut in half
    QTest::newRow("cut collection") << "manual.qhc" << false;
    QTest::newRow("garbage collection") << "manual.qhc" << true;
}

// Told as for a missing collection, never an empty help window.
void TestHelpAccess::unreadableCollection()
{
    QFETCH(QString, file);
    QFETCH(bool, garbage);
    const QString path = work.filePath(QStringLiteral("datas/doc/") + file);
    QByteArray bytes = readFileBytes(path);
    QVERIFY(bytes.size() > 1000);
    if (garbage) {
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 131 + 7) % 251);
    } else {
        bytes.truncate(bytes.size() / 2);
    }
    QVERIFY(QFile::remove(path));
    writeFileBytes(path, bytes);
    QStringList messages;
    recordMessages(&messages);

    openHelpWindow();
    QVERIFY(!showHelpTopic(QStringLiteral("intro")));
    QCOMPARE(messages, QStringList(2, QStringLiteral("The help system will not be available.")));
    QVERIFY(!HelpWindow::isOpen());
    QVERIFY(helpWindows().isEmpty());
}

// The doc folder is found beside the products folder even when that one is missing or a file.
void TestHelpAccess::noProductsFolder()
{
    const QString products = work.filePath(QStringLiteral("datas/products"));
    QVERIFY(QDir(products).removeRecursively());
    writeFileBytes(products, "not a folder");
    openHelpWindow();
    HelpWindow *window = shared();
    QVERIFY(window);
    QTRY_COMPARE(viewerOf(window)->source(), HelpCollection::page(QStringLiteral("fr"), QStringLiteral("index.html")));
    QVERIFY(QFile::remove(products));
    QVERIFY(QDir().mkpath(products));
}

// The help reads the data folder and writes its collection and search index in the user's cache.
void TestHelpAccess::readOnlyDataFolder()
{
    const QString datas = work.filePath(QStringLiteral("datas"));
    makeReadOnly(datas);
    const auto restore = qScopeGuard([datas] { makeWritable(datas); });
    const QMap<QString, QString> before = folderSnapshot(datas);
    QVERIFY(before.contains(QStringLiteral("doc/manual.qhc")));

    openHelpWindow();
    HelpWindow *window = shared();
    QVERIFY(window);
    QTRY_COMPARE(viewerOf(window)->source(), HelpCollection::page(QStringLiteral("fr"), QStringLiteral("index.html")));
    const QString copy = userHelpFolder() + QStringLiteral("manual.qhc");
    QVERIFY(copy.startsWith(home->home() + QLatin1Char('/')));
    QVERIFY(QFileInfo(copy).isFile());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(userHelpFolder() + QStringLiteral(".manual")).isDir(), 20000);
    window->setSource(HelpCollection::page(QStringLiteral("fr"), QStringLiteral("other.html")));

    TopicRun run;
    const QUrl page = HelpCollection::page(QStringLiteral("fr"), QStringLiteral("publish.html"));
    QVERIFY(runTopic(QStringLiteral("publish"), page, run));
    QCOMPARE(run.page, page);
    destroyHelpWindow();
    QCOMPARE(folderSnapshot(datas), before);

    // A newer shipped manual replaces the user's copy.
    makeWritable(datas);
    QVERIFY(install(HelpCollection::EnglishOnly));
    ApplicationSettings::instance()->setApplicationLanguage(QStringLiteral("fr"));
    openHelpWindow();
    QVERIFY(shared());
    QCOMPARE(shared()->currentFilter(), English);
}

QV_TEST_MAIN(TestHelpAccess)
#include "tst_HelpAccess.moc"
