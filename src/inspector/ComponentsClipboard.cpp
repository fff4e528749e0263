/*
 * Turns selected components into text on the system clipboard and turns that text back into new
 * data records. Copying clones each component's data into a temporary record together with its
 * origin, and map() defines the layout used in both directions. Pasting compares that origin with
 * the target to decide on a shift, which lives in two file-wide counters that outlast a single
 * call.
 */
#include "inspector/ComponentsClipboard.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygComponent.h"
#include "records/XmlMappingStream.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>

namespace {


// Offset of repeated pastes into the page the components were copied from.
int pasteOffsetX = 0;
int pasteOffsetY = 0;

} // namespace

ComponentsClipboard::ComponentsClipboard() = default;

ComponentsClipboard::~ComponentsClipboard()
{
    // The record owns its list, whether filled by cloning or by reading, so whatever must outlive
    // it has to be cloned.
    qDeleteAll(list_components);
}

QString ComponentsClipboard::mimeFormat()
{
    // Copying, pasting and the format test all look the data up under this exact string.
    return QStringLiteral("application/x-qt-windows-mime;version='2.5';value='tessaline_components'");
}

void ComponentsClipboard::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("context"), context);
    mapObjectList(stream, QStringLiteral("list_components"), &list_components);
}

bool ComponentsClipboard::copyToClipboard(const QList<WysiwygComponent *> &components, const QString &key,
                                          const QString &pathResources, const QString &keyPage)
{
    pasteOffsetX = 0;
    pasteOffsetY = 0;
    if (components.isEmpty())
        return false;
    ComponentsClipboard record;
    record.context.setContext(key, pathResources, keyPage);
    for (const WysiwygComponent *component : components) {
        const ComponentDataBase *data = component ? component->getComponentData() : nullptr;
        if (XmlMapping *copy = data ? data->clone() : nullptr)
            record.list_components.append(copy);
    }
    auto *mime = new QMimeData;
    mime->setData(mimeFormat(), record.toString(XmlMapping::dumpTag(), true).toUtf8());
    // The clipboard takes ownership of the mime object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    return true;
}

QList<ComponentDataBase *> ComponentsClipboard::pasteFromMimeData(const QMimeData *mime, const QString &key,
                                                                  const QString &pathResources,
                                                                  const QString &keyPage)
{
    QList<ComponentDataBase *> result;
    if (!mime)
        return result;
    ComponentsClipboard record;
    record.fromString(QString::fromUtf8(mime->data(mimeFormat())), XmlMapping::dumpTag());
    const ClipboardItem target(key, pathResources, keyPage);

    bool repeat = false;
    // Another site resets the shift. Another page of the same site keeps the counters but does not
    // apply them, so components land at their copied position.
    if (record.context.key != target.key) {
        pasteOffsetX = 0;
        pasteOffsetY = 0;
    } else if (record.context.key_page == target.key_page) {
        repeat = true;
    }

    QList<ComponentDataBase *> copied;
    for (XmlMapping *item : std::as_const(record.list_components)) {
        if (auto *data = dynamic_cast<ComponentDataBase *>(item))
            copied.append(data);
    }
    std::sort(copied.begin(), copied.end(), [](const ComponentDataBase *a, const ComponentDataBase *b) {
        return a->geometry.z < b->geometry.z;
    });
    // The shift grows once per paste, not per component, so the group keeps its layout: the first
    // paste into the source page moves by 10,10 and the second by 20,20.
    if (repeat) {
        pasteOffsetX += 10;
        pasteOffsetY += 10;
    }
    for (const ComponentDataBase *data : std::as_const(copied)) {
        // The read records die with the local record when this method returns, so the caller gets
        // clones.
        XmlMapping *object = data->clone();
        auto *copy = dynamic_cast<ComponentDataBase *>(object);
        if (!copy) {
            delete object;
            continue;
        }
        copy->adoptPastedData(record.context, target);
        if (repeat)
            copy->geometry.pos += QPoint(pasteOffsetX, pasteOffsetY);
        // Runs last, when the data is adapted to the target and its position is final.
        copy->afterPaste();
        result.append(copy);
    }
    return result;
}

bool ComponentsClipboard::hasComponentsFormat(const QMimeData *mime)
{
    return mime && mime->hasFormat(mimeFormat());
}
