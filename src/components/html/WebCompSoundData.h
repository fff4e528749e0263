#pragma once

#include "legacy/WebCompData.h"
#include "values/HyperLink.h"

#include <QString>

// Options of an older sound played by the browser's plug-ins.
class HtmlSoundOptions : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    // The embed block, inside an object unless the file is a wave; empty without a link.
    QString toHtml() const;
    // The same block with a project file named by its token, for a custom HTML block.
    QString toHtmlWithToken() const;

    bool auto_repeat = false;
    bool auto_start = false;
    bool sound_comp_visible = true;
    HyperLink link;

private:
    QString blockAt(const QString &location) const;
};

// A sound of an older page file, converted into a custom HTML block holding its player.
class WebCompSoundData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void mapMembers(XmlMappingStream &stream) override;

    HtmlSoundOptions html_data;
};
