#pragma once

#include "references/VersionedData.h"

#include <QString>
#include <QStringList>

// The texts that the generated site shows to its visitors, with the country
// list, in every language of the site: one XML file for the Flash version and
// one script per language for the HTML version.
class WebCommonMessages : public VersionedData
{
public:
    enum Mode { XmlMode = 0, ScriptMode = 1 };

    WebCommonMessages();

    int contentVersion() const override;
    bool writeFile(WebProject *project, const QString &path, QString *writeError = nullptr) override;
    void generate(WebProject *project, GenerationRun *generation) override;

    // The source texts of the message table, in the order they are written.
    static QStringList messageSources();
    static QString messagesText(int mode, const QString &language);
    static QString formatMessage(int mode, const QString &source, const QString &language, const char *context);
    static QString escapeScriptText(const QString &text);
    // The XML form for all languages of the project; false when the file cannot be written, and
    // writeError, when given, says why.
    static bool writeXmlFile(WebProject *project, const QString &path, QString *writeError = nullptr);
    static QString scriptText(const QString &language);
    // The site's languages when it is multilingual, else its default message language.
    static QStringList siteLanguages(WebProject *project);
    // "vrenk_common_messages.xml" and "fr" give "kx_common_messages_fr.js".
    static QString scriptFileName(const QString &elementName, const QString &language);
};
