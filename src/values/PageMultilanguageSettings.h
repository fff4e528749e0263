#pragma once

#include "records/XmlMapping.h"

// Whether a page takes part in the site's languages.
class PageMultilanguageSettings : public XmlMapping
{
public:
    PageMultilanguageSettings() = default;

    void map(XmlMappingStream &stream) override;

    bool isSupported() const { return m_support; }
    void setSupported(bool supported) { m_support = supported; }

private:
    bool m_support = false;
};
