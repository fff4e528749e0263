#include "components/common/InspectorHyperlink.h"

#include "components/button/VrenkDataButton.h"
#include "components/button/VrenkModuleButton.h"
#include "components/colorzone/VrenkDataColorZone.h"
#include "components/colorzone/VrenkModuleColorZone.h"
#include "components/common/VrenkLinkWidget.h"
#include "components/image/VrenkDataImage.h"
#include "components/image/VrenkModuleImage.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "model/WebProject.h"
#include "inspector/WysiwygInspector.h"
#include "ui_InspectorHyperlink.h"

#include <QGridLayout>

InspectorHyperlink::InspectorHyperlink(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_hyperlinkClass form;
    form.setupUi(this);
    // Inside the inspector the editor's files cannot be dragged out onto the page.
    linkEditor = new VrenkLinkWidget(this, 0x6F, qobject_cast<WysiwygInspector *>(parent));
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(linkEditor);
}

InspectorHyperlink::~InspectorHyperlink()
{
    linkEditor = nullptr;
}

void InspectorHyperlink::setAllowedLinkTypes(int mask)
{
    if (linkEditor)
        linkEditor->setAllowedLinkTypes(mask);
}

QString InspectorHyperlink::getIconName() const
{
    return QStringLiteral("link.png");
}

bool InspectorHyperlink::acceptsMultipleSelection() const
{
    return false;
}

int InspectorHyperlink::getPreferredHeight() const
{
    return 500;
}

void InspectorHyperlink::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    if (!linkEditor)
        return;
    const bool colorZone = qobject_cast<VrenkModuleColorZone *>(module) != nullptr;
    // A shop-cart link needs the shop's script, which a colour zone's page does not load.
    if (colorZone)
        linkEditor->setAllowedLinkTypes(0x6F);
    if (WebProject::currentProject()) {
        linkEditor->buildLinkTypeList();
        linkEditor->setSpecialCharNoticeVisible(false);
    }
    // Each kind with a link binds it here; a module of any other kind leaves the editor as it was.
    if (qobject_cast<VrenkModuleImage *>(module)) {
        if (auto *image = dynamic_cast<VrenkDataImage *>(snapshot))
            propertiesManager->bindXmlValue(linkEditor, &image->link);
    }
    if (qobject_cast<VrenkModuleButton *>(module)) {
        // A button's label may hold '%', which a cart link turns into the article count.
        linkEditor->setSpecialCharNoticeVisible(true);
        if (auto *button = dynamic_cast<VrenkDataButton *>(snapshot))
            propertiesManager->bindXmlValue(linkEditor, &button->graphic_props.link);
    }
    if (colorZone) {
        if (auto *zone = dynamic_cast<VrenkDataColorZone *>(snapshot))
            propertiesManager->bindXmlValue(linkEditor, &zone->link);
    }
}
