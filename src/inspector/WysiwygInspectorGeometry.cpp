/*
 * Edits the position, size and rotation of the selected components through their data snapshots.
 * setModule() hands position, rotation and the ratio flag to the properties manager, while width
 * and height are written by onWidthChanged() and onHeightChanged() straight into geometryData,
 * followed by a notification. showGeometry() works the other way: it puts live values into the
 * fields with signals blocked, so nothing is written back. geometryData is the snapshot of the
 * latest setModule() call and must be dropped through forgetSnapshot() before that snapshot dies.
 */
#include "inspector/WysiwygInspectorGeometry.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "util/Translations.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/WheelSpinBox.h"
#include "widgets/WidgetHelpers.h"
#include "ui_WysiwygInspectorGeometry.h"

#include <QGroupBox>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <climits>

namespace {

void makeCompactSpinBox(QSpinBox *spinBox)
{
    spinBox->setAttribute(Qt::WA_MacSmallSize);
    setFontPixelSize(spinBox, 11);
}

// The side that keeps the reference's proportion for the given other side; without a
// usable reference the current value stays.
int proportionalSide(int given, int referenceGiven, int referenceOther, int current)
{
    // A side of zero would divide by zero or collapse the other side to nothing.
    if (referenceGiven <= 0 || referenceOther <= 0)
        return current;
    // The product of two ints can exceed 32 bits, so it is computed in 64. With a 200x100
    // reference, a given width of 300 yields 300 * 100 / 200 = 150; fractions are cut off.
    const qint64 side = qint64(given) * referenceOther / referenceGiven;
    return int(std::clamp<qint64>(side, INT_MIN, INT_MAX));
}

} // namespace

WysiwygInspectorGeometry::WysiwygInspectorGeometry(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // The form is a local that only holds pointers. The widgets belong to this sheet after
    // setupUi(), so the copies in the members stay valid once the form is gone.
    Ui::inspect_geometryClass form;
    form.setupUi(this);
    groupbox_rotation = form.groupbox_rotation;
    geo_rotation = form.geo_rotation;
    gb_button_rotation = form.gb_button_rotation;
    groupBox = form.groupBox;
    label_3 = form.label_3;
    geo_posx = form.geo_posx;
    label_4 = form.label_4;
    geo_posy = form.geo_posy;
    groupBox_2 = form.groupBox_2;
    label_width = form.label_width;
    geo_width = form.geo_width;
    label_height = form.label_height;
    geo_height = form.geo_height;
    geo_cb_keep_size_ratio = form.geo_cb_keep_size_ratio;
    widget_bt_original_size = form.widget_bt_original_size;
    bt_original_redim = form.bt_original_redim;

    makeCompactSpinBox(geo_posx);
    makeCompactSpinBox(geo_posy);
    makeCompactSpinBox(geo_width);
    makeCompactSpinBox(geo_height);
    geo_rotation->setAttribute(Qt::WA_MacSmallSize);

    auto *clockwise = new StylizedButton(this);
    connect(clockwise, &QAbstractButton::clicked, this, &WysiwygInspectorGeometry::onRotateClockwise);
    auto *anticlockwise = new StylizedButton(this);
    connect(anticlockwise, &QAbstractButton::clicked, this, &WysiwygInspectorGeometry::onRotateAnticlockwise);

    if (Translations::currentLanguage() == QLatin1String("fr"))
        label_width->setText(QStringLiteral("L:"));

    const QImage rotation(QStringLiteral(":/mini_icones/mini_rotation.png"));
    setEmbossedIcon(clockwise, QPixmap::fromImage(rotation));
    // A horizontal flip of the same picture serves the opposite direction.
    setEmbossedIcon(anticlockwise, QPixmap::fromImage(rotation.mirrored(true, false)));
    gb_button_rotation->addButton(anticlockwise);
    gb_button_rotation->addButton(clockwise);

    // Bold titles; the widgets inside keep a normal weight of their own.
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);

    bt_original_redim->hide();

    // Until setModule() supplies a snapshot, both handlers return without doing anything.
    connect(geo_width, &QSpinBox::valueChanged, this, &WysiwygInspectorGeometry::onWidthChanged);
    connect(geo_height, &QSpinBox::valueChanged, this, &WysiwygInspectorGeometry::onHeightChanged);
}

WysiwygInspectorGeometry::~WysiwygInspectorGeometry() = default;

QString WysiwygInspectorGeometry::getIconName() const
{
    return QStringLiteral("geometry.png");
}

bool WysiwygInspectorGeometry::acceptsMultipleSelection() const
{
    return true;
}

int WysiwygInspectorGeometry::getPreferredHeight() const
{
    return 300;
}

// Runs once per selected module, so the last one decides geometryData, the size shown and whether
// rotation is offered. A null snapshot is stored too, which turns the size handlers off.
void WysiwygInspectorGeometry::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    geometryData = snapshot;
    if (!snapshot)
        return;
    ComponentGeometry &geometry = snapshot->geometry;
    // rx() and ry() give references into the snapshot's own point, so the manager receives the
    // addresses of the stored coordinates, not of copies.
    propertiesManager->bindIntValue(geo_posx, &geometry.pos.rx());
    propertiesManager->bindIntValue(geo_posy, &geometry.pos.ry());
    // Not bound: with several components they show the last one's size, then get cleared.
    changeSpinBoxValue(geo_width, geometry.size.width());
    // Set with signals blocked: otherwise, with the ratio kept, showing a stored height would
    // recompute the stored width.
    changeSpinBoxValue(geo_height, geometry.size.height());
    propertiesManager->bindCheckBox(geo_cb_keep_size_ratio, &geometry.kp_ratio);
    propertiesManager->bindSingleSelectionWidget(widget_bt_original_size);
    propertiesManager->bindIntValue(geo_rotation, &geometry.rot);
    setRotationEnabled(module && module->isRotatable());
}

// Turning the fields off also blanks the four spin boxes, and turning them on brings no number
// back: setModule() or showGeometry() has to fill them.
void WysiwygInspectorGeometry::enableSingleSelectionFields(bool single)
{
    enableSpinBox(geo_posx, single);
    enableSpinBox(geo_posy, single);
    enableSpinBox(geo_width, single);
    enableSpinBox(geo_height, single);
    geo_cb_keep_size_ratio->setEnabled(single);
}

void WysiwygInspectorGeometry::showGeometry(const QRect &rect, int rotation)
{
    changeSpinBoxValue(geo_posx, rect.left());
    changeSpinBoxValue(geo_posy, rect.top());
    changeSpinBoxValue(geo_width, rect.width());
    changeSpinBoxValue(geo_height, rect.height());
    // The earlier blocking state is restored instead of plain false, so a caller that had already
    // blocked the field keeps it blocked.
    const bool blocked = geo_rotation->blockSignals(true);
    geo_rotation->setValue(rotation);
    geo_rotation->blockSignals(blocked);
}

void WysiwygInspectorGeometry::setRotationEnabled(bool on)
{
    groupbox_rotation->setVisible(on);
}

void WysiwygInspectorGeometry::setRotationVisible(bool on)
{
    groupbox_rotation->setVisible(on);
}

// The height comes from size_kp_ratio, which is not changed here, and not from the current size,
// so rounding does not build up over successive edits. With a 400x300 reference, width 1 gives
// height 0, yet width 400 afterwards gives 300 again.
void WysiwygInspectorGeometry::onWidthChanged(int width)
{
    if (!geometryData)
        return;
    ComponentGeometry &geometry = geometryData->geometry;
    geometry.size.setWidth(width);
    if (geometry.kp_ratio) {
        const QSize reference = geometry.size_kp_ratio;
        geometry.size.setHeight(
            proportionalSide(width, reference.width(), reference.height(), geometry.size.height()));
        // Without blocked signals onHeightChanged() would answer and alter the typed width: for
        // 400x300, width 201 gives height 150, which would turn the width back into 200.
        changeSpinBoxValue(geo_height, geometry.size.height());
    }
    propertiesManager->notifyPropertyChanged();
}

// Mirrors onWidthChanged() with the reference sides swapped: for 400x300, height 150 gives 150 *
// 400 / 300 = 200.
void WysiwygInspectorGeometry::onHeightChanged(int height)
{
    if (!geometryData)
        return;
    ComponentGeometry &geometry = geometryData->geometry;
    geometry.size.setHeight(height);
    if (geometry.kp_ratio) {
        const QSize reference = geometry.size_kp_ratio;
        geometry.size.setWidth(
            proportionalSide(height, reference.height(), reference.width(), geometry.size.width()));
        changeSpinBoxValue(geo_width, geometry.size.width());
    }
    propertiesManager->notifyPropertyChanged();
}

// Rounds to the nearest quarter turn, then adds one: 30 becomes 0 and then 90, while 50 becomes 90
// and then 180. Signals stay on, so the new angle is reported like a typed one.
void WysiwygInspectorGeometry::onRotateClockwise()
{
    const int quarter = (geo_rotation->value() + 45) / 90;
    geo_rotation->setValue(quarter * 90 + 90);
}

// Same rounding, one quarter less: 50 goes to 0, and 100 also goes to 0. From 30 it asks for -90,
// and the field's own range settings decide what is kept.
void WysiwygInspectorGeometry::onRotateAnticlockwise()
{
    const int quarter = (geo_rotation->value() + 45) / 90;
    geo_rotation->setValue(quarter * 90 - 90);
}

void WysiwygInspectorGeometry::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    // The snapshot of another selected module may be the one going away, so the pointer is dropped
    // only on a match.
    if (geometryData == snapshot)
        geometryData = nullptr;
}
