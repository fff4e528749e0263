/*
 * Keeps a dynamic menu's item tree and look, and writes them out as a Flash object or as an HTML
 * table with script handlers. The tree is shared by the languages and its nodes carry the labels
 * of one language at a time, so both writers fetch the record of the context's data language and
 * apply it before reading items. The HTML writer gives cells to the root items up to the record's
 * visible index and gathers the rest behind one overflow cell. itemEventAttributes builds the
 * mouse handlers for both kinds of cell.
 */
#include "components/dynmenu/VrenkDataDynMenu.h"

#include "components/dynmenu/VrenkLanguageDataDynMenu.h"
#include "components/dynmenu/VrenkModuleDynMenu.h"
#include "generation/GenerationContext.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "util/Utils.h"
#include "util/WebText.h"

#include <algorithm>

XML_MAPPING_REGISTER_CLASS(VrenkDataDynMenu)

VrenkDataDynMenu::VrenkDataDynMenu()
{
    setSize(QSize(100, 100));
}

VrenkDataDynMenu::~VrenkDataDynMenu() = default;

// Assigns the whole object, base part included. For null or another class the cast gives null and
// nothing changes; the return value is the same either way.
XmlMapping *VrenkDataDynMenu::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkDataDynMenu *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataDynMenu::createModule()
{
    return new VrenkModuleDynMenu;
}

// The strings are the members' keys in the stream, so a renamed key no longer finds what was
// stored under the old one.
void VrenkDataDynMenu::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("background"), background);
    mapObject(stream, QStringLiteral("menu_data"), menu_data);
    mapObject(stream, QStringLiteral("menu_graphics"), menu_graphics);
}

void VrenkDataDynMenu::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    menu_data.acceptVisitor(visitor);
}

VrenkLanguageDataDynMenu *VrenkDataDynMenu::getLanguageData(const QString &lang)
{
    // The cast yields null when the base returns no record or one of another class.
    return dynamic_cast<VrenkLanguageDataDynMenu *>(
        ComponentDataBase::getLanguageData(lang, true, QStringLiteral("VrenkLanguageDataDynMenu")));
}

// Begin, background and end are called even with output disabled; only the properties between them
// depend on isOutputEnabled.
void VrenkDataDynMenu::writeFlashVersion(GenerationContext *context, int zIndex)
{
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompDynamicMenuData"));
    writeFlashBackground(context);
    if (context->isOutputEnabled()) {
        const MenuGraphics &g = menu_graphics;
        context->writeString(QStringLiteral("text_normal_style_root"), g.root_style.textFlashFormat());
        context->writeGradient(QStringLiteral("main_menu_bg_gradient"), g.gradient_bg_main_menu);
        context->writeString(QStringLiteral("text_over_style_root"), g.root_style.stateFlashFormat(g.root_style.over_style));
        context->writeString(QStringLiteral("text_normal_style_sub"), g.submenu_style.textFlashFormat());
        context->writeString(QStringLiteral("text_over_style_sub"),
                             g.submenu_style.stateFlashFormat(g.submenu_style.over_style));
        context->writeBool(QStringLiteral("menu_vertical_orientation"), g.isVertical());
        context->writeInt(QStringLiteral("height_rootmenu"), g.height_rootmenu);
        context->writeInt(QStringLiteral("height_submenu"), g.height_submenu);
        context->writeColor(QStringLiteral("root_separator_color"), g.color_separator);
        context->writeColor(QStringLiteral("main_menu_border_color"), g.main_menu_border_color);
        context->writeInt(QStringLiteral("main_menu_corner_size"), g.main_menu_corner_size);
        context->writeInt(QStringLiteral("sub_menu_corner_size"), g.sub_menu_corner_size);
        context->writeBool(QStringLiteral("sub_menu_has_shadow"), g.sub_menu_has_shadow);
        context->writeGradient(QStringLiteral("sub_menu_bg_gradient"), g.gradient_bg_sub_menu);
        context->writeColor(QStringLiteral("sub_menu_border_color"), g.sub_menu_border_color);

        // The nodes may still hold another language's labels from an earlier layout or output run,
        // so this language's are loaded before the tree is written.
        VrenkLanguageDataDynMenu *record = getLanguageData(context->getDataLanguage());
        menu_data.applyLabels(record);
        menu_data.writeFlashXml(context, menu_graphics, record);
    }
    writeFlashObjectEnd(context);
}

namespace {

// Gives unquoted script literals, so root_text_u:true reaches the script as a boolean and not as
// text.
QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// Writes three parts: a script that calls KX_canvas, a KX_declare_menu call added to the onload
// script, and a table of cells. Colours, sizes and background travel in the call's object; labels,
// links and handlers sit in the table. canvasId ties the parts together.
void VrenkDataDynMenu::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context->isOutputEnabled())
        return;
    writeHtmlBegin(context, zIndex, false);

    const MenuGraphics &g = menu_graphics;
    const bool vertical = g.isVertical();
    const QString canvasId = QLatin1String("canvas-") + unid;
    const QRect rect = getRect();
    // A border that is not fully transparent adds one pixel each way, so a 200 by 30 menu becomes
    // 201 by 31. Canvas, anchors, root_lx and root_ly all use this enlarged box.
    const int rootBorder = g.main_menu_border_color.color().alpha() != 0 ? 1 : 0;
    const QRect box(rect.left(), rect.top(), rect.width() + rootBorder, rect.height() + rootBorder);
    const int menuWidth = box.width();
    const int menuHeight = box.height();
    const int itemCount = menu_data.childs().size();

    VrenkLanguageDataDynMenu *record = getLanguageData(context->getDataLanguage());
    menu_data.applyLabels(record);
    const int indexVisible = record->indexVisibleTopmenu();
    const int lastVisible = indexVisible == -1 ? itemCount - 1 : indexVisible;
    // indexVisible is the last root item that gets its own cell. With 5 items and index 2, items 0
    // to 2 are shown and 3 and 4 overflow. With index -1, visibleCount is 0 and every item
    // overflows. An empty menu never overflows at -1 or 0, as neither is below -1.
    const bool overflow = indexVisible < itemCount - 1;
    const QColor separator = g.color_separator.color();
    const bool separatorVisible = separator.alpha() > 0;
    const int rootRowHeight = g.height_rootmenu + 6;
    const int subRowHeight = g.height_submenu + 6;
    const QString mainBackground = g.gradient_bg_main_menu.toSpec(QSize(menuWidth, menuHeight), 1.0);
    const TextStyle &rootText = g.root_style.text_style;
    const TextStyle &subText = g.submenu_style.text_style;
    const HyperlinkStyle &rootOver = g.root_style.over_style;
    const HyperlinkStyle &subOver = g.submenu_style.over_style;
    const int visibleCount = std::min(indexVisible + 1, itemCount);

    // This div comes before the table, and both are positioned absolutely without a z-index, so
    // the table lies on top of it.
    context->writeHtmlVersion(QLatin1String("<div style=\"position:absolute;\"><script type=\"text/javascript\">\n"
                                            "KX_canvas(\"")
                              + canvasId + QLatin1String("\",") + shortReal(menuWidth) + QLatin1Char(',')
                              + shortReal(menuHeight) + QLatin1String(")\n</script>\n</div>"));

    // One entry for each visible root item: the row height when vertical, else the label width
    // plus 6. The overflow cell has no entry; root_extend announces it.
    QStringList sizes;
    for (int i = 0; i < visibleCount; ++i)
        sizes.append(QString::number(vertical ? rootRowHeight
                                              : menu_data.childs().at(i).labelData().rootWidth() + 6));
    // Each string is one name:value pair of an object literal. Text and colours stand in single
    // quotes, so their values must not hold a bare apostrophe; numbers, booleans and the
    // toJsObject result stand unquoted.
    const QStringList members = {
        QLatin1String("root_col_text:'") + cssColor(rootText.color().color()) + QLatin1Char('\''),
        QLatin1String("root_col_text_over:'") + cssColor(rootOver.textColor().color()) + QLatin1Char('\''),
        QLatin1String("root_col_bg_over:'") + cssColor(rootOver.backgroundColor().color()) + QLatin1Char('\''),
        QLatin1String("root_text_u:") + flag(rootText.isUnderline()),
        QLatin1String("root_text_u_over:") + flag(rootOver.isUnderlined()),
        QLatin1String("sub_col_border:'") + cssColor(g.sub_menu_border_color.color()) + QLatin1Char('\''),
        QLatin1String("sub_col_bg:") + g.gradient_bg_sub_menu.toJsObject(),
        // A font family may hold an apostrophe.
        QLatin1String("sub_style_text:'") + toScriptStringText(subText.toCss()) + QLatin1Char('\''),
        QLatin1String("sub_align_text:'") + subText.alignmentName() + QLatin1Char('\''),
        QLatin1String("sub_menu_height:") + QString::number(subRowHeight),
        QLatin1String("sub_menu_shadow:") + flag(g.sub_menu_has_shadow),
        QLatin1String("sub_menu_corner:") + QString::number(g.sub_menu_corner_size),
        QLatin1String("sub_col_text:'") + cssColor(subText.color().color()) + QLatin1Char('\''),
        QLatin1String("sub_col_text_over:'") + cssColor(subOver.textColor().color()) + QLatin1Char('\''),
        QLatin1String("sub_col_bg_over:'") + cssColor(subOver.backgroundColor().color()) + QLatin1Char('\''),
        QLatin1String("sub_text_u:") + flag(subText.isUnderline()),
        QLatin1String("sub_text_u_over:") + flag(subOver.isUnderlined()),
        QLatin1String("sub_corner:") + QString::number(g.sub_menu_corner_size),
        QLatin1String("root_corner:") + QString::number(g.main_menu_corner_size),
        QLatin1String("root_border:") + QString::number(rootBorder),
        QLatin1String("root_col_border:'") + cssColor(g.main_menu_border_color.color()) + QLatin1Char('\''),
        QLatin1String("root_col_separator:'") + cssColor(separator) + QLatin1Char('\''),
        QLatin1String("root_bg:'") + mainBackground + QLatin1Char('\''),
        QLatin1String("root_lx:") + shortReal(menuWidth),
        QLatin1String("root_ly:") + shortReal(menuHeight),
        QLatin1String("root_vertical:") + flag(vertical),
        QLatin1String("root_extend:") + flag(overflow),
        QLatin1String("root_sizes:[") + sizes.join(QLatin1Char(',')) + QLatin1Char(']'),
    };
    context->getHtmlVersionOnload() += QLatin1String("KX_declare_menu('") + canvasId + QLatin1String("',{")
                                       + members.join(QLatin1Char(',')) + QLatin1String("})\n");

    context->writeHtmlVersion(QLatin1String("<table border=0 cellpadding=0 cellspacing=0 style=\"position:absolute;"
                                            "left:0px;top:0px;width:100%;height:100%;")
                              + rootText.toCss() + QLatin1String("\">"));
    if (!vertical)
        context->writeHtmlVersion(QStringLiteral("<tr>"));
    const QString align = rootText.alignmentName();
    const bool sideAligned = align == QLatin1String("left") || align == QLatin1String("right");
    const QString separatorCss = cssColor(separator);
    int x = 0;
    for (int i = 0; i < visibleCount; ++i) {
        const WebCompItemMenuData &item = menu_data.childs().at(i);
        const int rootWidth = item.labelData().rootWidth();
        const QString label = encodeHtmlEntities(item.labelData().visibleLabel(), true);
        // With separators, cells after the first are one pixel narrower. Side-aligned cells give
        // up two more pixels, which the 2px padding below restores. A left-aligned label of width
        // 60 gets 64 in the first cell and 63 in the second.
        int cellWidth = separatorVisible && i > 0 ? rootWidth + 5 : rootWidth + 6;
        if (sideAligned)
            cellWidth -= 2;
        // A QRect made from two points includes both corners, hence the -1. With box top 10 and
        // row height 26, row 2 runs from 62 to 87.
        const QRect anchor = vertical ? QRect(QPoint(box.left(), box.top() + i * rootRowHeight),
                                              QPoint(box.right(), box.top() + i * rootRowHeight + rootRowHeight - 1))
                                      : QRect(QPoint(box.left() + x, box.top()),
                                              QPoint(box.left() + x + cellWidth - 1, box.bottom()));
        // Pointers let the overflow cell pass a range of root items in the same form, without
        // copying nodes. They point into the tree, which must not change while they are in use.
        QVector<const WebCompItemMenuData *> childs;
        for (const WebCompItemMenuData &child : item.childs())
            childs.append(&child);
        const QString events = itemEventAttributes(context, canvasId, item.hasChilds() ? &childs : nullptr, anchor);
        // The last visible item has a separator only when the overflow cell follows. Three items
        // that all fit get two separators; three visible out of five get three.
        const bool separated = separatorVisible && (i < lastVisible || overflow);
        QString cell;
        if (vertical) {
            cell = QLatin1String("<tr ><td align=\"") + align + QLatin1String("\" ") + events + QLatin1String("style=\"");
            if (separated)
                cell += QLatin1String("border-bottom-style:none;border-bottom-width:1px;border-bottom-color:")
                        + separatorCss + QLatin1Char(';');
            cell += QLatin1String("height:") + QString::number(rootRowHeight) + QLatin1String("px;\"  >");
        } else {
            cell = QLatin1String("<td ") + events + QLatin1String("style=\"width:") + QString::number(cellWidth)
                   + QLatin1String("px;");
            if (separated)
                cell += QLatin1String("border-right-style:none;border-right-width:1px;border-right-color:")
                        + separatorCss + QLatin1Char(';');
            if (align == QLatin1String("left"))
                cell += QLatin1String("padding-left:2px;");
            else if (align == QLatin1String("right"))
                cell += QLatin1String("padding-right:2px;");
            cell += QLatin1String("\"  ");
            if (align != QLatin1String("left"))
                cell += QLatin1String("align=") + align + QLatin1Char(' ');
            cell += QLatin1Char('>');
        }
        const HyperLink &link = item.data().link();
        if (link.isDefined()) {
            // Browsers give links their own colour and underline, so the text style is repeated on
            // the link and an unwanted underline is switched off explicitly.
            cell += QLatin1String("<a ") + link.hrefWithTarget(context, nullptr) + QLatin1String(" style=\"")
                    + rootText.toCss() + QLatin1String("cursor:pointer;");
            if (!rootText.isUnderline())
                cell += QLatin1String("text-decoration:none;");
            cell += QLatin1String("\">") + label + QLatin1String("</a>");
        } else {
            cell += label;
        }
        cell += vertical ? QLatin1String("</td></tr>") : QLatin1String("</td>");
        context->writeHtmlVersion(cell);
        // Advances by the same step as root_sizes, not by cellWidth: label widths 60 and 70 give
        // offsets 0, 66 and 142.
        x += rootWidth + 6;
    }

    QString overflowEvents;
    if (overflow) {
        QVector<const WebCompItemMenuData *> hidden;
        // Starts at 0 when the index is -1. Because overflow holds here, the list gets at least
        // one item.
        for (int i = std::max(indexVisible + 1, 0); i < itemCount; ++i)
            hidden.append(&menu_data.childs().at(i));
        const QRect anchor = vertical
                                 ? QRect(QPoint(box.left(), box.top() + visibleCount * rootRowHeight),
                                         QPoint(box.right(), box.top() + visibleCount * rootRowHeight + rootRowHeight - 1))
                                 : QRect(QPoint(box.left() + x, box.top()), QPoint(box.right(), box.bottom()));
        overflowEvents = itemEventAttributes(context, canvasId, &hidden, anchor);
    }
    // This last cell is written even without overflow; overflowEvents is then empty and the cell
    // has no handlers.
    context->writeHtmlVersion((vertical ? QLatin1String("<tr>") : QLatin1String("")) + QLatin1String("<td ")
                              + overflowEvents + QLatin1String("style=\"\">&nbsp;</td>")
                              + (vertical ? QLatin1String("</tr>") : QLatin1String("")) + QLatin1String("</table>"));
    writeHtmlEnd(context);
}

// The result ends with a space because callers put the style attribute straight after it. The
// attribute values are in double quotes, so canvasId goes in single quotes.
QString VrenkDataDynMenu::itemEventAttributes(GenerationContext *context, const QString &canvasId,
                                              const QVector<const WebCompItemMenuData *> *items,
                                              const QRect &anchor) const
{
    QString out = QStringLiteral("onmouseout=\"KX_dynmenu_onmouseout(this)\" ");
    if (!items)
        return out + QLatin1String("onmouseover=\"KX_dynmenu_onmouseover_off(this,'") + canvasId
               + QLatin1String("')\" ");
    out += QLatin1String("onmouseover=\"KX_dynmenu_onmouseover(this,'") + canvasId + QLatin1Char('\'');
    if (!items->isEmpty())
        out += QLatin1Char(',');
    out += QLatin1Char('[');
    int width = 0;
    for (int i = 0; i < items->size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        out += items->at(i)->htmlMenuArray(context);
        // The largest item width closes the script array as a plain number: widths 80, 120 and 95
        // add 120 as the fourth element.
        width = std::max(width, items->at(i)->itemWidth());
    }
    const int originY = context->getOrigin().y();
    const bool vertical = menu_graphics.isVertical();
    out += QLatin1Char(',') + QString::number(width) + QLatin1String("],{");
    // A vertical bar anchors its list at the cell's right edge, level with the top; a horizontal
    // bar at the left edge, level with the bottom. The context's origin is added to y only: origin
    // 40 and bottom 30 give y:70.
    if (vertical)
        out += QLatin1String("x:") + QString::number(anchor.right()) + QLatin1String(",y:")
               + QString::number(originY + anchor.top());
    else
        out += QLatin1String("x:") + QString::number(anchor.left()) + QLatin1String(",y:")
               + QString::number(originY + anchor.bottom());
    return out + QLatin1String("})\" ");
}
