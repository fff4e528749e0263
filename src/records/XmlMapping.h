#pragma once

#include <QColor>
#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include "records/XmlReadElement.h"

#include <memory>
#include <type_traits>

class XmlMappingStream;
class XmlRecordTree;

// Base of every record the program keeps on disk or exchanges as text: a record
// lists its fields once in map(), which reads or writes by the stream's direction.
class XmlMapping
{
public:
    using Creator = XmlMapping *(*)();
    using Registry = QMap<QString, Creator>;

    // A record file read and parsed, not yet mapped onto a record. Reading and
    // parsing touch no record and no shared state, so files may be parsed on
    // other threads while records are made from them on the owner's thread.
    // A file is read into a record tree; the DOM document holds it only where the
    // tree's reader refused what the DOM parser takes.
    struct ParsedFile
    {
        QString path;
        std::shared_ptr<const XmlRecordTree> tree;
        QDomDocument document;
        QString error;
        bool parsed = false;
    };

    XmlMapping() = default;
    XmlMapping(const XmlMapping &) = default;
    XmlMapping &operator=(const XmlMapping &) = default;
    virtual ~XmlMapping();

    virtual QString tagName() const;
    virtual QString className() const;
    virtual XmlMapping *copyFrom(const XmlMapping *other);
    virtual void map(XmlMappingStream &stream) = 0;
    virtual void mapElement(XmlMappingStream &stream, const QString &tag, bool withType);

    // Whole-record load and save.
    bool fromDocument(const QDomDocument &doc, const QString &tag = QString());
    bool fromString(const QString &text, const QString &tag = QString(), QString *error = nullptr);
    QString toString(const QString &tag, bool withHeader = false);
    // The root tag of a record copied in memory: undo steps, the clipboard, the inspector's edits.
    static QString dumpTag() { return QStringLiteral("dump"); }
    bool equals(const XmlMapping *other) const;
    bool loadFromFile(const QString &path, const QString &tag = QString(), QString *error = nullptr);
    static ParsedFile parseFile(const QString &path);
    // loadFromFile with the file's reading and parsing already done.
    bool loadFromParsedFile(const ParsedFile &file, const QString &tag = QString(), QString *error = nullptr);
    bool toStream(XmlMappingStream &stream, const QString &tag = QString());
    bool saveToFile(const QString &path, const QString &tag = QString(), QString *error = nullptr);

    static QString escape(const QString &text);

    // Parses record text into a DOM document so that every attribute value reads
    // back exactly as it was written: line breaks, tabs and control characters
    // included, which a plain DOM parse would normalise or refuse.
    static bool parseDocument(const QByteArray &data, QDomDocument *doc, QString *errorMessage = nullptr,
                              int *errorLine = nullptr, int *errorColumn = nullptr);

    static XmlReadElement childElement(XmlMappingStream &stream, const QString &name,
                                       const XmlReadElement &element = XmlReadElement());
    static bool hasChild(XmlMappingStream &stream, const QString &name);

    // Class factory.
    static Registry &classRegistry();
    static QString registerClass(const QString &name, Creator creator);
    static XmlMapping *createInstance(const QString &name);
    static const QString &objectTag();
    XmlMapping *clone() const;
    bool isA(const char *name) const;

    // Typed field mappers: each writes one field or reads it back.
    static bool mapString(XmlMappingStream &stream, const QString &name, QString *value,
                          const XmlReadElement &element = XmlReadElement());
    static bool mapTrimmedString(XmlMappingStream &stream, const QString &name, QString *value,
                                 const XmlReadElement &element = XmlReadElement());
    static bool mapBool(XmlMappingStream &stream, const QString &name, bool *value,
                        const XmlReadElement &element = XmlReadElement());
    static bool mapInt(XmlMappingStream &stream, const QString &name, int *value,
                       const XmlReadElement &element = XmlReadElement());
    static bool mapInt64(XmlMappingStream &stream, const QString &name, quint64 *value,
                         const XmlReadElement &element = XmlReadElement());
    static bool mapHex16(XmlMappingStream &stream, const QString &name, quint16 *value,
                         const XmlReadElement &element = XmlReadElement());
    static bool mapHex64(XmlMappingStream &stream, const QString &name, qint64 *value,
                         const XmlReadElement &element = XmlReadElement());
    static bool mapDouble(XmlMappingStream &stream, const QString &name, double *value,
                          const XmlReadElement &element = XmlReadElement());
    static bool mapDateTime(XmlMappingStream &stream, const QString &name, QDateTime *value,
                            const XmlReadElement &element = XmlReadElement());
    static bool mapByteArray(XmlMappingStream &stream, const QString &name, QByteArray *value,
                             const XmlReadElement &element = XmlReadElement());
    static bool mapColor(XmlMappingStream &stream, const QString &name, QColor *value,
                         const XmlReadElement &element = XmlReadElement());
    static bool mapSize(XmlMappingStream &stream, const QString &name, QSize *value,
                        const XmlReadElement &element = XmlReadElement());
    static bool mapPoint(XmlMappingStream &stream, const QString &name, QPoint *value,
                         const XmlReadElement &element = XmlReadElement());
    static bool mapPointF(XmlMappingStream &stream, const QString &name, QPointF *value,
                          const XmlReadElement &element = XmlReadElement());
    // Positions and sizes read are kept within what a page can hold (the largest work area
    // offered, in either direction), so that the edges QRect works out cannot overflow.
    static constexpr int largestPageCoordinate = 30000;
    static bool mapRect(XmlMappingStream &stream, const QString &name, QRect *value,
                        const XmlReadElement &element = XmlReadElement());
    static bool mapRectF(XmlMappingStream &stream, const QString &name, QRectF *value,
                         const XmlReadElement &element = XmlReadElement());
    static bool mapStringList(XmlMappingStream &stream, const QString &name, QStringList *value,
                              const XmlReadElement &element = XmlReadElement());
    static bool mapStringMap(XmlMappingStream &stream, const QString &name, QMap<QString, QString> *value,
                             const XmlReadElement &element = XmlReadElement());
    static bool mapObject(XmlMappingStream &stream, const QString &name, XmlMapping &object,
                          const XmlReadElement &element = XmlReadElement());
    static bool mapObject(XmlMappingStream &stream, const QString &name, XmlMapping *object,
                          const XmlReadElement &element = XmlReadElement());

    // Polymorphic list: each item is written with its class name and created
    // again through the class factory; the list owns its records.
    static bool mapObjectList(XmlMappingStream &stream, const QString &name, QList<XmlMapping *> *list,
                              const char *onlyClass = nullptr, const XmlReadElement &element = XmlReadElement());

    // The same for a list of a record base class: items read that are not of
    // that class are dropped.
    template<class T>
    static bool mapObjectList(XmlMappingStream &stream, const QString &name, QList<T *> *list,
                              const char *onlyClass = nullptr, const XmlReadElement &element = XmlReadElement())
    {
        static_assert(std::is_base_of_v<XmlMapping, T>, "list items must be records");
        QList<XmlMapping *> items;
        items.reserve(list->size());
        for (T *item : std::as_const(*list))
            items.append(item);
        const bool isWriting = writesTo(stream);
        if (isWriting)
            return mapObjectList(stream, name, &items, onlyClass, element);
        qDeleteAll(*list);
        list->clear();
        items.clear();
        mapObjectList(stream, name, &items, onlyClass, element);
        for (XmlMapping *item : std::as_const(items)) {
            if (T *typed = dynamic_cast<T *>(item))
                list->append(typed);
            else
                delete item;
        }
        return true;
    }

protected:
    // copyFrom for classes whose members copy by value.
    template<class T>
    XmlMapping *copyFromAs(const XmlMapping *other)
    {
        const T *source = dynamic_cast<const T *>(other);
        if (!source)
            return nullptr;
        *static_cast<T *>(this) = *source;
        return this;
    }

private:
    static bool writesTo(const XmlMappingStream &stream);
};

// Registers a record class with the class factory under its own name and
// defines its className(). Used once, in the class's .cpp file.
#define XML_MAPPING_REGISTER_CLASS(Class)                                                        \
    namespace {                                                                                 \
    const QString &registered##Class##Name()                                                    \
    {                                                                                           \
        static const QString name = XmlMapping::registerClass(                                  \
            QStringLiteral(#Class), []() -> XmlMapping * { return new Class; });                \
        return name;                                                                            \
    }                                                                                           \
    [[maybe_unused]] const bool registered##Class = !registered##Class##Name().isEmpty();                        \
    }                                                                                           \
    QString Class::className() const { return registered##Class##Name(); }
