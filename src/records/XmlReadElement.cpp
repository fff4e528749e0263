/*
 * Gives records one way to read an element, whether it lies in a record tree or in a DOM document.
 * A set m_tree selects the tree, where m_element is the element's index and a negative one means
 * null; otherwise the call goes to m_dom. Null elements answer with empty values or further null
 * elements, so walks end on isNull().
 */
#include "records/XmlReadElement.h"

#include "records/XmlRecordTree.h"

QString XmlReadElement::tagName() const
{
    if (!m_tree)
        return m_dom.tagName();
    return m_element < 0 ? QString() : m_tree->name(m_element).toString();
}

bool XmlReadElement::hasAttribute(const QString &name) const
{
    if (!m_tree)
        return m_dom.hasAttribute(name);
    return m_element >= 0 && m_tree->hasAttribute(m_element, name);
}

QString XmlReadElement::attribute(const QString &name) const
{
    if (!m_tree)
        return m_dom.attribute(name);
    return m_element < 0 ? QString() : m_tree->attribute(m_element, name).toString();
}

QStringView XmlReadElement::attributeText(const QString &name, QString &storage) const
{
    if (m_tree)
        return m_element < 0 ? QStringView() : m_tree->attribute(m_element, name);
    // The returned view points into storage, so storage must outlive it and stay unchanged while
    // the view is in use.
    storage = m_dom.attribute(name);
    return storage;
}

XmlReadElement XmlReadElement::firstChildElement(const QString &name) const
{
    if (!m_tree)
        return XmlReadElement(m_dom.firstChildElement(name));
    if (m_element < 0)
        return XmlReadElement(m_tree, -1);
    // A null name means the first child whatever its name; an empty but non-null one is searched
    // for as a name.
    return XmlReadElement(m_tree, name.isNull() ? m_tree->firstChild(m_element)
                                                : m_tree->firstChildNamed(m_element, name));
}

XmlReadElement XmlReadElement::nextSiblingElement() const
{
    if (!m_tree)
        return XmlReadElement(m_dom.nextSiblingElement());
    return XmlReadElement(m_tree, m_element < 0 ? -1 : m_tree->nextSibling(m_element));
}

int XmlReadElement::childElementCount() const
{
    if (m_tree)
        return m_element < 0 ? 0 : m_tree->childCount(m_element);
    int count = 0;
    for (QDomElement child = m_dom.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++count;
    return count;
}
