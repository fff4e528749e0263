/*
 * Builds the sheet from its form and connects the widgets to the background record of the selected
 * components. The constructor prepares the widgets and their choices; setModule then hands the
 * properties manager the fields of one component, and can be repeated for further ones. The box
 * that switches between the two pages is not bound to a field, so setModule sets it by hand.
 */
#include "components/common/InspectorBackground.h"

#include "components/common/VrenkDataGeneric.h"
#include "components/common/VrenkModuleGeneric.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/PickerGradientWidget.h"
#include "inspector/PickerImageWidget.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/TransparencySlider.h"
#include "widgets/WidgetHelpers.h"
#include "ui_InspectorBackground.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStackedWidget>

InspectorBackground::InspectorBackground(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_backgroundClass form;
    form.setupUi(this);
    // The form object is a local that merely points to the widgets, which setupUi made children of
    // this sheet, so the pointers are copied to members before it goes out of scope.
    groupBox = form.groupBox;
    cbBackground = form.cbBackground;
    swBackground = form.swBackground;
    wDegradeColor = form.wDegradeColor;
    gradient_bg_box = form.gradient_bg_box;
    wImage = form.wImage;
    bt_image_background = form.bt_image_background;
    groupBox_2 = form.groupBox_2;
    label = form.label;
    cb_corner = form.cb_corner;
    label_2 = form.label_2;
    cb_border_size = form.cb_border_size;
    label_3 = form.label_3;
    cb_blur = form.cb_blur;
    bt_color_border = form.bt_color_border;
    cb_shadow = form.cb_shadow;
    slider_opacity = form.slider_opacity;

    slider_opacity->setWidgetAttribute(Qt::WA_MacSmallSize);

    // The steps are finer for small corners, and the three ranges do not overlap, so no size is
    // offered twice.
    appendValues(cb_corner, 0, 10, 1);
    appendValues(cb_corner, 15, 50, 5);
    appendValues(cb_corner, 60, 190, 10);
    appendValues(cb_border_size, 0, 10, 1);
    appendValues(cb_border_size, 15, 45, 5);
    appendValues(cb_blur, 0, 20, 1);

    bt_color_border->setHasAlphaChoice(true);
    // The picker keeps a gradient of its own; bindings exchange it as XML text.
    gradient_bg_box->setValuePtr(nullptr, nullptr, nullptr, nullptr);
    // Called directly because a combo box signals only when its index changes, and the stack needs
    // a defined page from the start.
    on_cbBackground_currentIndexChanged(0);

    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorBackground::~InspectorBackground() = default;

QString InspectorBackground::getIconName() const
{
    return QStringLiteral("background.png");
}

bool InspectorBackground::acceptsMultipleSelection() const
{
    return true;
}

void InspectorBackground::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Both the module and its snapshot must be of the generic kind; otherwise nothing is bound by
    // this call.
    if (!qobject_cast<VrenkModuleGeneric *>(module))
        return;
    auto *data = dynamic_cast<VrenkDataGeneric *>(snapshot);
    if (!data)
        return;
    // A reference, so the addresses passed below belong to the snapshot itself and not to a copy.
    ComponentBackground &background = data->background;
    propertiesManager->bindCheckBox(cb_shadow, &background.has_shadow);
    propertiesManager->bindComboBoxIndex(cb_corner, &background.corner_size);
    propertiesManager->bindComboBoxIndex(cb_border_size, &background.border_size);
    propertiesManager->bindColor(bt_color_border, &background.border_color);
    propertiesManager->bindComboBoxIndex(cb_blur, &background.border_blur);
    propertiesManager->bindIntValue(slider_opacity, &background.m_opacity);
    propertiesManager->bindXmlValue(gradient_bg_box, &background.gradient);
    propertiesManager->bindXmlValue(bt_image_background, &background.bg_image);
    propertiesManager->bindSingleSelectionWidget(bt_image_background);

    // The page follows the first component only; later ones share its page.
    if (propertiesManager->getModules().size() == 1)
        cbBackground->setCurrentIndex(background.bg_image.isSet() ? 1 : 0);
}

// Qt connects this slot by its name during setupUi, so renaming it or the form's combo box breaks
// the connection without a compile error.
void InspectorBackground::on_cbBackground_currentIndexChanged(int index)
{
    swBackground->setCurrentIndex(index);
}
