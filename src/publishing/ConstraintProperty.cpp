/*
 * Keeps a value as text beside the name of its type. The setters write both together, the readers
 * parse the text without looking at the type, and merge() uses the type to choose how two values
 * are narrowed to what both allow.
 */
#include "publishing/ConstraintProperty.h"

#include "records/XmlMappingStream.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kString = QStringLiteral("string");
const QString kBool = QStringLiteral("bool");
const QString kInt = QStringLiteral("int");
const QString kDate = QStringLiteral("date");

// A present element without a value reads as the empty text, so that it stays
// distinguishable from a field that was not in the file at all.
void mapText(XmlMappingStream &stream, const QString &name, QString *value)
{
    if (XmlMapping::mapString(stream, name, value) && stream.isReading() && value->isNull())
        *value = QLatin1String("");
}

bool readBool(const QString &text)
{
    // The match is exact: "TRUE" or "yes" reads as false.
    return text == QLatin1String("1") || text == QLatin1String("true");
}

} // namespace

ConstraintProperty::ConstraintProperty(const QString &name, const QString &value) : m_name(name)
{
    setString(value);
}

// Without this overload a string literal would pick the bool constructor, since a pointer converts
// to bool ahead of the class conversion to QString.
ConstraintProperty::ConstraintProperty(const QString &name, const char *value) : m_name(name)
{
    setString(QString::fromUtf8(value));
}

ConstraintProperty::ConstraintProperty(const QString &name, bool value) : m_name(name)
{
    setBool(value);
}

ConstraintProperty::ConstraintProperty(const QString &name, int value) : m_name(name)
{
    setInt(value);
}

ConstraintProperty::ConstraintProperty(const QString &name, const QDate &value) : m_name(name)
{
    setDate(value);
}

void ConstraintProperty::map(XmlMappingStream &stream)
{
    mapText(stream, QStringLiteral("name"), &m_name);
    mapText(stream, QStringLiteral("type"), &m_type);
    mapText(stream, QStringLiteral("value"), &m_value);
}

void ConstraintProperty::setString(const QString &value)
{
    m_type = kString;
    m_value = value;
}

void ConstraintProperty::setStringList(const QStringList &items)
{
    // An item that itself holds ";" or "," comes back from toStringList() as several items.
    setString(items.join(QLatin1Char(';')));
}

void ConstraintProperty::setBool(bool value)
{
    m_type = kBool;
    m_value = value ? QStringLiteral("true") : QStringLiteral("false");
}

void ConstraintProperty::setInt(int value)
{
    m_type = kInt;
    m_value = QString::number(value);
}

void ConstraintProperty::setDate(const QDate &value)
{
    m_type = kDate;
    m_value = dateText(value);
}

bool ConstraintProperty::toBool() const
{
    return readBool(m_value);
}

int ConstraintProperty::toInt() const
{
    // Text that is not a number gives 0.
    return m_value.toInt();
}

QDate ConstraintProperty::toDate() const
{
    return QDate::fromString(m_value, Qt::ISODate);
}

QStringList ConstraintProperty::toStringList() const
{
    return splitList(m_value);
}

QStringList ConstraintProperty::splitList(const QString &text)
{
    // Empty parts vanish but blanks stay: "a,; b" gives "a" and " b".
    static const QRegularExpression separator(QStringLiteral(",|;"));
    return text.split(separator, Qt::SkipEmptyParts);
}

QString ConstraintProperty::dateText(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString(QLatin1String(""));
}

// Differing types give a default property, without name or type, for which isValid() is false.
ConstraintProperty ConstraintProperty::merge(const ConstraintProperty &other) const
{
    if (m_type != other.m_type)
        return ConstraintProperty();
    // Starting from the other side keeps its name, and its value wherever no branch below replaces
    // it.
    ConstraintProperty result(other);
    if (m_type == kBool) {
        result.setBool(toBool() && other.toBool());
    } else if (m_type == kInt) {
        const int b = other.toInt();
        // The smaller limit wins, 5 and 3 giving 3. A negative number on either side yields a
        // negative result: 5 with -1 stays -1, and -1 with 10 gives -1.
        if (b >= 0)
            result.setInt(std::min(toInt(), b));
    } else if (m_type == kDate) {
        const QDate a = toDate();
        const QDate b = other.toDate();
        // One unreadable date is enough to empty the result; otherwise the earlier one wins, and
        // equal dates leave the copy as it is.
        if (!a.isValid() || !b.isValid())
            result.setDate(QDate());
        else if (a < b)
            result.setDate(a);
        else if (b < a)
            result.setDate(b);
    } else if (m_type == kString) {
        const QStringList itemsA = toStringList();
        // Only the other side's "*" is a wildcard: it lets through all items of this one.
        if (other.m_value == QLatin1String("*")) {
            result.setStringList(itemsA);
        } else {
            QStringList items;
            // The common items come out trimmed and in the other side's order: "a; b" merged with
            // "b,c,a" gives "b;a". Case matters in the comparison.
            for (const QString &itemB : other.toStringList()) {
                const QString wanted = itemB.trimmed();
                for (const QString &itemA : itemsA) {
                    const QString trimmed = itemA.trimmed();
                    if (trimmed == wanted)
                        items.append(trimmed);
                }
            }
            result.setStringList(items);
        }
    }
    return result;
}
