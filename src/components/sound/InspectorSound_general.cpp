/*
 * Lets the user choose a sound's source, autoplay, looping and starting volume. The constructor
 * fills the volume list, and setModule() binds the four controls to the sound's settings, so no
 * slot here has to copy values.
 */
#include "components/sound/InspectorSound_general.h"

#include "components/common/VrenkLinkWidget.h"
#include "components/sound/VrenkDataSound.h"
#include "components/sound/VrenkModuleSound.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "ui_inspect_sound_general.h"

InspectorSound_general::InspectorSound_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_sound_generalClass form;
    form.setupUi(this);
    // The form object is local, so the pointers needed later are copied out of it; the widgets
    // themselves belong to the sheet and stay.
    link_widget = form.link_widget;
    option_play_at_startup = form.option_play_at_startup;
    option_loop_play = form.option_loop_play;
    cb_default_volume = form.cb_default_volume;
    // No link, a file of the project or an address.
    link_widget->setAllowedLinkTypes(9);
    // Inside the inspector the files cannot be dragged out onto the page.
    link_widget->setInspector(qobject_cast<WysiwygInspector *>(parent));
    // The items carry the percentage, which is what the field stores.
    for (int volume = 0; volume <= 100; volume += 5)
        cb_default_volume->addItem(QStringLiteral("%1%").arg(volume), volume);
}

InspectorSound_general::~InspectorSound_general() = default;

QString InspectorSound_general::getIconName() const
{
    return QStringLiteral("inspect_sound_general.png");
}

bool InspectorSound_general::acceptsMultipleSelection() const
{
    return true;
}

int InspectorSound_general::getPreferredHeight() const
{
    return 480;
}

void InspectorSound_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Runs before the check, so the link types are rebuilt for data of another kind too, and
    // before the binding that connects the link widget to the file.
    link_widget->buildLinkTypeList();
    auto *sound = dynamic_cast<VrenkDataSound *>(snapshot);
    if (!qobject_cast<VrenkModuleSound *>(module) || !sound)
        return;
    SoundSettings &settings = sound->data;
    // From here on the controls work on the settings inside the snapshot, not on a copy held by
    // the sheet.
    propertiesManager->bindXmlValue(link_widget, &settings.file);
    propertiesManager->bindCheckBox(option_play_at_startup, &settings.option_autoplay);
    propertiesManager->bindCheckBox(option_loop_play, &settings.option_loop);
    propertiesManager->bindComboBoxIndex(cb_default_volume, &settings.default_volume);
}
