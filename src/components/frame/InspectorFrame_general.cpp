/*
 * Shows one selected inline frame for editing. setModule binds the widgets to the fields of the
 * snapshot it receives, so edits go straight into that record through the properties manager. The
 * manager's propertiesChanged signal then refreshes the displayed frame name, which depends on the
 * description. The data pointer is borrowed and is null whenever no frame is shown.
 */
#include "components/frame/InspectorFrame_general.h"

#include "components/common/VrenkLinkWidget.h"
#include "components/frame/VrenkDataFrame.h"
#include "components/frame/VrenkModuleFrame.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "ui_inspect_frame_general.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

InspectorFrame_general::InspectorFrame_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // The form object lives only during construction, so the widget pointers used later are copied
    // into members.
    Ui::inspect_frame_generalClass form;
    form.setupUi(this);
    component_description = form.component_description;
    label_frame_id = form.label_frame_id;
    cb_enabled_preview = form.cb_enabled_preview;
    link_widget = form.link_widget;
    label_frame_id->setTextFormat(Qt::RichText);
    // A page of the site, a project file or an outside address.
    link_widget->setAllowedLinkTypes(13);
    // Inside the inspector the editor's files cannot be dragged out onto the page.
    link_widget->setInspector(qobject_cast<WysiwygInspector *>(parent));
    connect(propertiesManager, &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorFrame_general::onPropertiesChanged);
}

InspectorFrame_general::~InspectorFrame_general() = default;

QString InspectorFrame_general::getIconName() const
{
    return QStringLiteral("inspect_frame.png");
}

bool InspectorFrame_general::acceptsMultipleSelection() const
{
    return true;
}

int InspectorFrame_general::getPreferredHeight() const
{
    return 510;
}

void InspectorFrame_general::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    // The snapshot belongs to others: keeping the pointer would let a later propertiesChanged read
    // a record that is gone.
    if (snapshot == data)
        data = nullptr;
}

void InspectorFrame_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Cleared before the checks, so a selection that is no frame leaves no pointer to the previous
    // one.
    data = nullptr;
    link_widget->buildLinkTypeList();
    auto *frame = dynamic_cast<VrenkDataFrame *>(snapshot);
    if (!qobject_cast<VrenkModuleFrame *>(module) || !frame)
        return;
    data = frame;
    propertiesManager->bindCheckBox(cb_enabled_preview, &data->enabled_preview);
    propertiesManager->bindLineEdit(component_description, &data->comp_desc);
    propertiesManager->bindXmlValue(link_widget, data->frame_data.getLink());
    // Fills the name at once, without waiting for a first edit.
    onPropertiesChanged();
}

void InspectorFrame_general::onPropertiesChanged()
{
    if (!data)
        return;
    // The name may hold anything typed in the description: escaped inside the bold text.
    label_frame_id->setText(QLatin1String("ID: <b>") + data->getFrameName().toHtmlEscaped() + QLatin1String("</b>"));
}
