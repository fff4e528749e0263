/*
 * Gives a component's record for one language a visitor hook that does nothing and a language code
 * that falls back to the site's default.
 */
#include "components/common/VrenkLanguageDataGeneric.h"

#include "model/WebProject.h"

VrenkLanguageDataGeneric::VrenkLanguageDataGeneric() = default;

VrenkLanguageDataGeneric::~VrenkLanguageDataGeneric() = default;

void VrenkLanguageDataGeneric::acceptVisitor(SiteVisitor *)
{
}

QString VrenkLanguageDataGeneric::getLanguageCode() const
{
    if (!lang.isEmpty())
        return lang;
    if (WebProject *project = WebProject::currentProject())
        return project->getDefaultLangCode();
    return QString();
}
