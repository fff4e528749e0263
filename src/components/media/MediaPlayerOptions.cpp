/*
 * Keeps the colours and switches of the media player's navigation bar, stores them through the XML
 * mapping, and hands them on in two forms. One is a line of key=value items written to the
 * generation context, the other a preview drawn with QPainter. The preview paints the background
 * first and then moves x from left to right over the glyphs, whose outlines are built around their
 * own origin and placed by fillGlyph. The glyph painters change the painter's brush, pen and
 * antialiasing, so paintPreview sets these again where it needs others.
 */
#include "components/media/MediaPlayerOptions.h"

#include "generation/GenerationContext.h"
#include "records/XmlMappingStream.h"
#include "util/ImagePainting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

// Dividing half a glyph's height by this gives its width, which therefore equals the height: 18
// high gives 9 / 0.5 = 18 wide.
const double kSin30 = 0.5;

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

MediaPlayerOptions::MediaPlayerOptions()
    : color_progressbar(QColor(0xff, 0xff, 0xff))
    , color_progress_cursor(QColor(0xff, 0xff, 0xff))
    , nav_col_separator(QColor(0x33, 0x33, 0x33))
    , nav_bg_col_1(QColor(0x00, 0x00, 0x00))
    , nav_bg_col_2(QColor(0xcc, 0xcc, 0xcc))
    , nav_border_col(QColor(0x33, 0x33, 0x33))
    , main_col_icon(QColor(0xff, 0xff, 0xff))
    , main_col_icon_over(QColor(0x88, 0x8e, 0xa1))
{
    // A QColor made from three components is opaque, so the separator's half transparency has to
    // be set afterwards.
    nav_col_separator.setAlphaF(0.5);
}

MediaPlayerOptions::~MediaPlayerOptions() = default;

void MediaPlayerOptions::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("color_progressbar"), color_progressbar);
    mapObject(stream, QStringLiteral("color_progress_cursor"), color_progress_cursor);
    mapBool(stream, QStringLiteral("is_visible"), &is_visible);
    mapBool(stream, QStringLiteral("show_navbar_automatically"), &show_navbar_automatically);
    mapObject(stream, QStringLiteral("main_col_icon"), main_col_icon);
    mapObject(stream, QStringLiteral("main_col_icon_over"), main_col_icon_over);
    mapObject(stream, QStringLiteral("nav_bg_col_1"), nav_bg_col_1);
    mapObject(stream, QStringLiteral("nav_bg_col_2"), nav_bg_col_2);
    mapObject(stream, QStringLiteral("nav_border_col"), nav_border_col);
    mapObject(stream, QStringLiteral("nav_col_separator"), nav_col_separator);
    mapBool(stream, QStringLiteral("nav_display_button_gradient"), &nav_display_button_gradient);
    mapBool(stream, QStringLiteral("nav_display_vol_control"), &nav_display_vol_control);
}

// The bar height sent along is capped by the component: a rectangle 20 high gives
// navbar_height=20, one 200 high gives 30.
QString MediaPlayerOptions::toFlashVariable(const QRect &rect) const
{
    // The player reads the items in this order; is_visible comes after auto_show_navbar here
    // although the page file stores it first.
    const QString items[][2] = {
        {QStringLiteral("col_progress_bar="), color_progressbar.toString()},
        {QStringLiteral("col_progress_bar_cursor="), color_progress_cursor.toString()},
        {QStringLiteral("auto_show_navbar="), flag(show_navbar_automatically)},
        {QStringLiteral("is_visible="), flag(is_visible)},
        {QStringLiteral("col_icon1="), main_col_icon.toString()},
        {QStringLiteral("col_icon1_over="), main_col_icon_over.toString()},
        {QStringLiteral("nav_bg_col_1="), nav_bg_col_1.toString()},
        {QStringLiteral("nav_bg_col_2="), nav_bg_col_2.toString()},
        {QStringLiteral("nav_border_col="), nav_border_col.toString()},
        {QStringLiteral("nav_col_separator="), nav_col_separator.toString()},
        {QStringLiteral("nav_display_button_gradient="), flag(nav_display_button_gradient)},
        {QStringLiteral("nav_display_vol_control="), flag(nav_display_vol_control)},
        {QStringLiteral("navbar_height="), QString::number(qMin(rect.height(), getNavbarHeight()))},
    };
    // A comma follows the last item too, so the text ends with one.
    QString text;
    for (const auto &item : items)
        text += item[0] + item[1] + QLatin1Char(',');
    return text;
}

void MediaPlayerOptions::writeFlashXml(const QRect &rect, GenerationContext *context) const
{
    if (context)
        context->writeString(QStringLiteral("vrenk_graphic_options"), toFlashVariable(rect));
}

void MediaPlayerOptions::setButtonBrush(QPainter *painter, int top, int height) const
{
    const QColor icon = main_col_icon.color();
    // The gradient runs from white at the top through the icon colour halfway down to the same
    // colour at 20 percent opacity. Without it the glyph is filled flat.
    if (nav_display_button_gradient) {
        QLinearGradient gradient(0, top, 0, top + height);
        QColor faded = icon;
        faded.setAlphaF(0.2f);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(0.5, icon);
        gradient.setColorAt(1, faded);
        painter->setBrush(gradient);
    } else {
        painter->setBrush(icon);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
}

void MediaPlayerOptions::fillGlyph(QPainter *painter, int x, int top, int w, int h, double glyphHeight,
                                   double glyphWidth, const QPainterPath &path) const
{
    // The brush starts at 0 and not at top because the painter is moved to the glyph's origin
    // before filling, and the gradient moves with it.
    setButtonBrush(painter, 0, int(glyphHeight));
    // Centres the glyph in its cell, with the horizontal offset cut to whole pixels. A glyph 18 x
    // 18 in a cell 21 x 30 is shifted by 1 across and 6 down.
    const QPointF origin(x + int((w - glyphWidth) / 2), top + (h - glyphHeight) / 2);
    painter->translate(origin);
    painter->setPen(Qt::NoPen);
    painter->fillPath(path, painter->brush());
    // Undoes the move by hand, as there is no save and restore here; the brush, the missing pen
    // and the antialiasing stay set for the caller.
    painter->translate(-origin);
}

void MediaPlayerOptions::paintRewind(QPainter *painter, int x, int top, int w, int h) const
{
    // For a bar 30 high the triangle is 12 x 12 and points left, its tip touching an upright
    // stroke 1.2 wide.
    const double s = 0.4 * h;
    const double r = (s / 2) / kSin30;
    const double g = 0.1 * r;
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(0, 0), QPointF(g, 0), QPointF(g, s), QPointF(0, s)}));
    path.closeSubpath();
    path.addPolygon(QPolygonF({QPointF(g + r, 0), QPointF(g, s / 2), QPointF(g + r, s)}));
    path.closeSubpath();
    fillGlyph(painter, x, top, w, h, s, r, path);
}

void MediaPlayerOptions::paintPlay(QPainter *painter, int x, int top, int w, int h) const
{
    const double s = 0.6 * h;
    const double r = (s / 2) / kSin30;
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(0, 0), QPointF(r, s / 2), QPointF(0, s)}));
    path.closeSubpath();
    fillGlyph(painter, x, top, w, h, s, r, path);
}

void MediaPlayerOptions::paintSpeaker(QPainter *painter, int x, int top, int w, int h) const
{
    const double s = 0.5 * h;
    const double r = (0.25 * h) / kSin30;
    QPainterPath path;
    // A small box for the magnet and a cone that widens to the right, kept apart by a gap of a
    // tenth of the width.
    path.addPolygon(
        QPolygonF({QPointF(0, 0.3 * s), QPointF(0.3 * r, 0.3 * s), QPointF(0.3 * r, 0.7 * s), QPointF(0, 0.7 * s)}));
    path.closeSubpath();
    path.addPolygon(
        QPolygonF({QPointF(0.4 * r, 0.3 * s), QPointF(r, 0), QPointF(r, s), QPointF(0.4 * r, 0.7 * s)}));
    path.closeSubpath();
    fillGlyph(painter, x, top, w, h, s, r, path);
}

void MediaPlayerOptions::paintWedge(QPainter *painter, int x, int top, int w, int h) const
{
    const double s = 0.3 * h;
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(0, s), QPointF(w, 0), QPointF(w, s)}));
    path.closeSubpath();
    // Passing w as the glyph's width makes the horizontal offset 0, so the wedge spans its whole
    // cell.
    fillGlyph(painter, x, top, w, h, s, w, path);
}

void MediaPlayerOptions::paintPreview(QPainter *painter, const QRect &rect) const
{
    if (!painter)
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    const int height = rect.height();
    const int width = rect.width();
    // The bar is at most 30 high and centred vertically: a rectangle with top 10 and height 100
    // puts it at 10 + 35 = 45.
    const int barHeight = qMin(height, getNavbarHeight());
    const int barTop = rect.top() + (height - barHeight) / 2;

    // The colour change ends halfway down; below that the gradient holds its last colour,
    // nav_bg_col_1.
    QLinearGradient background(0, barTop, 0, barTop + barHeight - 1);
    background.setColorAt(0, nav_bg_col_2.color());
    background.setColorAt(0.5, nav_bg_col_1.color());
    painter->setBrush(background);
    painter->setPen(QPen(nav_border_col.color(), 1));
    painter->setRenderHint(QPainter::Antialiasing, false);
    drawRoundedRect(painter, QRect(0, barTop, width, barHeight), 0);

    // Sizes follow the bar's height and are cut to whole pixels: 30 gives a margin of 6, a cell of
    // 21 and a gap of 1, which puts the separator at x = 50.
    const int margin = int(0.2 * barHeight);
    const int cell = int(0.7 * barHeight);
    const int gap = int(0.05 * barHeight);
    painter->setPen(Qt::NoPen);
    int x = margin;
    paintRewind(painter, x, barTop, cell, barHeight);
    x += cell + gap;
    paintPlay(painter, x, barTop, cell, barHeight);
    x += cell + gap;

    // The glyphs left antialiasing on and no pen set, so both must change before the line is
    // drawn.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(nav_col_separator.color(), 1));
    painter->drawLine(x, barTop, x, barTop + barHeight);
    painter->setPen(Qt::NoPen);

    // Room for the volume glyphs at the right end. With a bar 30 high and the control shown, 45 is
    // needed: a width of 200 leaves 150, moves x from 50 to 155, and the wedge ends at 197. Below
    // a width of 95 neither glyph is drawn, so they never run into the separator.
    const double needed = nav_display_vol_control ? 1.5 * barHeight : barHeight;
    const int left = width - x;
    if (left >= needed) {
        x += int(left - needed);
        if (nav_display_vol_control) {
            paintSpeaker(painter, x, barTop, cell, barHeight);
            x += cell;
        }
        paintWedge(painter, x, barTop, cell, barHeight);
    }
}
