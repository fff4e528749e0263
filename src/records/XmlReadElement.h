#pragma once

#include <QDomElement>
#include <QString>
#include <QStringView>

class XmlRecordTree;

// An element that records read their fields from: one of a record tree, which is how
// record files and texts are read, or of a DOM document that a caller already holds.
class XmlReadElement
{
public:
    XmlReadElement() = default;
    // Implicit, so that callers holding DOM elements read from them as before.
    XmlReadElement(const QDomElement &element) : m_dom(element) {}
    XmlReadElement(const XmlRecordTree *tree, int element) : m_tree(tree), m_element(element) {}

    bool isNull() const { return m_tree ? m_element < 0 : m_dom.isNull(); }
    QString tagName() const;
    bool hasAttribute(const QString &name) const;
    QString attribute(const QString &name) const;
    // The attribute's value, read in place where the element allows and through storage
    // otherwise; empty when the element has no such attribute.
    QStringView attributeText(const QString &name, QString &storage) const;
    // The first child element (of that name when one is given) and the next sibling element.
    XmlReadElement firstChildElement(const QString &name = QString()) const;
    XmlReadElement nextSiblingElement() const;
    int childElementCount() const;

    const QDomElement &domElement() const { return m_dom; }
    const XmlRecordTree *tree() const { return m_tree; }
    int treeElement() const { return m_element; }

    bool operator==(const XmlReadElement &other) const
    {
        return m_tree ? m_tree == other.m_tree && m_element == other.m_element
                      : !other.m_tree && m_dom == other.m_dom;
    }
    bool operator!=(const XmlReadElement &other) const { return !(*this == other); }

private:
    QDomElement m_dom;
    const XmlRecordTree *m_tree = nullptr;
    int m_element = -1;
};
