#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QVector>

// The elements and attributes of a record text, taken from a stream reader as they pass:
// all that records read their fields from, kept in three flat arrays instead of a DOM
// document's node per element and attribute. Text, comments and processing instructions
// are not kept, as no record reads them.
class XmlRecordTree
{
public:
    // Applied to every attribute value as it is read.
    using ValueFilter = void (*)(QString &value);

    // False with the reader's error and where it stopped when the text is not well-formed.
    bool parse(const QByteArray &data, QString *errorMessage = nullptr, int *errorLine = nullptr,
               int *errorColumn = nullptr, ValueFilter filter = nullptr);
    // How many texts trees of this process were given to parse: shows that a reader's bytes
    // came this way (the fuzz programs are checked with it).
    static quint64 parseCount();

    // Element indexes: -1 stands for no element.
    int root() const { return m_nodes.isEmpty() ? -1 : 0; }
    QStringView name(int element) const;
    int firstChild(int element) const { return m_nodes.at(element).firstChild; }
    int nextSibling(int element) const { return m_nodes.at(element).nextSibling; }
    int childCount(int element) const;
    // The first child of that name. Records read their fields mostly in the order they were
    // written, so a lookup starts where the previous one in that element ended.
    int child(int element, QStringView name) const;
    // The same without touching where lookups resume.
    int firstChildNamed(int element, QStringView name) const;

    bool hasAttribute(int element, QStringView name) const { return attributeIndex(element, name) >= 0; }
    // The attribute's value; a null view when the element has no such attribute.
    QStringView attribute(int element, QStringView name) const;

private:
    struct Node
    {
        qsizetype name = 0;
        qsizetype nameSize = 0;
        int firstChild = -1;
        int nextSibling = -1;
        // The first child of the same parent with this name (the node itself when none).
        int firstNamesake = -1;
        int attributes = 0;
        int attributeCount = 0;
        // Where the next child lookup starts; -1 for the first child.
        mutable int resume = -1;
    };
    struct Attribute
    {
        qsizetype name = 0;
        qsizetype nameSize = 0;
        qsizetype value = 0;
        qsizetype valueSize = 0;
    };

    struct Open
    {
        int element;
        int lastChild;
    };
    class PlainReader;
    class QuickReader;

    void clear();
    // Hangs a new element under the innermost open one.
    void link(Node &node, int index, Open *parent);
    int attributeIndex(int element, QStringView name) const;
    QStringView text(qsizetype at, qsizetype size) const { return QStringView(m_text).mid(at, size); }

    // Every name and value, one after another.
    QString m_text;
    QVector<Node> m_nodes;
    QVector<Attribute> m_attributes;
};
