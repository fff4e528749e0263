/*
 * Edits the look of the selected shops and brings their products back in line after each change.
 * The constructor fills the combo boxes once; setModule then hands the properties manager the
 * addresses of fields inside the shop's design, so no separate read or save step exists here. When
 * the manager reports a change, onPropertiesChanged goes through the manager's modules, refreshes
 * each shop among them and notifies the manager once more. The writingBack flag keeps that second
 * notification from starting the work again. If the general sheet lists one of these shops, that
 * sheet does the writing, so its rows and the shop stay alike.
 */
#include "shop/InspectorMarketPlace_design.h"

#include "canvas/WysiwygModuleGeneric.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "shop/InspectorMarketPlace_general.h"
#include "shop/MarketDesign.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkModuleMarketPlace.h"
#include "values/TextStyle.h"
#include "widgets/WidgetHelpers.h"
#include "ui_inspect_marketplace_designClass.h"

#include <QGuiApplication>
#include <QGroupBox>
#include <QIcon>
#include <QPixmap>

InspectorMarketPlace_design::InspectorMarketPlace_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , form(std::make_unique<Ui::inspect_marketplace_designClass>())
{
    form->setupUi(this);

    appendFontEntries();
    // The font combo box refills its own list, without telling, when the installed fonts
    // change: the entries added here are added again once it is done.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, &InspectorMarketPlace_design::appendFontEntries,
            Qt::QueuedConnection);

    TextStyle::fillFontSizeCombo(form->cb_size_font_desc);
    TextStyle::fillFontSizeCombo(form->cb_size_font_price);
    TextStyle::fillFontSizeCombo(form->cb_size_font_card_link);

    // The number stored with each entry, not its row, picks the page in onZoneLayoutChanged; 0 to
    // 3 must keep the order of the pages array there.
    form->cb_stacked_layout->addItem(tr("Global Layout zone"), 0);
    form->cb_stacked_layout->addItem(tr("Description Layout zone"), 1);
    form->cb_stacked_layout->addItem(tr("Price Layout zone"), 2);
    form->cb_stacked_layout->addItem(tr("Image Layout zone"), 3);
    // QComboBox emits activated only for a choice made by the user, so a setCurrentIndex in code
    // does not switch the page.
    connect(form->cb_stacked_layout, qOverload<int>(&QComboBox::activated), this,
            &InspectorMarketPlace_design::onZoneLayoutChanged);

    // Row and value are the same number: row 7 reads "7 px" and carries 7. setModule binds these
    // boxes by index, so an entry inserted at the front would shift the meaning of each margin by
    // one. The range is 0 to 19 px.
    for (int i = 0; i < 20; ++i) {
        for (QComboBox *combo : {form->bt_prod_global_outer_margin, form->bt_prod_global_inner_margin,
                                 form->cb_prod_desc_outer_margin, form->cb_prod_desc_inner_margin,
                                 form->cb_prod_image_margin, form->cb_prod_price_outer_margin})
            combo->addItem(QString::number(i) + QLatin1String(" px"), i);
    }
    // Corners follow the same rule as the margins, with a range of 0 to 14 px.
    for (int i = 0; i < 15; ++i) {
        for (QComboBox *combo : {form->cb_prod_desc_corner, form->cb_prod_price_corner, form->cb_prod_global_corner})
            combo->addItem(QString::number(i) + QLatin1String(" px"), i);
    }

    const QSize previewSize(120, 60);
    form->cb_layout_index->setIconSize(previewSize);
    // The renderer decides how many layouts are offered: the first null preview ends the list,
    // with 15 as the upper limit. Stopping there instead of skipping keeps row k equal to layout
    // k, which the binding by index in setModule relies on.
    for (int k = 0; k < 15; ++k) {
        const QPixmap preview = QPixmap::fromImage(MarketDesign::renderLayoutPreview(k, previewSize));
        if (preview.isNull())
            break;
        form->cb_layout_index->addItem(QIcon(preview), QString(), k);
    }

    connect(propertiesManager, &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorMarketPlace_design::onPropertiesChanged);

    form->gradient_bg_prod_description->setValuePtr(nullptr, nullptr);
    form->gradient_bg_prod_price->setValuePtr(nullptr, nullptr);
    form->gradient_bg_prod_global->setValuePtr(nullptr, nullptr);

    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);

    // Setting the index does not emit activated, so the matching page has to be shown by hand.
    form->cb_stacked_layout->setCurrentIndex(0);
    form->stacked_layout->setCurrentWidget(form->page_global);
}

InspectorMarketPlace_design::~InspectorMarketPlace_design() = default;

// Adds the families at the end of the font list unless they are already its last entries. With 40
// entries and 3 families, rows 37 to 39 are compared in order; one difference, or a list shorter
// than the families, leads to adding them all. This makes repeated calls harmless when the font
// box has not refilled itself.
void InspectorMarketPlace_design::appendFontEntries()
{
    const QStringList families = TextStyle::availableFamilies();
    QComboBox *combo = form->cb_font_desc;
    const int first = combo->count() - int(families.size());
    bool present = first >= 0;
    for (int i = 0; present && i < families.size(); ++i)
        present = combo->itemText(first + i) == families.at(i);
    if (present && !families.isEmpty())
        return;
    // Adding to an empty combo box changes its current index, and the signal could pass for a
    // choice by the user. The earlier blocking state is put back afterwards, in case the caller
    // had already blocked the signals.
    const bool blocked = combo->blockSignals(true);
    // Text only: the font combo box's list model keeps no other data.
    for (const QString &family : families)
        combo->addItem(family);
    combo->blockSignals(blocked);
}

QString InspectorMarketPlace_design::getIconName() const
{
    return QStringLiteral("market_design.png");
}

// With several shops selected, shop is only the one bound last by setModule; onPropertiesChanged
// therefore asks the manager for its modules instead of using shop.
bool InspectorMarketPlace_design::acceptsMultipleSelection() const
{
    return true;
}

int InspectorMarketPlace_design::getPreferredHeight() const
{
    return 570;
}

// Clears the raw pointer when its snapshot goes away, so that shopData() stops returning it.
void InspectorMarketPlace_design::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    if (snapshot == shop)
        shop = nullptr;
}

void InspectorMarketPlace_design::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Cleared before the checks, so a module or snapshot of another type leaves the sheet without
    // a shop instead of with the previous one.
    shop = nullptr;
    auto *marketModule = qobject_cast<VrenkModuleMarketPlace *>(module);
    auto *data = dynamic_cast<VrenkDataMarketPlace *>(snapshot);
    if (!marketModule || !data)
        return;
    shop = data;
    languageCode = marketModule->getCurrentLangCode();
    shop->languageData(languageCode);

    // A reference, not a copy: the addresses bound below must point into the snapshot itself, or
    // edits would land in a temporary object.
    MarketDesign &design = shop->design;
    WysiwygPropertiesManager *manager = propertiesManager;
    manager->bindIntValue(form->cb_product_width, &design.prod_width);
    manager->bindIntValue(form->cb_product_height, &design.prod_height);
    manager->bindFontComboBox(form->cb_font_desc, &design.desc_font_family);
    manager->bindComboBoxIndex(form->cb_layout_index, &design.layout_product_index);

    manager->bindXmlValue(form->gradient_bg_prod_global, &design.prod_global_bg_gradient);
    manager->bindColor(form->bt_prod_col_separator, &design.prod_color_separator);
    manager->bindColor(form->bt_prod_global_col_border, &design.prod_global_col_border);
    manager->bindComboBoxIndex(form->cb_prod_global_corner, &design.prod_global_corner);
    manager->bindComboBoxIndex(form->bt_prod_global_outer_margin, &design.prod_global_outer_margin);
    manager->bindComboBoxIndex(form->bt_prod_global_inner_margin, &design.prod_global_inner_margin);

    manager->bindXmlValue(form->gradient_bg_prod_description, &design.prod_desc_gradiend_bg);
    manager->bindColor(form->bt_prod_desc_col_border, &design.prod_desc_col_border);
    manager->bindColor(form->bt_col_desc_1, &design.prod_desc_col_text_1);
    manager->bindComboBoxIndex(form->cb_size_font_desc, &design.prod_desc_size_text);
    manager->bindComboBoxIndex(form->cb_prod_desc_corner, &design.prod_desc_corner);
    manager->bindComboBoxIndex(form->cb_prod_desc_outer_margin, &design.prod_desc_outer_margin);
    manager->bindComboBoxIndex(form->cb_prod_desc_inner_margin, &design.prod_desc_inner_margin);

    manager->bindXmlValue(form->gradient_bg_prod_price, &design.prod_price_col_bg);
    manager->bindColor(form->bt_prod_price_col_border, &design.prod_price_col_border);
    manager->bindColor(form->bt_col_price, &design.prod_price_col_text_1);
    manager->bindComboBoxIndex(form->cb_size_font_price, &design.prod_price_size_text);
    manager->bindComboBoxIndex(form->cb_prod_price_corner, &design.prod_price_corner);
    manager->bindComboBoxIndex(form->cb_prod_price_outer_margin, &design.prod_price_outer_margin);

    manager->bindCheckBox(form->cb_img_has_shadow, &design.img_has_shadow);
    manager->bindCheckBox(form->cb_crop_thumbnail, &design.crop_thumb);
    manager->bindComboBoxIndex(form->cb_prod_image_margin, &design.prod_img_margin);

    manager->bindCheckBox(form->cb_display_card_link, &design.display_link_card);
    manager->bindColor(form->bt_col_card_link, &design.col_link_goto_card);
    manager->bindComboBoxIndex(form->cb_size_font_card_link, &design.size_link_goto_card);

    manager->bindCheckBox(form->cb_text_vectorization, &shop->text_vector);
}

// Shows the page of the chosen zone: row 2 carries 2 and opens page_price. The range check
// protects the array access should an entry with another number be added.
void InspectorMarketPlace_design::onZoneLayoutChanged(int row)
{
    if (!shop)
        return;
    QWidget *pages[] = {form->page_global, form->page_description, form->page_price, form->page_image};
    const int zone = form->cb_stacked_layout->itemData(row, Qt::UserRole).toInt();
    if (zone >= 0 && zone < 4)
        form->stacked_layout->setCurrentWidget(pages[zone]);
}

void InspectorMarketPlace_design::onPropertiesChanged()
{
    // The notification at the end can come back here as propertiesChanged; without this test the
    // two would call each other endlessly.
    if (writingBack)
        return;
    InspectorMarketPlace_general *general = nullptr;
    if (WysiwygInspector *inspector = getInspector())
        general = qobject_cast<InspectorMarketPlace_general *>(
            inspector->getSheet(QStringLiteral("InspectorMarketPlace_general")));
    // The general sheet may show a shop that this change did not touch (another one, or one
    // removed since): its list goes only into its own shop, and only when that shop changed.
    VrenkDataMarketPlace *listed = general ? general->shopData() : nullptr;
    bool changed = false;
    const QList<WysiwygModuleGeneric *> modules = propertiesManager->getModules();
    for (WysiwygModuleGeneric *module : modules) {
        // A null module and a snapshot that is not a shop both end up as null here and are
        // skipped.
        auto *data = dynamic_cast<VrenkDataMarketPlace *>(module ? module->getDataSnapshot() : nullptr);
        if (!data)
            continue;
        // The general sheet prepares the pictures on its own rows and then copies them into the
        // shop. Updating only the shop would leave the old pictures in the rows, and the next
        // commit of the list would write them back.
        if (data == listed) {
            general->writeMarketItems();
        } else {
            data->market_items.prepareImages(data);
            data->refreshDefinitionScript();
        }
        changed = true;
    }
    if (!changed)
        return;
    // The flag is raised only around the notification, which is sent once after the loop, however
    // many shops were refreshed.
    writingBack = true;
    propertiesManager->notifyPropertyChanged();
    writingBack = false;
}
