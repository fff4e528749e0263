/*
 * Drives a form component's three inspector sheets through a live site page view and checks what
 * reaches the form's stored data. The typical test inserts a form, selects it so that the sheets
 * bind to it, edits widgets as a user would, and reads the data back, often with the undo count,
 * the change signal or a rendering beside it. The sheets belong to the view's inspector and are
 * fetched by name, while init and cleanup renew the site around a test. Binding tables pair a
 * widget's name with a function that reads its field, so one test body covers many widgets.
 */
#include "support/ComponentFixture.h"
// The forms the sheets derive from; generated for this test too.
#include "ui_inspect_form_but_design.h"
#include "ui_inspect_form_general.h"
#include "ui_inspect_form_text_design.h"

#include "app/ApplicationSettings.h"
#include "canvas/WysiwygComponent.h"
#include "components/form/InspectorForm_but_design.h"
#include "components/form/InspectorForm_general.h"
#include "components/form/InspectorForm_text_design.h"
#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"
#include "components/form/VrenkModuleForm.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "util/Translations.h"
#include "values/TextStyle.h"
#include "widgets/ColorControlPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTranslator>

#include <functional>

namespace {

// Passed to toString wherever a component's state is taken as text, so that a before and an after
// can be compared in one go.
const QString kDump = QStringLiteral("dump");
// The language the site is edited in; texts typed into the sheets are expected in this language's
// data.
const QString kEn = QStringLiteral("en");
// A second project language, there to show that an edit leaves the texts of other languages alone.
const QString kDe = QStringLiteral("de");

using FormSetter = std::function<void(VrenkDataForm &)>;
using FormField = std::function<QVariant(VrenkDataForm &)>;

// Brings both sides of a comparison to one pixel format, because QImage's equality takes the
// format into account and would call equal pictures different.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Edits a bound widget as its user would; returns the value the field must then hold.
QVariant edit(QWidget *widget)
{
    // Picks index 2, or 3 if 2 is already chosen, so that the value does change. The combo
    // therefore needs at least four items. The activated signal is sent by hand for the reason
    // given in choose.
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        const int index = combo->currentIndex() == 2 ? 3 : 2;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return combo->itemData(index);
    }
    // The picker is not operated itself: its signal is sent with a fixed colour, which is what the
    // bound field has to hold afterwards.
    if (auto *color = qobject_cast<ColorControlPicker *>(widget)) {
        emit color->colorChanged(QColor(10, 200, 30));
        return QColor(10, 200, 30);
    }
    // click() toggles the box and raises its signals, so the state is read only after it.
    if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        check->click();
        return check->isChecked();
    }
    // Whatever is left has to be a QToolButton; a widget of another class would give a null
    // pointer here.
    auto *button = qobject_cast<QToolButton *>(widget);
    button->click();
    return button->isChecked();
}

// The most runs of at least 30 pixels of the buttons' face colour found on one row.
int buttonsInARow(const QImage &image, const QColor &face)
{
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        int runs = 0;
        int length = 0;
        // Runs one step past the last pixel, so that a run touching the right edge is closed and
        // counted like the others.
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && image.pixelColor(x, y) == face) {
                ++length;
                continue;
            }
            // A row with runs of 45, 12 and 30 pixels counts two; a run of 29 is too short. Only
            // an exact match of the face colour extends a run, so a blended edge pixel ends it.
            runs += length >= 30 ? 1 : 0;
            length = 0;
        }
        most = qMax(most, runs);
    }
    return most;
}

// Wraps the plain colour in a QVariant, so that a binding row's result can be compared with the
// QColor that edit returns.
QVariant colorOf(const VrenkColor &color)
{
    return color.color();
}

} // namespace

// Data table cells are stored through Qt's meta type system, so the type of the FormField column
// has to be declared to it. The macro specialises a Qt template, which is not possible inside the
// unnamed namespace above.
Q_DECLARE_METATYPE(FormSetter)
Q_DECLARE_METATYPE(FormField)

// The form's three sheets in the site page view's inspector.
class TestInspectorForm : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these two around each test function, and around each row of a test with a data
    // table, so a test does not start with the forms or undo steps of the one before.
    void init();
    void cleanup();

    void sheetsOfTheView();
    void formTexts_data();
    void formTexts();

    void countGrowsAndKeepsFields();
    void heightItems();
    void bindingStartsOnFirstFieldQuietly();
    void widgetsPerKind_data();
    void widgetsPerKind();
    void listValues();
    void listDefaults();
    void maxCharsClamped();
    void kindChangeEmptiesValuesOfThisLanguage();
    void textAreaAndLabelTexts();
    void commitsAreUndoableAndRedraw();
    void pickingAFieldIsNoChange();
    void storedFormsOutsideTheRules_data();
    void storedFormsOutsideTheRules();
    void mailSettings();

    void textDesignBindings_data();
    void textDesignBindings();
    void textDesignSeveralForms();
    void textDesignUnofferedValues();
    void forcedVectorText();

    void buttonDesignBindings_data();
    void buttonDesignBindings();
    void shapeCodes();
    void frenchBoldIcon();
    void resetButtonHidden();

    void otherKindBindsNothing();
    void generalSheetNotForTwo();
    void grabSheets();

private:
    // The three getters ask the view's inspector on each call instead of keeping a pointer from
    // one test to the next.
    InspectorForm_general *general() const { return sheet<InspectorForm_general>("InspectorForm_general"); }
    InspectorForm_text_design *textDesign() const
    {
        return sheet<InspectorForm_text_design>("InspectorForm_text_design");
    }
    InspectorForm_but_design *buttonDesign() const { return sheet<InspectorForm_but_design>("InspectorForm_but_design"); }
    // Gives null where the sheet found under the name is not a T. sheetsOfTheView checks for this;
    // the other tests dereference the result straight away.
    template <class T>
    T *sheet(const char *name) const
    {
        return qobject_cast<T *>(site.view->getInspector()->getSheet(QLatin1String(name)));
    }
    WysiwygComponent *insert(const QString &type = QStringLiteral("VrenkDataForm"));
    void select(const QList<WysiwygComponent *> &items);
    int undoCount() const { return site.scene()->undoStack.count(); }
    // Activates an item of a combo box as a click on it would.
    static void choose(QComboBox *combo, int index)
    {
        // Both steps are needed: setting the index from code changes what the box shows, but Qt
        // raises activated only for a user's action. A slot on either signal is reached this way.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Kinds are found by their item data, not by their position. A kind the box does not offer
    // gives index -1, which leaves it without a selection.
    void chooseKind(int kind) { choose(general()->cb_current_field_type, general()->cb_current_field_type->findData(kind)); }
    // Counts from 0, so chooseField(5) shows the entry listed as Field 6.
    void chooseField(int index) { choose(general()->cb_index_current_field, index); }
    QStringList comboTexts(QComboBox *combo) const
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }

    // Gives access to the project, page, view and scene; it is usable between setUp in init and
    // tearDown in cleanup.
    ComponentView<VrenkDataForm> site;
};

// Sets the editing language first, then makes the project and its page multilingual. The reload
// comes last, so that the view works on the page with these settings in place.
void TestInspectorForm::init()
{
    site.language = kEn;
    site.setUp();
    site.project->multilanguage().setMultilanguage(true);
    site.project->multilanguage().setLanguages({kEn, kDe});
    site.page(QStringLiteral("Home.wpml"))->multilanguage().setSupported(true);
    site.view->reloadPage();
}

void TestInspectorForm::cleanup()
{
    // This setting belongs to the whole process, and forcedVectorText can leave it on, since a
    // failing QVERIFY returns at once. It is reset here so that later tests find the vectorisation
    // box shown.
    ApplicationSettings::instance()->flash_vectorisation_settings.forceVectorisation = false;
    site.tearDown();
}

// Adds a component through the view and returns its scene item. The selection is emptied at the
// end, so that a later select() is a real change of selection and binds the sheets.
WysiwygComponent *TestInspectorForm::insert(const QString &type)
{
    ComponentDataBase *inserted = site.view->addNewComponent(type, QStringLiteral("Add ") + type);
    WysiwygComponent *item = site.itemOf(inserted);
    site.scene()->clearSelection();
    return item;
}

// Selects the items one at a time, so with two of them the sheets can first see a selection of
// one. An empty list just deselects, which some tests use to make the next select() bind anew.
void TestInspectorForm::select(const QList<WysiwygComponent *> &items)
{
    site.scene()->clearSelection();
    for (WysiwygComponent *item : items)
        item->setSelected(true);
}

void TestInspectorForm::sheetsOfTheView()
{
    InspectorForm_general *g = general();
    InspectorForm_text_design *t = textDesign();
    InspectorForm_but_design *b = buttonDesign();
    // The checks below and the other tests dereference these pointers, so a sheet that is absent
    // or of another class has to stop the test here.
    QVERIFY(g && t && b);
    QCOMPARE(g->getIconName(), QStringLiteral("general_form.png"));
    QCOMPARE(t->getIconName(), QStringLiteral("inspect_text_and_design.png"));
    QCOMPARE(b->getIconName(), QStringLiteral("general_button.png"));
    for (WysiwygInspectorSheet *s : QList<WysiwygInspectorSheet *>{g, t, b}) {
        // Loads the icon from the source tree, so that a name without a readable picture behind it
        // fails.
        QVERIFY(!QImage(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/") + s->getIconName())
                     .isNull());
        for (QGroupBox *box : s->findChildren<QGroupBox *>()) {
            QCOMPARE(box->font().pixelSize(), 11);
            QVERIFY(box->font().bold());
        }
    }
    QVERIFY(!g->acceptsMultipleSelection());
    QVERIFY(t->acceptsMultipleSelection());
    QVERIFY(b->acceptsMultipleSelection());
    QCOMPARE(g->getPreferredHeight(), 480);
    QCOMPARE(t->getPreferredHeight(), 380);
    QCOMPARE(b->getPreferredHeight(), 380);
    QCOMPARE(g->edit_maxchars->maximum(), 5000);
    // With keyboard tracking off, the spin box reports a typed number once the entry is finished,
    // not digit by digit.
    QVERIFY(!g->edit_maxchars->keyboardTracking());

    // Made one after the other, right before the menu's sheets.
    QStringList created;
    for (WysiwygInspectorSheet *s : site.view->getInspector()->findChildren<WysiwygInspectorSheet *>())
        created << QString::fromLatin1(s->metaObject()->className());
    const QStringList expected = {QStringLiteral("InspectorForm_general"), QStringLiteral("InspectorForm_text_design"),
                                  QStringLiteral("InspectorForm_but_design"), QStringLiteral("InspectorDynMenu_general")};
    const int first = created.indexOf(expected.first());
    QVERIFY2(first >= 0, qPrintable(created.join(QLatin1Char(' '))));
    QStringList reversed = created;
    std::reverse(reversed.begin(), reversed.end());
    // The four classes have to be neighbours in the expected order, but the list of children may
    // run either way. If it held menu, buttons, text and general, its reverse would read general,
    // text, buttons and menu, and still match.
    QVERIFY2(created.mid(first, 4) == expected || reversed.mid(reversed.indexOf(expected.first()), 4) == expected,
             qPrintable(created.join(QLatin1Char(' '))));
}

// The form column says where a text is looked up: 0 to 2 choose one of the generated Ui classes, 3
// and 4 a translation context. For the first three, object is a child's object name, or empty for
// the window title; for the other two it is the source text handed to translate.
void TestInspectorForm::formTexts_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("general tip") << 0 << "" << "Form" << "Formulaire";
    QTest::newRow("list values") << 0 << "label_list_values" << "List values (separated by commas)"
                                 << "Valeurs de la liste (séparées par des virgules)";
    QTest::newRow("mandatory") << 0 << "cb_is_mandatory" << "Required" << "Obligatoire";
    QTest::newRow("mail box") << 0 << "groupBox_3" << "Email" << "E-mail";
    QTest::newRow("text tip") << 1 << "" << "Fields design" << "Apparence des champs";
    QTest::newRow("edit style") << 1 << "groupBox_5" << "Text edit style" << "Style du texte saisi";
    QTest::newRow("vector") << 1 << "cb_text_vectorization" << "Active text vectorization"
                            << "Activer la vectorisation du texte";
    QTest::newRow("button tip") << 2 << "" << "Buttons design" << "Apparence des boutons";
    QTest::newRow("over") << 2 << "label_8" << "Over" << "Survolé";
    QTest::newRow("reset") << 2 << "cb_display_reset_button" << "Display reset button"
                           << "Afficher le bouton d'effacement";
    // Texts the general sheet adds itself.
    QTest::newRow("kind") << 3 << "Type text area" << "Text area" << "Zone de texte";
    QTest::newRow("field") << 3 << "Field %1" << "Field %1" << "Champ %1";
    // The source text is a key here, so a readable name appears only if the English translation is
    // loaded as well.
    QTest::newRow("shape") << 4 << "label_type_shape_rounded_rect" << "Rounded rectangle" << "Rectangle arrondi";
}

// Checks a row once in English and once in French. The translator is installed before a text is
// fetched or a form is set up, because both translate at that moment.
void TestInspectorForm::formTexts()
{
    QFETCH(int, form);
    QFETCH(QString, object);
    QFETCH(QString, english);
    QFETCH(QString, french);
    for (const QString &language : {kEn, QStringLiteral("fr")}) {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_") + language + QLatin1String(".qm")));
        QCoreApplication::installTranslator(&translator);
        const QString expected = language == kEn ? english : french;
        if (form >= 3) {
            // The shape names live in the button inspector's context, from which the form's shape
            // box takes them too; see shapeCodes.
            const char *context = form == 3 ? "InspectorForm_general" : "InspectorButton_general";
            const QString shown = QCoreApplication::translate(context, object.toUtf8().constData());
            // Removed before the checks, since a failing one returns from the function. The string
            // already fetched is not affected.
            QCoreApplication::removeTranslator(&translator);
            // For a shape name in French it is enough that something other than the key comes
            // back; the row's french column is not compared in this case.
            if (form == 4 && language == QLatin1String("fr"))
                QVERIFY(!shown.isEmpty() && shown != object);
            else
                QCOMPARE(shown, expected);
            continue;
        }
        // A bare widget takes the generated form. setupUi fills in the translated texts, and as
        // nothing here calls retranslateUi, they stay as they are when the translator is removed.
        QWidget widget;
        Ui::inspect_form_generalClass generalUi;
        Ui::inspect_form_text_designClass textUi;
        Ui::inspect_form_but_designClass buttonUi;
        if (form == 0)
            generalUi.setupUi(&widget);
        else if (form == 1)
            textUi.setupUi(&widget);
        else
            buttonUi.setupUi(&widget);
        QCoreApplication::removeTranslator(&translator);
        if (object.isEmpty()) {
            QCOMPARE(widget.windowTitle(), expected);
            continue;
        }
        QWidget *child = widget.findChild<QWidget *>(object);
        QVERIFY(child);
        QString shown;
        // Labels, group boxes and buttons each keep their text under a different property. The
        // last branch takes the child for a button without checking, so a new row has to name one
        // of these three.
        if (auto *label = qobject_cast<QLabel *>(child))
            shown = label->text();
        else if (auto *box = qobject_cast<QGroupBox *>(child))
            shown = box->title();
        else
            shown = qobject_cast<QAbstractButton *>(child)->text();
        QCOMPARE(shown, expected);
    }
}

// Shows that lowering the number of fields hides fields instead of deleting them: raising it again
// brings back their kinds and texts.
void TestInspectorForm::countGrowsAndKeepsFields()
{
    WysiwygComponent *item = insert();
    // Five fields, the fifth a list.
    site.change(item, [](VrenkDataForm &d) {
        d.form_items.resize(5);
        d.nb_form_fields = 5;
    });
    select({item});
    InspectorForm_general *g = general();
    QComboBox *count = g->cb_nb_form_fields;
    QCOMPARE(count->count(), 20);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(count->itemText(i), QString::number(i + 1));
        QCOMPARE(count->itemData(i), QVariant(i + 1));
    }
    QCOMPARE(count->currentText(), QStringLiteral("5"));

    // Item i stands for i + 1 fields, so index 6 means 7. The vector grows from 5 to 7, and the
    // new entries equal a default ItemFormularyData.
    choose(count, 6);
    QCOMPARE(site.data(item)->nb_form_fields, 7);
    QCOMPARE(site.data(item)->form_items.size(), 7);
    QCOMPARE(site.data(item)->form_items[6], ItemFormularyData());
    QStringList listed;
    for (int i = 1; i <= 7; ++i)
        listed << QStringLiteral("Field %1").arg(i);
    QCOMPARE(comboTexts(g->cb_index_current_field), listed);

    // Field 6 becomes a list, field 7 a text area with a default.
    chooseField(5);
    chooseKind(FieldList);
    // A field just added has no texts yet, so the typed keys make up the whole label.
    QTest::keyClicks(g->edit_current_label, QStringLiteral("Pick"));
    QTest::keyClicks(g->edit_list_values, QStringLiteral("x,y"));
    chooseField(6);
    chooseKind(FieldTextArea);
    QTest::keyClicks(g->edit_current_label_default_val, QStringLiteral("Hi"));

    // Index 2 is a count of 3. Only nb_form_fields drops, while form_items stays at 7. Field 7,
    // shown until now, is no longer listed, and the box falls back to the first entry.
    choose(count, 2);
    QCOMPARE(site.data(item)->nb_form_fields, 3);
    QCOMPARE(site.data(item)->form_items.size(), 7);
    QCOMPARE(g->cb_index_current_field->count(), 3);
    QCOMPARE(g->cb_index_current_field->currentIndex(), 0);

    // Back at 7 fields, the kept items are listed again and none has to be added.
    choose(count, 6);
    QCOMPARE(site.data(item)->form_items.size(), 7);
    chooseField(5);
    QCOMPARE(g->cb_current_field_type->currentData(), QVariant(int(FieldList)));
    QCOMPARE(g->edit_current_label->text(), QStringLiteral("Pick"));
    QCOMPARE(g->edit_list_values->text(), QStringLiteral("x,y"));
    chooseField(6);
    QCOMPARE(g->cb_current_field_type->currentData(), QVariant(int(FieldTextArea)));
    QCOMPARE(g->edit_current_label_default_val->text(), QStringLiteral("Hi"));
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getVals().value(5), QStringLiteral("x,y"));
}

void TestInspectorForm::heightItems()
{
    WysiwygComponent *item = insert();
    site.change(item, [](VrenkDataForm &d) {
        d.form_items[0].height = 25;
        d.form_items[1].height = 27;
    });
    select({item});
    InspectorForm_general *g = general();
    QComboBox *heights = g->cb_current_field_height;
    // The entries run from 10px to 250px in steps of 5: (250 - 10) / 5 + 1 = 49. Index i stands
    // for 10 + 5 * i, so the stored 25 is at index 3 and index 5 gives 35.
    QCOMPARE(heights->count(), 49);
    QCOMPARE(heights->itemText(0), QStringLiteral("10px"));
    QCOMPARE(heights->itemText(48), QStringLiteral("250px"));
    QCOMPARE(heights->itemData(48), QVariant(250));
    QCOMPARE(heights->currentIndex(), 3);

    choose(heights, 5);
    QCOMPARE(site.data(item)->form_items[0].height, 35);

    // A height the combo does not offer shows nothing and survives a commit of the field.
    chooseField(1);
    QCOMPARE(heights->currentIndex(), -1);
    // On the box itself: the widget's middle lies past a short label in some fonts.
    QStyleOptionButton box;
    box.initFrom(g->cb_is_mandatory);
    const QRect indicator = g->cb_is_mandatory->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, g->cb_is_mandatory);
    // The click commits the field while the height box has no current item. The stored 27 has to
    // stay and must not be replaced by the value of an empty selection.
    QTest::mouseClick(g->cb_is_mandatory, Qt::LeftButton, {}, indicator.center());
    QCOMPARE(site.data(item)->form_items[1].is_mandatory, true);
    QCOMPARE(site.data(item)->form_items[1].height, 27);
}

void TestInspectorForm::bindingStartsOnFirstFieldQuietly()
{
    WysiwygComponent *item = insert();
    WysiwygComponent *other = insert();
    select({item});
    // Leaves the fourth field chosen, so that the index 0 found below comes from binding and not
    // from the starting state.
    chooseField(3);
    QCOMPARE(general()->cb_index_current_field->currentIndex(), 3);

    // Binding fills the widgets, and the signals they raise meanwhile must not be taken for edits.
    // A stray commit would show in the spy, in the undo count or in the dump.
    QSignalSpy changes(general()->propertiesManager, &WysiwygPropertiesManager::propertiesChanged);
    const int steps = undoCount();
    const QString dump = site.data(item)->toString(kDump, true);
    // Goes to the other form first, so that the second pass binds the first form anew.
    for (WysiwygComponent *target : {other, item}) {
        select({target});
        QCOMPARE(general()->cb_index_current_field->currentIndex(), 0);
        QCOMPARE(general()->edit_current_label->text(), site.data(target)->getLanguageData(kEn)->getLabels().value(0));
    }
    QCOMPARE(changes.count(), 0);
    QCOMPARE(undoCount(), steps);
    QCOMPARE(site.data(item)->toString(kDump, true), dump);

    // A switch alone changes nothing.
    chooseField(2);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(undoCount(), steps);
}

// The shown column lists the widgets a kind needs; the test expects the rest of its perKind list
// to be hidden. Kind 7 matches none of the kinds above it, and then nothing in that list may be
// left.
void TestInspectorForm::widgetsPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("label") << int(FieldLabel) << QStringList{"edit_current_textarea"};
    QTest::newRow("edit text") << int(FieldEditText)
                               << QStringList{"edit_current_label", "label_maxchars", "edit_maxchars", "cb_is_mandatory",
                                              "label_current_default_value", "edit_current_label_default_val"};
    QTest::newRow("list") << int(FieldList)
                          << QStringList{"edit_current_label", "label_list_values", "edit_list_values", "cb_is_mandatory",
                                         "label_default_selected_value", "cb_default_selected_value"};
    QTest::newRow("text area") << int(FieldTextArea)
                               << QStringList{"label_maxchars", "edit_maxchars", "cb_is_mandatory",
                                              "label_current_default_value", "edit_current_label_default_val"};
    QTest::newRow("unknown") << 7 << QStringList();
}

void TestInspectorForm::widgetsPerKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, shown);
    WysiwygComponent *item = insert();
    site.change(item, [kind](VrenkDataForm &d) { d.form_items[0].type = kind; });
    select({item});
    const QStringList perKind = {"edit_current_label",           "edit_current_textarea",     "label_list_values",
                                 "edit_list_values",             "label_current_default_value", "edit_current_label_default_val",
                                 "label_default_selected_value", "cb_default_selected_value", "label_maxchars",
                                 "edit_maxchars",                "cb_is_mandatory"};
    for (const QString &name : perKind) {
        QWidget *widget = general()->findChild<QWidget *>(name);
        QVERIFY(widget);
        // isHidden tells whether the widget itself was hidden, while isVisible would also depend
        // on the sheet being on screen. The two sides have to differ: a name in shown must not be
        // hidden, and a name outside it must be.
        QVERIFY2(widget->isHidden() != shown.contains(name), qPrintable(name));
    }
    // Kind and height belong to a field of whatever kind, so these two stay even for the unknown
    // one.
    QVERIFY(!general()->cb_current_field_type->isHidden());
    QVERIFY(!general()->cb_current_field_height->isHidden());
}

void TestInspectorForm::listValues()
{
    WysiwygComponent *item = insert();
    site.change(item, [](VrenkDataForm &d) { d.form_items[0].type = FieldList; });
    select({item});
    InspectorForm_general *g = general();
    // The semicolon is stored as a comma. The empty entry between the two commas stays in the
    // stored text but is not offered as a default, so a, b and c follow the empty item.
    QTest::keyClicks(g->edit_list_values, QStringLiteral("a;b,,c"));
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getVals().value(0), QStringLiteral("a,b,,c"));
    QCOMPARE(comboTexts(g->cb_default_selected_value), QStringList({"", "a", "b", "c"}));
    // No default: the empty item.
    QCOMPARE(g->cb_default_selected_value->currentIndex(), 0);

    // Cleared first, because keyClicks adds to the text already in the box. Spaces typed around a
    // value are kept, both in the stored text and in the items.
    g->edit_list_values->clear();
    QTest::keyClicks(g->edit_list_values, QStringLiteral(" x, y"));
    QCOMPARE(comboTexts(g->cb_default_selected_value), QStringList({"", " x", " y"}));
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getVals().value(0), QStringLiteral(" x, y"));
}

void TestInspectorForm::listDefaults()
{
    WysiwygComponent *item = insert();
    site.change(item, [](VrenkDataForm &d) { d.form_items[0].type = FieldList; });
    select({item});
    InspectorForm_general *g = general();
    QTest::keyClicks(g->edit_list_values, QStringLiteral("a,b"));
    // Created after the typing, which has raised changes of its own, so that only the choice of
    // the default is counted.
    QSignalSpy changes(g->propertiesManager, &WysiwygPropertiesManager::propertiesChanged);
    // choose changes the index and also raises activated, and the two together have to make a
    // single change. Index 2 is b, after the empty item and a.
    choose(g->cb_default_selected_value, 2);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getDefaultVals().value(0), QStringLiteral("b"));

    // Removing the chosen value: nothing is selected any more.
    QTest::keyClick(g->edit_list_values, Qt::Key_Backspace);
    QCOMPARE(comboTexts(g->cb_default_selected_value), QStringList({"", "a"}));
    QCOMPARE(g->cb_default_selected_value->currentIndex(), -1);

    // Shown again from the stored texts.
    select({});
    select({item});
    QCOMPARE(g->edit_list_values->text(), QStringLiteral("a,"));
}

// A stored limit above the spin box's maximum is shown as 5000, but binding alone must not write
// that back, so the form still holds 6000. Typing into the label commits the field as the sheet
// shows it, and the capped 5000 is stored along with the label.
void TestInspectorForm::maxCharsClamped()
{
    WysiwygComponent *item = insert();
    site.change(item, [](VrenkDataForm &d) { d.form_items[0].max_char = 6000; });
    select({item});
    QCOMPARE(general()->edit_maxchars->value(), 5000);
    QCOMPARE(site.data(item)->form_items[0].max_char, 6000);
    QTest::keyClicks(general()->edit_current_label, QStringLiteral("!"));
    QCOMPARE(site.data(item)->form_items[0].max_char, 5000);
}

// Changing a field's kind drops its list values in the language being edited. The label in that
// language stays, and so does the German list, which the sheet is not showing.
void TestInspectorForm::kindChangeEmptiesValuesOfThisLanguage()
{
    WysiwygComponent *item = insert();
    site.change(item, [](VrenkDataForm &d) {
        d.form_items[0].type = FieldList;
        d.getLanguageData(kEn)->setVals({QStringLiteral("a,b")});
        d.getLanguageData(kEn)->setLabels({QStringLiteral("Choice")});
        d.getLanguageData(kDe)->setVals({QStringLiteral("x,y")});
    });
    select({item});
    QSignalSpy changes(general()->propertiesManager, &WysiwygPropertiesManager::propertiesChanged);
    chooseKind(FieldEditText);
    // The new kind and the emptied values reach the manager as one change, not as two.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(site.data(item)->form_items[0].type, int(FieldEditText));
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getVals().value(0), QString());
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getLabels().value(0), QStringLiteral("Choice"));
    QCOMPARE(site.data(item)->getLanguageData(kDe)->getVals().value(0), QStringLiteral("x,y"));
    QVERIFY(!general()->edit_maxchars->isHidden());
    QVERIFY(general()->edit_list_values->isHidden());
}

void TestInspectorForm::textAreaAndLabelTexts()
{
    WysiwygComponent *item = insert();
    site.change(item, [](VrenkDataForm &d) {
        d.form_items[0].type = FieldTextArea;
        d.form_items[1].type = FieldLabel;
        d.getLanguageData(kEn)->setLabels({QStringLiteral("Old label"), QString()});
    });
    select({item});
    InspectorForm_general *g = general();
    QTest::keyClicks(g->edit_current_label_default_val, QStringLiteral("Hello"));
    // The sheet has no label edit for a text area, and a commit of such a field empties the label
    // stored for it. "Old label" is therefore gone as soon as the default text is typed.
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getLabels().value(0), QString());
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getDefaultVals().value(0), QStringLiteral("Hello"));

    chooseField(1);
    g->edit_current_textarea->setFocus();
    QTest::keyClicks(g->edit_current_textarea, QStringLiteral("one"));
    QTest::keyClick(g->edit_current_textarea, Qt::Key_Return);
    QTest::keyClicks(g->edit_current_textarea, QStringLiteral("two"));
    // This text is kept on one line: the Return typed between the words is dropped and no space
    // takes its place.
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getLabels().value(1), QStringLiteral("onetwo"));
}

void TestInspectorForm::commitsAreUndoableAndRedraw()
{
    WysiwygComponent *item = insert();
    select({item});
    const QImage before = site.render(item);
    const QString label = site.data(item)->getLanguageData(kEn)->getLabels().value(0);
    const int steps = undoCount();
    QTest::keyClicks(general()->edit_current_label, QStringLiteral("W"));
    // One typed key makes one undo step, so a single undo below is enough to get back.
    QCOMPARE(undoCount(), steps + 1);
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getLabels().value(0), label + QLatin1Char('W'));
    // Compares pixels, so that an edit which is stored but not redrawn fails too.
    QVERIFY(site.render(item) != before);
    site.scene()->undoStack.undo();
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getLabels().value(0), label);
    QCOMPARE(site.render(item), before);
    // The sheet shows what the form holds again, and the next key starts from it.
    QCOMPARE(general()->edit_current_label->text(), label);
    // Had the edit kept the undone W, this key would store the old label followed by WZ.
    QTest::keyClicks(general()->edit_current_label, QStringLiteral("Z"));
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getLabels().value(0), label + QLatin1Char('Z'));
}

// Moving through the fields only reads from the form. Undo count, modified mark and dump have to
// stay the same until something is really typed.
void TestInspectorForm::pickingAFieldIsNoChange()
{
    WysiwygComponent *item = insert();
    site.change(item, [](VrenkDataForm &d) {
        d.nb_form_fields = 3;
        d.form_items.resize(3);
        d.form_items[1].type = FieldTextArea;
        d.form_items[2].type = FieldLabel;
        // Texts a field's kind does not show stay as they are.
        d.getLanguageData(kEn)->setLabels({QStringLiteral("Name"), QStringLiteral("Unused label"), QStringLiteral("Intro")});
        d.getLanguageData(kEn)->setVals({QStringLiteral("a,b"), QString(), QStringLiteral("c")});
    });
    select({item});
    // Cleared after the setup, since preparing the form can mark the page. From here on the mark
    // has to come from an edit.
    site.view->setModified(false);
    const QString saved = site.data(item)->toString(kDump, true);
    const int steps = undoCount();
    InspectorForm_general *g = general();
    // Index 1 is a text area, and committing one empties its label, as textAreaAndLabelTexts
    // shows. If picking a field committed it, "Unused label" would be lost and the dump would
    // differ.
    for (int field : {1, 2, 0, 2}) {
        chooseField(field);
        QCOMPARE(g->cb_index_current_field->currentIndex(), field);
    }
    QCOMPARE(undoCount(), steps);
    QVERIFY(!site.view->isModified());
    QCOMPARE(site.data(item)->toString(kDump, true), saved);

    // The text area's label typed, then undone: field 3's texts are back in the sheet too.
    chooseField(2);
    QTest::keyClicks(g->edit_current_textarea, QStringLiteral("!"));
    QCOMPARE(undoCount(), steps + 1);
    QVERIFY(site.view->isModified());
    site.scene()->undoStack.undo();
    // Undo refreshes the sheet in place and keeps the chosen field, unlike a new selection, which
    // goes back to the first one.
    QCOMPARE(g->cb_index_current_field->currentIndex(), 2);
    QCOMPARE(g->edit_current_textarea->toPlainText(), QStringLiteral("Intro"));
    QCOMPARE(site.data(item)->getLanguageData(kEn)->getLabels().value(2), QStringLiteral("Intro"));
    // With its one edit undone, the page counts as unmodified again, the state set by
    // setModified(false) above.
    QVERIFY(!site.view->isModified());
}

// The count and the number of items are set apart from each other: fewer fields than items,
// neither of them, and more fields than items.
void TestInspectorForm::storedFormsOutsideTheRules_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("items");
    QTest::newRow("count 0") << 0 << 6;
    QTest::newRow("count 0, no item") << 0 << 0;
    QTest::newRow("six of four") << 6 << 4;
}

// Binds forms whose count and items disagree and runs the edits of the sheet on them. None may
// write past the items there are, and with no field listed nothing may be written at all.
void TestInspectorForm::storedFormsOutsideTheRules()
{
    QFETCH(int, count);
    QFETCH(int, items);
    WysiwygComponent *item = insert();
    site.change(item, [&](VrenkDataForm &d) {
        d.form_items.resize(items);
        d.nb_form_fields = count;
        QStringList labels;
        for (int i = 0; i < items; ++i)
            labels << QStringLiteral("L%1").arg(i);
        d.getLanguageData(kEn)->setLabels(labels);
        d.getLanguageData(kEn)->setVals({});
        d.getLanguageData(kEn)->setDefaultVals({});
    });
    const QVector<ItemFormularyData> stored = site.data(item)->form_items;
    VrenkLanguageDataForm *storedTexts = site.data(item)->getLanguageData(kEn);
    // These are copies, taken now, because storedTexts goes on pointing to the form's own data,
    // which the edits below can change.
    const QList<QStringList> textsBefore = {storedTexts->getLabels(), storedTexts->getVals(),
                                            storedTexts->getDefaultVals()};
    select({item});
    InspectorForm_general *g = general();
    // A field is listed only if it lies within the count and has an item: a count of 0 with 6
    // items lists none, and 6 with 4 items lists four.
    const int listed = qMin(count, items);
    QCOMPARE(g->cb_index_current_field->count(), listed);
    QCOMPARE(g->groupBox->isEnabled(), listed > 0);
    if (count == 0)
        QCOMPARE(g->cb_nb_form_fields->currentIndex(), -1);

    // Every edit path, reaching the last field listed where there is one.
    if (listed > 0)
        chooseField(listed - 1);
    // Values are set from code here, since this raises the widgets' signals even while they are
    // disabled, when typed keys would be ignored. With no field listed, the edits have nothing to
    // write to.
    chooseKind(FieldList);
    g->edit_current_label->setText(QStringLiteral("New"));
    g->edit_list_values->setText(QStringLiteral("p,q"));
    choose(g->cb_current_field_height, 10);
    choose(g->cb_default_selected_value, 1);
    g->edit_maxchars->setValue(40);
    g->cb_is_mandatory->setChecked(true);

    VrenkDataForm *d = site.data(item);
    QCOMPARE(d->form_items.size(), items);
    QCOMPARE(d->nb_form_fields, count);
    VrenkLanguageDataForm *texts = d->getLanguageData(kEn);
    const QList<QStringList> textsAfter = {texts->getLabels(), texts->getVals(), texts->getDefaultVals()};
    // A list may be filled up to the edited field but not beyond the items. With a count of 6 and
    // 4 items the edited index is 3, so no list may grow past 4 entries.
    for (int i = 0; i < 3; ++i)
        QVERIFY(textsAfter.at(i).size() <= qMax(items, textsBefore.at(i).size()));
    if (listed == 0) {
        QCOMPARE(textsAfter, textsBefore);
        QVERIFY(QVector<ItemFormularyData>(d->form_items) == stored);
    } else {
        QCOMPARE(texts->getLabels().value(listed - 1), QStringLiteral("New"));
        QCOMPARE(texts->getVals().value(listed - 1), QStringLiteral("p,q"));
        QCOMPARE(d->form_items[listed - 1].type, int(FieldList));
        // Height index 10 stands for 10 + 5 * 10 = 60.
        QCOMPARE(d->form_items[listed - 1].height, 60);
        QVERIFY(d->form_items[listed - 1].is_mandatory);
    }

    // Raising the count gives every listed field an item.
    choose(g->cb_nb_form_fields, 7);
    QCOMPARE(d->nb_form_fields, 8);
    QCOMPARE(d->form_items.size(), 8);
    QCOMPARE(g->cb_index_current_field->count(), 8);
    QVERIFY(g->groupBox->isEnabled());
}

void TestInspectorForm::mailSettings()
{
    WysiwygComponent *item = insert();
    select({item});
    InspectorForm_general *g = general();
    QCOMPARE(g->edit_email_title->text(), site.data(item)->form_email_title);
    // The recipient is written into the published script, so changing it has to give the script a
    // new modification id.
    const QString before = site.data(item)->php_file_form_post.modificationId();
    const int steps = undoCount();
    // The address starts out empty, so this one key is the whole of it afterwards.
    QTest::keyClicks(g->edit_email, QStringLiteral("m"));
    QCOMPARE(undoCount(), steps + 1);
    QCOMPARE(site.data(item)->form_email, QStringLiteral("m"));
    QVERIFY(site.data(item)->php_file_form_post.modificationId() != before);

    const QString title = site.data(item)->form_email_title;
    QTest::keyClicks(g->edit_email_title, QStringLiteral("!"));
    QCOMPARE(site.data(item)->form_email_title, title + QLatin1Char('!'));
    site.scene()->undoStack.undo();
    QCOMPARE(site.data(item)->form_email_title, title);
}

// A row's name is also the object name of the widget. Its function reads the field the widget is
// bound to, with sizes cast to int and colours unwrapped, so that the result can be compared with
// what edit returns.
void TestInspectorForm::textDesignBindings_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<FormField>("field");
    auto row = [](const char *name, FormField field) { QTest::newRow(name) << QString::fromLatin1(name) << field; };
    row("bt_field_bg_color", [](VrenkDataForm &d) { return colorOf(d.field_bg_color); });
    row("bt_field_border_color", [](VrenkDataForm &d) { return colorOf(d.field_border_color); });
    row("comboFont_1", [](VrenkDataForm &d) { return QVariant(d.field_text_style.family()); });
    row("comboSize_1", [](VrenkDataForm &d) { return QVariant(int(d.field_text_style.size())); });
    row("bt_text_color_1", [](VrenkDataForm &d) { return colorOf(d.field_text_style.color()); });
    row("bt_bold_1", [](VrenkDataForm &d) { return QVariant(d.field_text_style.isBold()); });
    row("bt_italic_1", [](VrenkDataForm &d) { return QVariant(d.field_text_style.isItalic()); });
    row("bt_underline_1", [](VrenkDataForm &d) { return QVariant(d.field_text_style.isUnderline()); });
    row("comboSize_2", [](VrenkDataForm &d) { return QVariant(int(d.field_edit_text_style.size())); });
    row("bt_text_color_2", [](VrenkDataForm &d) { return colorOf(d.field_edit_text_style.color()); });
    row("cb_text_vectorization", [](VrenkDataForm &d) { return QVariant(d.text_vector); });
}

// Edits one widget, expects one undo step and the new value in the field, then undoes the step and
// expects the old value. The style of the input text is watched as well, because a few rows do
// edit its size or colour.
void TestInspectorForm::textDesignBindings()
{
    QFETCH(QString, widget);
    QFETCH(FormField, field);
    WysiwygComponent *item = insert();
    select({item});
    QWidget *bound = textDesign()->findChild<QWidget *>(widget);
    QVERIFY(bound);
    // A copy, not a reference, since the edit below may change the form's own style.
    const TextStyle input0 = site.data(item)->field_edit_text_style;
    const QVariant old = field(*site.data(item));
    const int steps = undoCount();
    const QVariant expected = edit(bound);
    QCOMPARE(undoCount(), steps + 1);
    QVariant now = field(*site.data(item));
    // For the font box, the stored family is compared with the text the box shows, not with the
    // item data returned by edit.
    if (widget == QLatin1String("comboFont_1"))
        QCOMPARE(now.toString(), textDesign()->comboFont_1->currentText());
    else
        QCOMPARE(now, expected);
    // Guards against an edit that happens to pick the value already stored, in which case the
    // comparison above would pass without showing anything.
    QVERIFY(now != old);
    // The input text keeps its family and flags whatever is edited here.
    const TextStyle &input = site.data(item)->field_edit_text_style;
    QCOMPARE(input.family(), input0.family());
    QCOMPARE(input.isBold(), input0.isBold());
    QCOMPARE(input.isItalic(), input0.isItalic());
    QCOMPARE(input.isUnderline(), input0.isUnderline());
    site.scene()->undoStack.undo();
    QCOMPARE(field(*site.data(item)), old);
}

void TestInspectorForm::textDesignSeveralForms()
{
    WysiwygComponent *first = insert();
    WysiwygComponent *second = insert();
    select({first, second});
    InspectorForm_text_design *t = textDesign();
    QVERIFY(t->shown);
    QCOMPARE(t->comboSize_1->currentData(), QVariant(int(site.data(first)->field_text_style.size())));
    QCOMPARE(t->cb_text_vectorization->checkState(), site.data(first)->text_vector ? Qt::Checked : Qt::Unchecked);

    // One edit, both forms, one undo step.
    const int steps = undoCount();
    // Looked up by value, so the test does not depend on where 20 stands in the list. The default
    // size has to be another one, or the checks after the undo would fail.
    choose(t->comboSize_1, t->comboSize_1->findData(20));
    QCOMPARE(undoCount(), steps + 1);
    QCOMPARE(int(site.data(first)->field_text_style.size()), 20);
    QCOMPARE(int(site.data(second)->field_text_style.size()), 20);
    site.scene()->undoStack.undo();
    QVERIFY(int(site.data(first)->field_text_style.size()) != 20);
    QVERIFY(int(site.data(second)->field_text_style.size()) != 20);

    // Different values: mixed states.
    site.change(second, [](VrenkDataForm &d) {
        d.field_text_style.setSize(20);
        d.field_text_style.setBold(!d.field_text_style.isBold());
        d.text_vector = !d.text_vector;
        d.field_bg_color.setColor(Qt::red);
    });
    select({first, second});
    // Where the forms differ, the sheet shows no value: the size box has no current item, the bold
    // button is up, the colour is transparent and not dynamic, and the check box is partly
    // checked.
    QCOMPARE(t->comboSize_1->currentIndex(), -1);
    QVERIFY(!t->bt_bold_1->isChecked());
    QVERIFY(t->bt_field_bg_color->isTransparent);
    QVERIFY(!t->bt_field_bg_color->isDynamic());
    QCOMPARE(t->cb_text_vectorization->checkState(), Qt::PartiallyChecked);
    const bool firstVector = site.data(first)->text_vector;
    const int mixed = undoCount();
    // The box is partly checked already, so setCheckState raises nothing and the signal is sent by
    // hand. This state only stands for differing values and is not one to store, so both forms
    // have to keep their own.
    t->cb_text_vectorization->setCheckState(Qt::PartiallyChecked);
    emit t->cb_text_vectorization->stateChanged(int(Qt::PartiallyChecked));
    QCOMPARE(undoCount(), mixed);
    QCOMPARE(site.data(first)->text_vector, firstVector);
    QCOMPARE(site.data(second)->text_vector, !firstVector);
    // A definite state is written to both forms, whichever value each had before.
    t->cb_text_vectorization->setCheckState(Qt::Checked);
    QVERIFY(site.data(first)->text_vector);
    QVERIFY(site.data(second)->text_vector);
}

void TestInspectorForm::textDesignUnofferedValues()
{
    WysiwygComponent *offered = insert();
    WysiwygComponent *stored = insert();
    // 14 is among the sizes offered, so the box holds a known value before the other form is
    // bound.
    site.change(offered, [](VrenkDataForm &d) { d.field_text_style.setSize(14); });
    site.change(stored, [](VrenkDataForm &d) {
        d.field_text_style.setSize(30);
        d.field_text_style.setFamily(QStringLiteral("Arial"));
    });
    select({offered});
    InspectorForm_text_design *t = textDesign();
    const QString family = t->comboFont_1->currentText();
    select({stored});
    // There is no item for size 30 or for Arial, so both boxes keep what the form bound before had
    // left in them: 14 and its family. Several forms with unequal sizes give index -1 instead.
    QCOMPARE(t->comboSize_1->currentData(), QVariant(14));
    QCOMPARE(t->comboFont_1->currentText(), family);
    // Confirms that Arial is not on offer; otherwise the unchanged family above would have another
    // cause.
    QVERIFY(t->comboFont_1->findData(QStringLiteral("Arial")) < 0);
}

void TestInspectorForm::forcedVectorText()
{
    WysiwygComponent *item = insert();
    // Set before the selection, because binding is when the sheet takes this setting into account.
    ApplicationSettings::instance()->flash_vectorisation_settings.forceVectorisation = true;
    select({item});
    QVERIFY(textDesign()->cb_text_vectorization->isHidden());
    // Deselected first, so that the next select() binds the sheet again and it follows the changed
    // setting.
    select({});
    ApplicationSettings::instance()->flash_vectorisation_settings.forceVectorisation = false;
    select({item});
    QVERIFY(!textDesign()->cb_text_vectorization->isHidden());
}

// Built like the text sheet's table. Among the colour widgets, those ending in 1 belong to the
// button's normal state and those ending in 2 to its over state; the fonts, effects and shape
// apply to the button as a whole.
void TestInspectorForm::buttonDesignBindings_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<FormField>("field");
    auto row = [](const char *name, FormField field) { QTest::newRow(name) << QString::fromLatin1(name) << field; };
    row("cb_button_shape", [](VrenkDataForm &d) { return QVariant(d.form_button_props.but_shape_type); });
    row("bt_button_bg_color_1", [](VrenkDataForm &d) { return colorOf(d.form_button_props.state_normal.bg.color); });
    row("bt_button_light_color_1", [](VrenkDataForm &d) { return colorOf(d.form_button_props.state_normal.gloss_color); });
    row("bt_button_text_color_1", [](VrenkDataForm &d) { return colorOf(d.form_button_props.state_normal.font_color); });
    row("bt_button_bg_color_2", [](VrenkDataForm &d) { return colorOf(d.form_button_props.state_over.bg.color); });
    row("bt_button_light_color_2", [](VrenkDataForm &d) { return colorOf(d.form_button_props.state_over.gloss_color); });
    row("bt_button_text_color_2", [](VrenkDataForm &d) { return colorOf(d.form_button_props.state_over.font_color); });
    row("comboFont_1", [](VrenkDataForm &d) { return QVariant(d.form_button_props.text_style.family()); });
    row("comboSize_1", [](VrenkDataForm &d) { return QVariant(int(d.form_button_props.text_style.size())); });
    row("bt_bold_1", [](VrenkDataForm &d) { return QVariant(d.form_button_props.text_style.isBold()); });
    row("bt_italic_1", [](VrenkDataForm &d) { return QVariant(d.form_button_props.text_style.isItalic()); });
    row("cb_3d_effect", [](VrenkDataForm &d) { return QVariant(d.form_button_props.has_3d_effect); });
    row("cb_shadow", [](VrenkDataForm &d) { return QVariant(d.form_button_props.has_shadow); });
    row("cb_display_reset_button", [](VrenkDataForm &d) { return QVariant(d.has_reset_field); });
}

// Follows the same course as textDesignBindings: one edit, one undo step, the new value stored,
// and the old one back after an undo.
void TestInspectorForm::buttonDesignBindings()
{
    QFETCH(QString, widget);
    QFETCH(FormField, field);
    WysiwygComponent *item = insert();
    select({item});
    QWidget *bound = buttonDesign()->findChild<QWidget *>(widget);
    QVERIFY(bound);
    const QVariant old = field(*site.data(item));
    const int steps = undoCount();
    // The shape box has four entries, just enough for edit. The index it picks is not the stored
    // value: index 2 gives shape code 1, index 3 gives code 4.
    const QVariant expected = edit(bound);
    QCOMPARE(undoCount(), steps + 1);
    const QVariant now = field(*site.data(item));
    if (widget == QLatin1String("comboFont_1"))
        QCOMPARE(now.toString(), buttonDesign()->comboFont_1->currentText());
    else
        QCOMPARE(now, expected);
    QVERIFY(now != old);
    site.scene()->undoStack.undo();
    QCOMPARE(field(*site.data(item)), old);
}

// The stored codes do not follow the order of the list: the first entry, round, is code 3, and the
// next ones are 2, 1 and 4. Whoever reorders the box has to keep each entry's own code, or forms
// already stored would change shape.
void TestInspectorForm::shapeCodes()
{
    WysiwygComponent *item = insert();
    select({item});
    QComboBox *shapes = buttonDesign()->cb_button_shape;
    QCOMPARE(shapes->count(), 4);
    const QList<int> codes = {3, 2, 1, 4};
    for (int i = 0; i < 4; ++i) {
        choose(shapes, i);
        QCOMPARE(site.data(item)->form_button_props.but_shape_type, codes.at(i));
    }
    // The names come from the button inspector's translation context, so the wording is the same
    // in both places.
    QCOMPARE(shapes->itemText(0), QCoreApplication::translate("InspectorButton_general", "label_type_shape_round"));
}

void TestInspectorForm::frenchBoldIcon()
{
    const QString previous = Translations::currentLanguage();
    // The sheets choose their icons while they are constructed, so the language is switched before
    // each group of constructors and not afterwards.
    Translations::setCurrentLanguage(QStringLiteral("fr"));
    InspectorForm_but_design french;
    InspectorForm_text_design frenchText;
    Translations::setCurrentLanguage(kEn);
    InspectorForm_but_design english;
    // Put back before the checks, because a failing one would return and leave the language
    // changed for later tests. If no language was set before, English takes its place.
    Translations::setCurrentLanguage(previous.isEmpty() ? kEn : previous);
    QCOMPARE(iconImage(french.bt_bold_1->icon()), iconImage(QIcon(QStringLiteral(":/text/bold_fr.png"))));
    QCOMPARE(iconImage(english.bt_bold_1->icon()), iconImage(QIcon(QStringLiteral(":/text/bold_en.png"))));
    // The italic button has the English image even in the French sheet; only the bold one changes.
    QCOMPARE(iconImage(french.bt_italic_1->icon()), iconImage(QIcon(QStringLiteral(":/text/italic_en.png"))));
    // The field labels' buttons keep their English images.
    QCOMPARE(iconImage(frenchText.bt_bold_1->icon()), iconImage(QIcon(QStringLiteral(":/text/bold_en.png"))));
    QCOMPARE(iconImage(frenchText.bt_underline_1->icon()), iconImage(QIcon(QStringLiteral(":/text/underline_en.png"))));
}

// Checks on two selected forms at once that unticking the reset box reaches the data of both, and
// the drawing of the first.
void TestInspectorForm::resetButtonHidden()
{
    WysiwygComponent *first = insert();
    WysiwygComponent *second = insert();
    // Gives the forms one difference in a setting the test does not click. The shadow box then
    // shows the mixed state, while the reset box, equal in both, still shows a plain tick.
    site.change(second, [](VrenkDataForm &d) { d.form_button_props.has_shadow = false; });
    // The buttons are found by runs of at least 30 pixels, so the counts below are tied to the
    // size of the form.
    QCOMPARE(site.data(first)->geometry.size, QSize(390, 300));
    const QColor face = site.data(first)->form_button_props.state_normal.bg.color.color();
    const QImage before = site.render(first);
    // Send and reset button stand side by side, which gives two runs of the face colour on one
    // row.
    QCOMPARE(buttonsInARow(before, face), 2);
    select({first, second});
    InspectorForm_but_design *b = buttonDesign();
    QCOMPARE(b->cb_shadow->checkState(), Qt::PartiallyChecked);
    QCOMPARE(b->cb_display_reset_button->checkState(), Qt::Checked);
    QTest::mouseClick(b->cb_display_reset_button, Qt::LeftButton);
    QVERIFY(!site.data(first)->has_reset_field);
    QVERIFY(!site.data(second)->has_reset_field);

    // The send button alone.
    QCOMPARE(buttonsInARow(site.render(first), face), 1);
}

// Checks both ways in which a sheet could get hold of another kind of component: through the
// selection, and by being handed its module directly.
void TestInspectorForm::otherKindBindsNothing()
{
    WysiwygComponent *button = insert(QStringLiteral("VrenkDataButton"));
    QVERIFY(button);
    select({button});
    QList<WysiwygInspectorSheet *> sheets = {general(), textDesign(), buttonDesign()};
    for (WysiwygInspectorSheet *s : sheets)
        QVERIFY(!s->shown);

    // Even when asked directly, a sheet takes nothing from another kind.
    WysiwygModuleGeneric *module = button->getModule();
    const QString dump = button->getComponentData()->toString(kDump, true);
    const int steps = undoCount();
    // Goes past the selection and gives each sheet the button's module, clearing the sheet first
    // so that nothing remains from an earlier binding.
    for (WysiwygInspectorSheet *s : sheets) {
        s->clear();
        s->bindModule(module);
        s->setModule(module->getDataSnapshot(), module);
    }
    InspectorForm_general *g = general();
    // The edits below touch all three sheets. With no form bound, none of them may add an undo
    // step or alter the button's data.
    choose(g->cb_nb_form_fields, 3);
    chooseKind(FieldList);
    g->edit_current_label->setText(QStringLiteral("x"));
    g->edit_email->setText(QStringLiteral("a@b"));
    // The list of fields stays empty although a count was chosen, since there is no form to take
    // fields from.
    QCOMPARE(g->cb_index_current_field->count(), 0);
    edit(textDesign()->bt_field_bg_color);
    edit(textDesign()->cb_text_vectorization);
    edit(buttonDesign()->cb_button_shape);
    edit(buttonDesign()->cb_shadow);
    QCOMPARE(undoCount(), steps);
    QCOMPARE(button->getComponentData()->toString(kDump, true), dump);
    // The sheets were bound by hand here and not by the selection, so they are cleared by hand as
    // well.
    for (WysiwygInspectorSheet *s : sheets)
        s->clear();
}

// Follows from what acceptsMultipleSelection returns: the general sheet goes away as soon as a
// second form is selected, while the two design sheets stay and edit both.
void TestInspectorForm::generalSheetNotForTwo()
{
    WysiwygComponent *first = insert();
    WysiwygComponent *second = insert();
    select({first});
    QVERIFY(general()->shown);
    select({first, second});
    QVERIFY(!general()->shown);
    QVERIFY(textDesign()->shown);
    QVERIFY(buttonDesign()->shown);
}

// Renders each sheet with a form bound to it and saves the picture. Nothing is compared with a
// reference, so a change in layout does not fail this test.
void TestInspectorForm::grabSheets()
{
    WysiwygComponent *item = insert();
    site.change(item, [](VrenkDataForm &d) { d.form_items[0].type = FieldList; });
    select({item});
    // Gives the list field some values, so that the picture of the general sheet shows it filled
    // in.
    QTest::keyClicks(general()->edit_list_values, QStringLiteral("Red,Green"));
    const QList<QPair<WysiwygInspectorSheet *, QString>> sheets = {
        {general(), QStringLiteral("form_sheet_general")},
        {textDesign(), QStringLiteral("form_sheet_text_design")},
        {buttonDesign(), QStringLiteral("form_sheet_but_design")}};
    for (const auto &[s, name] : sheets) {
        // The width is the same for the three sheets, while the height is the one each sheet asks
        // for.
        s->resize(210, s->getPreferredHeight());
        const QImage image = s->grab().toImage();
        QVERIFY(!image.isNull());
        // Goes to the temporary folder under a fixed name, so a new run replaces the earlier
        // picture. An unwritable folder fails the test.
        QVERIFY(image.save(QDir::tempPath() + QStringLiteral("/") + name + QStringLiteral(".png")));
    }
}

QV_TEST_MAIN(TestInspectorForm)
#include "tst_InspectorForm.moc"
