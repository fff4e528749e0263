/*
 * Registers the search field's own sheet and a callback through which the shared button sheets
 * reach the button inside a search field. The callback fills a face with pointers into the
 * snapshot, so changes made through them land directly in that data.
 */
#include "components/search/SearchEngineKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/search/InspectorSearchEngine_general.h"
#include "components/search/VrenkDataSearchEngine.h"
#include "components/search/VrenkModuleSearchEngine.h"
#include "inspector/WysiwygInspector.h"

void registerSearchEngineKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorSearchEngine_general>(10);
    // The search button is edited on the button sheets.
    registry.addComponentButton([](ComponentDataBase *snapshot, WysiwygModuleGeneric *module,
                                   ComponentKindRegistry::ComponentButton &face) {
        auto *searchModule = qobject_cast<VrenkModuleSearchEngine *>(module);
        auto *search = dynamic_cast<VrenkDataSearchEngine *>(snapshot);
        // A module or data of another kind leaves the face untouched and gives false.
        if (!searchModule || !search)
            return false;
        face.look = &search->button_graphics;
        face.pictures = false;
        face.languageCode = searchModule->getCurrentLangCode();
        // Texts are looked up per language on demand. The lambda keeps a bare pointer to the data
        // and must not run once that data is gone.
        face.text = [search](const QString &languageCode) {
            ComponentKindRegistry::ButtonText text;
            if (VrenkLanguageDataSearchEngine *language = search->getLanguageData(languageCode)) {
                text.label = &language->label;
                text.tooltip = &language->toolip;
            }
            return text;
        };
        return true;
    });
}
