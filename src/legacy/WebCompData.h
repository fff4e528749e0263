#pragma once

#include "records/XmlMapping.h"

class WebPageData;

// Base of the component records of older page files, which the page converts
// into current component data when it reads them.
class WebCompData : public XmlMapping
{
public:
    WebCompData() = default;
    ~WebCompData() override;

    // The current record that replaces this one; the caller owns it. Null here.
    virtual XmlMapping *convertToCurrent(double version);

    // The page being converted; set only while the page converts the record.
    void setParentPage(WebPageData *page) { m_parentPage = page; }
    WebPageData *parentPage() const { return m_parentPage; }

private:
    WebPageData *m_parentPage = nullptr;
};
