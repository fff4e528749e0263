#include "generation/GenerationContext.h"

#include "generation/ProjectGeneration.h"

GenerationState::GenerationState(ProjectGeneration *generation)
    : m_generation(generation)
{
}

GenerationContext::GenerationContext(GenerationState *state, const QString &pageName)
    : m_pageName(pageName)
    , m_state(state)
{
}

void GenerationContext::setDirectWrite(bool direct)
{
    m_directWrite = direct;
    if (!direct) {
        m_pageBuffer.clear();
        m_pageBuffer.reserve(80000);
    }
}

void GenerationContext::write(const QString &text)
{
    if (!m_outputEnabled)
        return;
    if (!m_directWrite) {
        m_pageBuffer += text;
        return;
    }
    // Page text of a site without a Flash-version page is dropped.
    if (m_pageFile.isOpen())
        m_pageFile.write(text.toLocal8Bit());
}

void GenerationContext::setLanguages(const QString &dataLanguage, const QString &passLanguage)
{
    m_dataLanguage = dataLanguage;
    m_passLanguage = passLanguage;
}

ProjectGeneration *GenerationContext::getProjectGeneration() const
{
    return m_state ? m_state->getProjectGeneration() : nullptr;
}

bool GenerationContext::isPreview() const
{
    const ProjectGeneration *generation = getProjectGeneration();
    return generation && generation->isPreview();
}

WebProject *GenerationContext::getProject() const
{
    const ProjectGeneration *generation = getProjectGeneration();
    return generation ? generation->getProject() : nullptr;
}

QString getCssOpacityStyle(int percent)
{
    if (percent > 99)
        return QString();
    const QString fraction = QString::number(percent / 100.0, 'f', 2);
    return QLatin1String("filter:alpha(opacity=") + QString::number(percent) + QLatin1String(");-moz-opacity:")
           + fraction + QLatin1String(";opacity:") + fraction + QLatin1Char(';');
}
