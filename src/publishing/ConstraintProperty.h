#pragma once

#include "records/XmlMapping.h"

#include <QDate>
#include <QString>
#include <QStringList>

// One named, typed capability value of a host or web space ("string", "bool",
// "int" or "date"), kept in the text form of its type.
class ConstraintProperty : public XmlMapping
{
public:
    ConstraintProperty() = default;
    ConstraintProperty(const QString &name, const QString &value);
    ConstraintProperty(const QString &name, const char *value);
    ConstraintProperty(const QString &name, bool value);
    ConstraintProperty(const QString &name, int value);
    ConstraintProperty(const QString &name, const QDate &value);

    void map(XmlMappingStream &stream) override;

    const QString &getName() const { return m_name; }
    const QString &getValue() const { return m_value; }
    bool isValid() const { return !m_type.isEmpty(); }

    void setString(const QString &value);
    void setStringList(const QStringList &items);
    void setBool(bool value);
    void setInt(int value);
    void setDate(const QDate &value);

    // The value read in the requested form, whatever the stored type.
    bool toBool() const;
    int toInt() const;
    QDate toDate() const;
    QStringList toStringList() const;

    ConstraintProperty merge(const ConstraintProperty &other) const;

    static QStringList splitList(const QString &text);
    static QString dateText(const QDate &date);

private:
    QString m_name;
    QString m_type;
    QString m_value;
};
