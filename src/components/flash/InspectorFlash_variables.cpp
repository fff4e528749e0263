/*
 * Edits the variables handed to a Flash movie and its full screen choice. The variables editor
 * works directly on the snapshot's list through a pointer, while the check box goes through the
 * properties manager. That pointer is cleared before each new binding and again when a snapshot is
 * forgotten.
 */
#include "components/flash/InspectorFlash_variables.h"

#include "components/flash/VrenkDataFlash.h"
#include "components/flash/VrenkModuleFlash.h"
#include "components/media/UIFlashVariablesEditor.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "ui_InspectorFlash_variables.h"

#include <QCheckBox>

InspectorFlash_variables::InspectorFlash_variables(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::InspectorFlash_variables form;
    form.setupUi(this);
    fveVarsEditor = form.fveVarsEditor;
    cb_fullscreen = form.cb_fullscreen;
    fveVarsEditor->setLabelText(tr("Optionnal flash variables"));
    // The variables list is not bound through the manager as the check box is, so the editor's own
    // signal has to report its changes.
    connect(fveVarsEditor, &UIFlashVariablesEditor::notifyPropertyChanged, propertiesManager,
            &WysiwygPropertiesManager::notifyPropertyChanged);
}

InspectorFlash_variables::~InspectorFlash_variables() = default;

QString InspectorFlash_variables::getIconName() const
{
    return QStringLiteral("inspect_flash_variables.png");
}

bool InspectorFlash_variables::acceptsMultipleSelection() const
{
    return false;
}

int InspectorFlash_variables::getPreferredHeight() const
{
    return 500;
}

void InspectorFlash_variables::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // The editor writes into the list it holds: it never keeps one past its binding.
    fveVarsEditor->setVariables(nullptr);
    // With data of another kind the sheet stops here and the editor stays without a list.
    auto *flash = dynamic_cast<VrenkDataFlash *>(snapshot);
    if (!qobject_cast<VrenkModuleFlash *>(module) || !flash)
        return;
    fveVarsEditor->setVariables(&flash->flash_vars);
    propertiesManager->bindCheckBox(cb_fullscreen, &flash->use_fullscreen);
}

void InspectorFlash_variables::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    // The list lives inside the snapshot, so the editor must let go of it before the snapshot
    // disappears.
    fveVarsEditor->setVariables(nullptr);
}
