#pragma once

// A component's fields read and changed through its saved form, for tests that know a kind only by
// what its page file holds (support/SavedComponent.h makes one that way).

#include "SavedComponent.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/LanguageDataBase.h"
#include "records/XmlMapping.h"
#include "references/SearchWordSink.h"
#include "references/SiteVisitable.h"
#include "references/SiteVisitor.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QStringList>

// The value of one field of the record's saved form; null when the form holds no such field.
inline QString savedField(XmlMapping &record, const QString &path)
{
    QDomDocument saved;
    const QDomElement element = savedElement(record, path, &saved);
    return element.isNull() ? QString() : element.attribute(QStringLiteral("val"));
}

// The component takes back its saved form with the member at the path ("roll_over/img") replaced,
// or added, by the given element of the same name, as an undo step gives a component an earlier
// state. False when the element does not read or is not of that name.
inline bool writeSavedMember(ComponentDataBase &component, const QString &path, const QString &element)
{
    QDomDocument saved;
    QDomDocument given;
    if (!XmlMapping::parseDocument(component.toString(XmlMapping::dumpTag()).toUtf8(), &saved)
        || !XmlMapping::parseDocument(element.toUtf8(), &given))
        return false;
    QStringList names = path.split(QLatin1Char('/'));
    const QString name = names.takeLast();
    if (given.documentElement().tagName() != name)
        return false;
    QDomElement parent = saved.documentElement();
    for (const QString &step : std::as_const(names)) {
        QDomElement child = parent.firstChildElement(step);
        if (child.isNull())
            child = parent.appendChild(saved.createElement(step)).toElement();
        parent = child;
    }
    const QDomNode member = saved.importNode(given.documentElement(), true);
    const QDomElement old = parent.firstChildElement(name);
    if (old.isNull())
        parent.appendChild(member);
    else
        parent.replaceChild(member, old);
    return component.fromString(saved.toString(-1), XmlMapping::dumpTag());
}

// The words that a component or one of its language records gives the search index: a text's
// plain text, its runs ending with a blank.
inline QString searchWords(SiteVisitable &visited)
{
    struct Words : SearchWordSink
    {
        QString text;
        void addText(const QString &, const QString &words, const QString &, int) override { text += words; }
    } words;
    SiteVisitor visitor;
    visitor.initSearchWordCollection(&words);
    visited.acceptVisitor(&visitor);
    return words.text;
}
