/*
 * Drives a view that shows or hides a detail widget by an arrow button or a clickable title, and
 * checks how its state, its signals and the size of the window follow. Each test builds a Fixture,
 * shows its window, then toggles by mouse or by setDetailled. State, visibility and
 * detailledChanged change at once, while the resize, or updateGeometryRequested in its place,
 * comes later from the event loop; hence the QTRY macros and flushEventLoop.
 */
#include "widgets/DetailledView.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window holding a line of text and the view, with a detail widget 120 pixels high.
struct Fixture
{
    // Owns the other widgets: they have this window as an ancestor and are deleted with it, so the
    // two pointers after it need no delete.
    QWidget window;
    DetailledView *view = nullptr;
    QWidget *detail = nullptr;

    explicit Fixture(bool withDetail = true)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Message")));
        view = new DetailledView;
        layout->addWidget(view);
        if (withDetail) {
            detail = new QWidget;
            detail->setMinimumHeight(120);
            view->setDetailWidget(detail);
        }
        window.resize(300, 80);
    }

    QToolButton *toggle() const { return view->findChild<QToolButton *>(); }
    // Searches below the view only, so the Message label of the window is not found. The first
    // label is taken for the title; with none the result is null.
    QLabel *title() const
    {
        const QList<QLabel *> labels = view->findChildren<QLabel *>();
        return labels.isEmpty() ? nullptr : labels.first();
    }
    // The minimum depends on whether the detail widget is shown, so this has to be evaluated after
    // the toggle. The fitted window is expected to be 15 pixels higher than that minimum.
    int fittedHeight() const { return window.minimumSizeHint().height() + 15; }
};

// QIcon has no equality operator, so icons are compared by the pixels of a 12 × 12 rendering.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(12, 12)).toImage();
}

// Lets every pending zero-delay timer run.
bool flushEventLoop()
{
    bool done = false;
    // Queued behind the zero-delay timers already waiting, so they have had their turn once it
    // fires. The wait gives up after 5 seconds and returns false.
    QTimer::singleShot(0, [&done]() { done = true; });
    return QTest::qWaitFor([&done]() { return done; }, 5000);
}

} // namespace

class tst_DetailledView : public QObject
{
    Q_OBJECT

private slots:
    void startsCollapsed();
    void withoutDetailWidgetOnlyTheArrowChanges();
    void expandingFitsTheWindow();
    void titleWorksLikeTheArrow();
    void hiddenWindowKeepsDetailVisibility();
    void withoutAutoResizeTheOwnerIsAsked();
    void replacingTheDetailWidget();
    void toggleShowsOnlyTheArrow();
};

void tst_DetailledView::startsCollapsed()
{
    Fixture f;
    QVERIFY(!f.view->isDetailled());
    QCOMPARE(f.view->title(), QStringLiteral("Details"));
    QCOMPARE(f.view->detailWidget(), f.detail);
    QCOMPARE(f.view->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(f.view->sizePolicy().verticalStretch(), 99);
    f.view->setTitle(QStringLiteral("More"));
    QCOMPARE(f.title()->text(), QStringLiteral("More"));

    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // The fixture does not hide the widget, so it is the view that keeps it hidden as the window
    // appears.
    QVERIFY(!f.detail->isVisible());
}

void tst_DetailledView::withoutDetailWidgetOnlyTheArrowChanges()
{
    Fixture f(false);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const QSize before = f.window.size();
    QSignalSpy changed(f.view, &DetailledView::detailledChanged);

    QTest::mouseClick(f.toggle(), Qt::LeftButton);
    QVERIFY(f.view->isDetailled());
    QCOMPARE(iconImage(f.toggle()->icon()), iconImage(QIcon(QStringLiteral(":/images/down_arrow.png"))));
    QCOMPARE(f.view->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // A resize would come from a later event. Without running the loop first, the two checks below
    // would pass too early to prove anything.
    QVERIFY(flushEventLoop());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.window.size(), before);

    f.view->setDetailled(false);
    QCOMPARE(iconImage(f.toggle()->icon()), iconImage(QIcon(QStringLiteral(":/images/right_arrow.png"))));
    QCOMPARE(f.view->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
}

void tst_DetailledView::expandingFitsTheWindow()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QSignalSpy changed(f.view, &DetailledView::detailledChanged);

    QTest::mouseClick(f.toggle(), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QVERIFY(f.detail->isVisible());
    QTRY_COMPARE(f.window.height(), f.fittedHeight());
    // Guards against a size hint that leaves the detail widget out: the expanded window holds at
    // least its 120 pixels and the 15 extra ones.
    QVERIFY(f.window.height() >= 120 + 15);
    QCOMPARE(f.window.width(), 300);

    // Collapsing shrinks the window again, also one the user had made taller.
    f.window.resize(300, 600);
    // The resize has to arrive before the click, otherwise the collapse would not start from the
    // taller window.
    QTRY_COMPARE(f.window.height(), 600);
    QTest::mouseClick(f.toggle(), Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    QVERIFY(!f.detail->isVisible());
    QTRY_COMPARE(f.window.height(), f.fittedHeight());
    QVERIFY(f.window.height() < 120);
}

void tst_DetailledView::titleWorksLikeTheArrow()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::mouseClick(f.title(), Qt::LeftButton);
    QVERIFY(f.view->isDetailled());
    QVERIFY(f.detail->isVisible());
    QTest::mouseClick(f.title(), Qt::LeftButton);
    QVERIFY(!f.view->isDetailled());
    QVERIFY(!f.detail->isVisible());
}

void tst_DetailledView::hiddenWindowKeepsDetailVisibility()
{
    Fixture f;
    QSignalSpy changed(f.view, &DetailledView::detailledChanged);
    // Nothing is on screen yet, but the state, the signal and the size policy change all the same.
    f.view->setDetailled(true);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.view->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // Nobody hid or showed it explicitly.
    QVERIFY(!f.detail->testAttribute(Qt::WA_WState_ExplicitShowHide));

    f.view->setDetailled(false);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Showing the window settles the detail widget by the toggle.
    QVERIFY(!f.detail->isVisible());
}

void tst_DetailledView::withoutAutoResizeTheOwnerIsAsked()
{
    Fixture f;
    f.view->setAutoResizeWindow(false);
    QSignalSpy requested(f.view, &DetailledView::updateGeometryRequested);
    // The first show settles the collapsed state, which asks once.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTRY_COMPARE(requested.count(), 1);
    requested.clear();
    const QSize before = f.window.size();

    f.view->setDetailled(true);
    // Asked from the event loop, after the current event.
    QCOMPARE(requested.count(), 0);
    QTRY_COMPARE(requested.count(), 1);
    // The detail widget is open, yet the window keeps its size: resizing is now left to whoever
    // receives the signal.
    QCOMPARE(f.window.size(), before);
}

void tst_DetailledView::replacingTheDetailWidget()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.view->setDetailled(true);
    QVERIFY(f.detail->isVisible());

    auto *second = new QWidget;
    second->setMinimumHeight(50);
    // Hidden explicitly, so that it would stay hidden if setDetailWidget did not show it.
    second->hide();
    f.view->setDetailWidget(second);
    // The new widget takes the current state at once; the old one stays a child, untouched.
    QVERIFY(second->isVisible());
    QCOMPARE(f.detail->parentWidget(), f.view);
    QVERIFY(f.detail->isVisible());
    QCOMPARE(f.view->detailWidget(), second);

    f.view->setDetailled(false);
    QVERIFY(!second->isVisible());
    QVERIFY(f.detail->isVisible());

    // Turns null if the widget is destroyed. Passing null to setDetailWidget must forget the
    // widget without deleting it.
    QPointer<QWidget> guard(second);
    f.view->setDetailWidget(nullptr);
    QCOMPARE(f.view->detailWidget(), nullptr);
    QVERIFY(guard);
}

void tst_DetailledView::toggleShowsOnlyTheArrow()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QToolButton *toggle = f.toggle();
    // The 12 × 12 arrow is centred in the button.
    const QPoint origin((toggle->width() - 12) / 2, (toggle->height() - 12) / 2);
    // (8, 3) lies inside the downward arrow only, (3, 8) inside the rightward one only.
    const auto dark = [](QRgb pixel) { return qGray(pixel) < 140; };

    // Collapsed, the arrow points right. The grabbed image is a snapshot, so it has to be taken
    // anew after the state changes.
    QImage image = toggle->grab().toImage();
    QVERIFY(dark(image.pixel(origin + QPoint(3, 8))));
    QVERIFY(!dark(image.pixel(origin + QPoint(8, 3))));

    f.view->setDetailled(true);
    image = toggle->grab().toImage();
    QVERIFY(dark(image.pixel(origin + QPoint(8, 3))));
    QVERIFY(!dark(image.pixel(origin + QPoint(3, 8))));
    // No frame: the corners keep the window's background.
    QCOMPARE(image.pixel(0, 0), image.pixel(toggle->width() - 1, toggle->height() - 1));
}

QV_TEST_MAIN(tst_DetailledView)
#include "tst_DetailledView.moc"
