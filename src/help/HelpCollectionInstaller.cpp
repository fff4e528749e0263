/*
 * Drives the whole manual build: compileHelpCollection() compiles a help file per language, then
 * has an installer list those files in a collection project, run the collection generator on it
 * and copy the results to the output folder. The steps hand their data over through the generated
 * folder on disk, not in memory, so compiling must come before generate(), and generate() before
 * install(). A failing step returns false, which ends the run and leaves in place whatever was
 * already written or copied.
 */
#include "help/HelpCollectionInstaller.h"

#include "help/HelpSourceCompiler.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int generatorTimeout = 30000;

// The closing register tag follows the placeholder directly, so the text put in must end with a
// line feed; generate() adds one even when it found no help file.
const QString collectionProjectTemplate = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                                                         "<QHelpCollectionProject version=\"1.0\">\n"
                                                         "\t<docFiles>\n"
                                                         "\t\t<register>\n"
                                                         "$$FILES\t\t</register>\n"
                                                         "\t</docFiles>\n"
                                                         "</QHelpCollectionProject>\n");
const QString collectionFileEntry = QStringLiteral("<file>%1</file>");

// Shared by generate() and install(), so that the files listed in the collection and the files
// copied with it are chosen alike.
const QStringList compiledHelpFilter{QStringLiteral("*.qch")};

// Removes an older copy at path; false (with the warning) when one stays.
bool removeOld(const QString &path, const char *warning)
{
    // A missing file counts as success. install() needs the path free because QFile::copy() does
    // not overwrite an existing target.
    QFile old(path);
    if (old.exists() && !old.remove()) {
        qWarning() << warning << old.errorString();
        return false;
    }
    return true;
}

} // namespace

HelpCollectionInstaller::HelpCollectionInstaller(const QString &generatedFolder, const QString &generatorProgram)
    : generatedFolder(generatedFolder)
    , generatorProgram(generatorProgram)
{
}

bool HelpCollectionInstaller::generate()
{
    QDir generated(generatedFolder);
    if (!generated.exists()) {
        qWarning("Path don't exists.");
        return false;
    }

    // Bare names are listed, without a folder, so the list still fits after install() has put the
    // help files and the collection side by side.
    QStringList entries;
    const QFileInfoList helpFiles = generated.entryInfoList(compiledHelpFilter, QDir::Files, QDir::Name);
    for (const QFileInfo &info : helpFiles)
        entries << collectionFileEntry.arg(info.fileName());

    const QString projectPath = QStringLiteral("%1/manual.qhcp").arg(generatedFolder);
    QFile project(projectPath);
    // ReadWrite creates a missing file but keeps the content of an existing one. The resize below
    // clears it; otherwise a shorter list would leave the tail of the older project behind.
    if (!project.open(QIODevice::ReadWrite)) {
        qWarning() << "Can't read/write collection project help file:" << project.errorString();
        return false;
    }
    project.resize(0);
    QString text = collectionProjectTemplate;
    text.replace(QStringLiteral("$$FILES"), entries.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    if (project.write(text.toUtf8()) == -1) {
        qWarning("Erreur writing collection help content");
        return false;
    }
    // Closing flushes the buffered text to disk before the generator, a separate process, reads
    // the file.
    project.close();

    const QString collectionPath = QString(projectPath).replace(QStringLiteral(".qhcp"), QStringLiteral(".qhc"));
    if (!removeOld(collectionPath, "Can't delete existing collection help file:"))
        return false;

    // The process runs inside the generated folder, so bare file names are enough as arguments.
    QProcess generator;
    generator.setWorkingDirectory(generatedFolder);
    generator.start(generatorProgram,
                    {QFileInfo(projectPath).fileName(), QStringLiteral("-o"), QFileInfo(collectionPath).fileName()},
                    QIODevice::ReadWrite);
    if (!generator.waitForStarted(generatorTimeout)) {
        qWarning("Can't wait for started collection creator");
        return false;
    }
    // Each wait has its own limit of 30 seconds. Returning early destroys the QProcess, which
    // kills a generator that is still running.
    if (!generator.waitForFinished(generatorTimeout)) {
        qWarning("Can't wait for finished collection creator");
        return false;
    }
    // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
    return generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
}

bool HelpCollectionInstaller::install(const QString &targetFolder)
{
    QDir generated(generatedFolder);
    if (!generated.exists()) {
        qWarning("Documentation source path don't exists for instaling collection");
        return false;
    }
    if (!QDir().mkpath(targetFolder)) {
        qWarning("Can't create target for instaling collection");
        return false;
    }

    // Help files go first and the collection last, so the collection is not put in place before
    // the files it names. Folder and name are simply joined: "help/" and "fr.qch" give
    // "help/fr.qch".
    const QFileInfoList helpFiles = generated.entryInfoList(compiledHelpFilter, QDir::Files, QDir::Name);
    for (const QFileInfo &info : helpFiles) {
        const QString target = targetFolder + info.fileName();
        if (!removeOld(target, "Can't delete old help:"))
            return false;
        QFile source(info.absoluteFilePath());
        if (!source.copy(target)) {
            qWarning() << "Can't copy help:" << source.errorString();
            return false;
        }
    }

    // Nothing checks beforehand that generate() has made the collection; without it the copy below
    // fails and reports why.
    const QFileInfo collection(collectionFilePath());
    const QString target = targetFolder + collection.fileName();
    if (!removeOld(target, "Can't delete old collection:"))
        return false;
    QFile source(collection.absoluteFilePath());
    if (!source.copy(target)) {
        qWarning() << "Can't copy collection:" << source.errorString();
        return false;
    }
    return true;
}

QString HelpCollectionInstaller::collectionFilePath() const
{
    return QStringLiteral("%1/manual.qhc").arg(generatedFolder);
}

bool compileHelpCollection(const QString &sourceFolder, const QString &outputFolder, const QStringList &languages)
{
    for (const QString &language : languages) {
        const QString localeFolder = sourceFolder + QStringLiteral("%1/").arg(language);
        // A language without a folder is skipped, not treated as an error. Its help file from an
        // earlier run, if there is one, is still listed in the collection.
        if (!QDir(localeFolder).exists())
            continue;
        // The languages share one work folder, which compile() empties of files when it starts, so
        // they have to be compiled one after another.
        HelpSourceCompiler compiler(localeFolder, sourceFolder + QStringLiteral("tmp/"),
                                    sourceFolder + QStringLiteral("bin/qhelpgenerator"));
        if (!compiler.compile()) {
            qWarning() << "Can't generate help file from" << localeFolder;
            return false;
        }
    }

    // This must be the folder compile() writes to: it uses "../generated/" as seen from the work
    // folder, so "docs/tmp/" leads to "docs/generated/".
    const QString generatedFolder = sourceFolder + QStringLiteral("generated/");
    HelpCollectionInstaller installer(generatedFolder, sourceFolder + QStringLiteral("bin/qcollectiongenerator"));
    if (!installer.generate()) {
        qWarning() << "Can't generate collection help file from" << generatedFolder;
        return false;
    }
    if (!installer.install(outputFolder)) {
        qWarning("Can't install collection files");
        return false;
    }
    return true;
}
