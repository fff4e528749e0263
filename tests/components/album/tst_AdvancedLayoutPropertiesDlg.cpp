/*
 * Opens the layout dialog on a 400 x 300 or larger album, moves its zones or works its controls,
 * and checks the view and the layout that comes out. init() rebuilds the layout before each test,
 * the dialog receives it in its constructor, the tests act on the items of customScene(), and
 * getConfig() gives the edited result. Zone 0 is the selector, zone 1 the preview and zone 2 the
 * comment. Tests that run the dialog modally install a ModalRunner handler first, and cleanup()
 * removes it.
 */
#include "components/album/AdvancedLayoutPropertiesDlg.h"
#include "components/album/GraphicViewItemMovementManager.h"
#include "components/album/PhotoAlbumDesignSettings.h"
#include "components/album/PhotoAlbumLayoutCustomScene.h"
#include "components/album/PhotoAlbumLayoutCustomWidget.h"
#include "components/album/PhotoAlbumZoneItem.h"
#include "ui_AdvancedLayoutPropertiesDlg.h"
#include "widgets/ModalRunner.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTranslator>
#include <QtTest>

// A 400 x 300 album: selector strip on top, preview below it, comment at the bottom.
class TestAdvancedLayoutPropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zoomChoices();
    void zoomFitsTheView_data();
    void zoomFitsTheView();
    void pickedZoomLastsUntilTheNextResize();
    void commentToggleKeepsTheZones();
    void magneticGridSwitch();
    void storesZonesByArrangement_data();
    void storesZonesByArrangement();
    void cancelLeavesTheCallersLayout();
    void okReturnsTheEditedLayout();
    void frenchInterface();

private:
    static void place(PhotoAlbumZoneItem *item, const QRect &rect);
    static void fitTo(AdvancedLayoutPropertiesDlg &dialog, const QSize &viewSize);

    // Tests may change this freely, as commentToggleKeepsTheZones() does, because init() starts
    // again from a default configuration.
    PhotoAlbumConfig m_layout;
    PhotoAlbumDesignSettings m_design;
};

void TestAdvancedLayoutPropertiesDlg::init()
{
    m_layout = PhotoAlbumConfig();
    // The three zones fill the height of 300 without gaps: selector from 0 to 60, preview from 60
    // to 240, comment from 240 to 300.
    m_layout.conf_rect_selector.fromString(QStringLiteral("x:0;y:0;lx:100%;ly:60;align:0;"));
    m_layout.conf_rect_img.fromString(QStringLiteral("x:0;y:60;lx:100%;ly:180;align:0;"));
    m_layout.conf_rect_text.fromString(QStringLiteral("x:0;y:240;lx:100%;ly:60;align:0;"));
    m_layout.has_zone_comment = true;
    m_layout.comment_is_included = false;
    m_layout.selector_keep_size_when_window_resizing = true;
}

void TestAdvancedLayoutPropertiesDlg::cleanup()
{
    // Runs even when a test stops at a failed check, so a handler that clicks Ok or Cancel cannot
    // answer for a dialog of a later test.
    ModalRunner::setDialogHandler({});
}

// The rectangle starts at the item's own origin and the position carries the offset, so pos()
// equals the zone's corner in the scene. The magnetic grid is on by default, so corners have to be
// multiples of 10; the check catches one that was snapped elsewhere.
void TestAdvancedLayoutPropertiesDlg::place(PhotoAlbumZoneItem *item, const QRect &rect)
{
    item->setRect(0, 0, rect.width(), rect.height());
    item->setPos(rect.topLeft());
    QCOMPARE(item->pos(), QPointF(rect.topLeft()));
}

// Fits the view without showing the dialog: the view gets its size directly, and a resize event
// with equal old and new sizes is enough to make the dialog choose the zoom again.
void TestAdvancedLayoutPropertiesDlg::fitTo(AdvancedLayoutPropertiesDlg &dialog, const QSize &viewSize)
{
    dialog.form()->graphicsView->setFixedSize(viewSize);
    QResizeEvent event(dialog.size(), dialog.size());
    QApplication::sendEvent(&dialog, &event);
}

void TestAdvancedLayoutPropertiesDlg::zoomChoices()
{
    AdvancedLayoutPropertiesDlg dialog(nullptr, false, QSize(400, 300), m_layout, &m_design);
    QComboBox *zoom = dialog.form()->cb_zoom;
    const QList<int> values{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 300};
    QCOMPARE(zoom->count(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        // Only %1 is replaced and the last percent sign stays, so 10 gives "10%".
        QCOMPARE(zoom->itemText(i), QStringLiteral("%1%").arg(values.at(i)));
        // The number behind the text is what findData() and currentData() work with in the other
        // zoom tests.
        QCOMPARE(zoom->itemData(i, Qt::UserRole).toInt(), values.at(i));
    }
    QVERIFY(dialog.form()->cb_magnetic_grid->isChecked());
    QCOMPARE(dialog.customScene()->movementManager()->magneticGridStep(), QSize(10, 10));
    QVERIFY(!dialog.form()->cb_comment_is_included->isChecked());
    QCOMPARE(dialog.form()->graphicsView->scene(), dialog.customScene());
    // No resize event has reached the dialog yet, so the view is still at 100 %, the identity
    // transform.
    QCOMPARE(dialog.form()->graphicsView->transform(), QTransform());
}

void TestAdvancedLayoutPropertiesDlg::zoomFitsTheView_data()
{
    QTest::addColumn<QSize>("album");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("zoom");

    const QSize fullPage(800, 600);
    // The album counts with 10 extra pixels each way. 500 / 810 is 61.7 % and 400 / 610 is 65.6 %;
    // the smaller one, rounded down to a step of ten, gives 60.
    QTest::newRow("810 x 610 into 500 x 400") << fullPage << QSize(500, 400) << 60;
    // The width would allow more than 100 %, but 300 / 610 is 49.2 %, which rounds down to 40.
    QTest::newRow("height limits") << fullPage << QSize(900, 300) << 40;
    QTest::newRow("larger than the album: 100 %") << fullPage << QSize(1200, 900) << 100;
    // 40 / 810 is under 5 %, which would round down to 0, so the smallest choice of the list is
    // used.
    QTest::newRow("tiny: at least 10 %") << fullPage << QSize(40, 30) << 10;
    // 99 / 110 of the height is exactly 90 %, which the division alone makes 89.99…
    QTest::newRow("an exact fit is not rounded down") << QSize(114, 100) << QSize(1000, 99) << 90;
}

void TestAdvancedLayoutPropertiesDlg::zoomFitsTheView()
{
    QFETCH(QSize, album);
    QFETCH(QSize, view);
    QFETCH(int, zoom);

    AdvancedLayoutPropertiesDlg dialog(nullptr, true, album, m_layout, &m_design);
    fitTo(dialog, view);
    QCOMPARE(dialog.form()->cb_zoom->currentData().toInt(), zoom);
    QCOMPARE(dialog.form()->graphicsView->transform(), QTransform::fromScale(zoom / 100.0, zoom / 100.0));
}

void TestAdvancedLayoutPropertiesDlg::pickedZoomLastsUntilTheNextResize()
{
    AdvancedLayoutPropertiesDlg dialog(nullptr, true, QSize(800, 600), m_layout, &m_design);
    fitTo(dialog, QSize(500, 400));
    QComboBox *zoom = dialog.form()->cb_zoom;
    const int index = zoom->findData(200);
    zoom->setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it to play that part.
    emit zoom->activated(index);
    QCOMPARE(dialog.form()->graphicsView->transform(), QTransform::fromScale(2, 2));

    // The size is the same as before, so the return from 200 % to 60 % is due to the resize event
    // alone.
    fitTo(dialog, QSize(500, 400));
    QCOMPARE(zoom->currentData().toInt(), 60);
    QCOMPARE(dialog.form()->graphicsView->transform(), QTransform::fromScale(0.6, 0.6));
}

void TestAdvancedLayoutPropertiesDlg::commentToggleKeepsTheZones()
{
    AdvancedLayoutPropertiesDlg dialog(nullptr, false, QSize(400, 300), m_layout, &m_design);
    PhotoAlbumLayoutCustomScene *scene = dialog.customScene();
    place(scene->zoneItem(1), QRect(100, 80, 200, 150));
    // The preview is selected before the toggle, so the check below that the movement frame is
    // hidden starts from a selected zone.
    scene->zoneItem(1)->setSelected(true);
    QVERIFY(scene->zoneItem(2)->isVisible());

    // Unlike activated() of the combo box, toggled() is emitted by a change made in code, so
    // setChecked() is enough.
    dialog.form()->cb_comment_is_included->setChecked(true);
    // The preview keeps the rectangle it was moved to and does not fall back to the one in
    // m_layout, which starts at y 60.
    QCOMPARE(scene->zoneSceneRect(1), QRectF(100, 80, 200, 150));
    QVERIFY(!scene->zoneItem(2)->isVisible());
    QVERIFY(!scene->movementManager()->frame()->isVisible());
    QVERIFY(dialog.getConfig().comment_is_included);

    // The selector is moved while the comment is included, so unchecking has to preserve changes
    // made in either state.
    place(scene->zoneItem(0), QRect(0, 0, 400, 50));
    dialog.form()->cb_comment_is_included->setChecked(false);
    QCOMPARE(scene->zoneSceneRect(0), QRectF(0, 0, 400, 50));
    QCOMPARE(scene->zoneSceneRect(1), QRectF(100, 80, 200, 150));
    QVERIFY(scene->zoneItem(2)->isVisible());
    QVERIFY(!dialog.getConfig().comment_is_included);

    // Without a comment zone, unchecking shows nothing.
    m_layout.has_zone_comment = false;
    // Starts checked so that the call below is a real change of state; setting a box to the state
    // it already has emits nothing.
    m_layout.comment_is_included = true;
    AdvancedLayoutPropertiesDlg without(nullptr, false, QSize(400, 300), m_layout, &m_design);
    QVERIFY(without.form()->cb_comment_is_included->isChecked());
    without.form()->cb_comment_is_included->setChecked(false);
    QVERIFY(!without.customScene()->zoneItem(2)->isVisible());
}

void TestAdvancedLayoutPropertiesDlg::magneticGridSwitch()
{
    AdvancedLayoutPropertiesDlg dialog(nullptr, false, QSize(400, 300), m_layout, &m_design);
    PhotoAlbumZoneItem *item = dialog.customScene()->zoneItem(1);
    place(item, QRect(0, 60, 100, 100));
    // With a step of 10 each coordinate goes to the nearest multiple: 13 becomes 10 and 27 becomes
    // 30.
    item->setPos(13, 27);
    QCOMPARE(item->pos(), QPointF(10, 30));

    dialog.form()->cb_magnetic_grid->setChecked(false);
    item->setPos(13, 27);
    QCOMPARE(item->pos(), QPointF(13, 27));

    dialog.form()->cb_magnetic_grid->setChecked(true);
    // The grid acts again on the next move: 16 goes up to 20 and 24 goes down to 20.
    item->setPos(16, 24);
    QCOMPARE(item->pos(), QPointF(20, 20));
}

// While the keep-size setting is on and the zones do not overlap, the selector's place decides the
// form: align 1 for top, 7 for bottom, 3 for left, 5 for right. The selector then keeps its
// thickness in pixels. Otherwise both zones are stored in percent with align -1.
void TestAdvancedLayoutPropertiesDlg::storesZonesByArrangement_data()
{
    QTest::addColumn<bool>("keepSize");
    QTest::addColumn<QRect>("selector");
    QTest::addColumn<QRect>("preview");
    QTest::addColumn<QString>("selectorText");
    QTest::addColumn<QString>("previewText");

    // The preview starts 60 pixels down, and its height of 240 is all that is left of 300, hence
    // 100 %.
    QTest::newRow("top") << true << QRect(0, 0, 400, 50) << QRect(0, 60, 400, 240)
                         << "x:0%;y:0;lx:100%;ly:50;align:1;" << "x:0%;y:60;lx:100%;ly:100%;align:1;";
    // A negative y is the distance left free at the bottom, 300 - 240 = 60. The height is expected
    // as 240 / 239, which is 100.418 %.
    QTest::newRow("bottom") << true << QRect(0, 250, 400, 50) << QRect(0, 0, 400, 240)
                            << "x:0%;y:0;lx:100%;ly:50;align:7;" << "x:0%;y:-60;lx:100%;ly:100.418%;align:7;";
    QTest::newRow("left") << true << QRect(0, 0, 80, 300) << QRect(90, 0, 310, 300)
                          << "x:0;y:0%;lx:80;ly:100%;align:3;" << "x:90;y:0%;lx:100%;ly:100%;align:3;";
    // The mirror of the left strip: 400 - 310 leaves 90 pixels free, written as -90, and the width
    // is expected as 310 / 309, which is 100.324 %.
    QTest::newRow("right") << true << QRect(320, 0, 80, 300) << QRect(0, 0, 310, 300)
                           << "x:0;y:0%;lx:80;ly:100%;align:5;" << "x:-90;y:0%;lx:100.324%;ly:100%;align:5;";
    // Equal sides could mean a strip on top or on the left; the left wins. The width stays 100
    // pixels and the height becomes 100 / 300, or 33.3333 %.
    QTest::newRow("square selector is a vertical strip") << true << QRect(0, 0, 100, 100) << QRect(120, 0, 280, 300)
                                                         << "x:0;y:0%;lx:100;ly:33.3333%;align:3;"
                                                         << "x:120;y:0%;lx:100%;ly:100%;align:3;";
    // The selector lies inside the preview, so neither side fits. Its y is 100 / 300 and its
    // height 50 / 300 of the album.
    QTest::newRow("overlapping: percent") << true << QRect(0, 100, 400, 50) << QRect(0, 0, 400, 300)
                                          << "x:0%;y:33.3333%;lx:100%;ly:16.6667%;align:-1;"
                                          << "x:0%;y:0%;lx:100%;ly:100%;align:-1;";
    QTest::newRow("setting off: percent") << false << QRect(0, 0, 400, 50) << QRect(0, 60, 400, 240)
                                          << "x:0%;y:0%;lx:100%;ly:16.6667%;align:-1;"
                                          << "x:0%;y:20%;lx:100%;ly:80%;align:-1;";
}

void TestAdvancedLayoutPropertiesDlg::storesZonesByArrangement()
{
    QFETCH(bool, keepSize);
    QFETCH(QRect, selector);
    QFETCH(QRect, preview);
    QFETCH(QString, selectorText);
    QFETCH(QString, previewText);

    m_layout.selector_keep_size_when_window_resizing = keepSize;
    AdvancedLayoutPropertiesDlg dialog(nullptr, false, QSize(400, 300), m_layout, &m_design);
    PhotoAlbumLayoutCustomScene *scene = dialog.customScene();
    place(scene->zoneItem(0), selector);
    place(scene->zoneItem(1), preview);
    // The comment takes the same place in every row and may overlap the preview without changing
    // how the other two zones are stored.
    place(scene->zoneItem(2), QRect(100, 200, 200, 100));
    QTest::mouseClick(dialog.form()->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    PhotoAlbumConfig result = dialog.getConfig();
    QCOMPARE(result.getZone(0)->toString(), selectorText);
    QCOMPARE(result.getZone(1)->toString(), previewText);
    // Percent of 400 x 300 in all rows: 100 / 400, 200 / 300, 200 / 400 and 100 / 300.
    QCOMPARE(result.getZone(2)->toString(), QStringLiteral("x:25%;y:66.6667%;lx:50%;ly:33.3333%;align:-1;"));
}

void TestAdvancedLayoutPropertiesDlg::cancelLeavesTheCallersLayout()
{
    const QString before = m_layout.conf_rect_img.toString();
    // The handler takes the place of the user: ModalRunner::exec() below passes it the dialog, and
    // the clicked button sets the result that it returns.
    ModalRunner::setDialogHandler([](QDialog *dialog) {
        auto *layoutDialog = qobject_cast<AdvancedLayoutPropertiesDlg *>(dialog);
        layoutDialog->customScene()->zoneItem(1)->setPos(100, 100);
        layoutDialog->form()->cb_comment_is_included->setChecked(true);
        QTest::mouseClick(layoutDialog->form()->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        return dialog->result();
    });
    AdvancedLayoutPropertiesDlg dialog(nullptr, false, QSize(400, 300), m_layout, &m_design);
    QCOMPARE(ModalRunner::exec(&dialog), int(QDialog::Rejected));
    QCOMPARE(m_layout.conf_rect_img.toString(), before);
    QVERIFY(!m_layout.comment_is_included);
}

void TestAdvancedLayoutPropertiesDlg::okReturnsTheEditedLayout()
{
    ModalRunner::setDialogHandler([](QDialog *dialog) {
        auto *layoutDialog = qobject_cast<AdvancedLayoutPropertiesDlg *>(dialog);
        layoutDialog->form()->cb_comment_is_included->setChecked(true);
        // Dragged, as the user would, on the fitted view.
        layoutDialog->resize(561, 475);
        layoutDialog->show();
        PhotoAlbumLayoutCustomWidget *view = layoutDialog->form()->graphicsView;
        PhotoAlbumZoneItem *preview = layoutDialog->customScene()->zoneItem(1);
        // The centre of the preview, which covers y from 60 to 240, converted to view pixels
        // because the fitted zoom need not be 100 %.
        const QPoint from = view->mapFromScene(QPointF(200, 150));
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(view->viewport(), from + QPoint(0, 20));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 20));
        // QVERIFY returns without a value and cannot be used in a lambda that returns int. A drag
        // that moved nothing is reported as Rejected instead, which fails the comparison after
        // exec().
        if (preview->pos().y() <= 60)
            return int(QDialog::Rejected);
        QTest::mouseClick(layoutDialog->form()->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return dialog->result();
    });
    AdvancedLayoutPropertiesDlg dialog(nullptr, false, QSize(400, 300), m_layout, &m_design);
    QCOMPARE(ModalRunner::exec(&dialog), int(QDialog::Accepted));
    const PhotoAlbumConfig result = dialog.getConfig();
    QVERIFY(result.comment_is_included);
    PhotoAlbumConfig copy = result;
    const QString preview = copy.getZone(1)->toString();
    // The exact y depends on the zoom and the grid, so only the ends of the text are compared:
    // full width, and still below a selector on top.
    QVERIFY2(preview.startsWith(QStringLiteral("x:0%;y:")) && preview.endsWith(QStringLiteral("align:1;")),
             qPrintable(preview));
    QVERIFY(preview != QStringLiteral("x:0%;y:60;lx:100%;ly:100%;align:1;"));
    // The dialog edits a layout of its own, so even Ok leaves the caller's untouched; the caller
    // has to fetch the result with getConfig().
    QVERIFY(!m_layout.comment_is_included);
}

void TestAdvancedLayoutPropertiesDlg::frenchInterface()
{
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    // The texts are set while the dialog is constructed, so the translator is needed for that step
    // only and the French texts remain after it is removed.
    QCoreApplication::installTranslator(&french);
    AdvancedLayoutPropertiesDlg dialog(nullptr, false, QSize(400, 300), m_layout, &m_design);
    QCoreApplication::removeTranslator(&french);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Mise en page personnalis\u00e9e"));
    QCOMPARE(dialog.form()->cb_magnetic_grid->text(), QStringLiteral("Grille magn\u00e9tique"));
    QCOMPARE(dialog.form()->cb_comment_is_included->text(),
             QStringLiteral("Commentaire inclus dans la zone de l'image"));
    QVERIFY(dialog.form()->label->text().startsWith(QStringLiteral("Vous pouvez")));
}

QV_TEST_MAIN(TestAdvancedLayoutPropertiesDlg)
#include "tst_AdvancedLayoutPropertiesDlg.moc"
