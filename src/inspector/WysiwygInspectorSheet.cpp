/*
 * Ties a sheet's widgets to the data snapshots of the selected modules for as long as those
 * snapshots can be used. bindModule() records each module with its snapshot and watches for its
 * destruction. The tie ends in clear() or moduleDestroyed(), and both pass the snapshot to the
 * virtual forgetSnapshot(), where a subclass drops its own pointers. The view and the inspector
 * are reached through the scene, so both are null without one.
 */
#include "inspector/WysiwygInspectorSheet.h"

#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"
#include "inspector/PickerImageWidget.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"

#include <QComboBox>
#include <QSpinBox>

WysiwygInspectorSheet::WysiwygInspectorSheet(QWidget *parent)
    : QWidget(parent)
    , propertiesManager(new WysiwygPropertiesManager(this))
{
}

WysiwygInspectorSheet::~WysiwygInspectorSheet() = default;

bool WysiwygInspectorSheet::processKeySequence(const QKeySequence &)
{
    return false;
}

QString WysiwygInspectorSheet::getIconName() const
{
    return QStringLiteral("Background.png");
}

int WysiwygInspectorSheet::getPreferredHeight() const
{
    return 380;
}

WysiwygView *WysiwygInspectorSheet::getView() const
{
    return scene ? scene->getView() : nullptr;
}

WysiwygInspector *WysiwygInspectorSheet::getInspector() const
{
    WysiwygView *view = getView();
    return view ? view->getInspector() : nullptr;
}

void WysiwygInspectorSheet::setScene(WysiwygScene *newScene)
{
    scene = newScene;
    propertiesManager->setScene(newScene);
}

void WysiwygInspectorSheet::clear()
{
    propertiesManager->clear();
    boundData = nullptr;
    // Unbound snapshots may be deleted without notice from now on.
    for (auto it = snapshotsOfModules.cbegin(); it != snapshotsOfModules.cend(); ++it) {
        // A module that outlives the binding must no longer call back into this sheet. The map is
        // emptied only after the loop, since the iterator walks it.
        disconnect(it.key(), &QObject::destroyed, this, &WysiwygInspectorSheet::moduleDestroyed);
        if (it.value())
            forgetSnapshot(it.value());
    }
    snapshotsOfModules.clear();
}

void WysiwygInspectorSheet::bindModule(WysiwygModuleGeneric *module)
{
    propertiesManager->addModule(module);
    if (module) {
        // Binding the same module again replaces its snapshot, and the unique connection keeps
        // moduleDestroyed() from running twice.
        snapshotsOfModules.insert(module, module->getDataSnapshot());
        connect(module, &QObject::destroyed, this, &WysiwygInspectorSheet::moduleDestroyed, Qt::UniqueConnection);
    }
    // Dialogs of the pickers open over the canvas view.
    WysiwygView *view = getView();
    const QList<PickerImageWidget *> imagePickers = findChildren<PickerImageWidget *>();
    for (PickerImageWidget *picker : imagePickers)
        picker->setDialogParent(view);
    const QList<ColorControlPicker *> colorPickers = findChildren<ColorControlPicker *>();
    for (ColorControlPicker *picker : colorPickers)
        picker->setPopupParent(view);
}

// The signal comes from the QObject destructor, when the derived part is already gone, so the
// pointer serves only as a map key. An unknown module yields null and is ignored.
void WysiwygInspectorSheet::moduleDestroyed(QObject *module)
{
    ComponentDataBase *snapshot = snapshotsOfModules.take(module);
    if (snapshot)
        forgetSnapshot(snapshot);
}

void WysiwygInspectorSheet::forgetSnapshot(ComponentDataBase *snapshot)
{
    if (boundData == snapshot)
        boundData = nullptr;
}

// Disabling also empties the text, so a field that applies to no single component shows no
// misleading number.
void WysiwygInspectorSheet::enableSpinBox(QSpinBox *spinBox, bool enabled)
{
    if (!spinBox)
        return;
    if (enabled) {
        spinBox->setEnabled(true);
        return;
    }
    spinBox->clear();
    spinBox->setEnabled(false);
}

// Shows a value without triggering the handlers that treat a change as a user's edit.
void WysiwygInspectorSheet::changeSpinBoxValue(QSpinBox *spinBox, int value)
{
    if (!spinBox)
        return;
    const bool blocked = spinBox->blockSignals(true);
    spinBox->setValue(value);
    spinBox->blockSignals(blocked);
}

// The end is included only when a step lands on it: 8 to 13 by 2 adds 8, 10 and 12. The step must
// be positive for the loop to end; a start above the end adds nothing.
void WysiwygInspectorSheet::appendValues(QComboBox *combo, int from, int to, int step)
{
    for (int value = from; value <= to; value += step)
        combo->addItem(QString::number(value), value);
}
