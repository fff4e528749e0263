#pragma once

#include "inspector/ClipboardItem.h"
#include "records/XmlMapping.h"

#include <QList>
#include <QString>

class ComponentDataBase;
class QMimeData;
class WysiwygComponent;

// Carries copied components through the system clipboard, with the site and page they came
// from, so that a paste can adapt them and shift repeated pastes into the same page.
class ComponentsClipboard : public XmlMapping
{
public:
    ComponentsClipboard();
    ~ComponentsClipboard() override;

    void map(XmlMappingStream &stream) override;

    QString getKey() const { return context.key; }
    QString getKeyPage() const { return context.key_page; }

    // Puts the components' data on the system clipboard; false, leaving it as it was, for none.
    static bool copyToClipboard(const QList<WysiwygComponent *> &components, const QString &key,
                                const QString &pathResources, const QString &keyPage);
    // New data records, adapted to the target and sorted by z; owned by the caller.
    static QList<ComponentDataBase *> pasteFromMimeData(const QMimeData *mime, const QString &key,
                                                        const QString &pathResources, const QString &keyPage);
    static bool hasComponentsFormat(const QMimeData *mime);
    static QString mimeFormat();

    ClipboardItem context;
    QList<XmlMapping *> list_components;

private:
    ComponentsClipboard(const ComponentsClipboard &) = delete;
    ComponentsClipboard &operator=(const ComponentsClipboard &) = delete;
};
