/*
 * Drives colour zones through the page view as a user would: a zone is inserted, changed, drawn,
 * resized with the mouse and given a link on the inspector's sheet. Each test works on the shared
 * site member, which is set up before it and torn down after it. Changes go through the undo
 * stack, so several tests count the steps and then undo them. Looks are judged by rendering the
 * component to an image and reading pixels, where the zone starts 20 pixels from the left and top.
 */
#include "support/ComponentFixture.h"
#include "support/SavedComponent.h"

#include "canvas/SelectionFrameItem.h"
#include "canvas/WysiwygComponent.h"
#include "components/colorzone/VrenkDataColorZone.h"
#include "components/colorzone/VrenkModuleColorZone.h"
#include "components/common/InspectorHyperlink.h"
#include "components/common/VrenkLinkWidget.h"
#include "inspector/WysiwygInspector.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeView.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// Compares each channel by itself, alpha included. With a tolerance of 3, a red of 0x57, which is
// 87, accepts 84 to 90.
bool near(const QColor &a, const QColor &b, int tolerance = 4)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

// Colour zones in the site page view: how a new one looks, what it keeps, how it is drawn and
// how its link is edited on the link sheet.
class TestVrenkModuleColorZone : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertedZone();
    void loadedZoneKeepsItsLook();
    void borderStopsTheHandles();
    void gradientRows();
    void badgeFollowsTheLink();
    void shadow_data();
    void shadow();

    void linkSheetMaskAfterImage();
    void linkSheetChoosesAPage();

private:
    WysiwygComponent *insertZone();
    // Looks the sheet up by its name in the view's inspector.
    InspectorHyperlink *linkSheet() const
    {
        return qobject_cast<InspectorHyperlink *>(site.view->getInspector()->getSheet(QStringLiteral("InspectorHyperlink")));
    }
    void select(WysiwygComponent *item);

    ComponentView<VrenkDataColorZone> site;
};

// Qt Test calls this before every test function and every data row, so no zone, selection or undo
// step is carried over from the one before.
void TestVrenkModuleColorZone::init()
{
    site.setUp();
    site.language = QString();
    // Not a site in several languages: the link editor offers no language link.
    site.project->multilanguage().setMultilanguage(false);
}

// Qt Test calls this even after a failed check, so a test may return early without tidying up the
// site.
void TestVrenkModuleColorZone::cleanup()
{
    site.tearDown();
}

// The command's name is also the text of the undo step, which insertedZone checks.
WysiwygComponent *TestVrenkModuleColorZone::insertZone()
{
    return site.insert(QStringLiteral("Add colour zone"));
}

// Clearing first makes the item the only one selected; with null nothing stays selected.
void TestVrenkModuleColorZone::select(WysiwygComponent *item)
{
    site.scene()->clearSelection();
    if (item)
        item->setSelected(true);
}

void TestVrenkModuleColorZone::insertedZone()
{
    WysiwygComponent *item = insertZone();
    QVERIFY(item);
    VrenkDataColorZone *zone = site.data(item);
    QCOMPARE(zone->geometry.size, QSize(150, 100));
    QCOMPARE(item->geometry.size, QSize(150, 100));
    const ComponentBackground &background = zone->background;
    QCOMPARE(background.corner_size, 5);
    QVERIFY(background.gradient.has_gradient);
    QCOMPARE(background.gradient.pt1, QPointF(0, 0));
    QCOMPARE(background.gradient.pt2, QPointF(0, 100));
    QCOMPARE(background.gradient.col1.color(), QColor(QStringLiteral("#575f7d")));
    QCOMPARE(background.gradient.col2.color(), QColor(QStringLiteral("#c3c5cf")));
    QCOMPARE(background.border_size, 0);
    QVERIFY(!background.has_shadow);
    QVERIFY(!background.bg_image.isSet());
    QCOMPARE(background.opacity(), 100);
    QVERIFY(!zone->link.isDefined());
    // The smallest size is one pixel plus the border on both sides: a border of 0 gives 1, 3 gives
    // 7 and 4 gives 9.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(1, 1));
    QCOMPARE(site.scene()->undoStack.undoText(), QStringLiteral("Add colour zone"));
}

// The stored values differ from those of a newly inserted zone, so if loading applied the look of
// a new zone, the dump would change.
void TestVrenkModuleColorZone::loadedZoneKeepsItsLook()
{
    auto *stored = site.store<VrenkDataColorZone>(QStringLiteral("Home.wpml"), QRect(30, 40, 60, 20));
    stored->background.corner_size = 0;
    stored->background.border_size = 4;
    stored->background.gradient.col1.setColor(QColor(10, 200, 30));
    stored->link.setExternalUrl(QStringLiteral("http://example.org/"));
    // The dump has to be taken before the reload, as the reference for the record read afterwards.
    const QString dump = stored->toString(QStringLiteral("dump"), true);
    site.view->reloadPage();
    WysiwygComponent *item = nullptr;
    // Picks out the component whose record is a colour zone; the others give null here.
    for (WysiwygComponent *candidate : site.components(true)) {
        if (site.data(candidate))
            item = candidate;
    }
    QVERIFY(item);
    QCOMPARE(site.data(item)->toString(QStringLiteral("dump"), true), dump);
    // A border of 4 on both sides plus one pixel makes 9, so the limit is worked out on loading
    // too.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(9, 9));
}

void TestVrenkModuleColorZone::borderStopsTheHandles()
{
    WysiwygComponent *item = insertZone();
    site.change(item, [](VrenkDataColorZone &d) { d.background.border_size = 3; });
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), QSize(7, 7));
    // The drag is made of real mouse events on the viewport, so the window has to be on screen
    // first.
    site.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(site.window.get()));
    select(item);
    const QList<SelectionFrameItem *> handles = item->getHandles();
    QVERIFY(handles.size() == 8);
    // The bottom-right handle dragged far past the top-left corner.
    const QPointF start = handles.at(4)->pos() + QPointF(4, 4);
    const QPointF end = start - QPointF(300, 300);
    QWidget *viewport = site.view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, site.view->mapFromScene(start));
    // Moves in 60 steps of 5 pixels each way. The full 300 pixels go well past the zone's 150 x
    // 100, so without a limit the size would fall below zero.
    for (int i = 1; i <= 60; ++i)
        QTest::mouseMove(viewport, site.view->mapFromScene(start + (end - start) * i / 60));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, site.view->mapFromScene(end));
    // The record and the item each hold a size, and both have to stop at 7 x 7, twice the border
    // of 3 plus one.
    QCOMPARE(site.data(item)->geometry.size, QSize(7, 7));
    QCOMPARE(item->geometry.size, QSize(7, 7));
}

void TestVrenkModuleColorZone::gradientRows()
{
    WysiwygComponent *item = insertZone();
    // Column 20 + 75 is the middle of the zone, and rows 20 and 20 + 99 are its first and last.
    const QImage picture = site.render(item);
    // Top and bottom rows, away from the rounded corners.
    const QColor top = picture.pixelColor(20 + 75, 20);
    const QColor bottom = picture.pixelColor(20 + 75, 20 + 99);
    // The tolerance allows for rows that lie just inside the ends of the gradient: red runs from
    // 87 to 195 over 100 units, so the last row may be about one short of the end colour.
    QVERIFY2(near(top, QColor(0x57, 0x5f, 0x7d), 3), qPrintable(describe(top)));
    QVERIFY2(near(bottom, QColor(0xc3, 0xc5, 0xcf), 3), qPrintable(describe(bottom)));
    // Nothing is drawn outside the zone without a shadow.
    QCOMPARE(picture.pixelColor(20 + 155, 20 + 105).alpha(), 0);
    // Setting QV_SAVE_PICTURES keeps the picture in the temporary folder, to be looked at by eye.
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES"))
        picture.save(QDir::temp().filePath(QStringLiteral("colour_zone.png")));
}

// Compares the picture with and without a link pixel by pixel: whatever differs has to be the
// badge, so the link must not alter the rest of the zone.
void TestVrenkModuleColorZone::badgeFollowsTheLink()
{
    WysiwygComponent *item = insertZone();
    const QImage plain = site.render(item);
    const int steps = site.scene()->undoStack.count();
    site.change(item, [](VrenkDataColorZone &d) { d.link.setExternalUrl(QStringLiteral("http://example.org/")); });
    // Setting the link has to be a single undo step, which the one undo at the end relies on.
    QCOMPARE(site.scene()->undoStack.count(), steps + 1);
    const QImage linked = site.render(item);
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES"))
        linked.save(QDir::temp().filePath(QStringLiteral("colour_zone_link.png")));
    // The badge sits in the top-right corner: 20 x 20, 2 pixels in.
    const QRect badge(20 + 127, 20 + 2, 20, 20);
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == linked.pixel(x, y))
                continue;
            // One pixel of margin on each side leaves room for smoothed edges, so columns 146 to
            // 167 and rows 21 to 42 may differ.
            QVERIFY2(badge.adjusted(-1, -1, 1, 1).contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            ++changed;
        }
    }
    // Without this the loop would also pass if no badge were drawn; more than 100 of the badge's
    // 400 pixels have to change.
    QVERIFY(changed > 100);
    site.scene()->undoStack.undo();
    QVERIFY(!site.data(item)->link.isDefined());
    // Undoing has to bring back exactly the same picture, not just a similar one.
    QCOMPARE(site.render(item), plain);
}

// The last row has the shadow switched on but expects none, because it is left out while the zone
// is being resized.
void TestVrenkModuleColorZone::shadow_data()
{
    QTest::addColumn<bool>("hasShadow");
    QTest::addColumn<bool>("resizing");
    QTest::addColumn<bool>("shadowDrawn");
    QTest::newRow("none") << false << false << false;
    QTest::newRow("shadow") << true << false << true;
    QTest::newRow("shadow while resizing") << true << true << false;
}

void TestVrenkModuleColorZone::shadow()
{
    QFETCH(bool, hasShadow);
    QFETCH(bool, resizing);
    QFETCH(bool, shadowDrawn);
    WysiwygComponent *item = insertZone();
    if (hasShadow)
        site.change(item, [](VrenkDataColorZone &d) { d.background.has_shadow = true; });
    // The flag is set by hand in place of a real drag, and put back before the checks, which can
    // leave the function early.
    item->resizing = resizing;
    const QImage picture = site.render(item);
    item->resizing = false;
    // Just beyond the bottom-right corner, where the shadow falls.
    const QColor beyond = picture.pixelColor(20 + 152, 20 + 80);
    // The limit of 20 out of 255 keeps a faint trace from counting as a shadow.
    QCOMPARE(beyond.alpha() > 20, shadowDrawn);
    // The zone itself is drawn in every case.
    QVERIFY(near(picture.pixelColor(20 + 75, 20), QColor(0x57, 0x5f, 0x7d), 3));
}

// Both components share one link editor, so what the image allowed must not remain when the zone
// is selected. The image is therefore selected first, and the zone after it.
void TestVrenkModuleColorZone::linkSheetMaskAfterImage()
{
    WysiwygComponent *zone = insertZone();
    // The test keeps ownership of this record; the scene is handed a plain pointer to it.
    const std::unique_ptr<VrenkDataGeneric> image =
        savedComponent(QStringLiteral("VrenkDataImage"), savedGeometry(QPoint(300, 10), QSize(40, 40)));
    WysiwygComponent *picture = site.scene()->insertComponent(image.get(), QStringLiteral("add"), nullptr, false);
    InspectorHyperlink *sheet = linkSheet();
    VrenkLinkWidget *editor = sheet->linkWidget();
    auto *kinds = editor->findChild<QComboBox *>(QStringLiteral("cb_type_link"));
    const auto offersCart = [kinds]() { return kinds->findText(QStringLiteral("Link to the shopping cart")) >= 0; };

    select(picture);
    QCOMPARE(editor->getAllowedLinkTypes(), 0xEF);
    QVERIFY(offersCart());
    // Shown on purpose, so that finding it hidden later proves that selecting the zone hid it.
    editor->setSpecialCharNoticeVisible(true);
    select(zone);
    QVERIFY(sheet->shown);
    // 0xEF without the bit 0x80 is 0x6F; the shopping cart entry goes with that bit.
    QCOMPARE(editor->getAllowedLinkTypes(), 0x6F);
    QVERIFY(!offersCart());
    // isHidden tells whether the label itself was hidden, while isVisible would also be false just
    // because the window is not shown.
    QVERIFY(editor->findChild<QLabel *>(QStringLiteral("label_link_to_market_card_about_special_char"))->isHidden());
    // The sheet shows the zone's link.
    QCOMPARE(editor->value().type(), 0);
}

// Goes the user's way, with a click to open the sheet, keys to choose the kind of link and a click
// on the page, because setting the values directly would bypass the widgets' signals.
void TestVrenkModuleColorZone::linkSheetChoosesAPage()
{
    WysiwygComponent *item = insertZone();
    const QImage plain = site.render(item);
    select(item);
    InspectorHyperlink *sheet = linkSheet();
    QVERIFY(sheet->shown);
    site.view->getInspector()->show();
    VrenkLinkWidget *editor = sheet->linkWidget();
    site.view->getInspector()->resize(400, 800);
    QVERIFY(QTest::qWaitForWindowExposed(site.view->getInspector()));
    QTest::mouseClick(sheet->button, Qt::LeftButton, {}, sheet->button->rect().center());
    QVERIFY(editor->isVisible());
    // Counted after the sheet is opened, so only the choice of the link adds to it.
    const int steps = site.scene()->undoStack.count();

    auto *kinds = editor->findChild<QComboBox *>(QStringLiteral("cb_type_link"));
    kinds->setFocus();
    // Stops at the wanted entry; the count of entries bounds the loop if the text is not there,
    // and the comparison after it then fails.
    for (int i = 0; i < kinds->count() && kinds->currentText() != QLatin1String("Internal page link"); ++i)
        QTest::keyClick(kinds, Qt::Key_Down);
    QCOMPARE(kinds->currentText(), QStringLiteral("Internal page link"));
    auto *pages = editor->findChild<ResourcesPagesTreeView *>(QStringLiteral("page_view"));
    QVERIFY(pages);
    QVERIFY(pages->isVisible());
    VirtualTreeViewItem *contact = pages->findItem(QStringLiteral("Contact.wpml"));
    QVERIFY(contact);
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // tree itself.
    QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, pages->visualItemRect(contact).center());

    QCOMPARE(site.data(item)->link.type(), 1);
    QCOMPARE(site.data(item)->link.url(), QStringLiteral("Contact.wpml"));
    // Choosing the kind and then the page makes one step together, so a single undo removes the
    // whole link.
    QCOMPARE(site.scene()->undoStack.count(), steps + 1);
    QVERIFY(site.render(item) != plain);
    site.scene()->undoStack.undo();
    QVERIFY(!site.data(item)->link.isDefined());
    QCOMPARE(site.render(item), plain);
}

QV_TEST_MAIN(TestVrenkModuleColorZone)
#include "tst_VrenkModuleColorZone.moc"
