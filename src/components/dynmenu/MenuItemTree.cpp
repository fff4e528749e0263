/*
 * Holds the menu's items as a tree, measures them and writes them out for the Flash and the HTML
 * menu. The tree stores links and structure, while the labels live in a separate flat record per
 * language: applyLabels() deals them out to the items and collectLabels() gathers them again, both
 * parent first. layoutRootItems() needs the labels in place; it measures the items and notes in
 * the language record how many root items fit. The writers then use these widths and that index,
 * and root items that do not fit go to an external menu.
 */
#include "components/dynmenu/MenuItemTree.h"

#include "components/dynmenu/MenuGraphics.h"
#include "components/dynmenu/VrenkDataDynMenu.h"
#include "components/dynmenu/VrenkLanguageDataDynMenu.h"
#include "generation/GenerationContext.h"
#include "model/WebProject.h"
#include "references/GlyphSink.h"
#include "references/SearchWordSink.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "text/StyledTextBuffer.h"
#include "text/TextBlockLayout.h"
#include "text/TextRunStyle.h"
#include "util/WebText.h"

#include <algorithm>

namespace {

// Only the characters that end or break an attribute change; a URL otherwise keeps its bytes.
QString escapeAttribute(const QString &text)
{
    return toAttributeText(text);
}

} // namespace

MenuItemLinkData::MenuItemLinkData() = default;

void MenuItemLinkData::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("link"), m_link);
}

// Passes the stored link itself to the visitor, and does nothing for a null visitor.
void MenuItemLinkData::acceptVisitor(SiteVisitor *visitor)
{
    if (visitor)
        visitor->visitHyperLink(m_link, visitor->ownerName());
}

MenuItemLabelData::MenuItemLabelData() = default;

MenuItemLabelData::MenuItemLabelData(const QString &text)
    : m_label(text)
{
}

// The layout results are stored beside the text, so saved widths come back together with the label
// they were measured for.
void MenuItemLabelData::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("label"), &m_label);
    mapInt(stream, QStringLiteral("sub_width"), &m_subWidth);
    mapInt(stream, QStringLiteral("root_width"), &m_rootWidth);
    mapInt(stream, QStringLiteral("max_visible"), &m_maxVisible);
    mapBool(stream, QStringLiteral("hidden"), &m_hidden);
}

void MenuItemLabelData::setLabel(const QString &text)
{
    m_label = text;
    m_label.remove(QLatin1Char('\n'));
}

// A zero m_maxVisible counts as "not cut" in visibleLabel(), so a cleared label is shown whole.
void MenuItemLabelData::clearLayout()
{
    m_rootWidth = 0;
    m_subWidth = 0;
    m_maxVisible = 0;
}

void MenuItemLabelData::reset()
{
    m_hidden = false;
    clearLayout();
}

// Values below 1 mean no cut: -1 when the text fitted, 0 when there is no layout. With 4,
// "Products" becomes "Prod".
QString MenuItemLabelData::visibleLabel() const
{
    if (m_maxVisible < 1)
        return m_label;
    return m_label.left(m_maxVisible);
}

// Kind 17 gathers the characters needed for vector text, kind 18 the words for the search; other
// kinds are ignored.
void MenuItemLabelData::acceptVisitor(const QString &language, SiteVisitor *visitor)
{
    if (!visitor)
        return;
    if (visitor->kind() == 17) {
        // The label knows nothing of its menu, so the styles come from the component being
        // visited. Without vector text there are no glyphs to gather.
        const auto *component = dynamic_cast<const VrenkDataDynMenu *>(visitor->currentData());
        GlyphSink *collector = visitor->glyphCollector();
        if (!collector || !component || !component->useVectorText())
            return;
        // Either level may show the label.
        collector->addStyledText(m_label, component->menu_graphics.root_style.text_style);
        collector->addStyledText(m_label, component->menu_graphics.submenu_style.text_style);
    } else if (visitor->kind() == 18) {
        if (SearchWordSink *words = visitor->searchWordCollector())
            words->addText(language, m_label, QString(), 3);
    }
}

// The item owns this list through a raw pointer that is set in every constructor, which is why the
// other methods use it without a null check.
WebCompItemMenuData::WebCompItemMenuData()
    : m_childs(new MenuItemList)
{
}

// A deep copy: the new item gets its own list with the whole subtree, so the two destructors never
// free the same one.
WebCompItemMenuData::WebCompItemMenuData(const WebCompItemMenuData &other)
    : XmlMapping(other)
    , m_itemWidth(other.m_itemWidth)
    , m_data(other.m_data)
    , m_labelRecord(other.m_labelRecord)
    , m_childs(new MenuItemList(*other.m_childs))
{
}

WebCompItemMenuData &WebCompItemMenuData::operator=(const WebCompItemMenuData &other)
{
    if (this == &other)
        return *this;
    // Copy first: the other may be one of our own sub-items.
    MenuItemList *copy = new MenuItemList(*other.m_childs);
    m_itemWidth = other.m_itemWidth;
    m_data = other.m_data;
    m_labelRecord = other.m_labelRecord;
    // Deleted only after all fields have been read, because a sub-item used as the source dies
    // with this list.
    delete m_childs;
    m_childs = copy;
    return *this;
}

WebCompItemMenuData::~WebCompItemMenuData()
{
    delete m_childs;
}

// Stores just structure and link. The label record and the measured width are left out; labels
// return through applyLabels() and the width through measure().
void WebCompItemMenuData::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("childs"), *m_childs);
    mapObject(stream, QStringLiteral("data"), m_data);
}

MenuItemList &WebCompItemMenuData::childs()
{
    return *m_childs;
}

const MenuItemList &WebCompItemMenuData::childs() const
{
    return *m_childs;
}

bool WebCompItemMenuData::hasChilds() const
{
    return !m_childs->isEmpty();
}

// The result refers to the element inside the list, so changes through it reach the tree. Do not
// hold it across later changes to the list.
WebCompItemMenuData &WebCompItemMenuData::addChild(const WebCompItemMenuData &child)
{
    m_childs->append(child);
    return m_childs->last();
}

// Parent first, then its sub-items in order. Items A with sub-item A1, then B, give A, A1, B;
// applyLabels() must walk the same way or labels land on the wrong items.
void WebCompItemMenuData::appendLabels(VrenkLanguageDataDynMenu *record) const
{
    record->appendLabel(m_labelRecord);
    for (const WebCompItemMenuData &child : std::as_const(*m_childs))
        child.appendLabels(record);
}

// The position is shared by reference through the whole recursion, so each item takes the next
// label. When the labels run out, the remaining items get a default record instead of keeping an
// old text.
void WebCompItemMenuData::applyLabels(QVector<MenuItemLabelData>::const_iterator &position,
                                      QVector<MenuItemLabelData>::const_iterator end)
{
    if (position != end) {
        m_labelRecord = *position;
        ++position;
    } else {
        m_labelRecord = MenuItemLabelData();
    }
    for (WebCompItemMenuData &child : *m_childs)
        child.applyLabels(position, end);
}

void WebCompItemMenuData::acceptVisitor(SiteVisitor *visitor)
{
    m_data.acceptVisitor(visitor);
    for (WebCompItemMenuData &child : *m_childs)
        child.acceptVisitor(visitor);
}

// Lays the label out as a single line in the given space, keeps its width and visible length, then
// does the same for the sub-items. Needs the labels applied and height_submenu set beforehand.
void WebCompItemMenuData::measure(const MenuItemTree &tree, const MenuGraphics &graphics, bool isRoot, int width,
                                  int height)
{
    m_labelRecord.clearLayout();
    m_itemWidth = 0;
    // No space at all: the item keeps width 0 and its sub-items are not visited.
    if (width < 0 || height < 0) {
        m_labelRecord.setMaxVisible(0);
        return;
    }
    int textHeight = height;
    if (isRoot)
        textHeight -= tree.paddingTop + tree.paddingBottom;
    // The padding may exceed a small height, so the height is held at 0 or above.
    const QRect rect(0, 0, width, std::max(0, textHeight));

    TextRunStyle format;
    format.setFromTextStyle(isRoot ? graphics.root_style.text_style : graphics.submenu_style.text_style);
    StyledTextBuffer buffer;
    buffer.appendText(m_labelRecord.label().trimmed(), format, -1);
    buffer.applyStyle(format, -1);
    TextBlockLayout layout(buffer, nullptr, &rect);
    layout.setSingleLine(true);
    layout.layout(false);
    // -1 means the whole label fitted on the line; otherwise this is where the line was cut.
    const int maxVisible = layout.firstLineEnd();
    m_labelRecord.setMaxVisible(maxVisible);

    // Counts the last character twice: the outputs were tuned to this width.
    const int last = maxVisible == -1 ? buffer.count() - 1 : maxVisible;
    int measured = 0;
    // Without an element at that index, the width stays 0. A last character with right() 37 and
    // width 8 gives 37 + 1 + 8 = 46.
    if (const StyledTextElement *e = buffer.element(last))
        measured = e->box().right() + 1 + e->box().width();
    if (measured > 0)
        m_itemWidth = measured;
    // Only a root item has a width on the bar, at least rootItemMinWidth; deeper items get 0 and
    // use their parent's sub width.
    m_labelRecord.setRootWidth(isRoot ? std::max(m_itemWidth, int(tree.rootItemMinWidth)) : 0);

    int widest = 0;
    for (WebCompItemMenuData &child : *m_childs) {
        // Sub-items are measured against the widest submenu allowed, since their common width is
        // known only after the loop.
        child.measure(tree, graphics, false, tree.subItemMaxWidth, graphics.height_submenu);
        widest = std::max(widest, child.m_itemWidth);
    }
    // One width for the whole submenu. With subItemMaxWidth 200 and arrowWidth 10, a widest item
    // of 70 gives 100 + 10 = 110, and one of 250 gives 200 + 10 = 210.
    m_labelRecord.setSubWidth(std::min(std::max(widest, 100), int(tree.subItemMaxWidth)) + tree.arrowWidth);
}

void WebCompItemMenuData::writeFlashXml(GenerationContext *context, const MenuItemTree &tree,
                                        const MenuGraphics &graphics, bool isRoot, int inheritedWidth) const
{
    context->writeDataLine(QStringLiteral("<object class='WebCompItemMenuData'>"));
    const QString label = encodeHtmlEntities(m_labelRecord.visibleLabel(), false);
    context->writeString(QStringLiteral("label"), label);
    const HyperLink &link = m_data.link();
    context->writeHyperLink(QStringLiteral("link"), &link);
    // The leading space keeps the hidden texts of neighbouring items from running together. A
    // defined link becomes a real anchor; otherwise the bare label is used.
    QString hidden = QStringLiteral(" ");
    if (link.isDefined())
        hidden += QLatin1String("<a href=\"")
                  + escapeAttribute(link.generatedUrl(context, context->getProject(), 2))
                  + QLatin1String("\">") + label + QLatin1String("</a>");
    else
        hidden += label;
    context->addHiddenText(hidden);
    // A root item uses its own width, a deeper one the width its parent's submenu was given.
    context->writeInt(QStringLiteral("menu_width"), isRoot ? m_labelRecord.rootWidth() : inheritedWidth);
    for (const WebCompItemMenuData &child : std::as_const(*m_childs))
        child.writeFlashXml(context, tree, graphics, false, m_labelRecord.subWidth());
    context->writeDataLine(QStringLiteral("</object>"));
}

MenuItemTree::MenuItemTree() = default;

void MenuItemTree::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("childs"), m_childs);
}

WebCompItemMenuData &MenuItemTree::addChild(const WebCompItemMenuData &child)
{
    m_childs.append(child);
    return m_childs.last();
}

// One iterator runs over all root items and their subtrees. A null record leaves the present
// labels as they are.
void MenuItemTree::applyLabels(VrenkLanguageDataDynMenu *record)
{
    if (!record)
        return;
    const QVector<MenuItemLabelData> &labels = record->labels();
    QVector<MenuItemLabelData>::const_iterator position = labels.constBegin();
    for (WebCompItemMenuData &item : m_childs)
        item.applyLabels(position, labels.constEnd());
}

// Clears the record first, so repeated calls do not pile up labels. The items' measured values go
// along with the text.
void MenuItemTree::collectLabels(VrenkLanguageDataDynMenu *record) const
{
    if (!record)
        return;
    record->clearLabels();
    for (const WebCompItemMenuData &item : m_childs)
        item.appendLabels(record);
}

void MenuItemTree::acceptVisitor(SiteVisitor *visitor)
{
    for (WebCompItemMenuData &item : m_childs)
        item.acceptVisitor(visitor);
}

// Finds the last root item that fits and measures those after it as entries of the external menu.
// An index of -1 means none fits.
void MenuItemTree::layoutRootItems(const MenuGraphics &graphics, const QSize &size, VrenkLanguageDataDynMenu *record)
{
    if (!record)
        return;
    record->setSubExtWidth(0);
    record->setIndexVisibleTopmenu(-1);
    const int n = m_childs.size();
    const int pad = paddingLeft + paddingRight;
    if (graphics.isVertical()) {
        // With a pitch of 20, a height of 90 and five items, the third passes as 60 + 20 = 80 and
        // the fourth fails as 80 + 20 = 100. If the fourth were the last item, its 80 alone would
        // fit.
        const int pitch = graphics.height_rootmenu + 5 + separatorWidth;
        int y = 0;
        for (int i = 0; i < n; ++i) {
            WebCompItemMenuData &item = m_childs[i];
            const int width = size.width() - 4 - (item.hasChilds() ? arrowWidth : 0);
            item.measure(*this, graphics, true, width, pitch);
            const int next = y + pitch;
            // Room for the overflow arrow under the last item shown, unless it is the last item.
            if (i < n - 1 ? next + 20 > size.height() : next > size.height())
                break;
            record->setIndexVisibleTopmenu(i);
            y = next;
        }
    } else {
        int x = 0;
        for (int i = 0; i < n; ++i) {
            // Items before the last leave 20 pixels for the overflow arrow. With width 300, pad
            // 20, separator 1 and root widths of 80, x grows by 101 and the room is 260, then 159,
            // then 58, so a third of four items no longer fits.
            const int room = size.width() - x - pad - (i < n - 1 ? 20 : 0);
            if (room < rootItemMinWidth)
                break;
            WebCompItemMenuData &item = m_childs[i];
            item.measure(*this, graphics, true, room, size.height());
            // On a horizontal bar a cut label is not accepted, and the item moves to the external
            // menu. The vertical branch above has no such test and shows the shortened label.
            if (item.labelData().maxVisible() != -1)
                break;
            record->setIndexVisibleTopmenu(i);
            x += item.labelData().rootWidth() + pad + separatorWidth;
        }
    }
    int widest = 0;
    // An item that failed above is measured again here as a submenu entry, which replaces the
    // values of its root measurement.
    for (int i = record->indexVisibleTopmenu() + 1; i < n; ++i) {
        WebCompItemMenuData &item = m_childs[i];
        item.measure(*this, graphics, false, subItemMaxWidth, graphics.height_submenu);
        widest = std::max(widest, item.itemWidth());
    }
    record->setSubExtWidth(widest + arrowWidth);
}

// Writes the root items up to the visible index and leaves the others to the external menu.
// Without a record no root item counts as visible, so all of them go there.
void MenuItemTree::writeFlashXml(GenerationContext *context, const MenuGraphics &graphics,
                                 const VrenkLanguageDataDynMenu *record) const
{
    const int lastVisible = record ? record->indexVisibleTopmenu() : -1;
    for (int i = 0; i < m_childs.size() && i <= lastVisible; ++i)
        m_childs.at(i).writeFlashXml(context, *this, graphics, true, 0);
    writeFlashExternalMenu(context, graphics, record);
}

void MenuItemTree::writeFlashExternalMenu(GenerationContext *context, const MenuGraphics &graphics,
                                          const VrenkLanguageDataDynMenu *record) const
{
    const int first = (record ? record->indexVisibleTopmenu() : -1) + 1;
    // Everything fits on the bar, so no external menu element is written.
    if (first >= m_childs.size())
        return;
    context->writeDataLine(QStringLiteral("<external_menu class='WebCompItemMenuData'>"));
    for (int i = std::max(first, 0); i < m_childs.size(); ++i)
        m_childs.at(i).writeFlashXml(context, *this, graphics, false, record ? record->subExtWidth() : 0);
    context->writeDataLine(QStringLiteral("</external_menu>"));
}

namespace {

// Relies on widths set by measure(), and gives 0 for an empty list.
int widestItem(const MenuItemList &items)
{
    int width = 0;
    for (const WebCompItemMenuData &item : items)
        width = std::max(width, item.itemWidth());
    return width;
}

// A text inside a single-quoted script string that stands in a double-quoted handler attribute.
QString handlerString(const QString &text)
{
    // The order matters: a browser first decodes the attribute and then parses the script, so the
    // script escaping has to be the inner layer.
    return toAttributeText(toScriptStringText(text));
}

} // namespace

// Gives a nested script array: first the item's label, URL, target and widest sub-item, then a
// list of sub-items if there are any. A leaf without a link becomes [['Home','','',0]].
QString WebCompItemMenuData::htmlMenuArray(GenerationContext *context) const
{
    // Entities are encoded before the quote is replaced, so the ampersand of &lsquo; is not
    // encoded again. A plain quote would end the script string.
    QString label = encodeHtmlEntities(m_labelRecord.label(), true);
    label.replace(QLatin1Char('\''), QLatin1String("&lsquo;"));
    // A label ending in a backslash would otherwise swallow its closing quote.
    label.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    QString url;
    QString target;
    const HyperLink &link = m_data.link();
    if (link.isDefined()) {
        url = link.hrefUrl(context, nullptr);
        target = link.target();
        // _self is what a link does by default, so it is written as an empty target.
        if (target == QLatin1String("_self"))
            target.clear();
    }
    QString out = QLatin1String("[['") + label + QLatin1String("','") + handlerString(url) + QLatin1String("','")
                  + handlerString(target) + QLatin1String("',") + QString::number(widestItem(*m_childs))
                  + QLatin1Char(']');
    // The second element is present only with sub-items: A with B below it gives
    // [['A','','',80],[[['B','','',0]]]], where 80 is the width of B.
    if (hasChilds()) {
        out += QLatin1String(",[");
        for (int i = 0; i < m_childs->size(); ++i) {
            if (i > 0)
                out += QLatin1Char(',');
            out += m_childs->at(i).htmlMenuArray(context);
        }
        out += QLatin1Char(']');
    }
    return out + QLatin1Char(']');
}
