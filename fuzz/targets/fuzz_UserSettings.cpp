// A user's settings file (with the connection settings it carries): any bytes read by the
// settings' own loader, from where it looks for them.
#include "FuzzTarget.h"

#include "app/UserSettings.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kUser = QStringLiteral("fuzz");

} // namespace

QList<QByteArray> fuzzSeeds()
{
    UserSettings settings(kUser);
    return {settings.toString(settings.tagName(), true).toUtf8()};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = UserSettings::getSettingsFilePath(kUser);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    UserSettings settings(kUser);
    if (settings.load(kUser))
        settings.toString(settings.tagName(), true);
    return 0;
}
