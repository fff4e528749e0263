#pragma once

#include "records/XmlMapping.h"

#include <QSize>

// The work area of a page and whether the generated page centres it.
class PageSize : public XmlMapping
{
public:
    PageSize() = default;

    void map(XmlMappingStream &stream) override;

    const QSize &size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }
    bool isCentered() const { return m_centered; }
    void setCentered(bool centered) { m_centered = centered; }

private:
    bool m_centered = true;
    QSize m_size{800, 1300};
};
