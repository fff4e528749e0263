/*
 * Rewrites a generated file when its stamp is no longer up to date. updateVersion compares the
 * stored version with contentVersion and touches the stamp on a difference; generate then asks the
 * run about that stamp, writes through writeFile if needed and reports success or the error text.
 * The line helpers build single elements with the value in attribute v.
 */
#include "references/VersionedData.h"

#include "references/GenerationRun.h"
#include "values/VrenkColor.h"
#include "util/WebText.h"
#include "records/XmlMappingStream.h"

void VersionedData::map(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("version"), &version);
    // setElementName sets this, so it has to run before map for the stamp to be stored.
    if (!siteElement)
        return;
    // A record saved without stamp gets a fresh one, so its file is made once more.
    if (stream.isReading())
        synchro.touch();
    mapObject(stream, QStringLiteral("synchro"), synchro);
}

int VersionedData::contentVersion() const
{
    return 0;
}

bool VersionedData::isEnabled() const
{
    return true;
}

void VersionedData::generate(WebProject *project, GenerationRun *generation)
{
    if (!generation || !isEnabled())
        return;
    if (generation->isFileUpToDate(&synchro))
        return;
    const QString name = synchro.elementName();
    QString writeError;
    if (writeFile(project, generation->getOutputPath(name), &writeError))
        generation->reportFileUpdated(name);
    else
        generation->reportFileFailed(name, writeError);
}

void VersionedData::setElementName(const QString &name)
{
    synchro.setElementName(name);
    siteElement = true;
}

// A subclass returns another contentVersion to force a rewrite; with the default 0 and a stored 0
// nothing happens.
bool VersionedData::updateVersion()
{
    const int current = contentVersion();
    if (current == version)
        return false;
    version = current;
    synchro.touch();
    return true;
}

QString VersionedData::valueLine(const QString &name, const QString &valueText)
{
    // Inserts the value as given; stringLine encodes its text before calling and adds the line
    // break.
    return QLatin1Char('<') + name + QLatin1String(" v=\"") + valueText + QLatin1String("\"/>");
}

QString VersionedData::stringLine(const QString &name, const QString &text)
{
    return valueLine(name, encodeHtmlEntities(text, false)) + QLatin1Char('\n');
}

QString VersionedData::intLine(const QString &name, int value)
{
    return stringLine(name, QString::number(value));
}

QString VersionedData::boolLine(const QString &name, bool value)
{
    return stringLine(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString VersionedData::colorLine(const QString &name, const VrenkColor &color)
{
    return valueLine(name, color.isValid() ? color.toString() : QString());
}
