/*
 * Drives the two inspector sheets for videos through their own widgets, then compares the
 * component's data, its text dump and the undo count with the values taken before the edit. A
 * typical test inserts components, selects them so the sheets bind, and edits through general() or
 * design(). Tests often set the component's type straight in its data before selecting; that adds
 * no undo step, so the count shows the sheet's own edits. Several tests rely on the same pair of
 * rules: binding a sheet writes nothing, and one user action is one undo step.
 */
#include "VideoSheetSite.h"
// The forms the sheets derive from; generated for this test too.
#include "ui_inspect_video_design.h"
#include "ui_inspect_video_general.h"
#include "ui_ResourcesManagerDialog.h"

#include "components/common/VrenkLinkWidget.h"
#include "components/video/InspectorVideo_design.h"
#include "components/video/InspectorVideo_general.h"
#include "components/video/VrenkModuleVideo.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "MediaBarRows.h"
#include "resources/ResourcesManagerDialog.h"
#include "text/PlainTextHighlighter.h"
#include "widgets/ColorControlPicker.h"

#include "support/ModalAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>
#include <QSyntaxHighlighter>
#include <QTabWidget>
#include <QTranslator>

namespace {

// What graphicOptions() gives for the bar of a new video. barEdits() compares the whole string, so
// the order of the entries and the closing comma count too.
const QString kDefaults = QStringLiteral(
    "col_progress_bar=ffffff,col_progress_bar_cursor=ffffff,auto_show_navbar=0,is_visible=1,col_icon1=ffffff,"
    "col_icon1_over=888ea1,nav_bg_col_1=000000,nav_bg_col_2=cccccc,nav_border_col=333333,"
    "nav_col_separator=33333380,nav_display_button_gradient=1,nav_display_vol_control=1,navbar_height=30,");

QString graphicOptions(VrenkDataVideo *data)
{
    return data->data.navbar_graphic.toFlashVariable(data->getRect());
}

// Two equal dumps are how the tests show that an undo brought back the earlier state, or that
// nothing was written at all.
QString dumpOf(VrenkDataVideo *data)
{
    return data->toString(QStringLiteral("dump"), true);
}

} // namespace

// The video's sheets in the site page view's inspector.
class TestInspectorVideo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sheetsOfTheView();
    void formTexts_data();
    void formTexts();
    void freshSheet();
    void pickingTheKind();
    void bindingFollowsTheKind();
    void onlineCodeIsStored();
    void volumeItems();
    void linkKindsAndFilter();
    void barEdits_data();
    void barEdits();
    void mixedKinds();
    void hiddenBarDisablesItsControls();
    void designSheetBindsTheBarOnly();
    void otherKindBindsNothing();
    void grabSheets();

private:
    // Both sheets are looked up on each call instead of being kept in a member, so no pointer
    // outlives the site that init() opened for the test.
    InspectorVideo_general *general() const { return site.sheet<InspectorVideo_general>("InspectorVideo_general"); }
    InspectorVideo_design *design() const { return site.sheet<InspectorVideo_design>("InspectorVideo_design"); }
    template <class T>
    T *generalChild(const char *name) const
    {
        // Gives null when no descendant has both this object name and type T; barEdits() verifies
        // the result before editing because its names come from data rows.
        return general()->findChild<T *>(QLatin1String(name));
    }
    // QComboBox sends activated() only for a choice made by the user, not for setCurrentIndex(),
    // so the signal is emitted by hand. The index equals the stored type here, since item 0
    // carries the value 0 and item 1 the value 1 (see freshSheet()).
    void pickType(int index)
    {
        general()->cb_type_video->setCurrentIndex(index);
        emit general()->cb_type_video->activated(index);
    }

    VideoSheetSite site;
};

void TestInspectorVideo::init()
{
    // Qt Test calls init() and cleanup() around each test function and each of its data rows, so
    // the edits of one row can't change the starting point of the next.
    site.open();
}

void TestInspectorVideo::cleanup()
{
    // Runs after a failed check as well: QVERIFY and QCOMPARE only return from the test function,
    // so the site is still taken down.
    site.tearDown();
}

void TestInspectorVideo::sheetsOfTheView()
{
    InspectorVideo_general *g = general();
    InspectorVideo_design *d = design();
    QVERIFY(g);
    QVERIFY(d);
    QCOMPARE(g->getIconName(), QStringLiteral("inspect_video_general.png"));
    QCOMPARE(d->getIconName(), QStringLiteral("general_button.png"));
    // The icons are loaded from the source tree; a missing or unreadable file gives a null image.
    for (const QString &icon : {g->getIconName(), d->getIconName()})
        QVERIFY(!QImage(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/") + icon).isNull());
    QVERIFY(g->acceptsMultipleSelection());
    QVERIFY(d->acceptsMultipleSelection());
    QCOMPARE(g->getPreferredHeight(), 480);
    QCOMPARE(d->getPreferredHeight(), 400);
    // Every box, the link widget's too, titled in 11-pixel bold.
    for (WysiwygInspectorSheet *sheet : std::initializer_list<WysiwygInspectorSheet *>{g, d}) {
        for (QGroupBox *box : sheet->findChildren<QGroupBox *>()) {
            // pixelSize() is -1 for a font set in points, so this also checks that the size was
            // given in pixels.
            QCOMPARE(box->font().pixelSize(), 11);
            QVERIFY(box->font().bold());
        }
    }
    // Makes sure the loop above had a box of the link widget to look at; with none there, it would
    // have passed without checking one.
    QVERIFY(g->link_widget->findChild<QGroupBox *>());

    // Made one after the other, right before the sound's sheets.
    QStringList created;
    // findChildren() goes through the whole widget tree, and the class names are gathered in the
    // order it returns them.
    for (WysiwygInspectorSheet *s : site.view->getInspector()->findChildren<WysiwygInspectorSheet *>())
        created << QString::fromLatin1(s->metaObject()->className());
    const QStringList expected{"InspectorVideo_general", "InspectorVideo_design", "InspectorSound_general"};
    // The names are joined with spaces, so contains() finds the three sheets only when they are
    // direct neighbours. Either direction is accepted, as long as no other sheet stands between
    // them.
    QStringList backwards = created;
    std::reverse(backwards.begin(), backwards.end());
    const bool inOrder = created.join(QLatin1Char(' ')).contains(expected.join(QLatin1Char(' ')))
                         || backwards.join(QLatin1Char(' ')).contains(expected.join(QLatin1Char(' ')));
    QVERIFY2(inOrder, qPrintable(created.join(QLatin1Char(' '))));
}

void TestInspectorVideo::formTexts_data()
{
    QTest::addColumn<bool>("generalForm");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    // An empty object name means the form itself, whose window title is compared instead of a
    // child's text.
    QTest::newRow("general tip") << true << "" << "Video" << "Vidéo";
    QTest::newRow("paste") << true << "label_6" << "Paste the code of your video below"
                           << "Collez ci-dessous le code de votre vidéo";
    QTest::newRow("bar box") << true << "display_navbar" << "Navigation bar appearance"
                             << "Apparence de la barre de navigation";
    QTest::newRow("automatic") << true << "show_navbar_automatically" << "Show automatically"
                               << "Afficher automatiquement";
    QTest::newRow("design tip") << false << "" << "Video player design" << "Apparence du lecteur vidéo";
    QTest::newRow("design visibility") << false << "groupBox" << "Toolbar visibility" << "Visibilité de la barre";
}

void TestInspectorVideo::formTexts()
{
    QFETCH(bool, generalForm);
    QFETCH(QString, object);
    QFETCH(QString, english);
    QFETCH(QString, french);
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") + language + QLatin1String(".qm")));
        // Has to come before setupUi(), which looks up the texts at the moment it runs; a
        // translator installed later would leave the form in the source language.
        QCoreApplication::installTranslator(&translator);
        QWidget form;
        Ui::inspect_video_generalClass generalUi;
        Ui::inspect_video_designClass designUi;
        if (generalForm)
            generalUi.setupUi(&form);
        else
            designUi.setupUi(&form);
        // These two texts belong to the sheet's class rather than to the form, so they are looked
        // up in that class's context, and on every row, whichever form the row builds.
        const QString online = QCoreApplication::translate("InspectorVideo_general", "Online video");
        const QString file = QCoreApplication::translate("InspectorVideo_general", "Flash video");
        // The form already holds its translated texts, so the translator can go now. Removing it
        // before the comparisons keeps a failed one from leaving it installed.
        QCoreApplication::removeTranslator(&translator);
        const bool fr = language == QLatin1String("fr");
        QCOMPARE(online, fr ? QStringLiteral("Vidéo en ligne") : QStringLiteral("Online video"));
        QCOMPARE(file, fr ? QStringLiteral("Vidéo Flash") : QStringLiteral("Flash video"));
        const QString expected = fr ? french : english;
        if (object.isEmpty()) {
            QCOMPARE(form.windowTitle(), expected);
            // Goes on with the next language; a return here would skip French.
            continue;
        }
        QWidget *widget = form.findChild<QWidget *>(object);
        QVERIFY(widget);
        // The visible text sits in a different property for a label, a group box and a button, so
        // the widget's class decides which one is read.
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

void TestInspectorVideo::freshSheet()
{
    // Built without a parent, a site or a selection, so these are the values from the constructor
    // alone, before a module is bound.
    InspectorVideo_general sheet(nullptr);
    QComboBox *types = sheet.cb_type_video;
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->itemText(0), InspectorVideo_general::tr("Online video"));
    QCOMPARE(types->itemData(0), QVariant(0));
    QCOMPARE(types->itemText(1), InspectorVideo_general::tr("Flash video"));
    QCOMPARE(types->itemData(1), QVariant(1));
    QCOMPARE(types->currentIndex(), 0);
    QCOMPARE(sheet.stackedWidget->currentWidget(), sheet.page_video_online);
    QCOMPARE(sheet.tabWidget->currentIndex(), 0);
    // The code is coloured as HTML.
    auto *highlighter = sheet.edit_online_code->findChild<QSyntaxHighlighter *>();
    QVERIFY(highlighter);
    // The highlighter has to work on the editor's own document, not merely be a child of the
    // editor.
    QCOMPARE(highlighter->document(), sheet.edit_online_code->document());
    // The search above was for the base class; the meta object tells which subclass was really
    // created.
    QCOMPARE(QString::fromLatin1(highlighter->metaObject()->className()), QStringLiteral("HTMLSyntaxHighlighter"));
}

void TestInspectorVideo::pickingTheKind()
{
    WysiwygComponent *item = site.insert();
    VrenkDataVideo *data = VideoSheetSite::dataOf(item);
    site.select({item});
    QVERIFY(general()->shown);
    QCOMPARE(general()->stackedWidget->currentWidget(), general()->page_video_online);
    const QString dump = dumpOf(data);
    const int steps = site.undoCount();

    pickType(1);
    QCOMPARE(data->data.type, 1);
    // The pick is one undo step, so the single undo() below is enough to restore the dump taken
    // before it.
    QCOMPARE(site.undoCount(), steps + 1);
    QCOMPARE(general()->stackedWidget->currentWidget(), general()->page_video_flv);
    QCOMPARE(general()->tabWidget->tabText(0), QStringLiteral("General"));
    QCOMPARE(general()->tabWidget->tabText(1), QStringLiteral("Design"));

    site.scene()->undo();
    QCOMPARE(dumpOf(data), dump);
}

void TestInspectorVideo::bindingFollowsTheKind()
{
    WysiwygComponent *online = site.insert();
    WysiwygComponent *file = site.insert();
    VideoSheetSite::dataOf(file)->data.type = 1;
    const QString onlineDump = dumpOf(VideoSheetSite::dataOf(online));
    const QString fileDump = dumpOf(VideoSheetSite::dataOf(file));
    const int steps = site.undoCount();
    // The file video goes first so that both selections have to move the combo box: from 0, where
    // a new sheet starts, to 1, and then back to 0.
    site.select({file});
    QCOMPARE(general()->cb_type_video->currentIndex(), 1);
    QCOMPARE(general()->stackedWidget->currentWidget(), general()->page_video_flv);
    site.select({online});
    QCOMPARE(general()->cb_type_video->currentIndex(), 0);
    QCOMPARE(general()->stackedWidget->currentWidget(), general()->page_video_online);
    // A kind no item stands for keeps the item and the page.
    VideoSheetSite::dataOf(file)->data.type = 7;
    site.select({file});
    QCOMPARE(general()->cb_type_video->currentIndex(), 0);
    QCOMPARE(general()->stackedWidget->currentWidget(), general()->page_video_online);
    // Puts the type back, as fileDump was taken while it was 1.
    VideoSheetSite::dataOf(file)->data.type = 1;
    // Binding writes nothing.
    QCOMPARE(site.undoCount(), steps);
    QCOMPARE(dumpOf(VideoSheetSite::dataOf(online)), onlineDump);
    QCOMPARE(dumpOf(VideoSheetSite::dataOf(file)), fileDump);
}

void TestInspectorVideo::onlineCodeIsStored()
{
    WysiwygComponent *item = site.insert();
    site.select({item});
    // Quotes, an ampersand, markup, a line break and leading spaces: the code must be stored
    // exactly as typed, neither escaped nor trimmed.
    const QString code = QStringLiteral("<iframe width=\"560\" src=\"http://a.test/e?x=1&y=2\"></iframe>\n  <p>after</p>");
    // Unlike activated() of a combo box, the editor's textChanged() is also sent for changes made
    // by code, so no signal has to be emitted here.
    general()->edit_online_code->setPlainText(code);
    QCOMPARE(VideoSheetSite::dataOf(item)->data.online_code, code);
    QVERIFY(VideoSheetSite::dataOf(item)->hasContent());
}

void TestInspectorVideo::volumeItems()
{
    QComboBox *volume = general()->cb_default_volume;
    // From 0 to 100 percent in steps of 5, both ends included: 100 / 5 + 1 = 21 items.
    QCOMPARE(volume->count(), 21);
    for (int i = 0; i < volume->count(); ++i) {
        // arg() fills in only %1 and leaves the last percent sign alone, so item 3 reads 15%.
        QCOMPARE(volume->itemText(i), QStringLiteral("%1%").arg(i * 5));
        QCOMPARE(volume->itemData(i), QVariant(i * 5));
    }
    WysiwygComponent *item = site.insert();
    VideoSheetSite::dataOf(item)->data.type = 1;
    site.select({item});
    // The volume of a new video, shown by binding alone. It differs from the 75 picked below, so
    // that pick is a real change.
    QCOMPARE(volume->currentText(), QStringLiteral("100%"));
    const int steps = site.undoCount();
    // Item 15 stands for 15 * 5 = 75, the value expected in the data.
    volume->setCurrentIndex(15);
    emit volume->activated(15);
    QCOMPARE(VideoSheetSite::dataOf(item)->data.default_volume, 75);
    QCOMPARE(site.undoCount(), steps + 1);
}

void TestInspectorVideo::linkKindsAndFilter()
{
    WysiwygComponent *item = site.insert();
    VideoSheetSite::dataOf(item)->data.type = 1;
    site.select({item});
    VrenkLinkWidget *link = general()->link_widget;
    QCOMPARE(link->getAllowedLinkTypes(), 9);
    auto *kinds = link->findChild<QComboBox *>(QStringLiteral("cb_type_link"));
    QVERIFY(kinds);
    QStringList offered;
    for (int i = 0; i < kinds->count(); ++i)
        offered << kinds->itemText(i);
    QCOMPARE(offered, (QStringList{VrenkLinkWidget::tr("No link"), VrenkLinkWidget::tr("Internal file link"),
                                   VrenkLinkWidget::tr("WWW link")}));

    // Adding files offers video files alone.
    QStringList filters{QStringLiteral("unset")};
    // In place before the call below, so the dialog is answered as soon as it opens. The list
    // starts as "unset", so the last comparison also fails when no resources dialog appears; the
    // handler notes the tree's filters and rejects the dialog.
    ModalAnswers answers([&](QDialog *dialog) {
        if (auto *resources = qobject_cast<ResourcesManagerDialog *>(dialog))
            filters = resources->findChild<VirtualTreeView *>(QStringLiteral("treeWidget_files"))->getFileFilters();
        return int(QDialog::Rejected);
    });
    // Called by name through the meta object. Both objects live in the same thread, so the call is
    // direct and the dialog is over when it returns.
    QMetaObject::invokeMethod(link, "onAddResourceFiles");
    QCOMPARE(filters, QStringList{QStringLiteral("*.flv")});
}

void TestInspectorVideo::barEdits_data()
{
    // Supplies the columns that barEdits() fetches: the control's object name and the piece of the
    // option string before and after the edit.
    addMediaBarRows(true);
}

void TestInspectorVideo::barEdits()
{
    QFETCH(QString, widget);
    QFETCH(QString, before);
    QFETCH(QString, after);
    WysiwygComponent *item = site.insert();
    VrenkDataVideo *data = VideoSheetSite::dataOf(item);
    data->data.type = 1;
    site.select({item});
    const QString dump = dumpOf(data);
    // The expected string is made from kDefaults, so the bar must start out equal to it.
    QCOMPARE(graphicOptions(data), kDefaults);
    const int steps = site.undoCount();

    QWidget *target = generalChild<QWidget>(widget.toLatin1().constData());
    QVERIFY(target);
    editBarControl(target);

    // Only the bound member changes, in one step; the progress bar's own colour never does.
    QString expected = kDefaults;
    // replace() changes every occurrence, so the piece to replace must include its key: "ffffff"
    // alone would hit three entries, "col_icon1=ffffff" just one.
    expected.replace(before, after);
    QCOMPARE(graphicOptions(data), expected);
    QCOMPARE(site.undoCount(), steps + 1);
    site.scene()->undo();
    QCOMPARE(dumpOf(data), dump);
}

void TestInspectorVideo::mixedKinds()
{
    WysiwygComponent *online = site.insert();
    WysiwygComponent *file = site.insert();
    VideoSheetSite::dataOf(file)->data.type = 1;
    const int steps = site.undoCount();
    site.select({online, file});
    QVERIFY(general()->shown);
    const QList<WysiwygModuleGeneric *> modules = general()->propertiesManager->getModules();
    QCOMPARE(modules.size(), 2);
    // The two videos have different types, so no item is current.
    QCOMPARE(general()->cb_type_video->currentIndex(), -1);
    // With mixed types the page follows the module bound last. The order in which a selection is
    // bound is not assumed but read from the properties manager.
    const bool fileLast = modules.last() == file->getModule();
    QCOMPARE(general()->stackedWidget->currentWidget(),
             fileLast ? general()->page_video_flv : general()->page_video_online);
    QCOMPARE(site.undoCount(), steps);

    // One pick turns both into file videos, as one step.
    pickType(1);
    QCOMPARE(VideoSheetSite::dataOf(online)->data.type, 1);
    QCOMPARE(VideoSheetSite::dataOf(file)->data.type, 1);
    // Two components changed, yet the count grows by one, so a single undo covers the whole
    // selection.
    QCOMPARE(site.undoCount(), steps + 1);
}

void TestInspectorVideo::hiddenBarDisablesItsControls()
{
    WysiwygComponent *item = site.insert();
    VrenkDataVideo *data = VideoSheetSite::dataOf(item);
    data->data.type = 1;
    site.select({item});
    auto *box = generalChild<QGroupBox>("display_navbar");
    // The box starts out checked, as is_visible is 1 by default. The state therefore really
    // changes, and toggled() is sent just as for a click.
    box->setChecked(false);
    QVERIFY(!data->data.navbar_graphic.is_visible);
    for (const char *name : {"bt_button_text_color1", "nav_bg_color1", "cb_display_volume_control",
                             "show_navbar_automatically"})
        QVERIFY2(!generalChild<QWidget>(name)->isEnabled(), name);
    box->setChecked(true);
    QVERIFY(data->data.navbar_graphic.is_visible);
    QVERIFY(generalChild<QWidget>("show_navbar_automatically")->isEnabled());
}

void TestInspectorVideo::designSheetBindsTheBarOnly()
{
    WysiwygComponent *item = site.insert();
    VrenkDataVideo *data = VideoSheetSite::dataOf(item);
    data->data.type = 1;
    site.select({item});
    // Never shown for a video, whatever is selected.
    QVERIFY(!design()->shown);
    WysiwygComponent *second = site.insert();
    site.select({item, second});
    QVERIFY(!design()->shown);
    // Not being shown is not enough: the sheet must hold no module either, or an edit in it could
    // still reach the videos.
    QCOMPARE(design()->propertiesManager->getModules().size(), 0);

    // Bound as the inspector would bind it, it edits the bar.
    design()->clear();
    // Selecting a video leaves this sheet unbound, so the scene and the module are handed over
    // here, before setModule() fills the sheet from a snapshot.
    design()->setScene(site.scene());
    design()->bindModule(item->getModule());
    design()->setModule(item->getModule()->getDataSnapshot(), item->getModule());
    QCOMPARE(design()->propertiesManager->getModules().size(), 1);
    // The option is off by default (auto_show_navbar=0), so a single click turns it on.
    design()->findChild<QCheckBox *>(QStringLiteral("show_navbar_automatically"))->click();
    // Read from the component itself, which shows that the edit reached it and not just the
    // snapshot given to setModule().
    QVERIFY(data->data.navbar_graphic.show_navbar_automatically);
}

void TestInspectorVideo::otherKindBindsNothing()
{
    // Stays unselected throughout; its dump shows later that edits in an unbound sheet do not land
    // on some other video of the page.
    WysiwygComponent *video = site.insert();
    WysiwygComponent *sound = site.insert(QStringLiteral("VrenkDataSound"));
    site.select({sound});
    QVERIFY(!general()->shown);
    for (WysiwygInspectorSheet *sheet : std::initializer_list<WysiwygInspectorSheet *>{general(), design()}) {
        sheet->clear();
        // Hands the sound straight to both sheets, past the inspector's own choice, so the sheets
        // themselves have to turn down data that is no video.
        sheet->setModule(sound->getModule()->getDataSnapshot(), sound->getModule());
        QCOMPARE(sheet->propertiesManager->getModules().size(), 0);
    }
    const QString before = dumpOf(VideoSheetSite::dataOf(video));
    const int steps = site.undoCount();
    // With no module bound, a click and a pick must change neither the video nor the undo count.
    general()->option_loop_play->click();
    pickType(1);
    QCOMPARE(dumpOf(VideoSheetSite::dataOf(video)), before);
    QCOMPARE(site.undoCount(), steps);
    QCOMPARE(general()->link_widget->getAllowedLinkTypes(), 9);
}

// Saves four pictures of the sheets to the temporary folder, to be looked at by a person. It fails
// only when a picture can't be saved; what they show is not compared.
void TestInspectorVideo::grabSheets()
{
    WysiwygComponent *item = site.insert();
    VideoSheetSite::dataOf(item)->data.online_code =
        QStringLiteral("<iframe width=\"560\" height=\"315\" src=\"http://a.test/embed/x\"></iframe>");
    site.select({item});
    InspectorVideo_general *g = general();
    g->resize(220, g->getPreferredHeight());
    QVERIFY(g->grab().toImage().save(QDir::temp().filePath(QStringLiteral("video_general_online.png"))));
    // Changes the component's type, which also turns the sheet to the file page for the next two
    // pictures.
    pickType(1);
    QVERIFY(g->grab().toImage().save(QDir::temp().filePath(QStringLiteral("video_general_file.png"))));
    g->tabWidget->setCurrentIndex(1);
    QVERIFY(g->grab().toImage().save(QDir::temp().filePath(QStringLiteral("video_general_design.png"))));
    // This sheet is not bound by the selection, so its picture shows it without a video's values.
    design()->resize(224, design()->getPreferredHeight());
    QVERIFY(design()->grab().toImage().save(QDir::temp().filePath(QStringLiteral("video_design.png"))));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QV_TEST_MAIN(TestInspectorVideo)
#include "tst_InspectorVideo.moc"
