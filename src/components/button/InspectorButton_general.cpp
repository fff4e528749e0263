/*
 * Edits a button's shape and the looks of its normal, over and active states. The constructor
 * fills the lists; setModule then asks the registry for the selection's look, shows or hides the
 * picture widgets and binds each field to its widget. The corner setting depends on the shape, so
 * it is enabled or disabled both when a selection is bound and when the user picks another shape.
 */
#include "components/button/InspectorButton_general.h"

#include "components/button/VrenkModuleButton.h"
#include "components/common/ButtonProperties.h"
#include "components/common/ComponentKindRegistry.h"
#include "components/common/InspectorHyperlink.h"
#include "components/common/VrenkLinkWidget.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/WidgetHelpers.h"

#include <QIcon>

InspectorButton_general::InspectorButton_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setupUi(this);
    setFontPixelSize(tab_button, 11, false);
    // Kept so that the page can be added back under its own title once removed.
    tab_3->setWindowTitle(tab_button->tabText(tab_button->indexOf(tab_3)));

    // The shape number is kept as item data and differs from the position: the first entry carries
    // 3, the last one 4. Entries can be reordered as long as each keeps its number.
    cb_button_shape->addItem(QIcon(), tr("label_type_shape_round"), 3);
    cb_button_shape->addItem(QIcon(), tr("label_type_shape_rectangle"), 2);
    cb_button_shape->addItem(QIcon(), tr("label_type_shape_circle"), 1);
    cb_button_shape->addItem(QIcon(), tr("label_type_shape_rounded_rect"), 4);

    // Gives twenty entries, "5%" to "100%", with the bare number as item data. The three states
    // get the same list.
    for (int size = 5; size <= 100; size += 5) {
        const QString text = QStringLiteral("%1%").arg(size);
        state_normal_cb_size_picto->addItem(text, size);
        state_over_cb_size_picto->addItem(text, size);
        state_active_cb_size_picto->addItem(text, size);
    }

    state_normal_bt_color_text->setHasAlphaChoice(false);
    state_over_bt_color_text->setHasAlphaChoice(false);
    state_active_bt_color_text->setHasAlphaChoice(false);

    // The search covers group boxes at any depth, but finds them only after setupUi has created
    // them and while every page is still in the tab widget.
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);

    // The activated signal is sent when the user chooses an entry, not when the program sets one,
    // so setModule has to update the corner widgets itself.
    connect(cb_button_shape, qOverload<int>(&QComboBox::activated), this, &InspectorButton_general::onComboShapeChanged);

    for (int corner = 10; corner <= 100; corner += 10)
        cb_corner_button->addItem(QStringLiteral("%1 %").arg(corner), corner);
}

InspectorButton_general::~InspectorButton_general() = default;

QString InspectorButton_general::getIconName() const
{
    return QStringLiteral("general_button.png");
}

bool InspectorButton_general::acceptsMultipleSelection() const
{
    return true;
}

int InspectorButton_general::getPreferredHeight() const
{
    return 445;
}

void InspectorButton_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // The sheet is reused, so a new selection starts on the first page and not on the one last
    // left open.
    tab_button->setCurrentIndex(0);
    ComponentKindRegistry::ComponentButton face;
    // The look is dereferenced further down, so a selection that no registered callback claims has
    // to stop here.
    if (!ComponentKindRegistry::instance().componentButton(snapshot, module, face))
        return;
    // Both branches set the same widgets, because the previous selection may have left them in the
    // opposite state.
    if (face.pictures) {
        // A button of this kind may also link to the shop's cart.
        WysiwygInspector *inspector = getInspector();
        if (inspector && qobject_cast<VrenkModuleButton *>(module)) {
            // The hyperlink sheet is looked up by name; if it is missing or of another type, the
            // cast gives null and the link types stay as they are.
            if (auto *links = qobject_cast<InspectorHyperlink *>(inspector->getSheet(QStringLiteral("InspectorHyperlink"))))
                links->setAllowedLinkTypes(239);
        }
        state_normal_bt_bg_img->show();
        // The index is -1 while the page is removed; without this test a second selection with
        // pictures would add it again. The page goes back in as the last tab.
        if (tab_button->indexOf(tab_3) < 0)
            tab_button->addTab(tab_3, tab_3->windowTitle());
        groupBox_normal_picto->show();
        state_over_bt_bg_img->show();
        state_over_picto_personalized->show();
    } else {
        state_normal_bt_bg_img->hide();
        // Removing a tab does not delete its page, so tab_3 stays usable and can be added again
        // for a later selection.
        if (const int index = tab_button->indexOf(tab_3); index >= 0)
            tab_button->removeTab(index);
        groupBox_normal_picto->hide();
        state_over_bt_bg_img->hide();
        state_over_picto_personalized->hide();
    }

    // From here on the widgets are tied to fields inside the snapshot's own look, not to a copy.
    ButtonProperties &look = *face.look;
    propertiesManager->bindComboBoxIndex(cb_button_shape, &look.but_shape_type);
    propertiesManager->bindCheckBox(cb_shadow, &look.has_shadow);
    propertiesManager->bindCheckBox(cb_3d_effect, &look.has_3d_effect);
    propertiesManager->bindComboBoxIndex(cb_corner_button, &look.corner);
    // Sets the corner widgets from the stored shape, before the user has touched the combo box.
    updateCornerEnabled(look.but_shape_type);

    ButtonStateProperties &normal = look.state_normal;
    propertiesManager->bindColor(state_normal_glow_color, &normal.gloss_color);
    propertiesManager->bindColor(state_normal_bt_bg_color, &normal.bg.color);
    propertiesManager->bindXmlValue(state_normal_bt_bg_img, &normal.bg.img);
    propertiesManager->bindXmlValue(state_normal_bt_picto, &normal.picto);
    propertiesManager->bindComboBoxIndex(state_normal_cb_size_picto, &normal.picto_percent_size);
    propertiesManager->bindColor(state_normal_bt_color_text, &normal.font_color);
    propertiesManager->bindCheckBox(state_normal_cb_has_shadow_text, &normal.font_shadow);
    propertiesManager->bindCheckBox(state_normal_cb_font_underlined, &normal.font_underline);

    // Unlike the normal state, this one has a switch for the whole state and one each for
    // background, picture and text, hence the group box bindings.
    ButtonStateProperties &over = look.state_over;
    propertiesManager->bindGroupBox(state_over_enabled, &look.enabled_over);
    propertiesManager->bindGroupBox(state_over_bg_personalized, &over.personalized_bg);
    propertiesManager->bindXmlValue(state_over_bt_bg_img, &over.bg.img);
    propertiesManager->bindColor(state_over_glow_color, &over.gloss_color);
    propertiesManager->bindColor(state_over_bt_bg_color, &over.bg.color);
    propertiesManager->bindGroupBox(state_over_picto_personalized, &over.personalized_picto);
    propertiesManager->bindComboBoxIndex(state_over_cb_size_picto, &over.picto_percent_size);
    propertiesManager->bindXmlValue(state_over_bt_picto, &over.picto);
    propertiesManager->bindGroupBox(state_over_text_personalized, &over.personalized_text);
    propertiesManager->bindColor(state_over_bt_color_text, &over.font_color);
    propertiesManager->bindCheckBox(state_over_cb_font_underlined, &over.font_underline);
    propertiesManager->bindCheckBox(state_over_cb_has_shadow_text, &over.font_shadow);

    // Binds the same set of fields as the over state. A field added to ButtonStateProperties needs
    // its binding in all three blocks.
    ButtonStateProperties &active = look.state_active;
    propertiesManager->bindGroupBox(state_active_enabled, &look.enabled_active);
    propertiesManager->bindGroupBox(state_active_bg_personalized, &active.personalized_bg);
    propertiesManager->bindColor(state_active_bt_bg_color, &active.bg.color);
    propertiesManager->bindColor(state_active_glow_color, &active.gloss_color);
    propertiesManager->bindXmlValue(state_active_bt_bg_img, &active.bg.img);
    propertiesManager->bindGroupBox(state_active_picto_personalized, &active.personalized_picto);
    propertiesManager->bindComboBoxIndex(state_active_cb_size_picto, &active.picto_percent_size);
    propertiesManager->bindXmlValue(state_active_bt_picto, &active.picto);
    propertiesManager->bindGroupBox(state_active_text_personalized, &active.personalized_text);
    propertiesManager->bindCheckBox(state_active_cb_has_shadow_text, &active.font_shadow);
    propertiesManager->bindCheckBox(state_active_cb_font_underlined, &active.font_underline);
    propertiesManager->bindColor(state_active_bt_color_text, &active.font_color);
}

void InspectorButton_general::onComboShapeChanged(int index)
{
    // Translates the position into the shape number: the fourth entry has index 3 but yields 4,
    // which enables the corner setting.
    updateCornerEnabled(cb_button_shape->itemData(index).toInt());
}

void InspectorButton_general::updateCornerEnabled(int shape)
{
    // The corner percentage applies to shape 4 only, the rounded rectangle. For another shape the
    // widgets are merely disabled, and the stored percentage is kept.
    const bool rounded = shape == 4;
    label_corner_button->setEnabled(rounded);
    cb_corner_button->setEnabled(rounded);
}
