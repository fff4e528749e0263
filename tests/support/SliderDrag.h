#pragma once

// Drags a slider's handle as a user does: a press on the handle, moves by the given horizontal
// steps in pixels from there, and the release at the last.

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

inline void dragSliderHandle(QSlider *slider, const QList<int> &steps)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_All;
    const QPoint start =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    for (int dx : steps)
        QTest::mouseMove(slider, start + QPoint(dx, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(steps.isEmpty() ? 0 : steps.last(), 0));
}
