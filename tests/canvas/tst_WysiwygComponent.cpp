/*
 * Drives WysiwygComponent through a real WysiwygScene and judges it by its state and by the pixels
 * it paints. For each test, init builds a fresh scene, add puts a probe component into it, render
 * turns the scene into an image, and cleanup deletes the scene before checking that no probe
 * module or probe data is left alive. Hover and multiple-selection flags are set by hand because
 * the scene's own reaction to a selection is blocked, so the tests also call updateZValue and
 * updateHandles themselves.
 */
#include "support/ProbeComponent.h"

#include "canvas/SelectionFrameItem.h"
#include "canvas/WysiwygScene.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QtTest>

class TestWysiwygComponent : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newItem();
    void attachModule();
    void rotation_data();
    void rotation();
    void boundingRect_data();
    void boundingRect();
    void applyGeometry();
    void reloadData();
    void mimeData();
    void paintsContent();
    void decorations();
    void noDecorationInSnapshots();
    void placeholderWithoutData();
    void debugZBox();
    void handles();

private:
    // undoText also decides the kind of component: "template" gives one that cannot be edited or
    // selected and lies below the others, as attachModule checks.
    WysiwygComponent *add(const QRect &rect, int rot = 0, const QString &undoText = QStringLiteral("add"));
    QImage render(const QSize &size = QSize(100, 60)) const;

    // Replaced for each test function and data row, so a component pointer returned by add must
    // not be kept beyond the test that got it.
    WysiwygScene *scene = nullptr;
};

namespace {

bool isWhite(QRgb c)
{
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}

// Accepts red from 101 to 199 with green and blue within 9 of it. Black, white and the probe's
// pure blue all fail, which leaves the selection outline.
bool isGrey(QRgb c)
{
    return qRed(c) < 200 && qRed(c) > 100 && qAbs(qRed(c) - qGreen(c)) < 10 && qAbs(qRed(c) - qBlue(c)) < 10;
}

// Plain white fails because its blue is 255. A highlight over white passes once blue drops below
// 200 while red stays above it.
bool isOrangeTint(QRgb c)
{
    return qRed(c) > 200 && qBlue(c) < 200 && qGreen(c) > qBlue(c);
}

int countPixels(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int n = 0;
    // QRect::bottom() and right() give the last row and column inside the rectangle, hence the <=.
    // QRect(8, 20, 4, 1) visits x 8 to 11 on row 20. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    }
    return n;
}

} // namespace

void TestWysiwygComponent::init()
{
    scene = new WysiwygScene;
    scene->setSceneRect(0, 0, 400, 400);
    // Painting is checked on the items alone: no grid behind them, and no handles
    // shown by the scene's reaction to a selection.
    scene->enableGridAttraction(false);
    scene->selectionUpdatesBlocked = true;
}

void TestWysiwygComponent::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so the flag set by debugZBox cannot leak into
    // later tests.
    canvasDebugZIndex = false;
    // The scene owns its items and destroys them here, so the alive counters can only be compared
    // afterwards.
    delete scene;
    scene = nullptr;
    QCOMPARE(ProbeModule::alive, 0);
    QCOMPARE(VrenkDataProbe::alive, 0);
}

WysiwygComponent *TestWysiwygComponent::add(const QRect &rect, int rot, const QString &undoText)
{
    // This probe lives on the stack and is gone once add returns. Tests therefore reach the
    // component's data through getComponentData.
    VrenkDataProbe data;
    data.geometry.pos = rect.topLeft();
    data.geometry.size = rect.size();
    data.geometry.rot = rot;
    data.geometry.z = 8;
    return scene->insertComponent(&data, undoText, nullptr, false);
}

QImage TestWysiwygComponent::render(const QSize &size) const
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // Source and target rectangles are equal, so nothing is scaled and scene point (30, 20) is
    // pixel (30, 20). Items beyond the given size are cut off.
    scene->render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

void TestWysiwygComponent::newItem()
{
    WysiwygComponent item;
    // 65537 is QGraphicsItem::UserType + 1, the range Qt leaves to custom items.
    QCOMPARE(item.type(), 65537);
    // Both minimums stay at -1 until a module is attached; attachModule then expects 1.
    QCOMPARE(item.minimumWidth, -1);
    QCOMPARE(item.minimumHeight, -1);
    QCOMPARE(item.getModule(), nullptr);
    QCOMPARE(item.getComponentData(), nullptr);
    QVERIFY(item.isEditable());
    QVERIFY(!item.isInEditMode());
    QVERIFY(!item.hovered);
    QCOMPARE(item.geometry, ComponentGeometry());
    QVERIFY(item.getPolygon().isEmpty());
    QVERIFY(item.flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QCOMPARE(item.getScene(), nullptr);
    QVERIFY(!item.acceptsMimeData(nullptr));
    item.setKey(QStringLiteral("Text3"));
    QCOMPARE(item.getKey(), QStringLiteral("Text3"));
    QCOMPARE(item.data(0).toString(), QStringLiteral("Text3"));
    item.setKeepRatio(true);
    QVERIFY(item.isKeepRatio());
}

void TestWysiwygComponent::attachModule()
{
    WysiwygComponent *editable = add(QRect(0, 0, 40, 20));
    QCOMPARE(editable->getScene(), scene);
    QVERIFY(editable->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(editable->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(editable->acceptHoverEvents());
    QVERIFY(editable->acceptDrops());
    QCOMPARE(editable->minimumWidth, 1);
    QCOMPARE(editable->minimumHeight, 1);
    QVERIFY(editable->dragPending);
    QCOMPARE(probeModule(editable)->initializeCalls, 1);
    QCOMPARE(editable->zValue(), 8.0);
    QCOMPARE(editable->geometry, editable->getComponentData()->geometry);
    QCOMPARE(editable->pos(), QPointF(0, 0));

    editable->setSelected(true);
    QVERIFY(editable->isSingleSelected());
    QVERIFY(!editable->isInMultipleSelection());
    // The two queries exclude each other: a selected item counts as single until this flag is set,
    // and as multiple from then on.
    editable->inMultipleSelection = true;
    QVERIFY(editable->isInMultipleSelection());
    QVERIFY(!editable->isSingleSelected());
    // Selection adds 1000000, so 8 becomes 1000008 and the component rises above unselected ones
    // with ordinary z values.
    editable->updateZValue();
    QCOMPARE(editable->zValue(), 8.0 + 1000000);
    QCOMPARE(editable->getModule()->getCanvasZValue(), 8 + 1000000);

    WysiwygComponent *shown = add(QRect(0, 0, 40, 20), 0, QStringLiteral("template"));
    QVERIFY(!shown->isEditable());
    QVERIFY(!(shown->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!shown->acceptHoverEvents());
    QVERIFY(!shown->acceptDrops());
    // Template components are shifted the other way, from 8 to -999992, which keeps them beneath
    // the editable ones.
    QCOMPARE(shown->zValue(), 8.0 - 1000000);
    // Qt ignores setSelected on an item without ItemIsSelectable, so the z value must keep the
    // template offset and gain no selection offset.
    shown->setSelected(true);
    QCOMPARE(shown->getModule()->getCanvasZValue(), 8 - 1000000);
}

// The content rectangle starts at the origin for all four angles; quarter and three-quarter turns
// swap width and height.
void TestWysiwygComponent::rotation_data()
{
    QTest::addColumn<int>("rot");
    QTest::addColumn<QRectF>("content");
    QTest::newRow("none") << 0 << QRectF(0, 0, 100, 40);
    QTest::newRow("quarter") << 90 << QRectF(0, 0, 40, 100);
    QTest::newRow("half") << 180 << QRectF(0, 0, 100, 40);
    QTest::newRow("three quarters") << 270 << QRectF(0, 0, 40, 100);
}

void TestWysiwygComponent::rotation()
{
    QFETCH(int, rot);
    WysiwygComponent *item = add(QRect(20, 30, 100, 40), rot);
    QTEST(item->contentRect(), "content");
    const QPolygonF polygon = item->getPolygon();
    // Four corners plus the first one repeated, which closes the outline.
    QCOMPARE(polygon.size(), 5);
    QCOMPARE(polygon.first(), polygon.last());
    QCOMPARE(item->shape().boundingRect(), item->contentRect());
    // The position stays at the stored top-left corner whatever the angle, because the shift that
    // rotation needs is part of the content rectangle.
    QCOMPARE(item->pos(), QPointF(20, 30));
    if (rot == 0) {
        QTransform matrix;
        QCOMPARE(WysiwygComponent::buildRotation(matrix, QSizeF(100, 40), 0),
                 QPolygonF({{0, 0}, {100, 0}, {100, 40}, {0, 40}, {0, 0}}));
        QVERIFY(matrix.isIdentity());
    }
    if (rot == 90) {
        // The top-left corner of the unrotated component turns to the top right.
        QCOMPARE(polygon.at(0), QPointF(40, 0));
        // This is the raw turn about the origin: (x, y) goes to (-y, x), so 100 by 40 spans x from
        // -40 to 0 and y from 0 to 100. Moving it right by 40 gives the content rectangle, and
        // corner (0, 0) lands on (40, 0).
        QCOMPARE(WysiwygComponent::rotatedBoundingRect(QSizeF(100, 40), 90), QRectF(-40, 0, 40, 100));
    }
}

// The width is the content plus 50. The height adds 0.33 of itself, a term that shrinks as the
// item grows, and a fixed 10. In these rows that term fits 60 minus the height with a floor of 10:
// 40 for 20, 19 for 41, and 10 for 200.
void TestWysiwygComponent::boundingRect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("expected");
    QTest::newRow("flat") << QSize(100, 20) << QRectF(-10, -10, 150, 20 + 6.6 + 40 + 10);
    QTest::newRow("tall") << QSize(100, 200) << QRectF(-10, -10, 150, 200 + 66 + 10 + 10);
    // The margin below is truncated: 60 - 20.5 gives 39.
    QTest::newRow("fraction") << QSize(41, 41) << QRectF(-10, -10, 91, 41 + 0.33 * 41 + 19 + 10);
}

void TestWysiwygComponent::boundingRect()
{
    QFETCH(QSize, size);
    QFETCH(QRectF, expected);
    WysiwygComponent *item = add(QRect(QPoint(5, 5), size));
    const QRectF r = item->boundingRect();
    QCOMPARE(r.x(), expected.x());
    QCOMPARE(r.y(), expected.y());
    QCOMPARE(r.width(), expected.width());
    // The sum contains products with 0.33, which has no exact binary form, so the height is
    // compared with a small tolerance.
    QVERIFY2(qAbs(r.height() - expected.height()) < 1e-9, qPrintable(QString::number(r.height())));
}

void TestWysiwygComponent::applyGeometry()
{
    WysiwygComponent *item = add(QRect(0, 0, 40, 20));
    ProbeModule *module = probeModule(item);
    // Inserting the component may already have logged updates, so the test counts from here.
    const int updates = module->previousDumps.size();

    ComponentGeometry g = item->geometry;
    g.pos = QPoint(15, 25);
    g.z = 20;
    item->applyGeometry(g);
    QCOMPARE(module->resizedCalls, 0);
    QCOMPARE(module->previousDumps.size(), updates + 1);
    // An empty previous dump goes with a pure geometry change; reloadData hands over the old dump
    // instead.
    QCOMPARE(module->previousDumps.last(), QString());
    QCOMPARE(item->pos(), QPointF(15, 25));
    QCOMPARE(item->zValue(), 20.0);
    QCOMPARE(item->getComponentData()->geometry, g);

    g.size = QSize(50, 20);
    item->applyGeometry(g);
    QCOMPARE(module->resizedCalls, 1);
    QCOMPARE(item->contentRect(), QRectF(0, 0, 50, 20));

    // While this flag is set, a new size is still stored in the geometry but the module is not
    // told, so its count stays at 1.
    item->resizing = true;
    g.size = QSize(60, 20);
    item->applyGeometry(g);
    QCOMPARE(module->resizedCalls, 1);
    QCOMPARE(item->geometry.size, QSize(60, 20));
}

void TestWysiwygComponent::reloadData()
{
    WysiwygComponent *item = add(QRect(0, 0, 40, 20));
    ProbeModule *module = probeModule(item);
    // Taken before the reload because the module must receive the state that is being replaced.
    const QString before = item->getComponentData()->toString(QStringLiteral("dump"), true);

    VrenkDataProbe other;
    other.geometry.pos = QPoint(3, 4);
    other.geometry.size = QSize(40, 20);
    other.geometry.rot = 90;
    other.caption = QStringLiteral("reloaded");
    item->reloadData(other.toString(QStringLiteral("dump"), true));
    QCOMPARE(module->previousDumps.last(), before);
    // The unrotated size is still 40 by 20, so no resize is reported even though the quarter turn
    // makes the content 20 by 40.
    QCOMPARE(module->resizedCalls, 0);
    QCOMPARE(item->geometry, other.geometry);
    QCOMPARE(item->pos(), QPointF(3, 4));
    QCOMPARE(item->contentRect(), QRectF(0, 0, 20, 40));
    QCOMPARE(module->probe()->caption, QStringLiteral("reloaded"));

    other.geometry.size = QSize(10, 10);
    item->reloadData(other.toString(QStringLiteral("dump"), true));
    QCOMPARE(module->resizedCalls, 1);
}

void TestWysiwygComponent::mimeData()
{
    WysiwygComponent *item = add(QRect(0, 0, 40, 20));
    QMimeData accepted;
    accepted.setData(QStringLiteral("application/x-probe"), "x");
    QMimeData refused;
    refused.setText(QStringLiteral("text"));
    QVERIFY(item->acceptsMimeData(&accepted));
    QVERIFY(!item->acceptsMimeData(&refused));
    // Null has to be refused even with a module attached that accepts some formats.
    QVERIFY(!item->acceptsMimeData(nullptr));
}

void TestWysiwygComponent::paintsContent()
{
    add(QRect(10, 10, 40, 20));
    add(QRect(60, 10, 20, 40), 90); // drawn 40 wide, 20 high
    const QImage image = render();
    QCOMPARE(image.pixel(30, 20), QColor(0, 0, 255).rgb());
    // The image starts out black, so white between the two items proves that the scene paints its
    // own background.
    QCOMPARE(image.pixel(55, 20), QColor(Qt::white).rgb());
    QCOMPARE(image.pixel(95, 25), QColor(0, 0, 255).rgb());
    // Without the turn the second item would cover x 60 to 79 and y 10 to 49, including this
    // point. Turned, it ends at row 29.
    QCOMPARE(image.pixel(70, 40), QColor(Qt::white).rgb());
}

void TestWysiwygComponent::decorations()
{
    WysiwygComponent *item = add(QRect(10, 10, 40, 20));
    // A white fill lets the colour tests see tints and outlines that the usual blue would hide.
    static_cast<VrenkDataProbe *>(item->getComponentData())->fill = Qt::white;
    const QRect edge(8, 8, 45, 25);
    QImage image = render();
    QCOMPARE(countPixels(image, edge, isOrangeTint), 0);
    QCOMPARE(countPixels(image, edge, isGrey), 0);

    item->hovered = true;
    image = render();
    // These four pixels straddle the left edge at x = 10, where the hover border is drawn.
    QVERIFY(countPixels(image, QRect(8, 20, 4, 1), isOrangeTint) > 0);
    const QRgb inside = image.pixel(30, 20);
    // The highlight also tints the inside slightly: blue drops while red and green stay full.
    QVERIFY(qBlue(inside) < 250 && qRed(inside) == 255 && qGreen(inside) == 255);

    // Selected alone: a dotted grey outline and no hover highlight.
    item->setSelected(true);
    image = render();
    QCOMPARE(countPixels(image, edge, isOrangeTint), 0);
    const int grey = countPixels(image, QRect(10, 10, 40, 1), isGrey);
    // A solid line would colour all 40 pixels of the top row, so a count between 6 and 39 shows
    // that it has gaps.
    QVERIFY(grey > 5);
    QVERIFY(grey < 40);

    // In a multiple selection the orange highlight returns and the dotted outline stays.
    item->inMultipleSelection = true;
    image = render();
    QVERIFY(countPixels(image, QRect(8, 20, 4, 1), isOrangeTint) > 0);
    QVERIFY(countPixels(image, QRect(10, 10, 40, 1), isGrey) > 5);

    // One pixel high: no dotted outline.
    WysiwygComponent *thin = add(QRect(10, 45, 40, 1));
    static_cast<VrenkDataProbe *>(thin->getComponentData())->fill = Qt::white;
    // The first item ends at row 29, so the rows 40 to 49 counted below hold only the thin one.
    item->setSelected(false);
    thin->setSelected(true);
    image = render();
    QCOMPARE(countPixels(image, QRect(0, 40, 100, 10), isGrey), 0);
}

void TestWysiwygComponent::noDecorationInSnapshots()
{
    WysiwygComponent *item = add(QRect(10, 10, 40, 20));
    item->setSelected(true);
    item->inMultipleSelection = true;
    QImage image(60, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(item->pos());
    // The second argument asks for content only, so neither selection flag may leave a trace.
    // Painting uses item coordinates, hence the translate above.
    item->paintComponent(&painter, true);
    painter.end();
    QCOMPARE(countPixels(image, QRect(0, 0, 60, 40), isOrangeTint), 0);
    QCOMPARE(countPixels(image, QRect(0, 0, 60, 40), isGrey), 0);
    QCOMPARE(image.pixel(10, 10), QColor(0, 0, 255).rgb());
    QCOMPARE(image.pixel(49, 29), QColor(0, 0, 255).rgb());
}

void TestWysiwygComponent::placeholderWithoutData()
{
    WysiwygComponent item;
    item.geometry.size = QSize(100, 60);
    item.geometry.z = 12;
    item.setZValue(3);
    item.setKey(QStringLiteral("Text7"));
    // The geometry was written directly and not through applyGeometry, so the content rectangle
    // has to be brought up to date here.
    item.updateTransform();

    QImage image(120, 80, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    item.paintComponent(&painter, false);
    painter.end();

    QImage expected(120, 80, QImage::Format_ARGB32);
    expected.fill(Qt::black);
    QPainter reference(&expected);
    const QRect frame(0, 0, 100, 60);
    reference.fillRect(frame, QColor(255, 255, 255, 200));
    reference.setPen(Qt::black);
    reference.drawText(frame, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("data no defined\nz=12\nreal z=3\nText7\n"));
    reference.setBrush(Qt::NoBrush);
    reference.drawRect(frame);
    reference.end();
    QCOMPARE(image, expected);
    // White at alpha 200 over black gives 255 * 200 / 255 = 200 per channel. The point lies clear
    // of the text and the outline.
    QCOMPARE(image.pixel(90, 50), qRgb(200, 200, 200));
}

void TestWysiwygComponent::debugZBox()
{
    WysiwygComponent *item = add(QRect(10, 10, 90, 40));
    QCOMPARE(render().pixel(15, 15), QColor(0, 0, 255).rgb());
    canvasDebugZIndex = true;
    item->update();
    const QRgb boxed = render().pixel(15, 15);
    // The probe's blue has no red or green, so high values in both mean that the box covers this
    // corner.
    QVERIFY(qRed(boxed) > 150 && qGreen(boxed) > 150);
    // The box is drawn on template components too.
    WysiwygComponent *shown = add(QRect(10, 55, 90, 40), 0, QStringLiteral("template"));
    shown->update();
    // The second item reaches down to row 94, beyond the default 60 rows.
    const QRgb shownBox = render(QSize(100, 100)).pixel(15, 60);
    QVERIFY(qRed(shownBox) > 150 && qGreen(shownBox) > 150);
}

void TestWysiwygComponent::handles()
{
    WysiwygComponent *item = add(QRect(200, 100, 100, 50));
    // Collects the handles by index, so a size of 8 means that eight different indexes exist.
    auto handleItems = [this]() {
        QMap<int, SelectionFrameItem *> found;
        for (QGraphicsItem *other : scene->items()) {
            if (other->type() == SelectionFrameItem::Type)
                found.insert(static_cast<SelectionFrameItem *>(other)->getIndex(),
                             static_cast<SelectionFrameItem *>(other));
        }
        return found;
    };

    item->updateHandles();
    QVERIFY(handleItems().isEmpty()); // not selected

    item->setSelected(true);
    item->updateZValue();
    item->updateHandles();
    // The second call finds the handles already in place and must leave the same eight indexes.
    item->updateHandles();
    QMap<int, SelectionFrameItem *> found = handleItems();
    QCOMPARE(found.size(), 8);
    // Indexes run clockwise from the top-left corner. Each position lies 4 up and left of its
    // anchor: the top middle at (250, 100) gives (246, 96).
    const QPointF expected[8] = {{196, 96}, {246, 96}, {296, 96}, {296, 121}, {296, 146}, {246, 146}, {196, 146}, {196, 121}};
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(found.value(i)->pos(), expected[i]);
        QVERIFY(found.value(i)->isVisible());
        // Even indexes are the corners. They lie 2 above the edge handles and so win where the two
        // overlap on a small component.
        QCOMPARE(found.value(i)->zValue(), item->zValue() + 1 + (i % 2 == 0 ? 2 : 0));
        QCOMPARE(found.value(i)->getOwner(), item);
    }

    ComponentGeometry thin = item->geometry;
    // At a height of 6 the handles would crowd each other, so they move 4 further out. The
    // bottom-right anchor (300, 106) would give (296, 102) and becomes (300, 106).
    thin.size = QSize(100, 6);
    item->applyGeometry(thin);
    item->updateHandles();
    found = handleItems();
    QCOMPARE(found.value(0)->pos(), QPointF(192, 92));
    QCOMPARE(found.value(1)->pos(), QPointF(246, 92));
    QCOMPARE(found.value(4)->pos(), QPointF(300, 106));

    // Handles belong to a single selection; here they are hidden, not removed.
    item->inMultipleSelection = true;
    item->updateHandles();
    for (SelectionFrameItem *handle : handleItems())
        QVERIFY(!handle->isVisible());

    WysiwygComponent *shown = add(QRect(0, 0, 50, 50), 0, QStringLiteral("template"));
    shown->updateHandles();
    QCOMPARE(handleItems().size(), 8);
}

QV_TEST_MAIN(TestWysiwygComponent)
#include "tst_WysiwygComponent.moc"
#include "moc_ProbeComponent.cpp"
