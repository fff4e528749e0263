/*
 * Keeps a slider and a percent field on one value and reports changes. Either control calls
 * onOpacityChanged(), which writes to both and emits valueChanged; setValue() takes the same path
 * except for -1, which is displayed silently. The picker variant listens to valueChanged, stores
 * the number in the bound int and then emits changed().
 */
#include "widgets/TransparencySlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

TransparencySlider::TransparencySlider(QWidget *parent)
    : QWidget(parent)
{
    delete layout();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    setCursor(Qt::ArrowCursor);

    slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(0, 100);
    slider->setPageStep(10);
    slider->setValue(0);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setTickInterval(10);
    connect(slider, &QSlider::valueChanged, this, &TransparencySlider::onOpacityChanged);

    auto *label = new QLabel(tr("Opacity"), this);
    QFont font = label->font();
    font.setPixelSize(11);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft);

    auto *row = new QHBoxLayout;

    spinBox = new QSpinBox(this);
    // Typed digits count only once the entry is finished, so typing 50 doesn't report 5 on the
    // way.
    spinBox->setKeyboardTracking(false);
    spinBox->setSuffix(QStringLiteral("%"));
    spinBox->setRange(0, 100);
    connect(spinBox, &QSpinBox::valueChanged, this, &TransparencySlider::onOpacityChanged);

    row->addWidget(slider, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(spinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    column->addWidget(label);
    column->addLayout(row);

    onOpacityChanged(0);
}

TransparencySlider::~TransparencySlider() = default;

int TransparencySlider::value() const
{
    return slider->value();
}

void TransparencySlider::setWidgetAttribute(Qt::WidgetAttribute attribute, bool on)
{
    setAttribute(attribute, on);
    slider->setAttribute(attribute, on);
}

void TransparencySlider::setValue(int value)
{
    if (value == -1) {
        // Blocked, because the change to 100 would otherwise run onOpacityChanged(), which removes
        // the prefix and reports a value. While mixed, value() returns that 100.
        const QSignalBlocker blockSlider(slider);
        const QSignalBlocker blockSpinBox(spinBox);
        spinBox->setPrefix(QStringLiteral("#"));
        spinBox->setSuffix(QString());
        spinBox->setValue(100);
        slider->setValue(100);
        return;
    }
    spinBox->setPrefix(QString());
    spinBox->setSuffix(QStringLiteral("%"));
    onOpacityChanged(value);
}

void TransparencySlider::onOpacityChanged(int value)
{
    if (value == -1)
        return;
    spinBox->setPrefix(QString());
    spinBox->setSuffix(QStringLiteral("%"));
    // The controls signal only real changes, which ends the recursion. Moving the slider from 0 to
    // 40 sets the field, whose signal enters here again and finds both at 40; each of the two
    // passes emits, so receivers must tolerate repeats.
    spinBox->setValue(value);
    slider->setValue(value);
    emit valueChanged(value);
}

PickerTransparencySliderWidget::PickerTransparencySliderWidget(QWidget *parent)
    : TransparencySlider(parent)
{
}

// The int must outlive the widget or the binding. Call this once per widget, since each call adds
// connections. The slot is a string made with SLOT().
void PickerTransparencySliderWidget::bind(int *variable, QObject *receiver, const char *slot)
{
    boundValue = variable;
    // Loaded before the connection exists, so showing the start value neither writes it back nor
    // emits changed().
    if (variable)
        setValue(*variable);
    connect(this, &TransparencySlider::valueChanged, this, &PickerTransparencySliderWidget::onChanged);
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
}

void PickerTransparencySliderWidget::onChanged(int value)
{
    // Stored before the signal, so receivers read the new number; with no variable bound,
    // changed() is still emitted.
    if (boundValue)
        *boundValue = value;
    emit changed();
}
