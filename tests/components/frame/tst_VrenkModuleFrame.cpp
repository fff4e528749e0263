/*
 * Puts inline frames on the page held by the view fixture, changes them through their data, the
 * inspector sheet or simulated input, and compares what the component, its web view and the undo
 * stack then show. Most tests insert a frame, change its record with site.change, and read the
 * result from the embedded CanvasWebView found among the item's children. The fixture is set up
 * anew for each test and each data row, so no test relies on what another left on the page. Sheet
 * tests must select the frame first, because the selection binds the sheet to it. The last test
 * checks translated names against the built catalogues.
 */
#include "support/ComponentFixture.h"
#include "support/PaintedText.h"

#include "canvas/CanvasWebView.h"
#include "canvas/SelectionFrameItem.h"
#include "canvas/WysiwygComponent.h"
#include "components/common/VrenkLinkWidget.h"
#include "components/frame/InspectorFrame_general.h"
#include "components/frame/VrenkDataFrame.h"
#include "components/frame/VrenkModuleFrame.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "model/ProjectContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include <functional>

using FrameSetter = std::function<void(VrenkDataFrame &)>;
// QtTest data tables hold their cells as QVariant, so the setter type must be a registered
// metatype before a column of it can be added or fetched.
Q_DECLARE_METATYPE(FrameSetter)

namespace {

// A test loads this address straight into the web view, behind the frame's back. If the view still
// has it after a change, the frame did not load anything.
const QString kSentinel = QStringLiteral("about:not-reloaded");

// Sets both halves of the frame's link. The rows below use type 1 for a page, 2 for a web address,
// 3 for a language change, 4 for a project file and 5 for an e-mail address.
void setLink(VrenkDataFrame &d, int type, const QString &url)
{
    d.frame_data.getLink()->setLinkType(type);
    d.frame_data.getLink()->setUrl(url);
}

} // namespace

// Inline frames in the site page view: placeholder captions, the live preview, and the sheet.
class TestVrenkModuleFrame : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each row of a data-driven one,
    // so a row never sees frames or undo steps of the row before.
    void init();
    void cleanup();

    void insertedFrame();
    void resizedDownToTheMinimum();
    void caption_data();
    void caption();
    void preview_data();
    void preview();
    void onlySwitchAndAddressReload();
    void storedFrameShowsItsAddress();

    void sheetOffersFourLinkTypes();
    void nameLabelFollowsTyping();
    void sheetSwitchesThePreview();
    void anotherKindBindsNothing();

    void namesInTheShippedCatalogues_data();
    void namesInTheShippedCatalogues();

private:
    // Inserts with the undo text "Add frame", which insertedFrame reads back from the stack. Tests
    // also call it just to put a separate step between two changes.
    WysiwygComponent *insertFrame();
    static CanvasWebView *webView(WysiwygComponent *item);
    void select(WysiwygComponent *item);
    // Finds the sheet by its class name. The cast gives null if the inspector has no such sheet or
    // has another type under that name, which sheetOffersFourLinkTypes checks first.
    InspectorFrame_general *sheet() const
    {
        return qobject_cast<InspectorFrame_general *>(
            site.view->getInspector()->getSheet(QStringLiteral("InspectorFrame_general")));
    }

    // The state all tests share: window, view, scene, project and language. It is only usable
    // between init and cleanup.
    ComponentView<VrenkDataFrame> site;
};

void TestVrenkModuleFrame::init()
{
    site.setUp();
}

void TestVrenkModuleFrame::cleanup()
{
    site.tearDown();
}

WysiwygComponent *TestVrenkModuleFrame::insertFrame()
{
    return site.insert(QStringLiteral("Add frame"));
}

// Looks through the direct children for the first proxy widget and returns its widget if that is a
// web view. The search stops at that first proxy, so the result is null if it holds something
// else. The caller does not own the pointer.
CanvasWebView *TestVrenkModuleFrame::webView(WysiwygComponent *item)
{
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) {
        // QGraphicsItem is not a QObject, so only dynamic_cast can test for the proxy; the widget
        // inside is a QObject and takes qobject_cast.
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(child))
            return qobject_cast<CanvasWebView *>(proxy->widget());
    }
    return nullptr;
}


// Leaves the given item as the only selected one. With null it just clears the selection.
void TestVrenkModuleFrame::select(WysiwygComponent *item)
{
    site.scene()->clearSelection();
    if (item)
        item->setSelected(true);
}

// Pins the defaults of a new frame: 100 by 100 in size, never below 10 by 10, stacked at 10000 or
// higher, with a web view that exists from the start but stays hidden while there is no link.
void TestVrenkModuleFrame::insertedFrame()
{
    WysiwygComponent *item = insertFrame();
    QVERIFY(item);
    QCOMPARE(site.data(item)->geometry.size, QSize(100, 100));
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(10, 10));
    QCOMPARE(item->toolTip(), QStringLiteral("No link defined"));
    QVERIFY(item->zValue() >= 10000);
    QCOMPARE(site.scene()->undoStack.undoText(), QStringLiteral("Add frame"));
    CanvasWebView *view = webView(item);
    QVERIFY(view);
    QVERIFY(view->isHidden());
}

// Drags a resize handle much further than the frame is large. A 100 by 100 frame pulled in by 300
// would get a negative size, so the result shows that the minimum of 10 by 10 holds.
void TestVrenkModuleFrame::resizedDownToTheMinimum()
{
    WysiwygComponent *item = insertFrame();
    site.window->show();
    // The mouse events go to the viewport in its own coordinates, so the window has to be on
    // screen with its final layout before any point is mapped.
    QVERIFY(QTest::qWaitForWindowExposed(site.window.get()));
    select(item);
    const QList<SelectionFrameItem *> handles = item->getHandles();
    QCOMPARE(handles.size(), 8);
    // The offset of 4 puts the press inside the handle and not on its corner, where rounding in
    // mapFromScene could miss it.
    const QPointF start = handles.at(4)->pos() + QPointF(4, 4);
    const QPointF end = start - QPointF(300, 300);
    QWidget *viewport = site.view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, site.view->mapFromScene(start));
    // The drag goes in 60 moves of 5 scene units on each axis (300 / 60), the way a real drag
    // passes through points between, instead of one jump to the end.
    for (int i = 1; i <= 60; ++i)
        QTest::mouseMove(viewport, site.view->mapFromScene(start + (end - start) * i / 60));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, site.view->mapFromScene(end));
    QCOMPARE(site.data(item)->geometry.size, QSize(10, 10));
}

// The rows set out which text wins: a description comes before the address, the address is used
// when there is no description, and a file link with no name falls back to "FRAME".
void TestVrenkModuleFrame::caption_data()
{
    QTest::addColumn<FrameSetter>("set");
    QTest::addColumn<QString>("caption");
    QTest::newRow("description") << FrameSetter([](VrenkDataFrame &d) {
        d.comp_desc = QStringLiteral("Intro");
        setLink(d, 2, QStringLiteral("http://example.com/"));
    }) << "Intro";
    QTest::newRow("no link") << FrameSetter([](VrenkDataFrame &) {}) << "No link defined";
    QTest::newRow("address") << FrameSetter([](VrenkDataFrame &d) { setLink(d, 2, QStringLiteral("http://e.com/")); })
                             << "http://e.com/";
    QTest::newRow("file without name") << FrameSetter([](VrenkDataFrame &d) { setLink(d, 4, QString()); }) << "FRAME";
}

void TestVrenkModuleFrame::caption()
{
    QFETCH(FrameSetter, set);
    QFETCH(QString, caption);
    WysiwygComponent *item = insertFrame();
    // The preview is switched off after the row's setter has run, so that rows with a web address
    // also paint a placeholder and not the live view.
    site.change(item, [&](VrenkDataFrame &d) {
        set(d);
        d.enabled_preview = false;
    });
    // Wide enough that the caption stays on one line.
    item->geometry.size = QSize(380, 100);
    // This paint device collects the texts drawn on it. The comparison with a list of one entry
    // also fails if the caption is painted in pieces or if anything else is written beside it.
    PaintedText painted;
    QPainter painter(&painted);
    item->getModule()->paint(&painter);
    painter.end();
    QCOMPARE(painted.texts, QStringList{caption});
}

// Only web addresses and files inside the project's files folder give a visible preview. Pages,
// e-mail links and language changes keep the view hidden, and so does a switched-off preview
// whatever the link is.
void TestVrenkModuleFrame::preview_data()
{
    QTest::addColumn<FrameSetter>("set");
    QTest::addColumn<bool>("editedInGerman");
    // Empty: the view is hidden.
    QTest::addColumn<QString>("shown");
    const QString address = QStringLiteral("http://example.com/a");
    QTest::newRow("address") << FrameSetter([](VrenkDataFrame &d) { setLink(d, 2, QStringLiteral("http://example.com/a")); })
                             << false << address;
    QTest::newRow("preview off") << FrameSetter([](VrenkDataFrame &d) {
        setLink(d, 2, QStringLiteral("http://example.com/a"));
        d.enabled_preview = false;
    }) << false << "";
    QTest::newRow("page") << FrameSetter([](VrenkDataFrame &d) { setLink(d, 1, QStringLiteral("Contact.wpml")); })
                          << false << "";
    QTest::newRow("e-mail") << FrameSetter([](VrenkDataFrame &d) { setLink(d, 5, QStringLiteral("a@b.org")); })
                            << false << "";
    QTest::newRow("language change") << FrameSetter([](VrenkDataFrame &d) { setLink(d, 3, QStringLiteral("de")); })
                                     << false << "";
    // The variable in the address is replaced by the language being edited, so the same stored
    // link shows /en/ by default and /de/ in the next row.
    QTest::newRow("language, default")
        << FrameSetter([](VrenkDataFrame &d) { setLink(d, 2, QStringLiteral("http://example.com/$vrenk.LANG/")); })
        << false << "http://example.com/en/";
    QTest::newRow("language, edited")
        << FrameSetter([](VrenkDataFrame &d) { setLink(d, 2, QStringLiteral("http://example.com/$vrenk.LANG/")); })
        << true << "http://example.com/de/";
    // The project folder is known only at run time, so the row writes @files@ in its place and
    // preview() fills in the real path.
    QTest::newRow("file") << FrameSetter([](VrenkDataFrame &d) { setLink(d, 4, QStringLiteral("docs/a b.html")); })
                          << false << "file:@files@docs/a b.html";
    // The name climbs out of the files folder with "..", so nothing is loaded for it.
    QTest::newRow("file outside the files") << FrameSetter([](VrenkDataFrame &d) { setLink(d, 4, QStringLiteral("../web_project.xml")); })
                                            << false << "";
}

void TestVrenkModuleFrame::preview()
{
    QFETCH(FrameSetter, set);
    QFETCH(bool, editedInGerman);
    QFETCH(QString, shown);
    // The page has to support several languages and the fixture's language has to be set before
    // the view is told of the change. All this comes before the insertion, so the frame is created
    // under German.
    if (editedInGerman) {
        site.page(QStringLiteral("Home.wpml"))->multilanguage().setSupported(true);
        site.language = QStringLiteral("de");
        site.view->onSelectorLangChanged(QString());
    }
    WysiwygComponent *item = insertFrame();
    CanvasWebView *view = webView(item);
    QVERIFY(view);
    site.change(item, set);
    QCOMPARE(view->isHidden(), shown.isEmpty());
    if (shown.isEmpty())
        return;
    const QString files = site.project->projectContext().filesPath();
    QCOMPARE(view->url(), QUrl(QString(shown).replace(QLatin1String("file:@files@"), QLatin1String("file://") + files)));
}

// A reload would throw away what the view shows, so changes that leave both the preview switch and
// the address alone must not touch the view. Each stage puts a known address in the view and then
// looks whether it is still there.
void TestVrenkModuleFrame::onlySwitchAndAddressReload()
{
    WysiwygComponent *item = insertFrame();
    CanvasWebView *view = webView(item);
    site.change(item, [](VrenkDataFrame &d) { setLink(d, 2, QStringLiteral("http://example.com/one")); });
    QCOMPARE(view->url(), QUrl(QStringLiteral("http://example.com/one")));

    view->load(QUrl(kSentinel));
    site.change(item, [](VrenkDataFrame &d) { d.comp_desc = QStringLiteral("News"); });
    // The same address as another type of link does not reload either.
    site.change(item, [](VrenkDataFrame &d) { d.frame_data.getLink()->setLinkType(4); });
    QCOMPARE(view->url(), QUrl(kSentinel));
    // Back to a web link, so that the next change differs in the address only.
    site.change(item, [](VrenkDataFrame &d) { d.frame_data.getLink()->setLinkType(2); });

    // Another step between, or the changes of the frame merge into one.
    QVERIFY(insertFrame());
    site.change(item, [](VrenkDataFrame &d) { setLink(d, 2, QStringLiteral("http://example.com/two")); });
    QCOMPARE(view->url(), QUrl(QStringLiteral("http://example.com/two")));
    QCOMPARE(item->toolTip(), QStringLiteral("http://example.com/two"));
    // Takes back only the change to "two", because the insertion above split it from the earlier
    // ones. The view has to follow an undo just as it follows an edit.
    site.scene()->undoStack.undo();
    QCOMPARE(view->url(), QUrl(QStringLiteral("http://example.com/one")));
}

// Covers frames that come from a saved page and not from an insertion: the link is already in the
// record when the component is built, so the preview must appear without any change being made.
void TestVrenkModuleFrame::storedFrameShowsItsAddress()
{
    auto *stored = site.store<VrenkDataFrame>(QStringLiteral("Home.wpml"), QRect(30, 40, 200, 120));
    setLink(*stored, 2, QStringLiteral("http://example.com/stored"));
    site.view->reloadPage();
    WysiwygComponent *item = nullptr;
    // The reload builds new components, so the frame is found by its unid and not by an item kept
    // from before. The null check passes over components that have no frame data.
    for (WysiwygComponent *candidate : site.components(true)) {
        if (site.data(candidate) && site.data(candidate)->unid == stored->unid)
            item = candidate;
    }
    QVERIFY(item);
    CanvasWebView *view = webView(item);
    QVERIFY(view && !view->isHidden());
    QCOMPARE(view->url(), QUrl(QStringLiteral("http://example.com/stored")));
    QCOMPARE(item->toolTip(), QStringLiteral("http://example.com/stored"));
    // The view covers the component.
    QCOMPARE(view->size(), QSize(200, 120));
}

// ---- Sheet ----

void TestVrenkModuleFrame::sheetOffersFourLinkTypes()
{
    InspectorFrame_general *frameSheet = sheet();
    QVERIFY(frameSheet);
    QCOMPARE(frameSheet->getPreferredHeight(), 510);
    QCOMPARE(frameSheet->getIconName(), QStringLiteral("inspect_frame.png"));
    QVERIFY(frameSheet->acceptsMultipleSelection());
    QVERIFY(frameSheet->label_frame_id->text().isEmpty());
    WysiwygComponent *item = insertFrame();
    QVERIFY(frameSheet->label_frame_id->textInteractionFlags() & Qt::TextSelectableByMouse);
    select(item);
    QVERIFY(frameSheet->shown);
    auto *kinds = frameSheet->link_widget->findChild<QComboBox *>(QStringLiteral("cb_type_link"));
    QStringList offered;
    for (int i = 0; i < kinds->count(); ++i)
        offered << kinds->itemText(i);
    QCOMPARE(offered, (QStringList{"No link", "Internal page link", "Internal file link", "WWW link"}));
}

// The ID is built from the description, or from the unid while there is none: "News" gives
// frm-News. Typing must update it at once, record undo steps and leave the web view alone.
void TestVrenkModuleFrame::nameLabelFollowsTyping()
{
    WysiwygComponent *item = insertFrame();
    CanvasWebView *view = webView(item);
    select(item);
    InspectorFrame_general *frameSheet = sheet();
    QCOMPARE(frameSheet->label_frame_id->text(), QLatin1String("ID: <b>frm-") + site.data(item)->unid + QLatin1String("</b>"));
    view->load(QUrl(kSentinel));
    const int steps = site.scene()->undoStack.count();
    QTest::keyClicks(frameSheet->component_description, QStringLiteral("News"));
    QCOMPARE(site.data(item)->comp_desc, QStringLiteral("News"));
    QCOMPARE(frameSheet->label_frame_id->text(), QStringLiteral("ID: <b>frm-News</b>"));
    // Compared with "greater than", since keystrokes may merge into fewer steps than there are
    // letters.
    QVERIFY(site.scene()->undoStack.count() > steps);
    QCOMPARE(view->url(), QUrl(kSentinel));
    // Typed markup is shown as text, not read as markup.
    frameSheet->component_description->clear();
    QTest::keyClicks(frameSheet->component_description, QStringLiteral("a<i>b"));
    QCOMPARE(frameSheet->label_frame_id->text(), QStringLiteral("ID: <b>frm-a&lt;i&gt;b</b>"));
}

// Uses the check box as a user would, so the path from the sheet through the record to the view is
// covered, and the way back through undo as well.
void TestVrenkModuleFrame::sheetSwitchesThePreview()
{
    WysiwygComponent *item = insertFrame();
    site.change(item, [](VrenkDataFrame &d) { setLink(d, 2, QStringLiteral("http://example.com/")); });
    // Keeps the link change and the coming click in separate undo steps; without it one undo could
    // also take back the address, and the view would stay hidden.
    QVERIFY(insertFrame());
    CanvasWebView *view = webView(item);
    QVERIFY(!view->isHidden());
    select(item);
    InspectorFrame_general *frameSheet = sheet();
    QVERIFY(frameSheet->cb_enabled_preview->isChecked());
    frameSheet->cb_enabled_preview->click();
    QVERIFY(!site.data(item)->enabled_preview);
    QVERIFY(view->isHidden());
    site.scene()->undoStack.undo();
    QVERIFY(site.data(item)->enabled_preview);
    QVERIFY(!view->isHidden());
}

// Hands a colour zone to the frame sheet. The sheet must ignore data of another kind: the label
// keeps the frame's ID, and typing neither changes it nor adds an undo step.
void TestVrenkModuleFrame::anotherKindBindsNothing()
{
    WysiwygComponent *frame = insertFrame();
    select(frame);
    InspectorFrame_general *frameSheet = sheet();
    const QString label = frameSheet->label_frame_id->text();
    ComponentDataBase *zoneData = site.view->addNewComponent(QStringLiteral("VrenkDataColorZone"), QStringLiteral("Add"));
    WysiwygComponent *zone = nullptr;
    // The insertion returns the data record, so the component that belongs to it is found by
    // comparing pointers.
    for (WysiwygComponent *item : site.components(true)) {
        if (item->getComponentData() == zoneData)
            zone = item;
    }
    QVERIFY(zone);
    frameSheet->clear();
    frameSheet->setModule(zone->getModule()->getDataSnapshot(), zone->getModule());
    QCOMPARE(frameSheet->label_frame_id->text(), label);
    const int steps = site.scene()->undoStack.count();
    QTest::keyClicks(frameSheet->component_description, QStringLiteral("x"));
    QCOMPARE(site.scene()->undoStack.count(), steps);
    QCOMPARE(frameSheet->label_frame_id->text(), label);
}

// The insertion entries and the inspector take these names.
void TestVrenkModuleFrame::namesInTheShippedCatalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en") << "en" << QStringList{"Frame", "Frame properties", "Anchor", "Anchor properties", "Title"};
    QTest::newRow("fr") << "fr"
                        << QStringList{"Cadre", "Propri\u00e9t\u00e9s du cadre", "Ancre",
                                       "Propri\u00e9t\u00e9s de l'ancre", "Titre"};
}

void TestVrenkModuleFrame::namesInTheShippedCatalogues()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") + language + QStringLiteral(".qm")));
    // Installed before the modules and the sheet are created, because a label keeps the text it
    // was given when it was built.
    QCoreApplication::installTranslator(&catalogue);
    // createModule hands over a new object, so the scoped pointers here and below delete the
    // modules.
    QScopedPointer<WysiwygModuleGeneric> frame(VrenkDataFrame().createModule());
    const std::unique_ptr<XmlMapping> anchorData(XmlMapping::createInstance(QStringLiteral("VrenkDataAnchor")));
    QScopedPointer<WysiwygModuleGeneric> anchor(dynamic_cast<ComponentDataBase *>(anchorData.get())->createModule());
    InspectorFrame_general frameSheet;
    const QStringList shown{frame->getComponentName(), frame->getInspectorTitle(), anchor->getComponentName(),
                            anchor->getInspectorTitle(), frameSheet.findChild<QLabel *>(QStringLiteral("label"))->text()};
    // The texts are already collected, so the catalogue can go before the comparison. A failing
    // QCOMPARE leaves the function at once and would skip this line if it came later.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(shown, texts);
}

QV_TEST_MAIN(TestVrenkModuleFrame)
#include "tst_VrenkModuleFrame.moc"
