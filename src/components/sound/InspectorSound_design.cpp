/*
 * Ties the controls of a sheet to the look of a sound player's navigation bar: its visibility,
 * colours, button gradient and volume control. The controls are not kept as members; setModule()
 * finds them by object name on each call and binds them to fields inside the snapshot.
 */
#include "components/sound/InspectorSound_design.h"

#include "components/sound/VrenkDataSound.h"
#include "components/sound/VrenkModuleSound.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/WidgetHelpers.h"
#include "ui_inspect_sound_design.h"

#include <QCheckBox>
#include <QGroupBox>

InspectorSound_design::InspectorSound_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_sound_designClass form;
    // The form object can go when the constructor ends, because the widgets it creates belong to
    // the sheet.
    form.setupUi(this);
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorSound_design::~InspectorSound_design() = default;

QString InspectorSound_design::getIconName() const
{
    return QStringLiteral("general_button.png");
}

bool InspectorSound_design::acceptsMultipleSelection() const
{
    return true;
}

template <typename T>
static T *child(QObject *parent, const char *name)
{
    // Searches the whole tree below the parent. A name or type that does not match gives null, so
    // renaming a widget in the form needs the same change in setModule().
    return parent->findChild<T *>(QLatin1String(name));
}

void InspectorSound_design::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    auto *sound = dynamic_cast<VrenkDataSound *>(snapshot);
    if (!qobject_cast<VrenkModuleSound *>(module) || !sound)
        return;
    MediaPlayerOptions &bar = sound->data.navbar_graphic;
    WysiwygPropertiesManager *manager = propertiesManager;
    manager->bindGroupBox(child<QGroupBox>(this, "display_navbar"), &bar.is_visible);
    // The colour controls are looked up as plain QWidget, which matches whatever widget class the
    // form uses for them.
    manager->bindColor(child<QWidget>(this, "bt_button_text_color1"), &bar.main_col_icon);
    manager->bindColor(child<QWidget>(this, "bt_button_text_color2"), &bar.main_col_icon_over);
    manager->bindColor(child<QWidget>(this, "nav_bg_color1"), &bar.nav_bg_col_1);
    manager->bindColor(child<QWidget>(this, "nav_bg_color2"), &bar.nav_bg_col_2);
    manager->bindColor(child<QWidget>(this, "bt_color_progress_bar_cursor"), &bar.color_progress_cursor);
    manager->bindColor(child<QWidget>(this, "bt_nav_border_color"), &bar.nav_border_col);
    manager->bindColor(child<QWidget>(this, "bt_color_separator"), &bar.nav_col_separator);
    manager->bindCheckBox(child<QCheckBox>(this, "cb_display_button_gradient"), &bar.nav_display_button_gradient);
    manager->bindCheckBox(child<QCheckBox>(this, "cb_display_volume_control"), &bar.nav_display_vol_control);
}
