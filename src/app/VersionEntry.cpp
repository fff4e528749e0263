#include "app/VersionEntry.h"

#include "app/ApplicationSettings.h"

#include <QDebug>
#include <QFile>
#include <QStringList>

namespace {

// Entries naming another platform are versions of another build.
const char kPlatformCode[] = "linux";

// The number of this build, as the version file shipped with it states it.
const char kProgramVersion[] = "0.1.0";

} // namespace

void VersionEntry::map(XmlMappingStream &stream)
{
    QString os;
    mapBool(stream, QStringLiteral("auto_notification"), &auto_notification);
    mapString(stream, QStringLiteral("os"), &os);
    mapString(stream, QStringLiteral("number"), &number);
    applies = true;
    if (!os.isEmpty() && os != QLatin1String(kPlatformCode))
        applies = false;
    const QStringList parts = number.split(QLatin1Char('.'));
    if (parts.size() == 3) {
        major = parts.at(0).toInt();
        if (major > 3)
            applies = false;
        minor = parts.at(1).toInt();
        build = parts.at(2).toInt();
    }
}

QString VersionEntry::getNumber() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(build);
}

void VersionList::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("version_list"), version_list);
}

bool VersionList::read(const QByteArray &data)
{
    const qsizetype zero = data.indexOf('\0');
    const QString text = QString::fromLatin1(zero >= 0 ? data.left(zero) : data);
    return fromString(text, QStringLiteral("tessaline_version"));
}

bool readInstalledVersion(VersionEntry *entry)
{
    if (!entry)
        return false;
    QFile file(ApplicationSettings::getProductsFolder() + QLatin1String("version_changes/tessaline3-version.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    VersionList list;
    if (!list.read(file.readAll()))
        return false;
    for (const VersionEntry &candidate : std::as_const(list.version_list)) {
        if (candidate.applies) {
            *entry = candidate;
            return true;
        }
    }
    return false;
}

QString programVersionNumber()
{
    return QString::fromLatin1(kProgramVersion);
}

QString installedVersionNumber()
{
    // The program knows its own number: a missing or damaged data folder must not make every
    // site look as if another version had written it (that regenerates and resends the site).
    static const QString number = [] {
        VersionEntry entry;
        if (readInstalledVersion(&entry) && entry.number != QLatin1String(kProgramVersion))
            qWarning().noquote() << "the installed version file states" << entry.number << "for program version"
                                 << kProgramVersion;
        return programVersionNumber();
    }();
    return number;
}
