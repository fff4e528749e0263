#pragma once

// The site page view of the media kinds' sheet and canvas tests: one language, so that the
// sheets show no language to pick, and components inserted as the main window's insertion entry
// does ("Add <kind>"), of this kind unless another is named.

#include "support/ComponentFixture.h"

template <class Data>
struct MediaSheetSite : ComponentView<Data>
{
    void open()
    {
        this->setUp();
        this->language = QString();
        this->project->multilanguage().setMultilanguage(false);
    }

    WysiwygComponent *insert(const QString &kind = Data().className())
    {
        return this->insertKind(kind, QStringLiteral("Add ") + kind);
    }

    // The item's data; null for none or for an item of another kind.
    static Data *dataOf(WysiwygComponent *item) { return item ? ComponentView<Data>::data(item) : nullptr; }
};
