#pragma once

#include "canvas/WysiwygView.h"

#include <QString>

class WebPageData;

// The view in which a page of the site is edited, with the languages it shows.
class WysiwygTessalineView : public WysiwygView
{
    Q_OBJECT

public:
    explicit WysiwygTessalineView(QWidget *parent = nullptr);
    ~WysiwygTessalineView() override;

    // The language of the page's own components; empty when the site or the page is not multilingual.
    QString getCurrentLangCode() const { return currentLangCode; }
    // The language in which the components of the page's template are shown.
    QString getMasterLangCode() const { return masterLangCode; }
    // Shows each component only in the languages it is not masked in.
    void refreshComponentsVisibility();

protected:
    void registerInspectorSheets() override;

    QString currentLangCode;
    QString masterLangCode;
    WebPageData *page = nullptr;
};
