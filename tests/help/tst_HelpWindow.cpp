/*
 * Drives the complete help window the way a user would: tests find its actions, buttons and fields
 * by object name, operate them and read the result back from the page view. Each test starts with
 * its own HelpCollection, and cleanup() removes the shared window before that collection goes. The
 * help engine builds contents, index and search data in the background, so tests wait for the
 * outcome with QTRY_ macros or signal spies, and frenchWindow() returns a window that has settled
 * on its first page. Modal dialogs are answered from callbacks given to ModalAnswers, and printing
 * is checked by turning the PDF back into text.
 */
#include "help/HelpViewer.h"
#include "help/HelpWindow.h"
#include "support/HelpCollection.h"
#include "support/ManualTree.h"
#include "support/ModalAnswers.h"
#include "util/Translations.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// The names of the collection's two filters, compared literally; customFilters() is expected to
// list them in this order.
const QString English = QStringLiteral("quorvastelle en");
const QString French = QStringLiteral("quorvastelle fr");

// The path may carry an anchor, as in other.html#part.
QUrl frenchPage(const QString &path)
{
    return HelpCollection::page(QStringLiteral("fr"), path);
}

// The panes were given 250 and the rest of an 850 wide frame; the window's margins take their
// share from both panes alike.
bool leftPaneIsFull(QSplitter *splitter)
{
    const QList<int> sizes = splitter->sizes();
    // The share is scaled to the room the panes really have. With a 5 pixel handle and panes of
    // 820 together, 250 * 820 / 845 is about 242.6, so a left pane of 242 or 243 passes.
    const double given = 250.0 * (sizes.value(0) + sizes.value(1)) / (850 - splitter->handleWidth());
    // The lower bound matters when both panes are 0: the scaled value is then 0 too and the
    // difference alone would pass.
    return sizes.value(0) > 200 && qAbs(sizes.value(0) - given) <= 1.0;
}

// The text a PDF written by the printer shows: the glyphs of its pages mapped back through their
// fonts' ToUnicode tables, ligatures unfolded.
QString pdfText(const QByteArray &pdf)
{
    // Both tables are keyed by object number, since objects refer to each other as "12 0 R". One
    // holds the text in front of the stream, or the whole body if there is none, and the other the
    // unpacked stream.
    QHash<int, QByteArray> dictionaries;
    QHash<int, QByteArray> streams;
    const QRegularExpression objectStart(QStringLiteral("(\\d+) 0 obj\\n"));
    // Latin-1 turns each byte into exactly one character, so a position found by the regular
    // expression is also a byte position in the PDF.
    const QString whole = QString::fromLatin1(pdf);
    auto objects = objectStart.globalMatch(whole);
    while (objects.hasNext()) {
        const QRegularExpressionMatch match = objects.next();
        const qsizetype begin = match.capturedEnd();
        const QByteArray body = pdf.mid(begin, pdf.indexOf("endobj", begin) - begin);
        // The first hit is the opening keyword; "endstream" holds the same letters but comes after
        // the data.
        const qsizetype streamAt = body.indexOf("stream\n");
        const int number = match.captured(1).toInt();
        dictionaries[number] = streamAt < 0 ? body : body.left(streamAt);
        if (streamAt < 0)
            continue;
        // Skips the 7 characters of the keyword and its line break. The end is searched from the
        // back, so data that happens to contain the closing word is not cut short there.
        QByteArray data = body.mid(streamAt + 7, body.lastIndexOf("endstream") - streamAt - 7);
        // Flate streams are zlib streams; qUncompress wants a size bound in front.
        if (dictionaries[number].contains("/FlateDecode"))
            data = qUncompress(QByteArray("\x00\x10\x00\x00", 4) + data);
        // A stream without the Flate filter is kept as it stands.
        streams[number] = data;
    }

    // The way from a font name to its letters takes two references: "/F7 12 0 R" leads to the
    // font's object 12, and "/ToUnicode 15 0 R" in there leads to stream 15 with the table.
    const QRegularExpression fontResource(QStringLiteral("/(F\\d+) (\\d+) 0 R"));
    const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    // Matches the list form of a range. In "<0003> <0005> [<0041> <0042> <0043>]" glyph 3 is A,
    // glyph 4 is B and glyph 5 is C. The last glyph is matched but not captured, as the list
    // itself tells how far the range goes.
    const QRegularExpression listRange(QStringLiteral("<([0-9A-Fa-f]+)> <[0-9A-Fa-f]+> \\[([^\\]]*)\\]"));
    const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    QHash<QString, QHash<uint, QString>> fonts;
    // Font resources are looked for in every dictionary, so the code need not follow the tree from
    // the pages down to their resources.
    for (const QByteArray &dictionary : std::as_const(dictionaries)) {
        auto resources = fontResource.globalMatch(QString::fromLatin1(dictionary));
        while (resources.hasNext()) {
            const QRegularExpressionMatch resource = resources.next();
            const QRegularExpressionMatch map =
                toUnicode.match(QString::fromLatin1(dictionaries.value(resource.captured(2).toInt())));
            // A font without such a table cannot be mapped back and is left out; its glyphs add
            // nothing to the text.
            if (!map.hasMatch())
                continue;
            // A reference into the hash, so tables met under the same font name are merged into
            // one entry.
            QHash<uint, QString> &glyphs = fonts[resource.captured(1)];
            auto ranges = listRange.globalMatch(QString::fromLatin1(streams.value(map.captured(1).toInt())));
            while (ranges.hasNext()) {
                const QRegularExpressionMatch range = ranges.next();
                // Counts up by one for each code in the list, starting from the first glyph of the
                // range.
                uint glyph = range.captured(1).toUInt(nullptr, 16);
                auto codes = hex.globalMatch(range.captured(2));
                while (codes.hasNext())
                    glyphs[glyph++] = QChar(char16_t(codes.next().captured(1).toUShort(nullptr, 16)));
            }
        }
    }

    QString text;
    // Either a font choice such as "/F7 12 Tf" or a run of glyphs such as "<00030004> Tj". Only
    // one of the two groups is filled, which is how the loop tells them apart.
    const QRegularExpression operation(QStringLiteral("/(F\\d+) [\\d.]+ Tf|<([0-9A-Fa-f]+)> Tj"));
    // QHash has no fixed order, so text from different streams can come in any sequence. Within
    // one stream it follows the drawing order, and a search for a phrase relies on that alone.
    for (const QByteArray &stream : std::as_const(streams)) {
        // Reset for each stream: a font chosen in one does not carry over to the next.
        QString font;
        auto operations = operation.globalMatch(QString::fromLatin1(stream));
        while (operations.hasNext()) {
            const QRegularExpressionMatch op = operations.next();
            if (!op.captured(1).isEmpty()) {
                font = op.captured(1);
                continue;
            }
            const QString glyphs = op.captured(2);
            // A glyph takes four hex digits, so "<00030004>" gives glyphs 3 and 4. The bound drops
            // an incomplete group at the end, and an unknown glyph yields an empty string.
            for (qsizetype i = 0; i + 4 <= glyphs.size(); i += 4)
                text += fonts.value(font).value(glyphs.mid(i, 4).toUInt(nullptr, 16));
        }
    }
    // Compatibility composition replaces a ligature by its letters: the single character for "fi"
    // becomes f and i, so "fichiers" is found whichever way the font drew it.
    return text.normalized(QString::NormalizationForm_KC);
}

} // namespace

// The help window on a copy of the two-language test collection.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and every data row, like cleanup() after it.
    void init();
    void cleanup();

    void form_data();
    void form();
    void toolBarAndFindBar();
    void tabsRebuilt();
    void missingCollection();
    void filters();
    void emptyFilterShowsNothing();
    void relativePageWhileContentsAreBuilt();
    void views();
    void sourceAndOutputFolders();
    void compileRebuildsAndReopens();
    void compileStopsAtTheFirstLanguage();
    void contentsFollowThePage();
    void topicStepping_data();
    void topicStepping();
    void sharedInstance();
    void minimalTopic();
    void indexNarrowsAndShows();
    void indexKeywordWithSeveralTopics_data();
    void indexKeywordWithSeveralTopics();
    void searchMatchesPrefixes_data();
    void searchMatchesPrefixes();
    void searchPage();
    void findWhileTyping();
    void findSteps_data();
    void findSteps();
    void findOptions_data();
    void findOptions();
    void findAbsentThenFound();
    void findBarShortcutsAndClose();
    void print_data();
    void print();
    void zoomAndCopy();
    void frenchTexts();
    void languageChangeRetranslates();
    void grabs();

private:
    // A window on the collection, showing the French manual's first page.
    std::unique_ptr<HelpWindow> frenchWindow();
    // Returns null when the name or the type does not match. Callers use the result directly, so
    // renaming an object in the form breaks them; form() is the test that reports such a change by
    // name.
    template<typename T>
    static T *child(QObject *window, const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    // Looks the engine up anew on each call. setCollectionFile() deletes the engine and makes
    // another, so a pointer kept across that call would dangle.
    static QHelpEngine *engine(HelpWindow *window) { return window->findChild<QHelpEngine *>(); }
    static HelpViewer *viewer(HelpWindow *window) { return child<HelpViewer>(window, "hvHelp"); }
    static QAction *action(HelpWindow *window, const char *name) { return child<QAction>(window, name); }
    static void findIn(HelpWindow *window, const QString &html);
    // Empty when nothing is selected.
    static QString selected(HelpWindow *window) { return viewer(window)->textCursor().selectedText(); }
    // Counted in characters from the start of the document. Without a selection this is the
    // cursor's position, so 0 alone does not prove that something was found.
    static int selectionStart(HelpWindow *window) { return viewer(window)->textCursor().selectionStart(); }

    // Windows made in a test have to be gone before this is replaced or reset, since their engines
    // work on its files.
    std::unique_ptr<HelpCollection> collection;
};

// A new collection per test keeps one test from seeing what another did to it.
// emptyFilterShowsNothing() depends on this, as it needs a collection in which no filter has been
// chosen yet.
void TestHelpWindow::init()
{
    collection = std::make_unique<HelpCollection>();
    QVERIFY2(collection->isValid(), qPrintable(collection->error()));
}

// Deletes the shared window if a test left one. The isOpen() check has to come first, because
// instance() would otherwise create a window just to have it deleted. Its arguments do not matter
// here, since an existing window is returned whatever is passed.
void TestHelpWindow::cleanup()
{
    if (HelpWindow::isOpen())
        delete HelpWindow::instance(QString(), nullptr);
    collection.reset();
}

// Choosing the filter makes the engine rebuild the contents, and the window shows the manual's
// first page once they are ready. Waiting for that page means later calls in a test are not
// overtaken by it.
std::unique_ptr<HelpWindow> TestHelpWindow::frenchWindow()
{
    auto window = std::make_unique<HelpWindow>(collection->collectionFile(), nullptr);
    window->setCurrentFilter(French);
    // QTRY_COMPARE leaves with a plain return when it fails, which a function returning a pointer
    // does not allow. The lambda takes that return; the failure is still recorded and the caller
    // gets the window in any case.
    [&] { QTRY_COMPARE(viewer(window.get())->source(), frenchPage(QStringLiteral("index.html"))); }();
    return window;
}

// One row per named object of the form. The text is compared for actions, buttons and labels, and
// as window title for the tool bar. For the other classes that column is not looked at, so an
// empty entry there says nothing about the object.
void TestHelpWindow::form_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");

    QTest::newRow("previous") << "aPrevious" << "QAction" << "Previous" << "";
    QTest::newRow("next") << "aNext" << "QAction" << "Next" << "";
    QTest::newRow("home") << "aHome" << "QAction" << "Home" << "";
    QTest::newRow("print") << "aPrint" << "QAction" << "Print" << "";
    QTest::newRow("toggle") << "aToggleView" << "QAction" << "Toggle View" << "";
    QTest::newRow("compile") << "aCompile" << "QAction" << "Compile" << "";
    QTest::newRow("zoom in") << "aZoomIn" << "QAction" << "Zoom In" << "";
    QTest::newRow("zoom out") << "aZoomOut" << "QAction" << "Zoom Out" << "";
    QTest::newRow("zoom reset") << "aZoomReset" << "QAction" << "Zoom Normal" << "";
    QTest::newRow("find") << "aFind" << "QAction" << "Find" << "Ctrl+F";
    QTest::newRow("copy") << "aCopy" << "QAction" << "Copy" << "";
    QTest::newRow("tool bar") << "toolBar" << "QToolBar" << "toolBar" << "";
    QTest::newRow("splitter") << "splitter" << "QSplitter" << "" << "";
    QTest::newRow("tabs") << "twDocks" << "QTabWidget" << "" << "";
    QTest::newRow("page") << "hvHelp" << "HelpViewer" << "" << "";
    QTest::newRow("find bar") << "wFind" << "QWidget" << "" << "";
    QTest::newRow("find close") << "tbFindClose" << "QToolButton" << "" << "";
    QTest::newRow("find text") << "leFind" << "QLineEdit" << "" << "";
    QTest::newRow("find previous") << "tbFindPrevious" << "QToolButton" << "Previous" << "Shift+F3";
    QTest::newRow("find next") << "tbFindNext" << "QToolButton" << "Next" << "F3";
    QTest::newRow("case") << "cbFindCaseSensitive" << "QCheckBox" << "Case Sensitive" << "";
    QTest::newRow("words") << "cbFindWholeWords" << "QCheckBox" << "Whole Words" << "";
    QTest::newRow("wrapped") << "lFind" << "QLabel" << "/!\\ Search wrapped" << "";
    QTest::newRow("previous topic") << "pbPreviousTopic" << "QPushButton" << "Previous Topic" << "";
    QTest::newRow("next topic") << "pbNextTopic" << "QPushButton" << "Next Topic" << "";
    QTest::newRow("buttons") << "dbbButtons" << "QDialogButtonBox" << "" << "";
}

void TestHelpWindow::form()
{
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);

    // Built again for each row, so every object is looked at in an untouched window.
    HelpWindow window(collection->collectionFile(), nullptr);
    QCOMPARE(window.objectName(), QStringLiteral("HelpWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Help"));
    // The size before the window is shown. views() expects a frame of 850 by 540 once it is on
    // screen.
    QCOMPARE(window.size(), QSize(654, 480));
    // Searched as a plain QObject, so an object with the right name but another class is still
    // found and then reported by the class comparison.
    QObject *found = window.findChild<QObject *>(object);
    QVERIFY(found);
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), className);
    if (auto *act = qobject_cast<QAction *>(found)) {
        QCOMPARE(act->text(), text);
        QCOMPARE(act->shortcut(), QKeySequence(shortcut));
        // The actions belong to the window itself and not to the tool bar that displays them.
        QCOMPARE(act->parent(), &window);
    } else if (auto *button = qobject_cast<QAbstractButton *>(found)) {
        QCOMPARE(button->text(), text);
        QCOMPARE(button->shortcut(), QKeySequence(shortcut));
    } else if (auto *label = qobject_cast<QLabel *>(found)) {
        QCOMPARE(label->text(), text);
    } else if (auto *bar = qobject_cast<QToolBar *>(found)) {
        QCOMPARE(bar->windowTitle(), text);
    }
}

void TestHelpWindow::toolBarAndFindBar()
{
    HelpWindow window(collection->collectionFile(), nullptr);
    auto *bar = child<QToolBar>(&window, "toolBar");
    QStringList order;
    const QList<QAction *> actions = bar->actions();
    for (QAction *act : actions)
        order << (act->isSeparator() ? QStringLiteral("|") : act->objectName());
    // Thirteen entries with the two separators, the number views() expects to see in the full
    // view.
    QCOMPARE(order, QStringList({ "aPrevious", "aNext", "aHome", "|", "aCopy", "aPrint", "aFind", "|", "aZoomIn",
                                  "aZoomOut", "aZoomReset", "aCompile", "aToggleView" }));
    QCOMPARE(bar->iconSize(), QSize(32, 32));
    QVERIFY(!bar->isMovable());
    QVERIFY(!bar->isFloatable());
    QCOMPARE(bar->allowedAreas(), Qt::TopToolBarArea);
    // The bar sits in the layout's menu bar slot, which places it above the rest of the content.
    QCOMPARE(window.layout()->menuBar(), bar);
    for (QAction *act : actions)
        QVERIFY(act->isSeparator() || !act->icon().isNull());

    // Nothing has been visited or selected yet, so there is nowhere to go and nothing to copy.
    QVERIFY(!action(&window, "aPrevious")->isEnabled());
    QVERIFY(!action(&window, "aNext")->isEnabled());
    QVERIFY(!action(&window, "aCopy")->isEnabled());
    QVERIFY(action(&window, "aHome")->isEnabled());
    QVERIFY(action(&window, "aToggleView")->isCheckable());
    QVERIFY(action(&window, "aToggleView")->isChecked());
    QVERIFY(window.isFullView());
    // With openLinks off, QTextBrowser does not follow a click itself, which leaves links to the
    // viewer's own handling.
    QVERIFY(!viewer(&window)->openLinks());
    QCOMPARE(viewer(&window)->tabStopDistance(), 40.0);
    // In a dialog an auto-default button takes the Return key pressed in a line edit. Return in
    // the find field would then close the window or change the topic.
    QVERIFY(!child<QDialogButtonBox>(&window, "dbbButtons")->button(QDialogButtonBox::Close)->autoDefault());
    QVERIFY(!child<QPushButton>(&window, "pbPreviousTopic")->autoDefault());

    // The window is never shown here, so isVisible() would be false for everything. isHidden()
    // tells whether the bar itself was hidden.
    QVERIFY(child<QWidget>(&window, "wFind")->isHidden());
    auto *wrapped = child<QLabel>(&window, "lFind");
    QVERIFY(wrapped->isHidden());
    QVERIFY(wrapped->autoFillBackground());
    const QPalette palette = wrapped->palette();
    // The colour is set per group: red whether or not the window is active, and grey only when the
    // label is disabled.
    QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 12));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), QColor(255, 0, 12));
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(127, 127, 127));
}

void TestHelpWindow::tabsRebuilt()
{
    HelpWindow window(collection->collectionFile(), nullptr);
    auto *tabs = child<QTabWidget>(&window, "twDocks");
    auto titles = [tabs] {
        QStringList list;
        for (int i = 0; i < tabs->count(); ++i)
            list << tabs->tabText(i);
        return list;
    };
    QCOMPARE(titles(), QStringList({ "Summary", "Index", "Search" }));
    auto *filter = tabs->widget(1)->findChild<QLineEdit *>();
    QVERIFY(filter);
    QCOMPARE(tabs->widget(1)->findChild<QLabel *>()->text(), QStringLiteral("Look for :"));
    // Leaves a trace in the index page, so the empty field checked further down proves that the
    // page was made anew.
    filter->setText(QStringLiteral("pub"));

    // Becomes null the moment the engine is destroyed. No event loop runs before the check, so a
    // deletion put off until later would fail it.
    QPointer<QHelpEngine> first = engine(&window);
    window.setCollectionFile(collection->collectionFile());
    QVERIFY(first.isNull());
    QCOMPARE(titles(), QStringList({ "Summary", "Index", "Search" }));
    // The old engine must not stay behind as a second child, or findChild() could return the wrong
    // one.
    QCOMPARE(window.findChildren<QHelpEngine *>().size(), 1);
    QCOMPARE(tabs->widget(1)->findChild<QLineEdit *>()->text(), QString());
    QCOMPARE(window.customFilters(), QStringList({ English, French }));
}

// A window on a file that does not exist still gets an engine, but one without a collection: no
// filters, no contents, no index and an empty page.
void TestHelpWindow::missingCollection()
{
    HelpWindow window(collection->folder() + QStringLiteral("/none.qhc"), nullptr);
    // Looked at after the window was built, because opening a missing collection must not create
    // it.
    QVERIFY(!QFileInfo::exists(collection->folder() + QStringLiteral("/none.qhc")));
    QCOMPARE(engine(&window)->collectionFile(), QString());
    QCOMPARE(window.customFilters(), QStringList());
    QCOMPARE(window.currentFilter(), QString());
    // There is no signal to wait for when nothing is expected, so a late build gets a fixed time
    // to show itself.
    QTest::qWait(100);
    QCOMPARE(engine(&window)->contentModel()->rowCount(), 0);
    QCOMPARE(engine(&window)->indexModel()->rowCount(), 0);
    // No home: the page stays empty.
    QTest::ignoreMessage(QtWarningMsg, "QTextBrowser: No document for /");
    window.showHome();
    QVERIFY(viewer(&window)->toPlainText().isEmpty());
}

// Follows the window through two rebuilds. The first shows the manual's home page. The second
// shows the page last asked for through showHelp(), not the one the viewer had moved on to by
// itself.
void TestHelpWindow::filters()
{
    HelpWindow window(collection->collectionFile(), nullptr);
    QCOMPARE(window.customFilters(), QStringList({ English, French }));
    // Watches from before the filter changes. The content model stays the same object across
    // filters, so this spy serves both rebuilds.
    QSignalSpy built(engine(&window)->contentModel(), &QHelpContentModel::contentsCreated);
    window.setCurrentFilter(French);
    QCOMPARE(window.currentFilter(), French);
    QTRY_COMPARE(viewer(&window)->source(), frenchPage(QStringLiteral("index.html")));
    QHelpContentModel *contents = engine(&window)->contentModel();
    QCOMPARE(contents->rowCount(), 1);
    QCOMPARE(contents->contentItemAt(contents->index(0, 0))->title(), QStringLiteral("Bienvenue"));
    QVERIFY(engine(&window)->contentWidget()->isExpanded(contents->index(0, 0)));
    // The home page is where the history begins; the empty page before it must not be reachable.
    QVERIFY(!viewer(&window)->isBackwardAvailable());

    // Each rebuild shows the page asked for last, and back starts again from it.
    window.showHelp(frenchPage(QStringLiteral("other.html")));
    // Goes past the window straight to the viewer, as a followed link does. That moves the page
    // but not the address remembered for the next rebuild.
    viewer(&window)->setSource(frenchPage(QStringLiteral("publish.html")));
    QVERIFY(viewer(&window)->isBackwardAvailable());
    // Drops the signals of the first build, so the wait below ends only with the English one.
    built.clear();
    window.setCurrentFilter(English);
    QTRY_VERIFY(!built.isEmpty());
    QCOMPARE(contents->rowCount(), 1);
    QCOMPARE(contents->contentItemAt(contents->index(0, 0))->title(), QStringLiteral("Welcome"));
    // The remembered address is a full one into the French manual, so it is shown again even
    // though the filter is now English.
    QTRY_COMPARE(viewer(&window)->source(), frenchPage(QStringLiteral("other.html")));
    QVERIFY(!viewer(&window)->isBackwardAvailable());
    QVERIFY(!action(&window, "aPrevious")->isEnabled());
}

void TestHelpWindow::emptyFilterShowsNothing()
{
    // A fresh collection has no current filter: its contents are built, but no page is shown.
    HelpWindow window(collection->collectionFile(), nullptr);
    QCOMPARE(window.currentFilter(), QString());
    QSignalSpy built(engine(&window)->contentModel(), &QHelpContentModel::contentsCreated);
    // The contents may be finished before the spy is connected, in which case no signal comes. The
    // row count covers that case.
    QTRY_VERIFY(!built.isEmpty() || engine(&window)->contentModel()->rowCount() > 0);
    // A page shown by mistake would come with or after the signal, so it gets a moment to appear.
    QTest::qWait(50);
    QCOMPARE(viewer(&window)->source(), QUrl());
    QVERIFY(viewer(&window)->toPlainText().isEmpty());
}

// A relative address has no page to be resolved against while the contents are still being built.
// The window has to keep it and open it when they are ready.
void TestHelpWindow::relativePageWhileContentsAreBuilt()
{
    HelpWindow window(collection->collectionFile(), nullptr);
    window.setCurrentFilter(French);
    window.showHelp(QUrl(QStringLiteral("other.html")));
    // Still empty right after the call: the request waits and nothing is opened under a half-made
    // address.
    QCOMPARE(viewer(&window)->source(), QUrl());
    QTRY_COMPARE(viewer(&window)->source(), frenchPage(QStringLiteral("other.html")));
    QVERIFY(viewer(&window)->toPlainText().contains(QStringLiteral("Un caf\u00e9")));
    // The kept page is the first one in the history. If home had been shown on the way, it could
    // be gone back to.
    QVERIFY(!viewer(&window)->isBackwardAvailable());
    QVERIFY(!action(&window, "aPrevious")->isEnabled());
    QVERIFY(engine(&window)->contentWidget()->isExpanded(engine(&window)->contentModel()->index(0, 0)));
}

void TestHelpWindow::views()
{
    auto window = frenchWindow();
    // The compile action is visible only with an existing source folder; without this line the
    // lists below would lack it.
    window->setSourceFolder(collection->folder());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *tabs = child<QTabWidget>(window.get(), "twDocks");
    auto *splitter = child<QSplitter>(window.get(), "splitter");
    auto *toggle = action(window.get(), "aToggleView");
    // Names of the visible entries in bar order. Separators are included, so one left over between
    // hidden actions would show up.
    auto shownActions = [&] {
        QStringList names;
        const QList<QAction *> actions = child<QToolBar>(window.get(), "toolBar")->actions();
        for (QAction *act : actions) {
            if (act->isVisible())
                names << (act->isSeparator() ? QStringLiteral("|") : act->objectName());
        }
        return names;
    };
    // Showing the window replaces the 654 by 480 it had when it was built. The frame is measured,
    // with title bar and borders.
    QCOMPARE(window->frameGeometry().size(), QSize(850, 540));
    QVERIFY(leftPaneIsFull(splitter));

    // The address is relative again, but now a page is shown, so it can be resolved and opened at
    // once.
    window->showMinimalHelp(QUrl(QStringLiteral("publish.html")));
    QVERIFY(!window->isFullView());
    QVERIFY(!toggle->isChecked());
    QVERIFY(tabs->isHidden());
    QCOMPARE(shownActions(), QStringList({ "aPrevious", "aNext", "aFind", "aCompile", "aToggleView" }));
    QCOMPARE(window->frameGeometry().size(), QSize(850, 540));
    // The splitter gives up the hidden pane when the layout runs again, which may be after the
    // call returns.
    QTRY_COMPARE(splitter->sizes().value(0), 0);
    QCOMPARE(viewer(window.get())->source(), frenchPage(QStringLiteral("publish.html")));

    // A size the user chose goes at the next switch.
    window->resize(500, 300);
    // The same checks in the other direction. The frame is back at 850 by 540 although the window
    // had just been made smaller.
    window->showHelp(QUrl(QStringLiteral("upload.html")));
    QVERIFY(window->isFullView());
    QVERIFY(toggle->isChecked());
    QVERIFY(tabs->isVisible());
    QCOMPARE(shownActions().size(), 13);
    QCOMPARE(window->frameGeometry().size(), QSize(850, 540));
    QVERIFY(leftPaneIsFull(splitter));
    QCOMPARE(viewer(window.get())->source(), frenchPage(QStringLiteral("upload.html")));

    // From code, twice: the same minimal end state as one click.
    window->setFullView(false);
    // The second call asks for the state already reached. Were it treated as a switch, the full
    // view would come back.
    window->setFullView(false);
    QVERIFY(!window->isFullView());
    QVERIFY(!toggle->isChecked());
    QVERIFY(tabs->isHidden());
    QCOMPARE(shownActions(), QStringList({ "aPrevious", "aNext", "aFind", "aCompile", "aToggleView" }));
    // Through the action the view does switch, from minimal back to full, so the checked state and
    // the view have to be in step here.
    toggle->trigger();
    QVERIFY(window->isFullView());
    QVERIFY(tabs->isVisible());
}

void TestHelpWindow::sourceAndOutputFolders()
{
    HelpWindow window(collection->collectionFile(), nullptr);
    auto *compile = action(&window, "aCompile");
    window.setSourceFolder(collection->folder());
    QCOMPARE(window.sourceFolder(), collection->folder());
    QVERIFY(compile->isVisible());

    const QString missing = collection->folder() + QStringLiteral("/dochelpx/");
    // A folder that does not exist and no folder at all are treated alike. The two triggers go to
    // the minimal view and back, because switching views sets which actions are visible and must
    // not bring this one back.
    for (const QString &folder : { missing, QString() }) {
        window.setSourceFolder(folder);
        QVERIFY(!compile->isVisible());
        action(&window, "aToggleView")->trigger();
        QVERIFY(!compile->isVisible());
        action(&window, "aToggleView")->trigger();
        QVERIFY(window.isFullView());
        QVERIFY(!compile->isVisible());
    }

    // The path leads through ".." on purpose. outputFolder() returns it exactly as given, while
    // the folder itself has been made at datas/doc.
    const QString output = collection->folder() + QStringLiteral("/datas/products/../doc/");
    window.setOutputFolder(output);
    QCOMPARE(window.outputFolder(), output);
    QVERIFY(QFileInfo(collection->folder() + QStringLiteral("/datas/doc")).isDir());
}

// Runs the whole compile action: a help file for each language that has a manual, then the
// collection from them, then the window reopened on the result.
void TestHelpWindow::compileRebuildsAndReopens()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorvastelle"));
    ManualTree tree;
    const QString output = tree.path(QStringLiteral("datas/doc/"));
    HelpWindow window(collection->collectionFile(), nullptr);
    window.setSourceFolder(tree.root());
    window.setOutputFolder(output);
    // The language list is global to the process. It is put back right after the run and before
    // the first check, as a failing check would leave the function and pass the changed list on to
    // later tests.
    const QStringList languages = Translations::languages();
    // No manual in German: skipped without a word.
    Translations::setLanguages({ QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de") });
    // The window notes the pages it shows; the run itself stays silent.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Can't|don't|Erreur")));
    action(&window, "aCompile")->trigger();
    Translations::setLanguages(languages);

    // Cleaned because the recorded calls name their folder without a slash at the end.
    const QString work = QDir::cleanPath(tree.workFolder());
    // The order counts: one run per language in list order, then the collection, which needs those
    // files. Each entry is the working folder followed by the arguments. There is none for German.
    QCOMPARE(tree.calls(), QStringList({ work + " ./manual.qhp -o ../generated/en.qch",
                                         work + " ./manual.qhp -o ../generated/fr.qch",
                                         QDir::cleanPath(tree.generatedFolder()) + " manual.qhcp -o manual.qhc" }));
    // Only the finished files arrive in the output folder; the project files stay in the generated
    // folder.
    QCOMPARE(QDir(output).entryList(QDir::Files, QDir::Name), QStringList({ "en.qch", "fr.qch", "manual.qhc" }));
    // The window now works on the new collection and no longer on the one it was opened with.
    QCOMPARE(engine(&window)->collectionFile(), output + QStringLiteral("/manual.qhc"));
    QCOMPARE(child<QTabWidget>(&window, "twDocks")->count(), 3);
    QStringList filters = window.customFilters();
    // Sorted because only the set of filters matters here, not their order.
    filters.sort();
    QCOMPARE(filters, QStringList({ "quorvastelle en", "quorvastelle fr" }));
    window.setCurrentFilter(QStringLiteral("quorvastelle fr"));
    // Showing a page proves that the rebuilt collection can be read, which its file name alone
    // would not.
    QTRY_COMPARE(viewer(&window)->source(), QUrl(QStringLiteral("qthelp://quorvastelle.test.fr/doc/welcome.html")));
}

// The first language fails, so the French one is not tried and no collection is made. The window
// keeps the collection it had.
void TestHelpWindow::compileStopsAtTheFirstLanguage()
{
    ManualTree tree;
    // Makes the run that writes en.qch fail; English is first in the list below.
    tree.failFor(QStringLiteral("en.qch"));
    HelpWindow window(collection->collectionFile(), nullptr);
    window.setSourceFolder(tree.root());
    window.setOutputFolder(tree.path(QStringLiteral("datas/doc/")));
    const QStringList languages = Translations::languages();
    Translations::setLanguages({ QStringLiteral("en"), QStringLiteral("fr") });
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Can't generate help file from \"%1en/\"").arg(tree.root())));
    // The pattern matches any warning with text in it. The one announced above with
    // ignoreMessage() is exempt, so exactly that message is allowed and it has to appear.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    action(&window, "aCompile")->trigger();
    Translations::setLanguages(languages);

    // One call, the failed one. French would have been the second and the collection the third.
    QCOMPARE(tree.calls().size(), 1);
    // The collection's project file is not even written, and the output folder checked next stays
    // empty.
    QVERIFY(!QFile::exists(tree.generatedFolder() + QStringLiteral("manual.qhcp")));
    QVERIFY(QDir(tree.path(QStringLiteral("datas/doc"))).isEmpty());
    // Neither closed nor replaced: the old collection still answers with its two filters.
    QCOMPARE(engine(&window)->collectionFile(), collection->collectionFile());
    QCOMPARE(window.customFilters().size(), 2);
    QVERIFY(window.customFilters().contains(French));
}

// Checks both directions: a page set in the window selects its entry in the contents, and an entry
// pressed in the contents opens its page. The two topic buttons depend on the neighbours of the
// selected entry.
void TestHelpWindow::contentsFollowThePage()
{
    auto window = frenchWindow();
    QHelpContentWidget *contents = engine(window.get())->contentWidget();
    auto *previous = child<QPushButton>(window.get(), "pbPreviousTopic");
    auto *next = child<QPushButton>(window.get(), "pbNextTopic");
    // Empty when no entry is current. A page title is never empty here, so the two cannot be
    // confused.
    auto currentTitle = [&] {
        QHelpContentItem *item = engine(window.get())->contentModel()->contentItemAt(contents->currentIndex());
        return item ? item->title() : QString();
    };
    QCOMPARE(currentTitle(), QStringLiteral("Bienvenue"));
    // The first page is the only entry on the top level, so it has no neighbour on either side.
    QVERIFY(!previous->isEnabled());
    QVERIFY(!next->isEnabled());

    // The second of three entries below the first page, with other.html before it and upload.html
    // after it.
    window->setSource(frenchPage(QStringLiteral("publish.html")));
    QCOMPARE(currentTitle(), QStringLiteral("Publier un site"));
    QVERIFY(contents->selectionModel()->isSelected(contents->currentIndex()));
    QVERIFY(previous->isEnabled());
    QVERIFY(next->isEnabled());

    // Not in the contents: nothing selected, no topic to step to.
    window->setSource(frenchPage(QStringLiteral("hidden.html")));
    QVERIFY(!contents->currentIndex().isValid());
    QVERIFY(!contents->selectionModel()->hasSelection());
    QVERIFY(!previous->isEnabled());
    QVERIFY(!next->isEnabled());
    // A click on a disabled button does nothing, and the page has to stay.
    next->click();
    QCOMPARE(viewer(window.get())->source(), frenchPage(QStringLiteral("hidden.html")));

    // A press in the tree shows its topic.
    const QModelIndex first = engine(window.get())->contentModel()->index(0, 0);
    // Row 2 below the first entry is its third child, upload.html.
    const QModelIndex upload = engine(window.get())->contentModel()->index(2, 0, first);
    // Raises the tree's own signal, so no mouse position inside the widget has to be worked out.
    emit contents->pressed(upload);
    QCOMPARE(viewer(window.get())->source(), frenchPage(QStringLiteral("upload.html")));
    QCOMPARE(currentTitle(), QStringLiteral("Envoyer les fichiers"));
}

// Stepping stays on one level. Below index.html the order is other.html, publish.html,
// upload.html, and a step beyond either end, up to the parent or down to a child leaves the page
// alone. Rows where start and shown are equal are those without a step.
void TestHelpWindow::topicStepping_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("shown");

    QTest::newRow("next sibling") << "other.html" << true << "publish.html";
    QTest::newRow("previous sibling") << "upload.html" << false << "publish.html";
    QTest::newRow("last: next does nothing") << "upload.html" << true << "upload.html";
    QTest::newRow("first: previous does nothing, no climb") << "other.html" << false << "other.html";
    QTest::newRow("top level: no descent") << "index.html" << true << "index.html";
}

void TestHelpWindow::topicStepping()
{
    QFETCH(QString, start);
    QFETCH(bool, forward);
    QFETCH(QString, shown);

    auto window = frenchWindow();
    window->setSource(frenchPage(start));
    auto *button = child<QPushButton>(window.get(), forward ? "pbNextTopic" : "pbPreviousTopic");
    // The button is enabled exactly when there is a topic to go to, which the row expresses by a
    // different target.
    QCOMPARE(button->isEnabled(), start != shown);
    // A disabled button cannot be clicked; its slot is reached the way a click would be.
    QMetaObject::invokeMethod(window.get(), forward ? "on_pbNextTopic_clicked" : "on_pbPreviousTopic_clicked");
    QCOMPARE(viewer(window.get())->source(), frenchPage(shown));
    QHelpContentWidget *contents = engine(window.get())->contentWidget();
    // The selected entry has to move along with the page, or the next step would start from the
    // wrong topic.
    QCOMPARE(engine(window.get())->contentModel()->contentItemAt(contents->currentIndex())->url(), frenchPage(shown));
}

// Follows the one shared window through its life: made on the first call, returned by later ones,
// hidden when closed and forgotten once deleted. A window built directly stays apart from it.
void TestHelpWindow::sharedInstance()
{
    QVERIFY(!HelpWindow::isOpen());
    HelpWindow own(collection->collectionFile(), nullptr);
    QVERIFY(!HelpWindow::isOpen());

    QWidget parent;
    HelpWindow *shared = HelpWindow::instance(collection->collectionFile(), &parent);
    QVERIFY(shared);
    QVERIFY(shared != &own);
    QVERIFY(HelpWindow::isOpen());
    QCOMPARE(shared->parentWidget(), &parent);
    // The second call names another collection and no parent. Both are ignored, so the first
    // caller decides what the shared window works on.
    QCOMPARE(HelpWindow::instance(QStringLiteral("other.qhc"), nullptr), shared);
    QCOMPARE(shared->parentWidget(), &parent);
    QCOMPARE(engine(shared)->collectionFile(), collection->collectionFile());

    // Closing only hides it.
    shared->show();
    QVERIFY(QTest::qWaitForWindowExposed(shared));
    child<QDialogButtonBox>(shared, "dbbButtons")->button(QDialogButtonBox::Close)->click();
    QVERIFY(shared->isHidden());
    QVERIFY(HelpWindow::isOpen());

    // Deleting has to clear the stored pointer; otherwise isOpen() would stay true and the next
    // call would return a dead window.
    delete shared;
    QVERIFY(!HelpWindow::isOpen());
    // Made without a parent, so nothing else owns this one; cleanup() deletes it.
    HelpWindow *again = HelpWindow::instance(collection->collectionFile(), nullptr);
    QVERIFY(again);
    QVERIFY(HelpWindow::isOpen());
    QCOMPARE(again->parentWidget(), nullptr);
}

// Topics are given in short form. "other#part" becomes other.html#part, with the extension put in
// front of the anchor, and is resolved against the page shown.
void TestHelpWindow::minimalTopic()
{
    // The number of top-level widgets shows that the refused call did not create a window of any
    // kind.
    const int windows = QApplication::topLevelWidgets().size();
    QVERIFY(!HelpWindow::showMinimalTopic(QStringLiteral("other#part")));
    QVERIFY(!HelpWindow::isOpen());
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);

    HelpWindow *shared = HelpWindow::instance(collection->collectionFile(), nullptr);
    shared->setCurrentFilter(French);
    QTRY_COMPARE(viewer(shared)->source(), frenchPage(QStringLiteral("index.html")));
    // Works on the window that exists and also switches it to the minimal view.
    QVERIFY(HelpWindow::showMinimalTopic(QStringLiteral("other#part")));
    QVERIFY(!shared->isFullView());
    QVERIFY(!action(shared, "aToggleView")->isChecked());
    QCOMPARE(viewer(shared)->source(), frenchPage(QStringLiteral("other.html#part")));
}

void TestHelpWindow::indexNarrowsAndShows()
{
    auto window = frenchWindow();
    QHelpIndexModel *keywords = engine(window.get())->indexModel();
    // The index is filled in the background, so its two keywords may arrive after the first page.
    QTRY_COMPARE(keywords->rowCount(), 2);
    auto *tabs = child<QTabWidget>(window.get(), "twDocks");
    auto *filter = tabs->widget(1)->findChild<QLineEdit *>();
    // Typed key by key like a user would. "wel" fits "welcome" but not "publishing", which leaves
    // one row.
    QTest::keyClicks(filter, QStringLiteral("wel"));
    QTRY_COMPARE(keywords->rowCount(), 1);
    QCOMPARE(keywords->data(keywords->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("welcome"));

    // The keyword leads to the first page, which is already shown. Leaving it first makes sure the
    // last check sees a real change.
    window->setSource(frenchPage(QStringLiteral("other.html")));
    QHelpIndexWidget *index = engine(window.get())->indexWidget();
    index->setCurrentIndex(keywords->index(0, 0));
    // Does what Return on the selected keyword does.
    index->activateCurrentItem();
    QCOMPARE(viewer(window.get())->source(), frenchPage(QStringLiteral("index.html")));
}

void TestHelpWindow::indexKeywordWithSeveralTopics_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown");

    QTest::newRow("display") << int(QDialog::Accepted) << "upload.html";
    QTest::newRow("close") << int(QDialog::Rejected) << "other.html";
}

// A keyword with two topics opens a dialog to choose from. Accepting it opens the chosen page, and
// rejecting it leaves the page as it was.
void TestHelpWindow::indexKeywordWithSeveralTopics()
{
    QFETCH(int, answer);
    QFETCH(QString, shown);

    auto window = frenchWindow();
    window->setSource(frenchPage(QStringLiteral("other.html")));
    QHelpIndexModel *keywords = engine(window.get())->indexModel();
    QTRY_COMPARE(keywords->rowCount(), 2);

    // Filled by the callback while the dialog is open and compared after it has closed. They are
    // declared before the answers object, so they outlive it.
    QStringList offered;
    QString title;
    // Runs inside activateCurrentItem(), which returns only when the dialog is done. The returned
    // value becomes the dialog's result.
    ModalAnswers answers([&](QDialog *dialog) {
        title = dialog->windowTitle();
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lwTopics"));
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        // A row is chosen even when the dialog is then rejected, so the close row proves that the
        // choice alone opens nothing.
        list->setCurrentRow(0);
        return answer;
    });
    QHelpIndexWidget *index = engine(window.get())->indexWidget();
    index->setCurrentIndex(keywords->index(0, 0));
    QCOMPARE(keywords->data(index->currentIndex(), Qt::DisplayRole).toString(), QStringLiteral("publishing"));
    // The keyword is activated with both of its topics still to choose from; the first listed
    // title, "Envoyer les fichiers", belongs to upload.html.
    index->activateCurrentItem();
    QCOMPARE(title, QStringLiteral("Choose Topic"));
    QCOMPARE(offered, QStringList({ "Envoyer les fichiers", "Publier un site" }));
    QCOMPARE(viewer(window.get())->source(), frenchPage(shown));
}

// A word without a star gets one at its end, so "fich" also finds "fichiers". A word that has a
// star anywhere is passed on unchanged, and spare blanks between words go. An empty last column
// means that no page is found.
void TestHelpWindow::searchMatchesPrefixes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("found");

    QTest::newRow("plain word finds longer words") << "fich" << "fich*" << "upload.html";
    QTest::newRow("own star kept") << "caf*" << "caf*" << "other.html";
    QTest::newRow("star inside kept") << "ca*e" << "ca*e" << "";
    QTest::newRow("each word") << "  Envoyer   fich " << "Envoyer* fich*" << "upload.html";
}

void TestHelpWindow::searchMatchesPrefixes()
{
    QFETCH(QString, typed);
    QFETCH(QString, searched);
    QFETCH(QString, found);

    auto window = std::make_unique<HelpWindow>(collection->collectionFile(), nullptr);
    QHelpSearchEngine *search = engine(window.get())->searchEngine();
    // Both spies are set up before the filter changes, so the starts and finishes they count can
    // be compared.
    QSignalSpy indexing(search, &QHelpSearchEngine::indexingStarted);
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    window->setCurrentFilter(French);
    // The engine may index more than once after its set-up: wait until it stays quiet.
    do {
        // Ready means at least one run, and as many runs finished as started. The loop condition
        // then waits a second for another start and goes round again if one comes. Searching
        // during indexing could miss pages.
        QTRY_VERIFY_WITH_TIMEOUT(!indexed.isEmpty() && indexed.size() == indexing.size(), 20000);
    } while (indexing.wait(1000));

    QList<Qt::CursorShape> cursorWhileSearching;
    // The cursor has to be read at this moment, because it is changed only while the search runs.
    // The arrow is noted if there is no override, which makes the comparison below fail.
    connect(search, &QHelpSearchEngine::searchingStarted, this, [&] {
        cursorWhileSearching << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                                : Qt::ArrowCursor);
    });
    QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
    auto *line = search->queryWidget()->findChild<QLineEdit *>();
    QTest::keyClicks(line, typed);
    // Return in the field starts the search, as the search button is hidden; searchPage() checks
    // that.
    QTest::keyClick(line, Qt::Key_Return);
    // The long limit only matters when something is broken. Normally the wait ends with the
    // signal.
    QVERIFY(finished.wait(120000));
    // What the engine was really asked, with the stars added.
    QCOMPARE(search->searchInput(), searched);
    // One entry also means one search: a Return handled twice would leave two.
    QCOMPARE(cursorWhileSearching, QList<Qt::CursorShape>{ Qt::WaitCursor });
    // No override is left, so the wait cursor was taken back as often as it was set.
    QCOMPARE(QApplication::overrideCursor(), nullptr);

    QStringList pages;
    const QList<QHelpSearchResult> results = search->searchResults(0, search->searchResultCount());
    for (const QHelpSearchResult &result : results)
        pages << result.url().fileName();
    // The whole list is compared, so an extra page found by mistake fails as well.
    QCOMPARE(pages, found.isEmpty() ? QStringList() : QStringList{ found });
    if (!found.isEmpty()) {
        // Raises the signal of a clicked result; the page view has to open its address.
        emit search->resultWidget()->requestShowLink(results.first().url());
        QCOMPARE(viewer(window.get())->source(), frenchPage(found));
    }
}

// Of the engine's own search form only the line edit is kept, and the rest is hidden. The second
// round runs after the collection was set again, which builds a new form that has to be trimmed in
// the same way.
void TestHelpWindow::searchPage()
{
    HelpWindow window(collection->collectionFile(), nullptr);
    for (int round = 0; round < 2; ++round) {
        // Fetched inside the loop, since the pages and the engine of the first round no longer
        // exist in the second.
        auto *tabs = child<QTabWidget>(&window, "twDocks");
        QWidget *page = tabs->widget(2);
        QHelpSearchQueryWidget *query = engine(&window)->searchEngine()->queryWidget();
        QCOMPARE(query->parentWidget(), page);
        // The line edit and its clear button (shown by the line edit once it holds text) stay.
        const QList<QWidget *> parts = query->findChildren<QWidget *>();
        QVERIFY(parts.size() > 3);
        auto *line = query->findChild<QLineEdit *>();
        // The positions follow the order in which the form creates its parts: the line edit at 1
        // and its clear button at 2. The window tells what to keep from what to hide, so a changed
        // order should fail here with a clear place.
        QCOMPARE(parts.indexOf(line), 1);
        QCOMPARE(parts.at(2)->parentWidget(), line);
        QList<int> hidden;
        for (int i = 0; i < parts.size(); ++i) {
            if (parts.at(i)->isHidden())
                hidden << i;
        }
        // All but the line edit. The clear button counts as hidden too while the field is empty.
        QCOMPARE(hidden.size(), parts.size() - 1);
        QVERIFY(!hidden.contains(1));
        // With text in the field the button has to come back. Had the window hidden it for good,
        // this would fail.
        line->setText(QStringLiteral("x"));
        QVERIFY(!parts.at(2)->isHidden());
        window.setCollectionFile(collection->collectionFile());
    }
}

// Replaces the page by a small text with known positions and puts the cursor at its start, so the
// expected numbers in the find tests can be counted by hand.
void TestHelpWindow::findIn(HelpWindow *window, const QString &html)
{
    viewer(window)->setHtml(html);
    viewer(window)->moveCursor(QTextCursor::Start);
}

// The search runs again at each letter but starts from the current match, not after it. In "alpine
// alpha alphabet" the words begin at 0, 7 and 13.
void TestHelpWindow::findWhileTyping()
{
    HelpWindow window(collection->collectionFile(), nullptr);
    findIn(&window, QStringLiteral("<p>alpine alpha alphabet</p>"));
    auto *field = child<QLineEdit>(&window, "leFind");
    QList<int> starts;
    // Letter by letter, noting the position each time; setting the text at once would hide the
    // steps between.
    for (const QChar letter : QStringLiteral("alph")) {
        QTest::keyClicks(field, QString(letter));
        starts << selectionStart(&window);
    }
    // "alp" first fits the alpine; the grown "alph" moves on to the next match.
    QCOMPARE(starts, QList<int>({ 0, 0, 0, 7 }));
    QCOMPARE(selected(&window), QStringLiteral("alph"));
    // "alpha" still fits the word at 7, and only the b moves the match on to 13.
    QTest::keyClicks(field, QStringLiteral("ab"));
    QCOMPARE(selectionStart(&window), 13);
    QCOMPARE(selected(&window), QStringLiteral("alphab"));
    // Typing alone opened the bar, and moving forward through the page is not a wrap.
    QVERIFY(!child<QWidget>(&window, "wFind")->isHidden());
    QVERIFY(child<QLabel>(&window, "lFind")->isHidden());
}

void TestHelpWindow::findSteps_data()
{
    // The lists hold one entry per key press: the position reached and whether the notice shows
    // after it.
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QList<int>>("starts");
    QTest::addColumn<QList<bool>>("wrapped");

    // Matches of "one" start at 0, 8 and 16; typing selects the first.
    QTest::newRow("F3") << true << QList<int>({ 8, 16, 0, 8 }) << QList<bool>({ false, false, true, false });
    // Nothing lies before the match at 0, so the first step backwards wraps to 16. The notice goes
    // away at 8 and 0 and returns with the second wrap.
    QTest::newRow("Shift+F3") << false << QList<int>({ 16, 8, 0, 16 }) << QList<bool>({ true, false, false, true });
}

void TestHelpWindow::findSteps()
{
    QFETCH(bool, forward);
    QFETCH(QList<int>, starts);
    QFETCH(QList<bool>, wrapped);

    HelpWindow window(collection->collectionFile(), nullptr);
    window.show();
    // Shortcuts work only in the active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    findIn(&window, QStringLiteral("<p>one two one two one</p>"));
    QTest::keyClicks(child<QLineEdit>(&window, "leFind"), QStringLiteral("one"));
    QCOMPARE(selectionStart(&window), 0);
    QList<int> reached;
    QList<bool> labels;
    for (int i = 0; i < starts.size(); ++i) {
        // The shortcut clicks its button a moment later, as a click the user sees.
        QSignalSpy clicked(child<QToolButton>(&window, forward ? "tbFindNext" : "tbFindPrevious"),
                           &QAbstractButton::clicked);
        // Sent to the window and not to the button, so the shortcut itself is part of the test.
        QTest::keyClick(&window, Qt::Key_F3, forward ? Qt::NoModifier : Qt::ShiftModifier);
        QVERIFY(clicked.wait(120000));
        reached << selectionStart(&window);
        // Read after each step, because a notice that stayed on after an ordinary step would be
        // wrong as well.
        labels << !child<QLabel>(&window, "lFind")->isHidden();
    }
    QCOMPARE(reached, starts);
    QCOMPARE(labels, wrapped);
    QCOMPARE(selected(&window), QStringLiteral("one"));
}

// The text is "beta, alpine Alpine", with words at 0, 6 and 13. A start of -1 means that nothing
// may be found.
void TestHelpWindow::findOptions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<int>("start");

    QTest::newRow("inside a word") << "alp" << false << false << 6;
    QTest::newRow("whole words: not inside a word") << "alp" << false << true << -1;
    QTest::newRow("whole words: the word") << "beta" << false << true << 0;
    QTest::newRow("any case") << "BETA" << false << false << 0;
    QTest::newRow("case sensitive: other case") << "BETA" << true << false << -1;
    // Matching case skips the alpine at 6 and reaches the capital one at 13.
    QTest::newRow("case sensitive: same case") << "Alpine" << true << false << 13;
}

void TestHelpWindow::findOptions()
{
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, wholeWords);
    QFETCH(int, start);

    HelpWindow window(collection->collectionFile(), nullptr);
    findIn(&window, QStringLiteral("<p>beta, alpine Alpine</p>"));
    // The options are set before the text, since setting the text is what starts the search.
    child<QCheckBox>(&window, "cbFindCaseSensitive")->setChecked(caseSensitive);
    child<QCheckBox>(&window, "cbFindWholeWords")->setChecked(wholeWords);
    auto *field = child<QLineEdit>(&window, "leFind");
    field->setText(text);
    if (start < 0) {
        // Checked through the selection, as a position of 0 would look the same as a match at the
        // start.
        QVERIFY(!viewer(&window)->textCursor().hasSelection());
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(255, 102, 102));
    } else {
        QCOMPARE(selectionStart(&window), start);
        // Only the length is compared, because the match may differ in case: "BETA" selects
        // "beta".
        QCOMPARE(selected(&window).size(), text.size());
        QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    }
    // Not finding anything is shown by the red field alone and must not be announced as a wrapped
    // search.
    QVERIFY(child<QLabel>(&window, "lFind")->isHidden());
}

// Follows the field through found, absent, found again and empty. The state of one search must not
// stick to the next, neither the red colour nor the lost selection.
void TestHelpWindow::findAbsentThenFound()
{
    HelpWindow window(collection->collectionFile(), nullptr);
    findIn(&window, QStringLiteral("<p>one two three</p>"));
    auto *field = child<QLineEdit>(&window, "leFind");
    field->setText(QStringLiteral("two"));
    QCOMPARE(selected(&window), QStringLiteral("two"));

    // Gone: the page loses its selection and the field turns red, with no wrapped notice.
    QTest::keyClicks(field, QStringLiteral("x"));
    QVERIFY(!viewer(&window)->textCursor().hasSelection());
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(255, 102, 102));
    QVERIFY(child<QLabel>(&window, "lFind")->isHidden());

    // Back to "two" after the failed search: it is found again although the page had no selection
    // left to start from.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(selected(&window), QStringLiteral("two"));
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));

    // An empty text only drops the selection.
    field->clear();
    QVERIFY(!viewer(&window)->textCursor().hasSelection());
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
}

void TestHelpWindow::findBarShortcutsAndClose()
{
    auto window = frenchWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *bar = child<QWidget>(window.get(), "wFind");
    auto *field = child<QLineEdit>(window.get(), "leFind");
    QVERIFY(bar->isHidden());
    // Focus starts on the page, so the field can only have it later because Ctrl+F moved it there.
    viewer(window.get())->setFocus();
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QTRY_VERIFY(field->hasFocus());

    QTest::keyClicks(field, QStringLiteral("page"));
    QCOMPARE(selected(window.get()).toLower(), QStringLiteral("page"));
    // Return in the field must not close the window or lose the match; a match of the same word is
    // still selected afterwards.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(selected(window.get()).toLower(), QStringLiteral("page"));
    const int start = selectionStart(window.get());

    // Closing hides the bar only. The match stays selected at the same place.
    child<QToolButton>(window.get(), "tbFindClose")->click();
    QVERIFY(bar->isHidden());
    QCOMPARE(selectionStart(window.get()), start);
    QCOMPARE(selected(window.get()).toLower(), QStringLiteral("page"));

    // Any search brings the bar back.
    QMetaObject::invokeMethod(window.get(), "findNext");
    // The slot was called by name through the meta-object, with the bar closed, and has to open it
    // again by itself.
    QVERIFY(bar->isVisible());
}

void TestHelpWindow::print_data()
{
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("accept");

    QTest::newRow("accepted") << false << true;
    QTest::newRow("accepted with a selection") << true << true;
    QTest::newRow("cancelled") << false << false;
}

// The callback looks at the print dialog, sends the output to a PDF file and accepts or cancels.
// The text of that file then shows what was really printed.
void TestHelpWindow::print()
{
    QFETCH(bool, select);
    QFETCH(bool, accept);

    auto window = frenchWindow();
    window->setSource(frenchPage(QStringLiteral("upload.html")));
    if (select)
        viewer(window.get())->selectAll();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("page.pdf"));
    QString title;
    // Starts as the opposite of what is expected, so the comparison fails if the dialog never
    // appears.
    bool selectionOffered = !select;
    // Page ranges, collated copies, full page, high resolution.
    bool settings = false;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *printDialog = qobject_cast<QPrintDialog *>(dialog);
        // Any other dialog is turned down, which keeps the test from hanging on it and leaves the
        // title empty.
        if (!printDialog)
            return int(QDialog::Rejected);
        title = dialog->windowTitle();
        // Printing the selection may only be offered when there is one.
        selectionOffered = printDialog->testOption(QAbstractPrintDialog::PrintSelection);
        if (!accept)
            return int(QDialog::Rejected);
        // Read while the dialog is open, because the dialog and its printer need not exist after
        // the action returns.
        settings = printDialog->testOption(QAbstractPrintDialog::PrintPageRange)
                   && printDialog->testOption(QAbstractPrintDialog::PrintCollateCopies)
                   && printDialog->printer()->fullPage() && printDialog->printer()->resolution() > 300;
        // Writes into the temporary folder, so no real printer is needed.
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(file);
        return int(QDialog::Accepted);
    });
    action(window.get(), "aPrint")->trigger();
    QCOMPARE(title, QStringLiteral("Print Document"));
    QCOMPARE(selectionOffered, select);
    // The file exists exactly when the dialog was accepted; cancelling must write nothing.
    QCOMPARE(QFileInfo::exists(file), accept);
    if (accept) {
        QVERIFY(settings);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Runs of white space become single blanks, so line breaks in the layout do not split the
        // phrase.
        const QString printed = pdfText(pdf.readAll()).simplified();
        QVERIFY2(printed.contains(QStringLiteral("Envoyer les fichiers")), qPrintable(printed));
    }
}

// The actions of the tool bar have to reach the page: zoom, copy, history and home. Two steps in
// and one out leave a count of 1.
void TestHelpWindow::zoomAndCopy()
{
    auto window = frenchWindow();
    HelpViewer *page = viewer(window.get());
    action(window.get(), "aZoomIn")->trigger();
    action(window.get(), "aZoomIn")->trigger();
    action(window.get(), "aZoomOut")->trigger();
    QCOMPARE(page->zoomCount(), 1);
    action(window.get(), "aZoomReset")->trigger();
    QCOMPARE(page->zoomCount(), 0);

    // Copy follows the selection: off without one, on as soon as there is one.
    QVERIFY(!action(window.get(), "aCopy")->isEnabled());
    page->selectAll();
    QVERIFY(action(window.get(), "aCopy")->isEnabled());
    // Emptied first, so that text left from elsewhere cannot pass for the copied page.
    QApplication::clipboard()->clear();
    action(window.get(), "aCopy")->trigger();
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Bienvenue")));

    // Back, forward and home drive the page.
    window->setSource(frenchPage(QStringLiteral("publish.html")));
    // The second page makes going back possible, and only going back makes going forward possible.
    QVERIFY(action(window.get(), "aPrevious")->isEnabled());
    action(window.get(), "aPrevious")->trigger();
    QCOMPARE(page->source(), frenchPage(QStringLiteral("index.html")));
    QVERIFY(action(window.get(), "aNext")->isEnabled());
    action(window.get(), "aNext")->trigger();
    QCOMPARE(page->source(), frenchPage(QStringLiteral("publish.html")));
    action(window.get(), "aHome")->trigger();
    QCOMPARE(page->source(), frenchPage(QStringLiteral("index.html")));
}

// The language is chosen before the window is built, so its texts are French from the start,
// including the tabs and the label on the index page.
void TestHelpWindow::frenchTexts()
{
    Translations::setLanguages({ QStringLiteral("fr"), QStringLiteral("en") });
    Translations::setDefaultLanguage(QStringLiteral("en"));
    // Loads the translations from the build folder, so they have to be built before this test can
    // pass.
    QVERIFY(Translations::reloadTranslations({ QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") }));
    QVERIFY(Translations::setCurrentLanguage(QStringLiteral("fr")));
    HelpWindow window(collection->collectionFile(), nullptr);
    QString printTitle;
    {
        // The title is taken from the dialog while it is open. The inner block ends the answering
        // as soon as the action has returned.
        ModalAnswers answers([&](QDialog *dialog) {
            printTitle = dialog->windowTitle();
            return int(QDialog::Rejected);
        });
        action(&window, "aPrint")->trigger();
    }
    // The language is global, so it is reset before the first check that could leave the function.
    // The window would take the change only when events are delivered, so the checks below still
    // see French.
    Translations::setCurrentLanguage(QString());
    QCOMPARE(window.windowTitle(), QStringLiteral("Aide"));
    auto *tabs = child<QTabWidget>(&window, "twDocks");
    QCOMPARE(tabs->tabText(0), QStringLiteral("Sommaire"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Index"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Recherche"));
    QCOMPARE(tabs->widget(1)->findChild<QLabel *>()->text(), QStringLiteral("Rechercher :"));
    QCOMPARE(printTitle, QStringLiteral("Imprimer le document"));
    QCOMPARE(action(&window, "aToggleView")->text(), QStringLiteral("Changer de vue"));
    QCOMPARE(child<QLabel>(&window, "lFind")->text(), QStringLiteral("/!\\ Recherche reprise au d\u00e9but"));
}

// A window built in English takes the French texts when the interface switches, and back.
void TestHelpWindow::languageChangeRetranslates()
{
    // Built before any language is set, so its first texts are the English ones.
    HelpWindow window(collection->collectionFile(), nullptr);
    auto *tabs = child<QTabWidget>(&window, "twDocks");
    // Kept across both switches on purpose: the label has to change its text in place, as a
    // rebuilt index page would leave this pointer dangling.
    auto *look = tabs->widget(1)->findChild<QLabel *>();
    QCOMPARE(tabs->tabText(0), QStringLiteral("Summary"));

    Translations::setLanguages({ QStringLiteral("fr"), QStringLiteral("en") });
    Translations::setDefaultLanguage(QStringLiteral("en"));
    QVERIFY(Translations::reloadTranslations({ QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") }));
    QVERIFY(Translations::setCurrentLanguage(QStringLiteral("fr")));
    // The change reaches the window by an event, so the first text is waited for. The others are
    // set along with it and can be read at once.
    QTRY_COMPARE(tabs->tabText(0), QStringLiteral("Sommaire"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Recherche"));
    QCOMPARE(look->text(), QStringLiteral("Rechercher :"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Aide"));
    QCOMPARE(action(&window, "aToggleView")->text(), QStringLiteral("Changer de vue"));
    QCOMPARE(child<QPushButton>(&window, "pbNextTopic")->text(), QStringLiteral("Rubrique suivante"));
    // The view is kept: only texts change.
    QVERIFY(action(&window, "aToggleView")->isChecked());

    // No language means the default again, which is English here.
    Translations::setCurrentLanguage(QString());
    QTRY_COMPARE(tabs->tabText(0), QStringLiteral("Summary"));
    QCOMPARE(look->text(), QStringLiteral("Look for :"));
    QCOMPARE(action(&window, "aToggleView")->text(), QStringLiteral("Toggle View"));
}

// Both views as the user sees them; QV_HELP_GRABS names a folder that receives the pictures.
void TestHelpWindow::grabs()
{
    auto window = frenchWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *splitter = child<QSplitter>(window.get(), "splitter");
    QVERIFY(leftPaneIsFull(splitter));
    // The find bar after a search that wrapped: "/!\ Search wrapped" in red beside the options.
    child<QLineEdit>(window.get(), "leFind")->setText(QStringLiteral("Bienvenue"));
    // The word was already selected by typing. No other match follows it, so one step comes round
    // to it again and shows the notice.
    QMetaObject::invokeMethod(window.get(), "findNext");
    QVERIFY(child<QLabel>(window.get(), "lFind")->isVisible());
    // Taken before the view changes; the image is a copy and stays as it is.
    const QImage full = window->grab().toImage();
    auto *bar = child<QToolBar>(window.get(), "toolBar");
    // Proves that the button was there in the full view, so its absence later is due to the
    // switch.
    QVERIFY(bar->widgetForAction(action(window.get(), "aHome"))->isVisible());
    window->setFullView(false);
    QTRY_COMPARE(splitter->sizes().value(0), 0);
    // The tool bar drops the buttons of hidden actions when it lays itself out again.
    QTRY_VERIFY(!bar->widgetForAction(action(window.get(), "aHome"))->isVisible());
    // Find stays in the minimal view, so the bar has dropped single buttons and not all of them.
    QVERIFY(bar->widgetForAction(action(window.get(), "aFind"))->isVisible());
    const QImage minimal = window->grab().toImage();
    QCOMPARE(window->frameGeometry().size(), QSize(850, 540));
    // A grabbed image counts device pixels: at a ratio of 2, a window 800 wide gives an image 1600
    // wide.
    QCOMPARE(full.size(), window->size() * full.devicePixelRatio());
    QCOMPARE(minimal.size(), full.size());
    // The page starts at the left edge in the minimal view, beside the contents in the full one.
    const QPoint pageCorner = viewer(window.get())->mapTo(window.get(), QPoint(0, 0));
    // The limit leaves room for the window's margin but not for a contents pane beside the page.
    QVERIFY(pageCorner.x() < 20);
    // Without the variable the test still checks everything above and only writes no files.
    const QString folder = qEnvironmentVariable("QV_HELP_GRABS");
    if (!folder.isEmpty()) {
        full.save(folder + QStringLiteral("/help_full.png"));
        minimal.save(folder + QStringLiteral("/help_minimal.png"));
    }
}

// The .moc include below brings in the meta-object code of the class, which is declared in this
// .cpp file and has no header of its own.
QV_TEST_MAIN(TestHelpWindow)
#include "tst_HelpWindow.moc"
