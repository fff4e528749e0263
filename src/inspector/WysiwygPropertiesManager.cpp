#include "inspector/WysiwygPropertiesManager.h"

#include "values/VrenkColor.h"
#include "records/XmlMapping.h"

#include <QColor>
#include <QString>

namespace {

// Both missing count as equal; one missing does not.
template<class T, class Compare>
bool compareValues(const T *a, const T *b, Compare equal)
{
    if (!a || !b)
        return a == b;
    return equal(*a, *b);
}

} // namespace

WysiwygPropertiesManager::WysiwygPropertiesManager(QObject *parent)
    : QObject(parent)
{
}

WysiwygPropertiesManager::~WysiwygPropertiesManager() = default;

bool WysiwygPropertiesManager::isEqualBool(const bool *a, const bool *b)
{
    return compareValues(a, b, [](bool x, bool y) { return x == y; });
}

bool WysiwygPropertiesManager::isEqualString(const QString *a, const QString *b)
{
    return compareValues(a, b, [](const QString &x, const QString &y) { return x == y; });
}

bool WysiwygPropertiesManager::isEqualInt(const int *a, const int *b)
{
    return compareValues(a, b, [](int x, int y) { return x == y; });
}

bool WysiwygPropertiesManager::isEqualColor(const QColor *a, const QColor *b)
{
    return compareValues(a, b, [](const QColor &x, const QColor &y) { return x == y; });
}

bool WysiwygPropertiesManager::isEqualVrenkColor(const VrenkColor *a, const VrenkColor *b)
{
    return compareValues(a, b, [](const VrenkColor &x, const VrenkColor &y) { return x.color() == y.color(); });
}

bool WysiwygPropertiesManager::isEqualXml(const XmlMapping *a, const XmlMapping *b)
{
    // Writing goes through the records' non-const mapping.
    return compareValues(a, b, [](const XmlMapping &x, const XmlMapping &y) {
        const QString tag = QStringLiteral("dump");
        return const_cast<XmlMapping &>(x).toString(tag, true) == const_cast<XmlMapping &>(y).toString(tag, true);
    });
}
