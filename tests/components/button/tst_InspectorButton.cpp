/*
 * Tests the two property sheets of the button, first as bare generated forms and then inside the
 * inspector of a site view. The usual path is to insert a button into the scene, select it so that
 * the sheets are bound to it, operate a widget by key, click or signal, and read the changed
 * property back from the component's data. The undo stack shows whether an edit was recorded and
 * can be taken back. Further tests cover several selected buttons, the link sheet and binding to a
 * component of another kind. The fixture is set up and torn down around each test function and
 * data row, so edits do not carry over between them.
 */
#include "canvas/SiteViewFixture.h"
#include "support/SavedComponent.h"
// The forms the sheets derive from; generated for this test too.
#include "ui_inspect_button_general.h"
#include "ui_inspect_button_text.h"

#include "app/ApplicationSettings.h"
#include "components/button/InspectorButton_general.h"
#include "components/button/InspectorButton_text.h"
#include "components/button/VrenkDataButton.h"
#include "components/button/VrenkModuleButton.h"
#include "components/common/InspectorHyperlink.h"
#include "components/common/VrenkLinkWidget.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "util/Translations.h"

#include <QAbstractButton>
#include <QDir>
#include <QSignalSpy>
#include <QTranslator>

#include <algorithm>
#include <functional>

namespace {

using Field = std::function<QVariant(const ButtonProperties &)>;

// Names the way widgetWritesField operates a widget: an arrow key for Combo, the space key for
// Check, Group and Button, a signal invoked by name for Color and Image, and a mouse click on a
// contained button for Align.
enum EditKind { Combo, Check, Group, Color, Image, Button, Align };

// Ties a widget, found by sheet and object name, to the property it edits. The field function
// reads that property as a QVariant, so one test body can compare values before the edit, after it
// and after undo, whatever their type.
struct EditRow
{
    const char *sheet;
    const char *widget;
    EditKind kind;
    Field field;
};

// Turns a reference into text so that it fits in a QVariant and can be compared. The same name is
// passed on each call, so it cannot cause a difference between two results.
QVariant imageOf(ImageReference ref)
{
    return ref.toString(QStringLiteral("r"));
}

// The list is built on the first call and kept, so the row numbers handed out by
// widgetWritesField_data point to the same entries in the test. The widget names are looked up
// with findChild and also label the rows in the test report, so they must match the object names
// in the forms.
const std::vector<EditRow> &editRows()
{
    using P = const ButtonProperties &;
    static const std::vector<EditRow> rows = {
        {"InspectorButton_general", "cb_button_shape", Combo, [](P p) { return QVariant(p.but_shape_type); }},
        {"InspectorButton_general", "cb_3d_effect", Check, [](P p) { return QVariant(p.has_3d_effect); }},
        {"InspectorButton_general", "cb_shadow", Check, [](P p) { return QVariant(p.has_shadow); }},
        {"InspectorButton_general", "cb_corner_button", Combo, [](P p) { return QVariant(p.corner); }},
        {"InspectorButton_general", "state_normal_glow_color", Color, [](P p) { return QVariant(p.state_normal.gloss_color.color()); }},
        {"InspectorButton_general", "state_normal_bt_bg_color", Color, [](P p) { return QVariant(p.state_normal.bg.color.color()); }},
        {"InspectorButton_general", "state_normal_bt_bg_img", Image, [](P p) { return imageOf(p.state_normal.bg.img); }},
        {"InspectorButton_general", "state_normal_bt_picto", Image, [](P p) { return imageOf(p.state_normal.picto); }},
        {"InspectorButton_general", "state_normal_cb_size_picto", Combo, [](P p) { return QVariant(p.state_normal.picto_percent_size); }},
        {"InspectorButton_general", "state_normal_bt_color_text", Color, [](P p) { return QVariant(p.state_normal.font_color.color()); }},
        {"InspectorButton_general", "state_normal_cb_has_shadow_text", Check, [](P p) { return QVariant(p.state_normal.font_shadow); }},
        {"InspectorButton_general", "state_normal_cb_font_underlined", Check, [](P p) { return QVariant(p.state_normal.font_underline); }},
        {"InspectorButton_general", "state_over_enabled", Group, [](P p) { return QVariant(p.enabled_over); }},
        {"InspectorButton_general", "state_over_bg_personalized", Group, [](P p) { return QVariant(p.state_over.personalized_bg); }},
        {"InspectorButton_general", "state_over_bt_bg_img", Image, [](P p) { return imageOf(p.state_over.bg.img); }},
        {"InspectorButton_general", "state_over_glow_color", Color, [](P p) { return QVariant(p.state_over.gloss_color.color()); }},
        {"InspectorButton_general", "state_over_bt_bg_color", Color, [](P p) { return QVariant(p.state_over.bg.color.color()); }},
        {"InspectorButton_general", "state_over_picto_personalized", Group, [](P p) { return QVariant(p.state_over.personalized_picto); }},
        {"InspectorButton_general", "state_over_cb_size_picto", Combo, [](P p) { return QVariant(p.state_over.picto_percent_size); }},
        {"InspectorButton_general", "state_over_bt_picto", Image, [](P p) { return imageOf(p.state_over.picto); }},
        {"InspectorButton_general", "state_over_text_personalized", Group, [](P p) { return QVariant(p.state_over.personalized_text); }},
        {"InspectorButton_general", "state_over_bt_color_text", Color, [](P p) { return QVariant(p.state_over.font_color.color()); }},
        {"InspectorButton_general", "state_over_cb_font_underlined", Check, [](P p) { return QVariant(p.state_over.font_underline); }},
        {"InspectorButton_general", "state_over_cb_has_shadow_text", Check, [](P p) { return QVariant(p.state_over.font_shadow); }},
        {"InspectorButton_general", "state_active_enabled", Group, [](P p) { return QVariant(p.enabled_active); }},
        {"InspectorButton_general", "state_active_bg_personalized", Group, [](P p) { return QVariant(p.state_active.personalized_bg); }},
        {"InspectorButton_general", "state_active_bt_bg_color", Color, [](P p) { return QVariant(p.state_active.bg.color.color()); }},
        {"InspectorButton_general", "state_active_glow_color", Color, [](P p) { return QVariant(p.state_active.gloss_color.color()); }},
        {"InspectorButton_general", "state_active_bt_bg_img", Image, [](P p) { return imageOf(p.state_active.bg.img); }},
        {"InspectorButton_general", "state_active_picto_personalized", Group, [](P p) { return QVariant(p.state_active.personalized_picto); }},
        {"InspectorButton_general", "state_active_cb_size_picto", Combo, [](P p) { return QVariant(p.state_active.picto_percent_size); }},
        {"InspectorButton_general", "state_active_bt_picto", Image, [](P p) { return imageOf(p.state_active.picto); }},
        {"InspectorButton_general", "state_active_text_personalized", Group, [](P p) { return QVariant(p.state_active.personalized_text); }},
        {"InspectorButton_general", "state_active_cb_has_shadow_text", Check, [](P p) { return QVariant(p.state_active.font_shadow); }},
        {"InspectorButton_general", "state_active_cb_font_underlined", Check, [](P p) { return QVariant(p.state_active.font_underline); }},
        {"InspectorButton_general", "state_active_bt_color_text", Color, [](P p) { return QVariant(p.state_active.font_color.color()); }},
        {"InspectorButton_text", "comboFont", Combo, [](P p) { return QVariant(p.text_style.family()); }},
        {"InspectorButton_text", "comboSize", Combo, [](P p) { return QVariant(p.text_style.size()); }},
        {"InspectorButton_text", "group_text_align", Align, [](P p) { return QVariant(p.text_style.alignment()); }},
        {"InspectorButton_text", "bt_bold", Button, [](P p) { return QVariant(p.text_style.isBold()); }},
        {"InspectorButton_text", "bt_italic", Button, [](P p) { return QVariant(p.text_style.isItalic()); }},
        {"InspectorButton_text", "cb_text_margin", Combo, [](P p) { return QVariant(p.text_margin); }},
    };
    return rows;
}

// The order in which the listed widgets are first reached when tabbing from the first one.
QStringList focusOrder(QWidget *form, const QStringList &names)
{
    // An unknown name gives a null entry here. It is skipped in the walk and therefore missing
    // from the result, which makes the comparison in the caller fail. The first name has to exist,
    // because the walk starts from its widget.
    QList<QWidget *> listed;
    for (const QString &name : names)
        listed << form->findChild<QWidget *>(name);
    QStringList reached;
    QWidget *w = listed.first();
    // The focus chain is a ring, so a name that is not reached would keep the walk going round;
    // the step limit ends it. It also stops as soon as all names are found.
    for (int step = 0; step < 2000 && reached.size() < names.size(); ++step, w = w->nextInFocusChain()) {
        for (QWidget *candidate : listed) {
            // Containers count only by themselves; a combo box also by its line edit.
            const bool inside = candidate && candidate->isAncestorOf(w)
                                && !std::any_of(listed.begin(), listed.end(), [&](QWidget *other) {
                                       // A candidate that contains another listed widget is a
                                       // container. For example, tab_button holds the listed state
                                       // widgets, so focus inside it must not count as reaching
                                       // tab_button itself; comboFont holds no listed widget, so
                                       // focus in its line edit does count.
                                       return other && candidate->isAncestorOf(other);
                                   });
            if (candidate && (candidate == w || inside) && !reached.contains(candidate->objectName()))
                reached << candidate->objectName();
        }
    }
    return reached;
}

// QIcon has no comparison of its own, so icons are rendered at one size and in one format and
// compared as images.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestInspectorButton : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so every row of
    // widgetWritesField starts with a newly set up site.
    void init();
    void cleanup();

    void formTexts_data();
    void formTexts();
    void formsAfterSetup();
    void tabOrders();
    void sheetsOfTheView();
    void shapeAndCorner();
    void comboItems();
    void bindingShowsNormalTab();
    void widgetWritesField_data();
    void widgetWritesField();
    void twoButtons();
    void labelTyped();
    void forcedVectorText();
    void frenchBoldIcon();
    void linkSheet();
    void otherKind();
    void grabSheets();

private:
    WysiwygComponent *addButton(const QPoint &pos, const std::function<void(VrenkDataButton &)> &set = {});
    // Looks the data up again on each call, so a test sees the present state after an edit or an
    // undo. The result is null for a component that is not a button.
    static VrenkDataButton *data(WysiwygComponent *item)
    {
        return dynamic_cast<VrenkDataButton *>(item->getComponentData());
    }
    // The result is null both when the inspector has no sheet of that name and when the sheet is
    // of another class; sheetsOfTheView checks this for the two button sheets.
    template<class T>
    T *sheet(const char *name) const
    {
        return qobject_cast<T *>(site.view->getInspector()->getSheet(QLatin1String(name)));
    }
    InspectorButton_general *general() const { return sheet<InspectorButton_general>("InspectorButton_general"); }
    InspectorButton_text *text() const { return sheet<InspectorButton_text>("InspectorButton_text"); }
    // Taken before an edit and compared afterwards, to tell whether the edit left something on the
    // undo stack.
    int undoCount() const { return site.scene()->undoStack.count(); }

    SiteViewFixture site;
};

void TestInspectorButton::init()
{
    // Has to come first, as the project that supplies the image folder below is taken from the
    // fixture.
    site.setUp();
    const QString images = site.project->projectContext().imagesPath();
    // Creates missing parent folders too, and succeeds when the folder is already there. Without
    // the folder the save below would fail, and a failed check in init() makes Qt Test skip the
    // test function.
    QDir().mkpath(images);
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The Image rows of widgetWritesField refer to the picture by this name.
    QVERIFY(picture.save(images + QStringLiteral("pic.png")));
}

void TestInspectorButton::cleanup()
{
    site.tearDown();
}

// Inserts a button that the callback may change beforehand, so the component starts with those
// values and they do not count as edits. The local button is gone when this returns; tests reach
// the inserted one through the component. The selection is cleared so that each test decides
// itself when the sheets are bound.
WysiwygComponent *TestInspectorButton::addButton(const QPoint &pos, const std::function<void(VrenkDataButton &)> &set)
{
    VrenkDataButton button;
    button.geometry.pos = pos;
    button.geometry.size = QSize(120, 30);
    button.getLanguageData(QStringLiteral("en"))->label = QStringLiteral("Go");
    // The default argument is an empty std::function, and calling that would throw.
    if (set)
        set(button);
    WysiwygComponent *item = site.scene()->insertComponent(&button, QStringLiteral("add"), nullptr, false);
    site.scene()->clearSelection();
    return item;
}

// The generalForm column is needed because both forms use some of the same object names:
// groupBox_2 is "Text properties" in the general form and "Button text" in the text form, and
// label_5 differs likewise. The English texts are compared exactly as the forms have them,
// spelling included.
void TestInspectorButton::formTexts_data()
{
    QTest::addColumn<bool>("generalForm");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("group") << true << "groupBox_4" << "Button apparence" << "Apparence du bouton";
    QTest::newRow("3d") << true << "cb_3d_effect" << "3D effect" << "Effet 3D";
    QTest::newRow("shadow") << true << "cb_shadow" << "Has shadow" << "Ombre portée";
    QTest::newRow("corner") << true << "label_corner_button" << "Corner" << "Angle";
    QTest::newRow("lighting") << true << "label_5" << "Lighting" << "Éclairage";
    QTest::newRow("picto") << true << "groupBox_normal_picto" << "Pictogramm" << "Pictogramme";
    QTest::newRow("text group") << true << "groupBox_2" << "Text properties" << "Propriétés du texte";
    QTest::newRow("underlined") << true << "state_normal_cb_font_underlined" << "Underlined" << "Souligné";
    QTest::newRow("background") << true << "groupBox_3" << "Background" << "Fond";
    QTest::newRow("over") << true << "state_over_enabled" << "Overed effect enabled" << "Effet de survol activé";
    QTest::newRow("active") << true << "state_active_enabled" << "Active effect enabled" << "Effet actif activé";
    QTest::newRow("active lighting") << true << "label_7" << "Lighting" << "Éclairage";
    QTest::newRow("font group") << false << "groupBox" << "Font & layout" << "Police et mise en page";
    QTest::newRow("margin") << false << "label_6" << "Inner margin" << "Marge intérieure";
    QTest::newRow("text frame") << false << "groupBox_2" << "Button text" << "Texte du bouton";
    QTest::newRow("tooltip") << false << "label_5" << "Tooltip" << "Info-bulle";
    QTest::newRow("label") << false << "label" << "Button label" << "Libellé du bouton";
    QTest::newRow("vector") << false << "cb_text_vectorization" << "Active text vectorization"
                            << "Activer la vectorisation du texte";
}

// Group boxes keep their text in a title, while check boxes are handled as abstract buttons. For
// another kind of widget the result is empty and does not match the non-empty texts of the data
// rows.
static QString shownText(QWidget *widget)
{
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        return box->title();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return QString();
}

void TestInspectorButton::formTexts()
{
    QFETCH(bool, generalForm);
    QFETCH(QString, object);
    QFETCH(QString, english);
    QFETCH(QString, french);
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        QTranslator translator;
        if (language == QLatin1String("fr")) {
            QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
            // Must be installed before setupUi, which fetches the texts while it builds the form.
            QCoreApplication::installTranslator(&translator);
        }
        QWidget form;
        Ui::inspect_button_generalClass generalUi;
        Ui::inspect_button_textClass textUi;
        if (generalForm)
            generalUi.setupUi(&form);
        else
            textUi.setupUi(&form);
        // The texts set by setupUi stay in the form, because nothing translates it again. Removing
        // the translator before the checks matters since a failed check leaves the function at
        // once. In the English pass nothing was installed, and the call just returns false.
        QCoreApplication::removeTranslator(&translator);
        auto *widget = form.findChild<QWidget *>(object);
        QVERIFY(widget);
        QCOMPARE(shownText(widget), language == QLatin1String("fr") ? french : english);
    }
}

// Checks the forms on their own, without the sheet classes. The combo boxes are expected to be
// empty here; the entries that comboItems finds in the sheets are added by the sheets, not by the
// forms.
void TestInspectorButton::formsAfterSetup()
{
    QWidget generalForm;
    Ui::inspect_button_generalClass generalUi;
    generalUi.setupUi(&generalForm);
    QCOMPARE(generalForm.objectName(), QStringLiteral("inspect_button_generalClass"));
    QCOMPARE(generalForm.size(), QSize(426, 627));
    QCOMPARE(generalUi.tab_button->currentWidget(), generalUi.tab_2);
    QCOMPARE(generalUi.tab_button->count(), 3);
    QCOMPARE(generalUi.tab_button->tabText(2), QStringLiteral("Active"));
    for (QComboBox *combo : generalForm.findChildren<QComboBox *>())
        QCOMPARE(combo->count(), 0);

    QWidget textForm;
    Ui::inspect_button_textClass textUi;
    textUi.setupUi(&textForm);
    QCOMPARE(textForm.size(), QSize(209, 384));
    QCOMPARE(textUi.comboSize->count(), 0);
    QCOMPARE(textUi.cb_text_margin->count(), 0);
    QCOMPARE(textUi.comboSize->font().weight(), QFont::Normal);
    for (QToolButton *button : {textUi.bt_bold, textUi.bt_italic}) {
        QVERIFY(button->isCheckable());
        QVERIFY(!button->isChecked());
        QVERIFY(button->text().isEmpty());
    }
    QCOMPARE(iconImage(textUi.bt_bold->icon()), iconImage(QIcon(QStringLiteral(":/text/bold_en.png"))));
    QCOMPARE(iconImage(textUi.bt_italic->icon()), iconImage(QIcon(QStringLiteral(":/text/italic_en.png"))));
    // Makes sure that the English and French pictures differ at all; if they were equal, the bold
    // icon check above would say nothing about the language.
    QVERIFY(iconImage(textUi.bt_bold->icon()) != iconImage(QIcon(QStringLiteral(":/text/bold_fr.png"))));
}

void TestInspectorButton::tabOrders()
{
    // The literals are joined into one string and split at the spaces, so the space at the end of
    // a line is needed: without it the last name would run into the first name of the next line.
    const QStringList generalOrder = QStringLiteral(
        "cb_button_shape cb_3d_effect cb_shadow tab_button state_normal_bt_bg_color state_normal_glow_color "
        "state_normal_bt_color_text state_normal_cb_has_shadow_text state_normal_cb_font_underlined "
        "state_normal_cb_size_picto state_over_enabled state_over_bg_personalized state_over_glow_color "
        "state_over_bt_bg_color state_over_text_personalized state_over_bt_color_text state_over_cb_font_underlined "
        "state_over_cb_has_shadow_text state_over_picto_personalized state_over_cb_size_picto state_active_enabled "
        "state_active_bg_personalized state_active_bt_bg_color state_active_glow_color state_active_picto_personalized "
        "state_active_cb_size_picto state_active_text_personalized state_active_cb_has_shadow_text "
        "state_active_cb_font_underlined state_active_bt_color_text").split(QLatin1Char(' '));
    QWidget generalForm;
    Ui::inspect_button_generalClass generalUi;
    generalUi.setupUi(&generalForm);
    // The list serves as both input and expectation. That is sound because focusOrder takes only
    // the starting widget from its order and reports the names as the focus chain reaches them.
    QCOMPARE(focusOrder(&generalForm, generalOrder), generalOrder);

    const QStringList textOrder =
        QStringLiteral("edit_button_label edit_tooltip comboFont bt_bold bt_italic comboSize cb_text_margin")
            .split(QLatin1Char(' '));
    QWidget textForm;
    Ui::inspect_button_textClass textUi;
    textUi.setupUi(&textForm);
    QCOMPARE(focusOrder(&textForm, textOrder), textOrder);
}

// Checks that the view's inspector holds both sheets with their icon names, preferred heights and
// multiple selection, and that it has a sheet for every name the button's module asks for. It then
// checks where the two sheets stand among the others.
void TestInspectorButton::sheetsOfTheView()
{
    QVERIFY(general());
    QVERIFY(text());
    QCOMPARE(general()->getIconName(), QStringLiteral("general_button.png"));
    QCOMPARE(text()->getIconName(), QStringLiteral("text.png"));
    for (const QString &icon : {QStringLiteral("general_button.png"), QStringLiteral("text.png")})
        QVERIFY(QFile::exists(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/") + icon));
    QCOMPARE(general()->getPreferredHeight(), 445);
    QCOMPARE(text()->getPreferredHeight(), 380);
    QVERIFY(general()->acceptsMultipleSelection());
    QVERIFY(text()->acceptsMultipleSelection());
    WysiwygComponent *item = addButton(QPoint(10, 10));
    for (const QString &name : item->getModule()->getInspectorNames())
        QVERIFY2(site.view->getInspector()->getSheet(name), qPrintable(name));

    // Created right after the image's own sheet, before the rich text sheet.
    QStringList created;
    for (WysiwygInspectorSheet *s : site.view->getInspector()->findChildren<WysiwygInspectorSheet *>())
        created << QString::fromLatin1(s->metaObject()->className());
    // The inspector keeps them as a stack, so only their neighbourhood is checked, not the direction.
    const QStringList expected{"InspectorImage_general", "InspectorButton_general", "InspectorButton_text",
                               "InspectorRichText"};
    const int first = created.indexOf(expected.first());
    // The step is 1 or -1 and gives the direction of the list. If the children come as rich text,
    // button text, button general, image general, then first is 3 and the step is -1, so the loop
    // below reads positions 3, 2, 1 and 0.
    const int step = created.indexOf(expected[1]) - first;
    QVERIFY2(first >= 0 && qAbs(step) == 1, qPrintable(created.join(QLatin1Char(' '))));
    // value() gives an empty string for a position outside the list, so a missing neighbour ends
    // in a failed comparison and not in an invalid access.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(created.value(first + i * step), expected[i]);
}

void TestInspectorButton::shapeAndCorner()
{
    WysiwygComponent *item = addButton(QPoint(10, 10), [](VrenkDataButton &b) { b.graphic_props.but_shape_type = 2; });
    item->setSelected(true);
    InspectorButton_general *s = general();
    QCOMPARE(s->cb_button_shape->count(), 4);
    const QStringList keys{"label_type_shape_round", "label_type_shape_rectangle", "label_type_shape_circle",
                           "label_type_shape_rounded_rect"};
    // The shape number stored for each list position. The two orders differ, so the position
    // cannot be used as the number: the first entry stores 3 and the third stores 1.
    const QList<int> stored{3, 2, 1, 4};
    // Shape 2 from the setup is at position 1 of the stored list.
    QCOMPARE(s->cb_button_shape->currentIndex(), 1);
    QVERIFY(!s->cb_corner_button->isEnabled());
    QVERIFY(!s->label_corner_button->isEnabled());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(s->cb_button_shape->itemText(i), InspectorButton_general::tr(keys[i].toLatin1().constData()));
    // Walk the list from the top with the keyboard; each choice is stored and sets "Corner".
    s->cb_button_shape->setFocus();
    // The list stands at position 1, so one step up reaches the top. That is why the first round
    // of the loop sends no key and the later ones go down by one.
    QTest::keyClick(s->cb_button_shape, Qt::Key_Up);
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            QTest::keyClick(s->cb_button_shape, Qt::Key_Down);
        QCOMPARE(s->cb_button_shape->currentIndex(), i);
        QCOMPARE(data(item)->graphic_props.but_shape_type, stored[i]);
        // Corner is open to editing for shape 4 alone, which is the last entry, so it stays
        // disabled for the first three rounds.
        QCOMPARE(s->cb_corner_button->isEnabled(), stored[i] == 4);
        QCOMPARE(s->label_corner_button->isEnabled(), stored[i] == 4);
    }
}

// Checks the ends and the length of the lists, which together fix even steps: ten entries from 10
// to 100 go up by 10, twenty from 5 to 100 by 5, and eleven from 0 to 50 by 5. The corner texts
// have a space before the percent sign, the others do not.
void TestInspectorButton::comboItems()
{
    InspectorButton_general *g = general();
    QCOMPARE(g->cb_corner_button->count(), 10);
    QCOMPARE(g->cb_corner_button->itemText(0), QStringLiteral("10 %"));
    QCOMPARE(g->cb_corner_button->itemText(9), QStringLiteral("100 %"));
    QCOMPARE(g->cb_corner_button->itemData(9).toInt(), 100);
    // The casts give the elements in the braces one common type, which the loop needs to deduce
    // the list.
    for (QComboBox *combo : {g->state_normal_cb_size_picto, static_cast<QComboBox *>(g->state_over_cb_size_picto),
                             static_cast<QComboBox *>(g->state_active_cb_size_picto)}) {
        QCOMPARE(combo->count(), 20);
        QCOMPARE(combo->itemText(0), QStringLiteral("5%"));
        QCOMPARE(combo->itemData(0).toInt(), 5);
        QCOMPARE(combo->itemText(19), QStringLiteral("100%"));
    }
    InspectorButton_text *t = text();
    QCOMPARE(t->cb_text_margin->count(), 11);
    QCOMPARE(t->cb_text_margin->itemText(0), QStringLiteral("0%"));
    QCOMPARE(t->cb_text_margin->itemText(10), QStringLiteral("50%"));
    QCOMPARE(t->cb_text_margin->itemData(10).toInt(), 50);
    QVERIFY(t->comboSize->count() > 0);
}

void TestInspectorButton::bindingShowsNormalTab()
{
    WysiwygComponent *item = addButton(QPoint(10, 10));
    // Leaves the first tab before the button is selected; otherwise the check below could pass
    // without the binding changing anything.
    general()->tab_button->setCurrentIndex(2);
    item->setSelected(true);
    QCOMPARE(general()->tab_button->currentIndex(), 0);
    QCOMPARE(general()->tab_button->tabText(0), QStringLiteral("Normal"));
    QCOMPARE(general()->tab_button->count(), 3);
}

// Passes the position in the list and not the entry itself, since a test column needs a type known
// to the meta-object system.
void TestInspectorButton::widgetWritesField_data()
{
    QTest::addColumn<int>("row");
    for (size_t i = 0; i < editRows().size(); ++i)
        QTest::newRow(editRows()[i].widget) << int(i);
}

// Runs one row through a full cycle: select the button, operate the widget, check that the
// property changed with exactly one undo step, then undo and check that the old value is back.
void TestInspectorButton::widgetWritesField()
{
    QFETCH(int, row);
    const EditRow &edit = editRows()[row];
    WysiwygComponent *item = addButton(QPoint(10, 10), [](VrenkDataButton &b) {
        // Active children are disabled while the active look is off.
        b.graphic_props.enabled_active = true;
        b.graphic_props.state_active.personalized_bg = true;
        b.graphic_props.state_active.personalized_picto = true;
        b.graphic_props.state_active.personalized_text = true;
        // Sets a font family that exists on this machine, whichever that is. If there were none,
        // value(0) would give an empty string and not fail.
        b.graphic_props.text_style.setFamily(TextStyle::availableFamilies().value(0));
    });
    item->setSelected(true);
    QWidget *widget = site.view->getInspector()->getSheet(QLatin1String(edit.sheet))->findChild<QWidget *>(edit.widget);
    QVERIFY(widget);
    // A disabled widget ignores key presses, so this reports the cause directly and not as an
    // unchanged value further down.
    QVERIFY(widget->isEnabled());
    const QVariant before = edit.field(data(item)->graphic_props);
    const int steps = undoCount();
    switch (edit.kind) {
    case Combo:
        widget->setFocus();
        // Moves to a neighbouring entry whatever the current one is: from position 1 it goes up to
        // 0, from 0 it goes down to 1. With no current entry the index is -1 and the key is Down
        // as well.
        QTest::keyClick(widget, qobject_cast<QComboBox *>(widget)->currentIndex() > 0 ? Qt::Key_Up : Qt::Key_Down);
        break;
    case Check:
    case Group:
    case Button:
        QTest::keyClick(widget, Qt::Key_Space);
        break;
    case Color:
        // The widget is known here just as a QWidget, so its signal is invoked by name and the
        // test needs no colour dialog. If the name did not exist, invokeMethod would return false
        // and the property would stay as it was, which the check after the switch reports.
        QMetaObject::invokeMethod(widget, "colorChanged", Q_ARG(QColor, QColor(10, 20, 30)));
        break;
    case Image:
        // Passes the picture saved in init() in the text form that the signal carries.
        QMetaObject::invokeMethod(widget, "valueXmlChanged",
                                  Q_ARG(QString, ImageReference(QStringLiteral("pic.png")).toString(QStringLiteral("dump"), true)));
        break;
    case Align: {
        const QList<QAbstractButton *> buttons = widget->findChildren<QAbstractButton *>();
        QVERIFY(!buttons.isEmpty());
        // The click has to land on an alignment other than the current one, or the value would not
        // change and the row would fail.
        QTest::mouseClick(buttons.last(), Qt::LeftButton);
        break;
    }
    }
    const QVariant after = edit.field(data(item)->graphic_props);
    QVERIFY2(after != before, qPrintable(before.toString()));
    // One operation has to make one undo step; two steps would leave the single undo below with a
    // half restored state.
    QCOMPARE(undoCount(), steps + 1);
    site.scene()->undoStack.undo();
    QCOMPARE(edit.field(data(item)->graphic_props), before);
}

// Selects two buttons that differ in shape and shadow but share the default 3D effect. Differing
// values are shown as undecided, that is a partly checked box and a list without a current entry,
// while the shared value is shown as it is.
void TestInspectorButton::twoButtons()
{
    WysiwygComponent *first = addButton(QPoint(10, 10), [](VrenkDataButton &b) {
        b.graphic_props.has_shadow = true;
        b.graphic_props.but_shape_type = 4;
    });
    WysiwygComponent *second = addButton(QPoint(10, 100), [](VrenkDataButton &b) {
        b.graphic_props.has_shadow = false;
        b.graphic_props.but_shape_type = 2;
    });
    first->setSelected(true);
    // setSelected does not deselect other items, so both buttons are selected from here on.
    second->setSelected(true);
    InspectorButton_general *g = general();
    QCOMPARE(g->propertiesManager->getModules().size(), 2);
    QCOMPARE(g->cb_shadow->checkState(), Qt::PartiallyChecked);
    QCOMPARE(g->cb_button_shape->currentIndex(), -1);
    QCOMPARE(g->cb_3d_effect->checkState(), Qt::Checked);
    auto *last = static_cast<VrenkModuleButton *>(g->propertiesManager->getModules().last());
    // The test does not rely on the order of the modules. Corner follows the last one, so the
    // expected state depends on whether that is the first button, which has shape 4, or the
    // second, which has shape 2. The component is recognised by its data pointer.
    const bool lastRounded = last->getComponentData() == first->getComponentData();
    QCOMPARE(g->cb_corner_button->isEnabled(), lastRounded);
    QCOMPARE(g->label_corner_button->isEnabled(), lastRounded);
    // Label and tooltip cannot be edited while two buttons are selected.
    QVERIFY(!text()->edit_button_label->isEnabled());
    QVERIFY(!text()->edit_tooltip->isEnabled());
}

void TestInspectorButton::labelTyped()
{
    WysiwygComponent *item = addButton(QPoint(10, 10), [](VrenkDataButton &b) {
        b.graphic_props.state_normal.font_color.setColor(Qt::black);
    });
    auto *module = qobject_cast<VrenkModuleButton *>(item->getModule());
    const QString lang = module->getCurrentLangCode();
    // Picks a language that is certain to differ from the current one, so that writing to the
    // wrong language would be noticed.
    const QString other = lang == QLatin1String("de") ? QStringLiteral("en") : QStringLiteral("de");
    data(item)->getLanguageData(lang)->label.clear();
    data(item)->getLanguageData(other)->label = QStringLiteral("Los");
    // Renders again after the label is cleared, so that the image kept for comparison shows a
    // button without text. Otherwise it could still show the label given by addButton.
    module->updateButtonImage(data(item));
    const QImage blank = module->renderedImage();
    item->setSelected(true);
    InspectorButton_text *t = text();
    QVERIFY(t->edit_button_label->isEnabled());
    QVERIFY(t->edit_button_label->text().isEmpty());
    const int steps = undoCount();
    QSignalSpy changes(t->propertiesManager, &WysiwygPropertiesManager::propertiesChanged);
    QTest::keyClicks(t->edit_button_label, QStringLiteral("WWW"));
    // One change is announced for each typed character, so three letters give three signals.
    QCOMPARE(changes.count(), 3);
    // Just an increase is asked for, so the test does not depend on how many undo steps the three
    // keys make.
    QVERIFY(undoCount() > steps);
    QCOMPARE(data(item)->getLanguageData(lang)->label, QStringLiteral("WWW"));
    QCOMPARE(data(item)->getLanguageData(other)->label, QStringLiteral("Los"));
    // Waits in the event loop for a while and checks repeatedly, so the test also holds when the
    // picture is redrawn some time after the key press.
    QTRY_VERIFY(module->renderedImage() != blank);
    QTest::keyClicks(t->edit_tooltip, QStringLiteral("Tip"));
    QCOMPARE(data(item)->getLanguageData(lang)->toolip, QStringLiteral("Tip"));
    QVERIFY(data(item)->getLanguageData(other)->toolip.isEmpty());
}

void TestInspectorButton::forcedVectorText()
{
    WysiwygComponent *item = addButton(QPoint(10, 10));
    // These settings belong to the one application instance and outlive this test, so the flag
    // must not be left on; it is set back to false below.
    FlashVectorisationSettings &settings = ApplicationSettings::instance()->flash_vectorisation_settings;
    settings.forceVectorisation = true;
    item->setSelected(true);
    // isHidden() tells whether the box itself was hidden, while isVisible() would also depend on
    // the parents being shown.
    QVERIFY(text()->cb_text_vectorization->isHidden());
    // The button is deselected and selected again so that the sheet is bound anew and takes up the
    // changed setting.
    item->setSelected(false);
    settings.forceVectorisation = false;
    item->setSelected(true);
    QVERIFY(!text()->cb_text_vectorization->isHidden());
    QTest::keyClick(text()->cb_text_vectorization, Qt::Key_Space);
    QVERIFY(data(item)->text_vector);
}

// Builds one sheet under each language and compares the icons. The language has to be set before a
// sheet is constructed, since the icon is expected to follow the language in force at that moment.
// The French sheet changes the bold icon only; italic keeps the English picture.
void TestInspectorButton::frenchBoldIcon()
{
    const QString previous = Translations::currentLanguage();
    Translations::setCurrentLanguage(QStringLiteral("fr"));
    InspectorButton_text french;
    Translations::setCurrentLanguage(QStringLiteral("en"));
    InspectorButton_text english;
    // Done before the comparisons, because a failed one leaves the function and would otherwise
    // leave the language changed for later tests. An empty previous language is replaced by
    // English.
    Translations::setCurrentLanguage(previous.isEmpty() ? QStringLiteral("en") : previous);
    QCOMPARE(iconImage(french.bt_bold->icon()), iconImage(QIcon(QStringLiteral(":/text/bold_fr.png"))));
    QCOMPARE(iconImage(english.bt_bold->icon()), iconImage(QIcon(QStringLiteral(":/text/bold_en.png"))));
    QCOMPARE(iconImage(french.bt_italic->icon()), iconImage(QIcon(QStringLiteral(":/text/italic_en.png"))));
}

// Checks that the link sheet shows and stores the button's link, and that what it adds for a
// button goes away when an image or a colour zone is selected. The three components are inserted
// first and the selection is cleared, so that the binding starts from a known state.
void TestInspectorButton::linkSheet()
{
    WysiwygComponent *button = addButton(QPoint(10, 10), [](VrenkDataButton &b) {
        b.graphic_props.link.setExternalUrl(QStringLiteral("http://example.com/"));
    });
    const std::unique_ptr<VrenkDataGeneric> image = savedComponent(
        QStringLiteral("VrenkDataImage"), QStringLiteral(R"(<geometry><size width="40" height="40"/></geometry>)"));
    WysiwygComponent *imageItem = site.scene()->insertComponent(image.get(), QStringLiteral("add"), nullptr, false);
    const std::unique_ptr<VrenkDataGeneric> plain =
        savedComponent(QStringLiteral("VrenkDataColorZone"), savedGeometry(QPoint(300, 300), QSize(40, 40)));
    WysiwygComponent *zoneItem = site.scene()->insertComponent(plain.get(), QStringLiteral("add"), nullptr, false);
    site.scene()->clearSelection();

    auto *links = sheet<InspectorHyperlink>("InspectorHyperlink");
    QVERIFY(links);
    auto *notice = links->linkWidget()->findChild<QLabel *>(QStringLiteral("label_link_to_market_card_about_special_char"));
    QVERIFY(notice);
    auto *types = links->linkWidget()->findChild<QComboBox *>(QStringLiteral("cb_type_link"));
    QVERIFY(types);

    // 0x6F is 111. The expected 239 is 0xEF, the same bits with 0x80 added, so binding a button
    // extends the allowed types and does not replace them.
    links->setAllowedLinkTypes(0x6F);
    button->setSelected(true);
    QCOMPARE(links->linkWidget()->getAllowedLinkTypes(), 239);
    QVERIFY(!notice->isHidden());
    QVERIFY(types->findText(QStringLiteral("Link to the shopping cart")) >= 0);
    const QString shown = data(button)->graphic_props.link.toString(QStringLiteral("l"));
    HyperLink inWidget = links->linkWidget()->value();
    QCOMPARE(inWidget.toString(QStringLiteral("l")), shown);

    HyperLink edited;
    edited.setExternalUrl(QStringLiteral("http://example.org/other"));
    // Emitting the widget's signal takes the place of an edit by hand. The new link travels as
    // text and has to arrive in the button's data, from where one undo brings back the link shown
    // before.
    emit links->linkWidget()->valueXmlChanged(edited.toString(QStringLiteral("dump"), true));
    QCOMPARE(data(button)->graphic_props.link.toString(QStringLiteral("l")), edited.toString(QStringLiteral("l")));
    site.scene()->undoStack.undo();
    QCOMPARE(data(button)->graphic_props.link.toString(QStringLiteral("l")), shown);

    // The button is selected again in each round so that the notice is showing before the other
    // component is chosen. Without that, the second round could pass because the notice was still
    // hidden from the first.
    for (WysiwygComponent *other : {imageItem, zoneItem}) {
        site.scene()->clearSelection();
        button->setSelected(true);
        QVERIFY(!notice->isHidden());
        site.scene()->clearSelection();
        other->setSelected(true);
        QVERIFY2(notice->isHidden(), other->getComponentData()->className().toLatin1().constData());
    }
}

// Binds the button sheets by hand to a text component and checks that operating the button widgets
// adds nothing to the undo stack. The cast of the snapshot is checked first, since it is null if
// the snapshot is of an unrelated type.
void TestInspectorButton::otherKind()
{
    const std::unique_ptr<VrenkDataGeneric> plain = savedComponent(
        QStringLiteral("VrenkDataText"), QStringLiteral(R"(<geometry><size width="50" height="50"/></geometry>)"));
    WysiwygComponent *textItem = site.scene()->insertComponent(plain.get(), QStringLiteral("add"), nullptr, false);
    auto *snapshot = dynamic_cast<VrenkDataGeneric *>(textItem->getModule()->getDataSnapshot());
    QVERIFY(snapshot);
    QCOMPARE(snapshot->className(), QStringLiteral("VrenkDataText"));
    const int steps = undoCount();
    for (WysiwygInspectorSheet *s : {static_cast<WysiwygInspectorSheet *>(general()),
                                     static_cast<WysiwygInspectorSheet *>(text())}) {
        // Follows the order clear, bind, set, and hands both sheets the same snapshot, so that the
        // result of the last key press can be read from it.
        s->clear();
        s->bindModule(textItem->getModule());
        s->setModule(snapshot, textItem->getModule());
    }
    QTest::keyClick(general()->cb_shadow, Qt::Key_Space);
    general()->cb_button_shape->setFocus();
    QTest::keyClick(general()->cb_button_shape, Qt::Key_Down);
    QTest::keyClicks(text()->edit_button_label, QStringLiteral("x"));
    QCOMPARE(undoCount(), steps);
    // Only the vector text box is bound for another kind.
    QTest::keyClick(text()->cb_text_vectorization, Qt::Key_Space);
    // The value is looked up in the snapshot given to setModule, not in the component in the
    // scene.
    QVERIFY(snapshot->text_vector);
}

// Saves a picture of each sheet in the temporary folder and prints the path, so that the layout
// can be looked at. Nothing is compared, so the test fails only if a picture cannot be made or
// saved. The files are named after the sheet classes, so a later run replaces them.
void TestInspectorButton::grabSheets()
{
    WysiwygComponent *item = addButton(QPoint(10, 10));
    item->setSelected(true);
    for (WysiwygInspectorSheet *s : {static_cast<WysiwygInspectorSheet *>(general()),
                                     static_cast<WysiwygInspectorSheet *>(text())}) {
        // Uses the height the sheet asks for, so the picture shows it at the size sheetsOfTheView
        // checks, 445 or 380 pixels high.
        s->resize(220, s->getPreferredHeight());
        const QImage picture = s->grab().toImage();
        QVERIFY(!picture.isNull());
        const QString out = QDir::temp().filePath(s->metaObject()->className() + QStringLiteral(".png"));
        QVERIFY(picture.save(out));
        qInfo("%s", qPrintable(out));
    }
}

QV_TEST_MAIN(TestInspectorButton)
#include "tst_InspectorButton.moc"
