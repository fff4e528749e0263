/*
 * Declares the older counter record: its fields are mapped from the page, then convertToCurrent
 * turns them into the present counter data.
 */
#pragma once

#include "components/counter/CounterData.h"
#include "legacy/WebCompData.h"

// A visit counter of an older page file.
class WebCompCounterData : public WebCompData
{
public:
    WebCompCounterData();

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void mapMembers(XmlMappingStream &stream) override;

    CounterData counter_data;
};
