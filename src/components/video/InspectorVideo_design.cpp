/*
 * Lets the user set the colours and display options of the video player's navigation bar.
 * Selecting a component reaches setModule, which passes the bar settings of its snapshot to
 * bindNavbar. That function looks the controls up by object name instead of using members, which
 * lets the general video sheet share it.
 */
#include "components/video/InspectorVideo_design.h"

#include "components/video/VrenkDataVideo.h"
#include "components/video/VrenkModuleVideo.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/WidgetHelpers.h"
#include "ui_inspect_video_design.h"

#include <QCheckBox>
#include <QGroupBox>

InspectorVideo_design::InspectorVideo_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // The form object is needed only during setup: the widgets it creates become children of this
    // sheet and outlive it.
    Ui::inspect_video_designClass form;
    form.setupUi(this);
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorVideo_design::~InspectorVideo_design() = default;

QString InspectorVideo_design::getIconName() const
{
    return QStringLiteral("general_button.png");
}

bool InspectorVideo_design::acceptsMultipleSelection() const
{
    return true;
}

int InspectorVideo_design::getPreferredHeight() const
{
    return 400;
}

// Binds nothing unless both the module and the snapshot belong to a video.
void InspectorVideo_design::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    auto *video = dynamic_cast<VrenkDataVideo *>(snapshot);
    if (!qobject_cast<VrenkModuleVideo *>(module) || !video)
        return;
    bindNavbar(propertiesManager, this, video->data.navbar_graphic);
}

// Searches all levels below the parent and returns null when no widget has both this name and this
// type.
template <typename T>
static T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The names must match those in the form of each sheet that calls this. Renaming a control there
// still compiles, but the lookup then yields null. The bar is taken by reference, so the bindings
// get the caller's own fields and not those of a copy.
void InspectorVideo_design::bindNavbar(WysiwygPropertiesManager *manager, QWidget *sheet, MediaPlayerOptions &bar)
{
    manager->bindGroupBox(child<QGroupBox>(sheet, "display_navbar"), &bar.is_visible);
    manager->bindColor(child<QWidget>(sheet, "bt_button_text_color1"), &bar.main_col_icon);
    manager->bindColor(child<QWidget>(sheet, "bt_button_text_color2"), &bar.main_col_icon_over);
    manager->bindColor(child<QWidget>(sheet, "nav_bg_color1"), &bar.nav_bg_col_1);
    manager->bindColor(child<QWidget>(sheet, "nav_bg_color2"), &bar.nav_bg_col_2);
    manager->bindColor(child<QWidget>(sheet, "bt_color_progress_bar_cursor"), &bar.color_progress_cursor);
    manager->bindColor(child<QWidget>(sheet, "bt_nav_border_color"), &bar.nav_border_col);
    manager->bindColor(child<QWidget>(sheet, "bt_color_separator"), &bar.nav_col_separator);
    manager->bindCheckBox(child<QCheckBox>(sheet, "cb_display_button_gradient"), &bar.nav_display_button_gradient);
    manager->bindCheckBox(child<QCheckBox>(sheet, "cb_display_volume_control"), &bar.nav_display_vol_control);
    manager->bindCheckBox(child<QCheckBox>(sheet, "show_navbar_automatically"), &bar.show_navbar_automatically);
}
