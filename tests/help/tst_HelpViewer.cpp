/*
 * Exercises the help page view on its own, without a help window around it, against a real help
 * collection. One collection and one QHelpEngine are built before the first test and then shared,
 * while a new viewer is attached to that engine before every test and data row. The tests ask the
 * viewer for resources and compare them with the source files, or raise a link signal and check
 * which address the page then shows. Web links go to a BrowserSink registered with
 * QDesktopServices, so following one starts no browser and leaves a record that can be compared.
 */
#include "help/HelpViewer.h"
#include "support/HelpCollection.h"

#include <QtTest>

#include <QDesktopServices>
#include <QHelpEngine>
#include <QImage>
#include <QTextDocument>

#include <memory>

// Records the addresses the desktop would open in the web browser.
class BrowserSink : public QObject
{
    Q_OBJECT

public:
    // Kept in the order of opening, so a comparison with the whole list also notices a link that
    // was opened twice.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this through the meta-object by the name "open" given to
    // setUrlHandler(), so it has to stay a slot that takes one QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

// The help page view on a real collection: pages and pictures read out of it, links, zoom.
class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noEngineNoResources();
    void pageIsUtf8Text();
    void pictureResolvedAgainstItsPage();
    void resourceTypes_data();
    void resourceTypes();
    void links_data();
    void links();
    void linksOfThePage();
    void invalidAddressRefused();
    void zoomCounted();

private:
    // Members are destroyed in reverse order of declaration: the viewer goes first, then the
    // engine it points to, and the collection last. Keep this order when adding members.
    std::unique_ptr<HelpCollection> collection;
    std::unique_ptr<QHelpEngine> engine;
    std::unique_ptr<HelpViewer> viewer;
};

// Runs once for the class. If a check fails here, Qt Test runs none of the tests, so they can take
// a working engine for granted.
void TestHelpViewer::initTestCase()
{
    collection = std::make_unique<HelpCollection>();
    QVERIFY2(collection->isValid(), qPrintable(collection->error()));
    engine = std::make_unique<QHelpEngine>(collection->collectionFile());
    // Setting up now reports a broken collection with the engine's own message; left for later, it
    // would only show as empty pages in the tests.
    QVERIFY2(engine->setupData(), qPrintable(engine->error()));
}

// Runs before every test and every data row, so history, source and zoom start from nothing each
// time.
void TestHelpViewer::init()
{
    viewer = std::make_unique<HelpViewer>(nullptr);
    // As the help window's form sets it: every link passes through the viewer's own handling.
    viewer->setOpenLinks(false);
    // The pointer is only lent. The test class keeps the engine and has to outlive the viewer with
    // it.
    viewer->setHelpEngine(engine.get());
    viewer->resize(400, 300);
}

// Called after a failed test too, so a viewer that was left half-way never reaches the next one.
void TestHelpViewer::cleanup()
{
    viewer.reset();
}

// Without an engine the answer is an invalid QVariant for pages and pictures alike. With an
// engine, resourceTypes() expects a valid but empty byte array for a missing file, so the two
// cases can be told apart.
void TestHelpViewer::noEngineNoResources()
{
    HelpViewer bare(nullptr);
    QCOMPARE(bare.helpEngine(), nullptr);
    const QUrl page = HelpCollection::page(QStringLiteral("en"), QStringLiteral("index.html"));
    QVERIFY(!bare.loadResource(QTextDocument::HtmlResource, page).isValid());
    QVERIFY(!bare.loadResource(QTextDocument::ImageResource, page).isValid());
    bare.setSource(page);
    QVERIFY(bare.toPlainText().isEmpty());
}

// Checks the decoding twice: on the value returned for the English page, and on the text shown for
// the French one. Read as Latin-1, the two UTF-8 bytes of the accented e would come out as two
// characters and neither text would match.
void TestHelpViewer::pageIsUtf8Text()
{
    const QVariant page = viewer->loadResource(
        QTextDocument::HtmlResource, HelpCollection::page(QStringLiteral("en"), QStringLiteral("other.html")));
    // toString() would convert a byte array as well, so the type has to be checked separately to
    // prove that the viewer did the decoding.
    QCOMPARE(page.typeId(), QMetaType::QString);
    QVERIFY(page.toString().contains(QStringLiteral("A caf\u00e9, written in UTF-8.")));

    viewer->setSource(HelpCollection::page(QStringLiteral("fr"), QStringLiteral("other.html")));
    QVERIFY(viewer->toPlainText().contains(QStringLiteral("Un caf\u00e9, \u00e9crit en UTF-8.")));
    QCOMPARE(viewer->documentTitle(), QStringLiteral("Autre page"));
}

// The picture name is relative, so its meaning depends on the page shown: images/logo.png gives
// the English file while en/index.html is the source, and the French file once fr/index.html is.
void TestHelpViewer::pictureResolvedAgainstItsPage()
{
    const QUrl picture(QStringLiteral("images/logo.png"));
    viewer->setSource(HelpCollection::page(QStringLiteral("en"), QStringLiteral("index.html")));
    const QByteArray english = HelpCollection::sourceBytes(QStringLiteral("en/images/logo.png"));
    // Two empty arrays are equal, so without this check a missing source file could make the
    // comparison below pass on nothing.
    QVERIFY(!english.isEmpty());
    QCOMPARE(viewer->loadResource(QTextDocument::ImageResource, picture).toByteArray(), english);

    // The same name on the French page is the French picture, which the page shows.
    viewer->setSource(HelpCollection::page(QStringLiteral("fr"), QStringLiteral("index.html")));
    QCOMPARE(viewer->loadResource(QTextDocument::ImageResource, picture).toByteArray(),
             HelpCollection::sourceBytes(QStringLiteral("fr/images/logo.png")));
    // The pixels are only worth reading once the window has really been exposed.
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
    const QImage shot = viewer->viewport()->grab().toImage();
    bool bluePicture = false;
    // One pixel of exactly this blue is enough, and the flag then ends both loops. A picture drawn
    // with blended or altered colours would not match.
    for (int y = 0; y < shot.height() && !bluePicture; ++y)
        for (int x = 0; x < shot.width() && !bluePicture; ++x)
            bluePicture = shot.pixelColor(x, y) == QColor(30, 30, 200);
    QVERIFY(bluePicture);
}

void TestHelpViewer::resourceTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fileContent");

    // The path is an HTML page on purpose: the requested type decides the form of the answer, so
    // the same file that comes as a string for HtmlResource comes as plain bytes here.
    QTest::newRow("style sheet comes as bytes") << int(QTextDocument::StyleSheetResource) << "other.html" << true;
    QTest::newRow("markdown: nothing") << int(QTextDocument::MarkdownResource) << "other.html" << false;
    // This picture exists, so the empty answer is due to the type and not to a missing file.
    QTest::newRow("user type: nothing") << int(QTextDocument::UserResource) << "images/logo.png" << false;
    QTest::newRow("missing picture") << int(QTextDocument::ImageResource) << "images/none.png" << false;
    QTest::newRow("missing style sheet") << int(QTextDocument::StyleSheetResource) << "none.css" << false;
}

void TestHelpViewer::resourceTypes()
{
    QFETCH(int, type);
    QFETCH(QString, path);
    QFETCH(bool, fileContent);
    const QVariant resource = viewer->loadResource(type, HelpCollection::page(QStringLiteral("en"), path));
    // Holds for the empty rows too: nothing found is an empty QByteArray inside a valid QVariant.
    QCOMPARE(resource.typeId(), QMetaType::QByteArray);
    QCOMPARE(resource.toByteArray(),
             fileContent ? HelpCollection::sourceBytes(QStringLiteral("en/") + path) : QByteArray());
}

// A row with toBrowser set expects the page to stay where it was, with its "Welcome" text. The
// others expect the viewer to take the address itself, even for ftp and mailto, where it ends up
// with that source. An empty text is contained in every string, so those two rows really check
// only the address and the sink.
void TestHelpViewer::links_data()
{
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<bool>("toBrowser");
    QTest::addColumn<QUrl>("shown");
    QTest::addColumn<QString>("text");

    const QUrl start = HelpCollection::page(QStringLiteral("en"), QStringLiteral("index.html"));
    QTest::newRow("web, capitals") << QUrl(QStringLiteral("HTTP://example.com/a")) << true << start << "Welcome";
    QTest::newRow("secure web, mixed case") << QUrl(QStringLiteral("Https://example.com/b")) << true << start
                                            << "Welcome";
    QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://example.com/c")) << false
                         << QUrl(QStringLiteral("ftp://example.com/c")) << "";
    QTest::newRow("mail") << QUrl(QStringLiteral("mailto:someone@example.com")) << false
                          << QUrl(QStringLiteral("mailto:someone@example.com")) << "";
    const QUrl hidden = HelpCollection::page(QStringLiteral("en"), QStringLiteral("hidden.html"));
    QTest::newRow("collection") << hidden << false << hidden << "Hidden page";
    const QUrl anchored = HelpCollection::page(QStringLiteral("en"), QStringLiteral("other.html#part"));
    QTest::newRow("other page and anchor") << anchored << false << anchored << "A caf\u00e9";
}

void TestHelpViewer::links()
{
    QFETCH(QUrl, link);
    QFETCH(bool, toBrowser);
    QFETCH(QUrl, shown);
    QFETCH(QString, text);

    BrowserSink sink;
    const QStringList schemes = { "http", "https", "ftp", "mailto" };
    // All four schemes are caught, also those expected to stay in the viewer, so a wrong decision
    // shows up in the sink and does not start a program on the desktop.
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &sink, "open");
    viewer->setSource(HelpCollection::page(QStringLiteral("en"), QStringLiteral("index.html")));
    // Raises the signal a click on a link would raise, so the address need not occur on the page.
    emit static_cast<QTextBrowser *>(viewer.get())->anchorClicked(link);
    // Done before the checks: a failing QCOMPARE returns at once and would leave the handlers
    // pointing at a destroyed sink.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);

    QCOMPARE(sink.opened, toBrowser ? QList<QUrl>{ link } : QList<QUrl>());
    QCOMPARE(viewer->source(), shown);
    QVERIFY2(viewer->toPlainText().contains(text), qPrintable(viewer->toPlainText()));
}

// The page's own links, reached with the keyboard: the relative one opens the other page, the web
// one goes to the browser and leaves the page.
void TestHelpViewer::linksOfThePage()
{
    BrowserSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink, "open");
    const QUrl start = HelpCollection::page(QStringLiteral("en"), QStringLiteral("index.html"));
    viewer->setSource(start);
    viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(viewer.get()));
    viewer->setFocus();
    // The first Tab reaches the relative link and the second one the web link, which Return then
    // follows. Backtab further down goes back to the relative one.
    QTest::keyClick(viewer.get(), Qt::Key_Tab);
    QTest::keyClick(viewer.get(), Qt::Key_Tab);
    QTest::keyClick(viewer.get(), Qt::Key_Return);
    QCOMPARE(sink.opened, QList<QUrl>{ QUrl(QStringLiteral("http://example.com/")) });
    QCOMPARE(viewer->source(), start);

    QTest::keyClick(viewer.get(), Qt::Key_Backtab);
    QTest::keyClick(viewer.get(), Qt::Key_Return);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    // Still one: the relative link was opened by the viewer and did not reach the browser.
    QCOMPARE(sink.opened.size(), 1);
    QCOMPARE(viewer->source(), HelpCollection::page(QStringLiteral("en"), QStringLiteral("other.html#part")));
    QVERIFY(viewer->toPlainText().contains(QStringLiteral("A caf\u00e9")));
    QVERIFY(viewer->isBackwardAvailable());
}

void TestHelpViewer::invalidAddressRefused()
{
    const QUrl start = HelpCollection::page(QStringLiteral("en"), QStringLiteral("other.html"));
    viewer->setSource(start);
    // The bracket around the host is never closed, and QUrl rejects such an address.
    const QUrl invalid(QStringLiteral("http://[::1"));
    QVERIFY(!invalid.isValid());

    // Straight, and as a link.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Url is invalid: ") + invalid.toString()));
    viewer->setSource(invalid);
    // An empty QUrl prints as nothing, so the expected message ends right after the colon and
    // space. The test also fails if an announced message does not arrive.
    QTest::ignoreMessage(QtWarningMsg, "Url is invalid: ");
    emit static_cast<QTextBrowser *>(viewer.get())->anchorClicked(QUrl());
    QCOMPARE(viewer->source(), start);
    QVERIFY(viewer->toPlainText().contains(QStringLiteral("A caf\u00e9")));
    // The start page was the first one, so a refused address that still entered the history would
    // make going back possible.
    QVERIFY(!viewer->isBackwardAvailable());
}

// The count is the number of steps in minus the steps out: three in and one out give 2. It has to
// agree with the font, which is why both are checked after a reset.
void TestHelpViewer::zoomCounted()
{
    viewer->setSource(HelpCollection::page(QStringLiteral("en"), QStringLiteral("index.html")));
    const QFont normal = viewer->font();
    viewer->zoomIn();
    viewer->zoomIn();
    viewer->zoomIn();
    viewer->zoomOut();
    QCOMPARE(viewer->zoomCount(), 2);
    QVERIFY(viewer->font().pointSizeF() > normal.pointSizeF());

    // The count survives a change of page.
    viewer->setSource(HelpCollection::page(QStringLiteral("en"), QStringLiteral("other.html")));
    QCOMPARE(viewer->zoomCount(), 2);

    viewer->resetZoom();
    QCOMPARE(viewer->zoomCount(), 0);
    QCOMPARE(viewer->font(), normal);
    // A reset at zero must change nothing; undoing a step that was not taken would shift the font.
    viewer->resetZoom();
    QCOMPARE(viewer->zoomCount(), 0);
    QCOMPARE(viewer->font(), normal);

    // One call can take several steps, and the count goes below zero: 0 - 3 = -3.
    viewer->zoomOut(3);
    QCOMPARE(viewer->zoomCount(), -3);
    viewer->resetZoom();
    QCOMPARE(viewer->font(), normal);
}

// Both classes carry Q_OBJECT inside a .cpp file, so their meta-object code has to be pulled in by
// the .moc include that follows.
QV_TEST_MAIN(TestHelpViewer)
#include "tst_HelpViewer.moc"
