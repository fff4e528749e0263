#pragma once

#include "components/html/HtmlCodeData.h"
#include "legacy/WebCompData.h"

// A block of the user's own HTML code of an older page file.
class WebCompHTMLData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void mapMembers(XmlMappingStream &stream) override;

    HtmlCodeData html_data;
};
