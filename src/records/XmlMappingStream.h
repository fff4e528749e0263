#pragma once

#include "records/XmlReadElement.h"

#include <QDomElement>
#include <QVarLengthArray>
#include <QString>

#include <array>

class CheckedSaveFile;
class QTextStream;

// Direction-aware reader/writer handed to every record's field listing:
// it either reads from an element (of a record tree or a DOM document) or writes
// indented XML lines.
class XmlMappingStream
{
public:
    enum Mode { NotOpened = 0, Reading = 1, WritingFile = 2, WritingString = 3 };

    XmlMappingStream();
    explicit XmlMappingStream(const XmlReadElement &element);
    virtual ~XmlMappingStream();

    XmlMappingStream(const XmlMappingStream &) = delete;
    XmlMappingStream &operator=(const XmlMappingStream &) = delete;

    void clear();
    bool openFile(const QString &path, QString *error = nullptr);
    bool openString(QString *target, bool withHeader);
    // Flushes and commits a file opened with openFile. The file replaces the
    // former one only when everything was written; false with an error text otherwise.
    bool close(QString *error = nullptr);

    static QString xmlHeader();

    void write(const QString &text);
    void writeLine(const QString &text);
    void indent() { ++m_level; }
    void unindent() { --m_level; }
    void writeIndentation();
    void writeIndentedLine(const QString &text);
    void writeIndented(const QString &text);

    void setCurrentElement(const XmlReadElement &element) { m_current = element; }
    const XmlReadElement &current() const { return m_current; }
    // The current element when it is of a DOM document; null otherwise.
    QDomElement currentElement() const { return m_current.domElement(); }
    // The current element's first child element of that name, as firstChildElement gives it.
    // Records read their fields mostly in the order they were written, so each element
    // keeps an index of its children and where the last lookup ended.
    XmlReadElement childOf(const QString &name);
    QDomElement childOfCurrent(const QString &name) { return childOf(name).domElement(); }

    bool isReading() const { return m_mode == Reading; }
    bool isWriting() const { return m_mode != Reading; }
    int mode() const { return m_mode; }
    int level() const { return m_level; }

    QString escapeIfWriting(const QString &text) const;

private:
    struct ChildIndex
    {
        struct Entry
        {
            QString name;
            QDomElement element;
            int first; // index of the first child with this name
        };
        QDomElement owner;
        QVarLengthArray<Entry, 24> children;
        int next = 0;
        quint64 used = 0;
    };
    ChildIndex &childIndexOf(const QDomElement &element);

    // A few indexes: the element being read and its ancestors, which reading returns to.
    std::array<ChildIndex, 8> m_indexes;
    quint64 m_uses = 0;
    int m_recent = 0;
    int m_mode = NotOpened;
    int m_level = 0;
    XmlReadElement m_current;
    CheckedSaveFile *m_device = nullptr;
    QTextStream *m_text = nullptr;
    QString *m_target = nullptr;
};
