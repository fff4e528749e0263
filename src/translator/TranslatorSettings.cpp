/*
 * Ties the editor's settings to the element names of its session file, and turns down language
 * codes that contain parts of a path.
 */
#include "translator/TranslatorSettings.h"

void TranslatorSettings::map(XmlMappingStream &stream)
{
    // A renamed element would no longer match the values in session files already stored.
    mapString(stream, QStringLiteral("SourceLocale"), &sourceLocale);
    mapString(stream, QStringLiteral("TargetLocale"), &targetLocale);
    mapBool(stream, QStringLiteral("ShowFinished"), &showFinished);
    mapBool(stream, QStringLiteral("ShowContext"), &showContext);
    mapString(stream, QStringLiteral("Mask"), &mask);
    mapString(stream, QStringLiteral("Context"), &context);
    mapString(stream, QStringLiteral("SourceText"), &sourceText);
    mapBool(stream, QStringLiteral("TargetViewDetailled"), &targetViewDetailled);
    mapBool(stream, QStringLiteral("GuessesViewDetailled"), &guessesViewDetailled);
    mapBool(stream, QStringLiteral("DeveloperInterface"), &developerInterface);
    mapBool(stream, QStringLiteral("AdvancedInterface"), &advancedInterface);
    mapString(stream, QStringLiteral("CSV_ImportExport_folder"), &csvImportExportFolder);
}

QString TranslatorSettings::usableLanguageCode(const QString &code)
{
    // "pl_PL" comes back unchanged and "../pl" gives a null string; a slash, a backslash or two
    // dots in a row are enough, wherever they stand in the code.
    if (code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\')) || code.contains(QLatin1String("..")))
        return QString();
    return code;
}
