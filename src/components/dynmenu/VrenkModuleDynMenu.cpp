/*
 * Lays out and paints the dynamic menu on the editing canvas. Initializing, updating from data and
 * resizing all end in updateLayout, which passes each language's labels through the shared item
 * tree, measures them and stores the results in that language's record. paint then reads the
 * labels from the tree and the visible index from the current language's record, so it relies on
 * updateLayout leaving the current language in the tree.
 */
#include "components/dynmenu/VrenkModuleDynMenu.h"

#include "app/ApplicationSettings.h"
#include "canvas/WysiwygComponent.h"
#include "components/dynmenu/VrenkDataDynMenu.h"
#include "components/dynmenu/VrenkLanguageDataDynMenu.h"
#include "util/ImagePainting.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

VrenkModuleDynMenu::VrenkModuleDynMenu() = default;

VrenkModuleDynMenu::~VrenkModuleDynMenu() = default;

VrenkDataDynMenu *VrenkModuleDynMenu::menuData() const
{
    return dynamic_cast<VrenkDataDynMenu *>(getData());
}

// The canvas item's geometry wins over the stored one. With neither item nor data the result is an
// invalid QSize.
QSize VrenkModuleDynMenu::currentSize() const
{
    if (item)
        return item->geometry.size;
    const VrenkDataDynMenu *d = menuData();
    return d ? d->geometry.size : QSize();
}

void VrenkModuleDynMenu::initialize(bool isNew)
{
    VrenkModuleGeneric::initialize(isNew);
    VrenkDataDynMenu *d = menuData();
    if (isNew && d) {
        VrenkLanguageDataDynMenu *record = d->getLanguageData(getCurrentLangCode());
        d->setSize(QSize(200, 30));
        if (record) {
            d->menu_data.applyLabels(record);
            // Each node gets its children before it joins the tree, because the tree's list holds
            // nodes by value. collectLabels then stores six labels in pre-order: sample 1, its
            // three sub-items, sample 2, sample 3.
            for (int k = 1; k <= 3; ++k) {
                WebCompItemMenuData node;
                node.setLabelData(MenuItemLabelData(tr("sample_menu %1").arg(k)));
                if (k == 1) {
                    for (int c = 1; c <= 3; ++c) {
                        WebCompItemMenuData child;
                        child.setLabelData(MenuItemLabelData(tr("sample_sub_menu %1").arg(c)));
                        node.addChild(child);
                    }
                }
                d->menu_data.addChild(node);
            }
            d->menu_data.collectLabels(record);
        }
    }
    updateLayout();
}

void VrenkModuleDynMenu::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    if (item) {
        item->minimumWidth = 3;
        item->minimumHeight = 3;
    }
    updateLayout();
}

bool VrenkModuleDynMenu::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    return false;
}

void VrenkModuleDynMenu::updateLayout()
{
    VrenkDataDynMenu *d = menuData();
    if (!d)
        return;
    MenuGraphics &graphics = d->menu_graphics;
    graphics.measureHeights();

    const QSize size = currentSize();
    QStringList codes = getLanguageCodes();
    const QString current = getCurrentLangCode();
    // The current language goes last because paint uses whatever labels the tree holds. Codes de,
    // en, fr with en current become de, fr, en. A current code absent from the list is added and
    // so gets a record.
    if (!current.isEmpty()) {
        codes.removeAll(current);
        codes.append(current);
    }
    for (const QString &code : std::as_const(codes)) {
        VrenkLanguageDataDynMenu *record = d->getLanguageData(code);
        // Load, measure, store: without the last call the measured figures would be lost when the
        // next language is loaded.
        d->menu_data.applyLabels(record);
        d->menu_data.layoutRootItems(graphics, size, record);
        d->menu_data.collectLabels(record);
    }
}

void VrenkModuleDynMenu::paint(QPainter *painter)
{
    VrenkDataDynMenu *d = menuData();
    if (!d || !painter)
        return;
    const VrenkLanguageDataDynMenu *record = d->getLanguageData(getCurrentLangCode());
    const MenuGraphics &graphics = d->menu_graphics;
    const QSize size = currentSize();
    const int W = size.width();
    const int H = size.height();

    QBrush brush;
    graphics.gradient_bg_main_menu.toBrush(QSizeF(W, H), 100, brush);
    painter->setPen(QPen(graphics.main_menu_border_color.color()));
    painter->setBrush(brush);
    painter->setBrushOrigin(0, 0);
    painter->setRenderHint(QPainter::Antialiasing, false);
    drawRoundedRect(painter, QRect(0, 0, W, H), graphics.main_menu_corner_size);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen());

    const TextStyle style = graphics.root_style.textStyle();
    QFont font;
    style.applyToFont(font);
    painter->setFont(font);

    const int alignment = style.alignment();
    int flags = 0;
    // The numbers are Qt alignment bits. 132 (both centre bits) and 8 (justify) are centred. The
    // centre test comes first, so 130, right plus vertical centre, is centred too, and only a
    // plain 2 goes right. A value of 1 leaves flags at 0, which Qt draws at the left.
    if (alignment == -1)
        flags = Qt::AlignLeft;
    else if (alignment & (4 | 128))
        flags = Qt::AlignHCenter;
    else if (alignment == 8)
        flags = Qt::AlignHCenter;
    else if (alignment == 2)
        flags = Qt::AlignRight;
    flags |= Qt::AlignVCenter | Qt::TextSingleLine;

    const MenuItemList &roots = d->menu_data.childs();
    const int n = roots.size();
    const int lastVisible = record ? record->indexVisibleTopmenu() : -1;
    const int pad = MenuItemTree::paddingLeft + MenuItemTree::paddingRight;
    const QColor textColour = style.color().color();
    if (!graphics.isVertical()) {
        int x = 0;
        for (int i = 0; i < n && i <= lastVisible; ++i) {
            const MenuItemLabelData &label = roots.at(i).labelData();
            // Label widths 60 and 70 put the first separator at x 66, the second item at 67 and
            // its separator at 143. The test against n - 1 counts hidden items too, so the last
            // visible item still gets a line when others follow.
            const int w = label.rootWidth() + pad;
            if (i < n - 1 && graphics.hasSeparatorColor()) {
                painter->setPen(graphics.color_separator.color());
                painter->setRenderHint(QPainter::Antialiasing, false);
                painter->drawLine(x + w, 0, x + w, H - 1);
                painter->setRenderHint(QPainter::Antialiasing, true);
            }
            painter->setPen(textColour);
            painter->drawText(QRect(x + MenuItemTree::paddingLeft, MenuItemTree::paddingTop, label.rootWidth(),
                                    H - MenuItemTree::paddingTop),
                              flags, label.visibleLabel());
            x += w + MenuItemTree::separatorWidth;
        }
        return;
    }

    // Equals the row height of the HTML output, height_rootmenu plus 6. At a height of 20, rows
    // start at 0, 26 and 52.
    const int pitch = graphics.height_rootmenu + 5 + MenuItemTree::separatorWidth;
    int y = 0;
    for (int i = 0; i < n; ++i) {
        // The first item past the visible index ends the loop, with an arrow centred near the
        // bottom edge in place of the remaining items. A missing picture just leaves the arrow
        // out.
        if (lastVisible < i) {
            const QString path = ApplicationSettings::getSkinImagesFolder()
                                 + QLatin1String("components/dynamic_menu/ext_arrow_bottom.png");
            const QPixmap *arrow = cachedPixmap(QStringLiteral("WebComponentDynamicMenu::arrowExtensionBottom"), path,
                                                QSize(-1, -1));
            if (arrow && !arrow->isNull())
                painter->drawPixmap((W - arrow->width()) / 2, (H - 1) - arrow->height() - 3, *arrow);
            break;
        }
        const MenuItemLabelData &label = roots.at(i).labelData();
        painter->setPen(textColour);
        painter->drawText(QRect(3, MenuItemTree::paddingTop + y, W - 6, pitch), flags, label.visibleLabel());
        y += pitch;
        if (i < n - 1 && graphics.hasSeparatorColor()) {
            painter->setPen(graphics.color_separator.color());
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->drawLine(0, y, W - 1, y);
            painter->setRenderHint(QPainter::Antialiasing, true);
        }
    }
}

bool VrenkModuleDynMenu::isRotatable()
{
    return false;
}

// The size is an input of the root layout, so each language's record is worked out again.
void VrenkModuleDynMenu::onResized()
{
    updateLayout();
}

QStringList VrenkModuleDynMenu::getInspectorNames()
{
    return {QStringLiteral("InspectorDynMenu_general"), QStringLiteral("InspectorDynMenu_design"),
            QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleDynMenu::getInspectorTitle() const
{
    return tr("DynMenu properties");
}

int VrenkModuleDynMenu::getBorderSize(ComponentDataBase *data)
{
    return VrenkModuleGeneric::getBorderSize(data);
}
