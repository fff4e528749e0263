/*
 * Keeps one process-wide pointer to the installed answers; while it is null, current() returns a
 * default object built on first use.
 */
#include "model/DynamicPageSettings.h"

namespace {

const DynamicPageSettings *installedDynamicPageSettings = nullptr;

} // namespace

const DynamicPageSettings &DynamicPageSettings::current()
{
    static const DynamicPageSettings defaults;
    return installedDynamicPageSettings ? *installedDynamicPageSettings : defaults;
}

void DynamicPageSettings::install(const DynamicPageSettings *settings)
{
    installedDynamicPageSettings = settings;
}
