#pragma once

#include <QWidget>

class QSlider;
class QSpinBox;

// Opacity control: a caption, a slider and a percent field that always agree. The value
// -1 is "mixed" (a selection whose opacities differ): shown neutrally, reported by nothing.
class TransparencySlider : public QWidget
{
    Q_OBJECT

public:
    explicit TransparencySlider(QWidget *parent = nullptr);
    ~TransparencySlider() override;

    int value() const;
    // Also on the slider, which is what the attribute (a small widget size) is for.
    void setWidgetAttribute(Qt::WidgetAttribute attribute, bool on = true);

public slots:
    void setValue(int value);

signals:
    void valueChanged(int value);

protected slots:
    void onOpacityChanged(int value);

protected:
    QSpinBox *spinBox = nullptr;
    QSlider *slider = nullptr;
};

// Writes every change straight into an int of its owner, then announces it.
class PickerTransparencySliderWidget : public TransparencySlider
{
    Q_OBJECT

public:
    explicit PickerTransparencySliderWidget(QWidget *parent = nullptr);

    void bind(int *variable, QObject *receiver = nullptr, const char *slot = nullptr);

signals:
    void changed();

protected slots:
    void onChanged(int value);

private:
    int *boundValue = nullptr;
};
