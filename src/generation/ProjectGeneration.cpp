#include "generation/ProjectGeneration.h"

#include "publishing/PublicationRequest.h"
#include "references/ModificationStamp.h"
#include "generation/GenerationContext.h"
#include "generation/WebSiteSynchronizationStatus.h"

ProjectGeneration::ProjectGeneration(QObject *parent, PublicationRequest *request,
                                     WebSiteSynchronizationStatus *status)
    : QObject(parent)
    , m_request(request)
    , m_status(status)
{
    const QByteArray root = request ? request->webSpace.getRootInternetAddress().toUtf8() : QByteArray();
    m_siteKey = QString::number(qChecksum(root), 16);
}

bool ProjectGeneration::isPreview() const
{
    return m_request && m_request->Preview;
}

WebProject *ProjectGeneration::getProject() const
{
    return m_request ? m_request->project : nullptr;
}

QString ProjectGeneration::getOutputPath(const QString &name) const
{
    return (m_request ? m_request->WorkPath : QString()) + name;
}

bool ProjectGeneration::registerGeneratedFile(const QString &name)
{
    if (!m_generatedFiles.contains(name))
        m_generatedFiles.append(name);
    return true;
}

void ProjectGeneration::removeGeneratedFile(const QString &name)
{
    m_generatedFiles.removeAll(name);
}

bool ProjectGeneration::isFileUpToDate(ModificationStamp *stamp)
{
    if (!m_status || !stamp)
        return false;
    registerGeneratedFile(stamp->elementName());
    return m_status->checkElement(stamp->elementName(), stamp->modificationId(), true);
}

void ProjectGeneration::notifyFileGenerated(const QString &name, bool upToDate)
{
    if (!upToDate) {
        ++m_rebuiltCount;
        const QString text = tr("generation_resource %1").arg(name);
        emit consoleInformations(text);
        emit progressMessageChanged(text);
    }
    registerGeneratedFile(name);
}

void ProjectGeneration::notifyFileFailed(const QString &name)
{
    m_generatedFiles.removeAll(name);
    if (m_status)
        m_status->removeElement(name);
}

void ProjectGeneration::reportFileFailed(const QString &name)
{
    emit consoleInformations(tr("error building %1").arg(name));
    notifyFileFailed(name);
}

bool ProjectGeneration::isElementUpToDate(GenerationContext *context, SynchroStamp *stamp, const QString &elementName)
{
    if (!m_status)
        return false;
    if (stamp && stamp->isMultilang() && context)
        return m_status->checkReference(stamp, getProject(), m_siteKey, context->getDataLanguage(), elementName);
    return m_status->checkReference(stamp, getProject(), QString(), QString(), elementName);
}

bool ProjectGeneration::registerImage(GenerationContext *context, ImageReference *reference,
                                      const ImageGenerationOptions &options)
{
    if (!reference || reference->getRef().isEmpty())
        return false;
    registerGeneratedFile(reference->publication());
    if (!isElementUpToDate(context, reference, QString()))
        m_imageJobs.append(ImageJob{*reference, options});
    return true;
}

void ProjectGeneration::substituteVariables(const QString &language, QString &text) const
{
    text.replace(QLatin1String("$vrenk.FTP_LOGIN"), m_request ? m_request->webSpace.getLogin() : QString());
    text.replace(QLatin1String("$vrenk.LANG"), language);
    text.replace(QLatin1String("$kx_var.LANG"), language);
}
