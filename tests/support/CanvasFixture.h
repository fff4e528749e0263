#pragma once

// A page scene shown in a canvas view, with probe components and mouse helpers that act
// on the view's viewport. Include after ProbeComponent.h's users' own includes; the test
// file still ends with #include "moc_ProbeComponent.cpp".

#include "support/ProbeComponent.h"

#include "inspector/WysiwygInspector.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"

#include <QScrollBar>
#include <QtTest>

#include <functional>

class CanvasView : public WysiwygView
{
public:
    using WysiwygView::WysiwygView;
    using WysiwygView::resourcesPath;

    std::function<void(WysiwygInspector *)> sheets;

protected:
    void registerInspectorSheets() override
    {
        if (sheets)
            sheets(inspector.data());
    }
};

class CanvasFixture
{
public:
    // Page area (10, 0, 800, 990).
    void setUp(bool show = true)
    {
        scene = new WysiwygScene;
        scene->setSceneRect(0, 0, 820, 1000);
        view = new CanvasView;
        view->setWysiwygScene(scene);
        view->resize(640, 480);
        if (show) {
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view));
            view->horizontalScrollBar()->setValue(0);
            view->verticalScrollBar()->setValue(0);
        }
    }

    void tearDown()
    {
        delete view;
        view = nullptr;
        delete scene;
        scene = nullptr;
        ProbeModule::buttonCount = 0;
    }

    WysiwygComponent *add(const QRect &rect, int z = 0, int rot = 0, const QString &undoText = QStringLiteral("add"))
    {
        VrenkDataProbe data;
        data.geometry.pos = rect.topLeft();
        data.geometry.size = rect.size();
        data.geometry.rot = rot;
        data.geometry.z = z;
        return scene->insertComponent(&data, undoText, nullptr, false);
    }

    QPoint at(const QPointF &scenePoint) const { return view->mapFromScene(scenePoint); }

    void press(const QPointF &scenePoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(view->viewport(), button, modifiers, at(scenePoint));
    }
    void moveTo(const QPointF &scenePoint) { QTest::mouseMove(view->viewport(), at(scenePoint)); }
    void release(const QPointF &scenePoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                 Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(view->viewport(), button, modifiers, at(scenePoint));
    }
    // A move with no button held, which QTest does not deliver as an event.
    void hoverTo(const QPointF &scenePoint)
    {
        const QPoint pos = at(scenePoint);
        QMouseEvent move(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
    }
    // As the window system delivers it: press, release, double-click, release.
    void doubleClick(const QPointF &scenePoint)
    {
        press(scenePoint);
        release(scenePoint);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at(scenePoint));
        release(scenePoint);
    }
    // Press, move in steps of at most 5 pixels through each point, release at the last.
    void dragThrough(const QList<QPointF> &points, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(points.first(), modifiers);
        for (qsizetype k = 1; k < points.size(); ++k) {
            const QPointF from = points.at(k - 1);
            const QPointF delta = points.at(k) - from;
            const int steps = std::max(1, int(std::ceil(std::max(std::abs(delta.x()), std::abs(delta.y())) / 5)));
            for (int i = 1; i <= steps; ++i)
                moveTo(from + delta * i / steps);
        }
        release(points.last(), modifiers);
    }
    void drag(const QPointF &from, const QPointF &to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        dragThrough({from, to}, modifiers);
    }

    WysiwygScene *scene = nullptr;
    CanvasView *view = nullptr;
};
