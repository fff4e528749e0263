/*
 * Manages the definition file of a plug-in package: its name, folder, stamp and the copy generated
 * for each language. A visit fills in the reference when it is empty, which is also how a record
 * of another version gets a new stamp. During a generation pass, generate derives the language's
 * file name, asks the run whether that file is current and, if not, has writeFile fill it through
 * buildContent. The reference is changed for that question and put back afterwards.
 */
#include "references/PluginPackageReference.h"

#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"
#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "references/GenerationPass.h"
#include "references/GenerationRun.h"
#include "references/PublishedSite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

QString safeFolder(const QString &folder)
{
    return folder.isEmpty() ? QString() : safeRelativePath(folder);
}

} // namespace

void PluginPackageReference::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("definition_file"), definition_file);
    if (stream.isWriting()) {
        mapInt(stream, QStringLiteral("version"), &m_version);
    } else {
        // The stored number goes into a local, so m_version keeps the object's own value. With
        // m_version 3 and a stored 2, the reference just read is emptied, which is why
        // definition_file has to be mapped first.
        int stored = 0;
        mapInt(stream, QStringLiteral("version"), &stored);
        // Content of another version: the next visit restamps the file.
        if (stored != m_version)
            definition_file.setRef(QString());
    }
    mapString(stream, QStringLiteral("folder"), &m_folder);
    if (stream.isReading())
        m_folder = safeFolder(m_folder);
}

bool PluginPackageReference::isLanguageDependent() const
{
    return true;
}

// A name containing a slash is refused as a whole and leaves the name empty; generate writes
// nothing while the reference has no name.
void PluginPackageReference::setDefinitionFileName(const QString &name)
{
    m_definitionFileName = name.contains(QLatin1Char('/')) ? QString() : safeRelativePath(name);
}

void PluginPackageReference::setFolder(const QString &folder)
{
    m_folder = safeFolder(folder);
}

void PluginPackageReference::refreshDefinitionFile()
{
    // The modified flag is set explicitly because setRef raises it only for a changed name, and a
    // refresh must renew the stamp for the same name too. The publication path comes last, as it
    // is built from the name setRef has filtered.
    definition_file.setRef(m_definitionFileName);
    definition_file.setModified(true);
    definition_file.commitModification();
    definition_file.setPublication(m_folder + definition_file.getRef());
}

void PluginPackageReference::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    if (definition_file.getRef().isEmpty())
        refreshDefinitionFile();
    // The reference is filled before this call, so the visitor meets a name and publication path
    // whenever a definition file name is set.
    visitor->visitReference(definition_file, visitor->ownerName());
    // The reset took the path away with the identifier.
    if (visitor->kind() == 6)
        refreshDefinitionFile();
}

QString PluginPackageReference::outputFileName(GenerationPass *context) const
{
    QString suffix;
    if (isLanguageDependent() && context) {
        const PublishedSite *project = context->publishedSite();
        const QString language = project ? project->getLangForFilename(context->getPassLanguage()) : QString();
        if (!language.isEmpty())
            suffix = QLatin1Char('_') + language;
    }
    // The language goes before the first dot of the name: "lib/menu.def.js" with language "fr"
    // becomes "lib/menu_fr.def.js". For a name without a folder, path() returns ".", which is
    // cleared so that no "./" gets into the result.
    const QFileInfo info(definition_file.publication());
    QString directory = info.path();
    if (directory == QLatin1String("/") || directory == QLatin1String("./") || directory == QLatin1String("."))
        directory.clear();
    if (!directory.isEmpty() && !directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory + info.baseName() + suffix + QLatin1Char('.') + info.completeSuffix();
}

bool PluginPackageReference::writeFile(GenerationPass *context, const QString &path, XmlMapping *owner,
                                       QString *writeError)
{
    FileSystemUtil::mkpath(path);
    // The former file stays whole until the new one is: a run that fails sends neither.
    CheckedSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (writeError)
            *writeError = file.errorString();
        return false;
    }
    // Content goes to the save file, and only commitOrCancel decides whether it takes the place of
    // the former one; its result is the caller's only sign of a failed write.
    buildContent(context, &file, owner);
    return file.commitOrCancel(writeError);
}

bool PluginPackageReference::generate(GenerationPass *context, XmlMapping *owner)
{
    GenerationRun *generation = context ? context->generationRun() : nullptr;
    definition_file.setMultilang(isLanguageDependent());
    definition_file.setPublication(m_folder + definition_file.getRef());
    const QString publication = definition_file.publication();
    // Kept in its plain form, since both this and the publication path are replaced below and
    // restored at the end.
    const QString modification = definition_file.modification();
    const QString output = outputFileName(context);
    // Without a file name there is nothing to put into the site.
    if (!generation || definition_file.getRef().isEmpty() || safeRelativePath(output).isEmpty())
        return true;

    // The stamp stands for the generated element while the run looks at it; the file holds
    // colours from the theme, so a file made with another theme is not current either.
    definition_file.setModification(modification + QLatin1Char('2') + generation->themeStamp());
    definition_file.setPublication(output);
    // Registered before the check, so a file that is still current and not rewritten is known to
    // the run as well.
    generation->registerGeneratedFile(output);
    if (!generation->isElementUpToDate(context, &definition_file, QString())) {
        generation->notifyFileGenerated(output, false);
        QString writeError;
        if (!writeFile(context, generation->getOutputPath(output), owner, &writeError))
            generation->reportFileFailed(output, writeError);
    }
    // Without this the next pass, for instance for another language, would append "2" and the
    // theme stamp to an identifier that already carries them.
    definition_file.setModification(modification);
    definition_file.setPublication(publication);
    // A failed write also ends here: it reaches the run through reportFileFailed, not through the
    // return value.
    return true;
}
