#pragma once

#include "records/XmlMapping.h"

#include <QString>

// What the translation editor remembers from one opening to the next, kept in a small XML file
// under the root element "Session".
class TranslatorSettings : public XmlMapping
{
public:
    TranslatorSettings() = default;

    void map(XmlMappingStream &stream) override;

    // Codes become parts of file names: a code that could leave its folder counts as none.
    static QString usableLanguageCode(const QString &code);

    QString sourceLocale;
    QString targetLocale;
    bool showFinished = true;
    bool showContext = true;
    QString mask;
    QString context;
    QString sourceText;
    bool targetViewDetailled = false;
    bool guessesViewDetailled = false;
    bool developerInterface = true;
    bool advancedInterface = false;
    // Kept with a trailing "/".
    QString csvImportExportFolder;
};
