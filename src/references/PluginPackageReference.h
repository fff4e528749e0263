#pragma once

#include "references/MultilangReference.h"
#include "records/XmlMapping.h"

#include <QString>

class GenerationPass;
class QIODevice;
class SiteVisitor;

// A file that a component writes into the generated site beside the pages (a
// mail script, a definition file), with the stamp that decides when it is
// written again. Subclasses write the content.
class PluginPackageReference : public XmlMapping
{
public:
    PluginPackageReference() = default;

    void map(XmlMappingStream &stream) override;

    // One file per site language unless a subclass says otherwise.
    virtual bool isLanguageDependent() const;
    // Writes the whole file; owner is the component data that called generate.
    virtual void buildContent(GenerationPass *context, QIODevice *device, XmlMapping *owner) = 0;

    // A plain file name; anything else leaves the package without a file.
    void setDefinitionFileName(const QString &name);
    // A folder of the site ending with "/", empty for the site root.
    void setFolder(const QString &folder);

    // A new identifier for the file, whatever changed.
    void refreshDefinitionFile();
    void acceptVisitor(SiteVisitor *visitor);
    QString outputFileName(GenerationPass *context) const;
    // False when the file could not be written, which writeError, when given, then says.
    bool writeFile(GenerationPass *context, const QString &path, XmlMapping *owner, QString *writeError = nullptr);
    bool generate(GenerationPass *context, XmlMapping *owner);

protected:
    MultilangReference definition_file;
    QString m_definitionFileName;
    QString m_folder;
    int m_version = 0;
};
