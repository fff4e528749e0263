/*
 * Drives the two sound sheets of the inspector through their widgets and checks the sound data,
 * the undo stack and the painted bar. A test inserts components into the fixture's site, selects
 * them so that the sheets bind, then edits a control and reads the data back. Where a test writes
 * to the data directly to prepare a state, it does so before the select() that makes the sheets
 * read it. Undo is checked by comparing a text dump of the whole data from before the edits with
 * one taken after undoing them.
 */
#include "SoundSheetSite.h"
// The forms the sheets derive from; generated for this test too.
#include "ui_inspect_sound_design.h"
#include "ui_inspect_sound_general.h"

#include "components/common/VrenkLinkWidget.h"
#include "components/sound/InspectorSound_design.h"
#include "components/sound/InspectorSound_general.h"
#include "components/sound/VrenkModuleSound.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "MediaBarRows.h"
#include "widgets/ColorControlPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTranslator>

namespace {

// The bar options of a newly inserted sound, in the order they are written. designEdits() replaces
// one piece of this text and compares the whole, so order, separators and the closing comma all
// count.
const QString kDefaults = QStringLiteral(
    "col_progress_bar=ffffff,col_progress_bar_cursor=ffffff,auto_show_navbar=0,is_visible=1,col_icon1=ffffff,"
    "col_icon1_over=888ea1,nav_bg_col_1=000000,nav_bg_col_2=cccccc,nav_border_col=333333,"
    "nav_col_separator=33333380,nav_display_button_gradient=1,nav_display_vol_control=1,navbar_height=25,");

// Gives the bar's options as one string, so a single comparison shows both the wanted change and
// any unwanted one beside it.
QString graphicOptions(VrenkDataSound *data)
{
    return data->data.navbar_graphic.toFlashVariable(data->getRect());
}

QString dumpOf(VrenkDataSound *data)
{
    return data->toString(QStringLiteral("dump"), true);
}

// Pixels with any red, as the default white glyphs have, in the columns [from, to) of the bar.
int glyphPixels(const QImage &image, int from, int to)
{
    // Rows 0 to 12 are skipped, so in a bar 25 pixels high rows 13 to 24 count. The caller must
    // keep the column range inside the image.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = from; x < to; ++x)
            count += image.pixelColor(x, y).red() > 100 && y > 12 ? 1 : 0;
    }
    return count;
}

} // namespace

// The sound's two sheets in the site page view's inspector.
class TestInspectorSound : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sheetsOfTheView();
    void formTexts_data();
    void formTexts();
    void volumeItems();
    void linkKinds();
    void designEdits_data();
    void designEdits();
    void generalEditsAreUndoable();
    void severalSounds();
    void hiddenBarInTheSelection();
    void volumeControlOffRemovesTheSpeaker();
    void otherKindBindsNothing();
    void grabSheets();

private:
    // The sheets are looked up at each call and not kept in members, because the site is opened
    // anew for each test.
    InspectorSound_general *general() const { return site.sheet<InspectorSound_general>("InspectorSound_general"); }
    InspectorSound_design *design() const { return site.sheet<InspectorSound_design>("InspectorSound_design"); }
    template <class T>
    T *designChild(const char *name) const
    {
        // The name is the widget's object name in the form. A wrong name or a type that does not
        // fit gives null, and most callers use the result unchecked.
        return design()->findChild<T *>(QLatin1String(name));
    }

    SoundSheetSite site;
};

// Qt Test calls this before each test function and again before each data row, so every row of
// designEdits() starts from a newly opened site with an empty selection history of its own.
void TestInspectorSound::init()
{
    site.open();
}

void TestInspectorSound::cleanup()
{
    site.tearDown();
}

void TestInspectorSound::sheetsOfTheView()
{
    InspectorSound_general *g = general();
    InspectorSound_design *d = design();
    QVERIFY(g);
    QVERIFY(d);
    QCOMPARE(g->getIconName(), QStringLiteral("inspect_sound_general.png"));
    QCOMPARE(d->getIconName(), QStringLiteral("general_button.png"));
    // QImage is null for a missing or unreadable file, so this proves that both icon names lead to
    // a picture in the default skin.
    for (const QString &icon : {g->getIconName(), d->getIconName()})
        QVERIFY(!QImage(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/") + icon).isNull());
    QVERIFY(g->acceptsMultipleSelection());
    QVERIFY(d->acceptsMultipleSelection());
    QCOMPARE(g->getPreferredHeight(), 480);
    QCOMPARE(d->getPreferredHeight(), 380);
    // linkKinds() shows the entries that the link widget offers with this value.
    QCOMPARE(g->link_widget->getAllowedLinkTypes(), 9);
    // Group box titles in 11-pixel bold on the design sheet only.
    for (QGroupBox *box : d->findChildren<QGroupBox *>()) {
        // pixelSize() is -1 for a font sized in points, so this also proves that the size was set
        // in pixels.
        QCOMPARE(box->font().pixelSize(), 11);
        QVERIFY(box->font().bold());
    }
    // The loop above would pass without a single box; the count rules that out.
    QCOMPARE(d->findChildren<QGroupBox *>().size(), 3);

    // Made one after the other, right before the Flash movie's sheets.
    QStringList created;
    for (WysiwygInspectorSheet *s : site.view->getInspector()->findChildren<WysiwygInspectorSheet *>())
        created << QString::fromLatin1(s->metaObject()->className());
    // The three sheets must be neighbours and run in one direction. Positions 4, 5, 6 pass and so
    // do 6, 5, 4, as the check does not rely on the end from which the list starts; 4, 6, 7 fails.
    const int first = created.indexOf(QStringLiteral("InspectorSound_general"));
    const int second = created.indexOf(QStringLiteral("InspectorSound_design"));
    const int flash = created.indexOf(QStringLiteral("InspectorFlash_general"));
    QVERIFY2(first >= 0 && qAbs(second - first) == 1 && qAbs(flash - second) == 1
                 && (second > first) == (flash > second),
             qPrintable(created.join(QLatin1Char(' '))));
}

void TestInspectorSound::formTexts_data()
{
    // An empty object name stands for the window title of the form; otherwise it names the widget
    // whose text is compared.
    QTest::addColumn<bool>("generalForm");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("general tip") << true << "" << "Sound" << "Son";
    QTest::newRow("loop") << true << "option_loop_play" << "Loop play" << "Lecture en boucle";
    QTest::newRow("volume") << true << "label" << "Default volume" << "Volume par défaut";
    QTest::newRow("design tip") << false << "" << "Player design" << "Apparence du lecteur";
    QTest::newRow("bar box") << false << "display_navbar" << "Navigation bar appearance"
                             << "Apparence de la barre de navigation";
    QTest::newRow("progress") << false << "label_6" << "Progress bar" << "Barre de progression";
    QTest::newRow("volume control") << false << "cb_display_volume_control" << "Display volume control"
                                    << "Afficher le réglage du volume";
}

void TestInspectorSound::formTexts()
{
    QFETCH(bool, generalForm);
    QFETCH(QString, object);
    QFETCH(QString, english);
    QFETCH(QString, french);
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") + language + QLatin1String(".qm")));
        // setupUi() translates the texts once, as it runs, so the translator has to be installed
        // before it. Afterwards the texts stay as they are, since a plain QWidget does not
        // translate itself again, and the translator can go before the checks, which leave the
        // function on failure.
        QCoreApplication::installTranslator(&translator);
        // A new form for each language, because setupUi() adds its children to whatever the widget
        // already holds.
        QWidget form;
        Ui::inspect_sound_generalClass generalUi;
        Ui::inspect_sound_designClass designUi;
        if (generalForm)
            generalUi.setupUi(&form);
        else
            designUi.setupUi(&form);
        QCoreApplication::removeTranslator(&translator);
        const QString expected = language == QLatin1String("fr") ? french : english;
        if (object.isEmpty()) {
            // The sheet's button shows the form's title as its tool tip.
            QCOMPARE(form.windowTitle(), expected);
            continue;
        }
        QWidget *widget = form.findChild<QWidget *>(object);
        QVERIFY(widget);
        // A row may name a label, a group box or a button. The last cast is not checked, so a row
        // with another kind of widget needs a branch of its own here.
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(widget))
            shown = label->text();
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            shown = box->title();
        else
            shown = qobject_cast<QAbstractButton *>(widget)->text();
        QCOMPARE(shown, expected);
    }
}

void TestInspectorSound::volumeItems()
{
    QComboBox *volume = general()->cb_default_volume;
    QCOMPARE(volume->count(), 21);
    // Item i shows and stores i * 5, so the 21 items run from 0% to 100%.
    for (int i = 0; i < volume->count(); ++i) {
        QCOMPARE(volume->itemText(i), QStringLiteral("%1%").arg(i * 5));
        QCOMPARE(volume->itemData(i), QVariant(i * 5));
    }
    WysiwygComponent *item = site.insert();
    site.select({item});
    QCOMPARE(volume->currentText(), QStringLiteral("100%"));

    // The sixteenth item stores its percentage, not its index.
    const int steps = site.undoCount();
    // Setting the index in code does not emit activated(), which Qt keeps for a choice by the
    // user, so the test emits it as well. Index 15 stands for 15 * 5 = 75, and the two calls
    // together must leave one undo step.
    volume->setCurrentIndex(15);
    emit volume->activated(15);
    QCOMPARE(SoundSheetSite::dataOf(item)->data.default_volume, 75);
    QCOMPARE(site.undoCount(), steps + 1);

    // A volume the list does not offer selects nothing new and is kept.
    SoundSheetSite::dataOf(item)->data.default_volume = 33;
    // The 33 was written past the sheet, so selecting the sound again is what makes the sheet read
    // it. The box still shows the 75% of the last pick, and the check after it proves that binding
    // does not write the shown value back.
    site.select({item});
    QCOMPARE(volume->currentText(), QStringLiteral("75%"));
    QCOMPARE(SoundSheetSite::dataOf(item)->data.default_volume, 33);
}

void TestInspectorSound::linkKinds()
{
    WysiwygComponent *item = site.insert();
    site.select({item});
    auto *kinds = general()->link_widget->findChild<QComboBox *>(QStringLiteral("cb_type_link"));
    QVERIFY(kinds);
    QStringList offered;
    // Each entry becomes its stored number and its text, such as "2:WWW link", so one comparison
    // covers numbers, texts, order and count. The expected texts go through tr() to match in
    // whatever language is active.
    for (int i = 0; i < kinds->count(); ++i)
        offered << QString::number(kinds->itemData(i).toInt()) + QLatin1Char(':') + kinds->itemText(i);
    QCOMPARE(offered, (QStringList{QStringLiteral("0:") + VrenkLinkWidget::tr("No link"),
                                   QStringLiteral("4:") + VrenkLinkWidget::tr("Internal file link"),
                                   QStringLiteral("2:") + VrenkLinkWidget::tr("WWW link")}));
}

void TestInspectorSound::designEdits_data()
{
    // The shared rows give the object name of a control, the piece of kDefaults it changes and the
    // text that replaces it.
    addMediaBarRows(false);
}

void TestInspectorSound::designEdits()
{
    QFETCH(QString, widget);
    QFETCH(QString, before);
    QFETCH(QString, after);
    WysiwygComponent *item = site.insert();
    VrenkDataSound *data = SoundSheetSite::dataOf(item);
    site.select({item});
    QVERIFY(design()->shown);
    const QString dump = dumpOf(data);
    // Makes sure that the starting point is kDefaults, since the expected text is built from that
    // constant and not from the sound.
    QCOMPARE(graphicOptions(data), kDefaults);
    const int steps = site.undoCount();

    QWidget *target = design()->findChild<QWidget *>(widget);
    QVERIFY(target);
    editBarControl(target);

    // Only the bound member changes, in one step; the progress bar's own colour never does.
    QString expected = kDefaults;
    // replace() changes every match, so a row's piece must be long enough to occur once: "ffffff"
    // alone would hit three colours.
    expected.replace(before, after);
    QCOMPARE(graphicOptions(data), expected);
    // The comparison above would accept another progress bar colour if a row asked for it; this
    // check would not.
    QVERIFY(graphicOptions(data).startsWith(QLatin1String("col_progress_bar=ffffff,")));
    QCOMPARE(site.undoCount(), steps + 1);
    // Undoes only down to the count taken after the insertion, so whatever was on the stack before
    // the edit stays done and data still belongs to a sound in the scene.
    while (site.scene()->undoStack.index() > steps)
        site.scene()->undo();
    QCOMPARE(dumpOf(data), dump);
}

void TestInspectorSound::generalEditsAreUndoable()
{
    WysiwygComponent *item = site.insert();
    VrenkDataSound *data = SoundSheetSite::dataOf(item);
    site.select({item});
    const QString dump = dumpOf(data);
    const int steps = site.undoCount();
    // click() acts as a user would and emits clicked() too, which setChecked() does not. Both
    // options start switched off, so one click switches each on.
    general()->option_play_at_startup->click();
    general()->option_loop_play->click();
    HyperLink link;
    link.setLinkType(2);
    link.setUrl(QStringLiteral("http://example.com/song.mp3"));
    // Emits the link widget's own signal in place of typing, with the link as XML text. Kind 2 is
    // the "WWW link" of linkKinds(), hence the external file expected below.
    emit general()->link_widget->valueXmlChanged(link.toString(QStringLiteral("dump"), true));
    QVERIFY(data->data.option_autoplay);
    QVERIFY(data->data.option_loop);
    QVERIFY(data->data.file.isExternal());
    QCOMPARE(data->data.file.url(), QStringLiteral("http://example.com/song.mp3"));
    // Only asks for more steps than before, as three edits were made and their exact number is not
    // fixed here. The loop below undoes however many there are.
    QVERIFY(site.undoCount() > steps);
    while (site.scene()->undoStack.index() > steps)
        site.scene()->undo();
    QCOMPARE(dumpOf(data), dump);
}

void TestInspectorSound::severalSounds()
{
    WysiwygComponent *first = site.insert();
    WysiwygComponent *second = site.insert();
    // The first sound keeps its defaults, volume 100 and no loop, so these two values differ
    // across the selection while the startup option agrees.
    SoundSheetSite::dataOf(second)->data.default_volume = 40;
    SoundSheetSite::dataOf(second)->data.option_loop = true;
    site.select({first, second});
    QVERIFY(general()->shown);
    QVERIFY(design()->shown);
    QCOMPARE(general()->propertiesManager->getModules().size(), 2);
    QComboBox *volume = general()->cb_default_volume;
    // 100 and 40 have no common item, so the box shows none. In the same way the loop box is
    // partly checked, and the startup box, equal in both, is plainly unchecked.
    QCOMPARE(volume->currentIndex(), -1);
    QCOMPARE(general()->option_loop_play->checkState(), Qt::PartiallyChecked);
    QCOMPARE(general()->option_play_at_startup->checkState(), Qt::Unchecked);

    // One pick sets both, as one step.
    const int steps = site.undoCount();
    volume->setCurrentIndex(2);
    emit volume->activated(2);
    QCOMPARE(SoundSheetSite::dataOf(first)->data.default_volume, 10);
    QCOMPARE(SoundSheetSite::dataOf(second)->data.default_volume, 10);
    QCOMPARE(site.undoCount(), steps + 1);
    // One undo has to give each sound its own former volume, 100 and 40, and not one value for
    // both.
    site.scene()->undoStack.undo();
    QCOMPARE(SoundSheetSite::dataOf(first)->data.default_volume, 100);
    QCOMPARE(SoundSheetSite::dataOf(second)->data.default_volume, 40);
}

void TestInspectorSound::hiddenBarInTheSelection()
{
    WysiwygComponent *first = site.insert();
    WysiwygComponent *second = site.insert();
    SoundSheetSite::dataOf(second)->data.navbar_graphic.is_visible = false;
    site.select({first, second});
    auto *box = designChild<QGroupBox>("display_navbar");
    // One hidden bar is enough: the box is unchecked although the first sound's bar is visible.
    QVERIFY(!box->isChecked());
    for (const char *name : {"bt_button_text_color1", "nav_bg_color1", "cb_display_volume_control", "bt_color_separator"})
        QVERIFY2(!designChild<QWidget>(name)->isEnabled(), name);
    // setChecked() emits toggled() but not clicked(), and that must be enough to show the bar of
    // both sounds.
    box->setChecked(true);
    QVERIFY(SoundSheetSite::dataOf(first)->data.navbar_graphic.is_visible);
    QVERIFY(SoundSheetSite::dataOf(second)->data.navbar_graphic.is_visible);
    QVERIFY(designChild<QWidget>("nav_bg_color1")->isEnabled());
}

void TestInspectorSound::volumeControlOffRemovesTheSpeaker()
{
    WysiwygComponent *item = site.insert();
    site.select({item});
    auto paint = [item]() {
        // A new QImage holds undefined pixels, so it is cleared first; otherwise leftover red
        // could be counted as a glyph.
        QImage image(item->geometry.size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item->getModule()->paint(&painter);
        return image;
    };
    // For 290 x 25: the speaker's cell is [252, 269), the wedge's follows; without the speaker the
    // wedge moves to 265. Only the glyphs have red in the bar's black lower half.
    const QImage with = paint();
    QVERIFY(glyphPixels(with, 250, 268) > 0);
    designChild<QCheckBox>("cb_display_volume_control")->click();
    QVERIFY(!SoundSheetSite::dataOf(item)->data.navbar_graphic.nav_display_vol_control);
    const QImage without = paint();
    // The range ends at 265 because the wedge now starts there; a wider one would count its
    // pixels. Columns 240 to 264 hold the place the speaker had.
    QCOMPARE(glyphPixels(without, 240, 265), 0);
    QVERIFY(glyphPixels(without, 265, 290) > 0);
    QVERIFY(graphicOptions(SoundSheetSite::dataOf(item)).contains(QLatin1String(",nav_display_vol_control=0,")));
}

void TestInspectorSound::otherKindBindsNothing()
{
    WysiwygComponent *sound = site.insert();
    WysiwygComponent *image = site.insert(QStringLiteral("VrenkDataImage"));
    // The sound stays in the scene but is not selected, so an edit that reached it from an unbound
    // sheet would show in its dump.
    site.select({image});
    QVERIFY(!general()->shown);
    QVERIFY(!design()->shown);
    // Bound as the inspector binds a sheet, but with an image.
    for (WysiwygInspectorSheet *sheet : std::initializer_list<WysiwygInspectorSheet *>{general(), design()}) {
        // The sheet is cleared before the image is handed over, and must end up with no module to
        // edit.
        sheet->clear();
        sheet->setModule(image->getModule()->getDataSnapshot(), image->getModule());
        QCOMPARE(sheet->propertiesManager->getModules().size(), 0);
    }
    const QString before = dumpOf(SoundSheetSite::dataOf(sound));
    const int steps = site.undoCount();
    // The controls can still be clicked while nothing is bound; a click may then neither change
    // the sound nor add an undo step.
    designChild<QCheckBox>("cb_display_volume_control")->click();
    general()->option_loop_play->click();
    QCOMPARE(dumpOf(SoundSheetSite::dataOf(sound)), before);
    QCOMPARE(site.undoCount(), steps);
    QCOMPARE(general()->link_widget->getAllowedLinkTypes(), 9);
}

void TestInspectorSound::grabSheets()
{
    WysiwygComponent *item = site.insert();
    SoundSheetSite::dataOf(item)->data.option_loop = true;
    SoundSheetSite::dataOf(item)->data.default_volume = 60;
    site.select({item});
    // The element type is spelled out because a braced list of two different pointer types cannot
    // be deduced. Each picture is named after its sheet's class in the temporary folder, so a
    // later run overwrites it.
    for (WysiwygInspectorSheet *s : std::initializer_list<WysiwygInspectorSheet *>{general(), design()}) {
        s->resize(220, s->getPreferredHeight());
        const QImage picture = s->grab().toImage();
        QVERIFY(!picture.isNull());
        const QString out = QDir::temp().filePath(s->metaObject()->className() + QStringLiteral(".png"));
        QVERIFY(picture.save(out));
        qInfo("%s", qPrintable(out));
    }
    // Two cells of 36 pixels side by side, each icon 2 pixels in from its cell's edge, later
    // enlarged four times to 288 x 144. A missing icon would leave its cell empty here;
    // sheetsOfTheView() is the test that fails on it.
    QImage icons(72, 36, QImage::Format_ARGB32);
    icons.fill(QColor(64, 64, 80));
    QPainter painter(&icons);
    painter.drawImage(2, 2, QImage(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/inspect_sound_general.png")));
    painter.drawImage(38, 2, QImage(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/general_button.png")));
    // Painting must be finished before scaled() reads the image.
    painter.end();
    QVERIFY(icons.scaled(288, 144).save(QDir::temp().filePath(QStringLiteral("sound_sheet_icons.png"))));
}

QV_TEST_MAIN(TestInspectorSound)
#include "tst_InspectorSound.moc"
