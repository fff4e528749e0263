#include "inspector/WysiwygInspectorSheet.h"

#include "inspector/WysiwygPropertiesManager.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"

WysiwygInspectorSheet::WysiwygInspectorSheet(QWidget *parent)
    : QWidget(parent)
    , propertiesManager(new WysiwygPropertiesManager(this))
{
}

WysiwygInspectorSheet::~WysiwygInspectorSheet() = default;

bool WysiwygInspectorSheet::processKeySequence(const QKeySequence &)
{
    return false;
}

QString WysiwygInspectorSheet::getIconName() const
{
    return QStringLiteral("Background.png");
}

int WysiwygInspectorSheet::getPreferredHeight() const
{
    return 380;
}

WysiwygView *WysiwygInspectorSheet::getView() const
{
    return scene ? scene->getView() : nullptr;
}

WysiwygInspector *WysiwygInspectorSheet::getInspector() const
{
    WysiwygView *view = getView();
    return view ? view->getInspector() : nullptr;
}

void WysiwygInspectorSheet::setScene(WysiwygScene *newScene)
{
    scene = newScene;
}

void WysiwygInspectorSheet::clear()
{
    boundData = nullptr;
}
