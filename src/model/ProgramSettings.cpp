/*
 * Hands out the installed settings object, or a shared default one while the installed pointer is
 * null.
 */
#include "model/ProgramSettings.h"

namespace {

const ProgramSettings *installedProgramSettings = nullptr;

} // namespace

const ProgramSettings &ProgramSettings::current()
{
    static const ProgramSettings defaults;
    return installedProgramSettings ? *installedProgramSettings : defaults;
}

void ProgramSettings::install(const ProgramSettings *settings)
{
    installedProgramSettings = settings;
}
