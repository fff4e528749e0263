/*
 * Drives the movie's two inspector sheets through a site page view: how they are built, when they
 * show, which data their editors write to and what undo does to it. The tests share one site
 * object, which init() opens and cleanup() takes down around each test. The editing tests insert a
 * movie, select it to bind the sheets, act on a widget and then read the movie's data. A text dump
 * of the data and the number of undo steps tell whether an edit took place.
 */
#include "FlashSheetSite.h"
// The forms the sheets derive from; generated for this test too.
#include "ui_InspectorFlash_variables.h"
#include "ui_inspect_flash_general.h"

#include "components/common/VrenkLinkWidget.h"
#include "components/flash/InspectorFlash_general.h"
#include "components/flash/InspectorFlash_variables.h"
#include "components/flash/VrenkModuleFlash.h"
#include "components/media/UIFlashVariablesEditor.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/StylizedButton.h"
#include "ui_UIFlashVariablesEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QTranslator>
#include <QTreeWidget>

#include <functional>

namespace {

// Writes each variable as name=value in list order, so a failed comparison is readable: name c
// with value 3 becomes "c=3".
QStringList pairs(const XmlMappingVector<FlashVariable> &list)
{
    QStringList out;
    for (const FlashVariable &v : list)
        out << v.name + QLatin1Char('=') + v.value;
    return out;
}

// Turns the movie into text, so its state before and after an edit can be compared without naming
// the property that changed.
QString dumpOf(VrenkDataFlash *data)
{
    return data->toString(QStringLiteral("dump"), true);
}

} // namespace

using SheetEdit = std::function<void(InspectorFlash_general *, InspectorFlash_variables *)>;
// The test data columns store their values by meta type, so the function type has to be declared
// before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(SheetEdit)

// The Flash movie's two sheets in the site page view's inspector.
class TestInspectorFlash : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sheetsOfTheView();
    void formTexts_data();
    void formTexts();
    void shownForOneFlashOnly();
    void editIsUndoable_data();
    void editIsUndoable();
    void editorFollowsTheSelection();
    void movieChosenAsAnAddress();
    void otherKindLeavesNoList();
    void undoneInsertionLeavesNoList();
    void grabSheets();

private:
    // The sheet is asked for at each call and not kept in a member, so no pointer to it is carried
    // from one test to the next.
    InspectorFlash_general *general() const { return site.sheet<InspectorFlash_general>("InspectorFlash_general"); }
    InspectorFlash_variables *variables() const
    {
        return site.sheet<InspectorFlash_variables>("InspectorFlash_variables");
    }

    FlashSheetSite site;
};

void TestInspectorFlash::init()
{
    site.open();
}

void TestInspectorFlash::cleanup()
{
    site.tearDown();
}

void TestInspectorFlash::sheetsOfTheView()
{
    InspectorFlash_general *g = general();
    InspectorFlash_variables *v = variables();
    QVERIFY(g);
    QVERIFY(v);
    QCOMPARE(g->getIconName(), QStringLiteral("inspect_flash_general.png"));
    QCOMPARE(v->getIconName(), QStringLiteral("inspect_flash_variables.png"));
    // An image that is missing or unreadable loads as null, so a wrong icon name fails here.
    for (const QString &icon : {g->getIconName(), v->getIconName()})
        QVERIFY(!QImage(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/") + icon).isNull());
    // The list type is spelled out because g and v have different pointer types, from which no
    // common element type could be deduced.
    for (WysiwygInspectorSheet *sheet : std::initializer_list<WysiwygInspectorSheet *>{g, v}) {
        QCOMPARE(sheet->getPreferredHeight(), 500);
        QVERIFY(!sheet->acceptsMultipleSelection());
    }
    QCOMPARE(g->link_widget->getAllowedLinkTypes(), 9);
    // The variables list sits between its caption and the full-screen box, without OK and Cancel.
    QCOMPARE(v->fveVarsEditor->parentWidget(), v);
    QVERIFY(!v->fveVarsEditor->isWindow());
    // isHidden() tells whether the buttons themselves were hidden; isVisible() would also be false
    // merely because the sheet is not on screen.
    QVERIFY(v->fveVarsEditor->form->wButtons->isHidden());
    QCOMPARE(v->fveVarsEditor->form->twVariables->columnWidth(0), 90);
    QCOMPARE(v->fveVarsEditor->form->lText->text(), InspectorFlash_variables::tr("Optionnal flash variables"));

    // Made one after the other, before the menu's sheets.
    QStringList created;
    for (WysiwygInspectorSheet *s : site.view->getInspector()->findChildren<WysiwygInspectorSheet *>())
        created << QString::fromLatin1(s->metaObject()->className());
    const int first = created.indexOf(QStringLiteral("InspectorFlash_general"));
    const int second = created.indexOf(QStringLiteral("InspectorFlash_variables"));
    const int menu = created.indexOf(QStringLiteral("InspectorDynMenu_general"));
    // A sheet that is not found has index -1. With first at 0 and second at -1 the distance would
    // still be 1, but the next check then fails, as menu would have to lie below -1.
    QVERIFY2(first >= 0 && qAbs(second - first) == 1 && menu >= 0, qPrintable(created.join(QLatin1Char(' '))));
    // The children may be listed in either direction, so only the relative order counts. With
    // general at 4 and variables at 5 the menu's sheet must come after 5; with 5 and 4 it must
    // come before 4.
    QVERIFY(second > first ? menu > second : menu < second);
}

void TestInspectorFlash::formTexts_data()
{
    // The flag chooses which of the two forms is built. An empty object name stands for the form
    // itself, whose window title is compared.
    QTest::addColumn<bool>("generalForm");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("title") << true << "label_2" << "Title" << "Titre";
    QTest::newRow("general tip") << true << "" << "Flash movie" << "Animation Flash";
    QTest::newRow("fullscreen") << false << "cb_fullscreen" << "Permit full-screen mode" << "Autoriser le mode plein écran";
    QTest::newRow("variables tip") << false << "" << "Flash variables" << "Variables Flash";
}

void TestInspectorFlash::formTexts()
{
    QFETCH(bool, generalForm);
    QFETCH(QString, object);
    QFETCH(QString, english);
    QFETCH(QString, french);
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        // The translator has to be installed before setupUi(), which sets the texts at that
        // moment. It is removed right after, so the next language starts without it, while the
        // texts already set stay in the plain widget.
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") + language + QLatin1String(".qm")));
        QCoreApplication::installTranslator(&translator);
        QWidget form;
        Ui::inspect_flash_generalClass generalUi;
        Ui::InspectorFlash_variables variablesUi;
        if (generalForm)
            generalUi.setupUi(&form);
        else
            variablesUi.setupUi(&form);
        QCoreApplication::removeTranslator(&translator);
        const QString expected = language == QLatin1String("fr") ? french : english;
        if (object.isEmpty()) {
            // The sheet's button shows the form's title as its tool tip.
            QCOMPARE(form.windowTitle(), expected);
            continue;
        }
        QWidget *widget = form.findChild<QWidget *>(object);
        QVERIFY(widget);
        // The rows name only labels and check boxes, so whatever is not a label is read as a check
        // box. A row for another kind of widget would need its own case here.
        const QString shown = qobject_cast<QLabel *>(widget) ? qobject_cast<QLabel *>(widget)->text()
                                                             : qobject_cast<QCheckBox *>(widget)->text();
        QCOMPARE(shown, expected);
    }
}

void TestInspectorFlash::shownForOneFlashOnly()
{
    WysiwygComponent *first = site.insert();
    WysiwygComponent *second = site.insert();
    WysiwygComponent *image = site.insert(QStringLiteral("VrenkDataImage"));
    QVERIFY(first && second && image);
    site.select({first});
    QVERIFY(general()->shown);
    QVERIFY(variables()->shown);
    QCOMPARE(general()->propertiesManager->getModules().size(), 1);
    // Two movies are refused for their number and the single image below for its kind, so each
    // condition is tried by itself.
    site.select({first, second});
    QVERIFY(!general()->shown);
    QVERIFY(!variables()->shown);
    site.select({image});
    QVERIFY(!general()->shown);
    QVERIFY(!variables()->shown);
}

void TestInspectorFlash::editIsUndoable_data()
{
    QTest::addColumn<SheetEdit>("edit");
    // Each row holds a function that receives both sheets and uses the one it needs, so one test
    // body serves edits in either sheet.
    QTest::newRow("title") << SheetEdit([](InspectorFlash_general *g, InspectorFlash_variables *) {
        QTest::keyClicks(g->component_description, QStringLiteral("Intro"));
    });
    QTest::newRow("link") << SheetEdit([](InspectorFlash_general *g, InspectorFlash_variables *) {
        HyperLink link;
        link.setLinkType(2);
        link.setUrl(QStringLiteral("http://example.com/m.swf"));
        // The signal is emitted directly with the link as text, so this row does not depend on the
        // fields inside the link widget. movieChosenAsAnAddress() goes through those fields.
        emit g->link_widget->valueXmlChanged(link.toString(QStringLiteral("dump"), true));
    });
    QTest::newRow("add variable") << SheetEdit([](InspectorFlash_general *, InspectorFlash_variables *v) {
        QTest::mouseClick(v->fveVarsEditor->sbAddVariable, Qt::LeftButton);
    });
    QTest::newRow("full screen") << SheetEdit([](InspectorFlash_general *, InspectorFlash_variables *v) {
        v->cb_fullscreen->click();
    });
}

void TestInspectorFlash::editIsUndoable()
{
    QFETCH(SheetEdit, edit);
    WysiwygComponent *item = site.insert();
    VrenkDataFlash *data = FlashSheetSite::dataOf(item);
    // Written before the movie is selected, so the variable belongs to the starting state. Undoing
    // the "add variable" row must therefore lead back to one entry and not to an empty list.
    data->flash_vars.append(FlashVariable(QStringLiteral("a"), QStringLiteral("1")));
    site.select({item});
    // The dump and the step count are taken after the selection, so nothing that selecting does
    // can pass for the edit.
    const QString before = dumpOf(data);
    const int steps = site.undoCount();
    edit(general(), variables());
    QVERIFY(dumpOf(data) != before);
    // Only growth is required, as the number of steps may differ from edit to edit. The loop below
    // undoes until the noted position is reached, however many there are.
    QVERIFY(site.undoCount() > steps);
    // As the Undo entry does it: the selection goes, then the change is undone.
    while (site.scene()->undoStack.index() > steps)
        site.scene()->undo();
    QCOMPARE(dumpOf(data), before);
    // Selected again, the sheets show the data as it is again.
    site.select({item});
    // These are the starting values, the same for each row: one variable, full screen off and no
    // title.
    QCOMPARE(variables()->fveVarsEditor->form->twVariables->topLevelItemCount(), 1);
    QVERIFY(!variables()->cb_fullscreen->isChecked());
    QVERIFY(general()->component_description->text().isEmpty());
}

void TestInspectorFlash::editorFollowsTheSelection()
{
    WysiwygComponent *first = site.insert();
    WysiwygComponent *second = site.insert();
    FlashSheetSite::dataOf(first)->flash_vars.append(FlashVariable(QStringLiteral("a"), QStringLiteral("1")));
    FlashSheetSite::dataOf(second)->flash_vars.append(FlashVariable(QStringLiteral("b"), QStringLiteral("2")));
    FlashSheetSite::dataOf(second)->flash_vars.append(FlashVariable(QStringLiteral("c"), QStringLiteral("3")));
    site.select({first});
    // The tree is fetched once and still used after the second selection: the editor is refilled
    // for the other movie, not replaced.
    QTreeWidget *tree = variables()->fveVarsEditor->form->twVariables;
    QCOMPARE(tree->topLevelItemCount(), 1);
    site.select({second});
    QCOMPARE(tree->topLevelItemCount(), 2);
    // The first row is made current to choose what the button removes: b=2 goes and c=3 stays. The
    // other movie must still hold a=1, which shows that the editor writes into the selected
    // movie's list alone.
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::mouseClick(variables()->fveVarsEditor->sbRemoveVariable, Qt::LeftButton);
    QCOMPARE(pairs(FlashSheetSite::dataOf(second)->flash_vars), QStringList{"c=3"});
    QCOMPARE(pairs(FlashSheetSite::dataOf(first)->flash_vars), QStringList{"a=1"});
}

void TestInspectorFlash::movieChosenAsAnAddress()
{
    WysiwygComponent *item = site.insert();
    site.select({item});
    auto *kinds = general()->link_widget->findChild<QComboBox *>(QStringLiteral("cb_type_link"));
    QVERIFY(kinds);
    // The item data holds the link type and not the position, so the comparison fixes both the
    // kinds offered and their order.
    QList<int> offered;
    for (int i = 0; i < kinds->count(); ++i)
        offered << kinds->itemData(i).toInt();
    // No link, a project file or an address.
    QCOMPARE(offered, (QList<int>{0, 4, 2}));
    const int steps = site.undoCount();
    // Qt sends activated() only when the user makes the choice, not for setCurrentIndex(), so the
    // signal is emitted by hand. Index 2 is the third entry, whose link type in the list 0, 4, 2
    // happens to be 2 as well.
    kinds->setCurrentIndex(2);
    emit kinds->activated(2);
    auto *address = general()->link_widget->findChild<QLineEdit *>(QStringLiteral("edit_internet_url"));
    QVERIFY(address);
    // The field comes with a sample address, which the user types over.
    address->selectAll();
    QTest::keyClicks(address, QStringLiteral("http://example.com/m.swf"));
    VrenkDataFlash *data = FlashSheetSite::dataOf(item);
    QVERIFY(data->file.isExternal());
    QCOMPARE(data->file.url(), QStringLiteral("http://example.com/m.swf"));
    QVERIFY(data->hasContent());
    QVERIFY(site.undoCount() > steps);
}

void TestInspectorFlash::otherKindLeavesNoList()
{
    WysiwygComponent *movie = site.insert();
    WysiwygComponent *image = site.insert(QStringLiteral("VrenkDataImage"));
    site.select({movie});
    InspectorFlash_variables *v = variables();
    // Checked first, so that the missing list further down is known to come from the change of
    // module.
    QVERIFY(v->fveVarsEditor->getVariables());
    // Bound as the inspector binds a sheet, but with an image.
    v->clear();
    // The binding is done by hand because selecting the image would hide the sheet, as
    // shownForOneFlashOnly() checks. The module is bound first, then set together with a snapshot
    // of its data.
    v->bindModule(image->getModule());
    v->setModule(image->getModule()->getDataSnapshot(), image->getModule());
    QVERIFY(!v->fveVarsEditor->getVariables());
    const QString before = dumpOf(FlashSheetSite::dataOf(movie));
    const int steps = site.undoCount();
    // If the editor had kept the movie's list, this click would add a variable to a movie that the
    // sheet no longer shows. Both the dump and the undo count must stay as they were.
    QTest::mouseClick(v->fveVarsEditor->sbAddVariable, Qt::LeftButton);
    QCOMPARE(dumpOf(FlashSheetSite::dataOf(movie)), before);
    QCOMPARE(site.undoCount(), steps);
    // The general sheet binds nothing either, and keeps only its three link kinds.
    general()->clear();
    general()->setModule(image->getModule()->getDataSnapshot(), image->getModule());
    // A single selected movie gives one module here; the image must give none.
    QCOMPARE(general()->propertiesManager->getModules().size(), 0);
    QCOMPARE(general()->link_widget->getAllowedLinkTypes(), 9);
}

void TestInspectorFlash::undoneInsertionLeavesNoList()
{
    WysiwygComponent *movie = site.insert();
    site.select({movie});
    InspectorFlash_variables *v = variables();
    QVERIFY(v->fveVarsEditor->getVariables());
    const int components = site.components(true).size();
    // This undoes on the stack itself and not through the scene's undo(), which drops the
    // selection first. The movie thus goes while the sheets are still bound to it.
    site.scene()->undoStack.undo();
    QCOMPARE(site.components(true).size(), components - 1);
    // Taking the movie out of the scene must by itself make the editor let go of its list, as no
    // other selection is made that would rebind the sheet.
    QVERIFY(!v->fveVarsEditor->getVariables());
    // An edit now has nothing to write into.
    QSignalSpy changes(v->fveVarsEditor, &UIFlashVariablesEditor::notifyPropertyChanged);
    // The spy is already listening, so a change reported during the click would be counted.
    QTest::mouseClick(v->fveVarsEditor->sbAddVariable, Qt::LeftButton);
    QCOMPARE(changes.count(), 0);
}

void TestInspectorFlash::grabSheets()
{
    WysiwygComponent *item = site.insert();
    VrenkDataFlash *data = FlashSheetSite::dataOf(item);
    // The values are set before the selection, since the sheets take them over when they are bound
    // to the movie.
    data->comp_desc = QStringLiteral("Intro");
    data->flash_vars.append(FlashVariable(QStringLiteral("lang"), QStringLiteral("$vrenk.LANG")));
    data->flash_vars.append(FlashVariable(QStringLiteral("autoplay"), QStringLiteral("true")));
    data->use_fullscreen = true;
    site.select({item});
    // The pictures are meant to be looked at: the test only checks that they can be drawn and
    // saved, and prints where they are. Each is named after its sheet's class, so a later run
    // writes to the same file.
    for (WysiwygInspectorSheet *s : std::initializer_list<WysiwygInspectorSheet *>{general(), variables()}) {
        s->resize(220, s->getPreferredHeight());
        const QImage picture = s->grab().toImage();
        QVERIFY(!picture.isNull());
        const QString out = QDir::temp().filePath(s->metaObject()->className() + QStringLiteral(".png"));
        QVERIFY(picture.save(out));
        qInfo("%s", qPrintable(out));
    }
    // The sheets' button icons, on the dark face of an inspector button.
    QImage icons(72, 36, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled before the icons are drawn over it. The
    // image is 72 wide, two halves of 36, and each icon starts 2 pixels into its half, at 2 and at
    // 38.
    icons.fill(QColor(64, 64, 80));
    QPainter painter(&icons);
    painter.drawImage(2, 2, QImage(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/inspect_flash_general.png")));
    painter.drawImage(38, 2, QImage(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/inspect_flash_variables.png")));
    // Painting is ended before the image is read, so the saved copy holds both icons. It is
    // enlarged four times, from 72 by 36 to 288 by 144.
    painter.end();
    QVERIFY(icons.scaled(288, 144).save(QDir::temp().filePath(QStringLiteral("flash_sheet_icons.png"))));
}

QV_TEST_MAIN(TestInspectorFlash)
#include "tst_InspectorFlash.moc"
