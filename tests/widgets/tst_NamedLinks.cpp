/*
 * Follows a named link from its text to a browser process, and checks the message box that shows
 * such links. The activated text is tidied, looked up among the widget's own links and then in the
 * shared registry, announced by a signal, and handed to the browser program if it may be opened.
 * That program is a small shell script which logs its arguments to a file the tests read back. The
 * registry and the browser setting are process-wide and filled by initTestCase. Box tests schedule
 * their input with whenModal before calling exec(), which blocks until the box ends.
 */
#include "util/DvBrowserLauncher.h"
#include "widgets/DvAdvancedMessageBox.h"
#include "widgets/DvAdvancedTextBrowser.h"
#include "widgets/NamedLinkRegistry.h"

#include "support/HandOff.h"
#include "support/ProcessGroup.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

#include "ModalBoxes.h"

#include <functional>

namespace {



// Finds the text widget by type, so it relies on the box holding just one that matters.
DvAdvancedTextBrowser *browserOf(QWidget *box)
{
    return box->findChild<DvAdvancedTextBrowser *>();
}

// The name "faq" has one address in the registry and another that tests add locally, so the
// address that comes out tells which table was used.
const QString siteFaq = QStringLiteral("https://www.example.org/vrenk_12_en.html");
const QString siteHome = QStringLiteral("https://www.example.org/");
const QString localFaq = QStringLiteral("https://help.example.org/faq.html");

} // namespace

class tst_NamedLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registry();
    void resolveLink_data();
    void resolveLink();
    void setTextWrapping_data();
    void setTextWrapping();
    void clickedLinkIsResolvedAndOpened();
    void onlyKnownNamesAndWebAddressesAreOpened_data();
    void onlyKnownNamesAndWebAddressesAreOpened();
    void execReturnsClickedButton_data();
    void execReturnsClickedButton();
    void windowCloseReturnsMinusOne();
    void escapeAndDoneKeepBoxOpen();
    void unpreparedBoxRefusesToClose();
    void geometry_data();
    void geometry();
    void linkClickedRelaysResolvedUrl();
    void browserOutlivesTheBox();

private:
    QString launchedArguments() const;

    // Holds the scripts, the launch log and the pid file, and removes them when the test object
    // goes.
    QTemporaryDir dir;
};

void tst_NamedLinks::initTestCase()
{
    QVERIFY(dir.isValid());
    NamedLinkRegistry::registerLink(QStringLiteral("faq"), siteFaq);
    NamedLinkRegistry::registerLink(QStringLiteral("corporate_site"), siteHome);

    // A browser of our own that writes down each address it is given, one start per line.
    const QString program = dir.filePath(QStringLiteral("browser.sh"));
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Each start appends the number of arguments, a bar, and the arguments joined by blanks, so
    // one address gives "1|address". The log lies beside the script, found through $0, whatever
    // the working directory is.
    script.write("#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$*\" >> \"$(dirname \"$0\")/launched.txt\"\n");
    // Closing writes out the buffered text before anything can start the script.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    DvBrowserLauncher::setBrowserProgram(program);
}

// A missing log reads as an empty string, so waiting checks can poll this before the browser
// process has written anything.
QString tst_NamedLinks::launchedArguments() const
{
    QFile file(dir.filePath(QStringLiteral("launched.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Registry lookups are exact: blanks and capitals both make a name unknown, and unknown names give
// an empty string. Trimming blanks is left to resolveLink().
void tst_NamedLinks::registry()
{
    QCOMPARE(NamedLinkRegistry::url(QStringLiteral("faq")), siteFaq);
    QCOMPARE(NamedLinkRegistry::url(QStringLiteral(" faq ")), QString());
    QCOMPARE(NamedLinkRegistry::url(QStringLiteral("FAQ")), QString());
    QCOMPARE(NamedLinkRegistry::url(QStringLiteral("download_page")), QString());

    NamedLinkRegistry::registerLink(QStringLiteral("twice"), QStringLiteral("https://a.example/"));
    // Registering a name again replaces its address.
    NamedLinkRegistry::registerLink(QStringLiteral("twice"), QStringLiteral("https://b.example/"));
    QCOMPARE(NamedLinkRegistry::url(QStringLiteral("twice")), QStringLiteral("https://b.example/"));
}

// Text that matches neither table comes back as itself with its blanks tidied, so "  some   page "
// becomes "some page". Matching takes place on the tidied text but keeps the difference in
// capitals.
void tst_NamedLinks::resolveLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");

    QTest::newRow("local wins over the registry") << QStringLiteral("faq") << localFaq;
    QTest::newRow("blanks around a local name") << QStringLiteral("  faq\t") << localFaq;
    QTest::newRow("registry") << QStringLiteral("corporate_site") << siteHome;
    QTest::newRow("blanks around a registered name") << QStringLiteral(" corporate_site\n") << siteHome;
    QTest::newRow("names are case-sensitive") << QStringLiteral("Corporate_site") << QStringLiteral("Corporate_site");
    QTest::newRow("inner blanks reduced") << QStringLiteral("  some   page ") << QStringLiteral("some page");
    QTest::newRow("an address stays itself") << QStringLiteral("http://www.example.com/a")
                                             << QStringLiteral("http://www.example.com/a");
    QTest::newRow("empty") << QString() << QString();
}

void tst_NamedLinks::resolveLink()
{
    QFETCH(QString, link);
    QFETCH(QString, expected);
    DvAdvancedTextBrowser browser;
    // The link is added to this browser only, so other browsers in the suite still get the
    // registered address for the same name.
    browser.addLink(QStringLiteral("faq"), localFaq);
    QCOMPARE(browser.resolveLink(link), expected);
}

// The colour counts only as valid or not: blue and green both give red. When both wrappers apply,
// the div stands outside the font tag.
void tst_NamedLinks::setTextWrapping_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("expected");

    const QString text = QStringLiteral("Read the <a href='faq'>FAQ</a>");
    QTest::newRow("left") << int(Qt::AlignLeft) << QColor() << text;
    // Vertical flags may come along with the horizontal one and must not change the wrapper.
    QTest::newRow("centred") << int(Qt::AlignHCenter | Qt::AlignTop) << QColor()
                             << QStringLiteral("<div align=center>") + text + QStringLiteral("</div>");
    QTest::newRow("right") << int(Qt::AlignRight) << QColor()
                           << QStringLiteral("<div align=right>") + text + QStringLiteral("</div>");
    QTest::newRow("any colour is red") << int(Qt::AlignLeft) << QColor(Qt::blue)
                                       << QStringLiteral("<font color='#ff0000'>") + text + QStringLiteral("</font>");
    QTest::newRow("red and centred") << int(Qt::AlignCenter) << QColor(Qt::green)
                                     << QStringLiteral("<div align=center><font color='#ff0000'>") + text
                                            + QStringLiteral("</font></div>");
    QTest::newRow("justified is not wrapped") << int(Qt::AlignJustify) << QColor() << text;
}

void tst_NamedLinks::setTextWrapping()
{
    QFETCH(int, alignment);
    QFETCH(QColor, colour);
    QFETCH(QString, expected);

    DvAdvancedTextBrowser browser(nullptr, "notes");
    QCOMPARE(browser.objectName(), QStringLiteral("notes"));
    QVERIFY(browser.wordWrap());
    QCOMPARE(browser.frameStyle(), 0);
    browser.setTextAlignment(alignment);
    const QString text = QStringLiteral("Read the <a href='faq'>FAQ</a>");
    browser.setText(text, colour);
    QCOMPARE(browser.text(), expected);
    // rawText() gives the text as it was passed in, while text() includes the wrappers.
    QCOMPARE(browser.rawText(), text);

    // An empty text leaves everything as it was.
    browser.setText(QString());
    QCOMPARE(browser.text(), expected);
    QCOMPARE(browser.rawText(), text);
}

void tst_NamedLinks::clickedLinkIsResolvedAndOpened()
{
    // The log is shared by the tests and only ever appended to, so it is removed before an exact
    // comparison.
    QFile::remove(dir.filePath(QStringLiteral("launched.txt")));
    DvAdvancedTextBrowser browser;
    // Left alignment and sixty wide letters put the link under x = 40, where the click below
    // lands.
    browser.setTextAlignment(Qt::AlignLeft);
    browser.resize(400, 100);
    // One link over the whole first line, shown as a warning.
    browser.setText(QStringLiteral("<a href=' corporate_site '>") + QString(60, QLatin1Char('M'))
                        + QStringLiteral("</a>"),
                    Qt::red);
    // Makes sure the colour is there to begin with; otherwise its absence after the click would
    // prove nothing.
    QVERIFY(browser.text().contains(QLatin1String("#ff0000")));
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QSignalSpy clicked(&browser, &DvAdvancedTextBrowser::advancedTextLinkClicked);

    // The label centres its one line vertically.
    QTest::mouseClick(&browser, Qt::LeftButton, Qt::NoModifier, QPoint(40, browser.height() / 2));
    // The signal is sent during the click and can be checked at once. The launch is a separate
    // process and has to be waited for.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), siteHome);
    // The warning colour is dropped.
    QVERIFY(!browser.text().contains(QLatin1String("#ff0000")));
    // The address reaches the browser as its one argument.
    QTRY_COMPARE(launchedArguments(), QStringLiteral("1|") + siteHome + QLatin1Char('\n'));
}

// An empty second column means that the link must not start the browser. The other rows name the
// address that has to arrive there.
void tst_NamedLinks::onlyKnownNamesAndWebAddressesAreOpened_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened");

    QTest::newRow("local name") << QStringLiteral("guide") << QStringLiteral("https://help.example.org/guide.html");
    QTest::newRow("registered name") << QStringLiteral("faq") << siteFaq;
    QTest::newRow("web address") << QStringLiteral("http://www.example.com/notes?a=1&b=2")
                                 << QStringLiteral("http://www.example.com/notes?a=1&b=2");
    // The scheme is recognised in capitals too, and the address is passed on as written, not in
    // lower case.
    QTest::newRow("secure address in capitals") << QStringLiteral("HTTPS://Example.com/x")
                                                << QStringLiteral("HTTPS://Example.com/x");
    QTest::newRow("mail address") << QStringLiteral("mailto:someone@example.com")
                                  << QStringLiteral("mailto:someone@example.com");
    QTest::newRow("unknown name") << QStringLiteral("download_url") << QString();
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << QString();
    QTest::newRow("plain path") << QStringLiteral("/usr/bin/xterm") << QString();
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << QString();
    QTest::newRow("option-like text") << QStringLiteral("--new-window") << QString();
    // A web scheme is not sufficient, since this address has nothing between the second and third
    // slash where the host belongs.
    QTest::newRow("address without host") << QStringLiteral("http:///etc/passwd") << QString();
}

void tst_NamedLinks::onlyKnownNamesAndWebAddressesAreOpened()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);

    const QString marker = QStringLiteral("https://www.example.org/marker");
    QFile::remove(dir.filePath(QStringLiteral("launched.txt")));
    DvAdvancedTextBrowser browser;
    browser.addLink(QStringLiteral("guide"), QStringLiteral("https://help.example.org/guide.html"));
    QSignalSpy clicked(&browser, &DvAdvancedTextBrowser::advancedTextLinkClicked);
    // Sending the label's own signal takes the same path as a click, without the need for a
    // visible window.
    emit browser.linkActivated(link);
    QCOMPARE(clicked.count(), 1);
    // The signal carries the resolved text for refused links as well: announcing a link and
    // opening it are separate steps.
    QCOMPARE(clicked.at(0).at(0).toString(), browser.resolveLink(link));

    // A known address after it shows when the launches are through.
    browser.openLink(marker);
    QTRY_VERIFY(launchedArguments().contains(marker));
    // The launches are separate processes: the link's own may land after the marker's.
    if (!opened.isEmpty())
        QTRY_COMPARE(launchedArguments().split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);
    // Read again after the waiting above, so the list holds both launches when two are expected.
    const QStringList lines = launchedArguments().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (opened.isEmpty()) {
        QCOMPARE(lines, QStringList{QStringLiteral("1|") + marker});
    } else {
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.contains(QStringLiteral("1|") + marker));
        const QString other = lines.at(lines.at(0).endsWith(marker) ? 1 : 0);
        // The leading "1|" shows that the address arrived as a single argument, even with
        // characters such as ? and & in it.
        QVERIFY2(other.startsWith(QStringLiteral("1|")) && other.endsWith(opened), qPrintable(other));
    }

    // With opening switched off, nothing is launched at all.
    QFile::remove(dir.filePath(QStringLiteral("launched.txt")));
    // The switch covers activated links only; openLink() called directly still launches, which is
    // why the marker can be used again below.
    browser.setOpenLinks(false);
    emit browser.linkActivated(link);
    QCOMPARE(clicked.count(), 2);
    browser.openLink(marker);
    QTRY_VERIFY(launchedArguments().contains(marker));
    // An exact comparison works here because the earlier launches were waited for and cannot write
    // to the new log.
    QCOMPARE(launchedArguments(), QStringLiteral("1|") + marker + QLatin1Char('\n'));
}

// The number is the position of the button text in the box's constructor: 0 for "Close", 1 for
// "Launch anyway".
void tst_NamedLinks::execReturnsClickedButton_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("first") << 0;
    QTest::newRow("second") << 1;
}

void tst_NamedLinks::execReturnsClickedButton()
{
    QFETCH(int, button);
    // exec() deletes the box, so it has to live on the heap. The QPointer turns null at that
    // moment and makes the deletion visible.
    QPointer<DvAdvancedMessageBox> box =
        new DvAdvancedMessageBox(nullptr, QStringLiteral("Quorvastelle"), QStringLiteral("Your site seems unavailable"),
                                 QStringLiteral("Close"), QStringLiteral("Launch anyway"));
    QSignalSpy clicked(box.data(), &DvAdvancedMessageBox::clicked);
    bool enabled = false;
    whenModal<DvAdvancedMessageBox>([&](DvAdvancedMessageBox *shown) {
        QPushButton *target = buttonWithText(shown, button == 0 ? QStringLiteral("Close") : QStringLiteral("Launch anyway"));
        // Only recorded here and checked after exec(): the button is gone by then, and a failed
        // check inside the lambda would leave just the lambda.
        enabled = target->isEnabled();
        QTest::mouseClick(target, Qt::LeftButton);
    });
    const int result = box->exec();
    QCOMPARE(result, button);
    QVERIFY(enabled);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), button);
    // Released by exec() itself.
    QVERIFY(box.isNull());
}

// -1 keeps closing the window apart from the first button, whose result is 0, and no clicked
// signal is sent.
void tst_NamedLinks::windowCloseReturnsMinusOne()
{
    QPointer<DvAdvancedMessageBox> box = new DvAdvancedMessageBox(nullptr, QStringLiteral("Title"),
                                                                  QStringLiteral("Text"), QStringLiteral("Close"),
                                                                  QString());
    QSignalSpy clicked(box.data(), &DvAdvancedMessageBox::clicked);
    whenModal<DvAdvancedMessageBox>([](DvAdvancedMessageBox *shown) { shown->close(); });
    QCOMPARE(box->exec(), -1);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(box.isNull());
}

void tst_NamedLinks::escapeAndDoneKeepBoxOpen()
{
    QPointer<DvAdvancedMessageBox> box = new DvAdvancedMessageBox(nullptr, QStringLiteral("Title"),
                                                                  QStringLiteral("Text"), QStringLiteral("Close"),
                                                                  QStringLiteral("Go"));
    bool stayedOpen = false;
    whenModal<DvAdvancedMessageBox>([&](DvAdvancedMessageBox *shown) {
        QTest::keyClick(shown, Qt::Key_Escape);
        // Neither reject() nor accept() may end the box, just like Escape before them; only the
        // click on "Go" does, which makes exec() return 1.
        shown->reject();
        shown->accept();
        // Has to be read before the click, which closes the box.
        stayedOpen = shown->isVisible();
        QTest::mouseClick(buttonWithText(shown, QStringLiteral("Go")), Qt::LeftButton);
    });
    QCOMPARE(box->exec(), 1);
    QVERIFY(stayedOpen);
}

// With showModal() the box starts with its button disabled and refuses to close until prepare() is
// called. The tests that go through exec() find their buttons usable without that call.
void tst_NamedLinks::unpreparedBoxRefusesToClose()
{
    QPointer<DvAdvancedMessageBox> box = new DvAdvancedMessageBox(nullptr, QStringLiteral("Title"),
                                                                  QStringLiteral("Text"), QStringLiteral("Close"),
                                                                  QStringLiteral("Go"));
    QSignalSpy clicked(box.data(), &DvAdvancedMessageBox::clicked);
    box->showModal();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY(box->isModal());
    QPushButton *go = buttonWithText(box, QStringLiteral("Go"));
    QVERIFY(!go->isEnabled());
    // close() returns false when the window turns the request down.
    QVERIFY(!box->close());
    QVERIFY(box->isVisible());

    box->prepare(QStringLiteral("Now ready"));
    QVERIFY(go->isEnabled());
    QVERIFY(browserOf(box)->text().contains(QLatin1String("Now ready")));
    QTest::mouseClick(go, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // The index can still be read right after the click because the box is deleted a little later,
    // which the next line waits for.
    QCOMPARE(box->clickedIndex(), 1);
    QTRY_VERIFY(box.isNull());
}

// The short text leaves the box at its smallest width, while twelve repeats of the sentence are
// meant to force wrapping.
void tst_NamedLinks::geometry_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one line") << QStringLiteral("Short message");
    QTest::newRow("long text") << QString(QStringLiteral("A rather long message that has to wrap. ")).repeated(12);
}

void tst_NamedLinks::geometry()
{
    QFETCH(QString, text);
    QPointer<DvAdvancedMessageBox> box = new DvAdvancedMessageBox(
        nullptr, QStringLiteral("Title"), text, QStringLiteral("Close"), QStringLiteral("Launch my web site anyway"));
    box->prepare(QString());
    // Unlike exec(), show() returns at once, so the positions can be measured while the box is on
    // screen.
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));

    DvAdvancedTextBrowser *browser = browserOf(box);
    const QRect t = browser->geometry();
    // The measuring label is at least 300 wide, so the text block 320 and the box 370.
    QVERIFY(t.width() >= 320);
    // The 50 is 25 on either side of the text. The 100 is 30 above it and 70 below, where the
    // buttons stand.
    QCOMPARE(box->width(), t.width() + 50);
    QCOMPARE(box->height(), t.height() + 100);
    QCOMPARE(t.topLeft(), QPoint(25, 30));
    QVERIFY(t.height() >= QFontMetrics(browser->font()).height() + 20);

    // Both buttons: a centred pair with a 20-pixel gap, 20 pixels above the bottom.
    QPushButton *b0 = buttonWithText(box, QStringLiteral("Close"));
    QPushButton *b1 = buttonWithText(box, QStringLiteral("Launch my web site anyway"));
    QCOMPARE(b1->x(), b0->x() + b0->width() + 20);
    // With a box 370 wide and buttons of 80 and 180, the first starts at (370 - 80 - 20 - 180) / 2
    // = 45 and the second at 45 + 80 + 20 = 145, which leaves 45 on the right.
    QCOMPARE(b0->x(), (box->width() - b0->width() - 20 - b1->width()) / 2);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge.
    QCOMPARE(b0->geometry().bottom() + 1, box->height() - 20);
    QCOMPARE(b1->geometry().bottom() + 1, box->height() - 20);

    // Centred on the desktop.
    const QSize desktop = box->screen()->virtualSize();
    QCOMPARE(box->geometry().topLeft(),
             QPoint((desktop.width() - box->width()) / 2, (desktop.height() - box->height()) / 2));

    // A first button alone is centred; a second button alone stands at the left edge.
    box->setButtonVisible(1, false);
    QVERIFY(b1->isHidden());
    QCOMPARE(b0->x(), (box->width() - b0->width()) / 2);
    box->setButtonVisible(1, true);
    box->setButtonVisible(0, false);
    QCOMPARE(b1->x(), 0);
    // No button was clicked, so the box has not deleted itself and the test has to.
    delete box;
}

void tst_NamedLinks::linkClickedRelaysResolvedUrl()
{
    QPointer<DvAdvancedMessageBox> box = new DvAdvancedMessageBox(
        nullptr, QStringLiteral("Title"), QStringLiteral("See the <a href='faq'>questions</a>"), QString(), QString());
    // Empty button texts create no buttons at all.
    QVERIFY(box->findChildren<QPushButton *>().isEmpty());
    box->addLink(QStringLiteral("faq"), localFaq);
    // Opening is switched off so that the test sees the signals without starting a browser.
    box->setOpenLinks(false);
    QSignalSpy links(box.data(), &DvAdvancedMessageBox::linkClicked);
    // The blanks are trimmed, and the link added to the box wins over the registered address of
    // the same name.
    emit browserOf(box)->linkActivated(QStringLiteral(" faq "));
    QCOMPARE(links.count(), 1);
    QCOMPARE(links.at(0).at(0).toString(), localFaq);
    // This name was not added to the box, so the answer comes from the registry.
    emit browserOf(box)->linkActivated(QStringLiteral("corporate_site"));
    QCOMPARE(links.at(1).at(0).toString(), siteHome);
    delete box;
}

void tst_NamedLinks::browserOutlivesTheBox()
{
    // A browser that stays up, as real ones do, and says who it is.
    const QString program = dir.filePath(QStringLiteral("staying.sh"));
    // Must match the name the script builds from its own path, "$0.pid".
    const QString pidFile = program + QStringLiteral(".pid");
    QFile script(program);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The process number is written to a temporary file and then renamed, so a reader never finds
    // it half written. exec puts sleep in place of the shell under the same number, and the sixty
    // seconds limit how long a stray process can last.
    script.write("#!/bin/sh\necho $$ > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.pid\"\nexec sleep 60\n");
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString previous = DvBrowserLauncher::browserSettings().program();
    DvBrowserLauncher::setBrowserProgram(program);

    QPointer<DvAdvancedMessageBox> box =
        new DvAdvancedMessageBox(nullptr, QStringLiteral("Title"), QStringLiteral("Read the <a href='faq'>FAQ</a>"),
                                 QStringLiteral("Close"), QString());
    qint64 pid = 0;
    whenModal<DvAdvancedMessageBox>([&](DvAdvancedMessageBox *shown) {
        // The box is the window the user clicks in.
        QApplication::setActiveWindow(shown);
        emit browserOf(shown)->linkActivated(QStringLiteral("faq"));
        // Waiting for the number before closing the box makes sure the browser is running by then.
        // If it never arrives, the empty default converts to 0.
        pid = QvTest::waitForHandOff(pidFile).value_or(QByteArray()).trimmed().toLongLong();
        QTest::mouseClick(buttonWithText(shown, QStringLiteral("Close")), Qt::LeftButton);
    });
    QCOMPARE(box->exec(), 0);
    QVERIFY(box.isNull());
    // Carries out deletions that are still queued, so that objects released along with the box are
    // gone before the process is looked at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Put back before the checks below, since a failed one returns at once and would leave later
    // launches with this script.
    DvBrowserLauncher::setBrowserProgram(previous);

    // Has to come before the kill() calls, because a process number of 0 would signal the test's
    // own process group.
    QVERIFY(pid > 0);
    // A process object released with the box kills its browser before it goes.
    const bool running = ::kill(pid_t(pid), 0) == 0;
    ::kill(pid_t(pid), SIGTERM);
    // The state was noted before SIGTERM was sent. The verdict on it comes last, so that even a
    // failing test has ended its browser first.
    QTRY_VERIFY(QvTest::processEnded(pid_t(pid)));
    QVERIFY2(running, "the browser ended with the box");
}

QV_TEST_MAIN(tst_NamedLinks)
#include "tst_NamedLinks.moc"
