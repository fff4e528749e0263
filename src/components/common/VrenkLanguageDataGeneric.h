#pragma once

#include "canvas/LanguageDataBase.h"
#include "references/SiteVisitable.h"

#include <QString>

// Common base of a component kind's record for one language.
class VrenkLanguageDataGeneric : public LanguageDataBase, public SiteVisitable
{
public:
    VrenkLanguageDataGeneric();
    ~VrenkLanguageDataGeneric() override;

    // Kinds with texts hand them to the glyph and search-word passes.
    void acceptVisitor(SiteVisitor *visitor) override;
    // The record's code, or the open site's default language for a record without one.
    QString getLanguageCode() const;
};
