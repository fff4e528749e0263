#pragma once

// A component made the way a page file's reader makes one: the class factory by the kind's class
// name, then its members read from its element in the form the page file holds. Tests whose
// subject is not that kind take it this way, and so know no more of it than its saved form.

#include "components/common/VrenkDataGeneric.h"
#include "records/XmlMapping.h"

#include <QDomDocument>
#include <QDomElement>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// The members are fixed by the test: when they do not read, the test itself is wrong.
inline std::unique_ptr<VrenkDataGeneric> savedComponent(const QString &className, const QString &members = QString())
{
    std::unique_ptr<XmlMapping> made(XmlMapping::createInstance(className));
    auto *data = dynamic_cast<VrenkDataGeneric *>(made.get());
    if (!data)
        qFatal("no component kind of class %s", qPrintable(className));
    const QString element = QLatin1String("<OBJECT type=\"") + className + QLatin1String("\">") + members
                            + QLatin1String("</OBJECT>");
    QString error;
    if (!data->fromString(element, QStringLiteral("OBJECT"), &error))
        qFatal("the saved element of a %s does not read: %s", qPrintable(className), qPrintable(error));
    made.release();
    return std::unique_ptr<VrenkDataGeneric>(data);
}

// The saved form of a component's place: its geometry element.
inline QString savedGeometry(const QPoint &pos, const QSize &size = QSize(), int z = 0)
{
    QString text = QStringLiteral("<geometry><pos x=\"%1\" y=\"%2\"/>").arg(pos.x()).arg(pos.y());
    if (size.isValid())
        text += QStringLiteral("<size width=\"%1\" height=\"%2\"/>").arg(size.width()).arg(size.height());
    if (z)
        text += QStringLiteral("<z val=\"%1\"/>").arg(z);
    return text + QLatin1String("</geometry>");
}

// One field in its saved form, its value escaped.
inline QString savedValue(const QString &name, const QString &value)
{
    return QLatin1Char('<') + name + QLatin1String(" val=\"") + XmlMapping::escape(value) + QLatin1String("\"/>");
}

// One record of a component's lang_datas in its saved form: of the kind's language record class,
// for that language, with its fields in their saved form.
inline QString savedLanguageItem(const QString &recordClass, const QString &language, const QString &fields)
{
    return QLatin1String("<OBJECT type=\"") + recordClass + QLatin1String("\"><lang val=\"")
           + XmlMapping::escape(language) + QLatin1String("\"/>") + fields + QLatin1String("</OBJECT>");
}

// The component's record for one language, by default "" (its texts until a language has its
// own), of the kind's language record class, with its fields in their saved form. A text record
// saves its sizes at 4/3 of the editor's: "s=16" reads back as 12.
inline QString savedLanguageRecord(const QString &recordClass, const QString &fields, const QString &language = QString())
{
    return QLatin1String("<lang_datas>") + savedLanguageItem(recordClass, language, fields) + QLatin1String("</lang_datas>");
}

// The element that the path ("roll_over/img") names in the record's saved form; null when none.
inline QDomElement savedElement(XmlMapping &record, const QString &path, QDomDocument *saved)
{
    if (!XmlMapping::parseDocument(record.toString(XmlMapping::dumpTag()).toUtf8(), saved))
        return QDomElement();
    QDomElement element = saved->documentElement();
    for (const QString &name : path.split(QLatin1Char('/'))) {
        element = element.firstChildElement(name);
        if (element.isNull())
            break;
    }
    return element;
}

// The element of a member of a component as the component's saved element holds it; the path
// names the elements down to it, "graphic_props/link". Null when there is no such member.
inline QDomDocument savedMember(XmlMapping &component, const QString &path)
{
    QDomDocument saved;
    const QDomElement element = savedElement(component, path, &saved);
    if (element.isNull())
        return QDomDocument();
    QDomDocument alone;
    alone.appendChild(alone.importNode(element, true));
    return alone;
}

// A member (a link, a picture) read back from the component's saved element into a record of
// its own. False when the element holds no such member.
inline bool readSavedMember(XmlMapping &component, const QString &path, XmlMapping *member)
{
    const QDomDocument alone = savedMember(component, path);
    return !alone.isNull() && member->fromDocument(alone, alone.documentElement().tagName());
}
