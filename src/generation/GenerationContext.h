#pragma once

#include <QFile>
#include <QString>

class ProjectGeneration;
class WebProject;

// Records shared by every page context of one generation run.
class GenerationState
{
public:
    explicit GenerationState(ProjectGeneration *generation);

    GenerationState(const GenerationState &) = delete;
    GenerationState &operator=(const GenerationState &) = delete;

    ProjectGeneration *getProjectGeneration() const { return m_generation; }

    // Set by the site search field whenever it writes itself.
    bool searchIndexUsed = false;

private:
    ProjectGeneration *m_generation = nullptr;
};

// The writer through which one page is generated in one language.
class GenerationContext
{
public:
    GenerationContext(GenerationState *state, const QString &pageName);

    GenerationContext(const GenerationContext &) = delete;
    GenerationContext &operator=(const GenerationContext &) = delete;

    bool isOutputEnabled() const { return m_outputEnabled; }
    void setOutputEnabled(bool enabled) { m_outputEnabled = enabled; }

    // Buffered mode collects the page text until the page generator writes it.
    void setDirectWrite(bool direct);
    QString &getPageBuffer() { return m_pageBuffer; }
    void write(const QString &text);

    void setLanguages(const QString &dataLanguage, const QString &passLanguage);
    QString getDataLanguage() const { return m_dataLanguage; }
    // The language in the page's file names: the data language.
    QString getFileLanguage() const { return m_dataLanguage; }
    QString getPassLanguage() const { return m_passLanguage; }
    QString getContentLanguage() const { return m_contentLanguage; }
    void setContentLanguage(const QString &language) { m_contentLanguage = language; }

    const QString &getPageName() const { return m_pageName; }
    const QString &getRootPath() const { return m_pageName; }

    GenerationState *getState() const { return m_state; }
    ProjectGeneration *getProjectGeneration() const;
    bool isPreview() const;
    WebProject *getProject() const;

private:
    QString m_pageName;
    QString m_dataLanguage;
    QString m_passLanguage;
    QString m_contentLanguage;
    bool m_outputEnabled = true;
    QFile m_pageFile;
    GenerationState *m_state = nullptr;
    bool m_directWrite = true;
    QString m_pageBuffer;
};

// Cross-browser opacity declarations; null for 100 percent and above.
QString getCssOpacityStyle(int percent);
