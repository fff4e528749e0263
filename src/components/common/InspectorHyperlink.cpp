/*
 * Hosts one link editor and points it at the link of the selected component. setModule asks the
 * kind registry which link to edit and which types are allowed, prepares the editor's list and
 * notice, and binds the link last. The sheet takes a single component at a time, since the editor
 * shows one link.
 */
#include "components/common/InspectorHyperlink.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/common/VrenkLinkWidget.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "model/WebProject.h"
#include "inspector/WysiwygInspector.h"
#include "values/HyperLink.h"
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
    // Clears the guarded pointer only; the editor is a child of the sheet and is deleted with it
    // by Qt.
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
    const ComponentKindRegistry::ComponentLink found =
        ComponentKindRegistry::instance().componentLink(snapshot, module);
    // The default of -1 fails this test and keeps the mask set earlier. A new mask goes in before
    // the type list is rebuilt below.
    if (found.allowedTypes >= 0)
        linkEditor->setAllowedLinkTypes(found.allowedTypes);
    if (WebProject::currentProject()) {
        linkEditor->buildLinkTypeList();
        // Hidden first and shown again below if needed, so that the notice of the previous
        // component does not linger.
        linkEditor->setSpecialCharNoticeVisible(false);
    }
    if (found.specialCharNotice)
        linkEditor->setSpecialCharNoticeVisible(true);
    // A module of a kind without a link leaves the editor as it was.
    if (found.link)
        propertiesManager->bindXmlValue(linkEditor, found.link);
}
