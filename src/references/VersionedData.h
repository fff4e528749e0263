#pragma once

#include "references/ModificationStamp.h"
#include "records/XmlMapping.h"

#include <QString>

class GenerationRun;
class VrenkColor;
class WebProject;

// Base of the records from which the generation writes one file of the site:
// the content version, and the stamp that says whether the file in the site is
// still the one made from the current content.
class VersionedData : public XmlMapping
{
public:
    VersionedData() = default;

    void map(XmlMappingStream &stream) override;

    virtual int contentVersion() const;
    virtual bool isEnabled() const;
    // False when the file was not made. writeError, when given, then holds why the file could not
    // be written; it stays empty when there was nothing to make it from.
    virtual bool writeFile(WebProject *project, const QString &path, QString *writeError = nullptr) = 0;
    // Rewrites the file when the site does not hold its current identifier yet.
    virtual void generate(WebProject *project, GenerationRun *generation);

    // Names the generated file, which makes the record a file of the site.
    void setElementName(const QString &name);
    QString modificationId() const { return synchro.modificationId(); }
    void touch() { synchro.touch(); }
    ModificationStamp &modificationStamp() { return synchro; }
    int storedVersion() const { return version; }
    // Brings the stored version to the content version; true when it changed.
    bool updateVersion();

    // Elements of the data files read by the Flash version: <name v="value"/>,
    // the value text taken as it stands.
    static QString valueLine(const QString &name, const QString &valueText);
    static QString stringLine(const QString &name, const QString &text);
    static QString intLine(const QString &name, int value);
    static QString boolLine(const QString &name, bool value);
    static QString colorLine(const QString &name, const VrenkColor &color);

protected:
    ModificationStamp synchro;
    bool siteElement = false;
    int version = 0;
};
