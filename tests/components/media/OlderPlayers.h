#pragma once
// Players of the older format converted to the site's own sound and video players, and what the
// two share when the older record leaves its settings out.

#include "legacy/OlderRecords.h"

#include "components/common/VrenkDataGeneric.h"
#include "components/media/MediaPlayerOptions.h"
#include "legacy/WebCompData.h"

#include <QtTest>

#include <memory>

// What an older player record of that class converts to: at (5, 5), 200 x 30, with a border of 3
// and those data members.
inline void convertOlderPlayer(const QString &olderClass, const QString &data, std::unique_ptr<XmlMapping> *current)
{
    std::unique_ptr<XmlMapping> record(XmlMapping::createInstance(olderClass));
    auto *old = dynamic_cast<WebCompData *>(record.get());
    QVERIFY(old);
    QVERIFY(old->fromString(older(olderClass, QRect(5, 5, 200, 30),
                                  QStringLiteral("<bg_properties><border_size val=\"3\"/></bg_properties>") + data),
                            QStringLiteral("OBJECT")));
    current->reset(old->convertToCurrent(2.5));
}

// The converted player keeps its rectangle, drops the border and has a new player's bar and
// settings.
inline void checkOlderPlayerDefaults(const VrenkDataGeneric &player, const MediaPlayerOptions &bar, int volume,
                                     bool autoplay, bool loop)
{
    QCOMPARE(player.geometry.pos, QPoint(5, 5));
    QCOMPARE(player.geometry.size, QSize(200, 30));
    QCOMPARE(player.geometry.size_kp_ratio, QSize(200, 30));
    QVERIFY(!player.geometry.kp_ratio);
    const auto plain = [](const VrenkColor &colour) {
        return colour.isDynamic() ? QStringLiteral("theme") : colour.plainColor().name(QColor::HexArgb);
    };
    QCOMPARE(plain(bar.color_progressbar), QStringLiteral("#ffbe320c"));
    QCOMPARE(plain(bar.color_progress_cursor), QStringLiteral("#ff00ff00"));
    QCOMPARE(plain(bar.nav_bg_col_1), QStringLiteral("#ffbe320c"));
    QCOMPARE(plain(bar.nav_border_col), QStringLiteral("#ffbe320c"));
    QCOMPARE(plain(bar.nav_bg_col_2), QStringLiteral("#ffffffff"));
    QCOMPARE(plain(bar.main_col_icon), QStringLiteral("#ffffffff"));
    QCOMPARE(plain(bar.main_col_icon_over), QStringLiteral("#ffffffff"));
    QCOMPARE(bar.nav_col_separator.plainColor().rgb(), QColor(0x33, 0x33, 0x33).rgb());
    QVERIFY(bar.is_visible);
    QVERIFY(bar.show_navbar_automatically);
    QVERIFY(bar.nav_display_button_gradient && bar.nav_display_vol_control);
    QVERIFY(!autoplay && !loop);
    QCOMPARE(volume, 100);
}
