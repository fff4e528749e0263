#pragma once

#include "records/XmlMapping.h"
#include "values/VrenkColor.h"

#include <QRect>
#include <QString>

class GenerationContext;
class QPainter;
class QPainterPath;

// The look of the navigation bar of the site's media player, shared by sounds and videos.
class MediaPlayerOptions : public XmlMapping
{
public:
    MediaPlayerOptions();
    MediaPlayerOptions(const MediaPlayerOptions &other) = default;
    MediaPlayerOptions &operator=(const MediaPlayerOptions &other) = default;
    ~MediaPlayerOptions() override;

    void map(XmlMappingStream &stream) override;

    static int getNavbarHeight() { return 30; }

    // The player's one-line "key=value," options for a component of the given rectangle.
    QString toFlashVariable(const QRect &rect) const;
    void writeFlashXml(const QRect &rect, GenerationContext *context) const;
    // The bar as the player draws it; the bar's left edge is always x = 0.
    void paintPreview(QPainter *painter, const QRect &rect) const;

    VrenkColor color_progressbar;
    VrenkColor color_progress_cursor;
    VrenkColor nav_col_separator;
    VrenkColor nav_bg_col_1;
    VrenkColor nav_bg_col_2;
    VrenkColor nav_border_col;
    bool is_visible = true;
    bool show_navbar_automatically = false;
    bool nav_display_button_gradient = true;
    bool nav_display_vol_control = true;
    VrenkColor main_col_icon;
    VrenkColor main_col_icon_over;

private:
    void setButtonBrush(QPainter *painter, int top, int height) const;
    void paintRewind(QPainter *painter, int x, int top, int w, int h) const;
    void paintPlay(QPainter *painter, int x, int top, int w, int h) const;
    void paintSpeaker(QPainter *painter, int x, int top, int w, int h) const;
    void paintWedge(QPainter *painter, int x, int top, int w, int h) const;
    void fillGlyph(QPainter *painter, int x, int top, int w, int h, double glyphHeight, double glyphWidth,
                   const QPainterPath &path) const;
};
