/*
 * Drives the thumbnail dialog of a photo album as a user would and checks the photo record it
 * hands back. Each test builds a record with photo(), usually shows the dialog through open(),
 * works its widgets or calls its slots, and reads dialog->photo(). Crops are stored in percent of
 * the picture while the cropping zone is measured in preview pixels, so centredSquare() and
 * inPercent() carry the expected values from one to the other. The nested link dialog is answered
 * by a handler that must be set in ModalRunner before the link button is pressed.
 */
#include "AlbumSite.h"

#include "components/album/PhotoAlbumCroppingZoneItem.h"
#include "components/album/PhotoAlbumThumbnailPropertiesDlg.h"
#include "components/common/VrenkLinkWidget.h"
#include "ui_PhotoAlbumThumbnailPropertiesDlg.h"
#include "widgets/ModalRunner.h"

#include <QGraphicsPixmapItem>
#include <QPushButton>
#include <QtTest>

#include <memory>

// A 200 x 100 landscape photo of a site in English and German.
class TestPhotoAlbumThumbnailPropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withoutCropOpensWithTheCentredSquare();
    void storedCropSurvivesOk();
    void cropFormats_data();
    void cropFormats();
    void quarterTurns();
    void textsPerLanguage();
    void link_data();
    void link();
    void cancelLeavesTheCallersPhoto();
    void unreadablePhotoKeepsItsCrop_data();
    void unreadablePhotoKeepsItsCrop();
    void frenchInterface();

private:
    PhotoAlbumImage photo(const QString &name = QStringLiteral("land.png"), const QRectF &crop = QRectF());
    // Shown, so that the preview takes the view's final size.
    std::unique_ptr<PhotoAlbumThumbnailPropertiesDlg> open(const PhotoAlbumImage &image);
    // The size that crop percentages refer to. Read it again after showing the dialog or turning
    // the photo, since both can change it.
    QSizeF preview(PhotoAlbumThumbnailPropertiesDlg *dialog) { return dialog->previewItem()->boundingRect().size(); }

    std::unique_ptr<AlbumSite> m_site;
};

namespace {

// Takes the photo by value, so that a const record can be written out and the caller's own is not
// touched.
QString recordText(PhotoAlbumImage image)
{
    return image.toString(QStringLiteral("photo"));
}

// Uses an absolute tolerance, because crops go from percent to pixels and back and may return with
// a tiny rounding error.
void compareRects(const QRectF &actual, const QRectF &expected)
{
    const double tolerance = 1e-6;
    QVERIFY2(qAbs(actual.x() - expected.x()) < tolerance && qAbs(actual.y() - expected.y()) < tolerance
                 && qAbs(actual.width() - expected.width()) < tolerance
                 && qAbs(actual.height() - expected.height()) < tolerance,
             qPrintable(QStringLiteral("(%1, %2, %3, %4) instead of (%5, %6, %7, %8)")
                            .arg(actual.x())
                            .arg(actual.y())
                            .arg(actual.width())
                            .arg(actual.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
}

// The largest centred square the dialog offers in a preview of that size.
QRectF centredSquare(const QSizeF &box, int percent = 100)
{
    // The percentage is taken of the shorter side, then 2 pixels come off, which leaves a margin
    // of 1 pixel at 100%. In a 200 x 100 preview 100% gives a side of 98 at (51, 1), and 40% a
    // side of 38 at (81, 31).
    const double side = percent * qMin(box.width(), box.height()) / 100 - 2;
    return QRectF((box.width() - side) / 2, (box.height() - side) / 2, side, side);
}

QRectF inPercent(const QRectF &zone, const QSizeF &box)
{
    // Each axis is divided by its own length, so a square on screen is not square in percent: 98 x
    // 98 in a 200 x 100 preview becomes 49% by 98%.
    return QRectF(100 * zone.x() / box.width(), 100 * zone.y() / box.height(), 100 * zone.width() / box.width(),
                  100 * zone.height() / box.height());
}

} // namespace

// The site has to exist before the picture can be written into it. Both are made anew for each
// test.
void TestPhotoAlbumThumbnailPropertiesDlg::init()
{
    m_site = std::make_unique<AlbumSite>();
    QVERIFY(m_site->writePicture(QStringLiteral("land.png"), QSize(200, 100)));
}

void TestPhotoAlbumThumbnailPropertiesDlg::cleanup()
{
    // Drops the handler first: the one in link() refers to local variables of a test that has
    // ended.
    ModalRunner::setDialogHandler({});
    m_site.reset();
}

PhotoAlbumImage TestPhotoAlbumThumbnailPropertiesDlg::photo(const QString &name, const QRectF &crop)
{
    PhotoAlbumImage image;
    image.setImageName(name);
    // A rectangle without width or height is not valid, so both the default argument and QRectF(0,
    // 0, 0, 0) leave the record's crop as it was created.
    if (crop.isValid())
        image.setThumbnailCrop(crop);
    return image;
}

// Returns null when the window does not appear in time, so callers must check the result before
// using it.
std::unique_ptr<PhotoAlbumThumbnailPropertiesDlg> TestPhotoAlbumThumbnailPropertiesDlg::open(const PhotoAlbumImage &image)
{
    auto dialog = std::make_unique<PhotoAlbumThumbnailPropertiesDlg>(nullptr, QStringLiteral("en"), image);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    // Lets pending resize and layout events through, so that sizes read by the caller are the
    // final ones.
    QCoreApplication::processEvents();
    return dialog;
}

// Builds the dialog itself instead of using open(), because the crop is checked once before the
// window is shown and again after it has its final size.
void TestPhotoAlbumThumbnailPropertiesDlg::withoutCropOpensWithTheCentredSquare()
{
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QStringLiteral("en"), photo());
    // Already stored by the constructor, at the view's first size.
    const QSizeF first = preview(&dialog);
    QVERIFY(first.width() > 0);
    compareRects(dialog.photo().thumbnailCrop(), inPercent(centredSquare(first), first));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCoreApplication::processEvents();
    const QSizeF box = preview(&dialog);
    // The scene takes the whole-number part of the preview's size, so a fraction of a pixel is cut
    // off.
    QCOMPARE(dialog.form()->graphicsView->scene()->sceneRect().size(), QSizeF(int(box.width()), int(box.height())));
    // The photo is twice as wide as high; one pixel is allowed for rounding.
    QVERIFY(qAbs(box.width() - 2 * box.height()) <= 1);
    QTest::mouseClick(dialog.form()->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QRectF crop = dialog.photo().thumbnailCrop();
    // The 2 pixels taken off the square cost some height: a preview 100 pixels high gives 98%. The
    // limit of 90 leaves room for smaller views.
    QVERIFY(crop.width() > 0 && crop.height() > 90);
    QVERIFY(qAbs(crop.center().x() - 50) < 1e-6 && qAbs(crop.center().y() - 50) < 1e-6);
    // Square on screen.
    QVERIFY(qAbs(crop.width() * box.width() - crop.height() * box.height()) < 1e-6);
}

void TestPhotoAlbumThumbnailPropertiesDlg::storedCropSurvivesOk()
{
    const QRectF stored(10, 20, 30, 40);
    auto dialog = open(photo(QStringLiteral("land.png"), stored));
    QVERIFY(dialog);
    const QSizeF box = preview(dialog.get());
    // Percentages become pixels of the preview: in one of 200 x 100 the stored crop would be the
    // zone (20, 20, 60, 40). It need not be square, so opening the dialog must not force a square
    // on it.
    compareRects(dialog->croppingZone()->zone(), QRectF(0.1 * box.width(), 0.2 * box.height(), 0.3 * box.width(),
                                                        0.4 * box.height()));
    dialog->accept();
    compareRects(dialog->photo().thumbnailCrop(), stored);
}

void TestPhotoAlbumThumbnailPropertiesDlg::cropFormats_data()
{
    // An entry of -1 stands for the reset button, and 0 percent for a choice that must leave the
    // crop alone.
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("percent");

    QTest::newRow("40%") << 2 << 40;
    QTest::newRow("100%") << 5 << 100;
    QTest::newRow("reset button") << -1 << 100;
    QTest::newRow("choose a new format") << 0 << 0;
}

void TestPhotoAlbumThumbnailPropertiesDlg::cropFormats()
{
    QFETCH(int, entry);
    QFETCH(int, percent);

    const QRectF stored(10, 20, 30, 40);
    auto dialog = open(photo(QStringLiteral("land.png"), stored));
    QVERIFY(dialog);
    Ui::PhotoAlbumThumbnailPropertiesDlgClass *form = dialog->form();
    // The data rows address the formats by index, so a changed list has to fail here first.
    QCOMPARE(form->cb_crop_size->count(), 6);
    QCOMPARE(form->cb_crop_size->itemText(2), QStringLiteral("40%"));
    const QRectF before = dialog->croppingZone()->zone();

    if (entry < 0) {
        QTest::mouseClick(form->bt_reset_crop_size, Qt::LeftButton);
    } else {
        // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the
        // user, so the test emits it itself.
        form->cb_crop_size->setCurrentIndex(entry);
        emit form->cb_crop_size->activated(entry);
    }

    // The box works like a menu: after each choice it shows its first entry again, whatever was
    // picked.
    QCOMPARE(form->cb_crop_size->currentIndex(), 0);
    const QSizeF box = preview(dialog.get());
    if (percent == 0) {
        // The first entry is only a prompt, so choosing it moves nothing and the stored crop
        // stays.
        QCOMPARE(dialog->croppingZone()->zone(), before);
        compareRects(dialog->photo().thumbnailCrop(), stored);
        return;
    }
    compareRects(dialog->croppingZone()->zone(), centredSquare(box, percent));
    // Choosing a format empties the stored crop at once. Until accept() writes it in percent, the
    // new crop exists only as the zone on screen.
    QVERIFY(dialog->photo().thumbnailCrop().isEmpty());
    dialog->accept();
    compareRects(dialog->photo().thumbnailCrop(), inPercent(centredSquare(box, percent), box));
}

void TestPhotoAlbumThumbnailPropertiesDlg::quarterTurns()
{
    PhotoAlbumImage image = photo(QStringLiteral("land.png"), QRectF(10, 20, 30, 40));
    ImageTransformation big = image.bigImage().transformation();
    // The big image has a crop of its own, which a turn must drop together with the thumbnail's.
    // The changed local copy is handed back with setTransformation().
    big.setCrop(QRectF(5, 5, 50, 50));
    image.bigImage().setTransformation(big);
    auto dialog = open(image);
    QVERIFY(dialog);
    const QSizeF landscape = preview(dialog.get());

    for (int turn = 1; turn <= 4; ++turn) {
        dialog->rotateClockwise();
        // Gives 90, 180, 270 and then 0, so the fourth turn has to come back to the start and not
        // to 360.
        const int rotation = turn * 90 % 360;
        QCOMPARE(dialog->photo().thumbnailRotation(), rotation);
        QCOMPARE(dialog->photo().bigImage().transformation().rotation(), rotation);
        // Percentages measured before a turn no longer describe the turned picture, so both crops
        // are emptied and the zone starts again from the largest square.
        QVERIFY(dialog->photo().thumbnailCrop().isEmpty());
        QVERIFY(dialog->photo().bigImage().transformation().crop().isEmpty());
        const QSizeF box = preview(dialog.get());
        compareRects(dialog->croppingZone()->zone(), centredSquare(box));
        if (turn % 2) {
            // Portrait, fitted into the same view.
            QVERIFY(box.height() > box.width());
            // The preview keeps 10 pixels free of the view's height; the half pixel allows for
            // rounding.
            QVERIFY(box.height() <= dialog->form()->graphicsView->height() - 10 + 0.5);
        } else {
            // After two or four turns the preview must have exactly its first size, so repeated
            // turns may not shrink it step by step.
            QCOMPARE(box, landscape);
        }
    }

    // The loop ended at 0, so one turn back has to wrap to 270 and not give -90.
    dialog->rotateAntiClockwise();
    QCOMPARE(dialog->photo().thumbnailRotation(), 270);
}

void TestPhotoAlbumThumbnailPropertiesDlg::textsPerLanguage()
{
    PhotoAlbumImage image = photo();
    PhotoAlbumItemText english;
    english.description = QStringLiteral("A river");
    english.tooltip = QStringLiteral("River");
    image.setTextsForLanguage(QStringLiteral("en"), english);
    auto dialog = open(image);
    QVERIFY(dialog);
    Ui::PhotoAlbumThumbnailPropertiesDlgClass *form = dialog->form();
    QCOMPARE(form->edit_description->toPlainText(), QStringLiteral("A river"));
    QCOMPARE(form->edit_tooltip->toPlainText(), QStringLiteral("River"));

    // Switches the language as a user would, with activated() emitted by hand. Switching also has
    // to keep the texts typed for the language being left, so the tests fill in the fields before
    // they call this.
    auto pick = [form](const QString &code) {
        const int index = form->cb_language->findData(code);
        QVERIFY(index >= 0);
        form->cb_language->setCurrentIndex(index);
        emit form->cb_language->activated(index);
    };
    form->edit_description->setPlainText(QStringLiteral("A wide river"));
    pick(QStringLiteral("de"));
    // German has no texts yet, so the field must be empty and not go on showing the English text.
    QCOMPARE(form->edit_description->toPlainText(), QString());
    form->edit_description->setPlainText(QStringLiteral("Ein Fluss"));
    form->edit_tooltip->setPlainText(QStringLiteral("Fluss"));
    pick(QStringLiteral("en"));
    QCOMPARE(form->edit_description->toPlainText(), QStringLiteral("A wide river"));
    QCOMPARE(form->edit_tooltip->toPlainText(), QStringLiteral("River"));

    // The tooltip is kept whether or not it is customised.
    QVERIFY(!form->cb_customize_img_tooltip->isChecked());
    form->cb_customize_img_tooltip->setChecked(true);
    // The check box reaches the photo at once, without waiting for accept().
    QVERIFY(dialog->photo().has_custom_tooltip);
    dialog->accept();
    QCOMPARE(dialog->photo().textsForLanguage(QStringLiteral("en")).description, QStringLiteral("A wide river"));
    QCOMPARE(dialog->photo().textsForLanguage(QStringLiteral("de")).description, QStringLiteral("Ein Fluss"));
    QCOMPARE(dialog->photo().textsForLanguage(QStringLiteral("de")).tooltip, QStringLiteral("Fluss"));
}

void TestPhotoAlbumThumbnailPropertiesDlg::link_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestPhotoAlbumThumbnailPropertiesDlg::link()
{
    QFETCH(bool, confirm);

    PhotoAlbumImage image = photo();
    image.img_link.setLinkType(8);
    image.img_link.setUrl(QStringLiteral("http://example.org/old"));
    auto dialog = open(image);
    QVERIFY(dialog);
    const QString oldLabel = dialog->form()->lLink->text();
    QVERIFY(oldLabel.contains(QStringLiteral("example.org/old")));

    int mask = 0;
    // Stands in for the user while the link dialog is open; its return value is the dialog's
    // result. The new link is announced in both rows, so only that result decides whether it may
    // reach the photo.
    ModalRunner::setDialogHandler([&](QDialog *linkDialog) {
        auto *widget = linkDialog->findChild<VrenkLinkWidget *>();
        mask = widget ? widget->getAllowedLinkTypes() : -1;
        HyperLink chosen;
        chosen.setLinkType(8);
        chosen.setUrl(QStringLiteral("http://example.org/new"));
        emit widget->valueChanged(chosen);
        return confirm ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QTest::mouseClick(dialog->form()->pbLinkEdit, Qt::LeftButton);

    // The mask starts at 0 and is set only in the handler, so this also shows that the link dialog
    // was opened.
    QCOMPARE(mask, 45);
    const QString expected = confirm ? QStringLiteral("http://example.org/new") : QStringLiteral("http://example.org/old");
    QCOMPARE(dialog->photo().img_link.url(), expected);
    // The label has to follow the stored link: it shows the new address after OK and keeps its
    // exact text after Cancel.
    if (confirm)
        QVERIFY(dialog->form()->lLink->text().contains(QStringLiteral("example.org/new")));
    else
        QCOMPARE(dialog->form()->lLink->text(), oldLabel);
}

// Changes the rotation, crop, text, tooltip flag and link before cancelling. The whole record is
// compared as text, so a change to any stored field of the caller's photo would show.
void TestPhotoAlbumThumbnailPropertiesDlg::cancelLeavesTheCallersPhoto()
{
    const PhotoAlbumImage caller = photo(QStringLiteral("land.png"), QRectF(10, 20, 30, 40));
    const QString before = recordText(caller);
    auto dialog = open(caller);
    QVERIFY(dialog);
    dialog->rotateClockwise();
    dialog->onResetCropSize();
    dialog->form()->edit_description->setPlainText(QStringLiteral("changed"));
    dialog->form()->cb_customize_img_tooltip->setChecked(true);
    ModalRunner::setDialogHandler([](QDialog *linkDialog) {
        HyperLink chosen;
        chosen.setLinkType(8);
        chosen.setUrl(QStringLiteral("http://example.org/new"));
        emit linkDialog->findChild<VrenkLinkWidget *>()->valueChanged(chosen);
        return int(QDialog::Accepted);
    });
    dialog->on_pbLinkEdit_clicked();
    QTest::mouseClick(dialog->form()->buttonBox->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(recordText(caller), before);
}

void TestPhotoAlbumThumbnailPropertiesDlg::unreadablePhotoKeepsItsCrop_data()
{
    // The file "missing.png" is never written, so in both rows the dialog has no picture to
    // measure.
    QTest::addColumn<QRectF>("stored");
    QTest::newRow("with a crop") << QRectF(10, 20, 30, 40);
    QTest::newRow("without crop") << QRectF(0, 0, 0, 0);
}

void TestPhotoAlbumThumbnailPropertiesDlg::unreadablePhotoKeepsItsCrop()
{
    QFETCH(QRectF, stored);

    auto dialog = open(photo(QStringLiteral("missing.png"), stored));
    QVERIFY(dialog);
    // Without a picture there is no preview size to divide by, and 0 / 0 would store NaN as the
    // crop. Neither the reset button, a chosen format nor OK may therefore change the stored
    // value.
    dialog->onResetCropSize();
    dialog->form()->cb_crop_size->setCurrentIndex(2);
    emit dialog->form()->cb_crop_size->activated(2);
    dialog->accept();
    const QRectF crop = dialog->photo().thumbnailCrop();
    QVERIFY(!qIsNaN(crop.x()) && !qIsNaN(crop.width()));
    // Compared without the tolerance used elsewhere, because this crop must not pass through
    // pixels at all.
    QCOMPARE(crop, stored);
}

void TestPhotoAlbumThumbnailPropertiesDlg::frenchInterface()
{
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    // The texts are looked up while the dialog is built, so the translator has to be installed
    // before that and can be removed right after.
    QCoreApplication::installTranslator(&french);
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QStringLiteral("en"), photo());
    QCoreApplication::removeTranslator(&french);
    // Qt 6 no longer translates this button box text: our own catalogue does.
    QCOMPARE(dialog.form()->bt_reset_crop_size->text(), QStringLiteral("R\u00e9initialiser"));
    QCOMPARE(dialog.form()->cb_crop_size->itemText(0), QStringLiteral("Choisir un nouveau format"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Propri\u00e9t\u00e9s de la photo"));
}

QV_TEST_MAIN(TestPhotoAlbumThumbnailPropertiesDlg)
#include "tst_PhotoAlbumThumbnailPropertiesDlg.moc"
