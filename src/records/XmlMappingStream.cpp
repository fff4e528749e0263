/*
 * Reads record fields from child elements or writes them as indented XML text, to a file or a
 * string. When reading, childOf() finds a field in the record tree or, for a DOM element, through
 * a small cache of child indexes. Writing starts with openFile() or openString(), which first
 * reset the state; text then goes to whichever of m_text and m_target is set. close() ends a file
 * and tells whether it was saved.
 */
#include "records/XmlMappingStream.h"

#include "records/WriteFailure.h"
#include "records/XmlMapping.h"
#include "records/XmlRecordTree.h"
#include "util/CheckedSaveFile.h"

#include <QFileInfo>
#include <QTextStream>

XmlMappingStream::XmlMappingStream() = default;

XmlMappingStream::XmlMappingStream(const XmlReadElement &element)
    : m_mode(Reading), m_current(element)
{
}

XmlMappingStream::~XmlMappingStream()
{
    // A stream destroyed without close() still leaves a complete file.
    if (m_device)
        close();
}

XmlMappingStream::ChildIndex &XmlMappingStream::childIndexOf(const QDomElement &element)
{
    // Fields are read one after another from the same element: try the last index first.
    ChildIndex &recent = m_indexes[size_t(m_recent)];
    if (recent.used != 0 && recent.owner == element) {
        recent.used = ++m_uses;
        return recent;
    }
    // An empty slot has used 0, so it is taken before a filled one; once all are filled, the one
    // unused for longest gives way. With use numbers 9, 4 and 7, the slot numbered 4 is refilled.
    int oldest = 0;
    for (int i = 0; i < int(m_indexes.size()); ++i) {
        ChildIndex &index = m_indexes[size_t(i)];
        if (index.used != 0 && index.owner == element) {
            index.used = ++m_uses;
            m_recent = i;
            return index;
        }
        if (index.used < m_indexes[size_t(oldest)].used)
            oldest = i;
    }
    m_recent = oldest;
    ChildIndex &index = m_indexes[size_t(oldest)];
    index.used = ++m_uses;
    index.owner = element;
    index.children.clear();
    index.next = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        QString name = child.tagName();
        // Starts as the child's own position and drops to that of an earlier namesake: children A,
        // B, A get 0, 1, 0.
        int first = int(index.children.size());
        for (int i = 0; i < first; ++i) {
            const QString &other = index.children.at(i).name;
            if (other.size() == name.size() && other == name) {
                first = index.children.at(i).first;
                break;
            }
        }
        index.children.append({std::move(name), child, first});
    }
    return index;
}

XmlReadElement XmlMappingStream::childOf(const QString &name)
{
    // A null current element gives a null child of the same tree, so lookups can be chained
    // without a check between them.
    if (m_current.isNull())
        return XmlReadElement(m_current.tree(), -1);
    if (const XmlRecordTree *tree = m_current.tree())
        return XmlReadElement(tree, tree->child(m_current.treeElement(), name));
    ChildIndex &index = childIndexOf(m_current.domElement());
    const int count = int(index.children.size());
    // From where the last lookup ended to the end, then from the start: a hit in the second
    // stretch is the first of its name; one in the first stretch may have an earlier namesake.
    for (int step = 0; step < count; ++step) {
        // With five children and next at 3, the order is 3, 4, 0, 1, 2. After a hit on the last
        // child next equals count, and the remainder brings it back to 0.
        const int i = (index.next + step) % count;
        const ChildIndex::Entry &entry = index.children.at(i);
        if (entry.name.size() == name.size() && entry.name == name) {
            index.next = i + 1;
            return index.children.at(entry.first).element;
        }
    }
    return XmlReadElement();
}

void XmlMappingStream::clear()
{
    m_mode = NotOpened;
    m_level = 0;
    m_device = nullptr;
    m_text = nullptr;
    m_target = nullptr;
    // Fresh indexes have used 0, which marks them empty. m_uses may run on, as only the order of
    // its values matters.
    m_indexes = {};
    m_recent = 0;
}

bool XmlMappingStream::openFile(const QString &path, QString *error)
{
    clear();
    // Set before the checks, so a failed open leaves the stream in writing mode; with neither a
    // text stream nor a target, write() then drops its text.
    m_mode = WritingFile;
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    // A file without the owner's write permission is read-only, whoever runs us.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
        if (error)
            *error = QStringLiteral("no write access on %1").arg(fileName);
        return false;
    }
    m_device = new CheckedSaveFile(path);
    if (!m_device->open(QIODevice::WriteOnly)) {
        if (error) {
            if (info.exists())
                *error = m_device->errorString() + QStringLiteral(" (") + fileName + QStringLiteral(")");
            else
                *error = QStringLiteral("can't create %1!!").arg(fileName);
        }
        delete m_device;
        m_device = nullptr;
        return false;
    }
    m_text = new QTextStream(m_device);
    m_text->setEncoding(QStringConverter::Utf8);
    m_text->setGenerateByteOrderMark(false);
    writeLine(xmlHeader());
    return true;
}

bool XmlMappingStream::openString(QString *target, bool withHeader)
{
    clear();
    m_mode = WritingString;
    m_target = target;
    if (withHeader)
        writeLine(xmlHeader());
    return true;
}

bool XmlMappingStream::close(QString *error)
{
    // Nothing to commit when reading, when writing to a string or after an earlier close().
    if (!m_device)
        return true;
    bool ok = true;
    // QTextStream buffers its output, so its status covers the last text only after a flush.
    m_text->flush();
    if (m_text->status() != QTextStream::Ok)
        ok = false;
    // The text stream writes to the device, so it goes before the device is committed and deleted.
    delete m_text;
    m_text = nullptr;
    QString failure;
    if (!ok) {
        failure = m_device->errorString();
        m_device->cancelWriting();
        m_device->commit();
    } else {
        ok = m_device->commitOrCancel(&failure);
    }
    if (!ok && error)
        *error = writeFailureText(QFileInfo(m_device->fileName()).fileName(), failure);
    delete m_device;
    m_device = nullptr;
    return ok;
}

QString XmlMappingStream::xmlHeader()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
}

void XmlMappingStream::write(const QString &text)
{
    if (m_text)
        *m_text << text;
    if (m_target)
        m_target->append(text);
}

void XmlMappingStream::writeLine(const QString &text)
{
    write(text);
    write(QStringLiteral("\n"));
}

void XmlMappingStream::writeIndentation()
{
    if (m_level <= 0)
        return;
    static const QString blanks = QStringLiteral("  ");
    if (m_target) {
        // Two blanks per level: level 3 adds 6 characters, reserved in one step.
        m_target->reserve(m_target->size() + 2 * m_level);
        for (int i = 0; i < m_level; ++i)
            m_target->append(blanks);
    }
    if (m_text) {
        for (int i = 0; i < m_level; ++i)
            *m_text << blanks;
    }
}

void XmlMappingStream::writeIndentedLine(const QString &text)
{
    writeIndentation();
    writeLine(text);
}

void XmlMappingStream::writeIndented(const QString &text)
{
    writeIndentation();
    write(text);
}

QString XmlMappingStream::escapeIfWriting(const QString &text) const
{
    // isWriting() holds for every mode but Reading, so a stream not yet opened escapes too.
    return isWriting() ? XmlMapping::escape(text) : text;
}
