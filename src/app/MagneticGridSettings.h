#pragma once

#include "records/XmlMapping.h"

// Magnetism of the page canvas: the grid (stored in the settings) and the attraction
// between components (kept for the run only).
class MagneticGridSettings : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    // -1 for the step or the sensibility keeps the current value.
    void setMagneticGrid(bool enabled, int step, int sensibility);
    bool isMagneticGridEnabled() const { return m_enabled; }
    // -1 while the grid is off; the stored value stays.
    int getMagneticGridStep() const { return m_enabled ? m_step : -1; }
    // The step kept for when the grid is on again.
    int getStoredMagneticGridStep() const { return m_step; }
    int getMagneticGridSensibility() const { return m_enabled ? m_sensibility : -1; }
    void setInterComponentAttraction(bool enabled) { m_attraction = enabled; }
    bool isInterComponentAttractionEnabled() const { return m_attraction; }

private:
    bool m_attraction = true;
    bool m_enabled = true;
    int m_step = 20;
    int m_sensibility = 5;
};
