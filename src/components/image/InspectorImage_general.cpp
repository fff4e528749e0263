/*
 * Edits the general properties of an image: its pictures, border, opacity, effect, tooltip and GIF
 * switch. setModule binds the controls to fields of the snapshot through the properties manager,
 * which stores the edits; the tooltip is instead written by the sheet itself, per language. The
 * remaining slots keep the controls' availability in step with the stored values, so they must run
 * after the manager has stored them. They share the data pointer, which is null while no image is
 * bound.
 */
#include "components/image/InspectorImage_general.h"

#include "components/common/InspectorHyperlink.h"
#include "components/common/VrenkLinkWidget.h"
#include "components/image/VrenkDataImage.h"
#include "components/image/VrenkModuleImage.h"
#include "inspector/PickerImageWidget.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygInspectorGeometry.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/TransparencySlider.h"
#include "ui_inspect_image_general.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Each entry shows its value and carries it as item data, which is what gets stored.
void appendValues(QComboBox *combo, int from, int to, int step)
{
    // Both ends are included when the step reaches them: 15 to 50 by 5 gives eight entries.
    for (int value = from; value <= to; value += step)
        combo->addItem(QString::number(value), value);
}

} // namespace

InspectorImage_general::InspectorImage_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_image_generalClass form;
    form.setupUi(this);
    // The form object ends with this constructor, but the widgets it made are children of the
    // sheet, so the pointers copied here stay valid.
    bt_image_0 = form.bt_image_0;
    bt_image_1 = form.bt_image_1;
    edit_tooltip = form.edit_tooltip;
    cb_corner = form.cb_corner;
    cb_border_size = form.cb_border_size;
    cb_blur = form.cb_blur;
    bt_color_border = form.bt_color_border;
    cb_effect = form.cb_effect;
    slider_opacity = form.slider_opacity;
    cb_animated_gif = form.cb_animated_gif;

    // Honoured by the Mac style only.
    slider_opacity->setWidgetAttribute(Qt::WA_MacSmallSize);

    // Steps widen as the values grow, 33 entries in all. Row and value agree up to 10 and then
    // part: row 11 holds 15, so a row number must not be taken for a size.
    appendValues(cb_corner, 0, 10, 1);
    appendValues(cb_corner, 15, 50, 5);
    appendValues(cb_corner, 60, 190, 10);
    appendValues(cb_border_size, 0, 10, 1);
    appendValues(cb_border_size, 15, 45, 5);
    appendValues(cb_blur, 0, 20, 1);

    bt_color_border->setHasAlphaChoice(true);

    connect(bt_image_0, &PickerImageWidget::valueChanged, this, &InspectorImage_general::refreshGifCheckbox);
    // Queued: the properties manager, connected directly, stores the new value first.
    connect(cb_animated_gif, &QCheckBox::clicked, this, &InspectorImage_general::refreshWidgetWithAnimatedGif,
            Qt::QueuedConnection);
    // textChanged also fires when code sets the text, which is why setModule blocks signals while
    // it fills the field.
    connect(edit_tooltip, &QLineEdit::textChanged, this, &InspectorImage_general::onTooltipChanged);

    cb_effect->addItem(tr("None"), int(EffectNone));
    cb_effect->addItem(tr("Has shadow"), int(EffectShadow));
    cb_effect->addItem(tr("Reflect"), int(EffectReflection));
    // Queued for the same reason as the GIF box: onEffectChanged ignores its argument and reads
    // type_effect, which must already hold the new choice.
    connect(cb_effect, qOverload<int>(&QComboBox::activated), this, &InspectorImage_general::onEffectChanged,
            Qt::QueuedConnection);
}

InspectorImage_general::~InspectorImage_general() = default;

QString InspectorImage_general::getIconName() const
{
    return QStringLiteral("general_image.png");
}

bool InspectorImage_general::acceptsMultipleSelection() const
{
    return true;
}

int InspectorImage_general::getPreferredHeight() const
{
    return 395;
}

bool InspectorImage_general::isSingleSelection() const
{
    return propertiesManager->getModules().size() == 1;
}

// Slots that run later, including queued ones, then find null and return instead of reading a
// snapshot that is no longer this sheet's.
void InspectorImage_general::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    if (snapshot == data)
        data = nullptr;
}

void InspectorImage_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Cleared before the checks, so that a module or snapshot of another kind leaves the sheet
    // unbound and not tied to the previous image.
    data = nullptr;
    auto *imageModule = qobject_cast<VrenkModuleImage *>(module);
    auto *image = dynamic_cast<VrenkDataImage *>(snapshot);
    if (!imageModule || !image)
        return;
    if (WysiwygInspector *inspector = getInspector()) {
        if (auto *links = qobject_cast<InspectorHyperlink *>(inspector->getSheet(QStringLiteral("InspectorHyperlink"))))
            links->setAllowedLinkTypes(239);
    }
    data = image;
    // Remembered for onTooltipChanged, which must write to the same language whose text is shown
    // here.
    lang = imageModule->getCurrentLangCode();
    VrenkLanguageDataImage *language = data->getLanguageData(lang);

    propertiesManager->bindCheckBox(cb_animated_gif, &data->has_animated_gif);
    propertiesManager->bindComboBoxIndex(cb_effect, &data->type_effect);
    propertiesManager->bindComboBoxIndex(cb_corner, &data->background.corner_size);
    propertiesManager->bindComboBoxIndex(cb_border_size, &data->background.border_size);
    propertiesManager->bindColor(bt_color_border, &data->background.border_color);
    propertiesManager->bindComboBoxIndex(cb_blur, &data->background.border_blur);
    propertiesManager->bindIntValue(slider_opacity, &data->roll_over.opacity);

    bt_image_0->disableRemove();
    propertiesManager->bindXmlValue(bt_image_0, &data->roll_over.img);
    propertiesManager->bindSingleSelectionWidget(bt_image_0);
    propertiesManager->bindXmlValue(bt_image_1, &data->roll_over.img_over);
    propertiesManager->bindSingleSelectionWidget(bt_image_1);

    // Without the block, filling the field would run onTooltipChanged and report a property change
    // that the user never made. The former state is put back afterwards, and a missing language
    // record shows as an empty field.
    const bool blocked = edit_tooltip->blockSignals(true);
    edit_tooltip->setText(language ? language->tooltip : QString());
    edit_tooltip->blockSignals(blocked);
    propertiesManager->bindSingleSelectionWidget(edit_tooltip);

    // The 0 is a filler. These calls bring the controls in line with the newly bound image, whose
    // predecessor may have left some of them disabled.
    onEffectChanged(0);
    refreshGifCheckbox();
}

void InspectorImage_general::onEffectChanged(int)
{
    if (!data)
        return;
    // Blur is locked just for a single image that has an effect. One image with a shadow disables
    // the box; with two selected it stays enabled, because data describes one of them only.
    cb_blur->setEnabled(!(isSingleSelection() && data->type_effect != EffectNone));
}

void InspectorImage_general::refreshGifCheckbox()
{
    if (!data)
        return;
    // The choice is offered for one selected GIF; the call below then covers the other controls
    // whether or not the box is shown.
    cb_animated_gif->setVisible(isSingleSelection() && data->isGifImage());
    refreshWidgetWithAnimatedGif();
}

void InspectorImage_general::refreshWidgetWithAnimatedGif()
{
    // Stays true, leaving everything enabled, unless the one selected image is a GIF marked as
    // animated. No bound image or a multiple selection therefore unlocks the controls.
    bool flag = true;
    if (data && isSingleSelection() && data->isGifImage())
        flag = !data->has_animated_gif;
    bt_image_1->setEnabled(flag);
    cb_corner->setEnabled(flag);
    cb_border_size->setEnabled(flag);
    bt_color_border->setEnabled(flag);
    slider_opacity->setEnabled(flag);
    cb_effect->setEnabled(flag);
    // Blur is not switched by the flag; its state is worked out again from the effect.
    onEffectChanged(0);
    // Rotation belongs to another sheet, which may be absent, and is hidden there under the same
    // condition.
    if (WysiwygInspector *inspector = getInspector()) {
        if (auto *geometry = qobject_cast<WysiwygInspectorGeometry *>(inspector->getSheet(QStringLiteral("InspectorGeometry"))))
            geometry->setRotationVisible(flag);
    }
}

void InspectorImage_general::onTooltipChanged(const QString &text)
{
    if (!data)
        return;
    if (VrenkLanguageDataImage *language = data->getLanguageData(lang))
        language->tooltip = text;
    // The field's text was not bound to a stored value in setModule, so the manager has to be told
    // of the edit here.
    propertiesManager->notifyPropertyChanged();
}
