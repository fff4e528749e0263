/*
 * Drives the image properties sheet as a user would: it inserts image components into a site view,
 * selects them and works the sheet's controls with keys and clicks. The checks run both ways, from
 * the record to the controls that selection fills, shows or locks, and from a control back to the
 * record, often followed by an undo. The site fixture is shared by the helpers and is set up and
 * torn down around every test. addImage builds and inserts a record, sheet() finds the sheet under
 * test, and verifyFrameControls checks the group of controls that an animated GIF locks.
 */
#include "canvas/SiteViewFixture.h"
#include "support/SavedComponent.h"

#include "components/common/InspectorHyperlink.h"
#include "components/common/VrenkLinkWidget.h"
#include "components/image/InspectorImage_general.h"
#include "components/image/VrenkDataImage.h"
#include "components/image/VrenkModuleImage.h"
#include "inspector/InspectorGeometry.h"
#include "inspector/PickerImageWidget.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/TransparencySlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>

#include <functional>

class tst_InspectorImage_general : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test slot, so no test sees the components
    // or undo steps of another.
    void init();
    void cleanup();

    void sheetsAndEntries();
    void comboStoresItemData();
    void gifInCapitals();
    void pngWithAnimationFlag();
    void newPictureReevaluatesGif();
    void shadowDisablesBlur();
    void twoImages();
    void toolTipTyped();
    void linkSheet();
    void otherKindBindsNothing();

private:
    // The optional set function runs after the position, size and picture are filled in and before
    // the insertion, so it can override them and the component starts out with its values.
    WysiwygComponent *addImage(const QString &ref, const QPoint &pos,
                               const std::function<void(VrenkDataImage &)> &set = {});
    // Null for a component whose record is not an image. The tests use the result unchecked, so
    // they pass in only items made by addImage.
    static VrenkDataImage *data(WysiwygComponent *item) { return dynamic_cast<VrenkDataImage *>(item->getComponentData()); }
    // Null when the inspector has no sheet of this name and class. sheetsAndEntries checks for
    // that; the other tests use the pointer as it is.
    InspectorImage_general *sheet() const
    {
        return qobject_cast<InspectorImage_general *>(
            site.view->getInspector()->getSheet(QStringLiteral("InspectorImage_general")));
    }
    // The rotation box belongs to the geometry sheet, not to the image sheet, and is found there
    // by its object name.
    QGroupBox *rotationGroup() const
    {
        auto *geometry = site.view->getInspector()->getSheet(QStringLiteral("InspectorGeometry"));
        return geometry ? geometry->findChild<QGroupBox *>(QStringLiteral("groupbox_rotation")) : nullptr;
    }
    // A failing comparison leaves only this helper, as QCOMPARE returns from the function it
    // stands in; the calling test is marked as failed but runs on.
    void verifyFrameControls(bool enabled);

    SiteViewFixture site;
};

void tst_InspectorImage_general::init()
{
    // Has to come first, since the images path is asked of the project that the fixture holds.
    site.setUp();
    const QString images = site.project->projectContext().imagesPath();
    // Saving a picture does not create folders, so the folder must exist before the files are
    // written.
    QDir().mkpath(images);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(images + QStringLiteral("photo.png")));
    QVERIFY(picture.save(images + QStringLiteral("photo.jpg")));
    // The name in capitals makes the tests depend on a check of the ending that ignores case.
    QFile gif(images + QStringLiteral("ANIM.GIF"));
    QVERIFY(gif.open(QIODevice::WriteOnly));
    // Written as raw bytes because Qt can read GIF files but not write them. The local QFile is
    // closed when init returns, before the test slot opens the picture.
    gif.write(QByteArray::fromHex("47494638396101000100800000ff00000000002c00000000010001000002024401003b"));
}

void tst_InspectorImage_general::cleanup()
{
    site.tearDown();
}

WysiwygComponent *tst_InspectorImage_general::addImage(const QString &ref, const QPoint &pos,
                                                       const std::function<void(VrenkDataImage &)> &set)
{
    VrenkDataImage image;
    image.geometry.pos = pos;
    image.geometry.size = QSize(80, 60);
    image.roll_over.setImage(ref);
    if (set)
        set(image);
    WysiwygComponent *item = site.scene()->insertComponent(&image, QStringLiteral("add"), nullptr, false);
    // Whatever the insertion selected is dropped, so that a later setSelected(true) is a real
    // change, and twoImages ends up with exactly its two items selected.
    site.scene()->clearSelection();
    return item;
}

void tst_InspectorImage_general::verifyFrameControls(bool enabled)
{
    InspectorImage_general *s = sheet();
    QCOMPARE(s->bt_image_1->isEnabled(), enabled);
    QCOMPARE(s->cb_corner->isEnabled(), enabled);
    QCOMPARE(s->cb_border_size->isEnabled(), enabled);
    QCOMPARE(s->bt_color_border->isEnabled(), enabled);
    QCOMPARE(s->slider_opacity->isEnabled(), enabled);
    QCOMPARE(s->cb_effect->isEnabled(), enabled);
    // The rotation box is hidden, not just disabled. isVisibleTo looks at its state relative to
    // the parent, so the result does not depend on the geometry sheet being on screen.
    QCOMPARE(rotationGroup()->isVisibleTo(rotationGroup()->parentWidget()), enabled);
}

void tst_InspectorImage_general::sheetsAndEntries()
{
    InspectorImage_general *s = sheet();
    QVERIFY(s);
    QCOMPARE(s->getPreferredHeight(), 395);
    QVERIFY(s->acceptsMultipleSelection());
    QCOMPARE(s->getIconName(), QStringLiteral("general_image.png"));
    QVERIFY(QFile::exists(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/general_image.png")));
    WysiwygComponent *item = addImage(QStringLiteral("photo.png"), QPoint(10, 10));
    // The order of the names is compared as well, not just their presence.
    QCOMPARE(item->getModule()->getInspectorNames(),
             (QStringList{"InspectorImage_general", "InspectorHyperlink", "InspectorGeometry"}));
    // Modules refer to sheets by plain strings, so a misspelt name would show only when the sheet
    // is looked up, as here.
    for (const QString &name : item->getModule()->getInspectorNames())
        QVERIFY2(site.view->getInspector()->getSheet(name), qPrintable(name));
    QCOMPARE(item->getModule()->getInspectorTitle(), QStringLiteral("Image properties"));

    QCOMPARE(s->cb_corner->count(), 33);
    QCOMPARE(s->cb_border_size->count(), 18);
    QCOMPARE(s->cb_blur->count(), 21);
    // Entries carry their value as item data, which differs from the index: entry 32 of the corner
    // list stands for 190, entry 17 of the border list for 45.
    QCOMPARE(s->cb_corner->itemData(32).toInt(), 190);
    QCOMPARE(s->cb_border_size->itemData(17).toInt(), 45);
    QCOMPARE(s->cb_effect->count(), 3);
    // Here data and index do agree: 0 is no effect, 1 the shadow and 2 the reflection, the same
    // numbers the record stores.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(s->cb_effect->itemData(i).toInt(), i);
    QCOMPARE(s->cb_effect->itemText(1), QStringLiteral("Has shadow"));
}

void tst_InspectorImage_general::comboStoresItemData()
{
    WysiwygComponent *item = addImage(QStringLiteral("photo.png"), QPoint(10, 10),
                                      [](VrenkDataImage &d) { d.background.corner_size = 35; });
    item->setSelected(true);
    InspectorImage_general *s = sheet();
    // The value 35 is found by its item data at index 15.
    QCOMPARE(s->cb_corner->currentIndex(), 15);
    s->cb_corner->setFocus();
    // 40, 45, 50, 60 ... 120: ten entries further down.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(s->cb_corner, Qt::Key_Down);
    // Fifteen plus ten steps is index 25. The record must receive the entry's value 120; storing
    // the index would leave 25 in it.
    QCOMPARE(s->cb_corner->currentText(), QStringLiteral("120"));
    QCOMPARE(data(item)->background.corner_size, 120);
    // One undo takes back all ten key presses, so successive changes of one control count as a
    // single undo step.
    site.scene()->undoStack.undo();
    QCOMPARE(data(item)->background.corner_size, 35);
}

void tst_InspectorImage_general::gifInCapitals()
{
    WysiwygComponent *item = addImage(QStringLiteral("ANIM.GIF"), QPoint(10, 10));
    item->setSelected(true);
    InspectorImage_general *s = sheet();
    // isHidden asks for the box's own state and does not need the sheet to be on screen.
    QVERIFY(!s->cb_animated_gif->isHidden());
    QVERIFY(!s->cb_animated_gif->isChecked());
    verifyFrameControls(true);
    QVERIFY(s->cb_blur->isEnabled());

    // Clicks near the left edge, where the box itself is drawn; the centre of a wide widget could
    // lie outside the part that reacts.
    QTest::mouseClick(s->cb_animated_gif, Qt::LeftButton, {}, QPoint(5, s->cb_animated_gif->height() / 2));
    // Waits with the event loop running, as the sheet may update only after the click has been
    // handled.
    QTRY_VERIFY(!s->cb_corner->isEnabled());
    QVERIFY(data(item)->has_animated_gif);
    verifyFrameControls(false);
    // Blur is not part of the locked group: it stays available for an animated GIF.
    QVERIFY(s->cb_blur->isEnabled());

    QTest::mouseClick(s->cb_animated_gif, Qt::LeftButton, {}, QPoint(5, s->cb_animated_gif->height() / 2));
    QTRY_VERIFY(s->cb_corner->isEnabled());
    QVERIFY(!data(item)->has_animated_gif);
    verifyFrameControls(true);
}

void tst_InspectorImage_general::pngWithAnimationFlag()
{
    WysiwygComponent *item = addImage(QStringLiteral("photo.png"), QPoint(10, 10),
                                      [](VrenkDataImage &d) { d.has_animated_gif = true; });
    item->setSelected(true);
    // The flag alone does nothing. For a PNG the check box is hidden and the frame controls stay
    // usable, although the record says animated.
    QVERIFY(sheet()->cb_animated_gif->isHidden());
    verifyFrameControls(true);
}

void tst_InspectorImage_general::newPictureReevaluatesGif()
{
    WysiwygComponent *item = addImage(QStringLiteral("photo.png"), QPoint(10, 10),
                                      [](VrenkDataImage &d) { d.has_animated_gif = true; });
    item->setSelected(true);
    InspectorImage_general *s = sheet();
    QVERIFY(s->cb_animated_gif->isHidden());
    // Picks a new main picture through the sheet's first picture button.
    s->bt_image_0->setImagePath(QStringLiteral("ANIM.GIF"), false);
    QTRY_COMPARE(data(item)->roll_over.img.getRef(), QStringLiteral("ANIM.GIF"));
    QTRY_VERIFY(!sheet()->cb_animated_gif->isHidden());
    // The flag set while the picture was a PNG is still in the record and takes effect as soon as
    // the picture is a GIF, without a click on the check box.
    verifyFrameControls(false);
    // Picked in the sheet: keep ratio on, its own pixel size as the reference and the cap.
    QCOMPARE(data(item)->geometry.size_kp_ratio, QSize(1, 1));
    // The component was inserted with 80 x 60 and shrinks to the GIF's 1 x 1.
    QCOMPARE(data(item)->geometry.size, QSize(1, 1));

    // Back to a picture that is not a GIF: the flag loses its effect and the frame controls are
    // free again.
    sheet()->bt_image_0->setImagePath(QStringLiteral("photo.jpg"), false);
    QTRY_COMPARE(data(item)->roll_over.img.getRef(), QStringLiteral("photo.jpg"));
    QTRY_VERIFY(sheet()->cb_animated_gif->isHidden());
    verifyFrameControls(true);
}

void tst_InspectorImage_general::shadowDisablesBlur()
{
    WysiwygComponent *item = addImage(QStringLiteral("photo.png"), QPoint(10, 10),
                                      [](VrenkDataImage &d) { d.type_effect = EffectShadow; });
    item->setSelected(true);
    InspectorImage_general *s = sheet();
    QCOMPARE(s->cb_effect->currentIndex(), 1);
    QVERIFY(!s->cb_blur->isEnabled());
    s->cb_effect->setFocus();
    // One entry up from index 1 is index 0, no effect, and that releases the blur list.
    QTest::keyClick(s->cb_effect, Qt::Key_Up);
    QCOMPARE(data(item)->type_effect, int(EffectNone));
    QTRY_VERIFY(sheet()->cb_blur->isEnabled());
}

void tst_InspectorImage_general::twoImages()
{
    WysiwygComponent *first = addImage(QStringLiteral("ANIM.GIF"), QPoint(10, 10), [](VrenkDataImage &d) {
        // Opacity and effect differ from the second image's defaults, so the sheet has no common
        // value to show for either.
        d.roll_over.opacity = 40;
        d.type_effect = EffectShadow;
    });
    WysiwygComponent *second = addImage(QStringLiteral("photo.png"), QPoint(100, 10));
    first->setSelected(true);
    second->setSelected(true);
    InspectorImage_general *s = sheet();
    // One GIF among the selected images is not enough for the check box to appear.
    QVERIFY(s->cb_animated_gif->isHidden());
    // The main picture and the tip belong to a single component and are locked for a multiple
    // selection, while the second picture button stays usable.
    QVERIFY(!s->bt_image_0->isEnabled());
    QVERIFY(!s->edit_tooltip->isEnabled());
    QVERIFY(s->bt_image_1->isEnabled());
    // A shadow on just one of the two images does not lock the blur list.
    QVERIFY(s->cb_blur->isEnabled());
    // Mixed opacities: the slider's neutral state.
    QCOMPARE(s->slider_opacity->findChild<QSpinBox *>()->prefix(), QStringLiteral("#"));
    // Index -1 leaves the list without a current entry, as no effect and shadow are mixed.
    QCOMPARE(s->cb_effect->currentIndex(), -1);
    verifyFrameControls(true);
}

void tst_InspectorImage_general::toolTipTyped()
{
    WysiwygComponent *item = addImage(QStringLiteral("photo.png"), QPoint(10, 10));
    item->setSelected(true);
    InspectorImage_general *s = sheet();
    // The sheet edits the tip of the module's current language, so the test asks for that code
    // instead of assuming one.
    const QString lang = qobject_cast<VrenkModuleImage *>(item->getModule())->getCurrentLangCode();
    QSignalSpy changes(s->propertiesManager, &WysiwygPropertiesManager::propertiesChanged);
    QTest::keyClicks(s->edit_tooltip, QStringLiteral("abc"));
    // Each character reports its own change, yet the single undo below empties the whole tip.
    QCOMPARE(changes.count(), 3);
    VrenkLanguageDataImage *record = data(item)->getLanguageData(lang);
    QCOMPARE(record->tooltip, QStringLiteral("abc"));
    site.scene()->undoStack.undo();
    // The record is looked up again instead of reusing the pointer from before the undo, which may
    // have replaced the data.
    QCOMPARE(data(item)->getLanguageData(lang)->tooltip, QString());
}

void tst_InspectorImage_general::linkSheet()
{
    WysiwygComponent *item = addImage(QStringLiteral("photo.png"), QPoint(10, 10), [](VrenkDataImage &d) {
        d.link.setExternalUrl(QStringLiteral("http://example.com/"));
    });
    auto *links = qobject_cast<InspectorHyperlink *>(site.view->getInspector()->getSheet(QStringLiteral("InspectorHyperlink")));
    QVERIFY(links);
    links->setAllowedLinkTypes(0x6F);
    item->setSelected(true);
    // 239 is 0xEF, the 0x6F given above plus the bit 0x80, so the widget offers one kind of link
    // more than the caller allowed.
    QCOMPARE(links->linkWidget()->getAllowedLinkTypes(), 239);
    // Keeps the link's text from before the edit, as the reference for the widget's value and for
    // the undo at the end.
    const QString shown = data(item)->link.toString(QStringLiteral("l"));
    HyperLink inWidget = links->linkWidget()->value();
    QCOMPARE(inWidget.toString(QStringLiteral("l")), shown);
    QVERIFY(data(item)->link.isDefined());

    HyperLink edited;
    edited.setExternalUrl(QStringLiteral("http://example.org/other"));
    // Sends the widget's signal directly in place of an edit by hand; the link travels as XML
    // text. Both sides are then written under the element name l, so only the link's content is
    // compared.
    emit links->linkWidget()->valueXmlChanged(edited.toString(QStringLiteral("dump"), true));
    QCOMPARE(data(item)->link.toString(QStringLiteral("l")), edited.toString(QStringLiteral("l")));
    site.scene()->undoStack.undo();
    QCOMPARE(data(item)->link.toString(QStringLiteral("l")), shown);
}

void tst_InspectorImage_general::otherKindBindsNothing()
{
    const std::unique_ptr<VrenkDataGeneric> text = savedComponent(
        QStringLiteral("VrenkDataText"), QStringLiteral(R"(<geometry><size width="50" height="50"/></geometry>)"));
    WysiwygComponent *textItem = site.scene()->insertComponent(text.get(), QStringLiteral("add"), nullptr, false);
    InspectorImage_general *s = sheet();
    // Binds the sheet to a text component by hand, past the selection, in the order clear,
    // bindModule, setModule. With a record that is not an image the controls must not write
    // anything.
    s->clear();
    s->bindModule(textItem->getModule());
    s->setModule(textItem->getModule()->getDataSnapshot(), textItem->getModule());
    // Created after the binding, so signals sent while the sheet is being filled are not counted.
    QSignalSpy changes(s->propertiesManager, &WysiwygPropertiesManager::propertiesChanged);
    QTest::keyClicks(s->edit_tooltip, QStringLiteral("x"));
    QCOMPARE(changes.count(), 0);
    // Taken after the insertion, which may have added undo steps of its own; only the key press
    // below is measured.
    const int steps = site.scene()->undoStack.count();
    s->cb_effect->setFocus();
    QTest::keyClick(s->cb_effect, Qt::Key_Down);
    QCOMPARE(site.scene()->undoStack.count(), steps);
}

QV_TEST_MAIN(tst_InspectorImage_general)
#include "tst_InspectorImage_general.moc"
