/*
 * Declares the older Flash record, which holds just a link and variables beside its base fields
 * and can convert itself to the current data class.
 */
#pragma once

#include "legacy/FlashVariable.h"
#include "legacy/WebCompData.h"
#include "records/XmlMappingVector.h"
#include "values/HyperLink.h"

// A Flash movie of an older page file.
class WebCompFlashData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    void mapMembers(XmlMappingStream &stream) override;

    HyperLink file;
    XmlMappingVector<FlashVariable> flash_vars;
};
