/*
 * Builds the sheet that edits a menu's look and ties its widgets to the menu data. The constructor
 * fills combos and icons through a form object that lives only for that call, and setModule()
 * later finds the widgets again by object name. It hands them, with addresses inside the snapshot,
 * to the properties manager; these bindings are the only link between widgets and data here, with
 * no change handlers. The root level and the submenu level go through one loop driven by a table.
 */
#include "components/dynmenu/InspectorDynMenu_design.h"

#include "components/dynmenu/VrenkDataDynMenu.h"
#include "components/dynmenu/VrenkModuleDynMenu.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "util/Translations.h"
#include "widgets/WidgetHelpers.h"
#include "ui_inspect_dynmenu_design.h"

#include <QCoreApplication>
#include <QIcon>

namespace {

// Keeps index and pixel value equal in a combo that starts empty: the first entry stands for 0 and
// entry 3 is "3 px" with value 3. setModule() binds this combo by index, so an extra entry or a
// different start would shift the stored size.
void fillCornerSizes(QComboBox *combo, const QString &none)
{
    combo->addItem(none, 0);
    for (int i = 1; i <= 10; ++i)
        combo->addItem(QStringLiteral("%1 px").arg(i), i);
}

// The family name is both the shown text and the item data, which suits the binding by text in
// setModule().
void fillFamilies(QComboBox *combo, const QStringList &families)
{
    for (const QString &family : families)
        combo->addItem(family, family);
}

}

InspectorDynMenu_design::InspectorDynMenu_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_dynmenu_designClass form;
    form.setupUi(this);

    const QStringList families = TextStyle::availableFamilies();
    // Reuses the translation of a dialog button's text. The ampersand marks a keyboard mnemonic
    // there and would show as a plain character in a combo, so "&No" becomes "No".
    const QString none = QCoreApplication::translate("QDialogButtonBox", "&No").remove(QLatin1Char('&'));
    fillCornerSizes(form.cb_menu_corner_size_1, none);
    fillCornerSizes(form.cb_menu_corner_size_2, none);
    fillFamilies(form.comboFont_1, families);
    TextStyle::fillFontSizeCombo(form.comboSize_1);
    fillFamilies(form.comboFont_2, families);
    TextStyle::fillFontSizeCombo(form.comboSize_2);

    // The icons show a letter that depends on the language. French gets bold_fr.png, and every
    // other language falls back to bold_en.png.
    const QString suffix = Translations::currentLanguage() == QLatin1String("fr") ? QStringLiteral("_fr.png")
                                                                                   : QStringLiteral("_en.png");
    const QIcon bold(QStringLiteral(":/text/bold") + suffix);
    const QIcon underline(QStringLiteral(":/text/underline") + suffix);
    form.bt_bold_1->setIcon(bold);
    form.bt_bold_2->setIcon(bold);
    form.bt_underline_1->setIcon(underline);
    form.bt_underline_2->setIcon(underline);

    // No menu is chosen while the sheet is being built, so both gradient pickers start on null
    // pointers. setModule() binds the real gradients.
    form.gradient_bg_menu_1->setValuePtr(nullptr, nullptr);
    form.gradient_bg_menu_2->setValuePtr(nullptr, nullptr);

    // Must follow setupUi(), which creates the group boxes. The search is recursive, so nested
    // boxes get the font too.
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorDynMenu_design::~InspectorDynMenu_design() = default;

QString InspectorDynMenu_design::getIconName() const
{
    return QStringLiteral("dynmenu_design.png");
}

bool InspectorDynMenu_design::acceptsMultipleSelection() const
{
    return true;
}

int InspectorDynMenu_design::getPreferredHeight() const
{
    return 445;
}

// Looks a widget up by object name and type, and gives null when no descendant matches both.
// Renaming a widget in the form still compiles but breaks the lookup in setModule().
template <typename T>
static T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Binds nothing unless both the module and the snapshot are of the dynamic menu kind. The module
// serves only as a type check; the edited values lie in the snapshot, so the addresses passed on
// are valid only while it lives.
void InspectorDynMenu_design::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    auto *menu = dynamic_cast<VrenkDataDynMenu *>(snapshot);
    if (!qobject_cast<VrenkModuleDynMenu *>(module) || !menu)
        return;
    MenuGraphics &graphics = menu->menu_graphics;
    WysiwygPropertiesManager *manager = propertiesManager;
    // Filled by position below. The names all have the same type, so two swapped strings would
    // compile and bind the wrong widget; keep the member order and both rows in step.
    struct Level {
        MenuLevelStyle *style;
        const char *font, *size, *align, *bold, *italic, *underline, *color, *gradient, *over, *overText, *overBg,
            *overUnderline, *corner;
        GradientValue *gradientValue;
        int *cornerSize;
    };
    const Level levels[2] = {
        {&graphics.root_style, "comboFont_1", "comboSize_1", "group_text_align_1", "bt_bold_1", "bt_italic_1",
         "bt_underline_1", "bt_text_color_1", "gradient_bg_menu_1", "cb_over_style_box_1", "bt_over_text_color_1",
         "bt_over_bg_color_1", "cb_over_text_underlined_1", "cb_menu_corner_size_1", &graphics.gradient_bg_main_menu,
         &graphics.main_menu_corner_size},
        {&graphics.submenu_style, "comboFont_2", "comboSize_2", "group_text_align_2", "bt_bold_2", "bt_italic_2",
         "bt_underline_2", "bt_text_color_2", "gradient_bg_menu_2", "cb_over_style_box_2", "bt_over_text_color_2",
         "bt_over_bg_color_2", "cb_over_text_underlined_2", "cb_menu_corner_size_2", &graphics.gradient_bg_sub_menu,
         &graphics.sub_menu_corner_size},
    };
    for (int i = 0; i < 2; ++i) {
        const Level &level = levels[i];
        // Only the text style and the over style of a level have controls here; active_style is
        // not bound.
        TextStyle &text = level.style->text_style;
        HyperlinkStyle &over = level.style->over_style;
        manager->bindComboBoxText(child<QComboBox>(this, level.font), text.familyField());
        manager->bindComboBoxIndex(child<QComboBox>(this, level.size), text.sizeField());
        manager->bindIntValue(child<QWidget>(this, level.align), text.alignmentField());
        manager->bindCheckButton(child<QAbstractButton>(this, level.bold), text.boldField());
        manager->bindCheckButton(child<QAbstractButton>(this, level.italic), text.italicField());
        manager->bindCheckButton(child<QAbstractButton>(this, level.underline), text.underlineField());
        // Takes the address of what color() refers to, so the accessor has to keep returning a
        // reference rather than a value.
        manager->bindColor(child<QWidget>(this, level.color), &text.color());
        manager->bindXmlValue(child<QWidget>(this, level.gradient), level.gradientValue);
        manager->bindGroupBox(child<QGroupBox>(this, level.over), over.enabledField());
        manager->bindColor(child<QWidget>(this, level.overText), &over.textColor());
        manager->bindColor(child<QWidget>(this, level.overBg), &over.backgroundColor());
        manager->bindCheckBox(child<QCheckBox>(this, level.overUnderline), over.underlineField());
        manager->bindComboBoxIndex(child<QComboBox>(this, level.corner), level.cornerSize);
        // Some controls exist for one level only: the separator colour belongs to the root level,
        // the shadow to the submenu.
        if (i == 0) {
            manager->bindColor(child<QWidget>(this, "bt_separator_color_1"), &graphics.color_separator);
            manager->bindColor(child<QWidget>(this, "bt_menu_border_color_1"), &graphics.main_menu_border_color);
        } else {
            manager->bindColor(child<QWidget>(this, "bt_menu_border_color_2"), &graphics.sub_menu_border_color);
            manager->bindCheckBox(child<QCheckBox>(this, "cb_sub_menu_has_shadow"), &graphics.sub_menu_has_shadow);
        }
    }
    // Applies to the whole menu rather than to a level, hence outside the loop.
    manager->bindCheckBox(child<QCheckBox>(this, "cb_text_vectorization"), &menu->text_vector);
    child<QWidget>(this, "cb_text_vectorization")->setVisible(true);
}
