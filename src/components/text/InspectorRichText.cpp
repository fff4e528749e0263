/*
 * Provides an inspector sheet for one selected component at a time, built from its form. It binds
 * no properties itself: setModule() leaves the sheet unchanged whatever module it gets.
 */
#include "components/text/InspectorRichText.h"

#include "canvas/WysiwygModuleGeneric.h"
#include "ui_InspectorRichText.h"

InspectorRichText::InspectorRichText(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // The form object can be local because the widgets it creates are children of the sheet and
    // outlive it.
    Ui::inspect_richtextClass form;
    form.setupUi(this);
}

InspectorRichText::~InspectorRichText() = default;

QString InspectorRichText::getIconName() const
{
    return QStringLiteral("text.png");
}

bool InspectorRichText::acceptsMultipleSelection() const
{
    return false;
}

void InspectorRichText::setModule(ComponentDataBase *, WysiwygModuleGeneric *module)
{
    // The text module fills the sheet itself when it enters edit mode.
    if (!module || !module->inherits("VrenkModuleText"))
        return;
}
