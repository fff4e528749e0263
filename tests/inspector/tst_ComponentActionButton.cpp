/*
 * Tests a scene button that runs a named slot of its module when the mouse is released. A shared
 * canvas is set up and torn down around each test, and mouse input goes through it in scene
 * coordinates. placed() puts a 25 by 25 button at (200, 200), so the point (212, 212) lies inside
 * it, while RecordingModule counts the runs. The last test uses the buttons of a selected
 * component instead and follows its removal and undo.
 */
#include "support/ProbeComponent.h"
#include "support/CanvasFixture.h"

#include "inspector/ComponentActionButton.h"

#include <QStyleOptionGraphicsItem>
#include <QtTest>

// A module that counts the runs of its action.
class RecordingModule : public ProbeModule
{
    Q_OBJECT

public:
    int runs = 0;

public slots:
    // Buttons refer to this slot by the string "action_record", so a rename has to reach those
    // strings too.
    void action_record() { ++runs; }
};

class TestComponentActionButton : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void releaseAnywhereRuns();
    void missingModuleOrNameIgnored();
    void iconInset_data();
    void iconInset();
    void removedComponentHidesItsButtons();

private:
    ComponentActionButton *placed(WysiwygModuleGeneric *module, const char *action);

    CanvasFixture canvas;
};

void TestComponentActionButton::init()
{
    canvas.setUp();
}

void TestComponentActionButton::cleanup()
{
    canvas.tearDown();
}

ComponentActionButton *TestComponentActionButton::placed(WysiwygModuleGeneric *module, const char *action)
{
    auto *button = new ComponentActionButton(module, action);
    // The scene takes ownership of the button, so no test deletes it.
    canvas.scene->addItem(button);
    button->setPos(200, 200);
    button->show();
    return button;
}

void TestComponentActionButton::releaseAnywhereRuns()
{
    RecordingModule module;
    ComponentActionButton *button = placed(&module, "action_record");
    QCOMPARE(button->type(), 65539);
    QCOMPARE(button->rect(), QRectF(0, 0, 25, 25));
    QCOMPARE(button->zValue(), 1000000.0);
    canvas.press(QPointF(212, 212));
    // The press made the button the mouse grabber, so it receives this release although the point
    // lies far outside its rectangle.
    canvas.release(QPointF(400, 400));
    QCOMPARE(module.runs, 1);
    canvas.press(QPointF(400, 400));
    canvas.release(QPointF(212, 212));
    QCOMPARE(module.runs, 1); // a press elsewhere does not reach the button
}

void TestComponentActionButton::missingModuleOrNameIgnored()
{
    RecordingModule module;
    placed(nullptr, "action_record");
    // Moved to x 300 so that it does not overlap the first button, which covers 200 to 225; (312,
    // 212) then hits this one alone.
    placed(&module, nullptr)->setPos(300, 200);
    canvas.press(QPointF(212, 212));
    canvas.release(QPointF(212, 212));
    canvas.press(QPointF(312, 212));
    canvas.release(QPointF(312, 212));
    QCOMPARE(module.runs, 0);
}

void TestComponentActionButton::iconInset_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // First and last icon pixel along a 25-pixel side: 1 to 23 leaves one pixel free at each edge,
    // 2 to 22 leaves two.
    QTest::newRow("hovered") << true << 1 << 23;
    QTest::newRow("not hovered") << false << 2 << 22;
}

void TestComponentActionButton::iconInset()
{
    QFETCH(bool, hovered);
    QFETCH(int, first);
    QFETCH(int, last);
    RecordingModule module;
    ComponentActionButton *button = placed(&module, "action_record");
    QPixmap red(25, 25);
    red.fill(Qt::red);
    button->setIcon(QIcon(red));
    // The pointer enters in both rows and leaves again in the second, so the smaller icon is
    // checked after a hover has ended, not on an untouched button.
    canvas.hoverTo(QPointF(212, 212));
    if (!hovered)
        canvas.hoverTo(QPointF(400, 400));
    QCOMPARE(button->isHovered(), hovered);

    QImage image(25, 25, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // Called directly instead of rendering the scene, so nothing but the button's own drawing
    // reaches the image.
    button->paint(&painter, &option, nullptr);
    painter.end();
    auto isIcon = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::red); };
    // Index 12 is the centre of 0 to 24, so the loop walks the middle row and the middle column.
    // The pixels just outside the range must not be red, which pins the inset on all four sides.
    for (int i = first; i <= last; ++i) {
        QVERIFY2(isIcon(i, 12) && isIcon(12, i), qPrintable(QString::number(i)));
    }
    QVERIFY(!isIcon(first - 1, 12));
    QVERIFY(!isIcon(last + 1, 12));
    QVERIFY(!isIcon(12, first - 1));
    QVERIFY(!isIcon(12, last + 1));
}

void TestComponentActionButton::removedComponentHidesItsButtons()
{
    ProbeModule::buttonCount = 2;
    WysiwygComponent *item = canvas.add(QRect(100, 100, 50, 50));
    item->setSelected(true);
    QList<QGraphicsItem *> buttons;
    for (QGraphicsItem *other : canvas.scene->items()) {
        if (other->type() == ComponentActionButton::Type && other->isVisible())
            buttons.append(other);
    }
    QCOMPARE(buttons.size(), 2);
    // The button with the smallest y, the upper one, is the one that removes the component.
    QGraphicsItem *remove = *std::min_element(buttons.begin(), buttons.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
        return a->pos().y() < b->pos().y();
    });
    const QPointF centre = remove->mapToScene(remove->boundingRect().center());
    canvas.press(centre);
    canvas.release(centre);
    // Unreachable at once, freed later with the component.
    QVERIFY(canvas.scene->components.isEmpty());
    for (QGraphicsItem *other : canvas.scene->items())
        QVERIFY(other->type() != ComponentActionButton::Type);
    // The component may still be waiting to be freed, so a second click on the same spot must find
    // no button.
    canvas.press(centre);
    canvas.release(centre);
    // Freeing is deferred, so this keeps the event loop running until the count drops to zero.
    // Undo must then restore a component whose module is already gone.
    QTRY_COMPARE(ProbeModule::alive, 0);
    canvas.scene->undoStack.undo();
    QCOMPARE(canvas.scene->components.size(), 1);
}

QV_TEST_MAIN(TestComponentActionButton)
#include "tst_ComponentActionButton.moc"
#include "moc_ProbeComponent.cpp"
