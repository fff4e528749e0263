#pragma once

#include "legacy/WebCompData.h"
#include "values/HyperLink.h"

#include <QString>

// Options of an older video played by the browser's plug-ins.
class HtmlVideoOptions : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    // The object/embed block; empty without a link.
    QString toHtml() const;
    // The same block with a project file named by its token, for a custom HTML block.
    QString toHtmlWithToken() const;

    // Where the player finds the file, escaped for an attribute; a project file is either its
    // published path or its token. Empty for a link that leads to no file.
    static QString mediaLocation(const HyperLink &link, bool projectFileAsToken);
    // The project file a link plays, else empty.
    static QString projectFile(const HyperLink &link);

    bool auto_repeat = false;
    bool auto_start = false;
    bool display_console = true;
    HyperLink link;

private:
    QString blockAt(const QString &location) const;
};

// A video of an older page file, converted into a custom HTML block holding its player.
class WebCompVideoData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void mapMembers(XmlMappingStream &stream) override;

    HtmlVideoOptions html_data;
};

// The custom HTML block of an older plug-in player: its code, and the played project file
// attached so that it is published with the site.
XmlMapping *convertPluginPlayer(const WebCompData &player, const QString &code, const HyperLink &link);
