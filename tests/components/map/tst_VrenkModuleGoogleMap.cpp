/*
 * Drives map placeholders through a page view: loaded from a page file, painted, resized with the
 * mouse, pasted, undone, inspected and saved. Qt Test runs init before and cleanup after each
 * test, so each one starts from a newly opened project whose Home page holds a single placeholder,
 * gm1, at 40,60 and 320 by 240 in size. The helpers maps, webView and shownSheets reduce the
 * scene, an item's children and the inspector to values that can be compared. The catalogue test
 * makes its own module and sheet and leaves that page alone.
 */
#include "support/ComponentFixture.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "canvas/CanvasWebView.h"
#include "canvas/SelectionFrameItem.h"
#include "canvas/WysiwygComponent.h"
#include "components/map/InspectorGoogleMap_general.h"
#include "components/map/VrenkDataGoogleMap.h"
#include "components/map/VrenkModuleGoogleMap.h"
#include "inspector/WysiwygInspector.h"
#include "model/ProjectContext.h"

#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A placeholder as a saved page holds it, background included.
const QByteArray kStoredComponents = R"(  <components>
    <OBJECT type="VrenkDataGoogleMap">
      <geometry>
        <pos x="40" y="60"/>
        <size width="320" height="240"/>
        <rot val="0"/>
        <z val="0"/>
        <kp_ratio val="false"/>
        <size_kp_ratio width="100" height="100"/>
      </geometry>
      <lang_datas>
      </lang_datas>
      <background>
        <border_size val="6"/>
        <has_shadow val="true"/>
      </background>
      <unid val="gm1"/>
      <hidden_langs val=""/>
      <text_vector val="false"/>
    </OBJECT>
  </components>
)";

} // namespace

// Map placeholders in the site page view: a blank live view, copies, the sheet, and saving.
class TestVrenkModuleGoogleMap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void storedPlaceholderShownAndSavedBack();
    void resizedByItsHandle();
    void copyPasteAndUndo();
    void selectionOffersTheSheets();

    void namesInTheShippedCatalogues_data();
    void namesInTheShippedCatalogues();

private:
    QList<WysiwygComponent *> maps() const;
    static CanvasWebView *webView(WysiwygComponent *item);
    QStringList shownSheets() const;

    ComponentView<VrenkDataGoogleMap> site;
};

// The page is edited on disk between setUp and openProject, because the placeholder has to be in
// the file before the project loads it. A failed check returns at once, and Qt Test then skips the
// test itself.
void TestVrenkModuleGoogleMap::init()
{
    site.setUp(QString());
    const QString path = site.root + QStringLiteral("web_pages/Home.wpml");
    QByteArray page = fileBytes(path);
    // Inserting at the start of the closing tag pushes the tag behind the new section. A missing
    // tag gives -1 and fails the check below.
    const qsizetype end = page.lastIndexOf("</web_page>");
    QVERIFY(end > 0);
    page.insert(end, kStoredComponents);
    QVERIFY(writeFileBytes(path, page));
    site.openProject(QStringLiteral("Home.wpml"));
    // The tests take maps().constFirst() without looking at the size first, and rely on this check
    // for it.
    QCOMPARE(maps().size(), 1);
}

void TestVrenkModuleGoogleMap::cleanup()
{
    site.tearDown();
}

// Items for which site.data gives null are left out, so callers can use site.data on the results
// directly. The order is that of site.components, and callers should not read creation order into
// it.
QList<WysiwygComponent *> TestVrenkModuleGoogleMap::maps() const
{
    QList<WysiwygComponent *> found;
    for (WysiwygComponent *item : site.components(true)) {
        if (site.data(item))
            found.append(item);
    }
    return found;
}

// Looks at direct children only, and the first proxy found decides. The result is null if there is
// no proxy or if that proxy holds another kind of widget.
CanvasWebView *TestVrenkModuleGoogleMap::webView(WysiwygComponent *item)
{
    const QList<QGraphicsItem *> children = item->childItems();
    for (QGraphicsItem *child : children) {
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(child))
            return qobject_cast<CanvasWebView *>(proxy->widget());
    }
    return nullptr;
}

QStringList TestVrenkModuleGoogleMap::shownSheets() const
{
    QStringList names;
    WysiwygInspector *inspector = site.view->getInspector();
    for (WysiwygInspectorSheet *sheet : inspector->findChildren<WysiwygInspectorSheet *>()) {
        // isVisibleTo asks whether the button would show if the inspector did, so the answer does
        // not depend on the window being on screen.
        if (sheet->shown && sheet->button && sheet->button->isVisibleTo(inspector))
            names.append(QString::fromLatin1(sheet->metaObject()->className()));
    }
    // Sorted because findChildren does not follow the order of display. Expected lists must
    // therefore be alphabetical, with InspectorGeometry first, unlike the order getInspectorNames
    // gives.
    names.sort();
    return names;
}

void TestVrenkModuleGoogleMap::storedPlaceholderShownAndSavedBack()
{
    WysiwygComponent *item = maps().constFirst();
    QCOMPARE(item->geometry.pos, QPoint(40, 60));
    QCOMPARE(item->geometry.size, QSize(320, 240));
    CanvasWebView *view = webView(item);
    QVERIFY(view);
    // isHidden reports only an explicit hide, so this holds even while the window is not shown.
    QVERIFY(!view->isHidden());
    QCOMPARE(view->size(), QSize(320, 240));
    QVERIFY(view->toPlainText().isEmpty());
    QVERIFY(view->url().isEmpty());

    // The module draws nothing over or under the view.
    QImage canvas(320, 240, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so both images are filled before they are compared.
    canvas.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image it paints on is read.
        QPainter painter(&canvas);
        item->getModule()->paint(&painter);
    }
    QImage blank(320, 240, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QCOMPARE(canvas, blank);

    QString name = QStringLiteral("Home.wpml");
    QVERIFY(site.project->savePage(name));
    const QByteArray saved = fileBytes(site.project->projectContext().pagesPath() + name);
    const qsizetype from = saved.indexOf("  <components>");
    const qsizetype to = saved.indexOf("</components>");
    QVERIFY(from > 0 && to > from);
    // The closing tag has 13 characters, and the 14th takes in the line break after it, so the
    // section ends with a complete line.
    const QString section = QString::fromUtf8(saved.mid(from, to + 14 - from));
    const QString golden = QStringLiteral(QV_TEST_DATA "/map_page_components.xml");
    // As with the element's golden file, a run with this variable set rewrites the expected text
    // and then compares against it.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(golden, section.toUtf8());
    QV_COMPARE_TEXT(section, QString::fromUtf8(fileBytes(golden)));
    QVERIFY(!section.contains(QLatin1String("background")));
}

void TestVrenkModuleGoogleMap::resizedByItsHandle()
{
    WysiwygComponent *item = maps().constFirst();
    // The drag goes through real mouse events on the viewport, so the window has to be exposed
    // first.
    site.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(site.window.get()));
    site.scene()->clearSelection();
    item->setSelected(true);
    const QList<SelectionFrameItem *> handles = item->getHandles();
    QCOMPARE(handles.size(), 8);
    // Handle 4 is the bottom right one: dragging it right and down enlarges the placeholder while
    // its position stays at 40,60. The offset of 4 puts the press inside the handle and not on its
    // edge.
    const QPointF start = handles.at(4)->pos() + QPointF(4, 4);
    const QPointF end = start + QPointF(60, 40);
    QWidget *viewport = site.view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, site.view->mapFromScene(start));
    // Twenty moves of 3 by 2 scene units each, the last one landing on the end point before the
    // release.
    for (int i = 1; i <= 20; ++i)
        QTest::mouseMove(viewport, site.view->mapFromScene(start + (end - start) * i / 20));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, site.view->mapFromScene(end));
    // The handle is grabbed a little inside the corner, so the drag does not add up exactly.
    const QSize size = site.data(item)->geometry.size;
    // The full drag would give 380 by 280, from 320 + 60 and 240 + 40. The limits leave 20 units
    // of slack each way, yet still demand clear growth in both directions.
    QVERIFY2(size.width() > 360 && size.height() > 260, qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
    QCOMPARE(site.data(item)->geometry.pos, QPoint(40, 60));
    // Retries while events are processed, since the view may take its new size later than the data
    // does.
    QTRY_COMPARE(webView(item)->size(), size);
}

void TestVrenkModuleGoogleMap::copyPasteAndUndo()
{
    WysiwygComponent *original = maps().constFirst();
    site.scene()->clearSelection();
    original->setSelected(true);
    site.scene()->action_copySelection();
    site.scene()->action_pasteSelection();
    const QList<WysiwygComponent *> both = maps();
    QCOMPARE(both.size(), 2);
    // The pasted item is told apart by pointer, as its place in the list is not fixed.
    WysiwygComponent *pasted = both.at(0) == original ? both.at(1) : both.at(0);
    // Unlike copyFrom, pasting must give the new component its own unid, so that the two on the
    // page can be told apart.
    QVERIFY(site.data(pasted)->unid != QStringLiteral("gm1"));
    QVERIFY(!site.data(pasted)->unid.isEmpty());
    QCOMPARE(site.data(pasted)->geometry.size, QSize(320, 240));
    CanvasWebView *view = webView(pasted);
    QVERIFY(view && !view->isHidden());
    QCOMPARE(view->size(), QSize(320, 240));

    // One undo step must remove the whole paste. The pasted item leaves the scene with it, so the
    // earlier pointers are not used again and maps is called afresh.
    site.scene()->undo();
    QCOMPARE(maps().size(), 1);
    QCOMPARE(site.data(maps().constFirst())->unid, QStringLiteral("gm1"));
}

void TestVrenkModuleGoogleMap::selectionOffersTheSheets()
{
    WysiwygComponent *item = maps().constFirst();
    // The dump and the undo count are taken before selecting, because selecting is what binds the
    // sheets to the component.
    const QString before = site.data(item)->toString(QStringLiteral("dump"), true);
    const int steps = site.scene()->undoStack.count();
    site.scene()->clearSelection();
    item->setSelected(true);
    WysiwygInspector *inspector = site.view->getInspector();
    QCOMPARE(inspector->windowTitle(), QStringLiteral("GoogleMap properties"));
    QCOMPARE(shownSheets(), (QStringList{"InspectorGeometry", "InspectorGoogleMap_general"}));
    auto *sheet = qobject_cast<InspectorGoogleMap_general *>(inspector->getSheet(QStringLiteral("InspectorGoogleMap_general")));
    QVERIFY(sheet);
    QCOMPARE(sheet->getIconName(), QStringLiteral("general_image.png"));
    QVERIFY(!sheet->button->icon().isNull());
    QCOMPARE(sheet->getPreferredHeight(), 380);
    // The sheet has no controls at all; it offers only its title, icon and height.
    QVERIFY(sheet->findChildren<QWidget *>().isEmpty());
    // Bound, the sheet changes nothing.
    QCOMPARE(site.data(item)->toString(QStringLiteral("dump"), true), before);
    QCOMPARE(site.scene()->undoStack.count(), steps);

    // Offered still with two placeholders selected.
    site.scene()->action_copySelection();
    site.scene()->action_pasteSelection();
    // Both placeholders are selected explicitly, so the test does not depend on what pasting
    // leaves selected.
    site.scene()->clearSelection();
    for (WysiwygComponent *map : maps())
        map->setSelected(true);
    QCOMPARE(inspector->getSelectedModules().size(), 2);
    QVERIFY(shownSheets().contains(QStringLiteral("InspectorGoogleMap_general")));
}

// Each row lists, in this order, the component name, the inspector title and the sheet's window
// title. English has a catalogue too: without one the inspector title reads "GoogleMap
// properties", and with it "Map properties".
void TestVrenkModuleGoogleMap::namesInTheShippedCatalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("en") << "en" << QStringList{"Map", "Map properties", "Map"};
    QTest::newRow("fr") << "fr" << QStringList{"Carte", "Propri\u00e9t\u00e9s de la carte", "Carte"};
}

void TestVrenkModuleGoogleMap::namesInTheShippedCatalogues()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") + language + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&catalogue);
    // The module and the sheet are made after the catalogue is installed, so texts translated at
    // construction are covered as well as those translated on each call.
    QScopedPointer<WysiwygModuleGeneric> map(VrenkDataGoogleMap().createModule());
    InspectorGoogleMap_general sheet;
    const QStringList shown{map->getComponentName(), map->getInspectorTitle(), sheet.windowTitle()};
    // The texts are already gathered, so the catalogue can go before the comparisons, where a
    // failure would leave the function early.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(shown, texts);
    QCOMPARE(sheet.size(), QSize(206, 390));
    QCOMPARE(sheet.objectName(), QStringLiteral("inspect_googlemap_generalClass"));
}

QV_TEST_MAIN(TestVrenkModuleGoogleMap)
#include "tst_VrenkModuleGoogleMap.moc"
