#include "util/BareFileName.h"

bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1String("..")) && !name.contains(QLatin1Char('/'))
           && !name.contains(QLatin1Char('\\'));
}
