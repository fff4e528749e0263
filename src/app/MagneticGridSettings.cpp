/*
 * Maps the stored grid values and changes them together.
 */
#include "app/MagneticGridSettings.h"

#include "records/XmlMappingStream.h"

void MagneticGridSettings::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("enabled_magnetic_grid"), &m_enabled);
    mapInt(stream, QStringLiteral("magnetic_grid_step"), &m_step);
    mapInt(stream, QStringLiteral("magnetic_grid_sensibility"), &m_sensibility);
}

void MagneticGridSettings::setMagneticGrid(bool enabled, int step, int sensibility)
{
    // For example (false, -1, 8) on a new object switches the grid off, keeps step 20 and stores
    // sensibility 8.
    m_enabled = enabled;
    if (step != -1)
        m_step = step;
    if (sensibility != -1)
        m_sensibility = sensibility;
}
