/*
 * Registers the button's two sheets and two callbacks, through which code that does not know the
 * button's type can reach its link, look and texts. A callback returns false for a module that is
 * not a button's. The pointers it hands out lead into the snapshot and are valid only as long as
 * that object lives.
 */
#include "components/button/ButtonKind.h"

#include "components/button/InspectorButton_general.h"
#include "components/button/InspectorButton_text.h"
#include "components/button/VrenkDataButton.h"
#include "components/button/VrenkModuleButton.h"
#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspector.h"

void registerButtonKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorButton_general>(200);
    registry.addSheet<InspectorButton_text>(210);
    registry.addComponentLink([](ComponentDataBase *snapshot, WysiwygModuleGeneric *module,
                                 ComponentKindRegistry::ComponentLink &link) {
        if (!qobject_cast<VrenkModuleButton *>(module))
            return false;
        // A button's label may hold '%', which a cart link turns into the article count.
        link.specialCharNotice = true;
        // The module alone decides the answer: with data of another type the link is left as the
        // caller passed it, and the result is still true.
        if (auto *button = dynamic_cast<VrenkDataButton *>(snapshot))
            link.link = &button->graphic_props.link;
        return true;
    });
    registry.addComponentButton([](ComponentDataBase *snapshot, WysiwygModuleGeneric *module,
                                   ComponentKindRegistry::ComponentButton &face) {
        auto *buttonModule = qobject_cast<VrenkModuleButton *>(module);
        auto *button = dynamic_cast<VrenkDataButton *>(snapshot);
        if (!buttonModule || !button)
            return false;
        face.look = &button->graphic_props;
        face.languageCode = buttonModule->getCurrentLangCode();
        // The function looks the language record up on each call, so the caller may ask for
        // another language later. It captures the raw button pointer and must not be called once
        // the snapshot is gone.
        face.text = [button](const QString &languageCode) {
            ComponentKindRegistry::ButtonText text;
            if (VrenkLanguageDataButton *language = button->getLanguageData(languageCode)) {
                text.label = &language->label;
                text.tooltip = &language->toolip;
            }
            return text;
        };
        return true;
    });
}
