#pragma once

#include "references/PluginPackageReference.h"

#include <QString>

class VrenkDataForm;

// The PHP script, one per form in the site's root folder, that mails what a visitor typed.
class FormPostScriptFile : public PluginPackageReference
{
public:
    FormPostScriptFile();

    void map(XmlMappingStream &stream) override;

    // One script serves every language of the site.
    bool isLanguageDependent() const override;
    void buildContent(GenerationPass *pass, QIODevice *device, XmlMapping *owner) override;

    const QString &getDefinitionFileName() const { return m_definitionFileName; }
    // The name under which the script was last stamped for generation.
    QString stampedFileName() const { return definition_file.getRef(); }
    QString modificationId() const { return definition_file.modification(); }

    // The script's whole text for a form, as buildContent writes it.
    static QString scriptText(VrenkDataForm *form, const QString &language);
    // The script's fixed part, among the program's compiled-in resources.
    static QString prologuePath() { return QStringLiteral("form_post/vrenk_form_post.php"); }
};
