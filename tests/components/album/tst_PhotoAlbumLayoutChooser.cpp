/*
 * Runs the layout chooser dialog against template files written for the test and against three
 * records that the test owns. Each test gives its answers through a ModalRunner handler and then
 * reads what the dialog left in the records. The thumbnail size identifies a layout throughout: 1
 * and 2 are the caller's untouched main and full-page records, while 11, 22, 33 and 55 tell which
 * file was copied in. Files, records and current directory are set anew before each test or data
 * row and cleared after it, so the order of the tests does not matter.
 */
#include "components/album/PhotoAlbumLayoutChooser.h"
#include "ui_PhotoAlbumLayoutChooser.h"
#include "widgets/ModalRunner.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

// A template folder of its own: main layouts "0a…" and "0B…" (one more that does not load),
// a full-page layout "1…", and layouts named otherwise, among them the slideshow one.
// Each layout is told apart by its thumbnail size.
class TestPhotoAlbumLayoutChooser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsFollowTheFileNames();
    void previews();
    void ok_data();
    void ok();
    void slideshowMode();
    void slideshowWithoutItsTemplate();
    void cancelWritesNothing();

private:
    void writeLayout(const QString &name, int thumbnailSize);
    // Runs the dialog on the caller's records, answered by the given steps.
    int run(const std::function<void(PhotoAlbumLayoutChooser *)> &answer);

    // One folder for the whole run; the templates inside it are written by init and removed by
    // cleanup for each test.
    QTemporaryDir m_work;
    QString m_previous;
    // The dialog gets pointers to these three records and writes its result into them, so they
    // must outlive it; as members they do.
    PhotoAlbumConfig m_main;
    PhotoAlbumConfig m_fullPage;
    PhotoAlbumDesignSettings m_design;
};

void TestPhotoAlbumLayoutChooser::init()
{
    QVERIFY(m_work.isValid());
    m_previous = QDir::currentPath();
    QVERIFY(QDir(m_work.path()).mkpath(PhotoAlbumConfig::templateFolder()));
    // The template folder is used as a relative path, so from here on it resolves inside the
    // temporary folder, both for writeLayout and for the dialog.
    QVERIFY(QDir::setCurrent(m_work.path()));
    // Written before 0a_first.xml on purpose: neither the order of creation nor a case-sensitive
    // sort, where "B" comes before "a", would give the expected 11, 22.
    writeLayout(QStringLiteral("0B_second.xml"), 22);
    writeLayout(QStringLiteral("0a_first.xml"), 11);
    writeLayout(QStringLiteral("1_full.xml"), 33);
    writeLayout(QStringLiteral("2_other.xml"), 44);
    writeLayout(QStringLiteral("slide_config_preview_only.xml"), 55);
    QFile broken(PhotoAlbumConfig::templateFolder() + QStringLiteral("0c_broken.xml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The elements are left open, so the text is not valid XML. The name starts with "0" like the
    // main layouts, so only the failed load can keep it off the list.
    broken.write("<config><thumbnail_size>");
    broken.close();

    m_main = PhotoAlbumConfig();
    m_main.thumbnail_size = 1;
    m_fullPage = PhotoAlbumConfig();
    m_fullPage.thumbnail_size = 2;
    // As slideshow mode leaves it, with a background that cannot be seen.
    m_design = PhotoAlbumDesignSettings();
    // These values differ from what an applied layout leaves: the border becomes 10, the
    // background opaque and the start-up flag false. That lets ok() tell whether the design was
    // adjusted.
    m_design.preview_border_size = 0;
    m_design.preview_bg_color.setColor(QColor(200, 0, 0));
    m_design.preview_bg_color.setAlphaF(0);
    m_design.display_comment_zone = false;
    m_design.b_has_fullpage_config = false;
    m_design.b_diapo_at_startup = true;
}

void TestPhotoAlbumLayoutChooser::cleanup()
{
    // The handler installed by run() refers to a function that is gone once run() has returned, so
    // it is dropped before anything else.
    ModalRunner::setDialogHandler({});
    // Leaves the temporary folder before its content goes, because some systems refuse to remove a
    // current directory.
    QDir::setCurrent(m_previous);
    QDir(m_work.path() + QStringLiteral("/datas")).removeRecursively();
}

void TestPhotoAlbumLayoutChooser::writeLayout(const QString &name, int thumbnailSize)
{
    PhotoAlbumConfig layout;
    layout.thumbnail_size = thumbnailSize;
    QFile file(PhotoAlbumConfig::templateFolder() + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // "config" is also the root name with which thumbnailSizes reads a layout back. The file is
    // closed when the function returns, so the full text is on disk before a dialog looks for it.
    file.write(layout.toString(QStringLiteral("config"), true).toUtf8());
}

// Installs a handler that applies the caller's steps to the dialog and hands back the result code
// they leave, so accept and reject come out as Accepted and Rejected. The chooser lives only for
// this call; what a test wants to know of its widgets has to be read inside the steps.
int TestPhotoAlbumLayoutChooser::run(const std::function<void(PhotoAlbumLayoutChooser *)> &answer)
{
    ModalRunner::setDialogHandler([&answer](QDialog *dialog) {
        answer(static_cast<PhotoAlbumLayoutChooser *>(dialog));
        return dialog->result();
    });
    PhotoAlbumLayoutChooser chooser(nullptr, &m_main, &m_fullPage, &m_design);
    return ModalRunner::exec(&chooser);
}

namespace {

// Reads the sizes from the layout text stored with each entry, in list order. One entry that does
// not parse empties the whole answer, so a bad entry fails the comparison instead of being passed
// over.
QList<int> thumbnailSizes(QListWidget *list)
{
    QList<int> sizes;
    for (int i = 0; i < list->count(); ++i) {
        PhotoAlbumConfig layout;
        if (!layout.fromString(list->item(i)->data(Qt::UserRole).toString(), QStringLiteral("config")))
            return {};
        sizes.append(layout.thumbnail_size);
    }
    return sizes;
}

// Sends a real mouse press and release, so a disabled button does not react, as for a user.
void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

QPushButton *okButton(PhotoAlbumLayoutChooser *chooser)
{
    return chooser->form()->buttonBox->button(QDialogButtonBox::Ok);
}

} // namespace

void TestPhotoAlbumLayoutChooser::listsFollowTheFileNames()
{
    run([](PhotoAlbumLayoutChooser *chooser) {
        Ui::PhotoAlbumLayoutChooserClass *form = chooser->form();
        // "0a" comes before "0B", so case is ignored in the order. The broken layout, the "2" one
        // and the slideshow one appear in neither list.
        QCOMPARE(thumbnailSizes(form->main_layout), (QList<int>{11, 22}));
        QCOMPARE(thumbnailSizes(form->secondary_layout), QList<int>{33});
        // Nothing is chosen at the start, and the unchecked group box keeps its list disabled.
        QCOMPARE(form->main_layout->currentRow(), -1);
        QVERIFY(!form->groupBox_main_layout->isChecked());
        QVERIFY(!form->main_layout->isEnabled());
        QListWidgetItem *entry = form->main_layout->item(0);
        QVERIFY(entry->text().isEmpty());
        // Each entry carries the complete layout as XML, so the choice can be applied without
        // going back to the file.
        QVERIFY(entry->data(Qt::UserRole).toString().startsWith(QStringLiteral("<?xml")));
        const QIcon icon = entry->data(Qt::DecorationRole).value<QIcon>();
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(420, 325)});
        chooser->reject();
    });
}

void TestPhotoAlbumLayoutChooser::previews()
{
    // Only a preview zone: the album's top-left quarter.
    PhotoAlbumConfig layout;
    // With the other two zones off, any coloured pixel below belongs to the preview zone.
    layout.has_zone_selector = false;
    layout.has_zone_comment = false;
    layout.conf_rect_img.fromString(QStringLiteral("x:0;y:0;lx:50%;ly:50%;align:0;"));
    PhotoAlbumLayoutChooser chooser(nullptr, &m_main, &m_fullPage, &m_design);
    const QImage preview = chooser.createLayoutPreview(layout).toImage();

    QCOMPARE(preview.size(), QSize(420, 325));
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // The outline is 420 x 320 and one pixel thick: rows 0 and 319 and columns 0 and 419 are
    // black, and the five rows below it stay white.
    QCOMPARE(preview.pixel(0, 150), black);
    QCOMPARE(preview.pixel(419, 150), black);
    QCOMPARE(preview.pixel(300, 0), black);
    QCOMPARE(preview.pixel(300, 319), black);
    QCOMPARE(preview.pixel(300, 322), white);
    QCOMPARE(preview.pixel(418, 150), white);
    // The zone lies 10 pixels in; its transparent background is drawn opaque, 10 pixels wide.
    QCOMPARE(preview.pixel(8, 80), white);
    // Inside the 10 pixel margin the album measures 400 x 300, so the 50% zone covers x 10 to 209
    // and y 10 to 159. The samples at 14, 208 and 158 lie just within its edges, those at 8, 213
    // and 163 just outside. The design itself has border 0 and alpha 0, so the drawing cannot use
    // those two as they stand.
    QCOMPARE(preview.pixel(14, 80), qRgb(200, 0, 0));
    QCOMPARE(preview.pixel(208, 80), qRgb(200, 0, 0));
    QCOMPARE(preview.pixel(213, 80), white);
    QCOMPARE(preview.pixel(100, 158), qRgb(200, 0, 0));
    QCOMPARE(preview.pixel(100, 163), white);
    // Painting the previews changes nothing of the caller's design.
    QCOMPARE(m_design.preview_border_size, 0);
    QCOMPARE(m_design.preview_bg_color.alphaF(), 0.0);
}

void TestPhotoAlbumLayoutChooser::ok_data()
{
    QTest::addColumn<bool>("mainBox");
    QTest::addColumn<int>("mainRow");
    QTest::addColumn<bool>("fullBox");
    QTest::addColumn<int>("expectedMain");
    QTest::addColumn<int>("expectedFull");
    QTest::addColumn<bool>("adjusted");
    QTest::addColumn<bool>("fullPageOn");

    // An expected 1 or 2 is the value from init and means that record was not written. Row -1
    // means that the test selects nothing.
    QTest::newRow("neither box") << false << -1 << false << 1 << 2 << false << false;
    // A checked box without a current row falls back to the first entry, here 0a_first.xml with
    // 11.
    QTest::newRow("main, none current: the first") << true << -1 << false << 11 << 2 << true << false;
    QTest::newRow("main, the second current") << true << 1 << false << 22 << 2 << true << false;
    QTest::newRow("full page only") << false << -1 << true << 1 << 33 << true << true;
    QTest::newRow("both") << true << 1 << true << 22 << 33 << true << true;
}

void TestPhotoAlbumLayoutChooser::ok()
{
    QFETCH(bool, mainBox);
    QFETCH(int, mainRow);
    QFETCH(bool, fullBox);
    QFETCH(int, expectedMain);
    QFETCH(int, expectedFull);
    QFETCH(bool, adjusted);
    QFETCH(bool, fullPageOn);

    const int result = run([&](PhotoAlbumLayoutChooser *chooser) {
        Ui::PhotoAlbumLayoutChooserClass *form = chooser->form();
        // The boxes come before the row, because an unchecked box leaves its list disabled. No row
        // is chosen in the full-page list, so its only entry is also reached through the fallback
        // to the first.
        form->groupBox_main_layout->setChecked(mainBox);
        form->groupBox_secondary_layout->setChecked(fullBox);
        if (mainRow >= 0)
            form->main_layout->setCurrentRow(mainRow);
        click(okButton(chooser));
    });

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_main.thumbnail_size, expectedMain);
    QCOMPARE(m_fullPage.thumbnail_size, expectedFull);
    QCOMPARE(m_design.preview_border_size, adjusted ? 10 : 0);
    QCOMPARE(m_design.preview_bg_color.alphaF(), adjusted ? 1.0 : 0.0);
    // Making the background opaque raises the alpha only; the colour stays the caller's.
    QCOMPARE(m_design.preview_bg_color.color().rgb(), qRgb(200, 0, 0));
    QCOMPARE(m_design.b_diapo_at_startup, !adjusted);
    // Only the full-page layout shows its comment zone again.
    QCOMPARE(m_design.display_comment_zone, fullPageOn);
    QCOMPARE(m_design.b_has_fullpage_config, fullPageOn);
}

void TestPhotoAlbumLayoutChooser::slideshowMode()
{
    // The design from init already holds slideshow values and would pass even if the button did
    // nothing, so the test starts from defaults and a border of 3.
    m_design = PhotoAlbumDesignSettings();
    m_design.preview_border_size = 3;
    const int result = run([](PhotoAlbumLayoutChooser *chooser) {
        chooser->form()->groupBox_main_layout->setChecked(true);
        chooser->form()->groupBox_secondary_layout->setChecked(true);
        click(chooser->form()->bt_slideshow_mode);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // The slideshow layout wins over the checked boxes: the main record gets 55, not 11, and the
    // full-page record keeps its 2.
    QCOMPARE(m_main.thumbnail_size, 55);
    QCOMPARE(m_fullPage.thumbnail_size, 2);
    QCOMPARE(m_design.preview_border_size, 0);
    QCOMPARE(m_design.display_comment_zone, false);
    QCOMPARE(m_design.b_has_fullpage_config, false);
    QCOMPARE(m_design.b_diapo_at_startup, true);
}

void TestPhotoAlbumLayoutChooser::slideshowWithoutItsTemplate()
{
    QVERIFY(QFile::remove(PhotoAlbumConfig::templateFolder() + QStringLiteral("slide_config_preview_only.xml")));
    // init sets this flag to true, which would hide whether the button changed it.
    m_design.b_diapo_at_startup = false;
    const int result = run([](PhotoAlbumLayoutChooser *chooser) {
        // Counts the dialog's closing signal: without its template the slideshow button must
        // neither close the dialog nor write to the records.
        QSignalSpy finished(chooser, &QDialog::finished);
        click(chooser->form()->bt_slideshow_mode);
        QCOMPARE(finished.count(), 0);
        // Still open: OK now applies what is checked, here nothing.
        click(okButton(chooser));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(m_main.thumbnail_size, 1);
    QCOMPARE(m_design.b_diapo_at_startup, false);
    QCOMPARE(m_design.preview_border_size, 0);
}

void TestPhotoAlbumLayoutChooser::cancelWritesNothing()
{
    const int result = run([](PhotoAlbumLayoutChooser *chooser) {
        // Everything is chosen, so OK would have written 22 and 33 here; unchanged records are
        // therefore due to Cancel alone.
        chooser->form()->groupBox_main_layout->setChecked(true);
        chooser->form()->groupBox_secondary_layout->setChecked(true);
        chooser->form()->main_layout->setCurrentRow(1);
        click(chooser->form()->buttonBox->button(QDialogButtonBox::Cancel));
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(m_main.thumbnail_size, 1);
    QCOMPARE(m_fullPage.thumbnail_size, 2);
    QCOMPARE(m_design.preview_border_size, 0);
    QCOMPARE(m_design.b_diapo_at_startup, true);
}

QV_TEST_MAIN(TestPhotoAlbumLayoutChooser)
#include "tst_PhotoAlbumLayoutChooser.moc"
