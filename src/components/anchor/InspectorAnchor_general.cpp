/*
 * Builds the sheet that edits an anchor's name. The constructor sets the limits on typing once,
 * and setModule then binds the line edit to the name in the snapshot it is given.
 */
#include "components/anchor/InspectorAnchor_general.h"

#include "components/anchor/VrenkDataAnchor.h"
#include "components/anchor/VrenkModuleAnchor.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "ui_inspect_anchor_general.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

InspectorAnchor_general::InspectorAnchor_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // The form object may go out of scope after setup, since its widgets are children of the
    // sheet.
    Ui::inspect_anchor_generalClass form;
    form.setupUi(this);
    edit_anchor_name = form.edit_anchor_name;
    // The pattern has to match the whole text, so "top_1" can be typed but the blank in "top 1" is
    // refused.
    edit_anchor_name->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9_-]+")), this));
    edit_anchor_name->setMaxLength(15);
}

InspectorAnchor_general::~InspectorAnchor_general() = default;

QString InspectorAnchor_general::getIconName() const
{
    return QStringLiteral("inspect_anchor.png");
}

bool InspectorAnchor_general::acceptsMultipleSelection() const
{
    return true;
}

void InspectorAnchor_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    auto *anchor = dynamic_cast<VrenkDataAnchor *>(snapshot);
    if (!qobject_cast<VrenkModuleAnchor *>(module) || !anchor)
        return;
    propertiesManager->bindLineEdit(edit_anchor_name, &anchor->anchor_name);
}
