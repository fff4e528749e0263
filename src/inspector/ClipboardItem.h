#pragma once

#include "records/XmlMapping.h"

#include <QString>

// Where copied components come from or are pasted into: the site, its resources folder and the page.
class ClipboardItem : public XmlMapping
{
public:
    ClipboardItem();
    ClipboardItem(const QString &key, const QString &pathResources, const QString &keyPage);
    ~ClipboardItem() override;

    void map(XmlMappingStream &stream) override;

    void setContext(const QString &key, const QString &pathResources, const QString &keyPage);
    QString getPathResources() const { return path_resources; }
    QString getKeyPage() const { return key_page; }

    QString key;
    QString path_resources;
    QString key_page;
};
