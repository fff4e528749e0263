/*
 * A plain record whose single map() describes its three strings both for writing the clipboard
 * text and for reading it back.
 */
#include "inspector/ClipboardItem.h"

#include "records/XmlMappingStream.h"

ClipboardItem::ClipboardItem() = default;

ClipboardItem::ClipboardItem(const QString &key, const QString &pathResources, const QString &keyPage)
    : key(key)
    , path_resources(pathResources)
    , key_page(keyPage)
{
}

ClipboardItem::~ClipboardItem() = default;

void ClipboardItem::map(XmlMappingStream &stream)
{
    // These names are part of the clipboard text, so copying and pasting must agree on them.
    mapString(stream, QStringLiteral("key"), &key);
    mapString(stream, QStringLiteral("path_resources"), &path_resources);
    mapString(stream, QStringLiteral("key_page"), &key_page);
}

void ClipboardItem::setContext(const QString &newKey, const QString &pathResources, const QString &keyPage)
{
    key = newKey;
    path_resources = pathResources;
    key_page = keyPage;
}
