#pragma once

#include <QString>
#include <QStringList>

// Builds the help collection from the compiled help files of the generated folder and copies
// them, with the collection, where the help window reads them.
struct HelpCollectionInstaller
{
    HelpCollectionInstaller(const QString &generatedFolder, const QString &generatorProgram);

    // Writes "manual.qhcp" listing every compiled help file and runs the collection generator on it.
    bool generate();
    // Copies the compiled help files and the collection into targetFolder (ending in "/").
    bool install(const QString &targetFolder);
    QString collectionFilePath() const;

    QString generatedFolder;
    QString generatorProgram;
};

// Compiles the manual of every language in languages that has a folder in sourceFolder (ending
// in "/"), builds the collection and installs it into outputFolder. Stops at the first failure,
// which it reports as a warning; the help window and the build both run it.
bool compileHelpCollection(const QString &sourceFolder, const QString &outputFolder, const QStringList &languages);
