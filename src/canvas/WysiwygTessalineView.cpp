#include "canvas/WysiwygTessalineView.h"

#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygScene.h"
#include "components/common/VrenkDataGeneric.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

WysiwygTessalineView::WysiwygTessalineView(QWidget *parent)
    : WysiwygView(parent)
{
}

WysiwygTessalineView::~WysiwygTessalineView() = default;

void WysiwygTessalineView::registerInspectorSheets()
{
}

void WysiwygTessalineView::refreshComponentsVisibility()
{
    WysiwygScene *scene = getScene();
    if (!scene)
        return;
    WebPageData *templatePage = page ? page->getTemplatePage() : nullptr;
    const QList<QGraphicsItem *> items = scene->items();
    for (QGraphicsItem *graphicsItem : items) {
        if (graphicsItem->type() != WysiwygComponent::Type)
            continue;
        auto *component = static_cast<WysiwygComponent *>(graphicsItem);
        const auto *data = dynamic_cast<const VrenkDataGeneric *>(component->getComponentData());
        if (!data)
            continue;
        const bool shown = component->isEditable()
                               ? data->isShownInLanguage(page, currentLangCode)
                               : data->isShownInLanguage(templatePage ? templatePage : page, masterLangCode);
        component->setVisible(shown);
    }
    scene->update();
}
