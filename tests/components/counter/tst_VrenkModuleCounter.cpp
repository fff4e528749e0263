/*
 * Runs counters on a page canvas against an HTTP server inside the test, and checks the download
 * of the preview image, its painting and the inspector sheet. A test writes the service list
 * first, then opens the project and inserts or loads a counter, whose module fetches the image in
 * the background; a counter inserted while the host has no service stays without one. init() and
 * cleanup() rebuild services, server and site around each test. Downloads advance only while
 * events are processed, hence the QTRY_ macros and the waits.
 */
#include "support/ComponentFixture.h"
#include "support/CounterServices.h"
#include "support/HttpTestServer.h"

#include "canvas/WysiwygComponent.h"
#include "components/counter/InspectorCounter_general.h"
#include "components/counter/VrenkDataCounter.h"
#include "components/counter/VrenkModuleCounter.h"
#include "inspector/PickerComboListStringWidget.h"
#include "inspector/WysiwygInspector.h"
#include "publishing/SitePublicationSettings.h"
#include "publishing/UserSession.h"
#include "text/PlainTextHighlighter.h"
#include "util/AsyncUrlDownload.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A PNG of the given size and colour.
QByteArray png(const QSize &size, const QColor &colour)
{
    // One flat colour and a lossless format: a pixel painted from this image can be compared
    // exactly, even after scaling.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes straight into bytes, which therefore holds the PNG once save() returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The counter image of each aspect has its own height: A 40, B 20, C 25.
int aspectHeight(const QByteArray &aspect)
{
    // The height tells which aspect's image arrived. Any name other than A or B gives 25, so a
    // result of 25 alone does not prove that C was asked for.
    return aspect == "A" ? 40 : aspect == "B" ? 20 : 25;
}

} // namespace

// Visit counters on the page canvas, with their preview images from a counter service on
// 127.0.0.1, and their inspector sheet.
class TestVrenkModuleCounter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void insertedCounterDownloads();
    void loadedCounterDownloads();
    void aspectChangesDuringADownloadFoldIntoOne();
    void onlyAnAspectChangeDownloads();
    void failedDownloadLeavesThePlaceholder_data();
    void failedDownloadLeavesThePlaceholder();
    void localImageFile();
    void imageInsideBorderAndCorners();
    void hostWithoutService();

    void sheetOffersTheServiceAspects();
    void unknownStoredAspect();
    void sheetWithoutServiceEditsTheHtml();
    void sheetNotOfferedForSeveral();

private:
    // The preview address is the one the canvas downloads, so the tests vary it and, where the
    // sheet's list matters, the aspects too.
    bool offerService(const QString &preview, const QString &aspects = QStringLiteral("A;B;C"));
    WysiwygComponent *insertCounter();
    // Null if the component's module is of another class.
    static VrenkModuleCounter *module(WysiwygComponent *item) { return qobject_cast<VrenkModuleCounter *>(item->getModule()); }
    void select(const QList<WysiwygComponent *> &items);
    // Looked up anew at each call; null if the inspector has no sheet of this class under that
    // name.
    InspectorCounter_general *sheet() const
    {
        return qobject_cast<InspectorCounter_general *>(
            site.view->getInspector()->getSheet(QStringLiteral("InspectorCounter_general")));
    }
    // Needs the server that init() starts. For the first site and aspect A the path becomes
    // /img/site1/A.png.
    QString imageTemplate() const { return server->baseUrl() + QStringLiteral("/img/($key_site)/($counter_aspect).png"); }

    // Declared in the order in which init() sets them up; cleanup() takes them down in reverse.
    std::unique_ptr<CounterServices> services;
    std::unique_ptr<HttpTestServer> server;
    ComponentView<VrenkDataCounter> site;
};

void TestVrenkModuleCounter::initTestCase()
{
    // A custom host of two sites, the first open.
    SitePublicationSettings settings;
    // The session is shared by the whole program, so it is set once for all tests. The host code
    // custom is the one offerService() writes; hostWithoutService() gets its case by listing
    // another code.
    settings.host_code = QStringLiteral("custom");
    settings.ftp_settings.host = QStringLiteral("127.0.0.1");
    settings.ftp_settings.login = QStringLiteral("bob");
    settings.enabled_multisite = true;
    settings.nb_sites = 2;
    settings.extended_site_path = QStringLiteral("s(x)");
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("qv-counter-tester"), settings));
    QVERIFY(UserSession::instance().setWebSpace(QStringLiteral("qv-counter-tester"), space));
    // Site 0 is the first one, whose key site1 shows in the requested addresses.
    QVERIFY(UserSession::instance().selectSite(0));
}

void TestVrenkModuleCounter::init()
{
    // New objects for each test, so requests starts empty and the indices passed to target() count
    // from that test's first download.
    services = std::make_unique<CounterServices>();
    QVERIFY(services->linkBuildData());
    server = std::make_unique<HttpTestServer>();
    QVERIFY(server->start());
    server->responder = [](const QByteArray &head) -> HttpTestServer::Answer {
        // From "GET /img/site1/A.png HTTP/1.1" this takes the second word; value() gives an empty
        // path if there is none.
        const QByteArray path = head.split(' ').value(1);
        // The first folder of the path picks the answer: a refusal, silence or a page that is no
        // image. Other paths get a PNG.
        if (path.startsWith("/deny/"))
            return HttpTestServer::unauthorized();
        if (path.startsWith("/stall/"))
            return HttpTestServer::silence();
        if (path.startsWith("/page/"))
            return {"HTTP/1.1 200 OK\r\nContent-Type: text/html", "<html>no image</html>"};
        // /img/site1/A.png gives A.png after the last slash and A before the dot, so the answer is
        // an image of 60 x 40.
        const QByteArray aspect = path.mid(path.lastIndexOf('/') + 1).split('.').value(0);
        return {"HTTP/1.1 200 OK\r\nContent-Type: image/png", png(QSize(60, aspectHeight(aspect)), Qt::red)};
    };
    site.setUp(QString());
}

void TestVrenkModuleCounter::cleanup()
{
    // The site goes first, so that its counters are gone before the server they download from.
    site.tearDown();
    server.reset();
    services.reset();
}

bool TestVrenkModuleCounter::offerService(const QString &preview, const QString &aspects)
{
    return services->writeOne(QStringLiteral("custom"), aspects, preview, QStringLiteral("http://127.0.0.1:1/pub"));
}

// Goes through the insert command by its name, which leaves one step on the undo stack.
WysiwygComponent *TestVrenkModuleCounter::insertCounter()
{
    return site.insert(QStringLiteral("Add counter"));
}


void TestVrenkModuleCounter::select(const QList<WysiwygComponent *> &items)
{
    // setSelected() adds to the selection, so the old one is cleared first.
    site.scene()->clearSelection();
    for (WysiwygComponent *item : items)
        item->setSelected(true);
}

void TestVrenkModuleCounter::insertedCounterDownloads()
{
    QVERIFY(offerService(imageTemplate()));
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *item = insertCounter();
    QVERIFY(item);
    VrenkDataCounter *d = site.data(item);
    // A new counter starts with aspect A whatever the list offers: unknownStoredAspect() finds A
    // with a list of B and C.
    QCOMPARE(d->geometry.size, QSize(130, 30));
    QCOMPARE(d->counter_data.getAspectCode(), QStringLiteral("A"));
    QCOMPARE(d->background.backgroundColor(), QColor(0, 0, 0, 255));
    // The insertion returns before the server has seen a request; the QTRY_COMPARE below processes
    // events until it arrives.
    QCOMPARE(server->requests.size(), 0);
    // The open site's key is in the address.
    QTRY_COMPARE(server->requests.size(), 1);
    QCOMPARE(server->target(0), QByteArray("/img/site1/A.png"));
    QTRY_VERIFY(!module(item)->getSnapshotPixmap().isNull());
    QCOMPARE(module(item)->getSnapshotPixmap().size(), QSize(60, 40));
    QCOMPARE(d->counter_data.getOriginalHeight(), 40);
    // Set on the data as it is: no step to undo beyond the insertion.
    QCOMPARE(site.scene()->undoStack.count(), 1);
    // The tooltip is where a host without a service is reported, so it stays empty here.
    QVERIFY(item->toolTip().isEmpty());
}

void TestVrenkModuleCounter::loadedCounterDownloads()
{
    QVERIFY(offerService(imageTemplate()));
    // Opened step by step and not through openProject(), as the counter has to be stored in
    // Contact.wpml before that page opens.
    QVERIFY(site.project->open(site.root, false));
    site.project->loadVirtualDirectories(false);
    auto *stored = site.store<VrenkDataCounter>(QStringLiteral("Contact.wpml"), QRect(10, 10, 88, 31));
    stored->counter_data.setAspectCode(QStringLiteral("B"));
    // 20 is also the height of image B in aspectHeight(), so the finished download leaves this
    // value as it was.
    stored->counter_data.setOriginalHeight(20);
    QVERIFY(site.project->openPage(QStringLiteral("Contact.wpml"), false));
    QTRY_COMPARE(server->requests.size(), 1);
    QCOMPARE(server->target(0), QByteArray("/img/site1/B.png"));
    WysiwygComponent *item = nullptr;
    // The counter is picked by the class of its data, so other components on the page do not
    // matter.
    for (WysiwygComponent *candidate : site.components(true)) {
        if (dynamic_cast<VrenkDataCounter *>(candidate->getComponentData()))
            item = candidate;
    }
    QVERIFY(item);
    QTRY_VERIFY(!module(item)->getSnapshotPixmap().isNull());
    // Loaded, it keeps its own size and aspect.
    QCOMPARE(site.data(item)->geometry.size, QSize(88, 31));
    QCOMPARE(site.data(item)->counter_data.getOriginalHeight(), 20);
}

void TestVrenkModuleCounter::aspectChangesDuringADownloadFoldIntoOne()
{
    QVERIFY(offerService(server->baseUrl() + QStringLiteral("/($counter_aspect).png")));
    // The first answer waits until the test releases it.
    const HttpTestServer::Responder serve = server->responder;
    // The request is already counted when the responder runs, so a size of 1 means the first one.
    // serve is copied into the lambda because the server keeps the lambda until cleanup(), longer
    // than this function's locals live.
    server->responder = [&, serve](const QByteArray &head) {
        return server->requests.size() == 1 ? HttpTestServer::silence() : serve(head);
    };
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *item = insertCounter();
    QTRY_COMPARE(server->requests.size(), 1);
    // The download of A is still held, so neither change starts one of its own. When it ends, only
    // the aspect current by then is fetched: C is requested and B is left out.
    site.change(item, [](VrenkDataCounter &d) { d.counter_data.setAspectCode(QStringLiteral("B")); });
    site.change(item, [](VrenkDataCounter &d) { d.counter_data.setAspectCode(QStringLiteral("C")); });
    // The late answer is 40 high, like image A, so a height of 40 in the data would betray that it
    // was used.
    QVERIFY(server->answerHeld({"HTTP/1.1 200 OK\r\nContent-Type: image/png", png(QSize(60, 40), Qt::red)}));
    QTRY_COMPARE(server->requests.size(), 2);
    QCOMPARE(server->target(1), QByteArray("/C.png"));
    QVERIFY(site.data(item)->counter_data.getOriginalHeight() != 40);
    QTRY_VERIFY(!module(item)->getSnapshotPixmap().isNull());
    // The first image was dropped: the data only ever saw the last one's height.
    QCOMPARE(module(item)->getSnapshotPixmap().height(), 25);
    QCOMPARE(site.data(item)->counter_data.getOriginalHeight(), 25);
    // Leaves time for a third request, which must not come.
    QTest::qWait(300);
    QCOMPARE(server->requests.size(), 2);
}

void TestVrenkModuleCounter::onlyAnAspectChangeDownloads()
{
    QVERIFY(offerService(server->baseUrl() + QStringLiteral("/($counter_aspect).png")));
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *item = insertCounter();
    // Waits for the first download to end, as a change during it would be folded like in the test
    // above.
    QTRY_VERIFY(!module(item)->getSnapshotPixmap().isNull());
    site.change(item, [](VrenkDataCounter &d) { d.counter_data.setAspectCode(QStringLiteral("B")); });
    QTRY_COMPARE(server->requests.size(), 2);
    // The height arrives with the image, so this also waits for the second download to end before
    // the undo.
    QTRY_COMPARE(site.data(item)->counter_data.getOriginalHeight(), 20);
    // An undo that brings back another aspect counts as a change: A is requested again although
    // its image was loaded before, which makes three requests.
    site.scene()->undoStack.undo();
    QTRY_COMPARE(server->requests.size(), 3);
    QCOMPARE(server->target(2), QByteArray("/A.png"));
    QTRY_COMPARE(site.data(item)->counter_data.getOriginalHeight(), 40);

    // Border, colour, size and HTML have no part in which image is wanted, neither when set nor
    // when undone. A plain updateFromData() with the same aspect starts nothing either.
    site.change(item, [](VrenkDataCounter &d) {
        d.background.border_size = 2;
        d.background.setBackgroundColor(Qt::blue);
        d.setSize(QSize(200, 50));
        d.html = QStringLiteral("<b>x</b>");
    });
    site.scene()->undoStack.undo();
    item->getModule()->updateFromData(QString());
    // An unwanted request would arrive late, so the count is read after a pause.
    QTest::qWait(300);
    QCOMPARE(server->requests.size(), 3);
}

void TestVrenkModuleCounter::failedDownloadLeavesThePlaceholder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("waitMs");
    // folder becomes the first part of the path and so selects the responder's answer. A refusal
    // or an HTML page ends the download quickly; with a silent server it has to give up by itself,
    // hence the 10 seconds.
    QTest::newRow("401") << "deny" << 1000;
    QTest::newRow("no image") << "page" << 1000;
    QTest::newRow("stalled server") << "stall" << 10000;
}

void TestVrenkModuleCounter::failedDownloadLeavesThePlaceholder()
{
    QFETCH(QString, folder);
    QFETCH(int, waitMs);
    QVERIFY(offerService(server->baseUrl() + QLatin1Char('/') + folder + QStringLiteral("/($counter_aspect).png")));
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *item = insertCounter();
    QTRY_COMPARE(server->requests.size(), 1);
    // The download object is a child of the module. It is watched directly because a failure
    // changes neither image nor data, which leaves nothing else to wait for.
    AsyncUrlDownload *download = item->getModule()->findChild<AsyncUrlDownload *>();
    QVERIFY(download);
    QTRY_VERIFY_WITH_TIMEOUT(!download->isDownloading(), waitMs);
    QVERIFY(module(item)->getSnapshotPixmap().isNull());
    QCOMPARE(site.data(item)->counter_data.getOriginalHeight(), 0);
    // Holds for each row: a refusal must open no password dialog, and the other failures no
    // message box.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void TestVrenkModuleCounter::localImageFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("A.png")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(png(QSize(30, 12), Qt::green));
    // Closed before the insertion, so that the whole PNG is on disk when it is read.
    file.close();
    // The preview address may also be a plain file path; the variable in it is replaced in the
    // same way.
    QVERIFY(offerService(folder.path() + QStringLiteral("/($counter_aspect).png")));
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *item = insertCounter();
    QTRY_VERIFY(!module(item)->getSnapshotPixmap().isNull());
    // 12 is not a height the server hands out, so this image can only come from the file.
    QCOMPARE(module(item)->getSnapshotPixmap().size(), QSize(30, 12));
    QCOMPARE(site.data(item)->counter_data.getOriginalHeight(), 12);
}

void TestVrenkModuleCounter::imageInsideBorderAndCorners()
{
    QVERIFY(offerService(imageTemplate()));
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *item = insertCounter();
    QTRY_VERIFY(!module(item)->getSnapshotPixmap().isNull());
    site.change(item, [](VrenkDataCounter &d) {
        d.background.border_size = 3;
        d.background.corner_size = 5;
    });
    // The minimum is two borders and one pixel: 2 * 3 + 1 = 7. The corner size does not count.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(7, 7));
    const QSize size = item->geometry.size;
    QCOMPARE(size, QSize(130, 30));
    QImage canvas(size, QImage::Format_ARGB32);
    // A new QImage has undefined content, so it is filled first, with a colour that cannot be
    // taken for the image's red.
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    item->getModule()->paint(&painter);
    painter.end();
    const QRgb red = qRgb(255, 0, 0);
    // The image lies inside border and corner, 3 + 5 = 8 pixels from each side. On 130 x 30 it
    // runs from (8, 8) to (121, 21), an area of 114 x 14 that it fills to both corners although it
    // was loaded as 60 x 40.
    QCOMPARE(canvas.pixel(8, 8), red);
    QCOMPARE(canvas.pixel(size.width() - 9, size.height() - 9), red);
    // One pixel further out on each of the four sides there must be no red; an inset of 7 would
    // fail here, one of 9 above.
    QVERIFY(canvas.pixel(7, 8) != red);
    QVERIFY(canvas.pixel(8, 7) != red);
    QVERIFY(canvas.pixel(size.width() - 8, size.height() - 9) != red);
    QVERIFY(canvas.pixel(size.width() - 9, size.height() - 8) != red);
    site.change(item, [](VrenkDataCounter &d) { d.background.border_size = 0; });
    // 2 * 0 + 1 = 1, although the corner size is still 5.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(1, 1));
}

void TestVrenkModuleCounter::hostWithoutService()
{
    QVERIFY(services->writeOne(QStringLiteral("lumenhost"), QStringLiteral("A"), imageTemplate()));
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *item = insertCounter();
    QCOMPARE(item->toolTip(), QStringLiteral("Your current host doesn't support visit counter"));
    QVERIFY(!module(item)->counterProperties.isValid());
    // Even a list that offers the host later changes nothing for this counter.
    QVERIFY(offerService(imageTemplate()));
    // The same change and undo start downloads in onlyAnAspectChangeDownloads(); here the counter
    // found no service when it was inserted, so they start none.
    site.change(item, [](VrenkDataCounter &d) { d.counter_data.setAspectCode(QStringLiteral("B")); });
    site.scene()->undoStack.undo();
    QTest::qWait(300);
    QCOMPARE(server->requests.size(), 0);
    QVERIFY(module(item)->getSnapshotPixmap().isNull());
}

void TestVrenkModuleCounter::sheetOffersTheServiceAspects()
{
    // Not in alphabetical order, to show that the sheet keeps the order of the service list.
    QVERIFY(offerService(imageTemplate(), QStringLiteral("A;C;B")));
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *item = insertCounter();
    QTRY_COMPARE(server->requests.size(), 1);
    // The second pass selects the counter again: the sheet has to refill its list and not extend
    // it, so there are still three entries.
    for (int pass = 0; pass < 2; ++pass) {
        select({item});
        InspectorCounter_general *counterSheet = sheet();
        QVERIFY(counterSheet);
        QVERIFY(counterSheet->shown);
        QCOMPARE(counterSheet->stackedWidget->currentWidget(), counterSheet->page_predefined_counter);
        QStringList offered;
        for (int i = 0; i < counterSheet->main_aspect_list->count(); ++i)
            offered << counterSheet->main_aspect_list->itemData(i).toString();
        QCOMPARE(offered, (QStringList{"A", "C", "B"}));
        QCOMPARE(counterSheet->main_aspect_list->currentText(), QStringLiteral("A"));
        site.scene()->clearSelection();
    }
    select({item});
    PickerComboListStringWidget *list = sheet()->main_aspect_list;
    list->setCurrentIndex(1);
    // Setting the index from code is not a choice by the user, so activated is emitted by hand.
    // Index 1 is C in the list A;C;B.
    emit list->activated(1);
    QCOMPARE(site.data(item)->counter_data.getAspectCode(), QStringLiteral("C"));
    QTRY_COMPARE(server->requests.size(), 2);
    QCOMPARE(server->target(1), QByteArray("/img/site1/C.png"));
    site.scene()->undoStack.undo();
    QCOMPARE(site.data(item)->counter_data.getAspectCode(), QStringLiteral("A"));
}

void TestVrenkModuleCounter::unknownStoredAspect()
{
    QVERIFY(offerService(imageTemplate(), QStringLiteral("B;C")));
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *item = insertCounter();
    select({item});
    // A is not offered, so the list shows its first entry, B. That is display only: the data keeps
    // A, and selecting the counter adds no undo step to the one of the insertion.
    QCOMPARE(sheet()->main_aspect_list->currentText(), QStringLiteral("B"));
    QCOMPARE(site.data(item)->counter_data.getAspectCode(), QStringLiteral("A"));
    QCOMPARE(site.scene()->undoStack.count(), 1);
}

void TestVrenkModuleCounter::sheetWithoutServiceEditsTheHtml()
{
    // Without offerService() the host has no counter service, so the sheet turns to its HTML page.
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *item = insertCounter();
    select({item});
    InspectorCounter_general *counterSheet = sheet();
    QVERIFY(counterSheet->shown);
    QCOMPARE(counterSheet->stackedWidget->currentWidget(), counterSheet->page_html_counter);
    counterSheet->edit_html->setFocus();
    QTest::keyClicks(counterSheet->edit_html, QStringLiteral("<b>7</b>"));
    // The typed text reaches the data while the field still has the focus, with no step to confirm
    // it. The aspect is left alone.
    QCOMPARE(site.data(item)->html, QStringLiteral("<b>7</b>"));
    QCOMPARE(site.data(item)->counter_data.getAspectCode(), QStringLiteral("A"));
    site.scene()->undoStack.undo();
    // The typed text has 8 characters. Asking only for fewer leaves open whether one undo takes
    // back a single key or the whole input.
    QVERIFY(site.data(item)->html.size() < 8);
}

void TestVrenkModuleCounter::sheetNotOfferedForSeveral()
{
    QVERIFY(offerService(imageTemplate()));
    site.openProject(QStringLiteral("Home.wpml"));
    WysiwygComponent *first = insertCounter();
    WysiwygComponent *second = insertCounter();
    select({first, second});
    // The sheet edits one counter at a time: it is hidden for two, even of the same class, and
    // comes back when one is left selected.
    QVERIFY(!sheet()->shown);
    select({first});
    QVERIFY(sheet()->shown);
}

QV_TEST_MAIN(TestVrenkModuleCounter)
#include "tst_VrenkModuleCounter.moc"
