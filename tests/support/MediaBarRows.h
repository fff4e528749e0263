#pragma once

// The media player bar's controls on the sound and video sheets, and the setting each changes
// in the bar's option string.

#include "widgets/ColorControlPicker.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QString>
#include <QTest>

// Rows of widget name, setting before and setting after an edit by editBarControl().
inline void addMediaBarRows(bool withAutoShow)
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const QString green = QStringLiteral("0ac81e");
    QTest::newRow("normal buttons") << "bt_button_text_color1" << "col_icon1=ffffff," << "col_icon1=" + green + ",";
    QTest::newRow("overed buttons") << "bt_button_text_color2" << "col_icon1_over=888ea1,"
                                    << "col_icon1_over=" + green + ",";
    QTest::newRow("start gradient") << "nav_bg_color1" << "nav_bg_col_1=000000," << "nav_bg_col_1=" + green + ",";
    QTest::newRow("end gradient") << "nav_bg_color2" << "nav_bg_col_2=cccccc," << "nav_bg_col_2=" + green + ",";
    QTest::newRow("progress bar") << "bt_color_progress_bar_cursor" << "col_progress_bar_cursor=ffffff,"
                                  << "col_progress_bar_cursor=" + green + ",";
    QTest::newRow("borders") << "bt_nav_border_color" << "nav_border_col=333333," << "nav_border_col=" + green + ",";
    QTest::newRow("separator") << "bt_color_separator" << "nav_col_separator=33333380,"
                               << "nav_col_separator=" + green + ",";
    QTest::newRow("button gradient") << "cb_display_button_gradient" << "nav_display_button_gradient=1,"
                                     << "nav_display_button_gradient=0,";
    QTest::newRow("volume control") << "cb_display_volume_control" << "nav_display_vol_control=1,"
                                    << "nav_display_vol_control=0,";
    if (withAutoShow)
        QTest::newRow("shown automatically") << "show_navbar_automatically" << "auto_show_navbar=0,"
                                             << "auto_show_navbar=1,";
    QTest::newRow("bar shown") << "display_navbar" << "is_visible=1," << "is_visible=0,";
}

// Picks green (10, 200, 30) in a colour picker, unticks a group box or clicks a check box.
inline void editBarControl(QWidget *target)
{
    if (auto *picker = qobject_cast<ColorControlPicker *>(target))
        emit picker->colorChanged(QColor(10, 200, 30));
    else if (auto *box = qobject_cast<QGroupBox *>(target))
        box->setChecked(false);
    else
        qobject_cast<QCheckBox *>(target)->click();
}
