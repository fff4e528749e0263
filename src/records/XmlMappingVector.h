#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingStream.h"

#include <QVector>

#include <type_traits>

// An ordered collection of records of one type (or of strings) that is itself
// a record: one "OBJECT" child per element, held by value, never typed.
template<class T>
class XmlMappingVector : public QVector<T>, public XmlMapping
{
public:
    XmlMappingVector() = default;
    XmlMappingVector(const XmlMappingVector &) = default;
    XmlMappingVector &operator=(const XmlMappingVector &) = default;
    ~XmlMappingVector() override = default;

    int size() const { return int(QVector<T>::size()); }
    void append(const T &element) { QVector<T>::append(element); }

    void map(XmlMappingStream &stream) override
    {
        if (stream.isWriting()) {
            // Writing may change an element in memory (trimmed strings): never
            // through storage shared with another copy.
            QVector<T>::detach();
            for (int i = 0; i < size(); ++i) {
                if constexpr (std::is_same_v<T, QString>)
                    mapString(stream, objectTag(), &(*this)[i]);
                else
                    mapObject(stream, objectTag(), (*this)[i]);
            }
            return;
        }
        QVector<T>::operator=(QVector<T>());
        const XmlReadElement element = stream.current();
        QVector<T>::reserve(element.childElementCount());
        for (XmlReadElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            T item{};
            if constexpr (std::is_same_v<T, QString>)
                mapString(stream, QString(), &item, child);
            else
                mapObject(stream, QString(), item, child);
            QVector<T>::append(item);
        }
    }
};
